#include "logic/gifcheck.h"

#include "logic/filebytes.h"
#include "logic/gifread.h"

#include <QBuffer>
#include <QImageReader>

namespace gifcheck {

namespace {

bool sideFits(int side) { return side >= 1 && side <= maxSide; }

// Why the pulses cannot play a GIF of the shape, in the player's words;
// passed when they can.
Checked<> playable(const gifread::Shape &gif)
{
    if (gif.frames < 1)
        return refusal(QStringLiteral("it holds no picture."));
    if (!sideFits(gif.screen.width()) || !sideFits(gif.screen.height()) || gif.smallestSide < 1
        || gif.largestFrame.width() > maxSide || gif.largestFrame.height() > maxSide)
        return refusal(QStringLiteral("it is not 1 to %1 pixels a side.").arg(maxSide));
    if (gif.screen.height() > maxTallness * gif.screen.width())
        return refusal(
            QStringLiteral("it is more than %1 times as tall as it is wide.").arg(maxTallness));
    if (!gif.codesKeepToFrames())
        return refusal(QStringLiteral("it is not a GIF the pulses can play."));
    // Every pulse movie reads it again on each loop.
    if (gif.unshownBytes > gifread::maxUnshownBytes)
        return refusal(QStringLiteral("it holds too much that no frame shows."));
    // And decodes every frame's data again on each loop, a still one too.
    if (gif.mostSurplusData > 0)
        return refusal(QStringLiteral("its frames' data is longer than its pixels need."));
    return passed();
}

} // namespace

Checked<QByteArray> check(const QByteArray &bytes)
{
    const std::optional<gifread::Shape> gif = gifread::shape(bytes);
    if (!gif)
        return refusal<QByteArray>(QStringLiteral("it is not a GIF picture."));
    const Checked<> plays = playable(*gif);
    if (!plays)
        return Checked<QByteArray>::refused(plays);
    // Qt picks its decoder from the content: it must be the GIF one.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (QImageReader(&buffer).format() != "gif")
        return refusal<QByteArray>(QStringLiteral("it is not a GIF picture."));
    return bytes;
}

Checked<QByteArray> readChecked(const QString &path)
{
    if (path.isEmpty())
        return refusal<QByteArray>(QStringLiteral("no file was chosen."));
    const Checked<QByteArray> bytes = filebytes::read(path, maxFileBytes);
    if (!bytes)
        return bytes;
    return check(*bytes);
}

} // namespace gifcheck
