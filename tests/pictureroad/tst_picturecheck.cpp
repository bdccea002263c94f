// The check a chosen picture passes, over pictures built here byte by byte:
// one row at each side of every bound of size, pixels and animation, and of
// every bound of decoding work (a JPEG's scans, the blocks they visit,
// segments, coefficients, comments, profile and other kept data, its
// coding; a PNG's text, profile and other kept chunks, its image data
// walked by no more than its chunk headers; an RLE BMP's codes; a GIF's
// codes, frames and what no frame shows), with the frames a GIF is shown as; the JPEG segments libjpeg
// passes over or stops at, each also decoded by Qt; the check decoding no
// pixel; and the decode for show, which tells a picture that does not decode.

#include "bytes.h"
#include "gifcodes.h"
#include "pictureroad/jpegrows.h"
#include "pictureroad/picturecheck.h"
#include "pictureroad/decodecost.h"
#include "picturesupport.h"
#include "realpictures.h"
#include "worstpictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

#include <dlfcn.h>
#include <zlib.h>

using picturecheck::Use;

// Every QImageReader::read the code linked into this test calls comes here:
// a definition in the test program takes the place of the library's for that
// code. Counted, then passed on to Qt's own. The check must decode no pixel.
namespace {
int readerReads = 0;

template <typename Function>
Function qtOwn(const char *symbol)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}
} // namespace

bool QImageReader::read(QImage *image)
{
    ++readerReads;
    static const auto own =
        qtOwn<bool (*)(QImageReader *, QImage *)>("_ZN12QImageReader4readEP6QImage");
    return own(this, image);
}

QImage QImageReader::read()
{
    ++readerReads;
    static const auto own = qtOwn<QImage (*)(QImageReader *)>("_ZN12QImageReader4readEv");
    return own(this);
}

