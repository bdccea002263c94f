#include "pictureroad/decodecost.h"

#include "pictureroad/jpegrows.h"

#include <zlib.h>

#include <QString>
#include <QVector>
#include <QtEndian>

#include <array>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>

namespace decodecost {

namespace {

const char *const arithmeticCoded = "it is an arithmetic-coded JPEG.";
const char *const cutShort = "the file is cut short.";

qint32 littleEndian32(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

// ---------------------------------------------------------------- JPEG

// A JPEG's frame: its size and its components' sampling factors.
struct Frame
{
    int width = 0;
    int height = 0;
    QList<QSize> sampling; // horizontal, vertical; 1 to 4 each
    QVector<int> ids;      // the component ids scans name them by
    bool progressive = false;
};

// The frame of an SOF segment's payload (of `length` bytes), as libjpeg
// takes it; nothing where libjpeg stops: a length other than its
// components', no picture, more components than it takes (10), or sampling
// factors outside 1 to 4.
std::optional<Frame> frameOf(const unsigned char *payload, int length, bool progressive)
{
    if (length < 6)
        return std::nullopt;
    const int components = payload[5];
    if (length != 6 + 3 * components || components < 1 || components > 10)
        return std::nullopt;
    Frame frame;
    frame.height = payload[1] << 8 | payload[2];
    frame.width = payload[3] << 8 | payload[4];
    frame.progressive = progressive;
    if (frame.width == 0 || frame.height == 0)
        return std::nullopt;
    for (int c = 0; c < components; ++c) {
        const int h = payload[7 + 3 * c] >> 4;
        const int v = payload[7 + 3 * c] & 15;
        if (h < 1 || h > 4 || v < 1 || v > 4)
            return std::nullopt;
        frame.sampling.append(QSize(h, v));
        frame.ids.append(payload[6 + 3 * c]);
    }
    return frame;
}

// The frames of arithmetic coding: sequential (SOF9), progressive (SOF10),
// lossless (SOF11) and their hierarchical kinds (SOF13 to SOF15).
bool isArithmeticFrame(int marker)
{
    return (marker >= 0xc9 && marker <= 0xcb) || (marker >= 0xcd && marker <= 0xcf);
}

// Markers at which libjpeg's header stops with an error: a second SOI, the
// frames it does not decode (lossless, hierarchical, JPG), DHP, EXP, the JPG
// extensions, and EOI before a scan.
bool stopsLibjpeg(int marker)
{
    return marker == 0xd8 || marker == 0xd9 || marker == 0xc3
           || (marker >= 0xc5 && marker <= 0xc8) || marker == 0xcb
           || (marker >= 0xcd && marker <= 0xcf) || marker == 0xde || marker == 0xdf
           || (marker >= 0xf0 && marker <= 0xfd);
}

// A JPEG's bytes as its walk reads them: a byte at a time, and a
// segment's payload whole, read from the file a window at a time, as the walk goes front to
// back: the file is never held whole. Where it holds less than it did when
// it was opened (cut short since, or failing to read), the walk reads
// zeros, and the decode finds where it ends.
class Windowed
{
public:
    explicit Windowed(const PictureSource &file) : file(file) {}

    qint64 size() const { return file.size(); }
    int at(qint64 pos)
    {
        if (pos < from || pos >= from + window.size())
            fill(pos, 1);
        return static_cast<unsigned char>(window.at(int(pos - from)));
    }
    const unsigned char *span(qint64 pos, qint64 count)
    {
        if (pos < from || pos + count > from + window.size())
            fill(pos, count);
        return reinterpret_cast<const unsigned char *>(window.constData()) + (pos - from);
    }

private:
    void fill(qint64 pos, qint64 count)
    {
        const qint64 bytes = qMax<qint64>(count, SourceReader::chunkBytes);
        window = QByteArray(int(bytes), '\0');
        file.read(pos, window.data(), bytes);
        from = pos;
    }

    const PictureSource &file;
    QByteArray window;
    qint64 from = 0;
};

// Walks a JPEG's header as libjpeg reads it, up to its first scan: bytes
// between segments are passed over up to the next marker, a segment by its
// length (an application segment or comment of length 0 or 1 by its two
// length bytes alone, as libjpeg does). At the first scan's header it has
// the frame: the size, and what a decode holds (the coefficients libjpeg
// keeps of a file of several scans: a progressive one, or one whose first
// scan leaves out a component); and the orientation of the first APP1 of
// Exif before it (orientation.h). The walk ends without a size where
// libjpeg's header stops (a reserved marker, a marker it does not decode, a
// frame or scan header that does not hold what it says, the end of the
// bytes). What lies past the first scan's header is the decoder's to bound
// (jpegrows.h: its scans, its memory).
template <typename Bytes>
Checked<> checkJpeg(Bytes &bytes, Header &header)
{
    const qint64 size = bytes.size();
    qint64 pos = 2; // past SOI
    std::optional<Frame> frame;
    bool exifRead = false;
    while (true) {
        while (pos < size && bytes.at(pos) != 0xff)
            ++pos;
        while (pos < size && bytes.at(pos) == 0xff)
            ++pos;
        if (pos >= size)
            break;
        const int marker = bytes.at(pos++);
        // Stuffing, restart markers and TEM are passed over; a reserved
        // marker (02 to BF) stops libjpeg's header.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue;
        if (marker <= 0xbf)
            break;
        if (isArithmeticFrame(marker))
            return refusal(arithmeticCoded);
        if (stopsLibjpeg(marker) || pos + 2 > size)
            break;
        const int length = bytes.at(pos) << 8 | bytes.at(pos + 1);
        const int payloadBytes = int(qMin<qint64>(qMax(length - 2, 0), size - pos - 2));
        const unsigned char *payload = bytes.span(pos + 2, payloadBytes);
        const bool appOrComment = (marker >= 0xe0 && marker <= 0xef) || marker == 0xfe;
        if (appOrComment || marker == 0xdc) { // DNL is passed over as APPn
            if (marker == 0xe1 && !exifRead && length >= 2 && payloadBytes >= 6
                && std::memcmp(payload, "Exif\0\0", 6) == 0) {
                exifRead = true;
                header.turn = orientation::fromTiff(reinterpret_cast<const char *>(payload) + 6,
                                                    payloadBytes - 6);
            }
            pos += qMax(length, 2);
            continue;
        }
        if (length < 2)
            break; // a table, frame or scan of no length: libjpeg stops
        if (marker == 0xc0 || marker == 0xc1 || marker == 0xc2) {
            if (frame || length - 2 > payloadBytes)
                break; // a second frame, or one cut short
            frame = frameOf(payload, length - 2, marker == 0xc2);
            if (!frame)
                break;
        } else if (marker == 0xda) {
            const int components = payloadBytes >= 1 ? payload[0] : 0;
            if (!frame || components < 1 || components > 4 || length != 6 + 2 * components
                || length - 2 > payloadBytes)
                break;
            for (int i = 0; i < components; ++i) {
                if (!frame->ids.contains(payload[1 + 2 * i]))
                    return passed(); // libjpeg stops at a component the frame lacks
            }
            header.size = QSize(frame->width, frame->height);
            if (frame->progressive || components < frame->sampling.size())
                header.heldBytes =
                    jpegrows::coefficientBytes(frame->width, frame->height, frame->sampling);
            break;
        }
        pos += length;
    }
    return passed();
}

// ---------------------------------------------------------------- PNG

// A chunk of a PNG: its type and where its data lies.
struct Chunk
{
    char type[4];
    qint64 dataAt;  // where its data starts
    qint64 dataEnd; // and ends, within the file
    qint64 next;    // where the chunk after it starts
};

// The chunk whose header is at `at`, its 8 bytes alone read (the data is
// passed over by its length); false past the last whole chunk header, at
// IEND, or at a length libpng stops at.
bool chunkAt(const PictureSource &file, qint64 at, Chunk &chunk)
{
    unsigned char head[8];
    if (file.read(at, reinterpret_cast<char *>(head), 8) != 8)
        return false;
    const quint32 length = qFromBigEndian<quint32>(head);
    std::memcpy(chunk.type, head + 4, 4);
    if (length > 0x7FFFFFFFu || std::memcmp(chunk.type, "IEND", 4) == 0)
        return false;
    chunk.dataAt = at + 8;
    chunk.dataEnd = qMin<qint64>(file.size(), at + 8 + length);
    chunk.next = at + 12 + length;
    return true;
}

bool isType(const Chunk &chunk, const char *type) { return std::memcmp(chunk.type, type, 4) == 0; }

// The header of a PNG whose first chunk is IHDR as libpng reads it (whole
// and of the right check value, of sides of 1 to a million and a depth,
// colour type and methods it takes): its 13 bytes; empty otherwise.
QByteArray pngHeader(const PictureSource &file, const Chunk &chunk)
{
    if (chunk.dataAt != 16 || chunk.next != 16 + 13 + 4 || chunk.next > file.size())
        return QByteArray();
    unsigned char data[4 + 13 + 4];
    if (file.read(12, reinterpret_cast<char *>(data), sizeof data) != qint64(sizeof data))
        return QByteArray();
    const uLong crc = crc32(crc32(0L, nullptr, 0), data, 4 + 13);
    if (crc != qFromBigEndian<quint32>(data + 4 + 13))
        return QByteArray();
    const unsigned char *header = data + 4;
    const quint32 width = qFromBigEndian<quint32>(header);
    const quint32 height = qFromBigEndian<quint32>(header + 4);
    const int depth = header[8];
    const int colourType = header[9];
    const bool anyDepth = depth == 1 || depth == 2 || depth == 4 || depth == 8;
    const bool takes = colourType == 0 ? anyDepth || depth == 16
                       : colourType == 3 ? anyDepth
                       : colourType == 2 || colourType == 4 || colourType == 6
                           ? depth == 8 || depth == 16
                           : false;
    // libpng's own bound on a side.
    constexpr quint32 mostSide = 1000000;
    if (!takes || width == 0 || height == 0 || width > mostSide || height > mostSide
        || header[10] != 0 || header[11] != 0 || header[12] > 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(header), 13);
}

// The chunks walked by their headers: the header, a palette before the
// image data, whether there is image data (its decode counts it as libpng
// reads it: pngrows.h), and the first eXIf, before the image data or after
// it (ImageMagick writes it after), whose orientation is read of its first
// maxExifBytes.
constexpr qint64 maxExifBytes = 64 * 1024;

Checked<> checkPng(const PictureSource &file, const Wanted &wanted, Header &shape)
{
    QByteArray header;
    bool palette = false;
    bool imageData = false;
    bool exifRead = false;
    Chunk chunk;
    for (qint64 at = 8; chunkAt(file, at, chunk); at = chunk.next) {
        if (wanted && !wanted())
            return refusal(notWanted);
        // The orientation read within the bytes, as far as they go: a file
        // cut short, refused, still tells it.
        if (isType(chunk, "eXIf") && !exifRead) {
            exifRead = true;
            const qint64 length = qMin(chunk.dataEnd - chunk.dataAt, maxExifBytes);
            QByteArray exif(int(length), Qt::Uninitialized);
            if (file.read(chunk.dataAt, exif.data(), length) == length)
                shape.turn = orientation::fromTiff(exif.constData(), exif.size());
        }
        // libpng stops at a chunk cut short.
        if (chunk.next > file.size())
            return refusal(cutShort);
        if (at == 8 && isType(chunk, "IHDR"))
            header = pngHeader(file, chunk);
        else if (isType(chunk, "PLTE") && !imageData)
            palette = true;
        else if (isType(chunk, "IDAT"))
            imageData = true;
    }
    if (!imageData)
        return passed();
    // libpng reads its header up to the image data, a palette before it
    // where the colour type needs one.
    if (!header.isEmpty() && (header.at(9) != 3 || palette))
        shape.size = QSize(int(qFromBigEndian<quint32>(header.constData())),
                           int(qFromBigEndian<quint32>(header.constData() + 4)));
    return passed();
}

// ---------------------------------------------------------------- BMP

// The size of a BMP whose headers Qt's reader reads: the file header, then
// an info header of a size it takes (the old OS/2 core header of 16-bit
// sides, Windows' of 40, 108 and 124 bytes, OS/2 2.x's of 64, read as
// Windows' 40), of one plane, a depth and compression it decodes, and a
// width and height of no more than 16384 x 16384 pixels in all; its height
// the rows, whichever way they run. Invalid otherwise.
// `bytes`: the file's first bmpHeadBytes (zeros past its end), `total`
// its size.
const int bmpHeadBytes = 64;

QSize bmpSize(const QByteArray &bytes, qint64 total)
{
    constexpr int fileHeader = 14;
    if (total < fileHeader + 4)
        return QSize();
    const quint32 infoBytes = quint32(littleEndian32(bytes, fileHeader));
    if (infoBytes != 12 && infoBytes != 40 && infoBytes != 64 && infoBytes != 108
        && infoBytes != 124)
        return QSize();
    if (total < fileHeader + qint64(infoBytes))
        return QSize();
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData()) + fileHeader + 4;
    const auto le16 = [data](int at) { return quint16(data[at] | data[at + 1] << 8); };
    qint64 width, height;
    int planes, bits;
    qint32 compression = 0;
    if (infoBytes == 12) {
        width = qint16(le16(0));
        height = qint16(le16(2));
        planes = le16(4);
        bits = le16(6);
    } else {
        width = littleEndian32(bytes, fileHeader + 4);
        height = littleEndian32(bytes, fileHeader + 8);
        planes = le16(8);
        bits = le16(10);
        compression = littleEndian32(bytes, fileHeader + 16);
    }
    if (!(bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32)
        || planes != 1)
        return QSize();
    if (!(compression == 0 || (compression == 3 && (bits == 16 || bits == 32))
          || (compression == 1 && bits == 8) || (compression == 2 && bits == 4)))
        return QSize();
    if (width <= 0 || height == 0 || height == qint64(INT_MIN)
        || quint64(width) * quint64(qAbs(height)) > 16384ull * 16384ull)
        return QSize();
    return QSize(int(width), int(qAbs(height)));
}

Checked<> checkBmp(const PictureSource &file, Header &header)
{
    const qint64 total = file.size();
    QByteArray bytes(bmpHeadBytes, '\0');
    file.read(0, bytes.data(), bmpHeadBytes);
    header.size = bmpSize(bytes, total);
    // The file header, then the info header: its size, then width, height,
    // planes and bits, then the compression (not in the old 12-byte header).
    if (total < 34)
        return passed();
    // The old OS/2 header of 12 bytes has 16-bit sides and no compression.
    if (littleEndian32(bytes, 14) == 12)
        return passed();
    const qint32 compression = littleEndian32(bytes, 30);
    if (compression != 1 && compression != 2) // RLE8, RLE4
        return passed();
    // Sides past 2^24 are refused by the pixel bound; here they only must not overflow.
    const qint64 width = qMin<qint64>(qAbs(qint64(littleEndian32(bytes, 18))), 1 << 24);
    const qint64 height = qMin<qint64>(qAbs(qint64(littleEndian32(bytes, 22))), 1 << 24);
    if (total - rleHeaderBytes > maxRleBytesPerPixel * (width * height + height))
        return refusal(dataTooLong);
    return passed();
}

} // namespace

QByteArray formatOf(const QByteArray &bytes)
{
    if (bytes.startsWith("BM"))
        return "bmp";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    if (bytes.startsWith("\xFF\xD8"))
        return "jpeg";
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    return QByteArray();
}

Checked<Header> check(const PictureSource &file, const Wanted &wanted)
{
    Header header;
    const Checked<> cost = walk(file, wanted, header);
    if (!cost)
        return Checked<Header>::refused(cost);
    return header;
}

Checked<Header> checkJpeg(const PictureSource &file)
{
    Header header;
    Windowed windowed(file);
    const Checked<> cost = checkJpeg(windowed, header);
    if (!cost)
        return Checked<Header>::refused(cost);
    return header;
}

Checked<> walk(const PictureSource &file, const Wanted &wanted, Header &header)
{
    QByteArray first(8, '\0');
    first.resize(int(qMax<qint64>(0, file.read(0, first.data(), first.size()))));
    const QByteArray format = formatOf(first);
    if (format == "jpeg") {
        Windowed windowed(file);
        return checkJpeg(windowed, header);
    }
    if (format == "png")
        return checkPng(file, wanted, header);
    if (format == "bmp")
        return checkBmp(file, header);
    return passed();
}

} // namespace decodecost
