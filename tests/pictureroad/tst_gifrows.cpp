// The first frame of a still GIF decoded row by row: its pixels those of
// Qt's reader (palettes, transparency, a frame laid at its offset or cut by
// the screen, codes that stop short or run past the frame, interlaced rows
// in their passes), its parts cut as asked, its averaged view, a stale
// decode stopped between rows, and a file read a chunk at a time, never held
// whole.

#include "bytes.h"
#include "gifcodes.h"
#include "pictureroad/areascale.h"
#include "pictureroad/gifread.h"
#include "pictureroad/gifrows.h"
#include "pictureroad/pictureroad.h"
#include "picturesupport.h"
#include "processcost.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

struct GifShape
{
    QSize screen;
    QRect frame;
    int globalBits = 2; // a palette of 2^bits colours; 0: none
    int localBits = 0;
    int background = 0;
    int transparent = -1;
    bool interlaced = false;
    int codeSize = 2;
    QVector<uchar> indices; // the frame's, row by row; fewer: codes cut short
};

QByteArray palette(int bits, int shift)
{
    QByteArray out;
    for (int i = 0; i < (1 << bits); ++i)
        out += QByteArray(1, char(i * 40 + shift)) + char(255 - i * 30) + char(i * 70 + shift);
    return out;
}

QByteArray gifOf(const GifShape &shape)
{
    const char screenFlags = shape.globalBits ? char(0x80 | (shape.globalBits - 1)) : '\0';
    QByteArray bytes = "GIF89a" + le16(shape.screen.width()) + le16(shape.screen.height())
                       + screenFlags + char(shape.background) + '\0';
    if (shape.globalBits)
        bytes += palette(shape.globalBits, 0);
    if (shape.transparent >= 0)
        bytes += QByteArray("\x21\xf9\x04\x01\0\0", 6) + char(shape.transparent) + '\0';
    char frameFlags = shape.interlaced ? 0x40 : 0;
    if (shape.localBits)
        frameFlags = char(frameFlags | 0x80 | (shape.localBits - 1));
    bytes += ',' + le16(shape.frame.x()) + le16(shape.frame.y()) + le16(shape.frame.width())
             + le16(shape.frame.height()) + frameFlags;
    if (shape.localBits)
        bytes += palette(shape.localBits, 9);
    return bytes + Lzw(shape.indices, shape.codeSize).data + ';';
}

QVector<uchar> pattern(const QSize &size, int colours, int count = -1)
{
    QVector<uchar> indices;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            indices << uchar((x * 7 + y * 11) % colours);
    }
    if (count >= 0)
        indices.resize(count);
    return indices;
}

GifShape plain(const QSize &size)
{
    GifShape shape;
    shape.screen = size;
    shape.frame = QRect(QPoint(0, 0), size);
    shape.indices = pattern(size, 4);
    return shape;
}

QImage qtRead(const QByteArray &bytes)
{
    return picturesupport::qtRead(bytes, "gif");
}

// The same pixels (their colour too where they are see-through), and alpha
// where Qt's reader gives it.
bool samePixels(const QImage &ours, const QImage &qts)
{
    if (ours.size() != qts.size() || ours.hasAlphaChannel() != qts.hasAlphaChannel())
        return false;
    const QImage a = ours.convertToFormat(QImage::Format_ARGB32);
    const QImage b = qts.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                qWarning("at %d, %d: %08x, Qt's reader %08x", x, y, a.pixel(x, y), b.pixel(x, y));
                return false;
            }
        }
    }
    return true;
}

} // namespace

class TestGifRows : public QObject
{
    Q_OBJECT

private slots:
    void pixelsAreQtReaders_data();
    void pixelsAreQtReaders();
    void partsAreCutOfTheScreen();
    void interlacedAveragesOutOfOrder();
    void otherScreensAreNotStreamed();
    void aStaleDecodeStopsBetweenRows_data();
    void aStaleDecodeStopsBetweenRows();
    void aStillGifsRoadAsksBeforeEveryRow();
    void rowsNoCodeWritesAreAskedFor();
    void aStaleCountStopsBeforeTheRows();
    void aFileIsReadAChunkAtATime_data();
    void aFileIsReadAChunkAtATime();
};

