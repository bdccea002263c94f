#include "pictureroad/deflatecount.h"

#include <QtEndian>

#include <array>
#include <vector>

namespace deflatecount {

namespace {

struct Huffman;
enum class Codes;

// The bits of byte ranges read one after another, lowest bit first, as
// deflate packs them; the ranges come one at a time from `next`, and their
// bytes are read from the source a window at a time (a stored block's
// passed over unread), `wanted` asked before each read.
class Bits
{
public:
    Bits(const PictureSource &source, Ranges ranges, const std::function<bool()> &wanted)
        : source(source), next(std::move(ranges)), wanted(wanted)
    {
    }

    // Whether `wanted` said no: no bytes are read since.
    bool stopped = false;

    // Holds at least `count` bits (up to 32) when the bytes have them.
    bool fill(int count)
    {
        if (held >= count)
            return true;
        if (stop - here >= 8) {
            takeWord();
            return true;
        }
        while (held < count) {
            if (here == stop && !load())
                return false;
            buffer |= quint64(*here++) << held;
            held += 8;
        }
        return true;
    }
    // As many whole bytes as the buffer takes, at once, of the 8 or more
    // left in the window. The buffer's bits past `held` then hold the start
    // of the bytes that follow (`here` on), which a later fill ORs in again
    // at the same place; a move of `here` elsewhere clears them.
    void takeWord()
    {
        buffer |= qFromLittleEndian<quint64>(here) << held;
        here += (63 - held) / 8;
        held |= 56;
    }
    // The next `count` bits (up to 32) without taking them; fill() first.
    quint32 peek(int count) const { return quint32(buffer & ((quint64(1) << count) - 1)); }
    void drop(int count)
    {
        buffer >>= count;
        held -= count;
    }
    // The next `count` bits (up to 32); false at the end of the bytes.
    bool take(int count, int &value)
    {
        if (!fill(count))
            return false;
        value = int(peek(count));
        drop(count);
        return true;
    }
    // Where the next whole byte not yet taken lies in the source.
    qint64 position() const { return offset() - held / 8; }
    // Drops the bits left of the current byte.
    void toByte() { drop(held % 8); }
    // Passes over up to `count` whole bytes (at a byte boundary), reading
    // none of them; the number passed over.
    qint64 skip(qint64 count)
    {
        qint64 done = 0;
        while (done < count && held >= 8) {
            drop(8);
            ++done;
        }
        while (done < count) {
            qint64 at = offset();
            if (at >= rangeEnd && !toRange(at))
                break;
            const qint64 step = qMin(count - done, rangeEnd - at);
            moveTo(at + step);
            done += step;
        }
        return done;
    }

private:
    // Where the next byte lies in the source.
    qint64 offset() const { return windowAt + (here - base); }

    // Moves `at` to the next range holding a byte; false when none is left.
    bool toRange(qint64 &at)
    {
        while (at >= rangeEnd) {
            Span span;
            if (!next(span))
                return false;
            at = span.from;
            rangeEnd = span.to;
        }
        moveTo(at);
        return true;
    }

    // Points at `at`: within the window when it holds it, else at an empty
    // window there.
    void moveTo(qint64 at)
    {
        buffer &= (quint64(1) << held) - 1;
        const qint64 windowEnd = windowAt + qint64(window.size());
        if (base && at >= windowAt && at <= windowEnd) {
            here = base + (at - windowAt);
            stop = base + (qMax(at, qMin(rangeEnd, windowEnd)) - windowAt);
            return;
        }
        window.clear();
        base = here = stop = nullptr;
        windowAt = at;
    }

    // Reads the window at the next byte of the ranges; false at their end,
    // or where the source holds no more (cut short since it was checked).
    bool load()
    {
        qint64 at = offset();
        if (!toRange(at))
            return false;
        if (here == stop) {
            if (stopped || (wanted && !wanted())) {
                stopped = true;
                return false;
            }
            window.resize(size_t(SourceReader::chunkBytes));
            const qint64 got = source.read(at, reinterpret_cast<char *>(window.data()),
                                           SourceReader::chunkBytes);
            window.resize(size_t(qMax<qint64>(got, 0)));
            windowAt = at;
            base = here = window.data();
            stop = base + qMin<qint64>(rangeEnd - at, qint64(window.size()));
            if (window.empty())
                base = here = stop = nullptr;
        }
        return here != stop;
    }

