#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "givebackwhilehidden.h"
#include "keylooks.h"
#include "logic/charmap.h"
#include "logic/gradients.h"
#include "logic/names.h"
#include "logic/stylefragments.h"
#include "restyle.h"

#include <QCloseEvent>
#include <QIcon>

#include <initializer_list>
#include <utility>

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

// ---------------------------------------------------------------------------
// What each colour target does with its dialog's signals. A target without a
// live slot shows nothing while its colour moves; without an apply slot OK
// keeps what the live slot showed. Each row names only what its target does;
// everything else is off.

using Hook = void (*)(pelmora &);
using ColorSlot = void (*)(pelmora &, const QColor &);

struct ColourTargetRow
{
    explicit ColourTargetRow(int number) : target(number) {}

    int target;
    // Opening: the colour is kept for a Cancel; the gradient target whose
    // gradient colour now counts as chosen (0: none); the last step.
    bool savesColor = true;
    int gradientColorChosen = 0;
    Hook opened = nullptr;
    // While the colour moves.
    ColorSlot live = nullptr;
    // OK, in this order: the builder, the accept steps after the dialogs
    // are raised (and the focus cleared a second later), the apply slot
    // with the colour the dialog kept.
    Hook builtOnAccept = nullptr;
    Hook acceptSteps = nullptr;
    bool focusAfterAccept = false;
    ColorSlot apply = nullptr;
    // Cancel, in this order: the default look (only while the dialog was
    // never accepted), steps before and after the dialogs are raised, and
    // the focus cleared a second later.
    Hook defaultLook = nullptr;
    Hook beforeRise = nullptr;
    Hook afterRise = nullptr;
    bool focusAfterReject = false;

    ColourTargetRow &keepsNoColour() { return set(savesColor, false); }
    ColourTargetRow &marksGradientColourChosen(int gradientTarget)
    {
        return set(gradientColorChosen, gradientTarget);
    }
    ColourTargetRow &onOpen(Hook hook) { return set(opened, hook); }
    ColourTargetRow &showsLive(ColorSlot slot) { return set(live, slot); }
    ColourTargetRow &firstOnOk(Hook hook) { return set(builtOnAccept, hook); }
    ColourTargetRow &onOk(Hook hook) { return set(acceptSteps, hook); }
    ColourTargetRow &clearsFocusAfterOk() { return set(focusAfterAccept, true); }
    ColourTargetRow &appliesOnOk(ColorSlot slot) { return set(apply, slot); }
    ColourTargetRow &onCancelWhileNeverAccepted(Hook hook) { return set(defaultLook, hook); }
    ColourTargetRow &onCancelBeforeRaise(Hook hook) { return set(beforeRise, hook); }
    ColourTargetRow &onCancelAfterRaise(Hook hook) { return set(afterRise, hook); }
    ColourTargetRow &clearsFocusAfterCancel() { return set(focusAfterReject, true); }

private:
    template<typename T>
    ColourTargetRow &set(T &field, T value)
    {
        field = value;
        return *this;
    }
};

void switchPaintModesOff(pelmora &w, std::initializer_list<bool pelmora::*> modes)
{
    for (bool pelmora::*mode : modes)
        w.*mode = false;
}

// Accepting the key colour hands the key look to the paint target.
void acceptKeyColor(pelmora &w)
{
    switchPaintModesOff(w, {&pelmora::rainbowBackgroundOn, &pelmora::rainbowBorderOn});
    const bool radial = w.ui->hoSlider[1]->value() == 4;
    w.paintGradient.background.color = radial ? w.keyGradient.background.colorName
                                              : w.keyGradient.background.color;
    w.paintGradient.background.gradientColor = radial ? w.keyGradient.background.gradientColorName
                                                      : w.keyGradient.background.gradientColor;
    w.paintGradient.stop = w.keyGradient.stop;
    w.paintGradient.background.css = w.keyGradient.background.css;
}

// Accepting a highlight colour shows it on the highlight button and on the
// key to type next.
void showGoldSample(pelmora &w)
{
    restyle(w.ui->goldenHighlight,
            keylooks::goldSample(w.keyShapeCss, w.highlightGradient.background.css,
                                 w.upperHighlightColorCss));
    if (w.goldHighlightOn)
        w.goldHighOn();
}

