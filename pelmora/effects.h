#ifndef EFFECTS_H
#define EFFECTS_H

// The drop shadow and opacity effects the window installs. They look exactly
// like the toolkit's own (and are those classes to every caller), but keep
// the picture of their widget, and a drop shadow its blurred shadow, from one
// repaint to the next: the toolkit draws a widget with an effect afresh into
// a picture on every repaint that touches it, and blurs its shadow again,
// even when only a neighbour changed.
//
// A kept picture is used only while it is known to be the widget's current
// look. Every update() of a shown widget makes the toolkit drop its effect's
// entry in the pixmap cache, which the kept picture shares: once the kept
// picture is the last holder, the widget has changed (or the cache let the
// entry go) and is drawn afresh. Updates of a hidden widget, or of one whose
// updates are off, never reach the cache: such a widget is drawn afresh each
// time, and its kept picture is dropped. A change of the effect's own
// parameters drops the kept picture as well.
//
// Where nothing of the effect can show, the widget is drawn directly, with no
// picture at all: a fully transparent shadow, a shadow with no blur and no
// offset, an opacity of 1; an opacity too small to change a pixel draws
// nothing.
//
// In a repaint of the window, the toolkit has an effect draw over the
// bounding rectangle of its widget's part of the repainted area, while the
// parent and the widgets stacked above are drawn over the area alone: where
// that area lies in pieces around the widget (the pictures of the keys on
// either side), the effect would draw over the widgets above it, which
// nothing draws again. These effects draw only over the pieces the window
// repaints, which they learn from the paint event of their widget's parent.

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRegion>

class QWidget;

// The last picture of an effect's widget, as the effect source drew it.
struct KeptPicture
{
    QPixmap pixmap;
    // The picture's top left from the widget's origin, in device pixels.
    QPoint offset;

    bool current(qreal devicePixelRatio) const;
    void drop() { pixmap = QPixmap(); }
};

// What the two effects share: the widget whose picture they keep, the
// picture, and the steps of a draw up to drawing from the picture.
template <class ToolkitEffect>
class PictureKeepingEffect : public ToolkitEffect
{
protected:
    PictureKeepingEffect(QWidget *widget, QObject *parent);

    // What a draw found before drawing from the kept picture.
    struct Kept
    {
        bool ready = false;    // the picture is current: draw from it
        bool fresh = false;    // it was taken in this draw
        QPoint origin;         // the widget's origin on the device
        bool narrowed = false; // the repaint is narrowed to `part`,
        QRegion part;          // in device coordinates
        // Where to draw: the repainted part, or everything (null).
        const QRegion *within() const { return narrowed ? &part : nullptr; }
    };

    // The steps of a draw before the kept picture, within the repainted part
    // when the repaint is narrowed: draws the widget as it is where nothing
    // of the effect shows (`plain`), draws as the toolkit's effect where no
    // picture may be kept (`mayKeep` false, or the widget hidden, with its
    // updates off, or drawn scaled), and otherwise makes the kept picture
    // current, taken afresh (padded by `pad`) when it is not.
    Kept drawOrKeep(QPainter *painter, bool plain, bool mayKeep,
                    QGraphicsEffect::PixmapPadMode pad);

    // Drops the kept picture and whatever the effect made from it.
    virtual void dropKept() { picture.drop(); }

    // The widget the effect is installed on: the picture is kept only while
    // the effect draws that widget, shown, with updates on.
    QPointer<QWidget> target;
    KeptPicture picture;
};

class CachedDropShadowEffect : public PictureKeepingEffect<QGraphicsDropShadowEffect>
{
public:
    CachedDropShadowEffect(QWidget *widget, QObject *parent);

protected:
    void draw(QPainter *painter) override;
    void dropKept() override;

private:
    QImage shadow; // the blurred, coloured shadow of picture, same size
};

class CachedOpacityEffect : public PictureKeepingEffect<QGraphicsOpacityEffect>
{
public:
    CachedOpacityEffect(QWidget *widget, QObject *parent);

protected:
    void draw(QPainter *painter) override;
};

#endif
