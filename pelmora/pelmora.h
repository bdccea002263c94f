#ifndef PELMORA_H
#define PELMORA_H

#include "seams.h"

#include <QColor>
#include <QColorDialog>
#include <QList>
#include <QMainWindow>
#include <QMovie>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class Ui_pelmora;
class aboutWindow;
class instructions;
class makeKeyboard;
class openingWindow;
class selfExplore;

// One drop-shadow setting: its colour text, offset (dx, dy) and distance. The
// two key-background groups also keep the offsets of their alternate keys.
struct ShadowSettings
{
    QString color;
    int offset[2] = {};
    int distance = 0;
    int tricks1Offset[2] = {};
    int tricks2Offset[2] = {};
};

// The main window: holds the whole state of the game and of its effects and
// reaches every widget through its form object `ui`. Members are declared in
// the order the program has always constructed them.
class pelmora : public QMainWindow
{
    Q_OBJECT

public:
    explicit pelmora(QWidget *parent = nullptr);
    ~pelmora() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- Seams: time, repeating timers, sound, file dialogs, randomness ---
    // Every single shot of the window goes through here; `what` names the slot.
    void schedule(int ms, const QString &what, std::function<void()> fn);
    // Starts a repeating timer into id, stopping the one id names first.
    void startOwnTimer(int &id, int ms);
    // Kills the timer id names, if any, and sets id to 0.
    void stopOwnTimer(int &id);
    void playSound(const QString &file);
    int randomNumber() { return randomSource(); }

    void setScheduler(std::unique_ptr<Scheduler> s) { scheduler = std::move(s); }
    void setSoundPlayer(std::unique_ptr<SoundPlayer> s) { soundPlayer = std::move(s); }
    void setFileDialogs(std::unique_ptr<FileDialogs> d) { fileDialogs = std::move(d); }
    void setRandomSource(std::function<int()> r) { randomSource = std::move(r); }
    FileDialogs &dialogs() { return *fileDialogs; }

public slots:
    // --- Navigation between the windows ---
    // Shows the start window where it last was.
    void showOW();
    // "Start": shows the main window centred and closes the other windows.
    void openDevanagari();

    // --- Widget lists, each filled once by the constructor ---
    void fillLabelList();
    void fillPelmora();
    void fillBgList();
    void fillShieldList();
    void fillImgArray();
    void loadDisplayNoneArray();
    void loadMovieArray();
    void fillLinehighlightH();
    void fillLinehighlightV();
    // Marks every character as not done in this pass.
    void isKeyPressedAll();

    // --- Options frame and panels, intro demonstration, legend display modes ---

    // --- Colour dialogs ---

    // --- Key input, key-press slots, sounds and the key sweep ---

    // --- Key face restore ---

    // --- Match game, its timers and the letter-set walks ---

    // --- Next-key hints: gold highlight and guide lines ---

    // --- Target and entry displays and legend fonts ---

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void fillKeyCharsAndChebFrames();
    void centerWindow();

public:
    // --- Form ---
    Ui_pelmora *ui = nullptr;

    // --- Character list: the character of character number N at index N-1 ---
    QStringList keyChars;

    // --- Game pace, counters and indices ---
    int flashDelayMs = 300;
    int sweepStep = 50;
    bool matchGameOn = false;
    int correctCount = 0;
    int incorrectCount = 0;
    int pulseEffectSpeed = 100;
    int forwardIndex = 0;
    int reverseIndex = 93;
    int randomIndex = 0;
    int clockSeconds = 0;
    int clockTimerId = 0;
    int inARowCount = 0;

    // --- Instruction labels and the legend display mode None ---
    bool instructionsRightShown = true;
    bool instructionsLeftShown = true;
    bool displayNoneOn = false;

