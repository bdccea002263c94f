// The first frame of a still GIF decoded row by row with giflib: the pixels
// of ordinary GIFs those of the reference decoder (Qt's reader at full
// size: palettes, transparency, a frame laid at its offset or cut by the
// screen, interlaced rows in their passes), a damaged frame shown as far as
// it decodes, no more of a frame's data given to giflib than its pixels
// need, nor any once its clear codes cost giflib more than a million (the
// decode then refused, on the road too, with the player's note), its parts
// cut as asked, its averaged view, a stale decode stopped at its next read
// or row, and a file read a chunk at a time, never held whole.

#include "bytes.h"
#include "gifcodes.h"
#include "pictureroad/areascale.h"
#include "pictureroad/gifcheck.h"
#include "pictureroad/gifread.h"
#include "pictureroad/gifrows.h"
#include "pictureroad/pictureroad.h"
#include "picturesupport.h"
#include "processcost.h"
#include "wallpaperlabel.h"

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

// A logo: flat fields of 4 colours, a ring across them (long strings).
QVector<uchar> logo(const QSize &size)
{
    QVector<uchar> indices;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int dx = x - size.width() / 2;
            const int dy = y - size.height() / 2;
            const int r = dx * dx + dy * dy;
            indices << uchar(r > 300 && r < 600 ? 3 : (x < size.width() / 3 ? 1 : 2));
        }
    }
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

// Every row of `image` from `row` on of one colour, `fill`.
bool filledFrom(const QImage &image, int row, QRgb fill)
{
    const QImage a = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = row; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != fill)
                return false;
        }
    }
    return true;
}

// The first row from which `damaged` is the fill to the bottom, where the
// rows above are those of `whole`; -1 when there is none.
int rowsKept(const QImage &damaged, const QImage &whole, QRgb fill)
{
    for (int k = 0; k <= damaged.height(); ++k) {
        if (k > 0 && !samePixels(damaged.copy(0, k - 1, damaged.width(), 1),
                                 whole.copy(0, k - 1, whole.width(), 1)))
            return -1;
        if (filledFrom(damaged, k, fill))
            return k;
    }
    return -1;
}

const auto yes = [] { return true; };

// A GIF of `size` of one frame as large, its data `data` (from its code size
// on), which begins at stillDataAt.
QByteArray stillGif(const QSize &size, const QByteArray &data)
{
    return "GIF89a" + le16(size.width()) + le16(size.height()) + QByteArray("\x81\0\0", 3)
           + palette(2, 0) + ',' + le16(0) + le16(0) + le16(size.width()) + le16(size.height())
           + '\0' + data + ';';
}
const qint64 stillDataAt = 13 + 12 + 10;

DecodedRows decodeWhole(const PictureSource &source)
{
    return gifrows::decodeFirstFrame(source, {QRect()}, yes);
}

} // namespace

class TestGifRows : public QObject
{
    Q_OBJECT

private slots:
    void pixelsAreTheReferenceDecoders_data();
    void pixelsAreTheReferenceDecoders();
    void partsAreCutOfTheScreen();
    void interlacedAveragesOutOfOrder();
    void aDamagedFrameShowsWhatDecodes_data();
    void aDamagedFrameShowsWhatDecodes();
    void aFramesDataIsGivenUpToItsBound_data();
    void aFramesDataIsGivenUpToItsBound();
    void aStaleDecodeStopsAtItsNextReadOrRow_data();
    void aStaleDecodeStopsAtItsNextReadOrRow();
    void aStillGifsRoadAsksBeforeEveryRow();
    void rowsNoCodeWritesAreAskedFor();
    void aFileIsReadAChunkAtATime_data();
    void aFileIsReadAChunkAtATime();
    void aStillCutTooOftenIsRefusedAsGiflibIsGivenIt_data();
    void aStillCutTooOftenIsRefusedAsGiflibIsGivenIt();
    void theRoadNotesAStillCutTooOften();
};

