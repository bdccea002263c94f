#include "openingwindow.h"
#include "windowplacement.h"

#include "forms/ui_openingwindow.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextCodec>

namespace {

// A real settings file is a few bytes; anything larger is not one of ours.
constexpr qint64 maxSettingsFileSize = 1024 * 1024;

// The first line of the default-settings file (UTF-16, little endian unless a
// byte order mark says otherwise), or nothing when the file cannot be read.
bool readFirstSettingsLine(const QString &fileName, QString *line)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() > maxSettingsFileSize)
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(maxSettingsFileSize + 1);
    if (bytes.size() > maxSettingsFileSize)
        return false;
    QTextCodec *codec = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForName("UTF-16LE"));
    QString text = codec->toUnicode(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    *line = text.section(QLatin1Char('\n'), 0, 0);
    if (line->endsWith(QLatin1Char('\r')))
        line->chop(1);
    return true;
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
    QString line;
    if (readFirstSettingsLine(QStringLiteral("./default settings.txt"), &line)) {
        ui->currentDefaultKeybaord->setText(line);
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
