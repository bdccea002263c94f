#include "bytes.h"
#include "gifcodes.h"
#include "pictureroad/areascale.h"
#include "logic/filebytes.h"
#include "pictureroad/decodecost.h"
#include "pictureroad/gifcheck.h"
#include "jpegmaker.h"
#include "pictureroad/jpegrows.h"
#include "pictureroad/pngrows.h"
#include "pictureroad/pictureroad.h"
#include "pictureroad/pictureviews.h"
#include "picturesupport.h"
#include "processcost.h"
#include "realpictures.h"
#include "wallpaperlabel.h"
#include "worstpictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtTest>

#include <cstring>
#include <functional>
#include <malloc.h>

namespace {

using pictureroad::PlaceViews;

// A picture made once for the whole program, by its name: rows and test
// functions that show the same picture share it, so that a picture costly
// to make (under the sanitizers above all) is made once, not per row.
QByteArray madeOnce(const QString &name, const std::function<QByteArray()> &make)
{
    static QHash<QString, QByteArray> made;
    const auto found = made.constFind(name);
    if (found != made.constEnd())
        return *found;
    const QByteArray bytes = make();
    made.insert(name, bytes);
    return bytes;
}

using wallpaperlabel::keyView;
using wallpaperlabel::nineAlignments;
using wallpaperlabel::window;
const pictureroad::WallpaperView &wallpaperView = wallpaperlabel::view;

// A picture whose every pixel differs from its neighbours: a part cut or
// scaled one pixel off shows. See-through, its alpha runs from clear to
// opaque along its diagonals.
QImage pattern(const QSize &size, bool seeThrough = false)
{
    QImage image(size, seeThrough ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgba(x * 7 % 256, y * 11 % 256, (x + 3 * y) % 256,
                            seeThrough ? (x + y) * 5 % 256 : 255);
    }
    return image;
}

// The pattern written as `kind`: a format Qt writes ("png", "bmp", "gif",
// "jpeg"), or "grey jpeg", "progressive jpeg", "transparent png".
QByteArray written(const QString &kind, const QSize &size)
{
    QImage image = pattern(size, kind.startsWith(QLatin1String("transparent")));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool jpeg = kind.endsWith(QLatin1String("jpeg"));
    QImageWriter writer(&buffer, jpeg ? "jpeg" : kind.split(QLatin1Char(' ')).last().toLatin1());
    if (kind.startsWith(QLatin1String("grey")))
        image = image.convertToFormat(QImage::Format_Grayscale8);
    if (kind.startsWith(QLatin1String("progressive")))
        writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

// The pattern's shape as a GIF of 256 colours (Qt writes none): each pixel
// one 9-bit code, a clear code before the table would widen them. With a
// transparent colour, colour 0 is see-through.
QByteArray gif(const QSize &size, bool transparent = false)
{
    QByteArray palette;
    for (int i = 0; i < 256; ++i)
        palette += QByteArray(1, char(i)) + char(255 - i) + char(i * 37 % 256);
    Codes codes(8);
    qint64 written = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x, ++written) {
            if (written % 250 == 0)
                codes.put(256, 9);
            codes.put((x * 7 + y * 11) % 256, 9);
        }
    }
    codes.put(257, 9);
    const QByteArray control =
        transparent ? QByteArray("\x21\xf9\x04\x01\0\0\0\0", 8) : QByteArray();
    return "GIF89a" + le16(size.width()) + le16(size.height()) + "\xf7" + QByteArray(2, '\0')
           + palette + control + ',' + le16(0) + le16(0) + le16(size.width()) + le16(size.height()) + '\0'
           + codes.data() + ';';
}

// A CMYK JPEG whose every coefficient is -255 (worstpictures.h's builder):
// its colours are those of libjpeg's CMYK, converted as Qt converts them.
QByteArray cmykJpeg(const QSize &size)
{
    using namespace worstpictures::jpeg;
    return file(0xc0, size, QVector<QSize>{{2, 2}, {1, 1}, {1, 2}, {1, 1}},
                {{{0, 1, 2, 3}, 0, 63, 0, 0, QByteArray(size.width() * size.height(), '\0')}},
                QByteArray(), 0x01, 255);
}

// The pattern's shape as an 8-bit RLE BMP (its pixels after its palette):
// runs of one pixel each.
QByteArray rleBmp(const QSize &size)
{
    QByteArray codes;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            codes += QByteArray(1, '\1') + char((x * 7 + y * 11) % 256);
        codes += QByteArray(2, '\0');
    }
    QByteArray bmp = worstpictures::rleBmp(size, codes + QByteArray("\0\1", 2));
    // A palette of 256 colours in place of the builder's one grey.
    for (int i = 0; i < 256; ++i)
        bmp.replace(54 + 4 * i, 4, QByteArray(1, char(i)) + char(255 - i) + char(i * 37) + '\0');
    return bmp;
}

QByteArray bytesOf(const QString &kind, const QSize &size)
{
    return madeOnce(QStringLiteral("%1, %2 x %3").arg(kind).arg(size.width()).arg(size.height()),
                    [&] {
                        if (kind == QLatin1String("rle bmp"))
                            return rleBmp(size);
                        if (kind == QLatin1String("cmyk jpeg"))
                            return cmykJpeg(size);
                        if (kind.endsWith(QLatin1String("gif")))
                            return gif(size, kind.startsWith(QLatin1String("transparent")));
                        // Qt writes no interlaced PNG; its alpha runs across the pattern.
                        if (kind == QLatin1String("interlaced transparent png"))
                            return realpictures::png(size, 6, 8, true, realpictures::pattern(8));
                        return written(kind, size);
                    });
}

// A PNG with a chunk put right after its header: a picture made once, each
// row's chunk (an Exif orientation) spliced in.
QByteArray withChunkAfterHeader(const QByteArray &png, const QByteArray &chunk)
{
    const int afterHeader = 8 + 4 + 4 + 13 + 4; // signature, IHDR's length, type, data, CRC
    return png.left(afterHeader) + chunk + png.mid(afterHeader);
}

// What Qt's reader gives of the bytes, as each view was decoded before it
// was made of one decode.
QImage read(const QByteArray &bytes, const pictureviews::Decode &how)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!how.part.isNull())
        reader.setClipRect(how.part);
    if (how.size.isValid())
        reader.setScaledSize(how.size);
    return reader.read();
}

// Pictures more than one test function shows, made once.
QByteArray interlaced4k16()
{
    return madeOnce(QStringLiteral("interlaced 16-bit 4K"), realpictures::interlaced4k16);
}

QByteArray progressivePhoto()
{
    return madeOnce(QStringLiteral("24 MP progressive photo"), jpegmaker::progressivePhoto);
}

QByteArray largestProgressiveCmyk()
{
    return madeOnce(QStringLiteral("largest progressive CMYK"),
                    worstpictures::largestProgressiveCmyk);
}

