// The check of an uploaded pulse GIF: one row at each side of every bound of
// the picture and its frames, of its codes and of its file, with the reason
// a refused one is given.

#include "bytes.h"
#include "gifcodes.h"
#include "pictureroad/gifcheck.h"
#include "pictureroad/gifread.h"
#include "pictureroad/decodecost.h"
#include "picturesupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A GIF89a of the screen size with a four-colour table and `frames` frames
// of the frame size (the screen's when not given), each after a 100 ms
// graphic control block and holding the codes.
QByteArray gif(QSize screen, QSize frame = QSize(), int frames = 1,
               const QByteArray &codes = Codes().pixels(1).data())
{
    if (!frame.isValid())
        frame = screen;
    QByteArray bytes = "GIF89a" + le16(screen.width()) + le16(screen.height())
                       + QByteArray("\x81\0\0", 3)
                       + QByteArray("\0\0\0\xff\0\0\0\xff\0\0\0\xff", 12);
    const QByteArray one = QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8) + ',' + le16(0)
                           + le16(0) + le16(frame.width()) + le16(frame.height()) + '\0' + codes;
    return bytes + one.repeated(frames) + ';';
}

const QString taken;
const QString notASide = QStringLiteral("it is not 1 to 256 pixels a side.");
const QString tooTall = QStringLiteral("it is more than 4 times as tall as it is wide.");
const QString cannotPlay = QStringLiteral("it is not a GIF the pulses can play.");
const QString damaged = QStringLiteral("its picture data is damaged.");
const QString noPicture = QStringLiteral("it holds no picture.");
const QString notAGif = QStringLiteral("it is not a GIF picture.");
const QString holdsUnshown = QStringLiteral("it holds too much that no frame shows.");
const QString dataTooLong = QStringLiteral("its frames' data is longer than its pixels need.");

} // namespace

Q_DECLARE_METATYPE(std::optional<gifread::Shape>)

class TestGifCheck : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void files();
    void verdictByUse_data();
    void verdictByUse();
    void theVerdictGivesTheGif();
    void aStillsCodesAreGiflibsAnAnimationsQts_data();
    void aStillsCodesAreGiflibsAnAnimationsQts();
    void aCheckNoLongerWantedStops();
};

