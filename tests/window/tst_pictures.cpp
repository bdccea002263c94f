#include "forms/ui_pelmora.h"
#include "logic/charmap.h"
#include "pictureroad/picturecheck.h"
#include "pictureroad/pictureviews.h"
#include "pelmora.h"
#include "pictures.h"
#include "picturesupport.h"
#include "wallpaperlabel.h"
#include "windowfixture.h"

#include <QBuffer>
#include <cstdlib>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <csignal>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

const QString blankGif = QStringLiteral(":/new/prefix1/blank.gif");
const QString blue = QStringLiteral("border: 1px solid blue;");
const QString black = QStringLiteral("border: 1px solid black;");

QString picture(const QTemporaryDir &dir, const QString &name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

// A BMP whose header claims a picture far beyond any screen.
QString hugeHeader(const QTemporaryDir &dir)
{
    QByteArray bytes("BM");
    auto put32 = [&bytes](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&bytes](quint16 v) {
        bytes.append(char(v & 0xff));
        bytes.append(char(v >> 8));
    };
    put32(70);      // file size
    put32(0);       // reserved
    put32(54);      // offset of the pixels
    put32(40);      // header size
    put32(100000);  // width
    put32(100000);  // height
    put16(1);       // planes
    put16(24);      // bits per pixel
    put32(0);       // no compression
    put32(0);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    bytes.append(16, '\0');
    const QString path = dir.filePath(QStringLiteral("huge.bmp"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// A GIF of `frames` red frames of frameSize (the screen's size when invalid)
// on a screen of `size`. Each frame's data holds only its first pixel: a
// decoder leaves the rest empty, and the file stays a few bytes a frame.
QByteArray gifBytes(QSize size, int frames, QSize frameSize = QSize())
{
    if (!frameSize.isValid())
        frameSize = size;
    // Four colours; LZW codes of 3 bits: clear (4), red (1), end (5).
    const QByteArray data("\x02\x02\x4c\x01\x00", 5);
    QByteArray b = "GIF89a" + le16(size.width()) + le16(size.height()) + "\x81" + QByteArray(2, '\0')
                   + QByteArray("\0\0\0\xff\0\0\0\xff\0\0\0\xff", 12);
    for (int i = 0; i < frames; ++i) {
        b += QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8); // 100 ms a frame
        b += ',' + le16(0) + le16(0) + le16(frameSize.width()) + le16(frameSize.height()) + '\0'
             + data;
    }
    return b + ';';
}

// The gzip form of bytes (what an .svgz holds): qCompress's deflate stream
// between gzip's header and its CRC-32 and length.
QByteArray gzip(const QByteArray &bytes)
{
    const QByteArray zlib = qCompress(bytes);
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= uchar(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return QByteArray("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10) + zlib.mid(6, zlib.size() - 10)
           + le32(~crc) + le32(quint32(bytes.size()));
}

// A picture file named "picture.png" whatever it holds: kind is "png",
// "jpeg", "bmp", "ico" or "ppm" (a still picture of size), "gif" (frames of
// size), "gif with a large frame" (an 8 x 8 screen with frames of size),
// "svg" or "svgz" (an SVG that declares size and shows a PNG beside it).
QString pictureFile(const QTemporaryDir &dir, const QString &kind, QSize size, int frames = 1)
{
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QByteArray bytes;
    if (kind == QLatin1String("gif")) {
        bytes = gifBytes(size, frames);
    } else if (kind == QLatin1String("gif with a large frame")) {
        bytes = gifBytes(QSize(8, 8), frames, size);
    } else if (kind.startsWith(QLatin1String("svg"))) {
        const QString inner = picture(dir, QStringLiteral("inner.png"), 20, 20);
        bytes = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%1\" "
                               "height=\"%2\"><image width=\"%1\" height=\"%2\" xlink:href=\"%3\"/>"
                               "</svg>")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(inner)
                    .toUtf8();
        if (kind == QLatin1String("svgz"))
            bytes = gzip(bytes);
    } else {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QImageWriter writer(path, kind.toLatin1());
        return writer.write(image) ? path : QString();
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A picture whose every pixel differs from its neighbours, so that a part
// cut or laid one pixel off shows; written as `format` ("png", "jpeg").
QString patterned(const QTemporaryDir &dir, const QString &name, QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + 3 * y) % 256));
    }
    const QString path = dir.filePath(name);
    return image.save(path, format) ? path : QString();
}

// A GIF of `frames` frames that a movie loops for ever (a loop block).
QByteArray loopingGif(QSize size, int frames)
{
    QByteArray b = "GIF89a" + le16(size.width()) + le16(size.height()) + "\x80" + QByteArray(2, '\0')
                   + QByteArray("\xff\0\0\0\0\xff", 6)
                   + QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int i = 0; i < frames; ++i) {
        b += ',' + le16(0) + le16(0) + le16(size.width()) + le16(size.height()) + '\0'
             + QByteArray("\x02\x02\x44\x01\x00", 5);
    }
    return b + ';';
}

// A PNG whose structure is whole but whose picture data fails zlib's check:
// nothing tells it from a good one but its decode.
QByteArray undecodablePng()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const int data = bytes.indexOf("IDAT") + 4;
    bytes[data + 4] = char(bytes.at(data + 4) ^ 0x55);
    return bytes;
}

QString written(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// What the label shows, and what it shows with a movie that plays the file
// itself at `scaled`, as the program once gave it.
QImage shown(QLabel *label)
{
    return label->grab().toImage();
}

QImage shownFromTheFile(QLabel *label, const QString &file, QSize scaled)
{
    QMovie *own = label->movie();
    const QPixmap ownPixmap = label->pixmap(Qt::ReturnByValue);
    QMovie old(file);
    old.setScaledSize(scaled);
    label->setMovie(&old);
    old.start();
    const QImage image = shown(label);
    if (own)
        label->setMovie(own);
    else
        label->setPixmap(ownPixmap);
    return image;
}

// Whether the wallpaper plays an animation picked for it.
bool wallpaperAnimating(pelmora &w)
{
    return static_cast<const Pictures &>(w.pictures()).wallpaperAnimating();
}

// The picture the wallpaper label shows as it is (not through a movie).
QPixmap wallpaperPixmap(pelmora &w)
{
    return w.ui->wallpaper->pixmap(Qt::ReturnByValue);
}

// The file a wallpaper image part names; empty when none.
QString namedFile(const QString &css)
{
    const int start = css.indexOf(QLatin1String("url(\"")) + 5;
    return start < 5 ? QString() : css.mid(start, css.indexOf(QLatin1Char('"'), start) - start);
}

// What this process has read ("rchar:") or written ("wchar:") through files
// so far (the kernel's count), or -1 where the system does not say.
qint64 ioSoFar(const QByteArray &count)
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith(count))
            return line.mid(count.size()).trimmed().toLongLong();
    }
    return -1;
}

qint64 bytesReadSoFar()
{
    return ioSoFar("rchar:");
}

qint64 bytesWrittenSoFar()
{
    return ioSoFar("wchar:");
}

// A slot as the tests look at it: what the owner says of it, and its widgets.
struct SlotView
{
    pelmora *w;
    int slot;
    QMovie *movie;
    QLabel *preview;
    QLabel *folderLine;

    QString path() const { return w->pictures().path(slot); }
    bool holds() const { return w->pictures().holds(slot); }
};

SlotView slotView(pelmora &w, int s)
{
    Ui_pelmora *ui = w.ui;
    QLabel *const previews[4] = {ui->displayKeys, ui->displayKeypress, ui->displayHighlight,
                                 ui->displayMouseover};
    QLabel *const folderLines[4] = {ui->radioLineKeys_2, ui->radioLineKeypress_2,
                                    ui->radioLineHighlight_2, ui->radioLineMouseover_2};
    return {&w, s, &w.pictures().movie(s), previews[s], folderLines[s]};
}

bool allKeysShow(pelmora &w, QMovie *movie)
{
    for (QLabel *picture : qAsConst(w.keyImages)) {
        if (picture->isHidden() || picture->movie() != movie)
            return false;
    }
    return true;
}

// The first read a HeldReads decoder runs, held on its own thread as a disk
// that does not answer holds it, until the test lets it go (or, should
// something wait for it, a minute has gone by: then it says it gave up).
struct ReadGate
{
    QSemaphore started;
    QSemaphore go;
    std::atomic<int> reads{0};
    std::atomic<bool> gaveUp{false};
    std::atomic<int> answered{0}; // reads whose result came back
};

// The program's decoder, its first read held at the gate.
class HeldReads : public QtPictureDecoder
{
public:
    explicit HeldReads(std::shared_ptr<ReadGate> gate) : gate(std::move(gate)) {}
    void read(QObject *context, Read read, ReadDone done) override
    {
        QtPictureDecoder::read(
            context,
            [gate = gate, read = std::move(read)] {
                if (gate->reads++ == 0) {
                    gate->started.release();
                    if (!gate->go.tryAcquire(1, 60000))
                        gate->gaveUp = true;
                }
                return read();
            },
            [gate = gate, done = std::move(done)](const Checked<PictureSource> &bytes) {
                ++gate->answered;
                done(bytes);
            });
    }

private:
    std::shared_ptr<ReadGate> gate;
};

// Waits until no read or decode of the program's decoders is under way (a
// held read let go ends at once; one that waited gives up within a minute).
void waitForReadsToEnd()
{
    while (QtPictureDecoder::anyUnderWay())
        QThread::yieldCurrentThread();
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void ownPictureIsFittedToTheKeyWidth_data();
    void ownPictureIsFittedToTheKeyWidth();
    void cancelledDialogPerSlot_data();
    void cancelledDialogPerSlot();
    void pictureCheck_data();
    void pictureCheck();
    void refusedPictureChangesNothing_data();
    void refusedPictureChangesNothing();
    void aStillPictureIsDecodedOnce_data();
    void aStillPictureIsDecodedOnce();
    void aReplacedWallpaperAnimationStops_data();
    void aReplacedWallpaperAnimationStops();
    void theWallpaperAnimationPlaysWhileAChoiceDecodes();
    void whatShowsIsUnchanged_data();
    void whatShowsIsUnchanged();
    void laterDecodesReadTheCheckedBytes();
    void theShownPictureStaysUntilTheNewOneIsReady_data();
    void theShownPictureStaysUntilTheNewOneIsReady();
    void aWindowGoneDropsItsDecodes();
    void theProgramsDecoderWorksOffTheGuiThread();
    void aReadThatBlocksHoldsNoLaterChoice();
    void aClosingWindowWaitsForNoRead();
    void aFifoIsRefusedWithoutAWait();
    void closingWaitsForNoDecode();
    void aClosedWindowsRequestsLetGoOfTheirBytes_data();
    void aClosedWindowsRequestsLetGoOfTheirBytes();
    void aHeldJobHoldsNoLaterJob();
    void aDecodeHeldInAReadHoldsNoLaterChoice();
    void staleChoicesLetGoOfTheirBytes_data();
    void staleChoicesLetGoOfTheirBytes();
    void theTileIsMadeAgainAndReadThroughTheHeldFolder();
    void theTileIsWrittenOnlyWhenRepeatAsksForIt();
    void aTileNoLongerWantedLaysNothing_data();
    void aTileNoLongerWantedLaysNothing();
    void aLaidTileIsDrawnFromItsFile();
    void sizesAndPositionsNeedNoDecode_data();
    void sizesAndPositionsNeedNoDecode();
    void aTileThatCannotBeWrittenIsNoted();
    void aTileThatCannotBeReadBackIsNoted();
    void aTileACleanerTookIsWrittenAgain();
    void theTileKeepsTransparency();
    void aWriteNoLongerWantedLeavesNothingHeld();
    void repeatWhileThePictureDecodes_data();
    void repeatWhileThePictureDecodes();
    void choosingATargetLoadsTheCheckedGif_data();
    void choosingATargetLoadsTheCheckedGif();
    void aSuppliedGifStaysOverAPictureOnItsWay_data();
    void aSuppliedGifStaysOverAPictureOnItsWay();
    void highlightPictureLightsTheTargetAtOnce();
    void sizesOnlyTouchFilledSlots();
    void clearingASlot();
    void wallpaperTileIsTheProgramsOwnCopy_data();
    void wallpaperTileIsTheProgramsOwnCopy();
    void wallpaperRepeatStretchAndClear();
    void theTileTheWallpaperShowsStays_data();
    void theTileTheWallpaperShowsStays();
    void nineAlignments_data();
    void nineAlignments();
    void xRayHidesAndShowsTheCover();
    void pressRows();
};

void TestPictures::ownPictureIsFittedToTheKeyWidth_data()
{
    QTest::addColumn<int>("slot");
    QTest::newRow("Keys") << 0;
    QTest::newRow("Keypress") << 1;
    QTest::newRow("Highlight") << 2;
    QTest::newRow("Mouseover") << 3;
}

