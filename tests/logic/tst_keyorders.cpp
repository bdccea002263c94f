// The key orders and fade time lines as data, checked against the tables
// they are meant to reproduce: counts, first and last shots, the hand-set
// gaps, and the fade-in wave after a stopped game for given done marks.

#include "logic/charmap.h"
#include "logic/fadetimes.h"
#include "logic/keyorders.h"

#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

using fadetimes::Shot;
using fadetimes::Slot;
using fadetimes::Timetable;
using matchgame::Direction;
using matchgame::LetterSet;

// These declarations let the enum and struct types be stored in QTest data columns and read back
// with QFETCH.
Q_DECLARE_METATYPE(fadetimes::Shot)
Q_DECLARE_METATYPE(fadetimes::Table)
Q_DECLARE_METATYPE(fadetimes::Wave)
Q_DECLARE_METATYPE(fadetimes::Effect)
Q_DECLARE_METATYPE(fadetimes::Sweep)
Q_DECLARE_METATYPE(matchgame::Direction)
Q_DECLARE_METATYPE(matchgame::LetterSet)

namespace {

using Pairs = QList<QPair<int, int>>; // (ms, key)

// Short names for the seven special keys. The column test shows that together with the character
// keys 1 to 47 they make up exactly the keys 1 to 54.
constexpr int BS = charmap::BackSpace, Tab = charmap::Tab, Caps = charmap::CapsLock,
              Enter = charmap::Enter, ShL = charmap::ShiftLeft, ShR = charmap::ShiftRight,
              Space = charmap::Spacebar;

// Keeps the registration order and drops the slot, so comparisons made on the result depend on
// order.
Pairs pairsOf(const Timetable &t)
{
    Pairs p;
    for (const Shot &s : t)
        p.append({s.ms, s.key});
    return p;
}

// Keys in registration order, repeats kept, so a key that appears twice is counted twice.
std::vector<int> keysOf(const Timetable &t)
{
    std::vector<int> keys;
    for (const Shot &s : t)
        keys.push_back(s.key);
    return keys;
}

// Inclusive on both ends; first greater than last gives an empty set.
std::set<int> keyRange(int first, int last)
{
    std::set<int> keys;
    for (int k = first; k <= last; ++k)
        keys.insert(k);
    return keys;
}

// True for an empty timetable too, as std::all_of is.
bool allOf(const Timetable &t, Slot slot)
{
    return std::all_of(t.begin(), t.end(), [slot](const Shot &s) { return s.slot == slot; });
}

// The ms of each key's shot of one kind.
std::map<int, int> msByKey(const Timetable &t, Slot slot)
{
    // A later shot of the same slot for the same key overwrites an earlier one, so only the last
    // ms per key survives.
    std::map<int, int> ms;
    for (const Shot &s : t)
        if (s.slot == slot)
            ms[s.key] = s.ms;
    return ms;
}

// Characters are numbered from 1, so character n sets index n - 1; callers pass only numbers from
// 1 to 94.
std::array<bool, 94> doneMarks(const QList<int> &characters)
{
    std::array<bool, 94> done{};
    for (int n : characters)
        done[size_t(n - 1)] = true;
    return done;
}

// Inclusive range, for example (53, 55) gives 53, 54, 55.
QList<int> characterRange(int first, int last)
{
    QList<int> list;
    for (int n = first; n <= last; ++n)
        list.append(n);
    return list;
}

// A time line as "ms in|out key" lines, in the order the shots are registered.
QStringList linesOf(const Timetable &t)
{
    QStringList lines;
    for (const Shot &s : t)
        lines << QStringLiteral("%1 %2 %3")
                     .arg(s.ms)
                     .arg(s.slot == Slot::FadeOut ? "out" : s.slot == Slot::FadeIn ? "in" : "shadow")
                     .arg(s.key);
    return lines;
}

// Fade-ins of the keys in turn, `step` ms apart from `from` on.
QStringList fadeIns(int from, std::initializer_list<int> keys, int step = 50)
{
    QStringList lines;
    for (int key : keys) {
        lines << QStringLiteral("%1 in %2").arg(from).arg(key);
        from += step;
    }
    return lines;
}

// Fade-ins as (ms, key) pairs.
QStringList fadeIns(const Pairs &shots)
{
    QStringList lines;
    for (const auto &shot : shots)
        lines << QStringLiteral("%1 in %2").arg(shot.first).arg(shot.second);
    return lines;
}

} // namespace

class TestKeyOrders : public QObject
{
    Q_OBJECT

private slots:
    void columnsOfTheKeyboard();
    void rowGroupsAndTricksKeys();
    void slotNames();
    void fadeAllSweeps();
    void fadeInSweeps();
    void fadeInTables_data();
    void fadeInTables();
    void tablesOfTheKeyGroupsInColumnOrder();
    void waves_data();
    void waves();
    void endOfPassShow_data();
    void endOfPassShow();
    void fadeOutReset_data();
    void fadeOutReset();
    void fadeOutResetOfAFullPass();
    void wholeTimetables_data();
    void wholeTimetables();
};

// Each of the 14 expected columns is compared with keyorders::column. The multiset then shows
// every key 1 to 54 in exactly one column, and indexes just outside the range give empty columns.
void TestKeyOrders::columnsOfTheKeyboard()
{
    const std::vector<std::vector<int>> expected = {
        {27, Tab, Caps, ShL}, {28, 17, 1, 26},     {29, 23, 19, 24}, {30, 5, 4, 3, Space},
        {31, 18, 6, 22},      {32, 20, 7, 2},      {33, 25, 8, 14},  {34, 21, 10, 13},
        {35, 9, 11, 45},      {36, 15, 12, 46},    {37, 16, 43, 47}, {38, 40, 44, ShR},
        {39, 41, Enter},      {BS, 42}};
    // A multiset, so a key listed in two columns makes the comparison with the set of keys fail.
    std::multiset<int> seen;
    for (int c = 0; c < keyorders::ColumnCount; ++c) {
        QCOMPARE(keyorders::column(c), expected[size_t(c)]);
        seen.insert(expected[size_t(c)].begin(), expected[size_t(c)].end());
    }
    const std::set<int> everyKey = keyRange(1, 54);
    QCOMPARE(seen, std::multiset<int>(everyKey.begin(), everyKey.end()));
    QVERIFY(keyorders::column(-1).empty());
    QVERIFY(keyorders::column(14).empty());

    // The slanted order visits every character key once.
    std::set<int> slanted(keyorders::slantedOrder.begin(), keyorders::slantedOrder.end());
    QCOMPARE(slanted, keyRange(1, 47));
}

