// Texts of the colour options: tab titles, captions and swatch tool tips of
// the ten pages, the guide line panel and the key located effects panel.

#include "forms/ui_pelmora_colours.h"

#include "forms/formkit.h"

#include <QCoreApplication>

namespace {

using M = Ui_pelmoraColours;

using formkit::tr;

// A text of the form: an empty one is set as it is, without translation.
QString formText(const char *text)
{
    // A null or empty text becomes an empty QString without a tr call, so "" is never used as a
    // translation key. Example: "" clears a label, and "Characters" is looked up.
    return (text && *text) ? tr(text) : QString();
}

// A table row that names a widget by pointer-to-member of Ui_pelmoraColours; retranslateColours
// reaches the widget through this->*.
template <class W>
struct Text
{
    W *M::*widget;
    const char *text;
};

// Tool tips are rich text documents of one paragraph without margins.
enum class Body { Sized, Unsized };

// Builds a one-paragraph rich-text tool tip. When pointSize > 0 the text is wrapped in a sized
// span, and the body font depends on Body. Example: ("Uppercase characters", 9, Sized) gives a
// body at 20px with a 9pt span around the text. A pointSize of 0 leaves the text unwrapped, so the
// body font alone applies.
QString toolTip(const char *text, int pointSize, Body body)
{
    const char *bodyFont = body == Body::Sized
                               ? " font-family:'Calibri'; font-size:20px; font-weight:400; "
                                 "font-style:normal;"
                               : " font-family:'Calibri'; font-weight:400; font-style:normal;";
    QString span = QString::fromUtf8(text);
    if (pointSize > 0)
        span = QStringLiteral("<span style=\" font-size:%1pt;\">%2</span>")
                   .arg(pointSize)
                   .arg(span);
    // The two-argument arg fills %1 and %2 in one pass, so the inserted span is not scanned again
    // for placeholders.
    const QString html =
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                       "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                       "<html><head><meta name=\"qrichtext\" content=\"1\" /><style "
                       "type=\"text/css\">\np, li { white-space: pre-wrap; }\n"
                       "</style></head><body style=\"%1\">\n"
                       "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
                       "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">%2</p>"
                       "</body></html>")
            .arg(QString::fromUtf8(bodyFont), span);
    // The finished HTML is the translation key, so any change to the markup or sizes changes the
    // key that translations must match.
    return tr(html.toUtf8().constData());
}

// A tool tip row: the widget is reached by pointer-to-member, and pointSize and body feed toolTip.
struct Tip
{
    QLabel *M::*widget;
    const char *text;
    int pointSize; // 0: the tool tip's own size
    Body body;
};

// Several widgets here also appear in labelTexts with an empty text. They end with no text and
// only this tool tip.
const Tip toolTips[] = {
    // Character swatches of the gradient pages.
    {&M::colorPickerE, "Uppercase characters", 9, Body::Sized},
    {&M::colorPickerKpE, "Uppercase characters", 9, Body::Sized},
    {&M::colorPickerMoE, "Uppercase characters", 9, Body::Sized},
    {&M::colorPickerHiE, "Uppercase characters", 8, Body::Sized},
    {&M::colorPickerD, "Lowercase characters", 9, Body::Sized},
    {&M::colorPickerKpD, "Lowercase characters", 9, Body::Sized},
    {&M::colorPickerMoD, "Lowercase characters", 9, Body::Sized},
    {&M::colorPickerHiD, "Lowercase characters", 9, Body::Sized},
    {&M::colorPickerPelmKeys, "Pelmora row characters", 9, Body::Sized},
    {&M::colorPickerPelmKeypress, "Pelmora row characters", 9, Body::Sized},
    {&M::colorPickerPelmMouseover, "Pelmora row characters", 9, Body::Sized},
    {&M::colorPickerPelmHighlight, "Pelmora row characters", 9, Body::Sized},
    {&M::colorPickerF, "Finished key colors", 9, Body::Sized},
    // Background swatches (first gradient colour).
    {&M::colorPickerBg, "Background color and bottom gradient", 9, Body::Sized},
    {&M::colorPickerKpBg, "Background color and bottom gradient", 9, Body::Sized},
    {&M::colorPickerMoBg, "Background color and bottom gradient", 9, Body::Sized},
    {&M::colorPickerHiBg, "Background color and bottom gradient", 9, Body::Sized},
    {&M::colorPickerFBg, "Background color and bottom gradient", 9, Body::Sized},
    {&M::colorPickerRainbowBg, "Background color and bottom gradient", 9, Body::Sized},
    // The pictogram swatches.
    {&M::colorPickerD_2, "Devanagari characters", 11, Body::Unsized},
    {&M::colorPickerD_3, "Devanagari characters", 11, Body::Unsized},
    {&M::colorPickerD_4, "Devanagari characters", 11, Body::Unsized},
    {&M::colorPickerD_6, "Devanagari characters", 11, Body::Unsized},
    {&M::colorPickerD_7, "Devanagari characters", 11, Body::Unsized},
    {&M::colorPickerD_16, "Devanagari characters", 11, Body::Unsized},
    {&M::colorPickerD_5, "Devanagari characters", 11, Body::Unsized},
    // The guide line panel.
    {&M::colorPickerKeyboard, "Keyboard behind keys: color", 0, Body::Unsized},
    {&M::colorPickerD_10, "Devanagari characters", 11, Body::Unsized},
};