void TestPictures::ownPictureIsFittedToTheKeyWidth()
{
    QFETCH(int, slot);
    QTemporaryDir dir;
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    const QString path = picture(dir, QStringLiteral("wide.png"), 108, 50);
    win.answers << path;
    w.ui->radioRain->setChecked(true);
    w.openImageSlot_Function(slot);

    const SlotView view = slotView(w, slot);
    QVERIFY(view.holds());
    QCOMPARE(view.path(), path);
    QCOMPARE(w.pictures().fitSize(slot).width(), 54);
    QCOMPARE(w.pictures().fitSize(slot).height(), 25);
    QCOMPARE(view.movie->scaledSize(), QSize(54, 25));
    QCOMPARE(view.movie->state(), QMovie::Running);
    QCOMPARE(view.preview->movie(), view.movie);
    QCOMPARE(view.preview->styleSheet(), blue);
    QCOMPARE(allKeysShow(w, view.movie), slot == 0);
    QVERIFY(w.ui->radioNone->isChecked());
    for (int s = 0; s < 4; ++s) {
        QCOMPARE(slotView(w, s).folderLine->isHidden(), s != slot);
        if (s != slot)
            QCOMPARE(slotView(w, s).preview->styleSheet(), black);
    }
    QVERIFY(w.ui->radioLineKeys->isHidden());
    QVERIFY(w.ui->radioKeys->isChecked()); // the target stays

    w.normalSize_function();
    QCOMPARE(view.movie->scaledSize(), QSize(-1, -1));
    w.setToFit_function();
    QCOMPARE(view.movie->scaledSize(), QSize(54, 25));
}

void TestPictures::cancelledDialogPerSlot_data()
{
    ownPictureIsFittedToTheKeyWidth_data();
}

void TestPictures::cancelledDialogPerSlot()
{
    QFETCH(int, slot);
    QTemporaryDir dir;
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    const QString path = picture(dir, QStringLiteral("tall.png"), 50, 100);
    win.answers << path << QString();
    w.openImageSlot_Function(slot);
    w.openImageSlot_Function(slot);

    const SlotView view = slotView(w, slot);
    QVERIFY(!view.holds());
    if (slot == 0) {
        // The Keys picture stays on the keys and the preview, still playing.
        QCOMPARE(view.path(), path);
        QCOMPARE(view.movie->currentImage().size(), QSize(54, 108));
        QCOMPARE(view.movie->state(), QMovie::Running);
        QVERIFY(allKeysShow(w, view.movie));
        QCOMPARE(w.pictures().fitSize(0).height(), 108);
    } else {
        QCOMPARE(view.path(), blankGif);
        QCOMPARE(view.movie->fileName(), blankGif);
        QCOMPARE(w.pictures().fitSize(slot).width(), 54);
        QCOMPARE(w.pictures().fitSize(slot).height(), 54);
    }
    QCOMPARE(view.preview->movie(), view.movie);
    QCOMPARE(view.preview->styleSheet(), blue);
}

void TestPictures::pictureCheck_data()
{
    using picturecheck::Use;
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("use");
    QTest::addColumn<QByteArray>("qtFormat"); // what Qt decodes the file as
    QTest::addColumn<QSize>("fit");           // invalid: refused

    const int key = int(Use::Key);
    const int wall = int(Use::Wallpaper);
    const QSize refused;
    const QSize square(54, 54);

    // The name says PNG; the content decides.
    QTest::newRow("png") << "png" << QSize(108, 50) << 1 << key << QByteArray("png") << QSize(54, 25);
    QTest::newRow("jpeg") << "jpeg" << QSize(40, 40) << 1 << wall << QByteArray("jpeg") << square;
    QTest::newRow("bmp") << "bmp" << QSize(40, 40) << 1 << key << QByteArray("bmp") << square;
    QTest::newRow("svg, key") << "svg" << QSize(54, 54) << 1 << key << QByteArray("svg") << refused;
    QTest::newRow("svg, wallpaper") << "svg" << QSize(54, 54) << 1 << wall << QByteArray("svg") << refused;
    QTest::newRow("svgz, key") << "svgz" << QSize(54, 54) << 1 << key << QByteArray("svgz") << refused;
    QTest::newRow("svgz, wallpaper") << "svgz" << QSize(54, 54) << 1 << wall << QByteArray("svgz")
                                     << refused;
    QTest::newRow("ico") << "ico" << QSize(32, 32) << 1 << key << QByteArray("ico") << refused;
    QTest::newRow("ppm") << "ppm" << QSize(32, 32) << 1 << wall << QByteArray("ppm") << refused;

    // A still GIF keeps the still-picture bounds; an animation those of its use.
    QTest::newRow("still GIF 2000 x 100, key") << "gif" << QSize(2000, 100) << 1 << key
                                               << QByteArray("gif") << QSize(54, 3);
    QTest::newRow("256 x 256 animation, key") << "gif" << QSize(256, 256) << 2 << key
                                              << QByteArray("gif") << square;
    QTest::newRow("257 x 256 animation, key") << "gif" << QSize(257, 256) << 2 << key
                                              << QByteArray("gif") << refused;
    QTest::newRow("256 x 257 animation, key") << "gif" << QSize(256, 257) << 2 << key
                                              << QByteArray("gif") << refused;
    QTest::newRow("257 x 256 animation, wallpaper") << "gif" << QSize(257, 256) << 2 << wall
                                                    << QByteArray("gif") << square;
    QTest::newRow("1211 x 695 animation, wallpaper") << "gif" << QSize(1211, 695) << 2 << wall
                                                     << QByteArray("gif") << QSize(54, 31);
    QTest::newRow("1211 x 695 animation, key") << "gif" << QSize(1211, 695) << 2 << key
                                               << QByteArray("gif") << refused;
    QTest::newRow("1212 x 695 animation, wallpaper") << "gif" << QSize(1212, 695) << 2 << wall
                                                     << QByteArray("gif") << refused;
    QTest::newRow("1211 x 696 animation, wallpaper") << "gif" << QSize(1211, 696) << 2 << wall
                                                     << QByteArray("gif") << refused;
    QTest::newRow("8000 x 4000 animation, wallpaper") << "gif" << QSize(8000, 4000) << 2 << wall
                                                      << QByteArray("gif") << refused;
    QTest::newRow("8000 x 4000 animation, key") << "gif" << QSize(8000, 4000) << 2 << key
                                                << QByteArray("gif") << refused;
    QTest::newRow("a frame larger than the screen, key")
        << "gif with a large frame" << QSize(300, 300) << 2 << key << QByteArray("gif") << refused;
    QTest::newRow("500 frames, key") << "gif" << QSize(8, 8) << 500 << key << QByteArray("gif")
                                     << square;
    QTest::newRow("501 frames, key") << "gif" << QSize(8, 8) << 501 << key << QByteArray("gif")
                                     << refused;
    QTest::newRow("501 frames, wallpaper") << "gif" << QSize(8, 8) << 501 << wall
                                           << QByteArray("gif") << refused;
}

void TestPictures::pictureCheck()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(int, frames);
    QFETCH(int, use);
    QFETCH(QByteArray, qtFormat);
    QFETCH(QSize, fit);
    if (!QImageReader::supportedImageFormats().contains(qtFormat))
        QSKIP("Qt has no reader for this format here");
    QTemporaryDir dir;
    const QString path = pictureFile(dir, kind, size, frames);
    QVERIFY(!path.isEmpty());
    // Qt itself would take the file, as what it is.
    QImageReader reader(path);
    QCOMPARE(reader.format(), qtFormat);
    QCOMPARE(reader.imageCount(), frames);

    const Checked<picturecheck::Picture> checked =
        picturesupport::readChecked(path, picturecheck::Use(use));
    QCOMPARE(checked ? picturecheck::fittedToKeyWidth(checked->size) : QSize(), fit);
}

void TestPictures::refusedPictureChangesNothing_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("huge header") << QStringLiteral("huge");
    QTest::newRow("too wide") << QStringLiteral("wide");
    QTest::newRow("too tall once fitted") << QStringLiteral("thin");
    QTest::newRow("not a picture") << QStringLiteral("text");
    QTest::newRow("directory") << QStringLiteral("dir");
    QTest::newRow("fifo") << QStringLiteral("fifo");
    QTest::newRow("missing") << QStringLiteral("missing");
    QTest::newRow("svg named .png") << QStringLiteral("svg");
    QTest::newRow("svgz named .png") << QStringLiteral("svgz");
    QTest::newRow("ico named .png") << QStringLiteral("ico");
    QTest::newRow("8000 x 4000 animation") << QStringLiteral("animation");
    QTest::newRow("its check passed, its decode fails") << QStringLiteral("undecodable");
}

// A good picture in every key slot and on the wallpaper, then a refused file
// for each: everything stays as the good one left it and the panel's note
// says why; the next good picture takes the note away.
void TestPictures::refusedPictureChangesNothing()
{
    QFETCH(QString, what);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("x.png"));
    if (what == QLatin1String("svg") || what == QLatin1String("svgz"))
        path = pictureFile(dir, what, QSize(54, 54));
    else if (what == QLatin1String("ico"))
        path = pictureFile(dir, what, QSize(32, 32));
    else if (what == QLatin1String("animation"))
        path = pictureFile(dir, QStringLiteral("gif"), QSize(8000, 4000), 2);
    else if (what == QLatin1String("huge"))
        path = hugeHeader(dir);
    else if (what == QLatin1String("wide"))
        path = picture(dir, QStringLiteral("wide.png"), 16385, 2);
    else if (what == QLatin1String("thin"))
        path = picture(dir, QStringLiteral("thin.png"), 1, 100);
    else if (what == QLatin1String("undecodable"))
        path = written(dir, QStringLiteral("x.png"), undecodablePng());
    else if (what == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
    } else if (what == QLatin1String("dir"))
        QVERIFY(QDir().mkdir(path));
    else if (what == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QVERIFY(!path.isEmpty());

    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    const QString good = picture(dir, QStringLiteral("good.png"), 108, 50);
    QLabel *note = w.ui->picturesNote;
    for (int s = 0; s < 4; ++s) {
        win.answers << good;
        w.openImageSlot_Function(s);
    }
    // With "Repeat" chosen, the tile is written as the picture is taken.
    w.ui->repeatYes->click();
    win.answers << good;
    w.openImageMain_Function();
    QVERIFY(note->isHidden());
    const QString tile = w.wallpaperImageCss;
    QVERIFY(!namedFile(tile).isEmpty());
    const qint64 wallpaperShown = wallpaperPixmap(w).cacheKey();
    const int decodes = win.decoder.decodes;
    // A supplied GIF radio checked since: a refused file does not uncheck it.
    w.ui->radioRain->setChecked(true);

    // The check tells its reason; what it cannot tell, the decode does.
    const bool checkPasses = what == QLatin1String("undecodable");
    const QString doesNotDecode = QStringLiteral("its picture does not decode.");
    const QString whyKey =
        checkPasses ? doesNotDecode
                    : picturesupport::readChecked(path, picturecheck::Use::Key).whyNot();
    const QString whyWallpaper =
        checkPasses ? doesNotDecode
                    : picturesupport::readChecked(path, picturecheck::Use::Wallpaper).whyNot();
    QVERIFY(!whyKey.isEmpty());
    QVERIFY(!whyWallpaper.isEmpty());
    for (int s = 0; s < 4; ++s) {
        const SlotView view = slotView(w, s);
        QIODevice *const source = view.movie->device();
        win.answers << path;
        w.openImageSlot_Function(s);
        QVERIFY(view.holds());
        QCOMPARE(view.path(), good);
        QCOMPARE(view.movie->device(), source);
        QCOMPARE(view.movie->currentImage().size(), QSize(54, 25));
        QCOMPARE(view.preview->movie(), view.movie);
        QCOMPARE(w.pictures().fitSize(s).width(), 54);
        QCOMPARE(w.pictures().fitSize(s).height(), 25);
        QCOMPARE(static_cast<const Pictures &>(w.pictures()).pictureSize(s), QSize(108, 50));
        QVERIFY(w.ui->radioRain->isChecked());
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), picturecheck::refusedNote(whyKey));
    }
    QVERIFY(allKeysShow(w, &w.pictures().movie(PictureFace::Keys)));
    note->hide();
    win.answers << path;
    w.openImageMain_Function();
    // Refused before any of its pixels was decoded (what the check cannot
    // tell is told by the first decode).
    if (!checkPasses)
        QCOMPARE(win.decoder.decodes, decodes);
    QCOMPARE(w.pictures().wallpaperPath(), good);
    QCOMPARE(w.wallpaperImageCss, tile);
    QVERIFY(QFile::exists(namedFile(tile)));
    QCOMPARE(wallpaperPixmap(w).cacheKey(), wallpaperShown);
    QCOMPARE(w.ui->wallpaper->movie(), nullptr);
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(), picturecheck::refusedNote(whyWallpaper));
    QVERIFY(note->text().startsWith(QLatin1String("Not a picture this program can show: ")));

    // The next picture taken clears the note, on a key slot as on the wallpaper.
    win.answers << good;
    w.openImageSlot_Function(2);
    QVERIFY(note->isHidden());
    QVERIFY(note->text().isEmpty());
    win.answers << path << good;
    w.openImageMain_Function();
    QVERIFY(!note->isHidden());
    w.openImageMain_Function();
    QVERIFY(note->isHidden());
}

