#ifndef GIFCODES_H
#define GIFCODES_H

// GIF frame data built bit by bit for the tests of the GIF checks.

#include "bytes.h"

#include <QByteArray>
#include <QHash>
#include <QVector>

// LZW codes packed as a GIF frame holds them: the code size, then the codes
// lowest bit first in sub-blocks of up to 255 bytes, then the terminator.
class Codes
{
public:
    explicit Codes(int codeSize = 2) : size(codeSize) {}

    Codes &put(int code, int width)
    {
        bits |= quint64(code) << count;
        count += width;
        while (count >= 8) {
            raw.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
        return *this;
    }
    // `pixels` pixels of colour 1, one code each; a clear code before every
    // two keeps the codes 3 bits wide. The end code follows.
    Codes &pixels(qint64 pixels)
    {
        for (qint64 i = 0; i < pixels; ++i) {
            if (i % 2 == 0)
                put(4, 3);
            put(1, 3);
        }
        return put(5, 3);
    }
    // Fills the table with ever longer strings of colour 1 (codes 6 to 4095,
    // the last standing for 4,091 pixels: 8,370,186 in all), then names the
    // longest `repeats` times.
    Codes &longStrings(int repeats)
    {
        put(4, 3).put(1, 3);
        int width = 3;
        for (int next = 6; next < 4096;) {
            put(next, width);
            if (++next == (1 << width) && width < 12)
                ++width;
        }
        for (int i = 0; i < repeats; ++i)
            put(4095, 12);
        return *this;
    }
    QByteArray data() const { return data((packed().size() + 254) / 255); }
    // As data(), in `blocks` sub-blocks: at least as many as 255 bytes a
    // block takes, at most one a byte.
    QByteArray data(qint64 blocks) const
    {
        const QByteArray codes = packed();
        QByteArray out(1, char(size));
        qint64 at = 0;
        for (qint64 left = blocks; left > 0; --left) {
            const qint64 part = qMin<qint64>(255, codes.size() - at - (left - 1));
            out += char(part) + codes.mid(at, part);
            at += part;
        }
        return out + '\0';
    }

private:
    QByteArray packed() const
    {
        return count > 0 ? raw + char(bits & 0xff) : raw;
    }

    int size;
    QByteArray raw;
    quint64 bits = 0;
    int count = 0;
};

// The data of a frame of code size 2, `length` bytes in all (at least
// Codes().pixels(pixels).data()'s): clear codes, the codes that cost a
// decoder the most for a byte and show nothing, then the codes of `pixels`
// pixels, in sub-blocks cut to fill the length exactly.
inline QByteArray clearsThenPixels(qint64 pixels, qint64 length)
{
    const qint64 blocks = (length - 2 + 255) / 256; // beside the code size and terminator
    const qint64 packed = length - 2 - blocks;
    const qint64 pixelBits = 3 * (pixels + (pixels + 1) / 2 + 1);
    Codes codes;
    for (qint64 i = (8 * packed - pixelBits) / 3; i > 0; --i)
        codes.put(4, 3);
    return codes.pixels(pixels).data(blocks);
}

// `clears` clear codes of code size 2, then the codes of `pixels` pixels
// (Codes::pixels): what giflib pays for them, as the clear codes it is cut
// by (gifread::maxClearCodes), is clears + pixels / 2 + pixels / 64.
inline QByteArray clearsThenCodes(qint64 clears, qint64 pixels)
{
    Codes codes;
    for (qint64 i = 0; i < clears; ++i)
        codes.put(4, 3);
    return codes.pixels(pixels).data();
}

// Codes().pixels(pixels).data() for a multiple of 16 pixels, made at the
// speed of copying bytes: 16 pixels are 9 bytes of codes (a clear code and
// two codes of colour 1 a pair), the end code after them. So an encoder
// writes 4 colours "uncompressed": a clear code every 2^2 - 2 codes.
inline QByteArray uncompressed4Colours(qint64 pixels)
{
    Codes sixteen;
    for (int i = 0; i < 8; ++i)
        sixteen.put(4, 3).put(1, 3).put(1, 3);
    const QByteArray unit = sixteen.data().mid(2, 9);
    const QByteArray packed = unit.repeated(int(pixels / 16)) + '\x05';
    QByteArray out(1, '\x02');
    out.reserve(packed.size() + packed.size() / 255 + 3);
    for (qint64 at = 0; at < packed.size(); at += 255) {
        const int part = int(qMin<qint64>(255, packed.size() - at));
        out += char(part) + packed.mid(int(at), part);
    }
    return out + '\0';
}

// A frame's colour indices compressed as common encoders (giflib's) write
// them: a clear code first, each longest string in the table followed by a
// new entry, the code width growing as a decoder's table grows, a clear
// code once the table is full (the next entry 4095) and the table begun
// anew, the end code last.
struct Lzw
{
    QByteArray data; // as a frame holds it: the code size, sub-blocks, terminator
    int clears = 0;  // the clear codes written, the first included
    int codeCount = 0; // the other codes written, the end code included

    Lzw(const QVector<uchar> &indices, int codeSize)
    {
        Codes codes(codeSize);
        const int clear = 1 << codeSize;
        int width = codeSize + 1;
        int next = clear + 2;   // the encoder's next entry
        int decoded = next;     // the decoder's, one code behind
        bool first = true;      // the first code after a clear adds no entry
        QHash<quint32, int> table;
        const auto put = [&](int code) {
            ++codeCount;
            codes.put(code, width);
            if (!first && decoded < 4096 && ++decoded == (1 << width) && width < 12)
                ++width;
            first = false;
        };
        const auto restart = [&] {
            codes.put(clear, width);
            ++clears;
            table.clear();
            width = codeSize + 1;
            next = decoded = clear + 2;
            first = true;
        };
        restart();
        int prefix = indices.value(0);
        for (int i = 1; i < indices.size(); ++i) {
            const quint32 key = quint32(prefix) << 8 | indices[i];
            const auto found = table.constFind(key);
            if (found != table.constEnd()) {
                prefix = *found;
                continue;
            }
            put(prefix);
            table.insert(key, next++);
            if (next >= 4095)
                restart();
            prefix = indices[i];
        }
        if (!indices.isEmpty())
            put(prefix);
        codes.put(clear + 1, width);
        ++codeCount;
        data = codes.data();
    }
};

// A GIF of 256 colours as an encoder writes a photograph's dithered
// gradients: strings of a few pixels, a clear code once the table is full.
inline QByteArray ditheredGif(QSize size)
{
    QVector<uchar> indices(size.width() * size.height());
    quint32 noise = 1;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            noise = noise * 1103515245u + 12345u;
            indices[y * size.width() + x] = uchar((x / 16 + y / 12 + (noise >> 30)) & 0xff);
        }
    }
    return "GIF89a" + le16(size.width()) + le16(size.height()) + QByteArray("\x87\0\0", 3)
           + QByteArray(768, '\x40') + ',' + le16(0) + le16(0) + le16(size.width())
           + le16(size.height()) + '\0' + Lzw(indices, 8).data + ';';
}

#endif
