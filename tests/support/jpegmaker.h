#ifndef JPEGMAKER_H
#define JPEGMAKER_H

// JPEGs written with libjpeg as cameras and image editors write photographs
// (baseline or progressive by libjpeg's own script, colour at half size
// (4:2:0) or full (4:4:4)), their rows made as they are written, so that a
// 48-megapixel file is made without holding its picture. The pictures real
// players choose and the check once refused: a phone's 48 MP photo, a
// 24 MP photo saved progressive, a 6 MP progressive photo at full colour,
// an 8K x 4K wallpaper photo; and a photo's Exif orientation, which says how
// its stored rows turn to show it upright.

#include <QByteArray>
#include <QSize>
#include <QtGlobal>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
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

// A screenshot of sharp black text on white, as a document or a terminal
// shows it: lines of letters 11 pixels apart, each a stem of one or two
// pixels and a bar across its top or its foot, which the JPEG keeps sharp
// and a scaled decode keeps sharper than an average of the full size does.
inline void textRow(int y, int width, JSAMPLE *row)
{
    const int top = 10 + (y - 10) / 22 * 22;
    const int dy = y - top;
    for (int x = 0; x < width; ++x) {
        bool ink = false;
        if (y >= 10 && x >= 8 && dy < 14) {
            const int left = 8 + (x - 8) / 11 * 11;
            const int dx = x - left;
            const int letter = (left / 11 + top / 22) % 4;
            ink = dx == 0 || (dx == 1 && (letter & 1)) || (dx < 8 && dy == ((letter & 2) ? 0 : 13));
        }
        const JSAMPLE level = ink ? 0 : 255;
        row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = level;
    }
}

// The bytes of a JPEG of `size` of `components` samples a pixel in
// `colourSpace`, libjpeg's defaults at `quality` changed by `setUp`, each
// row filled by `fill` (its y and its samples).
inline QByteArray compressed(const QSize &size, int components, J_COLOR_SPACE colourSpace,
                             int quality,
                             const std::function<void(jpeg_compress_struct &)> &setUp,
                             const std::function<void(int y, JSAMPLE *row)> &fill)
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
    info.input_components = components;
    info.in_color_space = colourSpace;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    setUp(info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(size.width()) * size_t(components));
    JSAMPROW rowPointer[1] = {row.data()};
    while (info.next_scanline < info.image_height) {
        fill(int(info.next_scanline), row.data());
        jpeg_write_scanlines(&info, rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char *>(out), int(outSize));
    std::free(out);
    return bytes;
}

// The bytes of a JPEG of `size` whose rows `rows` makes.
inline QByteArray written(const QSize &size, bool progressive, bool fullColour,
                          RowMaker rows = photoRow, int quality = 90)
{
    return compressed(
        size, 3, JCS_RGB, quality,
        [&](jpeg_compress_struct &info) {
            if (fullColour)
                info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
            if (progressive)
                jpeg_simple_progression(&info);
        },
        [&](int y, JSAMPLE *row) { rows(y, size.width(), row); });
}

// A CMYK photograph of varied colours, as a print workflow writes one
// (libjpeg's CMYK with Adobe's marker; progressive when told): the photo's
// colours inverted into cyan, magenta and yellow, over a key that runs
// from light to dark across the picture.
inline QByteArray cmykPhoto(const QSize &size, bool progressive)
{
    std::vector<JSAMPLE> rgb(size_t(size.width()) * 3);
    return compressed(
        size, 4, JCS_CMYK, 90,
        [&](jpeg_compress_struct &info) {
            if (progressive)
                jpeg_simple_progression(&info);
        },
        [&](int y, JSAMPLE *row) {
            photoRow(y, size.width(), rgb.data());
            for (int x = 0; x < size.width(); ++x) {
                for (int c = 0; c < 3; ++c)
                    row[size_t(4 * x + c)] = JSAMPLE(255 - rgb[size_t(3 * x + c)] / 2 - 60 * c);
                row[size_t(4 * x + 3)] = JSAMPLE(40 + 200 * x / qMax(1, size.width() - 1));
            }
        });
}

