// What a chosen picture costs to check and decode: each row in a process of
// its own (so one row's memory does not hide another's), built there, then
// checked as a key or wallpaper picture and, when taken, run on the road the
// window runs for the place (pictureroad.h: the key's frames, or the centred
// part and the stretched view of a 1211 x 695 wallpaper). Printed per row:
// the file's size, the verdict (the check's, or the road's decoders') and
// the check's CPU seconds, the road's CPU seconds and the picture's upright
// size, and the peak resident memory over what
// the process held with the bytes built (the kernel's high-water mark, reset
// before the check). The aim: at most 3 s of CPU and 100 MB with the file's
// own bytes for any picture taken.
//
// The rows: the costliest files each bound takes (worstpictures.h), the
// photographs and screenshot whose smaller views cost the most (Qt's reader's
// cost beside the road's, bench_pictureroad), and files past the bounds that
// cost seconds before those bounds were drawn.
//
// Then what an animated GIF costs the GUI thread, where a movie decodes its
// frames, again on each loop: each row in a process of its own, checked for
// its use, then played by a QMovie as the window plays it (on the keys at
// the fit size, on the wallpaper as it is, a pulse GIF at the pulses' width)
// for two loops, a step at a time. Printed per row: the file's size, frames
// and verdict; the CPU milliseconds of a step (the GUI thread's), mean,
// median and most, and of the step that starts the loop again (with what
// follows the trailer and the header read again); the most wall-clock
// milliseconds a step took (the machine's load shows there). The aim: no GIF
// taken holds the GUI thread more than 16 ms a frame. The rows: the
// costliest GIFs each use takes (its largest frames, their data at its bound,
// as many frames as the file holds, what no frame shows at its bound, after
// the trailer where Qt's reader reads it the slowest): their pixels in the
// codes that cost the least, the rest clear codes, the codes that cost the
// most a byte; or their pixels noise of 256 colours, each pixel a string
// from the table, with clear codes up to the bound. Then the longest data
// real encoders write (that noise alone), and files the bound on a frame's
// data refuses.

#include "gifcodes.h"
#include "pictureroad/gifcheck.h"
#include "pictureroad/gifread.h"
#include "pictureroad/picturecheck.h"
#include "pictureroad/pictureroad.h"
#include "logic/pulsetimes.h"
#include "processcost.h"
#include "wallpaperlabel.h"
#include "worstpictures.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QMovie>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <malloc.h>
#include <numeric>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using picturecheck::Use;
namespace wp = worstpictures;

struct Row {
    const char *name;
    Use use;
    std::function<QByteArray()> bytes;
};

