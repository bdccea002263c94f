#ifndef PRIVATEFILES_H
#define PRIVATEFILES_H

// Files the program writes for its own use while it runs: the checked copy
// of a sound the player chose (a sound effect plays a file, not bytes) and a
// picture the program has bounded itself for a style sheet (a sheet names a
// file). They lie in one folder only this user can enter, in the temporary
// folder, made on first use and removed with everything in it when the owner
// goes, so whatever happens to the player's own files afterwards, the program
// uses what it checked.
//
// The temporary folder is not the program's alone: a cleaner may remove the
// folder or its files while the program runs, and once they are gone anyone
// may put something else under their names. So the bytes of every file kept
// stay in memory too, and restore() writes what is gone again: at the same
// path when the program can make the folder again itself, else in a new
// folder, of which the move handler tells the holders of the old paths. A file
// is only ever written through the folder the program made and still holds
// open, never through a name someone else may have made; what reads a file
// back by path (a style sheet) takes heldPath(), which goes through that same
// open folder, and at exit only the files kept and the folder still standing
// as the one held go.
//
// A temporary folder may be full: a file it cannot take moves the folder,
// every file in it, to the next temporary folder that takes them all.
//
// A folder's name carries the process id of its run (pelmora-PID-XXXXXX), and
// the run holds a lock on the folder for as long as it lives, so a later start
// can remove what a run that crashed or was killed left behind, and nothing a
// live run holds. The lock alone decides, never the process id: runs in other
// process id namespaces share the temporary folder, and their ids mean
// nothing here.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class PrivateFiles
{
public:
    PrivateFiles();
    ~PrivateFiles();
    PrivateFiles(const PrivateFiles &) = delete;
    PrivateFiles &operator=(const PrivateFiles &) = delete;

    // Writes bytes to a new file of the folder, its name ending in suffix
    // (".wav"), and returns its path. When the folder's temporary folder
    // cannot take the file whole (full, or the folder cannot be made there),
    // the folder moves to the next temporary folder (TMPDIR, /tmp, /var/tmp,
    // each tried once) that takes every file kept and this one: the move handler is told of every
    // file kept before the new path is handed out, and the old folder goes.
    // An empty path when no temporary folder takes them. Each call makes a new
    // name, so a name once handed out always means the same bytes.
    QString keep(const QByteArray &bytes, const QString &suffix);

    // A new file written off the GUI thread, in three steps. reserve() takes
    // its name (as keep() would: the folder made, or brought back, first) and
    // a hold on the folder it is to lie in; writeReserved() writes it through
    // that hold on any thread, touching nothing of this object; adopt(), back
    // on the object's thread, keeps it as keep() would have and hands out its
    // path. A file not adopted is removed once the last copy of its
    // Reserved goes, and so is the hold.
    class Reserved
    {
    private:
        friend class PrivateFiles;
        struct Hold;
        QString name;
        QString suffix;
        QString folder; // the folder's path when reserved
        std::shared_ptr<Hold> hold;
    };
    Reserved reserve(const QString &suffix);
    // Writes bytes to the reserved file, on any thread; false, and no file,
    // when they are not all written.
    static bool writeReserved(const Reserved &reserved, const QByteArray &bytes);
    // The path of the reserved file, kept now with these bytes (the bytes
    // written to it). When the write failed, or the folder is not the one it
    // was reserved in any more (made again after a cleaner, moved), the bytes
    // are kept anew by keep(), and what was written goes.
    QString adopt(const Reserved &reserved, const QByteArray &bytes);

    // The path of a file kept with exactly these bytes and suffix, or an
    // empty path: what is chosen again need not be kept twice.
    QString holding(const QByteArray &bytes, const QString &suffix) const;

    // Removes a file keep() made, once nothing uses it; any other path is left alone.
    void release(const QString &path);

    // Whether path names a file keep() made and release() has not removed,
    // under the folder it was handed out in or the folder it lies in now.
    bool keeps(const QString &path) const;

    // A path that reads the file kept as `kept` (handed out by keep(), in any
    // folder it lay in) through the folder this object holds open
    // (/proc/self/fd/N/NAME): whatever anyone puts under the folder's name
    // since, it reads what this object wrote, or nothing when the folder or
    // the file is gone (restore() first brings them back). Empty for any
    // other path. Valid until the folder is made again or moves; to be
    // read by this process only.
    QString heldPath(const QString &kept) const;

    // Makes the folder and every file kept in it again, from the kept bytes,
    // where they are gone; true when all of them are there (again). A file
    // written again where it lay is told to the handler onWrittenAgain gave.
    // When the name is someone else's now, or a file cannot be written whole
    // again, the files move to a new folder (as keep() moves them); a move is
    // told to the move handler, file by file, before it returns.
    bool restore();

    // Where the file handed out as path lies now (path itself unless the
    // folder moved); any other path as it is.
    QString pathNow(const QString &path) const;

    // Told (old path, new path) for every file kept when the folder had to
    // move, so the holders of the old paths take the new ones.
    void onMove(std::function<void(const QString &from, const QString &to)> handler);

    // Told the path of every file restore() wrote again where it lay (a
    // cleaner had taken it or its folder), so what was read from it before
    // can be read again.
    void onWrittenAgain(std::function<void(const QString &path)> handler);

    // The folder, or an empty path before the first keep().
    QString folder() const;

    // The folder that private folders are made in first: the system's
    // temporary folder (TMPDIR) when it names a folder the program can write
    // in, otherwise /tmp or /var/tmp; empty when none of them can be used.
    static QString temporaryBase();

    // Removes the private folders of this user that runs of the program left
    // in the temporary folders: those that no live run holds (a run holds its
    // folder's lock while it lives), whatever process id their name gives.
    // Another user's folders, named as the program names its own or not,
    // are never opened.
    static void removeLeftovers();
    // The same, on a thread of its own, so that a temporary folder of
    // hundreds of thousands of names does not hold up the caller's windows;
    // `done` (when given) is called on that thread once the sweep ends.
    static void removeLeftoversInBackground(std::function<void()> done = {});
    // Ends the process with `code` (its output flushed) while a sweep
    // started in the background is under way; returns otherwise. A sweep
    // cut short leaves the rest to the next start.
    static void endIfSweeping(int code);

private:
    // The folders that private folders are made in, in the order they are
    // tried: TMPDIR, /tmp, /var/tmp, those the program can write in, each
    // folder once however many names it has.
    static QStringList temporaryBases();
    bool folderStands() const;
    bool moveToNewFolder(const QString &name, const QByteArray &bytes, bool avoidThisBase);
    bool makeFolderAgain();
    void closeFolder();
    bool fileStands(const QString &name, qint64 size) const;
    bool writeFile(const QString &name, const QByteArray &bytes);
    QString keptName(const QString &path) const;

    QString dir;           // the folder's path, as handed out
    int dirFd = -1;        // the folder, held open and locked: files are written through it
    QString dirBase;       // the temporary folder it was made in
    QStringList earlierDirs; // folders the files lay in before a move
    std::map<QString, QByteArray> files; // by file name: the bytes written there
    int lastNumber = 0;
    std::function<void(const QString &, const QString &)> moved;
    std::function<void(const QString &)> writtenAgain;
};

#endif