QByteArray largestProgressiveGrey()
{
    return madeOnce(QStringLiteral("largest progressive grey"),
                    worstpictures::largestProgressiveGrey);
}

// The progressive JPEGs whose coefficients take the most memory the check
// takes, beside the costliest files: the crafted ones of the most bytes, and
// the photo a camera writes.
const QList<QPair<const char *, QByteArray (*)()>> &costliestProgressive()
{
    static const QList<QPair<const char *, QByteArray (*)()>> files{
        {"largest progressive CMYK, 3000 x 3000", largestProgressiveCmyk},
        {"largest progressive grey, 6000 x 6000", largestProgressiveGrey},
        {"24 MP progressive photo, 6000 x 4000, 4:2:0", progressivePhoto},
    };
    return files;
}

// A file of costliestProgressive(), made once for both its places: its rows
// come one after the other, and making a photo costs more than showing it.
QByteArray costliestProgressiveBytes(int file)
{
    static int made = -1;
    static QByteArray bytes;
    if (made != file) {
        bytes = QByteArray();
        bytes = costliestProgressive().at(file).second();
        made = file;
    }
    return bytes;
}

QImage fromPng(const QByteArray &png)
{
    return QImage::fromData(png, "png");
}

// The repeated background's tile as its file holds it, made where Repeat
// asks: rows a style sheet reads as a copy.
QImage fromTile(const QImage &tile)
{
    return QImage::fromData(pictureviews::tileBytes(tile), "bmp");
}

bool samePixels(const QImage &a, const QImage &b)
{
    return !a.isNull() && a.size() == b.size()
           && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// The picture averaged down to `size` the plain way: each pixel of the
// result the mean of the area of the picture it covers, parts of pixels
// counted by their share; a see-through pixel's colour by its alpha.
QImage averaged(const QImage &picture, const QSize &size)
{
    const QImage from = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double sx = double(from.width()) / size.width();
    const double sy = double(from.height()) / size.height();
    auto cover = [](int i, double scale, int x) { // the share of pixel x in result pixel i
        return qMax(0.0, qMin(x + 1.0, (i + 1) * scale) - qMax(double(x), i * scale));
    };
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    for (int j = 0; j < size.height(); ++j) {
        for (int i = 0; i < size.width(); ++i) {
            double sum[4] = {0, 0, 0, 0};
            for (int y = int(j * sy); y < qMin(from.height(), int((j + 1) * sy) + 1); ++y) {
                for (int x = int(i * sx); x < qMin(from.width(), int((i + 1) * sx) + 1); ++x) {
                    const double w = cover(i, sx, x) * cover(j, sy, y);
                    const QRgb p = from.pixel(x, y);
                    sum[0] += w * qRed(p);
                    sum[1] += w * qGreen(p);
                    sum[2] += w * qBlue(p);
                    sum[3] += w * qAlpha(p);
                }
            }
            const double area = sx * sy;
            out.setPixel(i, j, qRgba(qRound(sum[0] / area), qRound(sum[1] / area),
                                     qRound(sum[2] / area), qRound(sum[3] / area)));
        }
    }
    return out;
}

// The same size, and no channel of a pixel (premultiplied) more than one off.
bool nearPixels(const QImage &a, const QImage &b)
{
    return picturesupport::withinLevels(a, b, 1, QImage::Format_ARGB32_Premultiplied);
}

// A `wanted` that says yes `yes` times, then no, counting how often it was asked.
struct Asked
{
    int yes = 0;
    int count = 0;
    pictureroad::Wanted wanted()
    {
        return [this] { return ++count <= yes; };
    }
};

bool empty(const PlaceViews &shown)
{
    return shown.whyNot.isEmpty() && shown.picture.bytes.isEmpty() && shown.image.isNull()
           && shown.frame.isEmpty() && shown.naturalFrame.isEmpty() && shown.tileImage.isNull()
           && shown.wallpaper.parts.isEmpty() && shown.wallpaper.stretched.isNull();
}

// Black text on white: strokes of one and two pixels, as letters are, that
// an average of the full-size decode blurs where libjpeg's scaled decode
// does not.
QByteArray textJpeg(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 10; y + 14 < size.height(); y += 22) {
        for (int x = 8; x + 9 < size.width(); x += 11) {
            const int letter = (x / 11 + y / 22) % 4;
            for (int i = 0; i < 14; ++i) {
                image.setPixel(x, y + i, qRgb(0, 0, 0)); // the stem
                if (letter & 1)
                    image.setPixel(x + 1, y + i, qRgb(0, 0, 0));
                if (i < 8)
                    image.setPixel(x + i, letter & 2 ? y : y + 13, qRgb(0, 0, 0));
            }
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.write(image);
    return bytes;
}

// The pattern's rows as jpegmaker writes them with libjpeg.
void patternRow(int y, int width, JSAMPLE *row)
{
    for (int x = 0; x < width; ++x, row += 3) {
        const QRgb pixel = qRgb(x * 7 % 256, y * 11 % 256, (x + 3 * y) % 256);
        row[0] = JSAMPLE(qRed(pixel));
        row[1] = JSAMPLE(qGreen(pixel));
        row[2] = JSAMPLE(qBlue(pixel));
    }
}

// What Qt's reader shows of a JPEG it is asked to turn as its Exif says.
QImage readUpright(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

// A picture turned by QImage's own transform as the Exif orientation says
// (1 to 8): the matrix that lays the stored rows upright.
QImage turnedByQt(const QImage &image, int turn)
{
    const QTransform matrices[] = {
        QTransform(),
        QTransform(),
        QTransform(-1, 0, 0, 1, 0, 0),  // mirrored across
        QTransform(-1, 0, 0, -1, 0, 0), // half a turn
        QTransform(1, 0, 0, -1, 0, 0),  // mirrored down
        QTransform(0, 1, 1, 0, 0, 0),   // about the main diagonal
        QTransform(0, 1, -1, 0, 0, 0),  // a quarter clockwise
        QTransform(0, -1, -1, 0, 0, 0), // about the other diagonal
        QTransform(0, -1, 1, 0, 0, 0),  // a quarter counter-clockwise
    };
    return turn == 1 ? image : image.transformed(matrices[turn]);
}

} // namespace

class TestPictureRoad : public QObject
{
    Q_OBJECT
private slots:
    void jpegRowsAreQtsPixels_data();
    void jpegRowsAreQtsPixels();
    void oneDecodeServesEveryView_data();
    void oneDecodeServesEveryView();
    void realPicturesShowAtBothPlaces_data();
    void realPicturesShowAtBothPlaces();
    void smallerViewsOfAJpegAreItsAverage_data();
    void smallerViewsOfAJpegAreItsAverage();
    void playersPhotosShown_data();
    void playersPhotosShown();
    void aFileReadAsDecodersAskShowsTheSame_data();
    void aFileReadAsDecodersAskShowsTheSame();
    void progressiveWallpapersKeepToTheirMemory_data();
    void progressiveWallpapersKeepToTheirMemory();
    void aStaleRoadStopsAtItsNextStep_data();
    void aStaleRoadStopsAtItsNextStep();
    void turnedPhotosShowUpright_data();
    void turnedPhotosShowUpright();
    void aStaleGifStopsInItsWalk_data();
    void aStaleGifStopsInItsWalk();
    void aPngIsReadOnceByItsDecode_data();
    void aPngIsReadOnceByItsDecode();
};

void TestPictureRoad::jpegRowsAreQtsPixels_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("scaled"); // invalid: unscaled
    for (const char *kind : {"jpeg", "grey jpeg", "progressive jpeg", "cmyk jpeg"}) {
        QTest::addRow("%s, 301 x 203", kind) << kind << QSize(301, 203) << QSize();
        QTest::addRow("%s, 1501 x 899", kind) << kind << QSize(1501, 899) << QSize();
        QTest::addRow("%s, 301 x 203 to 54 x 36", kind) << kind << QSize(301, 203) << QSize(54, 36);
        QTest::addRow("%s, 1500 x 900 to 1211 x 695", kind)
            << kind << QSize(1500, 900) << QSize(1211, 695);
        QTest::addRow("%s, 2000 x 300 to 1211 x 300", kind)
            << kind << QSize(2000, 300) << QSize(1211, 300);
        QTest::addRow("%s, 60 x 900 to 54 x 810", kind) << kind << QSize(60, 900) << QSize(54, 810);
    }
}

// Decoded row by row, a JPEG is what Qt's reader makes of it, whole; parts
// cut from the rows are parts of that, also where the rows between two parts
// are passed over. Asked for parts and a smaller size at once, any JPEG
// gives both of one decode, the size the full size averaged down; asked for
// the size alone, libjpeg's DCT scale averaged the rest of the way, within a
// few levels of Qt's reader's (tst_jpegrows says how far).
void TestPictureRoad::jpegRowsAreQtsPixels()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(QSize, scaled);
    const QByteArray bytes = bytesOf(kind, size);
    const auto yes = [] { return true; };
    const auto decode = [&bytes, &yes](const QList<QRect> &parts, const QSize &view) {
        return jpegrows::decodeJpeg(bytes, parts, view, orientation::Normal, yes);
    };
    const QImage qt = read(bytes, {QRect(), scaled});
    QVERIFY(!qt.isNull());
    if (scaled.isValid()) {
        const jpegrows::Rows alone = decode({}, scaled);
        QCOMPARE(alone.passes, 1);
        QVERIFY(picturesupport::withinLevels(alone.scaled, qt, 6));

        const QRect corner(0, 0, 54, 30);
        const jpegrows::Rows both = decode({corner}, scaled);
        const QImage whole = read(bytes, {});
        QVERIFY(both.parts.value(0) == whole.copy(corner));
        QCOMPARE(both.passes, 1);
        // Of the full-size decode: its average.
        QVERIFY(nearPixels(both.scaled, averaged(whole, scaled)));
        return;
    }
    const QList<QRect> parts{QRect(), QRect(0, 0, 54, 54), QRect(100, 77, 120, 80),
                             QRect(size.width() - 33, size.height() - 17, 33, 17)};
    const jpegrows::Rows rows = decode(parts, QSize());
    QVERIFY(!rows.stopped);
    QCOMPARE(rows.passes, 1);
    QCOMPARE(rows.parts.size(), parts.size());
    QCOMPARE(rows.parts.at(0).format(), qt.format());
    QVERIFY(rows.parts.at(0) == qt);
    for (int i = 1; i < parts.size(); ++i) {
        QVERIFY(rows.parts.at(i) == qt.copy(parts.at(i)));
        QVERIFY(rows.parts.at(i) == read(bytes, {parts.at(i), QSize()}));
        const QImage alone = decode({parts.at(i)}, QSize()).parts.value(0);
        QVERIFY(alone == qt.copy(parts.at(i)));
    }
    // The top corner and the bottom one.
    const jpegrows::Rows apart = decode({parts.at(1), parts.at(3)}, QSize());
    QVERIFY(apart.parts.value(0) == qt.copy(parts.at(1)));
    QVERIFY(apart.parts.value(1) == qt.copy(parts.at(3)));
}

