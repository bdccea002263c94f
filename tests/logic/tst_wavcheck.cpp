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

// The extensible format's "fmt " body as sox writes it past two channels or
// 16 bits (a channel mask of 0; stereo editors write 3): 40 bytes, the
// extension's size 22, the valid bits, the mask, and the sub-format GUID.
const QByteArray guidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);

QByteArray extensibleBody(int subFormat, int channels = 2, int bits = 16, quint32 rate = 44100,
                          int validBits = -1, const QByteArray &tail = guidTail)
{
    return fmtBody(0xFFFE, channels, rate, bits) + le16(22) + le16(validBits < 0 ? bits : validBits)
           + le32(0) + le16(subFormat) + tail;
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
    void plainForm_data();
    void plainForm();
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
    QTest::addColumn<QString>("why"); // empty: accepted

    const QByteArray fmt = chunk("fmt ", fmtBody(1, 2, 44100, 16));
    const QByteArray data = chunk("data", samples);
    const QString notWave = "it is not a WAV file.";
    const QString cutShort = "it is cut short.";
    const QString damaged = "its format header is damaged.";
    const QString missingFormat = "its format header is missing.";
    const QString notPcm = "it is not a PCM WAV file.";
    const QString bits = "its samples are not 8 or 16 bits.";
    const QString channels = "it has more than two channels.";
    const QString rate = "its sample rate is not 8,000 to 48,000 Hz.";

    QTest::newRow("16-bit mono PCM") << goodWave() << "";
    QTest::newRow("fmt of 18 bytes") << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16) + le16(0)) + data)
                                     << "";
    QTest::newRow("LIST and junk first")
        << riff(chunk("LIST", "INFOabcd") + chunk("junk", "xy") + fmt + data) << "";
    QTest::newRow("odd data chunk last") << riff(chunk("fmt ", fmtBody(1, 1, 8000, 8)) + chunk("data", "abc"))
                                         << "";
    QTest::newRow("chunk after data") << riff(fmt + data + chunk("LIST", "INFO")) << "";

    QTest::newRow("empty") << QByteArray() << notWave;
    QTest::newRow("RIFF only") << QByteArray("RIFF") << notWave;
    QTest::newRow("RIFX") << QByteArray(goodWave()).replace(0, 4, "RIFX") << notWave;
    QTest::newRow("AVI form") << riff(fmt + data, "AVI ") << notWave;
    QTest::newRow("text") << QByteArray("hello world, this is not a sound") << notWave;
    QTest::newRow("no fmt") << riff(data) << missingFormat;
    QTest::newRow("no data") << riff(fmt) << "it has no sound data.";
    QTest::newRow("data before fmt") << riff(data + fmt) << missingFormat;
    QTest::newRow("two fmt chunks") << riff(fmt + fmt + data) << "it has two format headers.";
    // An extensible header without the extension that says what it holds.
    QTest::newRow("extensible too short")
        << riff(chunk("fmt ", fmtBody(0xFFFE, 2, 44100, 16) + le16(0)) + data) << damaged;
    QTest::newRow("block size wrong") << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16, 2)) + data)
                                      << damaged;
    QTest::newRow("fmt too short") << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16).left(14)) + data)
                                   << damaged;
    QTest::newRow("fmt cut off") << riff(fmt).left(30) << cutShort;
    {
        // The file ends inside its "fmt " chunk; in memory the bytes go on
        // with a sample size the output does not play. A check that reads
        // the chunk's fields without first finding its end inside the file
        // reads those and gives their reason instead.
        static const QByteArray whole = riff(chunk("fmt ", fmtBody(1, 2, 44100, 24)) + data);
        const int fmtBodyEnd = 12 + 8 + 16;
        QTest::newRow("fmt chunk ends past the end of the file")
            << QByteArray::fromRawData(whole.constData(), fmtBodyEnd - 2) << cutShort;
        QTest::newRow("fmt chunk ends one byte past the end of the file")
            << QByteArray::fromRawData(whole.constData(), fmtBodyEnd - 1) << cutShort;
    }
    QTest::newRow("chunk size past the end")
        << riff("LIST" + le32(0xFFFFFFF0u) + "INFO" + fmt + data) << cutShort;
    // RIFF pads a chunk of odd size with a byte, which the walk skips (the
    // copy is the plain form, which Qt's reader, skipping no pad byte,
    // reads as the check did).
    QTest::newRow("odd chunk before fmt") << riff(chunk("LIST", "INFOabc") + fmt + data) << "";
    QTest::newRow("odd chunk between fmt and data") << riff(fmt + chunk("junk", "x") + data) << "";
    QTest::newRow("fmt of 17 bytes") << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16) + '\0') + data)
                                     << "";
    // Without its pad byte, the walk reads "ata" and a size from the samples.
    QTest::newRow("odd chunk without its pad byte")
        << riff(fmt + chunk("junk", "x").chopped(1) + data) << cutShort;
    QTest::newRow("odd chunk whose pad byte is past the end, no data")
        << riff(fmt + chunk("junk", "x")).chopped(1) << "it has no sound data.";

    // The data chunk's size is what Qt's sample loader allocates and copies
    // by, and it waits for every byte the size names.
    const QByteArray fmt8 = chunk("fmt ", fmtBody(1, 1, 8000, 8));
    const QByteArray tail(100000, '\x80');
    QTest::newRow("data size FFFFFFFF") << riff(fmt8) + "data" + le32(0xFFFFFFFFu) + tail << cutShort;
    QTest::newRow("data size 7FFFFFF0") << riff(fmt8) + "data" + le32(0x7FFFFFF0u) + tail << cutShort;
    QTest::newRow("16 data bytes declared, none there") << riff(fmt8) + "data" + le32(16) << cutShort;
    QTest::newRow("data ends at the end of the file")
        << riff(fmt8) + "data" + le32(quint32(tail.size())) + tail << "";
    QTest::newRow("data ends one byte past the end")
        << riff(fmt8) + "data" + le32(quint32(tail.size() + 1)) + tail << cutShort;
    QTest::newRow("data empty") << riff(fmt + chunk("data", QByteArray())) << "it holds no sound.";
    QTest::newRow("data less than a block") << riff(fmt + chunk("data", "ab")) << "it holds no sound.";
    QTest::newRow("data a byte less than a block") << riff(fmt + chunk("data", "abc"))
                                                   << "it holds no sound.";
    QTest::newRow("data not whole blocks") << riff(fmt + chunk("data", "abcdef"))
                                           << "its sound data ends in part of a sample.";

    // What Qt's decoder and the audio output play: PCM of 8 or 16 bits, one
    // or two channels, 8,000 to 48,000 samples a second; a row each side of
    // every bound.
    const struct
    {
        const char *name;
        int format, channels;
        quint32 rate;
        int bits;
        QString why;
    } formats[] = {
        {"8-bit mono at 8,000 Hz", 1, 1, 8000, 8, ""},
        {"8-bit stereo", 1, 2, 22050, 8, ""},
        {"16-bit stereo at 48,000 Hz", 1, 2, 48000, 16, ""},
        {"16-bit stereo at 44,100 Hz", 1, 2, 44100, 16, ""},
        {"24 bits", 1, 2, 44100, 24, bits},
        {"32 bits", 1, 1, 44100, 32, bits},
        {"12 bits", 1, 2, 44100, 12, bits},
        {"no channels", 1, 0, 44100, 16, "it has no channels."},
        {"three channels", 1, 3, 44100, 16, channels},
        {"8 channels of 32 bits at 96,000 Hz", 1, 8, 96000, 32, bits},
        {"8 channels of 32 bits at 384,000 Hz", 1, 8, 384000, 32, bits},
        {"8 channels of 16 bits", 1, 8, 44100, 16, channels},
        {"7,999 Hz", 1, 1, 7999, 16, rate},
        {"48,001 Hz", 1, 2, 48001, 16, rate},
        {"96,000 Hz", 1, 2, 96000, 16, rate},
        {"rate 0", 1, 2, 0, 16, rate},
        {"format 0", 0, 2, 44100, 16, notPcm},
        {"float", 3, 2, 44100, 32, notPcm},
        {"ADPCM", 2, 2, 44100, 4, notPcm},
    };
    for (const auto &f : formats) {
        QTest::newRow(f.name) << riff(chunk("fmt ", fmtBody(f.format, f.channels, f.rate, f.bits,
                                                           f.channels * f.bits / 8 ? -1 : 2))
                                      + data)
                              << f.why;
    }
    // The extensible format names the samples' format in its sub-format:
    // PCM of what the output plays is taken (its copy is the plain form),
    // anything else refused as the plain format's would be.
    const QByteArray fact = chunk("fact", le32(24));
    const struct
    {
        const char *name;
        QByteArray body;
        QString why;
    } extensibles[] = {
        {"extensible PCM, 16-bit stereo", extensibleBody(1), ""},
        {"extensible PCM, 16-bit mono at 48,000 Hz", extensibleBody(1, 1, 16, 48000), ""},
        {"extensible PCM, 8-bit mono at 8,000 Hz", extensibleBody(1, 1, 8, 8000), ""},
        {"extensible PCM, 8-bit stereo", extensibleBody(1, 2, 8, 22050), ""},
        {"extensible PCM, 12 valid bits of 16", extensibleBody(1, 2, 16, 44100, 12), ""},
        {"extensible PCM, 17 valid bits of 16", extensibleBody(1, 2, 16, 44100, 17), damaged},
        {"extensible PCM, a longer extension", extensibleBody(1) + le16(0), ""},
        {"extensible PCM, 24 bits", extensibleBody(1, 2, 24), bits},
        {"extensible PCM, 32 bits", extensibleBody(1, 1, 32), bits},
        {"extensible PCM, three channels", extensibleBody(1, 3), channels},
        {"extensible PCM, 96,000 Hz", extensibleBody(1, 2, 16, 96000), rate},
        {"extensible float", extensibleBody(3, 2, 32), notPcm},
        {"extensible float, 16 bits", extensibleBody(3, 2, 16), notPcm},
        {"extensible ADPCM", extensibleBody(2, 2, 16), notPcm},
        {"extensible, a GUID of another family", extensibleBody(1, 2, 16, 44100, -1,
                                                                QByteArray(14, '\x11')),
         notPcm},
        {"extensible, the extension's size 0", extensibleBody(1).replace(16, 2, le16(0)), damaged},
        {"extensible, the GUID cut off", extensibleBody(1).chopped(2), damaged},
    };
    for (const auto &e : extensibles)
        QTest::newRow(e.name) << riff(chunk("fmt ", e.body) + fact + data) << e.why;
}

