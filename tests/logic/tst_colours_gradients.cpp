/*
 * Checks the texts that the gradients functions build for the theme files, compared as exact
 * strings with their spacing kept. The texts cover background and border style sheets for each
 * gradient kind, the stop text for each slider position, colour texts in rgba() form, and border
 * widths held to a maximum. The style tests share one set of side colours, one stop and one width,
 * so each expected text shows where each of them lands.
 */
#include "logic/gradients.h"

#include <QtTest>

// The colour, stop, width and gradient texts, byte for byte: the theme files
// keep them as they are.
class TestGradients : public QObject
{
    Q_OBJECT

private slots:
    void styleTexts_data();
    void styleTexts();
    void unknownKindGivesNothing();
    void stopTexts_data();
    void stopTexts();
    void colourTexts_data();
    void colourTexts();
    void widthTexts_data();
    void widthTexts();
};

namespace {

// The two rgba texts, with their trailing blank, fill the plain, linear and repeating radial
// kinds, and the two hex texts fill the plain radial kind (4). The plain kind uses only the second
// colour.
const gradients::SideColours kColours = {QStringLiteral("rgba(255, 0, 0, 255 ) "),
                                         QStringLiteral("rgba(0, 0, 255, 128 ) "),
                                         QStringLiteral("#ff0000"), QStringLiteral("#0000ff")};
// Appears after the second "stop:" of every gradient, preceded by two blanks.
const QString kStop = QStringLiteral(".3");
// Appears in the border texts with "px" added, as "2px".
const QString kWidth = QStringLiteral("2");

} // namespace

void TestGradients::styleTexts_data()
{
    QTest::addColumn<bool>("border");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    // Indexed by kind: 0 a plain colour, 1 linear from top to bottom, 2 linear from left to right,
    // 3 linear from (.8, .8) toward the corner, 4 radial, 5 radial repeating with radius .1.
    const char *const background[] = {
        "background-color: rgba(0, 0, 255, 128 ) ; ",
        "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(255, 0, 0, 255 ) , stop: .3  rgba(0, 0, 255, 128 ) );",
        "background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 rgba(255, 0, 0, 255 ) , stop: .3  rgba(0, 0, 255, 128 ) );",
        "background-color: qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 rgba(255, 0, 0, 255 ) , stop: .3  rgba(0, 0, 255, 128 ) );",
        "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 #ff0000, stop: .3  #0000ff);",
        "background-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, radius: .1,fx:0.5, fy:0.5,   stop : 0 rgba(255, 0, 0, 255 ) , stop: .3  rgba(0, 0, 255, 128 ) );",
    };
    // The same kinds as border-color after border-style and border-width. Kind 0 alone has a blank
    // after "border-width:".
    const char *const border[] = {
        "border-style:solid; border-width: 2px; border-color: rgba(0, 0, 255, 128 ) ;",
        "border-style:solid; border-width:2px; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(255, 0, 0, 255 ) , stop: .3  rgba(0, 0, 255, 128 ) );",
        "border-style:solid; border-width:2px; border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 rgba(255, 0, 0, 255 ) , stop: .3  rgba(0, 0, 255, 128 ) );",
        "border-style:solid; border-width:2px; border-color: qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 rgba(255, 0, 0, 255 ) , stop: .3  rgba(0, 0, 255, 128 ) );",
        "border-style:solid; border-width:2px; border-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 #ff0000, stop: .3  #0000ff);",
        "border-style:solid; border-width:2px; border-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, radius: .1,fx:0.5, fy:0.5,   stop : 0 rgba(255, 0, 0, 255 ) , stop: .3  rgba(0, 0, 255, 128 ) );",
    };
    // Both arrays hold KindCount texts, one for each kind, giving two rows per kind.
    for (int kind = 0; kind < gradients::KindCount; ++kind) {
        QTest::addRow("background %d", kind) << false << kind << QString::fromLatin1(background[kind]);
        QTest::addRow("border %d", kind) << true << kind << QString::fromLatin1(border[kind]);
    }
}

