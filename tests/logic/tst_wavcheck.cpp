#include "bytes.h"
#include "logic/wavcheck.h"
#include "resourcesinit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray c = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

QByteArray fmtBody(int format, int channels, quint32 rate, int bits, int blockAlign = -1)
{
    if (blockAlign < 0)
        blockAlign = channels * bits / 8;
    return le16(format) + le16(channels) + le32(rate) + le32(rate * quint32(blockAlign))
           + le16(blockAlign) + le16(bits);
}

QByteArray extensibleBody(int subFormat, int channels = 2, int bits = 16)
{
    const QByteArray guidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    return fmtBody(0xFFFE, channels, 44100, bits) + le16(22) + le16(bits) + le32(3)
           + le16(subFormat) + guidTail;
}

QByteArray riff(const QByteArray &chunks, const char *form = "WAVE")
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + QByteArray(form, 4) + chunks;
}

// Whole blocks of every PCM layout the rows use (blocks of 1, 2, 4, 6 and 8 bytes).
const QByteArray samples(96, '\x10');

QByteArray goodWave()
{
    return riff(chunk("fmt ", fmtBody(1, 1, 44100, 16)) + chunk("data", samples));
}

} // namespace

class TestWavCheck : public QObject
{
    Q_OBJECT

private slots:
    void header_data();
    void header();
    void file_data();
    void file();
    void theProgramsOwnSoundsPass();
    void silence_data();
    void silence();
    void silentFile();
    void onlyTheProgramsSilenceIsSilent();
};

