// What the builders of the gold highlight, the finished keys, the guide lines
// and the wallpaper show once their fragments are built. The common steps of
// every gradient target are in pelmora_colours_gradients.cpp.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "restyle.h"

// The highlight page's sample, the "Highlight" button, and the next key at
// once while the highlight is on.
void pelmora::highlightBuilt()
{
    restyle(ui->demoLetterHiBg, keylooks::face(demoKeyShapeCss, highlightGradient.background.css,
                                               highlightGradient.border.css));
    restyle(ui->goldenHighlight, keylooks::goldSample(keyShapeCss, highlightGradient.background.css,
                                                      upperHighlightColorCss));
    if (goldHighlightOn)
        goldHighOn();
}

void pelmora::highlightShaped()
{
    if (goldHighlightOn)
        goldHighOn();
}

void pelmora::swapGradient5_function()
{
    set_dem_StyleSheet();
    bgColorLoops5();
}

void pelmora::bgColorLoops5()
{
    bgColorLoops();
}

// Each bar and preview takes the fragment alone. Horizontal shows the row
// colours on the row bars, Vertical the column colours on the column bars;
// Both gives every bar and preview the column colours, which the row
// fragment then holds too until the next build with Horizontal.
void pelmora::lineBarsBuilt()
{
    const QString &rows = lineBarHorizontal.css;
    const QString &columns = lineBarVertical.css;
    if (ui->lhHorizontalRadio->isChecked()) {
        for (QLabel *bar : qAsConst(lineBarsHorizontal))
            restyle(bar, rows);
        restyle(ui->liHordisplay, rows);
        restyle(ui->lineScreen[1], rows);
    } else if (ui->lhVerticalRadio->isChecked()) {
        for (QLabel *bar : qAsConst(lineBarsVertical))
            restyle(bar, columns);
        restyle(ui->lhVertDisplay, columns);
        restyle(ui->lineScreen[2], columns);
    } else if (ui->lhBothRadio->isChecked()) {
        for (QLabel *bar : qAsConst(lineBarsHorizontal))
            restyle(bar, columns);
        for (QLabel *bar : qAsConst(lineBarsVertical))
            restyle(bar, columns);
        lineBarHorizontal.css = lineBarVertical.css;
        for (QLabel *preview : {ui->liHordisplay, ui->lhVertDisplay, ui->lineScreen[1], ui->lineScreen[2]})
            restyle(preview, columns);
    }
}

// The wallpaper takes the two fragments alone (a tiled picture comes back
// with the picture's repeat option); the quit and hide buttons lose their
// form backgrounds so the wallpaper shows through them.
void pelmora::wallpaperBuilt()
{
    restyle(ui->wallpaper,
            keylooks::wallpaper(wallpaperGradient.background.css, wallpaperGradient.border.css));
    restyle(ui->pbQuit, QStringLiteral("font: 16pt 'MS Shell Dlg 2';  color: rgb(85, 0, 0); "
                                       "background-color: transparent; "));
    restyle(ui->hideNonVitals, QStringLiteral("font: 10pt 'MS Shell Dlg 2';   color: rgb(85, 0, 0); "
                                              "background-color: transparent;"));
}
