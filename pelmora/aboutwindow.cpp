#include "aboutwindow.h"

#include "forms/ui_aboutwindow.h"

#include <QGuiApplication>
#include <QScreen>

aboutWindow::aboutWindow(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_aboutWindow)
{
    ui->setupUi(this);
    setFixedSize(width(), height());
    centerWindow();
}

aboutWindow::~aboutWindow()
{
    delete ui;
}

void aboutWindow::centerWindow()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}
