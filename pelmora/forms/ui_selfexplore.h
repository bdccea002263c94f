#ifndef UI_SELFEXPLORE_H
#define UI_SELFEXPLORE_H

#include <QMainWindow>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

// The self-exploration window's form: a read-only text and a close button.
// The frame (name, size, central widget, close button, title) is built with
// the window, so the main window can wire the button at once; the text is
// built when the window is first shown. setupUi builds both at once.
class Ui_selfExplore
{
public:
    QWidget *centralwidget = nullptr;
    QPushButton *seExitbutton = nullptr;
    QTextEdit *textEdit = nullptr;

    void setupUi(QMainWindow *selfExplore);
    void retranslateUi(QMainWindow *selfExplore);

    // The two halves of setupUi.
    void setupFrame(QMainWindow *selfExplore);
    void setupContents(QMainWindow *selfExplore);
    bool hasContents() const { return textEdit != nullptr; }

private:
    void retranslateFrame(QMainWindow *selfExplore);
    void retranslateContents();
};

namespace Ui {
class selfExplore : public Ui_selfExplore
{
};
} // namespace Ui

#endif
