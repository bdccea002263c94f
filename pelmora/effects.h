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

class CachedDropShadowEffect : public QGraphicsDropShadowEffect
{
public:
    // `widget` is the widget the effect is installed on: the picture is kept
    // only while the effect draws that widget, shown, with updates on.
    CachedDropShadowEffect(QWidget *widget, QObject *parent);

protected:
    void draw(QPainter *painter) override;

private:
    void drop();

    QPointer<QWidget> widget;
    KeptPicture picture;
    QImage shadow; // the blurred, coloured shadow of picture, same size
};

class CachedOpacityEffect : public QGraphicsOpacityEffect
{
public:
    CachedOpacityEffect(QWidget *widget, QObject *parent);

protected:
    void draw(QPainter *painter) override;

private:
    QPointer<QWidget> widget;
    KeptPicture picture;
};

#endif
