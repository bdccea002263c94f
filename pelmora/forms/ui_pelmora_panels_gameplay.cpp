// The Game Play look panels: the shadow frames of the target and entry fields,
// the colour frame with the Game Play gradient editor, and the key shape switch.

#include "forms/ui_pelmora_panels.h"

#include "forms/formkit.h"

using formkit::frame;
using formkit::label;

namespace {

// Style of the text and background labels inside both shadow groups of each section.
const char *const kTransparent = "background-color: transparent;";
const char *const kWhiteBox = "background-color:white;";
// kGrey2 and kGrey3 give the same colour. kGrey2 goes to the text display and kGrey3 to the
// background display.
const char *const kGrey2 = "background-color:  #484848;";
const char *const kGrey3 = "background-color:   #484848;";
// Used by both panel titles, and each of them also gets the same title picture.
const char *const kTitle =
    "color: rgb(0, 0, 0);\nfont: 36pt \"MS Shell Dlg 2\";\n\nbackground-color: transparent;";
const char *const kInstruction =
    "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nbackground-color: transparent;";
// Style of label_336 and label_118. Each is followed by a kRedMark label placed inside its bounds,
// so the mark is drawn on top of the glyph.
const char *const kMouseGlyph = "color: rgb(0, 0, 0);\nfont: 22pt \"Wingdings\";\n\n \n";
const char *const kRedMark = "background-color: rgb(255, 0, 0);\nborder-radius: none;\n\n \n";
// Section heading style. buildSection centres the heading across the section's width.
const char *const kSectionHeading =
    "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nfont-weight:  bold;\n"
    "background-color: transparent;";
const char *const kPulseControl = "font: 10pt \"MS Shell Dlg 2\";";
const char *const kKeyShapeCaption = "font: 10pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);";
// The pulse controls frame: 13 pt bold Calibri for what sets no font of its own.
const char *const kPulseFrame =
    "font: 13pt \"Calibri\";\nbackground-color: transparent;\n\nfont-weight: bold;\n\n"
    "color: rgb(0, 0, 0);\n ";

// A white section of a shadow frame: a heading, a grey outline and two shadow
// groups (text, background). The outline lies under everything else; the
// others stack in their creation order.
struct GamePlaySectionRow
{
    // Object name of the section frame. buildSection returns that frame, and the caller stores it
    // in frame_21 or frame_22.
    const char *frameName;
    const char *headingName;
    const char *outlineName;
    // Handed to shadowgroup::build, which creates the group's children inside the section.
    ShadowGroupRow text;
    ShadowGroupRow background;
    // Names passed to raiseInOrder once all children exist. Each must match the object name of a
    // child built in buildSection. The loop reads all 14 slots, and both rows fill every one of
    // them.
    const char *stacking[14];
};

// Coordinates equal those of kEntrySection field for field. Only the names differ, so both Game
// Play shadow panels lay out the same way.
const GamePlaySectionRow kTargetSection = {
    "frame_21", "label_246", "shadow1_2",
    {"tsGamePlayText", 16, 39, 62, 19, kTransparent, "tsDisplayGpText", 80, 34, kGrey2,
     "sliderTsGpText", 120, 40, "", "label_248", 110, 32, 16, 16, "label_238", 110, 110, 16, 16,
     "frame_20", 16, 70, kWhiteBox, "GpText"},
    {"tsGamePlayBg", 166, 34, 62, 32, kTransparent, "tsDisplayGpBg", 230, 34, kGrey3,
     "sliderTsGpBg", 270, 40, "", "label_249", 260, 32, 16, 16, "label_247", 260, 110, 16, 16,
     "frame_24", 166, 70, kWhiteBox, "GpBg"},
    {"shadow1_2", "tsDisplayGpBg", "label_248", "sliderTsGpBg", "label_249", "label_238",
     "sliderTsGpText", "frame_20", "label_246", "tsGamePlayBg", "tsDisplayGpText", "frame_24",
     "tsGamePlayText", "label_247"}};

const GamePlaySectionRow kEntrySection = {
    "frame_22", "label_264", "shadow1_3",
    {"tsGamePlayText_2", 16, 39, 62, 19, kTransparent, "tsDisplayGpText_2", 80, 34, kGrey2,
     "sliderTsGpText_2", 120, 40, "", "label_261", 110, 32, 16, 16, "label_263", 110, 110, 16, 16,
     "frame_25", 16, 70, kWhiteBox, "GpText_2"},
    {"tsGamePlayBg_2", 166, 34, 62, 32, kTransparent, "tsDisplayGpBg_2", 230, 34, kGrey3,
     "sliderTsGpBg_2", 270, 40, "", "label_262", 260, 32, 16, 16, "label_265", 260, 110, 16, 16,
     "frame_26", 166, 70, kWhiteBox, "GpBg_2"},
    {"shadow1_3", "tsDisplayGpBg_2", "label_261", "sliderTsGpBg_2", "label_262", "label_263",
     "sliderTsGpText_2", "frame_25", "label_264", "tsGamePlayBg_2", "tsDisplayGpText_2", "frame_26",
     "tsGamePlayText_2", "label_265"}};

// Builds one white section at (68, 110), 312 by 144, inside parent. It builds the background
// group, then the text group, heading and outline, then restacks by the row's list. Results come
// back through the reference parameters, so the caller's members are set directly.
QFrame *buildSection(QWidget *parent, const GamePlaySectionRow &row, QLabel *&heading,
                     QLabel *&outline, ShadowGroup &text, ShadowGroup &background)
{
    QFrame *section = frame(parent, row.frameName, 68, 110, 312, 144, QFrame::NoFrame,
                            QFrame::Plain, "background-color: rgb(255, 255, 255);");
    // NoFrame with a line width of 0, so no border takes room from the 312 by 144 content.
    section->setLineWidth(0);
    // Background before text. Only creation order depends on this, because the stacking list below
    // overrides it.
    background = shadowgroup::build(section, row.background);
    text = shadowgroup::build(section, row.text);
    heading = label(section, row.headingName, 14, 8, 283, 16, kSectionHeading);
    heading->setAlignment(Qt::AlignCenter);
    // Spans x 8 to 302 and y 26 to 138 inside the section. It is created last yet listed first in
    // stacking, so it ends up below everything else.
    outline = label(section, row.outlineName, 8, 26, 294, 112, "border: 1px solid #6e6e6e;");
    // The names sit in a plain C array, so they are collected into a QStringList here rather than
    // passed as a brace list like the other calls.
    QStringList order;
    for (const char *name : row.stacking)
        order << QString::fromLatin1(name);
    formkit::raiseInOrder(section, order);
    return section;
}

} // namespace

