#ifndef HELDELSEWHERE_H
#define HELDELSEWHERE_H

// A file another process holds open, until the test lets it go: a player's
// editor or viewer that has it open, or, with a write lease on it, a holder
// that makes every other open of the file wait for it (the kernel asks the
// holder to let go with a SIGIO, which this one ignores), as a disk that
// does not answer makes an open wait; or a folder whose lock another process
// holds, as a run of the program this process cannot see (another process
// id namespace) holds its folder. The process dies with the test.

#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

class HeldElsewhere
{
public:
    enum Hold { Open, Leased, FolderLocked };

    HeldElsewhere(const QString &path, Hold hold)
    {
        const QByteArray name = QFile::encodeName(path);
        const pid_t parent = ::getpid();
        int ready[2];
        int release[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return;
        if (::pipe2(release, O_CLOEXEC) != 0) {
            ::close(ready[0]);
            ::close(ready[1]);
            return;
        }
        child = ::fork();
        if (child == 0) {
            // Only calls a child of a process with threads may make.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(1);
            ::signal(SIGIO, SIG_IGN);
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(name.constData(),
                                  O_RDONLY | O_CLOEXEC | (hold == FolderLocked ? O_DIRECTORY : 0));
            const bool taken = hold == Open
                               || (hold == Leased && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0)
                               || (hold == FolderLocked && ::flock(fd, LOCK_EX | LOCK_NB) == 0);
            const char held = fd >= 0 && taken ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1)
                ::_exit(1);
            char byte;
            ::_exit(::read(release[0], &byte, 1) == 0 ? 0 : 1);
        }
        ::close(ready[1]);
        ::close(release[0]);
        letGo = release[1];
        char held = 'n';
        holding = child > 0 && ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~HeldElsewhere() { release(); }
    HeldElsewhere(const HeldElsewhere &) = delete;
    HeldElsewhere &operator=(const HeldElsewhere &) = delete;

    // Whether the other process holds the file or folder as asked.
    bool holds() const { return holding; }

    // The other process lets go and ends.
    void release()
    {
        if (letGo >= 0)
            ::close(letGo);
        letGo = -1;
        if (child > 0)
            ::waitpid(child, nullptr, 0);
        child = -1;
        holding = false;
    }

private:
    pid_t child = -1;
    int letGo = -1;
    bool holding = false;
};

#endif
