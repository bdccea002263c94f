#ifndef WAVCHECK_H
#define WAVCHECK_H

// The check a sound file chosen by the player passes before the program plays
// it: a regular file of bounded size holding an uncompressed PCM WAV that
// Qt's sample loader decodes whole and the audio output plays. The file is
// read once; what is played later is the program's own copy of the bytes
// that passed, never the player's file again.

#include <QByteArray>
#include <QString>

#include <optional>

namespace wavcheck {

// A key sound is a second or two; a minute of CD-quality stereo is plenty.
constexpr qint64 MaxBytes = 10 * 1024 * 1024;

// What the output takes: Qt's decoder reads the extensible format's header
// but not its samples, and the output cannot open a stream of more than two
// channels, of 24 or 32 bits, or at the highest rates.
constexpr int MaxChannels = 2;
constexpr quint32 MinRate = 8000;
constexpr quint32 MaxRate = 48000;

// True when bytes (a whole file) start with a RIFF/WAVE header whose "fmt "
// chunk names PCM (format 1) with 1 or 2 channels, MinRate to MaxRate samples
// a second, 8 or 16 bits a sample and a matching block size, and lies inside
// the bytes, followed by a "data" chunk of one or more whole blocks that ends
// inside the bytes. Every chunk before "data" has an even size. Chunks are
// walked by their sizes, never beyond the bytes. On refusal `whyNot`, when
// given, gets the reason in a few plain words for a note ("it is not a PCM
// WAV file.").
bool isPcmWave(const QByteArray &bytes, QString *whyNot = nullptr);

// The file at path read once (a regular file, links followed, of at most
// MaxBytes) when isPcmWave accepts its bytes; nothing otherwise, with the
// reason in `whyNot`, when given (settingsfile's for a file that does not
// open: "it is a folder.").
std::optional<QByteArray> readChecked(const QString &path, QString *whyNot = nullptr);

// The note a panel shows for a refused sound, from such a reason.
QString refusedNote(const QString &why);

// True when isPcmWave accepts bytes and every sample of its data chunk is
// silence (128 in 8-bit samples, 0 in 16-bit ones): playing it is heard as
// nothing at all.
bool isSilentPcmWave(const QByteArray &bytes);

// True when path names a file that readChecked accepts and isSilentPcmWave
// finds silent.
bool isSilentSoundFile(const QString &path);

} // namespace wavcheck

#endif
