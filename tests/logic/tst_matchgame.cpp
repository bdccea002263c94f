/*
 * Exercises the match game's evaluation rules through a small harness that drives MatchGame the
 * way its window does. Board pairs a game with the target text field. Its start runs Stop, then
 * Start, then the chooser, and writes the first target. Its submit records the typed character's
 * index, asks entryGate which evaluator applies, runs that evaluator and rewrites the field from
 * the returned outcome. Sequence feeds scripted values to random draws and counts them, so Random
 * passes repeat exactly. The slots check first targets, whole passes, wrong and unjudged entries,
 * random draws, the gate's limits, Stop and Start, mid-pass changes of set or direction, hint
 * points and done marks.
 */
#include "logic/charmap.h"
#include "logic/matchgame.h"

#include <QtTest>

#include <random>

using namespace matchgame;

Q_DECLARE_METATYPE(matchgame::Direction)
Q_DECLARE_METATYPE(matchgame::LetterSet)
Q_DECLARE_METATYPE(matchgame::Evaluator)

namespace {

// Game indices count characters from 0 while charmap numbers them from 1, so at(0) is the first
// character: in chooser_data at(0) is a and at(26) is A.
QString at(int index) { return charmap::character(index + 1); }

// A scripted random source: hands out its values in turn, then repeats the
// last one, and counts the calls.
struct Sequence
{
    QVector<int> values;
    int calls = 0;
    // The lambda captures this, so the Sequence must stay alive and in place for as long as the
    // returned function is used; each test keeps it as a local beside the Board that holds the
    // function.
    std::function<int()> source()
    {
        return [this] {
            // qMin clamps the position to the last value, so {40, 94} answers 40 once, then 94 on
            // every later call.
            const int v = values.at(qMin(calls, values.size() - 1));
            ++calls;
            return v;
        };
    }
};

// The game with the target field the window keeps for it, driven the way the
// window drives it: Start, then entries through the entry gate.
struct Board
{
    MatchGame game;
    QString match; // target field
    // With this default every draw is 0. Lowercase and Everything accept index 0, while Uppercase
    // and Number Line, whose indices start at 26 and 52, never do, so their draws give up.
    std::function<int()> random = [] { return 0; };

    // Sets direction and set as the window's choices would. The tests also call it mid-pass to
    // change set or direction without restarting.
    void choose(Direction d, LetterSet s)
    {
        game.direction = d;
        game.setLetterSet(s);
    }

    // The field is cleared before the chooser runs, so a result below zero, when no random draw
    // fits, leaves it empty rather than holding the old target.
    void start()
    {
        game.matchGameDisable();
        game.matchGameEnable();
        match.clear();
        const int first = game.matchGameChooser(random);
        if (first >= 0)
            match = at(first);
    }

    // Submits an entry; `called` tells whether the gate called an evaluator.
    // The entry is a copy: it is often the target field, which this rewrites.
    EntryOutcome submit(QString entry, bool *called = nullptr)
    {
        // The key press handler records the character typed first.
        if (charmap::characterNumber(entry) > 0)
            game.typedIndex = charmap::characterNumber(entry) - 1;
        EntryOutcome out;
        // On None the default outcome comes back at once, so no evaluator runs and the field is
        // left as it was.
        const Evaluator e = game.entryGate(entry);
        if (called)
            *called = e != Evaluator::None;
        switch (e) {
        case Evaluator::None:
            return out;
        case Evaluator::ForwardMG:
            out = game.forwardMG(entry, match);
            break;
        case Evaluator::ReverseMG:
            out = game.reverseMG(entry, match);
            break;
        case Evaluator::RandomMG:
            out = game.randomMG(entry, match, random);
            break;
        }
        // The two rewrites run in this order because at the end of a Random pass the evaluator
        // still moves the target, and the second rewrite then puts the matched entry back in the
        // field.
        if (out.targetMoved)
            match = at(out.targetIndex);
        if (out.passEnds && out.end.direction == Direction::Random)
            match = entry;
        return out;
    }

    // Submits the field's own text, which is a right entry whenever the field holds the
    // evaluator's target.
    EntryOutcome typeTarget() { return submit(match); }

