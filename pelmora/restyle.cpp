#include "restyle.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

struct Noted
{
    QPointer<QWidget> widget;
    // The sheet it held when first noted: a different one seen later was set
    // past the batch.
    QString before;
    QString css;
};

// Sees a noted widget's sheet being set directly while the batch is open:
// that set comes after the note, so its sheet stands and the note is dropped.
class SetWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

struct Batch
{
    int depth = 0;
    // Whether the outermost open batch leaves its notes to the event loop.
    bool deferOutermost = false;
    bool flushPosted = false;
    std::vector<Noted> noted; // in the order first noted
    QHash<const QWidget *, int> slotOf;
    SetWatcher watcher;
};

Batch &batch()
{
    static Batch b;
    return b;
}

bool SetWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::StyleChange && watched->isWidgetType()) {
        Batch &b = batch();
        const auto it = b.slotOf.constFind(static_cast<QWidget *>(watched));
        if (it != b.slotOf.constEnd()) {
            Noted &n = b.noted[it.value()];
            // The same text set again is a new string; a parent's restyle
            // that reaches this widget leaves its own sheet as it was.
            const QString now = n.widget ? n.widget->styleSheet() : QString();
            if (n.widget && (now.constData() != n.before.constData() || now != n.before)) {
                n.widget = nullptr;
                watched->removeEventFilter(this);
            }
        }
    }
    return false;
}

void setIfChanged(QWidget *widget, const QString &css)
{
    if (widget->styleSheet() != css)
        widget->setStyleSheet(css);
}

void flush(Batch &b)
{
    // Taken out first: setting a sheet may run code that restyles again.
    std::vector<Noted> noted;
    noted.swap(b.noted);
    b.slotOf.clear();
    for (const Noted &n : noted) {
        if (n.widget)
            n.widget->removeEventFilter(&b.watcher);
    }
    for (const Noted &n : noted) {
        if (n.widget)
            setIfChanged(n.widget, n.css);
    }
}

} // namespace

void restyle(QWidget *widget, const QString &css)
{
    Batch &b = batch();
    if (!widget->testAttribute(Qt::WA_WState_Polished)) {
        setIfChanged(widget, css);
        return;
    }
    const auto it = b.slotOf.constFind(widget);
    if (it != b.slotOf.constEnd() && b.noted[it.value()].widget == widget) {
        b.noted[it.value()].css = css;
        return;
    }
    if (b.depth == 0) {
        setIfChanged(widget, css);
        return;
    }
    b.slotOf.insert(widget, int(b.noted.size()));
    b.noted.push_back({widget, widget->styleSheet(), css});
    widget->installEventFilter(&b.watcher);
}

RestyleBatch::RestyleBatch(Flush when)
{
    Batch &b = batch();
    if (b.depth++ == 0)
        b.deferOutermost = when == UntilNextEvent;
}

RestyleBatch::~RestyleBatch()
{
    Batch &b = batch();
    if (--b.depth != 0)
        return;
    if (!b.deferOutermost || b.noted.empty()) {
        flush(b);
        return;
    }
    if (b.flushPosted)
        return;
    b.flushPosted = true;
    // A queued call is a posted event of normal priority: it comes before
    // the low-priority update request that paints.
    QMetaObject::invokeMethod(
        &b.watcher,
        [] {
            Batch &b = batch();
            b.flushPosted = false;
            // A batch open now (a nested event loop inside it) sets the
            // notes when it ends.
            if (b.depth == 0)
                flush(b);
        },
        Qt::QueuedConnection);
}

namespace {

// Whether a widget's own sheet may paint anything behind its content.
bool paintsBehindContent(const QString &css)
{
    return css.contains(QLatin1String("background"), Qt::CaseInsensitive)
           || css.contains(QLatin1String("border"), Qt::CaseInsensitive)
           || css.contains(QLatin1String("image"), Qt::CaseInsensitive);
}

void updateBackgroundSkip(QWidget *layer)
{
    layer->setAttribute(Qt::WA_NoSystemBackground, !paintsBehindContent(layer->styleSheet()));
}

// Sees the sheet a layer is first painted with (Qt polishes a widget when its
// window is first shown; a sheet set before then sends no style change) and
// every style change after: each comes before the layer is painted with it.
class ContentOnlyFilter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Polish || type == QEvent::StyleChange) && watched->isWidgetType())
            updateBackgroundSkip(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

void drawContentOnly(QWidget *layer)
{
    static ContentOnlyFilter filter;
    updateBackgroundSkip(layer);
    layer->installEventFilter(&filter);
}
