#ifndef JPEGROWS_H
#define JPEGROWS_H

// A JPEG decoded with libjpeg's documented interface (jpeglib.h), row by
// row, reading the file a chunk at a time: one decode gives the parts a
// place shows at the picture's own size and the whole picture made smaller,
// both upright (a photo's Exif orientation applied as the rows are kept, so
// no view is turned after), and nothing else of the picture is held.
//
// libjpeg bounds its own work as it decodes: its progress monitor counts the
// scans and the passes they make over the picture's blocks, its memory
// manager is given what the coefficients of a file of several scans take
// and maxWorkingBytes more (libjpeg-turbo stops with an error, never
// allocates past it), and `wanted` is asked at every read of the file and
// at every step libjpeg reports (a row of blocks of a scan, a row of
// pixels): a decode no longer wanted stops at its next step.

#include "pictureroad/orientation.h"
#include "pictureroad/picturesource.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace jpegrows {

// The scans of a file: a progressive encoder writes about 10 (libjpeg's own
// script: 10 for colour, 6 for grey; jpegtran, ImageMagick and cjpeg use
// it), an optimiser that picks its own scans a few dozen at most.
constexpr int maxScans = 64;
// Each scan of a file whose coefficients libjpeg keeps is a pass over the
// blocks of its components (a scan that refines AC coefficients weighs
// twice: libjpeg looks at every coefficient of its band in every block),
// 15 to 35 ns a block whatever the scan holds. libjpeg's script makes 6
// (4:4:4) to 8 (grey) passes over all of a picture's blocks: 20 are taken,
// which keeps a 65-megapixel picture of full colour within about 2 s.
constexpr int maxBlockPasses = 20;
// What libjpeg may take beside the coefficients it keeps: its row buffers,
// tables and the rows of an iMCU, a few MB at the widest picture.
constexpr qint64 maxWorkingBytes = 40LL * 1000 * 1000;

// Why a decode stops at a bound: the words of the note.
inline const char *const tooManyScans = "it has too many scans.";
inline const char *const tooMuchMemory =
    "its decode would take more than 40 MB beside its coefficients.";

// The bytes of the coefficients libjpeg keeps of a file of several scans
// (a progressive one, or one whose first scan leaves out a component): 64
// of 2 bytes a block of every component, rounded to whole sampling units;
// `width` x `height` pixels, `sampling` the components' factors (1 to 4).
qint64 coefficientBytes(int width, int height, const QList<QSize> &sampling);

// The scale, in eighths, at which libjpeg decodes a picture of `size` for a
// view of `view`: the smallest at or above the view either way.
int scaleFor(const QSize &size, const QSize &view);

struct Rows
{
    // The parts asked for, in their order, and the whole picture at the size
    // asked for, upright; none when the bytes do not decode, when a bound
    // stopped libjpeg (`whyNot` says which), or when the decode stopped.
    QList<QImage> parts;
    QImage scaled;
    int passes = 0;
    bool stopped = false;
    QString whyNot;
    // The size libjpeg decoded at (its DCT scale) and the rows it gave.
    QSize decodedAt;
    int rows = 0;
};

// The parts (of the upright picture; a null rect: all of it) of the JPEG in
// `file`, whose stored rows turn upright by `turn`, and when `scaled` is a
// size, the whole upright picture at that size, of one decode. Parts are
// RGB32, or Grayscale8 of a grey picture. The decode is at the picture's
// own size where parts are asked for (the smaller view then averaged down
// from its rows as they come, areascale.h), else at libjpeg's DCT scale at
// or above `scaled` (scaleFor), averaged down the rest of the way (a view
// larger than the picture scaled smoothly up). Parts that lie close
// together (their box smaller than they are one by one) share the box's
// memory. Rows past the last part are not decoded where no smaller view is
// asked for.
// The bounds above, which a test may set lower to see them hold.
struct Bounds
{
    int scans = maxScans;
    int blockPasses = maxBlockPasses;
    qint64 workingBytes = maxWorkingBytes;
};

Rows decodeJpeg(const PictureSource &file, const QList<QRect> &parts, const QSize &scaled,
                orientation::Turn turn, const std::function<bool()> &wanted,
                const Bounds &bounds = Bounds());

} // namespace jpegrows

#endif
