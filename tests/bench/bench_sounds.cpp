// What the player's own sounds cost when chosen again and again: a 10 MiB
// WAV (a minute of CD-quality stereo, the largest the check takes) chosen
// 40 times as the key sound and as the pulse sound, each choice followed by
// its preview, through the real sound plugin. Rows: the same file each time,
// and a file of new bytes each time.
//
// Reported per row: the resident memory after the first choice and its play,
// and after every tenth, over what the window held before; the loaded sounds
// and the kept copies are what the growth shows. Run a row alone (its tag as
// the argument) for figures that no earlier row's freed memory blurs. On a
// machine without an audio output the plugin loads nothing, and the rows
// show only the copies. On a machine without a sound card, a PulseAudio
// server with a null sink serves as the output:
//     pulseaudio --start -n --load=module-null-sink --load=module-native-protocol-unix
//
// And what many quick choices leave (manyChoicesWhileLoading): the audio
// server's streams and the memory once a paused or busy server took them.
//
// And what a quit costs with sounds loaded: a child process (this program
// again) plays a sound, then ends as the program ends after its window has
// gone; reported is the time from the start of that end to the process gone,
// as its parent sees it. Rows: no sound; a key sound played; a sample that
// fails to load; each the way the program ends now (its sounds left to the
// process's end) and the way it ended before (its sounds ended, then the
// process's ordinary end: Qt's sample cache and audio server connection),
// and the main window with a key sound played as the program quits it.

#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "processcost.h"
#include "windowfixture.h"

#include "soundbackend.h"

#include <QElapsedTimer>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <ctime>

namespace {

// A 16-bit stereo WAV of 44,100 Hz filling `total` bytes, its samples a tone
// that `variant` shifts, so two variants differ in their bytes.
QByteArray toneWave(int total, int variant)
{
    const int data = total - 44;
    QByteArray head = "RIFF" + le32(quint32(total - 8)) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(2)
                      + le32(44100) + le32(44100 * 4) + le16(4) + le16(16) + "data" + le32(quint32(data));
    QByteArray samples(data, '\0');
    for (int i = 0; i < data; i += 2) {
        const qint16 v = qint16(((i / 4 + variant * 7) % 100) * 200 - 10000);
        samples[i] = char(v & 0xff);
        samples[i + 1] = char((v >> 8) & 0xff);
    }
    return head + samples;
}

// The same, filling 10 MiB (a minute of CD-quality stereo, the largest the
// check takes).
QByteArray tenMebibyteWave(int variant)
{
    return toneWave(10 * 1024 * 1024, variant);
}

// The bytes the process has allocated and not freed, in MB (what the
// allocator holds for them besides is not counted).
qint64 allocatedMegabytes()
{
    const struct mallinfo2 now = ::mallinfo2();
    return qint64((now.uordblks + now.hblkhd) / (1024 * 1024));
}

// The playback streams the audio server holds now (of every client), or -1
// when pactl cannot tell.
int serverStreams()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                          QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0)
        return -1;
    return pactl.readAllStandardOutput().count('\n');
}

qint64 monotonicNanoseconds()
{
    timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

const char quitRoadVariable[] = "PELMORA_BENCH_QUIT_ROAD";
const char quitSoundVariable[] = "PELMORA_BENCH_QUIT_SOUND";

// The child of the quit rows: plays `sound` (empty: none), lets it load and
// play, tells its parent when its end starts, and ends by `road`.
int quitChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QByteArray road = qgetenv(quitRoadVariable);
    const QString sound = QString::fromLocal8Bit(qgetenv(quitSoundVariable));
    const QString pluginDir = QStringLiteral(PELMORA_SOUND_PLUGIN_DIR);
    const auto startOfEnd = [] {
        std::printf("end %lld\n", monotonicNanoseconds());
        std::fflush(stdout);
    };
    if (road == "window") {
        int code = 0;
        {
            pelmora window;
            window.setSoundPlayer(std::make_unique<QtSoundPlayer>(pluginDir));
            window.show();
            window.playSound(sound);
            QTimer::singleShot(800, &window, [&] {
                startOfEnd();
                window.close();
            });
            code = app.exec();
        }
        QtSoundPlayer::endIfSoundsLoaded(code);
        return code;
    }
    if (road == "before") {
        // As the player ended before: its plugin's sounds ended with it.
        QLibrary plugin(pluginDir + QStringLiteral("/pelmorasound"));
        const auto create = reinterpret_cast<CreateSoundBackend>(plugin.resolve(createSoundBackendSymbol));
        std::unique_ptr<SoundBackend> backend(create ? create() : nullptr);
        if (backend && !sound.isEmpty())
            backend->play(sound, sound);
        QTest::qWait(800);
        startOfEnd();
        QElapsedTimer ending;
        ending.start();
        backend.reset();
        std::fprintf(stderr, "the plugin's sounds ended in %lld ms\n", ending.elapsed());
        return 0;
    }
    {
        QtSoundPlayer player(pluginDir);
        if (!sound.isEmpty())
            player.play(sound, sound);
        QTest::qWait(800);
        startOfEnd();
    }
    QtSoundPlayer::endIfSoundsLoaded(0);
    return 0;
}

} // namespace

