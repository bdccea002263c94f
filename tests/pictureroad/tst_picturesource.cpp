#include "gifcodes.h"
#include "pictureroad/picturesource.h"
#include "pictureroad/pictureroad.h"
#include "picturesupport.h"
#include "wallpaperlabel.h"
#include "worstpictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

// A picked picture's bytes as its decoders read them: at any offset, in
// chunks, from memory or from an open descriptor, the same bytes.

namespace {

// Bytes that differ at every offset within a few chunks.
QByteArray patterned(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

// A source of `bytes` in memory, or of a file holding them, opened.
PictureSource sourceOf(const QByteArray &bytes, bool fromFile, QTemporaryDir &dir)
{
    if (!fromFile)
        return PictureSource(bytes);
    const QString name = dir.filePath(QStringLiteral("picture"));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return PictureSource();
    file.close();
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
    return fd < 0 ? PictureSource() : PictureSource::ofDescriptor(fd, bytes.size());
}

// What a reader gives, front to back, taking `take` bytes at a time (0:
// the reader's own chunks), skipping `skip` bytes after each `take`.
QByteArray readThrough(SourceReader &reader, int take, int skip)
{
    QByteArray out;
    for (int steps = 0; steps < 100000; ++steps) {
        if (take == 0) {
            const QByteArray &chunk = reader.next();
            if (chunk.isEmpty())
                break;
            out += chunk;
        } else {
            QByteArray part(take, '\0');
            const qint64 got = reader.take(part.data(), take);
            out += part.left(int(got));
            if (got < take)
                break;
        }
        if (skip > 0) {
            reader.skip(skip);
            out += QByteArray(skip, '-');
        }
    }
    return out;
}

// What readThrough gives of `bytes` read whole.
QByteArray expected(const QByteArray &bytes, int take, int skip)
{
    if (skip == 0)
        return bytes;
    const int each = take == 0 ? int(SourceReader::chunkBytes) : take;
    QByteArray out;
    for (int at = 0; at < bytes.size(); at += each + skip) {
        out += bytes.mid(at, each);
        if (at + each >= bytes.size() && take != 0)
            break; // the reader stops at its first short take
        out += QByteArray(skip, '-');
    }
    return out;
}

} // namespace

class TestPictureSource : public QObject
{
    Q_OBJECT

private slots:
    void readsTheSameBytes_data();
    void readsTheSameBytes();
    void aFileCutShortEndsWhereItEnds();
    void aFileThatFailsToReadSaysSo();
    void roadsReadAChunkAtATime_data();
    void roadsReadAChunkAtATime();
};

void TestPictureSource::readsTheSameBytes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<int>("take"); // 0: chunk by chunk
    QTest::addColumn<int>("skip");
    const int chunk = int(SourceReader::chunkBytes);
    for (const bool fromFile : {false, true}) {
        const char *where = fromFile ? "file" : "memory";
        QTest::addRow("%s, chunks", where) << 3 * chunk + 17 << fromFile << 0 << 0;
        QTest::addRow("%s, a chunk exactly", where) << chunk << fromFile << 0 << 0;
        QTest::addRow("%s, empty", where) << 0 << fromFile << 0 << 0;
        // A PNG's reads: an 8-byte header, a chunk's data, its check value.
        QTest::addRow("%s, small takes across chunks", where) << 2 * chunk + 5 << fromFile << 13 << 0;
        QTest::addRow("%s, takes larger than a chunk", where)
            << 5 * chunk + 3 << fromFile << chunk + 1000 << 0;
        // A JPEG's skips: within the chunk read ahead, and past it.
        QTest::addRow("%s, skips within a chunk", where) << 2 * chunk << fromFile << 100 << 900;
        QTest::addRow("%s, skips past chunks", where)
            << 6 * chunk << fromFile << 10 << 2 * chunk + 3;
        QTest::addRow("%s, chunks after skips", where) << 4 * chunk << fromFile << 0 << chunk / 2;
    }
}

void TestPictureSource::readsTheSameBytes()
{
    QFETCH(int, size);
    QFETCH(bool, fromFile);
    QFETCH(int, take);
    QFETCH(int, skip);
    QTemporaryDir dir;
    const QByteArray bytes = patterned(size);
    const PictureSource source = sourceOf(bytes, fromFile, dir);
    QCOMPARE(source.size(), qint64(size));
    QCOMPARE(source.all(), bytes);
    SourceReader reader(source);
    QCOMPARE(readThrough(reader, take, skip), expected(bytes, take, skip));
    QVERIFY(!reader.failed());
    // A read at any offset gives the bytes there; none past the end.
    for (const qint64 at : {qint64(0), qint64(size / 3), qint64(size) - 1, qint64(size)}) {
        if (at < 0)
            continue;
        QByteArray part(100, '\0');
        const qint64 got = source.read(at, part.data(), part.size());
        QCOMPARE(got, qMin<qint64>(100, size - at));
        QCOMPARE(part.left(int(got)), bytes.mid(int(at), 100));
    }
}

