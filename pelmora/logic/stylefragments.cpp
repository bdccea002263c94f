#include "stylefragments.h"

namespace stylefragments {

namespace {

bool isPlainFamilyName(const QString &family)
{
    if (family.isEmpty())
        return false;
    for (const QChar c : family) {
        if (!(c.isLetter() || c.isDigit() || c == QLatin1Char(' ') || c == QLatin1Char('-')
              || c == QLatin1Char('_')))
            return false;
    }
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

} // namespace stylefragments
