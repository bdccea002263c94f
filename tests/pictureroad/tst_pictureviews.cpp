#include "bytes.h"
#include "pictureroad/gifcheck.h"
#include "pictureroad/pictureroad.h"
#include "pictureroad/pictureviews.h"
#include "picturesupport.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QMovie>
#include <QPainter>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

using pictureviews::Decode;
Q_DECLARE_METATYPE(pictureviews::Decode)

namespace {

// A picture in which every pixel differs from its neighbours: a part cut one
// pixel off shows.
QImage pattern(const QSize &size, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + 3 * y) % 256));
    }
    return image;
}

QByteArray bytesOf(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

// What a label of `contents` shows of a picture laid at `alignment`, as
// QLabel draws it.
QImage laidOut(const QImage &picture, const QSize &contents, Qt::Alignment alignment)
{
    QImage canvas(contents, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.drawImage(QStyle::alignedRect(Qt::LeftToRight, alignment, picture.size(),
                                          QRect(QPoint(0, 0), contents)),
                      picture);
    return canvas;
}

const Qt::Alignment nineAlignments[] = {
    Qt::AlignLeft,                   Qt::AlignHCenter | Qt::AlignTop,
    Qt::AlignRight | Qt::AlignTop,   Qt::AlignLeft | Qt::AlignVCenter,
    Qt::AlignCenter,                 Qt::AlignRight | Qt::AlignVCenter,
    Qt::AlignLeft | Qt::AlignBottom, Qt::AlignHCenter | Qt::AlignBottom,
    Qt::AlignRight | Qt::AlignBottom,
};

// A GIF of `frames` frames of size whose data holds only the first pixel.
QByteArray gif(QSize size, int frames)
{
    QByteArray b = "GIF89a" + le16(size.width()) + le16(size.height()) + "\x80"
                   + QByteArray(2, '\0') + QByteArray("\xff\0\0\0\0\xff", 6);
    for (int i = 0; i < frames; ++i)
        b += ',' + le16(0) + le16(0) + le16(size.width()) + le16(size.height()) + '\0'
             + QByteArray("\x02\x02\x44\x01\x00", 5);
    return b + ';';
}

} // namespace

class TestPictureViews : public QObject
{
    Q_OBJECT
private slots:
    void shownPartIsWhatTheLabelShows_data();
    void shownPartIsWhatTheLabelShows();
    void decodeRequests_data();
    void decodeRequests();
    void partsAreThoseTheReaderCuts_data();
    void partsAreThoseTheReaderCuts();
    void aStillFramePlaysOnceAndAsItWas();
    void aMovieSwitchesBetweenBytesAndFiles();
    void aPictureThatDoesNotDecodeIsRefused();
    void uploadedGifCheck_data();
    void uploadedGifCheck();
    void inPixmapFormat_data();
    void inPixmapFormat();
};

void TestPictureViews::shownPartIsWhatTheLabelShows_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("label");
    QTest::addColumn<int>("border"); // what a style sheet takes off each side
    QTest::newRow("larger both ways") << QSize(101, 77) << QSize(54, 54) << 0;
    QTest::newRow("larger, odd against even") << QSize(100, 76) << QSize(53, 41) << 0;
    QTest::newRow("larger, bordered label") << QSize(101, 77) << QSize(54, 54) << 1;
    QTest::newRow("larger, thick border, odd") << QSize(300, 201) << QSize(228, 54) << 5;
    QTest::newRow("wider only") << QSize(300, 20) << QSize(228, 54) << 1;
    QTest::newRow("taller only") << QSize(20, 300) << QSize(54, 54) << 0;
    QTest::newRow("between contents and label") << QSize(53, 53) << QSize(54, 54) << 1;
    QTest::newRow("smaller") << QSize(20, 10) << QSize(54, 54) << 1;
}

// The claim the decode rests on: the part laid at the label's alignment
// shows exactly the pixels the whole picture shows, in the label's own
// contents and in any smaller contents a border leaves.
void TestPictureViews::shownPartIsWhatTheLabelShows()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, label);
    QFETCH(int, border);
    const QImage whole = pattern(picture);
    const QSize contents = label - QSize(2 * border, 2 * border);
    for (const Qt::Alignment alignment : nineAlignments) {
        const QRect part = pictureviews::shownPart(picture, label, alignment);
        QVERIFY(QRect(QPoint(0, 0), picture).contains(part));
        QCOMPARE(part.size(), picture.boundedTo(label));
        QVERIFY2(laidOut(whole.copy(part), contents, alignment) == laidOut(whole, contents, alignment),
                 qPrintable(QStringLiteral("alignment 0x%1").arg(int(alignment), 0, 16)));
    }
}

