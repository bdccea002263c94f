// The option panels of the main window's form for shadows, the Game Play box,
// the key shape, pictures, wallpaper, fonts and sounds, as setupUi leaves them:
// tree, geometry, style sheets, ranges, checked states, stacking and texts.

#include "forms/ui_pelmora.h"
#include "resourcesinit.h"

#include <QtTest>

#include <QTextDocument>

namespace {

// Rows "name class parent x y w h", one widget a line, as the form tables give
// them; '#' starts a comment line.
const char *const kGeometryRows = R"(
# shadows panel
frameShadows QFrame centralWidget 1494 126 1210 262
frame_33 QFrame frameShadows 3 20 292 106
frame_35 QFrame frameShadows 3 154 292 106
frame_29 QFrame frameShadows 786 20 420 106
frame_30 QFrame frameShadows 786 153 292 106
frame_34 QFrame frameShadows 657 153 127 106
frame_32 QFrame frameShadows 1080 152 127 107
label_242 QLabel frameShadows 12 2 281 16
label_241 QLabel frameShadows 10 134 279 16
label_243 QLabel frameShadows 782 2 426 18
label_244 QLabel frameShadows 786 134 292 16
label_278 QLabel frameShadows 657 134 127 16
label_279 QLabel frameShadows 1080 134 127 16
textShadowColorBox QLabel frameShadows 580 62 45 45
label_199 QLabel frameShadows 456 104 288 20
imgVandrixKeyboard_2 QLabel frameShadows 440 0 328 72
label_200 QLabel frameShadows 458 194 198 70
label_201 QLabel frameShadows 302 194 143 70
label_256 QLabel frameShadows 302 138 147 16
shadowTheme1 QLabel frameShadows 302 158 26 26
shadowTheme3 QLabel frameShadows 364 158 26 26
shadowTheme2 QLabel frameShadows 334 158 26 26
shadowTheme4 QLabel frameShadows 396 158 50 27
label_283 QLabel frameShadows 458 140 177 43
label_341 QLabel frameShadows 454 122 179 20
topRightLabDevKey_3 QLabel frame_34 6 6 19 19
bottomRightLabDevKey_5 QLabel frame_34 6 24 19 19
bottomLeftLabDevKey_3 QLabel frame_34 6 64 19 19
bottomRightLabDevKey_4 QLabel frame_34 23 64 19 19
upAndDown1_2 QLabel frame_34 28 10 64 16
label_276 QLabel frame_34 18 46 80 16
label_277 QLabel frame_34 58 84 36 16
sliderTricks QSlider frame_34 94 14 27 85
label_292 QLabel frame_34 62 26 32 13
label_291 QLabel frame_34 44 66 54 13
topRightLabDevKey_2 QLabel frame_32 6 6 19 19
bottomRightLabDevKey_3 QLabel frame_32 6 24 19 19
bottomLeftLabDevKey_2 QLabel frame_32 6 64 19 19
bottomRightLabDevKey_2 QLabel frame_32 23 64 19 19
upAndDown1 QLabel frame_32 28 10 64 16
label_269 QLabel frame_32 18 46 80 16
label_275 QLabel frame_32 58 84 36 16
sliderTricks_2 QSlider frame_32 93 14 27 85
label_293 QLabel frame_32 64 26 32 13
label_294 QLabel frame_32 42 66 54 13
# Game Play shadow frames
frameGamePlayS QFrame centralWidget 1372 374 444 352
frameGamePlayS_2 QFrame centralWidget 1746 372 444 352
imgVandrixKeyboard_3 QLabel frameGamePlayS 60 -4 328 72
imgVandrixKeyboard_5 QLabel frameGamePlayS_2 60 -2 328 72
frame_21 QFrame frameGamePlayS 68 110 312 144
frame_22 QFrame frameGamePlayS_2 68 110 312 144
matchThisCb QCheckBox frameGamePlayS 86 254 94 17
yourEntryCb QCheckBox frameGamePlayS_2 86 254 94 17
label_280 QLabel frameGamePlayS_2 80 80 286 16
label_255 QLabel frameGamePlayS 12 266 293 70
label_281 QLabel frameGamePlayS_2 234 266 204 70
colorPicker30 QLabel frameGamePlayS 202 66 45 45
label_336 QLabel frameGamePlayS 2 68 31 35
label_337 QLabel frameGamePlayS 16 80 6 4
colorPickerD_18 QLabel frameGamePlayS 36 72 30 30
label_335 QLabel frameGamePlayS 76 74 55 31
label_246 QLabel frame_21 14 8 283 16
label_264 QLabel frame_22 14 8 283 16
shadow1_2 QLabel frame_21 8 26 294 112
shadow1_3 QLabel frame_22 8 26 294 112
# Game Play colours
frameGamePlayCM QFrame centralWidget 4010 4 979 271
frameKeyShape QFrame centralWidget 1112 46 90 56
frameWallpaper_2 QFrame frameGamePlayCM 366 8 605 258
colorPickerD_8 QLabel frameGamePlayCM 164 231 30 30
label_118 QLabel frameGamePlayCM 130 226 31 35
label_252 QLabel frameGamePlayCM 100 108 152 37
label_253 QLabel frameGamePlayCM 202 229 55 31
label_254 QLabel frameGamePlayCM 144 238 6 4
colorMadness_15 QLabel frameGamePlayCM 10 8 333 59
line_21 QFrame frameGamePlayCM 356 6 3 250
label_257 QLabel frameGamePlayCM 180 180 20 23
label_258 QLabel frameGamePlayCM 156 180 20 23
sliderBorderWidth27 QSlider frameWallpaper_2 380 209 141 27
grad272 QLabel frameWallpaper_2 424 47 25 25
label_307 QLabel frameWallpaper_2 382 193 12 17
label_323 QLabel frameWallpaper_2 309 201 45 35
grad273 QLabel frameWallpaper_2 450 47 25 25
label_324 QLabel frameWallpaper_2 309 71 53 35
label_308 QLabel frameWallpaper_2 309 133 49 35
label_325 QLabel frameWallpaper_2 510 123 17 17
label_326 QLabel frameWallpaper_2 522 231 79 16
spinBox27 QSpinBox frameWallpaper_2 541 207 42 22
label_327 QLabel frameWallpaper_2 447 123 12 17
label_328 QLabel frameWallpaper_2 2 180 37 49
hoSlider27 QSlider frameWallpaper_2 380 79 141 27
label_329 QLabel frameWallpaper_2 94 126 87 16
grad270 QLabel frameWallpaper_2 372 47 25 25
label_330 QLabel frameWallpaper_2 447 193 12 17
grad271 QLabel frameWallpaper_2 398 47 25 25
frame_10 QFrame frameWallpaper_2 248 16 357 30
label_331 QLabel frameWallpaper_2 0 67 84 20
label_332 QLabel frameWallpaper_2 510 193 17 17
grad274 QLabel frameWallpaper_2 476 47 25 25
colorPickerGradBottom27 QLabel frameWallpaper_2 186 91 45 45
grad275 QLabel frameWallpaper_2 502 47 25 25
label_333 QLabel frameWallpaper_2 192 67 79 20
label_334 QLabel frameWallpaper_2 382 123 12 17
colorPicker27 QLabel frameWallpaper_2 42 91 45 45
slider27 QSlider frameWallpaper_2 380 139 141 27
label_245 QLabel frameWallpaper_2 0 6 179 20
frame_19 QFrame frameWallpaper_2 188 174 108 58
colorPicker29 QLabel frameWallpaper_2 112 2 45 45
frame_27 QFrame frameWallpaper_2 48 166 112 77
line_31 QFrame frameWallpaper_2 172 174 3 68
label_197 QLabel frameWallpaper_2 2 236 362 28
gamePlayCb QCheckBox frameWallpaper_2 126 150 94 17
label_296 QLabel frameWallpaper_2 252 -4 147 21
borderGamePlay QRadioButton frame_19 4 36 93 17
backgroundGamePlay QRadioButton frame_19 4 10 105 17
matchThisCm QRadioButton frame_27 9 4 128 17
yourEntryCm QRadioButton frame_27 9 32 100 17
yourEntryCm_2 QRadioButton frame_27 9 58 82 17
pulsateOnGamePlay QRadioButton frame_10 12 6 36 17
pulsateOffGamePlay QRadioButton frame_10 68 6 37 17
animateGradientBothGamePlay QCheckBox frame_10 164 6 181 17
sliderKeyShape QSlider frameKeyShape 54 10 22 36
label_270 QLabel frameKeyShape 6 31 45 16
label_271 QLabel frameKeyShape 8 6 35 16
# key pictures
framePhotos QFrame centralWidget 2226 428 1068 262
frameVandrixKeyboard_2 QLabel framePhotos 425 -2 260 67
frameVandrixKeyboard_5 QLabel framePhotos 9 6 133 19
frameGifs QFrame framePhotos 8 26 284 144
line_30 QFrame framePhotos 158 36 3 110
displayKeys QLabel framePhotos 10 190 54 54
displayKeypress QLabel framePhotos 84 190 54 54
displayMouseover QLabel framePhotos 232 190 54 54
displayHighlight QLabel framePhotos 158 190 54 54
frameVandrixKeyboard_7 QLabel framePhotos 12 245 53 13
frameVandrixKeyboard_11 QLabel framePhotos 84 245 53 13
frameVandrixKeyboard_12 QLabel framePhotos 160 245 53 13
frameVandrixKeyboard_13 QLabel framePhotos 232 245 53 13
radioLineKeys QLabel framePhotos 36 170 1 20
radioLineKeypress QLabel framePhotos 110 170 1 20
radioLineHighlight QLabel framePhotos 184 170 1 20
radioLineMouseover QLabel framePhotos 258 170 1 20
radioKeys QRadioButton framePhotos 162 382 12 17
radioKeypress QRadioButton framePhotos 162 454 12 17
radioHighlight QRadioButton framePhotos 162 526 12 17
radioMouseover QRadioButton framePhotos 162 598 12 17
label_106 QLabel framePhotos 291 194 31 35
label_110 QLabel framePhotos 306 206 5 4
middleBottom_4 QLabel framePhotos 290 222 31 27
frameVandrixKeyboard_6 QLabel framePhotos 398 74 115 19
openFolderKeys QLabel framePhotos 359 94 25 25
openFolderKeypress QLabel framePhotos 359 133 25 25
openFolderHighlight QLabel framePhotos 359 184 25 25
openFolderMouseover QLabel framePhotos 359 220 25 25
radioLineKeys_2 QLabel framePhotos 371 108 31 1
radioLineKeypress_2 QLabel framePhotos 371 147 31 1
radioLineHighlight_2 QLabel framePhotos 371 198 31 1
radioLineMouseover_2 QLabel framePhotos 371 234 31 1
checkBox QCheckBox framePhotos 430 163 154 18
label_230 QLabel framePhotos 398 244 133 16
line_37 QFrame framePhotos 336 113 5 114
line_4 QFrame framePhotos 610 112 5 114
frameVandrixKeyboard_16 QLabel framePhotos 632 74 83 19
frameVandrixKeyboard_10 QLabel framePhotos 632 94 55 19
frame_6 QFrame framePhotos 632 114 94 48
frameVandrixKeyboard_9 QLabel framePhotos 632 190 95 19
frame_5 QFrame framePhotos 632 210 94 48
line_3 QFrame framePhotos 743 112 5 114
normalSize QRadioButton frame_6 4 4 77 17
setToFit QRadioButton frame_6 4 26 75 17
expandGif QRadioButton frame_5 4 26 63 17
normalGif QRadioButton frame_5 4 4 75 17
radioSwirl QRadioButton frameGifs 212 102 51 17
tnSwirl1 QLabel frameGifs 164 96 25 25
radioKittyWalk QRadioButton frameGifs 66 12 67 17
tnKittyWalk QLabel frameGifs 6 4 53 23
radioPulsingLight QRadioButton frameGifs 66 72 59 17
tnPulsingLight QLabel frameGifs 18 66 25 25
radioSnow QRadioButton frameGifs 212 42 65 17
tnSnow QLabel frameGifs 164 36 25 25
radioRain QRadioButton frameGifs 66 102 53 17
tnRain QLabel frameGifs 18 96 25 25
radioSheep QRadioButton frameGifs 212 12 53 17
tnSheep QLabel frameGifs 164 4 25 30
radioMarbleTransparent QRadioButton frameGifs 66 42 57 17
tnMarbleTransparent QLabel frameGifs 18 36 25 25
radioSnowFall QRadioButton frameGifs 212 72 65 17
tnSnowFall QLabel frameGifs 164 66 25 25
radioNone QRadioButton frameGifs 122 124 51 17
frameVandrixKeyboard_15 QLabel frameGifs 81 56 61 13
frameVandrixKeyboard_14 QLabel frameGifs 227 90 61 13
# wallpaper picture
framePhotosMain QFrame centralWidget 3310 488 301 186
frame_2 QFrame framePhotosMain 132 144 85 42
repeatNo QRadioButton frame_2 10 22 69 17
repeatYes QRadioButton frame_2 10 6 59 17
frame_3 QFrame framePhotosMain 132 74 85 42
stretchNo QRadioButton frame_3 10 22 39 17
stretchYes QRadioButton frame_3 10 2 37 17
label_23 QLabel framePhotosMain 228 54 65 19
frame_4 QFrame framePhotosMain 12 90 105 96
openFolderMain QLabel framePhotosMain 8 28 25 25
label_7 QLabel framePhotosMain 132 124 85 19
frameVandrixKeyboard_8 QLabel framePhotosMain 12 66 101 19
label_14 QLabel framePhotosMain 132 54 86 19
radioLineMain QLabel framePhotosMain 24 42 54 1
frameVandrixKeyboard_19 QLabel framePhotosMain 10 0 83 19
leftTop_2 QLabel frame_4 10 8 27 29
middleTop_2 QLabel frame_4 37 4 26 30
rightTop_2 QLabel frame_4 66 8 29 24
alignLeft_2 QLabel frame_4 8 36 26 25
alignCenter_2 QLabel frame_4 36 34 28 28
alignRight_2 QLabel frame_4 66 36 28 23
leftBottom_2 QLabel frame_4 10 60 26 30
middleBottom_2 QLabel frame_4 39 62 25 30
rightBottom_2 QLabel frame_4 64 60 27 25
# wallpaper colours
frameWallpaper QFrame centralWidget 5184 308 616 255
sliderBorderWidth5 QSlider frameWallpaper 380 209 141 27
hoSlider7 QSlider frameWallpaper 380 79 141 27
slider7 QSlider frameWallpaper 380 139 141 27
grad70 QLabel frameWallpaper 372 47 25 25
grad75 QLabel frameWallpaper 502 47 25 25
label_301 QLabel frameWallpaper 382 123 12 17
label_319 QLabel frameWallpaper 447 123 12 17
label_312 QLabel frameWallpaper 510 123 17 17
label_302 QLabel frameWallpaper 382 193 12 17
label_313 QLabel frameWallpaper 447 193 12 17
label_304 QLabel frameWallpaper 510 193 17 17
label_315 QLabel frameWallpaper 309 71 53 35
label_305 QLabel frameWallpaper 309 133 49 35
label_314 QLabel frameWallpaper 309 201 45 35
label_306 QLabel frameWallpaper 522 231 79 16
spinBox5 QSpinBox frameWallpaper 541 207 55 22
label_131 QLabel frameWallpaper 0 6 179 20
label_309 QLabel frameWallpaper 8 123 84 20
colorPickerWallpaper QLabel frameWallpaper 42 141 45 45
label_316 QLabel frameWallpaper 186 123 79 20
colorPickerGradBottom7 QLabel frameWallpaper 186 141 45 45
label_303 QLabel frameWallpaper 90 185 87 16
label_318 QLabel frameWallpaper 50 207 37 49
frame_8 QFrame frameWallpaper 92 199 120 55
backgroundWallpaper QRadioButton frame_8 4 12 105 17
borderWallpaper QRadioButton frame_8 4 36 93 17
label_181 QLabel frameWallpaper 178 6 131 20
groupBox_7 QGroupBox frameWallpaper 178 32 118 16
xRayColorMadnessOn QRadioButton groupBox_7 2 1 44 17
xRayColorMadnessOff QRadioButton groupBox_7 52 1 36 17
# fonts
frameFonts QFrame centralWidget 2628 2 858 262
label_15 QLabel frameFonts 348 4 163 51
label_300 QLabel frameFonts 283 58 292 16
pelmFonts QLabel frameFonts 6 79 159 16
label_322 QLabel frameFonts 304 79 72 16
label_338 QLabel frameFonts 598 79 80 16
f1 QLabel frameFonts 600 218 59 25
f2 QLabel frameFonts 6 112 63 19
f4 QLabel frameFonts 316 176 37 25
f11 QLabel frameFonts 378 170 59 25
f15 QLabel frameFonts 226 220 83 25
f16 QLabel frameFonts 184 176 49 25
f17 QLabel frameFonts 620 128 39 25
f19 QLabel frameFonts 418 106 59 25
f15_2 QLabel frameFonts 724 172 83 25
f12_2 QLabel frameFonts 246 144 59 31
f12_3 QLabel frameFonts 748 226 89 31
f12_4 QLabel frameFonts 758 142 71 31
f12_5 QLabel frameFonts 694 180 77 31
fontComboBoxPelmora QFontComboBox centralWidget 2766 278 240 22
fontComboBoxUppercase QFontComboBox centralWidget 3018 278 240 22
fontComboBoxLowercase QFontComboBox centralWidget 3272 278 240 22
# audio
frameAudio QFrame centralWidget 3530 4 426 262
label_266 QLabel frameAudio 82 0 278 50
label_267 QLabel frameAudio 4 52 408 16
frame_28 QFrame frameAudio 12 78 254 182
line_36 QFrame frameAudio 282 111 3 114
openFolderAudio QLabel frameAudio 300 118 25 25
radioLineMain_3 QLabel frameAudio 310 132 54 1
playUploadedAudio QLabel frameAudio 392 123 22 22
label_268 QLabel frameAudio 316 147 86 16
mouse_5 QLabel frameAudio 298 238 19 16
playChime1_2 QLabel frameAudio 324 236 22 22
mouse_11 QLabel frameAudio 354 238 35 21
audioBark QRadioButton frame_28 2 4 66 17
audioMeow QRadioButton frame_28 2 30 76 17
audioQuack QRadioButton frame_28 2 56 60 17
audioPhoton QRadioButton frame_28 2 82 60 17
audioPhoton2 QRadioButton frame_28 2 108 58 17
audioWhistle QRadioButton frame_28 2 134 62 17
audioBubble QRadioButton frame_28 135 4 62 17
audioChime1 QRadioButton frame_28 135 30 72 17
audioExplosion QRadioButton frame_28 135 56 72 17
audioMinigun QRadioButton frame_28 135 82 74 17
audioTypewriter QRadioButton frame_28 135 108 74 17
useUploadedAudio QRadioButton frame_28 135 134 68 17
audioNone QRadioButton frame_28 116 162 48 17
playBark QLabel frame_28 86 2 22 22
playMeow QLabel frame_28 86 28 22 22
playQuack QLabel frame_28 86 54 22 22
playPhoton QLabel frame_28 86 80 22 22
playPhoton2 QLabel frame_28 86 106 22 22
playWhistle QLabel frame_28 86 132 22 22
playBubble QLabel frame_28 226 2 22 22
playChime1 QLabel frame_28 226 28 22 22
playExplosion QLabel frame_28 226 54 22 22
playMinigun QLabel frame_28 226 80 22 22
playTypewriter QLabel frame_28 226 106 22 22
label_9 QLabel frame_28 56 104 16 18
line_33 QFrame frame_28 121 16 3 128
line_34 QFrame frame_28 16 78 40 3
line_32 QFrame frame_28 6 158 236 3
)";