namespace {

// ---------------------------------------------------------------- JPEG

QByteArray jpeg(QSize size, bool progressive = false)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

// The markers of a JPEG as its writer wrote it (coded data holds FF only
// before 00 or a restart marker) that satisfy `which`.
template<typename Which>
int markers(const QByteArray &jpeg, Which which)
{
    int count = 0;
    for (int i = 0; i + 1 < jpeg.size(); ++i) {
        const int marker = uchar(jpeg.at(i + 1));
        if (uchar(jpeg.at(i)) == 0xff && which(marker))
            ++count;
    }
    return count;
}

int scans(const QByteArray &jpeg)
{
    return markers(jpeg, [](int m) { return m == 0xda; });
}

// The segments with a length: all but SOI, EOI, restart markers and stuffing.
int segments(const QByteArray &jpeg)
{
    return markers(jpeg, [](int m) { return m != 0 && m != 0xff && (m < 0xd0 || m > 0xd9); });
}

// A progressive JPEG with its last scan (the smallest: a refinement) again
// `times` times before EOI.
QByteArray lastScanRepeated(const QByteArray &jpeg, int times)
{
    const int last = jpeg.lastIndexOf("\xff\xda");
    const QByteArray scan = jpeg.mid(last, jpeg.size() - 2 - last);
    return jpeg.left(jpeg.size() - 2) + scan.repeated(times) + jpeg.right(2);
}

// The JPEG with segments of the marker (`payload` bytes each) after SOI.
QByteArray withSegments(const QByteArray &jpeg, int marker, int count, int payload)
{
    const QByteArray segment
        = QByteArray(1, '\xff') + char(marker) + be16(payload + 2) + QByteArray(payload, 'a');
    return jpeg.left(2) + segment.repeated(count) + jpeg.mid(2);
}

// The JPEG with its frame header saying `size`: libjpeg decodes what data
// there is and fills the rest, so the size costs no bytes.
QByteArray resized(const QByteArray &jpeg, QSize size)
{
    QByteArray out = jpeg;
    for (int pos = 2; pos + 9 <= out.size();) {
        const int marker = uchar(out.at(pos + 1));
        if (marker >= 0xc0 && marker <= 0xc2) {
            out.replace(pos + 5, 2, be16(size.height()));
            out.replace(pos + 7, 2, be16(size.width()));
            break;
        }
        pos += 2 + qFromBigEndian<quint16>(out.constData() + pos + 2);
    }
    return out;
}

// ---------------------------------------------------------------- PNG

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= uchar(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    return be32(quint32(data.size())) + typed + be32(crc32(typed));
}

QByteArray zlib(const QByteArray &raw)
{
    return qCompress(raw).mid(4);
}

quint32 adler32(const QByteArray &bytes)
{
    quint32 a = 1, b = 0;
    for (const char c : bytes) {
        a = (a + uchar(c)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// A zlib stream of `blocks` blocks: empty stored ones, then one holding the
// bytes (at most 65,535).
QByteArray zlibInBlocks(const QByteArray &raw, int blocks)
{
    const QByteArray empty("\x00\x00\x00\xff\xff", 5);
    return QByteArray("\x78\x01", 2) + empty.repeated(blocks - 1) + '\x01' + le16(raw.size())
           + le16(~raw.size() & 0xffff) + raw + be32(adler32(raw));
}

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

// A grey PNG of the size (8 bits a sample unless told) whose image data is
// the zlib stream, with the chunks before it.
QByteArray png(QSize size, const QByteArray &stream, bool interlaced = false,
               const QByteArray &before = QByteArray(), int bitDepth = 8, int colourType = 0)
{
    const QByteArray header = be32(size.width()) + be32(size.height()) + char(bitDepth)
                              + char(colourType) + QByteArray("\0\0", 2)
                              + char(interlaced ? 1 : 0);
    return pngSignature + chunk("IHDR", header) + before + chunk("IDAT", stream)
           + chunk("IEND", QByteArray());
}

QByteArray pngWithText(const char *type, const QByteArray &data)
{
    const QByteArray rows = picturesupport::zeroRows(QSize(8, 8), false);
    return png(QSize(8, 8), zlib(rows), false, chunk(type, data));
}

// Stored rows of 2000 x 2000 (4 MB) in IDAT chunks of `bytes`, as encoders
// cut them.
QByteArray pngInChunks(int bytes)
{
    const QByteArray rows = worstpictures::png(QSize(2000, 2000), QByteArray(), 8, 0, 0);
    const int dataAt = 8 + 25 + 8;
    const int dataBytes = int(qFromBigEndian<quint32>(rows.constData() + dataAt - 8));
    QByteArray cut = rows.left(dataAt - 8);
    for (int at = 0; at < dataBytes; at += bytes)
        cut += chunk("IDAT", rows.mid(dataAt + at, qMin(bytes, dataBytes - at)));
    return cut + chunk("IEND", QByteArray());
}

// ---------------------------------------------------------------- BMP

// A BMP of the size, compression and bits with a palette of `colours`, the
// pixel data after it.
QByteArray bmp(QSize size, int compression, int bits, const QByteArray &pixels, int colours)
{
    const int offset = 54 + 4 * colours;
    return "BM" + le32(quint32(offset + pixels.size())) + le32(0) + le32(quint32(offset)) + le32(40)
           + le32(quint32(size.width())) + le32(quint32(size.height())) + le16(1) + le16(bits)
           + le32(quint32(compression)) + le32(quint32(pixels.size())) + le32(2835) + le32(2835)
           + le32(quint32(colours)) + le32(0) + QByteArray(4 * colours, '\x40') + pixels;
}

// A picture of the size in runs of colour 1 (RLE8) or of colours 1 and 1
// (RLE4): runs of 255 pixels, the end of each row, the end of the picture.
QByteArray rle(QSize size, bool four)
{
    QByteArray codes;
    for (int y = 0; y < size.height(); ++y) {
        for (int left = size.width(); left > 0; left -= 255)
            codes += char(qMin(left, 255)) + QByteArray(1, four ? '\x11' : '\x01');
        codes += QByteArray("\0\0", 2);
    }
    return codes + QByteArray("\0\1", 2);
}

// An RLE BMP of the size, `bytes` long (zeros past the end of the picture).
QByteArray rleBmp(QSize size, bool four, int bytes)
{
    const QByteArray picture
        = bmp(size, four ? 2 : 1, four ? 4 : 8, rle(size, four), four ? 16 : 256);
    return picture + QByteArray(bytes - picture.size(), '\0');
}

// ---------------------------------------------------------------- GIF


const QByteArray loop("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);

// A GIF of the screen with `frames` frames of the frame size (the screen's
// when not given), each holding a pixel's codes after a 100 ms pause.
QByteArray gif(QSize screen, int frames, QSize frameSize = QSize(),
               const QByteArray &before = QByteArray(),
               const QByteArray &codes = Codes().pixels(1).data())
{
    if (!frameSize.isValid())
        frameSize = screen;
    QByteArray bytes = "GIF89a" + le16(screen.width()) + le16(screen.height())
                       + QByteArray("\x81\0\0", 3)
                       + QByteArray("\0\0\0\xff\0\0\0\xff\0\0\0\xff", 12) + before;
    const QByteArray frame = QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8) + ',' + le16(0)
                             + le16(0) + le16(frameSize.width()) + le16(frameSize.height()) + '\0'
                             + codes;
    return bytes + frame.repeated(frames) + ';';
}

// Screen and frame of 8 x 8 with the codes.
QByteArray gifCodes(const QByteArray &codes)
{
    return gif(QSize(8, 8), 1, QSize(), QByteArray(), codes);
}

const QString tooWide = QStringLiteral("it is more than 16384 pixels wide or high.");
// A picture of more pixels than its kind's bound, which the note names.
QString moreThan(const char *megapixels)
{
    return QStringLiteral("it has more than %1 megapixels.").arg(QLatin1String(megapixels));
}
const QString tooTall = QStringLiteral("it is too tall for its width.");
const QString animationOverKey = QStringLiteral("its animation is larger than 256 x 256 pixels.");
const QString animationOverWall = QStringLiteral("its animation is larger than 1211 x 695 pixels.");
const QString animationTooLong = QStringLiteral("its animation has more than 500 frames.");
const QString tooManyScans = QStringLiteral("it has too many scans.");
const QString tooManyBlocks = QStringLiteral("it has too many blocks.");
const QString dataTooLong = QStringLiteral("its picture data is longer than its picture.");
const QString damaged = QStringLiteral("its picture data is damaged.");
const QString cutShort = QStringLiteral("the file is cut short.");
const QString tooLargeProgressive = QStringLiteral("it is too large for a progressive JPEG.");
const QString arithmeticCoded = QStringLiteral("it is an arithmetic-coded JPEG.");
const QString holdsUnshown = QStringLiteral("it holds too much that no frame shows.");
const QString frameDataTooLong
    = QStringLiteral("its frames' data is longer than its pixels need.");
const QString doesNotDecode = QStringLiteral("its picture does not decode.");

} // namespace

Q_DECLARE_METATYPE(Use)

class TestPictureCheck : public QObject
{
    Q_OBJECT

private slots:
    void grainPhotoOf16BitsTaken();
    void check_data();
    void check();
    void jpegSegments_data();
    void jpegSegments();
    void aJpegCutInAScanHeader_data();
    void aJpegCutInAScanHeader();
    void gifSize_data();
    void gifSize();
    void checkDecodesNoPixel_data() { check_data(); }
    void checkDecodesNoPixel();
    void decode_data();
    void decode();
    void fileBytes_data();
    void fileBytes();
    void realEncoders_data();
    void realEncoders();
    void checkAsksWanted_data();
    void checkAsksWanted();
    void checkReadsAChunkAtATime_data();
    void checkReadsAChunkAtATime();
};

namespace {

// The rows of the check's table, made once: check() and
// checkDecodesNoPixel() run the same rows, and their pictures take longer to
// make than to check.
struct CheckRow
{
    QByteArray name;
    QByteArray bytes;
    Use use = Use::Key;
    int frames = 0;
    QString why;
    int columns = 0; // the columns given, which come in the table's order

    CheckRow &operator<<(const QByteArray &value) { return given(0, [&] { bytes = value; }); }
    CheckRow &operator<<(Use value) { return given(1, [&] { use = value; }); }
    CheckRow &operator<<(int value) { return given(2, [&] { frames = value; }); }
    CheckRow &operator<<(const QString &value) { return given(3, [&] { why = value; }); }

private:
    template <typename Set>
    CheckRow &given(int column, Set set)
    {
        if (columns != column)
            qFatal("row %s: column %d given in place of %d", name.constData(), column, columns);
        set();
        ++columns;
        return *this;
    }
};

// The table's rows as QTest::newRow and QTest::addRow would lay them.
struct CheckRows
{
    QList<CheckRow> made;
    CheckRow &newRow(const QByteArray &name)
    {
        made.append(CheckRow());
        made.last().name = name;
        return made.last();
    }
    template <typename... Args>
    CheckRow &addRow(const char *format, Args... args)
    {
        return newRow(QString::asprintf(format, args...).toUtf8());
    }
};

QList<CheckRow> checkRows()
{
    CheckRows table;
    const Use key = Use::Key;
    const Use wall = Use::Wallpaper;
    const QString taken;

    // Sides and pixels, on a JPEG whose header says the size.
    const QByteArray small = jpeg(QSize(16, 16));
    const auto sized = [&small](int w, int h) { return resized(small, QSize(w, h)); };
    table.newRow("16384 x 2048: the widest") << sized(16384, 2048) << wall << 1 << taken;
    table.newRow("16385 x 1") << sized(16385, 1) << wall << 0 << tooWide;
    table.newRow("2048 x 16384: the highest") << sized(2048, 16384) << wall << 1 << taken;
    table.newRow("2048 x 16385") << sized(2048, 16385) << wall << 0 << tooWide;
    // A 64-megapixel phone photo shows; 65 million pixels are the most.
    table.newRow("9248 x 6936: a phone's photo") << sized(9248, 6936) << key << 1 << taken;
    table.newRow("10000 x 6500: the most pixels") << sized(10000, 6500) << key << 1 << taken;
    table.newRow("10000 x 6501") << sized(10000, 6501) << key << 0 << moreThan("65");
    table.newRow("16384 x 3967: the most pixels at the widest")
        << sized(16384, 3967) << wall << 1 << taken;
    table.newRow("16384 x 3968") << sized(16384, 3968) << wall << 0 << moreThan("65");
    // Shrunk to the key width of 54, 27 wide doubles the height.
    table.newRow("27 x 2048: 4096 high fitted") << sized(27, 2048) << key << 1 << taken;
    table.newRow("27 x 2049: 4098 high fitted") << sized(27, 2049) << key << 0 << tooTall;

    // The check reads a JPEG's header alone: what lies past it (its scans,
    // segments, comments, profile, other data) is libjpeg's, which skips
    // what it keeps not and whose decoder bounds its scans (tst_jpegrows).
    const QByteArray progressive = jpeg(QSize(16, 16), true);
    const int writtenScans = scans(progressive);
    table.newRow("65 scans") << lastScanRepeated(progressive, 65 - writtenScans) << wall << 1
                             << taken;
    const int writtenSegments = segments(small);
    table.newRow("4097 segments")
        << withSegments(small, 0xef, 4097 - writtenSegments, 0) << wall << 1 << taken;
    const int text = 1024 * 1024;
    const QByteArray comments = withSegments(small, 0xfe, text / 65533 + 1, 65533);
    table.newRow("more than 1 MiB of comments") << comments << wall << 1 << taken;
    namespace jpegBytes = worstpictures::jpeg;
    const qint64 profile = 4 * 1024 * 1024; // a PNG's bound, below
    const int kept = 2 * 1024 * 1024;       // a PNG's bound, below
    table.newRow("a profile of more than 4 MiB")
        << small.left(2) + jpegBytes::profile(profile + 1) + small.mid(2) << key << 1 << taken;
    table.newRow("more than 2 MiB of APP1")
        << withSegments(small, 0xe1, kept / 65533 + 1, 65533) << key << 1 << taken;

    // A progressive JPEG's coefficients are held by its decode, which the
    // check says (Header::heldBytes); every progressive photo the pixel
    // bounds take is taken, 4:4:4 and CMYK too, its memory bounded by
    // libjpeg's own limit as it decodes (jpegrows.h).
    const auto progressiveOf = [](QSize size, const QVector<QSize> &sampling) {
        QVector<int> all;
        for (int c = 0; c < sampling.size(); ++c)
            all << c;
        return jpegBytes::file(0xc2, size, sampling, {{all, 0, 0, 0, 0, QByteArray()}});
    };
    const QVector<QSize> oneComponent{QSize(1, 1)};
    const QVector<QSize> cmyk(4, QSize(1, 1));
    const QVector<QSize> halfColour{QSize(2, 2), QSize(1, 1), QSize(1, 1)}; // 4:2:0
    const QVector<QSize> fullColour(3, QSize(1, 1)); // 4:4:4
    table.newRow("progressive 4:4:4 of 4896 x 3264: a 16-megapixel photo")
        << progressiveOf(QSize(4896, 3264), fullColour) << wall << 1 << taken;
    table.newRow("progressive 4:4:4 of 6000 x 4000: 24 megapixels")
        << progressiveOf(QSize(6000, 4000), fullColour) << key << 1 << taken;
    table.newRow("progressive 4:4:4 of 8000 x 6000: 48 megapixels")
        << progressiveOf(QSize(8000, 6000), fullColour) << wall << 1 << taken;
    table.newRow("progressive 4:4:4 of 10000 x 6500: the most pixels")
        << progressiveOf(QSize(10000, 6500), fullColour) << key << 1 << taken;
    table.newRow("progressive 4:2:0 of 8064 x 6048: a 48-megapixel phone photo")
        << progressiveOf(QSize(8064, 6048), halfColour) << wall << 1 << taken;
    table.newRow("progressive grey of 10000 x 6500")
        << progressiveOf(QSize(10000, 6500), oneComponent) << wall << 1 << taken;
    table.newRow("progressive CMYK of 8000 x 6000")
        << progressiveOf(QSize(8000, 6000), cmyk) << key << 1 << taken;
    table.newRow("progressive 4:4:4 of 10000 x 6501: too many pixels")
        << progressiveOf(QSize(10000, 6501), fullColour) << key << 0 << moreThan("65");
    // Arithmetic-coded frames of every kind, whatever their size.
    for (const int sof : {0xc9, 0xca, 0xcb, 0xcd, 0xce, 0xcf}) {
        table.addRow("arithmetic-coded frame %X, 16 x 16", sof)
            << jpegBytes::file(sof, QSize(16, 16), oneComponent, {{{0}, 0, 0, 0, 0, QByteArray()}})
            << wall << 0 << arithmeticCoded;
    }
    table.newRow("progressive grey 16384 x 2048, arithmetic coded")
        << jpegBytes::file(0xca, QSize(16384, 2048), oneComponent,
                           {{{0}, 0, 0, 0, 0, QByteArray()}})
        << key << 0 << arithmeticCoded;
    // A sequential JPEG whose first scan leaves out a component keeps its
    // coefficients too; either is taken.
    const QVector<QSize> colour(3, QSize(1, 1));
    table.newRow("sequential 4096 x 4096, one component in its first scan")
        << jpegBytes::file(0xc0, QSize(4096, 4096), colour,
                           {{{0}, 0, 63, 0, 0, QByteArray()}, {{1, 2}, 0, 63, 0, 0, QByteArray()}})
        << key << 1 << taken;
    table.newRow("sequential 4096 x 4096, every component in its first scan")
        << jpegBytes::file(0xc0, QSize(4096, 4096), colour,
                           {{{0, 1, 2}, 0, 63, 0, 0, QByteArray()}})
        << key << 1 << taken;

    // A PNG's image data is counted by its decode as libpng reads it, each
    // bound at both sides in tst_pngrows; the check walks the chunk headers
    // alone and takes what real encoders and the costliest files within the
    // bounds write: 10000 x 6500 RGBA of 27,982,885 literals of one bit (the
    // most codes a byte holds), of short matches, or in 25,000 blocks of
    // their own codes (zlib's cost of them beside an ordinary file's:
    // deflatecount.h), each more than a cost estimate once refused.
    const QSize eight(8, 8);
    const QByteArray eightRows = picturesupport::zeroRows(eight, false);
    const QSize most(10000, 6500);
    table.newRow("RGBA PNG of 10000 x 6500, 27,982,885 literals of one bit")
        << worstpictures::pngOfOneBitLiterals(most, 27982885) << key << 1 << taken;
    // Or data of short matches, their image data in a picture of that size.
    const auto ofMatches = [most](qint64 bytes) {
        const QByteArray file = worstpictures::pngOfShortMatches(bytes);
        const int dataAt = 8 + 25 + 8;
        const QByteArray data
            = file.mid(dataAt, int(qFromBigEndian<quint32>(file.constData() + dataAt - 8)));
        return png(most, data, false, QByteArray(), 8, 6);
    };
    table.newRow("RGBA PNG of 10000 x 6500, 7.1 MB of short matches")
        << ofMatches(7100000) << key << 1 << taken;
    table.newRow("RGB PNG of 10000 x 6500 in 25,000 blocks of their own codes")
        << worstpictures::pngOfBlocks(25000, 0, QSize(10000, 6500)) << key << 1 << taken;
    // Its text, profile and the other chunks beside its picture: libpng
    // passes over them unread, so no bound of theirs.
    const QByteArray keyword("Comment\0", 8);
    const QByteArray method(1, '\0');
    table.newRow("PNG, 1 MiB and a byte of text")
        << pngWithText("tEXt", keyword + QByteArray(text - 7, 'a')) << wall << 1 << taken;
    table.newRow("PNG, a text in 40000 zlib blocks")
        << pngWithText("zTXt", keyword + method + zlibInBlocks("text", 40000)) << key << 1
        << taken;
    const QByteArray iccName("icc\0\0", 5);
    table.newRow("PNG, a profile of 4 MiB and a byte")
        << pngWithText("iCCP", iccName + zlib(QByteArray(profile + 1, '\0'))) << key << 1
        << taken;
    table.newRow("PNG, 2 MiB of Exif, a byte of calibration")
        << png(eight, zlib(eightRows), false,
               chunk("eXIf", QByteArray(kept, '\0')) + chunk("pCAL", QByteArray(1, '\0')))
        << key << 1 << taken;

    // A chunk is no longer than what is left of the file: libpng stops at
    // one cut short.
    const QByteArray whole = png(eight, zlib(eightRows));
    table.newRow("PNG, a text saying it holds 1 GB")
        << png(eight, zlib(eightRows), false, be32(0x40000000) + "tEXtComment") << wall << 0
        << cutShort;
    table.newRow("PNG, its image data chunk a byte short, no end chunk")
        << whole.left(whole.size() - 13) << wall << 0 << cutShort;

    // An RLE BMP holds at most 2 bytes a pixel and 2 a row past 2048 bytes.
    const QSize sixteen(16, 16);
    const int rleBound = 2048 + 2 * (16 * 16 + 16);
    table.newRow("RLE8, its bound") << rleBmp(sixteen, false, rleBound) << key << 1 << taken;
    table.newRow("RLE8, a byte more")
        << rleBmp(sixteen, false, rleBound + 1) << key << 0 << dataTooLong;
    table.newRow("RLE4, its bound") << rleBmp(sixteen, true, rleBound) << wall << 1 << taken;
    table.newRow("RLE4, a byte more")
        << rleBmp(sixteen, true, rleBound + 1) << wall << 0 << dataTooLong;
    table.newRow("RLE8 of 1 x 1, 1 MB of runs")
        << bmp(QSize(1, 1), 1, 8, QByteArray("\xff\x01", 2).repeated(500000), 256) << wall << 0
        << dataTooLong;
    table.newRow("uncompressed 1 x 1, 1 MB after it")
        << bmp(QSize(1, 1), 0, 24, QByteArray(1000000, '\1'), 0) << wall << 1 << taken;

    // A PNG is decoded as a stream: its inflated samples keep to 256 MiB, so
    // 8-bit pictures keep to the pixels of every picture, 16-bit ones to
    // fewer. The check reads no pixel: a short stream stands for the rows.
    const QByteArray shortRows = zlib(QByteArray(64, '\0'));
    const auto deep = [&shortRows](QSize size, int colourType) {
        return png(size, shortRows, false, QByteArray(), 16, colourType);
    };
    table.newRow("PNG of 10000 x 6500: the most pixels")
        << png(QSize(10000, 6500), shortRows) << wall << 1 << taken;
    table.newRow("PNG of 10000 x 6501") << png(QSize(10000, 6501), shortRows) << wall << 0
                                        << moreThan("65");
    table.newRow("RGBA PNG of 10000 x 6500")
        << png(QSize(10000, 6500), shortRows, false, QByteArray(), 8, 6) << wall << 1 << taken;
    table.newRow("16-bit grey PNG of 10000 x 6500") << deep(QSize(10000, 6500), 0) << key << 1
                                                    << taken;
    table.newRow("16-bit grey and alpha PNG of 10000 x 6501")
        << deep(QSize(10000, 6501), 4) << key << 0 << moreThan("65");
    table.newRow("16-bit RGB PNG of 8192 x 5461: 6 bytes a pixel")
        << deep(QSize(8192, 5461), 2) << wall << 1 << taken;
    table.newRow("16-bit RGB PNG of 8192 x 5462")
        << deep(QSize(8192, 5462), 2) << wall << 0 << moreThan("44.73");
    table.newRow("16-bit RGBA PNG of 8192 x 4096: 8 bytes a pixel")
        << deep(QSize(8192, 4096), 6) << wall << 1 << taken;
    table.newRow("16-bit RGBA PNG of 8192 x 4097")
        << deep(QSize(8192, 4097), 6) << wall << 0 << moreThan("33.55");
    // A GIF or a BMP is decoded as rows too: 65 million pixels are the most.
    const QSize rowsMost(10000, 6500);
    const QSize rowsOver(10000, 6501);
    const auto oneBit = [](QSize size) {
        return bmp(size, 0, 1, QByteArray((size.width() + 31) / 32 * 4 * size.height(), '\0'), 2);
    };
    table.newRow("BMP of 10000 x 6500") << oneBit(rowsMost) << wall << 1 << taken;
    table.newRow("BMP of 10000 x 6501") << oneBit(rowsOver) << wall << 0 << moreThan("65");

    // A GIF of one shown frame is a still picture whatever it declares: its
    // frames keep to the still bounds, a loop block or not.
    const QSize screen(4000, 2000);
    table.newRow("one frame of 4000 x 2000, looping")
        << gif(screen, 1, QSize(), loop) << wall << 1 << taken;
    table.newRow("one frame of 4000 x 2000 on a key")
        << gif(screen, 1, QSize(), loop) << key << 1 << taken;
    table.newRow("two frames of 4000 x 2000")
        << gif(screen, 2, QSize(), loop) << wall << 0 << animationOverWall;
    table.newRow("one frame of 10000 x 6500, looping")
        << gif(rowsMost, 1, QSize(), loop) << wall << 1 << taken;
    table.newRow("one frame of 10000 x 6501, looping")
        << gif(rowsOver, 1, QSize(), loop) << wall << 0 << moreThan("65");
    table.newRow("one frame of 10000 x 6500 on 8 x 8")
        << gif(eight, 1, rowsMost) << wall << 1 << taken;
    table.newRow("one frame of 16385 x 1 on 8 x 8")
        << gif(eight, 1, QSize(16385, 1)) << wall << 0 << tooWide;
    table.newRow("one frame of 10000 x 6501 on 8 x 8")
        << gif(eight, 1, rowsOver) << wall << 0 << moreThan("65");
    // A frame cut short before its data is not shown: one frame is a still.
    const QByteArray cut = gif(screen, 2, QSize(), loop);
    table.newRow("4000 x 2000, the second frame cut before its data")
        << cut.left(cut.size() - Codes().pixels(1).data().size() - 1) << wall << 1 << taken;
    // Qt's reader shows nothing after the trailer.
    table.newRow("frames after the trailer")
        << gif(screen, 1) + gif(screen, 2).mid(25) << wall << 1 << taken;
    // An animation keeps to the bounds of its use, every frame of it.
    table.newRow("256 x 256 animation, key") << gif(QSize(256, 256), 2) << key << 2 << taken;
    table.newRow("257 x 256 animation, key")
        << gif(QSize(257, 256), 2) << key << 0 << animationOverKey;
    table.newRow("256 x 257 animation, key")
        << gif(QSize(256, 257), 2) << key << 0 << animationOverKey;
    table.newRow("1211 x 695 animation, wallpaper")
        << gif(QSize(1211, 695), 2) << wall << 2 << taken;
    table.newRow("1212 x 695 animation, wallpaper")
        << gif(QSize(1212, 695), 2) << wall << 0 << animationOverWall;
    table.newRow("1211 x 696 animation, wallpaper")
        << gif(QSize(1211, 696), 2) << wall << 0 << animationOverWall;
    table.newRow("1211 x 695 animation, key")
        << gif(QSize(1211, 695), 2) << key << 0 << animationOverKey;
    table.newRow("frames of 257 x 8 on 8 x 8, key")
        << gif(eight, 2, QSize(257, 8)) << key << 0 << animationOverKey;
    table.newRow("500 frames, key") << gif(eight, 500) << key << 500 << taken;
    table.newRow("500 frames, wallpaper") << gif(eight, 500) << wall << 500 << taken;
    table.newRow("501 frames, key") << gif(eight, 501) << key << 0 << animationTooLong;
    table.newRow("501 frames, wallpaper") << gif(eight, 501) << wall << 0 << animationTooLong;
    // What no frame shows, read again on each loop of a movie: 64 KiB in
    // all, after the trailer here; a still picture's too.
    table.newRow("an animation, 64 KiB after its trailer, key")
        << gif(eight, 2) + QByteArray(65536, '\0') << key << 2 << taken;
    table.newRow("an animation, 64 KiB and a byte after its trailer, key")
        << gif(eight, 2) + QByteArray(65537, '\0') << key << 0 << holdsUnshown;
    table.newRow("an animation, 64 KiB and a byte after its trailer, wallpaper")
        << gif(eight, 2) + QByteArray(65537, '\0') << wall << 0 << holdsUnshown;
    table.newRow("a still, 64 KiB and a byte after its trailer, wallpaper")
        << gif(eight, 1) + QByteArray(65537, '\0') << wall << 0 << holdsUnshown;
    // A movie decodes every frame's data again on each loop: at most 1.5
    // bytes a pixel and 4 KiB; a still is decoded once, off the GUI thread.
    const QSize keyMost(256, 256);
    const QSize wallMost(1211, 695);
    table.newRow("256 x 256 animation, data of 98304 + 4096 bytes, key")
        << gif(keyMost, 2, QSize(), loop, clearsThenPixels(65536, 98304 + 4096)) << key << 2
        << taken;
    table.newRow("256 x 256 animation, data of 98304 + 4097 bytes, key")
        << gif(keyMost, 2, QSize(), loop, clearsThenPixels(65536, 98304 + 4097)) << key << 0
        << frameDataTooLong;
    table.newRow("1211 x 695 animation, data of 1262467 + 4096 bytes, wallpaper")
        << gif(wallMost, 2, QSize(), loop, clearsThenPixels(841645, 1262467 + 4096)) << wall
        << 2 << taken;
    table.newRow("1211 x 695 animation, data of 1262467 + 4097 bytes, wallpaper")
        << gif(wallMost, 2, QSize(), loop, clearsThenPixels(841645, 1262467 + 4097)) << wall
        << 0 << frameDataTooLong;
    table.newRow("8 x 8 animation, data of 96 + 4097 bytes, wallpaper")
        << gif(eight, 2, QSize(), loop, clearsThenPixels(64, 96 + 4097)) << wall << 0
        << frameDataTooLong;
    // giflib is given a still frame's data up to that bound too.
    table.newRow("8 x 8 still, data of 96 + 4096 bytes")
        << gif(eight, 1, QSize(), loop, clearsThenPixels(64, 96 + 4096)) << wall << 1 << taken;
    table.newRow("8 x 8 still, data of 1 MB")
        << gif(eight, 1, QSize(), loop, clearsThenPixels(64, 1000000)) << wall << 0
        << frameDataTooLong;
    // Frames as common encoders write them, their code table filled and
    // cleared again and again: 200 x 200 of 64 colours of noise.
    QVector<uchar> noise;
    for (quint32 i = 0, random = 7; i < 200 * 200; ++i)
        noise << uchar((random = random * 1103515245u + 12345u) >> 26);
    const QByteArray encoded = gif(QSize(200, 200), 2, QSize(), loop, Lzw(noise, 6).data);
    table.newRow("200 x 200 of 64 colours, its table cleared, key") << encoded << key << 2
                                                                    << taken;
    table.newRow("200 x 200 of 64 colours, its table cleared, wallpaper")
        << encoded << wall << 2 << taken;
    // A still frame's codes are giflib's, asked for the frame's pixels
    // alone, a bad code ending its rows (tst_gifrows); an animation's are
    // counted, as Qt's reader expands them all (tst_gifcheck).
    table.newRow("codes of 64 + 4096 pixels")
        << gifCodes(Codes().pixels(64 + 4096).data()) << key << 1 << taken;
    table.newRow("codes of 64 + 4097 pixels")
        << gifCodes(Codes().pixels(64 + 4097).data()) << key << 1 << taken;
    table.newRow("code size 9") << gifCodes(Codes(9).put(512, 10).put(1, 10).put(513, 10).data())
                                << key << 0 << damaged;
    table.newRow("a code past the table")
        << gifCodes(Codes().put(4, 3).put(1, 3).put(7, 3).data()) << key << 1 << taken;
    // What a still frame's codes cost giflib (its clear codes, held to a
    // million) is counted by its decode, as giflib is given them
    // (tst_gifrows): the check steps over them. A frame of 1000 x 500
    // written a clear code every two pixels after 742,189 clear codes.
    const QSize cutSize(1000, 500);
    table.newRow("a still frame cut 1,000,001 times, its decode's to refuse")
        << gif(cutSize, 1, QSize(), QByteArray(),
               clearsThenCodes(1000001 - 250000 - 500000 / 64, 500000))
        << wall << 1 << taken;
    // An animation's first frame goes to Qt's reader, not to giflib.
    table.newRow("an animation whose first frame is cut 1,000,001 times")
        << gif(cutSize, 1, QSize(), QByteArray(), clearsThenCodes(1000001, 1))
               .chopped(1) + gif(cutSize, 1).mid(25)
        << wall << 2 << taken;
    // ImageMagick's GIF of a plasma, 240 x 180 of 256 colours.
    QFile imageMagick(QStringLiteral(PELMORA_TEST_DATA "/imagemagick-plasma.gif"));
    if (!imageMagick.open(QIODevice::ReadOnly))
        qFatal("no imagemagick-plasma.gif");
    table.newRow("ImageMagick's plasma GIF") << imageMagick.readAll() << key << 1 << taken;
    return table.made;
}

} // namespace

void TestPictureCheck::check_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Use>("use");
    QTest::addColumn<int>("frames"); // of the picture taken; 0: refused
    QTest::addColumn<QString>("why"); // the reason of a refusal
    static const QList<CheckRow> rows = checkRows();
    for (const CheckRow &row : rows) {
        if (row.columns != 4)
            qFatal("row %s: %d columns of 4", row.name.constData(), row.columns);
        QTest::newRow(row.name.constData()) << row.bytes << row.use << row.frames << row.why;
    }
}

void TestPictureCheck::check()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Use, use);
    QFETCH(int, frames);
    QFETCH(QString, why);
    const Checked<picturecheck::Picture> picture = picturecheck::check(bytes, use);
    QCOMPARE(picture.whyNot(), why);
    QCOMPARE(picture ? picture->frames : 0, frames);
    // The file's bytes, shared: a still picture's read again by its decode,
    // an animation's kept for its movie.
    if (picture) {
        QCOMPARE(picture->whole(), bytes);
        QCOMPARE(picture->bytes.isEmpty(), frames == 1);
    }
}

