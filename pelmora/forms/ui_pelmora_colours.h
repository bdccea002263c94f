#ifndef UI_PELMORA_COLOURS_H
#define UI_PELMORA_COLOURS_H

#include <QtWidgets>

// Widgets of one area of the main window's form; Ui_pelmora gathers the areas.
struct Ui_pelmoraColours
{
    void setupColours(QWidget *centralWidget);
    void retranslateColours();
};

#endif
