#include "bytes.h"
#include "deflatebits.h"
#include "pictureroad/areascale.h"
#include "pictureroad/decodecost.h"
#include "pictureroad/pngrows.h"
#include "picturesupport.h"
#include "realpictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

namespace {

using realpictures::Sample;

QImage qtRead(const QByteArray &bytes)
{
    return picturesupport::qtRead(bytes, "png");
}

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// What AreaScale makes of Qt's whole decode, given a row at a time.
QImage qtAveraged(const QImage &whole, const QSize &size)
{
    AreaScale scale(whole.size(), size, !whole.hasAlphaChannel());
    scale.add(whole);
    return scale.result();
}

// Samples spread over the depth, so that rounding 16 bits to 8 shows.
Sample spread(int depth)
{
    const Sample plain = realpictures::pattern(depth);
    if (depth != 16)
        return plain;
    return [plain](int x, int y, int c) { return (plain(x, y, c) * 4099) % 65536; };
}

// The chunks a case names: a palette of 2 to the depth colours, and
// transparency of the first pixel's colour (of each palette entry).
QByteArray chunksOf(int colourType, int depth, bool transparent, bool gamma)
{
    using worstpictures::pngChunk;
    QByteArray chunks;
    if (gamma)
        chunks += pngChunk("gAMA", be32(100000)); // gamma 1.0: a file Qt shows as it is
    if (colourType == 3) {
        QByteArray palette;
        QByteArray alphas;
        for (int i = 0; i < (1 << depth); ++i) {
            palette += QByteArray(1, char(i * 37)) + char(255 - i * 5) + char(i * 91);
            alphas += char(i * 53);
        }
        chunks += pngChunk("PLTE", palette);
        if (transparent)
            chunks += pngChunk("tRNS", alphas);
        return chunks;
    }
    if (transparent) {
        const Sample sample = spread(depth);
        QByteArray key;
        for (int c = 0; c < (colourType == 2 ? 3 : 1); ++c)
            key += be16(sample(0, 0, c));
        chunks += pngChunk("tRNS", key);
    }
    return chunks;
}

// ---------------------------------------------------------------- image data

// A PNG of the size, depth, colour type (0: grey) and interlace whose image
// data is `stream`.
QByteArray pngOf(QSize size, const QByteArray &stream, bool interlaced = false, int depth = 8,
                 int colourType = 0)
{
    using worstpictures::pngChunk;
    const QByteArray header = be32(quint32(size.width())) + be32(quint32(size.height()))
                              + char(depth) + char(colourType) + QByteArray(2, '\0')
                              + char(interlaced ? 1 : 0);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", stream) + pngChunk("IEND", QByteArray());
}

QByteArray zlib(const QByteArray &raw)
{
    return qCompress(raw).mid(4);
}

// A zlib stream of `blocks` blocks: empty stored ones, then one holding the
// bytes (at most 65,535).
QByteArray storedBlocks(const QByteArray &raw, int blocks)
{
    const QByteArray empty("\x00\x00\x00\xff\xff", 5);
    quint32 a = 1, b = 0;
    for (const char c : raw) {
        a = (a + uchar(c)) % 65521;
        b = (b + a) % 65521;
    }
    return QByteArray("\x78\x01", 2) + empty.repeated(blocks - 1) + '\x01' + le16(raw.size())
           + le16(~raw.size() & 0xffff) + raw + be32(b << 16 | a);
}

// An RGB PNG of 8192 x 2800 (69 MB of zero rows: of a size whose blocks of
// their own codes are held to decodecost::maxPngDynamicBlocks, 65,536) whose
// image data begins with `dynamicBlocks` empty blocks of their own full
// code tables, then holds the rows in a block of the fixed codes: all of
// them are read before its first row.
QByteArray dynamicBlocksFirst(qint64 dynamicBlocks)
{
    using namespace deflatebits;
    const QSize size(8192, 2800);
    const qint64 total = qint64(size.height()) * (1 + 3 * size.width());
    // Eight blocks end on a whole byte: written once, repeated.
    Writer eight;
    for (int i = 0; i < 8; ++i)
        dynamic(eight, fullCodes(), {}, false);
    Writer rest;
    for (qint64 block = dynamicBlocks / 8 * 8; block < dynamicBlocks; ++block)
        dynamic(rest, fullCodes(), {}, false);
    QVector<Symbol> zeros{literal(0)};
    qint64 left = total - 1;
    for (; left >= 3; left -= qMin<qint64>(left, 258))
        zeros << match(int(qMin<qint64>(left, 258)), 1);
    for (; left > 0; --left)
        zeros << literal(0);
    fixed(rest, zeros, true);
    rest.toByte();
    const QByteArray stream = zlibStream().bytes() + eight.bytes().repeated(int(dynamicBlocks / 8))
                              + rest.bytes() + be32(quint32(total % 65521) << 16 | 1);
    const QByteArray header = be32(quint32(size.width())) + be32(quint32(size.height())) + char(8)
                              + char(2) + QByteArray(3, '\0');
    using worstpictures::pngChunk;
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", stream) + pngChunk("IEND", QByteArray());
}

// Says yes `yes` times, then no, counting how often it was asked.
struct Asked
{
    int yes = 0;
    int count = 0;
    std::function<bool()> wanted()
    {
        return [this] { return ++count <= yes; };
    }
};

} // namespace

