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
// players choose them for comparison (among them the photographs cameras
// write that an earlier check refused, jpegmaker.h).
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
// clicks after it, and the most a click held the GUI thread with the paint
// of what it changed.
// First, what the window costs at rest, the panel open: the GUI CPU of a row
// holds that for each second the row waits for a decode.
// The aim, on a quiet machine: no choice or click holds the GUI thread more
// than 16 ms, at most 100 MB over the window and at most 1 s of the
// decoder's CPU, whatever the file.

#include "forms/ui_pelmora.h"
#include "gifcodes.h"
#include "jpegmaker.h"
#include "pictureroad/picturesource.h"
#include "pictureroad/pictureviews.h"
#include "pelmora.h"
#include "processcost.h"
#include "realpictures.h"
#include "windowfixture.h"
#include "worstpictures.h"

#include <QColorSpace>
#include <QDateTime>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QPixmapCache>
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

// A looping 256 x 256 GIF of two frames with `comment` bytes of comment
// between them, which a movie reads again on every loop.
QByteArray commentedGif(int comment)
{
    QByteArray b = "GIF89a" + le16(256) + le16(256) + "\x80" + QByteArray(2, '\0')
                   + QByteArray("\xff\0\0\0\0\xff", 6)
                   + QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    const QByteArray frame = ',' + le16(0) + le16(0) + le16(256) + le16(256) + '\0'
                             + QByteArray("\x02\x02\x44\x01\x00", 5);
    b += frame + QByteArray("\x21\xfe", 2);
    for (; comment > 0; comment -= 255)
        b += char(qMin(comment, 255)) + QByteArray(qMin(comment, 255), 'c');
    return b + '\0' + frame + ';';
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

// A still GIF of 4 colours of `size` whose frame's data is `data`.
QByteArray gifOfData(QSize size, const QByteArray &data)
{
    return "GIF89a" + le16(size.width()) + le16(size.height()) + QByteArray("\x81\0\0", 3)
           + QByteArray("\0\0\0\xff\xff\xff\x80\x80\x80\x40\x40\x40", 12) + ','
           + le16(0) + le16(0) + le16(size.width()) + le16(size.height()) + '\0' + data + ';';
}

// An RLE8 BMP at the pixel bound whose rows are passed over with an end of
// line but the last, whose runs go on over every row before (as Qt's
// reader writes them): every row is written last at the end of the codes.
QByteArray rleSweepBmp()
{
    const QSize size(10000, 6500);
    QByteArray codes = QByteArray(2, '\0').repeated(size.height() - 1);
    for (qint64 run = 0; run * 255 < qint64(size.width()) * size.height(); ++run)
        codes += QByteArray(1, '\xff') + char(run % 200);
    return wp::rleBmp(size, codes + QByteArray("\0\1", 2));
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

// The program's own picture decoder, counting the reads and decodes asked
// for and not yet answered: the window shows all it was asked to once none
// is (a read's answer asks for its decode before it counts as answered).
class CountingDecoder : public PictureDecoder
{
public:
    explicit CountingDecoder(int *unanswered) : unanswered(unanswered) {}
    void run(QObject *context, Job job, Done done) override
    {
        ++*unanswered;
        real.run(context, std::move(job), [this, done](const pictureroad::PlaceViews &shown) {
            --*unanswered;
            done(shown);
        });
    }
    void read(QObject *context, Read read, ReadDone done) override
    {
        ++*unanswered;
        real.read(context, std::move(read), [this, done](const Checked<PictureSource> &bytes) {
            done(bytes);
            --*unanswered;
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
        {"RLE8 10000x6500, the last row's runs over every row.bmp", rleSweepBmp, shown},
        {"8x8 in 31 MiB of clear codes.gif",
         [] { return gifOfData(QSize(8, 8), clearsThenPixels(64, 31 * 1024 * 1024)); }, shown},
        {"uncompressed 5000x5000 of 4 colours.gif",
         [] { return gifOfData(QSize(5000, 5000), Codes().pixels(25000000).data()); }, shown},
        {"dithered 4000x3000.gif", [] { return ditheredGif(QSize(4000, 3000)); }, shown},
        {"the most refined.jpg", wp::mostRefinedJpeg, shown},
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
        {"two frames, 31 MiB of comment between.gif", [] { return commentedGif(31 << 20); },
         refused},
        {"RLE, 32 MiB of codes at 8 Mi pixels.bmp",
         [] { return wp::rleBmpOfCodes(32 * 1024 * 1024 - 2048); }, refused},
        // PNGs decoded as a stream: the costliest the bounds take, pictures
        // players have that a whole decode refused, and a picture of many
        // pixels in few bytes (a stale decode of it stops between rows).
        {"RGBA 10000x6500 of zero rows.png", wp::pngOfMostPixels, shown},
        {"16-bit RGBA 8192x4096 of zero rows.png", wp::deepPngOfMostPixels, shown},
        {"5K screenshot 5120x2880.png", realpictures::screenshot5k, shown},
        {"8K wallpaper 7680x4320.png", realpictures::wallpaper8k, shown},
        {"16-bit 3840x2160 gradient.png", realpictures::gradient4k16, shown},
        {"16-bit 2000x1500.png", realpictures::photo3mp16, shown},
        {"interlaced 16-bit 3840x2160.png", realpictures::interlaced4k16, shown},
        {"64 MP screenshot 9248x6936.png",
         [] { return realpictures::png(QSize(9248, 6936), 2, 8, false, realpictures::screenshot()); },
         shown},
        {"8 MP of 30 KB 4096x2048.png",
         [] { return realpictures::png(QSize(4096, 2048), 2, 8, false,
                                       [](int, int, int) { return 0; }, QByteArray(), 9); },
         shown},
        // Pictures as players choose them.
        {"1500x900.jpg", [] { return written(QSize(1500, 900), "jpeg", 80); }, shown},
        {"48 MP phone photo 8064x6048.jpg", jpegmaker::phonePhoto, shown},
        {"24 MP progressive photo 6000x4000.jpg", jpegmaker::progressivePhoto, shown},
        {"6 MP progressive 4-4-4 photo 3000x2000.jpg", jpegmaker::progressiveFullColour, shown},
        {"8192x4096 photo.jpg", jpegmaker::wallpaperPhoto, shown},
        {"16384x3967 photo.jpg", wp::widestPhoto, shown},
        {"4K text screenshot 3840x2160.jpg", wp::textScreenshotJpeg, shown},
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
// Starts the line of a row that quits: when (ms since the epoch) and the
// private folder it held.
const char quitMark[] = "quitting: ";

// A PNG of noise that no deflate shrinks: 25 MB of bytes a pick holds.
QByteArray noisePng()
{
    QImage image(2896, 2896, QImage::Format_RGB888);
    quint32 state = 12345;
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width() * 3; ++x) {
            state = state * 1664525u + 1013904223u;
            line[x] = uchar(state >> 24);
        }
    }
    return pictureviews::pngBytes(image, false);
}

// Where the picks of a row go: the key slots 0..3, 4 the wallpaper.
void pick(pelmora &w, int place)
{
    if (place == 4)
        w.openImageMain_Function();
    else
        w.openImageSlot_Function(place);
}

// Runs the event loop for `ms`.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class BenchPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void panelAtRest();
    void choose_data();
    void choose();
    void picksWhileBusy_data();
    void picksWhileBusy();
    void staleDecodeStops_data();
    void staleDecodeStops();
    void quitDuringADecode_data();
    void quitDuringADecode();

private:
    void measure(const QString &file, Path path);
    void runRow(const char *function);
    // The file of `bytes` in the row's folder.
    QString fileOf(const char *name, const QByteArray &bytes);
    // A window with the program's own decoder, shown, the Pictures panel open.
    void showWindow(TestWindow &win, int *unanswered);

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
    runRow("choose");
}

// Runs the current row of `function` in a process of its own and prints
// what it measured.
void BenchPictures::runRow(const char *function)
{
    QProcess row;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(rowVariable), QStringLiteral("1"));
    row.setProcessEnvironment(environment);
    row.setProcessChannelMode(QProcess::MergedChannels);
    row.start(QCoreApplication::applicationFilePath(),
              {QLatin1String(function) + QLatin1Char(':') + QLatin1String(QTest::currentDataTag())});
    QVERIFY(row.waitForFinished(-1));
    const qint64 ended = QDateTime::currentMSecsSinceEpoch();
    const QByteArray output = row.readAll();
    bool measured = false;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith(measuredMark)) {
            qInfo("%s", line.mid(int(qstrlen(measuredMark))).constData());
            measured = true;
        }
        // A row that ends its process says when it asked to, and what the
        // process should have removed by then.
        if (line.startsWith(quitMark)) {
            const QList<QByteArray> fields = line.mid(int(qstrlen(quitMark))).split(' ');
            const QString folder = QString::fromLocal8Bit(fields.value(1));
            qInfo("ended %lld ms after the quit; the private folder %s", ended - fields.value(0).toLongLong(),
                  folder.isEmpty() ? "was never made"
                  : QFileInfo::exists(folder) ? "is still there" : "is gone");
        }
    }
    QVERIFY2(row.exitStatus() == QProcess::NormalExit && row.exitCode() == 0, output.constData());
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
    // What the other threads spent: the decoder's, less what Qt's own
    // helpers take at rest.
    const double choiceDecoder = cpuSeconds() - cpu - choiceGui;
    bool taken = true;
    if (path == Key)
        taken = w.pictures().path(PictureFace::Keys) == file
                && w.pictures().holds(PictureFace::Keys);
    else if (path != PulseGif)
        taken = w.pictures().wallpaperPath() == file;
    const QString sees = taken ? QStringLiteral("shown")
                               : QStringLiteral("refused: ") + w.ui->picturesNote->text();
    qint64 clickStall = 0;
    double clickGui = 0;
    const double clicksCpu = cpuSeconds();
    const double clicksGui = cpuSeconds(RUSAGE_THREAD);
    for (const std::function<void()> &click : qAsConst(clicks)) {
        const double gui = cpuSeconds(RUSAGE_THREAD);
        clickStall = qMax(clickStall, stallOf(click, shown));
        clickGui = qMax(clickGui, cpuSeconds(RUSAGE_THREAD) - gui);
    }
    const double clicksDecoder =
        cpuSeconds() - clicksCpu - (cpuSeconds(RUSAGE_THREAD) - clicksGui);
    // Each click again, with the paint of what it changed made at once:
    // what it holds the GUI thread by itself, apart from whatever else the
    // event loop ran beside it (the panel's thumbnails) and from the
    // ticks' 5 ms; the most of two rounds.
    qint64 clickAndPaintNs = 0;
    QWidget *const painted = path == Key ? static_cast<QWidget *>(&w) : w.ui->wallpaper;
    for (int round = 0; round < 2; ++round) {
        for (const std::function<void()> &click : qAsConst(clicks)) {
            QElapsedTimer held;
            held.start();
            click();
            painted->repaint();
            clickAndPaintNs = qMax(clickAndPaintNs, held.nsecsElapsed());
        }
    }
    // What laying the repeated background costs the GUI thread by itself
    // (its tile read as a sheet reads a new one, nothing cached), apart from
    // what the panel at rest costs meanwhile; the least of five, as the
    // machine may be busy.
    double layGui = -1;
    if (path == Repeat) {
        for (int lay = 0; lay < 5; ++lay) {
            w.ui->repeatNo->click();
            QPixmapCache::clear();
            const double before = cpuSeconds(RUSAGE_THREAD);
            w.ui->repeatYes->click();
            w.ui->wallpaper->grab();
            const double took = cpuSeconds(RUSAGE_THREAD) - before;
            layGui = layGui < 0 ? took : qMin(layGui, took);
        }
    }
    const double gui = cpuSeconds(RUSAGE_THREAD) - guiCpu;
    const double seconds = cpuSeconds() - cpu;
    const qint64 peak = statusKilobytes("VmHWM:") - before;
    const qint64 held = residentKilobytes() - before;
    malloc_trim(0);
    const qint64 kept = residentKilobytes() - before;
    std::printf("%s%-52s GUI CPU %5.2f s (choice %5.2f s, a click at most %5.2f s)  all CPU %5.2f s"
                "  other threads: choice %5.2f s, clicks %5.2f s"
                "  peak +%4lld MB  held +%4lld MB (+%4lld MB trimmed)  longest stall: choice %5lld"
                " ms, clicks %5lld ms; a click and its paint %5.1f ms  %s\n",
                measuredMark, QTest::currentDataTag(), gui, choiceGui, clickGui, seconds,
                choiceDecoder, clicksDecoder, peak / 1024, held / 1024, kept / 1024, choiceStall,
                clickStall, clickAndPaintNs / 1e6, qPrintable(sees));
    if (layGui >= 0)
        std::printf("%s%-52s Repeat laid and drawn: GUI CPU %.1f ms\n", measuredMark,
                    QTest::currentDataTag(), layGui * 1000);
    std::fflush(stdout);
}