    // --- Widget lists (non-owning; index K-1 by key, N-1 by character) ---
    QList<QLabel *> alphabetLowerCells;
    QList<QLabel *> alphabetUpperCells;
    QList<QLabel *> alphabetCells;
    QList<QLabel *> alphabetCellBgs;
    QList<QLabel *> keyLowerLabels;
    QList<QLabel *> keyUpperLabels;
    QList<QLabel *> keyShields;
    QList<QLabel *> keyBackgrounds;
    QList<QLabel *> keyImages;
    QList<QLabel *> keyPulseLabels;
    QList<QLabel *> keyNoneLabels;
    QList<QMovie *> characterMovies;
    QList<QLabel *> lineBarsVertical;
    QList<QLabel *> lineBarsHorizontal;
    QList<QLabel *> keyPelmoraLabels;

    // --- Typed character, pass length, walks and the mascot ---
    int typedIndex = 0;
    int sequenceLength = 94;
    QString letterNumberText;
    int demoStepMs = 100;
    int chebTimerId = 0;
    int chebTicks = 0;
    QList<QPixmap> chebFrames;

    // --- Legend display modes and characters done in this pass ---
    bool displayEnglishOn = false;
    bool displayBothOn = true;
    bool displayDevanagariOn = false;
    bool keyDone[94] = {};

    // --- Key and character colour fragments ---
    QString highlightBackgroundCss = QStringLiteral("background-color: gold;");
    QString lowerHighlightColorCss = QStringLiteral("color: black;");
    QString keyGoldHighColorCss = QStringLiteral("color: blue;");
    QString keypressUpperColorCss = QStringLiteral("color: blue;");
    QString keypressBackgroundCss;
    QString upperColorCss = QStringLiteral("color: white;");
    QString lowerColorCss = QStringLiteral("color: white;");
    QString keyBackgroundCss;
    bool walkAnimationOn = true;
    QString lowercaseFontCss = QStringLiteral("font-family: Calibri;");

    // --- Colour dialogs (target N at index N-1) and finished-key colours ---
    QColorDialog colorDialogs[34];
    QString finishedColorCss = QStringLiteral(" color: white; ");
    QString finishedBackgroundCss;
    QString lowerPreviewFontSizeCss = QStringLiteral("font-size: 20pt;");
    QString samplePreviewFontSizeCss = QStringLiteral("font-size: 20pt;");
    QString upperPreviewFontSizeCss = QStringLiteral("font-size: 20pt;");
    QColor savedDialogColors[34];
    bool introDemoOff = false;
    bool keysMapShown = true;
    int randomGoal = 200;
    bool colorAccepted[34] = {};

    // --- Key-press and mouse-over colours ---
    QString keypressLowerColorCss = QStringLiteral("color: blue;");
    QString mouseoverLowerColorCss = QStringLiteral(" color: blue; ");
    QString mouseoverUpperColorCss = QStringLiteral(" color: blue; ");
    QString mouseoverBackgroundCss;
    QString keyBackgroundColor = QStringLiteral("black");
    QString highlightBackgroundGradientColor = QStringLiteral("gold");
    QString keyBackgroundGradientColor = QStringLiteral("black");

    // --- Colour names written to the theme files ---
    QString keyBackgroundColorName = QStringLiteral("black");
    QString keyBackgroundGradientColorName = QStringLiteral("black");
    QString keyBorderColorName = QStringLiteral("black");
    QString keyBorderGradientColorName = QStringLiteral("black");
    QString keypressBackgroundColorName = QStringLiteral("black");
    QString keypressBackgroundGradientColorName = QStringLiteral("black");
    QString keypressBorderColorName = QStringLiteral("black");
    QString keypressBorderGradientColorName = QStringLiteral("black");
    QString mouseoverBackgroundColorName = QStringLiteral("gold");
    QString mouseoverBackgroundGradientColorName = QStringLiteral("gold");
    QString mouseoverBorderColorName = QStringLiteral("gold");
    QString mouseoverBorderGradientColorName = QStringLiteral("gold");
    QString highlightBackgroundColorName = QStringLiteral("gold");
    QString highlightBackgroundGradientColorName = QStringLiteral("gold");
    QString highlightBorderColorName = QStringLiteral("gold");
    QString highlightBorderGradientColorName = QStringLiteral("gold");
    QString finishedBackgroundColorName = QStringLiteral("rgb(115, 115, 115)");
    QString finishedBackgroundGradientColorName = QStringLiteral("rgb(115, 115, 115)");
    QString wallpaperBorderColorName = QStringLiteral("rgb(115, 115, 115)");
    QString wallpaperBorderGradientColorName = QStringLiteral("rgb(115, 115, 115)");
    QString lineBarHorizontalColorName = QStringLiteral("transparent");
    QString lineBarHorizontalGradientColorName = QStringLiteral("transparent");
    QString lineBarVerticalColorName = QStringLiteral("transparent");
    QString lineBarVerticalGradientColorName = QStringLiteral("transparent");
    QString wallpaperBackgroundColorName = QStringLiteral("white");
    QString wallpaperBackgroundGradientColorName = QStringLiteral("white");
    QString spareThemeColors[2] = {QStringLiteral("white"), QStringLiteral("white")};
    QString paintBackgroundColorName = QStringLiteral("black");
    QString paintBackgroundGradientColorName = QStringLiteral("black");
    QString paintBorderColorName = QStringLiteral("black");
    QString paintBorderGradientColorName = QStringLiteral("black");
    QString gamePlayBackgroundColorName = QStringLiteral("white");
    QString gamePlayBackgroundGradientColorName = QStringLiteral("white");
    QString gamePlayBorderColorName = QStringLiteral("white");
    QString gamePlayBorderGradientColorName = QStringLiteral("white");

