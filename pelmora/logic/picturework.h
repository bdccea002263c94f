#ifndef PICTUREWORK_H
#define PICTUREWORK_H

// The decoding work a picture's bytes ask for, read from their structure
// without decoding a pixel. A decoder's work is bounded by the picture's size
// only in part: a JPEG may repeat its scans, a PNG or a GIF hold far more
// compressed data than its picture needs, a BMP run far more codes; such
// bytes are refused before any decoder sees them. Each bound lies well above
// what real encoders write and well below where Qt's readers (libjpeg,
// libpng, Qt's own GIF and BMP readers) spend more than the picture's pixels
// cost.

#include <QByteArray>
#include <QString>

namespace picturework {

// A JPEG's scans. libjpeg reads every scan of a progressive file before it
// gives a line, and each scan costs a pass over the whole picture (about
// 8 ms for one of 4096 x 8192): a repeated scan only draws a warning, so
// thousands of them cost minutes. Progressive encoders write about 10
// scans (libjpeg's own script: 10 for colour, 6 for grey).
constexpr int maxJpegScans = 64;
// A JPEG's marker segments (tables, comments, application data). Qt keeps
// the comment and application segments, and keeping them costs in the
// square of their number (100,000 empty ones: 10 s). Real files hold a few
// dozen; an ICC profile spread over segments takes at most 255.
constexpr int maxJpegSegments = 4096;
// A PNG's image data, inflated, beyond what the picture's rows take: libpng
// inflates all of it, also what follows the last row (an IDAT of 40 MB can
// inflate to 40 GB). Real encoders write exactly the rows. Its blocks are
// bounded as inflatedSize() tells.
constexpr qint64 maxPngExtraBytes = 4096;
// The text of a PNG (tEXt, zTXt and iTXt, the compressed ones inflated) or
// a JPEG (comments): libpng inflates each compressed text up to 8 MB and Qt
// copies every text into the picture (64 MB of PNG text: 5 s; 4,000 small
// compressed ones: 22 s; 64 MB of JPEG comments: 3 s and 390 MB).
constexpr qint64 maxTextBytes = 8 * 1024 * 1024;
// The bytes of a run-length coded (RLE) BMP per pixel and per row, beyond
// its headers: Qt's reader runs every code of the file, also those past the
// last row (64 MB of codes for a picture of one pixel: 2 s). A real encoder
// writes at most 2 bytes a pixel (a run of one each) and 2 a row.
constexpr int maxRleBytesPerPixel = 4;
constexpr int rleHeaderBytes = 2048; // file and info headers, palette
// Besides: a PNG chunk may not say it is longer than what is left of the
// file (libpng takes memory for a whole text or palette chunk before it
// reads it: a 100-byte file whose text says 1 GB costs 1 GB and 5 s); a
// GIF's LZW codes must be plain and stand for at most
// gifcheck::maxExtraPixels more pixels than their frame (gifcheck.h).

// Why decoding the bytes of a BMP, GIF, JPEG or PNG picture (told apart by
// their first bytes) would cost more than real files of their size do, in a
// few plain words for a note ("it has too many scans."); empty when they keep
// to the bounds, and for bytes of any other kind (the format check is not
// this one's).
QString fault(const QByteArray &bytes);

// The format the first bytes name as Qt's readers tell them apart (bmp, gif,
// jpeg, png); empty for any other bytes.
QByteArray formatOf(const QByteArray &bytes);

// The number of bytes the zlib stream in `bytes` inflates to, counted
// without inflating, up to the end of its last block, to where zlib would
// stop on bad data, or to the end of the bytes. Counting stops once the
// number is over `limit` (a number over the limit is returned), or past the
// blocks real encoders write for that many bytes: zlib builds the codes of
// each block anew (5 million empty blocks, 63 MB: 4 s), and encoders end a
// block after thousands of codes, at the most at every row (64 blocks and one
// for each 256 bytes, and two for each row of a PNG, are taken).
qint64 inflatedSize(const QByteArray &bytes, qint64 limit);

} // namespace picturework

#endif
