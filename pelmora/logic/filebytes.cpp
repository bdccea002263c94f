#include "filebytes.h"

#include "pictureroad/picturesource.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <fcntl.h>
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

// What a read found, in the system's terms: the words are made by the thread
// that asked, so a read left behind (see read) touches nothing but its own
// memory when it ends, even while the program ends.
struct Found
{
    enum What {
        Bytes,
        SystemError, // `error` says why
        Missing,
        LinkNowhere,
        Folder,
        NotPlain,
        TooLarge,
        Said, // `said` says why (the reads without descriptors of their own)
    };
    What what = SystemError;
    int error = 0;
    QByteArray bytes;
    QString said;
};

Found found(Found::What what, int error = 0)
{
    Found result;
    result.what = what;
    result.error = error;
    return result;
}

Checked<QByteArray> checkedOf(Found &&found)
{
    switch (found.what) {
    case Found::Bytes:
        return std::move(found.bytes);
    case Found::SystemError:
        return refusal<QByteArray>(systemReason(found.error, QString()));
    case Found::Missing:
        return refusal<QByteArray>(QStringLiteral("the file does not exist."));
    case Found::LinkNowhere:
        return refusal<QByteArray>(QStringLiteral("the link leads nowhere."));
    case Found::Folder:
        return refusal<QByteArray>(QStringLiteral("it is a folder."));
    case Found::NotPlain:
        return refusal<QByteArray>(QStringLiteral("it is not a plain file."));
    case Found::TooLarge:
        return refusal<QByteArray>(tooLarge());
    case Found::Said:
        break;
    }
    return refusal<QByteArray>(found.said);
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

// As Qt reads a file: the name is looked at, then opened. For a Qt resource
// (":/..."), which lies in the program's own memory, and where the system
// gives no descriptors of our own.
Checked<QByteArray> readByName(const QString &fileName, qint64 maxBytes)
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

#ifdef Q_OS_LINUX
// Why the node a descriptor holds is not read: a folder, neither a folder
// nor a regular file (a FIFO with no writer would block its reader, a
// device never ends), or more than the bound says; nothing if it is read.
bool refusedNode(int fd, qint64 maxBytes, Found &refused, qint64 &size)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        refused = found(Found::SystemError, errno);
    else if (S_ISDIR(status.st_mode))
        refused = found(Found::Folder);
    else if (!S_ISREG(status.st_mode))
        refused = found(Found::NotPlain);
    else if (status.st_size > maxBytes)
        refused = found(Found::TooLarge);
    else {
        size = status.st_size;
        return false;
    }
    return true;
}

// Reads on from the descriptor into `bytes` up to `limit` bytes in all, or
// to the file's end: 0, or the error number of a read that failed.
int readOn(int fd, QByteArray &bytes, qint64 limit)
{
    qint64 got = bytes.size();
    bytes.resize(int(limit));
    int error = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(limit - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        got += n;
    }
    bytes.resize(int(got));
    return error;
}

