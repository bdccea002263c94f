#include "privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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

bool sameFolder(const QString &a, const QString &b)
{
    struct stat first;
    struct stat second;
    return !a.isEmpty() && !b.isEmpty() && ::stat(encoded(a).constData(), &first) == 0
           && ::stat(encoded(b).constData(), &second) == 0 && sameFile(first, second);
}

// Whether path names the very folder fd holds: a folder, not a link to one,
// and not another folder made under the name since.
bool namesHeldFolder(int fd, const QString &path)
{
    struct stat held;
    struct stat named;
    return fd >= 0 && !path.isEmpty() && ::fstat(fd, &held) == 0
           && ::lstat(encoded(path).constData(), &named) == 0 && S_ISDIR(named.st_mode)
           && sameFile(held, named);
}

// Opens a folder this process has just made, owner-only, and takes its lock,
// held as long as the folder is: the lock tells another start's sweep that a
// live run holds the folder, whatever process ids that start sees. -1 when
// any of it fails.
int openMadeFolder(const QString &path)
{
    const int fd =
        ::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status;
    // A umask may have taken rights from the owner too. A sweep that took the
    // lock first is removing the folder.
    if (::fchmod(fd, 0700) != 0 || ::fstat(fd, &status) != 0 || !ownerOnlyFolder(status)
        || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A new folder of this run in base, open and locked; -1 when it cannot be made.
int makeFolderIn(const QString &base, QString *path)
{
    // A sweep of another start may take a folder's lock in the moment between
    // its making and its locking, and remove it: a new name is tried then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // mkdtemp makes the folder with owner-only rights and a name nobody
        // can guess, and never takes a name that is there.
        QByteArray name = encoded(base + QLatin1Char('/') + folderPrefix
                                  + QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
        if (!::mkdtemp(name.data()))
            return -1;
        const int fd = openMadeFolder(QFile::decodeName(name));
        if (fd >= 0) {
            *path = QFile::decodeName(name);
            return fd;
        }
        ::rmdir(name.constData());
    }
    return -1;
}

// Writes a new file of the folder fd holds; false, and no file, when it does
// not take every byte.
bool writeAt(int dirFd, const QString &name, const QByteArray &bytes)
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

// Removes the named files from the folder fd holds, then the folder itself
// when path still names that very folder: a name someone else has taken
// since (a link, another folder) is left alone, and so is what lies in it.
void dropFolder(int fd, const QString &path, const QStringList &names)
{
    if (fd < 0)
        return;
    for (const QString &name : names)
        ::unlinkat(fd, encoded(name).constData(), 0);
    if (namesHeldFolder(fd, path))
        ::rmdir(encoded(path).constData());
}

// Removes every file of the folder fd holds (the program makes no folders in it).
void removeEveryFile(int fd)
{
    const int listed = ::dup(fd);
    DIR *entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    std::vector<QByteArray> names;
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(entries);
    for (const QByteArray &name : names)
        ::unlinkat(fd, name.constData(), 0);
}

} // namespace

// A hold on the folder a file was reserved in, its own descriptor of it, and
// the reserved file while nothing adopted it: released on whatever thread the
// last copy of the Reserved goes.
struct PrivateFiles::Reserved::Hold
{
    int fd = -1;
    QByteArray file;
    std::atomic<bool> written{false};
    bool adopted = false;

    Hold(int folderFd, const QString &name) : fd(folderFd), file(encoded(name)) {}
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;
    ~Hold()
    {
        if (fd < 0)
            return;
        if (written && !adopted)
            ::unlinkat(fd, file.constData(), 0);
        ::close(fd);
    }
};

PrivateFiles::PrivateFiles() = default;

PrivateFiles::~PrivateFiles()
{
    // Only what this object wrote, through the folder it holds, and the
    // folder while its name still names that one: a name someone else has
    // taken since is left alone with all it holds.
    QStringList names;
    for (const auto &file : files)
        names << file.first;
    dropFolder(dirFd, dir, names);
    closeFolder();
}

QString PrivateFiles::keep(const QByteArray &bytes, const QString &suffix)
{
    const QString name = QString::number(lastNumber + 1) + suffix.section(QLatin1Char('/'), -1);
    // What a cleaner took comes back first; a file kept before that the
    // disk cannot take again does not stop a new one.
    restore();
    if (!(folderStands() && writeFile(name, bytes))
        && !moveToNewFolder(name, bytes, folderStands()))
        return QString();
    ++lastNumber;
    files[name] = bytes;
    return dir + QLatin1Char('/') + name;
}

PrivateFiles::Reserved PrivateFiles::reserve(const QString &suffix)
{
    Reserved reserved;
    reserved.suffix = suffix;
    reserved.name = QString::number(++lastNumber) + suffix.section(QLatin1Char('/'), -1);
    restore();
    if (!folderStands())
        moveToNewFolder(QString(), QByteArray(), false);
    reserved.folder = dir;
    // Its own descriptor: the folder may move, and its descriptor close,
    // while the file is written.
    const int fd = folderStands() ? ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0) : -1;
    reserved.hold = std::make_shared<Reserved::Hold>(fd, reserved.name);
    return reserved;
}

