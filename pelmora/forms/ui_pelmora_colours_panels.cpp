// The guide line panel and the key located effects panel.

#include "forms/ui_pelmora_colours.h"

#include "forms/formkit.h"
#include "forms/ui_pelmora_colours_common.h"

using namespace colourforms;

namespace {

using M = Ui_pelmoraColours;

// Style text shared by several widgets below, so one edit restyles all of them.
const char *const sampleKeyStyle = "background-color: rgb(0, 0, 0);\n ";
// Used by label_225 and label_226.
const char *const italic10 =
    "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";\n";
// Used by label_321, label_320 and label_272.
const char *const greyNoteStyle = "color:   #6e6e6e;\n \nfont: italic 8pt \"MS Shell Dlg 2\";";
// Used by label_236 and label_229.
const char *const darkNoteStyle = "color:  #4e4e4e;\nbackground-color: transparent;\n \n "
                                  "\nfont: italic 8pt \"MS Shell Dlg 2\";\n ";
// Used by the captions label_223, label_222 and label_235.
const char *const captionStyle = "font: 10pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);";
// Used by labQuack and by playUploadedAudioPulse, which also gets a pixmap.
const char *const webdingsGrey = "font:14pt \"Webdings\";\ncolor: #6e6e6e;\n";
// A transparent background, so the legend labels stacked on tnFadeExample leave its black
// background visible.
const char *const fadeLegendStyle = "\nbackground-color:  transparent;";

// The guide line editor has no border controls and its own places; its swap
// button belongs to the central widget and is moved over the panel.
const EditorNames lineEditor = {
    L(label_370), L(label_372), L(label_368), L(label_367), L(label_362), L(label_363), {},
    {L(label_373), L(label_366), L(label_364)}, {}, {}, L(colorPickerKeyboard), {}, {},
    "colorPickerGradBottom6", nullptr,
    {"grad60", "grad61", "grad62", "grad63", "grad64", "grad65"}, "hoSlider6", "slider6",
    nullptr, nullptr};

// Positions of the line editor within its panel, given as object name, x, y, width and height. The
// names repeat those in lineEditor, so renaming a widget means changing both.
GradientEditorSpec lineEditorSpec()
{
    GradientEditorSpec s;
    s.gradient1Caption = {"label_370", 350, 88, 84, 20};
    s.gradient2Caption = {"label_372", 540, 88, 79, 20};
    s.swapCaption = {"label_368", 436, 147, 87, 16};
    s.targetCaption = {"label_367", 416, 204, 37, 49};
    s.shapeCaption = {"label_362", 646, 74, 53, 35};
    s.widthCaption = {"label_363", 646, 136, 49, 35};
    s.widthTick[0] = {"label_373", 718, 126, 12, 17};
    s.widthTick[1] = {"label_366", 784, 126, 12, 17};
    s.widthTick[2] = {"label_364", 846, 126, 17, 17};
    s.gradient1Picker = {"colorPickerKeyboard", 390, 112, 45, 45};
    s.gradient2Picker = {"colorPickerGradBottom6", 534, 112, 45, 45};
    // Six 25 px squares, 26 px apart, leaving a 1 px gap between them; k = 0 is at x 708 and k = 5
    // at 838, ending at 863.
    for (int k = 0; k < 6; ++k)
        s.swatch[k] = {lineEditor.swatch[k], 708 + 26 * k, 50, 25, 25};
    // Only the last swatch gets a style here; the other five keep whatever GradientEditorSpec
    // holds.
    s.swatchStyle[5] = "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,  "
                       "  radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 "
                       "black);\n\n ";
    s.shapeSlider = {"hoSlider6", 716, 82, 141, 27};
    s.shapeTicksAbove = false;
    s.widthSlider = {"slider6", 716, 142, 141, 27};
    return s;
}

// One line position sample: a key crossed by a vertical and a horizontal bar.
struct LinePositionSample
{
    // Left edge of the four 54x54 key layers, which all sit at y 206.
    int x;
    // Object names of the four layers, and the style given to the three character layers but not
    // the black background.
    const char *bg, *pelm, *upper, *lower, *characterStyle;
    // Each pairs an object name with a pointer to member, so the loop can store bars whose members
    // have their own names.
    Named<QLabel> vertical, horizontal;
    // The vertical bar sits 40 px right of x (714 gives 754, 798 gives 838); the horizontal bar
    // starts 6 or 4 px left of x (708, 794).
    int verticalX, horizontalX;
};

// Two samples 84 px apart; setupLineHighlight reads entry n - 1 for member slot n.
const LinePositionSample linePositionSamples[2] = {
    {714, "linePosition1BG", "linePosition1Pelm", "linePosition1Uppercase",
     "linePosition1Lowercase", "\nbackground-color: transparent;\ncolor: rgb(255, 255, 255);\n ",
     L(lhVertDisplay_3), L(liHordisplay_2), 754, 708},
    {798, "linePosition2BG", "linePosition2Pelm", "linePosition2Uppercase",
     "linePosition2Lowercase", "background-color:   transparent;\ncolor: white;\n\n ",
     L(lhVertDisplay_2), L(liHordisplay_3), 838, 794},
};

// For frames that need only a style and no shape or shadow; the style is applied straight to the
// new frame.
QFrame *plainFrame(QWidget *parent, const char *name, int x, int y, int w, int h,
                   const char *style)
{
    QFrame *f = formkit::make<QFrame>(parent, name, x, y, w, h);
    f->setStyleSheet(QString::fromUtf8(style));
    return f;
}

} // namespace

