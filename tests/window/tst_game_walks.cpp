/*
 * Checks the walk animations that the selection buttons play on the Alphabet Bar, with a virtual
 * clock that records each scheduled shot as a pair of due time and shot name. A walk lights cells
 * one by one, restores them, and last hides the shields over the option buttons. The Window
 * fixture reports whether every shield is shown or hidden and which bar cells carry the walk
 * highlight, and the tests either read the recorded timeline or advance the clock to look at the
 * bar at chosen moments. With animation off or during a pass, a walk button only sets the choice
 * and schedules nothing.
 */
#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QtTest>

namespace {

using Shot = QPair<qint64, QString>;

// Prefix of a lit cell's r[n] style; an upper-case cell adds its font after it, so litCells
// matches with startsWith.
const QString walkLight = QStringLiteral("background-color: black; color:blue;");

struct Window : TestWindow
{
    // No scripted random source here, unlike the Game fixture in tst_game.cpp.
    Window() : TestWindow(FakeClock | FakeSound) {}
    QPushButton *button(const QString &name) { return w.findChild<QPushButton *>(name); }

    QList<QLabel *> shields()
    {
        return {ui()->shieldEverything, ui()->shieldConsonants, ui()->shieldVarious,
                ui()->shieldNumberLine, ui()->shieldStart};
    }
    // shieldsShown and shieldsHidden are both false when only some shields are shown.
    bool shieldsShown()
    {
        const QList<QLabel *> all = shields();
        return std::all_of(all.begin(), all.end(), [](QLabel *s) { return !s->isHidden(); });
    }
    bool shieldsHidden()
    {
        const QList<QLabel *> all = shields();
        return std::all_of(all.begin(), all.end(), [](QLabel *s) { return s->isHidden(); });
    }
    // The Alphabet Bar cells that show the walk highlight now.
    QList<int> litCells()
    {
        // Checks bar cells 1 to 94 in order, so the list comes out sorted.
        QList<int> lit;
        for (int n = 1; n <= 94; ++n)
            if (ui()->r[n]->styleSheet().startsWith(walkLight))
                lit << n;
        return lit;
    }
};

// Inclusive on both ends; first greater than last gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> r;
    for (int n = first; n <= last; ++n)
        r << n;
    return r;
}

} // namespace

class TestGameWalks : public QObject
{
    Q_OBJECT

private slots:
    void timeLines_data();
    void timeLines();
    void forwardWalkLightsAndRestores();
    void randomWalkLightsOneCellAtATime();
    void walkWithAnimationOff();
    void walkDuringGameOnlyChooses();
    void animationSwitch();
};