void flattenHighlightBackground(pelmora &w)
{
    w.highlightGradient.background.gradientColor = w.highlightGradient.background.color;
}

// Cancel of a gradient dialog never accepted (see flattenGradient).
template<int gradientTarget, bool withNames>
void flatten(pelmora &w)
{
    w.flattenGradient(gradientTarget, withNames);
}

// The key gradient made flat on Cancel: the keys and Alphabet Bar cells take
// the flat look as the gradient colour's preview gives them every look. The
// builder alone restyles neither, and they would keep the look the preview
// put back (the dialog's colour at opening over the key colour) while the
// window holds, and a theme saves, the flat one.
void flattenKeyGradient(pelmora &w)
{
    w.flattenGradient(1, true);
    w.restyleKeyBackgrounds();
}

// The done keys' gradient made flat on Cancel: the done characters of a pass
// are marked again, as OK of the same dialog marks them. Their cells show the
// finished look of their last marking, which the preview leaves alone; once
// the look is flat they would keep a gradient the window no longer holds,
// until the next marking gave some of them the flat one.
void flattenFinishedGradient(pelmora &w)
{
    w.flattenGradient(5, false);
    w.bgColorLoops();
}

void flattenPaintGradient(pelmora &w)
{
    w.paintGradient.background.gradientColor = w.paintGradient.background.color;
    w.paintGradient.border.gradientColor = w.paintGradient.border.color;
    w.grad(8);
}

