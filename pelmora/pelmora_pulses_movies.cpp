// The built-in key GIFs and the mascot spin: the animated thumbnails of the
// options panels, the eight GIFs that go into the chosen picture slot, the
// clears of the Keypress, Highlight and Mouseover slots, the fill of the wide
// keys' pictures, and the turns of the mascot picture.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "logic/matchgame.h"

#include <QTransform>

namespace {

// The thumbnails: the four pulse animations of the Vandrix Keyboard panel,
// then the key GIFs of the pictures panel (speed 0: the GIF's own).
struct Thumbnail
{
    QLabel *Ui_pelmora::*label;
    const char *gif;
    int speed;
};
constexpr int pulsePanelThumbnails = 4;
const Thumbnail thumbnails[11] = {
    {&Ui_pelmora::tnAngryE, ":/new/prefix1/angryEmotion2.gif", 0},
    {&Ui_pelmora::tnBirdsDancing, ":/new/prefix1/birdsdance2.gif", 0},
    {&Ui_pelmora::tnButterfly, ":/new/prefix1/butterfly1.gif", 200},
    {&Ui_pelmora::tnExplode, ":/new/prefix1/explodeAll2.gif", 300},
    {&Ui_pelmora::tnSwirl1, ":/new/prefix1/swirl1.gif", 0},
    {&Ui_pelmora::tnKittyWalk, ":/new/prefix1/kittyWalk.gif", 0},
    {&Ui_pelmora::tnPulsingLight, ":/new/prefix1/pulsingLightSmall.gif", 0},
    {&Ui_pelmora::tnSnow, ":/new/prefix1/snowSmall.gif", 0},
    {&Ui_pelmora::tnRain, ":/new/prefix1/rain.gif", 0},
    {&Ui_pelmora::tnSheep, ":/new/prefix1/bouncingSheepSmall.gif", 0},
    {&Ui_pelmora::tnSnowFall, ":/new/prefix1/snowfall.gif", 0},
};

// The eight key GIFs, movie(1)..movie(8), with their radios.
struct KeyGif
{
    const char *gif;
    QRadioButton *Ui_pelmora::*radio;
};
const KeyGif keyGifs[8] = {
    {":/new/prefix1/swirl1.gif", &Ui_pelmora::radioSwirl},
    {":/new/prefix1/kittyWalk.gif", &Ui_pelmora::radioKittyWalk},
    {":/new/prefix1/pulsingLightSmall.gif", &Ui_pelmora::radioPulsingLight},
    {":/new/prefix1/snowSmall.gif", &Ui_pelmora::radioSnow},
    {":/new/prefix1/rain.gif", &Ui_pelmora::radioRain},
    {":/new/prefix1/bouncingSheepSmall.gif", &Ui_pelmora::radioSheep},
    {":/new/prefix1/marbleTransparentSmall.gif", &Ui_pelmora::radioMarbleTransparent},
    {":/new/prefix1/snowfall.gif", &Ui_pelmora::radioSnowFall},
};

// The key GIFs are shown at the size of a key.
const QSize keyGifSize(54, 54);

// The slots in the order every visit takes them, with the radio that makes
// each the target and its marker line.
enum Slot { Keys = PictureFace::Keys, Keypress, Highlight, Mouseover, SlotCount };

struct PictureSlot
{
    QRadioButton *target;
    QLabel *line;
};

PictureSlot pictureSlot(pelmora &w, int slot)
{
    Ui_pelmora *ui = w.ui;
    const PictureSlot table[SlotCount] = {
        {ui->radioKeys, ui->radioLineKeys},
        {ui->radioKeypress, ui->radioLineKeypress},
        {ui->radioHighlight, ui->radioLineHighlight},
        {ui->radioMouseover, ui->radioLineMouseover},
    };
    return table[slot];
}

// Only the target slot's marker line shows.
void showMarkerLine(pelmora &w, int slot)
{
    for (int other = 0; other < SlotCount; ++other)
        pictureSlot(w, other).line->setVisible(other == slot);
}

// A player that was never started starts; one paused with its panel goes on.
void playWhileOpen(QMovie *movie, bool open)
{
    if (!movie)
        return;
    if (!open) {
        if (movie->state() == QMovie::Running)
            movie->setPaused(true);
    } else if (movie->state() == QMovie::NotRunning) {
        movie->start();
    } else if (movie->state() == QMovie::Paused) {
        movie->setPaused(false);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Thumbnails

void pelmora::loadGifs()
{
    // Each thumbnail's player belongs to the window and starts when its
    // panel first opens.
    for (int i = 0; i < 11; ++i) {
        QMovie *movie = new QMovie(QString::fromLatin1(thumbnails[i].gif), QByteArray(), this);
        (ui->*thumbnails[i].label)->setMovie(movie);
        if (thumbnails[i].speed != 0)
            movie->setSpeed(thumbnails[i].speed);
        thumbnailMovies[i] = movie;
    }
}

void pelmora::playPulsePanelMovies(bool open)
{
    for (int i = 0; i < pulsePanelThumbnails; ++i)
        playWhileOpen(thumbnailMovies[i], open);
    // The preview of an uploaded GIF rests with the panel too, but a preview
    // that was never started stays so.
    QMovie *preview = ui->tnCurrentImage->movie();
    if (preview && (!open || preview->state() == QMovie::Paused))
        playWhileOpen(preview, open);
}

void pelmora::playKeyGifThumbnails(bool open)
{
    for (int i = pulsePanelThumbnails; i < 11; ++i)
        playWhileOpen(thumbnailMovies[i], open);
}

// ---------------------------------------------------------------------------
// The key GIFs in the picture slots

void pelmora::movie(int n)
{
    const QString gif = QString::fromLatin1(keyGifs[n - 1].gif);
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (!pictureSlot(*this, slot).target->isChecked())
            continue;
        // Emptied first (the Keys slot hides its pictures, which come back
        // with the GIF): a playing player must stop before it takes a new file.
        clearImageSlot(slot);
        pictures().fillWithGif(slot, gif, keyGifSize);
        showMarkerLine(*this, slot);
        // The highlighted key takes the new picture at once.
        if (slot == Highlight && goldHighlightOn)
            goldHighOn();
    }
    // A thumbnail click marks the radio too.
    (ui->*keyGifs[n - 1].radio)->setChecked(true);
}

void pelmora::movieNone_function()
{
    for (const KeyGif &keyGif : keyGifs)
        (ui->*keyGif.radio)->setChecked(false);
    // The Keys slot's clear belongs to the fade area.
    if (ui->radioKeypress->isChecked())
        clearKeypressImage_function();
    if (ui->radioHighlight->isChecked())
        clearHighlightImage_function();
    if (ui->radioMouseover->isChecked())
        clearMouseoverImage_function();
}

namespace {

// The pictures of the wide keys, in the order they are switched.
QList<QLabel *> wideKeyPictures(const Ui_pelmora *ui)
{
    return {ui->imgCapsLock,   ui->imgSpacebar,  ui->imgEnter, ui->imgShiftRight,
            ui->imgShiftLeft,  ui->imgBackSpace, ui->imgTab,   ui->img[42]};
}

} // namespace

void pelmora::stfOn()
{
    for (QLabel *picture : wideKeyPictures(ui))
        picture->setScaledContents(true);
}

void pelmora::stfOff()
{
    for (QLabel *picture : wideKeyPictures(ui))
        picture->setScaledContents(false);
}

// ---------------------------------------------------------------------------
// Clearing the Keypress, Highlight and Mouseover slots

// The clear buttons of the picture slots (Keypress 1, Highlight 2,
// Mouseover 3): one rule for all four, in the pictures' slot table.
void pelmora::clearKeypressImage_function()
{
    clearImageSlot(1);
}

void pelmora::clearHighlightImage_function()
{
    clearImageSlot(2);
}

void pelmora::clearMouseoverImage_function()
{
    clearImageSlot(3);
}

// ---------------------------------------------------------------------------
// The mascot spin

void pelmora::startRotate()
{
    // A spin under way goes on from its count. A new one goes on turning the
    // picture shown now; while that is still the last spin's result, it is
    // turned from the picture the spins began with, by the whole angle so far:
    // each turned picture is the bounding box of the one before, so turning
    // it again would double its pixels with every press.
    if (rotateTimerId == 0) {
        const QPixmap shown = ui->piclabel1->pixmap(Qt::ReturnByValue);
        if (shown.cacheKey() != mascotTurn.shownKey) {
            mascotTurn.base = shown;
            mascotTurn.turns = 0;
        }
    }
    startOwnTimer(rotateTimerId, 50);
}

void pelmora::rotateTick()
{
    ++rotateSteps;
    mascotTurn.turns = (mascotTurn.turns + 1) % 8;
    QTransform turn;
    turn.rotate(45.0 * mascotTurn.turns);
    ui->piclabel1->setPixmap(mascotTurn.base.transformed(turn, Qt::FastTransformation));
    mascotTurn.shownKey = ui->piclabel1->pixmap(Qt::ReturnByValue).cacheKey();
    if (rotateSteps == 5)
        stopRotate();
}

void pelmora::stopRotate()
{
    stopOwnTimer(rotateTimerId);
    rotateSteps = 0;
}

// ---------------------------------------------------------------------------
// Constructor steps

void pelmora::connectKeyGifRadios()
{
    for (int n = 1; n <= 8; ++n)
        connect(ui->*keyGifs[n - 1].radio, &QRadioButton::clicked, this, [this, n] { movie(n); });
}

void pelmora::connectGifFill()
{
    connect(ui->normalGif, &QRadioButton::clicked, this, &pelmora::stfOff);
    connect(ui->expandGif, &QRadioButton::clicked, this, &pelmora::stfOn);
}

void pelmora::connectPictureClears()
{
    connect(ui->clearKeypressImage, &QPushButton::clicked, this,
            &pelmora::clearKeypressImage_function);
    connect(ui->clearHighlightImage, &QPushButton::clicked, this,
            &pelmora::clearHighlightImage_function);
    connect(ui->clearMouseoverImage, &QPushButton::clicked, this,
            &pelmora::clearMouseoverImage_function);
    connect(ui->clearKeysImage, &QPushButton::clicked, this, &pelmora::clearKeysImage_function);
    connect(ui->clearVanprixKeyboardImage, &QPushButton::clicked, this,
            &pelmora::clearVanprixKeyboardImage_function);
}

void pelmora::connectPulseFitAndMovieNone()
{
    connect(ui->setToFitVK, &QRadioButton::clicked, this, &pelmora::setToFitVK_function);
    connect(ui->normalSizeVK, &QRadioButton::clicked, this, &pelmora::normalSizeVK_function);
    connect(ui->radioNone, &QRadioButton::clicked, this, &pelmora::movieNone_function);
}