class TestPngRows : public QObject
{
    Q_OBJECT
private slots:
    void sameAsQtsReader_data();
    void sameAsQtsReader();
    void scaledAsQtsReaderScales_data();
    void scaledAsQtsReaderScales();
    void partsAndAreaOfOnePass_data();
    void partsAndAreaOfOnePass();
    void realPicturesShow_data();
    void realPicturesShow();
    void grainSameAsQtsReader();
    void sidesWithinLibpngsLimits_data();
    void sidesWithinLibpngsLimits();
    void stopsBetweenRows_data();
    void stopsBetweenRows();
    void stopsAtTheNextRead_data();
    void stopsAtTheNextRead();
    void brokenFilesGiveNothing_data();
    void brokenFilesGiveNothing();
    void imageDataWithinItsBounds_data();
    void imageDataWithinItsBounds();
};

void TestPngRows::sameAsQtsReader_data()
{
    QTest::addColumn<int>("colourType");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("interlaced");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("gamma");
    QTest::addColumn<QSize>("size");
    const QSize size(37, 29);
    const struct
    {
        const char *name;
        int colourType;
        QVector<int> depths;
        bool transparent;
    } kinds[] = {
        {"grey", 0, {1, 2, 4, 8, 16}, false},
        {"grey, tRNS", 0, {1, 8, 16}, true},
        {"grey and alpha", 4, {8, 16}, false},
        {"RGB", 2, {8, 16}, false},
        {"RGB, tRNS", 2, {8, 16}, true},
        {"palette", 3, {1, 2, 4, 8}, false},
        {"palette, tRNS", 3, {2, 8}, true},
        {"RGBA", 6, {8, 16}, false},
    };
    for (const auto &kind : kinds) {
        for (const int depth : kind.depths) {
            for (const bool interlaced : {false, true}) {
                QTest::addRow("%s, %d-bit%s", kind.name, depth, interlaced ? ", interlaced" : "")
                    << kind.colourType << depth << interlaced << kind.transparent << false << size;
            }
        }
    }
    QTest::newRow("RGB, gAMA") << 2 << 8 << false << false << true << size;
    QTest::newRow("16-bit RGB, gAMA") << 2 << 16 << false << false << true << size;
    // Passes of no pixels.
    for (const QSize tiny : {QSize(1, 1), QSize(3, 2), QSize(1, 9), QSize(9, 1)})
        QTest::addRow("RGBA, interlaced, %d x %d", tiny.width(), tiny.height())
            << 6 << 8 << true << false << false << tiny;
}

