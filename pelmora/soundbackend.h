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

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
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
// stopped and set aside, and ended once it has left Loading (ready or
// failed): that end frees the sound's samples and its stream of the audio
// server, which a sound kept aside for good would hold while the program
// runs (the server has a few hundred streams for all its clients). A sound
// still Loading is never ended: Qt's sound effect ends by releasing its
// sample, which waits for Qt's sample loader thread while a sample loads,
// for good when the load never ends (a reader that waits for more of the
// file), and the thread that ends it is the GUI thread. A sound whose
// stream the server never gave (one refused past the server's limit stays
// Loading) stays set aside. The wait is the loader thread's, so it also
// lasts while another sound's sample loads: the program's sounds are its
// own resources and plain copies in its own folder (wavcheck::plainForm),
// whose loads end as soon as they are read. The ends run from the thread's
// event loop, never within a call of the backend or a sound's own status
// change (a sound is never ended inside its own signal).
//
// While the server takes no sound (paused, or slow), every choice would set
// aside one more sound still Loading, each holding a stream: a few hundred
// quick choices took every stream of the server, and the last choice then
// stayed Loading, silent, as did other programs' sounds. So while
// heldAsideLoading sounds set aside are still Loading, no new load starts:
// the newest source played for each name waits, and is loaded (and played,
// as a sound still loading plays once loaded) from the event loop once the
// set-aside sounds have left Loading and been ended. A name unloaded while
// its load waits forgets it. A sound set aside that the server never
// answers keeps holding its place, so the names' loads wait while it does.
class SoundsByName : public SoundBackend
{
public:
    void play(const QString &name, const QString &source) override
    {
        if (!canPlay())
            return;
        const auto named = byName.find(name);
        if (named != byName.end()) {
            // One that could not be loaded from where its copy lay (its
            // folder made again since, under another path) is loaded anew.
            if (named->second->status() == LoadedSound::Ready || named->second->source() == source) {
                named->second->play();
                return;
            }
            std::unique_ptr<LoadedSound> dropped = std::move(named->second);
            byName.erase(named);
            setAside(std::move(dropped));
        }
        if (setAsideLoading() >= heldAsideLoading) {
            waiting[name] = source;
            return;
        }
        waiting.erase(name);
        start(name, source);
    }

    void unload(const QString &name) override
    {
        waiting.erase(name);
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
    // How many sounds set aside may still be Loading before a new load
    // waits. The names a player's choices keep loaded are a handful (the key
    // and pulse sounds, the built-in ones tried), and a server that answers
    // takes a load in a fraction of a second, so quick choices seldom have
    // more than a few set aside at once; eight streams held at most are a
    // small part of the server's few hundred, which other programs share.
    static constexpr std::size_t heldAsideLoading = 8;

    // Loads the name's sound from source and plays it (once loaded).
    void start(const QString &name, const QString &source)
    {
        std::unique_ptr<LoadedSound> &sound = byName[name];
        sound = load(source, [this, name](const LoadedSound &changed) { statusChanged(name, changed); });
        // A failure told while it was being made was told for no name yet.
        if (sound->status() == LoadedSound::Failed) {
            statusChanged(name, *sound);
            return;
        }
        sound->play();
    }

    std::size_t setAsideLoading() const
    {
        return std::size_t(std::count_if(setAsideSounds.begin(), setAsideSounds.end(),
                                         [](const std::unique_ptr<LoadedSound> &sound) {
                                             return sound->status() == LoadedSound::Loading;
                                         }));
    }

    void setAside(std::unique_ptr<LoadedSound> sound)
    {
        sound->stop();
        const bool loading = sound->status() == LoadedSound::Loading;
        setAsideSounds.push_back(std::move(sound));
        if (!loading)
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

    // Ends the sounds set aside that have left Loading; the others stay
    // until their status changes. Then starts the loads that waited, while
    // there is room.
    void endSetAside()
    {
        {
            // Taken out of the list first: nothing an end does reaches it.
            // They end here, before a load that waited takes their place.
            std::vector<std::unique_ptr<LoadedSound>> ending;
            const auto loaded = std::stable_partition(setAsideSounds.begin(), setAsideSounds.end(),
                                                      [](const std::unique_ptr<LoadedSound> &sound) {
                                                          return sound->status() == LoadedSound::Loading;
                                                      });
            std::move(loaded, setAsideSounds.end(), std::back_inserter(ending));
            setAsideSounds.erase(loaded, setAsideSounds.end());
        }
        // A failure told as a load starts may play or unload any name: the
        // loads waiting are looked up again after each.
        while (!waiting.empty() && setAsideLoading() < heldAsideLoading) {
            const auto next = waiting.begin();
            const QString name = next->first;
            const QString source = next->second;
            waiting.erase(next);
            start(name, source);
        }
    }

    // A sound set aside that leaves Loading is ended. A failure is told for
    // the sound a name plays now, not for one set aside since.
    void statusChanged(const QString &name, const LoadedSound &sound)
    {
        if (sound.status() != LoadedSound::Loading && isSetAside(sound))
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

    bool isSetAside(const LoadedSound &sound) const
    {
        return std::any_of(
            setAsideSounds.begin(), setAsideSounds.end(),
            [&sound](const std::unique_ptr<LoadedSound> &aside) { return aside.get() == &sound; });
    }

    std::map<QString, std::unique_ptr<LoadedSound>> byName;
    // Sounds let go, stopped, until they leave Loading (endSetAside).
    std::vector<std::unique_ptr<LoadedSound>> setAsideSounds;
    // The source each name last played while no load could start, for the
    // names without a sound.
    std::map<QString, QString> waiting;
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
