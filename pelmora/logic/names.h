#ifndef NAMES_H
#define NAMES_H

// Names that come from files or file names (a layout's name, a theme's name,
// the default layout) before a window shows them or a file's name line holds
// them.

#include <QString>

namespace names {

// The name as plain text: without C0 and C1 control characters, the
// direction marks (U+200E, U+200F, U+061C), the bidirectional embedding,
// override and isolate controls (U+202A..U+202E, U+2066..U+2069), the line
// and paragraph separators, the characters that draw nothing (the zero-width
// space U+200B, the word joiner U+2060, the zero-width no-break space or byte
// order mark U+FEFF, the Hangul fillers U+115F, U+1160, U+3164, U+FFA0 and the
// tag characters U+E0000..U+E007F), and with at most four combining marks on
// each letter. Such characters would move, hide or reorder what a label
// shows, draw over the labels around it, make a name look empty, or split a
// name line. The zero-width non-joiner and joiner (U+200C, U+200D) stay
// where they stand between two characters that show (neither blank nor a
// format character, the dropped ones gone): a run of them there keeps one,
// and one at an end, beside a blank or alone goes.
QString plainName(const QString &name);

// The name as a button's caption: an "&" shows as itself instead of making
// the next letter a shortcut.
QString caption(const QString &name);

// The text as a window title: a "[*]" shows as itself instead of standing
// for the window's modified mark.
QString windowTitle(const QString &text);

} // namespace names

#endif
