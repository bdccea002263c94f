#ifndef INSTRUCTIONS_H
#define INSTRUCTIONS_H

#include <QMainWindow>

class Ui_instructions;

// The instructions window: help on the game and the keyboard. The main window
// shows it from the start window and wires its "Close Window" button.
class instructions : public QMainWindow
{
    Q_OBJECT

public:
    explicit instructions(QWidget *parent = nullptr);
    ~instructions() override;

    Ui_instructions *ui = nullptr;

private:
    void centerWindow();
};

#endif
