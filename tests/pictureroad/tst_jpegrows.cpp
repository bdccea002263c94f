#include "jpegmaker.h"
#include "pictureroad/jpegrows.h"
#include "pictureroad/orientation.h"
#include "pictureroad/picturecheck.h"
#include "picturesupport.h"
#include "processcost.h"
#include "worstpictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtTest>

#include <csetjmp>

namespace {

// How far a smaller view may lie from Qt's reader's, in levels of a
// channel. Qt's reader decodes at libjpeg's DCT scale at or above the view
// and scales smoothly the rest of the way. The view alone is made so too,
// averaged the rest of the way: 1 level at most on these photographs (2
// where the view is nine tenths of the picture, which Qt scales by its
// filter for a small change). A view of the full-size decode (a place with
// parts) is the full size averaged down: within 1 level of Qt's smooth scale
// of the whole picture, and within 6 (0.9 on average) of Qt's reader's
// scaled decode on photographs of grain, where the DCT scale drops the
// grain's highest frequencies that an average keeps a trace of. Sharp text
// is held on average alone: at nine tenths the two scales differ by 14 at
// its edges (1.0 on average).
constexpr int photoLevels = 6;
constexpr double meanLevels = 1.1;

// What Qt's reader gives of the bytes: the part `clip` of the picture (a
// null rect: all of it), at `size` (invalid: its own); turned as its Exif
// says when `upright`.
QImage read(const QByteArray &bytes, const QRect &clip, const QSize &size = QSize(),
            bool upright = false)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(upright);
    if (!clip.isNull())
        reader.setClipRect(clip);
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}

// The largest difference of a channel between two pictures of one size
// (256 where their sizes differ), and the mean one.
int largestDifference(const QImage &a, const QImage &b, double *mean = nullptr)
{
    if (a.isNull() || a.size() != b.size())
        return 256;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int most = 0;
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int i = 0; i < x.width(); ++i) {
            for (const int d : {qAbs(qRed(p[i]) - qRed(q[i])), qAbs(qGreen(p[i]) - qGreen(q[i])),
                                qAbs(qBlue(p[i]) - qBlue(q[i]))}) {
                most = qMax(most, d);
                sum += d;
            }
        }
    }
    if (mean)
        *mean = double(sum) / (3.0 * x.width() * x.height());
    return most;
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

// A reference decode of the whole picture at its own size: libjpeg's plain
// documented loop, its samples made RGB32 as a viewer shows them (CMYK as
// Adobe writes it, inverted, each colour weighed by the key).
QImage reference(const QByteArray &bytes)
{
    struct Errors
    {
        jpeg_error_mgr pub;
        std::jmp_buf jump;
    } errors;
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<Errors *>(common->err)->jump, 1);
    };
    jpeg_create_decompress(&info);
    QImage out;
    std::vector<JSAMPLE> row;
    if (setjmp(errors.jump) == 0) {
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        if (info.num_components == 3)
            info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        out = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
        row.resize(size_t(info.output_width) * size_t(info.output_components));
        JSAMPROW rows[1] = {row.data()};
        while (info.output_scanline < info.output_height) {
            auto *line = reinterpret_cast<QRgb *>(out.scanLine(int(info.output_scanline)));
            jpeg_read_scanlines(&info, rows, 1);
            for (int x = 0; x < out.width(); ++x) {
                const JSAMPLE *s = row.data() + x * info.output_components;
                if (info.output_components == 1)
                    line[x] = qRgb(s[0], s[0], s[0]);
                else if (info.output_components == 3)
                    line[x] = qRgb(s[0], s[1], s[2]);
                else
                    line[x] = qRgb(s[3] * s[0] / 255, s[3] * s[1] / 255, s[3] * s[2] / 255);
            }
        }
        jpeg_finish_decompress(&info);
    } else {
        out = QImage();
    }
    jpeg_destroy_decompress(&info);
    return out;
}

jpegrows::Rows decoded(const PictureSource &file, const QList<QRect> &parts, const QSize &scaled,
                       orientation::Turn turn = orientation::Normal,
                       const jpegrows::Bounds &bounds = jpegrows::Bounds())
{
    return jpegrows::decodeJpeg(file, parts, scaled, turn, [] { return true; }, bounds);
}

// A progressive JPEG with its last scan (the smallest: a refinement) again
// `times` more.
QByteArray lastScanRepeated(const QByteArray &jpeg, int times)
{
    const int last = jpeg.lastIndexOf("\xff\xda");
    const QByteArray scan = jpeg.mid(last, jpeg.size() - 2 - last);
    return jpeg.left(jpeg.size() - 2) + scan.repeated(times) + jpeg.right(2);
}

int scansOf(const QByteArray &jpeg)
{
    return jpeg.count("\xff\xda");
}

} // namespace

