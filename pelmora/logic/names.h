#ifndef NAMES_H
#define NAMES_H

// Names that come from files or file names (a layout's name, a theme's name,
// the default layout) before a window shows them or a file's name line holds
// them.

#include <QString>

namespace names {

// The name as plain text: without C0 and C1 control characters, the
// direction marks (U+200E, U+200F, U+061C), the bidirectional embedding,
// override and isolate controls (U+202A..U+202E, U+2066..U+2069) and the line
// and paragraph separators, and with at most four combining marks on each
// letter. Such characters would move, hide or reorder what a label shows,
// draw over the labels around it, or split a name line.
QString plainName(const QString &name);

// The name as a button's caption: an "&" shows as itself instead of making
// the next letter a shortcut.
QString caption(const QString &name);

// The text as a window title: a "[*]" shows as itself instead of standing
// for the window's modified mark.
QString windowTitle(const QString &text);

} // namespace names

#endif