void TestPictureViews::decodeRequests_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<Decode>("expected");
    // On the keys (the Spacebar's 228 x 54, the window 1211 x 695).
    QTest::newRow("fitted") << "fitted" << QSize(5700, 5700) << Decode{QRect(), QSize(54, 54)};
    QTest::newRow("natural, within the window")
        << "natural" << QSize(1211, 695) << Decode{};
    QTest::newRow("natural, wider than the window")
        << "natural" << QSize(1212, 300) << Decode{QRect(492, 123, 228, 54), QSize()};
    QTest::newRow("natural, taller than the window, narrow")
        << "natural" << QSize(100, 4000) << Decode{QRect(0, 1973, 100, 54), QSize()};
    // On the wallpaper, 1211 x 695, at the centre.
    QTest::newRow("placed, smaller") << "placed" << QSize(300, 200) << Decode{};
    QTest::newRow("placed, larger")
        << "placed" << QSize(5700, 5700) << Decode{QRect(2245, 2503, 1211, 695), QSize()};
    QTest::newRow("stretched, smaller") << "stretched" << QSize(300, 200) << Decode{};
    QTest::newRow("stretched, larger")
        << "stretched" << QSize(16384, 2048) << Decode{QRect(), QSize(1211, 695)};
    QTest::newRow("stretched, wider only")
        << "stretched" << QSize(2000, 300) << Decode{QRect(), QSize(1211, 300)};
    QTest::newRow("tile, smaller") << "tile" << QSize(300, 200) << Decode{};
    QTest::newRow("tile, larger")
        << "tile" << QSize(4096, 8192) << Decode{QRect(0, 0, 1211, 695), QSize()};
    QTest::newRow("tile, taller only")
        << "tile" << QSize(300, 8192) << Decode{QRect(0, 0, 300, 695), QSize()};
}

void TestPictureViews::decodeRequests()
{
    QFETCH(QString, request);
    QFETCH(QSize, picture);
    QFETCH(Decode, expected);
    const QSize window(1211, 695);
    Decode decode;
    if (request == QLatin1String("fitted"))
        decode = picturesupport::fitted(QSize(54, 54));
    else if (request == QLatin1String("natural"))
        decode = pictureviews::natural(picture, QSize(228, 54), Qt::AlignCenter, window);
    else if (request == QLatin1String("placed"))
        decode = picturesupport::placed(picture, window, Qt::AlignCenter);
    else if (request == QLatin1String("stretched"))
        decode = pictureviews::stretched(picture, window);
    else
        decode = pictureviews::tile(picture, window);
    QCOMPARE(decode.part, expected.part);
    QCOMPARE(decode.size, expected.size);
}

void TestPictureViews::partsAreThoseTheReaderCuts_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("decodes");
    QTest::newRow("png: decoded whole, once") << QByteArray("png") << 1;
    QTest::newRow("bmp: decoded whole, once") << QByteArray("bmp") << 1;
    // its stretched view averaged down of the same pass.
    QTest::newRow("jpeg: one pass over its rows") << QByteArray("jpeg") << 1;
}

// A wallpaper picture's part on the label and the repeated background's
// tile are what the reader cuts of the picture, from one decode where the
// reader decodes the whole picture for any part anyway, and from one pass
// over a sequential JPEG's rows.
void TestPictureViews::partsAreThoseTheReaderCuts()
{
    QFETCH(QByteArray, format);
    QFETCH(int, decodes);
    const QSize size(300, 200);
    const QByteArray bytes = bytesOf(pattern(size), format.constData());
    auto cut = [&](const QRect &part) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        reader.setClipRect(part);
        return reader.read();
    };
    const Qt::Alignment corner = Qt::AlignRight | Qt::AlignBottom;
    const pictureroad::WallpaperView view{QSize(120, 80), QSize(120, 80)};
    const pictureroad::PlaceViews shown =
        pictureroad::forWallpaper(bytes, view, {corner}, [] { return true; });
    QVERIFY2(shown.taken(), qPrintable(shown.whyNot));
    QCOMPARE(shown.decodes, decodes);
    QCOMPARE(shown.picture.size, size);
    const QImage part = cut(QRect(180, 120, 120, 80));
    QVERIFY(!part.isNull());
    QVERIFY(shown.wallpaper.shown(size, view, corner, false) == part);
    QCOMPARE(shown.wallpaper.parts.size(), 1);
    QVERIFY(QImage::fromData(pictureviews::tileBytes(shown.tileImage), "bmp").convertToFormat(part.format())
            == cut(QRect(0, 0, 120, 80)));
}

