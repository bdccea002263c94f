#include "forms/ui_pelmora.h"

#include "logic/charmap.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

QString numbered(const char *family, int n, const char *suffix = "")
{
    return QLatin1String(family) + QString::number(n) + QLatin1String(suffix);
}

void addNames(QStringList &list, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        list << QLatin1String(name);
}

// One layer of the keys row by row, left to right, each special key in its
// place, passing over the keys placed elsewhere.
void addKeyLayersByRow(QStringList &list, const char *layer, std::initializer_list<int> skipped)
{
    const auto special = [&](int key) {
        list << QLatin1String(layer) + charmap::specialKeyName(key);
    };
    const auto row = [&](int index) {
        const Ui_pelmoraKeyboard::KeyRow &r = Ui_pelmoraKeyboard::keyRows[index];
        for (int i = 0; i < r.count; ++i) {
            if (std::find(skipped.begin(), skipped.end(), r.keys[i]) == skipped.end())
                list << numbered(layer, r.keys[i]);
        }
    };
    row(0);
    special(charmap::BackSpace);
    special(charmap::Tab);
    row(1);
    special(charmap::CapsLock);
    row(2);
    special(charmap::Enter);
    special(charmap::ShiftLeft);
    row(3);
    special(charmap::ShiftRight);
}

// Pulse labels overlap each other: this order decides which is drawn on top.
constexpr int pulseOrder[] = {35, 9,  24, 11, 41, 26, 8,  33, 25, 51, 13, 12, 6,  27,
                              53, 37, 42, 15, 4,  43, 49, 50, 14, 36, 29, 5,  40, 34,
                              32, 39, 38, 30, 16, 46, 10, 17, 31, 22, 21, 3,  7,  48,
                              45, 44, 47, 52, 20, 2,  19, 28, 54, 23, 18};

// Four cell backgrounds of the number row's symbols lie at the very bottom.
constexpr int lowestCellBackgrounds[] = {66, 63, 55, 60};

bool isLowestCellBackground(int n)
{
    return std::find(std::begin(lowestCellBackgrounds), std::end(lowestCellBackgrounds), n)
           != std::end(lowestCellBackgrounds);
}

} // namespace

