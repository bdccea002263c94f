#ifndef PRIVATEFILES_H
#define PRIVATEFILES_H

// Files the program writes for its own use while it runs: the checked copy
// of a sound the player chose (a sound effect plays a file, not bytes) and a
// picture the program has bounded itself for a style sheet (a sheet names a
// file). They lie in one folder only this user can enter, made on first use
// and removed with everything in it when the owner goes, so whatever happens
// to the player's own files afterwards, the program uses what it checked.

#include <QByteArray>
#include <QString>

#include <memory>

class QTemporaryDir;

class PrivateFiles
{
public:
    PrivateFiles();
    ~PrivateFiles();
    PrivateFiles(const PrivateFiles &) = delete;
    PrivateFiles &operator=(const PrivateFiles &) = delete;

    // Writes bytes to a new file of the folder, its name ending in suffix
    // (".wav"), and returns its path; an empty path when the folder or the
    // file cannot be made or written whole. Each call makes a new name, so a
    // name once handed out always means the same bytes.
    QString keep(const QByteArray &bytes, const QString &suffix);

    // Removes a file keep() made, once nothing uses it; any other path is left alone.
    void release(const QString &path);

    // The folder, or an empty path before the first keep().
    QString folder() const;

private:
    std::unique_ptr<QTemporaryDir> dir;
    int made = 0;
};

#endif
