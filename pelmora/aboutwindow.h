#ifndef ABOUTWINDOW_H
#define ABOUTWINDOW_H

#include <QMainWindow>

class Ui_aboutWindow;

// The about window. The main window shows it from the start window and wires
// its "Close Window" button, which exists from construction; the rest of the
// form is built the first time the window is shown.
class aboutWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit aboutWindow(QWidget *parent = nullptr);
    ~aboutWindow() override;

    void setVisible(bool visible) override;

    Ui_aboutWindow *ui = nullptr;

private:
    void centerWindow();
};

#endif