// The thirteen shadow groups: check box, colour display, distance slider,
// "5" label, "1" label, direction box, suffix of the direction widgets,
// section frame, and the places of box, slider, top and bottom label and
// direction box.
struct GroupRow
{
    // Each field is an object name looked up among the direct children of the frame named by
    // section. The suffix is appended to stems such as "bottomRight" to build the names inside the
    // direction box. For example, suffix "DevKey" gives "bottomRightDevKey", and the empty suffix
    // of the shadowKeys row gives plain "bottomRight".
    const char *box, *display, *slider, *top, *bottom, *directions, *suffix, *section;
    // The check box's full rectangle, compared exactly against QWidget::geometry() in the
    // section's coordinates.
    QRect boxRect;
    // Only top-left corners are stored for these two, because shadowGroups fixes their sizes. The
    // display is always 26 x 26 and the slider always 27 x 85, so {68, 8} means QRect(68, 8, 26,
    // 26).
    QPoint displayAt, sliderAt;
    // The "5" label above the slider and the "1" label below it, as full rectangles, since their
    // widths differ from row to row (6, 8, 10 or 16).
    QRect topRect, bottomRect;
    // Corner of the direction frame; shadowGroups supplies its fixed size of 77 x 52.
    QPoint directionsAt;
};

// Row order matters twice. shadowGroups_data passes the index as the row. shadowGroupMembers pairs
// kGroups[i] with the i-th ShadowGroup of its own list, so reordering here without reordering that
// list breaks the member check. Groups that share a section frame (frame_29, frame_30, frame_33,
// frame_35, frame_21, frame_22) sit side by side at different x positions.
const GroupRow kGroups[] = {
    {"textShadowEnglish", "textShadowEnglishDisplay", "sliderTextShadowEng", "label_207",
     "label_208", "frame_14", "Eng", "frame_29", {8, 12, 62, 19}, {68, 8}, {108, 14},
     {98, 6, 8, 16}, {98, 84, 8, 16}, {4, 44}},
    {"textShadowDevanagari", "textShadowDevanagariDisplay", "sliderTextShadowDevKey", "label_209",
     "label_210", "frame_11", "DevKey", "frame_29", {154, 12, 62, 32}, {216, 8}, {254, 14},
     {246, 6, 10, 16}, {246, 84, 8, 16}, {154, 44}},
    {"textShadowDevanagariLow", "textShadowDevanagariLowDisplay", "sliderTextShadowDevLowKey",
     "label_213", "label_214", "frame_15", "DevLowKey", "frame_29", {286, 12, 62, 32}, {348, 8},
     {386, 14}, {378, 6, 8, 16}, {378, 84, 8, 16}, {286, 44}},
    {"shadowKeys", "textShadowEnglishBgDisplay", "sliderTextShadowKeyboardBg", "label_204",
     "label_203", "frame_9", "", "frame_30", {8, 12, 44, 19}, {68, 8}, {108, 14}, {98, 6, 8, 16},
     {98, 84, 8, 16}, {8, 44}},
    {"shadowKeys_2", "textShadowEnglishBgDisplay_2", "sliderTextShadowKeyboardBg_2", "label_274",
     "label_273", "frame_31", "_2", "frame_30", {154, 12, 48, 19}, {216, 8}, {254, 14},
     {246, 7, 8, 16}, {246, 84, 8, 16}, {154, 44}},
    {"textShadowDevanagariAbc", "textShadowDevanagariAbcDisplay", "sliderTextShadowDevAbc",
     "label_211", "label_212", "frame_12", "DevAbc", "frame_33", {8, 8, 62, 32}, {66, 8},
     {110, 14}, {100, 6, 6, 16}, {100, 84, 6, 16}, {8, 44}},
    {"textShadowDevanagariLowAbc", "textShadowDevanagariLowAbcDisplay",
     "sliderTextShadowDevLowAbc", "label_216", "label_215", "frame_23", "DevLowAbc", "frame_33",
     {160, 8, 62, 32}, {220, 8}, {258, 14}, {252, 6, 8, 16}, {252, 84, 8, 16}, {160, 44}},
    {"textShadowDevanagariAbcBg", "textShadowDevanagariAbcBgDisplay", "sliderTextShadowAbcBg",
     "label_205", "label_206", "frame_10hkfjftjf", "Abc", "frame_35", {8, 12, 62, 32}, {66, 8},
     {110, 14}, {102, 6, 8, 16}, {102, 84, 8, 16}, {8, 44}},
    {"textShadowDevanagariLowAbcBg", "textShadowDevanagariLowAbcBgDisplay",
     "sliderTextShadowLowAbcBg", "label_239", "label_240", "frame_36", "LowAbc", "frame_35",
     {160, 12, 48, 32}, {220, 8}, {258, 14}, {252, 6, 8, 16}, {252, 84, 8, 16}, {160, 44}},
    {"tsGamePlayText", "tsDisplayGpText", "sliderTsGpText", "label_248", "label_238", "frame_20",
     "GpText", "frame_21", {16, 39, 62, 19}, {80, 34}, {120, 40}, {110, 32, 16, 16},
     {110, 110, 16, 16}, {16, 70}},
    {"tsGamePlayBg", "tsDisplayGpBg", "sliderTsGpBg", "label_249", "label_247", "frame_24", "GpBg",
     "frame_21", {166, 34, 62, 32}, {230, 34}, {270, 40}, {260, 32, 16, 16}, {260, 110, 16, 16},
     {166, 70}},
    {"tsGamePlayText_2", "tsDisplayGpText_2", "sliderTsGpText_2", "label_261", "label_263",
     "frame_25", "GpText_2", "frame_22", {16, 39, 62, 19}, {80, 34}, {120, 40}, {110, 32, 16, 16},
     {110, 110, 16, 16}, {16, 70}},
    {"tsGamePlayBg_2", "tsDisplayGpBg_2", "sliderTsGpBg_2", "label_262", "label_265", "frame_26",
     "GpBg_2", "frame_22", {166, 34, 62, 32}, {230, 34}, {270, 40}, {260, 32, 16, 16},
     {260, 110, 16, 16}, {166, 70}},
};

