/*
 * Holds the GIF the pulses play and the players for an upload. take() records the upload (or the
 * blank GIF when there are no bytes), resets both players, sizes the preview from the first frame
 * and sets up the preview player. play() picks the checked bytes or the path, and useUploaded()
 * makes the upload current, sized at the keys' width.
 */
#include "pulsegif.h"

#include "pictureroad/pictureviews.h"
#include "logic/pulsetimes.h"

#include <QImage>

namespace {

// The size of image scaled to `width` with its aspect kept; 0 x 0 for none.
QSize scaledToWidth(const QImage &image, int width)
{
    if (image.isNull())
        return QSize(0, 0);
    return image.scaledToWidth(width, Qt::FastTransformation).size();
}

} // namespace

void PulseGifState::play(QMovie &movie) const
{
    // Bytes are played only while the chosen path is the upload's own file; a built-in resource or
    // the blank GIF is read by its path.
    if (!uploadedBytes.isEmpty() && gifPath == uploadedFiles.value(0))
        pictureviews::playBytes(movie, uploadedBytes, "gif");
    else
        pictureviews::playFile(movie, gifPath);
}

void PulseGifState::take(const QString &file, const QByteArray &bytes, const QImage &firstFrame)
{
    uploadedFiles.clear();
    uploadedBytes.clear();
    if (!bytes.isEmpty()) {
        uploadedFiles << file;
        uploadedBytes = bytes;
    }
    // With no bytes the list still gets the blank GIF, so at(0) below always finds a file.
    if (uploadedFiles.isEmpty())
        uploadedFiles.append(QString::fromLatin1(pulsetimes::blankGif));

    gifPath.clear();
    preview = QSize(0, 0);
    pictureviews::playFile(measure, QString());
    measure.stop();
    pictureviews::playFile(previewPlayer, QString());
    previewPlayer.stop();

    gifPath = uploadedFiles.at(0);
    play(measure);
    QImage first = firstFrame;
    // With no frame given, the measuring player is run just long enough to read its current image.
    if (first.isNull()) {
        measure.start();
        first = measure.currentImage();
        measure.stop();
    }
    preview = scaledToWidth(first, pulsetimes::previewWidth);

    play(previewPlayer);
    previewPlayer.setScaledSize(preview);
}

QSize PulseGifState::useUploaded()
{
    if (uploadedFiles.isEmpty())
        uploadedFiles.append(QString::fromLatin1(pulsetimes::blankGif));
    uploaded = scaledToWidth(previewPlayer.currentImage(), pulsetimes::pulseWidth);
    gifPath = uploadedFiles.at(0);
    return uploaded;
}

void PulseGifState::clear()
{
    gifPath.clear();
    uploadedFiles.clear();
    uploadedBytes.clear();
}
