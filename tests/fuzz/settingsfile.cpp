// The default settings reader over any bytes; what it reads, written and read
// again, gives the same two names.

#include "logic/settingsfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const std::optional<settingsfile::DefaultSettings> read = settingsfile::readDefaultSettings(bytes);
    if (!read)
        return 0;
    const std::optional<settingsfile::DefaultSettings> again =
        settingsfile::readDefaultSettings(settingsfile::writeDefaultSettings(*read));
    if (!again || again->layoutName != read->layoutName || again->customName != read->customName)
        std::abort();
    return 0;
}
