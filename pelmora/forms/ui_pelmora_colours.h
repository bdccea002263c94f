/*
 * Declares the widget pointers of the main form's colour area, grouped by page and panel. Every
 * pointer starts null and is filled by setupColours, which calls the private setup functions in
 * the order they are declared; the gradient pages come from the gradientPages table. Ui_pelmora
 * inherits this part together with the other areas, so each member is reached directly as
 * ui-><name>, and a name repeated in another part would make that access ambiguous.
 * GradientEditorFamilies is a virtual base, so parts that derive from it virtually share one copy
 * of the numbered families.
 */
#ifndef UI_PELMORA_COLOURS_H
#define UI_PELMORA_COLOURS_H

#include "forms/gradienteditor.h"

#include <QtWidgets>

// The colour options of the main window's form: the tab widget `tabWidget`
// with its ten pages, the guide line panel `frameLinehighlight` and the key
// located effects panel `frameVandrixKeyboard`. The gradient editors' numbered
// families (grad, hoSlider, slider, ...) live in the shared virtual base.
struct Ui_pelmoraColours : public virtual GradientEditorFamilies
{
    // The tab widget and its pages, in tab order.
    QTabWidget *tabWidget = nullptr;
    // The first four are written by setupGradientPages through GradientPage::page and take tab
    // indices 0 to 3.
    QWidget *tab1111 = nullptr, *tab2111 = nullptr, *tab3 = nullptr, *tab_4 = nullptr,
            *tab_5 = nullptr, *tab = nullptr, *tab_3111 = nullptr, *tab_6 = nullptr,
            *tab_4111 = nullptr, *tab_2 = nullptr;

    // Furniture of the pages: backdrop, title picture, divider, picker legend.
    QLabel *label_55 = nullptr, *label_43 = nullptr, *label_56 = nullptr, *label_57 = nullptr,
           *label_24 = nullptr, *label_65 = nullptr, *label_64 = nullptr, *label_63 = nullptr,
           *label_81 = nullptr, *label_59 = nullptr;
    // colorMadness_7 to _10 are the Title labels of gradient pages 0 to 3, 333 by 59 at 6, 8,
    // showing the title picture.
    QLabel *colorMadness_7 = nullptr, *colorMadness_8 = nullptr, *colorMadness_9 = nullptr,
           *colorMadness_10 = nullptr, *colorMadness_11 = nullptr, *colorMadness_18 = nullptr,
           *colorMadness_12 = nullptr, *colorMadness_19 = nullptr, *colorMadness_13 = nullptr,
           *colorMadness_14 = nullptr;
    // line_9 to line_12 are the gradient pages' vertical dividers at x 356.
    QFrame *line_9 = nullptr, *line_10 = nullptr, *line_11 = nullptr, *line_12 = nullptr,
           *line_13 = nullptr, *line_19 = nullptr, *line_14 = nullptr, *line_20 = nullptr,
           *line_15 = nullptr;
    // The first four are the gradient pages' Glyph labels, 31 by 35 at 116, 218.
    QLabel *label_115 = nullptr, *label_128 = nullptr, *label_134 = nullptr, *label_135 = nullptr,
           *label_138 = nullptr, *label_310 = nullptr, *label_190 = nullptr, *label_96 = nullptr;
    // The first four are the Dot labels, 6 by 4 at 130, 230, inside the glyph's box (116 to 147,
    // 218 to 253).
    QLabel *label_114 = nullptr, *label_132 = nullptr, *label_133 = nullptr, *label_136 = nullptr,
           *label_140 = nullptr, *label_317 = nullptr, *label_186 = nullptr, *label_108 = nullptr;
    // The first four are the 30 by 30 picker icons at 150, 223.
    QLabel *colorPickerD_2 = nullptr, *colorPickerD_3 = nullptr, *colorPickerD_4 = nullptr,
           *colorPickerD_6 = nullptr, *colorPickerD_7 = nullptr, *colorPickerD_16 = nullptr,
           *colorPickerD_5 = nullptr;
    // The first four are the legend pictures, 55 by 31 at 190, 221.
    QLabel *label_3 = nullptr, *label_20 = nullptr, *label_37 = nullptr, *label_38 = nullptr,
           *label_49 = nullptr, *label_311 = nullptr, *label_41 = nullptr, *label_104 = nullptr;

