#ifndef PELMORA_H
#define PELMORA_H

// The main window, class pelmora: the whole state of the game and of its
// effects, and every widget through its form object `ui` (forms/ui_pelmora.h).
// There is no pelmora.cpp. The constructor is the list of its steps, in
// order, in pelmora_construct.cpp; each step's body, and every slot, lives in
// the file of its area:
//
//   pelmora_core.cpp                the windows and their navigation (start window, Start),
//                                   the seams (schedule, own timers, sound), the widget lists,
//                                   the hover filters, the secondary windows, the stacking
//   pelmora_core_intro.cpp          the intro tour (boxes and arrows) and the legend display
//                                   modes (None, lower case, upper case, Both)
//   pelmora_core_panels.cpp         the options frame sliding in and out, and each option
//                                   panel shown and hidden (colours, fonts, pictures, ...)
//   pelmora_keys.cpp                typing on the real keyboard: press and release, key-press
//                                   feedback, key and pulse sounds, the key sweep
//   pelmora_game.cpp                the match game: start and stop, letter set and direction,
//                                   entries, end of a pass, messages, clock, mascot
//   pelmora_game_walks.cpp          the twelve letter-set walks
//   pelmora_hints.cpp               next-key hints: the gold highlight and the guide lines
//   pelmora_keyfaces.cpp            a character's key and cell back to their resting look
//   pelmora_displays.cpp            the Game Play fields and headers, the demonstration
//                                   letters, the fonts of the legend rows
//   pelmora_layouts.cpp             the Pelmora row: its layout, name, look and options, and
//                                   the default layout
//   pelmora_fades.cpp               key fades, the shows over key groups, the sample fade
//   pelmora_pulses.cpp              pulses and explosions on the keyboard; the pulse GIF's
//                                   choice, size and speed on the 94 players (what is kept
//                                   for the pulse GIF is pulsegif.*)
//   pelmora_pulses_movies.cpp       the built-in key GIFs into the chosen slot, the panels'
//                                   thumbnails, the mascot spin
//   pelmora_pointer_hover.cpp       the pointer over watched widgets (the event filter):
//                                   previews, hover looks, the paint brush
//   pelmora_pointer_press.cpp       labels that act as buttons: the mouse press table
//   pelmora_colours.cpp             the 34 colour dialogs (built on first use), the colour
//                                   tabs, the start-up colour fragments, the paint tables
//   pelmora_colours_gradients.cpp   the gradient targets: the builder and each target's
//                                   controls (sliders, swap, side radios, kinds, border width)
//   pelmora_colours_gameplay.cpp    what the paint and Game Play builders show; the Game Play
//                                   pulse
//   pelmora_colours_hintlooks.cpp   what the highlight, done keys, guide lines and wallpaper
//                                   builders show
//   pelmora_colours_paint.cpp       paint mode: the paint layers and their dialogs
//   pelmora_colours_text.cpp        text colours of legends, cells, fields, and shadow colours
//   pelmora_shadows.cpp             drop shadows: the thirteen shadow groups as one table
//   pelmora_shadows_presets.cpp     the shadow presets and preset themes as step tables
//   pelmora_keyshape.cpp            key shapes: rounded squares or circles
//   pelmora_pictures.cpp            the pictures panel connected: the widgets and callbacks the
//                                   pictures' owner is given, its slots handed on to it, the
//                                   wallpaper's position and stretch, X-ray vision
//   pelmora_themes.cpp              the keyboard and paint theme files: save and open
//   pelmora_nonvitals.cpp           what play does not need, hidden and shown; the x-ray views
//                                   and the bridges
//
// The drawing helpers the areas share are effects.*, restyle.* and keylooks.*;
// the seams to time, sound, dialogs and randomness are in seams.*, the one
// to decode pictures off the GUI thread in picturedecoder.*; the pictures a
// player picks are their owner's (pictures.*: the key slots, the wallpaper,
// the pulse GIF and the road every picked picture takes), which the window
// holds and asks through its face (pictureface.h), never its headers; a
// picked picture's check, its decoders and its views are in pictureroad/;
// every file a player picks goes through filechooser.h; the rules that need
// no widget are in logic/. Below, first the structs the window keeps its
// looks in, then the class, its members grouped by area.

#include "logic/matchgame.h"
#include "logic/shadowrules.h"
#include "pictureface.h"
#include "privatefiles.h"
#include "seams.h"

#include <QColor>
#include <QColorDialog>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMovie>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QLabel;
struct ShadowGroup;
class Ui_pelmora;
class aboutWindow;
class instructions;
class makeKeyboard;
class openingWindow;
class selfExplore;
namespace settingsfile {
struct DefaultSettings;
}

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

// One side of a gradient target: its colour at the stop and its colour at 0,
// as colour texts and as the names the theme files keep, its kind (0 solid ..
// 5 repeating radial), its stop slider's position (0..10), and the fragment
// built from them.
struct GradientSide
{
    QString color;
    QString gradientColor;
    QString colorName;
    QString gradientColorName;
    int kind = 1;
    int stopPosition = 5;
    QString css;
};

// A side in one colour, its two names `name`; a null css leaves the fragment
// to be built.
inline GradientSide gradientSide(const char *colour, const char *name, const char *css = nullptr)
{
    GradientSide side;
    side.color = side.gradientColor = QString::fromLatin1(colour);
    side.colorName = side.gradientColorName = QString::fromLatin1(name);
    if (css)
        side.css = QString::fromLatin1(css);
    return side;
}

// A gradient target: a background side and a border side (the guide lines:
// the column bars and the row bars), the stop text both sides use, the
// border's width, and two flags: the target's gradient dialog was opened
// (its colour at 0 no longer follows its colour at the stop), and its
// colours are swapped.
struct GradientTarget
{
    GradientSide background;
    GradientSide border;
    QString stop = QStringLiteral(".5");
    QString borderWidth = QStringLiteral("0");
    bool gradientColorChosen = false;
    bool colorsSwapped = false;
};

// The five paint switches as the paint theme file writes them, "1" on and "0"
// off, in the order Pelmora row, background, upper case, lower case, border.
using PaintFlagTexts = std::array<QString, 5>;

// The main window: holds the whole state of the game and of its effects and
// reaches every widget through its form object `ui`. Members are declared in
// the order the program has always constructed them.
class pelmora : public QMainWindow
{
    Q_OBJECT

public:
    // AtOnce builds the whole window in the constructor (tests, tools).
    // StartWindowFirst shows the start window at once and builds the main
    // window behind it on the event loop (the program).
    enum class StartUp { AtOnce, StartWindowFirst };
    explicit pelmora(QWidget *parent = nullptr, StartUp startUp = StartUp::AtOnce);
    ~pelmora() override;

