#ifndef BMPROWS_H
#define BMPROWS_H

// An uncompressed BMP decoded row by row to the pixels Qt's reader gives
// (palettes, 16-bit pixels, bit-field masks and their alpha as it gives
// them), each row given to a RowSink that keeps only what a place shows.
// The file's bytes are all in memory, so a bottom-up file's rows are read
// where they lie, in the picture's order, and no whole picture is held.
//
// The decode asks `wanted` before every row and stops there once it says no.

#include "logic/rowsink.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

#include <functional>

namespace bmprows {

// Whether the BMP in `bytes` is one this decodes: a header Qt's reader
// takes, not run-length coded, and every row's bytes in the file. Others
// (RLE files, cut-short files) are left to Qt's reader, which decodes them
// whole.
bool decodes(const QByteArray &bytes);

// The parts (a null rect: the whole) of the BMP in `bytes` and, when `area`
// is a size no larger than the picture, the picture averaged down to it
// (areascale.h), in one pass.
DecodedRows decode(const QByteArray &bytes, const QList<QRect> &parts,
                   const std::function<bool()> &wanted, const QSize &area = QSize());

} // namespace bmprows

#endif