// In target order; row N-1 is target N. A row names its steps in the order
// the dialog's life runs them: opening, live, OK, Cancel.
const ColourTargetRow kColourTargets[] = {
    ColourTargetRow(1)
        .showsLive([](pelmora &w, const QColor &c) { w.akoKeysEng_2(c); })
        .onOk([](pelmora &w) {
            switchPaintModesOff(w, {&pelmora::rainbowPelmoraOn});
        })
        .clearsFocusAfterOk()
        .appliesOnOk([](pelmora &w, const QColor &c) { w.newColor1(c); })
        .onCancelAfterRaise([](pelmora &w) {
            w.bgColorLoops();
            w.allChangeColorBack();
        })
        .clearsFocusAfterCancel(),
    ColourTargetRow(2)
        .showsLive([](pelmora &w, const QColor &c) { w.akoKeysDev_2(c); })
        .onOk([](pelmora &w) {
            switchPaintModesOff(w, {&pelmora::rainbowUppercaseOn, &pelmora::rainbowLowercaseOn});
        })
        .clearsFocusAfterOk()
        .appliesOnOk([](pelmora &w, const QColor &c) { w.newColor2(c); })
        .onCancelAfterRaise([](pelmora &w) { w.allChangeColorBack(); })
        .clearsFocusAfterCancel(),
    ColourTargetRow(3)
        .showsLive([](pelmora &w, const QColor &c) { w.akoKeysBg_2(c); })
        .onOk(acceptKeyColor)
        .clearsFocusAfterOk()
        .appliesOnOk([](pelmora &w, const QColor &c) { w.newColor3(c); })
        .onCancelBeforeRaise([](pelmora &w) {
            w.bgColorLoops();
            w.restyleKeyPreviews();
        })
        .onCancelAfterRaise([](pelmora &w) { w.allChangeColorBack(); })
        .clearsFocusAfterCancel(),
    ColourTargetRow(4)
        .showsLive([](pelmora &w, const QColor &c) { w.newTextColor(4, c); })
        .clearsFocusAfterOk()
        .clearsFocusAfterCancel(),
    ColourTargetRow(5)
        .showsLive([](pelmora &w, const QColor &c) { w.newTextColor(5, c); })
        .clearsFocusAfterOk()
        .clearsFocusAfterCancel(),
    // OK with opaque white builds the key-press look once more.
    ColourTargetRow(6)
        .showsLive([](pelmora &w, const QColor &c) { w.newSolidColor(2, c); })
        .onOk([](pelmora &w) {
            if (w.colorDialog(6).currentColor() == QColor(Qt::white))
                w.grad(2);
        })
        .clearsFocusAfterOk()
        .clearsFocusAfterCancel(),
    ColourTargetRow(7)
        .showsLive([](pelmora &w, const QColor &c) { w.newTextColor(7, c); })
        .clearsFocusAfterOk()
        .clearsFocusAfterCancel(),
    ColourTargetRow(8)
        .showsLive([](pelmora &w, const QColor &c) { w.newTextColor(8, c); })
        .clearsFocusAfterOk()
        .clearsFocusAfterCancel(),
    ColourTargetRow(9)
        .showsLive([](pelmora &w, const QColor &c) { w.newSolidColor(3, c); })
        .clearsFocusAfterOk()
        .clearsFocusAfterCancel(),
    ColourTargetRow(10)
        .showsLive([](pelmora &w, const QColor &c) { w.akoFinishedKeysColor(c); })
        .clearsFocusAfterOk()
        .appliesOnOk([](pelmora &w, const QColor &c) { w.newColor10(c); })
        .clearsFocusAfterCancel(),
    ColourTargetRow(11)
        .showsLive([](pelmora &w, const QColor &c) { w.akoFinishedKeysBg(c); })
        .clearsFocusAfterOk()
        .appliesOnOk([](pelmora &w, const QColor &c) { w.newColor11(c); })
        .onCancelBeforeRaise([](pelmora &w) { w.set_dem_StyleSheet(); })
        .clearsFocusAfterCancel(),
    // Cancel before any OK: no guide line colour, a grey wallpaper.
    ColourTargetRow(12)
        .showsLive([](pelmora &w, const QColor &c) { w.newSolidColor(6, c); })
        .clearsFocusAfterOk()
        .onCancelWhileNeverAccepted([](pelmora &w) {
            restyle(w.ui->imgBack, QStringLiteral(" background-color: transparent;"));
        })
        .clearsFocusAfterCancel(),
    ColourTargetRow(13)
        .showsLive([](pelmora &w, const QColor &c) { w.newSolidColor(7, c); })
        .clearsFocusAfterOk()
        .onCancelWhileNeverAccepted([](pelmora &w) {
            restyle(w.ui->wallpaper, QStringLiteral(" background-color:  #E0E0E0; border:none;"));
        })
        .clearsFocusAfterCancel(),
    ColourTargetRow(14)
        .marksGradientColourChosen(1)
        .showsLive([](pelmora &w, const QColor &c) { w.akoKeysBg_3(c); })
        .appliesOnOk([](pelmora &w, const QColor &) {
            w.grad(1);
            w.restyleKeyBackgrounds();
        })
        .onCancelWhileNeverAccepted(flattenKeyGradient),
    ColourTargetRow(15)
        .showsLive([](pelmora &w, const QColor &c) { w.newTextColor(15, c); })
        .onOk(showGoldSample)
        .appliesOnOk([](pelmora &w, const QColor &c) { w.newColor15(c); }),
    ColourTargetRow(16)
        .showsLive([](pelmora &w, const QColor &c) { w.akoKeysBg_8(c); })
        .onOk(showGoldSample)
        .appliesOnOk([](pelmora &w, const QColor &c) { w.newColor16(c); })
        .onCancelWhileNeverAccepted(flattenHighlightBackground),
    // The builders restyle their demonstration keys themselves.
    ColourTargetRow(17)
        .marksGradientColourChosen(2)
        .showsLive([](pelmora &w, const QColor &c) { w.akoKeysBg_4(c); })
        .appliesOnOk([](pelmora &w, const QColor &) { w.grad(2); })
        .onCancelWhileNeverAccepted(flatten<2, false>),
    ColourTargetRow(18)
        .marksGradientColourChosen(3)
        .showsLive([](pelmora &w, const QColor &c) { w.akoKeysBg_5(c); })
        .clearsFocusAfterOk()
        .appliesOnOk([](pelmora &w, const QColor &) { w.grad(3); })
        .onCancelWhileNeverAccepted(flatten<3, false>),
    ColourTargetRow(19)
        .marksGradientColourChosen(4)
        .showsLive([](pelmora &w, const QColor &c) { w.newGradientColor(4, c); })
        .onOk(showGoldSample)
        .onCancelWhileNeverAccepted([](pelmora &w) {
            flattenHighlightBackground(w);
            w.grad(4);
        }),
    ColourTargetRow(20)
        .marksGradientColourChosen(5)
        .showsLive([](pelmora &w, const QColor &c) { w.newGradientColor(5, c); })
        .clearsFocusAfterOk()
        .appliesOnOk([](pelmora &w, const QColor &) {
            w.grad(5);
            w.set_dem_StyleSheet();
            w.bgColorLoops();
        })
        .onCancelWhileNeverAccepted(flattenFinishedGradient),
    ColourTargetRow(21)
        .marksGradientColourChosen(6)
        .showsLive([](pelmora &w, const QColor &c) { w.newGradientColor(6, c); })
        .firstOnOk([](pelmora &w) { w.grad(6); })
        .onCancelWhileNeverAccepted(flatten<6, true>),
    ColourTargetRow(22)
        .marksGradientColourChosen(7)
        .showsLive([](pelmora &w, const QColor &c) { w.newGradientColor(7, c); })
        .firstOnOk([](pelmora &w) { w.grad(7); })
        .onCancelWhileNeverAccepted(flatten<7, false>),
    // The paint colour keeps no colour to return to: Cancel leaves the last
    // one in force, and what was painted with it.
    ColourTargetRow(23)
        .keepsNoColour()
        .onOpen([](pelmora &w) { w.paintDialogOpened(23); })
        .showsLive([](pelmora &w, const QColor &c) { w.newSolidColor(8, c); })
        .onOk([](pelmora &w) { w.paintDialogAccepted(23); })
        .appliesOnOk([](pelmora &w, const QColor &c) { w.newColor23(c); })
        .onCancelAfterRaise([](pelmora &w) { w.paintSolidOpen = false; })
        .clearsFocusAfterCancel(),
    ColourTargetRow(24)
        .marksGradientColourChosen(8)
        .onOpen([](pelmora &w) { w.paintDialogOpened(24); })
        .showsLive([](pelmora &w, const QColor &c) { w.newGradientColor(8, c); })
        .firstOnOk([](pelmora &w) { w.grad(8); })
        .onOk([](pelmora &w) { w.paintDialogAccepted(24); })
        .onCancelWhileNeverAccepted(flattenPaintGradient)
        .onCancelAfterRaise([](pelmora &w) { w.paintGradientOpen = false; }),
    ColourTargetRow(25)
        .showsLive([](pelmora &w, const QColor &c) { w.newTextColor(25, c); })
        .onOk(showGoldSample)
        .clearsFocusAfterOk()
        .appliesOnOk([](pelmora &w, const QColor &c) { w.newColor25(c); }),
    // The live colour shows on the swatches; OK also on the shadows.
    ColourTargetRow(26)
        .showsLive([](pelmora &w, const QColor &c) { w.newShadowColor(26, c, false); })
        .appliesOnOk([](pelmora &w, const QColor &c) { w.newShadowColor(26, c, true); }),
    // Live and OK alike for the Game Play targets.
    ColourTargetRow(27)
        .showsLive([](pelmora &w, const QColor &c) { w.newSolidColor(27, c); })
        .appliesOnOk([](pelmora &w, const QColor &c) { w.newSolidColor(27, c); }),
    ColourTargetRow(28)
        .marksGradientColourChosen(27)
        .showsLive([](pelmora &w, const QColor &c) { w.newGradientColor(27, c); })
        .appliesOnOk([](pelmora &w, const QColor &c) { w.newGradientColor(27, c); }),
    ColourTargetRow(29)
        .showsLive([](pelmora &w, const QColor &c) { w.ako29(c); })
        .appliesOnOk([](pelmora &w, const QColor &c) { w.ako29(c); }),
    ColourTargetRow(30)
        .showsLive([](pelmora &w, const QColor &c) { w.newShadowColor(30, c, true); })
        .appliesOnOk([](pelmora &w, const QColor &c) { w.newShadowColor(30, c, true); }),
    ColourTargetRow(31),
    ColourTargetRow(32),
    ColourTargetRow(33),
    ColourTargetRow(34),
};

