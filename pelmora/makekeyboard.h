#ifndef MAKEKEYBOARD_H
#define MAKEKEYBOARD_H

#include <QMainWindow>

class Ui_makeKeyboard;

// The keyboard selector and custom layout editor. The main window shows it from
// the start window and wires its "Close Window" button.
class makeKeyboard : public QMainWindow
{
    Q_OBJECT

public:
    explicit makeKeyboard(QWidget *parent = nullptr);
    ~makeKeyboard() override;

    Ui_makeKeyboard *ui = nullptr;

private:
    void centerWindow();
};

#endif
