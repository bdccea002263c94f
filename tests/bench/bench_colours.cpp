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

void BenchColours::colourChange_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("correctEntries");
    QTest::newRow("dialog 3, key background") << 3 << 0;
    QTest::newRow("dialog 2, lower legends, Forward pass") << 2 << 12;
}

void BenchColours::colourChange()
{
    QFETCH(int, target);
    QFETCH(int, correctEntries);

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
    const QColor colours[] = {QColor(255, 128, 0, 200), QColor(20, 40, 200, 255)};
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
