/*
 * Holds the rules of the match game: the index runs and captions of the letter sets, the first and
 * last target of each direction, a bounded random draw, and the pass state in MatchGame. A pass
 * runs matchGameDisable, then matchGameEnable, then matchGameChooser to place the first target;
 * each submitted entry then goes through entryGate to one of the three evaluators. All three
 * evaluators share evaluate, which checks the entry against the character at the direction's own
 * index, moves that index and marks done keys in keyDone. When the count reaches the pass length,
 * or the next target would leave the list, evaluate closes the pass through endPass.
 */
#include "logic/matchgame.h"

#include "logic/charmap.h"

namespace matchgame {

namespace {

// Highest 0-based position in the character list; a position's character number is always the
// position plus one.
constexpr int lastCharacterIndex = charmap::CharacterCount - 1;

// In the order of LetterSet.
constexpr std::array<LetterSetInfo, 4> letterSets = {{{26, 51, "Uppercase"},
                                                      {0, 25, "Lowercase"},
                                                      {52, 93, "Number Line"},
                                                      {0, 93, "Everything !!"}}};

// Rejects negatives and positions past the last, so characterAt and the keyDone writes never index
// outside the list.
bool inList(int index) { return index >= 0 && index <= lastCharacterIndex; }

// The character at index, or an empty text outside the list.
QString characterAt(int index) { return inList(index) ? charmap::character(index + 1) : QString(); }

// The hint points of a Forward pass: the new target's index and the label
// whose text is shown.
struct HintPoint
{
    int forwardIndex;
    int mes;
};
// The rows pair up 26 apart (1/27, 3/29, … 26/52) with one shared mes each, so a hint fires at the
// same offset from position 0 and from position 26; position 68 alone gives mes 7.
constexpr std::array<HintPoint, 13> hintPoints = {{{1, 1},
                                                   {27, 1},
                                                   {3, 2},
                                                   {29, 2},
                                                   {6, 3},
                                                   {32, 3},
                                                   {8, 4},
                                                   {34, 4},
                                                   {15, 5},
                                                   {41, 5},
                                                   {26, 6},
                                                   {52, 6},
                                                   {68, 7}}};

} // namespace

// Indexes the table by the enumerator's value, so only the four LetterSet values are valid.
const LetterSetInfo &letterSetInfo(LetterSet set) { return letterSets[static_cast<int>(set)]; }

// Random, and any value outside the switch, falls through to the "Random" caption.
const char *directionCaption(Direction direction)
{
    switch (direction) {
    case Direction::Forward:
        return "Forward";
    case Direction::Reverse:
        return "Reverse";
    case Direction::Random:
        break;
    }
    return "Random";
}

// Forward starts at the run's low end and Reverse at its high end; for example, a Reverse
// NumberLine pass starts at 93.
int firstTargetIndex(Direction direction, LetterSet set)
{
    const LetterSetInfo &info = letterSetInfo(set);
    switch (direction) {
    case Direction::Forward:
        return info.firstIndex;
    case Direction::Reverse:
        return info.lastIndex;
    case Direction::Random:
        break;
    }
    return -1;
}

int lastTargetIndex(Direction direction, LetterSet set)
{
    const LetterSetInfo &info = letterSetInfo(set);
    switch (direction) {
    case Direction::Forward:
        return info.lastIndex;
    case Direction::Reverse:
        return info.firstIndex;
    case Direction::Random:
        break;
    }
    return -1;
}

// Converts the run's first position to a character number, so Consonants (26..51) gives 27.
int demoFirstCharacter(LetterSet set) { return letterSetInfo(set).firstIndex + 1; }

// Calls source up to maxRandomDraws times. For example, 123456 reduces to 23456, which lies
// outside All's 0..93 and is drawn again. A negative source value leaves a negative remainder and
// is likewise rejected.
int randomDraw(LetterSet set, const std::function<int()> &source)
{
    const LetterSetInfo &info = letterSetInfo(set);
    for (int draw = 0; draw < maxRandomDraws; ++draw) {
        const int r = source() % 100000;
        if (r >= info.firstIndex && r <= info.lastIndex)
            return r;
    }
    return -1;
}

// The pass length follows the run, so NumberLine (52..93) sets 42.
void MatchGame::setLetterSet(LetterSet set)
{
    letterSet = set;
    sequenceLength = letterSetInfo(set).length();
}

// Both steps read the state before matchGameOn is cleared; reordering would lose reshowKeyWidgets.
// The keyDone marks are left as they are.
DisableSteps MatchGame::matchGameDisable()
{
    DisableSteps steps;
    steps.restoreEffects = !passFinished;
    steps.reshowKeyWidgets = matchGameOn;
    matchGameOn = false;
    walkAnimationOn = true;
    return steps;
}

// clears() turns walkAnimationOn back on, so switching it off has to come last to hold the walks
// still during the pass.
void MatchGame::matchGameEnable()
{
    passFinished = false;
    matchGameOn = true;
    clears();
    isKeyPressedAll();
    walkAnimationOn = false;
}

// The indices are reset to the ends of the whole list, whatever the set; matchGameChooser then
// moves them to the set's first target.
void MatchGame::clears()
{
    correctCount = 0;
    incorrectCount = 0;
    inARowCount = 0;
    forwardIndex = 0;
    reverseIndex = lastCharacterIndex;
    clockSeconds = 0;
    walkAnimationOn = true;
}

void MatchGame::isKeyPressedAll() { keyDone.fill(false); }

void MatchGame::randomFlags() { keyHidden.fill(false); }

// Each branch sets only its own direction's index. When no draw fits, randomIndex keeps its old
// value and -1 is returned.
int MatchGame::matchGameChooser(const std::function<int()> &random)
{
    switch (direction) {
    case Direction::Forward:
        forwardIndex = firstTargetIndex(direction, letterSet);
        return forwardIndex;
    case Direction::Reverse:
        reverseIndex = firstTargetIndex(direction, letterSet);
        return reverseIndex;
    case Direction::Random:
        break;
    }
    const int drawn = randomDraw(letterSet, random);
    if (drawn < 0)
        return -1;
    randomIndex = drawn;
    return randomIndex;
}

// The hint depends only on forwardIndex, whatever the direction. The forwardIndex values are
// distinct, so at most one row matches.
HintChoice MatchGame::showHints(bool fadeOutChecked) const
{
    HintChoice choice;
    for (const HintPoint &point : hintPoints)
        if (forwardIndex == point.forwardIndex)
            choice.mes = point.mes;
    choice.fadeWarning = fadeOutChecked && direction == Direction::Random;
    return choice;
}

// Because the test is <=, an entry is still routed when the count already equals the length.
// Reverse, and any other value, takes the last return.
Evaluator MatchGame::entryGate(const QString &entry) const
{
    if (entry.isEmpty())
        return Evaluator::None;
    switch (direction) {
    case Direction::Random:
        return correctCount <= randomGoal ? Evaluator::RandomMG : Evaluator::None;
    case Direction::Forward:
        return correctCount <= sequenceLength ? Evaluator::ForwardMG : Evaluator::None;
    case Direction::Reverse:
        break;
    }
    return correctCount <= sequenceLength ? Evaluator::ReverseMG : Evaluator::None;
}

EntryOutcome MatchGame::forwardMG(const QString &entry, const QString &target)
{
    return evaluate(Direction::Forward, entry, target, nullptr);
}

EntryOutcome MatchGame::reverseMG(const QString &entry, const QString &target)
{
    return evaluate(Direction::Reverse, entry, target, nullptr);
}

// Only this evaluator passes a draw source, and evaluate dereferences it only on the Random path.
EntryOutcome MatchGame::randomMG(const QString &entry, const QString &target,
                                 const std::function<int()> &random)
{
    return evaluate(Direction::Random, entry, target, &random);
}

int MatchGame::forwardIsKeyPressed(const QString &target)
{
    // The character before the target: the one just typed once the target
    // has moved on. A target "a" has none.
    int marked = 0;
    // Character n+1 matching the target marks cell n-1, which belongs to character n. For a target
    // that is character 1 the loop never matches, so 0 is returned.
    for (int n = 1; n < charmap::CharacterCount; ++n) {
        if (charmap::character(n + 1) == target) {
            keyDone[n - 1] = true;
            marked = n;
        }
    }
    return marked;
}

int MatchGame::reverseIsKeyPressed(const QString &target)
{
    int marked = 0;
    // Marks the target's own cell. When a text occurs more than once, every matching cell is
    // marked and the last is returned.
    for (int n = 1; n <= charmap::CharacterCount; ++n) {
        if (charmap::character(n) == target) {
            keyDone[n - 1] = true;
            marked = n;
        }
    }
    return marked;
}

// Returns a reference, so evaluate reads and moves the direction's own index in place.
int &MatchGame::indexOf(Direction d)
{
    switch (d) {
    case Direction::Forward:
        return forwardIndex;
    case Direction::Reverse:
        return reverseIndex;
    case Direction::Random:
        break;
    }
    return randomIndex;
}

EntryOutcome MatchGame::evaluate(Direction evaluator, const QString &entry, const QString &target,
                                 const std::function<int()> *random)
{
    EntryOutcome out;
    int &index = indexOf(evaluator);
    out.targetIndex = index;
    const int length = evaluator == Direction::Random ? randomGoal : sequenceLength;
    bool bounded = false;

    // The entry is judged only while a pass runs and the target field still shows this direction's
    // target; otherwise the verdict stays NotJudged and no count changes.
    if (matchGameOn && inList(index) && target == characterAt(index)) {
        if (entry == target) {
            out.verdict = Verdict::Correct;
            out.matchedIndex = index;
            // Forward and Reverse stop moving on the last target of the pass.
            const bool last = evaluator != Direction::Random && correctCount >= sequenceLength - 1;
            const int step = evaluator == Direction::Forward ? 1 : -1;
            // A walk clicked during the pass can ask for more targets than
            // the list holds in this direction: the pass then ends here.
            bounded = evaluator != Direction::Random && !last && !inList(index + step);
            const bool moves = evaluator == Direction::Random || (!last && !bounded);

            out.effectsOnMatched = evaluator != Direction::Forward || moves;
            if (evaluator == Direction::Reverse)
                out.markedCharacter = reverseIsKeyPressed(characterAt(index));
            if (moves) {
                // A failed draw leaves the index unchanged, yet targetMoved is still reported.
                if (evaluator == Direction::Random) {
                    const int drawn = randomDraw(letterSet, *random);
                    if (drawn >= 0)
                        index = drawn;
                } else {
                    index += step;
                }
                if (evaluator == Direction::Forward)
                    ++typedIndex;
                out.targetMoved = true;
                out.targetIndex = index;
            }
            out.restyleTarget = evaluator != Direction::Forward || moves;
            ++correctCount;
            ++inARowCount;
            // Marking runs after the move, so the character before the new target, the one just
            // typed, gets the finished look.
            if (evaluator == Direction::Forward)
                out.markedCharacter = forwardIsKeyPressed(characterAt(index));
        } else {
            out.verdict = Verdict::Wrong;
            ++incorrectCount;
            inARowCount = 0;
        }
    }

    // For Random, the 200th correct entry ends the pass. When the count equals the length but no
    // pass runs, neither the end nor the entry clear is reported.
    if ((correctCount == length && matchGameOn) || bounded) {
        out.passEnds = true;
        out.end = endPass(evaluator, bounded, out.matchedIndex);
    } else if (correctCount != length) {
        out.clearEntry = true;
    }
    return out;
}

// Setting passFinished makes a later matchGameDisable report no effects to restore.
PassEnd MatchGame::endPass(Direction evaluator, bool bounded, int matchedIndex)
{
    PassEnd end;
    end.direction = evaluator;
    end.bounded = bounded;
    matchGameOn = false;
    passFinished = true;
    if (evaluator == Direction::Random) {
        end.correctShown = randomGoal;
        return end;
    }
    // A bounded end closes on the target just typed; a full pass on the last
    // character of the set that is chosen now.
    const int lastIndex = bounded ? matchedIndex : lastTargetIndex(evaluator, letterSet);
    end.lastCharacter = lastIndex + 1;
    end.lastKey = charmap::keyOfCharacter(end.lastCharacter);
    // A bounded end shows the entries actually made; a full pass shows the set's length.
    end.correctShown = bounded ? correctCount : letterSetInfo(letterSet).length();
    end.allFinale = letterSet == LetterSet::All;
    keyDone[lastIndex] = true;
    return end;
}

} // namespace matchgame
