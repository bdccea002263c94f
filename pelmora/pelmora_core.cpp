/*
 * Fills the main window's per-key and per-cell widget lists from the generated form and sets their
 * starting visibility and stacking. It also creates and wires the secondary windows, and holds
 * small helpers for timers, scheduled calls and sounds. The lists are built from the form's
 * 1-based arrays into 0-based lists, and several are kept parallel so one index reaches related
 * widgets of the same key. The constructor steps here rely on earlier ones: the hover filters walk
 * alphabetCells, so fillLabelList must run before installHoverFilters, and layerKeyPictures needs
 * fillBgList and fillImgArray done.
 */
#include "pelmora.h"
#include "windowplacement.h"

#include "aboutwindow.h"
#include "forms/ui_aboutwindow.h"
#include "forms/ui_instructions.h"
#include "forms/ui_openingwindow.h"
#include "forms/ui_pelmora.h"
#include "forms/ui_selfexplore.h"
#include "instructions.h"
#include "logic/charmap.h"
#include "makekeyboard.h"
#include "openingwindow.h"
#include "selfexplore.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace {

// The background, picture and caption labels of special key `key` (48..54).
struct SpecialKeyLabels
{
    QLabel *background;
    QLabel *picture;
    QLabel *caption;
};

// The default branch returns the space bar's labels for Spacebar and also for any key value not
// listed, so an out-of-range key silently yields the space bar's labels.
SpecialKeyLabels specialKeyLabels(const Ui_pelmora *ui, int key)
{
    switch (key) {
    case charmap::BackSpace:
        return {ui->bgBackSpace, ui->imgBackSpace, ui->labelBackSpace};
    case charmap::Tab:
        return {ui->bgTab, ui->imgTab, ui->labelTab};
    case charmap::CapsLock:
        return {ui->bgCapsLock, ui->imgCapsLock, ui->labelCapsLock};
    case charmap::Enter:
        return {ui->bgEnter, ui->imgEnter, ui->labelEnter};
    case charmap::ShiftLeft:
        return {ui->bgShiftLeft, ui->imgShiftLeft, ui->labelShiftLeft};
    case charmap::ShiftRight:
        return {ui->bgShiftRight, ui->imgShiftRight, ui->labelShiftRight};
    default:
        return {ui->bgSpacebar, ui->imgSpacebar, ui->labelSpacebar};
    }
}

// Shared by setWindowIcons for the main, start and instructions windows.
const QString englishIcon = QStringLiteral(":/new/prefix1/english.gif");

} // namespace

pelmora::~pelmora()
{
    // ui is allocated in the constructor's initialiser list and owned only by this window.
    delete ui;
}

void pelmora::showOW()
{
    openingWin->show();
}

void pelmora::openDevanagari()
{
    // Shown first: the start window, which closes next, ends the program
    // when it closes while the main window is hidden.
    show();
    // Centred after show(), while the window is on screen; the four secondary windows are closed
    // before demo() starts.
    centerWindow();
    instructionsWin->close();
    selfExploreWin->close();
    aboutWin->close();
    keyboardEditor->close();
    demo();
}

void pelmora::centerWindow()
{
    centerOnPrimaryScreen(this);
}

void pelmora::fillKeyCharsAndChebFrames()
{
    // keyChars[n-1] holds the text of form cell r[n]; the form's array is 1-based, so index 0 of r
    // is never read.
    for (int n = 1; n <= charmap::CharacterCount; ++n)
        keyChars.append(ui->r[n]->text());
    // The frames are appended in the order down, middle, up, so chebFrames index 0 is the down
    // frame the picture starts on.
    for (const char *frame :
         {":/new/prefix1/chdown.png", ":/new/prefix1/chmiddle.png", ":/new/prefix1/chup.png"})
        chebFrames.append(QPixmap(QString::fromLatin1(frame)));
    ui->piclabel1->setPixmap(chebFrames.at(0));
}

