#include "filebytes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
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

// Why a save failed: what stands in the way where the file goes, then the
// error the system gave for the write.
QString saveReason(const QString &fileName, int error, const QString &systemText)
{
    const QFileInfo info(fileName);
    if (info.isDir())
        return QStringLiteral("a folder has that name.");
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QStringLiteral("the folder does not exist.");
    if (!folder.isWritable())
        return QStringLiteral("the folder is read-only.");
    if (info.exists() && !info.isWritable())
        return QStringLiteral("the file is read-only.");
    if (error == ENOENT)
        return QStringLiteral("the folder does not exist.");
    return systemReason(error, systemText);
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
    return passed();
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