void TestPictureRoad::oneDecodeServesEveryView_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    // What the key's fit frame is: "qt", Qt's reader's pixels asked for
    // that size; "near qt", within a level of them (the picture averaged
    // down as it decodes, where Qt's reader scales its whole decode);
    // "averaged", within a level of the plain mean of the whole picture (a
    // JPEG averaged down as it decodes, where Qt's reader decodes at a DCT
    // scale: tst_jpegrows holds that to Qt's reader's).
    QTest::addColumn<QString>("fitFrame");
    const QSize small(300, 200);
    const QSize large(1500, 900);
    const QSize wide(2000, 300); // stretched, no taller than the label: Qt's reader takes it whole
    // See-through pictures stay see-through in every view, scaled and
    // averaged too.
    const struct
    {
        const char *kind;
        const char *fitFrame;
    } kinds[] = {
        {"bmp", "near qt"},          {"rle bmp", "near qt"},   {"gif", "near qt"},
        {"transparent gif", "near qt"}, {"png", "qt"},    {"transparent png", "qt"},
        {"interlaced transparent png", "near qt"},
        {"jpeg", "averaged"},        {"grey jpeg", "averaged"}, {"cmyk jpeg", "averaged"},
        {"progressive jpeg", "averaged"},
    };
    for (const auto &k : kinds) {
        QTest::addRow("%s, 300 x 200", k.kind) << k.kind << small << k.fitFrame;
        QTest::addRow("%s, 1500 x 900", k.kind) << k.kind << large << k.fitFrame;
        QTest::addRow("%s, 2000 x 300", k.kind) << k.kind << wide << k.fitFrame;
    }
    QTest::addRow("jpeg, 40 x 30, fit larger") << "jpeg" << QSize(40, 30) << "qt";
    QTest::addRow("progressive jpeg, 40 x 30, fit larger")
        << "progressive jpeg" << QSize(40, 30) << "qt";
    QTest::addRow("bmp, 40 x 30, fit larger") << "bmp" << QSize(40, 30) << "qt";
}

