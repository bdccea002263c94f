// Pictures on the keys and the wallpaper as the window connects them: the
// panel's buttons, radios and the labels that act as buttons, the widgets
// and callbacks the pictures' owner (pictures.h) writes on, the wallpaper's
// position and stretch, and X-ray vision. What is kept for the pictures and
// all that is done with them (the key picture slots, the wallpaper's views
// and Repeat tile, the uploaded pulse GIF, and the road every picked file
// takes) is the owner's; the slots here hand it on.

#include "pelmora.h"

#include "filechooser.h"
#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "picturedecoder.h"

namespace {

const QString blueBorder = QStringLiteral("border: 1px solid blue;");

enum Slot { Keys = PictureFace::Keys, Keypress, Highlight, Mouseover };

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

// The four slots' widgets, in the slots' order.
struct SlotControls
{
    QLabel *preview;
    QRadioButton *targetRadio;
    QLabel *line;       // between the supplied GIFs and the preview
    QLabel *folderLine; // beside the folder icon
    QLabel *folder;
};

SlotControls slotControls(const Ui_pelmora *ui, int s)
{
    const SlotControls table[4] = {
        {ui->displayKeys, ui->radioKeys, ui->radioLineKeys, ui->radioLineKeys_2,
         ui->openFolderKeys},
        {ui->displayKeypress, ui->radioKeypress, ui->radioLineKeypress, ui->radioLineKeypress_2,
         ui->openFolderKeypress},
        {ui->displayHighlight, ui->radioHighlight, ui->radioLineHighlight,
         ui->radioLineHighlight_2, ui->openFolderHighlight},
        {ui->displayMouseover, ui->radioMouseover, ui->radioLineMouseover,
         ui->radioLineMouseover_2, ui->openFolderMouseover},
    };
    return table[s];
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
    PictureWidgets widgets;
    for (int s = Keys; s <= Mouseover; ++s) {
        const SlotControls slot = slotControls(ui, s);
        widgets.keySlots[s] = {slot.preview, slot.targetRadio, slot.line, slot.folderLine};
    }
    widgets.keyImages = keyImages;
    for (const SuppliedGif &gif : suppliedGifs)
        widgets.suppliedGifs << PictureWidgets::SuppliedGif{ui->*gif.radio,
                                                             QLatin1String(gif.resource), gif.size};
    widgets.radioNone = ui->radioNone;
    widgets.wallpaper = ui->wallpaper;
    widgets.repeatYes = ui->repeatYes;
    widgets.repeatNo = ui->repeatNo;
    widgets.wallpaperLine = ui->radioLineMain;
    widgets.wallpaperImageCss = &wallpaperImageCss;
    widgets.picturesNote = ui->picturesNote;
    widgets.pulsesNote = ui->vandrixNote;
    widgets.pulsePreview = ui->tnCurrentImage;
    widgets.useUploaded = ui->useUploaded;
    widgets.pick = [this](QLabel *note, const QString &filter) {
        return pickFileName(dialogs(), this, note, {QString(), QString(), filter, true});
    };
    widgets.clearSlot = [this](int slot) { clearImageSlot(slot); };
    widgets.relightGold = [this] {
        if (goldHighlightOn)
            goldHighOn();
    };
    widgets.allChangeColorBack = [this] { allChangeColorBack(); };
    widgets.wallpaperSheet = [this](const QString &imageCss) {
        return keylooks::wallpaper(wallpaperGradient.background.css, wallpaperGradient.border.css,
                                   imageCss);
    };
    widgets.align = [this] { mainAlign(); };
    widgets.useUploadedPulse = [this] { finishedUploaded(); };
    widgets.schedule = [this](int ms, const QString &what, std::function<void()> fn) {
        schedule(ms, what, std::move(fn));
    };
    pictures().attach(std::move(widgets));

    keyGoldHighColorCss = keypressLowerColorCss;
    for (int s = Keys; s <= Mouseover; ++s) {
        connect(slotControls(ui, s).targetRadio, &QRadioButton::clicked, this,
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
    pictures().resetWallpaperImageCss();
}

void pelmora::setPictureDecoder(std::unique_ptr<PictureDecoder> d)
{
    pictures().setDecoder(std::move(d));
}

// --- Key picture slots ----------------------------------------------------------

void pelmora::chooseImageSlot(int slot)
{
    pictures().target(slot);
}

void pelmora::clearImageSlot(int slot)
{
    pictures().clear(slot);
    if (slot != Highlight)
        return;

    // The gold highlight shows the key without the Highlight picture.
    goldHighOff();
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
    pictures().open(slot);
}

void pelmora::normalSize_function()
{
    pictures().playAtNaturalSize();
}

void pelmora::setToFit_function()
{
    pictures().playFitted();
}

// --- Wallpaper ---------------------------------------------------------------------

void pelmora::openImageMain_Function()
{
    pictures().openWallpaper();
}

void pelmora::clearMainImage_function()
{
    pictures().clearWallpaper();
}

void pelmora::mainRepeat()
{
    pictures().repeatWallpaper();
}

void pelmora::mainStretchToFit()
{
    if (ui->stretchYes->isChecked())
        ui->wallpaper->setScaledContents(true);
    if (ui->stretchNo->isChecked())
        ui->wallpaper->setScaledContents(false);
    // A still picture shows for the label's whole or for its place.
    pictures().showWallpaperView();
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
    pictures().showWallpaperView();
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
        rows << PressRow{number++, {slotControls(ui, s).folder},
                         [this, s] { openImageSlot_Function(s); }};
    rows << PressRow{number++, {ui->openFolderMain}, [this] { openImageMain_Function(); }};
    for (int s = Keys; s <= Mouseover; ++s)
        rows << PressRow{number++, {slotControls(ui, s).preview},
                         [this, s] { chooseImageSlot(s); }};
    Q_ASSERT(number == 99);
    return rows;
}
