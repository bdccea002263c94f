#ifndef PROGRAMLOOP_H
#define PROGRAMLOOP_H

// The application's own event loop, run as the program's main runs it, with
// a player's steps played in it: whether the program went on once the steps,
// and whatever they set going, had run. Qt keeps its rules for ending a
// program (the last window closed) to QApplication::exec, so the steps run
// there and not in a loop of the test's own. The test ends the loop itself,
// never by a timeout: a quit asked for during the steps, or on the turn of
// the loop after them (what they posted: a quit Qt asks for, a close judged
// once it is through), ends the loop on that turn, before the end that the
// test posts on it comes. Nothing of one run is left for the next: neither
// the test's end nor a quit asked for twice.

#include <QApplication>

#include <functional>

inline bool programGoesOnAfter(const std::function<void()> &steps)
{
    static constexpr int wentOn = 42;
    QObject run;
    QMetaObject::invokeMethod(
        &run,
        [&run, &steps] {
            steps();
            QMetaObject::invokeMethod(
                &run,
                [&run] {
                    QMetaObject::invokeMethod(
                        &run, [] { QCoreApplication::exit(wentOn); }, Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    const bool goesOn = QApplication::exec() == wentOn;
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    return goesOn;
}

#endif
