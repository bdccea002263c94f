#ifndef THEMEFILES_H
#define THEMEFILES_H

// The two theme files as formats: the keyboard theme (133 lines) and the
// paint theme (283 lines). One value per line; the line number alone says
// what a line holds. Lines 1 and 2 are the header: the theme kind ("0"
// keyboard, "1" paint) and the layout kind ("2").
//
// The bytes are UTF-8 without a byte order mark, each line ended by LF.
// Reading also takes CR LF line ends and a leading byte order mark.
//
// Every value read is checked by the form of its line before the window may
// splice it into a style sheet: a line that fails its check is refused (the
// window keeps the member's value), so a hand-edited or hostile file cannot
// change what a style sheet does. The window reads the files through
// filebytes::read with settingsfile::maxFileBytes, 1 MiB (a real
// theme file is a few KB).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace themefiles {

enum class Kind { Keyboard, Paint };

// What a line holds, which decides the check its text must pass.
enum class Form {
    Marker,     // header line: compared, never stored
    Colour,     // a keyword, #hex, or rgb()/rgba() of numbers
    Stop,       // a gradient stop: plain decimals 0 .. 1 ("0", ".5", "1", "0.35")
    Kind,       // a gradient kind: "0" .. "5"
    Position,   // a stop position: "0" .. "10"
    Width,      // a border width in pixels: "0" .. "99"
    Switch,     // "0" or "1"
    // Style-sheet fragments, each holding only what the program's own
    // builders put on its lines; every one may be empty.
    Background, // background-color: a colour or a gradient
    Border,     // border, border-style, border-width, border-color of a key
    WallpaperBorder, // the same for the wallpaper
    FieldBorder,     // the same for the Game Play fields
    TextColour, // color: a colour
    FontFamily, // font-family: one family name, bare or quoted
    FontSize,   // font-size in pixels
    FontName,   // a font family name; may be empty
};

// Whether a line of this form is spliced into a style sheet as it is.
bool isFragment(Form form);

// The largest lengths a fragment may ask for: the widest borders the width
// controls give (keys and paint, the wallpaper, the Game Play fields) and the
// largest Pelmora row font. Nothing larger is ever written, and nothing
// larger is read: a widget asked to draw more costs the repaint dearly.
constexpr int MaxBorderWidth = 99;
constexpr int MaxWallpaperBorderWidth = 1500;
constexpr int MaxFieldBorderWidth = 199;
constexpr int MaxFontSize = 26;
// No line the program writes comes near this many characters.
constexpr int MaxLineLength = 512;

int lineCount(Kind kind);
// The form of line `line` (1-based) of a file of `kind`.
Form lineForm(Kind kind, int line);
// The header texts: line 1 is the theme kind, line 2 the layout kind.
QString themeMarker(Kind kind);
QString layoutMarker();

// Whether `text` may stand on a line of form `form`.
bool acceptsText(Form form, const QString &text);

// The bytes of a file of `kind`. `values` holds one text per line, index
// line - 1; lines 1 and 2 are always the right header whatever `values`
// holds there, a missing value is an empty line, and a CR or LF inside a
// value is written as a blank.
QByteArray writeTheme(Kind kind, const QStringList &values);

enum class Verdict {
    Read,            // the header is right: the lines were read
    NotThisTheme,    // line 1 is not this kind's marker
    NotOurLayout,    // line 2 is not the layout marker (also an empty file)
};

struct ReadResult
{
    Verdict verdict = Verdict::NotOurLayout;
    // One entry per line of the format, index line - 1; empty when the header
    // is wrong. A line that the file lacks or that fails its check is absent.
    std::vector<std::optional<QString>> lines;
};

ReadResult readTheme(Kind kind, const QByteArray &bytes);

} // namespace themefiles

#endif