bool PrivateFiles::writeReserved(const Reserved &reserved, const QByteArray &bytes)
{
    if (!reserved.hold)
        return false;
    const bool whole = writeAt(reserved.hold->fd, reserved.name, bytes);
    reserved.hold->written = whole;
    return whole;
}

QString PrivateFiles::adopt(const Reserved &reserved, const QByteArray &bytes)
{
    Reserved::Hold *hold = reserved.hold.get();
    struct stat reservedIn;
    struct stat now;
    const bool sameFolderNow = hold && hold->fd >= 0 && dirFd >= 0
                               && ::fstat(hold->fd, &reservedIn) == 0
                               && ::fstat(dirFd, &now) == 0 && sameFile(reservedIn, now);
    if (hold && hold->written && sameFolderNow) {
        hold->adopted = true;
        files[reserved.name] = bytes;
        return dir + QLatin1Char('/') + reserved.name;
    }
    // Written in a folder left since: it goes, and so does that folder
    // while its name still names it (the move could not remove it with
    // this file in it).
    if (hold && hold->written && !sameFolderNow) {
        dropFolder(hold->fd, reserved.folder, {reserved.name});
        hold->written = false;
    }
    return keep(bytes, reserved.suffix);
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
    // The folder held is this object's, wherever it lies now.
    if (dirFd >= 0)
        ::unlinkat(dirFd, encoded(name).constData(), 0);
    files.erase(name);
}

bool PrivateFiles::keeps(const QString &path) const
{
    return !keptName(path).isEmpty();
}

QString PrivateFiles::heldPath(const QString &kept) const
{
    const QString name = keptName(kept);
    if (name.isEmpty() || dirFd < 0)
        return QString();
    // Nobody can make anything under /proc/self/fd, and the kernel walks
    // from the folder held, whatever lies under the folder's name now.
    return QStringLiteral("/proc/self/fd/%1/%2").arg(dirFd).arg(name);
}

