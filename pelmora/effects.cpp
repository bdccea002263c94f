#include "effects.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

// The toolkit's own blur, the one its drop shadow uses (exported by QtWidgets
// for its effects and filters), so a kept shadow matches the toolkit's pixel
// for pixel.
QT_BEGIN_NAMESPACE
Q_WIDGETS_EXPORT void qt_blurImage(QPainter *p, QImage &blurImage, qreal radius, bool quality,
                                   bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

namespace {

// Whether `effect` may draw `widget` from a kept picture with `painter`, and
// where the widget's origin lies on the device. The widget must carry the
// effect, be shown with its updates on (only then does every change of it
// reach the effect), and be drawn without scaling, at whole pixels.
bool keepable(const QWidget *widget, const QGraphicsEffect *effect, const QPainter *painter,
              QPoint *origin)
{
    if (!widget || widget->graphicsEffect() != effect || !widget->isVisible()
        || !widget->updatesEnabled() || !painter->device())
        return false;
    const QTransform &t = painter->worldTransform();
    if (t.type() > QTransform::TxTranslate)
        return false;
    const QPoint at(qRound(t.dx()), qRound(t.dy()));
    if (at.x() != t.dx() || at.y() != t.dy())
        return false;
    *origin = at;
    return true;
}

} // namespace

bool KeptPicture::current(qreal devicePixelRatio) const
{
    // Detached: the effect source's cache entry, which shared the picture,
    // is gone, so the widget has changed since.
    return !pixmap.isNull() && !pixmap.isDetached()
           && pixmap.devicePixelRatioF() == devicePixelRatio;
}

// ---------------------------------------------------------------------------

CachedDropShadowEffect::CachedDropShadowEffect(QWidget *widget, QObject *parent)
    : QGraphicsDropShadowEffect(parent), widget(widget)
{
    connect(this, &QGraphicsDropShadowEffect::colorChanged, this, [this] { drop(); });
    connect(this, &QGraphicsDropShadowEffect::offsetChanged, this, [this] { drop(); });
    connect(this, &QGraphicsDropShadowEffect::blurRadiusChanged, this, [this] { drop(); });
}

void CachedDropShadowEffect::drop()
{
    picture.drop();
    shadow = QImage();
}

void CachedDropShadowEffect::draw(QPainter *painter)
{
    // Nothing of the shadow shows: the widget as it is, with no picture.
    if (color().alpha() == 0 || (blurRadius() <= 0 && offset().isNull())) {
        drop();
        drawSource(painter);
        return;
    }
    QPoint origin;
    if (!keepable(widget, this, painter, &origin)) {
        drop();
        QGraphicsDropShadowEffect::draw(painter);
        return;
    }
    if (!picture.current(painter->device()->devicePixelRatioF())) {
        QPoint at;
        const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &at, PadToEffectiveBoundingRect);
        if (pixmap.isNull()) {
            drop();
            return;
        }
        picture = {pixmap, at - origin};

        // The toolkit's drop shadow: the picture moved by the offset, its
        // alpha blurred, then filled with the colour.
        QImage moved(pixmap.size(), QImage::Format_ARGB32_Premultiplied);
        moved.setDevicePixelRatio(pixmap.devicePixelRatioF());
        moved.fill(0);
        QPainter movedPainter(&moved);
        movedPainter.setCompositionMode(QPainter::CompositionMode_Source);
        movedPainter.drawPixmap(offset(), pixmap);
        movedPainter.end();

        shadow = QImage(moved.size(), QImage::Format_ARGB32_Premultiplied);
        shadow.setDevicePixelRatio(pixmap.devicePixelRatioF());
        shadow.fill(0);
        QPainter blurPainter(&shadow);
        qt_blurImage(&blurPainter, moved, blurRadius(), false, true);
        blurPainter.end();

        QPainter colourPainter(&shadow);
        colourPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        colourPainter.fillRect(shadow.rect(), color());
        colourPainter.end();
    }
    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    const QPointF at = origin + picture.offset;
    painter->drawImage(at, shadow);
    painter->drawPixmap(at, picture.pixmap);
    painter->setWorldTransform(restore);
}

// ---------------------------------------------------------------------------

CachedOpacityEffect::CachedOpacityEffect(QWidget *widget, QObject *parent)
    : QGraphicsOpacityEffect(parent), widget(widget)
{
    connect(this, &QGraphicsOpacityEffect::opacityMaskChanged, this, [this] { picture.drop(); });
}

void CachedOpacityEffect::draw(QPainter *painter)
{
    const qreal o = opacity();
    // Below half a step of the painter's 256 opacity steps no pixel changes;
    // at 1 the toolkit draws the widget directly, and so does this.
    const bool invisible = o * 256 < 0.5;
    if (invisible || qFuzzyCompare(o, 1) || opacityMask().style() != Qt::NoBrush) {
        picture.drop();
        if (!invisible)
            QGraphicsOpacityEffect::draw(painter);
        return;
    }
    QPoint origin;
    if (!keepable(widget, this, painter, &origin)) {
        picture.drop();
        QGraphicsOpacityEffect::draw(painter);
        return;
    }
    if (!picture.current(painter->device()->devicePixelRatioF())) {
        QPoint at;
        const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &at, NoPad);
        if (pixmap.isNull()) {
            picture.drop();
            return;
        }
        picture = {pixmap, at - origin};
    }
    painter->save();
    painter->setOpacity(o);
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(origin + picture.offset, picture.pixmap);
    painter->restore();
}
