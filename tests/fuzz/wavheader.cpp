// The WAV header check over any bytes: it must neither read outside them nor
// overflow, and it accepts only what begins as a RIFF/WAVE file. What Qt's
// WAV reader reads of an accepted file is its plain form (the program's
// copy): in it the reader finds what the output plays, a "fmt " chunk
// naming PCM of 8 or 16 bits, 1 or 2 channels at 8,000 to 48,000 Hz with a
// matching block size, then a "data" chunk of whole blocks, at least one,
// that lies inside the bytes; its samples are bytes of the file, and the
// plain form of the plain form is itself. A refused file always has a reason
// for its note and no plain form.

#include "logic/wavcheck.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t le16(const uint8_t *p)
{
    return uint16_t(p[0] | p[1] << 8);
}

// Walks the chunks from `at` as Qt's reader does (by their sizes, no pad
// byte) to the first chunk named id; where its header starts, or 0.
uint64_t findChunk(const uint8_t *data, size_t size, uint64_t at, const char *id)
{
    while (at + 8 <= size) {
        if (std::memcmp(data + at, id, 4) == 0)
            return at;
        at += 8 + uint64_t(le32(data + at + 4));
    }
    return 0;
}

bool playable(const uint8_t *data, size_t size)
{
    const uint64_t fmt = findChunk(data, size, 12, "fmt ");
    if (fmt == 0)
        return false;
    const uint64_t fmtSize = le32(data + fmt + 4);
    if (fmtSize < 16 || fmt + 8 + fmtSize > size)
        return false;
    const uint8_t *body = data + fmt + 8;
    const uint16_t format = le16(body);
    const uint16_t channels = le16(body + 2);
    const uint32_t rate = le32(body + 4);
    const uint16_t blockAlign = le16(body + 12);
    const uint16_t bits = le16(body + 14);
    if (format != 1 || channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate < 8000
        || rate > 48000 || blockAlign != channels * bits / 8)
        return false;
    const uint64_t dataChunk = findChunk(data, size, fmt + 8 + fmtSize, "data");
    if (dataChunk == 0)
        return false;
    const uint64_t dataSize = le32(data + dataChunk + 4);
    return dataSize >= blockAlign && dataSize % blockAlign == 0 && dataChunk + 8 + dataSize <= size;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of exactly the input, so the sanitizer sees any read past it.
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const Checked<QByteArray> checked = wavcheck::check(bytes);
    const QByteArray plain = wavcheck::plainForm(bytes);
    if (!checked) {
        if (checked.whyNot().isEmpty() || !checked.whyNot().endsWith(QLatin1Char('.'))
            || !plain.isEmpty())
            std::abort();
        return 0;
    }
    if (!checked.whyNot().isEmpty() || *checked != bytes)
        std::abort();
    if (!(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE"))
        std::abort();
    const auto *plainData = reinterpret_cast<const uint8_t *>(plain.constData());
    if (plain.size() < 44 || !playable(plainData, size_t(plain.size())))
        std::abort();
    const QByteArray samples = plain.mid(44, int(le32(plainData + 40)));
    if (!bytes.contains(samples) || wavcheck::plainForm(plain) != plain)
        std::abort();
    return 0;
}
