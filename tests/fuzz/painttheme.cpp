// The paint theme reader over any bytes (see themeroundtrip.h).

#include "themeroundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzTheme(themefiles::Kind::Paint, data, size);
}
