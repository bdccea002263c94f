#include "seams.h"

#include <QFileDialog>
#include <QAudioDeviceInfo>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <QTimer>

void QtScheduler::schedule(int ms, const QString &, QObject *context, std::function<void()> fn)
{
    QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(fn));
}

struct QtSoundPlayer::Effects
{
    bool outputChecked = false;
    bool outputPresent = false;
    std::map<QString, std::unique_ptr<QSoundEffect>> byFile;
};

QtSoundPlayer::QtSoundPlayer()
    : effects(std::make_unique<Effects>())
{
}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString &file)
{
    if (file.isEmpty())
        return;
    if (!effects->outputChecked) {
        effects->outputChecked = true;
        effects->outputPresent = !QAudioDeviceInfo::defaultOutputDevice().isNull();
    }
    if (!effects->outputPresent)
        return;
    std::unique_ptr<QSoundEffect> &effect = effects->byFile[file];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(file.startsWith(QLatin1Char(':'))
                              ? QUrl(QStringLiteral("qrc") + file)
                              : QUrl::fromLocalFile(file));
    }
    // A sound still playing starts again from its beginning, as a new press
    // of the key should.
    effect->stop();
    effect->play();
}

QString QtFileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList QtFileDialogs::openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                         const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString QtFileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}
