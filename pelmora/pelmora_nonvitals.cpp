// What play does not need, hidden and shown again: the "Hide"/"Show" toggle,
// the two x-ray views, and the two bridges over the key rows.

#include "pelmora.h"

#include "forms/ui_pelmora.h"

namespace {

// The widgets every hide slot hides and every show slot shows: score board,
// the four step panels, game buttons and their shields, the intro demo, the
// current-game box, messages, the Game Play frame, the keyboard options, the
// legend display modes, the key map, instructions and row markers.
const char *const kCommonNames[] = {
    // Score board
    "scoreboard", "labelScoreboard", "lcd", "correct", "incorrect", "labelCorrect",
    "labelIncorrect", "on", "off",
    // Step 1
    "circleOne", "Games", "Games_2", "Games_3", "reverse", "reverse_2", "forward",
    "pbReverseVowels_2", "pbRandomVowels_2", "pbForwardVowels_2", "vl1_8",
    // Step 2
    "circleTwo", "startGame", "start", "stop", "vl1_9",
    // Step 3
    "circleThree", "startGame_2", "soft", "strict", "displaySoft", "displayStrict", "vl1_10",
    // Step 4
    "circleFour", "startGame_3", "goldenHighlight", "lineHighlight", "lineHighOptions",
    "lineScreen1", "lineScreen2",
    // Letter-set game buttons
    "rEverything", "pbReverseAll", "pbRandomAll", "pbForwardAll", "rUppercase",
    "pbReverseConsonants", "pbRandomConsonants", "pbForwardConsonants", "rLowercase",
    "pbReverseVarious", "pbRandomVarious", "pbForwardVarious", "rNumberLinePlus",
    "pbReverseNumberLine", "pbRandomNumberLine", "pbForwardNumberLine",
    // Shields over the game buttons
    "shieldStart", "shieldEverything", "shieldConsonants", "shieldVarious", "shieldNumberLine",
    // Introduction demo
    "demo1", "demo2", "demo3", "demo4", "arrow1", "arrow2", "arrow3", "arrow6",
    // Current game box
    "currentGame", "type", "direction", "typeOfGame", "circleFour_2", "startGame_4",
    "animationOn", "animationOff",
    // Messages and the Virtual Instructor
    "display2", "display3", "piclabel1", "letterOfAlphabet2",
    // Game Play box frame
    "GamePlayLabel", "gamePlayBg",
    // Keyboard options column
    "labelOptions", "labelKeyboardOptions", "options", "keyShape", "frameKeyShape", "vl1_11",
    "vl1_12", "vl1_13",
    // Letters Displayed
    "lettersDisplayed", "rcNone", "rcRussian", "rcEnglish", "rcBoth", "rc11", "none", "russian2",
    "english", "both",
    // Pelmora row display
    "lettersDisplayedPelmora", "pelmHide", "pelmShow", "none_2", "none_3", "lettersDisplayed_3",
    // Keypress colour mode
    "lettersDisplayed_6", "lettersDisplayed_8", "lettersDisplayed_7", "lettersDisplayed_9",
    "keyConstant", "keyFlash",
    // Key map
    "aKeysMap", "aKeysMapText", "aKeysMap3", "aKeysMap4", "aKeysMap5", "aKeysMapPelm",
    "aKeysMapShift", "aKeysMapNormal",
    // Instructions and help
    "labelInstructionsLeft", "buttonInstructionsLeft", "labelInstructionsRight",
    "buttonInstructionsRight", "helpButton",
    // Row markers
    "row1", "row2", "row3", "row4", "row1Hand", "row2Hand", "row3Hand", "row4Hand"};

const char *const kCheckMarkNames[] = {"checkNone",    "checkRussian", "checkEnglish",
                                       "checkBoth",    "checkHide",    "checkShow"};
const char *const kTabGroupNames[] = {"tabWidget", "frameTabShield"};
const char *const kOptionsLabelNames[] = {"optionsShield", "optionsArrow1", "optionsArrow2",
                                          "optionsArrow3", "optionsText1",  "optionsText2"};

template <std::size_t N>
QList<QWidget *> resolve(QWidget *root, const char *const (&names)[N])
{
    QList<QWidget *> widgets;
    for (const char *name : names) {
        if (auto *w = root->findChild<QWidget *>(QLatin1String(name)))
            widgets << w;
        else
            qWarning("non-vital widget %s is missing", name);
    }
    return widgets;
}

// Which sets a hide or show slot reaches besides the common set.
struct NonVitalExtras
{
    bool tabGroup;
    bool optionsLabels;
};

} // namespace