// Builds the two shadow panels, one for the target and one for the entry. Each has a title
// picture, a section from buildSection and a check box at y 254, exactly where the section ends
// (110 + 144). Only the first panel gets the picker icons and the mouse glyph with its red mark.
void Ui_pelmoraPanels::setupGamePlayShadows(QWidget *centralWidget)
{
    const char *const white =
        "background-color: rgb(0, 85, 0);\nbackground-color: rgb(255, 255, 255);";

    frameGamePlayS = frame(centralWidget, "frameGamePlayS", 1372, 374, 444, 352,
                           QFrame::StyledPanel, QFrame::Raised, white);
    // At y -4 the title starts above the frame's top edge; the second panel's title uses -2.
    imgVandrixKeyboard_3 = label(frameGamePlayS, "imgVandrixKeyboard_3", 60, -4, 328, 72, kTitle);
    setPicture(imgVandrixKeyboard_3, "Shadows2.png", true);
    imgVandrixKeyboard_3->setAlignment(Qt::AlignCenter);
    // Fills label_246, shadow1_2, shadowGpText and shadowGpBg through buildSection's reference
    // parameters.
    frame_21 = buildSection(frameGamePlayS, kTargetSection, label_246, shadow1_2, shadowGpText,
                            shadowGpBg);
    // Spans y 66 to 111, so it overlaps the section's first pixel row at y 110. Being created
    // later, it lies above the section.
    colorPicker30 = label(frameGamePlayS, "colorPicker30", 202, 66, 45, 45);
    setPicture(colorPicker30, "colorPicker.png", true);
    label_335 = label(frameGamePlayS, "label_335", 76, 74, 55, 31);
    setPicture(label_335, "cp.png", true);
    colorPickerD_18 = label(frameGamePlayS, "colorPickerD_18", 36, 72, 30, 30);
    setPicture(colorPickerD_18, "colorPicker.png", true);
    label_255 = label(frameGamePlayS, "label_255", 12, 266, 293, 70, kInstruction);
    label_336 = label(frameGamePlayS, "label_336", 2, 68, 31, 35, kMouseGlyph);
    // The 6 by 4 mark spans x 16 to 22 and y 80 to 84. That lies inside label_336's box, which
    // spans x 2 to 33 and y 68 to 103.
    label_337 = label(frameGamePlayS, "label_337", 16, 80, 6, 4, kRedMark);
    matchThisCb = formkit::check(frameGamePlayS, "matchThisCb", 86, 254, 94, 17);

    frameGamePlayS_2 = frame(centralWidget, "frameGamePlayS_2", 1746, 372, 444, 352,
                             QFrame::StyledPanel, QFrame::Raised, white);
    imgVandrixKeyboard_5 = label(frameGamePlayS_2, "imgVandrixKeyboard_5", 60, -2, 328, 72, kTitle);
    setPicture(imgVandrixKeyboard_5, "Shadows2.png", true);
    imgVandrixKeyboard_5->setAlignment(Qt::AlignCenter);
    // A caption between the title and the section, which starts at y 110.
    label_280 = label(frameGamePlayS_2, "label_280", 80, 80, 286, 16,
                      "color:  #6e6e6e;\n \nfont: italic 8pt \"MS Shell Dlg 2\";\nfont-weight: bold;");
    // Same size and style as label_255 on the first panel, but placed at x 234 instead of 12 and
    // 204 wide instead of 293.
    label_281 = label(frameGamePlayS_2, "label_281", 234, 266, 204, 70, kInstruction);
    // Fills label_264, shadow1_3, shadowGpText_2 and shadowGpBg_2 through buildSection's reference
    // parameters.
    frame_22 = buildSection(frameGamePlayS_2, kEntrySection, label_264, shadow1_3, shadowGpText_2,
                            shadowGpBg_2);
    yourEntryCb = formkit::check(frameGamePlayS_2, "yourEntryCb", 86, 254, 94, 17);
}

