#ifndef JPEGROWS_H
#define JPEGROWS_H

// A JPEG decoded row by row with libjpeg, as Qt's reader decodes it (the same
// library, scale and colour conversion, so the same pixels), keeping only the
// parts of each row that are asked for. Qt's reader decodes the file's whole
// coded data for every part it cuts; here one pass gives every part, and
// the rows nobody asked for are never held.
//
// A pass asks `wanted` at every read of the bytes and at every step libjpeg
// reports (a row of blocks of a scan, a row of pixels) and stops there once
// it says no: the work a stale pass spends is one such step.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

#include <functional>

namespace jpegrows {

// The scale, in eighths, at which Qt's reader decodes a JPEG of `size` that
// it is asked for at `scaled` (it scales the rest of the way smoothly).
int qtScale(const QSize &size, const QSize &scaled);

// The size of a JPEG of `size` decoded at `scale` eighths.
QSize scaledSize(const QSize &size, int scale);

struct Rows
{
    // The parts asked for, in their order, and the whole picture averaged
    // down to the size asked for; none when the bytes do not decode, or
    // when the pass stopped.
    QList<QImage> parts;
    QImage area;
    bool stopped = false;
};

// The parts (in the picture decoded at `scale` eighths; a null rect: all of
// it) of the JPEG in `bytes`, and when `area` is a size, the picture
// averaged down to it (areascale.h), in one pass. Parts are in the format
// Qt's reader gives (RGB32, or Grayscale8 of a grey picture). Where the box
// that holds every part is smaller than the parts one by one, the parts
// share that box's memory.
Rows decode(const QByteArray &bytes, int scale, const QList<QRect> &parts,
            const std::function<bool()> &wanted, const QSize &area = QSize());

} // namespace jpegrows

#endif
