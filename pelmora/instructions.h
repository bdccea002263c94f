#ifndef INSTRUCTIONS_H
#define INSTRUCTIONS_H

#include <QMainWindow>

class QMouseEvent;
class Ui_instructions;

// The instructions window: a clickable map of the main window and four help
// pages. The main window shows it from the start window and wires its "Close
// Window" button, which exists from construction; the pages are built the
// first time the window is shown.
class instructions : public QMainWindow
{
    Q_OBJECT

public:
    explicit instructions(QWidget *parent = nullptr);
    ~instructions() override;

    void setVisible(bool visible) override;

    Ui_instructions *ui = nullptr;

protected:
    // A left click on a frame of the map shows that region's help below it.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void centerWindow();
};

#endif
