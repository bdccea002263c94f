#ifndef ORIENTATION_H
#define ORIENTATION_H

// How a photograph's stored pixels are laid to show it upright: a phone
// stores the sensor's rows as they came and says in its Exif data (a JPEG's
// APP1 segment, a PNG's eXIf chunk) how to turn or mirror them, and every
// image viewer shows the picture so. Read here from the bytes' own
// structure, never past them; and the geometry between the stored picture
// and the upright one, so that a road decodes the stored rows as a stream
// and turns only the small views it keeps. Where the orientation lies in a
// file is read by the walk of its structure (decodecost::Header).

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

namespace orientation {

// The Exif orientation values: what the stored picture's first row and
// column are once upright.
enum Turn : int {
    Normal = 1,           // as stored
    MirrorHorizontal = 2, // left and right swapped
    Rotate180 = 3,
    MirrorVertical = 4, // top and bottom swapped
    Transpose = 5,      // mirrored about the top-left to bottom-right diagonal
    Rotate90 = 6,       // turned a quarter clockwise
    Transverse = 7,     // mirrored about the other diagonal
    Rotate270 = 8,      // turned a quarter counter-clockwise
};

// The orientation a TIFF structure (an Exif block's after its "Exif\0\0")
// of `size` bytes gives: IFD0's tag 0x0112, one SHORT of 1 to 8, in either
// byte order. Anything else (no such tag, another type or count, a value
// out of range, an offset or a count past the bytes): Normal.
Turn fromTiff(const char *data, qint64 size);

// Whether the turn swaps the picture's sides (a quarter turn either way,
// or a mirror about a diagonal).
bool swapsSides(Turn turn);

// The size of the upright picture of a stored one of `stored` size, and
// back: the sides swapped, or not.
QSize upright(const QSize &stored, Turn turn);
QSize stored(const QSize &upright, Turn turn);

// The rectangle of the stored picture (of `storedSize`) that holds the
// pixels of `part` of the upright picture.
QRect storedPart(const QRect &part, const QSize &storedSize, Turn turn);

// A stored picture, or any part of it, turned upright: the pixels Qt's
// reader gives when asked to turn what it decodes, in the same format.
QImage upright(const QImage &stored, Turn turn);

// As above, into `out`: an image of the upright size and the stored
// format, of 8 bits a pixel or more, its pixels all written.
void upright(const QImage &stored, Turn turn, QImage &out);

} // namespace orientation

#endif
