/*
 * Builds the timetables of the key fade effects and the slot names their shots play through. A
 * shot is a delay in milliseconds, a slot (fade-out, fade-in or the shadow step) and a key number.
 * Each table pairs a key order from keyorders with a list of delays, hand-set or stepped by 50 ms,
 * index by index, so a delay list needs an entry for every key. endOfPassShow picks a sweep or a
 * set of shots from the last character typed, the direction and the letter set, and fadeOutReset
 * builds the fade-ins that bring back keys whose characters are marked done. Shots stay in the
 * order they are built, not sorted by delay.
 */
#include "logic/fadetimes.h"

#include "logic/charmap.h"
#include "logic/keyorders.h"

#include <algorithm>

namespace fadetimes {

using matchgame::Direction;
using matchgame::LetterSet;

namespace {

// The special keys' part of their slot names, by key number 48..54. The
// shadow restore of BackSpace is spelt with a small s.
constexpr const char *specialNames[7] = {"BackSpace", "Tab",        "CapsLock", "Enter",
                                         "ShiftLeft", "ShiftRight", "SpaceBar"};

// Special keys 48..54 take their name and any other key its number: ("fadeIn", 49) gives
// fadeInTab, ("fadeOut", 5) gives fadeOut5.
QString keySlotName(const char *family, int key)
{
    if (key >= 48 && key <= 54)
        return QLatin1String(family) + QLatin1String(specialNames[key - 48]);
    return QLatin1String(family) + QString::number(key);
}

// Hand-set delays, key by key in the order of their table.
constexpr int tableBMs[26] = {500,  550,  600,  650,  700,  750,  800,  850,  900,
                              950,  1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350,
                              1400, 1450, 1500, 1550, 1600, 1700, 1750, 1850};
// Tables D and I start on the same eight hand-set delays.
constexpr int firstEightMs[8] = {550, 600, 650, 700, 750, 700, 850, 800};
constexpr int tableGMs[8] = {500, 550, 600, 650, 700, 800, 850, 900};
constexpr int tableHMs[8] = {500, 550, 600, 650, 750, 800, 850, 900};
// Fade-out delays of waves K and L, one for each of the 21 keys 27..47 in their column order.
constexpr int waveKOutMs[21] = {2450, 2550, 2500, 2600, 2450, 2500, 2650, 2450, 2500, 2700, 2450,
                                2750, 2450, 2800, 2850, 2900, 2950, 3000, 3050, 3100, 3100};
constexpr int waveLOutMs[21] = {2450, 2500, 2550, 2600, 2650, 2650, 2700, 2750, 2800, 2850, 2850,
                                2900, 2950, 3000, 3050, 3100, 3150, 3200, 3250, 3300, 3350};
// One delay for each of the 47 keys of the reversed slanted order.
constexpr int allFadeInReverseMs[47] = {
    450,  500,  550,  600,  650,  700,  750,  800,  850,  900,  950,  1000, 1050, 1100, 1150, 1200,
    1300, 1350, 1400, 1450, 1500, 1550, 1600, 1650, 1700, 1750, 1800, 1850, 1900, 1950, 2000, 2050,
    2100, 2150, 2200, 2250, 2300, 2350, 2500, 2550, 2600, 2600, 2700, 2750, 2800, 2850, 2900};
// Delays of the Reverse reset of all keys, paired with the same reversed slanted order.
constexpr int reverseAllResetMs[47] = {
    450,  500,  550,  600,  650,  700,  750,  800,  850,  900,  950,  1000, 1050, 1100, 1150, 1200,
    1300, 1350, 1400, 1450, 1500, 1550, 1600, 1650, 1700, 1750, 1800, 1850, 1900, 1950, 2000, 2050,
    2100, 2150, 2200, 2250, 2300, 2350, 2400, 2450, 2500, 2500, 2600, 2650, 2700, 2750, 2800};

// Letter keys column by column from the left, each column top down (B), and
// the same from the right, bottom up (A).
std::vector<int> lettersFromLeft()
{
    return keyorders::columnOrder(1, 26, true, true);
}

std::vector<int> lettersFromRight()
{
    return keyorders::columnOrder(1, 26, false, false);
}

// The key's place in the left-hand order picks its delay, so the first key there gets 500 ms. The
// key must be a letter key 1..26, or the index runs past the table.
int tableBDelay(int key)
{
    const std::vector<int> keys = lettersFromLeft();
    const auto at = std::find(keys.begin(), keys.end(), key);
    return tableBMs[at - keys.begin()];
}

// Table C mirrors table B: each key 2500 ms minus its delay there.
int tableCDelay(int key)
{
    // The first key from the left, at 500 ms in table B, comes at 2000 ms here, and the last, at
    // 1850, comes at 650.
    return 2500 - tableBDelay(key);
}

// Both ends are included, and it counts down when first is larger: range(47, 40) gives the eight
// keys 47 to 40.
std::vector<int> range(int first, int last)
{
    std::vector<int> keys;
    const int step = first <= last ? 1 : -1;
    for (int k = first; k != last + step; k += step)
        keys.push_back(k);
    return keys;
}

// Pairs keys and delays by index, so ms needs an entry for every key.
void addFadeIns(Timetable &t, const std::vector<int> &keys, const std::vector<int> &ms)
{
    for (size_t i = 0; i < keys.size(); ++i)
        t.push_back({ms[i], Slot::FadeIn, keys[i]});
}

// steps(500, 3) gives 500, 550, 600.
std::vector<int> steps(int first, int count, int step = 50)
{
    std::vector<int> ms;
    for (int i = 0; i < count; ++i)
        ms.push_back(first + i * step);
    return ms;
}

// All fade-outs come first, from 2000 ms, then all fade-ins, from 3000 ms. A column's keys share
// one moment and the next column follows 100 ms later, so the third column goes out at 2200 and
// comes back at 3200. From the right, the columns are visited last first.
Timetable sweepOutIn(bool fromLeft)
{
    Timetable t;
    for (const Slot slot : {Slot::FadeOut, Slot::FadeIn}) {
        const int base = slot == Slot::FadeOut ? 2000 : 3000;
        for (int i = 0; i < keyorders::ColumnCount; ++i) {
            const int c = fromLeft ? i : keyorders::ColumnCount - 1 - i;
            for (const int key : keyorders::column(c))
                t.push_back({base + 100 * i, slot, key});
        }
    }
    return t;
}

// A wave: its fade-outs, then its fade-ins, in the same key order.
Timetable outThenIn(const std::vector<int> &keys, const std::vector<int> &outMs,
                    const std::vector<int> &inMs)
{
    Timetable t;
    for (size_t i = 0; i < keys.size(); ++i)
        t.push_back({outMs[i], Slot::FadeOut, keys[i]});
    addFadeIns(t, keys, inMs);
    return t;
}

// Character numbers start at 1 and the array at 0.
bool done(const std::array<bool, 94> &keyDone, int character)
{
    return keyDone[size_t(character - 1)];
}

// The key must be 1..47; any other key gives character 0, which has no place in keyDone.
bool keyDoneEither(const std::array<bool, 94> &keyDone, int key)
{
    return done(keyDone, charmap::lowerCharacterOfKey(key))
           || done(keyDone, charmap::upperCharacterOfKey(key));
}

// Entries that test either character of their key.
void addResetByKey(Timetable &t, const std::array<bool, 94> &keyDone, const std::vector<int> &keys,
                   const std::vector<int> &ms)
{
    // A skipped key keeps its place in the delay list, so later keys keep their times.
    for (size_t i = 0; i < keys.size(); ++i)
        if (keyDoneEither(keyDone, keys[i]))
            t.push_back({ms[i], Slot::FadeIn, keys[i]});
}

// Entries that test one character each: characters[i] brings back keys[i].
void addResetByCharacter(Timetable &t, const std::array<bool, 94> &keyDone,
                         const std::vector<int> &characters, const std::vector<int> &keys,
                         const std::vector<int> &ms)
{
    for (size_t i = 0; i < characters.size(); ++i)
        if (done(keyDone, characters[i]))
            t.push_back({ms[i], Slot::FadeIn, keys[i]});
}

// alternating(3) gives 500, 550, 500.
const std::vector<int> alternating(int count)
{
    std::vector<int> ms;
    for (int i = 0; i < count; ++i)
        ms.push_back(i % 2 == 0 ? 500 : 550);
    return ms;
}

// Once the first bank of a group is done, the group has been brought back by
// its own show: the entries of that bank are skipped.
void forwardNumberLineReset(Timetable &t, const std::array<bool, 94> &keyDone)
{
    // Characters 65 and 86 end the lower banks of the number row and of the bracket keys. With
    // character 54 done, key 28 comes back at 500 ms, the second step from 450.
    if (!done(keyDone, 65))
        addResetByCharacter(t, keyDone, range(53, 64), range(27, 38), steps(450, 12));
    addResetByCharacter(t, keyDone, range(66, 78), range(27, 39), steps(450, 13));
    if (!done(keyDone, 86))
        addResetByCharacter(t, keyDone, range(79, 85), range(40, 46), alternating(7));
    addResetByCharacter(t, keyDone, range(87, 94), range(40, 47), alternating(8));
}

void reverseNumberLineReset(Timetable &t, const std::array<bool, 94> &keyDone)
{
    // Going in reverse, a pass meets the upper banks first, and those end at 87 and 66.
    if (!done(keyDone, 87))
        addResetByCharacter(t, keyDone, range(94, 88), range(47, 41), steps(500, 7));
    addResetByCharacter(t, keyDone, range(86, 79), range(47, 40),
                        {500, 500, 600, 650, 700, 750, 800, 850});
    if (!done(keyDone, 66))
        addResetByCharacter(t, keyDone, range(78, 67), range(39, 28), steps(500, 12));
    addResetByCharacter(t, keyDone, range(65, 53), range(39, 27), steps(500, 13));
}

std::vector<int> slanted()
{
    return {keyorders::slantedOrder.begin(), keyorders::slantedOrder.end()};
}

std::vector<int> slantedReversed()
{
    return {keyorders::slantedOrder.rbegin(), keyorders::slantedOrder.rend()};
}

bool isLetters(LetterSet set)
{
    // Consonants and Various use the letter tables. In fadeOutReset every other set except All
    // falls to the number-line tables.
    return set == LetterSet::Consonants || set == LetterSet::Various;
}

} // namespace

// The shadow step has one fixed name whatever its key.
QString Shot::what() const
{
    switch (slot) {
    case Slot::FadeOut:
        return fadeOutName(key);
    case Slot::FadeIn:
        return fadeInName(key);
    case Slot::Shadow3dPart2:
        break;
    }
    return QStringLiteral("shadow3dpart2");
}

QString fadeOutName(int key)
{
    return keySlotName("fadeOut", key);
}

QString fadeInName(int key)
{
    return keySlotName("fadeIn", key);
}

QString fadeInShadowName(int key)
{
    if (key == charmap::BackSpace)
        return QStringLiteral("fadeInShadowBackspace");
    return keySlotName("fadeInShadow", key);
}

Timetable fadeAll()
{
    return sweepOutIn(true);
}

Timetable fadeAllReverse()
{
    return sweepOutIn(false);
}

Timetable allFadeIn()
{
    // One key every 50 ms from 500 ms; nothing at 2000 ms.
    std::vector<int> ms = steps(500, 47);
    // The steps run 500..2800. From the 31st key on, where the delays would reach 2000 ms, each
    // shot is 50 ms later, so the last comes at 2850.
    for (size_t i = 30; i < ms.size(); ++i)
        ms[i] += 50;
    Timetable t;
    addFadeIns(t, slanted(), ms);
    return t;
}

Timetable allFadeInReverse()
{
    Timetable t;
    addFadeIns(t, slantedReversed(),
               {std::begin(allFadeInReverseMs), std::end(allFadeInReverseMs)});
    return t;
}

// Each case pairs one key order with its delays, and the two lists must be the same length.
Timetable fadeInTable(Table table)
{
    Timetable t;
    std::vector<int> ms;
    switch (table) {
    case Table::A:
        addFadeIns(t, lettersFromRight(), steps(650, 26));
        break;
    case Table::B:
        addFadeIns(t, lettersFromLeft(), {std::begin(tableBMs), std::end(tableBMs)});
        break;
    case Table::C:
        for (const int key : lettersFromRight())
            ms.push_back(tableCDelay(key));
        // Visits the keys from the right but times each one by its mirrored table B delay.
        addFadeIns(t, lettersFromRight(), ms);
        break;
    case Table::D: {
        // Keys 47 down to 40, then 39 down to 27: 21 keys, the first eight on the hand-set delays
        // and the rest on 900..1500.
        std::vector<int> keys = range(47, 40);
        const std::vector<int> numberRow = range(39, 27);
        keys.insert(keys.end(), numberRow.begin(), numberRow.end());
        ms.assign(std::begin(firstEightMs), std::end(firstEightMs));
        const std::vector<int> rest = steps(900, 13);
        ms.insert(ms.end(), rest.begin(), rest.end());
        addFadeIns(t, keys, ms);
        break;
    }
    case Table::E:
        addFadeIns(t, range(27, 39), steps(500, 13));
        break;
    case Table::F:
        // Keys 39 down to 28 run 600..1150, and key 27 repeats 1150.
        ms = steps(600, 12);
        ms.push_back(1150); // key 27 with key 28
        addFadeIns(t, range(39, 27), ms);
        break;
    case Table::G:
        addFadeIns(t, keyorders::columnOrder(40, 47, true, true),
                   {std::begin(tableGMs), std::end(tableGMs)});
        break;
    case Table::H:
        addFadeIns(t, keyorders::columnOrder(40, 47, false, false),
                   {std::begin(tableHMs), std::end(tableHMs)});
        break;
    case Table::I: {
        ms.assign(std::begin(firstEightMs), std::end(firstEightMs));
        const std::vector<int> rest = steps(900, 13);
        ms.insert(ms.end(), rest.begin(), rest.end());
        // The same delays as table D, but over keys 27 up to 47.
        addFadeIns(t, range(27, 47), ms);
        break;
    }
    }
    return t;
}

Timetable wave(Wave w)
{
    std::vector<int> outMs;
    std::vector<int> inMs;
    switch (w) {
    case Wave::K: {
        // The 21 fade-ins run 3500..4000 for the first 11 keys and 4100..4550 for the other 10,
        // leaving out 4050.
        inMs = steps(3500, 11);
        const std::vector<int> rest = steps(4100, 10);
        inMs.insert(inMs.end(), rest.begin(), rest.end());
        return outThenIn(keyorders::columnOrder(27, 47, false, true),
                         {std::begin(waveKOutMs), std::end(waveKOutMs)}, inMs);
    }
    case Wave::L:
        return outThenIn(keyorders::columnOrder(27, 47, true, true),
                         {std::begin(waveLOutMs), std::end(waveLOutMs)}, steps(3500, 21));
    case Wave::M:
        for (const int key : lettersFromRight()) {
            // Each letter goes out 2000 ms after its table C delay and comes back 3000 ms after
            // it: a key at 2000 there goes out at 4000 and in at 5000.
            outMs.push_back(tableCDelay(key) + 2000);
            inMs.push_back(tableCDelay(key) + 3000);
        }
        return outThenIn(lettersFromRight(), outMs, inMs);
    case Wave::N:
        for (const int key : lettersFromLeft()) {
            outMs.push_back(tableBDelay(key) + 2000);
            inMs.push_back(tableBDelay(key) + 3000);
        }
        return outThenIn(lettersFromLeft(), outMs, inMs);
    }
    // Reached only by a value outside the enum.
    return {};
}

Show endOfPassShow(Effect effect, int character, Direction direction, LetterSet set,
                   bool showBoxShadow)
{
    Show show;
    const bool forward = direction == Direction::Forward;
    const bool reverse = direction == Direction::Reverse;

    // In both branches the first matching condition wins: with this effect, character 26 Forward
    // takes table B whatever the set.
    if (effect == Effect::FadeOut) {
        // The keys stay faded until the first bank of their group is typed,
        // and all come back at the end of the pass.
        auto table = [&show](Table t) { show.shots = fadeInTable(t); };
        if (character == 1 && reverse && set == LetterSet::All)
            show.sweep = Sweep::AllFadeInReverse;
        else if (character == 1 && reverse && set == LetterSet::Various)
            table(Table::A);
        else if (character == 26 && forward)
            table(Table::B);
        else if (character == 27 && reverse)
            table(Table::C);
        else if (character == 52 && forward && set == LetterSet::Consonants)
            table(Table::B);
        else if (character == 53 && reverse && set == LetterSet::NumberLine)
            table(Table::D);
        else if (character == 65 && forward)
            table(Table::E);
        else if (character == 66 && reverse)
            table(Table::F);
        else if (character == 86 && forward)
            table(Table::G);
        else if (character == 87 && reverse)
            table(Table::H);
        else if (character == 94 && forward && set == LetterSet::All)
            show.sweep = Sweep::AllFadeIn;
        else if (character == 94 && forward && set == LetterSet::NumberLine)
            table(Table::I);
        // Any other character, direction or set gets an empty show.
        return show;
    }

    // "Fade Out/In": only the last entry of a Forward or Reverse pass.
    Timetable waveShots;
    if (character == 1 && reverse && set == LetterSet::All)
        show.sweep = Sweep::FadeAllReverse;
    else if (character == 1 && reverse && set == LetterSet::Various)
        waveShots = wave(Wave::M);
    else if (character == 26 && forward && set == LetterSet::Various)
        waveShots = wave(Wave::N);
    else if (character == 27 && reverse && set == LetterSet::Consonants)
        waveShots = wave(Wave::M);
    else if (character == 52 && forward && set == LetterSet::Consonants)
        waveShots = wave(Wave::N);
    else if (character == 53 && reverse && set == LetterSet::NumberLine)
        waveShots = wave(Wave::K);
    else if (character == 94 && forward && set == LetterSet::All)
        show.sweep = Sweep::FadeAll;
    else if (character == 94 && forward && set == LetterSet::NumberLine)
        waveShots = wave(Wave::L);
    else
        return show;

    // The shadow step: the box is held checked over every fade-in of the
    // show, so each key gets its drop shadows back.
    if (!showBoxShadow)
        show.shots.push_back({shadowStepMs, Slot::Shadow3dPart2, 0});
    // Sweep cases reach here too, so they can get the shadow step as well; only an unmatched case
    // returns early. When the shadow step is added, it stands before the wave's shots.
    show.shots.insert(show.shots.end(), waveShots.begin(), waveShots.end());
    return show;
}

Timetable fadeOutReset(Direction direction, LetterSet set, const std::array<bool, 94> &keyDone)
{
    Timetable t;
    // Slanted order with delays 450..2750, one for each of the 47 keys.
    const auto forwardAll = [&] { addResetByKey(t, keyDone, slanted(), steps(450, 47)); };
    const auto forwardLetters = [&] {
        addResetByKey(t, keyDone, lettersFromLeft(), {std::begin(tableBMs), std::end(tableBMs)});
    };

    switch (direction) {
    case Direction::Forward:
        if (set == LetterSet::All)
            forwardAll();
        else if (isLetters(set))
            forwardLetters();
        else
            forwardNumberLineReset(t, keyDone);
        break;
    case Direction::Reverse:
        if (set == LetterSet::All)
            addResetByKey(t, keyDone, slantedReversed(),
                          {std::begin(reverseAllResetMs), std::end(reverseAllResetMs)});
        else if (isLetters(set))
            addResetByKey(t, keyDone, lettersFromRight(), steps(450, 26));
        else
            reverseNumberLineReset(t, keyDone);
        break;
    case Direction::Random:
        // Random keeps no order of its own: all three forward tables run.
        forwardAll();
        // The three tables are appended in turn, neither merged nor sorted, so the list keeps the
        // order all keys, letters, then number line.
        forwardLetters();
        forwardNumberLineReset(t, keyDone);
        break;
    }
    return t;
}

} // namespace fadetimes
