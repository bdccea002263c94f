#ifndef GIFROWS_H
#define GIFROWS_H

// The first frame of a still GIF decoded row by row with giflib (DGifOpen
// over the file's bytes, DGifGetLine), each row of the screen given to a
// RowSink that keeps only what a place shows. What is held is a chunk of
// the file, giflib's tables, a row of indices and a row of pixels.
//
// A whole frame shows as Qt's reader shows it: its indices coloured by its
// own palette, else the screen's; laid on the screen at its offset and cut
// by it; the transparent index see-through (a picture with a transparent
// index has alpha, ARGB32, whether or not a pixel uses it); the screen the
// frame leaves on the transparent colour (with one) or the screen's
// background colour (without a palette of its own), else on pixels of 0.
// An interlaced frame's rows come in four passes and are put where they
// fall (the averaged view summed out of order into its own size).
//
// A damaged frame is shown as far as giflib decodes it: the row giflib
// fails in (a bad code, data cut short, its end code early) and every row
// after it show the screen's fill. Such a frame need not look as Qt's
// reader draws it; what it costs is bounded as any frame's is.
//
// What the decode costs is bounded by what giflib is given: the file (its
// format's bound), the one frame, and of that frame's data no more than
// gifread::maxDataBytes of its pixels; giflib's read reaches nothing past
// it, so its codes are at most those bytes'. The costliest are clear codes:
// the input counts them as it gives giflib the frame's data
// (gifread::CutCount), and once they cost more than gifread::maxClearCodes
// (about 0.9 s of giflib's CPU; figures there) gives giflib nothing more,
// the decode refused with gifcheck::cutTooOften (DecodedRows::whyNot). The
// check steps over the codes: this count is the only one.
// `wanted` is asked at every read giflib
// makes (a sub-block of data is two reads) and before every row given; the
// decode stops at its first no, stopped.

#include "pictureroad/picturesource.h"
#include "pictureroad/rowsink.h"

#include <QList>
#include <QRect>
#include <QSize>

#include <functional>

namespace gifrows {

// The parts (each within the picture) of the first frame of the GIF in
// `source` and, when `area` is a size no larger than the picture, the whole
// averaged down to it, in one pass; nothing when giflib does not open it
// or its frame's code size is not one encoders write (2 to 8); refused
// (whyNot) when its codes given to giflib cost more than
// gifread::maxClearCodes.
DecodedRows decodeFirstFrame(const PictureSource &source, const QList<QRect> &parts,
                             const std::function<bool()> &wanted, const QSize &area = QSize());

} // namespace gifrows

#endif
