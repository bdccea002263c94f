#include "picturedecoder.h"

#include "pictureroad/picturesource.h"
#include "pictureroad/pictureroad.h"

#include <QFutureInterface>
#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>


namespace {

std::atomic<int> jobsUnderWay{0};

// The threads of decoders that were closed with a job under way. The job
// stops at its next step; a program that ends normally (a test) lets it
// finish before the thread goes, the game itself ends without waiting.
class Abandoned
{
public:
    static void keep(QThreadPool *pool)
    {
        static Abandoned abandoned;
        const std::lock_guard<std::mutex> lock(abandoned.mutex);
        abandoned.pools.push_back(pool);
    }
    ~Abandoned()
    {
        for (QThreadPool *pool : pools) {
            pool->waitForDone();
            delete pool;
        }
    }

private:
    std::mutex mutex;
    std::vector<QThreadPool *> pools;
};

} // namespace

QtPictureDecoder::QtPictureDecoder() : pool(new QThreadPool)
{
    // A thread for each job under way, so that one held in a read queues no
    // other; the pool's threads are used again once their job ends. Bounded
    // only so that reads held for good (a hung disk) cannot take every
    // thread the system has: past that many, a job waits for one to end.
    pool->setMaxThreadCount(64);
}

QtPictureDecoder::~QtPictureDecoder()
{
    // Jobs not begun never run; the one under way, if any, is not waited
    // for: it holds nothing of the decoder's, and its result goes nowhere.
    pool->clear();
    if (pool->waitForDone(0)) {
        delete pool;
        return;
    }
    Abandoned::keep(pool);
}

bool QtPictureDecoder::anyUnderWay()
{
    return jobsUnderWay.load() > 0;
}

void QtPictureDecoder::endIfDecoding(int code)
{
    if (!anyUnderWay())
        return;
    std::fflush(nullptr);
    std::_Exit(code);
}

void QtPictureDecoder::run(QObject *context, Job job, Done done)
{
    // The watcher lives and dies with the context: once the context is
    // gone, nothing is told.
    auto *watcher = new QFutureWatcher<pictureroad::PlaceViews>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, done, open = std::weak_ptr<bool>(open)] {
                         const pictureroad::PlaceViews shown = watcher->result();
                         watcher->deleteLater();
                         // A decoder closed since has no one to tell.
                         if (!open.expired())
                             done(shown);
                     });
    watcher->setFuture(QtConcurrent::run(pool, [job = std::move(job)] {
        ++jobsUnderWay;
        pictureroad::PlaceViews shown = job();
        --jobsUnderWay;
        return shown;
    }));
}

int PictureDecoder::runHere(const Job &job, const Done &done, const std::function<bool()> &deliver)
{
    const pictureroad::PlaceViews shown = job();
    if (deliver())
        done(shown);
    return shown.decodes;
}

void PictureDecoder::read(QObject *context, Read read, ReadDone done)
{
    // The result goes from the read's thread to the GUI thread beside a
    // future that tells the GUI thread it is there; the watcher lives and
    // dies with the context.
    auto result = std::make_shared<std::optional<Checked<PictureSource>>>();
    QFutureInterface<void> reading;
    reading.reportStarted();
    auto *watcher = new QFutureWatcher<void>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, result, done = std::move(done),
                      open = std::weak_ptr<bool>(readsOpen)] {
                         watcher->deleteLater();
                         if (open.expired() || !*result)
                             return;
                         // Nothing here keeps the bytes once they are handed on.
                         const Checked<PictureSource> file = *std::move(*result);
                         result->reset();
                         done(file);
                     });
    watcher->setFuture(reading.future());
    // Detached: neither the decoder's close nor the program's end waits for
    // a read, which may never come back from the kernel.
    // Counted under way before its thread starts, so that a quit that comes
    // first never finds it uncounted.
    ++jobsUnderWay;
    try {
        std::thread([reading, result, read = std::move(read)]() mutable {
            *result = read();
            --jobsUnderWay;
            reading.reportFinished();
        }).detach();
    } catch (const std::system_error &) {
        --jobsUnderWay;
        *result = Checked<PictureSource>::refused(
            QStringLiteral("the system has no thread left."));
        reading.reportFinished();
    }
}

struct PictureRequests::Ticket::State
{
    std::atomic<quint64> picture[int(PicturePlace::Count)] = {};
    std::atomic<bool> closed{false};
};

bool PictureRequests::Ticket::wanted() const
{
    if (!state || state->closed)
        return false;
    return state->picture[place] == picture;
}

PictureRequests::PictureRequests() : state(std::make_shared<Ticket::State>())
{
}

PictureRequests::~PictureRequests()
{
    state->closed = true;
}

PictureRequests::Ticket PictureRequests::choose(PicturePlace place)
{
    Ticket ticket;
    ticket.state = state;
    ticket.place = int(place);
    ticket.picture = ++state->picture[ticket.place];
    return ticket;
}
