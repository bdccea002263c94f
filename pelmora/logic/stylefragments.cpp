#include "stylefragments.h"

#include <QStringList>

namespace stylefragments {

namespace {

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
    if (first == QLatin1Char('-'))
        return false;
    for (const QChar c : word) {
        if (!(c.isLetter() || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('_')))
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

QString quoted(const QString &family)
{
    QString text = QStringLiteral("'");
    for (const QChar c : family) {
        if (c.category() == QChar::Other_Control)
            continue;
        if (c == QLatin1Char('\\') || c == QLatin1Char('\''))
            text += QLatin1Char('\\');
        text += c;
    }
    return text + QLatin1Char('\'');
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
