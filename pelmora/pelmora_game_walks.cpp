// The twelve letter-set walks: each chooses a direction and a letter set for
// the game and, while walk animation is on, lights the set's Alphabet Bar cells
// one after another under the walk shields.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "logic/walks.h"

namespace {

using walks::Walk;

// Runs a walk in a fixed order: first the direction, then the letter set, then the caption, and
// only then the optional animation. Because of that order, the game is fully set up even when
// animation is off.
void runWalk(pelmora &w, Walk walk)
{
    // The info for the given walk holds its direction, letter set and caption. Both switches list
    // their cases with no default branch, so a value outside those cases would leave that setting
    // as it was.
    const walks::WalkInfo &info = walks::walkInfo(walk);
    switch (info.direction) {
    case matchgame::Direction::Forward:
        w.makeForward();
        break;
    case matchgame::Direction::Reverse:
        w.makeReverse();
        break;
    case matchgame::Direction::Random:
        w.makeRandom();
        break;
    }
    switch (info.letterSet) {
    case matchgame::LetterSet::Consonants:
        w.gameisConsonants();
        break;
    case matchgame::LetterSet::Various:
        w.gameisVarious();
        break;
    case matchgame::LetterSet::NumberLine:
        w.gameisNumberLine();
        break;
    case matchgame::LetterSet::All:
        w.gameisAll();
        break;
    }
    // The caption is read as Latin-1, so only Latin-1 characters will show correctly on the label.
    w.ui->typeOfGame->setText(QString::fromLatin1(info.caption));
    // With animation off, the walk ends here: the game has its direction, set and caption, but no
    // shields appear and no cells light up.
    if (!w.game.walkAnimationOn)
        return;

    // Shields go up before any shot is scheduled, so clicks are taken from the moment the
    // animation starts. They come down again only when a HideShields shot in the time line fires.
    w.showShields();
    // The whole time line is scheduled at once and never cancelled.
    const QVector<walks::Shot> shots = walks::timeLine(walk, w.sweepStep, w.demoStepMs);
    for (const walks::Shot &shot : shots) {
        // The character number is copied into each lambda because the loop variable is gone by the
        // time a timer fires. The window is captured by reference, so it must outlive the last
        // scheduled millisecond.
        const int n = shot.character;
        switch (shot.kind) {
        case walks::Shot::Light:
            // A Light shot and a later Restore shot for the same character make one cell blink.
            // shot.ms is passed to schedule as the delay and shot.what() as its name.
            w.schedule(shot.ms, shot.what(), [&w, n] { w.labelAnimate(n); });
            break;
        case walks::Shot::Restore:
            w.schedule(shot.ms, shot.what(), [&w, n] { w.changeColorBack(n); });
            break;
        case walks::Shot::HideShields:
            w.schedule(shot.ms, shot.what(), [&w] { w.hideShields(); });
            break;
        }
    }
}

} // namespace

void pelmora::forwardConsonants()
{
    // Each of the twelve slots differs only in the Walk value it passes. To add a walk, you need
    // an enumerator, walk info, a slot and a button connection.
    runWalk(*this, Walk::forwardConsonants);
}

void pelmora::forwardVarious()
{
    runWalk(*this, Walk::forwardVarious);
}

void pelmora::forwardNumberLine()
{
    runWalk(*this, Walk::forwardNumberLine);
}

void pelmora::forwardAll()
{
    runWalk(*this, Walk::forwardAll);
}

void pelmora::reverseConsonants()
{
    runWalk(*this, Walk::reverseConsonants);
}

void pelmora::reverseVarious()
{
    runWalk(*this, Walk::reverseVarious);
}

void pelmora::reverseNumberLine()
{
    runWalk(*this, Walk::reverseNumberLine);
}

void pelmora::reverseAll()
{
    runWalk(*this, Walk::reverseAll);
}

void pelmora::randomConsonants()
{
    runWalk(*this, Walk::randomConsonants);
}

void pelmora::randomVarious()
{
    runWalk(*this, Walk::randomVarious);
}

void pelmora::randomNumberLine()
{
    runWalk(*this, Walk::randomNumberLine);
}

void pelmora::randomAll()
{
    runWalk(*this, Walk::randomAll);
}

// While shown, the shields take the clicks on the walk buttons and on Start
// and Stop; their stacking is left as it is.
void pelmora::showShields()
{
    ui->shieldConsonants->show();
    ui->shieldVarious->show();
    ui->shieldNumberLine->show();
    ui->shieldEverything->show();
    ui->shieldStart->show();
}

void pelmora::hideShields()
{
    // Hides the same five shields that showShields shows, so the two stay paired.
    ui->shieldConsonants->hide();
    ui->shieldVarious->hide();
    ui->shieldNumberLine->hide();
    ui->shieldEverything->hide();
    ui->shieldStart->hide();
}

void pelmora::animationOn_function()
{
    // The flag is read only when the next walk starts. It does not affect a walk whose time line
    // is already scheduled. Blue text marks which of the two buttons is active.
    game.walkAnimationOn = true;
    ui->animationOn->setStyleSheet(QStringLiteral("color:  blue;"));
    ui->animationOff->setStyleSheet(QStringLiteral("color: black;"));
}

void pelmora::animationOff_function()
{
    game.walkAnimationOn = false;
    ui->animationOn->setStyleSheet(QStringLiteral("color: black;"));
    ui->animationOff->setStyleSheet(QStringLiteral("color: blue;"));
}

// ---------------------------------------------------------------------------
// Constructor steps of the walks

namespace {

// The twelve letter-set walk buttons in the order their signals are wired.
std::array<QPushButton *, 12> walkButtons(const Ui_pelmora *ui)
{
    // Keep this order matching the connections above, so that each button gets its walk first and
    // its follow-up slots after.
    return {ui->pbForwardConsonants, ui->pbForwardVarious,   ui->pbForwardNumberLine,
            ui->pbForwardAll,        ui->pbReverseConsonants, ui->pbReverseVarious,
            ui->pbReverseNumberLine, ui->pbReverseAll,        ui->pbRandomConsonants,
            ui->pbRandomVarious,     ui->pbRandomNumberLine,  ui->pbRandomAll};
}

} // namespace

void pelmora::connectWalkButtons()
{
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
    // Qt calls slots on the same signal in the order they were connected. So each click runs the
    // walk, then set_dem_Text, then set_dem_StyleSheet.
    for (QPushButton *walk : walkButtons(ui))
        connect(walk, &QPushButton::clicked, this, &pelmora::set_dem_StyleSheet);
}

void pelmora::hideParkedChoosers()
{
    // These choosers are hidden at start-up. The walks pick the letter set through the gameis
    // calls instead.
    ui->rbAll->hide();
    ui->rbConsonants->hide();
    ui->groupBox->hide();
    ui->gbPushButtons->hide();
    ui->letCharBoth->hide();
}

void pelmora::connectAnimationButtons()
{
    // Each button only sets the flag and recolors both buttons. It does not start or stop a walk.
    connect(ui->animationOff, &QPushButton::clicked, this, &pelmora::animationOff_function);
    connect(ui->animationOn, &QPushButton::clicked, this, &pelmora::animationOn_function);
}

void pelmora::raiseWalkShields()
{
    // raise puts each shield above its sibling widgets, so it sits over the buttons it covers.
    ui->shieldConsonants->raise();
    ui->shieldVarious->raise();
    ui->shieldNumberLine->raise();
    ui->shieldStart->raise();
}
