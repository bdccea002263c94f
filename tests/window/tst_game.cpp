/*
 * Drives the main window through whole typing passes on a virtual clock with scripted random
 * draws, then checks what the player sees: counts, targets, Alphabet Bar cell looks, timers,
 * mascot frames and key widgets. Each slot builds a fresh Game, clicks the window's own buttons or
 * calls its evaluators directly, advances the fake clock and reads both the ui form and the
 * window's game state. Game adds two readers over TestWindow: whether a bar cell carries the
 * finished look, and how many keys are marked done. Tests click a walk button before Start to
 * choose the set and direction the pass uses.
 */
#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QtTest>

namespace {

// A supplied GIF a key picture slot takes.
const QString keyGif = QStringLiteral(":/new/prefix1/swirl1.gif");

// The text display[2] takes 2000 ms after a pass ends, both in Soft and in Random passes.
const QString playAgain = QStringLiteral("Would you like\nto play again?");
// Count label styles: the plain one after a Start, the italic one once a pass has finished.
const QString plainCount = QStringLiteral("background-color: transparent; font-style:normal;");
const QString italicCount = QStringLiteral("background-color: transparent; font-style:italic;");

// A main window on a virtual clock with a scripted random source.
struct Game : TestWindow
{
    // The draws go to the scripted random source in order; the default single 0 is for tests that
    // pick no Random walk.
    explicit Game(QList<int> randomValues = {0})
        : TestWindow(FakeClock | FakeSound | FakeRandom, std::move(randomValues))
    {
    }

    // True only when both the background label rbg[n] and the character label r[n] carry the
    // finished styles; n is the 1-based bar cell, and the font part depends on which cell range n
    // falls in, so n = 26 expects the lowercase font and n = 52 the uppercase one.
    bool cellFinished(int n)
    {
        return ui()->rbg[n]->styleSheet() == w.cellShapeCss + w.finishedGradient.background.css
               && ui()->r[n]->styleSheet()
                      == w.finishedColorCss
                             + (n <= 26 || (n >= 53 && n <= 65) || (n >= 79 && n <= 86)
                                    ? w.lowercaseFontCss
                                    : w.uppercaseFontCss);
    }

    // keyDone is indexed from 0, so bar cell n is keyDone[n - 1]; this counts every true slot.
    int doneCount() const { return int(std::count(std::begin(w.game.keyDone), std::end(w.game.keyDone), true)); }
};

} // namespace

// Each slot builds its own Game, so no window state carries from one test to the next.
class TestGame : public QObject
{
    Q_OBJECT

private slots:
    void startValues();
    void chooser_data();
    void chooser();
    void forwardLowercasePassInSoftMode();
    void strictModeJudgesEveryKeyPress();
    void wrongEntryKeepsTheTarget();
    void reversePassMarksBeforeItMoves();
    void goldHighlightMovesToTheNewTarget_data();
    void goldHighlightMovesToTheNewTarget();
    void randomPassEndsAt200();
    void fadeWarningWithRandom();
    void walkDuringPassEndsAtTheListEnd_data();
    void walkDuringPassEndsAtTheListEnd();
    void stopAndStartAgain();
    // QtTest pairs a _data slot with its test by name, so the order of these declarations does not
    // matter.
    void stopBringsKeyWidgetsBack_data();
    void passEndShowsTheLastKeysPicture_data();
    void passEndShowsTheLastKeysPicture();
    void stopBringsKeyWidgetsBack();
    void clockCountsItsOwnTicks();
    void mascotLooksUpEveryTwentySeconds();
    void difficultyButtons();
    void letterNumberDisplay();
};

void TestGame::startValues()
{
    Game g;
    QCOMPARE(g.ui()->type->text(), QStringLiteral("Everything !!"));
    QCOMPARE(g.ui()->direction->text(), QStringLiteral("Forward"));
    QCOMPARE(g.ui()->typeOfGame->text(), QStringLiteral("a - ?"));
    QCOMPARE(g.w.game.sequenceLength, 94);
    QVERIFY(g.ui()->soft->isChecked());
    QVERIFY(!g.ui()->displaySoft->isHidden());
    QVERIFY(g.ui()->displayStrict->isHidden());
    // The exact string is compared, two spaces included; after a Stop the same button carries the
    // one-space form checked in stopAndStartAgain.
    QCOMPARE(g.ui()->animationOn->styleSheet(), QStringLiteral("color:  blue;"));
    QVERIFY(g.w.game.walkAnimationOn);
    QVERIFY(g.ui()->shieldStart->isHidden());
    // No timer runs and nothing is scheduled before the first Start.
    QCOMPARE(g.w.clockTimerId, 0);
    QCOMPARE(g.w.chebTimerId, 0);
    QCOMPARE(g.clock.pending(), 0);
}

