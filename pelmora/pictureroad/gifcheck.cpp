#include "pictureroad/gifcheck.h"

#include "pictureroad/gifread.h"
#include "pictureroad/picturecheck.h"
#include "pictureroad/decodecost.h"

namespace gifcheck {

namespace {

bool sideFits(int side) { return side >= 1 && side <= maxSide; }

// An animation goes to a movie, which decodes every frame again on each
// loop: all its frames keep to the bounds of its use.
bool animationFits(const gifread::Shape &gif, Use use)
{
    const QSize bound = use == Use::Key ? picturecheck::maxKeyFrame : picturecheck::maxWallpaperFrame;
    return gif.frames <= picturecheck::maxFrames && bound.expandedTo(gif.screen) == bound
           && bound.expandedTo(gif.largestFrame) == bound;
}

} // namespace

Checked<> verdict(const std::optional<gifread::Shape> &shape, Use use)
{
    const bool pulse = use == Use::Pulse;
    if (!shape)
        return refusal(pulse ? notAGif : picturecheck::doesNotDecode);
    const gifread::Shape &gif = *shape;
    if (gif.stopped)
        return refusal(decodecost::notWanted);
    // A pulse movie plays the frames the blocks hold; a key or the
    // wallpaper shows those Qt's reader decodes.
    if (pulse ? gif.frames < 1 : gif.shownFrames < 1)
        return refusal(pulse ? holdsNoPicture : picturecheck::doesNotDecode);
    // One GIF feeds 94 pulse players, each keeping frames of its size.
    if (pulse
        && (!sideFits(gif.screen.width()) || !sideFits(gif.screen.height()) || gif.smallestSide < 1
            || gif.largestFrame.width() > maxSide || gif.largestFrame.height() > maxSide))
        return refusal(notPulseSides);
    if (pulse && gif.screen.height() > maxTallness * gif.screen.width())
        return refusal(tooTallForPulses);
    // Qt's reader decodes other codes in ways of its own.
    if (!gif.plainCodes)
        return refusal(dataDamaged);
    if (gif.mostExtraPixels > gifread::maxExtraPixels)
        return refusal(pulse ? notPlayable : QString(decodecost::dataTooLong));
    // A movie reads the whole file again on each loop.
    if (gif.unshownBytes > gifread::maxUnshownBytes)
        return refusal(holdsUnshown);
    // A still GIF's rows run over every pixel of the screen and of its
    // frame's codes (gifrows.h); an animation keeps to its use's bounds.
    const qint64 most = picturecheck::mostPixels(QByteArray(), "gif");
    if (!pulse) {
        const Checked<> frames = picturecheck::pixelsFit(gif.screen.expandedTo(gif.largestFrame), most);
        if (!frames)
            return frames;
    }
    // One frame shown on a key or the wallpaper is a still picture, decoded
    // once off the GUI thread; more go to a movie, as every pulse GIF does.
    const bool movie = pulse || gif.shownFrames > 1;
    if (!pulse && movie && !animationFits(gif, use))
        return refusal(animationTooLarge);
    // A movie decodes every frame's data on the GUI thread, again on each
    // loop: no more than the frame's pixels need. A still picture's codes
    // are bounded by what they stand for.
    if (movie && gif.mostSurplusData > 0)
        return refusal(framesDataTooLong);
    if (!pulse)
        return picturecheck::sizeFits(gif.decoded, most);
    return passed();
}

Checked<QByteArray> check(const QByteArray &bytes, const std::function<bool()> &wanted)
{
    // Qt picks its decoder from the content, as formatOf tells them apart:
    // it must be the GIF one.
    if (decodecost::formatOf(bytes) != "gif")
        return refusal<QByteArray>(notAGif);
    const Checked<> plays = verdict(gifread::shape(bytes, wanted), Use::Pulse);
    if (!plays)
        return Checked<QByteArray>::refused(plays);
    return bytes;
}

} // namespace gifcheck