void TestPictures::aStillPictureIsDecodedOnce_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("wallpaper");
    QTest::newRow("one looping frame, key") << 1 << false;
    QTest::newRow("one looping frame, wallpaper") << 1 << true;
    QTest::newRow("two looping frames, key") << 2 << false;
    QTest::newRow("two looping frames, wallpaper") << 2 << true;
}

// A GIF of one frame with a loop block is a still picture: its movie shows the
// frame and rests, where it used to decode it again on every turn of the
// event loop for as long as it showed. An animation goes on playing.
void TestPictures::aStillPictureIsDecodedOnce()
{
    QFETCH(int, frames);
    QFETCH(bool, wallpaper);
    QTemporaryDir dir;
    const QString path =
        written(dir, QStringLiteral("loop.gif"), loopingGif(QSize(200, 100), frames));
    QVERIFY(!path.isEmpty());
    TestWindow win(FakeDialogs | FakeClock);
    pelmora &w = win.w;
    win.answers << path;
    if (wallpaper)
        w.openImageMain_Function();
    else
        w.openImageSlot_Function(0);
    const QMovie *movie =
        wallpaper ? &w.pictures().wallpaperMovie() : &w.pictures().movie(PictureFace::Keys);
    if (wallpaper) {
        // The wallpaper shows the decoded picture itself, an animation frame
        // by frame; its movie plays nothing.
        QCOMPARE(wallpaperPixmap(w).size(), QSize(200, 100));
        QCOMPARE(w.ui->wallpaper->movie(), nullptr);
        QVERIFY(movie->fileName().isEmpty());
        QVERIFY(movie->findChildren<QBuffer *>().isEmpty());
        QCOMPARE(movie->state(), QMovie::NotRunning);
        // A still picture has no frame to come; an animation goes on, each
        // next frame decoded through the decoder.
        const qint64 first = wallpaperPixmap(w).cacheKey();
        const int decodes = win.decoder.decodes;
        win.clock.advance(1000);
        QCOMPARE(wallpaperAnimating(w), frames > 1);
        QCOMPARE(wallpaperPixmap(w).cacheKey() != first, frames > 1);
        QCOMPARE(win.decoder.decodes > decodes, frames > 1);
        return;
    }
    QCOMPARE(movie->currentImage().size(), wallpaper ? QSize(200, 100) : QSize(54, 27));

    // A movie that no longer runs decodes no frame; one that runs has its
    // next frame due (a GIF's frames come at least 100 ms apart).
    QSignalSpy decoded(movie, &QMovie::frameChanged);
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(movie->frameCount(), frames);
    QCOMPARE(movie->state(), frames == 1 ? QMovie::NotRunning : QMovie::Running);
    if (frames == 1)
        QCOMPARE(decoded.count(), 0);
    // Shown all the same, on the label that shows the movie.
    QLabel *label = wallpaper ? w.ui->wallpaper : w.ui->img[1];
    QCOMPARE(static_cast<const QMovie *>(label->movie()), movie);
    QVERIFY(!label->movie()->currentPixmap().isNull());
}

void TestPictures::aReplacedWallpaperAnimationStops_data()
{
    QTest::addColumn<QString>("later");
    QTest::newRow("clear") << "clear";
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("a still picture") << "still";
    QTest::newRow("another animation") << "animation";
}

// A wallpaper animation that another choice replaces stops at once: no frame
// of it comes later to cover what the new choice shows, and its decodes end.
void TestPictures::aReplacedWallpaperAnimationStops()
{
    QFETCH(QString, later);
    QTemporaryDir dir;
    const QString animation =
        written(dir, QStringLiteral("a.gif"), loopingGif(QSize(200, 100), 2));
    const QString other = written(dir, QStringLiteral("b.gif"), loopingGif(QSize(100, 50), 2));
    const QString still = picture(dir, QStringLiteral("c.png"), 108, 50);
    TestWindow win(FakeDialogs | FakeClock);
    pelmora &w = win.w;
    win.answers << animation;
    w.openImageMain_Function();
    QVERIFY(wallpaperAnimating(w));

    if (later == QLatin1String("clear")) {
        w.clearMainImage_function();
    } else {
        win.answers << (later == QLatin1String("cancel") ? QString()
                        : later == QLatin1String("still") ? still
                                                            : other);
        w.openImageMain_Function();
    }
    const qint64 shown = wallpaperPixmap(w).cacheKey();
    QMovie *const movie = w.ui->wallpaper->movie();
    const int decodes = win.decoder.decodes;
    win.clock.advance(1000);
    QCOMPARE(w.ui->wallpaper->movie(), movie);
    if (later == QLatin1String("animation")) {
        QVERIFY(wallpaperAnimating(w));
        QCOMPARE(wallpaperPixmap(w).size(), QSize(100, 50));
        return;
    }
    QVERIFY(!wallpaperAnimating(w));
    QCOMPARE(wallpaperPixmap(w).cacheKey(), shown);
    QCOMPARE(win.decoder.decodes, decodes);
    if (later == QLatin1String("cancel"))
        QCOMPARE(movie, &w.pictures().wallpaperMovie());
    if (later == QLatin1String("still"))
        QCOMPARE(wallpaperPixmap(w).size(), QSize(108, 50));
}

// The wallpaper animation's frames decode apart from the choices: a key
// picture whose decode takes its time (held here) holds no frame back.
void TestPictures::theWallpaperAnimationPlaysWhileAChoiceDecodes()
{
    QTemporaryDir dir;
    const QString animation =
        written(dir, QStringLiteral("a.gif"), loopingGif(QSize(200, 100), 2));
    const QString key = picture(dir, QStringLiteral("key.png"), 108, 50);
    TestWindow win(FakeDialogs | FakeClock);
    pelmora &w = win.w;
    FakeDecoder frames;
    static_cast<Pictures &>(w.pictures()).setFrameDecoder(frames.handle());
    win.answers << animation;
    w.openImageMain_Function();
    QVERIFY(wallpaperAnimating(w));

    win.decoder.held = true;
    win.answers << key;
    w.openImageSlot_Function(0);
    QList<qint64> shown{wallpaperPixmap(w).cacheKey()};
    for (int step = 0; step < 4; ++step) {
        win.clock.advance(200);
        shown << wallpaperPixmap(w).cacheKey();
    }
    QVERIFY(!slotView(w, 0).holds());
    // A new frame at every step.
    QCOMPARE(QSet<qint64>(shown.begin(), shown.end()).size(), shown.size());
    win.decoder.runHeld();
    QVERIFY(slotView(w, 0).holds());
    QVERIFY(wallpaperAnimating(w));
}

void TestPictures::whatShowsIsUnchanged_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("place");  // "key" or "wallpaper"
    QTest::addColumn<QString>("choice"); // a size, a position radio, "stretched", "repeated"

    const QSize small(300, 200);
    // Larger than the window both ways: only a part of it can show.
    const QSize large(1500, 900);
    for (const char *choice : {"fit", "natural", "natural, wide keys filled"})
        QTest::addRow("300 x 200 PNG, key, %s", choice) << small << "png" << "key" << choice;
    for (const char *format : {"png", "jpeg"}) {
        for (const char *choice : {"fit", "natural"})
            QTest::addRow("1500 x 900 %s, key, %s", format, choice) << large << format << "key" << choice;
    }
    const char *positions[] = {"as opened", "leftTop",    "middleTop",    "rightTop",
                               "alignLeft", "alignCenter", "alignRight",  "leftBottom",
                               "middleBottom", "rightBottom", "repeated"};
    for (const char *choice : positions) {
        QTest::addRow("300 x 200 PNG, wallpaper, %s", choice) << small << "png" << "wallpaper" << choice;
        QTest::addRow("1500 x 900 PNG, wallpaper, %s", choice) << large << "png" << "wallpaper" << choice;
    }
    QTest::newRow("300 x 200 PNG, wallpaper, stretched") << small << "png" << "wallpaper" << "stretched";
    for (const char *choice : {"as opened", "alignCenter", "rightBottom", "repeated"})
        QTest::addRow("1500 x 900 JPEG, wallpaper, %s", choice) << large << "jpeg" << "wallpaper" << choice;
}

// What a picture that fits the place shows, and the part of a larger one
// that the place shows, are the pixels the whole file once showed there.
void TestPictures::whatShowsIsUnchanged()
{
    QFETCH(QSize, size);
    QFETCH(QString, format);
    QFETCH(QString, place);
    QFETCH(QString, choice);
    QTemporaryDir dir;
    const QString path = patterned(dir, QStringLiteral("picture.") + format, size, qPrintable(format));
    QVERIFY(!path.isEmpty());
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    win.answers << path;

    if (place == QLatin1String("key")) {
        w.openImageSlot_Function(0);
        const bool natural = choice.startsWith(QLatin1String("natural"));
        if (natural)
            w.ui->normalSize->click();
        if (choice.endsWith(QLatin1String("filled")))
            w.ui->expandGif->click();
        const QSize scaled = natural ? QSize(-1, -1) : w.pictures().fitSize(0);
        // A JPEG's fit frame is the area mean of its full-size pixels, where
        // the file's own scaled decode takes a smaller DCT scale: 31 levels
        // apart at most on this pattern, every pixel unlike its neighbours.
        const int levels = format == QLatin1String("jpeg") && !natural ? 31 : 0;
        for (QLabel *label : {w.ui->displayKeys, w.ui->img[1], w.ui->imgSpacebar, w.ui->imgTab}) {
            QCOMPARE(label->movie(), &w.pictures().movie(PictureFace::Keys));
            QVERIFY2(picturesupport::withinLevels(shown(label), shownFromTheFile(label, path, scaled), levels),
                     qPrintable(label->objectName()));
        }
        return;
    }

    w.openImageMain_Function();
    QLabel *const wallpaper = w.ui->wallpaper;
    if (choice == QLatin1String("stretched"))
        w.ui->stretchYes->click();
    else if (choice == QLatin1String("repeated"))
        w.ui->repeatYes->click();
    else if (choice != QLatin1String("as opened"))
        w.findChild<QRadioButton *>(choice)->click();
    const QImage now = shown(wallpaper);
    // The repeated background as the file itself once laid it.
    const QString sheet = wallpaper->styleSheet();
    if (choice == QLatin1String("repeated")) {
        const QString tile = namedFile(w.wallpaperImageCss);
        QVERIFY(!tile.isEmpty());
        QVERIFY(sheet.contains(tile));
        wallpaper->setStyleSheet(QString(sheet).replace(tile, path));
    }
    const QImage then = shownFromTheFile(wallpaper, path, QSize(-1, -1));
    wallpaper->setStyleSheet(sheet);
    QVERIFY(now == then);
}

// Once checked, the file is not read again: a size, stretch or position
// change, and the repeated background, show the picture as it was checked
// even when the file has changed since.
void TestPictures::laterDecodesReadTheCheckedBytes()
{
    QTemporaryDir dir;
    const QString path = patterned(dir, QStringLiteral("picture.png"), QSize(1500, 900), "png");
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    win.answers << path << path;
    w.openImageSlot_Function(1);
    w.openImageMain_Function();
    w.ui->leftTop->click();
    const QImage keyBefore = shownFromTheFile(w.ui->displayKeypress, path, QSize(-1, -1));
    const QImage wallpaperBefore = shownFromTheFile(w.ui->wallpaper, path, QSize(-1, -1));
    QFile::remove(path);
    QVERIFY(!picture(dir, QStringLiteral("picture.png"), 40, 30).isEmpty());

    w.ui->normalSize->click();
    QCOMPARE(w.pictures().movie(PictureFace::Keypress).currentImage().size(), QSize(228, 54));
    QCOMPARE(shown(w.ui->displayKeypress), keyBefore);
    w.ui->setToFit->click();
    QCOMPARE(w.pictures().movie(PictureFace::Keypress).currentImage().size(), QSize(54, 32));
    w.ui->stretchYes->click();
    QCOMPARE(wallpaperPixmap(w).size(), QSize(1211, 695));
    w.ui->stretchNo->click();
    w.ui->alignCenter->click();
    QCOMPARE(wallpaperPixmap(w).size(), QSize(1211, 695));
    w.ui->leftTop->click();
    QCOMPARE(shown(w.ui->wallpaper), wallpaperBefore);
    // The tile was cut when the picture was chosen, and is written when
    // "Repeat" lays it.
    w.ui->repeatYes->click();
    QImage tile(namedFile(w.wallpaperImageCss));
    QCOMPARE(tile.size(), QSize(1211, 695));
    QCOMPARE(tile.pixel(1, 1), qRgb(7, 11, 4));
}

void TestPictures::theShownPictureStaysUntilTheNewOneIsReady_data()
{
    QTest::addColumn<int>("slot"); // 0..3 a key slot, 4 the wallpaper
    QTest::addColumn<QString>("later"); // what the player does while the decode runs
    QTest::addColumn<bool>("newestFirst"); // the decodes end in the other order
    const int wallpaper = 4;
    QTest::newRow("Keys, nothing") << 0 << "" << false;
    QTest::newRow("Keys, another picture") << 0 << "another picture" << false;
    QTest::newRow("Keys, another picture, ready first") << 0 << "another picture" << true;
    QTest::newRow("Keys, cancel") << 0 << "cancel" << false;
    QTest::newRow("Keys, clear") << 0 << "clear" << false;
    QTest::newRow("Keys, supplied GIF") << 0 << "supplied GIF" << false;
    QTest::newRow("Mouseover, cancel") << 3 << "cancel" << false;
    QTest::newRow("Highlight, supplied GIF") << 2 << "supplied GIF" << false;
    QTest::newRow("wallpaper, nothing") << wallpaper << "" << false;
    QTest::newRow("wallpaper, another picture") << wallpaper << "another picture" << false;
    QTest::newRow("wallpaper, another picture, ready first")
        << wallpaper << "another picture" << true;
    QTest::newRow("wallpaper, cancel") << wallpaper << "cancel" << false;
    QTest::newRow("wallpaper, clear") << wallpaper << "clear" << false;
}