void TestGame::chooser_data()
{
    QTest::addColumn<QString>("walkButton");
    QTest::addColumn<QString>("firstTarget");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("typeCaption");
    QTest::addColumn<QString>("directionCaption");
    QTest::addColumn<QString>("sample");

    // Random draws 200 (no set), 93, 40, 10 in turn: the first that falls
    // inside the set is taken.
    QTest::newRow("forward consonants") << "pbForwardConsonants" << "A" << 26 << "Uppercase" << "Forward" << "A - Z";
    QTest::newRow("forward various") << "pbForwardVarious" << "a" << 26 << "Lowercase" << "Forward" << "a - z";
    QTest::newRow("forward number line") << "pbForwardNumberLine" << "`" << 42 << "Number Line" << "Forward" << "` - ?";
    QTest::newRow("forward all") << "pbForwardAll" << "a" << 94 << "Everything !!" << "Forward" << "a - ?";
    QTest::newRow("reverse consonants") << "pbReverseConsonants" << "Z" << 26 << "Uppercase" << "Reverse" << "Z - A";
    QTest::newRow("reverse various") << "pbReverseVarious" << "z" << 26 << "Lowercase" << "Reverse" << "z - a";
    QTest::newRow("reverse number line") << "pbReverseNumberLine" << "?" << 42 << "Number Line" << "Reverse" << "? - `";
    QTest::newRow("reverse all") << "pbReverseAll" << "?" << 94 << "Everything !!" << "Reverse" << "? - a";
    // With draws 200, 93, 40, 10 the set size decides which is taken: 93 fits only the
    // 94-character set, 40 the 42-character ones, and 10 the 26-letter ones.
    QTest::newRow("random consonants") << "pbRandomConsonants" << "O" << 26 << "Uppercase" << "Random" << "F Q I";
    QTest::newRow("random various") << "pbRandomVarious" << "k" << 26 << "Lowercase" << "Random" << "j r w";
    QTest::newRow("random number line") << "pbRandomNumberLine" << "?" << 42 << "Number Line" << "Random" << "% 7 [";
    QTest::newRow("random all") << "pbRandomAll" << "?" << 94 << "Everything !!" << "Random" << "x $ W";
}

void TestGame::chooser()
{
    QFETCH(QString, walkButton);
    QFETCH(QString, firstTarget);
    QFETCH(int, length);
    QFETCH(QString, typeCaption);
    QFETCH(QString, directionCaption);
    QFETCH(QString, sample);

    // Every row gets the same draws; only the row's set decides which of them is used.
    Game g({200, 93, 40, 10});
    // The row's name must match an object name in the form, since findChild returns null when none
    // does.
    g.w.findChild<QPushButton *>(walkButton)->click();
    QCOMPARE(g.ui()->type->text(), typeCaption);
    QCOMPARE(g.ui()->direction->text(), directionCaption);
    QCOMPARE(g.ui()->typeOfGame->text(), sample);
    QCOMPARE(g.w.game.sequenceLength, length);

    // Start shows the first target and disables the target field so the player cannot edit it.
    g.ui()->start->click();
    QCOMPARE(g.ui()->leMatch->text(), firstTarget);
    QVERIFY(g.w.game.matchGameOn);
    QVERIFY(!g.ui()->leMatch->isEnabled());
}

