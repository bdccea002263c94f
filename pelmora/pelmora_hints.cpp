// Next-key hints: the gold highlight of the target's key and cell, its
// follow-up on key presses, and the row and column guide lines.

#include "pelmora.h"

#include "logic/stylefragments.h"

#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/charmap.h"
#include "restyle.h"

namespace {


// The keyboard row of each character key (1 number row .. 4 bottom row),
// indexed by key number; slot 0 unused.
constexpr int rowOfKey[charmap::CharacterKeyCount + 1] = {
    0,
    3, 4, 4, 3, 2, 3, 3, 3, 2, 3, 3, 3, 4, 4, 2, 2, 2, 2, 3, 2, 2, 4, 2, 4, 2, 4, // a..z
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // ` 1..0 - =
    2, 2, 2, 3, 3, 4, 4, 4};               // [ ] \ ; ' , . /

// The column bar (v1..v29) through each character key, indexed by key number.
// v21, v23 and v28 stand beside the keyboard and belong to no key.
constexpr int columnBarOfKey[charmap::CharacterKeyCount + 1] = {
    0,
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 9, 13, 14, 15, 16, 3, 17, 18, 13, 18, 19, 5, 2, 19,
    22, 20, 1, 17, 4, 6, 7, 8, 10, 11, 12, 24, 26,
    25, 27, 29, 24, 26, 14, 15, 25};

// The 37 guide bars in the order they are stacked: the row bars of the lower
// bank, those of the upper bank, then v1..v29.
QList<QLabel *> lineBars(const Ui_pelmora *ui)
{
    QList<QLabel *> bars;
    for (int row = 1; row <= 4; ++row)
        bars << ui->h[row];
    for (int row = 1; row <= 4; ++row)
        bars << ui->h_2[row];
    for (int column = 1; column <= 29; ++column)
        bars << ui->v[column];
    return bars;
}

// The row bar through the legend of character n: its key's row, in n's bank.
QLabel *rowBarOf(const Ui_pelmora *ui, int n)
{
    const int row = rowOfKey[charmap::keyOfCharacter(n)];
    return charmap::isLowerBank(n) ? ui->h[row] : ui->h_2[row];
}

QLabel *columnBarOf(const Ui_pelmora *ui, int n)
{
    return ui->v[columnBarOfKey[charmap::keyOfCharacter(n)]];
}

// The character number (1..94) of the target field's text, 0 when the field
// holds anything but exactly one character of the game.
int targetCharacter(const QStringList &keyChars, const QString &target)
{
    return keyChars.indexOf(target) + 1;
}

} // namespace

void pelmora::goldHighOn()
{
    const int n = targetCharacter(keyChars, ui->leMatch->text());
    if (n == 0)
        return;
    const int k = charmap::keyOfCharacter(n);
    const QString text = charmap::isLowerBank(n)
                             ? keylooks::legend(lowerHighlightColorCss, lowercaseFontCss)
                             : keylooks::legend(upperHighlightColorCss, uppercaseFontCss);

    restyle(ui->r_2[n], text);
    if (pictures().holds(PictureFace::Highlight)) {
        ui->img[k]->show();
        ui->img[k]->setMovie(&pictures().movie(PictureFace::Highlight));
    }
    restyle(ui->bg[k], keylooks::goldKey(keyShapeCss, highlightGradient.background.css,
                                         highlightGradient.border.css));
    restyle(ui->u[k], keylooks::goldPelmora(pelmoraHighlightColorCss, pelmoraColorCss,
                                            ui->rbLive->isChecked(), pelmoraFontCss,
                                            pelmoraFontSizeCss));
    restyle(ui->rbg[n], keylooks::goldCell(cellShapeCss, highlightGradient.background.css));
    restyle(ui->r[n], text);

    // Lighting "a" also refreshes the button's sample of the highlight look;
    // no other character touches the button.
    if (n == 1)
        restyle(ui->goldenHighlight,
                keylooks::goldSample(keyShapeCss, highlightGradient.background.css,
                                     upperHighlightColorCss));
}

void pelmora::goldHighOff()
{
    const int n = targetCharacter(keyChars, ui->leMatch->text());
    if (n == 0)
        return;
    const int k = charmap::keyOfCharacter(n);
    const QString text = restingLegendOf(n);

    restyle(ui->r_2[n], text);
    restyleKeyAtRest(k);

    if (pictures().holds(PictureFace::Keys)) {
        ui->img[k]->show();
        ui->img[k]->setMovie(&pictures().movie(PictureFace::Keys));
    } else {
        ui->img[k]->hide();
    }

    restyle(ui->rbg[n], keylooks::restingCell(cellShapeCss, keyGradient.background.css,
                                              keyPaintBackgrounds[k - 1], rainbowBackgroundOn));
    restyle(ui->r[n], text);
}

