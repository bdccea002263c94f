// What a costly default settings file adds to the start: the start window's
// first paint, as main starts the program, and a later repaint, with a normal
// file, with files whose line is costly to lay out (tst_boundedcost checks
// that only the line's cut reaches the screen) and with one over the size
// read (tst_core checks that none of it is read).

#include "longlinefiles.h"
#include "openingwindow.h"
#include "pelmora.h"

#include <QtTest>

class BenchBoundedCost : public QObject
{
    Q_OBJECT

private slots:
    // A first construction pays for fonts and styles once: done before the
    // timed rows, so every row pays the same.
    void initTestCase();
    void startWindowFirstPaint_data();
    void startWindowFirstPaint();
    void startWindowRepaint_data() { startWindowFirstPaint_data(); }
    void startWindowRepaint();

private:
    void writeSettings(const QByteArray &bytes);
};

void BenchBoundedCost::writeSettings(const QByteArray &bytes)
{
    QFile file(QStringLiteral("default settings.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

void BenchBoundedCost::initTestCase()
{
    pelmora w(nullptr, pelmora::StartUp::StartWindowFirst);
    QVERIFY(QTest::qWaitForWindowExposed(w.openingWin));
}

void BenchBoundedCost::startWindowFirstPaint_data()
{
    namespace ll = longlinefiles;
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("normal file")
        << settingsfile::writeDefaultSettings({QStringLiteral("Russian"), QStringLiteral("Mix")});
    QTest::newRow("1 MiB of combining accents") << ll::hugeFirstLine(ll::combiningAccents(), "Mix");
    QTest::newRow("1 MiB right-to-left mix") << ll::hugeFirstLine(ll::rightToLeftMix(), "Mix");
    QTest::newRow("2 MiB of one line, refused") << QByteArray(2 * 1024 * 1024, 'A');
}

void BenchBoundedCost::startWindowFirstPaint()
{
    QFETCH(QByteArray, bytes);
    writeSettings(bytes);
    QBENCHMARK {
        pelmora w(nullptr, pelmora::StartUp::StartWindowFirst);
        QVERIFY(QTest::qWaitForWindowExposed(w.openingWin));
        w.openingWin->repaint();
    }
}

void BenchBoundedCost::startWindowRepaint()
{
    QFETCH(QByteArray, bytes);
    writeSettings(bytes);
    pelmora w(nullptr, pelmora::StartUp::StartWindowFirst);
    QVERIFY(QTest::qWaitForWindowExposed(w.openingWin));
    w.finishBuilding();
    QBENCHMARK {
        w.openingWin->repaint();
    }
}

QTEST_MAIN(BenchBoundedCost)
#include "bench_boundedcost.moc"