void TestGifRows::pixelsAreQtReaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QSize size(7, 5);
    QTest::newRow("plain") << gifOf(plain(size));
    GifShape colours = plain(QSize(40, 30));
    colours.globalBits = 8;
    colours.codeSize = 8;
    colours.indices = pattern(colours.screen, 256);
    QTest::newRow("256 colours, the table cleared when full") << gifOf(colours);
    // Qt's reader decodes the codes of the sub-block the file ends in.
    QTest::newRow("the file cut short in a sub-block of its codes") << gifOf(colours).chopped(100);
    GifShape transparent = plain(size);
    transparent.transparent = 1;
    QTest::newRow("transparent") << gifOf(transparent);
    GifShape unused = plain(size);
    unused.transparent = 200;
    QTest::newRow("a transparent index no pixel has") << gifOf(unused);
    GifShape offset = plain(QSize(9, 7));
    offset.frame = QRect(2, 3, 4, 3);
    offset.indices = pattern(offset.frame.size(), 4);
    offset.background = 2;
    QTest::newRow("offset frame on the background") << gifOf(offset);
    GifShape offsetTransparent = offset;
    offsetTransparent.transparent = 3;
    QTest::newRow("offset frame, transparent") << gifOf(offsetTransparent);
    GifShape cornered = offset;
    cornered.frame = QRect(5, 4, 4, 3);
    QTest::newRow("frame in the bottom right corner") << gifOf(cornered);
    GifShape local = offset;
    local.globalBits = 0;
    local.localBits = 3;
    local.codeSize = 3;
    local.indices = pattern(offset.frame.size(), 8);
    QTest::newRow("local palette alone, offset") << gifOf(local);
    GifShape both = plain(size);
    both.localBits = 3;
    both.codeSize = 3;
    both.indices = pattern(size, 8);
    QTest::newRow("local palette over the global one") << gifOf(both);
    GifShape past = plain(size);
    past.codeSize = 3;
    past.indices = pattern(size, 8);
    QTest::newRow("indices past the palette") << gifOf(past);
    GifShape short_ = plain(size);
    short_.indices = pattern(size, 4, 17);
    QTest::newRow("codes cut short mid row") << gifOf(short_);
    GifShape shortOffset = offsetTransparent;
    shortOffset.indices = pattern(shortOffset.frame.size(), 4, 5);
    QTest::newRow("codes cut short, offset, transparent") << gifOf(shortOffset);
    GifShape below = plain(QSize(6, 9));
    below.frame = QRect(0, 0, 6, 4);
    below.indices = pattern(QSize(6, 7), 4);
    QTest::newRow("codes past the frame, written on down the screen") << gifOf(below);
    GifShape outside = plain(QSize(6, 9));
    outside.frame = QRect(2, 3, 6, 9);
    QTest::newRow("frame past the screen's corner, cut") << gifOf(outside);
    GifShape noWidth = offset;
    noWidth.screen = QSize(0, 7);
    QTest::newRow("a screen of no width, taken from the frame") << gifOf(noWidth);

    // Interlaced: the rows come in four passes (every 8th from 0, every
    // 8th from 4, every 4th from 2, every 2nd from 1), and until a later
    // pass comes an earlier pass's row stands in for the rows below it.
    GifShape interlaced = plain(QSize(11, 21));
    interlaced.interlaced = true;
    QTest::newRow("interlaced") << gifOf(interlaced);
    GifShape inPass2 = interlaced;
    inPass2.indices = pattern(interlaced.screen, 4, 11 * 4 + 5);
    QTest::newRow("interlaced, cut short in the second pass") << gifOf(inPass2);
    GifShape inPass4 = interlaced;
    inPass4.indices = pattern(interlaced.screen, 4, 11 * 13 + 3);
    QTest::newRow("interlaced, cut short in the last pass") << gifOf(inPass4);
    GifShape seeThroughCut = interlaced;
    seeThroughCut.screen = QSize(13, 23);
    seeThroughCut.frame = QRect(1, 1, 11, 21);
    seeThroughCut.transparent = 2;
    seeThroughCut.indices = inPass2.indices;
    QTest::newRow("interlaced, transparent, cut short: no row stands in") << gifOf(seeThroughCut);
    for (const int rows : {1, 2, 3, 4, 5, 6}) {
        GifShape few = plain(QSize(5, rows));
        few.interlaced = true;
        QTest::addRow("interlaced, %d rows", rows) << gifOf(few);
    }
    GifShape tallFrame = interlaced;
    tallFrame.frame = QRect(0, 0, 11, 30);
    tallFrame.indices = pattern(tallFrame.frame.size(), 4);
    QTest::newRow("interlaced frame past the screen's bottom") << gifOf(tallFrame);
}

