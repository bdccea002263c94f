#ifndef WAVCHECK_H
#define WAVCHECK_H

// The check a sound file chosen by the user passes before the program plays
// it: a regular file of bounded size holding an uncompressed PCM WAV.

#include <QByteArray>
#include <QString>

namespace wavcheck {

// A key sound is a second or two; a minute of CD-quality stereo is plenty.
constexpr qint64 MaxBytes = 10 * 1024 * 1024;

// True when bytes (a whole file) start with a RIFF/WAVE header whose "fmt "
// chunk names PCM (format 1, or the extensible format with the PCM sub-format)
// with 1 to 8 channels, a sample rate of 1 to 384000 Hz, 8, 16, 24 or 32 bits
// a sample and a matching block size, followed by a "data" chunk of one or
// more whole blocks that ends inside the bytes. Every chunk before "data" has
// an even size. Chunks are walked by their sizes, never beyond the bytes.
bool isPcmWave(const QByteArray &bytes);

// True when path names a regular file (links followed) of at most MaxBytes
// that isPcmWave accepts.
bool isUsableSoundFile(const QString &path);

// True when isPcmWave accepts bytes and every sample of its data chunk is
// silence (128 in 8-bit samples, 0 in wider ones): playing it is heard as
// nothing at all.
bool isSilentPcmWave(const QByteArray &bytes);

// True when path names a file that isUsableSoundFile accepts and
// isSilentPcmWave finds silent.
bool isSilentSoundFile(const QString &path);

} // namespace wavcheck

#endif
