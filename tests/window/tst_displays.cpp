/*
 * Tests how the pelmora window composes style sheets for the entry field (leUser), the target
 * field (leMatch), the demonstration labels, the header strips and the keyboard legends. Most
 * tests build a bare window, swap its colour and font fragments for marker strings so each
 * expected sheet shows which pieces were joined, then set radio buttons or target text, call one
 * styling method, pick a font or press keys, and compare exact strings. Each _data function feeds
 * rows to the same-named slot through QFETCH. Tests that drive a game through key events use
 * TestWindow with FakeClock, plus FakeSound in most of them.
 */
#include "forms/ui_pelmora.h"
#include "logic/stylefragments.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QtTest>

namespace {

// Closing piece of every expected entry or target sheet, e.g. upright + upperFont + entry +
// suffix.
const QString suffix = QStringLiteral(" font-size: 24pt; border: none;");
// Differs from spaced only by a trailing space, so a comparison also shows which form the window
// chose: the tables expect this one for Forward rows and after typed keys.
const QString upright = QStringLiteral("background-color: transparent;");
const QString spaced = QStringLiteral("background-color: transparent; ");
// Prefix of the end-of-pass and italic-pair look; entryFieldByDirectionAndSet also uses it to pick
// out its italic rows.
const QString italic = QStringLiteral("background-color: transparent; font-style: italic; ");
// Marker values only: they never name real fonts or colours, so any fragment in a sheet can be
// traced to its field.
const QString lowerFont = QStringLiteral("font-family: Lower;");
const QString upperFont = QStringLiteral("font-family: Upper;");
const QString target = QStringLiteral("color: red;");
const QString entry = QStringLiteral("color: blue;");

// Distinct fragments, so every style shows which bank and field it is for.
void distinctFragments(pelmora &w)
{
    // Set after construction, so sheets the constructor already applied keep the window's own
    // fragments; tests save those as "before" values instead of rebuilding them.
    w.lowercaseFontCss = lowerFont;
    w.uppercaseFontCss = upperFont;
    w.targetColorCss = target;
    w.entryColorCss = entry;
}

// Checks two radio buttons found by object name; the names come from the data tables, e.g.
// "rbReverse_2" and "rbConsonants".
void choose(pelmora &w, const QString &direction, const QString &set)
{
    w.findChild<QRadioButton *>(direction)->setChecked(true);
    w.findChild<QRadioButton *>(set)->setChecked(true);
}

// Puts a family into a font box (whatever fonts the machine has) and makes it
// the current one, as the player's choice does.
void chooseFamily(QFontComboBox *box, const QString &family)
{
    // findText gives -1 when the machine lacks the family; the family is then added so the test
    // does not depend on installed fonts.
    int index = box->findText(family);
    if (index < 0) {
        box->addItem(family);
        index = box->findText(family);
    }
    // The index must differ from the current one, otherwise setCurrentIndex changes nothing and
    // the font slot under test never runs.
    QVERIFY(index >= 0 && index != box->currentIndex());
    box->setCurrentIndex(index);
}

} // namespace

// Test slots that QtTest runs in declaration order; each slot with a _data partner runs once per
// row of that table, and every test builds its own window, so no state carries between them.
class TestDisplays : public QObject
{
    Q_OBJECT

private slots:
    void entryFieldByDirectionAndSet_data();
    void entryFieldByDirectionAndSet();
    void entryFieldByTypedBankOnlyInAGame();
    void typedCharacterStylesTheEntryField_data();
    void typedCharacterStylesTheEntryField();
    void targetFieldByBank_data();
    void targetFieldByBank();
    void italicPair_data();
    void italicPair();
    void endOfPass_data();
    void endOfPass();
    void endOfARealPass();
    void demonstrationLetters_data();
    void demonstrationLetters();
    void walkButtonsShowTheirSet();
    void headerBoxUnchecked();
    void fontsAtStart();
    void lowercaseFont();
    void lowercaseFontInPaintMode();
    void uppercaseFont();
    void pelmoraFont();
    void fontChangeRelightsTheGold();
    void fontChangeKeepsTheDoneLook_data();
    void fontChangeKeepsTheDoneLook();
};