// Plain text of a tool tip, rich or not.
QString visibleText(const QString &toolTip)
{
    // Qt::mightBeRichText is a heuristic that looks for markup. A tip it judges plain comes back
    // untouched, so "Sheep !!!" is compared character for character.
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    // A local document parses the HTML, so tags and styling drop out of the compared string.
    QTextDocument doc;
    doc.setHtml(toolTip);
    // toPlainText turns paragraph and line breaks into '\n'. That is how the rich "Centipede cat"
    // tip matches an expected string that holds a newline.
    return doc.toPlainText();
}

} // namespace

// One form is built once in initTestCase and read by every test that only inspects it. Tests that
// check a radio button build a private window, so the shared one stays exactly as setupUi left it
// for the tests that follow.
class TestFormPanels : public QObject
{
    Q_OBJECT

private:
    // Owns every widget that setupUi creates; the form's tree is searched from here by object
    // name.
    QMainWindow window;
    // Filled by setupUi in initTestCase. Tests read its pointer members and arrays and compare
    // them with widgets found by name in window.
    Ui_pelmora ui;

    // W defaults to QWidget, so find(name) returns any widget with that object name.
    // find<QSlider>(name) returns null when the named widget is missing or is not a slider.
    template <class W = QWidget>
    W *find(const QString &name)
    {
        // findChild searches recursively and returns a single match even if several widgets share
        // the name. geometry() uses findChildren instead to require that a name is unique.
        return window.findChild<W *>(name);
    }

private slots:
    // Runs once before the first test function, so every other slot sees the same fully built
    // form.
    void initTestCase();
    // Each *_data slot fills a table, and Qt Test runs the matching slot once per row, with the
    // row's tag in the test log.
    void geometry_data();
    void geometry();
    void styleSheets_data();
    void styleSheets();
    void shadowGroups_data();
    void shadowGroups();
    void shadowGroupMembers();
    void directionBoxesAreIndependent();
    void sliders_data();
    void sliders();
    void spinBoxes_data();
    void spinBoxes();
    void checkedStates_data();
    void checkedStates();
    void exclusiveGroups_data();
    void exclusiveGroups();
    void enabledStatesAndFocus();
    void framesAndAlignment();
    void pictures_data();
    void pictures();
    void familyMembers();
    void stacking();
    void parkedAndShown();
    void refusalNotes_data();
    void refusalNotes();
    void fontBoxes();
    void texts_data();
    void texts();
    void emptyTexts();
    void toolTips_data();
    void toolTips();
};

// The form is built only once here; a failure in this function skips every test of the class.
void TestFormPanels::initTestCase()
{
    initPelmoraResources(); // the pictures live in a static library
    // Comes after resource registration because the form loads its pictures while it builds. If
    // the order were swapped, labels such as textShadowColorBox would keep null pixmaps and
    // pictures() would fail.
    ui.setupUi(&window);
}

void TestFormPanels::geometry_data()
{
    // The widget's exact class name, compared against its meta-object.
    QTest::addColumn<QString>("className");
    // The object name of the direct parent widget.
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("rect");
    // The raw string starts with a newline, so the first split line is empty and is skipped by the
    // check below.
    const QStringList lines = QString::fromLatin1(kGeometryRows).split('\n');
    for (const QString &line : lines) {
        // SkipEmptyParts lets fields be separated by runs of spaces. toInt later accepts signs, so
        // "-4" in imgVandrixKeyboard_3's row becomes y = -4.
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        // Blank lines and lines whose first field starts with '#' are skipped; '#' is recognised
        // only at the start of the first field.
        if (f.isEmpty() || f.first().startsWith('#'))
            continue;
        // A line with more or fewer than seven fields fails the data function instead of producing
        // a rectangle built from shifted numbers.
        QCOMPARE(f.size(), 7);
        // The widget name becomes the data tag rather than a column, and geometry() reads it back
        // through currentDataTag. For example, "frame_33 QFrame frameShadows 3 20 292 106" yields
        // tag frame_33 and QRect(3, 20, 292, 106), which is width 292 and height 106.
        QTest::newRow(qPrintable(f[0]))
            << f[1] << f[2] << QRect(f[3].toInt(), f[4].toInt(), f[5].toInt(), f[6].toInt());
    }
}

void TestFormPanels::geometry()
{
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, rect);
    // The tag is Latin-1, matching how the table was decoded in geometry_data.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // findChildren over the whole tree catches a duplicate object name anywhere in the form, which
    // findChild in find() would hide by returning one of them.
    const QList<QWidget *> matches = window.findChildren<QWidget *>(name);
    QCOMPARE(matches.size(), 1);
    QWidget *w = matches.first();
    // className() is the most derived class, so a subclass fails. The three font boxes must report
    // QFontComboBox, not QComboBox.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    QVERIFY(w->parentWidget());
    // Only the direct parent counts. A widget moved into a nested frame at the same screen spot
    // still fails here.
    QCOMPARE(w->parentWidget()->objectName(), parentName);
    // Geometry is relative to the parent. Negative or overhanging values are expected as listed,
    // e.g. imgVandrixKeyboard_5 at y = -2 reaching above frameGamePlayS_2.
    QCOMPARE(w->geometry(), rect);
}

