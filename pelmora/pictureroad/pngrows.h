#ifndef PNGROWS_H
#define PNGROWS_H

// A PNG decoded row by row with libpng, to the pixels Qt's reader gives
// (palettes, grey, transparency and 16-bit samples as it gives them: 16-bit
// samples rounded to 8 as rows come, as Qt converts its 64-bit pixels),
// each row given to a RowSink that keeps only what a place shows. A whole
// decode holds the picture at up to 8 bytes a pixel; this holds a row.
//
// An interlaced PNG's passes come one after another, each a smaller picture
// of its own rows; each pass row is given where its pixels fall, so that no
// whole picture is held for them either.
//
// libpng bounds its own work: a side over picturecheck::maxSide is refused
// at the header (png_set_user_limits), no chunk beside the image data is
// kept (text, profiles, Exif and the rest are passed over unread, however
// long; libpng's chunk cache and chunk memory bounded besides: pngrows.cpp),
// and only the rows a place needs are read: the image data past the last of
// them is never inflated unless the last row is asked for (then libpng
// inflates all that follows it, to the end of the stream).
//
// What zlib spends on the image data is bounded as it is read: every byte
// libpng reads passes a walk of the file's chunks first, which counts the
// image data (deflatecount.h) before libpng is given it: what it inflates
// to, its blocks, those of their own codes, and its codes, against the
// bounds its header sets (decodecost.h: maxPngExtraBytes past the rows,
// maxPngDynamicBlocks, maxPngCodes, and the blocks its size takes). Once a
// count is over its bound the decode stops there, its piece never
// inflated, and says why (DecodedRows::whyNot: decodecost's dataTooLong,
// tooManyPieces, tooManyCodes). The decode asks `wanted` before every row
// and at every read of the file (libpng reads the image data 8 KiB at a
// time), and stops there once it says no.

#include "pictureroad/picturesource.h"
#include "pictureroad/rowsink.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

#include <functional>

namespace pngrows {

// How `area` is made of the rows: averaged (areascale.h; no larger than the
// picture), or as Qt's PNG reader scales while it reads, to its pixels,
// where it reads so (qtScalesAsItReads).
enum class Area { Averaged, AsQtReader };

// Whether Qt's PNG reader scales the PNG in `file` to `scaled` as it reads
// its rows, light on memory: an 8-bit RGB or RGBA picture, not interlaced,
// made smaller. Others it decodes whole first (a 16-bit picture at 8 bytes
// a pixel), then scales.
bool qtScalesAsItReads(const PictureSource &file, const QSize &scaled);

// The parts (a null rect: the whole) of the PNG in `file`, read a chunk at
// a time as libpng asks, and, when `area` is a size, the picture scaled to
// it as `how` says, in one pass; none, and why, where its image data goes
// over a bound (above).
DecodedRows decodePng(const PictureSource &file, const QList<QRect> &parts,
                      const std::function<bool()> &wanted, const QSize &area = QSize(),
                      Area how = Area::Averaged);

} // namespace pngrows

#endif