    // The characters marked done, as character numbers.
    QVector<int> done() const
    {
        QVector<int> n;
        for (int i = 0; i < charmap::CharacterCount; ++i)
            if (game.keyDone[i])
                n.append(i + 1);
        return n;
    }
};

// Both ends are inclusive; a first greater than last gives an empty list.
QVector<int> range(int first, int last)
{
    QVector<int> r;
    for (int n = first; n <= last; ++n)
        r.append(n);
    return r;
}

const auto F = Direction::Forward;
const auto R = Direction::Reverse;
const auto X = Direction::Random;
// The set names differ from their captions: Consonants is captioned Uppercase and Various
// Lowercase, as chooser_data checks.
const auto C = LetterSet::Consonants;
const auto V = LetterSet::Various;
const auto N = LetterSet::NumberLine;
const auto A = LetterSet::All;

} // namespace

// Each slot with a _data partner runs once per row; the Q_DECLARE_METATYPE lines above let
// Direction, LetterSet and Evaluator serve as column types.
class TestMatchGame : public QObject
{
    Q_OBJECT

private slots:
    void chooser_data();
    void chooser();
    void wholePass_data();
    void wholePass();
    void wrongEntry_data();
    void wrongEntry();
    void entriesNotJudged();
    void randomPass_data();
    void randomPass();
    void randomDraw_data();
    void randomDraw();
    void randomDrawGivesUp();
    void entryGate_data();
    void entryGate();
    void stopAndStart();
    void indexBound_data();
    void indexBound();
    void walkDuringPass();
    void hintPoints();
    void doneMarks_data();
    void doneMarks();
};

void TestMatchGame::chooser_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<LetterSet>("set");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("typeCaption");
    QTest::addColumn<QString>("directionCaption");
    QTest::addColumn<int>("demoFirst");

    QTest::newRow("forward uppercase") << F << C << 26 << "A" << 26 << "Uppercase" << "Forward" << 27;
    QTest::newRow("forward lowercase") << F << V << 0 << "a" << 26 << "Lowercase" << "Forward" << 1;
    QTest::newRow("forward number line") << F << N << 52 << "`" << 42 << "Number Line" << "Forward" << 53;
    QTest::newRow("forward everything") << F << A << 0 << "a" << 94 << "Everything !!" << "Forward" << 1;
    QTest::newRow("reverse uppercase") << R << C << 51 << "Z" << 26 << "Uppercase" << "Reverse" << 27;
    QTest::newRow("reverse lowercase") << R << V << 25 << "z" << 26 << "Lowercase" << "Reverse" << 1;
    QTest::newRow("reverse number line") << R << N << 93 << "?" << 42 << "Number Line" << "Reverse" << 53;
    QTest::newRow("reverse everything") << R << A << 93 << "?" << 94 << "Everything !!" << "Reverse" << 1;
    // The scripted draws are 7, 94, 30, 60, 5: each set takes the first that fits.
    QTest::newRow("random uppercase") << X << C << 30 << "E" << 26 << "Uppercase" << "Random" << 27;
    QTest::newRow("random lowercase") << X << V << 7 << "h" << 26 << "Lowercase" << "Random" << 1;
    QTest::newRow("random number line") << X << N << 60 << "8" << 42 << "Number Line" << "Random" << 53;
    QTest::newRow("random everything") << X << A << 7 << "h" << 94 << "Everything !!" << "Random" << 1;
}

void TestMatchGame::chooser()
{
    QFETCH(Direction, direction);
    QFETCH(LetterSet, set);
    QFETCH(int, index);
    QFETCH(QString, target);
    QFETCH(int, length);
    QFETCH(QString, typeCaption);
    QFETCH(QString, directionCaption);
    QFETCH(int, demoFirst);

    // The first draw, 100007, reduces to 7. Lowercase (0..25) and Everything (0..93) take 7, which
    // is h. Uppercase (26..51) rejects 7 and 94 and takes 30, which is E. Number Line (52..93)
    // rejects 7, 94 and 30 and takes 60, which is 8.
    Sequence draws{{100007, 94, 30, 60, 5}};
    Board b;
    b.random = draws.source();
    b.choose(direction, set);
    b.start();

    QCOMPARE(b.match, target);
    const int indexMember = direction == F   ? b.game.forwardIndex
                            : direction == R ? b.game.reverseIndex
                                             : b.game.randomIndex;
    QCOMPARE(indexMember, index);
    QCOMPARE(draws.calls > 0, direction == X);
    QCOMPARE(b.game.sequenceLength, length);
    QCOMPARE(QString(letterSetInfo(set).typeCaption), typeCaption);
    QCOMPARE(QString(matchgame::directionCaption(direction)), directionCaption);
    // demoFirstCharacter is the set's first index plus one: 27 for Uppercase, 53 for Number Line.
    QCOMPARE(demoFirstCharacter(set), demoFirst);
    QVERIFY(b.game.matchGameOn);
}