void pelmora::fillLabelList()
{
    // alphabetLowerCells and alphabetUpperCells are indexed by key, k-1, and hold the cell of that
    // key's lower or upper character.
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
        alphabetLowerCells.append(ui->r[charmap::lowerCharacterOfKey(k)]);
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
        alphabetUpperCells.append(ui->r[charmap::upperCharacterOfKey(k)]);
    for (int n = 1; n <= charmap::CharacterCount; ++n)
        alphabetCells.append(ui->r[n]);
    for (int n = 1; n <= charmap::CharacterCount; ++n)
        alphabetCellBgs.append(ui->rbg[n]);
    // Lowering each cell background puts it below the cell label it sits behind.
    for (QLabel *cellBackground : qAsConst(alphabetCellBgs))
        cellBackground->lower();

    for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
        keyLowerLabels.append(ui->r_2[charmap::lowerCharacterOfKey(k)]);
    // The special captions follow the character keys in specialKeysInKeyOrder, while
    // keyBackgrounds and keyImages use specialKeysInListOrder, so a special key's index here need
    // not match its index in those two lists.
    for (int key : charmap::specialKeysInKeyOrder)
        keyLowerLabels.append(specialKeyLabels(ui, key).caption);
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
        keyUpperLabels.append(ui->r_2[charmap::upperCharacterOfKey(k)]);
    for (int k = 1; k <= charmap::KeyCount; ++k)
        keyPulseLabels.append(ui->pulsate[k]);
    // The pulse labels start hidden.
    for (QLabel *pulse : qAsConst(keyPulseLabels))
        pulse->hide();
}

void pelmora::fillPelmora()
{
    for (int k = 1; k <= charmap::KeyCount; ++k)
        keyPelmoraLabels.append(ui->u[k]);
}

void pelmora::fillBgList()
{
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
        keyBackgrounds.append(ui->bg[k]);
    // keyBackgrounds and keyImages are built the same way, character keys then
    // specialKeysInListOrder, so index i of both belongs to the same key.
    for (int key : charmap::specialKeysInListOrder)
        keyBackgrounds.append(specialKeyLabels(ui, key).background);
}

void pelmora::fillShieldList()
{
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
        keyShields.append(ui->shield[k]);
    // Above the legends of its key, the shield receives the pointer's hover.
    for (QLabel *shield : qAsConst(keyShields)) {
        shield->installEventFilter(this);
        shield->raise();
    }
}

void pelmora::fillImgArray()
{
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
        keyImages.append(ui->img[k]);
    for (int key : charmap::specialKeysInListOrder)
        keyImages.append(specialKeyLabels(ui, key).picture);
}

void pelmora::loadDisplayNoneArray()
{
    for (int k = 1; k <= charmap::KeyCount; ++k)
        keyNoneLabels.append(ui->displayNone[k]);
    for (QLabel *cover : qAsConst(keyNoneLabels))
        cover->hide();
}

void pelmora::loadMovieArray()
{
    // QMovie is a QObject and cannot be copied, so characterMovies holds pointers to the movies in
    // pulseMovies.
    for (QMovie &movie : pulseMovies)
        characterMovies.append(&movie);
}

void pelmora::fillLinehighlightH()
{
    // Eight horizontal bars: h[1..4] first, then h_2[1..4].
    for (int n = 1; n <= 4; ++n)
        lineBarsHorizontal.append(ui->h[n]);
    for (int n = 1; n <= 4; ++n)
        lineBarsHorizontal.append(ui->h_2[n]);
    for (QLabel *bar : qAsConst(lineBarsHorizontal)) {
        bar->hide();
        // Each bar takes the stylesheet lineBarHorizontal.css holds at this call; a later change
        // to that css reaches the bars only if they are restyled.
        bar->setStyleSheet(lineBarHorizontal.css);
    }
}

void pelmora::fillLinehighlightV()
{
    for (int n = 1; n <= 29; ++n)
        lineBarsVertical.append(ui->v[n]);
    for (QLabel *bar : qAsConst(lineBarsVertical)) {
        bar->hide();
        bar->setStyleSheet(lineBarVertical.css);
    }
}

void pelmora::isKeyPressedAll()
{
    game.isKeyPressedAll();
}

void pelmora::schedule(int ms, const QString &what, std::function<void()> fn)
{
    // The window is passed as the context object of the scheduled call, and what is the label
    // given with it.
    scheduler->schedule(ms, what, this, std::move(fn));
}

void pelmora::startOwnTimer(int &id, int ms)
{
    // Stopping first means a second start replaces the running timer: with id 5 running, the call
    // kills 5 and stores the new id, so no timer is left running without its id.
    stopOwnTimer(id);
    id = startTimer(ms, Qt::CoarseTimer);
}

