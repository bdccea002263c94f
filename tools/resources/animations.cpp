// The GIF animations: the pulse effects shown where a key was found, the
// supplied key pictures, the folder icon, the window icon and the empty GIF.
// Each is a loop of frames at the size the program expects of it.
#include "draw.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace draw {

namespace {

// A full turn in radians. The animations multiply t in [0, 1) by it, so each periodic term
// completes whole cycles over one loop and the last frame leads back into the first.
const double kTau = 2 * M_PI;

// Fire ball: a burst that swells, flares and fades, on a clear ground.
void fireBall(QPainter &p, double t, double size)
{
    const QPointF c(size / 2, size / 2);
    // grow = sin(t·π) is 0 at the first frame and 1 halfway through, so the burst swells and then
    // shrinks back towards the size the loop restarts at.
    const double grow = std::sin(t * M_PI);
    // The core radius runs from 0.13 to 0.34 of the size. At 96 px that is about 12.5 px at t = 0
    // and 32.6 px at t = 0.5.
    const double r = size * (0.13 + 0.21 * grow);
    // flames around the core
    for (int i = 0; i < 10; ++i) {
        // Ten flames a tenth of a turn apart, with the whole ring turning by 2·t radians.
        const double a = kTau * i / 10 + t * 2.0;
        // Each flame's length beats twice per loop, and the i·2.3 term keeps neighbouring flames
        // out of step.
        const double len = r * (1.45 + 0.35 * std::sin(i * 2.3 + t * kTau * 2));
        QPainterPath flame;
        const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * len;
        // The base corners l and rr sit 0.55 rad either side of the flame's axis, at 0.8·r, which
        // is inside the core, so the core drawn later hides them.
        const QPointF l = c + QPointF(std::cos(a - 0.55), std::sin(a - 0.55)) * r * 0.8;
        const QPointF rr = c + QPointF(std::cos(a + 0.55), std::sin(a + 0.55)) * r * 0.8;
        flame.moveTo(l);
        // Both control points lie 0.8 of the way to the tip and are pushed ±0.35·r along the
        // axis's perpendicular, which bulges the two sides of the flame outward.
        flame.quadTo(c + (tip - c) * 0.8 + QPointF(-std::sin(a), std::cos(a)) * r * 0.35, tip);
        flame.quadTo(c + (tip - c) * 0.8 - QPointF(-std::sin(a), std::cos(a)) * r * 0.35, rr);
        flame.closeSubpath();
        // Even flames get a green channel of 70 and odd ones 130, so the ring alternates
        // red-orange and orange.
        p.fillPath(flame, QColor(230, 70 + 60 * (i % 2), 0, 220));
    }
    // The core is drawn after the flames so that it covers their bases.
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(255, 255, 210));
    g.setColorAt(0.35, QColor(255, 230, 60));
    g.setColorAt(0.75, QColor(255, 120, 0));
    g.setColorAt(1, QColor(200, 30, 0, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // sparks
    p.setBrush(QColor(255, 220, 80));
    for (int i = 0; i < 8; ++i) {
        const double a = kTau * (i + 0.5) / 8;
        // Sparks start just outside the core and travel a quarter of the size over the loop. For
        // example, at size 96 and t = 0.9, r ≈ 18.7 and d ≈ 20.6 + 21.6 = 42.2, which is below the
        // 46 px limit, so the spark is drawn.
        const double d = r * 1.1 + size * 0.25 * t;
        // A spark past the canvas radius less 2 px is skipped rather than cut off at the edge.
        if (d < size / 2 - 2)
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * d, size / 48.0, size / 48.0);
    }
}

void butterfly(QPainter &p, double t)
{
    // open is 1 at t = 0 and 0.25 at t = 0.5, so the wings fold to a quarter of their width and
    // spread again. The body bobs 3 px on one full sine per loop.
    const double open = 0.25 + 0.75 * std::abs(std::cos(t * M_PI));
    const QPointF c(48, 38 + 3 * std::sin(t * kTau));
    p.save();
    p.translate(c);
    // Draws one pair of wings in body coordinates. Side −1 mirrors them onto the left through the
    // x scale. The inner save/restore keeps that scale from carrying into the second call or into
    // the body.
    auto wings = [&](double side) {
        p.save();
        p.scale(side * open, 1);
        QPainterPath upper;
        upper.moveTo(0, -2);
        upper.cubicTo(10, -34, 44, -34, 42, -10);
        upper.cubicTo(40, 0, 14, 2, 0, 0);
        QLinearGradient g(0, -30, 40, 0);
        g.setColorAt(0, QColor(255, 150, 0));
        g.setColorAt(1, QColor(210, 40, 130));
        p.setPen(QPen(QColor(40, 10, 40), 1.6));
        p.setBrush(g);
        p.drawPath(upper);
        QPainterPath lower;
        lower.moveTo(0, 2);
        lower.cubicTo(16, 2, 34, 8, 30, 24);
        lower.cubicTo(26, 36, 6, 30, 0, 6);
        QLinearGradient g2(0, 0, 30, 30);
        g2.setColorAt(0, QColor(250, 200, 40));
        g2.setColorAt(1, QColor(160, 30, 170));
        p.setBrush(g2);
        p.drawPath(lower);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(28, -16), 5, 5);
        p.drawEllipse(QPointF(18, 18), 3.5, 3.5);
        p.restore();
    };
    wings(1);
    wings(-1);
    // The body and antennae come after both wing pairs so they sit over the wing roots.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 25, 20));
    p.drawRoundedRect(QRectF(-3, -18, 6, 40), 3, 3);
    p.setPen(QPen(QColor(40, 25, 20), 1.4));
    p.drawLine(QPointF(-1, -18), QPointF(-8, -30));
    p.drawLine(QPointF(1, -18), QPointF(8, -30));
    p.restore();
}