// Every view a place may show comes from one decode of the choice: the
// key's natural frame, the wallpaper at each of the nine positions and the
// repeated background's tile pixel for pixel what Qt's reader gave for that
// view alone. A view smaller than the picture (the key's fit frame, the
// wallpaper stretched) is made of the same decode: averaged down (a channel
// may round one off), but of a PNG Qt's reader scales as it reads: there it
// is Qt's reader's own. A fit frame no smaller than the picture is scaled
// as Qt's reader scales.
void TestPictureRoad::oneDecodeServesEveryView()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(QString, fitFrame);
    const QByteArray bytes = bytesOf(kind, size);
    const auto yes = [] { return true; };
    const QImage whole = read(bytes, {});

    const PlaceViews key = pictureroad::forKey(bytes, keyView, yes);
    QVERIFY2(key.taken(), qPrintable(key.whyNot));
    QCOMPARE(key.picture.size, size);
    QCOMPARE(key.decodes, 1);
    const QSize fit = picturecheck::fittedToKeyWidth(size);
    const QImage qtFit = read(bytes, picturesupport::fitted(fit));
    if (fitFrame == QLatin1String("qt"))
        QVERIFY(samePixels(fromPng(key.frame), qtFit));
    else if (fitFrame == QLatin1String("averaged"))
        QVERIFY(nearPixels(fromPng(key.frame), averaged(whole, fit)));
    else
        QVERIFY(nearPixels(fromPng(key.frame), qtFit));
    const pictureviews::Decode natural =
        pictureviews::natural(size, keyView.largestLabel, Qt::AlignCenter, keyView.keptWhole);
    QVERIFY(samePixels(fromPng(key.naturalFrame), read(bytes, natural)));

    const PlaceViews wall = pictureroad::forWallpaper(bytes, wallpaperView, nineAlignments, yes);
    QVERIFY2(wall.taken(), qPrintable(wall.whyNot));
    QCOMPARE(wall.decodes, 1);
    QList<QRect> distinct;
    for (const Qt::Alignment alignment : nineAlignments) {
        const QRect part = pictureviews::shownPart(size, window, alignment);
        if (!distinct.contains(part))
            distinct << part;
        const QImage shown = wall.wallpaper.shown(size, wallpaperView, alignment, false);
        // An RLE BMP's rows come as 32-bit pixels, where Qt's reader gives indices.
        const QImage expected = kind == QLatin1String("rle bmp")
                                    ? whole.copy(part).convertToFormat(shown.format())
                                    : whole.copy(part);
        QVERIFY2(shown == expected, qPrintable(QString::number(int(alignment), 16)));
    }
    QCOMPARE(wall.wallpaper.parts.size(), distinct.size());
    // Stretched: the picture at most the label's size, then laid fast over
    // the label's contents, as the label scaled a movie's frame.
    const QSize bounded = size.boundedTo(window);
    const bool qtsOwn = bounded == size;
    QImage atMost = qtsOwn ? read(bytes, {QRect(), bounded}) : averaged(whole, bounded);
    // An RLE BMP's rows come as 32-bit pixels, where Qt's reader gives indices.
    if (kind == QLatin1String("rle bmp"))
        atMost = atMost.convertToFormat(wall.wallpaper.stretched.format());
    const QImage stretched = wall.wallpaper.shown(size, wallpaperView, Qt::AlignCenter, true);
    const QImage laid =
        atMost.scaled(wallpaperView.contents, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(nearPixels(stretched, laid));
    if (qtsOwn)
        QVERIFY(samePixels(stretched, laid));
    QVERIFY(samePixels(fromTile(wall.tileImage), whole.copy(pictureviews::tile(size, window).part.isNull()
                                                          ? whole.rect()
                                                          : pictureviews::tile(size, window).part)));
}

void TestPictureRoad::realPicturesShowAtBothPlaces_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("5K screenshot, 5120 x 2880") << realpictures::screenshot5k();
    QTest::newRow("8K wallpaper, 7680 x 4320") << realpictures::wallpaper8k();
    QTest::newRow("16-bit 4K gradient, 3840 x 2160") << realpictures::gradient4k16();
    QTest::newRow("16-bit 2000 x 1500") << realpictures::photo3mp16();
    QTest::newRow("interlaced 16-bit 4K, 3840 x 2160") << interlaced4k16();
}

// The PNGs players have, which a whole decode refused, show on a key and as
// the wallpaper, each place of one decode: each view Qt's reader's pixels, the stretched view averaged
// down from them, and the fit frame as Qt's reader scales it while it reads
// (8-bit colour), or averaged down where Qt's reader decodes whole first:
// within a level of what Qt's reader gives.
void TestPictureRoad::realPicturesShowAtBothPlaces()
{
    QFETCH(QByteArray, bytes);
    const auto yes = [] { return true; };
    const QImage whole = read(bytes, {}).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!whole.isNull());
    const QSize size = whole.size();
    const auto averagedTo = [&whole](const QSize &to) {
        AreaScale scale(whole.size(), to, true);
        scale.add(whole);
        return scale.result();
    };

    const PlaceViews key = pictureroad::forKey(bytes, keyView, yes);
    QVERIFY2(key.taken(), qPrintable(key.whyNot));
    QCOMPARE(key.picture.size, size);
    QCOMPARE(key.decodes, 1);
    const QSize fit = picturecheck::fittedToKeyWidth(size);
    const QImage frame = fromPng(key.frame);
    const QImage qtFit = read(bytes, picturesupport::fitted(fit));
    QVERIFY(samePixels(frame, pngrows::qtScalesAsItReads(bytes, fit) ? qtFit : averagedTo(fit)));
    QVERIFY(nearPixels(frame, qtFit));
    const pictureviews::Decode natural =
        pictureviews::natural(size, keyView.largestLabel, Qt::AlignCenter, keyView.keptWhole);
    QVERIFY(samePixels(fromPng(key.naturalFrame), whole.copy(natural.part)));

    const PlaceViews wall = pictureroad::forWallpaper(bytes, wallpaperView, nineAlignments, yes);
    QVERIFY2(wall.taken(), qPrintable(wall.whyNot));
    QCOMPARE(wall.decodes, 1);
    for (const Qt::Alignment alignment : nineAlignments) {
        const QRect part = pictureviews::shownPart(size, window, alignment);
        QVERIFY(samePixels(wall.wallpaper.shown(size, wallpaperView, alignment, false),
                           whole.copy(part)));
    }
    QVERIFY(samePixels(wall.wallpaper.shown(size, wallpaperView, Qt::AlignCenter, true),
                       averagedTo(window).scaled(wallpaperView.contents, Qt::IgnoreAspectRatio,
                                                 Qt::FastTransformation)));
    QVERIFY(samePixels(fromTile(wall.tileImage), whole.copy(pictureviews::tile(size, window).part)));
}

void TestPictureRoad::smallerViewsOfAJpegAreItsAverage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    const QSize large(2400, 1400);
    QTest::newRow("black text on white") << textJpeg(large) << large;
    QTest::newRow("photo") << jpegmaker::written(large, false, false) << large;
    QTest::newRow("photo at full colour, 1600 x 1000")
        << jpegmaker::written(QSize(1600, 1000), false, true) << QSize(1600, 1000);
    QTest::newRow("cmyk") << cmykJpeg(large) << large;
}