class TestJpegRows : public QObject
{
    Q_OBJECT
private slots:
    void viewsAreNearQtsReader_data();
    void viewsAreNearQtsReader();
    void matchesAReferenceDecoder_data();
    void matchesAReferenceDecoder();
    void partsAreTurnedAsTheyCome_data();
    void partsAreTurnedAsTheyCome();
    void scansKeepToTheirBounds();
    void memoryKeepsToItsBound();
    void aStaleDecodeStopsAtItsNextStep_data();
    void aStaleDecodeStopsAtItsNextStep();
};

void TestJpegRows::viewsAreNearQtsReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<bool>("text");
    const QSize photo(2400, 1400);
    const QSize full(1600, 1000); // of full colour (4:4:4)
    const struct
    {
        const char *name;
        QByteArray bytes;
        QSize size;
        bool text;
    } files[] = {
        {"baseline 4:2:0", jpegmaker::written(photo, false, false), photo, false},
        {"baseline 4:4:4", jpegmaker::written(full, false, true), full, false},
        {"progressive 4:2:0", jpegmaker::written(photo, true, false), photo, false},
        {"progressive 4:4:4", jpegmaker::written(full, true, true), full, false},
        {"grey", greyPhoto(photo, false), photo, false},
        {"progressive grey", greyPhoto(photo, true), photo, false},
        {"progressive cmyk", jpegmaker::cmykPhoto(full, true), full, false},
        {"sharp text, 4K screenshot", worstpictures::textScreenshotJpeg(), QSize(3840, 2160),
         true},
    };
    for (const auto &f : files) {
        // A key's fit frame (1/8 and the rest), the wallpaper stretched, a
        // third (3/8), nine tenths (the full size averaged down).
        QTest::addRow("%s, key", f.name)
            << f.bytes << picturecheck::fittedToKeyWidth(f.size) << f.text;
        QTest::addRow("%s, wallpaper", f.name)
            << f.bytes << f.size.boundedTo(QSize(1211, 695)) << f.text;
        QTest::addRow("%s, a third", f.name) << f.bytes << f.size / 3 << f.text;
        QTest::addRow("%s, nine tenths", f.name) << f.bytes << f.size * 9 / 10 << f.text;
    }
}

// Asked for parts and a smaller view at once, one decode at full size gives
// the parts as Qt's reader gives them (libjpeg's pixels, converted as Qt
// converts them) and the view averaged down from the same rows; asked for
// the view alone, libjpeg decodes at the DCT scale at or above it. Either
// view lies within a few levels of Qt's reader's at that size.
void TestJpegRows::viewsAreNearQtsReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, scaled);
    QFETCH(bool, text);
    const QImage whole = read(bytes, QRect());
    QVERIFY(!whole.isNull());
    const QRect centre(whole.width() / 2 - 114, whole.height() / 2 - 27, 228, 54);
    const QRect corner(0, 0, 300, 200);
    const jpegrows::Rows rows = decoded(bytes, {centre, corner}, scaled);
    QCOMPARE(rows.passes, 1);
    QCOMPARE(rows.decodedAt, whole.size());
    QCOMPARE(rows.parts.size(), 2);
    QCOMPARE(rows.parts.at(0).format(), whole.format());
    QVERIFY(rows.parts.at(0) == whole.copy(centre));
    QVERIFY(rows.parts.at(1) == whole.copy(corner));
    const QImage qt = read(bytes, QRect(), scaled);
    const jpegrows::Rows alone = decoded(bytes, {}, scaled);
    const int scale = jpegrows::scaleFor(whole.size(), scaled);
    QCOMPARE(alone.decodedAt, QSize((whole.width() * scale + 7) / 8,
                                    (whole.height() * scale + 7) / 8));
    // Sharp text, which libjpeg's scaled decode keeps sharper than an
    // average of the full size, is held to what it is: the full size
    // scaled smoothly (by Qt, here).
    const QImage smooth =
        text ? whole.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : qt;
    const struct
    {
        const char *name;
        QImage view;
        QImage against;
    } views[] = {{"of the full size", rows.scaled, smooth}, {"alone", alone.scaled, qt}};
    for (const auto &v : views) {
        QCOMPARE(v.view.size(), scaled);
        double mean = 0;
        const int most = largestDifference(v.view, v.against, &mean);
        QVERIFY2(mean <= meanLevels && (text || most <= photoLevels),
                 qPrintable(QStringLiteral("%1: %2 levels, %3 on average")
                                .arg(QLatin1String(v.name))
                                .arg(most)
                                .arg(mean)));
    }
}

