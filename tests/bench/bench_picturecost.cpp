// What a chosen picture costs to check and decode: each row in a process of
// its own (so one row's memory does not hide another's), built there, then
// checked as a key or wallpaper picture and, when taken, decoded as the
// window does: at the key's fit size, or the part a 1211 x 695 wallpaper
// shows. Printed per row: the file's size, the check's verdict and CPU
// seconds, the decode's CPU seconds, and the peak resident memory over what
// the process held with the bytes built (the kernel's high-water mark, reset
// before the check). The aim: at most 3 s of CPU and 100 MB with the file's
// own bytes for any picture taken.
//
// The rows: the costliest files each bound takes (worstpictures.h), and
// files past the bounds that cost seconds before those bounds were drawn.

#include "logic/picturecheck.h"
#include "logic/pictureshow.h"
#include "processcost.h"
#include "worstpictures.h"

#include <QFile>
#include <QtTest>

#include <functional>
#include <malloc.h>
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
        {"PNG: text, profile, kept data", key, wp::pngAtBounds},
        {"PNG: text, profile, kept data", wall, wp::pngAtBounds},
        {"16-bit RGBA PNG: text, profile, kept data", key, wp::deepPng},
        {"16-bit RGBA PNG: text, profile, kept data", wall, wp::deepPng},
        {"RLE BMP at its bound", key, wp::rleBmpAtBound},
        {"RLE BMP at its bound", wall, wp::rleBmpAtBound},
        {"GIF of the most pixels", key, wp::largestGif},
        {"GIF of the most pixels", wall, wp::largestGif},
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
    QSize shown;
    if (picture) {
        const pictureshow::Decode how = row.use == Use::Key
            ? pictureshow::fitted(picturecheck::fittedToKeyWidth(picture->size))
            : pictureshow::placed(picture->size, QSize(1211, 695), Qt::AlignCenter);
        shown = pictureshow::decode(picture->bytes, picture->format, how).size();
    }
    const double decoded = cpuSeconds();
    const qint64 peak = statusKilobytes("VmHWM:") - before;
    std::printf(
        "%-42s %-4s %6.1f MB  check %5.2f s %-32s decode %5.2f s %4dx%-4d  peak +%4lld MB\n",
        row.name, row.use == Use::Key ? "key" : "wall", bytes.size() / 1e6, checked - start,
        qPrintable(picture ? QStringLiteral("taken") : picture.whyNot()), decoded - checked,
        shown.width(), shown.height(), peak / 1024);
    std::fflush(stdout);
}

} // namespace

class BenchPictureCost : public QObject {
    Q_OBJECT

private slots:
    void cost_data();
    void cost();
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
    std::fflush(stdout);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        measure(rows().at(row));
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
}

QTEST_GUILESS_MAIN(BenchPictureCost)
#include "bench_picturecost.moc"
