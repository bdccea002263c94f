#include "wavcheck.h"

#include <QFile>
#include <QFileInfo>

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

// The block size (bytes of one sample on every channel) that the "fmt "
// chunk's body names, or 0 unless it is PCM with a sane channel count, rate
// and sample size.
int pcmBlockSize(const QByteArray &bytes, qint64 at, quint32 size)
{
    if (size < 16)
        return 0;
    quint16 format = le16(bytes, at);
    if (format == 0xFFFE) {
        // The extensible format: cbSize 22 and a sub-format GUID whose first
        // two bytes name the format.
        if (size < 40 || le16(bytes, at + 16) < 22)
            return 0;
        format = le16(bytes, at + 24);
    }
    const quint16 channels = le16(bytes, at + 2);
    const quint32 rate = le32(bytes, at + 4);
    const quint16 blockAlign = le16(bytes, at + 12);
    const quint16 bits = le16(bytes, at + 14);
    const bool pcm = format == 1 && channels >= 1 && channels <= 8 && rate >= 1 && rate <= 384000
                     && (bits == 8 || bits == 16 || bits == 24 || bits == 32)
                     && blockAlign == channels * (bits / 8);
    return pcm ? blockAlign : 0;
}

// Where a PCM WAV's samples lie: the data chunk's body, and the bytes of one
// sample on one channel.
struct PcmData
{
    qint64 at = 0;
    qint64 size = 0;
    int sampleBytes = 0;
};

bool findPcmData(const QByteArray &bytes, PcmData *data)
{
    const qint64 size = bytes.size();
    if (size < 12 || !idAt(bytes, 0, "RIFF") || !idAt(bytes, 8, "WAVE"))
        return false;
    int blockSize = 0;
    int sampleBytes = 0;
    qint64 at = 12;
    while (at + 8 <= size) {
        const quint32 chunkSize = le32(bytes, at + 4);
        const qint64 body = at + 8;
        if (idAt(bytes, at, "data")) {
            // Qt's sample loader trusts this size: it must cover whole
            // blocks, at least one, and end inside the file.
            if (blockSize == 0 || chunkSize < quint32(blockSize)
                || chunkSize % quint32(blockSize) != 0 || body + chunkSize > size)
                return false;
            *data = {body, qint64(chunkSize), sampleBytes};
            return true;
        }
        // RIFF pads an odd chunk to an even size, but Qt's WAV reader skips
        // no pad byte: past an odd chunk the two would read different chunks
        // (a "data" size the check never saw). No PCM file needs one.
        if (chunkSize & 1)
            return false;
        if (idAt(bytes, at, "fmt ")) {
            if (blockSize > 0 || body + chunkSize > size)
                return false;
            blockSize = pcmBlockSize(bytes, body, chunkSize);
            if (blockSize == 0)
                return false;
            sampleBytes = le16(bytes, body + 14) / 8;
        }
        at = body + chunkSize;
    }
    return false;
}

// The whole file at path when it is a regular file of at most MaxBytes, else
// nothing.
bool readBounded(const QString &path, QByteArray *bytes)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MaxBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read one byte past the bound: a file that grew since is refused too.
    *bytes = file.read(MaxBytes + 1);
    return bytes->size() <= MaxBytes;
}

} // namespace

bool isPcmWave(const QByteArray &bytes)
{
    PcmData data;
    return findPcmData(bytes, &data);
}

bool isSilentPcmWave(const QByteArray &bytes)
{
    PcmData data;
    if (!findPcmData(bytes, &data))
        return false;
    // 8-bit samples are unsigned, centred on 128; wider ones are signed.
    const char silence = data.sampleBytes == 1 ? char(0x80) : char(0);
    const char *p = bytes.constData() + data.at;
    return std::all_of(p, p + data.size, [silence](char c) { return c == silence; });
}

bool isUsableSoundFile(const QString &path)
{
    QByteArray bytes;
    return readBounded(path, &bytes) && isPcmWave(bytes);
}

bool isSilentSoundFile(const QString &path)
{
    QByteArray bytes;
    return readBounded(path, &bytes) && isSilentPcmWave(bytes);
}

} // namespace wavcheck
