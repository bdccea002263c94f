// Returning a character's key and Alphabet Bar cell to their resting look,
// the walk highlight of a cell, and re-applying every character's look.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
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

void pelmora::changeColorBack(int n)
{
    const int k = charmap::keyOfCharacter(n);
    const bool lower = charmap::isLowerBank(n);
    const QString &font = lower ? lowercaseFontCss : uppercaseFontCss;
    const bool paintText = lower ? rainbowLowercaseOn : rainbowUppercaseOn;
    const QString text =
        (paintText ? characterPaintTexts[n - 1] : (lower ? lowerColorCss : upperColorCss)) + font;

    if (game.keyDone[n - 1]) {
        restyle(ui->rbg[n], cellShapeCss + finishedBackgroundCss);
        restyle(ui->r[n], finishedColorCss + font);
    } else {
        restyle(ui->rbg[n],
                cellShapeCss
                    + (rainbowBackgroundOn ? keyPaintBackgrounds[k - 1] : keyBackgroundCss));
        restyle(ui->r[n], text);
    }
    restyle(ui->r_2[n], text);

    // The mark is lower-bank text on both characters of its key.
    const int mark = homeMarkIndex(k);
    if (mark >= 0) {
        QLabel *label = mark == 0 ? ui->underScoreLeft : ui->underScoreRight;
        restyle(label, (rainbowLowercaseOn ? underScorePaintTexts[mark] : lowerColorCss)
                           + lowercaseFontCss);
    }

    if (rainbowBackgroundOn || rainbowBorderOn)
        restyle(ui->bg[k], keyShapeCss + keyPaintBackgrounds[k - 1] + keyPaintBorders[k - 1]);
    else
        restyle(ui->bg[k], keyShapeCss + keyBackgroundCss + keyBorderCss);

    restyle(ui->u[k], (rainbowPelmoraOn ? pelmoraPaintTexts[k - 1] : pelmoraColorCss)
                          + pelmoraFontCss + pelmoraFontSizeCss);

    const QLatin1String set("1");
    if (keypressImageFlag == set || mouseoverImageFlag == set)
        ui->img[k]->hide();
    if (keysImageFlag == set) {
        ui->img[k]->setMovie(&keysMovie);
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

void pelmora::forwardIsKeyPressed_CSS()
{
    allChangeColorBack();
}

void pelmora::reverseIsKeyPressed_CSS()
{
    allChangeColorBack();
}