void TestGame::forwardLowercasePassInSoftMode()
{
    Game g;
    g.ui()->pbForwardVarious->click();
    // Forward various schedules its last shot at 2650 ms, so 3000 ms lets the whole walk finish
    // before Start.
    g.clock.advance(3000); // the walk has run its course
    g.ui()->start->click();
    QCOMPARE(g.ui()->leMatch->text(), QStringLiteral("a"));
    // Start runs both the clock timer and the mascot timer.
    QVERIFY(g.timerRuns(g.w.clockTimerId));
    QVERIFY(g.timerRuns(g.w.chebTimerId));

    // A typed character alone is not judged in Soft mode; the space bar with
    // an empty entry does nothing.
    g.space();
    g.type('a');
    QCOMPARE(g.w.game.correctCount, 0);
    QCOMPARE(g.ui()->leUser->text(), QStringLiteral("a"));

    // Hint after the entry that brings the target to this letter.
    const QMap<QChar, int> hints = {{'b', 1}, {'d', 2}, {'g', 3}, {'i', 4}, {'p', 5}};
    // n is both the number of correct entries so far and the 1-based bar cell of c; 'a' was typed
    // above, so the first round only presses space.
    for (char c = 'a'; c <= 'y'; ++c) {
        const int n = c - 'a' + 1;
        if (c != 'a')
            g.type(c);
        g.space();
        QCOMPARE(g.w.game.correctCount, n);
        QCOMPARE(g.ui()->labelCorrect->text(), QString::number(n));
        QCOMPARE(g.ui()->labelIncorrect->text(), QStringLiteral("0"));
        const QChar next(c + 1);
        QCOMPARE(g.ui()->leMatch->text(), QString(next));
        // The letter just typed is done, the new target is not.
        QVERIFY(g.w.game.keyDone[n - 1]);
        QVERIFY(g.cellFinished(n));
        QVERIFY(!g.w.game.keyDone[n]);
        if (hints.contains(next))
            QCOMPARE(g.ui()->display[2]->text(), g.ui()->mes[hints.value(next)]->text());
        // The entry is cleared 100 ms later.
        g.clock.advance(99);
        QCOMPARE(g.ui()->leUser->text(), QString(QChar(c)));
        g.clock.advance(1);
        QVERIFY(g.ui()->leUser->text().isEmpty());
    }
    // 'p' is the last letter with a hint, so its text stays up through the rest of the pass.
    QCOMPARE(g.ui()->display[2]->text(), g.ui()->mes[5]->text());
    QCOMPARE(g.doneCount(), 25);

    // The 26th correct entry ends the pass instead of moving the target on.
    g.enter('z');
    QVERIFY(!g.w.game.matchGameOn);
    QVERIFY(g.w.game.passFinished);
    QCOMPARE(g.w.game.correctCount, 26);
    QCOMPARE(g.ui()->labelCorrect->text(), QStringLiteral("26"));
    QCOMPARE(g.ui()->labelCorrect->styleSheet(), italicCount);
    QCOMPARE(g.ui()->labelIncorrect->styleSheet(), italicCount);
    QCOMPARE(g.ui()->leMatch->text(), QStringLiteral("z"));
    QCOMPARE(g.ui()->leUser->text(), QStringLiteral("z"));
    // %1 is filled with the target colour for leMatch and the entry colour for leUser; both fields
    // keep their last text in this end style.
    const QString endStyle = QStringLiteral("background-color: transparent; font-style: italic; ")
                             + g.w.lowercaseFontCss + QStringLiteral("%1")
                             + QStringLiteral(" font-size: 24pt; border: none;");
    QCOMPARE(g.ui()->leMatch->styleSheet(), endStyle.arg(g.w.targetColorCss));
    QCOMPARE(g.ui()->leUser->styleSheet(), endStyle.arg(g.w.entryColorCss));
    QCOMPARE(g.doneCount(), 26);
    QVERIFY(g.cellFinished(26));
    // Clock and mascot stop; the options are unlocked.
    QCOMPARE(g.w.clockTimerId, 0);
    QCOMPARE(g.w.chebTimerId, 0);
    QVERIFY(!g.ui()->goldenHighlight->isEnabled());
    QVERIFY(g.ui()->menuVandrixKeyboard->isEnabled());
    QVERIFY(g.w.game.walkAnimationOn);

    // Further entries are neither judged nor cleared.
    g.enter('a');
    QCOMPARE(g.w.game.incorrectCount, 0);

    // The play-again text appears exactly 2000 ms after the final entry, not a millisecond sooner.
    g.clock.advance(1999);
    QVERIFY(g.ui()->display[2]->text() != playAgain);
    g.clock.advance(1);
    QCOMPARE(g.ui()->display[2]->text(), playAgain);
}

void TestGame::strictModeJudgesEveryKeyPress()
{
    Game g;
    g.ui()->pbForwardConsonants->click();
    g.ui()->strict->click();
    QVERIFY(g.ui()->strict->isChecked());
    QVERIFY(!g.ui()->soft->isChecked());
    QVERIFY(g.ui()->displaySoft->isHidden());
    g.ui()->start->click();

    // In Strict mode each key press is judged with no space bar; the 100 ms advance lets the entry
    // clear before the next key.
    for (char c = 'A'; c <= 'Y'; ++c) {
        g.type(c);
        g.clock.advance(100);
    }
    QCOMPARE(g.w.game.correctCount, 25);
    QCOMPARE(g.ui()->leMatch->text(), QStringLiteral("Z"));
    g.type('Z');
    QVERIFY(g.w.game.passFinished);
    QCOMPARE(g.ui()->labelCorrect->text(), QStringLiteral("26"));
    QCOMPARE(g.doneCount(), 26);
    // 'Z' is bar cell 52, the last of the upper-case cells 27 to 52.
    QVERIFY(g.cellFinished(52));
}

