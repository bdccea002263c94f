/*
 * Tests the typing tutor's hints on the on-screen keyboard. It covers the gold highlight that
 * goldHighOn and goldHighOff put on the target character's legend, cell and key, the key-press
 * highlight of keyGoldHigh, the guide-line bars of lineHighOn and lineHighOff, and the buttons
 * that switch them. Most tests put one character into leMatch as the target, call a hint method,
 * and compare style sheets or visibility with strings built from the fragments below.
 * styleSnapshot and changedWidgets record each widget's style sheet before and after a call, so a
 * test can show which widgets changed and that a second call changes nothing. Tests that need
 * timers, sounds or drawn targets use TestWindow's fakes.
 */
#include "forms/ui_pelmora.h"
#include "logic/charmap.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QtTest>

namespace {

// A supplied GIF a key picture slot takes.
const QString keyGif = QStringLiteral(":/new/prefix1/swirl1.gif");

using stylesnapshot::changedWidgets;
using stylesnapshot::styleSnapshot;

// Font fragment that the expected text style sheets end with; every comparison is of exact
// strings, so spacing and semicolons must match.
const QString calibri = QStringLiteral("font-family: Calibri;");
// Gold background of a lit cell or key, always expected after "border-radius: 10px;"; the double
// space before the second "gold" is part of the compared string.
const QString goldGradient = QStringLiteral(
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 gold, stop: .5  gold);");
// Black background that a cell or key takes when the highlight goes off.
const QString blackGradient = QStringLiteral(
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 black, stop: .5  black);");

// Names of the guide-line bars that are not hidden, in the order of the horizontal list and then
// the vertical list, so tests can compare whole lists such as {"h3", "v1"} for "a". isHidden is
// used rather than isVisible, so this works on windows that are never shown.
QStringList shownBars(pelmora &w)
{
    QStringList shown;
    for (QLabel *bar : w.lineBarsHorizontal + w.lineBarsVertical) {
        if (!bar->isHidden())
            shown << bar->objectName();
    }
    return shown;
}

} // namespace

class TestHints : public QObject
{
    Q_OBJECT

private slots:
    // The shared RowWindow prepares and tidies up around each test's rows; only
    // guideLinesShowOnlyTheTargetsBars asks it for its window.
    void init() { rows.init(); }
    void cleanup() { rows.cleanup(); }
    void goldOnLightsTheTarget_data();
    void goldOnLightsTheTarget();
    void goldOffReturnsThePlainLook_data();
    void goldOffReturnsThePlainLook();
    void goldOffReturnsThePaintedLook();
    void homeRowMarksFollowTheLowerBank();
    void pictures();
    void pelmoraLabelAwakeOrAsleep();
    void notATargetChangesNothing_data();
    void notATargetChangesNothing();
    void goldFollowsTheTarget();
    void goldAndLinesFollowTheTargetInAGame();
    void highlightButtonSwitches();
    void keyGoldHigh_data();
    void keyGoldHigh();
    void guideLinesShowOnlyTheTargetsBars_data();
    void guideLinesShowOnlyTheTargetsBars();
    void linesButtonSwitches();
    void guideLinesLeaveWithThePass_data();
    void guideLinesLeaveWithThePass();
    void optionsFrameOpensAndCloses();
    void barsGoBehindOrInFront();

private:
    // guideLinesShowOnlyTheTargetsBars' rows each end with the lines off and
    // no bar shown, and check it: one window serves them.
    RowWindow<pelmora> rows;
};

void TestHints::goldOnLightsTheTarget_data()
{
    // n is the character's 1-based number: leMatch gets keyChars.at(n - 1). For example, "a" is 1
    // and "A" is 27.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("other"); // the key's other character
    QTest::newRow("a") << 1 << 27;
    QTest::newRow("A") << 27 << 1;
    QTest::newRow("[") << 79 << 87;
    QTest::newRow("{") << 87 << 79;
    QTest::newRow("?") << 94 << 86;
    QTest::newRow("`") << 53 << 66;
}

