#ifndef SMALLFOLDERS_H
#define SMALLFOLDERS_H

// Runs work in a child process that has mounts of its own: each folder listed
// becomes a new, empty in-memory file system of the size given (made first
// when missing, so a later folder may lie in an earlier one), filled to the
// brim when asked. A test then meets a disk's real write failures in the
// folders it chooses, the system's /tmp and /var/tmp among them, while every
// other process sees them as they were. What work returns comes back, or
// "(the child failed)"; nothing when this system gives the tests no mounts
// of their own (neither privilege nor user namespaces).

#include <QByteArray>

#include <cerrno>
#include <functional>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

struct SmallFolder
{
    QByteArray path;
    int kib = 0;       // its size
    bool full = false; // filled before work runs
};

namespace smallfolders {

inline bool writeWhole(const char *path, const QByteArray &bytes)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool whole = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && whole;
}

// Mounts of this process's own, as root does it or else in a user namespace
// of its own (the user keeps their ids in it).
inline bool ownMounts()
{
    const QByteArray uid = QByteArray::number(qulonglong(::geteuid()));
    const QByteArray gid = QByteArray::number(qulonglong(::getegid()));
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        if (!writeWhole("/proc/self/setgroups", "deny")
            || !writeWhole("/proc/self/uid_map", uid + ' ' + uid + " 1\n")
            || !writeWhole("/proc/self/gid_map", gid + ' ' + gid + " 1\n"))
            return false;
    }
    // Nothing mounted here reaches the mounts of any other process.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

inline bool mountSmall(const SmallFolder &folder)
{
    ::mkdir(folder.path.constData(), 0755);
    const QByteArray options = "size=" + QByteArray::number(folder.kib) + "k,mode=1777";
    if (::mount("tmpfs", folder.path.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData())
        != 0)
        return false;
    if (!folder.full)
        return true;
    const QByteArray filler = folder.path + "/filler";
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    return ::close(fd) == 0;
}

} // namespace smallfolders

inline std::optional<QByteArray> inSmallFolders(const std::vector<SmallFolder> &folders,
                                                const std::function<QByteArray()> &work)
{
    const int noMounts = 77;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return QByteArray("(no pipe)");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        if (!smallfolders::ownMounts())
            ::_exit(noMounts);
        for (const SmallFolder &folder : folders) {
            if (!smallfolders::mountSmall(folder))
                ::_exit(noMounts);
        }
        const QByteArray report = work();
        const bool sent =
            ::write(ends[1], report.constData(), size_t(report.size())) == report.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(ends[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            report.append(buffer, int(got));
        else if (errno != EINTR)
            break;
    }
    ::close(ends[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return QByteArray("(the child failed)");
    if (WIFEXITED(status) && WEXITSTATUS(status) == noMounts)
        return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QByteArray("(the child failed)");
    return report;
}

#endif
