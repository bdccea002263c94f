// The program as the system runs it: a start removes the private folders
// that runs which crashed or were killed left behind, and a request from the
// system to end (a kill, Ctrl+C, a logout) ends it as its own Close does, so
// it returns from its event loop and takes its private folder with it. A
// signal it was started to ignore (nohup) stays ignored, and a program that
// does not end on the first request ends on the second, the system's way.
// Only the player's own ends end it: the file dialogs and questions that come
// up before Start, whatever their answer, leave it running. A request to end
// waits for no read of a disk that does not answer, even one of the start's.
// Every program a test here starts ends with the test, whatever its outcome.

#include "bytes.h"
#include "endedprocess.h"
#include "logic/filebytes.h"
#include "quitsignals.h"
#include "startedprogram.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool makeOwnerOnlyFolder(const QString &path)
{
    return QDir().mkdir(path)
           && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The signals a process ignores ("SigIgn") or catches ("SigCgt"), as the
// system reports them: bit n - 1 for signal n.
quint64 signalSet(qint64 pid, const QByteArray &which)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(which + ':'))
            return line.mid(which.size() + 1).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

bool inSet(quint64 set, int signal)
{
    return (set >> (signal - 1)) & 1;
}

// Sets a signal's handling for the life of the object.
struct SignalHandledAs
{
    SignalHandledAs(int signal, void (*handler)(int)) : signal(signal)
    {
        struct sigaction action = {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, &before);
    }
    ~SignalHandledAs() { ::sigaction(signal, &before, nullptr); }
    int signal;
    struct sigaction before;
};

// A program whose answer to the system's requests to end does nothing (it
// hangs on its way out), in a child process started with the signal's
// default handling or ignoring it, sent the signal twice: how it ends.
QString endOfAHungProgram(int signal, bool ignoredAtStart)
{
    const pid_t child = ::fork();
    if (child == 0) {
        SignalHandledAs start(signal, ignoredAtStart ? SIG_IGN : SIG_DFL);
        const int answers = ignoredAtStart ? 0 : 1;
        int asked = 0;
        QuitSignals quitSignals([&asked] { ++asked; });
        ::raise(signal);
        // The answer comes on the event loop; a signal ignored never does.
        for (int turn = 0; turn < 100 && asked < answers; ++turn)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (asked != answers)
            ::_exit(10 + asked);
        ::raise(signal);
        QCoreApplication::processEvents();
        ::_exit(asked == answers ? 0 : 10 + asked);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return QStringLiteral("not started");
    if (WIFSIGNALED(status))
        return QStringLiteral("ended by signal %1").arg(WTERMSIG(status));
    return WEXITSTATUS(status) >= 10
               ? QStringLiteral("went on, answered %1").arg(WEXITSTATUS(status) - 10)
               : QStringLiteral("went on");
}

// What the system says of a process: "gone" once it has ended (reaped or a
// zombie), "being killed" while a SIGKILL waits for it, else "running".
QString processState(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("gone");
    const QByteArray text = status.readAll();
    quint64 pending = 0;
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith("State:") && (line.contains("zombie") || line.contains("dead")))
            return QStringLiteral("gone");
        if (line.startsWith("SigPnd:") || line.startsWith("ShdPnd:"))
            pending |= line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return inSet(pending, SIGKILL) ? QStringLiteral("being killed") : QStringLiteral("running");
}

// The environment of the program started for a test: this one's, on the
// offscreen platform, with its temporary files in `temporary`.
QProcessEnvironment offscreenIn(const QTemporaryDir &temporary)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    return environment;
}

