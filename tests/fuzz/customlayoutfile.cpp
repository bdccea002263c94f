// The custom layout reader over any bytes; what it reads, written and read
// again, gives the same cells and name.

#include "logic/customlayoutfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const std::optional<customlayoutfile::CustomLayout> read =
        customlayoutfile::readCustomLayout(bytes);
    if (!read)
        return 0;
    if (read->cells.size() != customlayoutfile::CellCount
        || read->name.size() > customlayoutfile::MaxNameLength)
        std::abort();
    const std::optional<customlayoutfile::CustomLayout> again =
        customlayoutfile::readCustomLayout(customlayoutfile::writeCustomLayout(*read));
    if (!again || again->cells != read->cells || again->name != read->name)
        std::abort();
    return 0;
}
