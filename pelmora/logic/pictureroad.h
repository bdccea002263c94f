#ifndef PICTUREROAD_H
#define PICTUREROAD_H

// The road a picture the player picks takes from its bytes to what a label
// shows, for each place it goes (a key slot, the wallpaper, the pulse
// players): the check of the bytes, the one decode at the size it shows,
// and what is made of that decode (a movie's frame, the repeated
// background's tile). Values in, values out: no widget, pixmap or window
// member is touched, so the window runs each road off the GUI thread
// (picturedecoder.h) and only applies what comes back.
//
// A road asks `wanted` between its steps and stops early once its result
// would be dropped (a later choice for the same place, a closed window).

#include "logic/picturecheck.h"
#include "logic/pictureshow.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace pictureroad {

using Wanted = std::function<bool()>;

// What a road gives back.
struct Shown
{
    // Why the picture is not taken (the check's reason, or "its picture does
    // not decode."); empty when it is, or when the road stopped unwanted.
    QString whyNot;
    // The picture as checked: its bytes (shared, not copied), format, size
    // and frames.
    picturecheck::Picture picture;
    // What a label shows: a part of the wallpaper's still picture, the first
    // frame of a pulse GIF.
    QImage image;
    // A still key picture as the one frame its movie plays (a stored PNG).
    QByteArray frame;
    // The repeated background's tile of a wallpaper picture (a compressed PNG).
    QByteArray tile;
    // Pictures decoded on the way (what a test counts).
    int decodes = 0;

    bool taken() const { return whyNot.isEmpty(); }
};

// How the wallpaper label shows a picture: its size, its alignment, whether
// it stretches what it shows over itself, and the size of its contents (the
// label less its border), over which it stretches.
struct WallpaperView
{
    QSize label;
    Qt::Alignment alignment;
    bool stretched = false;
    QSize contents;
};

// What of a still picture of `size` is decoded for the wallpaper label as
// `view` shows it.
pictureshow::Decode wallpaperPart(const QSize &size, const WallpaperView &view);

// What the label shows of it, as a Decode says it: a part at its own size,
// or, stretched, the whole picture at the contents' size. Two views that
// show the same show the same pixels.
pictureshow::Decode wallpaperShown(const QSize &size, const WallpaperView &view);

// Bytes picked for a key slot: checked for a key; a still picture decoded
// at its fit size into its movie's frame; of an animation, which its movie
// decodes as it plays, the first frame must decode.
Shown forKey(const QByteArray &bytes, const Wanted &wanted);

// A key slot's still picture again, decoded as `how` says, as its movie's frame.
Shown keyFrame(const picturecheck::Picture &picture, const pictureshow::Decode &how,
               const Wanted &wanted);

// Bytes picked for the wallpaper: checked for the wallpaper; of a still
// picture the part `view` shows (stretched, at its contents' size), and of
// every picture the repeated
// background's tile over a label of view's size (one decode for both where
// the reader decodes the whole picture anyway).
Shown forWallpaper(const QByteArray &bytes, const WallpaperView &view, const Wanted &wanted);

// The wallpaper's still picture again, as `view` shows it.
Shown wallpaperImage(const picturecheck::Picture &picture, const WallpaperView &view,
                     const Wanted &wanted);

// Bytes uploaded as the pulse GIF: checked as a pulse GIF (gifcheck.h), and
// its first frame decoded.
Shown forPulses(const QByteArray &bytes, const Wanted &wanted);

} // namespace pictureroad

#endif
