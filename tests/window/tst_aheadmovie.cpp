// An animated GIF played on a label with its frames decoded ahead, off the
// GUI thread: the frames, delays and loops a QMovie shows of the same bytes,
// laid on the label as it lays a movie's frame; the GUI thread never decodes
// (a held decoder leaves the frame shown in place), and a stop drops what
// lands late and lets go of the bytes at once.

#include "aheadmovie.h"
#include "bytes.h"
#include "fakeseams.h"
#include "gifcodes.h"
#include "pictureroad/pictureroad.h"

#include <QBuffer>
#include <QLabel>
#include <QMovie>
#include <QMutex>
#include <QThread>
#include <QtTest>

#include <memory>

#include <optional>

namespace {

const QSize frameSize(6, 4);
// The delays of the three frames, in hundredths of a second: the least Qt's
// reader keeps as it is, one under it (shown for its minimum), one more.
const int delaysWritten[3] = {2, 1, 7};
// What a movie takes them for, in milliseconds.
const int delaysTaken[3] = {20, 100, 70};

// Three frames of frameSize over four colours, each unlike the others; the
// first with transparent pixels (colour 3). With a loop block of `loops`
// when given. The third frame as `third` says: whole, cut short inside its
// data (the file ends there), or of a code size no decoder takes.
enum Third { Whole, CutShort, Undecodable };
QByteArray threeFrames(std::optional<int> loops, Third third = Whole)
{
    QByteArray b = "GIF89a" + le16(frameSize.width()) + le16(frameSize.height()) + "\x81"
                   + QByteArray(2, '\0')
                   + QByteArray("\xff\x00\x00\x00\xff\x00\x00\x00\xff\xff\xff\xff", 12);
    if (loops)
        b += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16) + le16(*loops) + '\0';
    for (int f = 0; f < 3; ++f) {
        QVector<uchar> indices;
        for (int i = 0; i < frameSize.width() * frameSize.height(); ++i)
            indices << uchar((i * (f + 1) + f) % (f == 0 ? 4 : 3));
        const bool transparent = f == 0;
        b += QByteArray("\x21\xf9\x04", 3) + char(transparent ? 1 : 0) + le16(delaysWritten[f])
             + char(3) + '\0';
        b += ',' + le16(0) + le16(0) + le16(frameSize.width()) + le16(frameSize.height()) + '\0';
        QByteArray data = Lzw(indices, 2).data;
        if (f == 2 && third == CutShort)
            return b + data.left(3);
        if (f == 2 && third == Undecodable)
            data[0] = char(13);
        b += data;
    }
    return b + ';';
}

QImage comparable(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What a QMovie shows of `bytes`: its frames in order, at most `most`, and
// whether it still runs after them.
struct Shown
{
    QList<QImage> frames;
    QList<int> delays; // of the player only
    bool running = false;
};

Shown movieShows(const QByteArray &bytes, int most)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QMovie movie(&buffer, "gif");
    // No timer: the frames come one call at a time.
    movie.setSpeed(0);
    QSignalSpy changed(&movie, &QMovie::frameChanged);
    movie.start();
    Shown shown;
    while (changed.count() > shown.frames.size() && shown.frames.size() < most) {
        shown.frames << comparable(movie.currentImage());
        movie.jumpToNextFrame();
    }
    shown.running = movie.state() == QMovie::Running;
    return shown;
}

// A player on a label, its decodes on the test's decoder (at once unless
// held) and its frames' times on a virtual clock.
struct Player
{
    VirtualClock clock;
    FakeDecoder decoder;
    std::unique_ptr<PictureDecoder> forward = decoder.handle();
    QLabel label;
    AheadMovie movie{[this]() -> PictureDecoder & { return *forward; },
                     [this](int ms, std::function<void()> fn) {
                         clock.schedule(ms, QStringLiteral("frame"), &label, std::move(fn));
                     }};

    Player() { label.resize(40, 30); }

    qint64 shownKey() const { return label.pixmap(Qt::ReturnByValue).cacheKey(); }
    QImage shownImage() const { return comparable(label.pixmap(Qt::ReturnByValue).toImage()); }
    // How long the frame just shown stays.
    int delay() const { return int(clock.timeline.last().first - clock.now); }

