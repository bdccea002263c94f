// Labels that act as buttons. A press that no child took reaches the main
// window's mouse press handler, which walks one ordered table of rows: a row
// fires when the left button alone is held and its label is under the mouse.
// Every row is tested on every press; none ends the walk.

#include "pelmora.h"

#include "forms/ui_pelmora.h"

#include <QMouseEvent>

namespace {

using PressAction = void (*)(pelmora &, int arg, int index);

// One row, or a numbered run of rows: `count` labels named `label` followed
// by first, first + 1, ...; the action gets `arg` and the label's number. A
// row without a label is a group of rows kept by another area, which tests
// its own labels: its action runs on every left press.
struct PressRow
{
    const char *label;
    PressAction action;
    int arg;
    int count;
    int first;
};

void openSwatch(pelmora &w, int target, int)
{
    w.enableColor(target);
}

void pickKind(pelmora &w, int gradientTarget, int kind)
{
    w.pickGradientKind(gradientTarget, kind);
}

void chooseTab(pelmora &w, int, int tab)
{
    w.chooseColourTab(tab);
}

void pictureRows(pelmora &w, int, int)
{
    w.pressPictureLabels();
}

// The paint swatches open a paint dialog for the background or border layer
// only; each test sees what the call before it left.
void paintGradientPicker(pelmora &w, int, int)
{
    if (w.ui->rainbowBackground->isChecked())
        w.rainbowBackgroundGradient();
    if (w.ui->rainbowBorder->isChecked())
        w.rainbowBorderGradient_function();
}

void paintColourPicker(pelmora &w, int, int)
{
    if (w.ui->rainbowBackground->isChecked())
        w.rainbowBackground();
    if (w.ui->rainbowBorder->isChecked())
        w.rainbowBorder_function();
}

const PressRow kPressRows[] = {
    {"colorPicker30", openSwatch, 30, 1, 0},
    {"textShadowColorBox", openSwatch, 26, 1, 0},
    {"labelTab", chooseTab, 0, 10, 1},
    {nullptr, pictureRows, 0, 0, 0},
    {"colorPicker29", openSwatch, 29, 1, 0},
    {"colorPickerGradBottom8", paintGradientPicker, 0, 1, 0},
    {"colorPickerRainbowBg", paintColourPicker, 0, 1, 0},
    {"colorPickerGradBottom27", openSwatch, 28, 1, 0},
    {"colorPicker27", openSwatch, 27, 1, 0},
    {"grad27", pickKind, 27, 6, 0},
    {"grad8", pickKind, 8, 6, 0},
    {"grad7", pickKind, 7, 6, 0},
    {"grad6", pickKind, 6, 6, 0},
    {"colorPickerGradBottom7", openSwatch, 22, 1, 0},
    {"colorPickerGradBottom6", openSwatch, 21, 1, 0},
    {"grad2", pickKind, 2, 6, 0},
    {"grad3", pickKind, 3, 6, 0},
    {"grad4", pickKind, 4, 6, 0},
    {"grad5", pickKind, 5, 6, 0},
    {"grad1", pickKind, 1, 6, 0},
    {"colorPickerPelmKeys", openSwatch, 31, 1, 0},
    {"colorPickerPelmKeypress", openSwatch, 32, 1, 0},
    {"colorPickerPelmMouseover", openSwatch, 33, 1, 0},
    {"colorPickerPelmHighlight", openSwatch, 34, 1, 0},
    {"colorPickerGradBottom5", openSwatch, 20, 1, 0},
    {"colorPickerGradBottom4", openSwatch, 19, 1, 0},
    {"colorPickerGradBottom3", openSwatch, 18, 1, 0},
    {"colorPickerGradBottom2", openSwatch, 17, 1, 0},
    {"colorPickerHiBg", openSwatch, 16, 1, 0},
    {"colorPickerHiD", openSwatch, 15, 1, 0},
    {"colorPickerHiE", openSwatch, 25, 1, 0},
    {"colorPickerGradBottom1", openSwatch, 14, 1, 0},
    {"colorPickerWallpaper", openSwatch, 13, 1, 0},
    {"colorPickerKeyboard", openSwatch, 12, 1, 0},
    {"colorPickerFBg", openSwatch, 11, 1, 0},
    {"colorPickerF", openSwatch, 10, 1, 0},
    {"colorPickerMoBg", openSwatch, 9, 1, 0},
    {"colorPickerMoD", openSwatch, 8, 1, 0},
    {"colorPickerMoE", openSwatch, 7, 1, 0},
    {"colorPickerKpBg", openSwatch, 6, 1, 0},
    {"colorPickerKpD", openSwatch, 5, 1, 0},
    {"colorPickerKpE", openSwatch, 4, 1, 0},
    {"colorPickerBg", openSwatch, 3, 1, 0},
    {"colorPickerD", openSwatch, 2, 1, 0},
    {"colorPickerE", openSwatch, 1, 1, 0},
};

QString rowLabel(const PressRow &row, int i)
{
    const QString name = QLatin1String(row.label);
    return row.count == 1 ? name : name + QString::number(row.first + i);
}

} // namespace

// The colour area's rows of the press handler (swatches, kind pickers, tab
// labels, the picture panels' labels at their place); the handler has checked
// the button already.
void pelmora::pressColourLabels()
{
    // The labels are found by name once; the form never replaces them.
    if (pressLabels.isEmpty()) {
        for (const PressRow &row : kPressRows) {
            for (int i = 0; i < row.count; ++i) {
                QWidget *label = findChild<QWidget *>(rowLabel(row, i));
                Q_ASSERT(label);
                pressLabels.append(label);
            }
        }
    }
    int next = 0;
    for (const PressRow &row : kPressRows) {
        if (!row.label)
            row.action(*this, row.arg, 0);
        for (int i = 0; i < row.count; ++i) {
            QWidget *label = pressLabels.at(next++);
            if (label && label->underMouse())
                row.action(*this, row.arg, row.first + i);
        }
    }
}

// The sixth page (wallpaper) brings its frame and swap button over the tabs.
void pelmora::chooseColourTab(int tab)
{
    ui->tabWidget->setCurrentIndex(tab - 1);
    if (tab == 6) {
        ui->frameWallpaper->show();
        ui->frameWallpaper->raise();
        ui->swapGradient[7]->show();
        ui->swapGradient[7]->raise();
    } else {
        ui->frameWallpaper->hide();
        ui->swapGradient[7]->hide();
    }
    ui->labelTabs[tab]->setStyleSheet(tabStyles[0]);
    for (int i = 1; i <= 10; ++i)
        tabSelectedFlags[i - 1] = i == tab ? QStringLiteral("1") : QStringLiteral("0");
    // Odd labels at rest first, then the even ones.
    for (int parity : {1, 0}) {
        for (int i = 1; i <= 10; ++i) {
            if (i != tab && i % 2 == parity)
                ui->labelTabs[i]->setStyleSheet(tabStyles[parity == 1 ? 1 : 2]);
        }
    }
}
