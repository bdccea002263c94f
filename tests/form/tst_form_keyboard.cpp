// The keyboard area of the main window's form: keys, Alphabet Bar, guide
// bars, Pelmora row and pulse labels as setupUi leaves them, their texts, the
// central widget's stacking and the window style sheet.

#include "forms/ui_pelmora.h"
#include "windowfixture.h"

#include <QtTest>

#include <QRegularExpression>
#include <QSet>

namespace {

// Key numbers of the special keys and the names their widgets carry.
const QMap<int, QString> specialNames = {
    {48, "BackSpace"}, {49, "Tab"},        {50, "CapsLock"}, {51, "Enter"},
    {52, "ShiftLeft"}, {53, "ShiftRight"}, {54, "Spacebar"},
};

// Character keys of each row, left to right.
struct Row
{
    // Top edge, in central-widget pixels, shared by every key of the row; rows step 60 px, from
    // 394 down to 574.
    int y;
    // Left edge of the row's first key; keyRect adds 62 px for each position after it.
    int firstX;
    // Key numbers in screen order, left to right; a key's index in this list sets its x position.
    QList<int> keys;
};
// Number, top-letter, home and bottom rows with 13, 13, 11 and 10 character keys, which together
// hold each of keys 1 to 47 exactly once.
const QList<Row> keyRows = {
    {394, 148, {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
    {454, 242, {17, 23, 5, 18, 20, 25, 21, 9, 15, 16, 40, 41, 42}},
    {514, 274, {1, 19, 4, 6, 7, 8, 10, 11, 12, 43, 44}},
    {574, 304, {26, 24, 3, 22, 2, 14, 13, 45, 46, 47}},
};
// Fixed rectangles for keys 48 to 54; keyRect returns these directly because their widths (86 to
// 228 px) do not follow the 62 px pitch.
const QMap<int, QRect> specialRects = {
    {48, QRect(954, 394, 104, 54)}, {49, QRect(148, 454, 86, 54)},
    {50, QRect(148, 514, 118, 54)}, {51, QRect(956, 514, 102, 54)},
    {52, QRect(148, 574, 148, 54)}, {53, QRect(924, 574, 134, 54)},
    {54, QRect(474, 634, 228, 54)},
};

// Special keys come straight from their table; a character key's rectangle is computed from its
// row. Key 39 is index 12 of the number row, so x = 148 + 62 * 12 = 892, giving QRect(892, 394,
// 54, 54). A key number in neither table yields a null QRect.
QRect keyRect(int key)
{
    if (specialRects.contains(key))
        return specialRects.value(key);
    for (const Row &row : keyRows) {
        const int i = row.keys.indexOf(key);
        if (i >= 0)
            return QRect(row.firstX + 62 * i, row.y, key == 42 ? 72 : 54, 54);
    }
    return QRect();
}

int lowerOf(int key)
{
    return key <= 26 ? key : key <= 39 ? key + 26 : key + 39;
}

// The upper-legend counterpart: keys 1..26 become 27..52, 27..39 become 66..78 and 40..47 become
// 87..94, so key 27 gives 66 and key 40 gives 87.
int upperOf(int key)
{
    return key <= 26 ? key + 26 : key <= 39 ? key + 39 : key + 47;
}

// Builds an object name by plain concatenation; for example, name("r", 52, "_3") gives "r52_3".
// The suffix defaults to empty.
QString name(const char *family, int n, const char *suffix = "")
{
    return QLatin1String(family) + QString::number(n) + QLatin1String(suffix);
}

// Splits a style sheet into its rules, selector to declaration block, in order.
QList<QPair<QString, QString>> rulesOf(const QString &sheet)
{
    QList<QPair<QString, QString>> rules;
    // Each match is a run of brace-free text (the selector) followed by one brace block; a block
    // ends at its first closing brace, and globalMatch resumes right after it.
    QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    auto it = rule.globalMatch(sheet);
    while (it.hasNext()) {
        const auto m = it.next();
        // Only the selector is trimmed; the declaration block keeps its exact whitespace, which
        // windowStyleRules compares character for character.
        rules.append({m.captured(1).trimmed(), m.captured(2)});
    }
    return rules;
}

} // namespace

// Test functions share the single window and ui built in initTestCase and only read from them;
// windowFrame builds a separate second window for its own check.
class TestFormKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before any test function, so every member pointer in ui is set by the time
    // a test reads it.
    void initTestCase();

    void windowFrame();
    void characterKeyLayers_data();
    void characterKeyLayers();
    void specialKeys_data();
    void specialKeys();
    void homeRowMarks();
    void parkedPelmoraLabels_data();
    void parkedPelmoraLabels();
    void pulseLabels_data();
    void pulseLabels();
    void alphabetBar_data();
    void alphabetBar();
    void guideBars_data();
    void guideBars();
    void membersAndClasses();

    void cellTexts();
    void legendTexts();
    void otherTexts();

    void stackingListIsComplete();
    void stackingPairs_data();
    void stackingPairs();
    void layersOfEveryKey();
    void pulseLabelsAboveAlphabetBarAndBelowKeys();

    void windowStyleRules_data();
    void windowStyleRules();
    void windowStyleOrder();

private:
    // Returns a label among the central widget's direct children only, or null when the name is
    // absent or the object is not a QLabel.
    QLabel *labelNamed(const QString &objectName) const;
    // Pairs each keyboard-area member pointer with the object name it must carry.
    QList<QPair<QLabel *, QString>> keyboardWidgets() const;

    // Parent of every widget that setupUi creates, so it owns them for the whole test run.
    QMainWindow window;
    // Holds member pointers into window's widget tree; they are valid only after initTestCase has
    // run.
    Ui_pelmora ui;
};

void TestFormKeyboard::initTestCase()
{
    ui.setupUi(&window);
}

QLabel *TestFormKeyboard::labelNamed(const QString &objectName) const
{
    // Searches direct children only, so a widget of the same name nested deeper in the tree is
    // never returned.
    return ui.centralWidget->findChild<QLabel *>(objectName, Qt::FindDirectChildrenOnly);
}

QList<QPair<QLabel *, QString>> TestFormKeyboard::keyboardWidgets() const
{
    // Every widget of the keyboard area: its member and its object name.
    QList<QPair<QLabel *, QString>> members;
    // Character keys 1..47 each have a background, picture and shield; the special keys use the
    // named members listed below instead.
    for (int k = 1; k <= 47; ++k) {
        members << qMakePair(ui.bg[k], name("bg", k)) << qMakePair(ui.img[k], name("img", k))
                << qMakePair(ui.shield[k], name("shield", k));
    }
    // Covers, pulse labels and Pelmora labels exist for all 54 keys, special keys included.
    for (int k = 1; k <= 54; ++k) {
        members << qMakePair(ui.displayNone[k], name("displayNone", k))
                << qMakePair(ui.pulsate[k], name("pulsate", k)) << qMakePair(ui.u[k], name("u", k));
    }
    // Each of the 94 Alphabet Bar characters has a cell, a cell background (object name r<n>bg)
    // and a key legend (r<n>_2).
    for (int n = 1; n <= 94; ++n) {
        members << qMakePair(ui.r[n], name("r", n)) << qMakePair(ui.rbg[n], name("r", n, "bg"))
                << qMakePair(ui.r_2[n], name("r", n, "_2"));
    }
    // 29 vertical guide bars, followed by four pairs of horizontal ones.
    for (int i = 1; i <= 29; ++i)
        members << qMakePair(ui.v[i], name("v", i));
    for (int i = 1; i <= 4; ++i)
        members << qMakePair(ui.h[i], name("h", i)) << qMakePair(ui.h_2[i], name("h", i, "_2"));
    // The 21 per-key widgets of the seven special keys, plus the two home-row marks and r52_3.
    // With the loops above this makes 646 pairs, the count membersAndClasses asserts.
    members << qMakePair(ui.bgBackSpace, QStringLiteral("bgBackSpace"))
            << qMakePair(ui.bgTab, QStringLiteral("bgTab"))
            << qMakePair(ui.bgCapsLock, QStringLiteral("bgCapsLock"))
            << qMakePair(ui.bgEnter, QStringLiteral("bgEnter"))
            << qMakePair(ui.bgShiftLeft, QStringLiteral("bgShiftLeft"))
            << qMakePair(ui.bgShiftRight, QStringLiteral("bgShiftRight"))
            << qMakePair(ui.bgSpacebar, QStringLiteral("bgSpacebar"))
            << qMakePair(ui.imgBackSpace, QStringLiteral("imgBackSpace"))
            << qMakePair(ui.imgTab, QStringLiteral("imgTab"))
            << qMakePair(ui.imgCapsLock, QStringLiteral("imgCapsLock"))
            << qMakePair(ui.imgEnter, QStringLiteral("imgEnter"))
            << qMakePair(ui.imgShiftLeft, QStringLiteral("imgShiftLeft"))
            << qMakePair(ui.imgShiftRight, QStringLiteral("imgShiftRight"))
            << qMakePair(ui.imgSpacebar, QStringLiteral("imgSpacebar"))
            << qMakePair(ui.labelBackSpace, QStringLiteral("labelBackSpace"))
            << qMakePair(ui.labelTab, QStringLiteral("labelTab"))
            << qMakePair(ui.labelCapsLock, QStringLiteral("labelCapsLock"))
            << qMakePair(ui.labelEnter, QStringLiteral("labelEnter"))
            << qMakePair(ui.labelShiftLeft, QStringLiteral("labelShiftLeft"))
            << qMakePair(ui.labelShiftRight, QStringLiteral("labelShiftRight"))
            << qMakePair(ui.labelSpacebar, QStringLiteral("labelSpacebar"))
            << qMakePair(ui.underScoreLeft, QStringLiteral("underScoreLeft"))
            << qMakePair(ui.underScoreRight, QStringLiteral("underScoreRight"))
            << qMakePair(ui.r52_3, QStringLiteral("r52_3"));

    return members;
}

// Checks window-level properties set by setupUi. The 1211 by 695 size is the extent the guide bars
// span and the bound below which the special keys' Pelmora labels are parked.
void TestFormKeyboard::windowFrame()
{
    QCOMPARE(window.objectName(), QStringLiteral("pelmora"));
    QCOMPARE(window.size(), QSize(1211, 695));
    QVERIFY(window.autoFillBackground());
    QVERIFY(window.isEnabled());
    QCOMPARE(window.styleSheet(), Ui_pelmora::windowStyleSheet());
    QCOMPARE(window.centralWidget(), ui.centralWidget);
    QCOMPARE(ui.centralWidget->objectName(), QStringLiteral("centralWidget"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Vandrix-Vazuzu: Ru Zozidaz"));

    // A window that already has a name keeps it.
    QMainWindow named;
    named.setObjectName(QStringLiteral("other"));
    Ui_pelmora second;
    second.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("other"));
}

// Adds one row per character key with keyRect's rectangle, plus four rows written as literals so
// that keyRect's own arithmetic is checked against fixed numbers.
void TestFormKeyboard::characterKeyLayers_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QRect>("rect");
    for (const Row &row : keyRows) {
        for (int key : row.keys)
            QTest::newRow(qPrintable(name("key ", key))) << key << keyRect(key);
    }
    // The row ends as the layout states them.
    QTest::newRow("key 39 ends the number row") << 39 << QRect(892, 394, 54, 54);
    // Key 42 is index 12 of the top-letter row: 242 + 62 * 12 = 986.
    QTest::newRow("key 42, the wide backslash") << 42 << QRect(986, 454, 72, 54);
    // Key 44 is index 10 of the home row: 274 + 62 * 10 = 894.
    QTest::newRow("key 44 ends the home row") << 44 << QRect(894, 514, 54, 54);
    // Key 47 is index 9 of the bottom row: 304 + 62 * 9 = 862.
    QTest::newRow("key 47 ends the bottom row") << 47 << QRect(862, 574, 54, 54);
}

// Every visible layer of a character key must share the key's rectangle exactly: background,
// picture, both legends, shield and Pelmora label. For key 27 the legends are r53_2 and r66_2,
// from lowerOf and upperOf.
void TestFormKeyboard::characterKeyLayers()
{
    QFETCH(int, key);
    QFETCH(QRect, rect);

    const QString lower = name("r", lowerOf(key), "_2");
    const QString upper = name("r", upperOf(key), "_2");
    const QStringList layers = {name("bg", key),     name("img", key), lower, upper,
                                name("shield", key), name("u", key)};
    for (const QString &layer : layers) {
        QLabel *l = labelNamed(layer);
        // A missing label fails with its object name as the message instead of dereferencing null
        // below.
        QVERIFY2(l, qPrintable(layer));
        QCOMPARE(l->geometry(), rect);
        QCOMPARE(l->frameShape(), QFrame::Box);
        QVERIFY(l->hasMouseTracking());
        QCOMPARE(l->margin(), 0);
        QVERIFY(!l->isHidden());
        QVERIFY(l->isEnabled());
    }

    // The backslash key's cover reaches 2 px past the key.
    QLabel *cover = labelNamed(name("displayNone", key));
    QVERIFY(cover);
    // With key 42's QRect(986, 454, 72, 54), the expected cover is QRect(986, 454, 74, 54); every
    // other cover matches its key exactly.
    QCOMPARE(cover->geometry(), key == 42 ? rect.adjusted(0, 0, 2, 0) : rect);
    QCOMPARE(cover->styleSheet(), QStringLiteral("background-color: rgb(0, 0, 0);"));
    QCOMPARE(cover->alignment(), Qt::AlignCenter);

    QCOMPARE(labelNamed(name("bg", key))->alignment(), Qt::AlignCenter);
    QCOMPARE(labelNamed(name("bg", key))->styleSheet(), QString());
    QCOMPARE(labelNamed(name("img", key))->alignment(), Qt::AlignCenter);
    QCOMPARE(labelNamed(name("img", key))->styleSheet(), QString());
    // The lower legend sits bottom-right and the upper one top-right of the same square, so both
    // show on one key without overlapping.
    QCOMPARE(labelNamed(lower)->alignment(), Qt::AlignRight | Qt::AlignBottom);
    QCOMPARE(labelNamed(upper)->alignment(), Qt::AlignRight | Qt::AlignTop);

    // Shields align top-left except on key 6 (bottom-right) and key 10 (bottom-left), the keys
    // that carry the home-row marks.
    Qt::Alignment shieldAlignment = Qt::AlignLeft | Qt::AlignTop;
    if (key == 6)
        shieldAlignment = Qt::AlignRight | Qt::AlignBottom;
    if (key == 10)
        shieldAlignment = Qt::AlignLeft | Qt::AlignBottom;
    QCOMPARE(labelNamed(name("shield", key))->alignment(), shieldAlignment);
    QCOMPARE(labelNamed(name("shield", key))->styleSheet(), QString());

    QLabel *pelmora = labelNamed(name("u", key));
    QCOMPARE(pelmora->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // The expected text keeps its run of spaces; comparison is exact, not by parsed style.
    QCOMPARE(pelmora->styleSheet(), QStringLiteral("background-color:   transparent;"));

    // Legends are 16 pt Calibri but for u (14 pt) and n, o (family only).
    const QFont lowerFont = labelNamed(lower)->font();
    QCOMPARE(lowerFont.family(), QStringLiteral("Calibri"));
    // lowerOf(key) equals the key number for keys 1..26, so these branches select keys 21, 14 and
    // 15.
    if (lowerOf(key) == 21) {
        QCOMPARE(lowerFont.pointSize(), 14);
    } else if (lowerOf(key) == 14 || lowerOf(key) == 15) {
        // The size bit missing from the font's resolve mask means no point size was set explicitly
        // on this label.
        QVERIFY(!(lowerFont.resolve() & QFont::SizeResolved));
    } else {
        QCOMPARE(lowerFont.pointSize(), 16);
        // Weight 50 is QFont::Normal on the Qt 5 weight scale.
        QCOMPARE(lowerFont.weight(), 50);
    }
    // Upper legends are uniformly 16 pt, neither bold nor italic, with no per-key exceptions.
    QCOMPARE(labelNamed(upper)->font().pointSize(), 16);
    QVERIFY(!labelNamed(upper)->font().bold());
    QVERIFY(!labelNamed(upper)->font().italic());
    // The key background sets the Calibri family but no explicit size.
    QVERIFY(!(labelNamed(name("bg", key))->font().resolve() & QFont::SizeResolved));
    QCOMPARE(labelNamed(name("bg", key))->font().family(), QStringLiteral("Calibri"));
}

void TestFormKeyboard::specialKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QRect>("rect");
    // QMap iterates in ascending key order, so rows run from 48 to 54 and are named from
    // specialNames.
    for (auto it = specialRects.cbegin(); it != specialRects.cend(); ++it)
        QTest::newRow(qPrintable(specialNames.value(it.key()))) << it.key() << it.value();
}

// Unlike on character keys, a special key's cover shares the key's rectangle exactly, and all four
// layers must be centred.
void TestFormKeyboard::specialKeys()
{
    QFETCH(int, key);
    QFETCH(QRect, rect);

    const QString keyName = specialNames.value(key);
    for (const QString &layer : {"bg" + keyName, "img" + keyName, "label" + keyName,
                                 name("displayNone", key)}) {
        QLabel *l = labelNamed(layer);
        QVERIFY2(l, qPrintable(layer));
        QCOMPARE(l->geometry(), rect);
        QCOMPARE(l->frameShape(), QFrame::Box);
        QVERIFY(l->hasMouseTracking());
        QCOMPARE(l->alignment(), Qt::AlignCenter);
        QCOMPARE(l->margin(), 0);
    }
    // Only the space bar's picture and caption have a (white) text colour.
    const QString white = key == 54 ? QStringLiteral(" \ncolor: rgb(255, 255, 255);") : QString();
    QCOMPARE(labelNamed("img" + keyName)->styleSheet(), white);
    QCOMPARE(labelNamed("label" + keyName)->styleSheet(), white);
    QCOMPARE(labelNamed("bg" + keyName)->styleSheet(), QString());
    // Special keys have no shield.
    QVERIFY(!labelNamed("shield" + keyName));
}

// The three marks have literal rectangles; the closing block then ties each one to its key's
// background. For example, key 6 is index 3 of the home row: 274 + 62 * 3 = 460.
void TestFormKeyboard::homeRowMarks()
{
    struct Mark
    {
        const char *name;
        QRect rect;
        Qt::Alignment alignment;
    };
    const Mark marks[] = {
        {"underScoreLeft", QRect(460, 514, 54, 54), Qt::AlignRight | Qt::AlignBottom},
        {"underScoreRight", QRect(646, 514, 54, 54), Qt::AlignLeft | Qt::AlignBottom},
        {"r52_3", QRect(304, 574, 54, 54), Qt::AlignLeft | Qt::AlignTop},
    };
    for (const Mark &m : marks) {
        QLabel *l = labelNamed(m.name);
        QVERIFY2(l, m.name);
        QCOMPARE(l->geometry(), m.rect);
        QCOMPARE(l->alignment(), m.alignment);
        QCOMPARE(l->frameShape(), QFrame::Box);
        QVERIFY(l->hasMouseTracking());
    }
    // They lie exactly on the keys F, J and Z.
    QCOMPARE(labelNamed("underScoreLeft")->geometry(), labelNamed("bg6")->geometry());
    QCOMPARE(labelNamed("underScoreRight")->geometry(), labelNamed("bg10")->geometry());
    QCOMPARE(labelNamed("r52_3")->geometry(), labelNamed("bg26")->geometry());
}

// Pelmora labels of the special keys. Each top edge is past the 695 px window height, unlike
// u1..u47, which characterKeyLayers places on their keys.
void TestFormKeyboard::parkedPelmoraLabels_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("u48") << 48 << QRect(970, 1466, 104, 54);
    QTest::newRow("u49") << 49 << QRect(164, 1526, 86, 54);
    QTest::newRow("u50") << 50 << QRect(164, 1586, 118, 54);
    QTest::newRow("u51") << 51 << QRect(972, 1586, 102, 54);
    QTest::newRow("u52") << 52 << QRect(164, 1646, 148, 54);
    QTest::newRow("u53") << 53 << QRect(940, 1646, 134, 54);
    // The space bar's label is 41 px high instead of 54 and shifted 14 px instead of 16: 474 + 14
    // = 488 and 634 + 1072 = 1706.
    QTest::newRow("u54 is lower") << 54 << QRect(488, 1706, 228, 41);
}