void TestGifCheck::check_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why"); // empty: taken

    // Every side of the picture and of each frame: 1 to 256.
    QTest::newRow("96 x 90") << gif(QSize(96, 90)) << taken;
    QTest::newRow("1 x 1") << gif(QSize(1, 1)) << taken;
    QTest::newRow("256 x 256, three frames") << gif(QSize(256, 256), QSize(), 3) << taken;
    QTest::newRow("screen 257 wide") << gif(QSize(257, 256), QSize(10, 10)) << notASide;
    QTest::newRow("screen 257 high") << gif(QSize(256, 257), QSize(10, 10)) << notASide;
    QTest::newRow("screen 0 wide") << gif(QSize(0, 10), QSize(1, 1)) << notASide;
    QTest::newRow("screen 0 high") << gif(QSize(10, 0), QSize(1, 1)) << notASide;
    QTest::newRow("frame 256 x 256 on 100 x 100") << gif(QSize(100, 100), QSize(256, 256))
                                                  << taken;
    QTest::newRow("frame 257 wide") << gif(QSize(100, 100), QSize(257, 10)) << notASide;
    QTest::newRow("frame 257 high") << gif(QSize(100, 100), QSize(10, 257)) << notASide;
    QTest::newRow("frame 1 x 1") << gif(QSize(100, 100), QSize(1, 1)) << taken;
    QTest::newRow("frame 0 wide") << gif(QSize(100, 100), QSize(0, 10)) << notASide;
    QTest::newRow("frame 0 high") << gif(QSize(100, 100), QSize(10, 0)) << notASide;
    QTest::newRow("frames of 4000 x 10") << gif(QSize(100, 100), QSize(4000, 10)) << notASide;
    QTest::newRow("2048 x 2048") << gif(QSize(2048, 2048)) << notASide;
    // At most 4 times as high as wide.
    QTest::newRow("10 x 40") << gif(QSize(10, 40)) << taken;
    QTest::newRow("10 x 41") << gif(QSize(10, 41)) << tooTall;
    // A frame's codes stand for at most 4096 pixels more than its own.
    const QSize size(96, 90);
    QTest::newRow("codes of its pixels")
        << gif(size, size, 1, Codes().pixels(96 * 90).data()) << taken;
    QTest::newRow("codes of 4096 pixels more")
        << gif(size, size, 1, Codes().pixels(96 * 90 + 4096).data()) << taken;
    QTest::newRow("codes of 4097 pixels more")
        << gif(size, size, 1, Codes().pixels(96 * 90 + 4097).data()) << cannotPlay;
    QTest::newRow("the longest strings")
        << gif(size, size, 1, Codes().longStrings(1000).data()) << cannotPlay;
    QTest::newRow("code size 9")
        << gif(size, size, 1, Codes(9).put(512, 10).put(1, 10).put(513, 10).data()) << damaged;
    QTest::newRow("a bad code")
        << gif(size, size, 1, Codes().put(4, 3).put(1, 3).put(7, 3).put(5, 3).data()) << damaged;
    // What no frame shows: at most 64 KiB in all, after the trailer here.
    const QByteArray plain = gif(QSize(8, 8), QSize(), 2);
    QTest::newRow("64 KiB after the trailer") << plain + QByteArray(65536, '\0') << taken;
    QTest::newRow("64 KiB and a byte after the trailer")
        << plain + QByteArray(65537, '\0') << holdsUnshown;
    // A comment of 1 MB between the frames, read again on each loop.
    QByteArray commented = plain;
    const QByteArray block = '\xff' + QByteArray(255, 'c');
    const QByteArray comment = "\x21\xfe" + block.repeated(4000) + '\0';
    QTest::newRow("a comment of 1 MB between frames")
        << commented.insert(25 + (plain.size() - 26) / 2, comment) << holdsUnshown;
    // A frame's data: at most 1.5 bytes a pixel and 4 KiB, a still one's
    // too (every pulse movie decodes it again on each loop).
    const QSize most(256, 256);
    QTest::newRow("256 x 256, data of 98304 + 4096 bytes")
        << gif(most, most, 1, clearsThenPixels(65536, 98304 + 4096)) << taken;
    QTest::newRow("256 x 256, data of 98304 + 4097 bytes")
        << gif(most, most, 1, clearsThenPixels(65536, 98304 + 4097)) << dataTooLong;
    QTest::newRow("1 x 1, data of 1 + 4097 bytes, three frames")
        << gif(QSize(1, 1), QSize(), 3, clearsThenPixels(1, 1 + 4097)) << dataTooLong;
    // What real GIFs hold: a loop block, XMP, a short comment.
    const QByteArray loop("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    const QByteArray xmp = QByteArray("\x21\xff\x0bXMP DataXMP", 14)
                           + ('\xff' + QByteArray(255, 'x')).repeated(16) + '\0';
    QTest::newRow("a comment of 60 KB between frames")
        << QByteArray(plain).insert(25 + (plain.size() - 26) / 2,
                                    "\x21\xfe" + block.repeated(234) + '\0')
        << taken;
    QTest::newRow("a loop block, 4 KB of XMP, a comment")
        << plain.left(25) + loop + xmp + "\x21\xfe\x05" "Hello" + '\0' + plain.mid(25) << taken;
    // What is a GIF with a frame.
    QTest::newRow("GIF87a") << gif(QSize(8, 8)).replace(3, 3, "87a") << taken;
    QTest::newRow("cut short after a frame") << gif(QSize(8, 8)).chopped(1) << taken;
    QTest::newRow("no frame") << gif(QSize(8, 8), QSize(), 0) << noPicture;
    QTest::newRow("header only") << QByteArray("GIF89a\x08\x00\x08", 9) << notAGif;
    QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << notAGif;
    QTest::newRow("empty") << QByteArray() << notAGif;
    QTest::newRow("stray block") << gif(QSize(8, 8)).insert(25, '\x99') << notAGif;
}

