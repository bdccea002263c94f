/*
 * Builds Qt style-sheet texts for colours, gradient stops, widths and borders from a kind number
 * and one side's colour texts, and steps the pulse's gradient stop. stopText and widthText make
 * the stop and width texts that backgroundCss and borderCss take.
 */
#include "gradients.h"

namespace gradients {

namespace {

// What follows "background-color: " or "border-color: " for the gradient
// kinds 1..5, up to the first stop's colour.
const char *const kGradientHeads[KindCount] = {
    nullptr,
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 ",
    "qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 ",
    "qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 ",
    "qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 ",
    "qradialgradient(spread:repeat, cx:  .5, cy:  .5, radius: .1,fx:0.5, fy:0.5,   stop : 0 ",
};

// The gradient from G at 0 to C at the stop; the radial kind takes the names.
QString gradientPart(int kind, const SideColours &c, const QString &stop)
{
    // Only kind 4 swaps in the name texts; kind 5 reads the plain ones.
    const bool names = kind == Radial;
    return QLatin1String(kGradientHeads[kind]) + (names ? c.gradientName : c.gradient)
           + QStringLiteral(", stop: ") + stop + QStringLiteral("  ")
           + (names ? c.colorName : c.color) + QStringLiteral(");");
}

bool validKind(int kind)
{
    return kind >= 0 && kind < KindCount;
}

} // namespace

QString rgbaText(const QColor &color, Ending ending)
{
    // QColor(255, 0, 0, 128) with Ending::Blank gives "rgba(255, 0, 0, 128 ) ".
    return QStringLiteral("rgba(") + QString::number(color.red()) + QStringLiteral(", ")
           + QString::number(color.green()) + QStringLiteral(", ")
           + QString::number(color.blue()) + QStringLiteral(", ")
           + QString::number(color.alpha())
           + (ending == Ending::Semicolon ? QStringLiteral(" );") : QStringLiteral(" ) "));
}

QString colorCss(const QColor &color, Ending ending)
{
    return QStringLiteral("color: ") + rgbaText(color, ending) + QLatin1Char(';');
}

QString stopText(int position)
{
    if (position == 0)
        return QStringLiteral("0");
    if (position == 10)
        return QStringLiteral("1");
    // Position 3 gives ".3"; 10 is matched first, so it gives "1" rather than ".10".
    if (position > 0 && position < 10)
        return QLatin1Char('.') + QString::number(position);
    return QString();
}

QString widthText(int value, int maximum)
{
    // widthText(12, 10) gives "10", and widthText(-3, 10) gives "0".
    if (value < 0)
        return QStringLiteral("0");
    return QString::number(value > maximum ? maximum : value);
}

QString backgroundCss(int kind, const SideColours &colours, const QString &stop)
{
    // Checking the kind first keeps kGradientHeads from being read out of range; its null entry
    // for kind 0 is never read, because Solid returns early.
    if (!validKind(kind))
        return QString();
    if (kind == Solid)
        return QStringLiteral("background-color: ") + colours.color + QStringLiteral("; ");
    return QStringLiteral("background-color: ") + gradientPart(kind, colours, stop);
}

QString borderCss(int kind, const SideColours &colours, const QString &stop, const QString &width)
{
    if (!validKind(kind))
        return QString();
    // Only the solid form has a blank after "border-width:".
    if (kind == Solid)
        return QStringLiteral("border-style:solid; border-width: ") + width
               + QStringLiteral("px; border-color: ") + colours.color + QLatin1Char(';');
    return QStringLiteral("border-style:solid; border-width:") + width
           + QStringLiteral("px; border-color: ") + gradientPart(kind, colours, stop);
}

QString noBorderCss()
{
    return QStringLiteral("border-style:none; border-width:0px;  border-color: transparent;");
}

QString pulseStep(float &stop, bool &falling)
{
    // The text is taken before the step, so a call at 0.5 returns "0.5" and leaves stop at 0.51.
    const QString text = QString::number(double(stop), 'g', 6);
    if (!falling) {
        stop = float(double(stop) + 0.01);
        // Turning at 0.9 or more makes the next call step down, so the stop bounces between about
        // 0.1 and 0.9.
        if (stop >= 0.9)
            falling = true;
    } else {
        stop = float(double(stop) - 0.01);
        if (stop <= 0.1)
            falling = false;
    }
    return text;
}

} // namespace gradients
