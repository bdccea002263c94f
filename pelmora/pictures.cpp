#include "pictures.h"

#include "forms/formkit.h"
#include "pictureroad/picturesource.h"
#include "pictureroad/gifcheck.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QRadioButton>

#include <utility>

Pictures::Pictures(QObject *context)
    : decoder(std::make_unique<QtPictureDecoder>()),
      frameDecoder(std::make_unique<QtPictureDecoder>()), context(context)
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
    waiting[int(place)].reset();
}

void Pictures::choose(PicturePlace place, const QString &file, qint64 maxBytes, Road road,
                      Apply apply)
{
    // A Repeat whose tile is still being written lays the new picture once
    // it lands, never the one it replaces.
    const bool tileAsked = place == PicturePlace::Wallpaper && tileWriting && layWrittenTile;
    replaced(place);
    if (place == PicturePlace::Wallpaper) {
        sheetAwaitingWallpaper = tileAsked ? sheetAskingTile : QString();
        tileWrites.replaced(PicturePlace::Wallpaper);
        tileWriting = false;
    }
    const PictureRequests::Ticket ticket = requests.choose(place);
    pending[int(place)] = true;
    // The read runs apart from every decode: a file that never answers holds
    // its own thread, never the decoder's, a later choice or the quit.
    decoder->read(
        context,
        [ticket, file, maxBytes]() -> Checked<PictureSource> {
            if (!ticket.wanted())
                return refusal<PictureSource>(QString());
            // This is a thread of its own: nothing waits for it.
            return openPictureHere(file, maxBytes);
        },
        [this, place, ticket, road = std::move(road),
         apply = std::move(apply)](const Checked<PictureSource> &opened) {
            if (!ticket.wanted())
                return;
            if (opened) {
                runRoad(place, ticket, *opened, road, apply);
                return;
            }
            pictureroad::PlaceViews refused;
            refused.whyNot = opened.whyNot();
            land(place, refused, apply);
        });
}

void Pictures::runRoad(PicturePlace place, const PictureRequests::Ticket &ticket,
                      const PictureSource &file, const Road &road, const Apply &apply)
{
    auto held = std::make_shared<PictureSource>(file);
    waiting[int(place)] = held;
    decoder->run(
        context,
        [ticket, road, file = std::weak_ptr<PictureSource>(held)] {
            const std::shared_ptr<PictureSource> own = file.lock();
            if (!own || !ticket.wanted())
                return pictureroad::PlaceViews();
            return road(*own, [&ticket] { return ticket.wanted(); });
        },
        [this, place, ticket, apply](const pictureroad::PlaceViews &shown) {
            if (ticket.wanted())
                land(place, shown, apply);
        });
}

void Pictures::land(PicturePlace place, const pictureroad::PlaceViews &shown, const Apply &apply)
{
    pending[int(place)] = false;
    waiting[int(place)].reset();
    if (place != PicturePlace::Wallpaper) {
        apply(shown);
        return;
    }
    const QString repeatSheet = std::exchange(sheetAwaitingWallpaper, QString());
    apply(shown);
    // A Repeat clicked while the picture was on its way lays what shows now
    // (the new picture, or the one a refused file left), unless something
    // laid another sheet since.
    if (!repeatSheet.isEmpty() && w.repeatYes && w.repeatYes->isChecked()
        && w.wallpaper->styleSheet() == repeatSheet)
        repeatWallpaper();
}

void Pictures::setTile(const QImage &image)
{
    tileWrites.replaced(PicturePlace::Wallpaper);
    tileWriting = false;
    if (!tileFile.isEmpty())
        earlierTileFiles << tileFile;
    tileFile.clear();
    tileImage = image;
}

bool Pictures::tileFileStands()
{
    if (tileFile.isEmpty())
        return false;
    if (files.keeps(tileFile) && files.restore())
        return true;
    earlierTileFiles << tileFile;
    tileFile.clear();
    return false;
}

