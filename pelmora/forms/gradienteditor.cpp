/*
 * Builds one gradient editor from a GradientEditorSpec. Each helper creates its widget only when
 * the Place has a name and otherwise returns null, so the returned GradientEditor holds null for
 * every element the spec leaves out. Elements are created in the struct's member order: captions,
 * ticks, note, pickers, swap button, swatches, sliders, spin box, radios. That order also sets
 * their first stacking. The second picker, swap button, swatches, the three sliders and the spin
 * box are also written into the shared GradientEditorFamilies, at the slot given by the trailing
 * digits of their object name. Looks come from this file's fixed style literals, and no text is
 * set.
 */
#include "forms/gradienteditor.h"

#include "forms/formkit.h"

#include <QPixmap>

namespace {

// Look of the two "Gradient" captions, and the radio style when the spec gives none; bold10 below
// is the look of the smaller captions.
const char *const bold13 =
    "font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
const char *const bold10 =
    "font: 10pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
const char *const tickStyle = "color: rgb(0, 0, 0);\nfont: 10pt \"Calibri\";";
const char *const rangeStyle = "color: rgb(0, 0, 0);\nfont: italic 8pt \"MS Shell Dlg 2\";";
const char *const swapStyle = "color: rgb(0, 0, 0);\nfont: 18pt \"Wingdings 3\";\n\n \n";
// Resource loaded into both colour pickers; if it cannot be loaded, QPixmap is null and the picker
// shows no picture.
const char *const pickerPicture = ":/new/prefix1/colorPicker.png";

// Each swatch shows the shape that slider value k selects, in gold and black.
const char *const swatchStyles[6] = {
    "background-color: gold;\n\n\nfont: 10pt \"Calibri\";\nfont-weight: bold;",
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 gold,      stop: 1 "
    "black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;",
    "background-color: qlineargradient(x1: 0, y1: 0,   x2: 1,      y2: 0,  \nstop: 0 gold,      "
    "stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;",
    "background-color: qlineargradient(x1: .8, y1: .8,   x2: 0,   y2: 0,  \nstop: 0 gold,      "
    "stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;",
    " background-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     "
    "fy:0.5,      \nstop: 0 gold,      stop: 1 black);\n\n\n\nfont: 13pt \"Calibri\";\nfont-weight: "
    "bold;",
    "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     "
    "fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\n"
    "font-weight: bold;",
};

using Place = GradientEditorPlace;

// The number at the end of an object name: the widget's slot in its family.
int familyIndex(const char *name)
{
    // Walks back over trailing digits: "grad275" stops at i = 4, so mid(4) is "275" and the result
    // is 275. A name with no trailing digits leaves an empty string, which toInt turns into 0.
    QString s = QString::fromLatin1(name);
    int i = s.size();
    while (i > 0 && s.at(i - 1).isDigit())
        --i;
    return s.mid(i).toInt();
}

// N is deduced from the family array, so grad is checked against 276 and the other families
// against 28. An index of 0 or out of range fires the assertion in debug builds; in release builds
// it is dropped and the slot keeps its old value. Example: "sliderBorderWidth5" gives 5, which is
// below 28, so slot 5 is written.
template <class W, int N>
void store(W *(&family)[N], W *widget, const char *name)
{
    const int index = familyIndex(name);
    Q_ASSERT(index > 0 && index < N);
    if (index > 0 && index < N)
        family[index] = widget;
}

// A null name gives nullptr. The tick loops therefore leave a missing tick null instead of
// creating an unnamed label.
QLabel *caption(QWidget *parent, const Place &p, const char *style)
{
    if (!p.name)
        return nullptr;
    return formkit::label(parent, p.name, p.x, p.y, p.w, p.h, style);
}

QLabel *picker(QWidget *parent, const Place &p)
{
    if (!p.name)
        return nullptr;
    // setScaledContents stretches the picture to the Place's width and height, whatever the
    // picture's own size.
    QLabel *l = formkit::label(parent, p.name, p.x, p.y, p.w, p.h);
    l->setPixmap(QPixmap(pickerPicture));
    l->setScaledContents(true);
    return l;
}

// Every slider starts at 0 and moves by 1 per step. A tickInterval of 0 leaves Qt's default
// interval. ticksAbove false skips setTickPosition, so the slider keeps QSlider's default of no
// ticks.
QSlider *slider(QWidget *parent, const Place &p, int maximum, int value, int pageStep,
                int tickInterval, bool ticksAbove = true)
{
    if (!p.name)
        return nullptr;
    QSlider *s = formkit::slider(parent, p.name, p.x, p.y, p.w, p.h, 0, maximum, value);
    s->setSingleStep(1);
    s->setPageStep(pageStep);
    if (ticksAbove)
        s->setTickPosition(QSlider::TicksAbove);
    if (tickInterval > 0)
        s->setTickInterval(tickInterval);
    return s;
}

QRadioButton *radio(QWidget *parent, const Place &p, const char *style, bool checked)
{
    if (!p.name)
        return nullptr;
    return formkit::radio(parent, p.name, p.x, p.y, p.w, p.h, style, checked);
}

} // namespace

