// The key fades on the real clock, as the player sees them: a sweep runs over
// the shown window while a key is pressed and released every 100 ms. Each
// turn of the event loop (an animation step with its repaint) and each key
// press with its repaint is timed; the aim is under 16.7 ms, one frame at
// 60 Hz. A plain repaint of the keyboard under opacity effects and drop
// shadows is measured too, and one frame of a fade (the opacities of many
// keys change, the window repaints) with the animations held, so that it
// counts the same under callgrind.

#include "forms/ui_pelmora.h"
#include "logic/keyorders.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QtTest>
#include <algorithm>
#include <numeric>

namespace {

struct Figures
{
    QVector<double> frames;
    QVector<double> presses;
};

double percentile(QVector<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(std::min(values.size() - 1, int(p * values.size())));
}

void report(const char *what, const Figures &f)
{
    const auto line = [](const char *name, const QVector<double> &v) {
        const double mean =
            v.isEmpty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / v.size();
        qInfo("  %-12s n=%4d  mean %6.2f ms  p99 %6.2f ms  max %6.2f ms", name, v.size(), mean,
              percentile(v, 0.99), v.isEmpty() ? 0 : *std::max_element(v.begin(), v.end()));
    };
    qInfo("%s", what);
    line("frames", f.frames);
    line("key presses", f.presses);
}

// Runs the event loop for ms milliseconds, timing every turn that did work,
// and presses and releases "a" every 100 ms.
Figures run(pelmora &w, int ms)
{
    Figures f;
    QElapsedTimer clock;
    clock.start();
    qint64 nextPress = 100;
    while (clock.elapsed() < ms) {
        if (clock.elapsed() >= nextPress) {
            nextPress += 100;
            QElapsedTimer press;
            press.start();
            QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(&w, &down);
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(&w, &up);
            QCoreApplication::processEvents();
            f.presses.append(press.nsecsElapsed() / 1e6);
            continue;
        }
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const double spent = turn.nsecsElapsed() / 1e6;
        // An idle turn returns at once; only turns that drew count as frames.
        if (spent > 0.2)
            f.frames.append(spent);
        // BENCH_TRACE=ms names the turns slower than ms (30 when empty).
        static const int slow = qEnvironmentVariableIsEmpty("BENCH_TRACE")
                                    ? 30
                                    : qEnvironmentVariableIntValue("BENCH_TRACE");
        if (qEnvironmentVariableIsSet("BENCH_TRACE") && spent > slow)
            qInfo("slow turn at %lld ms: %.1f ms", clock.elapsed(), spent);
        else
            QThread::usleep(500);
    }
    return f;
}

void showWindow(pelmora &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
}

} // namespace

class BenchFades : public QObject
{
    Q_OBJECT

private slots:
    void allFadeInWhileTyping();
    void fadeAllWhileTyping();
    void repaintKeyboard_data();
    void repaintKeyboard();
    void fadeFrame_data();
    void fadeFrame();
    void fadeStartFrame();
};

// The end of a "Fade Out" pass: all 47 character keys faded, then the sweep
// brings them back and their shadows follow.
void BenchFades::allFadeInWhileTyping()
{
    TestWindow t(FakeSound);
    pelmora &w = t.w;
    showWindow(w);
    for (int k = 1; k <= 47; ++k)
        w.fadeOut(k);
    run(w, 1100);
    w.allFadeIn();
    const Figures f = run(w, 5200);
    report("allFadeIn, a key press every 100 ms:", f);
    QVERIFY(!f.frames.isEmpty());
}

// The end of a "Fade Out/In" pass over All: the whole keyboard sweeps out and in.
void BenchFades::fadeAllWhileTyping()
{
    TestWindow t(FakeSound);
    pelmora &w = t.w;
    showWindow(w);
    w.fadeAll();
    const Figures f = run(w, 6500);
    report("fadeAll, a key press every 100 ms:", f);
    QVERIFY(!f.frames.isEmpty());
}

