// Pages 4 to 9 of the colour options: finished characters, wallpaper, paint,
// paint instructions, theme files and preset themes.

#include "forms/ui_pelmora_colours.h"

#include "forms/formkit.h"
#include "forms/ui_pelmora_colours_common.h"

#include <QButtonGroup>

using namespace colourforms;

namespace {

using M = Ui_pelmoraColours;

// The picker legend at the lower left: mouse glyph, red button dot, picker
// icon and colour picker picture, at (dx, dy) from their usual place.
struct Legend
{
    // Filled by legend(); glyph, dot and picture are always created, while icon is null when
    // legend() is given no icon name.
    QLabel *glyph, *dot, *icon, *picture;
};

// Builds the four legend labels at fixed offsets from a base point of (116, 218), shifted by (dx,
// dy). For example, with dx = -108 the glyph lands at x 8, the dot at 22, the icon at 42 and the
// picture at 82; y values are unchanged when dy is 0.
Legend legend(QWidget *page, const char *glyph, const char *dot, const char *icon,
              const char *picture, int dx = 0, int dy = 0)
{
    Legend l;
    // The dot is placed 14 px right of and 12 px below the glyph's corner, so that the red spot
    // falls on the mouse glyph's button.
    l.glyph = formkit::label(page, glyph, 116 + dx, 218 + dy, 31, 35, glyphStyle);
    l.dot = formkit::label(page, dot, 130 + dx, 230 + dy, 6, 4, dotStyle);
    // A null icon name creates no label, and the Legend's icon stays null. The page's raise list
    // then skips it.
    l.icon = icon ? pictureLabel(page, icon, 150 + dx, 223 + dy, 30, 30, "", pickerPicture)
                  : nullptr;
    l.picture = pictureLabel(page, picture, 190 + dx, 221 + dy, 55, 31, "", cpPicture);
    return l;
}

QLabel *title(QWidget *page, const char *name)
{
    // All titles share one 333x59 rectangle at (6, 8) and one title picture; only the object name
    // changes from page to page.
    return pictureLabel(page, name, 6, 8, 333, 59, titleStyle, titlePicture);
}

const char *const charactersStyle =
    "color: rgb(0, 0, 0);font: 13pt \"Calibri\";font-weight: bold;";
const char *const stepStyle = "color: rgb(0, 0, 0);\nfont: 12pt \"Calibri\";";
const char *const paintNoteStyle = " \ncolor: rgb(0, 0, 255);\nfont: 12pt \"Calibri\";";
// Used on the paint page both for the Background and Border radios (through the editor spec) and
// for the rainbowBoth check box.
const char *const rainbowStyle = "font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-"
                                 "weight: bold;\n\n\n\n\ncolor: rgb(0, 0, 0);";
const char *const rainbowRowStyle = "font: 10pt \"MS Shell Dlg 2\";";
const char *const bridgeStyle = "\nborder: 1px solid black;\nborder-radius: none;\n ";

// Field order follows EditorNames. Empty braces and nullptr leave a slot without a name, so
// pageEditorSpec gives it an empty place and bindEditor skips it. This editor has no border
// caption, border ticks, range note, Border radio, border slider or spin box.
const EditorNames finishedEditor = {
    L(label_122), L(label_139), L(label_177), L(label_183), L(label_182), L(label_178), {},
    {L(label_176), L(label_184), L(label_179)}, {}, {}, L(colorPickerFBg), R(backgroundHi_2), {},
    "colorPickerGradBottom5", "swapGradient5",
    {"grad50", "grad51", "grad52", "grad53", "grad54", "grad55"}, "hoSlider5", "slider5",
    nullptr, nullptr};

// Unlike the finished-characters editor, this one fills every slot of EditorNames, including the
// border row, the range note, both radios and the spin box.
const EditorNames paintEditor = {
    L(label_44), L(label_54), L(label_194), L(label_192), L(label_189), L(label_191), L(label_193),
    {L(label_185), L(label_195), L(label_187)}, {L(label_30), L(label_188), L(label_45)},
    L(label_71), L(colorPickerRainbowBg), R(rainbowBackground), R(rainbowBorder),
    "colorPickerGradBottom8", "swapGradient8",
    {"grad80", "grad81", "grad82", "grad83", "grad84", "grad85"}, "hoSlider8", "slider8",
    "sliderBorderWidth8", "spinBox8"};

// The cell samples of page 4 look like Alphabet Bar cells.
QLabel *sampleCell(QWidget *page, const char *name, int x)
{
    // Each cell is 35x35 at y 72. The callers place them at x 462, 500 and 538, which leaves a 3
    // px gap between neighbours.
    QLabel *l = formkit::label(page, name, x, 72, 35, 35,
                               "background-color:  rgb(115, 115, 115);\ncolor: white;\nfont: "
                               "19pt \"Arial Unicode MS\";\nborder-radius:12px; ",
                               QFrame::Box);
    formkit::setFont(l, QStringLiteral("Arial Unicode MS"), 19, false, false, 50);
    l->setMargin(1);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    l->setMouseTracking(true);
    // Lets drag-and-drop events reach these labels; any handling of the drops happens outside this
    // file.
    l->setAcceptDrops(true);
    return l;
}

// The four preview labels of the paint page share one 80x80 box at (478, 20) and are stacked. Only
// the alignment and the style sheet differ, so each text sits in its own corner over a common
// background.
QLabel *previewLabel(QWidget *page, const char *name, const char *style, Qt::Alignment align)
{
    QLabel *l = formkit::label(page, name, 478, 20, 80, 80, QString::fromUtf8(style), QFrame::Box);
    l->setMargin(0);
    // An indent of -1 is QLabel's default, under which the label works out its own indent from its
    // frame.
    l->setIndent(-1);
    l->setMouseTracking(true);
    formkit::setFont(l, QStringLiteral("Calibri"), 20, false, false, 50);
    // An empty Qt::Alignment converts to false, so passing {} keeps QLabel's default alignment
    // instead of setting one.
    if (align)
        l->setAlignment(align);
    return l;
}

// One sample key of a preset theme and the labels describing it.
struct ThemeSample
{
    // The top-left corner shared by the sample's background, upper and pelm labels. Only the lower
    // label uses lowerY instead of y.
    int x, y;
    const char *bgName, *bgStyle;
    const char *upperName, *upperStyle;
    const char *lowerName, *lowerStyle;
    int lowerY;
    // The pelm label takes upperStyle, so its text shares the colour of the upper label.
    const char *pelmName;
};

// The three samples sit 322 px apart (x 124, 446, 768). Theme 2's lower label is set at y 72, 2 px
// below the others.
const ThemeSample themeSamples[3] = {
    {124, 70, "theme1Bg",
     "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 gold,      stop: 1 "
     "black);\n\n\nborder-width:10px;\nborder-style: solid;\n\n\nborder-color:  "
     "qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,  "
     "    stop: 0 gold,      stop: 1 black);",
     "theme1_2", "background-color: transparent;\n\ncolor: white;", "theme1",
     " background-color: transparent;\n\ncolor:  #ffffff;", 70, "themePelm1"},
    {446, 70, "theme2Bg",
     "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5,\n          "
     "          stop: 0  gold, stop: .6  black);\n\nborder-width: 6px;\nborder-style: "
     "solid;\nborder-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     "
     "fy:0.5,      \nstop: 0 gold,      stop: 1 black);",
     "theme2_2", "background-color: transparent;\n\ncolor: yellow;", "theme2",
     " background-color: transparent;\ncolor: #ffff00;", 72, "themePelm2"},
    {768, 70, "theme3Bg",
     "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5\n          "
     "               stop : 0 blue, stop: .3  black);",
     "theme3_2", " background-color: transparent;\ncolor: #65307f;", "theme3",
     " background-color: transparent;\n\ncolor: #00557f;", 70, "themePelm3"},
};

// Columns of legend labels under the theme samples.
struct LegendLine
{
    Named<QLabel> label;
    // Each line sets its own y, width and height; the x comes from the column that holds it.
    int y, w, h;
    bool bold;
};

struct LegendColumn
{
    int x;
    // Columns with only six lines end with an empty entry, whose null name makes
    // setupPresetThemePage skip it.
    LegendLine lines[7]; // heading first; unused lines have no name
};

// Columns start at x 36, 182, 354, 500, 672 and 818. The divider lines at 324 and 642 fall between
// the second and third columns and between the fourth and fifth.
const LegendColumn legendColumns[6] = {
    {36,
     {{L(label_66), 126, 89, 19, true}, {L(label_67), 142, 117, 17, false},
      {L(label_68), 162, 117, 17, false}, {L(label_69), 182, 117, 17, false},
      {L(label_125), 202, 117, 17, false}, {L(label_79), 222, 95, 17, false},
      {L(label_234), 238, 102, 19, true}}},
    {182,
     {{L(label_77), 126, 89, 19, true}, {L(label_76), 142, 117, 17, false},
      {L(label_78), 162, 119, 17, false}, {L(label_75), 182, 117, 17, false},
      {L(label_127), 202, 117, 17, false}, {L(label_74), 222, 117, 17, false},
      {L(label_233), 238, 116, 19, true}}},
    {354,
     {{L(label_91), 126, 89, 19, true}, {L(label_73), 142, 117, 19, false},
      {L(label_92), 162, 117, 19, false}, {L(label_72), 182, 117, 19, false},
      {L(label_130), 202, 117, 17, false}, {L(label_232), 238, 110, 19, true}, {}}},
    {500,
     {{L(label_82), 126, 89, 19, true}, {L(label_90), 142, 117, 19, false},
      {L(label_87), 162, 119, 19, false}, {L(label_80), 182, 117, 19, false},
      {L(label_129), 202, 117, 17, false}, {L(label_88), 222, 117, 19, false},
      {L(label_231), 238, 112, 19, true}}},
    {672,
     {{L(label_123), 126, 89, 19, true}, {L(label_113), 146, 117, 19, false},
      {L(label_124), 168, 117, 19, false}, {L(label_95), 190, 117, 19, false},
      {L(label_180), 212, 117, 17, false}, {L(label_202), 238, 108, 19, true}, {}}},
    {818,
     {{L(label_107), 126, 142, 19, true}, {L(label_119), 146, 117, 19, false},
      {L(label_117), 168, 119, 19, false}, {L(label_102), 190, 117, 19, false},
      {L(label_137), 212, 117, 17, false}, {L(label_224), 238, 126, 19, true}, {}}},
};

const char *const legendBoldStyle =
    "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nfont-weight:  bold;\n ";
// Differs from legendBoldStyle only in whitespace and is chosen for label_77 alone, by the member
// comparison in setupPresetThemePage.
const char *const legendBoldStyle77 =
    "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n font-weight:  bold;";
const char *const legendPlainStyle = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n ";

} // namespace

