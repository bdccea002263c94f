// The paint brush: while a paint dialog is open, the pointer entering a key,
// a special key's caption or an Alphabet Bar cell paints the chosen part of
// that key into the paint tables and onto the screen.

#include "logic/charmap.h"
#include "pelmora.h"
#include "pointersupport.h"

#include <QtTest>

using namespace pointertest;

namespace {

// The order must match the radio buttons listed in Fixture::choose, since a Target is used
// directly as an index there; NoTarget selects rainbowEnglish_3, which paints nothing.
enum Target { Background, Border, Lowercase, Uppercase, PelmoraRow, NoTarget };

// Each fragment carries its own colour, so every piece of a composed style sheet shows which
// fragment it came from.
const QString face = QStringLiteral("border-radius: 11px;");
const QString cellFace = QStringLiteral("border-radius: 12px;");
const QString paintBg = QStringLiteral("background-color: #0000a1;");
const QString paintBorder = QStringLiteral("border: 2px solid #0000a2;");
const QString lowerText = QStringLiteral("color: #0000a3;font-family: Low;");
const QString upperText = QStringLiteral("color: #0000a4;font-family: Up;");
const QString pelmText = QStringLiteral("color: #0000a5;font-family: Pelm;font-size: 9pt;");
const QString transparent = QStringLiteral("background-color: transparent;");

// Old entries include the key number, so a write to the wrong table slot shows up as a mismatch,
// for example oldBg(5) gives "background-color: rgb(1, 1, 5);".
QString oldBg(int key) { return QStringLiteral("background-color: rgb(1, 1, %1);").arg(key); }
QString oldBorder(int key) { return QStringLiteral("border: 1px solid rgb(2, 2, %1);").arg(key); }

// Special keys 48 to 54 map to these arrays by key - 48, for example key 50 gives "bgCapsLock" and
// "labelCapsLock".
const char *const specialBackgrounds[] = {"bgBackSpace",  "bgTab",        "bgCapsLock", "bgEnter",
                                          "bgShiftLeft", "bgShiftRight", "bgSpacebar"};
const char *const specialCaptions[] = {"labelBackSpace",  "labelTab",        "labelCapsLock",
                                       "labelEnter",      "labelShiftLeft", "labelShiftRight",
                                       "labelSpacebar"};

// What one stroke should leave: restyled widgets and written table entries.
struct Stroke
{
    QMap<QString, QString> styles;
    // Each table map is keyed by entry number starting at 1, matching what Fixture::written
    // returns.
    QMap<int, QString> keyBackgrounds, keyBorders, characters, pelmora, marks;
};

// Fills in the expected key strokes. "both" paints background and border whatever the target is;
// otherwise only the Background or Border target touches the key.
void keyPart(Stroke &s, int key, Target target, bool both)
{
    const bool border = both || target == Border;
    const bool background = both || target == Background;
    if (!border && !background)
        return;
    if (border)
        s.keyBorders[key] = paintBorder;
    if (background)
        s.keyBackgrounds[key] = paintBg;
    // The unpainted half keeps its old entry; with target Border and both false on key 5 the look
    // is face + oldBg(5) + paintBorder.
    const QString look = face + (background ? paintBg : oldBg(key)) + (border ? paintBorder : oldBorder(key));
    if (key > 47) {
        // Special keys have no Alphabet Bar cells or samples, so only their background widget
        // changes.
        s.styles[specialBackgrounds[key - 48]] = look;
        return;
    }
    s.styles[QStringLiteral("bg%1").arg(key)] = look;
    // A painted background also recolours the Alphabet Bar cells of both characters on the key,
    // using the cell shape instead of the key shape.
    if (background) {
        s.styles[QStringLiteral("r%1bg").arg(charmap::lowerCharacterOfKey(key))] = cellFace + paintBg;
        s.styles[QStringLiteral("r%1bg").arg(charmap::upperCharacterOfKey(key))] = cellFace + paintBg;
    }
    // Key 1 also drives the three sample widgets, which take the same look as the key.
    if (key == 1) {
        for (const char *sample : {"aKeysMap5", "linePosition1BG", "linePosition2BG"})
            s.styles[sample] = look;
    }
}

// Expects a character to be painted only when the target matches its bank. The table keeps only
// the colour, while the widgets get colour plus font.
void characterPart(Stroke &s, int n, Target target, bool fromKey)
{
    const bool lower = charmap::isLowerBank(n);
    if (target != (lower ? Lowercase : Uppercase))
        return;
    const QString text = lower ? lowerText : upperText;
    s.characters[n] = lower ? QStringLiteral("color: #0000a3;") : QStringLiteral("color: #0000a4;");
    s.styles[QStringLiteral("r%1_2").arg(n)] = text;
    s.styles[QStringLiteral("r%1").arg(n)] = text;
    // Characters 1 and 27 also restyle the samples of their bank; the line samples get a
    // transparent background before the text.
    if (n == 1 || n == 27) {
        const QString bank = lower ? QStringLiteral("Lowercase") : QStringLiteral("Uppercase");
        s.styles[lower ? "aKeysMap3" : "aKeysMap4"] = text;
        s.styles["linePosition1" + bank] = transparent + text;
        s.styles["linePosition2" + bank] = transparent + text;
    }
    const int key = charmap::keyOfCharacter(n);
    // Only a stroke on a key, not on a cell, writes the underscore marks: the lowercase character
    // of key 6 writes mark 1 and that of key 10 writes mark 2.
    if (fromKey && lower && (key == 6 || key == 10)) {
        s.marks[key == 6 ? 1 : 2] = QStringLiteral("color: #0000a3;");
        s.styles[key == 6 ? "underScoreLeft" : "underScoreRight"] = lowerText;
    }
}

// Builds the expected result of entering a key's shield or, for keys 48 to 54, its caption.
Stroke onKey(int key, Target target, bool both)
{
    Stroke s;
    keyPart(s, key, target, both);
    if (key > 47) {
        if (target == Lowercase) {
            // Special captions use character entries 95 to 101, after the 94 cells: key 48 writes
            // entry 95 and key 54 writes entry 101.
            s.characters[key + 47] = QStringLiteral("color: #0000a3;");
            s.styles[specialCaptions[key - 48]] = lowerText;
        }
        return s;
    }
    if (target == PelmoraRow) {
        s.pelmora[key] = QStringLiteral("color: #0000a5;");
        // The u widget gets the font size too, but the line samples below do not.
        s.styles[QStringLiteral("u%1").arg(key)] = pelmText;
        if (key == 1) {
            s.styles["aKeysMapPelm"] = pelmText;
            s.styles["linePosition1Pelm"] = transparent + "color: #0000a5;font-family: Pelm;";
            s.styles["linePosition2Pelm"] = transparent + "color: #0000a5;font-family: Pelm;";
        }
    }
    // Both characters are passed, and characterPart keeps only the one whose bank matches the
    // target.
    characterPart(s, charmap::lowerCharacterOfKey(key), target, true);
    characterPart(s, charmap::upperCharacterOfKey(key), target, true);
    return s;
}

// A cell paints its key's background or border as well, but with fromKey false it never writes
// underscore marks.
Stroke onCell(int n, Target target, bool both)
{
    Stroke s;
    keyPart(s, charmap::keyOfCharacter(n), target, both);
    characterPart(s, n, target, false);
    return s;
}

// A shown window with fragments and old paint entries that tell every piece
// of a style sheet apart.
struct Fixture : TestWindow
{
    // The snapshot is taken after the fragments are set and the pointer rests, so reset can return
    // to exactly this state.
    Fixture() : TestWindow(NoFake)
    {
        setFragments();
        w.show();
        QTest::mouseMove(&w, restingSpot);
        shown = styleSnapshot(w);
    }

