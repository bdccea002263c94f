// The main window's constructor: the steps of building the window, in the
// order later steps rely on (a connection made before a value is set would
// run its slot; a widget lowered or raised sets the stacking). Each step's body
// lives in the file of its area.

#include "pelmora.h"

#include "fonts.h"
#include "forms/ui_pelmora.h"
#include "openingwindow.h"
#include "resourcesinit.h"

#include <QPushButton>
#include <QTimer>

pelmora::pelmora(QWidget *parent, StartUp startUp)
    : QMainWindow(parent),
      ui(new Ui_pelmora)
{
    // The pictures live in a static library: make sure they are registered.
    initPelmoraResources();
    if (startUp == StartUp::AtOnce) {
        finishBuilding();
        return;
    }
    // The player meets the start window first: it goes on screen now and the
    // main window is built behind it, a part per turn of the event loop.
    showStartWindowFirst();
    QTimer::singleShot(0, this, &pelmora::continueBuilding);
}

void pelmora::continueBuilding()
{
    if (buildStep >= BuildSteps)
        return;
    runBuildStep(buildStep++);
    if (buildStep < BuildSteps)
        QTimer::singleShot(0, this, &pelmora::continueBuilding);
}

void pelmora::finishBuilding()
{
    while (buildStep < BuildSteps)
        runBuildStep(buildStep++);
}

void pelmora::runBuildStep(int step)
{
    // The form shows the layouts' scripts; the start window is up by now.
    if (step == 0)
        installLayoutFontCopies();
    if (step < Ui_pelmora::SetupSteps)
        ui->setupUiStep(this, step);
    else
        constructionSteps();
}

void pelmora::showStartWindowFirst()
{
    openingWin = new openingWindow(this);
    // Its default-layout line names the default layout from the first paint,
    // not "Not Found" until the main window is built.
    showDefaultKeyboardBeforeBuilding();
    openingWin->show();
    // A button pressed before the main window is whole finishes it first, so
    // the click then finds every connection in place.
    for (QPushButton *button : openingWin->findChildren<QPushButton *>())
        connect(button, &QPushButton::pressed, this, &pelmora::finishBuilding);
}

// The steps after the form, in the order later steps rely on.
void pelmora::constructionSteps()
{
    setFixedSize(width(), height());

    ui->rbForward_2->setChecked(true);
    randomFlags();
    fillKeyCharsAndChebFrames();
    fillLabelList();
    installHoverFilters();
    setUpPelmoraRowLook();
    fillPelmora();
    fillBgList();
    fillShieldList();
    connectGameButtons();
    centreScoreCounts();
    requestPlastiqueStyle();
    plainScoreCounts();
    createSecondaryWindows();
    setUpInstructionButtons();
    connectDirectionsAndChooseAll();
    connectWalkButtons();
    hideParkedChoosers();
    animationOn_function();
    connectGoldenHighlight();
    isKeyPressedAll();
    ui->display[3]->raise();
    hideShields();
    layerScoreAndIntroPictures();
    connectAnimationButtons();
    raiseWalkShields();
    connectOptionsFrame();
    fillImgArray();
    layerKeyPictures();
    connectKeyGifRadios();
    loadGifs();
    setUpIntroBoxes();
    makePlastique();
    styleIntroBoxes();
    connectGifFill();
    connectKeyMapToggle();
    setWindowIcons();
    setUpFontBoxes();
    styleGoldenHighlightButton();
    buildColourFragments();
    styleDemoLetters();
    connectGradientControls();
    setUpGradientSliders();
    connectMenuButtons();
    connectGamePlayPulse();
    connectPaintToggles();
    connectGradientSidesAndWidths();
    setUpGradientSides();
    setUpColorDialogs();
    connectThemeAndPictureButtons();
    connectPictureClears();
    loadDisplayNoneArray();
    displayBoth();
    setUpPictureSlots();
    connectPulseFitAndMovieNone();
    connectBridges();
    loadMovieArray();
    connectNonVitals();
    connectClockButtons();
    hideWallpaperFrame();
    connectPulseControls();
    connectEffectMenus();
    connectShadows();
    connectFadeOptions();
    lowerShadowSamples();
    fillRainbowBg();
    fillRainbowE();
    fillRainbowLow();
    fillRainbowUp();
    fillRainbowBorder();
    colorMadnessTabsShadow();
    stopAllMovies();
    setUpSounds();
    connectKeyShapeAndTricks();
    connectGamePlayHeader();
    connectShadowCaptionBoxes();
    styleCloseButton();
    clearWallpaperPicture();
    setUpGuideLines();
    hideThemeNotes();
    loadStartLayouts();
    finishStacking();
    drawKeyLayersContentOnly();
}
