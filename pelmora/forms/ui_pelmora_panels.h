/*
 * Declares the widget pointers of the option panels and the methods that create them.
 * Ui_pelmoraPanels keeps one null-initialised pointer per widget, grouped by panel. ShadowGroup,
 * TricksSelector and GradientEditor values bundle the clusters that repeat. setupPanels is the
 * public entry that builds everything by calling the private per-panel setup methods in turn. The
 * struct inherits GradientEditorFamilies virtually, so a class that also reaches that base through
 * another virtual path holds a single copy of its widgets.
 */
#ifndef UI_PELMORA_PANELS_H
#define UI_PELMORA_PANELS_H

#include "forms/gradienteditor.h"
#include "forms/shadowgroup.h"

#include <QtWidgets>

// The two tricks selectors of the shadows panel ("Tricks for Odd" and "Tricks
// for Even"): a three-position slider with its captions and four pictures that
// illustrate the patterns.
struct TricksSelector
{
    // buildTricks fills these from kTricksRows. lowerLeftPicture shows bottomLeftPix.png at (6,
    // 64) and lowerRightPicture shows bottomRightPix.png at (23, 64).
    QLabel *lowerLeftPicture = nullptr;
    QLabel *lowerRightPicture = nullptr;
    // topFirstPicture shows topRightPix.png at (6, 6) and topSecondPicture shows
    // bottomRightPix.png at (6, 24). Neither is scaled.
    QLabel *topFirstPicture = nullptr;
    QLabel *topSecondPicture = nullptr;
    QLabel *captionTop = nullptr;    // "Up and down"
    QLabel *captionMiddle = nullptr; // "Face each other"
    QLabel *captionBottom = nullptr; // "Normal"
    // Vertical, 27x85, created inside the section frame after the pictures and captions, starting
    // at position 0.
    QSlider *slider = nullptr;
    // moustache and snake are the two small italic captions, built after the slider. Their x
    // differs between the sections: 44 and 62 in the Odd one, 42 and 64 in the Even one.
    QLabel *moustache = nullptr;
    QLabel *snake = nullptr;
};

// Widgets of the option panels for shadows, Game Play looks, key shape,
// pictures, wallpaper, fonts and sounds; Ui_pelmora gathers the areas. The
// gradient editors' numbered widgets (grad270, hoSlider7, ...) live in the
// shared GradientEditorFamilies.
struct Ui_pelmoraPanels : public virtual GradientEditorFamilies
{
    // Shadows panel.
    QFrame *frameShadows = nullptr;
    // Shows colorPicker.png scaled to 45x45. It is last in the shadows panel's raise list, so it
    // stays above the title picture it overlaps.
    QLabel *textShadowColorBox = nullptr;
    // label_199 and label_341 are grey bold italic notes under the title picture, between x 454
    // and 744.
    QLabel *label_199 = nullptr;
    QLabel *label_241 = nullptr;
    QLabel *label_242 = nullptr;
    // Title picture Shadows2.png, scaled to 328x72 at the top of the panel's middle.
    QLabel *imgVandrixKeyboard_2 = nullptr;
    // label_243 and label_244 head frame_29 and frame_30. label_278 and label_279 further down
    // head frame_34 and frame_32.
    QLabel *label_243 = nullptr;
    QLabel *label_244 = nullptr;
    QFrame *frame_29 = nullptr;
    QFrame *frame_30 = nullptr;
    // frame_32 and frame_34 hold tricksEven and tricksOdd. Each of the other four section frames
    // holds two or three ShadowGroups.
    QFrame *frame_32 = nullptr;
    QFrame *frame_34 = nullptr;
    QFrame *frame_33 = nullptr;
    QFrame *frame_35 = nullptr;
    // label_200, label_201 and label_283 are 9pt notes in the middle column, from x 302 to 656.
    QLabel *label_200 = nullptr;
    QLabel *label_201 = nullptr;
    QLabel *label_256 = nullptr;
    // Zero-initialised. setupShadowsPanel fills indices 1 to 4, whose numbers match the object
    // names shadowTheme1 to shadowTheme4.
    QLabel *shadowTheme[5] = {};
    QLabel *label_278 = nullptr;
    QLabel *label_279 = nullptr;
    QLabel *label_283 = nullptr;
    QLabel *label_341 = nullptr;
    // The nine shadow groups of the panel, by the suffix of their direction
    // radios (Odd rows: no suffix; Even rows: _2).
    ShadowGroup shadowEng;
    // These three are built in table order from kKeyTextGroups in frame_29, shadowEng first.
    ShadowGroup shadowDevKey;
    ShadowGroup shadowDevLowKey;
    // Built from kKeyBackgroundGroups in frame_30.
    ShadowGroup shadowOdd;
    ShadowGroup shadowEven;
    // Built from kAbcTextGroups in frame_33.
    ShadowGroup shadowDevAbc;
    ShadowGroup shadowDevLowAbc;
    // Built from kAbcBackgroundGroups in frame_35.
    ShadowGroup shadowAbc;
    ShadowGroup shadowLowAbc;
    TricksSelector tricksOdd;  // in frame_34, slider sliderTricks
    TricksSelector tricksEven; // in frame_32, slider sliderTricks_2