    // Gradient pages 0 to 3: character pickers and the key-shaped preview.
    QLabel *colorPickerPelmKeys = nullptr, *colorPickerPelmKeypress = nullptr,
           *colorPickerPelmMouseover = nullptr, *colorPickerPelmHighlight = nullptr;
    // These are the pickers at 568, 14, 45 by 45. The Pelm pickers listed above sit at 424, 14,
    // and the lower ones below at 568, 64.
    QLabel *colorPickerE = nullptr, *colorPickerKpE = nullptr, *colorPickerMoE = nullptr,
           *colorPickerHiE = nullptr;
    QLabel *colorPickerD = nullptr, *colorPickerKpD = nullptr, *colorPickerMoD = nullptr,
           *colorPickerHiD = nullptr;
    // Each page's four previews share one 80 by 80 square at 478, 20 and are told apart by
    // alignment only. By the table, tab2111's lower-case and upper-case previews are demoLetter3
    // and demoLetter1.
    QLabel *demoLetter1Bg = nullptr, *demoLetterCenterBG = nullptr, *demoLetterRightBg = nullptr,
           *demoLetterHiBg = nullptr;
    QLabel *demoLetter1_Lowercase = nullptr, *demoLetter3 = nullptr, *demoLetter3_3 = nullptr,
           *demoLetterHiLowD = nullptr;
    QLabel *demoLetter1_Uppercase = nullptr, *demoLetter1 = nullptr, *demoLetter1_3 = nullptr,
           *demoLetterHiE = nullptr;
    QLabel *demoLetter1_Pelmora = nullptr, *demoLetterPelmKeypress = nullptr,
           *demoLetterPelmMouseover = nullptr, *demoLetterPelmHighlight = nullptr;
    // The Characters captions sit at 390, 54 and are 20 high, with widths 83, 83, 79 and 87 on
    // pages 0 to 3.
    QLabel *label_28 = nullptr, *label_29 = nullptr, *label_34 = nullptr, *label_89 = nullptr;

