// The picture panels: pictures and GIFs on the keys, the wallpaper picture and
// the wallpaper colours.

#include "forms/ui_pelmora_panels.h"

#include "forms/formkit.h"

using formkit::frame;
using formkit::label;
using formkit::radio;

namespace {

// Gives each child of frameGifs its own border rule, so the frame's blue border does not reach it.
const char *const kNoBorder = "border:   none;";
// 1-pixel-wide or 1-pixel-high labels whose border draws the connector lines.
const char *const kConnector = "border: 1px  solid  black;\nbackground-color: rgb(255, 255, 255);";
const char *const kCaption = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";";
const char *const kAlignPicture = "background-color:   transparent;\n ";
const char *const kSlotCaption =
    "color: rgb(0, 0, 0);\nfont: 8pt \"MS Shell Dlg 2\";\n\nbackground-color: transparent;";
const char *const kPreview = "background-color:    transparent;\nborder: 1px solid black;";
const char *const kSectionHeading =
    "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\n font-weight:  bold;\n\n"
    "background-color: transparent;";

// Centres the label's content in both directions. Used for the previews, the slot captions and the
// alignment pictures.
void centre(QLabel *label)
{
    label->setAlignment(Qt::AlignCenter);
}

} // namespace

// Builds the key picture panel. It has four preview boxes with captions and connectors, and a
// frame of built-in GIFs with their radios. It also has four open-folder icons, hidden slot
// selectors, and the size and GIF options. It finishes with one restack and the refusal note.
void Ui_pelmoraPanels::setupKeyPictures(QWidget *centralWidget)
{
    framePhotos = frame(centralWidget, "framePhotos", 2226, 428, 1068, 262, QFrame::WinPanel,
                        QFrame::Raised,
                        "background-color:     #E0E0E0; \nbackground-color: rgb(255, 255, 255);"
                        "\n\n\n\n\n\n\n\n\n");
    // A one-pixel WinPanel border with no mid line.
    framePhotos->setLineWidth(1);
    framePhotos->setMidLineWidth(0);
    QFrame *const p = framePhotos;

    frameVandrixKeyboard_2 = label(p, "frameVandrixKeyboard_2", 425, -2, 260, 67,
                                   "color: rgb(0, 0, 0);\nfont: 16pt \"MS Shell Dlg 2\";\n\n"
                                   "background-color: transparent;");
    setPicture(frameVandrixKeyboard_2, "pictures.png", true);
    checkBox = formkit::check(p, "checkBox", 430, 163, 154, 18,
                              "font:  8pt \"MS Shell Dlg 2\";\n\n \n \ncolor: rgb(63, 63, 63);\n \n\n ");
    // Same style as kPreview but written out separately. Like the other three previews it shows
    // its picture unscaled and centred.
    displayKeys = label(p, "displayKeys", 10, 190, 54, 54,
                        "background-color:   transparent;\nborder: 1px solid black;");
    displayKeys->setScaledContents(false);
    centre(displayKeys);
    // The four 54 by 54 previews sit at y 190, at x 10, 84, 158 and 232, 74 px apart. Mouseover is
    // created before Highlight even though Highlight is to its left.
    displayKeypress = label(p, "displayKeypress", 84, 190, 54, 54, kPreview);
    centre(displayKeypress);
    displayMouseover = label(p, "displayMouseover", 232, 190, 54, 54, kPreview);
    centre(displayMouseover);
    displayHighlight = label(p, "displayHighlight", 158, 190, 54, 54, kPreview);
    centre(displayHighlight);

    // The built-in GIFs: the frame's blue border reaches every child, and all
    // but tnSnowFall cancel it with a border of their own.
    frameGifs = formkit::make<QFrame>(p, "frameGifs", 8, 26, 284, 144);
    // Applied after creation through the frame's own style sheet. Every child below either carries
    // kNoBorder or, like tnSnowFall, a style of its own.
    frameGifs->setStyleSheet("border: 1px solid blue;\n ");
    QFrame *const g = frameGifs;
    // Nine radios share frameGifs as parent, so at most one is checked. radioNone, created last,
    // starts checked.
    radioSwirl = radio(g, "radioSwirl", 212, 102, 51, 17, kNoBorder);
    radioRain = radio(g, "radioRain", 66, 102, 53, 17, kNoBorder);
    radioSnow = radio(g, "radioSnow", 212, 42, 65, 17, kNoBorder);
    // Each thumbnail's radio is 48 px to its right, e.g. tnSheep at x 164 with radioSheep at x
    // 212, and tnRain at x 18 with radioRain at x 66.
    tnSheep = label(g, "tnSheep", 164, 4, 25, 30, kNoBorder);
    setPicture(tnSheep, "bouncingSheepSmall.gif", true);
    tnPulsingLight = label(g, "tnPulsingLight", 18, 66, 25, 25, kNoBorder);
    setPicture(tnPulsingLight, "pulsingLightSmall.gif", true);
    radioPulsingLight = radio(g, "radioPulsingLight", 66, 72, 59, 17, kNoBorder);
    tnSnow = label(g, "tnSnow", 164, 36, 25, 25, kNoBorder);
    setPicture(tnSnow, "snow.gif", true);
    tnMarbleTransparent = label(g, "tnMarbleTransparent", 18, 36, 25, 25, kNoBorder);
    setPicture(tnMarbleTransparent, "marbleTransparentSmall.gif", true);
    radioSheep = radio(g, "radioSheep", 212, 12, 53, 17, kNoBorder);
    tnSwirl1 = label(g, "tnSwirl1", 164, 96, 25, 25, kNoBorder);
    setPicture(tnSwirl1, "swirl1Small.gif", true);
    tnSnowFall = label(g, "tnSnowFall", 164, 66, 25, 25, "\nborder-radius: none;\n \n\n ");
    setPicture(tnSnowFall, "snowfall.gif", true);
    tnRain = label(g, "tnRain", 18, 96, 25, 25, kNoBorder);
    setPicture(tnRain, "rain.gif", true);
    radioKittyWalk = radio(g, "radioKittyWalk", 66, 12, 67, 17, kNoBorder);
    radioMarbleTransparent = radio(g, "radioMarbleTransparent", 66, 42, 57, 17, kNoBorder);
    radioSnowFall = radio(g, "radioSnowFall", 212, 72, 65, 17, kNoBorder);
    tnKittyWalk = label(g, "tnKittyWalk", 6, 4, 53, 23, kNoBorder);
    setPicture(tnKittyWalk, "kittyWalk.gif", true);
    frameVandrixKeyboard_14 = label(g, "frameVandrixKeyboard_14", 227, 90, 61, 13,
                                    "color:      rgba(0,0,255,      0.6      ); \n"
                                    "font: italic 7.5pt \"MS Shell Dlg 2\";\n"
                                    "background-color: transparent;\nborder: none;\n");
    frameVandrixKeyboard_14->setScaledContents(true);
    frameVandrixKeyboard_15 = label(g, "frameVandrixKeyboard_15", 81, 56, 61, 13,
                                    "font: italic 7.5pt \"MS Shell Dlg 2\";\n"
                                    "color:      rgba(0,0,255,      0.6      );\nborder: none;\n"
                                    "background-color: transparent;\n\n \n");
    frameVandrixKeyboard_15->setScaledContents(true);
    radioNone = radio(g, "radioNone", 122, 124, 51, 17, kNoBorder, true);

    // The slot selectors lie below the panel's bottom edge: never seen, they
    // hold which picture slot is selected.
    radioKeys = radio(p, "radioKeys", 162, 382, 12, 17, QString(), true);
    // Spaced 72 px apart, from y 382 to 598, all beyond the panel's height of 262.
    radioKeypress = radio(p, "radioKeypress", 162, 454, 12, 17);
    radioHighlight = radio(p, "radioHighlight", 162, 526, 12, 17);
    radioMouseover = radio(p, "radioMouseover", 162, 598, 12, 17);
    // Qt looks for a radio's exclusive partners among all radios below its
    // parent, and the checked "None" of the GIF frame would keep them from
    // unchecking each other: an explicit group keeps exactly one checked.
    slotSelectors = new QButtonGroup(p);
    slotSelectors->setObjectName("slotSelectors");
    // Only the four slot radios join the group. QButtonGroup is exclusive by default, and with p
    // as its parent the group is destroyed with the panel.
    for (QRadioButton *r : {radioKeys, radioKeypress, radioHighlight, radioMouseover})
        slotSelectors->addButton(r);
    // Each vertical connector sits at its preview's x plus 26, e.g. 10 + 26 = 36. Each runs from y
    // 170 down to the previews' top at 190.
    radioLineKeys = label(p, "radioLineKeys", 36, 170, 1, 20, kConnector);
    radioLineKeypress = label(p, "radioLineKeypress", 110, 170, 1, 20, kConnector);
    radioLineHighlight = label(p, "radioLineHighlight", 184, 170, 1, 20, kConnector);
    radioLineMouseover = label(p, "radioLineMouseover", 258, 170, 1, 20, kConnector);
    // Horizontal connectors from x 371 to 402 at y 108, 147, 198 and 234. Each starts under an
    // open-folder icon spanning x 359 to 384.
    radioLineKeys_2 = label(p, "radioLineKeys_2", 371, 108, 31, 1, kConnector);
    radioLineKeypress_2 = label(p, "radioLineKeypress_2", 371, 147, 31, 1, kConnector);
    radioLineHighlight_2 = label(p, "radioLineHighlight_2", 371, 198, 31, 1, kConnector);
    radioLineMouseover_2 = label(p, "radioLineMouseover_2", 371, 234, 31, 1, kConnector);
    openFolderKeys = label(p, "openFolderKeys", 359, 94, 25, 25);
    setPicture(openFolderKeys, "iconOpen.gif", true);
    openFolderKeypress = label(p, "openFolderKeypress", 359, 133, 25, 25);
    setPicture(openFolderKeypress, "iconOpen.gif", true);
    openFolderHighlight = label(p, "openFolderHighlight", 359, 184, 25, 25);
    setPicture(openFolderHighlight, "iconOpen.gif", true);
    openFolderMouseover = label(p, "openFolderMouseover", 359, 220, 25, 25);
    setPicture(openFolderMouseover, "iconOpen.gif", true);
    // line_4 at x 610 and line_3 at x 743 flank the column of size and GIF options at x 632, whose
    // frames end at 726.
    line_3 = frame(p, "line_3", 743, 112, 5, 114, QFrame::VLine, QFrame::Sunken);
    line_4 = frame(p, "line_4", 610, 112, 5, 114, QFrame::VLine, QFrame::Sunken);
    // The 5 by 4 mark spans x 306 to 311 and y 206 to 210. That lies inside label_106's box, which
    // spans x 291 to 322 and y 194 to 229.
    label_110 = label(p, "label_110", 306, 206, 5, 4,
                      "background-color: rgb(255, 0, 0);\nborder-radius: none;\n\n \n");
    label_106 = label(p, "label_106", 291, 194, 31, 35,
                      "color: rgb(0, 0, 0);\nfont: 22pt \"Wingdings\";\n\n \n");
    frameVandrixKeyboard_9 = label(p, "frameVandrixKeyboard_9", 632, 190, 95, 19, kCaption);
    frameVandrixKeyboard_9->setScaledContents(true);
    frame_5 = frame(p, "frame_5", 632, 210, 94, 48, QFrame::Box, QFrame::Sunken);
    // Each options frame is the parent of its own radio pair, so the pairs choose independently.
    // normalGif and setToFit start checked.
    expandGif = radio(frame_5, "expandGif", 4, 26, 63, 17);
    normalGif = radio(frame_5, "normalGif", 4, 4, 75, 17, QString(), true);
    frame_6 = frame(p, "frame_6", 632, 114, 94, 48, QFrame::Box, QFrame::Sunken);
    normalSize = radio(frame_6, "normalSize", 4, 4, 77, 17);
    setToFit = radio(frame_6, "setToFit", 4, 26, 75, 17, QString(), true);
    frameVandrixKeyboard_10 = label(p, "frameVandrixKeyboard_10", 632, 94, 55, 19, kCaption);
    frameVandrixKeyboard_10->setScaledContents(true);
    // Slot captions at y 245, just under the previews' bottom (190 + 54 = 244). Their x values of
    // 12, 84, 160 and 232 follow the previews.
    frameVandrixKeyboard_7 = label(p, "frameVandrixKeyboard_7", 12, 245, 53, 13, kSlotCaption);
    frameVandrixKeyboard_7->setScaledContents(true);
    centre(frameVandrixKeyboard_7);
    frameVandrixKeyboard_11 = label(p, "frameVandrixKeyboard_11", 84, 245, 53, 13, kSlotCaption);
    frameVandrixKeyboard_11->setScaledContents(true);
    centre(frameVandrixKeyboard_11);
    frameVandrixKeyboard_12 = label(p, "frameVandrixKeyboard_12", 160, 245, 53, 13, kSlotCaption);
    frameVandrixKeyboard_12->setScaledContents(true);
    centre(frameVandrixKeyboard_12);
    frameVandrixKeyboard_13 = label(p, "frameVandrixKeyboard_13", 232, 245, 53, 13, kSlotCaption);
    frameVandrixKeyboard_13->setScaledContents(true);
    centre(frameVandrixKeyboard_13);
    frameVandrixKeyboard_16 = label(p, "frameVandrixKeyboard_16", 632, 74, 83, 19, kSectionHeading);
    frameVandrixKeyboard_16->setScaledContents(true);
    label_230 = label(p, "label_230", 398, 244, 133, 16,
                      "color:  #4e4e4e;\n \n \nfont: italic 8pt \"MS Shell Dlg 2\";\n ");
    // A child of p, not of frameGifs. It spans y 36 to 146 over the GIF frame's area and shows
    // there only because of its place in the restack below.
    line_30 = frame(p, "line_30", 158, 36, 3, 110, QFrame::VLine, QFrame::Sunken);
    frameVandrixKeyboard_5 = label(p, "frameVandrixKeyboard_5", 9, 6, 133, 19,
                                   "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\n"
                                   "background-color: transparent;\n\nfont-weight:  bold;");
    frameVandrixKeyboard_5->setScaledContents(true);
    frameVandrixKeyboard_5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A glyph label at y 222, just below the mouse glyph label_106, which ends at 229. It is
    // unscaled and centred like the previews.
    middleBottom_4 = label(p, "middleBottom_4", 290, 222, 31, 27,
                           "background-color:   transparent;\n\nfont: 20pt \"Wingdings 3\";\n"
                           "color: rgb(0, 0, 0);\n ");
    middleBottom_4->setScaledContents(false);
    centre(middleBottom_4);
    frameVandrixKeyboard_6 = label(p, "frameVandrixKeyboard_6", 398, 74, 115, 19, kSectionHeading);
    frameVandrixKeyboard_6->setScaledContents(true);
    // Divider at x 336, between the last preview, which ends at 286, and the open-folder icons at
    // 359.
    line_37 = frame(p, "line_37", 336, 113, 5, 114, QFrame::VLine, QFrame::Sunken);

    // Each open-folder icon over the left end of its connector, the red mark
    // and the lower glyph over the mouse glyph, line_30 over the GIF frame.
    formkit::raiseInOrder(
        p, {"frameVandrixKeyboard_2", "radioLineKeys_2", "radioLineKeypress_2",
            "radioLineHighlight_2", "radioLineMouseover_2", "label_106", "frameGifs",
            "radioLineMouseover", "radioLineHighlight", "radioLineKeypress", "checkBox",
            "displayKeys", "displayKeypress", "displayMouseover", "displayHighlight", "radioKeys",
            "radioKeypress", "radioHighlight", "radioMouseover", "radioLineKeys", "openFolderKeys",
            "openFolderKeypress", "openFolderHighlight", "openFolderMouseover", "line_3", "line_4",
            "label_110", "frameVandrixKeyboard_9", "frame_5", "frame_6", "frameVandrixKeyboard_10",
            "frameVandrixKeyboard_7", "frameVandrixKeyboard_11", "frameVandrixKeyboard_12",
            "frameVandrixKeyboard_13", "frameVandrixKeyboard_16", "label_230", "line_30",
            "frameVandrixKeyboard_5", "middleBottom_4", "frameVandrixKeyboard_6", "line_37"});
    // Why a chosen key picture or wallpaper was refused: right of the title.
    picturesNote = formkit::note(p, "picturesNote", 700, 8, 356, 58);
}