void TestHints::goldOnLightsTheTarget()
{
    QFETCH(int, n);
    QFETCH(int, other);
    // A plain window that is never shown; style sheets are set and read whether or not it is on
    // screen.
    pelmora w;
    // Lower and upper highlight colours apart, to see which bank is used.
    w.lowerHighlightColorCss = QStringLiteral("color: green;");
    w.upperHighlightColorCss = QStringLiteral("color: navy;");
    // goldHighOn takes its target from whatever leMatch holds.
    w.ui->leMatch->setText(w.keyChars.at(n - 1));
    const auto before = styleSnapshot(w);
    w.goldHighOn();

    // The key that carries character n; both characters of a pair, such as 79 and 87, share the
    // key.
    const int k = charmap::keyOfCharacter(n);
    // The bank picks the colour: "a" (1) expects green and "A" (27) expects navy, each followed by
    // the same font fragment.
    const QString text = charmap::isLowerBank(n) ? QStringLiteral("color: green;") + calibri
                                                 : QStringLiteral("color: navy;") + calibri;
    // The legend and the cell text take the highlight colour, the cell and key backgrounds turn
    // gold, and the key's Pelmora label turns black at the window's font size.
    QCOMPARE(w.ui->r_2[n]->styleSheet(), text);
    QCOMPARE(w.ui->r[n]->styleSheet(), text);
    QCOMPARE(w.ui->rbg[n]->styleSheet(), QStringLiteral("border-radius: 10px;") + goldGradient);
    QCOMPARE(w.ui->bg[k]->styleSheet(), QStringLiteral("border-radius: 10px;") + goldGradient);
    QCOMPARE(w.ui->u[k]->styleSheet(), QStringLiteral("color: black;") + w.pelmoraFontSizeCss);

    // The five widgets that must change; any other widget whose style sheet moved makes the
    // comparison below fail.
    QStringList expected = {w.ui->r_2[n]->objectName(), w.ui->r[n]->objectName(),
                            w.ui->rbg[n]->objectName(), w.ui->bg[k]->objectName(),
                            w.ui->u[k]->objectName()};
    // Only "a" refreshes the button's sample, with the current gradient.
    if (n == 1) {
        expected << QStringLiteral("goldenHighlight");
        // The sample ends with the upper-bank highlight colour, here navy, even though "a" is
        // lower bank.
        QCOMPARE(w.ui->goldenHighlight->styleSheet(),
                 QStringLiteral("border-radius: 10px;") + goldGradient + QStringLiteral("color: navy;"));
    }
    // Sorted so it can be compared with changedWidgets' list.
    expected.sort();
    QCOMPARE(changedWidgets(before, styleSnapshot(w)), expected);
    // The key's other character keeps its legend style, so lighting a key does not light both of
    // its characters.
    QCOMPARE(w.ui->r_2[other]->styleSheet(), before.value(w.ui->r_2[other]->objectName()));

    // Two calls give the look of one.
    const auto once = styleSnapshot(w);
    w.goldHighOn();
    QCOMPARE(styleSnapshot(w), once);
}

void TestHints::goldOffReturnsThePlainLook_data()
{
    // Each row is lit first and then returned, so goldHighOff has a real highlight to undo.
    QTest::addColumn<int>("n");
    QTest::newRow("a") << 1;
    QTest::newRow("A") << 27;
    QTest::newRow("=") << 65;
    QTest::newRow("+") << 78;
}

void TestHints::goldOffReturnsThePlainLook()
{
    QFETCH(int, n);
    pelmora w;
    // Distinct plain colours, so the expectation shows which bank's colour the return used.
    w.lowerColorCss = QStringLiteral("color: teal;");
    w.upperColorCss = QStringLiteral("color: olive;");
    w.ui->leMatch->setText(w.keyChars.at(n - 1));
    w.goldHighOn();
    // A font chosen while lit: the return follows the fragments of the moment.
    w.lowercaseFontCss = QStringLiteral("font-family: Lower;");
    w.uppercaseFontCss = QStringLiteral("font-family: Upper;");
    w.goldHighOff();

    const int k = charmap::keyOfCharacter(n);
    // The return uses the font fragments current at the time of the call. For example, "A" expects
    // "color: olive;font-family: Upper;", not the fragment that was in force when it was lit.
    const QString text = charmap::isLowerBank(n) ? QStringLiteral("color: teal;font-family: Lower;")
                                                 : QStringLiteral("color: olive;font-family: Upper;");
    QCOMPARE(w.ui->r_2[n]->styleSheet(), text);
    QCOMPARE(w.ui->r[n]->styleSheet(), text);
    QCOMPARE(w.ui->rbg[n]->styleSheet(), QStringLiteral("border-radius: 10px;") + blackGradient);
    QCOMPARE(w.ui->bg[k]->styleSheet(), QStringLiteral("border-radius: 10px;") + blackGradient);
    // The Pelmora label goes back to " color: white; " with the spaces exactly as compared.
    QCOMPARE(w.ui->u[k]->styleSheet(), QStringLiteral(" color: white; ") + w.pelmoraFontSizeCss);
    // No Keys picture is loaded, so the key's picture label ends hidden.
    QVERIFY(w.ui->img[k]->isHidden());

    const auto once = styleSnapshot(w);
    w.goldHighOff();
    QCOMPARE(styleSnapshot(w), once);
}