// A JPEG larger than the label, stretched, and its key's fit frame, are its
// full-size decode averaged down (sharp text too, which Qt's reader's
// smaller DCT scale keeps sharper), made of the one decode that gives the
// parts.
void TestPictureRoad::smallerViewsOfAJpegAreItsAverage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    const auto yes = [] { return true; };
    const PlaceViews wall = pictureroad::forWallpaper(bytes, wallpaperView, nineAlignments, yes);
    QVERIFY2(wall.taken(), qPrintable(wall.whyNot));
    QCOMPARE(wall.decodes, 1);
    const QImage stretched = wall.wallpaper.shown(size, wallpaperView, Qt::AlignCenter, true);
    const QImage whole = read(bytes, {});
    QVERIFY(nearPixels(stretched, averaged(whole, size.boundedTo(window))
                                      .scaled(wallpaperView.contents, Qt::IgnoreAspectRatio,
                                              Qt::FastTransformation)));
    const PlaceViews key = pictureroad::forKey(bytes, keyView, yes);
    QVERIFY2(key.taken(), qPrintable(key.whyNot));
    QCOMPARE(key.decodes, 1);
    const QSize fit = picturecheck::fittedToKeyWidth(size);
    QVERIFY(nearPixels(fromPng(key.frame), averaged(whole, fit)));
}

void TestPictureRoad::playersPhotosShown_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::newRow("48 MP phone photo, 8064 x 6048") << jpegmaker::phonePhoto() << QSize(8064, 6048);
    QTest::newRow("24 MP progressive photo, 6000 x 4000, 4:2:0")
        << progressivePhoto() << QSize(6000, 4000);
    QTest::newRow("6 MP progressive photo, 3000 x 2000, 4:4:4")
        << jpegmaker::progressiveFullColour() << QSize(3000, 2000);
    QTest::newRow("8192 x 4096 wallpaper photo") << jpegmaker::wallpaperPhoto() << QSize(8192, 4096);
}

// The photographs players have are taken at both places, and every view is
// made of one pass: the key's two frames, the wallpaper at each position,
// stretched and as a tile.
void TestPictureRoad::playersPhotosShown()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    const auto yes = [] { return true; };
    const PlaceViews key = pictureroad::forKey(bytes, keyView, yes);
    QVERIFY2(key.taken(), qPrintable(key.whyNot));
    QCOMPARE(key.picture.size, size);
    QCOMPARE(key.decodes, 1);
    QCOMPARE(fromPng(key.frame).size(), picturecheck::fittedToKeyWidth(size));
    QCOMPARE(fromPng(key.naturalFrame).size(), keyView.largestLabel);

    const PlaceViews wall = pictureroad::forWallpaper(bytes, wallpaperView, nineAlignments, yes);
    QVERIFY2(wall.taken(), qPrintable(wall.whyNot));
    QCOMPARE(wall.decodes, 1);
    QCOMPARE(wall.wallpaper.parts.size(), 9);
    for (const Qt::Alignment alignment : nineAlignments)
        QCOMPARE(wall.wallpaper.shown(size, wallpaperView, alignment, false).size(), window);
    QCOMPARE(wall.wallpaper.shown(size, wallpaperView, Qt::AlignCenter, true).size(),
             wallpaperView.contents);
    QCOMPARE(fromTile(wall.tileImage).size(), window);
}

void TestPictureRoad::aFileReadAsDecodersAskShowsTheSame_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (const char *kind : {"jpeg", "grey jpeg", "progressive jpeg", "cmyk jpeg", "png",
                             "transparent png", "gif", "bmp", "rle bmp"})
        QTest::addRow("%s", kind) << bytesOf(kind, QSize(1601, 1203));
    QTest::newRow("interlaced 16-bit png")
        << realpictures::png(QSize(1601, 1203), 6, 16, true, realpictures::pattern(8));
    // libjpeg passes over what it does not keep: 300 KB of APP3 lie across
    // several of the file's chunks, holding what would end the picture were
    // it read as markers.
    QByteArray skipped = bytesOf("progressive jpeg", QSize(801, 601));
    for (int i = 0; i < 5; ++i) {
        QByteArray data(60000, char('a' + i));
        for (int at = 100; at + 2 < data.size(); at += 1000)
            data.replace(at, 2, "\xff\xd9");
        skipped.insert(2, worstpictures::jpeg::segment(0xe3, data));
    }
    QTest::newRow("jpeg, segments passed over") << skipped;
    // A PNG whose chunks lie across the file's chunks at odd offsets.
    const QByteArray text = "tEXt" + QByteArray("Comment\0", 8) + QByteArray(70001, 'x');
    QTest::newRow("png, a long text first")
        << realpictures::png(QSize(1601, 1203), 2, 8, false, realpictures::pattern(8),
                             worstpictures::pngChunk("tEXt", text.mid(4)));
}

// The program's decoders read a picked file a chunk at a time from its
// descriptor, as they ask: every view is what it is of the bytes in memory,
// and what the road gives back holds the file no more.
void TestPictureRoad::aFileReadAsDecodersAskShowsTheSame()
{
    QFETCH(QByteArray, bytes);
    const auto yes = [] { return true; };
    const PlaceViews key = pictureroad::forKey(bytes, keyView, yes);
    const PlaceViews wall = pictureroad::forWallpaper(bytes, wallpaperView, nineAlignments, yes);
    QVERIFY(key.taken() && wall.taken());

    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("picked"));
    {
        QFile out(name);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    }
    const auto road = [&name](const std::function<PlaceViews(const PictureSource &)> &road) {
        const Checked<PictureSource> file = openPictureHere(name, picturecheck::maxFileBytes);
        return file ? road(*file) : PlaceViews();
    };
    const PlaceViews keyRead =
        road([&yes](const PictureSource &file) { return pictureroad::forKey(file, keyView, yes); });
    QVERIFY2(keyRead.taken(), qPrintable(keyRead.whyNot));
    QVERIFY(keyRead.frame == key.frame);
    QVERIFY(keyRead.naturalFrame == key.naturalFrame);
    QCOMPARE(keyRead.picture.source.size(), qint64(0));
    const PlaceViews wallRead = road([&yes](const PictureSource &file) {
        return pictureroad::forWallpaper(file, wallpaperView, nineAlignments, yes);
    });
    QVERIFY2(wallRead.taken(), qPrintable(wallRead.whyNot));
    QCOMPARE(wallRead.wallpaper.parts.size(), wall.wallpaper.parts.size());
    for (int i = 0; i < wall.wallpaper.parts.size(); ++i) {
        QCOMPARE(wallRead.wallpaper.parts.at(i).first, wall.wallpaper.parts.at(i).first);
        QVERIFY(wallRead.wallpaper.parts.at(i).second == wall.wallpaper.parts.at(i).second);
    }
    QVERIFY(wallRead.wallpaper.stretched == wall.wallpaper.stretched);
    QVERIFY(wallRead.tileImage == wall.tileImage);
    QCOMPARE(wallRead.picture.source.size(), qint64(0));
    // Neither result holds the file open. (The process's other descriptors
    // are not counted: what another test left to a thread closes when it
    // will.)
    const QString file = QFileInfo(name).canonicalFilePath();
    int holding = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        holding += QFile::symLinkTarget(fds.filePath(fd)) == file;
    QCOMPARE(holding, 0);
}