// A GIF's picture is what Qt decodes it to: the screen, a side of 0 taken
// from the first frame, whatever size Qt's reader reports (for a large
// screen, that of the first frame).
void TestPictureCheck::gifSize_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("size"); // invalid: refused
    QTest::addColumn<QString>("why");

    QTest::newRow("a frame on its screen")
        << QSize(8, 8) << QSize(4, 4) << QSize(8, 8) << QString();
    QTest::newRow("1 x 1 on 4000 x 2000") << QSize(4000, 2000) << QSize(1, 1) << QSize(4000, 2000)
                                          << QString();
    QTest::newRow("1 x 1 on 4000 x 4000") << QSize(4000, 4000) << QSize(1, 1) << QSize(4000, 4000)
                                          << QString();
    QTest::newRow("1 x 1 on 16384 x 16384") << QSize(16384, 16384) << QSize(1, 1) << QSize()
                                            << moreThan("65");
    QTest::newRow("50 x 50 on 0 x 10")
        << QSize(0, 10) << QSize(50, 50) << QSize(50, 10) << QString();
    QTest::newRow("16 x 0 on 16 x 2576") << QSize(16, 2576) << QSize(16, 0) << QSize() << tooTall;
    // The size of a GIF's verdict held to every picture's bounds.
    QTest::newRow("0 x 0 on 0 x 0") << QSize(0, 0) << QSize(0, 0) << QSize() << doesNotDecode;
}