QVector<Row> rows()
{
    using namespace wp::jpeg;
    const Use key = Use::Key;
    const Use wall = Use::Wallpaper;
    QVector<Row> rows{
        {"the most scans (JPEG)", key, wp::mostScansJpeg},
        {"the most scans (JPEG)", wall, wp::mostScansJpeg},
        {"the largest progressive CMYK", key, wp::largestProgressiveCmyk},
        {"the largest progressive CMYK", wall, wp::largestProgressiveCmyk},
        {"the largest progressive grey", key, wp::largestProgressiveGrey},
        {"the largest progressive grey", wall, wp::largestProgressiveGrey},
        {"the most refined progressive (JPEG)", key, wp::mostRefinedJpeg},
        {"the most refined progressive (JPEG)", wall, wp::mostRefinedJpeg},
        {"the widest JPEG", key, wp::widestJpeg},
        {"the widest JPEG", wall, wp::widestJpeg},
        {"the widest photo, 16384x3967", key, wp::widestPhoto},
        {"the widest photo, 16384x3967", wall, wp::widestPhoto},
        {"24 MP progressive photo", key, wp::progressivePhoto24mp},
        {"24 MP progressive photo", wall, wp::progressivePhoto24mp},
        {"4K text screenshot JPEG", key, wp::textScreenshotJpeg},
        {"4K text screenshot JPEG", wall, wp::textScreenshotJpeg},
        {"PNG: text, profile, kept data", key, wp::pngAtBounds},
        {"PNG: text, profile, kept data", wall, wp::pngAtBounds},
        {"16-bit RGBA PNG: text, profile, kept data", key, wp::deepPng},
        {"16-bit RGBA PNG: text, profile, kept data", wall, wp::deepPng},
        {"RLE BMP at its bound", key, wp::rleBmpAtBound},
        {"RLE BMP at its bound", wall, wp::rleBmpAtBound},
        {"GIF of the most pixels", key, wp::largestGif},
        {"GIF of the most pixels", wall, wp::largestGif},
        {"the most dynamic deflate blocks (PNG)", key, wp::mostDynamicBlocksPng},
        {"the most dynamic deflate blocks (PNG)", wall, wp::mostDynamicBlocksPng},
        {"comment of length 0, 1000 scans, 2048x2048", key,
            [] {
                QByteArray bytes = file(0xc2, QSize(2048, 2048), flat(4), refinements(4, 1000));
                return bytes.insert(bytes.indexOf("\xff\xda", bytes.indexOf("\xff\xda") + 1),
                    QByteArray("\xff\xfe\x00\x00", 4));
            }},
        {"comment of length 0, 1000 scans", key,
            [] { return wp::scansBehindSegment(QByteArray("\xff\xfe\x00\x00", 4), 1000); }},
        {"APP15 of length 1, 1000 scans", key,
            [] { return wp::scansBehindSegment(QByteArray("\xff\xef\x00\x01", 4), 1000); }},
        {"DNL of length 0, 1000 scans", key,
            [] { return wp::scansBehindSegment(QByteArray("\xff\xdc\x00\x00", 4), 1000); }},
        {"comment of length 0, 20000 scans", key,
            [] { return wp::scansBehindSegment(QByteArray("\xff\xfe\x00\x00", 4), 20000); }},
        {"CMYK 8192x4096, 64 scans, ICC, comments", key,
            [] { return wp::progressiveCmykWithKept(64, 16700000, 8 * 1024 * 1024); }},
        {"CMYK 8192x4096, 64 scans, ICC, comments", wall,
            [] { return wp::progressiveCmykWithKept(64, 16700000, 8 * 1024 * 1024); }},
        {"CMYK 8192x4096, 18 scans", key, [] { return wp::progressiveCmykWithKept(18, 0, 0); }},
        {"grey 4096x4096, 63 AC refinements of 32 bytes", key,
            [] { return file(0xc2, QSize(4096, 4096), flat(1), acRefinements(63, 32, 0),
                     QByteArray(), 0xe0); }},
        {"grey 8192x4096, 64 scans", key,
            [] { return wp::largeProgressiveGrey(64, 30000000); }},
        {"PNG, iCCP of 7.5 MB of empty blocks", key,
            [] { return wp::pngProfileOfEmptyBlocks(6000000, 0); }},
        {"PNG, iCCP of empty blocks and 8 MiB text", key,
            [] { return wp::pngProfileOfEmptyBlocks(6000000, 8 * 1024 * 1024); }},
        {"RLE BMP, 32 MiB of codes at 8 Mi pixels", key,
            [] { return wp::rleBmpOfCodes(32 * 1024 * 1024 - 2048); }},
        {"PNG, 102,486 dynamic deflate blocks", key, wp::dynamicBlocksPng},
        {"PNG, 102,486 dynamic deflate blocks", wall, wp::dynamicBlocksPng},
        {"JPEG, 8 MiB of APP1", key,
            [] {
                return file(0xc0, QSize(64, 64), flat(3), {{{0, 1, 2}, 0, 63, 0, 0, QByteArray()}},
                    segments(0xe1, 30 * 1024 * 1024));
            }},
    };
    return rows;
}

