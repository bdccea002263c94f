#include "jpegmaker.h"
#include "pictureroad/jpegrows.h"
#include "pictureroad/picturecheck.h"
#include "picturesupport.h"
#include "worstpictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtTest>

namespace {

// What Qt's reader gives of the bytes: the part `clip` of the picture (a
// null rect: all of it), at `size` (invalid: its own).
QImage read(const QByteArray &bytes, const QRect &clip, const QSize &size = QSize())
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!clip.isNull())
        reader.setClipRect(clip);
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}

// A photograph of `size` in grey, as Qt writes one (progressive when told).
QByteArray greyPhoto(const QSize &size, bool progressive)
{
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        jpegmaker::photoRow(y, size.width(), image.scanLine(y));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image.convertToFormat(QImage::Format_Grayscale8));
    return bytes;
}

// A CMYK JPEG of libjpeg's own colours (every coefficient -255, worstpictures.h's
// builder), its components sampled at four sizes.
QByteArray cmykJpeg(const QSize &size)
{
    using namespace worstpictures::jpeg;
    return file(0xc0, size, QVector<QSize>{{2, 2}, {1, 1}, {1, 2}, {1, 1}},
                {{{0, 1, 2, 3}, 0, 63, 0, 0, QByteArray(size.width() * size.height(), '\0')}},
                QByteArray(), 0x01, 255);
}

// A progressive colour JPEG whose first component has 16 blocks to an MCU
// (4 x 4), each component in scans of its own: more blocks than libjpeg takes
// in an MCU of all three, so its smaller view is made apart. Its AC
// coefficients are all -1 (worstpictures.h's builder), a pattern of every
// block's frequencies.
QByteArray widelySampledJpeg(const QSize &size)
{
    using namespace worstpictures::jpeg;
    QVector<Scan> scans;
    for (int c = 0; c < 3; ++c)
        scans << Scan{{c}, 0, 0, 0, 0, QByteArray()};
    for (int c = 0; c < 3; ++c)
        scans << Scan{{c}, 1, 63, 0, 0, QByteArray(size.width() * size.height() / 4, '\0')};
    return file(0xc2, size, QVector<QSize>{{4, 4}, {1, 1}, {1, 1}}, scans);
}

} // namespace

class TestJpegRows : public QObject
{
    Q_OBJECT
private slots:
    void smallerViewsAreQtsPixels_data();
    void smallerViewsAreQtsPixels();
    void partsAreMadeOfTheirRowsAlone_data();
    void partsAreMadeOfTheirRowsAlone();
};

void TestJpegRows::smallerViewsAreQtsPixels_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<int>("passes");
    const QSize photo(2400, 1400);
    const QSize full(1600, 1000); // of full colour (4:4:4)
    const struct
    {
        const char *name;
        QByteArray bytes;
        QSize size;
        int passes;
    } files[] = {
        {"baseline 4:2:0", jpegmaker::written(photo, false, false), photo, 1},
        {"baseline 4:4:4", jpegmaker::written(full, false, true), full, 1},
        {"progressive 4:2:0", jpegmaker::written(photo, true, false), photo, 1},
        {"progressive 4:4:4", jpegmaker::written(full, true, true), full, 1},
        {"grey", greyPhoto(photo, false), photo, 1},
        {"progressive grey", greyPhoto(photo, true), photo, 1},
        {"cmyk", cmykJpeg(photo), photo, 1},
        {"sharp text, 4K screenshot", worstpictures::textScreenshotJpeg(), QSize(3840, 2160), 1},
        {"16 blocks an MCU", widelySampledJpeg(QSize(2048, 1536)), QSize(2048, 1536), 2},
    };
    for (const auto &f : files) {
        // A key's fit frame (Qt's reader at 1/8, then scaled smoothly), the
        // wallpaper stretched (at a larger scale), a third (3/8), and nine
        // tenths (of the full-size rows that give the parts).
        QTest::addRow("%s, key", f.name) << f.bytes << picturecheck::fittedToKeyWidth(f.size)
                                         << f.passes;
        QTest::addRow("%s, wallpaper", f.name)
            << f.bytes << f.size.boundedTo(QSize(1211, 695)) << f.passes;
        QTest::addRow("%s, a third", f.name) << f.bytes << f.size / 3 << f.passes;
        QTest::addRow("%s, nine tenths", f.name) << f.bytes << f.size * 9 / 10 << 1;
    }
    // Grey made a little smaller, which QImage paints rather than samples.
    QTest::addRow("grey, 1500 x 900 to the wallpaper")
        << greyPhoto(QSize(1500, 900), false) << QSize(1211, 695) << 1;
}

