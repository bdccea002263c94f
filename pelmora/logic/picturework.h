#ifndef PICTUREWORK_H
#define PICTUREWORK_H

// The decoding work a picture's bytes ask for, read from their structure
// without decoding a pixel. A decoder's work is bounded by the picture's size
// only in part: a JPEG may repeat its scans, a PNG split its data into
// countless chunks, and so on; such bytes are refused before any decoder
// sees them.

#include <QByteArray>
#include <QString>

namespace picturework {

// Why decoding the bytes of a BMP, GIF, JPEG or PNG picture (told apart by
// their first bytes) would cost more than real files of their size do, in a
// few plain words for a note ("it has too many scans."); empty when they keep
// to the bounds, and for bytes of any other kind (the format check is not
// this one's).
QString fault(const QByteArray &bytes);

} // namespace picturework

#endif