void TestGame::wrongEntryKeepsTheTarget()
{
    Game g;
    g.ui()->start->click();
    // The default pass is Everything, Forward, with target 'a', so 'b' counts as one incorrect
    // entry and the target stays.
    g.enter('b');
    QCOMPARE(g.w.game.correctCount, 0);
    QCOMPARE(g.w.game.incorrectCount, 1);
    QCOMPARE(g.ui()->labelIncorrect->text(), QStringLiteral("1"));
    QCOMPARE(g.ui()->labelCorrect->text(), QStringLiteral("0"));
    QCOMPARE(g.ui()->leMatch->text(), QStringLiteral("a"));
    QCOMPARE(g.doneCount(), 0);
    // A wrong entry is cleared after 100 ms just like a correct one.
    g.clock.advance(100);
    QVERIFY(g.ui()->leUser->text().isEmpty());
    g.enter('a');
    QCOMPARE(g.w.game.correctCount, 1);
    QCOMPARE(g.w.game.incorrectCount, 1);
}

void TestGame::reversePassMarksBeforeItMoves()
{
    Game g;
    g.ui()->pbReverseVarious->click();
    g.ui()->start->click();
    QCOMPARE(g.ui()->leMatch->text(), QStringLiteral("z"));
    // The typed 'z' (cell 26) is marked finished while the target has already moved down to 'y'.
    g.enter('z');
    QVERIFY(g.cellFinished(26));
    QCOMPARE(g.ui()->leMatch->text(), QStringLiteral("y"));
    // No hints in a Reverse pass.
    for (char c = 'y'; c >= 'b'; --c)
        g.enter(c);
    QVERIFY(g.ui()->display[2]->text().isEmpty());
    g.enter('a');
    QVERIFY(g.w.game.passFinished);
    QCOMPARE(g.ui()->labelCorrect->text(), QStringLiteral("26"));
    QCOMPARE(g.doneCount(), 26);
    // The last entry stays in the entry field, the target in its field.
    QCOMPARE(g.ui()->leUser->text(), QStringLiteral("a"));
    QCOMPARE(g.ui()->leMatch->text(), QStringLiteral("a"));
}

void TestGame::goldHighlightMovesToTheNewTarget_data()
{
    QTest::addColumn<QString>("walk");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<int>("next");

    // next is the bar cell of the new target: 'b' (cell 2) after 'a' going forward, 'y' (cell 25)
    // after 'z' in reverse.
    QTest::newRow("forward") << "pbForwardVarious" << QChar('a') << 2;
    QTest::newRow("reverse") << "pbReverseVarious" << QChar('z') << 25;
}

void TestGame::goldHighlightMovesToTheNewTarget()
{
    QFETCH(QString, walk);
    QFETCH(QChar, typed);
    QFETCH(int, next);

    Game g;
    g.w.findChild<QPushButton *>(walk)->click();
    g.clock.advance(3000);
    g.ui()->start->click();
    g.ui()->goldenHighlight->click();
    QVERIFY(g.w.goldHighlightOn);
    const QString gold = g.w.cellShapeCss + g.w.highlightGradient.background.css;
    // keyChars is indexed from 0, so +1 gives the bar cell: 'a' gives 1, 'z' gives 26.
    const int typedCharacter = g.w.keyChars.indexOf(QString(typed)) + 1;
    // With the mode on, the current target's cell is gold before any entry.
    QCOMPARE(g.ui()->rbg[typedCharacter]->styleSheet(), gold);

    g.enter(typed);
    // The done mark comes after the highlight has left the typed character
    // and before it lights the new target.
    QVERIFY(g.cellFinished(typedCharacter));
    QCOMPARE(g.ui()->rbg[next]->styleSheet(), gold);

    // Stop turns the mode off; the lit cell keeps its look.
    g.ui()->stop->click();
    QVERIFY(!g.w.goldHighlightOn);
    QCOMPARE(g.ui()->rbg[next]->styleSheet(), gold);
}