    // Builds what is still missing of the window, at once.
    void finishBuilding();
    bool isBuilt() const { return buildStep >= BuildSteps; }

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

    // The game with the direction and letter set the radio buttons hold now:
    // the rules read the choice at the moment of use.
    matchgame::MatchGame &gameAsChosen();

    void setScheduler(std::unique_ptr<Scheduler> s) { scheduler = std::move(s); }
    void setSoundPlayer(std::unique_ptr<SoundPlayer> s)
    {
        soundPlayer = std::move(s);
        listenToSoundPlayer();
    }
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
    // The Alphabet Bar cells, the key legends and the pulse labels; the
    // others one list each, in the order of the lists below.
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
    // Slides the options frame in; does nothing while it is open.
    void showFrame();
    // Closes every panel and slides the options frame out.
    void hideFrame();
    // Marks the options frame closed (clears optionsFrameOpen), despite its name.
    void tocFlagTrue();
    // The slides of the frame's pieces, each a new self-deleting animation.
    void animateOptionsShieldIn();
    void animateTableOfContentsIn();
    void animateOptionsArrow1In();
    void animateOptionsArrow2In();
    void animateOptionsArrow3In();
    void optionsText1In();
    void optionsText2In();
    void animateOptionsShieldOut();
    void animateTableOfContentsOut();
    void animateOptionsArrow1Out();
    void animateOptionsArrow2Out();
    void animateOptionsArrow3Out();
    void optionsText1Out();
    void optionsText2Out();
    // The three arrows in or out together; the two texts in or out 50 and
    // 200 ms later.
    void masterAnimateIn();
    void masterAnimateOut();
    void masterOptionsTextIn();
    void masterOptionsTextOut();
    // Each show slot toggles its panel and then closes the six others.
    void showColorMadness();
    void showFonts();
    void showPhotos();
    void showShadows();
    void showVandrixKeyboard();
    void showGamePlay();
    void showAudio();
    void hideColorMadness();
    void hideFonts();
    void hidePhotos();
    void hideShadows();
    void hideVandrixKeyboard();
    void hideGamePlay();
    void hideAudio();
    // Side toggles of the key map and the two instruction labels.
    void aKeysMap_function();
    void hideInsLeft();
    void hideInsRight();
    // One cycle of the looping intro tour; its steps light the boxes 1..4.
    void demo();
    // Hides and parks the tour's arrows and boxes.
    void hideDemo();
    void demoStep(int box);
    // The tour's last step: its arrow shows, and the next cycle is scheduled.
    void arrowShow();
    // Gives the menu buttons, sliders and a few buttons the Fusion style.
    void makePlastique();
    // Which legends the keys show: none, lower bank, upper bank or both.
    void displayNone();
    void displayDevanagari();
    void displayEnglish();
    void displayBoth();
    // The covers of the mode None over every key, shown or hidden.
    void phantomLablesShow();
    void phantomLablesHide();

    // --- Colour dialogs (built on first use) ---
    // The titles of the 34 colour dialogs, kept until each is built.
    void setUpColorDialogs();
    // The dialog of colour target n (1..34); built on first use with its
    // title, place, start colour and options.
    QColorDialog &colorDialog(int target);
    // The dialog of target n if it was ever used, else null.
    QColorDialog *colorDialogIfBuilt(int target) const;
    // A dialog's title, now or when it is built.
    void setColorDialogTitle(int target, const QString &title);

    // --- Colour targets of the done keys, the gold highlight, the guide
    //     lines, the wallpaper, the Game Play fields, the shadows and paint mode ---
    // Text colour of the done keys: live on the demonstration letters, on OK
    // also on the done keys of the pass.
    void akoFinishedKeysColor(const QColor &color);
    void newColor10(const QColor &color);
    // Background of the done keys; OK also brings the done keys and gold back.
    void akoFinishedKeysBg(const QColor &color);
    void newColor11(const QColor &color);
    // Highlight background colour on the chosen side (live and OK).
    void akoKeysBg_8(const QColor &color);
    void newColor16(const QColor &color);
    // Highlight text colours: live on their sample letter, OK stores only.
    void newColor15(const QColor &color);
    void newColor25(const QColor &color);
    // Paint colour on the chosen paint side (OK).
    void newColor23(const QColor &color);
    // Text colour of the target field, the entry field or both, and of their
    // captions with "Include Header" (live and OK).
    void ako29(const QColor &color);
    // Shadow colours of the checked groups of target 26 (the nine text and key
    // groups) or 30 (the four Game Play groups); runShadows also rebuilds the
    // shadows on screen.
    void newShadowColor(int target, const QColor &color, bool runShadows);
    // Paint toggles: choose a paint layer and open the paint colour dialog
    // (23), or for backgrounds and borders the paint gradient dialog (24).
    void rainbowUppercase();
    void rainbowLowercase();
    void rainbowBackground();
    void rainbowBorder_function();
    void rainbowPelmora();
    void rainbowBackgroundGradient();
    void rainbowBorderGradient_function();
    // What opening, OK and Cancel of a paint dialog (23, 24) do to paint mode.
    void paintDialogOpened(int target);
    void paintDialogAccepted(int target);
    void connectPaintToggles();

