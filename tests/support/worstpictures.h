#ifndef WORSTPICTURES_H
#define WORSTPICTURES_H

// The costliest pictures the picture check takes: one function per bound of
// decoding work, each building the file that spends the most under it (the
// most scans, the largest profile, the most RLE codes, ...), so a benchmark
// can decode them and show what the bounds allow. Built byte by byte from
// the small builders first in each part (a JPEG's segments, frame, tables
// and scans; a PNG's chunks; an RLE BMP), which the tests use too.

#include "bytes.h"
#include "deflatebits.h"
#include "jpegmaker.h"

#include <QByteArray>
#include <QSize>
#include <QVector>
#include <QtEndian>

#include <array>

namespace worstpictures {

// ---------------------------------------------------------------- JPEG

namespace jpeg {

// A marker segment: the marker, its length, the payload.
inline QByteArray segment(int marker, const QByteArray &payload)
{
    return QByteArray(1, '\xff') + char(marker) + be16(payload.size() + 2) + payload;
}

// Segments of the marker holding `bytes` bytes in all (65,533 a segment at
// most), each payload starting with `prefix`.
inline QByteArray segments(int marker, qint64 bytes, const QByteArray &prefix = QByteArray())
{
    QByteArray out;
    const int most = 65533 - prefix.size();
    for (qint64 left = bytes; left > 0; left -= most)
        out += segment(marker, prefix + QByteArray(int(qMin<qint64>(left, most)), 'a'));
    return out;
}

// An ICC profile of `bytes` bytes in APP2 segments as encoders write it.
inline QByteArray profile(qint64 bytes)
{
    const int most = 65533 - 14;
    const int count = int((bytes + most - 1) / most);
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        const int size = int(qMin<qint64>(bytes - qint64(i) * most, most));
        out += segment(0xe2,
            QByteArray("ICC_PROFILE\0", 12) + char(i + 1) + char(count) + QByteArray(size, '\0'));
    }
    return out;
}

// One scan: its components (0 the first), spectral range and bit positions,
// then its coded data.
struct Scan {
    QVector<int> components;
    int ss = 0, se = 63, ah = 0, al = 0;
    QByteArray data;
};

// A JPEG of the size whose components have these sampling factors, the
// frame of `sof` (0xc0 baseline, 0xc2 progressive), one quantisation table
// of ones and Huffman tables of one code each: a zero bit stands for a DC
// difference of 0 and for the AC symbol `acSymbol` (0x01: a coefficient of
// one bit, so each two zero bits of data are a coefficient decoded; 0x00:
// the end of the block). A scan's data of zero bytes is thus work; a scan
// without data is a pass over its blocks that reads no bits. `before` comes
// after SOI; the quantisation table holds `quantiser` (1: coefficients as
// they are; 255: each shows).
inline QByteArray file(int sof, QSize size, const QVector<QSize> &sampling,
    const QVector<Scan> &scans, const QByteArray &before = QByteArray(), int acSymbol = 0x01,
    int quantiser = 1)
{
    QByteArray frame
        = QByteArray(1, char(8)) + be16(size.height()) + be16(size.width()) + char(sampling.size());
    for (int c = 0; c < sampling.size(); ++c)
        frame += QByteArray(1, char(c + 1)) + char(sampling[c].width() << 4 | sampling[c].height())
            + char(0);
    const QByteArray oneCode = QByteArray(1, '\1') + QByteArray(15, '\0');
    QByteArray out = QByteArray("\xff\xd8", 2) + before
        + segment(0xdb, QByteArray(1, '\0') + QByteArray(64, char(quantiser))) + segment(sof, frame)
        + segment(0xc4, QByteArray(1, '\x00') + oneCode + char(0))
        + segment(0xc4, QByteArray(1, '\x10') + oneCode + char(acSymbol));
    for (const Scan &scan : scans) {
        QByteArray header(1, char(scan.components.size()));
        for (int c : scan.components)
            header += QByteArray(1, char(c + 1)) + char(0);
        header += QByteArray(1, char(scan.ss)) + char(scan.se) + char(scan.ah << 4 | scan.al);
        out += segment(0xda, header) + scan.data;
    }
    return out + QByteArray("\xff\xd9", 2);
}

// Sampling of n components at one block each.
inline QVector<QSize> flat(int components)
{
    return QVector<QSize>(components, QSize(1, 1));
}

// A progressive picture's scans: the DC of all components, then the given
// number of DC refinements of all of them (without data: each a pass over
// every block).
inline QVector<Scan> refinements(int components, int count)
{
    QVector<int> all;
    for (int c = 0; c < components; ++c)
        all << c;
    QVector<Scan> scans{{all, 0, 0, 0, 1, QByteArray()}};
    for (int i = 0; i < count; ++i)
        scans << Scan{all, 0, 0, 1, 0, QByteArray()};
    return scans;
}

// The most a scan can cost: of a progressive picture of `components`, its
// DC (with a restart interval of one MCU, and in its data a marker libjpeg
// resynchronises at for every MCU), then `scans` - 1 more: refinements of
// every DC without data, or, with `data` bytes, AC scans of each component
// in turn sharing those zero bytes (two bits a coefficient).
inline QVector<Scan> costliestScans(int components, int scans, qint64 data)
{
    QVector<int> all;
    for (int c = 0; c < components; ++c)
        all << c;
    QVector<Scan> out{{all, 0, 0, 0, 1, QByteArray("\xff\x01", 2)}};
    for (int i = 1; i < scans; ++i) {
        if (data > 0)
            out << Scan{
                {(i - 1) % components}, 1, 63, 0, 0, QByteArray(int(data / (scans - 1)), '\0')};
        else
            out << Scan{all, 0, 0, 1, 0, QByteArray()};
    }
    return out;
}

// A progressive grey picture's scans, of the kind that costs the most a
// block: its DC, then `refinements` refinements of every AC coefficient
// (band 1 to 63, bit 1 to 0: libjpeg warns of a refinement again and
// decodes it), each holding `data` zero bytes, then `dcRefinements`
// refinements of the DC without data. With an AC table whose one code is
// a run of 16,384 ends of block (0xe0), 32 bytes cover 4096 x 4096, and
// libjpeg looks at all 63 coefficients of every block in the run.
inline QVector<Scan> acRefinements(int refinements, qint64 data, int dcRefinements)
{
    QVector<Scan> out{{{0}, 0, 0, 0, 1, QByteArray()}};
    for (int i = 0; i < refinements; ++i)
        out << Scan{{0}, 1, 63, 1, 0, QByteArray(int(data), '\0')};
    for (int i = 0; i < dcRefinements; ++i)
        out << Scan{{0}, 0, 0, 1, 0, QByteArray()};
    return out;
}

// A restart interval of one MCU.
inline QByteArray everyMcuRestarts()
{
    return segment(0xdd, QByteArray("\0\1", 2));
}

// The most text, profile and other kept data a JPEG may hold, in segments.
inline QByteArray mostKept()
{
    return segments(0xfe, 1024 * 1024) + profile(4 * 1024 * 1024) + segments(0xe1, 2 * 1024 * 1024);
}

} // namespace jpeg

