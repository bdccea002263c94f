/*
 * Builds the colour area of the main form. setupColours creates the tab widget at x 4000, outside
 * the 1211-pixel-wide window, fills its pages one setup call after another, and then adds the
 * guide line and key located effects panels to the central widget. The four gradient pages share
 * one layout, so setupGradientPages drives them from two tables. sharedLabels gives each of the
 * fourteen common labels its place, style and picture. gradientPages gives each page its object
 * names as pointers to members, the values that differ and its stacking exceptions. For each page
 * the loop creates the labels, builds and binds the gradient editor, adds the tab and raises every
 * child in one explicit bottom-to-top list.
 */
#include "forms/ui_pelmora_colours.h"

#include "forms/formkit.h"
#include "forms/ui_pelmora_colours_common.h"

using namespace colourforms;

namespace {

using M = Ui_pelmoraColours;

// The tab widget's own sheet; the window style sheet adds its rounded border.
const char *const tabWidgetStyle =
    " \n \n QTabWidget::pane { /* The tab widget frame */   \n\nborder:1px solid black;\n \n }\n\n\n\n"
    " QTabWidget::tab-bar {\n     left:    10px;      /* move to the right by 5px                 "
    "            10px*/\n }\n\n \n \n QTabBar::tab {\n\n    height:  25px;\n }\n\n\n ";

// Labels every gradient page 0..3 has at the same place, in creation order.
enum PageLabel {
    // These values index both sharedLabels and each GradientPage::labels. An entry added here
    // needs a row at the same position in both tables, before PageLabelCount, which sizes them (14
    // now).
    Backdrop, Title, Glyph, Dot, Icon, LegendPicture, PelmPicker, UpperPicker, LowerPicker,
    PreviewBg, PreviewLower, PreviewUpper, PreviewPelm, Characters, PageLabelCount
};

// A null style is replaced either by the page's own value or by an empty string in
// setupGradientPages.
struct SharedLabel
{
    int x, y, w, h;
    const char *style;
    const char *picture; // scaled to the label
};

// Backdrop place and style, the preview styles and the "Characters" width are
// per page (GradientPage).
const SharedLabel sharedLabels[PageLabelCount] = {
    {0, 0, 1006, 271, nullptr, nullptr},
    {6, 8, 333, 59, titleStyle, titlePicture},
    {116, 218, 31, 35, glyphStyle, nullptr},
    {130, 230, 6, 4, dotStyle, nullptr},
    {150, 223, 30, 30, "", pickerPicture},
    {190, 221, 55, 31, "", cpPicture},
    {424, 14, 45, 45, "", pickerPicture},
    {568, 14, 45, 45, "", pickerPicture},
    {568, 64, 45, 45, "", pickerPicture},
    {478, 20, 80, 80, nullptr, nullptr},
    {478, 20, 80, 80, nullptr, nullptr},
    {478, 20, 80, 80, nullptr, nullptr},
    {478, 20, 80, 80, nullptr, nullptr},
    {390, 54, 0, 20, nullptr, nullptr},
};

// These hold the same three properties in another order; only tab3 uses the reordered string.
const char *const charactersStyle =
    "color: rgb(0, 0, 0);font: 13pt \"Calibri\";font-weight: bold;";
const char *const charactersStyleReordered =
    "font: 13pt \"Calibri\";font-weight: bold;color: rgb(0, 0, 0);";

struct GradientPage
{
    const char *pageName;
    // A pointer to member lets one loop store the new page in tab1111, tab2111, tab3 or tab_4
    // through this->*page.
    QWidget *M::*page;
    Named<QLabel> labels[PageLabelCount];
    Named<QFrame> divider;
    int backdropX, backdropY;
    const char *backdropStyle;
    // charactersWidth replaces the Characters label's width; gradient2Width is passed to
    // pageEditorSpec.
    int charactersWidth, gradient2Width;
    const char *characterCaptionStyle;
    // background, lower, upper, Pelmora character
    const char *previewStyle[4];
    bool previewFontFamilyOnly; // the background's font names only the family
    EditorNames editor;
    // shapePageStep and backgroundChecked are copied unchanged into the editor's
    // GradientEditorSpec.
    int shapePageStep;
    bool backgroundChecked;
    // Stacking exceptions of the page.
    bool gradient1CaptionAbovePicker, gradient2CaptionAbovePicker;
    bool upperBelowLower;        // preview order background, upper, lower, Pelmora
    bool firstBorderTickBelow;   // border tick "0" lies below its slider
    // These are copied over the spec's swatch styles 4 and 5 on every page, so the nullptr given
    // for pages 1 to 3 replaces whatever pageEditorSpec put there.
    const char *swatch4Style, *swatch5Style;
};

const char *const page0Swatch4 =
    " background-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     "
    "fy:0.5,  \n    \nstop: 0 gold,      stop: 1    black          );\n\n\n";
// With spread:repeat and radius .1, the gold-to-black ramp restarts every 0.1. From the centre at
// .5 to the edge, that makes about five rings.
const char *const page0Swatch5 =
    "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     "
    "fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\n";

// Fields follow GradientPage's order. For tab3, the tail 10, true, true, true, false, false gives
// shapePageStep 10, backgroundChecked, both gradient captions raised above their pickers, the
// upper-case preview above the lower-case one, and the first border tick after the width ticks.
// Its backdrop sits at -4, -2 and its Characters label is 79 wide.
const GradientPage gradientPages[4] = {
    {"tab1111", &M::tab1111,
     {L(label_55), L(colorMadness_7), L(label_115), L(label_114), L(colorPickerD_2), L(label_3),
      L(colorPickerPelmKeys), L(colorPickerE), L(colorPickerD), L(demoLetter1Bg),
      L(demoLetter1_Lowercase), L(demoLetter1_Uppercase), L(demoLetter1_Pelmora), L(label_28)},
     F(line_9), 0, -2, "background-color: rgb(255, 255, 255);\n\n ", 83, 79, charactersStyle,
     {"background-color:  black;\ncolor: white;\nfont: 20pt \"Calibri\";\n",
      "background-color: transparent;\ncolor: white;\n \nfont: 20pt \"Arial Unicode MS\";\nfont: "
      "20pt \"Calibri\";",
      "background-color:  transparent;\ncolor: white;\nfont: 20pt \"Calibri\";\n",
      "background-color:  transparent;\ncolor: white;\nfont: 20pt \"Calibri\";\n"},
     false,
     {L(label_21), L(label_46), L(label_142), L(label_143), L(label_141), L(label_60), L(label_62),
      {L(label_146), L(label_145), L(label_144)}, {L(label_11), L(label_120), L(label_13)},
      L(label_17), L(colorPickerBg), R(backgroundLeft), R(borderLeft), "colorPickerGradBottom1",
      "swapGradient1", {"grad10", "grad11", "grad12", "grad13", "grad14", "grad15"}, "hoSlider1",
      "slider1", "sliderBorderWidth1", "spinBox1"},
     1, false, true, false, false, true, page0Swatch4, page0Swatch5},
    {"tab2111", &M::tab2111,
     {L(label_43), L(colorMadness_8), L(label_128), L(label_132), L(colorPickerD_3), L(label_20),
      L(colorPickerPelmKeypress), L(colorPickerKpE), L(colorPickerKpD), L(demoLetterCenterBG),
      L(demoLetter3), L(demoLetter1), L(demoLetterPelmKeypress), L(label_29)},
     F(line_10), 0, -4, whiteBackdrop, 83, 97, charactersStyle,
     {"background-color: black; \n ",
      "background-color:  transparent;\ncolor: blue;\nfont: 20pt \"Calibri\";",
      "background-color:  transparent;\ncolor: blue;\n\nfont: 20pt \"Calibri\";",
      "background-color:  transparent;\ncolor: blue;\n\nfont: 20pt \"Calibri\";"},
     true,
     {L(label_22), L(label_52), L(label_149), L(label_157), L(label_154), L(label_155), L(label_156),
      {L(label_151), L(label_150), L(label_153)}, {L(label_19), L(label_152), L(label_18)},
      L(label_51), L(colorPickerKpBg), R(backgroundCenter), R(borderCenter),
      "colorPickerGradBottom2", "swapGradient2",
      {"grad20", "grad21", "grad22", "grad23", "grad24", "grad25"}, "hoSlider2", "slider2",
      "sliderBorderWidth2", "spinBox2"},
     10, true, false, false, false, false, nullptr, nullptr},
    {"tab3", &M::tab3,
     {L(label_56), L(colorMadness_9), L(label_134), L(label_133), L(colorPickerD_4), L(label_37),
      L(colorPickerPelmMouseover), L(colorPickerMoE), L(colorPickerMoD), L(demoLetterRightBg),
      L(demoLetter3_3), L(demoLetter1_3), L(demoLetterPelmMouseover), L(label_34)},
     F(line_11), -4, -2, whiteBackdrop, 79, 97, charactersStyleReordered,
     {"background-color: gold;\n ",
      "background-color:  transparent;\ncolor: blue;\nfont: 20pt \"Calibri\";",
      "background-color: transparent;\ncolor:  blue;\nfont: 20pt \"Calibri\";",
      "background-color: transparent;\ncolor:  blue;\nfont: 20pt \"Calibri\";"},
     true,
     {L(label_33), L(label_53), L(label_158), L(label_159), L(label_162), L(label_161), L(label_160),
      {L(label_165), L(label_166), L(label_163)}, {L(label_27), L(label_164), L(label_32)},
      L(label_70), L(colorPickerMoBg), R(backgroundRight), R(borderRight),
      "colorPickerGradBottom3", "swapGradient3",
      {"grad30", "grad31", "grad32", "grad33", "grad34", "grad35"}, "hoSlider3", "slider3",
      "sliderBorderWidth3", "spinBox3"},
     10, true, true, true, false, false, nullptr, nullptr},
    {"tab_4", &M::tab_4,
     {L(label_57), L(colorMadness_10), L(label_135), L(label_136), L(colorPickerD_6), L(label_38),
      L(colorPickerPelmHighlight), L(colorPickerHiE), L(colorPickerHiD), L(demoLetterHiBg),
      L(demoLetterHiLowD), L(demoLetterHiE), L(demoLetterPelmHighlight), L(label_89)},
     F(line_12), -2, -4, whiteBackdrop, 87, 79, charactersStyle,
     {"background-color:  gold;\ncolor: white;\nfont: 20pt \"Calibri\";\n",
      "background-color: transparent;\ncolor: black;\n \nfont: 20pt \"Calibri\";\n",
      "background-color:  transparent;\ncolor: black;\nfont: 20pt \"Calibri\";\n",
      "background-color: transparent;\ncolor: black;\n \nfont: 20pt \"Calibri\";\n"},
     false,
     {L(label_111), L(label_112), L(label_167), L(label_168), L(label_169), L(label_171),
      L(label_170), {L(label_173), L(label_175), L(label_174)},
      {L(label_40), L(label_172), L(label_42)}, L(label_126), L(colorPickerHiBg), R(backgroundHi),
      R(borderHi), "colorPickerGradBottom4", "swapGradient4",
      {"grad40", "grad41", "grad42", "grad43", "grad44", "grad45"}, "hoSlider4", "slider4",
      "sliderBorderWidth4", "spinBox4"},
     1, true, false, true, true, false, nullptr, nullptr},
};

} // namespace

