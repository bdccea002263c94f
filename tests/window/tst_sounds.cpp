// The player's own key and pulse sounds: a file is read once when chosen,
// checked, and what plays from then on is the program's copy of those bytes,
// whatever becomes of the file; a file the check refuses changes nothing and
// its panel's note says why.

#include "fakesoundplugin.h"
#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "smallfolders.h"
#include "windowfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString silence = QStringLiteral(":/new/prefix1/silence.wav");

QByteArray chunk(const char *id, const QByteArray &body)
{
    return QByteArray(id, 4) + le32(quint32(body.size())) + body;
}

QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray fmtChunk(int format, int channels, quint32 rate, int bits)
{
    const int block = channels * bits / 8;
    return chunk("fmt ", le16(format) + le16(channels) + le32(rate) + le32(rate * quint32(block))
                             + le16(block) + le16(bits));
}

// A short 16-bit mono WAV whose samples are `level`: files of different
// levels are told apart by their bytes.
QByteArray wave(char level)
{
    return riff(fmtChunk(1, 1, 22050, 16) + chunk("data", QByteArray(400, level)));
}

const QByteArray fmt8 = fmtChunk(1, 1, 8000, 8);

// The headers that crashed, hung or went unheard in Qt's sample loader.
const QByteArray claimsFourGigabytes = riff(fmt8) + "data" + le32(0xFFFFFFFFu) + QByteArray(64, '\x80');
const QByteArray claimsSixteenBytesOfNone = riff(fmt8) + "data" + le32(16);
const QByteArray notAWave("just some text, saved as .wav\n");

// Which sound a row chooses: the key sound (audio panel) or the pulse sound
// (Vandrix Keyboard panel).
enum Sound { KeySound, PulseSound };

// The window's sound player: one that records what it is told, or the
// program's own through the stand-in sound plugin.
enum Player { Recording, ThroughFakePlugin };

struct Window : TestWindow
{
    QTemporaryDir dir;
    // The recording player: what it has loaded, and what it was told to unload.
    RecordingSound *player = nullptr;

    explicit Window(Player kind = Recording)
    {
        if (kind == ThroughFakePlugin) {
            w.setSoundPlayer(std::make_unique<QtSoundPlayer>(QStringLiteral(PELMORA_FAKE_SOUND_PLUGIN_DIR)));
            return;
        }
        player = new RecordingSound(&sounds);
        w.setSoundPlayer(std::unique_ptr<SoundPlayer>(player));
    }

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }

    // Answers the sound's dialog with `answer` (empty: a cancel).
    void choose(Sound sound, const QString &answer)
    {
        answers << answer;
        (sound == KeySound ? ui()->openAudio : ui()->openAudioPulse)->click();
    }

    QStringList &chosen(Sound sound) { return sound == KeySound ? w.keySoundFiles : w.pulseSoundFiles; }
    // The program's copies that the two lists name.
    QSet<QString> namedCopies() const
    {
        QSet<QString> named;
        for (const QString &file : w.keySoundFiles + w.pulseSoundFiles) {
            if (!file.startsWith(QLatin1Char(':')))
                named.insert(file);
        }
        return named;
    }
    // The program's copies the sound player holds loaded.
    QSet<QString> loadedCopies() const
    {
        QSet<QString> copies;
        for (const QString &file : qAsConst(player->loaded)) {
            if (!file.startsWith(QLatin1Char(':')))
                copies.insert(file);
        }
        return copies;
    }
    QString &current(Sound sound) { return sound == KeySound ? w.keySound : w.pulseSound; }
    QLabel *note(Sound sound) { return sound == KeySound ? ui()->audioNote : ui()->vandrixNote; }
    QAbstractButton *uploaded(Sound sound)
    {
        return sound == KeySound ? static_cast<QAbstractButton *>(ui()->useUploadedAudio)
                                 : ui()->applyAudioToPulse;
    }

    // Plays the sound as the player hears it: the key sound by a key press
    // and its preview, the pulse sound by a Fire Ball explosion in a game
    // and its preview.
    void play(Sound sound)
    {
        if (sound == KeySound) {
            type(QLatin1Char('k'));
            w.audioUploadedAudio();
            return;
        }
        ui()->explosion->click();
        w.loadVandraxKeyboardGame();
        ui()->leMatch->setText(QStringLiteral("a"));
        w.explosionDone = false;
        w.gameOn();
        w.audioUploadedAudioPulse();
    }
};

// The fake plugin the window's sounds go through, its counts back to
// nought (null when it does not load).
FakeSounds *fakeSoundsReset()
{
    FakeSounds *fake = fakeSoundPlugin(QStringLiteral(PELMORA_FAKE_SOUND_PLUGIN_DIR));
    if (fake)
        fake->reset();
    return fake;
}

} // namespace