void TestPictureRoad::progressiveWallpapersKeepToTheirMemory_data()
{
    QTest::addColumn<int>("file"); // in costliestProgressive()
    QTest::addColumn<bool>("wallpaper");
    for (int file = 0; file < costliestProgressive().size(); ++file) {
        QTest::addRow("%s, key", costliestProgressive().at(file).first) << file << false;
        QTest::addRow("%s, wallpaper", costliestProgressive().at(file).first) << file << true;
    }
}

// A progressive JPEG's coefficients are all held while its rows are made
// (72 MB of these), beside libjpeg's working memory and the views a place
// makes meanwhile (the wallpaper's nine parts and stretched view: about 34
// MB). Opened as the program opens a picked file, the check reads its
// header and the decode reads it a chunk at a time: the choice keeps within
// its coefficients and 40 MB over what the process held before the file
// was opened.
void TestPictureRoad::progressiveWallpapersKeepToTheirMemory()
{
    SKIP_WHERE_FREED_MEMORY_IS_HELD();
    QFETCH(int, file);
    QFETCH(bool, wallpaper);
    const auto yes = [] { return true; };
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("picked.jpg"));
    {
        const QByteArray bytes = costliestProgressiveBytes(file);
        QFile out(name);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    }
    const Checked<PictureSource> picked = openPictureHere(name, picturecheck::maxFileBytes);
    QVERIFY2(picked, qPrintable(picked.whyNot()));
    // The baseline: what making the file left in the heap goes back first.
    malloc_trim(0);
    const qint64 before = residentKilobytes();
    if (before < 0 || !resetPeakMemory())
        QSKIP("the system keeps no high-water mark of this process's memory");
    const PlaceViews shown =
        wallpaper ? pictureroad::forWallpaper(*picked, wallpaperView, nineAlignments, yes)
                  : pictureroad::forKey(*picked, keyView, yes);
    const qint64 peak = statusKilobytes("VmHWM:") - before;
    QVERIFY2(shown.taken(), qPrintable(shown.whyNot));
    const Checked<decodecost::Header> header = decodecost::checkJpeg(*picked);
    QVERIFY(header && header->heldBytes > 0);
    const qint64 bound = (header->heldBytes + jpegrows::maxWorkingBytes) / 1024;
    QVERIFY2(peak <= bound, qPrintable(QStringLiteral("+%1 KiB of %2").arg(peak).arg(bound)));
}

void TestPictureRoad::aStaleRoadStopsAtItsNextStep_data()
{
    namespace wp = worstpictures;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("wallpaper");
    // the share of a whole road's asks answered yes; -1: up to the decoder's
    // first read; -2: up to the check's second step
    QTest::addColumn<double>("staleAt");
    QTest::addColumn<int>("decodes");    // the decodes begun
    const struct
    {
        const char *name;
        std::function<QByteArray()> bytes;
        bool halfWay; // one file of each reader and kind of JPEG goes stale half way too
    } files[] = {
        {"PNG at its bound", wp::pngAtBounds, true},
        {"16-bit PNG", wp::deepPng, false},
        // 8 megapixels of 30 KB: a few reads of the bytes inflate every row.
        {"PNG of 8 megapixels in a few reads",
         [] { return realpictures::png(QSize(4096, 2048), 2, 8, false,
                                       [](int, int, int) { return 0; }, QByteArray(), 9); },
         true},
        {"interlaced 16-bit 4K PNG", interlaced4k16, true},
        {"RLE BMP at its bound", wp::rleBmpAtBound, true},
        {"GIF of the most pixels", wp::largestGif, true},
        {"widest JPEG", wp::widestJpeg, true},
        {"largest progressive CMYK JPEG", largestProgressiveCmyk, true},
        {"largest progressive grey JPEG", largestProgressiveGrey, false},
    };
    for (const auto &file : files) {
        const QByteArray bytes = file.bytes();
        for (const bool wallpaper : {false, true}) {
            const char *place = wallpaper ? "wallpaper" : "key";
            QTest::addRow("%s, %s, stale at once", file.name, place)
                << bytes << wallpaper << 0.0 << 0;
            QTest::addRow("%s, %s, stale in its first read", file.name, place)
                << bytes << wallpaper << -1.0 << 1;
        }
        // Each check reads the file as it walks it: stale there, it reads
        // no more.
        QTest::addRow("%s, key, stale in its check", file.name) << bytes << false << -2.0 << 0;
        // Half way through a wallpaper's road: in the middle of its decode.
        if (file.halfWay)
            QTest::addRow("%s, wallpaper, stale half way", file.name)
                << bytes << true << 0.5 << 1;
    }
}

// A road that goes stale in the middle of a decode stops at the decoder's
// next read or step, begins no other decode, and gives nothing back (no
// reason, no picture): the costliest file of each reader, at each place.
void TestPictureRoad::aStaleRoadStopsAtItsNextStep()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, wallpaper);
    QFETCH(double, staleAt);
    QFETCH(int, decodes);
    // The most asks a stale road makes after the first no: each step left
    // (a reader's last try at a read, the decoder's and the road's own
    // questions, the road's last as it ends) asks once and reads nothing.
    const int mostAsksAfter = 12;
    // The file's reads, and those made after the first no (none: each read
    // asks first).
    int readsAfterNo = 0;
    auto road = [&](Asked &asked) {
        const PictureSource file = PictureSource::ofReads(
            [&](qint64 offset, char *to, qint64 most) {
                readsAfterNo += asked.count > asked.yes;
                std::memcpy(to, bytes.constData() + offset, size_t(most));
                return most;
            },
            bytes.size());
        return wallpaper
            ? pictureroad::forWallpaper(file, wallpaperView, nineAlignments, asked.wanted())
            : pictureroad::forKey(file, keyView, asked.wanted());
    };
    Asked asked;
    if (staleAt == -2) {
        asked.yes = 1;
    } else if (staleAt < 0) {
        // The check asks as it goes, the road once before it decodes, the
        // decoder at its first read.
        // The check asks as the road runs it: at each of its steps and
        // before each of its reads.
        int checkAsks = 0;
        const auto counted = [&checkAsks] {
            ++checkAsks;
            return true;
        };
        QVERIFY(picturecheck::check(PictureSource(bytes).askingFirst(counted),
                                    wallpaper ? picturecheck::Use::Wallpaper
                                              : picturecheck::Use::Key,
                                    counted));
        asked.yes = checkAsks + 2;
    } else if (staleAt > 0) {
        Asked whole{std::numeric_limits<int>::max()};
        const PlaceViews done = road(whole);
        QVERIFY(done.taken());
        QVERIFY2(whole.count > 4, qPrintable(QString::number(whole.count)));
        asked.yes = int(whole.count * staleAt);
    }
    const PlaceViews shown = road(asked);
    QVERIFY(empty(shown));
    if (decodes >= 0)
        QCOMPARE(shown.decodes, decodes);
    QCOMPARE(readsAfterNo, 0);
    // A JPEG's check walks on past a read that failed, over the rest of the
    // file a window at a time: each asks once, and reads nothing.
    const int windowsLeft = staleAt == -2 ? int(bytes.size() / SourceReader::chunkBytes) + 1 : 0;
    QVERIFY2(asked.count <= asked.yes + 1 + mostAsksAfter + windowsLeft,
             qPrintable(QString::number(asked.count)));
}