// A sequential photograph whose Huffman codes are all 16 bits long, the
// longest a JPEG has: short codes given to symbols no block uses, so that
// every code a decoder reads is past the table it looks up the first 8
// bits in.
inline QByteArray deepCodesPhoto(const QSize &size)
{
    return compressed(
        size, 3, JCS_RGB, 90,
        [](jpeg_compress_struct &info) {
            // DC: unused sizes 12 to 14 at 1 to 3 bits, every size used at 16.
            // AC: unused runs of nothing (0x10 to 0x80) at 1 to 8 bits, every
            // symbol a block uses (runs 0 to 15 of sizes 1 to 10, the end of block
            // and the run of 16 zeros) at 16.
            for (int t = 0; t < 2; ++t) {
                JHUFF_TBL *dc = info.dc_huff_tbl_ptrs[t];
                std::memset(dc->bits, 0, sizeof(dc->bits));
                int n = 0;
                for (int length = 1; length <= 3; ++length) {
                    dc->bits[length] = 1;
                    dc->huffval[n++] = UINT8(11 + length);
                }
                dc->bits[16] = 12;
                for (int v = 0; v < 12; ++v)
                    dc->huffval[n++] = UINT8(v);
                JHUFF_TBL *ac = info.ac_huff_tbl_ptrs[t];
                std::memset(ac->bits, 0, sizeof(ac->bits));
                n = 0;
                for (int length = 1; length <= 8; ++length) {
                    ac->bits[length] = 1;
                    ac->huffval[n++] = UINT8(length << 4);
                }
                ac->bits[16] = 162;
                ac->huffval[n++] = 0x00;
                ac->huffval[n++] = 0xf0;
                for (int run = 0; run < 16; ++run) {
                    for (int bits = 1; bits <= 10; ++bits)
                        ac->huffval[n++] = UINT8(run << 4 | bits);
                }
            }
        },
        [&](int y, JSAMPLE *row) { photoRow(y, size.width(), row); });
}

// The TIFF structure of an Exif block as a camera writes IFD0: its make,
// its orientation (`orientation`: 1 to 8, or whatever a hostile file holds)
// as one SHORT, and where its Exif sub-directory lies (one of no entries),
// in Motorola's byte order (big-endian, "MM") or Intel's ("II").
inline QByteArray exifTiff(int orientation, bool motorola = true)
{
    QByteArray tiff;
    const auto put = [&tiff, motorola](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            const int shift = 8 * (motorola ? bytes - 1 - i : i);
            tiff += char((value >> shift) & 0xff);
        }
    };
    // An entry: its tag, type, count, then its value where it fits in 4
    // bytes (a SHORT in the first two), else where it lies.
    const auto entry = [&put](quint32 tag, quint32 type, quint32 count, quint32 value) {
        put(tag, 2);
        put(type, 2);
        put(count, 4);
        put(value, type == 3 ? 2 : 4);
        if (type == 3)
            put(0, 2);
    };
    const quint32 make = 8 + 2 + 3 * 12 + 4; // past IFD0
    tiff += motorola ? "MM" : "II";
    put(42, 2);
    put(8, 4); // IFD0 right after the header
    put(3, 2);
    entry(0x010f, 2, 6, make);                          // ASCII
    entry(0x0112, 3, 1, quint32(orientation) & 0xffff); // SHORT
    entry(0x8769, 4, 1, make + 6);                      // LONG
    put(0, 4); // no next directory
    tiff += QByteArray("Phone\0", 6);
    put(0, 2); // the Exif sub-directory: no entries
    put(0, 4);
    return tiff;
}

// A JPEG's bytes with an APP1 segment holding `tiff` as Exif ("Exif\0\0"
// and the TIFF structure) right after its SOI, where phones write it.
inline QByteArray withExif(const QByteArray &jpeg, const QByteArray &tiff)
{
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = payload.size() + 2;
    return jpeg.left(2) + "\xff\xe1" + char(length >> 8) + char(length & 0xff) + payload
           + jpeg.mid(2);
}

// The pictures of players' that the check once refused or decoded at their
// full size for every view.
inline QByteArray phonePhoto() { return written(QSize(8064, 6048), false, false); }
inline QByteArray progressivePhoto() { return written(QSize(6000, 4000), true, false); }
inline QByteArray progressiveFullColour() { return written(QSize(3000, 2000), true, true); }
inline QByteArray wallpaperPhoto() { return written(QSize(8192, 4096), false, false); }
// The 48 MP phone photo taken upright: stored on its side, its Exif
// orientation 6 (turned a quarter clockwise to show).
inline QByteArray uprightPhonePhoto() { return withExif(phonePhoto(), exifTiff(6)); }

} // namespace jpegmaker

#endif