void TestGifRows::pixelsAreQtReaders()
{
    QFETCH(QByteArray, bytes);
    const QImage qts = qtRead(bytes);
    QVERIFY(!qts.isNull());
    QVERIFY(gifrows::streams(bytes, qts.size()));
    const DecodedRows rows = gifrows::decode(bytes, {QRect()}, [] { return true; });
    QCOMPARE(rows.parts.size(), 1);
    QVERIFY(samePixels(rows.parts.at(0), qts));
}

void TestGifRows::partsAreCutOfTheScreen()
{
    GifShape shape = plain(QSize(12, 10));
    shape.frame = QRect(3, 2, 6, 5);
    shape.indices = pattern(shape.frame.size(), 4);
    shape.transparent = 0;
    const QByteArray bytes = gifOf(shape);
    const QImage qts = qtRead(bytes);
    const QList<QRect> rects{QRect(0, 0, 4, 3), QRect(5, 4, 7, 6), QRect(0, 0, 12, 10)};
    const DecodedRows rows = gifrows::decode(bytes, rects, [] { return true; });
    QCOMPARE(rows.parts.size(), rects.size());
    for (int i = 0; i < rects.size(); ++i)
        QVERIFY(samePixels(rows.parts.at(i), qts.copy(rects.at(i))));
}

// The averaged view of rows that come in passes is summed as they come,
// into the size asked for: the same as averaging Qt's whole picture.
void TestGifRows::interlacedAveragesOutOfOrder()
{
    GifShape shape = plain(QSize(37, 29));
    shape.interlaced = true;
    shape.transparent = 1;
    const QByteArray bytes = gifOf(shape);
    const QImage qts = qtRead(bytes);
    const QList<QRect> rects{QRect(3, 5, 10, 7), QRect(30, 0, 7, 29)};
    const DecodedRows rows = gifrows::decode(bytes, rects, [] { return true; }, QSize(9, 8));
    QCOMPARE(rows.parts.size(), rects.size());
    for (int i = 0; i < rects.size(); ++i)
        QVERIFY(samePixels(rows.parts.at(i), qts.copy(rects.at(i))));
    AreaScale scale(qts.size(), QSize(9, 8), false);
    scale.add(qts);
    QCOMPARE(rows.area, scale.result());
}

void TestGifRows::otherScreensAreNotStreamed()
{
    // A screen other than the size Qt's reader decodes to.
    QVERIFY(!gifrows::streams(gifOf(plain(QSize(6, 9))), QSize(6, 8)));
    QVERIFY(!gifrows::streams(QByteArray("GIF89a\x06\0\x09\0\0\0\0", 13), QSize(6, 9)));
}

