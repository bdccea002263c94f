// What a picture choice costs on its road (pictureroad/pictureroad.h): for the
// costliest file of each reader (worstpictures.h) and photographs as
// cameras write them (jpegmaker.h), the key's and the
// wallpaper's road, each row in a process of its own. Printed per row: the
// check's CPU seconds, the whole road's (check and decodes: every view the
// place may show, so no later click decodes), the peak resident memory
// over what the process held with the file's bytes built (the kernel's
// high-water mark, reset before the road) and what its result holds; the
// road's CPU is the least of three runs. Then the road run again on a
// thread of its own and made stale half way through its CPU time: the CPU
// it spent after it went stale.
//
// The aims: at most 1 s of CPU for a choice, the views made at the choice
// (so clicks cost none), +100 MB of memory with the file's bytes, and a
// stale road done within 0.1 s of CPU.

#include "jpegmaker.h"
#include "pictureroad/pictureroad.h"
#include "processcost.h"
#include "realpictures.h"
#include "wallpaperlabel.h"
#include "worstpictures.h"

#include <QtTest>

#include <atomic>
#include <functional>
#include <malloc.h>
#include <pthread.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

namespace wp = worstpictures;

struct Row
{
    const char *name;
    std::function<QByteArray()> bytes;
};

const QVector<Row> files{
    {"PNG at its bound, kept data", wp::pngAtBounds},
    {"16-bit RGBA PNG, kept data", wp::deepPng},
    {"RLE BMP at its bound", wp::rleBmpAtBound},
    {"GIF of the most pixels", wp::largestGif},
    {"RLE8 BMP at the pixel bound, every row held", wp::rleBmpAtPixelBound},
    {"interlaced GIF at the pixel bound", wp::interlacedGifAtBound},
    {"5K screenshot BMP, 16-bit", wp::screenshot5kBmp},
    {"10 MP GIF", wp::tenMegapixelGif},
    {"JPEG of the most scans", wp::mostScansJpeg},
    {"widest JPEG", wp::widestJpeg},
    {"largest progressive CMYK", wp::largestProgressiveCmyk},
    {"largest progressive grey", wp::largestProgressiveGrey},
    {"most refined JPEG", wp::mostRefinedJpeg},
    // Photographs as players choose them.
    {"48 MP phone photo", jpegmaker::phonePhoto},
    {"48 MP phone photo, Exif 6", jpegmaker::uprightPhonePhoto},
    {"24 MP progressive photo", jpegmaker::progressivePhoto},
    {"6 MP progressive 4:4:4", jpegmaker::progressiveFullColour},
    {"8192x4096 photo", jpegmaker::wallpaperPhoto},
    {"16384x3967 photo", wp::widestPhoto},
    {"4K text screenshot JPEG", wp::textScreenshotJpeg},
    {"RGBA PNG of the most pixels, zero rows", wp::pngOfMostPixels},
    {"16-bit RGBA PNG of the most pixels, zero rows", wp::deepPngOfMostPixels},
    {"5K screenshot PNG", realpictures::screenshot5k},
    {"8K wallpaper PNG", realpictures::wallpaper8k},
    {"16-bit 4K gradient PNG", realpictures::gradient4k16},
    {"16-bit 2000 x 1500 PNG", realpictures::photo3mp16},
    {"interlaced 16-bit 4K PNG", realpictures::interlaced4k16},
};


pictureroad::PlaceViews road(const QByteArray &bytes, bool wallpaper, const pictureroad::Wanted &wanted)
{
    if (wallpaper)
        return pictureroad::forWallpaper(bytes, wallpaperlabel::view, wallpaperlabel::nineAlignments, wanted);
    return pictureroad::forKey(bytes, wallpaperlabel::keyView, wanted);
}

double threadSeconds(pthread_t thread)
{
    clockid_t clock;
    timespec now{};
    if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &now) != 0)
        return 0;
    return now.tv_sec + now.tv_nsec / 1e9;
}

void measure(const Row &row, bool wallpaper)
{
    const QByteArray bytes = row.bytes();
    const auto yes = [] { return true; };
    const double start = cpuSeconds();
    const bool taken = bool(picturecheck::check(
        bytes, wallpaper ? picturecheck::Use::Wallpaper : picturecheck::Use::Key));
    const double checked = cpuSeconds();

    malloc_trim(0);
    const qint64 before = residentKilobytes();
    resetPeakMemory();
    const double roadStart = cpuSeconds();
    pictureroad::PlaceViews shown = road(bytes, wallpaper, yes);
    const double roadEnd = cpuSeconds();
    const qint64 peak = statusKilobytes("VmHWM:") - before;
    malloc_trim(0);
    const qint64 held = residentKilobytes() - before;
    const int decodes = shown.decodes;
    const bool shownOk = shown.taken() && taken;
    shown = pictureroad::PlaceViews();
    malloc_trim(0);
    // The least of three runs: what the road costs with the least of the
    // machine's other work in its way.
    double least = roadEnd - roadStart;
    for (int again = 0; again < 2; ++again) {
        const double begin = cpuSeconds();
        road(bytes, wallpaper, yes);
        least = qMin(least, cpuSeconds() - begin);
    }

    // Again on a thread of its own, stale once it spent half of that CPU.
    const double full = least;
    std::atomic<bool> wanted{true};
    std::atomic<bool> done{false};
    pictureroad::PlaceViews stale;
    std::thread worker([&] {
        stale = road(bytes, wallpaper, [&] { return wanted.load(); });
        done = true;
    });
    const pthread_t handle = worker.native_handle();
    double wentStale = 0;
    while (!done) {
        const double spent = threadSeconds(handle);
        if (spent >= full / 2) {
            wanted = false;
            wentStale = spent;
            break;
        }
        usleep(200);
    }
    double after = 0;
    if (wentStale > 0) {
        double last = wentStale;
        while (!done) {
            last = threadSeconds(handle);
            usleep(200);
        }
        after = last - wentStale;
    }
    worker.join();

    std::printf("%-28s %-4s %5.1f MB  check %5.2f s  road %5.2f s (%d decodes)%s  "
                "peak +%4lld MB  held %4lld MB  stale after %5.3f s%s\n",
                row.name, wallpaper ? "wall" : "key", bytes.size() / 1e6, checked - start, full,
                decodes, shownOk ? "" : " REFUSED", peak / 1024, held / 1024, after,
                wentStale > 0 ? "" : " (ended first)");
    std::fflush(stdout);
}

} // namespace

class BenchPictureRoad : public QObject
{
    Q_OBJECT

private slots:
    void road_data();
    void road();
};

// One row per file and place ("bench_pictureroad road:'widest JPEG, wall'").
void BenchPictureRoad::road_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<bool>("wallpaper");
    for (int i = 0; i < files.size(); ++i) {
        QTest::addRow("%s, key", files[i].name) << i << false;
        QTest::addRow("%s, wall", files[i].name) << i << true;
    }
}

void BenchPictureRoad::road()
{
    QFETCH(int, file);
    QFETCH(bool, wallpaper);
    std::fflush(stdout);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        measure(files.at(file), wallpaper);
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
}

QTEST_GUILESS_MAIN(BenchPictureRoad)
#include "bench_pictureroad.moc"
