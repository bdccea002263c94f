#include "logic/bmprows.h"

#include <QImage>
#include <QVector>

#include <memory>

namespace bmprows {

namespace {

// The info headers Qt's reader takes: the old OS/2 core header, and
// Windows' of 40, 108 and 124 bytes.
enum : quint32 { coreHeader = 12, infoHeader = 40, v4Header = 108, v5Header = 124 };
enum : quint32 { plain = 0, bitFields = 3 };

const int fileHeaderBytes = 14;

quint32 le32(const QByteArray &bytes, qint64 at)
{
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData()) + at;
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint32 le16(const QByteArray &bytes, qint64 at)
{
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData()) + at;
    return quint32(b[0]) | quint32(b[1]) << 8;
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
};

bool layoutOf(const QByteArray &bytes, Layout &l)
{
    if (bytes.size() < fileHeaderBytes + 4 || !bytes.startsWith("BM"))
        return false;
    const qint64 offset = qint32(le32(bytes, 10));
    const quint32 size = le32(bytes, fileHeaderBytes);
    if (size != coreHeader && size != infoHeader && size != v4Header && size != v5Header)
        return false;
    if (bytes.size() < fileHeaderBytes + qint64(size))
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
    if (!(compression == plain || (compression == bitFields && (n == 16 || n == 32))))
        return false;
    if (width <= 0 || height == 0 || height == qint64(INT_MIN)
        || quint64(width) * quint64(qAbs(height)) > 16384ull * 16384ull)
        return false;
    l.width = int(width);
    l.height = int(qAbs(height));
    l.bottomUp = height > 0;
    qint64 at = fileHeaderBytes + qint64(size);
    if (n <= 8) {
        const qint64 count = coloursUsed ? qint64(coloursUsed) : 1 << n;
        if (count < 1 || count > 256)
            return false;
        const int entry = size == coreHeader ? 3 : 4;
        // Qt's reader wants bytes after each colour.
        if (at + count * entry >= bytes.size())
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
    } else {
        quint32 r, g, b, a = 0;
        if (compression == bitFields) {
            if (size == infoHeader) {
                if (at + 12 > bytes.size())
                    return false;
                r = le32(bytes, at);
                g = le32(bytes, at + 4);
                b = le32(bytes, at + 8);
                at += 12;
            } else {
                r = le32(bytes, h + 36);
                g = le32(bytes, h + 40);
                b = le32(bytes, h + 44);
                a = le32(bytes, h + 48);
            }
            l.transparent = a != 0;
        } else if (n == 16) {
            r = 0x7c00;
            g = 0x03e0;
            b = 0x001f;
        } else {
            r = 0xff0000;
            g = 0xff00;
            b = 0xff;
        }
        if (!l.red.set(r) || !l.green.set(g) || !l.blue.set(b) || !l.alpha.set(a))
            return false;
    }
    // The rows start where the file header says, unless that is within
    // what was read before them.
    l.start = offset > at ? offset : at;
    l.stride = (qint64(l.width) * n + 31) / 32 * 4;
    return l.start + l.stride * l.height <= bytes.size();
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

} // namespace

bool decodes(const QByteArray &bytes)
{
    Layout layout;
    return layoutOf(bytes, layout);
}

DecodedRows decode(const QByteArray &bytes, const QList<QRect> &parts,
                   const std::function<bool()> &wanted, const QSize &area)
{
    DecodedRows out;
    Layout l;
    if (!layoutOf(bytes, l))
        return out;
    const QSize size(l.width, l.height);
    RowSink sink(size, parts, area, l.transparent);
    QVector<QRgb> row(l.width);
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    for (int y = 0; y <= sink.lastRow(); ++y) {
        if (!wanted()) {
            out.stopped = true;
            return out;
        }
        if (!sink.wants(y))
            continue;
        const int stored = l.bottomUp ? l.height - 1 - y : y;
        rowOf(l, data + l.start + l.stride * stored, row.data());
        sink.add(y, row.constData());
    }
    if (!wanted()) {
        out.stopped = true;
        return out;
    }
    const DecodedRows rows = sink.rows();
    out.parts = rows.parts;
    out.area = rows.area;
    return out;
}

} // namespace bmprows
