#include "effects.h"

#include <QBackingStore>
#include <QHash>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>
#include <QWidget>
#include <algorithm>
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

// ---------------------------------------------------------------------------
// The part of a window's repaint that an effect may draw over.
//
// When the window repaints an area, the toolkit draws a widget that has an
// effect over the bounding rectangle of the widget's part of that area, but
// the parent and the other widgets only over the area itself. Where the
// rectangle reaches past the area (two updates on either side of the widget,
// such as the animated pictures of two neighbouring keys), the effect draws
// its widget again over what is already on screen, and over the widgets
// stacked above it, which nothing draws again there: a key background's fill
// covers the key's legends. So the effects draw only where the window
// repaints: the parent, painted first in every repaint, is told that area
// (less its opaque children) in its paint event, which is kept here.

// The toolkit's rule for a widget it paints as opaque: it leaves such a
// widget's rectangle out of its parent's paint event.
bool paintedOpaque(const QWidget *widget)
{
    if (widget->graphicsEffect())
        return false;
    if (widget->testAttribute(Qt::WA_OpaquePaintEvent)
        || widget->testAttribute(Qt::WA_PaintOnScreen))
        return true;
    if (!widget->autoFillBackground())
        return false;
    const QBrush &brush = widget->palette().brush(widget->backgroundRole());
    return brush.style() != Qt::NoBrush && brush.isOpaque();
}

// The rectangles of a widget's opaque children (and of the opaque children
// of its other children), in its coordinates: what the toolkit leaves out of
// its paint event.
QRegion opaqueChildren(const QWidget *parent)
{
    QRegion opaque;
    for (QObject *object : parent->children()) {
        if (!object->isWidgetType())
            continue;
        const QWidget *child = static_cast<const QWidget *>(object);
        if (child->isWindow() || !child->isVisible())
            continue;
        QRegion covered;
        if (paintedOpaque(child))
            covered = child->rect();
        else if (!child->children().isEmpty())
            covered = opaqueChildren(child);
        if (covered.isEmpty())
            continue;
        const QRegion mask = child->mask();
        if (!mask.isEmpty())
            covered &= mask;
        opaque += covered.translated(child->pos());
    }
    return opaque & parent->rect();
}

// The area of a widget's last paint event, watched for the effects of its
// children: one per parent, made on first use, gone with its parent.
class RepaintedArea : public QObject
{
public:
    static RepaintedArea *of(QWidget *parent);

    // The parent's last paint event, in its coordinates.
    const QRegion &painted() const { return area; }
    // What the toolkit left out of it, worked out once a paint when needed.
    const QRegion &leftOut()
    {
        if (!leftOutKnown) {
            opaque = opaqueChildren(watched);
            leftOutKnown = true;
        }
        return opaque;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            area = static_cast<QPaintEvent *>(event)->region();
            leftOutKnown = false;
        }
        return false;
    }

private:
    explicit RepaintedArea(QWidget *parent) : watched(parent) {}

    QWidget *watched;
    QRegion area;
    QRegion opaque;
    bool leftOutKnown = false;
};

QHash<const QWidget *, RepaintedArea *> &repaintedAreas()
{
    static QHash<const QWidget *, RepaintedArea *> areas;
    return areas;
}

RepaintedArea *RepaintedArea::of(QWidget *parent)
{
    QHash<const QWidget *, RepaintedArea *> &areas = repaintedAreas();
    if (RepaintedArea *area = areas.value(parent))
        return area;
    // Not a child of the parent: that would add an object to its children,
    // whose order is the stacking of the widgets.
    auto *area = new RepaintedArea(parent);
    areas.insert(parent, area);
    parent->installEventFilter(area);
    QObject::connect(parent, &QObject::destroyed,
                     [parent] { delete repaintedAreas().take(parent); });
    return area;
}

// The pieces of `region` inside `rect`, in the region's order, and their
// bounding rectangle. A region keeps its rectangles in bands from top to
// bottom: only the bands that meet the rectangle are looked at, as a
// repainted area holds a rectangle for each picture of the keyboard.
QRect piecesWithin(const QRegion &region, const QRect &rect, QVarLengthArray<QRect, 32> *pieces)
{
    QRect bounds;
    const QRect *end = region.end();
    const QRect *from = std::lower_bound(region.begin(), end, rect.top(),
                                         [](const QRect &r, int top) { return r.bottom() < top; });
    for (const QRect *r = from; r != end && r->top() <= rect.bottom(); ++r) {
        if (r->right() < rect.left() || r->left() > rect.right())
            continue;
        const QRect piece = *r & rect;
        pieces->append(piece);
        bounds |= piece;
    }
    return bounds;
}

