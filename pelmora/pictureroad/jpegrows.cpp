#include "pictureroad/jpegrows.h"

#include "pictureroad/picturesource.h"
#include "pictureroad/rowsink.h"

#include <QtMath>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include <jpeglib.h>
// libjpeg's own modules (its decoder of an MCU, its coefficient buffer),
// which the twin below takes its coefficients through.
extern "C" {
#include <jpegint.h>
}

namespace jpegrows {

namespace {

struct Errors
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool stopped = false;
};

struct Source
{
    jpeg_source_mgr pub;
    SourceReader *reader = nullptr;
    const std::function<bool()> *wanted = nullptr;
    JOCTET end[2] = {0xff, JPEG_EOI};
};

struct Progress
{
    jpeg_progress_mgr pub;
    const std::function<bool()> *wanted = nullptr;
};

[[noreturn]] void fail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Errors *>(info->err)->jump, 1);
}

[[noreturn]] void stop(j_common_ptr info)
{
    reinterpret_cast<Errors *>(info->err)->stopped = true;
    fail(info);
}

// libjpeg's warnings (a file cut short, a corrupt segment) say nothing the
// picture does not show: Qt's reader goes on as libjpeg does.
void quiet(j_common_ptr) {}

void initSource(j_decompress_ptr) {}

// The next chunk of the file, read as libjpeg asks (it never reads a chunk
// again once it asks for the next); past the end, or once the file fails
// to read, an end marker, as Qt's reader gives libjpeg when its device has
// no more.
boolean fillInput(j_decompress_ptr info)
{
    auto *source = reinterpret_cast<Source *>(info->src);
    if (!(*source->wanted)())
        stop(reinterpret_cast<j_common_ptr>(info));
    const QByteArray &chunk = source->reader->next();
    if (chunk.isEmpty()) {
        source->pub.next_input_byte = source->end;
        source->pub.bytes_in_buffer = 2;
        return TRUE;
    }
    source->pub.next_input_byte = reinterpret_cast<const JOCTET *>(chunk.constData());
    source->pub.bytes_in_buffer = size_t(chunk.size());
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count)
{
    auto *source = reinterpret_cast<Source *>(info->src);
    if (count <= 0)
        return;
    if (size_t(count) <= source->pub.bytes_in_buffer) {
        source->pub.next_input_byte += count;
        source->pub.bytes_in_buffer -= size_t(count);
        return;
    }
    const bool atEnd = source->pub.next_input_byte == source->end;
    const qint64 past = count - qint64(source->pub.bytes_in_buffer);
    source->pub.bytes_in_buffer = 0;
    if (!atEnd)
        source->reader->skip(past);
}

void termSource(j_decompress_ptr) {}

void askWanted(j_common_ptr info)
{
    if (!(*reinterpret_cast<Progress *>(info->progress)->wanted)())
        stop(info);
}

// How libjpeg gives a row: grey, one byte a pixel; RGB as QRgb's own
// bytes (its colour conversion, to the same values as to RGB); RGB of three
// bytes a pixel; or CMYK, four bytes, converted here.
enum class Samples { Grey, Qrgb, Rgb, Cmyk };

