#include "pictureroad/pngrows.h"

#include "pictureroad/decodecost.h"
#include "pictureroad/deflatecount.h"
#include "pictureroad/picturecheck.h"

#include <QtEndian>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <png.h>

namespace pngrows {

namespace {

// Where counting a PNG's image data of up to `bytes` inflated bytes (of
// `rows` rows) stops (deflatecount.h says what each kind of block costs
// zlib; decodecost.h, what each bound lets through). Real encoders end a
// block after thousands of codes (zlib when its buffer of codes is full:
// 16,383 at every level and strategy, 511 at its memory level 3), or at
// most at every row, and write codes of their own only where they are
// shorter than the fixed ones: 64 blocks and one for each 256 bytes and two
// for each row are taken, of which 64, one for each 1024 bytes and one for
// each row of their own codes, and no more than maxPngDynamicBlocks; and no
// more than maxPngCodes codes.
deflatecount::Limits limitsFor(qint64 bytes, qint64 rows)
{
    return {bytes, 64 + bytes / 256 + 2 * rows,
            qMin(64 + bytes / 1024 + rows, decodecost::maxPngDynamicBlocks),
            decodecost::maxPngCodes};
}

// What libpng inflates the image data to: a filter byte and the packed
// pixels of each row, of each of the seven passes when interlaced.
struct Rows
{
    qint64 bytes = 0;
    qint64 count = 0;
};

// `header`: the 13 bytes of IHDR's data.
Rows pngRows(const unsigned char *header)
{
    // libpng refuses a side over a million; past it the count only has to hold.
    const qint64 width = qMin<quint32>(qFromBigEndian<quint32>(header), 1u << 24);
    const qint64 height = qMin<quint32>(qFromBigEndian<quint32>(header + 4), 1u << 24);
    const int depth = header[8];
    const int colourType = header[9];
    const bool interlaced = header[12] != 0;
    const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    // Depths libpng does not take are counted as the deepest.
    const bool known = depth == 1 || depth == 2 || depth == 4 || depth == 8;
    const qint64 bits = channels * qint64(known ? depth : 16);
    Rows rows;
    const auto add = [bits, &rows](qint64 w, qint64 h) {
        if (w > 0 && h > 0) {
            rows.bytes += h * (1 + (w * bits + 7) / 8);
            rows.count += h;
        }
    };
    if (!interlaced) {
        add(width, height);
        return rows;
    }
    static const int startX[7] = {0, 4, 0, 2, 0, 1, 0};
    static const int startY[7] = {0, 0, 4, 0, 2, 0, 1};
    static const int stepX[7] = {8, 8, 4, 4, 2, 2, 1};
    static const int stepY[7] = {8, 8, 8, 4, 4, 2, 2};
    for (int pass = 0; pass < 7; ++pass)
        add((width - startX[pass] + stepX[pass] - 1) / stepX[pass],
            (height - startY[pass] + stepY[pass] - 1) / stepY[pass]);
    return rows;
}

// The bounds of a PNG's image data, kept as libpng reads the file: libpng
// reads it front to back through readBytes, the signature, then each
// chunk's length and type, its data and its check value, and every byte it
// is given passes here first. The data of the IDAT chunks, one zlib stream
// however many they are, is counted as it passes (deflatecount.h), before
// zlib inflates it, against the limits the header (the first chunk's data)
// sets.
class ImageDataCount
{
public:
    // Walks the next `count` bytes of the file: false once a count of the
    // image data is over its limit (whyNot() then says which).
    bool pass(const unsigned char *bytes, qint64 count)
    {
        while (count > 0) {
            const qint64 step = qMin(left, count);
            if (part == Part::ChunkHead) {
                std::memcpy(head + (8 - left), bytes, size_t(step));
            } else if (part == Part::Data && isType("IHDR") && chunks == 1) {
                const qint64 at = qint64(sizeof header) - headerLeft;
                const qint64 kept = qMin(step, headerLeft);
                std::memcpy(header + at, bytes, size_t(kept));
                headerLeft -= kept;
            } else if (part == Part::Data && isType("IDAT")) {
                if (!counter) {
                    limits = limitsOf(header);
                    counter.emplace(limits);
                }
                counter->feed(reinterpret_cast<const char *>(bytes), step);
                if (counter->over())
                    return false;
            }
            bytes += step;
            count -= step;
            left -= step;
            while (left == 0)
                next();
        }
        return true;
    }

    // Why the image data is refused, once a count is over its limit.
    const char *whyNot() const
    {
        const deflatecount::Counted &counted = counter->counted();
        if (counted.bytes > limits.bytes)
            return decodecost::dataTooLong;
        if (counted.blocks > limits.blocks || counted.dynamicBlocks > limits.dynamicBlocks)
            return decodecost::tooManyPieces;
        return decodecost::tooManyCodes;
    }

private:
    enum class Part { Signature, ChunkHead, Data, CheckValue };

    bool isType(const char *type) const { return std::memcmp(head + 4, type, 4) == 0; }

    // On to the part after the one walked whole.
    void next()
    {
        switch (part) {
        case Part::Signature:
        case Part::CheckValue:
            part = Part::ChunkHead;
            left = 8;
            break;
        case Part::ChunkHead:
            part = Part::Data;
            left = qFromBigEndian<quint32>(head);
            ++chunks;
            break;
        case Part::Data:
            part = Part::CheckValue;
            left = 4;
            break;
        }
    }

    static deflatecount::Limits limitsOf(const unsigned char *header)
    {
        const Rows rows = pngRows(header);
        return limitsFor(rows.bytes + decodecost::maxPngExtraBytes, rows.count);
    }

    Part part = Part::Signature;
    qint64 left = 8; // of the part
    unsigned char head[8] = {}; // the chunk's length and type
    int chunks = 0;             // begun
    // IHDR's data as libpng read it (libpng refuses a file of no IHDR first
    // before it reads any image data).
    unsigned char header[13] = {};
    qint64 headerLeft = 13;
    deflatecount::Limits limits{0, 0, 0};
    std::optional<deflatecount::Counter> counter;
};

struct Reader
{
    SourceReader *file = nullptr;
    const std::function<bool()> *wanted = nullptr;
    bool stopped = false;
    ImageDataCount imageData;
    const char *whyNot = nullptr; // the bound the image data went over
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
    // Counted before libpng has them: zlib never inflates the piece of the
    // image data that goes over a bound.
    if (!reader->imageData.pass(out, qint64(length))) {
        reader->whyNot = reader->imageData.whyNot();
        png_error(png, reader->whyNot);
    }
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
    if (reader.whyNot && !out.stopped)
        out.whyNot = QString::fromLatin1(reader.whyNot);
    if (done && !out.stopped) {
        const DecodedRows rows = held.sink->rows();
        out.parts = rows.parts;
        out.area = rows.area;
    }
    return out;
}

} // namespace pngrows