// Top gradient swatches (second gradient colour), by gradient target.
struct FamilyTip
{
    // Slot of colorPickerGradBottom. It must be a target whose editor created the second picker,
    // or the slot is null.
    int target;
    const char *text;
    int pointSize;
    Body body;
};

// Target 6 differs from the others: a different text, an 11pt span and a body with no fixed size.
const FamilyTip gradientTwoTips[] = {
    {1, "Top gradient color", 9, Body::Sized}, {2, "Top gradient color", 9, Body::Sized},
    {3, "Top gradient color", 9, Body::Sized}, {4, "Top gradient color", 9, Body::Sized},
    {5, "Top gradient color", 9, Body::Sized}, {8, "Top gradient color", 9, Body::Sized},
    {6, "Gradient bottom color", 11, Body::Unsized},
};

// Gradient targets whose editor stands in this area.
const int editorTargets[] = {1, 2, 3, 4, 5, 6, 8};
// Targets whose swap button stands in this area.
const int swapTargets[] = {1, 2, 3, 4, 5, 8};

// Rows are applied in order, so a widget listed twice would keep its later text. Empty texts clear
// a label.
const Text<QLabel> labelTexts[] = {
    // Backdrops and pictures of the pages.
    {&M::label_55, "TextLabel"}, {&M::label_43, "TextLabel"}, {&M::label_56, "TextLabel"},
    {&M::label_57, "TextLabel"}, {&M::label_24, "TextLabel"}, {&M::label_65, "TextLabel"},
    {&M::label_64, "TextLabel"}, {&M::label_63, ""}, {&M::label_81, "TextLabel"},
    {&M::label_59, "TextLabel"},
    {&M::colorMadness_7, ""}, {&M::colorMadness_8, ""}, {&M::colorMadness_9, ""},
    {&M::colorMadness_10, ""}, {&M::colorMadness_11, ""}, {&M::colorMadness_18, ""},
    {&M::colorMadness_12, ""}, {&M::colorMadness_19, ""}, {&M::colorMadness_13, ""},
    {&M::colorMadness_14, ""},
    {&M::label_36, ""}, {&M::label_147, ""}, {&M::label_148, ""}, {&M::label_39, ""},
    {&M::label_47, ""}, {&M::label_48, ""}, {&M::label_26, ""}, {&M::label_98, ""},
    {&M::label_31, ""}, {&M::label_101, ""}, {&M::label_50, ""}, {&M::label_61, ""},
    {&M::label_286, ""}, {&M::label_288, ""}, {&M::label_83, ""}, {&M::label_86, ""},

    // Pictograms: mouse glyph, button dot, swatch, colour picker picture.
    {&M::label_115, "8"}, {&M::label_128, "8"}, {&M::label_134, "8"}, {&M::label_135, "8"},
    {&M::label_138, "8"}, {&M::label_310, "8"}, {&M::label_190, "8"}, {&M::label_96, "8"},
    {&M::label_114, ""}, {&M::label_132, ""}, {&M::label_133, ""}, {&M::label_136, ""},
    {&M::label_140, ""}, {&M::label_317, ""}, {&M::label_186, ""}, {&M::label_108, ""},
    {&M::colorPickerD_2, ""}, {&M::colorPickerD_3, ""}, {&M::colorPickerD_4, ""},
    {&M::colorPickerD_6, ""}, {&M::colorPickerD_7, ""}, {&M::colorPickerD_16, ""},
    {&M::colorPickerD_5, ""},
    {&M::label_3, ""}, {&M::label_20, ""}, {&M::label_37, ""}, {&M::label_38, ""},
    {&M::label_49, ""}, {&M::label_311, ""}, {&M::label_41, ""}, {&M::label_104, ""},
    {&M::mouse_7, "="}, {&M::mouse_12, "="}, {&M::mouse_16, ""}, {&M::mouse_4, "f"},
    {&M::mouse_10, ""},

    // Character headings, swatches and sample keys.
    {&M::label_28, "Characters"}, {&M::label_29, "Characters"}, {&M::label_34, "Characters"},
    {&M::label_89, "Characters"}, {&M::label_121, "Characters"}, {&M::label_35, "Characters"},
    {&M::colorPickerE, ""}, {&M::colorPickerKpE, ""}, {&M::colorPickerMoE, ""},
    {&M::colorPickerHiE, ""},
    {&M::colorPickerD, ""}, {&M::colorPickerKpD, ""}, {&M::colorPickerMoD, ""},
    {&M::colorPickerHiD, ""},
    {&M::colorPickerPelmKeys, ""}, {&M::colorPickerPelmKeypress, ""},
    {&M::colorPickerPelmMouseover, ""}, {&M::colorPickerPelmHighlight, ""},
    {&M::demoLetter1_Uppercase, "A "}, {&M::demoLetter1, "A "}, {&M::demoLetter1_3, "A "},
    {&M::demoLetterHiE, "A "}, {&M::demoLetter4Uppercase, "A "},
    {&M::demoLetter1_Lowercase, "a "}, {&M::demoLetter3, "a "}, {&M::demoLetter3_3, "a "},
    {&M::demoLetterHiLowD, "a "}, {&M::demoLetter4LowerCase, "a "},
    {&M::demoLetter1_Pelmora, " 1"}, {&M::demoLetterPelmKeypress, " 1"},
    {&M::demoLetterPelmMouseover, " 1"}, {&M::demoLetterPelmHighlight, " 1"},
    {&M::demoLetter4Pelm, " 1"},
    {&M::demoLetter1Bg, ""}, {&M::demoLetterCenterBG, ""}, {&M::demoLetterRightBg, ""},
    {&M::demoLetterHiBg, ""}, {&M::demoLetter4Bg, ""},

    // Gradient editors.
    {&M::label_21, "Gradient 1"}, {&M::label_22, "Gradient 1"}, {&M::label_33, "Gradient 1"},
    {&M::label_111, "Gradient 1"}, {&M::label_122, "Gradient 1"}, {&M::label_44, "Gradient 1"},
    {&M::label_370, "Gradient 1"},
    {&M::colorPickerBg, ""}, {&M::colorPickerKpBg, ""}, {&M::colorPickerMoBg, ""},
    {&M::colorPickerHiBg, ""}, {&M::colorPickerFBg, ""}, {&M::colorPickerRainbowBg, ""},
    {&M::colorPickerKeyboard, ""},
    {&M::label_46, "Gradient 2"}, {&M::label_52, "Gradient 2"}, {&M::label_53, "Gradient 2"},
    {&M::label_112, "Gradient 2"}, {&M::label_139, "Gradient 2"}, {&M::label_54, "Gradient 2"},
    {&M::label_372, "Gradient 2"},
    {&M::label_142, "Swap Gradients"}, {&M::label_149, "Swap Gradients"},
    {&M::label_158, "Swap Gradients"}, {&M::label_167, "Swap Gradients"},
    {&M::label_177, "Swap Gradients"}, {&M::label_194, "Swap Gradients"},
    {&M::label_368, "Swap Gradients"},
    {&M::label_143, "Target\n    to \nAffect"}, {&M::label_157, "Target\n    to \nAffect"},
    {&M::label_159, "Target\n    to \nAffect"}, {&M::label_168, "Target\n    to \nAffect"},
    {&M::label_183, "Target\n    to \nAffect"}, {&M::label_192, "Target\n    to \nAffect"},
    {&M::label_367, "Target\n    to \nAffect"},
    {&M::label_141, "Gradient\nShape"}, {&M::label_154, "Gradient\nShape"},
    {&M::label_162, "Gradient\nShape"}, {&M::label_169, "Gradient\nShape"},
    {&M::label_182, "Gradient\nShape"}, {&M::label_189, "Gradient\nShape"},
    {&M::label_362, "Gradient\nShape"},
    {&M::label_60, "Gradient\nWidth"}, {&M::label_155, "Gradient\nWidth"},
    {&M::label_161, "Gradient\nWidth"}, {&M::label_171, "Gradient\nWidth"},
    {&M::label_178, "Gradient\nWidth"}, {&M::label_191, "Gradient\nWidth"},
    {&M::label_363, "Gradient\nWidth"},
    {&M::label_62, "Border\nWidth"}, {&M::label_156, "Border\nWidth"},
    {&M::label_160, "Border\nWidth"}, {&M::label_170, "Border\nWidth"},
    {&M::label_193, "Border\nWidth"},
    {&M::label_146, "0"}, {&M::label_145, "5"}, {&M::label_144, "10"},
    {&M::label_151, "0"}, {&M::label_150, "5"}, {&M::label_153, "10"},
    {&M::label_165, "0"}, {&M::label_166, "5"}, {&M::label_163, "10"},
    {&M::label_173, "0"}, {&M::label_175, "5"}, {&M::label_174, "10"},
    {&M::label_176, "0"}, {&M::label_184, "5"}, {&M::label_179, "10"},
    {&M::label_185, "0"}, {&M::label_195, "5"}, {&M::label_187, "10"},
    {&M::label_373, "0"}, {&M::label_366, "5"}, {&M::label_364, "10"},
    {&M::label_11, "0"}, {&M::label_120, "5"}, {&M::label_13, "10"},
    {&M::label_19, "0"}, {&M::label_152, "5"}, {&M::label_18, "10"},
    {&M::label_27, "0"}, {&M::label_164, "5"}, {&M::label_32, "10"},
    {&M::label_40, "0"}, {&M::label_172, "5"}, {&M::label_42, "10"},
    {&M::label_30, "0"}, {&M::label_188, "5"}, {&M::label_45, "10"},
    {&M::label_17, "Range: 0-99"}, {&M::label_51, "Range: 0-99"}, {&M::label_70, "Range: 0-99"},
    {&M::label_126, "Range: 0-99"}, {&M::label_71, "Range: 0-99"},

    // Page 0 (keys) notes.
    {&M::label_340, "\"Dead Keys\" follow Lowercase"}, {&M::label_260, "*"},
    {&M::label_297, "*"}, {&M::label_259, "Gradient 4 does not work with Alpha Channel"},

    // Page 6 (paint).
    {&M::label_196, "Both targets\naffected when\nmousing over"},
    {&M::label_290, "Color Picker box must be open to paint"},
    {&M::label_287, "Use the bridges to aid in coloring the keys"}, {&M::label_285, ""},
    {&M::label_284, ""},

    // Page 7 (paint instructions).
    {&M::label_116, "How to use:"}, {&M::label_289, "Color Picker box must be open to paint"},
    {&M::label_93, "1. Select key part"}, {&M::label_94, "2. Color Picker box will open"},
    {&M::label_97, "3. Choose color"},
    {&M::label_99, "4. Move mouse over keyboard to color that part"},
    {&M::label_100, "5. Repeat often"},
    {&M::label_103, "6. Closing Color Picker will turn off\n     that feature"},
    {&M::label_105, "7. Select Background, then Gradient 1 or 2.\n    Do same with Border"},
    {&M::label_109, "8. Check Both to paint keyboard with\n    Background and Border"},

    // Page 8 (theme files).
    {&M::keyboardTheme_2, "Current Theme"}, {&M::paintTheme_2, "Current Theme"},
    {&M::keyboardTheme, ""}, {&M::paintTheme, ""},
    {&M::keyboardTheme_3, "Not a Keyboard theme"}, {&M::paintTheme_3, "Not a Paint theme"},
    {&M::openFolderHighlight_2, ""}, {&M::openFolderHighlight_3, ""},
    {&M::openFolderHighlight_4, ""}, {&M::openFolderHighlight_5, ""},
    {&M::openFolderHighlight_6, ""}, {&M::openFolderHighlight_7, ""},
    {&M::radioLineKeys_3, ""}, {&M::radioLineKeys_4, ""}, {&M::radioLineKeys_5, ""},
    {&M::radioLineKeys_6, ""},
    // Never seen: it lies below the page. It keeps a sample of a key's style.
    {&M::label_85, "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 gold, "
                   "stop: 1 black);\ncolor: white;\nborder-radius: 10px;"},

    // Page 9 (preset themes): sample key 3's wallpaper and the descriptions.
    {&M::theme3_7, ""},
    {&M::label_66, "Background"}, {&M::label_77, "Border"}, {&M::label_91, "Background"},
    {&M::label_82, "Border"}, {&M::label_123, "Background"},
    {&M::label_107, "Wallpaper Bakground"},
    {&M::label_67, "gradient 1: black"}, {&M::label_76, "gradient 1: black"},
    {&M::label_73, "gradient 1: black"}, {&M::label_90, "gradient 1: black"},
    {&M::label_113, "gradient 1: black"}, {&M::label_119, "gradient 1: #00557f"},
    {&M::label_68, "gradient 2: #ffd700"}, {&M::label_78, "gradient 2: #ffd700"},
    {&M::label_92, "gradient 2: #ffd700"}, {&M::label_87, "gradient 2: #ffd700"},
    {&M::label_124, "gradient 2: #0000ff"}, {&M::label_117, "gradient 2: #34004f"},
    {&M::label_69, "gradient style: #1"}, {&M::label_75, "gradient style: #5"},
    {&M::label_72, "gradient style: #4"}, {&M::label_80, "gradient style: #4"},
    {&M::label_95, "gradient style: #4"}, {&M::label_102, "gradient style: #1"},
    {&M::label_125, "gradient width: 10"}, {&M::label_127, "gradient width: 8"},
    {&M::label_130, "gradient width: 6"}, {&M::label_129, "gradient width: 8"},
    {&M::label_180, "gradient width: 3"}, {&M::label_137, "gradient width: 3"},
    {&M::label_79, "(#ffd700 = gold)"}, {&M::label_74, "border width: 10"},
    {&M::label_88, "border width: 6"},
    {&M::label_234, "Ruduzor: #ffffff"}, {&M::label_233, "Russian: #ffffff"},
    {&M::label_232, "Ruduzor: #ffff00"}, {&M::label_231, "Russian: #ffff00"},
    {&M::label_202, "Ruduzor: #65307f"}, {&M::label_224, "Russian: #00557f"},

    // The guide line panel.
    {&M::colorMadness_17, ""}, {&M::colorPickerD_10, ""}, {&M::label_339, "Line Position"},
    {&M::label_377, "8"}, {&M::lhVertDisplay, ""}, {&M::liHordisplay, ""},
    {&M::lhVertDisplay_2, ""}, {&M::lhVertDisplay_3, ""}, {&M::liHordisplay_2, ""},
    {&M::liHordisplay_3, ""}, {&M::label_378, ""}, {&M::label_379, ""}, {&M::label_380, ""},
    {&M::label_381, ""}, {&M::label_382, ""},

    // The key located effects panel.
    {&M::imgVandrixKeyboard, ""}, {&M::label_221, "After a Key has been located effects."},
    {&M::label_237, "One effect per game."},
    {&M::label_225, "Picture appears for a second and key disappears"},
    {&M::label_321, "With Random, keys reappear"}, {&M::tnAngryE, ""}, {&M::tnBirdsDancing, ""},
    {&M::tnButterfly, ""}, {&M::tnExplode, ""}, {&M::openFolderMain_2, ""},
    {&M::radioLineMain_2, ""}, {&M::label_320, "GIF format only"},
    {&M::label_223, "Uploaded Image"}, {&M::tnCurrentImage, ""},
    {&M::label_229, "Note: Not every gif works"}, {&M::label_222, "Gif Speed"},
    {&M::label_235, "Size"}, {&M::openFolderAudio_2, ""}, {&M::radioLineMain_4, ""},
    {&M::label_272, "WAV format only"}, {&M::playUploadedAudioPulse, ""}, {&M::label_295, ""},
    {&M::label_226, "Key fades"}, {&M::label_198, "g"}, {&M::label_227, "If using Box Shadow"},
    {&M::label_228, "Warning!\nUnchecking this could\nlead to madness."},
    {&M::label_236, "Fade Out does not work with Random"}, {&M::tnFadeExample, " A "},
    {&M::tnFadeExample_2, " a "}, {&M::tnFadeExamplePelm, " 1"}, {&M::tnFadeExample_3, " a "},
    {&M::labQuack, ""}, {&M::label_282, ""},
};

