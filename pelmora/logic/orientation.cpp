#include "logic/orientation.h"

#include <QTransform>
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

    // Whether `bytes` bytes from `at` lie inside (at, from a 32-bit offset
    // plus a little, never overflows 64 bits).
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

Turn ofJpeg(const QByteArray &bytes)
{
    const qint64 size = bytes.size();
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    // The segments as libjpeg reads its header: bytes that are no marker
    // and fill bytes passed over, markers without a length passed, each
    // segment passed by its length (at least its two length bytes), up to
    // the first scan, the end of the bytes, or a marker libjpeg stops at.
    qint64 pos = 2; // past SOI
    while (true) {
        while (pos < size && data[pos] != 0xff)
            ++pos;
        while (pos < size && data[pos] == 0xff)
            ++pos;
        if (pos >= size)
            return Normal;
        const int marker = data[pos++];
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue;
        // A reserved marker, a second SOI or the end stops libjpeg too.
        if (marker < 0xc0 || marker == 0xd8 || marker == 0xd9 || marker == 0xda || pos + 2 > size)
            return Normal;
        const int length = data[pos] << 8 | data[pos + 1];
        if (length < 2)
            return Normal;
        const qint64 payload = pos + 2;
        const qint64 payloadBytes = qMin<qint64>(length - 2, size - payload);
        if (marker == 0xe1 && payloadBytes >= 6
            && std::memcmp(data + payload, "Exif\0\0", 6) == 0)
            return fromTiff(bytes.constData() + payload + 6, payloadBytes - 6);
        pos += length;
    }
}

Turn ofPng(const QByteArray &bytes)
{
    const qint64 size = bytes.size();
    // Each chunk: its length, type, data, then its CRC.
    for (qint64 at = 8; at + 8 <= size;) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const char *type = bytes.constData() + at + 4;
        if (length > 0x7fffffffu || std::memcmp(type, "IDAT", 4) == 0
            || std::memcmp(type, "IEND", 4) == 0)
            return Normal;
        if (std::memcmp(type, "eXIf", 4) == 0)
            return fromTiff(type + 4, qMin<qint64>(length, size - at - 8));
        at += 12 + qint64(length);
    }
    return Normal;
}

Turn of(const QByteArray &bytes, const QByteArray &format)
{
    if (format == "jpeg" || format == "jpg")
        return ofJpeg(bytes);
    if (format == "png")
        return ofPng(bytes);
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
    const int w = storedSize.width();
    const int h = storedSize.height();
    // The stored pixel an upright pixel (u, v) shows.
    const auto from = [w, h, turn](int u, int v) {
        switch (turn) {
        case MirrorHorizontal:
            return QPoint(w - 1 - u, v);
        case Rotate180:
            return QPoint(w - 1 - u, h - 1 - v);
        case MirrorVertical:
            return QPoint(u, h - 1 - v);
        case Transpose:
            return QPoint(v, u);
        case Rotate90:
            return QPoint(v, h - 1 - u);
        case Transverse:
            return QPoint(w - 1 - v, h - 1 - u);
        case Rotate270:
            return QPoint(w - 1 - v, u);
        case Normal:
            break;
        }
        return QPoint(u, v);
    };
    if (part.isEmpty())
        return part;
    const QPoint a = from(part.left(), part.top());
    const QPoint b = from(part.right(), part.bottom());
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                 QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

QImage upright(const QImage &stored, Turn turn)
{
    switch (turn) {
    case Normal:
        return stored;
    case MirrorHorizontal:
        return stored.mirrored(true, false);
    case Rotate180:
        return stored.mirrored(true, true);
    case MirrorVertical:
        return stored.mirrored(false, true);
    case Transpose:
        return stored.mirrored(false, true).transformed(QTransform().rotate(90));
    case Rotate90:
        return stored.transformed(QTransform().rotate(90));
    case Transverse:
        return stored.mirrored(true, false).transformed(QTransform().rotate(90));
    case Rotate270:
        return stored.transformed(QTransform().rotate(270));
    }
    return stored;
}

} // namespace orientation
