// Any bytes through the check a chosen picture passes, for a key and for the
// wallpaper, Qt's decoders included: it reads nothing outside the bytes, and
// a picture it takes keeps to the bounds it promises. The run's time and
// memory limits (picturecheck.options) make bytes whose check costs seconds
// or gigabytes findings too: the check decodes a first frame, so a decoder
// doing work out of proportion to the picture shows here.

#include "logic/gifcheck.h"
#include "logic/picturecheck.h"
#include "logic/picturework.h"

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

void checkAs(const QByteArray &bytes, picturecheck::Use use)
{
    using namespace picturecheck;
    const Checked<Picture> picture = check(bytes, use);
    if (!picture) {
        if (picture.whyNot().isEmpty())
            fail("refused without a reason");
        return;
    }
    if (!picture.whyNot().isEmpty())
        fail("taken with a reason");
    if (picture->bytes != bytes || picture->format != picturework::formatOf(bytes))
        fail("not the bytes or the format checked");
    if (!picturework::fault(bytes).isEmpty())
        fail("taken though too costly to decode");
    const QSize size = picture->size;
    if (size.width() < 1 || size.height() < 1 || size.width() > maxSide || size.height() > maxSide
        || qint64(size.width()) * size.height() > maxPixels
        || fittedToKeyWidth(size).height() > maxFittedHeight)
        fail("taken past the size bounds");
    if (picture->frames < 1 || (picture->frames > 1 && picture->format != "gif"))
        fail("frames of a still picture");
    if (picture->format == "gif") {
        const std::optional<gifcheck::Shape> gif = gifcheck::shape(bytes);
        if (!gif || gif->shownFrames != picture->frames)
            fail("not the frames shown");
        const QSize bound = use == Use::Key ? QSize(maxKeyFrameSide, maxKeyFrameSide)
                                            : maxWallpaperFrame;
        if (picture->frames > 1
            && (gif->frames > maxFrames || bound.expandedTo(gif->screen) != bound
                || bound.expandedTo(gif->largestFrame) != bound))
            fail("an animation past its bounds");
    }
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
    checkAs(bytes, picturecheck::Use::Key);
    checkAs(bytes, picturecheck::Use::Wallpaper);
    return 0;
}