// Reads layout only and writes only to families and the returned struct. Every created widget has
// a parent, and Qt deletes it with that parent.
GradientEditor buildGradientEditor(QWidget *parent, const GradientEditorSpec &layout,
                                   GradientEditorFamilies &families)
{
    GradientEditor e;

    e.gradient1Caption = caption(parent, layout.gradient1Caption, bold13);
    e.gradient2Caption = caption(parent, layout.gradient2Caption, bold13);
    e.swapCaption = caption(parent, layout.swapCaption, bold10);
    e.targetCaption = caption(parent, layout.targetCaption, bold10);
    e.shapeCaption = caption(parent, layout.shapeCaption, bold10);
    e.widthCaption = caption(parent, layout.widthCaption, bold10);
    e.borderCaption = caption(parent, layout.borderCaption, bold10);
    // Both tick triples use tickStyle; a null Place in any slot leaves that tick null.
    for (int i = 0; i < 3; ++i)
        e.widthTick[i] = caption(parent, layout.widthTick[i], tickStyle);
    for (int i = 0; i < 3; ++i)
        e.borderTick[i] = caption(parent, layout.borderTick[i], tickStyle);
    e.rangeNote = caption(parent, layout.rangeNote, rangeStyle);

    // Only the second picker joins a family (colorPickerGradBottom). The first picker is reachable
    // only through the returned editor.
    e.gradient1Picker = picker(parent, layout.gradient1Picker);
    e.gradient2Picker = picker(parent, layout.gradient2Picker);
    if (e.gradient2Picker)
        store(families.colorPickerGradBottom, e.gradient2Picker, layout.gradient2Picker.name);

    // The reference is bound in the if-initializer, so the swap button and its family slot are
    // skipped together when the Place has no name.
    if (const Place &p = layout.swapButton; p.name) {
        e.swapButton = formkit::button(parent, p.name, p.x, p.y, p.w, p.h, swapStyle);
        store(families.swapGradient, e.swapButton, p.name);
    }

    for (int k = 0; k < 6; ++k) {
        const Place &p = layout.swatch[k];
        if (!p.name)
            continue;
        // A per-editor override wins over swatchStyles[k]; a null entry keeps the usual shape
        // style.
        const char *style = layout.swatchStyle[k] ? layout.swatchStyle[k] : swatchStyles[k];
        e.swatch[k] = formkit::label(parent, p.name, p.x, p.y, p.w, p.h, style);
        // Swatch names carry 10 * target + k: the colour texts read grad[10 * target + k]. Target
        // 27, swatch 5 is grad275, the last slot of the 276-entry array.
        store(families.grad, e.swatch[k], p.name);
    }

    // Shape slider range 0..5, starting at 1, with no explicit tick interval; page step and ticks
    // come from the spec.
    e.shapeSlider = slider(parent, layout.shapeSlider, 5, 1, layout.shapePageStep, 0,
                           layout.shapeTicksAbove);
    if (e.shapeSlider)
        store(families.hoSlider, e.shapeSlider, layout.shapeSlider.name);
    // Width slider 0..10 starting at 5, and border slider 0..10 starting at 0. Both have page step
    // 10, so one page move spans the whole range, and tick interval 1.
    e.widthSlider = slider(parent, layout.widthSlider, 10, 5, 10, 1);
    if (e.widthSlider)
        store(families.slider, e.widthSlider, layout.widthSlider.name);
    e.borderSlider = slider(parent, layout.borderSlider, 10, 0, 10, 1);
    if (e.borderSlider)
        store(families.sliderBorderWidth, e.borderSlider, layout.borderSlider.name);
    if (const Place &p = layout.spinBox; p.name) {
        // The spin box starts at 0; its upper bound is spinMaximum, 99 unless the spec changes it.
        e.spinBox = formkit::spinBox(parent, p.name, p.x, p.y, p.w, p.h, 0, layout.spinMaximum, 0);
        store(families.spinBox, e.spinBox, p.name);
    }

    // Radios may go into another container. Both radios share one parent, so as sibling
    // QRadioButtons they are auto-exclusive.
    QWidget *radioParent = layout.radioParent ? layout.radioParent : parent;
    const char *radioStyle = layout.radioStyle ? layout.radioStyle : bold13;
    e.backgroundRadio =
        radio(radioParent, layout.backgroundRadio, radioStyle, layout.backgroundChecked);
    // Only the background radio can start checked; the border radio always starts unchecked.
    e.borderRadio = radio(radioParent, layout.borderRadio, radioStyle, false);

    return e;
}
