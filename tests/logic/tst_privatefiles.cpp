#include "endedprocess.h"
#include "privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(does not open)");
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                  | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// Sets TMPDIR for the life of the object.
struct TemporaryFolderNamed
{
    explicit TemporaryFolderNamed(const QByteArray &value)
        : had(qEnvironmentVariableIsSet("TMPDIR")), old(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", value);
    }
    ~TemporaryFolderNamed()
    {
        if (had)
            qputenv("TMPDIR", old);
        else
            qunsetenv("TMPDIR");
    }
    bool had;
    QByteArray old;
};

} // namespace

class TestPrivateFiles : public QObject
{
    Q_OBJECT
private slots:
    void keptBytesLieInAnOwnerOnlyFolder();
    void everyKeepIsANewFile();
    void theSameBytesAreFoundAgain();
    void releaseRemovesOnlyItsOwnFiles();
    void theFolderGoesWithItsOwner();
    void whatACleanerTookComesBack_data();
    void whatACleanerTookComesBack();
    void aNameTakenMeanwhileIsNeverWrittenThrough_data();
    void aNameTakenMeanwhileIsNeverWrittenThrough();
    void theFolderLiesInATemporaryFolderThatExists_data();
    void theFolderLiesInATemporaryFolderThatExists();
    void onlyFoldersOfEndedRunsAreRemoved_data();
    void onlyFoldersOfEndedRunsAreRemoved();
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
    QCOMPARE(contents(path), bytes);
    QCOMPARE(QFileInfo(files.folder()).permissions() & others, QFile::Permissions());
    QCOMPARE(QFileInfo(path).permissions() & others, QFile::Permissions());
    // The folder's name tells which run made it.
    QVERIFY2(QFileInfo(files.folder()).fileName().startsWith(
                 QStringLiteral("pelmora-%1-").arg(QCoreApplication::applicationPid())),
             qPrintable(files.folder()));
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
    QCOMPARE(contents(first), QByteArray("one"));
}

void TestPrivateFiles::theSameBytesAreFoundAgain()
{
    PrivateFiles files;
    QCOMPARE(files.holding("one", QStringLiteral(".wav")), QString());
    const QString one = files.keep("one", QStringLiteral(".wav"));
    const QString two = files.keep("two", QStringLiteral(".wav"));
    QCOMPARE(files.holding("one", QStringLiteral(".wav")), one);
    QCOMPARE(files.holding("two", QStringLiteral(".wav")), two);
    QCOMPARE(files.holding("one", QStringLiteral(".png")), QString());
    QCOMPARE(files.holding("on", QStringLiteral(".wav")), QString());
    files.release(one);
    QCOMPARE(files.holding("one", QStringLiteral(".wav")), QString());
    QVERIFY(!files.keeps(one));
    QVERIFY(files.keeps(two));
}

void TestPrivateFiles::releaseRemovesOnlyItsOwnFiles()
{
    QTemporaryDir elsewhere;
    const QString players = elsewhere.filePath(QStringLiteral("mine.wav"));
    write(players, "player's own");

    PrivateFiles files;
    const QString kept = files.keep("x", QStringLiteral(".png"));
    files.release(players);
    QVERIFY(QFile::exists(players));
    QVERIFY(!files.keeps(players));
    // A name of the folder that keep() did not make is not its to remove.
    const QString stranger = files.folder() + QStringLiteral("/2.png");
    files.release(stranger);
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

void TestPrivateFiles::whatACleanerTookComesBack_data()
{
    QTest::addColumn<QString>("taken"); // what the cleaner removed
    QTest::newRow("the folder") << "folder";
    QTest::newRow("one file") << "file";
    QTest::newRow("the end of a file") << "end";
}

// A temp cleaner may remove the folder, or old files in it, while the
// program runs: the next keep() makes them again from the kept bytes, at
// their paths, and the new file joins them.
void TestPrivateFiles::whatACleanerTookComesBack()
{
    QFETCH(QString, taken);
    PrivateFiles files;
    QStringList moves;
    files.onMove([&](const QString &from, const QString &to) { moves << from + " -> " + to; });
    const QString one = files.keep("one", QStringLiteral(".wav"));
    const QString two = files.keep("two, a longer one", QStringLiteral(".wav"));
    const QString folder = files.folder();
    if (taken == "folder") {
        QVERIFY(QDir(folder).removeRecursively());
    } else if (taken == "file") {
        QVERIFY(QFile::remove(two));
    } else {
        QFile file(two);
        QVERIFY(file.resize(3));
    }

    const QString three = files.keep("three", QStringLiteral(".wav"));
    QVERIFY(!three.isEmpty());
    QCOMPARE(files.folder(), folder);
    QCOMPARE(contents(one), QByteArray("one"));
    QCOMPARE(contents(two), QByteArray("two, a longer one"));
    QCOMPARE(contents(three), QByteArray("three"));
    QCOMPARE(QFileInfo(folder).permissions() & others, QFile::Permissions());
    QCOMPARE(moves, QStringList());

    // And again, by restore() alone.
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(files.restore());
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);
    QCOMPARE(files.pathNow(two), two);
}

