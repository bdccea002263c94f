// The program's one way to a file's bytes (filebytes): what a read takes
// and refuses, on its own thread and here alike, a read the disk does not
// answer given up without holding anything up, a file renamed into the
// name between its look-up and its open never read, no read made where no
// thread is to be had, a write that fails leaving
// the old file whole and saying why, a save (even one killed) that leaves
// every other file beside it alone, and bytes read once given back as their
// reader passes them.

#include "compiledresources.h"
#include "logic/filebytes.h"
#include "logic/settingsfile.h"
#include "pictureroad/picturesource.h"
#include "bytes.h"
#include "heldelsewhere.h"
#include "plainrights.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The bound the reads here are given: the settings files'.
constexpr qint64 readBound = 1024 * 1024;

// readHere on a thread of the test's, waited for at most ten seconds: a read
// that blocks fails its test instead of holding it (its thread is left).
std::optional<Checked<QByteArray>> readHereWithin(const QString &name, qint64 bound)
{
    std::packaged_task<Checked<QByteArray>()> task([name, bound] { return filebytes::readHere(name, bound); });
    std::future<Checked<QByteArray>> result = task.get_future();
    std::thread(std::move(task)).detach();
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        return std::nullopt;
    return result.get();
}

// The threads of this process.
int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// The SIGIOs this process received while a SigioCount lived.
volatile std::sig_atomic_t sigios = 0;

void countSigio(int)
{
    sigios = sigios + 1;
}

// Counts the SIGIOs the process receives instead of dying of the first, as
// it would by default, and puts the default back when it goes.
struct SigioCount
{
    SigioCount()
    {
        sigios = 0;
        struct sigaction counting = {};
        counting.sa_handler = countSigio;
        ::sigemptyset(&counting.sa_mask);
        ::sigaction(SIGIO, &counting, &saved);
    }
    ~SigioCount() { ::sigaction(SIGIO, &saved, nullptr); }
    struct sigaction saved = {};
};

// The entries of a folder, by name.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestFileBytes : public QObject
{
    Q_OBJECT

private slots:
    void readsOnlySmallRegularFiles_data();
    void readsOnlySmallRegularFiles();
    void aReadKeepsOnlyWhatTheFileHolds_data();
    void aReadKeepsOnlyWhatTheFileHolds();
    void failedWriteSaysWhy_data();
    void failedWriteSaysWhy();
    void failedWriteKeepsTheOldFile();
    void aSaveLeavesEveryOtherFileAlone_data();
    void aSaveLeavesEveryOtherFileAlone();
    void aSaveKilledWhileItWritesLeavesNoName();
    void aReadTheDiskDoesNotAnswerIsGivenUp();
    void aFileRenamedIntoTheNameIsNeverRead_data();
    void aFileRenamedIntoTheNameIsNeverRead();
    void noThreadLeftRefusesTheRead();
    void anOpenedPictureIsTheFileThatWasPicked();
};

void TestFileBytes::readsOnlySmallRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size"); // of a "file" the test makes
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("why"); // the reason a failed read gives
    QTest::newRow("regular file") << "file" << qint64(42) << true << "";
    QTest::newRow("missing") << "missing" << qint64(0) << false << "the file does not exist.";
    QTest::newRow("directory") << "directory" << qint64(0) << false << "it is a folder.";
    QTest::newRow("FIFO") << "fifo" << qint64(0) << false << "it is not a plain file.";
    // The bound, 1 MiB (readBound), from both sides.
    QTest::newRow("2 MiB") << "file" << qint64(2097152) << false << "the file is too large.";
    QTest::newRow("exactly 1 MiB") << "file" << qint64(1048576) << true << "";
    QTest::newRow("1 MiB and a byte") << "file" << qint64(1048577) << false << "the file is too large.";
    QTest::newRow("empty") << "file" << qint64(0) << true << "";
    QTest::newRow("unreadable") << "unreadable" << qint64(42) << false << "permission denied.";
    QTest::newRow("dangling link") << "dangling" << qint64(0) << false << "the link leads nowhere.";
    QTest::newRow("link loop") << "loop" << qint64(0) << false << "the links go round in a loop.";
    QTest::newRow("link to a file") << "link" << qint64(0) << true << "";
    QTest::newRow("device") << "device" << qint64(0) << false << "it is not a plain file.";
    // Told in the program's words, not the system's ("not a directory.",
    // "file name too long.").
    QTest::newRow("a path through a file") << "through a file" << qint64(0) << false
                                           << "the file does not exist.";
    QTest::newRow("a name too long") << "too long" << qint64(0) << false << "the file does not exist.";
    // A file server or an editor that holds a lease on the file: what is
    // true is said, at once.
    QTest::newRow("leased by another program")
        << "leased" << qint64(42) << false << "another program holds it.";
    // The program's own sounds are Qt resources, read from its memory.
    QTest::newRow("a Qt resource") << "resource" << qint64(0) << true << "";
    QTest::newRow("a Qt resource that is not there")
        << "missing resource" << qint64(0) << false << "the file does not exist.";
}