// A window-sized tile's bytes, its file and its pixmap's pixels are made on
// the decoder, the file written through a hold on the private folder taken
// here; the GUI thread only records the file as kept (writing it again only
// when the folder went or moved meanwhile), and only when Repeat asks.
void Pictures::writeTile(bool lay)
{
    if (tileWriting) {
        if (lay) {
            layWrittenTile = true;
            sheetAskingTile = w.wallpaper->styleSheet();
        }
        return;
    }
    const PictureRequests::Ticket ticket = tileWrites.choose(PicturePlace::Wallpaper);
    tileWriting = true;
    layWrittenTile = lay;
    sheetAskingTile = w.wallpaper->styleSheet();
    const PrivateFiles::Reserved file = files.reserve(QStringLiteral(".bmp"));
    decoder->run(
        context,
        [ticket, image = tileImage, file] {
            pictureroad::PlaceViews made;
            if (!ticket.wanted())
                return made;
            made.tile = pictureviews::tileBytes(image);
            if (!ticket.wanted())
                return pictureroad::PlaceViews();
            PrivateFiles::writeReserved(file, made.tile);
            if (!ticket.wanted())
                return pictureroad::PlaceViews();
            return made;
        },
        [this, ticket, file](const pictureroad::PlaceViews &made) {
            if (ticket.wanted())
                tileMade(file, made.tile);
        });
}

void Pictures::tileMade(const PrivateFiles::Reserved &file, const QByteArray &bytes)
{
    tileWriting = false;
    tileFile = files.adopt(file, bytes);
    nameTile();
    if (!layWrittenTile || !w.repeatYes->isChecked()
        || w.wallpaper->styleSheet() != sheetAskingTile)
        return;
    const bool awaited = !sheetAwaitingWallpaper.isEmpty()
                         && sheetAwaitingWallpaper == w.wallpaper->styleSheet();
    w.wallpaper->setStyleSheet(w.wallpaperSheet(*w.wallpaperImageCss));
    if (awaited)
        sheetAwaitingWallpaper = w.wallpaper->styleSheet();
    w.align();
    releaseTilesUnnamedBy(w.wallpaper->styleSheet());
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
    if (tileFile.isEmpty())
        return Checked<QString>::refused(
            QStringLiteral("its copy cannot be written to any temporary folder."));
    QString held = files.heldPath(tileFile);
    // A temp cleaner took the file since it was written: written again. A
    // path through the held folder that still reads nothing is this
    // system's (no /proc).
    if (!held.isEmpty() && !QFileInfo(held).isReadable()) {
        if (!files.restore())
            return Checked<QString>::refused(
                QStringLiteral("its copy cannot be written to any temporary folder."));
        tileFile = files.pathNow(tileFile);
        held = files.heldPath(tileFile);
    }
    const QFileInfo info(held);
    if (held.isEmpty() || !info.isReadable())
        return Checked<QString>::refused(
            QStringLiteral("its copy cannot be read back safely on this system."));
    return held;
}

namespace {

const QString blankGif = QStringLiteral(":/new/prefix1/blank.gif");
const QString pictureFilter = QStringLiteral("Images(*bmp *.gif *.jpg *.png)");
const QString pulseFilter = QStringLiteral("Images(*.gif)");
const QString blueBorder = QStringLiteral("border: 1px solid blue;");
const QString blackBorder = QStringLiteral("border: 1px solid black;");

using picturecheck::keyWidth;

PicturePlace placeOf(int slot)
{
    return PicturePlace(int(PicturePlace::Keys) + slot);
}

// The fit size of a built-in picture (the blank GIF), which needs no bounds.
QSize fittedBuiltInSize(const QString &path)
{
    const QSize size = QImageReader(path).size();
    if (!size.isValid() || size.width() <= 0)
        return QSize(0, 0);
    return QSize(keyWidth, qMax(1, qRound(double(size.height()) * keyWidth / size.width())));
}

// The image part of the wallpaper's style sheet. The path is quoted; a path
// that could end the quote or escape from it names no picture.
QString wallpaperImageCssFor(const QString &path)
{
    bool plain = !path.contains(QLatin1Char('"')) && !path.contains(QLatin1Char('\\'));
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            plain = false;
    }
    return QStringLiteral("background-image: url(\"") + (plain ? path : QString())
        + QStringLiteral("\");");
}