void TestGame::randomPassEndsAt200()
{
    // The draws run through the lower-case letters; 200 and 99999 fall
    // outside the set and are drawn again.
    QList<int> draws;
    // For i = 0 to 5 the list reads 99999, 1, 2, 99999, 4, 5: every third draw is out of range and
    // the rest cycle through 0 to 25.
    for (int i = 0; i < 260; ++i)
        draws << (i % 3 == 0 ? 99999 : i % 26);
    Game g(draws);
    g.ui()->pbRandomVarious->click();
    g.ui()->start->click();
    g.ui()->goldenHighlight->click();
    // Each entry copies the shown target, so every one is correct and the pass is still on after
    // 199 of them.
    for (int entry = 1; entry <= 199; ++entry) {
        g.enter(g.ui()->leMatch->text().at(0));
        QCOMPARE(g.w.game.correctCount, entry);
    }
    QVERIFY(g.w.game.matchGameOn);
    const QString last = g.ui()->leMatch->text();
    // The 200th correct entry ends the Random pass.
    g.enter(last.at(0));
    QVERIFY(!g.w.game.matchGameOn);
    QVERIFY(g.w.game.passFinished);
    QCOMPARE(g.ui()->labelCorrect->text(), QStringLiteral("200"));
    QCOMPARE(g.ui()->labelCorrect->styleSheet(), italicCount);
    QCOMPARE(g.ui()->leMatch->text(), last);
    QCOMPARE(g.ui()->leUser->text(), last);
    // A Random pass marks nothing done.
    QCOMPARE(g.doneCount(), 0);
    // The restores of the end run while the gold highlight is still on: the
    // matched character keeps its gold look after the mode is turned off.
    QVERIFY(!g.w.goldHighlightOn);
    // keyChars is 0-based, so +1 gives the bar cell of the last target.
    const int lastCharacter = g.w.keyChars.indexOf(last) + 1;
    QCOMPARE(g.ui()->rbg[lastCharacter]->styleSheet(),
             g.w.cellShapeCss + g.w.highlightGradient.background.css);
    QCOMPARE(g.w.clockTimerId, 0);
    // As in a Soft pass, the play-again text follows 2000 ms after the end.
    g.clock.advance(2000);
    QCOMPARE(g.ui()->display[2]->text(), playAgain);
}

void TestGame::fadeWarningWithRandom()
{
    // The single draw 5 makes 'f' (index 5 of a to z) the first target, which is why 'f' is
    // entered below.
    Game g({5});
    g.ui()->pbRandomVarious->click();
    g.ui()->fadeOut->setChecked(true);
    g.ui()->start->click();
    // Start with Fade Out checked and a Random walk shows the two-line warning.
    QCOMPARE(g.ui()->display[2]->text(), QStringLiteral("Fade Out does not\nwork with Random."));
    g.clock.advance(3000);
    g.enter('f');
    // An entry during the pass brings the one-line form of the warning.
    QCOMPARE(g.ui()->display[2]->text(), QStringLiteral("Fade Out does not work with Random"));
    // The clear of the Start warning cuts the later one short.
    g.clock.advance(4000);
    QVERIFY(g.ui()->display[2]->text().isEmpty());
}

void TestGame::walkDuringPassEndsAtTheListEnd_data()
{
    QTest::addColumn<QString>("firstWalk");
    QTest::addColumn<QString>("laterWalk");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QString upperAndOn = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The number line through its shifted signs, as the keys type them.
    upperAndOn += QStringLiteral("`1234567890-=~!@#$%^&*()_+[]\\;',./{}|:\"<>?");
    // Typed from 'A' on through the whole number line gives 26 + 42 = 68 correct entries, and the
    // pass stops at cell 94, the end of the list.
    QTest::newRow("forward from the capitals") << "pbForwardConsonants" << "pbForwardAll"
                                               << upperAndOn << "68";
    QString lower;
    for (char c = 'z'; c >= 'a'; --c)
        lower += QChar(c);
    // Reverse from 'z' stops at 'a', the list's start, after 26 entries even though Reverse All
    // was chosen later.
    QTest::newRow("reverse from z") << "pbReverseVarious" << "pbReverseAll" << lower << "26";
}

void TestGame::walkDuringPassEndsAtTheListEnd()
{
    QFETCH(QString, firstWalk);
    QFETCH(QString, laterWalk);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    Game g;
    g.w.findChild<QPushButton *>(firstWalk)->click();
    g.ui()->start->click();
    // During a pass a walk only changes the choice: it animates nothing.
    const int pending = g.clock.pending();
    g.w.findChild<QPushButton *>(laterWalk)->click();
    QCOMPARE(g.clock.pending(), pending);
    // The later walk has set the length to 94 although the pass began with 26 characters.
    QCOMPARE(g.w.game.sequenceLength, 94);

    // Entries go to the evaluators directly: some characters need keys
    // this test does not press.
    for (const QChar c : typed) {
        QVERIFY2(g.w.game.matchGameOn, qPrintable(QStringLiteral("ended before ") + c));
        QCOMPARE(g.ui()->leMatch->text(), QString(c));
        // The evaluator is picked from the direction radio button, which the walk buttons set.
        g.ui()->leUser->setText(c);
        if (g.ui()->rbForward_2->isChecked())
            g.w.forwardMG();
        else
            g.w.reverseMG();
    }
    QVERIFY(g.w.game.passFinished);
    QCOMPARE(g.ui()->labelCorrect->text(), shown);
    QCOMPARE(g.ui()->leMatch->text(), QString(typed.back()));
    // keyDone is 0-based like keyChars, so the last typed character's own slot is checked.
    QVERIFY(g.w.game.keyDone[g.w.keyChars.indexOf(QString(typed.back()))]);
}

