// What a picture the player chooses costs, on each path that shows one: on
// the keys (the Keys slot, then "Normal Size" and "Shrink to Fit"), as the
// wallpaper (then Stretch, back, and the nine positions), as the wallpaper's
// repeated background (then "Repeat"), and as the uploaded pulse GIF (then
// the players loaded, "Normal Size" and "Shrink to Fit"). The pictures are
// cheap in bytes and costly in pixels or decoding work: the largest of each
// kind the check takes, a large progressive JPEG, a few that the bounds
// refuse (what refusing them costs), and a plain 300 x 200 picture for
// comparison.
//
// Reported per row, chosen through the scripted file dialog on a shown
// window with the program's own decoder, each click given from the running
// event loop as a player's is, and the loop then run until every picture
// asked for is shown and a little longer: the CPU seconds of the GUI thread
// and of the whole process; the peak resident memory over what the window
// held just before (the kernel's high-water mark, reset per row) and what is
// still held at the end; the longest stall of the event loop (the longest
// the window did not answer) over the choice and over the clicks after it.
// First, what the window costs at rest, the panel open: the GUI CPU of a row
// holds that for each second the row waits for a decode.
// The aim: the GUI thread held at most 1 s in all, at most 100 MB over the
// window, whatever the file.

#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QColorSpace>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <malloc.h>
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

double seconds(const rusage &usage)
{
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of the whole process, and of the calling (GUI) thread.
double processCpu()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage);
}

double threadCpu()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return seconds(usage);
}

// Gives the click from the running event loop, as a player's click comes,
// and runs the loop until `settled` holds and `settleMs` have passed since:
// the longest gap between the ticks of a 5 ms timer meanwhile, the click's
// own time included, is the longest the window stood still.
qint64 stallOf(const std::function<void()> &click, const std::function<bool()> &settled,
               int settleMs = 150)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    qint64 settledSince = -1;
    QEventLoop loop;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.elapsed();
        longest = qMax(longest, now - last);
        last = now;
        if (!settled())
            settledSince = -1;
        else if (settledSince < 0)
            settledSince = now;
        if ((settledSince >= 0 && now - settledSince >= settleMs) || now > 60000)
            loop.quit();
    });
    ticks.start(5);
    QTimer::singleShot(0, &loop, click);
    loop.exec();
    return longest;
}

// A large progressive JPEG: every scan a pass over the whole picture before
// the first line comes, with a colour profile and a long comment.
QByteArray progressiveJpeg(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x * 3 + y) % 256, (y * 5) % 256, ((x ^ y) * 3) % 256);
    }
    image.setColorSpace(QColorSpace::SRgb);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(true);
    writer.setText(QStringLiteral("Description"), QString(1 << 20, QLatin1Char('x')));
    writer.write(image);
    return bytes;
}

// The program's own picture decoder, counting the decodes asked for and not
// yet answered: the window shows all it was asked to once none is.
class CountingDecoder : public PictureDecoder
{
public:
    explicit CountingDecoder(int *unanswered) : unanswered(unanswered) {}
    void run(QObject *context, Job job, Done done) override
    {
        ++*unanswered;
        real.run(context, std::move(job), [this, done](const pictureroad::Shown &shown) {
            --*unanswered;
            done(shown);
        });
    }

private:
    QtPictureDecoder real;
    int *unanswered;
};

enum Path { Key, Wallpaper, Repeat, PulseGif };

} // namespace

class BenchPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void panelAtRest();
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
        // Over the bounds of a picture decoded whole: refused.
        {"5700x5700.png", written(QSize(5700, 5700), "png", 0)},
        {"16384x2048.png", written(QSize(16384, 2048), "png", 0)},
        {"16384x2048.gif", bigGif(QSize(16384, 2048), false)},
        {"16384x2048.bmp", rleBmp(QSize(16384, 2048))},
        {"looping 8000x4000.gif", bigGif(QSize(8000, 4000), true)},
        // The largest of each kind taken.
        {"4096x8192.jpg", written(QSize(4096, 8192), "jpeg", 50)},
        {"8192x4096 progressive.jpg", progressiveJpeg(QSize(8192, 4096))},
        {"2896x2896.png", written(QSize(2896, 2896), "png", 0)},
        {"4096x2048.png", written(QSize(4096, 2048), "png", 0)},
        {"2048x1024 16-bit.png", written(QSize(2048, 1024), "png", 0, true)},
        {"4096x2048.bmp", rleBmp(QSize(4096, 2048))},
        {"looping 4096x2048.gif", bigGif(QSize(4096, 2048), true)},
        // Pictures as players choose them.
        {"1500x900.jpg", written(QSize(1500, 900), "jpeg", 80)},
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