// A picture is decoded off the GUI thread: until it is ready the place shows
// what it showed, and a later choice for the same place drops it, whichever
// decode ends first.
void TestPictures::theShownPictureStaysUntilTheNewOneIsReady()
{
    QFETCH(int, slot);
    QFETCH(QString, later);
    QFETCH(bool, newestFirst);
    QTemporaryDir dir;
    const QString first = picture(dir, QStringLiteral("first.png"), 108, 50);
    const QString second = picture(dir, QStringLiteral("second.png"), 60, 30);
    const QString third = picture(dir, QStringLiteral("third.png"), 30, 60);
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    const bool onWallpaper = slot == 4;
    auto open = [&](const QString &file) {
        win.answers << file;
        if (onWallpaper)
            w.openImageMain_Function();
        else
            w.openImageSlot_Function(slot);
    };
    // What the place shows: its file, and what its label shows it through.
    auto showing = [&]() -> QStringList {
        if (onWallpaper)
            return {w.pictures().wallpaperPath(), w.wallpaperImageCss,
                    QString::number(wallpaperPixmap(w).cacheKey()),
                    QString::number(quintptr(w.pictures().wallpaperMovie().device()))};
        const SlotView view = slotView(w, slot);
        return {view.path(), QString::number(view.holds()),
                QString::number(quintptr(view.movie->device())),
                QString::number(w.pictures().fitSize(slot).height())};
    };
    open(first);
    const QStringList before = showing();
    QCOMPARE(before.first(), first);

    win.decoder.held = true;
    open(second);
    QCOMPARE(win.decoder.pending.size(), 1);
    QCOMPARE(showing(), before);
    if (later == QLatin1String("another picture")) {
        open(third);
        QCOMPARE(showing(), before);
    } else if (later == QLatin1String("cancel")) {
        open(QString());
    } else if (later == QLatin1String("clear")) {
        if (onWallpaper)
            w.clearMainImage_function();
        else
            w.clearImageSlot(slot);
    } else if (later == QLatin1String("supplied GIF")) {
        w.ui->radioRain->setChecked(true);
        w.chooseImageSlot(slot);
    }
    const QStringList meanwhile = showing();
    win.decoder.runHeld(newestFirst);

    QString expected = second;
    if (later == QLatin1String("another picture"))
        expected = third;
    else if (later == QLatin1String("cancel"))
        expected = slot == 0 ? first : blankGif;
    else if (later == QLatin1String("clear"))
        expected = QString();
    else if (later == QLatin1String("supplied GIF"))
        expected = QStringLiteral(":/new/prefix1/rain.gif");
    QCOMPARE(showing().first(), expected);
    // What the later choice left stays as it left it.
    if (!later.isEmpty() && later != QLatin1String("another picture"))
        QCOMPARE(showing(), meanwhile);
    QVERIFY(w.ui->picturesNote->isHidden());
}

// The decodes of a window that is gone are dropped: their results go
// nowhere, and a decode that had not begun does no work.
void TestPictures::aWindowGoneDropsItsDecodes()
{
    QTemporaryDir dir;
    const QString path = picture(dir, QStringLiteral("p.png"), 300, 200);
    FakeDecoder decoder;
    decoder.held = true;
    QStringList answers{path, path, path};
    auto w = std::make_unique<pelmora>();
    w->setPictureDecoder(decoder.handle());
    w->setFileDialogs(std::make_unique<ScriptedDialogs>(&answers));
    w->openImageSlot_Function(0);
    w->openImageMain_Function();
    w->ui->openImageFinished->click();
    QCOMPARE(decoder.pending.size(), 3);
    w.reset();
    decoder.runHeld();
    QCOMPARE(decoder.reads, 3);
    QCOMPARE(decoder.decodes, 0);
}

// The program's decoder runs a job on a thread of its own and gives its
// result back on the GUI thread; the result of a job whose window is gone
// goes nowhere.
void TestPictures::theProgramsDecoderWorksOffTheGuiThread()
{
    // The answers come when the thread is done: waited for (a minute at the
    // most, however busy the machine), never timed.
    const int wait = 60000;
    QThread *const gui = QThread::currentThread();
    QtPictureDecoder decoder;
    QThread *ranOn = nullptr;
    QThread *answeredOn = nullptr;
    QObject context;
    decoder.run(
        &context,
        [&ranOn] {
            ranOn = QThread::currentThread();
            pictureroad::PlaceViews shown;
            shown.decodes = 1;
            return shown;
        },
        [&answeredOn](const pictureroad::PlaceViews &shown) {
            QCOMPARE(shown.decodes, 1);
            answeredOn = QThread::currentThread();
        });
    QTRY_VERIFY_WITH_TIMEOUT(answeredOn, wait);
    QVERIFY(ranOn != gui);
    QCOMPARE(answeredOn, gui);

    QSemaphore go;
    bool answered = false;
    auto gone = std::make_unique<QObject>();
    decoder.run(
        gone.get(),
        [&go] {
            go.acquire();
            return pictureroad::PlaceViews();
        },
        [&answered](const pictureroad::PlaceViews &) { answered = true; });
    gone.reset();
    go.release();
    // A job after it ends after it.
    bool next = false;
    decoder.run(&context, [] { return pictureroad::PlaceViews(); },
                [&next](const pictureroad::PlaceViews &) { next = true; });
    QTRY_VERIFY_WITH_TIMEOUT(next, wait);
    QVERIFY(!answered);

    // A window with the program's decoder shows the picture once it is ready.
    QTemporaryDir dir;
    const QString path = picture(dir, QStringLiteral("p.png"), 108, 50);
    TestWindow win(FakeDialogs | RealDecoder);
    win.answers << path << path;
    win.w.openImageSlot_Function(1);
    win.w.openImageMain_Function();
    QCOMPARE(win.decoder.jobs, 0);
    QTRY_COMPARE_WITH_TIMEOUT(win.w.pictures().path(PictureFace::Keypress), path, wait);
    QCOMPARE(win.w.pictures().movie(PictureFace::Keypress).currentImage().size(), QSize(54, 25));
    QTRY_COMPARE_WITH_TIMEOUT(win.w.pictures().wallpaperPath(), path, wait);
    QCOMPARE(wallpaperPixmap(win.w).size(), QSize(108, 50));
}

// A picked file's read runs on a thread of its own, apart from the decodes:
// while one never answers (a slow or hung disk), a later choice for another
// place and one for the same place land, and the stale read's result, when
// it comes, goes nowhere.
void TestPictures::aReadThatBlocksHoldsNoLaterChoice()
{
    const int wait = 60000;
    QTemporaryDir dir;
    const QString first = picture(dir, QStringLiteral("first.png"), 108, 50);
    const QString wall = picture(dir, QStringLiteral("wall.png"), 40, 30);
    const QString second = picture(dir, QStringLiteral("second.png"), 60, 30);
    auto gate = std::make_shared<ReadGate>();
    {
        TestWindow win(FakeDialogs | RealDecoder);
        pelmora &w = win.w;
        w.setPictureDecoder(std::make_unique<HeldReads>(gate));
        win.answers << first << wall << second;
        w.openImageSlot_Function(0);
        QVERIFY2(gate->started.tryAcquire(1, wait), "the first read never ran on its own");
        // A quitting program does not wait for it either.
        QVERIFY(QtPictureDecoder::anyUnderWay());

        w.openImageMain_Function();
        QTRY_COMPARE_WITH_TIMEOUT(w.pictures().wallpaperPath(), wall, wait);
        QCOMPARE(wallpaperPixmap(w).size(), QSize(40, 30));
        w.openImageSlot_Function(0);
        QTRY_COMPARE_WITH_TIMEOUT(w.pictures().path(0), second, wait);
        QCOMPARE(w.pictures().fitSize(0), QSize(54, 27));

        gate->go.release();
        QTRY_COMPARE_WITH_TIMEOUT(gate->answered.load(), 3, wait);
        QCoreApplication::processEvents();
        QCOMPARE(w.pictures().path(0), second);
        QCOMPARE(w.pictures().fitSize(0), QSize(54, 27));
        QVERIFY(w.ui->picturesNote->isHidden());
    }
    waitForReadsToEnd();
    QVERIFY(!gate->gaveUp);
}

// A window that closes while a read of its never answers goes at once:
// neither the pictures' owner nor the decoder waits for the read, whose
// result, when it comes, goes nowhere.
void TestPictures::aClosingWindowWaitsForNoRead()
{
    QTemporaryDir dir;
    const QString path = picture(dir, QStringLiteral("p.png"), 108, 50);
    auto gate = std::make_shared<ReadGate>();
    auto win = std::make_unique<TestWindow>(FakeDialogs | RealDecoder);
    win->w.setPictureDecoder(std::make_unique<HeldReads>(gate));
    win->answers << path;
    win->w.openImageMain_Function();
    QVERIFY(gate->started.tryAcquire(1, 60000));
    // A window that waited for the read would wait here until it gave up.
    win.reset();
    const bool waited = gate->gaveUp;
    gate->go.release();
    waitForReadsToEnd();
    QCoreApplication::processEvents();
    QVERIFY(!waited);
    QCOMPARE(gate->answered.load(), 0);
}

// A FIFO where the picked file was is refused with the reason the read
// gives, and the decoder's thread waits for no writer: a picture picked
// next shows.
void TestPictures::aFifoIsRefusedWithoutAWait()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString path = picture(dir, QStringLiteral("p.png"), 108, 50);
    TestWindow win(FakeDialogs | RealDecoder);
    pelmora &w = win.w;
    win.answers << fifo << path;
    w.openImageSlot_Function(1);
    QTRY_VERIFY_WITH_TIMEOUT(!w.ui->picturesNote->isHidden(), 60000);
    QCOMPARE(w.ui->picturesNote->text(),
             picturecheck::refusedNote(QStringLiteral("it is not a plain file.")));
    QVERIFY(w.pictures().path(1).isEmpty());
    w.openImageSlot_Function(1);
    QTRY_COMPARE_WITH_TIMEOUT(w.pictures().path(1), path, 60000);
    waitForReadsToEnd();
}

// A decoder closed while a job is under way returns at once: a quitting
// program waits for no decode (the job, stale by then, stops on its own).
void TestPictures::closingWaitsForNoDecode()
{
    QSemaphore started;
    QSemaphore go;
    QObject context;
    bool answered = false;
    auto decoder = std::make_unique<QtPictureDecoder>();
    decoder->run(
        &context,
        [&started, &go] {
            started.release();
            // Released only once the decoder is gone; a decoder that waited
            // for the job would never get there, and the job gives up first.
            const bool released = go.tryAcquire(1, 60000);
            pictureroad::PlaceViews shown;
            shown.whyNot = released ? QString() : QStringLiteral("waited for");
            return shown;
        },
        [&answered](const pictureroad::PlaceViews &) { answered = true; });
    started.acquire();
    QVERIFY(QtPictureDecoder::anyUnderWay());
    decoder.reset();
    QVERIFY(QtPictureDecoder::anyUnderWay());
    go.release();
    while (QtPictureDecoder::anyUnderWay())
        QThread::yieldCurrentThread();
    QCoreApplication::processEvents();
    QVERIFY(!answered);
}

void TestPictures::aClosedWindowsRequestsLetGoOfTheirBytes_data()
{
    QTest::addColumn<int>("place");
    const char *names[] = {"keys", "keypress", "highlight", "mouseover", "wallpaper", "pulses"};
    static_assert(std::size(names) == size_t(PicturePlace::Count), "a name for every place");
    for (int place = 0; place < int(PicturePlace::Count); ++place)
        QTest::newRow(names[place]) << place;
}

// A window that closes while its pictures wait for the decoder: a job that
// the decoder reaches afterwards reads and decodes nothing, for every place. The tickets of a closed window's requests are wanted no
// more, whatever the window did before it went.
void TestPictures::aClosedWindowsRequestsLetGoOfTheirBytes()
{
    QFETCH(int, place);
    QTemporaryDir dir;
    const QString path = patterned(dir, QStringLiteral("p.png"), QSize(300, 200), "png");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    FakeDecoder decoder;
    decoder.held = true;
    QObject context;
    int roads = 0;
    int applied = 0;
    {
        Pictures pictures(&context);
        pictures.setDecoder(decoder.handle());
        pictures.choose(
            PicturePlace(place), path, picturecheck::maxFileBytes,
            [&roads](const PictureSource &held, const pictureroad::Wanted &wanted) {
                ++roads;
                return pictureroad::forKey(held, wallpaperlabel::keyView, wanted);
            },
            [&applied](const pictureroad::PlaceViews &) { ++applied; });
    }
    QCOMPARE(decoder.pending.size(), 1);
    decoder.runHeld();
    QCOMPARE(roads, 0);
    QCOMPARE(decoder.decodes, 0);
    QCOMPARE(applied, 0);

    // Requests alone: once they are gone, no ticket of theirs is wanted, and
    // a road asking one decodes nothing.
    auto requests = std::make_unique<PictureRequests>();
    const PictureRequests::Ticket ticket = requests->choose(PicturePlace(place));
    QVERIFY(ticket.wanted());
    requests.reset();
    QVERIFY(!ticket.wanted());
    const pictureroad::PlaceViews shown =
        pictureroad::forKey(bytes, wallpaperlabel::keyView, [&ticket] { return ticket.wanted(); });
    QCOMPARE(shown.decodes, 0);
    QVERIFY(shown.frame.isEmpty());
}