void TestKeyOrders::rowGroupsAndTricksKeys()
{
    // The 24 keys expected in the Odd group; the count is checked below so a typo in this list is
    // caught.
    const std::set<int> odd = {1, 4, 6, 7, 8, 10, 11, 12, 19, 27, 28, 29, 30, 31, 32,
                               33, 34, 35, 36, 37, 38, 39, 43, 44};
    const std::set<int> tricks = {6,  8,  11, 19, 27, 29, 31, 33, 35, 37, 39, 43, // Odd
                                  9,  14, 16, 18, 22, 23, 24, 25, 41, 45, 47};   // Even
    // Each character key is checked both ways, so a key wrongly put in or left out of either group
    // fails; the message names the key.
    for (int k = 1; k <= 47; ++k) {
        const auto group = keyorders::shadowRestoreGroup(k);
        QVERIFY2((group == keyorders::RowGroup::Odd) == (odd.count(k) == 1), qPrintable(QString::number(k)));
        QVERIFY2(keyorders::isTricksKey(k) == (tricks.count(k) == 1), qPrintable(QString::number(k)));
    }
    QCOMPARE(odd.size(), size_t(24));
    // Special keys: BackSpace alone takes the Odd setting; none is a tricks key.
    for (int k = 48; k <= 54; ++k) {
        // Among the special keys only BackSpace reports the Odd group.
        QCOMPARE(keyorders::shadowRestoreGroup(k) == keyorders::RowGroup::Odd, k == BS);
        QVERIFY(!keyorders::isTricksKey(k));
    }
}

void TestKeyOrders::slotNames()
{
    // Character keys use their number, while special keys use a name. The shadow name spells
    // "Backspace" where the fade-in name spells "BackSpace".
    QCOMPARE(fadetimes::fadeOutName(12), QStringLiteral("fadeOut12"));
    QCOMPARE(fadetimes::fadeOutName(Space), QStringLiteral("fadeOutSpaceBar"));
    QCOMPARE(fadetimes::fadeInName(BS), QStringLiteral("fadeInBackSpace"));
    QCOMPARE(fadetimes::fadeInName(Caps), QStringLiteral("fadeInCapsLock"));
    QCOMPARE(fadetimes::fadeInShadowName(BS), QStringLiteral("fadeInShadowBackspace"));
    QCOMPARE(fadetimes::fadeInShadowName(Space), QStringLiteral("fadeInShadowSpaceBar"));
    QCOMPARE(fadetimes::fadeInShadowName(47), QStringLiteral("fadeInShadow47"));
    // A shot's what() gives the lower-case slot name; this shot has key 0.
    QCOMPARE((Shot{2300, Slot::Shadow3dPart2, 0}.what()), QStringLiteral("shadow3dpart2"));
}

// Both directions must give 108 shots, 54 fade-outs and then 54 fade-ins, each key fading in
// exactly 1000 ms after it faded out.
void TestKeyOrders::fadeAllSweeps()
{
    for (const bool reverse : {false, true}) {
        const Timetable t = reverse ? fadetimes::fadeAllReverse() : fadetimes::fadeAll();
        QCOMPARE(t.size(), size_t(108));
        // The 54 fade-outs are registered first, then the 54 fade-ins.
        QVERIFY(allOf(Timetable(t.begin(), t.begin() + 54), Slot::FadeOut));
        QVERIFY(allOf(Timetable(t.begin() + 54, t.end()), Slot::FadeIn));
        const auto out = msByKey(t, Slot::FadeOut);
        const auto in = msByKey(t, Slot::FadeIn);
        QCOMPARE(out.size(), size_t(54));
        for (const auto &kv : out)
            QCOMPARE(in.at(kv.first), kv.second + 1000);
        // Fourteen columns 100 ms apart put the fade-outs from 2000 to 3300 ms, so the fade-ins
        // run from 3000 to 4300 ms.
        QCOMPARE(t.front().ms, 2000);
        QCOMPARE(t.back().ms, 4300);
        // Registration order never goes back in time within each half.
        for (size_t i = 1; i < t.size(); ++i)
            if (i != 54)
                QVERIFY(t[i].ms >= t[i - 1].ms);
    }
    const auto out = msByKey(fadetimes::fadeAll(), Slot::FadeOut);
    // Forward, the three special keys of column 0 share 2000 ms with key 27. Space is in column 3
    // at 2300, Shift Right in column 11 at 3100, Enter in 12 at 3200 and BackSpace in 13 at 3300.
    QCOMPARE(out.at(Tab), 2000);
    QCOMPARE(out.at(Caps), 2000);
    QCOMPARE(out.at(ShL), 2000);
    QCOMPARE(out.at(Space), 2300);
    QCOMPARE(out.at(ShR), 3100);
    QCOMPARE(out.at(Enter), 3200);
    QCOMPARE(out.at(BS), 3300);
    QCOMPARE(fadetimes::fadeAll().front().key, 27);

    const Timetable reverse = fadetimes::fadeAllReverse();
    const auto rout = msByKey(reverse, Slot::FadeOut);
    // In reverse the BackSpace column goes first at 2000 ms, and key 42, the other key of that
    // column, is the second shot registered.
    QCOMPARE(rout.at(BS), 2000);
    QCOMPARE(rout.at(Enter), 2100);
    QCOMPARE(rout.at(ShR), 2200);
    QCOMPARE(rout.at(Space), 3000);
    QCOMPARE(rout.at(Tab), 3300);
    QCOMPARE(rout.at(ShL), 3300);
    QCOMPARE(reverse.front().key, BS);
    QCOMPARE(reverse[1].key, 42);
}

