#include "pictureroad/jpegrows.h"

#include "pictureroad/areascale.h"
#include "pictureroad/picturesource.h"
#include "pictureroad/rowsink.h"

#include <QtMath>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>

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

// Where the decoded rows go: one image per part, or one box holding them all,
// and the whole picture averaged down where it is asked for so.
struct Store
{
    QList<QRect> rects; // in the decoded picture
    QImage::Format format = QImage::Format_RGB32;
    Samples samples = Samples::Qrgb;
    bool boxed = false;
    QRect box;
    QList<QImage> images; // the box alone, or one per rect
    int lastRow = -1;
    int rowLeft = 0; // the column a decoded row starts at
    QSize areaSize;
    std::unique_ptr<AreaScale> area;
    std::vector<QRgb> pixels; // a row for the area, converted

    // The pass's plan for the whole picture at `scaled`: where Qt's reader
    // decodes it at full size, it is a part of this pass (its index in
    // `wholeAt`); otherwise it is averaged in this pass.
    QSize scaled;
    int wholeAt = -1;

    void plan(const QSize &size)
    {
        if (!scaled.isValid())
            return;
        if (qtScale(size, scaled) == 8) {
            wholeAt = rects.size();
            rects << QRect();
        } else {
            areaSize = scaled;
        }
    }

    // `compact`: the parts are kept at three bytes a pixel while the pass
    // runs (a progressive file's coefficients are held then), and made
    // QRgb's once libjpeg let go of them.
    void make(const QSize &size, int components, bool compact)
    {
        if (areaSize.isValid()) {
            area = std::make_unique<AreaScale>(size, areaSize.boundedTo(size), true);
            pixels.resize(size_t(size.width()));
        }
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
        // Compact, the parts are made beside every coefficient: in small
        // pages, not to hold a large one more than they write.
        KeptParts kept = keptParts(size, rects, format, components != 1, !compact);
        rects = std::move(kept.rects);
        box = kept.box;
        boxed = kept.boxed;
        images = std::move(kept.images);
        lastRow = area ? size.height() - 1 : box.bottom();
    }

    // The first row from `y` on that a part holds (past lastRow: none).
    int nextRow(int y) const
    {
        int next = lastRow + 1;
        for (const QRect &rect : rects) {
            if (rect.bottom() >= y)
                next = qMin(next, qMax(y, rect.top()));
        }
        return next;
    }

    void put(int y, const JSAMPLE *row)
    {
        // Averaged, a row is whole (no columns cut): converted once, the
        // parts copy of that.
        const JSAMPLE *from = row;
        Samples given = samples;
        if (area) {
            if (samples == Samples::Qrgb) {
                area->add(reinterpret_cast<const QRgb *>(row));
            } else {
                convert(reinterpret_cast<uchar *>(pixels.data()), row, 0, int(pixels.size()),
                        samples, QImage::Format_RGB32);
                area->add(pixels.data());
                if (samples == Samples::Cmyk && format == QImage::Format_RGB32) {
                    from = reinterpret_cast<const JSAMPLE *>(pixels.data());
                    given = Samples::Qrgb;
                }
            }
        }
        if (y < box.top() || y > box.bottom())
            return;
        if (boxed) {
            convert(images[0].scanLine(y - box.top()), from, box.left() - rowLeft, box.width(),
                    given, format);
            return;
        }
        for (int i = 0; i < rects.size(); ++i) {
            const QRect &rect = rects.at(i);
            if (y >= rect.top() && y <= rect.bottom())
                convert(images[i].scanLine(y - rect.top()), from, rect.left() - rowLeft,
                        rect.width(), given, format);
        }
    }

