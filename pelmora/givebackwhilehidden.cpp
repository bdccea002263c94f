// A hidden window's native window and backing store are destroyed once its
// hide has settled; showing the window creates them again, as for a window
// never shown.

#include "givebackwhilehidden.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// QWidget::destroy() is protected; a member named through a class that makes
// it public is still QWidget's own, and so callable on any widget.
struct DestroyAccess : QWidget
{
    using QWidget::destroy;
};

class GiveBackWhileHidden : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            auto *window = static_cast<QWidget *>(watched);
            // After the hide has settled: a window shown again at once keeps
            // what it has.
            QTimer::singleShot(0, window, [window] {
                void (QWidget::*const destroy)(bool, bool) = &DestroyAccess::destroy;
                if (window->isHidden() && window->testAttribute(Qt::WA_WState_Created))
                    (window->*destroy)(true, true);
            });
        }
        return false;
    }
};

} // namespace

void giveBackWhileHidden(QWidget *window)
{
    window->installEventFilter(new GiveBackWhileHidden(window));
}