void measure(const Row &row)
{
    const QByteArray bytes = row.bytes();
    malloc_trim(0);
    const qint64 before = residentKilobytes();
    resetPeakMemory();
    const double start = cpuSeconds();
    const Checked<picturecheck::Picture> picture = picturecheck::check(bytes, row.use);
    const double checked = cpuSeconds();
    // A picture taken is decoded on the road the window runs for the place
    // (every view it may show), its check made again there.
    QString verdict = picture ? QStringLiteral("taken") : picture.whyNot();
    QSize shown;
    if (picture) {
        const auto wanted = [] { return true; };
        const pictureroad::PlaceViews road =
            row.use == Use::Key
                ? pictureroad::forKey(bytes, wallpaperlabel::keyView, wanted)
                : pictureroad::forWallpaper(bytes, wallpaperlabel::view, {Qt::AlignCenter}, wanted);
        if (road.taken())
            shown = road.picture.size;
        else
            verdict = road.whyNot;
    }
    const double decoded = cpuSeconds();
    const qint64 peak = statusKilobytes("VmHWM:") - before;
    std::printf(
        "%-42s %-4s %6.1f MB  check %5.2f s %-32s decode %5.2f s %4dx%-4d  peak +%4lld MB\n",
        row.name, row.use == Use::Key ? "key" : "wall", bytes.size() / 1e6, checked - start,
        qPrintable(verdict), decoded - checked,
        shown.width(), shown.height(), peak / 1024);
    std::fflush(stdout);
}

// ---------------------------------------------------------------- movies

// Where an animation plays: its check, its bounds, the size it is played at.
enum class Player { Keys, Wallpaper, Pulses };

struct MovieRow {
    const char *name;
    Player player;
    std::function<QByteArray()> bytes;
};

const QByteArray loopBlock("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);

// A looping GIF of frames of `size` on a screen of that size, each after a
// 100 ms graphic control block and holding `data`, as many as `fileBytes`
// takes with `after` bytes after the trailer (at most `most` frames).
QByteArray animation(QSize size, const QByteArray &palette, const QByteArray &data,
                     qint64 fileBytes, int most, qint64 after)
{
    const int bits = qMax(1, qCeil(std::log2(palette.size() / 3)));
    QByteArray bytes = "GIF89a" + le16(size.width()) + le16(size.height())
                       + char(0xf0 | (bits - 1)) + QByteArray(2, '\0') + palette + loopBlock;
    const QByteArray frame = QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8) + ','
                             + le16(0) + le16(0) + le16(size.width()) + le16(size.height())
                             + '\0' + data;
    const qint64 room = fileBytes - bytes.size() - 1 - after;
    const int frames = int(qMin<qint64>(most, room / frame.size()));
    return bytes + frame.repeated(frames) + ';' + QByteArray(int(after), '\0');
}

const QByteArray fourColours("\0\0\0\xff\0\0\0\xff\0\0\0\xff", 12);

// The costliest GIF a use takes: frames of `size` whose data is as long as
// their pixels may need, clear codes before the codes of their pixels; what
// no frame shows at its bound (the loop block and the rest after the trailer).
QByteArray costliest(QSize size, qint64 fileBytes)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    return animation(size, fourColours,
                     clearsThenPixels(pixels, gifread::maxDataBytes(pixels)), fileBytes,
                     picturecheck::maxFrames, gifread::maxUnshownBytes - loopBlock.size());
}

// Frames of `size` of noise of 256 colours as common encoders compress it.
QByteArray noise(QSize size, qint64 fileBytes)
{
    QVector<uchar> indices;
    quint32 random = 7;
    for (qint64 i = 0; i < qint64(size.width()) * size.height(); ++i)
        indices << uchar((random = random * 1103515245u + 12345u) >> 24);
    QByteArray palette;
    for (int i = 0; i < 256; ++i)
        palette += char(i) + QByteArray(1, char(255 - i)) + char(i / 2);
    return animation(size, palette, Lzw(indices, 8).data, fileBytes, picturecheck::maxFrames, 0);
}

