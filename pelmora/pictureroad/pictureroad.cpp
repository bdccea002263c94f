#include "pictureroad/pictureroad.h"

#include "pictureroad/areascale.h"
#include "pictureroad/gifcheck.h"
#include "pictureroad/gifrows.h"
#include "pictureroad/jpegrows.h"
#include "pictureroad/orientation.h"
#include "pictureroad/decodecost.h"
#include "pictureroad/bmprows.h"
#include "pictureroad/pngrows.h"
#include "pictureroad/rowsink.h"

#include <cstring>

namespace pictureroad {

namespace {

using picturecheck::doesNotDecode;
using picturecheck::Picture;
using pictureviews::Decode;

PlaceViews refused(const QString &why)
{
    PlaceViews shown;
    shown.whyNot = why;
    return shown;
}

// What a road gives once its result is no longer wanted: nothing but the
// count of what it decoded.
PlaceViews stopped(const PlaceViews &road)
{
    PlaceViews shown;
    shown.decodes = road.decodes;
    return shown;
}

// What a road gives back: the picked file is no longer held once its views
// are made (an animation's bytes stay, for its movie).
PlaceViews done(PlaceViews shown)
{
    shown.picture.source = PictureSource();
    return shown;
}

// The file checked for the use: the picture to decode, or the refusal.
PlaceViews checkedFor(const PictureSource &file, picturecheck::Use use, const Wanted &wanted)
{
    Checked<Picture> checked = picturecheck::check(file, use, wanted);
    if (!checked)
        return checked.whyNot() == decodecost::notWanted ? PlaceViews() : refused(checked.whyNot());
    PlaceViews shown;
    shown.picture = *std::move(checked);
    return shown;
}

bool isJpeg(const Picture &picture)
{
    return picture.format == "jpeg" || picture.format == "jpg";
}

// Whether the picture is decoded as a stream of rows into a RowSink: never
// whole, whatever size and part of it shows: every PNG, every still GIF
// (interlaced too), every BMP (run-length coded and cut short too).
// `file`: the picture's bytes as its decoder reads them (Decoder::file).
bool streams(const Picture &picture, const PictureSource &file)
{
    if (picture.format == "gif")
        return picture.frames == 1 && picture.bytes.isEmpty(); // a movie's keeps its bytes
    if (picture.format == "bmp")
        return bmprows::decodes(file);
    return picture.format == "png";
}

// One picture's decodes on a road, counted. Every still picture is decoded
// row by row (pngrows.h, gifrows.h, bmprows.h into a RowSink; jpegrows.h):
// one pass gives every part at the picture's own size and the whole made
// smaller of the same rows, and no whole picture is held but where a view
// is of it. What no row decoder takes (an animation's first frame) Qt's
// reader decodes whole, once.
// A JPEG's, a PNG's and a BMP's decoders read the file a chunk at a time; a
// GIF's decoder, and Qt's reader where it decodes a picture whole, are given
// its bytes whole (bytes()), held only until the road is done with its
// decodes (release()).
// Each returns nothing when the picture does not decode (`whyNot` says so)
// or is no longer wanted.
class Decoder
{
public:
    Decoder(PlaceViews &shown, const Wanted &wanted) : shown(shown), wanted(wanted) {}

    // The picture's parts at its own size (a null rect: the whole), and
    // when `area` is a size smaller than the picture, the whole picture
    // scaled down to it into `averaged`, of the same decode: averaged
    // (areascale.h; `how` a PNG's), or of a JPEG as jpegrows::decodeJpeg
    // gives it. Parts and size are of the picture upright: a turned photo
    // is decoded as it is stored, of the stored rectangles and size that
    // hold them, and only what is kept turned upright.
    QList<QImage> parts(QList<QRect> rects, const QSize &area = QSize(),
                        QImage *averaged = nullptr,
                        pngrows::Area how = pngrows::Area::Averaged)
    {
        const QRect all(QPoint(0, 0), shown.picture.size);
        for (QRect &rect : rects)
            rect = rect.isNull() ? all : rect;
        if (isJpeg(shown.picture)) {
            const jpegrows::Rows rows =
                jpegrows::decodeJpeg(shown.picture.source, rects, averaged ? area : QSize(),
                                     shown.picture.orientation, wanted);
            shown.decodes += rows.passes;
            if (averaged)
                *averaged = rows.scaled;
            return fromJpeg(rows);
        }
        if (streams()) {
            const DecodedRows rows = decodeRows(storedParts(rects), storedSize(area), how);
            if (averaged)
                *averaged = upright(rows.area);
            return uprightParts(fromRows(rows), rects);
        }
        if (!decodeWhole())
            return {};
        for (const QRect &rect : qAsConst(rects)) {
            if (!whole.rect().contains(rect))
                return refuse();
        }
        if (averaged && area.isValid())
            *averaged = averagedWhole(area);
        if (!wanted())
            return {};
        return pictureviews::partsOf(whole, rects);
    }

