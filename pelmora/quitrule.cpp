#include "quitrule.h"

#include "openingwindow.h"
#include "pelmora.h"
#include "readwait.h"

#include <QApplication>
#include <QEvent>
#include <QThread>

// A quit asked for before the event loop runs (a close while the splash
// screen still waits for the main window, which goes on handling events)
// would be lost, the loop starting afresh: it is asked again on each turn of
// the events until the loop runs.
void endProgram()
{
    if (QThread::currentThread()->loopLevel() == 0) {
        QMetaObject::invokeMethod(qApp, &endProgram, Qt::QueuedConnection);
        return;
    }
    QCoreApplication::quit();
}

namespace {

// Watches the closes of the main window and the start window. A close is
// judged once it is done, on the next turn of the event loop: the window's
// own close handler may still refuse it, and the main window is hidden only
// once its close is through.
class QuitRule : public QObject
{
public:
    explicit QuitRule(pelmora &window) : QObject(&window), window(window)
    {
        window.installEventFilter(this);
        window.openingWin->installEventFilter(this);
        // A read the GUI thread waits for holds back no close that ends the
        // program; the player's close of any other window is refused
        // meanwhile, as a modal dialog refuses it.
        waitForReadsOnEvents([&window](const QObject *closed) {
            return closed == &window || closed == window.openingWin;
        });
    }
    ~QuitRule() override { waitForReadsWithoutEvents(); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!window.isVisible())
                        endProgram();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    pelmora &window;
};

} // namespace

void installQuitRule(pelmora &window)
{
    QApplication::setQuitOnLastWindowClosed(false);
    new QuitRule(window);
}
