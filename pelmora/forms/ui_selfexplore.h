#ifndef UI_SELFEXPLORE_H
#define UI_SELFEXPLORE_H

#include <QMainWindow>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

class Ui_selfExplore
{
public:
    QWidget *centralwidget = nullptr;
    QPushButton *seExitbutton = nullptr;
    QTextEdit *textEdit = nullptr;

    void setupUi(QMainWindow *selfExplore);
    void retranslateUi(QMainWindow *selfExplore);
};

namespace Ui {
class selfExplore : public Ui_selfExplore
{
};
} // namespace Ui

#endif
