// The still pictures: panel titles, small icons, the wallpaper alignment
// arrows, the shadow corner marks, the start pictures and the three frames of
// the Virtual Instructor.
#include "draw.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace draw {

namespace {

const QString kSerif = QStringLiteral("URW Bookman");
const QString kSans = QStringLiteral("DejaVu Sans");
const QString kScript = QStringLiteral("Z003");

// Builds a gradient lettering style. It keeps the Lettering defaults of bold on and rainbow off.
Lettering style(const QString &family, QColor top, QColor bottom, QColor outline, bool italic = false)
{
    Lettering s;
    s.family = family;
    s.top = top;
    s.bottom = bottom;
    s.outline = outline;
    s.italic = italic;
    return s;
}

Lettering rainbowStyle()
{
    // With rainbow set, lettering ignores top and bottom, so the two blacks are placeholders; only
    // the outline colour is used.
    Lettering s = style(kSerif, Qt::black, Qt::black, QColor(40, 40, 40));
    s.rainbow = true;
    return s;
}

// Titles of the option panels and captions drawn as lettering; each at the
// size of the label that shows it.
void titles()
{
    const Lettering blue = style(kSerif, QColor(90, 160, 255), QColor(10, 40, 150), QColor(5, 20, 80));
    const Lettering green = style(kSerif, QColor(120, 220, 120), QColor(0, 110, 40), QColor(0, 60, 20));
    const Lettering red = style(kSerif, QColor(255, 140, 110), QColor(170, 20, 20), QColor(90, 0, 0));
    const Lettering gold = style(kSerif, QColor(255, 230, 120), QColor(200, 120, 0), QColor(110, 60, 0));
    const Lettering violet = style(kSerif, QColor(200, 150, 255), QColor(90, 30, 170), QColor(50, 10, 90));
    const Lettering grey = style(kSerif, QColor(150, 150, 150), QColor(30, 30, 30), QColor(0, 0, 0));
    const Lettering blueItalic = style(kSans, QColor(70, 140, 255), QColor(0, 50, 160), QColor(0, 25, 90), true);
    const Lettering script = style(kScript, QColor(60, 60, 60), QColor(0, 0, 0), QColor(0, 0, 0), false);

    // One title: the output file, the pixel size of the label that shows it, the text and its
    // style.
    struct Title {
        const char *name;
        int w, h;
        const char *text;
        Lettering look;
    };
    const Title list[] = {
        {"transparent_text_effectCov.png", 333, 59, "Color Madness", rainbowStyle()},
        {"vandrix1.png", 381, 65, "Vandrix Keyboard", blue},
        {"fonts3.png", 163, 51, "Fonts", violet},
        {"pictures.png", 260, 67, "Pictures", green},
        {"Shadows2.png", 328, 72, "Shadows", grey},
        {"soundEffects1.png", 278, 50, "Sound Effects", red},
        {"extra1.png", 124, 36, "Game Play", gold},
        {"gamePlay3.png", 152, 37, "Game Play", gold},
        {"AlphabetBarFinished.png", 292, 36, "Alphabet Bar Finished", blue},
        {"wallpaper.png", 151, 37, "Wallpaper", green},
        {"paint.png", 112, 37, "Paint", rainbowStyle()},
        {"Instructions.png", 173, 30, "Instructions", grey},
        {"key.png", 63, 37, "Keys", grey},
        {"keyPress.png", 131, 37, "Keypress", blue},
        {"mouseOver.png", 147, 32, "Mouseover", red},
        {"highlight.png", 160, 36, "Highlight", gold},
        {"Lines.png", 70, 30, "Lines", grey},
        {"open.png", 86, 42, "Open", green},
        {"save.png", 90, 33, "Save", blue},
        {"keyboard.png", 140, 36, "Keyboard", grey},
        {"installedThemes.png", 200, 34, "Installed Themes", violet},
        {"clickKeyToSet.png", 134, 29, "Click key to set", blueItalic},
        {"toEnglish.png", 259, 65, "Ru Zozidaz", script},
    };
    // lettering fits each text to its own box, so a long text is limited by the width and a short
    // one by the height.
    for (const Title &t : list)
        savePng(lettering(t.w, t.h, QString::fromUtf8(t.text), t.look), t.name);

    // "Color Picker", the caption beside the picker icon in the legends.
    QImage cp = canvas(55, 31);
    QPainter p(&cp);
    antialias(p);
    QFont f(kSans);
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QColor(20, 40, 150));
    p.drawText(QRectF(0, 0, 55, 16), Qt::AlignCenter, "Color");
    p.drawText(QRectF(0, 14, 55, 16), Qt::AlignCenter, "Picker");
    p.end();
    savePng(cp, "cp.png");
}

