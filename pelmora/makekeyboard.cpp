#include "makekeyboard.h"

#include "forms/ui_makekeyboard.h"

#include <QGuiApplication>
#include <QScreen>

makeKeyboard::makeKeyboard(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_makeKeyboard)
{
    ui->setupUi(this);
    setFixedSize(width(), height());
    centerWindow();
}

makeKeyboard::~makeKeyboard()
{
    delete ui;
}

void makeKeyboard::centerWindow()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}
