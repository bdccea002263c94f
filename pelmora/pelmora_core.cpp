#include "pelmora.h"
#include "windowplacement.h"

#include "aboutwindow.h"
#include "forms/ui_aboutwindow.h"
#include "forms/ui_instructions.h"
#include "forms/ui_makekeyboard.h"
#include "forms/ui_openingwindow.h"
#include "forms/ui_pelmora.h"
#include "forms/ui_selfexplore.h"
#include "instructions.h"
#include "logic/charmap.h"
#include "makekeyboard.h"
#include "openingwindow.h"
#include "resourcesinit.h"
#include "selfexplore.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace {

// The background fragment of a gradient target as the constructor first builds
// it: a vertical gradient from the gradient colour to the colour at the stop.
QString verticalGradientCss(const QString &gradientColor, const QString &stop, const QString &color)
{
    return QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 ")
           + gradientColor + QStringLiteral(", stop: ") + stop + QStringLiteral("  ") + color
           + QStringLiteral(");");
}

// The background, picture and caption labels of special key `key` (48..54).
struct SpecialKeyLabels
{
    QLabel *background;
    QLabel *picture;
    QLabel *caption;
};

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

const QString englishIcon = QStringLiteral(":/new/prefix1/english.gif");

// The twelve letter-set walk buttons in the order their signals are wired.
std::array<QPushButton *, 12> walkButtons(const Ui_pelmora *ui)
{
    return {ui->pbForwardConsonants, ui->pbForwardVarious,   ui->pbForwardNumberLine,
            ui->pbForwardAll,        ui->pbReverseConsonants, ui->pbReverseVarious,
            ui->pbReverseNumberLine, ui->pbReverseAll,        ui->pbRandomConsonants,
            ui->pbRandomVarious,     ui->pbRandomNumberLine,  ui->pbRandomAll};
}

} // namespace