namespace {

// The gradient editor of the Game Play fields (gradient target 27). The
// wallpaper editor repeats this layout under other names.
GradientEditorSpec gamePlayEditorPlaces(QWidget *radioParent)
{
    // Returns the editor's placement by value. Only the fields set here are filled; the rest keep
    // whatever GradientEditorSpec gives them.
    GradientEditorSpec s;
    s.gradient1Caption = {"label_331", 0, 67, 84, 20};
    s.gradient2Caption = {"label_333", 192, 67, 79, 20};
    s.swapCaption = {"label_329", 94, 126, 87, 16};
    s.targetCaption = {"label_328", 2, 180, 37, 49};
    s.shapeCaption = {"label_324", 309, 71, 53, 35};
    s.widthCaption = {"label_308", 309, 133, 49, 35};
    s.borderCaption = {"label_323", 309, 201, 45, 35};
    // Width ticks at x 382, 447 and 510 lie under the 141-wide width slider, which runs from 380
    // to 521. The border ticks below reuse these x values at y 193.
    s.widthTick[0] = {"label_334", 382, 123, 12, 17};
    s.widthTick[1] = {"label_327", 447, 123, 12, 17};
    s.widthTick[2] = {"label_325", 510, 123, 17, 17};
    s.borderTick[0] = {"label_307", 382, 193, 12, 17};
    s.borderTick[1] = {"label_330", 447, 193, 12, 17};
    s.borderTick[2] = {"label_332", 510, 193, 17, 17};
    s.rangeNote = {"label_326", 522, 231, 79, 16};
    s.gradient1Picker = {"colorPicker27", 42, 91, 45, 45};
    s.gradient2Picker = {"colorPickerGradBottom27", 186, 91, 45, 45};
    // Six 25-wide swatches 26 px apart, from x 372 to 502, so the last one ends at 527.
    s.swatch[0] = {"grad270", 372, 47, 25, 25};
    s.swatch[1] = {"grad271", 398, 47, 25, 25};
    s.swatch[2] = {"grad272", 424, 47, 25, 25};
    s.swatch[3] = {"grad273", 450, 47, 25, 25};
    s.swatch[4] = {"grad274", 476, 47, 25, 25};
    s.swatch[5] = {"grad275", 502, 47, 25, 25};
    // The repeating radial swatch of this editor has no font lines.
    s.swatchStyle[5] = "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    "
                       "radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 "
                       "black);\n\n ";
    s.shapeSlider = {"hoSlider27", 380, 79, 141, 27};
    s.shapePageStep = 10;
    s.widthSlider = {"slider27", 380, 139, 141, 27};
    s.borderSlider = {"sliderBorderWidth27", 380, 209, 141, 27};
    s.spinBox = {"spinBox27", 541, 207, 42, 22};
    // The Game Play spin box stops at 199; the wallpaper editor's stops at 1500.
    s.spinMaximum = 199;
    // Coordinates relative to radioParent, not the editor. In the 108 by 58 frame_19, the radios
    // at y 10 and 36, each 17 high, end by 53.
    s.backgroundRadio = {"backgroundGamePlay", 4, 10, 105, 17};
    s.borderRadio = {"borderGamePlay", 4, 36, 93, 17};
    s.radioParent = radioParent;
    // The Background radio starts checked.
    s.backgroundChecked = true;
    return s;
}

} // namespace

