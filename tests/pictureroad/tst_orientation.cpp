#include "bytes.h"
#include "jpegmaker.h"
#include "pictureroad/decodecost.h"
#include "pictureroad/orientation.h"
#include "pictureroad/picturecheck.h"
#include "picturesupport.h"
#include "realpictures.h"
#include "worstpictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtTest>

namespace {

using orientation::Turn;
using worstpictures::pngChunk;
using worstpictures::jpeg::segment;

// The orientation the walk of the bytes' structure reads, however far it
// goes (a file cut short is refused, and still tells what it holds); the
// format is the one the bytes begin as.
int turnOf(const QByteArray &bytes, const QByteArray &format)
{
    decodecost::Header header;
    decodecost::walk(bytes, {}, header);
    const QByteArray named = decodecost::formatOf(bytes);
    return named.isEmpty() || named == format ? int(header.turn) : -1;
}

// A small JPEG as libjpeg writes it, with `exif` (a TIFF structure) in an
// APP1 segment right after its SOI; none when empty.
QByteArray jpegWith(const QByteArray &exif, const QSize &size = QSize(30, 20))
{
    const QByteArray jpeg = jpegmaker::written(size, false, false);
    return exif.isNull() ? jpeg : jpegmaker::withExif(jpeg, exif);
}

// A JPEG of 30 x 20 with two Exif APP1 segments, as an editor that adds its
// own before the camera's writes it: `first` then `second`.
QByteArray twoExifSegments(int first, int second)
{
    const QByteArray exif("Exif\0\0", 6);
    return jpegWith(jpegmaker::exifTiff(second))
        .insert(2, segment(0xe1, exif + jpegmaker::exifTiff(first)));
}

// A small PNG with `chunks` between its header and its data, and `after`
// after its data.
QByteArray pngWith(const QByteArray &chunks, const QByteArray &after = QByteArray())
{
    QByteArray png =
        realpictures::png(QSize(30, 20), 2, 8, false, realpictures::pattern(8), chunks);
    png.insert(png.size() - 12, after); // before IEND
    return png;
}

// The TIFF structure of orientation 6 with `bytes` written over it at `at`.
QByteArray patched(int at, const QByteArray &bytes, bool motorola = true)
{
    return jpegmaker::exifTiff(6, motorola).replace(at, bytes.size(), bytes);
}

// Where the orientation's entry lies in jpegmaker::exifTiff: after the
// header (8 bytes), IFD0's count (2) and one entry (12).
const int orientationEntry = 8 + 2 + 12;

// A picture of `size` whose every pixel differs from its neighbours.
QImage pattern(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 23 % 256, y * 41 % 256, (x * 7 + y * 3) % 256));
    }
    return image;
}

QImage qtRead(const QByteArray &bytes, bool autoTransform)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(autoTransform);
    return reader.read();
}

} // namespace

class TestOrientation : public QObject
{
    Q_OBJECT
private slots:
    void readsTheOrientation_data();
    void readsTheOrientation();
    void theFirstExifSegmentTurnsAsQtsReaderTurns();
    void readsNothingPastTheBytes_data();
    void readsNothingPastTheBytes();
    void theCheckedPictureIsUpright_data();
    void theCheckedPictureIsUpright();
    void turnsAsQtsReaderTurns_data();
    void turnsAsQtsReaderTurns();
};

