// The sound plugin: one loaded QSoundEffect per file until the file is
// unloaded, so a key press plays what is already decoded. It asks once
// whether the machine has an audio output, and plays nothing (and says
// nothing) when it has none.

#include "soundbackend.h"

#include <QAudioDeviceInfo>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <memory>

namespace {

class MultimediaSoundBackend : public SoundBackend
{
public:
    void play(const QString &file) override
    {
        if (!outputChecked) {
            outputChecked = true;
            outputPresent = !QAudioDeviceInfo::defaultOutputDevice().isNull();
        }
        if (!outputPresent)
            return;
        std::unique_ptr<QSoundEffect> &effect = byFile[file];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(file.startsWith(QLatin1Char(':'))
                                  ? QUrl(QStringLiteral("qrc") + file)
                                  : QUrl::fromLocalFile(file));
        }
        // A sound still playing starts again from its beginning, as a new
        // press of the key should.
        effect->stop();
        effect->play();
    }

    void unload(const QString &file) override
    {
        // The effect's end releases its decoded samples.
        byFile.erase(file);
    }

private:
    bool outputChecked = false;
    bool outputPresent = false;
    std::map<QString, std::unique_ptr<QSoundEffect>> byFile;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundBackend *pelmoraCreateSoundBackend()
{
    return new MultimediaSoundBackend;
}
