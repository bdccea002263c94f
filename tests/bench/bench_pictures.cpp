// What a large picture the player chooses costs, on each path that shows
// one: on the keys (the Keys slot, then "Normal Size" and "Shrink to Fit"),
// as the wallpaper (then Stretch, back, and the centre position), as the
// wallpaper's repeated background (then "Repeat"), and as the uploaded pulse
// GIF (then the players loaded, "Normal Size" and "Shrink to Fit"). The
// pictures are cheap in bytes and costly in pixels: the largest of each kind
// the check takes, a few that only the bound of a picture decoded whole
// refuses (what they cost before it), and a plain 300 x 200 picture for
// comparison.
//
// Reported per row, chosen through the scripted file dialog on a shown
// window: the CPU seconds of the steps and of two seconds of the event loop
// after them; the peak resident memory over what the window held just before
// (the kernel's high-water mark, reset per row) and what is still held after
// the two seconds; the time the steps held the GUI thread, in all and the
// longest one (a click with its event-loop turn and repaint), and the longest
// stall of the event loop afterwards.
// The aim: at most 100 MB and 1 s per path.

#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <sys/resource.h>

namespace {

QByteArray le16(int v)
{
    return QByteArray(1, char(v & 0xff)) + char((v >> 8) & 0xff);
}

QByteArray le32(quint32 v)
{
    return le16(int(v & 0xffff)) + le16(int(v >> 16));
}

// A GIF of one frame of the screen's size whose data holds only its first
// pixel; with a loop block when `loops`: a movie then plays it for ever.
QByteArray bigGif(QSize size, bool loops)
{
    QByteArray b = "GIF89a" + le16(size.width()) + le16(size.height()) + "\x80" + QByteArray(2, '\0')
                   + QByteArray("\xff\0\0\0\0\xff", 6);
    if (loops)
        b += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    b += ',' + le16(0) + le16(0) + le16(size.width()) + le16(size.height()) + '\0';
    return b + QByteArray("\x02\x02\x44\x01\x00", 5) + ';';
}

// A 256 x 256 GIF of two frames, as large as an uploaded pulse GIF may be.
QByteArray pulseGif()
{
    QByteArray b = "GIF89a" + le16(256) + le16(256) + "\x80" + QByteArray(2, '\0')
                   + QByteArray("\xff\0\0\0\0\xff", 6)
                   + QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int i = 0; i < 2; ++i) {
        b += QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8);
        b += ',' + le16(0) + le16(0) + le16(256) + le16(256) + '\0'
             + QByteArray("\x02\x02\x44\x01\x00", 5);
    }
    return b + ';';
}

// An 8-bit RLE BMP of two colours whose data ends at once.
QByteArray rleBmp(QSize size)
{
    const QByteArray data("\x00\x01", 2);
    const int offset = 14 + 40 + 8;
    return "BM" + le32(quint32(offset + data.size())) + le32(0) + le32(offset) + le32(40)
           + le32(quint32(size.width())) + le32(quint32(size.height())) + le16(1) + le16(8)
           + le32(1) + le32(quint32(data.size())) + le32(2835) + le32(2835) + le32(2) + le32(0)
           + QByteArray("\0\0\xff\0\xff\0\0\0", 8) + data;
}

// A picture of one colour in a format Qt writes, as small as it compresses
// (of 16-bit samples when `deep`).
QByteArray written(QSize size, const char *format, int quality, bool deep = false)
{
    QImage image(size, deep ? QImage::Format_RGBA64 : QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

qint64 kilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Sets the high-water mark back to the memory in use now (Linux 4.0 on).
bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The longest gap between the ticks of a 5 ms timer while the event loop runs
// for `ms`: the longest the loop stood still.
qint64 longestStall(int ms)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QEventLoop loop;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.elapsed();
        longest = qMax(longest, now - last);
        last = now;
        if (now >= ms)
            loop.quit();
    });
    ticks.start(5);
    loop.exec();
    return longest;
}

enum Path { Key, Wallpaper, Repeat, PulseGif };

} // namespace

class BenchPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void choose_data();
    void choose();

private:
    QTemporaryDir dir;
};