void Ui_pelmoraColours::setupLineHighlight(QWidget *centralWidget)
{
    // The panel is kept in frameLinehighlight as well as the local used as parent below.
    QFrame *panel = frameLinehighlight =
        formkit::frame(centralWidget, "frameLinehighlight", 5090, 2, 876, 271,
                       QFrame::StyledPanel, QFrame::Raised,
                       "background-color: rgb(85, 0, 0);\nbackground-color: rgb(255, 255, 255);");

    colorMadness_17 = pictureLabel(panel, "colorMadness_17", 6, 8, 333, 59, titleStyle,
                                   titlePicture);
    line_41 = line(panel, "line_41", 344, 6, 3, 250);
    label_378 = pictureLabel(panel, "label_378", 136, 108, 70, 30, "", "Lines.png");
    // Two thin black bars, 4x28 and 28x4, whose rectangles overlap to form a cross.
    label_381 = formkit::label(panel, "label_381", 172, 180, 4, 28, "background-color: black;");
    label_382 = formkit::label(panel, "label_382", 166, 186, 28, 4, "background-color: black;");
    label_377 = formkit::label(panel, "label_377", 122, 226, 31, 35, glyphStyle);
    label_380 = formkit::label(panel, "label_380", 136, 238, 6, 4, dotStyle);
    colorPickerD_10 =
        pictureLabel(panel, "colorPickerD_10", 156, 231, 30, 30, "", pickerPicture);
    label_379 = pictureLabel(panel, "label_379", 194, 229, 55, 31, "", cpPicture);

    // ed holds the editor's widgets, which the stacking list below refers to, so it has to be
    // built before the list is filled.
    const GradientEditor ed = buildGradientEditor(panel, lineEditorSpec(), *this);
    bindEditor(*this, lineEditor, ed);

    // frame_40 holds one exclusive group; the trailing true goes to exactly one radio in each
    // group in this file.
    frame_40 = formkit::frame(panel, "frame_40", 472, 190, 102, 76, QFrame::StyledPanel,
                              QFrame::Raised);
    lhHorizontalRadio = formkit::radio(frame_40, "lhHorizontalRadio", 4, 6, 105, 17, bold13);
    lhVerticalRadio = formkit::radio(frame_40, "lhVerticalRadio", 4, 30, 81, 17, bold13);
    lhBothRadio = formkit::radio(frame_40, "lhBothRadio", 4, 54, 68, 17, bold13, true);

    // A 108x5 and a 5x108 bar whose rectangles cross near (482, 60).
    liHordisplay = formkit::label(panel, "liHordisplay", 428, 58, 108, 5, blueBarStyle);
    lhVertDisplay = formkit::label(panel, "lhVertDisplay", 480, 6, 5, 108, blueBarStyle);
    label_339 = formkit::label(panel, "label_339", 742, 175, 94, 16, bold13);

    // The sequence handed to raiseInOrder, which sets how the panel's children stack; later
    // entries come after earlier ones.
    QList<QWidget *> order{colorMadness_17, line_41, label_378, label_381, label_382, label_377,
                           label_380, colorPickerD_10, label_379};
    order << ed.gradient1Caption << ed.gradient1Picker << ed.gradient2Caption
          << ed.gradient2Picker << ed.swapCaption << ed.targetCaption << ed.shapeCaption
          << ed.widthCaption << ed.shapeSlider << ed.widthSlider << ed.widthTick[0]
          << ed.widthTick[1] << ed.widthTick[2];
    for (QLabel *swatch : ed.swatch)
        order << swatch;
    order << frame_40 << liHordisplay << lhVertDisplay << label_339;

    // n starts at 1 because the linePosition member arrays are filled from slot 1, while the
    // sample table starts at 0.
    for (int n = 1; n <= 2; ++n) {
        const LinePositionSample &s = linePositionSamples[n - 1];
        // All four layers share the rectangle (x, 206, 54, 54); they differ only in style and
        // alignment: Pelm upper left, Uppercase upper right, Lowercase lower right.
        linePositionBG[n] = formkit::label(panel, s.bg, s.x, 206, 54, 54, sampleKeyStyle);
        linePositionPelm[n] = formkit::label(panel, s.pelm, s.x, 206, 54, 54, s.characterStyle);
        linePositionPelm[n]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        linePositionUppercase[n] =
            formkit::label(panel, s.upper, s.x, 206, 54, 54, s.characterStyle);
        linePositionUppercase[n]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        linePositionLowercase[n] =
            formkit::label(panel, s.lower, s.x, 206, 54, 54, s.characterStyle);
        linePositionLowercase[n]->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        // The 66 px vertical bar spans y 200 to 266, reaching 6 px beyond the key's top and bottom
        // (206 to 260).
        QLabel *vertical = formkit::label(panel, s.vertical.name, s.verticalX, 200, 5, 66,
                                          blueBarStyle);
        QLabel *horizontal = formkit::label(panel, s.horizontal.name, s.horizontalX, 248, 66, 5,
                                            blueBarStyle);
        // Pointers to members store the bars in the members named by the sample entry.
        this->*s.vertical.member = vertical;
        this->*s.horizontal.member = horizontal;
        // The bars come after the key layers in the stacking list.
        order << linePositionBG[n] << linePositionPelm[n] << linePositionUppercase[n]
              << linePositionLowercase[n] << vertical << horizontal;
    }

    raiseInOrder(panel, order);
}