void TestPictureCheck::gifSize()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, frame);
    QFETCH(QSize, size);
    QFETCH(QString, why);
    const QByteArray bytes = gif(screen, 1, frame);
    const Checked<picturecheck::Picture> picture = picturecheck::check(bytes, Use::Wallpaper);
    QCOMPARE(picture ? picture->size : QSize(), size);
    QCOMPARE(picture.whyNot(), why);
    // The size told without decoding is the size Qt decodes to.
    if (picture) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QCOMPARE(QImageReader(&buffer, "gif").read().size(), size);
    }
}

// The check reads structure and headers: no row of the check's table has a
// pixel decoded, whatever the picture (the decode for show does).
void TestPictureCheck::checkDecodesNoPixel()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Use, use);
    readerReads = 0;
    const Checked<picturecheck::Picture> picture = picturecheck::check(bytes, use);
    QCOMPARE(readerReads, 0);
    // The count sees a decode.
    if (picture) {
        picturesupport::decode(*picture, picturesupport::fitted(QSize(54, 1)));
        QCOMPARE(readerReads, 1);
    }
}

// A checked picture decoded as a Decode says, or why not: a picture whose
// structure and header pass but whose pixels Qt's reader does not give.
void TestPictureCheck::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("decoded"); // invalid: refused as not decoding

    const QSize eight(8, 8);
    const QByteArray rows = picturesupport::zeroRows(eight, false);
    QTest::newRow("PNG") << png(eight, zlib(rows)) << QSize(54, 54);
    QTest::newRow("JPEG") << jpeg(QSize(16, 8)) << QSize(54, 27);
    QTest::newRow("GIF") << gif(eight, 1) << QSize(54, 54);
    QTest::newRow("BMP") << bmp(eight, 0, 24, QByteArray(8 * 24, '\1'), 0) << QSize(54, 54);
    const auto progressiveWith = [](const QByteArray &segment) {
        QByteArray bytes = jpeg(QSize(16, 16), true);
        return bytes.insert(bytes.indexOf("\xff\xda", bytes.indexOf("\xff\xda") + 1), segment);
    };
    QTest::newRow("progressive JPEG") << progressiveWith(QByteArray()) << QSize(54, 54);
    QTest::newRow("PNG whose image data is not zlib")
        << png(eight, QByteArray("not zlib data")) << QSize();
    QTest::newRow("progressive JPEG, a second SOI after its first scan")
        << progressiveWith(QByteArray("\xff\xd8", 2)) << QSize();
    QTest::newRow("progressive JPEG, a table of length 0 after its first scan")
        << progressiveWith(QByteArray("\xff\xc4\x00\x00", 4)) << QSize();
    QTest::newRow("RLE BMP of no codes") << bmp(eight, 1, 8, QByteArray(), 256) << QSize();
    // The check reads the size from the header, and no more of it than its
    // walk needs: a palette whose check value is wrong, which Qt's reader
    // stops at before it gives a size, is found by the decode.
    QImage indexed(eight, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    indexed.fill(1);
    QByteArray palette;
    QBuffer buffer(&palette);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(indexed);
    const int plte = palette.indexOf("PLTE");
    const int crcAt = plte + 4 + qFromBigEndian<quint32>(palette.constData() + plte - 4);
    palette[crcAt] = char(palette.at(crcAt) ^ 0xff);
    QTest::newRow("PNG whose palette's check value is wrong") << palette << QSize();
}

