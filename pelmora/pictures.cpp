#include "pictures.h"

#include "logic/filebytes.h"

#include <QFileInfo>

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
}

void Pictures::choose(PicturePlace place, const QString &file, qint64 maxBytes, Road road,
                      Apply apply)
{
    replaced(place);
    if (place == PicturePlace::Wallpaper)
        sheetAwaitingWallpaper.clear();
    const PictureRequests::Ticket ticket = requests.choose(place);
    pending[int(place)] = true;
    decoder->run(
        context,
        [ticket, file, maxBytes, road = std::move(road)] {
            if (!ticket.wanted())
                return pictureroad::Shown();
            const Checked<QByteArray> bytes = filebytes::read(file, maxBytes);
            pictureroad::Shown shown;
            if (!bytes)
                shown.whyNot = bytes.whyNot();
            if (!bytes || !ticket.wanted())
                return shown;
            return road(*bytes, [&ticket] { return ticket.wanted(); });
        },
        [this, place, ticket, apply = std::move(apply)](const pictureroad::Shown &shown) {
            if (!ticket.wanted())
                return;
            pending[int(place)] = false;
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

void Pictures::setTile(const QByteArray &bytes)
{
    if (!tileFile.isEmpty())
        earlierTileFiles << tileFile;
    tileFile.clear();
    tileBytes = bytes;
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
        tileFile = files.keep(tileBytes, QStringLiteral(".bmp"));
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
