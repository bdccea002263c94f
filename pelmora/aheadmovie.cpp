#include "aheadmovie.h"

#include "pictureroad/pictureroad.h"
#include "pictureroad/pictureviews.h"

#include <QBuffer>
#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <utility>

namespace {

// The bytes a stream reads, failing every read once its play is stale: a
// decode no longer wanted stops at its next read.
class WantedBuffer : public QBuffer
{
public:
    explicit WantedBuffer(std::function<bool()> wanted) : wanted(std::move(wanted)) {}

protected:
    qint64 readData(char *data, qint64 most) override
    {
        if (!wanted())
            return -1;
        return QBuffer::readData(data, most);
    }

private:
    std::function<bool()> wanted;
};

// A frame over stretched contents as the label lays a movie's frame there:
// scaled to the contents without smoothing (a label smooths a pixmap it
// stretches, but not a movie's frame).
QImage stretchedOver(const QImage &image, const QSize &contents)
{
    return image.scaled(contents, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

struct AheadMovie::Frame
{
    QImage image; // as decoded, in a pixmap's format
    // Stretched over the contents `layout` names, when it stretches them to
    // another size than the frame's (null otherwise).
    QImage laid;
    Layout layout;
    int delay = 0;
    // No frame: the last loop ended, or a frame did not decode.
    bool end = false;

    // The image for a label of `now` layout.
    QImage imageFor(const Layout &now)
    {
        if (!now.stretched || image.size() == now.contents || now.contents.isEmpty())
            return image;
        if (laid.isNull() || layout != now) {
            laid = stretchedOver(image, now.contents);
            layout = now;
        }
        return laid;
    }
};

// Reads the frames as a QMovie that caches none reads them, one call at a
// time (a job of the decoder): the same reader calls in the same order, so
// the frames, their delays, the loops and the end are the movie's.
class AheadMovie::Stream
{
public:
    Stream(const QByteArray &bytes, const QByteArray &format, std::function<bool()> wanted)
        : format(format), device(std::move(wanted))
    {
        device.setData(bytes);
        device.open(QIODevice::ReadOnly);
        reader = std::make_unique<QImageReader>(&device, format);
    }

    // The next frame the movie shows, or the end.
    Frame next()
    {
        // An end is followed by the first frame again, which reads or fails:
        // two reads at most.
        for (int read = 0; read < 2; ++read) {
            Frame frame;
            const Read what = frameAt(nextFrame, &frame);
            if (what == Read::Failed)
                break;
            if (what == Read::Image) {
                currentFrame = nextFrame++;
                return frame;
            }
            // The end of a pass: how many more the movie plays is read at
            // the end of the first (-1: for ever).
            if (firstPass) {
                if (nextFrame == 0)
                    break;
                passesLeft = reader->loopCount();
                firstPass = false;
            }
            if (passesLeft == 0)
                break;
            if (passesLeft != -1)
                --passesLeft;
            nextFrame = 0;
        }
        Frame end;
        end.end = true;
        return end;
    }

private:
    enum class Read { Image, End, Failed };

    Read frameAt(int number, Frame *frame)
    {
        if (readAll && number > greatestFrame)
            return number == greatestFrame + 1 ? Read::End : Read::Failed;
        if (number != currentFrame + 1 && !reader->jumpToImage(number)) {
            if (number != 0)
                return Read::Failed;
            // Back to the first frame: a new reader from the start, as the
            // movie makes one.
            reader = std::make_unique<QImageReader>(&device, format);
            (void)reader->canRead();
            device.seek(0);
        }
        if (reader->canRead()) {
            const QImage image = reader->read();
            if (image.isNull())
                return Read::Failed;
            greatestFrame = qMax(greatestFrame, number);
            frame->image = image;
            frame->delay = reader->nextImageDelay();
            return Read::Image;
        }
        if (number == 0)
            return Read::Failed;
        readAll = true;
        return Read::End;
    }

    QByteArray format;
    WantedBuffer device;
    std::unique_ptr<QImageReader> reader;
    // The movie's counts: the frame shown, the one to read, the last one
    // read, the passes left after the first.
    int currentFrame = 0;
    int nextFrame = 0;
    int greatestFrame = -1;
    int passesLeft = -1;
    bool firstPass = true;
    bool readAll = false;
};

AheadMovie::AheadMovie(DecoderOf decoder, Schedule schedule)
    : decoder(std::move(decoder)), schedule(std::move(schedule))
{
}

AheadMovie::~AheadMovie()
{
    // A decode under way stops at its next read; its result goes nowhere.
    *playing = 0;
}

void AheadMovie::play(QLabel *to, const QByteArray &bytes, const QByteArray &format)
{
    stop();
    label = to;
    label->installEventFilter(this);
    *playing = ++plays;
    stream = std::make_shared<Stream>(
        bytes, format, [playing = playing, play = plays] { return playing->load() == play; });
    running = true;
    // The first frame shows as soon as it is decoded.
    isDue = true;
    ask();
}

void AheadMovie::stop()
{
    *playing = 0;
    if (label)
        label->removeEventFilter(this);
    label = nullptr;
    stream.reset();
    current.reset();
    ready.reset();
    shownKey = 0;
    running = false;
    asking = false;
    isDue = false;
    atEnd = false;
}

AheadMovie::Layout AheadMovie::layoutNow() const
{
    Layout layout;
    if (!label)
        return layout;
    layout.stretched = label->hasScaledContents();
    const int margin = label->margin();
    layout.contents = label->contentsRect().adjusted(margin, margin, -margin, -margin).size();
    return layout;
}

void AheadMovie::ask()
{
    if (!running || asking || ready || atEnd)
        return;
    asking = true;
    const quint64 play = plays;
    // The job fills its own frame; only values cross threads. It holds the
    // stream only while it runs, so a stop lets go of the bytes at once
    // even while the job waits for the decoder.
    auto out = std::make_shared<Frame>();
    decoder().run(
        this,
        [stream = std::weak_ptr<Stream>(stream), layout = layoutNow(), out] {
            pictureroad::PlaceViews shown;
            const std::shared_ptr<Stream> held = stream.lock();
            if (!held)
                return shown;
            *out = held->next();
            if (out->end)
                return shown;
            ++shown.decodes;
            out->image = pictureviews::inPixmapFormat(out->image);
            out->imageFor(layout);
            return shown;
        },
        [this, play, out](const pictureroad::PlaceViews &) { landed(play, std::move(*out)); });
}

void AheadMovie::landed(quint64 play, Frame frame)
{
    if (play != plays || !running)
        return;
    asking = false;
    if (frame.end)
        atEnd = true;
    else
        ready = std::make_unique<Frame>(std::move(frame));
    if (isDue) {
        if (ready)
            show(std::move(*std::exchange(ready, nullptr)));
        else
            finish();
    }
    ask();
}

void AheadMovie::due(quint64 play)
{
    if (play != plays || !running)
        return;
    isDue = true;
    if (ready)
        show(std::move(*std::exchange(ready, nullptr)));
    else if (atEnd)
        finish();
    // Otherwise the frame shows when its decode lands.
}

void AheadMovie::show(Frame frame)
{
    current = std::make_unique<Frame>(std::move(frame));
    isDue = false;
    lay();
    const quint64 play = plays;
    const int delay = current->delay;
    if (schedule) {
        schedule(delay, [self = QPointer<AheadMovie>(this), play] {
            if (self)
                self->due(play);
        });
    } else {
        QTimer::singleShot(delay, this, [this, play] { due(play); });
    }
    ask();
}

void AheadMovie::lay()
{
    if (!label || !current)
        return;
    shownLayout = layoutNow();
    // Already in the pixmap's format: the pixmap shares the image.
    const QPixmap pixmap =
        QPixmap::fromImage(current->imageFor(shownLayout), Qt::NoOpaqueDetection);
    shownKey = pixmap.cacheKey();
    label->setPixmap(pixmap);
}

void AheadMovie::finish()
{
    // As a movie at its end: the label keeps the last frame (laid again
    // when its layout changes); nothing else is kept.
    running = false;
    stream.reset();
    ready.reset();
}

bool AheadMovie::eventFilter(QObject *watched, QEvent *event)
{
    // A label stretched, let be or resized since it was given the frame it
    // shows gets the frame laid anew before it paints, as a movie's frame
    // is laid at each paint.
    if (event->type() == QEvent::Paint && watched == label && current
        && label->pixmap(Qt::ReturnByValue).cacheKey() == shownKey && layoutNow() != shownLayout)
        lay();
    return QObject::eventFilter(watched, event);
}