    // Gradient editors of the pages and of the guide line panel (the family
    // members are in GradientEditorFamilies).
    QLabel *label_21 = nullptr, *label_22 = nullptr, *label_33 = nullptr, *label_111 = nullptr,
           *label_122 = nullptr, *label_44 = nullptr, *label_370 = nullptr;
    // In this row and those that follow, the first four names are the gradient pages' editor
    // labels in page order, taken from gradientPages; the rest are filled by the other setups.
    QLabel *label_46 = nullptr, *label_52 = nullptr, *label_53 = nullptr, *label_112 = nullptr,
           *label_139 = nullptr, *label_54 = nullptr, *label_372 = nullptr;
    QLabel *label_142 = nullptr, *label_149 = nullptr, *label_158 = nullptr, *label_167 = nullptr,
           *label_177 = nullptr, *label_194 = nullptr, *label_368 = nullptr;
    QLabel *label_143 = nullptr, *label_157 = nullptr, *label_159 = nullptr, *label_168 = nullptr,
           *label_183 = nullptr, *label_192 = nullptr, *label_367 = nullptr;
    QLabel *label_141 = nullptr, *label_154 = nullptr, *label_162 = nullptr, *label_169 = nullptr,
           *label_182 = nullptr, *label_189 = nullptr, *label_362 = nullptr;
    QLabel *label_60 = nullptr, *label_155 = nullptr, *label_161 = nullptr, *label_171 = nullptr,
           *label_178 = nullptr, *label_191 = nullptr, *label_363 = nullptr;
    QLabel *label_62 = nullptr, *label_156 = nullptr, *label_160 = nullptr, *label_170 = nullptr,
           *label_193 = nullptr;
    // Groups of three: {146, 145, 144}, {151, 150, 153}, {165, 166, 163} and {173, 175, 174} are
    // one editor triple each for pages 0 to 3.
    QLabel *label_146 = nullptr, *label_145 = nullptr, *label_144 = nullptr, *label_151 = nullptr,
           *label_150 = nullptr, *label_153 = nullptr, *label_165 = nullptr, *label_166 = nullptr,
           *label_163 = nullptr, *label_173 = nullptr, *label_175 = nullptr, *label_174 = nullptr,
           *label_176 = nullptr, *label_184 = nullptr, *label_179 = nullptr, *label_185 = nullptr,
           *label_195 = nullptr, *label_187 = nullptr, *label_373 = nullptr, *label_366 = nullptr,
           *label_364 = nullptr;
    // These are the other editor triple: {11, 120, 13} for page 0, then {19, 152, 18}, {27, 164,
    // 32} and {40, 172, 42}.
    QLabel *label_11 = nullptr, *label_120 = nullptr, *label_13 = nullptr, *label_19 = nullptr,
           *label_152 = nullptr, *label_18 = nullptr, *label_27 = nullptr, *label_164 = nullptr,
           *label_32 = nullptr, *label_40 = nullptr, *label_172 = nullptr, *label_42 = nullptr,
           *label_30 = nullptr, *label_188 = nullptr, *label_45 = nullptr;
    QLabel *label_17 = nullptr, *label_51 = nullptr, *label_70 = nullptr, *label_126 = nullptr,
           *label_71 = nullptr;
    // The first four are the editors' picker labels of gradient pages 0 to 3 in page order.
    QLabel *colorPickerBg = nullptr, *colorPickerKpBg = nullptr, *colorPickerMoBg = nullptr,
           *colorPickerHiBg = nullptr, *colorPickerFBg = nullptr, *colorPickerRainbowBg = nullptr,
           *colorPickerKeyboard = nullptr;
    // The first four here and in the next row are the radio names that gradientPages gives the
    // four gradient editors, in page order.
    QRadioButton *backgroundLeft = nullptr, *backgroundCenter = nullptr,
                 *backgroundRight = nullptr, *backgroundHi = nullptr, *backgroundHi_2 = nullptr,
                 *rainbowBackground = nullptr;
    QRadioButton *borderLeft = nullptr, *borderCenter = nullptr, *borderRight = nullptr,
                 *borderHi = nullptr, *rainbowBorder = nullptr;

    // Page 0 (keys): pictures, leader lines and the notes.
    QLabel *label_36 = nullptr, *mouse_7 = nullptr, *label_340 = nullptr, *label_260 = nullptr,
           *label_297 = nullptr, *label_259 = nullptr;
    // These are page 0's leader lines, raised just above its backdrop and below the pickers.
    QFrame *line_40 = nullptr, *line_38 = nullptr, *line_39 = nullptr;
    // Page 1 (pressed keys), page 2 (hovered keys), page 3 (highlighted keys).
    QLabel *label_148 = nullptr, *label_147 = nullptr;
    // These are page 2's extras; mouse_4 draws with Wingdings 3 and mouse_10 shows a mouse
    // picture.
    QLabel *label_39 = nullptr, *mouse_4 = nullptr, *mouse_10 = nullptr, *mouse_12 = nullptr;
    QLabel *label_47 = nullptr, *mouse_16 = nullptr;

    // Page 4 (finished characters): picker and three sample cells dem1, dem6, dem2.
    QLabel *colorPickerF = nullptr, *label_121 = nullptr, *label_48 = nullptr;
    // The array is indexed by the number in each cell's name, so size 7 makes dem[6] valid.
    QLabel *dem[7] = {};

    // Page 5 (wallpaper).
    QLabel *label_26 = nullptr;