// ---------------------------------------------------------------- the worst JPEGs

// Progressive, of 4 components at one block each, with the most scans (64),
// each a pass over every block and every MCU resynchronising, as large as
// the blocks they visit may be (2048 x 1024: 128 Ki blocks, 8 Mi visits).
inline QByteArray mostScansJpeg()
{
    using namespace jpeg;
    return file(
        0xc2, QSize(2048, 1024), flat(4), costliestScans(4, 64, 0), everyMcuRestarts(), 0x00);
}

// Progressive CMYK as large as its coefficients may be (3000 x 3000: 72
// MB, 562,500 blocks), with as many scans as the blocks they visit allow
// (its DC, then 55 AC scans of one component each: 8 Mi visits), every MCU
// resynchronising, its scans carrying 24 MB of coded data, with the most
// text, profile and other kept data: 32 MB.
inline QByteArray largestProgressiveCmyk()
{
    using namespace jpeg;
    return file(0xc2, QSize(3000, 3000), flat(4), costliestScans(4, 56, 24000000),
        everyMcuRestarts() + mostKept());
}

// Progressive grey of 6000 x 6000 (72 MB of coefficients), as
// largestProgressiveCmyk, with as many scans as the blocks they visit allow
// (14 passes over its one component).
inline QByteArray largestProgressiveGrey()
{
    using namespace jpeg;
    return file(0xc2, QSize(6000, 6000), flat(1), costliestScans(1, 14, 24000000),
        everyMcuRestarts() + mostKept());
}