void TestWavCheck::header()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    const Checked<QByteArray> checked = wavcheck::check(bytes);
    QCOMPARE(checked.good(), why.isEmpty());
    QCOMPARE(checked.whyNot(), why);
    if (checked)
        QCOMPARE(*checked, bytes);
    // What the check refuses has no plain form; what it takes has one the
    // check takes again (plainForm's rows say what it holds).
    const QByteArray plain = wavcheck::plainForm(bytes);
    QCOMPARE(plain.isEmpty(), !checked);
    if (checked)
        QVERIFY(wavcheck::check(plain));
}

void TestWavCheck::plainForm_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("plain");

    // 16-bit stereo, 16-bit mono, 8-bit stereo, and an odd count of 8-bit
    // mono samples (RIFF pads the data chunk to an even size).
    const QByteArray fmt16s = chunk("fmt ", fmtBody(1, 2, 44100, 16));
    const QByteArray fmt16m = chunk("fmt ", fmtBody(1, 1, 22050, 16));
    const QByteArray fmt8s = chunk("fmt ", fmtBody(1, 2, 11025, 8));
    const QByteArray fmt8m = chunk("fmt ", fmtBody(1, 1, 8000, 8));
    const QByteArray odd("\x81\x7f\x90", 3);
    const QByteArray data = chunk("data", samples);
    const QByteArray plain16s = riff(fmt16s + data);
    const QByteArray plain8m = riff(fmt8m + chunk("data", odd));
    // Qt's reader skips at most 16 KiB of a chunk at each read of the file.
    const QByteArray list16k = chunk("LIST", "INFO" + QByteArray(16 * 1024 - 4, 't'));
    const QByteArray junk64k = chunk("JUNK", QByteArray(64 * 1024, '\0'));

    QTest::newRow("already plain") << plain16s << plain16s;
    QTest::newRow("a 16 KiB LIST before data, 16-bit stereo") << riff(fmt16s + list16k + data) << plain16s;
    QTest::newRow("a 16 KiB LIST before fmt, 16-bit mono")
        << riff(list16k + fmt16m + data) << riff(fmt16m + data);
    QTest::newRow("a 64 KiB JUNK before fmt, 8-bit stereo")
        << riff(junk64k + fmt8s + data) << riff(fmt8s + data);
    QTest::newRow("a 64 KiB JUNK before data, odd 8-bit mono")
        << riff(fmt8m + junk64k + chunk("data", odd)) << plain8m;
    const QByteArray quiet = chunk("data", QByteArray(9, '\x80'));
    QTest::newRow("silence behind a 16 KiB LIST") << riff(fmt8m + list16k + quiet) << riff(fmt8m + quiet);
    QTest::newRow("bext, fact and LIST before data")
        << riff(chunk("bext", QByteArray(602, 'b')) + fmt16s + chunk("fact", le32(24))
                + chunk("LIST", "INFOabcd") + data)
        << plain16s;
    QTest::newRow("an odd chunk with its pad byte after data")
        << riff(fmt16s + data + chunk("LIST", "INFOabc") + chunk("junk", "xy")) << plain16s;
    QTest::newRow("odd data with its pad byte, then a chunk")
        << riff(fmt8m + chunk("data", odd) + chunk("LIST", "INFO")) << plain8m;
    QTest::newRow("odd data without its pad byte") << riff(fmt8m) + "data" + le32(3) + odd << plain8m;
    QTest::newRow("bytes after the data that are no chunk")
        << riff(fmt16s + data) + QByteArray(5, 'z') << plain16s;
    QTest::newRow("fmt of 18 bytes")
        << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16) + le16(0)) + data) << plain16s;
    QTest::newRow("fmt of 40 bytes, 8-bit mono")
        << riff(chunk("fmt ", fmtBody(1, 1, 8000, 8) + le16(22) + QByteArray(22, 'e'))
                + chunk("data", odd))
        << plain8m;
    // The header's fields that the check does not read are written anew.
    QByteArray wrongByteRate = plain16s;
    wrongByteRate.replace(12 + 8 + 8, 4, le32(0));
    QTest::newRow("a byte rate of 0") << wrongByteRate << plain16s;
    QByteArray wrongRiffSize = riff(fmt16s + list16k + data);
    wrongRiffSize.replace(4, 4, le32(0xFFFFFFFFu));
    QTest::newRow("a RIFF size past the end") << wrongRiffSize << plain16s;
    // The extensible form, as editors write it, becomes the plain one.
    QTest::newRow("extensible, 16-bit stereo, with a fact chunk")
        << riff(chunk("fmt ", extensibleBody(1)) + chunk("fact", le32(24)) + data) << plain16s;
    QTest::newRow("extensible, odd 8-bit mono")
        << riff(chunk("fmt ", extensibleBody(1, 1, 8, 8000)) + chunk("data", odd)) << plain8m;
    // Chunks of odd size with their pad bytes before the samples.
    QTest::newRow("an odd LIST before fmt, odd junk before data")
        << riff(chunk("LIST", "INFOabc") + fmt16s + chunk("junk", "x") + data) << plain16s;
    QTest::newRow("a 16 KiB odd LIST before data")
        << riff(fmt8m + chunk("LIST", "INFO" + QByteArray(16 * 1024 + 1, 't')) + chunk("data", odd))
        << plain8m;
    {
        // Walked with pad bytes: a junk chunk of one byte, "fmt " and a data
        // chunk that covers the rest. Walked without (as Qt's reader walks):
        // the junk chunk ends a byte earlier, its neighbour's bytes make a
        // skip of 0x1020 bytes, and there, inside the first data, waits a
        // data chunk of FFFFFFFF. The copy holds the samples the check saw,
        // in a file Qt's reader walks as the check did.
        const QByteArray fmt8 = chunk("fmt ", fmtBody(1, 1, 8000, 8));
        const QByteArray hidden = fmt8 + "data" + le32(0xFFFFFFFFu) + QByteArray(1000, '\x80');
        QByteArray shown = chunk("junk", "x") + fmt8;
        const int qtNext = 12 + 9 + 8 + 0x1020; // where Qt's reader looks for its next chunk
        const int dataBody = 12 + shown.size() + 8;
        const QByteArray samples = QByteArray(qtNext - dataBody, '\x80') + hidden;
        shown += chunk("data", samples);
        QTest::newRow("an odd chunk hiding a data chunk from Qt's reader")
            << riff(shown) << riff(fmt8 + chunk("data", samples));
    }
}