void TestGifRows::aStaleDecodeStopsBetweenRows_data()
{
    QTest::addColumn<int>("answers"); // the asks answered yes
    QTest::addColumn<int>("asks");
    QTest::addColumn<bool>("stopped");
    // 40 rows: one ask before each, one after the last.
    QTest::newRow("never stale") << 1000 << 41 << false;
    QTest::newRow("stale at once") << 0 << 1 << true;
    QTest::newRow("stale after a row") << 1 << 2 << true;
    QTest::newRow("stale half way") << 20 << 21 << true;
    QTest::newRow("stale after the last row") << 40 << 41 << true;
}

void TestGifRows::aStaleDecodeStopsBetweenRows()
{
    QFETCH(int, answers);
    QFETCH(int, asks);
    QFETCH(bool, stopped);
    const QByteArray bytes = gifOf(plain(QSize(30, 40)));
    int asked = 0;
    const DecodedRows rows =
        gifrows::decode(bytes, {QRect()}, [&] { return asked++ < answers; }, QSize(10, 10));
    QCOMPARE(asked, asks);
    QCOMPARE(rows.stopped, stopped);
    QCOMPARE(rows.parts.isEmpty(), stopped);
    QCOMPARE(rows.area.isNull(), stopped);
}

// The wallpaper road of a still GIF decodes it row by row, asking whether
// it is still wanted before each row (so that a stale road stops between
// rows), where Qt's reader decodes the whole picture between two asks.
void TestGifRows::aStillGifsRoadAsksBeforeEveryRow()
{
    const QSize size(300, 1000);
    const QByteArray bytes = gifOf(plain(size));
    const pictureroad::WallpaperView view{QSize(400, 300), QSize(400, 300)};
    int asked = 0;
    const pictureroad::PlaceViews wall = pictureroad::forWallpaper(bytes, view, {Qt::AlignCenter},
                                                              [&] { return ++asked > 0; });
    QVERIFY2(wall.taken(), qPrintable(wall.whyNot));
    QCOMPARE(wall.decodes, 1);
    QVERIFY(asked > size.height());
}

// A small frame on a large screen leaves most rows to the fill: each is
// asked for, in order and in passes, so that a stale decode stops at once.
void TestGifRows::rowsNoCodeWritesAreAskedFor()
{
    for (const bool interlaced : {false, true}) {
        GifShape shape = plain(QSize(30, 400));
        shape.frame = QRect(0, 0, 30, 2);
        shape.indices = pattern(shape.frame.size(), 4);
        shape.interlaced = interlaced;
        const QByteArray bytes = gifOf(shape);
        int all = 0;
        const DecodedRows whole = gifrows::decode(bytes, {QRect()}, [&] { return ++all > 0; });
        QVERIFY(samePixels(whole.parts.value(0), qtRead(bytes)));
        // 2 rows of codes, the ask after them, 398 rows of the fill.
        QCOMPARE(all, 2 + 1 + 398);
        int asks = 0;
        const DecodedRows rows = gifrows::decode(bytes, {QRect()}, [&] { return ++asks <= 200; },
                                                 QSize(10, 10));
        QCOMPARE(asks, 201);
        QVERIFY(rows.stopped);
        QVERIFY(rows.parts.isEmpty() && rows.area.isNull());
    }
}