// Progressive grey of 4096 x 4096 (256 Ki blocks) with the
// most block visits (8 Mi): its DC, a first scan of the AC making every
// coefficient non-zero (two zero bits each: 4 MB), then 15 refinements of
// every AC coefficient (each counted twice), the first 13 carrying a
// correction bit for each coefficient (2 MB each), the others none: 31 MB.
inline QByteArray mostRefinedJpeg()
{
    using namespace jpeg;
    const qint64 blocks = 512 * 512;
    QVector<Scan> scans{{{0}, 0, 0, 0, 1, QByteArray(int(blocks / 8), '\0')},
        {{0}, 1, 63, 0, 1, QByteArray(int(blocks * 16), '\0')}};
    for (int i = 0; i < 15; ++i)
        scans << Scan{{0}, 1, 63, 1, 0, QByteArray(i < 13 ? int(blocks * 8 + 1024) : 0, '\0')};
    return file(0xc2, QSize(4096, 4096), flat(1), scans);
}

// The widest JPEG (16384 x 2048, the most pixels), sequential CMYK, its
// one scan 24 MB of coded data, with the most text, profile and other kept
// data.
inline QByteArray widestJpeg()
{
    using namespace jpeg;
    return file(0xc0, QSize(16384, 2048), flat(4),
        {{{0, 1, 2, 3}, 0, 63, 0, 0, QByteArray(24000000, '\0')}}, mostKept());
}

// ---------------------------------------------------------------- photographs

// The JPEGs players have whose smaller views cost a decoder the most: the
// widest photograph the pixel bound takes (16384 x 3967, 65 megapixels: a
// panorama), a 24-megapixel photo saved progressive (every coefficient held,
// whatever size it shows at), and a 4K screenshot of sharp text (whose
// smaller views differ the most between ways of making them).
inline QByteArray widestPhoto()
{
    return jpegmaker::written(QSize(16384, 3967), false, false);
}
inline QByteArray progressivePhoto24mp()
{
    return jpegmaker::progressivePhoto();
}
inline QByteArray textScreenshotJpeg()
{
    return jpegmaker::written(QSize(3840, 2160), false, false, jpegmaker::textRow);
}

// ---------------------------------------------------------------- PNG

inline quint32 crc32(const QByteArray &bytes)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xffffffffu;
    for (const char c : bytes)
        crc = table[(crc ^ uchar(c)) & 0xff] ^ (crc >> 8);
    return ~crc;
}

inline QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    return be32(quint32(data.size())) + typed + be32(crc32(typed));
}

// A zlib stream of `blocks` empty blocks of fixed codes (10 bits each) and a
// last one: it inflates to nothing at the most cost a byte.
inline QByteArray emptyBlocks(qint64 blocks)
{
    return QByteArray("\x78\x01", 2)
        + QByteArray("\x02\x08\x20\x80\x00", 5).repeated(int(blocks / 4))
        + QByteArray("\x03\x00", 2) + be32(1);
}

