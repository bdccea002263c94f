/*
 * Tests fontFamilyCss, which turns a family name into a font-family declaration, and the fieldCss
 * builders that join a prefix, a family, a colour and a fixed suffix. fontFamilyCss writes a name
 * bare when it is words of letters, digits, dashes and underscores with single blanks; otherwise
 * it quotes it, escaping quotes and backslashes and dropping line breaks. A second test passes
 * each risky name through a real QLabel to check that Qt's own style sheet parser reads back the
 * exact family and still applies the declaration after it.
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
    void fieldStyles();
};

// A quote becomes \' and a backslash is doubled inside the quotes. A dot, a semicolon, a brace, a
// lone or double dash, a number with a leading zero or many digits, or a double blank forces
// quoting. An empty name gives an empty quoted string.
void TestStyleFragments::fontFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("Calibri") << "Calibri" << "font-family: Calibri;";
    QTest::newRow("blanks stay unquoted") << "Courier New" << "font-family: Courier New;";
    QTest::newRow("digits, dash, underscore") << "Noto Sans-CJK_2" << "font-family: Noto Sans-CJK_2;";
    QTest::newRow("letters of any script") << QString::fromUtf8("MS ゴシック")
                                           << QString::fromUtf8("font-family: MS ゴシック;");
    QTest::newRow("Modern No. 20") << "Modern No. 20" << "font-family: 'Modern No. 20';";
    // This name is quoted though all its characters are plain, while the same name without its
    // last word stays bare.
    QTest::newRow("Old Ruduzor Text MT") << "Old Ruduzor Text MT"
                                         << "font-family: 'Old Ruduzor Text MT';";
    QTest::newRow("near the quoted one") << "Old Ruduzor Text" << "font-family: Old Ruduzor Text;";
    QTest::newRow("other dotted name") << "Fira Code 5.2" << "font-family: 'Fira Code 5.2';";
    QTest::newRow("quote") << "O'Brien Sans" << "font-family: 'O\\'Brien Sans';";
    QTest::newRow("backslash") << "A\\B" << "font-family: 'A\\\\B';";
    QTest::newRow("semicolon") << "Evil; color: red" << "font-family: 'Evil; color: red';";
    QTest::newRow("brace") << "X} QLabel { color: red" << "font-family: 'X} QLabel { color: red';";
    QTest::newRow("line break dropped") << "Two\nLines" << "font-family: 'TwoLines';";
    QTest::newRow("empty") << "" << "font-family: '';";
    QTest::newRow("digit word") << "Wingdings 3" << "font-family: Wingdings 3;";
    QTest::newRow("lone dash") << "Foo - Bar" << "font-family: 'Foo - Bar';";
    QTest::newRow("double dash") << "A --b" << "font-family: 'A --b';";
    QTest::newRow("leading zero") << "Font 08" << "font-family: 'Font 08';";
    QTest::newRow("long number") << "Font 10000000" << "font-family: 'Font 10000000';";
    QTest::newRow("number with dash") << "A 1-2" << "font-family: 'A 1-2';";
    QTest::newRow("double blank") << "A  B" << "font-family: 'A  B';";
}

void TestStyleFragments::fontFamily()
{
    QFETCH(QString, family);
    QFETCH(QString, fragment);
    QCOMPARE(sf::fontFamilyCss(family), fragment);
}

// The first three rows would end the declaration or the rule if written bare; the rest are plain
// names whose bare form the parser would read differently.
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
}

// Qt's own style sheet parser reads the whole name as the family, and the
// declaration after it still applies.
void TestStyleFragments::hostileFamilyStaysInsideItsDeclaration()
{
    QFETCH(QString, family);
    QLabel label;
    // The colour declaration follows the family directly, so it applies only if the family ended
    // where it should.
    label.setStyleSheet(sf::fontFamilyCss(family) + QStringLiteral("color: red;"));
    // ensurePolished applies the style sheet now, so font() and palette() already reflect it.
    label.ensurePolished();
    QCOMPARE(label.font().family(), family);
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::red));
}

// fieldCss joins the prefix, family and colour as given, then appends " font-size: 24pt; border:
// none;". The spaced prefix adds one blank before the family.
void TestStyleFragments::fieldStyles()
{
    // With the start fragments the pieces run together; the only blank between
    // two declarations opens the size suffix.
    QCOMPARE(sf::fieldCss(sf::fieldPrefix(), QStringLiteral("font-family: Calibri;"),
                          QStringLiteral("color: black;")),
             QStringLiteral("background-color: transparent;font-family: Calibri;color: black; "
                            "font-size: 24pt; border: none;"));
    QCOMPARE(sf::fieldCss(sf::fieldPrefixSpaced(), QStringLiteral("font-family: Calibri;"),
                          QStringLiteral("color: black;")),
             QStringLiteral("background-color: transparent; font-family: Calibri;color: black; "
                            "font-size: 24pt; border: none;"));
    // The italic prefix is "background-color: transparent; font-style: italic; ": 30 + 20
    // characters and a trailing blank, 51 in all.
    QCOMPARE(sf::fieldPrefixItalic().size(), 51);
    QCOMPARE(sf::fieldCss(sf::fieldPrefixItalic(), QStringLiteral("font-family: X;"),
                          QStringLiteral("color: red;")),
             QStringLiteral("background-color: transparent; font-style: italic; font-family: X;"
                            "color: red; font-size: 24pt; border: none;"));
}

QTEST_MAIN(TestStyleFragments)
#include "tst_stylefragments.moc"
