#ifndef UI_PELMORA_MAINSCREEN_H
#define UI_PELMORA_MAINSCREEN_H

#include "forms/gradienteditor.h"

#include <QtWidgets>

// Widgets of one area of the main window's form; Ui_pelmora gathers the areas.
// This area holds the main screen around the keyboard (score board, steps,
// Game Play box, side columns, options column, key map), the widgets parked
// outside the window (state groups, hint texts, sliding options pieces, panel
// buttons, leftovers) and the options menu with the colour panel's tab captions.
struct Ui_pelmoraMainScreen : public virtual GradientEditorFamilies
{
    // Window background.
    QLabel *wallpaper = nullptr;

    // Score board and clock.
    QLabel *labelScoreboard = nullptr;
    QLabel *scoreboard = nullptr;
    QLCDNumber *lcd = nullptr;
    QFrame *frame_7 = nullptr;
    QRadioButton *off = nullptr;
    QRadioButton *on = nullptr;
    QLabel *correct = nullptr;
    QLabel *incorrect = nullptr;
    QLabel *labelCorrect = nullptr;
    QLabel *labelIncorrect = nullptr;

    // The four numbered steps along the top edge.
    QLabel *demo[5] = {};
    QFrame *vl1_8 = nullptr;
    QFrame *vl1_9 = nullptr;
    QFrame *vl1_10 = nullptr;
    QLabel *circleOne = nullptr;
    QLabel *Games = nullptr;
    QLabel *Games_2 = nullptr;
    QLabel *Games_3 = nullptr;
    QLabel *reverse = nullptr;
    QLabel *reverse_2 = nullptr;
    QLabel *forward = nullptr;
    QPushButton *pbReverseVowels_2 = nullptr;
    QPushButton *pbRandomVowels_2 = nullptr;
    QPushButton *pbForwardVowels_2 = nullptr;
    QLabel *circleTwo = nullptr;
    QLabel *startGame = nullptr;
    QLabel *shieldStart = nullptr;
    QPushButton *start = nullptr;
    QPushButton *stop = nullptr;
    QLabel *circleThree = nullptr;
    QLabel *startGame_2 = nullptr;
    QPushButton *soft = nullptr;
    QPushButton *strict = nullptr;
    QLabel *displaySoft = nullptr;
    QLabel *displayStrict = nullptr;
    QLabel *circleFour = nullptr;
    QLabel *startGame_3 = nullptr;
    QLabel *arrow[7] = {}; // arrow1..arrow3 over the walk column, arrow6 under step 4
    QPushButton *goldenHighlight = nullptr;
    QPushButton *lineHighlight = nullptr;
    QLabel *lineScreen[3] = {};
    QPushButton *lineHighOptions = nullptr;

    // Current game and the animation switch.
    QLabel *currentGame = nullptr;
    QLabel *type = nullptr;
    QLabel *direction = nullptr;
    QLabel *typeOfGame = nullptr;
    QLabel *circleFour_2 = nullptr;
    QLabel *startGame_4 = nullptr;
    QPushButton *animationOn = nullptr;
    QPushButton *animationOff = nullptr;

    // Game Play box.
    QLabel *gamePlayBg = nullptr;
    QLabel *GamePlayLabel = nullptr;
    QLabel *matchThisBg = nullptr;
    QLabel *matchThis = nullptr;
    QLabel *yourEntryBg = nullptr;
    QLabel *yourEntry = nullptr;
    QLabel *leMatchBg = nullptr;
    QLineEdit *leMatch = nullptr;
    QLabel *leUserBg = nullptr;
    QLineEdit *leUser = nullptr;

    // Messages, letter number and mascot.
    QLabel *display[4] = {}; // display2, display3
    QLabel *letterOfAlphabet2 = nullptr;
    QLabel *piclabel1 = nullptr;

    // Letter-set walk column.
    QLabel *rEverything = nullptr;
    QLabel *rUppercase = nullptr;
    QLabel *rLowercase = nullptr;
    QLabel *rNumberLinePlus = nullptr;
    QPushButton *pbReverseAll = nullptr;
    QPushButton *pbRandomAll = nullptr;
    QPushButton *pbForwardAll = nullptr;
    QPushButton *pbReverseConsonants = nullptr;
    QPushButton *pbRandomConsonants = nullptr;
    QPushButton *pbForwardConsonants = nullptr;
    QPushButton *pbReverseVarious = nullptr;
    QPushButton *pbRandomVarious = nullptr;
    QPushButton *pbForwardVarious = nullptr;
    QPushButton *pbReverseNumberLine = nullptr;
    QPushButton *pbRandomNumberLine = nullptr;
    QPushButton *pbForwardNumberLine = nullptr;
    QLabel *shieldEverything = nullptr;
    QLabel *shieldConsonants = nullptr;
    QLabel *shieldVarious = nullptr;
    QLabel *shieldNumberLine = nullptr;