pelmora::pelmora(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_pelmora)
{
    // The pictures live in a static library: make sure they are registered.
    initPelmoraResources();
    ui->setupUi(this);
    setFixedSize(width(), height());

    ui->rbForward_2->setChecked(true);
    randomFlags();
    fillKeyCharsAndChebFrames();
    fillLabelList();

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

    pelmoraFontSizeCss = QStringLiteral(" font-size: 20px; ");
    fillPelmora();
    fillBgList();
    fillShieldList();

    connect(ui->pbQuit, &QPushButton::clicked, this, &QWidget::close);
    // Start clears and switches the game on before the first target is
    // chosen; the clock starts last.
    connect(ui->start, &QPushButton::clicked, this, &pelmora::matchGameEnable);
    connect(ui->start, &QPushButton::clicked, this, &pelmora::matchGameChooser);
    connect(ui->stop, &QPushButton::clicked, this, &pelmora::matchGameDisable);
    connect(ui->soft, &QPushButton::clicked, this, &pelmora::changeDifficultySoft);
    connect(ui->strict, &QPushButton::clicked, this, &pelmora::changeDifficultyStrict);
    ui->soft->setChecked(true);
    ui->strict->setChecked(false);
    changeDifficultySoft();
    connect(ui->start, &QPushButton::clicked, this, &pelmora::startCounter);
    connect(ui->stop, &QPushButton::clicked, this, &pelmora::stopCounter);
    connect(ui->helpButton, &QPushButton::clicked, this, &pelmora::showOW);

    ui->labelCorrect->setAlignment(Qt::AlignCenter);
    ui->labelIncorrect->setAlignment(Qt::AlignCenter);

    // Qt 5 ships no "Plastique" style; when the factory has none, the window
    // keeps the application's style.
    if (QStyle *plastique = QStyleFactory::create(QStringLiteral("Plastique"))) {
        plastique->setParent(this);
        setStyle(plastique);
    }

    const QString plainCount = QStringLiteral("background-color: transparent; font-style:normal;");
    ui->labelCorrect->setStyleSheet(plainCount);
    ui->labelIncorrect->setStyleSheet(plainCount);

    // The secondary windows. Only the start window is shown; the main window
    // stays hidden until "Start".
    openingWin = new openingWindow(this);
    openingWin->show();
    const Ui_openingWindow *ow = openingWin->ui;

    instructionsWin = new instructions(this);
    connect(ow->openInstructions, &QPushButton::clicked, instructionsWin, &QWidget::show);
    connect(instructionsWin->ui->mgExitButton, &QPushButton::clicked, instructionsWin,
            &QWidget::hide);
    connect(ow->startLearnRussianTyping, &QPushButton::clicked, this, &pelmora::openDevanagari);
    connect(ow->startLearnRussianTyping, &QPushButton::clicked, openingWin, &QWidget::close);
    connect(ow->owExitPushButton, &QPushButton::clicked, openingWin, &QWidget::close);

    selfExploreWin = new selfExplore(this);
    connect(ow->owInstructionsForSE, &QPushButton::clicked, selfExploreWin, &QWidget::show);
    connect(selfExploreWin->ui->seExitbutton, &QPushButton::clicked, selfExploreWin,
            &QWidget::hide);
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
    instructionsWin->setWindowFlags(titleOnly);
    selfExploreWin->setWindowFlags(titleOnly);
    aboutWin->setWindowFlags(titleOnly);
    keyboardEditor->setWindowFlags(titleOnly);

    ui->display[3]->show();
    connect(ui->buttonInstructionsRight, &QPushButton::clicked, this, &pelmora::hideInsRight);
    connect(ui->buttonInstructionsLeft, &QPushButton::clicked, this, &pelmora::hideInsLeft);
    ui->buttonInstructionsRight->raise();
    ui->buttonInstructionsLeft->raise();
    ui->wordList->hide();

    connect(ui->rbReverse_2, &QRadioButton::clicked, this, &pelmora::makeReverse);
    connect(ui->rbForward_2, &QRadioButton::clicked, this, &pelmora::makeForward);
    ui->rbAll->setChecked(true);
    gameisAll();
    ui->typeOfGame->setText(QStringLiteral("a - ?"));
    makeForward();

    // Each walk button runs its walk, then shows the set's first letters.
    connect(ui->pbForwardConsonants, &QPushButton::clicked, this, &pelmora::forwardConsonants);
    connect(ui->pbForwardVarious, &QPushButton::clicked, this, &pelmora::forwardVarious);
    connect(ui->pbForwardNumberLine, &QPushButton::clicked, this, &pelmora::forwardNumberLine);
    connect(ui->pbForwardAll, &QPushButton::clicked, this, &pelmora::forwardAll);
    connect(ui->pbReverseConsonants, &QPushButton::clicked, this, &pelmora::reverseConsonants);
    connect(ui->pbReverseVarious, &QPushButton::clicked, this, &pelmora::reverseVarious);
    connect(ui->pbReverseNumberLine, &QPushButton::clicked, this, &pelmora::reverseNumberLine);
    connect(ui->pbReverseAll, &QPushButton::clicked, this, &pelmora::reverseAll);
    connect(ui->pbRandomConsonants, &QPushButton::clicked, this, &pelmora::randomConsonants);
    connect(ui->pbRandomVarious, &QPushButton::clicked, this, &pelmora::randomVarious);
    connect(ui->pbRandomNumberLine, &QPushButton::clicked, this, &pelmora::randomNumberLine);
    connect(ui->pbRandomAll, &QPushButton::clicked, this, &pelmora::randomAll);
    // After the walks, so the set's radio button is checked when they run.
    for (QPushButton *walk : walkButtons(ui))
        connect(walk, &QPushButton::clicked, this, &pelmora::set_dem_Text);
    for (QPushButton *walk : walkButtons(ui))
        connect(walk, &QPushButton::clicked, this, &pelmora::set_dem_StyleSheet);

    ui->rbAll->hide();
    ui->rbConsonants->hide();
    ui->groupBox->hide();
    ui->gbPushButtons->hide();
    ui->letCharBoth->hide();
    animationOn_function();
    connect(ui->goldenHighlight, &QPushButton::clicked, this, &pelmora::setGoldHigh);
    ui->goldenHighlight->setEnabled(false);
    ui->lineHighlight->setEnabled(false);

    isKeyPressedAll();
    ui->display[3]->raise();
    hideShields();

    ui->letterOfAlphabet2->raise();
    ui->circleFour->lower();
    ui->circleOne->lower();
    ui->circleThree->lower();
    ui->circleTwo->lower();
    ui->piclabel1->lower();
    connect(ui->animationOff, &QPushButton::clicked, this, &pelmora::animationOff_function);
    connect(ui->animationOn, &QPushButton::clicked, this, &pelmora::animationOn_function);

    ui->shieldConsonants->raise();
    ui->shieldVarious->raise();
    ui->shieldNumberLine->raise();
    ui->shieldStart->raise();
    connect(ui->options, &QPushButton::clicked, this, &pelmora::showFrame);
    connect(ui->closeX, &QPushButton::clicked, this, &pelmora::hideFrame);

    // Each key background ends up below its picture.
    fillImgArray();
    for (QLabel *picture : qAsConst(keyImages))
        picture->lower();
    for (QLabel *background : qAsConst(keyBackgrounds))
        background->lower();

    for (int n = 1; n <= 4; ++n)
        ui->demo[n]->lower();
    for (int n : {1, 2, 3, 6})
        ui->arrow[n]->hide();
    ui->framePhotos->hide();
    makePlastique();
    for (int n = 1; n <= 4; ++n)
        ui->demo[n]->setStyleSheet(
            QStringLiteral("background-color: transparent; border: 0px solid transparent;"));
    connect(ui->aKeysMap, &QPushButton::clicked, this, &pelmora::aKeysMap_function);

    setWindowIcon(QIcon(englishIcon));
    openingWin->setWindowIcon(QIcon(englishIcon));
    instructionsWin->setWindowIcon(QIcon(englishIcon));

    // The font boxes take their font before anything listens to them.
    const QFont calibri(QStringLiteral("Calibri"));
    ui->fontComboBoxLowercase->setCurrentFont(calibri);
    ui->fontComboBoxUppercase->setCurrentFont(calibri);
    ui->fontComboBoxPelmora->setCurrentFont(calibri);
    // The index signal fires with the text one; the slots read the box's text.
    connect(ui->fontComboBoxLowercase, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &pelmora::newFontLowercase);
    connect(ui->fontComboBoxUppercase, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &pelmora::newFontUppercase);
    connect(ui->fontComboBoxPelmora, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &pelmora::newFontPelmora);

    // Made while the highlight was still plain gold; it keeps that look.
    ui->goldenHighlight->setStyleSheet(keyShapeCss + highlightBackgroundCss
                                       + upperHighlightColorCss);

    keyBackgroundCss =
        verticalGradientCss(keyBackgroundGradientColor, keyGradientStop, keyBackgroundColor);
    keypressBackgroundCss = verticalGradientCss(keypressBackgroundGradientColor,
                                                keypressGradientStop, keypressBackgroundColor);
    mouseoverBackgroundCss = verticalGradientCss(mouseoverBackgroundGradientColor,
                                                 mouseoverGradientStop, mouseoverBackgroundColor);
    highlightBackgroundCss = verticalGradientCss(highlightBackgroundGradientColor,
                                                 highlightGradientStop, highlightBackgroundColor);
    finishedBackgroundCss = verticalGradientCss(finishedBackgroundGradientColor,
                                                finishedGradientStop, finishedBackgroundColor);
    wallpaperBackgroundCss = verticalGradientCss(wallpaperBackgroundGradientColor,
                                                 wallpaperGradientStop, wallpaperBackgroundColor);
    paintBackgroundCss =
        verticalGradientCss(paintBackgroundGradientColor, paintGradientStop, paintBackgroundColor);
    gamePlayBackgroundCss = verticalGradientCss(gamePlayBackgroundGradientColor,
                                                gamePlayGradientStop, gamePlayBackgroundColor);

    ui->demoLetterCenterBG->setStyleSheet(demoKeyShapeCss + keypressBackgroundCss
                                          + keypressBorderCss);
    ui->demoLetter1->setStyleSheet(QStringLiteral("background-color: transparent; color: blue;")
                                   + upperPreviewFontSizeCss + uppercaseFontCss);
    ui->demoLetter3->setStyleSheet(QStringLiteral("background-color: transparent; color: blue;")
                                   + lowerPreviewFontSizeCss + lowercaseFontCss);

    // The form already holds these positions: moving them again runs nothing.
    for (int target : {1, 2, 3, 4, 5, 6, 7, 8, 27})
        ui->hoSlider[target]->setValue(1);

    connect(ui->menuColorMadness, &QPushButton::clicked, this, &pelmora::showColorMadness);
    connect(ui->menuPhotos, &QPushButton::clicked, this, &pelmora::showPhotos);
    connect(ui->menuShadows, &QPushButton::clicked, this, &pelmora::showShadows);
    connect(ui->menuGamePlay, &QPushButton::clicked, this, &pelmora::showGamePlay);
    connect(ui->menuFonts, &QPushButton::clicked, this, &pelmora::showFonts);

    ui->backgroundLeft->setChecked(true);
    ui->backgroundCenter->setChecked(true);
    ui->backgroundRight->setChecked(true);
    ui->rainbowBackground->setChecked(true);
    for (int target : {1, 2, 3, 4, 5, 8})
        ui->sliderBorderWidth[target]->setValue(0);
    for (int target : {1, 2, 3, 4, 5, 8})
        ui->spinBox[target]->setValue(0);

    setUpColorDialogs();

    loadDisplayNoneArray();
    displayBoth();

    ui->radioLineKeys->show();
    ui->radioLineKeypress->hide();
    ui->radioLineHighlight->hide();
    ui->radioLineMouseover->hide();
    ui->radioLineKeys->setStyleSheet(QStringLiteral("border: 1px solid blue;"));
    ui->displayKeys->setStyleSheet(QStringLiteral("border: 1px solid blue;"));
    ui->normalGif->setChecked(true);
    ui->setToFit->setChecked(true);
    ui->stretchNo->setChecked(true);
    ui->repeatNo->setChecked(true);
    ui->radioLineMain->lower();
    ui->framePhotosMain->hide();
    ui->radioNone->setChecked(true);
    ui->bridge[1]->hide();
    ui->bridge[2]->hide();
    ui->wallpaperEditor.backgroundRadio->setChecked(true);
    ui->backgroundHi->setChecked(true);

    loadMovieArray();
    // The clock's own pair of controls beside Start and Stop.
    connect(ui->on, &QRadioButton::clicked, this, &pelmora::startCounter);
    connect(ui->off, &QRadioButton::clicked, this, &pelmora::stopCounter);
    ui->frameWallpaper->hide();
    ui->swapGradient[7]->hide();

    connect(ui->menuVandrixKeyboard, &QPushButton::clicked, this, &pelmora::showVandrixKeyboard);
    connect(ui->menuAudio, &QPushButton::clicked, this, &pelmora::showAudio);
    ui->shadow1_3->lower();
    ui->shadow1_2->lower();

    keySound = silentSound;
    pulseSound = silentSound;
    for (QRadioButton *sound :
         {ui->audioTypewriter, ui->audioQuack, ui->audioBark, ui->audioMeow, ui->audioExplosion,
          ui->audioPhoton, ui->audioPhoton2, ui->audioWhistle, ui->audioBubble, ui->audioChime1,
          ui->audioMinigun, ui->audioNone, ui->useUploadedAudio})
        connect(sound, &QRadioButton::clicked, this, &pelmora::audio);
    connect(ui->openAudio, &QPushButton::clicked, this, &pelmora::openAudio_Function);
    connect(ui->openAudioPulse, &QPushButton::clicked, this, &pelmora::openAudioPulse_Function);
    connect(ui->applyAudioToPulse, &QCheckBox::clicked, this,
            &pelmora::applyAudioToPulse_function);
    connect(ui->gamePlayCb, &QCheckBox::clicked, this, &pelmora::gamePlayCb_function);
    ui->closeX->setStyleSheet(QStringLiteral("color: rgb(85, 0, 0); font: 25 italic 14pt "
                                             "'Chaparral Pro Light';background-color: rgb(204, "
                                             "188, 255);"));

    wallpaperImageCss =
        QStringLiteral("background-image: url(") + wallpaperImagePath + QStringLiteral(");");
    // The guide lines start behind the keys.
    lineHighlightLower();
    ui->frameLinehighlight->hide();
    lineBarHorizontalCss = verticalGradientCss(lineBarHorizontalGradientColor, lineBarGradientStop,
                                               lineBarHorizontalColor);
    lineBarVerticalCss = verticalGradientCss(lineBarVerticalGradientColor, lineBarGradientStop,
                                             lineBarVerticalColor);
    fillLinehighlightH();
    fillLinehighlightV();
    connect(ui->lineHighlight, &QPushButton::clicked, this, &pelmora::setLineHigh);
    connect(ui->lineHighOptions, &QPushButton::clicked, this, &pelmora::lineHighOptions_function);
    // The theme-file notes appear only once a theme file is saved or opened.
    for (QLabel *note : {ui->keyboardTheme, ui->keyboardTheme_2, ui->keyboardTheme_3,
                         ui->paintTheme, ui->paintTheme_2, ui->paintTheme_3})
        note->hide();
    ui->checkHide->hide();

    ui->linePositionBG[1]->lower();
    ui->linePositionBG[2]->lower();
    ui->lhVertDisplay_3->lower();
    ui->liHordisplay_2->lower();

    ui->fontComboBoxUppercase->setEnabled(false);
    ui->fontComboBoxLowercase->setEnabled(false);
    ui->fontComboBoxPelmora->setEnabled(false);
    // The wallpaper lies below every other widget of the window.
    ui->wallpaper->setStyleSheet(
        QStringLiteral("background-color: white; border:none; border-radius: 0px;"));
    ui->wallpaper->lower();
}