void TestFormPanels::styleSheets_data()
{
    // The widget's object name, repeated as the data tag by the loop below.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("style");
    // Shared expected sheets. Comparison is exact, so the newlines, doubled spaces and repeated
    // properties in these strings are part of what is checked.
    const QString corner = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";";
    const QString tick = "color: rgb(0, 0, 0);\nfont: 10pt \"Calibri\";\n\nbackground-color:  transparent;";
    const QString heading = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\nfont-weight:  "
                            "bold;\n\nbackground-color: transparent;";
    const QString bold10 = "font: 10pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: "
                           "bold;color: rgb(0, 0, 0);";
    const QString bold13 = "font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: "
                           "bold;color: rgb(0, 0, 0);";
    // The expected sheet for play buttons, used by playBark, playUploadedAudio and playChime1_2.
    const QString play = "font:14pt \"Webdings\";\ncolor: #6e6e6e;\n";
    // The same radial-gradient sheet is expected on grad275 of the Game Play panel and grad75 of
    // the wallpaper panel.
    const QString repeatingRadial =
        "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,   "
        "  fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\n ";
    // Pairs of object name and expected sheet. An empty expected string means the widget sets no
    // sheet of its own and only inherits its ancestors' rules.
    const struct
    {
        const char *name;
        QString style;
    } rows[] = {
        {"frameShadows", "background-color: rgb(255, 255, 255);"},
        {"frame_29", "\nbackground-color: rgb(255, 255, 255);"},
        {"frame_33", ""},
        {"label_242", "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nbackground-color: "
                      "transparent;\n\nfont-weight:  bold;"},
        {"label_241", "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nfont-weight:  bold;\n"
                      "background-color: transparent;"},
        {"label_243", heading},
        {"label_279", heading},
        {"textShadowEnglish", "background-color: transparent;"},
        {"textShadowDevanagariLowAbc", "background-color: transparent;\n\n "},
        {"textShadowEnglishDisplay", "background-color:  #484848;"},
        {"textShadowDevanagariDisplay", "background-color:   #484848;"},
        {"textShadowDevanagariAbcBgDisplay", "background-color:  #484848;"},
        {"textShadowDevanagariLowAbcBgDisplay", "background-color:   #484848;"},
        {"label_207", tick},
        {"label_240", tick},
        {"frame_14", ""},
        {"frame_11", "background-color:white;"},
        {"frame_10hkfjftjf", "background-color:white;"},
        {"topRightLabEng", corner},
        {"bottomLeftLab", corner},
        {"bottomRightLabDevKey_5", corner},
        {"upAndDown1", "color: rgb(0, 0, 0);\nfont: 8pt \"MS Shell Dlg 2\";"},
        {"label_292", "color: rgb(0, 0, 0);\n \n\nfont: italic 8pt \"MS Shell Dlg 2\";"},
        {"label_294", "color: rgb(0, 0, 0);\nfont: italic 8pt \"MS Shell Dlg 2\";"},
        {"textShadowColorBox", "background-color: transparent;"},
        {"label_199", "color:  #6e6e6e;\n \nfont: italic 8pt \"MS Shell Dlg 2\";\nfont-weight: bold;"},
        {"imgVandrixKeyboard_2", "color: rgb(0, 0, 0);\nfont: 36pt \"MS Shell Dlg 2\";\n\n"
                                 "background-color: transparent;"},
        {"label_200", "color: rgb(0, 0, 0);\nfont: 9pt \"MS Shell Dlg 2\";\nbackground-color: transparent;"},
        {"label_201", "color: rgb(0, 0, 0);\nfont:9pt \"MS Shell Dlg 2\";\nbackground-color: transparent;"},
        {"shadowTheme2", "background-color: rgb(255, 255, 0);\nbackground-color: rgb(170, 0, 0);"},
        {"shadowTheme3", "background-color: #3e3e3e;"},
        {"shadowTheme4", " \nbackground-color: rgb(0, 0, 255);"},
        {"label_341", "color:  #6e6e6e;\n \nfont: italic 8pt \"MS Shell Dlg 2\";\nfont-weight: "
                      "bold;\n\nbackground-color: transparent;"},
        {"frameGamePlayS", "background-color: rgb(0, 85, 0);\nbackground-color: rgb(255, 255, 255);"},
        {"frameGamePlayS_2", "background-color: rgb(0, 85, 0);\nbackground-color: rgb(255, 255, 255);"},
        {"frameGamePlayCM", "background-color: rgb(85, 0, 0);\nbackground-color: rgb(255, 255, 255);"},
        {"frameKeyShape", ""},
        {"frame_21", "background-color: rgb(255, 255, 255);"},
        {"shadow1_3", "border: 1px solid #6e6e6e;"},
        {"label_264", "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nfont-weight:  bold;\n"
                      "background-color: transparent;"},
        {"tsGamePlayBg_2", "background-color: transparent;"},
        {"tsDisplayGpText", "background-color:  #484848;"},
        {"tsDisplayGpBg_2", "background-color:   #484848;"},
        {"frame_26", "background-color:white;"},
        {"label_261", tick},
        {"label_336", "color: rgb(0, 0, 0);\nfont: 22pt \"Wingdings\";\n\n \n"},
        {"label_254", "background-color: rgb(255, 0, 0);\nborder-radius: none;\n\n \n"},
        {"label_281", "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nbackground-color: transparent;"},
        {"frameWallpaper_2", "background-color:   transparent;\nbackground-color: rgb(255, 255, 255);"},
        {"label_252", " \nfont: 16pt \"Covington\";\n "},
        {"label_257", "border: 2px solid black;\nborder-radius: 7px;"},
        {"grad270", "background-color: gold;\n\n\nfont: 10pt \"Calibri\";\nfont-weight: bold;"},
        {"grad275", repeatingRadial},
        {"grad75", repeatingRadial},
        {"label_307", "color: rgb(0, 0, 0);\nfont: 10pt \"Calibri\";"},
        {"label_323", bold10},
        {"label_328", bold10},
        {"label_331", bold13},
        {"backgroundGamePlay", bold13},
        {"label_326", "color: rgb(0, 0, 0);\nfont: italic 8pt \"MS Shell Dlg 2\";"},
        {"frame_10", "font: 13pt \"Calibri\";\nbackground-color: transparent;\n\nfont-weight: "
                     "bold;\n\ncolor: rgb(0, 0, 0);\n "},
        {"pulsateOnGamePlay", "font: 10pt \"MS Shell Dlg 2\";"},
        {"animateGradientBothGamePlay", "font: 10pt \"MS Shell Dlg 2\";"},
        {"label_296", "color: rgb(0, 0, 0);font: 13pt \"Calibri\";\nbackground-color: transparent;\n"
                      "font-weight: bold;color: rgb(0, 0, 0);"},
        {"yourEntryCm_2", ""},
        {"label_270", "font: 10pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);"},
        {"framePhotos", "background-color:     #E0E0E0; \nbackground-color: rgb(255, 255, 255);"
                        "\n\n\n\n\n\n\n\n\n"},
        {"framePhotosMain", "background-color:  white;\n \n \n\n "},
        {"frameWallpaper", "background-color:   transparent;"},
        {"frameGifs", "border: 1px solid blue;\n "},
        {"tnSnowFall", "\nborder-radius: none;\n \n\n "},
        {"tnSheep", "border:   none;"},
        {"radioNone", "border:   none;"},
        {"displayKeys", "background-color:   transparent;\nborder: 1px solid black;"},
        {"displayHighlight", "background-color:    transparent;\nborder: 1px solid black;"},
        {"radioLineMouseover_2", "border: 1px  solid  black;\nbackground-color: rgb(255, 255, 255);"},
        {"frameVandrixKeyboard_12", "color: rgb(0, 0, 0);\nfont: 8pt \"MS Shell Dlg 2\";\n\n"
                                    "background-color: transparent;"},
        {"frameVandrixKeyboard_6", "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\n "
                                   "font-weight:  bold;\n\nbackground-color: transparent;"},
        {"frameVandrixKeyboard_14", "color:      rgba(0,0,255,      0.6      ); \nfont: italic "
                                    "7.5pt \"MS Shell Dlg 2\";\nbackground-color: "
                                    "transparent;\nborder: none;\n"},
        {"checkBox", "font:  8pt \"MS Shell Dlg 2\";\n\n \n \ncolor: rgb(63, 63, 63);\n \n\n "},
        {"middleBottom_4", "background-color:   transparent;\n\nfont: 20pt \"Wingdings 3\";\n"
                           "color: rgb(0, 0, 0);\n "},
        {"leftTop_2", "background-color:   transparent;\n "},
        {"alignCenter_2", ""},
        {"frame_4", "background-color: white;"},
        {"label_181", " font: italic 11pt \"Jokerman\";\n \n\n\nbackground-color: transparent;\n"
                      "font-weight: bold;\n\ncolor: rgb(0, 0, 0);"},
        {"groupBox_7", "border: none;\n \n\n "},
        {"frameFonts", "background-color:     #E0E0E0; \nbackground-color: rgb(255, 255, 255);\n "},
        {"pelmFonts", "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";\nfont-weight: bold;"},
        {"label_338", "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";\nfont-weight: bold;"},
        {"f1", " \n \n \n \nfont: 19pt \"Rage Italic\";"},
        {"f11", "  \n \n \nfont: italic 22pt \"Palace Script MT\";"},
        {"f12_3", " \nfont: 12pt \"Century Gothic\";\n \ncolor:  #E0E0E0; \n\ncolor: #6e6e6e;\n"},
        {"f12_5", "\n\n\n \ncolor: rgb(166, 166, 166);\n\n\n\nfont: bold 12pt \"Charlemagne Std\";"},
        {"frameAudio", "background-color: rgb(255, 255, 255);"},
        {"frame_28", "background-color: white;\n "},
        {"playBark", play},
        {"playUploadedAudio", play},
        {"playChime1_2", play},
        {"mouse_5", "color: rgb(0, 0, 0);\nfont: 16pt \"Wingdings 3\";\n\ncolor: rgb(255, 85, 0);\n"
                    "color: black;\nbackground-color: transparent;\n"},
        {"mouse_11", "background-color: transparent;\n \n"},
        {"label_9", "color: rgb(0, 0, 0);\nfont: italic 8pt \"MS Shell Dlg 2\";"},
        {"label_268", "color:   #6e6e6e;\n \nfont: italic 8pt \"MS Shell Dlg 2\";"},
        {"audioNone", ""},
    };
    // Each row is tagged with its widget name, so a failure names the widget.
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.style;
}

void TestFormPanels::styleSheets()
{
    QFETCH(QString, name);
    QFETCH(QString, style);
    // find searches the whole shared window, so a name shared by two widgets would be checked on
    // whichever findChild returns.
    QWidget *w = find(name);
    // A missing widget fails with its name rather than crashing on the null pointer below.
    QVERIFY2(w, qPrintable(name));
    // styleSheet() returns the text as stored, so reformatting a sheet that renders the same still
    // fails this comparison.
    QCOMPARE(w->styleSheet(), style);
}

void TestFormPanels::shadowGroups_data()
{
    // Only the row index travels through the table; the group data are read from kGroups by that
    // index.
    QTest::addColumn<int>("row");
    // sizeof kGroups / sizeof kGroups[0] is 13 here. Each tag is the group's check box name, e.g.
    // "tsGamePlayBg_2".
    for (int i = 0; i < int(sizeof kGroups / sizeof kGroups[0]); ++i)
        QTest::newRow(kGroups[i].box) << i;
}

// Every group: the widgets in their section, the slider's scale, and a
// direction box of four exclusive radios on bottom-right with four corner
// pictures beside them.
void TestFormPanels::shadowGroups()
{
    // The index chosen by shadowGroups_data, always inside kGroups.
    QFETCH(int, row);
    const GroupRow &g = kGroups[row];
    // The section frame holding this group, e.g. frame_29 for the first three rows.
    QWidget *section = find(g.section);
    QVERIFY(section);
    // Returns only a direct child of the section, so a group widget nested one frame deeper counts
    // as missing.
    auto inSection = [&](const char *name) {
        QWidget *w = section->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        // QVERIFY on the null result alone would not say which name was absent, so the warning
        // names it.
        if (!w)
            qWarning("missing %s", name);
        return w;
    };

    // qobject_cast yields null both for a missing widget and for one of another class, and the
    // following QVERIFY catches both.
    auto *box = qobject_cast<QCheckBox *>(inSection(g.box));
    QVERIFY(box);
    QCOMPARE(box->geometry(), g.boxRect);
    // Every group starts unchecked and never takes keyboard focus.
    QVERIFY(!box->isChecked());
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);

    auto *display = qobject_cast<QLabel *>(inSection(g.display));
    QVERIFY(display);
    // With displayAt {216, 8}, the second row expects QRect(216, 8, 26, 26).
    QCOMPARE(display->geometry(), QRect(g.displayAt, QSize(26, 26)));

    auto *slider = qobject_cast<QSlider *>(inSection(g.slider));
    QVERIFY(slider);
    // The first row's sliderAt {108, 14} expects QRect(108, 14, 27, 85).
    QCOMPARE(slider->geometry(), QRect(g.sliderAt, QSize(27, 85)));
    QCOMPARE(slider->orientation(), Qt::Vertical);
    // The distance scale runs 0 to 4 and starts in the middle at 2.
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 4);
    QCOMPARE(slider->value(), 2);
    // The page step of 5 is larger than the whole range. From 2, one page up clamps at 4 and one
    // page down clamps at 0.
    QCOMPARE(slider->pageStep(), 5);
    QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);
    // With no inverted appearance, the vertical slider's minimum is drawn at the bottom, beside
    // the "1" label.
    QVERIFY(!slider->invertedAppearance());
    QCOMPARE(slider->focusPolicy(), Qt::NoFocus);

    auto *top = qobject_cast<QLabel *>(inSection(g.top));
    // Both tick labels are looked up before one combined check, so either one missing fails the
    // same QVERIFY.
    auto *bottom = qobject_cast<QLabel *>(inSection(g.bottom));
    QVERIFY(top && bottom);
    QCOMPARE(top->geometry(), g.topRect);
    QCOMPARE(bottom->geometry(), g.bottomRect);
    // Every group carries the same two captions, whatever its label object names are.
    QCOMPARE(top->text(), QString("5"));
    QCOMPARE(bottom->text(), QString("1"));

    auto *directions = qobject_cast<QFrame *>(inSection(g.directions));
    QVERIFY(directions);
    // Every direction box is 77 x 52 at directionsAt, e.g. {154, 44} for the DevKey group.
    QCOMPARE(directions->geometry(), QRect(g.directionsAt, QSize(77, 52)));
    // No drawn frame; the box shows only its sheet and children.
    QCOMPARE(directions->frameShape(), QFrame::NoFrame);
    // qstrcmp is nonzero when the names differ. So frame_14, the English group's box, expects an
    // empty sheet, and every other box, e.g. frame_11, expects "background-color:white;".
    QCOMPARE(directions->styleSheet(),
             QString(qstrcmp(g.directions, "frame_14") ? "background-color:white;" : ""));

    // Children in creation order: four radios, then four corner pictures.
    const struct
    {
        // The widget's stem, to be joined with the group's suffix.
        const char *stem;
        // The geometry expected inside the direction box, identical for every group.
        QRect rect;
        // The resource file a corner label shows; null for the four radio buttons.
        const char *picture;
    } inBox[] = {
        {"bottomRight", {62, 30, 15, 17}, nullptr},
        {"topLeft", {2, 6, 15, 17}, nullptr},
        {"topRight", {62, 6, 15, 17}, nullptr},
        {"bottomLeft", {2, 30, 15, 17}, nullptr},
        {"bottomLeftLab", {18, 30, 19, 19}, "bottomLeftPix.png"},
        {"topLeftLab", {18, 5, 19, 19}, "topLeftPix.png"},
        {"bottomRightLab", {40, 30, 19, 19}, "bottomRightPix.png"},
        {"topRightLab", {40, 5, 19, 19}, "topRightPix.png"},
    };
    // Direct children come back in children() order, which for widgets is also stacking order.
    // Raising or re-creating a child in another order shifts the indexes compared below.
    const QList<QWidget *> children =
        directions->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // Exactly eight children; any extra widget placed in a direction box fails here.
    QCOMPARE(children.size(), 8);
    for (int i = 0; i < 8; ++i) {
        // For the GpBg_2 group, index 4 expects "bottomLeftLabGpBg_2".
        const QString name = QLatin1String(inBox[i].stem) + QLatin1String(g.suffix);
        // The name at each index also pins creation order: the four radios come first, then the
        // four corner labels.
        QCOMPARE(children[i]->objectName(), name);
        QCOMPARE(children[i]->geometry(), inBox[i].rect);
        // Radios are recognised by class, and the table must agree by having no picture for that
        // index.
        if (auto *radio = qobject_cast<QRadioButton *>(children[i])) {
            QVERIFY(!inBox[i].picture);
            // Only index 0, bottomRight, starts checked, so each box's initial direction is
            // bottom-right.
            QCOMPARE(radio->isChecked(), i == 0);
            QCOMPARE(radio->focusPolicy(), Qt::NoFocus);
            // The radios carry no caption; the neighbouring corner pictures label them.
            QVERIFY(radio->text().isEmpty());
        } else {
            auto *picture = qobject_cast<QLabel *>(children[i]);
            // A non-radio child must be a label, and the table must name a picture for that index.
            QVERIFY(picture && inBox[i].picture);
            QCOMPARE(picture->styleSheet(), QString("color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";"));
            // Corner pictures are shown at their own size, not stretched to the 19 x 19 label.
            QVERIFY(!picture->hasScaledContents());
            QVERIFY(picture->text().isEmpty());
            // Resources are read from the :/new/prefix1/ prefix, the same prefix pictures() uses.
            const QString file = QStringLiteral(":/new/prefix1/") + inBox[i].picture;
            // The pixmap is checked only when the resource exists; pictures() is the test that
            // fails on a missing resource file.
            if (QFile::exists(file))
                QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
        }
    }
}

// The group structs reach the widgets of their own group.
void TestFormPanels::shadowGroupMembers()
{
    // The form's ShadowGroup structs, paired with the suffix their direction widgets carry. The
    // order must match kGroups row for row: shadowOdd pairs with the shadowKeys row and its empty
    // suffix, and shadowEven pairs with shadowKeys_2 and "_2".
    const QList<QPair<const ShadowGroup *, const char *>> groups = {
        {&ui.shadowEng, "Eng"},         {&ui.shadowDevKey, "DevKey"},
        {&ui.shadowDevLowKey, "DevLowKey"}, {&ui.shadowOdd, ""},
        {&ui.shadowEven, "_2"},         {&ui.shadowDevAbc, "DevAbc"},
        {&ui.shadowDevLowAbc, "DevLowAbc"}, {&ui.shadowAbc, "Abc"},
        {&ui.shadowLowAbc, "LowAbc"},   {&ui.shadowGpText, "GpText"},
        {&ui.shadowGpBg, "GpBg"},       {&ui.shadowGpText_2, "GpText_2"},
        {&ui.shadowGpBg_2, "GpBg_2"},
    };
    // A group added to one list but not the other fails here before any index runs past the
    // shorter list.
    QCOMPARE(groups.size(), int(sizeof kGroups / sizeof kGroups[0]));
    for (int i = 0; i < groups.size(); ++i) {
        // The second pair member supplies the suffix; the first is the ShadowGroup to inspect.
        const ShadowGroup &g = *groups[i].first;
        const QString s = QString::fromLatin1(groups[i].second);
        // Each member's object name must match the widget that shadowGroups checked for the same
        // row, so the struct and the layout describe one group.
        QCOMPARE(g.box->objectName(), QString(kGroups[i].box));
        QCOMPARE(g.display->objectName(), QString(kGroups[i].display));
        QCOMPARE(g.distance->objectName(), QString(kGroups[i].slider));
        QCOMPARE(g.tickTop->objectName(), QString(kGroups[i].top));
        QCOMPARE(g.tickBottom->objectName(), QString(kGroups[i].bottom));
        QCOMPARE(g.directionBox->objectName(), QString(kGroups[i].directions));
        // For shadowDevKey, s is "DevKey", so bottomRight must be named "bottomRightDevKey".
        QCOMPARE(g.bottomRight->objectName(), "bottomRight" + s);
        QCOMPARE(g.topLeft->objectName(), "topLeft" + s);
        QCOMPARE(g.topRight->objectName(), "topRight" + s);
        QCOMPARE(g.bottomLeft->objectName(), "bottomLeft" + s);
        // The four corner labels follow the same naming as the radios, with "Lab" before the
        // suffix.
        QCOMPARE(g.bottomLeftLab->objectName(), "bottomLeftLab" + s);
        QCOMPARE(g.topLeftLab->objectName(), "topLeftLab" + s);
        QCOMPARE(g.bottomRightLab->objectName(), "bottomRightLab" + s);
        QCOMPARE(g.topRightLab->objectName(), "topRightLab" + s);
    }
    // tricksOdd reaches the frame_34 widgets, and tricksEven the frame_32 ones. The suffixes cross
    // over: the unsuffixed slider goes with the "_2" caption, and the reverse.
    QCOMPARE(ui.tricksOdd.slider->objectName(), QString("sliderTricks"));
    QCOMPARE(ui.tricksEven.slider->objectName(), QString("sliderTricks_2"));
    QCOMPARE(ui.tricksOdd.captionTop->objectName(), QString("upAndDown1_2"));
    QCOMPARE(ui.tricksEven.captionTop->objectName(), QString("upAndDown1"));
    // snake and moustache are the two labels checked for the two structs, label_292 in frame_34
    // and label_294 in frame_32.
    QCOMPARE(ui.tricksOdd.snake->objectName(), QString("label_292"));
    QCOMPARE(ui.tricksEven.moustache->objectName(), QString("label_294"));
}

// Checking one direction leaves every other box alone.
void TestFormPanels::directionBoxesAreIndependent()
{
    // A private window, because this test checks radios and the shared window must keep its
    // starting state.
    QMainWindow w;
    Ui_pelmora form;
    form.setupUi(&w);
    // Checking topLeft in the DevKey box moves that box's mark off bottomRight. Radios are
    // exclusive among siblings, and each direction box is a separate parent.
    form.shadowDevKey.topLeft->setChecked(true);
    QVERIFY(!form.shadowDevKey.bottomRight->isChecked());
    // Boxes of other groups still show their initial bottom-right choice.
    QVERIFY(form.shadowEng.bottomRight->isChecked());
    QVERIFY(form.shadowOdd.bottomRight->isChecked());
    QVERIFY(form.shadowGpBg_2.bottomRight->isChecked());
    // A second change in a Game Play box leaves both its neighbour GpBg and the earlier DevKey
    // choice untouched.
    form.shadowGpText.bottomLeft->setChecked(true);
    QVERIFY(form.shadowGpBg.bottomRight->isChecked());
    QVERIFY(form.shadowDevKey.topLeft->isChecked());
}

void TestFormPanels::sliders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("pageStep");
    // An int column, so the Qt::Orientation values in the table can be stored as plain numbers and
    // compared through a cast in sliders().
    QTest::addColumn<int>("orientation");
    // A tick interval of 0 lets the slider choose the spacing between its single and page steps; 1
    // puts a tick on every value.
    QTest::addColumn<int>("tickInterval");
    const struct
    {
        // One row per slider: range, starting value, page step, orientation and tick interval.
        const char *name;
        // orientation is stored as int, so Qt::Vertical and Qt::Horizontal convert implicitly in
        // the initialisers below.
        int min, max, value, pageStep, orientation, tickInterval;
    } rows[] = {
        {"sliderTricks", 0, 2, 0, 5, Qt::Vertical, 0},
        {"sliderTricks_2", 0, 2, 0, 5, Qt::Vertical, 0},
        {"sliderBorderWidth27", 0, 10, 0, 10, Qt::Horizontal, 1},
        {"hoSlider27", 0, 5, 1, 10, Qt::Horizontal, 0},
        {"slider27", 0, 10, 5, 10, Qt::Horizontal, 1},
        {"sliderBorderWidth5", 0, 10, 0, 10, Qt::Horizontal, 1},
        {"hoSlider7", 0, 5, 1, 10, Qt::Horizontal, 0},
        {"slider7", 0, 10, 5, 10, Qt::Horizontal, 1},
        {"sliderKeyShape", 0, 1, 0, 10, Qt::Vertical, 0},
    };
    // The name is both data tag and column; the numbers go to the columns in declaration order.
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString(r.name) << r.min << r.max << r.value << r.pageStep
                              << r.orientation << r.tickInterval;
}

