#ifndef GIFCHECK_H
#define GIFCHECK_H

// Whether a GIF the player uploads may go to the pulse players: read from its
// header and block structure only (gifread.h), never decoded. One GIF feeds
// 94 players, each of which keeps decoded frames of the GIF's declared size,
// so a small file that declares large frames would cost gigabytes.

#include "checked.h"

#include <QByteArray>
#include <QString>

namespace gifcheck {

constexpr qint64 maxFileBytes = 8 * 1024 * 1024;
// Every side of the picture and of each frame: 1 to maxSide pixels. It is
// also the largest animation a key plays (picturecheck.h).
constexpr int maxSide = 256;
// The picture is at most this many times as high as it is wide.
constexpr int maxTallness = 4;

// The bytes of an uploaded pulse GIF when they are a GIF87a/GIF89a whose
// picture and frames keep to the bounds, with at least one frame, with plain
// codes that stand for no more pixels than gifread::maxExtraPixels beyond
// each frame's own, no more than gifread::maxUnshownBytes that no frame
// shows, no frame's data longer than gifread::maxDataBytes of its pixels,
// and that Qt's image reader takes for a GIF; otherwise
// the reason in a few plain words for a note.
Checked<QByteArray> check(const QByteArray &bytes);

// An uploaded pulse GIF read once (a regular file of at most maxFileBytes)
// and checked as check() does; the reason of a file that does not open is
// filebytes's.
Checked<QByteArray> readChecked(const QString &path);

} // namespace gifcheck

#endif