QString BenchPictures::fileOf(const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QString();
    return path;
}

void BenchPictures::showWindow(TestWindow &win, int *unanswered)
{
    win.w.setPictureDecoder(std::make_unique<CountingDecoder>(unanswered));
    win.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win.w));
    win.w.showPhotos();
    QCoreApplication::processEvents();
}

void BenchPictures::picksWhileBusy_data()
{
    QTest::addColumn<QList<int>>("places"); // where each pick goes, in turn
    QTest::addColumn<int>("apartMs");
    QTest::newRow("ten picks on a key slot, 200 ms apart") << QVector<int>(10, 0).toList() << 200;
    QTest::newRow("fifty quick picks on a key slot") << QVector<int>(50, 0).toList() << 0;
    QTest::newRow("fifty quick picks on the wallpaper") << QVector<int>(50, 4).toList() << 0;
    QList<int> rounds;
    for (int round = 0; round < 10; ++round)
        rounds << 0 << 1 << 2 << 3 << 4;
    QTest::newRow("ten rounds over the key slots and the wallpaper") << rounds << 0;
}

// Picks of a 25 MB file, one after another, while the decoder is busy with
// the costliest picture a key takes: the peak memory over the window, and
// when the last pick shows.
void BenchPictures::picksWhileBusy()
{
    if (!qEnvironmentVariableIsSet(rowVariable))
        return runRow("picksWhileBusy");
    QFETCH(QList<int>, places);
    QFETCH(int, apartMs);
    const QString costly = fileOf("costly.jpg", wp::largestProgressiveGrey());
    const QString noise = fileOf("noise.png", noisePng());
    TestWindow win(FakeDialogs | RealDecoder);
    int unanswered = 0;
    showWindow(win, &unanswered);
    malloc_trim(0);
    const qint64 before = residentKilobytes();
    QVERIFY(resetPeakMemory());
    QElapsedTimer clock;
    clock.start();
    win.answers << costly;
    win.w.openImageSlot_Function(3);
    // The longest a pick held the GUI thread (the dialog answers at once).
    qint64 longestPickUs = 0;
    for (const int place : qAsConst(places)) {
        runFor(apartMs);
        win.answers << noise;
        QElapsedTimer held;
        held.start();
        pick(win.w, place);
        longestPickUs = qMax(longestPickUs, held.nsecsElapsed() / 1000);
    }
    const qint64 picked = clock.elapsed();
    while (unanswered > 0)
        runFor(5);
    std::printf("%s%-52s peak +%4lld MB over the window; the last pick shown %lld ms after it;"
                " a pick held the GUI thread at most %.1f ms\n",
                measuredMark, QTest::currentDataTag(), (statusKilobytes("VmHWM:") - before) / 1024,
                clock.elapsed() - picked, longestPickUs / 1000.0);
    std::fflush(stdout);
}

