#include "pictureroad/areascale.h"
#include "pictureroad/bmprows.h"
#include "picturesupport.h"
#include "processcost.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

#include <malloc.h>

namespace {

QImage qtRead(const QByteArray &bytes)
{
    return picturesupport::qtRead(bytes, "bmp");
}

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

void put32(QByteArray &bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

void put16(QByteArray &bytes, int at, quint16 value)
{
    bytes[at] = char(value & 0xff);
    bytes[at + 1] = char(value >> 8);
}

// A BMP written as asked, its pixel bytes every value in turn (so that
// every index and every masked channel value shows), each row's padding
// as well.
struct Bmp
{
    int header = 40;     // 12: the OS/2 core header; 64: the OS/2 2.x header
    int width = 7;
    int height = 5;      // below 0: top-down
    int bits = 24;
    int compression = 0; // 3: bit fields
    int colours = 0;     // the palette's length; 0: the whole of 2^bits
    QVector<quint32> masks = {}; // red, green, blue (alpha in a larger header)
    int gap = 0;         // bytes between what the headers hold and the rows

    QByteArray bytes() const
    {
        const bool core = header == 12;
        const int entries = bits <= 8 ? (colours ? colours : 1 << bits) : 0;
        const int extraMasks = compression == 3 && (header == 40 || header == 64) ? 12 : 0;
        const int start = 14 + header + entries * (core ? 3 : 4) + extraMasks + gap;
        const int stride = (width * bits + 31) / 32 * 4;
        QByteArray b(start + stride * qAbs(height), '\0');
        b[0] = 'B';
        b[1] = 'M';
        put32(b, 2, quint32(b.size()));
        put32(b, 10, quint32(start));
        put32(b, 14, quint32(header));
        if (core) {
            put16(b, 18, quint16(width));
            put16(b, 20, quint16(qint16(height)));
            put16(b, 22, quint16(1));
            put16(b, 24, quint16(bits));
        } else {
            put32(b, 18, quint32(width));
            put32(b, 22, quint32(height));
            put16(b, 26, quint16(1));
            put16(b, 28, quint16(bits));
            put32(b, 30, quint32(compression));
            put32(b, 46, quint32(colours));
            if (header >= 108) {
                for (int i = 0; i < masks.size(); ++i)
                    put32(b, 54 + 4 * i, masks[i]);
            }
        }
        int at = 14 + header;
        for (int i = 0; i < entries; ++i, at += core ? 3 : 4) {
            b[at] = char(i * 37);
            b[at + 1] = char(255 - i * 5);
            b[at + 2] = char(i * 11 + 3);
        }
        if (extraMasks) {
            for (int i = 0; i < 3; ++i)
                put32(b, at + 4 * i, masks.value(i));
        }
        for (int i = start; i < b.size(); ++i)
            b[i] = char((i - start) * 73 + (i - start) / 256);
        return b;
    }
};

// A run-length coded BMP of `bits` (8: RLE8, 4: RLE4) and a palette of
// 2^bits colours, its codes as given.
QByteArray rleOf(int width, int height, int bits, const QByteArray &codes)
{
    const int entries = 1 << bits;
    const int start = 14 + 40 + 4 * entries;
    QByteArray b(start, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, quint32(start + codes.size()));
    put32(b, 10, quint32(start));
    put32(b, 14, 40);
    put32(b, 18, quint32(width));
    put32(b, 22, quint32(height));
    put16(b, 26, 1);
    put16(b, 28, quint16(bits));
    put32(b, 30, bits == 8 ? 1 : 2);
    put32(b, 34, quint32(codes.size()));
    for (int i = 0; i < entries; ++i) {
        b[54 + 4 * i] = char(i * 37);
        b[55 + 4 * i] = char(255 - i * 5);
        b[56 + 4 * i] = char(i * 11 + 3);
    }
    return b + codes;
}

QByteArray codes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values)
        out += char(v);
    return out;
}

// Codes that give every row of a picture `width` wide runs of colours that
// change from row to row, each row ended.
QByteArray rowsOfRuns(int width, int height, bool fourBits)
{
    QByteArray out;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width;) {
            const int run = qMin(width - x, 1 + (x + 3 * y) % 11);
            out += codes({run, fourBits ? (y * 16 + x * 3) & 0xff : (y * 7 + x) & 0xff});
            x += run;
        }
        out += codes({0, 0});
    }
    return out + codes({0, 1});
}