void pelmora::stopOwnTimer(int &id)
{
    // Zero marks no timer; resetting to 0 makes a second stop a no-op.
    if (id != 0)
        killTimer(id);
    id = 0;
}

void pelmora::playSound(const QString &file)
{
    // An empty file name plays nothing.
    if (file.isEmpty())
        return;
    QString name = file;
    // A local copy of the name is handed to soundToPlay and then to the player with the source it
    // returns; an empty source plays nothing.
    const QString source = soundToPlay(name);
    if (!source.isEmpty())
        soundPlayer->play(name, source);
}

// ---------------------------------------------------------------------------
// Constructor steps of the core

void pelmora::installHoverFilters()
{
    // Hover on the Alphabet Bar cells and on the named hover targets.
    for (QLabel *cell : qAsConst(alphabetCells))
        cell->installEventFilter(this);
    ui->labelOptions->lower();
    ui->labelScoreboard->lower();
    // Display-mode pictures, special-key captions, border-width spin boxes,
    // custom tab labels (labelTab1..labelTab10; plain labelTab is the Tab
    // key's caption) and sound previews.
    QList<QWidget *> hoverTargets = {
        ui->rcNone,         ui->rcRussian,      ui->rcEnglish,
        ui->rcBoth,         ui->labelCapsLock,  ui->labelSpacebar,
        ui->labelEnter,     ui->labelBackSpace, ui->labelTab,
        ui->labelShiftLeft, ui->labelShiftRight};
    // The border-width spin boxes are the ones numbered 1 to 5 and 27.
    for (int target : {1, 2, 3, 4, 5, 27})
        hoverTargets << ui->spinBox[target];
    for (int n = 1; n <= 10; ++n)
        hoverTargets << ui->labelTabs[n];
    hoverTargets << ui->playBark << ui->playBubble << ui->playChime1 << ui->playExplosion
                 << ui->playMeow << ui->playPhoton << ui->playPhoton2 << ui->playQuack
                 << ui->playTypewriter << ui->playUploadedAudio << ui->playWhistle
                 << ui->playMinigun << ui->playUploadedAudioPulse;
    for (QWidget *target : hoverTargets)
        target->installEventFilter(this);
}

void pelmora::requestPlastiqueStyle()
{
    // Qt 5 ships no "Plastique" style; when the factory has none, the window
    // keeps the application's style.
    if (QStyle *plastique = QStyleFactory::create(QStringLiteral("Plastique"))) {
        // QStyleFactory::create returns a style the caller owns and setStyle does not take
        // ownership, so parenting it to the window deletes it with the window.
        plastique->setParent(this);
        setStyle(plastique);
    }
}

