// The cost of one typed character on a constructed main window: the key press
// handler with its key-press feedback and sound, then the release with the
// restore of both characters of the key.

#include "pelmora.h"
#include "windowfixture.h"

#include <QKeyEvent>
#include <QtTest>

class BenchKeys : public QObject
{
    Q_OBJECT

private slots:
    void pressAndRelease_data();
    void pressAndRelease();
    void pressAndReleaseRepainted_data() { pressAndRelease_data(); }
    void pressAndReleaseRepainted();
    void typingAlphabetRepainted();

private:
    void run(bool repaint);
};

void BenchKeys::pressAndRelease_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("a") << int(Qt::Key_A) << int(Qt::NoModifier);
    QTest::newRow("Shift+A") << int(Qt::Key_A) << int(Qt::ShiftModifier);
    QTest::newRow("5") << int(Qt::Key_5) << int(Qt::NoModifier);
}

void BenchKeys::pressAndRelease()
{
    run(false);
}

// With the repaint that follows each event, as the player sees it.
void BenchKeys::pressAndReleaseRepainted()
{
    run(true);
}

// The window is shown, as in play: style sheets of shown widgets are applied
// at once, those of a never-shown window only when it is first polished.
void BenchKeys::run(bool repaint)
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    TestWindow t(FakeSound);
    pelmora &w = t.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QBENCHMARK
    {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(&w, &press);
        if (repaint)
            QCoreApplication::processEvents();
        QKeyEvent release(QEvent::KeyRelease, key, mods);
        QCoreApplication::sendEvent(&w, &release);
        if (repaint)
            QCoreApplication::processEvents();
    }
    QVERIFY(!t.sounds.isEmpty());
}

// A player types different keys: each press changes the looks of a new key
// and cell, so nothing is skipped as unchanged. One iteration is 26 letters,
// each pressed and released with its repaint.
void BenchKeys::typingAlphabetRepainted()
{
    TestWindow t(FakeSound);
    pelmora &w = t.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &press);
            QCoreApplication::processEvents();
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &release);
            QCoreApplication::processEvents();
        }
    }
}

QTEST_MAIN(BenchKeys)
#include "bench_keys.moc"