    // Instruction panels, help, quit and non-vitals.
    QPushButton *buttonInstructionsLeft = nullptr;
    QLabel *labelInstructionsLeft = nullptr;
    QPushButton *pbQuit = nullptr;
    QPushButton *buttonInstructionsRight = nullptr;
    QLabel *labelInstructionsRight = nullptr;
    QPushButton *helpButton = nullptr;
    QLabel *label_84 = nullptr;
    QPushButton *hideNonVitals = nullptr;

    // Options column with the display-mode samples.
    QLabel *labelOptions = nullptr;
    QLabel *labelKeyboardOptions = nullptr;
    QPushButton *options = nullptr;
    QFrame *vl1_13 = nullptr;
    QLabel *keyShape = nullptr;
    QFrame *vl1_11 = nullptr;
    QLabel *lettersDisplayed = nullptr;
    QLabel *lettersDisplayedPelmora = nullptr;
    QLabel *checkHide = nullptr;
    QLabel *checkShow = nullptr;
    QLabel *pelmHide = nullptr;
    QLabel *pelmShow = nullptr;
    QLabel *none_2 = nullptr;
    QLabel *none_3 = nullptr;
    QLabel *lettersDisplayed_3 = nullptr;
    QLabel *checkNone = nullptr;
    QLabel *checkRussian = nullptr;
    QLabel *checkEnglish = nullptr;
    QLabel *checkBoth = nullptr;
    QLabel *rcNone = nullptr;
    QLabel *rcRussian = nullptr;
    QLabel *rcEnglish = nullptr;
    QLabel *rc11 = nullptr;
    QLabel *rcBoth = nullptr;
    QLabel *none = nullptr;
    QLabel *russian2 = nullptr;
    QLabel *english = nullptr;
    QLabel *both = nullptr;
    QFrame *vl1_12 = nullptr;
    QLabel *lettersDisplayed_7 = nullptr;
    QLabel *lettersDisplayed_6 = nullptr;
    QLabel *lettersDisplayed_9 = nullptr;
    QLabel *lettersDisplayed_8 = nullptr;
    QFrame *frame_37 = nullptr;
    QRadioButton *keyConstant = nullptr;
    QRadioButton *keyFlash = nullptr;

    // Key map. aKeysMap3..aKeysMap5 stay single pointers: an array would take
    // the name of the button aKeysMap.
    QPushButton *aKeysMap = nullptr;
    QLabel *aKeysMap5 = nullptr;
    QLabel *aKeysMap3 = nullptr;
    QLabel *aKeysMap4 = nullptr;
    QLabel *aKeysMapPelm = nullptr;
    QLabel *aKeysMapShift = nullptr;
    QLabel *aKeysMapNormal = nullptr;
    QLabel *aKeysMapText = nullptr;

    // Row captions and bridges over the keyboard.
    QLabel *row[5] = {};
    QLabel *rowHand[5] = {}; // row1Hand..row4Hand
    QLabel *bridge[3] = {};

    // Parked hint texts, read by the match game.
    QLabel *mes[8] = {};

    // Parked pieces of the options frame.
    QLabel *optionsShield = nullptr;
    QLabel *optionsArrow[4] = {};
    QLabel *optionsText[3] = {};
    QPushButton *closeX = nullptr;

    // Parked buttons moved over the option panels when they open.
    QPushButton *openImageKeys = nullptr;
    QPushButton *clearKeysImage = nullptr;
    QPushButton *openImageKeypress = nullptr;
    QPushButton *clearKeypressImage = nullptr;
    QPushButton *openImageHighlight = nullptr;
    QPushButton *clearHighlightImage = nullptr;
    QPushButton *openImageMouseover = nullptr;
    QPushButton *clearMouseoverImage = nullptr;
    QPushButton *openImageMain = nullptr;
    QPushButton *clearMainImage = nullptr;
    QPushButton *xRayVision = nullptr;
    QPushButton *openImageFinished = nullptr;
    QPushButton *clearVanprixKeyboardImage = nullptr;
    QPushButton *openAudioPulse = nullptr;
    QPushButton *openAudio = nullptr;
    // swapGradient6, swapGradient7 and swapGradient27 live in the shared
    // gradient-editor families (swapGradient[n]).

    // Parked state groups: direction, letter set, wallpaper alignment, Pelmora row.
    QGroupBox *groupBox = nullptr;
    QRadioButton *rbReverse_2 = nullptr;
    QRadioButton *rbRandom_2 = nullptr;
    QRadioButton *rbForward_2 = nullptr;
    QGroupBox *letCharBoth = nullptr;
    QRadioButton *rbVowels = nullptr;
    QRadioButton *rbConsonants = nullptr;
    QRadioButton *rbAll = nullptr;
    QRadioButton *rbVarious = nullptr;
    QRadioButton *rbNumberLine = nullptr;
    QFrame *frame = nullptr;
    QRadioButton *alignLeft = nullptr;
    QLabel *label_2 = nullptr;
    QRadioButton *alignCenter = nullptr;
    QRadioButton *alignRight = nullptr;
    QRadioButton *middleTop = nullptr;
    QRadioButton *leftTop = nullptr;
    QRadioButton *rightTop = nullptr;
    QRadioButton *leftBottom = nullptr;
    QRadioButton *middleBottom = nullptr;
    QRadioButton *rightBottom = nullptr;
    QFrame *frame_13 = nullptr;
    QRadioButton *rbDead = nullptr;
    QRadioButton *rbLive = nullptr;

