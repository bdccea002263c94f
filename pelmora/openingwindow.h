#ifndef OPENINGWINDOW_H
#define OPENINGWINDOW_H

#include <QMainWindow>

// The start window: the first window the player meets after the splash screen.
class openingWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit openingWindow(QWidget *parent = nullptr);
};

#endif