void TestJpegRows::matchesAReferenceDecoder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QSize size(1203, 805); // not whole MCUs either way
    QTest::newRow("progressive CMYK of varied colours") << jpegmaker::cmykPhoto(size, true);
    QTest::newRow("CMYK") << jpegmaker::cmykPhoto(size, false);
    QTest::newRow("every Huffman code 16 bits") << jpegmaker::deepCodesPhoto(size);
    QTest::newRow("progressive 4:4:4") << jpegmaker::written(size, true, true);
}

// Whole at full size, the decode is libjpeg's own plain decode, pixel for
// pixel; in every part too.
void TestJpegRows::matchesAReferenceDecoder()
{
    QFETCH(QByteArray, bytes);
    const QImage expected = reference(bytes);
    QVERIFY(!expected.isNull());
    const QRect part(500, 300, 301, 203);
    const jpegrows::Rows rows = decoded(bytes, {QRect(), part}, QSize());
    QCOMPARE(rows.parts.size(), 2);
    QCOMPARE(largestDifference(rows.parts.at(0), expected), 0);
    QCOMPARE(largestDifference(rows.parts.at(1), expected.copy(part)), 0);
    // Qt's reader too, a decoder of its own around the same library.
    QCOMPARE(largestDifference(rows.parts.at(0), read(bytes, QRect())), 0);
}

void TestJpegRows::partsAreTurnedAsTheyCome_data()
{
    QTest::addColumn<int>("turn");
    for (int turn = 1; turn <= 8; ++turn)
        QTest::addRow("%d", turn) << turn;
}

// A photo's parts and smaller view are of the upright picture, made of the
// stored rows as they come: what turning the stored picture upright and
// cutting it gives; parts close together share one upright box.
void TestJpegRows::partsAreTurnedAsTheyCome()
{
    QFETCH(int, turn);
    static const QByteArray bytes = jpegmaker::written(QSize(603, 405), false, false);
    static const QByteArray grey = greyPhoto(QSize(603, 405), false);
    const auto t = orientation::Turn(turn);
    for (const QByteArray &file : {bytes, grey}) {
        const QImage upright = orientation::upright(read(file, QRect()), t);
        const QList<QRect> apart{QRect(0, 0, 100, 60), QRect(upright.width() - 77, 10, 77, 90)};
        const QList<QRect> close{QRect(10, 10, 300, 300), QRect(20, 20, 300, 300),
                                 QRect(30, 30, 300, 300)};
        for (const QList<QRect> &parts : {apart, close}) {
            const QSize view = upright.size() / 3;
            const jpegrows::Rows rows = decoded(file, parts, view, t);
            QCOMPARE(rows.parts.size(), parts.size());
            for (int i = 0; i < parts.size(); ++i)
                QVERIFY2(rows.parts.at(i) == upright.copy(parts.at(i)), qPrintable(QString::number(i)));
            QCOMPARE(rows.scaled.size(), view);
            QVERIFY(largestDifference(rows.scaled, upright.scaled(view, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation))
                    <= photoLevels);
        }
    }
}

// libjpeg's progress monitor holds a file to its scans (64) and to the
// passes they make over its blocks (20, a refinement of AC coefficients
// weighing two), and the decode says which bound stopped it.
void TestJpegRows::scansKeepToTheirBounds()
{
    const QByteArray progressive = jpegmaker::written(QSize(64, 64), true, false);
    const int written = scansOf(progressive);
    QCOMPARE(written, 10);
    // Its scans counted alone (every repeat of its last scan, a refinement,
    // is two passes more).
    jpegrows::Bounds anyPasses;
    anyPasses.blockPasses = 1000;
    const jpegrows::Rows most = decoded(lastScanRepeated(progressive, 64 - written), {QRect()}, {},
                                        orientation::Normal, anyPasses);
    QVERIFY2(most.whyNot.isEmpty(), qPrintable(most.whyNot));
    QCOMPARE(most.parts.size(), 1);
    const jpegrows::Rows over = decoded(lastScanRepeated(progressive, 65 - written), {QRect()}, {},
                                        orientation::Normal, anyPasses);
    QCOMPARE(over.whyNot, QString::fromLatin1(jpegrows::tooManyScans));
    QVERIFY(over.parts.isEmpty());
    // Grey 512 x 512: its DC, refinements of every AC coefficient (2
    // passes each), then refinements of the DC (1 each).
    namespace wj = worstpictures::jpeg;
    const auto refined = [](int acRefinements, int dcRefinements) {
        return wj::file(0xc2, QSize(512, 512), QVector<QSize>{QSize(1, 1)},
                        wj::acRefinements(acRefinements, 32, dcRefinements), QByteArray(), 0xe0);
    };
    // The DC, 9 AC refinements and a DC one: 20 passes.
    const jpegrows::Rows twenty = decoded(refined(9, 1), {QRect()}, {});
    QVERIFY2(twenty.whyNot.isEmpty(), qPrintable(twenty.whyNot));
    QCOMPARE(twenty.parts.size(), 1);
    const jpegrows::Rows moreThanTwenty = decoded(refined(9, 2), {QRect()}, {});
    QCOMPARE(moreThanTwenty.whyNot, QString::fromLatin1(jpegrows::tooManyScans));
    // The bound is the decoder's own: lowered, it holds there.
    jpegrows::Bounds fewer;
    fewer.scans = 9;
    QCOMPARE(decoded(progressive, {QRect()}, {}, orientation::Normal, fewer).whyNot,
             QString::fromLatin1(jpegrows::tooManyScans));
}

