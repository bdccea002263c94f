#ifndef PICTURECHECK_H
#define PICTURECHECK_H

// The check a picture the player chooses for the keys or the wallpaper passes
// before Qt decodes it. The file is read once; its bytes are checked and kept,
// and every later decode reads those bytes, never the file again. Qt picks
// its decoder from the content, and some decoders (SVG above all: it loads
// the files an SVG names and inflates SVGZ) cost what the file says, not what
// it weighs; so only the four plain raster formats are taken, within bounds
// of bytes and pixels, of decoding work (picturework.h), and an animation
// within what playing it costs: a movie decodes every frame again on each
// loop. The check reads the file's structure and headers and decodes no
// pixel: whether the pixels decode is told by the first decode for show
// (decode() below), which the window runs off its thread.

#include "checked.h"
#include "gifcheck.h"
#include "pictureshow.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace picturecheck {

// Where the picture goes: the bounds of an animation differ.
enum class Use { Key, Wallpaper };

// A photograph is a few megabytes; the bytes are kept while the picture shows.
constexpr qint64 maxFileBytes = 32LL * 1024 * 1024;
constexpr int maxSide = 16384;
// A camera's largest photographs: 9248 x 6936 is 64.1 megapixels. (Raised
// here so that the JPEG road can be tried at that size; the bound and its
// note are set with the other formats' streaming decoders.)
constexpr qint64 maxPixels = 64200000;
// Qt's JPEG reader decodes a picture scaled and cut to what shows; its PNG,
// GIF and BMP readers decode the whole picture first, at 4 bytes a pixel,
// whatever size and part of it shows (a PNG of 16-bit samples takes 8, and
// as much again while it is converted: 16). Those pictures keep to this
// many bytes decoded, so that a decode stays near 32 MB and a quarter of a
// second: 8 Mi pixels (a 4K screen of 3840 x 2160 fits), 2 Mi at 16 bits.
constexpr qint64 maxWholeDecodeBytes = 32LL * 1024 * 1024;
// The width of a key: "Shrink to Fit" scales a picture to it.
constexpr int keyWidth = 54;
constexpr int maxFittedHeight = 4096;

// An animated picture's frames, every one of them: on a key no larger than
// the largest key-sized animation the program plays (an uploaded pulse GIF,
// gifcheck::maxSide a side), on the wallpaper no larger than the main window.
// A few hundred frames are a long loop: 500 of the window's size decode to
// 1.7 GB a loop.
constexpr QSize maxKeyFrame(gifcheck::maxSide, gifcheck::maxSide);
constexpr QSize maxWallpaperFrame(1211, 695);
constexpr int maxFrames = 500;

// A picture that passed the check.
struct Picture
{
    QByteArray bytes;  // the file's bytes as read once: what is decoded later
    QByteArray format; // Qt's name of its format, from the content: bmp, gif, jpeg, png
    // The picture's own size; of a GIF, the size Qt decodes its frames to
    // (its screen), which Qt's reader does not always report.
    QSize size;
    // The frames Qt's reader shows of a GIF (gifread::Shape::shownFrames);
    // 1 for the other formats. One is a still picture, to be decoded once and
    // never given to a movie; only more than one keeps to the animation bounds.
    int frames = 1;
};

// The formats a chosen picture may be decoded as (QImageReader's names).
bool isDecodedFormat(const QByteArray &format);

// The size of a picture of `size` scaled to the key width, its height at least 1.
QSize fittedToKeyWidth(const QSize &size);

// The picture in bytes when it is one we take for use; otherwise why not:
// over maxFileBytes, of another format than isDecodedFormat names, costlier
// to decode than its size (picturework.h), with a header Qt's reader does
// not read, over maxSide or maxPixels (a still GIF's frames too), of no
// pixels (a GIF: no frame Qt's reader shows), over maxWholeDecodeBytes
// for a format decoded whole, too tall once fitted, or an animation over its
// bounds (its frames, their sizes, their data: gifread::maxDataBytes); the
// reason in a few plain words for a note ("it is not a BMP, GIF, JPEG or PNG
// picture.").
// Reads structure and headers only: no pixel is decoded.
Checked<Picture> check(const QByteArray &bytes, Use use);

// The picture decoded from its checked bytes as `how` says (the first frame
// of an animation: pictureshow::decode), or why not: "its picture does not
// decode." when Qt's reader gives no picture.
Checked<QImage> decode(const Picture &picture, const pictureshow::Decode &how);

// The file at path read once (a regular file of at most maxFileBytes) and
// checked as check() does; the reason of a file that does not open is
// filebytes's ("it is a folder.").
Checked<Picture> readChecked(const QString &path, Use use);

// The note a panel shows for a refused picture, from such a reason.
QString refusedNote(const QString &why);

} // namespace picturecheck

#endif