// Asked for parts and a smaller view at once, the smaller view is what Qt's
// reader makes of the file at that size: libjpeg's decode at Qt's scale,
// made of the same decode of the file's codes as the parts (one pass), then
// scaled smoothly as Qt scales; the parts are Qt's reader's own pixels.
void TestJpegRows::smallerViewsAreQtsPixels()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, scaled);
    QFETCH(int, passes);
    const QImage whole = read(bytes, QRect());
    QVERIFY(!whole.isNull());
    const QRect centre(whole.width() / 2 - 114, whole.height() / 2 - 27, 228, 54);
    const QRect corner(0, 0, 300, 200);
    const jpegrows::Rows rows =
        jpegrows::decode(bytes, {centre, corner}, scaled, [] { return true; });
    QCOMPARE(rows.passes, passes);
    QCOMPARE(rows.parts.size(), 2);
    QVERIFY(rows.parts.at(0) == whole.copy(centre));
    QVERIFY(rows.parts.at(1) == whole.copy(corner));
    const QImage qt = read(bytes, QRect(), scaled);
    QCOMPARE(rows.scaled.size(), scaled);
    QVERIFY(picturesupport::withinLevels(rows.scaled, qt, 1));
}

void TestJpegRows::partsAreMadeOfTheirRowsAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QRect>>("parts");
    QTest::addColumn<QSize>("scaled");
    const QSize size(4000, 3000);
    const QByteArray sequential = jpegmaker::written(size, false, false);
    const QByteArray progressive = jpegmaker::written(size, true, false);
    const QList<QRect> centre{QRect(1886, 1473, 228, 54)};
    const QList<QRect> corners{QRect(0, 0, 300, 200), QRect(3700, 2800, 300, 200)};
    const QSize fit = picturecheck::fittedToKeyWidth(size);
    const QSize wallpaper(1211, 695);
    QTest::newRow("sequential, a key's natural part") << sequential << centre << fit;
    QTest::newRow("sequential, two corners") << sequential << corners << wallpaper;
    QTest::newRow("progressive, a key's natural part") << progressive << centre << fit;
    QTest::newRow("progressive, two corners") << progressive << corners << wallpaper;
}

// Asked for parts with a smaller view, libjpeg makes at full size only the
// rows around the parts (a margin to smooth across), and of parts in a
// narrow band only the columns around it: not the whole picture, which the
// smaller view is not made of.
void TestJpegRows::partsAreMadeOfTheirRowsAlone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QRect>, parts);
    QFETCH(QSize, scaled);
    const jpegrows::Rows rows = jpegrows::decode(bytes, parts, scaled, [] { return true; });
    QCOMPARE(rows.parts.size(), parts.size());
    QVERIFY(!rows.scaled.isNull());
    int partRows = 0;
    QRect box;
    for (int i = 0; i < parts.size(); ++i) {
        QVERIFY(rows.parts.at(i) == read(bytes, parts.at(i)));
        partRows += parts.at(i).height();
        box |= parts.at(i);
    }
    // A margin of a few rows of blocks on each side of each part.
    QVERIFY2(rows.fullSize.height() <= partRows + 128 * parts.size(),
             qPrintable(QString::number(rows.fullSize.height())));
    if (box.width() < 1000)
        QVERIFY2(rows.fullSize.width() <= box.width() + 128,
                 qPrintable(QString::number(rows.fullSize.width())));
}

QTEST_MAIN(TestJpegRows)
#include "tst_jpegrows.moc"
