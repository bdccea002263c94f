#ifndef PICTUREROAD_H
#define PICTUREROAD_H

// The road a picture the player picks takes from its bytes to what a label
// shows, for each place it goes (a key slot, the wallpaper, the pulse
// players): the check of the bytes, one decode, and every view the place
// may show made of that decode (a key's frame at both sizes, the wallpaper
// at each position and stretched, the repeated background's tile), so that
// no later click decodes again. A photo shows upright, as its orientation
// says (orientation.h): every size and part is of the picture upright, the
// rows decoded as stored (of the stored rectangles that hold the parts),
// and only what a view keeps turned. Values in, values out: no widget,
// pixmap or window member is touched, so the decoder seam
// (picturedecoder.h) runs each road off the GUI thread and the window only
// applies what comes back.
//
// A road reads the picked file (picturesource.h) a chunk at a time: its
// check, then a JPEG's, a PNG's and a BMP's decoders; a GIF's check and
// decoder read it whole; what it gives back holds the file no more (an
// animation's bytes are kept for its movie).
//
// A road asks `wanted` between its steps and inside its decode (at each
// read of the bytes, at each step of a JPEG's decoder), and stops there once
// its result would be dropped (a later choice for the same place, a closed
// window). A road that stopped gives back an empty PlaceViews: no reason and no
// picture, which the window drops as it drops any result it no longer wants.

#include "pictureroad/picturecheck.h"
#include "pictureroad/pictureviews.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace pictureroad {

using Wanted = std::function<bool()>;

// The wallpaper label's geometry: its size and its contents' size (the
// label less its border).
struct WallpaperView
{
    QSize label;
    QSize contents;
};

// What one decode of a still wallpaper picture serves: the part the label
// shows unscaled at each position it may take, and the whole picture
// stretched over its contents.
struct WallpaperImages
{
    // By the part of the picture each shows (no two alike).
    QList<QPair<QRect, QImage>> parts;
    QImage stretched;

    // The image the label shows at `alignment` (Qt::AlignLeft,
    // AlignHCenter|AlignTop, ... the nine of the position radios): the
    // pixels Qt's reader gives of that part; null for a position the road
    // was not asked for. Or stretched: a picture no larger than the label
    // as Qt's reader gives it; a larger one first brought down to the
    // label's size of the same decode as the parts: the area mean of its
    // pixels (within a level of the plain mean; a JPEG's averaged from
    // libjpeg's decode, jpegrows.h); then laid fast over the contents.
    QImage shown(const QSize &picture, const WallpaperView &view, Qt::Alignment alignment,
                 bool stretched) const;
};

// How the keys show a still picture at its natural size ("Normal Size").
struct KeyView
{
    QSize largestLabel;
    QSize keptWhole;
};

// What a road gives back.
struct PlaceViews
{
    // Why the picture is not taken (the check's reason, or "its picture does
    // not decode."); empty when it is, or when the road stopped unwanted.
    QString whyNot;
    // The picture as checked: an animation's bytes (shared, not copied),
    // format, size (upright), frames and orientation; its source is let go.
    picturecheck::Picture picture;
    // The first frame of a pulse GIF.
    QImage image;
    // A still key picture's movie frame at its fit size (a stored PNG), of
    // the same decode as the other frame: smaller than the picture, brought
    // down as the wallpaper's stretched view is (WallpaperImages::shown),
    // but an 8-bit RGB or RGBA PNG not interlaced, scaled as Qt's reader
    // scales it while it reads; no smaller, scaled of the whole as Qt's
    // reader scales it. Brought down, a GIF's, a BMP's or another PNG's
    // frame is within a level of Qt's reader's (which scales its whole
    // decode smoothly), a JPEG's within a few (tst_jpegrows says how many);
    QByteArray frame;
    // and at its natural size, as pictureviews::natural says.
    QByteArray naturalFrame;
    // A still wallpaper picture's views.
    WallpaperImages wallpaper;
    // The repeated background's tile of a wallpaper picture, as decoded (of
    // the picture's own format; mostly a share of a part above): its file
    // is made of it only when Repeat asks for it.
    QImage tileImage;
    // That file's bytes, made where Repeat asks (pictureviews::tileBytes):
    // an uncompressed BMP, which a style sheet reads back as a copy of its
    // rows. The roads leave it empty.
    QByteArray tile;
    // Pictures decoded on the way (what a test counts).
    int decodes = 0;

    bool taken() const { return whyNot.isEmpty(); }
};

// A file picked for a key slot: checked for a key; a still picture decoded
// once into its movie's frame at its fit size and at its natural size as
// `view` lays it; of an animation, which its movie decodes as it plays, the
// first frame must decode.
PlaceViews forKey(const PictureSource &file, const KeyView &view, const Wanted &wanted);

// A file picked for the wallpaper: checked for the wallpaper; of a still
// picture the part the label shows at each of `positions`, the picture
// stretched over its contents, and the image of the repeated background's
// tile over a label of view's size (its file's bytes made only when Repeat
// asks).
PlaceViews forWallpaper(const PictureSource &file, const WallpaperView &view,
                        const QList<Qt::Alignment> &positions, const Wanted &wanted);

// A file uploaded as the pulse GIF: read whole, checked as a pulse GIF
// (gifcheck.h), and its first frame decoded; its bytes kept in the picture.
PlaceViews forPulses(const PictureSource &file, const Wanted &wanted);

} // namespace pictureroad

#endif
