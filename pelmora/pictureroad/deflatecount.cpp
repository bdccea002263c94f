#include "pictureroad/deflatecount.h"

#include <QtEndian>

#include <array>
#include <utility>
#include <vector>

namespace deflatecount {

namespace {

// The bits of a run of bytes, lowest bit first, as deflate packs them. A
// read that needs more bits than the bytes hold sets `starved`: the step
// that asked is walked again from its start (`marked`) once more bytes come.
struct Bits
{
    // The bytes from `from` up to `to`, from bit `firstBit` of the first.
    Bits(const unsigned char *from, const unsigned char *to, int firstBit)
        : base(from), here(from), stop(to)
    {
        if (firstBit > 0 && fill(8))
            drop(firstBit);
    }

    // Holds at least `count` bits (up to 32) when the bytes have them;
    // otherwise starved.
    bool fill(int count)
    {
        if (fillIfThere(count))
            return true;
        starved = true;
        return false;
    }
    // The same, but the bytes running out here starves no step (a short
    // code is then read a bit at a time).
    bool fillIfThere(int count)
    {
        if (held >= count)
            return true;
        if (stop - here >= 8) {
            takeWord();
            return true;
        }
        while (held < count) {
            if (here == stop)
                return false;
            buffer |= quint64(*here++) << held;
            held += 8;
        }
        return true;
    }
    // As many whole bytes as the buffer takes, at once, of the 8 or more
    // left. The buffer's bits past `held` then hold the start of the bytes
    // that follow (`here` on), which a later fill ORs in again at the same
    // place; a move of `here` past them clears them.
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
    // The bits walked from the first byte's first.
    qint64 position() const { return (here - base) * 8 - held; }
    // Where a step begins: the walk goes on from there once it is starved.
    void mark() { marked = position(); }
    // Drops the bits left of the current byte.
    void toByte() { drop(held % 8); }
    // Passes over up to `count` whole bytes (at a byte boundary); the
    // number passed over.
    qint64 skip(qint64 count)
    {
        qint64 done = 0;
        while (done < count && held >= 8) {
            drop(8);
            ++done;
        }
        if (done < count) {
            const qint64 step = qMin<qint64>(count - done, stop - here);
            here += step;
            done += step;
            buffer = 0;
        }
        return done;
    }

