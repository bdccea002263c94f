#ifndef PICTURESUPPORT_H
#define PICTURESUPPORT_H

// What only the tests ask of the picture code: a chosen file read once and
// checked (the program's roads are given bytes, never a path), a decode of
// checked bytes that says why it gives no picture, and two views as the
// road asks them of pictureviews::readWithQt (a whole picture at a size, the
// part a label shows unscaled), and two pictures compared within a few
// levels; the rows a PNG's image data inflates to.

#include "logic/filebytes.h"
#include "pictureroad/gifcheck.h"
#include "pictureroad/picturecheck.h"
#include "pictureroad/picturesource.h"
#include "pictureroad/pictureviews.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

// Skips a test that counts the memory a decode holds where the address
// sanitizer holds freed memory back.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_WHERE_FREED_MEMORY_IS_HELD() QSKIP("the address sanitizer holds freed memory back")
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKIP_WHERE_FREED_MEMORY_IS_HELD() QSKIP("the address sanitizer holds freed memory back")
#endif
#endif
#ifndef SKIP_WHERE_FREED_MEMORY_IS_HELD
#define SKIP_WHERE_FREED_MEMORY_IS_HELD() static_cast<void>(0)
#endif

namespace picturesupport {

// What a source of countedSource was asked: its largest read and the
// bytes of all its reads.
struct Reads
{
    qint64 largest = 0;
    qint64 total = 0;
};

// The bytes as a picked file's source whose reads are noted in `reads`
// (which must outlive it).
inline PictureSource countedSource(const QByteArray &bytes, Reads &reads)
{
    const PictureSource memory(bytes);
    return PictureSource::ofReads(
        [memory, &reads](qint64 offset, char *to, qint64 most) {
            reads.largest = qMax(reads.largest, most);
            reads.total += most;
            return memory.read(offset, to, most);
        },
        bytes.size());
}

// The picture in `bytes` as Qt's own reader of `format` gives it: what the
// program's row decoders are held to.
inline QImage qtRead(const QByteArray &bytes, const char *format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return reader.read();
}

// The whole picture at `fit`.
inline pictureviews::Decode fitted(const QSize &fit)
{
    return {QRect(), fit};
}

// The part of a picture a label of `label` size shows of it unscaled at
// `alignment` (none when that is the whole picture).
inline pictureviews::Decode placed(const QSize &picture, const QSize &label,
                                  Qt::Alignment alignment)
{
    const QRect part = pictureviews::shownPart(picture, label, alignment);
    return {part == QRect(QPoint(0, 0), picture) ? QRect() : part, QSize()};
}

// The checked picture decoded as `how` says, or why not:
// picturecheck::doesNotDecode when Qt's reader gives no picture.
inline Checked<QImage> decode(const picturecheck::Picture &picture,
                              const pictureviews::Decode &how)
{
    QImage image = pictureviews::readWithQt(picture.whole(), picture.format, how);
    if (image.isNull())
        return refusal<QImage>(picturecheck::doesNotDecode);
    return image;
}

// The file at path opened as the program opens a picked picture (a regular
// file of at most the check's maxFileBytes) and checked for the use; the
// reason of a file that does not open is filebytes's ("it is a folder.").
inline Checked<picturecheck::Picture> readChecked(const QString &path, picturecheck::Use use)
{
    if (path.isEmpty())
        return refusal<picturecheck::Picture>(QStringLiteral("no file was chosen."));
    const Checked<PictureSource> file = openPictureHere(path, picturecheck::maxFileBytes);
    if (!file)
        return Checked<picturecheck::Picture>::refused(file);
    return picturecheck::check(*file, use);
}

// Whether two pictures of one size differ in no channel of a pixel by more
// than `levels`, both seen in `format` (straight or premultiplied alpha).
inline bool withinLevels(const QImage &a, const QImage &b, int levels,
                         QImage::Format format = QImage::Format_ARGB32)
{
    if (a.isNull() || a.size() != b.size())
        return false;
    const QImage x = a.convertToFormat(format);
    const QImage y = b.convertToFormat(format);
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int i = 0; i < x.width(); ++i) {
            if (qAbs(qRed(p[i]) - qRed(q[i])) > levels || qAbs(qGreen(p[i]) - qGreen(q[i])) > levels
                || qAbs(qBlue(p[i]) - qBlue(q[i])) > levels
                || qAbs(qAlpha(p[i]) - qAlpha(q[i])) > levels)
                return false;
        }
    }
    return true;
}

// An uploaded pulse GIF read once and checked as gifcheck::check does.
inline Checked<QByteArray> readPulseGif(const QString &path)
{
    if (path.isEmpty())
        return refusal<QByteArray>(QStringLiteral("no file was chosen."));
    const Checked<QByteArray> bytes = filebytes::read(path, gifcheck::maxFileBytes);
    if (!bytes)
        return bytes;
    return gifcheck::check(*bytes);
}

// The zero rows libpng inflates a picture of `bits` a pixel to: a filter
// byte before each row of whole bytes, of each of the seven passes when
// interlaced.
inline QByteArray zeroRows(QSize size, bool interlaced, int bits = 8)
{
    const auto rowBytes = [bits](int width) { return 1 + (width * bits + 7) / 8; };
    if (!interlaced)
        return QByteArray(size.height() * rowBytes(size.width()), '\0');
    const int x0[7] = {0, 4, 0, 2, 0, 1, 0}, y0[7] = {0, 0, 4, 0, 2, 0, 1};
    const int dx[7] = {8, 8, 4, 4, 2, 2, 1}, dy[7] = {8, 8, 8, 4, 4, 2, 2};
    int bytes = 0;
    for (int pass = 0; pass < 7; ++pass) {
        const int w = (size.width() - x0[pass] + dx[pass] - 1) / dx[pass];
        const int h = (size.height() - y0[pass] + dy[pass] - 1) / dy[pass];
        if (w > 0 && h > 0)
            bytes += h * rowBytes(w);
    }
    return QByteArray(bytes, '\0');
}

} // namespace picturesupport

#endif