// The program's decoder runs each job on a thread of its own pool: a job
// held (in a read of a disk that does not answer) holds no job asked after
// it, which runs and answers meanwhile; the held one answers once let go.
void TestPictures::aHeldJobHoldsNoLaterJob()
{
    QtPictureDecoder decoder;
    QObject context;
    QSemaphore started;
    QSemaphore go;
    std::atomic<bool> gaveUp{false};
    QList<int> answered;
    for (int job = 0; job < 8; ++job) {
        decoder.run(
            &context,
            [job, &started, &go, &gaveUp] {
                if (job == 0) {
                    started.release();
                    if (!go.tryAcquire(1, 60000))
                        gaveUp = true;
                }
                return pictureroad::PlaceViews();
            },
            [job, &answered](const pictureroad::PlaceViews &) { answered << job; });
    }
    QVERIFY(started.tryAcquire(1, 60000));
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 7, 60000);
    QVERIFY(!answered.contains(0));
    go.release();
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 8, 60000);
    QCOMPARE(answered.last(), 0);
    QVERIFY(!gaveUp);
}

// A picture whose decode is held in a read of its file (a disk that serves
// the decode's reads slowly, or not at all) holds no later choice: a later
// wallpaper and a key picture land while it is held. Once let go, the
// stale decode reads its file no more (each read asks first) and lands
// nothing.
void TestPictures::aDecodeHeldInAReadHoldsNoLaterChoice()
{
    const int wait = 60000;
    QTemporaryDir dir;
    const QString first = patterned(dir, QStringLiteral("first.png"), QSize(300, 200), "png");
    const QString later = picture(dir, QStringLiteral("later.png"), 40, 30);
    const QString key = picture(dir, QStringLiteral("key.png"), 108, 50);
    QSemaphore held;
    QSemaphore go;
    std::atomic<bool> gaveUp{false};
    std::atomic<bool> letGo{false};
    std::atomic<int> readsAfter{0}; // reads of the held file once it was let go
    QObject context;
    QList<QString> landed;
    {
        Pictures pictures(&context);
        pictures.setDecoder(std::make_unique<QtPictureDecoder>());
        const auto land = [&landed](const QString &name) {
            return [&landed, name](const pictureroad::PlaceViews &shown) {
                landed << (shown.taken() ? name : QStringLiteral("refused ") + name);
            };
        };
        // The road's first read of the file is held.
        pictures.choose(
            PicturePlace::Wallpaper, first, picturecheck::maxFileBytes,
            [&](const PictureSource &file, const pictureroad::Wanted &wanted) {
                auto reads = std::make_shared<int>(0);
                const PictureSource slow = PictureSource::ofReads(
                    [&, file, reads](qint64 offset, char *to, qint64 most) {
                        readsAfter += letGo.load();
                        if (++*reads == 1) {
                            held.release();
                            gaveUp = !go.tryAcquire(1, 60000);
                        }
                        return file.read(offset, to, most);
                    },
                    file.size());
                return pictureroad::forWallpaper(slow, wallpaperlabel::view,
                                                 wallpaperlabel::nineAlignments, wanted);
            },
            land(QStringLiteral("first")));
        // The read-through comes back on the GUI thread before the decode begins.
        QTRY_VERIFY_WITH_TIMEOUT(held.available() > 0, wait);

        pictures.choose(PicturePlace::Wallpaper, later, picturecheck::maxFileBytes,
                        [](const PictureSource &file, const pictureroad::Wanted &wanted) {
                            return pictureroad::forWallpaper(file, wallpaperlabel::view,
                                                             wallpaperlabel::nineAlignments,
                                                             wanted);
                        },
                        land(QStringLiteral("later")));
        pictures.choose(PicturePlace::Keys, key, picturecheck::maxFileBytes,
                        [](const PictureSource &file, const pictureroad::Wanted &wanted) {
                            return pictureroad::forKey(file, wallpaperlabel::keyView, wanted);
                        },
                        land(QStringLiteral("key")));
        QTRY_COMPARE_WITH_TIMEOUT(landed.size(), 2, wait);
        QCOMPARE(QSet<QString>(landed.begin(), landed.end()),
                 QSet<QString>({QStringLiteral("later"), QStringLiteral("key")}));

        letGo = true;
        go.release();
        waitForReadsToEnd();
        QCoreApplication::processEvents();
    }
    QCOMPARE(landed.size(), 2);
    QCOMPARE(readsAfter.load(), 0);
    QVERIFY(!gaveUp);
}

void TestPictures::staleChoicesLetGoOfTheirBytes_data()
{
    QTest::addColumn<QList<int>>("places"); // the key slots 0..3, 4 the wallpaper, in turn
    QTest::newRow("ten picks on one key slot") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("ten picks on the wallpaper") << QList<int>{4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    QTest::newRow("rounds over every place") << QList<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1};
}

// While the reads are held (a slow disk), picks pile up: what waits holds
// the file's name, not its bytes. A pick reads nothing itself; a read reads
// its file when it runs, so the newest pick shows the file as it is then;
// and a read whose pick went stale before it began (a later pick, Clear)
// reads nothing and decodes nothing.
void TestPictures::staleChoicesLetGoOfTheirBytes()
{
    QFETCH(QList<int>, places);
    if (bytesReadSoFar() < 0)
        QSKIP("the system does not count the bytes a process reads");
    QTemporaryDir dir;
    // Noise, so that the file is about as large as its pixels.
    QImage noise(800, 600, QImage::Format_RGB32);
    quint32 seed = 1;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            noise.setPixel(x, y, seed >> 8);
        }
    }
    const QString path = dir.filePath(QStringLiteral("p.png"));
    QVERIFY(noise.save(path, "PNG"));
    const qint64 fileBytes = QFileInfo(path).size();
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    auto pickEach = [&] {
        for (const int place : qAsConst(places)) {
            win.answers << path;
            if (place == 4)
                w.openImageMain_Function();
            else
                w.openImageSlot_Function(place);
        }
    };
    win.decoder.held = true;
    qint64 read = bytesReadSoFar();
    pickEach();
    QVERIFY2(bytesReadSoFar() - read < fileBytes, "the picks read their file");
    QCOMPARE(win.decoder.pending.size(), places.size());

    // The file changes before any job runs: the newest picks read it as it is now.
    QVERIFY(QFile::remove(path));
    QVERIFY(noise.copy(0, 0, 30, 20).save(path, "PNG"));
    const QSet<int> picked(places.begin(), places.end());
    win.decoder.runHeld();
    QCOMPARE(win.decoder.reads, places.size());
    if (picked.contains(4))
        QCOMPARE(wallpaperPixmap(w).size(), QSize(30, 20));
    else
        QCOMPARE(w.pictures().fitSize(places.last()).height(), 36);

    // Picked again, then cleared everywhere: the stale jobs read nothing.
    QVERIFY(QFile::remove(path));
    QVERIFY(noise.save(path, "PNG"));
    win.decoder.held = true;
    pickEach();
    w.clearMainImage_function();
    for (int s = 0; s < 4; ++s)
        w.clearImageSlot(s);
    const int decodes = win.decoder.decodes;
    read = bytesReadSoFar();
    win.decoder.runHeld();
    QVERIFY2(bytesReadSoFar() - read < fileBytes, "stale jobs read their file");
    QCOMPARE(win.decoder.decodes, decodes);
    QVERIFY(w.pictures().wallpaperPath().isEmpty());
}

// The Repeat tile is read through the folder the program holds: a folder
// someone puts under its name is never read, and a tile a temp cleaner took
// is written again when the background lays it.
void TestPictures::theTileIsMadeAgainAndReadThroughTheHeldFolder()
{
    QTemporaryDir dir;
    QTemporaryDir temporary;
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString path = picture(dir, QStringLiteral("wall.png"), 40, 30);
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    w.ui->repeatYes->click();
    win.answers << path;
    w.openImageMain_Function();
    qputenv("TMPDIR", oldTemporary);
    const QImage wall = QImage(path);
    auto tileShown = [&w] {
        return QImage(namedFile(w.wallpaperImageCss)).convertToFormat(QImage::Format_RGB32);
    };
    QCOMPARE(tileShown(), wall);
    const QString folder = w.pictures().folder();
    QVERIFY(!folder.isEmpty());
    QVERIFY(!w.wallpaperImageCss.contains(folder));

    // Someone else's folder under the name: never read.
    QVERIFY(QDir().rename(folder, folder + QStringLiteral(".moved")));
    QVERIFY(QDir().mkdir(folder));
    const QStringList names = QDir(folder + QStringLiteral(".moved")).entryList(QDir::Files);
    QCOMPARE(names.size(), 1);
    QImage planted(40, 30, QImage::Format_RGB32);
    planted.fill(Qt::green);
    QVERIFY(planted.save(QDir(folder).filePath(names.first()), "PNG"));
    w.ui->repeatNo->click();
    w.ui->repeatYes->click();
    QCOMPARE(tileShown(), wall);

    // A temp cleaner takes everything: the tile is written again.
    QVERIFY(QDir(folder + QStringLiteral(".moved")).removeRecursively());
    QVERIFY(QDir(folder).removeRecursively());
    w.ui->repeatNo->click();
    w.ui->repeatYes->click();
    QVERIFY(w.ui->picturesNote->isHidden());
    QCOMPARE(tileShown(), wall);
    QVERIFY(w.ui->wallpaper->styleSheet().endsWith(w.wallpaperImageCss));
}

// The sheet Repeat lays names the tile's file, the program's own copy of
// stored rows, which the sheet's drawing reads as it reads any file: the
// picture laid from the label's top left.
void TestPictures::aLaidTileIsDrawnFromItsFile()
{
    QTemporaryDir dir;
    const QString path = patterned(dir, QStringLiteral("wall.png"), QSize(1500, 900), "png");
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    win.answers << path;
    w.openImageMain_Function();
    w.ui->stretchNo->click();
    w.findChild<QRadioButton *>(QStringLiteral("leftTop"))->click();
    w.ui->repeatYes->click();
    const QString tile = namedFile(w.wallpaperImageCss);
    QVERIFY(!tile.isEmpty());
    const qint64 tileBytes = QFileInfo(tile).size();
    QVERIFY(tileBytes > 3000000);
    const qint64 readBefore = bytesReadSoFar();
    const QImage drawn = w.ui->wallpaper->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qint64 read = bytesReadSoFar() - readBefore;
    if (readBefore < 0)
        QSKIP("the system does not count the bytes read");
    QVERIFY2(read >= tileBytes, qPrintable(QString::number(read)));
    // The tile lies from the label's top left, under the picture laid there.
    const QImage wall(path);
    for (const QPoint at : {QPoint(0, 0), QPoint(600, 300), QPoint(1200, 690)})
        QCOMPARE(drawn.pixel(at), wall.pixel(at));
}

