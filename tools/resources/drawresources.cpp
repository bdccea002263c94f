// drawresources OUTDIR FRAMEDIR
// Draws the program's compiled-in pictures and sounds into OUTDIR and the
// frames of its GIF animations into FRAMEDIR (make-all turns them into GIFs).
#include "draw.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace draw {

namespace {
// Set by setOutput. Every save function builds its paths from these folders, so setOutput must run
// before any picture is saved.
QString outputDir;
QString framesDir;

// Any failure to write stops the whole run with status 1 after printing the reason.
[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "drawresources: %s\n", qPrintable(what));
    std::exit(1);
}
} // namespace

void setOutput(const QString &outDir, const QString &frameDir)
{
    outputDir = outDir;
    framesDir = frameDir;
    if (!QDir().mkpath(outputDir) || !QDir().mkpath(framesDir))
        fail("cannot create the output folders");
    // saveGif appends to gifs.txt, so the list from an earlier run is removed first. Otherwise it
    // would collect duplicate lines.
    QFile::remove(framesDir + "/gifs.txt");
}

void savePng(const QImage &image, const QString &name)
{
    if (!image.save(outputDir + "/" + name, "PNG", 9))
        fail("cannot write " + name);
}

void saveGif(const QString &name, const QVector<QImage> &frames, int delayCs)
{
    // A single frame is refused, which is why blank.gif is written with two identical frames.
    if (frames.size() < 2)
        fail(name + ": an animation needs at least two frames");
    QString base = name;
    // Drops the last four characters, which is the ".gif" of every name passed here.
    base.chop(4);
    QStringList files;
    for (int i = 0; i < frames.size(); ++i) {
        // Frames are named base_NN.png with the index padded to two digits, for example
        // rain_07.png.
        const QString file = QString("%1/%2_%3.png").arg(framesDir, base).arg(i, 2, 10, QChar('0'));
        if (!frames[i].save(file, "PNG"))
            fail("cannot write " + file);
        files << file;
    }
    QFile manifest(framesDir + "/gifs.txt");
    if (!manifest.open(QIODevice::Append | QIODevice::Text))
        fail("cannot write the GIF list");
    // Each GIF adds one line: its name, its delay, then its frame files, all separated by spaces.
    QTextStream(&manifest) << name << ' ' << delayCs << ' ' << files.join(' ') << '\n';
}

void saveWav(const QString &name, const QVector<float> &left, const QVector<float> &right)
{
    const quint32 channels = 2, rate = 44100, bits = 16;
    const quint32 frameCount = quint32(left.size());
    // Four bytes per frame, so one second of 44100 frames takes 176400 bytes. Only left.size() is
    // counted, so right must hold at least as many samples.
    const quint32 dataBytes = frameCount * channels * bits / 8;
    QFile file(outputDir + "/" + name);
    if (!file.open(QIODevice::WriteOnly))
        fail("cannot write " + name);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after its first 8 bytes: 36 bytes of header fields plus the
    // sample data.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    // A 16-byte PCM format block: byte rate 44100 × 4 = 176400 and block align 4.
    out << quint32(16) << quint16(1) << quint16(channels) << rate << quint32(rate * channels * bits / 8)
        << quint16(channels * bits / 8) << quint16(bits);
    out.writeRawData("data", 4);
    out << dataBytes;
    // Each sample is clamped to [−1, 1], then scaled and rounded to ±32767, so out-of-range input
    // saturates instead of wrapping.
    auto sample = [](float v) { return qint16(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); };
    for (quint32 i = 0; i < frameCount; ++i)
        out << sample(left[int(i)]) << sample(right[int(i)]);
}

