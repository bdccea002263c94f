// The GIF structure as Qt's reader reads it: which frames it shows and the
// size it decodes them to (each row is also read by Qt's own GIF reader,
// which must decode exactly the frames the shape says it shows, at that
// size), the pixels a frame's LZW codes stand for, the codes Qt decodes as
// any decoder does, a still GIF's walk that steps over them, and what a
// still frame's codes cost giflib, counted from its data in pieces as
// giflib is given it.

#include "bytes.h"
#include "gifcodes.h"
#include "pictureroad/gifread.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

namespace {


const qint64 longStringPixels = 8370186;

// A GIF89a of the screen size with a four-colour table, then the blocks.
QByteArray gif(QSize screen, const QByteArray &blocks)
{
    return "GIF89a" + le16(screen.width()) + le16(screen.height()) + QByteArray("\x81\0\0", 3)
           + QByteArray("\0\0\0\xff\0\0\0\xff\0\0\0\xff", 12) + blocks;
}

QByteArray frame(QSize size, const QByteArray &data, QPoint at = QPoint())
{
    return ',' + le16(at.x()) + le16(at.y()) + le16(size.width()) + le16(size.height()) + '\0'
           + data;
}

// A frame of 8 x 8 with a 100 ms graphic control block.
QByteArray frame8(const QByteArray &data = Codes().pixels(64).data())
{
    return QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8) + frame(QSize(8, 8), data);
}

const QByteArray loop("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
const QSize eight(8, 8);

// The frames Qt's own reader decodes from the bytes, and the size of the first.
int framesQtDecodes(const QByteArray &bytes, QSize *size = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    int frames = 0;
    for (QImage image; frames < 10 && !(image = reader.read()).isNull(); ++frames) {
        if (frames == 0 && size)
            *size = image.size();
    }
    return frames;
}

} // namespace

class TestGifRead : public QObject
{
    Q_OBJECT

private slots:
    void shownFrames_data();
    void shownFrames();
    void codes_data();
    void codes();
    void decodedSize_data();
    void decodedSize();
    void encoded_data();
    void encoded();
    void unshown_data();
    void unshown();
    void frameData_data();
    void frameData();
    void aWalkNoLongerWantedStops_data();
    void aWalkNoLongerWantedStops();
    void aStillsWalkStepsOverTheData_data();
    void aStillsWalkStepsOverTheData();
    void theCutCountIsWhatGiflibPays_data();
    void theCutCountIsWhatGiflibPays();
};

void TestGifRead::shownFrames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("shown");

    const QByteArray one = frame8();
    const QByteArray big = frame(QSize(8000, 4000), Codes().pixels(64).data());
    QTest::newRow("one frame") << gif(eight, one + ';') << 1 << 1;
    QTest::newRow("two frames") << gif(eight, one + one + ';') << 2 << 2;
    QTest::newRow("looping, one frame") << gif(eight, loop + one + ';') << 1 << 1;
    QTest::newRow("no trailer") << gif(eight, one + one) << 2 << 2;
    QTest::newRow("no frame") << gif(eight, ";") << 0 << 0;
    // Qt's reader stops at the trailer: what follows is never decoded.
    QTest::newRow("a frame after the trailer")
        << gif(eight, loop + one + ';' + one + ';') << 1 << 1;
    QTest::newRow("a large frame after the trailer")
        << gif(eight, one + one + ';' + big + ';') << 2 << 2;
    QTest::newRow("a second header after the trailer")
        << gif(eight, one + ';' + gif(eight, one + one + ';')) << 1 << 1;
    // A frame is shown once its data has begun.
    const QByteArray second = frame8();
    const int dataAt = second.size() - Codes().pixels(64).data().size();
    QTest::newRow("second cut after its code size")
        << gif(eight, one + second.left(dataAt + 1)) << 2 << 1;
    QTest::newRow("second cut after a length byte")
        << gif(eight, one + second.left(dataAt + 2)) << 2 << 1;
    QTest::newRow("second cut after a data byte")
        << gif(eight, one + second.left(dataAt + 3)) << 2 << 2;
    QTest::newRow("second with no data blocks")
        << gif(eight, one + frame(eight, QByteArray(1, '\2')) + '\0' + ';') << 2 << 2;
    QTest::newRow("second of code size 13")
        << gif(eight, one + frame(eight, Codes(13).put(1, 3).data()) + ';') << 2 << 1;
    // A graphic control or application block of length 0 is not the
    // terminator for Qt's reader: the sub-blocks after it are its own.
    const QByteArray empty(1, '\0');
    QTest::newRow("an empty graphic control block, then the terminator")
        << gif(eight, one + "\x21\xf9" + empty + empty + one + ';') << 2 << 2;
    QTest::newRow("an empty graphic control block, then a frame")
        << gif(eight, one + "\x21\xf9" + empty + one + one + ';') << 1 << 1;
    QTest::newRow("an empty application block, then a frame")
        << gif(eight, one + "\x21\xff" + empty + one + one + ';') << 1 << 1;
    QTest::newRow("an empty comment block, then a frame")
        << gif(eight, one + "\x21\xfe" + empty + one + ';') << 2 << 2;
}

