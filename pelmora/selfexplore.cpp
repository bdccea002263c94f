#include "selfexplore.h"
#include "windowplacement.h"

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
    centerOnPrimaryScreen(this);
}