class TestSounds : public QObject
{
    Q_OBJECT

private slots:
    void theCheckedCopyPlaysWhateverBecomesOfTheFile_data();
    void theCheckedCopyPlaysWhateverBecomesOfTheFile();
    void aRefusedFileChangesNothingAndSaysWhy_data();
    void aRefusedFileChangesNothingAndSaysWhy();
    void editorsFormsAreTakenAndPlayedPlain_data();
    void editorsFormsAreTakenAndPlayedPlain();
    void fortyChoicesKeepOnlyWhatTheListsName_data();
    void fortyChoicesKeepOnlyWhatTheListsName();
    void aCopyATempCleanerTookPlaysAgain_data();
    void aCopyATempCleanerTookPlaysAgain();
    void aCopyBothSoundsNameStaysForTheOther_data();
    void aCopyBothSoundsNameStaysForTheOther();
    void aCopyThatCannotBeMadeAgainIsNotPlayed_data();
    void aCopyThatCannotBeMadeAgainIsNotPlayed();
    void aCopyThatCannotBeReadBackIsNotPlayed();
    void aSoundStillLoadingIsNeverEnded_data();
    void aSoundStillLoadingIsNeverEnded();
    void manyChoicesWhileLoadingKeepOneSound_data();
    void manyChoicesWhileLoadingKeepOneSound();
    void aSoundThatFailedToLoadSaysSoAndLoadsWhenWrittenAgain_data();
    void aSoundThatFailedToLoadSaysSoAndLoadsWhenWrittenAgain();
};

void TestSounds::theCheckedCopyPlaysWhateverBecomesOfTheFile_data()
{
    QTest::addColumn<int>("sound");
    QTest::addColumn<QByteArray>("replacement"); // empty: the file is removed

    const struct
    {
        const char *name;
        QByteArray bytes;
    } replacements[] = {
        {"a data chunk of FF FF FF FF bytes", claimsFourGigabytes},
        {"a header claiming 16 bytes, none there", claimsSixteenBytesOfNone},
        {"not a WAV", notAWave},
        {"removed", QByteArray()},
    };
    for (const auto &r : replacements) {
        QTest::addRow("key sound, then %s", r.name) << int(KeySound) << r.bytes;
        QTest::addRow("pulse sound, then %s", r.name) << int(PulseSound) << r.bytes;
    }
}

void TestSounds::theCheckedCopyPlaysWhateverBecomesOfTheFile()
{
    QFETCH(int, sound);
    QFETCH(QByteArray, replacement);
    const Sound s = Sound(sound);

    auto t = std::make_unique<Window>();
    QVERIFY(t->dir.isValid());
    const QByteArray good = wave('\x22');
    const QString path = t->file(QStringLiteral("mine.wav"), good);
    t->choose(s, path);
    const QString copy = t->chosen(s).value(0);
    QVERIFY(!copy.isEmpty());
    QVERIFY(copy != path);
    QCOMPARE(t->current(s), copy);
    QVERIFY(t->uploaded(s)->isChecked());

    // The player's file changes after the choice, before the first play.
    if (replacement.isEmpty())
        QVERIFY(QFile::remove(path));
    else
        writeBytes(path, replacement);

    t->play(s);
    QVERIFY(!t->sounds.isEmpty());
    for (const QString &played : qAsConst(t->sounds))
        QVERIFY2(readBytes(played) == good, qPrintable(played));
    QVERIFY(t->sounds.contains(copy));
    QVERIFY(t->note(s)->isHidden());

    // Quitting takes the program's copies with the window.
    t.reset();
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(!QFileInfo::exists(QFileInfo(copy).absolutePath()));
}

void TestSounds::aRefusedFileChangesNothingAndSaysWhy_data()
{
    QTest::addColumn<int>("sound");
    QTest::addColumn<bool>("chosenBefore"); // a good file was chosen first
    QTest::addColumn<QString>("refused");   // file name in the test's folder
    QTest::addColumn<QByteArray>("bytes");  // its bytes; empty: a folder of that name
    QTest::addColumn<QString>("note");

    const QString prefix = QStringLiteral("Not a sound this program can play: ");
    const QByteArray wide = riff(fmtChunk(1, 2, 44100, 24) + chunk("data", QByteArray(600, '\x10')));
    const QByteArray sixChannels = riff(fmtChunk(1, 6, 44100, 16) + chunk("data", QByteArray(600, '\x10')));
    const QByteArray fast = riff(fmtChunk(1, 2, 96000, 16) + chunk("data", QByteArray(600, '\x10')));

    QTest::newRow("key sound, a data chunk past the end")
        << int(KeySound) << true << "long.wav" << claimsFourGigabytes << prefix + "it is cut short.";
    QTest::newRow("key sound, not a WAV")
        << int(KeySound) << true << "notes.wav" << notAWave << prefix + "it is not a WAV file.";
    QTest::newRow("key sound, 24-bit samples")
        << int(KeySound) << true << "wide.wav" << wide << prefix + "its samples are not 8 or 16 bits.";
    QTest::newRow("key sound, a folder")
        << int(KeySound) << true << "folder.wav" << QByteArray() << prefix + "it is a folder.";
    QTest::newRow("key sound, refused before any choice")
        << int(KeySound) << false << "six.wav" << sixChannels << prefix + "it has more than two channels.";
    QTest::newRow("pulse sound, a header of 16 bytes and no data")
        << int(PulseSound) << true << "short.wav" << claimsSixteenBytesOfNone << prefix + "it is cut short.";
    QTest::newRow("pulse sound, 96,000 Hz")
        << int(PulseSound) << true << "fast.wav" << fast
        << prefix + "its sample rate is not 8,000 to 48,000 Hz.";
    QTest::newRow("pulse sound, refused before any choice")
        << int(PulseSound) << false << "notes.wav" << notAWave << prefix + "it is not a WAV file.";
    // The note names the bound, as the pictures' notes do.
    const QByteArray head = riff(fmtChunk(1, 1, 8000, 8)).left(36);
    const int large = 10 * 1024 * 1024 + 1;
    QTest::newRow("key sound, a byte over 10 MiB")
        << int(KeySound) << true << "large.wav"
        << head + "data" + le32(quint32(large - 44)) + QByteArray(large - 44, '\x80')
        << prefix + "the file is larger than 10 MB.";
}

