#include "restyle.h"

#include <QEvent>
#include <QWidget>

void restyle(QWidget *widget, const QString &css)
{
    if (widget->styleSheet() != css)
        widget->setStyleSheet(css);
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
