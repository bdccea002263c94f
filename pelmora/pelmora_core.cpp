#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "openingwindow.h"

#include <QStyle>
#include <QStyleFactory>
#include <QTimerEvent>

pelmora::pelmora(QWidget *parent)
    : QMainWindow(parent), ui(new Ui_pelmora)
{
    ui->setupUi(this);
    setFixedSize(width(), height());

    // Qt 5 ships no "Plastique" style; when the factory has none, the window
    // keeps the application's style.
    if (QStyle *plastique = QStyleFactory::create(QStringLiteral("Plastique"))) {
        plastique->setParent(this);
        setStyle(plastique);
    }

    openingWin = new openingWindow(this);
    openingWin->show();
}

pelmora::~pelmora()
{
    delete ui;
}

void pelmora::schedule(int ms, const QString &what, std::function<void()> fn)
{
    scheduler->schedule(ms, what, this, std::move(fn));
}

void pelmora::startOwnTimer(int &id, int ms)
{
    stopOwnTimer(id);
    id = startTimer(ms, Qt::PreciseTimer);
}

void pelmora::stopOwnTimer(int &id)
{
    if (id != 0)
        killTimer(id);
    id = 0;
}

void pelmora::playSound(const QString &file)
{
    if (file.isEmpty())
        return;
    soundPlayer->play(file);
}

void pelmora::timerEvent(QTimerEvent *event)
{
    // A timer id of 0 is "not running": never dispatch on it.
    if (event->timerId() == 0)
        return;
}
