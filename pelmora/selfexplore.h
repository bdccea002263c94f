#ifndef SELFEXPLORE_H
#define SELFEXPLORE_H

#include <QMainWindow>

class Ui_selfExplore;

// The self-exploration window: invites the player to explore the keyboard
// alone. The main window shows it from the start window and wires its "Close
// Window" button, which exists from construction; the rest of the form is
// built the first time the window is shown.
class selfExplore : public QMainWindow
{
    Q_OBJECT

public:
    explicit selfExplore(QWidget *parent = nullptr);
    ~selfExplore() override;

    void setVisible(bool visible) override;

    Ui_selfExplore *ui = nullptr;

private:
    void centerWindow();
};

#endif
