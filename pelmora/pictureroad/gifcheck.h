#ifndef GIFCHECK_H
#define GIFCHECK_H

// The verdict on a GIF the player picks, in one place for every use: a key's
// picture, the wallpaper (whose check, picturecheck.h, passes a GIF here and
// then holds its size to the pixel bounds every picture keeps to) or the
// pulses. Read from its header and block structure only (gifread.h), never
// decoded: whether it is a GIF, the frames shown, whether it is animated,
// the size Qt decodes it to, and why not.
//
// A still GIF (one frame shown on a key or the wallpaper) is decoded once,
// off the GUI thread, by giflib (gifrows.h), given no more of its frame's
// data than its pixels need, nor any once its codes cost giflib more than
// gifread::maxClearCodes: that decode counts them as it gives them, and
// refuses the GIF (cutTooOften), where this check only steps over them. An
// animation and every pulse GIF go to movies, which decode every frame with
// Qt's reader again on each loop: their frames keep to the bounds of their
// use, and the pixels their codes stand for are counted (gifread::CodeWalk). One pulse GIF feeds 94 players, each keeping
// decoded frames of its declared size, so a small file that declares large
// frames would cost gigabytes.

#include "logic/checked.h"
#include "pictureroad/gifread.h"
#include "pictureroad/picturesource.h"

#include <QByteArray>
#include <QLocale>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace gifcheck {

// The file bound of an uploaded pulse GIF.
constexpr qint64 maxFileBytes = 8 * 1024 * 1024;
// The file bound of a GIF on a key or the wallpaper. What a still GIF's
// codes cost giflib is bounded by their clear codes, as its decode counts
// them (gifread::maxClearCodes), not by the file's bytes; an animation's
// bytes are held whole while its movie plays them.
constexpr qint64 maxPictureFileBytes = 32LL * 1024 * 1024;
// Every side of the picture and of each frame: 1 to maxSide pixels. It is
// also the largest animation a key plays.
constexpr int maxSide = 256;
// The picture is at most this many times as high as it is wide.
constexpr int maxTallness = 4;

// An animation's frames, every one of them: on a key no larger than the
// largest key-sized animation the program plays (an uploaded pulse GIF,
// maxSide a side), on the wallpaper no larger than the main window. A few
// hundred frames are a long loop: 500 of the window's size decode to 1.7 GB
// a loop.
constexpr QSize maxKeyFrame(maxSide, maxSide);
constexpr QSize maxWallpaperFrame(1211, 695);
constexpr int maxFrames = 500;

// Where a GIF goes: a key's picture, the wallpaper, or the pulses.
enum class Use { Key, Wallpaper, Pulse };

// The reasons a GIF is refused for, in the player's words; those of a
// picture's size are picturecheck's, of a walk no longer wanted and of codes
// that stand for more than a key's or the wallpaper's picture decodecost's.
inline const QString notAGif = QStringLiteral("it is not a GIF picture.");
// A key's or the wallpaper's GIF with no frame Qt's reader shows, in the
// words every picture that does not decode is refused with.
inline const QString doesNotDecode = QStringLiteral("its picture does not decode.");
inline const QString holdsNoPicture = QStringLiteral("it holds no picture.");
inline const QString notPulseSides = QStringLiteral("it is not 1 to %1 pixels a side.").arg(maxSide);
inline const QString tooTallForPulses =
    QStringLiteral("it is more than %1 times as tall as it is wide.").arg(maxTallness);
inline const QString dataDamaged = QStringLiteral("its picture data is damaged.");
inline const QString notPlayable = QStringLiteral("it is not a GIF the pulses can play.");
inline const QString holdsUnshown = QStringLiteral("it holds too much that no frame shows.");
inline const QString framesDataTooLong =
    QStringLiteral("its frames' data is longer than its pixels need.");
// A still GIF whose codes cost giflib more than gifread::maxClearCodes:
// the note of its decode (gifrows.h), which counts them as giflib is given
// them.
inline const QString cutTooOften = QStringLiteral("its picture data is cut more than %1 times.")
                                       .arg(QLocale(QLocale::English).toString(gifread::maxClearCodes));
// An animation over its use's bounds, the bound named.
inline const QString animationTooLong =
    QStringLiteral("its animation has more than %1 frames.").arg(maxFrames);
QString animationLargerThan(const QSize &bound);

// A GIF that passed its verdict.
struct Gif
{
    // The size Qt decodes its frames to (gifread::Shape::decoded).
    QSize size;
    // The screen and its largest frame: the pixels a decode runs over,
    // which a key's and the wallpaper's pixel bounds hold.
    QSize extent;
    // The frames Qt's reader shows: one is a still picture, decoded once
    // and never given to a movie; more are an animation.
    int frames = 0;
    // An animation's bytes, which its movie plays (checkPicture).
    QByteArray bytes;

    bool animated() const { return frames > 1; }
};

// A GIF's verdict for a use, from its shape alone (gifread.h; nothing: the
// bytes are not a GIF's blocks): the GIF, or why not (decodecost::notWanted
// of a shape whose walk stopped). Each rule, for the uses it binds:
// - a frame to show: of those Qt's reader shows on a key or the wallpaper
//   (doesNotDecode), of the frame descriptors for the pulses
//   (holdsNoPicture);
// - for the pulses, every side of the picture and of each frame 1 to
//   maxSide, the picture at most maxTallness times as tall as wide;
// - code sizes encoders write, and of a walk that counted them, codes that
//   name strings the table holds (dataDamaged, every use);
// - codes that stand for at most gifread::maxExtraPixels beyond each
//   frame's own (decodecost::dataTooLong; notPlayable for the pulses);
// - at most gifread::maxUnshownBytes that no frame shows (every use);
// - an animation (more than one frame shown) on a key or the wallpaper
//   within the frames (animationTooLong) and frame size of its use
//   (animationLargerThan: maxKeyFrame, maxWallpaperFrame);
// - no shown frame's data longer than gifread::maxDataBytes of its pixels
//   (framesDataTooLong, every use): a movie decodes each frame again on each
//   loop, and giflib is given no more of a still frame's.
// What a still picture's codes cost giflib is its decode's to bound
// (cutTooOften): the shape tells nothing of them.
Checked<Gif> verdict(const std::optional<gifread::Shape> &gif, Use use);

// The GIF in `file` for a key or the wallpaper: its blocks walked as the
// file is read a window at a time, stepping over the frames' data
// (gifread::CodeWalk::Skipped); an animation's bytes then read whole, kept
// for its movie, and walked again counting their codes.
// `wanted` is asked at each step of the walks; once it says no the check
// ends, refused as decodecost::notWanted, which its caller drops.
Checked<Gif> checkPicture(const PictureSource &file, Use use,
                          const std::function<bool()> &wanted = {});

// The bytes of an uploaded pulse GIF when they are a GIF87a/GIF89a (which
// Qt's image reader takes for a GIF: decodecost::formatOf) whose verdict for
// the pulses passes; otherwise the reason in a few plain words for a note.
// `wanted` is asked at each step of the walk of its blocks (gifread::shape);
// once it says no the check ends, refused as decodecost::notWanted, which
// its caller drops.
Checked<QByteArray> check(const QByteArray &bytes, const std::function<bool()> &wanted = {});

} // namespace gifcheck

#endif