void TestHints::goldOffReturnsThePaintedLook()
{
    pelmora w;
    // Each paint entry holds a marker numbered from 1, so a style sheet shows which entry was
    // read. characterPaintTexts[26] is "c27", the entry that character 27 ("A") takes.
    for (int i = 0; i < 101; ++i)
        w.characterPaintTexts[i] = QStringLiteral("color: c%1;").arg(i + 1);
    // The key paint tables hold 54 entries each and are indexed by key, so key 1 reads "b1", "d1"
    // and "p1".
    for (int i = 0; i < 54; ++i) {
        w.keyPaintBackgrounds[i] = QStringLiteral("background-color: b%1;").arg(i + 1);
        w.keyPaintBorders[i] = QStringLiteral("border: d%1;").arg(i + 1);
        w.pelmoraPaintTexts[i] = QStringLiteral("color: p%1;").arg(i + 1);
    }
    const QString shape = QStringLiteral("border-radius: 10px;");

    // Border paint alone: the key takes both paint entries, the cell stays plain.
    w.rainbowBorderOn = true;
    w.ui->leMatch->setText(QStringLiteral("a"));
    w.goldHighOff();
    // Border paint alone still brings the key's background entry along with its border entry.
    QCOMPARE(w.ui->bg[1]->styleSheet(), shape + "background-color: b1;border: d1;");
    QCOMPARE(w.ui->rbg[1]->styleSheet(), shape + blackGradient);
    // Character paint is off, so the cell text stays white in the plain font instead of taking
    // "c1".
    QCOMPARE(w.ui->r[1]->styleSheet(), QStringLiteral("color: white;") + calibri);

    // Background, upper bank and Pelmora paint, target "A": same key as "a".
    w.rainbowBorderOn = false;
    w.rainbowBackgroundOn = true;
    w.rainbowUppercaseOn = true;
    w.rainbowPelmoraOn = true;
    w.ui->leMatch->setText(QStringLiteral("A"));
    w.goldHighOff();
    QCOMPARE(w.ui->bg[1]->styleSheet(), shape + "background-color: b1;border: d1;");
    // The cell of "A" takes its key's background entry "b1", not a character entry.
    QCOMPARE(w.ui->rbg[27]->styleSheet(), shape + "background-color: b1;");
    QCOMPARE(w.ui->r_2[27]->styleSheet(), QStringLiteral("color: c27;") + calibri);
    QCOMPARE(w.ui->r[27]->styleSheet(), QStringLiteral("color: c27;") + calibri);
    // With Pelmora paint on, the key's label takes pelmoraPaintTexts[0], marked "p1".
    QCOMPARE(w.ui->u[1]->styleSheet(), QStringLiteral("color: p1;") + w.pelmoraFontSizeCss);
}

void TestHints::homeRowMarksFollowTheLowerBank()
{
    pelmora w;
    // Entry 0 feeds the left home-row mark and entry 1 the right one.
    w.underScorePaintTexts[0] = QStringLiteral("color: left;");
    w.underScorePaintTexts[1] = QStringLiteral("color: right;");
    w.rainbowUppercaseOn = true;
    // Marker sheets "x" and "y" show whether goldHighOff touched a mark.
    w.ui->underScoreLeft->setStyleSheet(QStringLiteral("x"));
    w.ui->underScoreRight->setStyleSheet(QStringLiteral("y"));

    // Upper-bank paint on, lower off, target "F": the mark stays plain.
    w.ui->leMatch->setText(QStringLiteral("F"));
    w.goldHighOff();
    // "F" sets the left mark, but with lower-bank paint off it gets plain white instead of "color:
    // left;". The right mark keeps "y".
    QCOMPARE(w.ui->underScoreLeft->styleSheet(), QStringLiteral("color: white;") + calibri);
    QCOMPARE(w.ui->underScoreRight->styleSheet(), QStringLiteral("y"));

    w.rainbowLowercaseOn = true;
    w.ui->leMatch->setText(QStringLiteral("j"));
    w.goldHighOff();
    // With lower-bank paint on, "j" gives the right mark underScorePaintTexts[1].
    QCOMPARE(w.ui->underScoreRight->styleSheet(), QStringLiteral("color: right;") + calibri);

    // Any other target leaves both marks alone.
    w.ui->underScoreLeft->setStyleSheet(QStringLiteral("x"));
    w.ui->leMatch->setText(QStringLiteral("g"));
    w.goldHighOff();
    QCOMPARE(w.ui->underScoreLeft->styleSheet(), QStringLiteral("x"));
}