// Before its rows, the decode counts what the codes stand for, a walk of
// every code (of a picture of many megapixels, a tenth of a second): it asks
// at each step of that walk too, and stops at the first no, before a row.
void TestGifRows::aStaleCountStopsBeforeTheRows()
{
    // A frame of 8 x 8 in a megabyte of codes, mostly clear codes.
    const QByteArray bytes = "GIF89a" + le16(8) + le16(8) + QByteArray("\x81\0\0", 3) + palette(2, 0) + ','
                             + le16(0) + le16(0) + le16(8) + le16(8) + '\0'
                             + clearsThenPixels(64, 1024 * 1024) + ';';
    int all = 0;
    const DecodedRows whole = gifrows::decode(bytes, {QRect()}, [&all] { return ++all > 0; });
    QCOMPARE(whole.parts.size(), 1);
    QVERIFY(samePixels(whole.parts.first(), qtRead(bytes)));
    // The 8 rows and the end are asked for too.
    const int walk = all - 9;
    QVERIFY2(walk >= 16, qPrintable(QString::number(all)));
    for (const int yes : {0, 1, walk / 2, walk - 1}) {
        int asks = 0;
        const DecodedRows rows =
            gifrows::decode(bytes, {QRect()}, [&asks, yes] { return ++asks <= yes; });
        QVERIFY(rows.stopped);
        QVERIFY(rows.parts.isEmpty());
        QCOMPARE(asks, yes + 1);
    }
}

void TestGifRows::aFileIsReadAChunkAtATime_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QSize size(8, 8);
    const QByteArray screen = "GIF89a" + le16(8) + le16(8) + QByteArray("\x81\0\0", 3) + palette(2, 0);
    const QByteArray frame = ',' + le16(0) + le16(0) + le16(8) + le16(8) + '\0';
    const int megabytes = 16;
    QByteArray comment("\x21\xfe", 2);
    for (int i = 0; i < megabytes * 4112; ++i)
        comment += '\xff' + QByteArray(255, 'c');
    comment += '\0';
    QTest::newRow("a comment of megabytes before the frame")
        << screen + comment + frame + Lzw(pattern(size, 4), 2).data + ';';
    // Walked by the check and by the decode's count, expanded by hand.
    QTest::newRow("a frame in megabytes of clear codes")
        << screen + frame + clearsThenPixels(64, megabytes << 20) + ';';
}

// A still GIF's walk (the check's) and decode read its file front to back a
// chunk at a time, each as it asks: opened as a picked file is, the file is
// never held whole, however large; its pixels are Qt's reader's.
void TestGifRows::aFileIsReadAChunkAtATime()
{
    SKIP_WHERE_FREED_MEMORY_IS_HELD();
    QFETCH(QByteArray, bytes);
    const QImage qts = qtRead(bytes);
    QVERIFY(!qts.isNull());
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("picked.gif"));
    {
        QFile out(name);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    }
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const PictureSource file = PictureSource::ofDescriptor(fd, bytes.size());
    const qint64 fileKilobytes = bytes.size() / 1024;
    bytes.clear();
    malloc_trim(0);
    const auto yes = [] { return true; };
    // A file held whole costs its size; a quarter of it leaves room for the
    // chunks, the decoder's tables and the rows.
    const qint64 before = residentKilobytes();
    if (before < 0 || !resetPeakMemory())
        QSKIP("the system keeps no high-water mark of this process's memory");
    const std::optional<gifread::Shape> shape = gifread::shape(file, yes);
    const qint64 walked = statusKilobytes("VmHWM:") - before;
    QVERIFY(shape && shape->shownFrames == 1);
    QVERIFY2(walked < fileKilobytes / 4, qPrintable(QStringLiteral("walk: +%1 KiB").arg(walked)));

    malloc_trim(0);
    const qint64 decodeBefore = residentKilobytes();
    QVERIFY(resetPeakMemory());
    QVERIFY(gifrows::streams(file, qts.size()));
    const DecodedRows rows = gifrows::decode(file, {QRect()}, yes, QSize(4, 4));
    const qint64 decoded = statusKilobytes("VmHWM:") - decodeBefore;
    QCOMPARE(rows.parts.size(), 1);
    QVERIFY(samePixels(rows.parts.at(0), qts));
    QVERIFY2(decoded < fileKilobytes / 4,
             qPrintable(QStringLiteral("decode: +%1 KiB").arg(decoded)));
}

QTEST_GUILESS_MAIN(TestGifRows)
#include "tst_gifrows.moc"
