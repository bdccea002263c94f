/*
 * Collects a decoded picture row by row, keeping only the asked-for rectangles and, when a scaled
 * size is asked for, building the scaled picture from the same rows. Whole rows arrive in order
 * through add; the rows of an interlaced pass arrive through put, covering every step-th column
 * from x. Each row is written into KeptParts and fed to the one scaler the constructor chose:
 * QtScale, AreaScale or Sums. The constructor also sets last, the final row the decoder must read;
 * rows() then returns the kept parts and the scaled picture.
 */
#include "pictureroad/rowsink.h"

#include "pictureroad/areascale.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// How AreaScale shares a line of `from` pixels out over `to` (no more):
// each pixel gives `share` of its to shares to the result's pixel `index`
// and the rest to the next one.
void sharesOf(int from, int to, QVector<int> &index, QVector<int> &share)
{
    // Example, from 3 to 2: pixel 0 gives 2 shares to result 0; pixel 1 gives 1 to result 0 and 1
    // to result 1; pixel 2 gives 2 to result 1. Each result pixel gets 3 (from) shares in all.
    index.resize(from);
    share.resize(from);
    int left = from;
    int c = 0;
    for (int x = 0; x < from; ++x) {
        index[x] = c;
        share[x] = qMin(to, left);
        left -= share[x];
        // The current result pixel has its from shares, so the next one starts already holding
        // what this pixel still has to give it.
        if (left == 0) {
            ++c;
            left = from - (to - share[x]);
        }
    }
}

// Zeroed memory: a picture's sums are tens of megabytes, and calloc gives
// memory of that size as fresh pages of the system, zero already, made as
// they are first written, so a decode that went stale before its first
// row spends nothing zeroing them.
class ZeroedMemory
{
public:
    explicit ZeroedMemory(size_t bytes) : pointer(std::calloc(bytes, 1))
    {
        Q_CHECK_PTR(pointer);
    }
    ~ZeroedMemory() { std::free(pointer); }
    ZeroedMemory(const ZeroedMemory &) = delete;
    ZeroedMemory &operator=(const ZeroedMemory &) = delete;

    void *data() const { return pointer; }

private:
    void *pointer = nullptr;
};

} // namespace

// The sums are exact integers, so the result is AreaScale's to the bit
// whatever order the pixels came in.
struct RowSink::Sums
{
    QSize from;
    QSize to;
    QVector<int> column, columnShare, row, rowShare;
    // Row-major over the result, four quint64 a pixel in blue, green, red, alpha order; sum points
    // into this block.
    ZeroedMemory sums; // 4 channels a pixel of the result
    quint64 *sum;

    Sums(const QSize &from, const QSize &to)
        : from(from), to(to),
          sums(4 * size_t(to.width()) * size_t(to.height()) * sizeof(quint64)),
          sum(static_cast<quint64 *>(sums.data()))
    {
        sharesOf(from.width(), to.width(), column, columnShare);
        sharesOf(from.height(), to.height(), row, rowShare);
    }

    QVector<quint64> across; // a row's pixels summed across, 4 channels a column

    // `count` pixels of row y at columns x, x + step, ...: summed across
    // first, then into the (at most two) rows of the result the row falls in.
    void add(int y, int x, int step, const QRgb *pixels, int count, bool premultiply)
    {
        // across holds one input row only, so it is cleared before each row and then spread down
        // into sum.
        across.fill(0, 4 * to.width());
        const int last = to.width() - 1;
        for (int i = 0; i < count; ++i) {
            const int at = x + i * step;
            const QRgb pixel = premultiply ? qPremultiply(pixels[i]) : pixels[i];
            const quint64 channels[4] = {quint64(qBlue(pixel)), quint64(qGreen(pixel)),
                                         quint64(qRed(pixel)), quint64(qAlpha(pixel))};
            quint64 *into = &across[4 * column[at]];
            const quint64 first = quint64(columnShare[at]);
            for (int k = 0; k < 4; ++k)
                into[k] += first * channels[k];
            const quint64 rest = quint64(to.width()) - first;
            // The remaining shares of a pixel go to the next result column; the bound keeps the
            // last column from writing past its row.
            if (rest > 0 && column[at] < last) {
                for (int k = 0; k < 4; ++k)
                    into[4 + k] += rest * channels[k];
            }
        }
        const int r = row[y];
        // An input row gives rowShare[y] of its to.height() shares to result row r and the rest to
        // r + 1, just as columns do.
        const quint64 down[2] = {quint64(rowShare[y]), quint64(to.height() - rowShare[y])};
        for (int dr = 0; dr < 2; ++dr) {
            if (dr == 1 && (down[1] == 0 || r + 1 >= to.height()))
                break;
            quint64 *into = &sum[4 * qint64(r + dr) * to.width()];
            for (int i = 0; i < across.size(); ++i)
                into[i] += down[dr] * across[i];
        }
    }

