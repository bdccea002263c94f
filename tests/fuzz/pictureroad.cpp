// Any bytes down the whole road a chosen picture takes (pictureroad.h): the
// check, then the key's road and the wallpaper's at every view they make
// (both frames of a key, the nine positions, stretched, the tile), each
// view of the size its place shows; then both roads again, made stale after
// a few of their steps, which must give nothing back and stop within a few
// more asks. JPEGs go through libjpeg row by row (jpegrows.h), scaled and
// cut, with its stops, the other formats through Qt's readers. The run's
// limits (pictureroad.options) make a road that costs seconds or gigabytes
// a finding too.

#include "../support/wallpaperlabel.h"
#include "pictureroad/decodecost.h"
#include "pictureroad/gifcheck.h"
#include "pictureroad/jpegrows.h"
#include "pictureroad/picturecheck.h"
#include "pictureroad/pictureroad.h"
#include "pictureroad/pictureviews.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using pictureroad::PlaceViews;
using namespace wallpaperlabel;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool holdsPictures(const PlaceViews &shown)
{
    return !shown.image.isNull() || !shown.frame.isEmpty() || !shown.naturalFrame.isEmpty()
           || !shown.tileImage.isNull() || !shown.wallpaper.parts.isEmpty()
           || !shown.wallpaper.stretched.isNull();
}

QSize pngSize(const QByteArray &png)
{
    return QImage::fromData(png, "png").size();
}

// A road refuses what the check refuses, for its reason, and takes what it
// takes unless its decoder finds no picture or stops at a bound of its own
// (a JPEG's scans or memory, jpegrows.h; a PNG's image data, pngrows.h; a
// still GIF's clear codes, gifrows.h).
void agrees(const Checked<picturecheck::Picture> &checked, const PlaceViews &road)
{
    const bool decoderRefuses = road.whyNot == QLatin1String("its picture does not decode.")
                                || road.whyNot == QLatin1String(jpegrows::tooManyScans)
                                || road.whyNot == QLatin1String(jpegrows::tooMuchMemory)
                                || road.whyNot == QLatin1String(decodecost::dataTooLong)
                                || road.whyNot == QLatin1String(decodecost::tooManyPieces)
                                || road.whyNot == QLatin1String(decodecost::tooManyCodes)
                                || road.whyNot == gifcheck::cutTooOften;
    if (!checked ? road.whyNot != checked.whyNot() : !road.taken() && !decoderRefuses)
        fail("the road and the check disagree");
}

// A road's result against the check's and the sizes its views must have.
void checkKey(const QByteArray &bytes, const PlaceViews &key)
{
    agrees(picturecheck::check(bytes, picturecheck::Use::Key), key);
    if (!key.taken()) {
        if (holdsPictures(key))
            fail("a refused key picture holds views");
        return;
    }
    const QSize size = key.picture.size;
    if (key.picture.frames > 1)
        return;
    if (pngSize(key.frame) != picturecheck::fittedToKeyWidth(size))
        fail("the fit frame is not of the fit size");
    const pictureviews::Decode natural =
        pictureviews::natural(size, keyView.largestLabel, Qt::AlignCenter, keyView.keptWhole);
    const QSize naturalSize = natural.part.isNull() ? size : natural.part.size();
    if (pngSize(key.naturalFrame) != naturalSize)
        fail("the natural frame is not the part shown");
}

void checkWallpaper(const QByteArray &bytes, const PlaceViews &wall)
{
    agrees(picturecheck::check(bytes, picturecheck::Use::Wallpaper), wall);
    if (!wall.taken()) {
        if (holdsPictures(wall))
            fail("a refused wallpaper holds views");
        return;
    }
    const QSize size = wall.picture.size;
    const QRect tile = pictureviews::tile(size, window).part;
    if (wall.tileImage.size() != (tile.isNull() ? size : tile.size()))
        fail("the tile is not the part a repeated background shows");
    if (wall.picture.frames > 1)
        return;
    for (const Qt::Alignment alignment : nineAlignments) {
        const QImage shown = wall.wallpaper.shown(size, view, alignment, false);
        if (shown.size() != pictureviews::shownPart(size, window, alignment).size())
            fail("a position's part is not the part shown");
    }
    const QImage stretched = wall.wallpaper.shown(size, view, Qt::AlignCenter, true);
    if (stretched.size() != view.contents)
        fail("the stretched view is not of the label's contents");
}

// A `wanted` that says yes `yes` times, then no, counting its asks.
struct Asked
{
    int yes = 0;
    int count = 0;
    pictureroad::Wanted wanted()
    {
        return [this] { return ++count <= yes; };
    }
};

// The most asks a stale road makes after its first no: the decoder's and
// the road's own questions, and a reader's reads of what is left of its
// header through the failing device, each failing at once (Qt's BMP reader
// reads its headers field by field: 7 asks found by this target where the
// road's test, on other headers, sees 3). A road that read on past its
// header would ask once a read, thousands of times.
const int mostAsksAfter = 16;

void stale(const QByteArray &bytes, bool wallpaper, int steps)
{
    Asked asked{steps};
    const PlaceViews shown = wallpaper
        ? pictureroad::forWallpaper(bytes, view, nineAlignments, asked.wanted())
        : pictureroad::forKey(bytes, keyView, asked.wanted());
    if (asked.count <= steps)
        return; // done, or refused by the check, before it went stale
    if (holdsPictures(shown) || !shown.whyNot.isEmpty())
        fail("a stale road gave something back");
    if (asked.count > steps + 1 + mostAsksAfter)
        fail("a stale road went on");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pictureroad";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of exactly the input, so the sanitizer sees any read past it.
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const auto yes = [] { return true; };
    const PlaceViews key = pictureroad::forKey(bytes, keyView, yes);
    checkKey(bytes, key);
    const PlaceViews wall = pictureroad::forWallpaper(bytes, view, nineAlignments, yes);
    checkWallpaper(bytes, wall);
    // Stale after a few steps: the input's last byte says how many.
    if (key.taken() || wall.taken()) {
        const int steps = 1 + (size > 0 ? data[size - 1] % 12 : 0);
        stale(bytes, false, steps);
        stale(bytes, true, steps);
    }
    return 0;
}