// Background/Border radio texts of the editors and the other radio groups of the area, applied
// after the labels.
const Text<QRadioButton> radioTexts[] = {
    {&M::backgroundLeft, "Background"}, {&M::backgroundCenter, "Background"},
    {&M::backgroundRight, "Background"}, {&M::backgroundHi, "Background"},
    {&M::backgroundHi_2, "Background"}, {&M::rainbowBackground, "Background"},
    {&M::borderLeft, "Border"}, {&M::borderCenter, "Border"}, {&M::borderRight, "Border"},
    {&M::borderHi, "Border"}, {&M::rainbowBorder, "Border"},
    {&M::rainbowUppercase, "Uppercase"}, {&M::rainbowLowercase, "Lowercase"},
    {&M::rainbowPelmora, "Spanish"}, {&M::rainbowEnglish_3, "Ruduzor"},
    {&M::lhHorizontalRadio, "Horizontal"}, {&M::lhVerticalRadio, "Vertical"},
    {&M::lhBothRadio, "Both"},
    {&M::angryE, "Angry Emoticon"}, {&M::birdsdancing, "Birds Dancing"},
    {&M::butterfly, "Butterfly"}, {&M::explosion, "Fire Ball"},
    {&M::useUploaded, "Use Uploaded"}, {&M::finishedNone, "None"},
    {&M::normalSizeVK, "Normal Size"}, {&M::setToFitVK, "Shrink to Fit"},
    {&M::fadeOut, "Fade Out"}, {&M::fadeOutIn, "Fade Out/In"}, {&M::effectNone, "None"},
};