void TestKeyOrders::fadeInSweeps()
{
    const Timetable forward = fadetimes::allFadeIn();
    const Timetable reverse = fadetimes::allFadeInReverse();
    // The fade-in sweeps cover the 47 character keys only, with no special keys.
    QCOMPARE(forward.size(), size_t(47));
    QCOMPARE(reverse.size(), size_t(47));
    QVERIFY(allOf(forward, Slot::FadeIn));
    QVERIFY(allOf(reverse, Slot::FadeIn));

    // Forward: 50 ms apart from 500 ms, one step skipped at 2000 ms.
    QCOMPARE(pairsOf(Timetable(forward.begin(), forward.begin() + 5)),
             (Pairs{{500, 27}, {550, 28}, {600, 17}, {650, 1}, {700, 26}}));
    const auto in = msByKey(forward, Slot::FadeIn);
    // Keys 9 and 11 are 100 ms apart because no shot falls at 2000 ms. The loop below allows that
    // double gap only before key 11.
    QCOMPARE(in.at(9), 1950);
    QCOMPARE(in.at(11), 2050);
    QCOMPARE(in.at(47), 2550);
    QCOMPARE(pairsOf({forward.back()}), (Pairs{{2850, 39}}));
    for (size_t i = 1; i < forward.size(); ++i)
        QCOMPARE(forward[i].ms - forward[i - 1].ms, forward[i].key == 11 ? 100 : 50);

    // Reverse: exactly the reverse key order, with its own hand-set gaps.
    std::vector<int> reversedKeys = keysOf(forward);
    std::reverse(reversedKeys.begin(), reversedKeys.end());
    QCOMPARE(keysOf(reverse), reversedKeys);
    // The reverse sweep's times are not the forward ones mirrored: keys 23 and 29 share 2600 ms,
    // and the loop below checks that 1250, 2400, 2450 and 2650 are never used.
    const auto rin = msByKey(reverse, Slot::FadeIn);
    QCOMPARE(reverse.front().ms, 450);
    QCOMPARE(reverse.back().ms, 2900);
    QCOMPARE(rin.at(35), 1200);
    QCOMPARE(rin.at(11), 1300);
    QCOMPARE(rin.at(5), 2350);
    QCOMPARE(rin.at(24), 2500);
    QCOMPARE(rin.at(23), 2600);
    QCOMPARE(rin.at(29), 2600);
    QCOMPARE(rin.at(26), 2700);
    QCOMPARE(rin.at(1), 2750);
    for (const Shot &s : reverse)
        QVERIFY(s.ms != 1250 && s.ms != 2400 && s.ms != 2450 && s.ms != 2650);
}

// Each row gives the key range a table must cover and some (ms, key) shots it must hold. The spot
// checks are looked up anywhere in the table, so their order here need not match.
void TestKeyOrders::fadeInTables_data()
{
    QTest::addColumn<fadetimes::Table>("table");
    QTest::addColumn<int>("firstKey");
    QTest::addColumn<int>("lastKey");
    QTest::addColumn<Pairs>("spotChecks");

    QTest::newRow("A") << fadetimes::Table::A << 1 << 26
                       << Pairs{{650, 16}, {700, 12}, {1900, 17}};
    QTest::newRow("B") << fadetimes::Table::B << 1 << 26
                       << Pairs{{500, 17}, {1600, 11}, {1700, 15}, {1750, 12}, {1850, 16}};
    QTest::newRow("C") << fadetimes::Table::C << 1 << 26
                       << Pairs{{650, 16}, {750, 12}, {800, 15}, {900, 11}, {2000, 17}};
    QTest::newRow("D") << fadetimes::Table::D << 27 << 47
                       << Pairs{{550, 47}, {700, 44}, {700, 42}, {850, 41}, {800, 40},
                                {900, 39}, {1500, 27}};
    QTest::newRow("E") << fadetimes::Table::E << 27 << 39 << Pairs{{500, 27}, {1100, 39}};
    QTest::newRow("F") << fadetimes::Table::F << 27 << 39
                       << Pairs{{600, 39}, {1150, 28}, {1150, 27}};
    QTest::newRow("G") << fadetimes::Table::G << 40 << 47
                       << Pairs{{500, 45}, {550, 46}, {600, 43}, {650, 47}, {700, 40},
                                {800, 44}, {850, 41}, {900, 42}};
    QTest::newRow("H") << fadetimes::Table::H << 40 << 47
                       << Pairs{{500, 42}, {550, 41}, {600, 44}, {650, 40}, {750, 47},
                                {800, 43}, {850, 46}, {900, 45}};
    QTest::newRow("I") << fadetimes::Table::I << 27 << 47
                       << Pairs{{550, 27}, {700, 30}, {700, 32}, {850, 33}, {800, 34},
                                {900, 35}, {1500, 47}};
}

// Every table brings back each key of its group exactly once.
void TestKeyOrders::fadeInTables()
{
    QFETCH(fadetimes::Table, table);
    QFETCH(int, firstKey);
    QFETCH(int, lastKey);
    QFETCH(Pairs, spotChecks);

    // Matching both the count and the set of keys proves each key of the range appears exactly
    // once.
    const Timetable t = fadetimes::fadeInTable(table);
    QVERIFY(allOf(t, Slot::FadeIn));
    const std::vector<int> keys = keysOf(t);
    QCOMPARE(keys.size(), size_t(lastKey - firstKey + 1));
    QCOMPARE(std::set<int>(keys.begin(), keys.end()), keyRange(firstKey, lastKey));
    const Pairs all = pairsOf(t);
    for (const auto &check : spotChecks)
        QVERIFY2(all.contains(check), qPrintable(QStringLiteral("%1 ms key %2").arg(check.first).arg(check.second)));
}

