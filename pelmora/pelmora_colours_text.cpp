// Text colours of the colour options: the upper and lower legends of keys and
// Alphabet Bar (shown live, applied on OK) and the text colours that show on
// a preview letter only (pressed and hovered keys).

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/charmap.h"
#include "logic/gradients.h"
#include "restyle.h"

namespace {

const QString kTransparent = QStringLiteral("background-color: transparent;");

// Every upper-bank legend, cell and preview letter in the upper colour; the
// special-key captions and the home-row marks follow the lower colour.
void applyUpperColor(pelmora &w, const QColor &color)
{
    Ui_pelmora &ui = *w.ui;
    w.upperColorCss = gradients::colorCss(color, gradients::Ending::Semicolon);
    const QString upper = keylooks::legend(w.upperColorCss, w.uppercaseFontCss);
    const QString preview =
        kTransparent + w.upperColorCss + w.upperPreviewFontSizeCss + w.uppercaseFontCss;
    restyle(ui.demoLetter1_Uppercase, preview);
    restyle(ui.aKeysMap4, upper);
    restyle(ui.linePositionUppercase[1], kTransparent + upper);
    restyle(ui.linePositionUppercase[2], kTransparent + upper);
    restyle(ui.demoLetter4Uppercase, preview);
    for (int i = 0; i < charmap::CharacterKeyCount; ++i) {
        restyle(w.alphabetUpperCells[i], upper);
        restyle(w.keyUpperLabels[i], kTransparent + upper);
    }
}

void applyLowerColor(pelmora &w, const QColor &color)
{
    Ui_pelmora &ui = *w.ui;
    w.lowerColorCss = gradients::colorCss(color, gradients::Ending::Semicolon);
    const QString lower = keylooks::legend(w.lowerColorCss, w.lowercaseFontCss);
    for (QLabel *cell : qAsConst(w.alphabetLowerCells))
        restyle(cell, lower);
    // The seven special-key captions follow the 47 lower legends.
    for (QLabel *label : qAsConst(w.keyLowerLabels))
        restyle(label, lower);
    restyle(ui.underScoreRight, lower);
    restyle(ui.underScoreLeft, lower);
    const QString preview =
        kTransparent + w.lowerColorCss + w.lowerPreviewFontSizeCss + w.lowercaseFontCss;
    restyle(ui.demoLetter1_Lowercase, preview);
    restyle(ui.aKeysMap3, lower);
    restyle(ui.linePositionLowercase[1], kTransparent + lower);
    restyle(ui.linePositionLowercase[2], kTransparent + lower);
    restyle(ui.demoLetter4LowerCase, preview);
    // Done keys take their done look back over the new colour.
    w.reapplyPassLooks();
}

// A text colour that shows on one preview letter until the keys use it.
struct TextColorRow
{
    int target;
    QString pelmora::*css;
    gradients::Ending ending;
    QLabel *Ui_pelmoraColours::*preview;
    const char *prefix;
    bool upper;
    // Also the colour the gold follow-up gives the keys it lights.
    bool goldFollowUp;
};

const TextColorRow kTextColors[] = {
    {4, &pelmora::keypressUpperColorCss, gradients::Ending::Semicolon,
     &Ui_pelmoraColours::demoLetter1, "background-color: transparent; ", true, false},
    {5, &pelmora::keypressLowerColorCss, gradients::Ending::Semicolon,
     &Ui_pelmoraColours::demoLetter3, "background-color: transparent;", false, true},
    {7, &pelmora::mouseoverUpperColorCss, gradients::Ending::Blank,
     &Ui_pelmoraColours::demoLetter1_3, "background-color: transparent;", true, false},
    {8, &pelmora::mouseoverLowerColorCss, gradients::Ending::Blank,
     &Ui_pelmoraColours::demoLetter3_3, "background-color: transparent;", false, false},
};

} // namespace

void pelmora::akoKeysEng_2(const QColor &color)
{
    applyUpperColor(*this, color);
    fillRainbowUp();
}

void pelmora::newColor1(const QColor &color)
{
    applyUpperColor(*this, color);
    fillRainbowE();
}

void pelmora::akoKeysDev_2(const QColor &color)
{
    applyLowerColor(*this, color);
    fillRainbowLow();
}

void pelmora::newColor2(const QColor &color)
{
    applyLowerColor(*this, color);
    fillRainbowUp();
    fillRainbowLow();
}

void pelmora::newTextColor(int target, const QColor &color)
{
    for (const TextColorRow &row : kTextColors) {
        if (row.target != target)
            continue;
        QString &css = this->*row.css;
        css = gradients::colorCss(color, row.ending);
        if (row.goldFollowUp)
            keyGoldHighColorCss = css;
        Ui_pelmoraColours &colours = *ui;
        restyle(colours.*row.preview,
                QLatin1String(row.prefix) + css
                    + (row.upper ? upperPreviewFontSizeCss + uppercaseFontCss
                                 : lowerPreviewFontSizeCss + lowercaseFontCss));
        return;
    }
}
