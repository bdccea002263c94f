#include "pictureroad/picturecheck.h"

#include "logic/filebytes.h"
#include "pictureroad/decodecost.h"
#include "pictureroad/gifcheck.h"

namespace picturecheck {

namespace {

// The bytes a pixel of a PNG's rows holds once inflated, from its header
// (its first chunk, decodecost): the bit depth and the colour type follow
// the signature, the chunk's length and type, the width and the height.
// Each pixel is made 4 bytes as it comes, whatever it holds.
int streamedBytesPerPixel(const PictureSource &file)
{
    char header[2];
    if (file.read(24, header, 2) < 2)
        return 4;
    const int depth = uchar(header[0]);
    const int colourType = uchar(header[1]);
    const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    return qMax(4, depth == 16 ? 2 * channels : channels);
}

// A GIF's verdict for its use (gifcheck.h), and then the pixel bounds
// every picture keeps to: of the screen and its frames, which a decode runs
// over, and of the size Qt decodes it to. Its walk reads every sub-block to
// the file's end, so the picked file is read once, whole (within its bound),
// and the walk, a still's decode and an animation's movie read those bytes.
Checked<Picture> checkGif(const PictureSource &picked, Use use,
                          const std::function<bool()> &wanted)
{
    const QByteArray bytes = picked.all();
    if (bytes.isEmpty())
        return Checked<Picture>::refused(wanted && !wanted() ? QString(decodecost::notWanted)
                                                             : doesNotDecode);
    const PictureSource file(bytes);
    const Checked<gifcheck::Gif> gif = gifcheck::checkPicture(
        file, use == Use::Key ? gifcheck::Use::Key : gifcheck::Use::Wallpaper, wanted);
    if (!gif)
        return Checked<Picture>::refused(gif);
    const qint64 most = mostPixels(file, "gif");
    Checked<> fits = pixelsFit(gif->extent, most);
    if (fits)
        fits = sizeFits(gif->size, most);
    if (!fits)
        return Checked<Picture>::refused(fits);
    return Picture{gif->bytes, "gif", gif->size, gif->frames, orientation::Normal, file};
}

} // namespace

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

Checked<> sizeFits(const QSize &size, qint64 most)
{
    if (!size.isValid())
        return refusal(doesNotDecode);
    const Checked<> pixels = pixelsFit(size, most);
    if (!pixels)
        return pixels;
    if (size.isEmpty())
        return refusal(doesNotDecode);
    if (fittedToKeyWidth(size).height() > maxFittedHeight)
        return refusal(tooTall);
    return passed();
}

qint64 mostPixels(const PictureSource &file, const QByteArray &format)
{
    if (format == "png")
        return qMin(maxPixels, maxStreamedBytes / streamedBytesPerPixel(file));
    return maxPixels;
}

qint64 maxFileBytesOf(const QByteArray &format)
{
    return format == "gif" ? maxGifFileBytes : maxFileBytes;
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

Checked<Picture> check(const PictureSource &file, Use use, const std::function<bool()> &wanted)
{
    if (file.size() > maxFileBytes)
        return refusal<Picture>(filebytes::largerThan(maxFileBytes));
    QByteArray first(8, '\0');
    const qint64 got = file.read(0, first.data(), first.size());
    if (got < 0)
        return refusal<Picture>(doesNotDecode);
    first.resize(int(got));
    // The format from the content alone, as Qt's reader picks its decoder.
    const QByteArray format = decodecost::formatOf(first);
    if (!isDecodedFormat(format))
        return refusal<Picture>(QStringLiteral("it is not a BMP, GIF, JPEG or PNG picture."));
    if (file.size() > maxFileBytesOf(format))
        return refusal<Picture>(filebytes::largerThan(maxFileBytesOf(format)));
    // A JPEG is walked as it is read, never held whole.
    if (format == "jpeg") {
        const Checked<decodecost::Header> header = decodecost::checkJpeg(file);
        if (!header)
            return Checked<Picture>::refused(header);
        const QSize size = orientation::upright(header->size, header->turn);
        const Checked<> fits = sizeFits(size, maxPixels);
        if (!fits)
            return Checked<Picture>::refused(fits);
        return Picture{QByteArray(), "jpeg", size, 1, header->turn, file};
    }
    if (format == "gif")
        return checkGif(file, use, wanted);
    // A PNG's and a BMP's structure are walked as they are read too; the
    // size from the header, with the sides swapped of a photo that shows
    // turned a quarter, is checked once a PNG's chunks are walked.
    const Checked<decodecost::Header> header = decodecost::check(file, wanted);
    if (!header)
        return Checked<Picture>::refused(header);
    const QSize size = orientation::upright(header->size, header->turn);
    const Checked<> fits = sizeFits(size, mostPixels(file, format));
    if (!fits)
        return Checked<Picture>::refused(fits);
    return Picture{QByteArray(), format, size, 1, header->turn, file};
}

QString refusedNote(const QString &why)
{
    return QStringLiteral("Not a picture this program can show: ") + why;
}

} // namespace picturecheck
