#include "pictureroad/jpegrows.h"

#include "pictureroad/areascale.h"
#include "pictureroad/rowsink.h"

#include <QtGlobal>

#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace jpegrows {

namespace {

using Wanted = std::function<bool()>;

struct Errors
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool stopped = false;
    const char *bound = nullptr; // the bound libjpeg stopped at
};

[[noreturn]] void fail(j_common_ptr info)
{
    auto *errors = reinterpret_cast<Errors *>(info->err);
    const int code = errors->pub.msg_code;
    if (code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY)
        errors->bound = tooMuchMemory;
    std::longjmp(errors->jump, 1);
}

[[noreturn]] void stop(j_common_ptr info)
{
    reinterpret_cast<Errors *>(info->err)->stopped = true;
    std::longjmp(reinterpret_cast<Errors *>(info->err)->jump, 1);
}

[[noreturn]] void overBound(j_common_ptr info, const char *bound)
{
    reinterpret_cast<Errors *>(info->err)->bound = bound;
    std::longjmp(reinterpret_cast<Errors *>(info->err)->jump, 1);
}

// libjpeg's warnings (a file cut short, a corrupt segment) say nothing the
// picture does not show: the decode goes on as libjpeg does.
void quiet(j_common_ptr) {}

struct Source
{
    jpeg_source_mgr pub;
    SourceReader *reader = nullptr;
    const Wanted *wanted = nullptr;
    JOCTET end[2] = {0xff, JPEG_EOI};
};

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

// The next chunk of the file, read as libjpeg asks (it never asks for a
// chunk again); past the end, or once the file fails to read, an end
// marker, which libjpeg takes for a file cut short.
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
    if (!(*source->wanted)())
        stop(reinterpret_cast<j_common_ptr>(info));
    const bool atEnd = source->pub.next_input_byte == source->end;
    const qint64 past = count - qint64(source->pub.bytes_in_buffer);
    source->pub.bytes_in_buffer = 0;
    if (!atEnd)
        source->reader->skip(past);
}

// libjpeg's progress monitor, called before each row of blocks of a scan it
// reads into its coefficients and before each row of pixels: whether the
// decode is still wanted, and of each new scan whether the scans keep to
// their bounds.
struct Progress
{
    jpeg_progress_mgr pub;
    const Wanted *wanted = nullptr;
    int mostScans = maxScans;
    bool keepsAll = false; // libjpeg keeps every coefficient
    int scan = 0;          // the last scan counted
    qint64 visits = 0;     // blocks the scans so far pass over
    qint64 mostVisits = 0;
};

qint64 blocksOf(const jpeg_component_info &component)
{
    return qint64(component.width_in_blocks) * qint64(component.height_in_blocks);
}

void monitor(j_common_ptr common)
{
    auto *progress = reinterpret_cast<Progress *>(common->progress);
    if (!(*progress->wanted)())
        stop(common);
    auto *info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number == progress->scan)
        return;
    progress->scan = info->input_scan_number;
    if (progress->scan > progress->mostScans)
        overBound(common, tooManyScans);
    if (!progress->keepsAll)
        return;
    qint64 blocks = 0;
    for (int i = 0; i < info->comps_in_scan; ++i)
        blocks += blocksOf(*info->cur_comp_info[i]);
    progress->visits += info->Ss > 0 && info->Ah != 0 ? 2 * blocks : blocks;
    if (progress->visits > progress->mostVisits)
        overBound(common, tooManyScans);
}

// How libjpeg gives a row: grey, one byte a pixel; RGB as QRgb's own bytes
// (its colour conversion, opaque); or CMYK, four bytes, converted here.
enum class Samples { Grey, Qrgb, Cmyk };

constexpr J_COLOR_SPACE qrgbSpace =
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    JCS_EXT_BGRA;
#else
    JCS_EXT_ARGB;
#endif