// Builds the finished-characters page: title, legend, sample cells and a gradient editor without a
// border row, then appends the page to the tab widget.
void Ui_pelmoraColours::setupFinishedPage()
{
    // The page pointer is stored in the form member and also kept in a local for the calls below.
    QWidget *page = tab_5 = newPage("tab_5");
    // A white label that covers the whole page acts as its backdrop. It is first in the raise
    // list, so it stays under every other child.
    label_24 = formkit::label(page, "label_24", 0, -6, 1006, 271, whiteBackdrop);
    colorMadness_11 = title(page, "colorMadness_11");
    line_13 = line(page, "line_13", 356, 6, 3, 250);
    const Legend lg = legend(page, "label_138", "label_140", "colorPickerD_7", "label_49");
    label_138 = lg.glyph;
    label_140 = lg.dot;
    colorPickerD_7 = lg.icon;
    label_49 = lg.picture;
    colorPickerF = pictureLabel(page, "colorPickerF", 494, 12, 45, 45, "", pickerPicture);
    label_121 = formkit::label(page, "label_121", 390, 54, 87, 20, charactersStyle);
    // The dem slots 1, 6 and 2 are filled left to right at x 462, 500 and 538. Other dem slots are
    // not set here.
    dem[1] = sampleCell(page, "dem1", 462);
    dem[6] = sampleCell(page, "dem6", 500);
    dem[2] = sampleCell(page, "dem2", 538);
    label_48 = pictureLabel(page, "label_48", 24, 108, 292, 36,
                            "font: 13pt \"Calibri\";font-weight: bold;\n ",
                            "AlphabetBarFinished.png");

    // A width of 79 is given to the second gradient caption, which pageEditorSpec places at x 568.
    GradientEditorSpec layout = pageEditorSpec(finishedEditor, 79);
    // These fields are not set by pageEditorSpec, so each page sets its own values after taking
    // the shared layout.
    layout.shapeTicksAbove = false;
    layout.backgroundChecked = true;
    const GradientEditor ed = buildGradientEditor(page, layout, *this);
    bindEditor(*this, finishedEditor, ed);
    // The page has no Border radio. A radio without siblings would uncheck
    // on a click and leave the editor with no target; a one-button exclusive
    // group keeps Background checked.
    auto *backgroundOnly = new QButtonGroup(page);
    backgroundOnly->setObjectName(QStringLiteral("backgroundHi_2Group"));
    backgroundOnly->addButton(backgroundHi_2);

    // addTab appends, so the tab's index is the number of pages added before it; the page is
    // reparented to the tab widget here.
    tabWidget->addTab(page, QString());
    // Children are raised in list order, so later entries end up above earlier ones, and the
    // backdrop stays lowest. Editor parts that this page lacks are passed over when null.
    raiseInOrder(page, {label_24, colorMadness_11, line_13, label_138, label_140, colorPickerD_7,
                        label_49, label_48, label_121, dem[1], dem[6], dem[2], colorPickerF,
                        ed.gradient1Caption, ed.gradient1Picker, ed.gradient2Caption,
                        ed.gradient2Picker, ed.swapCaption, ed.targetCaption, ed.shapeCaption,
                        ed.widthCaption, ed.widthTick[0], ed.widthTick[1], ed.widthTick[2],
                        ed.shapeSlider, ed.widthSlider, ed.swapButton, ed.swatch[0],
                        ed.swatch[1], ed.swatch[2], ed.swatch[3], ed.swatch[4], ed.swatch[5],
                        ed.backgroundRadio});
}

