#ifndef DECODECOST_H
#define DECODECOST_H

// The decoding work a picture's bytes ask for, read from their structure
// without decoding a pixel, and the bounds a decoder keeps as it decodes. A
// decoder's work is bounded by the picture's size only in part: a PNG or a
// GIF hold far more compressed data than its picture needs, a BMP run far
// more codes, and the text, colour profile and other data beside the
// picture are copied several times over; such bytes are refused, by the
// check before any decoder sees them (a BMP's runs; a GIF's data,
// gifcheck.h), or by the decoder as it reads them (a PNG's image data,
// counted before zlib inflates it: pngrows.h; a JPEG's scans and memory:
// jpegrows.h). Each bound lies above what real encoders write and where a
// picture at all the bounds at once stays within about 100 MB (its own
// bytes included) and 3 s of CPU to decode (tests/bench/bench_picturecost.cpp
// measures the costliest of each). The check of a JPEG or a PNG is the walk
// of its header.

#include "logic/checked.h"
#include "pictureroad/orientation.h"
#include "pictureroad/picturesource.h"

#include <QByteArray>
#include <QSize>

#include <functional>

namespace decodecost {

// A JPEG's work is bounded by its decoder as it decodes (jpegrows.h: the
// scans, the passes they make over the blocks, libjpeg's memory beside the
// coefficients it keeps); the check reads its header alone.
// A PNG's image data, inflated, beyond what the picture's rows take: libpng
// inflates all of it once the last row is read, to the end of the stream
// (an IDAT of 40 MB can inflate to 40 GB). Real encoders write exactly the
// rows. Its blocks and codes are bounded too (below). The decode counts
// them as libpng reads the data, before zlib inflates it, and stops once a
// count is over its bound (pngrows.h, deflatecount.h). What the rows
// themselves cost is bounded by the picture's pixels
// (picturecheck::maxStreamedBytes), and libpng bounds the rest of its work
// itself (pngrows.h).
constexpr qint64 maxPngExtraBytes = 4096;
// The blocks of codes of their own a PNG's image data may be cut into, in
// all (besides the blocks its size takes, below): zlib builds each one's
// codes anew, 4 to 6 us however little it holds. A photograph zlib writes
// at its smallest memory level (a block every 511 codes) of 12 MP of 8-bit
// RGB holds about 60,000, of 16-bit samples more (refused); at its usual
// level every photograph holds a few thousand. At the pixel bound (65 MP
// of RGB) 65,536 of full tables cost the road of a key 2.0 s of CPU at
// load 24 (19,000 of them 1.3 s), a photograph of 60 MiB 1.1 to 1.3 s,
// where 196,999 (as many as its size took) cost it 4.2 s at load 50.
constexpr qint64 maxPngDynamicBlocks = 65536;
// The codes (literals and matches) of a PNG's image data, in all: zlib and
// the decode's count read each one, 5 to 9 ns together, however little it
// writes. A photograph holds about one a byte of its file (12 MP of 16-bit
// samples with grain: 53 million in 59 MiB); literals of one bit, 8 a
// byte, hold 260 million at the pixel bound (65 MP of RGBA in 32 MB: 2.4 s
// of CPU for a key at load 32, where a photograph of 60 MiB takes 1.1 to
// 1.3), refused.
constexpr qint64 maxPngCodes = 128LL * 1024 * 1024;

// The bytes of a run-length coded (RLE) BMP per pixel and per row, beyond
// its headers: the decode reads every code up to the last row (bmprows.h).
// An encoder writes at most a run of one for each pixel (2 bytes) and the
// end of each row (2).
constexpr int maxRleBytesPerPixel = 2;
constexpr int rleHeaderBytes = 2048; // file and info headers, palette
// Besides: a PNG's image data may be cut into no more blocks than real
// encoders write for what it inflates to, fewest of the costly kind: 64
// blocks, one for each 256 bytes and two for each row are taken, of which
// 64, one for each 1024 bytes and one for each row may carry codes of their
// own (dynamic), up to maxPngDynamicBlocks (pngrows.cpp counts them so).
// zlib builds the codes of each block anew, and a dynamic block's tables
// cost it as much as inflating a few kilobytes: 60 MiB of small ones cost
// it 22 times an ordinary PNG's data of that size (deflatecount.h), which
// tooManyPieces names.
// Besides: a PNG chunk may not say it is longer than what is left of the
// file ("the file is cut short."; libpng stops there), which the check's
// walk of the chunk headers finds. A GIF's codes are bounded by its verdict
// (gifcheck.h).

// Besides: an arithmetic-coded JPEG (SOF9 to SOF11, SOF13 to SOF15) is
// refused whatever its size. libjpeg's arithmetic decoder takes an adaptive
// decision for each coefficient of a refinement scan already non-zero,
// whatever the scan's bytes (a grey 4096 x 4096 of 64 scans: 6 to 7 s, some
// 20 times a Huffman-coded scan's pass), and real photographs are
// Huffman-coded.

// Asked between the steps of a check: false once its result is no longer
// wanted.
using Wanted = std::function<bool()>;

// Why a PNG is refused whose image data holds more than maxPngCodes, or is
// cut into more blocks than its size takes (its decode says so: pngrows.h).
inline const char *const tooManyCodes = "its picture data holds too many codes.";
inline const char *const tooManyPieces = "its picture data is cut into too many pieces.";

// Why a PNG, an RLE BMP or a GIF (gifcheck.h) is refused whose data stands
// for more than its picture.
inline const char *const dataTooLong = "its picture data is longer than its picture.";

// What a check gives once `wanted` said no: a refusal its caller drops.
inline const char *const notWanted = "its check was stopped.";

// What the walk of a BMP's, JPEG's or PNG's structure reads of its header
// on its way, where it reads it anyway: the stored picture's size as the
// format's decoder reads it (a JPEG's frame, once the header up to its first
// scan is read; a PNG's IHDR, up to its image data; a BMP's info header, as
// Qt's reader reads it), invalid where that decoder reads no header; and how
// the stored picture turns upright (a JPEG's Exif before its first scan, a
// PNG's first eXIf, before or after its image data: orientation.h).
struct Header
{
    QSize size;
    orientation::Turn turn = orientation::Normal;
    // What a JPEG's decode holds beside its rows: the coefficients libjpeg
    // keeps of a file of several scans (jpegrows::coefficientBytes), 0 of
    // one scan.
    qint64 heldBytes = 0;
};

// The header of a BMP, JPEG or PNG picture in `file` (told apart by their
// first bytes), when decoding its bytes costs no more than real files of
// their size do; otherwise why, in a few plain words for a note ("it has too many
// scans."). Bytes of any other kind pass with no size (the format check is
// not this one's), a GIF's too: its work is its verdict's (gifcheck.h).
// `wanted` is asked at each chunk of a PNG; once it says no the
// check ends as notWanted. The file is read as the walk goes, never held
// whole: a PNG's chunk headers (their data passed over by their lengths:
// only the header and the first eXIf are read; the image data is its
// decode's to count, pngrows.h), a BMP's headers alone.
Checked<Header> check(const PictureSource &file, const Wanted &wanted = {});

// The check of a JPEG (the first bytes say so) in a file: its header, up to
// its first scan, read a window at a time; an arithmetic-coded frame is
// refused.
Checked<Header> checkJpeg(const PictureSource &file);

// The same walk, what it read of the header kept in `header` however far
// it went, also when it refuses: what the bytes say of a header read only
// within them (a file cut short, refused, still tells its orientation).
Checked<> walk(const PictureSource &file, const Wanted &wanted, Header &header);

// The format the first bytes name as Qt's readers tell them apart (bmp, gif,
// jpeg, png); empty for any other bytes.
QByteArray formatOf(const QByteArray &bytes);

} // namespace decodecost

#endif
