#ifndef PICTURES_H
#define PICTURES_H

// The pictures a player picks, and what the program keeps and does for them:
// the four key picture slots (filled, emptied, played on their labels), the
// wallpaper's picture, its views and its Repeat tile, the pulse GIF
// (pulsegif.h), and the road every choice takes to get there (the decoder,
// and the requests that say which results are still wanted). The rest of
// the window sees it through its face (pictureface.h) and gives it its
// widgets and a few callbacks (PictureWidgets).
//
// The rules of that road live here, once:
// - a pick is refused (its note says why), cancelled, or chosen; a chosen
//   file goes on the road and its result is applied when it comes back;
// - a new choice for a place (a file, a supplied GIF, Cancel, Clear) makes
//   every earlier request for it stale; a request holds the file's name
//   until its job reads it, so one that goes stale before it begins reads
//   nothing, and one under way stops at its next step;
// - a picture is decoded once and that decode serves every view of it;
// - the Repeat tile is the program's own copy (rows a style sheet reads back
//   as a copy), written through the folder it holds when Repeat needs it or
//   a moment after its picture shows, made again when a temp cleaner took
//   it, named by a path that reads it through that folder, and its pixmap
//   made ahead so the sheet that names it reads nothing.

#include "aheadmovie.h"
#include "logic/checked.h"
#include "logic/picturecheck.h"
#include "logic/pictureroad.h"
#include "pictureface.h"
#include "picturedecoder.h"
#include "privatefiles.h"
#include "pulsegif.h"

#include <QByteArray>
#include <QImage>
#include <QMovie>
#include <QSize>
#include <QStringList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QObject;

class Pictures final : public PictureFace
{
public:
    explicit Pictures(QObject *context);
    // Every request goes stale first, so a decode under way stops at its next
    // step and nobody waits for it; then the folder goes.
    ~Pictures() override;
    Pictures(const Pictures &) = delete;
    Pictures &operator=(const Pictures &) = delete;

    void attach(PictureWidgets widgets) override;
    // A decoder given from outside (tests, benchmarks) decodes the wallpaper
    // animation's frames too, so that every decode goes where they look,
    // unless a frame decoder of its own is given after it.
    void setDecoder(std::unique_ptr<PictureDecoder> d) override
    {
        decoder = std::move(d);
        frameDecoder.reset();
    }
    void setFrameDecoder(std::unique_ptr<PictureDecoder> d) { frameDecoder = std::move(d); }

    bool holds(int slot) const override { return keySlots[slot].holds; }
    QMovie &movie(int slot) override { return keySlots[slot].movie; }
    QString path(int slot) const override { return keySlots[slot].path; }
    QSize fitSize(int slot) const override { return keySlots[slot].fit; }
    // The checked picture's own size (invalid: none, or a supplied GIF).
    QSize pictureSize(int slot) const;
    // How long after its picture shows the Repeat tile's file is written
    // when Repeat does not need it at once (writeTileSoon).
    static constexpr int tileWriteDelayMs = 100;
    // Whether an animation picked for the wallpaper plays.
    bool wallpaperAnimating() const { return wallpaperPlayer.isRunning(); }
    void target(int slot) override;
    void fillWithGif(int slot, const QString &resource, const QSize &size) override;
    void clear(int slot) override;
    void open(int slot) override;
    void playAtNaturalSize() override;
    void playFitted() override;

    QString wallpaperPath() const override { return wallpaper.path; }
    const QMovie &wallpaperMovie() const override { return wallpaper.movie; }
    void openWallpaper() override;
    void clearWallpaper() override;
    void repeatWallpaper() override;
    void showWallpaperView() override;
    void resetWallpaperImageCss() override;

    PulseGifState &pulseGif() override { return pulse; }
    const PulseGifState &pulseGif() const override { return pulse; }
    void openPulseGif() override;
    void clearPulseGif() override;

    QString folder() const override { return files.folder(); }

    // --- The road ---------------------------------------------------------
    using Road = std::function<pictureroad::Shown(const QByteArray &, const pictureroad::Wanted &)>;
    using Apply = std::function<void(const pictureroad::Shown &)>;

    // A new picture for the place, the file the player picked: earlier
    // requests go stale. Off the GUI thread, the file is read once within
    // `maxBytes` (logic/filebytes.h) and `road` runs on its bytes; `apply`
    // takes the result on the GUI thread (a file that does not read comes
    // as refused, with the reason), unless a later choice made it stale
    // meanwhile. Nothing waiting for the decoder holds the file's bytes, and
    // a request stale before its job begins reads nothing.
    void choose(PicturePlace place, const QString &file, qint64 maxBytes, Road road, Apply apply);

private:
    // Whether a choice for the place is on its way: asked for, neither
    // applied nor made stale yet.
    bool onItsWay(PicturePlace place) const { return pending[int(place)]; }

    // One key picture slot: Keys, Keypress, Highlight, Mouseover.
    struct KeySlot
    {
        bool holds = false;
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
        // The size the slot fits its keys at.
        QSize fit = QSize(54, 54);