    // Game Play shadow frames (target field and entry field).
    QFrame *frameGamePlayS = nullptr;
    QLabel *imgVandrixKeyboard_3 = nullptr;
    QFrame *frame_21 = nullptr;
    QLabel *label_246 = nullptr;
    QLabel *shadow1_2 = nullptr;
    QLabel *colorPicker30 = nullptr;
    QLabel *label_335 = nullptr;
    QLabel *colorPickerD_18 = nullptr;
    QLabel *label_255 = nullptr;
    QLabel *label_336 = nullptr;
    QLabel *label_337 = nullptr;
    QCheckBox *matchThisCb = nullptr;
    QFrame *frameGamePlayS_2 = nullptr;
    QLabel *imgVandrixKeyboard_5 = nullptr;
    QLabel *label_280 = nullptr;
    QLabel *label_281 = nullptr;
    QFrame *frame_22 = nullptr;
    QLabel *label_264 = nullptr;
    QLabel *shadow1_3 = nullptr;
    QCheckBox *yourEntryCb = nullptr;
    ShadowGroup shadowGpText;
    ShadowGroup shadowGpBg;
    ShadowGroup shadowGpText_2;
    ShadowGroup shadowGpBg_2;

    // Game Play colour frame with the gradient editor of the Game Play fields.
    QFrame *frameGamePlayCM = nullptr;
    QFrame *frameWallpaper_2 = nullptr;
    GradientEditor gamePlayEditor;
    QFrame *frame_10 = nullptr;
    QRadioButton *pulsateOnGamePlay = nullptr;
    QRadioButton *pulsateOffGamePlay = nullptr;
    QCheckBox *animateGradientBothGamePlay = nullptr;
    QLabel *label_245 = nullptr;
    QFrame *frame_19 = nullptr;
    QLabel *colorPicker29 = nullptr;
    QFrame *frame_27 = nullptr;
    QRadioButton *matchThisCm = nullptr;
    QRadioButton *yourEntryCm = nullptr;
    QRadioButton *yourEntryCm_2 = nullptr;
    QFrame *line_31 = nullptr;
    QLabel *label_197 = nullptr;
    QCheckBox *gamePlayCb = nullptr;
    QLabel *label_296 = nullptr;
    QLabel *colorPickerD_8 = nullptr;
    QLabel *label_118 = nullptr;
    QLabel *label_252 = nullptr;
    QLabel *label_253 = nullptr;
    QLabel *label_254 = nullptr;
    QLabel *colorMadness_15 = nullptr;
    QFrame *line_21 = nullptr;
    QLabel *label_257 = nullptr;
    QLabel *label_258 = nullptr;

    // Key shape switch.
    QFrame *frameKeyShape = nullptr;
    QSlider *sliderKeyShape = nullptr;
    QLabel *label_270 = nullptr;
    QLabel *label_271 = nullptr;