// Absolute runs of `count` indices (RLE8: a byte each, RLE4: two a byte),
// padded to a word as encoders write them.
QByteArray absolute(int count, bool fourBits, int seed)
{
    QByteArray out = codes({0, count});
    const int bytes = fourBits ? (count + 1) / 2 : count;
    for (int i = 0; i < bytes; ++i)
        out += char(i * 29 + seed);
    return bytes % 2 ? out + '\0' : out;
}

} // namespace

class TestBmpRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pixelsAsQtReads_data();
    void pixelsAsQtReads();
    void partsAndArea();
    void cutShortAsQtReads_data();
    void cutShortAsQtReads();
    void runLengthsAsQtReads_data();
    void runLengthsAsQtReads();
    void runLengthsAveragedOutOfOrder();
    void runLengthsStopAtOnce_data();
    void runLengthsStopAtOnce();
    void damagedRunLengthsStayBounded_data();
    void damagedRunLengthsStayBounded();
    void runLengthsHoldFewRows_data();
    void runLengthsHoldFewRows();
    void wideOs2PicturesAsQtReadsThemWhole_data();
    void wideOs2PicturesAsQtReadsThemWhole();
    void othersLeftToQt_data();
    void othersLeftToQt();
    void staleStopsBetweenRows_data();
    void staleStopsBetweenRows();
    void readsTheFileAChunkAtATime_data();
    void readsTheFileAChunkAtATime();
};

// Memory handed out is of zeros, as a large picture's fresh memory is: Qt's
// reader leaves the pixels no code writes as the memory was. glibc's
// allocator fills it with M_PERTURB; AddressSanitizer's, which replaces it
// in the sanitized build, with its own fill, set below.
void TestBmpRows::initTestCase()
{
    mallopt(M_PERTURB, 0xff);
}

#if defined(__SANITIZE_ADDRESS__)
#define PELMORA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELMORA_ASAN 1
#endif
#endif
#ifdef PELMORA_ASAN
extern "C" const char *__asan_default_options()
{
    return "malloc_fill_byte=0:max_malloc_fill_size=1073741824";
}
#endif

void TestBmpRows::pixelsAsQtReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    Bmp b;
    auto row = [](const char *name, const Bmp &bmp) { QTest::newRow(name) << bmp.bytes(); };
    b = Bmp();
    b.bits = 1;
    b.width = 13;
    row("1 bit, bottom-up", b);
    b.colours = 1;
    row("1 bit, one colour", b);
    b = Bmp();
    b.bits = 4;
    b.width = 9;
    row("4 bits", b);
    b.colours = 5;
    row("4 bits, indices past the palette", b);
    b = Bmp();
    b.bits = 8;
    b.width = 33;
    b.height = 9;
    row("8 bits", b);
    b.colours = 10;
    b.height = -9;
    row("8 bits, top-down, indices past the palette", b);
    b = Bmp();
    b.bits = 16;
    b.width = 300;
    row("16 bits, 5-5-5", b);
    b.compression = 3;
    b.masks = {0xf800, 0x07e0, 0x001f};
    row("16 bits, 5-6-5 fields", b);
    b.header = 124;
    b.masks = {0x0f00, 0x00f0, 0x000f, 0xf000};
    row("16 bits, 4-4-4-4 fields with alpha, top-down", b);
    b = Bmp();
    b.width = 3;
    row("24 bits, bottom-up", b);
    b.height = -4;
    b.gap = 10;
    row("24 bits, top-down, rows past a gap", b);
    b = Bmp();
    b.bits = 32;
    b.width = 64;
    b.height = 64;
    row("32 bits", b);
    b.header = 124;
    b.masks = {0xff0000, 0xff00, 0xff, 0xff000000};
    row("32 bits, v5 header, masks but no fields", b);
    b.compression = 3;
    row("32 bits, fields with alpha", b);
    b.header = 108;
    b.masks = {0x3ff00000, 0x000ffc00, 0x000003ff, 0xc0000000};
    row("32 bits, 10-bit fields", b);
    b.header = 40;
    b.masks = {0x000000ff, 0x0000ff00, 0x00ff0000};
    row("32 bits, fields swapped", b);
    b = Bmp();
    b.header = 64;
    b.bits = 8;
    row("OS/2 2.x header, 8 bits", b);
    b.bits = 4;
    b.colours = 5;
    b.height = -5;
    row("OS/2 2.x header, 4 bits, top-down, indices past the palette", b);
    b = Bmp();
    b.header = 64;
    row("OS/2 2.x header, 24 bits", b);
    b.bits = 16;
    b.compression = 3;
    b.masks = {0xf800, 0x07e0, 0x001f};
    row("OS/2 2.x header, 16 bits, 5-6-5 fields after it", b);
    b = Bmp();
    b.header = 12;
    b.bits = 8;
    row("core header, 8 bits", b);
    b.bits = 24;
    b.height = -3;
    row("core header, 24 bits, top-down", b);
}

