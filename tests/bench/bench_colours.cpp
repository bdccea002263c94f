// The cost of one colour change in an open colour dialog, window shown and
// repainted: the key colour (dialog 3) restyles every key and cell
// background; the lower legend colour (dialog 2) during a Forward pass with
// correct entries also re-applies the look of all 94 characters.

#include "pelmora.h"

#include <QtTest>

class BenchColours : public QObject
{
    Q_OBJECT

private slots:
    void colourChange_data();
    void colourChange();
};

// Both colours of a row differ in alpha too: the dialog then reports two
// colours for one setCurrentColor (the new one with the old alpha first),
// and each is a live change. The opaque rows change the colour alone, as a
// click on a swatch or the picker does: one live change.
void BenchColours::colourChange_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("correctEntries");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("dialog 3, key background") << 3 << 0 << false;
    QTest::newRow("dialog 2, lower legends, Forward pass") << 2 << 12 << false;
    QTest::newRow("dialog 3, key background, opaque") << 3 << 0 << true;
    QTest::newRow("dialog 2, lower legends, Forward pass, opaque") << 2 << 12 << true;
}

void BenchColours::colourChange()
{
    QFETCH(int, target);
    QFETCH(int, correctEntries);
    QFETCH(bool, opaque);

    pelmora w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int n = 0; n < correctEntries; ++n)
        w.game.keyDone[n] = true;
    w.game.correctCount = correctEntries;
    w.enableColor(target);
    QColorDialog &dialog = w.colorDialog(target);
    QCoreApplication::processEvents();
    // Two colours in turn, so every step is a change.
    const QColor colours[] = {QColor(255, 128, 0, opaque ? 255 : 200), QColor(20, 40, 200, 255)};
    int step = 0;
    QBENCHMARK
    {
        dialog.setCurrentColor(colours[step++ % 2]);
        QCoreApplication::processEvents();
    }
    dialog.reject();
}

QTEST_MAIN(BenchColours)
#include "bench_colours.moc"
