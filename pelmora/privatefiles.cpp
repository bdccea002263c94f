#include "privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

PrivateFiles::PrivateFiles() = default;

PrivateFiles::~PrivateFiles() = default;

QString PrivateFiles::keep(const QByteArray &bytes, const QString &suffix)
{
    if (!dir) {
        // QTemporaryDir makes the folder with owner-only rights and a name
        // nobody can guess.
        auto made = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                                    + QStringLiteral("/pelmora-XXXXXX"));
        if (!made->isValid())
            return QString();
        dir = std::move(made);
    }
    const QString path =
        dir->filePath(QString::number(++made) + suffix.section(QLatin1Char('/'), -1));
    QFile file(path);
    // NewOnly: never through a name that is already there.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QString();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.close();
        file.remove();
        return QString();
    }
    file.close();
    return path;
}

void PrivateFiles::release(const QString &path)
{
    if (dir && !path.isEmpty() && QFileInfo(path).absolutePath() == QDir(dir->path()).absolutePath())
        QFile::remove(path);
}

QString PrivateFiles::folder() const
{
    return dir ? dir->path() : QString();
}
