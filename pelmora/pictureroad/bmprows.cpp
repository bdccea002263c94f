#include "pictureroad/bmprows.h"

#include <QVector>
#include <QtEndian>

#include <cstring>
#include <algorithm>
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
    // Of an uncompressed file, the rows it holds whole (in the file's order).
    int rowsHeld = 0;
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

DecodedRows stop()
{
    DecodedRows out;
    out.stopped = true;
    return out;
}

// A run-length coded file's codes run front to back once, into a row of
// indices (a byte each) given as the codes move past it: an end of line
// gives it, a delta gives it and the rows it passes over (index 0, as no
// code writes them), the end of the bitmap or of the codes gives the rest.
// A run or absolute code past the row's end is cut at it; a delta is held
// to the last column and row. The rows come in the file's order: a bottom-up
// file's last row first, its parts put where they fall and its averaged
// view summed in order of the picture turned over, turned back at the end.
DecodedRows decodeRle(const Layout &l, const PictureSource &source, const QList<QRect> &parts,
                      const std::function<bool()> &wanted, const QSize &area)
{
    const int w = l.width;
    const int h = l.height;
    const QSize size(w, h);
    RowSink sink(size, parts, l.bottomUp ? QSize() : area, l.transparent, l.bottomUp);
    RowSink turned(size, {}, l.bottomUp ? area : QSize(), l.transparent);
    std::vector<uchar> indices(static_cast<size_t>(w), 0);
    std::vector<QRgb> row(static_cast<size_t>(w));
    int m = 0; // the row the codes are in, in the file's order
    int x = 0;
    // Gives row m and moves on to the next; false once stale.
    const auto give = [&] {
        if (!wanted())
            return false;
        const int y = l.bottomUp ? h - 1 - m : m;
        if (sink.wants(y) || turned.wants(m)) {
            for (int i = 0; i < w; ++i)
                row[size_t(i)] = l.colours[indices[size_t(i)]];
            if (!l.bottomUp)
                sink.add(y, row.data());
            else if (sink.wants(y))
                sink.put(y, 0, 1, row.data(), w);
            if (turned.wants(m))
                turned.add(m, row.data());
        }
        std::fill(indices.begin(), indices.end(), uchar(0));
        ++m;
        return true;
    };
    // Writes index `value` at the next column, where the row holds it.
    const auto write = [&](int value) {
        if (x < w)
            indices[size_t(x++)] = uchar(value);
    };
    Codes codes(source, l.start);
    int ops = 0;
    int b, c;
    while (m < h && codes.get(b)) {
        // A row of many codes asks on its way too.
        if (++ops % 4096 == 0 && !wanted())
            return stop();
        if (b != 0) {
            // A run of b of one index (of RLE4, of two in turn), up to the
            // row's end: a run past it costs no more than one up to it.
            if (!codes.get(c))
                break;
            const int shown = qMin(b, w - x);
            for (int i = 0; i < shown; ++i)
                write(l.rle == 8 ? c : (i & 1) ? c & 0x0f : c >> 4);
            continue;
        }
        if (!codes.get(b) || b == 1) // the end of the bitmap
            break;
        if (b == 0) { // the end of the line
            if (!give())
                return stop();
            x = 0;
            continue;
        }
        if (b == 2) { // a delta: columns on, rows down
            int dx, dy;
            if (!codes.get(dx) || !codes.get(dy))
                break;
            const int column = qMin(x + dx, w - 1);
            for (; dy > 0 && m < h - 1; --dy) {
                if (!give())
                    return stop();
            }
            x = column;
            continue;
        }
        // Absolute: b indices as they are, padded to an even count of bytes.
        const int bytes = l.rle == 8 ? b : (b + 1) / 2;
        for (int i = 0; i < bytes && codes.get(c); ++i) {
            if (l.rle == 8) {
                write(c);
            } else {
                write(c >> 4);
                if (2 * i + 1 < b)
                    write(c & 0x0f);
            }
        }
        if (bytes & 1)
            codes.get(c);
    }
    // The rows no code reached: index 0.
    while (m < h) {
        if (!give())
            return stop();
    }
    if (!wanted())
        return stop();
    DecodedRows out = sink.rows();
    if (l.bottomUp)
        out.area = turned.rows().area.mirrored(false, true);
    return out;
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
            // A row the file is cut short of: index 0, black, or
            // see-through with alpha (as a fresh picture's memory is).
            rowOf(l, line.constData(), row.data());
        }
        sink.add(y, row.constData());
    }
    return wanted() ? sink.rows() : stop();
}

} // namespace bmprows