// The whole picture is Qt's reader's, pixel for pixel, of every colour type,
// depth and transparency, interlaced or not.
void TestPngRows::sameAsQtsReader()
{
    QFETCH(int, colourType);
    QFETCH(int, depth);
    QFETCH(bool, interlaced);
    QFETCH(bool, transparent);
    QFETCH(bool, gamma);
    QFETCH(QSize, size);
    const QByteArray bytes = realpictures::png(size, colourType, depth, interlaced, spread(depth),
                                               chunksOf(colourType, depth, transparent, gamma));
    const QImage qt = qtRead(bytes);
    QCOMPARE(qt.size(), size);
    const DecodedRows rows = pngrows::decodePng(bytes, {QRect()}, [] { return true; });
    QVERIFY(!rows.stopped);
    QCOMPARE(rows.parts.size(), 1);
    const QImage ours = rows.parts.at(0);
    QCOMPARE(ours.hasAlphaChannel(), qt.hasAlphaChannel());
    QCOMPARE(ours.size(), size);
    if (colourType == 2 && depth == 16 && transparent) {
        // Qt's reader gives this kind pixels of no meaning: here the key
        // colour is transparent, every other opaque, each sample rounded.
        const Sample sample = spread(depth);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const bool key = sample(x, y, 0) == sample(0, 0, 0)
                                 && sample(x, y, 1) == sample(0, 0, 1)
                                 && sample(x, y, 2) == sample(0, 0, 2);
                const auto eight = [&](int c) { return (sample(x, y, c) + 128) / 257; };
                QCOMPARE(ours.pixel(x, y), qRgba(eight(0), eight(1), eight(2), key ? 0 : 255));
            }
        }
        return;
    }
    QCOMPARE(argb(ours), argb(qt));
}

void TestPngRows::scaledAsQtsReaderScales_data()
{
    QTest::addColumn<int>("colourType");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("scaled");
    const struct
    {
        const char *name;
        int colourType;
        int depth;
        bool transparent;
    } kinds[] = {{"RGB", 2, 8, false}, {"RGB, tRNS", 2, 8, true}, {"RGBA", 6, 8, false}};
    for (const auto &kind : kinds) {
        QTest::addRow("%s, to a key's width", kind.name)
            << kind.colourType << kind.depth << kind.transparent << QSize(333, 201) << QSize(54, 33);
        QTest::addRow("%s, uneven", kind.name)
            << kind.colourType << kind.depth << kind.transparent << QSize(333, 201) << QSize(211, 199);
        QTest::addRow("%s, one row", kind.name)
            << kind.colourType << kind.depth << kind.transparent << QSize(333, 1) << QSize(54, 1);
    }
}

// Where Qt's reader scales a PNG as it reads its rows, the rows scaled as
// they come are its pixels.
void TestPngRows::scaledAsQtsReaderScales()
{
    QFETCH(int, colourType);
    QFETCH(int, depth);
    QFETCH(bool, transparent);
    QFETCH(QSize, size);
    QFETCH(QSize, scaled);
    const QByteArray bytes = realpictures::png(size, colourType, depth, false, spread(depth),
                                               chunksOf(colourType, depth, transparent, false));
    QVERIFY(pngrows::qtScalesAsItReads(bytes, scaled));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setScaledSize(scaled);
    const QImage qt = reader.read();
    const DecodedRows rows = pngrows::decodePng(bytes, {}, [] { return true; }, scaled,
                                             pngrows::Area::AsQtReader);
    QCOMPARE(rows.area.size(), scaled);
    QCOMPARE(argb(rows.area), argb(qt));
}

void TestPngRows::partsAndAreaOfOnePass_data()
{
    QTest::addColumn<bool>("interlaced");
    QTest::addColumn<int>("colourType");
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<QSize>("area");
    const QList<QRect> apart{QRect(0, 0, 20, 10), QRect(300, 180, 33, 21)};
    const QList<QRect> overlapping{QRect(10, 10, 200, 150), QRect(40, 30, 200, 150),
                                   QRect(70, 50, 200, 150)};
    for (const bool interlaced : {false, true}) {
        for (const int colourType : {2, 6}) {
            const char *kind = colourType == 6 ? "RGBA" : "RGB";
            const char *passes = interlaced ? ", interlaced" : "";
            QTest::addRow("%s%s, two parts apart", kind, passes)
                << interlaced << colourType << apart << QSize();
            QTest::addRow("%s%s, overlapping parts in a box", kind, passes)
                << interlaced << colourType << overlapping << QSize();
            QTest::addRow("%s%s, parts and an area", kind, passes)
                << interlaced << colourType << apart << QSize(54, 37);
            QTest::addRow("%s%s, an area alone, uneven", kind, passes)
                << interlaced << colourType << QList<QRect>() << QSize(211, 199);
        }
    }
}

