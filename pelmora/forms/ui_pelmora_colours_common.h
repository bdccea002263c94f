#ifndef UI_PELMORA_COLOURS_COMMON_H
#define UI_PELMORA_COLOURS_COMMON_H

// Helpers and style literals shared by the files that build the colour
// options of the main form (ui_pelmora_colours*.cpp, texts_colours.cpp).

#include "forms/formkit.h"
#include "forms/gradienteditor.h"
#include "forms/ui_pelmora_colours.h"

#include <QList>
#include <QPixmap>

namespace colourforms {

// An object name with the member of the form that points to the widget.
template <class W>
struct Named
{
    const char *name = nullptr;
    W *Ui_pelmoraColours::*member = nullptr;
};

#define L(x) colourforms::Named<QLabel>{#x, &Ui_pelmoraColours::x}
#define R(x) colourforms::Named<QRadioButton>{#x, &Ui_pelmoraColours::x}
#define F(x) colourforms::Named<QFrame>{#x, &Ui_pelmoraColours::x}

inline const char *const bold13 =
    "font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
inline const char *const bold10 =
    "font: 10pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);";
inline const char *const whiteBackdrop = "background-color: rgb(255, 255, 255);";
inline const char *const titleStyle = "color: rgb(0, 0, 0);\nfont: 16pt \"MS Shell Dlg 2\";";
inline const char *const glyphStyle = "color: rgb(0, 0, 0);\nfont: 22pt \"Wingdings\";\n\n \n";
inline const char *const dotStyle = "background-color: rgb(255, 0, 0);\nborder-radius: none;\n\n \n";
inline const char *const covingtonStyle = " \nfont: 16pt \"Covington\";\n ";
inline const char *const copperplateStyle =
    " font: 13pt \"Copperplate Gothic Bold\";\n\n\nfont: 16pt \"SF Covington\";\n \nfont-weight: "
    "bold;\n";
inline const char *const blackBarStyle =
    "color: rgb(0, 0, 0);\nbackground-color: rgb(0, 0, 0);\n \n\n\n";
inline const char *const asteriskStyle = "color: rgb(0, 0, 0);\nfont:  10pt \"MS Shell Dlg 2\";";
inline const char *const leaderStyle =
    "border: 1px  solid  black;\nbackground-color: rgb(255, 255, 255);";
inline const char *const blueBarStyle = "background-color: rgb(0, 0, 255);";
inline const char *const titlePicture = "transparent_text_effectCov.png";
inline const char *const pickerPicture = "colorPicker.png";
inline const char *const cpPicture = "cp.png";

inline QString resource(const char *file)
{
    return QStringLiteral(":/new/prefix1/") + QString::fromLatin1(file);
}

// A tab page: created without a parent, the tab widget adopts it on addTab
// (with an empty title; the text pass sets the titles).
inline QWidget *newPage(const char *name)
{
    QWidget *page = new QWidget();
    page->setObjectName(QString::fromLatin1(name));
    return page;
}

// Shows a resource picture scaled to the label.
inline void setPicture(QLabel *label, const char *file)
{
    label->setPixmap(QPixmap(resource(file)));
    label->setScaledContents(true);
}

inline QLabel *pictureLabel(QWidget *parent, const char *name, int x, int y, int w, int h,
                            const char *style, const char *file)
{
    QLabel *l = formkit::label(parent, name, x, y, w, h, QString::fromUtf8(style ? style : ""));
    setPicture(l, file);
    return l;
}

// The glyph and bar labels of the pages' pictograms.
inline QLabel *mouseLabel(QWidget *parent, const char *name, int x, int y, int w, int h,
                          const char *style)
{
    QLabel *l = formkit::label(parent, name, x, y, w, h, QString::fromUtf8(style));
    l->setMouseTracking(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    formkit::setFont(l, QStringLiteral("Calibri"));
    return l;
}

// A sunken divider line.
inline QFrame *line(QWidget *parent, const char *name, int x, int y, int w, int h,
                    QFrame::Shape shape = QFrame::VLine)
{
    return formkit::frame(parent, name, x, y, w, h, shape, QFrame::Sunken);
}

// Raises the given children in list order; null entries (elements a page
// does not have) are passed over.
inline void raiseInOrder(QWidget *container, const QList<QWidget *> &widgets)
{
    QStringList names;
    for (QWidget *w : widgets) {
        if (w)
            names << w->objectName();
    }
    formkit::raiseInOrder(container, names);
}

// Names of one gradient editor's widgets; the named ones also fill their
// member of the form, the family ones are stored by the builder.
struct EditorNames
{
    Named<QLabel> gradient1Caption, gradient2Caption, swapCaption, targetCaption, shapeCaption,
        widthCaption, borderCaption;
    Named<QLabel> widthTick[3], borderTick[3];
    Named<QLabel> rangeNote, gradient1Picker;
    Named<QRadioButton> backgroundRadio, borderRadio;
    const char *gradient2Picker = nullptr, *swapButton = nullptr;
    const char *swatch[6] = {};
    const char *shapeSlider = nullptr, *widthSlider = nullptr, *borderSlider = nullptr,
               *spinBox = nullptr;
};

// The editor as it stands on the colour pages (pages 0 to 4 and 6).
inline GradientEditorSpec pageEditorSpec(const EditorNames &n, int gradient2Width)
{
    auto at = [](const char *name, int x, int y, int w, int h) {
        return name ? GradientEditorPlace{name, x, y, w, h} : GradientEditorPlace{};
    };
    GradientEditorSpec s;
    s.gradient1Caption = at(n.gradient1Caption.name, 390, 122, 84, 20);
    s.gradient2Caption = at(n.gradient2Caption.name, 568, 122, gradient2Width, 20);
    s.swapCaption = at(n.swapCaption.name, 472, 184, 87, 16);
    s.targetCaption = at(n.targetCaption.name, 432, 206, 37, 49);
    s.shapeCaption = at(n.shapeCaption.name, 691, 70, 53, 35);
    s.widthCaption = at(n.widthCaption.name, 691, 132, 49, 35);
    s.borderCaption = at(n.borderCaption.name, 691, 200, 45, 35);
    const int tickX[3] = {764, 829, 892}, tickW[3] = {12, 12, 17};
    for (int i = 0; i < 3; ++i) {
        s.widthTick[i] = at(n.widthTick[i].name, tickX[i], 122, tickW[i], 17);
        s.borderTick[i] = at(n.borderTick[i].name, tickX[i], 192, tickW[i], 17);
    }
    s.rangeNote = at(n.rangeNote.name, 916, 230, 65, 16);
    s.gradient1Picker = at(n.gradient1Picker.name, 424, 140, 45, 45);
    s.gradient2Picker = at(n.gradient2Picker, 568, 140, 45, 45);
    s.swapButton = at(n.swapButton, 500, 154, 30, 27);
    for (int k = 0; k < 6; ++k)
        s.swatch[k] = at(n.swatch[k], 754 + 26 * k, 46, 25, 25);
    s.shapeSlider = at(n.shapeSlider, 762, 78, 141, 27);
    s.widthSlider = at(n.widthSlider, 762, 138, 141, 27);
    s.borderSlider = at(n.borderSlider, 762, 208, 141, 27);
    s.spinBox = at(n.spinBox, 936, 206, 42, 22);
    s.backgroundRadio = at(n.backgroundRadio.name, 478, 210, 105, 17);
    s.borderRadio = at(n.borderRadio.name, 478, 234, 93, 17);
    return s;
}

// Points the form's named members at the editor's widgets.
inline void bindEditor(Ui_pelmoraColours &form, const EditorNames &n, const GradientEditor &e)
{
    auto bind = [&form](auto named, auto *widget) {
        if (named.member)
            form.*named.member = widget;
    };
    bind(n.gradient1Caption, e.gradient1Caption);
    bind(n.gradient2Caption, e.gradient2Caption);
    bind(n.swapCaption, e.swapCaption);
    bind(n.targetCaption, e.targetCaption);
    bind(n.shapeCaption, e.shapeCaption);
    bind(n.widthCaption, e.widthCaption);
    bind(n.borderCaption, e.borderCaption);
    for (int i = 0; i < 3; ++i) {
        bind(n.widthTick[i], e.widthTick[i]);
        bind(n.borderTick[i], e.borderTick[i]);
    }
    bind(n.rangeNote, e.rangeNote);
    bind(n.gradient1Picker, e.gradient1Picker);
    bind(n.backgroundRadio, e.backgroundRadio);
    bind(n.borderRadio, e.borderRadio);
}

} // namespace colourforms

#endif