// lastCharacter is a 1-based character number. hints lists the non-zero hint points read after
// each entry, in order. Forward Lowercase reads forward indices 1 to 25, its last entry leaving
// the index at 25. Of hintPoints' map it therefore meets 1, 3, 6, 8 and 15, giving points 1 to 5,
// but never 26. Reverse rows expect no hint.
void TestMatchGame::wholePass_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<LetterSet>("set");
    QTest::addColumn<int>("firstIndex");
    QTest::addColumn<int>("lastCharacter");
    QTest::addColumn<int>("lastKey");
    QTest::addColumn<int>("length");
    QTest::addColumn<QVector<int>>("hints");
    QTest::addColumn<bool>("finale");

    const QVector<int> alphabetHints{1, 2, 3, 4, 5};
    QTest::newRow("forward uppercase") << F << C << 26 << 52 << 26 << 26 << alphabetHints << false;
    QTest::newRow("forward lowercase") << F << V << 0 << 26 << 26 << 26 << alphabetHints << false;
    QTest::newRow("forward number line") << F << N << 52 << 94 << 47 << 42 << QVector<int>{7} << false;
    QTest::newRow("forward everything")
        << F << A << 0 << 94 << 47 << 94 << QVector<int>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 7} << true;
    QTest::newRow("reverse uppercase") << R << C << 51 << 27 << 1 << 26 << QVector<int>{} << false;
    QTest::newRow("reverse lowercase") << R << V << 25 << 1 << 1 << 26 << QVector<int>{} << false;
    QTest::newRow("reverse number line") << R << N << 93 << 53 << 27 << 42 << QVector<int>{} << false;
    QTest::newRow("reverse everything") << R << A << 93 << 1 << 1 << 94 << QVector<int>{} << true;
}

// Types every target of the pass in turn and checks the outcome of each entry, then the state once
// the pass has ended.
void TestMatchGame::wholePass()
{
    QFETCH(Direction, direction);
    QFETCH(LetterSet, set);
    QFETCH(int, firstIndex);
    QFETCH(int, lastCharacter);
    QFETCH(int, lastKey);
    QFETCH(int, length);
    QFETCH(QVector<int>, hints);
    QFETCH(bool, finale);

    Board b;
    b.choose(direction, set);
    b.start();
    const int step = direction == F ? 1 : -1;
    QVector<int> shown;

    for (int i = 0; i < length; ++i) {
        const int expected = firstIndex + i * step;
        const bool last = i == length - 1;
        QCOMPARE(b.match, at(expected));

        bool called = false;
        const EntryOutcome out = b.submit(b.match, &called);
        QVERIFY(called);
        QCOMPARE(out.verdict, Verdict::Correct);
        QCOMPARE(out.matchedIndex, expected);
        QCOMPARE(b.game.correctCount, i + 1);
        QCOMPARE(b.game.inARowCount, i + 1);
        QCOMPARE(b.game.incorrectCount, 0);
        QCOMPARE(out.targetMoved, !last);
        // On the last entry the target stays on the character just matched instead of moving one
        // step on.
        QCOMPARE(out.targetIndex, last ? expected : expected + step);
        if (direction == F) {
            // The last key's effects wait for the end of the pass.
            QCOMPARE(out.effectsOnMatched, !last);
            QCOMPARE(out.restyleTarget, !last);
            // The mark falls on the character before the target: the one just
            // typed, or on the last entry the one before it once more.
            QCOMPARE(out.markedCharacter, last ? expected : expected + 1);
            QCOMPARE(b.game.typedIndex, last ? expected : expected + 1);
        } else {
            QVERIFY(out.effectsOnMatched);
            QVERIFY(out.restyleTarget);
            QCOMPARE(out.markedCharacter, expected + 1);
        }
        QCOMPARE(out.clearEntry, !last);
        QCOMPARE(out.passEnds, last);
        QCOMPARE(b.game.matchGameOn, !last);
        // showHints(false) is read after every entry, so shown collects the points met during the
        // pass in order.
        if (const int mes = b.game.showHints(false).mes)
            shown.append(mes);
        if (last) {
            QCOMPARE(out.end.direction, direction);
            QCOMPARE(out.end.lastCharacter, lastCharacter);
            QCOMPARE(out.end.lastKey, lastKey);
            QCOMPARE(out.end.correctShown, length);
            QCOMPARE(out.end.allFinale, finale);
            QVERIFY(!out.end.bounded);
        }
    }

    QVERIFY(b.game.passFinished);
    QCOMPARE(shown, hints);
    // Exactly the characters of the set are done, the last one by the end.
    const LetterSetInfo &info = letterSetInfo(set);
    // Lowercase, for example, must end with characters 1 to 26 marked and no other.
    QCOMPARE(b.done(), range(info.firstIndex + 1, info.lastIndex + 1));

    // The gate still calls the evaluator at the pass length, but nothing is
    // judged, cleared or ended any more.
    bool called = false;
    const EntryOutcome after = b.submit(b.match, &called);
    QVERIFY(called);
    QCOMPARE(after.verdict, Verdict::NotJudged);
    QVERIFY(!after.clearEntry);
    QVERIFY(!after.passEnds);
    QCOMPARE(b.game.correctCount, length);
}

