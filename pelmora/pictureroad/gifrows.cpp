#include "pictureroad/gifrows.h"

#include "pictureroad/gifread.h"

#include <array>
#include <map>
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
    int transparent = -1;
    QRect frame;
    bool interlaced = false;
    int codeSize = 0;
    qint64 codes = 0; // the first sub-block of the codes

    // The colour Qt's reader gives index i.
    QRgb colour(int i) const
    {
        const QVector<QRgb> &map = hasLocal ? local : global;
        if (i >= map.size())
            return seeThrough;
        return i == transparent ? map.at(i) & seeThrough : map.at(i);
    }
};

int le16(const QByteArray &bytes, qint64 at)
{
    return uchar(bytes.at(at)) | uchar(bytes.at(at + 1)) << 8;
}

// A palette of 2^(n + 1) colours at `at`, when the bytes hold it.
bool palette(const QByteArray &bytes, qint64 &at, int n, QVector<QRgb> &map)
{
    const int colours = 1 << (n + 1);
    if (bytes.size() - at < 3 * qint64(colours))
        return false;
    map.resize(colours);
    for (int i = 0; i < colours; ++i, at += 3)
        map[i] = qRgb(uchar(bytes.at(at)), uchar(bytes.at(at + 1)), uchar(bytes.at(at + 2)));
    return true;
}

std::optional<First> first(const QByteArray &bytes)
{
    if (bytes.size() < 13 || !(bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")))
        return std::nullopt;
    First gif;
    gif.screen = QSize(le16(bytes, 6), le16(bytes, 8));
    const int flags = uchar(bytes.at(10));
    qint64 at = 13;
    if (flags & 0x80) {
        gif.background = uchar(bytes.at(11));
        if (!palette(bytes, at, flags & 7, gif.global))
            return std::nullopt;
    }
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
                if (control && firstBlock && length >= 4)
                    gif.transparent = (bytes.at(at) & 1) ? uchar(bytes.at(at + 3)) : -1;
                firstBlock = false;
                at += length;
            }
        } else if (block == ',') {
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
            // Qt's reader takes a side of the screen of 0 from the frame.
            if (gif.screen.width() == 0)
                gif.screen.setWidth(gif.frame.left() + gif.frame.width());
            if (gif.screen.height() == 0)
                gif.screen.setHeight(gif.frame.top() + gif.frame.height());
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
        done = codeSize < 1 || codeSize > 11;
        restart();
    }

    // The indices all the codes stand for, counted without expanding them
    // (the codes are then spent: a count is made on an Lzw of its own),
    // asking `wanted` every gifread::subBlocksAStep sub-blocks: -1 once it
    // says no.
    qint64 pixels(const std::function<bool()> &wanted)
    {
        counting = true;
        asked = &wanted;
        while (!done && next()) {
        }
        return stopped ? -1 : counted;
    }

    // Up to `count` indices; fewer once the codes end.
    int take(uchar *out, int count)
    {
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
        width = codeSize + 1;
        free = clear + 2;
        old = -1;
    }

    int byte()
    {
        while (left == 0) {
            if (at >= bytes.size())
                return -1;
            left = uchar(bytes.at(at++));
            if (left == 0)
                return -1;
            if (asked && ++blocks % gifread::subBlocksAStep == 0 && !(*asked)()) {
                stopped = true;
                return -1;
            }
        }
        if (at >= bytes.size())
            return -1;
        --left;
        return uchar(bytes.at(at++));
    }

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
        if (old < 0) {
            if (c > clear) {
                done = true;
                return false;
            }
            if (counting)
                ++counted;
            else
                pending.push_back(uchar(c));
            firstIndex = c;
            old = c;
            return true;
        }
        if (c > free || (c == free && free >= 4096)) {
            done = true;
            return false;
        }
        if (counting) {
            // A string's length and first index are known from its code:
            // nothing is walked.
            const int length = c == free ? lengthOf(old) + 1 : lengthOf(c);
            counted += length;
            const int firstOfC = c == free ? firstOf(old) : firstOf(c);
            if (free < 4096) {
                prefix[size_t(free)] = quint16(old);
                lengths[size_t(free)] = quint16(lengthOf(old) + 1);
                firsts[size_t(free)] = uchar(firstOf(old));
                if (++free == (1 << width) && width < 12)
                    ++width;
            }
            firstIndex = firstOfC;
            old = c;
            return true;
        }
        int walk = c;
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
        if (free < 4096) {
            prefix[size_t(free)] = quint16(old);
            suffix[size_t(free)] = uchar(firstIndex);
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
    bool counting = false;
    qint64 counted = 0;
    const std::function<bool()> *asked = nullptr;
    int blocks = 0;
    bool stopped = false;
    int lengthOf(int code) const { return code < clear ? 1 : lengths[size_t(code)]; }
    int firstOf(int code) const { return code < clear ? code : firsts[size_t(code)]; }
    std::array<quint16, 4096> lengths{};
    std::array<uchar, 4096> firsts{};
    std::array<quint16, 4096> prefix{};
    std::array<uchar, 4096> suffix{};
    std::vector<uchar> pending; // the string of the last code, last index first
};


// The screen rows Qt's reader puts a frame's rows of codes on, in the order
// the codes give them, and the rows below each it copies that row over
// while its rows come in passes (an early pass stands in for the rows of
// the later ones until they come; not with a transparent index). Its passes
// turn on the frame's last row within the screen, not the frame's own
// height, and a frame of fewer than 5 rows takes them in an order of its
// own; past its passes, or past its rows, it goes on down the screen.
class Rows
{
public:
    Rows(const First &gif, const QSize &screen)
        : top(gif.frame.top()), bottom(qMax(0, qMin(gif.frame.top() + gif.frame.height(),
                                                    screen.height()) - 1)),
          height(screen.height()), interlace(gif.interlaced ? 1 : 0), y(gif.frame.top()),
          copies(gif.transparent < 0),
          outside(gif.frame.left() >= screen.width() || gif.frame.top() >= screen.height())
    {
    }

    // The screen row the next row of codes goes to (none: -1).
    int row() const { return outside ? -1 : y; }
    // How many rows below it it is copied over once it is whole.
    int copied() const
    {
        if (outside || !copies || interlace < 1 || interlace > 3)
            return 0;
        const int most = interlace == 1 ? 7 : interlace == 2 ? 3 : 1;
        return qMax(0, qMin(most, bottom - y));
    }

    // On to the row after a whole one.
    void next()
    {
        if (outside)
            return;
        switch (interlace) {
        case 0:
            ++y;
            break;
        case 1:
            y += 8;
            if (y > bottom) {
                interlace = 2;
                y = top + 4;
                if (y > bottom) {
                    y = top + 2;
                    if (y > bottom) {
                        interlace = 0;
                        y = top + 1;
                    }
                }
            }
            break;
        case 2:
            y += 8;
            if (y > bottom) {
                interlace = 3;
                y = top + 2;
                if (y > bottom) {
                    interlace = 3;
                    y = top + 1;
                }
            }
            break;
        case 3:
            y += 4;
            if (y > bottom) {
                interlace = 4;
                y = top + 1;
            }
            break;
        default:
            y += 2;
            break;
        }
        if (y >= height)
            outside = true;
    }

private:
    int top;
    int bottom;
    int height;
    int interlace;
    int y;
    bool copies;
    bool outside;
};

DecodedRows stop(DecodedRows &out)
{
    out.stopped = true;
    return out;
}

} // namespace

