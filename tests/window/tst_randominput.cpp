// The long random-input run: drives the real main window with random keys,
// clicks, value changes, mouse moves, file-dialog answers and clock steps, and
// checks that nothing crashes, hangs or trips a sanitizer.
//
//     tst_randominput [COUNT [SEED]]
//
// COUNT events (default 2000) from SEED (default 28). The seed fixes the
// choices; the window's own repeating timers and animations run on the real
// clock between events, so two runs of one seed part ways after a while.
// Widgets are found by type, not by name, so whatever a later change adds to
// the windows is driven too. At the end it prints the slowest event and the
// resident memory and heap in use after every tenth of the run.
// PELMORA_RANDOM_TRACE=1 prints every event before it runs.

#include "fakeseams.h"
#include "pelmora.h"
#include "processcost.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <malloc.h>

namespace {

// The event running now, for the watchdog's message.
std::atomic<long> eventsDone{0};
char currentEvent[512];

void note(const QString &what)
{
    const QByteArray text = what.toLocal8Bit();
    qstrncpy(currentEvent, text.constData(), sizeof currentEvent);
    static const bool trace = qEnvironmentVariableIntValue("PELMORA_RANDOM_TRACE") != 0;
    if (trace)
        std::fprintf(stderr, "%ld %s\n", eventsDone.load(), currentEvent);
}

QString describe(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

// Qt's warnings, counted by text instead of printed each time; fatal
// messages still end the run.
QMap<QString, int> warnings;

void countMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "FATAL: %s (during: %s)\n", qPrintable(text), currentEvent);
        std::abort();
    }
    ++warnings[text.left(120)];
}

// Bytes the allocator has handed out and not had back, apart from what the
// pages hold (meaningless under AddressSanitizer, which has its own allocator).
long heapKiB()
{
    return long(mallinfo2().uordblks / 1024);
}

// The files the scripted dialogs answer with, in the run's own folder.
QStringList makeAnswerFiles(QRandomGenerator &random)
{
    auto write = [](const QString &name, const QByteArray &bytes) {
        QFile f(name);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    };
    write(QStringLiteral("empty.txt"), QByteArray());
    QByteArray junk(4096, '\0');
    for (char &c : junk)
        c = char(random.bounded(256));
    write(QStringLiteral("junk.bin"), junk);
    write(QStringLiteral("junk.wav"), "RIFF" + junk);
    write(QStringLiteral("junk.png"), "\x89PNG\r\n\x1a\n" + junk);
    write(QStringLiteral("junk.txt"), "a,b,c\n1e309\n#zzz\n\xff\xfe;color:red}\n" + junk.toBase64());
    {
        // Far over any bound, but sparse: no disk is used.
        QFile huge(QStringLiteral("huge.bin"));
        if (huge.open(QIODevice::WriteOnly))
            huge.resize(qint64(256) * 1024 * 1024);
    }
    QFile::copy(QStringLiteral(":/new/prefix1/bark.wav"), QStringLiteral("sound.wav"));
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    picture.save(QStringLiteral("picture.png"));
    QDir().mkdir(QStringLiteral("folder"));
    // A device that never ends, under a name a save may take: a save answered
    // with it writes "zero.txt" here, never beside the device.
    QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("zero"));

    const QString here = QDir::currentPath() + QLatin1Char('/');
    return {QString(), // a cancel
            here + QStringLiteral("missing.txt"), here + QStringLiteral("empty.txt"),
            here + QStringLiteral("junk.bin"), here + QStringLiteral("junk.wav"),
            here + QStringLiteral("junk.png"), here + QStringLiteral("junk.txt"),
            here + QStringLiteral("huge.bin"), here + QStringLiteral("folder"),
            here + QStringLiteral("sound.wav"), here + QStringLiteral("picture.png"),
            here + QStringLiteral("nowhere/saved.txt"), here + QStringLiteral("saved.txt"),
            QStringLiteral("/"), here + QStringLiteral("zero")};
}

// Answers every dialog with a random one of the answer files.
class RandomDialogs : public FileDialogs
{
public:
    RandomDialogs(QRandomGenerator *random, QStringList answers)
        : random(random), answers(std::move(answers))
    {
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return pick(QStringLiteral("open"));
    }
    QStringList openFileNames(QWidget *, const QString &, const QString &, const QString &) override
    {
        QStringList names;
        const int n = random->bounded(4);
        for (int i = 0; i < n; ++i) {
            const QString name = pick(QStringLiteral("open many"));
            if (!name.isEmpty())
                names << name;
        }
        return names;
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return pick(QStringLiteral("save"));
    }

private:
    QString pick(const QString &kind)
    {
        const QString answer = answers.at(random->bounded(answers.size()));
        note(QStringLiteral("  dialog ") + kind + QStringLiteral(" answered ") + answer);
        return answer;
    }
    QRandomGenerator *random;
    QStringList answers;
};

