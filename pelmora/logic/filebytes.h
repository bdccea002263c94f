#ifndef FILEBYTES_H
#define FILEBYTES_H

// The program's one way to read and write a file's bytes. Every file it
// opens (a layout, a theme, the default settings, a GIF or a sound the
// player picks) is read once, whole, within a bound of its kind, and the
// bytes read are all that is used from then on; a picture the player picks
// is opened once (openToRead, by pictureroad/picturesource.h's
// openPictureHere) and read through that descriptor a chunk at a time, as
// its check and decoders ask; every file it saves is written whole or not
// at all, and nothing else of the player's is touched.

#include "checked.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace filebytes {

// How long read() waits for the disk. The largest file read on the GUI
// thread is a sound, 10 MiB (wavcheck::maxFileBytes); a slow disk that works
// (a USB 2 stick or an SD card giving 5 MB/s, a share over a weak Wi-Fi)
// reads it in about 2 s, and the 1 MiB settings and themes in a fraction of
// that. Past it the program has waited longer than a player would for a
// file, and a refused read costs only a second try: the abandoned read goes
// on, so once the disk answers the file is in the system's cache.
constexpr int readPatienceMs = 3000;

// The bytes of a file, or why not. The name is looked up once (links
// followed) to a descriptor, and what that descriptor holds is checked before
// it is opened to read: a folder ("it is a folder."), anything but
// a regular file ("it is not a plain file.": a FIFO with no writer or a
// device is refused at once, never opened to read), more than maxBytes
// ("the file is too large."; a file that grows past the bound meanwhile is
// refused too). A path through a file or a name too long does not exist. The
// bytes are then read from that very file, whatever is renamed into its name
// meanwhile ("the file was replaced." where the system cannot open the node
// looked up again: without /proc). A file another program holds a lease on
// is refused at once ("another program holds it."). The open and the read run on a thread of their own: one that
// has not ended after readPatienceMs (a disk that never answers: a dead
// network or FUSE file system) is abandoned, left to end when the system
// lets it, its bytes dropped then, and the read refused with "the disk does
// not answer."; nothing waits for it afterwards, neither a later read nor
// the program's end. With no thread to be had the read is refused (as
// noThreadLeft() says), never made where nothing bounds its wait. Once the
// program is to end (endWaits) a read waits no more and none is made: "the
// program is ending.". A Qt resource (":/...", the program's own sounds)
// lies in memory and is read at once, as Qt reads it.
// The calling thread waits for that thread handling no event, as the start
// waits before the event loop runs. On the application's thread while its
// event loop runs, the wait set with setWaitOnEvents waits instead (the
// program's waits on the event loop, so that the player's Close is seen at
// once); an event loop told to end meanwhile (a quit) waits for the read no
// more, which is then refused with "the program is ending.".
Checked<QByteArray> read(const QString &fileName, qint64 maxBytes);

// What a wait on the event loop for a read is given (setWaitOnEvents).
struct EventWait
{
    // Readable once the read is done; -1 where the system gave no
    // descriptor for it, `done` then says it.
    int doneFd = -1;
    // Readable once the program is to end (endWaits), and for good then;
    // -1 where there is none.
    int endingFd = -1;
    // How long the read is waited for at most.
    int patienceMs = readPatienceMs;
    std::function<bool()> done;
};

// Waits on the running event loop until the read is done, the program is
// to end or the patience is out, or the event loop is told to end: true
// for that last, where no read is waited for any more.
using WaitOnEvents = std::function<bool(const EventWait &wait)>;

// Reads the application's thread makes while its event loop runs wait
// through `wait` from now on; an empty one puts back the wait without
// events. Set on the application's thread while no read waits.
void setWaitOnEvents(WaitOnEvents wait);

// The same as read, made on the calling thread and waiting for the disk as
// long as it takes: for code that already runs on a thread of its own.
Checked<QByteArray> readHere(const QString &fileName, qint64 maxBytes);

// Replaces the file's content with the bytes, or leaves the old file whole
// and says why ("the folder is read-only."): the new content is committed
// only when every byte was written and flushed. An existing name that is
// neither a plain file nor a folder (a device, a FIFO) is never replaced.
// A name that is a link is written where the link leads. Nothing else is
// removed or changed: on Linux QSaveFile writes the new content into a file
// without a name (O_TMPFILE) and names it only once it is whole (a link to
// "NAME.XXXXXX", then a rename over the file), so a save killed while it
// writes leaves nothing behind. Only a save killed in the microseconds
// between that link and the rename, or one on a file system that refuses
// O_TMPFILE (QSaveFile then writes a named copy, and removes it itself on a
// failure), leaves a copy beside the file; it stays there, since nothing
// proves that a file of that name is one of ours.
Checked<> write(const QString &fileName, const QByteArray &bytes);

// A file opened to read as read() opens it, for a reader that reads it a
// piece at a time (a picked picture's decoders): its descriptor, the
// caller's to close, and the size it held when it was checked. The fd is -1
// where files are not read through descriptors of the program's own (a Qt
// resource, a system other than Linux): the caller reads the file whole
// with readHere. Made on the calling thread, waiting as long as it takes.
struct OpenFile
{
    int fd = -1;
    qint64 size = 0;
};
Checked<OpenFile> openToRead(const QString &fileName, qint64 maxBytes);

// The refusal of a file over its bound by read, readHere and openToRead.
QString tooLarge();

// Why a read failed, from the error number the system gave.
QString errorReason(int error);

// The refusal of a read when the system has no thread left to make it on
// (as a picture's read is refused).
QString noThreadLeft();

// Every read() waiting for the disk gives up now, and every later one at
// once: a quit waits for no read. For the program's end; safe in a signal
// handler, and for good.
void endWaits();

// For tests: what a read does between the name's look-up and its open to
// read, on the thread that reads, given the name (a test renames another
// file into it there, or holds the read as a disk that does not answer
// holds it), and whether the open to read goes by the name again, as on a
// system without /proc. Set while no read runs.
struct OpenSeams
{
    std::function<void(const QByteArray &name)> betweenOpens;
    bool withoutProc = false;
};
void setOpenSeams(OpenSeams seams);

// The refusal of a file over `maxBytes`: "the file is larger than 64 MB.",
// the bound in MB (of 1024 * 1024 bytes) rounded down.
QString largerThan(qint64 maxBytes);

// The notes a window shows for a failed open or save, from such a reason.
QString couldNotOpen(const QString &why);
QString couldNotSave(const QString &why);

} // namespace filebytes

#endif
