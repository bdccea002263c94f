// The pulse tables on their own: group ends, the end-of-pass runs, the column
// sweep and the pulse animation choices (the check of an uploaded GIF is
// tst_gifcheck's).

#include "logic/pulsetimes.h"

#include <QtTest>

using matchgame::Direction;
using matchgame::LetterSet;
using pulsetimes::GroupAction;

// Registering these enums with the meta-type system is what lets QTest columns hold them and
// QFETCH read them back.
Q_DECLARE_METATYPE(Direction)
Q_DECLARE_METATYPE(LetterSet)
Q_DECLARE_METATYPE(GroupAction)

class TestPulseTimes : public QObject
{
    Q_OBJECT

private slots:
    void groupEnds_data();
    void groupEnds();
    void endRuns();
    void columnSweepIsTheKeyboardByColumns();
    void pulseChoices();
    void whatAMess();
};

// Each row pins one key number, direction and letter set to the action expected when a group ends
// on that key. The row names give the character the key number stands for. The same key often ends
// a group in one direction or set but gives None in another.
void TestPulseTimes::groupEnds_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<LetterSet>("set");
    QTest::addColumn<GroupAction>("action");

    // The one-letter aliases keep each row on a single line.
    const auto F = Direction::Forward;
    const auto R = Direction::Reverse;
    const auto X = Direction::Random;
    QTest::newRow("a reverse various") << 1 << R << LetterSet::Various << GroupAction::EndGame1_52;
    QTest::newRow("a reverse all") << 1 << R << LetterSet::All << GroupAction::None;
    QTest::newRow("a forward various") << 1 << F << LetterSet::Various << GroupAction::None;
    QTest::newRow("z forward various") << 26 << F << LetterSet::Various << GroupAction::EndGame1_52;
    QTest::newRow("z forward all") << 26 << F << LetterSet::All << GroupAction::ReturnLettersWithPictures;
    QTest::newRow("z forward consonants") << 26 << F << LetterSet::Consonants << GroupAction::ReturnLettersWithPictures;
    QTest::newRow("z reverse all") << 26 << R << LetterSet::All << GroupAction::None;
    QTest::newRow("A reverse consonants") << 27 << R << LetterSet::Consonants << GroupAction::EndGame1_52;
    QTest::newRow("A reverse all") << 27 << R << LetterSet::All << GroupAction::ReturnLetters;
    QTest::newRow("A reverse various") << 27 << R << LetterSet::Various << GroupAction::None;
    QTest::newRow("A forward all") << 27 << F << LetterSet::All << GroupAction::None;
    QTest::newRow("Z forward consonants") << 52 << F << LetterSet::Consonants << GroupAction::EndGame1_52;
    QTest::newRow("Z forward all") << 52 << F << LetterSet::All << GroupAction::None;
    QTest::newRow("` reverse number line") << 53 << R << LetterSet::NumberLine << GroupAction::EndGame94_53;
    QTest::newRow("` reverse all") << 53 << R << LetterSet::All << GroupAction::None;
    QTest::newRow("= forward") << 65 << F << LetterSet::NumberLine << GroupAction::ReturnNumberRow;
    QTest::newRow("= reverse") << 65 << R << LetterSet::All << GroupAction::None;
    QTest::newRow("~ reverse") << 66 << R << LetterSet::All << GroupAction::ReturnNumberRow;
    QTest::newRow("/ forward") << 86 << F << LetterSet::All << GroupAction::ReturnPunctuation;
    QTest::newRow("{ reverse") << 87 << R << LetterSet::NumberLine << GroupAction::ReturnPunctuation;
    QTest::newRow("{ forward") << 87 << F << LetterSet::NumberLine << GroupAction::None;
    QTest::newRow("? forward number line") << 94 << F << LetterSet::NumberLine << GroupAction::EndGame53_94;
    QTest::newRow("? forward all") << 94 << F << LetterSet::All << GroupAction::None;
    // The random direction gives None even at keys such as 26 and 65, which end a group when
    // moving forward.
    QTest::newRow("z random various") << 26 << X << LetterSet::Various << GroupAction::None;
    QTest::newRow("= random") << 65 << X << LetterSet::NumberLine << GroupAction::None;
    // Key 25 is just short of the 26 boundary, so it checks that a key inside a group ends
    // nothing.
    QTest::newRow("y forward") << 25 << F << LetterSet::Various << GroupAction::None;
}

void TestPulseTimes::groupEnds()
{
    QFETCH(int, n);
    QFETCH(Direction, direction);
    QFETCH(LetterSet, set);
    QFETCH(GroupAction, action);
    // groupEnd is called directly with the row's values, so each row checks one case with no
    // window or timer involved.
    QCOMPARE(pulsetimes::groupEnd(n, direction, set), action);
}