void TestKeyOrders::tablesOfTheKeyGroupsInColumnOrder()
{
    // Table B lists the letter keys in the order of the keyboard columns (17, 1, 26 from column 1,
    // then 23, 19, 24, and so on), and table A is that list reversed.
    QCOMPARE(keysOf(fadetimes::fadeInTable(fadetimes::Table::B)),
             (std::vector<int>{17, 1, 26, 23, 19, 24, 5, 4, 3, 18, 6, 22, 20, 7, 2, 25, 8, 14, 21,
                               10, 13, 9, 11, 15, 12, 16}));
    QCOMPARE(keysOf(fadetimes::fadeInTable(fadetimes::Table::A)),
             (std::vector<int>{16, 12, 15, 11, 9, 13, 10, 21, 14, 8, 25, 2, 7, 20, 22, 6, 18, 3, 4,
                               5, 24, 19, 23, 26, 1, 17}));
    // Table C mirrors B: 2500 ms minus each key's delay there.
    const auto b = msByKey(fadetimes::fadeInTable(fadetimes::Table::B), Slot::FadeIn);
    for (const Shot &s : fadetimes::fadeInTable(fadetimes::Table::C))
        QCOMPARE(s.ms, 2500 - b.at(s.key));
}

void TestKeyOrders::waves_data()
{
    QTest::addColumn<fadetimes::Wave>("wave");
    QTest::addColumn<int>("firstKey");
    QTest::addColumn<int>("lastKey");
    QTest::addColumn<std::vector<int>>("order");
    QTest::addColumn<Pairs>("outChecks");
    QTest::addColumn<Pairs>("inChecks");

    // The order is checked for both halves, and the spot checks are taken from the fade-outs and
    // fade-ins separately. In K, key 42 goes out at 2450 and comes back at 3500, a gap of 1050 ms.
    QTest::newRow("K") << fadetimes::Wave::K << 27 << 47
                       << std::vector<int>{42, 39, 41, 38, 40, 44, 37, 43, 47, 36, 46,
                                           35, 45, 34, 33, 32, 31, 30, 29, 28, 27}
                       << Pairs{{2450, 42}, {2550, 39}, {2500, 41}, {2750, 35}, {2450, 45},
                                {2800, 34}, {3100, 28}, {3100, 27}}
                       << Pairs{{3500, 42}, {4000, 46}, {4100, 35}, {4550, 27}};
    QTest::newRow("L") << fadetimes::Wave::L << 27 << 47
                       << std::vector<int>{27, 28, 29, 30, 31, 32, 33, 34, 35, 45, 36,
                                           46, 37, 43, 47, 38, 40, 44, 39, 41, 42}
                       << Pairs{{2450, 27}, {2650, 31}, {2650, 32}, {2850, 45}, {2850, 36}, {3350, 42}}
                       << Pairs{{3500, 27}, {4500, 42}};
    // Waves M and N take their key order from tables A and B, so a change to those tables changes
    // these rows too.
    QTest::newRow("M") << fadetimes::Wave::M << 1 << 26
                       << keysOf(fadetimes::fadeInTable(fadetimes::Table::A))
                       << Pairs{{2650, 16}, {4000, 17}} << Pairs{{3650, 16}, {5000, 17}};
    QTest::newRow("N") << fadetimes::Wave::N << 1 << 26
                       << keysOf(fadetimes::fadeInTable(fadetimes::Table::B))
                       << Pairs{{2500, 17}, {3850, 16}} << Pairs{{3500, 17}, {4850, 16}};
}

// A wave registers all its fade-outs, then all its fade-ins in the same key
// order; each key comes back once its fade-out has ended.
void TestKeyOrders::waves()
{
    QFETCH(fadetimes::Wave, wave);
    QFETCH(int, firstKey);
    QFETCH(int, lastKey);
    QFETCH(std::vector<int>, order);
    QFETCH(Pairs, outChecks);
    QFETCH(Pairs, inChecks);

    const Timetable t = fadetimes::wave(wave);
    // n is the number of keys in the wave, so the timetable must hold exactly one fade-out and one
    // fade-in per key.
    const size_t n = size_t(lastKey - firstKey + 1);
    QCOMPARE(t.size(), 2 * n);
    const Timetable outs(t.begin(), t.begin() + long(n));
    const Timetable ins(t.begin() + long(n), t.end());
    QVERIFY(allOf(outs, Slot::FadeOut));
    QVERIFY(allOf(ins, Slot::FadeIn));
    QCOMPARE(keysOf(outs), order);
    QCOMPARE(keysOf(ins), order);
    const auto out = msByKey(t, Slot::FadeOut);
    const auto in = msByKey(t, Slot::FadeIn);
    for (const int key : order) {
        // Every gap must lie between 1000 and 1700 ms, for example key 27 in K goes out at 3100
        // and comes back at 4550, a gap of 1450. In M and N every gap must be exactly 1000.
        const int gap = in.at(key) - out.at(key);
        QVERIFY(gap >= 1000 && gap <= 1700);
        if (wave == fadetimes::Wave::M || wave == fadetimes::Wave::N)
            QCOMPARE(gap, 1000);
    }
    for (const auto &check : outChecks)
        QCOMPARE(out.at(check.second), check.first);
    for (const auto &check : inChecks)
        QCOMPARE(in.at(check.second), check.first);
}

