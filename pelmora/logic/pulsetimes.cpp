/*
 * Turns the pulse-effect choices into data the window acts on. It covers the animation table, the
 * action an explosion end takes for a character number, direction and letter set, and the key
 * range or slot name that action implies. It also builds the timed key lists of the end-of-pass
 * runs and of the column sweep. Every function is a lookup or builder with no shared state, so
 * they can be called in any order. groupEnd's result is what returnedKeys, endRunSlot and endRun
 * take.
 */
#include "logic/pulsetimes.h"

#include "logic/keyorders.h"

#include "logic/charmap.h"

namespace pulsetimes {

using matchgame::Direction;
using matchgame::LetterSet;

namespace {

// In the order of PulseAnimation.
constexpr std::array<PulseChoice, 4> pulseChoices = {{
    {":/new/prefix1/explodeAll2.gif", 96, 90, ":/new/prefix1/explosion1.wav", 300},
    {":/new/prefix1/butterfly1.gif", 96, 76, silentSound, 100},
    {":/new/prefix1/angryEmotion2.gif", 96, 60, ":/new/prefix1/machineGun2.wav", 100},
    {":/new/prefix1/birdsdance2.gif", 96, 60, silentSound, 100},
}};

// The number-row run of endGame53_94: the number row with the punctuation
// keys slotted in below it, from left to right.
constexpr std::array<int, 21> numberRowRun = {27, 28, 29, 30, 31, 32, 33, 34, 35, 45, 36,
                                              46, 37, 43, 47, 38, 40, 44, 39, 41, 42};

} // namespace


const PulseChoice &pulseChoice(PulseAnimation animation)
{
    // Indexes the table by the enum's underlying value, so the table's four entries must stay in
    // the enum's order and the animation must be one of its four enumerators.
    return pulseChoices[static_cast<int>(animation)];
}

GroupAction groupEnd(int n, Direction direction, LetterSet set)
{
    const bool forward = direction == Direction::Forward;
    const bool reverse = direction == Direction::Reverse;
    // Only these character numbers close a group; every other n, and every direction or set not
    // matched below, falls through to None.
    switch (n) {
    case 1:
        if (reverse && set == LetterSet::Various)
            return GroupAction::EndGame1_52;
        break;
    case 26:
        // Checked before the plain forward case, so forward with Various at 26 runs the letter
        // pulse run instead of returning the letters with pictures.
        if (forward && set == LetterSet::Various)
            return GroupAction::EndGame1_52;
        if (forward)
            return GroupAction::ReturnLettersWithPictures;
        break;
    case 27:
        if (reverse && set == LetterSet::Consonants)
            return GroupAction::EndGame1_52;
        // Reverse at 27 with any set other than Consonants or All gives None.
        if (reverse && set == LetterSet::All)
            return GroupAction::ReturnLetters;
        break;
    case 52:
        if (forward && set == LetterSet::Consonants)
            return GroupAction::EndGame1_52;
        break;
    case 53:
        if (reverse && set == LetterSet::NumberLine)
            return GroupAction::EndGame94_53;
        break;
    case 65:
        if (forward)
            return GroupAction::ReturnNumberRow;
        break;
    case 66:
        if (reverse)
            return GroupAction::ReturnNumberRow;
        break;
    case 86:
        if (forward)
            return GroupAction::ReturnPunctuation;
        break;
    case 87:
        if (reverse)
            return GroupAction::ReturnPunctuation;
        break;
    case 94:
        if (forward && set == LetterSet::NumberLine)
            return GroupAction::EndGame53_94;
        break;
    default:
        break;
    }
    return GroupAction::None;
}

KeyRange returnedKeys(GroupAction action)
{
    switch (action) {
    case GroupAction::ReturnLetters:
    case GroupAction::ReturnLettersWithPictures:
        return {1, 26};
    case GroupAction::ReturnNumberRow:
        return {27, 39};
    case GroupAction::ReturnPunctuation:
        return {40, 47};
    default:
        break;
    }
    // An empty range with last below first, so a loop from first to last brings no key back.
    return {0, -1};
}

QString endRunSlot(GroupAction action)
{
    switch (action) {
    case GroupAction::EndGame1_52:
        return QStringLiteral("endGame1_52");
    case GroupAction::EndGame53_94:
        return QStringLiteral("endGame53_94");
    case GroupAction::EndGame94_53:
        return QStringLiteral("endGame94_53");
    default:
        break;
    }
    // Empty for None and for the returns, which schedule no end-run slot.
    return QString();
}

QVector<PulseShot> endRun(GroupAction run, int stepMs)
{
    QVector<int> keys;
    switch (run) {
    case GroupAction::EndGame1_52:
        for (int k = 1; k <= 26; ++k)
            keys.append(k);
        break;
    case GroupAction::EndGame53_94:
        keys = QVector<int>(numberRowRun.begin(), numberRowRun.end());
        break;
    case GroupAction::EndGame94_53:
        // The same 21 keys read backwards, so key 42 pulses first and key 27 last.
        keys = QVector<int>(numberRowRun.rbegin(), numberRowRun.rend());
        break;
    default:
        break;
    }
    QVector<PulseShot> shots;
    for (int i = 0; i < keys.size(); ++i)
        shots.append({(i + 1) * stepMs, keys.at(i)});
    return shots;
}

QVector<PulseShot> columnSweep()
{
    QVector<PulseShot> shots;
    for (int column = 0; column < keyorders::ColumnCount; ++column) {
        // Every key of a column shares one time: column 3 fires at 2000 + 3 * 100 = 2300 ms.
        const int ms = sweepStartMs + column * sweepColumnMs;
        for (int key : keyorders::column(column))
            shots.append({ms, key});
    }
    return shots;
}

QString whatAMessText()
{
    return QStringLiteral("\n\"What a Mess.\n\nWait for it.\"");
}

} // namespace pulsetimes