    // Plays `bytes` and lets every frame have its time: what shows, at most
    // `most` frames.
    Shown playThrough(const QByteArray &bytes, int most)
    {
        movie.play(&label, bytes, "gif");
        Shown shown;
        qint64 key = 0;
        while (shownKey() != key && shown.frames.size() < most) {
            key = shownKey();
            shown.frames << shownImage();
            shown.delays << delay();
            clock.advance(delay());
        }
        shown.running = movie.isRunning();
        return shown;
    }
};

// What a label shows, painted as it paints itself.
QImage grabbed(QLabel &label)
{
    return comparable(label.grab().toImage());
}

// The program's decoder, with the threads its decodes ran on. A decode may
// end after the decoder went (a closing decoder waits for none): what it
// writes is held apart, as long as one of them needs it.
class ThreadsSeen : public PictureDecoder
{
public:
    void run(QObject *context, Job job, Done done) override
    {
        real.run(
            context,
            [seen = state, job = std::move(job)] {
                pictureroad::PlaceViews shown = job();
                if (shown.decodes > 0) {
                    const QMutexLocker lock(&seen->mutex);
                    seen->threads << QThread::currentThread();
                    seen->decodes += shown.decodes;
                }
                return shown;
            },
            std::move(done));
    }
    QSet<QThread *> seen()
    {
        const QMutexLocker lock(&state->mutex);
        return state->threads;
    }
    int decoded()
    {
        const QMutexLocker lock(&state->mutex);
        return state->decodes;
    }

private:
    struct Seen
    {
        QMutex mutex;
        QSet<QThread *> threads;
        int decodes = 0;
    };
    const std::shared_ptr<Seen> state = std::make_shared<Seen>();
    QtPictureDecoder real;
};

} // namespace

class TestAheadMovie : public QObject
{
    Q_OBJECT

private slots:
    void showsWhatAMovieShows_data();
    void showsWhatAMovieShows();
    void laidAsAMovieIsLaid_data();
    void laidAsAMovieIsLaid();
    void aFrameNotReadyLeavesTheShownOne();
    void decodesOffTheGuiThread();
    void stopDropsLateFramesAndTheBytes_data();
    void stopDropsLateFramesAndTheBytes();
};

void TestAheadMovie::showsWhatAMovieShows_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("passes"); // 0: for ever
    QTest::addColumn<int>("framesAPass");
    QTest::newRow("no loop block") << threeFrames(std::nullopt) << 1 << 3;
    QTest::newRow("loop block of 1") << threeFrames(1) << 2 << 3;
    QTest::newRow("loop block of 2") << threeFrames(2) << 3 << 3;
    QTest::newRow("loop block of 0: for ever") << threeFrames(0) << 0 << 3;
    // Qt's reader shows what it decoded of a frame cut short, and takes a
    // frame it cannot decode for the end of a pass.
    QTest::newRow("cut short in the third frame") << threeFrames(0, CutShort) << 0 << 3;
    QTest::newRow("third frame undecodable") << threeFrames(0, Undecodable) << 0 << 2;
}

// The frames a movie shows, in order, each for its delay as the movie takes
// it, for as many passes as it plays them; at the end the last frame stays.
void TestAheadMovie::showsWhatAMovieShows()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, passes);
    QFETCH(int, framesAPass);
    const int most = 30;
    const Shown expected = movieShows(bytes, most);
    // The fixture shows what the rows say of it.
    if (passes > 0)
        QCOMPARE(expected.frames.size(), framesAPass * passes);
    QVERIFY(expected.frames.size() >= 2);
    for (int f = 1; f < qMin(framesAPass, expected.frames.size()); ++f)
        QVERIFY(expected.frames[f] != expected.frames[f - 1]);

    Player player;
    const Shown shown = player.playThrough(bytes, most);
    QCOMPARE(shown.frames.size(), expected.frames.size());
    for (int f = 0; f < shown.frames.size(); ++f) {
        QVERIFY2(shown.frames[f] == expected.frames[f], qPrintable(QString::number(f)));
        QCOMPARE(shown.delays[f], delaysTaken[f % framesAPass]);
    }
    QCOMPARE(shown.running, expected.running);
    QCOMPARE(player.movie.isRunning(), expected.running);
    if (!expected.running) {
        // Ended: the last frame stays, nothing more is asked or timed.
        QCOMPARE(player.shownImage(), expected.frames.last());
        QCOMPARE(player.clock.pending(), 0);
        QCOMPARE(player.decoder.pending.size(), 0);
    }
}

