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
//
// What keeps the parts (KeptParts) is the PNG's, GIF's and BMP's row
// decoders' (a JPEG's decoder lays its parts upright as it goes,
// jpegrows.h). One kept image's parts share its memory (sharedPart), also those of a
// picture decoded whole (pictureviews.h).

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>
#include <utility>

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
    // Why the decoder refused the picture on its way, when a bound it keeps
    // as it decodes stopped it (a note, as the check's refusals are); empty
    // when the bytes simply do not decode.
    QString whyNot;
};

// The part `rect` of `image` (within it) sharing the image's memory, which
// the last of the image and its parts frees: a part that is the whole image
// is the image itself, any other of an image of 4 bytes a pixel or more,
// whose lines then start on the bounds QImage asks.
QImage sharedPart(const QImage &image, const QRect &rect);

// Images of `sizes`, all in `format`, their pixels undefined: for pixels a
// decoder writes once as its rows come, or a copy of them.
QList<QImage> freshImages(const QList<QSize> &sizes, QImage::Format format);

// The parts of a picture a decoder keeps as its rows come, each clipped to
// the picture (a null rect: all of it), and the images they are kept in:
// one box that holds them all where that box is smaller than the parts one
// by one and `shareBox` allows it, else one image a part.
class KeptParts
{
public:
    KeptParts() = default;
    KeptParts(const QSize &size, QList<QRect> rects, QImage::Format format, bool shareBox);

    // The rows and columns that hold every part; the last row anything is
    // kept of (-1: none).
    const QRect &box() const { return around; }
    int lastRow() const { return around.isValid() ? around.bottom() : -1; }
    // Whether anything is kept of row y.
    bool holds(int y) const { return y >= around.top() && y <= around.bottom(); }
    // The first row from `y` on that a part holds; past every part: none
    // (INT_MAX).
    int nextRow(int y) const;

    // Row y into what is kept of it: `into(line, columns)` for each kept
    // image that holds the row, `line` its line of row y and `columns` the
    // picture's columns it holds (the box's, or a part's).
    template <class Write>
    void write(int y, Write &&into)
    {
        if (!holds(y))
            return;
        if (boxed) {
            into(images[0].scanLine(y - around.top()), around);
            return;
        }
        for (int i = 0; i < rects.size(); ++i) {
            const QRect &rect = rects.at(i);
            if (y >= rect.top() && y <= rect.bottom())
                into(images[i].scanLine(y - rect.top()), rect);
        }
    }

    // The images kept made again in `format`, each line by
    // `convert(out, in, width)`.
    template <class Convert>
    void remake(QImage::Format format, Convert &&convert)
    {
        QList<QSize> sizes;
        for (const QImage &image : qAsConst(images))
            sizes << image.size();
        QList<QImage> out = freshImages(sizes, format);
        for (int i = 0; i < images.size(); ++i) {
            const QImage &from = images.at(i);
            for (int y = 0; y < from.height(); ++y)
                convert(out[i].scanLine(y), from.constScanLine(y), from.width());
        }
        images = std::move(out);
    }

    // The parts, in their order: shared from the box where they are kept in
    // one (of 4 bytes a pixel or more).
    QList<QImage> parts() const;

private:
    QList<QRect> rects;
    QRect around;
    bool boxed = false;
    QList<QImage> images; // the box alone, or one per rect
};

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
    bool wants(int y) const { return kept.holds(y) || averaging(); }

    // Row y of the picture, given in order from row 0.
    void add(int y, const QRgb *row);
    // `count` pixels of row y, at columns x, x + step, ...
    void put(int y, int x, int step, const QRgb *pixels, int count);

    // What was kept, once every row was given.
    DecodedRows rows() const;

private:
    bool averaging() const { return areaScale || sums || qtScale; }

    QSize size;
    bool alpha;
    KeptParts kept;
    int last = -1;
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
