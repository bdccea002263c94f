// The compiled-in resources: exactly the expected names, pictures that
// decode at their sizes, GIFs that animate and loop, WAVs that are valid
// 16-bit PCM, and the Virtual Instructor frames that differ only in the pointer.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {

// Every resource name in the tables is relative to this directory, and the listing test reads only
// this one directory.
const QString kPrefix = QStringLiteral(":/new/prefix1/");

// Pairs a resource name with the pixel size it must decode to.
struct Picture {
    const char *name;
    int width;
    int height;
};

// Still pictures, at the size of the label or place that shows them.
const Picture kPictures[] = {
    {"AlphabetBarFinished.png", 292, 36},
    {"Instructions.png", 173, 30},
    {"Lines.png", 70, 30},
    {"Shadows2.png", 328, 72},
    {"arrow2.png", 55, 63},
    {"arrowDown.png", 25, 30},
    {"arrowUp.png", 26, 30},
    {"bottomLeft1.png", 27, 25},
    {"bottomLeftPix.png", 19, 19},
    {"bottomRightPix.png", 19, 19},
    {"bridge2.png", 73, 44},
    {"chdown.png", 144, 90},
    {"chmiddle.png", 144, 90},
    {"chup.png", 144, 90},
    {"clickKeyToSet.png", 134, 29},
    {"colorPicker.png", 45, 45},
    {"cp.png", 55, 31},
    {"downleft1.png", 26, 30},
    {"duck.png", 41, 31},
    {"extra1.png", 124, 36},
    {"fonts3.png", 163, 51},
    {"gamePlay3.png", 152, 37},
    {"glasses.png", 50, 27},
    {"highlight.png", 160, 36},
    {"installedThemes.png", 200, 34},
    {"key.png", 63, 37},
    {"keyPress.png", 131, 37},
    {"keyboard.png", 140, 36},
    {"left.PNG", 26, 25},
    {"mouse2.png", 35, 21},
    {"mouseOver.png", 147, 32},
    {"open.png", 86, 42},
    {"paint.png", 112, 37},
    {"pictures.png", 260, 67},
    {"playLabel.png", 22, 22},
    {"push.png", 80, 53},
    {"right.PNG", 28, 23},
    {"save.png", 90, 33},
    {"saveFile.png", 98, 98},
    {"smallNote.png", 8, 15},
    {"soundEffects1.png", 278, 50},
    {"toEnglish.png", 259, 65},
    {"topLeftPix.png", 19, 19},
    {"topRightPix.png", 19, 19},
    {"topleft1.png", 27, 29},
    {"topright1.png", 29, 24},
    {"transparent_text_effectCov.png", 333, 59},
    {"vandrix1.png", 381, 65},
    {"vandrixTypingKelomu.png", 702, 138},
    {"veryCenter.PNG", 28, 28},
    {"wallpaper.png", 151, 37},
    {"youTube.png", 41, 41},
};

// Animations at their own (natural) sizes.
const Picture kAnimations[] = {
    {"angryEmotion2.gif", 96, 60},
    {"birdsdance2.gif", 96, 60},
    {"blank.gif", 1, 1},
    {"bouncingSheepSmall.gif", 34, 54},
    {"butterfly1.gif", 96, 76},
    {"english.gif", 48, 48},
    {"explodeAll.gif", 48, 48},
    {"explodeAll2.gif", 96, 96},
    {"iconOpen.gif", 79, 79},
    {"kittyWalk.gif", 100, 46},
    {"marbleTransparentSmall.gif", 54, 54},
    {"pulsingLightSmall.gif", 54, 54},
    {"rain.gif", 80, 60},
    {"snow.gif", 108, 108},
    {"snowSmall.gif", 84, 54},
    {"snowfall.gif", 100, 120},
    {"swirl1.gif", 100, 100},
    {"swirl1Small.gif", 54, 54},
};

