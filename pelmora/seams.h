#ifndef SEAMS_H
#define SEAMS_H

// The program's four points of contact with time, sound and the user's file
// choices. The main window reaches them only through these interfaces, so the
// tests can put a virtual clock, a sound recorder and scripted dialogs in place.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;
class QWidget;

// Runs fn once after ms milliseconds. `what` names the slot with its number
// ("fadeOut12") so a test can compare whole time lines.
class Scheduler
{
public:
    virtual ~Scheduler() = default;
    virtual void schedule(int ms, const QString &what, QObject *context, std::function<void()> fn) = 0;
};

// The real clock: a precise single-shot timer bound to `context`, so nothing
// fires after the context is gone.
class QtScheduler : public Scheduler
{
public:
    void schedule(int ms, const QString &what, QObject *context, std::function<void()> fn) override;
};

// Plays a WAV file by name; an empty name plays nothing. What a player keeps
// for a name (the decoded sound) it keeps until it is told the name is unloaded.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    void play(const QString &file) { play(file, file); }
    // Plays the sound named `file`, read from `source` when nothing is kept
    // for the name yet: the program's copy of a chosen sound is named by its
    // path and read through the folder the program holds, which may be
    // another path each time the folder is made again.
    virtual void play(const QString &file, const QString &source) = 0;
    // The file is named nowhere any more: what was kept for it goes (a sound
    // of it still playing stops). A later play of the name loads it again.
    virtual void unload(const QString &file) = 0;

    // Told the name of a sound whose source could not be loaded: it plays
    // nothing until its name is unloaded and played again. Told on the GUI
    // thread once the load failed, within the play that started it or later;
    // the listener may play or unload anything.
    void onLoadFailed(std::function<void(const QString &file)> told) { loadFailed = std::move(told); }

protected:
    void tellLoadFailed(const QString &file) const
    {
        if (loadFailed)
            loadFailed(file);
    }

private:
    std::function<void(const QString &file)> loadFailed;
};

// Plays through the sound plugin (soundbackend.h), loaded on the first sound
// that can be heard: it keeps one loaded sound effect per file until the file
// is unloaded, so a key press plays what is already decoded, and plays nothing
// (and says nothing) when the machine has no audio output. A file of pure
// silence plays nothing.
//
// Qt's sound classes may wait at their end: a sound effect's end waits for
// Qt's sample loader thread, which a sample still loading can keep running
// for good, and the audio server's connection is closed with the process.
// So the plugin ends a sound let go only once it has left Loading
// (SoundsByName, which also bounds the sounds let go still loading),
// the player's end never ends the plugin's sounds (they are kept until the
// process ends), and a program that heard a sound ends at once once its
// windows are gone: endIfSoundsLoaded(). A sound that fails to load is told
// to onLoadFailed's listener.
class QtSoundPlayer : public SoundPlayer
{
public:
    // pluginDir: where the sound plugin lies; by default beside the executable.
    explicit QtSoundPlayer(const QString &pluginDir = QString());
    ~QtSoundPlayer() override;
    using SoundPlayer::play;
    void play(const QString &file, const QString &source) override;
    void unload(const QString &file) override;

    // Ends the process with `code` (its output flushed) when any player has
    // loaded the sound plugin; returns otherwise. What is left to end is
    // Qt's sounds, their loader thread and the audio server's connection:
    // the system takes them with the process.
    static void endIfSoundsLoaded(int code);

private:
    struct Effects;
    std::unique_ptr<Effects> effects;
};

// The file dialogs the program asks the user through. Each returns the chosen
// name, or an empty string when the user cancels.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter) = 0;
    // The save dialog; it asks itself before the name chosen replaces a file.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    // The save dialog, with defaultSuffix added to a name chosen without a
    // suffix ("name" and "name." become "name.txt"; "name.text", "name.TXT"
    // and a hidden file's ".name" stay). A name that shows nothing before
    // the suffix (".txt", "...", blanks or invisible characters alone) is
    // saved under the file name proposed in dir, in the folder chosen, never
    // as a hidden file. The dialog asked only about the name as chosen: when
    // the name to be written is taken by a file, the player is asked whether
    // to replace it, and a No brings the dialog back with the name as chosen.
    virtual QString saveFileNameWithSuffix(QWidget *parent, const QString &caption,
                                           const QString &dir, const QString &filter,
                                           const QString &defaultSuffix);
    // Asks whether the file, which exists, is to be replaced. By default
    // nobody is there to say yes: no.
    virtual bool confirmReplace(QWidget *parent, const QString &caption, const QString &file);
};

class QtFileDialogs : public FileDialogs
{
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    bool confirmReplace(QWidget *parent, const QString &caption, const QString &file) override;
};

#endif