// Builds the wallpaper picture panel. It has repeat and stretch radio pairs, a 3 by 3 grid of
// alignment pictures, and an open-folder icon with its connector.
void Ui_pelmoraPanels::setupWallpaperPicture(QWidget *centralWidget)
{
    framePhotosMain = frame(centralWidget, "framePhotosMain", 3310, 488, 301, 186, QFrame::NoFrame,
                            QFrame::Plain, "background-color:  white;\n \n \n\n ");
    framePhotosMain->setLineWidth(0);
    QFrame *const m = framePhotosMain;

    frame_2 = frame(m, "frame_2", 132, 144, 85, 42, QFrame::Box, QFrame::Sunken);
    // Each of frame_2 and frame_3 parents its own Yes/No pair, and No starts checked in both.
    repeatNo = radio(frame_2, "repeatNo", 10, 22, 69, 17, QString(), true);
    repeatYes = radio(frame_2, "repeatYes", 10, 6, 59, 17);
    frame_3 = frame(m, "frame_3", 132, 74, 85, 42, QFrame::Box, QFrame::Sunken);
    stretchNo = radio(frame_3, "stretchNo", 10, 22, 39, 17, QString(), true);
    stretchYes = radio(frame_3, "stretchYes", 10, 2, 37, 17);
    label_23 = label(m, "label_23", 228, 54, 65, 19, kCaption);
    label_23->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Holds the nine alignment pictures. At 105 by 96 it is slightly larger than their grid.
    frame_4 = frame(m, "frame_4", 12, 90, 105, 96, QFrame::Box, QFrame::Sunken,
                    "background-color: white;");

    // The nine alignment pictures, at natural size and centred.
    struct AlignmentPicture
    {
        QLabel *Ui_pelmoraPanels::*member;
        const char *name;
        int x, y, w, h;
        // A null style means none; the loop passes an empty string instead.
        const char *style;
        const char *picture;
    };
    // Columns near x 8, 37 and 65 and rows near y 6, 35 and 61 form the 3 by 3 grid. Array order
    // is creation order.
    static const AlignmentPicture pictures[] = {
        {&Ui_pelmoraPanels::rightTop_2, "rightTop_2", 66, 8, 29, 24, kAlignPicture, "topright1.png"},
        {&Ui_pelmoraPanels::middleTop_2, "middleTop_2", 37, 4, 26, 30, kAlignPicture, "arrowUp.png"},
        {&Ui_pelmoraPanels::leftBottom_2, "leftBottom_2", 10, 60, 26, 30, kAlignPicture,
         "downleft1.png"},
        {&Ui_pelmoraPanels::alignLeft_2, "alignLeft_2", 8, 36, 26, 25, nullptr, "left.PNG"},
        {&Ui_pelmoraPanels::alignCenter_2, "alignCenter_2", 36, 34, 28, 28, nullptr,
         "veryCenter.PNG"},
        {&Ui_pelmoraPanels::leftTop_2, "leftTop_2", 10, 8, 27, 29, kAlignPicture, "topleft1.png"},
        {&Ui_pelmoraPanels::alignRight_2, "alignRight_2", 66, 36, 28, 23, nullptr, "right.PNG"},
        // An arrow to the bottom right, whatever its file name says.
        {&Ui_pelmoraPanels::rightBottom_2, "rightBottom_2", 64, 60, 27, 25, kAlignPicture,
         "bottomLeft1.png"},
        {&Ui_pelmoraPanels::middleBottom_2, "middleBottom_2", 39, 62, 25, 30, kAlignPicture,
         "arrowDown.png"},
    };
    for (const AlignmentPicture &a : pictures) {
        QLabel *l = label(frame_4, a.name, a.x, a.y, a.w, a.h, a.style ? a.style : "");
        // Unlike the other setPicture calls in these panels, this one passes false.
        setPicture(l, a.picture, false);
        centre(l);
        this->*a.member = l;
    }

    // The icon spans x 8 to 33 and y 28 to 53. The connector radioLineMain at (24, 42) starts
    // inside it and runs 54 px to x 78.
    openFolderMain = label(m, "openFolderMain", 8, 28, 25, 25);
    setPicture(openFolderMain, "iconOpen.gif", true);
    label_7 = label(m, "label_7", 132, 124, 85, 19, kCaption);
    frameVandrixKeyboard_8 = label(m, "frameVandrixKeyboard_8", 12, 66, 101, 19, kCaption);
    frameVandrixKeyboard_8->setScaledContents(true);
    label_14 = label(m, "label_14", 132, 54, 86, 19, kCaption);
    radioLineMain = label(m, "radioLineMain", 24, 42, 54, 1, kConnector);
    frameVandrixKeyboard_19 = label(m, "frameVandrixKeyboard_19", 10, 0, 83, 19,
                                    "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\n"
                                    " font-weight:  bold;");
    frameVandrixKeyboard_19->setScaledContents(true);

    // The connector lies under the open-folder icon.
    formkit::raiseInOrder(m, {"radioLineMain", "frame_2", "frame_3", "label_23", "frame_4",
                              "openFolderMain", "label_7", "frameVandrixKeyboard_8", "label_14",
                              "frameVandrixKeyboard_19"});
}

