#include "logic/pictureshow.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QMovie>

namespace pictureshow {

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

// A buffer whose writes fail once the bytes written are no longer wanted:
// the PNG writer writes as it compresses.
class WantedSink : public QBuffer
{
public:
    WantedSink(QByteArray *bytes, const std::function<bool()> &wanted)
        : QBuffer(bytes), wanted(wanted)
    {
    }

protected:
    qint64 writeData(const char *data, qint64 count) override
    {
        return wanted() ? QBuffer::writeData(data, count) : -1;
    }

private:
    const std::function<bool()> &wanted;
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

QImage decode(const QByteArray &bytes, const QByteArray &format, const Decode &how)
{
    return decode(bytes, format, how, [] { return true; });
}

QImage decode(const QByteArray &bytes, const QByteArray &format, const Decode &how,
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
    for (const QRect &rect : rects) {
        if (rect == image.rect()) {
            parts << image;
        } else if (!shared) {
            parts << image.copy(rect);
        } else {
            auto *held = new QImage(image);
            const uchar *first = held->constScanLine(rect.top()) + rect.left() * held->depth() / 8;
            parts << QImage(first, rect.width(), rect.height(), held->bytesPerLine(),
                            held->format(), [](void *kept) { delete static_cast<QImage *>(kept); },
                            held);
        }
    }
    return parts;
}

QByteArray pngBytes(const QImage &image, bool compressed)
{
    return pngBytes(image, compressed, [] { return true; });
}

QByteArray pngBytes(const QImage &image, bool compressed, const std::function<bool()> &wanted)
{
    QByteArray bytes;
    WantedSink buffer(&bytes, wanted);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Quality 100 is zlib's level 0: stored, not compressed.
    if (!compressed)
        writer.setQuality(100);
    if (!writer.write(image))
        return QByteArray();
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

} // namespace pictureshow