// The parts cut of Qt's whole decode, and the area AreaScale makes of it,
// come of one pass; in passes, the area is summed in any order to the same
// values.
void TestPngRows::partsAndAreaOfOnePass()
{
    QFETCH(bool, interlaced);
    QFETCH(int, colourType);
    QFETCH(QList<QRect>, rects);
    QFETCH(QSize, area);
    const QSize size(333, 201);
    const QByteArray bytes =
        realpictures::png(size, colourType, 8, interlaced, realpictures::pattern(8));
    const QImage qt = qtRead(bytes);
    const DecodedRows rows = pngrows::decodePng(bytes, rects, [] { return true; }, area);
    QCOMPARE(rows.parts.size(), rects.size());
    for (int i = 0; i < rects.size(); ++i)
        QVERIFY2(argb(rows.parts.at(i)) == argb(qt.copy(rects.at(i))), qPrintable(QString::number(i)));
    if (area.isValid())
        QCOMPARE(rows.area, qtAveraged(qt, area));
    else
        QVERIFY(rows.area.isNull());
}

void TestPngRows::realPicturesShow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("5K screenshot") << realpictures::screenshot5k();
    QTest::newRow("16-bit 2000 x 1500") << realpictures::photo3mp16();
    QTest::newRow("interlaced 16-bit 4K") << realpictures::interlaced4k16();
}

// Pictures a whole decode held at 8 to 16 bytes a pixel: the label's part
// of each, and the whole averaged to the label, as Qt's reader shows them.
void TestPngRows::realPicturesShow()
{
    QFETCH(QByteArray, bytes);
    const QImage qt = qtRead(bytes);
    QVERIFY(!qt.isNull());
    const QList<QRect> rects{QRect(QPoint(0, 0), QSize(1211, 695)),
                             QRect(QPoint(qt.width() - 1211, qt.height() - 695), QSize(1211, 695))};
    const DecodedRows rows = pngrows::decodePng(bytes, rects, [] { return true; }, QSize(1211, 695));
    QCOMPARE(rows.parts.size(), 2);
    QCOMPARE(argb(rows.parts.at(0)), argb(qt.copy(rects.at(0))));
    QCOMPARE(argb(rows.parts.at(1)), argb(qt.copy(rects.at(1))));
    QCOMPARE(argb(rows.area), argb(qtAveraged(qt.convertToFormat(QImage::Format_RGB32),
                                              QSize(1211, 695))));
}

// A photograph of 16-bit samples with grain in their low bits, as a raw
// converter writes it, is Qt's reader's, pixel for pixel.
void TestPngRows::grainSameAsQtsReader()
{
    const QSize size(320, 240);
    const QByteArray bytes =
        realpictures::png(size, 2, 16, false, realpictures::grain16(size), QByteArray(), 6);
    const QImage qt = qtRead(bytes);
    QCOMPARE(qt.size(), size);
    const DecodedRows rows = pngrows::decodePng(bytes, {QRect()}, [] { return true; });
    QCOMPARE(rows.parts.size(), 1);
    QCOMPARE(argb(rows.parts.at(0)), argb(qt));
}

void TestPngRows::sidesWithinLibpngsLimits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("decodes");
    // The pixel bound's side (picturecheck::maxSide), which libpng's own
    // limit keeps, whatever the check said.
    const int bound = 16384;
    QTest::newRow("as wide as the bound") << QSize(bound, 1) << true;
    QTest::newRow("a pixel wider") << QSize(bound + 1, 1) << false;
    QTest::newRow("as high as the bound") << QSize(1, bound) << true;
    QTest::newRow("a pixel higher") << QSize(1, bound + 1) << false;
}

void TestPngRows::sidesWithinLibpngsLimits()
{
    QFETCH(QSize, size);
    QFETCH(bool, decodes);
    const QByteArray bytes = realpictures::png(size, 2, 8, false, realpictures::pattern(8));
    const DecodedRows rows = pngrows::decodePng(bytes, {QRect()}, [] { return true; });
    QVERIFY(!rows.stopped);
    QCOMPARE(rows.parts.size(), decodes ? 1 : 0);
    if (decodes)
        QCOMPARE(rows.parts.at(0).size(), size);
}