// The same frame not interlaced, its rows where the passes lay them
// (every 8th from 0, every 8th from 4, every 4th from 2, every 2nd from 1,
// of the frame's own height): what a decoder of the standard shows of an
// interlaced one, where Qt's reader lays the passes of a frame of fewer
// than 5 rows, or past the screen's bottom, in an order of its own.
QByteArray deinterlaced(GifShape shape)
{
    const int width = shape.frame.width();
    const int height = shape.frame.height();
    QVector<int> order;
    for (const auto &pass : {std::make_pair(0, 8), std::make_pair(4, 8), std::make_pair(2, 4),
                             std::make_pair(1, 2)}) {
        for (int y = pass.first; y < height; y += pass.second)
            order << y;
    }
    QVector<uchar> rows(shape.indices.size());
    for (int d = 0; d < order.size(); ++d) {
        for (int x = 0; x < width; ++x)
            rows[order[d] * width + x] = shape.indices.value(d * width + x);
    }
    shape.indices = rows;
    shape.interlaced = false;
    return gifOf(shape);
}

void TestGifRows::pixelsAreTheReferenceDecoders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("reference"); // Qt's reader decodes it; empty: the bytes
    const QSize size(7, 5);
    QTest::newRow("plain") << gifOf(plain(size)) << QByteArray();
    GifShape flat = plain(QSize(160, 90));
    flat.indices = logo(flat.screen);
    QTest::newRow("a flat logo") << gifOf(flat) << QByteArray();
    QTest::newRow("a photograph of 256 colours, dithered") << ditheredGif(QSize(320, 240)) << QByteArray();
    GifShape colours = plain(QSize(40, 30));
    colours.globalBits = 8;
    colours.codeSize = 8;
    colours.indices = pattern(colours.screen, 256);
    QTest::newRow("256 colours, the table cleared when full") << gifOf(colours) << QByteArray();
    GifShape transparent = plain(size);
    transparent.transparent = 1;
    QTest::newRow("transparent") << gifOf(transparent) << QByteArray();
    GifShape transparentLogo = flat;
    transparentLogo.transparent = 2;
    QTest::newRow("a transparent logo") << gifOf(transparentLogo) << QByteArray();
    GifShape unused = plain(size);
    unused.transparent = 200;
    QTest::newRow("a transparent index no pixel has") << gifOf(unused) << QByteArray();
    GifShape offset = plain(QSize(9, 7));
    offset.frame = QRect(2, 3, 4, 3);
    offset.indices = pattern(offset.frame.size(), 4);
    offset.background = 2;
    QTest::newRow("offset frame on the background") << gifOf(offset) << QByteArray();
    GifShape offsetTransparent = offset;
    offsetTransparent.transparent = 3;
    QTest::newRow("offset frame, transparent") << gifOf(offsetTransparent) << QByteArray();
    GifShape cornered = offset;
    cornered.frame = QRect(5, 4, 4, 3);
    QTest::newRow("frame in the bottom right corner") << gifOf(cornered) << QByteArray();
    GifShape local = offset;
    local.globalBits = 0;
    local.localBits = 3;
    local.codeSize = 3;
    local.indices = pattern(offset.frame.size(), 8);
    QTest::newRow("local palette alone, offset") << gifOf(local) << QByteArray();
    GifShape both = plain(size);
    both.localBits = 3;
    both.codeSize = 3;
    both.indices = pattern(size, 8);
    QTest::newRow("local palette over the global one") << gifOf(both) << QByteArray();
    GifShape smaller = plain(QSize(30, 20));
    smaller.globalBits = 8;
    smaller.localBits = 2;
    smaller.indices = pattern(smaller.screen, 4);
    QTest::newRow("a local palette smaller than the global one") << gifOf(smaller) << QByteArray();
    GifShape past = plain(size);
    past.codeSize = 3;
    past.indices = pattern(size, 8);
    QTest::newRow("indices past the palette") << gifOf(past) << QByteArray();
    GifShape outside = plain(QSize(6, 9));
    outside.frame = QRect(2, 3, 6, 9);
    QTest::newRow("frame past the screen's corner, cut") << gifOf(outside) << QByteArray();
    GifShape noWidth = offset;
    noWidth.screen = QSize(0, 7);
    QTest::newRow("a screen of no width, taken from the frame") << gifOf(noWidth) << QByteArray();

    // Interlaced: the rows come in four passes (every 8th from 0, every
    // 8th from 4, every 4th from 2, every 2nd from 1).
    GifShape interlaced = plain(QSize(11, 21));
    interlaced.interlaced = true;
    QTest::newRow("interlaced") << gifOf(interlaced) << QByteArray();
    GifShape interlacedLogo = flat;
    interlacedLogo.interlaced = true;
    QTest::newRow("an interlaced logo") << gifOf(interlacedLogo) << QByteArray();
    GifShape lower = interlaced;
    lower.screen = QSize(15, 40);
    lower.frame = QRect(3, 11, 11, 21);
    lower.background = 3;
    QTest::newRow("interlaced, placed below the top of the screen") << gifOf(lower) << QByteArray();
    GifShape lowerSeeThrough = lower;
    lowerSeeThrough.transparent = 0;
    QTest::newRow("interlaced, placed lower, transparent") << gifOf(lowerSeeThrough) << QByteArray();
    for (const int rows : {1, 2, 3, 4, 5, 6, 9}) {
        GifShape few = plain(QSize(5, rows));
        few.interlaced = true;
        QTest::addRow("interlaced, %d rows", rows) << gifOf(few) << deinterlaced(few);
    }
    GifShape tallFrame = interlaced;
    tallFrame.frame = QRect(0, 0, 11, 30);
    tallFrame.indices = pattern(tallFrame.frame.size(), 4);
    QTest::newRow("interlaced frame past the screen's bottom")
        << gifOf(tallFrame) << deinterlaced(tallFrame);
    QTest::newRow("interlaced, placed lower, as the passes lay them")
        << gifOf(lower) << deinterlaced(lower);
}