// Qt's reader's colour conversion: RGB as it is, grey as it is, and CMYK
// (which libjpeg gives as Adobe writes it, inverted) by its key; into
// `format`'s pixels (grey into grey).
void convert(uchar *out, const JSAMPLE *row, int left, int width, Samples samples,
             QImage::Format format)
{
    switch (samples) {
    case Samples::Grey: {
        const JSAMPLE *in = row + left;
        if (format == QImage::Format_Grayscale8) {
            std::memcpy(out, in, size_t(width));
            return;
        }
        auto *pixel = reinterpret_cast<QRgb *>(out);
        for (int x = 0; x < width; ++x)
            pixel[x] = qRgb(in[x], in[x], in[x]);
        return;
    }
    case Samples::Qrgb:
        std::memcpy(out, row + 4 * left, size_t(width) * 4);
        return;
    case Samples::Rgb: {
        const JSAMPLE *in = row + 3 * left;
        if (format == QImage::Format_RGB888) {
            std::memcpy(out, in, size_t(width) * 3);
            return;
        }
        auto *pixel = reinterpret_cast<QRgb *>(out);
        for (int x = 0; x < width; ++x, in += 3)
            pixel[x] = qRgb(in[0], in[1], in[2]);
        return;
    }
    case Samples::Cmyk: {
        const JSAMPLE *in = row + 4 * left;
        if (format == QImage::Format_RGB888) {
            for (int x = 0; x < width; ++x, in += 4, out += 3) {
                const int k = in[3];
                out[0] = uchar(k * in[0] / 255);
                out[1] = uchar(k * in[1] / 255);
                out[2] = uchar(k * in[2] / 255);
            }
            return;
        }
        auto *pixel = reinterpret_cast<QRgb *>(out);
        for (int x = 0; x < width; ++x, in += 4) {
            const int k = in[3];
            pixel[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
        }
        return;
    }
    }
}

// QRgb's own bytes, opaque, in place of RGB (libjpeg leaves the fourth byte
// of its X layouts undefined).
constexpr J_COLOR_SPACE qrgbSpace =
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    JCS_EXT_BGRA;
#else
    JCS_EXT_ARGB;
#endif

// The image as Qt's reader scales what libjpeg gave it.
QImage scaledAsQt(const QImage &image, const QSize &size)
{
    return image.size() == size
        ? image
        : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Whether QImage scales an opaque picture of `from` (`grey`: of 8 bits a
// pixel) to `to` as SmoothRows does: every opaque picture of 32-bit pixels
// made smaller (no larger either way); of grey, once it is more than halved
// either way or of a megapixel or more (a smaller change of a smaller one
// it paints, bilinear).
bool scalesAsSmoothRows(const QSize &from, const QSize &to, bool grey)
{
    if (from == to || to.width() > from.width() || to.height() > from.height())
        return false;
    return !grey || to.width() * 2 < from.width() || to.height() * 2 < from.height()
           || qint64(from.width()) * from.height() >= (1 << 20);
}

// An opaque picture made smaller as QImage::scaled makes it smoothly (its
// area sampling: each pixel of the result the picture's pixels it covers,
// weighed in 16384ths, as Qt computes them, so the very same pixels), given
// a row at a time, so that the picture is never held: only the sums of the
// rows of the result that the rows given so far reach.
class SmoothRows
{
public:
    // From `from` to `to`, no larger either way and not both the same.
    SmoothRows(const QSize &from, const QSize &to)
        : width(to.width()), downX(to.width() < from.width()), downY(to.height() < from.height()),
          result(to, QImage::Format_RGB32)
    {
        xPoints = points(from.width(), to.width());
        yPoints = points(from.height(), to.height());
        xShares = shares(from.width(), to.width(), !downX);
        const std::vector<int> yShares = shares(from.height(), to.height(), !downY);
        // A row of the result sums its first row of the picture by its
        // share, then rows of `each` while more than that is left, the rest
        // to the last.
        int most = 1;
        for (int j = 0; j < to.height(); ++j) {
            Span span;
            span.first = downY ? yShares[size_t(j)] & 0xffff : 1;
            span.each = downY ? yShares[size_t(j)] >> 16 : 0;
            int left = (1 << 14) - span.first;
            for (; downY && left > span.each; left -= span.each)
                ++span.middle;
            span.last = downY ? left : 0;
            span.top = yPoints[size_t(j)];
            span.bottom = span.top + (downY ? span.middle + 1 : 0);
            spans.push_back(span);
            // The rows of the result that a row of the picture adds to.
            int open = 1;
            while (open <= j && spans[size_t(j - open)].bottom >= span.top)
                ++open;
            most = qMax(most, open);
        }
        across.resize(size_t(width) * 3);
        for (int i = 0; i < most; ++i)
            sums.emplace_back(size_t(width) * 3, 0u);
    }

    // The picture's next row, its width of pixels.
    void add(const QRgb *row)
    {
        const int y = next++;
        for (int x = 0; x < width; ++x) {
            quint32 *sum = &across[size_t(3 * x)];
            if (downX) {
                const int share = xShares[size_t(x)];
                weigh(row + xPoints[size_t(x)], share & 0xffff, share >> 16, sum);
            } else {
                const QRgb pixel = row[xPoints[size_t(x)]];
                sum[0] = quint32(qRed(pixel));
                sum[1] = quint32(qGreen(pixel));
                sum[2] = quint32(qBlue(pixel));
            }
        }
        for (int j = done; j < int(spans.size()) && spans[size_t(j)].top <= y;) {
            const Span &span = spans[size_t(j)];
            const int k = y - span.top;
            const quint32 share = quint32(k == 0                 ? span.first
                                          : k <= span.middle ? span.each
                                                             : span.last);
            std::vector<quint32> &sum = sums[size_t(j - done)];
            for (size_t c = 0; c < sum.size(); ++c)
                sum[c] += (downX && downY ? across[c] >> 4 : across[c]) * share;
            if (y < span.bottom) {
                ++j;
                continue;
            }
            put(j, sum);
            std::fill(sum.begin(), sum.end(), 0u);
            std::rotate(sums.begin(), sums.begin() + 1, sums.end());
            ++done;
            j = done;
        }
    }

    // Whether there is memory for the result.
    bool holds() const { return !result.isNull(); }

    // The result, once every row was given (a row of it whose last share
    // would fall past the picture's last row, which takes none of it, made
    // of the rows before).
    QImage image()
    {
        for (; done < int(spans.size()); ++done) {
            put(done, sums.front());
            std::fill(sums.front().begin(), sums.front().end(), 0u);
            std::rotate(sums.begin(), sums.begin() + 1, sums.end());
        }
        return result;
    }

private:
    struct Span
    {
        int top = 0;
        int bottom = 0;
        int first = 0;
        int each = 0;
        int middle = 0;
        int last = 0;
    };

    // Row j of the result of its sums: summed across (each channel in
    // 16384ths), the rows are summed down in 16384ths of a sixteenth of
    // that; a row or a column kept is itself.
    void put(int j, const std::vector<quint32> &sum)
    {
        const int shift = downX && downY ? 24 : 14;
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(j));
        for (int x = 0; x < width; ++x)
            out[x] = qRgb(int(sum[size_t(3 * x)] >> shift & 0xff),
                          int(sum[size_t(3 * x + 1)] >> shift & 0xff),
                          int(sum[size_t(3 * x + 2)] >> shift & 0xff));
    }

    // Where each pixel of the result starts in the picture, in pixels.
    static std::vector<int> points(int from, int to)
    {
        std::vector<int> out(static_cast<size_t>(to));
        qint64 at = to >= from ? 0x8000LL * from / to - 0x8000 : 0;
        const qint64 step = (qint64(from) << 16) / to;
        for (int i = 0; i < to; ++i, at += step)
            out[size_t(i)] = int(qMax<qint64>(0, at >> 16));
        return out;
    }

    // Made smaller: the share of its first pixel each pixel of the result
    // takes (low 16 bits) and of each whole one (high 16 bits), in 16384ths;
    // kept: none (a pixel is its own).
    static std::vector<int> shares(int from, int to, bool kept)
    {
        std::vector<int> out(static_cast<size_t>(to));
        if (kept)
            return out;
        qint64 at = 0;
        const qint64 step = (qint64(from) << 16) / to;
        const int each = int(((qint64(to) << 14) + from - 1) / from);
        for (int i = 0; i < to; ++i, at += step)
            out[size_t(i)] = int(((0x10000 - (at & 0xffff)) * each) >> 16) | each << 16;
        return out;
    }

    // The channels of the pixels from `pixel` on, the first by `first`,
    // then by `each` while more than that is left, the rest to the last.
    static void weigh(const QRgb *pixel, int first, int each, quint32 *sum)
    {
        sum[0] = quint32(qRed(*pixel) * first);
        sum[1] = quint32(qGreen(*pixel) * first);
        sum[2] = quint32(qBlue(*pixel) * first);
        int left = (1 << 14) - first;
        for (; left > each; left -= each) {
            ++pixel;
            sum[0] += quint32(qRed(*pixel) * each);
            sum[1] += quint32(qGreen(*pixel) * each);
            sum[2] += quint32(qBlue(*pixel) * each);
        }
        ++pixel;
        sum[0] += quint32(qRed(*pixel) * left);
        sum[1] += quint32(qGreen(*pixel) * left);
        sum[2] += quint32(qBlue(*pixel) * left);
    }

    int width;
    bool downX;
    bool downY;
    QImage result;
    std::vector<int> xPoints;
    std::vector<int> yPoints;
    std::vector<int> xShares;
    std::vector<Span> spans;
    std::vector<quint32> across;
    std::vector<std::vector<quint32>> sums; // of the rows from `done` on
    int next = 0;
    int done = 0;
};

// Where the decoded rows go: the parts kept (KeptParts: one image per part,
// or one box holding them all), each row converted from libjpeg's samples as
// it comes.
struct Store
{
    QList<QRect> rects; // in the decoded picture
    QImage::Format format = QImage::Format_RGB32;
    Samples samples = Samples::Qrgb;
    KeptParts kept;
    int rowLeft = 0; // the column a decoded row starts at

    // The pass's plan for the whole picture at `scaled`: where Qt's reader
    // decodes it at full size, it is made of this pass's rows, scaled as
    // they come (`smooth`), or where QImage scales it otherwise (a small
    // grey one) a part of this pass (its index in `wholeAt`); smaller,
    // libjpeg makes it at Qt's scale, `smaller`, of the coefficients this
    // pass decodes (Twin).
    QSize scaled;
    int wholeAt = -1;
    int smaller = 0;
    std::unique_ptr<SmoothRows> smooth;
    std::vector<QRgb> pixels; // a row for `smooth`, converted

    // What a test counts: the rows made at full size, and their width.
    QSize made;

    void plan(const QSize &size, bool grey)
    {
        if (!scaled.isValid())
            return;
        const int scale = qtScale(size, scaled);
        if (scale < 8) {
            smaller = scale;
        } else if (scalesAsSmoothRows(size, scaled, grey)) {
            smooth = std::make_unique<SmoothRows>(size, scaled);
        } else {
            wholeAt = rects.size();
            rects << QRect();
        }
    }

    // `compact`: the parts are kept at three bytes a pixel while the pass
    // runs (a progressive file's coefficients are held then), and made
    // QRgb's once libjpeg let go of them.
    void make(const QSize &size, int components, bool compact)
    {
        samples = components == 1 ? Samples::Grey
                  : components == 4 ? Samples::Cmyk
                  : compact         ? Samples::Rgb
                                    : Samples::Qrgb;
        format = components == 1 ? QImage::Format_Grayscale8
                 : compact       ? QImage::Format_RGB888
                                 : QImage::Format_RGB32;
        // A part of 1 byte a pixel shared from a box would start off the
        // 4-byte bounds QImage asks of its lines (a compact box is made
        // QRgb's before its parts are shared).
        kept = KeptParts(size, rects, format, components != 1);
        if (smooth && samples != Samples::Qrgb)
            pixels.resize(size_t(size.width()));
    }

    void put(int y, const JSAMPLE *row)
    {
        // Scaled as it comes, a row is whole (no columns cut).
        if (smooth && samples == Samples::Qrgb) {
            smooth->add(reinterpret_cast<const QRgb *>(row));
        } else if (smooth) {
            convert(reinterpret_cast<uchar *>(pixels.data()), row, 0, int(pixels.size()),
                    samples, QImage::Format_RGB32);
            smooth->add(pixels.data());
        }
        kept.write(y, [&](uchar *line, const QRect &columns) {
            convert(line, row, columns.left() - rowLeft, columns.width(), samples, format);
        });
    }

    // The parts, as Qt's reader gives them; parts kept compact made QRgb's
    // once libjpeg let go of its coefficients.
    QList<QImage> parts()
    {
        if (format == QImage::Format_RGB888) {
            kept.remake(QImage::Format_RGB32, [](uchar *out, const uchar *in, int width) {
                auto *pixel = reinterpret_cast<QRgb *>(out);
                for (int x = 0; x < width; ++x, in += 3)
                    pixel[x] = qRgb(in[0], in[1], in[2]);
            });
            format = QImage::Format_RGB32;
        }
        return kept.parts();
    }
};

// The whole picture at Qt's scale, made by libjpeg of the coefficients the
// pass decodes, so that a file's codes are decoded once for its parts and its
// smaller view: a second decompressor (the twin) reads a header of the same
// frame (its components, sampling and quantisation tables), and where its
// decoder would decode an MCU's codes it is given that MCU's coefficients
// instead. libjpeg then makes the pixels as it makes them of the file at that
// scale (its scaled inverse DCT, upsampling and colour conversion), which is
// what Qt's reader decodes before it scales smoothly the rest of the way.
// The coefficients are the pass's own: of a file of several scans (a
// progressive one), all of them, which libjpeg holds once it read every scan;
// of a file of one scan, those of the last few rows of MCUs the pass's
// decoder gave (its every MCU passes through the twin, also where the pass
// skips rows or columns), the twin made as far as they reach.
//
// Where libjpeg smooths a progressive file's blocks (its scans leave some
// of the low coefficients unrefined: a file cut short), the twin, which
// reads a sequential header, does not: there its pixels differ a little from
// Qt's reader's, but at 1/8 (a key's), which takes the DC alone. The frame's
// fields and the decoder's entry it goes through are libjpeg's own
// (jpegint.h): of the version Debian 12 and its Qt share.
struct Twin
{
    jpeg_decompress_struct info;
    bool created = false;
    Progress progress;
    std::vector<JOCTET> header;
    j_decompress_ptr pass = nullptr;
    // A file of several scans: the pass's coefficients.
    jvirt_barray_ptr *arrays = nullptr;
    // A file of one scan: the pass's own decoder of an MCU, and the rows of
    // MCUs it decoded that the twin has not taken, from `firstRow` on (64
    // coefficients a block, the blocks of an MCU in the order of its scan),
    // with rows kept for reuse.
    boolean (*decodeMcu)(j_decompress_ptr, JBLOCKROW *) = nullptr;
    std::deque<std::vector<JCOEF>> rows;
    std::vector<std::vector<JCOEF>> spare;
    long firstRow = 0;
    long decoded = 0; // MCUs the pass decoded
    long taken = 0;   // MCUs the twin took
    int mcuRowsPerRow = 1; // rows of MCUs in a row of iMCUs
    std::vector<JCOEF> scratch;
    JBLOCKROW scratchRows[D_MAX_BLOCKS_IN_MCU];
    // Its rows, scaled the rest of the way as they come (where QImage
    // scales as SmoothRows does), else kept whole and scaled at the end.
    Samples samples = Samples::Qrgb;
    std::unique_ptr<SmoothRows> smooth;
    QImage whole;
    QSize at;   // libjpeg's size at the twin's scale
    QSize size; // the size asked for
    std::vector<JSAMPLE> row;
    std::vector<QRgb> pixels;
};

// Zigzag order to natural order, as a DQT lists its values.
constexpr int zigzag[DCTSIZE2] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The header of the pass's frame for the twin: each component's quantisation
// table as libjpeg latched it (of a component no scan holds, whose
// coefficients are all zero, any), the frame, and one scan of every
// component (in the pass's order of its one scan, so that an MCU's blocks
// come in the same order; else in the frame's), without Huffman tables:
// libjpeg takes its standard ones, and the twin reads no code.
std::vector<JOCTET> twinHeader(j_decompress_ptr pass, bool scanOrder)
{
    std::vector<JOCTET> h{0xff, 0xd8};
    const auto put16 = [&h](unsigned value) {
        h.push_back(JOCTET(value >> 8));
        h.push_back(JOCTET(value & 0xff));
    };
    const int count = pass->num_components;
    for (int c = 0; c < count; ++c) {
        const JQUANT_TBL *table = pass->comp_info[c].quant_table;
        bool wide = false;
        for (int k = 0; table && k < DCTSIZE2; ++k)
            wide = wide || table->quantval[k] > 255;
        h.push_back(0xff);
        h.push_back(0xdb);
        put16(3 + DCTSIZE2 * (wide ? 2 : 1));
        h.push_back(JOCTET((wide ? 0x10 : 0) | c));
        for (int k = 0; k < DCTSIZE2; ++k) {
            const unsigned value = table ? table->quantval[zigzag[k]] : 1;
            if (wide)
                put16(value);
            else
                h.push_back(JOCTET(value));
        }
    }
    h.push_back(0xff);
    h.push_back(0xc1);
    put16(8 + 3 * count);
    h.push_back(8);
    put16(pass->image_height);
    put16(pass->image_width);
    h.push_back(JOCTET(count));
    for (int c = 0; c < count; ++c) {
        const jpeg_component_info &component = pass->comp_info[c];
        h.push_back(JOCTET(c + 1));
        h.push_back(JOCTET(component.h_samp_factor << 4 | component.v_samp_factor));
        h.push_back(JOCTET(c));
    }
    h.push_back(0xff);
    h.push_back(0xda);
    put16(6 + 2 * count);
    h.push_back(JOCTET(count));
    for (int s = 0; s < count; ++s) {
        h.push_back(JOCTET((scanOrder ? pass->cur_comp_info[s]->component_index : s) + 1));
        h.push_back(0);
    }
    h.push_back(0);
    h.push_back(63);
    h.push_back(0);
    h.push_back(0xff);
    h.push_back(0xd9);
    return h;
}

Twin *twinOf(j_decompress_ptr info)
{
    return static_cast<Twin *>(info->client_data);
}

// The twin's next MCU, of a file of several scans: its blocks from the
// pass's coefficients, a row of iMCUs of a component at a time as libjpeg
// lends them.
boolean fromArrays(j_decompress_ptr info, JBLOCKROW *blocks)
{
    Twin *twin = twinOf(info);
    const long mcu = twin->taken++;
    if (!blocks)
        return TRUE;
    const auto mcuRow = JDIMENSION(mcu / long(info->MCUs_per_row));
    const auto mcuColumn = JDIMENSION(mcu % long(info->MCUs_per_row));
    j_decompress_ptr pass = twin->pass;
    int b = 0;
    for (int s = 0; s < info->comps_in_scan; ++s) {
        const jpeg_component_info *component = info->cur_comp_info[s];
        const int c = component->component_index;
        const auto band = JDIMENSION(pass->comp_info[c].v_samp_factor);
        for (int y = 0; y < component->MCU_height; ++y) {
            const JDIMENSION row = mcuRow * JDIMENSION(component->MCU_height) + JDIMENSION(y);
            const JDIMENSION first = row - row % band;
            const JBLOCKARRAY rows = pass->mem->access_virt_barray(
                reinterpret_cast<j_common_ptr>(pass), twin->arrays[c], first, band, FALSE);
            for (int x = 0; x < component->MCU_width; ++x) {
                const JDIMENSION column =
                    mcuColumn * JDIMENSION(component->MCU_width) + JDIMENSION(x);
                std::memcpy(blocks[b++], rows[row - first][column], sizeof(JBLOCK));
            }
        }
    }
    return TRUE;
}

// The twin's next MCU, of a file of one scan: as the pass's decoder gave it.
boolean fromRows(j_decompress_ptr info, JBLOCKROW *blocks)
{
    Twin *twin = twinOf(info);
    const long perRow = long(info->MCUs_per_row);
    const long row = twin->taken / perRow;
    // Never past what the pass decoded (drive() keeps to it).
    if (twin->taken >= twin->decoded || row < twin->firstRow)
        fail(reinterpret_cast<j_common_ptr>(info));
    while (twin->firstRow < row) {
        twin->spare.push_back(std::move(twin->rows.front()));
        twin->rows.pop_front();
        ++twin->firstRow;
    }
    const int count = info->blocks_in_MCU;
    const JCOEF *from = twin->rows.front().data() + (twin->taken % perRow) * count * DCTSIZE2;
    ++twin->taken;
    for (int b = 0; blocks && b < count; ++b)
        std::memcpy(blocks[b], from + b * DCTSIZE2, sizeof(JBLOCK));
    return TRUE;
}

// Makes the twin's next row, and scales it on or keeps it.
void twinRow(Twin *twin)
{
    j_decompress_ptr info = &twin->info;
    const int y = int(info->output_scanline);
    const int width = int(info->output_width);
    const bool direct = twin->samples != Samples::Cmyk && !twin->smooth;
    JSAMPROW rows[1] = {direct ? twin->whole.scanLine(y) : twin->row.data()};
    if (jpeg_read_scanlines(info, rows, 1) != 1)
        fail(reinterpret_cast<j_common_ptr>(info));
    if (direct)
        return;
    if (!twin->smooth) {
        convert(twin->whole.scanLine(y), twin->row.data(), 0, width, twin->samples,
                twin->whole.format());
        return;
    }
    if (twin->samples == Samples::Qrgb) {
        twin->smooth->add(reinterpret_cast<const QRgb *>(twin->row.data()));
        return;
    }
    convert(reinterpret_cast<uchar *>(twin->pixels.data()), twin->row.data(), 0, width,
            twin->samples, QImage::Format_RGB32);
    twin->smooth->add(twin->pixels.data());
}

// The twin's rows as far as the pass's MCUs reach: libjpeg makes a row of
// iMCUs of its rows with the next one decoded (to smooth across them), so
// it is kept two rows of iMCUs behind the pass, until the pass decoded the
// last.
void drive(Twin *twin)
{
    j_decompress_ptr info = &twin->info;
    j_decompress_ptr pass = twin->pass;
    const long perRow = long(pass->MCUs_per_row);
    const bool all =
        twin->arrays || twin->decoded >= perRow * long(pass->MCU_rows_in_scan);
    const long ready = twin->decoded / perRow / twin->mcuRowsPerRow;
    const int rowsPerIMcu = info->max_v_samp_factor * info->min_DCT_scaled_size;
    while (info->output_scanline < info->output_height
           && (all || long(info->output_scanline) / rowsPerIMcu + 2 < ready))
        twinRow(twin);
}

// The pass's decoder of an MCU, its coefficients kept for the twin (also of
// an MCU the pass passes over, which its decoder is given no blocks for),
// the twin made as far as they reach at the end of each row of MCUs.
boolean tee(j_decompress_ptr pass, JBLOCKROW *blocks)
{
    Twin *twin = twinOf(pass);
    const int count = pass->blocks_in_MCU;
    JBLOCKROW *decoded = blocks;
    if (!decoded) {
        std::memset(twin->scratch.data(), 0, twin->scratch.size() * sizeof(JCOEF));
        decoded = twin->scratchRows;
    }
    if (!twin->decodeMcu(pass, decoded))
        return FALSE;
    const long perRow = long(pass->MCUs_per_row);
    const long column = twin->decoded % perRow;
    if (column == 0) {
        if (twin->spare.empty()) {
            twin->rows.emplace_back(size_t(perRow) * size_t(count) * DCTSIZE2);
        } else {
            twin->rows.push_back(std::move(twin->spare.back()));
            twin->spare.pop_back();
        }
    }
    JCOEF *to = twin->rows.back().data() + column * count * DCTSIZE2;
    for (int b = 0; b < count; ++b)
        std::memcpy(to + b * DCTSIZE2, decoded[b], sizeof(JBLOCK));
    if (++twin->decoded % perRow == 0)
        drive(twin);
    return TRUE;
}

// Whether a twin can read the pass's frame in one scan: libjpeg takes at
// most D_MAX_BLOCKS_IN_MCU blocks in an MCU of several components (a file
// of several scans may hold more in its own, one component a scan).
bool twinFits(j_decompress_ptr pass)
{
    if (pass->num_components == 1)
        return true;
    int blocks = 0;
    for (int c = 0; c < pass->num_components; ++c)
        blocks += pass->comp_info[c].h_samp_factor * pass->comp_info[c].v_samp_factor;
    return blocks <= D_MAX_BLOCKS_IN_MCU;
}

// What the twin of a pass whose header was read keeps of its rows, of
// `components` at `scale` eighths, scaled on to `size`: taken before the
// pass holds its coefficients, so that what it keeps lies apart from them.
void prepareTwin(Twin *twin, j_decompress_ptr pass, int scale, int components,
                 const QSize &size)
{
    // The size libjpeg decodes at that scale.
    const QSize at(int((qint64(pass->image_width) * scale + 7) / 8),
                   int((qint64(pass->image_height) * scale + 7) / 8));
    twin->at = at;
    twin->size = size;
    if (scalesAsSmoothRows(at, size, components == 1))
        twin->smooth = std::make_unique<SmoothRows>(at, size);
    else
        twin->whole = QImage(at, components == 1 ? QImage::Format_Grayscale8
                                                 : QImage::Format_RGB32);
    twin->row.resize(size_t(at.width()) * size_t(components == 1 ? 1 : 4));
    // Grey and CMYK made QRgb's before they are scaled.
    if (twin->smooth && components != 3)
        twin->pixels.resize(size_t(at.width()));
}

// Starts the twin of the pass (started, its first scan begun: of a file of
// several scans, every scan read) at `scale` eighths, its rows in
// `space` (the pass's own colour space, RGB as QRgb's bytes).
void startTwin(Twin *twin, j_decompress_ptr pass, int scale, J_COLOR_SPACE space,
               const std::function<bool()> *wanted)
{
    const bool oneScan = !jpeg_has_multiple_scans(pass);
    twin->pass = pass;
    twin->header = twinHeader(pass, oneScan);
    j_decompress_ptr info = &twin->info;
    info->err = pass->err;
    jpeg_create_decompress(info);
    twin->created = true;
    info->client_data = twin;
    twin->progress.wanted = wanted;
    twin->progress.pub.progress_monitor = askWanted;
    info->progress = &twin->progress.pub;
    jpeg_mem_src(info, twin->header.data(), static_cast<unsigned long>(twin->header.size()));
    jpeg_read_header(info, TRUE);
    info->jpeg_color_space = pass->jpeg_color_space;
    info->out_color_space = space;
    info->scale_num = JDIMENSION(scale);
    info->scale_denom = 8;
    info->dct_method = pass->dct_method;
    info->do_fancy_upsampling = pass->do_fancy_upsampling;
    jpeg_start_decompress(info);
    if (oneScan ? info->blocks_in_MCU != pass->blocks_in_MCU : !pass->coef->coef_arrays)
        fail(reinterpret_cast<j_common_ptr>(info));
    const int components = info->output_components;
    twin->samples = components == 1 ? Samples::Grey
                    : space == JCS_CMYK ? Samples::Cmyk
                                        : Samples::Qrgb;
    if (QSize(int(info->output_width), int(info->output_height)) != twin->at
        || (twin->smooth ? !twin->smooth->holds() : twin->whole.isNull()))
        fail(reinterpret_cast<j_common_ptr>(info));
    if (!oneScan) {
        twin->arrays = pass->coef->coef_arrays;
        info->entropy->decode_mcu = fromArrays;
        return;
    }
    info->entropy->decode_mcu = fromRows;
    twin->mcuRowsPerRow = pass->comps_in_scan > 1 ? 1 : pass->cur_comp_info[0]->v_samp_factor;
    twin->scratch.resize(size_t(pass->blocks_in_MCU) * DCTSIZE2);
    for (int b = 0; b < pass->blocks_in_MCU; ++b)
        twin->scratchRows[b] = reinterpret_cast<JBLOCKROW>(twin->scratch.data() + b * DCTSIZE2);
    twin->decodeMcu = pass->entropy->decode_mcu;
    pass->client_data = twin;
    pass->entropy->decode_mcu = tee;
}

// The twin's picture as Qt's reader scales it.
QImage twinPicture(Twin &twin)
{
    return twin.smooth ? twin.smooth->image() : scaledAsQt(twin.whole, twin.size);
}

// The pass itself; only plain values live in its frame, as libjpeg's
// errors and stops leave it by longjmp. True when the store is filled.
bool run(jpeg_decompress_struct *info, Errors *errors, Store *store, Twin *twin, bool alone,
         std::vector<JSAMPLE> *row)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_read_header(info, TRUE);
    const QSize size(int(info->image_width), int(info->image_height));
    // Alone: the pass of the scaled picture, at Qt's scale; else the parts
    // at full size, and the scaled picture of the same coefficients.
    const bool multiScan = jpeg_has_multiple_scans(info);
    if (!alone)
        store->plan(size, info->num_components == 1);
    info->scale_num = JDIMENSION(alone ? qtScale(size, store->scaled) : 8);
    info->scale_denom = 8;
    const bool compact = multiScan && !alone;
    const J_COLOR_SPACE given = info->out_color_space;
    if (given == JCS_RGB && !compact)
        info->out_color_space = qrgbSpace;
    jpeg_calc_output_dimensions(info);
    const int components = info->output_components;
    if (components != 1 && components != 3 && components != 4)
        return false;
    const bool rgb = info->out_color_space != JCS_CMYK && components != 1;
    store->make(QSize(int(info->output_width), int(info->output_height)), rgb ? 3 : components,
                compact);
    // The smaller view of the same coefficients: of a file of several
    // scans, made now (every coefficient is held) before the parts are; of
    // one scan, as the pass decodes it. What it keeps is taken before the
    // coefficients, as the parts are.
    const bool twinned = store->smaller > 0 && twinFits(info);
    if (twinned)
        prepareTwin(twin, info, store->smaller, rgb ? 3 : components, store->scaled);
    jpeg_start_decompress(info);
    if (twinned) {
        startTwin(twin, info, store->smaller, given == JCS_RGB ? qrgbSpace : given,
                  reinterpret_cast<Progress *>(info->progress)->wanted);
        if (multiScan)
            drive(twin);
    }
    // The parts: libjpeg decodes only the columns around them where they
    // lie in a narrow band, and passes over the rows no part holds (of a
    // file of one scan decoding their codes, which a twin takes, but not
    // their pixels), a margin left on every side so that the pixels next
    // to the parts are smoothed from their neighbours as in a decode of
    // every row and column. A twin of one scan takes every MCU: the pass
    // goes on to the last row; the smaller view scaled of its rows takes
    // every row whole.
    const int margin = 32;
    const bool everyRow = store->smooth != nullptr;
    const QRect &box = store->kept.box();
    if (!everyRow && box.isValid() && box.width() + 4 * margin < int(info->output_width)) {
        auto left = JDIMENSION(qMax(0, box.left() - margin));
        auto width =
            JDIMENSION(qMin(int(info->output_width) - int(left), box.width() + 2 * margin));
        jpeg_crop_scanline(info, &left, &width);
        store->rowLeft = int(left);
    }
    const int last = (twinned && !multiScan) || everyRow ? int(info->output_height) - 1
                                                         : store->kept.lastRow();
    row->resize(size_t(info->output_width) * size_t(info->output_components));
    JSAMPROW rows[1] = {row->data()};
    while (int(info->output_scanline) <= last) {
        const int y = int(info->output_scanline);
        const int next = everyRow ? y : qMin(store->kept.nextRow(y), last);
        if (next - y > 2 * margin) {
            if (jpeg_skip_scanlines(info, JDIMENSION(next - margin - y)) == 0)
                return false;
            continue;
        }
        if (jpeg_read_scanlines(info, rows, 1) != 1)
            return false;
        if (!alone)
            store->made = QSize(int(info->output_width), store->made.height() + 1);
        store->put(y, row->data());
    }
    if (twinned && !multiScan)
        drive(twin);
    return true;
}

// One pass of libjpeg over the bytes into the store (alone: the scaled
// picture at Qt's scale; else at full size, with the twin where the store
// plans one); true when it is filled. `stopped` tells a pass no longer
// wanted.
bool pass(const PictureSource &file, bool alone, Store *store, Twin *twin,
          const std::function<bool()> &wanted, bool *stopped)
{
    jpeg_decompress_struct info;
    Errors errors;
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = [](j_common_ptr info) { fail(info); };
    errors.pub.output_message = quiet;
    jpeg_create_decompress(&info);

    SourceReader reader(file);
    Source source;
    source.reader = &reader;
    source.wanted = &wanted;
    source.pub.init_source = initSource;
    source.pub.fill_input_buffer = fillInput;
    source.pub.skip_input_data = skipInput;
    source.pub.resync_to_restart = jpeg_resync_to_restart;
    source.pub.term_source = termSource;
    source.pub.bytes_in_buffer = 0;
    source.pub.next_input_byte = nullptr;
    info.src = &source.pub;

    Progress progress;
    progress.wanted = &wanted;
    progress.pub.progress_monitor = askWanted;
    info.progress = &progress.pub;

    std::vector<JSAMPLE> row;
    const bool done = run(&info, &errors, store, twin, alone, &row);
    // What the twin took once libjpeg held the coefficients goes first.
    if (twin->created)
        jpeg_destroy_decompress(&twin->info);
    twin->created = false;
    twin->header = {};
    twin->rows = {};
    twin->spare = {};
    jpeg_destroy_decompress(&info);
    *stopped = errors.stopped || !wanted();
    return done && !*stopped;
}

} // namespace