void TestGifCheck::check()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    const Checked<QByteArray> checked = gifcheck::check(bytes);
    QCOMPARE(checked.whyNot(), why);
    if (checked)
        QCOMPARE(*checked, bytes);
}

// A file is read once, within 8 MiB, whatever it holds.
void TestGifCheck::files()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto write = [&dir](const QString &name, const QByteArray &bytes) {
        const QString path = dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    };
    QVERIFY(picturesupport::readPulseGif(write("small.gif", gif(QSize(20, 20)))));
    QCOMPARE(picturesupport::readPulseGif(write("huge.gif", gif(QSize(2048, 2048)))).whyNot(), notASide);
    QVERIFY(!picturesupport::readPulseGif(dir.filePath("missing.gif")));
    QVERIFY(QDir(dir.path()).mkdir("folder.gif"));
    QVERIFY(!picturesupport::readPulseGif(dir.filePath("folder.gif")));
    QVERIFY(!picturesupport::readPulseGif(QString()));

    // Up to 8 MiB in all: frames of noise, then a few bytes after the trailer.
    const int limit = 8 * 1024 * 1024;
    QVector<uchar> noise;
    for (quint32 i = 0, random = 7; i < 256 * 256; ++i)
        noise << uchar((random = random * 1103515245u + 12345u) >> 30);
    const QByteArray data = Lzw(noise, 2).data;
    const int frameBytes = gif(QSize(256, 256), QSize(), 1, data).size() - 26;
    const QByteArray frames = gif(QSize(256, 256), QSize(), (limit - 26) / frameBytes, data);
    QVERIFY(frames.size() <= limit && frames.size() > limit - frameBytes);
    QByteArray bytes = frames + QByteArray(limit - frames.size(), '\0');
    QVERIFY(picturesupport::readPulseGif(write("limit.gif", bytes)));
    bytes.append('\0');
    QCOMPARE(picturesupport::readPulseGif(write("big.gif", bytes)).whyNot(),
             QStringLiteral("the file is too large."));
}

