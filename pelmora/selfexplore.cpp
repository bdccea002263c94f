#include "selfexplore.h"

#include "forms/ui_selfexplore.h"

#include <QGuiApplication>
#include <QScreen>

selfExplore::selfExplore(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_selfExplore)
{
    ui->setupUi(this);
    setFixedSize(width(), height());
    centerWindow();
}

selfExplore::~selfExplore()
{
    delete ui;
}

void selfExplore::centerWindow()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}