// Each row gives an effect, the character number from 1 to 94 (the row names give its glyph), the
// pass direction, the letter set and the box switch. The result is either explicit shots, a named
// sweep, or nothing.
void TestKeyOrders::endOfPassShow_data()
{
    QTest::addColumn<fadetimes::Effect>("effect");
    QTest::addColumn<int>("character");
    QTest::addColumn<matchgame::Direction>("direction");
    QTest::addColumn<matchgame::LetterSet>("set");
    QTest::addColumn<bool>("box");
    QTest::addColumn<Timetable>("shots");
    QTest::addColumn<fadetimes::Sweep>("sweep");

    using E = fadetimes::Effect;
    using S = fadetimes::Sweep;
    using T = fadetimes::Table;
    const auto table = [](T t) { return fadetimes::fadeInTable(t); };
    // The 2300 ms shadow shot with key 0; withShadowStep puts it in front of a wave's shots.
    const Shot shadowStep{2300, Slot::Shadow3dPart2, 0};
    const auto withShadowStep = [&](Timetable t) {
        t.insert(t.begin(), shadowStep);
        return t;
    };
    const Direction F = Direction::Forward, R = Direction::Reverse, X = Direction::Random;
    const LetterSet all = LetterSet::All, various = LetterSet::Various,
                    consonants = LetterSet::Consonants, numbers = LetterSet::NumberLine;

    // Among the fade-out rows only two name a sweep, and in both of them the shots are empty;
    // every other fade-out row gives a table or nothing.
    QTest::newRow("out: a, reverse all") << E::FadeOut << 1 << R << all << true << Timetable{} << S::AllFadeInReverse;
    QTest::newRow("out: a, reverse various") << E::FadeOut << 1 << R << various << true << table(T::A) << S::None;
    QTest::newRow("out: a, forward various") << E::FadeOut << 1 << F << various << true << Timetable{} << S::None;
    QTest::newRow("out: z, forward all") << E::FadeOut << 26 << F << all << true << table(T::B) << S::None;
    QTest::newRow("out: A, reverse consonants") << E::FadeOut << 27 << R << consonants << true << table(T::C) << S::None;
    QTest::newRow("out: Z, forward all") << E::FadeOut << 52 << F << all << true << Timetable{} << S::None;
    QTest::newRow("out: Z, forward consonants") << E::FadeOut << 52 << F << consonants << true << table(T::B) << S::None;
    QTest::newRow("out: `, reverse number line") << E::FadeOut << 53 << R << numbers << true << table(T::D) << S::None;
    QTest::newRow("out: `, reverse all") << E::FadeOut << 53 << R << all << true << Timetable{} << S::None;
    QTest::newRow("out: =, forward") << E::FadeOut << 65 << F << numbers << true << table(T::E) << S::None;
    QTest::newRow("out: ~, reverse") << E::FadeOut << 66 << R << all << true << table(T::F) << S::None;
    QTest::newRow("out: /, forward") << E::FadeOut << 86 << F << all << true << table(T::G) << S::None;
    QTest::newRow("out: {, reverse") << E::FadeOut << 87 << R << numbers << true << table(T::H) << S::None;
    QTest::newRow("out: ?, forward all") << E::FadeOut << 94 << F << all << true << Timetable{} << S::AllFadeIn;
    QTest::newRow("out: ?, forward number line") << E::FadeOut << 94 << F << numbers << false << table(T::I) << S::None;
    QTest::newRow("out: ?, reverse all") << E::FadeOut << 94 << R << all << true << Timetable{} << S::None;
    QTest::newRow("out: z, random") << E::FadeOut << 26 << X << all << true << Timetable{} << S::None;

    // In these fade-out-and-in rows the shadow step comes first only when the box is off and a
    // wave or sweep follows. Rows with nothing else to show get no step even with the box off.
    QTest::newRow("out/in: a, reverse all, box off") << E::FadeOutIn << 1 << R << all << false << Timetable{shadowStep} << S::FadeAllReverse;
    QTest::newRow("out/in: a, reverse all, box on") << E::FadeOutIn << 1 << R << all << true << Timetable{} << S::FadeAllReverse;
    QTest::newRow("out/in: a, reverse various") << E::FadeOutIn << 1 << R << various << false << withShadowStep(fadetimes::wave(fadetimes::Wave::M)) << S::None;
    QTest::newRow("out/in: z, forward various") << E::FadeOutIn << 26 << F << various << true << fadetimes::wave(fadetimes::Wave::N) << S::None;
    QTest::newRow("out/in: z, forward all") << E::FadeOutIn << 26 << F << all << false << Timetable{} << S::None;
    QTest::newRow("out/in: A, reverse consonants") << E::FadeOutIn << 27 << R << consonants << false << withShadowStep(fadetimes::wave(fadetimes::Wave::M)) << S::None;
    QTest::newRow("out/in: Z, forward consonants") << E::FadeOutIn << 52 << F << consonants << false << withShadowStep(fadetimes::wave(fadetimes::Wave::N)) << S::None;
    QTest::newRow("out/in: `, reverse number line") << E::FadeOutIn << 53 << R << numbers << false << withShadowStep(fadetimes::wave(fadetimes::Wave::K)) << S::None;
    QTest::newRow("out/in: ?, forward all, box off") << E::FadeOutIn << 94 << F << all << false << Timetable{shadowStep} << S::FadeAll;
    QTest::newRow("out/in: ?, forward number line") << E::FadeOutIn << 94 << F << numbers << true << fadetimes::wave(fadetimes::Wave::L) << S::None;
    QTest::newRow("out/in: =, forward number line") << E::FadeOutIn << 65 << F << numbers << false << Timetable{} << S::None;
    QTest::newRow("out/in: ?, random all") << E::FadeOutIn << 94 << X << all << false << Timetable{} << S::None;
}