void TestSounds::aRefusedFileChangesNothingAndSaysWhy()
{
    QFETCH(int, sound);
    QFETCH(bool, chosenBefore);
    QFETCH(QString, refused);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, note);
    const Sound s = Sound(sound);

    Window t;
    QVERIFY(t.dir.isValid());
    const QByteArray first = wave('\x11');
    const QByteArray second = wave('\x33');
    QString bad = t.dir.filePath(refused);
    if (bytes.isEmpty())
        QVERIFY(QDir().mkdir(bad));
    else
        bad = t.file(refused, bytes);

    if (chosenBefore) {
        t.choose(s, t.file(QStringLiteral("first.wav"), first));
        // The player then moves off the uploaded sound: that choice stays too.
        if (s == KeySound)
            t.ui()->audioBark->click();
        else
            t.ui()->applyAudioToPulse->click();
    }
    const QStringList chosen = t.chosen(s);
    const QString current = t.current(s);
    const bool enabled = t.uploaded(s)->isEnabled();
    QCOMPARE(enabled, chosenBefore);
    QVERIFY(!t.uploaded(s)->isChecked());

    t.choose(s, bad);
    QCOMPARE(t.chosen(s), chosen);
    QCOMPARE(t.current(s), current);
    QCOMPARE(t.uploaded(s)->isEnabled(), enabled);
    QVERIFY(!t.uploaded(s)->isChecked());
    if (s == KeySound) {
        QCOMPARE(t.ui()->audioBark->isChecked(), chosenBefore);
        QCOMPARE(t.ui()->audioNone->isChecked(), !chosenBefore);
    }
    QVERIFY(!t.note(s)->isHidden());
    QCOMPARE(t.note(s)->text(), note);

    // The uploaded sound's preview still plays the first file's bytes.
    t.sounds.clear();
    s == KeySound ? t.w.audioUploadedAudio() : t.w.audioUploadedAudioPulse();
    if (chosenBefore) {
        QCOMPARE(t.sounds.size(), 1);
        QCOMPARE(readBytes(t.sounds.at(0)), first);
    } else {
        QVERIFY(t.sounds.isEmpty());
    }

    // A real cancel takes the silent sound, as it always has; the note still
    // says why the last file picked was not taken.
    t.choose(s, QString());
    QCOMPARE(t.chosen(s), QStringList{silence});
    QCOMPARE(t.current(s), silence);
    QVERIFY(t.uploaded(s)->isChecked());
    QVERIFY(!t.note(s)->isHidden());
    QCOMPARE(t.note(s)->text(), note);

    // The next good file is taken and clears the note.
    t.choose(s, t.file(QStringLiteral("second.wav"), second));
    const QString copy = t.chosen(s).value(0);
    QCOMPARE(readBytes(copy), second);
    QCOMPARE(t.current(s), copy);
    QVERIFY(t.uploaded(s)->isChecked());
    QVERIFY(t.note(s)->isHidden());
    QCOMPARE(t.note(s)->text(), QString());
    // Only the copy in use is kept.
    const QFileInfo kept(copy);
    QCOMPARE(QDir(kept.absolutePath()).entryList(QDir::Files), QStringList{kept.fileName()});
}

void TestSounds::editorsFormsAreTakenAndPlayedPlain_data()
{
    QTest::addColumn<int>("sound");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("plain"); // what the copy holds

    const QByteArray samples = chunk("data", QByteArray(400, '\x21'));
    const QByteArray stereo = fmtChunk(1, 2, 44100, 16);
    // The extensible form with the PCM sub-format, as editors write it.
    const QByteArray extensible =
        chunk("fmt ", stereo.mid(8).replace(0, 2, le16(0xFFFE)) + le16(22) + le16(16) + le32(3)
                          + le16(1)
                          + QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14));
    QTest::newRow("key sound, extensible 16-bit stereo")
        << int(KeySound) << riff(extensible + chunk("fact", le32(100)) + samples) << riff(stereo + samples);
    QTest::newRow("pulse sound, extensible 16-bit stereo")
        << int(PulseSound) << riff(extensible + samples) << riff(stereo + samples);
    // A chunk of odd size and its pad byte before the samples.
    const QByteArray tags = chunk("LIST", QByteArray("INFOISFT\x05\0\0\0sox\0\0", 17)) + '\0';
    QTest::newRow("key sound, an odd chunk and its pad byte before the data")
        << int(KeySound) << riff(stereo + tags + samples) << riff(stereo + samples);
    QTest::newRow("pulse sound, an odd chunk and its pad byte before the data")
        << int(PulseSound) << riff(tags + stereo + samples) << riff(stereo + samples);
}