    // --- Colour targets at work: openers, previews, appliers, accept and
    //     reject, paint tables, and the gradient targets' builders and controls ---
    // A swatch click: raises the dialogs, shows dialog n beside the window
    // (typing goes on) and saves its colour for a Cancel.
    void enableColor(int target);
    // Raises the colour dialogs that are open, in their fixed order.
    void allRise();
    // OK of dialog n (its accepted()): marks the target accepted, raises the
    // dialogs and runs the target's OK steps.
    void colorDialogAccepted(int target);
    // Cancel, Escape or close of dialog n (its rejected()).
    void colorRejected(int target);
    // Takes the keyboard focus from the font boxes and width spin boxes.
    void clearFocusEverywhere();
    // Live previews of the legend colours (1, 2), the key colour (3) and the
    // gradient colours of the key, key-press and mouse-over targets (14, 17, 18).
    void akoKeysEng_2(const QColor &color);
    void akoKeysDev_2(const QColor &color);
    void akoKeysBg_2(const QColor &color);
    void akoKeysBg_3(const QColor &color);
    void akoKeysBg_4(const QColor &color);
    void akoKeysBg_5(const QColor &color);
    // Appliers of the legend colours and the key colour.
    void newColor1(const QColor &color);
    void newColor2(const QColor &color);
    void newColor3(const QColor &color);
    // Text colours shown on a preview letter (targets 4, 5, 7, 8).
    void newTextColor(int target, const QColor &color);
    // A gradient target's colour at the stop on the chosen side, its colour at
    // 0 too while the gradient dialog was never opened; then the builder.
    void newSolidColor(int target, const QColor &color);
    // A gradient target's colour at 0 on the chosen side, then the builder.
    void newGradientColor(int target, const QColor &color);
    // Cancel of a gradient dialog never accepted: the colour at 0 of the
    // sides a colour goes to becomes their colour (and name), then the builder.
    void flattenGradient(int target, bool withNames);
    // The paint tables from the current fragments.
    void fillRainbowE();
    void fillRainbowUp();
    void fillRainbowLow();
    void fillRainbowBg();
    void fillRainbowBorder();
    // Done keys and the gold highlight back after a restyle of the keyboard.
    void bgColorLoops();
    void bgColorLoops2();
    // Gradient target n (1 keys, 2 pressed keys, 3 hovered keys, 4 gold
    // highlight, 5 finished keys, 6 guide lines, 7 wallpaper, 8 paint, 27 Game
    // Play fields): its builder, the slot of its shape slider, stop slider,
    // swap button, side radios, kind pickers and border width controls.
    void grad(int target);
    void gradMain(int target);
    void slider_function(int target, int value);
    void swapFlag_function(int target);
    void chooseGradientSide(int target, bool border);
    void pickGradientKind(int target, int kind);
    void sliderBorderWidth_function(int target, int value);
    void sliderBorderWidth1_loops();
    // The 54 key backgrounds and 94 cell backgrounds in the plain key look.
    void restyleKeyBackgrounds();
    // The key-look previews of the colour pages: sample keys and upper letters.
    void restyleKeyPreviews();
    // During a Forward or Reverse pass with correct entries, every
    // character's look again (done keys keep their done look).
    void reapplyPassLooks();
    // A custom tab label: its page, its selected look, the others at rest.
    void chooseColourTab(int tab);

public:
    // The rows of the keyboard the option pages show samples of.
    enum class SampleRow { Keys, Upper, Lower, Pelmora };
    // The key map's sample of a row and the row's two guide-position samples:
    // the key row wears `look` as its face; a legend row wears `look` as its
    // colour, in the row's font, over a clear ground on the guide positions.
    void restyleSamples(SampleRow row, const QString &look);
    // The preview letters of the Pelmora row's pressed, hovered and
    // highlighted colours, in the row's font.
    void restylePelmoraPreviews();
    // Every key, cell and legend in the plain look of the fragments, and the
    // first `pelmoraLabels` Pelmora labels (47: the character keys', 54: all).
    void restyleKeyboardPlain(int pelmoraLabels);

public slots:

    // --- Gradient targets' own steps: gold highlight, finished keys, guide
    //     lines, wallpaper, paint, Game Play fields and the Game Play pulse ---
    // The chosen sides of gradient target n rebuilt from the shape slider's
    // kind, without the target's own restyles (the builder and the pulse).
    void buildGradientSides(int target);
    // What each builder shows once its sides are built.
    void highlightBuilt();
    void lineBarsBuilt();
    void wallpaperBuilt();
    void paintBuilt();
    void gamePlayBuilt();
    // The highlight's shape slider lights the next key once more.
    void highlightShaped();
    // The finished keys' swap: the demonstration letters, then the refresh.
    void swapGradient5_function();
    // Done keys and gold back on release of the finished keys' stop slider.
    void bgColorLoops5();
    // "On" starts the Game Play pulse (again) from where it stood, "Off" stops
    // it; the fields keep the last step's look.
    void startPulsate();
    void stopPulsate();
    // One step of the pulse: the stop moves a hundredth, the chosen fields follow.
    void pulseTick();

    // --- Key input, key-press slots, sounds and the key sweep ---
    // Pressed look, letter number, Flash restore and sound of character n (1..94).
    void key(int n);
    // Key sound from the checked sound radio.
    void audio();
    // The player's WAV file for the key sound, and for the pulse sound.
    void openAudio_Function();
    void openAudioPulse_Function();
    void applyAudioToPulse_function();
    // Hover previews of the sounds.
    void audioPlayBark();
    void audioPlayBubble();
    void audioPlayChime1();
    void audioPlayExplosion();
    void audioPlayMeow();
    void audioPlayPhoton();
    void audioPlayPhoton2();
    void audioPlayQuack();
    void audioPlayTypewriter();
    void audioUploadedAudio();
    void audioUploadedAudioPulse();
    void audioPlayWhistle();
    void audioPlayMinigun();
    // Key sweep over characters 1..33; boolFlag arms the next one.
    void startAnimation();
    void boolFlag();

    // --- Key face restore ---
    // Resting look of character n (1..94), its key and its cell.
    void changeColorBack(int n);
    // Character n's legend at rest (its paint entry while its bank is painted).
    QString restingLegendOf(int n) const;
    // Key k's home-row mark, background and Pelmora label at rest.
    void restyleKeyAtRest(int k);
    // Walk highlight of the Alphabet Bar cell of character n.
    void labelAnimate(int n);
    // Restores all 94 characters, 1 first.
    void allChangeColorBack();
    // Constructor step: the transparent layers of the keys and the Alphabet
    // Bar draw their content only (restyle.h, drawContentOnly).
    void drawKeyLayersContentOnly();
    // Re-apply every character's look (done marks included) after an option
    // change during a Forward or Reverse pass.
    void forwardIsKeyPressed_CSS();
    void reverseIsKeyPressed_CSS();

    // --- Key fades: fade-out, fade-in and shadow restore of every key, the
    //     sweeps, the fade of a correct entry and its end-of-pass show, the
    //     fade options and their example ---
    // Key numbers 1..54 (48..54 the special keys); each family is the slot
    // name with the key's number or name ("fadeOut12", "fadeInSpaceBar").
    void fadeOut(int key);
    void fadeIn(int key);
    // The key's drop shadows back from the shadow settings as they stand.
    void fadeInShadow(int key);
    // Column sweeps of all 54 keys out and in, from the left or the right.
    void fadeAll();
    void fadeAllReverse();
    // The 47 character keys fade in one after another.
    void allFadeIn();
    void allFadeInReverse();
    // A game left before its pass finished brings its faded keys back.
    void fadeOutReset();
    // Holds "Show Box Shadow" checked for a while, so fade-ins restore shadows.
    void shadow3dpart2();
    void shadow3dOnFalse_function();
    // The fade of the correct entry still in the target field.
    void startGraphicsEffects();
    // The key effect radios: "Fade Out", "Fade Out/In", "None".
    void fadeOut_function();
    void fadeInOut_function();
    void clearFade();
    // The sample key of the options panel fades while the panel is open.
    void startFade();
    void stopFade();
    void fadeOutExample();
    void fadeInExample();
    // "Clear Keys": no picture on the keys any more.
    void clearKeysImage_function();

