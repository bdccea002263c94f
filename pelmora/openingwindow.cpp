#include "openingwindow.h"
#include "windowplacement.h"

#include "forms/ui_openingwindow.h"

#include "logic/settingsfile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The bytes of a settings file, or nothing when the name is not a regular
// file of at most settingsfile::MaxFileSize bytes or cannot be read. A larger
// file is refused unread: a file that grows meanwhile is cut one byte past
// the limit, which the reader refuses too.
std::optional<QByteArray> readSettingsBytes(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() > settingsfile::MaxFileSize)
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(settingsfile::MaxFileSize + 1);
}

} // namespace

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

void openingWindow::findDefaultSettings()
{
    const std::optional<QByteArray> bytes =
        readSettingsBytes(QStringLiteral("./default settings.txt"));
    const std::optional<settingsfile::DefaultSettings> settings =
        bytes ? settingsfile::readDefaultSettings(*bytes) : std::nullopt;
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
