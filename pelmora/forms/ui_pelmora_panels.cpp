/*
 * Builds the shadows panel of the options screen and runs the setup of every option panel in a
 * fixed order. setupPanels hands the central widget to one private setup method per panel.
 * setupShadowsPanel creates frameShadows with its headings, notes and theme swatches. Four section
 * frames are filled by shadowgroup::build, one constant ShadowGroupRow per group, and two more by
 * buildTricks. buildTricks stores each created label in a TricksSelector field through a pointer
 * to member, so one TricksRow table serves both the Odd and the Even section. At the end,
 * formkit::raiseInOrder restacks the panel's widgets from a list of object names.
 */
#include "forms/ui_pelmora_panels.h"

#include "forms/formkit.h"

using formkit::frame;
using formkit::label;

// The file name is appended to the compiled-in resource prefix, so "glasses.png" loads
// ":/new/prefix1/glasses.png". With scaled false the label's scaledContents is left as it was, not
// cleared, so natural size holds only while scaling has not been switched on elsewhere.
void Ui_pelmoraPanels::setPicture(QLabel *label, const char *file, bool scaled)
{
    label->setPixmap(QPixmap(QStringLiteral(":/new/prefix1/") + QLatin1String(file)));
    if (scaled)
        label->setScaledContents(true);
}

// Each call builds one panel under centralWidget. Qt draws later-created siblings above earlier
// ones, so this order decides which panel covers which where they overlap. setupFontBoxes runs
// last, after setupAudioPanel, so the three font boxes are stacked above the panel frames created
// before them.
void Ui_pelmoraPanels::setupPanels(QWidget *centralWidget)
{
    setupShadowsPanel(centralWidget);
    setupGamePlayShadows(centralWidget);
    setupGamePlayColours(centralWidget);
    setupKeyShape(centralWidget);
    setupKeyPictures(centralWidget);
    setupWallpaperPicture(centralWidget);
    setupWallpaperColours(centralWidget);
    setupFontsPanel(centralWidget);
    setupAudioPanel(centralWidget);
    setupFontBoxes(centralWidget);
}