void TestGifRead::shownFrames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, frames);
    QFETCH(int, shown);
    const std::optional<gifread::Shape> gif = gifread::shape(bytes);
    QVERIFY(gif);
    QCOMPARE(gif->frames, frames);
    QCOMPARE(gif->shownFrames, shown);
    QCOMPARE(framesQtDecodes(bytes), shown);
}

void TestGifRead::codes_data()
{
    QTest::addColumn<QByteArray>("data"); // of one frame of 8 x 8
    QTest::addColumn<qint64>("extraPixels");
    QTest::addColumn<bool>("plain");

    QTest::newRow("the frame's pixels") << Codes().pixels(64).data() << qint64(0) << true;
    QTest::newRow("fewer") << Codes().pixels(10).data() << qint64(0) << true;
    QTest::newRow("4096 more") << Codes().pixels(64 + 4096).data() << qint64(4096) << true;
    QTest::newRow("no data") << QByteArray("\x02\x00", 2) << qint64(0) << true;
    QTest::newRow("the longest strings")
        << Codes().longStrings(0).data() << longStringPixels - 64 << true;
    QTest::newRow("the longest string 100 times more")
        << Codes().longStrings(100).data() << longStringPixels + 409100 - 64 << true;
    QTest::newRow("nothing counted after the end code")
        << Codes().pixels(64).longStrings(100).data() << qint64(0) << true;
    // The code after a clear code names a string the table holds only when
    // it is a literal; the code one past the table's last entry is that
    // entry's string and one more pixel.
    QTest::newRow("clear, then the next code")
        << Codes().put(4, 3).put(6, 3).put(5, 3).data() << qint64(-64) << false;
    QTest::newRow("a code past the next one")
        << Codes().put(4, 3).put(1, 3).put(7, 3).put(5, 3).data() << qint64(-63) << false;
    QTest::newRow("a code one past the table")
        << Codes().put(4, 3).put(1, 3).put(6, 3).put(5, 3).data() << qint64(-61) << true;
    QTest::newRow("code size 1") << Codes(1).put(2, 2).put(1, 2).put(3, 2).data() << qint64(-63)
                                 << false;
    QTest::newRow("code size 8") << Codes(8).put(256, 9).put(1, 9).put(257, 9).data() << qint64(-63)
                                 << true;
    QTest::newRow("code size 9") << Codes(9).put(512, 10).put(1, 10).put(513, 10).data()
                                 << qint64(-63) << false;
}

void TestGifRead::codes()
{
    QFETCH(QByteArray, data);
    QFETCH(qint64, extraPixels);
    QFETCH(bool, plain);
    const std::optional<gifread::Shape> shape
        = gifread::shape(gif(eight, frame(eight, data) + ';'));
    QVERIFY(shape);
    QCOMPARE(shape->mostExtraPixels, qMax<qint64>(0, extraPixels));
    QCOMPARE(shape->plainCodes, plain);
}

