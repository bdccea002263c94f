#ifndef BMPROWS_H
#define BMPROWS_H

// A BMP decoded row by row to the pixels Qt's reader gives (palettes,
// 16-bit pixels, bit-field masks and their alpha as it gives them, run-
// length codes as it runs them), each row given to a RowSink that keeps
// only what a place shows. The file's bytes are all in memory, so an
// uncompressed bottom-up file's rows are read where they lie, in the
// picture's order, and no whole picture is held.
//
// A run-length coded (RLE8, RLE4) file's codes are run as Qt's reader runs
// them, twice: first without a pixel (whether they give a picture, and
// after which row of codes each row is written no more), then into rows of
// a byte an index, each given once no later code writes it (a bottom-up
// file's last row first: the averaged view is summed out of order into its
// own size). Deltas, ends of rows and of the bitmap, runs past a row's end
// (which Qt's reader writes on into the rows already made) and codes cut
// short show as Qt's reader shows them; what no code writes is index 0, as
// a fresh picture's memory is. Its work is its pixels and its codes, each
// row given once whatever its codes skip.
//
// The decode asks `wanted` before every row (of an RLE file, at each row of
// codes and every 4096 codes) and stops there once it says no.

#include "pictureroad/rowsink.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

#include <functional>

namespace bmprows {

// Whether the BMP in `bytes` is one this decodes: a header Qt's reader
// takes, with a byte after it. A file cut short shows the rows it holds as
// Qt's reader shows them (the rest of a fresh picture's memory: zeros).
bool decodes(const QByteArray &bytes);

// The parts (a null rect: the whole) of the BMP in `bytes` and, when `area`
// is a size no larger than the picture, the picture averaged down to it
// (areascale.h), in one pass.
DecodedRows decode(const QByteArray &bytes, const QList<QRect> &parts,
                   const std::function<bool()> &wanted, const QSize &area = QSize());

} // namespace bmprows

#endif
