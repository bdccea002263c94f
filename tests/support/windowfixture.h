#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

// The main window as the tests drive it: a window whose seams are the test
// doubles a test asks for, and the player's inputs a test gives it (typed
// entries, presses on labels, timer ticks). With it come the other shared
// helpers: the seams' doubles, the byte helpers and the style snapshot.

#include "bytes.h"
#include "fakeseams.h"
#include "forms/ui_pelmora.h"
#include "logic/charmap.h"
#include "pelmora.h"
#include "stylesnapshot.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QColorDialog>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QtTest>
#include <algorithm>
#include <memory>

// The seams a fixture replaces; the others stay the program's own (real
// timers, real sound, the platform's file dialogs, std::rand).
enum FakeSeam {
    NoFake = 0,
    FakeClock = 1,   // single shots on the virtual clock
    FakeSound = 2,   // sounds recorded in `sounds`
    FakeDialogs = 4, // file dialogs answered from `answers`, recorded in `asked`
    FakeRandom = 8,  // random numbers from the scripted list
    // The program's own picture decoder, on its own thread, in place of the
    // one every window gets otherwise (`decoder`: at once, on the GUI thread).
    RealDecoder = 16,
    EveryFake = FakeClock | FakeSound | FakeDialogs | FakeRandom
};

// The ids of the timers that run for this object, as the event loop holds
// them: what a stop has to remove, seen without waiting for a tick.
inline QList<int> runningTimers(const QObject &owner)
{
    QList<int> ids;
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(const_cast<QObject *>(&owner));
    for (const QAbstractEventDispatcher::TimerInfo &timer : timers)
        ids << timer.timerId;
    return ids;
}

// The window's timer tick, as the event loop would deliver it.
inline void tick(QObject &window, int timerId)
{
    QTimerEvent event(timerId);
    QCoreApplication::sendEvent(&window, &event);
}

struct TestWindow
{
    VirtualClock clock;
    QStringList sounds;  // every sound played
    QStringList answers; // the file dialogs' answers, in turn; an empty one cancels
    QStringList asked;   // how each file dialog was asked
    FakeDecoder decoder; // the window's picture decodes, unless RealDecoder
    pelmora w;

    explicit TestWindow(int fakes = EveryFake, QList<int> randomValues = {0})
    {
        if (fakes & FakeClock)
            w.setScheduler(clock.handle());
        if (fakes & FakeSound)
            w.setSoundPlayer(std::make_unique<RecordingSound>(&sounds));
        if (fakes & FakeDialogs)
            w.setFileDialogs(std::make_unique<ScriptedDialogs>(&answers, &asked));
        if (fakes & FakeRandom)
            w.setRandomSource(scriptedRandom(std::move(randomValues)));
        if (!(fakes & RealDecoder))
            w.setPictureDecoder(decoder.handle());
    }
    TestWindow(const TestWindow &) = delete;
    TestWindow &operator=(const TestWindow &) = delete;

    Ui_pelmora *ui() const { return w.ui; }

    // Types a character on the real keyboard: a letter's key with Shift for
    // a capital, any other character its own key code.
    void type(QChar c)
    {
        if (c.isLetter())
            QTest::keyClick(&w, Qt::Key(c.toUpper().unicode()),
                            c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        else
            QTest::keyClick(&w, Qt::Key(c.unicode()));
    }
    void space() { QTest::keyClick(&w, Qt::Key_Space); }
    // One entry in Soft mode: the character, then the space bar.
    void enter(QChar c)
    {
        type(c);
        space();
    }
    // The entry of character number n (1..94).
    void enterCharacter(int n) { enter(charmap::character(n).at(0)); }

    void tick(int timerId) { ::tick(w, timerId); }

    // Whether the window's timer with this id is running.
    bool timerRuns(int id) const { return id != 0 && runningTimers(w).contains(id); }
};

// One window for the data rows of a test function whose every row leaves the
// window as it found it, and checks that it does (the pointer back at rest,
// every style sheet as before). A window is most of a row's cost, and under
// the sanitizers a shown one takes most of a second of CPU to build, polish,
// paint and tear down. The window is made afresh for each function's first
// row and after a row that failed, so each function starts on a new window
// and a failure never carries into the next row; it goes before any other
// function's test runs.
//     private slots: void init() { rows.init(); }  void cleanup() { rows.cleanup(); }
//     ... Fixture &f = rows.window();
template <typename Window>
class RowWindow
{
public:
    Window &window()
    {
        return window([] { return std::make_unique<Window>(); });
    }
    // The same, the window made by `make` (a std::unique_ptr<Window>).
    template <typename Make>
    Window &window(Make make)
    {
        if (!shared || madeFor != QTest::currentTestFunction()) {
            shared.reset();
            shared = make();
            madeFor = QTest::currentTestFunction();
        }
        return *shared;
    }
    // From the test's init(): a window of another function goes first.
    void init()
    {
        if (shared && madeFor != QTest::currentTestFunction())
            shared.reset();
    }
    // From the test's cleanup(): a row that failed takes its window along.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            shared.reset();
    }

private:
    std::unique_ptr<Window> shared;
    QByteArray madeFor;
};

inline QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Presses on a label as the window system would: the label lets the press
// through to its window, which asks each label whether it is under the mouse.
inline void pressLabel(QWidget &window, const QString &name, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QWidget *label = window.findChild<QWidget *>(name);
    QVERIFY2(label, qPrintable(name));
    label->setAttribute(Qt::WA_UnderMouse, true);
    const Qt::MouseButton button = buttons & Qt::LeftButton ? Qt::LeftButton : Qt::RightButton;
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(1, 1), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(label, &event);
    label->setAttribute(Qt::WA_UnderMouse, false);
}

// Index of a widget among its siblings: higher lies above.
inline int stackIndex(const QWidget *widget)
{
    return widget->parentWidget()->children().indexOf(const_cast<QWidget *>(widget));
}

// Index of the parent's direct child of that name among its children; -1
// when there is none.
inline int stackIndex(const QWidget *parent, const QString &name)
{
    QObject *child = parent->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    return child ? parent->children().indexOf(child) : -1;
}

// The colour dialogs (1..34) on screen.
inline QList<int> openColourDialogs(pelmora &w)
{
    QList<int> open;
    for (int target = 1; target <= 34; ++target) {
        if (QColorDialog *dialog = w.colorDialogIfBuilt(target); dialog && dialog->isVisible())
            open << target;
    }
    return open;
}

// The widget's drop shadow; none when it has another effect or none.
inline QGraphicsDropShadowEffect *shadowOf(QWidget *widget)
{
    return qobject_cast<QGraphicsDropShadowEffect *>(widget->graphicsEffect());
}

// The window's widget of that name; the test program stops when there is none.
template <typename T = QWidget>
T *named(const QWidget &window, const QString &name)
{
    T *widget = window.findChild<T *>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

// Which named widgets of the window are hidden, by name.
inline QMap<QString, bool> hiddenSnapshot(QWidget &w)
{
    QMap<QString, bool> hidden;
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        if (!widget->objectName().isEmpty())
            hidden.insert(widget->objectName(), widget->isHidden());
    }
    return hidden;
}

// The widgets whose hidden state differs between two snapshots, in name order.
inline QStringList visibilityChanges(const QMap<QString, bool> &before,
                                     const QMap<QString, bool> &after)
{
    return stylesnapshot::changedWidgets(before, after);
}

#endif