void BenchPictures::staleDecodeStops_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("then"); // "clear", "cancel" or "another"
    for (const char *then : {"clear", "cancel", "another"}) {
        QTest::addRow("key, %s", then) << 0 << then;
        QTest::addRow("wallpaper, %s", then) << 4 << then;
    }
}

// The costliest file a place takes, then Clear, Cancel or a small picture
// once its decode is under way: the CPU the decode spends after it went
// stale, and when a small picture picked next shows.
void BenchPictures::staleDecodeStops()
{
    if (!qEnvironmentVariableIsSet(rowVariable))
        return runRow("staleDecodeStops");
    QFETCH(int, place);
    QFETCH(QString, then);
    const QString costly = fileOf("costly.jpg", wp::largestProgressiveGrey());
    const QString small = fileOf("small.png", written(QSize(300, 200), "png", 50));
    TestWindow win(FakeDialogs | RealDecoder);
    int unanswered = 0;
    showWindow(win, &unanswered);
    win.answers << costly;
    pick(win.w, place);
    while (!QtPictureDecoder::anyUnderWay())
        QThread::yieldCurrentThread();
    runFor(50);
    const double cpu = cpuSeconds();
    const double gui = cpuSeconds(RUSAGE_THREAD);
    if (then == QLatin1String("clear")) {
        if (place == 4)
            win.w.clearMainImage_function();
        else
            win.w.clearImageSlot(place);
    } else {
        win.answers << (then == QLatin1String("cancel") ? QString() : small);
        pick(win.w, place);
    }
    while (QtPictureDecoder::anyUnderWay() && unanswered > (then == QLatin1String("another")))
        QThread::yieldCurrentThread();
    const double stale = cpuSeconds() - cpu - (cpuSeconds(RUSAGE_THREAD) - gui);
    QElapsedTimer clock;
    clock.start();
    win.answers << small;
    pick(win.w, place == 4 ? 0 : 4);
    while (unanswered > 0)
        runFor(1);
    std::printf("%s%-52s the stale decode spent %5.3f s of CPU more; a small picture shown %lld ms"
                " after its pick\n",
                measuredMark, QTest::currentDataTag(), stale, clock.elapsed());
    std::fflush(stdout);
}

