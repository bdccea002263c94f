// Shared helpers of the resource generator: where the files go and the few
// drawing primitives that several pictures use.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QVector>
#include <functional>

namespace draw {

// Output places: finished files go to outDir; GIF frames to frameDir, with
// one line per GIF in frameDir/gifs.txt for make-all to assemble.
void setOutput(const QString &outDir, const QString &frameDir);
void savePng(const QImage &image, const QString &name);
// delayCs: hundredths of a second per frame. Every GIF loops for ever.
void saveGif(const QString &name, const QVector<QImage> &frames, int delayCs);
void saveWav(const QString &name, const QVector<float> &left, const QVector<float> &right);

// A transparent (or filled) ARGB canvas.
QImage canvas(int w, int h, const QColor &fill = Qt::transparent);
void antialias(QPainter &p);

// Renders the same frame function n times, t running over [0, 1).
QVector<QImage> frames(int n, int w, int h, const std::function<void(QPainter &, double t)> &paint,
                       const QColor &fill = Qt::transparent);

// Title lettering: text scaled to fill the box, gradient fill, outline and
// a soft drop shadow, on a transparent ground.
struct Lettering {
    QString family;
    bool bold = true;
    bool italic = false;
    QColor top;
    QColor bottom;
    QColor outline;
    bool rainbow = false;
};
QImage lettering(int w, int h, const QString &text, const Lettering &style);

// Paints a block arrow from tail to head with the given shaft width.
void arrow(QPainter &p, QPointF tail, QPointF head, double shaft, double headWidth, double headLength,
           const QColor &fill, const QColor &outline);

// Writes every picture, animation and sound.
void paintPictures();
void paintAnimations();
void makeSounds();

} // namespace draw