// One hide slot: the common set, the check marks and the slot's extras; the
// introduction demo ends for good.
static void hideNonVitalSets(pelmora &w, NonVitalExtras extras)
{
    auto hideAll = [](const QList<QWidget *> &set) {
        for (QWidget *widget : set)
            widget->hide();
    };
    hideAll(w.nonVitalCommon);
    hideAll(w.nonVitalCheckMarks);
    if (extras.tabGroup)
        hideAll(w.nonVitalTabGroup);
    if (extras.optionsLabels)
        hideAll(w.nonVitalOptionsLabels);
    w.introDemoOff = true;
    w.hideDemo();
}

// One show slot: the common set and the slot's extras, then the shields go
// again. Of the two difficulty notes only the chosen mode's comes back: both
// on one rectangle cannot be read.
static void showNonVitalSets(pelmora &w, NonVitalExtras extras)
{
    auto showAll = [](const QList<QWidget *> &set) {
        for (QWidget *widget : set)
            widget->show();
    };
    showAll(w.nonVitalCommon);
    // The display-mode ticks come back by the flags: only the chosen ones.
    w.displayFlags();
    if (extras.tabGroup)
        showAll(w.nonVitalTabGroup);
    if (extras.optionsLabels)
        showAll(w.nonVitalOptionsLabels);
    if (w.ui->strict->isChecked())
        w.ui->displaySoft->hide();
    else
        w.ui->displayStrict->hide();
    w.hideShields();
}

void pelmora::connectNonVitals()
{
    nonVitalCommon = resolve(this, kCommonNames);
    nonVitalCheckMarks = resolve(this, kCheckMarkNames);
    nonVitalTabGroup = resolve(this, kTabGroupNames);
    nonVitalOptionsLabels = resolve(this, kOptionsLabelNames);
    connect(ui->xRayColorMadnessOn, &QRadioButton::clicked, this, &pelmora::xNonVitalsOn2_function);
    connect(ui->xRayColorMadnessOff, &QRadioButton::clicked, this,
            &pelmora::xNonVitalsOff2_function);
    connect(ui->hideNonVitals, &QPushButton::clicked, this, &pelmora::hideNonVitals_function);
}

void pelmora::hideNonVitals_function()
{
    if (nonVitalsHidden) {
        xNonVitalsOn_function();
        nonVitalsHidden = false;
        ui->hideNonVitals->setText(QStringLiteral("Hide"));
    } else {
        xNonVitalsOff_function();
        nonVitalsHidden = true;
        ui->hideNonVitals->setText(QStringLiteral("Show"));
    }
}

void pelmora::xNonVitalsOff_function() { hideNonVitalSets(*this, {false, false}); }
void pelmora::xNonVitalsOn_function() { showNonVitalSets(*this, {false, false}); }
void pelmora::xNonVitalsOff2_function() { hideNonVitalSets(*this, {true, true}); }
void pelmora::xNonVitalsOn2_function() { showNonVitalSets(*this, {true, true}); }
void pelmora::xNonVitalsOffPhotos_function() { hideNonVitalSets(*this, {false, true}); }
void pelmora::xNonVitalsOnPhotos_function() { showNonVitalSets(*this, {false, true}); }

// ---------------------------------------------------------------------------
// Bridges

void pelmora::connectBridges()
{
    connect(ui->bridgeTop, &QCheckBox::clicked, this, &pelmora::bridgeTop_function);
    connect(ui->bridgeBottom, &QCheckBox::clicked, this, &pelmora::bridgeBottom_function);
}

void pelmora::bridgeTop_function()
{
    if (ui->bridgeTop->isChecked()) {
        ui->bridge[1]->show();
        ui->bridge[1]->raise();
    } else {
        ui->bridge[1]->hide();
    }
}

void pelmora::bridgeBottom_function()
{
    if (ui->bridgeBottom->isChecked()) {
        ui->bridge[2]->raise();
        ui->bridge[2]->show();
    } else {
        ui->bridge[2]->hide();
    }
}
