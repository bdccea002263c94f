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

// The members of one side (background or border) of a gradient target.
struct GradientSide
{
    QString pelmora::*color;
    QString pelmora::*gradientColor;
    QString pelmora::*colorName;
    QString pelmora::*gradientColorName;
    int pelmora::*kind;
    int pelmora::*stopPosition;
    QString pelmora::*css;
};

struct GradientTargetRow
{
    int target;
    GradientSide background, border;
    QString pelmora::*stop;
    QString pelmora::*width;
    bool pelmora::*gradientColorChosen;
    bool pelmora::*colorsSwapped;
    // The side radios; a side is written and built while its radio is checked.
    QRadioButton *Ui_pelmoraColours::*backgroundRadio;
    QRadioButton *Ui_pelmoraColours::*borderRadio;
    // Number of the border width controls and the spin box's maximum.
    int widthControls;
    int widthMaximum;
    // Own steps: after the sides are built; the rest of the shape slider's
    // slot (null: the builder alone); after a stop move, a swap, a width
    // change, and after the Border radio has put its settings back.
    Hook afterBuild;
    Hook afterShape;
    Hook afterStop;
    Hook afterSwap;
    Hook afterWidth;
    Hook afterBorderChosen;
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

#define SIDE(prefix, Side)                                                                   \
    {&pelmora::prefix##Side##Color, &pelmora::prefix##Side##GradientColor,                   \
     &pelmora::prefix##Side##ColorName, &pelmora::prefix##Side##GradientColorName,           \
     &pelmora::prefix##Side##Kind, &pelmora::prefix##Side##StopPosition,                     \
     &pelmora::prefix##Side##Css}

const GradientTargetRow kGradientTargets[] = {
    {1, SIDE(key, Background), SIDE(key, Border), &pelmora::keyGradientStop,
     &pelmora::keyBorderWidth, &pelmora::keyGradientColorChosen, &pelmora::keyColorsSwapped,
     &Ui_pelmoraColours::backgroundLeft, &Ui_pelmoraColours::borderLeft, 1, 99, keyBuilt,
     keyShape, keyStop, keySwap, [](pelmora &w) { w.restyleKeyPreviews(); }, keyBorderChosen},
    {2, SIDE(keypress, Background), SIDE(keypress, Border), &pelmora::keypressGradientStop,
     &pelmora::keypressBorderWidth, &pelmora::keypressGradientColorChosen,
     &pelmora::keypressColorsSwapped, &Ui_pelmoraColours::backgroundCenter,
     &Ui_pelmoraColours::borderCenter, 2, 99, keypressDemo, keypressShape, keypressDemo,
     keypressDemo, keypressDemo, nullptr},
    {3, SIDE(mouseover, Background), SIDE(mouseover, Border), &pelmora::mouseoverGradientStop,
     &pelmora::mouseoverBorderWidth, &pelmora::mouseoverGradientColorChosen,
     &pelmora::mouseoverColorsSwapped, &Ui_pelmoraColours::backgroundRight,
     &Ui_pelmoraColours::borderRight, 3, 99, mouseoverDemo, nullptr, nullptr, nullptr,
     mouseoverDemo, nullptr},
};

#undef SIDE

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

bool checked(const pelmora &w, QRadioButton *Ui_pelmoraColours::*radio)
{
    return radio && (static_cast<Ui_pelmoraColours &>(*w.ui).*radio)->isChecked();
}

gradients::SideColours coloursOf(const pelmora &w, const GradientSide &side)
{
    return {w.*side.gradientColor, w.*side.color, w.*side.gradientColorName, w.*side.colorName};
}

// The sides a colour or a setting goes to now: those whose radio is checked.
template<typename Fn>
void forCheckedSides(pelmora &w, const GradientTargetRow &row, Fn fn)
{
    if (checked(w, row.backgroundRadio))
        fn(row.background);
    if (checked(w, row.borderRadio))
        fn(row.border);
}

} // namespace

// ---------------------------------------------------------------------------
// The builder and the shape slider

void pelmora::grad(int target)
{
    const GradientTargetRow &row = gradientTarget(target);
    QSlider *shape = ui->hoSlider[target];
    const QString &stop = this->*row.stop;
    // The border first, then the background, each only while chosen.
    if (checked(*this, row.borderRadio)) {
        const int k = shape->value();
        this->*row.border.kind = k;
        shape->setSliderPosition(k);
        this->*row.border.css =
            gradients::borderCss(k, coloursOf(*this, row.border), stop, this->*row.width);
    }
    if (checked(*this, row.backgroundRadio)) {
        const int k = shape->value();
        this->*row.background.kind = k;
        shape->setSliderPosition(k);
        this->*row.background.css =
            gradients::backgroundCss(k, coloursOf(*this, row.background), stop);
    }
    run(row.afterBuild, *this);
}

void pelmora::gradMain(int target)
{
    grad(target);
    run(gradientTarget(target).afterShape, *this);
}

void pelmora::pickGradientKind(int target, int kind)
{
    const GradientTargetRow &row = gradientTarget(target);
    forCheckedSides(*this, row, [&](const GradientSide &side) { this->*side.kind = kind; });
    // A new position runs the shape slot through the slider; it runs once more here.
    ui->hoSlider[target]->setSliderPosition(kind);
    gradMain(target);
}

// ---------------------------------------------------------------------------
// Stop, swap, side

void pelmora::slider_function(int target, int value)
{
    const GradientTargetRow &row = gradientTarget(target);
    forCheckedSides(*this, row, [&](const GradientSide &side) { this->*side.stopPosition = value; });
    const QString stop = gradients::stopText(value);
    if (!stop.isNull())
        this->*row.stop = stop;
    grad(target);
    run(row.afterStop, *this);
}

void pelmora::swapFlag_function(int target)
{
    const GradientTargetRow &row = gradientTarget(target);
    this->*row.colorsSwapped = !(this->*row.colorsSwapped);
    const GradientSide &side = checked(*this, row.backgroundRadio) ? row.background : row.border;
    std::swap(this->*side.color, this->*side.gradientColor);
    std::swap(this->*side.colorName, this->*side.gradientColorName);
    grad(target);
    run(row.afterSwap, *this);
}

// The chosen side's kind and stop go back into the sliders; a slider that
// moves rebuilds that side through its slot.
void pelmora::chooseGradientSide(int target, bool border)
{
    const GradientTargetRow &row = gradientTarget(target);
    Ui_pelmoraColours &colours = *ui;
    (colours.*(border ? row.borderRadio : row.backgroundRadio))->setChecked(true);
    const GradientSide &side = border ? row.border : row.background;
    ui->hoSlider[target]->setSliderPosition(this->*side.kind);
    ui->slider[target]->setSliderPosition(this->*side.stopPosition);
    if (border)
        run(row.afterBorderChosen, *this);
}

// ---------------------------------------------------------------------------
// Border width

void pelmora::sliderBorderWidth_function(int target, int value)
{
    const GradientTargetRow &row = gradientTarget(target);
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
    run(row.afterWidth, *this);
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
    forCheckedSides(*this, row, [&](const GradientSide &side) {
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
    forCheckedSides(*this, row, [&](const GradientSide &side) {
        this->*side.gradientColorName = name;
        this->*side.gradientColor = text;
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
    forCheckedSides(*this, row, [&](const GradientSide &side) {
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
    forCheckedSides(*this, gradientTarget(1), [&](const GradientSide &side) {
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
        // Releasing the key stop slider puts the done keys and the gold back.
        if (n == 1)
            connect(ui->slider[1], &QSlider::sliderReleased, this, &pelmora::bgColorLoops2);
    }
    for (const GradientTargetRow &row : kGradientTargets) {
        const int n = row.target;
        connect(ui->hoSlider[n], &QSlider::valueChanged, this, [this, n] { gradMain(n); });
    }
}

void pelmora::connectGradientSidesAndWidths()
{
    Ui_pelmoraColours &colours = *ui;
    for (const GradientTargetRow &row : kGradientTargets) {
        const int n = row.target;
        connect(colours.*row.backgroundRadio, &QRadioButton::clicked, this,
                [this, n] { chooseGradientSide(n, false); });
        connect(colours.*row.borderRadio, &QRadioButton::clicked, this,
                [this, n] { chooseGradientSide(n, true); });
    }
    for (const GradientTargetRow &row : kGradientTargets) {
        const int n = row.target;
        const int controls = row.widthControls;
        auto width = [this, n](int value) { sliderBorderWidth_function(n, value); };
        connect(ui->sliderBorderWidth[controls], &QSlider::valueChanged, this, width);
        // The keys' pair also restyles every key background: on release of
        // the slider and after every change of the spin box.
        if (n == 1)
            connect(ui->sliderBorderWidth[1], &QSlider::sliderReleased, this,
                    &pelmora::sliderBorderWidth1_loops);
        connect(ui->spinBox[controls], QOverload<int>::of(&QSpinBox::valueChanged), this, width);
        if (n == 1)
            connect(ui->spinBox[1], QOverload<int>::of(&QSpinBox::valueChanged), this,
                    &pelmora::sliderBorderWidth1_loops);
    }
}
