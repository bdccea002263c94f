// The match game in the main window: start and stop, the letter set and the
// direction, the evaluation of entries, the end of a pass, hints and messages,
// done marks, the game clock, the mascot and the timer dispatch.
//
// The game's rules live in logic/matchgame and change the window's one
// MatchGame (`game`) in place; the window reads the direction and letter set
// from the radio buttons when a rule runs, then styles its widgets from what
// the rule returns, in the order the game needs.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/charmap.h"
#include "logic/matchgame.h"

#include <QTimerEvent>
#include <algorithm>

using matchgame::Direction;
using matchgame::LetterSet;
using matchgame::MatchGame;

namespace {

const QString plainCountCss = QStringLiteral("background-color: transparent; font-style:normal;");
const QString italicCountCss = QStringLiteral("background-color: transparent; font-style:italic;");
const QString greyTextCss = QStringLiteral("color: #6e6e6e;");

Direction checkedDirection(const Ui_pelmora *ui)
{
    if (ui->rbReverse_2->isChecked())
        return Direction::Reverse;
    if (ui->rbRandom_2->isChecked())
        return Direction::Random;
    return Direction::Forward;
}

LetterSet checkedLetterSet(const Ui_pelmora *ui)
{
    if (ui->rbConsonants->isChecked())
        return LetterSet::Consonants;
    if (ui->rbVarious->isChecked())
        return LetterSet::Various;
    if (ui->rbNumberLine->isChecked())
        return LetterSet::NumberLine;
    return LetterSet::All;
}

const QString &bankFont(const pelmora &w, int character)
{
    return charmap::isLowerBank(character) ? w.lowercaseFontCss : w.uppercaseFontCss;
}

// The finished look of the cell of character n, which the rules have just
// marked done; 0 marks nothing.
void showDone(pelmora &w, int character)
{
    if (character < 1 || character > charmap::CharacterCount)
        return;
    w.ui->rbg[character]->setStyleSheet(
        keylooks::doneCell(w.cellShapeCss, w.finishedGradient.background.css));
    w.ui->r[character]->setStyleSheet(
        keylooks::legend(w.finishedColorCss, bankFont(w, character)));
}

void showTarget(pelmora &w, int index)
{
    if (index >= 0 && index < w.keyChars.size())
        w.ui->leMatch->setText(w.keyChars.at(index));
}

} // namespace

// ---------------------------------------------------------------------------
// Start, stop and the state of a pass

MatchGame &pelmora::gameAsChosen()
{
    game.direction = checkedDirection(ui);
    game.letterSet = checkedLetterSet(ui);
    return game;
}

void pelmora::matchGameEnable()
{
    matchGameDisable();
    // Keys an earlier pass's effects still keep away come back whole.
    allKeysWhole();
    clears();
    // A new pass: on, counts, indices and clock cleared, no character done,
    // the walks held still.
    game.matchGameEnable();
    startOwnTimer(chebTimerId, 1000);
    displayBoth();

    goldHighlightOn = false;
    lineHighlightOn = false;
    ui->goldenHighlight->setEnabled(true);
    ui->lineHighlight->setEnabled(true);
    ui->goldenHighlight->setStyleSheet(keylooks::goldSample(
        keyShapeCss, highlightGradient.background.css, upperHighlightColorCss));

    ui->display[3]->clear();
    ui->display[3]->hide();
    ui->start->setStyleSheet(
        QStringLiteral("font-size: 16pt; font-family: 'MS Shell Dlg 2'; color: rgb(0, 94, 0);"));
    ui->stop->setStyleSheet(
        QStringLiteral("font-size: 16pt; font-family: 'MS Shell Dlg 2';  color: black;"));

    ui->animationOff->setEnabled(false);
    ui->animationOn->setEnabled(false);
    ui->animationOff->setStyleSheet(greyTextCss);
    ui->animationOn->setStyleSheet(greyTextCss);

    introDemoOff = true;
    hideDemo();
    demo();

    ui->menuVandrixKeyboard->setEnabled(false);
    ui->mustStopGameToAccess->setStyleSheet(QStringLiteral(
        "background-color: transparent; font: italic 8pt 'MS Shell Dlg 2'; color:  red;"));

    showHints();
    // At Start the warning takes two lines, in place of the one that
    // showHints has just written.
    if (ui->fadeOut->isChecked() && ui->rbRandom_2->isChecked()) {
        ui->display[2]->clear();
        ui->display[2]->setText(QString::fromLatin1(matchgame::fadeWarningStartText));
        schedule(matchgame::messageClearMs, QStringLiteral("clearGoodJob"),
                 [this] { clearGoodJob(); });
    }

    ui->underScoreLeft->show();
    ui->underScoreRight->show();
    clearFocusEverywhere();
}