// The nine places a wallpaper's still picture may be laid at, each decoded
// for by the one decode of its choice.
const QList<Qt::Alignment> wallpaperAlignments = {
    Qt::AlignLeft,
    Qt::AlignHCenter | Qt::AlignTop,
    Qt::AlignRight | Qt::AlignTop,
    Qt::AlignLeft | Qt::AlignVCenter,
    Qt::AlignCenter,
    Qt::AlignRight | Qt::AlignVCenter,
    Qt::AlignLeft | Qt::AlignBottom,
    Qt::AlignHCenter | Qt::AlignBottom,
    Qt::AlignRight | Qt::AlignBottom,
};

// The Keys slot's picture shows on all key pictures; a cancelled Keys dialog
// keeps its picture where it is and only stops the readers using it.
bool onAllKeys(int slot)
{
    return slot == PictureFace::Keys;
}

// The wallpaper's views in the format a pixmap keeps, converted here, off
// the GUI thread, so that a click that shows one only shares its pixels.
// The Repeat tile stays as decoded (mostly a share of the part laid at the
// top left): its file is made of it, each pixel as the picture has it, only
// when Repeat asks for it (writeTile).
void inPixmapFormats(pictureroad::PlaceViews &shown)
{
    for (QPair<QRect, QImage> &part : shown.wallpaper.parts)
        part.second = pictureviews::inPixmapFormat(part.second);
    shown.wallpaper.stretched = pictureviews::inPixmapFormat(shown.wallpaper.stretched);
}

} // namespace

std::unique_ptr<PictureFace> makePictures(QObject *context)
{
    return std::make_unique<Pictures>(context);
}

void Pictures::attach(PictureWidgets widgets)
{
    w = std::move(widgets);
    wallpaperPlayer.setSchedule([this](int ms, std::function<void()> fn) {
        w.schedule(ms, QStringLiteral("wallpaperFrame"), std::move(fn));
    });
}

// --- The one road of a pick ----------------------------------------------------

void Pictures::pick(PicturePlace place, QLabel *note, const QString &filter, qint64 maxBytes,
                    const std::function<void()> &cancelled, Road road,
                    const std::function<void(const QString &, const pictureroad::PlaceViews &)> &take)
{
    const QString file = w.pick(note, filter);
    if (file.isEmpty()) {
        // A picture still on its way stays away.
        replaced(place);
        cancelled();
        return;
    }
    // What the place shows stays until the new picture is read, checked and
    // decoded; a refused one changes nothing and says why.
    choose(place, file, maxBytes, std::move(road),
           [note, file, take](const pictureroad::PlaceViews &shown) {
               if (!shown.taken()) {
                   formkit::showNote(note, picturecheck::refusedNote(shown.whyNot));
                   return;
               }
               take(file, shown);
           });
}

// --- Key picture slots -----------------------------------------------------------

QSize Pictures::pictureSize(int slot) const
{
    const KeySlot &state = keySlots[slot];
    return state.picture ? state.picture->size : QSize();
}

void Pictures::putOnAllKeys(QMovie *movie)
{
    for (QLabel *picture : qAsConst(w.keyImages))
        picture->setMovie(movie);
    for (QLabel *picture : qAsConst(w.keyImages))
        picture->show();
}

QSize Pictures::largestKeyPicture() const
{
    QSize largest(0, 0);
    for (const QLabel *picture : qAsConst(w.keyImages))
        largest = largest.expandedTo(picture->size());
    for (const PictureWidgets::SlotWidgets &slot : w.keySlots)
        largest = largest.expandedTo(slot.preview->size());
    return largest;
}

void Pictures::playSlot(int slot, const QSize &scaled)
{
    KeySlot &state = keySlots[slot];
    // A still picture of the player's plays its frame for that size, both
    // made by the one decode of its choice.
    if (state.isStill())
        pictureviews::playBytes(state.movie, scaled.isValid() ? state.fitFrame : state.naturalFrame,
                               "png");
    state.movie.setScaledSize(scaled);
    w.keySlots[slot].preview->setMovie(&state.movie);
    if (onAllKeys(slot))
        putOnAllKeys(&state.movie);
    state.movie.start();
}

void Pictures::forgetSlotPicture(KeySlot &state)
{
    state.picture.reset();
    state.fitFrame.clear();
    state.naturalFrame.clear();
}

