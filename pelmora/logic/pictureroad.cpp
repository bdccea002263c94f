#include "logic/pictureroad.h"

#include "logic/gifcheck.h"

#include <QList>
#include <QRect>

namespace pictureroad {

namespace {

using picturecheck::Picture;
using pictureshow::Decode;

Shown refused(const QString &why)
{
    Shown shown;
    shown.whyNot = why;
    return shown;
}

// The bytes checked for the use: the picture to decode, or the refusal.
Shown checkedFor(const QByteArray &bytes, picturecheck::Use use)
{
    Checked<Picture> checked = picturecheck::check(bytes, use);
    if (!checked)
        return refused(checked.whyNot());
    Shown shown;
    shown.picture = *std::move(checked);
    return shown;
}

// The decode of `how`, counted; a refusal's reason goes into `shown`.
std::optional<QImage> decodeInto(Shown &shown, const Decode &how)
{
    ++shown.decodes;
    Checked<QImage> image = picturecheck::decode(shown.picture, how);
    if (!image) {
        shown.whyNot = image.whyNot();
        return std::nullopt;
    }
    return *std::move(image);
}

// Unscaled parts of the picture: each cut by its reader where the reader
// cuts a part itself; otherwise from one decode of the whole picture, which
// is what the reader would decode for each part anyway.
QList<QImage> partsInto(Shown &shown, const QList<QRect> &parts)
{
    QList<QImage> images;
    if (pictureshow::cutsParts(shown.picture.format)) {
        for (const QRect &part : parts) {
            const std::optional<QImage> image = decodeInto(shown, {part, QSize()});
            if (!image)
                return {};
            images << *image;
        }
        return images;
    }
    const std::optional<QImage> whole = decodeInto(shown, {});
    if (!whole)
        return {};
    for (const QRect &part : parts)
        images << (part.isNull() ? *whole : whole->copy(part));
    return images;
}

// What the wallpaper label shows of a decode: stretched, it scaled the
// picture it was given to its contents, fast, as it always scaled a movie's
// frame; that scale is made here once, off the GUI thread, and the label is
// given a picture of its contents' size.
QImage laidOn(QImage image, const WallpaperView &view)
{
    if (!view.stretched || !view.contents.isValid() || image.size() == view.contents)
        return image;
    return image.scaled(view.contents, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

pictureshow::Decode wallpaperPart(const QSize &size, const WallpaperView &view)
{
    return view.stretched ? pictureshow::stretched(size, view.label)
                          : pictureshow::placed(size, view.label, view.alignment);
}

pictureshow::Decode wallpaperShown(const QSize &size, const WallpaperView &view)
{
    if (view.stretched)
        return {QRect(), view.contents};
    return wallpaperPart(size, view);
}

Shown forKey(const QByteArray &bytes, const Wanted &wanted)
{
    Shown shown = checkedFor(bytes, picturecheck::Use::Key);
    if (!shown.taken() || !wanted())
        return shown;
    if (shown.picture.frames > 1) {
        decodeInto(shown, {});
        return shown;
    }
    const QSize fit = picturecheck::fittedToKeyWidth(shown.picture.size);
    if (const std::optional<QImage> image = decodeInto(shown, pictureshow::fitted(fit)))
        shown.frame = pictureshow::pngBytes(*image, false);
    return shown;
}

Shown keyFrame(const picturecheck::Picture &picture, const pictureshow::Decode &how,
               const Wanted &wanted)
{
    Shown shown;
    shown.picture = picture;
    if (!wanted())
        return shown;
    if (const std::optional<QImage> image = decodeInto(shown, how))
        shown.frame = pictureshow::pngBytes(*image, false);
    return shown;
}

Shown forWallpaper(const QByteArray &bytes, const WallpaperView &view, const Wanted &wanted)
{
    Shown shown = checkedFor(bytes, picturecheck::Use::Wallpaper);
    if (!shown.taken() || !wanted())
        return shown;
    const QSize size = shown.picture.size;
    const Decode tile = pictureshow::tile(size, view.label);
    QImage tileImage;
    if (shown.picture.frames > 1) {
        // An animation plays in its movie: only the tile is cut, of its first frame.
        const QList<QImage> parts = partsInto(shown, {tile.part});
        if (parts.isEmpty())
            return shown;
        tileImage = parts.at(0);
    } else {
        const Decode part = wallpaperPart(size, view);
        if (part.size.isValid()) {
            // Stretched: the picture scaled, the tile not.
            const std::optional<QImage> image = decodeInto(shown, part);
            if (!image || !wanted())
                return shown;
            shown.image = laidOn(*image, view);
            const QList<QImage> parts = partsInto(shown, {tile.part});
            if (parts.isEmpty())
                return shown;
            tileImage = parts.at(0);
        } else {
            const QList<QImage> parts = partsInto(shown, {tile.part, part.part});
            if (parts.isEmpty())
                return shown;
            tileImage = parts.at(0);
            shown.image = laidOn(parts.at(1), view);
        }
    }
    if (wanted())
        shown.tile = pictureshow::pngBytes(tileImage, true);
    return shown;
}

Shown wallpaperImage(const picturecheck::Picture &picture, const WallpaperView &view,
                     const Wanted &wanted)
{
    Shown shown;
    shown.picture = picture;
    if (!wanted())
        return shown;
    if (const std::optional<QImage> image = decodeInto(shown, wallpaperPart(picture.size, view)))
        shown.image = laidOn(*image, view);
    return shown;
}

Shown forPulses(const QByteArray &bytes, const Wanted &wanted)
{
    Checked<QByteArray> checked = gifcheck::check(bytes);
    if (!checked)
        return refused(checked.whyNot());
    Shown shown;
    shown.picture.bytes = *std::move(checked);
    shown.picture.format = "gif";
    if (!wanted())
        return shown;
    if (const std::optional<QImage> first = decodeInto(shown, {})) {
        shown.image = *first;
        shown.picture.size = first->size();
    }
    return shown;
}

} // namespace pictureroad