void TestKeyOrders::endOfPassShow()
{
    QFETCH(fadetimes::Effect, effect);
    QFETCH(int, character);
    QFETCH(matchgame::Direction, direction);
    QFETCH(matchgame::LetterSet, set);
    QFETCH(bool, box);
    QFETCH(Timetable, shots);
    QFETCH(fadetimes::Sweep, sweep);

    const fadetimes::Show show = fadetimes::endOfPassShow(effect, character, direction, set, box);
    // The sweep is compared as an int, so a failure prints the two numbers.
    QVERIFY(show.shots == shots);
    QCOMPARE(int(show.sweep), int(sweep));
}

void TestKeyOrders::fadeOutReset_data()
{
    QTest::addColumn<matchgame::Direction>("direction");
    QTest::addColumn<matchgame::LetterSet>("set");
    // Characters already marked done, from 1 to 94; the expected fade-ins are compared in order.
    QTest::addColumn<QList<int>>("done");
    QTest::addColumn<Pairs>("expected");

    const Direction F = Direction::Forward, R = Direction::Reverse, X = Direction::Random;

    QTest::newRow("nothing done") << F << LetterSet::All << QList<int>{} << Pairs{};
    // Characters 1 and 27 share key 1, so the key is brought back once, not twice.
    QTest::newRow("forward all: a and A fade key 1 once") << F << LetterSet::All << QList<int>{1, 27}
                                                          << Pairs{{600, 1}};
    // Each key keeps the time it has in the full Forward All reset, where 27, 28, 17, 1 run from
    // 450 ms, so key 1 lands at 600 and key 2 at 1450. Only the keys of done characters are kept.
    QTest::newRow("forward all: first three") << F << LetterSet::All << QList<int>{1, 2, 3}
                                              << Pairs{{600, 1}, {1050, 3}, {1450, 2}};
    // Character 55 is on key 29, and the full Reverse All reset brings back both 23 and 29 at 2500
    // ms.
    QTest::newRow("reverse all: w and 2 together") << R << LetterSet::All << QList<int>{23, 55}
                                                   << Pairs{{2500, 23}, {2500, 29}};
    QTest::newRow("reverse all: = and {") << R << LetterSet::All << QList<int>{65, 87}
                                          << Pairs{{450, 39}, {700, 40}};
    // A Consonants pass stopped after its first character: only the upper
    // character of key 1 is done.
    QTest::newRow("forward consonants: A") << F << LetterSet::Consonants << QList<int>{27}
                                           << Pairs{{550, 1}};
    // The keys keep their places in table A's order at 50 ms steps from 450, so key 25, eleventh
    // in that order, lands at 950 and key 26 at 1600.
    QTest::newRow("reverse various: z y") << R << LetterSet::Various << QList<int>{26, 25}
                                          << Pairs{{950, 25}, {1600, 26}};
    // Here = is done and 66 to 70 follow it, and only keys 27 to 31 come back; without =, in the
    // next row, characters 53 to 55 bring back keys 27 to 29.
    QTest::newRow("forward number line: 53..70, = done") << F << LetterSet::NumberLine
                                                          << characterRange(53, 70)
                                                          << Pairs{{450, 27}, {500, 28}, {550, 29}, {600, 30}, {650, 31}};
    QTest::newRow("forward number line: 53..55") << F << LetterSet::NumberLine << characterRange(53, 55)
                                                 << Pairs{{450, 27}, {500, 28}, {550, 29}};
    // The punctuation shots alternate between 500 and 550 ms, and the same three keys come back
    // whether or not the upper bank after / has begun.
    QTest::newRow("forward number line: punctuation, / not done") << F << LetterSet::NumberLine
                                                                   << characterRange(79, 81)
                                                                   << Pairs{{500, 40}, {550, 41}, {500, 42}};
    QTest::newRow("forward number line: / done, upper bank begun") << F << LetterSet::NumberLine
                                                            << characterRange(79, 89)
                                                            << Pairs{{500, 40}, {550, 41}, {500, 42}};
    QTest::newRow("reverse number line: ? > <, { not done") << R << LetterSet::NumberLine
                                                            << QList<int>{94, 93, 92}
                                                            << Pairs{{500, 47}, {550, 46}, {600, 45}};
    QTest::newRow("reverse number line: { done, / and .") << R << LetterSet::NumberLine
                                                          << (characterRange(85, 94))
                                                          << Pairs{{500, 47}, {500, 46}};
    // From ~ up to ? every key 40 to 47 comes back. Keys 47 and 46 share 500 ms, then the rest are
    // 50 ms apart from 600.
    QTest::newRow("reverse number line: down to ~") << R << LetterSet::NumberLine
                                                    << characterRange(66, 94)
                                                    << Pairs{{500, 47}, {500, 46}, {600, 45}, {650, 44},
                                                             {700, 43}, {750, 42}, {800, 41}, {850, 40}};
    QTest::newRow("reverse number line: + and _, ~ not done") << R << LetterSet::NumberLine
                                                              << characterRange(77, 78)
                                                              << Pairs{{500, 39}, {550, 38}};
    QTest::newRow("reverse number line: lower number row") << R << LetterSet::NumberLine
                                                           << QList<int>{65, 53}
                                                           << Pairs{{500, 39}, {1100, 27}};
    // Random runs Forward All, Forward letters and Forward Number Line: a
    // key may come back twice.
    QTest::newRow("random: a and `") << X << LetterSet::All << QList<int>{1, 53}
                                     << Pairs{{450, 27}, {600, 1}, {550, 1}, {450, 27}};
    // Key 17 comes back at 550 from the Forward All part and at 500 from the Forward letters part;
    // the Number Line part adds nothing here.
    QTest::newRow("random: q") << X << LetterSet::Consonants << QList<int>{17}
                               << Pairs{{550, 17}, {500, 17}};
}

void TestKeyOrders::fadeOutReset()
{
    QFETCH(matchgame::Direction, direction);
    QFETCH(matchgame::LetterSet, set);
    QFETCH(QList<int>, done);
    QFETCH(Pairs, expected);

    // Every shot of a reset must be a fade-in, and the list is compared in order.
    const Timetable t = fadetimes::fadeOutReset(direction, set, doneMarks(done));
    QVERIFY(allOf(t, Slot::FadeIn));
    QCOMPARE(pairsOf(t), expected);
}

