// The program as the system runs it: a start removes the private folders
// that runs which crashed or were killed left behind, and a request from the
// system to end (a kill, Ctrl+C, a logout) ends it as its own Close does, so
// it returns from its event loop and takes its private folder with it.

#include "endedprocess.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool makeOwnerOnlyFolder(const QString &path)
{
    return QDir().mkdir(path)
           && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TestProgramLifetime : public QObject
{
    Q_OBJECT

private slots:
    void aSignalEndsItAsCloseDoes_data();
    void aSignalEndsItAsCloseDoes();
};

void TestProgramLifetime::aSignalEndsItAsCloseDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestProgramLifetime::aSignalEndsItAsCloseDoes()
{
    QFETCH(int, signal);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    // The folder a run that ended left, and one of a run still going (this test).
    const QString left = temporary.filePath(QStringLiteral("pelmora-%1-aB3dE9").arg(endedProcess()));
    const QString live = temporary.filePath(
        QStringLiteral("pelmora-%1-aB3dE9").arg(QCoreApplication::applicationPid()));
    QVERIFY(makeOwnerOnlyFolder(left) && makeOwnerOnlyFolder(live));
    QFile copy(left + QStringLiteral("/1.wav"));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.close();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(temporary.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(PELMORA_PROGRAM), QStringList());
    QVERIFY(program.waitForStarted());

    // The start has run its event loop once it has removed the ended run's folder.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(left), 60000);
    QVERIFY(QFileInfo(live).isDir());

    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestProgramLifetime)
#include "tst_programlifetime.moc"
