#include "pictures.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

// The bytes of a request, until its decode takes them or the request goes
// stale, whichever comes first; shared by the owner and the job.
struct Pictures::Waiting
{
    QMutex mutex;
    QByteArray bytes;

    QByteArray take()
    {
        const QMutexLocker lock(&mutex);
        return std::exchange(bytes, QByteArray());
    }
    qint64 size()
    {
        const QMutexLocker lock(&mutex);
        return bytes.size();
    }
};

Pictures::Pictures(QObject *context)
    : decoder(std::make_unique<QtPictureDecoder>()), context(context)
{
}

Pictures::~Pictures()
{
    for (int place = 0; place < int(PicturePlace::Count); ++place)
        replaced(PicturePlace(place));
}

void Pictures::replaced(PicturePlace place)
{
    requests.replaced(place);
    pending[int(place)] = false;
    // Bytes that no decode took yet go now, not when the decoder reaches
    // their request.
    std::shared_ptr<Waiting> &bytes = waiting[int(place)];
    if (bytes) {
        bytes->take();
        bytes.reset();
    }
}

void Pictures::choose(PicturePlace place, const QByteArray &bytes, Road road, Apply apply)
{
    replaced(place);
    if (place == PicturePlace::Wallpaper)
        sheetAwaitingWallpaper.clear();
    const PictureRequests::Ticket ticket = requests.choose(place);
    pending[int(place)] = true;
    auto held = std::make_shared<Waiting>();
    held->bytes = bytes;
    waiting[int(place)] = held;
    requestsMade.push_back(held);
    decoder->run(
        context,
        [ticket, held, road = std::move(road)] {
            const QByteArray taken = held->take();
            if (taken.isEmpty() || !ticket.wanted())
                return pictureroad::Shown();
            return road(taken, [&ticket] { return ticket.wanted(); });
        },
        [this, place, ticket, held, apply = std::move(apply)](const pictureroad::Shown &shown) {
            if (waiting[int(place)] == held)
                waiting[int(place)].reset();
            if (ticket.wanted())
                apply(shown);
        });
}

void Pictures::forgetWallpaper()
{
    replaced(PicturePlace::Wallpaper);
    sheetAwaitingWallpaper.clear();
    wallpaperPicture.reset();
    wallpaperImages = {};
    wallpaperShown = 0;
    setTile(QByteArray());
}

qint64 Pictures::bytesWaiting() const
{
    qint64 total = 0;
    for (auto request = requestsMade.begin(); request != requestsMade.end();) {
        if (const std::shared_ptr<Waiting> held = request->lock()) {
            total += held->size();
            ++request;
        } else {
            request = requestsMade.erase(request);
        }
    }
    return total;
}

void Pictures::setTile(const QByteArray &png)
{
    if (!tileFile.isEmpty())
        earlierTileFiles << tileFile;
    tileFile.clear();
    tileBytes = png;
}

void Pictures::releaseTilesUnnamedBy(const QString &sheet)
{
    for (auto file = earlierTileFiles.begin(); file != earlierTileFiles.end();) {
        const QString held = files.heldPath(*file);
        if (!held.isEmpty() && sheet.contains(held)) {
            ++file;
            continue;
        }
        files.release(*file);
        file = earlierTileFiles.erase(file);
    }
}

Checked<QString> Pictures::tilePath()
{
    if (tileBytes.isEmpty())
        return QString();
    // A temp cleaner may have taken the folder or the file since: what is
    // gone is written again before the sheet names it.
    if (tileFile.isEmpty() || !files.keeps(tileFile) || !files.restore()) {
        if (!tileFile.isEmpty())
            earlierTileFiles << tileFile;
        tileFile = files.keep(tileBytes, QStringLiteral(".png"));
        if (tileFile.isEmpty())
            return Checked<QString>::refused(
                QStringLiteral("its copy cannot be written to any temporary folder."));
    }
    const QString held = files.heldPath(tileFile);
    if (held.isEmpty() || !QFileInfo(held).isReadable())
        return Checked<QString>::refused(
            QStringLiteral("its copy cannot be read back safely on this system."));
    return held;
}
