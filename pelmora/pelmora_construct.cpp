// The main window's constructor: the steps of building the window, in the
// order later steps rely on (a connection made before a value is set would
// run its slot; a widget lowered or raised sets the stacking). Each step's body
// lives in the file of its area.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "resourcesinit.h"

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
    setUpIntroBoxes();
    makePlastique();
    styleIntroBoxes();
    connectKeyMapToggle();
    setWindowIcons();
    setUpFontBoxes();
    styleGoldenHighlightButton();
    buildColourFragments();
    styleDemoLetters();
    connectGradientControls();
    setUpGradientSliders();
    connectMenuButtons();
    connectGradientSidesAndWidths();
    setUpGradientSides();
    setUpColorDialogs();
    loadDisplayNoneArray();
    displayBoth();
    setUpPictureSlots();
    loadMovieArray();
    connectClockButtons();
    hideWallpaperFrame();
    connectEffectMenus();
    lowerShadowSamples();
    fillRainbowBg();
    fillRainbowE();
    fillRainbowLow();
    fillRainbowUp();
    fillRainbowBorder();
    setUpSounds();
    connectGamePlayHeader();
    styleCloseButton();
    clearWallpaperPicture();
    setUpGuideLines();
    hideThemeNotes();
    finishStacking();
}
