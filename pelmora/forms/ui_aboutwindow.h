#ifndef UI_ABOUTWINDOW_H
#define UI_ABOUTWINDOW_H

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QWidget>

// The about window's form: the description, the credit, the contact line
// and a close button. The frame (name, size, central widget, close button,
// title) is built with the window, so the main window can wire the button at
// once; the labels are built when the window is first shown. setupUi builds
// both at once.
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

    // The two halves of setupUi.
    void setupFrame(QMainWindow *aboutWindow);
    void setupContents(QMainWindow *aboutWindow);
    bool hasContents() const { return label_4 != nullptr; }

private:
    void retranslateFrame(QMainWindow *aboutWindow);
    void retranslateContents();
};

namespace Ui {
class aboutWindow : public Ui_aboutWindow
{
};
} // namespace Ui

#endif
