// A stand-in for the sound plugin: its sounds are kept by the plugin's rules
// (SoundsByName), but they play nothing, load as a test says
// (fakesoundplugin.h) and count their ends. Qt's sound classes may wait at
// their end for good: a sound effect's end waits for Qt's sample loader
// thread while a sample still loads, and at a process's ordinary end Qt
// ends its sample cache and its audio server's connection. Each end of a
// player's sounds or of what a process's ordinary end ends is told, one byte
// on the file descriptor that PELMORA_FAKE_SOUND_ENDS names (when set): 'p'
// for a player's sounds ended, 'x' for what a process's ordinary end ends.

#include "fakesoundplugin.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

#include <unistd.h>

namespace {

void tell(char what)
{
    bool given = false;
    const int fd = qEnvironmentVariableIntValue("PELMORA_FAKE_SOUND_ENDS", &given);
    if (given && ::write(fd, &what, 1) != 1)
        ::_exit(99);
}

// As Qt's sample cache and audio server connection: made on the first load,
// ended at the process's ordinary end.
struct EndedWithTheProcess
{
    ~EndedWithTheProcess() { tell('x'); }
};

FakeSounds &fakeSounds();

class FakeSound : public LoadedSound
{
public:
    FakeSound(const QString &source, std::function<void(const LoadedSound &)> changed)
        : sourceName(source), changed(std::move(changed))
    {
        FakeSounds &sounds = fakeSounds();
        sounds.sources << source;
        ++sounds.alive;
        sounds.mostAlive = std::max(sounds.mostAlive, sounds.alive);
        if (sounds.loads == FakeSounds::Held) {
            now = Loading;
            stillLoading().push_back(this);
        } else if (sounds.loads == FakeSounds::FailsAtOnce) {
            now = Failed;
            tellChanged();
        }
    }

    ~FakeSound() override
    {
        FakeSounds &sounds = fakeSounds();
        std::vector<FakeSound *> &loading = stillLoading();
        loading.erase(std::remove(loading.begin(), loading.end(), this), loading.end());
        --sounds.alive;
        ++sounds.ended;
        if (now == Loading)
            ++sounds.endedLoading;
        if (telling > 0)
            ++sounds.endedWhileTold;
    }

    Status status() const override { return now; }
    QString source() const override { return sourceName; }
    void play() override { fakeSounds().played << sourceName; }
    void stop() override {}

    // Ends the load of every sound still loading.
    static void finishLoading(bool loaded)
    {
        // A listener told may end other sounds: each is looked up again.
        const std::vector<FakeSound *> loading = stillLoading();
        for (FakeSound *sound : loading) {
            std::vector<FakeSound *> &left = stillLoading();
            const auto at = std::find(left.begin(), left.end(), sound);
            if (at == left.end())
                continue;
            left.erase(at);
            sound->now = loaded ? Ready : Failed;
            sound->tellChanged();
        }
    }

private:
    static std::vector<FakeSound *> &stillLoading()
    {
        static std::vector<FakeSound *> sounds;
        return sounds;
    }

    void tellChanged()
    {
        ++telling;
        changed(*this);
        --telling;
    }

    // How deep the calls telling a sound's status change are now.
    static inline int telling = 0;

    QString sourceName;
    std::function<void(const LoadedSound &)> changed;
    Status now = Ready;
};

FakeSounds &fakeSounds()
{
    static FakeSounds sounds = [] {
        FakeSounds made;
        made.finishLoading = FakeSound::finishLoading;
        return made;
    }();
    return sounds;
}

class CountingBackend : public SoundsByName
{
public:
    ~CountingBackend() override { tell('p'); }

protected:
    std::unique_ptr<LoadedSound> load(const QString &source,
                                      std::function<void(const LoadedSound &)> changed) override
    {
        static EndedWithTheProcess shared;
        Q_UNUSED(shared);
        return std::make_unique<FakeSound>(source, std::move(changed));
    }

    bool canPlay() override { return true; }
};

} // namespace

extern "C" Q_DECL_EXPORT SoundBackend *pelmoraCreateSoundBackend()
{
    return new CountingBackend;
}

extern "C" Q_DECL_EXPORT FakeSounds *pelmoraFakeSounds()
{
    return &fakeSounds();
}