static_assert(sizeof(kColourTargets) / sizeof(kColourTargets[0]) == 34, "one row per colour target");

const ColourTargetRow &colourTarget(int target)
{
    Q_ASSERT(kColourTargets[target - 1].target == target);
    return kColourTargets[target - 1];
}

void run(Hook hook, pelmora &w)
{
    if (hook)
        hook(w);
}

// The order in which the open dialogs come to the front.
constexpr int kRaiseOrder[] = {1,  2,  3,  14, 4,  5,  6,  17, 7,  8,  9,  18, 25, 15, 16, 19, 10,
                               11, 20, 13, 22, 23, 24, 30, 29, 27, 28, 26, 31, 32, 33, 34, 12, 21};

static_assert(sizeof(kRaiseOrder) / sizeof(kRaiseOrder[0]) == 34, "every dialog raised");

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
        setColorDialogTitle(row.target,
                            row.layoutTitled ? names::windowTitle(pelmoraLayoutName) + title : title);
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
    giveBackWhileHidden(&dialog);
    if (row.startColor)
        dialog.setCurrentColor(QColor(QLatin1String(row.startColor)));
    dialog.move(row.x, row.y);
    if (!colorDialogTitles[target - 1].isNull())
        dialog.setWindowTitle(colorDialogTitles[target - 1]);
    if (row.icon)
        dialog.setWindowIcon(QIcon(QStringLiteral(":/new/prefix1/english.gif")));
    connectColorDialog(target, dialog);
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
    for (int target : {1, 2, 3, 4, 5, 7, 8, 27}) {
        GradientTarget &t = gradientTarget(target);
        t.background.css = stylefragments::verticalGradientCss(t.background.gradientColor, t.stop,
                                                               t.background.color);
    }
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

