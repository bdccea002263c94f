/*
 * Opens and closes the options frame and its seven panels. showFrame and hideFrame stagger
 * geometry slides through schedule, and optionsFrameOpen keeps a second open from starting while
 * one is still live. Each menu slot toggles its own panel and then runs the hide slot of every
 * other panel, so at most one panel is left open. The Panel enum indexes panelOpenFlags,
 * kHideSlots, menuButton and marker, so all four must keep the enum's order.
 */
#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "logic/pulsetimes.h"

#include <QPropertyAnimation>

namespace {

// The panels by their flag in panelOpenFlags.
enum Panel { ColourMadness, Fonts, Photos, Shadows, VandrixKeyboard, GamePlay, Audio, PanelCount };

// A slide of one piece of the options frame: a linear geometry animation.
struct Slide
{
    // Duration in milliseconds; from and to are geometry rectangles as x, y, width, height.
    int ms;
    QRect from;
    QRect to;
};

// The slide-outs do not start where the slide-ins ended (the shield is shorter,
// the texts lie lower, closeX grows while it leaves): each piece jumps to its
// start before it moves.
const Slide kShieldIn = {1000, {-4, -316, 1211, 337}, {-4, -75, 1211, 337}};
// The arrows start together and finish at 500, 500 and 700 ms, so arrow 3 lands 200 ms after the
// other two.
const Slide kTableOfContentsIn = {500, {1215, 0, 142, 695}, {1070, 0, 142, 695}};
const Slide kCloseXIn = {700, {1364, 629, 90, 66}, {890, 629, 90, 66}};
const Slide kArrow1In = {500, {890, -2, 70, 56}, {890, 4, 70, 56}};
const Slide kArrow2In = {500, {890, -2, 70, 56}, {890, 74, 70, 56}};
const Slide kArrow3In = {700, {890, -2, 70, 56}, {890, 144, 70, 56}};
const Slide kText1In = {500, {1215, 204, 180, 23}, {890, 204, 180, 23}};
const Slide kText2In = {500, {1215, 228, 180, 23}, {890, 228, 180, 23}};
// kCloseXOut also grows the button's height from 66 to 99 while it slides right.
const Slide kShieldOut = {1000, {-4, -8, 1211, 258}, {-4, -266, 1211, 258}};
const Slide kTableOfContentsOut = {500, {1070, 0, 142, 695}, {1215, 0, 142, 695}};
const Slide kCloseXOut = {500, {890, 629, 90, 66}, {1364, 629, 90, 99}};
const Slide kArrow1Out = {1000, {890, 0, 70, 56}, {890, -72, 70, 56}};
const Slide kArrow2Out = {500, {890, 74, 70, 56}, {890, -72, 70, 56}};
const Slide kArrow3Out = {700, {890, 144, 70, 56}, {890, -72, 70, 56}};
const Slide kText1Out = {500, {890, 214, 180, 23}, {1215, 214, 180, 23}};
const Slide kText2Out = {500, {890, 238, 104, 36}, {1215, 238, 104, 36}};

// A second slide of the same piece runs beside the first; the animation is the
// piece's child, so it goes with it and can be found on it.
void slide(QWidget *widget, const Slide &s)
{
    // Parenting the animation to the widget means a deleted widget takes any running slide with
    // it, and DeleteWhenStopped frees the animation when it ends.
    auto *animation = new QPropertyAnimation(widget, "geometry", widget);
    animation->setDuration(s.ms);
    animation->setStartValue(s.from);
    animation->setEndValue(s.to);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// After toggling its own panel, each show slot closes the six others in the
// order of its row.
constexpr Panel kOthersClosed[PanelCount][PanelCount - 1] = {
    {Photos, Fonts, VandrixKeyboard, Shadows, GamePlay, Audio},        // Colour Madness
    {ColourMadness, Photos, Shadows, VandrixKeyboard, GamePlay, Audio}, // Fonts
    {ColourMadness, Shadows, Fonts, VandrixKeyboard, GamePlay, Audio},  // Photos
    {ColourMadness, Photos, Fonts, VandrixKeyboard, GamePlay, Audio},   // Shadows
    {ColourMadness, Photos, Fonts, Shadows, GamePlay, Audio},           // Vandrix keyboard
    {ColourMadness, Fonts, Photos, VandrixKeyboard, Shadows, Audio},    // Game Play
    {ColourMadness, Photos, Fonts, Shadows, GamePlay, VandrixKeyboard}, // Audio
};

// Indexed by Panel, so this order must match the enum. An entry out of step would close the wrong
// panel.
constexpr void (pelmora::*kHideSlots[PanelCount])() = {
    &pelmora::hideColorMadness, &pelmora::hideFonts,          &pelmora::hidePhotos,
    &pelmora::hideShadows,      &pelmora::hideVandrixKeyboard, &pelmora::hideGamePlay,
    &pelmora::hideAudio};

// The array order follows the enum: panel 3, Shadows, gives menuShadows.
QPushButton *menuButton(const Ui_pelmora *ui, Panel panel)
{
    QPushButton *const buttons[PanelCount] = {
        ui->menuColorMadness,    ui->menuFonts,    ui->menuPhotos, ui->menuShadows,
        ui->menuVandrixKeyboard, ui->menuGamePlay, ui->menuAudio};
    return buttons[panel];
}

// Same order as the enum. markerExtra belongs to Game Play.
QLabel *marker(const Ui_pelmora *ui, Panel panel)
{
    QLabel *const markers[PanelCount] = {ui->markerCm, ui->markerFonts,  ui->markerPictures,
                                         ui->markerShadows, ui->markerVk, ui->markerExtra,
                                         ui->markerAudio};
    return markers[panel];
}

// The eleven picture buttons of the Photos panel with their open places.
struct PlacedButton
{
    QPushButton *button;
    QPoint place;
};

// Rebuilt on each call. The show slot uses the places to move the buttons; the hide slot ignores
// them and only hides.
QList<PlacedButton> photoButtons(const Ui_pelmora *ui)
{
    return {{ui->openImageKeys, {394, 97}},      {ui->clearKeysImage, {482, 97}},
            {ui->openImageKeypress, {394, 136}}, {ui->clearKeypressImage, {482, 136}},
            {ui->openImageHighlight, {394, 187}}, {ui->clearHighlightImage, {482, 187}},
            {ui->openImageMouseover, {394, 224}}, {ui->clearMouseoverImage, {482, 224}},
            {ui->openImageMain, {800, 106}},     {ui->clearMainImage, {858, 106}},
            {ui->xRayVision, {983, 148}}};
}

// The three boxes in the order their x places 10, 308 and 606 are set in showFonts and hideFonts.
QList<QFontComboBox *> fontBoxes(const Ui_pelmora *ui)
{
    return {ui->fontComboBoxPelmora, ui->fontComboBoxUppercase, ui->fontComboBoxLowercase};
}

// Opening a panel: its menu button offers to close it and its flag is set.
void markPanelOpen(pelmora &w, Panel panel)
{
    // The marker is not shown here; each show slot shows its own marker after raising its frame.
    menuButton(w.ui, panel)->setText(pelmora::tr("Close"));
    w.panelOpenFlags[panel] = true;
}

void markPanelClosed(pelmora &w, Panel panel)
{
    menuButton(w.ui, panel)->setText(pelmora::tr("Open"));
    w.panelOpenFlags[panel] = false;
    // Closing hides the marker, so markPanelClosed on a panel that is already closed is harmless
    // and only repeats the text, flag and marker.
    marker(w.ui, panel)->hide();
}

// Runs the full hide slot even for panels already closed, so every change of panel resets each
// other panel's button text and marker and stops the fade.
void closeOtherPanels(pelmora &w, Panel panel)
{
    // The slot is read into a local first: GCC 12 with -fsanitize=bounds
    // miscompiles a call through an array element taken inside the call.
    for (Panel other : kOthersClosed[panel]) {
        const auto hide = kHideSlots[other];
        (w.*hide)();
    }
}

// The Game Play panel's closing; the options frame's closing keeps the shield
// where it is.
void closeGamePlayPanel(pelmora &w, bool showShield)
{
    // showShield is true from hideGamePlay, because showGamePlay hid the shield. It is false from
    // hideFrame, where the shield is sliding out.
    Ui_pelmora *ui = w.ui;
    markPanelClosed(w, GamePlay);
    // Focus is cleared before the spin box is disabled, so no keystrokes reach a box that is
    // hidden.
    ui->spinBox[27]->clearFocus();
    ui->spinBox[27]->setEnabled(false);
    ui->frameGamePlayS->hide();
    ui->frameGamePlayS_2->hide();
    ui->frameGamePlayCM->hide();
    ui->swapGradient[27]->hide();
    if (showShield)
        ui->optionsShield->show();
}

} // namespace

// Timeline of one open: the shield slides 0–1000 ms, the table 0–500, closeX 0–700. The arrows
// start at 1000 ms, and the texts start at 1050 and 1200 ms, so text 2 lands at 1700 ms.
void pelmora::showFrame()
{
    // Set here and cleared only by tocFlagTrue, 60 ms into a close, so repeated clicks on options
    // while open do nothing.
    if (optionsFrameOpen)
        return;
    optionsFrameOpen = true;
    // The shield is raised first and the pieces after it, so they sit above the shield.
    ui->optionsShield->raise();
    ui->optionsShield->show();
    QWidget *const pieces[] = {ui->tableOfContents, ui->optionsArrow[1], ui->optionsArrow[2],
                               ui->optionsArrow[3], ui->optionsText[1],  ui->optionsText[2]};
    for (QWidget *piece : pieces)
        piece->raise();
    animateOptionsShieldIn();
    animateTableOfContentsIn();
    schedule(1000, QStringLiteral("masterAnimateIn"), [this] { masterAnimateIn(); });
    schedule(1000, QStringLiteral("masterOptionsTextIn"), [this] { masterOptionsTextIn(); });
    ui->letterOfAlphabet2->setStyleSheet(
        QStringLiteral("color: white;   font: 10pt 'MS Shell Dlg 2';"));
}

// Timeline of one close: the arrows leave at once, the texts at 50 and 200 ms, the shield and
// table at 200 ms. The flag is freed at 60 ms.
void pelmora::hideFrame()
{
    // Game Play is left out here because closeGamePlayPanel clears its flag and button text below.
    for (Panel panel : {ColourMadness, Fonts, Photos, Shadows, VandrixKeyboard, Audio})
        panelOpenFlags[panel] = false;
    for (QPushButton *menu : {ui->menuColorMadness, ui->menuPhotos, ui->menuFonts,
                              ui->menuVandrixKeyboard, ui->menuShadows, ui->menuAudio})
        menu->setText(tr("Open"));
    schedule(200, QStringLiteral("animateOptionsShieldOut"), [this] { animateOptionsShieldOut(); });
    schedule(200, QStringLiteral("animateTableOfContentsOut"),
             [this] { animateTableOfContentsOut(); });
    // Starts at once, before the shield moves at 200 ms, so the arrows leave ahead of it.
    masterAnimateOut();
    masterOptionsTextOut();
    // The players take the chosen pulse GIF and speed once the frame is away.
    if (pulseEffectOn)
        schedule(pulsetimes::reloadAfterCloseMs, QStringLiteral("loadVandraxKeyboardGame"),
                 [this] { loadVandraxKeyboardGame(); });
    // The letter turns grey on close, having turned white in showFrame.
    ui->letterOfAlphabet2->setStyleSheet(
        QStringLiteral("color: #6e6e6e;   font: 10pt 'MS Shell Dlg 2';"));
    // Each hide slot runs whether or not its panel was open; every button ends as "Open" with its
    // marker hidden.
    hideColorMadness();
    hideFonts();
    hideShadows();
    hideVandrixKeyboard();
    hidePhotos();
    closeGamePlayPanel(*this, false);
    hideAudio();
    // Clicks on "options" are ignored until the slide-outs are under way.
    schedule(60, QStringLiteral("tocFlagTrue"), [this] { tocFlagTrue(); });
}

// Clearing the flag is what lets the next click on options open the frame again.
void pelmora::tocFlagTrue()
{
    optionsFrameOpen = false;
}

void pelmora::animateOptionsShieldIn()
{
    slide(ui->optionsShield, kShieldIn);
}

void pelmora::animateTableOfContentsIn()
{
    slide(ui->tableOfContents, kTableOfContentsIn);
    // closeX rides in with the table of contents, but over 700 ms it lands 200 ms after the table.
    slide(ui->closeX, kCloseXIn);
}

void pelmora::animateOptionsArrow1In()
{
    slide(ui->optionsArrow[1], kArrow1In);
}

void pelmora::animateOptionsArrow2In()
{
    slide(ui->optionsArrow[2], kArrow2In);
}

void pelmora::animateOptionsArrow3In()
{
    slide(ui->optionsArrow[3], kArrow3In);
}

void pelmora::optionsText1In()
{
    slide(ui->optionsText[1], kText1In);
}

void pelmora::optionsText2In()
{
    slide(ui->optionsText[2], kText2In);
}

void pelmora::animateOptionsShieldOut()
{
    slide(ui->optionsShield, kShieldOut);
}

void pelmora::animateTableOfContentsOut()
{
    slide(ui->tableOfContents, kTableOfContentsOut);
    // closeX leaves with the table, both over 500 ms.
    slide(ui->closeX, kCloseXOut);
}

void pelmora::animateOptionsArrow1Out()
{
    slide(ui->optionsArrow[1], kArrow1Out);
}

void pelmora::animateOptionsArrow2Out()
{
    slide(ui->optionsArrow[2], kArrow2Out);
}

void pelmora::animateOptionsArrow3Out()
{
    slide(ui->optionsArrow[3], kArrow3Out);
}

void pelmora::optionsText1Out()
{
    slide(ui->optionsText[1], kText1Out);
}

void pelmora::optionsText2Out()
{
    slide(ui->optionsText[2], kText2Out);
}

// All three arrows start together; their slides end at 500, 500 and 700 ms.
void pelmora::masterAnimateIn()
{
    animateOptionsArrow1In();
    animateOptionsArrow2In();
    animateOptionsArrow3In();
}

void pelmora::masterAnimateOut()
{
    animateOptionsArrow1Out();
    animateOptionsArrow2Out();
    animateOptionsArrow3Out();
}

// Offsets are counted from when this runs, 1000 ms after showFrame, so the texts begin at 1050 and
// 1200 ms.
void pelmora::masterOptionsTextIn()
{
    schedule(50, QStringLiteral("optionsText1In"), [this] { optionsText1In(); });
    schedule(200, QStringLiteral("optionsText2In"), [this] { optionsText2In(); });
}

void pelmora::masterOptionsTextOut()
{
    schedule(50, QStringLiteral("optionsText1Out"), [this] { optionsText1Out(); });
    schedule(200, QStringLiteral("optionsText2Out"), [this] { optionsText2Out(); });
}

// The tabs, wallpaper frame, shield and swap button are moved into place on every click, the
// closing one included.
void pelmora::showColorMadness()
{
    ui->tabWidget->move(0, 0);
    ui->frameWallpaper->move(383, 0);
    ui->frameTabShield->move(980, -3);
    ui->swapGradient[7]->move(501, 155);
    // The flag decides the direction: a click on an open panel takes the else path and closes it.
    if (!panelOpenFlags[ColourMadness]) {
        markPanelOpen(*this, ColourMadness);
        ui->tableOfContents->raise();
        ui->tabWidget->show();
        ui->tabWidget->raise();
        ui->frameTabShield->show();
        ui->frameTabShield->raise();
        ui->markerCm->show();
        // The wallpaper page keeps its frame and swap button outside the tabs.
        if (ui->tabWidget->currentIndex() == 5) {
            ui->frameWallpaper->show();
            ui->frameWallpaper->raise();
            ui->swapGradient[7]->show();
            ui->swapGradient[7]->raise();
        }
        clearFocusEverywhere();
    } else {
        hideColorMadness();
    }
    // Runs after the toggle in both directions, so closing this panel also closes the six others.
    closeOtherPanels(*this, ColourMadness);
}

void pelmora::showFonts()
{
    // The boxes are enabled before they are moved back from y 1500 to y 100, undoing hideFonts.
    if (!panelOpenFlags[Fonts]) {
        const QList<QFontComboBox *> boxes = fontBoxes(ui);
        for (QFontComboBox *box : boxes)
            box->setEnabled(true);
        ui->frameFonts->move(0, 0);
        ui->fontComboBoxPelmora->move(10, 100);
        ui->fontComboBoxUppercase->move(308, 100);
        ui->fontComboBoxLowercase->move(606, 100);
        markPanelOpen(*this, Fonts);
        ui->frameFonts->show();
        ui->frameFonts->raise();
        for (QFontComboBox *box : boxes)
            box->show();
        for (QFontComboBox *box : boxes)
            box->raise();
        clearFocusEverywhere();
        ui->markerFonts->show();
    } else {
        hideFonts();
    }
    // The snow controls are raised on both open and close, so they stay above the fonts frame.
    ui->tnSnow->raise();
    ui->radioSnow->raise();
    closeOtherPanels(*this, Fonts);
}

// The key GIF thumbnails play only while this panel is open; hidePhotos stops them.
void pelmora::showPhotos()
{
    if (!panelOpenFlags[Photos]) {
        const QList<PlacedButton> buttons = photoButtons(ui);
        ui->framePhotos->move(0, 0);
        for (const PlacedButton &placed : buttons)
            placed.button->move(placed.place);
        ui->framePhotosMain->move(756, 74);
        for (const PlacedButton &placed : buttons)
            placed.button->show();
        markPanelOpen(*this, Photos);
        ui->framePhotos->show();
        ui->framePhotos->raise();
        ui->framePhotosMain->show();
        ui->framePhotosMain->raise();
        for (const PlacedButton &placed : buttons)
            placed.button->raise();
        clearFocusEverywhere();
        ui->markerPictures->show();
        playKeyGifThumbnails(true);
    } else {
        hidePhotos();
    }
    closeOtherPanels(*this, Photos);
}

// The frame is moved to the origin even when this click closes it.
void pelmora::showShadows()
{
    ui->frameShadows->move(0, 0);
    if (!panelOpenFlags[Shadows]) {
        markPanelOpen(*this, Shadows);
        ui->frameShadows->show();
        ui->frameShadows->raise();
        clearFocusEverywhere();
        ui->markerShadows->show();
    } else {
        hideShadows();
    }
    closeOtherPanels(*this, Shadows);
}

void pelmora::showVandrixKeyboard()
{
    if (!panelOpenFlags[VandrixKeyboard]) {
        // The fade example plays only while this panel is open.
        startFade();
        ui->frameVandrixKeyboard->move(0, 0);
        ui->openImageFinished->move(192, 132);
        ui->clearVanprixKeyboardImage->move(250, 132);
        ui->openAudioPulse->move(372, 106);
        markPanelOpen(*this, VandrixKeyboard);
        ui->frameVandrixKeyboard->show();
        ui->frameVandrixKeyboard->raise();
        ui->openImageFinished->raise();
        ui->clearVanprixKeyboardImage->raise();
        ui->openImageFinished->show();
        ui->clearVanprixKeyboardImage->show();
        ui->openAudioPulse->raise();
        clearFocusEverywhere();
        ui->markerVk->show();
        // The pulse movies run while this panel is open and are stopped by hideVandrixKeyboard.
        playPulsePanelMovies(true);
    } else {
        hideVandrixKeyboard();
    }
    closeOtherPanels(*this, VandrixKeyboard);
}

// The two side frames sit at x 0 and 731, and the colour frame lies below them at y 352.
void pelmora::showGamePlay()
{
    if (!panelOpenFlags[GamePlay]) {
        QWidget *const pieces[] = {ui->frameGamePlayS, ui->frameGamePlayS_2, ui->frameGamePlayCM,
                                   ui->swapGradient[27]};
        ui->frameGamePlayS->move(0, 0);
        ui->frameGamePlayS_2->move(731, 0);
        ui->frameGamePlayCM->move(86, 352);
        ui->swapGradient[27]->move(572, 456);
        markPanelOpen(*this, GamePlay);
        // Enabled here and disabled by closeGamePlayPanel, so spin box 27 takes input only while
        // the panel is open.
        ui->spinBox[27]->setEnabled(true);
        for (QWidget *piece : pieces)
            piece->show();
        for (QWidget *piece : pieces)
            piece->raise();
        // The live target and entry fields between the two side frames stay
        // visible.
        ui->optionsShield->hide();
        clearFocusEverywhere();
        ui->markerExtra->show();
    } else {
        hideGamePlay();
    }
    closeOtherPanels(*this, GamePlay);
}

// The open button is shown after the raise; hideAudio parks both pieces at x 1500.
void pelmora::showAudio()
{
    if (!panelOpenFlags[Audio]) {
        ui->frameAudio->move(0, 0);
        ui->openAudio->move(334, 122);
        markPanelOpen(*this, Audio);
        ui->frameAudio->show();
        ui->frameAudio->raise();
        ui->openAudio->raise();
        ui->openAudio->show();
        clearFocusEverywhere();
        ui->markerAudio->show();
    } else {
        hideAudio();
    }
    closeOtherPanels(*this, Audio);
}

// The x-ray view is ended before the flag is cleared, so it is always undone when this panel
// closes.
void pelmora::hideColorMadness()
{
    // The colour panel's x-ray view ends with the panel.
    if (ui->xRayColorMadnessOff->isChecked())
        xNonVitalsOn_function();
    markPanelClosed(*this, ColourMadness);
    ui->tabWidget->hide();
    ui->frameTabShield->hide();
    ui->frameWallpaper->hide();
    ui->swapGradient[7]->hide();
    // The layout dialogs (targets 31 to 34) belong to the keyboard editor and
    // stay open.
    for (int target = 1; target <= 30; ++target) {
        if (QColorDialog *dialog = colorDialogIfBuilt(target))
            dialog->close();
    }
    // Both bridges are hidden and their two checkboxes cleared, so a reopened panel shows neither.
    ui->bridge[1]->hide();
    ui->bridge[2]->hide();
    ui->bridgeTop->setChecked(false);
    ui->bridgeBottom->setChecked(false);
    clearFocusEverywhere();
}

// Each box is disabled as well as hidden, then everything is parked at y 1500 with its x kept for
// showFonts.
void pelmora::hideFonts()
{
    markPanelClosed(*this, Fonts);
    ui->frameFonts->hide();
    const QList<QFontComboBox *> boxes = fontBoxes(ui);
    for (QFontComboBox *box : boxes) {
        box->setEnabled(false);
        box->hide();
    }
    ui->frameFonts->move(0, 1500);
    ui->fontComboBoxPelmora->move(10, 1500);
    ui->fontComboBoxUppercase->move(308, 1500);
    ui->fontComboBoxLowercase->move(606, 1500);
}

// The thumbnails stop before the frame closes.
void pelmora::hidePhotos()
{
    markPanelClosed(*this, Photos);
    playKeyGifThumbnails(false);
    ui->framePhotos->close();
    ui->framePhotosMain->hide();
    const QList<PlacedButton> buttons = photoButtons(ui);
    for (const PlacedButton &placed : buttons)
        placed.button->hide();
}

void pelmora::hideShadows()
{
    markPanelClosed(*this, Shadows);
    ui->frameShadows->hide();
}

void pelmora::hideVandrixKeyboard()
{
    // Runs on every panel change: stopFade leaves a timer id of 0 alone,
    // so no timer Qt has since given the old id to is touched.
    stopFade();
    // The pulse movies stop with the panel; the fade was stopped above.
    markPanelClosed(*this, VandrixKeyboard);
    playPulsePanelMovies(false);
    ui->frameVandrixKeyboard->hide();
    ui->openImageFinished->hide();
    ui->clearVanprixKeyboardImage->hide();
    // Never hidden: parked out of sight instead.
    ui->openAudioPulse->move(1500, 115);
    ui->frameVandrixKeyboard->move(1500, 305);
}

// Keeps the shield shown, since showGamePlay hid it.
void pelmora::hideGamePlay()
{
    closeGamePlayPanel(*this, true);
}

// Parked at x 1500 as well as hidden, matching the move back in showAudio.
void pelmora::hideAudio()
{
    markPanelClosed(*this, Audio);
    ui->frameAudio->hide();
    ui->openAudio->hide();
    ui->openAudio->move(1500, 300);
    ui->frameAudio->move(1500, 405);
}

// Each click flips the seven map labels. From hidden, one click shows them and sets the button to
// "<"; the next hides them and sets ">>>".
void pelmora::aKeysMap_function()
{
    const bool show = !keysMapShown;
    for (QLabel *label : {ui->aKeysMapNormal, ui->aKeysMapShift, ui->aKeysMapText, ui->aKeysMapPelm,
                          ui->aKeysMap3, ui->aKeysMap4, ui->aKeysMap5})
        label->setVisible(show);
    ui->aKeysMap->setText(show ? QStringLiteral("<") : QStringLiteral(">>>"));
    keysMapShown = show;
}

// The same toggle for the left instructions: "<" while shown, ">>>" while hidden.
void pelmora::hideInsLeft()
{
    const bool show = !instructionsLeftShown;
    ui->labelInstructionsLeft->setVisible(show);
    ui->buttonInstructionsLeft->setText(show ? QStringLiteral("<") : QStringLiteral(">>>"));
    instructionsLeftShown = show;
}

// The same toggle for the right instructions, with its own flag.
void pelmora::hideInsRight()
{
    const bool show = !instructionsRightShown;
    ui->labelInstructionsRight->setVisible(show);
    ui->buttonInstructionsRight->setText(show ? QStringLiteral("<") : QStringLiteral(">>>"));
    instructionsRightShown = show;
}

// ---------------------------------------------------------------------------
// Constructor steps

void pelmora::connectOptionsFrame()
{
    // The options button only opens and closeX only closes; the showFrame guard absorbs repeat
    // clicks on options.
    connect(ui->options, &QPushButton::clicked, this, &pelmora::showFrame);
    connect(ui->closeX, &QPushButton::clicked, this, &pelmora::hideFrame);
}

void pelmora::connectKeyMapToggle()
{
    connect(ui->aKeysMap, &QPushButton::clicked, this, &pelmora::aKeysMap_function);
}

// Five of the seven menus; connectEffectMenus wires the other two. The frame needs both to reach
// every panel.
void pelmora::connectMenuButtons()
{
    connect(ui->menuColorMadness, &QPushButton::clicked, this, &pelmora::showColorMadness);
    connect(ui->menuPhotos, &QPushButton::clicked, this, &pelmora::showPhotos);
    connect(ui->menuShadows, &QPushButton::clicked, this, &pelmora::showShadows);
    connect(ui->menuGamePlay, &QPushButton::clicked, this, &pelmora::showGamePlay);
    connect(ui->menuFonts, &QPushButton::clicked, this, &pelmora::showFonts);
}

// The remaining two menu buttons, Vandrix keyboard and Audio.
void pelmora::connectEffectMenus()
{
    connect(ui->menuVandrixKeyboard, &QPushButton::clicked, this, &pelmora::showVandrixKeyboard);
    connect(ui->menuAudio, &QPushButton::clicked, this, &pelmora::showAudio);
}

// Sets colour, italic font and background for the close button in one sheet.
void pelmora::styleCloseButton()
{
    ui->closeX->setStyleSheet(QStringLiteral("color: rgb(85, 0, 0); font: 25 italic 14pt "
                                             "'Chaparral Pro Light';background-color: rgb(204, "
                                             "188, 255);"));
}

void pelmora::hideThemeNotes()
{
    // The theme-file notes appear only once a theme file is saved or opened.
    for (QLabel *note : {ui->keyboardTheme, ui->keyboardTheme_2, ui->keyboardTheme_3,
                         ui->paintTheme, ui->paintTheme_2, ui->paintTheme_3})
        note->hide();
    // The hide checkbox is hidden along with the six theme notes.
    ui->checkHide->hide();
}