// The codes of a frame's sub-blocks, their lengths taken out.
QByteArray unframed(const QByteArray &data)
{
    QByteArray codes;
    for (int at = 1; data.at(at) != 0; at += 1 + uchar(data.at(at)))
        codes += data.mid(at + 1, uchar(data.at(at)));
    return codes;
}

QByteArray framed(int codeSize, const QByteArray &codes)
{
    QByteArray data(1, char(codeSize));
    for (int at = 0; at < codes.size(); at += 255)
        data += char(qMin(255, codes.size() - at)) + codes.mid(at, 255);
    return data + '\0';
}

// Frames of `size` of noise of 256 colours as common encoders compress it,
// clear codes before it up to the data the frame may hold: the pixels that
// cost Qt's reader the most (a string from the table each), and then the
// codes that cost it the most a byte.
QByteArray noiseAtBound(QSize size, qint64 fileBytes)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    QVector<uchar> indices;
    quint32 random = 7;
    for (qint64 i = 0; i < pixels; ++i)
        indices << uchar((random = random * 1103515245u + 12345u) >> 24);
    const QByteArray codes = unframed(Lzw(indices, 8).data);
    // Eight clear codes of 9 bits are 9 whole bytes.
    Codes eight(8);
    for (int i = 0; i < 8; ++i)
        eight.put(256, 9);
    const QByteArray clears = unframed(eight.data());
    const qint64 bound = gifread::maxDataBytes(pixels);
    int times = int((bound - framed(8, codes).size()) * 255 / 256 / clears.size()) + 2;
    QByteArray data;
    do
        data = framed(8, clears.repeated(--times) + codes);
    while (data.size() > bound);
    QByteArray palette;
    for (int i = 0; i < 256; ++i)
        palette += char(i) + QByteArray(1, char(255 - i)) + char(i / 2);
    return animation(size, palette, data, fileBytes, picturecheck::maxFrames,
                     gifread::maxUnshownBytes - loopBlock.size());
}

QVector<MovieRow> movieRows()
{
    const QSize key = picturecheck::maxKeyFrame;
    const QSize wall = picturecheck::maxWallpaperFrame;
    const qint64 pictureBytes = gifcheck::maxPictureFileBytes;
    const qint64 pulseBytes = gifcheck::maxFileBytes;
    return {
        {"the costliest key animation", Player::Keys,
            [=] { return costliest(key, pictureBytes); }},
        {"the costliest wallpaper animation", Player::Wallpaper,
            [=] { return costliest(wall, pictureBytes); }},
        {"the costliest pulse GIF", Player::Pulses, [=] { return costliest(key, pulseBytes); }},
        {"noise and clear codes at the bound, key", Player::Keys,
            [=] { return noiseAtBound(key, pictureBytes); }},
        {"noise and clear codes at the bound, wall", Player::Wallpaper,
            [=] { return noiseAtBound(wall, pictureBytes); }},
        {"noise of 256 colours, keys", Player::Keys, [=] { return noise(key, pictureBytes); }},
        {"noise of 256 colours, wallpaper", Player::Wallpaper,
            [=] { return noise(wall, pictureBytes); }},
        // Refused: frames of a pixel, each 1 MiB of clear codes.
        {"1 x 1 frames of 1 MiB of clear codes", Player::Wallpaper,
            [=] {
                return animation(QSize(1, 1), fourColours, clearsThenPixels(1, 1024 * 1024),
                                 pictureBytes, picturecheck::maxFrames, 0);
            }},
        // Refused: the wallpaper's frames with twice the data they may hold.
        {"wallpaper frames of twice the data", Player::Wallpaper,
            [=] {
                const qint64 pixels = qint64(wall.width()) * wall.height();
                return animation(wall, fourColours,
                                 clearsThenPixels(pixels, 2 * gifread::maxDataBytes(pixels)),
                                 pictureBytes, picturecheck::maxFrames, 0);
            }},
    };
}

