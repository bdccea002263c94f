// The theme reader over any bytes, for one kind of theme file: never more
// lines than the format, every line it keeps passes its line's check, every
// fragment it keeps asks for no size, padding or margin, hides nothing in a
// comment, leaves no quote open and holds no length beyond the program's own
// controls, and what it reads, written and read again, gives the same lines.
// Shared by the keyboardtheme and painttheme targets.
#ifndef THEMEROUNDTRIP_H
#define THEMEROUNDTRIP_H

#include "logic/themefiles.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

// Checked here apart from the reader's own grammar: what an accepted
// fragment may never ask of a widget.
inline bool fragmentIsBounded(themefiles::Form form, const QString &text)
{
    using themefiles::Form;
    if (text.contains(QLatin1String("/*")))
        return false;
    // No quote left open; quoted text (a font family) set aside below.
    QString unquoted;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else {
            unquoted += c;
        }
    }
    if (!quote.isNull())
        return false;
    // No property that sizes a widget or its contents.
    static const QRegularExpression property(QStringLiteral("([A-Za-z-]+)\\s*:"));
    for (auto it = property.globalMatch(unquoted); it.hasNext();) {
        const QString name = it.next().captured(1).toLower();
        if (name.startsWith(QLatin1String("min-")) || name.startsWith(QLatin1String("max-"))
            || name.startsWith(QLatin1String("padding")) || name.startsWith(QLatin1String("margin"))
            || name == QLatin1String("width") || name == QLatin1String("height")
            || name == QLatin1String("font"))
            return false;
    }
    if (form == Form::FontFamily)
        return true;
    const int limit = form == Form::WallpaperBorder ? themefiles::MaxWallpaperBorderWidth
                    : form == Form::FieldBorder     ? themefiles::MaxFieldBorderWidth
                    : form == Form::FontSize        ? themefiles::MaxFontSize
                                                    : themefiles::MaxBorderWidth;
    // Every number with a unit is whole pixels within the limit; colours (hex,
    // rgb() with its percentages) and the unitless numbers of gradients aside.
    // Compiled once: the check runs on every input a fuzzing run tries.
    static const QRegularExpression colour(QStringLiteral("#[0-9A-Fa-f]+|rgba?\\([^)]*\\)"));
    QString plain = unquoted;
    plain.remove(colour);
    static const QRegularExpression length(QStringLiteral("(\\d*\\.?\\d+)([A-Za-z%]+)"));
    for (auto it = length.globalMatch(plain); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int start = m.capturedStart(1);
        if (start > 0 && plain.at(start - 1).isLetter())
            continue; // part of a name: x1, y2
        if (m.captured(2) != QLatin1String("px") || m.captured(1).toDouble() > limit)
            return false;
    }
    return true;
}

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
        if (text && isFragment(lineForm(kind, line)) && !fragmentIsBounded(lineForm(kind, line), *text))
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
