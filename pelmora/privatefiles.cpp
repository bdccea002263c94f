#include "privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString folderPrefix = QStringLiteral("pelmora-");

// A run's folder: the prefix, the process id and six characters of mkdtemp's.
const QRegularExpression &folderPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^pelmora-([1-9][0-9]{0,9})-[A-Za-z0-9]{6}$"));
    return pattern;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// A folder the program can make its own folder in: an existing folder it may
// write in and enter.
bool usableBase(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir()
           && ::access(encoded(path).constData(), W_OK | X_OK) == 0;
}

// The temporary folders in the order a careful program tries them: the
// system's (TMPDIR, which Qt gives as an empty path when it names no folder),
// then the usual ones.
QStringList temporaryCandidates()
{
    return {QDir::tempPath(), QStringLiteral("/tmp"), QStringLiteral("/var/tmp")};
}

// A folder only this user owns and enters: not a link, the owner this
// process, no rights for anyone else.
bool ownerOnlyFolder(const struct stat &status)
{
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the process pid has ended: a process that exists under another
// user still runs.
bool processGone(qint64 pid)
{
    // Only a single process's id: kill() takes a negative one for a group.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max() || pid == ::getpid())
        return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

PrivateFiles::PrivateFiles() = default;

PrivateFiles::~PrivateFiles()
{
    // Only the folder this object made, still standing where it was: a name
    // someone else has taken since is left alone.
    if (folderStands())
        QDir(dir).removeRecursively();
    closeFolder();
}

QString PrivateFiles::keep(const QByteArray &bytes, const QString &suffix)
{
    if (dir.isEmpty()) {
        if (!makeNewFolder())
            return QString();
    } else {
        // What a cleaner took comes back first; a file the disk cannot
        // take again does not stop a new one.
        restore();
        if (!folderStands())
            return QString();
    }
    const QString name = QString::number(++lastNumber) + suffix.section(QLatin1Char('/'), -1);
    if (!writeFile(name, bytes))
        return QString();
    files[name] = bytes;
    return dir + QLatin1Char('/') + name;
}

QString PrivateFiles::holding(const QByteArray &bytes, const QString &suffix) const
{
    for (const auto &file : files) {
        if (file.first.endsWith(suffix) && file.second == bytes)
            return dir + QLatin1Char('/') + file.first;
    }
    return QString();
}

void PrivateFiles::release(const QString &path)
{
    const QString name = keptName(path);
    if (name.isEmpty())
        return;
    if (folderStands())
        ::unlinkat(dirFd, encoded(name).constData(), 0);
    files.erase(name);
}

bool PrivateFiles::keeps(const QString &path) const
{
    return !keptName(path).isEmpty();
}

bool PrivateFiles::restore()
{
    if (dir.isEmpty())
        return true;
    const QString before = dir;
    if (!folderStands() && !makeFolderAgain() && !makeNewFolder())
        return false;
    bool whole = true;
    for (const auto &file : files) {
        if (!fileStands(file.first, file.second.size()))
            whole = writeFile(file.first, file.second) && whole;
    }
    if (dir != before && moved) {
        // The handler may release files: it gets the names first.
        QStringList names;
        for (const auto &file : files)
            names << file.first;
        for (const QString &name : qAsConst(names))
            moved(before + QLatin1Char('/') + name, dir + QLatin1Char('/') + name);
    }
    return whole;
}

QString PrivateFiles::pathNow(const QString &path) const
{
    const QString name = keptName(path);
    return name.isEmpty() ? path : dir + QLatin1Char('/') + name;
}

void PrivateFiles::onMove(std::function<void(const QString &, const QString &)> handler)
{
    moved = std::move(handler);
}

QString PrivateFiles::folder() const
{
    return dir;
}

QString PrivateFiles::temporaryBase()
{
    for (const QString &candidate : temporaryCandidates()) {
        if (usableBase(candidate))
            return candidate;
    }
    return QString();
}

void PrivateFiles::removeLeftovers()
{
    QStringList seen;
    for (const QString &base : temporaryCandidates()) {
        if (base.isEmpty() || !QFileInfo(base).isDir())
            continue;
        const QString canonical = QFileInfo(base).canonicalFilePath();
        if (seen.contains(canonical))
            continue;
        seen << canonical;
        const QStringList names =
            QDir(base).entryList({folderPrefix + QLatin1Char('*')},
                                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &name : names) {
            const QRegularExpressionMatch match = folderPattern().match(name);
            if (!match.hasMatch() || !processGone(match.captured(1).toLongLong()))
                continue;
            const QString path = base + QLatin1Char('/') + name;
            struct stat status;
            if (::lstat(encoded(path).constData(), &status) == 0 && ownerOnlyFolder(status))
                QDir(path).removeRecursively();
        }
    }
}

bool PrivateFiles::folderStands() const
{
    if (dirFd < 0)
        return false;
    struct stat held;
    struct stat named;
    return ::fstat(dirFd, &held) == 0 && ::lstat(encoded(dir).constData(), &named) == 0
           && S_ISDIR(named.st_mode) && sameFile(held, named);
}

bool PrivateFiles::makeNewFolder()
{
    const QString base = temporaryBase();
    if (base.isEmpty())
        return false;
    // mkdtemp makes the folder with owner-only rights and a name nobody can
    // guess, and never takes a name that is there.
    QByteArray name = encoded(base + QLatin1Char('/') + folderPrefix
                              + QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
    if (!::mkdtemp(name.data()))
        return false;
    const QString made = QFile::decodeName(name);
    if (!openFolder(made)) {
        ::rmdir(name.constData());
        return false;
    }
    if (!dir.isEmpty())
        earlierDirs << dir;
    dir = made;
    return true;
}

bool PrivateFiles::makeFolderAgain()
{
    // The name again, only when this process makes the folder itself: a name
    // that is there now (a file, a link, anyone's folder) is not the one it made.
    closeFolder();
    if (::mkdir(encoded(dir).constData(), 0700) != 0)
        return false;
    if (openFolder(dir))
        return true;
    ::rmdir(encoded(dir).constData());
    return false;
}

bool PrivateFiles::openFolder(const QString &path)
{
    closeFolder();
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    // A umask may have taken rights from the owner too.
    if (::fchmod(fd, 0700) != 0 || ::fstat(fd, &status) != 0 || !ownerOnlyFolder(status)) {
        ::close(fd);
        return false;
    }
    dirFd = fd;
    return true;
}

void PrivateFiles::closeFolder()
{
    if (dirFd >= 0)
        ::close(dirFd);
    dirFd = -1;
}

bool PrivateFiles::fileStands(const QString &name, qint64 size) const
{
    struct stat status;
    return ::fstatat(dirFd, encoded(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISREG(status.st_mode) && status.st_size == size;
}

bool PrivateFiles::writeFile(const QString &name, const QByteArray &bytes)
{
    if (dirFd < 0)
        return false;
    const QByteArray file = encoded(name);
    // Whatever lies under the name is not what was kept there (only this
    // user can write in the folder, and a cleaner may have cut it short).
    ::unlinkat(dirFd, file.constData(), 0);
    const int fd = ::openat(dirFd, file.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const char *at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        at += written;
        left -= written;
    }
    if (::close(fd) != 0 || left > 0) {
        ::unlinkat(dirFd, file.constData(), 0);
        return false;
    }
    return true;
}

QString PrivateFiles::keptName(const QString &path) const
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || dir.isEmpty())
        return QString();
    const QString folderPart = path.left(slash);
    const QString name = path.mid(slash + 1);
    if ((folderPart != dir && !earlierDirs.contains(folderPart)) || files.count(name) == 0)
        return QString();
    return name;
}
