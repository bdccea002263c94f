#include "stylefragments.h"

#include <QSet>
#include <QStringList>

namespace stylefragments {

namespace {

// Words Qt's style-sheet parser knows as values of other properties (in any
// case): bare in a family name, each reads back as a number ("Adobe Garamond
// Pro Bold" comes back as "Adobe Garamond Pro 13"), so a name holding one is
// quoted.
bool isKnownValue(const QString &word)
{
    static const QSet<QString> known = {
        "active", "alternate-base", "always", "auto", "base", "bold", "bottom", "bright-text",
        "button", "button-text", "center", "circle", "dark", "dashed", "decimal", "disabled",
        "disc", "dot-dash", "dot-dot-dash", "dotted", "double", "groove", "highlight",
        "highlighted-text", "inset", "italic", "large", "left", "light", "line-through", "link",
        "link-visited", "lower-alpha", "lower-roman", "lowercase", "medium", "mid", "middle",
        "midlight", "native", "none", "normal", "nowrap", "oblique", "off", "on", "outset",
        "overline", "pre", "pre-line", "pre-wrap", "ridge", "right", "selected", "shadow", "small",
        "small-caps", "solid", "square", "sub", "super", "text", "top", "transparent", "underline",
        "upper-alpha", "upper-roman", "uppercase", "wave", "window", "window-text", "x-large",
        "xx-large"
    };
    return known.contains(word.toLower());
}

// A word Qt's style-sheet parser reads back as the same text: an identifier
// (not starting with '-' or a digit), or a plain number it prints unchanged
// ("Wingdings 3", "MS Shell Dlg 2"). Anything else ("Foo - Bar", "Font 08",
// "A 1-2") would be misread or break the whole sheet, so it is quoted.
bool isPlainWord(const QString &word)
{
    if (word.isEmpty())
        return false;
    const QChar first = word.at(0);
    if (first.isDigit()) {
        for (const QChar c : word)
            if (!c.isDigit())
                return false;
        return word.size() <= 6 && (word.size() == 1 || first != QLatin1Char('0'));
    }
    if (first == QLatin1Char('-') || isKnownValue(word))
        return false;
    // The parser takes letters beyond Latin-1 in a bare name, but not the
    // Latin-1 ones: a bare "Bitstream Véra" breaks the whole sheet.
    for (const QChar c : word) {
        const bool ascii = c.unicode() < 0x80;
        if (!(c.isLetter() || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            || (!ascii && c.unicode() < 0x100))
            return false;
    }
    return true;
}

bool isPlainFamilyName(const QString &family)
{
    const QStringList words = family.split(QLatin1Char(' '));
    for (const QString &word : words)
        if (!isPlainWord(word))
            return false;
    return true;
}

// A character a quoted name cannot carry: Qt's style-sheet parser reads a
// backslash and the hex digits after it as an escape before it sees quotes or
// escaped backslashes (the name Font\41 comes back as FontA, and Font\0 drops
// the whole sheet), and a control character ends or breaks the string.
bool isDropped(QChar c)
{
    return c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
}

// The name in quotes, without any backslash: single quotes, or double quotes
// when the name holds a single quote (its double quotes are then dropped).
QString quoted(const QString &family)
{
    const QChar quote = family.contains(QLatin1Char('\'')) ? QLatin1Char('"') : QLatin1Char('\'');
    QString text = quote;
    for (const QChar c : family) {
        if (!isDropped(c) && c != quote)
            text += c;
    }
    return text + quote;
}

} // namespace

QString fontFamilyCss(const QString &family)
{
    const bool alwaysQuoted = family == QLatin1String("Old Ruduzor Text MT")
                              || family == QLatin1String("Modern No. 20");
    const QString name = !alwaysQuoted && isPlainFamilyName(family) ? family : quoted(family);
    return QStringLiteral("font-family: ") + name + QLatin1Char(';');
}

QString fieldPrefix()
{
    return QStringLiteral("background-color: transparent;");
}

QString fieldPrefixSpaced()
{
    return QStringLiteral("background-color: transparent; ");
}

QString fieldPrefixItalic()
{
    return QStringLiteral("background-color: transparent; font-style: italic; ");
}

QString fieldCss(const QString &prefix, const QString &fontCss, const QString &colorCss)
{
    return prefix + fontCss + colorCss + QStringLiteral(" font-size: 24pt; border: none;");
}

QString verticalGradientCss(const QString &gradientColor, const QString &stop,
                            const QString &color)
{
    return QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 ")
           + gradientColor + QStringLiteral(", stop: ") + stop + QStringLiteral("  ") + color
           + QStringLiteral(");");
}

} // namespace stylefragments
