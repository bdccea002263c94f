#ifndef GIFCHECK_H
#define GIFCHECK_H

// Whether a GIF the player uploads may go to the pulse players: read from its
// header and block structure only, never decoded. One GIF feeds 94 players,
// each of which keeps decoded frames of the GIF's declared size, so a small
// file that declares large frames would cost gigabytes.

#include <QByteArray>
#include <QString>

namespace gifcheck {

constexpr qint64 maxFileBytes = 8 * 1024 * 1024;
// Every side of the picture and of each frame: 1 to maxSide pixels.
constexpr int maxSide = 256;
// The picture is at most this many times as high as it is wide.
constexpr int maxTallness = 4;

// The bytes of a GIF: a GIF87a/GIF89a header whose picture and frames keep to
// the bounds, with at least one frame.
bool isUsableGif(const QByteArray &bytes);

// A regular file of at most maxFileBytes whose contents pass isUsableGif.
bool isUsableGifFile(const QString &path);

} // namespace gifcheck

#endif