// Every kind of BMP Qt's reader takes gives its pixels, format and alpha.
void TestBmpRows::pixelsAsQtReads()
{
    QFETCH(QByteArray, bytes);
    const QImage qt = qtRead(bytes);
    QVERIFY(!qt.isNull());
    QVERIFY(bmprows::decodes(bytes));
    const DecodedRows rows = bmprows::decodeBmp(bytes, {qt.rect()}, [] { return true; });
    QCOMPARE(rows.parts.size(), 1);
    const QImage mine = rows.parts.first();
    // Indices past a palette convert to see-through pixels.
    const QImage qtArgb = argb(qt);
    bool seeThrough = false;
    for (int y = 0; y < qt.height(); ++y) {
        for (int x = 0; x < qt.width(); ++x)
            seeThrough = seeThrough || qAlpha(qtArgb.pixel(x, y)) != 255;
    }
    QCOMPARE(mine.format(), qt.hasAlphaChannel() || seeThrough ? QImage::Format_ARGB32
                                                               : QImage::Format_RGB32);
    QCOMPARE(argb(mine), argb(qt));
}

// The parts asked for, and the whole averaged, from one pass.
void TestBmpRows::partsAndArea()
{
    Bmp b;
    b.bits = 32;
    b.width = 50;
    b.height = 40;
    b.header = 108;
    b.compression = 3;
    b.masks = {0xff0000, 0xff00, 0xff, 0xff000000};
    const QByteArray bytes = b.bytes();
    const QImage qt = qtRead(bytes);
    const QList<QRect> rects = {QRect(3, 5, 10, 7), QRect(40, 0, 10, 40)};
    const DecodedRows rows = bmprows::decodeBmp(bytes, rects, [] { return true; }, QSize(9, 11));
    QCOMPARE(rows.parts.size(), 2);
    for (int i = 0; i < rects.size(); ++i)
        QCOMPARE(argb(rows.parts[i]), argb(qt.copy(rects[i])));
    AreaScale scale(qt.size(), QSize(9, 11), false);
    scale.add(qt);
    QCOMPARE(rows.area, scale.result());
}

void TestBmpRows::cutShortAsQtReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("cutRow"); // the row the file is cut in; -1: none
    // Pictures of more than a kilobyte (see runLengthsAsQtReads_data).
    Bmp b;
    b.width = 300;
    b.height = 40;
    const auto row = [](const char *name, const Bmp &bmp, int cut, bool shown = true,
                        int cutRow = -1) {
        QTest::newRow(name) << bmp.bytes().chopped(cut) << shown << cutRow;
    };
    // Of 1 and 8 bits Qt's reader reads the bytes of the row it is cut in;
    // here that row is left as the others cut off.
    b.bits = 1;
    row("1 bit, cut in a row", b, 40 * 20 - 7, true, 19);
    b.bits = 8;
    b.height = -40;
    row("8 bits, top-down, cut in a row", b, 300 * 11 + 5, true, 28);
    b.height = 40;
    b.bits = 4;
    row("4 bits, cut in a row: the row left", b, 152 * 3 + 1);
    b.bits = 24;
    row("24 bits, cut in a row: the row left", b, 900 * 39 + 3);
    b.bits = 32;
    b.header = 124;
    b.compression = 3;
    b.masks = {0xff0000, 0xff00, 0xff, 0xff000000};
    row("32 bits with alpha, cut: the rows left see-through", b, 1200 * 7 + 600);
    b = Bmp();
    b.bits = 16;
    b.width = 600;
    row("no row at all, a byte after the headers", b, 1200 * 5 - 1);
    row("nothing after the header: no picture", b, 1200 * 5, false);
}

