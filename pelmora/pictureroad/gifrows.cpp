#include "pictureroad/gifrows.h"

#include "pictureroad/gifread.h"
#include "pictureroad/picturesource.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace gifrows {

namespace {

// Qt's reader keeps the colour of a see-through pixel, alpha 0.
constexpr QRgb seeThrough = 0x00ffffff;

// Frames giflib pays dearly for are expanded here instead (measured on a
// machine busy with builds). giflib sets its table of 4096 codes anew at
// every clear code, 0.35 to 0.6 us each, where the walk here spends a few
// ns on one: a frame of 8 x 8 in 32 MB of clear codes, which the check
// takes, kept giflib 37 s in the call for its first row (against about a
// second here); 25 megapixels of 4 colours with a clear code every two
// pixels, as an encoder that leaves its codes uncompressed writes them,
// 4.6 s against 0.6. It walks a code's string twice more than its pixels
// (for the first index of the string the table gains), where the table
// here keeps it: the check's costliest GIF, 65 megapixels interlaced in
// strings of 2000 pixels and more, took the wallpaper's road 1.0 s against
// 0.5 to 0.7. Of frames of short strings (photographs, noise) giflib takes
// as long or a tenth less.
constexpr qint64 pixelsAClear = 256; // more clear codes: by hand
constexpr qint64 clearsAnyFrame = 64;
constexpr qint64 pixelsACode = 64; // longer strings on average: by hand

// The file as giflib reads it, front to back a chunk at a time. giflib
// decodes no pixel past the height a frame's descriptor gives, where Qt's
// reader writes codes past the frame's last row on down the screen: giflib
// is told the frame is 65535 rows high, and is asked for no more pixels
// than the codes stand for. Past the end of the file a frame's codes read
// as zeros: giflib reads a sub-block whole, where Qt's reader decodes the
// codes of the one a file is cut short in.
struct Input
{
    explicit Input(const PictureSource &source) : reader(source) {}

    SourceReader reader;
    qint64 heightAt = -1; // where the frame's height lies, as giflib reads the descriptor
    int height = 0;       // the frame's height in the file
    bool inCodes = false;
};

int readInput(GifFileType *gif, GifByteType *to, int count)
{
    auto *in = static_cast<Input *>(gif->UserData);
    const qint64 at = in->reader.offset();
    const qint64 got = in->reader.take(reinterpret_cast<char *>(to), count);
    if (in->inCodes) {
        std::fill(to + got, to + count, GifByteType(0));
        return count;
    }
    for (int i = 0; i < 2 && in->heightAt >= 0; ++i) {
        const qint64 k = in->heightAt + i - at;
        if (k >= 0 && k < got) {
            in->height |= to[k] << (8 * i);
            to[k] = 0xff;
        }
    }
    return int(got);
}

struct Closer
{
    void operator()(GifFileType *gif) const { DGifCloseFile(gif, nullptr); }
};

// A GIF read by giflib up to the codes of its first frame, and what Qt's
// reader takes of it.
struct First
{
    explicit First(const PictureSource &source) : source(source), input(source) {}

    PictureSource source;
    Input input;
    std::unique_ptr<GifFileType, Closer> file;
    QSize screen;
    int background = -1; // the screen's background index, with a global palette
    int transparent = -1;
    QRect frame;
    bool interlaced = false;
    bool hasLocal = false;
    QVector<QRgb> palette; // the frame's own, else the screen's
    qint64 codes = 0;      // the code size's byte, before the sub-blocks
    int codeSize = 0;