namespace {

// Style sheets the shadows panel uses more than once.
const char *const kCornerStyle = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";";
// Every shadow-group check box uses this style except the second Alphabet Bar character row, which
// spells out the same rule followed by blank lines.
const char *const kTransparent = "background-color: transparent;";
const char *const kWhiteBox = "background-color:white;";
const char *const kTricksCaption = "color: rgb(0, 0, 0);\nfont: 8pt \"MS Shell Dlg 2\";";
// kGrey3 and kGrey2 give the same colour and differ only in spacing. The tables use kGrey2 for the
// colour displays of the English, key background and first Alphabet Bar background rows, and
// kGrey3 for the rest. Editing one of them therefore recolours only its own rows.
const char *const kGrey3 = "background-color:   #484848;";
const char *const kGrey2 = "background-color:  #484848;";
// Bold 10pt black on a transparent background, used by the section headings label_243, label_244,
// label_278 and label_279, each centred over its frame.
const char *const kHeading =
    "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\nfont-weight:  bold;\n\n"
    "background-color: transparent;";
// Grey bold italic 8pt, used by the notes label_199 and label_256.
const char *const kGreyNote =
    "color:  #6e6e6e;\n \nfont: italic 8pt \"MS Shell Dlg 2\";\nfont-weight: bold;";
// 9pt black on a transparent background, used by label_201 and label_283. label_200 writes the
// same rules inline.
const char *const kNote9 =
    "color: rgb(0, 0, 0);\nfont:9pt \"MS Shell Dlg 2\";\nbackground-color: transparent;";

// The groups of the panel in the order of their section frames: three in
// frame_29 (key texts), two in frame_30 (key backgrounds), two in frame_33
// (Alphabet Bar characters), two in frame_35 (Alphabet Bar cell backgrounds).
// Columns: check box, colour display, distance slider, "5", "1", direction box.
const ShadowGroupRow kKeyTextGroups[] = {
    {"textShadowEnglish", 8, 12, 62, 19, kTransparent, "textShadowEnglishDisplay", 68, 8, kGrey2,
     "sliderTextShadowEng", 108, 14, nullptr, "label_207", 98, 6, 8, 16, "label_208", 98, 84, 8, 16,
     "frame_14", 4, 44, "", "Eng"},
    {"textShadowDevanagari", 154, 12, 62, 32, kTransparent, "textShadowDevanagariDisplay", 216, 8,
     kGrey3, "sliderTextShadowDevKey", 254, 14, nullptr, "label_209", 246, 6, 10, 16, "label_210",
     246, 84, 8, 16, "frame_11", 154, 44, kWhiteBox, "DevKey"},
    {"textShadowDevanagariLow", 286, 12, 62, 32, kTransparent, "textShadowDevanagariLowDisplay",
     348, 8, kGrey3, "sliderTextShadowDevLowKey", 386, 14, nullptr, "label_213", 378, 6, 8, 16,
     "label_214", 378, 84, 8, 16, "frame_15", 286, 44, kWhiteBox, "DevLowKey"},
};
// The "5" and "1" labels of a group share one x a little left of its slider: 98 against 108 for
// shadowKeys, 246 against 254 for shadowKeys_2. They sit at y 6 above the slider and y 84 below
// it. The second group starts 146 px further right (check boxes at 8 and 154), so both fit in the
// 292-px-wide frame_30.
const ShadowGroupRow kKeyBackgroundGroups[] = {
    {"shadowKeys", 8, 12, 44, 19, kTransparent, "textShadowEnglishBgDisplay", 68, 8, kGrey2,
     "sliderTextShadowKeyboardBg", 108, 14, nullptr, "label_204", 98, 6, 8, 16, "label_203", 98, 84,
     8, 16, "frame_9", 8, 44, kWhiteBox, ""},
    {"shadowKeys_2", 154, 12, 48, 19, kTransparent, "textShadowEnglishBgDisplay_2", 216, 8, kGrey2,
     "sliderTextShadowKeyboardBg_2", 254, 14, nullptr, "label_274", 246, 7, 8, 16, "label_273", 246,
     84, 8, 16, "frame_31", 154, 44, kWhiteBox, "_2"},
};
// The two Alphabet Bar character groups are set 152 px apart, with check boxes at x 8 and 160 in
// frame_33. Their check boxes stand at y 8, where the other tables use y 12.
const ShadowGroupRow kAbcTextGroups[] = {
    {"textShadowDevanagariAbc", 8, 8, 62, 32, kTransparent, "textShadowDevanagariAbcDisplay", 66,
     8, kGrey3, "sliderTextShadowDevAbc", 110, 14, nullptr, "label_211", 100, 6, 6, 16, "label_212",
     100, 84, 6, 16, "frame_12", 8, 44, kWhiteBox, "DevAbc"},
    {"textShadowDevanagariLowAbc", 160, 8, 62, 32, "background-color: transparent;\n\n ",
     "textShadowDevanagariLowAbcDisplay", 220, 8, kGrey3, "sliderTextShadowDevLowAbc", 258, 14,
     nullptr, "label_216", 252, 6, 8, 16, "label_215", 252, 84, 8, 16, "frame_23", 160, 44,
     kWhiteBox, "DevLowAbc"},
};
// These groups take the same x positions as kAbcTextGroups (check boxes at 8 and 160, sliders at
// 110 and 258), one section lower in frame_35.
const ShadowGroupRow kAbcBackgroundGroups[] = {
    {"textShadowDevanagariAbcBg", 8, 12, 62, 32, kTransparent, "textShadowDevanagariAbcBgDisplay",
     66, 8, kGrey2, "sliderTextShadowAbcBg", 110, 14, "", "label_205", 102, 6, 8, 16, "label_206",
     102, 84, 8, 16, "frame_10hkfjftjf", 8, 44, kWhiteBox, "Abc"},
    {"textShadowDevanagariLowAbcBg", 160, 12, 48, 32, kTransparent,
     "textShadowDevanagariLowAbcBgDisplay", 220, 8, kGrey3, "sliderTextShadowLowAbcBg", 258, 14, "",
     "label_239", 252, 6, 8, 16, "label_240", 252, 84, 8, 16, "frame_36", 160, 44, kWhiteBox,
     "LowAbc"},
};

// One row of the tricks selectors: the widget of frame_34 ("Tricks for Odd")
// and its twin in frame_32 ("Tricks for Even"). Where the twin stands further
// left or right, evenX gives its x (negative: the same place).
struct TricksRow
{
    // Pointer to the TricksSelector field that receives the created label. Because the field is
    // named by member and not by object, the same table fills tricksOdd and tricksEven, each
    // through its own selector.
    QLabel *TricksSelector::*member;
    // oddName is used in frame_34 and evenName in frame_32; buildTricksRow picks one by its even
    // flag.
    const char *oddName;
    const char *evenName;
    // Geometry inside the section frame, shared by both twins except for x when evenX is set.
    int x, y, w, h;
    int evenX;
    // picture is a file name under ":/new/prefix1/". It is nullptr for caption rows, which then
    // get no pixmap.
    const char *style;
    const char *picture;
};

// Every row here has evenX -1, so both sections place these widgets alike. The four 19x19 pictures
// sit at the left edge: the upper ones at y 6 and 24, the lower ones at y 64. The captions at y
// 10, 46 and 84 line up with the top, middle and bottom of the slider's span from y 14 to 99.
const TricksRow kTricksRows[] = {
    {&TricksSelector::lowerLeftPicture, "bottomLeftLabDevKey_3", "bottomLeftLabDevKey_2", 6, 64, 19,
     19, -1, kCornerStyle, "bottomLeftPix.png"},
    {&TricksSelector::lowerRightPicture, "bottomRightLabDevKey_4", "bottomRightLabDevKey_2", 23, 64,
     19, 19, -1, kCornerStyle, "bottomRightPix.png"},
    {&TricksSelector::topFirstPicture, "topRightLabDevKey_3", "topRightLabDevKey_2", 6, 6, 19, 19,
     -1, kCornerStyle, "topRightPix.png"},
    {&TricksSelector::topSecondPicture, "bottomRightLabDevKey_5", "bottomRightLabDevKey_3", 6, 24,
     19, 19, -1, kCornerStyle, "bottomRightPix.png"},
    {&TricksSelector::captionTop, "upAndDown1_2", "upAndDown1", 28, 10, 64, 16, -1, kTricksCaption,
     nullptr},
    {&TricksSelector::captionMiddle, "label_276", "label_269", 18, 46, 80, 16, -1, kTricksCaption,
     nullptr},
    {&TricksSelector::captionBottom, "label_277", "label_275", 58, 84, 36, 16, -1, kTricksCaption,
     nullptr},
};
// After the slider: the two small italic captions.
const TricksRow kTricksSmallCaptions[] = {
    {&TricksSelector::moustache, "label_291", "label_294", 44, 66, 54, 13, 42,
     "color: rgb(0, 0, 0);\nfont: italic 8pt \"MS Shell Dlg 2\";", nullptr},
    {&TricksSelector::snake, "label_292", "label_293", 62, 26, 32, 13, 64,
     "color: rgb(0, 0, 0);\n \n\nfont: italic 8pt \"MS Shell Dlg 2\";", nullptr},
};

// Builds one label of a tricks section and stores it in the selector. Example with
// kTricksSmallCaptions[0]: with even true, evenX 42 is not negative, so x = 42 and the name is
// "label_294". With even false, x = 44 and the name is "label_291". Picture rows have evenX -1, so
// both sections use row.x.
void buildTricksRow(QFrame *section, TricksSelector &selector, const TricksRow &row, bool even)
{
    const int x = (even && row.evenX >= 0) ? row.evenX : row.x;
    QLabel *l = label(section, even ? row.evenName : row.oddName, x, row.y, row.w, row.h,
                      row.style);
    // Uses the same resource prefix as setPicture but never turns on scaledContents. The pictures
    // therefore show at the pixmap's own size inside their 19x19 labels.
    if (row.picture)
        l->setPixmap(QPixmap(QStringLiteral(":/new/prefix1/") + QLatin1String(row.picture)));
    // Dereferences the pointer to member on this selector object; for the first row of kTricksRows
    // this sets selector.lowerLeftPicture.
    selector.*row.member = l;
}

// Fills a tricks section: pictures and captions, the three-position slider
// (0 "Normal" at the bottom, 2 "Up and down" at the top), the small captions.
TricksSelector buildTricks(QFrame *section, bool even)
{
    // Every pointer starts null from TricksSelector's defaults. The selector is returned by value,
    // so the caller receives copies of the widget pointers, not new widgets.
    TricksSelector selector;
    for (const TricksRow &row : kTricksRows)
        buildTricksRow(section, selector, row, even);
    // The Even slider stands at x 93 and the Odd one at x 94. Both are vertical, 27x85 and start
    // at y 14.
    selector.slider = formkit::slider(section, even ? "sliderTricks_2" : "sliderTricks",
                                      even ? 93 : 94, 14, 27, 85, 0, 2, 0, Qt::Vertical);
    // With only three positions, a page step of 5 makes PageUp, PageDown or a click on the groove
    // jump straight to an end, since QSlider clamps values to its range.
    selector.slider->setPageStep(5);
    selector.slider->setSliderPosition(0);
    // Not inverted, a vertical QSlider keeps its minimum at the bottom. This puts 0 beside
    // captionBottom at y 84 and 2 beside captionTop at y 10.
    selector.slider->setInvertedAppearance(false);
    // For a vertical slider TicksAbove draws the ticks on the left, the side where the captions
    // stand.
    selector.slider->setTickPosition(QSlider::TicksAbove);
    // The Odd section creates "moustache" before "snake", the Even one after.
    if (even) {
        // Qt stacks later-created siblings above earlier ones, so this order decides which small
        // caption lies on top where the two meet.
        buildTricksRow(section, selector, kTricksSmallCaptions[1], even);
        buildTricksRow(section, selector, kTricksSmallCaptions[0], even);
    } else {
        for (const TricksRow &row : kTricksSmallCaptions)
            buildTricksRow(section, selector, row, even);
    }
    return selector;
}

} // namespace