// The CPU milliseconds the calling thread has spent.
double threadMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void playMovie(const MovieRow &row)
{
    const QByteArray bytes = row.bytes();
    const std::optional<gifread::Shape> shape = gifread::shape(bytes);
    QString verdict;
    QSize scaled;
    if (row.player == Player::Pulses) {
        const Checked<QByteArray> checked = gifcheck::check(bytes);
        verdict = checked ? QStringLiteral("taken") : checked.whyNot();
        scaled = QSize(pulsetimes::pulseWidth, pulsetimes::pulseWidth);
    } else {
        const Use use = row.player == Player::Keys ? Use::Key : Use::Wallpaper;
        const Checked<picturecheck::Picture> checked = picturecheck::check(bytes, use);
        verdict = checked ? QStringLiteral("taken") : checked.whyNot();
        if (checked && use == Use::Key)
            scaled = picturecheck::fittedToKeyWidth(checked->size);
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QMovie movie;
    movie.setFormat("gif");
    movie.setDevice(&buffer);
    if (scaled.isValid())
        movie.setScaledSize(scaled);
    movie.jumpToFrame(0);
    const int frames = shape ? shape->shownFrames : 0;
    QVector<double> steps;
    double loopStep = 0;
    qint64 mostWall = 0;
    QElapsedTimer clock;
    for (int step = 0; step < 2 * frames; ++step) {
        const double start = threadMilliseconds();
        clock.start();
        movie.jumpToNextFrame();
        const double spent = threadMilliseconds() - start;
        mostWall = qMax(mostWall, clock.nsecsElapsed());
        steps << spent;
        if (movie.currentFrameNumber() == 0)
            loopStep = qMax(loopStep, spent);
    }
    std::sort(steps.begin(), steps.end());
    const double mean = std::accumulate(steps.begin(), steps.end(), 0.0) / qMax(1, steps.size());
    std::printf("%-38s %-5s %5.1f MB %3d frames %-50s step %6.2f ms, median %6.2f, most %6.2f,"
                " loop %6.2f, wall most %6.2f\n",
        row.name, row.player == Player::Keys ? "key" : row.player == Player::Wallpaper
                                                          ? "wall" : "pulse",
        bytes.size() / 1e6, frames, qPrintable(verdict), mean, steps.value(steps.size() / 2),
        steps.value(steps.size() - 1), loopStep, mostWall / 1e6);
    std::fflush(stdout);
}

// Runs `measure` in a process of its own.
void forked(const std::function<void()> &measure)
{
    std::fflush(stdout);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        measure();
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
}

} // namespace

class BenchPictureCost : public QObject {
    Q_OBJECT

private slots:
    void cost_data();
    void cost();
    void movieSteps_data();
    void movieSteps();
};

// One row per file and use ("bench_picturecost cost:'the widest JPEG, key'"
// runs one); a row past the bounds on an earlier build may take minutes
// (QTEST_FUNCTION_TIMEOUT in milliseconds lifts Qt's 5 minutes).
void BenchPictureCost::cost_data()
{
    QTest::addColumn<int>("row");
    const QVector<Row> all = rows();
    for (int i = 0; i < all.size(); ++i)
        QTest::addRow("%s, %s", all[i].name, all[i].use == Use::Key ? "key" : "wall") << i;
}

void BenchPictureCost::cost()
{
    QFETCH(int, row);
    forked([row] { measure(rows().at(row)); });
}

// One row per GIF and use ("bench_picturecost movieSteps:'the costliest
// wallpaper animation'" runs one).
void BenchPictureCost::movieSteps_data()
{
    QTest::addColumn<int>("row");
    const QVector<MovieRow> all = movieRows();
    for (int i = 0; i < all.size(); ++i)
        QTest::addRow("%s", all[i].name) << i;
}

void BenchPictureCost::movieSteps()
{
    QFETCH(int, row);
    forked([row] { playMovie(movieRows().at(row)); });
}

// A movie makes a pixmap of each frame: a GUI application.
QTEST_MAIN(BenchPictureCost)
#include "bench_picturecost.moc"
