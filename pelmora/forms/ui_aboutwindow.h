#ifndef UI_ABOUTWINDOW_H
#define UI_ABOUTWINDOW_H

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QWidget>

class Ui_aboutWindow
{
public:
    QWidget *centralwidget = nullptr;
    QLabel *label_4 = nullptr;
    QPushButton *awExitButton = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_6 = nullptr;
    QLabel *label_3 = nullptr;

    void setupUi(QMainWindow *aboutWindow);
    void retranslateUi(QMainWindow *aboutWindow);
};

namespace Ui {
class aboutWindow : public Ui_aboutWindow
{
};
} // namespace Ui

#endif