void TestFormPanels::sliders()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, pageStep);
    QFETCH(int, orientation);
    QFETCH(int, tickInterval);
    // Null if the name is missing or the widget is not a QSlider, and the next line catches both.
    auto *s = find<QSlider>(name);
    QVERIFY(s);
    QCOMPARE(s->minimum(), minimum);
    QCOMPARE(s->maximum(), maximum);
    QCOMPARE(s->value(), value);
    QCOMPARE(s->pageStep(), pageStep);
    // Cast back to int to match the int column.
    QCOMPARE(int(s->orientation()), orientation);
    // Every slider in the table draws ticks above, whatever its other settings.
    QCOMPARE(s->tickPosition(), QSlider::TicksAbove);
    QCOMPARE(s->tickInterval(), tickInterval);
    QVERIFY(!s->invertedAppearance());
    QVERIFY(!s->invertedControls());
    // No slider takes keyboard focus; enabledStatesAndFocus checks the same rule across whole
    // panels.
    QCOMPARE(s->focusPolicy(), Qt::NoFocus);
}

void TestFormPanels::spinBoxes_data()
{
    QTest::addColumn<QString>("name");
    // The only value that differs between the two spin boxes.
    QTest::addColumn<int>("maximum");
    // 199 matches the "Range: 0-199" caption checked in texts().
    QTest::newRow("spinBox27") << "spinBox27" << 199;
    // 1500 matches the "Range: 0-1500" caption checked in texts().
    QTest::newRow("spinBox5") << "spinBox5" << 1500;
}

// The spin boxes reach far beyond their sliders' 0..10; they take the focus
// on a click only.
void TestFormPanels::spinBoxes()
{
    QFETCH(QString, name);
    QFETCH(int, maximum);
    auto *s = find<QSpinBox>(name);
    QVERIFY(s);
    QCOMPARE(s->minimum(), 0);
    QCOMPARE(s->maximum(), maximum);
    // Both start at 0, the bottom of their range.
    QCOMPARE(s->value(), 0);
    QVERIFY(s->isEnabled());
    QVERIFY(!s->isReadOnly());
    // ClickFocus: Tab skips the box, but a click gives it focus for typing.
    QCOMPARE(s->focusPolicy(), Qt::ClickFocus);
}

void TestFormPanels::checkedStates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");
    // Each exclusive container in exclusiveGroups has its starting choice in this list.
    const char *const checked[] = {
        "backgroundGamePlay", "yourEntryCm_2", "pulsateOffGamePlay", "radioKeys", "radioNone",
        "setToFit", "normalGif", "repeatNo", "stretchNo", "backgroundWallpaper",
        "xRayColorMadnessOn", "audioNone",
    };
    // Unchecked at start, including every check box of the panels named here.
    const char *const unchecked[] = {
        "borderGamePlay", "matchThisCm", "yourEntryCm", "pulsateOnGamePlay",
        "animateGradientBothGamePlay", "matchThisCb", "yourEntryCb", "gamePlayCb",
        "radioKeypress", "radioHighlight", "radioMouseover", "radioSwirl", "radioKittyWalk",
        "radioSheep", "radioSnowFall", "normalSize", "expandGif", "checkBox", "repeatYes",
        "stretchYes", "borderWallpaper", "xRayColorMadnessOff", "audioBark", "audioPhoton2",
        "audioTypewriter", "useUploadedAudio",
    };
    // The two lists become rows with the expected state true or false.
    for (const char *n : checked)
        QTest::newRow(n) << QString(n) << true;
    for (const char *n : unchecked)
        QTest::newRow(n) << QString(n) << false;
}

void TestFormPanels::checkedStates()
{
    QFETCH(QString, name);
    QFETCH(bool, checked);
    // QAbstractButton covers both radio buttons and check boxes.
    auto *b = find<QAbstractButton>(name);
    QVERIFY(b);
    QCOMPARE(b->isChecked(), checked);
}