namespace {

// The wallpaper editor: the Game Play editor's layout (see
// ui_pelmora_panels_gameplay.cpp) under the wallpaper's names; the captions
// and pickers of the two gradient colours, the swap caption and the target
// caption stand elsewhere, and the spin box is wider and reaches 1500.
GradientEditorSpec wallpaperEditorPlaces(QWidget *radioParent)
{
    // Compared with the Game Play editor: the pickers sit 50 px lower (y 141 against 91) and the
    // gradient captions 56 px lower (123 against 67). The shape, width and border rows reuse its
    // exact coordinates.
    GradientEditorSpec s;
    s.gradient1Caption = {"label_309", 8, 123, 84, 20};
    s.gradient2Caption = {"label_316", 186, 123, 79, 20};
    s.swapCaption = {"label_303", 90, 185, 87, 16};
    s.targetCaption = {"label_318", 50, 207, 37, 49};
    s.shapeCaption = {"label_315", 309, 71, 53, 35};
    s.widthCaption = {"label_305", 309, 133, 49, 35};
    s.borderCaption = {"label_314", 309, 201, 45, 35};
    s.widthTick[0] = {"label_301", 382, 123, 12, 17};
    s.widthTick[1] = {"label_319", 447, 123, 12, 17};
    s.widthTick[2] = {"label_312", 510, 123, 17, 17};
    s.borderTick[0] = {"label_302", 382, 193, 12, 17};
    s.borderTick[1] = {"label_313", 447, 193, 12, 17};
    s.borderTick[2] = {"label_304", 510, 193, 17, 17};
    s.rangeNote = {"label_306", 522, 231, 79, 16};
    s.gradient1Picker = {"colorPickerWallpaper", 42, 141, 45, 45};
    s.gradient2Picker = {"colorPickerGradBottom7", 186, 141, 45, 45};
    s.swatch[0] = {"grad70", 372, 47, 25, 25};
    s.swatch[1] = {"grad71", 398, 47, 25, 25};
    s.swatch[2] = {"grad72", 424, 47, 25, 25};
    s.swatch[3] = {"grad73", 450, 47, 25, 25};
    s.swatch[4] = {"grad74", 476, 47, 25, 25};
    s.swatch[5] = {"grad75", 502, 47, 25, 25};
    s.swatchStyle[5] = "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    "
                       "radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 "
                       "black);\n\n ";
    s.shapeSlider = {"hoSlider7", 380, 79, 141, 27};
    s.shapePageStep = 10;
    s.widthSlider = {"slider7", 380, 139, 141, 27};
    s.borderSlider = {"sliderBorderWidth5", 380, 209, 141, 27};
    // 55 wide from x 541, so it ends at 596, inside the 616-wide frame.
    s.spinBox = {"spinBox5", 541, 207, 55, 22};
    s.spinMaximum = 1500;
    // The Background radio sits at y 12, two pixels lower than in the Game Play editor; the Border
    // radio keeps y 36.
    s.backgroundRadio = {"backgroundWallpaper", 4, 12, 105, 17};
    s.borderRadio = {"borderWallpaper", 4, 36, 93, 17};
    s.radioParent = radioParent;
    s.backgroundChecked = true;
    return s;
}

} // namespace

