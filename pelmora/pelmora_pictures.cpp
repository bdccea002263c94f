// Pictures on the keys and the wallpaper: the four key picture slots (Keys,
// Keypress, Highlight, Mouseover), the player's own picture files, the
// wallpaper picture with its repeat, stretch and position, and X-ray vision.
//
// A file the player picks is read once; its bytes are checked and decoded at
// the size they show off the GUI thread (logic/pictureroad.h through the
// window's picture decoder), and what comes back is applied here: the
// picture shown stays until the new one is ready, a refused file changes
// nothing and says why in the panel's note. The wallpaper shows a still
// picture's decode as it is; the keys, whose labels share a slot's movie,
// play it as the movie's one frame. The repeated background is the
// program's own copy of its visible tile.
//
// The slots are one table; what differs between them (Keys shows on all 54
// key pictures, Highlight re-lights the gold highlight, a cancelled Keys
// dialog keeps its picture) is data in that table, not copied code.

#include "pelmora.h"

#include "filechooser.h"
#include "forms/formkit.h"
#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/filebytes.h"
#include "logic/picturecheck.h"
#include "logic/pictureroad.h"
#include "restyle.h"

#include <QImageReader>
#include <optional>

namespace {

const QString blankGif = QStringLiteral(":/new/prefix1/blank.gif");
const QString pictureFilter = QStringLiteral("Images(*bmp *.gif *.jpg *.png)");
const QString blueBorder = QStringLiteral("border: 1px solid blue;");
const QString blackBorder = QStringLiteral("border: 1px solid black;");
const QLatin1String slotFilled("1");
const QLatin1String slotEmpty("0");

using picturecheck::keyWidth;

enum Slot { Keys = 0, Keypress = 1, Highlight = 2, Mouseover = 3 };

// One row of the slot table: the slot's state and widgets.
struct ImageSlot
{
    Pictures::KeySlot *state;
    QLabel *preview;
    QRadioButton *targetRadio;
    QLabel *line;       // between the supplied GIFs and the preview
    QLabel *folderLine; // beside the folder icon
    QLabel *folder;
    bool onAllKeys;          // the movie is shown on all 54 key pictures
    bool cancelKeepsPicture; // a cancelled dialog only empties the flag
    bool relightsGold;       // the gold highlight shows the slot's picture
};

ImageSlot imageSlot(pelmora &w, int s)
{
    Ui_pelmora *ui = w.ui;
    Pictures::KeySlot *keySlots = w.pictures.keySlots;
    const ImageSlot table[4] = {
        {&keySlots[Keys], ui->displayKeys, ui->radioKeys, ui->radioLineKeys, ui->radioLineKeys_2,
         ui->openFolderKeys, true, true, false},
        {&keySlots[Keypress], ui->displayKeypress, ui->radioKeypress, ui->radioLineKeypress,
         ui->radioLineKeypress_2, ui->openFolderKeypress, false, false, false},
        {&keySlots[Highlight], ui->displayHighlight, ui->radioHighlight, ui->radioLineHighlight,
         ui->radioLineHighlight_2, ui->openFolderHighlight, false, false, true},
        {&keySlots[Mouseover], ui->displayMouseover, ui->radioMouseover, ui->radioLineMouseover,
         ui->radioLineMouseover_2, ui->openFolderMouseover, false, false, false},
    };
    return table[s];
}

// The supplied GIFs in the order a target selection tests their radios, with
// the size the movie is given (invalid: the GIF's own size).
struct SuppliedGif
{
    QRadioButton *Ui_pelmora::*radio;
    const char *resource;
    QSize size;
};

const SuppliedGif suppliedGifs[] = {
    {&Ui_pelmora::radioSwirl, ":/new/prefix1/swirl1.gif", QSize(54, 54)},
    {&Ui_pelmora::radioSnowFall, ":/new/prefix1/snowfall.gif", QSize(54, 54)},
    {&Ui_pelmora::radioSnow, ":/new/prefix1/snowSmall.gif", QSize()},
    {&Ui_pelmora::radioSheep, ":/new/prefix1/bouncingSheepSmall.gif", QSize(34, 54)},
    {&Ui_pelmora::radioRain, ":/new/prefix1/rain.gif", QSize()},
    {&Ui_pelmora::radioPulsingLight, ":/new/prefix1/pulsingLightSmall.gif", QSize()},
    {&Ui_pelmora::radioMarbleTransparent, ":/new/prefix1/marbleTransparentSmall.gif", QSize()},
    {&Ui_pelmora::radioKittyWalk, ":/new/prefix1/kittyWalk.gif", QSize()},
};

// The nine wallpaper positions in the order mainAlign tests them, with the
// picture in the panel that chooses each.
struct WallpaperPosition
{
    QRadioButton *Ui_pelmora::*radio;
    QLabel *Ui_pelmora::*picture;
    Qt::Alignment alignment;
};

const WallpaperPosition wallpaperPositions[] = {
    {&Ui_pelmora::leftTop, &Ui_pelmora::leftTop_2, Qt::AlignLeft},
    {&Ui_pelmora::middleTop, &Ui_pelmora::middleTop_2, Qt::AlignHCenter | Qt::AlignTop},
    {&Ui_pelmora::rightTop, &Ui_pelmora::rightTop_2, Qt::AlignRight | Qt::AlignTop},
    {&Ui_pelmora::alignLeft, &Ui_pelmora::alignLeft_2, Qt::AlignLeft | Qt::AlignVCenter},
    {&Ui_pelmora::alignCenter, &Ui_pelmora::alignCenter_2, Qt::AlignCenter},
    {&Ui_pelmora::alignRight, &Ui_pelmora::alignRight_2, Qt::AlignRight | Qt::AlignVCenter},
    {&Ui_pelmora::leftBottom, &Ui_pelmora::leftBottom_2, Qt::AlignLeft | Qt::AlignBottom},
    {&Ui_pelmora::middleBottom, &Ui_pelmora::middleBottom_2, Qt::AlignHCenter | Qt::AlignBottom},
    {&Ui_pelmora::rightBottom, &Ui_pelmora::rightBottom_2, Qt::AlignRight | Qt::AlignBottom},
};

// The fit size of a built-in picture (the blank GIF), which needs no bounds.
QSize fittedBuiltInSize(const QString &path)
{
    const QSize size = QImageReader(path).size();
    if (!size.isValid() || size.width() <= 0)
        return QSize(0, 0);
    return QSize(keyWidth, qMax(1, qRound(double(size.height()) * keyWidth / size.width())));
}

// Asks for a picture file; its bytes are read once within the bound off the
// GUI thread, and all that is checked and decoded from then on. A file that
// does not open changes nothing and the Pictures panel's note says why.
QString pickPicture(pelmora &w)
{
    return pickFileName(w.dialogs(), &w, w.ui->picturesNote,
                        {QString(), QString(), pictureFilter, true});
}

// A picture the road refused, in the Pictures panel's note.
void noteRefused(pelmora &w, const pictureroad::Shown &shown)
{
    formkit::showNote(w.ui->picturesNote, picturecheck::refusedNote(shown.whyNot));
}

PicturePlace placeOf(int slot)
{
    return PicturePlace(int(PicturePlace::Keys) + slot);
}

// The largest label a slot's movie goes on: the Spacebar's picture.
QSize largestKeyPicture(pelmora &w)
{
    QSize largest(0, 0);
    for (const QLabel *picture : qAsConst(w.keyImages))
        largest = largest.expandedTo(picture->size());
    for (int s = Keys; s <= Mouseover; ++s)
        largest = largest.expandedTo(imageSlot(w, s).preview->size());
    return largest;
}

void putOnAllKeys(pelmora &w, QMovie *movie)
{
    for (QLabel *picture : qAsConst(w.keyImages))
        picture->setMovie(movie);
    for (QLabel *picture : qAsConst(w.keyImages))
        picture->show();
}

// The slot's movie at `scaled` (invalid: the picture's own size) on its
// preview (and, for Keys, on all 54 key pictures), started. A still picture
// of the player's plays its frame for that size, both made by the one decode
// of its choice.
void playSlot(pelmora &w, int s, const QSize &scaled)
{
    const ImageSlot slot = imageSlot(w, s);
    Pictures::KeySlot &state = *slot.state;
    if (state.isStill())
        pictureshow::playBytes(state.movie, scaled.isValid() ? state.fitFrame : state.naturalFrame,
                               "png");
    state.movie.setScaledSize(scaled);
    slot.preview->setMovie(&state.movie);
    if (slot.onAllKeys)
        putOnAllKeys(w, &state.movie);
    state.movie.start();
}

// What the player picked goes into the slot: a picture that passed the road
// (`shown`), or after a cancel the blank GIF (no picture).
void fillSlot(pelmora &w, int slot, const QString &file, const pictureroad::Shown *shown)
{
    const ImageSlot target = imageSlot(w, slot);
    Pictures::KeySlot &state = *target.state;
    QSize fit;
    if (shown) {
        state.path.clear();
        state.movie.stop();
        state.flag = slotFilled;
        fit = picturecheck::fittedToKeyWidth(shown->picture.size);
        state.picture = shown->picture;
        state.fitFrame = shown->frame;
        state.naturalFrame = shown->naturalFrame;
        // An animation plays its checked bytes; a still picture its frames,
        // both made by its one decode, so its bytes are let go of.
        if (state.isStill())
            state.picture->bytes = QByteArray();
        else
            pictureshow::playBytes(state.movie, shown->picture.bytes, shown->picture.format);
    } else {
        state.flag = slotEmpty;
        fit = fittedBuiltInSize(blankGif);
        state.picture.reset();
        state.fitFrame.clear();
        state.naturalFrame.clear();
        pictureshow::playFile(state.movie, blankGif);
    }
    target.preview->clear();
    state.movie.stop();
    state.path = file;
    w.slotFitSize[slot][0] = fit.width();
    w.slotFitSize[slot][1] = fit.height();
    playSlot(w, slot, fit);
    if (target.relightsGold && w.goldHighlightOn)
        w.goldHighOn();
    w.ui->radioNone->setChecked(true);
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

// The wallpaper label's geometry.
pictureroad::WallpaperView wallpaperView(pelmora &w)
{
    const QLabel *label = w.ui->wallpaper;
    const int margin = label->margin();
    return {label->size(),
            label->contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin)).size()};
}

