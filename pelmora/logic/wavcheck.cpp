#include "wavcheck.h"

#include "filebytes.h"

#include <algorithm>

namespace wavcheck {

namespace {

quint32 le32(const QByteArray &bytes, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray &bytes, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

bool idAt(const QByteArray &bytes, qint64 at, const char *id)
{
    return bytes.mid(int(at), 4) == QByteArray::fromRawData(id, 4);
}

// The reasons a note gives that more than one way to fail shares.
const QString notWave = QStringLiteral("it is not a WAV file.");
const QString cutShort = QStringLiteral("it is cut short.");
const QString damagedFormat = QStringLiteral("its format header is damaged.");

// What the samples are, from the "fmt " chunk's body: PCM with a channel
// count, rate and sample size the output plays, and the block size (bytes of
// one sample on every channel) they make. The body lies inside the bytes.
struct PcmFormat
{
    quint16 channels = 0;
    quint32 rate = 0;
    int blockSize = 0;
    int sampleBytes = 0;
};

// The GUID's bytes that follow the format code in the extensible format's
// sub-format, the same for every format the Windows headers name.
const QByteArray subFormatTail = QByteArray::fromRawData(
    "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);

constexpr quint16 pcm = 1;
constexpr quint16 extensible = 0xFFFE;
// The extensible format's fields after the first 18 bytes (the last of which
// give their size): the valid bits of a sample, the channel mask and the
// sub-format GUID.
constexpr quint16 extensionSize = 22;

Checked<PcmFormat> pcmFormat(const QByteArray &bytes, qint64 at, quint32 size)
{
    const auto refuse = [](const QString &why) { return Checked<PcmFormat>::refused(why); };
    if (size < 16)
        return refuse(damagedFormat);
    quint16 format = le16(bytes, at);
    const quint16 channels = le16(bytes, at + 2);
    const quint32 rate = le32(bytes, at + 4);
    const quint16 blockAlign = le16(bytes, at + 12);
    const quint16 bits = le16(bytes, at + 14);
    // The extensible format (as editors write it, and sox past two channels
    // or 16 bits) names the samples' format in its sub-format GUID. The
    // copy is written in the plain form, which Qt's decoder reads.
    if (format == extensible) {
        if (size < 18u + extensionSize || le16(bytes, at + 16) < extensionSize)
            return refuse(damagedFormat);
        if (bytes.mid(int(at + 26), 14) != subFormatTail)
            return refuse(QStringLiteral("it is not a PCM WAV file."));
        // More valid bits than the samples hold: the header contradicts itself.
        if (le16(bytes, at + 18) > bits)
            return refuse(damagedFormat);
        format = le16(bytes, at + 24);
    }
    if (format != pcm)
        return refuse(QStringLiteral("it is not a PCM WAV file."));
    if (bits != 8 && bits != 16)
        return refuse(QStringLiteral("its samples are not 8 or 16 bits."));
    if (channels == 0)
        return refuse(QStringLiteral("it has no channels."));
    if (channels > maxChannels)
        return refuse(QStringLiteral("it has more than two channels."));
    if (rate < minRate || rate > maxRate)
        return refuse(QStringLiteral("its sample rate is not 8,000 to 48,000 Hz."));
    if (blockAlign != channels * (bits / 8))
        return refuse(damagedFormat);
    return PcmFormat{channels, rate, blockAlign, bits / 8};
}

// Where a PCM WAV's samples lie (the data chunk's body) and what they are.
struct PcmData
{
    qint64 at = 0;
    qint64 size = 0;
    PcmFormat format;
};

// The samples of bytes, or why there are none to play.
Checked<PcmData> findPcmData(const QByteArray &bytes)
{
    const auto refuse = [](const QString &why) { return Checked<PcmData>::refused(why); };
    const qint64 size = bytes.size();
    if (size < 12 || !idAt(bytes, 0, "RIFF") || !idAt(bytes, 8, "WAVE"))
        return refuse(notWave);
    std::optional<PcmFormat> format;
    qint64 at = 12;
    while (at + 8 <= size) {
        const quint32 chunkSize = le32(bytes, at + 4);
        const qint64 body = at + 8;
        if (idAt(bytes, at, "data")) {
            // Qt's sample loader trusts this size: it allocates by it and
            // waits for every byte it names. It must end inside the file and
            // cover whole blocks, at least one.
            if (!format)
                return refuse(QStringLiteral("its format header is missing."));
            if (body + chunkSize > size)
                return refuse(cutShort);
            if (chunkSize < quint32(format->blockSize))
                return refuse(QStringLiteral("it holds no sound."));
            if (chunkSize % quint32(format->blockSize) != 0)
                return refuse(QStringLiteral("its sound data ends in part of a sample."));
            return PcmData{body, qint64(chunkSize), *format};
        }
        // RIFF pads a chunk of odd size with a byte. Qt's WAV reader skips
        // no pad byte, so past such a chunk it would read other chunks than
        // the check: it reads only the plain form, which has none.
        if (idAt(bytes, at, "fmt ")) {
            if (format)
                return refuse(QStringLiteral("it has two format headers."));
            // Its fields are read from the body: all of it lies in the file.
            if (body + chunkSize > size)
                return refuse(cutShort);
            const Checked<PcmFormat> read = pcmFormat(bytes, body, chunkSize);
            if (!read)
                return Checked<PcmData>::refused(read);
            format = *read;
        }
        // A chunk that claims more bytes than the file holds.
        if (body + chunkSize > size)
            return refuse(cutShort);
        at = body + chunkSize + (chunkSize & 1);
    }
    return refuse(QStringLiteral("it has no sound data."));
}

} // namespace

Checked<QByteArray> check(const QByteArray &bytes)
{
    const Checked<PcmData> data = findPcmData(bytes);
    if (!data)
        return Checked<QByteArray>::refused(data);
    return bytes;
}

QByteArray plainForm(const QByteArray &checked)
{
    const Checked<PcmData> data = findPcmData(checked);
    if (!data)
        return QByteArray();
    const PcmFormat &format = data->format;
    const bool padded = data->size % 2 != 0;
    const qint64 riffSize = 4 + (8 + 16) + (8 + data->size + (padded ? 1 : 0));
    QByteArray plain;
    plain.reserve(int(8 + riffSize));
    const auto put16 = [&plain](quint16 value) {
        plain.append(char(value & 0xFF)).append(char(value >> 8));
    };
    const auto put32 = [&put16](quint32 value) {
        put16(quint16(value & 0xFFFF));
        put16(quint16(value >> 16));
    };
    plain.append("RIFF", 4);
    put32(quint32(riffSize));
    plain.append("WAVEfmt ", 8);
    put32(16);
    put16(1); // PCM
    put16(format.channels);
    put32(format.rate);
    put32(format.rate * quint32(format.blockSize)); // bytes a second
    put16(quint16(format.blockSize));
    put16(quint16(format.sampleBytes * 8));
    plain.append("data", 4);
    put32(quint32(data->size));
    plain.append(checked.constData() + data->at, int(data->size));
    if (padded)
        plain.append('\0');
    return plain;
}

Checked<QByteArray> readChecked(const QString &path)
{
    const Checked<QByteArray> bytes = filebytes::read(path, maxFileBytes);
    // The bound is named, as the pictures' note names theirs.
    if (!bytes && bytes.whyNot() == filebytes::tooLarge())
        return Checked<QByteArray>::refused(filebytes::largerThan(maxFileBytes));
    if (!bytes)
        return bytes;
    return check(*bytes);
}

QString refusedNote(const QString &why)
{
    return QStringLiteral("Not a sound this program can play: ") + why;
}

bool isSilentPcmWave(const QByteArray &bytes)
{
    const Checked<PcmData> data = findPcmData(bytes);
    if (!data)
        return false;
    // 8-bit samples are unsigned, centred on 128; 16-bit ones are signed.
    const char silence = data->format.sampleBytes == 1 ? char(0x80) : char(0);
    const char *p = bytes.constData() + data->at;
    return std::all_of(p, p + data->size, [silence](char c) { return c == silence; });
}

bool isSilentSoundFile(const QString &path)
{
    const Checked<QByteArray> bytes = readChecked(path);
    return bytes && isSilentPcmWave(*bytes);
}

} // namespace wavcheck
