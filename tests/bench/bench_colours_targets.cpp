// The cost of two colour choices, window shown and repainted, against one
// 60 Hz frame (16.7 ms): a colour change in the guide line dialog (12) with
// "Both" restyles 41 widgets (8 row bars, 29 column bars, 4 previews); OK of
// the done keys' background (11) during a Forward pass with correct entries
// re-applies the look of all 94 characters and lights the next key.

#include "forms/ui_pelmora.h"
#include "pelmora.h"

#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

double percentile(QVector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.at(std::min(values.size() - 1, int(p * values.size())));
}

void showWindow(pelmora &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

} // namespace

class BenchColoursTargets : public QObject
{
    Q_OBJECT

private slots:
    void guideLineColourChange();
    void doneKeysBackgroundOk_data();
    void doneKeysBackgroundOk();
};

void BenchColoursTargets::guideLineColourChange()
{
    pelmora w;
    showWindow(w);
    QVERIFY(w.ui->lhBothRadio->isChecked());
    w.enableColor(12);
    QColorDialog &dialog = w.colorDialog(12);
    QCoreApplication::processEvents();
    // Two colours in turn, so every step is a change.
    const QColor colours[] = {QColor(255, 128, 0), QColor(20, 40, 200)};
    int step = 0;
    QBENCHMARK
    {
        dialog.setCurrentColor(colours[step++ % 2]);
        QCoreApplication::processEvents();
    }
    dialog.reject();
}

void BenchColoursTargets::doneKeysBackgroundOk_data()
{
    QTest::addColumn<bool>("gold");
    QTest::newRow("gold highlight off") << false;
    // For reference only: the restore of the 94 characters lights the next
    // key after each of them, which costs more than the rest of the OK.
    QTest::newRow("gold highlight on") << true;
}

// OK closes the dialog, so each run opens it again first; only the OK and
// the repaint after it are timed.
void BenchColoursTargets::doneKeysBackgroundOk()
{
    QFETCH(bool, gold);
    pelmora w;
    showWindow(w);
    QVERIFY(w.ui->rbForward_2->isChecked());
    const int correct = 40;
    for (int n = 0; n < correct; ++n)
        w.game.keyDone[n] = true;
    w.game.correctCount = correct;
    w.ui->leMatch->setText(w.keyChars.at(correct));
    w.goldHighlightOn = gold;
    QColorDialog &dialog = w.colorDialog(11);
    const QColor colours[] = {QColor(255, 128, 0), QColor(20, 40, 200)};
    QVector<double> times;
    for (int run = 0; run < 40; ++run) {
        w.enableColor(11);
        dialog.setCurrentColor(colours[run % 2]);
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        dialog.accept();
        QCoreApplication::processEvents();
        times.append(clock.nsecsElapsed() / 1e6);
    }
    const double median = percentile(times, 0.5);
    qInfo("OK of dialog 11, Forward pass with %d correct entries, gold %s: median %.2f ms, "
          "90%% %.2f ms, max %.2f ms (frame %.1f ms)",
          correct, gold ? "on" : "off", median, percentile(times, 0.9), percentile(times, 1.0),
          kFrameMs);
    if (!gold)
        QVERIFY(median < kFrameMs);
}

QTEST_MAIN(BenchColoursTargets)
#include "bench_colours_targets.moc"
