#ifndef GIFROWS_H
#define GIFROWS_H

// The first frame of a GIF decoded row by row, to the pixels Qt's reader
// gives of it, each row of the screen given to a RowSink that keeps only
// what a place shows. Qt's reader holds the whole screen at 4 bytes a
// pixel; this holds a row, giflib's tables, and a row per screen row that a
// later write lays pixels over (the row the codes stop in; the rows of a
// frame too small for its passes).
//
// giflib reads the blocks and expands the codes, a row at a time. What it
// does not do is here: where Qt's reader lays the rows, and the count of
// the codes' pixels that bounds the decode and says where they stop (giflib
// fails a row that the codes leave short without saying where; it is asked
// for exactly the pixels they stand for). A frame of many clear codes or
// of long strings is expanded here too: giflib sets its whole table anew
// at each clear code, as costly as about a hundred pixels, and walks each
// string three times (figures in gifrows.cpp).
//
// As Qt's reader shows a first frame: its codes expanded to colour indices,
// the frame laid on the screen at its offset and cut by it, the transparent
// index see-through; a frame that leaves some of the screen on the
// transparent colour (with one) or the screen's background colour (without
// a palette of its own), else on pixels of 0, as are the pixels the codes
// never reach. A picture with a transparent index has alpha (ARGB32),
// whether or not a pixel uses it. An interlaced frame's rows come in four
// passes and are put where they fall (the averaged view summed out of
// order into its own size); until a later pass comes, an earlier pass's
// row stands in for the rows below it, as Qt's reader repeats it there
// (not with a transparent index), which shows where the codes stop short.
// Codes past the frame's last row go on down the screen, as Qt's reader
// writes them.
//
// The decode counts the pixels the codes stand for first (a walk of the
// codes that expands none, asking `wanted` every gifread::subBlocksAStep
// sub-blocks), then asks `wanted` before every row of codes, and stops
// where it says no. The file is read front to back a chunk at a time
// (picturesource.h), once by the count and again by the decode, and never
// held whole: what a decode holds is a chunk for each reader, giflib's
// tables and the rows above.

#include "pictureroad/picturesource.h"
#include "pictureroad/rowsink.h"

#include <QList>
#include <QRect>
#include <QSize>

#include <functional>

namespace gifrows {

// Whether the GIF in `source`, of `size` as Qt decodes it, is one this
// decodes: its first frame begins, of a code size real encoders write (2 to
// 8), on a screen of `size` (a side of 0 taken from the frame, as Qt's
// reader takes it).
bool streams(const PictureSource &source, const QSize &size);

// The parts (each within the picture) of the first frame of the GIF in
// `source` and, when `area` is a size no larger than the picture, the whole
// averaged down to it, in one pass.
DecodedRows decode(const PictureSource &source, const QList<QRect> &parts,
                   const std::function<bool()> &wanted, const QSize &area = QSize());

} // namespace gifrows

#endif
