#include "pictureroad/gifread.h"

#include <array>

namespace gifread {

namespace {

// Reads the GIF's blocks one after another without decoding any picture
// data, through a SourceReader: what is held is the chunk read last. A take
// that comes short (the file cut short since it was checked, or failing to
// read) ends the file there.
class Reader
{
public:
    explicit Reader(const PictureSource &source)
        : source(source), in(source), length(source.size())
    {
    }

    qint64 size() const { return length; }
    qint64 at() const { return in.offset(); }
    bool has(qint64 count) const { return count <= length - at(); }
    int byte()
    {
        char b = 0;
        take(&b, 1);
        return static_cast<unsigned char>(b);
    }
    int word()
    {
        const int low = byte();
        return low | (byte() << 8);
    }
    // The next byte, left to be read.
    int peek() const
    {
        char b = 0;
        source.read(at(), &b, 1);
        return static_cast<unsigned char>(b);
    }
    // Up to `count` bytes into `to`: the count taken.
    int take(char *to, int count)
    {
        const qint64 got = in.take(to, count);
        if (got < count)
            length = qMin(length, at());
        return int(got);
    }
    void skip(qint64 count) { in.skip(count); }
    // Skips a chain of data sub-blocks up to its empty terminator.
    bool skipSubBlocks()
    {
        while (has(1)) {
            const int length = byte();
            if (length == 0)
                return true;
            if (!has(length))
                return false;
            skip(length);
        }
        return false;
    }

private:
    PictureSource source;
    SourceReader in;
    qint64 length;
};

// The size of a colour table that the packed field of a descriptor announces.
int colourTableBytes(int packed)
{
    return (packed & 0x80) ? 3 * (2 << (packed & 0x07)) : 0;
}

// How a frame's data's sub-blocks, stepped over, end.
enum class DataEnd { Terminated, CutShort, Stopped };

// Steps over a frame's data sub-blocks from the reader's place (a length
// byte) up to their terminator, asking `stale` as a walk of their codes
// does: after every subBlocksAStep sub-blocks, `blocks` those already read.
DataEnd skipData(Reader &in, const std::function<bool()> &stale, int blocks)
{
    while (in.has(1)) {
        if (++blocks % subBlocksAStep == 0 && stale())
            return DataEnd::Stopped;
        const int length = in.byte();
        if (length == 0)
            return DataEnd::Terminated;
        if (!in.has(length))
            return DataEnd::CutShort;
        in.skip(length);
    }
    return DataEnd::CutShort;
}

// What a frame's LZW codes hold, read as a decoder reads them but with only
// the length of each string kept.
struct Codes
{
    qint64 pixels = 0;  // the pixels the codes stand for, up to the end code
    bool valid = true;  // no code that names a string the table does not hold
    qint64 end = 0;     // past the sub-block that holds the last code read
    bool stopped = false; // no longer wanted before the codes ended
    // Where the walk of the data's sub-blocks up to their terminator ends
    // (past it, when `whole`): the rest of the data is passed over once the
    // codes end.
    qint64 after = 0;
    bool whole = false;
};

// The codes of the sub-blocks from the reader's place (the first length
// byte) in a stream of `codeSize` bits per literal. A decoder stops at the
// end code, at the first invalid code (which Qt's reader does not), and
// where the data ends; this also once `stale` says so, asked every
// subBlocksAStep sub-blocks. Each sub-block is read whole as its length
// byte comes; once the codes end, the sub-blocks after them are skipped up
// to the terminator.
Codes readCodes(Reader &in, int codeSize, const std::function<bool()> &stale)
{
    Codes codes;
    CodeWalker walker(codeSize);
    std::array<char, 255> block;
    qint64 blockAt = in.at(); // where the sub-block's bytes begin
    qint64 reach = in.at();   // where its length says it ends
    bool terminated = false;
    int blocks = 0;
    const auto done = [&]() {
        codes.pixels = walker.pixels();
        codes.valid = walker.valid();
        codes.end = qMin(reach, in.size());
        if (terminated) {
            codes.whole = true;
        } else if (reach > in.size()) {
            // A sub-block cut short by the file's end: the walk stops at it.
            codes.after = blockAt;
            return codes;
        } else {
            in.skip(reach - in.at());
            const DataEnd end = skipData(in, stale, blocks);
            codes.stopped = end == DataEnd::Stopped;
            codes.whole = end == DataEnd::Terminated;
        }
        codes.after = in.at();
        return codes;
    };
    while (true) {
        if (!in.has(1))
            return done();
        const int length = in.byte();
        blockAt = in.at();
        reach = blockAt + length;
        if (length == 0) {
            terminated = true;
            return done();
        }
        if (++blocks % subBlocksAStep == 0 && stale()) {
            codes.stopped = true;
            return codes;
        }
        const int got = in.take(block.data(), length);
        walker.take(block.data(), got);
        if (walker.ended() || got < length)
            return done();
    }
}

// An extension block from its label on (the introducer at `start` read):
// the bytes of it a frame shows, or none once the file ends in it.
std::optional<qint64> readExtension(Reader &in, qint64 start)
{
    if (!in.has(1))
        return std::nullopt;
    const int label = in.byte();
    // Qt's reader takes the first block of a graphic control or an
    // application extension as its own, even an empty one, and the
    // sub-blocks after it up to their terminator.
    if (label == 0xF9 || label == 0xFF) {
        if (!in.has(1))
            return std::nullopt;
        const int length = in.byte();
        if (!in.has(length))
            return std::nullopt;
        in.skip(length);
    }
    // A graphic control block's own block and its terminator serve
    // the frame after it; every other extension shows nothing.
    const qint64 ownEnd = in.at() + 1;
    if (!in.skipSubBlocks())
        return std::nullopt;
    return label == 0xF9 ? qMin(ownEnd, in.at()) - start : 0;
}

// How the walk goes on after a frame.
enum class AfterFrame { Next, End, Stopped };

// A frame from its descriptor on (the introducer at `start` read): counted
// into `gif`, with the bytes it shows added to `shown` while the frames
// before it showed (`showing`: Qt's reader shows the frames in order up to
// the first it cannot decode).
AfterFrame readFrame(Reader &in, qint64 start, Shape &gif, bool &showing, qint64 &shown,
                     CodeWalk walk, const std::function<bool()> &stale)
{
    if (!in.has(9))
        return AfterFrame::End;
    const int left = in.word();
    const int top = in.word();
    const int frameWidth = in.word();
    const int frameHeight = in.word();
    // Qt's reader makes the picture at the first frame: a side of the
    // screen of 0 is the frame's offset and size.
    if (gif.frames == 0)
        gif.decoded = QSize(gif.screen.width() > 0 ? gif.screen.width() : left + frameWidth,
                            gif.screen.height() > 0 ? gif.screen.height() : top + frameHeight);
    gif.largestFrame = gif.largestFrame.expandedTo(QSize(frameWidth, frameHeight));
    const int side = qMin(frameWidth, frameHeight);
    gif.smallestSide = gif.frames == 0 ? side : qMin(gif.smallestSide, side);
    ++gif.frames;
    const int framePacked = in.byte();
    if (!in.has(colourTableBytes(framePacked) + 1))
        return AfterFrame::End;
    in.skip(colourTableBytes(framePacked));
    const qint64 dataStart = in.at();
    const int codeSize = in.byte();
    if (codeSize < 2 || codeSize > 8)
        gif.plainCodes = false;
    // Qt's reader makes the frame once its data has begun: the first
    // sub-block is the terminator or holds at least a byte.
    const bool begun = in.has(2) || (in.has(1) && in.peek() == 0);
    qint64 dataEnd = -1; // where the data a frame shows ends
    bool whole = false;  // the data's sub-blocks up to their terminator
    qint64 after = 0;    // where their walk ends
    if (codeSize > 12 || !begun) {
        showing = false;
        whole = in.skipSubBlocks();
        after = in.at();
    } else if (walk == CodeWalk::Skipped) {
        // Stepped over to its terminator, no code read: giflib's decode
        // counts what a still frame's codes cost it (CutCount).
        const DataEnd end = skipData(in, stale, 0);
        if (end == DataEnd::Stopped)
            return AfterFrame::Stopped;
        whole = end == DataEnd::Terminated;
        after = in.at();
        if (showing) {
            ++gif.shownFrames;
            dataEnd = after;
        }
    } else {
        const Codes codes = readCodes(in, codeSize, stale);
        if (codes.stopped)
            return AfterFrame::Stopped;
        const qint64 extra = codes.pixels - qint64(frameWidth) * frameHeight;
        gif.mostExtraPixels = qMax(gif.mostExtraPixels, extra);
        if (!codes.valid)
            gif.plainCodes = false;
        if (showing) {
            ++gif.shownFrames;
            dataEnd = codes.end + 1; // and the terminator
        }
        whole = codes.whole;
        after = codes.after;
    }
    if (dataEnd >= 0) {
        shown += qMin(dataEnd, after) - start;
        const qint64 data = qMin(dataEnd, after) - dataStart;
        const qint64 surplus = data - maxDataBytes(qint64(frameWidth) * frameHeight);
        gif.mostSurplusData = qMax(gif.mostSurplusData, surplus);
    }
    return whole ? AfterFrame::Next : AfterFrame::End;
}

} // namespace

CodeWalker::CodeWalker(int codeSize, CodeLimits limits)
    : codeSize(codeSize), clear(1 << codeSize), limits(limits), width(codeSize + 1),
      next(clear + 2)
{
}

void CodeWalker::take(const char *bytes, int count)
{
    for (int i = 0; i < count && !isEnded; ++i) {
        bits |= quint32(static_cast<unsigned char>(bytes[i])) << bitCount;
        bitCount += 8;
        while (bitCount >= width && !isEnded) {
            const int code = int(bits & ((1u << width) - 1));
            bits >>= width;
            bitCount -= width;
            read(code);
        }
    }
}

void CodeWalker::read(int code)
{
    if (code == clear) {
        ++clears;
        if (cuts() > limits.cuts) {
            isEnded = true;
            return;
        }
        width = codeSize + 1;
        next = clear + 2;
        previous = -1;
        return;
    }
    ++codes;
    const int end = clear + 1;
    if (code == end) {
        isEnded = true;
        return;
    }
    qint64 out;
    if (code < clear)
        out = 1;
    else if (code < next && code > end)
        out = lengthOf(code);
    else if (code == next && previous >= 0 && next < 4096)
        out = qint64(lengthOf(previous)) + 1;
    else {
        isValid = false;
        isEnded = true;
        return;
    }
    pixelCount += out;
    if (pixelCount >= limits.pixels || cuts() > limits.cuts) {
        isEnded = true;
        return;
    }
    if (previous >= 0 && next < 4096) {
        length[size_t(next)] = lengthOf(previous) + 1;
        ++next;
        if (next == (1 << width) && width < 12)
            ++width;
    }
    previous = code;
}

bool CutCount::add(const char *bytes, qint64 count)
{
    qint64 i = 0;
    while (i < count && !done) {
        const int byte = static_cast<unsigned char>(bytes[i]);
        if (!walker) {
            // The code size: giflib decodes codes of 2 to 8 bits a literal.
            ++i;
            if (byte < 2 || byte > 8)
                done = true;
            else
                walker.emplace(byte, CodeLimits{pixels, maxClearCodes});
        } else if (blockLeft == 0) {
            ++i;
            blockLeft = byte;
            done = blockLeft == 0; // the terminator
        } else {
            const int part = int(qMin<qint64>(blockLeft, count - i));
            walker->take(bytes + i, part);
            i += part;
            blockLeft -= part;
            done = walker->ended();
        }
    }
    return !over();
}

std::optional<Shape> shape(const PictureSource &source, const std::function<bool()> &wanted,
                           CodeWalk walk)
{
    const auto stale = [&wanted] { return wanted && !wanted(); };
    Reader in(source);
    char head[6] = {};
    if (in.take(head, 6) < 6 || (qstrncmp(head, "GIF87a", 6) != 0 && qstrncmp(head, "GIF89a", 6) != 0))
        return std::nullopt;
    if (!in.has(7))
        return std::nullopt;
    Shape gif;
    const int width = in.word();
    gif.screen = QSize(width, in.word());
    const int packed = in.byte();
    in.skip(2);
    if (!in.has(colourTableBytes(packed)))
        return std::nullopt;
    in.skip(colourTableBytes(packed));
    qint64 shown = in.at(); // the bytes a frame shows: the header, screen and table so far

    bool showing = true;
    while (in.has(1)) {
        if (stale()) {
            gif.stopped = true;
            return gif;
        }
        const qint64 start = in.at();
        const int introducer = in.byte();
        if (introducer == 0x3B) { // trailer: Qt's reader shows nothing after it
            ++shown;
            break;
        }
        if (introducer == 0x21) { // extension: its label, then sub-blocks
            const std::optional<qint64> extension = readExtension(in, start);
            if (!extension)
                break;
            shown += *extension;
            continue;
        }
        if (introducer != 0x2C) // neither frame nor extension: not a GIF
            return std::nullopt;
        const AfterFrame after = readFrame(in, start, gif, showing, shown, walk, stale);
        if (after == AfterFrame::Stopped) {
            gif.stopped = true;
            return gif;
        }
        if (after == AfterFrame::End)
            break;
    }
    gif.unshownBytes = in.size() - shown;
    return gif;
}

} // namespace gifread
