// Target and entry displays: the Game Play field styles, the demonstration
// letters, the Game Play header boxes and the fonts of the three legend rows.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "restyle.h"
#include "logic/charmap.h"
#include "logic/stylefragments.h"

namespace sf = stylefragments;

namespace {

// The font a Game Play field takes for the chosen direction and letter set:
// the bank of the character a pass in that direction ends on, except a Random
// pass over both banks, which follows the character being shown.
enum class PassFont { None, Lower, Upper, ByTarget };

PassFont passFont(const Ui_pelmora *ui)
{
    const bool all = ui->rbAll->isChecked();
    const bool consonants = ui->rbConsonants->isChecked();
    const bool various = ui->rbVarious->isChecked();
    const bool numberLine = ui->rbNumberLine->isChecked();
    if (ui->rbForward_2->isChecked()) {
        if (all || consonants || numberLine)
            return PassFont::Upper;
        if (various)
            return PassFont::Lower;
    }
    if (ui->rbReverse_2->isChecked()) {
        if (all || various || numberLine)
            return PassFont::Lower;
        if (consonants)
            return PassFont::Upper;
    }
    if (ui->rbRandom_2->isChecked()) {
        if (all || numberLine)
            return PassFont::ByTarget;
        if (various)
            return PassFont::Lower;
        if (consonants)
            return PassFont::Upper;
    }
    return PassFont::None;
}

// The characters of one bank in ascending order (lower: 1-26, 53-65, 79-86;
// upper: 27-52, 66-78, 87-94).
QList<int> bankCharacters(bool lower)
{
    QList<int> characters;
    for (int n = 1; n <= charmap::CharacterCount; ++n) {
        if (charmap::isLowerBank(n) == lower)
            characters << n;
    }
    return characters;
}

// After a font change: the characters done in a Forward or Reverse pass get
// their done look back, and the target its gold look.
void restoreDoneAndGold(pelmora *w)
{
    if (w->game.correctCount != 0) {
        if (w->ui->rbForward_2->isChecked())
            w->forwardIsKeyPressed_CSS();
        if (w->ui->rbReverse_2->isChecked())
            w->reverseIsKeyPressed_CSS();
    }
    if (w->goldHighlightOn)
        w->goldHighOn();
}

} // namespace

void pelmora::set_User_StyleSheet_Uppercase()
{
    // Every key press of a pass comes here: an unchanged sheet is not applied again.
    if (game.matchGameOn)
        restyle(ui->leUser, sf::fieldCss(sf::fieldPrefix(), uppercaseFontCss, entryColorCss));
}

void pelmora::set_User_StyleSheet_Lowercase()
{
    if (game.matchGameOn)
        restyle(ui->leUser, sf::fieldCss(sf::fieldPrefix(), lowercaseFontCss, entryColorCss));
}

void pelmora::set_User_StyleSheet()
{
    // Forward writes the upright prefix, Reverse and Random the one with a
    // trailing blank.
    const QString prefix = ui->rbForward_2->isChecked() ? sf::fieldPrefix() : sf::fieldPrefixSpaced();
    switch (passFont(ui)) {
    case PassFont::Lower:
        ui->leUser->setStyleSheet(sf::fieldCss(prefix, lowercaseFontCss, entryColorCss));
        break;
    case PassFont::Upper:
        ui->leUser->setStyleSheet(sf::fieldCss(prefix, uppercaseFontCss, entryColorCss));
        break;
    case PassFont::ByTarget:
        set_Match_StyleSheet_italic();
        break;
    case PassFont::None:
        break;
    }
}

void pelmora::set_Match_StyleSheet()
{
    const int n = keyChars.indexOf(ui->leMatch->text()) + 1;
    if (n == 0)
        return;
    const QString &font = charmap::isLowerBank(n) ? lowercaseFontCss : uppercaseFontCss;
    ui->leMatch->setStyleSheet(sf::fieldCss(sf::fieldPrefix(), font, targetColorCss));
}

