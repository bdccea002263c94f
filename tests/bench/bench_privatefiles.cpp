// What a start's sweep of left private folders costs when the temporary
// folder is crowded: another user's folders named as the program names its
// own (which the sweep never opens), 20,000 and 196,524 of them, beside one
// folder a run left. Reported per row: the whole sweep's time, and what the
// caller's thread (the GUI thread at a start) spends starting it in the
// background. Needs the superuser, who can give folders to another user.

#include "privatefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class BenchPrivateFiles : public QObject
{
    Q_OBJECT

private slots:
    void crowdedSweep_data();
    void crowdedSweep();
};

void BenchPrivateFiles::crowdedSweep_data()
{
    QTest::addColumn<int>("others");
    QTest::newRow("20,000 of another user's folders") << 20000;
    QTest::newRow("196,524 of another user's folders") << 196524;
}

void BenchPrivateFiles::crowdedSweep()
{
    QFETCH(int, others);
    if (::geteuid() != 0)
        QSKIP("only the superuser can give folders to another user");
    // In memory where the system has it: the making of the folders, not the
    // sweep, is what a disk slows.
    QTemporaryDir base(QFileInfo(QStringLiteral("/dev/shm")).isDir()
                           ? QStringLiteral("/dev/shm/bench-XXXXXX")
                           : QDir::tempPath() + QStringLiteral("/bench-XXXXXX"));
    QVERIFY(base.isValid());
    qputenv("TMPDIR", QFile::encodeName(base.path()));
    for (int n = 0; n < others; ++n) {
        const QByteArray path = QFile::encodeName(base.path())
                                + QStringLiteral("/pelmora-%1-x%2").arg(n + 2).arg(n % 100000, 5, 10, QLatin1Char('0')).toLatin1();
        QVERIFY(::mkdir(path.constData(), 0700) == 0 && ::chown(path.constData(), 65534, 65534) == 0);
    }
    // The folder a run left, made anew for each sweep: empty when it cannot be.
    const auto leaveOne = [&] {
        const QString left = base.filePath(QStringLiteral("pelmora-1-aB3dE9"));
        const bool made = QDir().mkdir(left)
                          && QFile::setPermissions(left, QFile::ReadOwner | QFile::WriteOwner
                                                             | QFile::ExeOwner);
        return made ? left : QString();
    };

    QString left = leaveOne();
    QVERIFY(!left.isEmpty());
    QElapsedTimer sweep;
    sweep.start();
    PrivateFiles::removeLeftovers();
    const qint64 whole = sweep.elapsed();
    QVERIFY(!QFileInfo::exists(left));

    left = leaveOne();
    QVERIFY(!left.isEmpty());
    QSemaphore ended;
    QElapsedTimer caller;
    caller.start();
    PrivateFiles::removeLeftoversInBackground([&] { ended.release(); });
    const qint64 callerMicroseconds = caller.nsecsElapsed() / 1000;
    QVERIFY(ended.tryAcquire(1, 600000));
    QVERIFY(!QFileInfo::exists(left));
    qInfo("%s: the sweep %lld ms; the caller's thread %lld us", QTest::currentDataTag(), whole,
          callerMicroseconds);
    QVERIFY(QDir(base.path()).removeRecursively());
}

QTEST_MAIN(BenchPrivateFiles)
#include "bench_privatefiles.moc"