void TestDisplays::entryFieldByDirectionAndSet_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("set");
    // Compared with leMatch only in the italic rows; otherwise it just gives set_User_StyleSheet a
    // character to judge.
    QTest::addColumn<QString>("shown"); // the target field's text
    QTest::addColumn<QString>("style"); // of leUser; empty: unchanged

    // Letter rows expect the other case's font, e.g. target "a" gives upperFont and "A" gives
    // lowerFont; Forward rows expect upright, Reverse and Random rows spaced.
    QTest::newRow("forward all") << "rbForward_2" << "rbAll" << "a" << upright + upperFont + entry + suffix;
    QTest::newRow("forward consonants") << "rbForward_2" << "rbConsonants" << "a" << upright + upperFont + entry + suffix;
    QTest::newRow("forward number line") << "rbForward_2" << "rbNumberLine" << "a" << upright + upperFont + entry + suffix;
    QTest::newRow("forward various") << "rbForward_2" << "rbVarious" << "A" << upright + lowerFont + entry + suffix;
    QTest::newRow("reverse all") << "rbReverse_2" << "rbAll" << "A" << spaced + lowerFont + entry + suffix;
    QTest::newRow("reverse various") << "rbReverse_2" << "rbVarious" << "A" << spaced + lowerFont + entry + suffix;
    QTest::newRow("reverse number line") << "rbReverse_2" << "rbNumberLine" << "A" << spaced + lowerFont + entry + suffix;
    QTest::newRow("reverse consonants") << "rbReverse_2" << "rbConsonants" << "a" << spaced + upperFont + entry + suffix;
    QTest::newRow("random various") << "rbRandom_2" << "rbVarious" << "A" << spaced + lowerFont + entry + suffix;
    QTest::newRow("random consonants") << "rbRandom_2" << "rbConsonants" << "a" << spaced + upperFont + entry + suffix;
    // These two Random rows instead expect the italic look with the target's own bank: "?" gives
    // upperFont, "5" lowerFont.
    QTest::newRow("random all, upper target") << "rbRandom_2" << "rbAll" << "?" << italic + upperFont + entry + suffix;
    QTest::newRow("random number line, lower target") << "rbRandom_2" << "rbNumberLine" << "5" << italic + lowerFont + entry + suffix;
    // Empty target: the entry sheet must stay as it was.
    QTest::newRow("random all, no target") << "rbRandom_2" << "rbAll" << "" << "";
}

void TestDisplays::entryFieldByDirectionAndSet()
{
    QFETCH(QString, direction);
    QFETCH(QString, set);
    QFETCH(QString, shown);
    QFETCH(QString, style);
    pelmora w;
    distinctFragments(w);
    choose(w, direction, set);
    w.ui->leMatch->setText(shown);
    // Both sheets are saved before the call so rows that expect no change can be checked against
    // what the constructor set.
    const QString before = w.ui->leUser->styleSheet();
    const QString targetBefore = w.ui->leMatch->styleSheet();
    w.set_User_StyleSheet();
    // An empty expected style stands for "unchanged".
    QCOMPARE(w.ui->leUser->styleSheet(), style.isEmpty() ? before : style);
    // Only the italic row restyles the target field too.
    if (style.startsWith(italic))
        QCOMPARE(w.ui->leMatch->styleSheet(), italic + style.mid(italic.size()).replace(entry, target));
    else
        QCOMPARE(w.ui->leMatch->styleSheet(), targetBefore);
}

// Both bank methods leave the entry field alone until game.matchGameOn is set; afterwards each
// writes upright with its own bank's font, so the lowercase call, made last, wins.
void TestDisplays::entryFieldByTypedBankOnlyInAGame()
{
    pelmora w;
    distinctFragments(w);
    const QString before = w.ui->leUser->styleSheet();
    w.set_User_StyleSheet_Uppercase();
    w.set_User_StyleSheet_Lowercase();
    QCOMPARE(w.ui->leUser->styleSheet(), before);

    // Set directly, without starting a game, so only the flag decides.
    w.game.matchGameOn = true;
    w.set_User_StyleSheet_Uppercase();
    QCOMPARE(w.ui->leUser->styleSheet(), upright + upperFont + entry + suffix);
    w.set_User_StyleSheet_Lowercase();
    QCOMPARE(w.ui->leUser->styleSheet(), upright + lowerFont + entry + suffix);
}

