#ifndef CUSTOMLAYOUTFILE_H
#define CUSTOMLAYOUTFILE_H

// A custom layout file from and to its bytes: 48 lines, the 47 one-character
// cells in key-number order and then the layout's name, in the encoding and
// line rules of the settings files (settingsfile.h). The editor does the file
// I/O and the dialogs.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace customlayoutfile {

constexpr int CellCount = 47;
// A cell holds one UTF-16 unit, the name at most this many.
constexpr int MaxNameLength = 20;

struct CustomLayout
{
    QStringList cells; // CellCount texts, key 1 first; each empty or one unit
    QString name;
};

// The layout in a file's bytes (the encodings and line ends of
// settingsfile::decodeText and LineSplitter): each cell its line's first unit
// (nothing when that unit is half a pair), the name its line's first
// MaxNameLength units of plain name (names.h; never half a pair, and plain
// again after the cut, so no joiner ends it), missing lines empty. Nothing
// when the bytes are not one of our files: not a settings text, empty, or
// more lines than ours (48, then at most one empty line).
std::optional<CustomLayout> readCustomLayout(const QByteArray &bytes);

// The bytes of a file holding the cells (missing ones empty) and the name.
// A cell or name passes on whole characters only: U+0000 and half pairs count
// as nothing; the name passes on as a plain name, so it stays one line.
QByteArray writeCustomLayout(const CustomLayout &layout);

// The file the save dialog proposes for a name: "./" + name + ".txt", with
// every '/' and '\' of the name turned into '_' so the name stays one file
// in the working directory.
QString proposedFileName(const QString &name);

// The layout's name after a save as the chosen path: its base name without a
// final ".txt" (any case), as a plain name, cut to MaxNameLength units as a
// name line is.
QString nameFromFileName(const QString &path);

} // namespace customlayoutfile

#endif
