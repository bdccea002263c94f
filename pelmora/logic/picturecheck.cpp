#include "logic/picturecheck.h"

#include "logic/gifcheck.h"
#include "logic/picturework.h"
#include "logic/filebytes.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace picturecheck {

namespace {

Checked<Picture> refuse(const QString &why)
{
    return Checked<Picture>::refused(why);
}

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

bool tooManyPixels(const QSize &size, int bytesPerPixel)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    return !size.isValid() || size.width() > maxSide || size.height() > maxSide
           || pixels > maxPixels || pixels * bytesPerPixel > maxWholeDecodeBytes;
}

// Why a picture of the size is not taken: no pixels, too many, or too tall
// once fitted to a key; empty when it is taken.
QString sizeFault(const QSize &size, int bytesPerPixel)
{
    if (tooManyPixels(size, bytesPerPixel))
        return QStringLiteral("it has too many pixels.");
    if (size.isEmpty())
        return QStringLiteral("its picture does not decode.");
    if (fittedToKeyWidth(size).height() > maxFittedHeight)
        return QStringLiteral("it is too tall for its width.");
    return QString();
}

// Qt's GIF reader decodes every frame into a picture of the screen's size
// (a side of 0 taken from the first frame), whatever size it reports (for a
// large screen it reports the first frame's), and runs over every pixel of
// each frame's codes: the screen and every frame keep to the bounds of a
// still picture.
bool gifFits(const gifcheck::Shape &gif, int bytesPerPixel)
{
    return !tooManyPixels(gif.screen.expandedTo(gif.largestFrame), bytesPerPixel);
}

// A GIF Qt shows as more than one frame goes to a movie, which decodes every
// frame again on each loop: all its frames keep to the bounds of its use.
bool animationFits(const gifcheck::Shape &gif, Use use)
{
    const QSize bound = use == Use::Key ? QSize(maxKeyFrameSide, maxKeyFrameSide)
                                        : maxWallpaperFrame;
    return gif.frames <= maxFrames && bound.expandedTo(gif.screen) == bound
           && bound.expandedTo(gif.largestFrame) == bound;
}

} // namespace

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

Checked<Picture> check(const QByteArray &bytes, Use use)
{
    if (bytes.size() > maxFileBytes)
        return refuse(QStringLiteral("the file is too large."));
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
        return refuse(QStringLiteral("it is not a BMP, GIF, JPEG or PNG picture."));
    const QString work = picturework::fault(bytes);
    if (!work.isEmpty())
        return refuse(work);
    const int bytesPerPixel = wholeDecodeBytesPerPixel(bytes, format);
    if (format == "gif") {
        const std::optional<gifcheck::Shape> gif = gifcheck::shape(bytes);
        if (!gif || gif->shownFrames < 1)
            return refuse(QStringLiteral("its picture does not decode."));
        if (!gifFits(*gif, bytesPerPixel))
            return refuse(QStringLiteral("it has too many pixels."));
        // One frame shown is a still picture, decoded once; more go to a movie.
        if (gif->shownFrames > 1 && !animationFits(*gif, use))
            return refuse(QStringLiteral("its animation is too large."));
        // The size is the one Qt decodes to, known once a frame is decoded.
        const QImage first = reader.read();
        if (first.isNull())
            return refuse(QStringLiteral("its picture does not decode."));
        const QString why = sizeFault(first.size(), bytesPerPixel);
        if (!why.isEmpty())
            return refuse(why);
        return Picture{bytes, format, first.size(), gif->shownFrames};
    }
    const QSize size = reader.size();
    const QString why = sizeFault(size, bytesPerPixel);
    if (!why.isEmpty())
        return refuse(why);
    // The first frame must decode; it is read at the fitted size to keep it small.
    reader.setScaledSize(fittedToKeyWidth(size));
    if (reader.read().isNull())
        return refuse(QStringLiteral("its picture does not decode."));
    return Picture{bytes, format, size, 1};
}

Checked<Picture> readChecked(const QString &path, Use use)
{
    if (path.isEmpty())
        return refuse(QStringLiteral("no file was chosen."));
    const Checked<QByteArray> bytes = filebytes::read(path, maxFileBytes);
    if (!bytes)
        return Checked<Picture>::refused(bytes);
    return check(*bytes, use);
}

QString refusedNote(const QString &why)
{
    return QStringLiteral("Not a picture this program can show: ") + why;
}

} // namespace picturecheck