// Qt's reader makes its picture at the first frame: the screen, a side of 0
// taken from that frame's offset and size.
void TestGifRead::decodedSize_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QSize>("decoded");

    QTest::newRow("a frame on its screen") << QSize(8, 8) << QSize(4, 4) << QPoint() << QSize(8, 8);
    QTest::newRow("a frame off its screen") << QSize(8, 8) << QSize(4, 4) << QPoint(20, 30)
                                            << QSize(8, 8);
    QTest::newRow("a larger frame") << QSize(8, 8) << QSize(50, 40) << QPoint() << QSize(8, 8);
    QTest::newRow("0 x 10") << QSize(0, 10) << QSize(50, 50) << QPoint() << QSize(50, 10);
    QTest::newRow("10 x 0, the frame lower down")
        << QSize(10, 0) << QSize(5, 5) << QPoint(3, 7) << QSize(10, 12);
    QTest::newRow("0 x 0, the frame across") << QSize(0, 0) << QSize(6, 4) << QPoint(2, 1)
                                             << QSize(8, 5);
}

void TestGifRead::decodedSize()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, frame);
    QFETCH(QPoint, at);
    QFETCH(QSize, decoded);
    const QByteArray bytes = gif(screen, ::frame(frame, Codes().pixels(1).data(), at) + ';');
    const std::optional<gifread::Shape> shape = gifread::shape(bytes);
    QVERIFY(shape);
    QCOMPARE(shape->decoded, decoded);
    QSize qtSize;
    QCOMPARE(framesQtDecodes(bytes, &qtSize), 1);
    QCOMPARE(qtSize, decoded);
}

// Frames as common encoders compress them, their code table filled and
// cleared again and again: plain codes that stand for the frame's pixels,
// and the pixels Qt's reader decodes from them.
void TestGifRead::encoded_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("codeSize"); // colours: 2 to the code size
    QTest::addColumn<int>("spread");   // of the noise, in colours
    QTest::addColumn<int>("clears");   // the fewest clear codes the encoder writes

    QTest::newRow("200 x 200, 64 colours") << QSize(200, 200) << 6 << 3 << 3;
    QTest::newRow("200 x 200, 256 colours") << QSize(200, 200) << 8 << 3 << 3;
    QTest::newRow("256 x 256, 4 colours") << QSize(256, 256) << 2 << 3 << 3;
    QTest::newRow("8 x 8, 4 colours: the table never fills") << QSize(8, 8) << 2 << 3 << 1;
    // The longest data real encoders write: noise of every colour.
    QTest::newRow("256 x 256, noise of 256 colours") << QSize(256, 256) << 8 << 256 << 16;
    QTest::newRow("1 x 1, 256 colours") << QSize(1, 1) << 8 << 256 << 1;
}

void TestGifRead::encoded()
{
    QFETCH(QSize, size);
    QFETCH(int, codeSize);
    QFETCH(int, spread);
    QFETCH(int, clears);
    const int colours = 1 << codeSize;
    // A photograph's noise over a slope, kept to the colours.
    QVector<uchar> indices;
    quint32 random = 7;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            random = random * 1103515245u + 12345u;
            indices << uchar((x / 8 + y / 16 + (random >> 16) % spread) % colours);
        }
    }
    const Lzw lzw(indices, codeSize);
    QVERIFY(lzw.clears >= clears);
    QByteArray palette;
    for (int i = 0; i < colours; ++i)
        palette += char(i) + QByteArray(1, char(255 - i)) + char(i / 2);
    const QByteArray bytes = "GIF89a" + le16(size.width()) + le16(size.height())
                             + char(0xf0 | (codeSize - 1)) + QByteArray(2, '\0') + palette
                             + frame(size, lzw.data) + ';';
    const std::optional<gifread::Shape> shape = gifread::shape(bytes);
    QVERIFY(shape);
    QVERIFY(shape->plainCodes);
    QCOMPARE(shape->mostExtraPixels, qint64(0));
    QCOMPARE(shape->mostSurplusData, qint64(0));
    QCOMPARE(shape->shownFrames, 1);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = QImageReader(&buffer, "gif").read();
    QCOMPARE(image.size(), size);
    for (int i = 0; i < indices.size(); ++i) {
        const int c = indices[i];
        if (image.pixel(i % size.width(), i / size.width()) != qRgb(c, 255 - c, c / 2))
            QFAIL(qPrintable(QStringLiteral("pixel %1 is not colour %2").arg(i).arg(c)));
    }
}