    // Key pictures panel.
    QFrame *framePhotos = nullptr;
    QLabel *picturesNote = nullptr;
    QLabel *frameVandrixKeyboard_2 = nullptr;
    QCheckBox *checkBox = nullptr;
    QLabel *displayKeys = nullptr;
    QLabel *displayKeypress = nullptr;
    QLabel *displayMouseover = nullptr;
    QLabel *displayHighlight = nullptr;
    QFrame *frameGifs = nullptr;
    QRadioButton *radioSwirl = nullptr;
    QRadioButton *radioRain = nullptr;
    QRadioButton *radioSnow = nullptr;
    QLabel *tnSheep = nullptr;
    QLabel *tnPulsingLight = nullptr;
    QRadioButton *radioPulsingLight = nullptr;
    QLabel *tnSnow = nullptr;
    QLabel *tnMarbleTransparent = nullptr;
    QRadioButton *radioSheep = nullptr;
    QLabel *tnSwirl1 = nullptr;
    QLabel *tnSnowFall = nullptr;
    QLabel *tnRain = nullptr;
    QRadioButton *radioKittyWalk = nullptr;
    QRadioButton *radioMarbleTransparent = nullptr;
    QRadioButton *radioSnowFall = nullptr;
    QLabel *tnKittyWalk = nullptr;
    QLabel *frameVandrixKeyboard_14 = nullptr;
    QLabel *frameVandrixKeyboard_15 = nullptr;
    QRadioButton *radioNone = nullptr;
    QRadioButton *radioKeys = nullptr;
    QRadioButton *radioKeypress = nullptr;
    QRadioButton *radioHighlight = nullptr;
    QRadioButton *radioMouseover = nullptr;
    QButtonGroup *slotSelectors = nullptr; // radioKeys .. radioMouseover, exactly one checked
    QLabel *radioLineKeys = nullptr;
    QLabel *radioLineKeypress = nullptr;
    QLabel *radioLineHighlight = nullptr;
    QLabel *radioLineMouseover = nullptr;
    QLabel *radioLineKeys_2 = nullptr;
    QLabel *radioLineKeypress_2 = nullptr;
    QLabel *radioLineHighlight_2 = nullptr;
    QLabel *radioLineMouseover_2 = nullptr;
    QLabel *openFolderKeys = nullptr;
    QLabel *openFolderKeypress = nullptr;
    QLabel *openFolderHighlight = nullptr;
    QLabel *openFolderMouseover = nullptr;
    QFrame *line_3 = nullptr;
    QFrame *line_4 = nullptr;
    QLabel *label_110 = nullptr;
    QLabel *label_106 = nullptr;
    QLabel *frameVandrixKeyboard_9 = nullptr;
    QFrame *frame_5 = nullptr;
    QRadioButton *expandGif = nullptr;
    QRadioButton *normalGif = nullptr;
    QFrame *frame_6 = nullptr;
    QRadioButton *normalSize = nullptr;
    QRadioButton *setToFit = nullptr;
    QLabel *frameVandrixKeyboard_10 = nullptr;
    QLabel *frameVandrixKeyboard_7 = nullptr;
    QLabel *frameVandrixKeyboard_11 = nullptr;
    QLabel *frameVandrixKeyboard_12 = nullptr;
    QLabel *frameVandrixKeyboard_13 = nullptr;
    QLabel *frameVandrixKeyboard_16 = nullptr;
    QLabel *label_230 = nullptr;
    QFrame *line_30 = nullptr;
    QLabel *frameVandrixKeyboard_5 = nullptr;
    QLabel *middleBottom_4 = nullptr;
    QLabel *frameVandrixKeyboard_6 = nullptr;
    QFrame *line_37 = nullptr;

    // Wallpaper picture panel.
    QFrame *framePhotosMain = nullptr;
    QFrame *frame_2 = nullptr;
    QRadioButton *repeatNo = nullptr;
    QRadioButton *repeatYes = nullptr;
    QFrame *frame_3 = nullptr;
    QRadioButton *stretchNo = nullptr;
    QRadioButton *stretchYes = nullptr;
    QLabel *label_23 = nullptr;
    QFrame *frame_4 = nullptr;
    QLabel *rightTop_2 = nullptr;
    QLabel *middleTop_2 = nullptr;
    QLabel *leftBottom_2 = nullptr;
    QLabel *alignLeft_2 = nullptr;
    QLabel *alignCenter_2 = nullptr;
    QLabel *leftTop_2 = nullptr;
    QLabel *alignRight_2 = nullptr;
    QLabel *rightBottom_2 = nullptr;
    QLabel *middleBottom_2 = nullptr;
    QLabel *openFolderMain = nullptr;
    QLabel *label_7 = nullptr;
    QLabel *frameVandrixKeyboard_8 = nullptr;
    QLabel *label_14 = nullptr;
    QLabel *radioLineMain = nullptr;
    QLabel *frameVandrixKeyboard_19 = nullptr;

    // Wallpaper colour panel: the Game Play editor's layout under other names.
    QFrame *frameWallpaper = nullptr;
    GradientEditor wallpaperEditor;
    QGroupBox *groupBox_7 = nullptr;
    QRadioButton *xRayColorMadnessOn = nullptr;  // captioned "Off"
    QRadioButton *xRayColorMadnessOff = nullptr; // captioned "On"
    QLabel *label_181 = nullptr;
    QLabel *label_131 = nullptr;
    QFrame *frame_8 = nullptr;

