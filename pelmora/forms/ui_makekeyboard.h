#ifndef UI_MAKEKEYBOARD_H
#define UI_MAKEKEYBOARD_H

#include <QMainWindow>
#include <QPushButton>
#include <QWidget>

class Ui_makeKeyboard
{
public:
    QWidget *centralwidget = nullptr;
    QPushButton *closeMakeKeyboard = nullptr;

    void setupUi(QMainWindow *makeKeyboard);
    void retranslateUi(QMainWindow *makeKeyboard);
};

namespace Ui {
class makeKeyboard : public Ui_makeKeyboard
{
};
} // namespace Ui

#endif
