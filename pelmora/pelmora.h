#ifndef PELMORA_H
#define PELMORA_H

#include "seams.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class Ui_pelmora;
class openingWindow;

// The main window: holds the whole state of the game and of its effects and
// reaches every widget through its form object `ui`.
class pelmora : public QMainWindow
{
    Q_OBJECT

public:
    explicit pelmora(QWidget *parent = nullptr);
    ~pelmora() override;

    // --- Seams: time, repeating timers, sound, file dialogs, randomness ---
    // Every single shot of the window goes through here; `what` names the slot.
    void schedule(int ms, const QString &what, std::function<void()> fn);
    // Starts a repeating timer into id, stopping the one id names first.
    void startOwnTimer(int &id, int ms);
    // Kills the timer id names, if any, and sets id to 0.
    void stopOwnTimer(int &id);
    void playSound(const QString &file);
    int randomNumber() { return randomSource(); }

    void setScheduler(std::unique_ptr<Scheduler> s) { scheduler = std::move(s); }
    void setSoundPlayer(std::unique_ptr<SoundPlayer> s) { soundPlayer = std::move(s); }
    void setFileDialogs(std::unique_ptr<FileDialogs> d) { fileDialogs = std::move(d); }
    void setRandomSource(std::function<int()> r) { randomSource = std::move(r); }
    FileDialogs &dialogs() { return *fileDialogs; }

protected:
    void timerEvent(QTimerEvent *event) override;

public:
    // --- Form ---
    Ui_pelmora *ui = nullptr;

    // --- Secondary windows (children of the main window) ---
    openingWindow *openingWin = nullptr;

private:
    std::unique_ptr<Scheduler> scheduler = std::make_unique<QtScheduler>();
    std::unique_ptr<SoundPlayer> soundPlayer = std::make_unique<QtSoundPlayer>();
    std::unique_ptr<FileDialogs> fileDialogs = std::make_unique<QtFileDialogs>();
    std::function<int()> randomSource = [] { return std::rand(); };
};

#endif