void pelmora::set_Match_StyleSheet_italic()
{
    const int n = keyChars.indexOf(ui->leMatch->text()) + 1;
    if (n == 0)
        return;
    const QString &font = charmap::isLowerBank(n) ? lowercaseFontCss : uppercaseFontCss;
    ui->leMatch->setStyleSheet(sf::fieldCss(sf::fieldPrefixItalic(), font, targetColorCss));
    ui->leUser->setStyleSheet(sf::fieldCss(sf::fieldPrefixItalic(), font, entryColorCss));
}

void pelmora::set_final_match_stylesheet()
{
    const PassFont bank = passFont(ui);
    if (bank == PassFont::ByTarget) {
        set_Match_StyleSheet_italic();
        return;
    }
    if (bank == PassFont::None)
        return;
    const QString &font = bank == PassFont::Lower ? lowercaseFontCss : uppercaseFontCss;
    ui->leMatch->setStyleSheet(sf::fieldCss(sf::fieldPrefixItalic(), font, targetColorCss));
    ui->leUser->setStyleSheet(sf::fieldCss(sf::fieldPrefixItalic(), font, entryColorCss));
}

void pelmora::set_dem_Text()
{
    // The first three characters of the set in forward order, taken from the
    // Alphabet Bar cells.
    const int first = matchgame::demoFirstCharacter(gameAsChosen().letterSet);
    ui->dem[1]->setText(ui->r[first]->text());
    ui->dem[6]->setText(ui->r[first + 1]->text());
    ui->dem[2]->setText(ui->r[first + 2]->text());
}

void pelmora::set_dem_StyleSheet()
{
    auto style = [this](const QString &font) {
        const QString css =
            keylooks::doneSample(demoCellShapeCss, finishedGradient.background.css,
                                 finishedColorCss, samplePreviewFontSizeCss, font);
        for (int label : {1, 2, 6})
            ui->dem[label]->setStyleSheet(css);
    };
    // First by the letter set...
    if (ui->rbAll->isChecked() || ui->rbVarious->isChecked())
        style(lowercaseFontCss);
    if (ui->rbConsonants->isChecked())
        style(uppercaseFontCss);
    if (ui->rbNumberLine->isChecked())
        style(lowercaseFontCss);
    // ...then a target among a, b, c or A, B, C puts all three in its bank.
    const QString target = ui->leMatch->text();
    for (int n : {1, 2, 3}) {
        if (target == keyChars.value(n - 1))
            style(lowercaseFontCss);
    }
    for (int n : {27, 28, 29}) {
        if (target == keyChars.value(n - 1))
            style(uppercaseFontCss);
    }
}

void pelmora::gamePlayCb_function()
{
    if (ui->gamePlayCb->isChecked()) {
        grad(27);
        return;
    }
    const QString caption =
        QStringLiteral("background-color: transparent;  color: black;  font: 12pt 'MS Shell Dlg 2';");
    const QString strip = gamePlayShapeCss
                          + QStringLiteral("background-color: rgb(255, 255, 255); border: none;");
    ui->matchThis->setStyleSheet(caption);
    ui->yourEntry->setStyleSheet(caption);
    ui->yourEntryBg->setStyleSheet(strip);
    ui->matchThisBg->setStyleSheet(strip);
}

