#ifndef FAKESEAMS_H
#define FAKESEAMS_H

// Test doubles for the main window's seams: a virtual clock that records every
// single shot and runs what is due when advanced, a sound recorder, scripted
// file dialogs and a scripted random source.
// The picture decoder's double runs the window's reads and decodes on the
// GUI thread.

#include "picturedecoder.h"
#include "seams.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>

class VirtualClock : public Scheduler
{
public:
    struct Shot {
        qint64 due;
        qint64 order;
        QString what;
        QPointer<QObject> context;
        std::function<void()> fn;
    };

    void schedule(int ms, const QString &what, QObject *context, std::function<void()> fn) override
    {
        shots.append({now + ms, nextOrder++, what, context, std::move(fn)});
        timeline.append({now + ms, what});
    }

    // Runs everything due up to now + ms, in time order (equal times in the
    // order they were scheduled); shots scheduled meanwhile run too when due.
    void advance(qint64 ms)
    {
        const qint64 end = now + ms;
        for (;;) {
            auto next = std::min_element(shots.begin(), shots.end(), [](const Shot &a, const Shot &b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
            if (next == shots.end() || next->due > end)
                break;
            Shot shot = *next;
            shots.erase(next);
            now = shot.due;
            if (shot.context)
                shot.fn();
        }
        now = end;
    }

    int pending() const { return shots.size(); }

    // A scheduler for a window that forwards to this clock, so the test keeps
    // the clock when the window is gone.
    std::unique_ptr<Scheduler> handle()
    {
        struct Forward : Scheduler {
            VirtualClock *clock;
            explicit Forward(VirtualClock *c) : clock(c) {}
            void schedule(int ms, const QString &what, QObject *context,
                          std::function<void()> fn) override
            {
                clock->schedule(ms, what, context, std::move(fn));
            }
        };
        return std::make_unique<Forward>(this);
    }

    qint64 now = 0;
    // Every shot ever scheduled: (due time, what).
    QList<QPair<qint64, QString>> timeline;

private:
    QList<Shot> shots;
    qint64 nextOrder = 0;
};

// Records every name played in `log`, and holds the names loaded as the
// program's player does: a name is loaded by its first play and stays loaded
// until it is unloaded.
class RecordingSound : public SoundPlayer
{
public:
    explicit RecordingSound(QStringList *log) : log(log) {}
    using SoundPlayer::play;
    void play(const QString &file, const QString &source) override
    {
        log->append(file);
        sources.append(source);
        if (!loaded.contains(file)) {
            loaded.insert(file);
            ++loads;
        }
    }
    void unload(const QString &file) override
    {
        unloaded.append(file);
        loaded.remove(file);
    }

    QSet<QString> loaded;  // loaded now
    int loads = 0;         // loads so far, a name loaded again counted again
    QStringList unloaded;  // every unload, in turn
    QStringList sources;   // what each play was to read, in turn

private:
    QStringList *log;
};

// Answers each dialog with the next scripted name; an empty answer, or none
// left, is a cancel. A question whether to replace a file takes the next
// answer too: a non-empty one is a yes. With `asked`, it records how each
// dialog was asked: "parent|caption|dir|filter", "|suffix" added for a save
// that adds one, "parent|caption|replace|file" for the question ("no parent"
// for a dialog without one). Round and round, it starts the answers again
// after the last one instead of cancelling. A save dialog that a No to the
// question brings back is recorded in `askedAgain` alone, by the name it
// shows ("caption|dir").
class ScriptedDialogs : public FileDialogs
{
public:
    enum Answers { InTurn, RoundAndRound };

    explicit ScriptedDialogs(QStringList *answers, QStringList *asked = nullptr,
                             Answers order = InTurn)
        : answers(answers), asked(asked), order(order)
    {
    }

    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override
    {
        record(parent, {caption, dir, filter});
        return next();
    }
    QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter) override
    {
        record(parent, {caption, dir, filter});
        const QString answer = next();
        return answer.isEmpty() ? QStringList() : answer.split(QLatin1Char('|'));
    }
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override
    {
        if (!inSuffixSave)
            record(parent, {caption, dir, filter});
        else if (suffixSaveAsks++ > 0)
            askedAgain << caption + QLatin1Char('|') + dir;
        return next();
    }
    // The program's own rule for the suffix, over the scripted answer; asked
    // once, with the suffix.
    QString saveFileNameWithSuffix(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter, const QString &suffix) override
    {
        record(parent, {caption, dir, filter, suffix});
        inSuffixSave = true;
        suffixSaveAsks = 0;
        const QString name = FileDialogs::saveFileNameWithSuffix(parent, caption, dir, filter, suffix);
        inSuffixSave = false;
        return name;
    }
    bool confirmReplace(QWidget *parent, const QString &caption, const QString &file) override
    {
        record(parent, {caption, QStringLiteral("replace"), file});
        return !next().isEmpty();
    }

    QStringList askedAgain;

private:
    void record(QWidget *parent, const QStringList &fields)
    {
        if (asked)
            asked->append((QStringList{parent ? parent->objectName() : QStringLiteral("no parent")}
                           + fields)
                              .join(QLatin1Char('|')));
    }
    QString next()
    {
        if (answers->isEmpty())
            return QString();
        if (order == InTurn)
            return answers->takeFirst();
        return answers->at(turn++ % answers->size());
    }

    QStringList *answers;
    QStringList *asked;
    Answers order;
    int turn = 0;
    bool inSuffixSave = false;
    int suffixSaveAsks = 0; // the save dialogs of the save with a suffix so far
};

// Runs the window's picture reads and decodes on the GUI thread: at once, so
// a test sees the picture right after the choice, or, while `held`, when the
// test runs them (what shows while a read or a decode is under way, what a
// later choice drops). A read the test runs leads on at once to what it
// asks for (its decode), as a read and its decode are one step of a choice
// for the test. Counts the reads, the jobs run and the pictures they decoded.
class FakeDecoder
{
public:
    struct Job
    {
        QPointer<QObject> context;
        PictureDecoder::Job job;
        PictureDecoder::Done done;
        // Of a read instead: the read, and what takes its bytes.
        PictureDecoder::Read read = {};
        PictureDecoder::ReadDone readDone = {};
    };