void TestMatchGame::wrongEntry_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::newRow("forward") << F;
    QTest::newRow("reverse") << R;
    QTest::newRow("random") << X;
}

void TestMatchGame::wrongEntry()
{
    QFETCH(Direction, direction);
    Sequence draws{{3, 11, 19}};
    Board b;
    b.random = draws.source();
    b.choose(direction, V);
    b.start();

    // Two right entries come first, so the wrong one has a run of 2 to break.
    b.typeTarget();
    b.typeTarget();
    QCOMPARE(b.game.inARowCount, 2);
    const QString target = b.match;
    const QVector<int> done = b.done();
    const int drawn = draws.calls;

    // The wrong entry must differ from the current target. Reverse Lowercase starts at z and after
    // two entries stands on x, so y is used there. Forward stands on c, and Random, having drawn
    // 3, 11 and 19, stands on t.
    const QString wrong = target == "x" ? "y" : "x";
    const EntryOutcome out = b.submit(wrong);
    QCOMPARE(out.verdict, Verdict::Wrong);
    QCOMPARE(b.game.incorrectCount, 1);
    QCOMPARE(b.game.correctCount, 2);
    QCOMPARE(b.game.inARowCount, 0);
    QVERIFY(!out.targetMoved);
    QVERIFY(!out.effectsOnMatched);
    QVERIFY(!out.restyleTarget);
    QCOMPARE(out.markedCharacter, 0);
    QCOMPARE(at(out.targetIndex), target);
    QVERIFY(out.clearEntry);
    QVERIFY(!out.passEnds);
    QCOMPARE(b.match, target);
    QCOMPARE(b.done(), done);
    QCOMPARE(draws.calls, drawn); // a wrong entry draws nothing

    // A repeat of the same wrong entry counts again; the next right one
    // starts a new run.
    b.submit(wrong);
    QCOMPARE(b.game.incorrectCount, 2);
    QCOMPARE(b.typeTarget().verdict, Verdict::Correct);
    QCOMPARE(b.game.inARowCount, 1);
}

// Three cases that leave the counts untouched: no pass running, a direction switched mid-pass, and
// an empty target field.
void TestMatchGame::entriesNotJudged()
{
    // No pass runs yet: nothing is counted, the entry is still cleared.
    Board idle;
    idle.match = "a";
    EntryOutcome out = idle.submit("a");
    QCOMPARE(out.verdict, Verdict::NotJudged);
    QVERIFY(out.clearEntry);
    QCOMPARE(idle.game.correctCount, 0);
    QCOMPARE(idle.game.incorrectCount, 0);

    // The direction changes during a pass: the Reverse evaluator's own target
    // ("?") is not in the field, so neither a right nor a wrong entry counts.
    Board b;
    b.choose(F, A);
    b.start();
    b.typeTarget();
    // Changes only the direction; the field still holds the Forward target b.
    b.game.direction = R;
    out = b.submit(b.match);
    QCOMPARE(out.verdict, Verdict::NotJudged);
    out = b.submit("q");
    QCOMPARE(out.verdict, Verdict::NotJudged);
    QCOMPARE(b.game.correctCount, 1);
    QCOMPARE(b.game.incorrectCount, 0);
    QVERIFY(out.clearEntry);
    QVERIFY(!out.targetMoved);

    // An empty target field matches no character.
    Board empty;
    empty.choose(X, A);
    empty.random = [] { return 99; }; // never inside a set
    empty.start();
    QCOMPARE(empty.match, QString());
    // Called directly, bypassing the gate: an empty target gives NotJudged even for a real
    // character.
    QCOMPARE(empty.game.forwardMG("a", QString()).verdict, Verdict::NotJudged);
    QCOMPARE(empty.game.reverseIsKeyPressed(QString()), 0);
}

void TestMatchGame::randomPass_data()
{
    QTest::addColumn<LetterSet>("set");
    QTest::newRow("uppercase") << C;
    QTest::newRow("lowercase") << V;
    QTest::newRow("number line") << N;
    QTest::newRow("everything") << A;
}