// A PNG of the size whose rows are all zero, of 8-bit grey unless told
// (colour type 6: RGBA), zlib-compressed at `level` (0: stored), the chunks
// `before` ahead of its image data.
inline QByteArray png(QSize size, const QByteArray &before = QByteArray(), int depth = 8,
    int colourType = 0, int level = 9)
{
    const int channels = colourType == 6 ? 4 : 1;
    const QByteArray header = be32(quint32(size.width())) + be32(quint32(size.height()))
        + char(depth) + char(colourType) + QByteArray(3, '\0');
    const QByteArray rows(size.height() * (1 + size.width() * channels * depth / 8), '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + before
        + pngChunk("IDAT", qCompress(rows, level).mid(4)) + pngChunk("IEND", QByteArray());
}

// Text (1 MiB, compressed), a profile (4 MiB inflated) and other data
// (2 MiB of suggested palette) beside a PNG's picture, as large as a
// cautious bound once took; libpng passes over them unread.
inline QByteArray pngMostKept()
{
    const QByteArray text
        = QByteArray("Comment\0\0", 9) + qCompress(QByteArray(1024 * 1024 - 9, 'a')).mid(4);
    const QByteArray profile
        = QByteArray("icc\0\0", 5) + qCompress(QByteArray(4 * 1024 * 1024, '\0')).mid(4);
    return pngChunk("zTXt", text) + pngChunk("iCCP", profile)
        + pngChunk("sPLT", QByteArray(2 * 1024 * 1024, '\0'));
}

// A grey PNG of 4096 x 2048 (the most pixels decoded whole: 32 MB), its
// rows stored uncompressed, with pngMostKept's text, profile and other data.
inline QByteArray pngAtBounds()
{
    return png(QSize(4096, 2048), pngMostKept(), 8, 0, 0);
}

// A 16-bit RGBA PNG of 2048 x 1024 (the most pixels of 16-bit samples:
// decoded at 8 bytes a pixel, then converted), its rows stored
// uncompressed (16 MB), with pngMostKept's text, profile and other data.
inline QByteArray deepPng()
{
    return png(QSize(2048, 1024), pngMostKept(), 16, 6, 0);
}

// An RGB PNG of the size (4096 x 2048: 24 MB of zero rows) whose image data is cut
// into `dynamicBlocks` blocks of codes of their own, every one with full
// code tables (316 lengths listed one by one), sharing the rows between
// them in matches, then `emptyBlocks` empty blocks of the fixed codes: the
// work of building codes, block after block.
inline QByteArray pngOfBlocks(
    qint64 dynamicBlocks, qint64 emptyBlocks, QSize size = QSize(4096, 2048))
{
    using namespace deflatebits;
    const qint64 total = qint64(size.height()) * (1 + size.width() * 3);
    Writer out = zlibStream();
    const deflatebits::Codes full = fullCodes();
    qint64 written = 0;
    for (qint64 b = 0; b < dynamicBlocks; ++b) {
        const qint64 upTo = total * (b + 1) / dynamicBlocks;
        QVector<Symbol> data;
        if (written == 0) {
            data << literal(0);
            ++written;
        }
        while (upTo - written >= 3) {
            const int length = int(qMin<qint64>(258, upTo - written));
            data << match(length, 1);
            written += length;
        }
        for (; written < upTo; ++written)
            data << literal(0);
        dynamic(out, full, data, false);
    }
    for (qint64 b = 0; b < emptyBlocks; ++b)
        fixed(out, {}, false);
    fixed(out, {}, true);
    out.toByte();
    // The Adler-32 of `total` zero bytes.
    const QByteArray stream = out.bytes() + be32(quint32(total % 65521) << 16 | 1);
    const QByteArray header = be32(quint32(size.width())) + be32(quint32(size.height()))
        + char(8) + char(2) + QByteArray(3, '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", stream) + pngChunk("IEND", QByteArray());
}

// The most blocks of codes of their own the bounds take of pngOfBlocks'
// picture (64, one for each 1024 bytes it inflates to and its 4096 extra
// bytes, one for each row: 26,694), and then as many empty fixed ones as
// it takes of every kind (64, one for each 256 bytes, two for each row:
// 102,487 in all).
inline QByteArray mostDynamicBlocksPng()
{
    const qint64 bytes = 2048LL * (1 + 4096 * 3) + 4096;
    const qint64 dynamicBlocks = 64 + bytes / 1024 + 2048;
    const qint64 allBlocks = 64 + bytes / 256 + 2 * 2048;
    return pngOfBlocks(dynamicBlocks, allBlocks - dynamicBlocks - 1);
}

// ---------------------------------------------------------------- BMP

// An 8-bit RLE BMP of the size whose codes are `codes`.
inline QByteArray rleBmp(QSize size, const QByteArray &codes)
{
    const int offset = 54 + 4 * 256;
    return "BM" + le32(quint32(offset + codes.size())) + le32(0) + le32(quint32(offset)) + le32(40)
        + le32(quint32(size.width())) + le32(quint32(size.height())) + le16(1) + le16(8) + le32(1)
        + le32(quint32(codes.size())) + le32(2835) + le32(2835) + le32(256) + le32(0)
        + QByteArray(4 * 256, '\x40') + codes;
}

// An RLE BMP of 4096 x 2048 (the most pixels decoded whole) with the most
// codes: a run of one for every pixel, and the end of each row.
inline QByteArray rleBmpAtBound()
{
    const QSize size(4096, 2048);
    const QByteArray row = QByteArray("\x01\x05", 2).repeated(size.width()) + QByteArray(2, '\0');
    return rleBmp(size, row.repeated(size.height()));
}

// An RLE8 BMP at the pixel bound (10000 x 6500) whose codes cost its
// decode the most memory: every row passed over with an end of line but
// the last, whose runs go on past its end over every row before (as Qt's
// reader writes them), so that no row is done with before the last code.
inline QByteArray rleBmpAtPixelBound()
{
    const QSize size(10000, 6500);
    QByteArray codes = QByteArray(2, '\0').repeated(size.height() - 1);
    const qint64 pixels = qint64(size.width()) * size.height();
    for (qint64 run = 0; run * 255 < pixels; ++run)
        codes += QByteArray(1, '\xff') + char(run % 200);
    return rleBmp(size, codes + QByteArray("\0\1", 2));
}

// A 5K screenshot (5120 x 2880) as a BMP of 16-bit pixels (29.5 MB; of 24
// bits it would pass the file bound).
inline QByteArray screenshot5kBmp()
{
    const QSize size(5120, 2880);
    const int stride = size.width() * 2;
    const int offset = 54;
    QByteArray bmp = "BM" + le32(quint32(offset + stride * size.height())) + le32(0)
                     + le32(quint32(offset)) + le32(40) + le32(quint32(size.width()))
                     + le32(quint32(size.height())) + le16(1) + le16(16) + le32(0) + le32(0)
                     + le32(2835) + le32(2835) + le32(0) + le32(0);
    bmp.reserve(offset + stride * size.height());
    QByteArray row(stride, '\0');
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // A window's flat colours, a gradient behind them.
            const quint16 pixel = (x / 640 + y / 360) % 3 ? quint16(((y >> 5) & 31) << 10 | ((x >> 5) & 31))
                                                          : quint16(0x7fff);
            row[2 * x] = char(pixel & 0xff);
            row[2 * x + 1] = char(pixel >> 8);
        }
        bmp += row;
    }
    return bmp;
}

