#ifndef NAMES_H
#define NAMES_H

// Names that come from files or file names (a layout's name, a theme's name,
// the default layout) before a window shows them or a file's name line holds
// them.

#include <QString>

namespace names {

// The name as plain text: without C0 and C1 control characters, the line
// and paragraph separators, every format character (Unicode category Cf:
// the direction marks and the bidirectional embedding, override and isolate
// controls, the zero-width space, the word joiner, the invisible operators
// U+2061..U+2064, the soft hyphen, the byte order mark, the Mongolian vowel
// separator, the interlinear annotation marks, the tag characters
// U+E0000..U+E007F and the rest), the fillers that take room and draw
// nothing (the Hangul fillers U+115F, U+1160, U+3164, U+FFA0, the Braille
// pattern blank U+2800, the Khitan filler U+16FE4 and the null notehead
// U+1D159), and with at most four combining marks on each letter. Such
// characters would move, hide or reorder what a label shows, draw over the
// labels around it, make a name look empty, or split a name line. The
// zero-width non-joiner and joiner (U+200C, U+200D) are the format
// characters that stay, where they stand between two characters that show
// (neither blank nor a format character, the dropped ones gone): a run of
// them there keeps one, and one at an end, beside a blank or alone goes.
// A name left with nothing that shows (only blanks, joiners and the marks
// that draw nothing alone, such as the variation selectors) is the empty
// name.
QString plainName(const QString &name);

// Whether a file's name, without its suffix, shows the player something to
// find the file by: not empty once its invisible characters are dropped
// (plainName), and not only dots. A name without either would be saved as
// a hidden file (".txt", "...txt", which the open dialogs do not list) or
// as one that looks like a hidden file.
bool showsAsFileName(const QString &stem);

// The name a save writes for the path its dialog returned (the suffix
// already added): the path itself, or, where its file's name before the
// ".suffix" shows nothing (".txt", "...txt", "\u200b.txt"), the fallback
// file name in the same folder. A folder's name ("", ".", "..") stays, and
// so does a hidden file's name the player typed (".keys"). The fallback is
// the visible name the dialog proposed, suffix and all.
QString visibleFileName(const QString &path, const QString &suffix, const QString &fallback);

// The name as a button's caption: an "&" shows as itself instead of making
// the next letter a shortcut.
QString caption(const QString &name);

// The text as a window title: a "[*]" shows as itself instead of standing
// for the window's modified mark.
QString windowTitle(const QString &text);

} // namespace names

#endif
