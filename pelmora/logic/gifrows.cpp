/*
 * Reads a GIF's blocks up to its first image, then expands that frame's LZW codes lazily and hands
 * a RowSink one screen row at a time, so only a row and the code table are held. first() collects
 * the screen, palettes, background and transparent index, and stops where the codes begin.
 * streams() checks that the frame can be laid down row by row. decode() then pulls one frame width
 * of indices per frame row from Lzw. Lzw reads from the caller's byte array, which must outlive
 * it.
 */
#include "logic/gifrows.h"

#include <array>
#include <optional>
#include <vector>

namespace gifrows {

namespace {

// Qt's reader keeps the colour of a see-through pixel, alpha 0.
constexpr QRgb seeThrough = 0x00ffffff;

// What a GIF says of its first frame, up to where the frame's codes begin.
struct First
{
    QSize screen;
    int background = -1; // the screen's background index, with a global palette
    QVector<QRgb> global;
    QVector<QRgb> local;
    bool hasLocal = false;
    // Each graphic control extension before the frame sets this anew, so the last one wins; -1
    // means none.
    int transparent = -1;
    QRect frame;
    bool interlaced = false;
    int codeSize = 0;
    qint64 codes = 0; // the first sub-block of the codes

    // The colour Qt's reader gives index i.
    QRgb colour(int i) const
    {
        const QVector<QRgb> &map = hasLocal ? local : global;
        // An index past the palette, say 7 with a four-colour palette, reads as see-through white.
        if (i >= map.size())
            return seeThrough;
        // The transparent index keeps its RGB and loses its alpha: 0xff102030 becomes 0x00102030.
        return i == transparent ? map.at(i) & seeThrough : map.at(i);
    }
};

// Little-endian, so bytes 0x40 0x01 give 320; callers have already checked that both bytes exist.
int le16(const QByteArray &bytes, qint64 at)
{
    return uchar(bytes.at(at)) | uchar(bytes.at(at + 1)) << 8;
}

// A palette of 2^(n + 1) colours at `at`, when the bytes hold it.
bool palette(const QByteArray &bytes, qint64 &at, int n, QVector<QRgb> &map)
{
    // n is a three-bit field, so 2 to 256 colours; n = 7 needs 768 bytes.
    const int colours = 1 << (n + 1);
    // Fails before map or at is touched.
    if (bytes.size() - at < 3 * qint64(colours))
        return false;
    map.resize(colours);
    for (int i = 0; i < colours; ++i, at += 3)
        map[i] = qRgb(uchar(bytes.at(at)), uchar(bytes.at(at + 1)), uchar(bytes.at(at + 2)));
    return true;
}

std::optional<First> first(const QByteArray &bytes)
{
    // The six signature bytes plus the seven of the screen descriptor read below.
    if (bytes.size() < 13 || !(bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")))
        return std::nullopt;
    First gif;
    gif.screen = QSize(le16(bytes, 6), le16(bytes, 8));
    const int flags = uchar(bytes.at(10));
    qint64 at = 13;
    if (flags & 0x80) {
        // Kept only with a global palette; otherwise it stays -1, which decode never uses.
        gif.background = uchar(bytes.at(11));
        if (!palette(bytes, at, flags & 7, gif.global))
            return std::nullopt;
    }
    // Only extensions may come before the first image; the trailer or any other byte ends the
    // parse with nothing.
    while (at < bytes.size()) {
        const char block = bytes.at(at++);
        if (block == '!') {
            if (at >= bytes.size())
                return std::nullopt;
            const bool control = uchar(bytes.at(at++)) == 0xf9;
            bool firstBlock = true;
            for (;;) {
                if (at >= bytes.size())
                    return std::nullopt;
                const int length = uchar(bytes.at(at++));
                if (length == 0)
                    break;
                if (bytes.size() - at < length)
                    return std::nullopt;
                // Bit 0 of the first data byte flags transparency and the fourth byte is the
                // index; a clear flag resets the index to -1.
                if (control && firstBlock && length >= 4)
                    gif.transparent = (bytes.at(at) & 1) ? uchar(bytes.at(at + 3)) : -1;
                firstBlock = false;
                at += length;
            }
        } else if (block == ',') {
            // Nine descriptor bytes plus the code-size byte; after a local palette the code-size
            // byte is checked again.
            if (bytes.size() - at < 10)
                return std::nullopt;
            gif.frame = QRect(le16(bytes, at), le16(bytes, at + 2), le16(bytes, at + 4),
                              le16(bytes, at + 6));
            const int frameFlags = uchar(bytes.at(at + 8));
            at += 9;
            gif.interlaced = frameFlags & 0x40;
            if (frameFlags & 0x80) {
                gif.hasLocal = true;
                if (!palette(bytes, at, frameFlags & 7, gif.local))
                    return std::nullopt;
            }
            if (at >= bytes.size())
                return std::nullopt;
            gif.codeSize = uchar(bytes.at(at++));
            gif.codes = at;
            return gif;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The codes of a frame, expanded to colour indices as they are asked for.
class Lzw
{
public:
    Lzw(const QByteArray &bytes, qint64 at, int codeSize)
        : bytes(bytes), at(at), codeSize(codeSize), clear(1 << codeSize)
    {
        // An out-of-range size ends the stream at once, so take() returns 0 and reads nothing.
        done = codeSize < 1 || codeSize > 11;
        restart();
    }

    // Up to `count` indices; fewer once the codes end.
    int take(uchar *out, int count)
    {
        // pending holds a string reversed, so popping from the back gives indices in order; what
        // does not fit stays there for the next call.
        int given = 0;
        while (given < count) {
            if (!pending.empty()) {
                out[given++] = pending.back();
                pending.pop_back();
                continue;
            }
            if (done || !next())
                break;
        }
        return given;
    }

private:
    void restart()
    {
        // After a clear, the width is one bit above codeSize and entries start at clear + 2
        // (codeSize 8: clear 256, end 257, first entry 258); the next code is taken as a plain
        // index.
        width = codeSize + 1;
        free = clear + 2;
        old = -1;
    }

    // left counts what remains of the current sub-block; a zero-length sub-block or the end of the
    // array gives -1.
    int byte()
    {
        while (left == 0) {
            if (at >= bytes.size())
                return -1;
            left = uchar(bytes.at(at++));
            if (left == 0)
                return -1;
        }
        if (at >= bytes.size())
            return -1;
        --left;
        return uchar(bytes.at(at++));
    }

    // Bits are taken least significant first: at width 9, bytes 0x34 0x12 make bits 0x1234, so the
    // code is 52 and 9 is kept in 7 leftover bits.
    int code()
    {
        while (count < width) {
            const int b = byte();
            if (b < 0)
                return -1;
            bits |= quint32(b) << count;
            count += 8;
        }
        const int c = int(bits & ((1u << width) - 1));
        bits >>= width;
        count -= width;
        return c;
    }

    // Reads a code and puts what it stands for in `pending`; false at the end.
    bool next()
    {
        const int c = code();
        if (c < 0 || c == clear + 1) {
            done = true;
            return false;
        }
        if (c == clear) {
            restart();
            return true;
        }
        // The first code after a start or a clear has no previous string, so it must be a plain
        // index.
        if (old < 0) {
            if (c > clear) {
                done = true;
                return false;
            }
            pending.push_back(uchar(c));
            firstIndex = c;
            old = c;
            return true;
        }
        // A code may name an existing entry or the one about to be made; a full table makes none.
        if (c > free || (c == free && free >= 4096)) {
            done = true;
            return false;
        }
        int walk = c;
        // A code not yet made stands for old's string plus that string's first index, which is
        // pushed first so it comes out last.
        if (c == free) {
            pending.push_back(uchar(firstIndex));
            walk = old;
        }
        while (walk > clear) {
            pending.push_back(suffix[size_t(walk)]);
            walk = prefix[size_t(walk)];
        }
        pending.push_back(uchar(walk));
        firstIndex = walk;
        // Each new entry is old's string plus the first index of this one; at 4096 entries the
        // table stops growing until a clear.
        if (free < 4096) {
            prefix[size_t(free)] = quint16(old);
            suffix[size_t(free)] = uchar(firstIndex);
            // At width 9, free reaching 512 moves reads to 10 bits; 12 bits is the limit.
            if (++free == (1 << width) && width < 12)
                ++width;
        }
        old = c;
        return true;
    }

    const QByteArray &bytes;
    qint64 at;
    int left = 0;
    const int codeSize;
    const int clear;
    int width = 0;
    int free = 0;
    int old = -1;
    int firstIndex = 0;
    quint32 bits = 0;
    int count = 0;
    bool done = false;
    std::array<quint16, 4096> prefix{};
    std::array<uchar, 4096> suffix{};
    std::vector<uchar> pending; // the string of the last code, last index first
};

} // namespace

bool streams(const QByteArray &bytes, const QSize &size)
{
    const std::optional<First> gif = first(bytes);
    return gif && !gif->interlaced && !size.isEmpty() && gif->screen == size
           && QRect(QPoint(0, 0), size).contains(gif->frame) && gif->codeSize >= 1
           && gif->codeSize <= 11;
}

DecodedRows decode(const QByteArray &bytes, const QList<QRect> &parts,
                   const std::function<bool()> &wanted, const QSize &area)
{
    DecodedRows out;
    const std::optional<First> parsed = first(bytes);
    // With the parsed screen passed as the size, streams() checks only the frame, the interlacing
    // and the code size.
    if (!parsed || !streams(bytes, parsed->screen))
        return out;
    const First &gif = *parsed;
    const QSize size = gif.screen;
    const bool alpha = gif.transparent >= 0;
    RowSink sink(size, parts, area, alpha);
    // Qt's reader lays a first frame smaller than the screen on the
    // transparent colour or the background colour; the rest is of 0.
    QRgb fill = 0;
    // A frame that covers the whole screen keeps fill at 0; only codes that end early leave pixels
    // of it.
    if (gif.frame.size() != size) {
        if (alpha)
            fill = gif.colour(gif.transparent);
        else if (gif.background >= 0)
            fill = gif.colour(gif.background);
    }
    // Without alpha every pixel is opaque, as an RGB32 picture reads.
    const QRgb opaque = alpha ? 0 : 0xff000000;
    // With all 256 entries filled, any index can be looked up without a check; without alpha, an
    // index past the palette becomes opaque white 0xffffffff.
    std::array<QRgb, 256> colours;
    for (int i = 0; i < 256; ++i)
        colours[size_t(i)] = gif.colour(i) | opaque;
    fill |= opaque;
    Lzw codes(bytes, gif.codes, gif.codeSize);
    std::vector<QRgb> row(size_t(size.width()));
    std::vector<uchar> indices(size_t(gif.frame.width()));
    bool codesLeft = true;
    // Rows below sink.lastRow() are never decoded.
    for (int y = 0; y <= sink.lastRow(); ++y) {
        if (!wanted()) {
            out.stopped = true;
            return out;
        }
        std::fill(row.begin(), row.end(), fill);
        // Frame rows take codes in order, one frame width each; after a short take no later row
        // reads any.
        if (y >= gif.frame.top() && y <= gif.frame.bottom() && codesLeft) {
            const int got = codes.take(indices.data(), gif.frame.width());
            codesLeft = got == gif.frame.width();
            QRgb *into = row.data() + gif.frame.left();
            for (int x = 0; x < got; ++x)
                into[x] = colours[indices[size_t(x)]];
        }
        // Rows the sink does not want are still decoded, because the codes of later rows follow
        // theirs.
        if (sink.wants(y))
            sink.add(y, row.data());
    }
    // A stop that comes during the last row still discards the result.
    if (!wanted()) {
        out.stopped = true;
        return out;
    }
    return sink.rows();
}

} // namespace gifrows