    // --- Pointer input: hover on keys, cells and controls, the paint brush,
    //     labels as buttons ---
public:
    // One row of the mouse press handler: its number in the press order, the
    // labels that fire it (any one under the pointer; an inverted row fires
    // when none is) and its action.
    struct PressRow
    {
        int number;
        QList<QWidget *> labels;
        std::function<void()> action;
        bool inverted = false;
    };
    // The handler's one table: every area's rows in press order, collected
    // once the form is built.
    const QList<PressRow> &pressRows();
    // Each area's rows, declared beside its slots: the pointer area's own
    // (Pelmora row, guide lines, thumbnails, font boxes, key GIFs, display
    // modes), the shadow presets, corners and preset themes, the picture
    // panels' labels, and the colour area's swatches, paint pickers, tab
    // labels and gradient kind pickers.
    QList<PressRow> pointerPressRows();
    QList<PressRow> shadowPressRows();
    QList<PressRow> picturePressRows();
    QList<PressRow> colourPressRows();
    // Runs, in order, each row whose labels are under the pointer (an
    // inverted row: are not).
    void runPressRows(const QList<PressRow> &rows);
    // Each row's number and its labels' object names.
    static QList<QPair<int, QStringList>> pressRowLabels(const QList<PressRow> &rows);
    // Watched widget -> (family, number), filled at the first hover event.
    QHash<const QObject *, QPair<int, int>> hoverTargets;
    // The watched widget whose Enter or Leave is being answered.
    const QObject *hoverAnswering = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void fillHoverTargets();

public slots:

    // --- Match game, its timers and the letter-set walks ---
    // Start: ends a running pass, then clears and starts a new one.
    void matchGameEnable();
    // Stop: ends a pass without finishing it and unlocks the options.
    void matchGameDisable();
    // Empties both fields and the counts, and resets the pass.
    void clears();
    // Puts the first target of the chosen direction and letter set in place.
    void matchGameChooser();
    // The game clock on (its timer restarted) or off.
    void startCounter();
    void stopCounter();
    void changeDifficultySoft();
    void changeDifficultyStrict();
    // Empties the entry field.
    void clearUser();
    // Marks every character's key as not hidden by the random explosion.
    void randomFlags();
    // The letter set and the direction of the next pass.
    void gameisConsonants();
    void gameisVarious();
    void gameisNumberLine();
    void gameisAll();
    void makeForward();
    void makeReverse();
    void makeRandom();
    // The evaluators of one submitted entry, one per direction.
    void forwardMG();
    void reverseMG();
    void randomMG();
    // The play-again message on the message line.
    void wouldYouLikeToPlayAgain();
    // Messages of the message line and the letter-number display.
    void showHints();
    // Empties the message line.
    void clearGoodJob();
    // The letter-number display: the number of the character to type, the
    // number in letterNumberText, or nothing.
    void numToString();
    void letterOAlphabet();
    void letterOAlphabetNone();
    // The mascot: its timer and its three frames.
    void killChebTimer();
    void cheb0();
    void cheb1();
    void cheb2();
    // The twelve letter-set walks and their shields.
    void forwardConsonants();
    void forwardVarious();
    void forwardNumberLine();
    void forwardAll();
    void reverseConsonants();
    void reverseVarious();
    void reverseNumberLine();
    void reverseAll();
    void randomConsonants();
    void randomVarious();
    void randomNumberLine();
    void randomAll();
    void showShields();
    void hideShields();
    void animationOn_function();
    void animationOff_function();

    // --- Pulses, explosions and movies ---
    // The 94 pulse players: all stopped; all given the chosen GIF and speed
    // (1400 ms after the options frame closes with a pulse effect chosen).
    void stopAllMovies();
    void loadVandraxKeyboardGame();
    // The pulse animation choices of the Vandrix Keyboard panel.
    void finishedExplosion();
    void finishedButterfly();
    void finishedAngryE();
    void finishedBirdsDancing();
    // "Add ": the player's own GIF, measured and previewed, then chosen.
    void openImageFinished_Function();
    void finishedUploaded();
    // "None": the pulse effect off, every pulse label hidden.
    void clearMovies();
    // Every key whole again, no pulse label showing, the players stopped.
    void explosionOff();
    // "Clear": forgets the uploaded GIF.
    void clearVanprixKeyboardImage_function();
    // Size and speed of the pulse GIF.
    void setToFitVK_function();
    void normalSizeVK_function();
    void setMovieSpeed();
    // A Forward or Reverse entry blows the key of the character in the target
    // field away; 900 ms later the end of character n (1..94) hides its pulse
    // and may close its group.
    void gameOn();
    void explosionHidePulse(int n);
    // The pictures of a row back home.
    void move_1_27_back();
    void move_27_39_back();
    void move_40_47_back();
    // A Random entry blows its key away for 900 ms; key (1..47) comes back.
    void gameOnRandom();
    void hidePulseShowKey_Ran(int key);
    // The end-of-pass shows: a pulse on key (1..54) and its return 900 ms
    // later; the three letter-set runs; the special keys' explosions, the
    // message and the column sweep after an All pass.
    void playPulse(int key);
    void hidePulseShowKey(int key);
    void endGame1_52();
    void endGame53_94();
    void endGame94_53();
    void explosionOther(int key);
    void explosionHidePulseOther(int key);
    void whatAMess();
    void gameAllIn();
    // The built-in key GIFs: thumbnails, GIF n (1..8) into the chosen picture
    // slot, "None", and the wide keys' pictures filled or not.
    void loadGifs();
    void movie(int n);
    void movieNone_function();
    // The wide keys' pictures stretch over their keys (On) or keep their own size (Off).
    void stfOn();
    void stfOff();
    // Empty the Keypress, Highlight and Mouseover picture slots.
    void clearKeypressImage_function();
    void clearHighlightImage_function();
    void clearMouseoverImage_function();
    // "Rotate": the mascot turns five times by 45 degrees, 50 ms apart.
    void startRotate();
    void stopRotate();