QList<Qt::Alignment> wallpaperAlignments()
{
    QList<Qt::Alignment> alignments;
    for (const WallpaperPosition &position : wallpaperPositions)
        alignments << position.alignment;
    return alignments;
}

// The wallpaper's still picture as the label now shows it (its place, or
// stretched over it), from the one decode of its choice.
void showWallpaperView(pelmora &w)
{
    const std::optional<picturecheck::Picture> &picture = w.pictures.wallpaperPicture;
    if (!picture || picture->frames != 1)
        return;
    const QLabel *label = w.ui->wallpaper;
    const QImage image = w.pictures.wallpaperImages.shown(
        picture->size, wallpaperView(w), label->alignment(), label->hasScaledContents());
    if (image.cacheKey() == w.pictures.wallpaperShown)
        return;
    w.ui->wallpaper->setPixmap(QPixmap::fromImage(image));
    w.pictures.wallpaperShown = image.cacheKey();
}

// The image part of the sheet while Repeat is chosen: the tile of the
// wallpaper's picture, written (again) through the program's folder when it
// is not there. When the tile cannot be written or read back safely, the
// picture still shows as the label's own, Repeat lays no picture, and the
// note says so and why.
void refreshRepeatTile(pelmora &w)
{
    if (!w.pictures.hasTile())
        return;
    const Checked<QString> path = w.pictures.tilePath();
    if (!path)
        formkit::showNote(w.ui->picturesNote,
                          QStringLiteral("The picture is shown, but \"Repeat\" lays no picture: ")
                              + path.whyNot());
    w.wallpaperImageCss = wallpaperImageCssFor(path ? *path : QString());
}