// A file cut short shows the rows it holds whole as Qt's reader shows
// them, the rest as a fresh picture's memory (index 0).
void TestBmpRows::cutShortAsQtReads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);
    QFETCH(int, cutRow);
    const QImage qt = qtRead(bytes);
    QCOMPARE(!qt.isNull(), shown);
    QCOMPARE(bmprows::decodes(bytes), shown);
    const DecodedRows rows = bmprows::decodeBmp(bytes, {QRect()}, [] { return true; });
    QCOMPARE(rows.parts.size(), shown ? 1 : 0);
    if (!shown)
        return;
    const QImage ours = argb(rows.parts.first());
    if (cutRow < 0) {
        QCOMPARE(ours, argb(qt));
        return;
    }
    const int w = qt.width();
    QCOMPARE(ours.copy(0, 0, w, cutRow), argb(qt).copy(0, 0, w, cutRow));
    const int below = qt.height() - cutRow - 1;
    QCOMPARE(ours.copy(0, cutRow + 1, w, below), argb(qt).copy(0, cutRow + 1, w, below));
    // Its cut row as the rows the file holds none of: index 0, as the row
    // next to it on the side cut off.
    const int cutOff = bytes.at(22 + 3) & 0x80 ? cutRow + 1 : cutRow - 1;
    QCOMPARE(ours.copy(0, cutRow, w, 1), ours.copy(0, cutOff, w, 1));
}

void TestBmpRows::runLengthsAsQtReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");
    // Pictures of more than a kilobyte of indices: Qt's reader leaves what
    // no code writes as its memory was, which initTestCase makes zeros (as
    // a large picture's fresh memory is).
    const int w = 48;
    const int h = 24;
    const auto row = [](const char *name, const QByteArray &bytes, bool shown = true) {
        QTest::newRow(name) << bytes << shown;
    };
    row("RLE8, bottom-up", rleOf(w, h, 8, rowsOfRuns(w, h, false)));
    row("RLE8, top-down", rleOf(w, -h, 8, rowsOfRuns(w, h, false)));
    row("RLE4, bottom-up", rleOf(w + 1, h, 4, rowsOfRuns(w + 1, h, true)));
    row("RLE4, top-down", rleOf(w + 1, -h, 4, rowsOfRuns(w + 1, h, true)));
    QByteArray mixed8, mixed4;
    for (int y = 0; y < h; ++y) {
        mixed8 += codes({5, y}) + absolute(3 + y % 4, false, y) + codes({2, 9}) + codes({0, 0});
        mixed4 += codes({5, y}) + absolute(3 + y % 4, true, y) + codes({2, 0x9a}) + codes({0, 0});
    }
    row("RLE8 absolute runs, odd ones padded", rleOf(w, h, 8, mixed8));
    row("RLE4 absolute runs, odd ones padded", rleOf(w, h, 4, mixed4));
    row("a delta over columns and rows, the rows between unwritten",
        rleOf(w, h, 8, codes({4, 7, 0, 2, 10, 3, 6, 8, 0, 2, 0, 9, 2, 1, 0, 1})));
    row("the end of the bitmap half way", rleOf(w, h, 8, rowsOfRuns(w, h / 2, false)));
    row("codes that stop without an end", rleOf(w, h, 8, rowsOfRuns(w, h, false).left(300)));
}

// Every run-length code an encoder writes as Qt's reader runs it.
void TestBmpRows::runLengthsAsQtReads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);
    const QImage qt = qtRead(bytes);
    QCOMPARE(!qt.isNull(), shown);
    QVERIFY(bmprows::decodes(bytes));
    const DecodedRows rows = bmprows::decodeBmp(bytes, {QRect()}, [] { return true; });
    QCOMPARE(rows.parts.size(), shown ? 1 : 0);
    if (!shown)
        return;
    QCOMPARE(argb(rows.parts.first()), argb(qt));
    // A part and the averaged view of the same rows, whatever order the
    // codes leave them in.
    const QRect part(1, 2, 10, 7);
    const DecodedRows viewed = bmprows::decodeBmp(bytes, {part}, [] { return true; }, QSize(9, 11));
    QCOMPARE(argb(viewed.parts.value(0)), argb(qt.copy(part)));
    AreaScale scale(qt.size(), QSize(9, 11), true);
    scale.add(qt);
    QCOMPARE(viewed.area, scale.result());
}