void TestHints::pictures()
{
    pelmora w;
    w.ui->leMatch->setText(QStringLiteral("q"));
    // The picture label of the key of "q", which is key 17, the same bg[17] that
    // highlightButtonSwitches lights.
    QLabel *img = w.ui->img[17];

    // Without a highlight picture the label keeps its visibility and movie.
    img->hide();
    w.goldHighOn();
    QVERIFY(img->isHidden());
    QVERIFY(!img->movie());

    // An empty QSize is passed through to fillWithGif as it stands.
    w.pictures().fillWithGif(PictureFace::Highlight, keyGif, QSize());
    w.goldHighOn();
    QVERIFY(!img->isHidden());
    // Compared by address: the label must show the Highlight movie object itself, not a copy.
    QCOMPARE(img->movie(), &w.pictures().movie(PictureFace::Highlight));

    // The return puts the keys picture back, or hides the label.
    w.pictures().fillWithGif(PictureFace::Keys, keyGif, QSize());
    // Hidden and cleared, so the return has to both show the label and set the Keys movie again.
    img->hide();
    img->clear();
    w.goldHighOff();
    QVERIFY(!img->isHidden());
    QCOMPARE(img->movie(), &w.pictures().movie(PictureFace::Keys));
    // With the Keys picture cleared, goldHighOff hides the label even though it was shown.
    w.pictures().clear(PictureFace::Keys);
    img->show();
    w.goldHighOff();
    QVERIFY(img->isHidden());
}

void TestHints::pelmoraLabelAwakeOrAsleep()
{
    pelmora w;
    w.pelmoraHighlightColorCss = QStringLiteral("color: lit;");
    w.pelmoraColorCss = QStringLiteral("color: plain;");
    w.pelmoraFontCss = QStringLiteral("font-family: P;");
    // The target "{" is on key 40, whose Pelmora label is u[40].
    w.ui->leMatch->setText(QStringLiteral("{"));
    w.goldHighOn();
    // A live key's label takes the highlight colour, then the Pelmora font, then the font size.
    QCOMPARE(w.ui->u[40]->styleSheet(), QStringLiteral("color: lit;font-family: P;") + w.pelmoraFontSizeCss);

    // "Zzzz...": the lit key's Pelmora label keeps the plain colour.
    w.ui->rbDead->setChecked(true);
    QVERIFY(!w.ui->rbLive->isChecked());
    // Cleared so that the next expectation cannot be left over from the first call.
    w.ui->u[40]->setStyleSheet(QString());
    // A neighbouring label is kept to show that only the lit key's label is touched.
    const QString otherLabel = w.ui->u[41]->styleSheet();
    w.goldHighOn();
    QCOMPARE(w.ui->u[40]->styleSheet(), QStringLiteral("color: plain;font-family: P;") + w.pelmoraFontSizeCss);
    QCOMPARE(w.ui->u[41]->styleSheet(), otherLabel);
}

void TestHints::notATargetChangesNothing_data()
{
    // None of the rows is a single keyboard character: empty, a blank, two characters, a character
    // with a trailing blank, and one not among keyChars.
    QTest::addColumn<QString>("target");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << " ";
    QTest::newRow("two characters") << "ab";
    QTest::newRow("character with a blank") << "a ";
    QTest::newRow("not on the keyboard") << QString::fromUtf8("é");
}

void TestHints::notATargetChangesNothing()
{
    QFETCH(QString, target);
    pelmora w;
    w.ui->leMatch->setText(target);
    const auto before = styleSnapshot(w);
    w.goldHighOn();
    w.goldHighOff();
    w.lineHighOn();
    // None of the three hint calls may change any style sheet or show a bar.
    QCOMPARE(styleSnapshot(w), before);
    QVERIFY(shownBars(w).isEmpty());
}

void TestHints::goldFollowsTheTarget()
{
    // The game's order on a correct entry: off while the old target is in the
    // field, the next target in, on again.
    pelmora w;
    w.goldHighlightOn = true;
    w.ui->leMatch->setText(QStringLiteral("a"));
    w.goldHighOn();
    w.goldHighOff();
    w.ui->leMatch->setText(QStringLiteral("b"));
    w.goldHighOn();
    // The old key 1 and its cell are back to black, and the new key 2 is gold.
    QCOMPARE(w.ui->bg[1]->styleSheet(), QStringLiteral("border-radius: 10px;") + blackGradient);
    QCOMPARE(w.ui->rbg[1]->styleSheet(), QStringLiteral("border-radius: 10px;") + blackGradient);
    QCOMPARE(w.ui->bg[2]->styleSheet(), QStringLiteral("border-radius: 10px;") + goldGradient);
    QCOMPARE(w.ui->rbg[2]->styleSheet(), QStringLiteral("border-radius: 10px;") + goldGradient);

    // Without the "off" first, the old target stays lit.
    w.ui->leMatch->setText(QStringLiteral("c"));
    w.goldHighOn();
    // Without the "off" first, key 2 keeps its gold after "c" is lit.
    QCOMPARE(w.ui->bg[2]->styleSheet(), QStringLiteral("border-radius: 10px;") + goldGradient);
}