// Every widget of every window, by kind; refreshed now and then.
struct Pools
{
    QList<QPointer<QAbstractButton>> buttons;
    QList<QPointer<QLabel>> labels;
    QList<QPointer<QAbstractSlider>> sliders;
    QList<QPointer<QAbstractSpinBox>> spinBoxes;
    QList<QPointer<QComboBox>> comboBoxes;
    QList<QPointer<QWidget>> widgets;

    void refresh()
    {
        *this = Pools();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            QList<QWidget *> all = top->findChildren<QWidget *>();
            all.prepend(top);
            for (QWidget *w : all) {
                // A window of its own is listed as a top-level widget.
                if (w != top && w->isWindow())
                    continue;
                widgets << w;
                if (auto *b = qobject_cast<QAbstractButton *>(w))
                    buttons << b;
                else if (auto *l = qobject_cast<QLabel *>(w))
                    labels << l;
                else if (auto *s = qobject_cast<QAbstractSlider *>(w))
                    sliders << s;
                else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
                    spinBoxes << s;
                else if (auto *c = qobject_cast<QComboBox *>(w))
                    comboBoxes << c;
            }
        }
    }
};

// A random live, visible and enabled widget of the list, or null.
template <typename T>
T *pickUsable(QList<QPointer<T>> &list, QRandomGenerator &random)
{
    for (int tries = 0; tries < 20 && !list.isEmpty(); ++tries) {
        const int i = random.bounded(list.size());
        T *w = list.at(i);
        if (!w) {
            list.removeAt(i);
            continue;
        }
        if (w->isVisible() && w->isEnabled())
            return w;
    }
    return nullptr;
}

class Run
{
public:
    Run(quint32 seed) : random(seed) {}

    void start()
    {
        window = new pelmora;
        window->setScheduler(clock.handle());
        window->setSoundPlayer(std::make_unique<RecordingSound>(&sounds));
        window->setFileDialogs(std::make_unique<RandomDialogs>(&random, makeAnswerFiles(random)));
        window->setRandomSource([this] { return int(random.bounded(0x7fffffff)); });
        pools.refresh();
    }

    void step(long n)
    {
        if (n % 100 == 0) {
            pools.refresh();
            // The program ends when its last window closes; start it again
            // the way a user would, from its start window.
            if (pools.widgets.isEmpty()) {
                note(QStringLiteral("all windows closed: show the start window"));
                window->showOW();
                ++restarts;
                pools.refresh();
            }
            // The test's own records, which would otherwise grow with the run.
            sounds.clear();
            clock.timeline.clear();
        }
        const int roll = random.bounded(100);
        if (roll < 36)
            key();
        else if (roll < 56)
            click();
        else if (roll < 61)
            clickLabel();
        else if (roll < 66)
            moveSlider();
        else if (roll < 71)
            moveSpinBox();
        else if (roll < 75)
            moveComboBox();
        else if (roll < 81)
            hover();
        else if (roll < 84)
            focus();
        else if (roll < 94)
            advanceClock();
        else
            processEvents();
    }

    void finish()
    {
        note(QStringLiteral("closing the window"));
        delete window.data();
        QCoreApplication::processEvents();
    }

