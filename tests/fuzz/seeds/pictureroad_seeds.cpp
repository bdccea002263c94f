// Writes the seeds of the whole-road fuzz target: the tests' worst pictures
// (worstpictures.h) in the shapes that cost the road the most, their coded
// data left out so that each fits the target's input length (libjpeg decodes
// a scan without data as zeros, over the whole picture the header declares),
// and photographs libjpeg writes as cameras do, small (the fuzzer changes
// their sizes and scans). Run from the top of the tree:
//   cmake --build build-fuzz --target pictureroad_seeds
//   build-fuzz/pictureroad_seeds tests/fuzz/corpus/pictureroad

#include "jpegmaker.h"
#include "worstpictures.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

namespace {

bool write(const QString &folder, const char *name, const QByteArray &bytes)
{
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", name);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pictureroad_seeds FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    namespace wp = worstpictures;
    using namespace wp::jpeg;
    const QVector<QSize> halfColour{QSize(2, 2), QSize(1, 1), QSize(1, 1)};
    const QVector<QSize> cmyk{{2, 2}, {1, 1}, {1, 2}, {1, 1}};
    const struct
    {
        const char *name;
        QByteArray bytes;
    } seeds[] = {
        // The worst JPEGs' shapes: the most scans as they are (no data), the
        // largest progressive and the widest without their data.
        {"most-scans.jpg", wp::mostScansJpeg()},
        {"largest-progressive-cmyk.jpg",
         file(0xc2, QSize(3000, 3000), flat(4), costliestScans(4, 56, 0), everyMcuRestarts())},
        // The largest progressive grey's scans on a ninth of its blocks: at
        // its full size one unit costs this sanitized build 45 s on a busy
        // machine (220 s on a very busy one); the fuzzer grows sizes.
        {"progressive-grey-scans.jpg",
         file(0xc2, QSize(2000, 2000), flat(1), costliestScans(1, 14, 0), everyMcuRestarts())},
        {"most-refined.jpg", file(0xc2, QSize(4096, 4096), flat(1), acRefinements(15, 32, 1),
                                  QByteArray(), 0xe0)},
        {"widest-cmyk.jpg",
         file(0xc0, QSize(16384, 2048), flat(4), {{{0, 1, 2, 3}, 0, 63, 0, 0, QByteArray()}})},
        // Sequential pictures of the most pixels, declared, at the
        // samplings cameras write and of CMYK.
        {"most-pixels-420.jpg",
         file(0xc0, QSize(9248, 6942), halfColour, {{{0, 1, 2}, 0, 63, 0, 0, QByteArray()}})},
        {"cmyk-sampled.jpg",
         file(0xc0, QSize(2400, 1400), cmyk, {{{0, 1, 2, 3}, 0, 63, 0, 0, QByteArray(64, '\0')}},
              QByteArray(), 0x01, 255)},
        // Photographs as libjpeg writes them.
        {"photo-baseline.jpg", jpegmaker::written(QSize(40, 24), false, false)},
        {"photo-progressive.jpg", jpegmaker::written(QSize(40, 24), true, false)},
        {"photo-progressive-444.jpg", jpegmaker::written(QSize(24, 16), true, true)},
        // The other readers' worst: the GIF of the most pixels as it is.
        {"most-pixels.gif", wp::largestGif()},
        {"rle-bmp.bmp", wp::rleBmp(QSize(2048, 2048), QByteArray("\0\1", 2))},
        // Rows out of order: an interlaced GIF, an RLE BMP whose last row's
        // runs go on over every row before.
        {"interlaced.gif", wp::stillGif(QSize(2000, 1500), true)},
        {"rle-runs-past-rows.bmp",
         wp::rleBmp(QSize(300, 40), QByteArray(2, '\0').repeated(39)
                                        + QByteArray("\xff\x07\xff\x09", 4).repeated(24)
                                        + QByteArray("\0\1", 2))},
        {"png-rows.png", wp::png(QSize(64, 64))},
        // A photo turned by an eXIf after its image data, as ImageMagick
        // writes it.
        {"png-exif-after-data.png",
         [] {
             const QByteArray plain = wp::png(QSize(48, 32));
             return plain.left(plain.size() - 12) + wp::pngChunk("eXIf", jpegmaker::exifTiff(6))
                    + plain.right(12);
         }()},
    };
    for (const auto &seed : seeds) {
        if (!write(folder, seed.name, seed.bytes))
            return 1;
        std::printf("%-32s %8d bytes\n", seed.name, int(seed.bytes.size()));
    }
    return 0;
}