    QImage result(bool opaque) const
    {
        QImage scaled(to, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        // Each result pixel receives from.width() shares across times from.height() down, so
        // dividing by their product, rounding half up, gives the average.
        const quint64 whole = quint64(from.width()) * quint64(from.height());
        for (int y = 0; y < to.height(); ++y) {
            auto *out = reinterpret_cast<QRgb *>(scaled.scanLine(y));
            for (int x = 0; x < to.width(); ++x) {
                const quint64 *s = &sum[4 * (qint64(y) * to.width() + x)];
                // The sums were taken as blue, green, red, alpha, so they are put back in qRgba's
                // order here.
                out[x] = qRgba(int((s[2] + whole / 2) / whole), int((s[1] + whole / 2) / whole),
                               int((s[0] + whole / 2) / whole), int((s[3] + whole / 2) / whole));
            }
        }
        return scaled;
    }
};

// Qt's PNG reader scales as it reads: each result row sums the input rows
// it covers by their shares (integer shares of the heights), truncates the
// sum, then sums across the same way, truncating again.
struct RowSink::QtScale
{
    quint32 iysz, ixsz, oysz, oxsz;
    QImage scaled;
    QVector<quint32> acc;
    QVector<uchar> last;
    QVector<uchar> out;
    qint32 remaining;
    int oy = 0;

    QtScale(const QSize &from, const QSize &to, bool alpha)
        : iysz(quint32(from.height())), ixsz(quint32(from.width())), oysz(quint32(to.height())),
          oxsz(quint32(to.width())),
          scaled(to, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32),
          acc(4 * from.width()), last(4 * from.width()), out(4 * from.width()),
          remaining(qint32(iysz))
    {
    }

    void add(const QRgb *row)
    {
        const auto *in = reinterpret_cast<const uchar *>(row);
        const int bytes = acc.size();
        quint32 *sums = acc.data();
        // Example, 3 input rows to 2: row 0 adds 2×, leaving remaining 1; row 1 adds 1× and
        // completes result row 0, then carries 1× of itself; row 2 adds 2× and completes result
        // row 1. Each result row weighs 3 (iysz).
        const quint32 fact = qMin(oysz, quint32(remaining));
        for (int i = 0; i < bytes; ++i)
            sums[i] += fact * in[i];
        remaining -= qint32(oysz);
        if (remaining > 0)
            return;
        std::memcpy(last.data(), in, size_t(bytes));
        // An input row may complete more than one result row when the picture is enlarged; what it
        // still owes is carried into the next row's sums.
        while (remaining <= 0 && oy < int(oysz)) {
            const qint32 rest = -remaining;
            finishRow();
            const uchar *kept = last.constData();
            for (int i = 0; i < bytes; ++i)
                sums[i] = quint32(rest) * kept[i];
            remaining = qint32(iysz) - rest;
        }
    }

