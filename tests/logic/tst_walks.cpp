/*
 * Tests the walks module, which gives each Walk a WalkInfo record (name, direction, letter set,
 * caption) and a time line of Shots that light and restore characters and finally hide the
 * shields. timeLine(walk, sweepStep, demoStepMs) is called with the constants below. For forward
 * and reverse walks the tests expect the set's characters lit one per sweep step and then restored
 * in the same order. For random walks they expect fixed recorded entries, visit counts and at most
 * one lit cell at a time. The helpers filter shots by kind, count lights per character and format
 * a shot as "ms what" for comparison.
 */
#include "logic/walks.h"

#include <QtTest>

#include <algorithm>

using namespace walks;
using matchgame::Direction;
using matchgame::LetterSet;

// QTest columns and QFETCH hold these enum types only once they are registered as metatypes.
Q_DECLARE_METATYPE(walks::Walk)
Q_DECLARE_METATYPE(matchgame::Direction)
Q_DECLARE_METATYPE(matchgame::LetterSet)

namespace {

// Spacing of forward and reverse walks: their k-th shot is due at k * sweepStep ms.
constexpr int sweepStep = 50;
// Spacing of random walks: each restore is due this many ms after its light, and their times scale
// with it.
constexpr int demoStepMs = 100;

// Gives strings such as "50 label27Animate", so one comparison checks both the time and the
// action.
QString text(const Shot &s) { return QString::number(s.ms) + ' ' + s.what(); }

// Keeps the shots of one kind in their time-line order, which the index pairing of lights and
// restores relies on.
QVector<Shot> ofKind(const QVector<Shot> &shots, Shot::Kind kind)
{
    QVector<Shot> r;
    for (const Shot &s : shots)
        if (s.kind == kind)
            r.append(s);
    return r;
}

// How often each character is lit.
QMap<int, int> visits(const QVector<Shot> &shots)
{
    // Keyed by character number; QMap keeps the keys ascending, which randomVisits compares
    // against a forward order.
    QMap<int, int> v;
    for (const Shot &s : ofKind(shots, Shot::Light))
        ++v[s.character];
    return v;
}

// The forward and reverse walks, whose time lines follow from the set and direction alone.
const QVector<Walk> sweepWalks{Walk::forwardConsonants, Walk::forwardVarious, Walk::forwardNumberLine,
                               Walk::forwardAll,        Walk::reverseConsonants, Walk::reverseVarious,
                               Walk::reverseNumberLine, Walk::reverseAll};
// The random walks, whose time lines are checked against recorded values.
const QVector<Walk> randomWalks{Walk::randomConsonants, Walk::randomVarious, Walk::randomNumberLine,
                                Walk::randomAll};

} // namespace

class TestWalks : public QObject
{
    Q_OBJECT

private slots:
    void timeLines_data();
    void timeLines();
    void sweepOneCellPerStep();
    void randomEntries_data();
    void randomEntries();
    void randomVisits();
    void randomOneCellLit();
    void stepsScale();
};

