#include "privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestPrivateFiles : public QObject
{
    Q_OBJECT
private slots:
    void keptBytesLieInAnOwnerOnlyFolder();
    void everyKeepIsANewFile();
    void releaseRemovesOnlyItsOwnFiles();
    void theFolderGoesWithItsOwner();
};

void TestPrivateFiles::keptBytesLieInAnOwnerOnlyFolder()
{
    PrivateFiles files;
    QVERIFY(files.folder().isEmpty());
    const QByteArray bytes("RIFF\0\1\2\3", 8);
    const QString path = files.keep(bytes, QStringLiteral(".wav"));
    QVERIFY(!path.isEmpty());
    QVERIFY(path.endsWith(QLatin1String(".wav")));
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(files.folder()).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                      | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(files.folder()).permissions() & others, QFile::Permissions());
    // A suffix cannot lead the file out of the folder.
    const QString sneaky = files.keep(bytes, QStringLiteral("/../../escape.wav"));
    QCOMPARE(QFileInfo(sneaky).absolutePath(), QDir(files.folder()).absolutePath());
}

void TestPrivateFiles::everyKeepIsANewFile()
{
    PrivateFiles files;
    const QString first = files.keep("one", QStringLiteral(".wav"));
    const QString second = files.keep("two", QStringLiteral(".wav"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY(first != second);
    QFile file(first);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("one"));
}

void TestPrivateFiles::releaseRemovesOnlyItsOwnFiles()
{
    QTemporaryDir elsewhere;
    const QString players = elsewhere.filePath(QStringLiteral("mine.wav"));
    QFile mine(players);
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("player's own");
    mine.close();

    PrivateFiles files;
    const QString kept = files.keep("x", QStringLiteral(".png"));
    files.release(players);
    QVERIFY(QFile::exists(players));
    files.release(kept);
    QVERIFY(!QFile::exists(kept));
}

void TestPrivateFiles::theFolderGoesWithItsOwner()
{
    QString folder;
    QString path;
    {
        PrivateFiles files;
        path = files.keep("x", QStringLiteral(".wav"));
        folder = files.folder();
        QVERIFY(QFileInfo(folder).isDir());
    }
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFileInfo::exists(folder));
}

QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"