// Bottom-to-top order of the central widget's children. Widgets that overlap
// are placed deliberately; elsewhere the order has no visible effect.
QStringList Ui_pelmora::centralStackingOrder()
{
    QStringList list;

    // 1. The only key layers below the controls, with four cell backgrounds.
    addNames(list, {"wallpaper", "bgSpacebar", "labelSpacebar", "bg27"});
    for (int n : lowestCellBackgrounds)
        list << numbered("r", n, "bg");

    // 2. Main-screen controls, with the Alphabet Bar of letters and symbols.
    addNames(list, {
        "gamePlayBg", "shieldEverything", "shieldConsonants", "pbRandomConsonants",
        "pbReverseNumberLine", "pbRandomNumberLine", "pbForwardNumberLine", "shieldNumberLine",
        "aKeysMap5", "aKeysMap3", "labelOptions", "rc11", "rcBoth", "demo4", "demo3", "shieldStart",
        "demo2", "demo1", "labelScoreboard"});
    for (int n = 1; n <= charmap::CharacterCount; ++n) {
        if (n < 53 || n > 66)
            list << numbered("r", n, "bg");
    }
    for (int n = 1; n <= charmap::CharacterCount; ++n) {
        if (n < 53 || n > 66)
            list << numbered("r", n);
    }
    addNames(list, {
        "forward", "pbRandomVowels", "aKeysMapNormal",
        "checkRussian", "lcd", "rNumberLinePlus", "vl1_8", "stop", "circleOne", "aKeysMap4", "none",
        "arrow6", "shieldVarious", "buttonInstructionsLeft", "rcNone", "pbForwardVowels", "arrow2",
        "arrow1", "rEverything", "labelInstructionsLeft", "cake2", "labelIncorrect", "checkNone",
        "options", "labelCorrect", "shieldVowels", "pbRandomAll", "startGame", "groupBox", "arrow3",
        "pbForwardConsonants", "displaySoft", "labelKeyboardOptions", "pbForwardAll", "aKeysMapShift",
        "startGame_4", "direction", "circleFour_2", "pbReverseAll", "lettersDisplayed",
        "pbReverseConsonants", "checkBoth", "currentGame", "piclabel1", "yourEntryBg", "strict",
        "demoSlider", "rcRussian", "letterOfAlphabet2", "correct", "reverse", "startGame_2", "type",
        "circleThree", "rcEnglish", "soft", "scoreboard", "vl1_9", "russian2", "incorrect",
        "pbRandomVowels_2", "helpButton", "pbReverseVowels", "label_10", "reverse_2", "wordList",
        "pbReverseVowels_2", "pbForwardVowels_2", "both", "GamePlayLabel", "labelInstructionsRight",
        "start", "startGame_3", "circleFour", "english", "typeOfGame", "animationOff", "animationOn",
        "aKeysMap", "checkEnglish", "Games", "displayStrict", "aKeysMapText", "vl1_13", "letCharBoth",
        "gbPushButtons", "matchThisBg", "pbReverseVarious", "vl1_11", "vl1_10", "Games_2",
        "rLowercase", "pbRandomVarious", "circleTwo", "rUppercase", "buttonInstructionsRight",
        "pbForwardVarious", "rVowels", "Games_3"});

    // 3. Overlays, parked panels and the buttons moved over them.
    addNames(list, {
        "bridge2", "goldenHighlight", "label_25", "mouse_13", "frame", "bridge1", "tableOfContents",
        "frameFonts", "frame_7", "framePhotos", "openImageKeypress", "openImageKeys", "clearKeysImage",
        "clearHighlightImage", "clearKeypressImage", "openImageHighlight", "tabWidget", "display2",
        "display3", "hideNonVitals", "label_84", "leUserBg", "leMatchBg", "leUser", "leMatch",
        "frameGamePlayCM", "frameGamePlayS", "pbQuit", "optionsArrow2", "optionsArrow1",
        "optionsArrow3", "optionsText2", "optionsText1", "frameGamePlayS_2", "frameVandrixKeyboard",
        "matchThis", "yourEntry", "mes2", "optionsShield", "openImageFinished", "pushButton_3",
        "clearVanprixKeyboardImage", "keyShape", "frameKeyShape", "label", "label_8", "openAudioPulse",
        "cursorImage", "openAudio", "frameAudio", "closeX", "line", "openImageMouseover",
        "clearMouseoverImage", "clearMainImage", "openImageMain", "label_4", "xRayVision",
        "framePhotosMain", "swapGradient27"});
    // The rest of the Alphabet Bar, each cell right above its background.
    for (int n = 53; n <= 66; ++n) {
        if (!isLowestCellBackground(n))
            list << numbered("r", n, "bg");
        list << numbered("r", n);
    }

    // 4. The key layers.
    for (int k : pulseOrder)
        list << numbered("pulsate", k);
    addNames(list, {"imgBack", "pulsate1", "imgSpacebar"});
    addKeyLayersByRow(list, "bg", {27});
    list << QStringLiteral("img27");
    addKeyLayersByRow(list, "img", {27, 28});
    // Lower legends with the captions, then the upper legends.
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
        list << numbered("r", charmap::lowerCharacterOfKey(k), "_2");
    addNames(list, {"labelCapsLock", "labelShiftLeft", "labelShiftRight", "labelEnter", "labelTab",
                    "labelBackSpace"});
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k) {
        const int upper = charmap::upperCharacterOfKey(k);
        if (upper != 67)
            list << numbered("r", upper, "_2");
    }
    list << QStringLiteral("r52_3");
    // Shields, the home-row marks each right above its neighbour's shield;
    // the picture of key 28 and its upper legend lie above every shield but
    // the last four.
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k) {
        if (k == 6 || k == 10 || k == 26 || k == 28 || k == 39)
            continue;
        list << numbered("shield", k);
        if (k == 4)
            list << QStringLiteral("underScoreLeft");
        else if (k == 8)
            list << QStringLiteral("underScoreRight");
    }
    addNames(list, {"shield39", "r67_2", "img28", "shield28", "shield10", "shield6", "shield26"});

    // 5. Row captions of the Alphabet Bar and their hands.
    addNames(list, {"row1", "row2", "row3", "row4", "row4Hand", "row3Hand", "row2Hand", "row1Hand"});

    // 6. Covers.
    for (int k = 1; k <= charmap::KeyCount; ++k)
        list << numbered("displayNone", k);

    // 7. Hint labels and the tab shield.
    addNames(list, {"mes1", "mes3", "mes4", "mes5", "mes6", "mes7", "frameTabShield"});

    // 8. Guide bars (where two cross, the later one is drawn on top), then the
    // line highlight panel and its controls.
    addNames(list, {"h1", "v1", "h2", "h3", "h4", "v4", "v3", "v2"});
    for (int i = 5; i <= 19; ++i)
        list << numbered("v", i);
    addNames(list, {"h1_2", "h2_2", "h3_2", "h4_2"});
    for (int i = 20; i <= 29; ++i)
        list << numbered("v", i);
    addNames(list, {"frameLinehighlight", "lineScreen2", "lineScreen1", "lineHighlight",
                    "lineHighOptions", "swapGradient6"});

    // 9. The Pelmora row, topmost layer of the keys.
    for (int k = 1; k <= charmap::KeyCount; ++k)
        list << numbered("u", k);

    // 10. Font controls, display-mode captions and the panels above everything.
    addNames(list, {
        "lettersDisplayedPelmora", "frame_13", "fontComboBoxPelmora", "fontComboBoxUppercase",
        "fontComboBoxLowercase", "aKeysMapPelm", "frameWallpaper", "swapGradient7", "frameShadows",
        "none_2", "checkHide", "pelmHide", "none_3", "checkShow", "pelmShow", "lettersDisplayed_3",
        "lettersDisplayed_4", "lettersDisplayed_2", "lettersDisplayed_5", "lettersDisplayed_6",
        "lettersDisplayed_7", "lettersDisplayed_8", "lettersDisplayed_9", "vl1_12", "frame_37"});

    return list;
}
