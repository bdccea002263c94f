#include "customlayoutfile.h"

#include "names.h"
#include "settingsfile.h"

namespace customlayoutfile {

namespace {

// Whether the text holds more lines than a custom layout file: its 48
// (the last one's line end may be missing), then at most one empty line.
bool holdsMoreLines(const QString &text)
{
    settingsfile::LineSplitter lines(text);
    int start = 0;
    int end = 0;
    for (int line = 1; lines.next(&start, &end); ++line) {
        const bool empty = start == end;
        if (line == CellCount + 2 && !empty)
            return true;
        if (line == CellCount + 3)
            return !(empty && !lines.lineEnded());
    }
    return false;
}

// The name as a name line holds it: plain, at most MaxNameLength units (never
// half a pair), and plain again after the cut, which can leave a joiner at
// the end.
QString layoutName(const QString &text)
{
    return names::plainName(
        settingsfile::cutUnits(names::plainName(settingsfile::wholeCharacters(text)), MaxNameLength));
}

} // namespace

std::optional<CustomLayout> readCustomLayout(const QByteArray &bytes)
{
    const std::optional<QString> text = settingsfile::decodeText(bytes);
    if (!text || text->isEmpty() || holdsMoreLines(*text))
        return std::nullopt;
    const QStringList lines = settingsfile::firstLines(*text, CellCount + 1);
    CustomLayout layout;
    layout.cells.reserve(CellCount);
    for (int k = 0; k < CellCount; ++k)
        layout.cells << settingsfile::cutUnits(lines.at(k), 1);
    layout.name = layoutName(lines.at(CellCount));
    return layout;
}

QByteArray writeCustomLayout(const CustomLayout &layout)
{
    QStringList lines;
    lines.reserve(CellCount + 1);
    for (int k = 0; k < CellCount; ++k)
        lines << settingsfile::wholeCharacters(layout.cells.value(k));
    lines << names::plainName(settingsfile::wholeCharacters(layout.name));
    return settingsfile::encodeLines(lines);
}

QString proposedFileName(const QString &name)
{
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    safe.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return QStringLiteral("./") + safe + QStringLiteral(".txt");
}

QString nameFromFileName(const QString &path)
{
    QString base = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (base.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        base.chop(4);
    return layoutName(base);
}

} // namespace customlayoutfile
