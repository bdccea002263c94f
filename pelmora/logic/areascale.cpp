#include "logic/areascale.h"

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
    // The row counts to.height() shares; the result's row takes
    // from.height() of them.
    int have = to.height();
    while (have > 0 && row < to.height()) {
        const int take = qMin(have, rowsLeft);
        for (int i = 0; i < across.size(); ++i)
            down[i] += quint64(take) * across[i];
        have -= take;
        rowsLeft -= take;
        if (rowsLeft > 0)
            continue;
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
