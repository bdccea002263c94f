#include "logic/picturecheck.h"

#include "logic/filebytes.h"
#include "logic/gifread.h"
#include "logic/picturework.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace picturecheck {

namespace {

// The bytes a pixel of a PNG's rows holds once inflated, from its header
// (its first chunk, picturework): the bit depth and the colour type follow
// the signature, the chunk's length and type, the width and the height.
// Each pixel is made 4 bytes as it comes, whatever it holds.
int streamedBytesPerPixel(const QByteArray &bytes)
{
    if (bytes.size() < 26)
        return 4;
    const int depth = uchar(bytes.at(24));
    const int colourType = uchar(bytes.at(25));
    const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    return qMax(4, depth == 16 ? 2 * channels : channels);
}

// Passed when a picture of the size keeps to maxSide and to `most` pixels.
Checked<> pixelsFit(const QSize &size, qint64 most)
{
    if (size.width() > maxSide || size.height() > maxSide)
        return refusal(QStringLiteral("it is more than %1 pixels wide or high.").arg(maxSide));
    if (qint64(size.width()) * size.height() > most)
        // Rounded down, so that every picture refused has more.
        return refusal(QStringLiteral("it has more than %1 megapixels.")
                           .arg(QString::number(double(most / 10000) / 100, 'g', 6)));
    return passed();
}

// Passed when a picture of the size is taken: of a size Qt's reader read,
// not too many pixels, not none, and not too tall once fitted to a key.
Checked<> sizeFits(const QSize &size, qint64 most)
{
    if (!size.isValid())
        return refusal(QStringLiteral("its picture does not decode."));
    const Checked<> pixels = pixelsFit(size, most);
    if (!pixels)
        return pixels;
    if (size.isEmpty())
        return refusal(QStringLiteral("its picture does not decode."));
    if (fittedToKeyWidth(size).height() > maxFittedHeight)
        return refusal(QStringLiteral("it is too tall for its width."));
    return passed();
}

// A GIF Qt shows as more than one frame goes to a movie, which decodes every
// frame again on each loop: all its frames keep to the bounds of its use.
bool animationFits(const gifread::Shape &gif, Use use)
{
    const QSize bound = use == Use::Key ? maxKeyFrame : maxWallpaperFrame;
    return gif.frames <= maxFrames && bound.expandedTo(gif.screen) == bound
           && bound.expandedTo(gif.largestFrame) == bound;
}

// The size and frames of a GIF Qt's reader shows, from its blocks alone.
// Qt's GIF reader decodes every frame into a picture of gifread's decoded
// size and runs over every pixel of each frame's codes: the screen and
// every frame keep to the bounds of a still picture.
Checked<Picture> checkGif(const QByteArray &bytes, Use use)
{
    const std::optional<gifread::Shape> gif = gifread::shape(bytes);
    if (!gif || gif->shownFrames < 1)
        return refusal<Picture>(QStringLiteral("its picture does not decode."));
    const Checked<> work = picturework::checkGif(*gif);
    if (!work)
        return Checked<Picture>::refused(work);
    const qint64 most = mostPixels(bytes, "gif");
    const Checked<> frames = pixelsFit(gif->screen.expandedTo(gif->largestFrame), most);
    if (!frames)
        return Checked<Picture>::refused(frames);
    // One frame shown is a still picture, decoded once; more go to a movie.
    if (gif->shownFrames > 1 && !animationFits(*gif, use))
        return refusal<Picture>(QStringLiteral("its animation is too large."));
    // A movie decodes every frame on the GUI thread, again on each loop: no
    // more data than the frame's pixels need. A still one is decoded once,
    // off that thread, and its codes are bounded by what they stand for.
    if (gif->shownFrames > 1 && gif->mostSurplusData > 0)
        return refusal<Picture>(
            QStringLiteral("its frames' data is longer than its pixels need."));
    const Checked<> size = sizeFits(gif->decoded, most);
    if (!size)
        return Checked<Picture>::refused(size);
    return Picture{bytes, "gif", gif->decoded, gif->shownFrames};
}

} // namespace

qint64 mostPixels(const QByteArray &bytes, const QByteArray &format)
{
    if (format == "png")
        return qMin(maxPixels, maxStreamedBytes / streamedBytesPerPixel(bytes));
    if (format == "gif" || format == "bmp")
        return qMin(maxPixels, maxWholeDecodeBytes / 4);
    return maxPixels;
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

Checked<Picture> check(const QByteArray &bytes, Use use)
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
    const Checked<> work = picturework::check(bytes);
    if (!work)
        return Checked<Picture>::refused(work);
    // The size from the header, which Qt's reader reads without a pixel.
    const QSize size = reader.size();
    const Checked<> fits = sizeFits(size, mostPixels(bytes, format));
    if (!fits)
        return Checked<Picture>::refused(fits);
    return Picture{bytes, format, size, 1};
}

Checked<QImage> decode(const Picture &picture, const pictureshow::Decode &how)
{
    QImage image = pictureshow::decode(picture.bytes, picture.format, how);
    if (image.isNull())
        return refusal<QImage>(QStringLiteral("its picture does not decode."));
    return image;
}

Checked<Picture> readChecked(const QString &path, Use use)
{
    if (path.isEmpty())
        return refusal<Picture>(QStringLiteral("no file was chosen."));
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