void angryFace(QPainter &p, double t)
{
    // The face shakes ±4 px sideways twice per loop.
    const double shake = std::sin(t * kTau * 2) * 4;
    const QPointF c(48 + shake, 31);
    const double r = 26;
    // The gradient centre is offset up and left of the face, so the face looks lit from that side.
    QRadialGradient g(c - QPointF(8, 8), r * 1.4);
    g.setColorAt(0, QColor(255, 120, 90));
    g.setColorAt(1, QColor(200, 0, 0));
    p.setPen(QPen(QColor(110, 0, 0), 1.5));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // furrowed brows and narrowed eyes
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-17, -13), c + QPointF(-4, -6));
    p.drawLine(c + QPointF(17, -13), c + QPointF(4, -6));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-9, -1), 4.5, 3.5);
    p.drawEllipse(c + QPointF(9, -1), 4.5, 3.5);
    p.setBrush(Qt::black);
    p.drawEllipse(c + QPointF(-8, -0.5), 2, 2);
    p.drawEllipse(c + QPointF(8, -0.5), 2, 2);
    // clenched mouth, open on the second half
    p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree, so this arc starts at 20° and spans 140°. From
    // halfway through the loop the mouth becomes a filled half-ellipse chord instead.
    if (t < 0.5) {
        p.drawArc(QRectF(c.x() - 11, c.y() + 9, 22, 14), 20 * 16, 140 * 16);
    } else {
        p.setBrush(QColor(90, 0, 0));
        p.drawChord(QRectF(c.x() - 11, c.y() + 8, 22, 16), 0, 180 * 16);
    }
    // steam puffs at the sides
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150, 200));
    // fmod(2t, 1) restarts twice per loop. Each puff grows from 2 to nearly 7 px in radius while
    // its centre rises by the same amount, then snaps back to small.
    const double puff = 2 + 5 * std::fmod(t * 2, 1.0);
    p.drawEllipse(QPointF(10, 12 - puff), puff, puff);
    p.drawEllipse(QPointF(86, 12 - puff), puff, puff);
}

void bird(QPainter &p, QPointF at, double hop, double flap, const QColor &colour, bool facingRight)
{
    // The bird is drawn facing right around its body centre. The translation lifts it by hop, and
    // scale(−1, 1) mirrors it to face left.
    p.save();
    p.translate(at + QPointF(0, -hop));
    if (!facingRight)
        p.scale(-1, 1);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(colour);
    p.drawEllipse(QPointF(0, 0), 12, 9);
    p.drawEllipse(QPointF(10, -8), 6.5, 6.5);
    p.setBrush(QColor(255, 170, 0));
    QPolygonF beak;
    beak << QPointF(16, -10) << QPointF(22, -8) << QPointF(16, -6);
    p.drawPolygon(beak);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(12, -9.5), 1.3, 1.3);
    // wing up or down
    p.setBrush(colour.darker(130));
    QPainterPath wing;
    wing.moveTo(-6, -1);
    // flap 0 gives a flat wing; flap 1 raises the curve's control point by 14 px.
    wing.quadTo(-4, -1 - 14 * flap, 6, -2);
    wing.closeSubpath();
    p.drawPath(wing);
    p.setPen(QPen(QColor(200, 120, 0), 1.5));
    // The feet end 0.3·hop higher in the bird's own frame, so the legs shorten a little as the
    // bird leaves the ground.
    p.drawLine(QPointF(-2, 8), QPointF(-4, 14 - hop * 0.3));
    p.drawLine(QPointF(3, 8), QPointF(5, 14 - hop * 0.3));
    p.restore();
}

