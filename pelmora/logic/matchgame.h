#ifndef MATCHGAME_H
#define MATCHGAME_H

// The rules of the match game, apart from any widget.
//
// A pass runs over one letter set in one direction. The main window holds one
// MatchGame, calls it at each point of a pass (Start, Stop, an entry) and then
// styles its widgets from what the call returns, in the order the game needs.
// Positions are `keyChars` indices 0..93 (character number - 1); the
// characters themselves come from the character model (charmap).

#include <QString>
#include <array>
#include <functional>

namespace matchgame {

enum class Direction { Forward, Reverse, Random };
enum class LetterSet { Consonants, Various, NumberLine, All };

// A letter set: the run of indices it covers and the caption of the `type`
// label. A Forward pass goes from firstIndex up to lastIndex, a Reverse pass
// the other way, and a Random pass draws inside the run.
struct LetterSetInfo
{
    int firstIndex;
    int lastIndex;
    const char *typeCaption;
    constexpr int length() const { return lastIndex - firstIndex + 1; }
};

const LetterSetInfo &letterSetInfo(LetterSet set);
// Caption of the `direction` label.
const char *directionCaption(Direction direction);
// The index a Forward or Reverse pass starts on and the one it ends on
// (-1 for Random, which draws its targets).
int firstTargetIndex(Direction direction, LetterSet set);
int lastTargetIndex(Direction direction, LetterSet set);
// The first of the three demonstration letters shown for a set (character
// number; the other two follow it).
int demoFirstCharacter(LetterSet set);

// How many draws the random draw makes at most before it gives up.
constexpr int maxRandomDraws = 100001;
// Draws source() % 100000 until a value falls inside the set and returns it;
// -1 when no draw does. Negative values never count as inside a set.
int randomDraw(LetterSet set, const std::function<int()> &source);

// Messages of the message line and their delays.
constexpr const char *fadeWarningText = "Fade Out does not work with Random";
constexpr const char *fadeWarningStartText = "Fade Out does not\nwork with Random.";
constexpr const char *playAgainText = "Would you like\nto play again?";
constexpr int messageClearMs = 7000;
constexpr int playAgainMs = 2000;

// The show after an All pass with the pulse effect on: the special keys
// explode one after the other, then the finale text and the pulse of all keys.
struct FinaleShot
{
    int ms;
    const char *slot;
    int number; // appended to the slot's name; 0 for none
};
constexpr std::array<FinaleShot, 9> allPassFinale = {{{3000, "explosionOther", 49},
                                                      {3200, "explosionOther", 50},
                                                      {3400, "explosionOther", 52},
                                                      {3600, "explosionOther", 54},
                                                      {3800, "explosionOther", 53},
                                                      {4000, "explosionOther", 51},
                                                      {4200, "explosionOther", 48},
                                                      {7000, "whatAMess", 0},
                                                      {8000, "gameAllIn", 0}}};

// Which evaluator the entry gate calls.
enum class Evaluator { None, RandomMG, ForwardMG, ReverseMG };

enum class Verdict {
    NotJudged, // no pass runs, or the target field does not hold the direction's target
    Correct,
    Wrong
};

// How a pass ends.
struct PassEnd
{
    Direction direction = Direction::Forward;
    // Forward and Reverse: the character the end marks done and restores,
    // and the key whose picture label takes the keys picture; 0 for Random.
    int lastCharacter = 0;
    int lastKey = 0;
    // The number shown in `labelCorrect`.
    int correctShown = 0;
    // An All pass: the finale runs when the pulse effect is on.
    bool allFinale = false;
    // The next target would have left the character list (a walk changed the
    // letter set during the pass): the pass ended on the target just typed.
    bool bounded = false;
};

// What one evaluation did, for the window to show in the order of its steps.
struct EntryOutcome
{
    Verdict verdict = Verdict::NotJudged;
    // Correct entry: the index of the character matched, still in the target
    // field while the effects on its key run.
    int matchedIndex = -1;
    // Set off the effects on the matched key and switch the gold highlight and
    // guide lines off (Forward: not for the last target).
    bool effectsOnMatched = false;
    // The target field shows targetIndex after the entry; targetMoved when it
    // changed (Random: a new draw, which may repeat the old target).
    bool targetMoved = false;
    int targetIndex = -1;
    // Restyle the target field.
    bool restyleTarget = false;
    // Character number (1..94) whose cell the done mark gave the finished
    // look; 0 for none. Reverse marks before its move, Forward after it.
    int markedCharacter = 0;
    // Schedule the entry clear and show both counts.
    bool clearEntry = false;
    bool passEnds = false;
    PassEnd end;
};

// What a stop must bring back.
struct DisableSteps
{
    // The pass did not finish normally: faded keys fade back in and exploded
    // key pictures move home (when those effects were used).
    bool restoreEffects = false;
    // A pass was running: the hidden key widgets are shown again.
    bool reshowKeyWidgets = false;
};

// What the message line shows after a correct entry or at Start.
struct HintChoice
{
    int mes = 0; // 1..7: the text of label mesN; 0: no hint
    bool fadeWarning = false;
};

struct MatchGame
{
    // The choice held by the direction and letter-set radio buttons.
    Direction direction = Direction::Forward;
    LetterSet letterSet = LetterSet::All;

    // Pass state.
    bool matchGameOn = false;
    bool passFinished = false;
    int correctCount = 0;
    int incorrectCount = 0;
    int inARowCount = 0;
    int forwardIndex = 0;
    int reverseIndex = 93;
    int randomIndex = 0;
    int typedIndex = 0;
    int sequenceLength = 94;
    int randomGoal = 200;
    int clockSeconds = 0;
    bool walkAnimationOn = true;
    // Per character (index N-1): typed correctly in this pass; its key hidden
    // by the random explosion.
    std::array<bool, 94> keyDone{};
    std::array<bool, 94> keyHidden{};

    // The letter-set setters: check the set and take its pass length.
    void setLetterSet(LetterSet set);

    // Stop: ends a pass without finishing it. Returns what the window must
    // bring back; the done marks stay.
    DisableSteps matchGameDisable();
    // Start, after matchGameDisable: a new pass with counts, indices, clock
    // and done marks cleared, and the walks held still.
    void matchGameEnable();
    void clears();
    void isKeyPressedAll();
    void randomFlags();

    // Puts the first target of the chosen direction and set in place and
    // returns its index; -1 leaves the target field as it is (no draw fitted).
    int matchGameChooser(const std::function<int()> &random);

    // The hint for the current Forward position and the Fade Out warning.
    HintChoice showHints(bool fadeOutChecked) const;

    // The evaluator a submitted entry goes to.
    Evaluator entryGate(const QString &entry) const;

    // The three evaluators: entry is the entry field's text, target the
    // target field's.
    EntryOutcome forwardMG(const QString &entry, const QString &target);
    EntryOutcome reverseMG(const QString &entry, const QString &target);
    EntryOutcome randomMG(const QString &entry, const QString &target,
                          const std::function<int()> &random);

    // The done marks; each returns the character it marked, or 0.
    // Forward marks the character before the target, Reverse the target.
    int forwardIsKeyPressed(const QString &target);
    int reverseIsKeyPressed(const QString &target);

private:
    EntryOutcome evaluate(Direction evaluator, const QString &entry, const QString &target,
                          const std::function<int()> *random);
    int &indexOf(Direction d);
    PassEnd endPass(Direction evaluator, bool bounded, int matchedIndex);
};

} // namespace matchgame

#endif