// ---------------------------------------------------------------- GIF

// A still GIF of `size` whose one frame (interlaced or not) has codes that
// stand for its pixels and 4096 more, in the longest strings.
inline QByteArray stillGif(QSize size, bool interlaced)
{
    QByteArray gif = "GIF89a" + le16(size.width()) + le16(size.height()) + QByteArray("\x80\0\0", 3)
        + QByteArray("\0\0\0\xff\xff\xff", 6) + ',' + le16(0) + le16(0) + le16(size.width())
        + le16(size.height()) + (interlaced ? '\x40' : '\0');
    // Codes of 2-bit literals: a clear code, then ever longer strings of
    // colour 1 up to the full table, then its longest string again.
    QByteArray codes;
    quint64 bits = 0;
    int count = 0;
    const auto put = [&](int code, int width) {
        bits |= quint64(code) << count;
        for (count += width; count >= 8; count -= 8, bits >>= 8)
            codes += char(bits & 0xff);
    };
    qint64 pixels = 0;
    const qint64 most = qint64(size.width()) * size.height() + 4096;
    int width = 3;
    for (bool room = true; room;) {
        put(4, width); // clear
        width = 3;
        put(1, width);
        pixels += 1;
        int next = 6;
        for (; next < 4096 && (room = pixels + next - 4 <= most); ++next) {
            put(next, width); // the string before and one more pixel: next - 4 pixels
            pixels += next - 4;
            if (next + 1 == (1 << width) && width < 12)
                ++width;
        }
    }
    put(5, width); // end
    gif += char(2);
    for (int i = 0; i < codes.size(); i += 255)
        gif += char(qMin(255, codes.size() - i)) + codes.mid(i, 255);
    return gif + QByteArray(1, '\0') + ';';
}

// A still GIF of 4096 x 2048 (the most pixels an earlier bound decoded
// whole), not interlaced.
inline QByteArray largestGif()
{
    return stillGif(QSize(4096, 2048), false);
}

// An interlaced GIF at the pixel bound (10000 x 6500): its rows come in
// passes, each put where it falls.
inline QByteArray interlacedGifAtBound()
{
    return stillGif(QSize(10000, 6500), true);
}

// A 10-megapixel GIF (4000 x 2600), as a large animation's still or a
// converted photo is.
inline QByteArray tenMegapixelGif()
{
    return stillGif(QSize(4000, 2600), false);
}

// ---------------------------------------------------------------- past the bounds

// Files that an earlier check took and that cost seconds to minutes and
// hundreds of megabytes to decode: what the bounds above are drawn against.