    friend bool countCodes(Bits &in, const Huffman &lengths, const Huffman &distances,
                           Counted &out, const Limits &limits);

    const PictureSource &source;
    Ranges next;
    const std::function<bool()> &wanted;
    std::vector<unsigned char> window;
    qint64 windowAt = 0; // where the window's first byte lies
    const unsigned char *base = nullptr;
    const unsigned char *here = nullptr;
    const unsigned char *stop = nullptr; // the end of the range within the window
    qint64 rangeEnd = 0;
    quint64 buffer = 0;
    int held = 0;
};

// A canonical Huffman code: the number of codes of each length and the
// symbols in code order, and for the first fastBits bits an entry for every
// code no longer than that.
constexpr int fastBits = 10;

const short lengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                              31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const short lengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const short distanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// What a code of the table stands for, in the top two bits of its entry: a
// literal (one byte), the length or distance of a match, or anything else
// (the end of a block, a symbol zlib refuses, a code of the code lengths).
enum Kind : quint32 { Literal = 1, Match = 2, Other = 3 };

// The alphabet a code is of.
enum class Alphabet { CodeLengths, Lengths, Distances };

// A table entry: the code's length (bits 0-5, of which 4 and 5 are clear,
// so that the entry shifts the buffer by it as it is; 0: a longer code),
// its symbol (6-14), the extra bits that follow it (15-19), what it adds to
// the count besides them (20-28: one for a literal, a length's base) and
// its kind (30-31).
quint32 entryOf(Alphabet alphabet, int symbol, int length)
{
    quint32 kind = Other;
    quint32 extra = 0;
    quint32 adds = 0;
    if (alphabet == Alphabet::Lengths && symbol < 256) {
        kind = Literal;
        adds = 1;
    } else if (alphabet == Alphabet::Lengths && symbol > 256 && symbol <= 285) {
        kind = Match;
        extra = quint32(lengthExtra[symbol - 257]);
        adds = quint32(lengthBase[symbol - 257]);
    } else if (alphabet == Alphabet::Distances && symbol <= 29) {
        kind = Match;
        extra = quint32(distanceExtra[symbol]);
    }
    return kind << 30 | adds << 20 | extra << 15 | quint32(symbol) << 6 | quint32(length);
}

int codeBits(quint32 entry)
{
    return int(entry & 63);
}
int extraBits(quint32 entry)
{
    return int(entry >> 15 & 31);
}

struct Huffman
{
    std::array<short, 16> count{};
    std::array<short, 320> symbol{};
    std::array<quint32, 1 << fastBits> fast{}; // entryOf(); 0: a longer code
    // Where the canonical walk stands past the first fastBits lengths.
    int longFirst = 0;
    int longIndex = 0;
};

// Builds the code of the lengths; false when it is over-subscribed (zlib
// stops there). An incomplete code is taken: zlib refuses most of them
// before decoding, which only ends its work sooner.
bool build(Huffman &h, const short *lengths, int n, Alphabet alphabet)
{
    h.count.fill(0);
    for (int i = 0; i < n; ++i)
        ++h.count[lengths[i]];
    int left = 1;
    for (int len = 1; len < 16; ++len) {
        left = left * 2 - h.count[len];
        if (left < 0)
            return false;
    }
    std::array<short, 16> offsets{};
    for (int len = 1; len < 15; ++len)
        offsets[len + 1] = short(offsets[len] + h.count[len]);
    for (int i = 0; i < n; ++i)
        if (lengths[i] != 0)
            h.symbol[offsets[lengths[i]]++] = short(i);
    // The short codes in the table, indexed by their bits as they arrive
    // (first bit lowest).
    h.fast.fill(0);
    int code = 0;
    int index = 0;
    // The code's bits reversed, kept as the code counts up: one added at
    // its highest bit (the first to arrive is lowest); a code one bit longer
    // adds a zero bit at the end, which leaves the reversed bits as they are.
    int reversed = 0;
    for (int len = 1; len <= fastBits; ++len) {
        for (int i = 0; i < h.count[len]; ++i, ++code, ++index) {
            const quint32 entry = entryOf(alphabet, h.symbol[index], len);
            for (int fill = reversed; fill < (1 << fastBits); fill += 1 << len)
                h.fast[fill] = entry;
            int carry = 1 << (len - 1);
            while (reversed & carry)
                carry >>= 1;
            reversed = carry != 0 ? (reversed & (carry - 1)) + carry : 0;
        }
        code <<= 1;
    }
    h.longFirst = code;
    h.longIndex = index;
    return true;
}

// The first `count` bits in the order they arrive, first bit highest.
int reversed(quint32 bits, int count)
{
    int value = 0;
    for (int bit = 0; bit < count; ++bit)
        value = value << 1 | int((bits >> bit) & 1);
    return value;
}

// The next symbol, or -1 at the end of the bytes or on a code the code lacks.
// Codes are canonical: at each length they follow the shorter ones.
int readSymbol(Bits &in, const Huffman &h)
{
    int code = 0;
    int first = 0;
    int index = 0;
    int len = 1;
    if (in.fill(fastBits)) {
        const quint32 bits = in.peek(fastBits);
        const quint32 entry = h.fast[bits];
        in.drop(entry != 0 ? codeBits(entry) : fastBits);
        if (entry != 0)
            return int(entry >> 6 & 0x1FF);
        // A longer code: on from where the table ends.
        code = reversed(bits, fastBits) << 1;
        first = h.longFirst;
        index = h.longIndex;
        len = fastBits + 1;
    }
    // One bit at a time: the long codes, and the last bits of the bytes.
    for (; len < 16; ++len) {
        int bit;
        if (!in.take(1, bit))
            return -1;
        code |= bit;
        const int count = h.count[len];
        if (code - count < first)
            return h.symbol[index + (code - first)];
        index += count;
        first = (first + count) << 1;
        code <<= 1;
    }
    return -1;
}

// The bytes a block of Huffman codes inflates to and its codes, added to
// `out`: up to its end code (true), or to where zlib would stop (or the
// bytes end) before it, or once the bytes or the codes are over their
// limits.
bool countCodes(Bits &in, const Huffman &lengths, const Huffman &distances, Counted &out,
                const Limits &limits)
{
    const qint64 until = limits.bytes;
    constexpr quint64 fastMask = (1 << fastBits) - 1;
    // A length's code and extra bits, a distance's code and extra bits.
    constexpr int mostMatchBits = fastBits + 5 + fastBits + 13;
    qint64 counted = out.bytes;
    qint64 codes = out.codes;
    const auto leave = [&](bool ended) {
        out.bytes = counted;
        out.codes = codes;
        return ended;
    };
    for (;;) {
        // While the window has 8 bytes ahead, the buffer is filled a word at
        // a time and kept in locals (the count's additions cannot touch
        // it), and every code the tables hold whole is read from it: a
        // literal, or a match whose codes are short (of the fixed codes,
        // all but a few), whose bits are at most mostMatchBits.
        quint64 buffer = in.buffer;
        int held = in.held;
        const unsigned char *here = in.here;
        const unsigned char *const stop = in.stop;
        while (counted <= until && codes <= limits.codes) {
            if (held < mostMatchBits) {
                if (stop - here < 8)
                    break;
                buffer |= qFromLittleEndian<quint64>(here) << held;
                here += (63 - held) / 8;
                held |= 56;
            }
            const quint32 entry = lengths.fast[buffer & fastMask];
            if (entry >> 30 == Literal) {
                buffer >>= codeBits(entry);
                held -= codeBits(entry);
                ++counted;
                ++codes;
                continue;
            }
            if (entry >> 30 != Match)
                break;
            const int lengthBits = codeBits(entry) + extraBits(entry);
            const quint32 far = distances.fast[(buffer >> lengthBits) & fastMask];
            if (far >> 30 != Match)
                break;
            counted += (entry >> 20 & 0x1FF)
                       + ((buffer >> codeBits(entry)) & ((1u << extraBits(entry)) - 1));
            ++codes;
            const int used = lengthBits + codeBits(far) + extraBits(far);
            buffer >>= used;
            held -= used;
        }
        in.buffer = buffer;
        in.held = held;
        in.here = here;
        if (counted > until || codes > limits.codes)
            break;

        // One code the careful way: a long one, the end of the block, or
        // one near the end of the window.
        const int symbol = readSymbol(in, lengths);
        if (symbol < 0 || symbol > 285)
            return leave(false);
        if (symbol == 256)
            return leave(true);
        ++codes;
        if (symbol < 256) {
            ++counted;
            continue;
        }
        int extra, skipped;
        const int distance = in.take(lengthExtra[symbol - 257], extra) ? readSymbol(in, distances) : -1;
        if (distance < 0 || distance > 29 || !in.take(distanceExtra[distance], skipped))
            return leave(false);
        // A distance back past the start is not checked: counting on where
        // zlib would stop only counts more.
        counted += lengthBase[symbol - 257] + extra;
    }
    return leave(false);
}

bool dynamicCodes(Bits &in, Huffman &lengths, Huffman &distances)
{
    int nlen, ndist, ncode;
    if (!in.take(5, nlen) || !in.take(5, ndist) || !in.take(4, ncode))
        return false;
    nlen += 257;
    ndist += 1;
    ncode += 4;
    if (nlen > 286 || ndist > 30)
        return false;
    static const short order[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                    11, 4,  12, 3, 13, 2, 14, 1, 15};
    short l[320] = {};
    for (int i = 0; i < ncode; ++i) {
        int v;
        if (!in.take(3, v))
            return false;
        l[order[i]] = short(v);
    }
    Huffman codeLengths;
    if (!build(codeLengths, l, 19, Alphabet::CodeLengths))
        return false;
    int index = 0;
    while (index < nlen + ndist) {
        const int symbol = readSymbol(in, codeLengths);
        if (symbol < 0)
            return false;
        if (symbol < 16) {
            l[index++] = short(symbol);
            continue;
        }
        int repeat;
        short value = 0;
        if (symbol == 16) {
            if (index == 0 || !in.take(2, repeat))
                return false;
            value = l[index - 1];
            repeat += 3;
        } else if (symbol == 17) {
            if (!in.take(3, repeat))
                return false;
            repeat += 3;
        } else {
            if (!in.take(7, repeat))
                return false;
            repeat += 11;
        }
        if (index + repeat > nlen + ndist)
            return false;
        while (repeat--)
            l[index++] = value;
    }
    return build(lengths, l, nlen, Alphabet::Lengths)
           && build(distances, l + nlen, ndist, Alphabet::Distances);
}

// The fixed codes, built once: every fixed block uses them.
const std::pair<Huffman, Huffman> &fixedCodes()
{
    static const std::pair<Huffman, Huffman> codes = [] {
        std::pair<Huffman, Huffman> made;
        short l[288];
        for (int i = 0; i < 288; ++i)
            l[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        short d[30];
        for (short &v : d)
            v = 5;
        build(made.first, l, 288, Alphabet::Lengths);
        build(made.second, d, 30, Alphabet::Distances);
        return made;
    }();
    return codes;
}

} // namespace

Ranges only(Span span)
{
    return [span, given = false](Span &out) mutable {
        if (given)
            return false;
        out = span;
        given = true;
        return true;
    };
}

Counted count(const PictureSource &source, Ranges ranges, const Limits &limits,
              const std::function<bool()> &wanted)
{
    Bits in(source, std::move(ranges), wanted);
    Counted out;
    int header;
    int last = 0;
    Huffman lengths, distances;
    const auto within = [&] {
        return out.bytes <= limits.bytes && out.blocks <= limits.blocks
               && out.dynamicBlocks <= limits.dynamicBlocks && out.codes <= limits.codes;
    };
    if (in.take(16, header)) {
        while (!last && within()) {
            int type;
            if (!in.take(1, last) || !in.take(2, type))
                break;
            ++out.blocks;
            if (type == 0) {
                in.toByte();
                int length, complement;
                if (!in.take(16, length) || !in.take(16, complement)
                    || length != (~complement & 0xFFFF))
                    break;
                const qint64 stored = in.skip(length);
                out.bytes += stored;
                if (stored < length)
                    break;
                continue;
            }
            const Huffman *codes[2] = {&fixedCodes().first, &fixedCodes().second};
            if (type == 2) {
                ++out.dynamicBlocks;
                if (!dynamicCodes(in, lengths, distances))
                    break;
                codes[0] = &lengths;
                codes[1] = &distances;
            } else if (type != 1) {
                break;
            }
            if (!countCodes(in, *codes[0], *codes[1], out, limits))
                break;
        }
    }
    out.stopped = in.stopped;
    return out;
}

} // namespace deflatecount