// Builds the wallpaper page, which holds only the backdrop, title, divider, legend and one
// picture.
void Ui_pelmoraColours::setupWallpaperPage()
{
    QWidget *page = tab = newPage("tab");
    // This backdrop starts at x -2, 2 px further left than the finished page's backdrop.
    label_65 = formkit::label(page, "label_65", -2, -6, 1006, 271, whiteBackdrop);
    colorMadness_18 = title(page, "colorMadness_18");
    line_19 = line(page, "line_19", 356, 6, 3, 250);
    const Legend lg = legend(page, "label_310", "label_317", "colorPickerD_16", "label_311");
    label_310 = lg.glyph;
    label_317 = lg.dot;
    colorPickerD_16 = lg.icon;
    label_311 = lg.picture;
    label_26 = pictureLabel(page, "label_26", 94, 108, 151, 37,
                            "font: 13pt \"Calibri\";font-weight: bold;\nbackground-color: "
                            "transparent;",
                            "wallpaper.png");
    tabWidget->addTab(page, QString());
    // With no editor on this page, the raise order is simply the creation order.
    raiseInOrder(page, {label_65, colorMadness_18, line_19, label_310, label_317, colorPickerD_16,
                        label_311, label_26});
}

// Builds the paint page: a full gradient editor with border controls, four stacked preview labels,
// character-row radios, bridge options and two pointer legends.
void Ui_pelmoraColours::setupPaintPage()
{
    QWidget *page = tab_3111 = newPage("tab_3111");
    label_64 = formkit::label(page, "label_64", -2, -6, 1006, 271, whiteBackdrop);
    colorMadness_12 = title(page, "colorMadness_12");
    line_14 = line(page, "line_14", 356, 6, 3, 250);
    label_35 = formkit::label(page, "label_35", 390, 54, 80, 20,
                              "font: 13pt \"Calibri\";font-weight: bold;color: rgb(0, 0, 0);");

    // A width of 97 is given to the second gradient caption, wider than the 79 on the finished
    // page.
    GradientEditorSpec layout = pageEditorSpec(paintEditor, 97);
    layout.shapePageStep = 2;
    // Overrides the 105 px width that pageEditorSpec gives the Background radio, making it 107 px.
    layout.backgroundRadio.w = 107;
    // Further per-page overrides: the radios take the rainbow style, and Background starts
    // checked.
    layout.radioStyle = rainbowStyle;
    layout.backgroundChecked = true;
    const GradientEditor ed = buildGradientEditor(page, layout, *this);
    bindEditor(*this, paintEditor, ed);

    // The background preview comes first and has no alignment. Its black fill shows through the
    // three transparent labels that are stacked over it at the same spot.
    demoLetter4Bg = previewLabel(page, "demoLetter4Bg",
                                 "background-color:  black;\ncolor: white;\nfont: 20pt "
                                 "\"Calibri\";\n",
                                 {});
    // The lower-case sample sits bottom-right, the upper-case sample top-right and the pelm sample
    // top-left, all within the same 80x80 box.
    demoLetter4LowerCase = previewLabel(page, "demoLetter4LowerCase",
                                        "background-color: transparent;\ncolor: white;\n "
                                        "\nfont: 20pt \"Arial Unicode MS\";\n\nfont: 20pt "
                                        "\"Calibri\";\n",
                                        Qt::AlignRight | Qt::AlignBottom);
    demoLetter4Uppercase = previewLabel(page, "demoLetter4Uppercase",
                                        "background-color: transparent;\ncolor: white;\nfont: "
                                        "20pt \"Calibri\";\n",
                                        Qt::AlignRight | Qt::AlignTop);
    demoLetter4Pelm = previewLabel(page, "demoLetter4Pelm",
                                   "background-color: transparent;\ncolor: white;\nfont: 20pt "
                                   "\"Calibri\";\n",
                                   Qt::AlignLeft | Qt::AlignTop);

    // The character rows share the parent of Background/Border: one exclusive group.
    rainbowPelmora = formkit::radio(page, "rainbowPelmora", 394, 30, 81, 17, rainbowRowStyle);
    // The upper-case and lower-case rows share x 568 and lie 48 px apart vertically.
    rainbowUppercase = formkit::radio(page, "rainbowUppercase", 568, 30, 89, 17, rainbowRowStyle);
    rainbowLowercase = formkit::radio(page, "rainbowLowercase", 568, 78, 99, 17, rainbowRowStyle);
    // This radio also has the page as parent, so it falls into the same exclusive set as the
    // character rows and the Background and Border radios.
    rainbowEnglish_3 = formkit::radio(page, "rainbowEnglish_3", 228, 230, 17, 17);
    // A check box, so it is not part of the radio buttons' exclusive set.
    rainbowBoth = formkit::check(page, "rainbowBoth", 608, 240, 53, 17, rainbowStyle);
    // This caption sits between the divider lines at x 588 and 682, and rainbowBoth sits just
    // below it.
    label_196 = formkit::label(page, "label_196", 596, 192, 85, 43, bold10);
    line_17 = line(page, "line_17", 588, 190, 3, 60);
    line_18 = line(page, "line_18", 682, 190, 3, 60);
    label_98 = pictureLabel(page, "label_98", 114, 74, 112, 37, covingtonStyle, "paint.png");
    // The 353 px width spans the left half of the page up to the divider at x 356, and the text is
    // centred across it.
    label_287 = formkit::label(page, "label_287", 1, 118, 353, 20,
                               "color: rgb(0, 0, 0);\nfont: 11pt \"MS Shell Dlg 2\";\nfont-weight: "
                               "bold;\n ");
    label_287->setAlignment(Qt::AlignCenter);
    // Each bridge picture has its check box 6 px below its lower edge (145 + 44 = 189, box at
    // 195).
    label_285 = pictureLabel(page, "label_285", 38, 145, 73, 44, bridgeStyle, "bridge2.png");
    bridgeTop = formkit::check(page, "bridgeTop", 36, 195, 110, 17);
    label_284 = pictureLabel(page, "label_284", 224, 145, 73, 44, bridgeStyle, "bridge2.png");
    bridgeBottom = formkit::check(page, "bridgeBottom", 222, 195, 128, 17);
    label_290 = formkit::label(page, "label_290", 724, 6, 258, 18, paintNoteStyle);
    // The legend is moved 108 px left to make room for a second pointer legend at x 192, which is
    // built by hand below without a picker icon.
    const Legend first =
        legend(page, "label_190", "label_186", "colorPickerD_5", "label_41", -108, 0);
    label_190 = first.glyph;
    label_186 = first.dot;
    colorPickerD_5 = first.icon;
    label_41 = first.picture;
    // Same glyph and dot sizes and 14/12 px offset as legend(), anchored at x 192.
    label_96 = formkit::label(page, "label_96", 192, 218, 31, 35, glyphStyle);
    label_108 = formkit::label(page, "label_108", 206, 230, 6, 4, dotStyle);
    label_104 = pictureLabel(page, "label_104", 252, 222, 55, 31, "", cpPicture);

    tabWidget->addTab(page, QString());
    // The preview labels are raised after the gradient pickers. Bg comes first among the four, so
    // the transparent text labels stay above it. The border dividers, label_196, rainbowBoth and
    // the note are raised last and end on top.
    raiseInOrder(page, {label_64, colorMadness_12, line_14, label_190, label_186, colorPickerD_5,
                        label_41, label_96, label_108, rainbowEnglish_3, label_104, label_98,
                        label_287, label_285, bridgeTop, label_284, bridgeBottom, label_35,
                        rainbowPelmora, rainbowUppercase, rainbowLowercase, ed.gradient1Caption,
                        ed.gradient1Picker, ed.gradient2Caption, ed.gradient2Picker,
                        demoLetter4Bg, demoLetter4LowerCase, demoLetter4Uppercase,
                        demoLetter4Pelm, ed.swapCaption, ed.targetCaption, ed.shapeCaption,
                        ed.widthCaption, ed.borderCaption, ed.widthTick[0], ed.widthTick[1],
                        ed.widthTick[2], ed.borderTick[0], ed.borderTick[1], ed.borderTick[2],
                        ed.shapeSlider, ed.widthSlider, ed.borderSlider, ed.rangeNote,
                        ed.swapButton, ed.swatch[0], ed.swatch[1], ed.swatch[2], ed.swatch[3],
                        ed.swatch[4], ed.swatch[5], ed.spinBox, ed.backgroundRadio,
                        ed.borderRadio, line_17, line_18, label_196, rainbowBoth, label_290});
}

