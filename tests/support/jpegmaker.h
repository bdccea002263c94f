#ifndef JPEGMAKER_H
#define JPEGMAKER_H

// JPEGs written with libjpeg as cameras and image editors write photographs
// (baseline or progressive by libjpeg's own script, colour at half size
// (4:2:0) or full (4:4:4)), their rows made as they are written, so that a
// 48-megapixel file is made without holding its picture. The pictures real
// players choose and the check once refused: a phone's 48 MP photo, a
// 24 MP photo saved progressive, a 6 MP progressive photo at full colour,
// an 8K x 4K wallpaper photo.

#include <QByteArray>
#include <QSize>
#include <QtGlobal>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace jpegmaker {

// The pixels of a picture, a row at a time: `row` holds width x 3 samples
// (RGB) to fill for row `y`.
using RowMaker = void (*)(int y, int width, JSAMPLE *row);

// A photograph's pixels: soft gradients of light and colour over the whole
// picture, with a little grain, which a q90 JPEG codes in about 1.3 bits a
// pixel as a camera's photo.
inline void photoRow(int y, int width, JSAMPLE *row)
{
    quint32 grain = quint32(y) * 2654435761u + 1u;
    for (int x = 0; x < width; ++x) {
        grain = grain * 1664525u + 1013904223u;
        const int n = int(grain >> 28) - 8; // -8..7
        const double light = 110 + 90 * std::sin(x * 0.0031) * std::cos(y * 0.0043);
        const int r = int(light + 40 * std::sin((x + y) * 0.0017)) + n;
        const int g = int(light + 30 * std::cos(x * 0.0023 - y * 0.0011)) + n;
        const int b = int(light + 50 * std::sin((x - y) * 0.0029)) + n;
        row[3 * x] = JSAMPLE(qBound(0, r, 255));
        row[3 * x + 1] = JSAMPLE(qBound(0, g, 255));
        row[3 * x + 2] = JSAMPLE(qBound(0, b, 255));
    }
}

// The bytes of a JPEG of `size` whose rows `rows` makes.
inline QByteArray written(const QSize &size, bool progressive, bool fullColour,
                          RowMaker rows = photoRow, int quality = 90)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (fullColour)
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(size.width()) * 3);
    JSAMPROW rowPointer[1] = {row.data()};
    while (info.next_scanline < info.image_height) {
        rows(int(info.next_scanline), size.width(), row.data());
        jpeg_write_scanlines(&info, rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char *>(out), int(outSize));
    std::free(out);
    return bytes;
}

// The pictures of players' that the check once refused or decoded at their
// full size for every view.
inline QByteArray phonePhoto() { return written(QSize(8064, 6048), false, false); }
inline QByteArray progressivePhoto() { return written(QSize(6000, 4000), true, false); }
inline QByteArray progressiveFullColour() { return written(QSize(3000, 2000), true, true); }
inline QByteArray wallpaperPhoto() { return written(QSize(8192, 4096), false, false); }

} // namespace jpegmaker

#endif
