// How long the main window takes to build: the program shows the start window
// only at the end of this construction, so it is the wait at every launch.

#include "fonts.h"
#include "makekeyboard.h"
#include "openingwindow.h"
#include "pelmora.h"
#include "platformstyle.h"
#include "resourcesinit.h"

#include <QElapsedTimer>
#include <QtTest>

class BenchConstruct : public QObject
{
    Q_OBJECT

private slots:
    // The first construction in a process pays for loading fonts and styles,
    // as a launch of the program does; it must run first.
    void firstConstruction();
    void construction();
    void startWindowShown();
    void startWindowFirstShown();
    void mainWindowBuiltBehindTheStartWindow();
    // The keyboard editor builds its form when it is first shown.
    void editorConstruction();
    void editorFirstShown();
};

void BenchConstruct::firstConstruction()
{
    QElapsedTimer timer;
    timer.start();
    // Registering the fonts and resolving the forms' families happens once,
    // at the start of the first construction; timed on its own here.
    installPelmoraFonts();
    installPlatformStyle();
    const qint64 fontMs = timer.elapsed();
    pelmora w;
    const qint64 ms = timer.elapsed();
    QVERIFY(w.openingWin->isVisible());
    qInfo("first construction: %lld ms, of which fonts: %lld ms", ms, fontMs);
}

void BenchConstruct::construction()
{
    QBENCHMARK {
        pelmora w;
    }
}

// From the start of construction until the start window has been painted.
void BenchConstruct::startWindowShown()
{
    QBENCHMARK {
        pelmora w;
        QVERIFY(QTest::qWaitForWindowExposed(w.openingWin));
        QCoreApplication::processEvents();
    }
}

// The program's start-up path: the start window painted before the main
// window's form is built.
void BenchConstruct::startWindowFirstShown()
{
    QBENCHMARK {
        pelmora w(nullptr, pelmora::StartUp::StartWindowFirst);
        QVERIFY(QTest::qWaitForWindowExposed(w.openingWin));
        QVERIFY(!w.isBuilt());
    }
}

// ...and then the whole main window built behind it, step by step.
void BenchConstruct::mainWindowBuiltBehindTheStartWindow()
{
    QBENCHMARK {
        pelmora w(nullptr, pelmora::StartUp::StartWindowFirst);
        while (!w.isBuilt())
            QCoreApplication::processEvents();
    }
}

void BenchConstruct::editorConstruction()
{
    initPelmoraResources();
    QBENCHMARK {
        makeKeyboard editor;
        editor.ensureBuilt();
    }
}

// From the start of construction until the editor has been painted.
void BenchConstruct::editorFirstShown()
{
    initPelmoraResources();
    QBENCHMARK {
        makeKeyboard editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(BenchConstruct)
#include "bench_construct.moc"