    // Page 6 (paint).
    QLabel *label_35 = nullptr;
    QLabel *demoLetter4Bg = nullptr, *demoLetter4LowerCase = nullptr,
           *demoLetter4Uppercase = nullptr, *demoLetter4Pelm = nullptr;
    QRadioButton *rainbowPelmora = nullptr, *rainbowUppercase = nullptr,
                 *rainbowLowercase = nullptr, *rainbowEnglish_3 = nullptr;
    QCheckBox *rainbowBoth = nullptr, *bridgeTop = nullptr, *bridgeBottom = nullptr;
    QLabel *label_196 = nullptr, *label_98 = nullptr, *label_287 = nullptr, *label_285 = nullptr,
           *label_284 = nullptr, *label_290 = nullptr;
    QFrame *line_17 = nullptr, *line_18 = nullptr;

    // Page 7 (paint instructions).
    QLabel *label_101 = nullptr, *label_31 = nullptr, *label_116 = nullptr, *label_289 = nullptr,
           *label_93 = nullptr, *label_94 = nullptr, *label_97 = nullptr, *label_99 = nullptr,
           *label_100 = nullptr, *label_103 = nullptr, *label_105 = nullptr, *label_109 = nullptr;
    QFrame *line_16 = nullptr;

    // Page 8 (theme files).
    QLabel *label_288 = nullptr, *label_286 = nullptr, *label_50 = nullptr, *label_61 = nullptr,
           *label_85 = nullptr;
    QLabel *openFolderHighlight_2 = nullptr, *openFolderHighlight_3 = nullptr,
           *openFolderHighlight_4 = nullptr, *openFolderHighlight_5 = nullptr,
           *openFolderHighlight_6 = nullptr, *openFolderHighlight_7 = nullptr;
    QLabel *radioLineKeys_3 = nullptr, *radioLineKeys_4 = nullptr, *radioLineKeys_5 = nullptr,
           *radioLineKeys_6 = nullptr;
    QFrame *line_22 = nullptr;
    QPushButton *openKeyboard = nullptr, *saveKeyboard = nullptr, *openPaint = nullptr,
                *savePaint = nullptr;
    QLabel *keyboardTheme = nullptr, *keyboardTheme_2 = nullptr, *keyboardTheme_3 = nullptr,
           *paintTheme = nullptr, *paintTheme_2 = nullptr, *paintTheme_3 = nullptr;

    // Page 9 (preset themes): sample keys of themes 1 to 3 and their legends.
    QLabel *label_83 = nullptr, *label_86 = nullptr, *theme3_7 = nullptr;
    // Size 4 lets themes 1 to 3 be indexed by their number.
    QLabel *themeBg[4] = {}, *theme_2[4] = {}, *theme[4] = {}, *themePelm[4] = {};
    QLabel *label_66 = nullptr, *label_67 = nullptr, *label_68 = nullptr, *label_69 = nullptr,
           *label_125 = nullptr, *label_79 = nullptr, *label_234 = nullptr;
    QLabel *label_77 = nullptr, *label_76 = nullptr, *label_78 = nullptr, *label_75 = nullptr,
           *label_127 = nullptr, *label_74 = nullptr, *label_233 = nullptr;
    QLabel *label_91 = nullptr, *label_73 = nullptr, *label_92 = nullptr, *label_72 = nullptr,
           *label_130 = nullptr, *label_232 = nullptr;
    QLabel *label_82 = nullptr, *label_90 = nullptr, *label_87 = nullptr, *label_80 = nullptr,
           *label_129 = nullptr, *label_88 = nullptr, *label_231 = nullptr;
    QLabel *label_123 = nullptr, *label_113 = nullptr, *label_124 = nullptr, *label_95 = nullptr,
           *label_180 = nullptr, *label_202 = nullptr;
    QLabel *label_107 = nullptr, *label_119 = nullptr, *label_117 = nullptr, *label_102 = nullptr,
           *label_137 = nullptr, *label_224 = nullptr;
    QFrame *line_23 = nullptr, *line_24 = nullptr, *line_25 = nullptr;

