#include "pictureroad/areascale.h"

#include <cstring>

namespace {

// The channels of `count` pixels summed: two channels a 32-bit word, in
// lanes of 16 bits that 256 pixels cannot overflow, so that the loop adds
// words, not bytes.
void sumOf(const QRgb *pixels, int count, quint32 sums[4])
{
    sums[0] = sums[1] = sums[2] = sums[3] = 0;
    while (count > 0) {
        const int chunk = qMin(count, 256);
        quint32 low = 0, high = 0;
        for (int x = 0; x < chunk; ++x) {
            low += pixels[x] & 0x00ff00ffu;
            high += (pixels[x] >> 8) & 0x00ff00ffu;
        }
        sums[0] += low & 0xffffu;
        sums[1] += high & 0xffffu;
        sums[2] += low >> 16;
        sums[3] += high >> 16;
        pixels += chunk;
        count -= chunk;
    }
}

} // namespace

AreaScale::AreaScale(const QSize &from, const QSize &to, bool opaque)
    : from(from), to(to),
      scaled(to, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied),
      runBegin(to.width()), runEnd(to.width()), split(to.width(), -1),
      splitShare(to.width()), across(4 * to.width()), down(4 * to.width()),
      stackLow(from.width()), stackHigh(from.width()),
      mostStacked(int(qBound<quint64>(1, 0xffffffffu / (quint64(from.width()) * 255), 256))),
      rowsLeft(from.height())
{
    // Each pixel of a row counts to.width() shares; each column of the
    // result takes from.width() of them. The pixels wholly in a column are
    // a run of it; the last of a column may give only part of its shares
    // to it, the rest to the next column.
    int left = from.width();
    int c = 0;
    bool begun = false;
    for (int x = 0; x < from.width() && c < to.width(); ++x) {
        if (!begun) {
            runBegin[c] = runEnd[c] = x;
            begun = true;
        }
        const int share = qMin(to.width(), left);
        left -= share;
        if (share == to.width()) {
            runEnd[c] = x + 1;
        } else {
            split[c] = x;
            splitShare[c] = share;
        }
        if (left == 0) {
            ++c;
            begun = false;
            left = from.width() - (to.width() - share);
        }
    }
}

void AreaScale::add(const QRgb *line)
{
    if (row >= to.height())
        return;
    // The row counts to.height() shares; the result's row takes
    // from.height() of them. A row wholly in the result's row is only
    // summed down, at the picture's width: summed across once for the many.
    const int shares = to.height();
    if (shares <= rowsLeft) {
        stack(line);
        rowsLeft -= shares;
        if (rowsLeft == 0)
            finishRow();
        return;
    }
    // A row across the edge of two of the result's rows gives each its
    // share (the rows stacked so far first, as `across` holds one row).
    unstack();
    sumAcross(line);
    int have = shares;
    while (have > 0 && row < to.height()) {
        const int take = qMin(have, rowsLeft);
        for (int i = 0; i < across.size(); ++i)
            down[i] += quint64(take) * across[i];
        have -= take;
        rowsLeft -= take;
        if (rowsLeft == 0)
            finishRow();
    }
}

void AreaScale::sumAcross(const QRgb *line)
{
    const int last = to.width() - 1;
    const quint32 whole = quint32(to.width());
    quint32 carried[4] = {0, 0, 0, 0};
    for (int c = 0; c <= last; ++c) {
        quint32 sums[4];
        sumOf(line + runBegin[c], runEnd[c] - runBegin[c], sums);
        quint32 *into = &across[4 * c];
        for (int k = 0; k < 4; ++k) {
            into[k] = carried[k] + whole * sums[k];
            carried[k] = 0;
        }
        if (split[c] < 0)
            continue;
        const QRgb pixel = line[split[c]];
        const quint32 channels[4] = {quint32(qBlue(pixel)), quint32(qGreen(pixel)),
                                     quint32(qRed(pixel)), quint32(qAlpha(pixel))};
        const quint32 first = quint32(splitShare[c]);
        for (int k = 0; k < 4; ++k) {
            into[k] += first * channels[k];
            if (c < last)
                carried[k] = (whole - first) * channels[k];
        }
    }
}

void AreaScale::stack(const QRgb *line)
{
    quint32 *low = stackLow.data();
    quint32 *high = stackHigh.data();
    const int width = from.width();
    for (int x = 0; x < width; ++x) {
        low[x] += line[x] & 0x00ff00ffu;
        high[x] += (line[x] >> 8) & 0x00ff00ffu;
    }
    if (++stacked == mostStacked)
        unstack();
}

void AreaScale::unstack()
{
    if (stacked == 0)
        return;
    const quint32 *low = stackLow.constData();
    const quint32 *high = stackHigh.constData();
    const int last = to.width() - 1;
    const quint32 whole = quint32(to.width());
    quint32 carried[4] = {0, 0, 0, 0};
    for (int c = 0; c <= last; ++c) {
        quint32 sums[4] = {0, 0, 0, 0};
        for (int x = runBegin[c]; x < runEnd[c]; ++x) {
            sums[0] += low[x] & 0xffffu;
            sums[1] += high[x] & 0xffffu;
            sums[2] += low[x] >> 16;
            sums[3] += high[x] >> 16;
        }
        quint32 *into = &across[4 * c];
        for (int k = 0; k < 4; ++k) {
            into[k] = carried[k] + whole * sums[k];
            carried[k] = 0;
        }
        if (split[c] >= 0) {
            const int x = split[c];
            const quint32 channels[4] = {low[x] & 0xffffu, high[x] & 0xffffu, low[x] >> 16,
                                         high[x] >> 16};
            const quint32 first = quint32(splitShare[c]);
            for (int k = 0; k < 4; ++k) {
                into[k] += first * channels[k];
                if (c < last)
                    carried[k] = (whole - first) * channels[k];
            }
        }
    }
    const quint64 shares = quint64(to.height());
    for (int i = 0; i < across.size(); ++i)
        down[i] += shares * across[i];
    stackLow.fill(0);
    stackHigh.fill(0);
    stacked = 0;
}

void AreaScale::finishRow()
{
    unstack();
    const quint64 whole = quint64(from.width()) * quint64(from.height());
    auto *out = reinterpret_cast<QRgb *>(scaled.scanLine(row));
    for (int c = 0; c < to.width(); ++c) {
        const quint64 *sum = &down[4 * c];
        out[c] = qRgba(int((sum[2] + whole / 2) / whole), int((sum[1] + whole / 2) / whole),
                       int((sum[0] + whole / 2) / whole), int((sum[3] + whole / 2) / whole));
    }
    std::fill(down.begin(), down.end(), 0);
    rowsLeft = from.height();
    ++row;
}

void AreaScale::add(const QImage &rows)
{
    const QImage pixels = rows.convertToFormat(scaled.format());
    for (int y = 0; y < pixels.height(); ++y)
        add(reinterpret_cast<const QRgb *>(pixels.constScanLine(y)));
}

QImage::Format AreaScale::formatFor(const QImage &image)
{
    return image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                   : QImage::Format_RGB32;
}
