#ifndef DECODECOST_H
#define DECODECOST_H

// The decoding work a picture's bytes ask for, read from their structure
// without decoding a pixel. A decoder's work is bounded by the picture's size
// only in part: a PNG or a GIF hold far more compressed data than its
// picture needs, a BMP run far more codes, and the text, colour profile and
// other data beside the picture are copied several times over; such bytes
// are refused before any decoder sees them. Each bound lies above what real
// encoders write and where a picture at all the bounds at once stays within
// about 100 MB (its own bytes included) and 3 s of CPU to decode
// (tests/bench/bench_picturecost.cpp measures the costliest of each). A
// JPEG, which may repeat its scans or keep every coefficient of a large
// picture, is bounded by its decoder as it decodes (jpegrows.h); its check
// is the walk of its header.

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
// inflates all of it, also what follows the last row (an IDAT of 40 MB can
// inflate to 40 GB). Real encoders write exactly the rows. Its blocks are
// bounded too (below).
constexpr qint64 maxPngExtraBytes = 4096;
// What libpng's decode of a PNG's image data costs, estimated from the
// check's walk of it, in picoseconds of CPU (a quiet machine, the road's
// whole work on a key, the check included): zlib writes every byte it
// inflates and libpng passes over each row (3 ns a byte of the rows); zlib
// and the walk read every code: 2.5 ns a code (1-bit literals: 8 a byte),
// or 10 ns a byte of the coded data where literals and matches alternate,
// as in photographs, whichever is more; and both build the codes of each
// block of its own codes (11 us for full tables: zlib 7, the walk 3 to 4).
// A PNG whose estimate is over maxPngDecodePicoseconds is refused: with
// what the wallpaper's views add (about 0.2 s) its choice keeps within
// about a second. An 8K photograph saved as a PNG of 53 MB (100 MB of
// rows, 51 MB of codes in 1,743 blocks) estimates 0.83 s, a photograph's
// 12 MP of 16-bit samples in 57 MB (2,964 blocks) 0.85, the rows of 64 Mi
// pixels of 8-bit samples at the most 0.81 (what the rows allow beyond
// that: 0.04 s of codes, or 4 MB of a photograph's data); 256 MB of 1-bit
// literals would estimate 1.4 s.
constexpr qint64 pngPicosecondsPerRowByte = 3000;
constexpr qint64 pngPicosecondsPerCode = 2500;
constexpr qint64 pngPicosecondsPerCodedByte = 10000;
constexpr qint64 pngPicosecondsPerDynamicBlock = 11000LL * 1000;
constexpr qint64 maxPngDecodePicoseconds = 850LL * 1000 * 1000 * 1000;

// The text of a PNG (tEXt, zTXt and iTXt, the compressed ones inflated) or
// a JPEG (comments). Qt copies a text about five times (a PNG's) to eight
// times (a JPEG's comments: into the picture's description too), and libpng
// inflates each compressed text up to 8 MB. Real pictures hold a few
// kilobytes of text (a large XMP packet: a few hundred).
constexpr qint64 maxTextBytes = 1024 * 1024;
// A colour profile: the ICC_PROFILE segments of a JPEG, the iCCP chunk of a
// PNG inflated (libpng inflates it all, to its last empty block, before it
// finds it too large). Qt keeps two or three copies. Real profiles are a few
// kilobytes (sRGB, a display's) to a few hundred (a camera's, a printer's
// CMYK: 0.5 to 2 MB for the largest press profiles).
constexpr qint64 maxProfileBytes = 4 * 1024 * 1024;
// The other data a decoder keeps beside the picture, copied two to five
// times: a JPEG's APP1 segments (Exif and XMP, which Qt reads) and APP2
// segments other than the profile's; a PNG's sPLT, eXIf, pCAL and sCAL
// chunks. Exif is at most 64 KB, XMP a few hundred.
constexpr qint64 maxKeptBytes = 2 * 1024 * 1024;
// The bytes of a run-length coded (RLE) BMP per pixel and per row, beyond
// its headers: Qt's reader runs every code of the file, also those past the
// last row, at about 40 ns a byte. An encoder writes at most a run of one
// for each pixel (2 bytes) and the end of each row (2).
constexpr int maxRleBytesPerPixel = 2;
constexpr int rleHeaderBytes = 2048; // file and info headers, palette
// Besides: a zlib stream (a PNG's image data, its compressed text and
// profile) may be cut into no more blocks than real encoders write for what
// it inflates to, fewest of the costly kind: 64 blocks, one for each 256
// bytes and two for each row of a PNG are taken, of which 64, one for each
// 1024 bytes and one for each row may carry codes of their own (dynamic).
// zlib builds the codes of each block anew, and a dynamic block's tables
// cost it as much as inflating a few kilobytes.
// Besides: a PNG chunk may not say it is longer than what is left of the
// file (libpng takes memory for a whole text or palette chunk before it
// reads it: a 100-byte file whose text says 1 GB costs 1 GB and 5 s). A
// GIF's codes are bounded by its verdict (gifcheck.h).

