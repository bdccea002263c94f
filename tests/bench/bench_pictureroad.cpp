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

#include "gifcodes.h"
#include "jpegmaker.h"
#include "pictureroad/pictureroad.h"
#include "processcost.h"
#include "realpictures.h"
#include "wallpaperlabel.h"
#include "worstpictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QtTest>

#include <atomic>
#include <functional>
#include <malloc.h>
#include <pthread.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <zlib.h>

namespace {

namespace wp = worstpictures;

struct Row
{
    const char *name;
    std::function<QByteArray()> bytes;
};

// A GIF of one frame of `size`, 4 colours, whose data is `data`.
QByteArray gifOfData(QSize size, const QByteArray &data)
{
    return "GIF89a" + le16(size.width()) + le16(size.height()) + QByteArray("\x81\0\0", 3)
           + QByteArray("\0\0\0\xff\xff\xff\x80\x80\x80\x40\x40\x40", 12) + ','
           + le16(0) + le16(0) + le16(size.width()) + le16(size.height()) + '\0'
           + data + ';';
}

// An uncompressed BMP of `bits` (4, 8) a pixel and a palette of as many
// colours, its indices a photograph's smooth gradients and edges.
QByteArray paletteBmp(QSize size, int bits)
{
    const int colours = 1 << bits;
    const int stride = (size.width() * bits + 31) / 32 * 4;
    const int offset = 54 + 4 * colours;
    QByteArray bmp = "BM" + le32(quint32(offset + stride * size.height())) + le32(0)
                     + le32(quint32(offset)) + le32(40) + le32(quint32(size.width()))
                     + le32(quint32(size.height())) + le16(1) + le16(bits) + le32(0)
                     + le32(0) + le32(2835) + le32(2835) + le32(0) + le32(0);
    for (int i = 0; i < colours; ++i)
        bmp += QByteArray(1, char(i * 7)) + char(255 - i * 3) + char(i * 13) + '\0';
    bmp.reserve(offset + stride * size.height());
    QByteArray row(stride, '\0');
    for (int y = 0; y < size.height(); ++y) {
        row.fill('\0');
        for (int x = 0; x < size.width(); ++x) {
            const int index = ((x / 9 + y / 7) ^ ((x * y) >> 14)) % colours;
            if (bits == 8)
                row[x] = char(index);
            else
                row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        bmp += row;
    }
    return bmp;
}

// A 65 MP RGB PNG (10000 x 6500) cut into about as many blocks as the
// check takes: a block of codes of its own for each 1024 bytes of rows (of
// a few values, so that zlib writes its own codes), each followed by the
// empty block of fixed codes a partial flush writes, as an encoder that
// flushes often does.
QByteArray pngOfMostBlocks()
{
    const QSize size(10000, 6500);
    const int rowBytes = 1 + 3 * size.width();
    QByteArray raw(rowBytes * size.height(), '\0');
    for (int y = 0; y < size.height(); ++y) {
        char *row = raw.data() + qint64(y) * rowBytes;
        for (int x = 1; x < rowBytes; ++x)
            row[x] = char((quint32(x * 2654435761u) ^ quint32(y * 40503u)) % 4 * 50);
    }
    z_stream stream{};
    deflateInit(&stream, 1);
    QByteArray out(int(deflateBound(&stream, uLong(raw.size())) + raw.size() / 64), '\0');
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const qint64 piece = 1024;
    for (qint64 at = 0; at < raw.size(); at += piece) {
        stream.next_in = reinterpret_cast<Bytef *>(raw.data() + at);
        stream.avail_in = uInt(qMin(piece, raw.size() - at));
        deflate(&stream, at + piece >= raw.size() ? Z_FINISH : Z_PARTIAL_FLUSH);
    }
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    const QByteArray header = be32(quint32(size.width())) + be32(quint32(size.height()))
                              + char(8) + char(2) + QByteArray(3, '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + wp::pngChunk("IHDR", header)
           + wp::pngChunk("IDAT", out) + wp::pngChunk("IEND", QByteArray());
}

// A photograph of `size` saved as an RGB PNG of `depth` bits a sample, of
// about `bytes`: soft light and a grain whose spread is the largest that a
// strip of it, compressed first, says keeps the file within that size.
QByteArray photographicPng(QSize size, int depth, qint64 bytes)
{
    const int top = (1 << depth) - 1;
    const auto photo = [top](int grain) {
        // The samples are asked for in order, so the grain runs on.
        return [top, grain, state = quint32(12345)](int x, int y, int c) mutable {
            state = state * 1664525u + 1013904223u;
            const int light = top / 3 + int(qint64(x / 16 + y / 16 + 40 * c) % 90 * top / 256);
            return qBound(0, light + int((state >> 8) % quint32(grain)) - grain / 2, top);
        };
    };
    int grain = 2;
    for (int next = 2; next < top; next = next * 9 / 8 + 1) {
        const QByteArray strip = realpictures::png(QSize(size.width(), 64), 2, depth, false, photo(next));
        if (strip.size() * qint64(size.height()) / 64 > bytes)
            break;
        grain = next;
    }
    return realpictures::png(size, 2, depth, false, photo(grain));
}

// An RGBA PNG of `size` whose samples are each one of seven values at
// random, at zlib's level 6: literals and short matches alternate, about 2.7
// bytes of rows a byte (7000 x 5900: 63 MiB).
QByteArray pngOfSevenValues(QSize size)
{
    return realpictures::png(
        size, 6, 8, false,
        [state = quint32(7)](int, int, int) mutable {
            state = state * 1664525u + 1013904223u;
            return int((state >> 16) % 7 * 40);
        },
        QByteArray(), 6);
}

const QVector<Row> builtFiles{
    {"PNG at its bound, kept data", wp::pngAtBounds},
    {"16-bit RGBA PNG, kept data", wp::deepPng},
    {"RLE BMP at its bound", wp::rleBmpAtBound},
    {"GIF of the most pixels", wp::largestGif},
    {"RLE8 BMP at the pixel bound, every row held", wp::rleBmpAtPixelBound},
    {"interlaced GIF at the pixel bound", wp::interlacedGifAtBound},
    {"5K screenshot BMP, 16-bit", wp::screenshot5kBmp},
    {"10 MP GIF", wp::tenMegapixelGif},
    {"12 MP GIF of dithered gradients", [] { return ditheredGif(QSize(4000, 3000)); }},
    // Frames of clear codes, at which giflib sets its table anew: past the
    // data bound of their pixels, up to it at the file bound, and of the
    // most a still frame may cost giflib (a million clear codes, 64 codes
    // counted as one more); 25 MP written "uncompressed" by an encoder, a
    // clear code every 2^codesize - 2 codes: of 4 colours (12.9 million),
    // of 256 (490,000).
    {"8 x 8 GIF in 31 MiB of clear codes",
     [] { return gifOfData(QSize(8, 8), clearsThenPixels(64, 31 * 1024 * 1024)); }},
    {"4000 x 5590 GIF of clear codes at the file bound",
     [] { return gifOfData(QSize(4000, 5590), clearsThenPixels(64, 4000 * 5590 * 3 / 2 + 4096)); }},
    {"1000 x 500 GIF cut a million times",
     [] { return gifOfData(QSize(1000, 500), clearsThenCodes(1000000 - 250000 - 500000 / 64, 500000)); }},
    {"uncompressed 25 MP GIF of 4 colours",
     [] { return gifOfData(QSize(5000, 5000), uncompressed4Colours(25000000)); }},
    {"uncompressed 25 MP GIF of 256 colours",
     [] {
         Codes codes(8);
         for (int i = 0; i < 25000000; ++i) {
             if (i % 254 == 0)
                 codes.put(256, 9);
             codes.put(i / 5000 % 256, 9);
         }
         const QSize size(5000, 5000);
         return "GIF89a" + le16(size.width()) + le16(size.height()) + QByteArray("\x87\0\0", 3)
                + QByteArray(768, '\x40') + ',' + le16(0) + le16(0) + le16(size.width())
                + le16(size.height()) + '\0' + codes.put(257, 9).data() + ';';
     }},
    // The last row's runs go over every row before it (as Qt's reader
    // writes them), each row written last at the end of the codes.
    {"RLE8 BMP at the pixel bound, runs over every row",
     [] {
         const QSize size(10000, 6500);
         QByteArray codes = QByteArray(2, '\0').repeated(size.height() - 1);
         for (qint64 run = 0; run * 255 < qint64(size.width()) * size.height(); ++run)
             codes += QByteArray(1, '\xff') + char(run % 200);
         return wp::rleBmp(size, codes + QByteArray("\0\1", 2));
     }},
    {"8K BMP of 8 bits", [] { return paletteBmp(QSize(7680, 4320), 8); }},
    {"65 MP BMP of 4 bits", [] { return paletteBmp(QSize(10000, 6500), 4); }},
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
    {"interlaced 16-bit 8192x4096 PNG",
     [] { return realpictures::png(QSize(8192, 4096), 2, 16, true,
                                   realpictures::gradient16(QSize(8192, 4096))); }},
    {"65 MP PNG of the most blocks", pngOfMostBlocks},
    // At the file bound (64 MiB).
    {"PNG of 64 MiB of 3-byte matches", [] { return wp::pngOfShortMatches(64 << 20); }},
    {"PNG of 64 MiB stored", [] { return wp::storedPng(64 << 20); }},
    {"RLE8 BMP of 64 MiB of runs of one", [] { return wp::rleBmpOfRunsOfOne(64 << 20); }},
    {"grainy JPEG at the pixel bound", wp::grainyJpegAtPixelBound},
    {"largest progressive CMYK of 64 MiB",
     [] { return wp::largestProgressiveCmykOf(64 << 20); }},
    {"65 MP BMP of 8 bits", [] { return paletteBmp(QSize(10000, 6500), 8); }},
    // Photographs saved as PNG: an 8K one (53 MiB) and a 12 MP one of
    // 16-bit samples (57 MiB).
    {"8K photographic PNG of 53 MiB",
     [] { return photographicPng(QSize(7680, 4320), 8, 53LL << 20); }},
    {"12 MP photographic PNG of 16 bits, 57 MiB",
     [] { return photographicPng(QSize(4000, 3000), 16, 57LL << 20); }},
    // A raw converter's 12 MP photograph of 16-bit samples with grain in
    // their low bits (59 MiB), which a cost estimate once refused.
    {"12 MP 16-bit PNG with grain, 59 MiB", realpictures::grain12mp16},
    // The codes that cost libpng's inflate and the check the most: of one
    // bit each, for the whole rows (31 MiB), or alternating literals and
    // matches up to the file bound.
    {"65 MP RGBA PNG of literals of one bit",
     [] { return wp::pngOfOneBitLiterals(QSize(10000, 6500), 6500LL * 40001); }},
    {"RGBA PNG of 63 MiB of seven values", [] { return pngOfSevenValues(QSize(7000, 5900)); }},
    // Blocks of their own codes, of full tables: as many as the pieces take
    // at 65 MP (decodecost::maxPngDynamicBlocks), and as many as its size
    // once took (one for each KiB and row), refused.
    {"65 MP RGB PNG in 19,000 blocks of their own codes",
     [] { return wp::pngOfBlocks(19000, 0, QSize(10000, 6500)); }},
    {"65 MP RGB PNG in 65,536 blocks of their own codes",
     [] { return wp::pngOfBlocks(65536, 0, QSize(10000, 6500)); }},
    {"65 MP RGB PNG in 196,999 blocks of their own codes",
     [] { return wp::pngOfBlocks(196999, 0, QSize(10000, 6500)); }},
};


// The built rows, then each JPEG in the folder PELMORA_BENCH_JPEGS names
// (photos as ImageMagick, jpegtran or cjpeg write them, which a benchmark
// cannot build), by its file name.
const QVector<Row> &filesOf()
{
    static const QVector<Row> all = [] {
        QVector<Row> rows = builtFiles;
        const QString folder = qEnvironmentVariable("PELMORA_BENCH_JPEGS");
        if (folder.isEmpty())
            return rows;
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
            const QString path = dir.filePath(name);
            static QList<QByteArray> names;
            names << name.toUtf8();
            rows.append({names.last().constData(), [path] {
                             QFile file(path);
                             return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                         }});
        }
        return rows;
    }();
    return all;
}

// Qt's reader decoding a JPEG at the wallpaper's size (the label's, as a
// scaled view asks it), its CPU the least of three runs: what the road's
// wallpaper is set beside.
double qtReaderSeconds(const QByteArray &bytes)
{
    double least = 1e9;
    for (int run = 0; run < 3; ++run) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        const QSize size = reader.size();
        reader.setScaledSize(size.scaled(wallpaperlabel::window, Qt::KeepAspectRatio));
        const double begin = cpuSeconds();
        const QImage image = reader.read();
        least = qMin(least, cpuSeconds() - begin);
        if (image.isNull())
            return -1;
    }
    return least;
}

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