void TestFileBytes::readsOnlySmallRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(bool, opens);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QString name = dir.filePath("f.txt");
    std::optional<HeldElsewhere> lease;
    if (kind == "file" || kind == "unreadable" || kind == "leased") {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(size));
    } else if (kind == "directory")
        QVERIFY(QDir(dir.path()).mkdir("f.txt"));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    else if (kind == "dangling")
        QVERIFY(QFile::link(dir.filePath("nowhere.txt"), name));
    else if (kind == "loop")
        QVERIFY(QFile::link(name, name));
    else if (kind == "link") {
        const QString target = dir.filePath("target.txt");
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(target, name));
    } else if (kind == "device")
        name = QStringLiteral("/dev/zero");
    else if (kind == "through a file") {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        name += QStringLiteral("/b.txt");
    } else if (kind == "too long")
        name = dir.filePath(QString(300, QLatin1Char('n')));
    else if (kind.endsWith("resource")) {
        registerPelmoraResources();
        name = kind == "resource" ? QStringLiteral(":/new/prefix1/silence.wav")
                                  : QStringLiteral(":/new/prefix1/none.wav");
    }
    if (kind == "unreadable")
        QVERIFY(QFile::setPermissions(name, QFileDevice::WriteOwner));
    if (kind == "leased") {
        lease.emplace(name, HeldElsewhere::Leased);
        if (!lease->holds())
            QSKIP("no leases here");
    }
    // A FIFO with no writer would block a reader: this must return at once.
    QString reason = QStringLiteral("<none>");
    const PlainFileRights plainRights;
    if (kind == "unreadable" && !plainRights.holds())
        QSKIP("root here keeps its right to read any file (no CAP_SETPCAP)");
    const Checked<QByteArray> bytes = filebytes::read(name, readBound);
    const std::optional<Checked<QByteArray>> here = readHereWithin(name, readBound);
    QVERIFY2(here, "readHere did not return");
    QCOMPARE(bytes.good(), opens);
    QCOMPARE(here->good(), opens);
    if (!opens)
        reason = bytes.whyNot();
    QCOMPARE(reason, opens ? QStringLiteral("<none>") : why);
    QCOMPARE(here->whyNot(), bytes.whyNot());
    // A picture's file is opened with the same checks, and names its bound
    // when it is over it.
    const Checked<PictureSource> opened = openPictureHere(name, readBound);
    QCOMPARE(opened.good(), opens);
    QCOMPARE(opened.whyNot(), why == QLatin1String("the file is too large.")
                                  ? QStringLiteral("the file is larger than 1 MB.")
                                  : bytes.whyNot());
    if (opens) {
        if (kind == "resource")
            QCOMPARE(*bytes, readBytes(name));
        else
            QCOMPARE(bytes->size(), kind == "file" ? size : qint64(0));
        QCOMPARE(**here, *bytes);
        QCOMPARE(opened->size(), qint64(bytes->size()));
        QCOMPARE(opened->all(), *bytes);
    } else {
        QCOMPARE(filebytes::couldNotOpen(reason), "Could not open: " + why);
    }
}

