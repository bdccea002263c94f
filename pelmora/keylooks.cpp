/*
 * Each look is built by joining the caller's style-sheet fragments in a fixed order. The resting,
 * pressed and gold variants differ only in which fragments they choose, picking between shared and
 * per-key entries by the switches passed in. groundText is the one piece of text the file writes
 * itself; legend, sampleLetter and doneSample put it first.
 */
#include "keylooks.h"

namespace keylooks {

namespace {

// Own gives an empty string, so a legend on its own ground starts straight with its colour;
// ClearSpaced differs from Clear only by the trailing blank.
QString groundText(Ground ground)
{
    switch (ground) {
    case Ground::Own: break;
    case Ground::Clear: return QStringLiteral("background-color: transparent;");
    case Ground::ClearSpaced: return QStringLiteral("background-color: transparent; ");
    }
    // Reached for Own, and for any value outside the three enumerators.
    return QString();
}

} // namespace

QString legend(const QString &colour, const QString &font, Ground ground)
{
    // The ground comes first, then the colour, then the font: Clear with "color: red;" and "font:
    // X;" gives "background-color: transparent;color: red;font: X;".
    return groundText(ground) + colour + font;
}

QString restingLegend(const QString &colour, const QString &paint, bool painted,
                      const QString &font)
{
    // The paint entry is taken whenever painted is set, whatever it holds; only restingPelmora
    // falls back when the entry is empty.
    return legend(painted ? paint : colour, font);
}

QString face(const QString &shape, const QString &background, const QString &border)
{
    return shape + background + border;
}

QString restingKey(const QString &shape, const QString &background, const QString &border,
                   const QString &paintBackground, const QString &paintBorder,
                   bool backgroundPainted, bool borderPainted)
{
    // Either switch alone swaps both fragments: with backgroundPainted true and borderPainted
    // false, the key still takes paintBorder, not the shared border.
    if (backgroundPainted || borderPainted)
        return shape + paintBackground + paintBorder;
    return shape + background + border;
}

QString pressedKey(const QString &shape, const QString &background, const QString &border,
                   bool cornersOnly)
{
    // The sheet then holds the corner shape alone, with no background or border fragment.
    if (cornersOnly)
        return shape;
    return shape + background + border;
}

QString goldKey(const QString &shape, const QString &background, const QString &border)
{
    return shape + background + border;
}

QString pressedGoldKey(const QString &shape, const QString &background)
{
    return shape + background;
}

QString goldSample(const QString &shape, const QString &background, const QString &colour)
{
    return shape + background + colour;
}

QString cell(const QString &shape, const QString &background)
{
    return shape + background;
}

QString restingCell(const QString &shape, const QString &background,
                    const QString &paintBackground, bool backgroundPainted)
{
    return shape + (backgroundPainted ? paintBackground : background);
}

QString pressedCell(const QString &shape, const QString &background,
                    const QString &doneBackground, bool done)
{
    return shape + (done ? doneBackground : background);
}

QString goldCell(const QString &shape, const QString &background)
{
    return shape + background;
}

QString doneCell(const QString &shape, const QString &background)
{
    return shape + background;
}

QString pelmoraLabel(const QString &colour, const QString &font, const QString &size)
{
    return colour + font + size;
}

QString restingPelmora(const QString &colour, const QString &paint, bool painted,
                       const QString &font, const QString &size)
{
    // With painted true and an empty paint entry, the label keeps colour; it takes paint only when
    // painted is set and the entry is not empty.
    return pelmoraLabel(painted && !paint.isEmpty() ? paint : colour, font, size);
}

QString pressedPelmora(const QString &keypressColour, bool live, const QString &font,
                       const QString &size)
{
    // When the row is not live, no colour fragment is written at all, just the font and its size.
    return live ? pelmoraLabel(keypressColour, font, size) : font + size;
}

QString goldPelmora(const QString &highlightColour, const QString &colour, bool live,
                    const QString &font, const QString &size)
{
    return pelmoraLabel(live ? highlightColour : colour, font, size);
}

QString sampleLetter(const QString &colour, const QString &size, const QString &font,
                     Ground ground)
{
    return groundText(ground) + colour + size + font;
}

QString doneSample(const QString &shape, const QString &background, const QString &colour,
                   const QString &size, const QString &font)
{
    // The letter's part uses the default Own ground, so no transparent background follows the
    // cell's background.
    return cell(shape, background) + sampleLetter(colour, size, font);
}

QString wallpaper(const QString &background, const QString &border, const QString &picture)
{
    return background + border + picture;
}

} // namespace keylooks