        bool isStill() const { return picture && picture->frames == 1; }
    };

    // The wallpaper: the file it came from, its movie (of the blank GIF a
    // cancelled pick shows), its checked picture and what one decode of a
    // still picture shows at each view.
    struct Wallpaper
    {
        QString path;
        QMovie movie;
        std::optional<picturecheck::Picture> picture;
        pictureroad::WallpaperImages images;
        // The cache key of the view the label shows (0: none).
        qint64 shown = 0;
    };

    // The one road of a pick for a place: asked in `note`; a refused file
    // said there and a cancel answered by `cancelled`; a chosen file sent
    // down `road`, its result refused in `note` or given to `take`.
    void pick(PicturePlace place, QLabel *note, const QString &filter, qint64 maxBytes,
              const std::function<void()> &cancelled, Road road,
              const std::function<void(const QString &file, const pictureroad::Shown &)> &take);
    // What the place shows changed without a decode (a supplied GIF, Cancel,
    // Clear): every earlier request goes stale.
    void replaced(PicturePlace place);

    // The slot's movie at `scaled` (invalid: the picture's own size) on its
    // preview and, for Keys, on the key pictures, started.
    void playSlot(int slot, const QSize &scaled);
    void putOnAllKeys(QMovie *movie);
    // What the player picked goes into the slot: a picture that passed the
    // road, or after a cancel the blank GIF (none).
    void fillSlot(int slot, const QString &file, const pictureroad::Shown *shown);
    // The slot's picture and frames let go of.
    void forgetSlotPicture(KeySlot &state);
    // The largest label a slot's movie goes on.
    QSize largestKeyPicture() const;

    // The wallpaper lets go of its picture, its views, its tile, any picture
    // on its way and its animation; `path` is what it names instead.
    void forgetWallpaper(const QString &path);
    void takeWallpaperPicture(const QString &file, const pictureroad::Shown &shown);
    // The image part of the sheet while Repeat is chosen: the tile, written
    // (again) when it is not there.
    void refreshRepeatTile();
    pictureroad::WallpaperView wallpaperView() const;
    // The one place the wallpaper's animation starts and stops: `bytes`
    // played on its label (each next frame decoded off the GUI thread), the
    // blank GIF a cancelled pick shows, and the label's animation stopped
    // and let go of.
    void playWallpaperAnimation(const QByteArray &bytes, const QByteArray &format);
    void playBlankWallpaper();
    void stopWallpaperAnimation();

    void takePulseGif(const QString &file, const QByteArray &bytes, const QImage &firstFrame);

    // --- The Repeat tile ---------------------------------------------------
    // The tile file of the wallpaper's picture (pictureshow::tileBytes) and
    // its pixels in a pixmap's format, kept in memory; its file is written
    // when Repeat needs it or a moment after the picture shows
    // (writeTileSoon), whichever comes first. None clears it.
    void setTile(const QByteArray &bytes, const QImage &image);
    bool hasTile() const { return !tileBytes.isEmpty(); }
    // The path a style sheet names the tile by: its file written (or written
    // again) through the folder the program holds, and read through it;
    // empty when there is no tile. Refused, with the reason, when no
    // temporary folder takes the file, or when the path through the held
    // folder does not read it (a system without /proc): a path by the
    // folder's name could read what someone else put there. The pixmap of
    // the path is filed in the pixmap cache, so the sheet that names it
    // reads nothing.
    Checked<QString> tilePath();
    // The tile's file written in an event of its own a moment from now,
    // unless Repeat needed it first (the tile then is whichever is current).
    void writeTileSoon();
    // Lets go of the files of earlier tiles that `sheet` (the label's style
    // sheet) no longer names.
    void releaseTilesUnnamedBy(const QString &sheet);

    PictureWidgets w;
    KeySlot keySlots[4];
    Wallpaper wallpaper;
    PulseGifState pulse;
    std::unique_ptr<PictureDecoder> decoder;
    // The wallpaper animation's frames decode on a thread of their own, so
    // that a choice being decoded (up to a second of a costly file) never
    // holds a frame back.
    std::unique_ptr<PictureDecoder> frameDecoder;
    PictureRequests requests;
    // What plays an animation picked for the wallpaper: its frames decoded
    // ahead on the frame decoder, so that a frame of the window's size costs
    // the GUI thread a pixmap, not a decode.
    AheadMovie wallpaperPlayer{[this]() -> PictureDecoder & {
        return frameDecoder ? *frameDecoder : *decoder;
    }};
    QObject *context;
    bool pending[int(PicturePlace::Count)] = {};
    // The sheet a Repeat click laid while the wallpaper's picture was on its
    // way: when the picture lands under that same sheet, Repeat lays it, as
    // it would have had the picture come at once. A new choice forgets it.
    QString sheetAwaitingWallpaper;
    QByteArray tileBytes;
    QImage tileImage;
    QString tileFile; // the kept file of tileBytes, once written
    // Files of earlier tiles, kept while the label's sheet may name them.
    QStringList earlierTileFiles;
    PrivateFiles files;
};

#endif
