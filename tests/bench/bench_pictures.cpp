// What a picture the player chooses costs, on each path that shows one: on
// the keys (the Keys slot, then "Normal Size" and "Shrink to Fit"), as the
// wallpaper (then Stretch, back, and the nine positions), as the wallpaper's
// repeated background (then "Repeat"), and as the uploaded pulse GIF (then
// the players loaded, "Normal Size" and "Shrink to Fit"). The pictures are
// cheap in bytes and costly in pixels or decoding work: the costliest file
// each bound of the check takes (worstpictures.h: the most scans, the
// largest progressive CMYK and grey, the widest JPEG, a PNG at all its
// bounds, a 16-bit PNG, an RLE BMP and a GIF of the most pixels), the
// largest of each kind a plain encoder writes, files past the bounds (what
// refusing them costs; an earlier check took some of them), and pictures as
// players choose them for comparison.
//
// Reported per row, each row in a process of its own (the program runs
// itself again for the row, so that no row's heap or threads are another's),
// chosen through the scripted file dialog on a shown window with the
// program's own decoder, each click given from the running event loop as a
// player's is, and the loop then run until every picture asked for is shown
// and a little longer: what the player sees (shown, or the panel's note);
// the CPU seconds of the GUI thread over the choice and over the clicks after
// it (the most one click took), and of the whole process; the peak resident
// memory over what the window held just before (the kernel's high-water
// mark, reset per row), what is still held at the end and what is held once
// malloc_trim gave back what the heap kept; the longest stall of the event
// loop (the longest the window did not answer) over the choice and over the
// clicks after it.
// First, what the window costs at rest, the panel open: the GUI CPU of a row
// holds that for each second the row waits for a decode.
// The aim: the GUI thread held at most 1 s in all, at most 100 MB over the
// window, whatever the file; at most 3 s of CPU to decode it.

#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "processcost.h"
#include "windowfixture.h"
#include "worstpictures.h"

#include <QColorSpace>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <malloc.h>
#include <sys/resource.h>

namespace {

namespace wp = worstpictures;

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

// A picture file of the rows, built when its row runs, and the paths it is
// chosen on.
struct PictureFile
{
    const char *name;
    std::function<QByteArray()> bytes;
    QVector<Path> paths;
};

const QVector<PictureFile> &pictureFiles()
{
    const QVector<Path> shown{Key, Wallpaper, Repeat};
    const QVector<Path> refused{Key, Wallpaper};
    static const QVector<PictureFile> files{
        // Over the bounds of a picture decoded whole: refused.
        {"5700x5700.png", [] { return written(QSize(5700, 5700), "png", 0); }, shown},
        {"16384x2048.png", [] { return written(QSize(16384, 2048), "png", 0); }, shown},
        {"16384x2048.gif", [] { return bigGif(QSize(16384, 2048), false); }, shown},
        {"16384x2048.bmp", [] { return rleBmp(QSize(16384, 2048)); }, shown},
        {"looping 8000x4000.gif", [] { return bigGif(QSize(8000, 4000), true); }, shown},
        // The largest of each kind a plain encoder writes (the progressive
        // JPEG keeps more coefficients than the check takes).
        {"4096x8192.jpg", [] { return written(QSize(4096, 8192), "jpeg", 50); }, shown},
        {"8192x4096 progressive.jpg", [] { return progressiveJpeg(QSize(8192, 4096)); }, shown},
        {"2896x2896.png", [] { return written(QSize(2896, 2896), "png", 0); }, shown},
        {"4096x2048.png", [] { return written(QSize(4096, 2048), "png", 0); }, shown},
        {"2048x1024 16-bit.png", [] { return written(QSize(2048, 1024), "png", 0, true); }, shown},
        {"4096x2048.bmp", [] { return rleBmp(QSize(4096, 2048)); }, shown},
        {"looping 4096x2048.gif", [] { return bigGif(QSize(4096, 2048), true); }, shown},
        // The costliest each bound of the check takes.
        {"the most scans.jpg", wp::mostScansJpeg, shown},
        {"the largest progressive CMYK.jpg", wp::largestProgressiveCmyk, shown},
        {"the largest progressive grey.jpg", wp::largestProgressiveGrey, shown},
        {"the widest.jpg", wp::widestJpeg, shown},
        {"PNG at all bounds.png", wp::pngAtBounds, shown},
        {"16-bit PNG at all bounds.png", wp::deepPng, shown},
        {"RLE at its bound.bmp", wp::rleBmpAtBound, shown},
        {"the most pixels.gif", wp::largestGif, shown},
        // Past the bounds: scans behind a segment libjpeg passes over, and
        // files that cost an earlier check's window seconds and hundreds of
        // megabytes.
        {"comment of length 0, 1000 scans.jpg",
         [] { return wp::scansBehindSegment(QByteArray("\xff\xfe\x00\x00", 4), 1000); }, refused},
        {"APP15 of length 1, 1000 scans.jpg",
         [] { return wp::scansBehindSegment(QByteArray("\xff\xef\x00\x01", 4), 1000); }, refused},
        {"comment of length 0, 20000 scans.jpg",
         [] { return wp::scansBehindSegment(QByteArray("\xff\xfe\x00\x00", 4), 20000); }, refused},
        {"CMYK 8192x4096, 64 scans, ICC, comments.jpg",
         [] { return wp::progressiveCmykWithKept(64, 16700000, 8 * 1024 * 1024); }, refused},
        {"grey 8192x4096, 64 scans.jpg", [] { return wp::largeProgressiveGrey(64, 30000000); },
         refused},
        {"iCCP of 32 MB of empty blocks.png",
         [] { return wp::pngProfileOfEmptyBlocks(25600000, 0); }, refused},
        {"iCCP of empty blocks, 8 MiB of text.png",
         [] { return wp::pngProfileOfEmptyBlocks(20000000, 8 * 1024 * 1024); }, refused},
        {"RLE, 32 MiB of codes at 8 Mi pixels.bmp",
         [] { return wp::rleBmpOfCodes(32 * 1024 * 1024 - 2048); }, refused},
        // Pictures as players choose them.
        {"1500x900.jpg", [] { return written(QSize(1500, 900), "jpeg", 80); }, shown},
        {"300x200.png", [] { return written(QSize(300, 200), "png", 50); }, shown},
        {"256x256 pulse.gif", pulseGif, {PulseGif}},
    };
    return files;
}

const char *pathName(Path path)
{
    switch (path) {
    case Key:
        return "key";
    case Wallpaper:
        return "wallpaper";
    case Repeat:
        return "repeat";
    case PulseGif:
        break;
    }
    return "uploaded";
}

// Set in the process that measures one row.
const char rowVariable[] = "BENCH_PICTURES_ONE_ROW";
// Starts the line that process prints for its row.
const char measuredMark[] = "measured: ";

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
    void measure(const QString &file, Path path);