void TestDisplays::typedCharacterStylesTheEntryField_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("font");
    // Shifted keys, letter or not, expect the upper font; unshifted keys the lower one.
    QTest::newRow("A with Shift") << int(Qt::Key_A) << int(Qt::ShiftModifier) << upperFont;
    QTest::newRow("a") << int(Qt::Key_A) << int(Qt::NoModifier) << lowerFont;
    QTest::newRow("!") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << upperFont;
    QTest::newRow("1") << int(Qt::Key_1) << int(Qt::NoModifier) << lowerFont;
}

void TestDisplays::typedCharacterStylesTheEntryField()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, font);
    TestWindow t(FakeClock | FakeSound);
    pelmora &w = t.w;
    // The game is enabled and chosen before the fragments are swapped, so the sheet compared below
    // can only come from the key press.
    w.matchGameEnable();
    w.matchGameChooser();
    distinctFragments(w);
    QTest::keyPress(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.ui->leUser->styleSheet(), upright + font + entry + suffix);
}

void TestDisplays::targetFieldByBank_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("font"); // empty: unchanged
    // Each single character picks the font of its bank: "&", "?" and "+" go with the upper bank,
    // "7", "/" and "`" with the lower.
    QTest::newRow("a") << "a" << lowerFont;
    QTest::newRow("Z") << "Z" << upperFont;
    QTest::newRow("7") << "7" << lowerFont;
    QTest::newRow("&") << "&" << upperFont;
    QTest::newRow("/") << "/" << lowerFont;
    QTest::newRow("?") << "?" << upperFont;
    QTest::newRow("`") << "`" << lowerFont;
    QTest::newRow("+") << "+" << upperFont;
    // Empty text or more than one character leaves the target sheet untouched.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("two characters") << "ab" << "";
}

void TestDisplays::targetFieldByBank()
{
    QFETCH(QString, shown);
    QFETCH(QString, font);
    pelmora w;
    distinctFragments(w);
    // A marker sheet, so a row that should change nothing can be told from one that rewrote the
    // sheet.
    w.ui->leMatch->setStyleSheet(QStringLiteral("italic look"));
    const QString entryBefore = w.ui->leUser->styleSheet();
    w.ui->leMatch->setText(shown);
    w.set_Match_StyleSheet();
    QCOMPARE(w.ui->leMatch->styleSheet(),
             font.isEmpty() ? QStringLiteral("italic look") : upright + font + target + suffix);
    // The target method must never touch the entry field.
    QCOMPARE(w.ui->leUser->styleSheet(), entryBefore);
}

// Both fields take the italic look with the target character's bank, e.g. "~" and "{" upper, "1"
// and "/" lower; empty text leaves both markers.
void TestDisplays::italicPair_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("font");
    QTest::newRow("a") << "a" << lowerFont;
    QTest::newRow("A") << "A" << upperFont;
    QTest::newRow("~") << "~" << upperFont;
    QTest::newRow("{") << "{" << upperFont;
    QTest::newRow("1") << "1" << lowerFont;
    QTest::newRow("/") << "/" << lowerFont;
    QTest::newRow("empty") << "" << "";
}

void TestDisplays::italicPair()
{
    QFETCH(QString, shown);
    QFETCH(QString, font);
    pelmora w;
    distinctFragments(w);
    w.ui->leMatch->setStyleSheet(QStringLiteral("m"));
    w.ui->leUser->setStyleSheet(QStringLiteral("u"));
    w.ui->leMatch->setText(shown);
    w.set_Match_StyleSheet_italic();
    // Target field gets the target colour, entry field the entry colour; the font, prefix and
    // suffix are shared.
    QCOMPARE(w.ui->leMatch->styleSheet(), font.isEmpty() ? "m" : italic + font + target + suffix);
    QCOMPARE(w.ui->leUser->styleSheet(), font.isEmpty() ? "u" : italic + font + entry + suffix);
}