// The forms editors write that Qt's reader would not read as the check does
// are taken; what is played is the copy, in the plain form.
void TestSounds::editorsFormsAreTakenAndPlayedPlain()
{
    QFETCH(int, sound);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, plain);
    const Sound s = Sound(sound);
    Window t;
    QVERIFY(t.dir.isValid());
    t.choose(s, t.file(QStringLiteral("edited.wav"), bytes));
    QVERIFY(t.note(s)->isHidden());
    QVERIFY(t.uploaded(s)->isChecked());
    const QString copy = t.chosen(s).value(0);
    QCOMPARE(readBytes(copy), plain);
    t.play(s);
    QVERIFY(t.sounds.contains(copy));
}

void TestSounds::fortyChoicesKeepOnlyWhatTheListsName_data()
{
    QTest::addColumn<QString>("dialogs"); // "key", "pulse", or "both" in turn
    QTest::addColumn<bool>("newBytes");   // each choice a file of other bytes

    QTest::newRow("key sound, the same bytes") << "key" << false;
    QTest::newRow("key sound, new bytes each time") << "key" << true;
    QTest::newRow("pulse sound, the same bytes") << "pulse" << false;
    QTest::newRow("pulse sound, new bytes each time") << "pulse" << true;
    QTest::newRow("both in turn, the same bytes") << "both" << false;
    QTest::newRow("both in turn, new bytes each time") << "both" << true;
}

// A player may choose and play sounds for as long as the program runs: what
// it keeps for them (the copies, the loaded sounds) is what the two lists
// name, however many choices went before, and bytes chosen again are the
// copy already kept, loaded once.
void TestSounds::fortyChoicesKeepOnlyWhatTheListsName()
{
    QFETCH(QString, dialogs);
    QFETCH(bool, newBytes);

    Window t;
    QVERIFY(t.dir.isValid());
    const QString path = t.dir.filePath(QStringLiteral("mine.wav"));
    QSet<QString> copiesPlayed;
    for (int choice = 1; choice <= 40; ++choice) {
        const Sound s = dialogs == "pulse" || (dialogs == "both" && choice % 2 == 0) ? PulseSound
                                                                                      : KeySound;
        writeBytes(path, wave(char(newBytes ? choice : 1)));
        t.choose(s, path);
        QVERIFY(t.note(s)->isHidden());
        t.play(s);
        const QString copy = t.chosen(s).value(0);
        QVERIFY(t.sounds.contains(copy));
        copiesPlayed.insert(copy);

        const QSet<QString> named = t.namedCopies();
        QVERIFY2(named.contains(t.loadedCopies()), qPrintable(QString::number(choice)));
        QSet<QString> kept;
        const QDir folder(t.w.soundCopies.folder());
        for (const QString &file : folder.entryList(QDir::Files))
            kept.insert(folder.filePath(file));
        QCOMPARE(kept, named);
    }

    if (newBytes) {
        QCOMPARE(copiesPlayed.size(), 40);
        // Each copy the lists left was unloaded once, and none is played again.
        QSet<QString> unloaded(t.player->unloaded.begin(), t.player->unloaded.end());
        QCOMPARE(t.player->unloaded.size(), 40 - t.namedCopies().size());
        QCOMPARE(unloaded, copiesPlayed - t.namedCopies());
    } else {
        // One copy for every choice, of either sound, loaded once.
        QCOMPARE(copiesPlayed.size(), 1);
        QCOMPARE(t.namedCopies(), copiesPlayed);
        QCOMPARE(t.player->unloaded, QStringList());
    }
}

void TestSounds::aCopyATempCleanerTookPlaysAgain_data()
{
    QTest::addColumn<int>("sound");
    QTest::addColumn<QString>("taker"); // what takes the folder's name once it is gone

    for (const QString &taker : {QString(), QStringLiteral("file"), QStringLiteral("link")}) {
        const char *what = taker.isEmpty() ? "" : taker == "file" ? ", its name then a file" : ", its name then a link";
        QTest::addRow("key sound, the folder removed%s", what) << int(KeySound) << taker;
        QTest::addRow("pulse sound, the folder removed%s", what) << int(PulseSound) << taker;
    }
}

