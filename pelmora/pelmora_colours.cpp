#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "logic/stylefragments.h"

#include <QIcon>

namespace {

// One colour dialog's set-up. A null title leaves the title unset (the paint
// mode titles those dialogs itself); a layout-titled dialog puts the name of
// the Pelmora-row layout before its title. A null start colour keeps the
// dialog's own white.
struct ColorDialogRow
{
    int target;
    const char *title;
    bool layoutTitled;
    int x, y;
    const char *startColor;
    bool alpha;
    bool icon;
};

// In the order the dialogs are set up; the upper-case colour of a group opens
// at (725, 30), the lower-case one at (725, 60), the background at (2, 90) and
// the gradient colour at (725, 90).
constexpr ColorDialogRow kColorDialogs[] = {
    {1, "Uppercase Key", false, 725, 30, nullptr, true, true},
    {2, "Lowercase Key", false, 725, 60, nullptr, true, true},
    {3, "Key Background", false, 2, 90, "black", true, false},
    {14, "Key Background-Gradient", false, 725, 90, "black", true, false},
    {4, "Keypress Uppercase", false, 725, 30, "blue", true, true},
    {5, "Keypress Lowercase", false, 725, 60, "blue", true, true},
    {6, "Keypress Background", false, 2, 90, "black", true, false},
    {17, "Keypress Background-Gradient", false, 725, 90, "black", true, false},
    {7, "Mouseover Uppercase", false, 725, 30, "blue", true, true},
    {8, "Mouseover Lowercase", false, 725, 60, "blue", true, true},
    {9, "Mouseover Background", false, 2, 90, "gold", true, false},
    {18, "Mouseover Background-Gradient", false, 725, 90, nullptr, true, false},
    {25, "Uppercase Highlight", false, 725, 30, "black", true, true},
    {15, "Lowercase Highlight", false, 725, 60, "black", true, true},
    {16, "Highlight Background", false, 2, 90, "gold", true, false},
    {19, "Highlight Background-Gradient", false, 725, 90, "gold", true, false},
    {10, "Finished Keys", false, 725, 30, nullptr, true, true},
    {11, "Finished Keys Background", false, 2, 90, "#737373", true, false},
    {20, "Finished Keys Background-Gradient", false, 725, 90, nullptr, true, false},
    {13, "Wallpaper Background", false, 2, 90, nullptr, true, false},
    {22, "Wallpaper Background-Gradient", false, 725, 90, nullptr, true, false},
    {23, nullptr, false, 2, 90, "black", true, false},
    {24, nullptr, false, 725, 90, "black", true, false},
    {30, "Game Play Shadow", false, 2, 30, "#484848", false, false},
    {29, "Game Play Key", false, 725, 30, nullptr, true, true},
    {27, "Game Play Background", false, 2, 90, nullptr, true, false},
    {28, "Game Play Background-Gradient", false, 725, 90, nullptr, true, false},
    {26, "All Shadow Colors", false, 2, 30, "#484848", false, false},
    {12, "Line Highlight Color", false, 2, 290, nullptr, false, false},
    {21, "Line Highlight Color-Gradient", false, 725, 290, nullptr, false, false},
    {31, " Key", true, 2, 30, nullptr, true, false},
    {32, " Keypress Color", true, 2, 30, nullptr, true, false},
    {33, " Mouseover Color", true, 2, 30, nullptr, true, false},
    {34, " Highlight Color", true, 2, 30, nullptr, true, false},
};

static_assert(sizeof(kColorDialogs) / sizeof(kColorDialogs[0]) == 34, "one row per colour target");

const ColorDialogRow &colorDialogRow(int target)
{
    for (const ColorDialogRow &row : kColorDialogs) {
        if (row.target == target)
            return row;
    }
    Q_UNREACHABLE();
}

} // namespace