void TestGifRows::pixelsAreTheReferenceDecoders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, reference);
    const QImage qts = qtRead(reference.isEmpty() ? bytes : reference);
    QVERIFY(!qts.isNull());
    const DecodedRows rows = decodeWhole(bytes);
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
    const DecodedRows rows = gifrows::decodeFirstFrame(bytes, rects, yes);
    QCOMPARE(rows.parts.size(), rects.size());
    for (int i = 0; i < rects.size(); ++i)
        QVERIFY(samePixels(rows.parts.at(i), qts.copy(rects.at(i))));
}

// The averaged view of rows that come in passes is summed as they come,
// into the size asked for: the same as averaging the whole picture.
void TestGifRows::interlacedAveragesOutOfOrder()
{
    GifShape shape = plain(QSize(37, 29));
    shape.interlaced = true;
    shape.transparent = 1;
    const QByteArray bytes = gifOf(shape);
    const QImage qts = qtRead(bytes);
    const QList<QRect> rects{QRect(3, 5, 10, 7), QRect(30, 0, 7, 29)};
    const DecodedRows rows = gifrows::decodeFirstFrame(bytes, rects, yes, QSize(9, 8));
    QCOMPARE(rows.parts.size(), rects.size());
    for (int i = 0; i < rects.size(); ++i)
        QVERIFY(samePixels(rows.parts.at(i), qts.copy(rects.at(i))));
    AreaScale scale(qts.size(), QSize(9, 8), false);
    scale.add(qts);
    QCOMPARE(rows.area, scale.result());
}

void TestGifRows::aDamagedFrameShowsWhatDecodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("whole"); // the same GIF undamaged
    QTest::addColumn<QRgb>("fill");
    QTest::addColumn<int>("fewestRows"); // the least of the frame's rows shown
    QTest::addColumn<int>("mostRows");

    const QRgb black = 0xff000000;
    GifShape colours = plain(QSize(40, 30));
    colours.globalBits = 8;
    colours.codeSize = 8;
    colours.indices = pattern(colours.screen, 256);
    const QByteArray full = gifOf(colours);
    // giflib reads a sub-block whole: the rows of the one the file ends in
    // are lost with it.
    QTest::newRow("the file cut short in its codes") << full.chopped(100) << full << black << 10 << 29;
    // The header, the palette, the descriptor, the code size, a sub-block.
    QTest::newRow("the file cut short after its first sub-block")
        << full.left(13 + 768 + 10 + 1 + 256) << full << black << 1 << 29;
    GifShape shortCodes = plain(QSize(7, 5));
    shortCodes.indices = pattern(shortCodes.screen, 4, 17);
    QTest::newRow("its end code early, mid row")
        << gifOf(shortCodes) << gifOf(plain(QSize(7, 5))) << black << 0 << 2;
    // A frame laid lower: the screen above it and the rows it leaves are
    // the background.
    GifShape lower = plain(QSize(9, 12));
    lower.frame = QRect(0, 4, 9, 8);
    lower.background = 2;
    lower.indices = pattern(lower.frame.size(), 4, 30);
    GifShape lowerWhole = lower;
    lowerWhole.indices = pattern(lower.frame.size(), 4);
    QTest::newRow("a frame laid lower, its end code early")
        << gifOf(lower) << gifOf(lowerWhole) << qRgb(80, 195, 140) << 4 + 0 << 4 + 3;
    // A bad code: the code after a clear code names no string.
    const QByteArray head = gifOf(plain(QSize(8, 8))).left(13 + 12 + 10);
    QTest::newRow("a bad code first")
        << head + Codes().put(4, 3).put(7, 3).put(5, 3).data() + ';' << gifOf(plain(QSize(8, 8)))
        << black << 0 << 0;
}

