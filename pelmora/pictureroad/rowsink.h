#ifndef ROWSINK_H
#define ROWSINK_H

// Where a decoder that gives a picture row by row (PNG, GIF, BMP) puts its
// rows: only the rows and columns of the parts a place shows are kept, and
// when a smaller size is asked for, every row is averaged into it as it
// comes (areascale.h). Memory follows what shows, not the picture's pixels.
//
// Rows come as 32-bit pixels (QRgb, straight alpha), the picture's width of
// them, top to bottom; a picture stored in passes (an interlaced PNG, whose
// rows are never whole until its last pass) gives its pixels where they
// fall instead, each pixel once, in any order.

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QVector>

#include <memory>

class AreaScale;

struct DecodedRows
{
    // The parts asked for, in their order (ARGB32 of a picture with alpha,
    // RGB32 of one without), and the whole picture averaged down to the size
    // asked for (premultiplied with alpha); none when the bytes do not
    // decode, or when the decode stopped.
    QList<QImage> parts;
    QImage area;
    bool stopped = false;
};

// The parts of a picture of `size` a decoder keeps as its rows come, each
// clipped to the picture (a null rect: all of it), and the images they are
// kept in: one box that holds them all where that box is smaller than the
// parts one by one and `shareBox` allows it, else one image a part.
struct KeptParts
{
    QList<QRect> rects;
    QRect box;
    bool boxed = false;
    QList<QImage> images;
};
// The last argument says nothing any more; it stays until no caller passes
// it.
KeptParts keptParts(const QSize &size, QList<QRect> rects, QImage::Format format, bool shareBox,
                    bool = true);

// Images of `sizes`, all in `format`, their pixels undefined: for pixels a
// decoder writes once as its rows come, or a copy of them.
QList<QImage> freshImages(const QList<QSize> &sizes, QImage::Format format);

class RowSink
{
public:
    // For a picture of `size`, the parts `rects` of it (a null rect: all of
    // it; each within the picture) and, when `area` is a size no larger than
    // the picture either way, the whole averaged down to it. `inPasses`: the
    // pixels come by put(), not by add().
    // `asQtPng`: the area is scaled as Qt's PNG reader scales a picture
    // while it reads its rows (given by add(), of 8-bit samples), to its
    // pixels, straight alpha; any size then, larger too.
    RowSink(const QSize &size, const QList<QRect> &rects, const QSize &area, bool alpha,
            bool inPasses = false, bool asQtPng = false);
    ~RowSink();

    // The last row anything is kept of: a decoder may stop after it.
    int lastRow() const { return last; }
    // Whether anything is kept of row y.
    bool wants(int y) const { return (y >= box.top() && y <= box.bottom()) || averaging(); }

    // Row y of the picture, given in order from row 0.
    void add(int y, const QRgb *row);
    // `count` pixels of row y, at columns x, x + step, ...
    void put(int y, int x, int step, const QRgb *pixels, int count);

    // What was kept, once every row was given.
    DecodedRows rows() const;

private:
    bool averaging() const { return areaScale || sums || qtScale; }

    QSize size;
    QList<QRect> rects;
    bool alpha;
    QRect box;
    bool boxed = false;
    int last = -1;
    QList<QImage> images; // the box alone, or one per rect
    std::unique_ptr<AreaScale> areaScale;
    QVector<QRgb> premultiplied; // a row as the area takes it

    // The area of a picture in passes: each pixel's channels summed, by the
    // shares AreaScale gives it, into the result's pixels.
    struct Sums;
    std::unique_ptr<Sums> sums;
    struct QtScale;
    std::unique_ptr<QtScale> qtScale;
};

#endif
