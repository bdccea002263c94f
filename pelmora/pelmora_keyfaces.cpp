// Returning a character's key and Alphabet Bar cell to their resting look,
// the walk highlight of a cell, and re-applying every character's look.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "restyle.h"
#include "logic/charmap.h"

namespace {

// The home-row keys F and J carry a mark under their legend; its entry in the
// mark paint table.
int homeMarkIndex(int key)
{
    return key == 6 ? 0 : key == 10 ? 1 : -1;
}

} // namespace

QString pelmora::restingLegendOf(int n) const
{
    const bool lower = charmap::isLowerBank(n);
    return keylooks::restingLegend(lower ? lowerColorCss : upperColorCss, characterPaintTexts[n - 1],
                                   lower ? rainbowLowercaseOn : rainbowUppercaseOn,
                                   lower ? lowercaseFontCss : uppercaseFontCss);
}

void pelmora::restyleKeyAtRest(int k)
{
    // The mark is lower-bank text on both characters of its key.
    const int mark = homeMarkIndex(k);
    if (mark >= 0) {
        QLabel *label = mark == 0 ? ui->underScoreLeft : ui->underScoreRight;
        restyle(label, keylooks::restingLegend(lowerColorCss, underScorePaintTexts[mark],
                                               rainbowLowercaseOn, lowercaseFontCss));
    }

    restyle(ui->bg[k],
            keylooks::restingKey(keyShapeCss, keyGradient.background.css, keyGradient.border.css,
                                 keyPaintBackgrounds[k - 1], keyPaintBorders[k - 1],
                                 rainbowBackgroundOn, rainbowBorderOn));
    restyle(ui->u[k], keylooks::restingPelmora(pelmoraColorCss, pelmoraPaintTexts[k - 1],
                                               rainbowPelmoraOn, pelmoraFontCss,
                                               pelmoraFontSizeCss));
}

void pelmora::changeColorBack(int n)
{
    const int k = charmap::keyOfCharacter(n);
    const QString &font = charmap::isLowerBank(n) ? lowercaseFontCss : uppercaseFontCss;
    const QString text = restingLegendOf(n);

    if (game.keyDone[n - 1]) {
        restyle(ui->rbg[n], keylooks::doneCell(cellShapeCss, finishedGradient.background.css));
        restyle(ui->r[n], keylooks::legend(finishedColorCss, font));
    } else {
        restyle(ui->rbg[n], keylooks::restingCell(cellShapeCss, keyGradient.background.css,
                                                  keyPaintBackgrounds[k - 1], rainbowBackgroundOn));
        restyle(ui->r[n], text);
    }
    restyle(ui->r_2[n], text);

    restyleKeyAtRest(k);

    if (pictures().holds(PictureFace::Keypress) || pictures().holds(PictureFace::Mouseover))
        ui->img[k]->hide();
    if (pictures().holds(PictureFace::Keys)) {
        ui->img[k]->setMovie(&pictures().movie(PictureFace::Keys));
        ui->img[k]->show();
    }
    if (game.keyHidden[n - 1])
        ui->img[k]->hide();

    // The target may be the character just restored: light it again last.
    if (goldHighlightOn)
        goldHighOn();
}

void pelmora::labelAnimate(int n)
{
    restyle(ui->r[n], QStringLiteral("background-color: black; color:blue;")
                          + (charmap::isLowerBank(n) ? lowercaseFontCss : uppercaseFontCss));
}

void pelmora::allChangeColorBack()
{
    for (int n = 1; n <= charmap::CharacterCount; ++n)
        changeColorBack(n);
}

void pelmora::drawKeyLayersContentOnly()
{
    // A key press repaints its key: every layer above the key face and below
    // the shield, and the Alphabet Bar letter on its cell.
    for (int n = 1; n <= charmap::CharacterCount; ++n) {
        drawContentOnly(ui->r[n]);
        drawContentOnly(ui->r_2[n]);
    }
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
        drawContentOnly(ui->u[k]);
    for (QLabel *layer : qAsConst(keyImages))
        drawContentOnly(layer);
    for (QLabel *layer : qAsConst(keyShields))
        drawContentOnly(layer);
    drawContentOnly(ui->underScoreLeft);
    drawContentOnly(ui->underScoreRight);
}

void pelmora::forwardIsKeyPressed_CSS()
{
    allChangeColorBack();
}

void pelmora::reverseIsKeyPressed_CSS()
{
    allChangeColorBack();
}