// A picture or a sound read for the program is kept as long as it shows or
// plays: the bytes must not hold the whole bound beside them.
void TestFileBytes::aReadKeepsOnlyWhatTheFileHolds_data()
{
    QTest::addColumn<QString>("name"); // empty: a file of `size` bytes
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("bound");
    const qint64 mib = 1024 * 1024;
    QTest::newRow("100 bytes, bound 32 MiB") << QString() << qint64(100) << 32 * mib;
    QTest::newRow("empty, bound 32 MiB") << QString() << qint64(0) << 32 * mib;
    QTest::newRow("at the bound") << QString() << mib << mib;
    // A file of /proc says it holds nothing and holds a page or so.
    QTest::newRow("/proc/self/status, bound 32 MiB")
        << QStringLiteral("/proc/self/status") << qint64(-1) << 32 * mib;
}

void TestFileBytes::aReadKeepsOnlyWhatTheFileHolds()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(qint64, bound);
    QTemporaryDir dir;
    if (name.isEmpty()) {
        name = dir.filePath(QStringLiteral("file"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(QByteArray(int(size), 'x')), size);
    }
    const Checked<QByteArray> bytes = filebytes::read(name, bound);
    QVERIFY(bytes);
    if (size >= 0)
        QCOMPARE(bytes->size(), size);
    else
        QVERIFY(bytes->startsWith("Name:"));
    QVERIFY2(bytes->capacity() <= bytes->size() + 64,
             qPrintable(QStringLiteral("%1 bytes held for %2").arg(bytes->capacity()).arg(bytes->size())));
}

void TestFileBytes::failedWriteSaysWhy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("a folder that no longer exists") << "gone" << "the folder does not exist.";
    QTest::newRow("over a read-only file") << "read-only file" << "the file is read-only.";
    QTest::newRow("into a read-only folder") << "read-only folder" << "the folder is read-only.";
    QTest::newRow("a folder of that name") << "directory" << "a folder has that name.";
    QTest::newRow("past the file size limit") << "size limit" << "the file is too large.";
    // Renamed over, a FIFO or a device would be replaced by a plain file.
    QTest::newRow("over a FIFO") << "fifo" << "it is not a plain file.";
    QTest::newRow("through a link to a FIFO") << "link to a fifo" << "it is not a plain file.";
    // The folder chosen is there; where the link leads is not.
    QTest::newRow("through a link into a missing folder")
        << "link into a missing folder" << "the link leads into a folder that does not exist.";
    QTest::newRow("through two links into a missing folder")
        << "links into a missing folder" << "the link leads into a folder that does not exist.";
    QTest::newRow("through a link into a read-only folder")
        << "link into a read-only folder" << "the link leads into a read-only folder.";
}

