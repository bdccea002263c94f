#ifndef STYLEFRAGMENTS_H
#define STYLEFRAGMENTS_H

// Pieces of style sheets that need no widget. Fragments are joined with
// nothing between them, so each one carries its own closing semicolon.

#include <QString>

namespace stylefragments {

// "font-family: <family>;" for a family name a font box shows. A name made of
// blank-separated words of letters, digits, '-' and '_', each of which the
// style-sheet parser reads back unchanged, goes in as it is; any other name (and
// the two families the program always quotes, "Old Ruduzor Text MT" and
// "Modern No. 20") is put in quotes, so no family name can end the declaration
// or add one of its own. The fragment never holds a backslash: backslashes and
// control characters are dropped from the name, and so are double quotes when
// the name also holds a single quote (no installed font has such a name).
QString fontFamilyCss(const QString &family);

// Prefixes of the Game Play field styles: upright, upright with a trailing
// blank, and italic.
QString fieldPrefix();
QString fieldPrefixSpaced();
QString fieldPrefixItalic();

// A Game Play field's style: prefix + font fragment + colour fragment + the
// fields' size and border.
QString fieldCss(const QString &prefix, const QString &fontCss, const QString &colorCss);

// The background fragment of a gradient target as the window first builds it:
// a vertical gradient from the gradient colour to the colour at the stop.
QString verticalGradientCss(const QString &gradientColor, const QString &stop,
                            const QString &color);

} // namespace stylefragments

#endif