// A frame giflib fails in shows its rows up to the one it fails in, as the
// undamaged file shows them, and the fill from there down.
void TestGifRows::aDamagedFrameShowsWhatDecodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, whole);
    QFETCH(QRgb, fill);
    QFETCH(int, fewestRows);
    QFETCH(int, mostRows);
    const DecodedRows rows = decodeWhole(bytes);
    QCOMPARE(rows.parts.size(), 1);
    QVERIFY(!rows.stopped);
    const int kept = rowsKept(rows.parts.at(0), qtRead(whole), fill);
    QVERIFY2(kept >= fewestRows && kept <= mostRows, qPrintable(QString::number(kept)));
}

void TestGifRows::aFramesDataIsGivenUpToItsBound_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("whole");
    // gifread::maxDataBytes of 2 pixels: 1.5 a pixel and 4 KiB.
    const qint64 bound = 3 + 4096;
    const auto frameOf = [](const QByteArray &data) {
        return "GIF89a" + le16(2) + le16(1) + QByteArray("\x81\0\0", 3) + palette(2, 0) + ','
               + le16(0) + le16(0) + le16(2) + le16(1) + '\0' + data + ';';
    };
    QTest::newRow("clear codes to the bound") << frameOf(clearsThenPixels(2, bound)) << true;
    QTest::newRow("clear codes a byte past it") << frameOf(clearsThenPixels(2, bound + 1)) << false;
    QTest::newRow("a megabyte of clear codes") << frameOf(clearsThenPixels(2, 1 << 20)) << false;
}

// giflib is given no more of a frame's data than gifread::maxDataBytes of
// its pixels: codes past the bound are never read (their pixels are the
// fill), so what a frame of clear codes costs giflib is bounded by its
// pixels, whatever the file holds.
void TestGifRows::aFramesDataIsGivenUpToItsBound()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, whole);
    picturesupport::Reads reads;
    int asks = 0;
    const DecodedRows rows = gifrows::decodeFirstFrame(picturesupport::countedSource(bytes, reads),
                                                       {QRect()}, [&asks] { return ++asks > 0; });
    QCOMPARE(rows.parts.size(), 1);
    const QImage qts = qtRead(bytes);
    QCOMPARE(samePixels(rows.parts.at(0), qts), whole);
    if (!whole)
        QVERIFY(filledFrom(rows.parts.at(0), 0, 0xff000000));
    // A read a sub-block's length and one its bytes: 17 sub-blocks to the
    // bound, and the reads of the header.
    QVERIFY2(asks < 60, qPrintable(QString::number(asks)));
    QVERIFY2(reads.total <= 2 * SourceReader::chunkBytes, qPrintable(QString::number(reads.total)));
}

void TestGifRows::aStaleDecodeStopsAtItsNextReadOrRow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("area");
    GifShape interlaced = plain(QSize(300, 200));
    interlaced.indices = logo(interlaced.screen);
    interlaced.interlaced = true;
    QTest::newRow("interlaced, the wallpaper's view") << gifOf(interlaced) << QSize(30, 20);
    QTest::newRow("a photograph") << ditheredGif(QSize(200, 150)) << QSize();
    GifShape small = plain(QSize(30, 400));
    small.frame = QRect(0, 0, 30, 2);
    small.indices = pattern(small.frame.size(), 4);
    QTest::newRow("a small frame on a tall screen") << gifOf(small) << QSize(10, 10);
    // One row whose codes (clear codes to the data's bound, about 100 KB)
    // take giflib hundreds of reads: a no among them ends the row.
    const int wide = 65535;
    QTest::newRow("one row of clear codes")
        << "GIF89a" + le16(wide) + le16(1) + QByteArray("\x81\0\0", 3) + palette(2, 0) + ','
               + le16(0) + le16(0) + le16(wide) + le16(1) + '\0'
               + clearsThenPixels(wide, wide * 3 / 2 + 4096) + ';'
        << QSize(100, 1);
}