void TestGame::stopAndStartAgain()
{
    Game g;
    g.ui()->pbForwardVarious->click();
    g.clock.advance(3000);
    g.ui()->start->click();
    // 'a' and 'b' are correct and 'x' is wrong, leaving two correct entries and two done marks.
    g.enter('a');
    g.enter('b');
    g.enter('x');
    // Each clock-timer event adds one second, so two ticks show 2.
    g.tick(g.w.clockTimerId);
    g.tick(g.w.clockTimerId);
    QCOMPARE(g.ui()->lcd->intValue(), 2);

    g.ui()->stop->click();
    QVERIFY(!g.w.game.matchGameOn);
    QVERIFY(!g.w.game.passFinished);
    QCOMPARE(g.w.clockTimerId, 0);
    QCOMPARE(g.w.chebTimerId, 0);
    // Counts, marks and the clock stay shown until the next Start.
    QCOMPARE(g.ui()->labelCorrect->text(), QStringLiteral("2"));
    QCOMPARE(g.ui()->lcd->intValue(), 2);
    QCOMPARE(g.doneCount(), 2);
    QVERIFY(g.cellFinished(1));
    QVERIFY(!g.ui()->goldenHighlight->isEnabled());
    QVERIFY(!g.ui()->lineHighlight->isEnabled());
    QVERIFY(g.ui()->animationOn->isEnabled());
    // After Stop the button carries the one-space form of the style, unlike the one it starts
    // with.
    QCOMPARE(g.ui()->animationOn->styleSheet(), QStringLiteral("color: blue;"));
    QCOMPARE(g.ui()->stop->styleSheet(),
             QStringLiteral("font-size: 16pt; font-family: 'MS Shell Dlg 2';  color: maroon;"));
    // Entries after Stop count nothing.
    g.enter('c');
    QCOMPARE(g.w.game.correctCount, 2);

    // Start resets counts, clock and marks; labelCorrect is left empty rather than showing 0.
    g.ui()->start->click();
    QVERIFY(g.w.game.matchGameOn);
    QCOMPARE(g.w.game.correctCount, 0);
    QCOMPARE(g.w.game.incorrectCount, 0);
    QVERIFY(g.ui()->labelCorrect->text().isEmpty());
    QCOMPARE(g.ui()->labelCorrect->styleSheet(), plainCount);
    QCOMPARE(g.w.game.clockSeconds, 0);
    QCOMPARE(g.ui()->lcd->intValue(), 0);
    QCOMPARE(g.doneCount(), 0);
    QVERIFY(!g.cellFinished(1));
    QCOMPARE(g.ui()->leMatch->text(), QStringLiteral("a"));
    // During a running pass walk animation is off and its switch disabled.
    QVERIFY(!g.w.game.walkAnimationOn);
    QVERIFY(!g.ui()->animationOn->isEnabled());
    QVERIFY(g.ui()->goldenHighlight->isEnabled());
    QVERIFY(g.ui()->display[3]->isHidden());
    // Both timers run, each under its own id: the clock's restart must not
    // kill the mascot timer that was started just before it.
    QVERIFY(g.w.chebTimerId != g.w.clockTimerId);
    QVERIFY(g.timerRuns(g.w.chebTimerId));
    QVERIFY(g.timerRuns(g.w.clockTimerId));

    // A second Start while running restarts both timers.
    g.ui()->start->click();
    QVERIFY(g.timerRuns(g.w.chebTimerId));
    QVERIFY(g.timerRuns(g.w.clockTimerId));
    QVERIFY(g.w.chebTimerId != g.w.clockTimerId);
}

void TestGame::stopBringsKeyWidgetsBack_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("keysPicture");

    // The running rows compare Stop during a pass with a keys picture chosen or not; the idle row
    // checks that Stop with no pass changes nothing.
    QTest::newRow("running, key picture chosen") << true << true;
    QTest::newRow("running, no key picture") << true << false;
    QTest::newRow("idle, key picture chosen") << false << true;
}