// Builds the wallpaper colour panel. The gradient editor is stored in wallpaperEditor, and the
// panel adds an On/Off radio pair in groupBox_7 under its title. Unlike setupGamePlayColours, no
// call here enables the editor's spin box.
void Ui_pelmoraPanels::setupWallpaperColours(QWidget *centralWidget)
{
    frameWallpaper = frame(centralWidget, "frameWallpaper", 5184, 308, 616, 255,
                           QFrame::StyledPanel, QFrame::Raised, "background-color:   transparent;");
    QFrame *const w = frameWallpaper;

    // The Background/Border pair lives in frame_8, so the frame comes first.
    frame_8 = frame(w, "frame_8", 92, 199, 120, 55, QFrame::StyledPanel, QFrame::Raised);
    wallpaperEditor = buildGradientEditor(w, wallpaperEditorPlaces(frame_8), *this);

    // A borderless 118 by 16 group box. Its two radios share it as parent and so exclude each
    // other.
    groupBox_7 = formkit::make<QGroupBox>(w, "groupBox_7", 178, 32, 118, 16);
    groupBox_7->setStyleSheet("border: none;\n \n\n ");
    groupBox_7->setFlat(false);
    // On starts checked.
    xRayColorMadnessOn = radio(groupBox_7, "xRayColorMadnessOn", 2, 1, 44, 17, QString(), true);
    xRayColorMadnessOff = radio(groupBox_7, "xRayColorMadnessOff", 52, 1, 36, 17);
    label_181 = label(w, "label_181", 178, 6, 131, 20,
                      " font: italic 11pt \"Jokerman\";\n \n\n\nbackground-color: transparent;\n"
                      "font-weight: bold;\n\ncolor: rgb(0, 0, 0);");
    label_181->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Same position, size and style as label_245 in the Game Play editor.
    label_131 = label(w, "label_131", 0, 6, 179, 20,
                      "font: 13pt \"Calibri\";\nbackground-color: transparent;\n\n\n"
                      "font-weight: bold;\n\ncolor: rgb(0, 0, 0);");
    label_131->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Later widgets lie above earlier ones, in the panel's creation order.
    formkit::raiseInOrder(
        w, {"sliderBorderWidth5", "grad72", "label_302", "label_314", "grad73", "label_315",
            "label_305", "groupBox_7", "label_312", "label_306", "spinBox5", "label_319",
            "label_318", "hoSlider7", "label_303", "grad70", "label_313", "grad71", "label_309",
            "label_304", "label_181", "grad74", "colorPickerGradBottom7", "grad75", "label_316",
            "label_301", "colorPickerWallpaper", "slider7", "label_131", "frame_8"});
    // Within frame_8, backgroundWallpaper ends up stacked above borderWallpaper.
    formkit::raiseInOrder(frame_8, {"borderWallpaper", "backgroundWallpaper"});
}