// A wallpaper's picture shown without Repeat writes no tile, however long it
// shows. Repeat asks for it: made on the decoder, its file written once, and
// the sheet laid only once the file is there (the click itself lays
// nothing); Repeat off and on again lays the same file, writing nothing.
void TestPictures::theTileIsWrittenOnlyWhenRepeatAsksForIt()
{
    if (bytesWrittenSoFar() < 0)
        QSKIP("the system does not count the bytes written");
    QTemporaryDir dir;
    const QString path = patterned(dir, QStringLiteral("wall.png"), QSize(1500, 900), "png");
    TestWindow win(FakeDialogs | FakeClock);
    pelmora &w = win.w;
    // The program's folder is made with its first file.
    auto filesKept = [&w] {
        const QString folder = w.pictures().folder();
        return folder.isEmpty() ? 0 : QDir(folder).entryList(QDir::Files).size();
    };
    const int keptAtStart = filesKept();

    qint64 written = bytesWrittenSoFar();
    win.answers << path;
    w.openImageMain_Function();
    win.clock.advance(60000);
    QVERIFY2(bytesWrittenSoFar() - written < 100000,
             qPrintable(QString::number(bytesWrittenSoFar() - written)));
    QCOMPARE(filesKept(), keptAtStart);

    const QString sheetBefore = w.ui->wallpaper->styleSheet();
    win.decoder.held = true;
    w.ui->repeatYes->click();
    QCOMPARE(win.decoder.pending.size(), 1);
    QCOMPARE(w.ui->wallpaper->styleSheet(), sheetBefore);
    QCOMPARE(filesKept(), keptAtStart);
    // The job, on the decoder's thread, writes the file; what the GUI thread
    // does with its result writes none of it again.
    win.decoder.held = false;
    const FakeDecoder::Job job = win.decoder.pending.takeFirst();
    written = bytesWrittenSoFar();
    const pictureroad::PlaceViews made = job.job();
    const qint64 tileWritten = bytesWrittenSoFar() - written;
    written = bytesWrittenSoFar();
    job.done(made);
    QVERIFY2(bytesWrittenSoFar() - written < 100000,
             qPrintable(QString::number(bytesWrittenSoFar() - written)));
    const QString tile = namedFile(w.ui->wallpaper->styleSheet());
    QVERIFY(!tile.isEmpty());
    const qint64 tileBytes = QFileInfo(tile).size();
    QVERIFY(tileBytes > 3000000);
    QVERIFY2(tileWritten >= tileBytes && tileWritten < 2 * tileBytes,
             qPrintable(QString::number(tileWritten)));
    QCOMPARE(filesKept(), keptAtStart + 1);
    const QImage laid(tile);
    QCOMPARE(laid.convertToFormat(QImage::Format_RGB32),
             QImage(path).copy(QRect(QPoint(0, 0), laid.size())));

    written = bytesWrittenSoFar();
    w.ui->repeatNo->click();
    w.ui->repeatYes->click();
    QVERIFY2(bytesWrittenSoFar() - written < 100000,
             qPrintable(QString::number(bytesWrittenSoFar() - written)));
    QCOMPARE(namedFile(w.ui->wallpaper->styleSheet()), tile);
    QCOMPARE(filesKept(), keptAtStart + 1);
}

void TestPictures::aTileNoLongerWantedLaysNothing_data()
{
    QTest::addColumn<QString>("meanwhile"); // while the tile of the picture shown is made
    QTest::addColumn<bool>("newestFirst");  // what was asked last ends first
    QTest::addColumn<QString>("laid");      // "new", "old" or "none": the tile laid after
    QTest::newRow("a new picture") << "new picture" << false << "new";
    QTest::newRow("a new picture, ready first") << "new picture" << true << "new";
    QTest::newRow("a refused file") << "refused file" << false << "old";
    QTest::newRow("Repeat off") << "repeatNo" << false << "none";
    QTest::newRow("a gradient lays the sheet") << "gradient" << false << "none";
}

// A Repeat click whose tile is still being made lays it once written, unless
// something came first: a new picture makes the write stale, and Repeat
// lays the new picture (never the old, whose file is never written); a file
// refused meanwhile leaves the old picture, which Repeat then lays; Repeat
// off, or a sheet laid by something else, leaves the tile unlaid.
void TestPictures::aTileNoLongerWantedLaysNothing()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, newestFirst);
    QFETCH(QString, laid);
    QTemporaryDir dir;
    const QString old = picture(dir, QStringLiteral("old.png"), 40, 30);
    const QString chosen = patterned(dir, QStringLiteral("new.png"), QSize(50, 20), "png");
    const QString refused = written(dir, QStringLiteral("notes.png"), "not a picture");
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    auto filesKept = [&w] {
        const QString folder = w.pictures().folder();
        return folder.isEmpty() ? 0 : QDir(folder).entryList(QDir::Files).size();
    };
    win.answers << old;
    w.openImageMain_Function();
    const int keptAtStart = filesKept();
    win.decoder.held = true;
    w.ui->repeatYes->click();
    QCOMPARE(win.decoder.pending.size(), 1);
    if (meanwhile == QLatin1String("gradient")) {
        w.ui->wallpaper->setStyleSheet(QStringLiteral("background-color: red;"));
    } else if (meanwhile == QLatin1String("repeatNo")) {
        w.ui->repeatNo->click();
    } else {
        win.answers << (meanwhile == QLatin1String("new picture") ? chosen : refused);
        w.openImageMain_Function();
    }
    win.decoder.runHeld(newestFirst);
    QVERIFY(win.decoder.pending.isEmpty());

    const QString file = namedFile(w.ui->wallpaper->styleSheet());
    if (laid == QLatin1String("none")) {
        QVERIFY2(file.isEmpty(), qPrintable(w.ui->wallpaper->styleSheet()));
        // Repeat off: the tile was wanted no more, and never written.
        if (meanwhile == QLatin1String("repeatNo"))
            QCOMPARE(filesKept(), keptAtStart);
        return;
    }
    QVERIFY2(!file.isEmpty(), qPrintable(w.ui->wallpaper->styleSheet()));
    const QString expected = laid == QLatin1String("new") ? chosen : old;
    QCOMPARE(w.pictures().wallpaperPath(), expected);
    QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32),
             QImage(expected).convertToFormat(QImage::Format_RGB32));
    // Only the tile laid was ever written.
    QCOMPARE(filesKept(), keptAtStart + 1);
}

void TestPictures::sizesAndPositionsNeedNoDecode_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("clicks"); // after the picture is opened
    const QSize large(1500, 900);
    QTest::newRow("1500 x 900, keys")
        << large << QStringList{"normalSize", "setToFit", "normalSize", "setToFit"};
    // The label starts at the left, vertically centred: "alignLeft".
    QTest::newRow("1500 x 900, wallpaper, positions and back")
        << large
        << QStringList{"alignCenter", "alignLeft", "alignCenter", "alignCenter", "rightBottom",
                       "leftTop"};
    QTest::newRow("1500 x 900, wallpaper, stretched and back")
        << large << QStringList{"stretchYes", "stretchNo", "stretchYes", "alignRight", "stretchNo"};
    QTest::newRow("300 x 200, wallpaper")
        << QSize(300, 200)
        << QStringList{"alignCenter", "rightBottom", "stretchYes", "stretchNo", "stretchYes"};
    QStringList positions{"leftTop",   "middleTop",  "rightTop",     "alignLeft",  "alignCenter",
                          "alignRight", "leftBottom", "middleBottom", "rightBottom"};
    QTest::newRow("1500 x 900, wallpaper, 18 positions") << large << positions + positions;
    QTest::newRow("1500 x 900, wallpaper, Repeat, positions, stretched")
        << large << QStringList{"repeatYes", "rightBottom", "stretchYes", "repeatNo", "middleTop"};
}

// The one decode of a choice serves every size and position of the picture:
// no click asks for another, and each shows the pixels its own decode would.
void TestPictures::sizesAndPositionsNeedNoDecode()
{
    QFETCH(QSize, size);
    QFETCH(QStringList, clicks);
    QTemporaryDir dir;
    const QString path = patterned(dir, QStringLiteral("picture.png"), size, "png");
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    const bool keys = clicks.first().endsWith(QLatin1String("Size"))
                      || clicks.first() == QLatin1String("setToFit");
    win.answers << path;
    if (keys)
        w.openImageSlot_Function(0);
    else
        w.openImageMain_Function();
    QCOMPARE(win.decoder.jobs, 1);
    const int decodes = win.decoder.decodes;
    for (const QString &click : qAsConst(clicks)) {
        // Nothing a click asks of the decoder decodes (Repeat's tile is made
        // there of the decode's own pixels).
        w.findChild<QAbstractButton *>(click)->click();
        QCOMPARE(win.decoder.decodes, decodes);
        if (keys) {
            QCOMPARE(w.pictures().movie(PictureFace::Keys).findChildren<QBuffer *>().size(), 1);
            const QSize scaled = w.ui->normalSize->isChecked()
                                     ? QSize(-1, -1)
                                     : w.pictures().fitSize(0);
            QVERIFY2(shown(w.ui->displayKeys) == shownFromTheFile(w.ui->displayKeys, path, scaled),
                     qPrintable(click));
        } else if (!w.ui->wallpaper->hasScaledContents()) {
            // (Stretched, the label shows the picture scaled fast to its
            // contents, as it always did: whatShowsIsUnchanged.)
            QCOMPARE(w.pictures().wallpaperMovie().findChildren<QBuffer *>().size(), 0);
            QLabel *const wallpaper = w.ui->wallpaper;
            const QString sheet = wallpaper->styleSheet();
            wallpaper->setStyleSheet(QString());
            const bool same = shown(wallpaper) == shownFromTheFile(wallpaper, path, QSize(-1, -1));
            wallpaper->setStyleSheet(sheet);
            QVERIFY2(same, qPrintable(click));
        }
    }
}

// The repeated background is a copy the program writes when "Repeat" asks
// for it, and only then: a temporary folder that
// takes no file keeps no picture from the wallpaper. When "Repeat" cannot
// have its tile, the note says why and the background lays no picture; the
// next "Repeat" that can writes it. What fails here is the write itself: a
// file size limit cuts it short (as a full disk would) in every temporary
// folder, whatever rights the test runs with.
void TestPictures::aTileThatCannotBeWrittenIsNoted()
{
    QTemporaryDir dir;
    const QString path = picture(dir, QStringLiteral("wall.png"), 40, 30);
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit saved;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 1;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    win.answers << path;
    w.openImageMain_Function();
    const bool takenWithoutRepeat = w.pictures().wallpaperPath() == path
                                    && wallpaperPixmap(w).size() == QSize(40, 30)
                                    && w.ui->picturesNote->isHidden();
    w.ui->repeatYes->click();
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);

    QVERIFY(takenWithoutRepeat);
    QVERIFY(!w.ui->picturesNote->isHidden());
    QCOMPARE(w.ui->picturesNote->text(),
             QStringLiteral("The picture is shown, but \"Repeat\" lays no picture: its copy "
                            "cannot be written to any temporary folder."));
    QCOMPARE(w.wallpaperImageCss, QStringLiteral("background-image: url(\"\");"));
    QVERIFY(w.ui->wallpaper->styleSheet().endsWith(w.wallpaperImageCss));
    QCOMPARE(wallpaperPixmap(w).size(), QSize(40, 30));

    w.ui->repeatNo->click();
    w.ui->repeatYes->click();
    const QString tile = namedFile(w.wallpaperImageCss);
    QVERIFY(!tile.isEmpty());
    QCOMPARE(QImage(tile).convertToFormat(QImage::Format_RGB32), QImage(path));
}

// Where /proc is not mounted (some chroots), the held folder gives no path
// that reads the tile, and a path by the folder's name could read what
// someone else put there: the picture shows as the label's own, Repeat lays
// no picture, and the note says so. The test runs itself again in a mount
// namespace of its own with an empty /proc (it needs the right to make one).
// The sanitized build's leak check stops the world through /proc, which the
// run without /proc hides (and the options that would turn it off are read
// from /proc too): that run turns it off itself.
extern "C" int __lsan_is_turned_off()
{
    return std::getenv("PELMORA_TEST_WITHOUT_PROC") != nullptr;
}

void TestPictures::aTileThatCannotBeReadBackIsNoted()
{
    const char *const withoutProc = "PELMORA_TEST_WITHOUT_PROC";
    if (!qEnvironmentVariableIsSet(withoutProc)) {
        if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")})
            != 0)
            QSKIP("no right to make a mount namespace here");
        QProcess row;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(withoutProc), QStringLiteral("1"));
        row.setProcessEnvironment(environment);
        row.setProcessChannelMode(QProcess::MergedChannels);
        row.start(QStringLiteral("unshare"),
                  {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("mount -t tmpfs none /proc && exec \"$0\" "
                                  "aTileThatCannotBeReadBackIsNoted"),
                   QCoreApplication::applicationFilePath()});
        QVERIFY(row.waitForFinished(-1));
        const QByteArray output = row.readAll();
        QVERIFY2(row.exitStatus() == QProcess::NormalExit && row.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : TestPictures::aTileThatCannotBeReadBackIsNoted()"),
                 output.constData());
        return;
    }
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/self")));
    QTemporaryDir dir;
    const QString path = picture(dir, QStringLiteral("wall.png"), 40, 30);
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    win.answers << path;
    w.openImageMain_Function();
    w.ui->repeatYes->click();
    QCOMPARE(w.pictures().wallpaperPath(), path);
    QCOMPARE(wallpaperPixmap(w).size(), QSize(40, 30));
    QVERIFY(!w.ui->picturesNote->isHidden());
    QCOMPARE(w.ui->picturesNote->text(),
             QStringLiteral("The picture is shown, but \"Repeat\" lays no picture: its copy "
                            "cannot be read back safely on this system."));
    QCOMPARE(namedFile(w.ui->wallpaper->styleSheet()), QString());
}

// The window's decoder, with a temp cleaner that takes every file of the
// private folder after each job (a tile's write) and before its result is
// taken on the GUI thread.
class CleanedAfterEachJob : public PictureDecoder
{
public:
    CleanedAfterEachJob(std::unique_ptr<PictureDecoder> inner, std::function<QString()> folder)
        : inner(std::move(inner)), folder(std::move(folder))
    {
    }
    void run(QObject *context, Job job, Done done) override
    {
        inner->run(context, std::move(job),
                   [this, done = std::move(done)](const pictureroad::PlaceViews &shown) {
                       // No folder yet: nothing to clean (an empty path is
                       // the working folder).
                       const QString made = folder();
                       const QDir files(made);
                       for (const QString &name : files.entryList(QDir::Files | QDir::Hidden))
                           cleaned += !made.isEmpty() && QFile::remove(files.filePath(name));
                       done(shown);
                   });
    }
    void read(QObject *context, Read read, ReadDone done) override
    {
        inner->read(context, std::move(read), std::move(done));
    }