// A wallpaper picture that passed the road goes on the label. Its Repeat
// tile is the program's own copy of the part of the picture that a tile laid
// from the label's top left shows, never the player's file, written only
// when Repeat lays it.
void takeWallpaperPicture(pelmora &w, const QString &file, const pictureroad::Shown &shown)
{
    Pictures &pictures = w.pictures;
    pictures.wallpaperMovie.stop();
    pictures.wallpaperPicture = shown.picture;
    pictures.wallpaperImages = shown.wallpaper;
    pictures.wallpaperPath = file;
    pictures.setTile(shown.tile);
    w.wallpaperImageCss = wallpaperImageCssFor(QString());
    if (w.ui->repeatYes->isChecked())
        refreshRepeatTile(w);
    picturecheck::Picture &picture = *pictures.wallpaperPicture;
    if (picture.frames == 1) {
        // Shown as decoded, every view made by its one decode: the bytes and
        // whatever the movie played are let go of.
        picture.bytes = QByteArray();
        pictureshow::playFile(pictures.wallpaperMovie, QString());
        pictures.wallpaperShown = 0;
        showWallpaperView(w);
    } else {
        // An animation within the window's size plays as it is.
        pictureshow::playBytes(pictures.wallpaperMovie, picture.bytes, picture.format);
        w.ui->wallpaper->setMovie(&pictures.wallpaperMovie);
        pictures.wallpaperMovie.start();
    }
    pictures.releaseTilesUnnamedBy(w.ui->wallpaper->styleSheet());
    w.ui->radioLineMain->setStyleSheet(blueBorder);
}

} // namespace

