#ifndef JPEGROWS_H
#define JPEGROWS_H

// A JPEG decoded row by row with libjpeg, as Qt's reader decodes it (the same
// library, scale and colour conversion, so the same pixels), keeping only the
// parts of each row that are asked for, and the whole averaged down where a
// smaller size is asked for with them. Qt's reader decodes the file's whole
// coded data for every part it cuts, and again for each size; here one pass
// gives every part and the size, and the rows nobody asked for are never
// held.
//
// A pass asks `wanted` at every read of the bytes and at every step libjpeg
// reports (a row of blocks of a scan, a row of pixels) and stops there once
// it says no: the work a stale pass spends is one such step.

#include "pictureroad/picturesource.h"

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
// JPEG in `file`, and when `scaled` is a size, the whole picture at that
// size, of one pass. Parts are in the format Qt's reader gives (RGB32, or
// Grayscale8 of a grey picture). The scaled picture, with parts, is made of
// the same full-size rows: where Qt's reader decodes at full size too (the
// picture less than 8/7 of the size), scaled as it scales; smaller, the
// area mean of the full-size pixels (areascale.h), which Qt's reader's
// decode at a smaller DCT scale differs from (a photo by a few levels,
// sharp black text on white by up to a hundred: libjpeg's smaller decode
// keeps edges an average blurs). A second pass at Qt's scale would cost a
// sequential file its codes read twice, and a progressive one a whole
// second decode (libjpeg reads every scan whatever the scale). Asked for
// the scaled picture alone, the pass is at Qt's scale, and the picture
// Qt's reader's. Only the rows and columns around the parts are decoded
// where no scaled picture is asked for. Where the box that holds every
// part is smaller than the parts one by one, the parts share that box's
// memory. A progressive file's coefficients are all held while its rows
// are made: its parts are kept at 3 bytes a pixel until libjpeg let go of
// them, so that both stay within what a place may spend.
Rows decode(const PictureSource &file, const QList<QRect> &parts, const QSize &scaled,
            const std::function<bool()> &wanted);

} // namespace jpegrows

#endif
