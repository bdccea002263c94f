#ifndef GRADIENTS_H
#define GRADIENTS_H

// The colour and gradient texts of the colour options, byte for byte as the
// keyboard theme files keep them: colour texts, stop texts, width texts and
// the twelve style texts (six kinds, each as a background and a border form)
// that every gradient target builds.

#include <QColor>
#include <QString>

namespace gradients {

// How a colour text closes: " );" for the legend and key-press text colours
// and the Pelmora row, " ) " everywhere else.
enum class Ending { Semicolon, Blank };

// "rgba(r, g, b, a" + ending, channels as plain decimals 0..255.
QString rgbaText(const QColor &color, Ending ending);

// "color: " + rgbaText + ";" (with Ending::Semicolon this gives the doubled
// semicolon the legend colours have always had).
QString colorCss(const QColor &color, Ending ending);

// Gradient kinds, as the shape sliders number them.
enum Kind { Solid = 0, Vertical = 1, Horizontal = 2, Diagonal = 3, Radial = 4, RepeatingRadial = 5 };
constexpr int KindCount = 6;

// The stop of a stop slider position 0..10: "0", ".1" .. ".9", "1"; a null
// string for any other position (the caller keeps its stop).
QString stopText(int position);

// The border width text of a control value: the value's decimals, the
// maximum's above it and "0" below 0.
QString widthText(int value, int maximum);

// The colours one side of a gradient target reads: G at position 0, C at the
// stop (and the solid colour), and their colour names, which only the radial
// kind reads.
struct SideColours
{
    QString gradient;     // G
    QString color;        // C
    QString gradientName; // Gn
    QString colorName;    // Cn
};

// The background form of a kind, S the stop text; empty for a kind outside 0..5.
QString backgroundCss(int kind, const SideColours &colours, const QString &stop);

// The border form of a kind, W the width text; empty for a kind outside 0..5.
QString borderCss(int kind, const SideColours &colours, const QString &stop, const QString &width);

// The border a pulse step gives a solid border side while it rebuilds both
// sides: none at all.
QString noBorderCss();

// One step of the Game Play pulse: returns the stop text of `stop` before the
// step (six significant digits of the 32-bit value), then moves `stop` a
// hundredth towards its end (summed in double precision, stored as a float);
// it turns to falling at 0.9 or more and to rising at 0.1 or less.
QString pulseStep(float &stop, bool &falling);

} // namespace gradients

#endif
