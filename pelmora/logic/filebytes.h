#ifndef FILEBYTES_H
#define FILEBYTES_H

// The program's one way to read and write a file's bytes. Every file it
// opens (a layout, a theme, the default settings, a picture, a GIF or a sound
// the player picks) is read once, whole, within a bound of its kind, and the
// bytes read are all that is used from then on; every file it saves is
// written whole or not at all.

#include "checked.h"

#include <QByteArray>
#include <QString>

namespace filebytes {

// The bytes of a file, or why not: the name is not a regular file of at most
// maxBytes bytes (a file that grows past the bound meanwhile is refused too),
// or it cannot be read ("the file is too large.", "it is a folder.").
Checked<QByteArray> read(const QString &fileName, qint64 maxBytes);

// Replaces the file's content with the bytes, or leaves the old file whole
// and says why ("the folder is read-only."): the new content is committed
// only when every byte was written and flushed. An existing name that is
// neither a plain file nor a folder (a device, a FIFO) is never replaced.
// A name that is a link is written where the link leads. Once the file is
// saved, the copies that earlier saves of it killed before their rename
// left beside it ("NAME.XXXXXX", six letters, a plain file of this user's
// that nobody has open) are removed; nothing else is.
Checked<> write(const QString &fileName, const QByteArray &bytes);

// Bytes read for a decoder that goes through them once, front to back, and
// that nobody reads again (a picture's file on its way to its one decode):
// while a ReadOnce holds them, passedUpTo() gives the whole pages the decoder
// has passed back to the system, so that what it has read costs no memory
// while it goes on (a large progressive JPEG holds every coefficient as it
// reads on, 72 MB, beside a file of up to 32). Where pages went back the
// bytes read as zeros: whoever holds them drops them (gaveBack()). Bytes no
// ReadOnce holds are never touched.
class ReadOnce
{
public:
    explicit ReadOnce(const QByteArray &bytes);
    ~ReadOnce();
    ReadOnce(const ReadOnce &) = delete;
    ReadOnce &operator=(const ReadOnce &) = delete;

    bool gaveBack() const;

private:
    const char *data;
};

// The reader of `bytes` has passed every byte before `offset`.
void passedUpTo(const QByteArray &bytes, qint64 offset);

// The notes a window shows for a failed open or save, from such a reason.
QString couldNotOpen(const QString &why);
QString couldNotSave(const QString &why);

} // namespace filebytes

#endif