void TestPngRows::stopsBetweenRows_data()
{
    QTest::addColumn<bool>("interlaced");
    QTest::addColumn<int>("yes");
    for (const bool interlaced : {false, true}) {
        const char *passes = interlaced ? "interlaced" : "rows";
        QTest::addRow("%s, stale at once", passes) << interlaced << 0;
        QTest::addRow("%s, stale after 3 asks", passes) << interlaced << 3;
        QTest::addRow("%s, stale half way", passes) << interlaced << 1000;
    }
}

// A file that inflates 8 MB of rows from a few kilobytes is read in a few
// reads: the decode asks before every row, and stops at the first no.
void TestPngRows::stopsBetweenRows()
{
    QFETCH(bool, interlaced);
    QFETCH(int, yes);
    const QSize size(2048, 2048);
    const QByteArray bytes = realpictures::png(
        size, 6, 8, interlaced, [](int, int, int) { return 0; }, QByteArray(), 9);
    QVERIFY(bytes.size() < 64 * 1024);
    Asked whole{std::numeric_limits<int>::max()};
    QCOMPARE(pngrows::decodePng(bytes, {}, whole.wanted(), QSize(54, 54)).area.size(), QSize(54, 54));
    QVERIFY2(whole.count > size.height(), qPrintable(QString::number(whole.count)));

    Asked asked{yes};
    const DecodedRows rows = pngrows::decodePng(bytes, {QRect()}, asked.wanted(), QSize(54, 54));
    QVERIFY(rows.stopped);
    QVERIFY(rows.parts.isEmpty());
    QVERIFY(rows.area.isNull());
    // The no, and the decode's own last question.
    QVERIFY2(asked.count <= yes + 2, qPrintable(QString::number(asked.count)));
}

void TestPngRows::stopsAtTheNextRead_data()
{
    // The yeses before the no; below 0, counted back from the last ask of
    // a whole decode (-1: the last).
    QTest::addColumn<int>("yes");
    QTest::newRow("at once") << 0;
    QTest::newRow("in the text, before the data") << 50;
    QTest::newRow("in the image data") << -100;
    QTest::newRow("at the last ask") << -1;
}

// Once `wanted` says no the decode reads nothing more, wherever it is: in
// the chunks before the image data (9 MB of text, which libpng passes over
// unread, a read at a time, longer than the chunk memory it is given), or
// in the data, read 8 KiB at a time.
void TestPngRows::stopsAtTheNextRead()
{
    QFETCH(int, yes);
    const QSize size(256, 256);
    const QByteArray text = worstpictures::pngChunk(
        "tEXt", QByteArray("Comment\0", 8) + QByteArray(9 * 1000 * 1000, 'a'));
    const QByteArray bytes = realpictures::png(
        size, 2, 8, false, [](int x, int y, int c) { return (x * 7919 ^ y * 104729 ^ c * 31) % 251; },
        text);
    const PictureSource memory(bytes);
    int reads = 0;
    bool saidNo = false;
    int readsAfterNo = 0;
    const PictureSource counting = PictureSource::ofReads(
        [&](qint64 offset, char *to, qint64 most) {
            ++reads;
            readsAfterNo += saidNo ? 1 : 0;
            return memory.read(offset, to, most);
        },
        bytes.size());
    int asks = 0;
    const DecodedRows whole = pngrows::decodePng(counting, {QRect()}, [&] { return ++asks > 0; });
    QCOMPARE(whole.parts.size(), 1);
    QCOMPARE(whole.parts.at(0).size(), size);
    QVERIFY2(reads > 100, qPrintable(QString::number(reads)));
    // Asked at every read and before every row.
    QVERIFY(asks >= reads + size.height());

    if (yes < 0)
        yes += asks;
    asks = reads = 0;
    const DecodedRows stale = pngrows::decodePng(counting, {QRect()}, [&] {
        saidNo = ++asks > yes;
        return !saidNo;
    });
    QVERIFY(stale.stopped);
    QVERIFY(stale.parts.isEmpty());
    QCOMPARE(readsAfterNo, 0);
}