// Compares each literal rectangle with one derived from keyRect. For u48, the key corner (954,
// 394) plus (16, 1072) gives (970, 1466).
void TestFormKeyboard::parkedPelmoraLabels()
{
    QFETCH(int, key);
    QFETCH(QRect, rect);
    QLabel *l = labelNamed(name("u", key));
    QVERIFY(l);
    QCOMPARE(l->geometry(), rect);
    QVERIFY(l->geometry().top() >= 695);
    QCOMPARE(l->alignment(), Qt::AlignCenter);
    // Two background-color declarations separated by blank lines, compared as exact text.
    QCOMPARE(l->styleSheet(), QStringLiteral("background-color:   transparent;\n\n\n\n"
                                             "background-color: rgb(85, 0, 127);\n\n"));
    QCOMPARE(l->frameShape(), QFrame::Box);
    QVERIFY(!l->isHidden());
    // Moved 16 px right (the space bar's 14) and 1072 px down from the key.
    const QRect k = keyRect(key);
    QCOMPARE(l->pos(), k.topLeft() + QPoint(key == 54 ? 14 : 16, 1072));
}

// Top-left corners of the 96 px pulse squares, grouped by row y. Each pair is a key number and its
// x, with the row's special keys at its ends and the space bar alone at y 606.
void TestFormKeyboard::pulseLabels_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("pos");
    const struct
    {
        int y;
        QList<QPair<int, int>> keyX;
    } rows[] = {
        {373, {{27, 130}, {28, 188}, {29, 252}, {30, 316}, {31, 376}, {32, 438}, {33, 502},
               {34, 560}, {35, 630}, {36, 686}, {37, 750}, {38, 812}, {39, 870}, {48, 956}}},
        {432, {{49, 144}, {17, 220}, {23, 282}, {5, 344}, {18, 406}, {20, 468}, {25, 528},
               {21, 590}, {9, 654}, {15, 716}, {16, 778}, {40, 838}, {41, 900}, {42, 976}}},
        {491, {{50, 160}, {1, 248}, {19, 312}, {4, 376}, {6, 436}, {7, 498}, {8, 560},
               {10, 622}, {11, 684}, {12, 746}, {43, 808}, {44, 870}, {51, 956}}},
        {553, {{52, 172}, {26, 286}, {24, 346}, {3, 408}, {22, 470}, {2, 532}, {14, 594},
               {13, 656}, {45, 718}, {46, 780}, {47, 840}, {53, 940}}},
        {606, {{54, 542}}},
    };
    int count = 0;
    for (const auto &row : rows) {
        for (const auto &kx : row.keyX) {
            QTest::newRow(qPrintable(name("pulsate", kx.first))) << kx.first
                                                                 << QPoint(kx.second, row.y);
            ++count;
        }
    }
    // The total must be 54, one row for each pulse label from 1 to 54.
    QCOMPARE(count, 54);
}