// --- Constructor steps --------------------------------------------------------

void pelmora::connectThemeAndPictureButtons()
{
    connect(ui->savePaint, &QPushButton::clicked, this, &pelmora::savePaint_Function);
    connect(ui->openPaint, &QPushButton::clicked, this, &pelmora::openPaint_Function);
    connect(ui->saveKeyboard, &QPushButton::clicked, this, &pelmora::saveKeyboard_Function);
    connect(ui->openKeyboard, &QPushButton::clicked, this, &pelmora::openKeyboard_Function);
    const QPushButton *openButtons[4] = {ui->openImageKeys, ui->openImageKeypress,
                                         ui->openImageHighlight, ui->openImageMouseover};
    for (int s = Keys; s <= Mouseover; ++s)
        connect(openButtons[s], &QPushButton::clicked, this, [this, s] { openImageSlot_Function(s); });
    connect(ui->openImageMain, &QPushButton::clicked, this, &pelmora::openImageMain_Function);
    // The Keys, Keypress, Highlight and Mouseover clear buttons are connected
    // by the effects that also clear those slots.
    connect(ui->clearMainImage, &QPushButton::clicked, this, &pelmora::clearMainImage_function);
}

void pelmora::setUpPictureSlots()
{
    keyGoldHighColorCss = keypressLowerColorCss;
    for (int s = Keys; s <= Mouseover; ++s) {
        connect(imageSlot(*this, s).targetRadio, &QRadioButton::clicked, this,
                [this, s] { chooseImageSlot(s); });
    }
    ui->radioLineKeys->show();
    ui->radioLineKeypress->hide();
    ui->radioLineHighlight->hide();
    ui->radioLineMouseover->hide();
    ui->radioLineKeys->setStyleSheet(blueBorder);
    ui->displayKeys->setStyleSheet(blueBorder);
    ui->normalGif->setChecked(true);
    ui->setToFit->setChecked(true);
    ui->stretchNo->setChecked(true);
    ui->repeatNo->setChecked(true);
    connect(ui->setToFit, &QRadioButton::clicked, this, &pelmora::setToFit_function);
    connect(ui->normalSize, &QRadioButton::clicked, this, &pelmora::normalSize_function);
    // The order the position radios were always connected in.
    for (QRadioButton *position : {ui->alignLeft, ui->alignCenter, ui->alignRight, ui->rightTop,
                                   ui->middleTop, ui->leftTop, ui->rightBottom, ui->middleBottom,
                                   ui->leftBottom})
        connect(position, &QRadioButton::clicked, this, &pelmora::mainAlign);
    connect(ui->repeatYes, &QRadioButton::clicked, this, &pelmora::mainRepeat);
    connect(ui->repeatNo, &QRadioButton::clicked, this, &pelmora::mainRepeat);
    connect(ui->stretchYes, &QRadioButton::clicked, this, &pelmora::mainStretchToFit);
    connect(ui->stretchNo, &QRadioButton::clicked, this, &pelmora::mainStretchToFit);
    connect(ui->xRayVision, &QPushButton::clicked, this, &pelmora::xRayVisionPhotos);
    ui->radioLineMain->lower();
    ui->framePhotosMain->hide();
    ui->radioNone->setChecked(true);
    ui->bridge[1]->hide();
    ui->bridge[2]->hide();
    ui->wallpaperEditor.backgroundRadio->setChecked(true);
    ui->backgroundHi->setChecked(true);
}