pelmora::~pelmora()
{
    delete ui;
}

bool pelmora::eventFilter(QObject *watched, QEvent *event)
{
    return QMainWindow::eventFilter(watched, event);
}

void pelmora::showOW()
{
    openingWin->show();
}

void pelmora::openDevanagari()
{
    // Shown first: closing the other windows must not close the last visible
    // window, which would end the program.
    show();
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
    for (int n = 1; n <= charmap::CharacterCount; ++n)
        keyChars.append(ui->r[n]->text());
    for (const char *frame :
         {":/new/prefix1/chdown.png", ":/new/prefix1/chmiddle.png", ":/new/prefix1/chup.png"})
        chebFrames.append(QPixmap(QString::fromLatin1(frame)));
    ui->piclabel1->setPixmap(chebFrames.at(0));
}

void pelmora::fillLabelList()
{
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
        alphabetLowerCells.append(ui->r[charmap::lowerCharacterOfKey(k)]);
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
        alphabetUpperCells.append(ui->r[charmap::upperCharacterOfKey(k)]);
    for (int n = 1; n <= charmap::CharacterCount; ++n)
        alphabetCells.append(ui->r[n]);
    for (int n = 1; n <= charmap::CharacterCount; ++n)
        alphabetCellBgs.append(ui->rbg[n]);
    for (QLabel *cellBackground : qAsConst(alphabetCellBgs))
        cellBackground->lower();

    for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
        keyLowerLabels.append(ui->r_2[charmap::lowerCharacterOfKey(k)]);
    for (int key : charmap::specialKeysInKeyOrder)
        keyLowerLabels.append(specialKeyLabels(ui, key).caption);
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k)
        keyUpperLabels.append(ui->r_2[charmap::upperCharacterOfKey(k)]);
    for (int k = 1; k <= charmap::KeyCount; ++k)
        keyPulseLabels.append(ui->pulsate[k]);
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
    for (QMovie &movie : pulseMovies)
        characterMovies.append(&movie);
}