// Every pulse is a 96 by 96 square. For key 27, pos (130, 373) against key corner (148, 394) gives
// offsets 18 and 21, and 130 + 96 = 226 passes the key's right edge at 202.
void TestFormKeyboard::pulseLabels()
{
    QFETCH(int, key);
    QFETCH(QPoint, pos);
    QLabel *l = labelNamed(name("pulsate", key));
    QVERIFY(l);
    QCOMPARE(l->geometry(), QRect(pos, QSize(96, 96)));
    QCOMPARE(l->alignment(), Qt::AlignCenter);
    QCOMPARE(l->frameShape(), QFrame::Box);
    QVERIFY(l->hasMouseTracking());
    QVERIFY(l->text().isEmpty());
    QVERIFY(!l->isHidden());
    // Only the pulse of F is rounded.
    QCOMPARE(l->styleSheet(),
             key == 6 ? QStringLiteral("background-color: transparent;\n \n\nborder-radius: 20px;")
                      : QStringLiteral("background-color: transparent;"));
    // A character key's pulse reaches beyond its key on every side.
    if (key <= 47) {
        // Special keys are skipped; all of them except Tab are wider than the 96 px pulse and
        // could not fit inside it.
        const QRect k = keyRect(key);
        QVERIFY(l->geometry().contains(k));
        // Key 42 gives 986 - 976 = 10, exactly the lower bound of the left offset.
        QVERIFY(k.left() - pos.x() >= 10 && k.left() - pos.x() <= 26);
        QVERIFY(k.top() - pos.y() >= 21 && k.top() - pos.y() <= 23);
    }
}

