// Pictures on the keys and the wallpaper: the four key picture slots (Keys,
// Keypress, Highlight, Mouseover), the player's own picture files, the
// wallpaper picture with its repeat, stretch and position, and X-ray vision.
//
// A file the player picks is read once and checked; what shows is decoded
// from those bytes at the size it shows (pictureshow.h), the repeated
// background from the program's own copy of its visible tile. A refused
// file changes nothing and says why in the panel's note.
//
// The slots are one table; what differs between them (Keys shows on all 54
// key pictures, Highlight re-lights the gold highlight, a cancelled Keys
// dialog keeps its picture) is data in that table, not copied code.

#include "pelmora.h"

#include "filechooser.h"
#include "forms/formkit.h"
#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/picturecheck.h"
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

// One row of the slot table: the slot's members and widgets.
struct ImageSlot
{
    QString *path;
    QString *flag;
    QMovie *movie;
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
    const ImageSlot table[4] = {
        {&w.keysImagePath, &w.keysImageFlag, &w.keysMovie, ui->displayKeys, ui->radioKeys,
         ui->radioLineKeys, ui->radioLineKeys_2, ui->openFolderKeys, true, true, false},
        {&w.keypressImagePath, &w.keypressImageFlag, &w.keypressMovie, ui->displayKeypress,
         ui->radioKeypress, ui->radioLineKeypress, ui->radioLineKeypress_2, ui->openFolderKeypress,
         false, false, false},
        {&w.highlightImagePath, &w.highlightImageFlag, &w.highlightMovie, ui->displayHighlight,
         ui->radioHighlight, ui->radioLineHighlight, ui->radioLineHighlight_2,
         ui->openFolderHighlight, false, false, true},
        {&w.mouseoverImagePath, &w.mouseoverImageFlag, &w.mouseoverMovie, ui->displayMouseover,
         ui->radioMouseover, ui->radioLineMouseover, ui->radioLineMouseover_2,
         ui->openFolderMouseover, false, false, false},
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

// Asks for a picture for the use and checks it; its bytes are all that is
// decoded from then on. A refused file changes nothing and the Pictures
// panel's note says why.
Picked<picturecheck::Picture> pickPicture(pelmora &w, picturecheck::Use use)
{
    FileKind<picturecheck::Picture> kind;
    kind.question = {QString(), QString(), pictureFilter, true};
    kind.readChecked = [use](const QString &file) { return picturecheck::readChecked(file, use); };
    kind.refusedNote = picturecheck::refusedNote;
    return pickFile(w.dialogs(), &w, w.ui->picturesNote, kind);
}

bool isStill(const std::optional<picturecheck::Picture> &picture)
{
    return picture && picture->frames == 1;
}

// An image as the one frame a movie plays once.
void playImage(QMovie &movie, const QImage &image)
{
    const QByteArray frame = image.isNull() ? QByteArray() : pictureshow::pngBytes(image, false);
    pictureshow::playBytes(movie, frame, "png");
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

// The slot's movie at `scaled` (invalid: the picture's own size). A still
// picture of the player's is decoded again from its bytes at that size, or
// at its own size only as far as a key shows it; anything else is scaled by
// its movie as it plays.
void sizeSlotMovie(pelmora &w, int s, const QSize &scaled)
{
    QMovie *movie = imageSlot(w, s).movie;
    const std::optional<picturecheck::Picture> &picture = w.slotPictures[s];
    if (isStill(picture)) {
        // Every key picture lays its picture centred.
        const pictureshow::Decode how =
            scaled.isValid() ? pictureshow::fitted(scaled)
                             : pictureshow::natural(picture->size, largestKeyPicture(w),
                                                    Qt::AlignCenter, w.ui->wallpaper->size());
        playImage(*movie, pictureshow::decode(picture->bytes, picture->format, how));
    }
    movie->setScaledSize(scaled);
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

void putOnAllKeys(pelmora &w, QMovie *movie)
{
    for (QLabel *picture : qAsConst(w.keyImages))
        picture->setMovie(movie);
    for (QLabel *picture : qAsConst(w.keyImages))
        picture->show();
}

// What of the wallpaper's still picture the label shows as it stands: the
// whole stretched over it, or the part it shows at its alignment.
pictureshow::Decode wallpaperShown(pelmora &w)
{
    const QLabel *label = w.ui->wallpaper;
    const QSize size = w.wallpaperPicture->size;
    return label->hasScaledContents()
               ? pictureshow::stretched(size, label->size())
               : pictureshow::placed(size, label->size(), label->alignment());
}

// The wallpaper's still picture decoded again when what the label shows of
// it changed; true when it was.
bool redecodeWallpaperStill(pelmora &w)
{
    if (!isStill(w.wallpaperPicture))
        return false;
    const pictureshow::Decode how = wallpaperShown(w);
    if (how == w.wallpaperDecoded)
        return false;
    w.wallpaperDecoded = how;
    const picturecheck::Picture &picture = *w.wallpaperPicture;
    playImage(w.wallpaperMovie, pictureshow::decode(picture.bytes, picture.format, how));
    return true;
}

// A new wallpaper picture on its movie, and the tile of the repeated
// background: the program's own copy of the part of the picture that a tile
// laid from the label's top left shows, never the player's file. Returns the
// tile's path; empty when it could not be made.
QString loadWallpaperPicture(pelmora &w)
{
    const picturecheck::Picture &picture = *w.wallpaperPicture;
    const pictureshow::Decode tile = pictureshow::tile(picture.size, w.ui->wallpaper->size());
    QImage tileImage;
    if (isStill(w.wallpaperPicture)) {
        w.wallpaperDecoded = wallpaperShown(w);
        QImage shown;
        if (w.wallpaperDecoded.size.isValid()) {
            tileImage = pictureshow::decode(picture.bytes, picture.format, tile);
            shown = pictureshow::decode(picture.bytes, picture.format, w.wallpaperDecoded);
        } else {
            // Two parts of a picture its reader may have to decode whole: once.
            const QList<QImage> parts = pictureshow::decodeParts(
                picture.bytes, picture.format, {tile.part, w.wallpaperDecoded.part});
            tileImage = parts.at(0);
            shown = parts.at(1);
        }
        playImage(w.wallpaperMovie, shown);
    } else {
        // An animation within the window's size plays as it is.
        tileImage = pictureshow::decode(picture.bytes, picture.format, tile);
        pictureshow::playBytes(w.wallpaperMovie, picture.bytes, picture.format);
    }
    if (tileImage.isNull())
        return QString();
    const QString file =
        w.pictureFiles.keep(pictureshow::pngBytes(tileImage, true), QStringLiteral(".png"));
    if (!file.isEmpty())
        w.wallpaperTiles << file;
    return file;
}

// Tiles that neither the image part nor the label's style sheet names any more.
void releaseUnusedTiles(pelmora &w)
{
    const QString sheet = w.ui->wallpaper->styleSheet();
    for (auto tile = w.wallpaperTiles.begin(); tile != w.wallpaperTiles.end();) {
        if (w.wallpaperImageCss.contains(*tile) || sheet.contains(*tile)) {
            ++tile;
            continue;
        }
        w.pictureFiles.release(*tile);
        tile = w.wallpaperTiles.erase(tile);
    }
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
        *target.flag = slotFilled;
        *target.path = QLatin1String(gif->resource);
        target.movie->setScaledSize(gif->size.isValid() ? gif->size : QSize(-1, -1));
        pictureshow::playFile(*target.movie, *target.path);
        target.preview->setMovie(target.movie);
        if (target.onAllKeys)
            putOnAllKeys(*this, target.movie);
        target.movie->start();
    }
    if (target.onAllKeys)
        allChangeColorBack();
}

void pelmora::clearImageSlot(int slot)
{
    const ImageSlot target = imageSlot(*this, slot);
    target.preview->clear();
    target.path->clear();
    target.movie->stop();
    slotPictures[slot].reset();
    if (!target.relightsGold) {
        *target.flag = slotEmpty;
        if (target.onAllKeys) {
            for (QLabel *picture : qAsConst(keyImages))
                picture->hide();
        }
        return;
    }

    goldHighOff();
    *target.flag = slotEmpty;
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

    const Picked<picturecheck::Picture> chosen = pickPicture(*this, picturecheck::Use::Key);
    // A refused file changes nothing: the slot keeps what it shows.
    if (chosen.refused())
        return;
    if (!chosen.cancelled()) {
        target.path->clear();
        target.movie->stop();
    }
    *target.flag = slotFilled;
    if (chosen.cancelled() && target.cancelKeepsPicture) {
        // The Keys picture stays where it is; the readers just stop using it.
        *target.flag = slotEmpty;
    } else {
        QString file = chosen.file;
        QSize fit;
        if (chosen.cancelled()) {
            file = blankGif;
            *target.flag = slotEmpty;
            fit = fittedBuiltInSize(file);
            slotPictures[slot].reset();
            pictureshow::playFile(*target.movie, file);
        } else {
            fit = picturecheck::fittedToKeyWidth(chosen.checked->size);
            slotPictures[slot] = *chosen.checked;
            // An animation plays its checked bytes; a still one is decoded
            // at its size below.
            const picturecheck::Picture &picture = *slotPictures[slot];
            if (!isStill(slotPictures[slot]))
                pictureshow::playBytes(*target.movie, picture.bytes, picture.format);
        }
        target.preview->clear();
        target.movie->stop();
        *target.path = file;
        slotFitSize[slot][0] = fit.width();
        slotFitSize[slot][1] = fit.height();

        sizeSlotMovie(*this, slot, fit);
        target.preview->setMovie(target.movie);
        if (target.onAllKeys)
            putOnAllKeys(*this, target.movie);
        target.movie->start();
        if (target.relightsGold && goldHighlightOn)
            goldHighOn();
    }
    ui->radioNone->setChecked(true);
}

void pelmora::normalSize_function()
{
    for (int s = Keys; s <= Mouseover; ++s) {
        const ImageSlot slot = imageSlot(*this, s);
        if (*slot.flag != slotFilled)
            continue;
        sizeSlotMovie(*this, s, QSize(-1, -1));
        slot.preview->setMovie(slot.movie);
        if (slot.onAllKeys)
            putOnAllKeys(*this, slot.movie);
        slot.movie->start();
    }
}

void pelmora::setToFit_function()
{
    for (int s = Keys; s <= Mouseover; ++s) {
        const ImageSlot slot = imageSlot(*this, s);
        if (*slot.flag != slotFilled)
            continue;
        sizeSlotMovie(*this, s, QSize(slotFitSize[s][0], slotFitSize[s][1]));
        slot.preview->setMovie(slot.movie);
        if (slot.onAllKeys)
            putOnAllKeys(*this, slot.movie);
        slot.movie->start();
    }
}

// --- Wallpaper ---------------------------------------------------------------------

void pelmora::openImageMain_Function()
{
    const Picked<picturecheck::Picture> chosen = pickPicture(*this, picturecheck::Use::Wallpaper);
    // A refused file changes nothing: the wallpaper keeps its picture.
    if (chosen.refused())
        return;
    if (!chosen.cancelled()) {
        wallpaperImagePath.clear();
        wallpaperMovie.stop();
    }
    wallpaperPicture.reset();
    if (chosen.checked)
        wallpaperPicture = *chosen.checked;
    if (chosen.cancelled()) {
        wallpaperImagePath = blankGif;
        wallpaperImageCss = wallpaperImageCssFor(blankGif);
        pictureshow::playFile(wallpaperMovie, blankGif);
    } else {
        wallpaperImagePath = chosen.file;
        wallpaperImageCss = wallpaperImageCssFor(loadWallpaperPicture(*this));
    }
    releaseUnusedTiles(*this);
    ui->wallpaper->setMovie(&wallpaperMovie);
    ui->radioLineMain->setStyleSheet(blueBorder);
    wallpaperMovie.start();
}

void pelmora::clearMainImage_function()
{
    // Nothing left to decode for the position that the repeat choice applies.
    wallpaperPicture.reset();
    ui->repeatNo->setChecked(true);
    mainRepeat();
    wallpaperImagePath.clear();
    // A later "Repeat" lays no picture: the cleared one is gone.
    wallpaperImageCss = wallpaperImageCssFor(wallpaperImagePath);
    releaseUnusedTiles(*this);
    wallpaperMovie.stop();
    ui->wallpaper->clear();
    ui->radioLineMain->setStyleSheet(blackBorder);
}

void pelmora::mainRepeat()
{
    if (ui->repeatYes->isChecked()) {
        ui->wallpaper->setStyleSheet(keylooks::wallpaper(
            wallpaperGradient.background.css, wallpaperGradient.border.css, wallpaperImageCss));
        mainAlign();
    }
    if (ui->repeatNo->isChecked()) {
        ui->wallpaper->setStyleSheet(
            keylooks::wallpaper(wallpaperGradient.background.css, wallpaperGradient.border.css,
                                QStringLiteral("background-repeat: no-repeat;")));
        mainAlign();
    }
    releaseUnusedTiles(*this);
}

void pelmora::mainStretchToFit()
{
    if (ui->stretchYes->isChecked())
        ui->wallpaper->setScaledContents(true);
    if (ui->stretchNo->isChecked())
        ui->wallpaper->setScaledContents(false);
    // A still picture is decoded for the label's whole or for its place.
    if (redecodeWallpaperStill(*this))
        wallpaperMovie.start();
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
    if (redecodeWallpaperStill(*this))
        wallpaperMovie.start();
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
