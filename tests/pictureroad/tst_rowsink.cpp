#include "pictureroad/pictureviews.h"
#include "pictureroad/rowsink.h"

#include <QtTest>

namespace {

// A picture whose every pixel tells where it lies.
QImage picture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x & 0xff, y & 0xff, (x >> 8) | (y >> 8) << 4);
    }
    return image;
}

// Where the parts come from: a sink given the picture's rows, or its pixels
// a column apart in two passes; or the picture decoded whole.
enum From { Rows, Passes, Whole };

// The parts `rects` of `whole` as they come from `from`; what made them is
// gone when they are given.
QList<QImage> partsFrom(From from, const QImage &whole, const QList<QRect> &rects)
{
    if (from == Whole)
        return pictureviews::partsOf(whole.copy(), rects);
    RowSink sink(whole.size(), rects, QSize(), false, from == Passes);
    QVector<QRgb> every(whole.width());
    for (int y = 0; y < whole.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
        if (from == Rows) {
            sink.add(y, line);
            continue;
        }
        for (int x = 0; x < 2; ++x) {
            int count = 0;
            for (int at = x; at < whole.width(); at += 2)
                every[count++] = line[at];
            sink.put(y, x, 2, every.constData(), count);
        }
    }
    return sink.rows().parts;
}

} // namespace

class TestRowSink : public QObject
{
    Q_OBJECT
private slots:
    void partsOutliveWhatTheyShare_data();
    void partsOutliveWhatTheyShare();
    void aPartThatIsAllOfAnImageIsTheImage_data();
    void aPartThatIsAllOfAnImageIsTheImage();
};

void TestRowSink::partsOutliveWhatTheyShare_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("dropped"); // the parts let go of, in turn
    const struct
    {
        const char *name;
        From from;
    } froms[] = {{"rows", Rows}, {"passes", Passes}, {"a picture decoded whole", Whole}};
    for (const auto &f : froms) {
        QTest::addRow("%s, let go first to last", f.name) << int(f.from) << QList<int>{0, 1, 2};
        QTest::addRow("%s, let go last to first", f.name) << int(f.from) << QList<int>{2, 1, 0};
        QTest::addRow("%s, the box first", f.name) << int(f.from) << QList<int>{1, 0, 2};
    }
}

// Parts that overlap are kept in one box (a picture decoded whole: in the
// picture), their lines laid in its memory, not copied; each still holds
// its pixels once what kept them is gone and once the others are let go
// of, whatever memory is written meanwhile.
void TestRowSink::partsOutliveWhatTheyShare()
{
    QFETCH(int, from);
    QFETCH(QList<int>, dropped);
    // The box they take (all of part 1) is less than the parts apart; a
    // picture decoded whole no larger than them either.
    const QImage whole = picture(QSize(500, 400));
    const QList<QRect> rects{QRect(30, 35, 300, 200), QRect(10, 5, 400, 300),
                             QRect(110, 105, 300, 200)};
    QList<QImage> parts = partsFrom(From(from), whole, rects);
    QCOMPARE(parts.size(), rects.size());
    const int bytesPerLine = parts.at(0).bytesPerLine();
    for (int i = 0; i < parts.size(); ++i) {
        QCOMPARE(parts.at(i).bytesPerLine(), bytesPerLine);
        const QPoint offset = rects.at(i).topLeft() - rects.at(0).topLeft();
        QCOMPARE(parts.at(i).constBits() - parts.at(0).constBits(),
                 offset.y() * bytesPerLine + offset.x() * 4);
    }
    for (int left = 0; left <= dropped.size(); ++left) {
        // Memory of the size they share, written over.
        QImage other(whole.size(), QImage::Format_RGB32);
        other.fill(0xff123456);
        for (int i = 0; i < parts.size(); ++i) {
            if (!dropped.mid(0, left).contains(i))
                QVERIFY2(parts.at(i) == whole.copy(rects.at(i)),
                         qPrintable(QStringLiteral("part %1, %2 let go").arg(i).arg(left)));
        }
        if (left < dropped.size())
            parts[dropped.at(left)] = QImage();
    }
}

void TestRowSink::aPartThatIsAllOfAnImageIsTheImage_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("32 bits a pixel") << int(QImage::Format_RGB32);
    // Its smaller parts copied, their lines off QImage's bounds in it.
    QTest::newRow("grey") << int(QImage::Format_Grayscale8);
    QTest::newRow("24 bits a pixel") << int(QImage::Format_RGB888);
}

// A part that is all of the image takes nothing of its own: it is the image,
// shared or copied as the image is.
void TestRowSink::aPartThatIsAllOfAnImageIsTheImage()
{
    QFETCH(int, format);
    const QImage image = picture(QSize(30, 20)).convertToFormat(QImage::Format(format));
    QCOMPARE(sharedPart(image, image.rect()).cacheKey(), image.cacheKey());
    const QList<QImage> parts = pictureviews::partsOf(image, {QRect(1, 1, 5, 3), image.rect()});
    QCOMPARE(parts.at(1).cacheKey(), image.cacheKey());
    QVERIFY(parts.at(0) == image.copy(QRect(1, 1, 5, 3)));
}

QTEST_MAIN(TestRowSink)
#include "tst_rowsink.moc"
