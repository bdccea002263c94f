#include "pictureroad/areascale.h"

#include <QtTest>

#include <random>

namespace {

// A picture of `size` whose channels are drawn from `seed`, each no more
// than `most` (premultiplied: no colour above its alpha); opaque, its
// alpha 255.
QImage noise(const QSize &size, bool opaque, int most, unsigned seed)
{
    std::mt19937 random(seed);
    QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = opaque ? 255 : int(random() % (most + 1));
            const int top = opaque ? most : alpha;
            line[x] = qRgba(int(random() % (top + 1)), int(random() % (top + 1)),
                            int(random() % (top + 1)), alpha);
        }
    }
    return image;
}

// The area mean the plain way, in whole numbers: pixel x of the picture
// spans [x * to, (x + 1) * to) and pixel i of the result [i * from,
// (i + 1) * from) (each way), each pixel weighs its overlap, and the sum
// over the result's area is rounded to the nearest level.
QImage mean(const QImage &picture, const QSize &to)
{
    const QSize from = picture.size();
    const auto overlap = [](int i, int x, int fromSide, int toSide) {
        const qint64 start = qMax(qint64(x) * toSide, qint64(i) * fromSide);
        const qint64 end = qMin(qint64(x + 1) * toSide, qint64(i + 1) * fromSide);
        return qMax<qint64>(0, end - start);
    };
    QImage out(to, picture.format());
    const quint64 whole = quint64(from.width()) * quint64(from.height());
    for (int j = 0; j < to.height(); ++j) {
        for (int i = 0; i < to.width(); ++i) {
            quint64 sum[4] = {0, 0, 0, 0};
            const int y0 = int(qint64(j) * from.height() / to.height());
            const int x0 = int(qint64(i) * from.width() / to.width());
            for (int y = y0; y < from.height(); ++y) {
                const qint64 down = overlap(j, y, from.height(), to.height());
                if (down == 0 && y > y0)
                    break;
                const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
                for (int x = x0; x < from.width(); ++x) {
                    const qint64 across = overlap(i, x, from.width(), to.width());
                    if (across == 0 && x > x0)
                        break;
                    const quint64 w = quint64(down * across);
                    sum[0] += w * quint64(qRed(line[x]));
                    sum[1] += w * quint64(qGreen(line[x]));
                    sum[2] += w * quint64(qBlue(line[x]));
                    sum[3] += w * quint64(qAlpha(line[x]));
                }
            }
            const auto level = [whole](quint64 s) { return int((s + whole / 2) / whole); };
            out.setPixel(i, j, qRgba(level(sum[0]), level(sum[1]), level(sum[2]), level(sum[3])));
        }
    }
    return out;
}

} // namespace

class TestAreaScale : public QObject
{
    Q_OBJECT
private slots:
    void isTheAreaMean_data();
    void isTheAreaMean();
    void aWidePictureSumsWithoutOverflow_data();
    void aWidePictureSumsWithoutOverflow();
};

void TestAreaScale::isTheAreaMean_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<int>("most"); // the largest a channel may be; -1: every channel 255
    // Rows wholly in a row of the result are summed down before across:
    // more of them than the sums down hold at once (256), white, where a
    // sum that ran over would show; rows and columns across the edge of two
    // of the result's; the result one pixel, one column, one row, or the
    // picture's own size.
    QTest::newRow("300 rows in each, white") << QSize(3, 900) << QSize(2, 3) << true << -1;
    QTest::newRow("257 rows in each, white, see-through")
        << QSize(5, 514) << QSize(3, 2) << false << -1;
    QTest::newRow("600 rows to one pixel") << QSize(50, 600) << QSize(1, 1) << true << 255;
    QTest::newRow("rows and columns across edges") << QSize(7, 9) << QSize(3, 4) << true << 255;
    QTest::newRow("across edges, see-through") << QSize(301, 203) << QSize(54, 36) << false << 255;
    QTest::newRow("one column") << QSize(1000, 5) << QSize(1, 5) << true << 255;
    QTest::newRow("one row") << QSize(9, 700) << QSize(4, 1) << false << 255;
    QTest::newRow("wide, white") << QSize(5000, 20) << QSize(7, 3) << true << -1;
    QTest::newRow("its own size") << QSize(13, 11) << QSize(13, 11) << false << 255;
    QTest::newRow("dark") << QSize(1500, 900) << QSize(1211, 695) << true << 3;
}

// Given a row at a time, the picture is the plain area mean of it, to the
// level: the shares of every pixel and row, wholly in a pixel of the
// result or across the edge of two, counted exactly.
void TestAreaScale::isTheAreaMean()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(bool, opaque);
    QFETCH(int, most);
    QImage picture = noise(from, opaque, qMax(most, 0), 7u);
    if (most < 0)
        picture.fill(0xffffffffu);
    AreaScale scale(from, to, opaque);
    for (int y = 0; y < from.height(); ++y)
        scale.add(reinterpret_cast<const QRgb *>(picture.constScanLine(y)));
    const QImage result = scale.result();
    QCOMPARE(result.size(), to);
    QCOMPARE(result.format(), picture.format());
    const QImage expected = mean(picture, to);
    for (int y = 0; y < to.height(); ++y) {
        for (int x = 0; x < to.width(); ++x) {
            QVERIFY2(result.pixel(x, y) == expected.pixel(x, y),
                     qPrintable(QStringLiteral("(%1, %2): %3, not %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(result.pixel(x, y), 8, 16)
                                    .arg(expected.pixel(x, y), 8, 16)));
        }
    }
}

void TestAreaScale::aWidePictureSumsWithoutOverflow_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<bool>("opaque");
    // Past 65,793 pixels across, 256 white rows summed down, then across,
    // would run over 32 bits: fewer are summed down at once. The pixel
    // bound lets such a picture through (a panorama a few rows high).
    QTest::newRow("70,000 across to one pixel") << QSize(70000, 300) << QSize(1, 1) << true;
    QTest::newRow("70,000 across, see-through") << QSize(70000, 300) << QSize(3, 1) << false;
    QTest::newRow("65,793 across") << QSize(65793, 257) << QSize(1, 1) << true;
    QTest::newRow("100,000 across") << QSize(100000, 257) << QSize(2, 1) << true;
}

// A white picture stays white however wide: the row given again and again,
// so that no picture of that size is made.
void TestAreaScale::aWidePictureSumsWithoutOverflow()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(bool, opaque);
    const QVector<QRgb> white(from.width(), 0xffffffffu);
    AreaScale scale(from, to, opaque);
    for (int y = 0; y < from.height(); ++y)
        scale.add(white.constData());
    const QImage result = scale.result();
    for (int y = 0; y < to.height(); ++y) {
        for (int x = 0; x < to.width(); ++x)
            QCOMPARE(result.pixel(x, y), 0xffffffffu);
    }
}

QTEST_GUILESS_MAIN(TestAreaScale)
#include "tst_areascale.moc"
