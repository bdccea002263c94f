// The information windows: what they add to the main window's construction
// (only their frames are built then) and how long the first show of each
// takes, from the start window's button until the window has been painted.

#include "aboutwindow.h"
#include "forms/ui_instructions.h"
#include "forms/ui_openingwindow.h"
#include "instructions.h"
#include "openingwindow.h"
#include "pelmora.h"
#include "selfexplore.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

class BenchInfoWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction_data();
    void construction();
    void firstShow_data();
    void firstShow();
};

void BenchInfoWindows::initTestCase()
{
    // Loads fonts and styles once, as the program has by the time it builds
    // these windows.
    pelmora warmUp;
}

void BenchInfoWindows::construction_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("instructions") << 0;
    QTest::newRow("selfExplore") << 1;
    QTest::newRow("aboutWindow") << 2;
    // For comparison: what building the whole instructions form would add.
    QTest::newRow("instructions, whole form") << 3;
}

void BenchInfoWindows::construction()
{
    QFETCH(int, window);
    QWidget parent;
    QBENCHMARK {
        QMainWindow *w = nullptr;
        if (window == 3) {
            w = new QMainWindow(&parent);
            Ui_instructions form;
            form.setupUi(w);
        } else if (window == 0)
            w = new instructions(&parent);
        else if (window == 1)
            w = new selfExplore(&parent);
        else
            w = new aboutWindow(&parent);
        delete w;
    }
}

void BenchInfoWindows::firstShow_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::newRow("instructions") << "openInstructions"
                                  << "instructions";
    QTest::newRow("selfExplore") << "owInstructionsForSE"
                                 << "selfExplore";
    QTest::newRow("aboutWindow") << "owAboutButton"
                                 << "aboutWindow";
}

// Each run needs a window never shown before: a fresh main window per run,
// whose construction is not timed.
void BenchInfoWindows::firstShow()
{
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QVector<double> ms;
    for (int run = 0; run < 5; ++run) {
        pelmora w;
        QVERIFY(QTest::qWaitForWindowExposed(w.openingWin));
        auto *button = w.openingWin->findChild<QPushButton *>(opener);
        auto *target = w.findChild<QMainWindow *>(window, Qt::FindDirectChildrenOnly);
        QElapsedTimer timer;
        timer.start();
        button->click();
        QVERIFY(QTest::qWaitForWindowExposed(target));
        QCoreApplication::processEvents();
        ms << timer.nsecsElapsed() / 1e6;
    }
    std::sort(ms.begin(), ms.end());
    qInfo("first show of %s: median %.1f ms, best %.1f ms", qPrintable(window), ms.at(2),
          ms.first());
}

QTEST_MAIN(BenchInfoWindows)
#include "bench_infowindows.moc"
