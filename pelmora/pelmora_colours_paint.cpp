// Paint mode: the player chooses a paint layer with one of five radio buttons
// (upper case, lower case, key backgrounds, key borders, the Pelmora row) and
// opens the paint colour dialog (23) or, for backgrounds and borders, the
// paint gradient dialog (24). While either is open the pointer's brush paints
// what it passes over; the toggles only choose, title and open.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "logic/names.h"
#include "logic/gradients.h"

#include <QColorDialog>
#include <QIcon>

namespace {

enum class Side { None, Background, Border };

// One paint layer: its radio button, its paint-mode flag, and how dialog 23
// looks when the layer opens it. A null title is the Pelmora row's: the layout
// name comes first.
struct PaintLayer
{
    QRadioButton *Ui_pelmoraColours::*radio;
    bool pelmora::*flag;
    const char *title;
    bool icon;
    int x, y;
    Side side;
};

enum Layer { Uppercase, Lowercase, Background, Border, Pelmora, LayerCount };

const PaintLayer kLayers[LayerCount] = {
    {&Ui_pelmoraColours::rainbowUppercase, &pelmora::rainbowUppercaseOn, "Paint Uppercase",
     true, 725, 30, Side::None},
    {&Ui_pelmoraColours::rainbowLowercase, &pelmora::rainbowLowercaseOn, "Paint Lowercase",
     true, 725, 60, Side::None},
    {&Ui_pelmoraColours::rainbowBackground, &pelmora::rainbowBackgroundOn, "Paint Background",
     false, 2, 90, Side::Background},
    {&Ui_pelmoraColours::rainbowBorder, &pelmora::rainbowBorderOn, "Paint Border", false, 2,
     90, Side::Border},
    {&Ui_pelmoraColours::rainbowPelmora, &pelmora::rainbowPelmoraOn, nullptr, false, 2, 30,
     Side::None},
};

QRadioButton *radioOf(pelmora &w, const PaintLayer &layer)
{
    return static_cast<Ui_pelmoraColours &>(*w.ui).*layer.radio;
}

// The layer's radio on, the other four off. The group is exclusive, so the
// button is checked first: an exclusive group keeps its checked button.
void chooseLayer(pelmora &w, Layer chosen)
{
    radioOf(w, kLayers[chosen])->setChecked(true);
    for (int l = 0; l < LayerCount; ++l) {
        if (l != chosen)
            radioOf(w, kLayers[l])->setChecked(false);
    }
}

void switchLayerOn(pelmora &w, const PaintLayer &layer)
{
    w.*layer.flag = true;
}

// The side's stored shape and stop go back into the paint sliders; a slider
// that moves rebuilds that side of the paint look through its slot.
void restoreSideSliders(pelmora &w, Side side)
{
    const bool border = side == Side::Border;
    w.ui->hoSlider[8]->setSliderPosition(border ? w.paintGradient.border.kind
                                                : w.paintGradient.background.kind);
    w.ui->slider[8]->setSliderPosition(border ? w.paintGradient.border.stopPosition
                                              : w.paintGradient.background.stopPosition);
}

// The border puts its settings back before its dialog opens, the background
// after: both as the paint mode has always done.
void openPaintDialog(pelmora &w, Side side, int target)
{
    if (side == Side::Border)
        restoreSideSliders(w, side);
    w.enableColor(target);
    if (side == Side::Background)
        restoreSideSliders(w, side);
}

void paintColourToggle(pelmora &w, Layer chosen)
{
    const PaintLayer &layer = kLayers[chosen];
    chooseLayer(w, chosen);
    const QString title = layer.title ? pelmora::tr(layer.title)
                                      : names::windowTitle(w.pelmoraLayoutName) + pelmora::tr(" Paint");
    w.setColorDialogTitle(23, title);
    QColorDialog &dialog = w.colorDialog(23);
    dialog.setWindowIcon(layer.icon ? QIcon(QStringLiteral(":/new/prefix1/english.gif")) : QIcon());
    dialog.move(layer.x, layer.y);
    switchLayerOn(w, layer);
    openPaintDialog(w, layer.side, 23);
}

void paintGradientToggle(pelmora &w, Layer chosen)
{
    const PaintLayer &layer = kLayers[chosen];
    chooseLayer(w, chosen);
    w.colorDialog(24).move(725, 90);
    switchLayerOn(w, layer);
    openPaintDialog(w, layer.side, 24);
}

// The layers whose radio is checked take their paint mode on OK, in this
// order; OK of the gradient dialog leaves the border's flag to its toggle.
constexpr Layer kAcceptOrder23[] = {Border, Background, Lowercase, Uppercase, Pelmora};
constexpr Layer kAcceptOrder24[] = {Pelmora, Background, Lowercase, Uppercase};

} // namespace