void pelmora::matchGameDisable()
{
    const matchgame::DisableSteps steps = gameAsChosen().matchGameDisable();

    // A pass left unfinished brings its faded keys back, and the pictures
    // its explosions moved away come home.
    if (keysFaded && steps.restoreEffects)
        fadeOutReset();
    if (pulseEffectOn && steps.restoreEffects) {
        move_1_27_back();
        move_27_39_back();
        move_40_47_back();
    }
    keysFaded = false;

    if (steps.reshowKeyWidgets) {
        for (int k = 0; k < charmap::KeyCount; ++k) {
            keyPulseLabels.at(k)->hide();
            keyImages.at(k)->show();
            keyLowerLabels.at(k)->show();
        }
        for (QLabel *cellBackground : qAsConst(alphabetCellBgs))
            cellBackground->show();
        for (int k = 0; k < charmap::CharacterKeyCount; ++k) {
            keyShields.at(k)->show();
            keyBackgrounds.at(k)->show();
            keyUpperLabels.at(k)->show();
        }
        // Exploded keys come back whole: their Pelmora labels (unless the
        // player hid that row) and the home-row marks too.
        if (!pelmoraRowHidden) {
            for (int k = 0; k < charmap::CharacterKeyCount; ++k)
                keyPelmoraLabels.at(k)->show();
        }
        ui->underScoreLeft->show();
        ui->underScoreRight->show();
    }
    if (!pictures().holds(PictureFace::Keys)) {
        for (QLabel *picture : qAsConst(keyImages))
            picture->hide();
    }
    for (QMovie *movie : qAsConst(characterMovies))
        movie->stop();

    ui->menuVandrixKeyboard->setEnabled(true);
    ui->mustStopGameToAccess->setStyleSheet(QStringLiteral(
        "background-color: transparent;font: italic 8pt 'MS Shell Dlg 2'; color:  #6e6e6e"));

    ui->animationOff->setEnabled(true);
    ui->animationOn->setEnabled(true);
    ui->animationOff->setStyleSheet(QStringLiteral("color: black;"));
    ui->animationOn->setStyleSheet(QStringLiteral("color: blue;"));

    killChebTimer();

    goldHighlightOn = false;
    ui->goldenHighlight->setEnabled(false);
    ui->lineHighlight->setEnabled(false);
    // The lit key keeps its gold look until it is next restored.
    lineHighOff();
    ui->goldenHighlight->setStyleSheet(keylooks::goldSample(
        keyShapeCss, highlightGradient.background.css, QStringLiteral("color: #6e6e6e")));

    ui->start->setStyleSheet(
        QStringLiteral("font-size: 16pt; font-family: 'MS Shell Dlg 2'; color: black;"));
    ui->stop->setStyleSheet(
        QStringLiteral("font-size: 16pt; font-family: 'MS Shell Dlg 2';  color: maroon;"));
}

void pelmora::clears()
{
    ui->leMatch->clear();
    ui->leUser->clear();
    ui->leMatch->setEnabled(false);
    ui->labelCorrect->clear();
    ui->labelIncorrect->clear();

    game.clears();

    stopCounter();
    ui->lcd->display(0);
    ui->display[2]->clear();
    ui->labelCorrect->setStyleSheet(plainCountCss);
    ui->labelIncorrect->setStyleSheet(plainCountCss);
    ui->animationOff->setEnabled(true);
    ui->animationOn->setEnabled(true);
}

void pelmora::startCounter()
{
    stopCounter();
    startOwnTimer(clockTimerId, 1000);
    ui->on->setChecked(true);
    clearFocusEverywhere();
}

void pelmora::stopCounter()
{
    stopOwnTimer(clockTimerId);
}

void pelmora::changeDifficultySoft()
{
    ui->soft->setChecked(true);
    ui->strict->setChecked(false);
    ui->soft->setStyleSheet(QStringLiteral("color: blue;"));
    ui->strict->setStyleSheet(QStringLiteral("color: black;"));
    ui->displaySoft->show();
    ui->displayStrict->hide();
}

void pelmora::changeDifficultyStrict()
{
    ui->soft->setChecked(false);
    ui->strict->setChecked(true);
    ui->soft->setStyleSheet(QStringLiteral("color: black;"));
    ui->strict->setStyleSheet(QStringLiteral("color: blue;"));
    ui->displaySoft->hide();
    ui->displayStrict->show();
}

