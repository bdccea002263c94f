#ifndef GIFROWS_H
#define GIFROWS_H

// The first frame of a GIF decoded row by row, to the pixels Qt's reader
// gives of it, each row of the screen given to a RowSink that keeps only
// what a place shows. Qt's reader holds the whole screen at 4 bytes a
// pixel; this holds a row and the LZW table.
//
// As Qt's reader shows a first frame: its codes expanded to colour indices,
// the frame laid on the screen at its offset, the transparent index
// see-through; a frame smaller than the screen on the transparent colour
// (with one) or the screen's background colour, else on pixels of 0, as are
// the pixels the codes stop short of. A picture with a transparent index
// has alpha (ARGB32), whether or not a pixel uses it.
//
// The decode asks `wanted` before every row and stops there once it says
// no.

#include "logic/rowsink.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

#include <functional>

namespace gifrows {

// Whether the GIF in `bytes`, of `size` as Qt decodes it, is one this
// decodes: its first frame begins, not interlaced (an interlaced frame's
// rows come in passes, and Qt's reader repeats an early pass's rows down
// over the rows not yet come), within a screen of `size`.
bool streams(const QByteArray &bytes, const QSize &size);

// The parts (each within the picture) of the first frame of the GIF in
// `bytes` and, when `area` is a size no larger than the picture, the whole
// averaged down to it, in one pass.
DecodedRows decode(const QByteArray &bytes, const QList<QRect> &parts,
                   const std::function<bool()> &wanted, const QSize &area = QSize());

} // namespace gifrows

#endif