    QTemporaryDir dir;
};

void BenchPictures::initTestCase()
{
    QVERIFY(dir.isValid());
    // A first window pays for fonts and styles once, before the measured rows.
    TestWindow first(FakeDialogs);
    first.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first.w));
    QVERIFY2(resetPeakMemory(), "the peak memory cannot be reset here");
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
    const double gui = cpuSeconds(RUSAGE_THREAD);
    const qint64 stall = stallOf([] {}, [] { return true; }, 2000);
    qInfo("the panel at rest: GUI CPU %.3f s a second, longest stall %lld ms",
          (cpuSeconds(RUSAGE_THREAD) - gui) / 2, stall);
}

void BenchPictures::choose_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("path");
    const QVector<PictureFile> &files = pictureFiles();
    for (Path path : {Key, Wallpaper, Repeat, PulseGif}) {
        for (int f = 0; f < files.size(); ++f) {
            if (files[f].paths.contains(path))
                QTest::addRow("%s, %s", files[f].name, pathName(path)) << f << int(path);
        }
    }
}

// The row runs in a process of its own, which prints what it measured.
void BenchPictures::choose()
{
    QFETCH(int, file);
    QFETCH(int, path);
    const PictureFile &picture = pictureFiles().at(file);
    if (qEnvironmentVariableIsSet(rowVariable)) {
        const QString name = dir.filePath(QLatin1String(picture.name));
        {
            const QByteArray bytes = picture.bytes();
            QFile out(name);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(bytes), qint64(bytes.size()));
        }
        measure(name, Path(path));
        return;
    }
    QProcess row;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(rowVariable), QStringLiteral("1"));
    row.setProcessEnvironment(environment);
    row.setProcessChannelMode(QProcess::MergedChannels);
    row.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("choose:") + QLatin1String(QTest::currentDataTag())});
    QVERIFY(row.waitForFinished(-1));
    const QByteArray output = row.readAll();
    QVERIFY2(row.exitStatus() == QProcess::NormalExit && row.exitCode() == 0, output.constData());
    bool measured = false;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith(measuredMark)) {
            qInfo("%s", line.mid(int(qstrlen(measuredMark))).constData());
            measured = true;
        }
    }
    QVERIFY2(measured, output.constData());
}

void BenchPictures::measure(const QString &file, Path path)
{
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

    win.answers << file;
    // What building the file and the window freed goes back to the system
    // first, so that the peak counts what this row takes, not what the heap
    // kept.
    malloc_trim(0);
    const qint64 before = residentKilobytes();
    QVERIFY(resetPeakMemory());
    const double cpu = cpuSeconds();
    const double guiCpu = cpuSeconds(RUSAGE_THREAD);
    QList<std::function<void()>> clicks;
    switch (path) {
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
    const double choiceGui = cpuSeconds(RUSAGE_THREAD) - guiCpu;
    bool taken = true;
    if (path == Key)
        taken = w.keysImagePath == file && w.keysImageFlag == QLatin1String("1");
    else if (path != PulseGif)
        taken = w.wallpaperImagePath == file;
    const QString sees = taken ? QStringLiteral("shown")
                               : QStringLiteral("refused: ") + w.ui->picturesNote->text();
    qint64 clickStall = 0;
    double clickGui = 0;
    for (const std::function<void()> &click : qAsConst(clicks)) {
        const double gui = cpuSeconds(RUSAGE_THREAD);
        clickStall = qMax(clickStall, stallOf(click, shown));
        clickGui = qMax(clickGui, cpuSeconds(RUSAGE_THREAD) - gui);
    }
    const double gui = cpuSeconds(RUSAGE_THREAD) - guiCpu;
    const double seconds = cpuSeconds() - cpu;
    const qint64 peak = statusKilobytes("VmHWM:") - before;
    const qint64 held = residentKilobytes() - before;
    malloc_trim(0);
    const qint64 kept = residentKilobytes() - before;
    std::printf("%s%-52s GUI CPU %5.2f s (choice %5.2f s, a click at most %5.2f s)  all CPU %5.2f s"
                "  peak +%4lld MB  held +%4lld MB (+%4lld MB trimmed)  longest stall: choice %5lld"
                " ms, clicks %5lld ms  %s\n",
                measuredMark, QTest::currentDataTag(), gui, choiceGui, clickGui, seconds,
                peak / 1024, held / 1024, kept / 1024, choiceStall, clickStall, qPrintable(sees));
    std::fflush(stdout);
}

QTEST_MAIN(BenchPictures)
#include "bench_pictures.moc"