// Each run is a range of consecutive character numbers laid out left to right in 28 px cells
// starting at (x, y). Rows sit at y 266 (A..Z), 294 (a..z), 330 and 358; the last two are split
// into groups with gaps between them.
void TestFormKeyboard::alphabetBar_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<QRect>("rect");
    const struct
    {
        int first, last, x, y;
    } runs[] = {
        {27, 52, 214, 266}, {1, 26, 214, 294},  {66, 78, 186, 330}, {87, 89, 634, 330},
        {90, 91, 776, 330}, {92, 94, 886, 330}, {53, 65, 186, 358}, {79, 81, 634, 358},
        {82, 83, 776, 358}, {84, 86, 886, 358},
    };
    for (const auto &run : runs) {
        for (int n = run.first; n <= run.last; ++n) {
            QTest::newRow(qPrintable(name("r", n)))
                << n << QRect(run.x + 28 * (n - run.first), run.y, 28, 28);
        }
    }
    // Literal end-of-row rectangles cross-check the run arithmetic: Z is 52, and 214 + 28 * 25 =
    // 914.
    QTest::newRow("Z ends row 1") << 52 << QRect(914, 266, 28, 28);
    // ? is 94, the third cell of the run that starts at 886: 886 + 28 * 2 = 942.
    QTest::newRow("? ends row 3") << 94 << QRect(942, 330, 28, 28);
    // = is 65, the last cell of the run from 53: 186 + 28 * 12 = 522.
    QTest::newRow("= ends the first group of row 4") << 65 << QRect(522, 358, 28, 28);
}

