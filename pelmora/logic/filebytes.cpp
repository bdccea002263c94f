#include "filebytes.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace filebytes {

namespace {

QString tooLarge()
{
    return QStringLiteral("the file is too large.");
}

// The words for an error number the system gave; its own message for one
// without words of ours.
QString systemReason(int error, const QString &systemText)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("permission denied.");
    case ENOENT:
        return QStringLiteral("the file does not exist.");
    case EISDIR:
        return QStringLiteral("it is a folder.");
    case ELOOP:
        return QStringLiteral("the links go round in a loop.");
    case EROFS:
        return QStringLiteral("the folder is read-only.");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("the disk is full.");
    case EFBIG:
        return tooLarge();
    default:
        break;
    }
    QString text = error > 0 ? QString::fromLocal8Bit(std::strerror(error)) : systemText;
    if (text.isEmpty())
        text = QStringLiteral("unknown error");
    text[0] = text.at(0).toLower();
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

// Why a name that does not exist does not open: a link that leads nowhere or
// round in a loop, or no file at all.
QString missingReason(const QString &fileName)
{
    if (!QFileInfo(fileName).isSymLink())
        return QStringLiteral("the file does not exist.");
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0 && errno == ELOOP)
        return systemReason(ELOOP, QString());
#endif
    return QStringLiteral("the link leads nowhere.");
}

// Where a save through a link writes: the end of the chain of links (a
// relative link read from its own folder), as QSaveFile follows it; empty
// when the chain does not end.
QString linkEnd(const QString &fileName)
{
    QString end = fileName;
    // The system's own bound on the links one path may go through.
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo link(end);
        if (!link.isSymLink())
            return end;
        end = link.symLinkTarget();
    }
    return QString();
}

// Why a save failed: what stands in the way where the file goes, then the
// error the system gave for the write.
QString saveReason(const QString &fileName, int error, const QString &systemText)
{
    const QFileInfo info(fileName);
    if (info.isDir())
        return QStringLiteral("a folder has that name.");
    if (!QFileInfo(info.absolutePath()).exists())
        return QStringLiteral("the folder does not exist.");
    // A name that is a link is written where the link leads: what stands in
    // the way is there.
    const QString end = info.isSymLink() ? linkEnd(fileName) : fileName;
    if (end.isEmpty())
        return systemReason(error, systemText);
    const bool throughLink = end != fileName;
    const QFileInfo target(end);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists()) {
        return throughLink ? QStringLiteral("the link leads into a folder that does not exist.")
                           : QStringLiteral("the folder does not exist.");
    }
    if (!folder.isWritable()) {
        return throughLink ? QStringLiteral("the link leads into a read-only folder.")
                           : QStringLiteral("the folder is read-only.");
    }
    if (target.exists() && !target.isWritable())
        return QStringLiteral("the file is read-only.");
    if (error == ENOENT && !throughLink)
        return QStringLiteral("the folder does not exist.");
    return systemReason(error, systemText);
}

#ifdef Q_OS_LINUX
// Whether the entry is a copy a save of the file left: QSaveFile's name for
// it, the file's name, a dot and six ASCII letters.
bool isLeftoverName(const char *entry, const QByteArray &file)
{
    const size_t length = std::strlen(entry);
    if (length != size_t(file.size()) + 7 || std::memcmp(entry, file.constData(), size_t(file.size())) != 0
        || entry[file.size()] != '.')
        return false;
    for (size_t i = size_t(file.size()) + 1; i < length; ++i) {
        const char c = entry[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// Removes the leftover `entry` of the folder, if it is one: a plain file of
// this user's with no other name, that nobody has open (a save of another
// window under way holds its copy open). A write lease is granted only on a
// file no other descriptor holds; the name is removed while it is held, and
// only if it still names the file looked at.
void removeLeftover(int folder, const char *entry)
{
    struct stat named;
    if (::fstatat(folder, entry, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)
        || named.st_uid != ::geteuid() || named.st_nlink != 1)
        return;
    const int fd = ::openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened;
    if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino
        && S_ISREG(opened.st_mode) && opened.st_nlink == 1
        && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
        struct stat still;
        if (::fstatat(folder, entry, &still, AT_SYMLINK_NOFOLLOW) == 0
            && still.st_dev == opened.st_dev && still.st_ino == opened.st_ino)
            ::unlinkat(folder, entry, 0);
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
    }
    ::close(fd);
}
#endif

// Removes what saves of the file killed between QSaveFile's write and its
// rename left beside it (its whole copy under "NAME.XXXXXX"), and nothing
// else: see isLeftoverName and removeLeftover. A save through a link is left
// alone, and so is a name whose own run of six X's QSaveFile would take for
// its pattern.
void removeLeftovers(const QString &fileName)
{
#ifdef Q_OS_LINUX
    const QFileInfo info(fileName);
    if (info.isSymLink() || !info.isFile() || info.fileName().contains(QLatin1String("XXXXXX")))
        return;
    const QByteArray file = QFile::encodeName(info.fileName());
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    // The folder is read and its entries removed through the one descriptor.
    const int listed = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR *entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        ::close(folder);
        return;
    }
    QList<QByteArray> leftovers;
    while (const dirent *entry = ::readdir(entries)) {
        if (isLeftoverName(entry->d_name, file))
            leftovers << QByteArray(entry->d_name);
    }
    ::closedir(entries);
    for (const QByteArray &leftover : leftovers)
        removeLeftover(folder, leftover.constData());
    ::close(folder);
#else
    Q_UNUSED(fileName);
#endif
}

} // namespace