void Pictures::fillSlot(int slot, const QString &file, const pictureroad::PlaceViews *shown)
{
    KeySlot &state = keySlots[slot];
    if (shown) {
        state.path.clear();
        state.movie.stop();
        state.holds = true;
        state.fit = picturecheck::fittedToKeyWidth(shown->picture.size);
        state.picture = shown->picture;
        state.fitFrame = shown->frame;
        state.naturalFrame = shown->naturalFrame;
        // An animation plays its checked bytes; a still picture its frames,
        // both made by its one decode, so its bytes are let go of.
        if (state.isStill())
            state.picture->bytes = QByteArray();
        else
            pictureviews::playBytes(state.movie, shown->picture.bytes, shown->picture.format);
    } else {
        state.holds = false;
        state.fit = fittedBuiltInSize(blankGif);
        forgetSlotPicture(state);
        pictureviews::playFile(state.movie, blankGif);
    }
    w.keySlots[slot].preview->clear();
    state.movie.stop();
    state.path = file;
    playSlot(slot, state.fit);
    if (slot == Highlight)
        w.relightGold();
    w.radioNone->setChecked(true);
}

void Pictures::target(int slot)
{
    w.keySlots[slot].targetRadio->setChecked(true);
    for (int s = Keys; s <= Mouseover; ++s) {
        if (s != slot)
            w.keySlots[s].targetRadio->setChecked(false);
    }
    for (int s = Keys; s <= Mouseover; ++s)
        w.keySlots[s].line->setVisible(s == slot);
    for (int s = Keys; s <= Mouseover; ++s)
        w.keySlots[s].line->setStyleSheet(s == slot ? blueBorder : blackBorder);
    for (int s = Keys; s <= Mouseover; ++s)
        w.keySlots[s].preview->setStyleSheet(s == slot ? blueBorder : blackBorder);

    w.clearSlot(slot);

    // With "None" (or no GIF) checked the slot stays as the clear left it.
    if (!w.radioNone->isChecked()) {
        for (const PictureWidgets::SuppliedGif &gif : qAsConst(w.suppliedGifs)) {
            if (gif.radio->isChecked()) {
                fillWithGif(slot, gif.resource, gif.size);
                break;
            }
        }
    }
    if (onAllKeys(slot))
        w.allChangeColorBack();
}

void Pictures::fillWithGif(int slot, const QString &resource, const QSize &size)
{
    KeySlot &state = keySlots[slot];
    replaced(placeOf(slot));
    forgetSlotPicture(state);
    state.holds = true;
    state.path = resource;
    pictureviews::playFile(state.movie, resource);
    playSlot(slot, size.isValid() ? size : QSize(-1, -1));
}

void Pictures::clear(int slot)
{
    KeySlot &state = keySlots[slot];
    // A picture still on its way to the slot stays away.
    replaced(placeOf(slot));
    w.keySlots[slot].preview->clear();
    state.path.clear();
    state.movie.stop();
    forgetSlotPicture(state);
    state.holds = false;
    if (onAllKeys(slot)) {
        for (QLabel *picture : qAsConst(w.keyImages))
            picture->hide();
    }
}

void Pictures::open(int slot)
{
    for (int s = Keys; s <= Mouseover; ++s)
        w.keySlots[s].folderLine->setVisible(s == slot);
    for (int s = Keys; s <= Mouseover; ++s)
        w.keySlots[s].line->hide();
    w.keySlots[slot].folderLine->setStyleSheet(blueBorder);
    for (int s = Keys; s <= Mouseover; ++s)
        w.keySlots[s].preview->setStyleSheet(s == slot ? blueBorder : blackBorder);

    // Every key picture lays its picture centred; a picture no larger than
    // the window stays whole.
    const pictureroad::KeyView view{largestKeyPicture(), w.wallpaper->size()};
    pick(
        placeOf(slot), w.picturesNote, pictureFilter, picturecheck::maxFileBytes,
        [this, slot] {
            if (onAllKeys(slot)) {
                // The Keys picture stays where it is; the readers just stop
                // using it.
                keySlots[slot].holds = false;
                w.radioNone->setChecked(true);
            } else {
                fillSlot(slot, blankGif, nullptr);
            }
        },
        [view](const PictureSource &file, const pictureroad::Wanted &wanted) {
            return pictureroad::forKey(file, view, wanted);
        },
        [this, slot](const QString &file, const pictureroad::PlaceViews &shown) {
            fillSlot(slot, file, &shown);
        });
}

