#ifndef PICTUREFACE_H
#define PICTUREFACE_H

// The pictures a player picks, as the rest of the window asks for them: the
// four key picture slots (whether one holds a picture, the movie its labels
// play), the wallpaper, the pulse GIF, and the panels' buttons that change
// them. The owner behind this face (pictures.h) holds their state and does
// all they need; the face stays small and apart from the owner's road, so a
// change inside the owner rebuilds only the files that do pictures.

#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QMovie;
class QObject;
class QRadioButton;
class PictureDecoder;
class PulseGifState;

// What the owner writes on the window, and what it asks of it.
struct PictureWidgets
{
    // One key picture slot's widgets in the pictures panel.
    struct SlotWidgets
    {
        QLabel *preview = nullptr;
        QRadioButton *targetRadio = nullptr;
        QLabel *line = nullptr;       // between the supplied GIFs and the preview
        QLabel *folderLine = nullptr; // beside the folder icon
    };
    SlotWidgets keySlots[4];
    // The 54 key picture labels, which show the Keys slot.
    QList<QLabel *> keyImages;
    // The supplied GIF radios in the order a target selection tests them,
    // with the size each GIF is given (invalid: its own size), and "None".
    struct SuppliedGif
    {
        QRadioButton *radio;
        QString resource;
        QSize size;
    };
    QList<SuppliedGif> suppliedGifs;
    QRadioButton *radioNone = nullptr;
    // The wallpaper: its label, the Repeat radio, the line marking it chosen,
    // and the image part of its style sheet (the window's, which its
    // gradient builder lays too).
    QLabel *wallpaper = nullptr;
    QRadioButton *repeatYes = nullptr;
    QRadioButton *repeatNo = nullptr;
    QLabel *wallpaperLine = nullptr;
    QString *wallpaperImageCss = nullptr;
    // The notes that say why a picture or a pulse GIF was refused.
    QLabel *picturesNote = nullptr;
    QLabel *pulsesNote = nullptr;
    // The pulse panel: the uploaded GIF's preview and the radio that uses it.
    QLabel *pulsePreview = nullptr;
    QRadioButton *useUploaded = nullptr;

    // A file the player picks (empty: cancelled), its refusal said in `note`.
    std::function<QString(QLabel *note, const QString &filter)> pick;
    // The window's own part of emptying a slot (clearImageSlot).
    std::function<void(int slot)> clearSlot;
    // The gold highlight lit again when it is on (the Highlight picture changed).
    std::function<void()> relightGold;
    // Every character's key and cell back to their resting look.
    std::function<void()> allChangeColorBack;
    // The wallpaper's style sheet with `imageCss` as its image part.
    std::function<QString(const QString &imageCss)> wallpaperSheet;
    // The wallpaper laid at the position its radios choose (mainAlign).
    std::function<void()> align;
    // The uploaded pulse GIF is the pulses' choice (finishedUploaded).
    std::function<void()> useUploadedPulse;
    // Calls `fn` once after `ms` milliseconds on the GUI thread, under the
    // window's scheduler, `what` naming it there (a wallpaper animation's
    // next frame, the Repeat tile's write).
    std::function<void(int ms, const QString &what, std::function<void()> fn)> schedule;
};

class PictureFace
{
public:
    // The key picture slots, in the order every table takes them.
    enum Slot { Keys = 0, Keypress = 1, Highlight = 2, Mouseover = 3, SlotCount = 4 };

    virtual ~PictureFace() = default;

    // The window's widgets and callbacks, given once they are built.
    virtual void attach(PictureWidgets widgets) = 0;
    // Tests and benchmarks decode in their own way.
    virtual void setDecoder(std::unique_ptr<PictureDecoder> decoder) = 0;

    // --- Key picture slots ---------------------------------------------------
    // Whether the slot holds a picture: the one question the effects ask
    // before they put movie(slot) on a key.
    virtual bool holds(int slot) const = 0;
    virtual QMovie &movie(int slot) = 0;
    // The file (or supplied GIF) the slot's picture came from.
    virtual QString path(int slot) const = 0;
    // The size the slot fits its keys at ("Set to Fit").
    virtual QSize fitSize(int slot) const = 0;
    // The slot as the supplied GIFs' target: its lines and preview marked,
    // emptied, then given the checked supplied GIF.
    virtual void target(int slot) = 0;
    // The supplied GIF `resource` into the slot at `size` (invalid: its own).
    virtual void fillWithGif(int slot, const QString &resource, const QSize &size) = 0;
    // The slot holds nothing: preview, path and movie emptied, a picture on
    // its way stays away (Keys also hides the key pictures).
    virtual void clear(int slot) = 0;
    // The player's own picture for the slot: picked, read, checked, shown.
    virtual void open(int slot) = 0;
    // Every slot that holds a picture at its own size, or at its fit size.
    virtual void playAtNaturalSize() = 0;
    virtual void playFitted() = 0;

    // --- Wallpaper -----------------------------------------------------------
    virtual QString wallpaperPath() const = 0;
    virtual const QMovie &wallpaperMovie() const = 0;
    virtual void openWallpaper() = 0;
    virtual void clearWallpaper() = 0;
    // The wallpaper's sheet for the Repeat radios.
    virtual void repeatWallpaper() = 0;
    // A still picture shown as the label now lays it (place, stretch).
    virtual void showWallpaperView() = 0;
    // The image part of the sheet as the path alone names it (no tile).
    virtual void resetWallpaperImageCss() = 0;

    // --- Pulse GIF -----------------------------------------------------------
    virtual PulseGifState &pulseGif() = 0;
    virtual const PulseGifState &pulseGif() const = 0;
    virtual void openPulseGif() = 0;
    virtual void clearPulseGif() = 0;

    // The program's own folder of pictures (empty before a tile is written).
    virtual QString folder() const = 0;
};

// The owner, its decoder answering on `context`'s thread.
std::unique_ptr<PictureFace> makePictures(QObject *context);

#endif