void TestHints::goldAndLinesFollowTheTargetInAGame()
{
    // A fake clock and fake sound let the game run without real timers or audio.
    TestWindow t(FakeClock | FakeSound);
    pelmora &w = t.w;
    w.matchGameEnable();
    w.matchGameChooser();
    // The first target chosen is "a".
    QCOMPARE(w.ui->leMatch->text(), QStringLiteral("a"));
    // The clicks switch on both the gold highlight and the guide lines for the game that follows.
    w.ui->goldenHighlight->click();
    w.ui->lineHighlight->click();
    const QString gold = QStringLiteral("border-radius: 10px;") + goldGradient;
    QCOMPARE(w.ui->bg[1]->styleSheet(), gold);

    // "a" typed and entered: the hints move on to "b".
    QTest::keyClick(&w, Qt::Key_A);
    QTest::keyClick(&w, Qt::Key_Space);
    QCOMPARE(w.ui->leMatch->text(), QStringLiteral("b"));
    QCOMPARE(w.ui->bg[2]->styleSheet(), gold);
    QCOMPARE(w.ui->rbg[2]->styleSheet(), QStringLiteral("border-radius: 10px;") + goldGradient);
    QVERIFY(w.ui->bg[1]->styleSheet() != gold);
    // The bars of "b": the lines have moved from "a"'s h3 and v1.
    QCOMPARE(shownBars(w), (QStringList{"h4", "v2"}));

    // A wrong entry leaves the hints where they are.
    QTest::keyClick(&w, Qt::Key_C);
    QTest::keyClick(&w, Qt::Key_Space);
    QCOMPARE(w.ui->leMatch->text(), QStringLiteral("b"));
    QCOMPARE(w.ui->bg[2]->styleSheet(), gold);
    QCOMPARE(shownBars(w), (QStringList{"h4", "v2"}));
}

void TestHints::highlightButtonSwitches()
{
    TestWindow t(FakeClock);
    pelmora &w = t.w;
    // Enabled so the click is delivered; the grey style shows that the click replaces the button's
    // look.
    w.ui->goldenHighlight->setEnabled(true);
    w.ui->goldenHighlight->setStyleSheet(QStringLiteral("color: #6e6e6e"));
    w.ui->leMatch->setText(QStringLiteral("q"));
    // A number already in letterOfAlphabet2, to show that switching on clears it.
    w.ui->letterOfAlphabet2->setText(QStringLiteral("17"));

    w.ui->goldenHighlight->click();
    QVERIFY(w.goldHighlightOn);
    const QString buttonLook = QStringLiteral("border-radius: 10px;") + goldGradient
                               + QStringLiteral("color: black;");
    QCOMPARE(w.ui->goldenHighlight->styleSheet(), buttonLook);
    QCOMPARE(w.ui->bg[17]->styleSheet(), QStringLiteral("border-radius: 10px;") + goldGradient);
    QVERIFY(w.ui->letterOfAlphabet2->text().isEmpty());
    // Switching on schedules a single clearGoodJob at 5000 ms on the fake clock.
    QCOMPARE(t.clock.timeline, (QList<QPair<qint64, QString>>{{5000, QStringLiteral("clearGoodJob")}}));

    // A message shown meanwhile is still cleared at 5000 ms, though the
    // highlight is off again by then.
    t.clock.advance(1000);
    w.ui->letterOfAlphabet2->setText(QStringLiteral("17"));
    w.ui->display[2]->setText(QStringLiteral("a hint"));
    w.ui->goldenHighlight->click();
    QVERIFY(!w.goldHighlightOn);
    // The button keeps its gold look when switched off.
    QCOMPARE(w.ui->goldenHighlight->styleSheet(), buttonLook);
    QCOMPARE(w.ui->bg[17]->styleSheet(), QStringLiteral("border-radius: 10px;") + blackGradient);
    QCOMPARE(w.ui->letterOfAlphabet2->text(), QStringLiteral("17"));
    // The second click adds no timer; only the first one is pending.
    QCOMPARE(t.clock.timeline.size(), 1);
    // 1000 + 3999 = 4999 ms: the message is still there. One more millisecond reaches 5000 and
    // clears display[2].
    t.clock.advance(3999);
    QCOMPARE(w.ui->display[2]->text(), QStringLiteral("a hint"));
    t.clock.advance(1);
    QVERIFY(w.ui->display[2]->text().isEmpty());
}