void TestPictureRoad::turnedPhotosShowUpright_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("png");
    QTest::addColumn<int>("turn"); // as it shows: 1 for an orientation not taken
    for (const QSize &size : {QSize(300, 200), QSize(1500, 900)}) {
        const QByteArray jpeg = jpegmaker::written(size, false, false, patternRow);
        const QByteArray plainPng = realpictures::png(size, 2, 8, false, realpictures::pattern(8));
        const auto png = [&plainPng](const QByteArray &tiff) {
            return withChunkAfterHeader(plainPng, worstpictures::pngChunk("eXIf", tiff));
        };
        // ImageMagick writes a PNG's eXIf after its image data: before the
        // end chunk, the last 12 bytes.
        const auto atEnd = [](const QByteArray &bytes, const QByteArray &tiff) {
            return bytes.left(bytes.size() - 12) + worstpictures::pngChunk("eXIf", tiff)
                   + bytes.right(12);
        };
        const auto after = [&size, &atEnd](const QByteArray &tiff) {
            return atEnd(realpictures::png(size, 2, 8, false, realpictures::pattern(8)), tiff);
        };
        for (int turn = 1; turn <= 8; ++turn) {
            const QByteArray tiff = jpegmaker::exifTiff(turn, turn % 2 == 0);
            QTest::addRow("jpeg, %d x %d, %d", size.width(), size.height(), turn)
                << jpegmaker::withExif(jpeg, tiff) << false << turn;
            QTest::addRow("png, %d x %d, %d", size.width(), size.height(), turn)
                << png(tiff) << true << turn;
            if (turn == 3 || turn == 6)
                QTest::addRow("png, eXIf after its data, %d x %d, %d", size.width(),
                              size.height(), turn)
                    << after(tiff) << true << turn;
        }
        // Orientations past the eight, and IFD0 past the end of the bytes:
        // shown as stored.
        QByteArray past = jpegmaker::exifTiff(6);
        past.replace(4, 4, be32(4000));
        QTest::addRow("jpeg, %d x %d, orientation 9", size.width(), size.height())
            << jpegmaker::withExif(jpeg, jpegmaker::exifTiff(9)) << false << 1;
        QTest::addRow("jpeg, %d x %d, IFD0 past the end", size.width(), size.height())
            << jpegmaker::withExif(jpeg, past) << false << 1;
        QTest::addRow("png, %d x %d, orientation 0", size.width(), size.height())
            << png(jpegmaker::exifTiff(0)) << true << 1;
        // Of two, the first.
        QTest::addRow("png, eXIf before and after its data, %d x %d", size.width(), size.height())
            << atEnd(png(jpegmaker::exifTiff(8)), jpegmaker::exifTiff(1)) << true << 8;
    }
    // The other kinds of rows the decoders keep: grey, a progressive file's
    // (kept compact while it decodes), see-through.
    const QSize large(1500, 900);
    QTest::newRow("grey jpeg, 6")
        << jpegmaker::withExif(written("grey jpeg", large), jpegmaker::exifTiff(6)) << false << 6;
    QTest::newRow("progressive jpeg, 7")
        << jpegmaker::withExif(written("progressive jpeg", large), jpegmaker::exifTiff(7))
        << false << 7;
    QTest::newRow("transparent png, 5")
        << realpictures::png(large, 6, 8, false, realpictures::pattern(8),
                             worstpictures::pngChunk("eXIf", jpegmaker::exifTiff(5)))
        << true << 5;
}

// A photo stored on its side or mirrored, as its Exif orientation says,
// shows upright in every view: the key's fit and natural frames, the nine
// positions, Stretch and the Repeat tile are those views of the picture
// Qt's reader turns (a JPEG asked to turn as its Exif says; a PNG, whose
// eXIf Qt 5.15's reader does not read, as it reads it, turned by QImage's
// own transform), each place of one decode: the parts pixel for pixel, the
// views made smaller within a level (averaged down, or a PNG's fit frame
// scaled as Qt's reader scales it of the stored rows, then turned).
void TestPictureRoad::turnedPhotosShowUpright()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, png);
    QFETCH(int, turn);
    const auto yes = [] { return true; };
    const QImage upright = png ? turnedByQt(read(bytes, {}), turn) : readUpright(bytes);
    QVERIFY(!upright.isNull());
    const QSize size = upright.size();
    // Seen premultiplied: QImage's transform of a mirror about a diagonal
    // paints premultiplied pixels.
    const auto same = [](const QImage &a, const QImage &b) {
        return picturesupport::withinLevels(a, b, 0, QImage::Format_ARGB32_Premultiplied);
    };
    // A view smaller than the picture, as the road makes it of the picture
    // upright: averaged down.
    const auto smaller = [&](const QSize &to) {
        return to == size ? upright : averaged(upright, to);
    };

    const PlaceViews key = pictureroad::forKey(bytes, keyView, yes);
    QVERIFY2(key.taken(), qPrintable(key.whyNot));
    QCOMPARE(key.picture.size, size);
    QCOMPARE(key.decodes, 1);
    const QSize fit = picturecheck::fittedToKeyWidth(size);
    // Qt's PNG reader scales an 8-bit PNG as it reads it: of the stored
    // rows, then turned. A JPEG's is averaged down.
    const QSize storedFit = turn >= 5 ? fit.transposed() : fit;
    QVERIFY(nearPixels(fromPng(key.frame),
                       png ? turnedByQt(read(bytes, picturesupport::fitted(storedFit)), turn)
                           : smaller(fit)));
    const pictureviews::Decode natural =
        pictureviews::natural(size, keyView.largestLabel, Qt::AlignCenter, keyView.keptWhole);
    QVERIFY(same(fromPng(key.naturalFrame),
                 natural.part.isNull() ? upright : upright.copy(natural.part)));

    const PlaceViews wall = pictureroad::forWallpaper(bytes, wallpaperView, nineAlignments, yes);
    QVERIFY2(wall.taken(), qPrintable(wall.whyNot));
    QCOMPARE(wall.decodes, 1);
    for (const Qt::Alignment alignment : nineAlignments) {
        const QRect part = pictureviews::shownPart(size, window, alignment);
        QVERIFY2(same(wall.wallpaper.shown(size, wallpaperView, alignment, false),
                      upright.copy(part)),
                 qPrintable(QString::number(int(alignment), 16)));
    }
    const QImage stretched = wall.wallpaper.shown(size, wallpaperView, Qt::AlignCenter, true);
    QVERIFY(nearPixels(stretched, smaller(size.boundedTo(window))
                                .scaled(wallpaperView.contents, Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation)));
    const QRect tile = pictureviews::tile(size, window).part;
    QVERIFY(same(fromTile(wall.tileImage), tile.isNull() ? upright : upright.copy(tile)));
}

