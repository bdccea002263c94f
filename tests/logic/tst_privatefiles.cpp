#include "endedprocess.h"
#include "heldelsewhere.h"
#include "privatefiles.h"
#include "smallfolders.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

#include <fcntl.h>
#include <sys/file.h>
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

// A PNG of one colour.
QByteArray png(const QSize &size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The entries of a folder, files and folders, named; "(none)" when it is gone.
QStringList entries(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return {QStringLiteral("(none)")};
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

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
    void theSweepRunsOffTheCallersThread();
    void aQuitWaitsForNoSweep();
    void aFolderALiveRunHoldsIsKept_data();
    void aFolderALiveRunHoldsIsKept();
    void theHeldPathReadsOnlyWhatThisRunWrote();
    void atExitOnlyItsOwnFolderGoes_data();
    void atExitOnlyItsOwnFolderGoes();
    void aFullTemporaryFolderPassesToTheNext_data();
    void aFullTemporaryFolderPassesToTheNext();
    void aFileWrittenOnAnotherThreadIsKeptOnceAdopted();
    void anAdoptionInAFolderLeftSinceKeepsTheBytesAnew_data();
    void anAdoptionInAFolderLeftSinceKeepsTheBytesAnew();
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
    QTest::addColumn<QString>("run");   // whose id: "ended", "running", "this" or "1"
    QTest::addColumn<bool>("removed");

    // No lock is held on any of them: what their id names here says nothing
    // (a container's run is process 1 in its own namespace).
    QTest::newRow("an ended run's folder") << "pelmora-%1-aB3dE9" << "folder" << "ended" << true;
    QTest::newRow("a running process's id") << "pelmora-%1-aB3dE9" << "folder" << "running" << true;
    QTest::newRow("this process's id") << "pelmora-%1-aB3dE9" << "folder" << "this" << true;
    QTest::newRow("process 1's id") << "pelmora-%1-aB3dE9" << "folder" << "1" << true;
    QTest::newRow("another user's folder, process 1's id")
        << "pelmora-%1-aB3dE9" << "other user" << "1" << false;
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
                       : run == "1"       ? 1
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
    if (kind == "other user")
        QCOMPARE(contents(path + QStringLiteral("/1.wav")), QByteArray("left behind"));
}

// A start's sweep runs on a thread of its own: a temporary folder of
// hundreds of thousands of names must not hold up the start window. It
// removes what no run holds and keeps what a run holds.
void TestPrivateFiles::theSweepRunsOffTheCallersThread()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    TemporaryFolderNamed named(QFile::encodeName(base.path()));
    const QString stale = base.filePath(QStringLiteral("pelmora-1-aB3dE9"));
    QVERIFY(QDir().mkdir(stale));
    QVERIFY(QFile::setPermissions(stale, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    write(stale + QStringLiteral("/1.wav"), "left behind");
    PrivateFiles live;
    QVERIFY(!live.keep("in use", QStringLiteral(".wav")).isEmpty());

    QSemaphore ended;
    std::thread::id sweptOn;
    PrivateFiles::removeLeftoversInBackground([&] {
        sweptOn = std::this_thread::get_id();
        ended.release();
    });
    // The bound only ends a sweep that never ends; the sweep takes
    // milliseconds.
    QVERIFY(ended.tryAcquire(1, 60000));
    QVERIFY(sweptOn != std::this_thread::get_id());
    QCOMPARE(entries(stale), QStringList{QStringLiteral("(none)")});
    QCOMPARE(entries(live.folder()), QStringList{QStringLiteral("1.wav")});
}

// The program asked to end while a start's sweep is under way (held here,
// as a temporary folder on a disk that does not answer holds it) ends with
// its own exit code at once: the sweep is left to the next start.
void TestPrivateFiles::aQuitWaitsForNoSweep()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    TemporaryFolderNamed named(QFile::encodeName(base.path()));
    const pid_t child = ::fork();
    if (child == 0) {
        // Only a quit held for good ends here.
        ::alarm(20);
        static int entered[2];
        static int never[2];
        if (::pipe(entered) != 0 || ::pipe(never) != 0)
            ::_exit(1);
        PrivateFiles::removeLeftoversInBackground([] {
            const char byte = 's';
            if (::write(entered[1], &byte, 1) != 1)
                ::_exit(1);
            char held;
            while (::read(never[0], &held, 1) != 0) {
            }
        });
        char byte;
        if (::read(entered[0], &byte, 1) != 1)
            ::_exit(1);
        PrivateFiles::endIfSweeping(7);
        ::_exit(3); // the sweep was not seen under way
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "the quit waited for the sweep");
    QCOMPARE(WEXITSTATUS(status), 7);
}

void TestPrivateFiles::aFolderALiveRunHoldsIsKept_data()
{
    QTest::addColumn<QString>("holder"); // what holds the folder's lock, if anything

    QTest::newRow("nothing") << "nothing";
    QTest::newRow("another open file of this process") << "open file";
    QTest::newRow("a child process") << "child";
    QTest::newRow("a live run, its folder as made") << "run";
    QTest::newRow("a live run, its folder made again") << "run, made again";
}

// A start in another process id namespace that shares the temporary folder
// sees the process id in a live run's folder name as ended: the folder is
// removed only once nothing holds it, and then it is.
void TestPrivateFiles::aFolderALiveRunHoldsIsKept()
{
    QFETCH(QString, holder);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    TemporaryFolderNamed named(QFile::encodeName(base.path()));
    const QString path = base.filePath(QStringLiteral("pelmora-%1-aB3dE9").arg(endedProcess()));

    std::unique_ptr<PrivateFiles> run;
    int openFile = -1;
    std::unique_ptr<HeldElsewhere> child;
    if (holder.startsWith("run")) {
        run = std::make_unique<PrivateFiles>();
        QVERIFY(!run->keep("one", QStringLiteral(".wav")).isEmpty());
        if (holder == "run, made again") {
            QVERIFY(QDir(run->folder()).removeRecursively());
            QVERIFY(run->restore());
        }
        // Its name as a start in another namespace reads it.
        QVERIFY(QFile::rename(run->folder(), path));
    } else {
        QVERIFY(QDir().mkdir(path));
        QVERIFY(QFile::setPermissions(path,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        write(path + QStringLiteral("/1.wav"), "in use");
        if (holder == "open file") {
            openFile = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            QCOMPARE(::flock(openFile, LOCK_EX | LOCK_NB), 0);
        } else if (holder == "child") {
            child = std::make_unique<HeldElsewhere>(path, HeldElsewhere::FolderLocked);
            QVERIFY(child->holds());
        }
    }
    const QStringList before = entries(path);

    PrivateFiles::removeLeftovers();
    if (holder == "nothing") {
        QCOMPARE(entries(path), QStringList{QStringLiteral("(none)")});
        return;
    }
    QCOMPARE(entries(path), before);

    // The holder goes: the folder is a leftover now.
    run.reset();
    if (openFile >= 0)
        ::close(openFile);
    if (child)
        child->release();
    PrivateFiles::removeLeftovers();
    QCOMPARE(entries(path), QStringList{QStringLiteral("(none)")});
}

// A style sheet names its picture by path, and a path under the temporary
// folder can be anyone's once the folder is gone or moved: what the program
// reads back goes through the folder it holds open, never by the name.
void TestPrivateFiles::theHeldPathReadsOnlyWhatThisRunWrote()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    TemporaryFolderNamed named(QFile::encodeName(base.path()));
    const QByteArray ours = png(QSize(3, 2), qRgb(255, 0, 0));
    const QByteArray theirs = png(QSize(5, 5), qRgb(0, 0, 255));

    PrivateFiles files;
    const QString kept = files.keep(ours, QStringLiteral(".png"));
    const QString other = files.keep("other", QStringLiteral(".png"));
    const QString folder = files.folder();
    QString held = files.heldPath(kept);
    QVERIFY(!held.isEmpty());
    QVERIFY(held != kept);
    QCOMPARE(contents(held), ours);
    // As the style engine and a label load a file.
    QCOMPARE(QPixmap(held).size(), QSize(3, 2));
    QCOMPARE(QImage(held).pixel(0, 0), qRgb(255, 0, 0));
    // Only for what was kept, and is.
    files.release(other);
    const QString players = base.filePath(QStringLiteral("1.png"));
    write(players, theirs);
    for (const QString &path : {other, players, folder + QStringLiteral("/7.png"), QString()})
        QCOMPARE(files.heldPath(path), QString());

    // The folder moved away, and someone else's made under its name with a
    // file of the same name.
    const QString away = base.filePath(QStringLiteral("moved"));
    QVERIFY(QFile::rename(folder, away));
    QVERIFY(QDir().mkdir(folder));
    write(kept, theirs);
    QCOMPARE(files.heldPath(kept), held);
    QCOMPARE(contents(held), ours);
    QCOMPARE(QImage(held).size(), QSize(3, 2));
    QCOMPARE(contents(kept), theirs);

    // Ours removed too: the held path reads nothing, not theirs.
    QVERIFY(QDir(away).removeRecursively());
    QCOMPARE(contents(held), QByteArray("(does not open)"));
    QVERIFY(QImage(held).isNull());
    QVERIFY(QPixmap(held).isNull());

    // Made again, in a folder of its own.
    QVERIFY(files.restore());
    held = files.heldPath(kept);
    QCOMPARE(contents(held), ours);
    QCOMPARE(QPixmap(held).size(), QSize(3, 2));
    QCOMPARE(QImage(held).pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(contents(kept), theirs);
    QCOMPARE(entries(folder), QStringList{QFileInfo(kept).fileName()});
}

void TestPrivateFiles::atExitOnlyItsOwnFolderGoes_data()
{
    QTest::addColumn<QString>("ours");  // what became of the folder: "intact", "renamed", "removed"
    QTest::addColumn<QString>("taker"); // what lies under its name at exit

    QTest::newRow("the folder intact") << "intact" << "";
    QTest::newRow("renamed, a link to another folder at its name") << "renamed" << "link";
    QTest::newRow("renamed, another folder with files at its name") << "renamed" << "folder";
    QTest::newRow("renamed, another empty folder at its name") << "renamed" << "empty folder";
    QTest::newRow("removed, another empty folder at its name") << "removed" << "empty folder";
}

// At exit the program removes the files it wrote, through the folder it
// holds, and the folder only while its name still names that very folder:
// whatever another put under the name stays, with everything in it.
void TestPrivateFiles::atExitOnlyItsOwnFolderGoes()
{
    QFETCH(QString, ours);
    QFETCH(QString, taker);
    QTemporaryDir base;
    QTemporaryDir others;
    QVERIFY(base.isValid() && others.isValid());
    TemporaryFolderNamed named(QFile::encodeName(base.path()));
    // The files of the other folder bear the names of ours.
    const QMap<QString, QByteArray> othersBytes = {{"1.png", "someone else's"},
                                                   {"2.wav", "someone else's too"}};
    for (auto file = othersBytes.begin(); file != othersBytes.end(); ++file)
        write(others.filePath(file.key()), file.value());
    const QStringList othersFiles = othersBytes.keys();

    QString folder;
    const QString away = base.filePath(QStringLiteral("moved"));
    {
        PrivateFiles files;
        QVERIFY(!files.keep("one", QStringLiteral(".png")).isEmpty());
        QVERIFY(!files.keep("two", QStringLiteral(".wav")).isEmpty());
        folder = files.folder();
        if (ours == "renamed")
            QVERIFY(QFile::rename(folder, away));
        else if (ours == "removed")
            QVERIFY(QDir(folder).removeRecursively());
        if (taker == "link") {
            QVERIFY(QFile::link(others.path(), folder));
        } else if (taker == "folder") {
            QVERIFY(QDir().mkdir(folder));
            for (const QString &name : othersFiles)
                QVERIFY(QFile::copy(others.filePath(name), folder + QLatin1Char('/') + name));
        } else if (taker == "empty folder") {
            QVERIFY(QDir().mkdir(folder));
        }
    }

    if (taker.isEmpty()) {
        QVERIFY(!QFileInfo::exists(folder));
    } else if (taker == "link") {
        QVERIFY(QFileInfo(folder).isSymLink());
    } else {
        QVERIFY(QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink());
        QCOMPARE(entries(folder), taker == "folder" ? othersFiles : QStringList());
    }
    for (auto file = othersBytes.begin(); file != othersBytes.end(); ++file) {
        QCOMPARE(contents(others.filePath(file.key())), file.value());
        if (taker == "folder")
            QCOMPARE(contents(folder + QLatin1Char('/') + file.key()), file.value());
    }
    // What this run wrote went from the folder it held, wherever it lay.
    if (ours == "renamed")
        QCOMPARE(entries(away), QStringList());
}

void TestPrivateFiles::aFullTemporaryFolderPassesToTheNext_data()
{
    // The three temporary folders (TMPDIR, /tmp, /var/tmp) of a child process:
    // "room" takes every file, "small" the first file kept (1,000 bytes) but
    // not the second (64 KiB), "full" not a byte.
    QTest::addColumn<QString>("tmpdir");
    QTest::addColumn<QString>("tmp");
    QTest::addColumn<QString>("varTmp");
    // Where each file was kept, how many moves were told, whether every file
    // kept reads its bytes, where private folders are left.
    QTest::addColumn<QString>("report");

    QTest::newRow("TMPDIR full")
        << "full" << "room" << "room" << "/tmp /tmp; 0 moved; read back; folders in /tmp";
    QTest::newRow("TMPDIR takes the first file only")
        << "small" << "room" << "room" << "TMPDIR /tmp; 1 moved; read back; folders in /tmp";
    QTest::newRow("TMPDIR and /tmp take the first file only")
        << "small" << "small" << "room"
        << "TMPDIR /var/tmp; 1 moved; read back; folders in /var/tmp";
    QTest::newRow("TMPDIR full, /tmp takes the first file only")
        << "full" << "small" << "room" << "/tmp /var/tmp; 1 moved; read back; folders in /var/tmp";
    QTest::newRow("no folder takes the second file")
        << "small" << "small" << "small" << "TMPDIR none; 0 moved; read back; folders in TMPDIR";
    QTest::newRow("every folder full")
        << "full" << "full" << "full" << "none none; 0 moved; read back; folders in no folder";
}

// A full disk under one temporary folder: the files move to the next that
// takes them all, their holders told, and nothing is left behind.
void TestPrivateFiles::aFullTemporaryFolderPassesToTheNext()
{
    QFETCH(QString, tmpdir);
    QFETCH(QString, tmp);
    QFETCH(QString, varTmp);
    QFETCH(QString, report);
    const auto folder = [](const QByteArray &path, const QString &kind) {
        return SmallFolder{path, kind == "room" ? 1024 : 16, kind == "full"};
    };
    const QByteArray tmpdirPath("/tmp/tmpdir");
    // Mounted in this order: TMPDIR lies in the child's own /tmp.
    const std::vector<SmallFolder> folders = {folder("/tmp", tmp), folder(tmpdirPath, tmpdir),
                                              folder("/var/tmp", varTmp)};
    const std::optional<QByteArray> seen = inSmallFolders(folders, [&] {
        qputenv("TMPDIR", tmpdirPath);
        const QList<QPair<QString, QString>> bases = {{QString::fromUtf8(tmpdirPath), "TMPDIR"},
                                                      {"/tmp", "/tmp"},
                                                      {"/var/tmp", "/var/tmp"}};
        // The temporary folder a kept file lies in: its folder's folder.
        const auto baseOf = [&](const QString &path) {
            const QString base = QFileInfo(QFileInfo(path).absolutePath()).absolutePath();
            for (const auto &known : bases) {
                if (base == known.first)
                    return known.second;
            }
            return path.isEmpty() ? QStringLiteral("none") : path;
        };
        PrivateFiles files;
        int moves = 0;
        files.onMove([&](const QString &, const QString &) { ++moves; });
        const QByteArray first(1000, '1');
        const QByteArray second(64 * 1024, '2');
        const QString one = files.keep(first, QStringLiteral(".png"));
        const QString two = files.keep(second, QStringLiteral(".png"));
        bool readBack = true;
        for (const auto &kept : {qMakePair(one, first), qMakePair(two, second)}) {
            if (!kept.first.isEmpty())
                readBack = readBack && contents(files.pathNow(kept.first)) == kept.second
                           && contents(files.heldPath(kept.first)) == kept.second;
        }
        QStringList left;
        for (const auto &base : bases) {
            const QDir folder(base.first);
            if (!folder.entryList({QStringLiteral("pelmora-*")}, QDir::AllEntries).isEmpty())
                left << base.second;
        }
        return QStringLiteral("%1 %2; %3 moved; %4; folders in %5")
            .arg(baseOf(one), baseOf(two))
            .arg(moves)
            .arg(readBack ? "read back" : "not read back")
            .arg(left.isEmpty() ? QStringLiteral("no folder") : left.join(QLatin1Char(' ')))
            .toUtf8();
    });
    if (!seen)
        QSKIP("this system gives the tests no mounts of their own");
    QCOMPARE(QString::fromUtf8(*seen), report);
}


// A file reserved on the object's thread and written on another is, once
// adopted, kept as keep() keeps one: read through the held folder, brought
// back after a cleaner, released. One written but never adopted (no longer
// wanted) goes with its last Reserved.
void TestPrivateFiles::aFileWrittenOnAnotherThreadIsKeptOnceAdopted()
{
    PrivateFiles files;
    const QByteArray bytes("BM a tile's bytes");
    bool written = false;
    {
        const PrivateFiles::Reserved dropped = files.reserve(QStringLiteral(".bmp"));
        std::thread([&] { written = PrivateFiles::writeReserved(dropped, "not wanted"); }).join();
        QVERIFY(written);
        QCOMPARE(QDir(files.folder()).entryList(QDir::Files).size(), 1);
    }
    const QString folder = files.folder();
    QCOMPARE(entries(folder), QStringList());

    const PrivateFiles::Reserved reserved = files.reserve(QStringLiteral(".bmp"));
    written = false;
    std::thread([&] { written = PrivateFiles::writeReserved(reserved, bytes); }).join();
    QVERIFY(written);
    const QString path = files.adopt(reserved, bytes);
    QVERIFY(path.endsWith(QLatin1String(".bmp")));
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder).absolutePath());
    QVERIFY(files.keeps(path));
    QCOMPARE(contents(files.heldPath(path)), bytes);
    QCOMPARE(QFileInfo(path).permissions() & others, QFile::Permissions());
    QCOMPARE(entries(folder), QStringList(QFileInfo(path).fileName()));
    const QString next = files.keep("next", QStringLiteral(".bmp"));
    QVERIFY(next != path);
    QCOMPARE(contents(path), bytes);

    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(files.restore());
    QCOMPARE(contents(files.heldPath(path)), bytes);
    files.release(path);
    QVERIFY(!files.keeps(path));
    QCOMPARE(entries(folder), QStringList(QFileInfo(next).fileName()));
}

void TestPrivateFiles::anAdoptionInAFolderLeftSinceKeepsTheBytesAnew_data()
{
    QTest::addColumn<QString>("meanwhile"); // between the reservation and the adoption
    QTest::newRow("a cleaner took the folder, made again") << "made again";
    QTest::newRow("the folder moved, its name taken") << "moved";
    QTest::newRow("the write failed") << "unwritten";
}

// The folder a file was written in may be gone or left by the time it is
// adopted: the bytes are then kept anew where the folder is now, and what
// was written in a folder left behind goes with it.
void TestPrivateFiles::anAdoptionInAFolderLeftSinceKeepsTheBytesAnew()
{
    QFETCH(QString, meanwhile);
    QString oldFolder;
    QString away;
    const auto removeTaker = qScopeGuard([&] {
        if (meanwhile == "moved" && QFileInfo(oldFolder).isFile())
            QFile::remove(oldFolder);
        if (!away.isEmpty())
            QDir(away).removeRecursively();
    });
    PrivateFiles files;
    const QString one = files.keep("one", QStringLiteral(".wav"));
    oldFolder = files.folder();
    const QByteArray bytes("BM a tile's bytes");
    const PrivateFiles::Reserved reserved = files.reserve(QStringLiteral(".bmp"));
    if (meanwhile != "unwritten") {
        bool written = false;
        std::thread([&] { written = PrivateFiles::writeReserved(reserved, bytes); }).join();
        QVERIFY(written);
    }
    if (meanwhile == "made again") {
        QVERIFY(QDir(oldFolder).removeRecursively());
        QVERIFY(files.restore());
        QCOMPARE(files.folder(), oldFolder);
    } else if (meanwhile == "moved") {
        // The name of the old folder a cleaner gave someone else: the files
        // move, the old folder, still open here, keeps the reserved file.
        away = oldFolder + QStringLiteral("-away");
        QVERIFY(QFile::rename(oldFolder, away));
        write(oldFolder, "someone else's");
        QVERIFY(files.restore());
        QVERIFY(files.folder() != oldFolder);
        QCOMPARE(entries(away).size(), 1);
    }

    const QString path = files.adopt(reserved, bytes);
    QVERIFY(!path.isEmpty());
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(files.folder()).absolutePath());
    QVERIFY(files.keeps(path));
    QCOMPARE(contents(files.heldPath(path)), bytes);
    QCOMPARE(contents(path), bytes);
    QCOMPARE(contents(files.pathNow(one)), QByteArray("one"));
    QStringList kept({QFileInfo(one).fileName(), QFileInfo(path).fileName()});
    kept.sort();
    QCOMPARE(entries(files.folder()), kept);
    if (meanwhile == "moved") {
        QCOMPARE(entries(away), QStringList());
        QCOMPARE(contents(oldFolder), QByteArray("someone else's"));
    }
}

QTEST_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"
