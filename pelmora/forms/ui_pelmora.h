#ifndef UI_PELMORA_H
#define UI_PELMORA_H

// The main window's form: the fixed-geometry widget tree, built once by
// setupUi. Each area of the screen keeps its widget pointers in its own part;
// this class gathers them so every widget is reached as ui-><objectName>.

#include "forms/ui_pelmora_colours.h"
#include "forms/ui_pelmora_keyboard.h"
#include "forms/ui_pelmora_mainscreen.h"
#include "forms/ui_pelmora_panels.h"

#include <QMainWindow>
#include <QStringList>

class Ui_pelmora : public Ui_pelmoraKeyboard,
                   public Ui_pelmoraMainScreen,
                   public Ui_pelmoraColours,
                   public Ui_pelmoraPanels
{
public:
    QWidget *centralWidget = nullptr;

    void setupUi(QMainWindow *pelmora);
    // setupUi in SetupSteps parts, to be run in order.
    static constexpr int SetupSteps = 5;
    void setupUiStep(QMainWindow *pelmora, int step);
    void retranslateUi(QMainWindow *pelmora);

    // The window-level style sheet whose rules reach every widget of the form.
    static QString windowStyleSheet();
    // Bottom-to-top order of the central widget's children.
    static QStringList centralStackingOrder();
};

namespace Ui {
class pelmora : public Ui_pelmora
{
};
} // namespace Ui

#endif
