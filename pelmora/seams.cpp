#include "seams.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QAudioDeviceInfo>
#include <QSoundEffect>
#include <QUrl>
#include <QWindow>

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

namespace {

// The dialogs look like the platform's own. A style sheet reaches a widget
// from every parent it has, and the windows' sheets make each label white
// 20 px Calibri on a transparent ground and stretch each push button: a
// dialog with a window as parent could not be read. So the dialog has no
// parent: it stays in front of the window that asked (its transient parent),
// centred over it, and modal to the whole program while it runs.
void placeOver(QFileDialog &dialog, QWidget *parent)
{
    if (!parent)
        return;
    QWidget *window = parent->window();
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.adjustSize();
    dialog.move(window->frameGeometry().center() - dialog.rect().center());
    if (QWindow *owner = window->windowHandle()) {
        dialog.winId(); // the dialog's own native window, to be kept above the owner
        dialog.windowHandle()->setTransientParent(owner);
    }
}

QStringList runDialog(QWidget *parent, const QString &caption, const QString &dir,
                      const QString &filter, QFileDialog::FileMode mode,
                      QFileDialog::AcceptMode accept, const QString &defaultSuffix = QString())
{
    QFileDialog dialog(nullptr, caption, dir, filter);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    if (!defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(defaultSuffix);
    placeOver(dialog, parent);
    if (dialog.exec() != QDialog::Accepted)
        return QStringList();
    return dialog.selectedFiles();
}

} // namespace

QString QtFileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    return runDialog(parent, caption, dir, filter, QFileDialog::ExistingFile,
                     QFileDialog::AcceptOpen)
        .value(0);
}

QStringList QtFileDialogs::openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                         const QString &filter)
{
    return runDialog(parent, caption, dir, filter, QFileDialog::ExistingFiles,
                     QFileDialog::AcceptOpen);
}

QString QtFileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    return runDialog(parent, caption, dir, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave)
        .value(0);
}

QString FileDialogs::saveFileNameWithSuffix(QWidget *parent, const QString &caption,
                                            const QString &dir, const QString &filter,
                                            const QString &defaultSuffix)
{
    const QString name = saveFileName(parent, caption, dir, filter);
    if (name.isEmpty() || defaultSuffix.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QLatin1Char('.') + defaultSuffix;
}

QString QtFileDialogs::saveFileNameWithSuffix(QWidget *parent, const QString &caption,
                                              const QString &dir, const QString &filter,
                                              const QString &defaultSuffix)
{
    // The dialog itself adds the suffix, so its question about replacing a
    // file asks about the file that will be written.
    return runDialog(parent, caption, dir, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave,
                     defaultSuffix)
        .value(0);
}
