/*
 * Builds the about window's frame at construction, fixed at that size and centred on the primary
 * screen; the form's remaining contents are built on first show.
 */
#include "aboutwindow.h"
#include "windowplacement.h"

#include "forms/ui_aboutwindow.h"

aboutWindow::aboutWindow(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_aboutWindow)
{
    ui->setupFrame(this);
    // Locks the window at the size the frame's setup gave it.
    setFixedSize(width(), height());
    centerWindow();
}

aboutWindow::~aboutWindow()
{
    delete ui;
}

void aboutWindow::setVisible(bool visible)
{
    // Contents are built once, only when showing.
    if (visible && !ui->hasContents())
        ui->setupContents(this);
    QMainWindow::setVisible(visible);
}

void aboutWindow::centerWindow()
{
    centerOnPrimaryScreen(this);
}