// What a file holds now (empty when it cannot be read).
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestProgramLifetime : public QObject
{
    Q_OBJECT

private slots:
    void aSignalEndsItAsCloseDoes_data();
    void aSignalEndsItAsCloseDoes();
    void aHungProgramEndsOnTheSecondRequest_data();
    void aHungProgramEndsOnTheSecondRequest();
    void aQuitDuringADecodeWaitsForNone_data();
    void aQuitDuringADecodeWaitsForNone();
    void onlyThePlayersEndEndsIt_data();
    void onlyThePlayersEndEndsIt();
    void aQuitWaitsForNoRead();
    void aSignalDuringAStalledStartEndsItAsCloseDoes();
    void aStartedProgramEndsWithTheTest_data();
    void aStartedProgramEndsWithTheTest();
};

void TestProgramLifetime::aSignalEndsItAsCloseDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("nohup"); // started ignoring SIGHUP, as nohup starts a program
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGINT") << int(SIGINT) << false;
    QTest::newRow("SIGHUP") << int(SIGHUP) << false;
    QTest::newRow("under nohup, SIGHUP then SIGTERM") << int(SIGTERM) << true;
}

void TestProgramLifetime::aSignalEndsItAsCloseDoes()
{
    QFETCH(int, signal);
    QFETCH(bool, nohup);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    // The folder a run that ended left, and one of a run still going (this
    // test), which holds its lock as a run does.
    const QString left = temporary.filePath(QStringLiteral("pelmora-%1-aB3dE9").arg(endedProcess()));
    const QString live = temporary.filePath(
        QStringLiteral("pelmora-%1-aB3dE9").arg(QCoreApplication::applicationPid()));
    QVERIFY(makeOwnerOnlyFolder(left) && makeOwnerOnlyFolder(live));
    const int held =
        ::open(QFile::encodeName(live).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto letGo = qScopeGuard([held] { ::close(held); });
    QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
    QFile copy(left + QStringLiteral("/1.wav"));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.close();

    StartedProgram program;
    QProcessEnvironment environment = offscreenIn(temporary);
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(temporary.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    {
        // A started program keeps the ignored signals of its starter.
        std::unique_ptr<SignalHandledAs> ignoreHangUp;
        if (nohup)
            ignoreHangUp = std::make_unique<SignalHandledAs>(SIGHUP, SIG_IGN);
        program.run(QStringLiteral(PELMORA_PROGRAM));
        QVERIFY(program.waitForStarted());
    }

    // The start has run its event loop once it has removed the ended run's folder.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(left), 60000);
    QVERIFY(QFileInfo(live).isDir());

    // It answers the three, but for one it was started to ignore; an ignored
    // signal is dropped as it is sent.
    const qint64 pid = program.processId();
    const quint64 caught = signalSet(pid, "SigCgt");
    const quint64 ignored = signalSet(pid, "SigIgn");
    QVERIFY(inSet(caught, SIGTERM) && inSet(caught, SIGINT));
    QCOMPARE(inSet(caught, SIGHUP), !nohup);
    QCOMPARE(inSet(ignored, SIGHUP), nohup);
    if (nohup)
        QCOMPARE(::kill(pid_t(pid), SIGHUP), 0);

    QCOMPARE(::kill(pid_t(pid), signal), 0);
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestProgramLifetime::aHungProgramEndsOnTheSecondRequest_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("ignoredAtStart");
    QTest::addColumn<QString>("end");

    const struct
    {
        const char *name;
        int signal;
    } rows[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const auto &s : rows) {
        QTest::newRow(s.name) << s.signal << false
                              << QStringLiteral("ended by signal %1").arg(s.signal);
    }
    // nohup; a shell starts a background job ignoring SIGINT.
    QTest::newRow("SIGHUP ignored at start") << int(SIGHUP) << true << "went on";
    QTest::newRow("SIGINT ignored at start") << int(SIGINT) << true << "went on";
}

void TestProgramLifetime::aHungProgramEndsOnTheSecondRequest()
{
    QFETCH(int, signal);
    QFETCH(bool, ignoredAtStart);
    QFETCH(QString, end);
    QCOMPARE(endOfAHungProgram(signal, ignoredAtStart), end);
}

void TestProgramLifetime::aQuitDuringADecodeWaitsForNone_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// The program asked to end while a picture's decode is under way: it ends
// without waiting for the decode (held where it was, the decode never runs
// on) and still takes its private folder with it. A player in the program
// (the heldpick plugin) lays a wallpaper with Repeat, so that the folder
// holds its tile, then picks a costly picture and holds its decode.
void TestProgramLifetime::aQuitDuringADecodeWaitsForNone()
{
    QFETCH(int, signal);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString first = temporary.filePath(QStringLiteral("first.png"));
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    QVERIFY(small.save(first, "PNG"));
    // A photo of 32 megapixels: a decode of a good part of a second.
    const QString costly = temporary.filePath(QStringLiteral("costly.jpg"));
    {
        QImage photo(8000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb(x * 7 % 256, y * 11 % 256, (x * y) % 251);
        }
        QImageWriter writer(costly, "jpeg");
        QVERIFY2(writer.write(photo), qPrintable(writer.errorString()));
    }
    const QString log = temporary.filePath(QStringLiteral("held.log"));
    auto logged = [&log] { return fileBytes(log); };

    StartedProgram program;
    QProcessEnvironment environment = offscreenIn(temporary);
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(PELMORA_TEST_PLUGINS));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("heldpick"));
    environment.insert(QStringLiteral("HELDPICK_LOG"), log);
    environment.insert(QStringLiteral("HELDPICK_FIRST"), first);
    environment.insert(QStringLiteral("HELDPICK_COSTLY"), costly);
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(temporary.path());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.run(QStringLiteral(PELMORA_PROGRAM));
    QVERIFY(program.waitForStarted());

    // Waited for (two minutes at the most, however busy the machine), never timed.
    QTRY_VERIFY_WITH_TIMEOUT(!logged().isEmpty() || program.state() == QProcess::NotRunning,
                             120000);
    QCOMPARE(logged(), QByteArray("held\n"));
    const QStringList folders = QDir(temporary.path())
                                    .entryList({QStringLiteral("pelmora-%1-*").arg(program.processId())},
                                               QDir::Dirs);
    QCOMPARE(folders.size(), 1);
    const QString folder = temporary.filePath(folders.first());
    QVERIFY(!QDir(folder).entryList(QDir::Files).isEmpty()); // the tile

    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The decode never ran on: the program ended before it was done.
    QCOMPARE(logged(), QByteArray("held\n"));
    QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
}

