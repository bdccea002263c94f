#include "instructions.h"
#include "windowplacement.h"

#include "forms/ui_instructions.h"

#include <QGuiApplication>
#include <QScreen>

instructions::instructions(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_instructions)
{
    ui->setupUi(this);
    setFixedSize(width(), height());
    centerWindow();
}

instructions::~instructions()
{
    delete ui;
}

void instructions::centerWindow()
{
    centerOnPrimaryScreen(this);
}
