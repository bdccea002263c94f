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

struct Rows
{
    // The parts asked for, in their order, and the whole picture at the size
    // asked for; none when the bytes do not decode, or when the pass stopped.
    QList<QImage> parts;
    QImage scaled;
    // The passes over the file libjpeg made (what a test counts).
    int passes = 0;
    bool stopped = false;
};

// The parts (of the picture at its own size; a null rect: all of it) of the
// JPEG in `bytes`, and when `scaled` is a size, the whole picture at that
// size. Parts are in the format Qt's reader gives (RGB32, or Grayscale8 of
// a grey picture), and so is the scaled picture, which is what Qt's reader
// gives when asked for that size (decoded at qtScale, then scaled smoothly)
// except of a progressive JPEG scaled to less than 7/8 of its size: there
// libjpeg decodes every scan of the file whatever the scale, which would
// make a second pass as dear as the first, so the one pass at full size
// gives the parts and the picture averaged down to the size (areascale.h).
// A sequential JPEG takes a pass of its own at Qt's scale for the scaled
// picture (at 1/8, a fraction of a full-size pass), and one for the parts,
// which decodes only the rows and columns around them. Where the box that
// holds every part is smaller than the parts one by one, the parts share
// that box's memory.
Rows decode(const QByteArray &bytes, const QList<QRect> &parts, const QSize &scaled,
            const std::function<bool()> &wanted);

} // namespace jpegrows

#endif