void TestWalks::timeLines_data()
{
    QTest::addColumn<Walk>("walk");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<LetterSet>("set");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("shots");
    QTest::addColumn<QString>("firstLight");
    QTest::addColumn<QString>("lastLight");
    QTest::addColumn<QString>("firstRestore");
    QTest::addColumn<QString>("lastRestore");
    QTest::addColumn<int>("hideShields");

    const auto F = Direction::Forward, R = Direction::Reverse, X = Direction::Random;
    // For sweep rows, n characters give 2n+1 shots; forwardConsonants has 26: lights at 50 to
    // 26*50 = 1300, restores at 27*50 = 1350 to 52*50 = 2600, hideShields at 53*50 = 2650.
    // NumberLine has 42 (85 shots) and All has 94 (189 shots).
    const auto C = LetterSet::Consonants, V = LetterSet::Various, N = LetterSet::NumberLine,
               A = LetterSet::All;
    // clang-format off
    QTest::newRow("forwardConsonants") << Walk::forwardConsonants << "forwardConsonants" << F << C << "A - Z" << 53
        << "50 label27Animate" << "1300 label52Animate" << "1350 changeColorBack27" << "2600 changeColorBack52" << 2650;
    QTest::newRow("forwardVarious") << Walk::forwardVarious << "forwardVarious" << F << V << "a - z" << 53
        << "50 label1Animate" << "1300 label26Animate" << "1350 changeColorBack1" << "2600 changeColorBack26" << 2650;
    QTest::newRow("forwardNumberLine") << Walk::forwardNumberLine << "forwardNumberLine" << F << N << "` - ?" << 85
        << "50 label53Animate" << "2100 label94Animate" << "2150 changeColorBack53" << "4200 changeColorBack94" << 4250;
    QTest::newRow("forwardAll") << Walk::forwardAll << "forwardAll" << F << A << "a - ?" << 189
        << "50 label1Animate" << "4700 label94Animate" << "4750 changeColorBack1" << "9400 changeColorBack94" << 9450;
    QTest::newRow("reverseConsonants") << Walk::reverseConsonants << "reverseConsonants" << R << C << "Z - A" << 53
        << "50 label52Animate" << "1300 label27Animate" << "1350 changeColorBack52" << "2600 changeColorBack27" << 2650;
    QTest::newRow("reverseVarious") << Walk::reverseVarious << "reverseVarious" << R << V << "z - a" << 53
        << "50 label26Animate" << "1300 label1Animate" << "1350 changeColorBack26" << "2600 changeColorBack1" << 2650;
    QTest::newRow("reverseNumberLine") << Walk::reverseNumberLine << "reverseNumberLine" << R << N << "? - `" << 85
        << "50 label94Animate" << "2100 label53Animate" << "2150 changeColorBack94" << "4200 changeColorBack53" << 4250;
    QTest::newRow("reverseAll") << Walk::reverseAll << "reverseAll" << R << A << "? - a" << 189
        << "50 label94Animate" << "4700 label1Animate" << "4750 changeColorBack94" << "9400 changeColorBack1" << 9450;
    // Random rows are recorded values: restores trail their lights by demoStepMs, e.g. 100 then
    // 200, and hideShields falls on the last restore or one step after it.
    QTest::newRow("randomConsonants") << Walk::randomConsonants << "randomConsonants" << X << C << "F Q I" << 53
        << "100 label38Animate" << "4100 label28Animate" << "200 changeColorBack38" << "4200 changeColorBack28" << 4300;
    QTest::newRow("randomVarious") << Walk::randomVarious << "randomVarious" << X << V << "j r w" << 47
        << "200 label20Animate" << "2400 label26Animate" << "300 changeColorBack20" << "2500 changeColorBack26" << 2600;
    QTest::newRow("randomNumberLine") << Walk::randomNumberLine << "randomNumberLine" << X << N << "% 7 [" << 87
        << "100 label87Animate" << "4300 label86Animate" << "200 changeColorBack87" << "4400 changeColorBack86" << 4400;
    QTest::newRow("randomAll") << Walk::randomAll << "randomAll" << X << A << "x $ W" << 169
        << "100 label70Animate" << "8400 label41Animate" << "200 changeColorBack70" << "8500 changeColorBack41" << 8500;
    // clang-format on
}

void TestWalks::timeLines()
{
    QFETCH(Walk, walk);
    QFETCH(QString, name);
    QFETCH(Direction, direction);
    QFETCH(LetterSet, set);
    QFETCH(QString, caption);
    QFETCH(int, shots);
    QFETCH(QString, firstLight);
    QFETCH(QString, lastLight);
    QFETCH(QString, firstRestore);
    QFETCH(QString, lastRestore);
    QFETCH(int, hideShields);

    const WalkInfo &info = walkInfo(walk);
    QCOMPARE(info.walk, walk);
    QCOMPARE(QString(info.name), name);
    QCOMPARE(info.direction, direction);
    QCOMPARE(info.letterSet, set);
    QCOMPARE(QString(info.caption), caption);
    // Indexing allWalks() by the enum's integer value requires its entries to be in enum order.
    QCOMPARE(allWalks()[int(walk)].name, info.name);

    const QVector<Shot> line = timeLine(walk, sweepStep, demoStepMs);
    QCOMPARE(line.size(), shots);
    const QVector<Shot> lights = ofKind(line, Shot::Light);
    const QVector<Shot> restores = ofKind(line, Shot::Restore);
    QCOMPARE(lights.size(), restores.size());
    // Checking line.first() as well as the first light shows the time line opens with a light.
    QCOMPARE(text(line.first()), firstLight);
    QCOMPARE(text(lights.first()), firstLight);
    QCOMPARE(text(lights.last()), lastLight);
    QCOMPARE(text(restores.first()), firstRestore);
    QCOMPARE(text(restores.last()), lastRestore);
    // hideShields comes last, once, and nothing is scheduled after it.
    QCOMPARE(text(line.last()), QString::number(hideShields) + " hideShields");
    QCOMPARE(ofKind(line, Shot::HideShields).size(), 1);
    // No shot is due after hideShields, including restores that share its time.
    for (const Shot &s : line)
        QVERIFY(s.ms <= hideShields);
    // Every light is followed later by the restore of the same character.
    for (int i = 0; i < lights.size(); ++i) {
        // Pairing by index requires the restores to come in the same order as the lights, each
        // strictly later.
        QCOMPARE(restores[i].character, lights[i].character);
        QVERIFY(restores[i].ms > lights[i].ms);
    }
}