void TestAheadMovie::laidAsAMovieIsLaid_data()
{
    QTest::addColumn<bool>("stretchedAtFirst");
    QTest::addColumn<bool>("stretched");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("resized"); // the label's size once the frame shows
    const QSize same(40, 30);
    QTest::newRow("as it is, centred") << false << false << int(Qt::AlignCenter) << same;
    QTest::newRow("as it is, bottom right")
        << false << false << int(Qt::AlignRight | Qt::AlignBottom) << same;
    QTest::newRow("stretched") << true << true << int(Qt::AlignLeft) << same;
    QTest::newRow("stretched once shown") << false << true << int(Qt::AlignLeft) << same;
    QTest::newRow("let be once shown stretched") << true << false << int(Qt::AlignCenter) << same;
    // The frame decoded ahead was laid for the old size.
    QTest::newRow("stretched, made larger once shown")
        << true << true << int(Qt::AlignLeft) << QSize(57, 44);
    QTest::newRow("stretched, made smaller once shown")
        << true << true << int(Qt::AlignLeft) << QSize(23, 17);
    QTest::newRow("as it is, resized once shown")
        << false << false << int(Qt::AlignCenter) << QSize(57, 44);
}

// The label lays the player's frame where and as it lays a movie's: at its
// alignment, or stretched over its contents (inside its border) without
// smoothing, also when that or the label's size changes while the frame
// shows.
void TestAheadMovie::laidAsAMovieIsLaid()
{
    QFETCH(bool, stretchedAtFirst);
    QFETCH(bool, stretched);
    QFETCH(int, alignment);
    QFETCH(QSize, resized);
    const QByteArray bytes = threeFrames(0);
    Player player;
    QLabel &label = player.label;
    label.setStyleSheet(QStringLiteral("border: 3px solid black;"));
    label.setAlignment(Qt::Alignment(alignment));
    label.setScaledContents(stretchedAtFirst);
    player.movie.play(&label, bytes, "gif");
    player.clock.advance(player.delay());
    QCOMPARE(player.decoder.decodes, 3); // the second frame shows, the third is ready
    label.grab();
    label.setScaledContents(stretched);
    label.resize(resized);

    QLabel other;
    other.resize(label.size());
    other.setStyleSheet(label.styleSheet());
    other.setAlignment(label.alignment());
    other.setScaledContents(stretched);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QMovie movie(&buffer, "gif");
    movie.setSpeed(0);
    other.setMovie(&movie);
    movie.start();
    movie.jumpToNextFrame();
    QCOMPARE(grabbed(label), grabbed(other));
    // Laid again for the next frame too.
    player.clock.advance(player.delay());
    movie.jumpToNextFrame();
    QCOMPARE(grabbed(label), grabbed(other));
}

