#include "makekeyboard.h"
#include "windowplacement.h"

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
    centerOnPrimaryScreen(this);
}
