#ifndef FILECHOOSER_H
#define FILECHOOSER_H

// The one road of every file a player picks (a picture, the pulse GIF, a
// sound, a theme, a custom layout): the dialog asks, the file is read once
// within its bound and checked (logic/filebytes.h and the kind's check), and
// the panel's note says why a refused file was refused, or goes once a file
// is taken. What is used from then on is the checked value, never the file
// again. A cancelled dialog picks nothing and leaves the note as it stands:
// it still tells why the last file picked was not taken.

#include "forms/formkit.h"
#include "logic/checked.h"
#include "seams.h"

#include <QString>

#include <functional>

class QLabel;
class QWidget;

// How the dialog of a kind of file asks for it.
struct FileQuestion
{
    QString caption;
    QString dir;
    QString filter;
    // The dialog lets several files be picked (the first is taken).
    bool several = false;
};

// The name the player picked; empty when the dialog was cancelled.
QString askForFile(FileDialogs &dialogs, QWidget *parent, const FileQuestion &question);

// Asks for a file whose bytes are read and checked later, where they are
// used (a picture, read and checked off the GUI thread): a file picked clears
// the panel's note, and a refusal that comes later shows there. Empty when
// the dialog was cancelled.
QString pickFileName(FileDialogs &dialogs, QWidget *parent, QLabel *note,
                     const FileQuestion &question);

// A kind of file the player picks: its question, how a picked file is read
// and checked (the file's bytes read once, the value that passed), and the
// note that tells a refusal (a null note function: the reason is the note).
template <typename T>
struct FileKind
{
    FileQuestion question;
    std::function<Checked<T>(const QString &file)> readChecked;
    QString (*refusedNote)(const QString &why) = nullptr;
};

// What the player picked: nothing, or a file with what its check gave.
template <typename T>
struct Picked
{
    QString file; // empty: the dialog was cancelled
    Checked<T> checked = Checked<T>::refused(QString());

    bool cancelled() const { return file.isEmpty(); }
    bool refused() const { return !cancelled() && !checked; }
};

// Asks for a file of the kind, reads and checks it, and shows or clears the
// panel's note.
template <typename T>
Picked<T> pickFile(FileDialogs &dialogs, QWidget *parent, QLabel *note, const FileKind<T> &kind)
{
    Picked<T> picked;
    picked.file = askForFile(dialogs, parent, kind.question);
    if (picked.cancelled())
        return picked;
    picked.checked = kind.readChecked(picked.file);
    if (picked.checked) {
        formkit::clearNote(note);
    } else {
        const QString &why = picked.checked.whyNot();
        formkit::showNote(note, kind.refusedNote ? kind.refusedNote(why) : why);
    }
    return picked;
}

#endif