// A row of libjpeg's samples as QRgb's. CMYK comes as Adobe writes it,
// inverted: each colour is its byte weighed by the key's.
void toQrgb(QRgb *out, const JSAMPLE *in, int width, Samples samples)
{
    switch (samples) {
    case Samples::Grey:
        for (int x = 0; x < width; ++x)
            out[x] = qRgb(in[x], in[x], in[x]);
        return;
    case Samples::Qrgb:
        std::memcpy(out, in, size_t(width) * 4);
        return;
    case Samples::Cmyk:
        for (int x = 0; x < width; ++x, in += 4) {
            const int k = in[3];
            out[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
        }
        return;
    }
}

// An image kept of the stored rows `stored` (of the stored picture), laid
// upright as they come: the stored pixel (x, y) goes to byte
// origin + (x - left) * across + (y - top) * down of the image.
struct Kept
{
    QRect stored;
    QImage image;
    qptrdiff origin = 0;
    qptrdiff across = 0;
    qptrdiff down = 0;
    // Where a stored row lands on a column of the image (a quarter turn, a
    // mirror about a diagonal), rows are gathered into a band first and laid
    // a column of the band at a time, so that each write fills a run of
    // pixels of one line rather than one pixel of each.
    std::vector<uchar> band;
    int bandRows = 0;
    int bandTop = 0;

    static constexpr int bandHeight = 16;

    int pixelBytes() const { return image.depth() / 8; }

    // Stored row y's pixels of the rect, `in` at its left column.
    void put(int y, const uchar *in)
    {
        const int count = stored.width();
        const int pixel = pixelBytes();
        if (std::abs(across) == pixel) {
            uchar *to = image.bits() + origin + (y - stored.top()) * down;
            if (across > 0) {
                std::memcpy(to, in, size_t(count) * size_t(pixel));
                return;
            }
            for (int x = 0; x < count; ++x, to += across, in += pixel)
                std::memcpy(to, in, size_t(pixel));
            return;
        }
        if (band.empty())
            band.resize(size_t(count) * size_t(pixel) * bandHeight);
        if (bandRows == 0)
            bandTop = y;
        std::memcpy(band.data() + size_t(bandRows) * size_t(count) * size_t(pixel), in,
                    size_t(count) * size_t(pixel));
        if (++bandRows == bandHeight || y == stored.bottom())
            layBand();
    }

    template <typename Pixel>
    void layBandOf()
    {
        const int count = stored.width();
        const auto *in = reinterpret_cast<const Pixel *>(band.data());
        uchar *first = image.bits() + origin + (bandTop - stored.top()) * down;
        for (int x = 0; x < count; ++x) {
            uchar *to = first + x * across;
            for (int r = 0; r < bandRows; ++r, to += down)
                *reinterpret_cast<Pixel *>(to) = in[size_t(r) * size_t(count) + size_t(x)];
        }
        bandRows = 0;
    }

    void layBand()
    {
        if (pixelBytes() == 4)
            layBandOf<quint32>();
        else
            layBandOf<quint8>();
    }
};

// Where the pixels of an upright image of the rect `upright` lie in the
// stored picture of `storedSize`, and so where each stored pixel goes.
Kept kept(const QRect &upright, const QSize &storedSize, orientation::Turn turn,
          QImage::Format format)
{
    using orientation::storedPart;
    Kept out;
    out.stored = storedPart(upright, storedSize, turn);
    out.image = QImage(upright.size(), format);
    if (out.image.isNull())
        return out;
    // The stored steps of one pixel right and one down of the upright
    // picture (each a unit along one axis), read off orientation's own
    // geometry on a square.
    const QSize square(4, 4);
    const QPoint at = storedPart(QRect(0, 0, 1, 1), square, turn).topLeft();
    const QPoint right = storedPart(QRect(1, 0, 1, 1), square, turn).topLeft() - at;
    const QPoint below = storedPart(QRect(0, 1, 1, 1), square, turn).topLeft() - at;
    // The upright step of a stored step d: its parts along those two.
    const auto uprightOf = [&](const QPoint &d) {
        return QPoint(d.x() * right.x() + d.y() * right.y(), d.x() * below.x() + d.y() * below.y());
    };
    const QPoint first =
        storedPart(QRect(upright.topLeft(), QSize(1, 1)), storedSize, turn).topLeft()
        - out.stored.topLeft();
    const qptrdiff pixel = out.image.depth() / 8;
    const qptrdiff line = out.image.bytesPerLine();
    const auto bytes = [&](const QPoint &p) { return p.x() * pixel + p.y() * line; };
    out.origin = bytes(uprightOf(-first));
    out.across = bytes(uprightOf(QPoint(1, 0)));
    out.down = bytes(uprightOf(QPoint(0, 1)));
    return out;
}

// What one decode keeps: the parts (or the box that holds them), the whole
// averaged down, or the whole kept to be scaled up.
struct Store
{
    Samples samples = Samples::Qrgb;
    QImage::Format format = QImage::Format_RGB32;
    orientation::Turn turn = orientation::Normal;
    QList<QRect> rects;  // the parts, upright
    QRect box;           // their box, where they share it
    std::vector<Kept> images;
    int lastRow = -1;    // the last stored row anything is kept of
    std::unique_ptr<AreaScale> area;
    bool scaleUp = false; // the whole kept, scaled up at the end
    QSize scaled;         // upright
    bool toConvert = false;
    std::vector<QRgb> pixels;
    std::vector<JSAMPLE> row;
    int rows = 0;

    bool keep(const QRect &upright, const QSize &storedSize)
    {
        images.push_back(kept(upright, storedSize, turn, format));
        lastRow = qMax(lastRow, images.back().stored.bottom());
        return !images.back().image.isNull();
    }

    // Plans what is kept of a stored picture decoded at `decoded` (the
    // picture's own size where parts are asked for); false where there is
    // no memory for it.
    bool plan(const QSize &storedSize, const QSize &decoded, const QList<QRect> &parts)
    {
        const QSize upright = orientation::upright(storedSize, turn);
        const QRect all(QPoint(0, 0), upright);
        QRect around;
        qint64 oneByOne = 0;
        for (const QRect &part : parts) {
            const QRect rect = part.isNull() ? all : part & all;
            rects << rect;
            around |= rect;
            oneByOne += qint64(rect.width()) * rect.height();
        }
        // Parts of 1 byte a pixel shared from a box would start off the
        // 4-byte bounds QImage asks of its lines.
        if (rects.size() > 1 && format == QImage::Format_RGB32
            && qint64(around.width()) * around.height() < oneByOne) {
            box = around;
            if (!keep(box, storedSize))
                return false;
        } else {
            for (const QRect &rect : qAsConst(rects)) {
                if (!rect.isEmpty() && !keep(rect, storedSize))
                    return false;
            }
        }
        if (scaled.isValid()) {
            const QSize to = orientation::stored(scaled, turn);
            if (to.width() <= decoded.width() && to.height() <= decoded.height()) {
                area = std::make_unique<AreaScale>(decoded, to, true);
                if (area->result().isNull())
                    return false;
            } else {
                // Larger than the decode: the whole, scaled up at the end.
                scaleUp = true;
                images.push_back(kept(QRect(QPoint(0, 0), orientation::upright(decoded, turn)),
                                      decoded, turn, QImage::Format_RGB32));
                if (images.back().image.isNull())
                    return false;
            }
            lastRow = decoded.height() - 1;
        }
        // Rows made QRgb's for what takes them so: the smaller view, and
        // the kept images of CMYK.
        toConvert = samples != Samples::Qrgb && (area || scaleUp || samples == Samples::Cmyk);
        if (toConvert)
            pixels.resize(size_t(decoded.width()));
        return true;
    }

    // Stored row y, libjpeg's samples of the decode's width.
    void put(int y, const JSAMPLE *samplesRow, int width)
    {
        ++rows;
        const QRgb *qrgb = reinterpret_cast<const QRgb *>(samplesRow);
        if (toConvert) {
            toQrgb(pixels.data(), samplesRow, width, samples);
            qrgb = pixels.data();
        }
        if (area)
            area->add(qrgb);
        for (Kept &k : images) {
            if (y < k.stored.top() || y > k.stored.bottom())
                continue;
            const int left = k.stored.left();
            if (k.image.format() == QImage::Format_Grayscale8)
                k.put(y, samplesRow + left);
            else
                k.put(y, reinterpret_cast<const uchar *>(qrgb + left));
        }
    }

    QList<QImage> parts() const
    {
        QList<QImage> out;
        if (box.isValid()) {
            for (const QRect &rect : rects)
                out << (rect.isEmpty() ? QImage()
                                       : sharedPart(images.front().image,
                                                    rect.translated(-box.topLeft())));
            return out;
        }
        int i = 0;
        for (const QRect &rect : rects)
            out << (rect.isEmpty() ? QImage() : images.at(size_t(i++)).image);
        return out;
    }

    QImage smaller() const
    {
        if (area)
            return orientation::upright(area->result(), turn);
        if (scaleUp)
            return images.back().image.scaled(scaled, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
        return QImage();
    }
};

// The decode itself; only plain values live in its frame, as libjpeg's
// errors and stops leave it by longjmp. True when the store is filled.
bool run(jpeg_decompress_struct *info, Errors *errors, Progress *progress, Store *store,
         const QList<QRect> *parts, const Bounds *bounds, QSize *decodedAt)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_read_header(info, TRUE);
    const QSize storedSize(int(info->image_width), int(info->image_height));
    switch (info->num_components) {
    case 1:
        info->out_color_space = JCS_GRAYSCALE;
        store->samples = Samples::Grey;
        store->format = QImage::Format_Grayscale8;
        break;
    case 3:
        info->out_color_space = qrgbSpace;
        store->samples = Samples::Qrgb;
        break;
    case 4:
        info->out_color_space = JCS_CMYK;
        store->samples = Samples::Cmyk;
        break;
    default:
        return false;
    }
    const QSize storedView = orientation::stored(store->scaled, store->turn);
    info->scale_num = JDIMENSION(parts->isEmpty() ? scaleFor(storedSize, storedView) : 8);
    info->scale_denom = 8;
    jpeg_calc_output_dimensions(info);
    const QSize decoded(int(info->output_width), int(info->output_height));
    *decodedAt = decoded;
    // What libjpeg may hold: the coefficients it keeps of a file of several
    // scans, and its working memory.
    qint64 coefficients = 0;
    progress->keepsAll = jpeg_has_multiple_scans(info);
    if (progress->keepsAll) {
        qint64 blocks = 0;
        QList<QSize> sampling;
        for (int c = 0; c < info->num_components; ++c) {
            const jpeg_component_info &component = info->comp_info[c];
            sampling << QSize(component.h_samp_factor, component.v_samp_factor);
            blocks += blocksOf(component);
        }
        coefficients = coefficientBytes(int(info->image_width), int(info->image_height),
                                        sampling);
        progress->mostVisits = bounds->blockPasses * blocks;
    }
    info->mem->max_memory_to_use = long(coefficients + bounds->workingBytes);
    if (!store->plan(storedSize, decoded, *parts))
        return false;
    if (store->lastRow < 0)
        return true;
    jpeg_start_decompress(info);
    const int width = int(info->output_width);
    store->row.resize(size_t(width) * size_t(info->output_components));
    JSAMPROW rows[1] = {store->row.data()};
    while (int(info->output_scanline) <= store->lastRow) {
        const int y = int(info->output_scanline);
        if (jpeg_read_scanlines(info, rows, 1) != 1)
            return false;
        store->put(y, store->row.data(), width);
    }
    return true;
}

} // namespace