void pelmora::hideWallpaperFrame()
{
    ui->frameWallpaper->hide();
    ui->swapGradient[7]->hide();
}

void pelmora::clearWallpaperPicture()
{
    wallpaperImageCss = wallpaperImageCssFor(wallpaperImagePath);
}

// --- Key picture slots ----------------------------------------------------------

void pelmora::chooseImageSlot(int slot)
{
    const ImageSlot target = imageSlot(*this, slot);
    target.targetRadio->setChecked(true);
    for (int s = Keys; s <= Mouseover; ++s) {
        if (s != slot)
            imageSlot(*this, s).targetRadio->setChecked(false);
    }
    for (int s = Keys; s <= Mouseover; ++s)
        imageSlot(*this, s).line->setVisible(s == slot);
    for (int s = Keys; s <= Mouseover; ++s)
        imageSlot(*this, s).line->setStyleSheet(s == slot ? blueBorder : blackBorder);
    for (int s = Keys; s <= Mouseover; ++s)
        imageSlot(*this, s).preview->setStyleSheet(s == slot ? blueBorder : blackBorder);

    clearImageSlot(slot);

    const SuppliedGif *gif = nullptr;
    if (!ui->radioNone->isChecked()) {
        for (const SuppliedGif &candidate : suppliedGifs) {
            if ((ui->*candidate.radio)->isChecked()) {
                gif = &candidate;
                break;
            }
        }
    }
    // With "None" (or no GIF) checked the slot stays as the clear left it.
    if (gif) {
        Pictures::KeySlot &state = *target.state;
        state.flag = slotFilled;
        state.path = QLatin1String(gif->resource);
        state.movie.setScaledSize(gif->size.isValid() ? gif->size : QSize(-1, -1));
        pictureshow::playFile(state.movie, state.path);
        target.preview->setMovie(&state.movie);
        if (target.onAllKeys)
            putOnAllKeys(*this, &state.movie);
        state.movie.start();
    }
    if (target.onAllKeys)
        allChangeColorBack();
}

void pelmora::clearImageSlot(int slot)
{
    const ImageSlot target = imageSlot(*this, slot);
    Pictures::KeySlot &state = *target.state;
    // A picture still on its way to the slot stays away.
    pictures.replaced(placeOf(slot));
    target.preview->clear();
    state.path.clear();
    state.movie.stop();
    state.picture.reset();
    state.fitFrame.clear();
    state.naturalFrame.clear();
    if (!target.relightsGold) {
        state.flag = slotEmpty;
        if (target.onAllKeys) {
            for (QLabel *picture : qAsConst(keyImages))
                picture->hide();
        }
        return;
    }

    goldHighOff();
    state.flag = slotEmpty;
    if (goldHighlightOn)
        goldHighOn();
    // Outside a game the character where a pass ends in the chosen direction
    // and letter set gets its resting look back.
    if (game.matchGameOn)
        return;
    if (ui->rbForward_2->isChecked()) {
        if (ui->rbVarious->isChecked())
            changeColorBack(26);
        if (ui->rbConsonants->isChecked())
            changeColorBack(52);
        if (ui->rbAll->isChecked() || ui->rbNumberLine->isChecked())
            changeColorBack(94);
    }
    if (ui->rbReverse_2->isChecked()) {
        if (ui->rbVarious->isChecked() || ui->rbAll->isChecked())
            changeColorBack(1);
        if (ui->rbConsonants->isChecked())
            changeColorBack(27);
        if (ui->rbNumberLine->isChecked())
            changeColorBack(53);
    }
}