// A still picture becomes one frame that a movie shows once and then rests
// on, pixel for pixel what was decoded, stored or compressed.
void TestPictureViews::aStillFramePlaysOnceAndAsItWas()
{
    const QImage image = pattern(QSize(64, 48), QImage::Format_ARGB32);
    for (const bool compressed : {false, true}) {
        const QByteArray png = pictureviews::pngBytes(image, compressed);
        QVERIFY(png.startsWith("\x89PNG"));
        QMovie movie;
        pictureviews::playBytes(movie, png, "png");
        QSignalSpy frames(&movie, &QMovie::frameChanged);
        movie.start();
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(frames.count(), 1);
        QCOMPARE(movie.state(), QMovie::NotRunning);
        QCOMPARE(movie.currentImage().convertToFormat(QImage::Format_ARGB32), image);
    }
    const QImage big = pattern(QSize(400, 300));
    QVERIFY(pictureviews::pngBytes(big, true).size() < pictureviews::pngBytes(big, false).size());
}

void TestPictureViews::aMovieSwitchesBetweenBytesAndFiles()
{
    QTemporaryDir dir;
    const QString gifFile = dir.filePath(QStringLiteral("two.gif"));
    const QString pngFile = dir.filePath(QStringLiteral("picture.png"));
    QFile out(gifFile);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(gif(QSize(8, 6), 2));
    out.close();
    QVERIFY(pattern(QSize(30, 20)).save(pngFile, "png"));

    QMovie movie;
    auto buffers = [&movie] { return movie.findChildren<QBuffer *>().size(); };
    const QByteArray png = pictureviews::pngBytes(pattern(QSize(20, 10)), false);
    for (int round = 0; round < 3; ++round) {
        // Bytes after bytes: only the buffer it reads now is held.
        for (int again = 0; again < 3; ++again) {
            pictureviews::playBytes(movie, png, "png");
            movie.start();
            QCOMPARE(movie.currentImage().size(), QSize(20, 10));
            QCOMPARE(buffers(), 1);
        }
        pictureviews::playFile(movie, gifFile);
        movie.start();
        QCOMPARE(movie.currentImage().size(), QSize(8, 6));
        QCOMPARE(movie.frameCount(), 2);
        QCOMPARE(buffers(), 0);
    }
    // The format of the bytes must not stay for a file of another: Qt finds
    // a GIF whatever format it is told, a PNG only when told none or "png".
    pictureviews::playBytes(movie, gif(QSize(8, 6), 2), "gif");
    movie.start();
    QCOMPARE(movie.currentImage().size(), QSize(8, 6));
    pictureviews::playFile(movie, pngFile);
    movie.start();
    QCOMPARE(movie.currentImage().size(), QSize(30, 20));

    // A running movie given new bytes plays them from their first frame.
    pictureviews::playBytes(movie, gif(QSize(8, 6), 2), "gif");
    movie.start();
    QCOMPARE(movie.state(), QMovie::Running);
    pictureviews::playBytes(movie, png, "png");
    QCOMPARE(movie.state(), QMovie::NotRunning);
    movie.start();
    QCOMPARE(movie.currentImage().size(), QSize(20, 10));
}