// The bytes no frame shows, counted to the byte; a frame's own blocks and
// the frames Qt's reader shows are not counted.
void TestGifRead::unshown_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("unshown");

    const QByteArray one = frame8();
    QTest::newRow("two frames") << gif(eight, one + one + ';') << qint64(0);
    QTest::newRow("no trailer") << gif(eight, one + one) << qint64(0);
    QTest::newRow("a loop block") << gif(eight, loop + one + one + ';') << qint64(19);
    // 2 bytes of introducer and label, sub-blocks of 255 and 45, the terminator
    const QByteArray comment = "\x21\xfe" + ('\xff' + QByteArray(255, 'c'))
                               + ('\x2d' + QByteArray(45, 'c')) + '\0';
    QTest::newRow("a comment of 300 bytes between frames")
        << gif(eight, one + comment + one + ';') << qint64(305);
    const QByteArray xmp = QByteArray("\x21\xff\x0bXMP DataXMP", 14)
                           + ('\x10' + QByteArray(16, 'x')) + '\0';
    QTest::newRow("an application block") << gif(eight, xmp + one + ';') << qint64(32);
    QTest::newRow("a plain-text block")
        << gif(eight, "\x21\x01\x0c" + QByteArray(12, '\0') + "\x02hi" + '\0' + one + ';')
        << qint64(19);
    QTest::newRow("a graphic control block with a sub-block more")
        << gif(eight, QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x03" "abc\x00", 12)
                          + frame(eight, Codes().pixels(64).data()) + ';')
        << qint64(4);
    const QByteArray codes = Codes().pixels(64).data();
    QTest::newRow("a sub-block past the end code")
        << gif(eight, frame(eight, codes.chopped(1) + "\x05" "abcde" + '\0') + ';') << qint64(6);
    QTest::newRow("a frame Qt's reader does not show")
        << gif(eight, one + frame(eight, Codes(13).put(1, 3).data()) + ';')
        << qint64(10 + Codes(13).put(1, 3).data().size());
    QTest::newRow("1000 bytes after the trailer")
        << gif(eight, one + ';' + QByteArray(1000, '\0')) << qint64(1000);
    QTest::newRow("a frame after the trailer") << gif(eight, one + ';' + one)
                                               << qint64(one.size());
}

void TestGifRead::unshown()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, unshown);
    const std::optional<gifread::Shape> shape = gifread::shape(bytes);
    QVERIFY(shape);
    QCOMPARE(shape->unshownBytes, unshown);
}

