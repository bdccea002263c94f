// The sound plugin: the sounds kept by name as SoundsByName keeps them, each
// a QSoundEffect. It asks once whether the machine has an audio output, and
// plays nothing (and says nothing) when it has none.

#include "soundbackend.h"

#include <QAudioDeviceInfo>
#include <QSoundEffect>
#include <QUrl>

namespace {

class EffectSound : public LoadedSound
{
public:
    EffectSound(const QString &source, std::function<void(const LoadedSound &)> changed)
        : sourceName(source)
    {
        // The effect's signals come on the thread it lives on, and die with it.
        QObject::connect(&effect, &QSoundEffect::statusChanged, &effect,
                         [this, changed] { changed(*this); });
        effect.setSource(source.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + source)
                                                             : QUrl::fromLocalFile(source));
    }

    Status status() const override
    {
        switch (effect.status()) {
        case QSoundEffect::Ready:
            return Ready;
        case QSoundEffect::Error:
            return Failed;
        case QSoundEffect::Null:
        case QSoundEffect::Loading:
            break;
        }
        return Loading;
    }

    QString source() const override { return sourceName; }

    void play() override
    {
        // A sound still playing starts again from its beginning, as a new
        // press of the key should.
        effect.stop();
        effect.play();
    }

    void stop() override { effect.stop(); }

private:
    QString sourceName;
    QSoundEffect effect;
};

class MultimediaSoundBackend : public SoundsByName
{
protected:
    std::unique_ptr<LoadedSound> load(const QString &source,
                                      std::function<void(const LoadedSound &)> changed) override
    {
        return std::make_unique<EffectSound>(source, std::move(changed));
    }

    bool canPlay() override
    {
        if (!outputChecked) {
            outputChecked = true;
            outputPresent = !QAudioDeviceInfo::defaultOutputDevice().isNull();
        }
        return outputPresent;
    }

private:
    bool outputChecked = false;
    bool outputPresent = false;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundBackend *pelmoraCreateSoundBackend()
{
    return new MultimediaSoundBackend;
}