void TestPulseTimes::endRuns()
{
    // Taking only the keys lets a whole run's order be compared in one QCOMPARE, which shows the
    // differing list on failure.
    const auto keys = [](const QVector<pulsetimes::PulseShot> &shots) {
        QList<int> list;
        for (const auto &shot : shots)
            list << shot.key;
        return list;
    };

    // With a step of 100, shot i carries key i + 1 at 100 × (i + 1) ms, so the last is key 26 at
    // 2600. With a step of 50 the same 26 shots end at 26 × 50 = 1300.
    const auto letters = pulsetimes::endRun(GroupAction::EndGame1_52, 100);
    QCOMPARE(letters.size(), 26);
    for (int i = 0; i < 26; ++i) {
        QCOMPARE(letters.at(i).key, i + 1);
        QCOMPARE(letters.at(i).ms, 100 * (i + 1));
    }

    // These are the 21 keys 27 to 47, in the order the forward run fires them. At 100 ms a step
    // they span 100 to 2100.
    const QList<int> leftToRight = {27, 28, 29, 30, 31, 32, 33, 34, 35, 45, 36,
                                    46, 37, 43, 47, 38, 40, 44, 39, 41, 42};
    const auto forward = pulsetimes::endRun(GroupAction::EndGame53_94, 100);
    QCOMPARE(keys(forward), leftToRight);
    QCOMPARE(forward.first().ms, 100);
    QCOMPARE(forward.last().ms, 2100);

    // The reverse run fires the same keys in mirrored order. Its last shot is still at 2100, so
    // times rise from the first shot whichever way the keys run.
    QList<int> rightToLeft = leftToRight;
    std::reverse(rightToLeft.begin(), rightToLeft.end());
    const auto reverse = pulsetimes::endRun(GroupAction::EndGame94_53, 100);
    QCOMPARE(keys(reverse), rightToLeft);
    QCOMPARE(reverse.last().ms, 2100);

    // The step is the window's member, not a constant of the table.
    QCOMPARE(pulsetimes::endRun(GroupAction::EndGame1_52, 50).last().ms, 1300);
    // Only the end-game actions have a run; ReturnLetters yields an empty list.
    QVERIFY(pulsetimes::endRun(GroupAction::ReturnLetters, 100).isEmpty());
}

void TestPulseTimes::columnSweepIsTheKeyboardByColumns()
{
    // gameAllIn's timetable, column by column.
    const QList<QList<int>> columns = {{27, 49, 50, 52}, {28, 17, 1, 26},  {29, 23, 19, 24},
                                       {30, 5, 4, 3, 54}, {31, 18, 6, 22}, {32, 20, 7, 2},
                                       {33, 25, 8, 14},  {34, 21, 10, 13}, {35, 9, 11, 45},
                                       {36, 15, 12, 46}, {37, 16, 43, 47}, {38, 40, 44, 53},
                                       {39, 41, 51},     {48, 42}};
    // Column c fires all its keys together at 2000 + 100 × c ms, so the first column is at 2000
    // and the fourteenth (c = 13) at 3300. Within a column the keys keep their listed order. The
    // column lengths add up to 54.
    QList<pulsetimes::PulseShot> expected;
    for (int c = 0; c < columns.size(); ++c)
        for (int key : columns.at(c))
            expected.append({2000 + 100 * c, key});

    // The size check comes first, so the indexed loop below cannot run past the end of the sweep.
    const auto sweep = pulsetimes::columnSweep();
    QCOMPARE(sweep.size(), 54);
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(sweep.at(i).key, expected.at(i).key);
        QCOMPARE(sweep.at(i).ms, expected.at(i).ms);
    }
    // Every key exactly once.
    QSet<int> seen;
    for (const auto &shot : sweep)
        seen.insert(shot.key);
    // Fifty-four distinct keys among 54 shots means none is repeated or missing.
    QCOMPARE(seen.size(), 54);
}

void TestPulseTimes::pulseChoices()
{
    using pulsetimes::PulseAnimation;
    // gif and sound are Latin-1 C strings, so they are converted before being compared with the
    // resource paths. The 96 × 90 size belongs to the choice itself; it is not the 96 × 96 natural
    // size that tst_resources checks for explodeAll2.gif.
    const auto &fire = pulsetimes::pulseChoice(PulseAnimation::FireBall);
    QCOMPARE(QString::fromLatin1(fire.gif), QStringLiteral(":/new/prefix1/explodeAll2.gif"));
    QCOMPARE(QSize(fire.width, fire.height), QSize(96, 90));
    QCOMPARE(QString::fromLatin1(fire.sound), QStringLiteral(":/new/prefix1/explosion1.wav"));
    QCOMPARE(fire.speed, 300);
    const auto &angry = pulsetimes::pulseChoice(PulseAnimation::AngryEmoticon);
    QCOMPARE(QSize(angry.width, angry.height), QSize(96, 60));
    QCOMPARE(QString::fromLatin1(angry.sound), QStringLiteral(":/new/prefix1/machineGun2.wav"));
    QCOMPARE(angry.speed, 100);
}

void TestPulseTimes::whatAMess()
{
    // The 29 characters are: newline and quote (2), "What a Mess." (12), two newlines (2), "Wait
    // for it." (12), closing quote (1).
    const QString text = pulsetimes::whatAMessText();
    QCOMPARE(text.size(), 29);
    QCOMPARE(text, QStringLiteral("\n\"What a Mess.\n\nWait for it.\""));
}

// Only tables and strings are checked, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestPulseTimes)
#include "tst_pulsetimes.moc"