void TestFormPanels::exclusiveGroups_data()
{
    // The object name of the widget whose direct children are the radios.
    QTest::addColumn<QString>("container");
    // The exact count of radio buttons directly inside the container.
    QTest::addColumn<int>("radios");
    QTest::addColumn<QString>("checked");
    // audioNone is the starting choice among the thirteen sound radios in frame_28.
    QTest::newRow("sounds") << "frame_28" << 13 << "audioNone";
    QTest::newRow("gifs") << "frameGifs" << 9 << "radioNone";
    // framePhotos has four radios of its own; the nine in frameGifs are not its direct children.
    QTest::newRow("slots") << "framePhotos" << 4 << "radioKeys";
    QTest::newRow("targets") << "frame_27" << 3 << "yourEntryCm_2";
    QTest::newRow("background or border") << "frame_19" << 2 << "backgroundGamePlay";
    QTest::newRow("pulse") << "frame_10" << 2 << "pulsateOffGamePlay";
    QTest::newRow("x-ray") << "groupBox_7" << 2 << "xRayColorMadnessOn";
}

// Each container's radios form one exclusive group with exactly one checked;
// checking another moves the mark within the group and nowhere else.
void TestFormPanels::exclusiveGroups()
{
    QFETCH(QString, container);
    QFETCH(int, radios);
    QFETCH(QString, checked);
    // A private window, because the test moves a radio's check mark.
    QMainWindow w;
    Ui_pelmora form;
    form.setupUi(&w);
    QWidget *c = w.findChild<QWidget *>(container);
    QVERIFY(c);
    // Direct children only, so radios of a nested frame are not counted with the container's own.
    const QList<QRadioButton *> buttons =
        c->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), radios);
    // Lists every checked radio of the container, so two checked at once shows up as a two-name
    // list.
    auto checkedNames = [&] {
        QStringList names;
        for (QRadioButton *b : buttons)
            if (b->isChecked())
                names << b->objectName();
        return names;
    };
    // Exactly one radio, the expected one, is checked at start.
    QCOMPARE(checkedNames(), QStringList{checked});
    // Every radio of the whole window, nested frames included.
    const QList<QRadioButton *> others = w.findChildren<QRadioButton *>();
    QStringList checkedElsewhere;
    // Records radios checked outside the container before the change, so the next step can confirm
    // that they stay checked.
    for (QRadioButton *b : others)
        if (b->isChecked() && b->parentWidget() != c)
            checkedElsewhere << b->objectName();
    // The target must differ from the starting choice: the last radio, unless the last is the
    // checked one, in which case the first.
    QRadioButton *last = buttons.last() == w.findChild<QRadioButton *>(checked) ? buttons.first()
                                                                                : buttons.last();
    // The target is enabled first, so its starting enabled state plays no part; useUploadedAudio,
    // for one, starts disabled.
    last->setEnabled(true);
    // Checking the target must uncheck the starting choice through the exclusivity among siblings.
    last->setChecked(true);
    // Exactly one name afterwards, the target's, so the old mark is gone.
    QCOMPARE(checkedNames(), QStringList{last->objectName()});
    // Each radio checked elsewhere before the change must still be checked; findChild by name
    // picks the first such radio.
    for (const QString &n : checkedElsewhere)
        QVERIFY2(w.findChild<QRadioButton *>(n)->isChecked(), qPrintable(n));
}

void TestFormPanels::enabledStatesAndFocus()
{
    // The one named widget of these panels that starts disabled.
    QVERIFY(!find("useUploadedAudio")->isEnabled());
    QList<QWidget *> panels;
    // The ten option panels, all direct children of the central widget.
    for (const char *n : {"frameShadows", "frameGamePlayS", "frameGamePlayS_2", "frameGamePlayCM",
                          "frameKeyShape", "framePhotos", "framePhotosMain", "frameWallpaper",
                          "frameFonts", "frameAudio"})
        panels << find(n);
    for (QWidget *panel : panels) {
        // A missing panel fails here, since find returned null.
        QVERIFY(panel);
        // Recursive search, so widgets inside nested frames, boxes and notes are checked too.
        for (QWidget *w : panel->findChildren<QWidget *>()) {
            // Buttons and sliders never take keyboard focus anywhere in these panels.
            if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QSlider *>(w))
                QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
            // Spin boxes take focus on a click only.
            if (qobject_cast<QSpinBox *>(w))
                QCOMPARE(w->focusPolicy(), Qt::ClickFocus);
            // Unnamed children are left out of the enabled check. Every named widget except
            // useUploadedAudio must be enabled, hidden ones included.
            if (w->objectName() != "useUploadedAudio" && !w->objectName().isEmpty())
                QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        }
    }
    // Mouse tracking sends move events to these labels even with no button held.
    QVERIFY(find("mouse_5")->hasMouseTracking());
    QVERIFY(find("mouse_11")->hasMouseTracking());
    // A play label with tracking off, so tracking is set per label, not for every label of the
    // audio panel.
    QVERIFY(!find("playChime1")->hasMouseTracking());
}

void TestFormPanels::framesAndAlignment()
{
    // Expected frame shape and shadow for a sample of frames and lines.
    const struct
    {
        const char *name;
        QFrame::Shape shape;
        QFrame::Shadow shadow;
    } frames[] = {
        {"frameShadows", QFrame::StyledPanel, QFrame::Raised},
        {"frame_34", QFrame::StyledPanel, QFrame::Raised},
        {"frame_21", QFrame::NoFrame, QFrame::Plain},
        {"frame_22", QFrame::NoFrame, QFrame::Plain},
        {"frame_10", QFrame::Box, QFrame::Sunken},
        {"frame_19", QFrame::StyledPanel, QFrame::Raised},
        {"line_21", QFrame::VLine, QFrame::Sunken},
        {"framePhotos", QFrame::WinPanel, QFrame::Raised},
        {"framePhotosMain", QFrame::NoFrame, QFrame::Plain},
        {"frameWallpaper", QFrame::StyledPanel, QFrame::Raised},
        {"frame_6", QFrame::Box, QFrame::Sunken},
        {"frame_4", QFrame::Box, QFrame::Sunken},
        {"frameFonts", QFrame::WinPanel, QFrame::Raised},
        {"frameAudio", QFrame::StyledPanel, QFrame::Raised},
        {"line_34", QFrame::HLine, QFrame::Sunken},
    };
    // A missing frame fails with its name, because QVERIFY2 takes it as the message.
    for (const auto &f : frames) {
        auto *w = find<QFrame>(f.name);
        QVERIFY2(w, f.name);
        QCOMPARE(w->frameShape(), f.shape);
        QCOMPARE(w->frameShadow(), f.shadow);
    }
    // frame_10's Box shape is drawn with a 2-pixel line.
    QCOMPARE(find<QFrame>("frame_10")->lineWidth(), 2);
    // A line width of 0 on the NoFrame frames, so nothing is drawn round them.
    QCOMPARE(find<QFrame>("frame_21")->lineWidth(), 0);
    QCOMPARE(find<QFrame>("framePhotosMain")->lineWidth(), 0);
    QCOMPARE(find<QFrame>("framePhotos")->lineWidth(), 1);
    QCOMPARE(find<QFrame>("framePhotos")->midLineWidth(), 0);
    // The X-ray group box is not flat, even though its title is empty and its sheet sets no
    // border.
    QVERIFY(!find<QGroupBox>("groupBox_7")->isFlat());

    // The default alignment of a QLabel. Rows using it expect labels that keep the default,
    // compared as exact flags.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const struct
    {
        // A label's object name paired with its exact alignment flags.
        const char *name;
        Qt::Alignment alignment;
    } aligned[] = {
        {"label_242", Qt::AlignCenter}, {"label_256", Qt::AlignCenter},
        {"label_246", Qt::AlignCenter}, {"imgVandrixKeyboard_5", Qt::AlignCenter},
        {"label_245", left},            {"displayMouseover", Qt::AlignCenter},
        {"frameVandrixKeyboard_13", Qt::AlignCenter}, {"frameVandrixKeyboard_5", left},
        {"middleBottom_4", Qt::AlignCenter}, {"rightBottom_2", Qt::AlignCenter},
        {"label_23", left},             {"label_181", left},
        {"label_131", left},            {"label_300", Qt::AlignCenter},
        {"pelmFonts", left},            {"label_322", Qt::AlignCenter},
        {"label_266", Qt::AlignCenter}, {"label_267", Qt::AlignCenter},
        {"mouse_5", left},              {"mouse_11", left},
    };
    // alignment() must equal the expected flags exactly, so adding a flag such as word-wrap
    // alignment fails the row.
    for (const auto &a : aligned)
        QCOMPARE(find<QLabel>(a.name)->alignment(), a.alignment);
}

void TestFormPanels::pictures_data()
{
    // The label to inspect.
    QTest::addColumn<QString>("name");
    // The resource file name under :/new/prefix1/, with its case kept, as in "left.PNG".
    QTest::addColumn<QString>("file");
    // Whether the label stretches its pixmap to its own size.
    QTest::addColumn<bool>("scaled");
    const struct
    {
        const char *name, *file;
        bool scaled;
    } rows[] = {
        {"textShadowColorBox", "colorPicker.png", true},
        {"imgVandrixKeyboard_2", "Shadows2.png", true},
        {"shadowTheme4", "glasses.png", true},
        {"bottomRightLabDevKey_4", "bottomRightPix.png", false},
        {"imgVandrixKeyboard_3", "Shadows2.png", true},
        {"colorPicker30", "colorPicker.png", true},
        {"label_335", "cp.png", true},
        {"colorPicker27", "colorPicker.png", true},
        {"colorPickerGradBottom7", "colorPicker.png", true},
        {"label_252", "gamePlay3.png", true},
        {"colorMadness_15", "transparent_text_effectCov.png", true},
        {"frameVandrixKeyboard_2", "pictures.png", true},
        {"tnKittyWalk", "kittyWalk.gif", true},
        {"tnSwirl1", "swirl1Small.gif", true},
        {"openFolderMouseover", "iconOpen.gif", true},
        {"rightBottom_2", "bottomLeft1.png", false},
        {"alignLeft_2", "left.PNG", false},
        {"label_15", "fonts3.png", true},
        {"label_266", "soundEffects1.png", true},
        {"playTypewriter", "playLabel.png", false},
        {"mouse_11", "mouse2.png", true},
    };
    // The widget name is both tag and column.
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString(r.name) << QString(r.file) << r.scaled;
}

// Each label shows its picture, a resource compiled in under its exact name,
// with its scaling.
void TestFormPanels::pictures()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(bool, scaled);
    auto *l = find<QLabel>(name);
    QVERIFY(l);
    QCOMPARE(l->hasScaledContents(), scaled);
    // The exact file name is joined to the prefix; resource paths are case-sensitive, so
    // "left.PNG" and "left.png" are different resources.
    const QString path = ":/new/prefix1/" + file;
    // A renamed or dropped resource fails with the path rather than only as a null pixmap.
    QVERIFY2(QFile::exists(path), qPrintable("no resource " + path));
    // The ReturnByValue overload returns a copy; a null copy means the label shows no picture.
    QVERIFY(!l->pixmap(Qt::ReturnByValue).isNull());
    // Compared as images, pixel by pixel, against the file loaded afresh. A label showing another
    // file of the same size fails. For a GIF, QPixmap holds its first frame.
    QCOMPARE(l->pixmap(Qt::ReturnByValue).toImage(), QPixmap(path).toImage());
}