// ---------------------------------------------------------------------------
// The life of one colour choice

// Qt emits colorSelected before accepted(), the program's steps want the
// accept slot first: accepted() runs the accept slot, then the apply slot
// with the colour the dialog kept.
void pelmora::connectColorDialog(int target, QColorDialog &dialog)
{
    // A colour reaches up to every key, cell and legend, and the done keys
    // and the gold take their looks back over it: each slot restyles a widget
    // once, with the sheet it ends with. The live colour's sheets wait for the
    // event loop: a colour set with a new alpha comes as two live changes in
    // a row, and nothing is drawn between them.
    const ColourTargetRow &row = colourTarget(target);
    if (ColorSlot live = row.live)
        connect(&dialog, &QColorDialog::currentColorChanged, this,
                [this, live](const QColor &color) {
                    RestyleBatch batch(RestyleBatch::UntilNextEvent);
                    live(*this, color);
                });
    if (Hook built = row.builtOnAccept)
        connect(&dialog, &QDialog::accepted, this, [this, built] {
            RestyleBatch batch;
            built(*this);
        });
    connect(&dialog, &QDialog::rejected, this, [this, target] {
        RestyleBatch batch;
        colorRejected(target);
    });
    connect(&dialog, &QDialog::accepted, this, [this, target] {
        RestyleBatch batch;
        colorDialogAccepted(target);
    });
    if (ColorSlot apply = row.apply) {
        QColorDialog *d = &dialog;
        connect(&dialog, &QDialog::accepted, this, [this, apply, d] {
            RestyleBatch batch;
            apply(*this, d->selectedColor());
        });
    }
}

void pelmora::enableColor(int target)
{
    const ColourTargetRow &row = colourTarget(target);
    allRise();
    QColorDialog &dialog = colorDialog(target);
    // Beside the window, which keeps its keys and clicks.
    dialog.show();
    dialog.raise();
    if (row.savesColor)
        savedDialogColors[target - 1] = dialog.currentColor();
    if (row.gradientColorChosen)
        gradientTarget(row.gradientColorChosen).gradientColorChosen = true;
    run(row.opened, *this);
}