void TestPngRows::brokenFilesGiveNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = realpictures::png(QSize(40, 30), 2, 8, false, realpictures::pattern(8));
    QTest::newRow("cut in its data") << good.left(good.size() - 30);
    QTest::newRow("cut in its header") << good.left(20);
    QTest::newRow("no pixels") << QByteArray();
    QByteArray crc = good;
    crc[good.indexOf("IDAT") + 10] = char(crc[good.indexOf("IDAT") + 10] ^ 0x55);
    QTest::newRow("its data changed") << crc;
    QTest::newRow("palette without PLTE")
        << realpictures::png(QSize(8, 8), 3, 8, false, realpictures::pattern(8));
}

// A file Qt's reader does not decode gives no part, and says it did not stop.
void TestPngRows::brokenFilesGiveNothing()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(qtRead(bytes).isNull());
    const DecodedRows rows = pngrows::decodePng(bytes, {QRect()}, [] { return true; });
    QVERIFY(!rows.stopped);
    QVERIFY(rows.parts.isEmpty());
    QCOMPARE(rows.whyNot, QString());
}

namespace {

// A row of imageDataWithinItsBounds: a PNG, the pixel decoded of it (of its
// last row, after which libpng inflates all the data that follows; or of
// its first), and why the decode refuses it (empty: decoded).
struct BoundRow
{
    QByteArray name;
    QByteArray bytes;
    bool lastRow;
    const char *why;
};

QList<BoundRow> boundRows()
{
    QList<BoundRow> rows;
    const char *const taken = "";
    const char *const tooLong = decodecost::dataTooLong;
    const char *const pieces = decodecost::tooManyPieces;
    // Its data inflates to its rows and at most 4096 bytes more (read after
    // its last row, which libpng inflates to the end).
    const QSize grey(16, 16);
    const QByteArray rows16 = picturesupport::zeroRows(grey, false);
    rows << BoundRow{"its rows", pngOf(grey, zlib(rows16)), true, taken}
         << BoundRow{"4096 bytes more", pngOf(grey, zlib(rows16 + QByteArray(4096, '\0'))), true,
                     taken}
         << BoundRow{"4097 bytes more", pngOf(grey, zlib(rows16 + QByteArray(4097, '\0'))), true,
                     tooLong}
         << BoundRow{"40 MB more", pngOf(grey, zlib(rows16 + QByteArray(40000000, '\0'))), true,
                     tooLong};
    // Interlaced, the seven passes' rows take 7,168 filter bytes more than
    // plain rows of 216 x 8192.
    const QSize tall(216, 8192);
    const QByteArray passes = picturesupport::zeroRows(tall, true);
    rows << BoundRow{"interlaced, its rows", pngOf(tall, zlib(passes), true), true, taken}
         << BoundRow{"interlaced, 4097 bytes more",
                     pngOf(tall, zlib(passes + QByteArray(4097, '\0')), true), true, tooLong}
         << BoundRow{"plain, the interlaced rows", pngOf(tall, zlib(passes)), true, tooLong};
    // Each colour type's samples a pixel: grey 1, grey and alpha 2, RGB 3,
    // RGBA 4, on 64 x 64 (rows of 65 to 257 bytes).
    const QSize square(64, 64);
    const struct
    {
        const char *name;
        int type, samples;
    } colourTypes[] = {{"grey", 0, 1}, {"grey and alpha", 4, 2}, {"RGB", 2, 3}, {"RGBA", 6, 4}};
    for (const auto &c : colourTypes) {
        const QByteArray typeRows = picturesupport::zeroRows(square, false, 8 * c.samples);
        rows << BoundRow{c.name, pngOf(square, zlib(typeRows), false, 8, c.type), true, taken}
             << BoundRow{QByteArray(c.name) + ", 4097 bytes more", pngOf(square, zlib(typeRows + QByteArray(4097, '\0')), false, 8,
                                       c.type),
                         true, tooLong};
    }
    // Rows of fewer bits a pixel end on a whole byte: 9 pixels of 1, 2 or 4
    // bits are 2, 3 or 5 bytes, and 5000 rows more than 4096 bytes more
    // than their bits.
    const QSize narrow(9, 5000);
    for (const int depth : {1, 2, 4}) {
        for (const bool interlaced : {false, true}) {
            const QByteArray depthRows = picturesupport::zeroRows(narrow, interlaced, depth);
            const QByteArray name = QByteArray::number(depth) + "-bit"
                                    + (interlaced ? " interlaced" : "") + " 9 x 5000";
            rows << BoundRow{name, pngOf(narrow, zlib(depthRows), interlaced, depth), true, taken}
                 << BoundRow{name + ", 4097 bytes more",
                             pngOf(narrow, zlib(depthRows + QByteArray(4097, '\0')), interlaced,
                                   depth),
                             true, tooLong};
        }
    }
    // Its zlib blocks: for 8 x 8, 64 and one for each 256 of the 72 + 4096
    // bytes taken, and two for each of the 8 rows: 96.
    const QSize eight(8, 8);
    const QByteArray rows8 = picturesupport::zeroRows(eight, false);
    rows << BoundRow{"96 blocks", pngOf(eight, storedBlocks(rows8, 96)), true, taken}
         << BoundRow{"97 blocks", pngOf(eight, storedBlocks(rows8, 97)), true, pieces};
    // Of them with codes of their own (dynamic), of full tables: 64 and one
    // for each 1024 of the 8 x 25 + 4096 bytes of 8 x 8 RGB, and one for
    // each of the 8 rows: 76. Of 4096 x 2048 RGB, 25,167,872 + 4096 bytes
    // and 2048 rows: 26,694. Of 8192 x 2800 RGB (68.8 MB of rows), at most
    // decodecost::maxPngDynamicBlocks (65,536).
    rows << BoundRow{"76 dynamic blocks and 19 empty ones",
                     worstpictures::pngOfBlocks(76, 19, eight), true, taken}
         << BoundRow{"77 dynamic blocks", worstpictures::pngOfBlocks(77, 0, eight), true, pieces}
         << BoundRow{"4096 x 2048, 26,694 dynamic blocks", worstpictures::pngOfBlocks(26694, 0),
                     true, taken}
         << BoundRow{"4096 x 2048, 26,695 dynamic blocks", worstpictures::pngOfBlocks(26695, 0),
                     true, pieces}
         << BoundRow{"8192 x 2800, 65,536 dynamic blocks first", dynamicBlocksFirst(65536), false,
                     taken}
         << BoundRow{"8192 x 2800, 65,537 dynamic blocks first", dynamicBlocksFirst(65537), false,
                     pieces};
    // Its codes: at most decodecost::maxPngCodes (128 Mi), fewer than the
    // rows' bytes of 10000 x 6500 RGBA: literals of one bit for every row.
    rows << BoundRow{"10000 x 6500, every row literals of one bit",
                     worstpictures::pngOfOneBitLiterals(QSize(10000, 6500), 6500LL * 40001), true,
                     decodecost::tooManyCodes};
    return rows;
}

} // namespace