// Builds the paint-instructions page: title, pictures and two columns of step labels split by a
// divider at x 688.
void Ui_pelmoraColours::setupInstructionsPage()
{
    QWidget *page = tab_6 = newPage("tab_6");
    label_63 = formkit::label(page, "label_63", -2, -4, 1006, 271, whiteBackdrop);
    colorMadness_19 = title(page, "colorMadness_19");
    line_20 = line(page, "line_20", 356, 6, 3, 250);
    // Reuses the paint picture from the paint page, set at y 108 here instead of 74.
    label_101 = pictureLabel(page, "label_101", 114, 108, 112, 37, covingtonStyle, "paint.png");
    label_31 = pictureLabel(page, "label_31", 84, 168, 173, 30,
                            "font: 13pt \"Calibri\";font-weight: bold;\nbackground-color: "
                            "transparent;",
                            "Instructions.png");
    label_116 = formkit::label(page, "label_116", 365, 26, 141, 20,
                               "color: rgb(0, 0, 0);font: 13pt \"Calibri\";font-weight: bold;");
    // Shares the blue note style with label_290 on the paint page.
    label_289 = formkit::label(page, "label_289", 562, 26, 258, 18, paintNoteStyle);
    // The left column of steps sits at x 370, at y 66, 110, 154 and 200.
    label_93 = formkit::label(page, "label_93", 370, 66, 141, 20, stepStyle);
    label_94 = formkit::label(page, "label_94", 370, 110, 221, 20, stepStyle);
    label_97 = formkit::label(page, "label_97", 370, 154, 157, 20, stepStyle);
    label_99 = formkit::label(page, "label_99", 370, 200, 313, 20, stepStyle);
    // The right column at x 702 uses taller labels (35 to 39 px) for its last three steps.
    label_100 = formkit::label(page, "label_100", 702, 66, 110, 20, stepStyle);
    label_103 = formkit::label(page, "label_103", 702, 102, 316, 35, stepStyle);
    label_105 = formkit::label(page, "label_105", 702, 150, 281, 39, stepStyle);
    label_109 = formkit::label(page, "label_109", 702, 204, 250, 38, stepStyle);
    line_16 = line(page, "line_16", 688, 62, 3, 174);
    tabWidget->addTab(page, QString());
    raiseInOrder(page, {label_63, colorMadness_19, line_20, label_101, label_31, label_116,
                        label_289, label_93, label_94, label_97, label_99, line_16, label_100,
                        label_103, label_105, label_109});
}