    // Walk records: the last walk run checks its button.
    QGroupBox *gbPushButtons = nullptr;
    QRadioButton *forVow = nullptr;
    QRadioButton *forCon = nullptr;
    QRadioButton *revVow = nullptr;
    QRadioButton *revCon = nullptr;
    QRadioButton *revAll = nullptr;
    QRadioButton *ranVow = nullptr;
    QRadioButton *ranCon = nullptr;
    QRadioButton *ranAll = nullptr;
    QRadioButton *fvRo = nullptr;
    QRadioButton *fvCo = nullptr;
    QRadioButton *forVar = nullptr;
    QRadioButton *forNum = nullptr;
    QRadioButton *revVar = nullptr;
    QRadioButton *revNum = nullptr;
    QRadioButton *ranVar = nullptr;
    QRadioButton *ranNum = nullptr;
    QRadioButton *forAll = nullptr;

    // The phrase table (its items are owned by the table).
    QGroupBox *wordList = nullptr;
    QTableWidget *table = nullptr;

    // Parked leftovers that no code brings into view.
    QPushButton *pbReverseVowels = nullptr;
    QPushButton *pbRandomVowels = nullptr;
    QPushButton *pbForwardVowels = nullptr;
    QLabel *rVowels = nullptr;
    QLabel *shieldVowels = nullptr;
    QLabel *cake2 = nullptr;
    QLabel *label_10 = nullptr;
    QSlider *demoSlider = nullptr;
    QLabel *label_25 = nullptr;
    QLabel *mouse_13 = nullptr;
    QPushButton *pushButton_3 = nullptr;
    QLabel *label = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *cursorImage = nullptr;
    QFrame *line = nullptr;
    QLabel *lettersDisplayed_2 = nullptr;
    QLabel *lettersDisplayed_4 = nullptr;
    QLabel *lettersDisplayed_5 = nullptr;
    QLabel *imgBack = nullptr;

    // Options menu: seven sections of title picture, caption, Show button,
    // marker and separator.
    QFrame *tableOfContents = nullptr;
    QLabel *colorMadness_2 = nullptr;
    QLabel *label_5 = nullptr;
    QPushButton *menuColorMadness = nullptr;
    QLabel *markerCm = nullptr;
    QFrame *line_6 = nullptr;
    QLabel *label_16 = nullptr;
    QLabel *label_12 = nullptr;
    QPushButton *menuVandrixKeyboard = nullptr;
    QLabel *markerVk = nullptr;
    QFrame *line_7 = nullptr;
    QLabel *label_218 = nullptr;
    QLabel *label_217 = nullptr;
    QPushButton *menuFonts = nullptr;
    QLabel *markerFonts = nullptr;
    QFrame *line_26 = nullptr;
    QLabel *vandrixKeyboard_2 = nullptr;
    QLabel *frameVandrixKeyboard_17 = nullptr;
    QPushButton *menuPhotos = nullptr;
    QLabel *markerPictures = nullptr;
    QFrame *line_27 = nullptr;
    QLabel *label_220 = nullptr;
    QLabel *label_219 = nullptr;
    QPushButton *menuShadows = nullptr;
    QLabel *markerShadows = nullptr;
    QFrame *line_8 = nullptr;
    QLabel *label_298 = nullptr;
    QLabel *label_299 = nullptr;
    QPushButton *menuAudio = nullptr;
    QLabel *markerAudio = nullptr;
    QFrame *line_28 = nullptr;
    QLabel *label_251 = nullptr;
    QLabel *label_250 = nullptr;
    QPushButton *menuGamePlay = nullptr;
    QLabel *markerExtra = nullptr;
    QLabel *mustStopGameToAccess = nullptr;

    // Tab captions of the colour panel, over its hidden tab bar.
    QFrame *frameTabShield = nullptr;
    QLabel *tabShield = nullptr;
    // labelTab1..labelTab10. labelTab alone is the Tab key's caption in the
    // keyboard area, so this family's array is labelTabs.
    QLabel *labelTabs[11] = {};

    void setupMainScreen(QWidget *centralWidget);
    void retranslateMainScreen();

private:
    void setupTopBand(QWidget *centralWidget);
    void setupSideColumns(QWidget *centralWidget);
    void setupParkedPieces(QWidget *centralWidget);
    void setupParkedGroups(QWidget *centralWidget);
    void setupWordList(QWidget *centralWidget);
    void setupTableOfContents(QWidget *centralWidget);
    void setupTabShield(QWidget *centralWidget);
    void retranslateTopBand();
    void retranslateSideColumns();
    void retranslateParked();
    void retranslateWordList();
    void retranslateTableOfContents();
};

#endif
