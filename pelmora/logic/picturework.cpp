#include "logic/picturework.h"

#include "logic/gifread.h"

#include <QString>
#include <QVector>
#include <QtEndian>

#include <array>
#include <cstring>
#include <functional>
#include <optional>

namespace picturework {

namespace {

const char *const tooManyScans = "it has too many scans.";
const char *const arithmeticCoded = "it is an arithmetic-coded JPEG.";
const char *const tooManyBlocks = "it has too many blocks.";
const char *const tooLargeProgressive = "it is too large for a progressive JPEG.";
const char *const dataTooLong = "its picture data is longer than its picture.";
const char *const dataDamaged = "its picture data is damaged.";
const char *const tooMuchText = "it has too much text.";
const char *const profileTooLarge = "its colour profile is too large.";
const char *const tooMuchKept = "it holds too much data beside its picture.";
const char *const tooManyPieces = "its picture data is cut into too many pieces.";
const char *const cutShort = "the file is cut short.";
const char *const holdsUnshown = "it holds too much that no frame shows.";

// Four bytes at `at`, which the caller keeps inside the bytes.
quint32 bigEndian32(const QByteArray &bytes, qint64 at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

qint32 littleEndian32(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

// ---------------------------------------------------------------- JPEG

// A JPEG's frame: its size and its components' sampling factors.
struct Frame
{
    int width = 0;
    int height = 0;
    QVector<QPair<int, int>> sampling; // horizontal, vertical; 1 to 4 each
    QVector<int> ids;                  // the component ids scans name them by
    bool progressive = false;
};

// The frame of an SOF segment's payload (of `length` bytes), as libjpeg
// takes it; nothing where libjpeg stops: a length other than its
// components', no picture, more components than it takes (10), or sampling
// factors outside 1 to 4.
std::optional<Frame> frameOf(const unsigned char *payload, int length, bool progressive)
{
    if (length < 6)
        return std::nullopt;
    const int components = payload[5];
    if (length != 6 + 3 * components || components < 1 || components > 10)
        return std::nullopt;
    Frame frame;
    frame.height = payload[1] << 8 | payload[2];
    frame.width = payload[3] << 8 | payload[4];
    frame.progressive = progressive;
    if (frame.width == 0 || frame.height == 0)
        return std::nullopt;
    for (int c = 0; c < components; ++c) {
        const int h = payload[7 + 3 * c] >> 4;
        const int v = payload[7 + 3 * c] & 15;
        if (h < 1 || h > 4 || v < 1 || v > 4)
            return std::nullopt;
        frame.sampling.append({h, v});
        frame.ids.append(payload[6 + 3 * c]);
    }
    return frame;
}

// The blocks libjpeg keeps of a component (0 the first) of the frame: its
// share of the picture by its sampling, in 8 x 8 blocks, rounded up to whole
// sampling units. A scan of the component alone visits no more.
qint64 componentBlocks(const Frame &frame, int component)
{
    int hMax = 1;
    int vMax = 1;
    for (const auto &s : frame.sampling) {
        hMax = qMax(hMax, s.first);
        vMax = qMax(vMax, s.second);
    }
    const auto roundUp = [](qint64 n, qint64 unit) { return (n + unit - 1) / unit * unit; };
    const auto &s = frame.sampling.at(component);
    const qint64 across = (qint64(frame.width) * s.first + hMax * 8 - 1) / (hMax * 8);
    const qint64 down = (qint64(frame.height) * s.second + vMax * 8 - 1) / (vMax * 8);
    return roundUp(across, s.first) * roundUp(down, s.second);
}

// The bytes of the coefficients libjpeg keeps of the whole picture: 64
// coefficients of 2 bytes a block of every component.
qint64 coefficientBytes(const Frame &frame)
{
    qint64 blocks = 0;
    for (int c = 0; c < frame.sampling.size(); ++c)
        blocks += componentBlocks(frame, c);
    return blocks * 64 * 2;
}

// The blocks a scan visits, as maxJpegBlockVisits weighs them, from its
// header's payload (checked to hold `components` components): its
// components' blocks, twice for a refinement of AC coefficients (a band from
// 1 up, a previous bit position other than 0); nothing when it names a
// component the frame lacks, where libjpeg stops.
std::optional<qint64> scanVisits(const Frame &frame, const unsigned char *payload, int components)
{
    qint64 blocks = 0;
    for (int i = 0; i < components; ++i) {
        const int c = frame.ids.indexOf(payload[1 + 2 * i]);
        if (c < 0)
            return std::nullopt;
        blocks += componentBlocks(frame, c);
    }
    const int spectralStart = payload[1 + 2 * components];
    const int previousBit = payload[3 + 2 * components] >> 4;
    return spectralStart > 0 && previousBit != 0 ? 2 * blocks : blocks;
}

bool isAppOrComment(int marker) { return (marker >= 0xe0 && marker <= 0xef) || marker == 0xfe; }

// Markers with no length after them: libjpeg passes over restart markers and
// TEM anywhere, and a reserved marker (02 to BF) it meets while it looks for
// a restart marker in a scan's data; met between segments, a reserved marker
// stops it, so walking on past one only counts more.
bool hasNoLength(int marker)
{
    return (marker >= 0x01 && marker <= 0xbf) || (marker >= 0xd0 && marker <= 0xd7);
}

// The frames of arithmetic coding: sequential (SOF9), progressive (SOF10),
// lossless (SOF11) and their hierarchical kinds (SOF13 to SOF15).
bool isArithmeticFrame(int marker)
{
    return (marker >= 0xc9 && marker <= 0xcb) || (marker >= 0xcd && marker <= 0xcf);
}

// Markers at which libjpeg stops with an error wherever it meets them: a
// second SOI, the frames it does not decode (lossless, hierarchical, JPG),
// DHP, EXP and the JPG extensions. Met in a scan's data they wait there and
// stop it once the scan is done.
bool stopsLibjpeg(int marker)
{
    return marker == 0xd8 || marker == 0xc3 || (marker >= 0xc5 && marker <= 0xc8)
           || marker == 0xcb || (marker >= 0xcd && marker <= 0xcf) || marker == 0xde
           || marker == 0xdf || (marker >= 0xf0 && marker <= 0xfd);
}

// Walks the markers as libjpeg reads them, up to where it stops: bytes other
// than a marker (the coded data of a scan, stuffed FF 00, fill bytes of FF,
// stray bytes) are passed over up to the next marker; a segment is passed
// over by its length, and a comment or application segment whose length is
// 0 or 1 by its two length bytes alone, as libjpeg does; the walk ends at
// EOI, at the end of the bytes (where Qt gives libjpeg EOI), at a marker
// libjpeg stops at, and at a segment whose length libjpeg takes for an
// error (a frame, scan or table header that does not hold what it says).
Checked<> checkJpeg(const QByteArray &bytes)
{
    const int size = bytes.size();
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    int pos = 2; // past SOI
    int segments = 0;
    int scans = 0;
    bool keepsAll = false; // libjpeg keeps every coefficient: each scan a pass over them
    qint64 visits = 0;
    qint64 text = 0;
    qint64 profile = 0;
    qint64 kept = 0;
    std::optional<Frame> frame;
    while (true) {
        while (pos < size && data[pos] != 0xff)
            ++pos;
        while (pos < size && data[pos] == 0xff)
            ++pos;
        if (pos >= size)
            break;
        const int marker = data[pos++];
        if (marker == 0x00 || hasNoLength(marker))
            continue;
        // Wherever the walk meets one: the kinds libjpeg stops at today
        // included, as a later libjpeg decodes lossless frames.
        if (isArithmeticFrame(marker))
            return refusal(arithmeticCoded);
        if (marker == 0xd9 || stopsLibjpeg(marker) || pos + 2 > size)
            break;
        const int length = data[pos] << 8 | data[pos + 1];
        if (++segments > maxJpegSegments)
            return refusal(tooManyBlocks);
        const unsigned char *payload = data + pos + 2;
        const int payloadBytes = qMin(qMax(length - 2, 0), size - pos - 2);
        if (isAppOrComment(marker) || marker == 0xdc) { // DNL is passed over as APPn
            if (marker == 0xfe && (text += qMax(length - 2, 0)) > maxTextBytes)
                return refusal(tooMuchText);
            // Qt asks libjpeg to keep APP1 (Exif, XMP) and APP2 (the
            // profile, and what else it holds).
            const bool isProfile = marker == 0xe2 && payloadBytes >= 14
                                   && std::memcmp(payload, "ICC_PROFILE\0", 12) == 0;
            if (isProfile && (profile += length - 2 - 14) > maxProfileBytes)
                return refusal(profileTooLarge);
            if ((marker == 0xe1 || (marker == 0xe2 && !isProfile))
                && (kept += qMax(length - 2, 0)) > maxKeptBytes)
                return refusal(tooMuchKept);
            pos += qMax(length, 2);
            continue;
        }
        if (length < 2)
            break; // a table, frame or scan of no length: libjpeg stops
        if (marker == 0xc0 || marker == 0xc1 || marker == 0xc2) {
            if (frame || length - 2 > payloadBytes)
                break; // a second frame, or one cut short
            frame = frameOf(payload, length - 2, marker == 0xc2);
            if (!frame)
                break;
        } else if (marker == 0xda) {
            const int components = payloadBytes >= 1 ? payload[0] : 0;
            if (!frame || components < 1 || components > 4 || length != 6 + 2 * components
                || length - 2 > payloadBytes)
                break;
            if (++scans > maxJpegScans)
                return refusal(tooManyScans);
            // libjpeg keeps every coefficient when the first scan is not the
            // whole picture: progressive, or a component left for a later scan.
            if (scans == 1)
                keepsAll = frame->progressive || components < frame->sampling.size();
            if (scans == 1 && keepsAll && coefficientBytes(*frame) > maxJpegCoefficientBytes)
                return refusal(tooLargeProgressive);
            // Each scan over the kept coefficients is a pass over its blocks.
            const std::optional<qint64> scanned = scanVisits(*frame, payload, components);
            if (!scanned)
                break;
            if (keepsAll && (visits += *scanned) > maxJpegBlockVisits)
                return refusal(tooManyScans);
        }
        pos += length;
    }
    return passed();
}

// ---------------------------------------------------------------- zlib

// A range of the file's bytes.
struct Span
{
    qint64 from, to;
};

// The bits of byte ranges read one after another, lowest bit first, as
// deflate packs them; the ranges come one at a time from `next`.
class Bits
{
public:
    using Ranges = std::function<bool(Span &)>;

    Bits(const QByteArray &bytes, Ranges ranges)
        : data(reinterpret_cast<const unsigned char *>(bytes.constData())), next(std::move(ranges))
    {
    }

    // Holds at least `count` bits (up to 32) when the bytes have them.
    bool fill(int count)
    {
        if (held >= count)
            return true;
        if (end - pos >= 8) {
            // As many whole bytes as the buffer takes, at once.
            const int taken = (63 - held) / 8;
            const quint64 word = qFromLittleEndian<quint64>(data + pos);
            buffer |= (word & ((quint64(1) << (8 * taken)) - 1)) << held;
            pos += taken;
            held += 8 * taken;
            return true;
        }
        while (held < count) {
            if (!toData())
                return false;
            buffer |= quint64(data[pos++]) << held;
            held += 8;
        }
        return true;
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
    // Drops the bits left of the current byte.
    void toByte() { drop(held % 8); }
    // Passes over up to `count` whole bytes (at a byte boundary); the number
    // passed over.
    qint64 skip(qint64 count)
    {
        qint64 done = 0;
        while (done < count && held >= 8) {
            drop(8);
            ++done;
        }
        while (done < count && toData()) {
            const qint64 step = qMin(count - done, end - pos);
            pos += step;
            done += step;
        }
        return done;
    }

private:
    // Moves to the next range holding a byte; false when none is left.
    bool toData()
    {
        while (pos == end) {
            Span span;
            if (!next(span))
                return false;
            pos = span.from;
            end = span.to;
        }
        return true;
    }

    const unsigned char *data;
    Ranges next;
    qint64 pos = 0;
    qint64 end = 0;
    quint64 buffer = 0;
    int held = 0;
};

// One range, then no more.
Bits::Ranges only(Span span)
{
    return [span, given = false](Span &out) mutable {
        if (given)
            return false;
        out = span;
        given = true;
        return true;
    };
}

// A canonical Huffman code: the number of codes of each length and the
// symbols in code order, and for the first fastBits bits the symbol and
// length of every code no longer than that.
constexpr int fastBits = 9;

struct Huffman
{
    std::array<short, 16> count{};
    std::array<short, 320> symbol{};
    std::array<quint16, 1 << fastBits> fast{}; // length << 12 | symbol; 0: longer code
    // Where the canonical walk stands past the first fastBits lengths.
    int longFirst = 0;
    int longIndex = 0;
};

// Builds the code of the lengths; false when it is over-subscribed (zlib
// stops there). An incomplete code is taken: zlib refuses most of them
// before decoding, which only ends its work sooner.
bool build(Huffman &h, const short *lengths, int n)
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
    for (int len = 1; len <= fastBits; ++len) {
        for (int i = 0; i < h.count[len]; ++i, ++code, ++index) {
            int reversed = 0;
            for (int bit = 0; bit < len; ++bit)
                reversed |= ((code >> bit) & 1) << (len - 1 - bit);
            for (int fill = reversed; fill < (1 << fastBits); fill += 1 << len)
                h.fast[fill] = quint16(len << 12 | h.symbol[index]);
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
int decode(Bits &in, const Huffman &h)
{
    int code = 0;
    int first = 0;
    int index = 0;
    int len = 1;
    if (in.fill(fastBits)) {
        const quint32 bits = in.peek(fastBits);
        const quint16 entry = h.fast[bits];
        in.drop(entry != 0 ? entry >> 12 : fastBits);
        if (entry != 0)
            return entry & 0xFFF;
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

const short lengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                              31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const short lengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const short distanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The bytes a block of Huffman codes inflates to, added to `out`; false
// where zlib would stop (or the bytes end) before the end of the block.
bool countCodes(Bits &in, const Huffman &lengths, const Huffman &distances, qint64 &out,
                qint64 limit)
{
    while (out <= limit) {
        const int symbol = decode(in, lengths);
        if (symbol < 0 || symbol > 285)
            return false;
        if (symbol < 256) {
            ++out;
            continue;
        }
        if (symbol == 256)
            return true;
        int extra;
        if (!in.take(lengthExtra[symbol - 257], extra))
            return false;
        const int distance = decode(in, distances);
        if (distance < 0 || distance > 29)
            return false;
        int skipped;
        if (!in.take(distanceExtra[distance], skipped))
            return false;
        // A distance back past the start is not checked: counting on where
        // zlib would stop only counts more.
        out += lengthBase[symbol - 257] + extra;
    }
    return true;
}

bool fixedCodes(Huffman &lengths, Huffman &distances)
{
    short l[288];
    for (int i = 0; i < 288; ++i)
        l[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    short d[30];
    for (short &v : d)
        v = 5;
    return build(lengths, l, 288) && build(distances, d, 30);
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
    if (!build(codeLengths, l, 19))
        return false;
    int index = 0;
    while (index < nlen + ndist) {
        const int symbol = decode(in, codeLengths);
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
    return build(lengths, l, nlen) && build(distances, l + nlen, ndist);
}

// What a zlib stream inflates to: its bytes and its blocks.
struct Inflated
{
    qint64 bytes = 0;
    qint64 blocks = 0;
};

// Counts the stream in the ranges up to the end of its last block, to where
// zlib would stop, or to the end of the ranges; it stops once the bytes are
// over `limit` or the blocks over `maxBlocks`.
Inflated inflated(const QByteArray &bytes, Bits::Ranges ranges, qint64 limit, qint64 maxBlocks)
{
    Bits in(bytes, std::move(ranges));
    Inflated out;
    int header;
    // The two header bytes are not checked: zlib refusing them only stops sooner.
    if (!in.take(16, header))
        return out;
    int last = 0;
    while (!last && out.bytes <= limit && out.blocks <= maxBlocks) {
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
        Huffman lengths, distances;
        const bool codes = type == 1   ? fixedCodes(lengths, distances)
                           : type == 2 ? dynamicCodes(in, lengths, distances)
                                       : false;
        if (!codes)
            break;
        if (!countCodes(in, lengths, distances, out.bytes, limit))
            break;
    }
    return out;
}

// The blocks a zlib stream of `bytes` may take: zlib builds the codes of each
// block anew (a stream of 5 million empty blocks costs it 4 s), and real
// encoders end a block after thousands of codes, or at most at each row.
qint64 blocksFor(qint64 bytes, qint64 rows = 0)
{
    return 64 + bytes / 256 + 2 * rows;
}

// ---------------------------------------------------------------- PNG

// What libpng inflates the image data to: a filter byte and the packed
// pixels of each row, of each of the seven passes when interlaced.
struct Rows
{
    qint64 bytes = 0;
    qint64 count = 0;
};

Rows pngRows(const QByteArray &header)
{
    // libpng refuses a side over a million; past it the count only has to hold.
    const qint64 width = qMin<quint32>(bigEndian32(header, 0), 1u << 24);
    const qint64 height = qMin<quint32>(bigEndian32(header, 4), 1u << 24);
    const int depth = static_cast<unsigned char>(header.at(8));
    const int colourType = static_cast<unsigned char>(header.at(9));
    const bool interlaced = header.at(12) != 0;
    int channels = 4;
    switch (colourType) {
    case 0:
    case 3:
        channels = 1;
        break;
    case 2:
        channels = 3;
        break;
    case 4:
        channels = 2;
        break;
    default:
        break;
    }
    // Depths libpng does not take are counted as the deepest.
    const bool known = depth == 1 || depth == 2 || depth == 4 || depth == 8;
    const qint64 bits = channels * qint64(known ? depth : 16);
    Rows rows;
    const auto add = [bits, &rows](qint64 w, qint64 h) {
        if (w > 0 && h > 0) {
            rows.bytes += h * (1 + (w * bits + 7) / 8);
            rows.count += h;
        }
    };
    if (!interlaced) {
        add(width, height);
        return rows;
    }
    static const int startX[7] = {0, 4, 0, 2, 0, 1, 0};
    static const int startY[7] = {0, 0, 4, 0, 2, 0, 1};
    static const int stepX[7] = {8, 8, 4, 4, 2, 2, 1};
    static const int stepY[7] = {8, 8, 8, 4, 4, 2, 2};
    for (int pass = 0; pass < 7; ++pass)
        add((width - startX[pass] + stepX[pass] - 1) / stepX[pass],
            (height - startY[pass] + stepY[pass] - 1) / stepY[pass]);
    return rows;
}

// The text of a text chunk's data (tEXt, zTXt, iTXt), the compressed text
// inflated, counted up to `limit` bytes and `maxBlocks` blocks.
Inflated pngText(const QByteArray &bytes, const char *type, Span data, qint64 limit,
                 qint64 maxBlocks)
{
    const qint64 from = data.from;
    const qint64 to = data.to;
    const Inflated whole{to - from, 0};
    if (std::memcmp(type, "tEXt", 4) == 0)
        return whole;
    const int keywordEnd = bytes.indexOf('\0', int(from));
    if (keywordEnd < 0 || keywordEnd >= to)
        return whole;
    qint64 textFrom = keywordEnd + 1;
    bool compressed = std::memcmp(type, "zTXt", 4) == 0;
    if (!compressed) {
        // iTXt: compression flag, method, then language and translated keyword
        if (textFrom + 2 > to)
            return whole;
        compressed = bytes.at(int(textFrom)) != 0;
        textFrom += 2;
        for (int field = 0; field < 2; ++field) {
            const int fieldEnd = bytes.indexOf('\0', int(textFrom));
            if (fieldEnd < 0 || fieldEnd >= to)
                return whole;
            textFrom = fieldEnd + 1;
        }
    } else {
        ++textFrom; // compression method
    }
    if (!compressed || textFrom >= to)
        return whole;
    Inflated text = inflated(bytes, only({textFrom, to}), limit, maxBlocks);
    text.bytes += textFrom - from;
    return text;
}

// A chunk of a PNG: its type and where its data lies.
struct Chunk
{
    const char *type;
    Span data;
    qint64 next; // where the chunk after it starts
};

// The chunk at `at`; false past the last whole chunk header, at IEND, or at a
// length libpng stops at.
bool chunkAt(const QByteArray &bytes, qint64 at, Chunk &chunk)
{
    if (at + 8 > bytes.size())
        return false;
    const quint32 length = bigEndian32(bytes, at);
    chunk.type = bytes.constData() + at + 4;
    if (length > 0x7FFFFFFFu || std::memcmp(chunk.type, "IEND", 4) == 0)
        return false;
    chunk.data = {at + 8, qMin<qint64>(bytes.size(), at + 8 + length)};
    chunk.next = at + 12 + length;
    return true;
}

bool isType(const Chunk &chunk, const char *type) { return std::memcmp(chunk.type, type, 4) == 0; }

// The profile of an iCCP chunk's data (a name, the compression method, a
// zlib stream) inflated, counted up to `limit` bytes and `maxBlocks` blocks.
Inflated pngProfile(const QByteArray &bytes, Span data, qint64 limit, qint64 maxBlocks)
{
    const int nameEnd = bytes.indexOf('\0', int(data.from));
    if (nameEnd < 0 || nameEnd + 2 > data.to)
        return Inflated();
    return inflated(bytes, only({nameEnd + 2, data.to}), limit, maxBlocks);
}

// The chunks libpng keeps whole beside the picture, apart from text and the
// profile.
bool isKeptChunk(const Chunk &chunk)
{
    return isType(chunk, "sPLT") || isType(chunk, "eXIf") || isType(chunk, "pCAL")
           || isType(chunk, "sCAL");
}

Checked<> checkPng(const QByteArray &bytes)
{
    QByteArray header;
    Inflated text;
    Inflated profile;
    qint64 kept = 0;
    const qint64 maxTextBlocks = blocksFor(maxTextBytes);
    const qint64 maxProfileBlocks = blocksFor(maxProfileBytes);
    qint64 firstData = -1;
    Chunk chunk;
    for (qint64 at = 8; chunkAt(bytes, at, chunk); at = chunk.next) {
        // libpng takes memory for a whole text or palette chunk before it
        // reads it: a chunk of 100 bytes that says it holds 1 GB costs 1 GB.
        if (chunk.next > bytes.size())
            return refusal(cutShort);
        if (isType(chunk, "IHDR") && header.isEmpty() && chunk.data.to - chunk.data.from >= 13) {
            header = bytes.mid(int(chunk.data.from), 13);
        } else if (isType(chunk, "IDAT")) {
            if (firstData < 0)
                firstData = at;
        } else if (isType(chunk, "tEXt") || isType(chunk, "zTXt") || isType(chunk, "iTXt")) {
            const Inflated more = pngText(bytes, chunk.type, chunk.data, maxTextBytes - text.bytes,
                                          maxTextBlocks - text.blocks);
            text.bytes += more.bytes;
            text.blocks += more.blocks;
            if (text.bytes > maxTextBytes || text.blocks > maxTextBlocks)
                return refusal(tooMuchText);
        } else if (isType(chunk, "iCCP")) {
            const Inflated more = pngProfile(bytes, chunk.data, maxProfileBytes - profile.bytes,
                                             maxProfileBlocks - profile.blocks);
            profile.bytes += more.bytes;
            profile.blocks += more.blocks;
            if (profile.bytes > maxProfileBytes || profile.blocks > maxProfileBlocks)
                return refusal(profileTooLarge);
        } else if (isKeptChunk(chunk)
                   && (kept += chunk.data.to - chunk.data.from) > maxKeptBytes) {
            return refusal(tooMuchKept);
        }
    }
    if (header.isEmpty() || firstData < 0)
        return passed();
    // The image data is one zlib stream across the IDAT chunks, however many.
    Bits::Ranges data = [&bytes, at = firstData](Span &span) mutable {
        Chunk idat;
        while (chunkAt(bytes, at, idat)) {
            at = idat.next;
            if (isType(idat, "IDAT")) {
                span = idat.data;
                return true;
            }
        }
        at = bytes.size();
        return false;
    };
    const Rows rows = pngRows(header);
    const qint64 limit = rows.bytes + maxPngExtraBytes;
    const qint64 maxBlocks = blocksFor(limit, rows.count);
    const Inflated image = inflated(bytes, std::move(data), limit, maxBlocks);
    if (image.bytes > limit)
        return refusal(dataTooLong);
    if (image.blocks > maxBlocks)
        return refusal(tooManyPieces);
    return passed();
}

// ---------------------------------------------------------------- BMP

Checked<> checkBmp(const QByteArray &bytes)
{
    // The file header, then the info header: its size, then width, height,
    // planes and bits, then the compression (not in the old 12-byte header).
    if (bytes.size() < 34)
        return passed();
    // The old OS/2 header of 12 bytes has 16-bit sides and no compression.
    if (littleEndian32(bytes, 14) == 12)
        return passed();
    const qint32 compression = littleEndian32(bytes, 30);
    if (compression != 1 && compression != 2) // RLE8, RLE4
        return passed();
    // Sides past 2^24 are refused by the pixel bound; here they only must not overflow.
    const qint64 width = qMin<qint64>(qAbs(qint64(littleEndian32(bytes, 18))), 1 << 24);
    const qint64 height = qMin<qint64>(qAbs(qint64(littleEndian32(bytes, 22))), 1 << 24);
    if (bytes.size() - rleHeaderBytes > maxRleBytesPerPixel * (width * height + height))
        return refusal(dataTooLong);
    return passed();
}

} // namespace

Checked<> checkGif(const gifread::Shape &gif)
{
    if (!gif.plainCodes)
        return refusal(dataDamaged);
    if (gif.mostExtraPixels > gifread::maxExtraPixels)
        return refusal(dataTooLong);
    if (gif.unshownBytes > gifread::maxUnshownBytes)
        return refusal(holdsUnshown);
    return passed();
}

QByteArray formatOf(const QByteArray &bytes)
{
    if (bytes.startsWith("BM"))
        return "bmp";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    if (bytes.startsWith("\xFF\xD8"))
        return "jpeg";
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    return QByteArray();
}

qint64 inflatedSize(const QByteArray &bytes, qint64 limit)
{
    return inflated(bytes, only({0, bytes.size()}), limit, blocksFor(limit)).bytes;
}

Checked<> check(const QByteArray &bytes)
{
    const QByteArray format = formatOf(bytes);
    if (format == "jpeg")
        return checkJpeg(bytes);
    if (format == "png")
        return checkPng(bytes);
    if (format == "bmp")
        return checkBmp(bytes);
    return passed();
}

} // namespace picturework