// A stop just before the end of a pass brings back every key of the set, each
// once, in the order of its table.
void TestKeyOrders::fadeOutResetOfAFullPass()
{
    // With every character but ? done, all 47 keys come back 50 ms apart, from 450 to 450 + 46 ×
    // 50 = 2750 ms.
    const Timetable forwardAll =
        fadetimes::fadeOutReset(Direction::Forward, LetterSet::All, doneMarks(characterRange(1, 93)));
    QCOMPARE(forwardAll.size(), size_t(47));
    QCOMPARE(pairsOf({forwardAll.front(), forwardAll.back()}), (Pairs{{450, 27}, {2750, 39}}));
    for (size_t i = 1; i < forwardAll.size(); ++i)
        QCOMPARE(forwardAll[i].ms - forwardAll[i - 1].ms, 50);

    // Reverse with every character but a done: 47 keys from 450 to 2800 ms, with no shot at 1250
    // or 2550.
    const Timetable reverseAll =
        fadetimes::fadeOutReset(Direction::Reverse, LetterSet::All, doneMarks(characterRange(2, 94)));
    QCOMPARE(reverseAll.size(), size_t(47));
    QCOMPARE(pairsOf({reverseAll.front(), reverseAll.back()}), (Pairs{{450, 39}, {2800, 27}}));
    for (const Shot &s : reverseAll)
        QVERIFY(s.ms != 1250 && s.ms != 2550);

    // Characters 2 to 26 plus 27, which is on key 1, cover all 26 letter keys, so 26 shots run
    // from 450 to 450 + 25 × 50 = 1700 ms.
    const Timetable reverseLetters = fadetimes::fadeOutReset(Direction::Reverse, LetterSet::Various,
                                                             doneMarks(characterRange(2, 27)));
    QCOMPARE(reverseLetters.size(), size_t(26));
    QCOMPARE(pairsOf({reverseLetters.front(), reverseLetters.back()}), (Pairs{{450, 16}, {1700, 17}}));
}