    // --- Next-key hints: gold highlight and guide lines ---
    // The highlight look on, and off again, for the character in the target field.
    void goldHighOn();
    void goldHighOff();
    // "Highlight": switches the gold highlight on or off.
    void setGoldHigh();
    // After the key-press slot of character n (1..94) while the highlight is
    // on: keeps the hint on the pressed key when it carries the target.
    void keyGoldHigh(int n);
    // Guide bars behind the keys (over the wallpaper), or in front of everything.
    void lineHighlightLower();
    void lineHighlightRaise();
    // Opens or closes the guide lines' options frame.
    void lineHighOptions_function();
    // The row and column bar of the character in the target field.
    void lineHighOn();
    void lineHighOff();
    // "Lines": switches the guide lines on or off.
    void setLineHigh();

    // --- Shadows, key shapes, non-vital widgets and bridges ---
    // The thirteen drop-shadow groups: each slot runs the one shadow procedure
    // (applyShadowGroup) for its group.
    void textShadowDevanagariAbc_function();
    void textShadowDevanagariLowAbc_function();
    void textShadowDevanagari_function();
    void textShadowDevanagariLow_function();
    void textShadowEnglish_function();
    void textShadowDevanagariAbcBg_function();
    void textShadowDevanagariLowAbcBg_function();
    void shadowKeys_function();
    void shadowKeys_2_function();
    void tsGamePlayText_function();
    void tsGamePlayBg_function();
    void tsGamePlayText_2_function();
    void tsGamePlayBg_2_function();
    // "Include Header" of the target and entry shadows: re-run the checked
    // groups of that side.
    void matchThisCb_function();
    void yourEntryCb_function();
    // The tricks sliders re-run the Odd or Even key-background shadows.
    void sliderTicks_function(int);
    void sliderTicks_2_function(int);
    // Fixed shadows under the ten tab captions of the colour panel.
    void colorMadnessTabsShadow();
    // Every shadow box off and every group re-run: all shadows transparent.
    void shadowThClear();
    // The four shadow presets of the shadow panel's thumbnails.
    void shadowTh1();
    void shadowTh2();
    void shadowTh3();
    void shadowTh4();
    // The preset themes: a border half (themes 1 and 2) and a background half.
    void theme1_Background_function();
    void theme1_Border_function();
    void theme2_Background_function();
    void theme2_Border_function();
    void theme3_Background_function();
    // Normal (0) or Circle (1) keys, by the key-shape slider's position.
    void makeCircle(int);
    // "Hide"/"Show" of the non-vital widgets and the two x-ray views.
    void hideNonVitals_function();
    void xNonVitalsOff_function();
    void xNonVitalsOn_function();
    void xNonVitalsOff2_function();
    void xNonVitalsOn2_function();
    void xNonVitalsOffPhotos_function();
    void xNonVitalsOnPhotos_function();
    // The two bridges over the top letter row and the home row.
    void bridgeTop_function();
    void bridgeBottom_function();

public:
    // One run of the shadow procedure for a group: distance from its slider,
    // offset from its corner radios (and the tricks offsets), colour from its
    // box, a new effect on every target.
    void applyShadowGroup(shadowrules::Group group);
    // The widgets a group's run gives a shadow, in the order of installing
    // (the Game Play groups: the field, then its caption).
    QList<QWidget *> shadowTargets(shadowrules::Group group) const;
    // A group's stored settings and its controls.
    ShadowSettings &shadowRecord(shadowrules::Group group);
    const ShadowGroup &shadowControls(shadowrules::Group group) const;

public slots:

    // --- Target and entry displays and legend fonts ---
    // The entry field in the font of the typed character's bank (during a game).
    void set_User_StyleSheet_Uppercase();
    void set_User_StyleSheet_Lowercase();
    // The entry field by the chosen direction and letter set.
    void set_User_StyleSheet();
    // The target field upright, or both fields italic, in the target's bank.
    void set_Match_StyleSheet();
    void set_Match_StyleSheet_italic();
    // Both fields italic at the end of a pass.
    void set_final_match_stylesheet();
    // The three demonstration letters of the finished-keys colours.
    void set_dem_Text();
    void set_dem_StyleSheet();
    // "Include Header" of the Game Play colours.
    void gamePlayCb_function();
    // Font family choices of the lowercase, uppercase and Pelmora legend rows.
    void newFontLowercase();
    void newFontUppercase();
    void newFontPelmora();

    // --- Pictures and theme files: key picture slots, wallpaper, X-ray,
    //     keyboard and paint theme files ---
    // Picture slots by number: 0 Keys, 1 Keypress, 2 Highlight, 3 Mouseover.
    // Makes slot s the target of the supplied GIFs and loads the checked one.
    void chooseImageSlot(int slot);
    // Empties slot s (Keys also hides the 54 key pictures; Highlight re-lights
    // the gold highlight and restores the key where a pass ends).
    void clearImageSlot(int slot);
    // The player's own picture for slot s, measured to the key width.
    void openImageSlot_Function(int slot);
    // All filled slots at the file's own size, or at the measured fit size.
    void normalSize_function();
    void setToFit_function();
    // The wallpaper picture: open, clear, repeat, stretch, position.
    void openImageMain_Function();
    void clearMainImage_function();
    void mainRepeat();
    void mainStretchToFit();
    void mainAlign();
    // Hides (button checked) or shows the key-picture panel and the options cover.
    void xRayVisionPhotos();
    // Keyboard theme file: save, open, apply.
    void saveKeyboard_Function();
    void openKeyboard_Function();
    void loadKeyboard();
    // Paint theme file: save, open, apply (with the switch lines as read).
    void savePaint_Function();
    void openPaint_Function();
    void loadPaint1(const PaintFlagTexts &flagTexts);