// Shown is the last target of a pass; its bank alone sets the font in every row, whatever the
// direction or set, e.g. "z" lower and "A" upper.
void TestDisplays::endOfPass_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("font"); // empty: unchanged

    QTest::newRow("forward all") << "rbForward_2" << "rbAll" << "?" << upperFont;
    QTest::newRow("forward consonants") << "rbForward_2" << "rbConsonants" << "Z" << upperFont;
    QTest::newRow("forward number line") << "rbForward_2" << "rbNumberLine" << "?" << upperFont;
    QTest::newRow("forward various") << "rbForward_2" << "rbVarious" << "z" << lowerFont;
    QTest::newRow("reverse all") << "rbReverse_2" << "rbAll" << "a" << lowerFont;
    QTest::newRow("reverse various") << "rbReverse_2" << "rbVarious" << "a" << lowerFont;
    QTest::newRow("reverse number line") << "rbReverse_2" << "rbNumberLine" << "`" << lowerFont;
    QTest::newRow("reverse consonants") << "rbReverse_2" << "rbConsonants" << "A" << upperFont;
    QTest::newRow("random various") << "rbRandom_2" << "rbVarious" << "k" << lowerFont;
    QTest::newRow("random consonants") << "rbRandom_2" << "rbConsonants" << "K" << upperFont;
    QTest::newRow("random number line, ?") << "rbRandom_2" << "rbNumberLine" << "?" << upperFont;
    QTest::newRow("random number line, 5") << "rbRandom_2" << "rbNumberLine" << "5" << lowerFont;
    QTest::newRow("random all, empty") << "rbRandom_2" << "rbAll" << "" << "";
}

void TestDisplays::endOfPass()
{
    QFETCH(QString, direction);
    QFETCH(QString, set);
    QFETCH(QString, shown);
    QFETCH(QString, font);
    pelmora w;
    distinctFragments(w);
    choose(w, direction, set);
    // Marker sheets "m" and "u" show whether the empty row left both fields alone.
    w.ui->leMatch->setStyleSheet(QStringLiteral("m"));
    w.ui->leUser->setStyleSheet(QStringLiteral("u"));
    w.ui->leMatch->setText(shown);
    w.set_final_match_stylesheet();
    QCOMPARE(w.ui->leMatch->styleSheet(), font.isEmpty() ? "m" : italic + font + target + suffix);
    QCOMPARE(w.ui->leUser->styleSheet(), font.isEmpty() ? "u" : italic + font + entry + suffix);
}

// A full pass: pbForwardVarious is clicked before the game starts, then keys a to z are typed,
// each followed by a space; the test expects the game to have ended on "z" with the italic look in
// the lower font.
void TestDisplays::endOfARealPass()
{
    TestWindow t(FakeClock | FakeSound);
    pelmora &w = t.w;
    w.ui->pbForwardVarious->click();
    w.matchGameEnable();
    w.matchGameChooser();
    distinctFragments(w);
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
        QTest::keyClick(&w, Qt::Key(key));
        QTest::keyClick(&w, Qt::Key_Space);
    }
    QVERIFY(!w.game.matchGameOn);
    QCOMPARE(w.ui->leMatch->text(), QStringLiteral("z"));
    QCOMPARE(w.ui->leMatch->styleSheet(), italic + lowerFont + target + suffix);
    QCOMPARE(w.ui->leUser->styleSheet(), italic + lowerFont + entry + suffix);
}

// Letters are the texts of dem[1], dem[6] and dem[2] in that order; the font column is the bank
// fragment expected at the end of each demo sheet, and in some rows the target text changes it,
// e.g. Consonants gives lowerFont with "b" in the target but upperFont with "d".
void TestDisplays::demonstrationLetters_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QString>("font");

    QTest::newRow("all") << "rbAll" << "" << QStringList{"a", "b", "c"} << lowerFont;
    QTest::newRow("various") << "rbVarious" << "q" << QStringList{"a", "b", "c"} << lowerFont;
    QTest::newRow("consonants") << "rbConsonants" << "" << QStringList{"A", "B", "C"} << upperFont;
    QTest::newRow("number line") << "rbNumberLine" << "" << QStringList{"`", "1", "2"} << lowerFont;
    QTest::newRow("consonants, b left in the target") << "rbConsonants" << "b" << QStringList{"A", "B", "C"} << lowerFont;
    QTest::newRow("all, B in the target") << "rbAll" << "B" << QStringList{"a", "b", "c"} << upperFont;
    QTest::newRow("number line, C in the target") << "rbNumberLine" << "C" << QStringList{"`", "1", "2"} << upperFont;
    QTest::newRow("consonants, d in the target") << "rbConsonants" << "d" << QStringList{"A", "B", "C"} << upperFont;
}

