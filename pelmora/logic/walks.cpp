/*
 * Turns each of the twelve walks into data, from constant tables only. walkTable gives each walk
 * its name, direction, letter set and caption. walkOrder lists the character numbers a walk
 * visits: random walks take them from fixed scattered tables, and forward and reverse walks take
 * them from the letter set's index range. timeLine turns that order into timed shots. Random walks
 * light one cell at a time on demoStepMs steps; the other walks light every cell on sweepStep
 * steps and then restore them all.
 */
#include "logic/walks.h"

#include <algorithm>
#include <iterator>

namespace walks {

using matchgame::Direction;
using matchgame::LetterSet;

namespace {

// Row i must be the walk whose enum value is i, because walkInfo indexes this table by
// static_cast<int>(walk).
constexpr std::array<WalkInfo, WalkCount> walkTable = {{
    {Walk::forwardConsonants, "forwardConsonants", Direction::Forward, LetterSet::Consonants, "A - Z"},
    {Walk::forwardVarious, "forwardVarious", Direction::Forward, LetterSet::Various, "a - z"},
    {Walk::forwardNumberLine, "forwardNumberLine", Direction::Forward, LetterSet::NumberLine, "` - ?"},
    {Walk::forwardAll, "forwardAll", Direction::Forward, LetterSet::All, "a - ?"},
    {Walk::reverseConsonants, "reverseConsonants", Direction::Reverse, LetterSet::Consonants, "Z - A"},
    {Walk::reverseVarious, "reverseVarious", Direction::Reverse, LetterSet::Various, "z - a"},
    {Walk::reverseNumberLine, "reverseNumberLine", Direction::Reverse, LetterSet::NumberLine, "? - `"},
    {Walk::reverseAll, "reverseAll", Direction::Reverse, LetterSet::All, "? - a"},
    {Walk::randomConsonants, "randomConsonants", Direction::Random, LetterSet::Consonants, "F Q I"},
    {Walk::randomVarious, "randomVarious", Direction::Random, LetterSet::Various, "j r w"},
    {Walk::randomNumberLine, "randomNumberLine", Direction::Random, LetterSet::NumberLine, "% 7 ["},
    {Walk::randomAll, "randomAll", Direction::Random, LetterSet::All, "x $ W"},
}};

// The scattered orders of the random walks. Each entry lights at its step
// (in units of demoStepMs) and is restored one step later; the shields go at
// finalStep. Where the steps are regular, entry i lights at firstStep + i.
struct Entry
{
    int step;
    int character;
};

// Consonants: irregular steps.
constexpr Entry consonantsOrder[] = {
    {1, 38},  {2, 34},  {3, 39},  {5, 35},  {7, 42},  {9, 37},  {10, 47}, {12, 50}, {14, 44},
    {17, 45}, {20, 41}, {21, 46}, {23, 51}, {24, 52}, {26, 48}, {27, 49}, {31, 43}, {33, 36},
    {34, 40}, {35, 29}, {36, 32}, {37, 27}, {38, 31}, {39, 30}, {40, 33}, {41, 28}};
// The last entry lights at step 41 and is restored at 42, so the shields go one step after that,
// at 43.
constexpr int consonantsFinalStep = 43;

// Entry i lights at step 2 + i, so the 23rd entry lights at 24 and is restored at 25, one step
// before the final step of 26.
constexpr int variousOrder[] = {20, 11, 12, 13, 1,  16, 23, 5, 10, 18, 26, 19,
                                22, 2,  14, 17, 3,  9,  25, 24, 15, 8, 26};
constexpr int variousFirstStep = 2;
constexpr int variousFinalStep = 26;

// The 43rd entry lights at step 1 + 42 = 43 and is restored at 44, the same step as the shields.
constexpr int numberLineOrder[] = {87, 92, 83, 80, 94, 79, 58, 85, 91, 63, 90, 69, 84, 59, 82,
                                   77, 89, 72, 81, 60, 70, 88, 74, 62, 55, 61, 66, 56, 65, 73,
                                   67, 90, 71, 53, 75, 68, 93, 54, 74, 57, 64, 76, 86};
constexpr int numberLineFirstStep = 1;
constexpr int numberLineFinalStep = 44;

// The 84th entry lights at step 84 and is restored at 85, the same step as the shields.
constexpr int allOrder[] = {70, 23, 51, 29, 38, 55, 53, 25, 6,  14, 54, 71, 42, 1,  3,  5,  17,
                            30, 74, 22, 86, 58, 67, 85, 47, 59, 77, 80, 48, 72, 65, 44, 31, 46,
                            2,  34, 10, 60, 7,  4,  94, 35, 28, 9,  37, 12, 11, 26, 78, 73, 81,
                            57, 13, 27, 76, 18, 45, 63, 69, 66, 24, 50, 68, 43, 49, 64, 84, 33,
                            56, 15, 82, 79, 83, 32, 36, 52, 40, 39, 19, 20, 61, 16, 62, 41};
constexpr int allFirstStep = 1;
constexpr int allFinalStep = 85;

// The final steps above are counted from these sizes, so changing a table's length fails here
// until its count and final step are revisited.
static_assert(sizeof(consonantsOrder) / sizeof(Entry) == 26, "26 entries");
static_assert(sizeof(variousOrder) / sizeof(int) == 23, "23 entries");
static_assert(sizeof(numberLineOrder) / sizeof(int) == 43, "43 entries");
static_assert(sizeof(allOrder) / sizeof(int) == 84, "84 entries");

// Gives entry i the step firstStep + i. For example, variousOrder with first step 2 gives {2, 20},
// {3, 11}, {4, 12} and so on.
template <std::size_t N>
QVector<Entry> regularSteps(const int (&characters)[N], int firstStep)
{
    QVector<Entry> entries;
    entries.reserve(int(N));
    for (std::size_t i = 0; i < N; ++i)
        entries.append({firstStep + int(i), characters[i]});
    return entries;
}

// The random walk's entries and the step of its hideShields.
QVector<Entry> randomEntries(LetterSet set, int *finalStep)
{
    // `finalStep` is written on every path. All breaks out to the code after the switch, so each
    // enum value returns without a default.
    switch (set) {
    case LetterSet::Consonants:
        *finalStep = consonantsFinalStep;
        return QVector<Entry>(std::begin(consonantsOrder), std::end(consonantsOrder));
    case LetterSet::Various:
        *finalStep = variousFinalStep;
        return regularSteps(variousOrder, variousFirstStep);
    case LetterSet::NumberLine:
        *finalStep = numberLineFinalStep;
        return regularSteps(numberLineOrder, numberLineFirstStep);
    case LetterSet::All:
        break;
    }
    *finalStep = allFinalStep;
    return regularSteps(allOrder, allFirstStep);
}

} // namespace

const WalkInfo &walkInfo(Walk walk) { return walkTable[static_cast<int>(walk)]; }

const std::array<WalkInfo, WalkCount> &allWalks() { return walkTable; }

QString Shot::what() const
{
    switch (kind) {
    case Light:
        return QStringLiteral("label%1Animate").arg(character);
    case Restore:
        return QStringLiteral("changeColorBack%1").arg(character);
    case HideShields:
        break;
    }
    return QStringLiteral("hideShields");
}

QVector<int> walkOrder(Walk walk)
{
    const WalkInfo &info = walkInfo(walk);
    QVector<int> order;
    // Random walks take their characters from the scattered tables in table order. The final step
    // is not needed here and is dropped.
    if (info.direction == Direction::Random) {
        int finalStep = 0;
        for (const Entry &e : randomEntries(info.letterSet, &finalStep))
            order.append(e.character);
        return order;
    }
    const matchgame::LetterSetInfo &set = matchgame::letterSetInfo(info.letterSet);
    // Character numbers are the set's indices plus one, so an index range of 26..51 becomes
    // characters 27..52.
    for (int i = set.firstIndex; i <= set.lastIndex; ++i)
        order.append(i + 1);
    if (info.direction == Direction::Reverse)
        std::reverse(order.begin(), order.end());
    return order;
}

QVector<Shot> timeLine(Walk walk, int sweepStep, int demoStepMs)
{
    const WalkInfo &info = walkInfo(walk);
    QVector<Shot> shots;
    if (info.direction == Direction::Random) {
        // One cell lit at a time: each light is followed by its restore.
        int finalStep = 0;
        for (const Entry &e : randomEntries(info.letterSet, &finalStep)) {
            // A light goes at step × demoStepMs and its restore one step later. For example,
            // consonants' {1, 38} at 100 ms lights 38 at 100 ms and restores it at 200 ms.
            shots.append({e.step * demoStepMs, Shot::Light, e.character});
            shots.append({(e.step + 1) * demoStepMs, Shot::Restore, e.character});
        }
        shots.append({finalStep * demoStepMs, Shot::HideShields, 0});
        return shots;
    }
    // All cells light one per step and stay lit, then go back to rest one per
    // step in the same order.
    const QVector<int> order = walkOrder(walk);
    // With n = 26 and sweepStep s, the lights go at s..26s, the restores at 27s..52s and the
    // shields at 53s.
    const int n = order.size();
    for (int i = 1; i <= n; ++i)
        shots.append({i * sweepStep, Shot::Light, order[i - 1]});
    for (int i = 1; i <= n; ++i)
        shots.append({(n + i) * sweepStep, Shot::Restore, order[i - 1]});
    shots.append({(2 * n + 1) * sweepStep, Shot::HideShields, 0});
    return shots;
}

} // namespace walks
