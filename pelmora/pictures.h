#ifndef PICTURES_H
#define PICTURES_H

// The pictures a player picks, and what the program keeps for them: the four
// key picture slots (one struct each), the wallpaper's picture, its views and
// its Repeat tile, the uploaded pulse GIF's bytes, and the road every choice
// takes to get there (the decoder, the requests that say which results are
// still wanted, the bytes waiting for a decode).
//
// The rules of that road live here, once:
// - a new choice for a place (a file, a supplied GIF, Cancel, Clear) makes
//   every earlier request for it stale; a stale request that has not begun
//   lets go of its bytes at once, and one under way stops at its next step;
// - a picture is decoded once and that decode serves every view of it;
// - the Repeat tile is the program's own copy, written through the folder
//   it holds only when Repeat needs it, made again when a temp cleaner took
//   it, and named by a path that reads it through that folder.
//
// The window (pelmora_pictures.cpp, pelmora_pulses.cpp) puts what comes back
// on its labels and keeps the names the forms and the theme files use as
// references into this owner.

#include "logic/checked.h"
#include "logic/picturecheck.h"
#include "logic/pictureroad.h"
#include "picturedecoder.h"
#include "privatefiles.h"

#include <QByteArray>
#include <QMovie>
#include <QStringList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QObject;

class Pictures
{
public:
    // One key picture slot: Keys, Keypress, Highlight, Mouseover.
    struct KeySlot
    {
        // "1" while the slot holds a picture, "0" when empty.
        QString flag = QStringLiteral("0");
        // The file the picture came from, or the supplied GIF's resource.
        QString path;
        // What the slot's labels play.
        QMovie movie;
        // The checked picture of the player's file (none for a supplied GIF).
        std::optional<picturecheck::Picture> picture;
        // A still picture as its movie's one frame, at the fit size and at
        // its own size.
        QByteArray fitFrame;
        QByteArray naturalFrame;

        bool isStill() const { return picture && picture->frames == 1; }
    };

    explicit Pictures(QObject *context);
    // Every request goes stale first, so a decode under way stops at its next
    // step and nobody waits for it; then the folder goes.
    ~Pictures();
    Pictures(const Pictures &) = delete;
    Pictures &operator=(const Pictures &) = delete;

    KeySlot keySlots[4];
    // The size each slot fits its keys, in the order of the slots.
    int slotFitSize[4][2] = {{54, 54}, {54, 54}, {54, 54}, {54, 54}};

    // The wallpaper: the file it came from, its movie, its checked picture
    // and what one decode of a still picture shows at each view.
    QString wallpaperPath;
    QMovie wallpaperMovie;
    std::optional<picturecheck::Picture> wallpaperPicture;
    // What one decode of a still picture shows at each of the label's views.
    pictureroad::WallpaperImages wallpaperImages;
    // The cache key of the one of them the label shows (0: none).
    qint64 wallpaperShown = 0;
    // The wallpaper lets go of its picture, its views and its tile, and of
    // any picture on its way.
    void forgetWallpaper();
    // The uploaded pulse GIF's checked bytes, which its players read.
    QByteArray pulseGifBytes;

    // --- The road ---------------------------------------------------------
    using Road = std::function<pictureroad::Shown(const QByteArray &, const pictureroad::Wanted &)>;
    using Apply = std::function<void(const pictureroad::Shown &)>;

    void setDecoder(std::unique_ptr<PictureDecoder> d) { decoder = std::move(d); }
    // A new picture for the place: earlier requests go stale; `road` runs on
    // `bytes` off the GUI thread and `apply` takes its result on it, unless a
    // later choice made it stale meanwhile. The bytes are let go of as soon as
    // the request is stale, whether or not its decode has begun.
    void choose(PicturePlace place, const QByteArray &bytes, Road road, Apply apply);
    // What the place shows changed without a decode (a supplied GIF, Cancel,
    // Clear, a result applied): every earlier request goes stale.
    void replaced(PicturePlace place);
    // The bytes held by requests whose decode has not ended.
    qint64 bytesWaiting() const;
    // Whether a choice for the place is on its way: asked for, neither
    // applied nor made stale yet.
    bool onItsWay(PicturePlace place) const { return pending[int(place)]; }

    // --- A Repeat laid while the wallpaper's picture is on its way --------
    // The sheet a Repeat click laid while the wallpaper's picture was on its
    // way: when the picture lands under that same sheet, Repeat lays it, as
    // it would have had the picture come at once. A new choice forgets it.
    void repeatLaidMeanwhile(const QString &sheet) { sheetAwaitingWallpaper = sheet; }
    // The sheet remembered, forgotten once asked.
    QString takeSheetAwaitingWallpaper() { return std::exchange(sheetAwaitingWallpaper, QString()); }

    // --- The Repeat tile ---------------------------------------------------
    // The tile of the wallpaper's picture (a compressed PNG), kept in memory
    // until Repeat needs its file; none clears it.
    void setTile(const QByteArray &png);
    bool hasTile() const { return !tileBytes.isEmpty(); }
    // The path a style sheet names the tile by: its file written (or written
    // again) through the folder the program holds, and read through it;
    // empty when there is no tile. Refused, with the reason, when no
    // temporary folder takes the file, or when the path through the held
    // folder does not read it (a system without /proc): a path by the
    // folder's name could read what someone else put there.
    Checked<QString> tilePath();
    // Lets go of the files of earlier tiles that `sheet` (the label's style
    // sheet) no longer names.
    void releaseTilesUnnamedBy(const QString &sheet);
    // The program's own folder of pictures (empty before a tile is written).
    QString folder() const { return files.folder(); }

private:
    struct Waiting;

    // Declared first, so gone last: a decode that is still under way when
    // the owner goes reads its bytes from a request it shares.
    std::unique_ptr<PictureDecoder> decoder;
    PictureRequests requests;
    QObject *context;
    // Per place, the request whose bytes wait for its decode.
    std::shared_ptr<Waiting> waiting[int(PicturePlace::Count)];
    // Every request that a job may still hold, to count what they hold.
    mutable std::vector<std::weak_ptr<Waiting>> requestsMade;
    bool pending[int(PicturePlace::Count)] = {};
    QString sheetAwaitingWallpaper;
    QByteArray tileBytes;
    QString tileFile; // the kept file of tileBytes, once written
    // Files of earlier tiles, kept while the label's sheet may name them.
    QStringList earlierTileFiles;
    PrivateFiles files;
};

#endif