// Where an effect drawing `widget` with `painter` may draw, in the device's
// coordinates: false when that is everything it was asked to draw over (the
// usual case), or when it cannot be known (a picture drawn off screen, an
// opaque widget in the way, a parent that was not painted in this repaint),
// where the effect draws as the toolkit's would.
bool repaintedPart(const QWidget *widget, QPainter *painter, QRegion *part)
{
    QWidget *parent = widget ? widget->parentWidget() : nullptr;
    if (!parent || widget->isWindow())
        return false;
    // Only a repaint of the window, onto its backing store, draws over the
    // bounding rectangle; a grab draws the area it is given.
    QBackingStore *store = widget->window()->backingStore();
    QPaintDevice *device = painter->device();
    if (!store || !device || device != store->paintDevice())
        return false;
    const QTransform &t = painter->worldTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::round(t.dx())
        || t.dy() != std::round(t.dy()))
        return false;
    // What the toolkit asks for: the bounding rectangle of the widget's part
    // of the repaint, in device pixels.
    const QRegion system = painter->paintEngine()->systemClip();
    if (system.rectCount() != 1)
        return false;
    QRect asked = system.boundingRect();
    const qreal ratio = device->devicePixelRatioF();
    if (ratio != 1) {
        const int r = int(ratio);
        if (r != ratio || asked.x() % r || asked.y() % r || asked.width() % r || asked.height() % r)
            return false;
        asked = QRect(asked.x() / r, asked.y() / r, asked.width() / r, asked.height() / r);
    }
    RepaintedArea *area = RepaintedArea::of(parent);
    const QPoint parentOrigin = QPoint(int(t.dx()), int(t.dy())) - widget->pos();
    asked.translate(-parentOrigin);
    QVarLengthArray<QRect, 32> pieces;
    const QRect bounds = piecesWithin(area->painted(), asked, &pieces);
    qint64 covered = 0;
    for (const QRect &piece : pieces)
        covered += qint64(piece.width()) * piece.height();
    // All of it repainted, or the rectangle is not the bounding rectangle of
    // the repainted pieces: then the parent's last paint event was not this
    // repaint's.
    if (covered == qint64(asked.width()) * asked.height() || bounds != asked)
        return false;
    if (area->leftOut().intersects(asked))
        return false;
    part->setRects(pieces.constData(), pieces.size());
    part->translate(parentOrigin);
    return true;
}

// A part in the device's coordinates, in those of the widget the painter
// draws (a narrowed repaint draws at whole pixels, unscaled).
QRegion inWidget(const QRegion &part, const QPainter *painter)
{
    const QTransform &t = painter->worldTransform();
    return part.translated(-qRound(t.dx()), -qRound(t.dy()));
}

// The widget itself, as the effect source draws it, within `part` (device
// coordinates) when the repaint is narrowed.
void drawWidgetWithin(QWidget *widget, QPainter *painter, const QRegion &part)
{
    const QRegion own = inWidget(part, painter);
    // render() puts the top left of the area it draws at the offset given.
    widget->render(painter, own.boundingRect().topLeft(), own, QWidget::DrawChildren);
}

void drawWhole(QPainter *painter, const QPoint &at, const QImage &image)
{
    painter->drawImage(QPointF(at), image);
}

void drawWhole(QPainter *painter, const QPoint &at, const QPixmap &pixmap)
{
    painter->drawPixmap(QPointF(at), pixmap);
}

void drawPiece(QPainter *painter, const QRectF &target, const QImage &image, const QRectF &source)
{
    painter->drawImage(target, image, source);
}

void drawPiece(QPainter *painter, const QRectF &target, const QPixmap &pixmap, const QRectF &source)
{
    painter->drawPixmap(target, pixmap, source);
}