// libjpeg is given what the coefficients of a progressive file take and
// 40 MB more; past that it stops with an error rather than take memory. A
// progressive 4:4:4 frame of 40 megapixels (240 MB of coefficients) with
// no room beside them is refused before libjpeg takes them; with the room,
// its coefficients are taken once.
void TestJpegRows::memoryKeepsToItsBound()
{
    namespace wj = worstpictures::jpeg;
    const QSize size(8000, 5000);
    const QVector<QSize> fullColour(3, QSize(1, 1));
    const QByteArray bytes =
        wj::file(0xc2, size, fullColour, {{{0, 1, 2}, 0, 0, 0, 0, QByteArray()}});
    const qint64 coefficients =
        jpegrows::coefficientBytes(size.width(), size.height(), {{1, 1}, {1, 1}, {1, 1}});
    QCOMPARE(coefficients, 240LL * 1000 * 1000);
    jpegrows::Bounds none;
    none.workingBytes = 0;
    QVERIFY(resetPeakMemory());
    const qint64 before = residentKilobytes();
    const jpegrows::Rows refused =
        decoded(bytes, {QRect(0, 0, 100, 100)}, {}, orientation::Normal, none);
    const qint64 grew = statusKilobytes("VmHWM:") - before;
    QCOMPARE(refused.whyNot, QString::fromLatin1(jpegrows::tooMuchMemory));
    QVERIFY2(grew < 20 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(grew)));
    const jpegrows::Rows taken = decoded(bytes, {QRect(0, 0, 100, 100)}, {});
    QVERIFY2(taken.whyNot.isEmpty(), qPrintable(taken.whyNot));
    QCOMPARE(taken.parts.size(), 1);
}

void TestJpegRows::aStaleDecodeStopsAtItsNextStep_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("asksBeforeNo");
    const QByteArray sequential = jpegmaker::written(QSize(1600, 1200), false, false);
    const QByteArray progressive = jpegmaker::written(QSize(1600, 1200), true, true);
    for (const int asks : {1, 3, 40, 200}) {
        QTest::addRow("sequential, no at ask %d", asks) << sequential << asks;
        QTest::addRow("progressive, no at ask %d", asks) << progressive << asks;
    }
    // 2 MB of quantisation tables before the frame, which libjpeg reads in
    // its header, where no progress is reported: only its reads ask.
    const QByteArray table = QByteArray(1, '\0') + QByteArray(64, '\1');
    const QByteArray tables =
        worstpictures::jpeg::segment(0xdb, table).repeated(2 * 1000 * 1000 / 69);
    const QByteArray tablesFirst = sequential.left(2) + tables + sequential.mid(2);
    for (const int asks : {1, 3})
        QTest::addRow("2 MB of tables first, no at ask %d", asks) << tablesFirst << asks;
}

// Once `wanted` says no, the decode reads nothing more of the file and asks
// no more: each read of a chunk and each step of libjpeg (a row of blocks of
// a scan, a row of pixels, some 0.1 ms) asks first.
void TestJpegRows::aStaleDecodeStopsAtItsNextStep()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, asksBeforeNo);
    picturesupport::Reads reads;
    const PictureSource file = picturesupport::countedSource(bytes, reads);
    int asks = 0;
    qint64 readAtNo = -1;
    const jpegrows::Rows rows = jpegrows::decodeJpeg(
        file, {QRect(0, 0, 100, 100)}, QSize(400, 300), orientation::Normal, [&] {
            if (++asks <= asksBeforeNo)
                return true;
            if (readAtNo < 0)
                readAtNo = reads.total;
            return false;
        });
    QVERIFY(rows.stopped);
    QVERIFY(rows.parts.isEmpty());
    QCOMPARE(reads.total, readAtNo);
    // Every chunk read was asked for first.
    QVERIFY2(reads.total <= asks * SourceReader::chunkBytes,
             qPrintable(QStringLiteral("%1 bytes read, %2 asks").arg(reads.total).arg(asks)));
    // The no, and the decode's own last look at it.
    QVERIFY2(asks <= asksBeforeNo + 2, qPrintable(QString::number(asks)));
}

QTEST_MAIN(TestJpegRows)
#include "tst_jpegrows.moc"