void TestPictureRoad::aStaleGifStopsInItsWalk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("place"); // "key", "wallpaper" or "pulses"
    const QByteArray screen = "GIF89a" + le16(16) + le16(16) + QByteArray("\x81\0\0", 3)
                              + QByteArray("\0\0\0\xff\0\0\0\xff\0\0\0\xff", 12);
    const QByteArray frame = ',' + le16(0) + le16(0) + le16(16) + le16(16) + '\0';
    const QByteArray control("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8);
    const QByteArray animation =
        screen + (control + frame + Codes().pixels(256).data()).repeated(200) + ';';
    // A still picture's megabyte of codes, as a large picture holds tens.
    const QByteArray still = screen + frame + clearsThenPixels(256, 1024 * 1024) + ';';
    for (const char *place : {"key", "wallpaper", "pulses"}) {
        QTest::addRow("an animation of 200 frames, %s", place) << animation << place;
        QTest::addRow("a still GIF of a megabyte of codes, %s", place) << still << place;
    }
}

// A GIF's check walks its blocks and codes asking whether it is still
// wanted as it goes: a road that goes stale half way through that walk
// stops at its next step, before any decode, and gives nothing back.
void TestPictureRoad::aStaleGifStopsInItsWalk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, place);
    // The asks of the check alone, wanted to the end, as the road runs it:
    // at each step of its walk and before each of its reads.
    int walk = 0;
    const auto counted = [&walk] { return ++walk > 0; };
    const PictureSource asking = PictureSource(bytes).askingFirst(counted);
    if (place == QLatin1String("pulses"))
        gifcheck::check(asking.all(), counted);
    else
        picturecheck::check(asking,
                            place == QLatin1String("key") ? picturecheck::Use::Key
                                                          : picturecheck::Use::Wallpaper,
                            counted);
    QVERIFY2(walk >= 17, qPrintable(QString::number(walk)));
    Asked asked{walk / 2};
    const PlaceViews shown = place == QLatin1String("key")
                            ? pictureroad::forKey(bytes, keyView, asked.wanted())
                        : place == QLatin1String("wallpaper")
                            ? pictureroad::forWallpaper(bytes, wallpaperView, nineAlignments,
                                                        asked.wanted())
                            : pictureroad::forPulses(bytes, asked.wanted());
    QVERIFY(empty(shown));
    QCOMPARE(shown.decodes, 0);
    // The walk asks nothing after its no; a key's or the wallpaper's road
    // asks once more itself before it would decode, and once as it ends.
    QVERIFY2(asked.count <= asked.yes + 3, qPrintable(QString::number(asked.count)));
}

void TestPictureRoad::aPngIsReadOnceByItsDecode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("wallpaper");
    QTest::addColumn<QString>("why");
    // A raw converter's photograph of 16-bit samples, grain in their low
    // bits, at zlib's fastest level: about one code a byte of its file.
    const QSize photo(2000, 1500);
    const QByteArray grain = madeOnce(QStringLiteral("16-bit PNG with grain"), [&photo] {
        return realpictures::png(photo, 2, 16, false, realpictures::grain16(photo));
    });
    QTest::newRow("16-bit photograph with grain, key") << grain << false << QString();
    QTest::newRow("16-bit photograph with grain, wallpaper") << grain << true << QString();
    // 16 x 16 grey, its data inflating to its rows and 4097 bytes more.
    const QByteArray header = be32(16) + be32(16) + char(8) + QByteArray(4, '\0');
    const QByteArray longer = QByteArray("\x89PNG\r\n\x1a\n", 8)
                              + worstpictures::pngChunk("IHDR", header)
                              + worstpictures::pngChunk(
                                  "IDAT", qCompress(QByteArray(16 * 17 + 4097, '\0')).mid(4))
                              + worstpictures::pngChunk("IEND", QByteArray());
    QTest::newRow("data longer than its picture, key")
        << longer << false << QString(decodecost::dataTooLong);
    QTest::newRow("8 x 8 in 77 blocks of their own codes, wallpaper")
        << worstpictures::pngOfBlocks(77, 0, QSize(8, 8)) << true
        << QString(decodecost::tooManyPieces);
}

// A picked PNG's file is read by the road's check and its decode: the check
// reads its chunk headers alone, a few bytes each, and the decode reads it
// once, counting its image data as libpng reads it. A raw converter's
// photograph of 16-bit samples with grain (3 megapixels, 15 MiB, about a
// code a byte) is shown at both places; data over a bound of the decode is
// refused with the note the player sees.
void TestPictureRoad::aPngIsReadOnceByItsDecode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, wallpaper);
    QFETCH(QString, why);
    qint64 read = 0;
    const PictureSource file = PictureSource::ofReads(
        [&](qint64 offset, char *to, qint64 most) {
            const qint64 got = qBound<qint64>(0, bytes.size() - offset, most);
            std::memcpy(to, bytes.constData() + offset, size_t(got));
            read += got;
            return got;
        },
        bytes.size());
    const auto yes = [] { return true; };
    const PlaceViews shown = wallpaper
                                 ? pictureroad::forWallpaper(file, wallpaperView, nineAlignments, yes)
                                 : pictureroad::forKey(file, keyView, yes);
    QCOMPARE(shown.whyNot, why);
    QCOMPARE(shown.taken(), why.isEmpty());
    if (shown.taken())
        QCOMPARE(shown.picture.size, QSize(int(qFromBigEndian<quint32>(bytes.constData() + 16)),
                                           int(qFromBigEndian<quint32>(bytes.constData() + 20))));
    QVERIFY2(read >= bytes.size() && read <= bytes.size() + 128,
             qPrintable(QStringLiteral("%1 of %2").arg(read).arg(bytes.size())));
}

QTEST_MAIN(TestPictureRoad)
#include "tst_pictureroad.moc"
