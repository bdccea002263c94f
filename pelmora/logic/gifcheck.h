#ifndef GIFCHECK_H
#define GIFCHECK_H

// Whether a GIF the player uploads may go to the pulse players: read from its
// header and block structure only, never decoded. One GIF feeds 94 players,
// each of which keeps decoded frames of the GIF's declared size, so a small
// file that declares large frames would cost gigabytes.
//
// The structure is read as Qt's GIF reader reads it: that reader stops at the
// trailer (nothing after it is ever decoded, by a movie either), produces a
// frame once the frame's picture data has begun, and stops at the first
// frame it cannot decode. Its LZW decoder expands every code a frame holds,
// also the codes past the frame's last pixel, up to the end code or the end
// of the data; a code stands for up to 4,095 pixels, so a few bytes can cost
// millions of pixels of work. The pixels the codes stand for are counted.

#include "checked.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace gifcheck {

constexpr qint64 maxFileBytes = 8 * 1024 * 1024;
// Every side of the picture and of each frame: 1 to maxSide pixels.
constexpr int maxSide = 256;
// The picture is at most this many times as high as it is wide.
constexpr int maxTallness = 4;
// The pixels a frame's codes may stand for beyond the frame's own: a real
// encoder writes exactly the frame's pixels; one longest string is slack.
constexpr qint64 maxExtraPixels = 4096;

// What a GIF's blocks declare, read without decoding any picture data.
struct Shape
{
    QSize screen;         // the picture (the logical screen)
    QSize largestFrame;   // the widest frame's width, the highest frame's height
    int smallestSide = 0; // the smallest side of any frame
    int frames = 0;       // the frame descriptors before the trailer, one cut short included
    // The frames Qt's reader decodes: from the first, up to the first whose
    // picture data does not begin or whose code size is over 12. One is a
    // still picture; more are an animation.
    int shownFrames = 0;
    // The most pixels any frame's codes stand for beyond the frame's own
    // width times height (0 when none does).
    qint64 mostExtraPixels = 0;
    // Every frame's LZW code size is one real encoders write (2 to 8) and
    // every code names a string the table holds. Qt's reader decodes such
    // codes as any decoder does, at the cost counted here; other sizes and
    // codes it decodes in ways of its own (a bad code does not stop it).
    bool plainCodes = true;
};

// The shape of bytes that start as a GIF87a/GIF89a with a whole screen
// descriptor and hold nothing but frames and extensions before the trailer;
// nothing otherwise. A file cut short counts the frames it holds.
std::optional<Shape> shape(const QByteArray &bytes);

// The bytes of a GIF: a GIF87a/GIF89a header whose picture and frames keep to
// the bounds, with at least one frame, and with plain codes that stand for no
// more pixels than maxExtraPixels beyond each frame's own.
bool isUsableGif(const QByteArray &bytes);

// The bytes of an uploaded pulse GIF when they pass isUsableGif and Qt's
// image reader takes them for a GIF; otherwise the reason in a few plain
// words for a note.
Checked<QByteArray> check(const QByteArray &bytes);

// An uploaded pulse GIF read once (a regular file of at most maxFileBytes)
// and checked as check() does; the reason of a file that does not open is
// filebytes's.
Checked<QByteArray> readChecked(const QString &path);

} // namespace gifcheck

#endif