qint64 coefficientBytes(int width, int height, const QList<QSize> &sampling)
{
    int hMax = 1;
    int vMax = 1;
    for (const QSize &s : sampling) {
        hMax = qMax(hMax, s.width());
        vMax = qMax(vMax, s.height());
    }
    const auto roundUp = [](qint64 n, qint64 unit) { return (n + unit - 1) / unit * unit; };
    qint64 blocks = 0;
    for (const QSize &s : sampling) {
        const qint64 across = (qint64(width) * s.width() + hMax * 8 - 1) / (hMax * 8);
        const qint64 down = (qint64(height) * s.height() + vMax * 8 - 1) / (vMax * 8);
        blocks += roundUp(across, s.width()) * roundUp(down, s.height());
    }
    return blocks * DCTSIZE2 * qint64(sizeof(JCOEF));
}

int scaleFor(const QSize &size, const QSize &view)
{
    if (!view.isValid() || size.isEmpty())
        return 8;
    for (int scale = 1; scale < 8; ++scale) {
        if ((qint64(size.width()) * scale + 7) / 8 >= view.width()
            && (qint64(size.height()) * scale + 7) / 8 >= view.height())
            return scale;
    }
    return 8;
}

Rows decodeJpeg(const PictureSource &file, const QList<QRect> &parts, const QSize &scaled,
                orientation::Turn turn, const Wanted &wanted, const Bounds &bounds)
{
    Rows out;
    out.passes = 1;
    jpeg_decompress_struct info;
    Errors errors;
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = fail;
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
    progress.mostScans = bounds.scans;
    progress.pub.progress_monitor = monitor;
    info.progress = &progress.pub;

    Store store;
    store.turn = turn;
    store.scaled = scaled;
    const bool done = run(&info, &errors, &progress, &store, &parts, &bounds, &out.decodedAt);
    // libjpeg lets go of its coefficients before the views are made.
    jpeg_destroy_decompress(&info);
    out.rows = store.rows;
    out.stopped = errors.stopped || !wanted();
    if (!done || out.stopped) {
        if (!out.stopped && errors.bound)
            out.whyNot = QString::fromLatin1(errors.bound);
        return out;
    }
    out.parts = store.parts();
    out.scaled = store.smaller();
    return out;
}

} // namespace jpegrows