void TestWavCheck::header_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");

    const QByteArray fmt = chunk("fmt ", fmtBody(1, 2, 44100, 16));
    const QByteArray data = chunk("data", samples);

    QTest::newRow("16-bit mono PCM") << goodWave() << true;
    QTest::newRow("8-bit stereo PCM") << riff(chunk("fmt ", fmtBody(1, 2, 8000, 8)) + data) << true;
    QTest::newRow("24-bit PCM") << riff(chunk("fmt ", fmtBody(1, 2, 48000, 24)) + data) << true;
    QTest::newRow("fmt of 18 bytes") << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16) + le16(0)) + data)
                                     << true;
    QTest::newRow("LIST and junk first")
        << riff(chunk("LIST", "INFOabcd") + chunk("junk", "xy") + fmt + data) << true;
    QTest::newRow("extensible PCM") << riff(chunk("fmt ", extensibleBody(1)) + data) << true;
    QTest::newRow("odd data chunk last") << riff(chunk("fmt ", fmtBody(1, 1, 8000, 8)) + chunk("data", "abc"))
                                         << true;
    QTest::newRow("chunk after data") << riff(fmt + data + chunk("LIST", "INFO")) << true;

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("RIFF only") << QByteArray("RIFF") << false;
    QTest::newRow("RIFX") << QByteArray(goodWave()).replace(0, 4, "RIFX") << false;
    QTest::newRow("AVI form") << riff(fmt + data, "AVI ") << false;
    QTest::newRow("text") << QByteArray("hello world, this is not a sound") << false;
    QTest::newRow("no fmt") << riff(data) << false;
    QTest::newRow("no data") << riff(fmt) << false;
    QTest::newRow("data before fmt") << riff(data + fmt) << false;
    QTest::newRow("two fmt chunks") << riff(fmt + fmt + data) << false;
    QTest::newRow("float") << riff(chunk("fmt ", fmtBody(3, 2, 44100, 32)) + data) << false;
    QTest::newRow("ADPCM") << riff(chunk("fmt ", fmtBody(2, 2, 44100, 4, 2048)) + data) << false;
    QTest::newRow("extensible float") << riff(chunk("fmt ", extensibleBody(3, 2, 32)) + data) << false;
    QTest::newRow("extensible too short")
        << riff(chunk("fmt ", fmtBody(0xFFFE, 2, 44100, 16) + le16(0)) + data) << false;
    QTest::newRow("no channels") << riff(chunk("fmt ", fmtBody(1, 0, 44100, 16, 2)) + data) << false;
    QTest::newRow("nine channels") << riff(chunk("fmt ", fmtBody(1, 9, 44100, 16)) + data) << false;
    QTest::newRow("rate 0") << riff(chunk("fmt ", fmtBody(1, 2, 0, 16)) + data) << false;
    QTest::newRow("rate too high") << riff(chunk("fmt ", fmtBody(1, 2, 400000, 16)) + data) << false;
    QTest::newRow("12 bits") << riff(chunk("fmt ", fmtBody(1, 2, 44100, 12, 4)) + data) << false;
    QTest::newRow("block size wrong") << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16, 2)) + data)
                                      << false;
    QTest::newRow("fmt too short") << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16).left(14)) + data)
                                   << false;
    QTest::newRow("fmt cut off") << riff(fmt).left(30) << false;
    QTest::newRow("chunk size past the end")
        << riff("LIST" + le32(0xFFFFFFF0u) + "INFO" + fmt + data) << false;
    // Qt's reader skips no pad byte after an odd chunk, so it would read the
    // chunks after one at other places than the check.
    QTest::newRow("odd chunk before fmt") << riff(chunk("LIST", "INFOabc") + fmt + data) << false;
    QTest::newRow("odd chunk between fmt and data") << riff(fmt + chunk("junk", "x") + data) << false;
    QTest::newRow("fmt of 17 bytes") << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16) + '\0') + data)
                                     << false;
    {
        // Read with pad bytes: a junk chunk, "fmt " and a data chunk that
        // covers the rest. Read without (as Qt does): the junk chunk ends one
        // byte earlier, its neighbour's bytes make a skip of 0x1020 bytes,
        // and there, inside the first data, waits a data chunk of FFFFFFFF.
        const QByteArray hidden = chunk("fmt ", fmtBody(1, 1, 8000, 8)) + "data"
                                  + le32(0xFFFFFFFFu) + QByteArray(1000, '\x80');
        QByteArray shown = chunk("junk", "x") + chunk("fmt ", fmtBody(1, 1, 8000, 8));
        const int qtNext = 12 + 9 + 8 + 0x1020; // where Qt reads its next chunk
        const int dataBody = 12 + shown.size() + 8;
        shown += "data" + le32(quint32(qtNext - dataBody + hidden.size()))
                 + QByteArray(qtNext - dataBody, '\x80') + hidden;
        QTest::newRow("odd chunk hiding a data chunk from the check") << riff(shown) << false;
    }

    // The data chunk's size is what Qt's sample loader allocates and copies by.
    const QByteArray fmt8 = chunk("fmt ", fmtBody(1, 1, 8000, 8));
    const QByteArray tail(100000, '\x80');
    QTest::newRow("data size FFFFFFFF") << riff(fmt8) + "data" + le32(0xFFFFFFFFu) + tail << false;
    QTest::newRow("data size 7FFFFFF0") << riff(fmt8) + "data" + le32(0x7FFFFFF0u) + tail << false;
    QTest::newRow("16 data bytes declared, none there") << riff(fmt8) + "data" + le32(16) << false;
    QTest::newRow("data ends at the end of the file")
        << riff(fmt8) + "data" + le32(quint32(tail.size())) + tail << true;
    QTest::newRow("data ends one byte past the end")
        << riff(fmt8) + "data" + le32(quint32(tail.size() + 1)) + tail << false;
    QTest::newRow("data empty") << riff(fmt + chunk("data", QByteArray())) << false;
    QTest::newRow("data less than a block") << riff(fmt + chunk("data", "ab")) << false;
    QTest::newRow("data not whole blocks") << riff(fmt + chunk("data", "abcdef")) << false;
}

void TestWavCheck::header()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QCOMPARE(wavcheck::isPcmWave(bytes), accepted);
}

void TestWavCheck::file_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("wave file") << "wave" << true;
    QTest::newRow("link to a wave file") << "link" << true;
    QTest::newRow("no name") << "" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("directory") << "directory" << false;
    QTest::newRow("empty") << "empty" << false;
    QTest::newRow("junk") << "junk" << false;
    QTest::newRow("data past the end") << "past" << false;
    QTest::newRow("over the bound") << "huge" << false;
    QTest::newRow("fifo") << "fifo" << false;
}