void TestPictureCheck::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, decoded);
    const Checked<picturecheck::Picture> picture = picturecheck::check(bytes, Use::Key);
    QVERIFY2(picture, qPrintable(picture.whyNot()));
    const Checked<QImage> image = picturesupport::decode(
        *picture, picturesupport::fitted(picturecheck::fittedToKeyWidth(picture->size)));
    QCOMPARE(image ? image->size() : QSize(), decoded);
    QCOMPARE(image.whyNot(), decoded.isValid() ? QString() : doesNotDecode);
}

void TestPictureCheck::fileBytes_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("why");
    const QString taken;
    const qint64 bound = 64 * 1024 * 1024;
    const qint64 gifBound = 32 * 1024 * 1024;
    QTest::newRow("BMP at the bound") << QByteArray("bmp") << bound << taken;
    QTest::newRow("BMP over the bound")
        << QByteArray("bmp") << bound + 1 << QStringLiteral("the file is larger than 64 MB.");
    // The stored rows of a PNG as large as a player's 8K photograph.
    QTest::newRow("PNG of 40 MB") << QByteArray("png") << qint64(40000000) << taken;
    QTest::newRow("PNG at the bound") << QByteArray("png") << bound << taken;
    QTest::newRow("PNG over the bound")
        << QByteArray("png") << bound + 1 << QStringLiteral("the file is larger than 64 MB.");
    // Refused by what its bytes hold past its frames, not by their count.
    QTest::newRow("GIF at its bound") << QByteArray("gif") << gifBound << gifcheck::holdsUnshown;
    QTest::newRow("GIF over its bound")
        << QByteArray("gif") << gifBound + 1 << QStringLiteral("the file is larger than 32 MB.");
}