void TestWalks::sweepOneCellPerStep()
{
    for (Walk walk : sweepWalks) {
        const QVector<Shot> line = timeLine(walk, sweepStep, demoStepMs);
        const QVector<int> order = walkOrder(walk);
        const int n = order.size();
        // One light and one restore per character, plus the single hideShields shot.
        QCOMPARE(line.size(), 2 * n + 1);
        for (int i = 0; i < n; ++i) {
            // Step i+1 lights the i-th character, step n+i+1 restores it:
            // every cell stays lit for n steps and no two change together.
            QCOMPARE(line[i].kind, Shot::Light);
            // Lights take steps 1..n and restores steps n+1..2n, so with n = 26 character order[0]
            // is lit at 50 and restored at 1350.
            QCOMPARE(line[i].ms, (i + 1) * sweepStep);
            QCOMPARE(line[i].character, order[i]);
            QCOMPARE(line[n + i].kind, Shot::Restore);
            QCOMPARE(line[n + i].ms, (n + i + 1) * sweepStep);
            QCOMPARE(line[n + i].character, order[i]);
        }
        // The order is the set in the direction of the walk.
        const WalkInfo &info = walkInfo(walk);
        const matchgame::LetterSetInfo &set = matchgame::letterSetInfo(info.letterSet);
        const int step = info.direction == Direction::Forward ? 1 : -1;
        // Character numbers are one above the set's indices, so a reverse walk starts at lastIndex
        // + 1 and counts down.
        const int first = info.direction == Direction::Forward ? set.firstIndex + 1 : set.lastIndex + 1;
        // A sweep visits every character of its set exactly once.
        QCOMPARE(n, set.length());
        for (int i = 0; i < n; ++i)
            QCOMPARE(order[i], first + i * step);
    }
}

void TestWalks::randomEntries_data()
{
    QTest::addColumn<Walk>("walk");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("character");

    QTest::newRow("uppercase 4") << Walk::randomConsonants << 4 << 500 << 35;
    QTest::newRow("uppercase 10") << Walk::randomConsonants << 10 << 1700 << 45;
    QTest::newRow("uppercase 17") << Walk::randomConsonants << 17 << 3100 << 43;
    QTest::newRow("uppercase 22") << Walk::randomConsonants << 22 << 3700 << 27;
    QTest::newRow("lowercase 5") << Walk::randomVarious << 5 << 600 << 1;
    QTest::newRow("lowercase 11") << Walk::randomVarious << 11 << 1200 << 26;
    QTest::newRow("lowercase 18") << Walk::randomVarious << 18 << 1900 << 9;
    QTest::newRow("number line 11") << Walk::randomNumberLine << 11 << 1100 << 90;
    QTest::newRow("number line 32") << Walk::randomNumberLine << 32 << 3200 << 90;
    QTest::newRow("number line 34") << Walk::randomNumberLine << 34 << 3400 << 53;
    QTest::newRow("everything 14") << Walk::randomAll << 14 << 1400 << 1;
    QTest::newRow("everything 41") << Walk::randomAll << 41 << 4100 << 94;
    QTest::newRow("everything 49") << Walk::randomAll << 49 << 4900 << 78;
    QTest::newRow("everything 76") << Walk::randomAll << 76 << 7600 << 52;
}

void TestWalks::randomEntries()
{
    QFETCH(Walk, walk);
    QFETCH(int, entry);
    QFETCH(int, ms);
    QFETCH(int, character);

    // Random walks schedule light and restore of each entry in turn.
    const QVector<Shot> line = timeLine(walk, sweepStep, demoStepMs);
    // Entries count from 1, and a random walk places each light directly before its restore, so
    // entry 4 is at indices 6 and 7.
    const Shot light = line[2 * (entry - 1)];
    const Shot restore = line[2 * (entry - 1) + 1];
    QCOMPARE(light.kind, Shot::Light);
    QCOMPARE(light.ms, ms);
    QCOMPARE(light.character, character);
    QCOMPARE(restore.kind, Shot::Restore);
    QCOMPARE(restore.ms, ms + demoStepMs);
    QCOMPARE(restore.character, character);
    // walkOrder lists the same characters as the lights, in order.
    QCOMPARE(walkOrder(walk)[entry - 1], character);
}