bool streams(const QByteArray &bytes, const QSize &size)
{
    const std::optional<First> gif = first(bytes);
    return gif && !size.isEmpty() && gif->screen == size && gif->codeSize >= 1
           && gif->codeSize <= 11;
}

DecodedRows decode(const QByteArray &bytes, const QList<QRect> &parts,
                   const std::function<bool()> &wanted, const QSize &area)
{
    DecodedRows out;
    const std::optional<First> parsed = first(bytes);
    if (!parsed || !streams(bytes, parsed->screen))
        return out;
    const First &gif = *parsed;
    const QSize size = gif.screen;
    const bool alpha = gif.transparent >= 0;
    // Rows that come in passes come out of order.
    const bool inPasses = gif.interlaced;
    RowSink sink(size, parts, area, alpha, inPasses);
    // Qt's reader lays a first frame that leaves some of the screen on the
    // transparent colour or the background colour, of the global palette:
    // of a frame with a palette of its own, on a palette it has not read
    // yet (its memory as it was: of 0 in a fresh picture). The rest is of 0.
    QRgb fill = 0;
    if (!gif.hasLocal
        && (gif.frame.left() > 0 || gif.frame.top() > 0 || gif.frame.width() < size.width()
            || gif.frame.height() < size.height())) {
        if (alpha)
            fill = gif.colour(gif.transparent);
        else if (gif.background >= 0)
            fill = gif.colour(gif.background);
    }
    // Without alpha every pixel is opaque, as an RGB32 picture reads.
    const QRgb opaque = alpha ? 0 : 0xff000000;
    std::array<QRgb, 256> colours;
    for (int i = 0; i < 256; ++i)
        colours[size_t(i)] = gif.colour(i) | opaque;
    fill |= opaque;

    // How far the codes go, counted first: a row the codes stop in, and
    // the rows they never reach, show what was there before.
    const int frameWidth = gif.frame.width();
    const qint64 pixels = frameWidth > 0 ? Lzw(bytes, gif.codes, gif.codeSize).pixels(wanted) : 0;
    if (pixels < 0)
        return stop(out);
    const qint64 wholeRows = frameWidth > 0 ? pixels / frameWidth : 0;
    const int partPixels = frameWidth > 0 ? int(pixels % frameWidth) : 0;

    // Each screen row's writes as the codes make them: a whole row of codes
    // or a copy of one covers the frame's columns; the row the codes stop
    // in, or (with a transparent index, whose pixels are not written) any
    // row of codes, lays its pixels over what was there. A row is given
    // once its last write is made; only the rows that a later write
    // lays pixels over are held meanwhile (the last before the codes stop,
    // and the rows of a frame too small for its passes).
    const int height = size.height();
    std::vector<int> lastFull(size_t(height), -1); // the last write that covers the row
    std::vector<int> lastWrite(size_t(height), -1);
    int writes = 0;
    {
        Rows rows(gif, size);
        for (qint64 k = 0; k <= wholeRows; ++k) {
            const int y = rows.row();
            if (y < 0)
                break;
            if (k == wholeRows) {
                if (partPixels > 0)
                    lastWrite[size_t(y)] = writes++;
                break;
            }
            if (!alpha)
                lastFull[size_t(y)] = writes;
            lastWrite[size_t(y)] = writes++;
            for (int i = 1; i <= rows.copied(); ++i) {
                lastFull[size_t(y + i)] = writes;
                lastWrite[size_t(y + i)] = writes++;
            }
            rows.next();
        }
    }

    const int left = gif.frame.left();
    const int shown = qMax(0, qMin(frameWidth, size.width() - left)); // columns on the screen
    // The pixels of a row of codes not written: what was there stays.
    constexpr QRgb unwritten = 0x01000000u;
    const std::vector<QRgb> fillRow(size_t(size.width()), fill);
    std::vector<QRgb> row(size_t(size.width()));
    std::map<int, std::vector<QRgb>> held;
    // Rows not in passes are given in order, those never written between.
    int nextInOrder = 0;
    const auto give = [&](int y, const QRgb *pixels) {
        if (!sink.wants(y))
            return;
        if (inPasses)
            sink.put(y, 0, 1, pixels, size.width());
        else
            sink.add(y, pixels);
    };
    // Asking before each: a small frame may leave most of a large screen.
    bool stale = false;
    const auto giveUnwrittenTo = [&](int end) {
        for (; nextInOrder < end && !stale; ++nextInOrder) {
            if (lastWrite[size_t(nextInOrder)] < 0 && sink.wants(nextInOrder)) {
                if (!wanted())
                    stale = true;
                else
                    give(nextInOrder, fillRow.data());
            }
        }
    };
    const auto giveInTurn = [&](int y, const QRgb *pixels) {
        if (!inPasses)
            giveUnwrittenTo(y);
        give(y, pixels);
        if (!inPasses)
            nextInOrder = y + 1;
    };
    // A write of `line` to row y: given at once when it is the row's one
    // write that shows, held when a later one lays pixels over it, passed
    // over when a later one covers it.
    int write = 0;
    const auto writeRow = [&](int y, const QRgb *line) {
        const int w = write++;
        const size_t at = size_t(y);
        if (w < lastFull[at])
            return;
        auto found = held.find(y);
        if (found == held.end()) {
            if (w == lastWrite[at]) {
                for (int x = 0; x < size.width(); ++x)
                    row[size_t(x)] = line[x] == unwritten ? fill : line[x];
                giveInTurn(y, row.data());
                return;
            }
            found = held.emplace(y, fillRow).first;
        }
        std::vector<QRgb> &into = found->second;
        for (int x = 0; x < size.width(); ++x) {
            if (line[x] != unwritten)
                into[size_t(x)] = line[x];
        }
        if (w == lastWrite[at]) {
            giveInTurn(y, into.data());
            held.erase(found);
        }
    };

    Lzw codes(bytes, gif.codes, gif.codeSize);
    Rows rows(gif, size);
    std::vector<uchar> indices(size_t(qMax(1, frameWidth)));
    std::vector<QRgb> line(size_t(size.width()));
    for (qint64 k = 0; k < wholeRows || (k == wholeRows && partPixels > 0); ++k) {
        const int y = rows.row();
        // In order, nothing is kept past the sink's last row.
        if (y < 0 || (!inPasses && y > sink.lastRow()))
            break;
        if (stale || !wanted())
            return stop(out);
        const int count = k == wholeRows ? partPixels : frameWidth;
        const int got = codes.take(indices.data(), count);
        std::fill(line.begin(), line.end(), unwritten);
        for (int x = 0; x < qMin(got, shown); ++x)
            line[size_t(left + x)] = colours[indices[size_t(x)]];
        writeRow(y, line.data());
        if (k == wholeRows)
            break;
        // Copies of a row are made of the whole row as it was written.
        for (int i = 1, copies = rows.copied(); i <= copies; ++i)
            writeRow(y + i, line.data());
        rows.next();
    }
    if (!wanted())
        return stop(out);
    if (inPasses)
        nextInOrder = 0;
    giveUnwrittenTo(inPasses ? height : qMin(height, sink.lastRow() + 1));
    if (stale)
        return stop(out);
    return sink.rows();
}

} // namespace gifrows
