#ifndef FADETIMES_H
#define FADETIMES_H

// The time lines of the key fades, as data: the keyboard sweeps, the fade-in
// wave after a stopped game and the show that follows certain correct entries.
// Each is a list of single shots in the order they are scheduled (which is
// also the firing order of shots due at the same moment); the main window
// schedules them by the slot names `what()` gives.

#include "logic/matchgame.h"

#include <QString>
#include <array>
#include <vector>

namespace fadetimes {

// Every fade-out, and every fade-in of a special key, lasts this long.
constexpr int fadeMs = 1000;
// A character key's shadows come back this long after its fade-in starts; a
// special key's when its fade ends.
constexpr int characterRestoreMs = 1100;
constexpr int specialRestoreMs = 1000;
// "Fade Out/In": the key of a correct entry fades back in this long after.
constexpr int outInReturnMs = 1100;
// The end-of-pass shadow step, and how long it holds "Show Box Shadow".
constexpr int shadowStepMs = 2300;
constexpr int shadowHoldMs = 7500;
// The fade example in the options panel: a fade-out every period, its
// fade-in after the gap.
constexpr int examplePeriodMs = 5000;
constexpr int exampleFadeInMs = 1100;

enum class Slot { FadeOut, FadeIn, Shadow3dPart2 };

struct Shot
{
    int ms;
    Slot slot;
    int key; // 1..54; 0 for Shadow3dPart2
    // The slot's name with its key: "fadeOut12", "fadeInSpaceBar", "shadow3dpart2".
    QString what() const;
    bool operator==(const Shot &o) const { return ms == o.ms && slot == o.slot && key == o.key; }
};
using Timetable = std::vector<Shot>;

// Slot names of key K (1..47 by number, 48..54 by the special key's name).
QString fadeOutName(int key);
QString fadeInName(int key);
QString fadeInShadowName(int key);

// The keyboard sweeps. fadeAll and fadeAllReverse fade all 54 keys out column
// by column and each back in a second later; allFadeIn and allFadeInReverse
// fade the 47 character keys in, one after another.
Timetable fadeAll();
Timetable fadeAllReverse();
Timetable allFadeIn();
Timetable allFadeInReverse();

// "Fade Out": the group fade-ins once the first bank of a key group is typed.
enum class Table { A, B, C, D, E, F, G, H, I };
Timetable fadeInTable(Table table);

// "Fade Out/In": the waves at the end of a pass, fade-outs first.
enum class Wave { K, L, M, N };
Timetable wave(Wave w);

enum class Effect { FadeOut, FadeOutIn };
enum class Sweep { None, FadeAll, FadeAllReverse, AllFadeIn, AllFadeInReverse };

// What follows the fade of a correct entry of `character`: single shots, then
// a sweep to call. Empty for a character that triggers nothing in this
// direction and letter set. showBoxShadow is the state of "Show Box Shadow".
struct Show
{
    Timetable shots;
    Sweep sweep = Sweep::None;
};
Show endOfPassShow(Effect effect, int character, matchgame::Direction direction,
                   matchgame::LetterSet set, bool showBoxShadow);

// The fade-in wave after a game stopped before its pass finished: fade-ins
// of the keys whose characters are done (keyDone by character number - 1).
Timetable fadeOutReset(matchgame::Direction direction, matchgame::LetterSet set,
                       const std::array<bool, 94> &keyDone);

} // namespace fadetimes

#endif
