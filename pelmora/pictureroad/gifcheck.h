#ifndef GIFCHECK_H
#define GIFCHECK_H

// Whether a GIF the player uploads may go to the pulse players: read from its
// header and block structure only (gifread.h), never decoded. One GIF feeds
// 94 players, each of which keeps decoded frames of the GIF's declared size,
// so a small file that declares large frames would cost gigabytes.

#include "logic/checked.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace gifread {
struct Shape;
}

namespace gifcheck {

constexpr qint64 maxFileBytes = 8 * 1024 * 1024;
// Every side of the picture and of each frame: 1 to maxSide pixels. It is
// also the largest animation a key plays (picturecheck.h).
constexpr int maxSide = 256;
// The picture is at most this many times as high as it is wide.
constexpr int maxTallness = 4;

// Where a GIF goes: a key's picture, the wallpaper (picturecheck.h), or
// the pulses.
enum class Use { Key, Wallpaper, Pulse };

// The reasons a GIF is refused for, in the player's words; those it shares
// with the other formats are picturecheck's and decodecost's.
inline const QString notAGif = QStringLiteral("it is not a GIF picture.");
inline const QString holdsNoPicture = QStringLiteral("it holds no picture.");
inline const QString notPulseSides = QStringLiteral("it is not 1 to %1 pixels a side.").arg(maxSide);
inline const QString tooTallForPulses =
    QStringLiteral("it is more than %1 times as tall as it is wide.").arg(maxTallness);
inline const QString dataDamaged = QStringLiteral("its picture data is damaged.");
inline const QString notPlayable = QStringLiteral("it is not a GIF the pulses can play.");
inline const QString holdsUnshown = QStringLiteral("it holds too much that no frame shows.");
inline const QString framesDataTooLong =
    QStringLiteral("its frames' data is longer than its pixels need.");
inline const QString animationTooLarge = QStringLiteral("its animation is too large.");

// A GIF's verdict for a use, from its shape alone (gifread.h; nothing: the
// bytes are not a GIF's blocks): passed, or why not (decodecost::notWanted
// of a shape whose walk stopped). Each rule, for the uses it binds:
// - a frame to show: of those Qt's reader shows on a key or the wallpaper
//   (picturecheck::doesNotDecode), of the frame descriptors for the pulses
//   (holdsNoPicture);
// - for the pulses, every side of the picture and of each frame 1 to
//   maxSide, the picture at most maxTallness times as tall as wide;
// - plain codes (dataDamaged, every use);
// - codes that stand for at most gifread::maxExtraPixels beyond each
//   frame's own (decodecost::dataTooLong; notPlayable for the pulses);
// - at most gifread::maxUnshownBytes that no frame shows (every use);
// - on a key or the wallpaper, the screen and every frame within the pixel
//   bounds of a GIF (picturecheck::pixelsFit, picturecheck::mostPixels);
// - an animation (more than one frame shown) on a key or the wallpaper
//   within the frames and frame size of its use (animationTooLarge);
// - no frame's data longer than gifread::maxDataBytes of its pixels, of an
//   animation and of every pulse GIF, whose movies decode each frame again on
//   each loop (framesDataTooLong);
// - on a key or the wallpaper, the size Qt decodes it to taken as any
//   picture's (picturecheck::sizeFits).
Checked<> verdict(const std::optional<gifread::Shape> &gif, Use use);

// The bytes of an uploaded pulse GIF when they are a GIF87a/GIF89a (which
// Qt's image reader takes for a GIF: decodecost::formatOf) whose verdict for
// the pulses passes; otherwise the reason in a few plain words for a note.
// `wanted` is asked at each step of the walk of its blocks (gifread::shape);
// once it says no the check ends, refused as decodecost::notWanted, which
// its caller drops.
Checked<QByteArray> check(const QByteArray &bytes, const std::function<bool()> &wanted = {});

} // namespace gifcheck

#endif