void BenchFades::repaintKeyboard_data()
{
    QTest::addColumn<QString>("effects");
    QTest::newRow("no effects") << "none";
    // Every key under its fade-in's opacity effects at full opacity (265
    // effects): "Show Box Shadow" off, so no shadow replaces them.
    QTest::newRow("opacity effects") << "opacity";
    // After the shadow restores with every shadow box off, as at start: the
    // legends, Pelmora labels and backgrounds carry transparent shadows.
    QTest::newRow("transparent shadows") << "shadows";
    // Every shadow group with its box off, as every theme open leaves them:
    // transparent shadows with the toolkit's blur radius on the keyboard, the
    // Alphabet Bar and the Game Play fields.
    QTest::newRow("transparent shadows, blurred") << "groups off";
    // Every shadow group with its box on: shadows that show, blurred.
    QTest::newRow("shadows on, blurred") << "groups on";
    // For comparison, the restore's transparent shadows through the
    // toolkit's plain drop shadow, which blurs an invisible shadow on every
    // repaint.
    QTest::newRow("toolkit's transparent shadows") << "toolkit";
}

void BenchFades::repaintKeyboard()
{
    QFETCH(QString, effects);
    TestWindow t(FakeSound);
    pelmora &w = t.w;
    showWindow(w);
    if (effects == QLatin1String("opacity") || effects == QLatin1String("shadows")
        || effects == QLatin1String("toolkit")) {
        w.ui->shadow3dOn->setChecked(effects != QLatin1String("opacity"));
        for (int k = 1; k <= 54; ++k)
            w.fadeIn(k);
    }
    // Every row lets the window settle first: the fades end, the shadows
    // come back.
    run(w, 2400);
    if (effects == QLatin1String("groups off")) {
        w.shadowThClear();
    } else if (effects == QLatin1String("groups on")) {
        for (int g = 0; g < shadowrules::GroupCount; ++g)
            w.shadowControls(shadowrules::Group(g)).box->click();
    } else if (effects == QLatin1String("toolkit")) {
        for (QWidget *widget : w.findChildren<QWidget *>()) {
            auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(widget->graphicsEffect());
            if (!shadow)
                continue;
            auto *plain = new QGraphicsDropShadowEffect(&w);
            plain->setOffset(shadow->offset());
            plain->setColor(shadow->color());
            widget->setGraphicsEffect(plain);
        }
    }
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        w.repaint();
    }
}

void BenchFades::fadeFrame_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("shadows");
    // A sweep has about two columns of keys fading at a time; where the
    // fade-outs and the fade-ins of "fadeAll" overlap, about ten.
    QTest::newRow("2 columns") << 2 << false;
    QTest::newRow("10 columns") << 10 << false;
    // The whole keyboard, as when every key fades out at once before
    // "allFadeIn".
    QTest::newRow("all keys") << keyorders::ColumnCount << false;
    // The same over a keyboard whose shadows show.
    QTest::newRow("all keys, shadows on") << keyorders::ColumnCount << true;
}

// One frame of a fade: every running fade animation moves on a step and the
// window repaints what changed.
void BenchFades::fadeFrame()
{
    QFETCH(int, columns);
    QFETCH(bool, shadows);
    TestWindow t(FakeSound);
    pelmora &w = t.w;
    showWindow(w);
    if (shadows) {
        for (int g = 0; g < shadowrules::GroupCount; ++g)
            w.shadowControls(shadowrules::Group(g)).box->click();
        QCoreApplication::processEvents();
    }
    for (int c = 0; c < columns; ++c) {
        for (int key : keyorders::column(c))
            w.fadeOut(key);
    }
    QList<QPropertyAnimation *> animations;
    for (QPropertyAnimation *animation : w.findChildren<QPropertyAnimation *>()) {
        if (qobject_cast<QGraphicsOpacityEffect *>(animation->targetObject())) {
            animation->pause();
            animation->setCurrentTime(500);
            animations << animation;
        }
    }
    QCoreApplication::processEvents();
    int ms = 500;
    QBENCHMARK
    {
        ms = ms == 500 ? 516 : 500;
        for (QPropertyAnimation *animation : animations)
            animation->setCurrentTime(ms);
        QCoreApplication::processEvents();
    }
}

// The first frame of a column's fade, where the faded widgets are drawn for
// the first time since their effects were installed: a sweep has one every
// 100 ms.
void BenchFades::fadeStartFrame()
{
    TestWindow t(FakeSound);
    pelmora &w = t.w;
    showWindow(w);
    const std::vector<int> keys = keyorders::column(5);
    QBENCHMARK
    {
        for (int key : keys)
            w.fadeOut(key);
        for (QPropertyAnimation *animation : w.findChildren<QPropertyAnimation *>()) {
            if (qobject_cast<QGraphicsOpacityEffect *>(animation->targetObject())) {
                animation->pause();
                animation->setCurrentTime(100);
            }
        }
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(BenchFades)
#include "bench_fades.moc"