    // The fragments and the old paint entries.
    void setFragments()
    {
        w.keyShapeCss = face;
        w.cellShapeCss = cellFace;
        w.paintGradient.background.css = paintBg;
        w.paintGradient.border.css = paintBorder;
        w.lowerColorCss = QStringLiteral("color: #0000a3;");
        w.upperColorCss = QStringLiteral("color: #0000a4;");
        w.pelmoraColorCss = QStringLiteral("color: #0000a5;");
        w.lowercaseFontCss = QStringLiteral("font-family: Low;");
        w.uppercaseFontCss = QStringLiteral("font-family: Up;");
        w.pelmoraFontCss = QStringLiteral("font-family: Pelm;");
        w.pelmoraFontSizeCss = QStringLiteral("font-size: 9pt;");
        // Tables are zero-based but entries are numbered from 1, so slot k - 1 holds entry k.
        for (int k = 1; k <= 54; ++k) {
            w.keyPaintBackgrounds[k - 1] = oldBg(k);
            w.keyPaintBorders[k - 1] = oldBorder(k);
            w.pelmoraPaintTexts[k - 1] = QStringLiteral("color: rgb(3, 3, %1);").arg(k);
        }
        for (int n = 1; n <= 101; ++n)
            w.characterPaintTexts[n - 1] = QStringLiteral("color: rgb(4, 4, %1);").arg(n);
        w.underScorePaintTexts[0] = QStringLiteral("color: rgb(5, 5, 1);");
        w.underScorePaintTexts[1] = QStringLiteral("color: rgb(5, 5, 2);");
    }

