// What the player's own sounds cost when chosen again and again: a 10 MiB
// WAV (a minute of CD-quality stereo, the largest the check takes) chosen
// 40 times as the key sound and as the pulse sound, each choice followed by
// its preview, through the real sound plugin. Rows: the same file each time,
// and a file of new bytes each time.
//
// Reported per row: the resident memory after the first choice and its play,
// and after every tenth, over what the window held before; the loaded sounds
// and the kept copies are what the growth shows. Run a row alone (its tag as
// the argument) for figures that no earlier row's freed memory blurs. On a machine without an audio output the plugin
// loads nothing, and the rows show only the copies. On a machine without a
// sound card, a PulseAudio server with a null sink serves as the output:
//     pulseaudio --start -n --load=module-null-sink --load=module-native-protocol-unix

#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "processcost.h"
#include "windowfixture.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A 16-bit stereo WAV of 44,100 Hz filling 10 MiB, its samples a tone that
// `variant` shifts, so two variants differ in their bytes.
QByteArray tenMebibyteWave(int variant)
{
    const int total = 10 * 1024 * 1024;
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

} // namespace

class BenchSounds : public QObject
{
    Q_OBJECT

private slots:
    void fortyChoices_data();
    void fortyChoices();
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

QTEST_MAIN(BenchSounds)
#include "bench_sounds.moc"