// The colour area's press rows: the swatches (each opens its target's
// dialog), the paint pickers, the custom tab labels (71..80) and the six
// gradient kind pickers of each gradient target.
QList<pelmora::PressRow> pelmora::colourPressRows()
{
    auto label = [this](const QString &name) {
        QWidget *widget = findChild<QWidget *>(name);
        Q_ASSERT(widget);
        return widget;
    };
    auto swatch = [this, label](int number, const char *name, int target) {
        return PressRow{number, {label(QLatin1String(name))}, [this, target] { enableColor(target); }};
    };
    // Kind k's sample is named after the target and k (grad10 .. grad275).
    auto kindPickers = [this, label](int first, int target) {
        QList<PressRow> rows;
        for (int kind = 0; kind <= 5; ++kind)
            rows << PressRow{first + kind, {label(QStringLiteral("grad%1%2").arg(target).arg(kind))},
                             [this, target, kind] { pickGradientKind(target, kind); }};
        return rows;
    };
    QList<PressRow> rows;
    rows << swatch(14, "colorPicker30", 30) << swatch(67, "textShadowColorBox", 26);
    for (int tab = 1; tab <= 10; ++tab)
        rows << PressRow{70 + tab, {ui->labelTabs[tab]}, [this, tab] { chooseColourTab(tab); }};
    // The paint swatches open a paint dialog for the background or border
    // layer only; each test sees what the call before it left.
    rows << swatch(99, "colorPicker29", 29)
         << PressRow{100, {label(QStringLiteral("colorPickerGradBottom8"))},
                     [this] {
                         if (ui->rainbowBackground->isChecked())
                             rainbowBackgroundGradient();
                         if (ui->rainbowBorder->isChecked())
                             rainbowBorderGradient_function();
                     }}
         << PressRow{101, {label(QStringLiteral("colorPickerRainbowBg"))},
                     [this] {
                         if (ui->rainbowBackground->isChecked())
                             rainbowBackground();
                         if (ui->rainbowBorder->isChecked())
                             rainbowBorder_function();
                     }}
         << swatch(104, "colorPickerGradBottom27", 28) << swatch(105, "colorPicker27", 27);
    rows << kindPickers(106, 27) << kindPickers(112, 8) << kindPickers(118, 7)
         << kindPickers(124, 6);
    rows << swatch(130, "colorPickerGradBottom7", 22) << swatch(131, "colorPickerGradBottom6", 21);
    rows << kindPickers(132, 2) << kindPickers(138, 3) << kindPickers(144, 4)
         << kindPickers(150, 5) << kindPickers(156, 1);
    const std::pair<const char *, int> swatches[] = {
        {"colorPickerPelmKeys", 31},      {"colorPickerPelmKeypress", 32},
        {"colorPickerPelmMouseover", 33}, {"colorPickerPelmHighlight", 34},
        {"colorPickerGradBottom5", 20},   {"colorPickerGradBottom4", 19},
        {"colorPickerGradBottom3", 18},   {"colorPickerGradBottom2", 17},
        {"colorPickerHiBg", 16},          {"colorPickerHiD", 15},
        {"colorPickerHiE", 25},           {"colorPickerGradBottom1", 14},
        {"colorPickerWallpaper", 13},     {"colorPickerKeyboard", 12},
        {"colorPickerFBg", 11},           {"colorPickerF", 10},
        {"colorPickerMoBg", 9},           {"colorPickerMoD", 8},
        {"colorPickerMoE", 7},            {"colorPickerKpBg", 6},
        {"colorPickerKpD", 5},            {"colorPickerKpE", 4},
        {"colorPickerBg", 3},             {"colorPickerD", 2},
        {"colorPickerE", 1}};
    int number = 162;
    for (const auto &row : swatches)
        rows << swatch(number++, row.first, row.second);
    return rows;
}

// A custom tab label: its page, its selected look, the others at rest. The
// sixth page (wallpaper) brings its frame and swap button over the tabs.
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

void pelmora::allRise()
{
    for (int target : kRaiseOrder) {
        if (QColorDialog *dialog = colorDialogIfBuilt(target))
            dialog->raise();
    }
}