// A bottom-up file's rows come last row first: its parts and its averaged
// view come of them in that order, the average summed into its own size.
void TestBmpRows::runLengthsAveragedOutOfOrder()
{
    const QByteArray bytes = rleOf(50, 40, 8, rowsOfRuns(50, 40, false));
    const QImage qt = qtRead(bytes);
    const QList<QRect> rects = {QRect(3, 5, 10, 7), QRect(40, 0, 10, 40)};
    int asks = 0;
    const DecodedRows rows =
        bmprows::decodeBmp(bytes, rects, [&] { return ++asks > 0; }, QSize(9, 11));
    QCOMPARE(rows.parts.size(), 2);
    for (int i = 0; i < rects.size(); ++i)
        QCOMPARE(argb(rows.parts[i]), argb(qt.copy(rects[i])));
    AreaScale scale(qt.size(), QSize(9, 11), true);
    scale.add(qt);
    QCOMPARE(rows.area, scale.result());
    // Asked before each row of codes.
    QVERIFY(asks >= 40);
}

void TestBmpRows::runLengthsStopAtOnce_data()
{
    QTest::addColumn<int>("quarter"); // stale after that many quarters of the asks
    QTest::newRow("stale at once") << 0;
    QTest::newRow("a quarter of the way") << 1;
    QTest::newRow("three quarters of the way") << 3;
}

// A stale decode stops at the first ask that says no: asked before each
// row it gives and once at the end.
void TestBmpRows::runLengthsStopAtOnce()
{
    QFETCH(int, quarter);
    const int w = 40;
    const int h = 200;
    const QByteArray bytes = rleOf(w, h, 8, rowsOfRuns(w, h, false));
    int all = 0;
    const DecodedRows whole = bmprows::decodeBmp(bytes, {QRect()}, [&] { return ++all > 0; });
    QCOMPARE(argb(whole.parts.value(0)), argb(qtRead(bytes)));
    QCOMPARE(all, h + 1);
    const int yes = all * quarter / 4;
    int asks = 0;
    const DecodedRows rows =
        bmprows::decodeBmp(bytes, {QRect()}, [&] { return ++asks <= yes; }, QSize(7, 9));
    QCOMPARE(asks, yes + 1);
    QVERIFY(rows.stopped);
    QVERIFY(rows.parts.isEmpty());
}

void TestBmpRows::damagedRunLengthsStayBounded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const int w = 48;
    const int h = 24;
    // Runs past each row's end (Qt's reader writes them on into the rows
    // already made).
    QByteArray over;
    for (int y = 0; y < h; ++y)
        over += codes({w - 5, y}) + codes({30, 100 + y}) + codes({0, 0});
    QTest::newRow("RLE8 runs past each row's end") << rleOf(w, h, 8, over);
    QTest::newRow("RLE8 runs past each row's end, top-down") << rleOf(w, -h, 8, over);
    QTest::newRow("RLE4 runs past each row's end") << rleOf(w + 3, h, 4, over);
    QByteArray sweep = codes({0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 8; ++i)
        sweep += codes({255, 40 + i});
    QTest::newRow("runs from a late row over every row before")
        << rleOf(w, h, 8, rowsOfRuns(w, 3, false).chopped(2) + sweep);
    QTest::newRow("RLE8 absolute bytes cut short") << rleOf(w, h, 8, codes({3, 1, 0, 9, 1, 2}));
    QTest::newRow("RLE4 absolute bytes cut short") << rleOf(w, h, 4, codes({3, 1, 0, 9, 1}));
    QTest::newRow("a delta cut short") << rleOf(w, h, 8, codes({3, 1, 0, 2, 5}));
    QTest::newRow("a delta past the last column and row, runs after it")
        << rleOf(w, h, 8, codes({4, 7, 0, 2, 200, 2, 3, 8, 0, 2, 0, 100, 9, 6, 0, 1}));
    QTest::newRow("deltas past the last row, again and again")
        << rleOf(w, h, 8, codes({0, 2, 255, 255}).repeated(100) + codes({7, 3}));
    QTest::newRow("absolute codes of 255 on one row")
        << rleOf(w, h, 8, absolute(255, false, 1).repeated(50));
    // Noise of every byte, and a file cut at every length.
    QByteArray noise(3000, '\0');
    QRandomGenerator random(11);
    for (char &c : noise)
        c = char(random.bounded(256));
    QTest::newRow("RLE8 of noise") << rleOf(w, h, 8, noise);
    QTest::newRow("RLE4 of noise") << rleOf(w + 1, -h, 4, noise);
    const QByteArray whole = rleOf(w, h, 4, rowsOfRuns(w, h, true));
    // Cut in its codes, its palette whole (16 colours).
    for (int cut = 13; whole.size() - cut > 14 + 40 + 16 * 4; cut += 13)
        QTest::addRow("RLE4 cut %d bytes short", cut) << whole.chopped(cut);
}