void TestPrivateFiles::aNameTakenMeanwhileIsNeverWrittenThrough_data()
{
    QTest::addColumn<QString>("taker"); // what takes the folder's name once it is gone
    QTest::newRow("a file") << "file";
    QTest::newRow("a link to a folder") << "link";
    QTest::newRow("a folder open to all") << "open folder";
}

// Once the folder is gone, anyone can put something under its name in a
// shared temporary folder. The files then come back in a new folder, the
// holders of the old paths are told, and nothing is written through the
// name or removed from under it.
void TestPrivateFiles::aNameTakenMeanwhileIsNeverWrittenThrough()
{
    QFETCH(QString, taker);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QString oldFolder;
    // What takes the name goes with the test, whatever the test finds.
    const auto removeTaker = qScopeGuard([&] {
        if (QFileInfo(oldFolder).isDir() && !QFileInfo(oldFolder).isSymLink())
            QDir(oldFolder).removeRecursively();
        else if (!oldFolder.isEmpty())
            QFile::remove(oldFolder);
    });
    {
        PrivateFiles files;
        QStringList moves;
        files.onMove([&](const QString &from, const QString &to) { moves << from << to; });
        const QString one = files.keep("one", QStringLiteral(".wav"));
        const QString two = files.keep("two", QStringLiteral(".png"));
        oldFolder = files.folder();
        QVERIFY(QDir(oldFolder).removeRecursively());
        if (taker == "file") {
            write(oldFolder, "someone else's");
        } else if (taker == "link") {
            QVERIFY(QFile::link(elsewhere.path(), oldFolder));
        } else {
            QVERIFY(QDir().mkdir(oldFolder));
            QVERIFY(QFile::setPermissions(oldFolder, QFile::permissions(oldFolder) | others));
        }

        QVERIFY(files.restore());
        const QString folder = files.folder();
        QVERIFY(folder != oldFolder);
        QCOMPARE(QFileInfo(folder).permissions() & others, QFile::Permissions());
        const QString newOne = folder + QStringLiteral("/") + QFileInfo(one).fileName();
        const QString newTwo = folder + QStringLiteral("/") + QFileInfo(two).fileName();
        QCOMPARE(moves, QStringList({one, newOne, two, newTwo}));
        QCOMPARE(files.pathNow(one), newOne);
        QCOMPARE(files.pathNow(newTwo), newTwo);
        QVERIFY(files.keeps(one));
        QCOMPARE(contents(newOne), QByteArray("one"));
        QCOMPARE(contents(newTwo), QByteArray("two"));
        // A release by the old path finds the file at the new one.
        files.release(one);
        QVERIFY(!QFile::exists(newOne));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
    // What took the name is still there, untouched.
    if (taker == "file") {
        QCOMPARE(contents(oldFolder), QByteArray("someone else's"));
    } else if (taker == "link") {
        QVERIFY(QFileInfo(oldFolder).isSymLink());
    } else {
        QVERIFY(QFileInfo(oldFolder).isDir());
        QCOMPARE(QDir(oldFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
}

void TestPrivateFiles::theFolderLiesInATemporaryFolderThatExists_data()
{
    QTest::addColumn<QString>("tmpdir"); // "<dir>": a folder the test makes
    QTest::addColumn<QString>("base");   // where the private folder goes; "<dir>": that folder

    QTest::newRow("TMPDIR a folder") << "<dir>" << "<dir>";
    QTest::newRow("TMPDIR names nothing") << "/nonexistent/pelmora-test" << "/tmp";
    QTest::newRow("TMPDIR a file") << "<dir>/file" << "/tmp";
    QTest::newRow("TMPDIR empty") << "" << "/tmp";
}

void TestPrivateFiles::theFolderLiesInATemporaryFolderThatExists()
{
    QFETCH(QString, tmpdir);
    QFETCH(QString, base);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    write(dir.filePath(QStringLiteral("file")), "not a folder");
    const QString canonical = QFileInfo(dir.path()).canonicalFilePath();
    TemporaryFolderNamed named(QFile::encodeName(tmpdir.replace(QStringLiteral("<dir>"), canonical)));
    base.replace(QStringLiteral("<dir>"), canonical);

    QCOMPARE(PrivateFiles::temporaryBase(), base);
    PrivateFiles files;
    const QString kept = files.keep("x", QStringLiteral(".wav"));
    QVERIFY(!kept.isEmpty());
    QCOMPARE(QFileInfo(files.folder()).absolutePath(), base);
}

void TestPrivateFiles::onlyFoldersOfEndedRunsAreRemoved_data()
{
    QTest::addColumn<QString>("name");  // %1: the process id
    QTest::addColumn<QString>("kind");  // what lies under the name
    QTest::addColumn<QString>("run");   // whose id: "ended", "running" or "this"
    QTest::addColumn<bool>("removed");

    QTest::newRow("an ended run's folder") << "pelmora-%1-aB3dE9" << "folder" << "ended" << true;
    QTest::newRow("a running process's folder") << "pelmora-%1-aB3dE9" << "folder" << "running" << false;
    QTest::newRow("this run's folder") << "pelmora-%1-aB3dE9" << "folder" << "this" << false;
    QTest::newRow("five characters") << "pelmora-%1-aB3dE" << "folder" << "ended" << false;
    QTest::newRow("seven characters") << "pelmora-%1-aB3dE9x" << "folder" << "ended" << false;
    QTest::newRow("another program's") << "pelmoro-%1-aB3dE9" << "folder" << "ended" << false;
    QTest::newRow("no process id") << "pelmora-aB3dE9" << "folder" << "ended" << false;
    QTest::newRow("a link to a folder") << "pelmora-%1-aB3dE9" << "link" << "ended" << false;
    QTest::newRow("a file") << "pelmora-%1-aB3dE9" << "file" << "ended" << false;
    QTest::newRow("a folder open to all") << "pelmora-%1-aB3dE9" << "open folder" << "ended" << false;
    QTest::newRow("another user's folder") << "pelmora-%1-aB3dE9" << "other user" << "ended" << false;
}

// A run that crashed or was killed leaves its folder behind; a start
// removes such folders of this user, and nothing else.
void TestPrivateFiles::onlyFoldersOfEndedRunsAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, run);
    QFETCH(bool, removed);
    if (kind == "other user" && ::geteuid() != 0)
        QSKIP("only the superuser can give a folder to another user");

    QTemporaryDir base;
    QTemporaryDir elsewhere;
    QVERIFY(base.isValid() && elsewhere.isValid());
    write(elsewhere.filePath(QStringLiteral("kept.wav")), "kept");
    TemporaryFolderNamed named(QFile::encodeName(base.path()));
    const qint64 pid = run == "ended"     ? endedProcess()
                       : run == "running" ? qint64(::getppid())
                                          : QCoreApplication::applicationPid();
    const QString path = base.filePath(name.contains("%1") ? name.arg(pid) : name);
    if (kind == "link") {
        QVERIFY(QFile::link(elsewhere.path(), path));
    } else if (kind == "file") {
        write(path, "a file");
    } else {
        QVERIFY(QDir().mkdir(path));
        write(path + QStringLiteral("/1.wav"), "left behind");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                | (kind == "open folder" ? others : QFile::Permissions())));
        if (kind == "other user")
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }

    PrivateFiles::removeLeftovers();
    QCOMPARE(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink(), removed);
    QCOMPARE(contents(elsewhere.filePath(QStringLiteral("kept.wav"))), QByteArray("kept"));
}

QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"