// The program's copy of a chosen sound: RIFF, a 16-byte PCM "fmt " chunk and
// a "data" chunk of the same samples, nothing else; the check and the
// silence test read it as they read the file.
void TestWavCheck::plainForm()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, plain);
    QVERIFY(wavcheck::check(bytes));
    const QByteArray made = wavcheck::plainForm(bytes);
    QCOMPARE(made, plain);
    QVERIFY(wavcheck::check(made));
    QCOMPARE(wavcheck::plainForm(made), made);
    QCOMPARE(wavcheck::isSilentPcmWave(made), wavcheck::isSilentPcmWave(bytes));
}

void TestWavCheck::file_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size"); // of a "sized" file
    QTest::addColumn<QString>("why"); // empty: accepted
    QTest::newRow("wave file") << "wave" << qint64(0) << "";
    QTest::newRow("link to a wave file") << "link" << qint64(0) << "";
    QTest::newRow("no name") << "" << qint64(0) << "the file does not exist.";
    QTest::newRow("missing") << "missing" << qint64(0) << "the file does not exist.";
    QTest::newRow("directory") << "directory" << qint64(0) << "it is a folder.";
    QTest::newRow("empty") << "empty" << qint64(0) << "it is not a WAV file.";
    QTest::newRow("junk") << "junk" << qint64(0) << "it is cut short.";
    QTest::newRow("data past the end") << "past" << qint64(0) << "it is cut short.";
    // The bound of a sound file: 10 MiB.
    QTest::newRow("10 MiB") << "sized" << qint64(10 * 1024 * 1024) << "";
    QTest::newRow("10 MiB and a byte") << "sized" << qint64(10 * 1024 * 1024 + 1)
                                       << "the file is larger than 10 MB.";
    QTest::newRow("fifo") << "fifo" << qint64(0) << "it is not a plain file.";
}