// minstd_rand with a fixed seed gives the same draws on every run, and % 32768 keeps them in
// 0..32767, so many fall outside a set and are drawn again. The pass ends at 200 correct entries
// whatever the set's length.
void TestMatchGame::randomPass()
{
    QFETCH(LetterSet, set);
    std::minstd_rand engine(7);
    Board b;
    b.random = [&engine] { return int(engine() % 32768); };
    b.choose(X, set);
    b.start();
    const LetterSetInfo &info = letterSetInfo(set);

    for (int i = 1; i <= 200; ++i) {
        const QString target = b.match;
        QVERIFY(b.game.randomIndex >= info.firstIndex && b.game.randomIndex <= info.lastIndex);
        QCOMPARE(target, at(b.game.randomIndex));
        const EntryOutcome out = b.typeTarget();
        QCOMPARE(out.verdict, Verdict::Correct);
        QCOMPARE(b.game.correctCount, i);
        QVERIFY(out.effectsOnMatched);
        QVERIFY(out.targetMoved); // even the 200th entry draws
        QVERIFY(out.restyleTarget);
        QCOMPARE(out.markedCharacter, 0);
        QCOMPARE(out.passEnds, i == 200);
        QCOMPARE(out.clearEntry, i != 200);
        if (i == 200) {
            QCOMPARE(out.end.direction, X);
            QCOMPARE(out.end.correctShown, 200);
            QCOMPARE(out.end.lastCharacter, 0);
            QCOMPARE(b.match, target); // the matched character goes back in the field
        }
    }
    QVERIFY(!b.game.matchGameOn);
    QVERIFY(b.game.passFinished);
    QVERIFY(b.done().isEmpty()); // a Random pass marks nothing
    // After the pass the gate still picks RandomMG, as entryGate_data shows for a count of 200,
    // but the evaluator no longer judges.
    QCOMPARE(b.game.entryGate("a"), Evaluator::RandomMG);
    QCOMPARE(b.submit(b.match).verdict, Verdict::NotJudged);
}

void TestMatchGame::randomDraw_data()
{
    QTest::addColumn<LetterSet>("set");
    QTest::addColumn<QVector<int>>("draws");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("calls");

    // Each draw is reduced to 0..99999 and must fall inside the set.
    QTest::newRow("reduced") << V << QVector<int>{100005} << 5 << 1;
    QTest::newRow("negative never fits") << A << QVector<int>{-5, 0} << 0 << 2;
    QTest::newRow("lowercase edges") << V << QVector<int>{26, 32767, 25} << 25 << 3;
    QTest::newRow("lowercase from 0") << V << QVector<int>{0} << 0 << 1;
    QTest::newRow("uppercase low edge") << C << QVector<int>{25, 26} << 26 << 2;
    QTest::newRow("uppercase high edge") << C << QVector<int>{52, 51} << 51 << 2;
    QTest::newRow("number line low edge") << N << QVector<int>{51, 52} << 52 << 2;
    QTest::newRow("number line high edge") << N << QVector<int>{94, 93} << 93 << 2;
    QTest::newRow("everything") << A << QVector<int>{94, 100093} << 93 << 2;
}

// The result must be the expected index after exactly the expected number of calls. In lowercase
// edges, 26 is rejected, 32767 is unchanged by the reduction and rejected, and 25 is taken on the
// third call. In everything, 100093 reduces to 93.
void TestMatchGame::randomDraw()
{
    QFETCH(LetterSet, set);
    QFETCH(QVector<int>, draws);
    QFETCH(int, index);
    QFETCH(int, calls);

    Sequence s{draws};
    QCOMPARE(matchgame::randomDraw(set, s.source()), index);
    QCOMPARE(s.calls, calls);
}

void TestMatchGame::randomDrawGivesUp()
{
    // No draw fits: it gives up after its last try and changes nothing.
    Sequence never{{94}};
    QCOMPARE(matchgame::randomDraw(A, never.source()), -1);
    // The Sequence repeats 94 on every call, so the count equals the number of tries made before
    // giving up.
    QCOMPARE(never.calls, maxRandomDraws);

    Board b;
    b.choose(X, A);
    // Set by hand so the check below shows that a failed start leaves it untouched.
    b.game.randomIndex = 12;
    b.random = never.source();
    b.start();
    QCOMPARE(b.game.randomIndex, 12);
    QCOMPARE(b.match, QString());

    // During a pass the field is rewritten with the same target.
    Board p;
    // Start draws 40. After the right entry every draw is 94, so the draw gives up and the target
    // stays at 40.
    Sequence once{{40, 94}};
    p.random = once.source();
    p.choose(X, A);
    p.start();
    QCOMPARE(p.match, at(40));
    const EntryOutcome out = p.typeTarget();
    QCOMPARE(out.verdict, Verdict::Correct);
    QCOMPARE(out.targetIndex, 40);
    QCOMPARE(p.game.correctCount, 1);
}