void TestDisplays::demonstrationLetters()
{
    QFETCH(QString, set);
    QFETCH(QString, shown);
    QFETCH(QStringList, letters);
    QFETCH(QString, font);
    pelmora w;
    distinctFragments(w);
    // Marker shape and colour, so the expected sheet can be built from parts below.
    w.demoCellShapeCss = QStringLiteral("border-radius: 17px;");
    w.finishedColorCss = QStringLiteral(" color: pink; ");
    w.findChild<QRadioButton *>(set)->setChecked(true);
    w.ui->leMatch->setText(shown);
    // Text is set before style, as the font in some rows depends on what the letters and target
    // hold.
    w.set_dem_Text();
    w.set_dem_StyleSheet();
    QCOMPARE((QStringList{w.ui->dem[1]->text(), w.ui->dem[6]->text(), w.ui->dem[2]->text()}), letters);
    // Expected order: shape, finished gradient, finished colour, font size, then bank font;
    // finishedColorCss carries its own spaces, so "font-size" follows " color: pink; " with no
    // extra space.
    const QString style = QStringLiteral("border-radius: 17px;") + w.finishedGradient.background.css
                          + QStringLiteral(" color: pink; font-size: 20pt;") + font;
    // The same sheet is expected on all three demo labels.
    for (int label : {1, 2, 6})
        QCOMPARE(w.ui->dem[label]->styleSheet(), style);
}

void TestDisplays::walkButtonsShowTheirSet()
{
    TestWindow t(FakeClock);
    pelmora &w = t.w;
    // The walk checks the set's radio button before the letters are chosen.
    w.ui->pbReverseConsonants->click();
    // Reverse Consonants shows A, B and C, and the first label's sheet ends with the upper font.
    QCOMPARE((QStringList{w.ui->dem[1]->text(), w.ui->dem[6]->text(), w.ui->dem[2]->text()}),
             (QStringList{"A", "B", "C"}));
    QVERIFY(w.ui->dem[1]->styleSheet().endsWith(w.uppercaseFontCss));
    // A second walk button replaces the letters with its own set's.
    w.ui->pbRandomNumberLine->click();
    QCOMPARE((QStringList{w.ui->dem[1]->text(), w.ui->dem[6]->text(), w.ui->dem[2]->text()}),
             (QStringList{"`", "1", "2"}));
}

void TestDisplays::headerBoxUnchecked()
{
    pelmora w;
    w.gamePlayShapeCss = QStringLiteral("border-radius: 30px;");
    // Checked first so the click toggles the box off and runs its unchecked path.
    w.ui->gamePlayCb->setChecked(true);
    w.ui->gamePlayCb->click();
    QVERIFY(!w.ui->gamePlayCb->isChecked());
    // Exact strings, double spaces included, as the comparison is character for character.
    const QString caption = QStringLiteral(
        "background-color: transparent;  color: black;  font: 12pt 'MS Shell Dlg 2';");
    const QString strip = QStringLiteral(
        "border-radius: 30px;background-color: rgb(255, 255, 255); border: none;");
    QCOMPARE(w.ui->matchThis->styleSheet(), caption);
    QCOMPARE(w.ui->yourEntry->styleSheet(), caption);
    QCOMPARE(w.ui->matchThisBg->styleSheet(), strip);
    QCOMPARE(w.ui->yourEntryBg->styleSheet(), strip);
}

void TestDisplays::fontsAtStart()
{
    // Setting the boxes at start-up runs none of the font slots.
    pelmora w;
    // Both banks start from the same Calibri fragment, while the Pelmora font fragment starts
    // empty.
    QCOMPARE(w.lowercaseFontCss, QStringLiteral("font-family: Calibri;"));
    QCOMPARE(w.uppercaseFontCss, QStringLiteral("font-family: Calibri;"));
    QVERIFY(w.pelmoraFontCss.isEmpty());
    // Had the lowercase slot run, theme[1] would hold the font followed by its colour, the form
    // theme[3] has in lowercaseFont.
    QVERIFY(w.ui->theme[1]->styleSheet() != QStringLiteral("font-family: Calibri;color: white;"));
}