void pelmora::newFontLowercase()
{
    using keylooks::face;
    using keylooks::restingLegend;
    using keylooks::sampleLetter;
    lowercaseFontCss = sf::fontFamilyCss(ui->fontComboBoxLowercase->currentText());
    set_Match_StyleSheet();

    // Each legend of the lower bank at rest, in its paint entry while the
    // lower layer is painted.
    const bool painted = rainbowLowercaseOn;
    for (int n : bankCharacters(true)) {
        const QString legend =
            restingLegend(lowerColorCss, characterPaintTexts[n - 1], painted, lowercaseFontCss);
        ui->r_2[n]->setStyleSheet(legend);
        ui->r[n]->setStyleSheet(legend);
    }
    // The captions' paint entries follow the 94 characters.
    QLabel *const captions[7] = {ui->labelBackSpace, ui->labelTab,        ui->labelCapsLock,
                                 ui->labelEnter,     ui->labelShiftLeft,  ui->labelShiftRight,
                                 ui->labelSpacebar};
    for (int i = 0; i < 7; ++i)
        captions[i]->setStyleSheet(
            restingLegend(lowerColorCss, characterPaintTexts[94 + i], painted, lowercaseFontCss));
    ui->underScoreLeft->setStyleSheet(
        restingLegend(lowerColorCss, underScorePaintTexts[0], painted, lowercaseFontCss));
    ui->underScoreRight->setStyleSheet(
        restingLegend(lowerColorCss, underScorePaintTexts[1], painted, lowercaseFontCss));
    // The preview letters and samples show the paint colour of "a", as
    // opening a paint theme leaves it, in the new font.
    const QString &sample = painted ? characterPaintTexts[0] : lowerColorCss;
    const QString letter = sampleLetter(sample, upperPreviewFontSizeCss, lowercaseFontCss);
    ui->demoLetter4LowerCase->setStyleSheet(letter);
    ui->demoLetter1_Lowercase->setStyleSheet(letter);
    restyleSamples(SampleRow::Lower, sample);

    restoreDoneAndGold(this);

    ui->demoLetterCenterBG->setStyleSheet(
        face(demoKeyShapeCss, keypressGradient.background.css, keypressGradient.border.css));
    ui->demoLetter3->setStyleSheet(
        sampleLetter(keypressLowerColorCss, upperPreviewFontSizeCss, lowercaseFontCss));
    ui->demoLetter1Bg->setStyleSheet(
        face(demoKeyShapeCss, keyGradient.background.css, keyGradient.border.css));
    ui->demoLetter3_3->setStyleSheet(
        sampleLetter(mouseoverLowerColorCss, upperPreviewFontSizeCss, lowercaseFontCss));
    ui->demoLetterRightBg->setStyleSheet(
        face(demoKeyShapeCss, mouseoverGradient.background.css, mouseoverGradient.border.css));
    ui->demoLetterHiLowD->setStyleSheet(
        sampleLetter(lowerHighlightColorCss, samplePreviewFontSizeCss, lowercaseFontCss));
    // The theme samples keep their themes' own colours.
    ui->theme[1]->setStyleSheet(lowercaseFontCss + QStringLiteral("color: white;"));
    ui->theme[2]->setStyleSheet(lowercaseFontCss + QStringLiteral("color: yellow;"));
    ui->theme[3]->setStyleSheet(lowercaseFontCss + QStringLiteral("color: #65307f;"));

    // The demonstration letters show the new font at once, as they do for a
    // new uppercase font.
    set_dem_StyleSheet();
}

void pelmora::newFontUppercase()
{
    using keylooks::Ground;
    using keylooks::sampleLetter;
    uppercaseFontCss = sf::fontFamilyCss(ui->fontComboBoxUppercase->currentText());
    set_Match_StyleSheet();

    const bool painted = rainbowUppercaseOn;
    for (int n : bankCharacters(false)) {
        const QString legend = keylooks::restingLegend(upperColorCss, characterPaintTexts[n - 1],
                                                       painted, uppercaseFontCss);
        ui->r_2[n]->setStyleSheet(legend);
        ui->r[n]->setStyleSheet(legend);
    }
    // Character 27, "A", lends the preview letters its paint colour; the
    // paint page's letter always shows it.
    const QString &paintOfA = characterPaintTexts[26];
    ui->demoLetter4Uppercase->setStyleSheet(
        sampleLetter(paintOfA, upperPreviewFontSizeCss, uppercaseFontCss));
    ui->demoLetter1_Uppercase->setStyleSheet(
        sampleLetter(painted ? paintOfA : upperColorCss, upperPreviewFontSizeCss, uppercaseFontCss));

    restoreDoneAndGold(this);

    restyleSamples(SampleRow::Upper, upperColorCss);
    ui->demoLetter1->setStyleSheet(sampleLetter(keypressUpperColorCss, upperPreviewFontSizeCss,
                                                uppercaseFontCss, Ground::Clear));
    ui->demoLetter1_3->setStyleSheet(sampleLetter(mouseoverUpperColorCss, upperPreviewFontSizeCss,
                                                  uppercaseFontCss, Ground::Clear));
    set_dem_StyleSheet();
    ui->demoLetterHiE->setStyleSheet(sampleLetter(upperHighlightColorCss, samplePreviewFontSizeCss,
                                                  uppercaseFontCss, Ground::Clear));
    set_Match_StyleSheet();

    const QString transparent = QStringLiteral("background-color: transparent;");
    ui->theme_2[1]->setStyleSheet(transparent + uppercaseFontCss + QStringLiteral("color: white;"));
    ui->theme_2[2]->setStyleSheet(transparent + uppercaseFontCss + QStringLiteral("color: yellow;"));
    ui->theme_2[3]->setStyleSheet(transparent + uppercaseFontCss + QStringLiteral("color: #00557f;"));
}