// The name is looked up once, to a descriptor that only names the node
// (O_PATH: it opens no FIFO or device and waits for nobody), and what that
// node is decides whether it is opened. The file is opened to read through
// a descriptor of that same node (its /proc/self/fd link), never of the
// name again: whatever is renamed into the name meanwhile is not what is
// read. An open to read with O_NONBLOCK would not block on a FIFO either,
// but on a file another program holds a lease on it fails at once
// (EWOULDBLOCK) where the read should wait for the file, as for a slow disk.
// The descriptor opened to read, its size in `size`; or -1, `refused`
// saying why.
int openChecked(const QByteArray &name, qint64 maxBytes, Found &refused, qint64 &size)
{
    const int node = ::open(name.constData(), O_PATH | O_CLOEXEC);
    if (node < 0) {
        const int error = errno;
        switch (error) {
        case ENOENT: {
            struct stat link;
            refused = found(::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode)
                                ? Found::LinkNowhere
                                : Found::Missing);
            return -1;
        }
        case ENOTDIR:
        case ENAMETOOLONG:
            refused = found(Found::Missing);
            return -1;
        default:
            refused = found(Found::SystemError, error);
            return -1;
        }
    }
    if (refusedNode(node, maxBytes, refused, size)) {
        ::close(node);
        return -1;
    }
    char self[40];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", node);
    int fd = ::open(self, O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // No /proc here: the name is opened again, without waiting on what
        // it may have become, and what was opened is checked again below.
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    const int openError = errno;
    ::close(node);
    if (fd < 0) {
        refused = found(Found::SystemError, openError);
        return -1;
    }
    // The descriptor read from is checked itself.
    if (refusedNode(fd, maxBytes, refused, size)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

Found readFound(const QByteArray &name, qint64 maxBytes)
{
    Found refused;
    qint64 size = 0;
    const int fd = openChecked(name, maxBytes, refused, size);
    if (fd < 0)
        return refused;
    // Ask for what the file said it holds and a byte more, so that the
    // bytes hold no more than the file; only a file that holds more than it
    // said (one that grew, or one of /proc that says 0) is read on up to the
    // bound, and refused past it.
    Found result = found(Found::Bytes);
    int error = readOn(fd, result.bytes, std::min(size, maxBytes) + 1);
    if (error == 0 && result.bytes.size() > size && result.bytes.size() <= maxBytes) {
        error = readOn(fd, result.bytes, maxBytes + 1);
        result.bytes.squeeze();
    }
    ::close(fd);
    if (error != 0)
        return found(Found::SystemError, error);
    if (result.bytes.size() > maxBytes)
        return found(Found::TooLarge);
    return result;
}

// The error number of a read of the file's first `size` bytes through
// `fd`, chunk by chunk, nothing kept; 0 when each read answered.
int readThrough(int fd, qint64 size)
{
    std::vector<char> chunk(static_cast<size_t>(SourceReader::chunkBytes));
    for (qint64 at = 0; at < size;) {
        const ssize_t n = ::pread(fd, chunk.data(), size_t(std::min<qint64>(SourceReader::chunkBytes, size - at)),
                                  off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break; // cut short since: the decoders see the end where it is
        at += n;
    }
    return 0;
}
#else
Found readFound(const QByteArray &name, qint64 maxBytes)
{
    Checked<QByteArray> read = readByName(QFile::decodeName(name), maxBytes);
    Found result = found(read ? Found::Bytes : Found::Said);
    if (read)
        result.bytes = std::move(*read);
    else
        result.said = read.whyNot();
    return result;
}
#endif

// A read on a thread of its own, shared by that thread and the caller
// waiting for it; whichever lets go last frees it.
struct PendingRead
{
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    Found found;
};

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

// Whether the name is a Qt resource's.
bool isResource(const QString &fileName)
{
    return fileName.startsWith(QLatin1Char(':'));
}

} // namespace

Checked<QByteArray> read(const QString &fileName, qint64 maxBytes)
{
    if (isResource(fileName))
        return readByName(fileName, maxBytes);
    const QByteArray name = QFile::encodeName(fileName);
    const auto pending = std::make_shared<PendingRead>();
    try {
        std::thread([pending, name, maxBytes] {
            Found found = readFound(name, maxBytes);
            const std::lock_guard<std::mutex> lock(pending->lock);
            pending->found = std::move(found);
            pending->done = true;
            pending->ended.notify_one();
        }).detach();
    } catch (const std::system_error &) {
        // No thread to be had: the read is made here, as readHere makes it.
        return checkedOf(readFound(name, maxBytes));
    }
    std::unique_lock<std::mutex> lock(pending->lock);
    if (!pending->ended.wait_for(lock, std::chrono::milliseconds(readPatienceMs),
                                 [&pending] { return pending->done; }))
        return refusal<QByteArray>(QStringLiteral("the disk does not answer."));
    return checkedOf(std::move(pending->found));
}

Checked<QByteArray> readHere(const QString &fileName, qint64 maxBytes)
{
    if (isResource(fileName))
        return readByName(fileName, maxBytes);
    return checkedOf(readFound(QFile::encodeName(fileName), maxBytes));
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
    return passed();
}

QString largerThan(qint64 maxBytes)
{
    return QStringLiteral("the file is larger than %1 MB.").arg(maxBytes / (1024 * 1024));
}

Checked<PictureSource> openHere(const QString &fileName, qint64 maxBytes)
{
#ifdef Q_OS_LINUX
    if (!isResource(fileName)) {
        Found refused;
        qint64 size = 0;
        const int fd = openChecked(QFile::encodeName(fileName), maxBytes, refused, size);
        if (fd < 0) {
            if (refused.what == Found::TooLarge)
                return refusal<PictureSource>(largerThan(maxBytes));
            return Checked<PictureSource>::refused(checkedOf(std::move(refused)));
        }
        const PictureSource source = PictureSource::ofDescriptor(fd, size);
        const int error = readThrough(fd, size);
        if (error != 0)
            return refusal<PictureSource>(systemReason(error, QString()));
        return source;
    }
#endif
    const Checked<QByteArray> bytes = readByName(fileName, maxBytes);
    if (!bytes) {
        return refusal<PictureSource>(bytes.whyNot() == tooLarge() ? largerThan(maxBytes)
                                                                   : bytes.whyNot());
    }
    return PictureSource(*bytes);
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
