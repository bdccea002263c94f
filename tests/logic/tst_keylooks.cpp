/*
 * Checks each style-sheet builder in keylooks by feeding it short tagged fragments and comparing
 * the joined text with a literal. Every builder is called once while looks_data fills its rows,
 * and looks only compares the two strings. Because each fragment is a distinct tag ending in a
 * semicolon, the expected text shows which fragments a builder picked, in what order, and whether
 * it dropped or swapped any. The Ground values add a transparent background declaration in front,
 * with ClearSpaced also adding one blank after it.
 */
#include "keylooks.h"

#include <QtTest>

namespace kl = keylooks;

// Each fragment stands for itself, so a wrong order, a missing piece or the
// wrong choice shows in the joined text.
namespace {
const QString shape = QStringLiteral("S;");
const QString background = QStringLiteral("B;");
const QString border = QStringLiteral("R;");
const QString paintBackground = QStringLiteral("pB;");
const QString paintBorder = QStringLiteral("pR;");
const QString colour = QStringLiteral("C;");
const QString other = QStringLiteral("O;");
const QString paint = QStringLiteral("pC;");
const QString font = QStringLiteral("F;");
// The size fragment carries a blank on each side, so the expected strings show it is joined as
// given, with no trimming and no separator added, as in "C;F; Z; ".
const QString size = QStringLiteral(" Z; ");
} // namespace

class TestKeyLooks : public QObject
{
    Q_OBJECT

private slots:
    void looks_data();
    void looks();
};

// The builders run here, while the table is filled, so a builder that fails shows up as a wrong
// row rather than a crash inside looks().
void TestKeyLooks::looks_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("expected");

    QTest::newRow("legend") << kl::legend(colour, font) << "C;F;";
    // Clear puts the transparent declaration in front of everything else; ClearSpaced, in the next
    // row, differs only by the blank before the colour.
    QTest::newRow("legend, clear ground")
        << kl::legend(colour, font, kl::Ground::Clear) << "background-color: transparent;C;F;";
    QTest::newRow("legend, clear ground and a blank")
        << kl::legend(colour, font, kl::Ground::ClearSpaced)
        << "background-color: transparent; C;F;";
    // The bool chooses the paint fragment over the colour; the font is kept either way.
    QTest::newRow("resting legend, plain") << kl::restingLegend(colour, paint, false, font)
                                           << "C;F;";
    QTest::newRow("resting legend, painted") << kl::restingLegend(colour, paint, true, font)
                                             << "pC;F;";

    QTest::newRow("face") << kl::face(shape, background, border) << "S;B;R;";
    QTest::newRow("resting key, plain")
        << kl::restingKey(shape, background, border, paintBackground, paintBorder, false, false)
        << "S;B;R;";
    // Either switch brings in both paint entries, never a mix.
    QTest::newRow("resting key, background painted")
        << kl::restingKey(shape, background, border, paintBackground, paintBorder, true, false)
        << "S;pB;pR;";
    QTest::newRow("resting key, border painted")
        << kl::restingKey(shape, background, border, paintBackground, paintBorder, false, true)
        << "S;pB;pR;";
    QTest::newRow("resting key, both painted")
        << kl::restingKey(shape, background, border, paintBackground, paintBorder, true, true)
        << "S;pB;pR;";
    // With the corners-only switch on, only the shape is kept, and both background and border are
    // dropped.
    QTest::newRow("pressed key") << kl::pressedKey(shape, background, border, false) << "S;B;R;";
    QTest::newRow("pressed key, corners only") << kl::pressedKey(shape, background, border, true)
                                               << "S;";
    QTest::newRow("gold key") << kl::goldKey(shape, background, border) << "S;B;R;";
    // The pressed gold key has no border argument at all, so its text ends after the background.
    QTest::newRow("pressed gold key") << kl::pressedGoldKey(shape, background) << "S;B;";
    QTest::newRow("gold sample") << kl::goldSample(shape, background, colour) << "S;B;C;";

    QTest::newRow("cell") << kl::cell(shape, background) << "S;B;";
    // Only the background switch paints a cell.
    QTest::newRow("resting cell, plain")
        << kl::restingCell(shape, background, paintBackground, false) << "S;B;";
    QTest::newRow("resting cell, painted")
        << kl::restingCell(shape, background, paintBackground, true) << "S;pB;";
    QTest::newRow("pressed cell") << kl::pressedCell(shape, background, other, false) << "S;B;";
    // When the cell is done, the other fragment takes the background's place after the shape.
    QTest::newRow("pressed cell, done") << kl::pressedCell(shape, background, other, true)
                                        << "S;O;";
    QTest::newRow("gold cell") << kl::goldCell(shape, background) << "S;B;";
    QTest::newRow("done cell") << kl::doneCell(shape, background) << "S;B;";

    QTest::newRow("Pelmora label") << kl::pelmoraLabel(colour, font, size) << "C;F; Z; ";
    QTest::newRow("resting Pelmora, plain")
        << kl::restingPelmora(colour, paint, false, font, size) << "C;F; Z; ";
    QTest::newRow("resting Pelmora, painted")
        << kl::restingPelmora(colour, paint, true, font, size) << "pC;F; Z; ";
    // An empty paint fragment with the painted switch on still yields the colour, so an empty
    // paint never blanks the label's colour.
    QTest::newRow("resting Pelmora, painted layer, label never painted")
        << kl::restingPelmora(colour, QString(), true, font, size) << "C;F; Z; ";
    QTest::newRow("pressed Pelmora, awake") << kl::pressedPelmora(colour, true, font, size)
                                            << "C;F; Z; ";
    // Asleep drops the colour entirely rather than swapping in something else; font and size
    // remain.
    QTest::newRow("pressed Pelmora, asleep") << kl::pressedPelmora(colour, false, font, size)
                                             << "F; Z; ";
    QTest::newRow("gold Pelmora, awake") << kl::goldPelmora(colour, other, true, font, size)
                                         << "C;F; Z; ";
    // Asleep here swaps the other fragment in for the colour, unlike the pressed form, which drops
    // it.
    QTest::newRow("gold Pelmora, asleep") << kl::goldPelmora(colour, other, false, font, size)
                                          << "O;F; Z; ";

    // The sample letter puts size before font, the reverse of the Pelmora label's order.
    QTest::newRow("sample letter") << kl::sampleLetter(colour, size, font) << "C; Z; F;";
    QTest::newRow("sample letter, clear ground")
        << kl::sampleLetter(colour, size, font, kl::Ground::Clear)
        << "background-color: transparent;C; Z; F;";
    QTest::newRow("sample letter, clear ground and a blank")
        << kl::sampleLetter(colour, size, font, kl::Ground::ClearSpaced)
        << "background-color: transparent; C; Z; F;";
    QTest::newRow("done sample") << kl::doneSample(shape, background, colour, size, font)
                                 << "S;B;C; Z; F;";

    QTest::newRow("wallpaper") << kl::wallpaper(background, border) << "B;R;";
    // The optional picture fragment is appended after the border.
    QTest::newRow("wallpaper with its picture")
        << kl::wallpaper(background, border, paint) << "B;R;pC;";
}

// Compares the strings directly; a failure prints both the built and the expected text.
void TestKeyLooks::looks()
{
    QFETCH(QString, built);
    QFETCH(QString, expected);
    QCOMPARE(built, expected);
}

// QTEST_MAIN builds an application object before running the slots.
QTEST_MAIN(TestKeyLooks)
#include "tst_keylooks.moc"