// A damaged run-length coded file need not show as Qt's reader shows it,
// but gives a picture of its size (what no code writes, index 0), reads
// its codes once and asks before each of its rows.
void TestBmpRows::damagedRunLengthsStayBounded()
{
    QFETCH(QByteArray, bytes);
    picturesupport::Reads reads;
    const PictureSource counted = picturesupport::countedSource(bytes, reads);
    QVERIFY(bmprows::decodes(counted));
    reads.total = 0;
    int asks = 0;
    const DecodedRows rows = bmprows::decodeBmp(counted, {QRect(), QRect(1, 2, 10, 7)},
                                                [&] { return ++asks > 0; }, QSize(9, 11));
    QCOMPARE(rows.parts.size(), 2);
    const QSize size = rows.parts.at(0).size();
    QVERIFY(size == QSize(48, 24) || size == QSize(49, 24) || size == QSize(51, 24));
    QCOMPARE(rows.parts.at(1).size(), QSize(10, 7));
    QCOMPARE(rows.area.size(), QSize(9, 11));
    // Its headers, then its codes once.
    QVERIFY2(reads.total <= bytes.size() + qMin(bytes.size(), 2048),
             qPrintable(QString::number(reads.total)));
    QCOMPARE(asks, size.height() + 1);
}

void TestBmpRows::runLengthsHoldFewRows_data()
{
    QTest::addColumn<QByteArray>("codes");
    const QSize size = QSize(4000, 3000);
    QTest::newRow("runs of every length") << rowsOfRuns(size.width(), size.height(), false);
    QByteArray shortRuns;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); x += 5)
            shortRuns += codes({5, (x / 5 + y) % 200});
        shortRuns += codes({0, 0});
    }
    QTest::newRow("short runs") << shortRuns + codes({0, 1});
}

// A run-length coded picture holds a row of indices, not its rows: its
// memory follows its views, its pixels Qt's reader's.
void TestBmpRows::runLengthsHoldFewRows()
{
    QFETCH(QByteArray, codes);
    const QSize size(4000, 3000);
    const QByteArray bytes = rleOf(size.width(), size.height(), 8, codes);
    const QImage qt = qtRead(bytes);
    QCOMPARE(qt.size(), size);
    const QRect part(1000, 1500, 54, 54);
    const QSize area(40, 30);
    malloc_trim(0);
    if (!resetPeakMemory())
        QSKIP("The system keeps no peak memory that can be set back.");
    const qint64 before = residentKilobytes();
    const DecodedRows rows = bmprows::decodeBmp(bytes, {part}, [] { return true; }, area);
    const qint64 held = statusKilobytes("VmHWM:") - before;
    QCOMPARE(rows.parts.size(), 1);
    QCOMPARE(argb(rows.parts.first()), argb(qt.copy(part)));
    AreaScale scale(size, area, true);
    scale.add(qt);
    QCOMPARE(rows.area, scale.result());
    // Less than a tenth of its rows of a byte an index. The address
    // sanitizer fills all it hands out and holds freed memory back, so only
    // the plain build counts.
#ifndef PELMORA_ASAN
    const qint64 indexRows = qint64(size.width()) * size.height() / 1024;
    QVERIFY2(held < indexRows / 10, qPrintable(QStringLiteral("%1 KiB held").arg(held)));
#else
    Q_UNUSED(held);
#endif
}

void TestBmpRows::wideOs2PicturesAsQtReadsThemWhole_data()
{
    QTest::addColumn<int>("bits");
    QTest::newRow("24 bits") << 24;
    QTest::newRow("8 bits, a palette") << 8;
}

// A picture with the OS/2 2.x header, wider than a read of Qt's reader
// through a device (16 KiB): decoded as rows, every row shows, the pixels
// of Qt's reader given the whole file.
void TestBmpRows::wideOs2PicturesAsQtReadsThemWhole()
{
    QFETCH(int, bits);
    Bmp b;
    b.header = 64;
    b.bits = bits;
    b.width = 6000;
    b.height = 16;
    const QByteArray bytes = b.bytes();
    const QImage qt = qtRead(bytes);
    QCOMPARE(qt.size(), QSize(6000, 16));
    QVERIFY(bmprows::decodes(bytes));
    const DecodedRows rows = bmprows::decodeBmp(bytes, {QRect()}, [] { return true; });
    QCOMPARE(rows.parts.size(), 1);
    QCOMPARE(argb(rows.parts.first()), argb(qt));
}