    // Qt's reader's colour conversion: RGB as it is, grey as it is, and
    // CMYK (which libjpeg gives as Adobe writes it, inverted) by its key;
    // into `format`'s pixels (grey into grey).
    static void convert(uchar *out, const JSAMPLE *row, int left, int width, Samples samples,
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

    // The parts, as Qt's reader gives them: shared from the box, whose
    // memory the last of them frees; parts kept compact made QRgb's once
    // libjpeg let go of its coefficients.
    QList<QImage> parts()
    {
        if (format == QImage::Format_RGB888) {
            QList<QSize> sizes;
            for (const QImage &image : qAsConst(images))
                sizes << image.size();
            QList<QImage> out = freshImages(sizes, QImage::Format_RGB32);
            for (int i = 0; i < images.size(); ++i) {
                const QImage &from = images.at(i);
                for (int y = 0; y < from.height(); ++y) {
                    const uchar *in = from.constScanLine(y);
                    auto *pixel = reinterpret_cast<QRgb *>(out[i].scanLine(y));
                    for (int x = 0; x < from.width(); ++x, in += 3)
                        pixel[x] = qRgb(in[0], in[1], in[2]);
                }
            }
            images = out;
            format = QImage::Format_RGB32;
        }
        if (!boxed)
            return images;
        QList<QImage> out;
        const QImage &whole = images.at(0);
        for (const QRect &rect : rects) {
            auto *held = new QImage(whole);
            const uchar *first = held->constScanLine(rect.top() - box.top())
                                 + (rect.left() - box.left()) * 4;
            out << QImage(first, rect.width(), rect.height(), held->bytesPerLine(), format,
                          [](void *image) { delete static_cast<QImage *>(image); }, held);
        }
        return out;
    }
};

// The pass itself; only plain values live in its frame, as libjpeg's
// errors and stops leave it by longjmp. True when the store is filled.
bool run(jpeg_decompress_struct *info, Errors *errors, Store *store, bool alone,
         std::vector<JSAMPLE> *row)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_read_header(info, TRUE);
    const QSize size(int(info->image_width), int(info->image_height));
    // Alone: the pass of the scaled picture, at Qt's scale; else the parts
    // at full size, and the scaled picture of the same rows.
    const bool multiScan = jpeg_has_multiple_scans(info);
    if (!alone)
        store->plan(size);
    info->scale_num = JDIMENSION(alone ? qtScale(size, store->scaled) : 8);
    info->scale_denom = 8;
    const bool compact = multiScan && !alone;
    // QRgb's own bytes, opaque (libjpeg leaves the fourth byte of its X
    // layouts undefined).
    if (info->out_color_space == JCS_RGB && !compact) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        info->out_color_space = JCS_EXT_BGRA;
#else
        info->out_color_space = JCS_EXT_ARGB;
#endif
    }
    jpeg_calc_output_dimensions(info);
    const int components = info->output_components;
    if (components != 1 && components != 3 && components != 4)
        return false;
    const bool rgb = info->out_color_space != JCS_CMYK && components != 1;
    store->make(QSize(int(info->output_width), int(info->output_height)), rgb ? 3 : components,
                compact);
    jpeg_start_decompress(info);
    // Parts in a narrow band of the picture: libjpeg decodes only the
    // columns around it, and passes over the rows no part holds (decoding
    // their codes, as a sequential file must be read in order, but not
    // their pixels), a margin left on every side so that the pixels next
    // to the parts are smoothed from their neighbours as in a decode of
    // every row and column.
    const int margin = 32;
    const bool cut = !store->area && store->box.isValid();
    if (cut && store->box.width() + 4 * margin < int(info->output_width)) {
        auto left = JDIMENSION(qMax(0, store->box.left() - margin));
        auto width = JDIMENSION(
            qMin(int(info->output_width) - int(left), store->box.width() + 2 * margin));
        jpeg_crop_scanline(info, &left, &width);
        store->rowLeft = int(left);
    }
    row->resize(size_t(info->output_width) * size_t(info->output_components));
    JSAMPROW rows[1] = {row->data()};
    while (int(info->output_scanline) <= store->lastRow) {
        const int y = int(info->output_scanline);
        const int next = cut ? store->nextRow(y) : y;
        if (next - y > 2 * margin) {
            if (jpeg_skip_scanlines(info, JDIMENSION(next - margin - y)) == 0)
                return false;
            continue;
        }
        if (jpeg_read_scanlines(info, rows, 1) != 1)
            return false;
        store->put(y, row->data());
    }
    return true;
}

// One pass of libjpeg over the bytes into the store (alone: the scaled
// picture at Qt's scale; else at full size); true when it is filled. `stopped` tells a pass no longer wanted.
bool pass(const PictureSource &file, bool alone, Store *store,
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
    const bool done = run(&info, &errors, store, alone, &row);
    jpeg_destroy_decompress(&info);
    *stopped = errors.stopped || !wanted();
    return done && !*stopped;
}

// The image as Qt's reader scales what libjpeg gave it.
QImage scaledAsQt(const QImage &image, const QSize &size)
{
    return image.size() == size
        ? image
        : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    store.scaled = scaled;
    const bool alone = parts.isEmpty();
    store.rects = alone ? QList<QRect>{QRect()} : parts;
    ++rows.passes;
    if (!pass(file, alone, &store, wanted, &rows.stopped))
        return rows;
    QList<QImage> images = store.parts();
    if (alone)
        rows.scaled = scaledAsQt(images.value(0), scaled);
    else if (store.wholeAt >= 0)
        rows.scaled = scaledAsQt(images.takeAt(store.wholeAt), scaled);
    else if (store.area)
        rows.scaled = store.area->result();
    if (!alone)
        rows.parts = images;
    return rows;
}

} // namespace jpegrows