// Besides: an arithmetic-coded JPEG (SOF9 to SOF11, SOF13 to SOF15) is
// refused whatever its size. libjpeg's arithmetic decoder takes an adaptive
// decision for each coefficient of a refinement scan already non-zero,
// whatever the scan's bytes (a grey 4096 x 4096 of 64 scans: 6 to 7 s, some
// 20 times a Huffman-coded scan's pass), and real photographs are
// Huffman-coded.

// Asked between the steps of a check: false once its result is no longer
// wanted.
using Wanted = std::function<bool()>;

// Why a PNG, an RLE BMP or a GIF (gifcheck.h) is refused whose data stands
// for more than its picture.
inline const char *const dataTooLong = "its picture data is longer than its picture.";

// Why a PNG is refused whose decode costs more than maxPngDecodePicoseconds.
inline const char *const tooCostly = "its picture data would take more than a second to decode.";

// What a check gives once `wanted` said no: a refusal its caller drops.
inline const char *const notWanted = "its check was stopped.";

// What the walk of a BMP's, JPEG's or PNG's structure reads of its header
// on its way, where it reads it anyway: the stored picture's size as the
// format's decoder reads it (a JPEG's frame, once the header up to its first
// scan is read; a PNG's IHDR, up to its image data; a BMP's info header, as
// Qt's reader reads it), invalid where that decoder reads no header; and how
// the stored picture turns upright (a JPEG's Exif before its first scan, a
// PNG's eXIf before its image data: orientation.h).
struct Header
{
    QSize size;
    orientation::Turn turn = orientation::Normal;
    // What a JPEG's decode holds beside its rows: the coefficients libjpeg
    // keeps of a file of several scans (jpegrows::coefficientBytes), 0 of
    // one scan.
    qint64 heldBytes = 0;
};

// Whether a picture of the header is taken (its size), asked before the
// walk of a PNG's image data, its costliest step: where not, the check ends
// with that refusal.
using Fits = std::function<Checked<>(const Header &)>;

// The header of a BMP, JPEG or PNG picture in `file` (told apart by their
// first bytes), when decoding its bytes costs no more than real files of
// their size do; otherwise why, in a few plain words for a note ("it has too many
// scans."). Bytes of any other kind pass with no size (the format check is
// not this one's), a GIF's too: its work is its verdict's (gifcheck.h).
// `fits`, when given, is asked of a PNG's header before its image data.
// `wanted` is asked between steps of about a millisecond (deflatecount.h);
// once it says no the check ends as notWanted. The file is read as the
// walk goes, a chunk at a time, never held whole: a PNG's chunks and the
// zlib streams its check counts (deflatecount.h), a BMP's headers alone.
Checked<Header> check(const PictureSource &file, const Wanted &wanted = {},
                      const Fits &fits = {});

// The check of a JPEG (the first bytes say so) in a file: its header, up to
// its first scan, read a window at a time; an arithmetic-coded frame is
// refused.
Checked<Header> checkJpeg(const PictureSource &file);

// The same walk, what it read of the header kept in `header` however far
// it went, also when it refuses: what the bytes say of a header read only
// within them (a file cut short, refused, still tells its orientation).
Checked<> walk(const PictureSource &file, const Wanted &wanted, Header &header,
               const Fits &fits = {});

// The format the first bytes name as Qt's readers tell them apart (bmp, gif,
// jpeg, png); empty for any other bytes.
QByteArray formatOf(const QByteArray &bytes);

} // namespace decodecost

#endif