void birdsDancing(QPainter &p, double t)
{
    // |sin| and |cos| are a quarter cycle apart, so one bird is high while the other is down. Each
    // bird hops twice per loop.
    const double a = std::abs(std::sin(t * kTau));
    const double b = std::abs(std::cos(t * kTau));
    bird(p, QPointF(28, 42), 8 * a, a, QColor(60, 140, 240), true);
    bird(p, QPointF(68, 42), 8 * b, b, QColor(240, 80, 140), false);
    // notes drifting up between them
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    // The notes rise 14 px over the loop and jump back at the restart. The second note also slides
    // down by 6·t relative to the first.
    const double y = 22 - 14 * t;
    p.drawEllipse(QPointF(46, y + 8), 2.6, 2);
    p.fillRect(QRectF(48, y - 1, 1.2, 9), QColor(30, 30, 30));
    p.drawEllipse(QPointF(53, y + 4 + 6 * t), 2.6, 2);
    p.fillRect(QRectF(55, y - 4 + 6 * t, 1.2, 9), QColor(30, 30, 30));
}

void swirl(QPainter &p, double t, double size)
{
    const QPointF c(size / 2, size / 2);
    const QColor colours[] = {QColor(230, 30, 60), QColor(250, 160, 0), QColor(40, 170, 70), QColor(30, 90, 220),
                              QColor(150, 40, 200)};
    for (int arm = 0; arm < 5; ++arm) {
        QPainterPath path;
        // The arms start a fifth of a turn apart and all turn by t·2π. Because the caller passes
        // t/5, the spiral turns a fifth of a turn per loop and each arm ends where the next arm
        // began.
        const double offset = kTau * arm / 5 + t * kTau;
        bool first = true;
        // The angle winds 4 rad while the radius grows in 0.02 steps to about 0.47 of the size,
        // which traces a widening spiral from the centre.
        for (double s = 0; s <= 1.0; s += 0.02) {
            const double a = offset + s * 4.0;
            const double r = s * size * 0.47;
            const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
            if (first)
                path.moveTo(pt);
            else
                path.lineTo(pt);
            first = false;
        }
        // The stroke width scales with the size, for example 100 / 14 ≈ 7.1 px.
        p.setPen(QPen(colours[arm], size / 14.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white dot covers the point where all five arms start.
    p.drawEllipse(c, size / 16.0, size / 16.0);
}

void kitty(QPainter &p, double t)
{
    // step swings between ±1 once per loop and moves the legs. bob = 1.5·|cos| lifts the whole cat
    // twice per loop.
    const double step = std::sin(t * kTau);
    const double bob = std::abs(std::cos(t * kTau)) * 1.5;
    const QColor fur(240, 140, 40), dark(150, 80, 20);
    p.save();
    p.translate(0, -bob);
    // legs: pairs swinging in opposite phase
    p.setPen(QPen(dark, 4.5, Qt::SolidLine, Qt::RoundCap));
    // Each foot ends at 42 + bob, which cancels the −bob translation. The feet therefore stay on
    // the ground line while the body rises.
    auto leg = [&](double x, double swing) { p.drawLine(QPointF(x, 28), QPointF(x + swing * 6, 42 + bob)); };
    // The outer legs swing with step and the inner ones against it. All legs are drawn first, so
    // the body covers their tops.
    leg(30, step);
    leg(36, -step);
    leg(64, -step);
    leg(70, step);
    p.setPen(QPen(fur.darker(110), 4.5, Qt::SolidLine, Qt::RoundCap));
    // tail
    QPainterPath tail;
    tail.moveTo(26, 22);
    tail.cubicTo(14, 20, 10, 8 + 3 * step, 16, 4);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    // body and head
    p.setPen(QPen(dark, 1.2));
    p.setBrush(fur);
    p.drawRoundedRect(QRectF(24, 16, 50, 16), 8, 8);
    p.drawEllipse(QPointF(80, 16), 11, 10);
    QPolygonF ear1, ear2;
    ear1 << QPointF(72, 10) << QPointF(74, 0) << QPointF(79, 7);
    ear2 << QPointF(82, 7) << QPointF(88, 0) << QPointF(89, 11);
    p.drawPolygon(ear1);
    p.drawPolygon(ear2);
    // stripes, eye, nose, whiskers
    p.setPen(QPen(dark, 1.5));
    // Stripes are drawn at x = 40, 48 and 56, each slanting 2 px backwards.
    for (int x = 40; x <= 60; x += 8)
        p.drawLine(QPointF(x, 17), QPointF(x - 2, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 120, 30));
    p.drawEllipse(QPointF(84, 13), 2, 2.4);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(84.3, 13), 0.8, 1.8);
    p.setBrush(QColor(230, 100, 120));
    p.drawEllipse(QPointF(90.5, 17), 1.5, 1.2);
    p.setPen(QPen(QColor(60, 60, 60), 0.7));
    p.drawLine(QPointF(88, 19), QPointF(98, 17));
    p.drawLine(QPointF(88, 20), QPointF(98, 22));
    p.restore();
}

void pulsingLight(QPainter &p, double t)
{
    // pulse rises from 0 at the first frame to 1 halfway through and falls back. The radius goes
    // from 12 to 26, and 26 around the centre at 27 just fits the 54 px canvas.
    const double pulse = 0.5 - 0.5 * std::cos(t * kTau);
    const QPointF c(27, 27);
    const double r = 12 + 14 * pulse;
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.3, QColor(255, 250, 150));
    g.setColorAt(0.7, QColor(255, 190, 0, 160));
    // The outer stop is fully transparent, so the glow fades out without a visible rim.
    g.setColorAt(1, QColor(255, 150, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// Fixed scatter positions in [0, 1): the same picture on every run.
double scatter(int i, int salt)
{
    // Mixes the index and the salt into one integer by multiplying, then alternating xor-shifts
    // and multiplies. quint32 arithmetic wraps modulo 2^32. A different salt gives an unrelated
    // value for the same i, which lets each flake's x and y differ.
    quint32 x = quint32(i) * 2654435761u ^ quint32(salt) * 40503u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    x *= 3266489917u;
    x ^= x >> 16;
    // Keeps the low 24 bits and divides by 2^24. The largest result is 16777215 / 16777216, just
    // below 1.
    return (x & 0xffffff) / double(0x1000000);
}

// Snow: flakes that fall a whole screen per loop and wrap round, on a night sky.
void snow(QPainter &p, double t, int w, int h, int count, double flake)
{
    // The sky fills the whole canvas, so the snow animations have an opaque ground.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(20, 40, 100));
    sky.setColorAt(1, QColor(70, 110, 180));
    p.fillRect(QRectF(0, 0, w, h), sky);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double x0 = scatter(i, 1) * w;
        const double y0 = scatter(i, 2) * h;
        // one whole screen per loop keeps the loop seamless
        const double y = std::fmod(y0 + t * h, double(h));
        // A 2.5 px side-to-side sway, with each flake's phase offset by 0.13 of a cycle per index.
        const double x = x0 + 2.5 * std::sin((t + i * 0.13) * kTau);
        // i % 3 gives 0, 1 or 2, which makes the flake radius 0.6, 0.8 or 1.0 times flake.
        const double r = flake * (0.6 + 0.4 * (i % 3) / 2.0);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

void snowfall(QPainter &p, double t)
{
    // snow paints the sky and leaves the pen at NoPen. The ground and tree below are filled
    // without an outline because of that.
    snow(p, t, 100, 120, 38, 2.2);
    // a snowy ground with a little tree
    p.setBrush(QColor(245, 248, 255));
    QPainterPath ground;
    ground.moveTo(0, 108);
    ground.quadTo(50, 98, 100, 106);
    ground.lineTo(100, 120);
    ground.lineTo(0, 120);
    ground.closeSubpath();
    p.drawPath(ground);
    p.setBrush(QColor(20, 110, 50));
    QPolygonF tree;
    tree << QPointF(78, 74) << QPointF(90, 101) << QPointF(66, 101);
    p.drawPolygon(tree);
    p.fillRect(QRectF(76, 101, 4, 5), QColor(100, 60, 20));
}

void rain(QPainter &p, double t)
{
    // drops falling from a grey cloud
    p.setPen(QPen(QColor(40, 110, 230), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 16; ++i) {
        const double x = 10 + scatter(i, 3) * 62;
        // Drops fall 38 px per loop starting from y = 22 and wrap round with fmod, as the snow
        // does.
        const double y = 22 + std::fmod(scatter(i, 4) * 38 + t * 38, 38.0);
        p.drawLine(QPointF(x, y), QPointF(x - 1.5, y + 6));
    }
    // The cloud is drawn after the drops, so the drops seem to come from beneath it.
    p.setPen(QPen(QColor(90, 90, 100), 1));
    QLinearGradient g(0, 2, 0, 26);
    g.setColorAt(0, QColor(200, 200, 210));
    g.setColorAt(1, QColor(120, 120, 135));
    p.setBrush(g);
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(QPointF(22, 17), 14, 10);
    cloud.addEllipse(QPointF(40, 12), 17, 12);
    cloud.addEllipse(QPointF(58, 17), 14, 10);
    cloud.addRoundedRect(QRectF(10, 14, 60, 13), 6, 6);
    // simplified() merges the overlapping ellipses and the rectangle into one outline, so the pen
    // traces only the cloud's outer edge.
    p.drawPath(cloud.simplified());
}

void sheep(QPainter &p, double t)
{
    // The sheep is on the ground at both ends of the loop and 14 px up halfway through.
    const double hop = 14 * std::abs(std::sin(t * M_PI));
    // Flattens the sheep near its landing. In the 10-frame loop only t = 0 falls in this window,
    // because the last frame's t of 0.9 is not above 0.92.
    const double squash = t < 0.08 || t > 0.92 ? 0.9 : 1.0;
    p.save();
    p.translate(17, 44 - hop);
    p.scale(1.1, 1.1 * squash);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-6, 2), QPointF(-6, 9));
    p.drawLine(QPointF(5, 2), QPointF(5, 9));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(Qt::white);
    QPainterPath wool;
    for (int i = 0; i < 7; ++i)
        wool.addEllipse(QPointF(-10 + (i % 4) * 6.5, -8 + (i / 4) * 6), 5.5, 5.5);
    // The puffs are merged into one outline so their overlaps show no inner circles.
    p.drawPath(wool.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(11, -12), 5, 6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12.5, -13), 1.4, 1.4);
    p.restore();
}

void marble(QPainter &p, double t)
{
    const QPointF c(27, 27);
    const double r = 22;
    QRadialGradient glass(c - QPointF(6, 6), r * 1.3);
    glass.setColorAt(0, QColor(220, 240, 255, 200));
    glass.setColorAt(0.7, QColor(80, 150, 230, 170));
    glass.setColorAt(1, QColor(20, 60, 150, 220));
    p.setPen(QPen(QColor(20, 50, 120, 230), 1));
    p.setBrush(glass);
    p.drawEllipse(c, r, r);
    // the coloured twist inside turns with the marble
    p.save();
    // The clip ellipse fills the 44 px square at (5, 5), which is the same circle as the glass
    // (centre 27, radius 22), so the leaves cannot spill past the marble.
    p.setClipRegion(QRegion(QRect(5, 5, 44, 44), QRegion::Ellipse));
    p.translate(c);
    // The caller passes t/3, so the twist turns 120° per loop, which is the spacing of the three
    // leaves. The rotate inside the loop accumulates, so each leaf is placed a further 120° round.
    p.rotate(t * 360);
    const QColor twist[] = {QColor(240, 60, 40, 220), QColor(255, 200, 0, 220), QColor(40, 200, 90, 220)};
    for (int i = 0; i < 3; ++i) {
        p.rotate(120);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.cubicTo(10, -4, 16, 4, 20, 12);
        leaf.cubicTo(10, 10, 4, 6, 0, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(twist[i]);
        p.drawPath(leaf);
    }
    p.restore();
    // The highlight comes after restore, so it is neither rotated nor clipped and stays fixed at
    // the upper left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QPointF(19, 17), 5, 3.5);
}

void folder(QPainter &p, double t)
{
    // yellow folder with a green arrow rising out of it
    p.setPen(QPen(QColor(150, 100, 0), 2));
    QLinearGradient back(0, 14, 0, 70);
    back.setColorAt(0, QColor(255, 220, 90));
    back.setColorAt(1, QColor(220, 160, 20));
    p.setBrush(back);
    QPainterPath rear;
    rear.moveTo(6, 20);
    rear.lineTo(28, 20);
    rear.lineTo(34, 27);
    rear.lineTo(73, 27);
    rear.lineTo(73, 72);
    rear.lineTo(6, 72);
    rear.closeSubpath();
    p.drawPath(rear);
    // The arrow rises from 0 to 8 px halfway through the loop and sinks back.
    const double rise = 8 * std::sin(t * M_PI);
    // The arrow is drawn between the rear panel and the front flap, so the flap hides its tail and
    // the arrow seems to come out of the folder.
    arrow(p, QPointF(40, 58 - rise), QPointF(40, 8 - rise), 11, 26, 16, QColor(40, 170, 60), QColor(10, 90, 30));
    QLinearGradient front(0, 38, 0, 72);
    front.setColorAt(0, QColor(255, 235, 130));
    front.setColorAt(1, QColor(235, 175, 30));
    p.setBrush(front);
    p.setPen(QPen(QColor(150, 100, 0), 2));
    QPolygonF flap;
    flap << QPointF(3, 40) << QPointF(76, 40) << QPointF(73, 72) << QPointF(6, 72);
    p.drawPolygon(flap);
}

// Window icon: a key face whose letter glows on and off.
void windowIcon(QPainter &p, double t)
{
    QLinearGradient g(0, 2, 0, 46);
    g.setColorAt(0, QColor(60, 60, 70));
    g.setColorAt(1, QColor(5, 5, 10));
    p.setPen(QPen(QColor(20, 60, 160), 2.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 44, 44), 9, 9);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(26);
    p.setFont(f);
    // With two frames, t is 0 and then 0.5, so the capital letter shows white and then gold.
    p.setPen(t < 0.5 ? QColor(Qt::white) : QColor(255, 200, 0));
    p.drawText(QRectF(4, 2, 28, 30), Qt::AlignCenter, "A");
    f.setPixelSize(16);
    p.setFont(f);
    p.setPen(QColor(120, 180, 255));
    p.drawText(QRectF(24, 22, 20, 22), Qt::AlignCenter, "a");
}

} // namespace

// Arguments are the frame count, the width, the height, the painter and the delay per frame in
// hundredths of a second. One loop lasts frames × delay; for example, 10 × 7 gives 0.7 s for the
// burst.
void paintAnimations()
{
    saveGif("explodeAll2.gif", frames(10, 96, 96, [](QPainter &p, double t) { fireBall(p, t, 96); }), 7);
    saveGif("explodeAll.gif", frames(10, 48, 48, [](QPainter &p, double t) { fireBall(p, t, 48); }), 7);
    saveGif("butterfly1.gif", frames(8, 96, 76, butterfly), 8);
    saveGif("angryEmotion2.gif", frames(8, 96, 60, angryFace), 8);
    saveGif("birdsdance2.gif", frames(8, 96, 60, birdsDancing), 10);
    // t / 5 turns the spiral one arm spacing per loop, as explained in swirl.
    saveGif("swirl1.gif", frames(10, 100, 100, [](QPainter &p, double t) { swirl(p, t / 5, 100); }), 6);
    saveGif("swirl1Small.gif", frames(10, 54, 54, [](QPainter &p, double t) { swirl(p, t / 5, 54); }), 6);
    saveGif("kittyWalk.gif", frames(8, 100, 46, kitty), 9);
    saveGif("pulsingLightSmall.gif", frames(10, 54, 54, pulsingLight), 8);
    saveGif("snowSmall.gif", frames(12, 84, 54, [](QPainter &p, double t) { snow(p, t, 84, 54, 22, 1.6); }), 12);
    saveGif("snow.gif", frames(12, 108, 108, [](QPainter &p, double t) { snow(p, t, 108, 108, 40, 2.2); }), 12);
    saveGif("rain.gif", frames(8, 80, 60, rain), 6);
    saveGif("bouncingSheepSmall.gif", frames(10, 34, 54, sheep), 6);
    // t / 3 turns the twist one leaf spacing per loop.
    saveGif("marbleTransparentSmall.gif", frames(12, 54, 54, [](QPainter &p, double t) { marble(p, t / 3); }), 8);
    saveGif("snowfall.gif", frames(12, 100, 120, snowfall), 12);
    saveGif("iconOpen.gif", frames(8, 79, 79, folder), 12);
    // Two frames of 80 hundredths each make the letter blink once every 1.6 s.
    saveGif("english.gif", frames(2, 48, 48, windowIcon), 80);
    // The empty GIF: one transparent pixel, twice.
    saveGif("blank.gif", frames(2, 1, 1, [](QPainter &, double) {}), 100);
}

} // namespace draw
