#include "logic/picturecheck.h"

#include "logic/gifread.h"
#include "logic/picturework.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace picturecheck {

namespace {

// The bytes a pixel of the picture takes when its reader decodes it whole
// (maxWholeDecodeBytes); 0 for a JPEG, which its reader decodes scaled.
int wholeDecodeBytesPerPixel(const QByteArray &bytes, const QByteArray &format)
{
    if (format == "jpeg" || format == "jpg")
        return 0;
    // A PNG's header is its first chunk (picturework): its bit depth follows
    // the signature, the chunk's length and type, the width and the height.
    if (format == "png" && bytes.size() > 24 && bytes.at(24) == 16)
        return 16;
    return 4;
}

// A GIF's verdict for its use (gifcheck.h), and then the picture.
Checked<Picture> checkGif(const QByteArray &bytes, Use use)
{
    const std::optional<gifread::Shape> gif = gifread::shape(bytes);
    const Checked<> verdict =
        gifcheck::verdict(gif, use == Use::Key ? gifcheck::Use::Key : gifcheck::Use::Wallpaper);
    if (!verdict)
        return Checked<Picture>::refused(verdict);
    return Picture{bytes, "gif", gif->decoded, gif->shownFrames};
}

} // namespace

bool overPixelBounds(const QSize &size, int bytesPerPixel)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    return size.width() > maxSide || size.height() > maxSide
           || pixels > maxPixels || pixels * bytesPerPixel > maxWholeDecodeBytes;
}

Checked<> sizeFits(const QSize &size, int bytesPerPixel)
{
    if (!size.isValid())
        return refusal(doesNotDecode);
    if (overPixelBounds(size, bytesPerPixel))
        return refusal(hasTooManyPixels);
    if (size.isEmpty())
        return refusal(doesNotDecode);
    if (fittedToKeyWidth(size).height() > maxFittedHeight)
        return refusal(tooTall);
    return passed();
}

bool isDecodedFormat(const QByteArray &format)
{
    return format == "bmp" || format == "gif" || format == "jpeg" || format == "jpg"
           || format == "png";
}

QSize fittedToKeyWidth(const QSize &size)
{
    if (!size.isValid() || size.width() <= 0)
        return QSize(keyWidth, 1);
    return QSize(keyWidth, qMax(1, qRound(double(size.height()) * keyWidth / size.width())));
}

Checked<Picture> check(const QByteArray &bytes, Use use, const std::function<bool()> &wanted)
{
    if (bytes.size() > maxFileBytes)
        return refusal<Picture>(QStringLiteral("the file is too large."));
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    // The format first, from the content alone: asking another decoder for
    // the size can already cost what the file declares.
    QImageReader reader(&device);
    const QByteArray format = reader.format();
    // The decoder Qt picked must be the one whose work picturework reads.
    const QByteArray named = format == "jpg" ? QByteArray("jpeg") : format;
    if (!isDecodedFormat(format) || named != picturework::formatOf(bytes))
        return refusal<Picture>(QStringLiteral("it is not a BMP, GIF, JPEG or PNG picture."));
    if (format == "gif")
        return checkGif(bytes, use);
    const Checked<> work = picturework::check(bytes, wanted);
    if (!work)
        return Checked<Picture>::refused(work);
    // The size from the header, which Qt's reader reads without a pixel.
    const QSize size = reader.size();
    const Checked<> fits = sizeFits(size, wholeDecodeBytesPerPixel(bytes, format));
    if (!fits)
        return Checked<Picture>::refused(fits);
    return Picture{bytes, format, size, 1};
}

QString refusedNote(const QString &why)
{
    return QStringLiteral("Not a picture this program can show: ") + why;
}

} // namespace picturecheck