    // The guide line panel.
    QFrame *frameLinehighlight = nullptr, *frame_40 = nullptr, *line_41 = nullptr;
    QLabel *colorMadness_17 = nullptr, *label_378 = nullptr, *label_381 = nullptr,
           *label_382 = nullptr, *label_377 = nullptr, *label_380 = nullptr,
           *colorPickerD_10 = nullptr, *label_379 = nullptr, *label_339 = nullptr;
    QRadioButton *lhHorizontalRadio = nullptr, *lhVerticalRadio = nullptr,
                 *lhBothRadio = nullptr;
    QLabel *liHordisplay = nullptr, *lhVertDisplay = nullptr;
    // Line position samples 1 (lines below the keys) and 2 (lines above).
    QLabel *linePositionBG[3] = {}, *linePositionPelm[3] = {}, *linePositionUppercase[3] = {},
           *linePositionLowercase[3] = {};
    QLabel *lhVertDisplay_3 = nullptr, *lhVertDisplay_2 = nullptr, *liHordisplay_2 = nullptr,
           *liHordisplay_3 = nullptr;

    // The key located effects panel.
    QLabel *vandrixNote = nullptr; // why an uploaded GIF or pulse sound was refused
    QFrame *frameVandrixKeyboard = nullptr, *frameFade = nullptr, *frameFinishedImages = nullptr,
           *frame_18 = nullptr, *frame_16 = nullptr, *frame_17 = nullptr, *line_29 = nullptr,
           *line_35 = nullptr;
    QLabel *imgVandrixKeyboard = nullptr, *label_221 = nullptr, *label_237 = nullptr,
           *label_225 = nullptr, *label_226 = nullptr, *label_282 = nullptr, *labQuack = nullptr;
    QLabel *tnFadeExample = nullptr, *tnFadeExample_2 = nullptr, *tnFadeExamplePelm = nullptr,
           *tnFadeExample_3 = nullptr;
    QRadioButton *fadeOut = nullptr, *fadeOutIn = nullptr, *effectNone = nullptr;
    QCheckBox *shadow3dOn = nullptr, *applyAudioToPulse = nullptr;
    QLabel *label_228 = nullptr, *label_227 = nullptr, *label_198 = nullptr, *label_236 = nullptr;
    QLabel *tnAngryE = nullptr, *tnBirdsDancing = nullptr, *tnButterfly = nullptr,
           *tnExplode = nullptr, *tnCurrentImage = nullptr;
    QLabel *openFolderMain_2 = nullptr, *radioLineMain_2 = nullptr, *openFolderAudio_2 = nullptr,
           *radioLineMain_4 = nullptr, *playUploadedAudioPulse = nullptr;
    QLabel *label_321 = nullptr, *label_320 = nullptr, *label_223 = nullptr, *label_229 = nullptr,
           *label_222 = nullptr, *label_235 = nullptr, *label_272 = nullptr, *label_295 = nullptr;
    QRadioButton *angryE = nullptr, *birdsdancing = nullptr, *butterfly = nullptr,
                 *explosion = nullptr, *useUploaded = nullptr, *finishedNone = nullptr;
    QRadioButton *speed[4] = {};
    QRadioButton *normalSizeVK = nullptr, *setToFitVK = nullptr;

    // Creates every widget declared here under centralWidget, so it runs once, before
    // retranslateColours or any use of these pointers.
    void setupColours(QWidget *centralWidget);
    void retranslateColours();

private:
    // These are called only from setupColours, each filling one page or panel; setupGradientPages
    // runs first, so its pages take tab indices 0 to 3.
    void setupGradientPages();
    void setupFinishedPage();
    void setupWallpaperPage();
    void setupPaintPage();
    void setupInstructionsPage();
    void setupThemeFilePage();
    void setupPresetThemePage();
    // The two panels are created on the central widget itself, not as tabs.
    void setupLineHighlight(QWidget *centralWidget);
    void setupVandrixKeyboard(QWidget *centralWidget);
};

#endif
