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
//   every earlier request for it stale; a chosen file is read on a thread
//   of its own that nothing waits for (a read that never ends holds no
//   later choice), its bytes then wait for the decoder where a later choice
//   lets go of them at once, and a decode under way stops at its next step;
// - a picture is decoded once and that decode serves every view of it;
// - the Repeat tile is the program's own copy (rows a style sheet reads back
//   as a copy), made off the GUI thread and written through the folder it
//   holds only when Repeat asks for it (clicked, or checked as the picture
//   lands), laid once it is written, made again when a temp cleaner took
//   it, named by a path that reads it through that folder: the sheet reads
//   those stored rows as Qt's BMP reader reads any file (a window-sized
//   tile's read costs about what making its pixmap does).

#include "aheadmovie.h"
#include "logic/checked.h"
#include "pictureroad/picturecheck.h"
#include "pictureroad/pictureroad.h"
#include "pictureface.h"
#include "picturedecoder.h"
#include "privatefiles.h"
#include "pulsegif.h"

#include <QByteArray>
#include <QImage>
#include <QMovie>
#include <QPixmap>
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
    using Road = std::function<pictureroad::PlaceViews(const PictureSource &, const pictureroad::Wanted &)>;
    using Apply = std::function<void(const pictureroad::PlaceViews &)>;

    // A new picture for the place, the file the player picked: earlier
    // requests go stale. The file is opened and read through once within
    // `maxBytes` (openPictureHere) apart, on a thread of its own (the
    // decoder's read step), and `road` runs on the opened file on a thread
    // of the decoder's, reading it again as it asks (each read asking first
    // whether the choice is still wanted), held by no other choice's road;
    // `apply`
    // takes the result on the GUI thread (a file that does not read comes
    // as refused, with the reason), unless a later choice made it stale
    // meanwhile. A read stale before it begins reads nothing; one that
    // goes stale while it reads is dropped when it ends, and holds nothing
    // of a later choice's road meanwhile. A file waiting for the decoder is
    // let go of as soon as a later choice is made.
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
              const std::function<void(const QString &file, const pictureroad::PlaceViews &)> &take);
    // What the place shows changed without a decode (a supplied GIF, Cancel,
    // Clear): every earlier request goes stale.
    void replaced(PicturePlace place);
    // The opened file of a choice still wanted goes to the decoder, and its
    // result to `land`.
    void runRoad(PicturePlace place, const PictureRequests::Ticket &ticket,
                const PictureSource &file, const Road &road, const Apply &apply);
    // A choice's result, still wanted, applied; for the wallpaper, a Repeat
    // clicked while it was on its way lays what shows now.
    void land(PicturePlace place, const pictureroad::PlaceViews &shown, const Apply &apply);

    // The slot's movie at `scaled` (invalid: the picture's own size) on its
    // preview and, for Keys, on the key pictures, started.
    void playSlot(int slot, const QSize &scaled);
    void putOnAllKeys(QMovie *movie);
    // What the player picked goes into the slot: a picture that passed the
    // road, or after a cancel the blank GIF (none).
    void fillSlot(int slot, const QString &file, const pictureroad::PlaceViews *shown);
    // The slot's picture and frames let go of.
    void forgetSlotPicture(KeySlot &state);
    // The largest label a slot's movie goes on.
    QSize largestKeyPicture() const;

    // The wallpaper lets go of its picture, its views, its tile, any picture
    // on its way and its animation; `path` is what it names instead.
    void forgetWallpaper(const QString &path);
    void takeWallpaperPicture(const QString &file, const pictureroad::PlaceViews &shown);
    // The image part of the sheet while Repeat is chosen: the tile's file,
    // which stands; or the note why Repeat lays no picture.
    void nameTile();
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
    // The tile of the wallpaper's picture as decoded (none clears it), kept
    // in memory; its file is made of it only when Repeat asks for it. A
    // write under way is of another tile now: its result is dropped.
    void setTile(const QImage &image);
    bool hasTile() const { return !tileImage.isNull(); }
    // Whether the tile's file is there to be named: written, and made again
    // where a temp cleaner took it. When it cannot be, it is to be written
    // anew.
    bool tileFileStands();
    // The tile's file made: its bytes (pictureviews::tileBytes), its file
    // (written through a hold on the private folder, PrivateFiles::reserve)
    // and its pixels in a pixmap's format off the GUI thread, on the decoder,
    // then kept on the GUI thread (PrivateFiles::adopt) and named by the
    // sheet's image part; laid too when `lay`
    // (a Repeat click), unless something laid another sheet since. A new
    // tile, a new choice for the wallpaper or Repeat turned off meanwhile
    // makes the write stale: it writes and lays nothing. A write already
    // under way for the tile is not asked again; a click makes it lay.
    void writeTile(bool lay);
    void tileMade(const PrivateFiles::Reserved &file, const QByteArray &bytes);
    // The path a style sheet names the tile's written file by, read through
    // the folder the program holds; a file a temp cleaner took is written
    // again first. Refused, with the reason, when no temporary folder took
    // the file, or when the path through the held folder does not read it
    // (a system without /proc): a path by the
    // folder's name could read what someone else put there.
    Checked<QString> tilePath();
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
    // The file opened for each place's choice while it waits for the
    // decoder: a job holds it only while it runs, so a later choice lets go
    // of it (and its descriptor) at once.
    std::shared_ptr<PictureSource> waiting[int(PicturePlace::Count)];
    // What plays an animation picked for the wallpaper: its frames decoded
    // ahead on the frame decoder, so that a frame of the window's size costs
    // the GUI thread a pixmap, not a decode.
    AheadMovie wallpaperPlayer{[this]() -> PictureDecoder & {
        return frameDecoder ? *frameDecoder : *decoder;
    }};
    QObject *context;
    bool pending[int(PicturePlace::Count)] = {};
    // The sheet a Repeat click laid (or found, its tile's write under way)
    // while the wallpaper's picture was on its way: when the picture lands
    // under that same sheet, Repeat lays it, as it would have had the
    // picture come at once. A new choice forgets it, unless the tile Repeat
    // asked for was still being written: then Repeat lays the new picture.
    QString sheetAwaitingWallpaper;
    QImage tileImage;
    QString tileFile;   // the tile's kept file, once written
    // The tile's write: its tickets (staled by a new tile, a new choice for
    // the wallpaper, Repeat off), whether one is under way, whether it lays
    // the sheet once written, and the sheet it lays over.
    PictureRequests tileWrites;
    bool tileWriting = false;
    bool layWrittenTile = false;
    QString sheetAskingTile;
    // The note that said why Repeat lays no picture, while it may show.
    QString tileNote;
    // Files of earlier tiles, kept while the label's sheet may name them.
    QStringList earlierTileFiles;
    PrivateFiles files;
};

#endif
