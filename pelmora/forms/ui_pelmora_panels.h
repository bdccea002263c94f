#ifndef UI_PELMORA_PANELS_H
#define UI_PELMORA_PANELS_H

#include <QtWidgets>

// Widgets of one area of the main window's form; Ui_pelmora gathers the areas.
struct Ui_pelmoraPanels
{
    void setupPanels(QWidget *centralWidget);
    void retranslatePanels();
};

#endif