// The sweeps and the fade-in wave after a game, every shot of each against
// the tables they reproduce, in the order they are registered.
void TestKeyOrders::wholeTimetables_data()
{
    QTest::addColumn<QStringList>("timetable");
    QTest::addColumn<QStringList>("expected");

    // The keyboard columns, each in the order its shots are registered.
    const QList<QList<int>> columns = {
        {27, Tab, Caps, ShL}, {28, 17, 1, 26},  {29, 23, 19, 24}, {30, 5, 4, 3, Space},
        {31, 18, 6, 22},      {32, 20, 7, 2},   {33, 25, 8, 14},  {34, 21, 10, 13},
        {35, 9, 11, 45},      {36, 15, 12, 46}, {37, 16, 43, 47}, {38, 40, 44, ShR},
        {39, 41, Enter},      {BS, 42}};
    // Both sweeps time column i at 2000 + 100 × i out and 1000 ms later in; only the column taken
    // at step i changes with the direction. All fade-outs are listed before all fade-ins.
    for (const bool fromLeft : {true, false}) {
        QStringList outs, ins;
        for (int i = 0; i < columns.size(); ++i) {
            const int c = fromLeft ? i : int(columns.size()) - 1 - i;
            for (int key : columns.at(c)) {
                outs << QStringLiteral("%1 out %2").arg(2000 + 100 * i).arg(key);
                ins << QStringLiteral("%1 in %2").arg(3000 + 100 * i).arg(key);
            }
        }
        QTest::newRow(fromLeft ? "fadeAll" : "fadeAllReverse")
            << linesOf(fromLeft ? fadetimes::fadeAll() : fadetimes::fadeAllReverse()) << outs + ins;
    }

    // Groups of five keys 50 ms apart start every 250 ms. The group at 2050 starts 300 ms after
    // the one before it, so no shot falls at 2000.
    QTest::newRow("allFadeIn")
        << linesOf(fadetimes::allFadeIn())
        << fadeIns(500, {27, 28, 17, 1, 26}) + fadeIns(750, {29, 23, 19, 24, 5})
               + fadeIns(1000, {4, 30, 3, 18, 6}) + fadeIns(1250, {31, 22, 20, 7, 32})
               + fadeIns(1500, {2, 25, 8, 33, 14}) + fadeIns(1750, {21, 10, 34, 13, 9})
               + fadeIns(2050, {11, 35, 45, 15, 12}) + fadeIns(2300, {36, 46, 16, 43, 37})
               + fadeIns(2550, {47, 40, 44, 38, 41}) + fadeIns(2800, {42, 39});
    QTest::newRow("allFadeInReverse")
        << linesOf(fadetimes::allFadeInReverse())
        << fadeIns(450, {39, 42, 41, 38, 44}) + fadeIns(700, {40, 47, 37, 43, 16})
               + fadeIns(950, {46, 36, 12, 15, 45}) + fadeIns(1200, {35})
               + fadeIns(1300, {11, 9, 13, 34, 10}) + fadeIns(1550, {21, 14, 33, 8, 25})
               + fadeIns(1800, {2, 32, 7, 20, 22}) + fadeIns(2050, {31, 6, 18, 3, 30})
               + fadeIns(2300, {4, 5}) + fadeIns(2500, {24, 19, 23}) + fadeIns(2600, {29})
               + fadeIns(2700, {26, 1, 17, 28, 27});

    // The wave after a stopped game, every key of the set done.
    const auto wave = [](Direction direction, LetterSet set, const QList<int> &done) {
        return linesOf(fadetimes::fadeOutReset(direction, set, doneMarks(done)));
    };
    const QList<int> everything = characterRange(1, 94);
    // All 47 keys 50 ms apart from 450 ms; the Random row reuses this list as its first part.
    const QStringList forwardAll =
        fadeIns(450, {27, 28, 17, 1, 26, 29, 23, 19, 24, 5, 4, 30, 3, 18, 6, 31,
                      22, 20, 7, 32, 2, 25, 8, 33, 14, 21, 10, 34, 13, 9, 11, 35,
                      45, 15, 12, 36, 46, 16, 43, 37, 47, 40, 44, 38, 41, 42, 39});
    // The gaps widen to 100 ms before keys 15 and 16. Upper and lower letters share keys, so
    // Consonants over 27 to 52 and Various over 1 to 26 must give this same list.
    const QStringList forwardLetters =
        fadeIns(Pairs{{500, 17}, {550, 1}, {600, 26}, {650, 23}, {700, 19}, {750, 24}, {800, 5},
                      {850, 4}, {900, 3}, {950, 18}, {1000, 6}, {1050, 22}, {1100, 20},
                      {1150, 7}, {1200, 2}, {1250, 25}, {1300, 8}, {1350, 14}, {1400, 21},
                      {1450, 10}, {1500, 13}, {1550, 9}, {1600, 11}, {1700, 15}, {1750, 12},
                      {1850, 16}});
    QTest::newRow("wave: Forward All") << wave(Direction::Forward, LetterSet::All, everything)
                                       << forwardAll;
    QTest::newRow("wave: Reverse All")
        << wave(Direction::Reverse, LetterSet::All, everything)
        << fadeIns(Pairs{{450, 39}, {500, 42}, {550, 41}, {600, 38}, {650, 44}, {700, 40},
                         {750, 47}, {800, 37}, {850, 43}, {900, 16}, {950, 46}, {1000, 36},
                         {1050, 12}, {1100, 15}, {1150, 45}, {1200, 35}, {1300, 11}, {1350, 9},
                         {1400, 13}, {1450, 34}, {1500, 10}, {1550, 21}, {1600, 14}, {1650, 33},
                         {1700, 8}, {1750, 25}, {1800, 2}, {1850, 32}, {1900, 7}, {1950, 20},
                         {2000, 22}, {2050, 31}, {2100, 6}, {2150, 18}, {2200, 3}, {2250, 30},
                         {2300, 4}, {2350, 5}, {2400, 24}, {2450, 19}, {2500, 23}, {2500, 29},
                         {2600, 26}, {2650, 1}, {2700, 17}, {2750, 28}, {2800, 27}});
    QTest::newRow("wave: Forward Consonants")
        << wave(Direction::Forward, LetterSet::Consonants, characterRange(27, 52)) << forwardLetters;
    QTest::newRow("wave: Forward Various")
        << wave(Direction::Forward, LetterSet::Various, characterRange(1, 26)) << forwardLetters;
    // The keys of table A's order, 50 ms apart from 450.
    const QStringList reverseLetters =
        fadeIns(450, {16, 12, 15, 11, 9, 13, 10, 21, 14, 8, 25, 2, 7, 20, 22, 6, 18, 3, 4, 5, 24,
                      19, 23, 26, 1, 17});
    QTest::newRow("wave: Reverse Consonants")
        << wave(Direction::Reverse, LetterSet::Consonants, characterRange(27, 52)) << reverseLetters;
    QTest::newRow("wave: Reverse Various")
        << wave(Direction::Reverse, LetterSet::Various, characterRange(1, 26)) << reverseLetters;

    // Number Line with every character done but those that end a group's
    // first bank, so all four groups run.
    QList<int> forwardNumberLine = characterRange(53, 94);
    forwardNumberLine.removeAll(65);
    forwardNumberLine.removeAll(86);
    QTest::newRow("wave: Forward Number Line, all four groups")
        << wave(Direction::Forward, LetterSet::NumberLine, forwardNumberLine)
        << fadeIns(450, {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38})
               + fadeIns(450, {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39})
               + fadeIns(Pairs{{500, 40}, {550, 41}, {500, 42}, {550, 43}, {500, 44}, {550, 45},
                               {500, 46}})
               + fadeIns(Pairs{{500, 40}, {550, 41}, {500, 42}, {550, 43}, {500, 44}, {550, 45},
                               {500, 46}, {550, 47}});
    // The reverse counterpart leaves out 87 and 66, and the four groups run from the top keys
    // down.
    QList<int> reverseNumberLine = characterRange(53, 94);
    reverseNumberLine.removeAll(87);
    reverseNumberLine.removeAll(66);
    QTest::newRow("wave: Reverse Number Line, all four groups")
        << wave(Direction::Reverse, LetterSet::NumberLine, reverseNumberLine)
        << fadeIns(500, {47, 46, 45, 44, 43, 42, 41})
               + fadeIns(Pairs{{500, 47}, {500, 46}, {600, 45}, {650, 44}, {700, 43}, {750, 42},
                               {800, 41}, {850, 40}})
               + fadeIns(500, {39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28})
               + fadeIns(500, {39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27});
    // Random: Forward All, Forward letters, then Forward Number Line, whose
    // first-bank groups are skipped once = and / are done.
    QTest::newRow("wave: Random")
        << wave(Direction::Random, LetterSet::All, everything)
        << forwardAll + forwardLetters
               + fadeIns(450, {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39})
               + fadeIns(Pairs{{500, 40}, {550, 41}, {500, 42}, {550, 43}, {500, 44}, {550, 45},
                               {500, 46}, {550, 47}});
}

void TestKeyOrders::wholeTimetables()
{
    QFETCH(QStringList, timetable);
    QFETCH(QStringList, expected);
    // Comparing lists of text lines makes a failure show the first line that differs.
    QCOMPARE(timetable, expected);
}

// The tests need no application object, so QTEST_APPLESS_MAIN runs the slots without one.
QTEST_APPLESS_MAIN(TestKeyOrders)
#include "tst_keyorders.moc"