    // --- Gradient targets: key, highlight, keypress, mouse-over ---
    bool keyGradientColorChosen = false;
    bool keyColorsSwapped = false;
    QString keyGradientStop = QStringLiteral(".5");
    QString highlightBackgroundColor = QStringLiteral("gold");
    QString highlightGradientStop = QStringLiteral(".5");
    QString keypressBackgroundGradientColor = QStringLiteral("black");
    QString keypressBackgroundColor = QStringLiteral("black");
    QString keypressGradientStop = QStringLiteral(".5");
    bool keypressColorsSwapped = false;
    bool keypressGradientColorChosen = false;
    QString mouseoverBackgroundGradientColor = QStringLiteral("gold");
    QString mouseoverBackgroundColor = QStringLiteral("gold");
    QString mouseoverGradientStop = QStringLiteral(".5");
    bool mouseoverColorsSwapped = false;
    bool mouseoverGradientColorChosen = false;
    bool highlightColorsSwapped = false;
    bool highlightGradientColorChosen = false;

    // --- Gradient targets: finished keys, guide lines, wallpaper ---
    QString finishedBackgroundGradientColor = QStringLiteral("rgb(115, 115, 115)");
    QString finishedBackgroundColor = QStringLiteral("rgb(115, 115, 115)");
    QString finishedGradientStop = QStringLiteral(".5");
    bool finishedColorsSwapped = false;
    bool finishedGradientColorChosen = false;
    QString lineBarHorizontalGradientColor = QStringLiteral("blue");
    QString lineBarHorizontalColor = QStringLiteral("blue");
    QString lineBarGradientStop = QStringLiteral(".5");
    bool lineBarColorsSwapped = false;
    bool lineBarGradientColorChosen = false;
    QString lineBarVerticalColor = QStringLiteral("blue");
    QString lineBarVerticalGradientColor = QStringLiteral("blue");
    QString wallpaperBackgroundGradientColor = QStringLiteral("white");
    QString wallpaperBackgroundColor = QStringLiteral("white");
    QString wallpaperGradientStop = QStringLiteral(".5");
    bool wallpaperColorsSwapped = false;
    bool wallpaperGradientColorChosen = false;
    QString uppercaseFontCss = QStringLiteral("font-family: Calibri;");

    // --- Gradient target: the Game Play fields ---
    QString gamePlayBackgroundGradientColor = QStringLiteral("white");
    QString gamePlayBackgroundColor = QStringLiteral("white");
    QString gamePlayGradientStop = QStringLiteral(".5");
    bool gamePlayColorsSwapped = false;
    bool gamePlayGradientColorChosen = false;
    QString gamePlayBorderColor = QStringLiteral("black");
    QString gamePlayBorderGradientColor = QStringLiteral("black");
    int gamePlayBackgroundStopPosition = 5;
    int gamePlayBackgroundKind = 1;
    int gamePlayBorderKind = 1;
    QString gamePlayBorderWidth = QStringLiteral("0");
    QString gamePlayBorderCss = QStringLiteral("border: 1px solid #6e6e6e;");
    QString gamePlayBackgroundCss;
    int gamePlayBorderStopPosition = 5;