void BenchPictures::initTestCase()
{
    QVERIFY(dir.isValid());
    const struct
    {
        const char *name;
        QByteArray bytes;
    } files[] = {
        // Within the bounds once; now over those of a picture decoded whole.
        {"5700x5700.png", written(QSize(5700, 5700), "png", 0)},
        {"16384x2048.png", written(QSize(16384, 2048), "png", 0)},
        {"16384x2048.gif", bigGif(QSize(16384, 2048), false)},
        {"16384x2048.bmp", rleBmp(QSize(16384, 2048))},
        {"looping 8000x4000.gif", bigGif(QSize(8000, 4000), true)},
        // The largest of each kind now taken.
        {"4096x8192.jpg", written(QSize(4096, 8192), "jpeg", 50)},
        {"2896x2896.png", written(QSize(2896, 2896), "png", 0)},
        {"4096x2048.png", written(QSize(4096, 2048), "png", 0)},
        {"2048x1024 16-bit.png", written(QSize(2048, 1024), "png", 0, true)},
        {"4096x2048.bmp", rleBmp(QSize(4096, 2048))},
        {"looping 4096x2048.gif", bigGif(QSize(4096, 2048), true)},
        {"300x200.png", written(QSize(300, 200), "png", 50)},
        {"256x256 pulse.gif", pulseGif()},
    };
    for (const auto &file : files) {
        QFile out(dir.filePath(QLatin1String(file.name)));
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(file.bytes), qint64(file.bytes.size()));
        qInfo("%s: %d bytes", file.name, int(file.bytes.size()));
    }
    // A first window pays for fonts and styles once, before the measured rows.
    TestWindow first(FakeDialogs);
    first.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first.w));
    QVERIFY2(resetPeak(), "the peak memory cannot be reset here");
}

void BenchPictures::choose_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("path");
    const char *pictures[] = {"5700x5700.png",   "16384x2048.png",        "16384x2048.gif",
                              "16384x2048.bmp",  "looping 8000x4000.gif", "4096x8192.jpg",
                              "2896x2896.png",   "4096x2048.png",         "2048x1024 16-bit.png",
                              "4096x2048.bmp",   "looping 4096x2048.gif", "300x200.png"};
    const struct
    {
        Path path;
        const char *name;
    } paths[] = {{Key, "key"}, {Wallpaper, "wallpaper"}, {Repeat, "repeat"}};
    for (const auto &path : paths) {
        for (const char *picture : pictures)
            QTest::addRow("%s, %s", picture, path.name) << QString::fromLatin1(picture) << int(path.path);
    }
    QTest::addRow("256x256 pulse.gif, uploaded") << QStringLiteral("256x256 pulse.gif") << int(PulseGif);
}

void BenchPictures::choose()
{
    QFETCH(QString, file);
    QFETCH(int, path);
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.showPhotos();
    QCoreApplication::processEvents();

    win.answers << dir.filePath(file);
    const qint64 before = kilobytes("VmRSS:");
    QVERIFY(resetPeak());
    const double cpu = cpuSeconds();
    QElapsedTimer held;
    held.start();
    // Each step as the player takes it: the click, the event loop's turn
    // (a movie loads its next frame there), the repaint.
    qint64 longestStep = 0;
    auto step = [&w, &longestStep](const std::function<void()> &click) {
        QElapsedTimer took;
        took.start();
        click();
        QCoreApplication::processEvents();
        w.repaint();
        longestStep = qMax(longestStep, took.elapsed());
    };
    switch (Path(path)) {
    case Key:
        step([&w] { w.openImageSlot_Function(0); });
        step([&w] { w.ui->normalSize->click(); });
        step([&w] { w.ui->setToFit->click(); });
        break;
    case Wallpaper:
        step([&w] { w.openImageMain_Function(); });
        step([&w] { w.ui->stretchYes->click(); });
        step([&w] { w.ui->stretchNo->click(); });
        step([&w] { w.ui->alignCenter->click(); });
        break;
    case Repeat:
        step([&w] { w.openImageMain_Function(); });
        step([&w] { w.ui->repeatYes->click(); });
        break;
    case PulseGif:
        step([&w] { w.ui->openImageFinished->click(); });
        step([&w] { w.loadVandraxKeyboardGame(); });
        step([&w] { w.ui->normalSizeVK->click(); });
        step([&w] { w.ui->setToFitVK->click(); });
        break;
    }
    const qint64 choiceMs = held.elapsed();
    const qint64 stallMs = longestStall(2000);
    const double seconds = cpuSeconds() - cpu;
    const qint64 peak = kilobytes("VmHWM:") - before;
    const qint64 kept = kilobytes("VmRSS:") - before;
    qInfo("%-34s CPU %5.2f s  peak +%4lld MB  held +%4lld MB  steps %5lld ms, longest %5lld ms"
          "  stall after %5lld ms",
          QTest::currentDataTag(), seconds, peak / 1024, kept / 1024, choiceMs, longestStep, stallMs);
}

QTEST_MAIN(BenchPictures)
#include "bench_pictures.moc"