// The decode asks at every read giflib makes and before every row; once
// told no it reads nothing more and asks nothing more, wherever the no
// comes: at the header, in a row's codes, between rows, in the fill.
void TestGifRows::aStaleDecodeStopsAtItsNextReadOrRow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, area);
    int all = 0;
    const DecodedRows whole =
        gifrows::decodeFirstFrame(bytes, {QRect()}, [&all] { return ++all > 0; }, area);
    QVERIFY(!whole.stopped && whole.parts.size() == 1);
    QVERIFY2(all > 20, qPrintable(QString::number(all)));
    for (const int yes : {0, 1, 3, all / 3, all / 2, all - 2, all - 1}) {
        picturesupport::Reads reads;
        qint64 readAtTheNo = -1;
        int asks = 0;
        const DecodedRows rows = gifrows::decodeFirstFrame(
            picturesupport::countedSource(bytes, reads), {QRect()},
            [&] {
                if (++asks <= yes)
                    return true;
                if (readAtTheNo < 0)
                    readAtTheNo = reads.total;
                return false;
            },
            area);
        QVERIFY(rows.stopped);
        QVERIFY(rows.parts.isEmpty() && rows.area.isNull());
        QCOMPARE(asks, yes + 1);
        QCOMPARE(reads.total, readAtTheNo);
    }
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
// asked for, in order and in passes.
void TestGifRows::rowsNoCodeWritesAreAskedFor()
{
    for (const bool interlaced : {false, true}) {
        GifShape shape = plain(QSize(30, 400));
        shape.frame = QRect(0, 0, 30, 2);
        shape.indices = pattern(shape.frame.size(), 4);
        shape.interlaced = interlaced;
        const QByteArray bytes = gifOf(shape);
        int all = 0;
        const DecodedRows whole = gifrows::decodeFirstFrame(bytes, {QRect()}, [&] { return ++all > 0; });
        QVERIFY(samePixels(whole.parts.value(0), qtRead(bytes)));
        QVERIFY2(all > 398, qPrintable(QString::number(all)));
    }
}

void TestGifRows::aFileIsReadAChunkAtATime_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asQts"); // else of the fill: the codes past the data's bound
    const QSize size(8, 8);
    const QByteArray screen = "GIF89a" + le16(8) + le16(8) + QByteArray("\x81\0\0", 3) + palette(2, 0);
    const QByteArray frame = ',' + le16(0) + le16(0) + le16(8) + le16(8) + '\0';
    const int megabytes = 16;
    QByteArray comment("\x21\xfe", 2);
    for (int i = 0; i < megabytes * 4112; ++i)
        comment += '\xff' + QByteArray(255, 'c');
    comment += '\0';
    QTest::newRow("a comment of megabytes before the frame")
        << screen + comment + frame + Lzw(pattern(size, 4), 2).data + ';' << true;
    // Stepped over by the check; giflib is given its first 4 KiB.
    QTest::newRow("a frame in megabytes of clear codes")
        << screen + frame + clearsThenPixels(64, megabytes << 20) + ';' << false;
}

// A still GIF's walk (the check's) and decode read its file front to back a
// chunk at a time, each as it asks: opened as a picked file is, the file is
// never held whole, however large.
void TestGifRows::aFileIsReadAChunkAtATime()
{
    SKIP_WHERE_FREED_MEMORY_IS_HELD();
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asQts);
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
    // A file held whole costs its size; a quarter of it leaves room for the
    // chunks, the decoder's tables and the rows.
    const qint64 before = residentKilobytes();
    if (before < 0 || !resetPeakMemory())
        QSKIP("the system keeps no high-water mark of this process's memory");
    const std::optional<gifread::Shape> shape =
        gifread::shape(file, yes, gifread::CodeWalk::Skipped);
    const qint64 walked = statusKilobytes("VmHWM:") - before;
    QVERIFY(shape && shape->shownFrames == 1);
    QVERIFY2(walked < fileKilobytes / 4, qPrintable(QStringLiteral("walk: +%1 KiB").arg(walked)));

    malloc_trim(0);
    const qint64 decodeBefore = residentKilobytes();
    QVERIFY(resetPeakMemory());
    const DecodedRows rows = gifrows::decodeFirstFrame(file, {QRect()}, yes, QSize(4, 4));
    const qint64 decoded = statusKilobytes("VmHWM:") - decodeBefore;
    QCOMPARE(rows.parts.size(), 1);
    if (asQts)
        QVERIFY(samePixels(rows.parts.at(0), qts));
    else
        QVERIFY(filledFrom(rows.parts.at(0), 0, 0xff000000));
    QVERIFY2(decoded < fileKilobytes / 4,
             qPrintable(QStringLiteral("decode: +%1 KiB").arg(decoded)));
}

