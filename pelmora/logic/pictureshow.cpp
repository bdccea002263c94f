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

Decode fitted(const QSize &fit)
{
    return {QRect(), fit};
}

Decode natural(const QSize &picture, const QSize &largestLabel, Qt::Alignment alignment,
               const QSize &keptWhole)
{
    if (picture.boundedTo(keptWhole) == picture)
        return {};
    return {partOf(picture, shownPart(picture, largestLabel, alignment)), QSize()};
}

Decode placed(const QSize &picture, const QSize &label, Qt::Alignment alignment)
{
    return {partOf(picture, shownPart(picture, label, alignment)), QSize()};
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
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    if (!how.part.isNull())
        reader.setClipRect(how.part);
    if (how.size.isValid())
        reader.setScaledSize(how.size);
    return reader.read();
}

bool cutsParts(const QByteArray &format)
{
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    return QImageReader(&empty, format).supportsOption(QImageIOHandler::ClipRect);
}

QByteArray pngBytes(const QImage &image, bool compressed)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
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