void pelmora::newFontPelmora()
{
    using keylooks::sampleLetter;
    pelmoraFontCss = sf::fontFamilyCss(ui->fontComboBoxPelmora->currentText());
    set_Match_StyleSheet();

    // Key 1's Pelmora label lends the previews its paint colour.
    const QString color =
        rainbowPelmoraOn && !pelmoraPaintTexts[0].isEmpty() ? pelmoraPaintTexts[0] : pelmoraColorCss;
    for (int k = 1; k <= charmap::KeyCount; ++k)
        keyPelmoraLabels.at(k - 1)->setStyleSheet(
            keylooks::restingPelmora(pelmoraColorCss, pelmoraPaintTexts[k - 1], rainbowPelmoraOn,
                                     pelmoraFontCss, pelmoraFontSizeCss));
    const QString letter = sampleLetter(color, upperPreviewFontSizeCss, pelmoraFontCss);
    ui->demoLetter1_Pelmora->setStyleSheet(letter);
    ui->demoLetter4Pelm->setStyleSheet(letter);
    restyleSamples(SampleRow::Pelmora, color);

    restylePelmoraPreviews();

    restoreDoneAndGold(this);

    ui->themePelm[1]->setStyleSheet(pelmoraFontCss + pelmoraFontSizeCss
                                    + QStringLiteral("color: white;"));
    ui->themePelm[2]->setStyleSheet(pelmoraFontCss + pelmoraFontSizeCss
                                    + QStringLiteral("color: yellow;"));
    ui->themePelm[3]->setStyleSheet(pelmoraFontCss + pelmoraFontSizeCss
                                    + QStringLiteral("color: #00557f;"));
}

// ---------------------------------------------------------------------------
// Constructor steps

void pelmora::setUpFontBoxes()
{
    // The font boxes take their font before anything listens to them.
    const QFont calibri(QStringLiteral("Calibri"));
    ui->fontComboBoxLowercase->setCurrentFont(calibri);
    ui->fontComboBoxUppercase->setCurrentFont(calibri);
    ui->fontComboBoxPelmora->setCurrentFont(calibri);
    // The index signal fires with the text one; the slots read the box's text.
    connect(ui->fontComboBoxLowercase, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &pelmora::newFontLowercase);
    connect(ui->fontComboBoxUppercase, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &pelmora::newFontUppercase);
    connect(ui->fontComboBoxPelmora, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &pelmora::newFontPelmora);
}

void pelmora::styleDemoLetters()
{
    using keylooks::Ground;
    using keylooks::sampleLetter;
    ui->demoLetterCenterBG->setStyleSheet(keylooks::face(
        demoKeyShapeCss, keypressGradient.background.css, keypressGradient.border.css));
    const QString blue = QStringLiteral("color: blue;");
    ui->demoLetter1->setStyleSheet(
        sampleLetter(blue, upperPreviewFontSizeCss, uppercaseFontCss, Ground::ClearSpaced));
    ui->demoLetter3->setStyleSheet(
        sampleLetter(blue, lowerPreviewFontSizeCss, lowercaseFontCss, Ground::ClearSpaced));
}

void pelmora::connectGamePlayHeader()
{
    connect(ui->gamePlayCb, &QCheckBox::clicked, this, &pelmora::gamePlayCb_function);
}