// The bytes of a file of each format: at most its format's bound, whatever
// they hold (here a picture and zeros after it).
void TestPictureCheck::fileBytes()
{
    QFETCH(QByteArray, format);
    QFETCH(qint64, size);
    QFETCH(QString, why);
    QByteArray bytes = format == "bmp"   ? bmp(QSize(1, 1), 0, 24, QByteArray(4, '\1'), 0)
                       : format == "png" ? worstpictures::storedPng(size - 1000)
                                         : gif(QSize(8, 8), 1);
    bytes.append(QByteArray(int(size - bytes.size()), '\0'));
    const Checked<picturecheck::Picture> checked = picturecheck::check(bytes, Use::Wallpaper);
    QCOMPARE(checked.whyNot(), why);
    if (checked)
        QCOMPARE(checked->format, format);
}

// A segment between a progressive JPEG's scans that libjpeg passes over, or
// stops at. Each row is read twice: by the check, with 65 scans after the
// segment (more than it takes when it reads on: refused, or when libjpeg
// stops: taken, its scans never decoded); and by Qt, with one scan after it
// whose coefficients show: when libjpeg reads on, the picture shows them;
// when it stops, there is no picture (or, at EOI, a flat one).
void TestPictureCheck::jpegSegments_data()
{
    QTest::addColumn<QByteArray>("segment");
    QTest::addColumn<bool>("restarts"); // a restart interval of one block
    QTest::addColumn<bool>("readsOn");  // libjpeg reads the scans after it
    QTest::addColumn<QString>("why");   // of the decode, 65 scans after it

    const QString taken;
    const auto bytes = [](const char *data, int size) { return QByteArray(data, size); };
    // Passed over: comments and application segments of any length, DNL,
    // parameterless markers, stuffing, fill bytes and stray bytes.
    QTest::newRow("a comment of length 0") << bytes("\xff\xfe\x00\x00", 4) << false << true
                                           << tooManyScans;
    QTest::newRow("a comment of length 1") << bytes("\xff\xfe\x00\x01", 4) << false << true
                                           << tooManyScans;
    QTest::newRow("APP15 of length 1") << bytes("\xff\xef\x00\x01", 4) << false << true
                                       << tooManyScans;
    QTest::newRow("APP0 of length 0") << bytes("\xff\xe0\x00\x00", 4) << false << true
                                      << tooManyScans;
    QTest::newRow("APP14 of length 1") << bytes("\xff\xee\x00\x01", 4) << false << true
                                       << tooManyScans;
    QTest::newRow("APP1 of length 0") << bytes("\xff\xe1\x00\x00", 4) << false << true
                                      << tooManyScans;
    QTest::newRow("APP2 of length 1") << bytes("\xff\xe2\x00\x01", 4) << false << true
                                      << tooManyScans;
    QTest::newRow("DNL of length 0") << bytes("\xff\xdc\x00\x00", 4) << false << true
                                     << tooManyScans;
    QTest::newRow("DNL") << bytes("\xff\xdc\x00\x04\x00\x10", 6) << false << true
                         << tooManyScans;
    QTest::newRow("TEM") << bytes("\xff\x01", 2) << false << true << tooManyScans;
    // Every restart marker: the byte after one is no length.
    for (int rst = 0xd0; rst <= 0xd7; ++rst)
        QTest::addRow("restart marker %X", rst)
            << QByteArray(1, '\xff') + char(rst) << false << true << tooManyScans;
    QTest::newRow("stuffing") << bytes("\xff\x00", 2) << false << true << tooManyScans;
    QTest::newRow("fill bytes") << bytes("\xff\xff\xff", 3) << false << true << tooManyScans;
    QTest::newRow("stray bytes") << bytes("abc\x01", 4) << false << true << tooManyScans;
    // A reserved marker in a scan's data is passed over, as no segment,
    // where libjpeg looks for a restart marker; between segments it stops
    // libjpeg.
    const QByteArray reserved = bytes("\xff\x05\x04\x00", 4); // 1 KB long, as a segment
    QTest::newRow("a reserved marker in a scan, restarts") << reserved << true << true
                                                           << tooManyScans;
    QTest::newRow("a reserved marker, no restarts") << reserved << false << false << taken;
    // libjpeg stops at these.
    QTest::newRow("EOI") << bytes("\xff\xd9", 2) << false << false << taken;
    QTest::newRow("a second SOI") << bytes("\xff\xd8", 2) << false << false << taken;
    QTest::newRow("a table of length 0") << bytes("\xff\xc4\x00\x00", 4) << false << false
                                         << taken;
    QTest::newRow("a quantisation table of length 1") << bytes("\xff\xdb\x00\x01", 4) << false
                                                      << false << taken;
    QTest::newRow("a restart interval of length 0") << bytes("\xff\xdd\x00\x00", 4) << false
                                                    << false << taken;
    QTest::newRow("arithmetic tables of length 0") << bytes("\xff\xcc\x00\x00", 4) << false
                                                   << false << taken;
    QTest::newRow("a lossless frame") << bytes("\xff\xc3\x00\x02", 4) << false << false
                                      << taken;
    QTest::newRow("JPG") << bytes("\xff\xc8\x00\x02", 4) << false << false << taken;
    QTest::newRow("DHP") << bytes("\xff\xde\x00\x02", 4) << false << false << taken;
    QTest::newRow("JPG0") << bytes("\xff\xf0\x00\x02", 4) << false << false << taken;
    QTest::newRow("a second frame")
        << worstpictures::jpeg::segment(0xc2, bytes("\x08\x00\x10\x00\x10\x01\x01\x11\x00", 9))
        << false << false << taken;
    QTest::newRow("a scan header of length 2") << bytes("\xff\xda\x00\x02", 4) << false << false
                                               << taken;
}

