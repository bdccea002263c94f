#ifndef GIFREAD_H
#define GIFREAD_H

// A GIF's blocks read as Qt's GIF reader reads them, without decoding a
// pixel: its screen, its frames, the size Qt decodes it to, and the pixels
// its LZW codes stand for. Both GIF checks read a GIF through this, once,
// front to back a chunk at a time (picturesource.h): it is never held whole
// (an animation's bytes, once read whole for its movie, are walked again,
// counting their codes: gifcheck.h).
//
// Qt's reader stops at the trailer (nothing after it is ever decoded, by a
// movie either), produces a frame once the frame's picture data has begun,
// and stops at the first frame it cannot decode. Its LZW decoder expands
// every code a frame holds, also the codes past the frame's last pixel, up
// to the end code or the end of the data; a code stands for up to 4,095
// pixels, so a few bytes can cost millions of pixels of work. The pixels the
// codes stand for are counted where Qt's reader decodes them: an
// animation's frames and the pulse GIF's, which movies play (CodeWalk). A
// still GIF's codes are giflib's, and counted as giflib is given them, by
// its decode (CutCount, gifrows.h); its walk steps over them.

#include "pictureroad/picturesource.h"

#include <QSize>

#include <array>
#include <functional>
#include <limits>
#include <optional>

namespace gifread {

// The pixels a frame's codes may stand for beyond the frame's own: a real
// encoder writes exactly the frame's pixels; one longest string is slack.
constexpr qint64 maxExtraPixels = 4096;

// The bytes of a GIF that no frame shows, in all. A movie reads the whole
// file again on each loop, and Qt's reader passes over a comment at about
// 2 ns a byte, over what follows the trailer at about 60: 64 KiB cost a
// movie up to 4 ms a loop beside its frame. Real GIFs hold a loop block, a
// short comment, a few KB of XMP.
constexpr qint64 maxUnshownBytes = 64 * 1024;

// The bytes of a frame's data (its code size, its sub-blocks up to the one
// that holds its end code, the terminator) that its pixels need: 1.5 a pixel
// and 4 KiB. It bounds what giflib is given of a still GIF's frame, whose
// codes cost it up to 2.3 us a byte (clear codes: maxClearCodes). A movie
// decodes each frame's data again on each loop on the GUI
// thread, and Qt's reader spends 5 to 15 ns a byte on the codes that show
// nothing (a frame of one pixel can hold megabytes of clear codes). A code
// is at most 12 bits and stands for at least a pixel, so only clear codes
// and end codes pass 12 bits a pixel; real encoders write 1.37 bytes a pixel
// of noise of 256 colours (clearing the table when full), 1.43 when they
// keep it full, far less of real pictures, and a few bytes more for a frame.
constexpr qint64 maxDataBytes(qint64 pixels)
{
    return pixels * 3 / 2 + 4096;
}

// What a GIF's blocks declare, read without decoding any picture data.
struct Shape
{
    QSize screen;         // the picture (the logical screen)
    // The size Qt decodes every frame to: the screen, a side of 0 taken from
    // the first frame (its offset and size), whatever size Qt's reader
    // reports (for a large screen, that of the first frame).
    QSize decoded;
    QSize largestFrame;   // the widest frame's width, the highest frame's height
    int smallestSide = 0; // the smallest side of any frame
    int frames = 0;       // the frame descriptors before the trailer, one cut short included
    // The frames Qt's reader decodes: from the first, up to the first whose
    // picture data does not begin or whose code size is over 12. One is a
    // still picture; more are an animation.
    int shownFrames = 0;
    // The most pixels any frame's codes stand for beyond the frame's own
    // width times height (0 when none does).
    qint64 mostExtraPixels = 0;
    // The most bytes any frame shown holds in its data beyond maxDataBytes of
    // its width times height (0 when none does).
    qint64 mostSurplusData = 0;
    // Every frame's LZW code size is one real encoders write (2 to 8) and
    // every code names a string the table holds. Qt's reader decodes such
    // codes as any decoder does, at the cost counted here; other sizes and
    // codes it decodes in ways of its own (a bad code does not stop it).
    bool plainCodes = true;

    // The bytes no frame shows: all but the header, the screen and its
    // colour table, and of each frame shown its graphic control block's
    // first block, its descriptor, colour table and data up to the sub-block
    // that holds its end code. So: comments, application and plain-text
    // blocks, a graphic control block's further sub-blocks, a frame's data
    // past its end code, the frames Qt's reader does not show, and whatever
    // follows the trailer.
    qint64 unshownBytes = 0;

    // The walk stopped, no longer wanted, before it was done: nothing above
    // tells the whole file.
    bool stopped = false;

