#ifndef GRADIENTEDITOR_H
#define GRADIENTEDITOR_H

// The gradient editor of the colour options, built from a table of names and
// places. Every gradient target (1 keys, 2 pressed keys, 3 hovered keys,
// 4 highlighted keys, 5 finished keys, 6 guide lines, 7 wallpaper, 8 paint,
// 27 Game Play fields) has one editor; they differ only by their data.
//
// Use:
//   static const GradientEditorSpec layout = { ... };   // names and places
//   GradientEditor editor = buildGradientEditor(parent, layout, *this);
//
// - GradientEditorSpec: one Place per element. A Place whose name is null is
//   not created, so an editor without border controls or without the
//   Background/Border radios simply leaves those Places empty. Geometry is in
//   the parent's coordinates, as in the form tables.
// - The builder gives every element its fixed look (the caption, tick, note,
//   picker, swap button and swatch style sheets, the slider ranges, ticks and
//   steps, the spin box range, focus policies) and creates the elements in the
//   order of the struct's members. It sets no text: the area's texts file
//   captions the returned widgets. It makes no raise calls: a container with
//   its own stacking list raises the children afterwards with
//   formkit::raiseInOrder (raising in creation order reproduces creation order).
// - GradientEditor: the created widgets, null for elements not created.
// - GradientEditorFamilies: the numbered families the editors make, each
//   indexed by the number in the object name (`grad275` is grad[275],
//   `sliderBorderWidth5` is sliderBorderWidth[5], `swapGradient27` is
//   swapGradient[27]); slot 0 unused. The builder stores every family widget
//   it creates there. Areas of the main form whose widgets belong to these
//   families derive from it *virtually*, so Ui_pelmora holds one copy and
//   ui->hoSlider[27] is not ambiguous. An area that creates a family member
//   without the builder (e.g. a swap button outside its editor) stores it here
//   by hand.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

// Name and geometry of one element; a null name means "not created".
struct GradientEditorPlace
{
    const char *name = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
};

struct GradientEditorSpec
{
    using Place = GradientEditorPlace;

    // Captions (labels): "Gradient 1", "Gradient 2" in bold 13 pt; the others
    // in bold 10 pt.
    Place gradient1Caption, gradient2Caption, swapCaption, targetCaption;
    Place shapeCaption, widthCaption, borderCaption;
    // Scale labels "0", "5", "10" over the gradient width and border width sliders.
    Place widthTick[3], borderTick[3];
    // The note under the spin box that gives its range.
    Place rangeNote;
    // Colour pickers of the two gradient colours (colorPicker.png, scaled).
    Place gradient1Picker, gradient2Picker;
    // The push button that swaps the two gradient colours.
    Place swapButton;
    // Shape swatches k = 0..5; swatchStyle[k] replaces the usual literal of
    // shape k where an editor's swatch differs (null: the usual one).
    Place swatch[6];
    const char *swatchStyle[6] = {};
    // Shape slider 0..5 (value 1), gradient width slider 0..10 (value 5),
    // border width slider 0..10 (value 0), border width spin box 0..spinMaximum.
    Place shapeSlider;
    int shapePageStep = 10;
    bool shapeTicksAbove = true; // false: the shape slider draws no ticks
    Place widthSlider, borderSlider, spinBox;
    int spinMaximum = 99;
    // The Background/Border radio pair, created in radioParent (null: the
    // editor's parent); radioStyle null means bold 13 pt.
    Place backgroundRadio, borderRadio;
    QWidget *radioParent = nullptr;
    const char *radioStyle = nullptr;
    bool backgroundChecked = false;
};

struct GradientEditor
{
    QLabel *gradient1Caption = nullptr, *gradient2Caption = nullptr;
    QLabel *swapCaption = nullptr, *targetCaption = nullptr;
    QLabel *shapeCaption = nullptr, *widthCaption = nullptr, *borderCaption = nullptr;
    QLabel *widthTick[3] = {}, *borderTick[3] = {};
    QLabel *rangeNote = nullptr;
    QLabel *gradient1Picker = nullptr, *gradient2Picker = nullptr;
    QPushButton *swapButton = nullptr;
    QLabel *swatch[6] = {};
    QSlider *shapeSlider = nullptr, *widthSlider = nullptr, *borderSlider = nullptr;
    QSpinBox *spinBox = nullptr;
    QRadioButton *backgroundRadio = nullptr, *borderRadio = nullptr;
};

struct GradientEditorFamilies
{
    QLabel *grad[276] = {};                 // grad10..grad85, grad270..grad275
    QSlider *hoSlider[28] = {};             // shape sliders
    QSlider *slider[28] = {};               // gradient width sliders
    QSlider *sliderBorderWidth[28] = {};    // border width sliders
    QSpinBox *spinBox[28] = {};             // border width spin boxes
    QLabel *colorPickerGradBottom[28] = {}; // pickers of the second gradient colour
    QPushButton *swapGradient[28] = {};     // swap buttons
};

GradientEditor buildGradientEditor(QWidget *parent, const GradientEditorSpec &layout,
                                   GradientEditorFamilies &families);

#endif