void TestGifRows::aStillCutTooOftenIsRefusedAsGiflibIsGivenIt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    QTest::addColumn<qint64>("overAt"); // the byte the count goes past the bound in; -1: not told

    // What a still frame's codes cost giflib, as clear codes (a clear code,
    // and 64 codes): a million at most. A frame of 1000 x 500 written a
    // clear code every two pixels, 250,000 and 500,000 / 64 of it, after the
    // rest in clear codes, within its data bound.
    const auto cutFrame = [](qint64 cuts) {
        return stillGif(QSize(1000, 500), clearsThenCodes(cuts - 250000 - 500000 / 64, 500000));
    };
    QTest::newRow("a still frame cut a million times")
        << cutFrame(gifread::maxClearCodes) << QString() << qint64(-1);
    QTest::newRow("a still frame cut once more")
        << cutFrame(gifread::maxClearCodes + 1) << gifcheck::cutTooOften << qint64(-1);
    // Its clear codes of 3 bits from the data's second byte, in sub-blocks
    // of 255: the count goes past the bound at a third of its data, and the
    // frame's data bound (1.5 MB) would give giflib all of it.
    const qint64 packed = 3 * gifread::maxClearCodes / 8;
    QTest::newRow("3,000,000 clear codes in a frame of 1000 x 1000")
        << stillGif(QSize(1000, 1000), clearsThenCodes(3000000, 2)) << gifcheck::cutTooOften
        << stillDataAt + 1 + packed / 255 * 256 + 1 + packed % 255;
}

// giflib's decode of a still frame counts what its codes cost giflib as it
// gives giflib the frame's data: up to a million clear codes the frame is
// decoded as Qt's reader decodes it; past it the decode is refused, with the
// note the player is shown, and giflib is given nothing more: the file is
// read no further than a chunk (read ahead) past the byte the count went
// past the bound in.
void TestGifRows::aStillCutTooOftenIsRefusedAsGiflibIsGivenIt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    QFETCH(qint64, overAt);
    const PictureSource memory(bytes);
    qint64 furthest = 0;
    const PictureSource file = PictureSource::ofReads(
        [&](qint64 offset, char *to, qint64 most) {
            const qint64 got = memory.read(offset, to, most);
            furthest = qMax(furthest, offset + got);
            return got;
        },
        bytes.size());
    const DecodedRows rows = gifrows::decodeFirstFrame(file, {QRect()}, yes, QSize(50, 25));
    QCOMPARE(rows.whyNot, why);
    QVERIFY(!rows.stopped);
    if (why.isEmpty()) {
        QCOMPARE(rows.parts.size(), 1);
        QVERIFY(samePixels(rows.parts.at(0), qtRead(bytes)));
        QVERIFY(!rows.area.isNull());
    } else {
        QVERIFY(rows.parts.isEmpty() && rows.area.isNull());
    }
    if (overAt >= 0) {
        QVERIFY(overAt + SourceReader::chunkBytes < bytes.size() / 2);
        QVERIFY2(furthest <= overAt + SourceReader::chunkBytes,
                 qPrintable(QStringLiteral("read to %1, over at %2").arg(furthest).arg(overAt)));
    }
}

// The check steps over a still GIF's codes; its decode on the road refuses
// it, the player shown why. An encoder's "uncompressed" GIF of 4 colours, a
// clear code every 2 codes: 25 megapixels in 14.1 MB are 12,890,625, 11 s
// of giflib; refused once giflib has been given a million, in its 400th row.
void TestGifRows::theRoadNotesAStillCutTooOften()
{
    const QByteArray bytes = stillGif(QSize(5000, 5000), uncompressed4Colours(25000000));
    QVERIFY(picturecheck::check(bytes, picturecheck::Use::Key));
    const pictureroad::PlaceViews key = pictureroad::forKey(bytes, wallpaperlabel::keyView, yes);
    QCOMPARE(key.whyNot, gifcheck::cutTooOften);
    QCOMPARE(key.decodes, 1);
    QVERIFY(key.image.isNull() && key.frame.isEmpty() && key.naturalFrame.isEmpty());
}

QTEST_GUILESS_MAIN(TestGifRows)
#include "tst_gifrows.moc"
