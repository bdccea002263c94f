#include "seams.h"

#include "logic/names.h"
#include "logic/wavcheck.h"
#include "soundbackend.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMessageBox>
#include <QWindow>

#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

void QtScheduler::schedule(int ms, const QString &, QObject *context, std::function<void()> fn)
{
    QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(fn));
}

struct QtSoundPlayer::Effects
{
    // Per file: whether it holds nothing but silence.
    QHash<QString, bool> silent;
    QString pluginDir;
    bool backendLoaded = false;
    std::unique_ptr<SoundBackend> backend;
};

QtSoundPlayer::QtSoundPlayer(const QString &pluginDir)
    : effects(std::make_unique<Effects>())
{
    effects->pluginDir = pluginDir;
}

namespace {

// The plugin's sounds of players that ended: never ended themselves (see
// QtSoundPlayer), not even by the process's ordinary end, and held here so
// they are still reachable until the process ends (a sound a backend had set
// aside is still ended once it leaves Loading).
std::vector<std::unique_ptr<SoundBackend>> &endedPlayersSounds()
{
    static auto *sounds = new std::vector<std::unique_ptr<SoundBackend>>;
    return *sounds;
}

std::atomic<bool> soundsLoaded{false};

} // namespace

QtSoundPlayer::~QtSoundPlayer()
{
    if (!effects->backend)
        return;
    // Its sounds outlive the player: a failure they tell later has nobody
    // to tell.
    effects->backend->onLoadFailed({});
    endedPlayersSounds().push_back(std::move(effects->backend));
}

void QtSoundPlayer::endIfSoundsLoaded(int code)
{
    if (!soundsLoaded)
        return;
    std::fflush(nullptr);
    std::_Exit(code);
}

namespace {

// The sound plugin in dir (by default beside the executable); none (with one
// warning) when it cannot be loaded. The library stays loaded for the rest of
// the run.
std::unique_ptr<SoundBackend> loadSoundBackend(QString dir)
{
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    QLibrary plugin(dir + QLatin1Char('/') + QLatin1String(soundPluginName));
    const auto create = reinterpret_cast<CreateSoundBackend>(plugin.resolve(createSoundBackendSymbol));
    if (!create) {
        qWarning("No sound: %s", qPrintable(plugin.errorString()));
        return nullptr;
    }
    soundsLoaded = true;
    return std::unique_ptr<SoundBackend>(create());
}

} // namespace

void QtSoundPlayer::play(const QString &file, const QString &source)
{
    if (file.isEmpty() || source.isEmpty())
        return;
    // The key and pulse sounds default to a silent file: playing it would
    // open an audio output (and load the plugin) to be heard as nothing.
    auto silent = effects->silent.find(file);
    if (silent == effects->silent.end())
        silent = effects->silent.insert(file, wavcheck::isSilentSoundFile(source));
    if (*silent)
        return;
    if (!effects->backendLoaded) {
        effects->backendLoaded = true;
        effects->backend = loadSoundBackend(effects->pluginDir);
        if (effects->backend)
            effects->backend->onLoadFailed([this](const QString &name) { tellLoadFailed(name); });
    }
    if (effects->backend)
        effects->backend->play(file, source);
}

void QtSoundPlayer::unload(const QString &file)
{
    effects->silent.remove(file);
    if (effects->backend)
        effects->backend->unload(file);
}

namespace {

// The dialogs look like the platform's own. A style sheet reaches a widget
// from every parent it has, and the windows' sheets make each label white
// 20 px Calibri on a transparent ground and stretch each push button: a
// dialog with a window as parent could not be read. So the dialog has no
// parent: it stays in front of the window that asked (its transient parent),
// centred over it, and modal to the whole program while it runs.
void placeOver(QDialog &dialog, QWidget *parent)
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
                      QFileDialog::AcceptMode accept)
{
    QFileDialog dialog(nullptr, caption, dir, filter);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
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

bool QtFileDialogs::confirmReplace(QWidget *parent, const QString &caption, const QString &file)
{
    // The question and the buttons of Qt's own save dialog, in its words
    // (and their translations), No the default.
    const QString text =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(file).fileName());
    QMessageBox question(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No);
    question.setDefaultButton(QMessageBox::No);
    placeOver(question, parent);
    return question.exec() == QMessageBox::Yes;
}

namespace {

// The file name with the suffix when it has none: "name" and "name." (whose
// suffix is empty) become "name.suffix"; a suffix of its own ("name.text",
// "name.TXT") stays, and so does a hidden file's name (".name"), as the
// platforms' own save dialogs keep a name with a dot. A name of a folder
// (ending in '/', "." or "..") stays as it is.
QString withDefaultSuffix(const QString &name, const QString &suffix)
{
    const QStringRef file = name.midRef(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (suffix.isEmpty() || file.isEmpty() || file == QLatin1String(".")
        || file == QLatin1String(".."))
        return name;
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name + QLatin1Char('.') + suffix;
    if (dot == file.size() - 1)
        return name + suffix;
    return name;
}

} // namespace

QString FileDialogs::saveFileNameWithSuffix(QWidget *parent, const QString &caption,
                                            const QString &dir, const QString &filter,
                                            const QString &defaultSuffix)
{
    // A name that shows nothing to find the file by takes the name the
    // dialog proposed.
    const QString proposed = dir.mid(dir.lastIndexOf(QLatin1Char('/')) + 1);
    QString ask = dir;
    for (;;) {
        const QString chosen = saveFileName(parent, caption, ask, filter);
        if (chosen.isEmpty())
            return chosen;
        const QString name =
            names::visibleFileName(withDefaultSuffix(chosen, defaultSuffix), defaultSuffix, proposed);
        // The dialog's own question, if it asked one, was about the name
        // chosen. A file (or a link, even one that leads nowhere) under the
        // name to be written was never asked about: it is replaced only on a
        // yes.
        const QFileInfo target(name);
        if (name == chosen || !(target.exists() || target.isSymLink())
            || confirmReplace(parent, caption, name))
            return name;
        // A No goes back to the dialog with the name as typed, as the
        // dialog's own question does, for the player to choose another.
        ask = chosen;
    }
}

bool FileDialogs::confirmReplace(QWidget *, const QString &, const QString &)
{
    return false;
}
