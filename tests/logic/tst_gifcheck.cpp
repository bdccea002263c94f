// The GIF structure as Qt's reader reads it: which frames it shows (each row
// is also read by Qt's own GIF reader, which must decode exactly the frames
// the shape says it shows), the pixels a frame's LZW codes stand for, and
// the codes Qt decodes as any decoder does.

#include "bytes.h"
#include "gifcodes.h"
#include "logic/gifcheck.h"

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

QByteArray frame(QSize size, const QByteArray &data)
{
    return ',' + le16(0) + le16(0) + le16(size.width()) + le16(size.height()) + '\0' + data;
}

// A frame of 8 x 8 with a 100 ms graphic control block.
QByteArray frame8(const QByteArray &data = Codes().pixels(64).data())
{
    return QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8) + frame(QSize(8, 8), data);
}

const QByteArray loop("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
const QSize eight(8, 8);

// The frames Qt's own reader decodes from the bytes.
int framesQtDecodes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    int frames = 0;
    while (frames < 10 && !reader.read().isNull())
        ++frames;
    return frames;
}

} // namespace

class TestGifCheck : public QObject
{
    Q_OBJECT

private slots:
    void shownFrames_data();
    void shownFrames();
    void codes_data();
    void codes();
    void pulseGif_data();
    void pulseGif();
};

void TestGifCheck::shownFrames_data()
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

void TestGifCheck::shownFrames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, frames);
    QFETCH(int, shown);
    const std::optional<gifcheck::Shape> gif = gifcheck::shape(bytes);
    QVERIFY(gif);
    QCOMPARE(gif->frames, frames);
    QCOMPARE(gif->shownFrames, shown);
    QCOMPARE(framesQtDecodes(bytes), shown);
}

void TestGifCheck::codes_data()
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

void TestGifCheck::codes()
{
    QFETCH(QByteArray, data);
    QFETCH(qint64, extraPixels);
    QFETCH(bool, plain);
    const std::optional<gifcheck::Shape> shape
        = gifcheck::shape(gif(eight, frame(eight, data) + ';'));
    QVERIFY(shape);
    QCOMPARE(shape->mostExtraPixels, qMax<qint64>(0, extraPixels));
    QCOMPARE(shape->plainCodes, plain);
}

void TestGifCheck::pulseGif_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("usable");

    const QSize size(96, 90);
    const auto one = [size](const QByteArray &data) { return gif(size, frame(size, data) + ';'); };
    QTest::newRow("its pixels") << one(Codes().pixels(96 * 90).data()) << true;
    QTest::newRow("4096 pixels more") << one(Codes().pixels(96 * 90 + 4096).data()) << true;
    QTest::newRow("4097 pixels more") << one(Codes().pixels(96 * 90 + 4097).data()) << false;
    QTest::newRow("the longest strings") << one(Codes().longStrings(1000).data()) << false;
    QTest::newRow("code size 9") << one(Codes(9).put(512, 10).put(1, 10).put(513, 10).data())
                                 << false;
    QTest::newRow("a bad code") << one(Codes().put(4, 3).put(1, 3).put(7, 3).put(5, 3).data())
                                << false;
}

void TestGifCheck::pulseGif()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, usable);
    QCOMPARE(gifcheck::isUsableGif(bytes), usable);
}

QTEST_GUILESS_MAIN(TestGifCheck)
#include "tst_gifcheck.moc"