    // --- Layouts: loading the Pelmora row, its name, look and options ---
    // Loads the layout of editor page 0..20 into the row (4: the Custom page's
    // cells), checks its state radio and names the row after it.
    void recieveLayout(int page);
    // Finishes a load: the row's size, style and alignment, the layout's name
    // in every place that shows it, the samples of key 1.
    void setPelmoraText();
    // Applies "./default settings.txt" (or, without it, the row's layout again).
    void loadDefaultSettings();
    // Applies the default settings read (nothing: the file did not open).
    void applyDefaultSettings(const std::optional<settingsfile::DefaultSettings> &settings);
    // The start window's default-layout line for the layout name in force and
    // the file's second line (the custom layout's name).
    static QString defaultKeyboardText(const QString &layoutName, const QString &customName);
    // The row's name once the layout a default file's first line names is
    // loaded, with the editor's name field reading customFieldName.
    static QString layoutNameOnceLoaded(const QString &lineOne, const QString &customFieldName);
    // Hides or shows the row's labels on the 47 character keys.
    void pelmHide_function();
    void pelmShow_function();
    // The apply slot of colour targets 31..34 (the row at rest, pressed,
    // hovered, highlighted).
    void newPelmoraColor(int target, const QColor &color);
    // "Live" and "Dead" while the gold highlight is on: the highlight is shown
    // again, or the row's labels go back to their resting look.
    void setPelmoraSettingsOn();
    void setPelmoraSettingsOff();
    // Shows the check marks of the legend display mode and the row's Hide/Show.
    void displayFlags();
    // Connects a newly built dialog of target 31..34 to its apply slot.
    void connectLayoutColorDialog(int target, QColorDialog &dialog);

protected:
    void timerEvent(QTimerEvent *event) override;
    // Closing the window closes (cancels) the open colour dialogs.
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // Asks for a sound file and makes it the one of `files` and `sound`,
    // with `use` enabled and checked: the checked copy of the player's
    // file, or the silent sound for a cancel. A refused file changes nothing
    // and `note` says why; false then.
    bool chooseSoundFile(QLabel *note, QStringList &files, QString &sound, QAbstractButton *use);
    // What a play of file reads: for the program's copy of a chosen sound,
    // the copy made again first where a temp cleaner took it, read through
    // the folder the program holds (file becomes the copy's path now); empty,
    // and the sound's panel says why, when the copy cannot be made again.
    QString soundToPlay(QString &file);
    // A copy that neither list nor sound names any more goes, with what the
    // sound player loaded for it.
    void dropSoundCopyIfUnnamed(const QString &copy);
    // The lists and sounds take a copy's new path when its folder moved.
    void followMovedSoundCopy(const QString &from, const QString &to);
    // A copy written again (its folder moved from `from` to `to`, or made
    // again where it lay: from and to the same) is loaded anew on its next
    // play: what the sound player kept for it goes, and a note that it
    // could not be loaded with it.
    void loadSoundCopyAnew(const QString &from, const QString &to);
    // The notes of the panels whose sound or list names file: the key
    // sound's, the pulse sound's.
    QList<QLabel *> soundNotes(const QString &file) const;
    // The sound player tells the window of a sound that could not be loaded.
    void listenToSoundPlayer();
    // Its panels say that the sound could not be loaded.
    void soundNotLoaded(const QString &file);

    // --- Building: the form's parts, then the constructor steps ---
    static constexpr int BuildSteps = 6; // the form's five parts, then the steps
    int buildStep = 0;
    void continueBuilding();
    void runBuildStep(int step);
    void showStartWindowFirst();
    // Gives the start window's default-layout line, before its first paint,
    // the text loadDefaultSettings will write there.
    void showDefaultKeyboardBeforeBuilding();
    void setDefaultKeyboardLine(const QString &text);
    void constructionSteps();

    // --- Constructor steps, in the order the constructor runs them ---
    void installHoverFilters();
    void setUpPelmoraRowLook();
    void connectGameButtons();
    void centreScoreCounts();
    void requestPlastiqueStyle();
    void plainScoreCounts();
    // Creates the start, instructions, self-exploration, keyboard editor and
    // about windows with their connections; shows only the start window.
    void createSecondaryWindows();
    void setUpInstructionButtons();
    void connectDirectionsAndChooseAll();
    void connectWalkButtons();
    void hideParkedChoosers();
    void connectGoldenHighlight();
    void layerScoreAndIntroPictures();
    void connectAnimationButtons();
    void raiseWalkShields();
    void connectOptionsFrame();
    // Every key background below its picture.
    void layerKeyPictures();
    void connectKeyGifRadios();
    void setUpIntroBoxes();
    void styleIntroBoxes();
    void connectGifFill();
    void connectKeyMapToggle();
    void setWindowIcons();
    // The font boxes take Calibri before their connections.
    void setUpFontBoxes();
    void styleGoldenHighlightButton();
    // The colour fragments of the gradient targets from their start colours.
    void buildColourFragments();
    void styleDemoLetters();
    void connectGradientControls();
    void setUpGradientSliders();
    void connectMenuButtons();
    void connectGamePlayPulse();
    void connectGradientSidesAndWidths();
    void setUpGradientSides();
    // The theme-file buttons and the picture open and clear buttons.
    void connectThemeAndPictureButtons();
    void connectPictureClears();
    void setUpPictureSlots();
    void connectPulseFitAndMovieNone();
    void connectBridges();
    void connectNonVitals();
    void connectClockButtons();
    void hideWallpaperFrame();
    void connectPulseControls();
    void connectEffectMenus();
    void connectShadows();
    // The three key effect radios.
    void connectFadeOptions();
    void lowerShadowSamples();
    // The silent sound chosen, the sound radios and file buttons connected,
    // the sounds told of their copies' moves and of the sound player's
    // failed loads.
    void setUpSounds();
    void connectKeyShapeAndTricks();
    void connectGamePlayHeader();
    void connectShadowCaptionBoxes();
    void styleCloseButton();
    void clearWallpaperPicture();
    void setUpGuideLines();
    void hideThemeNotes();
    // The start layout, the editor's load buttons, the default layout.
    void loadStartLayouts();
    void connectEditorButtons();
    // The last lowerings; the wallpaper goes under everything.
    void finishStacking();

    // Wires a colour dialog's signals when it is built.
    void connectColorDialog(int target, QColorDialog &dialog);

    void fillKeyCharsAndChebFrames();
    void centerWindow();
    // Key input: hands the entry field to the evaluator of the checked direction.
    void submitEntry();

    // --- Pulses: what the game, the panels and the timer handler call ---
    // Every key, picture and Pelmora label back whole, no pulse showing.
    void allKeysWhole();
    // The thumbnails (and the pulse preview) play only while their panel is open.
    void playPulsePanelMovies(bool open);
    void playKeyGifThumbnails(bool open);
    // One turn of the mascot.
    void rotateTick();

public:
    // --- Form ---
    Ui_pelmora *ui = nullptr;

    // --- Character list: the character of character number N at index N-1 ---
    QStringList keyChars;

    // --- The match game: pass state, counts, indices, done and hidden marks.
    //     Its rules (logic/matchgame) change it in place. ---
    matchgame::MatchGame game;

    // --- Game pace and timers ---
    // A pressed key takes its resting look back this many ms later.
    int flashDelayMs = 300;
    // Ms between two keys of a key sweep or two cells of an ordered walk;
    // each sweep started adds 1.
    int sweepStep = 50;
    // A key sweep may start; cleared while one runs.
    bool sweepIdle = true;
    // Speed (percent) of the pulse GIFs; also the ms before a judged entry is cleared.
    int pulseEffectSpeed = 100;
    // The game clock's one-second timer.
    int clockTimerId = 0;