void TestFileBytes::failedWriteSaysWhy()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QString name = dir.filePath("f.txt");
    const QByteArray old("old");
    if (kind == "gone") {
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        name = dir.filePath("sub/f.txt");
        QVERIFY(QDir(dir.path()).rmdir("sub"));
    } else if (kind == "directory") {
        QVERIFY(QDir(dir.path()).mkdir("f.txt"));
    } else if (kind.endsWith("fifo")) {
        const QString fifo = dir.filePath("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (kind.startsWith("link"))
            QVERIFY(QFile::link(fifo, name));
        else
            name = fifo;
    } else if (kind.endsWith("into a missing folder")) {
        QVERIFY(QFile::link(dir.filePath("missing/f.txt"), name));
        if (kind.startsWith("links")) {
            QVERIFY(QFile::rename(name, dir.filePath("first.txt")));
            QVERIFY(QFile::link(dir.filePath("first.txt"), name));
        }
    } else if (kind == "link into a read-only folder") {
        QVERIFY(QDir(dir.path()).mkdir("read-only"));
        QVERIFY(filebytes::write(dir.filePath("read-only/f.txt"), old));
        QVERIFY(QFile::link("read-only/f.txt", name));
        QVERIFY(QFile::setPermissions(dir.filePath("read-only"),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else {
        QVERIFY(filebytes::write(name, old));
    }
    if (kind == "read-only file")
        QVERIFY(QFile::setPermissions(name, QFileDevice::ReadOwner));
    if (kind == "read-only folder")
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    struct rlimit saved;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    if (kind == "size limit") {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 100;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    QString reason;
    bool written;
    bool plain;
    {
        const PlainFileRights plainRights;
        plain = plainRights.holds();
        const Checked<> write = filebytes::write(name, QByteArray(1000, 'x'));
        written = write.good();
        reason = write.whyNot();
    }
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(dir.filePath("read-only"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!plain && kind.contains("read-only"))
        QSKIP("root here keeps its right to write any file (no CAP_SETPCAP)");
    QVERIFY(!written);
    QCOMPARE(reason, why);
    QCOMPARE(filebytes::couldNotSave(reason), "Could not save: " + why);
    if (QFileInfo(name).isFile())
        QCOMPARE(*filebytes::read(name, readBound), old);
    if (kind.endsWith("fifo")) {
        struct stat node;
        QCOMPARE(::stat(QFile::encodeName(name).constData(), &node), 0);
        QVERIFY(S_ISFIFO(node.st_mode));
        QCOMPARE(QFileInfo(name).isSymLink(), kind.startsWith("link"));
    }
}

void TestFileBytes::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("default settings.txt");
    const QByteArray old = settingsfile::writeDefaultSettings({"Greek", "Old"});
    QVERIFY(filebytes::write(name, old));
    QCOMPARE(*filebytes::read(name, readBound), old);

    // A write that fails midway: the file size limit cuts it short.
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit saved;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = filebytes::write(name, QByteArray(1000, 'x')).good();
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    QVERIFY(!written);
    QCOMPARE(*filebytes::read(name, readBound), old);
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"default settings.txt"});

    // A directory that cannot be written: nothing written, nothing lost.
    QVERIFY(!filebytes::write(dir.filePath("no such dir/x.txt"), old));
}

void TestFileBytes::aSaveLeavesEveryOtherFileAlone_data()
{
    QTest::addColumn<QString>("saved"); // the file saved
    QTest::addColumn<QString>("copy");  // a copy of the player's beside it
    QTest::addColumn<bool>("heldOpen"); // by another process while the save runs
    // The player's own copies, each a dot and six letters after the name.
    const char *const names[] = {"mytheme.txt.backup", "mytheme.txt.BACKUP", "mytheme.txt.before",
                                 "mytheme.txt.latest", "mytheme.txt.golden", "mytheme.txt.stable",
                                 "mytheme.txt.keepme"};
    for (const char *name : names)
        QTest::newRow(name) << "mytheme.txt" << name << false;
    QTest::newRow("default settings.txt.backup")
        << "default settings.txt" << "default settings.txt.backup" << false;
    // Named as QSaveFile names the copy it renames over the file: nothing
    // proves a file of that name is one of ours.
    QTest::newRow("named as a save's copy") << "mytheme.txt" << "mytheme.txt.AbCdEf" << false;
    QTest::newRow("held open by another process") << "mytheme.txt" << "mytheme.txt.backup" << true;
}

// A save replaces its file and nothing else: every other file beside it
// stays byte for byte and no name comes or goes, and nothing it does lets
// another process that opens a file send this one a signal.
void TestFileBytes::aSaveLeavesEveryOtherFileAlone()
{
    QFETCH(QString, saved);
    QFETCH(QString, copy);
    QFETCH(bool, heldOpen);
    QTemporaryDir dir;
    const QString name = dir.filePath(saved);
    const QString path = dir.filePath(copy);
    const QByteArray kept = "the player's own copy of " + copy.toUtf8();
    writeBytes(name, "old");
    writeBytes(path, kept);
    const QStringList before = entries(dir.path());
    std::optional<HeldElsewhere> holder;
    if (heldOpen) {
        holder.emplace(path, HeldElsewhere::Open);
        QVERIFY(holder->holds());
    }
    const SigioCount count;

    QVERIFY(filebytes::write(name, "new"));
    QCOMPARE(readBytes(name), QByteArray("new"));
    QCOMPARE(readBytes(path), kept);
    QCOMPARE(entries(dir.path()), before);
    if (holder)
        holder->release();
    QCOMPARE(int(sigios), 0);
}

// A save killed while it writes (here by the file size limit's signal)
// leaves the old file whole and no new name beside it: its copy has none
// until it is whole.
void TestFileBytes::aSaveKilledWhileItWritesLeavesNoName()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("mytheme.txt");
    writeBytes(name, "old");
    const QStringList before = entries(dir.path());
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        struct rlimit limit = {0, 0};
        ::setrlimit(RLIMIT_CORE, &limit);
        limit = {100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        filebytes::write(name, QByteArray(100000, 'x'));
        ::_exit(0);
    }
    QVERIFY(child > 0);
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 1000 && ended == 0; ++i) {
        ended = ::waitpid(child, &status, WNOHANG);
        if (ended == 0)
            QTest::qSleep(10);
    }
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        QFAIL("the save did not end");
    }
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ, "the save was not killed while it wrote");
    QCOMPARE(entries(dir.path()), before);
    QCOMPARE(readBytes(name), QByteArray("old"));
}

