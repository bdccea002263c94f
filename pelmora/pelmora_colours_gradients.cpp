// The gradient targets: the builder that turns a target's colours, kind, stop
// and border width into its background and border fragments, and the
// target's controls (shape slider, stop slider, swap button, side radios,
// kind pickers, border width). One table row per target; what a target does
// beyond the common steps is a hook of its row.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/gradients.h"
#include "restyle.h"

#include <utility>

namespace {

using Hook = void (*)(pelmora &);
using ValueHook = void (*)(pelmora &, int value);
using RadioOf = QRadioButton *(*)(Ui_pelmora &);
using SideTest = bool (*)(const pelmora &);

// A member function of the window as a hook of a row.
template<void (pelmora::*step)()>
void call(pelmora &w)
{
    (w.*step)();
}

// The members of one side of a gradient target. Most targets have a
// background side and a border side; the guide lines have the column bars
// and the row bars, both in the background form; the finished keys have a
// background side alone (a side without `css` does not exist).
struct GradientSide
{
    QString pelmora::*color = nullptr;
    QString pelmora::*gradientColor = nullptr;
    QString pelmora::*colorName = nullptr;
    QString pelmora::*gradientColorName = nullptr;
    // Null where the target keeps no kind or stop position per side.
    int pelmora::*kind = nullptr;
    int pelmora::*stopPosition = nullptr;
    QString pelmora::*css = nullptr;
    bool borderForm = false;
    // The diagonal kind reads the colour names, as the radial kind does.
    bool diagonalReadsNames = false;
};

// Which side a build, a stop, a swap or a picked kind goes to, and which side
// a new colour goes to.
struct GradientChoice
{
    // The side radios (null: none). Their clicks put the side's kind and stop
    // back into the sliders when `radiosChooseSide` is set.
    RadioOf backgroundRadio = nullptr;
    RadioOf borderRadio = nullptr;
    bool radiosChooseSide = false;
    // Where a side is chosen by something else than its radio (null: the radio).
    SideTest backgroundChosen = nullptr;
    SideTest borderChosen = nullptr;
    // Where a new colour for the background side goes even though that side
    // is not built (null: when it is chosen).
    SideTest backgroundColoured = nullptr;
};

// Own steps of a target beyond the common ones.
struct GradientHooks
{
    // After the sides are built; the rest of the shape slider's slot (null:
    // the builder alone); after a stop move, a swap, a width change, and
    // after the Border radio has put its settings back.
    Hook afterBuild = nullptr;
    Hook afterShape = nullptr;
    Hook afterStop = nullptr;
    Hook afterSwap = nullptr;
    Hook afterWidth = nullptr;
    Hook afterBorderChosen = nullptr;
    // Release of the stop slider (null: not connected).
    Hook stopReleased = nullptr;
    // Before a width change takes the value; release of the width slider and
    // every change of the spin box, after the width slot (null: none).
    ValueHook beforeWidth = nullptr;
    Hook widthLoops = nullptr;
};

struct GradientTargetRow
{
    int target;
    GradientSide background, border;
    QString pelmora::*stop;
    QString pelmora::*width; // null: no border width
    bool pelmora::*gradientColorChosen;
    bool pelmora::*colorsSwapped;
    GradientChoice choice;
    // Number of the border width controls and the spin box's maximum (0: none).
    int widthControls;
    int widthMaximum;
    GradientHooks hooks;
};

// The key target's demonstration keys in the plain key look.
void demoKeys(pelmora &w)
{
    Ui_pelmora &ui = *w.ui;
    const QString key = w.keyBackgroundCss + w.keyBorderCss;
    restyle(ui.demoLetter1Bg, w.demoKeyShapeCss + key);
    restyle(ui.aKeysMap5, w.keyShapeCss + key);
    restyle(ui.linePositionBG[1], w.keyShapeCss + key);
    restyle(ui.linePositionBG[2], w.keyShapeCss + key);
}

// Every build of the key look also becomes the paint look of all keys; the
// paint flags choose which demonstration keys show it.
void keyBuilt(pelmora &w)
{
    Ui_pelmora &ui = *w.ui;
    w.paintBackgroundCss = w.keyBackgroundCss;
    w.fillRainbowBg();
    w.paintBorderCss = w.keyBorderCss;
    w.fillRainbowBorder();
    if (w.rainbowBackgroundOn) {
        restyle(ui.demoLetter4Bg, w.demoKeyShapeCss + w.keyPaintBackgrounds[0]
                                      + (w.rainbowBorderOn ? w.paintBorderCss : w.keyBorderCss));
    } else if (w.rainbowBorderOn) {
        restyle(ui.demoLetter1Bg, w.demoKeyShapeCss + w.keyBackgroundCss + w.paintBorderCss);
        // Key 26's entries stand for every painted key.
        const QString painted = w.keyShapeCss + w.keyPaintBackgrounds[25] + w.keyPaintBorders[25];
        restyle(ui.aKeysMap5, painted);
        restyle(ui.linePositionBG[1], painted);
        restyle(ui.linePositionBG[2], painted);
    } else {
        demoKeys(w);
    }
}

void keyShape(pelmora &w)
{
    demoKeys(w);
    w.restyleKeyBackgrounds();
    w.bgColorLoops();
}

void keyStop(pelmora &w)
{
    demoKeys(w);
    w.restyleKeyBackgrounds();
}

void keySwap(pelmora &w)
{
    w.restyleKeyBackgrounds();
    w.bgColorLoops();
}

// The first Border click after theme 1 or 2 loads that theme's border
// gradient into the controls; paint mode for borders brings the paint width.
void keyBorderChosen(pelmora &w)
{
    Ui_pelmora &ui = *w.ui;
    if (w.rainbowBorderOn) {
        ui.sliderBorderWidth[1]->setSliderPosition(w.paintBorderWidthValue);
        ui.spinBox[1]->setValue(w.paintBorderWidthValue);
    }
    const std::pair<QString pelmora::*, int> themes[] = {{&pelmora::theme1BorderPending, 5},
                                                         {&pelmora::theme2BorderPending, 4}};
    for (const auto &theme : themes) {
        if (w.*theme.first != QLatin1String("0"))
            continue;
        w.*theme.first = QStringLiteral("1");
        ui.slider[1]->setSliderPosition(8);
        w.keyGradientStop = QStringLiteral(".8");
        w.keyBorderKind = theme.second;
        ui.hoSlider[1]->setSliderPosition(w.keyBorderKind);
    }
}

void keypressDemo(pelmora &w)
{
    restyle(w.ui->demoLetterCenterBG,
            w.demoKeyShapeCss + w.keypressBackgroundCss + w.keypressBorderCss);
}

void keypressShape(pelmora &w)
{
    w.bgColorLoops();
}

void mouseoverDemo(pelmora &w)
{
    restyle(w.ui->demoLetterRightBg,
            w.demoKeyShapeCss + w.mouseoverBackgroundCss + w.mouseoverBorderCss);
}

// The column bars colour every bar while Vertical or Both is checked, the row
// bars have their own colours while Horizontal is.
bool columnBarsChosen(const pelmora &w)
{
    return w.ui->lhVerticalRadio->isChecked() || w.ui->lhBothRadio->isChecked();
}

bool rowBarsChosen(const pelmora &w)
{
    return w.ui->lhHorizontalRadio->isChecked();
}

bool always(const pelmora &)
{
    return true;
}

// The paint colour is the colour of the background side for the background
// and for the three text layers.
bool paintBackgroundColoured(const pelmora &w)
{
    const Ui_pelmora &ui = *w.ui;
    return ui.rainbowBackground->isChecked() || ui.rainbowPelmora->isChecked()
           || ui.rainbowLowercase->isChecked() || ui.rainbowUppercase->isChecked();
}

#define SIDE_MEMBERS(prefix, Side)                                                           \
    &pelmora::prefix##Side##Color, &pelmora::prefix##Side##GradientColor,                    \
        &pelmora::prefix##Side##ColorName, &pelmora::prefix##Side##GradientColorName

#define BACKGROUND(prefix)                                                                   \
    {SIDE_MEMBERS(prefix, Background), &pelmora::prefix##BackgroundKind,                     \
     &pelmora::prefix##BackgroundStopPosition, &pelmora::prefix##BackgroundCss, false, false}
#define BORDER(prefix, diagonalNames)                                                        \
    {SIDE_MEMBERS(prefix, Border), &pelmora::prefix##BorderKind,                             \
     &pelmora::prefix##BorderStopPosition, &pelmora::prefix##BorderCss, true, diagonalNames}
// A side that keeps neither kind nor stop position (they live on the sliders).
#define SLIDER_SIDE(prefix, Side)                                                            \
    {SIDE_MEMBERS(prefix, Side), nullptr, nullptr, &pelmora::prefix##Side##Css, false, false}
#define RADIO(name) [](Ui_pelmora &ui) { return ui.name; }

const GradientTargetRow kGradientTargets[] = {
    {1, BACKGROUND(key), BORDER(key, false), &pelmora::keyGradientStop, &pelmora::keyBorderWidth,
     &pelmora::keyGradientColorChosen, &pelmora::keyColorsSwapped,
     {RADIO(backgroundLeft), RADIO(borderLeft), true, nullptr, nullptr, nullptr}, 1, 99,
     {keyBuilt, keyShape, keyStop, keySwap, [](pelmora &w) { w.restyleKeyPreviews(); },
      keyBorderChosen, call<&pelmora::bgColorLoops2>, nullptr,
      call<&pelmora::sliderBorderWidth1_loops>}},
    {2, BACKGROUND(keypress), BORDER(keypress, false), &pelmora::keypressGradientStop,
     &pelmora::keypressBorderWidth, &pelmora::keypressGradientColorChosen,
     &pelmora::keypressColorsSwapped,
     {RADIO(backgroundCenter), RADIO(borderCenter), true, nullptr, nullptr, nullptr}, 2, 99,
     {keypressDemo, keypressShape, keypressDemo, keypressDemo, keypressDemo, nullptr, nullptr,
      nullptr, nullptr}},
    {3, BACKGROUND(mouseover), BORDER(mouseover, false), &pelmora::mouseoverGradientStop,
     &pelmora::mouseoverBorderWidth, &pelmora::mouseoverGradientColorChosen,
     &pelmora::mouseoverColorsSwapped,
     {RADIO(backgroundRight), RADIO(borderRight), true, nullptr, nullptr, nullptr}, 3, 99,
     {mouseoverDemo, nullptr, nullptr, nullptr, mouseoverDemo, nullptr, nullptr, nullptr,
      nullptr}},
    // The highlight's border reads the colour names in the diagonal kind too.
    {4, BACKGROUND(highlight), BORDER(highlight, true), &pelmora::highlightGradientStop,
     &pelmora::highlightBorderWidth, &pelmora::highlightGradientColorChosen,
     &pelmora::highlightColorsSwapped,
     {RADIO(backgroundHi), RADIO(borderHi), true, nullptr, nullptr, nullptr}, 4, 99,
     {call<&pelmora::highlightBuilt>, call<&pelmora::highlightShaped>, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr}},
    // The finished keys: one background, no radios, no width.
    {5, SLIDER_SIDE(finished, Background), {}, &pelmora::finishedGradientStop, nullptr,
     &pelmora::finishedGradientColorChosen, &pelmora::finishedColorsSwapped,
     {nullptr, nullptr, false, always, nullptr, nullptr}, 0, 0,
     {call<&pelmora::set_dem_StyleSheet>, call<&pelmora::bgColorLoops5>,
      call<&pelmora::set_dem_StyleSheet>, call<&pelmora::swapGradient5_function>, nullptr,
      nullptr, call<&pelmora::bgColorLoops5>, nullptr, nullptr}},
    // The guide lines: column bars and row bars, chosen by Vertical, Both and
    // Horizontal, which have no slot of their own.
    {6, SLIDER_SIDE(lineBar, Vertical), SLIDER_SIDE(lineBar, Horizontal),
     &pelmora::lineBarGradientStop, nullptr, &pelmora::lineBarGradientColorChosen,
     &pelmora::lineBarColorsSwapped, {nullptr, nullptr, false, columnBarsChosen, rowBarsChosen, nullptr},
     0, 0, {call<&pelmora::lineBarsBuilt>, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr}},
    // The wallpaper's width is set by the controls numbered 5.
    {7, BACKGROUND(wallpaper), BORDER(wallpaper, false), &pelmora::wallpaperGradientStop,
     &pelmora::wallpaperBorderWidth, &pelmora::wallpaperGradientColorChosen,
     &pelmora::wallpaperColorsSwapped,
     {RADIO(wallpaperEditor.backgroundRadio), RADIO(wallpaperEditor.borderRadio), true, nullptr,
      nullptr, nullptr},
     5, 1500,
     {call<&pelmora::wallpaperBuilt>, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr}},
    // The paint sides' radios are the paint layers' (their slots are the
    // paint mode's); the paint colour also goes to the text layers.
    {8, BACKGROUND(paint), BORDER(paint, false), &pelmora::paintGradientStop,
     &pelmora::paintBorderWidth, &pelmora::paintGradientColorChosen, &pelmora::paintColorsSwapped,
     {RADIO(rainbowBackground), RADIO(rainbowBorder), false, nullptr, nullptr,
      paintBackgroundColoured},
     8, 99,
     {call<&pelmora::paintBuilt>, nullptr, nullptr, nullptr,
      [](pelmora &w) { w.restyleKeyPreviews(); }, nullptr, nullptr,
      [](pelmora &w, int value) { w.paintBorderWidthValue = value; }, nullptr}},
    {27, BACKGROUND(gamePlay), BORDER(gamePlay, false), &pelmora::gamePlayGradientStop,
     &pelmora::gamePlayBorderWidth, &pelmora::gamePlayGradientColorChosen,
     &pelmora::gamePlayColorsSwapped,
     {RADIO(gamePlayEditor.backgroundRadio), RADIO(gamePlayEditor.borderRadio), true, nullptr,
      nullptr, nullptr},
     27, 199,
     {call<&pelmora::gamePlayBuilt>, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr}},
};

#undef RADIO
#undef SLIDER_SIDE
#undef BORDER
#undef BACKGROUND
#undef SIDE_MEMBERS

const GradientTargetRow &gradientTarget(int target)
{
    for (const GradientTargetRow &row : kGradientTargets) {
        if (row.target == target)
            return row;
    }
    Q_UNREACHABLE();
}

void run(Hook hook, pelmora &w)
{
    if (hook)
        hook(w);
}

QRadioButton *radioOf(const pelmora &w, RadioOf radio)
{
    return radio ? radio(*w.ui) : nullptr;
}

bool chosen(const pelmora &w, SideTest test, RadioOf radio)
{
    if (test)
        return test(w);
    QRadioButton *button = radioOf(w, radio);
    return button && button->isChecked();
}

// The sides a build, a stop or a picked kind go to now.
bool backgroundChosen(const pelmora &w, const GradientTargetRow &row)
{
    return chosen(w, row.choice.backgroundChosen, row.choice.backgroundRadio);
}

bool borderChosen(const pelmora &w, const GradientTargetRow &row)
{
    return row.border.css && chosen(w, row.choice.borderChosen, row.choice.borderRadio);
}

gradients::SideColours coloursOf(const pelmora &w, const GradientSide &side, int kind)
{
    if (side.diagonalReadsNames && kind == gradients::Diagonal)
        return {w.*side.gradientColorName, w.*side.colorName, w.*side.gradientColorName,
                w.*side.colorName};
    return {w.*side.gradientColor, w.*side.color, w.*side.gradientColorName, w.*side.colorName};
}

template<typename Fn>
void forChosenSides(pelmora &w, const GradientTargetRow &row, Fn fn)
{
    if (backgroundChosen(w, row))
        fn(row.background);
    if (borderChosen(w, row))
        fn(row.border);
}

// The sides a new colour goes to now.
template<typename Fn>
void forColouredSides(pelmora &w, const GradientTargetRow &row, Fn fn)
{
    if (backgroundChosen(w, row)
        || (row.choice.backgroundColoured && row.choice.backgroundColoured(w)))
        fn(row.background);
    if (borderChosen(w, row))
        fn(row.border);
}

} // namespace

// ---------------------------------------------------------------------------
// The builder and the shape slider

void pelmora::buildGradientSides(int target)
{
    const GradientTargetRow &row = gradientTarget(target);
    QSlider *shape = ui->hoSlider[target];
    const QString &stop = this->*row.stop;
    // The border first, then the background, each only while chosen; the
    // kind is the shape slider's.
    for (const GradientSide *side : {&row.border, &row.background}) {
        if (side == &row.border ? !borderChosen(*this, row) : !backgroundChosen(*this, row))
            continue;
        const int k = shape->value();
        if (side->kind) {
            this->*side->kind = k;
            shape->setSliderPosition(k);
        }
        const gradients::SideColours colours = coloursOf(*this, *side, k);
        this->*side->css = side->borderForm
                               ? gradients::borderCss(k, colours, stop, this->*row.width)
                               : gradients::backgroundCss(k, colours, stop);
    }
}

void pelmora::grad(int target)
{
    buildGradientSides(target);
    run(gradientTarget(target).hooks.afterBuild, *this);
}

void pelmora::gradMain(int target)
{
    grad(target);
    run(gradientTarget(target).hooks.afterShape, *this);
}

void pelmora::pickGradientKind(int target, int kind)
{
    const GradientTargetRow &row = gradientTarget(target);
    QSlider *shape = ui->hoSlider[target];
    // A target without side radios builds with the kind the slider still
    // shows, then the slider's move builds the picked one.
    if (!row.choice.backgroundRadio) {
        gradMain(target);
        shape->setSliderPosition(kind);
        return;
    }
    forChosenSides(*this, row, [&](const GradientSide &side) { this->*side.kind = kind; });
    // A new position runs the shape slot through the slider; it runs once more here.
    shape->setSliderPosition(kind);
    gradMain(target);
}

// ---------------------------------------------------------------------------
// Stop, swap, side

void pelmora::slider_function(int target, int value)
{
    const GradientTargetRow &row = gradientTarget(target);
    forChosenSides(*this, row, [&](const GradientSide &side) {
        if (side.stopPosition)
            this->*side.stopPosition = value;
    });
    const QString stop = gradients::stopText(value);
    if (!stop.isNull())
        this->*row.stop = stop;
    grad(target);
    run(row.hooks.afterStop, *this);
}

void pelmora::swapFlag_function(int target)
{
    const GradientTargetRow &row = gradientTarget(target);
    this->*row.colorsSwapped = !(this->*row.colorsSwapped);
    const GradientSide &side = backgroundChosen(*this, row) ? row.background : row.border;
    if (side.css) {
        std::swap(this->*side.color, this->*side.gradientColor);
        std::swap(this->*side.colorName, this->*side.gradientColorName);
    }
    grad(target);
    run(row.hooks.afterSwap, *this);
}

// The chosen side's kind and stop go back into the sliders; a slider that
// moves rebuilds that side through its slot.
void pelmora::chooseGradientSide(int target, bool border)
{
    const GradientTargetRow &row = gradientTarget(target);
    radioOf(*this, border ? row.choice.borderRadio : row.choice.backgroundRadio)->setChecked(true);
    const GradientSide &side = border ? row.border : row.background;
    ui->hoSlider[target]->setSliderPosition(this->*side.kind);
    ui->slider[target]->setSliderPosition(this->*side.stopPosition);
    if (border)
        run(row.hooks.afterBorderChosen, *this);
}

// ---------------------------------------------------------------------------
// Border width

void pelmora::sliderBorderWidth_function(int target, int value)
{
    const GradientTargetRow &row = gradientTarget(target);
    if (row.hooks.beforeWidth)
        row.hooks.beforeWidth(*this, value);
    this->*row.width = gradients::widthText(value, row.widthMaximum);
    QSlider *slider = ui->sliderBorderWidth[row.widthControls];
    QSpinBox *spin = ui->spinBox[row.widthControls];
    // The slider covers 0..10, the spin box the whole range; each move
    // re-enters here through the control's signal.
    if (value >= 0 && value <= slider->maximum()) {
        spin->setValue(value);
        slider->setValue(value);
    } else if (value > slider->maximum()) {
        slider->setValue(slider->maximum());
        spin->setValue(value);
    }
    grad(target);
    run(row.hooks.afterWidth, *this);
}

void pelmora::sliderBorderWidth1_loops()
{
    const QString key = keylooks::restingKey(keyShapeCss, keyBackgroundCss, keyBorderCss, QString(),
                                             QString(), false, false);
    for (QLabel *background : qAsConst(keyBackgrounds))
        restyle(background, key);
    if (goldHighlightOn)
        goldHighOn();
}

// ---------------------------------------------------------------------------
// Colours of the gradient targets

void pelmora::newSolidColor(int gradientTarget_, const QColor &color)
{
    const GradientTargetRow &row = gradientTarget(gradientTarget_);
    const QString text = gradients::rgbaText(color, gradients::Ending::Blank);
    const QString name = color.name();
    const bool twins = !(this->*row.gradientColorChosen);
    forColouredSides(*this, row, [&](const GradientSide &side) {
        this->*side.colorName = name;
        this->*side.color = text;
        if (twins) {
            this->*side.gradientColorName = name;
            this->*side.gradientColor = text;
        }
    });
    grad(gradientTarget_);
}

void pelmora::newGradientColor(int gradientTarget_, const QColor &color)
{
    const GradientTargetRow &row = gradientTarget(gradientTarget_);
    const QString text = gradients::rgbaText(color, gradients::Ending::Blank);
    const QString name = color.name();
    forColouredSides(*this, row, [&](const GradientSide &side) {
        this->*side.gradientColorName = name;
        this->*side.gradientColor = text;
    });
    grad(gradientTarget_);
}

// Cancel of a gradient dialog never accepted leaves the sides a colour goes
// to in one colour: their colour at 0 becomes their colour at the stop (the
// name too where the target keeps them in step), and the target is built.
void pelmora::flattenGradient(int gradientTarget_, bool withNames)
{
    forColouredSides(*this, gradientTarget(gradientTarget_), [&](const GradientSide &side) {
        this->*side.gradientColor = this->*side.color;
        if (withNames)
            this->*side.gradientColorName = this->*side.colorName;
    });
    grad(gradientTarget_);
}

// The key colour preview: the radial kind reads only the colour names, the
// others only the colour texts, so only those are written.
void pelmora::akoKeysBg_2(const QColor &color)
{
    const GradientTargetRow &row = gradientTarget(1);
    const bool radial = ui->hoSlider[1]->value() == gradients::Radial;
    const QString value =
        radial ? color.name() : gradients::rgbaText(color, gradients::Ending::Blank);
    const bool twins = !keyGradientColorChosen;
    forColouredSides(*this, row, [&](const GradientSide &side) {
        this->*(radial ? side.colorName : side.color) = value;
        if (twins)
            this->*(radial ? side.gradientColorName : side.gradientColor) = value;
    });
    grad(1);
    restyleKeyBackgrounds();
}

void pelmora::akoKeysBg_3(const QColor &color)
{
    newGradientColor(1, color);
    restyleKeyBackgrounds();
}

void pelmora::akoKeysBg_4(const QColor &color)
{
    newGradientColor(2, color);
}

void pelmora::akoKeysBg_5(const QColor &color)
{
    newGradientColor(3, color);
}

void pelmora::newColor3(const QColor &color)
{
    const QString text = gradients::rgbaText(color, gradients::Ending::Blank);
    const QString name = color.name();
    forColouredSides(*this, gradientTarget(1), [&](const GradientSide &side) {
        this->*side.colorName = name;
        this->*side.color = text;
    });
    grad(1);
    restyleKeyBackgrounds();
    allChangeColorBack();
}

// ---------------------------------------------------------------------------
// Restyles and refreshes

// The shared key look, painted keys included: right after a build the paint
// entries equal it.
void pelmora::restyleKeyBackgrounds()
{
    const QString key = keylooks::restingKey(keyShapeCss, keyBackgroundCss, keyBorderCss, QString(),
                                             QString(), false, false);
    for (QLabel *background : qAsConst(keyBackgrounds))
        restyle(background, key);
    const QString cell = keylooks::restingCell(cellShapeCss, keyBackgroundCss, QString(), false);
    for (QLabel *background : qAsConst(alphabetCellBgs))
        restyle(background, cell);
}

void pelmora::restyleKeyPreviews()
{
    demoKeys(*this);
    const QString upper = upperColorCss + uppercaseFontCss;
    restyle(ui->demoLetter1_Uppercase, QStringLiteral("background-color: transparent; ")
                                           + upperColorCss + upperPreviewFontSizeCss
                                           + uppercaseFontCss);
    restyle(ui->aKeysMap4, upper);
    restyle(ui->linePositionUppercase[1], QStringLiteral("background-color: transparent;") + upper);
    restyle(ui->linePositionUppercase[2], QStringLiteral("background-color: transparent;") + upper);
}

void pelmora::reapplyPassLooks()
{
    if (game.correctCount == 0)
        return;
    if (ui->rbForward_2->isChecked())
        forwardIsKeyPressed_CSS();
    if (ui->rbReverse_2->isChecked())
        reverseIsKeyPressed_CSS();
}

void pelmora::bgColorLoops()
{
    reapplyPassLooks();
    if (goldHighlightOn)
        goldHighOn();
}

void pelmora::bgColorLoops2()
{
    restyleKeyBackgrounds();
    bgColorLoops();
}

// ---------------------------------------------------------------------------
// Constructor steps: the connections of the gradient controls

void pelmora::connectGradientControls()
{
    for (const GradientTargetRow &row : kGradientTargets) {
        const int n = row.target;
        connect(ui->swapGradient[n], &QPushButton::clicked, this, [this, n] { swapFlag_function(n); });
    }
    for (const GradientTargetRow &row : kGradientTargets) {
        const int n = row.target;
        connect(ui->slider[n], &QSlider::valueChanged, this,
                [this, n](int value) { slider_function(n, value); });
        // Releasing the key or finished-keys stop slider puts the done keys
        // and the gold back.
        if (Hook released = row.hooks.stopReleased)
            connect(ui->slider[n], &QSlider::sliderReleased, this, [this, released] { released(*this); });
    }
    for (const GradientTargetRow &row : kGradientTargets) {
        const int n = row.target;
        connect(ui->hoSlider[n], &QSlider::valueChanged, this, [this, n] { gradMain(n); });
    }
}

void pelmora::connectGradientSidesAndWidths()
{
    for (const GradientTargetRow &row : kGradientTargets) {
        if (!row.choice.radiosChooseSide)
            continue;
        const int n = row.target;
        connect(radioOf(*this, row.choice.backgroundRadio), &QRadioButton::clicked, this,
                [this, n] { chooseGradientSide(n, false); });
        connect(radioOf(*this, row.choice.borderRadio), &QRadioButton::clicked, this,
                [this, n] { chooseGradientSide(n, true); });
    }
    for (const GradientTargetRow &row : kGradientTargets) {
        const int n = row.target;
        const int controls = row.widthControls;
        if (!row.width)
            continue;
        auto width = [this, n](int value) { sliderBorderWidth_function(n, value); };
        // The keys' pair also restyles every key background: on release of
        // the slider and after every change of the spin box.
        Hook loops = row.hooks.widthLoops;
        connect(ui->sliderBorderWidth[controls], &QSlider::valueChanged, this, width);
        if (loops)
            connect(ui->sliderBorderWidth[controls], &QSlider::sliderReleased, this,
                    [this, loops] { loops(*this); });
        connect(ui->spinBox[controls], QOverload<int>::of(&QSpinBox::valueChanged), this, width);
        if (loops)
            connect(ui->spinBox[controls], QOverload<int>::of(&QSpinBox::valueChanged), this,
                    [this, loops] { loops(*this); });
    }
}