    long restarts = 0;

private:
    void key()
    {
        static const QString printable = QStringLiteral(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
            "`~!@#$%^&*()-_=+[{]}\\|;:'\",<.>/? ");
        static const Qt::Key specials[] = {
            Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Space,
            Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,    Qt::Key_Backtab,
            Qt::Key_Escape, Qt::Key_Delete,   Qt::Key_Home,   Qt::Key_End,    Qt::Key_PageUp,
            Qt::Key_PageDown, Qt::Key_CapsLock, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,
            Qt::Key_F1,     Qt::Key_F2,       Qt::Key_F3,     Qt::Key_F4,     Qt::Key_F5,
            Qt::Key_F6,     Qt::Key_F7,       Qt::Key_F8,     Qt::Key_F9,     Qt::Key_F10,
            Qt::Key_F11,    Qt::Key_F12,      Qt::Key_Insert, Qt::Key_Menu,   Qt::Key_unknown};

        Qt::KeyboardModifiers mods;
        const int m = random.bounded(20);
        if (m < 3)
            mods = Qt::ShiftModifier;
        else if (m < 5)
            mods = Qt::ControlModifier;
        else if (m < 6)
            mods = Qt::ControlModifier | Qt::ShiftModifier;
        else if (m < 7)
            mods = Qt::AltModifier;

        Qt::Key code;
        QString text;
        if (random.bounded(3) != 0) {
            const QChar c = printable.at(random.bounded(printable.size()));
            code = Qt::Key(c.toUpper().unicode());
            if (c.isUpper())
                mods |= Qt::ShiftModifier;
            if (!(mods & (Qt::ControlModifier | Qt::AltModifier)))
                text = c;
        } else {
            code = specials[random.bounded(int(sizeof specials / sizeof specials[0]))];
            if (code == Qt::Key_Space)
                text = QStringLiteral(" ");
            else if (code == Qt::Key_Backspace)
                text = QStringLiteral("\b");
            else if (code == Qt::Key_Return || code == Qt::Key_Enter)
                text = QStringLiteral("\r");
            else if (code == Qt::Key_Tab)
                text = QStringLiteral("\t");
        }

        // Mostly the main window, as typing goes; sometimes the focused widget.
        QWidget *target = window;
        if (random.bounded(5) == 0 && QApplication::focusWidget())
            target = QApplication::focusWidget();
        const int shape = random.bounded(10);
        note(QStringLiteral("key %1 text %2 mods %3 shape %4 to %5")
                 .arg(int(code), 0, 16)
                 .arg(text)
                 .arg(int(mods), 0, 16)
                 .arg(shape)
                 .arg(describe(target)));
        QPointer<QWidget> guard(target);
        auto send = [&](QEvent::Type type, bool autoRepeat) {
            if (!guard)
                return;
            QKeyEvent event(type, code, mods, text, autoRepeat);
            QApplication::sendEvent(guard, &event);
        };
        if (shape == 0) { // held: repeats, then released
            send(QEvent::KeyPress, false);
            for (int i = random.bounded(1, 4); i > 0; --i)
                send(QEvent::KeyPress, true);
            send(QEvent::KeyRelease, false);
        } else if (shape == 1) { // a press whose release never comes
            send(QEvent::KeyPress, false);
        } else if (shape == 2) { // a release without its press
            send(QEvent::KeyRelease, false);
        } else {
            send(QEvent::KeyPress, false);
            send(QEvent::KeyRelease, false);
        }
    }

    void click()
    {
        QAbstractButton *button = pickUsable(pools.buttons, random);
        if (!button)
            return;
        note(QStringLiteral("click ") + describe(button) + QLatin1Char(' ') + button->text());
        QPointer<QAbstractButton> guard(button);
        QTest::mouseMove(button);
        if (guard)
            QTest::mouseClick(button, Qt::LeftButton);
    }

    void clickLabel()
    {
        QLabel *label = pickUsable(pools.labels, random);
        if (!label)
            return;
        note(QStringLiteral("click label ") + describe(label));
        QPointer<QLabel> guard(label);
        QTest::mouseMove(label);
        if (guard)
            QTest::mouseClick(label, random.bounded(8) ? Qt::LeftButton : Qt::RightButton);
    }

    void moveSlider()
    {
        QAbstractSlider *slider = pickUsable(pools.sliders, random);
        if (!slider)
            return;
        const int how = random.bounded(3);
        note(QStringLiteral("slider %1 move %2").arg(describe(slider)).arg(how));
        if (how == 0)
            slider->setValue(between(slider->minimum(), slider->maximum()));
        else if (how == 1)
            slider->triggerAction(QAbstractSlider::SliderAction(random.bounded(1, 8)));
        else
            slider->setValue(random.bounded(2) ? slider->minimum() : slider->maximum());
    }

