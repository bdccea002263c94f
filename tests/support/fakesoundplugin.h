#ifndef FAKESOUNDPLUGIN_H
#define FAKESOUNDPLUGIN_H

// What a test sees and steers of the stand-in sound plugin
// (fakesoundplugin.cpp): its sounds load at once, stay loading until told,
// or fail as they are made; a held load ends loaded or failed on demand; it
// records their plays; and it counts the sounds alive and their ends, among
// them the ends that wait in Qt's sound effect (of a sound still loading)
// and the ends made within a sound's own status change.

#include "soundbackend.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibrary>
#include <QStringList>

#include <functional>

struct FakeSounds
{
    enum Load {
        AtOnce,     // ready as they are made
        Held,       // loading until finishLoading() ends their loads
        FailsAtOnce // failed as they are made, told within the making as
                    // Qt's sound effect tells a source it cannot read
    };
    // How the sounds made from now on load.
    Load loads = AtOnce;
    // The source of every sound made, in turn.
    QStringList sources;
    // The source of every sound played, in turn (one still loading plays
    // once loaded).
    QStringList played;
    // Sounds made and not ended.
    int alive = 0;
    // The most sounds alive at once since the last reset.
    int mostAlive = 0;
    // Sounds ended, in all.
    int ended = 0;
    // Sounds ended while still loading: Qt's sound effect ends by waiting
    // for its sample loader thread, which runs while a sample loads, for
    // good when the load never ends.
    int endedLoading = 0;
    // Sounds ended within a sound's status change, while a backend is told
    // of it: a sound deleted inside its own signal.
    int endedWhileTold = 0;
    // Ends the load of every sound still loading: loaded, or failed (told
    // as Qt's sound effect tells its status, on the thread that calls it).
    std::function<void(bool loaded)> finishLoading;

    // Runs what the backends asked the event loop to do (their sounds' ends).
    static void runPosted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

    // As at the start of a test: sounds load at once, what loads now is
    // loaded, what earlier tests let go is ended, and nothing is counted
    // (the sounds alive stay counted, the most alive at once from them).
    void reset()
    {
        loads = AtOnce;
        finishLoading(true);
        runPosted();
        sources.clear();
        played.clear();
        mostAlive = alive;
        ended = 0;
        endedLoading = 0;
        endedWhileTold = 0;
    }
};

extern "C" {
using FakeSoundsOf = FakeSounds *(*)();
}
constexpr char fakeSoundsSymbol[] = "pelmoraFakeSounds";

// The stand-in plugin in dir (the one a QtSoundPlayer given dir loads: a
// library is loaded once in a process); null when it cannot be loaded.
inline FakeSounds *fakeSoundPlugin(const QString &dir)
{
    QLibrary plugin(dir + QLatin1Char('/') + QLatin1String(soundPluginName));
    const auto of = reinterpret_cast<FakeSoundsOf>(plugin.resolve(fakeSoundsSymbol));
    return of ? of() : nullptr;
}

#endif