void TestPngRows::imageDataWithinItsBounds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("lastRow");
    QTest::addColumn<QString>("why");
    static const QList<BoundRow> rows = boundRows();
    for (const BoundRow &row : rows) {
        const QString why = QString::fromLatin1(row.why);
        QTest::newRow(row.name.constData())
            << row.bytes << row.lastRow << why;
    }
}

// Each bound of a PNG's image data, a row at each side, counted as libpng
// reads the data: what it inflates to past its rows (of every colour type,
// depth and interlace), its blocks, those of their own codes, its codes.
// Over a bound, the decode gives no picture and says which.
void TestPngRows::imageDataWithinItsBounds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, lastRow);
    QFETCH(QString, why);
    const QSize size(int(qFromBigEndian<quint32>(bytes.constData() + 16)),
                     int(qFromBigEndian<quint32>(bytes.constData() + 20)));
    const QRect pixel(0, lastRow ? size.height() - 1 : 0, 1, 1);
    const DecodedRows rows = pngrows::decodePng(bytes, {pixel}, [] { return true; });
    QVERIFY(!rows.stopped);
    QCOMPARE(rows.whyNot, why);
    QCOMPARE(rows.parts.size(), why.isEmpty() ? 1 : 0);
}

QTEST_MAIN(TestPngRows)
#include "tst_pngrows.moc"