void Ui_pelmoraColours::setupColours(QWidget *centralWidget)
{
    tabWidget = formkit::make<QTabWidget>(centralWidget, QStringLiteral("tabWidget"), 4000, 310,
                                          1019, 262);
    // NoFocus keeps keyboard focus off the tab widget; the tabs sit on the east side and long
    // titles are elided at the left.
    tabWidget->setFocusPolicy(Qt::NoFocus);
    tabWidget->setStyleSheet(QString::fromUtf8(tabWidgetStyle));
    tabWidget->setTabPosition(QTabWidget::East);
    tabWidget->setTabShape(QTabWidget::Triangular);
    tabWidget->setElideMode(Qt::ElideLeft);

    // The gradient pages are added first to the new, empty tab widget, so they take indices 0 to
    // 3.
    setupGradientPages();
    setupFinishedPage();
    setupWallpaperPage();
    setupPaintPage();
    setupInstructionsPage();
    setupThemeFilePage();
    setupPresetThemePage();

    // The two panels are children of the central widget, not pages of the tab widget.
    setupLineHighlight(centralWidget);
    setupVandrixKeyboard(centralWidget);
}

void Ui_pelmoraColours::setupGradientPages()
{
    for (const GradientPage &p : gradientPages) {
        QWidget *page = newPage(p.pageName);
        this->*p.page = page;

        // The labels are kept indexed by PageLabel so the preview styling and the stacking list
        // below can reach each label by its role.
        QLabel *l[PageLabelCount] = {};
        for (int e = 0; e < PageLabelCount; ++e) {
            const SharedLabel &s = sharedLabels[e];
            int x = s.x, y = s.y, w = s.w;
            const char *style = s.style;
            // Worked case, tab2111: the Backdrop row becomes 0, -4 with whiteBackdrop, the preview
            // rows take the page's four styles, and Characters gets width 83 with charactersStyle.
            // Every other row keeps the shared values.
            if (e == Backdrop) {
                x = p.backdropX;
                y = p.backdropY;
                style = p.backdropStyle;
            } else if (e >= PreviewBg && e <= PreviewPelm) {
                style = p.previewStyle[e - PreviewBg];
            } else if (e == Characters) {
                w = p.charactersWidth;
                style = p.characterCaptionStyle;
            }
            l[e] = formkit::label(page, p.labels[e].name, x, y, w, s.h,
                                  QString::fromUtf8(style ? style : ""));
            if (s.picture)
                setPicture(l[e], s.picture);
            // Stores the label in the form member named by the table, for example label_55 for the
            // Backdrop of tab1111.
            this->*p.labels[e].member = l[e];
        }
        for (int e = PreviewBg; e <= PreviewPelm; ++e) {
            QLabel *preview = l[e];
            // Each of the four overlapping previews is boxed with no margin and tracks the mouse,
            // so it gets move events even with no button held.
            preview->setFrameShape(QFrame::Box);
            preview->setMargin(0);
            preview->setIndent(-1);
            preview->setMouseTracking(true);
            // Only tab2111 and tab3 set previewFontFamilyOnly, so only their background preview
            // gets the family alone.
            if (p.previewFontFamilyOnly && e == PreviewBg)
                formkit::setFont(preview, QStringLiteral("Calibri"));
            else
                formkit::setFont(preview, QStringLiteral("Calibri"), 20, false, false, 50);
        }
        // Because the previews share one 80 by 80 square, these alignments split it into corners:
        // lower-case bottom right, upper-case top right, Pelmora character top left.
        l[PreviewLower]->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        l[PreviewUpper]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        l[PreviewPelm]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        // A vertical rule at x 356, 250 pixels tall, separates the title area from the captions
        // and pickers that start at x 390.
        QFrame *divider = line(page, p.divider.name, 356, 6, 3, 250, QFrame::VLine);
        this->*p.divider.member = divider;

        // The editor's names and the page's gradient2Width give the base spec; the page's own
        // fields then override four of its entries.
        GradientEditorSpec layout = pageEditorSpec(p.editor, p.gradient2Width);
        layout.shapePageStep = p.shapePageStep;
        layout.backgroundChecked = p.backgroundChecked;
        layout.swatchStyle[4] = p.swatch4Style;
        layout.swatchStyle[5] = p.swatch5Style;
        // ed holds the editor's widgets for the stacking list below, and bindEditor receives them
        // together with the page's editor names.
        const GradientEditor ed = buildGradientEditor(page, layout, *this);
        bindEditor(*this, p.editor, ed);

        tabWidget->addTab(page, QString());

        // The stacking list of the page.
        QList<QWidget *> order;
        order << l[Backdrop];
        // extrasBelowPickers go just above the backdrop and extrasOnTop after everything else;
        // only tab1111 has widgets of the first kind.
        QList<QWidget *> extrasBelowPickers, extrasOnTop;
        // page was just stored into the table's member, so comparing with that member tells which
        // page's extras to build.
        if (page == tab1111) {
            // line_40 spans x 458 to 478, ending at the preview's left edge. line_38 and line_39
            // span 558 to 578, from the preview's right edge (478 + 80) across to the upper and
            // lower pickers at x 568, at y 28 and 76.
            line_40 = line(page, "line_40", 458, 26, 20, 23, QFrame::HLine);
            line_38 = line(page, "line_38", 558, 28, 20, 23, QFrame::HLine);
            line_39 = line(page, "line_39", 558, 76, 20, 23, QFrame::HLine);
            label_36 = pictureLabel(page, "label_36", 138, 108, 63, 37, covingtonStyle, "key.png");
            mouse_7 = mouseLabel(page, "mouse_7", 154, 194, 25, 2, blackBarStyle);
            label_340 = formkit::label(page, "label_340", 431, 106, 174, 16, bold10);
            label_340->setAlignment(Qt::AlignCenter);
            // Two asterisks: the one at 652, 238 marks the italic note label_259 that starts at
            // 658.
            label_260 = formkit::label(page, "label_260", 868, 36, 16, 14, asteriskStyle);
            label_297 = formkit::label(page, "label_297", 652, 238, 16, 14, asteriskStyle);
            label_259 = formkit::label(page, "label_259", 658, 240, 248, 16,
                                       " \nfont: italic 10pt \"Calibri\";\nbackground-color: "
                                       "transparent;\n\n\ncolor: rgb(0, 0, 0);");
            extrasBelowPickers << line_40 << line_38 << line_39;
            extrasOnTop << label_36 << mouse_7 << label_340 << label_260 << label_259
                        << label_297;
        } else if (page == tab2111) {
            label_148 = pictureLabel(page, "label_148", 106, 108, 131, 37, copperplateStyle,
                                     "keyPress.png");
            label_147 = formkit::label(page, "label_147", 129, 147, 80, 53,
                                       "font: 13pt \"Calibri\";\nbackground-color: "
                                       "transparent;\nfont-weight: bold;");
            // The pixmap goes on a label that also carries a text sheet; centring places the
            // picture inside its 80 by 53 box.
            label_147->setPixmap(QPixmap(resource("push.png")));
            label_147->setAlignment(Qt::AlignCenter);
            extrasOnTop << label_148 << label_147;
        } else if (page == tab3) {
            label_39 = pictureLabel(page, "label_39", 102, 108, 147, 32, copperplateStyle,
                                    "mouseOver.png");
            mouse_4 = mouseLabel(page, "mouse_4", 144, 178, 19, 16,
                                 "color: rgb(0, 0, 0);\nfont: 16pt \"Wingdings 3\";\n\ncolor: "
                                 "rgb(255, 85, 0);\ncolor: black;\nbackground-color: "
                                 "transparent;\n");
            // The font is set on the widget as well as through the Wingdings 3 entry in its sheet.
            formkit::setFont(mouse_4, QStringLiteral("Wingdings 3"), 16);
            mouse_10 = mouseLabel(page, "mouse_10", 172, 174, 35, 21,
                                  "background-color: transparent;\n \n");
            setPicture(mouse_10, "mouse2.png");
            mouse_12 = mouseLabel(page, "mouse_12", 156, 194, 25, 2, blackBarStyle);
            extrasOnTop << label_39 << mouse_4 << mouse_12 << mouse_10;
        } else {
            label_47 = pictureLabel(page, "label_47", 96, 108, 160, 36, covingtonStyle,
                                    "highlight.png");
            label_47->setAlignment(Qt::AlignCenter);
            mouse_16 = mouseLabel(page, "mouse_16", 154, 194, 25, 2,
                                  "background-color: gold;\n \n\n\n");
            extrasOnTop << label_47 << mouse_16;
        }

        // After the backdrop and any extrasBelowPickers come the fixed furniture and the three
        // pickers, then the editor's widgets with each page's exceptions. Later entries end
        // higher.
        order << extrasBelowPickers << l[Title] << divider << l[Glyph] << l[Dot] << l[Icon]
              << l[LegendPicture] << l[Characters] << l[PelmPicker] << l[UpperPicker]
              << l[LowerPicker];
        if (p.gradient1CaptionAbovePicker)
            order << ed.gradient1Picker << ed.gradient1Caption;
        else
            order << ed.gradient1Caption << ed.gradient1Picker;
        if (p.gradient2CaptionAbovePicker)
            order << ed.gradient2Picker << ed.gradient2Caption;
        else
            order << ed.gradient2Caption << ed.gradient2Picker;
        order << l[PreviewBg];
        // Only tab_4 sets upperBelowLower, which raises its lower-case preview above the
        // upper-case one.
        if (p.upperBelowLower)
            order << l[PreviewUpper] << l[PreviewLower];
        else
            order << l[PreviewLower] << l[PreviewUpper];
        order << l[PreviewPelm] << ed.swapCaption << ed.targetCaption << ed.shapeCaption
              << ed.widthCaption << ed.borderCaption;
        // Only tab1111 sets firstBorderTickBelow, putting its tick 0 under the three sliders; the
        // other pages raise it after the width ticks.
        if (p.firstBorderTickBelow)
            order << ed.borderTick[0];
        order << ed.shapeSlider << ed.widthSlider << ed.borderSlider << ed.widthTick[0]
              << ed.widthTick[1] << ed.widthTick[2];
        if (!p.firstBorderTickBelow)
            order << ed.borderTick[0];
        order << ed.borderTick[1] << ed.borderTick[2] << ed.rangeNote << ed.swapButton;
        // The swatches are raised in array order, so where two overlap the later one ends on top.
        for (QLabel *swatch : ed.swatch)
            order << swatch;
        order << ed.spinBox << ed.backgroundRadio << ed.borderRadio << extrasOnTop;
        // Raises the list in order, so the last entries, the page's extrasOnTop, end topmost.
        raiseInOrder(page, order);
    }
}