void pelmora::setGoldHigh()
{
    ui->goldenHighlight->setStyleSheet(keylooks::goldSample(
        keyShapeCss, highlightGradient.background.css, upperHighlightColorCss));
    if (!goldHighlightOn) {
        goldHighOn();
        goldHighlightOn = true;
        ui->letterOfAlphabet2->clear();
        schedule(5000, QStringLiteral("clearGoodJob"), [this] { clearGoodJob(); });
    } else {
        goldHighlightOn = false;
        goldHighOff();
    }
}

void pelmora::keyGoldHigh(int n)
{
    // Runs right after the key-press slot of character n gave the key and its
    // cell their pressed look: while the pressed key carries the target, the
    // key keeps showing the hint.
    const QString target = ui->leMatch->text();
    if (target != keyChars.value(n - 1) && target != keyChars.value(charmap::companionOf(n) - 1))
        return;
    const int k = charmap::keyOfCharacter(n);
    const QString text = keylooks::legend(
        keyGoldHighColorCss, charmap::isLowerBank(n) ? lowercaseFontCss : uppercaseFontCss);

    ui->r_2[n]->setStyleSheet(text);
    if (pictures().holds(PictureFace::Keypress))
        ui->img[k]->setMovie(&pictures().movie(PictureFace::Keypress));
    else
        ui->bg[k]->setStyleSheet(
            keylooks::pressedGoldKey(keyShapeCss, highlightGradient.background.css));
    if (!ui->checkBox->isChecked())
        ui->img[k]->setMovie(&pictures().movie(PictureFace::Highlight));

    // The cell follows only when the pressed character is the target itself.
    if (target == keyChars.value(game.typedIndex)) {
        ui->rbg[n]->setStyleSheet(
            keylooks::goldCell(cellShapeCss, highlightGradient.background.css));
        ui->r[n]->setStyleSheet(text);
    }
}

void pelmora::lineHighlightLower()
{
    for (QLabel *bar : lineBars(ui))
        bar->lower();
    ui->wallpaper->lower();
}

void pelmora::lineHighlightRaise()
{
    for (QLabel *bar : lineBars(ui))
        bar->raise();
}

void pelmora::lineHighOptions_function()
{
    if (!lineOptionsOpen) {
        ui->frameLinehighlight->show();
        lineOptionsOpen = true;
        ui->frameLinehighlight->move(0, 0);
        ui->swapGradient[6]->move(466, 118);
        ui->frameLinehighlight->raise();
        ui->swapGradient[6]->raise();
    } else {
        ui->frameLinehighlight->hide();
        lineOptionsOpen = false;
        // Out of the window; the swap button is moved away, not hidden.
        ui->frameLinehighlight->move(1500, 0);
        ui->swapGradient[6]->move(1464, 103);
    }
}

void pelmora::lineHighOn()
{
    const int n = targetCharacter(keyChars, ui->leMatch->text());
    if (n == 0)
        return;
    rowBarOf(ui, n)->show();
    columnBarOf(ui, n)->show();
}

void pelmora::lineHighOff()
{
    const int n = targetCharacter(keyChars, ui->leMatch->text());
    if (n == 0)
        return;
    rowBarOf(ui, n)->hide();
    columnBarOf(ui, n)->hide();
}

void pelmora::setLineHigh()
{
    if (!lineHighlightOn) {
        lineHighOn();
        lineHighlightOn = true;
        schedule(5000, QStringLiteral("clearGoodJob"), [this] { clearGoodJob(); });
    } else {
        lineHighlightOn = false;
        lineHighOff();
    }
}

// ---------------------------------------------------------------------------
// Constructor steps

void pelmora::connectGoldenHighlight()
{
    connect(ui->goldenHighlight, &QPushButton::clicked, this, &pelmora::setGoldHigh);
    ui->goldenHighlight->setEnabled(false);
    ui->lineHighlight->setEnabled(false);
}

void pelmora::styleGoldenHighlightButton()
{
    // Made while the highlight was still plain gold; it keeps that look.
    ui->goldenHighlight->setStyleSheet(keylooks::goldSample(
        keyShapeCss, highlightGradient.background.css, upperHighlightColorCss));
}

void pelmora::setUpGuideLines()
{
    // The guide lines start behind the keys.
    lineHighlightLower();
    ui->frameLinehighlight->hide();
    lineBarHorizontal.css = stylefragments::verticalGradientCss(
        lineBarHorizontal.gradientColor, lineBarGradient.stop, lineBarHorizontal.color);
    lineBarVertical.css = stylefragments::verticalGradientCss(
        lineBarVertical.gradientColor, lineBarGradient.stop, lineBarVertical.color);
    fillLinehighlightH();
    fillLinehighlightV();
    connect(ui->lineHighlight, &QPushButton::clicked, this, &pelmora::setLineHigh);
    connect(ui->lineHighOptions, &QPushButton::clicked, this, &pelmora::lineHighOptions_function);
}
