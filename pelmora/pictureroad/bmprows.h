#ifndef BMPROWS_H
#define BMPROWS_H

// A BMP decoded row by row to the pixels Qt's reader gives (palettes,
// 16-bit pixels, bit-field masks and their alpha as it gives them, run-
// length codes as encoders write them), each row given to a RowSink that keeps
// only what a place shows. The file is read as the rows ask for it
// (picturesource.h), never held whole: an uncompressed file's rows a band
// of about a chunk at a time where they lie (a bottom-up file's from its
// end back, in the picture's order), a run-length coded file's codes a
// chunk at a time front to back; and no whole picture is held.
//
// Qt's BMP reader decodes only the whole picture (no part, no smaller
// size), as 8 bits a pixel or more: measured against it, the whole decoded
// by QImageReader and the views made of it as the road makes them of a
// whole (a key's: the fit frame averaged, the natural part; the
// wallpaper's: nine parts, the tile, the stretched view averaged), peak
// memory over the file's bytes and CPU (two runs, on a machine busy with
// builds):
//   8K (7680 x 4320), 8 bits, 33 MB  key  Qt +40 MB 0.2-0.4 s, here +1 MB 0.03 s
//                                    wall Qt +50 MB 0.4-0.6 s, here +33 MB 0.2-0.3 s
//   8K, RLE8                         key  Qt +40 MB 1.0 s, here +1 MB 0.5 s
//                                    wall Qt +50 MB 1.0-1.3 s, here +59 MB 0.8-1.0 s
//   65 MP (10000 x 6500), 4 bits     key  Qt +71 MB 0.6-0.8 s, here +1 MB 0.1 s
//                                    wall Qt +81 MB 0.6-0.8 s, here +33 MB 0.2-0.3 s
//   65 MP, RLE8                      key  Qt +71 MB 2.0-2.2 s, here +1 MB 1.0 s
//                                    wall Qt +81 MB 2.0-2.3 s, here +59 MB 1.3-1.4 s
// (the wallpaper's views are 33 MB themselves; the RLE8 rows of codes run
// twice, as Qt's reader runs them). Run once, as below, through the road's
// benchmark (load 25 to 37): 64 MiB of RLE8 runs of one (33.6 MP) key 0.62
// -> 0.27 s, wall 0.73 -> 0.39 s, +37 MB, where Qt's reader alone, at the
// wallpaper's size, takes 2.8 s and +135 MB; the RLE file at its bound key
// 0.32 -> 0.07 s, wall 0.41 -> 0.18 s. Of more than 8 bits a pixel, the
// file bound keeps a picture to 33 megapixels (16 bits), 22 (24) or 16 (32).
//
// A run-length coded (RLE8, RLE4) file's codes are run once, front to back,
// into a row of indices (a byte each), each row given as the codes move
// past it (a bottom-up file's last row first: the averaged view is summed
// of the picture turned over, then turned back), what no code writes index
// 0. The codes an encoder writes show as Qt's reader shows them; a damaged
// file need not: a run past its row's end is cut there (Qt's reader writes
// on into the rows already made), a code cut short ends the codes, and its
// work stays its pixels and its codes, read once, a row held.
//
// The decode asks `wanted` before every row (of an RLE file, every 4096
// codes besides) and stops there once it says no.

#include "pictureroad/picturesource.h"
#include "pictureroad/rowsink.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

#include <functional>

namespace bmprows {

// Whether the BMP in `source` is one this decodes: a header Qt's reader
// takes, with a byte after it. A file cut short shows the rows it holds
// whole as Qt's reader shows them, the rest index 0 (zeros).
bool decodes(const PictureSource &source);

// The parts (a null rect: the whole) of the BMP in `source` and, when `area`
// is a size no larger than the picture, the picture averaged down to it
// (areascale.h), in one pass.
DecodedRows decodeBmp(const PictureSource &source, const QList<QRect> &parts,
                      const std::function<bool()> &wanted, const QSize &area = QSize());

} // namespace bmprows

#endif