void pelmora::colorDialogAccepted(int target)
{
    const ColourTargetRow &row = colourTarget(target);
    colorAccepted[target - 1] = true;
    allRise();
    run(row.acceptSteps, *this);
    if (row.focusAfterAccept)
        schedule(1000, QStringLiteral("clearFocusEverywhere"), [this] { clearFocusEverywhere(); });
}

// Setting the saved colour back makes the dialog report it, so the live slot
// shows the look of the moment the dialog was opened.
void pelmora::colorRejected(int target)
{
    const ColourTargetRow &row = colourTarget(target);
    if (row.savesColor)
        colorDialog(target).setCurrentColor(savedDialogColors[target - 1]);
    if (!colorAccepted[target - 1])
        run(row.defaultLook, *this);
    run(row.beforeRise, *this);
    allRise();
    run(row.afterRise, *this);
    if (row.focusAfterReject)
        schedule(1000, QStringLiteral("clearFocusEverywhere"), [this] { clearFocusEverywhere(); });
}

void pelmora::clearFocusEverywhere()
{
    ui->fontComboBoxPelmora->clearFocus();
    ui->fontComboBoxUppercase->clearFocus();
    ui->fontComboBoxLowercase->clearFocus();
    for (int n : {1, 2, 3, 4, 5, 8, 27})
        ui->spinBox[n]->clearFocus();
}

// An open dialog is cancelled by its close, so its reject slot runs first.
void pelmora::closeEvent(QCloseEvent *)
{
    for (int target = 1; target <= 34; ++target) {
        if (QColorDialog *dialog = colorDialogIfBuilt(target))
            dialog->close();
    }
}

// ---------------------------------------------------------------------------
// Paint tables: each reset copies one fragment into its entries

void pelmora::fillRainbowE()
{
    // The seven special-key captions follow the character entries.
    for (int i = charmap::CharacterCount; i < charmap::CharacterCount + 7; ++i)
        characterPaintTexts[i] = upperColorCss;
    for (QString &mark : underScorePaintTexts)
        mark = upperColorCss;
}

void pelmora::fillRainbowUp()
{
    for (int n = 1; n <= charmap::CharacterCount; ++n) {
        if (!charmap::isLowerBank(n))
            characterPaintTexts[n - 1] = upperColorCss;
    }
}

void pelmora::fillRainbowLow()
{
    for (int n = 1; n <= charmap::CharacterCount; ++n) {
        if (charmap::isLowerBank(n))
            characterPaintTexts[n - 1] = lowerColorCss;
    }
}

void pelmora::fillRainbowBg()
{
    for (QString &entry : keyPaintBackgrounds)
        entry = paintGradient.background.css;
}

void pelmora::fillRainbowBorder()
{
    for (QString &entry : keyPaintBorders)
        entry = paintGradient.border.css;
}

// ---------------------------------------------------------------------------
// Colours of the done keys' background and of the highlight background

void pelmora::akoFinishedKeysBg(const QColor &color)
{
    newSolidColor(5, color);
}

void pelmora::newColor11(const QColor &color)
{
    newSolidColor(5, color);
    bgColorLoops();
}

namespace {

// The highlight's colour on the side its radios choose. With `twins` the
// side's gradient colour follows as a colour text; its name stays.
void writeHighlightColor(pelmora &w, const QColor &color, bool twins)
{
    const QString text = gradients::rgbaText(color, gradients::Ending::Blank);
    const bool background = w.ui->backgroundHi->isChecked();
    if (background) {
        w.highlightGradient.background.colorName = color.name();
        w.highlightGradient.background.color = text;
    }
    if (w.ui->borderHi->isChecked()) {
        w.highlightGradient.border.colorName = color.name();
        w.highlightGradient.border.color = text;
    }
    if (twins)
        (background ? w.highlightGradient.background.gradientColor
                    : w.highlightGradient.border.gradientColor) = text;
    w.grad(4);
}

} // namespace

void pelmora::akoKeysBg_8(const QColor &color)
{
    writeHighlightColor(*this, color, !highlightGradient.gradientColorChosen);
}

void pelmora::newColor16(const QColor &color)
{
    writeHighlightColor(*this, color, false);
}
