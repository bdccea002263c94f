#ifndef AHEADMOVIE_H
#define AHEADMOVIE_H

// An animated GIF played on a label as a QMovie plays it: the same frames,
// each for the delay Qt's reader gives it (its minimum for a delay of 0 or
// 1 included), looped as many times as the movie loops it, laid by the
// label's scaled contents and alignment as the label lays a movie's frame.
//
// A QMovie decodes each frame on the GUI thread when its timer fires: a
// frame of the window's size held the window 10 to 20 ms a frame, far more
// on a busy machine. Here each next frame is decoded through the picture
// decoder (picturedecoder.h) while the current one shows, one ahead, and at
// its time the GUI thread only makes the label's pixmap of the ready image
// (already in the pixmap's format, and already at the label's size when the
// label stretches it). A frame not ready at its time leaves the current one
// showing until it lands; nothing waits for a decode, and a quitting program
// waits for none (the decoder's own rule).
//
// stop() lets go of the bytes and every frame kept at once; a frame whose
// decode lands after it (or after a newer play) is dropped, and a decode
// under way stops at its next read of the bytes.

#include "picturedecoder.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <atomic>
#include <functional>
#include <memory>

class QLabel;

class AheadMovie : public QObject
{
public:
    // The decoder a frame's decode runs on, asked each time (a window's
    // decoder may be replaced).
    using DecoderOf = std::function<PictureDecoder &()>;
    // Calls `fn` once after `ms` milliseconds on the GUI thread: a frame's
    // time. Empty: a timer of the player's own, as a QMovie's.
    using Schedule = std::function<void(int ms, std::function<void()> fn)>;

    explicit AheadMovie(DecoderOf decoder, Schedule schedule = {});
    ~AheadMovie() override;
    AheadMovie(const AheadMovie &) = delete;
    AheadMovie &operator=(const AheadMovie &) = delete;

    void setSchedule(Schedule s) { schedule = std::move(s); }

    // Plays `bytes` (of Qt's image format `format`) on `label`, from the
    // first frame, in place of whatever this player played before. The
    // label keeps what it shows until the first frame is decoded.
    void play(QLabel *label, const QByteArray &bytes, const QByteArray &format);
    // Stops playing and lets go of the bytes and the frames; the label keeps
    // the frame it shows.
    void stop();
    // Playing: begun and neither stopped nor at the end of its loops. At the
    // end, as a movie, the label keeps the last frame.
    bool isRunning() const { return running; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A decoded frame and how long it shows, and how the label lays it.
    struct Frame;
    // The label's way of laying a frame: stretched over its contents (of
    // `contents` size) or as it is.
    struct Layout
    {
        bool stretched = false;
        QSize contents;
        bool operator==(const Layout &o) const
        {
            return stretched == o.stretched && (!stretched || contents == o.contents);
        }
        bool operator!=(const Layout &o) const { return !(*this == o); }
    };
    // The frames read from the bytes, as a movie reads them.
    class Stream;

    void ask();
    void landed(quint64 play, Frame frame);
    void due(quint64 play);
    void show(Frame frame);
    void lay();
    void finish();
    Layout layoutNow() const;

    DecoderOf decoder;
    Schedule schedule;
    QPointer<QLabel> label;
    // The play the jobs and shots belong to; a newer one (or a stop) makes
    // theirs stale. Jobs read it off the GUI thread.
    std::shared_ptr<std::atomic<quint64>> playing = std::make_shared<std::atomic<quint64>>(0);
    quint64 plays = 0;
    std::shared_ptr<Stream> stream;
    // The frame shown (kept to lay it again when the label's layout
    // changes) and the one decoded ahead.
    std::unique_ptr<Frame> current;
    std::unique_ptr<Frame> ready;
    // The pixmap the label was given last, and the layout it was made for.
    qint64 shownKey = 0;
    Layout shownLayout;
    bool running = false;
    bool asking = false;  // a decode is out
    bool isDue = false;   // the frame shown has had its time
    bool atEnd = false;   // no frame follows (the last loop ended, or a frame failed)
};

#endif