// Widgets of numbered families are reachable through their arrays.
void TestFormPanels::familyMembers()
{
    // For k from 0 to 5, the array index equals the number in the name: k = 3 compares
    // ui.grad[273] with grad273 and ui.grad[73] with grad73.
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(ui.grad[270 + k], find<QLabel>(QString("grad27%1").arg(k)));
        QCOMPARE(ui.grad[70 + k], find<QLabel>(QString("grad7%1").arg(k)));
    }
    // The other family arrays are also indexed by their name's number: 27 for the Game Play
    // widgets and 7 or 5 for the wallpaper ones.
    QCOMPARE(ui.hoSlider[27], find<QSlider>("hoSlider27"));
    QCOMPARE(ui.slider[27], find<QSlider>("slider27"));
    QCOMPARE(ui.sliderBorderWidth[27], find<QSlider>("sliderBorderWidth27"));
    QCOMPARE(ui.spinBox[27], find<QSpinBox>("spinBox27"));
    QCOMPARE(ui.colorPickerGradBottom[27], find<QLabel>("colorPickerGradBottom27"));
    QCOMPARE(ui.hoSlider[7], find<QSlider>("hoSlider7"));
    QCOMPARE(ui.slider[7], find<QSlider>("slider7"));
    // The wallpaper border slider and spin box are numbered 5, while its other sliders are
    // numbered 7, and the arrays follow those numbers.
    QCOMPARE(ui.sliderBorderWidth[5], find<QSlider>("sliderBorderWidth5"));
    QCOMPARE(ui.spinBox[5], find<QSpinBox>("spinBox5"));
    QCOMPARE(ui.colorPickerGradBottom[7], find<QLabel>("colorPickerGradBottom7"));
    // The editor structs point at the first gradient picker of each panel, colorPicker27 and
    // colorPickerWallpaper.
    QCOMPARE(ui.gamePlayEditor.gradient1Picker, find<QLabel>("colorPicker27"));
    QCOMPARE(ui.wallpaperEditor.gradient1Picker, find<QLabel>("colorPickerWallpaper"));
    QCOMPARE(ui.wallpaperEditor.backgroundRadio, find<QRadioButton>("backgroundWallpaper"));
    // The themes are numbered 1 to 4, so the array slot with index 0 is never checked.
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(ui.shadowTheme[n], find<QLabel>(QString("shadowTheme%1").arg(n)));
    // find returns null for a number with no label f<n>. That array slot must then be null as
    // well, since the comparison runs for every n up to 19.
    for (int n = 1; n <= 19; ++n)
        QCOMPARE(ui.f[n], find<QLabel>(QString("f%1").arg(n)));
}

// Bottom-to-top order of the children that overlap.
void TestFormPanels::stacking()
{
    // children() is in bottom-to-top stacking order. Objects that are not widgets and unnamed
    // widgets are skipped, so only named widgets are listed.
    auto order = [](QWidget *container) {
        QStringList names;
        for (QObject *o : container->children())
            if (o->isWidgetType() && !o->objectName().isEmpty())
                names << o->objectName();
        return names;
    };
    // The upper widget must come later in the shared parent's children list, i.e. be drawn on top
    // of the lower one.
    auto above = [&](const char *upper, const char *lower) {
        QWidget *u = find(upper);
        QWidget *l = find(lower);
        // Stacking only compares siblings, so both must share a parent.
        QVERIFY(u && l && u->parentWidget() == l->parentWidget());
        const QStringList names = order(u->parentWidget());
        // indexOf returns -1 for a name not in the list, and the comparison then fails with the
        // message naming both widgets.
        QVERIFY2(names.indexOf(upper) > names.indexOf(lower),
                 qPrintable(QString("%1 should lie above %2").arg(upper, lower)));
    };

    // The full order of frame_21's named children, from the bottom (shadow1_2) to the top
    // (label_247).
    QCOMPARE(order(find("frame_21")),
             QStringList({"shadow1_2", "tsDisplayGpBg", "label_248", "sliderTsGpBg", "label_249",
                          "label_238", "sliderTsGpText", "frame_20", "label_246", "tsGamePlayBg",
                          "tsDisplayGpText", "frame_24", "tsGamePlayText", "label_247"}));
    // frame_22's preview lies beneath every other child.
    QCOMPARE(order(find("frame_22")).first(), QString("shadow1_3"));
    // The full bottom-to-top order of the Game Play colour panel. frameWallpaper_2 lies above the
    // line and below the two small labels label_257 and label_258.
    QCOMPARE(order(find("frameGamePlayCM")),
             QStringList({"colorPickerD_8", "label_118", "label_252", "label_253", "label_254",
                          "colorMadness_15", "line_21", "frameWallpaper_2", "label_257",
                          "label_258"}));
    // The connector line lies at the bottom of the audio panel.
    QCOMPARE(order(find("frameAudio")).first(), QString("radioLineMain_3"));
    // Eleven drawn widgets and, last, the note of a refused sound.
    QCOMPARE(order(find("frameAudio")).size(), 12);
    // The refusal note is the topmost child of the audio panel; refusalNotes checks the same rule
    // for each note.
    QCOMPARE(order(find("frameAudio")).last(), QString("audioNote"));
    // The wallpaper connector line lies beneath the other named children of framePhotosMain.
    QCOMPARE(order(find("framePhotosMain")).first(), QString("radioLineMain"));

    // Each pair is upper then lower, e.g. the folder icons above the connector lines they sit on.
    above("textShadowColorBox", "imgVandrixKeyboard_2");
    above("matchThisCb", "label_255");
    above("label_296", "frame_10");
    above("openFolderKeys", "radioLineKeys_2");
    above("openFolderMouseover", "radioLineMouseover_2");
    above("label_110", "label_106");
    above("middleBottom_4", "label_106");
    above("line_30", "frameGifs");
    above("openFolderMain", "radioLineMain");
    above("openFolderAudio", "radioLineMain_3");
    above("label_9", "audioPhoton2");
    above("frameVandrixKeyboard_15", "radioMarbleTransparent");
    above("frameVandrixKeyboard_14", "radioSwirl");
    above("f12_4", "f15_2");
    above("f12_5", "f15_2");
    above("label_337", "label_336");
}

// Panels start parked outside the 1211 x 695 window, except the key shape
// switch; the form hides nothing.
void TestFormPanels::parkedAndShown()
{
    // The window area in the central widget's coordinates, 1211 wide and 695 high from the origin.
    const QRect window(0, 0, 1211, 695);
    // The nine panels and three font boxes that start outside the window, all children of the
    // central widget.
    for (const char *n : {"frameShadows", "frameGamePlayS", "frameGamePlayS_2", "frameGamePlayCM",
                          "framePhotos", "framePhotosMain", "frameWallpaper", "frameFonts",
                          "frameAudio", "fontComboBoxPelmora", "fontComboBoxUppercase",
                          "fontComboBoxLowercase"}) {
        QWidget *w = find(n);
        QVERIFY(w);
        QCOMPARE(w->parentWidget(), ui.centralWidget);
        // No overlap at all: frameShadows starts at x = 1494, beyond the window's right edge at
        // 1211.
        QVERIFY2(!window.intersects(w->geometry()), n);
        // Parked panels are moved away, not hidden, so isHidden() stays false.
        QVERIFY2(!w->isHidden(), n);
    }
    // frameKeyShape spans x 1112 to 1201 and y 46 to 101, inside the window.
    QVERIFY(window.contains(find("frameKeyShape")->geometry()));
    QVERIFY(!find("frameKeyShape")->isHidden());
    // Recursive, so frame_28's radios and play labels are included. Within the audio panel,
    // audioNote is the only hidden widget.
    for (QWidget *w : find("frameAudio")->findChildren<QWidget *>())
        QVERIFY(w->isHidden() == (w == ui.audioNote));
}

// The notes of a refused picture, GIF or sound: one per panel, plain text,
// wrapped, hidden until a file is refused, on top of their panel and clear of
// every other widget of it.
void TestFormPanels::refusalNotes_data()
{
    // The note label's object name.
    QTest::addColumn<QString>("name");
    // The panel that must be the note's direct parent.
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QRect>("geometry");
    // The pictures note at (700, 8, 356, 58) covers x 700 to 1055 and y 8 to 65 of framePhotos.
    QTest::newRow("pictures") << "picturesNote" << "framePhotos" << QRect(700, 8, 356, 58);
    // This note's parent, frameVandrixKeyboard, is not among the panels listed in the geometry
    // table.
    QTest::newRow("uploaded GIF and pulse sound") << "vandrixNote" << "frameVandrixKeyboard"
                                                  << QRect(6, 4, 142, 52);
    // The sound note in frameAudio, placed between the upload row above it and the mouse labels
    // below it.
    QTest::newRow("key sound") << "audioNote" << "frameAudio" << QRect(290, 166, 132, 66);
}

void TestFormPanels::refusalNotes()
{
    QFETCH(QString, name);
    QFETCH(QString, panel);
    QFETCH(QRect, geometry);
    // find<QLabel> requires the note to be a label.
    QLabel *note = find<QLabel>(name);
    QVERIFY(note);
    QCOMPARE(note->parentWidget(), find(panel));
    QCOMPARE(note->geometry(), geometry);
    // Plain text format, so any markup in a message is shown as written.
    QCOMPARE(note->textFormat(), Qt::PlainText);
    QVERIFY(note->wordWrap());
    // Hidden and empty until a refused file fills and shows the note.
    QVERIFY(note->isHidden());
    QVERIFY(note->text().isEmpty());
    // The last entry of children() is the topmost, so the note is drawn above every sibling.
    QCOMPARE(note->parentWidget()->children().last(), note);
    // Only visible direct siblings count; a hidden sibling may share the note's area.
    for (QWidget *other : note->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // An intersection means a positive overlap area, so a sibling whose edge only touches the
        // note's rectangle still passes.
        if (other != note && !other->isHidden())
            QVERIFY2(!other->geometry().intersects(geometry), qPrintable(other->objectName()));
    }
}

// The font boxes' entries depend on the machine: only what the form fixes is
// checked, never the text they show.
void TestFormPanels::fontBoxes()
{
    // The three font boxes that parkedAndShown places outside the window.
    for (QFontComboBox *box :
         {ui.fontComboBoxPelmora, ui.fontComboBoxUppercase, ui.fontComboBoxLowercase}) {
        QVERIFY(box);
        // Not editable: the user picks a family from the list, and cannot type a name.
        QVERIFY(!box->isEditable());
        QCOMPARE(box->maxVisibleItems(), 15);
        QVERIFY(box->isEnabled());
        // Any focus policy except NoFocus, unlike the panels' buttons and sliders.
        QVERIFY(box->focusPolicy() != Qt::NoFocus);
    }
    // The ui pointers reach the boxes with these exact object names.
    QCOMPARE(ui.fontComboBoxPelmora->objectName(), QString("fontComboBoxPelmora"));
    QCOMPARE(ui.fontComboBoxUppercase->objectName(), QString("fontComboBoxUppercase"));
    QCOMPARE(ui.fontComboBoxLowercase->objectName(), QString("fontComboBoxLowercase"));
}