QImage canvas(int w, int h, const QColor &fill)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void antialias(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QVector<QImage> frames(int n, int w, int h, const std::function<void(QPainter &, double)> &paint,
                       const QColor &fill)
{
    QVector<QImage> out;
    for (int i = 0; i < n; ++i) {
        QImage image = canvas(w, h, fill);
        QPainter p(&image);
        antialias(p);
        // t = i/n never reaches 1. For a painter with period 1, the frame at t = 1 would repeat
        // frame 0, so it is not drawn.
        paint(p, double(i) / n);
        // Painting is ended before the image is added to the list.
        p.end();
        out << image;
    }
    return out;
}

QImage lettering(int w, int h, const QString &text, const Lettering &style)
{
    QFont font(style.family);
    // The text is laid out at 100 px and then scaled, so the requested size does not affect the
    // fit.
    font.setPixelSize(100);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // For example, a 59 px high title gets a margin of 4.72 px; very low boxes keep at least 2 px.
    const double margin = std::max(2.0, h * 0.08);
    // Uses the smaller of the two ratios, so the text fits both ways and keeps its proportions.
    const double scale = std::min((w - 2 * margin) / box.width(), (h - 2 * margin) / box.height());
    // QTransform steps apply to points in reverse order: first the text's centre moves to the
    // origin, then it is scaled, then it moves to the canvas centre.
    QTransform placing;
    placing.translate(w / 2.0, h / 2.0);
    placing.scale(scale, scale);
    placing.translate(-box.center().x(), -box.center().y());
    const QPainterPath shape = placing.map(path);

    QImage image = canvas(w, h);
    QPainter p(&image);
    antialias(p);
    const double shadow = std::max(1.0, h / 30.0);
    // The shadow is filled first, offset down and right by at least 1 px, so the letters cover all
    // of it except its offset edge.
    p.fillPath(shape.translated(shadow, shadow), QColor(0, 0, 0, 90));
    const QRectF area = shape.boundingRect();
    if (style.rainbow) {
        QLinearGradient g(area.left(), 0, area.right(), 0);
        const QColor colours[] = {"#e0201c", "#f08a00", "#e8c800", "#28a028", "#1c64d8", "#8a2ed0"};
        for (int i = 0; i < 6; ++i)
            g.setColorAt(i / 5.0, colours[i]);
        p.fillPath(shape, g);
    } else {
        QLinearGradient g(0, area.top(), 0, area.bottom());
        g.setColorAt(0, style.top);
        g.setColorAt(1, style.bottom);
        p.fillPath(shape, g);
    }
    p.strokePath(shape, QPen(style.outline, std::max(0.8, h / 45.0)));
    p.end();
    return image;
}

void arrow(QPainter &p, QPointF tail, QPointF head, double shaft, double headWidth, double headLength,
           const QColor &fill, const QColor &outline)
{
    const QLineF line(tail, head);
    const double length = line.length();
    QPainterPath path;
    // The arrow is built lying along +x from the origin, with its length taken from tail to head,
    // before being moved into place.
    path.moveTo(0, -shaft / 2);
    path.lineTo(length - headLength, -shaft / 2);
    path.lineTo(length - headLength, -headWidth / 2);
    path.lineTo(length, 0);
    path.lineTo(length - headLength, headWidth / 2);
    path.lineTo(length - headLength, shaft / 2);
    path.lineTo(0, shaft / 2);
    path.closeSubpath();
    QTransform t;
    t.translate(tail.x(), tail.y());
    // QLineF::angle counts degrees anticlockwise. With y pointing down, rotating by its negative
    // turns the x axis onto the line from tail to head.
    t.rotate(-line.angle());
    // save/restore leaves the caller's pen and brush as they were.
    p.save();
    p.setPen(QPen(outline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(t.map(path));
    p.restore();
}

} // namespace draw

int main(int argc, char *argv[])
{
    // Offscreen: the generator needs fonts and painting, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen when the application object is built, so the variable has to
    // be set before this line.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: drawresources OUTDIR FRAMEDIR\n");
        // Wrong usage exits with status 2, distinct from the status 1 of a failed write.
        return 2;
    }
    // setOutput runs before any of the painters, which all write through the folders it sets.
    draw::setOutput(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    draw::paintPictures();
    draw::paintAnimations();
    draw::makeSounds();
    return 0;
}
