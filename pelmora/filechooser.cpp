/*
 * Asks the dialog seam for one file name, and clears the panel's note once a name comes back; a
 * cancel leaves the note as it stands.
 */
#include "filechooser.h"

QString askForFile(FileDialogs &dialogs, QWidget *parent, const FileQuestion &question)
{
    if (question.several)
        return dialogs.openFileNames(parent, question.caption, question.dir, question.filter).value(0);
    return dialogs.openFileName(parent, question.caption, question.dir, question.filter);
}

QString pickFileName(FileDialogs &dialogs, QWidget *parent, QLabel *note,
                     const FileQuestion &question)
{
    const QString file = askForFile(dialogs, parent, question);
    if (!file.isEmpty())
        formkit::clearNote(note);
    return file;
}
