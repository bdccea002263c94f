#include "openingwindow.h"
#include "windowplacement.h"

#include "forms/ui_openingwindow.h"

#include "logic/settingsfile.h"

#include <QHideEvent>
#include <QTimer>

openingWindow::openingWindow(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_openingWindow)
{
    ui->setupUi(this);
    setFixedSize(width(), height());
    centerWindow();
    findDefaultSettings();
}

openingWindow::~openingWindow()
{
    delete ui;
}

void openingWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    // The player spends the game in the main window: while the start window
    // is hidden, its native window and its window-sized backing store (1.5 MB)
    // are given back, and built again if it is shown again. Not when the
    // window system hides it (minimised), and not in the middle of the hide.
    if (!event->spontaneous()) {
        QTimer::singleShot(0, this, [this] {
            if (isHidden() && testAttribute(Qt::WA_WState_Created))
                destroy();
        });
    }
}

void openingWindow::findDefaultSettings()
{
    const std::optional<QByteArray> bytes =
        settingsfile::readFileBytes(QStringLiteral("./default settings.txt"));
    const std::optional<settingsfile::DefaultSettings> settings =
        bytes ? settingsfile::readDefaultSettings(*bytes) : std::nullopt;
    // The name read is shown as it is, never as markup.
    ui->currentDefaultKeybaord->setTextFormat(Qt::PlainText);
    if (settings) {
        ui->currentDefaultKeybaord->setText(settings->layoutName);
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