// The 34 dialogs cost tens of milliseconds to build and most players open a
// few of them: each is built when first used. Its title may change before
// then (the layout dialogs follow the Pelmora row), so titles are kept apart.
void pelmora::setUpColorDialogs()
{
    for (const ColorDialogRow &row : kColorDialogs) {
        if (!row.title)
            continue;
        const QString title = tr(row.title);
        setColorDialogTitle(row.target, row.layoutTitled ? pelmoraLayoutName + title : title);
    }
}

QColorDialog &pelmora::colorDialog(int target)
{
    std::unique_ptr<QColorDialog> &slot = colorDialogs[target - 1];
    if (slot)
        return *slot;
    const ColorDialogRow &row = colorDialogRow(target);
    slot = std::make_unique<QColorDialog>();
    QColorDialog &dialog = *slot;
    // A desktop's own dialog ignores the position and gives no live
    // preview while the colour changes.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (row.alpha)
        dialog.setOption(QColorDialog::ShowAlphaChannel);
    // Several dialogs may stay open beside the window.
    dialog.setModal(false);
    if (row.startColor)
        dialog.setCurrentColor(QColor(QLatin1String(row.startColor)));
    dialog.move(row.x, row.y);
    if (!colorDialogTitles[target - 1].isNull())
        dialog.setWindowTitle(colorDialogTitles[target - 1]);
    if (row.icon)
        dialog.setWindowIcon(QIcon(QStringLiteral(":/new/prefix1/english.gif")));
    if (target >= 31)
        connectLayoutColorDialog(target, dialog);
    return dialog;
}

QColorDialog *pelmora::colorDialogIfBuilt(int target) const
{
    return colorDialogs[target - 1].get();
}

void pelmora::setColorDialogTitle(int target, const QString &title)
{
    colorDialogTitles[target - 1] = title;
    if (QColorDialog *dialog = colorDialogIfBuilt(target))
        dialog->setWindowTitle(title);
}

// ---------------------------------------------------------------------------
// Constructor steps

void pelmora::buildColourFragments()
{
    keyBackgroundCss =
        stylefragments::verticalGradientCss(keyBackgroundGradientColor, keyGradientStop, keyBackgroundColor);
    keypressBackgroundCss = stylefragments::verticalGradientCss(keypressBackgroundGradientColor,
                                                keypressGradientStop, keypressBackgroundColor);
    mouseoverBackgroundCss = stylefragments::verticalGradientCss(mouseoverBackgroundGradientColor,
                                                 mouseoverGradientStop, mouseoverBackgroundColor);
    highlightBackgroundCss = stylefragments::verticalGradientCss(highlightBackgroundGradientColor,
                                                 highlightGradientStop, highlightBackgroundColor);
    finishedBackgroundCss = stylefragments::verticalGradientCss(finishedBackgroundGradientColor,
                                                finishedGradientStop, finishedBackgroundColor);
    wallpaperBackgroundCss = stylefragments::verticalGradientCss(wallpaperBackgroundGradientColor,
                                                 wallpaperGradientStop, wallpaperBackgroundColor);
    paintBackgroundCss =
        stylefragments::verticalGradientCss(paintBackgroundGradientColor, paintGradientStop, paintBackgroundColor);
    gamePlayBackgroundCss = stylefragments::verticalGradientCss(gamePlayBackgroundGradientColor,
                                                gamePlayGradientStop, gamePlayBackgroundColor);
}

void pelmora::setUpGradientSliders()
{
    // The form already holds these positions: moving them again runs nothing.
    for (int target : {1, 2, 3, 4, 5, 6, 7, 8, 27})
        ui->hoSlider[target]->setValue(1);
}

void pelmora::setUpGradientSides()
{
    ui->backgroundLeft->setChecked(true);
    ui->backgroundCenter->setChecked(true);
    ui->backgroundRight->setChecked(true);
    ui->rainbowBackground->setChecked(true);
    for (int target : {1, 2, 3, 4, 5, 8})
        ui->sliderBorderWidth[target]->setValue(0);
    for (int target : {1, 2, 3, 4, 5, 8})
        ui->spinBox[target]->setValue(0);
}