void TestWavCheck::file()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString wave = dir.filePath("a.wav");
    {
        QFile f(wave);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(goodWave());
    }
    QString path;
    if (kind == "wave") {
        path = wave;
    } else if (kind == "link") {
        path = dir.filePath("link.wav");
        QVERIFY(QFile::link(wave, path));
    } else if (kind == "missing") {
        path = dir.filePath("none.wav");
    } else if (kind == "directory") {
        path = dir.filePath("folder.wav");
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "empty" || kind == "junk" || kind == "huge" || kind == "past") {
        path = dir.filePath(kind + ".wav");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (kind == "junk")
            f.write("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24);
        if (kind == "past") {
            // A good header whose data chunk claims more than the file holds.
            f.write(riff(chunk("fmt ", fmtBody(1, 1, 8000, 8))) + "data" + le32(0xFFFFFFFFu));
            f.write(QByteArray(100000, '\x80'));
        }
        if (kind == "huge") {
            // A valid header on a file one byte over the bound (sparse: no disk used).
            f.write(goodWave());
            QVERIFY(f.resize(wavcheck::MaxBytes + 1));
        }
    } else if (kind == "fifo") {
        path = dir.filePath("pipe.wav");
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    QCOMPARE(wavcheck::isUsableSoundFile(path), accepted);
}

// The header check is no stricter than the sounds the program ships.
void TestWavCheck::theProgramsOwnSoundsPass()
{
    initPelmoraResources();
    const QDir sounds(QStringLiteral(":/new/prefix1"), QStringLiteral("*.wav"));
    QVERIFY(sounds.count() >= 10);
    for (const QString &name : sounds.entryList()) {
        QFile file(sounds.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(wavcheck::isPcmWave(file.readAll()), qPrintable(name));
    }
}

void TestWavCheck::silence_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("silent");

    const QByteArray fmt16 = chunk("fmt ", fmtBody(1, 2, 44100, 16));
    const QByteArray fmt8 = chunk("fmt ", fmtBody(1, 1, 8000, 8));
    const QByteArray zeros(96, '\0');
    QByteArray lastSampleSounds = zeros;
    lastSampleSounds[95] = '\x01';
    QTest::newRow("16-bit zeros") << riff(fmt16 + chunk("data", zeros)) << true;
    QTest::newRow("16-bit, the last byte not zero") << riff(fmt16 + chunk("data", lastSampleSounds)) << false;
    QTest::newRow("24-bit zeros") << riff(chunk("fmt ", fmtBody(1, 1, 48000, 24)) + chunk("data", zeros)) << true;
    QTest::newRow("extensible PCM zeros") << riff(chunk("fmt ", extensibleBody(1)) + chunk("data", zeros)) << true;
    // Unsigned 8-bit samples rest at 128; zeros are the lowest level.
    QTest::newRow("8-bit at 128") << riff(fmt8 + chunk("data", QByteArray(96, '\x80'))) << true;
    QTest::newRow("8-bit zeros") << riff(fmt8 + chunk("data", zeros)) << false;
    // Only the data chunk counts: bytes after it are no samples.
    QTest::newRow("zeros, then a loud chunk") << riff(fmt16 + chunk("data", zeros) + chunk("LIST", samples)) << true;
    QTest::newRow("not a PCM wave") << riff(chunk("fmt ", fmtBody(3, 1, 44100, 32)) + chunk("data", zeros)) << false;
    QTest::newRow("data past the end") << riff(fmt16) + "data" + le32(200) + zeros << false;
    QTest::newRow("no bytes") << QByteArray() << false;
}

void TestWavCheck::silence()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, silent);
    QCOMPARE(wavcheck::isSilentPcmWave(bytes), silent);
}

void TestWavCheck::silentFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString quiet = dir.filePath("quiet.wav");
    const QString loud = dir.filePath("loud.wav");
    for (const QString &path : {quiet, loud}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(riff(chunk("fmt ", fmtBody(1, 1, 44100, 16))
                     + chunk("data", path == quiet ? QByteArray(96, '\0') : samples)));
    }
    QVERIFY(wavcheck::isSilentSoundFile(quiet));
    QVERIFY(!wavcheck::isSilentSoundFile(loud));
    QVERIFY(!wavcheck::isSilentSoundFile(dir.filePath("none.wav")));
    QVERIFY(!wavcheck::isSilentSoundFile(QString()));
}

// The key and pulse sounds default to the program's silence, which the sound
// player skips; every other sound it ships is heard.
void TestWavCheck::onlyTheProgramsSilenceIsSilent()
{
    initPelmoraResources();
    const QDir sounds(QStringLiteral(":/new/prefix1"), QStringLiteral("*.wav"));
    QVERIFY(sounds.count() >= 10);
    for (const QString &name : sounds.entryList()) {
        QCOMPARE(wavcheck::isSilentSoundFile(sounds.filePath(name)),
                 name == QLatin1String("silence.wav"));
    }
}

QTEST_MAIN(TestWavCheck)
#include "tst_wavcheck.moc"
