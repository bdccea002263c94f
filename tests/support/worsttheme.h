#ifndef WORSTTHEME_H
#define WORSTTHEME_H

// Theme files holding on every line the costliest value the theme reader
// lets through: translucent repeating radial gradients, the widest borders
// each line allows, the largest font, a family no machine has, every paint
// layer on. Shared by the test that bounds the repaint after opening one and
// the benchmark that times it.

#include "logic/themefiles.h"

#include <QString>
#include <QStringList>

namespace worsttheme {

inline QString gradient()
{
    return QStringLiteral("qradialgradient(spread:repeat, cx: .5, cy: .5, radius: .1, fx: .5, fy: .5, "
                          "stop: 0 rgba(255, 0, 0, 100), stop: 1 rgba(0, 0, 255, 100))");
}

inline QString border(int width)
{
    return QStringLiteral("border-style:solid; border-width:%1px; border-color: %2;").arg(width).arg(gradient());
}

inline QString valueOf(themefiles::Form form)
{
    using themefiles::Form;
    const QString family = QStringLiteral("No Such Family On Any Machine");
    switch (form) {
    case Form::Marker:
        return QString();
    case Form::Colour:
        return QStringLiteral("rgba(255, 0, 0, 100)");
    case Form::Stop:
        return QStringLiteral("1");
    // The kind and stop position the sliders hold at start: a slider that
    // moves would rebuild its target's fragment over the file's.
    case Form::Kind:
        return QStringLiteral("1");
    case Form::Position:
        return QStringLiteral("5");
    case Form::Width:
        return QStringLiteral("99");
    case Form::Switch:
        return QStringLiteral("1");
    case Form::Background:
        return QStringLiteral("background-color: ") + gradient() + QLatin1Char(';');
    case Form::Border:
        return border(themefiles::MaxBorderWidth);
    case Form::WallpaperBorder:
        return border(themefiles::MaxWallpaperBorderWidth);
    case Form::FieldBorder:
        return border(themefiles::MaxFieldBorderWidth);
    case Form::TextColour:
        return QStringLiteral("color: rgba(255, 0, 0, 100);");
    case Form::FontFamily:
        return QStringLiteral("font-family: '") + family + QStringLiteral("';");
    case Form::FontSize:
        return QStringLiteral(" font-size: %1px;").arg(themefiles::MaxFontSize);
    case Form::FontName:
        return family;
    }
    return QString();
}

inline QByteArray file(themefiles::Kind kind)
{
    QStringList values;
    for (int line = 1; line <= themefiles::lineCount(kind); ++line)
        values << valueOf(themefiles::lineForm(kind, line));
    return themefiles::writeTheme(kind, values);
}

} // namespace worsttheme

#endif