// One GIF's verdict, rule by rule, for each use: a shape that keeps every
// rule but one (a row at each side of it), and the reason each use gives.
// Codes that are not plain are "damaged" for every use.
void TestGifCheck::verdictByUse_data()
{
    QTest::addColumn<std::optional<gifread::Shape>>("shape");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("wallpaper");
    QTest::addColumn<QString>("pulse");

    const QString doesNotDecode = QStringLiteral("its picture does not decode.");
    const QString longerThanPicture = QStringLiteral("its picture data is longer than its picture.");
    // An animation's bounds named: frames of a key's size or the window's,
    // 500 of them.
    const QString overKey = QStringLiteral("its animation is larger than 256 x 256 pixels.");
    const QString overWall = QStringLiteral("its animation is larger than 1211 x 695 pixels.");
    const QString tooLong = QStringLiteral("its animation has more than 500 frames.");

    // A still 100 x 100 GIF that keeps every rule.
    gifread::Shape still;
    still.screen = still.decoded = still.largestFrame = QSize(100, 100);
    still.smallestSide = 100;
    still.frames = still.shownFrames = 1;
    const auto with = [&still](const std::function<void(gifread::Shape &)> &change) {
        gifread::Shape shape = still;
        change(shape);
        return std::optional<gifread::Shape>(shape);
    };
    const auto sized = [](QSize size, int frames) {
        return [size, frames](gifread::Shape &g) {
            g.screen = g.decoded = g.largestFrame = size;
            g.smallestSide = qMin(size.width(), size.height());
            g.frames = g.shownFrames = frames;
        };
    };

    QTest::newRow("keeps every rule") << with([](gifread::Shape &) {}) << taken << taken << taken;
    QTest::newRow("not a GIF's blocks")
        << std::optional<gifread::Shape>() << doesNotDecode << doesNotDecode << notAGif;
    QTest::newRow("no frame") << with([](gifread::Shape &g) { g.frames = g.shownFrames = 0; })
                              << doesNotDecode << doesNotDecode << noPicture;
    QTest::newRow("a frame Qt's reader does not show")
        << with([](gifread::Shape &g) { g.shownFrames = 0; }) << doesNotDecode << doesNotDecode
        << taken;
    QTest::newRow("256 x 256") << with(sized(QSize(256, 256), 1)) << taken << taken << taken;
    QTest::newRow("257 x 256") << with(sized(QSize(257, 256), 1)) << taken << taken << notASide;
    QTest::newRow("a frame of no width")
        << with([](gifread::Shape &g) { g.smallestSide = 0; }) << taken << taken << notASide;
    QTest::newRow("10 x 40") << with(sized(QSize(10, 40), 1)) << taken << taken << taken;
    QTest::newRow("10 x 41") << with(sized(QSize(10, 41), 1)) << taken << taken << tooTall;
    QTest::newRow("codes not plain") << with([](gifread::Shape &g) { g.plainCodes = false; })
                                     << damaged << damaged << damaged;
    QTest::newRow("codes of 4096 pixels more")
        << with([](gifread::Shape &g) { g.mostExtraPixels = 4096; }) << taken << taken << taken;
    QTest::newRow("codes of 4097 pixels more")
        << with([](gifread::Shape &g) { g.mostExtraPixels = 4097; }) << longerThanPicture
        << longerThanPicture << cannotPlay;
    QTest::newRow("64 KiB no frame shows")
        << with([](gifread::Shape &g) { g.unshownBytes = 65536; }) << taken << taken << taken;
    QTest::newRow("64 KiB and a byte no frame shows")
        << with([](gifread::Shape &g) { g.unshownBytes = 65537; }) << holdsUnshown
        << holdsUnshown << holdsUnshown;
    // The pixel bounds of a key's and the wallpaper's picture are
    // picturecheck's, of the GIF's extent and size (tst_picturecheck).
    QTest::newRow("a frame of 1000 x 1000 on 100 x 100")
        << with([](gifread::Shape &g) { g.largestFrame = QSize(1000, 1000); }) << taken << taken
        << notASide;
    QTest::newRow("animation of 256 x 256")
        << with(sized(QSize(256, 256), 2)) << taken << taken << taken;
    QTest::newRow("animation of 257 x 256")
        << with(sized(QSize(257, 256), 2)) << overKey << taken << notASide;
    QTest::newRow("animation of 1211 x 695")
        << with(sized(QSize(1211, 695), 2)) << overKey << taken << notASide;
    QTest::newRow("animation of 1212 x 695")
        << with(sized(QSize(1212, 695), 2)) << overKey << overWall << notASide;
    QTest::newRow("animation of 500 frames")
        << with(sized(QSize(8, 8), 500)) << taken << taken << taken;
    QTest::newRow("animation of 501 frames")
        << with(sized(QSize(8, 8), 501)) << tooLong << tooLong << taken;
    // giflib is given no more of a still frame's data.
    QTest::newRow("a still frame's data a byte too long")
        << with([](gifread::Shape &g) { g.mostSurplusData = 1; }) << dataTooLong << dataTooLong
        << dataTooLong;
    QTest::newRow("an animation's frame data a byte too long")
        << with([&](gifread::Shape &g) {
               sized(QSize(8, 8), 2)(g);
               g.mostSurplusData = 1;
           })
        << dataTooLong << dataTooLong << dataTooLong;
}

void TestGifCheck::verdictByUse()
{
    QFETCH(std::optional<gifread::Shape>, shape);
    QFETCH(QString, key);
    QFETCH(QString, wallpaper);
    QFETCH(QString, pulse);
    QCOMPARE(gifcheck::verdict(shape, gifcheck::Use::Key).whyNot(), key);
    QCOMPARE(gifcheck::verdict(shape, gifcheck::Use::Wallpaper).whyNot(), wallpaper);
    QCOMPARE(gifcheck::verdict(shape, gifcheck::Use::Pulse).whyNot(), pulse);
}