void pelmora::clearUser()
{
    ui->leUser->clear();
}

void pelmora::randomFlags()
{
    game.randomFlags();
}

// ---------------------------------------------------------------------------
// Letter sets, directions and the first target

namespace {

void chooseLetterSet(pelmora &w, LetterSet set, QRadioButton *button)
{
    w.game.setLetterSet(set);
    // The four buttons share a parent: checking one unchecks the others.
    button->setChecked(true);
    w.ui->type->setText(QString::fromLatin1(matchgame::letterSetInfo(set).typeCaption));
}

void chooseDirection(pelmora &w, Direction direction, QRadioButton *button)
{
    button->setChecked(true);
    w.ui->direction->setText(QString::fromLatin1(matchgame::directionCaption(direction)));
}

} // namespace

void pelmora::gameisConsonants()
{
    chooseLetterSet(*this, LetterSet::Consonants, ui->rbConsonants);
}

void pelmora::gameisVarious()
{
    chooseLetterSet(*this, LetterSet::Various, ui->rbVarious);
}

void pelmora::gameisNumberLine()
{
    chooseLetterSet(*this, LetterSet::NumberLine, ui->rbNumberLine);
}

void pelmora::gameisAll()
{
    chooseLetterSet(*this, LetterSet::All, ui->rbAll);
}

void pelmora::makeForward()
{
    chooseDirection(*this, Direction::Forward, ui->rbForward_2);
}

void pelmora::makeReverse()
{
    chooseDirection(*this, Direction::Reverse, ui->rbReverse_2);
}

void pelmora::makeRandom()
{
    chooseDirection(*this, Direction::Random, ui->rbRandom_2);
}

void pelmora::matchGameChooser()
{
    const int first = gameAsChosen().matchGameChooser([this] { return randomNumber(); });
    showTarget(*this, first);
    ui->display[3]->clear();
    set_Match_StyleSheet();
    set_dem_Text();
}

// ---------------------------------------------------------------------------
// Evaluation of an entry and the end of a pass