// Builds the Game Play colour panel. Its left part holds title pictures, picker icons and the
// mouse glyph. Its right part is frameWallpaper_2, which hosts the shared gradient editor, the
// pulse controls and the three target radios in frame_27.
void Ui_pelmoraPanels::setupGamePlayColours(QWidget *centralWidget)
{
    frameGamePlayCM = frame(centralWidget, "frameGamePlayCM", 4010, 4, 979, 271,
                            QFrame::StyledPanel, QFrame::Raised,
                            "background-color: rgb(85, 0, 0);\nbackground-color: rgb(255, 255, 255);");
    QFrame *const cm = frameGamePlayCM;
    // Placed at x 366, right of line_21 at x 356, and 605 by 258 within the 979 by 271 panel.
    frameWallpaper_2 = frame(cm, "frameWallpaper_2", 366, 8, 605, 258, QFrame::StyledPanel,
                             QFrame::Raised,
                             "background-color:   transparent;\nbackground-color: rgb(255, 255, 255);");
    QFrame *const editor = frameWallpaper_2;

    // The Background/Border pair lives in frame_19, so the frame comes first.
    frame_19 = frame(editor, "frame_19", 188, 174, 108, 58, QFrame::StyledPanel, QFrame::Raised);
    // The editor is built into frameWallpaper_2, with its Background/Border radios inside
    // frame_19. The returned value is kept in gamePlayEditor for later access to its widgets.
    gamePlayEditor = buildGradientEditor(editor, gamePlayEditorPlaces(frame_19), *this);
    // Only the Game Play editor's spin box is enabled here; setupWallpaperColours makes no such
    // call.
    gamePlayEditor.spinBox->setEnabled(true);

    frame_10 = frame(editor, "frame_10", 248, 16, 357, 30, QFrame::Box, QFrame::Sunken, kPulseFrame);
    frame_10->setLineWidth(2);
    // The two pulse radios share frame_10, so they exclude only each other, and Off starts
    // checked. The check box beside them is independent.
    pulsateOnGamePlay = formkit::radio(frame_10, "pulsateOnGamePlay", 12, 6, 36, 17, kPulseControl);
    pulsateOffGamePlay = formkit::radio(frame_10, "pulsateOffGamePlay", 68, 6, 37, 17,
                                        kPulseControl, true);
    animateGradientBothGamePlay = formkit::check(frame_10, "animateGradientBothGamePlay", 164, 6,
                                                 181, 17, kPulseControl);
    label_245 = label(editor, "label_245", 0, 6, 179, 20,
                      "font: 13pt \"Calibri\";\nbackground-color: transparent;\n\n\n"
                      "font-weight: bold;\n\ncolor: rgb(0, 0, 0);");
    label_245->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    colorPicker29 = label(editor, "colorPicker29", 112, 2, 45, 45);
    setPicture(colorPicker29, "colorPicker.png", true);
    frame_27 = frame(editor, "frame_27", 48, 166, 112, 77, QFrame::StyledPanel, QFrame::Raised,
                     "background-color: rgb(255, 255, 255);\nbackground-color: rgb(0, 255, 0);\n\n\n"
                     "font: 13pt \"Calibri\";\nbackground-color: transparent;\n"
                     "font-weight: bold;color: rgb(0, 0, 0);");
    // Three radios sharing frame_27, so they are exclusive among themselves and independent of
    // frame_19's pair. yourEntryCm_2 starts checked.
    matchThisCm = formkit::radio(frame_27, "matchThisCm", 9, 4, 128, 17);
    yourEntryCm = formkit::radio(frame_27, "yourEntryCm", 9, 32, 100, 17);
    yourEntryCm_2 = formkit::radio(frame_27, "yourEntryCm_2", 9, 58, 82, 17, QString(), true);
    line_31 = frame(editor, "line_31", 172, 174, 3, 68, QFrame::VLine, QFrame::Sunken);
    label_197 = label(editor, "label_197", 2, 236, 362, 28,
                      " \nfont: italic 10pt \"Calibri\";\nbackground-color: transparent;\n\n\n"
                      "color: rgb(0, 0, 0);");
    gamePlayCb = formkit::check(editor, "gamePlayCb", 126, 150, 94, 17);
    // At y -4 this label starts above the editor's top edge.
    label_296 = label(editor, "label_296", 252, -4, 147, 21,
                      "color: rgb(0, 0, 0);font: 13pt \"Calibri\";\nbackground-color: transparent;\n"
                      "font-weight: bold;color: rgb(0, 0, 0);");

    // The editor's children lie in this order (later ones above earlier ones).
    formkit::raiseInOrder(
        editor, {"sliderBorderWidth27", "grad272", "label_307", "label_323", "grad273",
                 "label_324", "label_308", "label_325", "label_326", "spinBox27", "label_327",
                 "label_328", "hoSlider27", "label_329", "grad270", "label_330", "grad271",
                 "frame_10", "label_331", "label_332", "grad274", "colorPickerGradBottom27",
                 "grad275", "label_333", "label_334", "colorPicker27", "slider27", "label_245",
                 "frame_19", "colorPicker29", "frame_27", "line_31", "label_197", "gamePlayCb",
                 "label_296"});
    // Within frame_19, backgroundGamePlay ends up stacked above borderGamePlay.
    formkit::raiseInOrder(frame_19, {"borderGamePlay", "backgroundGamePlay"});

    colorPickerD_8 = label(cm, "colorPickerD_8", 164, 231, 30, 30);
    setPicture(colorPickerD_8, "colorPicker.png", true);
    label_118 = label(cm, "label_118", 130, 226, 31, 35, kMouseGlyph);
    label_252 = label(cm, "label_252", 100, 108, 152, 37, " \nfont: 16pt \"Covington\";\n ");
    setPicture(label_252, "gamePlay3.png", true);
    label_253 = label(cm, "label_253", 202, 229, 55, 31);
    setPicture(label_253, "cp.png", true);
    // The 6 by 4 mark spans x 144 to 150 and y 238 to 242. That lies inside label_118's box, which
    // spans x 130 to 161 and y 226 to 261.
    label_254 = label(cm, "label_254", 144, 238, 6, 4, kRedMark);
    colorMadness_15 = label(cm, "colorMadness_15", 10, 8, 333, 59,
                            "color: rgb(0, 0, 0);\nfont: 16pt \"MS Shell Dlg 2\";");
    setPicture(colorMadness_15, "transparent_text_effectCov.png", true);
    line_21 = frame(cm, "line_21", 356, 6, 3, 250, QFrame::VLine, QFrame::Sunken);
    // label_257 and label_258 are two rounded 20 by 23 outlines side by side at x 180 and 156.
    label_257 = label(cm, "label_257", 180, 180, 20, 23, "border: 2px solid black;\nborder-radius: 7px;");
    label_258 = label(cm, "label_258", 156, 180, 20, 23, "border: 2px solid black;\nborder-radius: 7px;");

    // frameWallpaper_2, created early, is placed after line_21 in this list and before label_257
    // and label_258.
    formkit::raiseInOrder(cm, {"colorPickerD_8", "label_118", "label_252", "label_253",
                               "label_254", "colorMadness_15", "line_21", "frameWallpaper_2",
                               "label_257", "label_258"});
}

// A small frame holding a two-position vertical slider between its two captions.
void Ui_pelmoraPanels::setupKeyShape(QWidget *centralWidget)
{
    frameKeyShape = frame(centralWidget, "frameKeyShape", 1112, 46, 90, 56, QFrame::StyledPanel,
                          QFrame::Raised);
    // Position 0 (bottom) is the normal shape, 1 (top) the round one.
    sliderKeyShape = formkit::slider(frameKeyShape, "sliderKeyShape", 54, 10, 22, 36, 0, 1, 0,
                                     Qt::Vertical);
    // Repeats the initial value 0 given to formkit::slider.
    sliderKeyShape->setSliderPosition(0);
    sliderKeyShape->setTickPosition(QSlider::TicksAbove);
    // label_270 at y 31 sits by the lower part of the slider (y 10 to 46); label_271 at y 6 sits
    // by its top.
    label_270 = label(frameKeyShape, "label_270", 6, 31, 45, 16, kKeyShapeCaption);
    label_271 = label(frameKeyShape, "label_271", 8, 6, 35, 16, kKeyShapeCaption);
}