// A cell and its background overlap exactly and share alignment, frame, mouse tracking, drop
// acceptance and visibility.
void TestFormKeyboard::alphabetBar()
{
    QFETCH(int, character);
    QFETCH(QRect, rect);
    QLabel *cell = labelNamed(name("r", character));
    QLabel *bg = labelNamed(name("r", character, "bg"));
    QVERIFY(cell && bg);

    for (QLabel *l : {cell, bg}) {
        QCOMPARE(l->geometry(), rect);
        QCOMPARE(l->alignment(), Qt::AlignHCenter | Qt::AlignBottom);
        QCOMPARE(l->frameShape(), QFrame::Box);
        QVERIFY(l->hasMouseTracking());
        QVERIFY(l->acceptDrops());
        QVERIFY(!l->isHidden());
    }

    // Margins lift a..z, A..G, { and } 2 px; b alone has 3, its background 4.
    const int margin = (character <= 33 || character == 87 || character == 88) ? 4 : 2;
    QCOMPARE(cell->margin(), character == 2 ? 3 : margin);
    QCOMPARE(bg->margin(), margin);

    // Every background is black, while cells default to an empty style sheet except the seven
    // black ones and a transparent z.
    QCOMPARE(bg->styleSheet(), QStringLiteral("background-color: black;"));
    const QList<int> black = {15, 31, 48, 59, 64, 81, 90};
    QString cellStyle;
    if (black.contains(character))
        cellStyle = QStringLiteral("background-color: rgb(0, 0, 0);");
    else if (character == 26)
        cellStyle = QStringLiteral("background-color: transparent;");
    QCOMPARE(cell->styleSheet(), cellStyle);

    // Cells use 14 pt at normal weight; their backgrounds set only the family.
    QCOMPARE(cell->font().pointSize(), 14);
    QCOMPARE(cell->font().weight(), 50);
    QVERIFY(!cell->font().bold());
    QCOMPARE(bg->font().family(), QStringLiteral("Calibri"));
    QVERIFY(!(bg->font().resolve() & QFont::SizeResolved));
}

// Each row gives an object name, its rectangle and its exact style-sheet text.
void TestFormKeyboard::guideBars_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("style");

    const QString blue = QStringLiteral("background-color: rgb(0, 0, 255);");
    // The x positions of v1..v29 in member order, not sorted. Every vertical bar is 5 px wide and
    // spans the full 695 px height from y 0.
    const int vx[] = {314, 592, 468, 438, 404, 500, 562, 624, 714, 686, 748, 810, 654, 776, 838,
                      282, 376, 530, 344, 250, 158, 190, 75,  872, 900, 934, 964, 942, 1040};
    for (int i = 1; i <= 29; ++i) {
        QString style = blue;
        // v9 alone follows the blue with a repeating radial gradient declaration.
        if (i == 9) {
            style = "background-color: rgb(0, 0, 255);\n\nbackground-color:  qradialgradient("
                    "spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,  "
                    "    stop: 0 gold,      stop: 1 black);\n\n\n\n";
        }
        QTest::newRow(qPrintable(name("v", i))) << name("v", i) << QRect(vx[i - 1], 0, 5, 695)
                                                << style;
    }

    // The style of the Nth horizontal pair, shared by hN and hN_2.
    const QString styles[] = {
        "background-color: rgb(0, 0, 255);\n\nbackground-color: qlineargradient(x1: 0, y1: 0,   "
        "x2: 1,      y2: 0,  \nstop: 0 gold,      stop: 1 black);",
        "background-color: rgb(0, 0, 255);\n\nbackground-color: qlineargradient(x1: .8, y1: .8,   "
        "x2: 0,   y2: 0,  \nstop: 0 gold,      stop: 1 black);",
        "background-color: rgb(0, 0, 255);\n\nbackground-color: qlineargradient(x1: 0, y1: 0, x2: "
        "0, y2: 1,\nstop: 0 gold,      stop: 1 black);",
        "background-color: rgb(0, 0, 255);\n\n background-color:  qradialgradient( cx:  .5,    "
        "cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,  \n    \nstop: 0 gold,      stop: 1    "
        "black          );",
    };
    // Horizontal bars span the full 1211 px width; hN sits 30, 31, 32 and 30 px below hN_2 for N =
    // 1 to 4.
    const int hy[] = {434, 494, 556, 614};
    const int h2y[] = {404, 463, 524, 584};
    for (int i = 1; i <= 4; ++i) {
        QTest::newRow(qPrintable(name("h", i)))
            << name("h", i) << QRect(0, hy[i - 1], 1211, 5) << styles[i - 1];
        QTest::newRow(qPrintable(name("h", i, "_2")))
            << name("h", i, "_2") << QRect(0, h2y[i - 1], 1211, 5) << styles[i - 1];
    }
}

// Guide bars differ from key layers: no frame, no mouse tracking and no text, yet they are shown.
void TestFormKeyboard::guideBars()
{
    QFETCH(QString, bar);
    QFETCH(QRect, rect);
    QFETCH(QString, style);
    QLabel *l = labelNamed(bar);
    QVERIFY(l);
    QCOMPARE(l->geometry(), rect);
    QCOMPARE(l->styleSheet(), style);
    QCOMPARE(l->frameShape(), QFrame::NoFrame);
    QVERIFY(!l->hasMouseTracking());
    QVERIFY(l->text().isEmpty());
    QVERIFY(!l->isHidden());
}

// The metaObject comparison demands exactly QLabel, so a subclass fails. Looking the name up again
// must return the same pointer, and a set of names as large as the list proves every object name
// is distinct.
void TestFormKeyboard::membersAndClasses()
{
    // Every member points to the direct child of that name, a plain QLabel.
    const QList<QPair<QLabel *, QString>> members = keyboardWidgets();
    // 141 + 162 + 282 + 37 + 24 = 646.
    QCOMPARE(members.size(), 47 * 3 + 54 * 3 + 94 * 3 + 37 + 24);
    QSet<QString> names;
    for (const auto &m : members) {
        QVERIFY2(m.first, qPrintable(m.second));
        QCOMPARE(m.first->objectName(), m.second);
        QCOMPARE(m.first->metaObject(), &QLabel::staticMetaObject);
        QCOMPARE(m.first->parentWidget(), ui.centralWidget);
        QCOMPARE(labelNamed(m.second), m.first);
        names.insert(m.second);
    }
    QCOMPARE(names.size(), members.size());
}

