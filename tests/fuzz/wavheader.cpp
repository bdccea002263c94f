// The WAV header check over any bytes: it must neither read outside them nor
// overflow, and it accepts only what begins as a RIFF/WAVE file.

#include "logic/wavcheck.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of exactly the input, so the sanitizer sees any read past it.
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    if (wavcheck::isPcmWave(bytes) && !(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE"))
        std::abort();
    return 0;
}