void TestDisplays::lowercaseFont()
{
    pelmora w;
    w.lowerColorCss = QStringLiteral("color: lime;");
    w.ui->leMatch->setText(QStringLiteral("a"));
    w.ui->leUser->setStyleSheet(QStringLiteral("entry"));
    // Saved so the test can show the lowercase slot leaves the upper bank and the Pelmora row
    // alone.
    const QString upperLegend = w.ui->r_2[27]->styleSheet();
    const QString pelmoraLabel = w.ui->u[1]->styleSheet();

    chooseFamily(w.ui->fontComboBoxLowercase, QStringLiteral("Modern No. 20"));
    // Expected with quotes for this family, while Courier New and Noto Serif are expected bare
    // elsewhere in this file.
    const QString font = QStringLiteral("font-family: 'Modern No. 20';");
    QCOMPARE(w.lowercaseFontCss, font);
    // Legends, keys and captions of the lower bank each get the lower colour followed by the new
    // font.
    QCOMPARE(w.ui->r_2[1]->styleSheet(), QStringLiteral("color: lime;") + font);
    QCOMPARE(w.ui->r[86]->styleSheet(), QStringLiteral("color: lime;") + font);
    QCOMPARE(w.ui->labelTab->styleSheet(), QStringLiteral("color: lime;") + font);
    QCOMPARE(w.ui->underScoreRight->styleSheet(), QStringLiteral("color: lime;") + font);
    QCOMPARE(w.ui->linePositionLowercase[2]->styleSheet(),
             QStringLiteral("background-color: transparent;color: lime;") + font);
    QCOMPARE(w.ui->theme[3]->styleSheet(), font + QStringLiteral("color: #65307f;"));
    // Target "a" is in the lower bank, so the target field is restyled upright with the new font.
    QCOMPARE(w.ui->leMatch->styleSheet(), upright + font + w.targetColorCss + suffix);
    QVERIFY(w.ui->dem[1]->styleSheet().endsWith(font));
    // Not this slot's: the upper bank, the Pelmora row and the entry field.
    QCOMPARE(w.ui->r_2[27]->styleSheet(), upperLegend);
    QCOMPARE(w.ui->u[1]->styleSheet(), pelmoraLabel);
    QCOMPARE(w.ui->leUser->styleSheet(), QStringLiteral("entry"));

    // A family name that would end the declaration stays inside it.
    chooseFamily(w.ui->fontComboBoxLowercase, QStringLiteral("Evil; color: red"));
    // The whole name, semicolon included, is expected inside the quotes, so "color: red" does not
    // become a declaration.
    QCOMPARE(w.ui->r_2[1]->styleSheet(), QStringLiteral("color: lime;font-family: 'Evil; color: red';"));
}

void TestDisplays::lowercaseFontInPaintMode()
{
    pelmora w;
    // Paint entries numbered c1 to c101, so each sheet shows which entry it took.
    for (int i = 0; i < 101; ++i)
        w.characterPaintTexts[i] = QStringLiteral("color: c%1;").arg(i + 1);
    w.underScorePaintTexts[0] = QStringLiteral("color: left;");
    // Set directly, so the slot takes the paint colours instead of lowerColorCss.
    w.rainbowLowercaseOn = true;
    chooseFamily(w.ui->fontComboBoxLowercase, QStringLiteral("Old Ruduzor Text MT"));
    const QString font = QStringLiteral("font-family: 'Old Ruduzor Text MT';");
    // Legend r_2[53] and key r[26] take entry 53 and 26, i.e. index minus one.
    QCOMPARE(w.ui->r_2[53]->styleSheet(), QStringLiteral("color: c53;") + font);
    QCOMPARE(w.ui->r[26]->styleSheet(), QStringLiteral("color: c26;") + font);
    // Captions BackSpace .. Spacebar take the entries after the 94 characters.
    QCOMPARE(w.ui->labelBackSpace->styleSheet(), QStringLiteral("color: c95;") + font);
    QCOMPARE(w.ui->labelSpacebar->styleSheet(), QStringLiteral("color: c101;") + font);
    // underScoreLeft takes underScorePaintTexts[0], not a character entry.
    QCOMPARE(w.ui->underScoreLeft->styleSheet(), QStringLiteral("color: left;") + font);
    // aKeysMap3 takes the first entry, the same as character 1.
    QCOMPARE(w.ui->aKeysMap3->styleSheet(), QStringLiteral("color: c1;") + font);
}

