#ifndef GIFCHECK_H
#define GIFCHECK_H

// Whether a GIF the player uploads may go to the pulse players: read from its
// header and block structure only, never decoded. One GIF feeds 94 players,
// each of which keeps decoded frames of the GIF's declared size, so a small
// file that declares large frames would cost gigabytes.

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

// What a GIF's blocks declare, read without decoding any picture data.
struct Shape
{
    QSize screen;         // the picture (the logical screen)
    QSize largestFrame;   // the widest frame's width, the highest frame's height
    int smallestSide = 0; // the smallest side of any frame
    int frames = 0;
};

// The shape of bytes that start as a GIF87a/GIF89a with a whole screen
// descriptor and hold nothing but frames and extensions; nothing otherwise.
// A file cut short counts the frames it holds.
std::optional<Shape> shape(const QByteArray &bytes);

// The bytes of a GIF: a GIF87a/GIF89a header whose picture and frames keep to
// the bounds, with at least one frame.
bool isUsableGif(const QByteArray &bytes);

// A regular file of at most maxFileBytes whose contents pass isUsableGif and
// that Qt's image reader takes for a GIF.
bool isUsableGifFile(const QString &path);

} // namespace gifcheck

#endif
