// The gradient targets: the builder that turns a target's colours, kind, stop
// and border width into its background and border fragments, and the
// target's controls (shape slider, stop slider, swap button, side radios,
// kind pickers, border width). The state of a target is its GradientTarget
// (pelmora.h); here one row per target says how its sides are built, which
// controls choose them, and what the target does beyond the common steps.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/gradients.h"
#include "restyle.h"

#include <utility>

namespace {

using Hook = void (*)(pelmora &);
using ValueHook = void (*)(pelmora &, int value);
using SideTest = bool (*)(const pelmora &);

// The two side radios of a target.
struct SideRadios
{
    QRadioButton *background;
    QRadioButton *border;
};
using RadiosOf = SideRadios (*)(Ui_pelmora &);

// A member function of the window as a hook of a row.
template<void (pelmora::*step)()>
void call(pelmora &w)
{
    (w.*step)();
}

// Own steps of a target beyond the common ones; a null hook does nothing.
struct GradientHooks
{
    // After the sides are built.
    Hook afterBuild = nullptr;
    // The rest of the shape slider's slot.
    Hook afterShape = nullptr;
    // After a stop move, a swap and a width change.
    Hook afterStop = nullptr;
    Hook afterSwap = nullptr;
    Hook afterWidth = nullptr;
    // After the Border radio has put its settings back.
    Hook afterBorderChosen = nullptr;
    // Release of the stop slider (null: not connected).
    Hook stopReleased = nullptr;
    // Before a width change takes the value.
    ValueHook beforeWidth = nullptr;
    // Release of the width slider and every change of the spin box, after
    // the width slot.
    Hook widthLoops = nullptr;
};

// How a gradient target's sides are built and chosen, its width controls and
// its hooks. Built with the named setters below, one per line.
struct GradientTargetRow
{
    explicit GradientTargetRow(int number) : target(number) {}

    int target;
    // The finished keys have a background side alone.
    bool hasBorder = true;
    // The guide lines build both sides in the background form.
    bool borderForm = true;
    // The highlight's border reads the colour names in the diagonal kind
    // too, as every side does in the radial kind.
    bool borderDiagonalReadsNames = false;
    // The finished keys and the guide lines keep no kind or stop position
    // per side: those live on the sliders alone.
    bool sidesKeepKindAndStop = true;
    // The side radios (null: none), and whether their clicks put the side's
    // kind and stop back into the sliders.
    RadiosOf radios = nullptr;
    bool radiosChooseSide = false;
    // Where a side is chosen by something else than its radio (null: the radio).
    SideTest backgroundChosen = nullptr;
    SideTest borderChosen = nullptr;
    // Where a new colour for the background side goes even though that side
    // is not built (null: when it is chosen).
    SideTest backgroundColoured = nullptr;
    // Number of the border width controls (0: no border width) and the spin
    // box's maximum.
    int widthControls = 0;
    int widthMaximum = 0;
    GradientHooks hooks;

