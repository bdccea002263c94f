#ifndef SOUNDBACKEND_H
#define SOUNDBACKEND_H

// The part of the sound player that needs QtMultimedia. It lives in a small
// plugin library beside the executable (libpelmorasound.so, from
// pelmora/sound/), which QtSoundPlayer loads when the first sound that can be
// heard is played: QtMultimedia and the audio and codec libraries it pulls in
// take a few megabytes, and a player who keeps the default silent key sounds
// never needs them.

#include <QString>

class SoundBackend
{
public:
    virtual ~SoundBackend() = default;
    // Plays the sound named `name` from its beginning, loading it from
    // `source` (a path or a ":/" resource) when nothing is loaded for the
    // name yet.
    virtual void play(const QString &name, const QString &source) = 0;
    // Drops what was loaded for the name, stopping it if it plays.
    virtual void unload(const QString &name) = 0;
};

// The plugin's one exported function, with C linkage: a new backend, owned
// by the caller.
extern "C" {
using CreateSoundBackend = SoundBackend *(*)();
}
constexpr char createSoundBackendSymbol[] = "pelmoraCreateSoundBackend";
constexpr char soundPluginName[] = "pelmorasound";

#endif
