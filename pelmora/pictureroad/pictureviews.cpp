#include "pictureroad/pictureviews.h"

#include "pictureroad/rowsink.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QMovie>

namespace pictureviews {

namespace {

// A part that is the whole picture is no part: nothing to cut.
QRect partOf(const QSize &picture, const QRect &part)
{
    return part == QRect(QPoint(0, 0), picture) ? QRect() : part;
}

// Checked bytes as a reader's device: each read asks whether the decode is
// still wanted, and fails once it is not. Not a QBuffer, whose memory some
// readers take whole instead of reading it.
class WantedBytes : public QIODevice
{
public:
    WantedBytes(const QByteArray &bytes, const std::function<bool()> &wanted, qint64 mostARead)
        : bytes(bytes), wanted(wanted), mostARead(mostARead)
    {
    }

    qint64 size() const override { return bytes.size(); }

    bool seek(qint64 to) override
    {
        if (!QIODevice::seek(to))
            return false;
        at = to;
        return true;
    }

protected:
    // Read where the last read ended: ahead of pos() by what the device's
    // buffer holds.
    qint64 readData(char *data, qint64 most) override
    {
        if (!wanted())
            return -1;
        const qint64 count = qMin(qMin(most, mostARead), bytes.size() - at);
        if (count <= 0)
            return 0;
        memcpy(data, bytes.constData() + at, size_t(count));
        at += count;
        return count;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray bytes;
    const std::function<bool()> &wanted;
    const qint64 mostARead;
    qint64 at = 0;
};

// The buffers earlier playBytes calls gave the movie.
QList<QBuffer *> ownBuffers(QMovie &movie)
{
    return movie.findChildren<QBuffer *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

QRect shownPart(const QSize &picture, const QSize &label, Qt::Alignment alignment)
{
    const QSize part = picture.boundedTo(label);
    // Where a label of the part's size lays the whole picture (left to
    // right, as QStyle::alignedRect does, integer halves included), seen
    // from the picture.
    int x = 0;
    if (alignment & Qt::AlignRight)
        x = part.width() - picture.width();
    else if (alignment & Qt::AlignHCenter)
        x = part.width() / 2 - picture.width() / 2;
    int y = 0;
    if ((alignment & Qt::AlignVCenter) == Qt::AlignVCenter)
        y = part.height() / 2 - picture.height() / 2;
    else if (alignment & Qt::AlignBottom)
        y = part.height() - picture.height();
    return QRect(QPoint(-x, -y), part);
}

Decode natural(const QSize &picture, const QSize &largestLabel, Qt::Alignment alignment,
               const QSize &keptWhole)
{
    if (picture.boundedTo(keptWhole) == picture)
        return {};
    return {partOf(picture, shownPart(picture, largestLabel, alignment)), QSize()};
}

Decode stretched(const QSize &picture, const QSize &label)
{
    const QSize size = picture.boundedTo(label);
    return {QRect(), size == picture ? QSize() : size};
}

Decode tile(const QSize &picture, const QSize &label)
{
    return {partOf(picture, QRect(QPoint(0, 0), picture.boundedTo(label))), QSize()};
}

QImage readWithQt(const QByteArray &bytes, const QByteArray &format, const Decode &how)
{
    return readWithQt(bytes, format, how, [] { return true; });
}

QImage readWithQt(const QByteArray &bytes, const QByteArray &format, const Decode &how,
              const std::function<bool()> &wanted)
{
    // A GIF's codes can stand for thousands of pixels a byte: it is read
    // unbuffered, a little at a time, so that a read comes every few
    // milliseconds of decoding. The other readers ask for what they decode
    // next (a BMP a byte at a time), through the device's own buffer.
    const bool gif = format == "gif";
    WantedBytes device(bytes, wanted, gif ? 256 : 16 * 1024);
    device.open(gif ? QIODevice::ReadOnly | QIODevice::Unbuffered : QIODevice::ReadOnly);
    QImageReader reader(&device, format);
    if (!how.part.isNull())
        reader.setClipRect(how.part);
    if (how.size.isValid())
        reader.setScaledSize(how.size);
    return reader.read();
}

QList<QImage> partsOf(const QImage &image, const QList<QRect> &rects)
{
    QList<QImage> parts;
    qint64 apart = 0;
    for (const QRect &rect : rects)
        apart += qint64(rect.width()) * rect.height();
    // Lines of 4 bytes a pixel or more start on the bounds QImage asks.
    const bool shared = image.depth() >= 32 && qint64(image.width()) * image.height() <= apart;
    for (const QRect &rect : rects)
        parts << (shared || rect == image.rect() ? sharedPart(image, rect) : image.copy(rect));
    return parts;
}

QByteArray pngBytes(const QImage &image, bool compressed)
{
    return pngBytes(image, compressed, [] { return true; });
}

QByteArray pngBytes(const QImage &image, bool compressed, const std::function<bool()> &wanted)
{
    // Asked before the write, never during it: libpng's writer stopped by a
    // failing device leaves its rows unfreed. The write is short beside the
    // decode that made the image.
    if (!wanted())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Quality 100 is zlib's level 0: stored, not compressed.
    if (!compressed)
        writer.setQuality(100);
    if (!writer.write(image) || !wanted())
        return QByteArray();
    return bytes;
}

QByteArray tileBytes(const QImage &image)
{
    if (image.isNull())
        return QByteArray();
    const bool alpha = image.hasAlphaChannel();
    const QImage rows = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int width = rows.width();
    const int height = rows.height();
    const quint32 headerBytes = 14 + 108; // the file header, then a BITMAPV4HEADER
    const quint32 rowBytes = quint32(width) * 4;
    QByteArray bytes;
    bytes.reserve(int(headerBytes + rowBytes * quint32(height)));
    auto put = [&bytes](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(char((value >> (8 * i)) & 0xff));
    };
    bytes.append("BM", 2);
    put(headerBytes + rowBytes * quint32(height), 4);
    put(0, 4);
    put(headerBytes, 4);
    put(108, 4);
    put(quint32(width), 4);
    put(quint32(-height), 4); // negative: the rows top down, as the image holds them
    put(1, 2);
    put(32, 2);
    put(3, 4); // BI_BITFIELDS: the masks below say where each sample lies
    put(rowBytes * quint32(height), 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    put(0x00ff0000, 4);
    put(0x0000ff00, 4);
    put(0x000000ff, 4);
    put(alpha ? 0xff000000u : 0u, 4);
    put(0x73524742, 4); // "sRGB"
    bytes.append(48, '\0'); // no end points or gamma: sRGB says it all
    // Format_(A)RGB32 holds each pixel as 0xAARRGGBB in the machine's order:
    // on a little-endian machine that is the file's order too.
    for (int y = 0; y < height; ++y) {
        const uchar *line = rows.constScanLine(y);
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            bytes.append(reinterpret_cast<const char *>(line), int(rowBytes));
        } else {
            for (int x = 0; x < width; ++x)
                put(reinterpret_cast<const quint32 *>(line)[x], 4);
        }
    }
    return bytes;
}

void playBytes(QMovie &movie, const QByteArray &bytes, const QByteArray &format)
{
    const QList<QBuffer *> old = ownBuffers(movie);
    movie.stop();
    auto *buffer = new QBuffer(&movie);
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    movie.setFormat(format);
    movie.setDevice(buffer);
    qDeleteAll(old);
}

void playFile(QMovie &movie, const QString &fileName)
{
    const QList<QBuffer *> old = ownBuffers(movie);
    movie.stop();
    // The format the bytes had would hold for the file too.
    movie.setFormat(QByteArray());
    movie.setFileName(fileName);
    qDeleteAll(old);
}

QImage inPixmapFormat(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    }
    return argb.convertToFormat(QImage::Format_RGB32);
}

} // namespace pictureviews
