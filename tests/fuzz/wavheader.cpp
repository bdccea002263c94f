// The WAV header check over any bytes: it must neither read outside them nor
// overflow, it accepts only what begins as a RIFF/WAVE file, and the "data"
// chunk that Qt's WAV reader finds in an accepted file lies inside the bytes.

#include "logic/wavcheck.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Walks the chunks as Qt's reader does (by their sizes, no pad byte) to the
// first "data" chunk; true when it holds at least one byte and ends inside.
bool dataChunkInside(const uint8_t *data, size_t size)
{
    uint64_t at = 12;
    while (at + 8 <= size) {
        const uint64_t chunkSize = le32(data + at + 4);
        if (std::memcmp(data + at, "data", 4) == 0)
            return chunkSize > 0 && at + 8 + chunkSize <= size;
        at += 8 + chunkSize;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of exactly the input, so the sanitizer sees any read past it.
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    if (!wavcheck::isPcmWave(bytes))
        return 0;
    if (!(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE"))
        std::abort();
    if (!dataChunkInside(data, size))
        std::abort();
    return 0;
}