    void finishRow()
    {
        const quint32 ibw = quint32(acc.size());
        // The vertical average is truncated to a byte before the horizontal pass, so the result's
        // rounding differs from Sums.
        for (quint32 i = 0; i < ibw; ++i)
            out[int(i)] = uchar(acc[int(i)] / iysz);
        uchar *data = scaled.scanLine(oy);
        quint32 a[4] = {0, 0, 0, 0};
        qint32 cval = qint32(oxsz);
        quint32 ix = 0;
        for (quint32 ox = 0; ox < oxsz; ++ox) {
            for (quint32 i = 0; i < 4; ++i)
                a[i] = quint32(cval) * out[int(ix + i)];
            // cval starts as the share the current input pixel still owes this result pixel, then
            // counts down the shares still needed. Example, 3 columns to 2: result 0 is (2×p0 +
            // 1×p1) / 3, result 1 is (1×p1 + 2×p2) / 3.
            for (cval = qint32(ixsz) - cval; cval > 0; cval -= qint32(oxsz)) {
                ix += 4;
                // Stops at the end of the row's bytes instead of reading past it.
                if (ix >= ibw)
                    break;
                const quint32 fact = qMin(oxsz, quint32(cval));
                for (quint32 i = 0; i < 4; ++i)
                    a[i] += fact * out[int(ix + i)];
            }
            // What the last input pixel had left over becomes its first share of the next result
            // pixel.
            cval *= -1;
            for (quint32 i = 0; i < 4; ++i)
                data[4 * ox + i] = uchar(a[i] / ixsz);
        }
        ++oy;
    }
};

QImage sharedPart(const QImage &image, const QRect &rect)
{
    if (rect == image.rect())
        return image;
    // The heap copy keeps the image's pixels alive for as long as the returned image uses them;
    // the cleanup function deletes it.
    auto *held = new QImage(image);
    // Pixels are addressed in whole bytes, so the format's depth is taken as a whole number of
    // bytes.
    const uchar *first = held->constScanLine(rect.top()) + rect.left() * (held->depth() / 8);
    return QImage(first, rect.width(), rect.height(), held->bytesPerLine(), held->format(),
                  [](void *kept) { delete static_cast<QImage *>(kept); }, held);
}

QList<QImage> freshImages(const QList<QSize> &sizes, QImage::Format format)
{
    QList<QImage> images;
    for (const QSize &size : sizes)
        images << QImage(size, format);
    return images;
}

KeptParts::KeptParts(const QSize &size, QList<QRect> parts, QImage::Format format, bool shareBox)
{
    qint64 apart = 0;
    for (QRect &rect : parts) {
        // A null rect stands for the whole picture; every part is then clipped to it.
        if (rect.isNull())
            rect = QRect(QPoint(0, 0), size);
        rect &= QRect(QPoint(0, 0), size);
        around |= rect;
        apart += qint64(rect.width()) * rect.height();
    }
    // One shared box when the parts overlap enough: two 100×100 parts at x 0 and x 50 take 20000
    // pixels apart but only 15000 as one 150×100 image.
    boxed = shareBox && parts.size() > 1 && qint64(around.width()) * around.height() < apart;
    QList<QSize> sizes;
    if (boxed) {
        sizes << around.size();
    } else {
        for (const QRect &rect : qAsConst(parts))
            sizes << rect.size();
    }
    images = freshImages(sizes, format);
    rects = std::move(parts);
}

int KeptParts::nextRow(int y) const
{
    // Stays at the largest int when no part reaches row y or below.
    int next = std::numeric_limits<int>::max();
    for (const QRect &rect : rects) {
        if (rect.bottom() >= y)
            next = qMin(next, qMax(y, rect.top()));
    }
    return next;
}

QList<QImage> KeptParts::parts() const
{
    if (!boxed)
        return images;
    QList<QImage> out;
    for (const QRect &rect : rects)
        out << sharedPart(images.at(0), rect.translated(-around.topLeft()));
    return out;
}

RowSink::RowSink(const QSize &size, const QList<QRect> &parts, const QSize &area, bool alpha,
                 bool inPasses, bool asQtPng)
    : size(size), alpha(alpha),
      kept(size, parts, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32, true),
      last(kept.lastRow())
{
    // QtScale is used only for rows that come in order, and it must see every row, so last becomes
    // the picture's final row.
    if (asQtPng && !inPasses && area.isValid() && !area.isEmpty()) {
        qtScale = std::make_unique<QtScale>(size, area, alpha);
        last = size.height() - 1;
    } else if (area.isValid() && !area.isEmpty() && size.expandedTo(area) == size) {
        if (inPasses)
            sums = std::make_unique<Sums>(size, area);
        else
            areaScale = std::make_unique<AreaScale>(size, area, !alpha);
        // With alpha, rows are premultiplied before averaging, so see-through pixels do not add
        // their colour.
        if (alpha)
            premultiplied.resize(size.width());
        last = size.height() - 1;
    }
}

RowSink::~RowSink() = default;

void RowSink::add(int y, const QRgb *row)
{
    if (qtScale)
        qtScale->add(row);
    if (areaScale) {
        if (alpha) {
            QRgb *out = premultiplied.data();
            const int width = size.width();
            for (int x = 0; x < width; ++x)
                out[x] = qPremultiply(row[x]);
            areaScale->add(out);
        } else {
            areaScale->add(row);
        }
    }
    // Only the columns each kept image takes from this row are copied, starting at columns.left().
    kept.write(y, [row](uchar *line, const QRect &columns) {
        std::memcpy(line, row + columns.left(), size_t(columns.width()) * sizeof(QRgb));
    });
}

void RowSink::put(int y, int x, int step, const QRgb *pixels, int count)
{
    if (sums)
        sums->add(y, x, step, pixels, count, alpha);
    kept.write(y, [&](uchar *line, const QRect &columns) {
        // Needed because (columns.right() - x) / step truncates toward zero: with right 0, x 1 and
        // step 2 it would give end 1 and write a pixel that lies outside the columns.
        if (columns.right() < x)
            return;
        // The pixels i whose column x + i * step lies in the columns.
        const int first = qMax(0, (columns.left() - x + step - 1) / step);
        const int end = qMin(count, (columns.right() - x) / step + 1);
        auto *into = reinterpret_cast<QRgb *>(line);
        for (int i = first; i < end; ++i)
            into[x + i * step - columns.left()] = pixels[i];
    });
}

DecodedRows RowSink::rows() const
{
    DecodedRows out;
    // The constructor makes at most one scaler, so at most one branch gives the area.
    if (qtScale)
        out.area = qtScale->scaled;
    else if (areaScale)
        out.area = areaScale->result();
    else if (sums)
        out.area = sums->result(!alpha);
    out.parts = kept.parts();
    return out;
}
