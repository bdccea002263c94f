// The heaviest pulse show on the real clock: the finale of an All pass with
// Fire Ball (speed 300) - the seven special-key explosions and the column
// sweep over all 54 keys - while the player presses a key every 100 ms.
// Reported: the longest and the 99th-percentile turn of the event loop
// (each turn takes the due frames and timers to pixels) and of a key press
// with its repaint. The aim for both is one frame at 60 Hz, 16.7 ms.

#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QtTest>
#include <algorithm>

namespace {

struct Figures
{
    QVector<double> ms;

    void add(qint64 ns) { ms.append(ns / 1e6); }
    double max() const { return ms.isEmpty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    int over(double limit) const
    {
        return int(std::count_if(ms.begin(), ms.end(), [limit](double v) { return v > limit; }));
    }
    int indexOfMax() const { return int(std::max_element(ms.begin(), ms.end()) - ms.begin()); }
    double percentile(double p) const
    {
        if (ms.isEmpty())
            return 0;
        QVector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.at(std::min<int>(sorted.size() - 1, int(p * sorted.size())));
    }
};

} // namespace

class BenchPulses : public QObject
{
    Q_OBJECT

private slots:
    void allFinaleWithKeyPresses();
};

void BenchPulses::allFinaleWithKeyPresses()
{
    TestWindow t(FakeSound);
    pelmora &w = t.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();

    w.ui->explosion->click();
    w.loadVandraxKeyboardGame();

    // The finale as the evaluator schedules it, on the real clock.
    QElapsedTimer clock;
    clock.start();
    const int finale[] = {3000, 3200, 3400, 3600, 3800, 4000, 4200};
    const int specials[] = {49, 50, 52, 54, 53, 51, 48};
    for (int i = 0; i < 7; ++i) {
        const int key = specials[i];
        w.schedule(finale[i] - 3000, QStringLiteral("explosionOther%1").arg(key),
                   [&w, key] { w.explosionOther(key); });
    }
    w.schedule(4000, QStringLiteral("whatAMess"), [&w] { w.whatAMess(); });
    w.schedule(5000, QStringLiteral("gameAllIn"), [&w] { w.gameAllIn(); });
    // The sweep's last keys come back 5000 + 3300 + 900 ms after the start.
    const qint64 endMs = 9300;

    Figures turns;
    Figures presses;
    qint64 nextPress = 0;
    const int keys[] = {Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_F, Qt::Key_J, Qt::Key_K};
    int pressed = 0;
    QElapsedTimer turn;
    while (clock.elapsed() < endMs) {
        if (clock.elapsed() >= nextPress) {
            nextPress += 100;
            const int key = keys[pressed++ % 6];
            turn.start();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &press);
            QCoreApplication::processEvents();
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &release);
            QCoreApplication::processEvents();
            presses.add(turn.nsecsElapsed());
            continue;
        }
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        turns.add(turn.nsecsElapsed());
    }

    for (int k = 1; k <= 54; ++k)
        QVERIFY(w.ui->pulsate[k]->isHidden());
    qInfo("all finale, Fire Ball: event-loop turns max %.2f ms, %d of them over 16.7 ms",
          turns.max(), turns.over(16.7));
    qInfo("%d key presses to pixels: median %.2f ms, p90 %.2f ms, max %.2f ms (press %d), "
          "%d over 16.7 ms",
          pressed, presses.percentile(0.5), presses.percentile(0.9), presses.max(),
          presses.indexOfMax() + 1, presses.over(16.7));
}

QTEST_MAIN(BenchPulses)
#include "bench_pulses.moc"
