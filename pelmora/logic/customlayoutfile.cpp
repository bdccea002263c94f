#include "customlayoutfile.h"

#include "settingsfile.h"

namespace customlayoutfile {

std::optional<CustomLayout> readCustomLayout(const QByteArray &bytes)
{
    const std::optional<QString> text = settingsfile::decodeText(bytes);
    if (!text)
        return std::nullopt;
    const QStringList lines = settingsfile::firstLines(*text, CellCount + 1);
    CustomLayout layout;
    layout.cells.reserve(CellCount);
    for (int k = 0; k < CellCount; ++k)
        layout.cells << settingsfile::cutUnits(lines.at(k), 1);
    layout.name = settingsfile::cutUnits(lines.at(CellCount), MaxNameLength);
    return layout;
}

QByteArray writeCustomLayout(const CustomLayout &layout)
{
    QStringList lines;
    lines.reserve(CellCount + 1);
    for (int k = 0; k < CellCount; ++k)
        lines << settingsfile::wholeCharacters(layout.cells.value(k));
    lines << settingsfile::wholeCharacters(layout.name);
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
    return settingsfile::cutUnits(settingsfile::wholeCharacters(base), MaxNameLength);
}

} // namespace customlayoutfile