// Check box texts; formText applies the same empty-text rule as for labels.
const Text<QCheckBox> checkTexts[] = {
    {&M::rainbowBoth, "Both"},
    {&M::bridgeTop, "Use the top bridge"},
    {&M::bridgeBottom, "Use the bottom bridge"},
    {&M::applyAudioToPulse, "Apply audio"},
    {&M::shadow3dOn, "Show Box Shadow"},
};

// Push button texts of the theme save and open page.
const Text<QPushButton> buttonTexts[] = {
    {&M::openKeyboard, "Open Keyboard"},
    {&M::saveKeyboard, "Save Keyboard"},
    {&M::openPaint, "Open Paint"},
    {&M::savePaint, "Save Paint"},
};

// A page rather than an index: retranslateColours looks up each page's position with indexOf when
// it runs.
struct TabTitle
{
    // Page widget whose tab gets the title; indexOf gives -1 for a page not in tabWidget.
    QWidget *M::*page;
    const char *title;
};

// Several pages share a title, such as "Page" and "Keys"; each row still sets its own tab.
const TabTitle tabTitles[] = {
    {&M::tab1111, "Keys"},
    {&M::tab2111, "Keypress"},
    {&M::tab3, "Keys"},
    {&M::tab_4, "Page"},
    {&M::tab_5, "Alphabet Bar, Background for Keyboard and Main "},
    {&M::tab, "Page"},
    {&M::tab_3111, "Rainbow"},
    {&M::tab_6, "Page"},
    {&M::tab_4111, "Save and Themes"},
    {&M::tab_2, "Page"},
};