// The help pictures the instructions window shows (the Virtual Instructor's
// three frames, which the main window shows too, are in kPictures). The text
// of the help is laid out around their sizes. Each is a cut-out of one group
// of the main window's controls on its plain ground, so its edge is that
// ground alone: a neighbour's sliver at an edge is a fault. Two are framed
// closer: the Game Play box fills its picture's height, and the Animation
// switch shows a corner of the Current Game bar.
struct HelpPicture {
    const char *name;
    int width;
    int height;
    // When true, every pixel on all four borders must equal the top-left pixel. It is false for
    // the whole-window picture and for the two framed closer.
    bool plainEdge;
};

const HelpPicture kHelpPictures[] = {
    {"mainScreen.png", 767, 467, false}, // the whole window, reduced
    {"start1.png", 135, 294, true},
    {"start2.png", 214, 116, true},
    {"start3.png", 237, 105, true},
    {"cantFindIt.png", 137, 114, true},
    {"gamePlay.png", 237, 133, false},
    {"scoreboard.png", 187, 210, true},
    {"currentGame.png", 157, 114, true},
    {"animation.png", 110, 104, false},
    {"strick.png", 237, 105, true},
    {"options.png", 215, 350, true},
    {"keyShape.png", 200, 70, true},
    {"insR.png", 129, 341, true},
    {"insLeft.png", 110, 140, true},
    {"quit.png", 50, 34, true},
    {"help.png", 118, 45, true},
    {"hideNonVitals.PNG", 76, 46, true},
};

// Each of these twelve must be 16-bit stereo PCM at 44100 Hz; silence.wav is also checked for
// all-zero samples.
const char *const kSounds[] = {
    "bark.wav",   "bubble2.wav", "chime1.wav",  "explosion1.wav", "machineGun2.wav", "meow.wav",
    "photon.wav", "photon2.wav", "quack1.wav",  "silence.wav",    "typewriter.wav",  "whistle.wav",
};

// Result of readWav. valid is set only once a data chunk has been read after a fmt chunk;
// otherwise problem names the first failure, and fields not yet reached keep their zero or empty
// defaults.
struct Wav {
    bool valid = false;
    QString problem;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    QByteArray data;
};

// Reads a RIFF WAVE file chunk by chunk; fmt must come before data.
Wav readWav(const QByteArray &bytes)
{
    Wav wav;
    // These readers do no bounds checks themselves. The 12-byte header check guards the header
    // reads, and the chunk-bounds check plus the size < 16 test guard the chunk reads.
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") {
        wav.problem = "no RIFF WAVE header";
        return wav;
    }
    // The RIFF size counts everything after the first 8 bytes, so a 1000-byte file must declare
    // 992.
    if (u32(4) != quint32(bytes.size() - 8)) {
        wav.problem = "RIFF size does not match the file";
        return wav;
    }
    bool haveFormat = false;
    int at = 12;
    // Each chunk is an 8-byte header (four-byte id, little-endian size) followed by its body. The
    // loop stops when fewer than 8 bytes remain.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = u32(at + 4);
        const int body = at + 8;
        // The sum is taken in 64 bits so that a huge declared size cannot wrap around and pass the
        // check.
        if (quint64(body) + size > quint64(bytes.size())) {
            wav.problem = "chunk " + QString::fromLatin1(id) + " runs past the end";
            return wav;
        }
        if (id == "fmt ") {
            // Format tag 1 is plain PCM, and its fields fill the first 16 bytes of the body.
            if (size < 16 || u16(body) != 1) {
                wav.problem = "not PCM";
                return wav;
            }
            wav.channels = u16(body + 2);
            wav.rate = int(u32(body + 4));
            const quint32 byteRate = u32(body + 8);
            const int blockAlign = u16(body + 12);
            wav.bits = u16(body + 14);
            // For 16-bit stereo, block align must be 2 × 16 / 8 = 4 and byte rate 44100 × 4 =
            // 176400. Any other pairing is rejected.
            if (blockAlign != wav.channels * wav.bits / 8 || byteRate != quint32(wav.rate * blockAlign)) {
                wav.problem = "inconsistent block align or byte rate";
                return wav;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                wav.problem = "data before fmt";
                return wav;
            }
            // The function returns at the first data chunk, so chunks after it are never examined.
            wav.data = bytes.mid(body, int(size));
            wav.valid = true;
            return wav;
        }
        // Chunk bodies are padded to an even length, so a 5-byte body advances 8 + 5 + 1 = 14
        // bytes.
        at = body + int(size) + int(size & 1);
    }
    wav.problem = "no data chunk";
    return wav;
}

