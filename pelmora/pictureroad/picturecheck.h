#ifndef PICTURECHECK_H
#define PICTURECHECK_H

// The check a picture the player chooses for the keys or the wallpaper passes
// before it is decoded. The check walks the picked file's structure as it
// reads it, a window at a time: a still picture's decode reads the file
// again, a chunk at a time, from the descriptor the pick opened
// (picturesource.h), so no file is held beside its pixels. A GIF, whose
// walk reads every sub-block to its end, is read once, whole (within its
// bound of 32 MiB): its walk and its decode read those bytes, and an
// animation's are kept, as its movie plays them. Qt picks
// its decoder from the content, and some decoders (SVG above all: it loads
// the files an SVG names and inflates SVGZ) cost what the file says, not what
// it weighs; so only the four plain raster formats are taken, within bounds
// of bytes and pixels, of decoding work (decodecost.h), and an animation
// within what playing it costs: a movie decodes every frame again on each
// loop. The check reads the file's structure and headers and decodes no
// pixel: whether the pixels decode is told by the first decode for show,
// which the decoder seam (picturedecoder.h) runs off the GUI thread.

#include "logic/checked.h"
#include "gifcheck.h"
#include "orientation.h"
#include "picturesource.h"
#include "pictureviews.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

namespace picturecheck {

// Where the picture goes: the bounds of an animation differ.
enum class Use { Key, Wallpaper };

// A photograph is a few megabytes, but a photograph saved as a PNG is tens
// of them (an 8K one 53 MiB, a 12 MP one of 16-bit samples 57 MiB); a file
// over the bound of its format is refused with filebytes::largerThan's
// words ("the file is larger than 64 MB."). The bound is where a file's
// bytes alone no longer raise what its decode costs above what those
// photographs cost: every decoder reads the file a chunk at a time
// (picturesource.h), so the bytes cost memory nowhere, only the work of
// the data they hold. The costliest files of 64 MiB each format's other
// bounds take, their road's CPU (check and decodes, the least of three
// runs) and peak memory over the file's bytes, key / wallpaper, on a
// machine busy with builds (load 8 to 26 on 8 cores; the PNG and BMP rows
// at load 17 to 35):
//   PNG of 3-byte matches (33.5 MP, 134 MB of rows)  1.10 / 1.18 s  +5 / +37 MB
//   PNG of stored rows (16.7 MP)                     0.14 / 0.22 s  +5 / +37 MB
//   RLE8 BMP of runs of one (33.6 MP)                0.27 / 0.39 s  +5 / +37 MB
//   BMP of 8 bits, 65 MP (65 MB)                     0.04 / 0.29 s  +5 / +37 MB
//   baseline JPEG of grain, 65 MP, 4:4:4, q95        1.22 / 1.32 s  +5 / +37 MB
// against the players' photographs, which must show:
//   8K PNG, 48 MiB                                   1.26 / 1.33 s  +5 / +37 MB
//   12 MP PNG of 16-bit samples, 57 MiB              1.14 / 1.23 s  +5 / +37 MB
//   the same with grain in its low bits, 59 MiB      1.10 / 1.21 s  +5 / +37 MB
// (tests/bench/bench_pictureroad.cpp; of a PNG's, the check is 0.34 to
// 0.43 s). Past 64 MiB the PNG of matches costs more than those photographs. A
// progressive JPEG's cost is its pixels' (libjpeg keeps every coefficient
// and bounds its scans, jpegrows.h), not its bytes': the largest, 65 MP at
// full colour (4:4:4, q95 by cjpeg, 55 MB), costs 3.7 s and its 390 MB of
// coefficients and 16 to 40 MB more, as djpeg's and Qt's reader's decodes
// of it do (3.4 to 3.6 s, +383 MB).
constexpr qint64 maxFileBytes = 64LL * 1024 * 1024;
// A GIF's bound, where what its codes cost giflib is set (gifcheck.h).
constexpr qint64 maxGifFileBytes = gifcheck::maxPictureFileBytes;
// The bound of a file of `format` (maxGifFileBytes of a GIF, else
// maxFileBytes).
qint64 maxFileBytesOf(const QByteArray &format);
constexpr int maxSide = 16384;
// A picture is decoded as a stream of rows (every JPEG, PNG and BMP, every
// still GIF) scaled and cut to what shows, so its memory follows the views, not its pixels; what bounds
// its pixels is the work of a decode: a 64-megapixel photo (9248 x 6936)
// shows, and a refused picture's note names the bound.
constexpr qint64 maxPixels = 65000000;
// A PNG's rows inflate to its samples: 256 MiB of them is about half a
// second of a decode, 64 Mi pixels of 8-bit samples (4 bytes a pixel with
// alpha), fewer of 16-bit ones (6 bytes a pixel, 8 with alpha).
constexpr qint64 maxStreamedBytes = 256LL * 1024 * 1024;
// The width of a key: "Shrink to Fit" scales a picture to it.
constexpr int keyWidth = 54;
constexpr int maxFittedHeight = 4096;

// An animated picture's frames, every one of them, on a key and on the
// wallpaper, and how many (gifcheck.h, whose verdict holds a GIF to them).
using gifcheck::maxFrames;
using gifcheck::maxKeyFrame;
using gifcheck::maxWallpaperFrame;

// The reasons of a refusal that every format shares (a GIF's verdict gives
// doesNotDecode in the same words: gifcheck.h).
inline const QString doesNotDecode = QStringLiteral("its picture does not decode.");
inline const QString tooTall = QStringLiteral("it is too tall for its width.");

// Passed when a picture of the size keeps to maxSide ("it is more than 16384
// pixels wide or high.") and to `most` pixels ("it has more than N
// megapixels.", N rounded down so that every picture refused has more).
Checked<> pixelsFit(const QSize &size, qint64 most);

// Passed when a picture of the size is taken: of a size its header gave
// (doesNotDecode), within pixelsFit, not empty (doesNotDecode), and not over
// maxFittedHeight fitted to a key (tooTall).
Checked<> sizeFits(const QSize &size, qint64 most);

// A picture that passed the check.
struct Picture
{
    // An animation's bytes, which its movie plays (and a pulse GIF's);
    // empty for a still picture, whose decode reads `source` (a GIF's: the
    // bytes its check read whole).
    QByteArray bytes;
    QByteArray format; // Qt's name of its format, from the content: bmp, gif, jpeg, png
    // The picture's own size, upright (a photo turned a quarter by its
    // orientation: its stored sides swapped); of a GIF, the size Qt decodes
    // its frames to (its screen), which Qt's reader does not always report.
    QSize size;
    // The frames Qt's reader shows of a GIF (gifread::Shape::shownFrames);
    // 1 for the other formats. One is a still picture, to be decoded once and
    // never given to a movie; only more than one keeps to the animation bounds.
    int frames = 1;
    // How its stored pixels show upright: a JPEG's Exif, a PNG's eXIf.
    orientation::Turn orientation = orientation::Normal;
    // The picked file, which a still picture's decode reads.
    PictureSource source;