// A temp cleaner may empty the temporary folder while the program runs: the
// sound chosen before still plays the checked bytes (the uploaded sound stays
// chosen), and the next file chosen is taken, however often it happens.
void TestSounds::aCopyATempCleanerTookPlaysAgain()
{
    QFETCH(int, sound);
    QFETCH(QString, taker);
    const Sound s = Sound(sound);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());

    Window t;
    QVERIFY(t.dir.isValid());
    const QByteArray first = wave('\x44');
    const QByteArray second = wave('\x55');
    t.choose(s, t.file(QStringLiteral("first.wav"), first));
    const QString copy = t.chosen(s).value(0);
    const QString folder = QFileInfo(copy).absolutePath();
    QVERIFY(QDir(folder).removeRecursively());
    // What takes the name goes with the test, whatever the test finds.
    const auto removeTaker = qScopeGuard([&] {
        if (!taker.isEmpty())
            QFile::remove(folder);
    });
    if (taker == "file")
        writeBytes(folder, "someone else's");
    else if (taker == "link")
        QVERIFY(QFile::link(elsewhere.path(), folder));

    t.play(s);
    QVERIFY(!t.sounds.isEmpty());
    for (const QString &played : qAsConst(t.sounds))
        QCOMPARE(readBytes(played), first);
    QVERIFY(t.uploaded(s)->isChecked());
    const QString now = t.chosen(s).value(0);
    QCOMPARE(t.current(s), now);
    QVERIFY(t.sounds.contains(now));
    if (taker.isEmpty()) {
        QCOMPARE(now, copy);
    } else {
        // A new folder: the list took the copy's new path, and the old
        // path was unloaded.
        QVERIFY(QFileInfo(now).absolutePath() != folder);
        QCOMPARE(t.player->unloaded, QStringList{copy});
        QCOMPARE(t.loadedCopies(), QSet<QString>{now});
    }

    // Gone again: the next file chosen is taken all the same.
    QVERIFY(QDir(QFileInfo(now).absolutePath()).removeRecursively());
    t.choose(s, t.file(QStringLiteral("second.wav"), second));
    QVERIFY(t.note(s)->isHidden());
    QCOMPARE(readBytes(t.chosen(s).value(0)), second);
    t.sounds.clear();
    t.play(s);
    QVERIFY(!t.sounds.isEmpty());
    for (const QString &played : qAsConst(t.sounds))
        QCOMPARE(readBytes(played), second);

    // Nothing was written through the name someone else took.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    if (taker == "file")
        QCOMPARE(readBytes(folder), QByteArray("someone else's"));
    if (taker == "link")
        QVERIFY(QFileInfo(folder).isSymLink());
}

void TestSounds::aCopyBothSoundsNameStaysForTheOther_data()
{
    QTest::addColumn<int>("setAside"); // the sound the player moves off its uploaded file
    QTest::addColumn<int>("replaced"); // the sound then given another file

    QTest::newRow("pulse box unticked, another key sound chosen")
        << int(PulseSound) << int(KeySound);
    QTest::newRow("key sound moved off, another pulse sound chosen")
        << int(KeySound) << int(PulseSound);
}

// One file chosen for both sounds is one copy. The sound set aside no longer
// plays it but its list still names it, so another file for the other sound
// leaves the copy: taking the uploaded sound again plays it.
void TestSounds::aCopyBothSoundsNameStaysForTheOther()
{
    QFETCH(int, setAside);
    QFETCH(int, replaced);
    const Sound aside = Sound(setAside);

    Window t;
    QVERIFY(t.dir.isValid());
    const QByteArray shared = wave('\x66');
    const QString both = t.file(QStringLiteral("both.wav"), shared);
    t.choose(KeySound, both);
    t.choose(PulseSound, both);
    const QString copy = t.chosen(KeySound).value(0);
    QCOMPARE(t.chosen(PulseSound), QStringList{copy});

    if (aside == PulseSound)
        t.ui()->applyAudioToPulse->click();
    else
        t.ui()->audioBark->click();
    QVERIFY(!t.uploaded(aside)->isChecked());
    QVERIFY(t.current(aside) != copy);
    t.choose(Sound(replaced), t.file(QStringLiteral("other.wav"), wave('\x77')));
    QCOMPARE(t.chosen(aside), QStringList{copy});
    QCOMPARE(readBytes(copy), shared);
    QVERIFY(!t.player->unloaded.contains(copy));

    t.uploaded(aside)->click();
    QVERIFY(t.uploaded(aside)->isChecked());
    QCOMPARE(t.current(aside), copy);
    t.sounds.clear();
    t.play(aside);
    QVERIFY(t.sounds.contains(copy));
    for (const QString &played : qAsConst(t.sounds))
        QCOMPARE(readBytes(played), shared);
}

void TestSounds::aCopyThatCannotBeMadeAgainIsNotPlayed_data()
{
    QTest::addColumn<int>("sound");
    QTest::newRow("key sound") << int(KeySound);
    QTest::newRow("pulse sound") << int(PulseSound);
}

