#include "makekeyboard.h"
#include "windowplacement.h"

#include "forms/ui_makekeyboard.h"

makeKeyboard::makeKeyboard(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_makeKeyboard)
{
    // What the window shows of itself before its form exists: the form's
    // window settings and title, then the fixed size and the place.
    Ui_makeKeyboard::setupWindow(this);
    Ui_makeKeyboard::retranslateWindow(this);
    setFixedSize(width(), height());
    centerWindow();
}

makeKeyboard::~makeKeyboard()
{
    delete ui;
}

void makeKeyboard::ensureBuilt()
{
    if (built)
        return;
    built = true;
    ui->setupForm(this);
    connect(ui->closeMakeKeyboard, &QPushButton::clicked, this, &makeKeyboard::closeRequested);
}

void makeKeyboard::setVisible(bool visible)
{
    if (visible)
        ensureBuilt();
    QMainWindow::setVisible(visible);
}

void makeKeyboard::centerWindow()
{
    centerOnPrimaryScreen(this);
}