void TestBmpRows::othersLeftToQt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    Bmp b;
    b.bits = 8;
    QByteArray v3 = b.bytes();
    put32(v3, 14, 56);
    QTest::newRow("a header Qt does not take") << v3;
}

// What this does not decode as Qt does is left to Qt's reader.
void TestBmpRows::othersLeftToQt()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!bmprows::decodes(bytes));
    QVERIFY(bmprows::decodeBmp(bytes, {QRect()}, [] { return true; }).parts.isEmpty());
}

void TestBmpRows::staleStopsBetweenRows_data()
{
    QTest::addColumn<int>("yes");
    QTest::newRow("stale at once") << 0;
    QTest::newRow("stale after 3 asks") << 3;
    QTest::newRow("stale before the last row") << 99;
    QTest::newRow("wanted to the end") << 1000;
}

// The decode asks before every row and stops at the first no.
void TestBmpRows::staleStopsBetweenRows()
{
    QFETCH(int, yes);
    Bmp b;
    b.width = 20;
    b.height = 100;
    int asks = 0;
    const DecodedRows rows = bmprows::decodeBmp(b.bytes(), {QRect(0, 0, 20, 100)},
                                             [&] { return ++asks <= yes; });
    const bool stale = yes <= 100;
    QCOMPARE(asks, stale ? yes + 1 : 101);
    QCOMPARE(rows.stopped, stale);
    QCOMPARE(rows.parts.isEmpty(), stale);
}

void TestBmpRows::readsTheFileAChunkAtATime_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("walks"); // the times the decode reads the file through
    QTest::addColumn<QRect>("part"); // a null rect: the whole
    const auto plain = [](int width, int height, int bits) {
        Bmp b;
        b.width = width;
        b.height = height;
        b.bits = bits;
        return b.bytes();
    };
    QTest::newRow("8 bits, bottom-up") << plain(3000, 700, 8) << 1 << QRect();
    QTest::newRow("8 bits, bottom-up, a part") << plain(3000, 700, 8) << 1
                                               << QRect(100, 300, 50, 200);
    QTest::newRow("24 bits, top-down") << plain(1000, -300, 24) << 1 << QRect();
    QTest::newRow("a row wider than a chunk") << plain(16384, 20, 32) << 1 << QRect();
    QByteArray absolutes;
    for (int y = 0; y < 600; ++y) {
        for (int i = 0; i < 4; ++i)
            absolutes += absolute(250, false, y + i);
        absolutes += codes({0, 0});
    }
    QTest::newRow("RLE8") << rleOf(1000, 600, 8, absolutes + codes({0, 1})) << 1 << QRect();
    QTest::newRow("RLE4") << rleOf(1000, 1000, 4, rowsOfRuns(1000, 1000, true)) << 1
                          << QRect();
}

// However large the file, the decode reads it a chunk at a time (a run-
// length coded file's codes once), never whole, and gives the pixels it
// gives of the bytes in memory.
void TestBmpRows::readsTheFileAChunkAtATime()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, walks);
    QFETCH(QRect, part);
    QVERIFY(bytes.size() > 4 * SourceReader::chunkBytes);
    picturesupport::Reads reads;
    const PictureSource counted = picturesupport::countedSource(bytes, reads);
    QVERIFY(bmprows::decodes(counted));
    const DecodedRows rows = bmprows::decodeBmp(counted, {part}, [] { return true; });
    QCOMPARE(rows.parts.size(), 1);
    const QImage qt = qtRead(bytes);
    QCOMPARE(argb(rows.parts.first()), argb(part.isNull() ? qt : qt.copy(part)));
    QVERIFY2(reads.largest <= SourceReader::chunkBytes + 4 * 16384,
             qPrintable(QString::number(reads.largest)));
    QVERIFY2(reads.total <= walks * bytes.size() + 2 * SourceReader::chunkBytes,
             qPrintable(QString::number(reads.total)));
}

QTEST_GUILESS_MAIN(TestBmpRows)
#include "tst_bmprows.moc"