void TestOrientation::readsTheOrientation_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("turn");
    using jpegmaker::exifTiff;
    for (int turn = 1; turn <= 8; ++turn) {
        QTest::addRow("jpeg, %d, Motorola", turn)
            << jpegWith(exifTiff(turn)) << QByteArray("jpeg") << turn;
        QTest::addRow("jpeg, %d, Intel", turn)
            << jpegWith(exifTiff(turn, false)) << QByteArray("jpeg") << turn;
        QTest::addRow("png, %d, Motorola", turn)
            << pngWith(pngChunk("eXIf", exifTiff(turn))) << QByteArray("png") << turn;
        QTest::addRow("png, %d, Intel", turn)
            << pngWith(pngChunk("eXIf", exifTiff(turn, false))) << QByteArray("png") << turn;
    }
    QTest::newRow("jpeg, no Exif") << jpegWith(QByteArray()) << QByteArray("jpeg") << 1;
    QTest::newRow("png, no eXIf") << pngWith(QByteArray()) << QByteArray("png") << 1;
    // An XMP packet's APP1 first, then the Exif one.
    const QByteArray xmpFirst = jpegWith(exifTiff(8)).insert(
        2, segment(0xe1, QByteArray("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 41)));
    QTest::newRow("jpeg, XMP then Exif") << xmpFirst << QByteArray("jpeg") << 8;
    QTest::newRow("jpeg, two Exif segments: the first") << twoExifSegments(3, 6)
                                                        << QByteArray("jpeg") << 3;
    QTest::newRow("jpeg, two Exif segments, the second of none") << twoExifSegments(6, 1)
                                                                 << QByteArray("jpeg") << 6;
    // What is not an orientation of IFD0 leaves the picture as stored.
    const struct
    {
        const char *name;
        QByteArray tiff;
    } hostile[] = {
        {"orientation 0", exifTiff(0)},
        {"orientation 9", exifTiff(9)},
        {"orientation 65535", exifTiff(0xffff)},
        {"6 in the value's last two bytes", patched(orientationEntry + 8, be32(6))},
        {"a LONG", patched(orientationEntry + 2, be16(4))},
        {"two values", patched(orientationEntry + 4, be32(2))},
        {"no byte order", patched(0, "MI")},
        {"not 42", patched(2, be16(43))},
        {"IFD0 past the end", patched(4, be32(4096))},
        {"IFD0 at the last byte", patched(4, be32(quint32(exifTiff(6).size() - 1)))},
        {"IFD0 at 4 GB", patched(4, be32(0xffffffffu))},
        // 65,535 entries said, two there: the entries end with the bytes.
        {"entries past the end", patched(8, be16(0xffff)).left(orientationEntry)},
        {"cut inside the entry", exifTiff(6).left(orientationEntry + 9)},
        // IFD0 without the orientation, its next directory itself.
        {"a loop of directories",
         patched(8, be16(1)).replace(8 + 2 + 12, 4, be32(8)).left(8 + 2 + 12 + 4)},
        {"no TIFF", QByteArray("", 0)},
    };
    for (const auto &h : hostile) {
        QTest::addRow("jpeg, %s", h.name) << jpegWith(h.tiff) << QByteArray("jpeg") << 1;
        QTest::addRow("png, %s", h.name)
            << pngWith(pngChunk("eXIf", h.tiff)) << QByteArray("png") << 1;
    }
    // libjpeg reads its header up to the first scan: an Exif segment after
    // it says nothing; a PNG's eXIf is read before or after the image data
    // (ImageMagick writes it after).
    QByteArray late = jpegWith(QByteArray());
    late.insert(late.size() - 2, segment(0xe1, "Exif" + QByteArray(2, '\0') + exifTiff(6)));
    QTest::newRow("jpeg, Exif after the scan") << late << QByteArray("jpeg") << 1;
    QTest::newRow("png, eXIf after the data")
        << pngWith(QByteArray(), pngChunk("eXIf", exifTiff(6))) << QByteArray("png") << 6;
    QTest::newRow("jpeg, APP1 of Exif without its two zeros")
        << jpegWith(QByteArray()).insert(2, segment(0xe1, "Exif" + exifTiff(6)))
        << QByteArray("jpeg") << 1;
}

// A JPEG's Exif and a PNG's eXIf say how the picture turns, in either byte
// order, among the segments or chunks a file holds; anything else, or
// anything that points or counts past the bytes, leaves it as stored.
void TestOrientation::readsTheOrientation()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, format);
    QFETCH(int, turn);
    QCOMPARE(turnOf(bytes, format), turn);
}

// Of two Exif segments, the first says how the photo turns, as Qt's reader
// reads it: a half turn keeps its sides, where the second's quarter turn
// would swap them.
void TestOrientation::theFirstExifSegmentTurnsAsQtsReaderTurns()
{
    const QByteArray bytes = twoExifSegments(3, 6);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QImage qtUpright = reader.read();
    QCOMPARE(qtUpright.size(), QSize(30, 20));
    const Checked<picturecheck::Picture> picture =
        picturecheck::check(bytes, picturecheck::Use::Key);
    QVERIFY2(picture, qPrintable(picture.whyNot()));
    QCOMPARE(picture->size, qtUpright.size());
    QCOMPARE(int(picture->orientation), 3);
}

void TestOrientation::readsNothingPastTheBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("needed"); // the bytes up to the end of the orientation's entry
    const QByteArray tiff = jpegmaker::exifTiff(6);
    const int entryEnd = orientationEntry + 12;
    // SOI, APP1's marker and length, "Exif\0\0"; the signature, IHDR, eXIf's length and type.
    QTest::newRow("jpeg") << jpegWith(tiff) << QByteArray("jpeg") << 2 + 4 + 6 + entryEnd;
    QTest::newRow("png")
        << pngWith(pngChunk("eXIf", tiff)) << QByteArray("png") << 8 + 25 + 8 + entryEnd;
}