void pelmora::rainbowUppercase() { paintColourToggle(*this, Uppercase); }
void pelmora::rainbowLowercase() { paintColourToggle(*this, Lowercase); }
void pelmora::rainbowBackground() { paintColourToggle(*this, Background); }
void pelmora::rainbowBorder_function() { paintColourToggle(*this, Border); }
void pelmora::rainbowPelmora() { paintColourToggle(*this, Pelmora); }
void pelmora::rainbowBackgroundGradient() { paintGradientToggle(*this, Background); }
void pelmora::rainbowBorderGradient_function() { paintGradientToggle(*this, Border); }

// The brush is live while a paint dialog is open. Dialog 24 is titled by the
// side its toggle has just chosen.
void pelmora::paintDialogOpened(int target)
{
    if (target == 23) {
        paintSolidOpen = true;
        return;
    }
    if (ui->rainbowBackground->isChecked())
        setColorDialogTitle(24, tr("Paint Background-Gradient"));
    if (ui->rainbowBorder->isChecked())
        setColorDialogTitle(24, tr("Paint Border-Gradient"));
    paintGradientOpen = true;
}

void pelmora::paintDialogAccepted(int target)
{
    if (target == 23) {
        paintSolidOpen = false;
        for (Layer l : kAcceptOrder23) {
            if (radioOf(*this, kLayers[l])->isChecked())
                switchLayerOn(*this, kLayers[l]);
        }
        return;
    }
    paintGradientOpen = false;
    for (Layer l : kAcceptOrder24) {
        if (radioOf(*this, kLayers[l])->isChecked())
            switchLayerOn(*this, kLayers[l]);
    }
}

// Constructor step: a click on a layer's radio, also on the checked one,
// opens the paint colour dialog for that layer.
void pelmora::connectPaintToggles()
{
    connect(ui->rainbowLowercase, &QRadioButton::clicked, this, &pelmora::rainbowLowercase);
    connect(ui->rainbowUppercase, &QRadioButton::clicked, this, &pelmora::rainbowUppercase);
    connect(ui->rainbowBackground, &QRadioButton::clicked, this, &pelmora::rainbowBackground);
    connect(ui->rainbowBorder, &QRadioButton::clicked, this, &pelmora::rainbowBorder_function);
    connect(ui->rainbowPelmora, &QRadioButton::clicked, this, &pelmora::rainbowPelmora);
}

// OK of the paint colour: the background colour serves every layer but the
// border.
void pelmora::newColor23(const QColor &color)
{
    const QString text = gradients::rgbaText(color, gradients::Ending::Blank);
    if (ui->rainbowBackground->isChecked() || ui->rainbowPelmora->isChecked()
        || ui->rainbowLowercase->isChecked() || ui->rainbowUppercase->isChecked()) {
        paintGradient.background.colorName = color.name();
        paintGradient.background.color = text;
    }
    if (ui->rainbowBorder->isChecked()) {
        paintGradient.border.colorName = color.name();
        paintGradient.border.color = text;
    }
    grad(8);
}