void TestGameWalks::timeLines_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("shots");
    QTest::addColumn<Shot>("first");
    QTest::addColumn<Shot>("lastLight");
    QTest::addColumn<Shot>("firstRestore");
    QTest::addColumn<Shot>("last");

    // Forward consonants: 26 lights every 50 ms from 50 to 1300, 26 restores from 1350 to 2600,
    // then hideShields at 2650, which is 26 + 26 + 1 = 53 shots.
    QTest::newRow("forward consonants") << "pbForwardConsonants" << 53 << Shot(50, "label27Animate")
        << Shot(1300, "label52Animate") << Shot(1350, "changeColorBack27") << Shot(2650, "hideShields");
    QTest::newRow("forward various") << "pbForwardVarious" << 53 << Shot(50, "label1Animate")
        << Shot(1300, "label26Animate") << Shot(1350, "changeColorBack1") << Shot(2650, "hideShields");
    // The same rule gives 2 × 42 + 1 = 85 shots for the number line and 2 × 94 + 1 = 189 for
    // everything.
    QTest::newRow("forward number line") << "pbForwardNumberLine" << 85 << Shot(50, "label53Animate")
        << Shot(2100, "label94Animate") << Shot(2150, "changeColorBack53") << Shot(4250, "hideShields");
    QTest::newRow("forward all") << "pbForwardAll" << 189 << Shot(50, "label1Animate")
        << Shot(4700, "label94Animate") << Shot(4750, "changeColorBack1") << Shot(9450, "hideShields");
    QTest::newRow("reverse consonants") << "pbReverseConsonants" << 53 << Shot(50, "label52Animate")
        << Shot(1300, "label27Animate") << Shot(1350, "changeColorBack52") << Shot(2650, "hideShields");
    QTest::newRow("reverse various") << "pbReverseVarious" << 53 << Shot(50, "label26Animate")
        << Shot(1300, "label1Animate") << Shot(1350, "changeColorBack26") << Shot(2650, "hideShields");
    QTest::newRow("reverse number line") << "pbReverseNumberLine" << 85 << Shot(50, "label94Animate")
        << Shot(2100, "label53Animate") << Shot(2150, "changeColorBack94") << Shot(4250, "hideShields");
    QTest::newRow("reverse all") << "pbReverseAll" << 189 << Shot(50, "label94Animate")
        << Shot(4700, "label1Animate") << Shot(4750, "changeColorBack94") << Shot(9450, "hideShields");
    // Random walks: light and restore of each entry, the shields last.
    QTest::newRow("random consonants") << "pbRandomConsonants" << 53 << Shot(100, "label38Animate")
        << Shot(4100, "label28Animate") << Shot(200, "changeColorBack38") << Shot(4300, "hideShields");
    // 47 shots are 23 light and restore pairs plus hideShields, matching the 23 cells lit in
    // randomWalkLightsOneCellAtATime.
    QTest::newRow("random various") << "pbRandomVarious" << 47 << Shot(200, "label20Animate")
        << Shot(2400, "label26Animate") << Shot(300, "changeColorBack20") << Shot(2600, "hideShields");
    QTest::newRow("random number line") << "pbRandomNumberLine" << 87 << Shot(100, "label87Animate")
        << Shot(4300, "label86Animate") << Shot(200, "changeColorBack87") << Shot(4400, "hideShields");
    QTest::newRow("random all") << "pbRandomAll" << 169 << Shot(100, "label70Animate")
        << Shot(8400, "label41Animate") << Shot(200, "changeColorBack70") << Shot(8500, "hideShields");
}

void TestGameWalks::timeLines()
{
    QFETCH(QString, button);
    QFETCH(int, shots);
    QFETCH(Shot, first);
    QFETCH(Shot, lastLight);
    QFETCH(Shot, firstRestore);
    QFETCH(Shot, last);

    Window win;
    // The clock is moved first so the due times below are offset by 1000 and must be shifted back
    // to count from the click.
    win.clock.advance(1000); // times count from the click
    win.button(button)->click();
    QList<Shot> line;
    for (const Shot &s : qAsConst(win.clock.timeline))
        line << Shot(s.first - 1000, s.second);
    QCOMPARE(line.size(), shots);
    QCOMPARE(line.first(), first);
    QCOMPARE(line.last(), last);

    QList<Shot> lights;
    QList<Shot> restores;
    for (const Shot &s : qAsConst(line)) {
        if (s.second.endsWith(QLatin1String("Animate")))
            lights << s;
        else if (s.second.startsWith(QLatin1String("changeColorBack")))
            restores << s;
    }
    QCOMPARE(lights.last(), lastLight);
    QCOMPARE(restores.first(), firstRestore);
    // Every lit cell is restored once, so lights and restores pair up.
    QCOMPARE(lights.size(), restores.size());
    // Exactly one hideShields is scheduled, at the last due time.
    QCOMPARE(line.count(Shot(last.first, QStringLiteral("hideShields"))), 1);
}

void TestGameWalks::forwardWalkLightsAndRestores()
{
    Window win;
    win.ui()->pbForwardConsonants->click();
    QVERIFY(win.shieldsShown());
    win.clock.advance(50);
    // At 1300 ms every cell from 27 to 52 is lit; at 1350 cell 27 is restored first.
    QCOMPARE(win.litCells(), QList<int>{27});
    win.clock.advance(1250);
    QCOMPARE(win.litCells(), range(27, 52));
    // The upper-case cells take the upper-case font after the highlight.
    QCOMPARE(win.ui()->r[27]->styleSheet(), walkLight + win.w.uppercaseFontCss);
    win.clock.advance(50);
    QCOMPARE(win.litCells(), range(28, 52));
    win.clock.advance(1250);
    // At 2600 ms every cell is restored, yet the shields stay up until the hideShields shot at
    // 2650.
    QVERIFY(win.litCells().isEmpty());
    QVERIFY(win.shieldsShown());
    win.clock.advance(50);
    QVERIFY(win.shieldsHidden());
    QCOMPARE(win.clock.pending(), 0);
}