void TestPictureCheck::jpegSegments()
{
    QFETCH(QByteArray, segment);
    QFETCH(bool, restarts);
    QFETCH(bool, readsOn);
    QFETCH(QString, why);
    using namespace worstpictures::jpeg;
    const QByteArray interval =
        restarts ? worstpictures::jpeg::segment(0xdd, QByteArray("\0\1", 2)) : QByteArray();
    // A grey 16 x 16 picture: its DC scan without data, the segment, then
    // 65 scans (refining the DC, without data)...
    QVector<Scan> scans{{{0}, 0, 0, 0, 1, QByteArray()}};
    for (int i = 0; i < 65; ++i)
        scans << Scan{{0}, 0, 0, 1, 0, QByteArray()};
    QByteArray many = file(0xc2, QSize(16, 16), flat(1), scans, interval);
    many.insert(many.indexOf("\xff\xda", many.indexOf("\xff\xda") + 1), segment);
    // The check reads the header alone; the decoder counts the scans
    // libjpeg reads on to.
    QVERIFY(picturecheck::check(many, Use::Key));
    const jpegrows::Rows decoded =
        jpegrows::decodeJpeg(many, {QRect()}, QSize(), orientation::Normal, [] { return true; });
    QCOMPARE(decoded.whyNot, why);
    // ...or one scan after it setting every other coefficient to -255.
    QByteArray one = file(
        0xc2, QSize(16, 16), flat(1),
        {{{0}, 0, 0, 0, 0, QByteArray()}, {{0}, 1, 63, 0, 0, QByteArray(64, '\0')}}, interval,
        0x01, 255);
    one.insert(one.indexOf("\xff\xda", one.indexOf("\xff\xda") + 1), segment);
    QBuffer buffer;
    buffer.setData(one);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = QImageReader(&buffer, "jpeg").read();
    const bool flat = !image.isNull() && image.pixel(0, 0) == image.pixel(1, 0);
    QCOMPARE(!image.isNull() && !flat, readsOn);
}

// The rows of an RGB picture of the size: a photograph (a gradient and
// noise, each row filtered by its left neighbour as encoders do), or a
// screenshot (flat colours, lines of small glyphs).
QByteArray rgbRows(QSize size, bool photo)
{
    QRandomGenerator random(11);
    QByteArray rows;
    for (int y = 0; y < size.height(); ++y) {
        QByteArray row;
        for (int x = 0; x < size.width(); ++x)
            for (int c = 0; c < 3; ++c) {
                int v;
                if (photo)
                    v = (x * 255 / size.width() + y + c * 40) % 256 + random.bounded(-12, 13);
                else
                    v = (y % 16 < 9 && (x / 3 + y) % 7 < 3) ? 30 * c : 230 - 20 * (y / 40 % 3);
                row += char(qBound(0, v, 255));
            }
        // the Sub filter: each byte less its left neighbour's
        for (int i = row.size() - 1; i >= 3; --i)
            row[i] = char(row[i] - row[i - 3]);
        rows += char(1) + row;
    }
    return rows;
}

// The rows deflated by zlib as the level, strategy and memory level say,
// flushed as `flush` says after each row (Z_NO_FLUSH: one stream).
QByteArray deflated(const QByteArray &rows, int rowBytes, int level, int strategy, int memLevel,
                    int flush)
{
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, 15, memLevel, strategy) != Z_OK)
        return QByteArray();
    QByteArray out(int(deflateBound(&z, uLong(rows.size()))) + 6 * rows.size() / rowBytes + 64,
                   '\0');
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    for (int at = 0; at < rows.size(); at += rowBytes) {
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(rows.constData()) + at);
        z.avail_in = uInt(rowBytes);
        const bool last = at + rowBytes >= rows.size();
        deflate(&z, last ? Z_FINISH : flush);
    }
    out.truncate(int(z.total_out));
    deflateEnd(&z);
    return out;
}

QByteArray rgbPng(QSize size, const QByteArray &stream)
{
    const QByteArray header = be32(quint32(size.width())) + be32(quint32(size.height())) + char(8)
                              + char(2) + QByteArray(3, '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + worstpictures::pngChunk("IHDR", header)
           + worstpictures::pngChunk("IDAT", stream) + worstpictures::pngChunk("IEND", QByteArray());
}

// What real encoders write is taken, however they cut it into blocks: zlib
// at every level and strategy, in one stream or flushed at every row (as
// encoders that write a row at a time do), at every memory level (the
// buffer of codes after which it ends a block: 512 to 32,768, from 3 up;
// at 1 and 2 a photograph's blocks are too short), and Qt's
// own PNG writer at every quality; of a photograph, a screenshot, and a
// narrow photograph whose every row is a block of its own.
void TestPictureCheck::realEncoders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    struct Picture
    {
        const char *name;
        QSize size;
        bool photo;
    };
    const Picture pictures[] = {{"photo", QSize(512, 128), true},
                                {"screenshot", QSize(512, 128), false},
                                {"narrow photo", QSize(48, 1200), true}};
    const QPair<const char *, int> strategies[] = {{"default", Z_DEFAULT_STRATEGY},
                                                   {"filtered", Z_FILTERED},
                                                   {"Huffman only", Z_HUFFMAN_ONLY},
                                                   {"RLE", Z_RLE},
                                                   {"fixed", Z_FIXED}};
    const QPair<const char *, int> flushes[] = {{"", Z_NO_FLUSH},
                                                {", flushed each row", Z_SYNC_FLUSH},
                                                {", fully flushed each row", Z_FULL_FLUSH}};
    for (const Picture &p : pictures) {
        const QByteArray rows = rgbRows(p.size, p.photo);
        const int rowBytes = 1 + 3 * p.size.width();
        for (int level = 0; level <= 9; ++level)
            for (const auto &strategy : strategies)
                for (const auto &flush : flushes)
                    QTest::addRow("%s, level %d, %s%s", p.name, level, strategy.first, flush.first)
                        << rgbPng(p.size, deflated(rows, rowBytes, level, strategy.second, 8,
                                                   flush.second));
        for (int memLevel = 3; memLevel <= 9; ++memLevel)
            QTest::addRow("%s, memory level %d", p.name, memLevel)
                << rgbPng(p.size,
                          deflated(rows, rowBytes, 6, Z_DEFAULT_STRATEGY, memLevel, Z_NO_FLUSH));
        QImage image(p.size, QImage::Format_RGB888);
        for (int y = 0; y < p.size.height(); ++y) {
            // the rows unfiltered again
            const QByteArray row = rows.mid(y * rowBytes + 1, rowBytes - 1);
            uchar *line = image.scanLine(y);
            for (int i = 0; i < row.size(); ++i)
                line[i] = uchar(uchar(row[i]) + (i >= 3 ? line[i - 3] : 0));
        }
        for (int quality = 0; quality <= 100; quality += 10) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(image.save(&buffer, "png", quality));
            QTest::addRow("%s, Qt's writer at quality %d", p.name, quality) << buffer.data();
        }
    }
}