void pelmora::createSecondaryWindows()
{
    // The secondary windows. Only the start window is shown; the main window
    // stays hidden until "Start".
    // Already there when it was shown before the main window was built.
    if (!openingWin)
        openingWin = new openingWindow(this);
    // show() is called even when the start window is already visible from showStartWindowFirst.
    openingWin->show();
    const Ui_openingWindow *ow = openingWin->ui;

    instructionsWin = new instructions(this);
    connect(ow->openInstructions, &QPushButton::clicked, instructionsWin, &QWidget::show);
    connect(instructionsWin->ui->mgExitButton, &QPushButton::clicked, instructionsWin,
            &QWidget::hide);
    // Connections to one signal run in the order they were made, so the main window is shown by
    // openDevanagari before the start window closes on the next connection.
    connect(ow->startLearnRussianTyping, &QPushButton::clicked, this, &pelmora::openDevanagari);
    connect(ow->startLearnRussianTyping, &QPushButton::clicked, openingWin, &QWidget::close);
    connect(ow->owExitPushButton, &QPushButton::clicked, openingWin, &QWidget::close);

    selfExploreWin = new selfExplore(this);
    connect(ow->owInstructionsForSE, &QPushButton::clicked, selfExploreWin, &QWidget::show);
    connect(selfExploreWin->ui->seExitbutton, &QPushButton::clicked, selfExploreWin,
            &QWidget::hide);
    // The hide followed by show brings the start window back on screen when the self-explore
    // window closes; the same pair follows the keyboard editor and the about window.
    connect(selfExploreWin->ui->seExitbutton, &QPushButton::clicked, openingWin, &QWidget::hide);
    connect(selfExploreWin->ui->seExitbutton, &QPushButton::clicked, openingWin, &QWidget::show);

    keyboardEditor = new makeKeyboard(this);
    connect(ow->openMakeKeyboard, &QPushButton::clicked, keyboardEditor, &QWidget::show);
    connect(keyboardEditor, &makeKeyboard::closeRequested, keyboardEditor, &QWidget::hide);
    connect(keyboardEditor, &makeKeyboard::closeRequested, openingWin, &QWidget::hide);
    connect(keyboardEditor, &makeKeyboard::closeRequested, openingWin, &QWidget::show);

    aboutWin = new aboutWindow(this);
    connect(ow->owAboutButton, &QPushButton::clicked, aboutWin, &QWidget::show);
    connect(aboutWin->ui->awExitButton, &QPushButton::clicked, aboutWin, &QWidget::hide);
    connect(aboutWin->ui->awExitButton, &QPushButton::clicked, openingWin, &QWidget::hide);
    connect(aboutWin->ui->awExitButton, &QPushButton::clicked, openingWin, &QWidget::show);

    // The window that opens goes in front of the start window.
    connect(ow->openInstructions, &QPushButton::clicked, openingWin, &QWidget::lower);
    connect(ow->owInstructionsForSE, &QPushButton::clicked, openingWin, &QWidget::lower);
    connect(ow->owExploreTheWorld, &QPushButton::clicked, openingWin, &QWidget::lower);
    connect(ow->owAboutButton, &QPushButton::clicked, openingWin, &QWidget::lower);
    connect(ow->openInstructions, &QPushButton::clicked, instructionsWin, &QWidget::raise);
    connect(ow->owInstructionsForSE, &QPushButton::clicked, selfExploreWin, &QWidget::raise);
    connect(ow->owAboutButton, &QPushButton::clicked, aboutWin, &QWidget::raise);

    // A title bar without close, minimise or maximise buttons: these windows
    // are left only through their own "Close Window" buttons.
    const Qt::WindowFlags titleOnly = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    // The keyboard editor gets these flags too, although it is closed through its closeRequested
    // signal.
    instructionsWin->setWindowFlags(titleOnly);
    selfExploreWin->setWindowFlags(titleOnly);
    aboutWin->setWindowFlags(titleOnly);
    keyboardEditor->setWindowFlags(titleOnly);
}

void pelmora::setUpInstructionButtons()
{
    ui->display[3]->show();
    connect(ui->buttonInstructionsRight, &QPushButton::clicked, this, &pelmora::hideInsRight);
    connect(ui->buttonInstructionsLeft, &QPushButton::clicked, this, &pelmora::hideInsLeft);
    ui->buttonInstructionsRight->raise();
    ui->buttonInstructionsLeft->raise();
    ui->wordList->hide();
}

void pelmora::layerKeyPictures()
{
    // Each key background ends up below its picture.
    for (QLabel *picture : qAsConst(keyImages))
        picture->lower();
    for (QLabel *background : qAsConst(keyBackgrounds))
        background->lower();
}

void pelmora::setWindowIcons()
{
    setWindowIcon(QIcon(englishIcon));
    openingWin->setWindowIcon(QIcon(englishIcon));
    instructionsWin->setWindowIcon(QIcon(englishIcon));
}

// The last touches: guide-line captions lowered, font boxes locked until a
// game's letters are chosen, and the wallpaper under everything.
void pelmora::finishStacking()
{
    ui->linePositionBG[1]->lower();
    ui->linePositionBG[2]->lower();
    ui->lhVertDisplay_3->lower();
    ui->liHordisplay_2->lower();

    // The font boxes are disabled here.
    ui->fontComboBoxUppercase->setEnabled(false);
    ui->fontComboBoxLowercase->setEnabled(false);
    ui->fontComboBoxPelmora->setEnabled(false);
    // The wallpaper lies below every other widget of the window.
    ui->wallpaper->setStyleSheet(
        QStringLiteral("background-color: white; border:none; border-radius: 0px;"));
    // Lowered as the last stacking step, so no later lower() puts another widget beneath it.
    ui->wallpaper->lower();
}
