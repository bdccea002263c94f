#include "picturedecoder.h"

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent>

QtPictureDecoder::QtPictureDecoder()
{
    pool.setMaxThreadCount(1);
}

QtPictureDecoder::~QtPictureDecoder()
{
    // Jobs not begun never run; the one under way ends (its results go
    // nowhere), so that nothing it holds outlives the decoder.
    pool.clear();
    pool.waitForDone();
}

void QtPictureDecoder::run(QObject *context, Job job, Done done)
{
    // The watcher lives and dies with the context: once the context is
    // gone, nothing is told.
    auto *watcher = new QFutureWatcher<pictureroad::Shown>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done] {
        const pictureroad::Shown shown = watcher->result();
        watcher->deleteLater();
        done(shown);
    });
    watcher->setFuture(QtConcurrent::run(&pool, std::move(job)));
}

struct PictureRequests::Ticket::State
{
    std::atomic<quint64> picture[int(PicturePlace::Count)] = {};
    std::atomic<quint64> view[int(PicturePlace::Count)] = {};
    std::atomic<bool> closed{false};
};

bool PictureRequests::Ticket::wanted() const
{
    if (!state || state->closed)
        return false;
    return state->picture[place] == picture && (!isView || state->view[place] == view);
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

PictureRequests::Ticket PictureRequests::view(PicturePlace place)
{
    Ticket ticket;
    ticket.state = state;
    ticket.place = int(place);
    ticket.picture = state->picture[ticket.place];
    ticket.view = ++state->view[ticket.place];
    ticket.isView = true;
    return ticket;
}