// The bytes a shown frame's data holds beyond what its pixels need, counted
// to the byte: its code size, its sub-blocks up to the one that holds its
// end code, the terminator. What follows the end code and the frames Qt's
// reader does not show are what no frame shows (unshown).
void TestGifRead::frameData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("surplus");

    // 1.5 bytes a pixel and 4 KiB.
    const QSize two(2, 1);
    const QSize most(256, 256);
    QTest::newRow("2 x 1, 3 + 4096 bytes")
        << gif(two, frame(two, clearsThenPixels(2, 3 + 4096)) + ';') << qint64(0);
    QTest::newRow("2 x 1, 3 + 4097 bytes")
        << gif(two, frame(two, clearsThenPixels(2, 3 + 4097)) + ';') << qint64(1);
    QTest::newRow("256 x 256, 98304 + 4096 bytes")
        << gif(most, frame(most, clearsThenPixels(65536, 98304 + 4096)) + ';') << qint64(0);
    QTest::newRow("256 x 256, 98304 + 4097 bytes")
        << gif(most, frame(most, clearsThenPixels(65536, 98304 + 4097)) + ';') << qint64(1);
    // Each frame on its own pixels, whatever the screen or the other frames.
    QTest::newRow("a frame of 2 x 1 on 256 x 256, 98304 + 4096 bytes")
        << gif(most, frame(two, clearsThenPixels(2, 98304 + 4096)) + ';') << qint64(98301);
    const QByteArray codes = clearsThenPixels(2, 3 + 4096);
    QTest::newRow("the second of three frames 10 bytes over")
        << gif(two, frame(two, codes) + frame(two, clearsThenPixels(2, 3 + 4106))
                        + frame(two, codes) + ';')
        << qint64(10);
    // Not a frame's data: what follows its end code, a frame not shown.
    QTest::newRow("a sub-block of 200 bytes past the end code")
        << gif(two, frame(two, codes.chopped(1) + '\xc8' + QByteArray(200, 'x') + '\0') + ';')
        << qint64(0);
    QTest::newRow("a frame after one Qt's reader does not show")
        << gif(two, frame(two, codes) + frame(two, Codes(13).put(1, 3).data())
                        + frame(two, clearsThenPixels(2, 3 + 4106)) + ';')
        << qint64(0);
}

void TestGifRead::frameData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, surplus);
    const std::optional<gifread::Shape> shape = gifread::shape(bytes);
    QVERIFY(shape);
    QCOMPARE(shape->mostSurplusData, surplus);
    QVERIFY(framesQtDecodes(bytes) >= 1);
}

void TestGifRead::aWalkNoLongerWantedStops_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray frames;
    for (int i = 0; i < 200; ++i)
        frames += frame8();
    QTest::newRow("200 frames") << gif(eight, loop + frames + ';');
    // A megabyte of codes in one frame (a picture of many megapixels has
    // tens of them): asked after every 64 sub-blocks.
    QTest::newRow("one frame of a megabyte of codes")
        << gif(eight, frame(eight, clearsThenPixels(64, 1024 * 1024)) + ';');
}

// The walk asks whether it is still wanted before each block and at each
// step of a frame's codes, and stops at the first no: its shape says so,
// and it asks nothing more. Wanted to the end, it gives the shape a walk
// that asks nothing gives.
void TestGifRead::aWalkNoLongerWantedStops()
{
    QFETCH(QByteArray, bytes);
    // The walk that counts the codes, and the one that steps over them.
    for (const gifread::CodeWalk walk : {gifread::CodeWalk::Counted, gifread::CodeWalk::Skipped}) {
        int all = 0;
        const std::optional<gifread::Shape> whole =
            gifread::shape(bytes, [&all] { return ++all > 0; }, walk);
        QVERIFY(whole && !whole->stopped);
        QVERIFY2(all >= 17, qPrintable(QString::number(all)));
        const std::optional<gifread::Shape> unasked = gifread::shape(bytes, {}, walk);
        QVERIFY(unasked && !unasked->stopped);
        QCOMPARE(whole->shownFrames, unasked->shownFrames);
        QCOMPARE(whole->unshownBytes, unasked->unshownBytes);
        QCOMPARE(whole->mostSurplusData, unasked->mostSurplusData);
        for (const int yes : {0, 1, all / 2, all - 1}) {
            int asks = 0;
            const std::optional<gifread::Shape> shape =
                gifread::shape(bytes, [&asks, yes] { return ++asks <= yes; }, walk);
            QVERIFY(shape);
            QVERIFY(shape->stopped);
            QCOMPARE(asks, yes + 1);
        }
    }
}