void BenchPictures::quitDuringADecode_data()
{
    QTest::addColumn<int>("place");
    QTest::newRow("key") << 0;
    QTest::newRow("wallpaper") << 4;
}

// The program quits while the costliest file a place takes is decoded: the
// window goes as on Close, and the process ends as the game's own does.
void BenchPictures::quitDuringADecode()
{
    if (!qEnvironmentVariableIsSet(rowVariable))
        return runRow("quitDuringADecode");
    QFETCH(int, place);
    const QString costly = fileOf("costly.jpg", wp::largestProgressiveGrey());
    const QString small = fileOf("small.png", written(QSize(300, 200), "png", 50));
    QString folder;
    {
        TestWindow win(FakeDialogs | RealDecoder);
        int unanswered = 0;
        showWindow(win, &unanswered);
        // A tile on the wallpaper: the private folder is made.
        win.w.ui->repeatYes->click();
        win.answers << small;
        win.w.openImageMain_Function();
        while (unanswered > 0)
            runFor(1);
        folder = win.w.pictures().folder();
        win.answers << costly;
        pick(win.w, place);
        while (!QtPictureDecoder::anyUnderWay())
            QThread::yieldCurrentThread();
        runFor(50);
        std::printf("%s%-52s quit during the decode\n", measuredMark, QTest::currentDataTag());
        std::printf("%s%lld %s\n", quitMark, QDateTime::currentMSecsSinceEpoch(),
                    QFile::encodeName(folder).constData());
        std::fflush(stdout);
        win.w.close();
    }
    QtPictureDecoder::endIfDecoding(0);
}

QTEST_MAIN(BenchPictures)
#include "bench_pictures.moc"