// Builds the panel at (1494, 126), 1210x262. frame_33 sits above frame_35 at x 3. Notes and theme
// swatches fill x 302 to 656, then frame_34 sits at x 657. frame_29 sits above frame_30 at x 786,
// and frame_32 at x 1080 (1080 + 127 = 1207, inside the 1210 width).
void Ui_pelmoraPanels::setupShadowsPanel(QWidget *centralWidget)
{
    frameShadows = frame(centralWidget, "frameShadows", 1494, 126, 1210, 262, QFrame::StyledPanel,
                         QFrame::Raised, "background-color: rgb(255, 255, 255);");
    QFrame *const panel = frameShadows;

    // The swatch spans y 62 to 107 and so covers the bottom 10 px of imgVandrixKeyboard_2, which
    // spans y 0 to 72. It is created first but comes last in the raise list, which keeps it on
    // top.
    textShadowColorBox = label(panel, "textShadowColorBox", 580, 62, 45, 45, kTransparent);
    setPicture(textShadowColorBox, "colorPicker.png", true);
    label_199 = label(panel, "label_199", 456, 104, 288, 20, kGreyNote);
    label_241 = label(panel, "label_241", 10, 134, 279, 16,
                      "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nfont-weight:  bold;\n"
                      "background-color: transparent;");
    // label_241 heads frame_35 (y 154) and label_242 heads frame_33 (y 20), both centred over the
    // left column.
    label_241->setAlignment(Qt::AlignCenter);
    label_242 = label(panel, "label_242", 12, 2, 281, 16,
                      "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n"
                      "background-color: transparent;\n\nfont-weight:  bold;");
    label_242->setAlignment(Qt::AlignCenter);
    imgVandrixKeyboard_2 = label(panel, "imgVandrixKeyboard_2", 440, 0, 328, 72,
                                 "color: rgb(0, 0, 0);\nfont: 36pt \"MS Shell Dlg 2\";\n\n"
                                 "background-color: transparent;");
    setPicture(imgVandrixKeyboard_2, "Shadows2.png", true);
    imgVandrixKeyboard_2->setAlignment(Qt::AlignCenter);
    // 426 px wide from x 782, so it spans the whole of frame_29 (x 786 to 1206).
    label_243 = label(panel, "label_243", 782, 2, 426, 18, kHeading);
    label_243->setAlignment(Qt::AlignCenter);
    label_244 = label(panel, "label_244", 786, 134, 292, 16, kHeading);
    label_244->setAlignment(Qt::AlignCenter);

    frame_29 = frame(panel, "frame_29", 786, 20, 420, 106, QFrame::StyledPanel, QFrame::Raised,
                     "\nbackground-color: rgb(255, 255, 255);");
    // Groups appear left to right in table order, at x 8, 154 and 286 in the 420-px-wide frame_29.
    shadowEng = shadowgroup::build(frame_29, kKeyTextGroups[0]);
    shadowDevKey = shadowgroup::build(frame_29, kKeyTextGroups[1]);
    shadowDevLowKey = shadowgroup::build(frame_29, kKeyTextGroups[2]);

    frame_30 = frame(panel, "frame_30", 786, 153, 292, 106, QFrame::StyledPanel, QFrame::Raised);
    shadowOdd = shadowgroup::build(frame_30, kKeyBackgroundGroups[0]);
    shadowEven = shadowgroup::build(frame_30, kKeyBackgroundGroups[1]);

    // frame_32 (Even) is created before frame_34 (Odd), the same order as in the raise list.
    // frame_34 ends at 657 + 127 = 784, just left of frame_30 at x 786.
    frame_32 = frame(panel, "frame_32", 1080, 152, 127, 107, QFrame::StyledPanel, QFrame::Raised);
    tricksEven = buildTricks(frame_32, true);
    frame_34 = frame(panel, "frame_34", 657, 153, 127, 106, QFrame::StyledPanel, QFrame::Raised);
    tricksOdd = buildTricks(frame_34, false);

    frame_33 = frame(panel, "frame_33", 3, 20, 292, 106, QFrame::StyledPanel, QFrame::Raised);
    shadowDevAbc = shadowgroup::build(frame_33, kAbcTextGroups[0]);
    shadowDevLowAbc = shadowgroup::build(frame_33, kAbcTextGroups[1]);

    frame_35 = frame(panel, "frame_35", 3, 154, 292, 106, QFrame::StyledPanel, QFrame::Raised);
    shadowAbc = shadowgroup::build(frame_35, kAbcBackgroundGroups[0]);
    shadowLowAbc = shadowgroup::build(frame_35, kAbcBackgroundGroups[1]);

    // The middle column's notes start at x 302, right of the left column, which ends at 3 + 292 =
    // 295.
    label_200 = label(panel, "label_200", 458, 194, 198, 70,
                      "color: rgb(0, 0, 0);\nfont: 9pt \"MS Shell Dlg 2\";\n"
                      "background-color: transparent;");
    label_201 = label(panel, "label_201", 302, 194, 143, 70, kNote9);
    label_256 = label(panel, "label_256", 302, 138, 147, 16, kGreyNote);
    label_256->setAlignment(Qt::AlignCenter);
    // Each index matches the digit in the object name. The swatches stand in a row at x 302, 334,
    // 364 and 396: three are 26x26, and the fourth is 50x27 and shows glasses.png. label_256 (x
    // 302, width 147) sits centred above them.
    shadowTheme[1] = label(panel, "shadowTheme1", 302, 158, 26, 26,
                           "background-color: rgb(255, 255, 0);");
    shadowTheme[3] = label(panel, "shadowTheme3", 364, 158, 26, 26, "background-color: #3e3e3e;");
    shadowTheme[2] = label(panel, "shadowTheme2", 334, 158, 26, 26,
                           "background-color: rgb(255, 255, 0);\n"
                           "background-color: rgb(170, 0, 0);");
    label_278 = label(panel, "label_278", 657, 134, 127, 16, kHeading);
    label_278->setAlignment(Qt::AlignCenter);
    label_279 = label(panel, "label_279", 1080, 134, 127, 16, kHeading);
    label_279->setAlignment(Qt::AlignCenter);
    shadowTheme[4] = label(panel, "shadowTheme4", 396, 158, 50, 27,
                           " \nbackground-color: rgb(0, 0, 255);");
    setPicture(shadowTheme[4], "glasses.png", true);
    label_283 = label(panel, "label_283", 458, 140, 177, 43, kNote9);
    label_341 = label(panel, "label_341", 454, 122, 179, 20,
                      "color:  #6e6e6e;\n \nfont: italic 8pt \"MS Shell Dlg 2\";\n"
                      "font-weight: bold;\n\nbackground-color: transparent;");

    // Creation order, except that the colour swatch lies over the lower edge
    // of the title picture.
    formkit::raiseInOrder(
        panel, {"label_199", "label_241", "label_242", "imgVandrixKeyboard_2", "label_243",
                "label_244", "frame_29", "frame_30", "frame_32", "frame_34", "frame_33", "frame_35",
                "label_200", "label_201", "label_256", "shadowTheme1", "shadowTheme3",
                "shadowTheme2", "label_278", "label_279", "shadowTheme4", "label_283", "label_341",
                "textShadowColorBox"});
}
