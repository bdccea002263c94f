// What a wallpaper GIF costs the GUI thread a frame: a GIF of the largest
// frames the wallpaper takes (the window's size, 1211 x 695), of noise in
// 256 colours as an encoder writes it (the costliest data a frame holds
// within the bounds), at the shortest delay Qt's reader keeps (20 ms),
// looping, on a shown label of the wallpaper's size: played by a QMovie,
// which decodes each frame on the GUI thread on its timer, and by the
// player that decodes each next frame ahead on the program's decoder
// (aheadmovie.h). Rows: opaque frames and frames with a transparent colour,
// each as it is and stretched over the label.
//
// Reported per row and player, over the frames after the first few: the
// GUI thread's time a frame (every event it handled from one frame shown to
// the next, the paints included), its mean and worst, its CPU time a frame,
// the longest single hold (the longest the window did not answer), and the
// frames shown a second; the load average beside it. The aim: no frame
// holds the GUI thread more than 16 ms on a quiet machine.

#include "aheadmovie.h"
#include "bytes.h"
#include "gifcodes.h"
#include "pictureroad/picturecheck.h"
#include "picturedecoder.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QThread>
#include <QtTest>

#include <ctime>
#include <functional>
#include <random>

namespace {

const QSize frameSize = picturecheck::maxWallpaperFrame;
const int frameCount = 12;

// `frames` frames of noise of frameSize over a palette of 256 colours, 2 cs
// apart, looping for ever; with colour 255 transparent when `transparent`.
QByteArray noiseGif(bool transparent)
{
    std::mt19937 random(54);
    QByteArray b = "GIF89a" + le16(frameSize.width()) + le16(frameSize.height()) + "\xf7"
                   + QByteArray(2, '\0');
    for (int i = 0; i < 256 * 3; ++i)
        b += char(random() & 0xff);
    b += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int f = 0; f < frameCount; ++f) {
        QVector<uchar> indices(frameSize.width() * frameSize.height());
        for (uchar &index : indices)
            index = uchar(random() & 0xff);
        b += QByteArray("\x21\xf9\x04", 3) + char(transparent ? 1 : 0) + le16(2) + char(255)
             + '\0';
        b += ',' + le16(0) + le16(0) + le16(frameSize.width()) + le16(frameSize.height()) + '\0';
        b += Lzw(indices, 8).data;
    }
    return b + ';';
}

QString load()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Times every event the GUI thread handles (the outermost delivery, so a
// nested one is not counted twice) and, after each, asks whether a new frame
// shows: the events from one frame to the next are that frame's cost.
class Timing
{
public:
    std::function<qint64()> frameKey;
    int skip = 5; // the first frames: the first decode, the window's first paints
    QVector<qint64> frameWallNs;
    QVector<qint64> frameCpuNs;
    qint64 longestHoldNs = 0;

    void handled(qint64 wallNs, qint64 cpuNs)
    {
        if (!frameKey)
            return;
        busyWall += wallNs;
        busyCpu += cpuNs;
        if (skip < 0)
            longestHoldNs = qMax(longestHoldNs, wallNs);
        const qint64 key = frameKey();
        if (key == lastKey)
            return;
        lastKey = key;
        if (skip-- <= 0) {
            frameWallNs << busyWall;
            frameCpuNs << busyCpu;
        }
        busyWall = busyCpu = 0;
    }

private:
    qint64 lastKey = 0;
    qint64 busyWall = 0;
    qint64 busyCpu = 0;
};

Timing *timing = nullptr;

class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (depth > 0 || !timing || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        ++depth;
        const qint64 cpu = threadCpuNs();
        QElapsedTimer wall;
        wall.start();
        const bool done = QApplication::notify(receiver, event);
        const qint64 wallNs = wall.nsecsElapsed();
        --depth;
        timing->handled(wallNs, threadCpuNs() - cpu);
        return done;
    }

private:
    int depth = 0;
};

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

} // namespace

class BenchWallpaperGif : public QObject
{
    Q_OBJECT

private slots:
    void perFrame_data();
    void perFrame();
};

void BenchWallpaperGif::perFrame_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("stretched");
    QTest::addColumn<bool>("ahead");
    for (const bool transparent : {false, true}) {
        for (const bool stretched : {false, true}) {
            for (const bool ahead : {false, true}) {
                QTest::addRow("%s, %s, %s", transparent ? "transparent colour" : "opaque",
                              stretched ? "stretched" : "as it is",
                              ahead ? "decoded ahead" : "QMovie")
                    << transparent << stretched << ahead;
            }
        }
    }
}

void BenchWallpaperGif::perFrame()
{
    QFETCH(bool, transparent);
    QFETCH(bool, stretched);
    QFETCH(bool, ahead);
    static QByteArray gifs[2];
    QByteArray &bytes = gifs[transparent];
    if (bytes.isEmpty()) {
        bytes = noiseGif(transparent);
        const Checked<picturecheck::Picture> checked =
            picturecheck::check(bytes, picturecheck::Use::Wallpaper);
        QVERIFY2(checked, qPrintable(checked.whyNot()));
        QCOMPARE(checked->frames, frameCount);
    }

    QLabel label;
    label.setStyleSheet(QStringLiteral("border: 1px solid black;"));
    label.resize(frameSize);
    label.setScaledContents(stretched);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));

    Timing measured;
    QBuffer buffer;
    QMovie movie;
    QtPictureDecoder decoder;
    AheadMovie player([&decoder]() -> PictureDecoder & { return decoder; });
    if (ahead) {
        measured.frameKey = [&label] { return label.pixmap(Qt::ReturnByValue).cacheKey(); };
    } else {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        movie.setFormat("gif");
        movie.setDevice(&buffer);
        measured.frameKey = [&movie] { return movie.currentPixmap().cacheKey(); };
    }
    const QString loadBefore = load();
    timing = &measured;
    QElapsedTimer run;
    run.start();
    if (ahead) {
        player.play(&label, bytes, "gif");
    } else {
        label.setMovie(&movie);
        movie.start();
    }
    QTest::qWait(3000);
    const qint64 runNs = run.nsecsElapsed();
    timing = nullptr;
    player.stop();
    movie.stop();

    const int frames = measured.frameWallNs.size();
    QVERIFY(frames > 0);
    qint64 wall = 0;
    qint64 worst = 0;
    qint64 cpu = 0;
    for (int f = 0; f < frames; ++f) {
        wall += measured.frameWallNs[f];
        worst = qMax(worst, measured.frameWallNs[f]);
        cpu += measured.frameCpuNs[f];
    }
    qInfo("GUI a frame: mean %6.2f ms, worst %6.2f ms, CPU %6.2f ms; longest hold %6.2f ms; "
          "%5.1f frames/s; load %s -> %s",
          ms(wall / frames), ms(worst), ms(cpu / frames),
          ms(measured.longestHoldNs), frames * 1e9 / runNs, qPrintable(loadBefore),
          qPrintable(load()));
}

int main(int argc, char **argv)
{
    TimedApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    BenchWallpaperGif bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_wallpapergif.moc"
