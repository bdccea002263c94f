#include "logic/areascale.h"

#include <cstring>

AreaScale::AreaScale(const QSize &from, const QSize &to, bool opaque)
    : from(from), to(to),
      scaled(to, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied),
      column(from.width()), share(from.width()), across(4 * to.width()),
      down(4 * to.width()), rowsLeft(from.height())
{
    // Each pixel of a row counts to.width() shares; each column of the
    // result takes from.width() of them.
    int left = from.width();
    int c = 0;
    for (int x = 0; x < from.width(); ++x) {
        column[x] = c;
        share[x] = qMin(to.width(), left);
        left -= share[x];
        if (left == 0) {
            ++c;
            left = from.width() - (to.width() - share[x]);
        }
    }
}

void AreaScale::add(const QRgb *line)
{
    if (row >= to.height())
        return;
    std::fill(across.begin(), across.end(), 0);
    const int last = to.width() - 1;
    for (int x = 0; x < from.width(); ++x) {
        const QRgb pixel = line[x];
        const quint32 channels[4] = {quint32(qBlue(pixel)), quint32(qGreen(pixel)),
                                     quint32(qRed(pixel)), quint32(qAlpha(pixel))};
        quint32 *into = &across[4 * column[x]];
        const quint32 first = quint32(share[x]);
        for (int k = 0; k < 4; ++k)
            into[k] += first * channels[k];
        const quint32 rest = quint32(to.width()) - first;
        if (rest > 0 && column[x] < last) {
            for (int k = 0; k < 4; ++k)
                into[4 + k] += rest * channels[k];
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
