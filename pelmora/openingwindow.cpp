/*
 * Builds the start window from its form, fixes its size and centres it, then reads the default
 * settings file once. The result is kept for defaultSettingsAtStart(), and the window shows its
 * layout name, or "Not Found" when there is none.
 */
#include "openingwindow.h"
#include "givebackwhilehidden.h"
#include "windowplacement.h"

#include "forms/ui_openingwindow.h"

#include "logic/filebytes.h"
#include "logic/settingsfile.h"


openingWindow::openingWindow(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_openingWindow)
{
    ui->setupUi(this);
    // Fixed at the size setupUi gave the form, so the player cannot resize it.
    setFixedSize(width(), height());
    centerWindow();
    findDefaultSettings();
    // The player spends the game in the main window.
    giveBackWhileHidden(this);
}

openingWindow::~openingWindow()
{
    delete ui;
}

void openingWindow::findDefaultSettings()
{
    const Checked<QByteArray> bytes =
        filebytes::read(QStringLiteral("./default settings.txt"), settingsfile::maxFileBytes);
    // A file that does not open, or whose bytes readDefaultSettings refuses, leaves startSettings
    // empty.
    startSettings = bytes ? settingsfile::readDefaultSettings(*bytes) : std::nullopt;
    // The name read is shown as it is, never as markup.
    ui->currentDefaultKeybaord->setTextFormat(Qt::PlainText);
    if (startSettings) {
        ui->currentDefaultKeybaord->setText(startSettings->layoutName);
    } else {
        ui->currentDefaultKeybaord->setText(QStringLiteral("Not Found"));
        ui->currentDefaultKeybaord->setStyleSheet(QStringLiteral(
            "font-style: italic; color: black;font-family:'MS Shell Dlg 2'; font-size: 10pt;"));
    }
}

void openingWindow::centerWindow()
{
    centerOnPrimaryScreen(this);
}
