#ifndef PICTUREDECODER_H
#define PICTUREDECODER_H

// The seam that reads and decodes the pictures a player picks, off the GUI
// thread, for the window, which gives it the file's read and the road of its
// bytes and applies what comes back. A read runs apart from the decodes, on
// a thread of its own that nothing waits for: a file that never answers (a
// FIFO put in its place, a disk that hangs) holds its own thread and no
// later choice, decode or quit. Whatever a file costs, the window keeps
// answering: a road of
// pictureroad/pictureroad.h (the check of the bytes, the decode at the size shown)
// runs where it does not hold the GUI thread, and only its result, values
// such as QImage and QByteArray, comes back to the GUI thread, where the
// window makes pixmaps and movies of it. In tests the road runs at once, so
// a test sees the picture right after the choice, and so does a read.
//
// The window asks for one result per place a picture goes (PictureRequests):
// the picture shown there stays until the new one is ready, and a result
// that a later choice for the same place, or a closed window, made stale is
// dropped.

#include "logic/checked.h"

#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

class QObject;
class PictureSource;
namespace pictureroad {
struct PlaceViews;
}

class PictureDecoder
{
public:
    using Job = std::function<pictureroad::PlaceViews()>;
    using Done = std::function<void(const pictureroad::PlaceViews &)>;
    using Read = std::function<Checked<PictureSource>()>;
    using ReadDone = std::function<void(const Checked<PictureSource> &)>;

    virtual ~PictureDecoder() = default;
    // Runs job, then done with its result on the GUI thread unless `context`
    // is gone by then. The job may run on another thread: it touches nothing
    // but the values it holds.
    virtual void run(QObject *context, Job job, Done done) = 0;
    // Runs `read` (a picked file opened and read through) apart from every job and every
    // other read, on a thread of its own that nothing ever waits for, then
    // `done` with its result on the GUI thread unless `context` or the
    // decoder is gone by then. A read that never ends holds its thread and
    // nothing else; its result, should it come, goes nowhere once the
    // decoder is gone. The read touches nothing but the values it holds.
    virtual void read(QObject *context, Read read, ReadDone done);

    // Runs `job` where it is called, then `done` with its result when
    // `deliver` says so once the job ended (its context still there): what
    // a decoder that runs its jobs at once does (the tests' fake). The
    // pictures the job decoded.
    static int runHere(const Job &job, const Done &done, const std::function<bool()> &deliver);

private:
    // Lives as long as the decoder: a read that ends later tells no one.
    std::shared_ptr<bool> readsOpen = std::make_shared<bool>(true);
};

// The program's decoder: each job on a thread of its own pool, begun as it
// is asked, so that a job held in a read (a slow or hung disk) holds no later
// job, of its place or another: the later one runs on another thread. A job
// made stale stops at its next step or read; one held in a read ends when the
// read comes back, and its result goes nowhere. Each place has at most one
// wanted job at a time (a later choice makes the earlier stale), so what runs
// beside it is stopping. Closing waits for nothing: jobs not begun are
// dropped, and one under way ends on its own (its request is stale by then)
// and goes nowhere.
class QtPictureDecoder : public PictureDecoder
{
public:
    QtPictureDecoder();
    ~QtPictureDecoder() override;
    void run(QObject *context, Job job, Done done) override;

    // Whether a job or a read of any decoder of the program is under way: a
    // quitting program that is done with everything else ends without
    // waiting for it.
    static bool anyUnderWay();
    // A program done with everything else ends at once with `code` while a
    // decode or a read is under way, so that it waits for none; otherwise it
    // returns.
    static void endIfDecoding(int code);

private:
    QThreadPool *pool;
    // Lives as long as the decoder: a result that comes later goes nowhere.
    std::shared_ptr<bool> open = std::make_shared<bool>(true);
};

// The places a picture goes, each with its own latest request.
enum class PicturePlace { Keys, Keypress, Highlight, Mouseover, Wallpaper, Pulses, Count };

// Which results the window still wants. A choice for a place (a picked file,
// a supplied GIF, a cancel, a clear) makes every earlier request for it
// stale (one decode serves every view of a picture, so a view asks for
// none). Jobs hold the state too, to stop early once stale; once the window
// is gone, nothing is wanted.
class PictureRequests
{
public:
    // What a request holds to ask whether its result is still wanted.
    class Ticket
    {
    public:
        bool wanted() const;

    private:
        friend class PictureRequests;
        struct State;
        std::shared_ptr<const State> state;
        int place = 0;
        quint64 picture = 0;
    };

    PictureRequests();
    ~PictureRequests();
    PictureRequests(const PictureRequests &) = delete;
    PictureRequests &operator=(const PictureRequests &) = delete;

    // A new picture for the place: every earlier request for it goes stale.
    Ticket choose(PicturePlace place);
    // What the place shows changed without a decode (a supplied GIF, a
    // cancel, a clear, a result applied): every earlier request goes stale.
    void replaced(PicturePlace place) { choose(place); }

private:
    std::shared_ptr<Ticket::State> state;
};

#endif