    // Every byte of the file: the bytes kept, or else read from the source.
    QByteArray whole() const { return bytes.isEmpty() ? source.all() : bytes; }
};

// The formats a chosen picture may be decoded as (QImageReader's names).
bool isDecodedFormat(const QByteArray &format);

// The size of a picture of `size` scaled to the key width, its height at least 1.
QSize fittedToKeyWidth(const QSize &size);

// The most pixels a picture of `format` in `file` may have: maxPixels, and
// for a PNG maxStreamedBytes of its samples (its header read for them).
qint64 mostPixels(const PictureSource &file, const QByteArray &format);

// The picture in the file when it is one we take for use; otherwise why
// not: over maxFileBytes or its format's bound (maxFileBytesOf), of another
// format than isDecodedFormat names (told by its first bytes,
// decodecost::formatOf), costlier to decode than its
// size (decodecost.h), with a header its decoder does not read (the size
// read on the walk of its structure: decodecost::Header; a GIF's verdict,
// gifcheck::checkPicture), over maxSide or mostPixels (a still GIF's frames too: "it has
// more than 65 megapixels."), of no pixels (a GIF: no frame Qt's reader
// shows), too tall once fitted (upright), or a GIF past its verdict's
// rules (an animation's frames and their sizes, a frame's data:
// gifcheck.h); the
// reason in a few plain words for a note ("it is not a BMP, GIF, JPEG or PNG
// picture.").
// Walks the file's structure and headers once, no pixel decoded, as it
// reads it a window at a time (doesNotDecode when its first bytes fail to
// read); an animated GIF's then read whole and kept in the picture
// (doesNotDecode when it fails to read). `wanted` is asked
// between its steps as a decode asks it (decodecost::check, and a GIF's
// walks of its blocks, gifcheck::checkPicture); once it says no the check
// ends, refused as decodecost::notWanted, which its caller drops.
Checked<Picture> check(const PictureSource &file, Use use,
                       const std::function<bool()> &wanted = {});

// The note a panel shows for a refused picture, from such a reason.
QString refusedNote(const QString &why);

} // namespace picturecheck

#endif