void pelmora::openImageSlot_Function(int slot)
{
    const ImageSlot target = imageSlot(*this, slot);
    for (int s = Keys; s <= Mouseover; ++s)
        imageSlot(*this, s).folderLine->setVisible(s == slot);
    for (int s = Keys; s <= Mouseover; ++s)
        imageSlot(*this, s).line->hide();
    target.folderLine->setStyleSheet(blueBorder);
    for (int s = Keys; s <= Mouseover; ++s)
        imageSlot(*this, s).preview->setStyleSheet(s == slot ? blueBorder : blackBorder);

    const QString file = pickPicture(*this);
    if (file.isEmpty()) {
        if (target.cancelKeepsPicture) {
            // The Keys picture stays where it is; the readers just stop using it.
            pictures.replaced(placeOf(slot));
            target.state->flag = slotEmpty;
            ui->radioNone->setChecked(true);
        } else {
            pictures.replaced(placeOf(slot));
            fillSlot(*this, slot, blankGif, nullptr);
        }
        return;
    }
    // The picture shown stays until the new one is read, checked and
    // decoded; a refused one changes nothing.
    // Every key picture lays its picture centred; a picture no larger than
    // the window stays whole.
    const pictureroad::KeyView view{largestKeyPicture(*this), ui->wallpaper->size()};
    pictures.choose(
        placeOf(slot), file, picturecheck::maxFileBytes,
        [view](const QByteArray &bytes, const pictureroad::Wanted &wanted) {
            return pictureroad::forKey(bytes, view, wanted);
        },
        [this, slot, file](const pictureroad::Shown &shown) {
            pictures.replaced(placeOf(slot));
            if (!shown.taken())
                return noteRefused(*this, shown);
            fillSlot(*this, slot, file, &shown);
        });
}

void pelmora::normalSize_function()
{
    for (int s = Keys; s <= Mouseover; ++s) {
        if (imageSlot(*this, s).state->flag == slotFilled)
            playSlot(*this, s, QSize(-1, -1));
    }
}

void pelmora::setToFit_function()
{
    for (int s = Keys; s <= Mouseover; ++s) {
        if (imageSlot(*this, s).state->flag == slotFilled)
            playSlot(*this, s, QSize(slotFitSize[s][0], slotFitSize[s][1]));
    }
}

// --- Wallpaper ---------------------------------------------------------------------

void pelmora::openImageMain_Function()
{
    const QString file = pickPicture(*this);
    if (file.isEmpty()) {
        pictures.forgetWallpaper();
        wallpaperImagePath = blankGif;
        wallpaperImageCss = wallpaperImageCssFor(blankGif);
        pictureshow::playFile(wallpaperMovie, blankGif);
        pictures.releaseTilesUnnamedBy(ui->wallpaper->styleSheet());
        ui->wallpaper->setMovie(&wallpaperMovie);
        ui->radioLineMain->setStyleSheet(blueBorder);
        wallpaperMovie.start();
        return;
    }
    // The picture shown stays until the new one is read, checked and decoded
    // for every view of the label; a refused one changes nothing.
    const pictureroad::WallpaperView view = wallpaperView(*this);
    pictures.choose(
        PicturePlace::Wallpaper, file, picturecheck::maxFileBytes,
        [view](const QByteArray &bytes, const pictureroad::Wanted &wanted) {
            return pictureroad::forWallpaper(bytes, view, wallpaperAlignments(), wanted);
        },
        [this, file](const pictureroad::Shown &shown) {
            const QString repeatSheet = pictures.takeSheetAwaitingWallpaper();
            pictures.replaced(PicturePlace::Wallpaper);
            if (!shown.taken())
                return noteRefused(*this, shown);
            takeWallpaperPicture(*this, file, shown);
            // A Repeat clicked while the picture was on its way lays it now,
            // unless something laid another sheet since.
            if (!repeatSheet.isEmpty() && ui->repeatYes->isChecked()
                && ui->wallpaper->styleSheet() == repeatSheet)
                mainRepeat();
        });
}