// What the window costs while nothing is chosen, the panel open (its GIF
// thumbnails play) and the event loop measuring: what a row's GUI CPU holds
// for each second it waits for a decode.
void BenchPictures::panelAtRest()
{
    TestWindow win(FakeDialogs | RealDecoder);
    win.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win.w));
    win.w.showPhotos();
    QCoreApplication::processEvents();
    const double gui = threadCpu();
    const qint64 stall = stallOf([] {}, [] { return true; }, 2000);
    qInfo("the panel at rest: GUI CPU %.3f s a second, longest stall %lld ms",
          (threadCpu() - gui) / 2, stall);
}

void BenchPictures::choose_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("path");
    const char *pictures[] = {"5700x5700.png",         "16384x2048.png",
                              "16384x2048.gif",        "16384x2048.bmp",
                              "looping 8000x4000.gif", "4096x8192.jpg",
                              "8192x4096 progressive.jpg", "2896x2896.png",
                              "4096x2048.png",         "2048x1024 16-bit.png",
                              "4096x2048.bmp",         "looping 4096x2048.gif",
                              "1500x900.jpg",          "300x200.png"};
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
    TestWindow win(FakeDialogs | RealDecoder);
    pelmora &w = win.w;
    int unanswered = 0;
    w.setPictureDecoder(std::make_unique<CountingDecoder>(&unanswered));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.showPhotos();
    QCoreApplication::processEvents();
    // Every picture asked for is on the screen.
    const std::function<bool()> shown = [&unanswered] { return unanswered == 0; };

    win.answers << dir.filePath(file);
    // What earlier rows freed goes back to the system first, so that the
    // peak counts what this row takes, not what the heap kept.
    malloc_trim(0);
    const qint64 before = kilobytes("VmRSS:");
    QVERIFY(resetPeak());
    const double cpu = processCpu();
    const double guiCpu = threadCpu();
    QList<std::function<void()>> clicks;
    switch (Path(path)) {
    case Key:
        clicks << [&w] { w.openImageSlot_Function(0); } << [&w] { w.ui->normalSize->click(); }
               << [&w] { w.ui->setToFit->click(); };
        break;
    case Wallpaper:
        clicks << [&w] { w.openImageMain_Function(); } << [&w] { w.ui->stretchYes->click(); }
               << [&w] { w.ui->stretchNo->click(); };
        for (const char *position : {"alignCenter", "rightBottom", "middleTop", "alignLeft",
                                     "leftBottom", "rightTop", "alignRight", "middleBottom",
                                     "leftTop"}) {
            QRadioButton *radio = w.findChild<QRadioButton *>(QLatin1String(position));
            clicks << [radio] { radio->click(); };
        }
        break;
    case Repeat:
        clicks << [&w] { w.openImageMain_Function(); } << [&w] { w.ui->repeatYes->click(); };
        break;
    case PulseGif:
        clicks << [&w] { w.ui->openImageFinished->click(); }
               << [&w] { w.loadVandraxKeyboardGame(); } << [&w] { w.ui->normalSizeVK->click(); }
               << [&w] { w.ui->setToFitVK->click(); };
        break;
    }
    const qint64 choiceStall = stallOf(clicks.takeFirst(), shown);
    qint64 clickStall = 0;
    for (const std::function<void()> &click : qAsConst(clicks))
        clickStall = qMax(clickStall, stallOf(click, shown));
    const double gui = threadCpu() - guiCpu;
    const double seconds = processCpu() - cpu;
    const qint64 peak = kilobytes("VmHWM:") - before;
    malloc_trim(0);
    const qint64 kept = kilobytes("VmRSS:") - before;
    qInfo("%-38s GUI CPU %5.2f s  all CPU %5.2f s  peak +%4lld MB  held +%4lld MB  longest stall:"
          " choice %5lld ms, clicks %5lld ms",
          QTest::currentDataTag(), gui, seconds, peak / 1024, kept / 1024, choiceStall, clickStall);
}

QTEST_MAIN(BenchPictures)
#include "bench_pictures.moc"
