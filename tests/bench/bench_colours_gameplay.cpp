// The cost of one step of the Game Play gradient pulse, window shown and
// repainted: the stop text, the chosen side or both sides rebuilt, and both
// field backgrounds restyled. It runs ten times a second while the game goes
// on, so it has to stay well under a millisecond.

#include "forms/ui_pelmora.h"
#include "pelmora.h"

#include <QtTest>

class BenchColoursGamePlay : public QObject
{
    Q_OBJECT

private slots:
    void pulseTick_data();
    void pulseTick();
};

void BenchColoursGamePlay::pulseTick_data()
{
    QTest::addColumn<bool>("bothSides");
    QTest::newRow("chosen side") << false;
    QTest::newRow("background and border") << true;
}

void BenchColoursGamePlay::pulseTick()
{
    QFETCH(bool, bothSides);

    pelmora w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.ui->animateGradientBothGamePlay->setChecked(bothSides);
    w.ui->pulsateOnGamePlay->click();
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        QTimerEvent tick(w.pulseTimerId);
        QCoreApplication::sendEvent(&w, &tick);
        QCoreApplication::processEvents();
    }
    w.ui->pulsateOffGamePlay->click();
}

QTEST_MAIN(BenchColoursGamePlay)
#include "bench_colours_gameplay.moc"
