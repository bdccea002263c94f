#ifndef AREASCALE_H
#define AREASCALE_H

// A picture made smaller by averaging, for each pixel of the result, the
// area of the picture it covers; the picture is given a row at a time, as
// a decoder gives it, so that a picture never held whole can be scaled, and
// the work can stop between rows.

#include <QImage>
#include <QSize>
#include <QVector>

class AreaScale
{
public:
    // From a picture of `from` to `to` (no larger either way), its rows of
    // 32-bit pixels: opaque (RGB32) or premultiplied (ARGB32_Premultiplied).
    AreaScale(const QSize &from, const QSize &to, bool opaque);

    // The next row of the picture: `from`'s width of pixels.
    void add(const QRgb *row);
    // The rows of an image, each converted to the pixels the scale takes.
    void add(const QImage &rows);

    // The result, once every row was given.
    QImage result() const { return scaled; }

    // The pixels the scale takes of an image.
    static QImage::Format formatFor(const QImage &image);

private:
    void sumAcross(const QRgb *row);
    void stack(const QRgb *row);
    void unstack();
    void finishRow();

    QSize from;
    QSize to;
    QImage scaled;
    // Where the pixels of a row go: the run of them wholly in each column
    // of the result, and the pixel (or -1) that gives only `splitShare` of
    // its to.width() shares to it, the rest to the next column.
    QVector<int> runBegin;
    QVector<int> runEnd;
    QVector<int> split;
    QVector<int> splitShare;
    QVector<quint32> across; // a row summed across, 4 channels a column
    QVector<quint64> down;   // the rows summed into the result's row
    // The rows wholly in the result's row summed down, two channels a word
    // in lanes of 16 bits (blue and red, green and alpha): `mostStacked`
    // rows at most (256, fewer where a wide picture's sums across would
    // not fit 32 bits), then summed across into `down`.
    QVector<quint32> stackLow;
    QVector<quint32> stackHigh;
    int stacked = 0;
    int mostStacked;
    int rowsLeft;            // shares of the picture's rows the result's row still takes
    int row = 0;             // the result's row being summed
};

#endif