    // Back to the window as it was first shown: the pointer at rest, both
    // paint dialogs closed, the fragments, the old entries and every style
    // sheet as they were.
    void reset()
    {
        // The pointer leaves first, while the previous row's dialog is still open; the stroke test
        // shows leaving then restores nothing.
        QTest::mouseMove(&w, restingSpot);
        w.paintSolidOpen = false;
        w.paintGradientOpen = false;
        setFragments();
        // Only widgets whose sheet differs from the first snapshot are set again; widgets missing
        // from the snapshot are left alone.
        for (QWidget *widget : w.findChildren<QWidget *>()) {
            const auto it = shown.constFind(widget->objectName());
            if (it != shown.constEnd() && widget->styleSheet() != it.value())
                widget->setStyleSheet(it.value());
        }
    }

    QMap<QString, QString> shown;

    void choose(Target target, bool both)
    {
        QAbstractButton *const radios[] = {w.ui->rainbowBackground, w.ui->rainbowBorder,
                                           w.ui->rainbowLowercase,  w.ui->rainbowUppercase,
                                           w.ui->rainbowPelmora,    w.ui->rainbowEnglish_3};
        radios[target]->setChecked(true);
        // Set after the radio button, so the target and the Both box can be combined freely.
        w.ui->rainbowBoth->setChecked(both);
    }

    // The tables as entry number -> text, only where they differ from the old texts.
    template <int N>
    QMap<int, QString> written(const QString (&table)[N], const std::function<QString(int)> &old)
    {
        QMap<int, QString> entries;
        for (int i = 1; i <= N; ++i) {
            if (table[i - 1] != old(i))
                entries[i] = table[i - 1];
        }
        return entries;
    }

    void verify(const QMap<QString, QString> &before, const Stroke &expected)
    {
        const auto after = styleSnapshot(w);
        // The list of changed widgets must equal the expected names in QMap's sorted key order, so
        // any extra or missing restyle fails.
        QCOMPARE(changedWidgets(before, after), QStringList(expected.styles.keys()));
        for (auto it = expected.styles.begin(); it != expected.styles.end(); ++it)
            QCOMPARE(after.value(it.key()), it.value());
        QCOMPARE(written(w.keyPaintBackgrounds, oldBg), expected.keyBackgrounds);
        QCOMPARE(written(w.keyPaintBorders, oldBorder), expected.keyBorders);
        QCOMPARE(written(w.characterPaintTexts, [](int n) { return QStringLiteral("color: rgb(4, 4, %1);").arg(n); }),
                 expected.characters);
        QCOMPARE(written(w.pelmoraPaintTexts, [](int k) { return QStringLiteral("color: rgb(3, 3, %1);").arg(k); }),
                 expected.pelmora);
        QCOMPARE(written(w.underScorePaintTexts, [](int m) { return QStringLiteral("color: rgb(5, 5, %1);").arg(m); }),
                 expected.marks);
    }
};

// Picks the widget the pointer enters: a cell by its number, a special key by its caption label,
// any other key by its shield.
QWidget *placeWidget(pelmora &w, bool cell, int number)
{
    if (cell)
        return w.ui->r[number];
    if (number > 47)
        return w.findChild<QLabel *>(specialCaptions[number - 48]);
    return w.ui->shield[number];
}

} // namespace

class TestPointerBrush : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void stroke_data();
    void stroke();
    void strokeTakesTheFragmentsOfTheMoment();
    void closedDialogsGiveTheHover();

private:
    std::unique_ptr<Fixture> strokeWindow;
};

// The window of the strokes goes before a test with a window of its own.
void TestPointerBrush::init()
{
    // qstrcmp returns 0 on equal names, so only stroke rows share the window and other tests never
    // run alongside it.
    if (qstrcmp(QTest::currentTestFunction(), "stroke") != 0)
        strokeWindow.reset();
}

void TestPointerBrush::stroke_data()
{
    QTest::addColumn<bool>("cell");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("both");
    // Every key (special keys by their captions) and every Alphabet Bar cell.
    QList<QPair<QString, int>> keys, cells;
    // Rows cover 54 keys and 94 cells, each with 6 targets and with and without Both, giving 148 ×
    // 12 = 1776 rows.
    for (int k = 1; k <= 47; ++k)
        keys.append({QStringLiteral("key %1 (%2)").arg(k).arg(charmap::character(charmap::lowerCharacterOfKey(k))), k});
    for (int k = 48; k <= 54; ++k)
        keys.append({QString::fromLatin1(specialCaptions[k - 48]).mid(5), k});
    for (int n = 1; n <= 94; ++n)
        cells.append({QStringLiteral("cell %1 (%2)").arg(n).arg(charmap::character(n)), n});
    const char *const targets[] = {"Background", "Border", "Lowercase", "Uppercase", "Pelmora", "none"};
    for (bool cell : {false, true}) {
        for (const auto &place : cell ? cells : keys) {
            for (int target = Background; target <= NoTarget; ++target) {
                for (bool both : {false, true}) {
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2%3")
                                                 .arg(place.first, QLatin1String(targets[target]),
                                                      both ? QStringLiteral(", Both") : QString())))
                        << cell << place.second << target << both;
                }
            }
        }
    }
}