void pelmora::clearMainImage_function()
{
    // Nothing left to show at the position that the repeat choice applies,
    // and nothing on its way any more.
    pictures.forgetWallpaper();
    ui->repeatNo->setChecked(true);
    mainRepeat();
    wallpaperImagePath.clear();
    // A later "Repeat" lays no picture: the cleared one is gone.
    wallpaperImageCss = wallpaperImageCssFor(wallpaperImagePath);
    pictures.releaseTilesUnnamedBy(ui->wallpaper->styleSheet());
    // Stopped, and the bytes it played let go.
    pictureshow::playFile(wallpaperMovie, QString());
    ui->wallpaper->clear();
    ui->radioLineMain->setStyleSheet(blackBorder);
}

void pelmora::mainRepeat()
{
    if (ui->repeatYes->isChecked()) {
        refreshRepeatTile(*this);
        ui->wallpaper->setStyleSheet(keylooks::wallpaper(
            wallpaperGradient.background.css, wallpaperGradient.border.css, wallpaperImageCss));
        if (pictures.onItsWay(PicturePlace::Wallpaper))
            pictures.repeatLaidMeanwhile(ui->wallpaper->styleSheet());
        mainAlign();
    }
    if (ui->repeatNo->isChecked()) {
        ui->wallpaper->setStyleSheet(
            keylooks::wallpaper(wallpaperGradient.background.css, wallpaperGradient.border.css,
                                QStringLiteral("background-repeat: no-repeat;")));
        mainAlign();
    }
    pictures.releaseTilesUnnamedBy(ui->wallpaper->styleSheet());
}

void pelmora::mainStretchToFit()
{
    if (ui->stretchYes->isChecked())
        ui->wallpaper->setScaledContents(true);
    if (ui->stretchNo->isChecked())
        ui->wallpaper->setScaledContents(false);
    // A still picture shows for the label's whole or for its place.
    showWallpaperView(*this);
}

void pelmora::mainAlign()
{
    // With "Repeat" chosen a position is only remembered by its radio button.
    if (!ui->repeatNo->isChecked())
        return;
    for (const WallpaperPosition &position : wallpaperPositions) {
        if ((ui->*position.radio)->isChecked())
            ui->wallpaper->setAlignment(position.alignment);
    }
    // A still picture shows the part of it at the new place.
    showWallpaperView(*this);
}

void pelmora::xRayVisionPhotos()
{
    QWidget *const covered[] = {
        ui->framePhotos,        ui->openImageKeys,      ui->clearKeysImage,
        ui->openImageKeypress,  ui->clearKeypressImage, ui->openImageHighlight,
        ui->clearHighlightImage, ui->openImageMouseover, ui->clearMouseoverImage,
        ui->optionsShield,      ui->optionsArrow[1],    ui->optionsArrow[2],
        ui->optionsArrow[3],    ui->optionsText[1],     ui->optionsText[2],
    };
    const bool xRay = ui->xRayVision->isChecked();
    for (QWidget *widget : covered)
        widget->setVisible(!xRay);
    // The rest of the screen's non-vital parts go and come with them.
    if (xRay)
        xNonVitalsOffPhotos_function();
    else
        xNonVitalsOnPhotos_function();
}

// --- Labels that act as buttons ------------------------------------------------------

// The press rows of the nine position pictures (81..89), the five folders
// (90..94) and the four previews (95..98).
QList<pelmora::PressRow> pelmora::picturePressRows()
{
    QList<PressRow> rows;
    int number = 81;
    for (const WallpaperPosition &position : wallpaperPositions) {
        QRadioButton *radio = ui->*position.radio;
        rows << PressRow{number++, {ui->*position.picture}, [this, radio] {
                             radio->setChecked(true);
                             mainAlign();
                         }};
    }
    for (int s = Keys; s <= Mouseover; ++s)
        rows << PressRow{number++, {imageSlot(*this, s).folder}, [this, s] { openImageSlot_Function(s); }};
    rows << PressRow{number++, {ui->openFolderMain}, [this] { openImageMain_Function(); }};
    for (int s = Keys; s <= Mouseover; ++s)
        rows << PressRow{number++, {imageSlot(*this, s).preview}, [this, s] { chooseImageSlot(s); }};
    Q_ASSERT(number == 99);
    return rows;
}