    // --- Instruction labels ---
    bool instructionsRightShown = true;
    bool instructionsLeftShown = true;

    // --- Widget lists (non-owning; index K-1 by key, N-1 by character) ---
    // The Alphabet Bar cells of each key's lower and upper character.
    QList<QLabel *> alphabetLowerCells;
    QList<QLabel *> alphabetUpperCells;
    // The Alphabet Bar cells and their backgrounds by character.
    QList<QLabel *> alphabetCells;
    QList<QLabel *> alphabetCellBgs;
    // The keys' legends (lower: the special keys' captions too).
    QList<QLabel *> keyLowerLabels;
    QList<QLabel *> keyUpperLabels;
    // The label over each character key's legends that takes the pointer's hover.
    QList<QLabel *> keyShields;
    QList<QLabel *> keyBackgrounds;
    QList<QLabel *> keyImages;
    QList<QLabel *> keyPulseLabels;
    // The covers the legend display mode None puts over the keys.
    QList<QLabel *> keyNoneLabels;
    // The pulse players (pulseMovies) by character.
    QList<QMovie *> characterMovies;
    // The guide lines' column and row bars.
    QList<QLabel *> lineBarsVertical;
    QList<QLabel *> lineBarsHorizontal;
    QList<QLabel *> keyPelmoraLabels;

    // --- Typed character, pass length, walks and the mascot ---
    // The entry in the entry field has been judged: a further key press (Shift,
    // an arrow, an auto-repeat) must not judge it again.
    bool entryJudged = false;
    // The number after "Letter-number: " in the letter-number display.
    QString letterNumberText;
    // Ms between two cells of a random walk.
    int demoStepMs = 100;
    // The mascot's one-second timer during a game, its seconds so far, and
    // its three pictures (down, middle, up).
    int chebTimerId = 0;
    int chebTicks = 0;
    QList<QPixmap> chebFrames;

    // --- Legend display mode: which legends the keys show; each of the four
    //     flags says whether its mode is the one ---
    enum class DisplayMode { None, Lower, Upper, Both };
    DisplayMode displayMode = DisplayMode::Both;
    bool displayNoneOn() const { return displayMode == DisplayMode::None; }
    bool displayDevanagariOn() const { return displayMode == DisplayMode::Lower; }
    bool displayEnglishOn() const { return displayMode == DisplayMode::Upper; }
    bool displayBothOn() const { return displayMode == DisplayMode::Both; }

    // --- Key and character colour fragments ---
    QString lowerHighlightColorCss = QStringLiteral("color: black;");
    QString keyGoldHighColorCss = QStringLiteral("color: blue;");
    QString keypressUpperColorCss = QStringLiteral("color: blue;");
    QString upperColorCss = QStringLiteral("color: white;");
    QString lowerColorCss = QStringLiteral("color: white;");
    QString lowercaseFontCss = QStringLiteral("font-family: Calibri;");
    QString uppercaseFontCss = QStringLiteral("font-family: Calibri;");

    // --- Colour dialogs (target N at index N-1) and finished-key colours ---
    // Built on first use (colorDialog()); the titles wait here until then.
    std::unique_ptr<QColorDialog> colorDialogs[34];
    QString colorDialogTitles[34];
    QString finishedColorCss = QStringLiteral(" color: white; ");
    QString lowerPreviewFontSizeCss = QStringLiteral("font-size: 20pt;");
    QString samplePreviewFontSizeCss = QStringLiteral("font-size: 20pt;");
    QString upperPreviewFontSizeCss = QStringLiteral("font-size: 20pt;");
    // Each dialog's colour when it was last opened, given back by its Cancel.
    QColor savedDialogColors[34];
    // The intro tour has stopped for good (a game started, or the non-vital
    // widgets were hidden).
    bool introDemoOff = false;
    bool keysMapShown = true;
    // Each dialog was accepted at least once.
    bool colorAccepted[34] = {};

    // --- Key-press and mouse-over colours ---
    QString keypressLowerColorCss = QStringLiteral("color: blue;");
    QString mouseoverLowerColorCss = QStringLiteral(" color: blue; ");
    QString mouseoverUpperColorCss = QStringLiteral(" color: blue; ");

    // --- Two spare colours of the keyboard theme file ---
    QString spareThemeColors[2] = {QStringLiteral("white"), QStringLiteral("white")};

    // --- Gradient targets, in number order: 1 keys, 2 pressed keys, 3
    //     hovered keys, 4 gold highlight, 5 finished keys, 6 guide lines,
    //     7 wallpaper, 8 paint, 27 Game Play fields. Each side starts in one
    //     colour, with the name the theme files write for it. ---
    GradientTarget gradientTargets[9] = {
        {gradientSide("black", "black"), gradientSide("black", "black")},
        {gradientSide("black", "black"),
         gradientSide("black", "black",
                      "border-style:none; border-width:0px;  border-color: transparent;")},
        {gradientSide("gold", "gold"), gradientSide("gold", "gold")},
        {gradientSide("gold", "gold", "background-color: gold;"), gradientSide("gold", "gold")},
        // The finished keys have no border side.
        {gradientSide("rgb(115, 115, 115)", "rgb(115, 115, 115)"), {}},
        {gradientSide("blue", "transparent"), gradientSide("blue", "transparent")},
        {gradientSide("white", "white"), gradientSide("transparent", "rgb(115, 115, 115)")},
        {gradientSide("black", "black"), gradientSide("black", "black")},
        {gradientSide("white", "white"),
         gradientSide("black", "white", "border: 1px solid #6e6e6e;")},
    };
    // Gradient target n (1..8, 27).
    GradientTarget &gradientTarget(int number)
    {
        Q_ASSERT((number >= 1 && number <= 8) || number == 27);
        return gradientTargets[number == 27 ? 8 : number - 1];
    }
    // The targets by name.
    GradientTarget &keyGradient = gradientTargets[0];
    GradientTarget &keypressGradient = gradientTargets[1];
    GradientTarget &mouseoverGradient = gradientTargets[2];
    GradientTarget &highlightGradient = gradientTargets[3];
    GradientTarget &finishedGradient = gradientTargets[4];
    GradientTarget &lineBarGradient = gradientTargets[5];
    GradientTarget &wallpaperGradient = gradientTargets[6];
    GradientTarget &paintGradient = gradientTargets[7];
    GradientTarget &gamePlayGradient = gradientTargets[8];
    // The guide lines' two sides are the column bars and the row bars, both
    // built in the background form.
    GradientSide &lineBarVertical = lineBarGradient.background;
    GradientSide &lineBarHorizontal = lineBarGradient.border;