void TestFormPanels::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const struct
    {
        // The widget whose text is compared.
        const char *name;
        // UTF-8 text, compared exactly, including leading spaces, trailing spaces and embedded
        // newlines.
        const char *text;
    } rows[] = {
        {"label_242", "ABC Bar Text"},
        {"label_241", "ABC bar Background "},
        {"label_243", "Keyboard Text"},
        {"label_244", "Keyboard Background"},
        {"label_278", "Tricks for Odd"},
        {"label_279", "Tricks for Even"},
        {"label_256", "Themes"},
        {"label_199", "Only checked Boxs will be affected by Color Picker"},
        {"label_341", "\"Dead Keys\" follow Lowercase."},
        {"label_283", "Tricks:\n   1. Make selection with slider\n   2. Click radio dial"},
        {"label_201", "To use:\n   1. Check box\n   2. Open Color Picker\n   3. Make color selection"},
        {"label_200", "To save a groups color settings:\n   1. Uncheck that box\n   2. Make changes "
                      "to new group\n   3. Re-check the one to be saved"},
        {"textShadowEnglish", "Spanish"},
        {"textShadowDevanagari", "Upper-\ncase"},
        {"textShadowDevanagariLow", "Lower-\ncase"},
        {"shadowKeys", "Odd"},
        {"shadowKeys_2", "Even"},
        {"textShadowDevanagariLowAbcBg", "Lower-\ncase"},
        {"label_273", "1"},
        {"label_274", "5"},
        {"upAndDown1_2", "Up and down"},
        {"label_292", "snake"},
        {"label_276", "Face each other"},
        {"label_294", "moustache"},
        {"label_275", "Normal"},
        {"label_245", "Character"},
        {"label_296", "Animate Gradient"},
        {"pulsateOnGamePlay", "On"},
        {"pulsateOffGamePlay", "Off"},
        {"animateGradientBothGamePlay", "Both Background and Border"},
        {"label_331", "Gradient 1"},
        {"label_333", "Gradient 2"},
        {"label_329", "Swap Gradients"},
        {"label_324", "Gradient\nShape"},
        {"grad270", " Off"},
        {"label_308", "Gradient\nWidth"},
        {"label_334", "0"},
        {"label_327", "5"},
        {"label_325", "10"},
        {"label_323", "Border\nWidth"},
        {"label_332", "10"},
        {"label_326", "Range: 0-199"},
        {"gamePlayCb", "Include Header"},
        {"label_328", "Target\n    to \nAffect"},
        {"matchThisCm", "Match This"},
        {"yourEntryCm", "Your Entry"},
        {"yourEntryCm_2", "Both"},
        {"backgroundGamePlay", "Background"},
        {"borderGamePlay", "Border"},
        {"label_197", "For different looks, set one box completely, then set the other one"},
        {"label_118", "8"},
        {"label_246", "Game Play - Match This"},
        {"label_264", "Game Play - Your Entry"},
        {"tsGamePlayText", "Text"},
        {"tsGamePlayBg_2", "Bg"},
        {"label_249", "5"},
        {"label_265", "1"},
        {"matchThisCb", "Include Header"},
        {"yourEntryCb", "Include Header"},
        {"label_336", "8"},
        {"label_255", "To use:\n   1. Check box of element to be affected\n   2. Open Color "
                      "Picker\n   3. Make color selection"},
        {"label_280", "Only checked Boxs will be affected by Color Picker"},
        {"label_281", "To save a groups settings:\n   1. Uncheck that box\n   2. Make changes to "
                      "new group\n   3. Re-check the one to be saved"},
        {"label_271", "Circle"},
        {"label_270", "Normal"},
        {"radioSwirl", "Swirl "},
        {"radioKittyWalk", "Cat Walk"},
        {"radioPulsingLight", "Pulsing"},
        {"radioSnow", "Snow"},
        {"radioRain", "Rain"},
        {"radioSheep", "Sheep"},
        {"radioMarbleTransparent", "Marble"},
        {"radioSnowFall", "Snowfall"},
        {"radioNone", "None"},
        {"frameVandrixKeyboard_14", "transparent"},
        {"frameVandrixKeyboard_15", "transparent"},
        {"frameVandrixKeyboard_5", "Use supplied gifs"},
        {"frameVandrixKeyboard_7", "Keys"},
        {"frameVandrixKeyboard_11", "Keypress"},
        {"frameVandrixKeyboard_12", "Highlight"},
        {"frameVandrixKeyboard_13", "Mouseover"},
        {"frameVandrixKeyboard_6", "Upload your own"},
        {"label_230", "Note: Not every gif works"},
        {"checkBox", "Keypress overrides highlight"},
        {"frameVandrixKeyboard_16", "Change size"},
        {"frameVandrixKeyboard_10", "All keys"},
        {"normalSize", "Normal Size"},
        {"setToFit", "Shrink to Fit"},
        {"frameVandrixKeyboard_9", "Non-used Keys"},
        {"normalGif", "Normal Size"},
        {"expandGif", "Fill Size"},
        {"label_106", "8"},
        {"middleBottom_4", "`"},
        {"frameVandrixKeyboard_19", "Wallpaper"},
        {"label_14", "Stretch to Fit"},
        {"stretchYes", "Yes"},
        {"stretchNo", "No"},
        {"label_7", "Repeat Image"},
        {"repeatYes", "Repeat"},
        {"repeatNo", "No repeat"},
        {"label_23", "View with"},
        {"frameVandrixKeyboard_8", "Picture Alignment"},
        {"label_131", "Help set Wallpaper with"},
        {"label_181", "X-Ray Vision !"},
        {"xRayColorMadnessOn", "Off"},
        {"xRayColorMadnessOff", "On"},
        {"label_309", "Gradient 1"},
        {"label_316", "Gradient 2"},
        {"label_303", "Swap Gradients"},
        {"label_318", "Target\n    to \nAffect"},
        {"backgroundWallpaper", "Background"},
        {"borderWallpaper", "Border"},
        {"label_315", "Gradient\nShape"},
        {"grad70", " Off"},
        {"label_305", "Gradient\nWidth"},
        {"label_301", "0"},
        {"label_319", "5"},
        {"label_312", "10"},
        {"label_314", "Border\nWidth"},
        {"label_302", "0"},
        {"label_313", "5"},
        {"label_304", "10"},
        {"label_306", "Range: 0-1500"},
        {"label_300", "Change font families of the keyboard and ABC bar"},
        {"pelmFonts", "Spanish"},
        {"label_322", "Uppercase"},
        {"label_338", "Lowercase"},
        {"f1", "Fonts"},
        {"f19", "Fonts"},
        {"f12_4", "Fonts"},
        {"f15_2", "Fonts"},
        {"audioBark", "Dog Bark"},
        {"audioMeow", "Happy Cat"},
        {"audioQuack", "Quack"},
        {"audioPhoton", "Photon"},
        {"audioPhoton2", "Photon"},
        {"audioWhistle", "Whistle"},
        {"audioBubble", "Bubble"},
        {"audioChime1", "Chime"},
        {"audioExplosion", "Explosion"},
        {"audioMinigun", "Minigun"},
        {"audioTypewriter", "Typewriter"},
        {"useUploadedAudio", "Uploaded"},
        {"audioNone", "None"},
        {"label_267", "Add sounds to keypress"},
        {"label_9", "II"},
        {"label_268", "WAV format only"},
        {"mouse_5", "f"},
    };
    // Decoded as UTF-8 to match how the texts are stored in the table.
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString(r.name) << QString::fromUtf8(r.text);
}

void TestFormPanels::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *w = find(name);
    QVERIFY2(w, qPrintable(name));
    // Labels are checked through QLabel::text(), and radios and check boxes through
    // QAbstractButton::text().
    if (auto *l = qobject_cast<QLabel *>(w))
        QCOMPARE(l->text(), text);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        QCOMPARE(b->text(), text);
    else
        QFAIL("neither label nor button");
}

// Pictures, swatches, previews, connectors and every radio of a direction box
// show no text.
void TestFormPanels::emptyTexts()
{
    // Labels that show only a picture, colour or line must carry no text.
    for (const char *n :
         {"imgVandrixKeyboard_2", "textShadowColorBox", "textShadowEnglishDisplay", "shadowTheme2",
          "topRightLabDevKey_3", "bottomLeftLabDevKey_2", "imgVandrixKeyboard_5", "shadow1_2",
          "tsDisplayGpBg_2", "colorPicker30", "colorPickerD_18", "label_335", "label_337",
          "colorMadness_15", "label_252", "label_257", "colorPicker29", "colorPicker27",
          "colorPickerGradBottom27", "colorPickerD_8", "grad271", "grad275", "grad75",
          "displayKeys", "radioLineKeys_2", "openFolderKeys", "tnSheep", "tnKittyWalk",
          "label_110", "frameVandrixKeyboard_2", "leftTop_2", "rightBottom_2", "openFolderMain",
          "radioLineMain", "colorPickerWallpaper", "label_15", "label_266", "openFolderAudio",
          "radioLineMain_3", "mouse_11", "playChime1_2", "playUploadedAudio", "playBark"}) {
        // find<QLabel> requires each name to be a label; otherwise QVERIFY2 fails with the name.
        auto *l = find<QLabel>(n);
        QVERIFY2(l, n);
        QVERIFY2(l->text().isEmpty(), n);
    }
    // "bottomRight" is the shadowOdd box's radio, whose suffix is empty; "topLeftGpBg_2" is in the
    // last group.
    for (const char *n : {"radioKeys", "radioMouseover", "topLeftGpBg_2", "bottomRight"})
        QVERIFY2(find<QAbstractButton>(n)->text().isEmpty(), n);
    // The X-ray group box shows no title.
    QVERIFY(find<QGroupBox>("groupBox_7")->title().isEmpty());
}

void TestFormPanels::toolTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<bool>("rich");
    QTest::addColumn<qreal>("pointSize"); // 0: the tool tip's own size
    const struct
    {
        // The widget name and the plain text its tool tip should show.
        const char *name, *visible;
        // Whether Qt::mightBeRichText should judge the tip as rich.
        bool rich;
        // The point size of the tip's first character, or 0 to skip the size check.
        qreal size;
    } rows[] = {
        {"textShadowColorBox", "Devanagari characters", true, 11},
        {"colorPicker29", "Text display colors", true, 9},
        {"colorPicker27", "Background color and bottom gradient", true, 9},
        {"colorPickerGradBottom27", "Top gradient color", true, 9},
        {"colorPickerD_8", "Devanagari characters", true, 11},
        {"colorPicker30", "Ruduzor and Devanagari characters", true, 0},
        {"colorPickerD_18", "Devanagari characters", true, 11},
        {"frameKeyShape", "Changes shape of keybord keys and ABC bar", false, 0},
        {"radioKittyWalk", "Centipede cat \nor \"Centicat\"", true, 9},
        {"tnKittyWalk", "Centipede cat \nor \"Centicat\"", true, 9},
        {"radioSheep", "Sheep !!!", false, 0},
        {"tnSheep", "Sheep !!!", true, 0},
        {"colorPickerWallpaper", "Background color and bottom gradient", true, 9},
        {"colorPickerGradBottom7", "Top gradient color", true, 9},
        {"leftTop_2", "Top-Left", true, 8},
        {"middleTop_2", "Top-Center", true, 8},
        {"rightTop_2", "Top-Right", true, 8},
        {"alignLeft_2", "Middle-Left", true, 8},
        {"alignCenter_2", "Middle-Center", true, 8},
        {"alignRight_2", "Middle-Right", true, 8},
        {"leftBottom_2", "Bottom-Left", true, 8},
        {"middleBottom_2", "Bottom-Center", true, 8},
        {"rightBottom_2", "Bottom-Right", true, 8},
    };
    // The size is passed as the qreal that the column declares.
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString(r.name) << QString(r.visible) << r.rich << r.size;
}

void TestFormPanels::toolTips()
{
    QFETCH(QString, name);
    QFETCH(QString, visible);
    QFETCH(bool, rich);
    QFETCH(qreal, pointSize);
    QWidget *w = find(name);
    QVERIFY(w);
    // The tip as stored in the form, markup included.
    const QString tip = w->toolTip();
    // The rich flag must match the heuristic: radioSheep and tnSheep show the same words, but only
    // tnSheep's tip is rich.
    QCOMPARE(Qt::mightBeRichText(tip), rich);
    // Markup is removed before comparing, so only the visible words must match.
    QCOMPARE(visibleText(tip), visible);
    // Plain tips have no character format to check.
    if (!rich)
        return;
    // The rich tip is parsed again to read the formatting of its text.
    QTextDocument doc;
    doc.setHtml(tip);
    // A new cursor starts at position 0, before any character.
    QTextCursor cursor(&doc);
    // After one step, the cursor sits right after the first character. charFormat() reports the
    // format of the character before the cursor, so the checks below read the first character.
    cursor.movePosition(QTextCursor::NextCharacter);
    // A size of 0 in the table skips the size check, as for colorPicker30 and tnSheep.
    if (pointSize > 0)
        QCOMPARE(cursor.charFormat().fontPointSize(), pointSize);
    // Every rich tip of these panels is set in Calibri, except the radio
    // button's "Cat Walk" tip, which names no family.
    if (name != QLatin1String("radioKittyWalk"))
        QCOMPARE(cursor.charFormat().fontFamily(), QString("Calibri"));
}

// QTEST_MAIN creates the application object that widgets need, then runs the private slots in
// declaration order, each *_data slot before its test.
QTEST_MAIN(TestFormPanels)
#include "tst_form_panels.moc"
