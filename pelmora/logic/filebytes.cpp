#include "filebytes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/eventfd.h>
#endif

namespace filebytes {

QString tooLarge()
{
    return QStringLiteral("the file is too large.");
}

namespace {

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
        Held,     // another program holds a lease on it
        Replaced, // the name named another file when it was opened to read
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
    case Found::Held:
        return refusal<QByteArray>(QStringLiteral("another program holds it."));
    case Found::Replaced:
        return refusal<QByteArray>(QStringLiteral("the file was replaced."));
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

// What tests put between the two opens of a read (setOpenSeams): read on
// the reading thread, set while no read runs.
std::mutex seamsLock;
std::shared_ptr<const OpenSeams> seams;

std::shared_ptr<const OpenSeams> openSeams()
{
    const std::lock_guard<std::mutex> lock(seamsLock);
    return seams;
}

#ifdef Q_OS_LINUX
// Why the node a descriptor holds is not read: a folder, neither a folder
// nor a regular file (a FIFO with no writer would block its reader, a
// device never ends), or more than the bound says; nothing if it is read,
// what it is in `status`.
bool refusedNode(int fd, qint64 maxBytes, Found &refused, struct stat &status)
{
    if (::fstat(fd, &status) != 0)
        refused = found(Found::SystemError, errno);
    else if (S_ISDIR(status.st_mode))
        refused = found(Found::Folder);
    else if (!S_ISREG(status.st_mode))
        refused = found(Found::NotPlain);
    else if (status.st_size > maxBytes)
        refused = found(Found::TooLarge);
    else
        return false;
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
// read. Without /proc the name is opened again, and a file that is not the
// node looked up (another renamed into the name in between) is refused.
// The open to read does not wait: a file another program holds a lease on
// (a file server: Samba, an NFS server) is refused at once and said so,
// and a FIFO renamed into the name is not waited on either.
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
        // A path through a file ("a/b" where "a" is a file), a name longer
        // than the system takes: no such file.
        case ENOTDIR:
        case ENAMETOOLONG:
            refused = found(Found::Missing);
            return -1;
        default:
            refused = found(Found::SystemError, error);
            return -1;
        }
    }
    struct stat looked;
    if (refusedNode(node, maxBytes, refused, looked)) {
        ::close(node);
        return -1;
    }
    const std::shared_ptr<const OpenSeams> seam = openSeams();
    if (seam && seam->betweenOpens)
        seam->betweenOpens(name);
    constexpr int toRead = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = -1;
    errno = ENOENT;
    if (!seam || !seam->withoutProc) {
        char self[40];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", node);
        fd = ::open(self, toRead);
    }
    if (fd < 0 && errno == ENOENT)
        fd = ::open(name.constData(), toRead); // no /proc here: checked below
    const int openError = errno;
    ::close(node);
    if (fd < 0) {
        refused = found(openError == EWOULDBLOCK ? Found::Held : Found::SystemError, openError);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The descriptor read from is checked itself, and is the node looked up.
    struct stat opened;
    if (!refusedNode(fd, maxBytes, refused, opened)) {
        if (opened.st_dev == looked.st_dev && opened.st_ino == looked.st_ino) {
            size = opened.st_size;
            return fd;
        }
        refused = found(Found::Replaced);
    }
    ::close(fd);
    return -1;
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

#ifdef Q_OS_UNIX
// Written once the program is to end (endWaits): a byte that every wait for
// a read sees, then and later. Made before main runs, so that a signal
// handler only writes to it.
struct EndingPipe
{
    EndingPipe()
    {
        if (::pipe(ends) != 0)
            ends[0] = ends[1] = -1;
        for (int end : ends) {
            if (end >= 0) {
                ::fcntl(end, F_SETFD, FD_CLOEXEC);
                ::fcntl(end, F_SETFL, O_NONBLOCK);
            }
        }
    }
    int ends[2] = {-1, -1};
};
EndingPipe ending;
#endif
std::atomic<bool> endingNow{false};

QString endingNote()
{
    return QStringLiteral("the program is ending.");
}

// A read on a thread of its own, shared by that thread and the caller
// waiting for it; whichever lets go last frees it. The thread says it is
// done on `doneFd`, which the caller waits on beside the ending pipe.
struct PendingRead
{
    PendingRead()
    {
#ifdef Q_OS_LINUX
        doneFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
#endif
    }
    ~PendingRead()
    {
#ifdef Q_OS_UNIX
        if (doneFd >= 0)
            ::close(doneFd);
#endif
    }
    std::mutex lock;
    bool done = false;
    Found found;
    int doneFd = -1;
};

// Waits for the read to be done, at most readPatienceMs, and no longer once
// the program is to end, with no event handled meanwhile: whether it is
// done.
bool waitWithoutEvents(PendingRead &pending)
{
#ifdef Q_OS_UNIX
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(readPatienceMs);
    for (;;) {
        {
            const std::lock_guard<std::mutex> lock(pending.lock);
            if (pending.done)
                return true;
        }
        if (endingNow.load())
            return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return false;
        // Without its own descriptor (none to be had) the read is looked
        // at every few milliseconds.
        pollfd watched[2] = {{pending.doneFd, POLLIN, 0}, {ending.ends[0], POLLIN, 0}};
        ::poll(watched, 2, int(std::min<qint64>(left, pending.doneFd >= 0 ? readPatienceMs : 10)));
    }
#else
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(readPatienceMs);
    while (Clock::now() < until && !endingNow.load()) {
        {
            const std::lock_guard<std::mutex> lock(pending.lock);
            if (pending.done)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::lock_guard<std::mutex> lock(pending.lock);
    return pending.done;
#endif
}

bool isDone(PendingRead &pending)
{
    const std::lock_guard<std::mutex> lock(pending.lock);
    return pending.done;
}

// The wait on the event loop (setWaitOnEvents): set and read on the
// application's thread, kept under a lock all the same, since a read on
// another thread asks whether it is there.
std::mutex eventWaitLock;
std::shared_ptr<const WaitOnEvents> eventWait;

// The wait on the event loop, where the read is made on the application's
// thread while its event loop runs; else nothing.
std::shared_ptr<const WaitOnEvents> waitOnEventsHere()
{
    std::shared_ptr<const WaitOnEvents> wait;
    {
        const std::lock_guard<std::mutex> lock(eventWaitLock);
        wait = eventWait;
    }
    const QCoreApplication *application = QCoreApplication::instance();
    if (!wait || !application || QThread::currentThread() != application->thread()
        || QThread::currentThread()->loopLevel() == 0)
        return nullptr;
    return wait;
}

// How a wait for a read ended.
enum class Waited {
    Done,
    Ending,   // the program is to end: endWaits, or its event loop ends
    NoAnswer, // past the read's patience
};

// Waits for the read to be done, at most readPatienceMs, and no longer once
// the program is to end.
Waited waitForRead(PendingRead &pending)
{
    if (const std::shared_ptr<const WaitOnEvents> onEvents = waitOnEventsHere()) {
        EventWait wait;
        wait.doneFd = pending.doneFd;
#ifdef Q_OS_UNIX
        wait.endingFd = ending.ends[0];
#endif
        wait.done = [&pending] { return isDone(pending); };
        const bool loopEnds = (*onEvents)(wait);
        if (isDone(pending))
            return Waited::Done;
        return loopEnds || endingNow.load() ? Waited::Ending : Waited::NoAnswer;
    }
    if (waitWithoutEvents(pending))
        return Waited::Done;
    return endingNow.load() ? Waited::Ending : Waited::NoAnswer;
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
    if (endingNow.load())
        return refusal<QByteArray>(endingNote());
    const QByteArray name = QFile::encodeName(fileName);
    const auto pending = std::make_shared<PendingRead>();
    try {
        std::thread([pending, name, maxBytes] {
            Found found = readFound(name, maxBytes);
            const std::lock_guard<std::mutex> lock(pending->lock);
            pending->found = std::move(found);
            pending->done = true;
#ifdef Q_OS_LINUX
            if (pending->doneFd >= 0)
                ::eventfd_write(pending->doneFd, 1);
#endif
        }).detach();
    } catch (const std::system_error &) {
        // No thread to be had: the read is not made here, where nothing
        // would bound its wait, but refused as a picture's is.
        return refusal<QByteArray>(noThreadLeft());
    }
    switch (waitForRead(*pending)) {
    case Waited::Done:
        break;
    case Waited::Ending:
        return refusal<QByteArray>(endingNote());
    case Waited::NoAnswer:
        return refusal<QByteArray>(QStringLiteral("the disk does not answer."));
    }
    const std::lock_guard<std::mutex> lock(pending->lock);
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

Checked<OpenFile> openToRead(const QString &fileName, qint64 maxBytes)
{
#ifdef Q_OS_LINUX
    if (!isResource(fileName)) {
        Found refused;
        OpenFile file;
        file.fd = openChecked(QFile::encodeName(fileName), maxBytes, refused, file.size);
        if (file.fd < 0)
            return Checked<OpenFile>::refused(checkedOf(std::move(refused)));
        return file;
    }
#endif
    // No descriptor of its own: the caller reads the file whole.
    Q_UNUSED(maxBytes);
    return OpenFile();
}

QString errorReason(int error)
{
    return systemReason(error, QString());
}

QString noThreadLeft()
{
    return QStringLiteral("the system has no thread left.");
}

void setOpenSeams(OpenSeams given)
{
    const std::lock_guard<std::mutex> lock(seamsLock);
    seams = std::make_shared<const OpenSeams>(std::move(given));
}

void setWaitOnEvents(WaitOnEvents wait)
{
    const std::lock_guard<std::mutex> lock(eventWaitLock);
    eventWait = wait ? std::make_shared<const WaitOnEvents>(std::move(wait)) : nullptr;
}

void endWaits()
{
    endingNow.store(true);
#ifdef Q_OS_UNIX
    const int saved = errno;
    const char byte = 'q';
    if (ending.ends[1] >= 0 && ::write(ending.ends[1], &byte, 1) < 0) {
        // Full: it holds a byte already.
    }
    errno = saved;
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