// count is written to correctCount. Forward and Reverse still evaluate at a count equal to the
// set's length, 94 for Everything and 26 for Lowercase, and stop one past it. Random evaluates up
// to 200 whatever the set, and an empty entry gets no evaluator.
void TestMatchGame::entryGate_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<LetterSet>("set");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Evaluator>("evaluator");

    QTest::newRow("empty entry") << F << A << 0 << "" << Evaluator::None;
    QTest::newRow("forward") << F << A << 0 << "a" << Evaluator::ForwardMG;
    QTest::newRow("forward at length") << F << A << 94 << "a" << Evaluator::ForwardMG;
    QTest::newRow("forward past length") << F << A << 95 << "a" << Evaluator::None;
    QTest::newRow("reverse at length") << R << V << 26 << "z" << Evaluator::ReverseMG;
    QTest::newRow("reverse past length") << R << V << 27 << "z" << Evaluator::None;
    QTest::newRow("random ignores set length") << X << V << 150 << "z" << Evaluator::RandomMG;
    QTest::newRow("random at goal") << X << A << 200 << "?" << Evaluator::RandomMG;
    QTest::newRow("random past goal") << X << A << 201 << "?" << Evaluator::None;
}

// A fresh game with no Start: the gate's choice here depends only on the direction, the set and
// the count written in.
void TestMatchGame::entryGate()
{
    QFETCH(Direction, direction);
    QFETCH(LetterSet, set);
    QFETCH(int, count);
    QFETCH(QString, entry);
    QFETCH(Evaluator, evaluator);

    MatchGame g;
    g.direction = direction;
    g.setLetterSet(set);
    g.correctCount = count;
    QCOMPARE(g.entryGate(entry), evaluator);
}

// Checks the defaults of a fresh game, then what Stop keeps, what Start resets, and what each Stop
// must undo depending on how the pass stood.
void TestMatchGame::stopAndStart()
{
    MatchGame fresh;
    QVERIFY(!fresh.matchGameOn && !fresh.passFinished);
    QCOMPARE(fresh.sequenceLength, 94);
    QCOMPARE(fresh.reverseIndex, 93);
    QVERIFY(fresh.walkAnimationOn);

    Board b;
    b.choose(F, V);
    b.start();
    QVERIFY(!b.game.walkAnimationOn);
    // A wrong entry against the target a comes first; the three right entries after it make a run
    // of 3 and mark characters 1 to 3.
    b.submit("q");
    b.typeTarget();
    b.typeTarget();
    b.typeTarget();
    QCOMPARE(b.game.inARowCount, 3);
    // Set by hand to see which of them Start resets: the clock is reset, the hidden-key flag is
    // not.
    b.game.clockSeconds = 42;
    b.game.keyHidden[5] = true;

    // Stop in the middle: what faded or exploded comes back, marks stay.
    DisableSteps stop = b.game.matchGameDisable();
    QVERIFY(stop.restoreEffects);
    QVERIFY(stop.reshowKeyWidgets);
    QVERIFY(!b.game.matchGameOn);
    QVERIFY(b.game.walkAnimationOn);
    QCOMPARE(b.done(), range(1, 3));
    QCOMPARE(b.game.correctCount, 3);
    QCOMPARE(b.submit(b.match).verdict, Verdict::NotJudged);

    // Stop again: nothing runs, so no key widget needs showing again.
    stop = b.game.matchGameDisable();
    QVERIFY(stop.restoreEffects);
    QVERIFY(!stop.reshowKeyWidgets);

    // Start clears counts, indices, clock and marks.
    b.game.forwardIndex = 7;
    b.game.reverseIndex = 3;
    b.start();
    QVERIFY(b.game.matchGameOn);
    QVERIFY(!b.game.passFinished);
    QCOMPARE(b.game.correctCount, 0);
    QCOMPARE(b.game.incorrectCount, 0);
    QCOMPARE(b.game.inARowCount, 0);
    QCOMPARE(b.game.forwardIndex, 0);
    QCOMPARE(b.game.reverseIndex, 93);
    QCOMPARE(b.game.clockSeconds, 0);
    QVERIFY(b.done().isEmpty());
    QVERIFY(!b.game.walkAnimationOn);
    QCOMPARE(b.match, QStringLiteral("a"));
    // The random explosion's flags have their own reset.
    QVERIFY(b.game.keyHidden[5]);
    b.game.randomFlags();
    QVERIFY(!b.game.keyHidden[5]);

    // Start while a pass runs ends it as Stop would first.
    b.typeTarget();
    stop = b.game.matchGameDisable();
    QVERIFY(stop.reshowKeyWidgets && stop.restoreEffects);
    b.game.matchGameEnable();

    // After a pass that finished, the last key's own effects bring it back.
    Board done;
    done.choose(R, C);
    done.start();
    // Types every target until the pass ends by itself, 26 entries for Reverse Uppercase.
    while (done.game.matchGameOn)
        done.typeTarget();
    stop = done.game.matchGameDisable();
    QVERIFY(!stop.restoreEffects);
    QVERIFY(!stop.reshowKeyWidgets);
    QVERIFY(done.game.passFinished);
    QCOMPARE(done.done().size(), 26);
}

