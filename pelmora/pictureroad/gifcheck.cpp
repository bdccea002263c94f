#include "pictureroad/gifcheck.h"

#include "pictureroad/decodecost.h"

namespace gifcheck {

namespace {

bool sideFits(int side) { return side >= 1 && side <= maxSide; }

} // namespace

QString animationLargerThan(const QSize &bound)
{
    return QStringLiteral("its animation is larger than %1 x %2 pixels.")
        .arg(bound.width())
        .arg(bound.height());
}

Checked<Gif> verdict(const std::optional<gifread::Shape> &shape, Use use)
{
    const bool pulse = use == Use::Pulse;
    if (!shape)
        return refusal<Gif>(pulse ? notAGif : doesNotDecode);
    const gifread::Shape &gif = *shape;
    if (gif.stopped)
        return refusal<Gif>(decodecost::notWanted);
    // A pulse movie plays the frames the blocks hold; a key or the
    // wallpaper shows those Qt's reader decodes.
    if (pulse ? gif.frames < 1 : gif.shownFrames < 1)
        return refusal<Gif>(pulse ? holdsNoPicture : doesNotDecode);
    // One GIF feeds 94 pulse players, each keeping frames of its size.
    if (pulse
        && (!sideFits(gif.screen.width()) || !sideFits(gif.screen.height()) || gif.smallestSide < 1
            || gif.largestFrame.width() > maxSide || gif.largestFrame.height() > maxSide))
        return refusal<Gif>(notPulseSides);
    if (pulse && gif.screen.height() > maxTallness * gif.screen.width())
        return refusal<Gif>(tooTallForPulses);
    if (!gif.plainCodes)
        return refusal<Gif>(dataDamaged);
    if (gif.mostExtraPixels > gifread::maxExtraPixels)
        return refusal<Gif>(pulse ? notPlayable : QString(decodecost::dataTooLong));
    // A movie reads the whole file again on each loop.
    if (gif.unshownBytes > gifread::maxUnshownBytes)
        return refusal<Gif>(holdsUnshown);
    // One frame shown on a key or the wallpaper is a still picture; more go
    // to a movie, as every pulse GIF does, which decodes every frame again
    // on each loop: all its frames keep to the bounds of its use.
    if (!pulse && gif.shownFrames > 1) {
        if (gif.frames > maxFrames)
            return refusal<Gif>(animationTooLong);
        const QSize bound = use == Use::Key ? maxKeyFrame : maxWallpaperFrame;
        if (bound.expandedTo(gif.screen) != bound || bound.expandedTo(gif.largestFrame) != bound)
            return refusal<Gif>(animationLargerThan(bound));
    }
    if (gif.mostSurplusData > 0)
        return refusal<Gif>(framesDataTooLong);
    return Gif{gif.decoded, gif.screen.expandedTo(gif.largestFrame), gif.shownFrames, {}};
}

Checked<Gif> checkPicture(const PictureSource &file, Use use, const std::function<bool()> &wanted)
{
    std::optional<gifread::Shape> shape = gifread::shape(file, wanted, gifread::CodeWalk::Skipped);
    QByteArray bytes;
    if (shape && !shape->stopped && shape->shownFrames > 1) {
        bytes = file.all();
        if (bytes.isEmpty())
            return refusal<Gif>(doesNotDecode);
        shape = gifread::shape(bytes, wanted, gifread::CodeWalk::Counted);
    }
    Checked<Gif> gif = verdict(shape, use);
    if (gif)
        gif->bytes = bytes;
    return gif;
}

Checked<QByteArray> check(const QByteArray &bytes, const std::function<bool()> &wanted)
{
    // Qt picks its decoder from the content, as formatOf tells them apart:
    // it must be the GIF one.
    if (decodecost::formatOf(bytes) != "gif")
        return refusal<QByteArray>(notAGif);
    const Checked<Gif> plays = verdict(gifread::shape(bytes, wanted), Use::Pulse);
    if (!plays)
        return Checked<QByteArray>::refused(plays);
    return bytes;
}

} // namespace gifcheck
