#ifndef DEFLATEBITS_H
#define DEFLATEBITS_H

// zlib streams written bit by bit, block by block: stored blocks, blocks of
// the fixed codes and of codes of their own (dynamic) with whatever code
// tables a test needs, good or bad. The deflate walker's tests and the
// worst pictures build their streams of these.

#include <QByteArray>
#include <QVector>

#include <array>

namespace deflatebits {

// One symbol of a block: a literal byte, or a match of `length` (3 to 258)
// bytes `distance` (1 to 32768) back.
struct Symbol
{
    int length = 0; // 0: the literal `byte`
    int distance = 0;
    int byte = 0;
};

inline Symbol literal(int byte) { return {0, 0, byte}; }
inline Symbol match(int length, int distance) { return {length, distance, 0}; }

// The bits of a stream, lowest bit of each byte first.
class Writer
{
public:
    // `count` bits of `value`, lowest first (a header field, extra bits).
    void bits(quint32 value, int count)
    {
        // Past the value's 32 bits, zeros (a long field, a pad).
        for (int i = 0; i < count; ++i)
            bit(i < 32 && ((value >> i) & 1));
    }
    // `count` zero bits, whole bytes of them at once.
    void zeros(qint64 count)
    {
        for (; count > 0 && held != 0; --count)
            bit(0);
        written += QByteArray(int(count / 8), '\0');
        for (count %= 8; count > 0; --count)
            bit(0);
    }
    // A Huffman code of `length` bits: its highest bit first.
    void code(quint32 value, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            bit((value >> i) & 1);
    }
    void toByte()
    {
        while (held != 0)
            bit(0);
    }
    QByteArray bytes() const
    {
        QByteArray out = written;
        if (held != 0)
            out += char(partial);
        return out;
    }

private:
    void bit(int b)
    {
        partial |= b << held;
        if (++held == 8) {
            written += char(partial);
            partial = 0;
            held = 0;
        }
    }
    QByteArray written;
    int partial = 0;
    int held = 0;
};

// The canonical codes of the lengths (0: no code), as deflate assigns them.
inline QVector<quint32> canonical(const QVector<int> &lengths)
{
    std::array<int, 16> count{};
    for (int l : lengths)
        ++count[l];
    count[0] = 0;
    std::array<quint32, 16> next{};
    quint32 code = 0;
    for (int len = 1; len < 16; ++len) {
        code = (code + count[len - 1]) << 1;
        next[len] = code;
    }
    QVector<quint32> codes(lengths.size());
    for (int i = 0; i < lengths.size(); ++i)
        if (lengths[i] != 0)
            codes[i] = next[lengths[i]]++;
    return codes;
}

// The length and distance symbols and their extra bits, as deflate names them.
struct Coded
{
    int symbol, extraBits, extra;
};

inline Coded lengthCode(int length)
{
    static const int base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    int i = 28;
    while (base[i] > length)
        --i;
    return {257 + i, extra[i], length - base[i]};
}

inline Coded distanceCode(int distance)
{
    static const int base[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                 33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    int i = 29;
    while (base[i] > distance)
        --i;
    return {i, i < 4 ? 0 : i / 2 - 1, distance - base[i]};
}

// A block's codes: the lengths of its 286 literal/length codes and its 30
// distance codes.
struct Codes
{
    QVector<int> lengths;
    QVector<int> distances;
};

inline Codes fixedCodes()
{
    Codes codes;
    for (int i = 0; i < 288; ++i)
        codes.lengths << (i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8);
    codes.distances = QVector<int>(30, 5);
    return codes;
}

// Full tables: every one of the 286 literal/length codes (226 of 8 bits,
// 60 of 9) and of the 30 distance codes (2 of 4 bits, 28 of 5).
inline Codes fullCodes()
{
    Codes codes;
    for (int i = 0; i < 286; ++i)
        codes.lengths << (i < 226 ? 8 : 9);
    for (int i = 0; i < 30; ++i)
        codes.distances << (i < 2 ? 4 : 5);
    return codes;
}

// The symbols, then the end of the block unless told not to, in the codes.
inline void symbols(Writer &out, const Codes &codes, const QVector<Symbol> &data, bool end = true)
{
    const QVector<quint32> lit = canonical(codes.lengths);
    const QVector<quint32> dist = canonical(codes.distances);
    for (const Symbol &s : data) {
        if (s.length == 0) {
            out.code(lit[s.byte], codes.lengths[s.byte]);
            continue;
        }
        const Coded l = lengthCode(s.length);
        out.code(lit[l.symbol], codes.lengths[l.symbol]);
        out.bits(quint32(l.extra), l.extraBits);
        const Coded d = distanceCode(s.distance);
        out.code(dist[d.symbol], codes.distances[d.symbol]);
        out.bits(quint32(d.extra), d.extraBits);
    }
    if (end)
        out.code(lit[256], codes.lengths[256]);
}

inline void stored(Writer &out, const QByteArray &data, bool last)
{
    out.bits(last ? 1 : 0, 1);
    out.bits(0, 2);
    out.toByte();
    out.bits(quint32(data.size()), 16);
    out.bits(quint32(~data.size() & 0xffff), 16);
    for (const char c : data)
        out.bits(uchar(c), 8);
}

inline void fixed(Writer &out, const QVector<Symbol> &data, bool last)
{
    out.bits(last ? 1 : 0, 1);
    out.bits(1, 2);
    symbols(out, fixedCodes(), data);
}

// The order in which a dynamic block lists its code length codes' lengths.
constexpr int codeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// A block of codes of its own: its header lists the codes' lengths, each by
// its own code length code (no repeats) of 19 codes (13 of 4 bits, 6 of 5:
// every one present) unless `codeLengths` gives those 19 lengths in symbol
// order; `end`: the block's end code after its symbols.
inline void dynamic(Writer &out, const Codes &codes, const QVector<Symbol> &data, bool last,
                    QVector<int> codeLengths = {}, bool end = true)
{
    if (codeLengths.isEmpty())
        for (int i = 0; i < 19; ++i)
            codeLengths << (i < 13 ? 4 : 5);
    out.bits(last ? 1 : 0, 1);
    out.bits(2, 2);
    out.bits(quint32(codes.lengths.size() - 257), 5);
    out.bits(quint32(codes.distances.size() - 1), 5);
    out.bits(19 - 4, 4);
    for (int i = 0; i < 19; ++i)
        out.bits(quint32(codeLengths[codeLengthOrder[i]]), 3);
    const QVector<quint32> lengthCodes = canonical(codeLengths);
    for (const QVector<int> *list : {&codes.lengths, &codes.distances})
        for (int l : *list)
            out.code(lengthCodes[l], codeLengths[l]);
    symbols(out, codes, data, end);
}

// The two header bytes of a zlib stream (its checksum is not written: the
// walker does not read it).
inline Writer zlibStream()
{
    Writer out;
    out.bits(0x78, 8);
    out.bits(0x01, 8);
    return out;
}

} // namespace deflatebits

#endif