void TestWalks::randomVisits()
{
    // Uppercase: each capital once.
    QMap<int, int> v = visits(timeLine(Walk::randomConsonants, sweepStep, demoStepMs));
    // The ascending keys equal the forward order, so every consonant is lit, each once per the
    // loop below.
    QCOMPARE(v.keys().toVector(), walkOrder(Walk::forwardConsonants));
    for (int count : v)
        QCOMPARE(count, 1);

    // Lowercase: z twice; d, f, g and u never.
    v = visits(timeLine(Walk::randomVarious, sweepStep, demoStepMs));
    QCOMPARE(v.value(26), 2);
    for (int n : {4, 6, 7, 21})
        QVERIFY(!v.contains(n));
    // 22 distinct characters, z counted twice, make 23 lights, which matches the 47 shots: 2 * 23
    // + 1.
    QCOMPARE(v.size(), 22);

    // Number line: 90 and 74 twice, 78 never, the rest once.
    v = visits(timeLine(Walk::randomNumberLine, sweepStep, demoStepMs));
    for (int n = 53; n <= 94; ++n)
        QCOMPARE(v.value(n), n == 90 || n == 74 ? 2 : n == 78 ? 0 : 1);
    // Nothing below 53 is lit; the loop covers 53 to 94: 42 characters minus 78 plus two repeats
    // gives 43 lights, i.e. 87 shots.
    QCOMPARE(v.firstKey(), 53);

    // Everything: at most once each; 8, 21, 75 and 87 to 93 never.
    v = visits(timeLine(Walk::randomAll, sweepStep, demoStepMs));
    const QVector<int> never{8, 21, 75, 87, 88, 89, 90, 91, 92, 93};
    // 94 characters minus the 10 never lit gives 84 lights and 2 * 84 + 1 = 169 shots.
    for (int n = 1; n <= 94; ++n)
        QCOMPARE(v.value(n), never.contains(n) ? 0 : 1);
}

void TestWalks::randomOneCellLit()
{
    for (Walk walk : randomWalks) {
        // Shots due at the same time fire in the order they were scheduled.
        QVector<Shot> line = timeLine(walk, sweepStep, demoStepMs);
        // A restore and the next light can share a time, such as 200. A stable sort keeps the
        // restore first, as scheduled, so the count never reads two.
        std::stable_sort(line.begin(), line.end(),
                         [](const Shot &a, const Shot &b) { return a.ms < b.ms; });
        // The number of cells lit at once; hideShields shots leave it unchanged.
        int lit = 0;
        for (const Shot &s : line) {
            if (s.kind == Shot::Light)
                ++lit;
            else if (s.kind == Shot::Restore)
                --lit;
            // The walk's name becomes the failure message, so a failing row is identifiable.
            QVERIFY2(lit >= 0 && lit <= 1, walkInfo(walk).name);
        }
        // Every light has been restored by the end.
        QCOMPARE(lit, 0);
    }
    // The last restore and hideShields share a step in two walks only.
    const auto gap = [](Walk w) {
        const QVector<Shot> line = timeLine(w, sweepStep, demoStepMs);
        // Time from the last restore to hideShields, the final shot: 8500 - 8500 = 0 for
        // randomAll, 4300 - 4200 = 100 for randomConsonants.
        return line.last().ms - ofKind(line, Shot::Restore).last().ms;
    };
    QCOMPARE(gap(Walk::randomAll), 0);
    QCOMPARE(gap(Walk::randomNumberLine), 0);
    QCOMPARE(gap(Walk::randomConsonants), demoStepMs);
    QCOMPARE(gap(Walk::randomVarious), demoStepMs);
}

void TestWalks::stepsScale()
{
    // The steps are members of the window: the time lines follow them.
    QCOMPARE(timeLine(Walk::forwardAll, 10, demoStepMs).last().ms, 1890);
    // With a sweep step of 10, forwardAll's 189 shots end at 1890 and begin at 10, i.e. the step
    // itself.
    QCOMPARE(timeLine(Walk::forwardAll, 10, demoStepMs).first().ms, 10);
    // Random times scale with demoStepMs: randomAll's 8500 at 100 becomes 1700 at 20, and
    // randomConsonants' first light moves from 100 to 20.
    QCOMPARE(timeLine(Walk::randomAll, sweepStep, 20).last().ms, 1700);
    QCOMPARE(timeLine(Walk::randomConsonants, sweepStep, 20).first().ms, 20);
}

// The tests run without a GUI application object.
QTEST_GUILESS_MAIN(TestWalks)
#include "tst_walks.moc"