void TestWavCheck::file()
{
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString wave = dir.filePath("a.wav");
    QByteArray written = goodWave();
    writeBytes(wave, written);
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
    } else if (kind == "empty" || kind == "junk" || kind == "past") {
        path = dir.filePath(kind + ".wav");
        QByteArray bytes;
        if (kind == "junk")
            bytes = QByteArray("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24);
        if (kind == "past") {
            // A good header whose data chunk claims more than the file holds.
            bytes = riff(chunk("fmt ", fmtBody(1, 1, 8000, 8))) + "data" + le32(0xFFFFFFFFu)
                    + QByteArray(100000, '\x80');
        }
        writeBytes(path, bytes);
    } else if (kind == "sized") {
        // A data chunk that fills the file to its size.
        path = dir.filePath(kind + ".wav");
        const QByteArray head = riff(chunk("fmt ", fmtBody(1, 1, 8000, 8)));
        written = head + "data" + le32(quint32(size - head.size() - 8));
        written += QByteArray(int(size - written.size()), '\x80');
        writeBytes(path, written);
    } else if (kind == "fifo") {
        path = dir.filePath("pipe.wav");
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    const Checked<QByteArray> bytes = wavcheck::readChecked(path);
    QCOMPARE(bytes.good(), why.isEmpty());
    QCOMPARE(bytes.whyNot(), why);
    // What was read is the whole file, as the check saw it.
    if (bytes)
        QCOMPARE(*bytes, written);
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
        QVERIFY2(wavcheck::check(file.readAll()), qPrintable(name));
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
    QTest::newRow("extensible PCM zeros") << riff(chunk("fmt ", extensibleBody(1)) + chunk("data", zeros)) << true;
    // A sound the program does not play is never taken for its silence.
    QTest::newRow("24-bit zeros") << riff(chunk("fmt ", fmtBody(1, 1, 48000, 24)) + chunk("data", zeros)) << false;
    QTest::newRow("extensible float zeros")
        << riff(chunk("fmt ", extensibleBody(3, 2, 32)) + chunk("data", zeros)) << false;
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
