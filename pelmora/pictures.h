#ifndef PICTURES_H
#define PICTURES_H

// The pictures a player picks, and what the program keeps for them: the four
// key picture slots (one struct each), the wallpaper's picture, its views and
// its Repeat tile, the uploaded pulse GIF's bytes, and the road every choice
// takes to get there (the decoder, and the requests that say which results
// are still wanted).
//
// The rules of that road live here, once:
// - a new choice for a place (a file, a supplied GIF, Cancel, Clear) makes
//   every earlier request for it stale; a request holds the file's name
//   until its job reads it, so one that goes stale before it begins reads
//   nothing, and one under way stops at its next step;
// - a picture is decoded once and that decode serves every view of it;
// - the Repeat tile is the program's own copy (rows a style sheet reads back
//   as a copy), written through the folder it holds only when Repeat needs it, made again when a temp cleaner took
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
    // A new picture for the place, the file the player picked: earlier
    // requests go stale. Off the GUI thread, the file is read once within
    // `maxBytes` (logic/filebytes.h) and `road` runs on its bytes; `apply`
    // takes the result on the GUI thread (a file that does not read comes
    // as refused, with the reason), unless a later choice made it stale
    // meanwhile. Nothing waiting for the decoder holds the file's bytes, and
    // a request stale before its job begins reads nothing.
    void choose(PicturePlace place, const QString &file, qint64 maxBytes, Road road, Apply apply);
    // What the place shows changed without a decode (a supplied GIF, Cancel,
    // Clear, a result applied): every earlier request goes stale.
    void replaced(PicturePlace place);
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
    // The tile file of the wallpaper's picture (pictureshow::tileBytes),
    // kept in memory until Repeat needs its file; none clears it.
    void setTile(const QByteArray &bytes);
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
    std::unique_ptr<PictureDecoder> decoder;
    PictureRequests requests;
    QObject *context;
    bool pending[int(PicturePlace::Count)] = {};
    QString sheetAwaitingWallpaper;
    QByteArray tileBytes;
    QString tileFile; // the kept file of tileBytes, once written
    // Files of earlier tiles, kept while the label's sheet may name them.
    QStringList earlierTileFiles;
    PrivateFiles files;
};

#endif
