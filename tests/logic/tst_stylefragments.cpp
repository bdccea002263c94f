/*
 * Checks the style sheet fragments. fontFamilyCss turns a family name into one font-family
 * declaration, leaving some names bare and quoting the rest; fieldCss joins a start fragment, a
 * family declaration and a colour declaration with a fixed size and border tail. Exact-text rows
 * pin the output. The QLabel tests hand the fragment to Qt's style sheet engine and check that the
 * family reads back and that a colour declaration after it still applies. QTEST_MAIN builds the
 * application object those widgets need.
 */
#include "logic/stylefragments.h"

#include <QLabel>
#include <QtTest>

namespace sf = stylefragments;

class TestStyleFragments : public QObject
{
    Q_OBJECT

private slots:
    void fontFamily_data();
    void fontFamily();
    void hostileFamilyStaysInsideItsDeclaration_data();
    void hostileFamilyStaysInsideItsDeclaration();
    void randomNamesReadBackAsGiven();
    void fieldStyles();
};

void TestStyleFragments::fontFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("fragment");

    // Bare names keep their text as is. Quoted names use single quotes, or double quotes when the
    // name holds a single quote.
    QTest::newRow("Calibri") << "Calibri" << "font-family: Calibri;";
    QTest::newRow("blanks stay unquoted") << "Courier New" << "font-family: Courier New;";
    QTest::newRow("digits, dash, underscore") << "Noto Sans-CJK_2" << "font-family: Noto Sans-CJK_2;";
    QTest::newRow("letters of any script") << QString::fromUtf8("MS ゴシック")
                                           << QString::fromUtf8("font-family: MS ゴシック;");
    QTest::newRow("Latin-1 letter") << QString::fromUtf8("Bitstream V\u00e9ra")
                                    << QString::fromUtf8("font-family: 'Bitstream V\u00e9ra';");
    QTest::newRow("Modern No. 20") << "Modern No. 20" << "font-family: 'Modern No. 20';";
    QTest::newRow("Old Ruduzor Text MT") << "Old Ruduzor Text MT"
                                         << "font-family: 'Old Ruduzor Text MT';";
    QTest::newRow("near the quoted one") << "Old Ruduzor" << "font-family: Old Ruduzor;";
    QTest::newRow("other dotted name") << "Fira Code 5.2" << "font-family: 'Fira Code 5.2';";
    QTest::newRow("quote") << "O'Brien Sans" << "font-family: \"O'Brien Sans\";";
    // With both quotes in the name, the double quotes are dropped and the rest goes in double
    // quotes.
    QTest::newRow("both quotes") << "O'Brien \"Sans\"" << "font-family: \"O'Brien Sans\";";
    // Backslashes are dropped rather than escaped, so Font\41 becomes Font41 and no escape
    // sequence is left in the fragment.
    QTest::newRow("backslash dropped") << "A\\B" << "font-family: 'AB';";
    QTest::newRow("backslash before hex digits") << "Font\\41" << "font-family: 'Font41';";
    QTest::newRow("backslash before nothing") << "Font\\" << "font-family: 'Font';";
    QTest::newRow("semicolon") << "Evil; color: red" << "font-family: 'Evil; color: red';";
    QTest::newRow("brace") << "X} QLabel { color: red" << "font-family: 'X} QLabel { color: red';";
    QTest::newRow("line break dropped") << "Two\nLines" << "font-family: 'TwoLines';";
    QTest::newRow("empty") << "" << "font-family: '';";
    QTest::newRow("digit word") << "Wingdings 3" << "font-family: Wingdings 3;";
    QTest::newRow("lone dash") << "Foo - Bar" << "font-family: 'Foo - Bar';";
    QTest::newRow("double dash") << "A --b" << "font-family: 'A --b';";
    QTest::newRow("leading zero") << "Font 08" << "font-family: 'Font 08';";
    // The parser prints a number back with at most six digits.
    QTest::newRow("six digits") << "Font 999999" << "font-family: Font 999999;";
    // Seven digits and more are quoted, one past the six-digit bound.
    QTest::newRow("seven digits") << "Font 1000000" << "font-family: 'Font 1000000';";
    QTest::newRow("long number") << "Font 10000000" << "font-family: 'Font 10000000';";
    QTest::newRow("number with dash") << "A 1-2" << "font-family: 'A 1-2';";
    QTest::newRow("double blank") << "A  B" << "font-family: 'A  B';";
    QTest::newRow("weight word") << "Adobe Garamond Pro Bold"
                                 << "font-family: 'Adobe Garamond Pro Bold';";
    // Case does not matter for the known value. A known word or style word counts only as a whole
    // word, so Italics and Boldface stay bare.
    QTest::newRow("known value, any case") << "ON" << "font-family: 'ON';";
    QTest::newRow("style word") << "Lato Italic" << "font-family: 'Lato Italic';";
    QTest::newRow("style word inside a word") << "Italics" << "font-family: Italics;";
    QTest::newRow("known value inside a word") << "Boldface" << "font-family: Boldface;";
}

void TestStyleFragments::fontFamily()
{
    QFETCH(QString, family);
    QFETCH(QString, fragment);
    QCOMPARE(sf::fontFamilyCss(family), fragment);
}