void TestHints::keyGoldHigh_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<bool>("keypressPicture");
    QTest::addColumn<bool>("overrides"); // "Keypress overrides highlight"
    QTest::addColumn<bool>("legendLit");
    QTest::addColumn<bool>("cellLit");
    QTest::addColumn<bool>("keyLit");
    QTest::addColumn<QString>("movie"); // "", "highlight" or "keypress"

    // Columns in order: target, pressed character number, Keypress picture loaded, override box
    // checked, and then whether the legend, cell and key end lit and which movie the key's picture
    // shows.
    QTest::newRow("target A, a pressed") << "A" << 1 << false << false << true << false << true
                                         << "highlight";
    QTest::newRow("target a, a pressed") << "a" << 1 << false << false << true << true << true
                                         << "highlight";
    QTest::newRow("target a, A pressed") << "a" << 27 << false << false << true << false << true
                                         << "highlight";
    QTest::newRow("target ?, ? pressed") << "?" << 94 << false << false << true << true << true
                                         << "highlight";
    // A key that is not the target is left exactly as the key-press slot set it, and no movie is
    // set.
    QTest::newRow("target a, b pressed") << "a" << 2 << false << false << false << false << false
                                         << "";
    QTest::newRow("empty target") << "" << 1 << false << false << false << false << false << "";
    // With a Keypress picture loaded, the key background is not lit. The override box decides
    // whether the picture label shows the Keypress movie or the Highlight movie.
    QTest::newRow("keypress picture, overriding") << "a" << 1 << true << true << true << true
                                                  << false << "keypress";
    QTest::newRow("keypress picture, not overriding") << "a" << 1 << true << false << true << true
                                                      << false << "highlight";
}

void TestHints::keyGoldHigh()
{
    QFETCH(QString, target);
    QFETCH(int, pressed);
    QFETCH(bool, keypressPicture);
    QFETCH(bool, overrides);
    QFETCH(bool, legendLit);
    QFETCH(bool, cellLit);
    QFETCH(bool, keyLit);
    QFETCH(QString, movie);

    pelmora w;
    w.keyGoldHighColorCss = QStringLiteral("color: purple;");
    w.uppercaseFontCss = QStringLiteral("font-family: Upper;");
    if (keypressPicture)
        w.pictures().fillWithGif(PictureFace::Keypress, keyGif, QSize());
    // checkBox is the "Keypress overrides highlight" box.
    w.ui->checkBox->setChecked(overrides);
    w.ui->leMatch->setText(target);
    const int k = charmap::keyOfCharacter(pressed);
    // The pressed look, as the key-press slot leaves it.
    for (QLabel *label : {w.ui->r_2[pressed], w.ui->r[pressed], w.ui->rbg[pressed], w.ui->bg[k]})
        label->setStyleSheet(QStringLiteral("pressed"));
    // The game's 0-based typed index that matches the pressed character number.
    w.game.typedIndex = pressed - 1;
    w.keyGoldHigh(pressed);

    // The pressed colour and a bank font. For example, 27 ("A") expects "color:
    // purple;font-family: Upper;" and 1 ("a") expects the plain font fragment.
    const QString text = QStringLiteral("color: purple;")
                         + (charmap::isLowerBank(pressed) ? calibri : QStringLiteral("font-family: Upper;"));
    const QString gold = QStringLiteral("border-radius: 10px;") + goldGradient;
    QCOMPARE(w.ui->r_2[pressed]->styleSheet(), legendLit ? text : QStringLiteral("pressed"));
    QCOMPARE(w.ui->r[pressed]->styleSheet(), cellLit ? text : QStringLiteral("pressed"));
    QCOMPARE(w.ui->rbg[pressed]->styleSheet(), cellLit ? gold : QStringLiteral("pressed"));
    QCOMPARE(w.ui->bg[k]->styleSheet(), keyLit ? gold : QStringLiteral("pressed"));
    // Maps the movie column to the expected movie object; "" means no movie, because no picture
    // was loaded.
    QMovie *expectedMovie =
        movie == QLatin1String("highlight")  ? &w.pictures().movie(PictureFace::Highlight)
        : movie == QLatin1String("keypress") ? &w.pictures().movie(PictureFace::Keypress)
                                                                 : nullptr;
    QCOMPARE(w.ui->img[k]->movie(), expectedMovie);
}