    // The colour Qt's reader gives index i.
    QRgb colour(int i) const
    {
        if (i >= palette.size())
            return seeThrough;
        return i == transparent ? palette.at(i) & seeThrough : palette.at(i);
    }
};

std::unique_ptr<First> first(const PictureSource &source)
{
    auto read = std::make_unique<First>(source);
    First &f = *read;
    f.file.reset(DGifOpen(&f.input, readInput, nullptr));
    GifFileType *gif = f.file.get();
    if (!gif)
        return nullptr;
    f.screen = QSize(gif->SWidth, gif->SHeight);
    if (gif->SColorMap)
        f.background = gif->SBackGroundColor;
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(gif, &type) != GIF_ERROR && type == EXTENSION_RECORD_TYPE) {
        int code = 0;
        GifByteType *block = nullptr;
        if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
            return nullptr;
        // Qt's reader takes a graphic control block's first sub-block of 4
        // bytes or more; the last before the frame counts.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
            f.transparent = (block[1] & 1) ? block[4] : -1;
        while (block) {
            if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                return nullptr;
        }
    }
    if (type != IMAGE_DESC_RECORD_TYPE)
        return nullptr;
    f.input.heightAt = f.input.reader.offset() + 6;
    if (DGifGetImageDesc(gif) == GIF_ERROR)
        return nullptr;
    f.input.heightAt = -1;
    f.input.inCodes = true;
    const GifImageDesc &frame = gif->Image;
    f.frame = QRect(frame.Left, frame.Top, frame.Width, f.input.height);
    f.interlaced = frame.Interlace;
    f.hasLocal = frame.ColorMap;
    if (const ColorMapObject *map = frame.ColorMap ? frame.ColorMap : gif->SColorMap) {
        for (int i = 0; i < map->ColorCount; ++i)
            f.palette << qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
    }
    // giflib has read the code size (it takes none over 8).
    f.codes = f.input.reader.offset() - 1;
    char codeSize = 0;
    f.source.read(f.codes, &codeSize, 1);
    f.codeSize = codeSize;
    // Qt's reader takes a side of the screen of 0 from the frame.
    if (f.screen.width() == 0)
        f.screen.setWidth(f.frame.left() + f.frame.width());
    if (f.screen.height() == 0)
        f.screen.setHeight(f.frame.top() + f.frame.height());
    return read;
}

// Whether this decodes the GIF: a screen, and codes of a size real
// encoders write (Qt's reader decodes others in ways of its own).
bool plain(const First &gif)
{
    return !gif.screen.isEmpty() && gif.codeSize >= 2;
}

// A frame's codes as Qt's reader reads them: counted without expanding any
// (the pixels they stand for, and their clear codes), or expanded; read
// from the file a chunk at a time, each on a reader of its own.
class Lzw
{
public:
    Lzw(const PictureSource &source, const First &gif)
        : reader(source), codeSize(gif.codeSize), clear(1 << gif.codeSize)
    {
        reader.skip(gif.codes + 1);
        restart();
        pending.reserve(4096);
    }

    // The pixels all the codes stand for, counted from each code's length
    // without expanding it (the codes are then spent: a count is made on an
    // Lzw of its own), asking `wanted` every gifread::subBlocksAStep
    // sub-blocks: -1 once it says no. This and take() hold the loops over
    // every code, and stay functions of their own: inlined into decode's
    // steps, where the compiler laid them out as it pleased, a frame of
    // 31 MiB of clear codes took 8 % more CPU.
    Q_NEVER_INLINE qint64 count(const std::function<bool()> &wanted)
    {
        asked = &wanted;
        counting = true;
        while (next()) {
        }
        return stopped ? -1 : counted;
    }
    // The clear codes read, and the others.
    qint64 clears() const { return clearCodes; }
    qint64 codes() const { return otherCodes; }

