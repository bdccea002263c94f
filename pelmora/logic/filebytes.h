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

// The notes a window shows for a failed open or save, from such a reason.
QString couldNotOpen(const QString &why);
QString couldNotSave(const QString &why);

} // namespace filebytes

#endif
