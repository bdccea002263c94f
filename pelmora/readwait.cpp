#include "readwait.h"

#include "logic/filebytes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A copy of the player's input to a window, to be given to it later; none
// for any other event.
std::unique_ptr<QEvent> playersInput(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return std::make_unique<QKeyEvent>(static_cast<const QKeyEvent &>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return std::make_unique<QMouseEvent>(static_cast<const QMouseEvent &>(event));
    case QEvent::Wheel:
        return std::make_unique<QWheelEvent>(static_cast<const QWheelEvent &>(event));
    default:
        return nullptr;
    }
}

// What the player does while a read is waited for. The input comes to the
// program's windows (QWindow) from the system before any widget sees it: it
// is held there and given to the same windows once the wait is over, in its
// order, on the event loop, as though it came then (the widget under the
// pointer, the one with the focus, decide as they stand then). Pointer moves
// go through: they only show where the pointer is. A Close of a window the
// system sends for the player reaches the widget as a spontaneous close: one
// of a window that may not close now is refused; the program's own closes
// (the main window's close closes the colour dialogs) go through.
class HeldInput : public QObject
{
public:
    explicit HeldInput(const MayCloseDuringRead &mayClose) : mayClose(mayClose)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~HeldInput() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        for (Held &input : held) {
            if (input.window)
                QCoreApplication::postEvent(input.window, input.event.release());
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            const auto *widget = qobject_cast<const QWidget *>(watched);
            if (!widget || !widget->isWindow() || !event->spontaneous() || mayClose(watched))
                return false;
            event->ignore();
            return true;
        }
        auto *window = qobject_cast<QWindow *>(watched);
        if (!window)
            return false;
        std::unique_ptr<QEvent> input = playersInput(*event);
        if (!input)
            return false;
        held.push_back({window, std::move(input)});
        return true;
    }

private:
    struct Held
    {
        QPointer<QWindow> window;
        std::unique_ptr<QEvent> event;
    };
    const MayCloseDuringRead &mayClose;
    std::vector<Held> held;
};

// Runs an event loop of its own until the read is done, the program is to
// end or the patience is out: true where the application's event loop was
// told to end meanwhile (or before: the loop then does not run at all).
bool waitOnEvents(const filebytes::EventWait &wait, const MayCloseDuringRead &mayClose)
{
    QEventLoop loop;
    bool woken = false;
    const auto wake = [&loop, &woken] {
        woken = true;
        loop.exit();
    };
    QTimer patience;
    patience.setSingleShot(true);
    patience.setTimerType(Qt::PreciseTimer);
    QObject::connect(&patience, &QTimer::timeout, &loop, wake);
    patience.start(wait.patienceMs);

    // The read says it is done on its descriptor; without one (none to be
    // had) it is asked every few milliseconds.
    std::unique_ptr<QSocketNotifier> done;
    QTimer ask;
    if (wait.doneFd >= 0) {
        done = std::make_unique<QSocketNotifier>(wait.doneFd, QSocketNotifier::Read);
        QObject::connect(done.get(), &QSocketNotifier::activated, &loop, wake);
    } else {
        QObject::connect(&ask, &QTimer::timeout, &loop, [&wait, &wake] {
            if (wait.done())
                wake();
        });
        ask.start(10);
    }
    // The end's pipe, watched through a descriptor of this wait's own: a read
    // waited for within this one (a sound a timer plays meanwhile is read)
    // watches the pipe too, and Qt takes one notifier of a kind per
    // descriptor.
    const int endingFd = wait.endingFd >= 0 ? ::fcntl(wait.endingFd, F_DUPFD_CLOEXEC, 0) : -1;
    std::unique_ptr<QSocketNotifier> ending;
    if (endingFd >= 0) {
        ending = std::make_unique<QSocketNotifier>(endingFd, QSocketNotifier::Read);
        QObject::connect(ending.get(), &QSocketNotifier::activated, &loop, wake);
    }
    {
        HeldInput held(mayClose);
        loop.exec();
    }
    ending.reset();
    if (endingFd >= 0)
        ::close(endingFd);
    return !woken;
}

} // namespace

void waitForReadsOnEvents(MayCloseDuringRead mayClose)
{
    filebytes::setWaitOnEvents([mayClose = std::move(mayClose)](const filebytes::EventWait &wait) {
        return waitOnEvents(wait, mayClose);
    });
}

void waitForReadsWithoutEvents()
{
    filebytes::setWaitOnEvents({});
}
