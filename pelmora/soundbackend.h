#ifndef SOUNDBACKEND_H
#define SOUNDBACKEND_H

// The part of the sound player that needs QtMultimedia. It lives in a small
// plugin library beside the executable (libpelmorasound.so, from
// pelmora/sound/), which QtSoundPlayer loads when the first sound that can be
// heard is played: QtMultimedia and the audio and codec libraries it pulls in
// take a few megabytes, and a player who keeps the default silent key sounds
// never needs them.

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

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
    // Told the name of a sound whose source could not be loaded, on the
    // thread that played it, once its load failed (within the play that
    // started it, or later); any call of the backend may be made from it. An
    // empty function tells nobody.
    virtual void onLoadFailed(std::function<void(const QString &name)> told) = 0;
};

// One sound a backend loads from its source and plays (the plugin's is a
// QSoundEffect).
class LoadedSound
{
public:
    enum Status { Loading, Ready, Failed };
    virtual ~LoadedSound() = default;
    virtual Status status() const = 0;
    virtual QString source() const = 0;
    // Plays it from its beginning, stopping it first if it plays (one still
    // loading plays once loaded).
    virtual void play() = 0;
    virtual void stop() = 0;
};

// The rules a backend keeps its sounds by, whatever sound it loads: one
// sound per name, loaded on the first play of the name and kept until the
// name is unloaded, so a key press plays what is already decoded.
//
// Only a Ready sound is ever ended. Qt's sound effect ends by releasing its
// sample, which waits for Qt's sample loader thread when the sample is not
// loaded: a load that never ends (a sample that failed to load, one whose
// reader waits for good) would hold the thread that ends it, the GUI thread,
// for good. A sound not Ready when its name is unloaded, or when the name
// loads anew, is kept aside, stopped, until the process ends; a Ready one
// goes, and its samples with it.
class SoundsByName : public SoundBackend
{
public:
    void play(const QString &name, const QString &source) override
    {
        if (!canPlay())
            return;
        std::unique_ptr<LoadedSound> &sound = byName[name];
        // One that could not be loaded from where its copy lay (its folder
        // made again since, under another path) is loaded anew.
        if (sound && sound->status() != LoadedSound::Ready && sound->source() != source)
            park(std::move(sound));
        if (!sound) {
            sound = load(source, [this, name](const LoadedSound &changed) {
                statusChanged(name, changed);
            });
            // A failure told while it was being made was told for no name yet.
            if (sound->status() == LoadedSound::Failed) {
                statusChanged(name, *sound);
                return;
            }
        }
        sound->play();
    }

    void unload(const QString &name) override
    {
        const auto sound = byName.find(name);
        if (sound == byName.end())
            return;
        std::unique_ptr<LoadedSound> dropped = std::move(sound->second);
        byName.erase(sound);
        if (dropped->status() != LoadedSound::Ready)
            park(std::move(dropped));
    }

    void onLoadFailed(std::function<void(const QString &name)> told) override
    {
        loadFailed = std::move(told);
    }

protected:
    // A new sound that starts loading from source (a path or a ":/"
    // resource); `changed` is told, on this thread, whenever its status
    // changes.
    virtual std::unique_ptr<LoadedSound> load(const QString &source,
                                              std::function<void(const LoadedSound &)> changed) = 0;
    // Whether anything can be heard: when not, nothing is loaded or played.
    virtual bool canPlay() = 0;

private:
    void park(std::unique_ptr<LoadedSound> sound)
    {
        sound->stop();
        parked.push_back(std::move(sound));
    }

    // A failure is told for the sound a name plays now, not for one kept
    // aside since.
    void statusChanged(const QString &name, const LoadedSound &sound)
    {
        const auto named = byName.find(name);
        if (named == byName.end() || named->second.get() != &sound
            || sound.status() != LoadedSound::Failed || !loadFailed)
            return;
        // The listener may unload the name or play it again: it is given
        // copies of what those may replace.
        const std::function<void(const QString &)> tell = loadFailed;
        tell(QString(name));
    }

    std::map<QString, std::unique_ptr<LoadedSound>> byName;
    // Sounds not Ready when they were let go, never ended while the program
    // runs.
    std::vector<std::unique_ptr<LoadedSound>> parked;
    std::function<void(const QString &name)> loadFailed;
};

// The plugin's one exported function, with C linkage: a new backend, owned
// by the caller.
extern "C" {
using CreateSoundBackend = SoundBackend *(*)();
}
constexpr char createSoundBackendSymbol[] = "pelmoraCreateSoundBackend";
constexpr char soundPluginName[] = "pelmorasound";

#endif