void TestHints::guideLinesShowOnlyTheTargetsBars_data()
{
    QTest::addColumn<QString>("target");
    // The bars in shownBars order. A shifted character uses the "_2" horizontal bar of its
    // unshifted partner and the same vertical bar, for example "a" h3 and "A" h3_2, both with v1.
    QTest::addColumn<QStringList>("bars");
    QTest::newRow("a") << "a" << QStringList{"h3", "v1"};
    QTest::newRow("A") << "A" << QStringList{"h3_2", "v1"};
    QTest::newRow("2") << "2" << QStringList{"h1", "v1"};
    QTest::newRow("@") << "@" << QStringList{"h1_2", "v1"};
    QTest::newRow("backslash") << "\\" << QStringList{"h2", "v29"};
    QTest::newRow("|") << "|" << QStringList{"h2_2", "v29"};
    QTest::newRow("[") << "[" << QStringList{"h2", "v25"};
    QTest::newRow("/") << "/" << QStringList{"h4", "v25"};
    QTest::newRow("?") << "?" << QStringList{"h4_2", "v25"};
    QTest::newRow("`") << "`" << QStringList{"h1", "v22"};
    QTest::newRow("~") << "~" << QStringList{"h1_2", "v22"};
    QTest::newRow("q") << "q" << QStringList{"h2", "v16"};
    QTest::newRow("M") << "M" << QStringList{"h4_2", "v9"};
    QTest::newRow("}") << "}" << QStringList{"h2_2", "v27"};
    QTest::newRow("'") << "'" << QStringList{"h3", "v26"};
}

void TestHints::guideLinesShowOnlyTheTargetsBars()
{
    QFETCH(QString, target);
    QFETCH(QStringList, bars);
    pelmora &w = rows.window();
    // The previous row must have left no bar shown, since all rows share this window.
    QVERIFY(shownBars(w).isEmpty());
    w.ui->leMatch->setText(target);
    w.lineHighOn();
    QCOMPARE(shownBars(w), bars);
    // Switching off here leaves the window clean for the next row.
    w.lineHighOff();
    QVERIFY(shownBars(w).isEmpty());
}

void TestHints::linesButtonSwitches()
{
    TestWindow t(FakeClock);
    pelmora &w = t.w;
    // Enabled so the clicks are delivered.
    w.ui->lineHighlight->setEnabled(true);
    w.ui->leMatch->setText(QStringLiteral("a"));
    w.ui->lineHighlight->click();
    QVERIFY(w.lineHighlightOn);
    QCOMPARE(shownBars(w), (QStringList{"h3", "v1"}));
    w.ui->lineHighlight->click();
    QVERIFY(!w.lineHighlightOn);
    QVERIFY(shownBars(w).isEmpty());
    // After both clicks the fake clock holds a single clearGoodJob at 5000 ms.
    QCOMPARE(t.clock.timeline, (QList<QPair<qint64, QString>>{{5000, QStringLiteral("clearGoodJob")}}));

    // The game's order: off for the old target, on for the new one.
    w.ui->lineHighlight->click();
    w.lineHighOff();
    w.ui->leMatch->setText(QStringLiteral("?"));
    w.lineHighOn();
    QCOMPARE(shownBars(w), (QStringList{"h4_2", "v25"}));
}

void TestHints::guideLinesLeaveWithThePass_data()
{
    QTest::addColumn<QString>("walk");
    // length is the size of the letter set and firstIndex is its first index, e.g. the number line
    // starts at 52 and has 42 entries.
    QTest::addColumn<int>("firstIndex"); // of the letter set, for the draws
    QTest::addColumn<int>("length");

    // Forward and Reverse end on the set's last target; Random ends after
    // 200 entries, its last draw already in the target field.
    QTest::newRow("forward various, ends on z") << "pbForwardVarious" << 0 << 26;
    QTest::newRow("forward consonants, ends on Z") << "pbForwardConsonants" << 26 << 26;
    QTest::newRow("forward number line, ends on ?") << "pbForwardNumberLine" << 52 << 42;
    QTest::newRow("reverse various, ends on a") << "pbReverseVarious" << 0 << 26;
    QTest::newRow("reverse number line, ends on `") << "pbReverseNumberLine" << 52 << 42;
    QTest::newRow("random various") << "pbRandomVarious" << 0 << 26;
    QTest::newRow("random consonants") << "pbRandomConsonants" << 26 << 26;
    QTest::newRow("random number line") << "pbRandomNumberLine" << 52 << 42;
    QTest::newRow("random all") << "pbRandomAll" << 0 << 94;
}