// Each row holds only a name. The test checks that the name reads back whole and does not spill
// into the next declaration.
void TestStyleFragments::hostileFamilyStaysInsideItsDeclaration_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("semicolon") << "Evil; color: blue";
    QTest::newRow("brace") << "X} * { color: blue";
    QTest::newRow("quote and semicolon") << "It's; color: blue";
    // Names of harmless characters that the parser would still misread bare.
    QTest::newRow("lone dash") << "Foo - Bar";
    QTest::newRow("leading zero") << "Font 08";
    QTest::newRow("number with dash") << "A 1-2";
    QTest::newRow("digit word") << "Wingdings 3";
    QTest::newRow("comment opener") << "A /* B";
    QTest::newRow("Latin-1 letter") << QString::fromUtf8("Bitstream V\u00e9ra");
    QTest::newRow("double quote") << "Say \"Hi\"";
    QTest::newRow("right-to-left") << QString::fromUtf8("\u202e\u05d0\u05d1 x");
    // Words the parser turns into numbers of its own.
    QTest::newRow("weight word") << "Chaparral Pro Light";
    QTest::newRow("short value") << "on";
    QTest::newRow("value with dash") << "Small-Caps Sans";
    QTest::newRow("style word") << "Lato Italic";
    QTest::newRow("six digits") << "Font 999999";
    QTest::newRow("seven digits") << "Font 1000000";
}

// Qt's own style sheet parser reads the whole name as the family, and the
// declaration after it still applies.
void TestStyleFragments::hostileFamilyStaysInsideItsDeclaration()
{
    QFETCH(QString, family);
    QLabel label;
    // The colour declaration follows the fragment directly. If the name ended its declaration
    // early or broke the sheet, the label would not turn red. ensurePolished applies the sheet
    // without showing the label.
    label.setStyleSheet(sf::fontFamilyCss(family) + QStringLiteral("color: red;"));
    label.ensurePolished();
    QCOMPARE(label.font().family(), family);
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::red));
}

// Names of any characters, with a fixed seed: the sheet always parses (the
// declaration after the name applies), the fragment never holds a backslash,
// and Qt reads back the family as given, less the characters the quoting drops.
void TestStyleFragments::randomNamesReadBackAsGiven()
{
    // The pool mixes ASCII punctuation, backslashes, both quotes, control characters, letters of
    // several scripts, format and space characters, a surrogate pair and lone surrogate halves.
    const QString pool = QString::fromUtf8("abcxyzABCXYZ0123456789 -_.,;:!?@#$%^&*()[]{}<>=+~`|/")
                         + QStringLiteral("\\\\\\'\"\"\n\t\r\f")
                         + QString(QChar(0)) + QChar(0x7f) + QChar(0x85)
                         + QString::fromUtf8("\u00e9\u00df\u0416\u4e2d\u30b4\u0301\u05d0\u0627"
                                             "\u202e\u200b\u00a0\ufeff\ufffd\U0001F600\u0663\uff10\u00b2")
                         + QChar(0xd800) + QChar(0xdfff);
    QRandomGenerator random(28);
    QLabel label;
    const QString tail = QStringLiteral("color: red;");
    // Builds 100000 names of 1 to 16 characters from the pool, under a fixed seed so that a
    // failure repeats.
    for (int i = 0; i < 100000; ++i) {
        QString family;
        const int length = 1 + random.bounded(16);
        for (int n = 0; n < length; ++n)
            family += pool.at(random.bounded(pool.size()));

        const QString css = sf::fontFamilyCss(family);
        QVERIFY2(!css.contains(QLatin1Char('\\')), qPrintable(css));
        QString expected;
        // The expected family is the name less its backslashes, its characters of category
        // Other_Control (among them the pool's NUL, tab, line ends and U+0085), and its double
        // quotes when it also holds a single quote.
        for (const QChar c : family) {
            const bool dropped = c == QLatin1Char('\\') || c.category() == QChar::Other_Control
                                 || (c == QLatin1Char('"') && family.contains(QLatin1Char('\'')));
            if (!dropped)
                expected += c;
        }

        label.setStyleSheet(css + tail);
        label.ensurePolished();
        // On a broken sheet, the name prints as UTF-8 hex so it can be rebuilt.
        if (label.palette().color(QPalette::WindowText) != QColor(Qt::red))
            QFAIL(qPrintable(QStringLiteral("sheet broken by ") + css + QLatin1Char(' ') + QString::fromLatin1(family.toUtf8().toHex())));
        // An empty name sets no family at all.
        if (!expected.isEmpty() && label.font().family() != expected)
            QFAIL(qPrintable(css + QStringLiteral(" read back as ") + label.font().family()));
        // Clearing the sheet starts the next name from a label without one.
        label.setStyleSheet(QString());
    }
}

void TestStyleFragments::fieldStyles()
{
    // With the start fragments the pieces run together; the only blank between
    // two declarations opens the size suffix.
    QCOMPARE(sf::fieldCss(sf::fieldPrefix(), QStringLiteral("font-family: Calibri;"),
                          QStringLiteral("color: black;")),
             QStringLiteral("background-color: transparent;font-family: Calibri;color: black; "
                            "font-size: 24pt; border: none;"));
    // The spaced prefix differs only by a blank after its first declaration.
    QCOMPARE(sf::fieldCss(sf::fieldPrefixSpaced(), QStringLiteral("font-family: Calibri;"),
                          QStringLiteral("color: black;")),
             QStringLiteral("background-color: transparent; font-family: Calibri;color: black; "
                            "font-size: 24pt; border: none;"));
    // "background-color: transparent;" is 30 characters, a blank and "font-style: italic;" add 20,
    // and the closing blank makes 51.
    QCOMPARE(sf::fieldPrefixItalic().size(), 51);
    QCOMPARE(sf::fieldCss(sf::fieldPrefixItalic(), QStringLiteral("font-family: X;"),
                          QStringLiteral("color: red;")),
             QStringLiteral("background-color: transparent; font-style: italic; font-family: X;"
                            "color: red; font-size: 24pt; border: none;"));
}

QTEST_MAIN(TestStyleFragments)
#include "tst_stylefragments.moc"