Checked<QByteArray> read(const QString &fileName, qint64 maxBytes)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return refusal<QByteArray>(missingReason(fileName));
    if (info.isDir())
        return refusal<QByteArray>(QStringLiteral("it is a folder."));
    // A FIFO with no writer would block the reader; a device never ends.
    if (!info.isFile())
        return refusal<QByteArray>(QStringLiteral("it is not a plain file."));
    if (info.size() > maxBytes)
        return refusal<QByteArray>(tooLarge());
    QFile file(fileName);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return refusal<QByteArray>(systemReason(errno, file.errorString()));
    // read(n) allocates n bytes whatever the file holds and keeps them all
    // with the result: ask for what the file said it holds and a byte more,
    // and only a file that holds more than it said (one that grew, or one of
    // /proc that says 0) is read on up to the bound.
    QByteArray bytes = file.read(std::min(info.size(), maxBytes) + 1);
    if (bytes.size() > info.size() && bytes.size() <= maxBytes) {
        bytes += file.read(maxBytes + 1 - bytes.size());
        bytes.squeeze();
    }
    if (file.error() != QFileDevice::NoError)
        return refusal<QByteArray>(systemReason(errno, file.errorString()));
    if (bytes.size() > maxBytes)
        return refusal<QByteArray>(tooLarge());
    return bytes;
}

Checked<> write(const QString &fileName, const QByteArray &bytes)
{
    // QSaveFile writes a new file beside the old one and renames it over it:
    // over a device or a FIFO (links followed) that would replace the node
    // itself wherever the folder is writable (as root, /dev/zero).
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir())
        return refusal(QStringLiteral("it is not a plain file."));
    QSaveFile file(fileName);
    errno = 0;
    bool written = file.open(QIODevice::WriteOnly);
    // QSaveFile::commit() reports a short write as success: check each step.
    if (written && (file.write(bytes) != bytes.size() || !file.flush())) {
        written = false;
        const int error = errno;
        file.cancelWriting();
        errno = error;
    }
    if (written) {
        errno = 0;
        written = file.commit();
    }
    if (!written)
        return refusal(saveReason(fileName, errno, file.errorString()));
    removeLeftovers(fileName);
    return passed();
}

namespace {

// The bytes ReadOnce holds, each with the end of the pages given back so far.
struct HeldOnce
{
    const char *data;
    qint64 size;
    std::uintptr_t givenBackTo;
};

std::mutex heldOnceLock;
std::vector<HeldOnce> heldOnce;

std::vector<HeldOnce>::iterator heldOnceOf(const char *data)
{
    return std::find_if(heldOnce.begin(), heldOnce.end(),
                        [data](const HeldOnce &held) { return held.data == data; });
}

} // namespace

ReadOnce::ReadOnce(const QByteArray &bytes) : data(bytes.isEmpty() ? nullptr : bytes.constData())
{
    if (!data)
        return;
    const std::lock_guard<std::mutex> lock(heldOnceLock);
    heldOnce.push_back({data, bytes.size(), std::uintptr_t(data)});
}

ReadOnce::~ReadOnce()
{
    if (!data)
        return;
    const std::lock_guard<std::mutex> lock(heldOnceLock);
    const auto held = heldOnceOf(data);
    if (held != heldOnce.end())
        heldOnce.erase(held);
}

bool ReadOnce::gaveBack() const
{
    if (!data)
        return false;
    const std::lock_guard<std::mutex> lock(heldOnceLock);
    const auto held = heldOnceOf(data);
    return held != heldOnce.end() && held->givenBackTo > std::uintptr_t(data);
}

void passedUpTo(const QByteArray &bytes, qint64 offset)
{
#ifdef Q_OS_LINUX
    if (bytes.isEmpty() || offset <= 0)
        return;
    const std::lock_guard<std::mutex> lock(heldOnceLock);
    const auto held = heldOnceOf(bytes.constData());
    if (held == heldOnce.end())
        return;
    // Whole pages inside the bytes only: the allocator's own words lie
    // around them.
    static const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = std::uintptr_t(held->data);
    const std::uintptr_t first = std::max((start + page - 1) / page * page, held->givenBackTo);
    const std::uintptr_t end = (start + std::uintptr_t(std::min(offset, held->size))) / page * page;
    if (end <= first)
        return;
    if (::madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED) == 0)
        held->givenBackTo = end;
#else
    Q_UNUSED(bytes);
    Q_UNUSED(offset);
#endif
}

QString couldNotOpen(const QString &why)
{
    return QStringLiteral("Could not open: ") + why;
}

QString couldNotSave(const QString &why)
{
    return QStringLiteral("Could not save: ") + why;
}

} // namespace filebytes
