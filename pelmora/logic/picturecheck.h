#ifndef PICTURECHECK_H
#define PICTURECHECK_H

// The check a picture the player chooses for the keys or the wallpaper passes
// before Qt decodes it. Qt picks its decoder from the file's content, not its
// name, and some decoders (SVG above all: it loads the files an SVG names and
// inflates SVGZ) cost what the file says, not what it weighs; so only the four
// plain raster formats are taken, within bounds of bytes and pixels, and an
// animation within what playing it costs: a movie decodes every frame again
// on each loop.

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace picturecheck {

// Where the picture goes: the bounds of an animation differ.
enum class Use { Key, Wallpaper };

constexpr qint64 maxFileBytes = 64LL * 1024 * 1024;
constexpr int maxSide = 16384;
constexpr qint64 maxPixels = 32LL * 1024 * 1024;
// The width of a key: "Shrink to Fit" scales a picture to it.
constexpr int keyWidth = 54;
constexpr int maxFittedHeight = 4096;

// An animated picture's frames, every one of them: on a key no larger than
// the largest key-sized animation the program plays (an uploaded pulse GIF),
// on the wallpaper no larger than the main window. A few hundred frames are
// a long loop: 500 of the window's size decode to 1.7 GB a loop.
constexpr int maxKeyFrameSide = 256;
constexpr QSize maxWallpaperFrame(1211, 695);
constexpr int maxFrames = 500;

// The formats a chosen picture may be decoded as (QImageReader's names).
bool isDecodedFormat(const QByteArray &format);

// The size of the picture at path scaled to the key width, or nothing when it
// is not a picture we take for use: not a regular file, over maxFileBytes, of
// another format than isDecodedFormat names whatever the name says, over
// maxSide or maxPixels, too tall once fitted, an animation over its bounds,
// or without a first frame that decodes.
std::optional<QSize> fittedSize(const QString &path, Use use);

} // namespace picturecheck

#endif