// Gathers all four tables into one sorted list. A name listed twice would appear twice here but
// once in the directory, so the final comparison would fail.
QStringList expectedNames()
{
    QStringList names;
    for (const Picture &p : kPictures)
        names << p.name;
    for (const Picture &p : kAnimations)
        names << p.name;
    for (const char *s : kSounds)
        names << s;
    for (const HelpPicture &h : kHelpPictures)
        names << h.name;
    names.sort();
    return names;
}

} // namespace

class tst_resources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesAreExactlyTheList();
    void namesAreCaseSensitive_data();
    void namesAreCaseSensitive();
    void picturesDecodeAtTheirSizes_data();
    void picturesDecodeAtTheirSizes();
    void helpPicturesAreOpaquePngsAtTheirSizes_data();
    void helpPicturesAreOpaquePngsAtTheirSizes();
    void animationsPlayAndLoop_data();
    void animationsPlayAndLoop();
    void blankGifIsOneClearPixel();
    void soundsArePcmWav_data();
    void soundsArePcmWav();
    void silenceIsSilent();
    void instructorFramesDifferOnlyInThePointer();
};

void tst_resources::initTestCase()
{
    // The resources live in the program's static library; pull them in.
    Q_INIT_RESOURCE(resources);
}

void tst_resources::namesAreExactlyTheList()
{
    // QDir::Files lists only the files directly under the prefix, not subdirectories.
    QStringList present = QDir(kPrefix).entryList(QDir::Files);
    present.sort();
    const QStringList expected = expectedNames();
    const QSet<QString> have(present.begin(), present.end());
    const QSet<QString> want(expected.begin(), expected.end());
    // The set differences give readable missing and unexpected messages. The full sorted
    // comparison at the end still catches duplicates.
    QStringList missing = (want - have).values();
    QStringList extra = (have - want).values();
    missing.sort();
    extra.sort();
    QVERIFY2(missing.isEmpty(), qPrintable("missing: " + missing.join(", ")));
    QVERIFY2(extra.isEmpty(), qPrintable("unexpected: " + extra.join(", ")));
    QCOMPARE(present, expected);
}

void tst_resources::namesAreCaseSensitive_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    // Each upper-case extension is paired with its lower-case spelling, which must not resolve, so
    // only the listed spelling exists.
    QTest::newRow("left.PNG") << "left.PNG" << true;
    QTest::newRow("left.png") << "left.png" << false;
    QTest::newRow("right.PNG") << "right.PNG" << true;
    QTest::newRow("right.png") << "right.png" << false;
    QTest::newRow("veryCenter.PNG") << "veryCenter.PNG" << true;
    QTest::newRow("veryCenter.png") << "veryCenter.png" << false;
    QTest::newRow("hideNonVitals.PNG") << "hideNonVitals.PNG" << true;
    QTest::newRow("hideNonVitals.png") << "hideNonVitals.png" << false;
    // The form names this picture, but the program has no such resource.
    QTest::newRow("jalebiYum.png") << "jalebiYum.png" << false;
}

void tst_resources::namesAreCaseSensitive()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QCOMPARE(QFile::exists(kPrefix + name), exists);
    // Loading the image as well as testing existence shows that an existing name decodes and a
    // missing one yields a null image.
    QCOMPARE(QImage(kPrefix + name).isNull(), !exists);
}

void tst_resources::picturesDecodeAtTheirSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const Picture &p : kPictures)
        QTest::newRow(p.name) << QString::fromLatin1(p.name) << QSize(p.width, p.height);
}

void tst_resources::picturesDecodeAtTheirSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QImageReader reader(kPrefix + name);
    // The reader must report png, and the decoded size must match the table exactly.
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    // Nothing drawn at all would be a fault of the generator.
    const QRgb first = image.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; ++y)
        for (int x = 0; x < image.width() && !varied; ++x)
            varied = image.pixel(x, y) != first;
    QVERIFY2(varied, "the picture is one flat colour");
}

void tst_resources::helpPicturesAreOpaquePngsAtTheirSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("plainEdge");
    for (const HelpPicture &h : kHelpPictures)
        QTest::newRow(h.name) << QString::fromLatin1(h.name) << QSize(h.width, h.height)
                              << h.plainEdge;
}

void tst_resources::helpPicturesAreOpaquePngsAtTheirSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, plainEdge);
    QImageReader reader(kPrefix + name);
    QCOMPARE(reader.format(), QByteArray("png"));
    // The size is read from the header before decoding and checked again on the decoded image.
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // The help pictures must be opaque 32-bit images, with no alpha channel.
    QVERIFY(!image.hasAlphaChannel());
    QCOMPARE(image.depth(), 32); // 8 bits per channel
    QCOMPARE(image.size(), size);
    if (plainEdge) {
        const auto elseAt = [](int x, int y) {
            return QStringLiteral("something else shows at (%1, %2)").arg(x).arg(y);
        };
        // The ground is the top-left pixel. The top and bottom rows, then the left and right
        // columns, must all match it; the corners are visited twice.
        const QRgb ground = image.pixel(0, 0);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (int x = 0; x <= right; ++x)
            for (int y : {0, bottom})
                QVERIFY2(image.pixel(x, y) == ground, qPrintable(elseAt(x, y)));
        for (int y = 0; y <= bottom; ++y)
            for (int x : {0, right})
                QVERIFY2(image.pixel(x, y) == ground, qPrintable(elseAt(x, y)));
    }
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; ++y)
        for (int x = 0; x < image.width() && !varied; ++x)
            varied = image.pixel(x, y) != image.pixel(0, 0);
    QVERIFY2(varied, "the picture is one flat colour");
}

void tst_resources::animationsPlayAndLoop_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const Picture &p : kAnimations)
        QTest::newRow(p.name) << QString::fromLatin1(p.name) << QSize(p.width, p.height);
}

void tst_resources::animationsPlayAndLoop()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QImageReader reader(kPrefix + name);
    QCOMPARE(reader.format(), QByteArray("gif"));
    // Qt reports -1 for a GIF that repeats without end.
    QVERIFY2(reader.imageCount() > 1, "a GIF needs more than one frame");
    QCOMPARE(reader.loopCount(), -1); // loops for ever
    QCOMPARE(reader.read().size(), size);

    QMovie movie(kPrefix + name);
    QVERIFY(movie.isValid());
    QVERIFY(movie.frameCount() > 1);
    // After frame 0, jumpToNextFrame steps through the remaining frameCount - 1 frames. Each step
    // must succeed and keep the frame size.
    QVERIFY(movie.jumpToFrame(0));
    const QImage first = movie.currentImage();
    QCOMPARE(first.size(), size);
    // Every frame decodes; apart from the empty GIF, the picture moves.
    bool moves = false;
    for (int i = 1; i < movie.frameCount(); ++i) {
        QVERIFY2(movie.jumpToNextFrame(), qPrintable(QString("frame %1").arg(i)));
        QCOMPARE(movie.currentImage().size(), size);
        moves = moves || movie.currentImage() != first;
    }
    // blank.gif is exempt because its frames need not differ; its single clear pixel is checked on
    // its own.
    if (name != "blank.gif")
        QVERIFY2(moves, "all frames are the same");
}

