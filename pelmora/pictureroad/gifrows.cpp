#include "pictureroad/gifrows.h"

#include "pictureroad/gifcheck.h"
#include "pictureroad/gifread.h"

#include <gif_lib.h>

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace gifrows {

namespace {

// Qt's reader keeps the colour of a see-through pixel, alpha 0.
constexpr QRgb seeThrough = 0x00ffffff;

// The file as giflib reads it, front to back a chunk at a time, asking
// `wanted` at every read: a read no longer wanted gives nothing, which
// giflib takes for the end of the file and fails the row in. Of the frame's
// data giflib is given gifread::maxDataBytes of its pixels at most (what
// real encoders write, the check's bound of every frame), and no byte past
// them: its work on the codes is bounded by those bytes. The costliest are
// clear codes, at which giflib sets its table of 4096 codes anew, and 2.7
// of them fit a byte (code size 2): 0.87 us a clear code, 2.3 us a byte
// (load 20 on 8 cores). So the frame's data is counted as it is given, from
// its code size on (`cuts`): once its codes cost giflib more than
// gifread::maxClearCodes, giflib is given nothing more, not even the read
// the count went past the bound in, and the decode is refused.
struct Input
{
    Input(const PictureSource &source, const std::function<bool()> &wanted)
        : reader(source), wanted(wanted)
    {
    }

    SourceReader reader;
    const std::function<bool()> &wanted;
    qint64 end = std::numeric_limits<qint64>::max(); // nothing given from here on
    std::optional<gifread::CutCount> cuts; // of the frame's data, once it begins
    bool stale = false;
    bool cutTooOften = false;
};

int readInput(GifFileType *gif, GifByteType *to, int count)
{
    auto *in = static_cast<Input *>(gif->UserData);
    if (in->cutTooOften)
        return 0;
    if (in->stale || !in->wanted()) {
        in->stale = true;
        return 0;
    }
    const qint64 most = qMin<qint64>(count, in->end - in->reader.offset());
    if (most <= 0)
        return 0;
    char *bytes = reinterpret_cast<char *>(to);
    const qint64 got = in->reader.take(bytes, most);
    if (in->cuts && !in->cuts->add(bytes, got)) {
        in->cutTooOften = true;
        return 0;
    }
    return int(got);
}

struct Closer
{
    void operator()(GifFileType *gif) const { DGifCloseFile(gif, nullptr); }
};

// A GIF read by giflib up to the data of its first frame, and what Qt's
// reader takes of it.
struct First
{
    First(const PictureSource &source, const std::function<bool()> &wanted)
        : input(source, wanted)
    {
    }

    Input input;
    std::unique_ptr<GifFileType, Closer> file;
    QSize screen;
    int background = -1; // the screen's background index, with a global palette
    int transparent = -1;
    QRect frame;
    bool interlaced = false;
    bool hasLocal = false;
    QVector<QRgb> palette; // the frame's own, else the screen's

    // The colour Qt's reader gives index i.
    QRgb colour(int i) const
    {
        if (i >= palette.size())
            return seeThrough;
        return i == transparent ? palette.at(i) & seeThrough : palette.at(i);
    }
};

// The GIF's screen, its first frame's descriptor and palettes, read by
// giflib up to the frame's data: false when giflib fails (or `wanted` says
// no) before it, or the frame's code size is not one encoders write.
bool openFirstFrame(First &f, const PictureSource &source)
{
    f.file.reset(DGifOpen(&f.input, readInput, nullptr));
    GifFileType *gif = f.file.get();
    if (!gif)
        return false;
    f.screen = QSize(gif->SWidth, gif->SHeight);
    if (gif->SColorMap)
        f.background = gif->SBackGroundColor;
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(gif, &type) != GIF_ERROR && type == EXTENSION_RECORD_TYPE) {
        int code = 0;
        GifByteType *block = nullptr;
        if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
            return false;
        // Qt's reader takes a graphic control block's first sub-block of 4
        // bytes or more; the last before the frame counts.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
            f.transparent = (block[1] & 1) ? block[4] : -1;
        while (block) {
            if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                return false;
        }
    }
    if (type != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) == GIF_ERROR)
        return false;
    // giflib has read the code size, the data's first byte (it takes none
    // over 8).
    const qint64 data = f.input.reader.offset() - 1;
    char codeSize = 0;
    if (source.read(data, &codeSize, 1) < 1 || codeSize < 2)
        return false;
    const GifImageDesc &frame = gif->Image;
    const qint64 pixels = qint64(frame.Width) * frame.Height;
    f.input.end = data + gifread::maxDataBytes(pixels);
    // The count of the codes' cost starts at the data's start, the code size.
    f.input.cuts.emplace(pixels);
    f.input.cuts->add(&codeSize, 1);
    f.frame = QRect(frame.Left, frame.Top, frame.Width, frame.Height);
    f.interlaced = frame.Interlace;
    f.hasLocal = frame.ColorMap;
    if (const ColorMapObject *map = frame.ColorMap ? frame.ColorMap : gif->SColorMap) {
        for (int i = 0; i < map->ColorCount; ++i)
            f.palette << qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
    }
    // Qt's reader takes a side of the screen of 0 from the frame.
    if (f.screen.width() == 0)
        f.screen.setWidth(f.frame.left() + f.frame.width());
    if (f.screen.height() == 0)
        f.screen.setHeight(f.frame.top() + f.frame.height());
    return !f.screen.isEmpty();
}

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