    // --- Options frame and panels (colour madness, fonts, photos, shadows,
    //     Vandrix keyboard, game play, audio) ---
    bool optionsFrameOpen = false;
    bool panelOpenFlags[7] = {};

    // --- Paint target and the Game Play gradient pulse ---
    QString paintBackgroundCss;
    int pulseTimerId = 0;
    float pulseStop = 0.0f;
    bool pulseFalling = false;
    QString paintBackgroundGradientColor = QStringLiteral("black");
    QString paintBackgroundColor = QStringLiteral("black");
    QString paintGradientStop = QStringLiteral(".5");
    bool paintColorsSwapped = false;
    bool paintGradientColorChosen = false;

    // --- Paint tables: per character (then the seven special-key captions) and
    //     per key, and which parts of the keyboard take them ---
    QString characterPaintTexts[101];
    QString keyPaintBackgrounds[54];
    bool paintSolidOpen = false;
    bool paintGradientOpen = false;
    bool rainbowPelmoraOn = false;
    bool rainbowBackgroundOn = false;
    bool rainbowUppercaseOn = false;
    bool rainbowLowercaseOn = false;
    QString underScorePaintTexts[2];

    // --- Borders of the gradient targets ---
    QString keyBorderCss;
    QString keyBorderWidth = QStringLiteral("0");
    QString keypressBorderCss =
        QStringLiteral("border-style:none; border-width:0px;  border-color: transparent;");
    QString keypressBorderWidth = QStringLiteral("0");
    QString mouseoverBorderCss;
    QString mouseoverBorderWidth = QStringLiteral("0");
    QString wallpaperBorderCss;
    QString wallpaperBorderWidth = QStringLiteral("0");
    QString keyBorderColor = QStringLiteral("black");
    QString keypressBorderColor = QStringLiteral("black");
    QString mouseoverBorderColor = QStringLiteral("gold");
    QString highlightBorderColor = QStringLiteral("gold");
    QString wallpaperBorderColor = QStringLiteral("transparent");
    QString paintBorderColor = QStringLiteral("black");
    QString keyBorderGradientColor = QStringLiteral("black");
    QString keypressBorderGradientColor = QStringLiteral("black");
    QString mouseoverBorderGradientColor = QStringLiteral("gold");
    QString highlightBorderGradientColor = QStringLiteral("gold");
    QString wallpaperBorderGradientColor = QStringLiteral("transparent");
    QString paintBorderGradientColor = QStringLiteral("black");

    // --- Gradient kinds (0 solid .. 5 repeating radial) and stop positions ---
    int keyBackgroundKind = 1;
    int keyBorderKind = 1;
    int keypressBackgroundKind = 1;
    int keypressBorderKind = 1;
    int mouseoverBackgroundKind = 1;
    int mouseoverBorderKind = 1;
    int highlightBackgroundKind = 1;
    int highlightBorderKind = 1;
    int wallpaperBackgroundKind = 1;
    int wallpaperBorderKind = 1;
    int paintBackgroundKind = 1;
    int paintBorderKind = 1;
    int keyBackgroundStopPosition = 5;
    int keyBorderStopPosition = 5;
    int keypressBackgroundStopPosition = 5;
    int keypressBorderStopPosition = 5;
    int mouseoverBackgroundStopPosition = 5;
    int mouseoverBorderStopPosition = 5;
    int highlightBackgroundStopPosition = 5;
    int highlightBorderStopPosition = 5;
    int wallpaperBackgroundStopPosition = 5;
    int wallpaperBorderStopPosition = 5;
    int paintBackgroundStopPosition = 5;
    int paintBorderStopPosition = 5;