    // Up to `count` indices; fewer once the codes end.
    Q_NEVER_INLINE int take(uchar *out, int count)
    {
        int given = 0;
        while (given < count && (!pending.empty() || next())) {
            for (; given < count && !pending.empty(); pending.pop_back())
                out[given++] = pending.back();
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
        if (left == 0) {
            char length = 0;
            if (reader.take(&length, 1) < 1 || length == 0)
                return -1;
            if (asked && ++blocks % gifread::subBlocksAStep == 0 && !(*asked)()) {
                stopped = true;
                return -1;
            }
            left = int(reader.take(block.data(), uchar(length)));
            at = 0;
            if (left == 0)
                return -1;
        }
        --left;
        return uchar(block[size_t(at++)]);
    }

    int code()
    {
        for (; bitCount < width; bitCount += 8) {
            const int b = byte();
            if (b < 0)
                return -1;
            bits |= quint32(b) << bitCount;
        }
        const int c = int(bits & ((1u << width) - 1));
        bits >>= width;
        bitCount -= width;
        return c;
    }

    // Reads a code and counts what it stands for or puts it in `pending`;
    // false at the end.
    bool next()
    {
        const int c = done ? -1 : code();
        // The end, or a code the table does not hold.
        const bool unknown = old < 0 ? c > clear : (c > free || (c == free && free == 4096));
        if (c < 0 || c == clear + 1 || unknown) {
            done = true;
            return false;
        }
        if (c == clear) {
            ++clearCodes;
            restart();
            return true;
        }
        ++otherCodes;
        // The code the table is about to hold stands for the last string
        // and its first index again.
        const int known = c == free ? old : c;
        const int head = firstOf(known);
        if (counting) {
            counted += lengthOf(known) + (c == free ? 1 : 0);
        } else {
            if (c == free)
                pending.push_back(uchar(head));
            int walk = known;
            for (; walk >= clear; walk = prefix[size_t(walk)])
                pending.push_back(suffix[size_t(walk)]);
            pending.push_back(uchar(walk));
        }
        if (old >= 0 && free < 4096) {
            prefix[size_t(free)] = quint16(old);
            suffix[size_t(free)] = uchar(head);
            lengths[size_t(free)] = quint16(lengthOf(old) + 1);
            firsts[size_t(free)] = uchar(firstOf(old));
            if (++free == (1 << width) && width < 12)
                ++width;
        }
        old = c;
        return true;
    }

    int lengthOf(int code) const { return code < clear ? 1 : lengths[size_t(code)]; }
    int firstOf(int code) const { return code < clear ? code : firsts[size_t(code)]; }

    SourceReader reader;
    std::array<char, 255> block{};
    int left = 0;
    int at = 0;
    const int codeSize;
    const int clear;
    int width = 0;
    int free = 0;
    int old = -1;
    quint32 bits = 0;
    int bitCount = 0;
    bool done = false;
    bool counting = false;
    qint64 counted = 0;
    qint64 clearCodes = 0;
    qint64 otherCodes = 0;
    const std::function<bool()> *asked = nullptr;
    int blocks = 0;
    bool stopped = false;
    std::array<quint16, 4096> prefix{};
    std::array<uchar, 4096> suffix{};
    std::array<quint16, 4096> lengths{};
    std::array<uchar, 4096> firsts{};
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

// The colour of each index, and of the screen the frame leaves.
struct Colours
{
    std::array<QRgb, 256> ofIndex;
    QRgb fill;
};

Colours coloursOf(const First &gif)
{
    const QSize size = gif.screen;
    const bool alpha = gif.transparent >= 0;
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
    Colours colours;
    for (int i = 0; i < 256; ++i)
        colours.ofIndex[size_t(i)] = gif.colour(i) | opaque;
    colours.fill = fill | opaque;
    return colours;
}

// How far the codes go: the whole rows of the frame they make, and the
// pixels of the row they stop in.
struct Reach
{
    qint64 wholeRows;
    int partPixels;
};

// Each screen row's writes as the codes make them: a whole row of codes
// or a copy of one covers the frame's columns; the row the codes stop
// in, or (with a transparent index, whose pixels are not written) any
// row of codes, lays its pixels over what was there. A row is given
// once its last write is made; only the rows that a later write
// lays pixels over are held meanwhile (the last before the codes stop,
// and the rows of a frame too small for its passes).
struct Writes
{
    std::vector<int> lastFull; // the last write that covers the row, else -1
    std::vector<int> lastWrite;
};

Writes writesOf(const First &gif, const Reach &reach)
{
    const int height = gif.screen.height();
    const bool alpha = gif.transparent >= 0;
    Writes plan{std::vector<int>(size_t(height), -1), std::vector<int>(size_t(height), -1)};
    int writes = 0;
    Rows rows(gif, gif.screen);
    for (qint64 k = 0; k <= reach.wholeRows; ++k) {
        const int y = rows.row();
        if (y < 0)
            break;
        if (k == reach.wholeRows) {
            if (reach.partPixels > 0)
                plan.lastWrite[size_t(y)] = writes++;
            break;
        }
        if (!alpha)
            plan.lastFull[size_t(y)] = writes;
        plan.lastWrite[size_t(y)] = writes++;
        for (int i = 1; i <= rows.copied(); ++i) {
            plan.lastFull[size_t(y + i)] = writes;
            plan.lastWrite[size_t(y + i)] = writes++;
        }
        rows.next();
    }
    return plan;
}

// The pixels of a row of codes not written: what was there stays.
constexpr QRgb unwritten = 0x01000000u;

// The screen rows given to the sink as the writes come, each once its last
// write is made: rows that come in passes where they fall, the others in
// order, those never written between (on the fill) as their turn comes.
class Giver
{
public:
    Giver(RowSink &sink, const QSize &size, Writes plan, QRgb fill, bool inPasses,
          const std::function<bool()> &wanted)
        : sink(sink), plan(std::move(plan)), size(size), fill(fill), inPasses(inPasses),
          wanted(wanted), fillRow(size_t(size.width()), fill), row(size_t(size.width()))
    {
    }

    // Whether `wanted` said no as unwritten rows were given.
    bool stale() const { return isStale; }
    // In order, nothing is kept past the sink's last row.
    bool pastLastRow(int y) const { return !inPasses && y > sink.lastRow(); }

    // A write of `line` to row y: given at once when it is the row's one
    // write that shows, held when a later one lays pixels over it, passed
    // over when a later one covers it.
    void write(int y, const QRgb *line)
    {
        const int w = writes++;
        const size_t at = size_t(y);
        if (w < plan.lastFull[at])
            return;
        const int width = size.width();
        auto found = held.find(y);
        if (found == held.end()) {
            if (w == plan.lastWrite[at]) {
                const QRgb under = fill;
                for (int x = 0; x < width; ++x)
                    row[size_t(x)] = line[x] == unwritten ? under : line[x];
                giveInTurn(y, row.data());
                return;
            }
            found = held.emplace(y, fillRow).first;
        }
        std::vector<QRgb> &into = found->second;
        for (int x = 0; x < width; ++x) {
            if (line[x] != unwritten)
                into[size_t(x)] = line[x];
        }
        if (w == plan.lastWrite[at]) {
            giveInTurn(y, into.data());
            held.erase(found);
        }
    }

    // Once the codes are written: the rows never written, all of them for
    // rows in passes, else those left up to the sink's last row.
    void giveUnwritten()
    {
        const int height = size.height();
        if (inPasses)
            nextInOrder = 0;
        giveUnwrittenTo(inPasses ? height : qMin(height, sink.lastRow() + 1));
    }

private:
    void give(int y, const QRgb *pixels)
    {
        if (!sink.wants(y))
            return;
        if (inPasses)
            sink.put(y, 0, 1, pixels, size.width());
        else
            sink.add(y, pixels);
    }

    // Asking before each: a small frame may leave most of a large screen.
    void giveUnwrittenTo(int end)
    {
        for (; nextInOrder < end && !isStale; ++nextInOrder) {
            if (plan.lastWrite[size_t(nextInOrder)] < 0 && sink.wants(nextInOrder)) {
                if (!wanted())
                    isStale = true;
                else
                    give(nextInOrder, fillRow.data());
            }
        }
    }

    void giveInTurn(int y, const QRgb *pixels)
    {
        if (!inPasses)
            giveUnwrittenTo(y);
        give(y, pixels);
        if (!inPasses)
            nextInOrder = y + 1;
    }

    RowSink &sink;
    const Writes plan;
    const QSize size;
    const QRgb fill;
    const bool inPasses;
    const std::function<bool()> &wanted;
    const std::vector<QRgb> fillRow;
    std::vector<QRgb> row;
    std::map<int, std::vector<QRgb>> held;
    int nextInOrder = 0; // the next row not in passes to give
    int writes = 0;
    bool isStale = false;
};

// The indices of the codes, from giflib but for the frames it pays dearly
// for, which are expanded here.
class Expander
{
public:
    Expander(const PictureSource &source, const First &gif, const Lzw &walk, qint64 pixels)
        : file(gif.file.get())
    {
        if (walk.clears() > pixels / pixelsAClear + clearsAnyFrame
            || pixels > walk.codes() * pixelsACode)
            byHand = std::make_unique<Lzw>(source, gif);
    }

    // Up to `count` indices: by hand, fewer once the codes end; from
    // giflib, none once it fails.
    int take(uchar *to, int count)
    {
        if (byHand)
            return byHand->take(to, count);
        failed = failed || DGifGetLine(file, to, count) == GIF_ERROR;
        return failed ? 0 : count;
    }

private:
    GifFileType *file;
    std::unique_ptr<Lzw> byHand;
    bool failed = false;
};

// The rows of codes expanded and written where the frame lays them, with
// their copies, asking `wanted` before each: false once it says no.
bool writeCodes(const First &gif, const Reach &reach, const Colours &colours, Expander &expand,
                Giver &giver, const std::function<bool()> &wanted)
{
    const QSize size = gif.screen;
    const int frameWidth = gif.frame.width();
    const int left = gif.frame.left();
    const int shown = qMax(0, qMin(frameWidth, size.width() - left)); // columns on the screen
    Rows rows(gif, size);
    std::vector<uchar> indices(size_t(qMax(1, frameWidth)));
    std::vector<QRgb> line(size_t(size.width()));
    for (qint64 k = 0; k < reach.wholeRows || (k == reach.wholeRows && reach.partPixels > 0);
         ++k) {
        const int y = rows.row();
        if (y < 0 || giver.pastLastRow(y))
            break;
        if (giver.stale() || !wanted())
            return false;
        const int count = k == reach.wholeRows ? reach.partPixels : frameWidth;
        const int got = expand.take(indices.data(), count);
        std::fill(line.begin(), line.end(), unwritten);
        for (int x = 0; x < qMin(got, shown); ++x)
            line[size_t(left + x)] = colours.ofIndex[indices[size_t(x)]];
        giver.write(y, line.data());
        if (k == reach.wholeRows)
            break;
        // Copies of a row are made of the whole row as it was written.
        for (int i = 1, copies = rows.copied(); i <= copies; ++i)
            giver.write(y + i, line.data());
        rows.next();
    }
    return true;
}

DecodedRows stop(DecodedRows &out)
{
    out.stopped = true;
    return out;
}

} // namespace

bool streams(const PictureSource &source, const QSize &size)
{
    const std::unique_ptr<First> gif = first(source);
    return gif && plain(*gif) && gif->screen == size;
}

DecodedRows decode(const PictureSource &source, const QList<QRect> &parts,
                   const std::function<bool()> &wanted, const QSize &area)
{
    DecodedRows out;
    const std::unique_ptr<First> parsed = first(source);
    if (!parsed || !plain(*parsed))
        return out;
    const First &gif = *parsed;
    // Rows that come in passes come out of order.
    const bool inPasses = gif.interlaced;
    RowSink sink(gif.screen, parts, area, gif.transparent >= 0, inPasses);
    const Colours colours = coloursOf(gif);

    // How far the codes go, counted first: a row the codes stop in, and
    // the rows they never reach, show what was there before.
    const int frameWidth = gif.frame.width();
    Lzw walk(source, gif);
    const qint64 pixels = frameWidth > 0 ? walk.count(wanted) : 0;
    if (pixels < 0)
        return stop(out);
    const Reach reach{frameWidth > 0 ? pixels / frameWidth : 0,
                      frameWidth > 0 ? int(pixels % frameWidth) : 0};

    Giver giver(sink, gif.screen, writesOf(gif, reach), colours.fill, inPasses, wanted);
    Expander expand(source, gif, walk, pixels);
    if (!writeCodes(gif, reach, colours, expand, giver, wanted) || !wanted())
        return stop(out);
    giver.giveUnwritten();
    if (giver.stale())
        return stop(out);
    return sink.rows();
}

} // namespace gifrows
