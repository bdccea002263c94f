// The sound plugin: one loaded QSoundEffect per sound until its name is
// unloaded, so a key press plays what is already decoded. It asks once
// whether the machine has an audio output, and plays nothing (and says
// nothing) when it has none.

#include "soundbackend.h"

#include <QAudioDeviceInfo>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <memory>
#include <vector>

namespace {

class MultimediaSoundBackend : public SoundBackend
{
public:
    void play(const QString &name, const QString &source) override
    {
        if (!outputChecked) {
            outputChecked = true;
            outputPresent = !QAudioDeviceInfo::defaultOutputDevice().isNull();
        }
        if (!outputPresent)
            return;
        const QUrl url = source.startsWith(QLatin1Char(':'))
                             ? QUrl(QStringLiteral("qrc") + source)
                             : QUrl::fromLocalFile(source);
        std::unique_ptr<QSoundEffect> &effect = byName[name];
        // A sound loaded once plays from memory; one that could not be read
        // (its folder made again since, under another path) is read anew.
        if (effect && effect->status() == QSoundEffect::Error && effect->source() != url)
            parked.push_back(std::move(effect));
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(url);
        }
        // A sound still playing starts again from its beginning, as a new
        // press of the key should.
        effect->stop();
        effect->play();
    }

    void unload(const QString &name) override
    {
        const auto effect = byName.find(name);
        if (effect == byName.end())
            return;
        // The effect's end releases its decoded samples. One whose file
        // failed to load holds none, and its end is where Qt's sample cache
        // may wait for its loader thread for good: it is kept aside.
        if (effect->second->status() == QSoundEffect::Error)
            parked.push_back(std::move(effect->second));
        byName.erase(effect);
    }

private:
    bool outputChecked = false;
    bool outputPresent = false;
    std::map<QString, std::unique_ptr<QSoundEffect>> byName;
    // Effects whose file failed to load, stopped and never ended while the
    // program runs (they hold no samples).
    std::vector<std::unique_ptr<QSoundEffect>> parked;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundBackend *pelmoraCreateSoundBackend()
{
    return new MultimediaSoundBackend;
}
