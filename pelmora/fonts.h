#ifndef FONTS_H
#define FONTS_H

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

// The forms name Windows families ("MS Shell Dlg 2", "Calibri", the symbol
// fonts "Wingdings", "Wingdings 3", "Webdings ", ...). Where a family is not
// installed, the program maps it once, at start, onto the nearest family it
// has: its own symbol fonts (compiled in, drawn by tools/make-symbol-fonts)
// for the symbol families, and metric-compatible or look-alike free families
// for the text families. A family that is installed is used as it is.

// One family the forms name and the families that may stand in for it,
// nearest first.
struct FontStandIn
{
    QString family;
    QStringList candidates;
};

// The table of stand-ins, in one place.
const std::vector<FontStandIn> &fontStandIns();

// The forms are pixel layouts drawn for a 96 dpi screen: a point size must
// give the pixels the form was drawn with, whatever the screen reports. Sets
// QT_FONT_DPI to 96 unless the user has set it. Call it before the
// application object exists: the platform reads it when it starts.
void assumeFormFontDpi();

// The font the forms were laid out for and that widgets naming no family
// take: "MS Shell Dlg 2" at 8 pt, the Windows dialog default.
QFont formDefaultFont();

// Registers the program's symbol fonts and the copies of installed fonts the
// forms are drawn with (Wine's Tahoma, which Debian installs outside the font
// folders, its bold filed for the font engine to embolden, and the families
// set tighter, set closer or given a script; fonts.cpp says why each), maps
// every missing family of the table onto its first available stand-in, and
// makes formDefaultFont() the application font.
// Needs the application object; call it before any window is built. Later
// calls do nothing. The main window's resource set-up (initPelmoraResources)
// calls it, so every user of the window has the fonts. The copies a
// layout's script needs alone come with installLayoutFontCopies().
// The platform's style with the forms' rules is installPlatformStyle()'s
// (platformstyle.h).
void installPelmoraFonts();

// The copies of installed fonts that only a keyboard layout's script needs
// (Carlito listing Devanagari, so that the fallback font shapes it): costly
// to register, and shown by no start window. The main window's form and the
// keyboard editor call it before they are built; later calls do nothing.
void installLayoutFontCopies();

// The copies of installed fonts that installPelmoraFonts() and
// installLayoutFontCopies() could not make or register although their file is
// there, each as "path: why"; empty when every copy came. Each is also said on
// the terminal as it happens: without its copy a family is drawn wider or
// taller than the forms' rooms.
QStringList fontCopyFailures();

// After installPelmoraFonts(): the family a table family was mapped onto,
// the family itself when it is installed, or an empty string when none of its
// stand-ins is there. Names match in any case.
QString fontStandInFor(const QString &family);

#endif