// Holds every read of one name between its look-up and its open to read,
// as a disk that does not answer holds it, until the test lets it go; the
// rest of the reads go on. The seams are put back as they were when it goes.
class HeldRead
{
public:
    explicit HeldRead(const QString &held)
    {
        filebytes::OpenSeams seams;
        seams.betweenOpens = [name = QFile::encodeName(held), gate = gate](const QByteArray &read) {
            if (read == name)
                gate->wait();
        };
        filebytes::setOpenSeams(std::move(seams));
    }
    ~HeldRead()
    {
        release();
        filebytes::setOpenSeams({});
    }
    void release() { gate->open(); }

private:
    struct Gate
    {
        std::mutex lock;
        std::condition_variable opened;
        bool isOpen = false;
        void wait()
        {
            std::unique_lock<std::mutex> held(lock);
            opened.wait(held, [this] { return isOpen; });
        }
        void open()
        {
            const std::lock_guard<std::mutex> held(lock);
            isOpen = true;
            opened.notify_all();
        }
    };
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
};

// A read that waits for good (a disk that does not answer) is given up
// after the read's patience; a read of another file meanwhile is not held
// up behind it, and the thread left waiting ends, freeing what it holds,
// once the disk answers.
void TestFileBytes::aReadTheDiskDoesNotAnswerIsGivenUp()
{
    QTemporaryDir dir;
    const QString waiting = dir.filePath("on a dead disk.txt");
    const QString other = dir.filePath("on a good disk.txt");
    writeBytes(waiting, "waited for");
    writeBytes(other, "read at once");
    HeldRead disk(waiting);
    const int threads = threadCount();

    const Checked<QByteArray> given = filebytes::read(waiting, readBound);
    QVERIFY(!given);
    QCOMPARE(given.whyNot(), QStringLiteral("the disk does not answer."));
    const Checked<QByteArray> meanwhile = filebytes::read(other, readBound);
    QVERIFY2(meanwhile, qPrintable(meanwhile.whyNot()));
    QCOMPARE(*meanwhile, QByteArray("read at once"));
    // The given-up read's thread still waits for the disk.
    QTRY_COMPARE(threadCount(), threads + 1);

    disk.release();
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threads, 10000);
}

void TestFileBytes::aFileRenamedIntoTheNameIsNeverRead_data()
{
    QTest::addColumn<bool>("withoutProc");
    QTest::addColumn<QString>("why"); // empty: the file looked up is read
    // The node looked up is opened again through its own descriptor.
    QTest::newRow("with /proc") << false << QString();
    // The name is opened again: what it names now is not the file looked up.
    QTest::newRow("without /proc") << true << "the file was replaced.";
}