    // --- Paint and highlight borders, paint flags ---
    QString paintBorderWidth = QStringLiteral("0");
    QString paintBorderCss;
    QString highlightBorderCss;
    QString highlightBorderWidth = QStringLiteral("0");
    QString keyPaintBorders[54];
    bool rainbowBorderOn = false;
    int paintBorderWidthValue = 0;
    QString upperHighlightColorCss = QStringLiteral("color: black;");
    // Pelmora, background, upper case, lower case, border.
    QString rainbowFlagTexts[5] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                   QStringLiteral("0"), QStringLiteral("0")};
    bool goldHighlightOn = false;
    QString gradientSettingTexts[20];

    // --- Pictures: slot flags ("1" holds a picture), paths and movies ---
    QString highlightImageFlag = QStringLiteral("0");
    QString highlightImagePath;
    QString keypressImageFlag = QStringLiteral("0");
    QString keypressImagePath;
    QString mouseoverImageFlag = QStringLiteral("0");
    QString mouseoverImagePath;
    QString keysImageFlag = QStringLiteral("0");
    QString keysImagePath;
    QString wallpaperImageFlag;
    QString wallpaperImagePath;
    QMovie keysMovie;
    QMovie keypressMovie;
    QMovie highlightMovie;
    QMovie mouseoverMovie;
    QMovie wallpaperMovie;
    QString pulseGifPath;
    QString wallpaperBackgroundCss;

    // --- Pulses and explosions: one movie per character ---
    bool explosionDone = false;
    QMovie pulseMovies[94];
    QMovie pulseMeasureMovie;
    // Per picture slot, in the order keys, keypress, highlight, mouse-over.
    QMovie slotMeasureMovie[4];
    int slotFitSize[4][2] = {{54, 54}, {54, 54}, {54, 54}, {54, 54}};
    int pulseGifSize[2] = {};
    int pulseUploadedSize[2] = {};

    // --- Custom tab labels and theme presets ---
    QString tabSelectedFlags[10] = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                                    QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                    QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                    QStringLiteral("0")};
    QString theme1BorderPending = QStringLiteral("2");
    QString theme2BorderPending = QStringLiteral("2");
    bool pulseEffectOn = false;

    // --- Drop shadows of the key legends, the Alphabet Bar and the keys ---
    ShadowSettings upperKeyShadow = {QStringLiteral("#484848"), {4, 4}, 4, {}, {}};
    ShadowSettings upperAbcShadow = {QStringLiteral("#484848"), {2, 2}, 2, {}, {}};
    ShadowSettings lowerAbcShadow = {QStringLiteral("#484848"), {2, 2}, 2, {}, {}};
    ShadowSettings oddKeyShadow = {QStringLiteral("#484848"), {4, 4}, 4, {4, 4}, {4, 4}};
    ShadowSettings upperAbcBgShadow = {QStringLiteral("#484848"), {2, 2}, 2, {}, {}};
    ShadowSettings lowerKeyShadow = {QStringLiteral("#484848"), {2, 2}, 4, {}, {}};
    ShadowSettings lowerAbcBgShadow = {QStringLiteral("#484848"), {4, 4}, 2, {}, {}};
    ShadowSettings pelmoraShadow = {QStringLiteral("#484848"), {4, 4}, 4, {}, {}};

    // --- Custom tab styles: selected, odd, even, odd hovered, even hovered ---
    QString tabStyles[5] = {
        QStringLiteral(
            "border: 3px solid  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     "
            "fx:0.5,     fy:0.5,stop: 0 gold,      stop: 1 black);background-color: "
            "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 gold,      stop: 1  "
            "black);font: 10pt 'MS Shell Dlg 2';"),
        QStringLiteral(
            "border: none; background-color: rgb(170, 0, 0);  font: 10pt 'MS Shell Dlg 2';"),
        QStringLiteral(
            "border: none; background-color: blue;           font: 10pt 'MS Shell Dlg 2';"),
        QStringLiteral(
            "border: 3px solid purple; background-color: rgb(170, 0, 0);  font: 10pt 'MS "
            "Shell Dlg 2';"),
        QStringLiteral(
            "border: 3px solid purple; background-color: blue;  font: 10pt 'MS Shell Dlg 2';")};

    // --- Effect timing, rotation and fade timers, pulse GIFs ---
    int endPulseStepMs = 100;
    int fadeInDurationMs = 1000;
    int rotateTimerId = 0;
    int rotateSteps = 0;
    int movieSpeed = 100;
    QStringList pulseGifFiles;
    QMovie pulsePreviewMovie;
    int fadeTimerId = 0;
    bool nonVitalsHidden = false;
    QString paintGradientColorChosenText;

    // --- Game Play fields: target colour and the four field shadows ---
    QString targetColorCss = QStringLiteral("color: black;");
    ShadowSettings targetTextShadow = {QStringLiteral("#484848"), {4, 4}, 4, {}, {}};
    ShadowSettings targetBgShadow = {QStringLiteral("#484848"), {4, 4}, 4, {}, {}};
    ShadowSettings entryTextShadow = {QStringLiteral("#484848"), {4, 4}, 4, {}, {}};
    ShadowSettings entryBgShadow = {QStringLiteral("#484848"), {4, 4}, 4, {}, {}};

    // --- Sounds: file names played on key presses and by the effects ---
    QString keySound;
    QString pulseSound;
    QStringList keySoundFiles;
    QStringList pulseSoundFiles;
    QString silentSound = QStringLiteral(":/new/prefix1/silence.wav");
    bool keysFaded = false;

    // --- Corner shapes of keys, cells, demonstration keys and Game Play ---
    QString keyShapeCss = QStringLiteral("border-radius: 10px;");
    QString cellShapeCss = QStringLiteral("border-radius: 10px;");
    QString demoKeyShapeCss = QStringLiteral("border-radius: 10px;");
    QString demoCellShapeCss = QStringLiteral("border-radius: 10px;");
    QString gamePlayShapeCss = QStringLiteral("border-radius: 10px;");
    // Its distance stays 0 until its slider is first moved.
    ShadowSettings evenKeyShadow = {QStringLiteral("#484848"), {4, 4}, 0, {4, 4}, {4, 4}};

    // --- End of pass, fonts, exploded keys, wallpaper and guide lines ---
    bool passFinished = false;
    QString lowercaseFontName;
    QString uppercaseFontName;
    bool keyHidden[94] = {};
    QString wallpaperImageCss;
    bool lineHighlightOn = false;
    bool lineOptionsOpen = false;
    QString lineBarHorizontalCss;
    QString lineBarVerticalCss;

    // --- Theme files: first and second line markers, file names ---
    QString keyboardThemeKind = QStringLiteral("0");
    QString paintThemeKind = QStringLiteral("1");
    QString layoutKind = QStringLiteral("2");
    QString themeFileName;
    QString lastThemeFileName;

    // --- Pelmora row: paint, colours, font, layout and visibility ---
    QString pelmoraPaintTexts[54];
    QString pelmoraColorCss = QStringLiteral(" color: white; ");
    QString pelmoraKeypressColorCss = QStringLiteral("color: blue;");
    QString pelmoraMouseoverColorCss = QStringLiteral(" color: blue; ");
    QString pelmoraHighlightColorCss = QStringLiteral("color: black;");
    QString pelmoraFontCss;
    QString pelmoraLayoutName;
    QString pelmoraFontName;
    QString pelmoraFontSizeCss;
    bool pelmoraRowHidden = false;
    bool pelmoraRowShown = true;
    QString entryColorCss = QStringLiteral("color: black;");

    // --- Secondary windows (children of the main window) ---
    openingWindow *openingWin = nullptr;
    selfExplore *selfExploreWin = nullptr;
    aboutWindow *aboutWin = nullptr;
    instructions *instructionsWin = nullptr;
    makeKeyboard *keyboardEditor = nullptr;

private:
    // --- Seams ---
    std::unique_ptr<Scheduler> scheduler = std::make_unique<QtScheduler>();
    std::unique_ptr<SoundPlayer> soundPlayer = std::make_unique<QtSoundPlayer>();
    std::unique_ptr<FileDialogs> fileDialogs = std::make_unique<QtFileDialogs>();
    std::function<int()> randomSource = [] { return std::rand(); };
};

#endif