    // A JPEG's wallpaper beside Qt's reader at the label's size.
    QByteArray beside;
    if (wallpaper && bytes.startsWith("\xff\xd8"))
        beside = QByteArray("  Qt's reader ") + QByteArray::number(qtReaderSeconds(bytes), 'f', 2)
                 + " s";
    std::printf("%-28s %-4s %5.1f MB  check %5.2f s  road %5.2f s (%d decodes)%s  "
                "peak +%4lld MB  held %4lld MB  stale after %5.3f s%s%s\n",
                row.name, wallpaper ? "wall" : "key", bytes.size() / 1e6, checked - start, full,
                decodes, shownOk ? "" : " REFUSED", peak / 1024, held / 1024, after,
                wentStale > 0 ? "" : " (ended first)", beside.constData());
    std::fflush(stdout);
}

} // namespace

class BenchPictureRoad : public QObject
{
    Q_OBJECT

private slots:
    void road_data();
    void road();
    void besideQtsReader_data();
    void besideQtsReader();
};

// One row per file and place ("bench_pictureroad road:'widest JPEG, wall'").
void BenchPictureRoad::road_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<bool>("wallpaper");
    for (int i = 0; i < filesOf().size(); ++i) {
        QTest::addRow("%s, key", filesOf()[i].name) << i << false;
        QTest::addRow("%s, wall", filesOf()[i].name) << i << true;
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
        measure(filesOf().at(file), wallpaper);
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
}

