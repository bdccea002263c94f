#include "logic/gifcheck.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace gifcheck {

namespace {

bool sideFits(int side) { return side >= 1 && side <= maxSide; }

// Reads the GIF's blocks one after another without decoding any picture data.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : data(bytes) {}

    bool has(int count) const { return pos + count <= data.size(); }
    int byte() { return static_cast<unsigned char>(data.at(pos++)); }
    int word()
    {
        const int low = byte();
        return low | (byte() << 8);
    }
    void skip(int count) { pos += count; }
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
    const QByteArray &data;
    int pos = 0;
};

// The size of a colour table that the packed field of a descriptor announces.
int colourTableBytes(int packed)
{
    return (packed & 0x80) ? 3 * (2 << (packed & 0x07)) : 0;
}

} // namespace

std::optional<Shape> shape(const QByteArray &bytes)
{
    if (!bytes.startsWith("GIF87a") && !bytes.startsWith("GIF89a"))
        return std::nullopt;
    Reader in(bytes);
    in.skip(6);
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

    while (in.has(1)) {
        const int introducer = in.byte();
        if (introducer == 0x3B) // trailer
            break;
        if (introducer == 0x21) { // extension: its label, then sub-blocks
            if (!in.has(1))
                break;
            in.skip(1);
            if (!in.skipSubBlocks())
                break;
            continue;
        }
        if (introducer != 0x2C) // neither frame nor extension: not a GIF
            return std::nullopt;
        if (!in.has(9))
            break;
        in.skip(4); // left, top
        const int frameWidth = in.word();
        const int frameHeight = in.word();
        gif.largestFrame = gif.largestFrame.expandedTo(QSize(frameWidth, frameHeight));
        const int side = qMin(frameWidth, frameHeight);
        gif.smallestSide = gif.frames == 0 ? side : qMin(gif.smallestSide, side);
        ++gif.frames;
        const int framePacked = in.byte();
        if (!in.has(colourTableBytes(framePacked) + 1))
            break;
        in.skip(colourTableBytes(framePacked) + 1); // colour table, LZW code size
        if (!in.skipSubBlocks())
            break;
    }
    return gif;
}

bool isUsableGif(const QByteArray &bytes)
{
    const std::optional<Shape> gif = shape(bytes);
    // A file cut short after its first frame still plays what it holds.
    return gif && gif->frames > 0 && sideFits(gif->screen.width()) && sideFits(gif->screen.height())
           && gif->screen.height() <= maxTallness * gif->screen.width() && gif->smallestSide >= 1
           && gif->largestFrame.width() <= maxSide && gif->largestFrame.height() <= maxSide;
}

bool isUsableGifFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxFileBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(maxFileBytes + 1);
    // Qt picks its decoder by name and content: it must be the GIF one.
    return bytes.size() <= maxFileBytes && isUsableGif(bytes)
           && QImageReader(path).format() == "gif";
}

} // namespace gifcheck
