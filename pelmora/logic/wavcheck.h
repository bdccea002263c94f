#ifndef WAVCHECK_H
#define WAVCHECK_H

// The check a sound file chosen by the player passes before the program plays
// it: a regular file of bounded size holding an uncompressed PCM WAV that
// Qt's sample loader decodes whole and the audio output plays. The file is
// read once; what is played later is the program's own copy of the bytes
// that passed, never the player's file again.

#include "checked.h"

#include <QByteArray>
#include <QString>

namespace wavcheck {

// A key sound is a second or two; a minute of CD-quality stereo is plenty.
constexpr qint64 maxFileBytes = 10 * 1024 * 1024;

// What the output takes: it cannot open a stream of more than two channels,
// of 24 or 32 bits, or at the highest rates.
constexpr int maxChannels = 2;
constexpr quint32 minRate = 8000;
constexpr quint32 maxRate = 48000;

// The bytes when they (a whole file) start with a RIFF/WAVE header whose "fmt "
// chunk names PCM (format 1, or the extensible format 0xFFFE with the PCM
// sub-format) with 1 or 2 channels, minRate to maxRate samples a second, 8
// or 16 bits a sample and a matching block size, and lies inside the bytes,
// followed by a "data" chunk of one or more whole blocks that ends inside the
// bytes. Chunks are walked by their sizes, a chunk of odd size followed by
// its pad byte as RIFF lays it, never beyond the bytes. Otherwise the reason
// in a few plain words for a note ("it is not a PCM WAV file.").
Checked<QByteArray> check(const QByteArray &bytes);

// The plain form of bytes that check() takes, the form the program's copy of
// a chosen sound is written in: "RIFF", its size, "WAVE", a "fmt " chunk of
// 16 bytes naming PCM with the channels, rate and sample size the check
// accepted (an extensible header becomes the plain one), and a "data" chunk
// of exactly the checked samples (with the pad byte RIFF puts after an odd
// size), whatever other chunks the bytes held.
// Qt's WAV reader skips a chunk it does not need by at most 16 KiB at each
// read, then waits for more of the file to come, which a file already read
// whole never sends: a chunk of 16 KiB or more before "data" (a LIST of
// tags, a JUNK pad) keeps the sound loading for good. Empty when check()
// refuses the bytes.
QByteArray plainForm(const QByteArray &checked);

// The file at path read once (a regular file, links followed, of at most
// maxFileBytes) when check() takes its bytes; otherwise the reason
// (filebytes's for a file that does not open: "it is a folder."; past the
// bound, "the file is larger than 10 MB.").
Checked<QByteArray> readChecked(const QString &path);

// The note a panel shows for a refused sound, from such a reason.
QString refusedNote(const QString &why);

// True when check() takes bytes and every sample of its data chunk is
// silence (128 in 8-bit samples, 0 in 16-bit ones): playing it is heard as
// nothing at all.
bool isSilentPcmWave(const QByteArray &bytes);

// True when path names a file that readChecked accepts and isSilentPcmWave
// finds silent.
bool isSilentSoundFile(const QString &path);

} // namespace wavcheck

#endif
