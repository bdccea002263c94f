#ifndef DEFLATECOUNT_H
#define DEFLATECOUNT_H

// What a zlib stream inflates to, counted from its codes without inflating
// it: the bytes, the blocks it is cut into and the codes it reads, fed the
// stream's bytes as they come. A PNG's decode feeds it the image data as
// libpng reads it, before zlib inflates a byte of it, and stops once a
// count is over its limit (pngrows.h; the limits and why each: decodecost.h).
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

#include <QtGlobal>

#include <memory>

namespace deflatecount {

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
};

// A zlib stream counted as its bytes are fed, in pieces of any size: each
// piece is walked as far as it goes, and a step it ends within (a block's
// header, a dynamic block's code tables, at most a few hundred bytes, or one
// literal or match, at most 48 bits) is walked again from its start once
// the next piece comes; only the bytes of that step are kept meanwhile.
//
// The stream is counted up to the end of its last block, or to where zlib
// would stop on bad data (a bad block type, a stored length whose
// complement does not match, a code length table zlib refuses, a code no
// table holds); a stored block's bytes are passed over, counted as they
// come. The walk stops once a count is over its limit: at the code (or
// stored byte) that takes the bytes or the codes over theirs, at the end of
// the block that takes the blocks over theirs; a piece fed after it stops
// is passed over, so the counts are the same however the stream is cut into
// pieces. The two header bytes and the checksum are not checked: zlib
// refusing them only stops it sooner. A distance back past the start is not
// checked either, for the same reason.
class Counter
{
public:
    explicit Counter(const Limits &limits);
    ~Counter();
    Counter(const Counter &) = delete;
    Counter &operator=(const Counter &) = delete;

    void feed(const char *bytes, qint64 count);
    // What the pieces fed so far hold, counted a whole step at a time.
    const Counted &counted() const;
    // Whether a count is over its limit.
    bool over() const;

private:
    struct Walk;
    std::unique_ptr<Walk> walk;
};

} // namespace deflatecount

#endif