namespace {

// The gold highlight and the guide lines leave the matched character, and
// come back on the new target.
void hintsOff(pelmora &w)
{
    if (w.goldHighlightOn)
        w.goldHighOff();
    if (w.lineHighlightOn)
        w.lineHighOff();
}

// The fade of the matched key, while the target field still shows it.
void fadeMatchedKey(pelmora &w)
{
    if (w.ui->fadeOut->isChecked() || w.ui->fadeOutIn->isChecked())
        w.startGraphicsEffects();
}

void hintsOn(pelmora &w)
{
    if (w.goldHighlightOn)
        w.goldHighOn();
    if (w.lineHighlightOn)
        w.lineHighOn();
}

// A Random target is lit again as soon as it is drawn: guide lines first,
// then the gold highlight.
void randomHintsOn(pelmora &w)
{
    if (w.lineHighlightOn)
        w.lineHighOn();
    if (w.goldHighlightOn)
        w.goldHighOn();
}

// The explosion of the matched key, still in the target field, while a
// pulse effect is chosen.
void explodeMatched(pelmora &w, Direction direction)
{
    if (!w.pulseEffectOn)
        return;
    w.explosionDone = false;
    if (direction == Direction::Random)
        w.gameOnRandom();
    else
        w.gameOn();
}

// After an All pass the special keys explode one after the other, then the
// message and the sweep that brings every key back.
void scheduleAllFinale(pelmora &w)
{
    for (const matchgame::FinaleShot &shot : matchgame::allPassFinale) {
        const int key = shot.number;
        const QString slot = QString::fromLatin1(shot.slot);
        if (key != 0) {
            w.schedule(shot.ms, slot + QString::number(key), [&w, key] { w.explosionOther(key); });
        } else if (slot == QLatin1String("whatAMess")) {
            w.schedule(shot.ms, slot, [&w] { w.whatAMess(); });
        } else {
            w.schedule(shot.ms, slot, [&w] { w.gameAllIn(); });
        }
    }
}

void endOfPass(pelmora &w, const matchgame::PassEnd &end)
{
    Ui_pelmora *ui = w.ui;
    const auto playAgainLater = [&w] {
        w.schedule(matchgame::playAgainMs, QStringLiteral("wouldYouLikeToPlayAgain"),
                   [&w] { w.wouldYouLikeToPlayAgain(); });
    };

    switch (end.direction) {
    case Direction::Random:
        // The draw of the last entry has already lit the guide lines of a
        // new target; they go while that target is still in the field, since
        // the lines hidden later are those of whatever the field then holds.
        w.lineHighOff();
        // The draw of the last entry replaced the target: show the
        // character matched instead.
        ui->leMatch->setText(ui->leUser->text());
        w.goldHighOff();
        w.allChangeColorBack();
        w.killChebTimer();
        w.matchGameDisable();
        w.set_final_match_stylesheet();
        playAgainLater();
        break;
    case Direction::Forward:
        w.matchGameDisable();
        w.set_final_match_stylesheet();
        playAgainLater();
        w.killChebTimer();
        // Forward fades its last key only now, after the pass has ended;
        // it explodes after the stop, which stops every player.
        fadeMatchedKey(w);
        explodeMatched(w, Direction::Forward);
        break;
    case Direction::Reverse:
        w.killChebTimer();
        w.matchGameDisable();
        w.set_final_match_stylesheet();
        playAgainLater();
        explodeMatched(w, Direction::Reverse);
        break;
    }

    if (end.direction != Direction::Random) {
        // The target field still shows the last character: its guide bars go.
        w.lineHighOff();
    }
    ui->labelCorrect->setText(QString::number(end.correctShown));
    if (end.allFinale && w.pulseEffectOn)
        scheduleAllFinale(w);
    if (end.lastCharacter >= 1 && end.lastCharacter <= charmap::CharacterCount) {
        w.changeColorBack(end.lastCharacter);
        if (w.pictures().holds(PictureFace::Keys)) {
            QLabel *picture = w.keyImages.at(end.lastKey - 1);
            picture->show();
            picture->setMovie(&w.pictures().movie(PictureFace::Keys));
        }
    }
    if (end.direction == Direction::Forward)
        ui->leUser->setText(ui->leMatch->text());
    w.stopCounter();
    ui->labelCorrect->setStyleSheet(italicCountCss);
    ui->labelIncorrect->setStyleSheet(italicCountCss);
}

// What every evaluator does with the outcome of its rule, in the order of the
// direction's steps. The steps on the matched key run while the target field
// still shows it.
void applyOutcome(pelmora &w, Direction direction, const matchgame::EntryOutcome &out)
{
    if (out.verdict == matchgame::Verdict::Correct) {
        const bool random = direction == Direction::Random;
        if (out.effectsOnMatched) {
            // Random lets the hints go before its key explodes and fades;
            // Forward and Reverse explode and fade first. A Reverse pass's
            // last key explodes once, at the end of the pass, but fades here.
            if (random) {
                hintsOff(w);
                explodeMatched(w, Direction::Random);
                fadeMatchedKey(w);
            } else {
                if (!out.passEnds)
                    explodeMatched(w, direction);
                fadeMatchedKey(w);
                hintsOff(w);
            }
        }
        // Reverse marks the matched character before its move, Forward the
        // one before the new target after it.
        if (direction == Direction::Reverse)
            showDone(w, out.markedCharacter);
        if (out.targetMoved)
            showTarget(w, out.targetIndex);
        if (random)
            randomHintsOn(w);
        if (out.restyleTarget)
            w.set_Match_StyleSheet();
        if (direction == Direction::Forward)
            showDone(w, out.markedCharacter);
        if (!random)
            hintsOn(w);
        w.showHints();
    }

    if (out.passEnds) {
        endOfPass(w, out.end);
    } else if (out.clearEntry) {
        w.schedule(w.pulseEffectSpeed, QStringLiteral("clearUser"), [&w] { w.clearUser(); });
        w.ui->labelCorrect->setText(QString::number(w.game.correctCount));
        w.ui->labelIncorrect->setText(QString::number(w.game.incorrectCount));
    }
}

} // namespace

void pelmora::forwardMG()
{
    const matchgame::EntryOutcome out =
        gameAsChosen().forwardMG(ui->leUser->text(), ui->leMatch->text());
    applyOutcome(*this, Direction::Forward, out);
}

void pelmora::reverseMG()
{
    const matchgame::EntryOutcome out =
        gameAsChosen().reverseMG(ui->leUser->text(), ui->leMatch->text());
    applyOutcome(*this, Direction::Reverse, out);
}

void pelmora::randomMG()
{
    const matchgame::EntryOutcome out = gameAsChosen().randomMG(
        ui->leUser->text(), ui->leMatch->text(), [this] { return randomNumber(); });
    applyOutcome(*this, Direction::Random, out);
}

void pelmora::wouldYouLikeToPlayAgain()
{
    ui->display[2]->setText(QString::fromLatin1(matchgame::playAgainText));
}

