#ifndef FAKESOUNDPLUGIN_H
#define FAKESOUNDPLUGIN_H

// What a test sees and steers of the stand-in sound plugin
// (fakesoundplugin.cpp): its sounds load at once or stay loading until told,
// a load fails on demand, and every sound ended while not loaded is counted,
// the end that waits for good in Qt's sound effect.

#include "soundbackend.h"

#include <QLibrary>
#include <QStringList>

#include <functional>

struct FakeSounds
{
    // How the sounds made from now on load: at once, or only when
    // finishLoading() ends their loads.
    bool loadAtOnce = true;
    // The source of every sound made, in turn.
    QStringList sources;
    // Sounds ended while still loading or after their load failed.
    int endedNotLoaded = 0;
    // Ends the load of every sound still loading: loaded, or failed (told
    // as Qt's sound effect tells its status, on the thread that calls it).
    std::function<void(bool loaded)> finishLoading;

    // As at the start of a test: sounds load at once, nothing counted, and
    // what loads now stays as it is.
    void reset()
    {
        loadAtOnce = true;
        sources.clear();
        endedNotLoaded = 0;
        finishLoading(true);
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
