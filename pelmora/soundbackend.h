#ifndef SOUNDBACKEND_H
#define SOUNDBACKEND_H

// The part of the sound player that needs QtMultimedia. It lives in a small
// plugin library beside the executable (libpelmorasound.so, from
// pelmora/sound/), which QtSoundPlayer loads when the first sound that can be
// heard is played: QtMultimedia and the audio and codec libraries it pulls in
// take a few megabytes, and a player who keeps the default silent key sounds
// never needs them.

#include <QMetaObject>
#include <QObject>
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
// A sound let go (its name unloaded, or loaded anew from another source) is
// stopped and set aside, and ended later, once no sound of the backend is
// Loading. Qt's sound effect ends by releasing its sample, which waits for
// Qt's sample loader thread, and that thread runs while any sample loads: a
// sound ended while it or any other sound still loads waits for that load,
// for good when it never ends (a reader that waits for more of the file), on
// the thread that ends it, the GUI thread. Once every sound has left Loading
// (ready or failed) an end waits for nothing, and it frees the sound's
// samples and its stream of the audio server: each sound kept aside for good
// would hold both while the program runs. The ends run from the thread's
// event loop, never within a call of the backend or a sound's own status
// change (a sound is never ended inside its own signal).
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
            setAside(std::move(sound));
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
        setAside(std::move(dropped));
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
    void setAside(std::unique_ptr<LoadedSound> sound)
    {
        sound->stop();
        setAsideSounds.push_back(std::move(sound));
        askToEnd();
    }

    // Asks, once until it runs, for the set-aside sounds to be ended from
    // the event loop, once what calls the backend now has returned.
    void askToEnd()
    {
        if (endAsked)
            return;
        endAsked = true;
        QMetaObject::invokeMethod(
            &lifetime,
            [this] {
                endAsked = false;
                endSetAside();
            },
            Qt::QueuedConnection);
    }

    bool anyLoading() const
    {
        const auto loading = [](const LoadedSound &sound) {
            return sound.status() == LoadedSound::Loading;
        };
        for (const auto &named : byName) {
            if (named.second && loading(*named.second))
                return true;
        }
        for (const auto &aside : setAsideSounds) {
            if (loading(*aside))
                return true;
        }
        return false;
    }

    // Ends the sounds set aside, when no sound loads; otherwise the next
    // sound that leaves Loading asks again.
    void endSetAside()
    {
        if (setAsideSounds.empty() || anyLoading())
            return;
        // Taken out first: nothing an end does reaches the list.
        std::vector<std::unique_ptr<LoadedSound>> ending;
        ending.swap(setAsideSounds);
    }

    // A sound that leaves Loading may let the sounds set aside be ended. A
    // failure is told for the sound a name plays now, not for one set aside
    // since.
    void statusChanged(const QString &name, const LoadedSound &sound)
    {
        if (!setAsideSounds.empty() && sound.status() != LoadedSound::Loading)
            askToEnd();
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
    // Sounds let go, stopped, until they may be ended (endSetAside).
    std::vector<std::unique_ptr<LoadedSound>> setAsideSounds;
    bool endAsked = false;
    std::function<void(const QString &name)> loadFailed;
    // The ends asked for are dropped with the backend.
    QObject lifetime;
};

// The plugin's one exported function, with C linkage: a new backend, owned
// by the caller.
extern "C" {
using CreateSoundBackend = SoundBackend *(*)();
}
constexpr char createSoundBackendSymbol[] = "pelmoraCreateSoundBackend";
constexpr char soundPluginName[] = "pelmorasound";

#endif