void TestDisplays::uppercaseFont()
{
    pelmora w;
    w.upperColorCss = QStringLiteral("color: olive;");
    // Entry 26, the paint colour of A, which the demo letter below must show while paint mode is
    // off.
    w.characterPaintTexts[26] = QStringLiteral("color: paintA;");
    w.ui->leMatch->setText(QStringLiteral("?"));
    w.ui->leMatch->setStyleSheet(QStringLiteral("italic look"));
    // With Consonants checked and target "?", the upper slot must still restyle the target field
    // over its "italic look" marker.
    w.ui->rbConsonants->setChecked(true);
    const QString lowerLegend = w.ui->r_2[1]->styleSheet();

    chooseFamily(w.ui->fontComboBoxUppercase, QStringLiteral("Courier New"));
    // Expected without quotes for this family.
    const QString font = QStringLiteral("font-family: Courier New;");
    QCOMPARE(w.uppercaseFontCss, font);
    QCOMPARE(w.ui->r_2[27]->styleSheet(), QStringLiteral("color: olive;") + font);
    QCOMPARE(w.ui->r[94]->styleSheet(), QStringLiteral("color: olive;") + font);
    QCOMPARE(w.ui->r[66]->styleSheet(), QStringLiteral("color: olive;") + font);
    // The paint page's letter shows the paint colour of A in either mode.
    QCOMPARE(w.ui->demoLetter4Uppercase->styleSheet(),
             QStringLiteral("color: paintA;font-size: 20pt;") + font);
    // The other demo letter uses the plain upper colour.
    QCOMPARE(w.ui->demoLetter1_Uppercase->styleSheet(),
             QStringLiteral("color: olive;font-size: 20pt;") + font);
    QCOMPARE(w.ui->theme_2[3]->styleSheet(),
             QStringLiteral("background-color: transparent;") + font + QStringLiteral("color: #00557f;"));
    QCOMPARE(w.ui->leMatch->styleSheet(), upright + font + w.targetColorCss + suffix);
    QVERIFY(w.ui->dem[2]->styleSheet().endsWith(font));
    // The lower bank's legend must stay as it was.
    QCOMPARE(w.ui->r_2[1]->styleSheet(), lowerLegend);
}

void TestDisplays::pelmoraFont()
{
    pelmora w;
    for (int i = 0; i < 54; ++i)
        w.pelmoraPaintTexts[i] = i < 47 ? QStringLiteral("color: p%1;").arg(i + 1) : QString();
    w.pelmoraColorCss = QStringLiteral("color: plain;");
    // Saved, since every Pelmora label sheet ends with the font followed by this size.
    const QString size = w.pelmoraFontSizeCss;

    chooseFamily(w.ui->fontComboBoxPelmora, QStringLiteral("Modern No. 20"));
    const QString font = QStringLiteral("font-family: 'Modern No. 20';");
    QCOMPARE(w.pelmoraFontCss, font);
    for (int k : {1, 47, 54})
        QCOMPARE(w.ui->u[k]->styleSheet(), QStringLiteral("color: plain;") + font + size);
    // Line-position labels get the colour and font but no size.
    QCOMPARE(w.ui->linePositionPelm[1]->styleSheet(),
             QStringLiteral("background-color: transparent;color: plain;") + font);
    QCOMPARE(w.ui->themePelm[2]->styleSheet(), font + size + QStringLiteral("color: yellow;"));

    // Paint mode: each label keeps its own paint colour; the special keys',
    // never painted, keep the row's colour.
    w.rainbowPelmoraOn = true;
    chooseFamily(w.ui->fontComboBoxPelmora, QStringLiteral("Calibri Light"));
    const QString light = QStringLiteral("font-family: 'Calibri Light';");
    QCOMPARE(w.ui->u[5]->styleSheet(), QStringLiteral("color: p5;") + light + size);
    // Label 50 keeps the plain colour in paint mode.
    QCOMPARE(w.ui->u[50]->styleSheet(), QStringLiteral("color: plain;") + light + size);
    // The demo letter takes entry one's paint colour.
    QCOMPARE(w.ui->demoLetter4Pelm->styleSheet(), QStringLiteral("color: p1;font-size: 20pt;") + light);
    QCOMPARE(w.ui->demoLetterPelmHighlight->styleSheet(),
             w.pelmoraHighlightColorCss + QStringLiteral("font-size: 20pt;") + light);
}

