#ifndef UI_PELMORA_KEYBOARD_H
#define UI_PELMORA_KEYBOARD_H

#include <QtWidgets>

// Widgets of one area of the main window's form; Ui_pelmora gathers the areas.
struct Ui_pelmoraKeyboard
{
    void setupKeyboard(QWidget *centralWidget);
    void retranslateKeyboard();
};

#endif
