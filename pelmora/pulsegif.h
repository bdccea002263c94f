#ifndef PULSEGIF_H
#define PULSEGIF_H

// The GIF the pulses play, and all that is kept for it: a built-in
// animation's resource, or the player's uploaded GIF (its file, its bytes as
// read once and checked, the players that measure and preview it, and its
// sizes at the preview's and at the keys' width). One rule joins them: a
// player plays the upload from its checked bytes, never the file again.

#include <QByteArray>
#include <QMovie>
#include <QSize>
#include <QString>
#include <QStringList>

class QImage;

class PulseGifState
{
public:
    PulseGifState() = default;
    PulseGifState(const PulseGifState &) = delete;
    PulseGifState &operator=(const PulseGifState &) = delete;

    // The GIF the pulses play: a built-in one's resource or the upload's file.
    const QString &path() const { return gifPath; }
    // A built-in animation is chosen; the upload stays for a later choice.
    void chooseBuiltIn(const QString &resource) { gifPath = resource; }
    // The uploaded files (the first is used; the blank GIF after a cancel).
    const QStringList &files() const { return uploadedFiles; }
    // The upload's checked bytes, which its players read.
    const QByteArray &bytes() const { return uploadedBytes; }
    // The upload at the preview's width, and at the keys' width.
    QSize previewSize() const { return preview; }
    QSize uploadedSize() const { return uploaded; }
    // The player that reads the upload's first frame (and shows it at its
    // own size), and the preview's player.
    QMovie &measureMovie() { return measure; }
    const QMovie &measureMovie() const { return measure; }
    QMovie &previewMovie() { return previewPlayer; }
    const QMovie &previewMovie() const { return previewPlayer; }

    // `movie` plays the pulse GIF: the upload from its checked bytes (each
    // movie a buffer of its own over the one shared copy), a built-in one
    // from its resource.
    void play(QMovie &movie) const;
    // The upload taken: the checked bytes of `file` (none after a cancel: the
    // blank GIF). Its first frame (`firstFrame`, decoded off the GUI thread,
    // or read by the measuring player when null) gives the preview size; the
    // measuring player then rests, and the preview's player plays at that
    // size, not yet started.
    void take(const QString &file, const QByteArray &bytes, const QImage &firstFrame);
    // The upload becomes the GIF the pulses play: its size at the keys'
    // width, from the preview's frame, is returned.
    QSize useUploaded();
    // No upload any more, and no GIF chosen.
    void clear();

private:
    QString gifPath;
    QStringList uploadedFiles;
    QByteArray uploadedBytes;
    QSize preview = QSize(0, 0);
    QSize uploaded = QSize(0, 0);
    QMovie measure;
    QMovie previewPlayer;
};

#endif