// Character n sits at index n - 1: a..z are 1..26 and A..Z are 27..52, followed by the number row,
// its shifted row and the punctuation groups 79..86 and 87..94.
void TestFormKeyboard::cellTexts()
{
    const QString characters = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ`1234567890-=~!@#$%^&*()_+"
        "[]\\;',./{}|:\"<>?");
    QCOMPARE(characters.size(), 94);
    for (int n = 1; n <= 94; ++n)
        QCOMPARE(ui.r[n]->text(), QString(characters.at(n - 1)));
    // Spot checks at the escaped positions confirm that each escape in the literal counts as one
    // character.
    QCOMPARE(ui.r[53]->text(), QStringLiteral("`"));
    QCOMPARE(ui.r[81]->text(), QStringLiteral("\\"));
    QCOMPARE(ui.r[91]->text(), QStringLiteral("\""));
    for (int n = 1; n <= 94; ++n)
        QVERIFY(ui.rbg[n]->text().isEmpty());
}

// Legends are the cell's character padded with spaces. Lower legends, the lowerOf ranges 1..26,
// 53..65 and 79..86, get one trailing space; upper ones get a space on each side.
void TestFormKeyboard::legendTexts()
{
    for (int n = 1; n <= 94; ++n) {
        const QString c = ui.r[n]->text();
        const bool lower = n <= 26 || (n >= 53 && n <= 65) || (n >= 79 && n <= 86);
        QString expected = lower ? c + " " : " " + c + " ";
        // Three legends break the pattern: the backtick, though lower, gets both spaces; !, though
        // upper, gets only the trailing one; and the backslash gets two trailing spaces.
        if (n == 53)
            expected = QStringLiteral(" ` ");
        else if (n == 67)
            expected = QStringLiteral("! ");
        else if (n == 81)
            expected = QStringLiteral("\\  ");
        QCOMPARE(ui.r_2[n]->text(), expected);
    }
    // Literal checks at the start of each range: 1, 27, 66, 79 and 87.
    QCOMPARE(ui.r_2[1]->text(), QStringLiteral("a "));
    QCOMPARE(ui.r_2[27]->text(), QStringLiteral(" A "));
    QCOMPARE(ui.r_2[66]->text(), QStringLiteral(" ~ "));
    QCOMPARE(ui.r_2[79]->text(), QStringLiteral("[ "));
    QCOMPARE(ui.r_2[87]->text(), QStringLiteral(" { "));
}

// Each Pelmora label shows its own key number, from "1" to "54", while pulse labels, covers,
// backgrounds, pictures and shields stay empty.
void TestFormKeyboard::otherTexts()
{
    for (int k = 1; k <= 54; ++k) {
        QCOMPARE(ui.u[k]->text(), QString::number(k));
        QVERIFY(ui.pulsate[k]->text().isEmpty());
        QVERIFY(ui.displayNone[k]->text().isEmpty());
    }
    for (int k = 1; k <= 47; ++k) {
        QVERIFY(ui.bg[k]->text().isEmpty());
        QVERIFY(ui.img[k]->text().isEmpty());
        QVERIFY(ui.shield[k]->text().isEmpty());
    }
    // Both Shift keys share one caption; the other captions differ from their object names only in
    // spacing or capitalisation.
    const QMap<int, QString> captions = {
        {48, "Backspace"}, {49, "Tab"},   {50, "Caps Lock"}, {51, "Enter"},
        {52, "Shift"},     {53, "Shift"}, {54, "Spacebar"},
    };
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        const QString keyName = specialNames.value(it.key());
        QCOMPARE(labelNamed("label" + keyName)->text(), it.value());
        QVERIFY(labelNamed("bg" + keyName)->text().isEmpty());
        QVERIFY(labelNamed("img" + keyName)->text().isEmpty());
    }
    // Each underscore has two spaces on its far side, and r52_3 is blank.
    QCOMPARE(ui.underScoreLeft->text(), QStringLiteral("_  "));
    QCOMPARE(ui.underScoreRight->text(), QStringLiteral("  _"));
    QVERIFY(ui.r52_3->text().isEmpty());
}

// Ui_pelmora::centralStackingOrder lists 872 distinct names, with wallpaper first and frame_37
// last.
void TestFormKeyboard::stackingListIsComplete()
{
    const QStringList order = Ui_pelmora::centralStackingOrder();
    QCOMPARE(order.size(), 872);
    QCOMPARE(QSet<QString>(order.begin(), order.end()).size(), 872);
    QCOMPARE(order.first(), QStringLiteral("wallpaper"));
    QCOMPARE(order.last(), QStringLiteral("frame_37"));

    // Every widget of the keyboard area is in the list.
    for (const auto &widget : keyboardWidgets())
        QVERIFY2(order.contains(widget.second), qPrintable(widget.second));

    // The central widget's children that the list names stand in list order.
    QStringList stacked;
    // In Qt a widget's children list runs in painting order, so later entries are drawn on top.
    for (QObject *child : ui.centralWidget->children()) {
        if (order.contains(child->objectName()))
            stacked << child->objectName();
    }
    // Filtering both sides down to the names they share compares relative order only; names found
    // on just one side do not fail the test.
    QStringList expected;
    for (const QString &n : order) {
        if (ui.centralWidget->findChild<QObject *>(n, Qt::FindDirectChildrenOnly))
            expected << n;
    }
    QCOMPARE(stacked, expected);
}

// Pairs that pin specific overlaps, each meaning the first has a strictly lower stacking index
// than the second.
void TestFormKeyboard::stackingPairs_data()
{
    QTest::addColumn<QString>("below");
    QTest::addColumn<QString>("above");
    const char *pairs[][2] = {
        // A picture on key 28 hides both its legends.
        {"r54_2", "img28"},
        {"r67_2", "img28"},
        {"shield39", "r67_2"},
        {"img28", "shield28"},
        {"shield28", "shield10"},
        {"shield10", "shield6"},
        {"shield6", "shield26"},
        // A picture on the space bar covers its caption.
        {"labelSpacebar", "imgSpacebar"},
        {"bgSpacebar", "labelSpacebar"},
        {"bgSpacebar", "pulsate35"},
        {"labelSpacebar", "pulsate35"},
        {"bg27", "pulsate35"},
        {"pulsate1", "imgSpacebar"},
        {"pulsate1", "bg28"},
        // Home-row marks above the legends of F and J, below their shields.
        {"r6_2", "underScoreLeft"},
        {"r32_2", "underScoreLeft"},
        {"shield4", "underScoreLeft"},
        {"underScoreLeft", "shield6"},
        {"r10_2", "underScoreRight"},
        {"r36_2", "underScoreRight"},
        {"shield8", "underScoreRight"},
        {"underScoreRight", "shield10"},
        // The blank label on Z.
        {"r26_2", "r52_3"},
        {"r52_2", "r52_3"},
        {"r52_3", "shield26"},
        // Pulse labels among themselves: later ones are drawn on top.
        {"pulsate35", "pulsate9"},
        {"pulsate27", "pulsate53"},
        {"pulsate28", "pulsate54"},
        {"pulsate18", "pulsate1"},
        // Covers over the shields, guide bars over the covers, the Pelmora row last.
        {"shield26", "displayNone1"},
        {"displayNone54", "h1"},
        {"h1", "v1"},
        {"v1", "h2"},
        {"h4", "v4"},
        {"v4", "v3"},
        {"v2", "v5"},
        {"v19", "h1_2"},
        {"h4_2", "v20"},
        {"v29", "u1"},
    };
    // Row names read "<below> below <above>".
    for (const auto &p : pairs)
        QTest::newRow(qPrintable(QString("%1 below %2").arg(p[0], p[1]))) << p[0] << p[1];
}

