#include "fakeseams.h"
#include "fakesoundplugin.h"
#include "openingwindow.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

class TestSeams : public QObject
{
    Q_OBJECT

private slots:
    void windowShell();
    void virtualClockRunsShotsInTimeOrder();
    void shotsDieWithTheirWindow();
    void ownTimers();
    void staleIdCannotStopAnotherTimer();
    void sound();
    void aQuitEndsNoneOfTheSounds();
    void soundPluginLoadsForTheFirstHeardSound();
    // After the test above: it sees a library of the plugin's name mapped.
    void aFailedLoadIsToldWhileThePlayerLives();
    void soundsLetGoAreEndedOnceOutOfLoading_data();
    void soundsLetGoAreEndedOnceOutOfLoading();
    void randomSourceAndDialogs();
};

void TestSeams::windowShell()
{
    pelmora w;
    QCOMPARE(w.size(), QSize(1211, 695));
    QCOMPARE(w.minimumSize(), QSize(1211, 695));
    QCOMPARE(w.maximumSize(), QSize(1211, 695));
    QCOMPARE(w.objectName(), QStringLiteral("pelmora"));
    QVERIFY(w.isHidden());
    QVERIFY(w.openingWin);
    QVERIFY(w.openingWin->isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Vandrix-Vazuzu: Ru Zozidaz"));
}

void TestSeams::virtualClockRunsShotsInTimeOrder()
{
    pelmora w;
    VirtualClock clockObject;
    VirtualClock *clock = &clockObject;
    w.setScheduler(clock->handle());
    QStringList ran;
    w.schedule(300, "b300", [&] { ran << "b300"; });
    w.schedule(100, "a100", [&] {
        ran << "a100";
        // A shot scheduled by a running shot joins the same time line.
        w.schedule(100, "c200", [&] { ran << "c200"; });
    });
    w.schedule(300, "d300", [&] { ran << "d300"; });

    clock->advance(99);
    QVERIFY(ran.isEmpty());
    clock->advance(1);
    QCOMPARE(ran, QStringList({"a100"}));
    clock->advance(1000);
    QCOMPARE(ran, QStringList({"a100", "c200", "b300", "d300"}));
    QCOMPARE(clock->timeline.size(), 4);
    QCOMPARE(clock->timeline.at(3), qMakePair(qint64(200), QStringLiteral("c200")));
    QCOMPARE(clock->pending(), 0);
}

void TestSeams::shotsDieWithTheirWindow()
{
    VirtualClock clock;
    bool ran = false;
    {
        pelmora w;
        w.setScheduler(clock.handle());
        w.schedule(10, "late", [&] { ran = true; });
    }
    clock.advance(100);
    QVERIFY(!ran);
}

void TestSeams::ownTimers()
{
    pelmora w;
    int id = 0;
    w.stopOwnTimer(id); // stopping a timer that does not run is harmless
    QCOMPARE(id, 0);

    w.startOwnTimer(id, 5);
    QVERIFY(id != 0);
    QCOMPARE(runningTimers(w), QList<int>{id});
    w.startOwnTimer(id, 5); // a restart replaces the running timer
    QCOMPARE(runningTimers(w), QList<int>{id});

    w.stopOwnTimer(id);
    QCOMPARE(id, 0);
    QCOMPARE(runningTimers(w), QList<int>());
}

void TestSeams::staleIdCannotStopAnotherTimer()
{
    pelmora w;
    int clock = 0;
    int mascot = 0;
    w.startOwnTimer(clock, 5);
    w.stopOwnTimer(clock);
    // Qt hands freed ids out again: the mascot may get the clock's old id.
    w.startOwnTimer(mascot, 5);
    w.stopOwnTimer(clock); // the clock's id is 0 now: this must not touch the mascot
    QCOMPARE(runningTimers(w), QList<int>{mascot});
    w.stopOwnTimer(mascot);
    QCOMPARE(runningTimers(w), QList<int>());
}

void TestSeams::sound()
{
    pelmora w;
    QStringList played;
    w.setSoundPlayer(std::make_unique<RecordingSound>(&played));
    w.playSound(QString());
    w.playSound(QStringLiteral(":/new/prefix1/quack.wav"));
    QCOMPARE(played, QStringList({":/new/prefix1/quack.wav"}));
}

// Ending Qt's sounds may wait for good (on a sample that failed to load, the
// end of its sound effect waits for Qt's sample loader thread), and ending
// them and the audio server's connection took a quit a second and a half:
// neither a player's end nor the program's quit ends them, the process's end
// takes them. Run in a child process, which ends as the program does after
// its window has gone.
void TestSeams::aQuitEndsNoneOfTheSounds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString unplayable = dir.filePath(QStringLiteral("not a sound.wav"));
    writeBytes(unplayable, "just some text, saved as .wav\n");
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    qputenv("PELMORA_FAKE_SOUND_ENDS", QByteArray::number(ends[1]));
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        {
            QtSoundPlayer player(QStringLiteral(PELMORA_FAKE_SOUND_PLUGIN_DIR));
            player.play(QStringLiteral(":/new/prefix1/bark.wav"));
            player.play(unplayable);
        }
        QtSoundPlayer::endIfSoundsLoaded(7);
        // The ordinary end of a process, which the program took before.
        ::exit(0);
    }
    qunsetenv("PELMORA_FAKE_SOUND_ENDS");
    ::close(ends[1]);
    QByteArray told;
    char byte;
    while (::read(ends[0], &byte, 1) == 1)
        told.append(byte);
    ::close(ends[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QCOMPARE(told, QByteArray());
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 7);
}