    // --- Options frame and panels (colour madness, fonts, photos, shadows,
    //     Vandrix keyboard, game play, audio) ---
    bool optionsFrameOpen = false;
    // Which of the seven panels is open, in the order above.
    bool panelOpenFlags[7] = {};

    // --- The Game Play gradient pulse ---
    int pulseTimerId = 0;
    // Where the pulse's stop stands (0..1), and whether it is moving down.
    float pulseStop = 0.0f;
    bool pulseFalling = false;

    // --- Paint tables: per character (then the seven special-key captions) and
    //     per key, and which parts of the keyboard take them ---
    QString characterPaintTexts[101];
    QString keyPaintBackgrounds[54];
    // The paint colour (23) or paint gradient (24) dialog is open: the pointer
    // paints what it passes over.
    bool paintSolidOpen = false;
    bool paintGradientOpen = false;
    bool rainbowPelmoraOn = false;
    bool rainbowBackgroundOn = false;
    bool rainbowUppercaseOn = false;
    bool rainbowLowercaseOn = false;
    // The paint of the two home-row marks.
    QString underScorePaintTexts[2];

    // --- Paint borders and flags, the gold highlight's upper colour and
    //     switch, the gradient kinds and stops as the theme files write them ---
    QString keyPaintBorders[54];
    bool rainbowBorderOn = false;
    // The paint border's width, which the key border controls take while
    // borders are painted.
    int paintBorderWidthValue = 0;
    QString upperHighlightColorCss = QStringLiteral("color: black;");
    // The five paint switches as the paint theme file writes them.
    PaintFlagTexts rainbowFlagTexts() const;
    bool goldHighlightOn = false;
    QString gradientSettingTexts[20];

    // --- Pictures: the key slots, the wallpaper, the pulse GIF and the road
    //     every picture a player picks takes (pictures.h does them; the
    //     window asks through their face, pictureface.h) ---
    // Made with the window, so every area may ask it; it is given the
    // widgets it writes on once they are built (setUpPictureSlots).
    std::unique_ptr<PictureFace> pictureOwner = makePictures(this);
    PictureFace &pictures() const { return *pictureOwner; }
    // Tests and benchmarks decode in their own way.
    void setPictureDecoder(std::unique_ptr<PictureDecoder> d);

    // --- Pulses and explosions: one movie per character ---
    // The explosion of the entry's key has ended: no other starts until the
    // next correct entry.
    bool explosionDone = false;
    QMovie pulseMovies[94];

    // --- Custom tab labels and theme presets ---
    // "1" for the selected tab label, which keeps its look under the pointer.
    QString tabSelectedFlags[10] = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                                    QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                    QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                    QStringLiteral("0")};
    // "0" after theme 1 or 2 is chosen: the next choice of the key border
    // side takes the theme's border kind and stop, once ("1").
    QString theme1BorderPending = QStringLiteral("2");
    QString theme2BorderPending = QStringLiteral("2");
    // A pulse animation is chosen: a correct entry blows its key away.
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
    // Ms between two pulses of an end-of-pass show.
    int endPulseStepMs = 100;
    int fadeInDurationMs = 1000;
    // The mascot's spin: its timer and the turns so far (five in all).
    int rotateTimerId = 0;
    int rotateSteps = 0;
    // Speed (percent) of the pulse players from the speed radios.
    int movieSpeed = 100;
    // The timer of the options panel's example fade.
    int fadeTimerId = 0;
    bool nonVitalsHidden = false;
    // paintGradient's gradientColorChosen as the paint theme file writes it.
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
    // The program's own copies of the sounds the player chose, checked when
    // chosen: what the two lists name and what plays, whatever becomes of
    // the player's files, and nothing else (the same bytes chosen again are
    // one copy). Declared before the sound player, so every copy outlives
    // every sound that plays it.
    PrivateFiles soundCopies;
    // A correct entry's fade ran in this pass: a pass left unfinished brings
    // the faded keys back.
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
    QString lowercaseFontName;
    QString uppercaseFontName;
    QString wallpaperImageCss;
    bool lineHighlightOn = false;
    // The guide lines' options frame is open.
    bool lineOptionsOpen = false;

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
    // A press on pelmHide hid the row, and none on pelmShow has shown it since.
    bool pelmoraRowHidden = false;
    bool pelmoraRowShown() const { return !pelmoraRowHidden; }
    QString entryColorCss = QStringLiteral("color: black;");

    // --- Secondary windows (children of the main window) ---
    // The start window.
    openingWindow *openingWin = nullptr;
    selfExplore *selfExploreWin = nullptr;
    aboutWindow *aboutWin = nullptr;
    instructions *instructionsWin = nullptr;
    makeKeyboard *keyboardEditor = nullptr;

    // --- The mouse press handler's table, collected at the first press ---
    QList<PressRow> pressTable;
    // --- Pulses and key GIFs: the eleven thumbnail players (pulse panel
    //     first, then the key GIFs; children of the window) and the mascot
    //     picture a spin turns ---
    QMovie *thumbnailMovies[11] = {};
    // The picture the mascot's spins turn, the eighths of a turn it is shown
    // turned from it, and the picture that shows it (a frame slot replacing
    // it starts a new base).
    struct MascotTurn
    {
        QPixmap base;
        int turns = 0;
        qint64 shownKey = 0;
    } mascotTurn;

    // --- Shadows, key shapes and non-vital widgets ---
    // The non-vital widgets by set, resolved from their names on first use.
    QList<QWidget *> nonVitalCommon;
    QList<QWidget *> nonVitalCheckMarks;
    QList<QWidget *> nonVitalTabGroup;
    QList<QWidget *> nonVitalOptionsLabels;
    // The character keys' squares as the form lays them out (the backslash key
    // 74 wide), kept at the first key-shape change.
    QList<QRect> keyFormSquares;

    // --- Layouts: the labels that show key 1 of the row, and the row's
    //     shadow box, whose caption is the layout's name ---
    QList<QLabel *> pelmoraSampleLabels;
    QAbstractButton *pelmoraShadowBox = nullptr;

private:
    // --- Seams ---
    std::unique_ptr<Scheduler> scheduler = std::make_unique<QtScheduler>();
    std::unique_ptr<SoundPlayer> soundPlayer = std::make_unique<QtSoundPlayer>();
    std::unique_ptr<FileDialogs> fileDialogs = std::make_unique<QtFileDialogs>();
    std::function<int()> randomSource = [] { return std::rand(); };
};

#endif