// A black key face with white legends, as the keyboard shows them.
void keyFace(QPainter &p, const QRectF &r, const QString &upper, const QString &lower)
{
    p.save();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(20, 20, 20));
    p.drawRoundedRect(r, r.width() * 0.15, r.width() * 0.15);
    QFont f(kSans);
    // Legend height is 38% of the key, at least 6 px. A 15 px key gives int(5.7) = 5, which is
    // raised to 6.
    f.setPixelSize(std::max(6, int(r.height() * 0.38)));
    p.setFont(f);
    p.setPen(Qt::white);
    // The upper legend goes top right and the lower one bottom right, both 3 px in from the right
    // edge.
    p.drawText(r.adjusted(0, 1, -3, 0), Qt::AlignRight | Qt::AlignTop, upper);
    p.drawText(r.adjusted(0, 0, -3, -1), Qt::AlignRight | Qt::AlignBottom, lower);
    p.restore();
}

void icons()
{
    // Grey play sign of the sound previews, shown at its own 22 x 22.
    {
        QImage img = canvas(22, 22);
        QPainter p(&img);
        antialias(p);
        p.setPen(QPen(QColor(110, 110, 110), 1.5));
        p.setBrush(QColor(235, 235, 235));
        p.drawEllipse(QRectF(1.5, 1.5, 19, 19));
        QPolygonF tri;
        // The triangle points right, its tip at x = 16, slightly right of the circle's centre at
        // 11.
        tri << QPointF(8.5, 6) << QPointF(16, 11) << QPointF(8.5, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 110, 110));
        p.drawPolygon(tri);
        p.end();
        savePng(img, "playLabel.png");
    }
    // Musical note beside the effect that makes a sound.
    {
        QImage img = canvas(8, 15);
        QPainter p(&img);
        antialias(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(0.3, 10, 5, 4.3));
        p.fillRect(QRectF(4.2, 1, 1.2, 11), Qt::black);
        QPainterPath flag;
        flag.moveTo(5.4, 1);
        flag.cubicTo(6.5, 3, 8, 4, 7.2, 7.5);
        flag.cubicTo(7, 5.5, 6, 4.5, 5.4, 4.5);
        flag.closeSubpath();
        p.drawPath(flag);
        p.end();
        savePng(img, "smallNote.png");
    }
    // Computer mouse: pointing at a play sign plays its sound.
    {
        QImage img = canvas(35, 21);
        QPainter p(&img);
        antialias(p);
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(Qt::NoBrush);
        QPainterPath cable;
        cable.moveTo(1, 4);
        cable.cubicTo(6, 0, 8, 10, 13, 9);
        p.drawPath(cable);
        QLinearGradient g(0, 3, 0, 19);
        g.setColorAt(0, QColor(240, 240, 240));
        g.setColorAt(1, QColor(150, 150, 150));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(12, 2.5, 21, 16), 8, 8);
        // The divider runs from the top edge halfway down, separating the two buttons.
        p.drawLine(QPointF(20, 2.5), QPointF(20, 10.5));
        p.setBrush(QColor(220, 40, 40));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(13.5, 4, 6, 6), 2.5, 2.5);
        p.end();
        savePng(img, "mouse2.png");
    }
    // Sunglasses on the fourth shadow preset.
    {
        QImage img = canvas(50, 27);
        QPainter p(&img);
        antialias(p);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(20, 10), QPointF(30, 10));
        p.drawLine(QPointF(3, 9), QPointF(0.5, 5));
        p.drawLine(QPointF(47, 9), QPointF(49.5, 5));
        QLinearGradient g(0, 7, 0, 22);
        g.setColorAt(0, QColor(70, 70, 70));
        g.setColorAt(1, QColor(5, 5, 5));
        p.setBrush(g);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawRoundedRect(QRectF(2.5, 7, 18, 14), 6, 6);
        p.drawRoundedRect(QRectF(29.5, 7, 18, 14), 6, 6);
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
        p.drawLine(QPointF(6, 10.5), QPointF(10, 10.5));
        p.drawLine(QPointF(33, 10.5), QPointF(37, 10.5));
        p.end();
        savePng(img, "glasses.png");
    }
    // Colour wheel: the colour picker swatch.
    {
        QImage img = canvas(45, 45);
        QPainter p(&img);
        antialias(p);
        // The hues go round from 90°. Red appears at both 0 and 1, so the wheel closes without a
        // seam.
        QConicalGradient g(22.5, 22.5, 90);
        const QColor hues[] = {Qt::red, Qt::magenta, Qt::blue, Qt::cyan, Qt::green, Qt::yellow, Qt::red};
        for (int i = 0; i < 7; ++i)
            g.setColorAt(i / 6.0, hues[i]);
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(g);
        p.drawEllipse(QRectF(2, 2, 41, 41));
        QRadialGradient white(22.5, 22.5, 20.5);
        // White at the centre fades to transparent at radius 20.5, which is the wheel's own
        // radius. Hues are pale in the middle and full at the rim.
        white.setColorAt(0, QColor(255, 255, 255, 255));
        white.setColorAt(0.25, QColor(255, 255, 255, 200));
        white.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QRectF(2, 2, 41, 41));
        p.end();
        savePng(img, "colorPicker.png");
    }
    // Blue floppy disk: save a file.
    {
        QImage img = canvas(98, 98);
        QPainter p(&img);
        antialias(p);
        QPainterPath body;
        body.moveTo(8, 6);
        body.lineTo(80, 6);
        body.lineTo(92, 18);
        body.lineTo(92, 88);
        body.quadTo(92, 92, 88, 92);
        body.lineTo(10, 92);
        body.quadTo(6, 92, 6, 88);
        body.lineTo(6, 8);
        body.quadTo(6, 6, 8, 6);
        QLinearGradient g(0, 6, 0, 92);
        g.setColorAt(0, QColor(60, 120, 230));
        g.setColorAt(1, QColor(15, 50, 150));
        p.setPen(QPen(QColor(10, 30, 90), 2.5));
        p.setBrush(g);
        p.drawPath(body);
        p.setPen(QPen(QColor(120, 120, 130), 1.5));
        p.setBrush(QColor(210, 214, 222));
        // The grey shutter, with a darker slot drawn inside it next.
        p.drawRect(QRectF(24, 6, 48, 28));
        p.setBrush(QColor(40, 60, 110));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(56, 11, 10, 19));
        p.setPen(QPen(QColor(150, 150, 160), 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(18, 48, 62, 40), 3, 3);
        p.setPen(QPen(QColor(150, 170, 220), 2));
        for (int y = 58; y <= 78; y += 10)
            p.drawLine(24, y, 74, y);
        p.end();
        savePng(img, "saveFile.png");
    }
    // The bridge: a translucent blue band over a row of keys.
    {
        // This picture has an opaque white ground, unlike the transparent icons.
        QImage img = canvas(73, 44, Qt::white);
        QPainter p(&img);
        antialias(p);
        const char *upper[] = {"Q", "W", "E", "R"};
        const char *lower[] = {"q", "w", "e", "r"};
        for (int i = 0; i < 4; ++i)
            keyFace(p, QRectF(3 + i * 17.5, 4, 15, 15), upper[i], lower[i]);
        for (int i = 0; i < 4; ++i)
            keyFace(p, QRectF(7 + i * 17.5, 24, 15, 15), QString("ASDF"[i]), QString("asdf"[i]));
        // The band is drawn after the keys and covers the second row with 150-alpha blue, which
        // still shows the keys through it.
        p.fillRect(QRectF(0, 21, 73, 20), QColor(0, 0, 255, 150));
        QFont f(kSans);
        f.setBold(true);
        f.setPixelSize(10);
        p.setFont(f);
        p.setPen(Qt::red);
        p.drawText(QRectF(4, 21, 69, 19), Qt::AlignLeft | Qt::AlignBottom, "Bridge");
        p.end();
        savePng(img, "bridge2.png");
    }
    // A yellow duck, side view.
    {
        QImage img = canvas(41, 31);
        QPainter p(&img);
        antialias(p);
        p.setPen(QPen(QColor(150, 100, 0), 1));
        p.setBrush(QColor(255, 215, 0));
        QPainterPath body;
        body.moveTo(6, 16);
        body.cubicTo(4, 30, 34, 31, 37, 20);
        body.cubicTo(39, 14, 36, 12, 33, 16);
        body.cubicTo(28, 18, 20, 18, 14, 15);
        body.closeSubpath();
        p.drawPath(body);
        p.drawEllipse(QRectF(5, 2, 14, 14));
        p.setBrush(QColor(255, 130, 0));
        QPolygonF beak;
        beak << QPointF(5, 8) << QPointF(0, 10) << QPointF(5, 12);
        p.drawPolygon(beak);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(9, 6, 3, 3));
        p.setPen(QPen(QColor(200, 150, 0), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(17, 15, 14, 9), 200 * 16, 140 * 16);
        p.end();
        savePng(img, "duck.png");
    }
    // Video sign beside the link to the demonstration videos.
    {
        QImage img = canvas(41, 41);
        QPainter p(&img);
        antialias(p);
        QLinearGradient g(0, 8, 0, 33);
        g.setColorAt(0, QColor(255, 60, 50));
        g.setColorAt(1, QColor(190, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(2, 8, 37, 25), 8, 8);
        QPolygonF tri;
        tri << QPointF(16, 13.5) << QPointF(27, 20.5) << QPointF(16, 27.5);
        p.setBrush(Qt::white);
        p.drawPolygon(tri);
        p.end();
        savePng(img, "youTube.png");
    }
    // Down arrow of the introduction tour, over the walk buttons.
    {
        QImage img = canvas(55, 63);
        QPainter p(&img);
        antialias(p);
        // Tail at the top, head at the bottom, so the arrow points down; its head is 44 px wide
        // inside the 55 px canvas.
        arrow(p, QPointF(27.5, 2), QPointF(27.5, 61), 16, 44, 26, QColor(230, 20, 20), QColor(120, 0, 0));
        p.end();
        savePng(img, "arrow2.png");
    }
    // A finger pressing a key: the key-press page.
    {
        QImage img = canvas(80, 53);
        QPainter p(&img);
        antialias(p);
        // The key comes first so that the hand is painted over it.
        keyFace(p, QRectF(20, 32, 40, 20), "A", "a");
        const QColor skin(250, 210, 170), line(150, 100, 70);
        p.setPen(QPen(line, 1.2));
        p.setBrush(skin);
        // the fist above, the index finger reaching down onto the key
        p.drawRoundedRect(QRectF(36, -6, 30, 22), 7, 7);
        p.drawRoundedRect(QRectF(36.5, 4, 10, 30), 5, 5);
        p.drawEllipse(QRectF(30, 2, 10, 13));
        p.setBrush(QColor(255, 235, 220));
        p.drawRoundedRect(QRectF(38.5, 24, 6, 7), 2.5, 2.5);
        p.setPen(QPen(line, 1));
        p.drawLine(QPointF(50, 16), QPointF(50, 8));
        p.drawLine(QPointF(57, 16), QPointF(57, 8));
        // motion marks on either side of the pressed key
        p.setPen(QPen(QColor(70, 70, 70), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(26, 22), QPointF(32, 27));
        p.drawLine(QPointF(23, 29), QPointF(31, 30));
        p.drawLine(QPointF(58, 22), QPointF(51, 27));
        p.drawLine(QPointF(61, 29), QPointF(53, 30));
        p.end();
        savePng(img, "push.png");
    }
}

// The nine wallpaper alignment pictures, each at its label's own size:
// an arrow to where the picture goes, a dot for the centre.
void alignmentPictures()
{
    struct Align {
        const char *name;
        int w, h;
        double dx, dy; // direction of the arrow; 0, 0 marks the centre
    };
    const Align list[] = {
        {"topleft1.png", 27, 29, -1, -1},  {"arrowUp.png", 26, 30, 0, -1},   {"topright1.png", 29, 24, 1, -1},
        {"left.PNG", 26, 25, -1, 0},       {"veryCenter.PNG", 28, 28, 0, 0}, {"right.PNG", 28, 23, 1, 0},
        {"downleft1.png", 26, 30, -1, 1},  {"arrowDown.png", 25, 30, 0, 1},  {"bottomLeft1.png", 27, 25, 1, 1},
    };
    const QColor fill(30, 70, 170), edge(10, 30, 90);
    for (const Align &a : list) {
        QImage img = canvas(a.w, a.h);
        QPainter p(&img);
        antialias(p);
        const QPointF c(a.w / 2.0, a.h / 2.0);
        // A zero direction selects the centre picture: a frame with a dot instead of an arrow.
        if (a.dx == 0 && a.dy == 0) {
            p.setPen(QPen(edge, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(3, 3, a.w - 6, a.h - 6));
            p.setBrush(fill);
            p.drawEllipse(c, 5, 5);
        } else {
            // Half-extents less a 2 px margin, so the arrow head stays inside the label.
            const double rx = a.w / 2.0 - 2, ry = a.h / 2.0 - 2;
            const double len = std::hypot(a.dx, a.dy);
            const QPointF dir(a.dx / len, a.dy / len);
            // reach the box edge along the direction
            const double reach = std::min(dir.x() != 0 ? rx / std::abs(dir.x()) : 1e9,
                                          dir.y() != 0 ? ry / std::abs(dir.y()) : 1e9);
            // The tail sits 0.85 of the reach on the opposite side. For topleft1, rx = 11.5 and ry
            // = 12.5, and the diagonal direction gives reach = min(16.26, 17.68) = 16.26, so the
            // arrow is about 30 px long.
            arrow(p, c - dir * reach * 0.85, c + dir * reach, 6, 15, 10, fill, edge);
        }
        p.end();
        savePng(img, a.name);
    }
}

// The 19 x 19 corner marks of the shadow direction boxes: a small key with
// its shadow thrown towards that corner.
void cornerPictures()
{
    struct Corner {
        const char *name;
        int dx, dy;
    };
    const Corner list[] = {{"topLeftPix.png", -1, -1},
                           {"topRightPix.png", 1, -1},
                           {"bottomLeftPix.png", -1, 1},
                           {"bottomRightPix.png", 1, 1}};
    for (const Corner &c : list) {
        QImage img = canvas(19, 19);
        QPainter p(&img);
        antialias(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 90, 90));
        // The grey shadow is shifted 3.5 px towards the corner in each axis and drawn before the
        // white key that covers most of it.
        p.drawRoundedRect(QRectF(5 + 3.5 * c.dx, 5 + 3.5 * c.dy, 9, 9), 2, 2);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(5, 5, 9, 9), 2, 2);
        p.end();
        savePng(img, c.name);
    }
}