void TestGifRead::aStillsWalkStepsOverTheData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("plain");    // of the walk that steps over the data
    QTest::addColumn<qint64>("surplus"); // of it
    QTest::addColumn<qint64>("unshown"); // of it

    const QSize two(2, 1);
    const QByteArray codes = clearsThenPixels(2, 3 + 4096);
    QTest::newRow("codes of the frame's pixels") << gif(eight, frame8() + ';') << true << qint64(0)
                                                 << qint64(0);
    // Of 5.8 KB: its data past 1.5 bytes a pixel and 4 KiB.
    const QByteArray longest = Codes().longStrings(100).data();
    QTest::newRow("codes of the longest strings")
        << gif(eight, frame(eight, longest) + ';') << true << longest.size() - qint64(96 + 4096)
        << qint64(0);
    // Its codes are giflib's: a bad one is not told, a code size is.
    QTest::newRow("a bad code")
        << gif(eight, frame(eight, Codes().put(4, 3).put(1, 3).put(7, 3).put(5, 3).data()) + ';')
        << true << qint64(0) << qint64(0);
    QTest::newRow("code size 9")
        << gif(eight, frame(eight, Codes(9).put(512, 10).put(1, 10).put(513, 10).data()) + ';')
        << false << qint64(0) << qint64(0);
    // Its data runs to the terminator, the sub-blocks past the end code too.
    QTest::newRow("2 x 1, data of 3 + 4096 bytes") << gif(two, frame(two, codes) + ';') << true
                                                   << qint64(0) << qint64(0);
    QTest::newRow("2 x 1, a sub-block of 200 bytes past the end code")
        << gif(two, frame(two, codes.chopped(1) + '\xc8' + QByteArray(200, 'x') + '\0') + ';')
        << true << qint64(201) << qint64(0);
}

// A still GIF's walk steps over the frames' data without reading a code:
// the frames, the frames shown, the sizes and the bytes no frame shows are
// those of the walk that counts them, its codes stand for no extra pixels,
// its frames' data runs to their terminators; it asks as that walk asks.
void TestGifRead::aStillsWalkStepsOverTheData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, plain);
    QFETCH(qint64, surplus);
    QFETCH(qint64, unshown);
    const std::optional<gifread::Shape> counted = gifread::shape(bytes);
    int all = 0;
    const std::optional<gifread::Shape> skipped =
        gifread::shape(bytes, [&all] { return ++all > 0; }, gifread::CodeWalk::Skipped);
    QVERIFY(counted && skipped && !skipped->stopped);
    QCOMPARE(skipped->frames, counted->frames);
    QCOMPARE(skipped->shownFrames, counted->shownFrames);
    QCOMPARE(skipped->decoded, counted->decoded);
    QCOMPARE(skipped->largestFrame, counted->largestFrame);
    QCOMPARE(skipped->mostExtraPixels, qint64(0));
    QCOMPARE(skipped->plainCodes, plain);
    QCOMPARE(skipped->mostSurplusData, surplus);
    QCOMPARE(skipped->unshownBytes, unshown);
    QVERIFY(all >= 1);
}

