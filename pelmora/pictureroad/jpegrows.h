#ifndef JPEGROWS_H
#define JPEGROWS_H

// A JPEG decoded row by row with libjpeg, as Qt's reader decodes it (the same
// library, scales and colour conversion, so the same pixels), keeping only
// the parts of each row that are asked for, and the whole picture at a
// smaller size where one is asked for with them, made of the same decode of
// the file's codes. Qt's reader decodes the file's whole coded data for
// every part it cuts, and again for each size; here the codes are decoded
// once for every part and the size, and the rows nobody asked for are never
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
    // The passes over the file libjpeg made, and the rows of pixels it made
    // at the picture's own size for the parts: their width (the columns
    // around the parts) and their count (what a test counts).
    int passes = 0;
    bool stopped = false;
    QSize fullSize;
};

// The parts (of the picture at its own size; a null rect: all of it) of the
// JPEG in `file`, and when `scaled` is a size, the whole picture at that
// size, of one pass. Parts are in the format Qt's reader gives (RGB32, or
// Grayscale8 of a grey picture). The scaled picture is Qt's reader's: libjpeg
// decodes it at Qt's scale (qtScale), then it is scaled smoothly the rest of
// the way as Qt's reader scales it, a row at a time; where that scale is the
// full size (the picture less than 8/7 of the size), of the full-size rows
// that give the parts, none of them held. Smaller, libjpeg makes it of the coefficients the pass decodes for
// the parts (its codes are decoded once): of a file of one scan as the pass
// decodes them, a few rows of blocks held at a time; of a progressive file
// (or one of several scans) of every coefficient libjpeg holds once it has
// read its scans, before the parts are made. Within a level of Qt's
// reader's, and its very pixels but where libjpeg would smooth the blocks of
// a progressive file whose scans leave low coefficients unrefined (a file cut
// short); where libjpeg cannot take the frame in one scan (more than 10
// blocks in an MCU of every component), of a pass of its own at Qt's scale.
// Only the rows and columns around the parts are made at full size, the rows
// between them passed over; of a file of one scan, the codes of every row
// are decoded for the smaller picture. Where the box that holds every part
// is smaller than the parts one by one, the parts share that box's memory.
// A progressive file's coefficients are all held while its rows are made:
// its parts are kept at 3 bytes a pixel until libjpeg let go of them, so
// that both stay within what a place may spend.
Rows decode(const PictureSource &file, const QList<QRect> &parts, const QSize &scaled,
            const std::function<bool()> &wanted);

} // namespace jpegrows

#endif