void Pictures::playAtNaturalSize()
{
    for (int s = Keys; s <= Mouseover; ++s) {
        if (holds(s))
            playSlot(s, QSize(-1, -1));
    }
}

void Pictures::playFitted()
{
    for (int s = Keys; s <= Mouseover; ++s) {
        if (holds(s))
            playSlot(s, keySlots[s].fit);
    }
}

// --- Wallpaper -------------------------------------------------------------------

pictureroad::WallpaperView Pictures::wallpaperView() const
{
    const QLabel *label = w.wallpaper;
    const int margin = label->margin();
    return {label->size(),
            label->contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin)).size()};
}

void Pictures::playWallpaperAnimation(const QByteArray &bytes, const QByteArray &format)
{
    stopWallpaperAnimation();
    wallpaperPlayer.play(w.wallpaper, bytes, format);
}

void Pictures::playBlankWallpaper()
{
    stopWallpaperAnimation();
    pictureviews::playFile(wallpaper.movie, blankGif);
    w.wallpaper->setMovie(&wallpaper.movie);
    wallpaper.movie.start();
}

void Pictures::stopWallpaperAnimation()
{
    // Stopped, and the bytes it played let go.
    wallpaperPlayer.stop();
    pictureviews::playFile(wallpaper.movie, QString());
}

void Pictures::showWallpaperView()
{
    const std::optional<picturecheck::Picture> &picture = wallpaper.picture;
    if (!picture || picture->frames != 1)
        return;
    const QLabel *label = w.wallpaper;
    const QImage image = wallpaper.images.shown(picture->size, wallpaperView(), label->alignment(),
                                                label->hasScaledContents());
    if (image.cacheKey() == wallpaper.shown)
        return;
    w.wallpaper->setPixmap(QPixmap::fromImage(image));
    wallpaper.shown = image.cacheKey();
}

void Pictures::resetWallpaperImageCss()
{
    *w.wallpaperImageCss = wallpaperImageCssFor(wallpaper.path);
}

// When the tile cannot be written or read back safely, the picture still
// shows as the label's own, Repeat lays no picture, and the note says so and
// why.
void Pictures::nameTile()
{
    const Checked<QString> path = tilePath();
    if (!path) {
        tileNote = QStringLiteral("The picture is shown, but \"Repeat\" lays no picture: ")
                   + path.whyNot();
        formkit::showNote(w.picturesNote, tileNote);
    } else if (!tileNote.isEmpty()) {
        // Repeat lays the tile now: the note that said it did not goes,
        // unless another note took its place since.
        if (w.picturesNote->text() == tileNote)
            formkit::clearNote(w.picturesNote);
        tileNote.clear();
    }
    *w.wallpaperImageCss = wallpaperImageCssFor(path ? *path : QString());
}

// Its Repeat tile is the program's own copy of the part of the picture that a
// tile laid from the label's top left shows, never the player's file:
// written once the picture is taken when Repeat is chosen (laid by the next
// Repeat click), otherwise when Repeat asks for it.
void Pictures::takeWallpaperPicture(const QString &file, const pictureroad::PlaceViews &shown)
{
    wallpaper.picture = shown.picture;
    wallpaper.images = shown.wallpaper;
    wallpaper.path = file;
    setTile(shown.tileImage);
    *w.wallpaperImageCss = wallpaperImageCssFor(QString());
    if (w.repeatYes->isChecked() && hasTile())
        writeTile(false);
    picturecheck::Picture &picture = *wallpaper.picture;
    if (picture.frames == 1) {
        // Shown as decoded, every view made by its one decode: the bytes and
        // whatever the movie played are let go of.
        picture.bytes = QByteArray();
        stopWallpaperAnimation();
        wallpaper.shown = 0;
        showWallpaperView();
    } else {
        // An animation within the window's size plays as it is.
        playWallpaperAnimation(picture.bytes, picture.format);
    }
    releaseTilesUnnamedBy(w.wallpaper->styleSheet());
    w.wallpaperLine->setStyleSheet(blueBorder);
}