void tst_resources::blankGifIsOneClearPixel()
{
    QMovie movie(kPrefix + "blank.gif");
    QVERIFY(movie.jumpToFrame(0));
    const QImage image = movie.currentImage();
    QCOMPARE(image.size(), QSize(1, 1));
    // An alpha of 0 means the pixel is fully transparent.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void tst_resources::soundsArePcmWav_data()
{
    QTest::addColumn<QString>("name");
    for (const char *s : kSounds)
        QTest::newRow(s) << QString::fromLatin1(s);
}

void tst_resources::soundsArePcmWav()
{
    QFETCH(QString, name);
    QFile file(kPrefix + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Wav wav = readWav(file.readAll());
    QVERIFY2(wav.valid, qPrintable(wav.problem));
    // Two channels of 16 bits make 4 bytes per frame, hence the % 4 and / 4.
    QCOMPARE(wav.channels, 2);
    QCOMPARE(wav.rate, 44100);
    QCOMPARE(wav.bits, 16);
    QCOMPARE(wav.data.size() % 4, 0);
    const int frames = wav.data.size() / 4;
    // Between 4410 and 44100 frames is 0.1 s to 1 s at 44100 Hz.
    QVERIFY2(frames > 4410 && frames < 44100, qPrintable(QString("%1 frames").arg(frames)));

    // Apart from the silent sound, each is clearly audible and not clipped flat.
    if (name == "silence.wav")
        return;
    int peak = 0;
    int atFullScale = 0;
    // The scan steps 2 bytes, one sample, at a time across both channels. A sample of -32768 has
    // magnitude 32768 and also counts as full scale.
    for (int i = 0; i < wav.data.size(); i += 2) {
        const int v = std::abs(int(qFromLittleEndian<qint16>(wav.data.constData() + i)));
        peak = std::max(peak, v);
        atFullScale += v >= 32767 ? 1 : 0;
    }
    QVERIFY2(peak > 8000, qPrintable(QString("peak %1").arg(peak)));
    // The limit is set in frames but counts samples, of which there are two per frame. For 22050
    // frames, fewer than 220 of the 44100 samples may sit at full scale.
    QVERIFY2(atFullScale < frames / 100, qPrintable(QString("%1 clipped samples").arg(atFullScale)));
}

void tst_resources::silenceIsSilent()
{
    QFile file(kPrefix + "silence.wav");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Wav wav = readWav(file.readAll());
    QVERIFY2(wav.valid, qPrintable(wav.problem));
    // 36864 frames × 4 bytes = 147456.
    QCOMPARE(wav.data.size(), 147456); // 36,864 stereo frames
    // Every byte being zero means every sample is zero.
    QCOMPARE(wav.data.count('\0'), wav.data.size());
}

void tst_resources::instructorFramesDifferOnlyInThePointer()
{
    const QImage down(kPrefix + "chdown.png");
    const QImage middle(kPrefix + "chmiddle.png");
    const QImage up(kPrefix + "chup.png");
    // The three frames are compared pairwise: down with middle, down with up, and middle with up.
    const QImage frames[] = {down, middle, up};
    for (const QImage &f : frames) {
        QCOMPARE(f.size(), QSize(144, 90));
        QVERIFY(!f.hasAlphaChannel());
    }
    // The pointer moves below the letters, so the upper band (the teacher's
    // head, the letters A and F) is the same in all three; the frames differ.
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            int differing = 0;
            for (int y = 0; y < 90; ++y) {
                for (int x = 0; x < 144; ++x) {
                    if (frames[a].pixel(x, y) == frames[b].pixel(x, y))
                        continue;
                    ++differing;
                    // Any difference above row 36 fails, since that band must be identical in all
                    // three frames.
                    QVERIFY2(y >= 36, qPrintable(QString("frames %1 and %2 differ at %3, %4").arg(a).arg(b).arg(x).arg(y)));
                }
            }
            // Each pair must differ in more than 50 pixels but in fewer than 144 × 90 / 5 = 2592,
            // one fifth of the frame.
            QVERIFY(differing > 50);
            QVERIFY(differing < 144 * 90 / 5);
        }
    }
}

// Unlike the pulse test, this uses a full application object, since it decodes pictures and plays
// GIFs through QMovie.
QTEST_MAIN(tst_resources)
#include "tst_resources.moc"
