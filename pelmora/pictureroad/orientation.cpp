#include "pictureroad/orientation.h"

#include <QtEndian>

#include <cstring>

namespace orientation {

namespace {

// The orientation's tag in an image file directory.
constexpr quint16 orientationTag = 0x0112;
// TIFF's type of an unsigned 16-bit value.
constexpr quint16 shortType = 3;

// A TIFF structure's fields, read in its byte order only where they lie
// inside its bytes.
class Tiff
{
public:
    Tiff(const char *data, qint64 size) : data(data), size(size) {}

    bool readOrder()
    {
        if (size < 8)
            return false;
        if (std::memcmp(data, "II", 2) == 0)
            little = true;
        else if (std::memcmp(data, "MM", 2) != 0)
            return false;
        return true;
    }

    // Whether the `bytes` bytes from `at` lie inside the structure (`at`
    // is a 32-bit offset and a few entries past it: no overflow in 64 bits).
    bool holds(qint64 at, qint64 bytes) const { return at >= 0 && at <= size - bytes; }

    quint16 u16(qint64 at) const
    {
        return little ? qFromLittleEndian<quint16>(data + at) : qFromBigEndian<quint16>(data + at);
    }
    quint32 u32(qint64 at) const
    {
        return little ? qFromLittleEndian<quint32>(data + at) : qFromBigEndian<quint32>(data + at);
    }

private:
    const char *data;
    qint64 size;
    bool little = false;
};

bool isTurn(int value)
{
    return value >= Normal && value <= Rotate270;
}

// Where the stored pixel an upright pixel (u, v) shows lies: at
// origin + u * across + v * down, in a stored picture of `size`.
struct Walk
{
    QPoint origin;
    QPoint across;
    QPoint down;

    QPoint at(int u, int v) const { return origin + u * across + v * down; }
};

Walk walkOf(const QSize &size, Turn turn)
{
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    switch (turn) {
    case MirrorHorizontal:
        return {{right, 0}, {-1, 0}, {0, 1}};
    case Rotate180:
        return {{right, bottom}, {-1, 0}, {0, -1}};
    case MirrorVertical:
        return {{0, bottom}, {1, 0}, {0, -1}};
    case Transpose:
        return {{0, 0}, {0, 1}, {1, 0}};
    case Rotate90:
        return {{0, bottom}, {0, -1}, {1, 0}};
    case Transverse:
        return {{right, bottom}, {0, -1}, {-1, 0}};
    case Rotate270:
        return {{right, 0}, {0, 1}, {-1, 0}};
    case Normal:
        break;
    }
    return {{0, 0}, {1, 0}, {0, 1}};
}

// A pixel of three bytes.
struct Bytes3
{
    uchar b[3];
};

// Every pixel of `out` from where the walk finds it in `from`, in square
// blocks, so that the rows read down a column of the stored picture stay
// in the cache for the next columns.
template <typename Pixel>
void turnPixels(const QImage &from, QImage &out, Turn turn)
{
    const Walk walk = walkOf(from.size(), turn);
    const qptrdiff line = from.bytesPerLine();
    const qptrdiff across = walk.across.x() * qptrdiff(sizeof(Pixel)) + walk.across.y() * line;
    const qptrdiff down = walk.down.x() * qptrdiff(sizeof(Pixel)) + walk.down.y() * line;
    const uchar *origin = from.constBits() + walk.origin.y() * line
                          + walk.origin.x() * qptrdiff(sizeof(Pixel));
    uchar *const outBits = out.bits();
    const qptrdiff outLine = out.bytesPerLine();
    const int width = out.width();
    const int height = out.height();
    constexpr int block = 64;
    for (int v0 = 0; v0 < height; v0 += block) {
        const int v1 = qMin(height, v0 + block);
        for (int u0 = 0; u0 < width; u0 += block) {
            const int u1 = qMin(width, u0 + block);
            for (int v = v0; v < v1; ++v) {
                auto *to = reinterpret_cast<Pixel *>(outBits + v * outLine);
                const uchar *in = origin + v * down + u0 * across;
                for (int u = u0; u < u1; ++u, in += across)
                    std::memcpy(&to[u], in, sizeof(Pixel));
            }
        }
    }
}

} // namespace

Turn fromTiff(const char *data, qint64 size)
{
    Tiff tiff(data, size);
    // The byte order, 42, then where IFD0 lies.
    if (!tiff.readOrder() || tiff.u16(2) != 42)
        return Normal;
    const qint64 directory = tiff.u32(4);
    if (!tiff.holds(directory, 2))
        return Normal;
    // Each entry: its tag, type, count, then a value of up to 4 bytes kept in
    // place (a SHORT in the first two). The entries stop where the bytes do,
    // whatever count the directory says.
    const int entries = tiff.u16(directory);
    for (int i = 0; i < entries; ++i) {
        const qint64 at = directory + 2 + 12 * qint64(i);
        if (!tiff.holds(at, 12))
            return Normal;
        if (tiff.u16(at) != orientationTag)
            continue;
        const int value = tiff.u16(at + 8);
        if (tiff.u16(at + 2) != shortType || tiff.u32(at + 4) != 1 || !isTurn(value))
            return Normal;
        return Turn(value);
    }
    return Normal;
}

bool swapsSides(Turn turn)
{
    return turn >= Transpose;
}

QSize upright(const QSize &stored, Turn turn)
{
    return swapsSides(turn) ? stored.transposed() : stored;
}

QSize stored(const QSize &upright, Turn turn)
{
    return swapsSides(turn) ? upright.transposed() : upright;
}

QRect storedPart(const QRect &part, const QSize &storedSize, Turn turn)
{
    if (part.isEmpty())
        return part;
    const Walk walk = walkOf(storedSize, turn);
    const QPoint a = walk.at(part.left(), part.top());
    const QPoint b = walk.at(part.right(), part.bottom());
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                 QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

QImage upright(const QImage &stored, Turn turn)
{
    if (stored.isNull() || turn == Normal)
        return stored;
    // Fewer bits a pixel than a byte (never given by the row decoders) are
    // turned as 32-bit pixels.
    const QImage from = stored.depth() >= 8
                            ? stored
                            : stored.convertToFormat(stored.hasAlphaChannel()
                                                         ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
    QImage out(upright(from.size(), turn), from.format());
    upright(from, turn, out);
    return out;
}

void upright(const QImage &stored, Turn turn, QImage &out)
{
    if (stored.isNull() || out.isNull())
        return;
    Q_ASSERT(out.size() == upright(stored.size(), turn) && out.format() == stored.format()
             && stored.depth() >= 8);
    out.setColorTable(stored.colorTable());
    switch (stored.depth()) {
    case 32:
        turnPixels<quint32>(stored, out, turn);
        break;
    case 8:
        turnPixels<quint8>(stored, out, turn);
        break;
    case 16:
        turnPixels<quint16>(stored, out, turn);
        break;
    case 64:
        turnPixels<quint64>(stored, out, turn);
        break;
    default:
        turnPixels<Bytes3>(stored, out, turn);
        break;
    }
}

} // namespace orientation