// A progressive CMYK JPEG of 8192 x 4096 (256 MiB of coefficients), its DC
// refined `scans` times without data (each refinement a pass over every
// block), `segment` put before the first refinement: a segment libjpeg
// passes over (a comment of length 0, an APP15 of length 1), where a walk
// that stops at it counts none of the scans after it.
inline QByteArray scansBehindSegment(const QByteArray &segment, int scans)
{
    using namespace jpeg;
    QByteArray bytes = file(0xc2, QSize(8192, 4096), flat(4), refinements(4, scans));
    return bytes.insert(bytes.indexOf("\xff\xda", bytes.indexOf("\xff\xda") + 1), segment);
}

// A progressive CMYK JPEG of 8192 x 4096 of `scans` scans (the DC, then its
// refinements), with an ICC profile of `profileBytes` and `commentBytes` of
// comments before its frame.
inline QByteArray progressiveCmykWithKept(int scans, qint64 profileBytes, qint64 commentBytes)
{
    using namespace jpeg;
    QByteArray before;
    if (profileBytes > 0)
        before += profile(profileBytes);
    if (commentBytes > 0)
        before += segments(0xfe, commentBytes);
    return file(0xc2, QSize(8192, 4096), flat(4), refinements(4, scans - 1), before);
}

// A progressive grey JPEG of 8192 x 4096 (64 MiB of coefficients) of
// `scans` scans as costliestScans makes them, carrying `data` bytes.
inline QByteArray largeProgressiveGrey(int scans, qint64 data)
{
    using namespace jpeg;
    return file(0xc2, QSize(8192, 4096), flat(1), costliestScans(1, scans, data));
}

// An 8 x 8 grey PNG whose colour profile (iCCP) is a zlib stream of
// `blocks` empty blocks (1.25 bytes each) that inflates to nothing, then,
// when `textBytes` is not 0, a tEXt chunk of that many bytes.
inline QByteArray pngProfileOfEmptyBlocks(qint64 blocks, qint64 textBytes)
{
    QByteArray chunks = pngChunk("iCCP", QByteArray("icc\0\0", 5) + emptyBlocks(blocks));
    if (textBytes > 0)
        chunks += pngChunk(
            "tEXt", QByteArray("Comment\0", 8) + QByteArray(int(textBytes - 8), 'a'));
    return png(QSize(8, 8), chunks);
}

// An RLE BMP of 4096 x 2048 (8 Mi pixels) of `codeBytes` bytes of codes,
// each a run of one pixel: runs far past its last row.
inline QByteArray rleBmpOfCodes(qint64 codeBytes)
{
    return rleBmp(QSize(4096, 2048), QByteArray("\x01\x05", 2).repeated(int(codeBytes / 2)));
}

// pngOfBlocks' picture cut into as many blocks of codes of their own as an
// earlier check took of every kind (64, one for each 256 bytes, two for
// each row: 102,487): 1.6 to 2.5 s of decoding for a key.
inline QByteArray dynamicBlocksPng()
{
    const qint64 bytes = 2048LL * (1 + 4096 * 3) + 4096;
    return pngOfBlocks(64 + bytes / 256 + 2 * 2048 - 1, 0);
}

// ---------------------------------------------------------------- PNG rows

// The most a PNG decoded as a stream of rows inflates: RGBA of 8-bit
// samples at the most pixels of any picture (10000 x 6500: 260 MB of rows),
// and of 16-bit samples at the most of those (8192 x 4096: 268 MB), of
// zero rows, a few hundred kilobytes each.
inline QByteArray pngOfMostPixels()
{
    return png(QSize(10000, 6500), QByteArray(), 8, 6, 9);
}
inline QByteArray deepPngOfMostPixels()
{
    return png(QSize(8192, 4096), QByteArray(), 16, 6, 9);
}

// ---------------------------------------------------------------- at the file bound

// The costliest files of `bytes` (the file bound) a format's bounds take.

