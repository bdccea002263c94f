// Text colours of the colour options: the upper and lower legends of keys and
// Alphabet Bar (shown live, applied on OK), the text colours that show on a
// preview letter only (pressed, hovered and highlighted keys), the done keys'
// text, the Game Play fields' text, and the shadow colours.

#include "pelmora.h"

#include "forms/shadowgroup.h"
#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/charmap.h"
#include "logic/gradients.h"
#include "logic/shadowrules.h"
#include "restyle.h"

namespace {

using keylooks::Ground;

// Every upper-bank legend, cell and preview letter in the upper colour; the
// special-key captions and the home-row marks follow the lower colour.
void applyUpperColor(pelmora &w, const QColor &color)
{
    Ui_pelmora &ui = *w.ui;
    w.upperColorCss = gradients::colorCss(color, gradients::Ending::Semicolon);
    const QString upper = keylooks::legend(w.upperColorCss, w.uppercaseFontCss);
    const QString preview = keylooks::sampleLetter(w.upperColorCss, w.upperPreviewFontSizeCss,
                                                   w.uppercaseFontCss, Ground::Clear);
    restyle(ui.demoLetter1_Uppercase, preview);
    w.restyleSamples(pelmora::SampleRow::Upper, w.upperColorCss);
    restyle(ui.demoLetter4Uppercase, preview);
    const QString onKeys = keylooks::legend(w.upperColorCss, w.uppercaseFontCss, Ground::Clear);
    for (int i = 0; i < charmap::CharacterKeyCount; ++i) {
        restyle(w.alphabetUpperCells[i], upper);
        restyle(w.keyUpperLabels[i], onKeys);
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
    const QString preview = keylooks::sampleLetter(w.lowerColorCss, w.lowerPreviewFontSizeCss,
                                                   w.lowercaseFontCss, Ground::Clear);
    restyle(ui.demoLetter1_Lowercase, preview);
    w.restyleSamples(pelmora::SampleRow::Lower, w.lowerColorCss);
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
    Ground ground;
    bool upper;
    // Also the colour the gold follow-up gives the keys it lights.
    bool goldFollowUp;
    // The preview letter's size; null: the bank's preview size.
    QString pelmora::*size;
};

const TextColorRow kTextColors[] = {
    {4, &pelmora::keypressUpperColorCss, gradients::Ending::Semicolon,
     &Ui_pelmoraColours::demoLetter1, Ground::ClearSpaced, true, false, nullptr},
    {5, &pelmora::keypressLowerColorCss, gradients::Ending::Semicolon,
     &Ui_pelmoraColours::demoLetter3, Ground::Clear, false, true, nullptr},
    {7, &pelmora::mouseoverUpperColorCss, gradients::Ending::Blank,
     &Ui_pelmoraColours::demoLetter1_3, Ground::Clear, true, false, nullptr},
    {8, &pelmora::mouseoverLowerColorCss, gradients::Ending::Blank,
     &Ui_pelmoraColours::demoLetter3_3, Ground::Clear, false, false, nullptr},
    // The gold highlight's text colours show on its sample letters.
    {15, &pelmora::lowerHighlightColorCss, gradients::Ending::Blank,
     &Ui_pelmoraColours::demoLetterHiLowD, Ground::Clear, false, false,
     &pelmora::samplePreviewFontSizeCss},
    {25, &pelmora::upperHighlightColorCss, gradients::Ending::Blank,
     &Ui_pelmoraColours::demoLetterHiE, Ground::Clear, true, false, nullptr},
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
        const QString &size = row.size ? this->*row.size
                              : row.upper ? upperPreviewFontSizeCss
                                          : lowerPreviewFontSizeCss;
        restyle(colours.*row.preview,
                keylooks::sampleLetter(css, size, row.upper ? uppercaseFontCss : lowercaseFontCss,
                                       row.ground));
        return;
    }
}

// ---------------------------------------------------------------------------
// Done keys, the gold highlight's text, the Game Play fields

namespace {

// " color: rgba(r, g, b, a ) " + ending: the form the done keys' colour and
// the stored lower highlight colour have always had.
QString blankColorCss(const QColor &color, const char *ending)
{
    return QStringLiteral(" color: ") + gradients::rgbaText(color, gradients::Ending::Blank)
           + QLatin1String(ending);
}

} // namespace

void pelmora::akoFinishedKeysColor(const QColor &color)
{
    finishedColorCss = blankColorCss(color, "; ");
    set_dem_StyleSheet();
}

void pelmora::newColor10(const QColor &color)
{
    finishedColorCss = blankColorCss(color, "; ");
    bgColorLoops();
}

// The keys show these when the gold highlight next lights one.
void pelmora::newColor15(const QColor &color)
{
    lowerHighlightColorCss = blankColorCss(color, "; ");
}

void pelmora::newColor25(const QColor &color)
{
    upperHighlightColorCss = gradients::colorCss(color, gradients::Ending::Blank);
}

// "Match This", "Your Entry" or "Both"; each caption follows its own field's
// colour while "Include Header" is checked.
void pelmora::ako29(const QColor &color)
{
    Ui_pelmora &ui = *this->ui;
    const QString css = blankColorCss(color, ";");
    const QString header = QStringLiteral("background-color: transparent; font: 12pt 'MS Shell Dlg 2';");
    const bool withHeader = ui.gamePlayCb->isChecked();
    if (ui.matchThisCm->isChecked()) {
        targetColorCss = css;
        set_Match_StyleSheet();
        if (withHeader)
            restyle(ui.matchThis, QStringLiteral("background-color: transparent;  font: 12pt 'MS "
                                                 "Shell Dlg 2';")
                                      + targetColorCss);
    } else if (ui.yourEntryCm->isChecked()) {
        entryColorCss = css;
        set_User_StyleSheet();
        if (withHeader)
            restyle(ui.yourEntry, header + entryColorCss);
    } else {
        targetColorCss = css;
        entryColorCss = css;
        set_Match_StyleSheet();
        set_User_StyleSheet();
        if (withHeader) {
            restyle(ui.matchThis, header + targetColorCss);
            restyle(ui.yourEntry, header + entryColorCss);
        }
    }
}

// ---------------------------------------------------------------------------
// Shadow colours

namespace {

struct ShadowColorRow
{
    int target;
    shadowrules::Group group;
};

// In the order the groups are visited.
constexpr ShadowColorRow kShadowColors[] = {
    {26, shadowrules::Group::Pelmora},    {26, shadowrules::Group::UpperKey},
    {26, shadowrules::Group::LowerKey},   {26, shadowrules::Group::UpperAbc},
    {26, shadowrules::Group::LowerAbc},   {26, shadowrules::Group::OddKeys},
    {26, shadowrules::Group::EvenKeys},   {26, shadowrules::Group::UpperAbcBg},
    {26, shadowrules::Group::LowerAbcBg}, {30, shadowrules::Group::TargetText},
    {30, shadowrules::Group::TargetBg},   {30, shadowrules::Group::EntryText},
    {30, shadowrules::Group::EntryBg},
};

} // namespace

// A group whose box is unchecked keeps its colour, swatch and shadows.
void pelmora::newShadowColor(int target, const QColor &color, bool runShadows)
{
    const QString name = color.name();
    for (const ShadowColorRow &row : kShadowColors) {
        if (row.target != target)
            continue;
        const ShadowGroup &controls = shadowControls(row.group);
        if (!controls.box->isChecked())
            continue;
        shadowRecord(row.group).color = name;
        restyle(controls.display, QStringLiteral("background-color: ") + name + QLatin1Char(';'));
        if (runShadows)
            applyShadowGroup(row.group);
    }
}