void Ui_pelmoraColours::setupVandrixKeyboard(QWidget *centralWidget)
{
    QFrame *panel = frameVandrixKeyboard =
        formkit::frame(centralWidget, "frameVandrixKeyboard", 3278, 340, 683, 262,
                       QFrame::StyledPanel, QFrame::Raised,
                       "background-color: rgb(255, 255, 255);");

    // Placed at y -2, so its top two pixels fall outside the panel.
    imgVandrixKeyboard = pictureLabel(panel, "imgVandrixKeyboard", 151, -2, 381, 65,
                                      "color: rgb(0, 0, 0);\nfont: 16pt \"MS Shell Dlg "
                                      "2\";\n\nbackground-color: transparent;",
                                      "vandrix1.png");
    // Written inline rather than italic10 because they also need a transparent background.
    label_221 = formkit::label(panel, "label_221", 154, 58, 216, 16,
                               "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg "
                               "2\";\n \n\nbackground-color: transparent;");
    label_237 = formkit::label(panel, "label_237", 400, 58, 154, 16,
                               "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg "
                               "2\";\n\n\nbackground-color: transparent;");
    label_225 = formkit::label(panel, "label_225", 14, 76, 284, 16, italic10);
    label_225->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_226 = formkit::label(panel, "label_226", 482, 76, 64, 16, italic10);
    label_226->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_282 = pictureLabel(panel, "label_282", 138, 100, 8, 15, nullptr, "smallNote.png");

    // The fade sample key: background with the upper legend, lower and Pelmora legends.
    tnFadeExample = formkit::label(panel, "tnFadeExample", 610, 112, 54, 54,
                                   "background-color: rgb(0, 0, 0);");
    // Three of the four layers share the rectangle (610, 112, 54, 54): the background carries the
    // upper legend at upper right, _2 the lower at lower right, Pelm the upper left.
    tnFadeExample->setAlignment(Qt::AlignRight | Qt::AlignTop);
    tnFadeExample_2 =
        formkit::label(panel, "tnFadeExample_2", 610, 112, 54, 54, fadeLegendStyle);
    tnFadeExample_2->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    tnFadeExamplePelm =
        formkit::label(panel, "tnFadeExamplePelm", 610, 112, 54, 54, fadeLegendStyle);
    tnFadeExamplePelm->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Unlike the other three, this layer sits on its own at (572, 32).
    tnFadeExample_3 = formkit::label(panel, "tnFadeExample_3", 572, 32, 54, 54, fadeLegendStyle);
    tnFadeExample_3->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // Pixmaps set on these labels are stretched to the full 54x54.
    for (QLabel *l : {tnFadeExample, tnFadeExample_2, tnFadeExamplePelm, tnFadeExample_3})
        l->setScaledContents(true);
    labQuack = formkit::label(panel, "labQuack", 950, 22, 16, 18, webdingsGrey);

    // Fade choices; no stacking list, the children stack in creation order.
    frameFade = plainFrame(panel, "frameFade", 474, 94, 206, 165,
                           "background-color: rgb(255, 255, 255);");
    // frameFade is never passed to raiseInOrder, so its children stay in creation order and later
    // ones are drawn over earlier ones.
    fadeOut = formkit::radio(frameFade, "fadeOut", 6, 6, 83, 17);
    fadeOutIn = formkit::radio(frameFade, "fadeOutIn", 6, 32, 83, 17);
    // The trailing true marks this radio as the group's one flagged entry, as with the other
    // groups.
    effectNone = formkit::radio(frameFade, "effectNone", 6, 130, 51, 16, QString(), true);
    shadow3dOn = formkit::check(frameFade, "shadow3dOn", 32, 76, 110, 16, QString(), true);
    // Sits under shadow3dOn at y 92, inside frameFade.
    label_228 = formkit::label(frameFade, "label_228", 48, 92, 111, 38,
                               "color: rgba(170, 0, 0, .7);\n \n \n\nfont: italic 8pt \"MS Shell "
                               "Dlg 2\";\n ");
    label_227 = formkit::label(frameFade, "label_227", 28, 52, 102, 16,
                               "color: rgb(0, 0, 0);\n \n \nfont: 8pt \"MS Shell Dlg 2\";\n ");
    label_198 = formkit::label(frameFade, "label_198", 96, 34, 23, 16,
                               "color:    #4e4e4e;\nfont: 15pt \"Wingdings 3\";");
    label_236 = formkit::label(frameFade, "label_236", 16, 148, 192, 14, darkNoteStyle);

    // The picture shown on a located key, its speed, size and sound.
    QFrame *images = frameFinishedImages = plainFrame(panel, "frameFinishedImages", 3, 94, 470,
                                                      165, "background-color: white;");
    // Each thumbnail sits 4 px above the top of its radio in frame_18 (frame at 8, radios at 0,
    // 28, 56 and 84 inside it).
    tnAngryE = formkit::label(images, "tnAngryE", 7, 4, 25, 25);
    tnBirdsDancing = formkit::label(images, "tnBirdsDancing", 7, 32, 25, 25);
    tnButterfly = formkit::label(images, "tnButterfly", 7, 60, 25, 25);
    for (QLabel *l : {tnAngryE, tnBirdsDancing, tnButterfly})
        l->setScaledContents(true);
    tnExplode =
        pictureLabel(images, "tnExplode", 7, 88, 25, 25, "border:   none;", "explodeAll.gif");
    line_29 = line(images, "line_29", 146, 30, 3, 120);
    openFolderMain_2 =
        pictureLabel(images, "openFolderMain_2", 154, 33, 25, 25, nullptr, "iconOpen.gif");
    radioLineMain_2 = formkit::label(images, "radioLineMain_2", 170, 48, 31, 1, leaderStyle);
    label_321 = formkit::label(images, "label_321", 154, 8, 149, 16, greyNoteStyle);
    label_321->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_320 = formkit::label(images, "label_320", 190, 61, 86, 16, greyNoteStyle);
    label_223 = formkit::label(images, "label_223", 150, 74, 101, 18, captionStyle);
    tnCurrentImage = formkit::label(images, "tnCurrentImage", 172, 92, 54, 54,
                                    "border:   1px solid #6e6e6e;\nbackground-color: white;");
    // The current image keeps its own size inside the 54x54 box instead of being stretched.
    tnCurrentImage->setScaledContents(false);
    label_229 = formkit::label(images, "label_229", 150, 148, 133, 16, darkNoteStyle);
    label_222 = formkit::label(images, "label_222", 260, 74, 62, 16, captionStyle);
    label_235 = formkit::label(images, "label_235", 366, 74, 62, 16, captionStyle);
    line_35 = line(images, "line_35", 304, 12, 3, 61);
    openFolderAudio_2 =
        pictureLabel(images, "openFolderAudio_2", 334, 6, 25, 25, nullptr, "iconOpen.gif");
    radioLineMain_4 = formkit::label(images, "radioLineMain_4", 334, 22, 54, 1, leaderStyle);
    playUploadedAudioPulse =
        formkit::label(images, "playUploadedAudioPulse", 426, 13, 22, 22, webdingsGrey);
    // The label's style sets a Webdings font, but the pixmap is what it shows.
    playUploadedAudioPulse->setPixmap(QPixmap(resource("playLabel.png")));
    label_272 = formkit::label(images, "label_272", 350, 37, 86, 16, greyNoteStyle);
    applyAudioToPulse = formkit::check(images, "applyAudioToPulse", 352, 56, 85, 17);
    // Starts disabled, as does useUploaded below.
    applyAudioToPulse->setEnabled(false);

    // Each frame below is one exclusive group; they stack in creation order.
    frame_18 = formkit::frame(images, "frame_18", 34, 8, 106, 152, QFrame::StyledPanel,
                              QFrame::Raised, "background-color: white;");
    // Radios are created bottom to top; explosion's note icon label_295 is placed on its row.
    finishedNone = formkit::radio(frame_18, "finishedNone", 4, 134, 45, 17, QString(), true);
    useUploaded = formkit::radio(frame_18, "useUploaded", 4, 110, 90, 17);
    useUploaded->setEnabled(false);
    explosion = formkit::radio(frame_18, "explosion", 4, 84, 62, 17);
    butterfly = formkit::radio(frame_18, "butterfly", 4, 56, 71, 17);
    birdsdancing = formkit::radio(frame_18, "birdsdancing", 4, 28, 88, 17);
    angryE = formkit::radio(frame_18, "angryE", 4, 0, 103, 17);
    label_295 = pictureLabel(frame_18, "label_295", 64, 82, 8, 15, nullptr, "smallNote.png");

    frame_16 = formkit::frame(images, "frame_16", 256, 90, 97, 58, QFrame::StyledPanel,
                              QFrame::Raised);
    // speed[2] is created last; its rectangle (y 20 to 40) overlaps speed[1] (y 2 to 22) by 2 px,
    // and creation order puts speed[2] on top there.
    speed[1] = formkit::radio(frame_16, "speed1", 4, 2, 90, 20, QString(), true);
    speed[3] = formkit::radio(frame_16, "speed3", 4, 40, 86, 18);
    speed[2] = formkit::radio(frame_16, "speed2", 4, 20, 98, 20);

    // frame_17 holds one group of two radios, with setToFitVK as the flagged entry.
    frame_17 = formkit::frame(images, "frame_17", 362, 92, 94, 48, QFrame::Box, QFrame::Sunken);
    normalSizeVK = formkit::radio(frame_17, "normalSizeVK", 10, 4, 77, 17);
    setToFitVK = formkit::radio(frame_17, "setToFitVK", 10, 26, 75, 17, QString(), true);

    // Leader lines below their icons; the format note above the two captions.
    raiseInOrder(images, {tnAngryE, tnBirdsDancing, tnButterfly, tnExplode, frame_18, line_29,
                          radioLineMain_2, openFolderMain_2, label_321, label_223, label_222,
                          label_320, tnCurrentImage, label_229, label_235, frame_16, frame_17,
                          line_35, radioLineMain_4, openFolderAudio_2, playUploadedAudioPulse,
                          label_272, applyAudioToPulse});

    // The fade sample key lies over frameFade.
    raiseInOrder(panel, {imgVandrixKeyboard, frameFade, label_221, frameFinishedImages,
                         label_225, label_226, tnFadeExample, tnFadeExample_2, labQuack,
                         label_282, label_237, tnFadeExample_3, tnFadeExamplePelm});
    // Why an uploaded GIF or pulse sound was refused: left of the title.
    vandrixNote = formkit::note(panel, "vandrixNote", 6, 4, 142, 52, 8);
}