// Slot 0 is null and never read; the speed loop reads slots 1..3 only.
const char *const speedTexts[4] = {nullptr, "Normal Speed", "Medium Speed", "Fast Speed"};
// Only slots 1, 6 and 2 are read, so the null entries never reach tr.
const char *const sampleCellTexts[7] = {nullptr, "A", "C", nullptr, nullptr, nullptr, "B"};

} // namespace

// Runs in a fixed order: table texts, then the numbered families, then tool tips, then tab titles.
// Every widget named in the tables and every family slot read here must already exist, because
// each one is dereferenced without a check.
void Ui_pelmoraColours::retranslateColours()
{
    for (const Text<QLabel> &t : labelTexts)
        (this->*t.widget)->setText(formText(t.text));
    for (const Text<QRadioButton> &t : radioTexts)
        (this->*t.widget)->setText(formText(t.text));
    for (const Text<QCheckBox> &t : checkTexts)
        (this->*t.widget)->setText(formText(t.text));
    for (const Text<QPushButton> &t : buttonTexts)
        (this->*t.widget)->setText(formText(t.text));

    // Shape swatch 0 of each editor reads " Off"; the others show only their shape.
    for (int target : editorTargets) {
        // Swatch 0 of target t is grad[10 * t]. Example: target 1 gives grad10 " Off" and empties
        // grad11..grad15, so their gradient style alone shows.
        grad[10 * target]->setText(tr(" Off"));
        for (int k = 1; k <= 5; ++k)
            grad[10 * target + k]->setText(QString());
    }
    // The swap buttons of targets 1..5 and 8 read "D"; target 6 is not in swapTargets, so its
    // button gets no text here.
    for (int target : swapTargets)
        swapGradient[target]->setText(tr("D"));
    // The 1..3 slots of these families are read, and their slot 0 is never touched.
    for (int n = 1; n <= 3; ++n) {
        speed[n]->setText(tr(speedTexts[n]));
        themeBg[n]->setText(QString());
        theme_2[n]->setText(tr("A "));
        theme[n]->setText(tr("a "));
        themePelm[n]->setText(tr(" 1"));
    }
    // Sets dem[1], dem[6] and dem[2] in that order, to "A", "B" and "C".
    for (int n : {1, 6, 2})
        dem[n]->setText(tr(sampleCellTexts[n]));
    // Slot 1 gets "A " and slot 2 gets " A ", with a leading space; their background cells are
    // cleared.
    for (int n = 1; n <= 2; ++n) {
        linePositionBG[n]->setText(QString());
        linePositionPelm[n]->setText(tr(" X"));
        linePositionUppercase[n]->setText(tr(n == 1 ? "A " : " A "));
        linePositionLowercase[n]->setText(tr("a "));
    }

    // Sets only the tool tip, so the texts set above stay as they are.
    for (const Tip &t : toolTips)
        (this->*t.widget)->setToolTip(toolTip(t.text, t.pointSize, t.body));
    // Each second-colour picker loses any text and gets its own tool tip, with target 6 differing
    // as in gradientTwoTips.
    for (const FamilyTip &t : gradientTwoTips) {
        colorPickerGradBottom[t.target]->setText(QString());
        colorPickerGradBottom[t.target]->setToolTip(toolTip(t.text, t.pointSize, t.body));
    }

    // Each title follows its page, wherever the page stands.
    for (const TabTitle &t : tabTitles)
        tabWidget->setTabText(tabWidget->indexOf(this->*t.page), tr(t.title));
}