class BenchSounds : public QObject
{
    Q_OBJECT

private slots:
    void fortyChoices_data();
    void fortyChoices();
    void manyChoicesWhileLoading_data();
    void manyChoicesWhileLoading();
    void quitWithSoundsLoaded_data();
    void quitWithSoundsLoaded();
};

void BenchSounds::fortyChoices_data()
{
    QTest::addColumn<bool>("pulse");
    QTest::addColumn<bool>("newBytes");
    QTest::newRow("key sound, the same file 40 times") << false << false;
    QTest::newRow("key sound, new bytes each time") << false << true;
    QTest::newRow("pulse sound, the same file 40 times") << true << false;
    QTest::newRow("pulse sound, new bytes each time") << true << true;
}

void BenchSounds::fortyChoices()
{
    QFETCH(bool, pulse);
    QFETCH(bool, newBytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestWindow t(FakeClock | FakeDialogs | FakeRandom);
    t.w.setSoundPlayer(std::make_unique<QtSoundPlayer>(QStringLiteral(PELMORA_SOUND_PLUGIN_DIR)));
    const QString path = dir.filePath(QStringLiteral("minute.wav"));
    writeBytes(path, tenMebibyteWave(0));
    // The plugin and QtMultimedia are loaded by a first sound, before the count.
    t.w.playSound(QStringLiteral(":/new/prefix1/bark.wav"));
    QTest::qWait(300);
    const qint64 before = residentKilobytes();
    QStringList growth;
    for (int choice = 1; choice <= 40; ++choice) {
        if (newBytes && choice > 1)
            writeBytes(path, tenMebibyteWave(choice));
        t.answers << path;
        if (pulse) {
            t.ui()->openAudioPulse->click();
            t.w.audioUploadedAudioPulse();
        } else {
            t.ui()->openAudio->click();
            t.w.audioUploadedAudio();
        }
        // The sound loads off the GUI thread: time to load it and start.
        QTest::qWait(250);
        if (choice == 1 || choice % 10 == 0)
            growth << QString::number((residentKilobytes() - before) / 1024);
    }
    qInfo("%s: resident memory over the start after 1, 10, 20, 30 and 40 choices: %s MB",
          QTest::currentDataTag(), qPrintable(growth.join(QStringLiteral(", "))));
}

void BenchSounds::manyChoicesWhileLoading_data()
{
    QTest::addColumn<int>("choices");
    QTest::addColumn<int>("bytes"); // of each sound
    QTest::addColumn<bool>("paused");
    QTest::newRow("300 choices of a short sound, the server paused") << 300 << 8864 << true;
    QTest::newRow("300 quick choices of a short sound") << 300 << 8864 << false;
    QTest::newRow("30 choices of 5 MiB, the server paused") << 30 << 5 * 1024 * 1024 << true;
    QTest::newRow("30 quick choices of 5 MiB") << 30 << 5 * 1024 * 1024 << false;
}

// A player who tries sound after sound as fast as the dialog comes back,
// each a file of new bytes previewed once, while the audio server is slow or
// paused (PELMORA_BENCH_PULSE_PID names the server to pause, with SIGSTOP,
// for the rows that pause it; they are skipped without it), then resumed.
// Reported: the playback streams the server holds for the program and the
// resident memory over what the window held before the choices, once the
// server has taken them all. A sound let go is kept while it loads and ended
// once nothing loads: what is left is the last sound's.
void BenchSounds::manyChoicesWhileLoading()
{
    QFETCH(int, choices);
    QFETCH(int, bytes);
    QFETCH(bool, paused);
    const qint64 server = qEnvironmentVariableIntValue("PELMORA_BENCH_PULSE_PID");
    if (paused && server <= 0)
        QSKIP("PELMORA_BENCH_PULSE_PID names no audio server to pause");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestWindow t(FakeClock | FakeDialogs | FakeRandom);
    t.w.setSoundPlayer(std::make_unique<QtSoundPlayer>(QStringLiteral(PELMORA_SOUND_PLUGIN_DIR)));
    const QString path = dir.filePath(QStringLiteral("mine.wav"));
    t.w.playSound(QStringLiteral(":/new/prefix1/bark.wav"));
    QTest::qWait(500);
    const int streamsBefore = serverStreams();
    const qint64 before = residentKilobytes();
    const qint64 allocatedBefore = allocatedMegabytes();
    if (paused)
        QCOMPARE(::kill(pid_t(server), SIGSTOP), 0);
    for (int choice = 1; choice <= choices; ++choice) {
        writeBytes(path, toneWave(bytes, choice));
        t.answers << path;
        t.ui()->openAudio->click();
        t.w.audioUploadedAudio();
        // Time for the copy to be read before the next choice removes it.
        QTest::qWait(bytes > 1024 * 1024 ? 100 : 20);
    }
    const qint64 whilePaused = residentKilobytes();
    const qint64 allocatedWhilePaused = allocatedMegabytes();
    if (paused) {
        QTest::qWait(500);
        QCOMPARE(::kill(pid_t(server), SIGCONT), 0);
    }
    // The server takes what waited, the loads end, the sounds let go end.
    QStringList streams;
    for (int second = 1; second <= 10; ++second) {
        QTest::qWait(1000);
        if (second == 1 || second == 3 || second == 10) {
            const int now = serverStreams();
            streams << QString::number(now < 0 || streamsBefore < 0 ? -1 : now - streamsBefore);
        }
    }
    const qint64 taken = residentKilobytes();
    const qint64 allocatedTaken = allocatedMegabytes();
    // Qt frees an ended sound's samples on its sample loader thread, which
    // runs while a sound loads: the next sound loaded (here one of the
    // program's own) frees them.
    t.w.playSound(QStringLiteral(":/new/prefix1/meow.wav"));
    QTest::qWait(1000);
    qInfo("%s: resident memory over the start %lld MB after the choices, %lld MB once the server "
          "took them, %lld MB after the next sound loaded (allocated: %lld, %lld, %lld MB); the "
          "program's streams on the server over those before, 1, 3 and 10 s after: %s",
          QTest::currentDataTag(), (whilePaused - before) / 1024, (taken - before) / 1024,
          (residentKilobytes() - before) / 1024, allocatedWhilePaused - allocatedBefore,
          allocatedTaken - allocatedBefore, allocatedMegabytes() - allocatedBefore,
          qPrintable(streams.join(QStringLiteral(", "))));
}

void BenchSounds::quitWithSoundsLoaded_data()
{
    QTest::addColumn<QByteArray>("road");
    QTest::addColumn<QString>("sound"); // "unplayable": a file Qt's loader fails on
    for (const char *road : {"now", "before"}) {
        QTest::addRow("no sound, %s", road) << QByteArray(road) << QString();
        QTest::addRow("a key sound played, %s", road)
            << QByteArray(road) << QStringLiteral(":/new/prefix1/bark.wav");
        QTest::addRow("a sample that fails to load, %s", road)
            << QByteArray(road) << QStringLiteral("unplayable");
    }
    QTest::addRow("the main window, a key sound played")
        << QByteArray("window") << QStringLiteral(":/new/prefix1/bark.wav");
    QTest::addRow("the main window, a sample that fails to load")
        << QByteArray("window") << QStringLiteral("unplayable");
}

void BenchSounds::quitWithSoundsLoaded()
{
    QFETCH(QByteArray, road);
    QFETCH(QString, sound);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (sound == "unplayable") {
        sound = dir.filePath(QStringLiteral("unplayable.wav"));
        writeBytes(sound, "RIFF" + le32(36) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1)
                              + le32(8000) + le32(8000) + le16(1) + le16(8) + "data" + le32(16));
    }
    QStringList times;
    for (int run = 0; run < 5; ++run) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(quitRoadVariable), QString::fromLatin1(road));
        environment.insert(QLatin1String(quitSoundVariable), sound);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted());
        QByteArray line;
        while (!line.endsWith('\n') && child.waitForReadyRead(30000))
            line += child.readLine();
        QVERIFY2(line.startsWith("end "), line.constData());
        // A child that hangs in its end is reported, not waited for.
        const bool ended = child.waitForFinished(10000);
        const qint64 gone = monotonicNanoseconds();
        if (!ended) {
            child.kill();
            child.waitForFinished();
            times << QStringLiteral("(not gone after 10 s)");
            continue;
        }
        times << QString::number(double(gone - line.mid(4).trimmed().toLongLong()) / 1e6, 'f', 0);
    }
    qInfo("%s: from the start of the end to the process gone: %s ms", QTest::currentDataTag(),
          qPrintable(times.join(QStringLiteral(", "))));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(quitRoadVariable))
        return quitChild(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    BenchSounds bench;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_sounds.moc"