// The frame's rows in the order its data holds them: top to bottom, or
// in four passes when interlaced (every 8th row from 0, every 8th from 4,
// every 4th from 2, every 2nd from 1).
class FrameRows
{
public:
    FrameRows(int height, bool interlaced) : height(height), pass(interlaced ? 0 : 4) {}

    // The frame's next row; -1 past its last.
    int next()
    {
        static constexpr std::array<int, 4> firsts{0, 4, 2, 1};
        static constexpr std::array<int, 4> steps{8, 8, 4, 2};
        if (pass == 4)
            return row < height ? row++ : -1;
        while (pass < 4 && row >= height) {
            if (++pass < 4)
                row = firsts[size_t(pass)];
        }
        if (pass == 4)
            return -1;
        const int r = row;
        row += steps[size_t(pass)];
        return r;
    }

private:
    int height;
    int pass; // 0 to 3 of an interlaced frame; 4 top to bottom
    int row = 0;
};

// The rows given to the sink: in order (add) from the first, or where they
// fall (put) when they come in passes, each once; a row the frame writes no
// pixel of is the fill, `wanted` asked before each (a small frame may leave
// most of a large screen).
class Giver
{
public:
    Giver(RowSink &sink, const QSize &size, QRgb fill, bool inPasses,
          const std::function<bool()> &wanted)
        : sink(sink), width(size.width()), height(size.height()), inPasses(inPasses),
          wanted(wanted), fillRow(size_t(size.width()), fill), given(size_t(size.height()))
    {
    }

    bool stale() const { return isStale; }
    // Whether anything is kept of rows from y on (rows in order).
    bool wantsFrom(int y) const { return inPasses || y <= sink.lastRow(); }

    // Row y of the screen: the rows before it in order the fill.
    void give(int y, const QRgb *pixels)
    {
        if (!inPasses)
            giveFillTo(y);
        giveOne(y, pixels);
        if (!inPasses)
            nextInOrder = y + 1;
    }

    // Every row not given yet, the fill.
    void giveTheRest()
    {
        if (inPasses)
            nextInOrder = 0;
        giveFillTo(inPasses ? height : qMin(height, sink.lastRow() + 1));
    }

private:
    void giveOne(int y, const QRgb *pixels, bool ask = false)
    {
        given[size_t(y)] = true;
        if (!sink.wants(y))
            return;
        if (ask && !wanted()) {
            isStale = true;
            return;
        }
        if (inPasses)
            sink.put(y, 0, 1, pixels, width);
        else
            sink.add(y, pixels);
    }

    void giveFillTo(int end)
    {
        for (; nextInOrder < end && !isStale; ++nextInOrder) {
            if (!given[size_t(nextInOrder)])
                giveOne(nextInOrder, fillRow.data(), true);
        }
    }

    RowSink &sink;
    const int width;
    const int height;
    const bool inPasses;
    const std::function<bool()> &wanted;
    const std::vector<QRgb> fillRow;
    std::vector<bool> given;
    int nextInOrder = 0;
    bool isStale = false;
};

// The frame's rows decoded by giflib and given where the frame lays them,
// up to the last row anything is kept of, `wanted` asked before each: false
// once it said no (there, or at a read of giflib's).
bool giveFrameRows(First &gif, const Colours &colours, Giver &giver)
{
    const QSize size = gif.screen;
    const QRect &frame = gif.frame;
    if (frame.left() >= size.width() || frame.top() >= size.height() || frame.isEmpty())
        return true;
    const int shown = qMin(frame.width(), size.width() - frame.left()); // columns on the screen
    std::vector<GifPixelType> indices(size_t(frame.width()));
    std::vector<QRgb> line(size_t(size.width()), colours.fill);
    FrameRows rows(frame.height(), gif.interlaced);
    for (int r = rows.next(); r >= 0; r = rows.next()) {
        const int y = frame.top() + r;
        // Rows in order end at the sink's last row; rows in passes go on
        // to the frame's last, each pass to the next.
        if (!gif.interlaced && (y >= size.height() || !giver.wantsFrom(y)))
            return true;
        if (!gif.input.wanted())
            return false;
        if (DGifGetLine(gif.file.get(), indices.data(), frame.width()) == GIF_ERROR)
            return !gif.input.stale;
        if (y >= size.height())
            continue;
        for (int x = 0; x < shown; ++x)
            line[size_t(frame.left() + x)] = colours.ofIndex[indices[size_t(x)]];
        giver.give(y, line.data());
        if (giver.stale())
            return false;
    }
    return true;
}

DecodedRows stop(DecodedRows &out)
{
    out.stopped = true;
    return out;
}

} // namespace

DecodedRows decodeFirstFrame(const PictureSource &source, const QList<QRect> &parts,
                             const std::function<bool()> &wanted, const QSize &area)
{
    DecodedRows out;
    const auto parsed = std::make_unique<First>(source, wanted);
    First &gif = *parsed;
    if (!openFirstFrame(gif, source))
        return gif.input.stale ? stop(out) : out;
    // Rows that come in passes come out of order.
    RowSink sink(gif.screen, parts, area, gif.transparent >= 0, gif.interlaced);
    const Colours colours = coloursOf(gif);
    Giver giver(sink, gif.screen, colours.fill, gif.interlaced, wanted);
    const bool going = giveFrameRows(gif, colours, giver);
    if (gif.input.cutTooOften) {
        out.whyNot = gifcheck::cutTooOften;
        return out;
    }
    if (!going)
        return stop(out);
    giver.giveTheRest();
    if (giver.stale() || !wanted())
        return stop(out);
    return sink.rows();
}

} // namespace gifrows