// An RGBA PNG whose image data is a zlib stream of about `bytes` of the
// shortest matches (3 zero bytes in 12 bits of the fixed codes), inflating
// to exactly its rows: the most codes a file of its size holds for libpng
// to inflate and its decode to count, and twice its size in rows.
inline QByteArray pngOfShortMatches(qint64 bytes)
{
    using namespace deflatebits;
    const int width = 5000;
    const qint64 rowBytes = 1 + 4 * width;
    const int height = int((2 * (bytes - 100)) / rowBytes);
    const qint64 total = rowBytes * height;
    // The block's header, a zero and a match of 11 (24 bits), then pairs of
    // matches of 3 (24 bits each), then zeros to the rows' end, the end code.
    Writer head;
    head.bits(1, 1);
    head.bits(1, 2);
    symbols(head, fixedCodes(), {literal(0), match(11, 1)}, false);
    Writer pair;
    symbols(pair, fixedCodes(), {match(3, 1), match(3, 1)}, false);
    const qint64 pairs = (total - 12) / 6;
    QVector<Symbol> rest(int(total - 12 - 6 * pairs), literal(0));
    Writer tail;
    symbols(tail, fixedCodes(), rest, true);
    tail.toByte();
    const QByteArray stream = QByteArray("\x78\x01", 2) + head.bytes()
        + pair.bytes().repeated(int(pairs)) + tail.bytes() + be32(quint32(total % 65521) << 16 | 1);
    const QByteArray header = be32(quint32(width)) + be32(quint32(height)) + char(8) + char(6)
        + QByteArray(3, '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", stream) + pngChunk("IEND", QByteArray());
}

// An RGBA PNG of `size` whose image data is one block of codes of its own
// in which a zero byte is a literal of one bit: `zeros` of them, then its
// end code. The most codes a byte of data holds (8), for libpng to inflate
// and its decode to count; `zeros` as many as the rows' bytes makes the
// whole picture (transparent black).
inline QByteArray pngOfOneBitLiterals(QSize size, qint64 zeros)
{
    using namespace deflatebits;
    deflatebits::Codes codes;
    codes.lengths = QVector<int>(257, 0);
    codes.lengths[0] = 1;   // 0
    codes.lengths[1] = 2;   // 10
    codes.lengths[256] = 2; // 11: the end
    codes.distances = {1};
    Writer stream = zlibStream();
    dynamic(stream, codes, {}, true, {}, false);
    stream.zeros(zeros);
    stream.code(0b11, 2);
    stream.toByte();
    const QByteArray header = be32(quint32(size.width())) + be32(quint32(size.height())) + char(8)
        + char(6) + QByteArray(3, '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", stream.bytes() + be32(quint32(zeros % 65521) << 16 | 1))
        + pngChunk("IEND", QByteArray());
}

// An RGBA PNG of `bytes`, its rows stored (4096 wide): the most rows a file
// of its size holds uncompressed.
inline QByteArray storedPng(qint64 bytes)
{
    const qint64 rowBytes = 1 + 4 * 4096;
    // zlib's stored blocks: 5 bytes of header each 65,535 bytes.
    const int height = int((bytes - 200) * 65535 / 65540 / rowBytes);
    return png(QSize(4096, height), QByteArray(), 8, 6, 0);
}

// An RLE8 BMP of `bytes` of runs of one pixel, of as few pixels as take
// them (two bytes a pixel and a row: 6000 wide).
inline QByteArray rleBmpOfRunsOfOne(qint64 bytes)
{
    const qint64 codes = (bytes - 54 - 4 * 256) / 2 * 2;
    const int height = int((codes / 2 + 5999) / 6001);
    return rleBmp(QSize(6000, height), QByteArray("\x01\x05", 2).repeated(int(codes / 2)));
}

// A photograph's light with a coarse grain of +-16 in every sample, which a
// full-colour q95 JPEG codes in about a byte a pixel.
inline void grainyRow(int y, int width, JSAMPLE *row)
{
    quint32 grain = quint32(y) * 2654435761u + 1u;
    for (int x = 0; x < width; ++x) {
        const double light = 110 + 90 * std::sin(x * 0.0031) * std::cos(y * 0.0043);
        for (int c = 0; c < 3; ++c) {
            grain = grain * 1664525u + 1013904223u;
            const int n = int((grain >> 16) % 32) - 16;
            row[3 * x + c] = JSAMPLE(qBound(0, int(light) + n, 255));
        }
    }
}

// A baseline JPEG at the pixel bound (10000 x 6500) of a grainy photograph
// at full colour (4:4:4), q95: 64 MB of coded data to decode.
inline QByteArray grainyJpegAtPixelBound()
{
    return jpegmaker::written(QSize(10000, 6500), false, true, grainyRow, 95);
}

// largestProgressiveCmyk with as much coded data as `bytes` hold.
inline QByteArray largestProgressiveCmykOf(qint64 bytes)
{
    using namespace jpeg;
    return file(0xc2, QSize(3000, 3000), flat(4),
        costliestScans(4, 56, bytes - 8 * 1024 * 1024), everyMcuRestarts() + mostKept());
}

} // namespace worstpictures

#endif