// Builds the theme-file page: open and save pictures, plus two groups (keyboard and paint), each
// with open and save buttons, folder icons, leader lines and three status labels.
void Ui_pelmoraColours::setupThemeFilePage()
{
    QWidget *page = tab_4111 = newPage("tab_4111");
    // This backdrop is larger than on the other pages (1025x359), since label_85 starts at y 264.
    label_81 = formkit::label(page, "label_81", 0, -2, 1025, 359, whiteBackdrop);
    colorMadness_13 = title(page, "colorMadness_13");
    line_15 = line(page, "line_15", 356, 6, 3, 250);
    // A null style is turned into an empty style sheet by pictureLabel.
    label_288 = pictureLabel(page, "label_288", 24, 108, 86, 42, nullptr, "open.png");
    label_286 = pictureLabel(page, "label_286", 226, 108, 90, 33, nullptr, "save.png");
    openFolderHighlight_7 =
        pictureLabel(page, "openFolderHighlight_7", 134, 170, 25, 25, nullptr, "iconOpen.gif");
    openFolderHighlight_6 =
        pictureLabel(page, "openFolderHighlight_6", 176, 170, 25, 25, nullptr, "saveFile.png");
    line_22 = line(page, "line_22", 676, 54, 3, 174);
    label_50 = pictureLabel(page, "label_50", 438, 30, 140, 36,
                            "color: rgb(0, 0, 0);\nfont: 12pt \"MS Shell Dlg 2\";", "keyboard.png");
    openKeyboard = formkit::button(page, "openKeyboard", 474, 92, 101, 23);
    openFolderHighlight_2 =
        pictureLabel(page, "openFolderHighlight_2", 440, 86, 25, 25, nullptr, "iconOpen.gif");
    // The leader runs from x 446 to 500, so it starts under the folder icon (440 to 465) and ends
    // under the button that starts at x 474. It is 1 px tall and drawn by its border.
    radioLineKeys_5 = formkit::label(page, "radioLineKeys_5", 446, 102, 54, 1, leaderStyle);
    saveKeyboard = formkit::button(page, "saveKeyboard", 474, 158, 101, 23);
    openFolderHighlight_5 =
        pictureLabel(page, "openFolderHighlight_5", 440, 154, 25, 25, nullptr, "saveFile.png");
    radioLineKeys_3 = formkit::label(page, "radioLineKeys_3", 444, 168, 54, 1, leaderStyle);
    // The three status lines are stacked at y 192, 216 and 236. The outer two span 298 px centred
    // on the group; the middle one matches the button width of 101 at x 474.
    keyboardTheme_3 = formkit::label(page, "keyboardTheme_3", 375, 192, 298, 20,
                                     "color: rgb(85, 0, 0);\n\nfont:  11pt \"MS Shell Dlg "
                                     "2\";\n\n\n\n\n\n  ");
    keyboardTheme_3->setAlignment(Qt::AlignCenter);
    keyboardTheme_2 = formkit::label(page, "keyboardTheme_2", 474, 216, 101, 16,
                                     "color: rgb(85, 85, 255);\n\nfont: 11pt \"MS Shell Dlg "
                                     "2\";\n\n");
    keyboardTheme = formkit::label(page, "keyboardTheme", 375, 236, 298, 20,
                                   "color: rgb(0, 0, 0);\n\nfont: 11pt \"MS Shell Dlg "
                                   "2\";\n\n\ncolor: rgb(85, 85, 255);\n\n\n\n\n  ");
    keyboardTheme->setAlignment(Qt::AlignCenter);
    label_61 = pictureLabel(page, "label_61", 798, 30, 84, 29,
                            "color: rgb(0, 0, 0);\n\nfont: 12pt \"MS Shell Dlg 2\";", "paint.png");
    // The paint group repeats the keyboard layout, moved right to x 762 for icons and x 797 for
    // buttons.
    openPaint = formkit::button(page, "openPaint", 797, 90, 101, 23);
    openFolderHighlight_3 =
        pictureLabel(page, "openFolderHighlight_3", 762, 86, 25, 25, nullptr, "iconOpen.gif");
    radioLineKeys_6 = formkit::label(page, "radioLineKeys_6", 770, 100, 54, 1, leaderStyle);
    savePaint = formkit::button(page, "savePaint", 797, 158, 101, 23);
    openFolderHighlight_4 =
        pictureLabel(page, "openFolderHighlight_4", 762, 154, 25, 25, nullptr, "saveFile.png");
    radioLineKeys_4 = formkit::label(page, "radioLineKeys_4", 768, 168, 54, 1, leaderStyle);
    paintTheme_3 = formkit::label(page, "paintTheme_3", 698, 192, 298, 20,
                                  "color: rgb(85, 0, 0);\n\nfont:  11pt \"MS Shell Dlg "
                                  "2\";\n\n\n\n  ");
    paintTheme_3->setAlignment(Qt::AlignCenter);
    paintTheme_2 = formkit::label(page, "paintTheme_2", 797, 216, 101, 16,
                                  "color: rgb(255, 85, 255);\n\nfont: 11pt \"MS Shell Dlg 2\";");
    paintTheme = formkit::label(page, "paintTheme", 698, 236, 298, 20,
                                "color: rgb(0, 0, 0);\n\nfont:  11pt \"MS Shell Dlg "
                                "2\";\n\ncolor: rgb(255, 85, 255);\n\n\n  ");
    paintTheme->setAlignment(Qt::AlignCenter);
    // The 719x217 box starts at y 264, below the groups' last status line at y 236.
    label_85 = formkit::label(page, "label_85", 438, 264, 719, 217,
                              "color: rgb(0, 0, 0);\nfont: 9pt \"MS Shell Dlg 2\";");
    tabWidget->addTab(page, QString());
    // Each leader line lies below the button and the icon it joins.
    raiseInOrder(page, {label_81, colorMadness_13, line_15, label_288, label_286,
                        openFolderHighlight_7, openFolderHighlight_6, line_22, label_50,
                        radioLineKeys_5, radioLineKeys_3, radioLineKeys_6, radioLineKeys_4,
                        openKeyboard, openFolderHighlight_2, saveKeyboard, openFolderHighlight_5,
                        keyboardTheme_3, keyboardTheme_2, keyboardTheme, label_61, openPaint,
                        openFolderHighlight_3, savePaint, openFolderHighlight_4, paintTheme_3,
                        paintTheme_2, paintTheme, label_85});
}

