// Any bytes through the check a chosen picture passes, for a key and for the
// wallpaper, then through the decode for show of a picture it takes, at the
// key's fit size and as the part a wallpaper shows, Qt's decoders included:
// nothing reads outside the bytes, and a picture taken keeps to the bounds
// the check promises. The run's time and memory limits (picturecheck.options)
// make bytes whose check or decode costs seconds or gigabytes findings too:
// a decoder doing work out of proportion to the picture shows here.

#include "pictureroad/gifcheck.h"
#include "pictureroad/gifread.h"
#include "pictureroad/picturecheck.h"
#include "pictureroad/decodecost.h"
#include "../support/picturesupport.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The picture checked for the use, kept to the check's promises.
Checked<picturecheck::Picture> checkAs(const QByteArray &bytes, picturecheck::Use use)
{
    using namespace picturecheck;
    const Checked<Picture> picture = check(bytes, use);
    if (!picture) {
        if (picture.whyNot().isEmpty())
            fail("refused without a reason");
        return picture;
    }
    if (!picture.whyNot().isEmpty())
        fail("taken with a reason");
    if (picture->whole() != bytes || picture->format != decodecost::formatOf(bytes))
        fail("not the bytes or the format checked");
    // A still GIF's walk steps over its codes (giflib's decode counts them); an animation's counts them.
    const std::optional<gifread::Shape> gif = gifread::shape(
        bytes, {}, picture->frames > 1 ? gifread::CodeWalk::Counted : gifread::CodeWalk::Skipped);
    const gifcheck::Use gifUse = use == Use::Key ? gifcheck::Use::Key : gifcheck::Use::Wallpaper;
    if (picture->format == "gif" ? !gifcheck::verdict(gif, gifUse) : !decodecost::check(bytes))
        fail("taken though too costly to decode");
    const QSize size = picture->size;
    if (size.width() < 1 || size.height() < 1 || size.width() > maxSide || size.height() > maxSide
        || qint64(size.width()) * size.height() > maxPixels
        || fittedToKeyWidth(size).height() > maxFittedHeight)
        fail("taken past the size bounds");
    if (picture->frames < 1 || (picture->frames > 1 && picture->format != "gif"))
        fail("frames of a still picture");
    if (picture->format == "gif") {
        if (!gif || gif->shownFrames != picture->frames || gif->decoded != size)
            fail("not the frames or size shown");
        const QSize bound = use == Use::Key ? maxKeyFrame : maxWallpaperFrame;
        if (picture->frames > 1
            && (gif->frames > maxFrames || bound.expandedTo(gif->screen) != bound
                || bound.expandedTo(gif->largestFrame) != bound))
            fail("an animation past its bounds");
    }
    return picture;
}

// The decodes for show of a picture taken: its first frame at the key's fit
// size, and the part of it a wallpaper of the window's size shows.
void decodeAsShown(const picturecheck::Picture &picture)
{
    using namespace picturecheck;
    const QSize fit = fittedToKeyWidth(picture.size);
    const Checked<QImage> fitted = picturesupport::decode(picture, picturesupport::fitted(fit));
    if (fitted && fitted->size() != fit)
        fail("decoded at another size than asked");
    if (!fitted && fitted.whyNot().isEmpty())
        fail("not decoded without a reason");
    picturesupport::decode(
        picture, picturesupport::placed(picture.size, maxWallpaperFrame, Qt::AlignCenter));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static char name[] = "picturecheck";
    static char *argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of exactly the input, so the sanitizer sees any read past it.
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const Checked<picturecheck::Picture> key = checkAs(bytes, picturecheck::Use::Key);
    const Checked<picturecheck::Picture> wallpaper = checkAs(bytes, picturecheck::Use::Wallpaper);
    // The same picture for both uses, decoded once.
    if (key || wallpaper)
        decodeAsShown(key ? *key : *wallpaper);
    return 0;
}