// The wallpaper's road beside Qt's reader decoding the same file at the
// wallpaper's size (QImageReader's scaled size, as an image viewer would
// ask), taken in turns in the same minute, the least of three each: the
// road's CPU over the reader's, and the peak memory of each (its first run)
// over what the process held with the file's bytes.
void BenchPictureRoad::besideQtsReader_data()
{
    road_data();
}

void BenchPictureRoad::besideQtsReader()
{
    QFETCH(int, file);
    QFETCH(bool, wallpaper);
    const QByteArray name(filesOf().at(file).name);
    // The rows of the photographs alone: PNG and BMP.
    if (!wallpaper || !(name.contains("PNG") || name.contains("BMP")))
        QSKIP("a wallpaper's PNG or BMP row");
    std::fflush(stdout);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const QByteArray bytes = filesOf().at(file).bytes();
        double road = 1e9;
        double qt = 1e9;
        bool shown = false;
        bool read = false;
        // Peak memory over what the process held, of each's first run.
        qint64 roadPeak = 0;
        qint64 qtPeak = 0;
        const auto peakOf = [](const std::function<void()> &work) {
            malloc_trim(0);
            const qint64 before = residentKilobytes();
            resetPeakMemory();
            work();
            return statusKilobytes("VmHWM:") - before;
        };
        for (int run = 0; run < 3; ++run) {
            double begin = cpuSeconds();
            const qint64 roadHeld = peakOf([&] {
                shown = pictureroad::forWallpaper(bytes, wallpaperlabel::view,
                                                  wallpaperlabel::nineAlignments,
                                                  [] { return true; })
                            .taken();
            });
            road = qMin(road, cpuSeconds() - begin);
            begin = cpuSeconds();
            const qint64 qtHeld = peakOf([&] {
                QBuffer buffer;
                buffer.setData(bytes);
                buffer.open(QIODevice::ReadOnly);
                QImageReader reader(&buffer);
                reader.setScaledSize(wallpaperlabel::view.label);
                read = !reader.read().isNull();
            });
            qt = qMin(qt, cpuSeconds() - begin);
            if (run == 0) {
                roadPeak = roadHeld;
                qtPeak = qtHeld;
            }
        }
        double load = 0;
        getloadavg(&load, 1);
        std::printf("%-44s road %5.2f s +%4lld MB%s  Qt's reader at %dx%d %5.2f s +%4lld MB%s  "
                    "ratio %4.2f  load %.0f\n",
                    name.constData(), road, roadPeak / 1024, shown ? "" : " REFUSED",
                    wallpaperlabel::view.label.width(), wallpaperlabel::view.label.height(), qt,
                    qtPeak / 1024, read ? "" : " (no picture)", road / qt, load);
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
}

QTEST_GUILESS_MAIN(BenchPictureRoad)
#include "bench_pictureroad.moc"