void TestDisplays::fontChangeRelightsTheGold()
{
    pelmora w;
    // Target "g", whose cells sit at index 7 in the legend, key and background rows.
    w.ui->leMatch->setText(QStringLiteral("g"));
    w.goldHighlightOn = true;
    // The gold highlight is lit before the font change so the test can show it survives.
    w.goldHighOn();
    chooseFamily(w.ui->fontComboBoxLowercase, QStringLiteral("Courier New"));
    // The restyle of the bank made the legend plain; the gold is put back on.
    QCOMPARE(w.ui->r_2[7]->styleSheet(), w.lowerHighlightColorCss + "font-family: Courier New;");
    QCOMPARE(w.ui->r[7]->styleSheet(), w.lowerHighlightColorCss + "font-family: Courier New;");
    // The background cell gets the shape and the highlight gradient.
    QCOMPARE(w.ui->rbg[7]->styleSheet(), w.cellShapeCss + w.highlightGradient.background.css);

    // With the flag off, the next font change leaves the legend in its plain colour.
    w.goldHighlightOn = false;
    chooseFamily(w.ui->fontComboBoxLowercase, QStringLiteral("Noto Serif"));
    QCOMPARE(w.ui->r_2[7]->styleSheet(), w.lowerColorCss + "font-family: Noto Serif;");
}

void TestDisplays::fontChangeKeepsTheDoneLook_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("correct");
    QTest::addColumn<bool>("doneLook");
    // Only Forward or Reverse with at least one correct entry expects the done look; no correct
    // entry or Random direction expects the plain colour.
    QTest::newRow("forward, one correct") << "rbForward_2" << 1 << true;
    QTest::newRow("reverse, one correct") << "rbReverse_2" << 1 << true;
    QTest::newRow("forward, none correct yet") << "rbForward_2" << 0 << false;
    QTest::newRow("random, one correct") << "rbRandom_2" << 1 << false;
}

// Each font slot restyles its row plainly; a Forward or Reverse pass that has
// counted a correct entry then gets its done cells back.
void TestDisplays::fontChangeKeepsTheDoneLook()
{
    QFETCH(QString, direction);
    QFETCH(int, correct);
    QFETCH(bool, doneLook);
    pelmora w;
    w.findChild<QRadioButton *>(direction)->setChecked(true);
    w.game.correctCount = correct;
    // Keys a and A are both marked done, so each bank has one done cell to check.
    w.game.keyDone[0] = true;  // a
    w.game.keyDone[26] = true; // A
    w.finishedColorCss = QStringLiteral("color: done;");
    w.lowerColorCss = QStringLiteral("color: lower;");
    w.upperColorCss = QStringLiteral("color: upper;");

    chooseFamily(w.ui->fontComboBoxLowercase, QStringLiteral("Modern No. 20"));
    const QString lower = QStringLiteral("font-family: 'Modern No. 20';");
    // Key r[1] takes the finished colour only in done-look rows, while legend r_2[1] always keeps
    // the plain lower colour.
    QCOMPARE(w.ui->r[1]->styleSheet(),
             (doneLook ? QStringLiteral("color: done;") : QStringLiteral("color: lower;")) + lower);
    QCOMPARE(w.ui->r_2[1]->styleSheet(), QStringLiteral("color: lower;") + lower);

    chooseFamily(w.ui->fontComboBoxUppercase, QStringLiteral("Courier New"));
    const QString upper = QStringLiteral("font-family: Courier New;");
    // The upper slot applies the same rule to its own done key, r[27].
    QCOMPARE(w.ui->r[27]->styleSheet(),
             (doneLook ? QStringLiteral("color: done;") : QStringLiteral("color: upper;")) + upper);
}

// Builds the application and runs every TestDisplays slot.
QTEST_MAIN(TestDisplays)
#include "tst_displays.moc"