    int cleaned = 0;

private:
    std::unique_ptr<PictureDecoder> inner;
    std::function<QString()> folder;
};

// A tile a temp cleaner took between its write and its use is written
// again and laid: no note says its copy cannot be read back (which is not
// so), neither then nor when a later Repeat lays it again.
void TestPictures::aTileACleanerTookIsWrittenAgain()
{
    QTemporaryDir dir;
    const QString path = patterned(dir, QStringLiteral("wall.png"), QSize(40, 30), "png");
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    auto cleaning = std::make_unique<CleanedAfterEachJob>(
        win.decoder.handle(), [&w] { return w.pictures().folder(); });
    CleanedAfterEachJob &cleaner = *cleaning;
    w.setPictureDecoder(std::move(cleaning));
    win.answers << path;
    w.openImageMain_Function();
    QCOMPARE(w.pictures().wallpaperPath(), path);
    for (int repeat = 0; repeat < 2; ++repeat) {
        const int cleanedBefore = cleaner.cleaned;
        w.ui->repeatNo->click();
        w.ui->repeatYes->click();
        const QString tile = namedFile(w.ui->wallpaper->styleSheet());
        QVERIFY2(w.ui->picturesNote->isHidden(), qPrintable(w.ui->picturesNote->text()));
        QVERIFY(!tile.isEmpty());
        QCOMPARE(QImage(tile).convertToFormat(QImage::Format_RGB32),
                 QImage(path).convertToFormat(QImage::Format_RGB32));
        // The first Repeat's write was taken; the second finds the file gone
        // too (the cleaner came again after the first).
        if (repeat == 0)
            QVERIFY(cleaner.cleaned > cleanedBefore);
        QVERIFY(!w.pictures().folder().isEmpty());
        const QDir files(w.pictures().folder());
        for (const QString &name : files.entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(files.filePath(name)));
    }
}

// A tile of a picture with see-through pixels keeps them, each pixel as the
// picture has it, so the wallpaper's colour shows through where it did.
void TestPictures::theTileKeepsTransparency()
{
    QTemporaryDir dir;
    QImage image(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 6, y * 8, 90, (x * 7 + y) % 256));
    }
    const QString path = dir.filePath(QStringLiteral("glass.png"));
    QVERIFY(image.save(path, "PNG"));
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    win.answers << path;
    w.openImageMain_Function();
    w.ui->repeatYes->click();
    const QString tile = namedFile(w.ui->wallpaper->styleSheet());
    QVERIFY(!tile.isEmpty());
    QCOMPARE(QImage(tile).convertToFormat(QImage::Format_ARGB32), image);
}

// A write of the program's own (a tile, a frame) whose picture goes stale
// while it runs is never stopped half-way: Qt's PNG writer stopped through a
// failing device leaves its table of rows unfreed (about 5 KB each time at
// the window's height). Counted as what the heap still holds after many
// such writes.
void TestPictures::aWriteNoLongerWantedLeavesNothingHeld()
{
#ifndef __GLIBC__
    QSKIP("counts the heap through glibc's malloc");
#else
    QImage image(1211, 695, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, seed >> 8);
        }
    }
    const int writes = 100;
    const size_t rowBytes = size_t(image.bytesPerLine());
    // Once before counting, so that what the writer sets up once is there.
    QVERIFY(!pictureviews::pngBytes(image, true).isEmpty());
    const size_t before = mallinfo2().uordblks;
    for (int write = 0; write < writes; ++write) {
        // Wanted for the first asks, then no more: a writer asked at each
        // of its writes would be stopped half-way through the picture.
        int asks = 0;
        pictureviews::pngBytes(image, true, [&asks] { return ++asks < 20; });
    }
    const size_t after = mallinfo2().uordblks;
    // Less than a row for every ten writes.
    QVERIFY2(after < before + writes / 10 * rowBytes,
             qPrintable(QStringLiteral("%1 bytes more held").arg(qint64(after) - qint64(before))));
#endif
}

void TestPictures::repeatWhileThePictureDecodes_data()
{
    QTest::addColumn<bool>("repeatBefore"); // Repeat was checked before the pick
    QTest::addColumn<QStringList>("meanwhile"); // clicks while the picture decodes
    QTest::addColumn<QString>("laid"); // "new", "old" or "none": what Repeat lays after
    QTest::newRow("Repeat clicked") << false << QStringList{"repeatYes"} << "new";
    QTest::newRow("Repeat clicked again") << true << QStringList{"repeatYes"} << "new";
    QTest::newRow("Repeat checked before, not clicked") << true << QStringList() << "old";
    QTest::newRow("Repeat, then No repeat") << false << QStringList{"repeatYes", "repeatNo"}
                                            << "none";
    QTest::newRow("Repeat, a gradient lays the sheet")
        << false << QStringList{"repeatYes", "gradient"} << "none";
}

// "Repeat" clicked while the wallpaper's picture decodes lays the new
// picture once it lands, as the two clicks lay it when the picture comes at
// once; a picture chosen while Repeat was checked already leaves the repeated
// background as it was until Repeat is clicked again, and a sheet laid by
// anything since stays.
void TestPictures::repeatWhileThePictureDecodes()
{
    QFETCH(bool, repeatBefore);
    QFETCH(QStringList, meanwhile);
    QFETCH(QString, laid);
    QTemporaryDir dir;
    const QString old = picture(dir, QStringLiteral("old.png"), 40, 30);
    const QString chosen = patterned(dir, QStringLiteral("new.png"), QSize(50, 20), "png");
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    win.answers << old;
    w.openImageMain_Function();
    if (repeatBefore)
        w.ui->repeatYes->click();
    win.decoder.held = true;
    win.answers << chosen;
    w.openImageMain_Function();
    for (const QString &click : qAsConst(meanwhile)) {
        if (click == QLatin1String("gradient"))
            w.ui->wallpaper->setStyleSheet(QStringLiteral("background-color: red;"));
        else
            w.findChild<QAbstractButton *>(click)->click();
    }
    // The picture's read, and the old picture's tile where Repeat asked for
    // it before its file was written.
    const bool tileAsked = !repeatBefore && meanwhile.contains(QStringLiteral("repeatYes"));
    QCOMPARE(win.decoder.pending.size(), tileAsked ? 2 : 1);
    win.decoder.runHeld();
    QCOMPARE(w.pictures().wallpaperPath(), chosen);

    const QString file = namedFile(w.ui->wallpaper->styleSheet());
    const QImage tile =
        file.isEmpty() ? QImage() : QImage(file).convertToFormat(QImage::Format_RGB32);
    if (laid == QLatin1String("new"))
        QCOMPARE(tile, QImage(chosen).convertToFormat(QImage::Format_RGB32));
    else if (laid == QLatin1String("old"))
        QCOMPARE(tile, QImage(old).convertToFormat(QImage::Format_RGB32));
    else
        QVERIFY2(file.isEmpty(), qPrintable(w.ui->wallpaper->styleSheet()));
    QVERIFY(w.ui->picturesNote->isHidden());
}

void TestPictures::choosingATargetLoadsTheCheckedGif_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Keys, Sheep") << 0 << "radioSheep" << ":/new/prefix1/bouncingSheepSmall.gif" << QSize(34, 54);
    QTest::newRow("Keys, None") << 0 << "radioNone" << QString() << QSize();
    QTest::newRow("Keypress, None") << 1 << "radioNone" << QString() << QSize();
    QTest::newRow("Keypress, Swirl") << 1 << "radioSwirl" << ":/new/prefix1/swirl1.gif" << QSize(54, 54);
    QTest::newRow("Highlight, Snowfall") << 2 << "radioSnowFall" << ":/new/prefix1/snowfall.gif" << QSize(54, 54);
    QTest::newRow("Mouseover, Cat Walk") << 3 << "radioKittyWalk" << ":/new/prefix1/kittyWalk.gif" << QSize(-1, -1);
}

void TestPictures::choosingATargetLoadsTheCheckedGif()
{
    QFETCH(int, slot);
    QFETCH(QString, radio);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    w.findChild<QRadioButton *>(radio)->setChecked(true);
    w.chooseImageSlot(slot);

    const SlotView view = slotView(w, slot);
    QLabel *const lines[4] = {w.ui->radioLineKeys, w.ui->radioLineKeypress,
                              w.ui->radioLineHighlight, w.ui->radioLineMouseover};
    QRadioButton *const radios[4] = {w.ui->radioKeys, w.ui->radioKeypress, w.ui->radioHighlight,
                                     w.ui->radioMouseover};
    for (int s = 0; s < 4; ++s) {
        QCOMPARE(radios[s]->isChecked(), s == slot);
        QCOMPARE(lines[s]->isHidden(), s != slot);
        QCOMPARE(lines[s]->styleSheet(), s == slot ? blue : black);
        QCOMPARE(slotView(w, s).preview->styleSheet(), s == slot ? blue : black);
    }
    if (file.isEmpty()) {
        QVERIFY(!view.holds());
        QVERIFY(view.path().isEmpty());
        QCOMPARE(view.preview->movie(), nullptr);
    } else {
        QVERIFY(view.holds());
        QCOMPARE(view.path(), file);
        QCOMPARE(view.movie->scaledSize(), size);
        QCOMPARE(view.movie->state(), QMovie::Running);
        QCOMPARE(view.preview->movie(), view.movie);
    }
    QCOMPARE(allKeysShow(w, view.movie), slot == 0 && !file.isEmpty());
    if (slot == 0 && file.isEmpty()) {
        for (QLabel *picture : qAsConst(w.keyImages))
            QVERIFY(picture->isHidden());
    }
}

void TestPictures::aSuppliedGifStaysOverAPictureOnItsWay_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("thumbnail"); // a click on a key GIF's thumbnail, or the owner alone
    for (int slot = 0; slot < 4; ++slot) {
        QTest::addRow("slot %d, thumbnail", slot) << slot << true;
        QTest::addRow("slot %d, owner", slot) << slot << false;
    }
}

// A supplied GIF chosen for a slot while the player's picture for it is
// still on its way (read or decoded) stays: the picture, when it comes, is
// stale and shows nowhere.
void TestPictures::aSuppliedGifStaysOverAPictureOnItsWay()
{
    QFETCH(int, slot);
    QFETCH(bool, thumbnail);
    QTemporaryDir dir;
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    win.decoder.held = true;
    win.answers << picture(dir, QStringLiteral("p.png"), 108, 50);
    w.openImageSlot_Function(slot);
    QVERIFY(!win.decoder.pending.isEmpty());
    const QString gif = QStringLiteral(":/new/prefix1/swirl1.gif"); // the first thumbnail's
    if (thumbnail) {
        w.chooseImageSlot(slot);
        w.movie(1);
    } else {
        w.pictures().fillWithGif(slot, gif, QSize(54, 54));
    }
    QCOMPARE(w.pictures().path(slot), gif);
    win.decoder.runHeld();
    QCOMPARE(w.pictures().path(slot), gif);
    QCOMPARE(w.pictures().movie(slot).fileName(), gif);
}

void TestPictures::highlightPictureLightsTheTargetAtOnce()
{
    QTemporaryDir dir;
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    w.goldHighlightOn = true;
    w.ui->leMatch->setText(w.keyChars.at(0));
    const int key = charmap::keyOfCharacter(1);
    win.answers << picture(dir, QStringLiteral("h.png"), 54, 54);
    w.openImageSlot_Function(2);
    QCOMPARE(w.ui->img[key]->movie(), &w.pictures().movie(PictureFace::Highlight));
    QVERIFY(!w.ui->img[key]->isHidden());

    // Choosing the Highlight target shows its GIF only from the next highlight.
    w.ui->radioSwirl->setChecked(true);
    w.chooseImageSlot(2);
    QVERIFY(w.pictures().holds(PictureFace::Highlight));
    QVERIFY(w.ui->img[key]->movie() != &w.pictures().movie(PictureFace::Highlight)
            || w.ui->img[key]->isHidden());
}

void TestPictures::sizesOnlyTouchFilledSlots()
{
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    w.normalSize_function();
    w.setToFit_function();
    for (int s = 0; s < 4; ++s) {
        QVERIFY(slotView(w, s).movie->fileName().isEmpty());
        QCOMPARE(slotView(w, s).preview->movie(), nullptr);
    }
    QCOMPARE(w.keyImages.first()->movie(), nullptr);

    // A supplied GIF keeps the last measured fit size.
    w.ui->radioSwirl->setChecked(true);
    w.chooseImageSlot(0);
    w.normalSize_function();
    QCOMPARE(w.pictures().movie(PictureFace::Keys).scaledSize(), QSize(-1, -1));
    w.setToFit_function();
    QCOMPARE(w.pictures().movie(PictureFace::Keys).scaledSize(), QSize(54, 54));
    QVERIFY(allKeysShow(w, &w.pictures().movie(PictureFace::Keys)));
}