int qtScale(const QSize &size, const QSize &scaled)
{
    if (scaled.isEmpty() || size.isEmpty())
        return 8;
    const double f = qMin(double(size.width()) / scaled.width(),
                          double(size.height()) / scaled.height());
    return qBound(1, qCeil(8 / f), 8);
}

Rows decode(const PictureSource &file, const QList<QRect> &parts, const QSize &scaled,
            const std::function<bool()> &wanted)
{
    Rows rows;
    Store store;
    Twin twin;
    store.scaled = scaled;
    const bool alone = parts.isEmpty();
    store.rects = alone ? QList<QRect>{QRect()} : parts;
    ++rows.passes;
    if (!pass(file, alone, &store, &twin, wanted, &rows.stopped))
        return rows;
    rows.fullSize = store.made;
    QList<QImage> images = store.parts();
    if (alone) {
        rows.scaled = scaledAsQt(images.value(0), scaled);
        return rows;
    }
    if (store.wholeAt >= 0) {
        rows.scaled = scaledAsQt(images.takeAt(store.wholeAt), scaled);
    } else if (store.smooth) {
        rows.scaled = store.smooth->image();
    } else if (twin.smooth || !twin.whole.isNull()) {
        rows.scaled = twinPicture(twin);
    } else if (store.smaller > 0) {
        // No twin reads the frame: the smaller view of a pass of its own.
        Store whole;
        whole.scaled = scaled;
        whole.rects = {QRect()};
        Twin none;
        ++rows.passes;
        if (!pass(file, true, &whole, &none, wanted, &rows.stopped)) {
            Rows none;
            none.passes = rows.passes;
            none.stopped = rows.stopped;
            return none;
        }
        rows.scaled = scaledAsQt(whole.parts().value(0), scaled);
    }
    rows.parts = images;
    return rows;
}

} // namespace jpegrows