void TestGifRead::theCutCountIsWhatGiflibPays_data()
{
    QTest::addColumn<QByteArray>("data"); // the frame's, from its code size on
    QTest::addColumn<qint64>("pixels");   // the frame's
    QTest::addColumn<qint64>("cuts");     // clear codes and codes / 64

    const qint64 perCut = gifread::codesPerClearCode;
    // As an encoder writes a frame, its table cleared when full.
    QVector<uchar> noise(300 * 200);
    quint32 seed = 7;
    for (uchar &index : noise) {
        seed = seed * 1103515245u + 12345u;
        index = uchar(seed >> 24);
    }
    const Lzw lzw(noise, 8);
    QVERIFY(lzw.clears > 10);
    QTest::newRow("300 x 200 of noise, as encoders write it")
        << lzw.data << qint64(300 * 200) << lzw.clears + lzw.codeCount / perCut;
    // A clear code every two codes: 32 and 64 / 64.
    QTest::newRow("8 x 8 uncompressed") << Codes().pixels(64).data() << qint64(64) << qint64(33);
    // The same codes made at the speed of copying bytes, for 25 megapixels.
    QCOMPARE(uncompressed4Colours(64 * 300), Codes().pixels(64 * 300).data());
    QTest::newRow("160 x 120 uncompressed, made fast")
        << uncompressed4Colours(19200) << qint64(19200) << qint64(9600 + 300);
    QTest::newRow("8 x 8 after 1000 clear codes")
        << clearsThenCodes(1000, 64) << qint64(64) << qint64(1033);
    const auto thousandClears = [] {
        Codes codes;
        for (int i = 0; i < 1000; ++i)
            codes.put(4, 3);
        return codes;
    };
    // Sub-blocks of a byte or two: codes across their length bytes.
    const QByteArray small = thousandClears().pixels(64).data(400);
    QCOMPARE(small.size(), clearsThenCodes(1000, 64).size() + 400 - 2);
    QTest::newRow("8 x 8 after 1000 clear codes, in 400 sub-blocks")
        << small << qint64(64) << qint64(1033);
    // giflib decodes the frame's pixels and no code after them; it stops at
    // the end code, at a bad code and at the data's terminator. After each, a
    // sub-block of 680 clear codes.
    const QByteArray moreClears = '\xff' + QByteArray("\x24\x49\x92", 3).repeated(85);
    QTest::newRow("8 x 8, codes of 64 + 4096 pixels")
        << Codes().pixels(64 + 4096).data() << qint64(64) << qint64(33);
    QTest::newRow("8 x 8, 2 pixels and the end code")
        << Codes().pixels(2).put(4, 3).put(4, 3).data() + moreClears << qint64(64) << qint64(1);
    QTest::newRow("8 x 8, a bad code after 1000 clear codes")
        << thousandClears().put(1, 3).put(7, 3).put(4, 3).put(4, 3).data() << qint64(64)
        << qint64(1000);
    QTest::newRow("8 x 8, 1000 clear codes and the terminator, no end code")
        << thousandClears().data() + moreClears << qint64(64) << qint64(1000);
    // giflib takes codes of 2 to 8 bits a literal.
    QTest::newRow("code size 9")
        << Codes(9).put(512, 10).put(512, 10).put(512, 10).data() << qint64(64) << qint64(0);
    QTest::newRow("code size 1")
        << QByteArray(1, '\1') + moreClears + '\0' << qint64(64)
        << qint64(0);
    // Past the bound the count stops.
    QTest::newRow("1 x 1 after 2,000,000 clear codes")
        << clearsThenCodes(2000000, 2) << qint64(1) << gifread::maxClearCodes + 1;
    QTest::newRow("1 x 1 after 1,000,000 clear codes")
        << clearsThenCodes(1000000, 0) << qint64(1) << gifread::maxClearCodes;
}

// What a still frame's codes cost giflib, counted from the bytes of its
// data as giflib is given them, in pieces of any size (a byte, a length
// byte and its sub-block, all at once): its clear codes, and its codes over
// 64, up to the frame's pixels, the end code, a bad code or the
// terminator; past maxClearCodes it says so, and counts nothing more.
void TestGifRead::theCutCountIsWhatGiflibPays()
{
    QFETCH(QByteArray, data);
    QFETCH(qint64, pixels);
    QFETCH(qint64, cuts);
    for (const int piece : {1, 7, 256, int(data.size())}) {
        gifread::CutCount count(pixels);
        bool under = true;
        qint64 overAt = -1; // the piece the count went past the bound in
        for (int at = 0; at < data.size(); at += piece) {
            const bool was = under;
            under = count.add(data.constData() + at, qMin(piece, int(data.size()) - at));
            if (was && !under)
                overAt = at;
            QCOMPARE(under, !count.over());
        }
        QCOMPARE(count.cuts(), cuts);
        QCOMPARE(count.over(), cuts > gifread::maxClearCodes);
        if (count.over()) {
            // It went past in the piece that holds the clear code past the
            // bound: 3 bits each, from the data's second byte in sub-blocks of 255.
            const qint64 packed = 3 * gifread::maxClearCodes / 8;
            const qint64 byte = 1 + packed / 255 * 256 + 1 + packed % 255;
            QVERIFY2(overAt <= byte && byte < overAt + piece, qPrintable(QString::number(overAt)));
        }
    }
}

QTEST_GUILESS_MAIN(TestGifRead)
#include "tst_gifread.moc"