// stackIndex comes from windowfixture.h. Both indices must be non-negative and the first strictly
// smaller; a failure reports both names with their indices.
void TestFormKeyboard::stackingPairs()
{
    QFETCH(QString, below);
    QFETCH(QString, above);
    const int b = stackIndex(ui.centralWidget, below);
    const int a = stackIndex(ui.centralWidget, above);
    QVERIFY(b >= 0 && a >= 0);
    QVERIFY2(b < a, qPrintable(QString("%1 at %2, %3 at %4").arg(below).arg(b).arg(above).arg(a)));
}

// For each character key, the expected order from bottom to top is pulse, background, picture,
// lower legend, upper legend, shield, cover and Pelmora label. Key 28's legends are r54_2 and
// r67_2, the same names stackingPairs puts below img28.
void TestFormKeyboard::layersOfEveryKey()
{
    for (int k = 1; k <= 47; ++k) {
        const int pulse = stackIndex(ui.centralWidget, name("pulsate", k));
        const int bg = stackIndex(ui.centralWidget, name("bg", k));
        const int img = stackIndex(ui.centralWidget, name("img", k));
        const int lower = stackIndex(ui.centralWidget, name("r", lowerOf(k), "_2"));
        const int upper = stackIndex(ui.centralWidget, name("r", upperOf(k), "_2"));
        const int shield = stackIndex(ui.centralWidget, name("shield", k));
        const int cover = stackIndex(ui.centralWidget, name("displayNone", k));
        const int pelmora = stackIndex(ui.centralWidget, name("u", k));
        const QByteArray key = name("key ", k).toLatin1();
        // Key 27's background lies below the pulse labels.
        QVERIFY2(k == 27 ? bg < pulse : pulse < bg, key);
        QVERIFY2(bg < img, key);
        // Key 28's picture lies above its legends.
        QVERIFY2(k == 28 ? upper < img : img < lower, key);
        QVERIFY2(lower < upper, key);
        // Taking the larger of picture and upper legend keeps this check valid for key 28's
        // reversed order.
        QVERIFY2(std::max({img, upper}) < shield, key);
        QVERIFY2(shield < cover && cover < pelmora, key);
    }
    // For special keys the order is pulse, background, picture, caption, cover and Pelmora label;
    // only the space bar puts its background below its pulse and its caption below its picture.
    for (int k = 48; k <= 54; ++k) {
        const QString keyName = specialNames.value(k);
        const int pulse = stackIndex(ui.centralWidget, name("pulsate", k));
        const int bg = stackIndex(ui.centralWidget, "bg" + keyName);
        const int img = stackIndex(ui.centralWidget, "img" + keyName);
        const int caption = stackIndex(ui.centralWidget, "label" + keyName);
        const int cover = stackIndex(ui.centralWidget, name("displayNone", k));
        const int pelmora = stackIndex(ui.centralWidget, name("u", k));
        const QByteArray key = keyName.toLatin1();
        QVERIFY2(k == 54 ? bg < pulse : pulse < bg, key);
        QVERIFY2(bg < img, key);
        QVERIFY2(k == 54 ? caption < img : img < caption, key);
        QVERIFY2(std::max(img, caption) < cover && cover < pelmora, key);
    }
}

// Finds the lowest and highest stacking indices among the 54 pulse labels, then requires every
// Alphabet Bar cell to sit below all pulses and every key background except key 27 and the space
// bar to sit above them.
void TestFormKeyboard::pulseLabelsAboveAlphabetBarAndBelowKeys()
{
    // Start values that any real index replaces on the first pass.
    int lowestPulse = INT_MAX;
    int highestPulse = -1;
    for (int k = 1; k <= 54; ++k) {
        lowestPulse = std::min(lowestPulse, stackIndex(ui.centralWidget, name("pulsate", k)));
        highestPulse = std::max(highestPulse, stackIndex(ui.centralWidget, name("pulsate", k)));
    }
    const int wallpaper = stackIndex(ui.centralWidget, "wallpaper");
    for (int n = 1; n <= 94; ++n) {
        const int cell = stackIndex(ui.centralWidget, name("r", n));
        const int bg = stackIndex(ui.centralWidget, name("r", n, "bg"));
        QVERIFY2(bg < cell, qPrintable(name("r", n)));
        QVERIFY2(cell < lowestPulse, qPrintable(name("r", n)));
        // The wallpaper is optional here; its order is checked only when stackIndex finds it.
        if (wallpaper >= 0)
            QVERIFY(wallpaper < bg);
    }
    // Every other key background lies above every pulse label.
    for (int k = 1; k <= 47; ++k) {
        if (k != 27)
            QVERIFY2(highestPulse < stackIndex(ui.centralWidget, name("bg", k)), qPrintable(name("bg", k)));
    }
    // The loop stops at 53, leaving out the space bar, whose background lies below its pulse.
    for (int k = 48; k <= 53; ++k)
        QVERIFY(highestPulse < stackIndex(ui.centralWidget, "bg" + specialNames.value(k)));
}