// A frame whose decode has not landed by its time leaves the frame shown in
// place, and nothing on the GUI thread decodes it meanwhile; it shows when it
// lands, for its whole delay from then.
void TestAheadMovie::aFrameNotReadyLeavesTheShownOne()
{
    Player player;
    player.decoder.held = true;
    const QByteArray bytes = threeFrames(0);
    player.movie.play(&player.label, bytes, "gif");
    // Until the first frame lands the label keeps what it had.
    QVERIFY(player.label.pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(player.decoder.pending.size(), 1);
    player.decoder.runHeld();
    const qint64 first = player.shownKey();
    QVERIFY(first != 0);
    // One ahead: the second frame is asked for as the first shows, no more.
    QCOMPARE(player.decoder.pending.size(), 1);
    QCOMPARE(player.decoder.decodes, 1);

    player.clock.advance(10 * delaysTaken[0]);
    QCOMPARE(player.shownKey(), first);
    QCOMPARE(player.decoder.decodes, 1);
    QCOMPARE(player.clock.pending(), 0);
    QVERIFY(player.movie.isRunning());

    player.decoder.runHeld();
    QVERIFY(player.shownKey() != first);
    QCOMPARE(player.decoder.decodes, 2);
    QCOMPARE(player.decoder.pending.size(), 1);
    QCOMPARE(player.delay(), delaysTaken[1]);
}

// With the program's decoder every frame is decoded on its thread.
void TestAheadMovie::decodesOffTheGuiThread()
{
    VirtualClock clock;
    ThreadsSeen decoder;
    QLabel label;
    AheadMovie movie([&decoder]() -> PictureDecoder & { return decoder; },
                     [&](int ms, std::function<void()> fn) {
                         clock.schedule(ms, QStringLiteral("frame"), &label, std::move(fn));
                     });
    movie.play(&label, threeFrames(0), "gif");
    qint64 key = 0;
    for (int frame = 0; frame < 7; ++frame) {
        QVERIFY(movie.isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(label.pixmap(Qt::ReturnByValue).cacheKey() != key, 60000);
        key = label.pixmap(Qt::ReturnByValue).cacheKey();
        clock.advance(clock.timeline.last().first - clock.now);
    }
    QVERIFY(decoder.decoded() >= 7);
    QVERIFY(!decoder.seen().isEmpty());
    QVERIFY(!decoder.seen().contains(QThread::currentThread()));
}

void TestAheadMovie::stopDropsLateFramesAndTheBytes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("stopped") << "stop";
    QTest::newRow("given other bytes") << "play";
    QTest::newRow("at its end") << "end";
}

// A stopped or replaced player lets go of its bytes and frames at once,
// though a decode of them is still waiting for the decoder; that decode
// reads nothing when it runs, and what it would have shown is dropped, as
// is the frame's time. At its end the player lets go of the bytes too.
void TestAheadMovie::stopDropsLateFramesAndTheBytes()
{
    QFETCH(QString, how);
    Player player;
    QByteArray bytes = threeFrames(how == QLatin1String("end") ? std::nullopt : std::optional<int>(0));
    const QByteArray other = threeFrames(std::nullopt);
    player.decoder.held = true;
    player.movie.play(&player.label, bytes, "gif");
    player.decoder.runHeld();
    const qint64 first = player.shownKey();
    QCOMPARE(player.decoder.pending.size(), 1);
    QVERIFY(!bytes.isDetached());

    if (how == QLatin1String("end")) {
        player.decoder.held = false;
        player.decoder.runHeld();
        for (int frame = 0; frame < 3; ++frame)
            player.clock.advance(player.delay());
        QVERIFY(!player.movie.isRunning());
        QVERIFY(bytes.isDetached());
        return;
    }
    if (how == QLatin1String("stop"))
        player.movie.stop();
    else
        player.movie.play(&player.label, other, "gif");
    QVERIFY(bytes.isDetached());
    const int decodes = player.decoder.decodes;
    player.decoder.runHeld();
    // The late decode of the old bytes read nothing (the new bytes' first
    // frame is decoded after it).
    QCOMPARE(player.decoder.decodes, decodes + (how == QLatin1String("play") ? 1 : 0));
    if (how == QLatin1String("stop")) {
        player.clock.advance(10 * delaysTaken[0]);
        QCOMPARE(player.shownKey(), first);
        QVERIFY(!player.movie.isRunning());
        QCOMPARE(player.decoder.pending.size(), 0);
        QCOMPARE(player.clock.pending(), 0);
        return;
    }
    // The new bytes' first frame shows at once for its own time; the old
    // bytes' frame time shows nothing of them.
    QCOMPARE(player.shownImage(), movieShows(other, 1).frames.value(0));
    const qint64 shown = player.shownKey();
    QCOMPARE(player.delay(), delaysTaken[0]);
    player.clock.advance(delaysTaken[0] - 1);
    QCOMPARE(player.shownKey(), shown);
}

QTEST_MAIN(TestAheadMovie)
#include "tst_aheadmovie.moc"