// A file cut short after it was opened (another program writing it) reads
// up to where it ends now, and its readers end there: no bytes made up.
void TestPictureSource::aFileCutShortEndsWhereItEnds()
{
    QTemporaryDir dir;
    const QByteArray bytes = patterned(3 * int(SourceReader::chunkBytes));
    const PictureSource source = sourceOf(bytes, true, dir);
    QVERIFY(source.size() == bytes.size());
    const int kept = int(SourceReader::chunkBytes) + 10;
    QVERIFY(::truncate(QFile::encodeName(dir.filePath(QStringLiteral("picture"))).constData(), kept) == 0);
    QCOMPARE(source.all(), bytes.left(kept));
    SourceReader chunks(source);
    QCOMPARE(readThrough(chunks, 0, 0), bytes.left(kept));
    SourceReader takes(source);
    QCOMPARE(readThrough(takes, 1000, 0), bytes.left(kept));
    QVERIFY(!chunks.failed() && !takes.failed());
}

// A descriptor that fails to read (here a folder's) gives nothing, and its
// readers say so.
void TestPictureSource::aFileThatFailsToReadSaysSo()
{
    QTemporaryDir dir;
    const int fd = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const PictureSource source = PictureSource::ofDescriptor(fd, 1000);
    QByteArray part(10, '\0');
    QCOMPARE(source.read(0, part.data(), part.size()), qint64(-1));
    QVERIFY(source.all().isEmpty());
    SourceReader chunks(source);
    QVERIFY(chunks.next().isEmpty());
    QVERIFY(chunks.failed());
    SourceReader takes(source);
    QCOMPARE(takes.take(part.data(), 5), qint64(0));
    QVERIFY(takes.failed());
}

void TestPictureSource::roadsReadAChunkAtATime_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("wallpaper"); // else a key
    QTest::addColumn<bool>("whole"); // read once, whole: a GIF
    const QByteArray png = worstpictures::png(QSize(2000, 2000), QByteArray(), 8, 0, 0);
    const QByteArray bmp = worstpictures::screenshot5kBmp();
    const QByteArray rle = worstpictures::rleBmpAtBound();
    const QByteArray gif = ditheredGif(QSize(600, 400));
    for (const bool wallpaper : {false, true}) {
        const char *const place = wallpaper ? "wallpaper" : "key";
        QTest::addRow("PNG, %s", place) << png << wallpaper << false;
        QTest::addRow("BMP of 16 bits, %s", place) << bmp << wallpaper << false;
        QTest::addRow("RLE8 BMP, %s", place) << rle << wallpaper << false;
        QTest::addRow("GIF, %s", place) << gif << wallpaper << true;
    }
}

// A still picture's road, its check and its decodes, reads the picked file
// a chunk at a time: the file is never held whole beside what is made of it.
// A GIF's walk reads every sub-block to the file's end: its road reads the
// file once, whole, and the walk and the decode read those bytes (a picked
// file is read twice in all: the pick's read-through, then this).
void TestPictureSource::roadsReadAChunkAtATime()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, wallpaper);
    QFETCH(bool, whole);
    picturesupport::Reads reads;
    const PictureSource counted = picturesupport::countedSource(bytes, reads);
    const auto yes = [] { return true; };
    const pictureroad::PlaceViews views =
        wallpaper ? pictureroad::forWallpaper(counted, wallpaperlabel::view,
                                              wallpaperlabel::nineAlignments, yes)
                  : pictureroad::forKey(counted, wallpaperlabel::keyView, yes);
    QVERIFY2(views.taken(), qPrintable(views.whyNot));
    QVERIFY(wallpaper ? !views.tileImage.isNull() : !views.frame.isEmpty());
    if (whole) {
        // Besides the first bytes, which say the format.
        QVERIFY2(reads.total >= bytes.size() && reads.total <= bytes.size() + 128,
                 qPrintable(QString::number(reads.total)));
    } else {
        QVERIFY2(reads.largest <= SourceReader::chunkBytes,
                 qPrintable(QString::number(reads.largest)));
    }
}

QTEST_GUILESS_MAIN(TestPictureSource)
#include "tst_picturesource.moc"
