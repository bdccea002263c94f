#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "logic/charmap.h"

#include <QStyle>
#include <QStyleFactory>

namespace {

// A cycle of the tour lights box 1 at 3500 ms, then each next box 3500 ms
// later; the red arrow comes back at 17500 ms and the next cycle starts 50 ms
// after that.
constexpr int kStepMs = 3500;
constexpr int kBoxCount = 4;
constexpr int kNextCycleMs = 50;

// Where the walk-column arrows (1..3) and the red arrow (6) point.
struct ArrowPlace
{
    int arrow;
    int x, y;
};
constexpr ArrowPlace kArrowPlaces[] = {{1, 8, 178}, {2, 52, 178}, {3, 96, 178}, {6, 938, 42}};
// Above the window, out of sight.
constexpr int kArrowParkedY = -400;

const char *const kBoxUnlit = "background-color: transparent;";

} // namespace

void pelmora::demo()
{
    if (introDemoOff) {
        hideDemo();
        return;
    }
    for (const ArrowPlace &place : kArrowPlaces)
        ui->arrow[place.arrow]->move(place.x, place.y);
    for (int box = 1; box <= kBoxCount; ++box)
        schedule(box * kStepMs, QStringLiteral("demo%1").arg(box), [this, box] { demoStep(box); });
    schedule((kBoxCount + 1) * kStepMs, QStringLiteral("arrowShow"), [this] { arrowShow(); });
}

void pelmora::hideDemo()
{
    for (int arrow : {1, 2, 3, 6})
        ui->arrow[arrow]->hide();
    for (int box = 1; box <= kBoxCount; ++box)
        ui->demo[box]->hide();
    for (const ArrowPlace &place : kArrowPlaces)
        ui->arrow[place.arrow]->move(place.x, kArrowParkedY);
}

void pelmora::demoStep(int box)
{
    // Box 4's lit style has one blank fewer than the others'.
    ui->demo[box]->setStyleSheet(
        box == 4 ? QStringLiteral("background-color: lightsteelblue; border: 1px solid black;")
                 : QStringLiteral("background-color: lightsteelblue;  border: 1px solid black;"));
    const int previous = box == 1 ? kBoxCount : box - 1;
    ui->demo[previous]->setStyleSheet(QLatin1String(kBoxUnlit));
    // While the game choice is lit, the walk-column arrows point at the first
    // letter set's walk buttons.
    if (box == 1) {
        for (int arrow : {1, 2, 3})
            ui->arrow[arrow]->show();
        ui->arrow[6]->hide();
    } else if (box == 2) {
        for (int arrow : {1, 2, 3})
            ui->arrow[arrow]->hide();
    }
}

void pelmora::arrowShow()
{
    ui->arrow[6]->show();
    ui->demo[kBoxCount]->setStyleSheet(QLatin1String(kBoxUnlit));
    schedule(kNextCycleMs, QStringLiteral("demo"), [this] { demo(); });
}

void pelmora::makePlastique()
{
    // One style object serves every listed widget; the window owns it.
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!fusion)
        return;
    fusion->setParent(this);
    QWidget *const widgets[] = {
        ui->menuAudio,
        ui->menuFonts,
        ui->menuShadows,
        ui->menuVandrixKeyboard,
        ui->sliderKeyShape,
        ui->shadowEven.distance, // sliderTextShadowKeyboardBg_2
        ui->tricksEven.slider,   // sliderTricks_2
        ui->tricksOdd.slider,    // sliderTricks
        ui->shadowOdd.distance,  // sliderTextShadowKeyboardBg
        ui->shadowAbc.distance,  // sliderTextShadowAbcBg
        ui->shadowLowAbc.distance,
        ui->shadowDevAbc.distance,
        ui->shadowDevLowAbc.distance,
        ui->shadowDevKey.distance,
        ui->shadowDevLowKey.distance,
        ui->shadowGpText.distance,
        ui->shadowGpBg.distance,
        ui->shadowGpText_2.distance,
        ui->shadowGpBg_2.distance,
        ui->menuGamePlay,
        ui->menuColorMadness,
        ui->menuPhotos,
        ui->closeX,
        ui->goldenHighlight,
    };
    for (QWidget *widget : widgets)
        widget->setStyle(fusion);
}

namespace {

// Shows or hides the 47 lower-bank or upper-bank key legends, keys 1 to 47.
void setLegendsVisible(const QList<QLabel *> &legends, bool visible)
{
    for (int k = 0; k < charmap::CharacterKeyCount; ++k)
        legends.at(k)->setVisible(visible);
}

// The tick above the chosen mode: None, Lowercase, Uppercase, Both.
void showTick(Ui_pelmora *ui, QLabel *chosen)
{
    for (QLabel *tick : {ui->checkNone, ui->checkRussian, ui->checkEnglish, ui->checkBoth})
        tick->setVisible(tick == chosen);
}

} // namespace

void pelmora::displayNone()
{
    phantomLablesShow();
    displayMode = DisplayMode::None;
    showTick(ui, ui->checkNone);
}

void pelmora::displayDevanagari()
{
    phantomLablesHide();
    displayMode = DisplayMode::Lower;
    setLegendsVisible(keyLowerLabels, true);
    setLegendsVisible(keyUpperLabels, false);
    allChangeColorBack();
    showTick(ui, ui->checkRussian);
}

void pelmora::displayEnglish()
{
    phantomLablesHide();
    displayMode = DisplayMode::Upper;
    setLegendsVisible(keyLowerLabels, false);
    setLegendsVisible(keyUpperLabels, true);
    allChangeColorBack();
    showTick(ui, ui->checkEnglish);
}

void pelmora::displayBoth()
{
    phantomLablesHide();
    displayMode = DisplayMode::Both;
    setLegendsVisible(keyLowerLabels, true);
    // Every key and cell takes its resting look again.
    allChangeColorBack();
    setLegendsVisible(keyUpperLabels, true);
    showTick(ui, ui->checkBoth);
}

void pelmora::phantomLablesShow()
{
    for (QLabel *cover : qAsConst(keyNoneLabels))
        cover->show();
}

void pelmora::phantomLablesHide()
{
    for (QLabel *cover : qAsConst(keyNoneLabels))
        cover->hide();
}

// ---------------------------------------------------------------------------
// Constructor steps

void pelmora::layerScoreAndIntroPictures()
{
    ui->letterOfAlphabet2->raise();
    ui->circleFour->lower();
    ui->circleOne->lower();
    ui->circleThree->lower();
    ui->circleTwo->lower();
    ui->piclabel1->lower();
}

void pelmora::setUpIntroBoxes()
{
    for (int n = 1; n <= 4; ++n)
        ui->demo[n]->lower();
    for (int n : {1, 2, 3, 6})
        ui->arrow[n]->hide();
    ui->framePhotos->hide();
}

void pelmora::styleIntroBoxes()
{
    for (int n = 1; n <= 4; ++n)
        ui->demo[n]->setStyleSheet(
            QStringLiteral("background-color: transparent; border: 0px solid transparent;"));
}
