// The cost of the pointer on the shown main window: sweeping across the ten
// keys of the home row (each key takes the mouse-over look on Enter and is
// restored on Leave), a move inside one key, and a click on an empty spot
// that runs through every press row.

#include "pelmora.h"
#include "pointersupport.h"

#include <QtTest>

namespace {

// Ten keys of the home row, left to right: a s d f g h j k l ;
constexpr int homeRow[10] = {1, 19, 4, 6, 7, 8, 10, 11, 12, 43};

} // namespace

using pointertest::restingSpot;

class BenchPointer : public QObject
{
    Q_OBJECT

private slots:
    void sweepTenKeys_data();
    void sweepTenKeys();
    void moveInsideAKey();
    void clickOnAnEmptySpot();
};

void BenchPointer::sweepTenKeys_data()
{
    QTest::addColumn<bool>("repaint");
    QTest::newRow("events only") << false;
    QTest::newRow("with repaint") << true;
}

// One iteration crosses the ten keys and leaves the last one: divide by ten
// for a key. "events only" hands the shields the Enter and Leave events the
// pointer makes; "with repaint" moves the pointer itself, which also lets the
// window repaint after each move.
void BenchPointer::sweepTenKeys()
{
    QFETCH(bool, repaint);
    TestWindow t(FakeSound);
    pelmora &w = t.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseMove(&w, restingSpot);
    QCoreApplication::processEvents();
    QList<QPoint> centres;
    for (int key : homeRow)
        centres << w.ui->shield[key]->geometry().center();
    QBENCHMARK
    {
        if (repaint) {
            for (const QPoint &centre : centres)
                QTest::mouseMove(&w, centre);
            QTest::mouseMove(&w, restingSpot);
        } else {
            QEvent enter(QEvent::Enter);
            QEvent leave(QEvent::Leave);
            for (int key : homeRow) {
                QCoreApplication::sendEvent(w.ui->shield[key], &enter);
                QCoreApplication::sendEvent(w.ui->shield[key], &leave);
            }
        }
    }
    // The last key crossed, ";", is no letter: the display is clear.
    QCOMPARE(w.ui->letterOfAlphabet2->text(), QString());
}

// The pointer moves within a key it has entered: the filter sees only moves.
void BenchPointer::moveInsideAKey()
{
    pelmora w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect key = w.ui->shield[4]->geometry();
    QTest::mouseMove(&w, key.center());
    const QPoint a = key.center() - QPoint(5, 5);
    const QPoint b = key.center() + QPoint(5, 5);
    bool flip = false;
    QBENCHMARK
    {
        QTest::mouseMove(&w, flip ? a : b);
        flip = !flip;
    }
    QVERIFY(w.ui->shield[4]->underMouse());
}

// A left click where no label lies: every row is asked and none but the
// font-box focus rows fires.
void BenchPointer::clickOnAnEmptySpot()
{
    pelmora w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseMove(&w, restingSpot);
    QBENCHMARK
    {
        QMouseEvent press(QEvent::MouseButtonPress, restingSpot, w.mapToGlobal(restingSpot),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &press);
    }
}

QTEST_MAIN(BenchPointer)
#include "bench_pointer.moc"