void TestGame::stopBringsKeyWidgetsBack()
{
    QFETCH(bool, running);
    QFETCH(bool, keysPicture);

    Game g;
    if (running)
        g.ui()->start->click();
    if (keysPicture)
        g.w.pictures().fillWithGif(PictureFace::Keys, keyGif, QSize());
    // What the effects of a pass leave behind: hidden key layers, a shown
    // pulse label.
    const QList<QLabel *> hiddenByEffects = {g.w.keyBackgrounds.at(0), g.w.keyShields.at(46),
                                             g.w.keyUpperLabels.at(25), g.w.keyLowerLabels.at(53),
                                             g.w.alphabetCellBgs.at(93), g.w.keyImages.at(0),
                                             g.w.keyImages.at(53)};
    for (QLabel *label : hiddenByEffects)
        label->hide();
    g.w.keyPulseLabels.at(53)->show();
    g.w.keyPelmoraLabels.at(0)->hide();

    g.ui()->stop->click();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(hiddenByEffects.at(i)->isHidden(), !running);
    QCOMPARE(g.w.keyPulseLabels.at(53)->isHidden(), running);
    // The pictures come back only while a picture is chosen for the keys.
    const bool picturesShown = running && keysPicture;
    QCOMPARE(g.w.keyImages.at(0)->isHidden(), !picturesShown);
    QCOMPARE(g.w.keyImages.at(53)->isHidden(), !picturesShown);
    // Without a keys picture every picture label stays hidden, not just the two hidden above.
    if (!keysPicture) {
        for (QLabel *picture : qAsConst(g.w.keyImages))
            QVERIFY(picture->isHidden());
    }
    // Stopping a running pass brings an exploded key back whole, its Pelmora
    // label too.
    QCOMPARE(g.w.keyPelmoraLabels.at(0)->isHidden(), !running);
}

void TestGame::passEndShowsTheLastKeysPicture_data()
{
    QTest::addColumn<QString>("walk");
    QTest::addColumn<int>("lastCharacter");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("shown");

    // picture is the object name of the image label of the pass's last key; the names do not
    // follow the bar cells, so cell 94 has img47 and cell 53 has img27.
    QTest::newRow("forward consonants") << "pbForwardConsonants" << 52 << "img26" << "26";
    QTest::newRow("forward number line") << "pbForwardNumberLine" << 94 << "img47" << "42";
    QTest::newRow("reverse various") << "pbReverseVarious" << 1 << "img1" << "26";
    QTest::newRow("reverse number line") << "pbReverseNumberLine" << 53 << "img27" << "42";
}

void TestGame::passEndShowsTheLastKeysPicture()
{
    QFETCH(QString, walk);
    QFETCH(int, lastCharacter);
    QFETCH(QString, picture);
    QFETCH(QString, shown);

    Game g;
    g.w.findChild<QPushButton *>(walk)->click();
    g.ui()->start->click();
    // The keys picture chosen, its labels as the start left them.
    QList<bool> hiddenAtStart;
    for (QLabel *label : qAsConst(g.w.keyImages))
        hiddenAtStart << label->isHidden();
    g.w.pictures().fillWithGif(PictureFace::Keys, keyGif, QSize());
    for (int i = 0; i < g.w.keyImages.size(); ++i) {
        g.w.keyImages.at(i)->clear();
        g.w.keyImages.at(i)->setHidden(hiddenAtStart.at(i));
    }
    // Entries go to the evaluators directly: some characters need keys this
    // test does not press.
    while (g.w.game.matchGameOn) {
        g.ui()->leUser->setText(g.ui()->leMatch->text());
        if (g.ui()->rbForward_2->isChecked())
            g.w.forwardMG();
        else
            g.w.reverseMG();
    }
    QVERIFY(g.w.game.passFinished);
    QCOMPARE(g.ui()->labelCorrect->text(), shown);
    // keyChars and keyDone are 0-based, so the 1-based cell is shifted by one.
    QCOMPARE(g.ui()->leMatch->text(), g.w.keyChars.at(lastCharacter - 1));
    QVERIFY(g.w.game.keyDone[lastCharacter - 1]);
    QVERIFY(g.cellFinished(lastCharacter));
    // Only the last key's picture label is shown again, with the keys picture.
    for (QLabel *label : qAsConst(g.w.keyImages)) {
        QCOMPARE(label->isHidden(), label->objectName() != picture);
        if (label->objectName() == picture)
            QCOMPARE(label->movie(), &g.w.pictures().movie(PictureFace::Keys));
    }
}

