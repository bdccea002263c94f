#include "logic/picturecheck.h"

#include "logic/gifcheck.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace picturecheck {

namespace {

// A GIF of more than one frame keeps to the bounds of use; a still GIF is
// bounded like any still picture.
bool animationFits(const QString &path, Use use)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(maxFileBytes + 1);
    const std::optional<gifcheck::Shape> gif = gifcheck::shape(bytes);
    if (bytes.size() > maxFileBytes || !gif)
        return false;
    if (gif->frames <= 1)
        return true;
    const QSize bound = use == Use::Key ? QSize(maxKeyFrameSide, maxKeyFrameSide)
                                        : maxWallpaperFrame;
    return gif->frames <= maxFrames && bound.expandedTo(gif->screen) == bound
           && bound.expandedTo(gif->largestFrame) == bound;
}

} // namespace

bool isDecodedFormat(const QByteArray &format)
{
    return format == "bmp" || format == "gif" || format == "jpeg" || format == "jpg"
           || format == "png";
}

std::optional<QSize> fittedSize(const QString &path, Use use)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > maxFileBytes)
        return std::nullopt;
    QImageReader reader(path);
    // The format first: asking another decoder for the size can already cost
    // what the file declares.
    const QByteArray format = reader.format();
    if (!isDecodedFormat(format))
        return std::nullopt;
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxSide || size.height() > maxSide
        || qint64(size.width()) * size.height() > maxPixels)
        return std::nullopt;
    const int height = qMax(1, qRound(double(size.height()) * keyWidth / size.width()));
    if (height > maxFittedHeight)
        return std::nullopt;
    if (format == "gif" && !animationFits(path, use))
        return std::nullopt;
    // The first frame must decode; it is read at the fitted size to keep it small.
    reader.setScaledSize(QSize(keyWidth, height));
    if (reader.read().isNull())
        return std::nullopt;
    return QSize(keyWidth, height);
}

} // namespace picturecheck
