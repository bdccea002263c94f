#ifndef DEFLATECOUNT_H
#define DEFLATECOUNT_H

// What a zlib stream inflates to, counted from its codes without inflating
// it: the bytes, and the blocks it is cut into. The picture check counts a
// PNG's image data this way before libpng inflates it (decodecost.h).
//
// Why count at all, now that libpng bounds its own work and a stale decode
// stops at its next read: what zlib spends on a block is not bounded by
// the bytes it writes. Inflated by zlib into a buffer of 64 KB, 60 MiB of
// each (a machine busy with builds, load 40 to 70):
//   an ordinary PNG's data: 12 MP of 16-bit RGB with grain
//   in its low bits (65 MiB, 72 MB of rows)               0.48 s
//   empty stored blocks (12.6 million)                     0.10 s
//   empty blocks of the fixed codes (50 million)           1.2 s
//   empty blocks of their own full tables (373,000)        2.2 s
//   empty blocks of their own small tables (2.7 million)  10.8 s
// A block of codes of its own costs zlib 4 to 6 us however little it holds,
// 22 times an ordinary file of the same bytes; only its codes say where it
// ends, so each is walked (decodecost.h bounds their number by what real
// encoders write).
//
// Why walk the codes rather than inflate with zlib and count its blocks:
// the walk reads each code once and writes nothing. Measured on the same
// PNG image data, walked here against inflated by zlib into a buffer of
// 64 KB: an 8K photograph (100 MB in 51) 221 against 409 ms; 1-bit
// literals (260 MB in 32) 567 against 650; zero rows (long matches, 260 MB
// in 0.3) 6 against 618, since a match of 258 bytes is one addition here
// and 258 bytes written there. The walk stops as soon as a count is over
// its limit, with no buffer of the inflated size.

#include "pictureroad/picturesource.h"

#include <QByteArray>

#include <functional>

namespace deflatecount {

// A range of the bytes, from `from` up to `to`.
struct Span
{
    qint64 from, to;
};

// The ranges the stream lies in, one at a time, in order (a PNG's image
// data lies in its IDAT chunks): false once there are no more.
using Ranges = std::function<bool(Span &)>;

// One range, then no more.
Ranges only(Span span);

// Where counting stops: once a count is over its limit.
struct Limits
{
    qint64 bytes;
    qint64 blocks;
    // Blocks of their own codes (dynamic): zlib reads and builds a code of
    // up to 316 lengths for each, about as much work as inflating a few
    // kilobytes, where a stored or fixed block costs it next to nothing.
    qint64 dynamicBlocks;
    // The codes (literals and matches): what reading them costs an
    // inflater, a few nanoseconds each.
    qint64 codes = qint64(1) << 62;
};

struct Counted
{
    qint64 bytes = 0;         // inflated
    qint64 blocks = 0;        // begun, of every kind
    qint64 dynamicBlocks = 0; // begun, of their own codes
    qint64 codes = 0;         // literals and matches
    bool stopped = false;     // `wanted` said no: the counts stop where it was asked
};

// The stream in `ranges` of `source` (read a chunk at a time as the count
// goes, a stored block's bytes passed over unread) counted up to the end of its last
// block, to where zlib would stop on bad data (a bad block type, a stored
// length whose complement does not match, a code length table zlib
// refuses, a code no table holds), or to the end of the ranges; counting
// stops once a count is over its limit (that count is then over it), or once
// `wanted` (when given, asked before each read of the bytes, every 64 KiB
// of the stream) says no. The two header bytes and the checksum are
// not checked: zlib refusing them only stops it sooner. A distance back past
// the start is not checked either, for the same reason.
Counted count(const PictureSource &source, Ranges ranges, const Limits &limits,
              const std::function<bool()> &wanted = {});

} // namespace deflatecount

#endif
