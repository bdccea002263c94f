#ifndef UI_INSTRUCTIONS_H
#define UI_INSTRUCTIONS_H

#include <QMainWindow>
#include <QPushButton>
#include <QWidget>

class Ui_instructions
{
public:
    QWidget *centralwidget = nullptr;
    QPushButton *mgExitButton = nullptr;

    void setupUi(QMainWindow *instructions);
    void retranslateUi(QMainWindow *instructions);
};

namespace Ui {
class instructions : public Ui_instructions
{
};
} // namespace Ui

#endif