    void moveSpinBox()
    {
        QAbstractSpinBox *box = pickUsable(pools.spinBoxes, random);
        if (!box)
            return;
        const int how = random.bounded(3);
        note(QStringLiteral("spin box %1 move %2").arg(describe(box)).arg(how));
        if (how == 0) {
            box->stepBy(random.bounded(-12, 13));
        } else if (auto *spin = qobject_cast<QSpinBox *>(box)) {
            spin->setValue(how == 1 ? between(spin->minimum(), spin->maximum())
                                    : (random.bounded(2) ? spin->minimum() : spin->maximum()));
        } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(box)) {
            spin->setValue(spin->minimum() + random.generateDouble() * (spin->maximum() - spin->minimum()));
        }
    }

    void moveComboBox()
    {
        QComboBox *box = pickUsable(pools.comboBoxes, random);
        if (!box || box->count() == 0)
            return;
        const int index = random.bounded(box->count());
        note(QStringLiteral("combo box %1 to %2").arg(describe(box)).arg(index));
        box->setCurrentIndex(index);
    }

    void hover()
    {
        QWidget *w = pickUsable(pools.widgets, random);
        if (!w)
            return;
        note(QStringLiteral("mouse over ") + describe(w));
        QTest::mouseMove(w, QPoint(random.bounded(qMax(1, w->width())),
                                   random.bounded(qMax(1, w->height()))));
    }

    void focus()
    {
        QWidget *w = pickUsable(pools.widgets, random);
        if (!w || w->focusPolicy() == Qt::NoFocus)
            return;
        note(QStringLiteral("focus ") + describe(w));
        w->setFocus(Qt::OtherFocusReason);
    }

    void advanceClock()
    {
        static const int steps[] = {1, 5, 16, 50, 100, 250, 500, 1000, 2000, 5000, 30000};
        const int ms = steps[random.bounded(int(sizeof steps / sizeof steps[0]))];
        note(QStringLiteral("clock +%1 ms (%2 pending)").arg(ms).arg(clock.pending()));
        clock.advance(ms);
    }

    void processEvents()
    {
        note(QStringLiteral("process events"));
        // Real timers and animations, and the paints of what changed.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // A value in [lo, hi], for ranges as wide as int.
    int between(int lo, int hi)
    {
        const quint64 span = quint64(qint64(hi) - lo) + 1;
        return int(qint64(lo) + qint64(random.generate64() % span));
    }

    QRandomGenerator random;
    VirtualClock clock;
    QStringList sounds;
    QPointer<pelmora> window;
    Pools pools;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler(countMessage);
    const QStringList args = QCoreApplication::arguments();
    bool ok = true;
    const long count = args.size() > 1 ? args.at(1).toLong(&ok) : 2000;
    bool seedOk = true;
    const quint32 seed = args.size() > 2 ? args.at(2).toUInt(&seedOk) : 28;
    if (!ok || !seedOk || count < 0) {
        std::fprintf(stderr, "usage: tst_randominput [COUNT [SEED]]\n");
        return 2;
    }

    // Saves and dialog answers land in a folder of the run's own.
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
        std::fprintf(stderr, "no temporary folder\n");
        return 2;
    }

    // One event that takes a minute is a hang: say which and stop.
    std::atomic<bool> finished{false};
    std::thread watchdog([&finished] {
        long last = -1;
        int still = 0;
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long now = eventsDone.load();
            still = now == last ? still + 1 : 0;
            last = now;
            if (still >= 300) {
                std::fprintf(stderr, "FAIL: event %ld has run for 60 s: %s\n", now, currentEvent);
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    });

    Run run(seed);
    QElapsedTimer clock;
    clock.start();
    run.start();
    const long early = count / 10;
    long earlyKiB = long(residentKilobytes());
    QString rssSeries;
    qint64 slowest = 0;
    QByteArray slowestEvent;
    for (long n = 0; n < count; ++n) {
        QElapsedTimer one;
        one.start();
        run.step(n);
        const qint64 took = one.nsecsElapsed();
        if (took > slowest) {
            slowest = took;
            slowestEvent = currentEvent;
        }
        eventsDone = n + 1;
        if (n + 1 == early)
            earlyKiB = long(residentKilobytes());
        if (early > 0 && (n + 1) % early == 0)
            rssSeries += QStringLiteral("%1/%2 ").arg(long(residentKilobytes())).arg(heapKiB());
    }
    const long endKiB = long(residentKilobytes());
    run.finish();
    finished = true;
    watchdog.join();

    std::printf("random input: %ld events, seed %u, %.1f s, %ld restarts from the start window\n",
                count, seed, clock.elapsed() / 1000.0, run.restarts);
    std::printf("slowest event: %.1f ms (%s)\n", slowest / 1e6, slowestEvent.constData());
    std::printf("resident memory/heap in use every %ld events (KiB): %s\n", early, qPrintable(rssSeries));
    std::printf("resident memory: %ld KiB after %ld events, %ld KiB after %ld (growth %ld KiB)\n",
                earlyKiB, early, endKiB, count, endKiB - earlyKiB);
    for (auto it = warnings.cbegin(); it != warnings.cend(); ++it)
        std::printf("message %dx: %s\n", it.value(), qPrintable(it.key()));
    return 0;
}