// Draws a kept picture, or its shadow, with its top left at `at` in the
// device's coordinates (no world transform): all of it, or within `part`
// only, rectangle by rectangle, each a plain copy of its piece (a clip of many
// rectangles costs more than the pieces).
template <typename Picture>
void drawKept(QPainter *painter, const QPoint &at, const Picture &picture, const QRegion *part)
{
    if (!part) {
        drawWhole(painter, at, picture);
        return;
    }
    const qreal ratio = picture.devicePixelRatio();
    for (const QRect &r : *part) {
        const QRect piece = r.translated(-at);
        drawPiece(painter, QRectF(r), picture,
                  QRectF(piece.x() * ratio, piece.y() * ratio, piece.width() * ratio,
                         piece.height() * ratio));
    }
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

template <class ToolkitEffect>
PictureKeepingEffect<ToolkitEffect>::PictureKeepingEffect(QWidget *widget, QObject *parent)
    : ToolkitEffect(parent), target(widget)
{
    // Watched from now, so the first repaint already knows its area.
    if (widget && widget->parentWidget())
        RepaintedArea::of(widget->parentWidget());
}

template <class ToolkitEffect>
auto PictureKeepingEffect<ToolkitEffect>::drawOrKeep(QPainter *painter, bool plain, bool mayKeep,
                                                     QGraphicsEffect::PixmapPadMode pad) -> Kept
{
    Kept kept;
    kept.narrowed = repaintedPart(target, painter, &kept.part);
    if (plain) {
        dropKept();
        if (kept.narrowed)
            drawWidgetWithin(target, painter, kept.part);
        else
            this->drawSource(painter);
        return kept;
    }
    if (!mayKeep || !keepable(target, this, painter, &kept.origin)) {
        dropKept();
        if (kept.narrowed) {
            painter->save();
            painter->setClipRegion(inWidget(kept.part, painter));
        }
        ToolkitEffect::draw(painter);
        if (kept.narrowed)
            painter->restore();
        return kept;
    }
    if (!picture.current(painter->device()->devicePixelRatioF())) {
        QPoint at;
        const QPixmap pixmap = this->sourcePixmap(Qt::DeviceCoordinates, &at, pad);
        if (pixmap.isNull()) {
            dropKept();
            return kept;
        }
        picture = {pixmap, at - kept.origin};
        kept.fresh = true;
    }
    kept.ready = true;
    return kept;
}

// ---------------------------------------------------------------------------

CachedDropShadowEffect::CachedDropShadowEffect(QWidget *widget, QObject *parent)
    : PictureKeepingEffect(widget, parent)
{
    connect(this, &QGraphicsDropShadowEffect::colorChanged, this, [this] { dropKept(); });
    connect(this, &QGraphicsDropShadowEffect::offsetChanged, this, [this] { dropKept(); });
    connect(this, &QGraphicsDropShadowEffect::blurRadiusChanged, this, [this] { dropKept(); });
}

void CachedDropShadowEffect::dropKept()
{
    picture.drop();
    shadow = QImage();
}

void CachedDropShadowEffect::draw(QPainter *painter)
{
    // Nothing of the shadow shows: the widget as it is, with no picture.
    const bool plain = color().alpha() == 0 || (blurRadius() <= 0 && offset().isNull());
    const Kept kept = drawOrKeep(painter, plain, true, PadToEffectiveBoundingRect);
    if (!kept.ready)
        return;
    if (kept.fresh) {
        const QPixmap &pixmap = picture.pixmap;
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
    const QPoint at = kept.origin + picture.offset;
    drawKept(painter, at, shadow, kept.within());
    drawKept(painter, at, picture.pixmap, kept.within());
    painter->setWorldTransform(restore);
}

// ---------------------------------------------------------------------------

CachedOpacityEffect::CachedOpacityEffect(QWidget *widget, QObject *parent)
    : PictureKeepingEffect(widget, parent)
{
    connect(this, &QGraphicsOpacityEffect::opacityMaskChanged, this, [this] { dropKept(); });
}

void CachedOpacityEffect::draw(QPainter *painter)
{
    const qreal o = opacity();
    // Below half a step of the painter's 256 opacity steps no pixel changes;
    // at 1 the toolkit draws the widget directly, and so does this.
    const bool invisible = o * 256 < 0.5;
    if (invisible) {
        dropKept();
        return;
    }
    const bool masked = opacityMask().style() != Qt::NoBrush;
    const Kept kept = drawOrKeep(painter, qFuzzyCompare(o, 1) && !masked, !masked, NoPad);
    if (!kept.ready)
        return;
    painter->save();
    painter->setOpacity(o);
    painter->setWorldTransform(QTransform());
    drawKept(painter, kept.origin + picture.offset, picture.pixmap, kept.within());
    painter->restore();
}
