#ifndef WALKS_H
#define WALKS_H

// The twelve letter-set walks: each walk button chooses a direction and a
// letter set and, while walk animation is on, lights the Alphabet Bar cells of
// the set one after another. A walk is scheduled as a whole time line of
// single shots at once; this file gives those time lines as data.

#include "logic/matchgame.h"

#include <QString>
#include <QVector>
#include <array>

namespace walks {

// In the order of the walk slots: forward, reverse, random; each over
// Consonants, Various, Number Line, All.
enum class Walk {
    forwardConsonants,
    forwardVarious,
    forwardNumberLine,
    forwardAll,
    reverseConsonants,
    reverseVarious,
    reverseNumberLine,
    reverseAll,
    randomConsonants,
    randomVarious,
    randomNumberLine,
    randomAll
};
constexpr int WalkCount = 12;

struct WalkInfo
{
    Walk walk;
    const char *name; // the walk slot's name; its button is "pb" + Name
    matchgame::Direction direction;
    matchgame::LetterSet letterSet;
    const char *caption; // text of `typeOfGame`
};

const WalkInfo &walkInfo(Walk walk);
const std::array<WalkInfo, WalkCount> &allWalks();

// One single shot of a walk: light a cell, restore a character, or hide the
// walk shields.
struct Shot
{
    enum Kind { Light, Restore, HideShields };
    int ms;
    Kind kind;
    int character; // 1..94; 0 for HideShields
    // The slot the shot calls: "label27Animate", "changeColorBack27",
    // "hideShields".
    QString what() const;
};

// The walk's time line in the order the shots are scheduled. Forward and
// reverse walks step by sweepStep, random walks by demoStepMs.
QVector<Shot> timeLine(Walk walk, int sweepStep, int demoStepMs);

// The character numbers a walk visits, in its order.
QVector<int> walkOrder(Walk walk);

} // namespace walks

#endif