// A temp cleaner took the copy's folder, someone made a folder of their own
// under its name with a sound of theirs where the copy lay, and no temporary
// folder has room for the copy: nothing reads their file. The sound is not
// played, and its panel says why; once there is room again, it plays.
void TestSounds::aCopyThatCannotBeMadeAgainIsNotPlayed()
{
    QFETCH(int, sound);
    const Sound s = Sound(sound);
    const QByteArray tmpdir("/tmp/tmpdir");
    const std::vector<SmallFolder> folders = {{"/tmp", 1024, false},
                                              {tmpdir, 1024, false},
                                              {"/var/tmp", 1024, false}};
    const std::optional<QByteArray> seen = inSmallFolders(folders, [&]() -> QByteArray {
        qputenv("TMPDIR", tmpdir);
        const QByteArray mine = wave('\x31');
        const QByteArray theirs = wave('\x7e');
        Window t;
        t.choose(s, t.file(QStringLiteral("mine.wav"), mine));
        const QString copy = t.chosen(s).value(0);
        const QString folder = QFileInfo(copy).absolutePath();
        if (copy.isEmpty() || !QDir(folder).removeRecursively())
            return "(no copy to take)";
        // Their folder, open to all, theirs too when the test may give it away.
        if (!QDir().mkdir(folder) || !QFile::setPermissions(folder, QFile::Permissions(0x7755)))
            return "(their folder not made)";
        writeBytes(copy, theirs);
        if (::geteuid() == 0 && (::chown(QFile::encodeName(copy).constData(), 65534, 65534) != 0
                                 || ::chown(QFile::encodeName(folder).constData(), 65534, 65534) != 0))
            return "(their folder not given away)";
        // Every temporary folder full.
        QList<int> fillers;
        for (const QByteArray &base : {QByteArray("/tmp"), tmpdir, QByteArray("/var/tmp")}) {
            const int fd = ::open(base + "/filler", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            const QByteArray block(4096, 'f');
            while (fd >= 0 && ::write(fd, block.constData(), size_t(block.size())) > 0) {
            }
            fillers << fd;
        }

        QStringList report;
        const auto played = [&] {
            int ours = 0;
            int others = 0;
            for (const QString &source : qAsConst(t.player->sources)) {
                if (source.startsWith(QLatin1Char(':')))
                    continue;
                ++(readBytes(source) == mine ? ours : others);
            }
            t.player->sources.clear();
            return QStringLiteral("%1 of ours, %2 else").arg(ours).arg(others);
        };
        t.play(s);
        report << played() << (t.note(s)->isHidden() ? QStringLiteral("(no note)") : t.note(s)->text());
        // Room again: the copy is made anew in a folder of the program's own.
        for (const QByteArray &base : {QByteArray("/tmp"), tmpdir, QByteArray("/var/tmp")})
            ::unlink(base + "/filler");
        for (int fd : qAsConst(fillers))
            ::close(fd);
        t.play(s);
        report << played() << (t.note(s)->isHidden() ? QStringLiteral("(no note)") : t.note(s)->text());
        report << (readBytes(copy) == theirs ? QStringLiteral("their file kept")
                                             : QStringLiteral("their file changed"));
        return report.join(QStringLiteral(" | ")).toUtf8();
    });
    if (!seen)
        QSKIP("this system gives the tests no mounts of their own");
    QCOMPARE(QString::fromUtf8(*seen),
             QStringLiteral("0 of ours, 0 else | The sound is not played: its copy in the temporary "
                            "folder is gone and cannot be written there again. | 2 of ours, 0 else | "
                            "(no note) | their file kept"));
}

// Some systems (chroots) have no /proc, through which the program reads
// back what it wrote in its folder: nothing the player could not read is
// handed to it, and the sound's panel says why.
void TestSounds::aCopyThatCannotBeReadBackIsNotPlayed()
{
    const std::vector<SmallFolder> folders = {{"/proc", 64, false}};
    const std::optional<QByteArray> seen = inSmallFolders(folders, [&]() -> QByteArray {
        Window t;
        t.choose(KeySound, t.file(QStringLiteral("mine.wav"), wave('\x31')));
        if (t.chosen(KeySound).value(0).isEmpty())
            return "(no copy)";
        t.play(KeySound);
        QStringList report;
        for (const QString &source : qAsConst(t.player->sources)) {
            if (!source.startsWith(QLatin1Char(':')))
                report << source;
        }
        report << (t.note(KeySound)->isHidden() ? QStringLiteral("(no note)") : t.note(KeySound)->text());
        return report.join(QStringLiteral(" | ")).toUtf8();
    });
    if (!seen)
        QSKIP("this system gives the tests no mounts of their own");
    QCOMPARE(QString::fromUtf8(*seen),
             QStringLiteral("The sound is not played: its copy cannot be read back from the "
                            "program's folder."));
}

void TestSounds::aSoundStillLoadingIsNeverEnded_data()
{
    QTest::addColumn<int>("sound");
    QTest::addColumn<QString>("then"); // what lets the first sound go

    for (const QString &then : {QStringLiteral("another file chosen"),
                                QStringLiteral("the dialog cancelled"),
                                QStringLiteral("the folder moved"),
                                QStringLiteral("the folder made again where it lay")}) {
        QTest::addRow("key sound, %s", qPrintable(then)) << int(KeySound) << then;
        QTest::addRow("pulse sound, %s", qPrintable(then)) << int(PulseSound) << then;
    }
}

// A WAV with 16 KiB of tags before its samples: Qt's loader read such a copy
// for good, and ending its sound effect (another choice, a cancel, the
// folder's move or its making again) held the GUI thread for good. The copy
// the sound loads is the plain form of the checked sound, and a sound still
// loading is let go without being ended; once its load ends it is ended, and
// only the sound chosen now is kept.
void TestSounds::aSoundStillLoadingIsNeverEnded()
{
    QFETCH(int, sound);
    QFETCH(QString, then);
    const Sound s = Sound(sound);
    FakeSounds *fake = fakeSoundsReset();
    QVERIFY(fake);
    const int aliveBefore = fake->alive;

    Window t(ThroughFakePlugin);
    QVERIFY(t.dir.isValid());
    const QByteArray format = fmtChunk(1, 2, 22050, 16);
    const QByteArray samples = chunk("data", QByteArray(400, '\x22'));
    const QByteArray tags = chunk("LIST", "INFO" + QByteArray(16 * 1024, 't'));
    t.choose(s, t.file(QStringLiteral("tagged.wav"), riff(format + tags + samples)));
    QVERIFY(t.note(s)->isHidden());
    const QString copy = t.chosen(s).value(0);
    fake->loads = FakeSounds::Held;
    t.play(s);
    QCOMPARE(fake->sources.size(), 1);
    QCOMPARE(readBytes(fake->sources.at(0)), riff(format + samples));

    QString taker; // a file that took the folder's name
    const auto removeTaker = qScopeGuard([&] {
        if (!taker.isEmpty())
            QFile::remove(taker);
    });
    fake->loads = FakeSounds::AtOnce;
    const QByteArray other = wave('\x33');
    if (then == "another file chosen") {
        t.choose(s, t.file(QStringLiteral("other.wav"), other));
    } else if (then == "the dialog cancelled") {
        t.choose(s, QString());
    } else if (then == "the folder moved") {
        // A temp cleaner takes the folder, and a file its name: the next
        // play writes the copy in a new folder.
        taker = QFileInfo(copy).absolutePath();
        QVERIFY(QDir(taker).removeRecursively());
        writeBytes(taker, "someone else's");
    } else {
        // A temp cleaner takes the folder: the next play makes it again
        // under the same name, the copy read through it anew.
        QVERIFY(QDir(QFileInfo(copy).absolutePath()).removeRecursively());
    }
    t.play(s);
    FakeSounds::runPosted();
    QCOMPARE(fake->ended, 0);

    // The window goes on: the sound chosen now is loaded and played (the
    // cancel's silence is never played).
    if (then == "another file chosen") {
        QCOMPARE(fake->sources.size(), 2);
        QCOMPARE(readBytes(fake->sources.at(1)), other);
    } else if (then == "the dialog cancelled") {
        QCOMPARE(fake->sources.size(), 1);
        QCOMPARE(t.current(s), silence);
    } else {
        QCOMPARE(fake->sources.size(), 2);
        QCOMPARE(readBytes(fake->sources.at(1)), riff(format + samples));
        if (then == "the folder moved")
            QVERIFY(QFileInfo(t.chosen(s).value(0)).absolutePath() != taker);
        else
            QCOMPARE(t.chosen(s).value(0), copy);
    }

    // The held load ends: the sound let go is ended then, not within its
    // own status change, and what is left is the sound chosen now.
    fake->finishLoading(true);
    QCOMPARE(fake->ended, 0);
    FakeSounds::runPosted();
    QCOMPARE(fake->endedLoading, 0);
    QCOMPARE(fake->endedWhileTold, 0);
    QCOMPARE(fake->ended, 1);
    QCOMPARE(fake->alive - aliveBefore, fake->sources.size() - 1);
}

void TestSounds::manyChoicesWhileLoadingKeepOneSound_data()
{
    QTest::addColumn<int>("sound");
    QTest::addColumn<int>("choices");
    QTest::addColumn<bool>("cancelled"); // the dialog cancelled after them
    QTest::addColumn<int>("loadsHeld");  // sounds made while the server takes none

    // Eight sounds let go may still load; the choice past them waits.
    QTest::newRow("key sound, 8 choices") << int(KeySound) << 8 << false << 8;
    QTest::newRow("key sound, 9 choices") << int(KeySound) << 9 << false << 8;
    QTest::newRow("key sound, 300 choices") << int(KeySound) << 300 << false << 8;
    QTest::newRow("pulse sound, 9 choices") << int(PulseSound) << 9 << false << 8;
    QTest::newRow("pulse sound, 9 choices, then cancelled") << int(PulseSound) << 9 << true << 8;
}

// A player who tries sound after sound while the audio server takes none (it
// is paused, or slow): each sound let go is kept while it loads, each holding
// a stream of the server, so only a few loads start; the last choice waits
// and is loaded once the server answers and the sounds let go are ended.
// The streams and memory the sounds hold then come back to one sound's,
// however many choices went before, and that sound plays.
void TestSounds::manyChoicesWhileLoadingKeepOneSound()
{
    QFETCH(int, sound);
    QFETCH(int, choices);
    QFETCH(bool, cancelled);
    QFETCH(int, loadsHeld);
    const Sound s = Sound(sound);
    FakeSounds *fake = fakeSoundsReset();
    QVERIFY(fake);
    const int aliveBefore = fake->alive;

    Window t(ThroughFakePlugin);
    QVERIFY(t.dir.isValid());
    const QString path = t.dir.filePath(QStringLiteral("mine.wav"));
    // Each choice's bytes of its own, so each is a copy of its own.
    const auto bytesOf = [](int choice) {
        return riff(fmtChunk(1, 1, 22050, 16) + chunk("data", le16(choice).repeated(200)));
    };
    fake->loads = FakeSounds::Held;
    for (int choice = 1; choice <= choices; ++choice) {
        writeBytes(path, bytesOf(choice));
        t.choose(s, path);
        // The panel's preview plays the sound chosen.
        s == KeySound ? t.w.audioUploadedAudio() : t.w.audioUploadedAudioPulse();
        FakeSounds::runPosted();
    }
    if (cancelled)
        t.choose(s, QString());
    FakeSounds::runPosted();
    QCOMPARE(fake->sources.size(), loadsHeld);
    QCOMPARE(fake->alive - aliveBefore, loadsHeld);
    QCOMPARE(fake->ended, 0);

    // The server answers: the sounds let go are ended, and the last choice,
    // when it waited, is loaded then and played once loaded.
    const bool lastWaited = choices > loadsHeld;
    fake->finishLoading(true);
    FakeSounds::runPosted();
    const int loads = loadsHeld + (lastWaited && !cancelled ? 1 : 0);
    const int kept = cancelled ? 0 : 1;
    QCOMPARE(fake->sources.size(), loads);
    QCOMPARE(fake->alive - aliveBefore, kept);
    QCOMPARE(fake->ended, loads - kept);
    // The sounds let go were ended before the last choice took their place.
    QCOMPARE(fake->mostAlive - aliveBefore, loadsHeld);
    QCOMPARE(fake->endedLoading, 0);
    QCOMPARE(fake->endedWhileTold, 0);
    QVERIFY(t.note(s)->isHidden());
    const QByteArray last = bytesOf(choices);
    if (!cancelled) {
        QCOMPARE(readBytes(fake->sources.last()), last);
        QVERIFY(!fake->played.isEmpty());
        QCOMPARE(fake->played.last(), fake->sources.last());
    }

    // The next key press (or explosion) and the preview play the last choice
    // (the cancel's silence plays nothing).
    fake->played.clear();
    t.play(s);
    QCOMPARE(fake->played.isEmpty(), cancelled);
    for (const QString &played : qAsConst(fake->played))
        QCOMPARE(readBytes(played), last);
    QCOMPARE(fake->sources.size(), loads);
}

void TestSounds::aSoundThatFailedToLoadSaysSoAndLoadsWhenWrittenAgain_data()
{
    QTest::addColumn<int>("sound");
    QTest::addColumn<QString>("load");     // how its first load ends
    QTest::addColumn<bool>("folderTaken"); // else the copy alone is taken

    for (const char *load : {"held, then failed", "failed as it was made", "held, then ready"}) {
        QTest::addRow("key sound %s, its copy taken", load) << int(KeySound) << load << false;
        QTest::addRow("pulse sound %s, its folder taken", load) << int(PulseSound) << load << true;
    }
    QTest::newRow("key sound held, then failed, its folder taken")
        << int(KeySound) << "held, then failed" << true;
    QTest::newRow("pulse sound held, then failed, its copy taken")
        << int(PulseSound) << "held, then failed" << false;
}

// A sound whose copy could not be loaded says so in its panel (one that
// loads says nothing) and is not loaded again while its copy stays as it
// was; once a temp cleaner took the copy and the next play wrote it again
// (at the same path), it loads anew, and the sound before it is ended.
void TestSounds::aSoundThatFailedToLoadSaysSoAndLoadsWhenWrittenAgain()
{
    QFETCH(int, sound);
    QFETCH(QString, load);
    QFETCH(bool, folderTaken);
    const Sound s = Sound(sound);
    FakeSounds *fake = fakeSoundsReset();
    QVERIFY(fake);
    const int aliveBefore = fake->alive;
    const bool fails = load != "held, then ready";

    Window t(ThroughFakePlugin);
    QVERIFY(t.dir.isValid());
    const QByteArray mine = wave('\x44');
    t.choose(s, t.file(QStringLiteral("mine.wav"), mine));
    const QString copy = t.chosen(s).value(0);
    if (load == "failed as it was made") {
        fake->loads = FakeSounds::FailsAtOnce;
        t.play(s);
    } else {
        fake->loads = FakeSounds::Held;
        t.play(s);
        QVERIFY(t.note(s)->isHidden());
        fake->finishLoading(fails ? false : true);
    }
    QCOMPARE(fake->sources.size(), 1);
    QCOMPARE(t.note(s)->isHidden(), !fails);
    if (fails)
        QCOMPARE(t.note(s)->text(), QStringLiteral("The sound is not played: it could not be loaded."));
    t.play(s);
    QCOMPARE(fake->sources.size(), 1);
    QCOMPARE(t.note(s)->isHidden(), !fails);

    if (folderTaken)
        QVERIFY(QDir(QFileInfo(copy).absolutePath()).removeRecursively());
    else
        QVERIFY(QFile::remove(copy));
    fake->loads = FakeSounds::AtOnce;
    t.play(s);
    QCOMPARE(t.chosen(s).value(0), copy);
    QCOMPARE(fake->sources.size(), 2);
    QCOMPARE(readBytes(fake->sources.at(1)), mine);
    QVERIFY(t.note(s)->isHidden());
    FakeSounds::runPosted();
    QCOMPARE(fake->ended, 1);
    QCOMPARE(fake->alive - aliveBefore, 1);
    QCOMPARE(fake->endedLoading, 0);
    QCOMPARE(fake->endedWhileTold, 0);
}

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