// Each row types `before` entries with startSet, switches to walkSet in the same direction and
// types until the pass ends. Forward Uppercase then Everything: 5 entries leave the index at 31,
// and indices 31 to 93 take 63 more, 68 in all, short of the new length 94, so the pass is bounded
// and ends on character 94. Forward Lowercase then Number Line: 5 entries, then indices 5 to 41,
// 37 more, reach exactly 42.
void TestMatchGame::indexBound_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<LetterSet>("startSet");
    QTest::addColumn<int>("before");
    QTest::addColumn<LetterSet>("walkSet");
    QTest::addColumn<bool>("bounded");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lastCharacter");
    QTest::addColumn<int>("finalIndex");

    // The walk asks for more targets than the list holds: the pass ends on
    // the target just typed, with the real count.
    QTest::newRow("forward uppercase, then everything") << F << C << 5 << A << true << 68 << 94 << 93;
    QTest::newRow("forward number line, then everything") << F << N << 10 << A << true << 42 << 94 << 93;
    QTest::newRow("reverse lowercase, then number line") << R << V << 3 << N << true << 26 << 1 << 0;
    // The new length fits: the pass ends at it, with the new set's end.
    QTest::newRow("forward lowercase, then number line") << F << V << 5 << N << false << 42 << 94 << 41;
}

void TestMatchGame::indexBound()
{
    QFETCH(Direction, direction);
    QFETCH(LetterSet, startSet);
    QFETCH(int, before);
    QFETCH(LetterSet, walkSet);
    QFETCH(bool, bounded);
    QFETCH(int, count);
    QFETCH(int, lastCharacter);
    QFETCH(int, finalIndex);

    Board b;
    b.choose(direction, startSet);
    b.start();
    for (int i = 0; i < before; ++i)
        b.typeTarget();
    b.choose(direction, walkSet); // a walk during the pass

    EntryOutcome out;
    // guard stops the loop after 94 entries if the pass never ends; Everything, the largest set,
    // has 94 targets.
    int guard = 0;
    do {
        out = b.typeTarget();
        QCOMPARE(out.verdict, Verdict::Correct);
        QVERIFY(out.targetIndex >= 0 && out.targetIndex <= 93);
        QVERIFY(++guard <= 94);
    } while (!out.passEnds);

    const int index = direction == F ? b.game.forwardIndex : b.game.reverseIndex;
    QCOMPARE(index, finalIndex);
    QCOMPARE(out.end.bounded, bounded);
    QCOMPARE(b.game.correctCount, count);
    QCOMPARE(out.end.correctShown, count);
    QCOMPARE(out.end.lastCharacter, lastCharacter);
    QCOMPARE(out.end.lastKey, charmap::keyOfCharacter(lastCharacter));
    QVERIFY(b.game.keyDone[lastCharacter - 1]);
    QVERIFY(!out.targetMoved);
    QVERIFY(!b.game.matchGameOn);
    QVERIFY(b.game.passFinished);
    // Forward leaves the last key's effects to the end of the pass.
    QCOMPARE(out.effectsOnMatched, direction == R);
}