void TestProgramLifetime::onlyThePlayersEndEndsIt_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("log");
    // The keyboard editor's file dialogs answered in every way, on the
    // program's event loop.
    const QStringList dialogs{QStringLiteral("up"),
                              QStringLiteral("editor on page Custom"),
                              QStringLiteral("file dialog: Mine"),
                              QStringLiteral("file dialog: Cancel"),
                              QStringLiteral("file dialog: Mine.txt"),
                              QStringLiteral("file dialog: Cancel"),
                              QStringLiteral("file dialog: Mine"),
                              QStringLiteral("question: Yes"),
                              QStringLiteral("file dialog: Mine"),
                              QStringLiteral("question: No"),
                              QStringLiteral("file dialog: Cancel"),
                              QStringLiteral("dialogs")};
    QTest::newRow("the dialogs, the start window's Exit")
        << "up,dialogs,Exit" << dialogs + QStringList{"Exit", "ended"};
    QTest::newRow("the dialogs, the start window closed")
        << "up,dialogs,close start" << dialogs + QStringList{"close start", "ended"};
    QTest::newRow("the dialogs, Start, the main window's Quit")
        << "up,dialogs,Start,Quit" << dialogs + QStringList{"Start", "Quit", "ended"};
    // Help brings the start window back over the game: its Exit closes it
    // alone, and the main window's close ends the program.
    QTest::newRow("the dialogs, Start, Help, the start window's Exit, the main window closed")
        << "up,dialogs,Start,Help,Exit,close main"
        << dialogs + QStringList{"Start", "Help", "Exit", "close main", "ended"};
    // The start window is up before the splash screen has done waiting, and
    // the player may end the program at once.
    QTest::newRow("the start window's Exit at once")
        << "early,Exit" << QStringList{"before the event loop", "Exit", "ended"};
}