// Each row expects the exact declaration text for one selector, leading and trailing spaces and
// newlines included.
void TestFormKeyboard::windowStyleRules_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("declarations");

    const QString panel = "  border-radius:  15px;  border:1px solid black;";
    QTest::newRow("first panel") << "QFrame#frameFonts" << panel;
    QTest::newRow("last panel frame") << "QFrame#frameLinehighlight" << panel;
    QTest::newRow("tab widget") << "QTabWidget#tabWidget" << panel;
    QTest::newRow("every label")
        << "QLabel"
        << " \nfont-size: 20px;\nbackground-color: transparent;\ncolor: white;\n"
           "border-width:  1px;\nborder-color: black; \nborder-radius: 10px; \n"
           "font-family: Calibri;\n";
    QTest::newRow("wallpaper") << "QLabel#wallpaper" << "     border:none;   border-radius: 0px; ";
    const QString walkLabel = "    color: blue;                font: 10.5pt \"MS Shell Dlg 2\";     "
                              "font-weight: bold;       ";
    QTest::newRow("rEverything") << "QLabel#rEverything" << walkLabel;
    QTest::newRow("rVowels") << "QLabel#rVowels" << walkLabel;
    const QString wingdings = "  font: 18pt \"Wingdings 3\";      ";
    const QString webdings = "  font: 16pt \"Webdings \";      ";
    QTest::newRow("pbForwardVowels") << "QPushButton#pbForwardVowels" << wingdings;
    QTest::newRow("pbReverseAll") << "QPushButton#pbReverseAll" << wingdings;
    QTest::newRow("pbRandomVowels") << "QPushButton#pbRandomVowels" << webdings;
    QTest::newRow("pbRandomAll") << "QPushButton#pbRandomAll" << webdings;
    QTest::newRow("pbForwardVowels_2") << "QPushButton#pbForwardVowels_2" << wingdings;
    QTest::newRow("pbReverseVowels_2") << "QPushButton#pbReverseVowels_2" << wingdings;
    QTest::newRow("pbRandomVowels_2") << "QPushButton#pbRandomVowels_2" << webdings;
    QTest::newRow("every push button")
        << "QPushButton" << " text-align: center; font: 9pt \"MS Shell Dlg 2\"; ";
    const QString field = " border: 2px solid grey; background-color: white; color: black;";
    QTest::newRow("leMatch") << "QLineEdit#leMatch" << field;
    QTest::newRow("leUser") << "QLineEdit#leUser" << field;
    // The two count labels use the field declarations plus one trailing space.
    QTest::newRow("labelCorrect") << "QLabel#labelCorrect" << field + " ";
    QTest::newRow("labelIncorrect") << "QLabel#labelIncorrect" << field + " ";
    const QString black = " background-color:  black; ";
    QTest::newRow("bgTab") << "QLabel#bgTab" << black;
    QTest::newRow("bgSpacebar") << "QLabel#bgSpacebar" << black;
    QTest::newRow("bg1") << "QLabel#bg1" << black;
    QTest::newRow("bg47") << "QLabel#bg47" << black;
    const QString arial = " background-color: black;                font: 10pt \"arial unicode ms\"; ";
    QTest::newRow("rcRussian") << "QLabel#rcRussian" << arial;
    QTest::newRow("rcEnglish") << "QLabel#rcEnglish" << arial;
    QTest::newRow("rcBoth") << "QLabel#rcBoth"
                            << "                                                           "
                               "font: 10pt \"arial unicode ms\"; ";
    const QString cell =
        " background-color: transparent;   color: rgb(255, 255, 255);    font: 13.5pt Calibri; ";
    QTest::newRow("r1") << "QLabel#r1" << cell;
    QTest::newRow("r94") << "QLabel#r94" << cell;
    const QString legend = " background-color: transparent;     font: 16pt Calibri;    ";
    QTest::newRow("r1_2") << "QLabel#r1_2" << legend;
    QTest::newRow("r14_2") << "QLabel#r14_2" << legend;
    QTest::newRow("r20_2") << "QLabel#r20_2" << legend;
    // Among the legend rules, only u's is 14 pt, matching the font characterKeyLayers checks on
    // key 21.
    QTest::newRow("r21_2 is smaller")
        << "QLabel#r21_2" << " background-color: transparent;     font: 14pt Calibri;    ";
    QTest::newRow("r22_2") << "QLabel#r22_2" << legend;
    QTest::newRow("r94_2") << "QLabel#r94_2" << legend;
    QTest::newRow("f1") << "QLabel#f1" << " color:#6e6e6e;";
    QTest::newRow("f19") << "QLabel#f19" << " color:#6e6e6e;";
}

// Fails unless exactly one rule has this selector, so a duplicated selector fails just like a
// missing one.
void TestFormKeyboard::windowStyleRules()
{
    QFETCH(QString, selector);
    QFETCH(QString, declarations);
    const auto rules = rulesOf(Ui_pelmora::windowStyleSheet());
    int found = 0;
    for (const auto &rule : rules) {
        if (rule.first == selector) {
            QCOMPARE(rule.second, declarations);
            ++found;
        }
    }
    QCOMPARE(found, 1);
}

void TestFormKeyboard::windowStyleOrder()
{
    // Collects selectors in the order they appear in the sheet; all 316 must be distinct.
    const auto rules = rulesOf(Ui_pelmora::windowStyleSheet());
    QStringList selectors;
    for (const auto &rule : rules)
        selectors << rule.first;

    // 21 panels, the label rule, 1 + 5 labels, 18 buttons, the button rule,
    // 2 fields, 2 counts, 54 key backgrounds, 4 rc labels, 94 cells, 94
    // legends and 19 font samples.
    QCOMPARE(selectors.size(), 316);
    QCOMPARE(QSet<QString>(selectors.begin(), selectors.end()).size(), 316);
    QCOMPARE(selectors.first(), QStringLiteral("QFrame#frameFonts"));
    QCOMPARE(selectors.last(), QStringLiteral("QLabel#f19"));

    // Groups in their order, and the legend of u in its place.
    const QStringList sequence = {
        "QFrame#frameFonts", "QFrame#frameLinehighlight", "QTabWidget#tabWidget", "QLabel",
        "QLabel#wallpaper", "QLabel#rEverything", "QPushButton#pbForwardVowels",
        "QPushButton#pbRandomVowels", "QPushButton#pbForwardVowels_2",
        "QPushButton#pbRandomVowels_2", "QPushButton", "QLineEdit#leMatch", "QLabel#labelCorrect",
        "QLabel#bgTab", "QLabel#bgSpacebar", "QLabel#bg1", "QLabel#bg47", "QLabel#rcRussian",
        "QLabel#rcBoth", "QLabel#r1", "QLabel#r94", "QLabel#r1_2", "QLabel#r20_2",
        "QLabel#r21_2", "QLabel#r22_2", "QLabel#r94_2", "QLabel#f1", "QLabel#f19"};
    // indexOf returns -1 for an absent selector, which can never exceed previous, so a missing
    // entry fails just as an out-of-order one does.
    int previous = -1;
    for (const QString &s : sequence) {
        const int at = selectors.indexOf(s);
        QVERIFY2(at > previous, qPrintable(s));
        previous = at;
    }
}

// QTEST_MAIN supplies main, creating the application object the widgets need and running the
// private slots in declaration order.
QTEST_MAIN(TestFormKeyboard)
#include "tst_form_keyboard.moc"