// A whole pass with the guide lines on, typed on the keyboard: once it ends
// no bar is left on screen, neither after its time line has run nor once the
// next game starts (which starts with the lines off).
void TestHints::guideLinesLeaveWithThePass()
{
    QFETCH(QString, walk);
    QFETCH(int, firstIndex);
    QFETCH(int, length);

    // The draws walk through the set, so two draws in a row differ: the
    // target drawn on the last entry has bars of its own.
    QList<int> draws;
    // 201 draws stepping through the set: for consonants they run 26, 27, ..., 51 and then 26
    // again. Any two draws in a row differ because each set has more than one entry.
    for (int i = 0; i <= 200; ++i)
        draws << firstIndex + i % length;
    TestWindow t(EveryFake, draws);
    pelmora &w = t.w;
    // Finds the walk's button by object name and clicks it.
    named<QPushButton>(w, walk)->click();
    t.clock.advance(5000); // the walk has run its course
    // Starts a game and then turns the lines on for it.
    w.ui->start->click();
    w.ui->lineHighlight->click();
    QVERIFY(w.lineHighlightOn);

    int entries = 0;
    // The 300-entry bound stops the loop if the pass never ends.
    while (w.game.matchGameOn && entries < 300) {
        // The target's two bars, and no other.
        QCOMPARE(shownBars(w).size(), 2);
        // Each entry types the current target, so every entry is correct.
        t.enter(w.ui->leMatch->text().at(0));
        t.clock.advance(100);
        ++entries;
    }
    QVERIFY(w.game.passFinished);
    // No wrong entry was made, so the pass ended only through correct entries.
    QCOMPARE(w.game.incorrectCount, 0);
    QCOMPARE(shownBars(w), QStringList());

    // Ten more seconds of the fake clock bring no bar back.
    t.clock.advance(10000);
    QCOMPARE(shownBars(w), QStringList());

    w.ui->start->click();
    // The next game starts with the lines off and shows no bar.
    QVERIFY(!w.lineHighlightOn);
    QCOMPARE(shownBars(w), QStringList());
}

void TestHints::optionsFrameOpensAndCloses()
{
    pelmora w;
    QFrame *frame = w.ui->frameLinehighlight;
    // The gradient swap button that has to stack above the opened options frame.
    QPushButton *swap = w.ui->swapGradient[6];
    w.ui->lineHighOptions->click();
    QVERIFY(w.lineOptionsOpen);
    QVERIFY(!frame->isHidden());
    QCOMPARE(frame->pos(), QPoint(0, 0));
    QCOMPARE(swap->pos(), QPoint(466, 118));
    QVERIFY(stackIndex(swap) > stackIndex(frame));

    w.ui->lineHighOptions->click();
    QVERIFY(!w.lineOptionsOpen);
    QVERIFY(frame->isHidden());
    // Closing moves the frame out to x 1500 and the swap button to (1464, 103), which leaves the
    // button shown rather than hidden.
    QCOMPARE(frame->pos(), QPoint(1500, 0));
    QCOMPARE(swap->pos(), QPoint(1464, 103));
    QVERIFY(!swap->isHidden());
}

void TestHints::barsGoBehindOrInFront()
{
    pelmora w;
    // The central widget's children list runs from the bottom of the stack to the top, which is
    // what bottomUp and the checks below read.
    QWidget *central = w.ui->wallpaper->parentWidget();
    const QList<QLabel *> bars = w.lineBarsHorizontal + w.lineBarsVertical;
    auto bottomUp = [&](int count) {
        QStringList names;
        for (QObject *child : central->children().mid(0, count))
            names << child->objectName();
        return names;
    };
    // The wallpaper at the bottom, then the 37 bars in reverse of their list order: 8 horizontal
    // bars and 29 vertical ones.
    QStringList behind = {"wallpaper"};
    for (int v = 29; v >= 1; --v)
        behind << QStringLiteral("v%1").arg(v);
    behind << "h4_2" << "h3_2" << "h2_2" << "h1_2" << "h4" << "h3" << "h2" << "h1";

    // After construction the bars lie behind everything but the wallpaper.
    QCOMPARE(bottomUp(38), behind);

    w.lineHighlightRaise();
    const QObjectList children = central->children();
    QStringList top;
    // The last 37 children are the top of the stack; once raised, the bars must lie there in their
    // list order.
    for (QObject *child : children.mid(children.size() - 37))
        top << child->objectName();
    QStringList front;
    for (QLabel *bar : bars)
        front << bar->objectName();
    QCOMPARE(top, front);
    // The wallpaper stays at the very bottom through the raise.
    QCOMPARE(stackIndex(w.ui->wallpaper), 0);

    w.lineHighlightLower();
    QCOMPARE(bottomUp(38), behind);
}

QTEST_MAIN(TestHints)
#include "tst_hints.moc"