// A player in the program (the dialogplayer plugin) answers the keyboard
// editor's file dialogs before Start, while the start window and the editor
// are the only windows up and both are children of the hidden main window,
// then ends the program one of the player's ways. Each dialog closing would
// have been Qt's last window closing: the program goes on through all of
// them, Qt never asks it to quit, and it ends on the player's end alone,
// even one that comes before the program's event loop runs.
void TestProgramLifetime::onlyThePlayersEndEndsIt()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, log);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString logFile = temporary.filePath(QStringLiteral("player.log"));

    StartedProgram program;
    QProcessEnvironment environment = offscreenIn(temporary);
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(PELMORA_TEST_PLUGINS));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("dialogplayer"));
    environment.insert(QStringLiteral("DIALOGPLAYER_LOG"), logFile);
    environment.insert(QStringLiteral("DIALOGPLAYER_STEPS"), steps);
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(temporary.path());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.run(QStringLiteral(PELMORA_PROGRAM));
    QVERIFY(program.waitForStarted());

    // It ends by itself (two minutes at the most, however busy the machine).
    const bool ended = program.waitForFinished(120000);
    QFile written(logFile);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), log.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    QVERIFY(ended);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// The system asks the program to end while the GUI thread waits for a read
// of a disk that does not answer (held here between the read's look-up and
// its open, where it asks to end): the wait ends at once, the read refused
// for the end, and no read is made after it; the request is answered on the
// event loop then. Waited out, the read would take its whole patience and
// say "the disk does not answer.".
void TestProgramLifetime::aQuitWaitsForNoRead()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString theme = temporary.filePath(QStringLiteral("keyboard theme.txt"));
    writeBytes(theme, "a theme");
    int result[2];
    QCOMPARE(::pipe(result), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(result[0]);
        static int never[2];
        if (::pipe(never) != 0)
            ::_exit(1);
        static std::atomic<int> opens{0};
        filebytes::OpenSeams seams;
        seams.betweenOpens = [](const QByteArray &) {
            ++opens;
            ::raise(SIGTERM);
            char byte;
            while (::read(never[0], &byte, 1) != 0) {
            }
        };
        filebytes::setOpenSeams(std::move(seams));
        int asked = 0;
        QuitSignals quitSignals([&asked] { ++asked; });
        const QString first = filebytes::read(theme, 1024 * 1024).whyNot();
        const QString later = filebytes::read(theme, 1024 * 1024).whyNot();
        for (int turn = 0; turn < 100 && asked == 0; ++turn)
            QCoreApplication::processEvents();
        const QByteArray said =
            QStringLiteral("%1|%2|opened %3|answered %4").arg(first, later).arg(opens.load()).arg(asked).toUtf8();
        const bool whole = ::write(result[1], said.constData(), size_t(said.size())) == said.size();
        ::_exit(whole ? 0 : 1);
    }
    ::close(result[1]);
    QByteArray said;
    char chunk[256];
    for (ssize_t n; (n = ::read(result[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, int(n));
    ::close(result[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QCOMPARE(QString::fromUtf8(said),
             QStringLiteral("the program is ending.|the program is ending.|opened 1|answered 1"));
}

// The program asked to end while its start waits for "default settings.txt"
// on a disk that never answers (the stalldisk library holds its reads for
// good): the request is answered, the read given up, and the program ends
// as its Close ends it, taking its private folder with it, never dying the
// default way with its window frozen on screen.
void TestProgramLifetime::aSignalDuringAStalledStartEndsItAsCloseDoes()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    writeBytes(temporary.filePath(QStringLiteral("default settings.txt")), QByteArray("R\0u\0s\0s\0i\0a\0n\0", 14));
    const QString log = temporary.filePath(QStringLiteral("held.log"));
    auto logged = [&log] { return fileBytes(log); };

    StartedProgram program;
    QProcessEnvironment environment = offscreenIn(temporary);
    environment.insert(QStringLiteral("LD_PRELOAD"),
                       QStringLiteral(PELMORA_TEST_PLUGINS "/preload/libstalldisk.so"));
    environment.insert(QStringLiteral("STALLDISK_NAME"), QStringLiteral("default settings.txt"));
    environment.insert(QStringLiteral("STALLDISK_LOG"), log);
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(temporary.path());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.run(QStringLiteral(PELMORA_PROGRAM));
    QVERIFY(program.waitForStarted());

    // Waited for (two minutes at the most, however busy the machine), never timed.
    QTRY_VERIFY_WITH_TIMEOUT(!logged().isEmpty() || program.state() == QProcess::NotRunning, 120000);
    QCOMPARE(logged(), QByteArray("held\n"));
    QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(logged(), QByteArray("held\n"));
    QCOMPARE(QDir(temporary.path()).entryList({QStringLiteral("pelmora-*")}, QDir::Dirs), QStringList());
}

void TestProgramLifetime::aStartedProgramEndsWithTheTest_data()
{
    QTest::addColumn<bool>("testKilled"); // else the test's fixture goes
    // A shell that starts a helper of its own: the group goes with the
    // fixture.
    QTest::newRow("the fixture goes (a failed check, an exception)") << false;
    // The program alone dies with the test that started it (the program
    // starts no helper of its own).
    QTest::newRow("the test program is killed (a timeout)") << true;
}

// A program a test starts ends with everything it started, whether the
// test's fixture goes or the test program is killed without its
// destructors: no process it started is left running.
void TestProgramLifetime::aStartedProgramEndsWithTheTest()
{
    QFETCH(bool, testKilled);
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sh"));
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    if (shell.isEmpty() || sleep.isEmpty())
        QSKIP("no shell or sleep here");
    int told[2];
    QCOMPARE(::pipe2(told, O_CLOEXEC), 0);
    // The test that starts it, a process of its own.
    const pid_t test = ::fork();
    if (test == 0) {
        ::close(told[0]);
        {
            StartedProgram program;
            QByteArray pids;
            if (testKilled) {
                program.run(sleep, {QStringLiteral("1000")});
                if (program.waitForStarted())
                    pids = QByteArray::number(program.processId());
            } else {
                program.run(shell, {QStringLiteral("-c"), QStringLiteral("sleep 1000 & echo $!; wait")});
                if (program.waitForStarted() && program.waitForReadyRead(60000))
                    pids = QByteArray::number(program.processId()) + ' ' + program.readLine().trimmed();
            }
            if (::write(told[1], pids.constData(), size_t(pids.size())) != pids.size())
                ::_exit(1);
            if (testKilled)
                ::raise(SIGKILL);
        }
        ::_exit(0);
    }
    ::close(told[1]);
    QByteArray pids;
    char chunk[64];
    for (ssize_t n; (n = ::read(told[0], chunk, sizeof chunk)) > 0;)
        pids.append(chunk, int(n));
    ::close(told[0]);
    int status = 0;
    QCOMPARE(::waitpid(test, &status, 0), test);
    QCOMPARE(WIFSIGNALED(status), testKilled);
    const QList<QByteArray> started = pids.split(' ');
    QCOMPARE(started.size(), testKilled ? 1 : 2);
    // The kill was sent as the test ended: each is dead, or dying.
    QStringList left;
    for (const QByteArray &pid : started) {
        const QString state = processState(pid_t(pid.toLongLong()));
        if (state == QLatin1String("running")) {
            left << QString::fromLatin1(pid);
            ::kill(pid_t(pid.toLongLong()), SIGKILL);
        }
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(TestProgramLifetime)
#include "tst_programlifetime.moc"