namespace {

bool mapped(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

// QtMultimedia stays out of the process while only silence is played; the
// first sound that can be heard loads the plugin, which plays it (or nothing,
// on a machine without audio output) and keeps playing through it.
void TestSeams::soundPluginLoadsForTheFirstHeardSound()
{
    QtSoundPlayer player(QStringLiteral(PELMORA_SOUND_PLUGIN_DIR));
    player.play(QString());
    player.play(QStringLiteral(":/new/prefix1/silence.wav"));
    player.play(QStringLiteral(":/new/prefix1/silence.wav"));
    QVERIFY(!mapped("libpelmorasound"));
    QVERIFY(!mapped("libQt5Multimedia"));

    player.play(QStringLiteral(":/new/prefix1/bark.wav"));
    QVERIFY(mapped("libpelmorasound"));
    QVERIFY(mapped("libQt5Multimedia"));
    player.play(QStringLiteral(":/new/prefix1/bark.wav"));
    player.play(QStringLiteral(":/new/prefix1/quack1.wav"));
    // A sound unloaded (while it may still play) loads again on its next
    // play; a name never played, or unloaded twice, is nothing to unload.
    player.unload(QStringLiteral(":/new/prefix1/bark.wav"));
    player.unload(QStringLiteral(":/new/prefix1/bark.wav"));
    player.unload(QStringLiteral(":/new/prefix1/meow.wav"));
    player.play(QStringLiteral(":/new/prefix1/bark.wav"));
}

// The player tells its listener of a sound that could not be loaded, and
// loads the name again only once it was unloaded; a failure after the
// player's end tells nobody.
void TestSeams::aFailedLoadIsToldWhileThePlayerLives()
{
    FakeSounds *fake = fakeSoundPlugin(QStringLiteral(PELMORA_FAKE_SOUND_PLUGIN_DIR));
    QVERIFY(fake);
    fake->reset();
    const QString bark = QStringLiteral(":/new/prefix1/bark.wav");
    const QString quack = QStringLiteral(":/new/prefix1/quack1.wav");
    QStringList told;
    {
        QtSoundPlayer player(QStringLiteral(PELMORA_FAKE_SOUND_PLUGIN_DIR));
        player.onLoadFailed([&](const QString &file) { told << file; });
        fake->loads = FakeSounds::Held;
        player.play(bark);
        player.play(quack);
        player.play(bark);
        QCOMPARE(fake->sources, QStringList({bark, quack}));
        // Let go while loading: its failure is nobody's now.
        player.unload(quack);
        fake->finishLoading(false);
        QCOMPARE(told, QStringList{bark});
        player.play(bark);
        QCOMPARE(fake->sources.size(), 2);
        player.unload(bark);
        player.play(bark);
        QCOMPARE(fake->sources, QStringList({bark, quack, bark}));
        // A load that fails as it is made is told within the play, once.
        fake->loads = FakeSounds::FailsAtOnce;
        player.play(quack);
        QCOMPARE(told, QStringList({bark, quack}));
        player.play(quack);
        QCOMPARE(fake->sources.size(), 4);
        QCOMPARE(told, QStringList({bark, quack}));
    }
    fake->finishLoading(false);
    QCOMPARE(told, QStringList({bark, quack}));
    FakeSounds::runPosted();
    QCOMPARE(fake->endedLoading, 0);
    QCOMPARE(fake->endedWhileTold, 0);

    // A listener that unloads the name it is told of, within the failure's
    // status change: the sound is ended after it, not inside it.
    fake->reset();
    QtSoundPlayer player(QStringLiteral(PELMORA_FAKE_SOUND_PLUGIN_DIR));
    player.onLoadFailed([&](const QString &file) {
        told << file;
        player.unload(file);
    });
    fake->loads = FakeSounds::Held;
    player.play(bark);
    fake->finishLoading(false);
    QCOMPARE(told.size(), 3);
    QCOMPARE(fake->ended, 0);
    FakeSounds::runPosted();
    QCOMPARE(fake->ended, 1);
    QCOMPARE(fake->endedWhileTold, 0);
}

void TestSeams::soundsLetGoAreEndedOnceOutOfLoading_data()
{
    QTest::addColumn<QString>("letGo"); // how each sound is let go
    QTest::addColumn<bool>("loaded");   // how the held loads end
    QTest::addColumn<int>("loadsHeld"); // sounds made while the loads are held
    QTest::addColumn<int>("aliveHeld"); // of them, not ended then

    // While eight sounds let go still load, a name's next load waits; one
    // let go within the play that waits is one more. The slow sound counts
    // in each.
    for (const char *how : {"unloaded", "played again from another source"}) {
        const int made = QByteArray(how) == "unloaded" ? 10 : 9;
        QTest::addRow("%s while loading, then loaded", how) << how << true << made << made;
        QTest::addRow("%s while loading, then failed", how) << how << false << made << made;
    }
    QTest::newRow("unloaded once ready") << "unloaded once ready" << true << 301 << 2;
    QTest::newRow("unloaded after failing as it was made") << "failed as made" << true << 301 << 2;
    // Choices 0 to 15 load, the odd ones ended at once; the even ones hold.
    QTest::newRow("unloaded, every other one still loading") << "every other loading" << true << 17 << 9;
}

// A player may choose sound after sound while the audio server is slow to
// take them, each let go still loading: every sound let go is ended once it
// has left Loading (ready or failed), never before (its end would wait for
// Qt's loader) and never within a sound's own status change, whatever other
// sound still loads. While a few let go still load, the next loads wait
// (each would hold a stream of the server): the last choice of a name is
// loaded once they have left Loading. Only the sounds the names play now
// stay. Three hundred choices, as a player's quick clicks make them.
void TestSeams::soundsLetGoAreEndedOnceOutOfLoading()
{
    QFETCH(QString, letGo);
    QFETCH(bool, loaded);
    QFETCH(int, loadsHeld);
    QFETCH(int, aliveHeld);
    FakeSounds *fake = fakeSoundPlugin(QStringLiteral(PELMORA_FAKE_SOUND_PLUGIN_DIR));
    QVERIFY(fake);
    fake->reset();
    const int aliveBefore = fake->alive;
    const QString bark = QStringLiteral(":/new/prefix1/bark.wav");
    const QString quack = QStringLiteral(":/new/prefix1/quack1.wav");
    QtSoundPlayer player(QStringLiteral(PELMORA_FAKE_SOUND_PLUGIN_DIR));
    // A sound that loads all along, under a name of its own.
    fake->loads = FakeSounds::Held;
    player.play(QStringLiteral("slow.wav"), quack);
    const int choices = 300;
    QString last;
    QString lastSource;
    for (int choice = 0; choice < choices; ++choice) {
        if (letGo == "played again from another source") {
            // One name, its source another path each time (the copy's
            // folder made again elsewhere).
            last = QStringLiteral("copy.wav");
            lastSource = choice % 2 ? quack : bark;
            player.play(last, lastSource);
        } else {
            const QString name = QStringLiteral("copy%1.wav").arg(choice);
            const bool ready =
                letGo == "unloaded once ready" || (letGo == "every other loading" && choice % 2);
            fake->loads = letGo == "failed as made" ? FakeSounds::FailsAtOnce
                          : ready                   ? FakeSounds::AtOnce
                                                    : FakeSounds::Held;
            player.play(name, bark);
            if (!last.isEmpty())
                player.unload(last);
            last = name;
            lastSource = bark;
        }
        FakeSounds::runPosted();
    }
    QCOMPARE(fake->sources.size(), loadsHeld);
    QCOMPARE(fake->endedLoading, 0);
    QCOMPARE(fake->ended, loadsHeld - aliveHeld);
    QCOMPARE(fake->alive - aliveBefore, aliveHeld);

    fake->finishLoading(loaded);
    FakeSounds::runPosted();
    QCOMPARE(fake->endedLoading, 0);
    QCOMPARE(fake->endedWhileTold, 0);
    // What the player holds now: the slow sound and the last one chosen,
    // whose play loads nothing more.
    QCOMPARE(fake->alive - aliveBefore, 2);
    QCOMPARE(fake->ended, fake->sources.size() - 2);
    QCOMPARE(fake->sources.last(), lastSource);
    const int loads = fake->sources.size();
    player.play(last, lastSource);
    QCOMPARE(fake->sources.size(), loads);
}

void TestSeams::randomSourceAndDialogs()
{
    pelmora w;
    w.setRandomSource(scriptedRandom({7, 3, 42}));
    QCOMPARE(w.randomNumber(), 7);
    QCOMPARE(w.randomNumber(), 3);
    QCOMPARE(w.randomNumber(), 42);
    QCOMPARE(w.randomNumber(), 42);

    QStringList answers = {"/tmp/a.png", QString(), "/tmp/x.wav|/tmp/y.wav"};
    w.setFileDialogs(std::make_unique<ScriptedDialogs>(&answers));
    QCOMPARE(w.dialogs().openFileName(&w, "c", ".", "*.png"), QStringLiteral("/tmp/a.png"));
    QCOMPARE(w.dialogs().saveFileName(&w, "c", ".", "*.txt"), QString());
    QCOMPARE(w.dialogs().openFileNames(&w, "c", ".", "*.wav"),
             QStringList({"/tmp/x.wav", "/tmp/y.wav"}));
}

QTEST_MAIN(TestSeams)
#include "tst_seams.moc"