    // Plain codes that stand for at most maxExtraPixels beyond each frame's.
    bool codesKeepToFrames() const { return plainCodes && mostExtraPixels <= maxExtraPixels; }
};

// The codes of a frame are read this many sub-blocks (up to 16 KiB) at a
// step: the walk asks whether it is still wanted before each block of the
// file and after each such step of a frame's codes (a 65-megapixel frame's
// codes take a tenth of a second or more to walk).
constexpr int subBlocksAStep = 64;

// What giflib pays for a still frame's codes, as the clear codes it is
// cut by: at each clear code giflib sets its whole table of 4096 codes
// anew, 0.87 us a clear code, where a code costs it 13 ns with its pixel
// (measured on this machine at load 20 on 8 cores: 4,500,000 clear codes
// of code size 2 and 1 megapixel in 3.9 s, 4,000,000 of code size 8 in
// 3.5 s, 16 megapixels one literal a code in 0.27 s; at load 7, 0.76 us
// and 11 ns). So 64 codes count as one clear code, and 1,000,000 clear
// codes pay 0.76 to 0.9 s of giflib's CPU. Real encoders clear when the
// table is full, every 3,837 codes or more: noise of 256 colours up to the
// file bound (24 megapixels in 32 MiB) costs about 380,000. An encoder that
// writes a frame "uncompressed" clears every 2^codesize - 2 codes: of 256
// colours every 254 (25 megapixels: 490,000, taken), of 4 colours every 2
// (25 megapixels: 12,890,000, 11 s of giflib's CPU, refused once giflib
// has been given a million).
constexpr qint64 codesPerClearCode = 64;
constexpr qint64 maxClearCodes = 1000000;

// Where a walk of codes takes them as ended before their end code: once
// they stand for `pixels` (giflib decodes no code past the frame's pixels),
// once their cost to giflib passes `cuts` (nothing more is needed to refuse
// them).
struct CodeLimits
{
    qint64 pixels = std::numeric_limits<qint64>::max();
    qint64 cuts = std::numeric_limits<qint64>::max();
};

// A frame's LZW codes read as a decoder reads them, lowest bit first, their
// width growing with the table and back to the code size + 1 at each clear
// code, with only the length of each string kept: the one reading of codes
// both the walk for Qt's reader (CodeWalk::Counted) and giflib's count
// (CutCount) make. The codes end at the end code, at the first code that
// names no string the table holds (where giflib stops; Qt's reader does
// not), or at a limit (CodeLimits).
class CodeWalker
{
public:
    explicit CodeWalker(int codeSize, CodeLimits limits = {});

    // Reads the codes of the next `count` bytes of packed codes (of a
    // sub-block, without its length), up to where the codes end.
    void take(const char *bytes, int count);

    bool ended() const { return isEnded; }
    // The pixels the codes read stand for.
    qint64 pixels() const { return pixelCount; }
    // No code read names a string the table does not hold.
    bool valid() const { return isValid; }
    // What the codes read cost giflib, as clear codes: the clear codes and
    // the other codes (the end code too) over codesPerClearCode.
    qint64 cuts() const { return clears + codes / codesPerClearCode; }

private:
    void read(int code);
    int lengthOf(int code) const { return code < clear ? 1 : length[size_t(code)]; }

    int codeSize;
    int clear;
    CodeLimits limits;
    int width;
    int next;
    int previous = -1;
    quint32 bits = 0;
    int bitCount = 0;
    qint64 pixelCount = 0;
    qint64 clears = 0;
    qint64 codes = 0;
    bool isValid = true;
    bool isEnded = false;
    // The length of each string the table holds past the literals (one
    // pixel each); an entry is read only once written.
    std::array<qint32, 4096> length;
};

// What a still frame's codes cost giflib, counted from the frame's data as
// giflib is given it (gifrows.h): its bytes from the data's start, the code
// size, then sub-blocks (a length byte and that many bytes), in pieces of
// any size. The codes are counted up to the frame's pixels, the end code, a
// bad code or the data's terminator, where giflib stops decoding them; a
// code size giflib does not take (other than 2 to 8) counts nothing. Once
// past maxClearCodes the count stops: giflib is given nothing more.
class CutCount
{
public:
    explicit CutCount(qint64 pixels) : pixels(pixels) {}

    // Counts the next `count` bytes of the data: false once the count is
    // past maxClearCodes (in these bytes or before).
    bool add(const char *bytes, qint64 count);

    qint64 cuts() const { return walker ? walker->cuts() : 0; }
    bool over() const { return cuts() > maxClearCodes; }

private:
    qint64 pixels;
    std::optional<CodeWalker> walker; // from the code size on
    int blockLeft = 0; // of the sub-block's bytes; 0: a length byte next
    bool done = false; // nothing more counts: the codes or the data ended
};

// How a walk reads a frame's data. Qt's reader, which a movie plays an
// animation and the pulse GIF with, expands every code a frame holds, so
// their walk counts the pixels the codes stand for (Counted). A still GIF's
// walk steps over every frame's data to its terminator, reading no code
// (Skipped): giflib decodes its first frame, given no more of its data than
// maxDataBytes, and counts what its codes cost as it is given them
// (CutCount). Its frames' data runs to their terminator (so mostExtraPixels
// is 0, and plainCodes tells only of the code sizes).
enum class CodeWalk { Counted, Skipped };

// The shape of a file that starts as a GIF87a/GIF89a with a whole screen
// descriptor and hold nothing but frames and extensions before the trailer;
// nothing otherwise. A file cut short counts the frames it holds. Every
// frame's data is read once. `wanted` (when given) is asked at each step
// of the walk; once it says no the walk ends there, its shape `stopped`.
std::optional<Shape> shape(const PictureSource &source,
                           const std::function<bool()> &wanted = {},
                           CodeWalk walk = CodeWalk::Counted);

} // namespace gifread

#endif