void TestPointerBrush::stroke()
{
    QFETCH(bool, cell);
    QFETCH(int, number);
    QFETCH(int, target);
    QFETCH(bool, both);
    // One shown window serves every row, put back as first shown each time.
    if (!strokeWindow)
        strokeWindow = std::make_unique<Fixture>();
    Fixture &f = *strokeWindow;
    pelmora &w = f.w;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.reset();
    f.choose(Target(target), both);
    // Either paint dialog opens the brush.
    w.paintSolidOpen = !both;
    w.paintGradientOpen = both;
    // A marker text that hover would overwrite with a letter number.
    w.ui->letterOfAlphabet2->setText(QStringLiteral("before"));
    const auto before = styleSnapshot(w);

    QWidget *place = placeWidget(w, cell, number);
    QVERIFY(moveTo(place));
    // The expectation is computed independently of the window, from charmap alone.
    const Stroke expected = cell ? onCell(number, Target(target), both)
                                 : onKey(number, Target(target), both);
    f.verify(before, expected);
    // No hover look and no letter number while painting.
    QCOMPARE(w.ui->letterOfAlphabet2->text(), QStringLiteral("before"));

    // Leaving restores nothing; entering again paints the same.
    const auto painted = styleSnapshot(w);
    QTest::mouseMove(&w, restingSpot);
    // Compared as whole snapshots, so leaving must not touch any widget.
    QCOMPARE(styleSnapshot(w), painted);
    QVERIFY(moveTo(place));
    QCOMPARE(styleSnapshot(w), painted);
}

void TestPointerBrush::strokeTakesTheFragmentsOfTheMoment()
{
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.choose(Lowercase, true);
    w.paintSolidOpen = true;
    // The first stroke paints with the fixture's fragments; the second must use the fragments
    // changed after it.
    QVERIFY(moveTo(w.ui->r[5]));
    QTest::mouseMove(&w, restingSpot);
    w.paintGradient.background.css = QStringLiteral("background-color: #0000b1;");
    w.lowerColorCss = QStringLiteral("color: #0000b3;");
    // An empty border fragment paints no border.
    w.paintGradient.border.css.clear();
    QVERIFY(moveTo(w.ui->r[5]));
    // Cell 5 belongs to key 5, whose entries sit in slot 4.
    QCOMPARE(w.keyPaintBackgrounds[4], QStringLiteral("background-color: #0000b1;"));
    QCOMPARE(w.keyPaintBorders[4], QString());
    // With the border fragment empty, the key's sheet ends after the background.
    QCOMPARE(w.ui->bg[5]->styleSheet(), face + "background-color: #0000b1;");
    QCOMPARE(w.ui->r[5]->styleSheet(), QStringLiteral("color: #0000b3;font-family: Low;"));
    QCOMPARE(w.ui->r_2[5]->styleSheet(), QStringLiteral("color: #0000b3;font-family: Low;"));
}

// With both dialogs closed the same moves give the hover and write no entry.
void TestPointerBrush::closedDialogsGiveTheHover()
{
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.choose(Background, true);
    const auto before = styleSnapshot(w);
    QVERIFY(moveTo(w.ui->shield[1]));
    // Hover over key 1 shows its letter number, which painting never does.
    QCOMPARE(w.ui->letterOfAlphabet2->text(), QStringLiteral("Letter-number: 1"));
    QVERIFY(moveTo(w.ui->labelSpacebar));
    QVERIFY(moveTo(w.ui->r[60]));
    // The cell restyles on hover, which shows the pointer really reached it.
    QVERIFY(changedWidgets(before, styleSnapshot(w)).contains(QStringLiteral("r60")));
    // Comparing the snapshot with itself leaves no style to check, so this verifies only that no
    // table entry was written.
    f.verify(styleSnapshot(w), Stroke());
    // After the pointer moves on, the spacebar background is as it was, so its hover was undone.
    QCOMPARE(w.ui->bgSpacebar->styleSheet(), before.value(QStringLiteral("bgSpacebar")));
}

QTEST_MAIN(TestPointerBrush)
#include "tst_pointer_brush.moc"