    const unsigned char *const base;
    const unsigned char *here;
    const unsigned char *const stop;
    quint64 buffer = 0;
    int held = 0;
    bool starved = false;
    qint64 marked = 0;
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

// The next symbol, or -1 at the end of the bytes (`starved` then says so) or
// on a code the code lacks.
// Codes are canonical: at each length they follow the shorter ones.
int readSymbol(Bits &in, const Huffman &h)
{
    int code = 0;
    int first = 0;
    int index = 0;
    int len = 1;
    if (in.fillIfThere(fastBits)) {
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

// How a block's codes end: at its end code, where the bytes run out within
// a code, where zlib would stop on bad data, or once the bytes or the codes
// are over their limits.
enum class CodesEnd { Block, Starved, Bad, Over };

// The bytes a block of Huffman codes inflates to and its codes, added to
// `out` a code at a time.
CodesEnd countCodes(Bits &in, const Huffman &lengths, const Huffman &distances, Counted &out,
                    const Limits &limits)
{
    const qint64 until = limits.bytes;
    constexpr quint64 fastMask = (1 << fastBits) - 1;
    // A length's code and extra bits, a distance's code and extra bits.
    constexpr int mostMatchBits = fastBits + 5 + fastBits + 13;
    qint64 counted = out.bytes;
    qint64 codes = out.codes;
    const auto leave = [&](CodesEnd end) {
        out.bytes = counted;
        out.codes = codes;
        return end;
    };
    for (;;) {
        // While 8 bytes lie ahead, the buffer is filled a word at a time
        // and kept in locals (the count's additions cannot touch it), and
        // every code the tables hold whole is read from it: a literal, or a
        // match whose codes are short (of the fixed codes, all but a few),
        // whose bits are at most mostMatchBits.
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
            return leave(CodesEnd::Over);

        // One code the careful way: a long one, the end of the block, or
        // one near the end of the bytes, walked again from its start when
        // they end within it.
        in.mark();
        const auto failed = [&] { return leave(in.starved ? CodesEnd::Starved : CodesEnd::Bad); };
        const int symbol = readSymbol(in, lengths);
        if (symbol < 0 || symbol > 285)
            return failed();
        if (symbol == 256)
            return leave(CodesEnd::Block);
        if (symbol < 256) {
            ++counted;
            ++codes;
            continue;
        }
        int extra, skipped;
        const int distance = in.take(lengthExtra[symbol - 257], extra) ? readSymbol(in, distances) : -1;
        if (distance < 0 || distance > 29 || !in.take(distanceExtra[distance], skipped))
            return failed();
        // A distance back past the start is not checked: counting on where
        // zlib would stop only counts more.
        counted += lengthBase[symbol - 257] + extra;
        ++codes;
    }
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

// The longest step a piece may end within, with room to spare: a dynamic
// block's code tables, at most 14 + 19 * 3 + 316 * 14 bits from any bit of
// their first byte (563 bytes).
constexpr qint64 mostStepBytes = 1024;

} // namespace

// Where the walk stands between the pieces fed: the step it is at and what
// it keeps of the stream for the steps to come.
struct Counter::Walk
{
    enum class Step { ZlibHeader, BlockHeader, StoredHeader, Stored, Tables, Codes, Ended };

    explicit Walk(const Limits &limits) : limits(limits) {}

    bool over() const
    {
        return out.bytes > limits.bytes || out.blocks > limits.blocks
               || out.dynamicBlocks > limits.dynamicBlocks || out.codes > limits.codes;
    }

    // Walks `count` bytes from bit `firstBit` of the first: the bit it
    // stopped at, where a step begins that the bytes end within (or
    // anywhere once it ended).
    qint64 walk(const unsigned char *bytes, qint64 count, int firstBit);

    const Limits limits;
    Counted out;
    Step step = Step::ZlibHeader;
    bool last = false;       // the block walked is the stream's last
    bool fixed = false;      // of the fixed codes
    qint64 storedLeft = 0;   // of a stored block's bytes
    Huffman lengths, distances; // a dynamic block's codes
    // The bytes from the start of a step the last piece ended within, from
    // bit `pendingBit` of the first.
    std::vector<unsigned char> pending;
    int pendingBit = 0;
};

qint64 Counter::Walk::walk(const unsigned char *bytes, qint64 count, int firstBit)
{
    Bits in(bytes, bytes + count, firstBit);
    for (;;) {
        in.mark();
        switch (step) {
        case Step::ZlibHeader: {
            int header;
            if (!in.take(16, header))
                return in.marked;
            step = Step::BlockHeader;
            break;
        }
        case Step::BlockHeader: {
            // The blocks are held to their limits a whole block at a time.
            if (over()) {
                step = Step::Ended;
                break;
            }
            int isLast, type;
            if (!in.take(1, isLast) || !in.take(2, type))
                return in.marked;
            last = isLast != 0;
            ++out.blocks;
            fixed = type == 1;
            if (type == 2)
                ++out.dynamicBlocks;
            step = type == 0 ? Step::StoredHeader : type == 1 ? Step::Codes
                               : type == 2              ? Step::Tables
                                                        : Step::Ended;
            break;
        }
        case Step::StoredHeader: {
            in.toByte();
            int length, complement;
            if (!in.take(16, length) || !in.take(16, complement))
                return in.marked;
            storedLeft = length;
            step = length == (~complement & 0xFFFF) ? Step::Stored : Step::Ended;
            break;
        }
        case Step::Stored: {
            // Up to the byte that takes the bytes over their limit, at most.
            const qint64 passed = in.skip(qMin(storedLeft, limits.bytes + 1 - out.bytes));
            out.bytes += passed;
            storedLeft -= passed;
            if (out.bytes > limits.bytes)
                step = Step::Ended;
            else if (storedLeft > 0)
                return in.position();
            else
                step = last ? Step::Ended : Step::BlockHeader;
            break;
        }
        case Step::Tables:
            if (dynamicCodes(in, lengths, distances))
                step = Step::Codes;
            else if (in.starved)
                return in.marked;
            else
                step = Step::Ended;
            break;
        case Step::Codes: {
            const Huffman &literals = fixed ? fixedCodes().first : lengths;
            const Huffman &far = fixed ? fixedCodes().second : distances;
            switch (countCodes(in, literals, far, out, limits)) {
            case CodesEnd::Block:
                step = last ? Step::Ended : Step::BlockHeader;
                break;
            case CodesEnd::Starved:
                return in.marked;
            case CodesEnd::Bad:
            case CodesEnd::Over:
                step = Step::Ended;
                break;
            }
            break;
        }
        case Step::Ended:
            return in.position();
        }
    }
}

Counter::Counter(const Limits &limits) : walk(std::make_unique<Walk>(limits)) {}

Counter::~Counter() = default;

const Counted &Counter::counted() const
{
    return walk->out;
}

bool Counter::over() const
{
    return walk->over();
}

void Counter::feed(const char *data, qint64 count)
{
    Walk &w = *walk;
    if (w.step == Walk::Step::Ended || count <= 0)
        return;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    qint64 from = 0;
    int bit = 0;
    if (!w.pending.empty()) {
        // The step the last piece ended within is walked again with the
        // start of this one: no step is longer than mostStepBytes, so it
        // ends within them, and the walk goes on in this piece itself.
        const qint64 kept = qint64(w.pending.size());
        const qint64 joined = qMin(count, mostStepBytes);
        w.pending.insert(w.pending.end(), bytes, bytes + joined);
        const qint64 at = w.walk(w.pending.data(), qint64(w.pending.size()), w.pendingBit);
        if (w.step == Walk::Step::Ended) {
            w.pending.clear();
            return;
        }
        if (joined == count) {
            w.pending.erase(w.pending.begin(), w.pending.begin() + at / 8);
            w.pendingBit = int(at % 8);
            return;
        }
        Q_ASSERT(at / 8 >= kept);
        from = at / 8 - kept;
        bit = int(at % 8);
        w.pending.clear();
    }
    const qint64 at = w.walk(bytes + from, count - from, bit);
    if (w.step != Walk::Step::Ended)
        w.pending.assign(bytes + from + at / 8, bytes + count);
    w.pendingBit = int(at % 8);
}

} // namespace deflatecount