// The start window's heading and the splash screen.
void startPictures()
{
    const int w = 702, h = 138;
    QImage img = canvas(w, h, Qt::white);
    QPainter p(&img);
    antialias(p);
    const char *row[] = {"V", "A", "N", "D", "R", "I", "X"};
    // i % 4 is the column and i / 4 the row. Keys 0 to 3 form the top row, and 4 to 6 sit 42 px
    // lower and 20 px further right.
    for (int i = 0; i < 7; ++i)
        keyFace(p, QRectF(12 + (i % 4) * 40 + (i / 4) * 20, 18 + (i / 4) * 42, 36, 36), row[i],
                QString(row[i]).toLower());
    Lettering title = style(kSerif, QColor(90, 160, 255), QColor(10, 40, 150), QColor(5, 20, 80));
    // The title lettering fills the area right of the keys; the subtitle goes beneath it from y =
    // 100.
    const QImage words = lettering(510, 96, "Vandrix-Vazuzu", title);
    p.drawImage(180, 8, words);
    QFont f(kSans);
    f.setItalic(true);
    f.setPixelSize(22);
    p.setFont(f);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(180, 100, 510, 32), Qt::AlignCenter, "Typing game and keyboard trainer");
    p.end();
    savePng(img, "vandrixTypingKelomu.png");
}

