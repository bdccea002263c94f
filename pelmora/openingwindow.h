#ifndef OPENINGWINDOW_H
#define OPENINGWINDOW_H

#include <QMainWindow>

class Ui_openingWindow;

// The start window: the first window the player meets after the splash screen.
// The main window wires its buttons through `ui`; it has no slot of its own for
// them.
class openingWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit openingWindow(QWidget *parent = nullptr);
    ~openingWindow() override;

    Ui_openingWindow *ui = nullptr;

private slots:
    // Shows the first line of "./default settings.txt" in the default-layout
    // line, or "Not Found" in italics when the file cannot be read.
    void findDefaultSettings();

private:
    void centerWindow();
};

#endif
