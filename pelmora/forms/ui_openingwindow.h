#ifndef UI_OPENINGWINDOW_H
#define UI_OPENINGWINDOW_H

// The start window's form: the ways into the program, the default-layout line
// and the link to the demonstration videos.

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QWidget>

class Ui_openingWindow
{
public:
    QWidget *centralwidget = nullptr;
    QPushButton *owAboutButton = nullptr;
    QPushButton *owInstructionsForSE = nullptr;
    QPushButton *owExitPushButton = nullptr;
    QPushButton *startLearnRussianTyping = nullptr;
    QLabel *label = nullptr;
    QPushButton *openInstructions = nullptr;
    QPushButton *owExploreTheWorld = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_5 = nullptr;
    QPushButton *openMakeKeyboard = nullptr;
    QLabel *currentDefaultKeybaord2 = nullptr;
    QLabel *currentDefaultKeybaord = nullptr;
    QLabel *label_2 = nullptr;

    void setupUi(QMainWindow *openingWindow);
    void retranslateUi(QMainWindow *openingWindow);

    // Bottom-to-top order of the central widget's children.
    static QStringList stackingOrder();
};

namespace Ui {
class openingWindow : public Ui_openingWindow
{
};
} // namespace Ui

#endif