void TestGame::clockCountsItsOwnTicks()
{
    Game g;
    // On starts the clock on its own, without a pass.
    g.ui()->on->click();
    QVERIFY(g.timerRuns(g.w.clockTimerId));
    for (int i = 0; i < 3; ++i)
        g.tick(g.w.clockTimerId);
    QCOMPARE(g.w.game.clockSeconds, 3);
    QCOMPARE(g.ui()->lcd->intValue(), 3);
    // Events of other timers and of id 0 do not count.
    g.tick(g.w.clockTimerId + 1000);
    g.tick(0);
    QCOMPARE(g.w.game.clockSeconds, 3);

    // Off, then On, counts on from the value shown.
    g.ui()->off->click();
    QCOMPARE(g.w.clockTimerId, 0);
    g.ui()->on->click();
    // One tick after restart shows 4: counting resumes from the 3 already shown.
    g.tick(g.w.clockTimerId);
    QCOMPARE(g.ui()->lcd->intValue(), 4);
}

void TestGame::mascotLooksUpEveryTwentySeconds()
{
    Game g;
    g.ui()->start->click();
    // Frames 0, 1 and 2 are the mascot looking down, halfway and up.
    const QImage down = g.w.chebFrames.at(0).toImage();
    const QImage middle = g.w.chebFrames.at(1).toImage();
    const QImage up = g.w.chebFrames.at(2).toImage();
    // Reads the pixmap now shown as an image so it can be compared with a frame.
    const auto shown = [&g] { return g.ui()->piclabel1->pixmap(Qt::ReturnByValue).toImage(); };

    // The first 19 mascot ticks schedule nothing; the 20th schedules six frames.
    for (int i = 0; i < 19; ++i)
        g.tick(g.w.chebTimerId);
    QCOMPARE(g.clock.pending(), 0);
    g.tick(g.w.chebTimerId);
    QCOMPARE(g.clock.pending(), 6);
    // Due times in ms: down at 20, halfway at 220, up at 270, halfway at 2020, up at 4020, and
    // down again at 6020.
    const QList<QPair<qint64, QString>> expected = {{20, "cheb0"},   {220, "cheb1"},
                                                    {270, "cheb2"},  {2020, "cheb1"},
                                                    {4020, "cheb2"}, {6020, "cheb0"}};
    QCOMPARE(g.clock.timeline.mid(g.clock.timeline.size() - 6), expected);

    // Advancing to 220, then 270, then 6020 checks the halfway, up and final down frames; the
    // frames due at 2020 and 4020 run inside the last step.
    g.clock.advance(220);
    QCOMPARE(shown(), middle);
    g.clock.advance(50);
    QCOMPARE(shown(), up);
    g.clock.advance(5750);
    QCOMPARE(shown(), down);

    // Stop resets the count: a new game waits 20 ticks again; frames
    // scheduled after the game has stopped show the mascot at rest.
    for (int i = 0; i < 20; ++i)
        g.tick(g.w.chebTimerId);
    g.ui()->stop->click();
    // Stop sets the tick count back to 0, so the next game waits 20 ticks again.
    QCOMPARE(g.w.chebTicks, 0);
    g.clock.advance(300);
    QCOMPARE(shown(), down);
}

void TestGame::difficultyButtons()
{
    Game g;
    g.ui()->strict->click();
    QCOMPARE(g.ui()->soft->styleSheet(), QStringLiteral("color: black;"));
    QCOMPARE(g.ui()->strict->styleSheet(), QStringLiteral("color: blue;"));
    QVERIFY(!g.ui()->displayStrict->isHidden());
    g.ui()->soft->click();
    QVERIFY(g.ui()->soft->isChecked());
    QVERIFY(!g.ui()->strict->isChecked());
    QCOMPARE(g.ui()->soft->styleSheet(), QStringLiteral("color: blue;"));
    QVERIFY(g.ui()->displayStrict->isHidden());
}

void TestGame::letterNumberDisplay()
{
    Game g;
    g.type('c');
    // The number is the letter's place in the alphabet whatever its case: 'c' gives 3 and 'Z'
    // gives 26, not its bar cell 52.
    QCOMPARE(g.ui()->letterOfAlphabet2->text(), QStringLiteral("Letter-number: 3"));
    g.type('Z');
    QCOMPARE(g.ui()->letterOfAlphabet2->text(), QStringLiteral("Letter-number: 26"));
    g.w.letterOAlphabetNone();
    QVERIFY(g.ui()->letterOfAlphabet2->text().isEmpty());
}

// QTEST_MAIN provides main and runs every slot; the moc include is needed because TestGame uses
// Q_OBJECT inside this .cpp file.
QTEST_MAIN(TestGame)
#include "tst_game.moc"
