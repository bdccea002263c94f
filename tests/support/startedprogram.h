#ifndef STARTEDPROGRAM_H
#define STARTEDPROGRAM_H

// A program a test starts (the built program, a helper), ended with
// everything it started whatever becomes of the test: it runs in a process
// group of its own, which goes, killed, when the object goes (a failed check
// returning from the test function, an exception); and the system kills it
// when the test program itself ends without its destructors (QtTest's
// function timeout aborts it, CTest's timeout kills it), since it dies with
// the thread that started it. A program may start a helper of its own: that
// one is in the group too, and dies with it.

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

class StartedProgram : public QProcess
{
public:
    explicit StartedProgram(QObject *parent = nullptr) : QProcess(parent) {}
    ~StartedProgram() override { endAll(); }
    StartedProgram(const StartedProgram &) = delete;
    StartedProgram &operator=(const StartedProgram &) = delete;

    // Starts the program (QProcess::start), its group known from then on.
    void run(const QString &program, const QStringList &arguments = {})
    {
        start(program, arguments);
        group = pid_t(processId());
    }

    // The program's group: its process id.
    pid_t groupId() const { return group; }

    // Kills every process of the program's group, the program among them
    // even before it made its group (killed between the fork and the exec),
    // and waits for the program to end. A group whose program has ended may
    // still hold what it started.
    void endAll()
    {
        if (group <= 0)
            return;
        ::kill(-group, SIGKILL);
        if (state() != QProcess::NotRunning) {
            ::kill(group, SIGKILL);
            waitForFinished(-1);
        }
        group = 0;
    }

protected:
    // In the child, before the program runs.
    void setupChildProcess() override
    {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The test had ended already: nobody is there to end it.
        if (::getppid() != starter)
            ::_exit(127);
    }

private:
    const pid_t starter = ::getpid();
    pid_t group = 0;
};

#endif
