#include "aboutwindow.h"
#include "windowplacement.h"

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
    centerOnPrimaryScreen(this);
}