// Builds the preset-theme page: six columns of legend labels filled from tables, three dividers, a
// wallpaper sample and three theme samples, raised in the order they were made.
void Ui_pelmoraColours::setupPresetThemePage()
{
    QWidget *page = tab_2 = newPage("tab_2");
    label_59 = formkit::label(page, "label_59", 0, 0, 1006, 271, whiteBackdrop);
    colorMadness_14 = title(page, "colorMadness_14");
    label_83 = pictureLabel(page, "label_83", 402, 24, 200, 34,
                            "color: rgb(0, 0, 0);\n\nfont: 12pt \"MS Shell Dlg 2\";",
                            "installedThemes.png");
    label_86 = pictureLabel(page, "label_86", 728, 30, 134, 29,
                            "color: rgb(0, 0, 0);\n\nfont: 10pt \"MS Shell Dlg 2\";",
                            "clickKeyToSet.png");

    // The raise list is collected while labels are created, because most of them come from the
    // table loops below.
    QList<QWidget *> order{label_59, colorMadness_14, label_83, label_86};

    for (const LegendColumn &column : legendColumns) {
        for (const LegendLine &row : column.lines) {
            // Skips the empty trailing line of the six-line columns.
            if (!row.label.name)
                continue;
            const char *style = row.bold ? legendBoldStyle : legendPlainStyle;
            // Matches on the member pointer rather than the name, so only label_77 gets the
            // variant style.
            if (row.label.member == &M::label_77)
                style = legendBoldStyle77;
            QLabel *l = formkit::label(page, row.label.name, column.x, row.y, row.w, row.h, style);
            // Stores the new label in the form member named by the table entry.
            this->*row.label.member = l;
            order << l;
        }
    }
    // line_25 at x 1004 closes the right edge. The other two dividers separate column pairs.
    line_23 = line(page, "line_23", 324, 136, 3, 115);
    line_24 = line(page, "line_24", 642, 136, 3, 115);
    line_25 = line(page, "line_25", 1004, 113, 3, 134);
    order << line_23 << line_24 << line_25;

    // Theme 3 stands on a wallpaper sample that lies above the captions it
    // touches and below the theme's own labels.
    theme3_7 = formkit::label(page, "theme3_7", 760, 62, 70, 70,
                              "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, \n  "
                              "                        stop: 0 #00557f,  stop:  .3 #34004f "
                              ");\n\n\ncolor: #00557f;");
    // The 70x70 sample at (760, 62) surrounds theme 3's 54x54 sample at (768, 70) with an 8 px
    // margin on each side (8 + 54 + 8 = 70).
    theme3_7->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // Added before the theme loop, so it lies below theme 3's labels but above the legend captions
    // already in the list.
    order << theme3_7;

    // The theme arrays use indices 1 to 3 and read table row n - 1; slot 0 is not touched here.
    for (int n = 1; n <= 3; ++n) {
        const ThemeSample &t = themeSamples[n - 1];
        // The four labels of a sample share one 54x54 square and differ only in style and
        // alignment. The lower label uses its own y, which is 2 px lower for theme 2.
        themeBg[n] = formkit::label(page, t.bgName, t.x, t.y, 54, 54, t.bgStyle);
        theme_2[n] = formkit::label(page, t.upperName, t.x, t.y, 54, 54, t.upperStyle);
        theme_2[n]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        theme[n] = formkit::label(page, t.lowerName, t.x, t.lowerY, 54, 54, t.lowerStyle);
        theme[n]->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        themePelm[n] = formkit::label(page, t.pelmName, t.x, t.y, 54, 54, t.upperStyle);
        themePelm[n]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The background is appended before the three text labels, so the texts end up stacked
        // above it.
        order << themeBg[n] << theme_2[n] << theme[n] << themePelm[n];
    }

    tabWidget->addTab(page, QString());
    // The collected order puts the backdrop lowest and each theme's text labels highest.
    raiseInOrder(page, order);
}
