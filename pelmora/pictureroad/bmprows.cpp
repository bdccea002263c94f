#include "pictureroad/bmprows.h"

#include <QVector>
#include <QtEndian>

#include <cstring>
#include <map>
#include <vector>

namespace bmprows {

namespace {

// The info headers Qt's reader takes: the old OS/2 core header, Windows' of
// 40, 108 and 124 bytes, and OS/2 2.x's of 64, whose first 40 bytes Qt's
// reader reads as Windows' 40-byte header (its bit-field masks after it, its
// palette of 4 bytes a colour), and the rest of which it passes over.
enum : quint32 {
    coreHeader = 12,
    infoHeader = 40,
    os2Header = 64,
    v4Header = 108,
    v5Header = 124
};
enum : quint32 { plain = 0, rle8 = 1, rle4 = 2, bitFields = 3 };

const int fileHeaderBytes = 14;

// The bytes the headers and a palette may take, read first: the file
// header, the largest info header, bit-field masks, 256 colours.
const int headBytes = 2048;

quint32 le32(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint32 le16(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// One channel of a pixel of 16 or 32 bits: its bits moved down and spread
// over 8 as Qt's reader does (an integer scale: a mask of more than 8 bits
// gives 0, and only the low 8 bits of the product count).
struct Channel
{
    quint32 mask = 0;
    quint32 shift = 0;
    quint32 scale = 0;

    bool set(quint32 m)
    {
        mask = m;
        shift = 0;
        while (m && !(m & 1)) {
            ++shift;
            m >>= 1;
        }
        if ((mask >> shift) + 1 == 0)
            return false;
        scale = 256 / ((mask >> shift) + 1);
        return true;
    }
    int of(quint32 c) const { return int((((c & mask) >> shift) * scale) & 0xff); }
};

struct Layout
{
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    int bits = 0;
    qint64 start = 0;  // the first row in the file
    qint64 stride = 0; // bytes a row, padded to 4
    QVector<QRgb> colours; // 256 of them for a palette picture
    Channel red, green, blue, alpha;
    bool transparent = false;
    int rle = 0; // 8 or 4 of a run-length coded file
    // Of an uncompressed file, the rows it holds whole (in the file's
    // order) and the bytes of the one it is cut short in.
    int rowsHeld = 0;
    int partBytes = 0;
};

// The palette of a BMP of `l.bits` up to 8 from `at` (past the headers, of
// `size` bytes), on past it; false where Qt's reader reads no picture.
bool readPalette(const QByteArray &bytes, qint64 total, quint32 size, quint32 coloursUsed,
                 qint64 &at, Layout &l)
{
    const int n = l.bits;
    const qint64 count = coloursUsed ? qint64(coloursUsed) : 1 << n;
    if (count < 1 || count > 256)
        return false;
    const int entry = size == coreHeader ? 3 : 4;
    // Qt's reader wants bytes after each colour.
    if (at + count * entry >= total)
        return false;
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
    for (qint64 i = 0; i < count; ++i, at += entry)
        l.colours << qRgb(b[at + 2], b[at + 1], b[at]);
    // Indices past the palette show as Qt converts them to 32 bits (as
    // it paints them): white for the second colour of a one-colour 1-bit
    // picture, else see-through, so that such a picture has alpha.
    if (n == 1 && count == 1)
        l.colours << qRgb(255, 255, 255);
    l.transparent = l.colours.size() < (1 << n);
    l.colours.resize(256);
    return true;
}

// The channels of a BMP of 16 or more bits: its masks (from `at`, past
// headers of `size` bytes, on past them; or within the larger headers), or
// those its bits stand for; false where Qt's reader reads no picture.
bool readMasks(const QByteArray &bytes, qint64 total, quint32 size, quint32 compression,
               qint64 &at, Layout &l)
{
    quint32 r, g, b, a = 0;
    if (compression == bitFields) {
        // Only the larger Windows headers hold their masks.
        if (size < v4Header) {
            if (at + 12 > total)
                return false;
            r = le32(bytes, at);
            g = le32(bytes, at + 4);
            b = le32(bytes, at + 8);
            at += 12;
        } else {
            const qint64 h = fileHeaderBytes + 4;
            r = le32(bytes, h + 36);
            g = le32(bytes, h + 40);
            b = le32(bytes, h + 44);
            a = le32(bytes, h + 48);
        }
        l.transparent = a != 0;
    } else if (l.bits == 16) {
        r = 0x7c00;
        g = 0x03e0;
        b = 0x001f;
    } else {
        r = 0xff0000;
        g = 0xff00;
        b = 0xff;
    }
    return l.red.set(r) && l.green.set(g) && l.blue.set(b) && l.alpha.set(a);
}

// The layout of the BMP in `source`, from its first bytes; what lies past
// them is told by the file's size.
bool layoutOf(const PictureSource &source, Layout &l)
{
    const qint64 total = source.size();
    // Zeros where the file holds less now than when it was checked.
    QByteArray bytes(int(qMin<qint64>(total, headBytes)), '\0');
    if (source.read(0, bytes.data(), bytes.size()) < 0)
        return false;
    if (total < fileHeaderBytes + 4 || !bytes.startsWith("BM"))
        return false;
    const qint64 offset = qint32(le32(bytes, 10));
    const quint32 size = le32(bytes, fileHeaderBytes);
    if (size != coreHeader && size != infoHeader && size != os2Header && size != v4Header
        && size != v5Header)
        return false;
    // Qt's reader wants a byte after the info header, as after a palette.
    if (total <= fileHeaderBytes + qint64(size))
        return false;
    const qint64 h = fileHeaderBytes + 4;
    qint64 width, height;
    quint32 planes, compression = plain, coloursUsed = 0;
    if (size == coreHeader) {
        width = qint16(le16(bytes, h));
        height = qint16(le16(bytes, h + 2));
        planes = le16(bytes, h + 4);
        l.bits = int(le16(bytes, h + 6));
    } else {
        width = qint32(le32(bytes, h));
        height = qint32(le32(bytes, h + 4));
        planes = le16(bytes, h + 8);
        l.bits = int(le16(bytes, h + 10));
        compression = le32(bytes, h + 12);
        coloursUsed = le32(bytes, h + 28);
    }
    const int n = l.bits;
    if (!(n == 1 || n == 4 || n == 8 || n == 16 || n == 24 || n == 32) || planes != 1)
        return false;
    if (!(compression == plain || (compression == bitFields && (n == 16 || n == 32))
          || (compression == rle8 && n == 8) || (compression == rle4 && n == 4)))
        return false;
    l.rle = compression == rle8 ? 8 : compression == rle4 ? 4 : 0;
    if (width <= 0 || height == 0 || height == qint64(INT_MIN)
        || quint64(width) * quint64(qAbs(height)) > 16384ull * 16384ull)
        return false;
    l.width = int(width);
    l.height = int(qAbs(height));
    l.bottomUp = height > 0;
    qint64 at = fileHeaderBytes + qint64(size);
    const bool colours = n <= 8 ? readPalette(bytes, total, size, coloursUsed, at, l)
                                : readMasks(bytes, total, size, compression, at, l);
    if (!colours)
        return false;
    // The rows start where the file header says, unless that is within
    // what was read before them.
    l.start = offset > at ? offset : at;
    l.stride = (qint64(l.width) * n + 31) / 32 * 4;
    // Codes are read as far as they go; rows as far as the file holds them.
    if (l.rle)
        return true;
    const qint64 held = qMax<qint64>(0, total - l.start);
    l.rowsHeld = held / l.stride >= l.height ? l.height : int(held / l.stride);
    l.partBytes = l.rowsHeld < l.height ? int(held % l.stride) : 0;
    return true;
}

// Row y of the picture, from its bytes `in`, into `out`.
void rowOf(const Layout &l, const uchar *in, QRgb *out)
{
    const int w = l.width;
    switch (l.bits) {
    case 1:
        for (int x = 0; x < w; ++x)
            out[x] = l.colours[(in[x >> 3] >> (7 - (x & 7))) & 1];
        return;
    case 4:
        for (int x = 0; x < w; ++x)
            out[x] = l.colours[(x & 1) ? in[x >> 1] & 0x0f : in[x >> 1] >> 4];
        return;
    case 8:
        for (int x = 0; x < w; ++x)
            out[x] = l.colours[in[x]];
        return;
    default:
        break;
    }
    const int step = l.bits / 8;
    for (int x = 0; x < w; ++x, in += step) {
        quint32 c = quint32(in[0]) | quint32(in[1]) << 8;
        if (step > 2)
            c |= quint32(in[2]) << 16;
        if (step > 3)
            c |= quint32(in[3]) << 24;
        out[x] = qRgba(l.red.of(c), l.green.of(c), l.blue.of(c),
                       l.transparent ? l.alpha.of(c) : 0xff);
    }
}

// A run-length coded file's codes, a byte at a time from the chunk read
// last: the file is read front to back once a walk, never held whole.
class Codes
{
public:
    Codes(const PictureSource &source, qint64 from) : reader(source), size(source.size())
    {
        reader.skip(from);
    }

    // The next byte into `into`; false (`into` as it was) at the end.
    bool get(int &into)
    {
        if (next == end && !fill())
            return false;
        into = *next++;
        return true;
    }
    // The bytes the file holds past those read.
    qint64 left() const { return size - (reader.offset() - (end - next)); }

private:
    bool fill()
    {
        const QByteArray &chunk = reader.next();
        next = reinterpret_cast<const uchar *>(chunk.constData());
        end = next + chunk.size();
        return next != end;
    }

    SourceReader reader;
    const qint64 size;
    const uchar *next = nullptr;
    const uchar *end = nullptr;
};

// A run-length coded file's codes run as Qt's reader runs them, into a
// picture of a byte an index whose rows lie bottom row first (of a top-down
// file, top row first; Qt's reader turns it over after): a run goes on into
// the rows after its own in memory, the rows already made (up to the end of
// the first row's pixels), a delta moves on (never past the last column or
// row), a code cut short takes the value its byte last held, and absolute
// bytes cut short of an RLE8 file are no picture. The walk is made twice:
// first without a pixel, to know for each row which code writes it last and
// from which code the last stream of codes to cover it whole writes it (and
// whether the codes give a picture: planRows), then with them
// (giveWrittenRows).
class RleWalk
{
public:
    RleWalk(const Layout &l, const PictureSource &source)
        : l(l), source(source), bpl((qint64(l.width) + 3) / 4 * 4),
          end((qint64(l.height) - 1) * bpl + l.width)
    {
    }

    // Calls put(at, indices, count) for the indices a code writes from at on
    // (a byte each; up to 255 of them), then touch(first byte,
    // bytes) for the span of the picture the code wrote (a byte an index,
    // rows bpl apart), and next(row of codes) as the codes move on to a
    // later row and every 4096 codes (a false answer from either ends the
    // walk). False when the codes are no picture.
    template<typename Touch, typename Put, typename Next>
    bool walk(Touch touch, Put put, Next next)
    {
        Codes codes(source, l.start);
        const auto get = [&codes](int &into) { return codes.get(into); };
        const int w = l.width;
        const int h = l.height;
        int x = 0;
        int y = 0;
        qint64 p = (qint64(h) - 1) * bpl;
        int b = 0;
        int tmp = 0;
        bool going = true;
        const auto moveTo = [&](int row) {
            if (row != y)
                going = next(row);
            y = row;
        };
        int ops = 0;
        uchar indices[256];
        while (y < h) {
            // A row of many codes asks on its way too.
            if (++ops % 4096 == 0 && !next(y))
                return true;
            if (!get(b))
                break;
            if (b == 0) {
                if (!get(b) || b == 1) {
                    moveTo(h);
                    break;
                }
                if (b == 0) {
                    x = 0;
                    moveTo(y + 1);
                    if (!going)
                        return true;
                    p = (qint64(h) - y - 1) * bpl;
                    continue;
                }
                if (b == 2) {
                    int dx = tmp, dy = tmp;
                    get(dx);
                    tmp = dx;
                    get(dy);
                    tmp = dy;
                    x += dx;
                    int row = y + dy;
                    if (uint(x) >= uint(w))
                        x = w - 1;
                    if (uint(row) >= uint(h))
                        row = h - 1;
                    moveTo(row);
                    if (!going)
                        return true;
                    p = (qint64(h) - y - 1) * bpl + x;
                    continue;
                }
                // Absolute: b indices as they are.
                if (p + b > end)
                    b = int(end - p);
                if (!readAbsolute(codes, b, tmp, indices))
                    return false;
            } else {
                // A run of b of one index (of RLE4, of two in turn).
                if (p + b > end)
                    b = int(end - p);
                readRun(codes, b, tmp, indices);
            }
            put(p, indices, b);
            if (!touch(p, b))
                return true;
            x += b;
            p += b;
        }
        return true;
    }

    const Layout &l;
    const PictureSource &source;
    const qint64 bpl;
    const qint64 end;

private:
    // The `count` indices of an absolute code into `indices`, and its pad
    // to an even count of bytes; `tmp` the byte last read of an odd count
    // of RLE4 indices. False when the codes are no picture.
    bool readAbsolute(Codes &codes, int count, int &tmp, uchar *indices) const
    {
        if (l.rle == 8) {
            if (codes.left() < count)
                return false;
            int index = 0;
            for (int i = 0; i < count; ++i) {
                codes.get(index);
                indices[i] = uchar(index);
            }
            if (count & 1)
                codes.get(index); // the pad to an even count
            return true;
        }
        int b = count; // a byte cut short: the one before, or the count
        uchar *to = indices;
        for (int i = count / 2; i > 0; --i) {
            codes.get(b);
            *to++ = uchar(b >> 4);
            *to++ = uchar(b & 0x0f);
        }
        if (count & 1) {
            codes.get(tmp);
            *to++ = uchar(tmp >> 4);
        }
        if ((((count & 3) + 1) & 2) == 2)
            codes.get(b);
        return true;
    }

    // The `count` indices of a run into `indices`; `tmp` its index of RLE8.
    void readRun(Codes &codes, int count, int &tmp, uchar *indices) const
    {
        if (l.rle == 8) {
            codes.get(tmp);
            std::memset(indices, tmp, size_t(count));
            return;
        }
        int b = count; // cut short: the count
        codes.get(b);
        for (int i = 0; i < count; ++i)
            indices[i] = uchar((i & 1) ? b & 0x0f : b >> 4);
    }
};

DecodedRows stop()
{
    DecodedRows out;
    out.stopped = true;
    return out;
}

// each(row, its first byte) for the rows of memory, `bpl` bytes apart, that
// `count` bytes from p lie in.
template<typename Each>
void rowsOf(qint64 bpl, qint64 p, int count, Each each)
{
    qint64 m = p / bpl;
    for (qint64 first = m * bpl; count > 0 && first < p + count; first += bpl)
        each(int(m++), first);
}

// For each row of the picture's memory, the last code (numbered in the
// codes' order) that writes a pixel of it, and the code from which the
// last stream of codes to cover all its pixels writes it: what came
// before shows nothing (-1: none). Each code writes on where the one before
// ended, up to a delta or an end of line, and such a stream reaches a row
// past its first only over every row between, which it covers: so only a
// few rows ever lie between their cover and a later write (the row a
// stream began in, the row it is in, a row an earlier stream ended in).
struct RowPlan
{
    std::vector<qint64> lastWrite;
    std::vector<qint64> lastCover;
};

// The first walk, without a pixel: the plan of `l`'s rows into `plan`.
// False when the codes are no picture; `stale` once `wanted` says no.
bool planRows(const Layout &l, RleWalk &rle, const std::function<bool()> &wanted, RowPlan &plan,
              bool &stale)
{
    const int w = l.width;
    const qint64 bpl = rle.bpl;
    plan.lastWrite.assign(size_t(l.height), -1);
    plan.lastCover.assign(size_t(l.height), -1);
    qint64 codes = 0;
    qint64 streamStart = -1;
    qint64 streamEnd = -1;
    qint64 entered = -1; // the code with which the stream entered the row it is in
    return rle.walk(
        [&](qint64 p, int count) {
            ++codes;
            if (p != streamEnd)
                streamStart = p;
            streamEnd = p + count;
            rowsOf(bpl, p, count, [&](int m, qint64 first) {
                if (p <= first)
                    entered = codes;
                if (p >= first + w)
                    return; // its padding alone
                plan.lastWrite[size_t(m)] = codes;
                if (streamStart <= first && streamEnd >= first + w)
                    plan.lastCover[size_t(m)] = entered;
            });
            return true;
        },
        [](qint64, const uchar *, int) {}, [&](int) { return !(stale = !wanted()); });
}

// The picture's row of the row `m` of its memory.
int pictureRow(const Layout &l, int m)
{
    return l.bottomUp ? m : l.height - 1 - m;
}

// Whether the rows, each given as its last code passes (a row by its last
// code, the rows of one code in memory's order, a row no code writes at
// any time), are done with in the picture's order, top to bottom (`step`
// 1), or bottom to top (-1).
bool doneInOrder(const Layout &l, const std::vector<qint64> &lastWrite, int step)
{
    const int h = l.height;
    qint64 last = -1;
    int lastMemory = -1;
    for (int i = 0; i < h; ++i) {
        const int m = pictureRow(l, step > 0 ? i : h - 1 - i);
        const qint64 code = lastWrite[size_t(m)];
        if (code < 0)
            continue;
        if (code < last || (code == last && m < lastMemory))
            return false;
        last = code;
        lastMemory = m;
    }
    return true;
}

// The rows of the picture's memory given to the sinks, each once, as the
// codes are done with it. Where the rows are done with in the picture's
// order (1), or its reverse (-1: most files, whose codes start at the last
// row), the averaged view is made of them in order (of the picture turned
// over, turned back at the end: the parts are kept apart, as they come),
// as an uncompressed file's rows are averaged, rather than summed out of
// order, which costs the sink several times the work a row (a 65 MP
// wallpaper: 0.9 to 1.1 s of CPU, in order 0.4). Else (0) every row goes
// to one sink in the order they come.
class RowGiver
{
public:
    RowGiver(const Layout &l, const QList<QRect> &parts, const QSize &area,
             const std::function<bool()> &wanted, int order)
        : l(l), w(l.width), h(l.height), order(order), wanted(wanted),
          sink(QSize(w, h), parts, order < 0 ? QSize() : area, l.transparent, order <= 0),
          turned(QSize(w, h), {}, order < 0 ? area : QSize(), l.transparent),
          row(static_cast<size_t>(w))
    {
    }

    // Whether anything is kept of the row.
    bool wants(int m) const { return sink.wants(rowOf(m)) || turned.wants(sinkRow(m)); }

    // Asks `wanted` for the walk: the next row given asks no more.
    bool ask()
    {
        justAsked = true;
        return wanted();
    }

    // Gives the row `m` of memory, of `indices` (null: index 0), after the
    // rows before it in order that no code writes. False once stale.
    bool give(int m, const uchar *indices)
    {
        if (order != 0) {
            for (const int r = sinkRow(m); next < r; ++next) {
                if (wants(memoryRow(next)) && !deliver(memoryRow(next), nullptr))
                    return false;
            }
            ++next;
        }
        return deliver(m, indices);
    }

    // After the walk, the rows no code writes: index 0, as a fresh
    // picture's memory is. False once stale.
    bool giveUnwritten(const std::vector<qint64> &lastWrite)
    {
        for (; order != 0 && next < h; ++next) {
            if (wants(memoryRow(next)) && !deliver(memoryRow(next), nullptr))
                return false;
        }
        for (int m = 0; m < h && order == 0; ++m) {
            if (lastWrite[size_t(m)] < 0 && wants(m) && !give(m, nullptr))
                return false;
        }
        return true;
    }

    DecodedRows rows() const
    {
        DecodedRows out = sink.rows();
        if (order < 0)
            out.area = turned.rows().area.mirrored(false, true);
        return out;
    }

private:
    int rowOf(int m) const { return pictureRow(l, m); }
    // In order, the averaged view's rows, and the rows before it no code
    // writes go first.
    int sinkRow(int m) const { return order < 0 ? h - 1 - rowOf(m) : rowOf(m); }
    // The memory row of the row `r` in order.
    int memoryRow(int r) const { return rowOf(order < 0 ? h - 1 - r : r); }

    // Gives the row `m` of memory, of `indices` (null: index 0), to the
    // sinks that keep anything of it.
    bool deliver(int m, const uchar *indices)
    {
        if (!justAsked && !wanted())
            return false;
        justAsked = false;
        for (int x = 0; x < w; ++x)
            row[size_t(x)] = l.colours[indices ? indices[x] : 0];
        if (order > 0) {
            sink.add(rowOf(m), row.data());
            return true;
        }
        if (sink.wants(rowOf(m)))
            sink.put(rowOf(m), 0, 1, row.data(), w);
        if (order < 0 && turned.wants(sinkRow(m)))
            turned.add(sinkRow(m), row.data());
        return true;
    }

    const Layout &l;
    const int w;
    const int h;
    const int order;
    const std::function<bool()> &wanted;
    RowSink sink;
    RowSink turned;
    // Asked before each row given, but right after an ask of the walk.
    bool justAsked = false;
    std::vector<QRgb> row;
    int next = 0; // the next row in order, of those given in order
};

// The second walk, with the pixels: the rows between their last cover and
// their last write kept as the codes since leave them (zeros where none
// wrote, as fresh memory is), each given as its last code passes. False
// once stale.
bool giveWrittenRows(const Layout &l, RleWalk &rle, const RowPlan &plan, RowGiver &giver)
{
    const int w = l.width;
    const qint64 bpl = rle.bpl;
    const std::vector<qint64> &lastWrite = plan.lastWrite;
    const std::vector<qint64> &lastCover = plan.lastCover;
    std::map<int, std::vector<uchar>> held;
    qint64 codes = 0;
    bool stale = false;
    const qint64 none = -2 * bpl; // no row: every pixel lies past it
    qint64 rowStart = none;
    uchar *into = nullptr; // the held row rowStart begins, when this code's pixels show
    rle.walk(
        [&](qint64 p, int count) {
            ++codes;
            rowStart = none;
            bool going = true;
            rowsOf(bpl, p, count, [&](int m, qint64) {
                if (!going || lastWrite[size_t(m)] != codes)
                    return;
                const auto found = held.find(m);
                if (found != held.end()) {
                    going = giver.give(m, found->second.data());
                    held.erase(found);
                }
            });
            stale = !going;
            return going;
        },
        [&](qint64 p, const uchar *indices, int count) {
            while (count > 0) {
                if (p >= rowStart + bpl || p < rowStart) {
                    const int m = int(p / bpl);
                    rowStart = qint64(m) * bpl;
                    const qint64 code = codes + 1;
                    into = lastCover[size_t(m)] <= code && code <= lastWrite[size_t(m)]
                                   && giver.wants(m)
                               ? held.try_emplace(m, size_t(w), uchar(0)).first->second.data()
                               : nullptr;
                }
                // The part of the code's indices in this row (its padding
                // past the picture's width passed over).
                const int here = int(qMin<qint64>(count, rowStart + bpl - p));
                const qint64 column = p - rowStart;
                if (into && column < w)
                    std::memcpy(into + column, indices, size_t(qMin<qint64>(here, w - column)));
                p += here;
                indices += here;
                count -= here;
            }
        },
        [&](int) { return !(stale = !giver.ask()); });
    return !stale;
}

DecodedRows decodeRle(const Layout &l, const PictureSource &source, const QList<QRect> &parts,
                      const std::function<bool()> &wanted, const QSize &area)
{
    RleWalk rle(l, source);
    RowPlan plan;
    bool stale = false;
    const bool picture = planRows(l, rle, wanted, plan, stale);
    if (stale)
        return stop();
    if (!picture)
        return DecodedRows();
    const int order = doneInOrder(l, plan.lastWrite, 1)    ? 1
                      : doneInOrder(l, plan.lastWrite, -1) ? -1
                                                           : 0;
    RowGiver giver(l, parts, area, wanted, order);
    // The rows the codes write, then, once the walk is still wanted, those
    // they do not.
    if (!giveWrittenRows(l, rle, plan, giver) || !giver.ask()
        || !giver.giveUnwritten(plan.lastWrite))
        return stop();
    return giver.rows();
}

} // namespace

bool decodes(const PictureSource &source)
{
    Layout layout;
    return layoutOf(source, layout);
}

DecodedRows decodeBmp(const PictureSource &source, const QList<QRect> &parts,
                      const std::function<bool()> &wanted, const QSize &area)
{
    Layout l;
    if (!layoutOf(source, l))
        return DecodedRows();
    if (l.rle)
        return decodeRle(l, source, parts, wanted, area);
    const QSize size(l.width, l.height);
    RowSink sink(size, parts, area, l.transparent);
    QVector<QRgb> row(l.width);
    QVector<uchar> line(int(l.stride));
    // The stored rows read a band at a time, in the order the picture's
    // rows ask for them (a bottom-up file's from its end back).
    const int band = int(qBound<qint64>(1, SourceReader::chunkBytes / l.stride, l.height));
    QByteArray held;
    int heldFirst = 0;
    int heldCount = 0;
    for (int y = 0; y <= sink.lastRow(); ++y) {
        if (!wanted())
            return stop();
        if (!sink.wants(y))
            continue;
        const int stored = l.bottomUp ? l.height - 1 - y : y;
        if (stored < l.rowsHeld) {
            if (stored < heldFirst || stored >= heldFirst + heldCount) {
                heldFirst = l.bottomUp ? qMax(0, stored - band + 1) : stored;
                heldCount = l.bottomUp ? stored - heldFirst + 1
                                       : qMin(band, l.rowsHeld - stored);
                const qint64 bytes = l.stride * heldCount;
                held.resize(int(bytes));
                // What the file no longer holds reads as zeros.
                const qint64 got = qMax<qint64>(
                    0, source.read(l.start + l.stride * heldFirst, held.data(), bytes));
                std::memset(held.data() + got, 0, size_t(bytes - got));
            }
            rowOf(l, reinterpret_cast<const uchar *>(held.constData())
                         + l.stride * (stored - heldFirst),
                  row.data());
        } else {
            // A row the file is cut short of is as Qt's reader leaves it:
            // of a fresh picture's memory, zeros (index 0, black, or
            // see-through with alpha), but for the bytes of the row it is
            // cut in that it reads straight into its picture (1 and 8 bits
            // a pixel).
            line.fill(0);
            if (stored == l.rowsHeld && (l.bits == 1 || l.bits == 8))
                source.read(l.start + l.stride * stored, reinterpret_cast<char *>(line.data()),
                            l.partBytes);
            rowOf(l, line.constData(), row.data());
        }
        sink.add(y, row.constData());
    }
    return wanted() ? sink.rows() : stop();
}

} // namespace bmprows