    // The whole picture scaled to `size`, as Qt's reader scales it: of a
    // picture decoded whole (not a stream of rows).
    QImage scaled(const QSize &size)
    {
        if (size == shown.picture.size)
            return parts({QRect()}).value(0);
        if (!decodeWhole())
            return QImage();
        // QImage scales a picture of 8 bits a pixel or less, or of straight
        // alpha, by converting it first, as AreaScale::formatFor says: that
        // conversion is made here a band at a time, so that it can stop.
        QImage source = whole;
        if (whole.depth() <= 8 || whole.format() == QImage::Format_ARGB32) {
            source = QImage(whole.size(), AreaScale::formatFor(whole));
            const int band = 64;
            for (int y = 0; y < whole.height(); y += band) {
                if (!wanted())
                    return QImage();
                const int rows = qMin(band, whole.height() - y);
                const QImage converted =
                    whole.copy(0, y, whole.width(), rows).convertToFormat(source.format());
                for (int r = 0; r < rows; ++r)
                    memcpy(source.scanLine(y + r), converted.constScanLine(r),
                           size_t(converted.bytesPerLine()));
            }
        }
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    // The whole of the first frame, as a movie shows it first.
    QImage first()
    {
        if (streams()) {
            if (whole.isNull())
                whole = parts({QRect()}).value(0);
            return whole;
        }
        return decodeWhole() ? whole : QImage();
    }

    // Whether the picture is decoded as a stream of rows.
    bool streams()
    {
        return pictureroad::streams(shown.picture, file());
    }

    // What the decodes hold once the road is done with them.
    void release()
    {
        whole = QImage();
        read = QByteArray();
    }

private:
    // The bytes the row decoders read a chunk at a time: an animation's,
    // kept for its movie (the pulse GIF's too), or the picked file's.
    PictureSource file() const
    {
        if (!shown.picture.bytes.isEmpty())
            return shown.picture.bytes;
        return shown.picture.source;
    }

    // The file's bytes for Qt's reader of a picture decoded whole (an
    // animation's first frame, a picture no row decoder takes): an
    // animation's, kept, or the file read once.
    const QByteArray &bytes()
    {
        if (!shown.picture.bytes.isEmpty())
            return shown.picture.bytes;
        if (read.isNull())
            read = shown.picture.source.all();
        return read;
    }

    bool decodeWhole()
    {
        if (whole.isNull())
            whole = decodeAs({});
        return !whole.isNull();
    }

    QImage decodeAs(const Decode &how)
    {
        if (!shown.whyNot.isEmpty())
            return QImage();
        ++shown.decodes;
        const QImage image = pictureviews::readWithQt(bytes(), shown.picture.format, how, wanted);
        // Stopped: nothing is made of what the reader gave so far.
        if (!wanted())
            return QImage();
        if (image.isNull())
            refuse();
        return image;
    }

    // The whole decode averaged down to `area`, a band of rows at a time,
    // asking between bands whether it is still wanted.
    QImage averagedWhole(const QSize &area)
    {
        const QImage::Format format = AreaScale::formatFor(whole);
        AreaScale scale(whole.size(), area.boundedTo(whole.size()),
                        format == QImage::Format_RGB32);
        const int band = 64;
        for (int y = 0; y < whole.height(); y += band) {
            if (!wanted())
                return QImage();
            scale.add(whole.copy(0, y, whole.width(), qMin(band, whole.height() - y)));
        }
        return scale.result();
    }

    // One pass of a streamed picture's rows (of the stored picture).
    DecodedRows decodeRows(const QList<QRect> &rects, const QSize &area,
                           pngrows::Area how = pngrows::Area::Averaged)
    {
        if (!shown.whyNot.isEmpty())
            return {};
        ++shown.decodes;
        const QSize bounded = area.isValid() && how == pngrows::Area::Averaged
                                  ? area.boundedTo(storedSize(shown.picture.size))
                                  : area;
        if (shown.picture.format == "gif")
            return gifrows::decodeFirstFrame(file(), rects, wanted, bounded);
        if (shown.picture.format == "bmp")
            return bmprows::decodeBmp(file(), rects, wanted, bounded);
        return pngrows::decodePng(shown.picture.source, rects, wanted, bounded, how);
    }

    QList<QImage> fromRows(const DecodedRows &rows)
    {
        if (!rows.whyNot.isEmpty()) {
            shown.whyNot = rows.whyNot;
            return {};
        }
        if (rows.parts.isEmpty() && rows.area.isNull() && !rows.stopped)
            return refuse();
        return rows.parts;
    }

    QList<QImage> fromJpeg(const jpegrows::Rows &rows)
    {
        if (!rows.whyNot.isEmpty()) {
            shown.whyNot = rows.whyNot;
            return {};
        }
        if (rows.parts.isEmpty() && !rows.stopped)
            return refuse();
        return rows.parts;
    }

    QList<QImage> refuse()
    {
        shown.whyNot = doesNotDecode;
        return {};
    }

    // Of the picture upright: the stored picture's size and rectangles
    // that hold it, and what was kept of the stored picture, turned.
    QSize storedSize(const QSize &size) const
    {
        return orientation::stored(size, shown.picture.orientation);
    }

    QList<QRect> storedParts(QList<QRect> rects) const
    {
        const QSize stored = storedSize(shown.picture.size);
        for (QRect &rect : rects)
            rect = orientation::storedPart(rect, stored, shown.picture.orientation);
        return rects;
    }

    // Turned into images of their own. Nothing once no longer wanted: each
    // turn is a step.
    QList<QImage> upright(const QList<QImage> &images) const
    {
        const orientation::Turn turn = shown.picture.orientation;
        if (turn == orientation::Normal || images.isEmpty())
            return images;
        QList<QSize> sizes;
        for (const QImage &image : images)
            sizes << orientation::upright(image.size(), turn);
        QList<QImage> turned = freshImages(sizes, images.first().format());
        for (int i = 0; i < images.size(); ++i) {
            if (!wanted())
                return {};
            const QImage &image = images.at(i);
            if (image.format() == turned.at(i).format() && image.depth() >= 8)
                orientation::upright(image, turn, turned[i]);
            else
                turned[i] = orientation::upright(image, turn);
        }
        return turned;
    }

    QImage upright(const QImage &image) const { return upright(QList<QImage>{image}).value(0); }

    // The stored parts of the upright `rects`, turned: where they overlap
    // (the wallpaper's positions of a picture a little larger than the
    // label) the box around them is laid together and turned once, and the
    // parts share it; else each part is turned on its own.
    QList<QImage> uprightParts(const QList<QImage> &stored, const QList<QRect> &rects) const
    {
        const orientation::Turn turn = shown.picture.orientation;
        if (turn == orientation::Normal || stored.size() < 2 || stored.size() != rects.size())
            return upright(stored);
        QRect box;
        qint64 apart = 0;
        for (const QRect &rect : rects) {
            box |= rect;
            apart += qint64(rect.width()) * rect.height();
        }
        if (qint64(box.width()) * box.height() >= apart || stored.first().depth() < 32)
            return upright(stored);
        const QSize storedSize = this->storedSize(shown.picture.size);
        const QRect storedBox = orientation::storedPart(box, storedSize, turn);
        QImage laid(storedBox.size(), stored.first().format());
        const int bytes = laid.depth() / 8;
        for (int i = 0; i < stored.size(); ++i) {
            const QImage &part = stored.at(i);
            const QRect at = orientation::storedPart(rects.at(i), storedSize, turn)
                                 .translated(-storedBox.topLeft());
            if (part.size() != at.size() || part.format() != laid.format())
                return upright(stored);
            for (int y = 0; y < part.height(); ++y)
                std::memcpy(laid.scanLine(at.top() + y) + at.left() * bytes,
                            part.constScanLine(y), size_t(part.width()) * size_t(bytes));
        }
        if (!wanted())
            return {};
        const QImage turned = upright(laid);
        if (turned.isNull())
            return {};
        QList<QImage> parts;
        for (const QRect &rect : rects)
            parts << sharedPart(turned, rect.translated(-box.topLeft()));
        return parts;
    }

    PlaceViews &shown;
    const Wanted &wanted;
    QImage whole;
    QByteArray read;
};

// What the wallpaper label shows of the picture stretched: it scaled the
// picture it was given to its contents, fast, as it always scaled a movie's
// frame; that scale is made here once, off the GUI thread, and the label is
// given a picture of its contents' size.
QImage laidOn(const QImage &image, const WallpaperView &view)
{
    if (!view.contents.isValid() || image.size() == view.contents)
        return image;
    return image.scaled(view.contents, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QImage WallpaperImages::shown(const QSize &picture, const WallpaperView &view,
                              Qt::Alignment alignment, bool stretched) const
{
    if (stretched)
        return this->stretched;
    const QRect part = pictureviews::shownPart(picture, view.label, alignment);
    for (const QPair<QRect, QImage> &shown : parts) {
        if (shown.first == part)
            return shown.second;
    }
    return QImage();
}

namespace {

PlaceViews keyRoad(const PictureSource &file, const KeyView &view, const Wanted &wanted)
{
    PlaceViews shown = checkedFor(file, picturecheck::Use::Key, wanted);
    if (!shown.taken())
        return shown;
    if (!wanted())
        return stopped(shown);
    Decoder decoder(shown, wanted);
    if (shown.picture.frames > 1) {
        decoder.first();
        return wanted() ? shown : stopped(shown);
    }
    const QSize size = shown.picture.size;
    // Every key picture lays its picture centred.
    const Decode natural =
        pictureviews::natural(size, view.largestLabel, Qt::AlignCenter, view.keptWhole);
    const QSize fitSize = picturecheck::fittedToKeyWidth(size);
    QImage fit;
    QList<QImage> frames;
    if (isJpeg(shown.picture) || decoder.streams()) {
        // Both frames of one pass: the natural part, and the whole picture
        // at its fit size made of the same rows (averaged down, or as Qt's
        // PNG reader scales while it reads, where it does so). A fit size
        // no smaller than the picture is the whole scaled up as Qt's reader
        // scales it: the whole holds less than the frame made of it.
        const bool shrinks = fitSize != size && fitSize.width() <= size.width()
                             && fitSize.height() <= size.height();
        if (shrinks) {
            const bool asQt = shown.picture.format == "png"
                              && pngrows::qtScalesAsItReads(
                                  shown.picture.source,
                                  orientation::stored(fitSize, shown.picture.orientation));
            frames = decoder.parts({natural.part}, fitSize, &fit,
                                   asQt ? pngrows::Area::AsQtReader : pngrows::Area::Averaged);
        } else {
            frames = decoder.parts({natural.part, QRect()});
            if (frames.size() == 2) {
                const QImage whole = frames.takeLast();
                fit = whole.size() == fitSize ? whole
                                              : whole.scaled(fitSize, Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation);
            }
        }
    } else {
        fit = decoder.scaled(fitSize);
        if (!fit.isNull())
            frames = decoder.parts({natural.part});
    }
    decoder.release();
    if (!wanted())
        return stopped(shown);
    const QImage naturalImage = frames.value(0);
    if (fit.isNull() || naturalImage.isNull())
        return shown;
    shown.frame = pictureviews::pngBytes(fit, false, wanted);
    if (!wanted())
        return stopped(shown);
    shown.naturalFrame = pictureviews::pngBytes(naturalImage, false, wanted);
    return wanted() ? shown : stopped(shown);
}

PlaceViews wallpaperRoad(const PictureSource &file, const WallpaperView &view,
                        const QList<Qt::Alignment> &positions, const Wanted &wanted)
{
    PlaceViews shown = checkedFor(file, picturecheck::Use::Wallpaper, wanted);
    if (!shown.taken())
        return shown;
    if (!wanted())
        return stopped(shown);
    Decoder decoder(shown, wanted);
    const QSize size = shown.picture.size;
    // A repeated background is one tile laid from the label's top left.
    const QRect tile = pictureviews::tile(size, view.label).part;
    QImage tileImage;
    if (shown.picture.frames > 1) {
        // An animation plays in its movie: only the tile is cut, of its first frame.
        const QImage first = decoder.first();
        if (first.isNull())
            return wanted() ? shown : stopped(shown);
        tileImage = tile.isNull() ? first : first.copy(tile);
    } else {
        QList<QRect> rects;
        for (const Qt::Alignment alignment : positions) {
            const QRect part = pictureviews::shownPart(size, view.label, alignment);
            if (!rects.contains(part))
                rects << part;
        }
        const int shownParts = rects.size();
        const QRect whole(QPoint(0, 0), size);
        const QRect tileRect = tile.isNull() ? whole : tile;
        if (!rects.contains(tileRect))
            rects << tileRect;
        // Stretched, a picture no larger than the label is laid whole over
        // its contents; a larger one is first averaged down to the label's
        // size, from the same decode as the parts.
        const QSize stretched = pictureviews::stretched(size, view.label).size;
        if (!stretched.isValid() && !rects.contains(whole))
            rects << whole;
        QImage averaged;
        const QList<QImage> parts = decoder.parts(rects, stretched, &averaged);
        decoder.release();
        if (!wanted())
            return stopped(shown);
        if (parts.isEmpty())
            return shown;
        for (int i = 0; i < shownParts; ++i)
            shown.wallpaper.parts << qMakePair(rects.at(i), parts.at(i));
        tileImage = parts.at(rects.indexOf(tileRect));
        shown.wallpaper.stretched =
            laidOn(stretched.isValid() ? averaged : parts.at(rects.indexOf(whole)), view);
    }
    decoder.release();
    // The tile's file is made of it only when Repeat asks (tileBytes).
    shown.tileImage = tileImage;
    return wanted() ? shown : stopped(shown);
}

PlaceViews pulsesRoad(const PictureSource &file, const Wanted &wanted)
{
    Checked<QByteArray> checked = gifcheck::check(file.all(), wanted);
    if (!checked)
        return checked.whyNot() == decodecost::notWanted ? PlaceViews() : refused(checked.whyNot());
    PlaceViews shown;
    shown.picture.bytes = *std::move(checked);
    shown.picture.format = "gif";
    if (!wanted())
        return stopped(shown);
    Decoder decoder(shown, wanted);
    const QImage first = decoder.first();
    if (!wanted())
        return stopped(shown);
    if (!first.isNull()) {
        shown.image = first;
        shown.picture.size = first.size();
    }
    return shown;
}

// The file as the road reads it: each read asks whether the result is still
// wanted first, so that a check or decoder stops at its next read, and what
// a read that failed for it gives back is dropped as stale.
PlaceViews asked(const PictureSource &file, const Wanted &wanted,
                 const std::function<PlaceViews(const PictureSource &)> &road)
{
    PlaceViews shown = road(file.askingFirst(wanted));
    return wanted() ? done(std::move(shown)) : stopped(shown);
}

} // namespace

PlaceViews forKey(const PictureSource &file, const KeyView &view, const Wanted &wanted)
{
    return asked(file, wanted,
                 [&](const PictureSource &source) { return keyRoad(source, view, wanted); });
}

PlaceViews forWallpaper(const PictureSource &file, const WallpaperView &view,
                        const QList<Qt::Alignment> &positions, const Wanted &wanted)
{
    return asked(file, wanted, [&](const PictureSource &source) {
        return wallpaperRoad(source, view, positions, wanted);
    });
}

PlaceViews forPulses(const PictureSource &file, const Wanted &wanted)
{
    return asked(file, wanted, [&](const PictureSource &source) { return pulsesRoad(source, wanted); });
}

} // namespace pictureroad
