/*
 * Builds the window's frame at construction, fixes its size and centres it on the primary screen;
 * the form's contents are built only when first shown.
 */
#include "selfexplore.h"
#include "windowplacement.h"

#include "forms/ui_selfexplore.h"

selfExplore::selfExplore(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_selfExplore)
{
    ui->setupFrame(this);
    setFixedSize(width(), height());
    centerWindow();
}

selfExplore::~selfExplore()
{
    delete ui;
}

void selfExplore::setVisible(bool visible)
{
    // Builds the contents on the first show only; a hide or later show finds them built.
    if (visible && !ui->hasContents())
        ui->setupContents(this);
    QMainWindow::setVisible(visible);
}

void selfExplore::centerWindow()
{
    centerOnPrimaryScreen(this);
}