// The verdict decides what a GIF is, in one place: the size Qt decodes it
// to, the extent of the screen and its frames, the frames shown, animated
// or not.
void TestGifCheck::theVerdictGivesTheGif()
{
    gifread::Shape shape;
    shape.screen = QSize(100, 80);
    shape.decoded = QSize(100, 90);
    shape.largestFrame = QSize(120, 20);
    shape.smallestSide = 20;
    shape.frames = 3;
    shape.shownFrames = 2;
    const Checked<gifcheck::Gif> animated = gifcheck::verdict(shape, gifcheck::Use::Wallpaper);
    QVERIFY(animated);
    QCOMPARE(animated->size, QSize(100, 90));
    QCOMPARE(animated->extent, QSize(120, 80));
    QCOMPARE(animated->frames, 2);
    QVERIFY(animated->animated());
    shape.shownFrames = 1;
    const Checked<gifcheck::Gif> still = gifcheck::verdict(shape, gifcheck::Use::Key);
    QVERIFY(still && !still->animated());
}

void TestGifCheck::aStillsCodesAreGiflibsAnAnimationsQts_data()
{
    QTest::addColumn<QByteArray>("data"); // of each frame of 96 x 90
    QTest::addColumn<QString>("still");
    QTest::addColumn<QString>("animation");
    QTest::newRow("codes of its pixels") << Codes().pixels(96 * 90).data() << taken << taken;
    // giflib is asked for the frame's pixels alone; Qt's reader expands
    // every code, which the animation's walk counts.
    QTest::newRow("codes of 4097 pixels more")
        << Codes().pixels(96 * 90 + 4097).data() << taken
        << QStringLiteral("its picture data is longer than its picture.");
    QTest::newRow("a bad code") << Codes().put(4, 3).put(1, 3).put(7, 3).put(5, 3).data() << taken
                                << damaged;
    QTest::newRow("code size 9") << Codes(9).put(512, 10).put(1, 10).put(513, 10).data()
                                 << damaged << damaged;
}

// A still GIF on a key or the wallpaper is giflib's, bounded by its data's
// bytes: its walk steps over the data, its bytes are not kept. An animation
// is its movie's, Qt's reader's: its bytes kept and its codes counted.
void TestGifCheck::aStillsCodesAreGiflibsAnAnimationsQts()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, still);
    QFETCH(QString, animation);
    const QSize size(96, 90);
    for (const int frames : {1, 2}) {
        const QByteArray bytes = gif(size, size, frames, data);
        const Checked<gifcheck::Gif> gif = gifcheck::checkPicture(bytes, gifcheck::Use::Wallpaper);
        QCOMPARE(gif.whyNot(), frames == 1 ? still : animation);
        if (gif) {
            QCOMPARE(gif->frames, frames);
            QCOMPARE(gif->bytes, frames == 1 ? QByteArray() : bytes);
        }
    }
}

// A check no longer wanted stops in its walk of the blocks at the first no,
// asking nothing more, refused as no longer wanted (which its caller drops)
// for every use; wanted to the end it takes the GIF as an unasked check does.
void TestGifCheck::aCheckNoLongerWantedStops()
{
    const QByteArray bytes = gif(QSize(16, 16), QSize(), 200, Codes().pixels(256).data());
    QVERIFY(gifcheck::check(bytes));
    int all = 0;
    QVERIFY(gifcheck::check(bytes, [&all] { return ++all > 0; }));
    QVERIFY2(all >= 200, qPrintable(QString::number(all)));
    const QString stopped = QString::fromLatin1(decodecost::notWanted);
    int asks = 0;
    QCOMPARE(gifcheck::check(bytes, [&asks] { return ++asks <= 7; }).whyNot(), stopped);
    QCOMPARE(asks, 8);
    for (const gifcheck::Use use : {gifcheck::Use::Key, gifcheck::Use::Wallpaper,
                                    gifcheck::Use::Pulse}) {
        asks = 0;
        const std::optional<gifread::Shape> shape =
            gifread::shape(bytes, [&asks] { return ++asks <= 100; });
        QCOMPARE(gifcheck::verdict(shape, use).whyNot(), stopped);
    }
}

QTEST_GUILESS_MAIN(TestGifCheck)
#include "tst_gifcheck.moc"
