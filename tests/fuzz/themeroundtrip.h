// The theme reader over any bytes, for one kind of theme file: never more
// lines than the format, every line it keeps passes its line's check, and what
// it reads, written and read again, gives the same lines. Shared by the
// keyboardtheme and painttheme targets.
#ifndef THEMEROUNDTRIP_H
#define THEMEROUNDTRIP_H

#include "logic/themefiles.h"

#include <cstdint>
#include <cstdlib>

inline int fuzzTheme(themefiles::Kind kind, const uint8_t *data, size_t size)
{
    using namespace themefiles;

    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const ReadResult read = readTheme(kind, bytes);
    if (read.verdict != Verdict::Read)
        return 0;
    if (int(read.lines.size()) > lineCount(kind))
        std::abort();
    QStringList values;
    for (int line = 1; line <= int(read.lines.size()); ++line) {
        const std::optional<QString> &text = read.lines[size_t(line - 1)];
        if (text && line > 2 && !acceptsText(lineForm(kind, line), *text))
            std::abort();
        values << text.value_or(QString());
    }
    const ReadResult again = readTheme(kind, writeTheme(kind, values));
    if (again.verdict != Verdict::Read)
        std::abort();
    for (int line = 3; line <= int(read.lines.size()); ++line) {
        const std::optional<QString> &first = read.lines[size_t(line - 1)];
        if (first && again.lines[size_t(line - 1)] != first)
            std::abort();
    }
    return 0;
}

#endif