    void run(QObject *context, PictureDecoder::Job job, PictureDecoder::Done done)
    {
        ask({context, std::move(job), std::move(done)});
    }

    void read(QObject *context, PictureDecoder::Read read, PictureDecoder::ReadDone done)
    {
        ask({context, {}, {}, std::move(read), std::move(done)});
    }

    // Runs the held reads and jobs in the order asked, or the newest first;
    // the results go to windows that are still there.
    void runHeld(bool newestFirst = false)
    {
        QList<Job> jobs = std::move(pending);
        pending.clear();
        if (newestFirst)
            std::reverse(jobs.begin(), jobs.end());
        for (const Job &job : qAsConst(jobs))
            finish(job);
    }

    // A decoder for a window that forwards to this one, so the test keeps
    // the count when the window is gone.
    std::unique_ptr<PictureDecoder> handle()
    {
        struct Forward : PictureDecoder {
            FakeDecoder *fake;
            explicit Forward(FakeDecoder *f) : fake(f) {}
            void run(QObject *context, Job job, Done done) override
            {
                fake->run(context, std::move(job), std::move(done));
            }
            void read(QObject *context, Read read, ReadDone done) override
            {
                fake->read(context, std::move(read), std::move(done));
            }
        };
        return std::make_unique<Forward>(this);
    }

    bool held = false;
    QList<Job> pending;
    int reads = 0;   // reads run
    int jobs = 0;    // jobs run
    int decodes = 0; // pictures decoded by them

private:
    void ask(Job asked)
    {
        if (held && leading == 0)
            pending.append(std::move(asked));
        else
            finish(asked);
    }

    // Runs a read or a job (fakeseams.cpp, which alone needs what a read
    // gives: a change to the picture road's headers rebuilds no test
    // through this one).
    void finish(const Job &job);

    int leading = 0; // reads whose bytes are being taken
};

// Returns the values in turn, then repeats the last one.
inline std::function<int()> scriptedRandom(QList<int> values)
{
    auto state = std::make_shared<QList<int>>(std::move(values));
    return [state] { return state->size() > 1 ? state->takeFirst() : state->value(0); };
}

#endif