void TestPictures::clearingASlot()
{
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    w.ui->radioSwirl->setChecked(true);
    w.chooseImageSlot(0);
    w.chooseImageSlot(2);
    w.clearImageSlot(0);
    QVERIFY(!w.pictures().holds(PictureFace::Keys));
    QVERIFY(w.pictures().path(PictureFace::Keys).isEmpty());
    QCOMPARE(w.pictures().movie(PictureFace::Keys).state(), QMovie::NotRunning);
    QCOMPARE(w.ui->displayKeys->movie(), nullptr);
    for (QLabel *picture : qAsConst(w.keyImages))
        QVERIFY(picture->isHidden());

    // Highlight: outside a game, Forward and All restore character 94.
    w.ui->rbForward_2->setChecked(true);
    w.ui->rbAll->setChecked(true);
    w.ui->r[94]->setStyleSheet(QStringLiteral("color: red;"));
    w.ui->r[93]->setStyleSheet(QStringLiteral("color: red;"));
    w.clearImageSlot(2);
    QVERIFY(!w.pictures().holds(PictureFace::Highlight));
    QVERIFY(w.ui->r[94]->styleSheet() != QStringLiteral("color: red;"));
    QCOMPARE(w.ui->r[93]->styleSheet(), QStringLiteral("color: red;"));
    // The target radio, lines and fit size are left alone.
    QVERIFY(w.ui->radioHighlight->isChecked());
    QVERIFY(!w.ui->radioLineHighlight->isHidden());
}

void TestPictures::wallpaperTileIsTheProgramsOwnCopy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("temporary"); // the folder the program's copies go in
    QTest::addColumn<bool>("named");
    const QString plain = QStringLiteral("tmp");
    QTest::newRow("blank") << QStringLiteral("my wall.png") << plain << true;
    QTest::newRow("bracket") << QStringLiteral("wall).png") << plain << true;
    QTest::newRow("semicolon") << QStringLiteral("wall;x.png") << plain << true;
    QTest::newRow("quote") << QStringLiteral("wall\"x.png") << plain << true;
    QTest::newRow("backslash") << QStringLiteral("wall\\x.png") << plain << true;
    QTest::newRow("line feed") << QStringLiteral("wall\nx.png") << plain << true;
    // The sheet names the copy through the folder the program holds, never
    // by the temporary folder's name, whatever that holds.
    QTest::newRow("quote in the temporary folder") << QStringLiteral("wall.png")
                                                   << QStringLiteral("t\"mp") << true;
}

// The repeated background is the program's own copy of the part a tile
// shows, in its private folder: the player's file name never reaches a style
// sheet. Its rows are stored as they are (a BMP), so that the sheet reads it
// back as a copy, not a decode.
void TestPictures::wallpaperTileIsTheProgramsOwnCopy()
{
    QFETCH(QString, name);
    QFETCH(QString, temporary);
    QFETCH(bool, named);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(temporary));
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir.filePath(temporary)));
    const QString path = picture(dir, name, 20, 10);
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    win.answers << path;
    w.openImageMain_Function();
    w.ui->repeatYes->click();
    qputenv("TMPDIR", oldTemporary);

    QCOMPARE(w.pictures().wallpaperPath(), path);
    QCOMPARE(wallpaperPixmap(w).size(), QSize(20, 10));
    QVERIFY(!w.ui->wallpaper->styleSheet().contains(name));
    const QString tile = namedFile(w.wallpaperImageCss);
    QCOMPARE(!tile.isEmpty(), named);
    if (named) {
        QVERIFY(tile.startsWith(QLatin1String("/proc/self/fd/")));
        QVERIFY(QFileInfo::exists(QDir(w.pictures().folder()).filePath(QFileInfo(tile).fileName())));
        QCOMPARE(QImageReader(tile).format(), QByteArray("bmp"));
        QCOMPARE(QImage(tile).convertToFormat(QImage::Format_RGB32), QImage(path));
        QVERIFY(w.ui->wallpaper->styleSheet().contains(tile));
    } else {
        QCOMPARE(w.wallpaperImageCss, QStringLiteral("background-image: url(\"\");"));
    }
}

void TestPictures::wallpaperRepeatStretchAndClear()
{
    QTemporaryDir dir;
    const QString path = picture(dir, QStringLiteral("wall.png"), 20, 10);
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    win.answers << path;
    w.openImageMain_Function();
    // The form's white start style stays until the first repeat choice.
    QCOMPARE(w.ui->wallpaper->styleSheet(),
             QStringLiteral("background-color: white; border:none; border-radius: 0px;"));

    w.ui->repeatYes->click();
    const QString fragments = w.wallpaperGradient.background.css + w.wallpaperGradient.border.css;
    QCOMPARE(w.ui->wallpaper->styleSheet(), fragments + w.wallpaperImageCss);
    w.ui->stretchYes->click();
    QVERIFY(w.ui->wallpaper->hasScaledContents());

    const QString tile = namedFile(w.wallpaperImageCss);
    QVERIFY(QFile::exists(tile));
    w.clearMainImage_function();
    // The tile goes once nothing names it.
    QVERIFY(!QFile::exists(tile));
    QVERIFY(w.ui->repeatNo->isChecked());
    QCOMPARE(w.ui->wallpaper->styleSheet(), fragments + QStringLiteral("background-repeat: no-repeat;"));
    QVERIFY(w.pictures().wallpaperPath().isEmpty());
    QCOMPARE(w.wallpaperImageCss, QStringLiteral("background-image: url(\"\");"));
    QCOMPARE(w.ui->wallpaper->movie(), nullptr);
    QVERIFY(wallpaperPixmap(w).isNull());
    QCOMPARE(w.ui->radioLineMain->styleSheet(), black);
    QVERIFY(w.ui->wallpaper->hasScaledContents()); // the stretch choice stays
    w.ui->stretchNo->click();
    QVERIFY(!w.ui->wallpaper->hasScaledContents());

    // A later "Repeat" lays no picture.
    w.ui->repeatYes->click();
    QCOMPARE(w.ui->wallpaper->styleSheet(), fragments + QStringLiteral("background-image: url(\"\");"));
}

void TestPictures::theTileTheWallpaperShowsStays_data()
{
    QTest::addColumn<QStringList>("steps"); // after Repeat laid a picture's tile
    QTest::newRow("the dialog cancelled") << QStringList{"cancel"};
    QTest::newRow("the dialog cancelled, Repeat again") << QStringList{"cancel", "repeatNo", "repeatYes"};
    QTest::newRow("a refused file") << QStringList{"refused"};
    QTest::newRow("another picture") << QStringList{"other"};
    QTest::newRow("another picture on its way, then shown")
        << QStringList{"other held", "decode"};
    QTest::newRow("another picture on its way, cancelled")
        << QStringList{"other held", "cancel", "decode"};
    QTest::newRow("Repeat off and on") << QStringList{"repeatNo", "repeatYes", "other"};
    QTest::newRow("stretched") << QStringList{"stretchYes", "cancel", "stretchNo"};
}

// Whatever the player does after Repeat laid the wallpaper's tile, the file
// the wallpaper's style sheet names is there to be drawn: an earlier tile is
// let go of only once no sheet names it.
void TestPictures::theTileTheWallpaperShowsStays()
{
    QFETCH(QStringList, steps);
    QTemporaryDir dir;
    const QString first = picture(dir, QStringLiteral("first.png"), 40, 30);
    const QString other = patterned(dir, QStringLiteral("other.png"), QSize(50, 20), "png");
    const QString refused = QDir(dir.path()).filePath(QStringLiteral("notes.png"));
    {
        QFile notes(refused);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        QCOMPARE(notes.write("not a picture"), qint64(13));
    }
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    win.answers << first;
    w.openImageMain_Function();
    w.ui->repeatYes->click();
    auto sheetNames = [&w] { return namedFile(w.ui->wallpaper->styleSheet()); };
    QVERIFY(!QImage(sheetNames()).isNull());
    for (const QString &step : qAsConst(steps)) {
        if (step == QLatin1String("cancel")) {
            win.answers << QString();
            w.openImageMain_Function();
        } else if (step == QLatin1String("refused")) {
            win.answers << refused;
            w.openImageMain_Function();
        } else if (step.startsWith(QLatin1String("other"))) {
            win.decoder.held = step.endsWith(QLatin1String("held"));
            win.answers << other;
            w.openImageMain_Function();
            win.decoder.held = false;
        } else if (step == QLatin1String("decode")) {
            win.decoder.runHeld();
        } else {
            w.findChild<QAbstractButton *>(step)->click();
        }
        const QString named = sheetNames();
        if (!named.isEmpty())
            QVERIFY2(!QImage(named).isNull(), qPrintable(step + ": " + named));
    }
}

void TestPictures::nineAlignments_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("alignment");
    QTest::newRow("Left Top") << "leftTop" << int(Qt::AlignLeft);
    QTest::newRow("Middle Top") << "middleTop" << int(Qt::AlignHCenter | Qt::AlignTop);
    QTest::newRow("Right Top") << "rightTop" << int(Qt::AlignRight | Qt::AlignTop);
    QTest::newRow("Left") << "alignLeft" << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("Center") << "alignCenter" << int(Qt::AlignCenter);
    QTest::newRow("Right") << "alignRight" << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("Left Bottom") << "leftBottom" << int(Qt::AlignLeft | Qt::AlignBottom);
    QTest::newRow("Middle Bottom") << "middleBottom" << int(Qt::AlignHCenter | Qt::AlignBottom);
    QTest::newRow("Right Bottom") << "rightBottom" << int(Qt::AlignRight | Qt::AlignBottom);
}

void TestPictures::nineAlignments()
{
    QFETCH(QString, radio);
    QFETCH(int, alignment);
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    const Qt::Alignment start = w.ui->wallpaper->alignment();
    // With "Repeat" the position is only remembered.
    w.ui->repeatYes->click();
    w.findChild<QRadioButton *>(radio)->click();
    QCOMPARE(w.ui->wallpaper->alignment(), start);
    w.ui->repeatNo->click();
    QCOMPARE(int(w.ui->wallpaper->alignment()), alignment);
}

void TestPictures::xRayHidesAndShowsTheCover()
{
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    w.showPhotos();
    w.ui->optionsShield->show();
    QWidget *const covered[] = {w.ui->framePhotos, w.ui->openImageKeys, w.ui->clearMouseoverImage,
                                w.ui->optionsShield, w.ui->optionsArrow[3], w.ui->optionsText[2]};
    w.ui->xRayVision->click();
    for (QWidget *widget : covered)
        QVERIFY2(widget->isHidden(), qPrintable(widget->objectName()));
    QVERIFY(!w.ui->framePhotosMain->isHidden());
    QVERIFY(!w.ui->xRayVision->isHidden());
    // The screen's non-vital parts go with the cover, and come back with it.
    QVERIFY(w.ui->scoreboard->isHidden());
    w.ui->xRayVision->click();
    for (QWidget *widget : covered)
        QVERIFY2(!widget->isHidden(), qPrintable(widget->objectName()));
    QVERIFY(!w.ui->scoreboard->isHidden());
}

void TestPictures::pressRows()
{
    QTemporaryDir dir;
    const QString path = picture(dir, QStringLiteral("p.png"), 54, 54);
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.showPhotos();

    // The pointer onto the label, then the press: false when it never got there.
    auto press = [&w](QWidget *label) -> bool {
        QTest::mouseMove(label, label->rect().center());
        if (!QTest::qWaitFor([label] { return label->underMouse(); }, 2000)) {
            qWarning("not under the mouse: %s", qPrintable(label->objectName()));
            return false;
        }
        w.runPressRows(w.picturePressRows());
        return true;
    };

    const char *positions[9][2] = {
        {"leftTop_2", "leftTop"},         {"middleTop_2", "middleTop"},
        {"rightTop_2", "rightTop"},       {"alignLeft_2", "alignLeft"},
        {"alignCenter_2", "alignCenter"}, {"alignRight_2", "alignRight"},
        {"leftBottom_2", "leftBottom"},   {"middleBottom_2", "middleBottom"},
        {"rightBottom_2", "rightBottom"}};
    for (const auto &position : positions) {
        QWidget *label = w.findChild<QWidget *>(QLatin1String(position[0]));
        QVERIFY(press(label));
        QVERIFY2(w.findChild<QRadioButton *>(QLatin1String(position[1]))->isChecked(), position[0]);
    }
    QCOMPARE(w.ui->wallpaper->alignment(), Qt::AlignRight | Qt::AlignBottom);

    const char *folders[4] = {"openFolderKeys", "openFolderKeypress", "openFolderHighlight",
                              "openFolderMouseover"};
    for (int s = 0; s < 4; ++s) {
        win.answers << path;
        QVERIFY(press(w.findChild<QWidget *>(QLatin1String(folders[s]))));
        QVERIFY(win.answers.isEmpty());
        QCOMPARE(slotView(w, s).path(), path);
    }
    win.answers << path;
    QVERIFY(press(w.ui->openFolderMain));
    QCOMPARE(w.pictures().wallpaperPath(), path);

    QRadioButton *const radios[4] = {w.ui->radioKeys, w.ui->radioKeypress, w.ui->radioHighlight,
                                     w.ui->radioMouseover};
    for (int s = 3; s >= 0; --s) {
        QVERIFY(press(slotView(w, s).preview));
        QVERIFY(radios[s]->isChecked());
    }
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