// A raw converter's 12-megapixel photograph of 16-bit samples, grain in
// their low bits (about 60 MiB, of literals mostly): taken as a key and a
// wallpaper, at its size, however many codes its data holds.
void TestPictureCheck::grainPhotoOf16BitsTaken()
{
    const QByteArray bytes = realpictures::grain12mp16();
    QVERIFY2(bytes.size() > 58 * 1024 * 1024, qPrintable(QString::number(bytes.size())));
    QVERIFY(bytes.size() <= picturecheck::maxFileBytes);
    for (const Use use : {Use::Key, Use::Wallpaper}) {
        const Checked<picturecheck::Picture> picture = picturecheck::check(bytes, use);
        QCOMPARE(picture.whyNot(), QString());
        QCOMPARE(picture->size, QSize(4000, 3000));
    }
}

void TestPictureCheck::realEncoders()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(QImage::fromData(bytes, "png").size().isValid());
    QCOMPARE(decodecost::check(bytes).whyNot(), QString());
}

// A PNG's check asks whether it is still wanted at each chunk, and ends at
// the first no: counted in asks, of PNGs of many chunks (its text, profile
// and kept data; its image data cut into 8 KB chunks).
void TestPictureCheck::checkAsksWanted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("asks"); // when every answer is yes

    // Its header, text, profile, kept data and image data.
    QTest::newRow("text, profile and kept data") << worstpictures::pngAtBounds() << 5;
    // Its header and 489 chunks of image data.
    QTest::newRow("image data in 8 KB chunks") << pngInChunks(8192) << 490;
}

void TestPictureCheck::checkAsksWanted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, asks);
    int asked = 0;
    QVERIFY(picturecheck::check(bytes, Use::Key, [&asked] { return ++asked > 0; }));
    QCOMPARE(asked, asks);
    // Its third no ends it there.
    asked = 0;
    const Checked<picturecheck::Picture> stopped =
        picturecheck::check(bytes, Use::Key, [&asked] { return ++asked < 3; });
    QCOMPARE(stopped.whyNot(), QString(decodecost::notWanted));
    QCOMPARE(asked, 3);
}

void TestPictureCheck::aJpegCutInAScanHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    using namespace worstpictures::jpeg;
    // A grey and a colour progressive picture, each cut at every byte of the
    // header of its first and of its second scan (after the marker, in the
    // length, in the component list, in the spectral bounds).
    const struct
    {
        const char *name;
        QByteArray bytes;
    } files[] = {
        {"grey", file(0xc2, QSize(16, 16), flat(1),
                      {{{0}, 0, 0, 0, 1, QByteArray()}, {{0}, 0, 0, 1, 0, QByteArray()}})},
        {"colour", file(0xc2, QSize(16, 16), flat(3),
                        {{{0, 1, 2}, 0, 0, 0, 1, QByteArray()},
                         {{0, 1, 2}, 0, 0, 1, 0, QByteArray()}})},
    };
    for (const auto &f : files) {
        int at = -1;
        for (int scan = 1; scan <= 2; ++scan) {
            at = f.bytes.indexOf("\xff\xda", at + 1);
            QVERIFY(at > 0);
            const int length = quint8(f.bytes.at(at + 2)) << 8 | quint8(f.bytes.at(at + 3));
            for (int cut = 2; cut < 2 + length; ++cut)
                QTest::addRow("%s, scan %d, %d bytes of its header", f.name, scan, cut)
                    << f.bytes.left(at + cut);
        }
    }
}

// A file cut inside a scan's header is taken as far as libjpeg reads it, or
// does not decode (cut in the first scan's header, before libjpeg has its
// size), never refused for a cost that its bytes do not hold; and the check
// reads nothing past the file's end: each cut is a buffer of its own, ending
// where the file ends, so that the sanitized build sees a byte read past it.
void TestPictureCheck::aJpegCutInAScanHeader()
{
    QFETCH(QByteArray, bytes);
    const QString why = picturecheck::check(bytes, Use::Wallpaper).whyNot();
    QVERIFY2(why.isEmpty() || why == doesNotDecode,
             qPrintable(why));
}

void TestPictureCheck::checkReadsAChunkAtATime_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("mostRead"); // bytes the check reads in all, at most
    QTest::addColumn<QString>("why");
    const QString taken;
    // A PNG's chunk headers alone, 8 bytes each (the end chunk's too), its
    // header's data with its type and check value (21), its first 8 bytes
    // twice (the format) and its depth and colour type (2): none of its
    // image data, which its decode counts as it reads it
    // (tst_pngrows).
    const auto headers = [](int chunks) { return qint64(8 + 2 + 8 + 21 + 8 * chunks); };
    // Its header, 489 chunks of image data, the end.
    QTest::newRow("PNG, 8 KB chunks") << pngInChunks(8192) << headers(491) << taken;
    QTest::newRow("PNG at the bounds of its text, profile and kept data")
        << worstpictures::pngAtBounds() << headers(6) << taken;
    const QByteArray longer = png(
        QSize(1000, 1000), qCompress(QByteArray(1001 * 1000 + 4 * 1024 * 1024, '\0'), 0).mid(4));
    QTest::newRow("PNG whose data is longer than its picture")
        << longer << headers(3) << taken;
    // A PNG of more pixels than are taken is refused before its image data.
    const QByteArray over = worstpictures::pngOfOneBitLiterals(QSize(10000, 6501), 16 << 20);
    QTest::newRow("PNG of too many pixels")
        << over << 4 * SourceReader::chunkBytes << QStringLiteral("it has more than 65 megapixels.");
    // A BMP's check reads its headers alone.
    QTest::newRow("RLE8 BMP") << worstpictures::rleBmpAtBound() << SourceReader::chunkBytes
                              << taken;
    QTest::newRow("BMP of 8 bits")
        << bmp(QSize(4000, 2000), 0, 8, QByteArray(4000 * 2000, '\1'), 256)
        << SourceReader::chunkBytes << taken;
}

// However large the file, the check reads it a window at a time as it
// walks it, never whole, and says what it says of the bytes in memory.
void TestPictureCheck::checkReadsAChunkAtATime()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, mostRead);
    QFETCH(QString, why);
    QVERIFY(bytes.size() > 16 * SourceReader::chunkBytes);
    picturesupport::Reads reads;
    const PictureSource counted = picturesupport::countedSource(bytes, reads);
    const Checked<picturecheck::Picture> checked = picturecheck::check(counted, Use::Wallpaper);
    QCOMPARE(checked.whyNot(), why);
    QCOMPARE(picturecheck::check(bytes, Use::Wallpaper).whyNot(), why);
    QVERIFY2(reads.largest <= SourceReader::chunkBytes, qPrintable(QString::number(reads.largest)));
    QVERIFY2(reads.total <= mostRead, qPrintable(QString::number(reads.total)));
}

QTEST_GUILESS_MAIN(TestPictureCheck)
#include "tst_picturecheck.moc"