    GradientTargetRow &backgroundOnly() { return set(hasBorder, false); }
    GradientTargetRow &bothSidesInBackgroundForm() { return set(borderForm, false); }
    GradientTargetRow &borderDiagonalReadsColourNames()
    {
        return set(borderDiagonalReadsNames, true);
    }
    GradientTargetRow &kindAndStopOnSlidersOnly() { return set(sidesKeepKindAndStop, false); }
    GradientTargetRow &sideRadios(RadiosOf r, bool chooseSide)
    {
        radios = r;
        return set(radiosChooseSide, chooseSide);
    }
    GradientTargetRow &sidesChosenBy(SideTest background, SideTest border)
    {
        backgroundChosen = background;
        return set(borderChosen, border);
    }
    GradientTargetRow &backgroundColouredWhen(SideTest test)
    {
        return set(backgroundColoured, test);
    }
    GradientTargetRow &borderWidth(int controls, int maximum)
    {
        widthControls = controls;
        return set(widthMaximum, maximum);
    }
    GradientTargetRow &afterBuild(Hook h) { return set(hooks.afterBuild, h); }
    GradientTargetRow &afterShape(Hook h) { return set(hooks.afterShape, h); }
    GradientTargetRow &afterStop(Hook h) { return set(hooks.afterStop, h); }
    GradientTargetRow &afterSwap(Hook h) { return set(hooks.afterSwap, h); }
    GradientTargetRow &afterWidth(Hook h) { return set(hooks.afterWidth, h); }
    GradientTargetRow &afterBorderChosen(Hook h) { return set(hooks.afterBorderChosen, h); }
    GradientTargetRow &onStopReleased(Hook h) { return set(hooks.stopReleased, h); }
    GradientTargetRow &beforeWidth(ValueHook h) { return set(hooks.beforeWidth, h); }
    GradientTargetRow &widthLoops(Hook h) { return set(hooks.widthLoops, h); }

private:
    template<typename T>
    GradientTargetRow &set(T &field, T value)
    {
        field = value;
        return *this;
    }
};

// The key target's demonstration keys in the plain key look.
void demoKeys(pelmora &w)
{
    const GradientTarget &key = w.keyGradient;
    restyle(w.ui->demoLetter1Bg,
            keylooks::face(w.demoKeyShapeCss, key.background.css, key.border.css));
    w.restyleSamples(pelmora::SampleRow::Keys,
                     keylooks::face(w.keyShapeCss, key.background.css, key.border.css));
}

// Every build of the key look also becomes the paint look of all keys; the
// paint flags choose which demonstration keys show it.
void keyBuilt(pelmora &w)
{
    Ui_pelmora &ui = *w.ui;
    const GradientTarget &key = w.keyGradient;
    GradientTarget &paint = w.paintGradient;
    paint.background.css = key.background.css;
    w.fillRainbowBg();
    paint.border.css = key.border.css;
    w.fillRainbowBorder();
    if (w.rainbowBackgroundOn) {
        restyle(ui.demoLetter4Bg,
                keylooks::face(w.demoKeyShapeCss, w.keyPaintBackgrounds[0],
                               w.rainbowBorderOn ? paint.border.css : key.border.css));
    } else if (w.rainbowBorderOn) {
        restyle(ui.demoLetter1Bg,
                keylooks::face(w.demoKeyShapeCss, key.background.css, paint.border.css));
        // Key 26's entries stand for every painted key.
        w.restyleSamples(pelmora::SampleRow::Keys,
                         keylooks::face(w.keyShapeCss, w.keyPaintBackgrounds[25],
                                        w.keyPaintBorders[25]));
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
    const std::pair<QString *, int> themes[] = {{&w.theme1BorderPending, 5},
                                                {&w.theme2BorderPending, 4}};
    for (const auto &theme : themes) {
        if (*theme.first != QLatin1String("0"))
            continue;
        *theme.first = QStringLiteral("1");
        ui.slider[1]->setSliderPosition(8);
        w.keyGradient.stop = QStringLiteral(".8");
        w.keyGradient.border.kind = theme.second;
        ui.hoSlider[1]->setSliderPosition(w.keyGradient.border.kind);
    }
}

void keyPreviews(pelmora &w)
{
    w.restyleKeyPreviews();
}

void keypressDemo(pelmora &w)
{
    restyle(w.ui->demoLetterCenterBG,
            keylooks::face(w.demoKeyShapeCss, w.keypressGradient.background.css,
                           w.keypressGradient.border.css));
}

void keypressShape(pelmora &w)
{
    w.bgColorLoops();
}

void mouseoverDemo(pelmora &w)
{
    restyle(w.ui->demoLetterRightBg,
            keylooks::face(w.demoKeyShapeCss, w.mouseoverGradient.background.css,
                           w.mouseoverGradient.border.css));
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

void rememberPaintWidth(pelmora &w, int value)
{
    w.paintBorderWidthValue = value;
}

SideRadios keyRadios(Ui_pelmora &ui)
{
    return {ui.backgroundLeft, ui.borderLeft};
}

SideRadios keypressRadios(Ui_pelmora &ui)
{
    return {ui.backgroundCenter, ui.borderCenter};
}

SideRadios mouseoverRadios(Ui_pelmora &ui)
{
    return {ui.backgroundRight, ui.borderRight};
}

SideRadios highlightRadios(Ui_pelmora &ui)
{
    return {ui.backgroundHi, ui.borderHi};
}

SideRadios wallpaperRadios(Ui_pelmora &ui)
{
    return {ui.wallpaperEditor.backgroundRadio, ui.wallpaperEditor.borderRadio};
}

// The paint sides' radios are the paint layers'; their slots are the paint mode's.
SideRadios paintRadios(Ui_pelmora &ui)
{
    return {ui.rainbowBackground, ui.rainbowBorder};
}

SideRadios gamePlayRadios(Ui_pelmora &ui)
{
    return {ui.gamePlayEditor.backgroundRadio, ui.gamePlayEditor.borderRadio};
}

// In target-number order.
const GradientTargetRow kGradientTargets[] = {
    GradientTargetRow(1)
        .sideRadios(keyRadios, true)
        .borderWidth(1, 99)
        .afterBuild(keyBuilt)
        .afterShape(keyShape)
        .afterStop(keyStop)
        .afterSwap(keySwap)
        .afterWidth(keyPreviews)
        .afterBorderChosen(keyBorderChosen)
        .onStopReleased(call<&pelmora::bgColorLoops2>)
        .widthLoops(call<&pelmora::sliderBorderWidth1_loops>),
    GradientTargetRow(2)
        .sideRadios(keypressRadios, true)
        .borderWidth(2, 99)
        .afterBuild(keypressDemo)
        .afterShape(keypressShape)
        .afterStop(keypressDemo)
        .afterSwap(keypressDemo)
        .afterWidth(keypressDemo),
    GradientTargetRow(3)
        .sideRadios(mouseoverRadios, true)
        .borderWidth(3, 99)
        .afterBuild(mouseoverDemo)
        .afterWidth(mouseoverDemo),
    GradientTargetRow(4)
        .borderDiagonalReadsColourNames()
        .sideRadios(highlightRadios, true)
        .borderWidth(4, 99)
        .afterBuild(call<&pelmora::highlightBuilt>)
        .afterShape(call<&pelmora::highlightShaped>),
    // The finished keys: no radios, no width.
    GradientTargetRow(5)
        .backgroundOnly()
        .kindAndStopOnSlidersOnly()
        .sidesChosenBy(always, nullptr)
        .afterBuild(call<&pelmora::set_dem_StyleSheet>)
        .afterShape(call<&pelmora::bgColorLoops5>)
        .afterStop(call<&pelmora::set_dem_StyleSheet>)
        .afterSwap(call<&pelmora::swapGradient5_function>)
        .onStopReleased(call<&pelmora::bgColorLoops5>),
    // The guide lines: column bars and row bars, chosen by Vertical, Both and
    // Horizontal, which have no slot of their own.
    GradientTargetRow(6)
        .bothSidesInBackgroundForm()
        .kindAndStopOnSlidersOnly()
        .sidesChosenBy(columnBarsChosen, rowBarsChosen)
        .afterBuild(call<&pelmora::lineBarsBuilt>),
    // The wallpaper's width is set by the controls numbered 5.
    GradientTargetRow(7)
        .sideRadios(wallpaperRadios, true)
        .borderWidth(5, 1500)
        .afterBuild(call<&pelmora::wallpaperBuilt>),
    // The paint colour also goes to the text layers.
    GradientTargetRow(8)
        .sideRadios(paintRadios, false)
        .backgroundColouredWhen(paintBackgroundColoured)
        .borderWidth(8, 99)
        .afterBuild(call<&pelmora::paintBuilt>)
        .afterWidth(keyPreviews)
        .beforeWidth(rememberPaintWidth),
    GradientTargetRow(27)
        .sideRadios(gamePlayRadios, true)
        .borderWidth(27, 199)
        .afterBuild(call<&pelmora::gamePlayBuilt>),
};

const GradientTargetRow &gradientRow(int target)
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

SideRadios radiosOf(const pelmora &w, const GradientTargetRow &row)
{
    return row.radios ? row.radios(*w.ui) : SideRadios{nullptr, nullptr};
}

bool chosen(const pelmora &w, SideTest test, QRadioButton *radio)
{
    if (test)
        return test(w);
    return radio && radio->isChecked();
}

// The sides a build, a stop or a picked kind go to now.
bool backgroundChosen(const pelmora &w, const GradientTargetRow &row)
{
    return chosen(w, row.backgroundChosen, radiosOf(w, row).background);
}

bool borderChosen(const pelmora &w, const GradientTargetRow &row)
{
    return row.hasBorder && chosen(w, row.borderChosen, radiosOf(w, row).border);
}

gradients::SideColours coloursOf(const GradientSide &side, int kind, bool diagonalReadsNames)
{
    if (diagonalReadsNames && kind == gradients::Diagonal)
        return {side.gradientColorName, side.colorName, side.gradientColorName, side.colorName};
    return {side.gradientColor, side.color, side.gradientColorName, side.colorName};
}

template<typename Fn>
void forChosenSides(pelmora &w, const GradientTargetRow &row, Fn fn)
{
    GradientTarget &target = w.gradientTarget(row.target);
    if (backgroundChosen(w, row))
        fn(target.background);
    if (borderChosen(w, row))
        fn(target.border);
}

// The sides a new colour goes to now.
template<typename Fn>
void forColouredSides(pelmora &w, const GradientTargetRow &row, Fn fn)
{
    GradientTarget &target = w.gradientTarget(row.target);
    if (backgroundChosen(w, row) || (row.backgroundColoured && row.backgroundColoured(w)))
        fn(target.background);
    if (borderChosen(w, row))
        fn(target.border);
}

} // namespace

// ---------------------------------------------------------------------------
// The builder and the shape slider

void pelmora::buildGradientSides(int target)
{
    const GradientTargetRow &row = gradientRow(target);
    GradientTarget &state = gradientTarget(target);
    QSlider *shape = ui->hoSlider[target];
    // The border first, then the background, each only while chosen; the
    // kind is the shape slider's.
    for (const bool border : {true, false}) {
        if (border ? !borderChosen(*this, row) : !backgroundChosen(*this, row))
            continue;
        GradientSide &side = border ? state.border : state.background;
        const int k = shape->value();
        if (row.sidesKeepKindAndStop) {
            side.kind = k;
            shape->setSliderPosition(k);
        }
        const gradients::SideColours colours =
            coloursOf(side, k, border && row.borderDiagonalReadsNames);
        side.css = border && row.borderForm
                       ? gradients::borderCss(k, colours, state.stop, state.borderWidth)
                       : gradients::backgroundCss(k, colours, state.stop);
    }
}

void pelmora::grad(int target)
{
    buildGradientSides(target);
    run(gradientRow(target).hooks.afterBuild, *this);
}

void pelmora::gradMain(int target)
{
    grad(target);
    run(gradientRow(target).hooks.afterShape, *this);
}

void pelmora::pickGradientKind(int target, int kind)
{
    const GradientTargetRow &row = gradientRow(target);
    QSlider *shape = ui->hoSlider[target];
    // A target without side radios builds with the kind the slider still
    // shows, then the slider's move builds the picked one.
    if (!row.radios) {
        gradMain(target);
        shape->setSliderPosition(kind);
        return;
    }
    forChosenSides(*this, row, [&](GradientSide &side) { side.kind = kind; });
    // A new position runs the shape slot through the slider; it runs once more here.
    shape->setSliderPosition(kind);
    gradMain(target);
}

// ---------------------------------------------------------------------------
// Stop, swap, side

void pelmora::slider_function(int target, int value)
{
    const GradientTargetRow &row = gradientRow(target);
    if (row.sidesKeepKindAndStop)
        forChosenSides(*this, row, [&](GradientSide &side) { side.stopPosition = value; });
    const QString stop = gradients::stopText(value);
    if (!stop.isNull())
        gradientTarget(target).stop = stop;
    grad(target);
    run(row.hooks.afterStop, *this);
}

void pelmora::swapFlag_function(int target)
{
    const GradientTargetRow &row = gradientRow(target);
    GradientTarget &state = gradientTarget(target);
    state.colorsSwapped = !state.colorsSwapped;
    const bool background = backgroundChosen(*this, row);
    if (background || row.hasBorder) {
        GradientSide &side = background ? state.background : state.border;
        std::swap(side.color, side.gradientColor);
        std::swap(side.colorName, side.gradientColorName);
    }
    grad(target);
    run(row.hooks.afterSwap, *this);
}

// The chosen side's kind and stop go back into the sliders; a slider that
// moves rebuilds that side through its slot.
void pelmora::chooseGradientSide(int target, bool border)
{
    const GradientTargetRow &row = gradientRow(target);
    const SideRadios radios = radiosOf(*this, row);
    (border ? radios.border : radios.background)->setChecked(true);
    const GradientTarget &state = gradientTarget(target);
    const GradientSide &side = border ? state.border : state.background;
    ui->hoSlider[target]->setSliderPosition(side.kind);
    ui->slider[target]->setSliderPosition(side.stopPosition);
    if (border)
        run(row.hooks.afterBorderChosen, *this);
}

// ---------------------------------------------------------------------------
// Border width

void pelmora::sliderBorderWidth_function(int target, int value)
{
    const GradientTargetRow &row = gradientRow(target);
    if (row.hooks.beforeWidth)
        row.hooks.beforeWidth(*this, value);
    gradientTarget(target).borderWidth = gradients::widthText(value, row.widthMaximum);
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
    const QString key =
        keylooks::face(keyShapeCss, keyGradient.background.css, keyGradient.border.css);
    for (QLabel *background : qAsConst(keyBackgrounds))
        restyle(background, key);
    if (goldHighlightOn)
        goldHighOn();
}

// ---------------------------------------------------------------------------
// Colours of the gradient targets

void pelmora::newSolidColor(int target, const QColor &color)
{
    const QString text = gradients::rgbaText(color, gradients::Ending::Blank);
    const QString name = color.name();
    const bool twins = !gradientTarget(target).gradientColorChosen;
    forColouredSides(*this, gradientRow(target), [&](GradientSide &side) {
        side.colorName = name;
        side.color = text;
        if (twins) {
            side.gradientColorName = name;
            side.gradientColor = text;
        }
    });
    grad(target);
}

void pelmora::newGradientColor(int target, const QColor &color)
{
    const QString text = gradients::rgbaText(color, gradients::Ending::Blank);
    const QString name = color.name();
    forColouredSides(*this, gradientRow(target), [&](GradientSide &side) {
        side.gradientColorName = name;
        side.gradientColor = text;
    });
    grad(target);
}

// Cancel of a gradient dialog never accepted leaves the sides a colour goes
// to in one colour: their colour at 0 becomes their colour at the stop (the
// name too where the target keeps them in step), and the target is built.
void pelmora::flattenGradient(int target, bool withNames)
{
    forColouredSides(*this, gradientRow(target), [&](GradientSide &side) {
        side.gradientColor = side.color;
        if (withNames)
            side.gradientColorName = side.colorName;
    });
    grad(target);
}

// The key colour preview: the radial kind reads only the colour names, the
// others only the colour texts, so only those are written.
void pelmora::akoKeysBg_2(const QColor &color)
{
    const bool radial = ui->hoSlider[1]->value() == gradients::Radial;
    const QString value =
        radial ? color.name() : gradients::rgbaText(color, gradients::Ending::Blank);
    const bool twins = !keyGradient.gradientColorChosen;
    forColouredSides(*this, gradientRow(1), [&](GradientSide &side) {
        (radial ? side.colorName : side.color) = value;
        if (twins)
            (radial ? side.gradientColorName : side.gradientColor) = value;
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
    forColouredSides(*this, gradientRow(1), [&](GradientSide &side) {
        side.colorName = name;
        side.color = text;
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
    const QString key =
        keylooks::face(keyShapeCss, keyGradient.background.css, keyGradient.border.css);
    for (QLabel *background : qAsConst(keyBackgrounds))
        restyle(background, key);
    const QString cell = keylooks::cell(cellShapeCss, keyGradient.background.css);
    for (QLabel *background : qAsConst(alphabetCellBgs))
        restyle(background, cell);
}

void pelmora::restyleKeyboardPlain(int pelmoraLabels)
{
    restyleKeyBackgrounds();
    const QString label =
        keylooks::pelmoraLabel(pelmoraColorCss, pelmoraFontCss, pelmoraFontSizeCss);
    for (int k = 0; k < pelmoraLabels; ++k)
        restyle(keyPelmoraLabels.at(k), label);
    // The special keys' captions take the lower bank's look.
    const QString lower = keylooks::legend(lowerColorCss, lowercaseFontCss);
    for (QLabel *legend : qAsConst(keyLowerLabels))
        restyle(legend, lower);
    for (QLabel *cell : qAsConst(alphabetLowerCells))
        restyle(cell, lower);
    const QString upper = keylooks::legend(upperColorCss, uppercaseFontCss);
    for (QLabel *legend : qAsConst(keyUpperLabels))
        restyle(legend, upper);
    for (QLabel *cell : qAsConst(alphabetUpperCells))
        restyle(cell, upper);
}

void pelmora::restyleKeyPreviews()
{
    demoKeys(*this);
    restyle(ui->demoLetter1_Uppercase,
            keylooks::sampleLetter(upperColorCss, upperPreviewFontSizeCss, uppercaseFontCss,
                                   keylooks::Ground::ClearSpaced));
    restyleSamples(SampleRow::Upper, upperColorCss);
}

void pelmora::restyleSamples(SampleRow row, const QString &look)
{
    QLabel *map = ui->aKeysMap5;
    QLabel *const *positions = ui->linePositionBG;
    const QString *font = nullptr;
    switch (row) {
    case SampleRow::Keys: break;
    case SampleRow::Upper:
        map = ui->aKeysMap4;
        positions = ui->linePositionUppercase;
        font = &uppercaseFontCss;
        break;
    case SampleRow::Lower:
        map = ui->aKeysMap3;
        positions = ui->linePositionLowercase;
        font = &lowercaseFontCss;
        break;
    case SampleRow::Pelmora:
        map = ui->aKeysMapPelm;
        positions = ui->linePositionPelm;
        font = &pelmoraFontCss;
        break;
    }
    const QString onMap = font ? keylooks::legend(look, *font) : look;
    const QString onPositions =
        font ? keylooks::legend(look, *font, keylooks::Ground::Clear) : look;
    restyle(map, onMap);
    restyle(positions[1], onPositions);
    restyle(positions[2], onPositions);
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
        if (!row.radiosChooseSide)
            continue;
        const int n = row.target;
        const SideRadios radios = radiosOf(*this, row);
        connect(radios.background, &QRadioButton::clicked, this,
                [this, n] { chooseGradientSide(n, false); });
        connect(radios.border, &QRadioButton::clicked, this,
                [this, n] { chooseGradientSide(n, true); });
    }
    for (const GradientTargetRow &row : kGradientTargets) {
        const int n = row.target;
        const int controls = row.widthControls;
        if (!controls)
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
