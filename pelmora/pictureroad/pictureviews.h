#ifndef PICTUREVIEWS_H
#define PICTUREVIEWS_H

// How a picture that passed its check is shown: decoded from its checked
// bytes (never from the file again) at the size it is shown, and only the
// part that can show. A still picture is decoded once: the wallpaper shows
// the decoded image itself; on the keys, whose labels share one movie, it
// becomes a one-frame PNG that the movie plays once. An animation, which the
// check keeps to the animation bounds, plays its bytes in a movie.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QMovie;

namespace pictureviews {

// What is decoded of a still picture: the part of it kept (null: all), then
// the size that part is scaled to (invalid: its own).
struct Decode
{
    QRect part;
    QSize size;

    bool operator==(const Decode &other) const
    {
        return part == other.part && size == other.size;
    }
    bool operator!=(const Decode &other) const { return !(*this == other); }
};

// The part of a picture of `picture` size that a label of `label` size shows
// of it unscaled at `alignment`. A label lays a larger picture by
// QStyle::alignedRect in its contents, which are never larger than the label
// itself; so the part the label's size cuts at the alignment, laid at the
// same alignment, shows the same pixels whatever border the label's style
// sheet takes off its contents.
QRect shownPart(const QSize &picture, const QSize &label, Qt::Alignment alignment);

// "Normal Size" on the keys. One movie goes on labels that cut the picture
// at their size and on wide keys that may stretch it whole over themselves:
// a picture no larger than `keptWhole` (the window) stays whole, so both
// show it as they always did; a larger one keeps the part the largest key
// picture shows (centred, as every key picture lays it).
Decode natural(const QSize &picture, const QSize &largestLabel, Qt::Alignment alignment,
               const QSize &keptWhole);

// The wallpaper stretched over its label: the label scales what it is
// given to itself, so nothing larger than the label is decoded; a smaller
// picture is left for the label to scale, as it always was.
Decode stretched(const QSize &picture, const QSize &label);

// A repeated style-sheet background over a label: one tile laid from the
// label's top left, so only the tile's top left part up to the label's size
// ever shows.
Decode tile(const QSize &picture, const QSize &label);

// The checked bytes of a picture of `format` decoded as `how` says (the
// first frame of an animation); a null image when they do not decode.
QImage readWithQt(const QByteArray &bytes, const QByteArray &format, const Decode &how);

// As above, the bytes read through a device that asks `wanted` at each read
// and fails it once the answer is no: Qt's readers read as they decode (a
// PNG's chunks, a BMP's rows, a GIF's codes a little at a time), so a decode
// no longer wanted stops at its next read. What it gives then is no picture
// (a reader may give what it decoded so far: the caller asks `wanted`).
QImage readWithQt(const QByteArray &bytes, const QByteArray &format, const Decode &how,
              const std::function<bool()> &wanted);

// The parts `rects` of `image`: shared with it where the image takes less
// memory than the parts would apart (and its lines can be shared), copied
// otherwise.
QList<QImage> partsOf(const QImage &image, const QList<QRect> &rects);

// An image as the bytes of a PNG: a style sheet's image file (compressed),
// or a still frame a movie plays (stored: quick to write and read).
QByteArray pngBytes(const QImage &image, bool compressed);

// As above, asking `wanted` before the write and after it (empty when
// either says no); a write once begun is never stopped half-way, which
// would leave the PNG writer's rows unfreed.
QByteArray pngBytes(const QImage &image, bool compressed, const std::function<bool()> &wanted);

// An image as the bytes of the repeated background's tile file: a BMP of
// 32-bit rows laid top down, each row the image's own (its alpha kept when
// it has one), so that a style sheet reading it back on the GUI thread
// copies it rather than decodes it (a compressed PNG of the window's size
// took tens of milliseconds there, every time a sheet laid it).
QByteArray tileBytes(const QImage &image);

// The image in the format a pixmap of the raster platform keeps (what
// QPixmap::fromImage would convert it to on the GUI thread): opaque images
// as RGB32, those with a see-through pixel premultiplied. Made off the GUI
// thread, it makes the pixmap a share of its pixels; a screen of another
// depth converts again when the pixmap is made, as it would anyway.
QImage inPixmapFormat(const QImage &image);

// The movie plays these bytes (of Qt's image format `format`) from a buffer
// the movie owns, which shares them without a copy. Stopped first: a movie
// given a new source while it runs would wait for a frame that never comes.
void playBytes(QMovie &movie, const QByteArray &bytes, const QByteArray &format);

// The movie plays the file (a built-in resource), its format from the file;
// stopped first, as above.
void playFile(QMovie &movie, const QString &fileName);

} // namespace pictureviews

#endif