// Two walks: one to a set shorter than the entries already made, and one to a set whose length
// equals them.
void TestMatchGame::walkDuringPass()
{
    // Past the new length the gate calls no evaluator any more.
    Board b;
    b.choose(F, A);
    b.start();
    for (int i = 0; i < 30; ++i)
        b.typeTarget();
    // Uppercase has length 26 and the count is already 30, so the gate returns None.
    b.choose(F, C);
    bool called = true;
    b.submit(b.match, &called);
    QVERIFY(!called);
    QCOMPARE(b.game.correctCount, 30);
    QVERIFY(b.game.matchGameOn);

    // At exactly the new length, an evaluation whose target does not match
    // still ends the pass, with the end of the newly chosen walk.
    Board e;
    e.choose(F, A);
    e.start();
    for (int i = 0; i < 26; ++i)
        e.typeTarget();
    // The field holds A, character 27, the Forward target after 26 entries. The count of 26 equals
    // Uppercase's length, so ReverseMG still runs. It judges nothing, since its own target
    // differs, and ends the pass with Reverse Uppercase's last character, 27.
    e.choose(R, C);
    const EntryOutcome out = e.submit(e.match, &called);
    QVERIFY(called);
    QCOMPARE(out.verdict, Verdict::NotJudged);
    QVERIFY(out.passEnds);
    QCOMPARE(out.end.direction, R);
    QCOMPARE(out.end.lastCharacter, 27);
    QCOMPARE(out.end.correctShown, 26);
    QVERIFY(e.game.keyDone[26]);
    QVERIFY(!e.game.matchGameOn);
}

// Maps a forward index to its hint point; every index not in the map must give 0. Points come in
// pairs 26 apart, for indices 1, 3, 6, 8, 15 and 26, plus 68 for point 7. showHints reads
// forwardIndex even when the direction is Random.
void TestMatchGame::hintPoints()
{
    const QMap<int, int> points{{1, 1},  {27, 1}, {3, 2},  {29, 2}, {6, 3},  {32, 3}, {8, 4},
                                {34, 4}, {15, 5}, {41, 5}, {26, 6}, {52, 6}, {68, 7}};
    MatchGame g;
    for (int i = 0; i < charmap::CharacterCount; ++i) {
        g.forwardIndex = i;
        const HintChoice c = g.showHints(false);
        QCOMPARE(c.mes, points.value(i, 0));
        QVERIFY(!c.fadeWarning);
    }

    // Fade Out cannot work with Random: warned after every entry.
    g.forwardIndex = 0;
    QVERIFY(!g.showHints(true).fadeWarning);
    g.direction = X;
    QVERIFY(g.showHints(true).fadeWarning);
    QVERIFY(!g.showHints(false).fadeWarning);
    g.forwardIndex = 1;
    QCOMPARE(g.showHints(true).mes, 1);
}

// Forward returns the character number minus one and marks the character before the target: for b
// it returns 1 and marks a, for a it returns 0 and marks nothing. Reverse returns and marks the
// target's own number. The empty string and a blank give 0 for both.
void TestMatchGame::doneMarks_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("forward");
    QTest::addColumn<int>("reverse");

    QTest::newRow("a") << "a" << 0 << 1;
    QTest::newRow("b") << "b" << 1 << 2;
    QTest::newRow("A") << "A" << 26 << 27;
    QTest::newRow("Z") << "Z" << 51 << 52;
    QTest::newRow("grave") << "`" << 52 << 53;
    QTest::newRow("?") << "?" << 93 << 94;
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("space") << " " << 0 << 0;
}

void TestMatchGame::doneMarks()
{
    QFETCH(QString, target);
    QFETCH(int, forward);
    QFETCH(int, reverse);

    for (int pass = 0; pass < 2; ++pass) { // a second call changes nothing
        MatchGame g;
        QCOMPARE(g.forwardIsKeyPressed(target), forward);
        // The second pass repeats the call with the same target; the mark count below must not
        // grow.
        if (pass == 1)
            QCOMPARE(g.forwardIsKeyPressed(target), forward);
        int set = 0;
        for (int i = 0; i < charmap::CharacterCount; ++i)
            set += g.keyDone[i] ? 1 : 0;
        // Exactly one mark when the result is non-zero, none otherwise.
        QCOMPARE(set, forward ? 1 : 0);
        if (forward)
            QVERIFY(g.keyDone[forward - 1]);

        MatchGame r;
        QCOMPARE(r.reverseIsKeyPressed(target), reverse);
        set = 0;
        for (int i = 0; i < charmap::CharacterCount; ++i)
            set += r.keyDone[i] ? 1 : 0;
        QCOMPARE(set, reverse ? 1 : 0);
        if (reverse)
            QVERIFY(r.keyDone[reverse - 1]);
    }
}

// Creates a QCoreApplication, without GUI support, before running the slots.
QTEST_GUILESS_MAIN(TestMatchGame)
#include "tst_matchgame.moc"
