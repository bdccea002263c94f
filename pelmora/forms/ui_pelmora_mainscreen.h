#ifndef UI_PELMORA_MAINSCREEN_H
#define UI_PELMORA_MAINSCREEN_H

#include <QtWidgets>

// Widgets of one area of the main window's form; Ui_pelmora gathers the areas.
struct Ui_pelmoraMainScreen
{
    void setupMainScreen(QWidget *centralWidget);
    void retranslateMainScreen();
};

#endif