void pelmora::fillLinehighlightH()
{
    for (int n = 1; n <= 4; ++n)
        lineBarsHorizontal.append(ui->h[n]);
    for (int n = 1; n <= 4; ++n)
        lineBarsHorizontal.append(ui->h_2[n]);
    for (QLabel *bar : qAsConst(lineBarsHorizontal)) {
        bar->hide();
        bar->setStyleSheet(lineBarHorizontalCss);
    }
}

void pelmora::fillLinehighlightV()
{
    for (int n = 1; n <= 29; ++n)
        lineBarsVertical.append(ui->v[n]);
    for (QLabel *bar : qAsConst(lineBarsVertical)) {
        bar->hide();
        bar->setStyleSheet(lineBarVerticalCss);
    }
}

void pelmora::isKeyPressedAll()
{
    std::fill(std::begin(keyDone), std::end(keyDone), false);
}

void pelmora::schedule(int ms, const QString &what, std::function<void()> fn)
{
    scheduler->schedule(ms, what, this, std::move(fn));
}

void pelmora::startOwnTimer(int &id, int ms)
{
    stopOwnTimer(id);
    id = startTimer(ms, Qt::CoarseTimer);
}

void pelmora::stopOwnTimer(int &id)
{
    if (id != 0)
        killTimer(id);
    id = 0;
}

void pelmora::playSound(const QString &file)
{
    if (file.isEmpty())
        return;
    soundPlayer->play(file);
}