// The Virtual Instructor: a teacher in green beside a chalkboard with a
// keyboard drawing, A and F above it and a line from each to its key. The
// three frames differ only in the pointer, lowered, halfway and raised.
void instructor()
{
    const struct {
        const char *name;
        QPointF tip;
    } poses[] = {
        {"chdown.png", QPointF(108, 71)},
        {"chmiddle.png", QPointF(104, 58)},
        {"chup.png", QPointF(100, 43)},
    };
    // The hand stays fixed in every pose; only the pointer's tip moves.
    const QPointF hand(38, 50);
    for (const auto &pose : poses) {
        QImage img = canvas(144, 90, QColor(246, 240, 226));
        QPainter p(&img);
        antialias(p);
        // The floor strip along the bottom 10 px.
        p.fillRect(QRectF(0, 80, 144, 10), QColor(190, 160, 120));
        // Board in its brown frame, with a chalk tray.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 72, 30));
        p.drawRect(QRectF(44, 4, 98, 70));
        p.setBrush(QColor(36, 96, 56));
        p.drawRect(QRectF(48, 8, 90, 62));
        p.setBrush(QColor(100, 60, 25));
        p.drawRect(QRectF(42, 73, 102, 4));
        // Keyboard drawn in chalk: three rows of keys.
        const QColor chalk(235, 240, 230);
        p.setPen(QPen(chalk, 0.9));
        p.setBrush(Qt::NoBrush);
        // Keys per row of the chalk keyboard, top to bottom.
        const int counts[] = {10, 9, 7};
        QPointF keyA, keyF;
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < counts[r]; ++k) {
                // Each row is shifted 3 px right of the one above; keys are 7.6 px apart.
                const QRectF key(56 + r * 3 + k * 7.6, 42 + r * 8, 6.2, 6.2);
                p.drawRect(key);
                // Key 0 and key 3 of the middle row. For example, keyA's centre is (56 + 3 + 3.1,
                // 50 + 3.1) = (62.1, 53.1).
                if (r == 1 && k == 0)
                    keyA = key.center();
                if (r == 1 && k == 3)
                    keyF = key.center();
            }
        }
        p.drawRect(QRectF(74, 66, 30, 3));
        QFont f(kSans);
        f.setBold(true);
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(chalk);
        p.drawText(QRectF(56, 12, 14, 15), Qt::AlignCenter, "A");
        p.drawText(QRectF(90, 12, 14, 15), Qt::AlignCenter, "F");
        p.setPen(QPen(chalk, 0.9, Qt::DashLine));
        // Dashed lines run from just below each letter down to its key's centre.
        p.drawLine(QPointF(63, 27), keyA);
        p.drawLine(QPointF(97, 27), keyF);
        // The teacher: dark hair, green dress.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 40, 20));
        p.drawEllipse(QRectF(14, 11, 17, 20));
        p.setBrush(QColor(245, 200, 160));
        p.drawEllipse(QRectF(16, 14, 13, 15));
        p.setBrush(QColor(70, 40, 20));
        // The upper half-chord over the face forms the fringe.
        p.drawChord(QRectF(15, 11, 15, 11), 0, 180 * 16);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(24.5, 19.5, 1.6, 1.6));
        p.setPen(QPen(QColor(180, 60, 60), 0.8));
        p.drawLine(QPointF(24, 25), QPointF(27, 25));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 200, 160));
        p.drawRect(QRectF(20, 28, 5, 4));
        QPainterPath dress;
        dress.moveTo(15, 33);
        dress.cubicTo(18, 30, 27, 30, 30, 33);
        dress.lineTo(36, 78);
        dress.lineTo(9, 78);
        dress.closeSubpath();
        QLinearGradient g(0, 30, 0, 78);
        g.setColorAt(0, QColor(40, 170, 70));
        g.setColorAt(1, QColor(10, 110, 40));
        p.setBrush(g);
        p.drawPath(dress);
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(QRectF(15, 78, 4, 3));
        p.drawRect(QRectF(26, 78, 4, 3));
        // Far arm resting, near arm reaching for the pointer.
        p.setPen(QPen(QColor(20, 130, 55), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 35), QPointF(13, 52));
        p.setPen(QPen(QColor(20, 130, 55), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(28, 35), QPointF(33, 46));
        // The pointer, from the hand to its tip.
        const QLineF stick(hand, pose.tip);
        QLineF back = stick;
        // setLength keeps p1 at the hand. A negative length puts p2 6 px behind the hand, on the
        // side away from the tip, so the stick pokes out past the hand.
        back.setLength(-6);
        // A wide dark stroke with a narrower light one over it draws an outlined stick.
        p.setPen(QPen(QColor(60, 30, 5), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(back.p2(), pose.tip);
        p.setPen(QPen(QColor(235, 190, 110), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(back.p2(), pose.tip);
        p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
        QLineF end = stick;
        // The white tip covers the last 7% of the stick.
        end.setP1(stick.pointAt(0.93));
        p.drawLine(end);
        // The forearm is drawn after the stick, and the hand last, so both sit over the stick's
        // butt.
        p.setPen(QPen(QColor(20, 130, 55), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(33, 46), QPointF(36, 49));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 200, 160));
        p.drawEllipse(hand, 2.6, 2.6);
        p.end();
        // Saved without an alpha channel; the canvas ground is already opaque.
        savePng(img.convertToFormat(QImage::Format_RGB32), pose.name);
    }
}

} // namespace

void paintPictures()
{
    // Each painter writes its own files; they share only the output folder that setOutput chose.
    titles();
    icons();
    alignmentPictures();
    cornerPictures();
    startPictures();
    instructor();
}

} // namespace draw