    // Fonts panel and its three font boxes (children of the central widget).
    QFrame *frameFonts = nullptr;
    QLabel *label_15 = nullptr;
    QLabel *f[20] = {}; // the collage labels f1..f19
    QLabel *label_300 = nullptr;
    QLabel *label_322 = nullptr;
    QLabel *label_338 = nullptr;
    QLabel *pelmFonts = nullptr;
    QLabel *f15_2 = nullptr;
    QLabel *f12_2 = nullptr;
    QLabel *f12_3 = nullptr;
    QLabel *f12_4 = nullptr;
    QLabel *f12_5 = nullptr;
    QFontComboBox *fontComboBoxPelmora = nullptr;
    QFontComboBox *fontComboBoxUppercase = nullptr;
    QFontComboBox *fontComboBoxLowercase = nullptr;

    // Key sound panel.
    QFrame *frameAudio = nullptr;
    QLabel *audioNote = nullptr;
    QLabel *openFolderAudio = nullptr;
    QLabel *mouse_11 = nullptr;
    QLabel *label_266 = nullptr;
    QLabel *playChime1_2 = nullptr;
    QLabel *playUploadedAudio = nullptr;
    QLabel *label_267 = nullptr;
    QFrame *frame_28 = nullptr;
    QRadioButton *audioNone = nullptr;
    QRadioButton *useUploadedAudio = nullptr;
    QRadioButton *audioQuack = nullptr;
    QRadioButton *audioExplosion = nullptr;
    QRadioButton *audioBark = nullptr;
    QRadioButton *audioMeow = nullptr;
    QFrame *line_33 = nullptr;
    QRadioButton *audioPhoton = nullptr;
    QRadioButton *audioPhoton2 = nullptr;
    QLabel *label_9 = nullptr;
    QRadioButton *audioWhistle = nullptr;
    QRadioButton *audioBubble = nullptr;
    QFrame *line_34 = nullptr;
    QLabel *playMeow = nullptr;
    QLabel *playQuack = nullptr;
    QLabel *playBark = nullptr;
    QRadioButton *audioChime1 = nullptr;
    QLabel *playPhoton = nullptr;
    QLabel *playPhoton2 = nullptr;
    QLabel *playWhistle = nullptr;
    QLabel *playTypewriter = nullptr;
    QLabel *playExplosion = nullptr;
    QLabel *playChime1 = nullptr;
    QLabel *playBubble = nullptr;
    QRadioButton *audioTypewriter = nullptr;
    QLabel *playMinigun = nullptr;
    QRadioButton *audioMinigun = nullptr;
    QFrame *line_32 = nullptr;
    QLabel *mouse_5 = nullptr;
    QLabel *radioLineMain_3 = nullptr;
    QLabel *label_268 = nullptr;
    QFrame *line_36 = nullptr;

    // setupShadowsPanel, for one, creates fresh widgets and reassigns its pointers on each call,
    // so calling this again leaves the earlier widgets no longer referenced here.
    void setupPanels(QWidget *centralWidget);
    void retranslatePanels();

private:
    // setupPanels runs these in this order: shadows, Game Play shadows, Game Play colours, key
    // shape, key pictures, wallpaper picture, wallpaper colours, fonts, audio, and setupFontBoxes
    // last. setupFontBoxes is declared before setupAudioPanel but runs after it.
    void setupShadowsPanel(QWidget *centralWidget);
    void setupGamePlayShadows(QWidget *centralWidget);
    void setupGamePlayColours(QWidget *centralWidget);
    void setupKeyShape(QWidget *centralWidget);
    void setupKeyPictures(QWidget *centralWidget);
    void setupWallpaperPicture(QWidget *centralWidget);
    void setupWallpaperColours(QWidget *centralWidget);
    void setupFontsPanel(QWidget *centralWidget);
    void setupFontBoxes(QWidget *centralWidget);
    void setupAudioPanel(QWidget *centralWidget);
    void retranslateShadows();
    void retranslateGamePlay();
    void retranslatePictures();
    void retranslateFontsAndAudio();

    // Shows a compiled-in picture (":/new/prefix1/" + file) on label, scaled to
    // the label or at its natural size.
    static void setPicture(QLabel *label, const char *file, bool scaled);
};

#endif