// ---------------------------------------------------------------------------
// Hints, messages and the letter-number display

void pelmora::showHints()
{
    const matchgame::HintChoice hint = gameAsChosen().showHints(ui->fadeOut->isChecked());
    if (hint.mes > 0) {
        ui->display[2]->clear();
        ui->display[2]->setText(ui->mes[hint.mes]->text());
        schedule(matchgame::messageClearMs, QStringLiteral("clearGoodJob"),
                 [this] { clearGoodJob(); });
    }
    if (hint.fadeWarning) {
        ui->display[2]->clear();
        ui->display[2]->setText(QString::fromLatin1(matchgame::fadeWarningText));
        schedule(matchgame::messageClearMs, QStringLiteral("clearGoodJob"),
                 [this] { clearGoodJob(); });
    }
}

void pelmora::clearGoodJob()
{
    ui->display[2]->clear();
}

void pelmora::numToString()
{
    ui->letterOfAlphabet2->clear();
    ui->letterOfAlphabet2->setText(QStringLiteral("Letter-number: ")
                                   + QString::number(game.typedIndex + 1));
}

void pelmora::letterOAlphabet()
{
    ui->letterOfAlphabet2->setText(QStringLiteral("Letter-number: ") + letterNumberText);
}

void pelmora::letterOAlphabetNone()
{
    ui->letterOfAlphabet2->clear();
}

// ---------------------------------------------------------------------------
// Timers: the game clock and the mascot

void pelmora::timerEvent(QTimerEvent *event)
{
    const int id = event->timerId();
    // A timer id of 0 is "not running": never dispatch on it.
    if (id == 0)
        return;
    if (id == chebTimerId) {
        ++chebTicks;
        // Every 20 seconds of a game the mascot looks up and back down.
        if (chebTicks % 20 == 0) {
            const int t = chebTicks;
            schedule(t, QStringLiteral("cheb0"), [this] { cheb0(); });
            schedule(t + 200, QStringLiteral("cheb1"), [this] { cheb1(); });
            schedule(t + 250, QStringLiteral("cheb2"), [this] { cheb2(); });
            schedule(t + 2000, QStringLiteral("cheb1"), [this] { cheb1(); });
            schedule(t + 4000, QStringLiteral("cheb2"), [this] { cheb2(); });
            schedule(t + 6000, QStringLiteral("cheb0"), [this] { cheb0(); });
        }
    }
    if (id == clockTimerId) {
        ++game.clockSeconds;
        ui->lcd->display(game.clockSeconds);
    }
    if (id == fadeTimerId)
        fadeOutExample();
    if (id == rotateTimerId)
        rotateTick();
    if (id == pulseTimerId)
        pulseTick();
}

void pelmora::killChebTimer()
{
    stopOwnTimer(chebTimerId);
    chebTicks = 0;
}

void pelmora::cheb0()
{
    ui->piclabel1->setPixmap(chebFrames.at(0));
}

// The mascot moves only while a game runs; otherwise it rests.
void pelmora::cheb1()
{
    ui->piclabel1->setPixmap(chebFrames.at(game.matchGameOn ? 1 : 0));
}

void pelmora::cheb2()
{
    ui->piclabel1->setPixmap(chebFrames.at(game.matchGameOn ? 2 : 0));
}

// ---------------------------------------------------------------------------
// Constructor steps

void pelmora::connectGameButtons()
{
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
}

void pelmora::centreScoreCounts()
{
    ui->labelCorrect->setAlignment(Qt::AlignCenter);
    ui->labelIncorrect->setAlignment(Qt::AlignCenter);
}

void pelmora::plainScoreCounts()
{
    const QString plainCount = QStringLiteral("background-color: transparent; font-style:normal;");
    ui->labelCorrect->setStyleSheet(plainCount);
    ui->labelIncorrect->setStyleSheet(plainCount);
}

void pelmora::connectDirectionsAndChooseAll()
{
    connect(ui->rbReverse_2, &QRadioButton::clicked, this, &pelmora::makeReverse);
    connect(ui->rbForward_2, &QRadioButton::clicked, this, &pelmora::makeForward);
    ui->rbAll->setChecked(true);
    gameisAll();
    ui->typeOfGame->setText(QStringLiteral("a - ?"));
    makeForward();
}

void pelmora::connectClockButtons()
{
    // The clock's own pair of controls beside Start and Stop.
    connect(ui->on, &QRadioButton::clicked, this, &pelmora::startCounter);
    connect(ui->off, &QRadioButton::clicked, this, &pelmora::stopCounter);
}
