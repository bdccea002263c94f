#ifndef REALPICTURES_H
#define REALPICTURES_H

// Pictures as players have them, larger than a whole decode should hold:
// screenshots and wallpapers of today's screens, and the 16-bit and
// interlaced PNGs an image editor writes of a gradient. Built in code from
// a PNG writer of every colour type, bit depth and interlace (Qt's writer
// writes neither interlaced files nor every depth).

#include "worstpictures.h"

#include <QByteArray>
#include <QSize>

#include <functional>

namespace realpictures {

// A sample of the picture: its value (below 2 to the depth) at x, y in
// channel c (of the colour type's channels: grey, grey and alpha, red green
// blue, red green blue alpha, or a palette index).
using Sample = std::function<int(int x, int y, int c)>;

inline int channelsOf(int colourType)
{
    switch (colourType) {
    case 0:
    case 3:
        return 1;
    case 4:
        return 2;
    case 2:
        return 3;
    default:
        return 4;
    }
}

// The filtered (filter 0) rows of the pixels of columns x0, x0 + dx, ...
// of rows y0, y0 + dy, ... packed as the depth packs them. The rows are
// written in place into room made for all of them at once: appended a byte
// at a time, an 8K picture's rows cost a copy of their growing array after
// copy, a few seconds of every test process that builds one.
inline void appendRows(QByteArray &raw, const QSize &size, int colourType, int depth,
                       const Sample &sample, int x0, int y0, int dx, int dy)
{
    const int channels = channelsOf(colourType);
    const qint64 columns = (size.width() - x0 + dx - 1) / dx;
    const qint64 rows = (size.height() - y0 + dy - 1) / dy;
    const qint64 rowBytes = 1 + (columns * channels * depth + 7) / 8;
    const qint64 start = raw.size();
    raw.resize(int(start + rows * rowBytes));
    char *out = raw.data() + start;
    for (int y = y0; y < size.height(); y += dy) {
        *out++ = '\0';
        int bits = 0;
        int held = 0;
        for (int x = x0; x < size.width(); x += dx) {
            for (int c = 0; c < channels; ++c) {
                const int v = sample(x, y, c);
                if (depth == 16) {
                    *out++ = char(v >> 8);
                    *out++ = char(v & 0xff);
                } else if (depth == 8) {
                    *out++ = char(v);
                } else {
                    held = (held << depth) | v;
                    bits += depth;
                    if (bits == 8) {
                        *out++ = char(held);
                        bits = 0;
                        held = 0;
                    }
                }
            }
        }
        if (bits > 0)
            *out++ = char(held << (8 - bits));
    }
    Q_ASSERT(out == raw.constData() + raw.size());
}

// A PNG of the size, colour type and depth, interlaced or not, its samples
// from `sample`, compressed at `level`; `chunks` (a palette, a tRNS, a
// gAMA) come before its data.
inline QByteArray png(const QSize &size, int colourType, int depth, bool interlaced,
                      const Sample &sample, const QByteArray &chunks = QByteArray(), int level = 1)
{
    using worstpictures::pngChunk;
    const QByteArray header = be32(quint32(size.width())) + be32(quint32(size.height()))
                              + char(depth) + char(colourType) + QByteArray(2, '\0')
                              + char(interlaced ? 1 : 0);
    QByteArray raw;
    if (!interlaced) {
        appendRows(raw, size, colourType, depth, sample, 0, 0, 1, 1);
    } else {
        // Adam7: each pass's first column and row, and its steps.
        const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto &pass : passes) {
            // A pass of no columns has no rows either.
            if (pass[0] < size.width())
                appendRows(raw, size, colourType, depth, sample, pass[0], pass[1], pass[2],
                           pass[3]);
        }
    }
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + chunks
           + pngChunk("IDAT", qCompress(raw, level).mid(4)) + pngChunk("IEND", QByteArray());
}

// A picture whose neighbouring pixels differ in every channel, of `depth`.
inline Sample pattern(int depth)
{
    const int top = (1 << depth) - 1;
    return [top](int x, int y, int c) { return (x * (7 + c) + y * (11 - 2 * c) + 31 * c) % (top + 1); };
}

// A smooth diagonal gradient of 16-bit samples (an image editor's gradient).
inline Sample gradient16(const QSize &size)
{
    const qint64 span = qint64(size.width()) + size.height();
    return [span](int x, int y, int c) {
        const qint64 along = c == 1 ? x : c == 2 ? y : qint64(x) + y;
        return int(along * 65535 / (c == 0 ? span : span / 2 + 1)) & 0xffff;
    };
}

// A photograph as a raw converter writes it in 16-bit samples: smooth light
// in the high bits, the sensor's grain (noise, of no pattern an encoder
// finds) in the low 7.
inline Sample grain16(const QSize &size)
{
    const Sample light = gradient16(size);
    return [light](int x, int y, int c) {
        quint32 h = quint32(x) * 73856093u ^ quint32(y) * 19349663u ^ quint32(c) * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return (light(x, y, c) & 0xff80) | int(h & 0x7f);
    };
}

// A screenshot: windows of flat colour with lines of dark "text".
inline Sample screenshot()
{
    return [](int x, int y, int c) {
        const bool text = (y % 24) >= 6 && (y % 24) < 16 && (x / 7 + y / 24) % 5 != 0
                          && ((x * 13 + y * 7) % 9) < 5;
        if (text)
            return 30 + 10 * c;
        const int window = (x / 640 + y / 480) % 4;
        return 180 + 20 * window - 15 * c;
    };
}

// The PNGs players chose that a whole decode refused.
inline QByteArray screenshot5k()
{
    return png(QSize(5120, 2880), 2, 8, false, screenshot());
}
inline QByteArray wallpaper8k()
{
    return png(QSize(7680, 4320), 2, 8, false, screenshot());
}
inline QByteArray gradient4k16()
{
    return png(QSize(3840, 2160), 2, 16, false, gradient16(QSize(3840, 2160)));
}
inline QByteArray photo3mp16()
{
    return png(QSize(2000, 1500), 2, 16, false, gradient16(QSize(2000, 1500)));
}
inline QByteArray interlaced4k16()
{
    return png(QSize(3840, 2160), 2, 16, true, gradient16(QSize(3840, 2160)));
}
// A 12-megapixel photograph of 16-bit RGB samples with grain (grain16's
// kind, its rows written straight: a sample at a time through a Sample,
// 36 million calls, cost a sanitized test seconds), at zlib's fastest
// level: about 60 MiB, its rows 72 MB.
inline QByteArray grain12mp16()
{
    const QSize size(4000, 3000);
    const qint64 rowBytes = 1 + 6 * qint64(size.width());
    QByteArray raw(int(rowBytes * size.height()), Qt::Uninitialized);
    char *out = raw.data();
    quint32 noise = 1;
    for (int y = 0; y < size.height(); ++y) {
        *out++ = '\0';
        for (int x = 0; x < size.width(); ++x) {
            for (int c = 0; c < 3; ++c) {
                const int light = (x * (c + 1) + y * (3 - c)) * 255 / (4 * (size.width() + size.height()));
                noise = noise * 1664525u + 1013904223u;
                *out++ = char(light);
                *out++ = char((light << 7 & 0x80) | (noise >> 25));
            }
        }
    }
    using worstpictures::pngChunk;
    const QByteArray header = be32(quint32(size.width())) + be32(quint32(size.height()))
                              + char(16) + char(2) + QByteArray(3, '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", qCompress(raw, 1).mid(4)) + pngChunk("IEND", QByteArray());
}

} // namespace realpictures

#endif