void TestGameWalks::randomWalkLightsOneCellAtATime()
{
    Window win;
    win.ui()->pbRandomVarious->click();
    QList<int> order;
    // Looking every 100 ms until 2600 finds at most one cell lit at a time.
    for (int t = 100; t <= 2600; t += 100) {
        win.clock.advance(100);
        const QList<int> lit = win.litCells();
        QVERIFY2(lit.size() <= 1, qPrintable(QString::number(t)));
        if (!lit.isEmpty())
            order << lit.first();
    }
    // Cell 26 appears twice, so a random walk can light the same cell again.
    QCOMPARE(order, (QList<int>{20, 11, 12, 13, 1, 16, 23, 5, 10, 18, 26, 19,
                               22, 2, 14, 17, 3, 9, 25, 24, 15, 8, 26}));
    QVERIFY(win.shieldsHidden());
}

void TestGameWalks::walkWithAnimationOff()
{
    Window win;
    win.ui()->animationOff->click();
    QVERIFY(!win.w.game.walkAnimationOn);
    QCOMPARE(win.ui()->animationOn->styleSheet(), QStringLiteral("color: black;"));
    QCOMPARE(win.ui()->animationOff->styleSheet(), QStringLiteral("color: blue;"));

    win.ui()->pbReverseNumberLine->click();
    // With animation off the walk schedules nothing and leaves the shields hidden, but still sets
    // the radio buttons and captions.
    QCOMPARE(win.clock.pending(), 0);
    QVERIFY(win.shieldsHidden());
    QVERIFY(win.ui()->rbReverse_2->isChecked());
    QVERIFY(win.ui()->rbNumberLine->isChecked());
    QCOMPARE(win.ui()->typeOfGame->text(), QStringLiteral("? - `"));
    QCOMPARE(win.ui()->direction->text(), QStringLiteral("Reverse"));
    QCOMPARE(win.ui()->type->text(), QStringLiteral("Number Line"));
    QCOMPARE(win.w.game.sequenceLength, 42);
}

void TestGameWalks::walkDuringGameOnlyChooses()
{
    Window win;
    win.ui()->start->click();
    const int pending = win.clock.pending();
    win.ui()->pbRandomConsonants->click();
    // During a pass the walk adds no shots.
    QCOMPARE(win.clock.pending(), pending);
    QVERIFY(win.shieldsHidden());
    QVERIFY(win.ui()->rbRandom_2->isChecked());
    QVERIFY(win.ui()->rbConsonants->isChecked());
    QCOMPARE(win.ui()->typeOfGame->text(), QStringLiteral("F Q I"));

    // After the game, walks animate again even though they were off during it.
    win.ui()->stop->click();
    win.ui()->pbForwardVarious->click();
    QVERIFY(win.shieldsShown());
    // After Stop a forward various walk schedules its full 53 shots, as in timeLines.
    QCOMPARE(win.clock.pending(), pending + 53);
}

void TestGameWalks::animationSwitch()
{
    Window win;
    win.ui()->animationOff->click();
    win.ui()->start->click();
    QVERIFY(!win.ui()->animationOn->isEnabled());
    // During a pass both switch buttons are disabled and shown in the same grey.
    QCOMPARE(win.ui()->animationOn->styleSheet(), QStringLiteral("color: #6e6e6e;"));
    QCOMPARE(win.ui()->animationOff->styleSheet(), QStringLiteral("color: #6e6e6e;"));
    win.ui()->stop->click();
    // Stop turns walk animation back on even though it was off before Start.
    QVERIFY(win.w.game.walkAnimationOn);
    QCOMPARE(win.ui()->animationOn->styleSheet(), QStringLiteral("color: blue;"));
    win.ui()->animationOn->click();
    // Clicking On gives the two-space form of the style, as at start.
    QCOMPARE(win.ui()->animationOn->styleSheet(), QStringLiteral("color:  blue;"));
    QCOMPARE(win.ui()->animationOff->styleSheet(), QStringLiteral("color: black;"));
}

QTEST_MAIN(TestGameWalks)
#include "tst_game_walks.moc"