void TestGradients::styleTexts()
{
    QFETCH(bool, border);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QCOMPARE(border ? gradients::borderCss(kind, kColours, kStop, kWidth)
                    : gradients::backgroundCss(kind, kColours, kStop),
             text);
}

void TestGradients::unknownKindGivesNothing()
{
    // Kinds below 0 or from KindCount on give an empty text for both backgrounds and borders.
    for (int kind : {-1, 6, 100}) {
        QVERIFY(gradients::backgroundCss(kind, kColours, kStop).isEmpty());
        QVERIFY(gradients::borderCss(kind, kColours, kStop, kWidth).isEmpty());
    }
}

void TestGradients::stopTexts_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    // A position p gives p tenths with the leading zero dropped, so 3 gives ".3", while the two
    // ends are written whole as "0" and "1".
    const char *const texts[] = {"0", ".1", ".2", ".3", ".4", ".5", ".6", ".7", ".8", ".9", "1"};
    for (int position = 0; position <= 10; ++position)
        QTest::addRow("%d", position) << position << QString::fromLatin1(texts[position]);
    // Outside the slider: no text, the caller keeps its stop.
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("11") << 11 << QString();
}

void TestGradients::stopTexts()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    const QString stop = gradients::stopText(position);
    QCOMPARE(stop, text);
    // Outside the slider the text must be null, not merely empty, which isNull tells apart.
    QCOMPARE(stop.isNull(), text.isNull());
}

void TestGradients::colourTexts_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("semicolon");
    QTest::addColumn<QString>("blank");
    QTest::addColumn<QString>("colorCss");

    // One colour gives three texts: rgba() ending in ";", the same ending in a blank, and the ";"
    // form placed after "color: " with one more ";" added.
    QTest::newRow("orange, alpha 200")
        << QColor(255, 128, 0, 200) << "rgba(255, 128, 0, 200 );" << "rgba(255, 128, 0, 200 ) "
        << "color: rgba(255, 128, 0, 200 );;";
    QTest::newRow("opaque black") << QColor(Qt::black) << "rgba(0, 0, 0, 255 );"
                                  << "rgba(0, 0, 0, 255 ) " << "color: rgba(0, 0, 0, 255 );;";
    QTest::newRow("invisible") << QColor(10, 20, 30, 0) << "rgba(10, 20, 30, 0 );"
                               << "rgba(10, 20, 30, 0 ) " << "color: rgba(10, 20, 30, 0 );;";
}

void TestGradients::colourTexts()
{
    QFETCH(QColor, color);
    QFETCH(QString, semicolon);
    QFETCH(QString, blank);
    QFETCH(QString, colorCss);
    QCOMPARE(gradients::rgbaText(color, gradients::Ending::Semicolon), semicolon);
    QCOMPARE(gradients::rgbaText(color, gradients::Ending::Blank), blank);
    QCOMPARE(gradients::colorCss(color, gradients::Ending::Semicolon), colorCss);
}

void TestGradients::widthTexts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << 99 << "0";
    QTest::newRow("57") << 57 << 99 << "57";
    QTest::newRow("at the maximum") << 99 << 99 << "99";
    // Values are held between 0 and the maximum: 100 with maximum 99 gives "99", and -3 gives "0".
    QTest::newRow("above the maximum") << 100 << 99 << "99";
    // A larger maximum lets a larger width through unchanged: 1300 under 1500 stays "1300".
    QTest::newRow("wallpaper 1300") << 1300 << 1500 << "1300";
    QTest::newRow("negative") << -3 << 99 << "0";
}

void TestGradients::widthTexts()
{
    QFETCH(int, value);
    QFETCH(int, maximum);
    QFETCH(QString, text);
    QCOMPARE(gradients::widthText(value, maximum), text);
}

QTEST_APPLESS_MAIN(TestGradients)
#include "tst_colours_gradients.moc"