bool PrivateFiles::restore()
{
    if (dir.isEmpty())
        return true;
    if (!folderStands() && !makeFolderAgain())
        return moveToNewFolder(QString(), QByteArray(), false);
    bool whole = true;
    QStringList rewritten;
    for (const auto &file : files) {
        if (fileStands(file.first, file.second.size()))
            continue;
        if (writeFile(file.first, file.second))
            rewritten << dir + QLatin1Char('/') + file.first;
        else
            whole = false;
    }
    // Told once every file is written: the handler may release files.
    if (writtenAgain) {
        for (const QString &path : qAsConst(rewritten))
            writtenAgain(path);
    }
    // A full disk: every file moves to a temporary folder that takes them.
    return whole || moveToNewFolder(QString(), QByteArray(), true);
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

void PrivateFiles::onWrittenAgain(std::function<void(const QString &)> handler)
{
    writtenAgain = std::move(handler);
}

QString PrivateFiles::folder() const
{
    return dir;
}

QStringList PrivateFiles::temporaryBases()
{
    QStringList bases;
    std::vector<std::pair<dev_t, ino_t>> seen;
    for (const QString &candidate : temporaryCandidates()) {
        struct stat status;
        if (!usableBase(candidate) || ::stat(encoded(candidate).constData(), &status) != 0)
            continue;
        const std::pair<dev_t, ino_t> id(status.st_dev, status.st_ino);
        if (std::find(seen.begin(), seen.end(), id) != seen.end())
            continue;
        seen.push_back(id);
        bases << candidate;
    }
    return bases;
}

QString PrivateFiles::temporaryBase()
{
    return temporaryBases().value(0);
}

namespace {

// Removes the folder named `name` in the temporary folder `base` (held open as
// baseFd) when it is a leftover: a run's folder of this user that no run
// holds. A folder's process id says nothing here: the id of a live process
// may be a dead run's from another process id namespace (every container
// starts its program as process 1), and a run's id may be ended here while
// the run lives in another namespace. Only the lock tells, and the folder
// stays locked while it goes.
void removeIfLeftover(int baseFd, const QString &base, const char *name)
{
    const QString file = QFile::decodeName(name);
    if (!folderPattern().match(file).hasMatch())
        return;
    struct stat status;
    // Another user's folder, however it is named, is never opened.
    if (::fstatat(baseFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !ownerOnlyFolder(status))
        return;
    const QString path = base + QLatin1Char('/') + file;
    const int fd = ::openat(baseFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held;
    if (::fstat(fd, &held) == 0 && sameFile(held, status) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        removeEveryFile(fd);
        if (namesHeldFolder(fd, path))
            ::rmdir(encoded(path).constData());
    }
    ::close(fd);
}

std::atomic<int> sweepsUnderWay{0};

} // namespace

void PrivateFiles::removeLeftovers()
{
    std::vector<std::pair<dev_t, ino_t>> seen;
    for (const QString &base : temporaryCandidates()) {
        if (base.isEmpty())
            continue;
        const int baseFd =
            ::open(encoded(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (baseFd < 0)
            continue;
        struct stat status;
        if (::fstat(baseFd, &status) != 0) {
            ::close(baseFd);
            continue;
        }
        // Each folder once, however many names it has.
        const std::pair<dev_t, ino_t> id(status.st_dev, status.st_ino);
        const int listed =
            std::find(seen.begin(), seen.end(), id) == seen.end() ? ::dup(baseFd) : -1;
        DIR *entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
        if (!entries && listed >= 0)
            ::close(listed);
        if (entries) {
            seen.push_back(id);
            // Names are looked at as the folder lists them: a temporary
            // folder may hold hundreds of thousands, nearly all not ours.
            while (const dirent *entry = ::readdir(entries)) {
                // The folder prefix, as bytes: most names are not ours.
                if (std::strncmp(entry->d_name, "pelmora-", 8) == 0)
                    removeIfLeftover(baseFd, base, entry->d_name);
            }
            ::closedir(entries);
        }
        ::close(baseFd);
    }
}

void PrivateFiles::removeLeftoversInBackground(std::function<void()> done)
{
    ++sweepsUnderWay;
    std::thread([done = std::move(done)] {
        removeLeftovers();
        if (done)
            done();
        --sweepsUnderWay;
    }).detach();
}

void PrivateFiles::endIfSweeping(int code)
{
    if (sweepsUnderWay.load() == 0)
        return;
    std::fflush(nullptr);
    std::_Exit(code);
}

bool PrivateFiles::folderStands() const
{
    return namesHeldFolder(dirFd, dir);
}

// Makes a new folder in a temporary folder, writes every file kept and the
// named new one there, and moves to it, telling the move handler; the old
// folder, where it is still this object's, goes. A temporary folder that does
// not take them all is left as it was; avoidThisBase skips the one the folder
// lies in now. False when none takes them.
bool PrivateFiles::moveToNewFolder(const QString &name, const QByteArray &bytes, bool avoidThisBase)
{
    QStringList names;
    for (const auto &file : files)
        names << file.first;
    for (const QString &base : temporaryBases()) {
        if (avoidThisBase && sameFolder(base, dirBase))
            continue;
        QString made;
        const int fd = makeFolderIn(base, &made);
        if (fd < 0)
            continue;
        bool whole = true;
        for (auto file = files.begin(); whole && file != files.end(); ++file)
            whole = writeAt(fd, file->first, file->second);
        if (whole && !name.isEmpty())
            whole = writeAt(fd, name, bytes);
        if (!whole) {
            dropFolder(fd, made, name.isEmpty() ? names : names + QStringList(name));
            ::close(fd);
            continue;
        }
        const QString before = dir;
        const int beforeFd = dirFd;
        if (!before.isEmpty())
            earlierDirs << before;
        dir = made;
        dirFd = fd;
        dirBase = base;
        // The handler may release files: it gets the names first.
        if (!before.isEmpty() && moved) {
            for (const QString &file : qAsConst(names))
                moved(before + QLatin1Char('/') + file, dir + QLatin1Char('/') + file);
        }
        dropFolder(beforeFd, before, names);
        if (beforeFd >= 0)
            ::close(beforeFd);
        return true;
    }
    return false;
}

bool PrivateFiles::makeFolderAgain()
{
    // The name again, only when this process makes the folder itself: a name
    // that is there now (a file, a link, anyone's folder) is not the one it made.
    if (::mkdir(encoded(dir).constData(), 0700) != 0)
        return false;
    const int fd = openMadeFolder(dir);
    if (fd < 0) {
        ::rmdir(encoded(dir).constData());
        return false;
    }
    // The folder held before was taken away: what is left of it is not
    // kept there any more.
    QStringList names;
    for (const auto &file : files)
        names << file.first;
    dropFolder(dirFd, QString(), names);
    closeFolder();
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
    return writeAt(dirFd, name, bytes);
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