// The bytes cut anywhere, and the rest of the file still in memory beyond
// them: the orientation is read only where the bytes hold all of its entry.
// A read past the cut would find it in what follows.
void TestOrientation::readsNothingPastTheBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, format);
    QFETCH(int, needed);
    for (int cut = 0; cut < needed + 4; ++cut) {
        const QByteArray shortened = QByteArray::fromRawData(bytes.constData(), cut);
        const int expected = cut >= needed ? 6 : 1;
        QVERIFY2(turnOf(shortened, format) == expected, qPrintable(QString::number(cut)));
    }
}

void TestOrientation::theCheckedPictureIsUpright_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size"); // invalid: refused
    QTest::addColumn<int>("turn");
    for (int turn = 1; turn <= 8; ++turn) {
        const QSize upright = turn >= 5 ? QSize(200, 300) : QSize(300, 200);
        QTest::addRow("jpeg, %d", turn)
            << jpegWith(jpegmaker::exifTiff(turn), QSize(300, 200)) << upright << turn;
        QTest::addRow("png, %d", turn)
            << realpictures::png(QSize(300, 200), 2, 8, false, realpictures::pattern(8),
                                 pngChunk("eXIf", jpegmaker::exifTiff(turn)))
            << upright << turn;
    }
    // Fitted to a key, the picture upright is too tall (over 4096), or not.
    QTest::newRow("8000 x 100 turned, too tall")
        << jpegWith(jpegmaker::exifTiff(6), QSize(8000, 100)) << QSize() << 6;
    QTest::newRow("100 x 8000 turned") << jpegWith(jpegmaker::exifTiff(8), QSize(100, 8000))
                                       << QSize(8000, 100) << 8;
}

// The check takes a picture at its size upright, with its orientation: a
// quarter turn swaps its sides, and the fit to a key's width is of the
// picture as it shows.
void TestOrientation::theCheckedPictureIsUpright()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(int, turn);
    for (const picturecheck::Use use : {picturecheck::Use::Key, picturecheck::Use::Wallpaper}) {
        const Checked<picturecheck::Picture> picture = picturecheck::check(bytes, use);
        if (!size.isValid()) {
            QCOMPARE(picture.whyNot(), picturecheck::tooTall);
            continue;
        }
        QVERIFY2(picture, qPrintable(picture.whyNot()));
        QCOMPARE(picture->size, size);
        QCOMPARE(int(picture->orientation), turn);
    }
}

void TestOrientation::turnsAsQtsReaderTurns_data()
{
    QTest::addColumn<int>("turn");
    for (int turn = 1; turn <= 8; ++turn)
        QTest::addRow("%d", turn) << turn;
}

// A stored picture turns upright as Qt's reader turns a JPEG it is asked
// to turn, and a part of the upright picture is the stored rectangle that
// holds it, turned: corners, a band across, the whole.
void TestOrientation::turnsAsQtsReaderTurns()
{
    QFETCH(int, turn);
    const QSize size(31, 17);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    QVERIFY(writer.write(pattern(size)));
    jpeg = jpegmaker::withExif(jpeg, jpegmaker::exifTiff(turn));
    const QImage stored = qtRead(jpeg, false);
    const QImage qtUpright = qtRead(jpeg, true);
    QCOMPARE(stored.size(), size);
    const Turn t = Turn(turn);
    const QImage upright = orientation::upright(stored, t);
    QCOMPARE(upright.size(), orientation::upright(size, t));
    QCOMPARE(orientation::stored(upright.size(), t), size);
    QVERIFY(upright == qtUpright);
    const QSize u = upright.size();
    const QList<QRect> parts{QRect(0, 0, 5, 3),
                             QRect(u.width() - 4, u.height() - 6, 4, 6),
                             QRect(u.width() - 3, 0, 3, 2),
                             QRect(0, u.height() / 2, u.width(), 3),
                             QRect(QPoint(0, 0), u)};
    for (const QRect &part : parts) {
        const QRect from = orientation::storedPart(part, size, t);
        QVERIFY(QRect(QPoint(0, 0), size).contains(from));
        QVERIFY2(orientation::upright(stored.copy(from), t) == upright.copy(part),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(part.x())
                                .arg(part.y())
                                .arg(part.width())
                                .arg(part.height())));
    }
}

QTEST_MAIN(TestOrientation)
#include "tst_orientation.moc"
