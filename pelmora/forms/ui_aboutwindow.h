#ifndef UI_ABOUTWINDOW_H
#define UI_ABOUTWINDOW_H

#include <QMainWindow>
#include <QPushButton>
#include <QWidget>

class Ui_aboutWindow
{
public:
    QWidget *centralwidget = nullptr;
    QPushButton *awExitButton = nullptr;

    void setupUi(QMainWindow *aboutWindow);
    void retranslateUi(QMainWindow *aboutWindow);
};

namespace Ui {
class aboutWindow : public Ui_aboutWindow
{
};
} // namespace Ui

#endif
