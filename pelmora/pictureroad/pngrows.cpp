#include "pictureroad/pngrows.h"

#include "pictureroad/picturecheck.h"

#include <cstring>
#include <memory>
#include <vector>

#include <png.h>

namespace pngrows {

namespace {

struct Reader
{
    SourceReader *file = nullptr;
    const std::function<bool()> *wanted = nullptr;
    bool stopped = false;
};

void readBytes(png_structp png, png_bytep out, size_t length)
{
    auto *reader = static_cast<Reader *>(png_get_io_ptr(png));
    if (!(*reader->wanted)()) {
        reader->stopped = true;
        png_error(png, "stopped");
    }
    if (reader->file->take(reinterpret_cast<char *>(out), qint64(length)) != qint64(length))
        png_error(png, "cut short");
}

[[noreturn]] void fail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// libpng's warnings (a bad ancillary chunk) say nothing the picture shows.
void quiet(png_structp, png_const_charp) {}

// What the decode holds: made before libpng may jump out of run().
struct Held
{
    std::unique_ptr<RowSink> sink;
    std::vector<QRgb> pixels; // a row as libpng gives it
};

// The pass itself; only plain values live in its frame, as libpng's errors
// and stops leave it by longjmp. True when every row the sink needs came.
bool run(png_structp png, png_infop info, Held *held, const QList<QRect> *parts,
         const QSize *area, bool asQt, const std::function<bool()> *wanted)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    // The chunks Qt's reader keeps as text or a colour space (which it does
    // not apply to the pixels): passed over unread.
    static const png_byte skipped[] = "iCCP\0iTXt\0tEXt\0zTXt\0sPLT\0eXIf\0tIME\0hIST\0pCAL\0sCAL\0";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, skipped,
                                int(sizeof(skipped) / 5));
    png_read_info(png, info);
    const int width = int(png_get_image_width(png, info));
    const int height = int(png_get_image_height(png, info));
    const int colourType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    const bool interlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
    png_set_expand(png);
    if (!(colourType & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(png);
    // 16-bit samples rounded to the nearest 8-bit value, as Qt converts
    // the 64-bit pixels its reader gives.
    if (depth == 16)
        png_set_scale_16(png);
    // Every pixel as QRgb's own bytes.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
#else
    png_set_swap_alpha(png);
    png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
#endif
    png_read_update_info(png, info);
    if (png_get_channels(png, info) != 4 || png_get_bit_depth(png, info) != 8)
        return false;
    const QSize size(width, height);
    held->sink = std::make_unique<RowSink>(size, *parts, *area, alpha, interlaced,
                                           asQt && depth == 8 && !interlaced);
    RowSink &sink = *held->sink;
    held->pixels.resize(size_t(width));
    QRgb *pixels = held->pixels.data();
    const auto raw = reinterpret_cast<png_bytep>(pixels);
    if (!interlaced) {
        for (int y = 0; y <= sink.lastRow(); ++y) {
            if (!(*wanted)())
                return false;
            png_read_row(png, raw, nullptr);
            if (sink.wants(y))
                sink.add(y, pixels);
        }
        return true;
    }
    // Each pass is a picture of its own rows, every pixel in one of them;
    // libpng passes over those of no pixels.
    for (int pass = 0; pass < 7; ++pass) {
        const int columns = int(PNG_PASS_COLS(png_uint_32(width), pass));
        const int rows = int(PNG_PASS_ROWS(png_uint_32(height), pass));
        if (columns == 0 || rows == 0)
            continue;
        for (int r = 0; r < rows; ++r) {
            if (!(*wanted)())
                return false;
            png_read_row(png, raw, nullptr);
            const int y = int(PNG_PASS_START_ROW(pass) + r * PNG_PASS_ROW_OFFSET(pass));
            if (sink.wants(y))
                sink.put(y, int(PNG_PASS_START_COL(pass)), int(PNG_PASS_COL_OFFSET(pass)),
                         pixels, columns);
        }
    }
    return true;
}

} // namespace

bool qtScalesAsItReads(const PictureSource &file, const QSize &scaled)
{
    // The header follows the signature and the chunk's length and type:
    // the width, the height, the depth, colour type, compression, filter
    // and interlace.
    QByteArray bytes(29, Qt::Uninitialized);
    if (file.read(0, bytes.data(), bytes.size()) != bytes.size())
        return false;
    const auto be32 = [&bytes](int at) {
        return qint64(uchar(bytes.at(at))) << 24 | uchar(bytes.at(at + 1)) << 16
               | uchar(bytes.at(at + 2)) << 8 | uchar(bytes.at(at + 3));
    };
    const int colourType = bytes.at(25);
    return scaled.width() <= be32(16) && scaled.height() <= be32(20) && bytes.at(24) == 8
           && (colourType == 2 || colourType == 6) && bytes.at(28) == 0;
}

DecodedRows decodePng(const PictureSource &file, const QList<QRect> &parts,
                      const std::function<bool()> &wanted, const QSize &area, Area how)
{
    DecodedRows out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, quiet);
    if (!png)
        return out;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return out;
    }
    SourceReader bytes(file);
    Reader reader;
    reader.file = &bytes;
    reader.wanted = &wanted;
    png_set_read_fn(png, &reader, readBytes);
    // libpng's own bounds: the sides the check takes, no chunk cached (an
    // sPLT, text or unknown chunk is passed over unread), and the memory of
    // a chunk read whole: none is here but its small fixed ones (a palette,
    // 768 bytes), so 64 KiB, far from its default of 8 MB.
    png_set_user_limits(png, picturecheck::maxSide, picturecheck::maxSide);
    png_set_chunk_cache_max(png, 1);
    png_set_chunk_malloc_max(png, 64 * 1024);
    Held held;
    const bool done = run(png, info, &held, &parts, &area, how == Area::AsQtReader, &wanted);
    png_destroy_read_struct(&png, &info, nullptr);
    out.stopped = reader.stopped || !wanted();
    if (done && !out.stopped) {
        const DecodedRows rows = held.sink->rows();
        out.parts = rows.parts;
        out.area = rows.area;
    }
    return out;
}

} // namespace pngrows