// What the check cannot tell, the decode does: a checked picture whose
// bytes do not decode gives nothing but the reason, on every road that
// decodes it again.
void TestPictureViews::aPictureThatDoesNotDecodeIsRefused()
{
    QByteArray bytes = bytesOf(pattern(QSize(16, 16)), "png");
    const int data = bytes.indexOf("IDAT") + 4;
    bytes[data + 4] = char(bytes.at(data + 4) ^ 0x55);
    const picturecheck::Picture picture{QByteArray(), "png", QSize(16, 16), 1,
                                        orientation::Normal, bytes};
    const auto wanted = [] { return true; };
    const QString why = QStringLiteral("its picture does not decode.");
    QCOMPARE(picturesupport::decode(picture, {}).whyNot(), why);
    const QSize window(1211, 695);
    const pictureroad::WallpaperView view{window, window};
    const pictureroad::PlaceViews key = pictureroad::forKey(bytes, {QSize(228, 54), window}, wanted);
    QCOMPARE(key.whyNot, why);
    QVERIFY(key.frame.isEmpty());
    QVERIFY(key.naturalFrame.isEmpty());
    const pictureroad::PlaceViews wallpaper =
        pictureroad::forWallpaper(bytes, view, {Qt::AlignCenter}, wanted);
    QCOMPARE(wallpaper.whyNot, why);
    QVERIFY(wallpaper.wallpaper.parts.isEmpty());
    QVERIFY(wallpaper.wallpaper.stretched.isNull());
    QVERIFY(wallpaper.tileImage.isNull());
    // A road no longer wanted stops before it decodes.
    const QByteArray good = bytesOf(pattern(QSize(16, 16)), "png");
    const pictureroad::PlaceViews unwanted =
        pictureroad::forWallpaper(good, view, {Qt::AlignCenter}, [] { return false; });
    QCOMPARE(unwanted.decodes, 0);
    QVERIFY(unwanted.wallpaper.parts.isEmpty());
}

void TestPictureViews::uploadedGifCheck_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<QString>("why");      // empty: taken
    QTest::newRow("256 x 256, two frames") << gif(QSize(256, 256), 2) << QString();
    QTest::newRow("1 x 4") << gif(QSize(1, 4), 1) << QString();
    QTest::newRow("missing") << QByteArray() << QString();
    QTest::newRow("text") << QByteArray("not a picture") << "it is not a GIF picture.";
    QTest::newRow("a PNG named .gif")
        << bytesOf(pattern(QSize(8, 8)), "png") << "it is not a GIF picture.";
    QTest::newRow("no frame") << gif(QSize(8, 8), 0) << "it holds no picture.";
    QTest::newRow("257 wide") << gif(QSize(257, 256), 1) << "it is not 1 to 256 pixels a side.";
    QTest::newRow("0 high") << gif(QSize(8, 0), 1) << "it is not 1 to 256 pixels a side.";
    QTest::newRow("1 x 5") << gif(QSize(1, 5), 1)
                           << "it is more than 4 times as tall as it is wide.";
    QTest::newRow("over 8 MiB") << gif(QSize(8, 8), 1) + QByteArray(8 * 1024 * 1024, '\0')
                                << "the file is too large.";
}

void TestPictureViews::uploadedGifCheck()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pulse.gif"));
    if (!bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    const Checked<QByteArray> checked = picturesupport::readPulseGif(path);
    if (bytes.isEmpty()) {
        QVERIFY(!checked);
        QVERIFY(!checked.whyNot().isEmpty());
        return;
    }
    QCOMPARE(checked.whyNot(), why);
    QCOMPARE(bool(checked), why.isEmpty());
    if (checked)
        QCOMPARE(*checked, bytes);
}

QTEST_MAIN(TestPictureViews)
void TestPictureViews::inPixmapFormat_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("format");
    QImage opaqueArgb(3, 2, QImage::Format_ARGB32);
    opaqueArgb.fill(qRgba(10, 20, 30, 255));
    QImage seeThrough = opaqueArgb;
    seeThrough.setPixel(2, 1, qRgba(200, 100, 50, 128));
    QImage indexed(3, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(250, 0, 9)});
    indexed.fill(1);
    QImage indexedSeeThrough = indexed;
    indexedSeeThrough.setColorTable({qRgb(1, 2, 3), qRgba(0, 0, 0, 0)});
    QImage rgb888(3, 2, QImage::Format_RGB888);
    rgb888.fill(QColor(7, 8, 9));
    QTest::newRow("opaque with an alpha channel") << opaqueArgb << int(QImage::Format_RGB32);
    QTest::newRow("one see-through pixel") << seeThrough << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("opaque indices") << indexed << int(QImage::Format_RGB32);
    QTest::newRow("see-through indices") << indexedSeeThrough
                                         << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("24-bit") << rgb888 << int(QImage::Format_RGB32);
}

// An image made ready for a pixmap off the GUI thread keeps its pixels in
// the format the pixmap would have converted it to.
void TestPictureViews::inPixmapFormat()
{
    QFETCH(QImage, image);
    QFETCH(int, format);
    const QImage ready = pictureviews::inPixmapFormat(image);
    QCOMPARE(int(ready.format()), format);
    // Compared as the pixmap keeps them: premultiplied.
    QCOMPARE(ready.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

#include "tst_pictureviews.moc"