void Pictures::forgetWallpaper(const QString &path)
{
    replaced(PicturePlace::Wallpaper);
    sheetAwaitingWallpaper.clear();
    wallpaper.picture.reset();
    wallpaper.images = {};
    wallpaper.shown = 0;
    setTile(QImage());
    wallpaper.path = path;
    // A later "Repeat" lays no tile of the picture forgotten.
    *w.wallpaperImageCss = wallpaperImageCssFor(path);
    stopWallpaperAnimation();
}

void Pictures::openWallpaper()
{
    const pictureroad::WallpaperView view = wallpaperView();
    pick(
        PicturePlace::Wallpaper, w.picturesNote, pictureFilter, picturecheck::maxFileBytes,
        [this] {
            forgetWallpaper(blankGif);
            releaseTilesUnnamedBy(w.wallpaper->styleSheet());
            playBlankWallpaper();
            w.wallpaperLine->setStyleSheet(blueBorder);
        },
        [view](const PictureSource &file, const pictureroad::Wanted &wanted) {
            pictureroad::PlaceViews shown =
                pictureroad::forWallpaper(file, view, wallpaperAlignments, wanted);
            inPixmapFormats(shown);
            return shown;
        },
        [this](const QString &file, const pictureroad::PlaceViews &shown) {
            takeWallpaperPicture(file, shown);
        });
}

void Pictures::clearWallpaper()
{
    // Nothing left to show at the position that the repeat choice applies,
    // and nothing on its way any more.
    forgetWallpaper(QString());
    w.repeatNo->setChecked(true);
    repeatWallpaper();
    w.wallpaper->clear();
    w.wallpaperLine->setStyleSheet(blackBorder);
}

void Pictures::repeatWallpaper()
{
    if (w.repeatYes->isChecked()) {
        // The tile's file is written first (off the GUI thread but for the
        // write itself): the sheet is laid once it is there.
        const bool laidNow = !hasTile() || tileFileStands();
        if (laidNow) {
            if (hasTile())
                nameTile();
            w.wallpaper->setStyleSheet(w.wallpaperSheet(*w.wallpaperImageCss));
        } else {
            writeTile(true);
        }
        if (onItsWay(PicturePlace::Wallpaper))
            sheetAwaitingWallpaper = w.wallpaper->styleSheet();
        if (laidNow)
            w.align();
    }
    if (w.repeatNo->isChecked()) {
        // A tile still being written is wanted no more.
        tileWrites.replaced(PicturePlace::Wallpaper);
        tileWriting = false;
        w.wallpaper->setStyleSheet(
            w.wallpaperSheet(QStringLiteral("background-repeat: no-repeat;")));
        w.align();
    }
    releaseTilesUnnamedBy(w.wallpaper->styleSheet());
}

// --- Pulse GIF -------------------------------------------------------------------

// The uploaded pulse GIF is taken: the preview, the measuring player and the
// 94 pulse players all read its checked bytes, never the file again.
void Pictures::takePulseGif(const QString &file, const QByteArray &bytes, const QImage &firstFrame)
{
    pulse.take(file, bytes, firstFrame);
    w.pulsePreview->setMovie(&pulse.previewMovie());
    pulse.previewMovie().start();
    w.useUploaded->setEnabled(true);
    w.useUploaded->setChecked(true);
    w.useUploadedPulse();
}

void Pictures::openPulseGif()
{
    // Read once within the bound, checked and its first frame decoded off
    // the GUI thread, like every picture a player picks. A GIF that is
    // refused changes nothing: the uploaded GIF, its players and its preview
    // stay as they were.
    pick(
        PicturePlace::Pulses, w.pulsesNote, pulseFilter, gifcheck::maxFileBytes,
        [this] { takePulseGif(QString(), QByteArray(), QImage()); },
        [](const PictureSource &file, const pictureroad::Wanted &wanted) {
            return pictureroad::forPulses(file, wanted);
        },
        [this](const QString &file, const pictureroad::PlaceViews &shown) {
            takePulseGif(file, shown.picture.bytes, shown.image);
        });
}

void Pictures::clearPulseGif()
{
    // An upload still on its way stays away.
    replaced(PicturePlace::Pulses);
    pulse.clear();
    w.pulsePreview->clear();
}