// Another file renamed into the name between its look-up (where what it is
// was checked) and its open to read is never what a read gives, nor a
// picked picture's decoders read: the file looked up is read, or the read
// is refused.
void TestFileBytes::aFileRenamedIntoTheNameIsNeverRead()
{
    QFETCH(bool, withoutProc);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("picked.txt"));
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    const QByteArray picked(1000, 'p');
    const auto swaps = std::make_shared<int>(0);
    filebytes::OpenSeams seams;
    seams.withoutProc = withoutProc;
    seams.betweenOpens = [swaps, name, other](const QByteArray &) {
        writeBytes(other, QByteArray(1000, 'o'));
        if (::rename(QFile::encodeName(other).constData(), QFile::encodeName(name).constData()) == 0)
            ++*swaps;
    };
    filebytes::setOpenSeams(std::move(seams));
    const auto putBack = qScopeGuard([] { filebytes::setOpenSeams({}); });

    writeBytes(name, picked);
    const Checked<QByteArray> bytes = filebytes::read(name, readBound);
    writeBytes(name, picked);
    const std::optional<Checked<QByteArray>> here = readHereWithin(name, readBound);
    QVERIFY2(here, "readHere did not return");
    writeBytes(name, picked);
    const Checked<PictureSource> opened = openPictureHere(name, readBound);
    QCOMPARE(*swaps, 3);
    QCOMPARE(bytes.whyNot(), why);
    QCOMPARE(here->whyNot(), why);
    QCOMPARE(opened.whyNot(), why);
    if (why.isEmpty()) {
        QCOMPARE(*bytes, picked);
        QCOMPARE(**here, picked);
        QCOMPARE(opened->all(), picked);
    }
}

// With no thread to be had (here the address space allows no thread's
// stack), a read is refused as a picture's is, never made on the caller's
// thread, where nothing would bound how long it waits for the disk.
void TestFileBytes::noThreadLeftRefusesTheRead()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer's own mappings do not take an address space limit");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    QSKIP("the address sanitizer's own mappings do not take an address space limit");
#endif
#endif
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("sound.wav"));
    writeBytes(name, "RIFF");
    int told[2];
    QCOMPARE(::pipe(told), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(told[0]);
        // The pages the process maps now and 2 MiB more: no thread's stack.
        long pages = 0;
        if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        struct rlimit limit = {rlim_t(pages * ::sysconf(_SC_PAGESIZE) + 2 * 1024 * 1024), RLIM_INFINITY};
        QByteArray said = "no limit";
        if (pages > 0 && ::setrlimit(RLIMIT_AS, &limit) == 0) {
            // Threads are started, each kept waiting, until none starts:
            // the stacks of threads ended before are kept for reuse.
            bool started = true;
            static std::promise<void> never;
            const std::shared_future<void> end = never.get_future().share();
            for (int count = 0; started && count < 64; ++count) {
                try {
                    std::thread([end] { end.wait(); }).detach();
                } catch (const std::system_error &) {
                    started = false;
                }
            }
            if (!started) {
                const Checked<QByteArray> bytes = filebytes::read(name, readBound);
                said = bytes ? QByteArray("read: ") + *bytes : bytes.whyNot().toUtf8();
            }
        }
        const bool whole = ::write(told[1], said.constData(), size_t(said.size())) == said.size();
        ::_exit(whole ? 0 : 1);
    }
    ::close(told[1]);
    QByteArray said;
    char chunk[256];
    for (ssize_t n; (n = ::read(told[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, int(n));
    ::close(told[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (said == "no limit")
        QSKIP("threads start here whatever the address space limit");
    QCOMPARE(QString::fromUtf8(said), filebytes::noThreadLeft());
    QCOMPARE(filebytes::noThreadLeft(), QStringLiteral("the system has no thread left."));
}

// The descriptors this process holds open.
int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// A picked picture is read, as often as its decoders ask, from the file the
// pick opened, whatever is renamed into its name since; its descriptor is
// closed with the last copy of its source.
void TestFileBytes::anOpenedPictureIsTheFileThatWasPicked()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("picked.png"));
    const QString other = dir.filePath(QStringLiteral("other.png"));
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    const QByteArray picked(100000, 'p');
    QVERIFY(write(name, picked));
    QVERIFY(write(other, QByteArray(100000, 'o')));
    const int before = openDescriptors();
    {
        const Checked<PictureSource> opened = openPictureHere(name, 32 * 1024 * 1024);
        QVERIFY2(opened, qPrintable(opened.whyNot()));
        QCOMPARE(openDescriptors(), before + 1);
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(name).constData()) == 0);
        const PictureSource copy = *opened;
        QCOMPARE(copy.all(), picked);
        QCOMPARE(openDescriptors(), before + 1);
    }
    QCOMPARE(openDescriptors(), before);
    QCOMPARE(filebytes::largerThan(32 * 1024 * 1024), QStringLiteral("the file is larger than 32 MB."));
}

QTEST_MAIN(TestFileBytes)
#include "tst_filebytes.moc"
