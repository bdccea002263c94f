#include "fonts.h"

#include "compiledresources.h"
#include "logic/opentypecopy.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QSet>

namespace {

// The program's own symbol fonts (tools/make-symbol-fonts draws them). Each
// holds only the glyphs the forms show, at the letters the forms write.
const char *const kOwnFonts[] = {
    ":/fonts/PelmoraSigns.ttf",
    ":/fonts/PelmoraSignsTwo.ttf",
    ":/fonts/PelmoraArrows.ttf",
    ":/fonts/PelmoraWebSigns.ttf",
};

using opentype::LineMetrics;

// All zero: the line metrics of the file.
constexpr LineMetrics kFileLines = {0, 0, 0};
// Times New Roman's (and Liberation Serif's, its metric twin), in thousandths
// of the em: 1.149 em a line.
constexpr LineMetrics kTimesLines = {891, 216, 42};

// Fonts registered from a copy of their file, changed where the file does
// not draw the forms as they were laid out (logic/opentypecopy.h makes the
// copy). Registered when the file is present; a copy under the family and
// style of an installed font takes its place in the program, one under a new
// family name leaves it as it is. The copies are made in memory at each start
// rather than committed: Carlito's licence (the SIL Open Font License)
// reserves its name for unchanged files, and its copy must keep the family
// Calibri's captions resolve to; and each copy follows the version of the
// package installed beside the program.
//
// Set tighter: Wine's Tahoma (package fonts-wine, installed where fontconfig
// does not look) runs as wide as DejaVu Sans Condensed, a few per cent wider
// than the Windows dialog font the forms were laid out with, and its bold a
// tenth wider (at 96 dpi "Shrink to Fit" takes 59 px of a radio button's 57,
// "Ruduzor: #65307f" 120 px of its label's 108); the editor's italic headings
// name Chaparral Pro, and the fonts panel's sample Palace Script MT, narrow
// faces whose nearest free looks are wider. Such a copy keeps its letters and
// gives each the advance `spacing` times its own, the room taken off both
// sides alike (a TrueType letter keeps its place between its neighbours; the
// outlines of a CFF font, P052's and Z003's, keep their place from the left).
//
// Set closer: Chaparral Pro Light's stand-in, Nimbus Roman, as the font
// database hands it out (its Type 1 file, whose line metrics come from the
// bounding box of all its glyphs), sets its 14 pt lines 23 px apart, 19 px of
// them above the baseline, where the Times it copies takes 21: the options
// close button's three lines in its 66 px would put the descender of
// "Options" two pixels past it. The copy, of the same letters in their
// OpenType file and under a new family name, gives each table of line
// metrics (hhea, OS/2) the ascent, descent and line gap of Times New Roman;
// the forms name Chaparral Pro Light in italic only, so the italic is copied.
//
// Emboldened by the font engine: Wine's Tahoma bold (fonts-wine 8.0) holds
// the regular letters, stems and all, at the wider advances of a bold, so a
// bold caption came out regular and spaced wider. Its copy is filed one
// weight below bold (OS/2 weight class 600, and no bold bit in OS/2
// fsSelection or in head's macStyle): a bold caption still takes it, as the
// nearest weight of the family, and Qt's FreeType engine emboldens a face
// asked for in bold whose file neither says bold nor weighs 700 (under 64 px,
// by a 24th of the em, each advance kept). The letters thicken and the bold's
// advances stay, so bold captions take the room they took; the regular face
// is another file and does not change. Emboldening the letters themselves in
// the copy would mean rewriting every TrueType outline; the engine does it at
// each glyph's drawing, at no cost at start. The font test checks that the
// bold file still holds the regular letters: a package with a real bold
// would be emboldened twice.
//
// Shaped by the fallback: Carlito has no Devanagari. A text of the Devanagari
// layout in a Calibri caption is drawn by the fallback font made for the
// script (Noto Sans Devanagari), which shapes it with its own tables; but Qt
// first asks the caption's family for a script that needs shaping tables and
// refuses it, with a warning on the terminal, when its GSUB table does not
// list the script. The copy lists Devanagari with no feature of its own:
// Carlito keeps the blanks, and the Devanagari letters go to the fallback.
struct FontCopy
{
    const char *path;
    double spacing;        // 1: the advances of the file
    LineMetrics lines;
    const char *family;    // nullptr: the family of the file
    const char *addScript; // a GSUB script tag to list, or nullptr
    // Registered with the forms that show a layout's script, not before the
    // start window: the font database reads every glyph of a registered
    // font (Carlito's copy: 11 ms), and no start window shows such a text.
    bool withLayouts = false;
    // A bold file holding the regular letters: filed for the engine to
    // embolden.
    bool emboldened = false;
};

const FontCopy kFontCopies[] = {
    {"/usr/share/wine/fonts/tahoma.ttf", 0.95, kFileLines, nullptr, nullptr},
    {"/usr/share/wine/fonts/tahomabd.ttf", 0.89, kFileLines, nullptr, nullptr, false, true},
    {"/usr/share/fonts/opentype/urw-base35/P052-Italic.otf", 0.92, kFileLines, "P052 Narrow",
     nullptr},
    {"/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf", 0.92, kFileLines,
     "Z003 Narrow", nullptr},
    {"/usr/share/fonts/opentype/urw-base35/NimbusRoman-Italic.otf", 1.0, kTimesLines,
     "Nimbus Roman Tight", nullptr},
    {"/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf", 1.0, kFileLines, nullptr, "dev2",
     true},
};

QStringList list(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *name : names)
        out << QString::fromLatin1(name);
    return out;
}

std::vector<FontStandIn> makeTable()
{
    // The dialog font of Windows is Tahoma; when Wine's copy is missing, the
    // narrowest sans that keeps the captions inside their boxes.
    const QStringList dialog = list({"Tahoma", "DejaVu Sans Condensed", "Nimbus Sans", "Noto Sans"});
    // Japanese interface fonts: their Latin letters are a plain sans; the
    // Japanese characters come from fontconfig's fallback (Droid Sans
    // Fallback) where the first family lacks them.
    const QStringList cjk = list({"Noto Sans CJK JP", "Noto Sans"});
    const QStringList script = list({"Z003"});
    const QStringList titling = list({"Noto Serif Display", "Noto Serif"});
    const QStringList heavySerif = list({"C059", "URW Bookman", "Noto Serif"});
    const QStringList bookSerif = list({"P052", "Noto Serif"});
    return {
        // Symbol families: the program's own drawings of the glyphs the
        // captions stand for. The random walk buttons name "Webdings " with a
        // trailing blank, and Qt keeps the blank in the name it substitutes;
        // "Webdings" without it names only the fonts panel's sample of the
        // word "Fonts", which keeps its letters in the default font (we draw
        // no Webdings alphabet).
        {QStringLiteral("Wingdings"), list({"Pelmora Signs"})},
        {QStringLiteral("Wingdings 2"), list({"Pelmora Signs Two"})},
        {QStringLiteral("Wingdings 3"), list({"Pelmora Arrows"})},
        {QStringLiteral("Webdings "), list({"Pelmora Web Signs"})},
        // The fonts panel's sample of the word "Fonts" in "Webdings" (no
        // blank): we draw no Webdings alphabet, so it keeps its letters, in
        // the dialog font rather than the platform's default.
        {QStringLiteral("Webdings"), dialog},
        // Text families with metric-compatible free twins.
        {QStringLiteral("MS Shell Dlg 2"), dialog},
        {QStringLiteral("MS Shell Dlg"), dialog},
        {QStringLiteral("Calibri"), list({"Carlito"})},
        {QStringLiteral("Times New Roman"), list({"Liberation Serif", "Nimbus Roman"})},
        // The Greek and mathematical signs of the help documents.
        {QStringLiteral("Symbol"), list({"Standard Symbols PS"})},
        {QStringLiteral("Arial Unicode MS"), list({"Liberation Sans", "Nimbus Sans", "Noto Sans"})},
        {QStringLiteral("Courier New"), list({"Liberation Mono", "Nimbus Mono PS"})},
        {QStringLiteral("Century Gothic"), list({"URW Gothic"})},
        // Scripts: the families the layouts' characters are drawn with.
        {QStringLiteral("Meiryo"), cjk},
        // The proportional Japanese gothic of Windows, and its free twin.
        {QStringLiteral("MS UI Gothic"), list({"VL PGothic", "Noto Sans CJK JP", "Noto Sans"})},
        // The side instructions name KaiTi for Latin text; its letters are
        // narrow and set tight, and only the dialog font keeps the four
        // lines inside their box.
        {QStringLiteral("KaiTi"), dialog},
        // The editor's language buttons name each language in Latin letters
        // and in its own script: the Latin letters from a plain sans, the
        // scripts (Devanagari among them) from the fallback fonts.
        {QStringLiteral("Mangal"), list({"Noto Sans"})},
        // Decorative families: the nearest free look.
        {QStringLiteral("Chaparral Pro Light"),
         list({"Nimbus Roman Tight", "Nimbus Roman", "P052", "Noto Serif"})},
        // The editor's italic headings: the narrowest italic serif there is.
        {QStringLiteral("Chaparral Pro"),
         list({"P052 Narrow", "P052", "Nimbus Roman", "Noto Serif"})},
        // Named by labels of the colour and Game Play panels that carry no
        // text: a wide titling sans.
        {QStringLiteral("Copperplate Gothic Bold"), list({"URW Gothic"})},
        {QStringLiteral("SF Covington"), list({"URW Gothic"})},
        {QStringLiteral("Covington"), list({"URW Gothic"})},
        {QStringLiteral("Goudy Stout"), heavySerif},
        {QStringLiteral("Wide Latin"), heavySerif},
        {QStringLiteral("Elephant"), heavySerif},
        {QStringLiteral("Rockwell Extra Bold"), heavySerif},
        // A light, narrow serif: the heavy serifs run out of its box.
        {QStringLiteral("Poor Richard"), list({"Nimbus Roman", "C059", "Noto Serif"})},
        {QStringLiteral("Bauhaus 93"), list({"URW Gothic"})},
        {QStringLiteral("Modern No. 20"), titling},
        {QStringLiteral("Perpetua Titling MT"), titling},
        {QStringLiteral("Castellar"), titling},
        {QStringLiteral("Charlemagne Std"), titling},
        {QStringLiteral("Adobe Garamond Pro Bold"), bookSerif},
        {QStringLiteral("Minion Pro Med"), bookSerif},
        {QStringLiteral("Old Ruduzor Text MT"), script},
        {QStringLiteral("Monotype Corsiva"), script},
        // A narrow script: the tighter copy of Z003.
        {QStringLiteral("Palace Script MT"), list({"Z003 Narrow", "Z003"})},
        {QStringLiteral("Rage Italic"), script},
        {QStringLiteral("Chiller"), script},
        {QStringLiteral("Jokerman"), script},
        {QStringLiteral("Gill Sans MT"), list({"Nimbus Sans", "Noto Sans"})},
        {QStringLiteral("Agency FB"), list({"Nimbus Sans Narrow", "DejaVu Sans Condensed"})},
    };
}

// What each table family resolved to, filled once by installPelmoraFonts(),
// by the family's name in lower case (family names match in any case, as
// Qt's substitutions do: the forms write "arial unicode ms" too).
QHash<QString, QString> &resolved()
{
    static QHash<QString, QString> map;
    return map;
}

} // namespace

const std::vector<FontStandIn> &fontStandIns()
{
    static const std::vector<FontStandIn> table = makeTable();
    return table;
}

void assumeFormFontDpi()
{
    // An X server without an Xft.dpi setting reports its physical resolution
    // (Xvfb 100 dpi, laptops 120-160), and the offscreen platform 100 dpi: a
    // 9 pt caption would take 13 px instead of the 12 its box was drawn for.
    // In Qt 5.15 the xcb and offscreen platforms ignore Qt::AA_Use96Dpi; the
    // font dpi they honour is QT_FONT_DPI, read when the platform starts.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
}

QFont formDefaultFont()
{
    QFont font(QStringLiteral("MS Shell Dlg 2"));
    font.setPointSize(8);
    return font;
}

namespace {

// Files a font one weight below bold, marked neither bold nor weighing 700,
// so that the font engine emboldens it when asked for bold (why: the comment
// above kFontCopies). Its bytes are changed where they lie, before the copy
// is made (which sums the tables again): 5 us at start, where taking the
// copy's tables apart and putting them together once more took ten times as
// much. False when its OS/2 or head table is missing or short.
bool fileForTheEngineToEmbolden(QByteArray &font)
{
    const auto u16 = [&](int at) { return (uchar(font.at(at)) << 8) | uchar(font.at(at + 1)); };
    const auto u32 = [&](int at) { return (quint32(u16(at)) << 16) | u16(at + 2); };
    // Where a table of the directory starts, or -1 when it has fewer bytes.
    const auto table = [&](const char *tag, int bytes) {
        if (font.size() < 12)
            return -1;
        for (int i = 0; i < u16(4) && 12 + 16 * (i + 1) <= font.size(); ++i) {
            const int record = 12 + 16 * i;
            if (qstrncmp(font.constData() + record, tag, 4) != 0)
                continue;
            const quint32 offset = u32(record + 8);
            const quint32 length = u32(record + 12);
            if (length < quint32(bytes) || font.size() < bytes
                || offset > quint32(font.size() - bytes))
                return -1;
            return int(offset);
        }
        return -1;
    };
    // OS/2: usWeightClass at 4, fsSelection at 62; head: macStyle at 44.
    const int os2 = table("OS/2", 64);
    const int head = table("head", 46);
    if (os2 < 0 || head < 0)
        return false;
    constexpr int kSemiBold = 600;
    font[os2 + 4] = char(kSemiBold >> 8);
    font[os2 + 5] = char(kSemiBold & 0xff);
    font[os2 + 63] = char(uchar(font[os2 + 63]) & ~0x20); // fsSelection's BOLD
    font[head + 45] = char(uchar(font[head + 45]) & ~0x01); // macStyle's bold
    return true;
}

// The copies that could not be made or registered, each with why.
QStringList &copyFailures()
{
    static QStringList failures;
    return failures;
}

// Registers the copies the table marks `withLayouts` (or the others). A copy
// whose file is missing is not made (the stand-in table goes on to the next
// family); one whose file is there but cannot be made or registered is a
// fault of this code or of a changed font package, said on the terminal and
// kept for fontCopyFailures().
void registerFontCopies(bool withLayouts)
{
    for (const FontCopy &copy : kFontCopies) {
        if (copy.withLayouts != withLayouts)
            continue;
        const QString path = QString::fromLatin1(copy.path);
        QFile file(path);
        if (!file.exists())
            continue;
        const auto fail = [&](const QString &why) {
            const QString failure = QStringLiteral("%1: %2").arg(path, why);
            copyFailures() << failure;
            qWarning("The font copy of %s is not made: %s", qPrintable(path), qPrintable(why));
        };
        // The largest of them is under a megabyte.
        if (!file.open(QIODevice::ReadOnly) || file.size() > 4 * 1024 * 1024) {
            fail(QStringLiteral("it does not open, or is over 4 MiB."));
            continue;
        }
        opentype::Changes changes;
        changes.spacing = copy.spacing;
        changes.lines = copy.lines;
        if (copy.family)
            changes.family = QString::fromLatin1(copy.family);
        if (copy.addScript)
            changes.addScript = QByteArray(copy.addScript);
        QByteArray bytes = file.readAll();
        if (copy.emboldened && !fileForTheEngineToEmbolden(bytes)) {
            fail(QStringLiteral("its OS/2 or head table is missing or short."));
            continue;
        }
        const Checked<QByteArray> font = opentype::copyOf(bytes, changes);
        if (!font) {
            fail(font.whyNot());
            continue;
        }
        if (QFontDatabase::addApplicationFontFromData(*font) < 0)
            fail(QStringLiteral("the font database does not take the copy."));
    }
}

} // namespace

void installLayoutFontCopies()
{
    static bool installed = false;
    if (installed || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    installed = true;
    registerFontCopies(true);
}

void installPelmoraFonts()
{
    static bool installed = false;
    // Without a GUI application there is no font database yet; the next call
    // (from the window's construction) does the work.
    if (installed || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    installed = true;
    // The symbol fonts are compiled-in resources of the static library.
    registerPelmoraResources();

    for (const char *path : kOwnFonts)
        QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    registerFontCopies(false);

    QSet<QString> present;
    const QStringList families = QFontDatabase().families();
    for (QString family : families) {
        // A family that several foundries ship is listed as "Name [foundry]".
        const int foundry = family.indexOf(QLatin1String(" ["));
        if (foundry > 0 && family.endsWith(QLatin1Char(']')))
            family.truncate(foundry);
        present.insert(family.toLower());
    }

    for (const FontStandIn &row : fontStandIns()) {
        QString chosen;
        if (present.contains(row.family.trimmed().toLower())) {
            chosen = row.family.trimmed();
        } else {
            for (const QString &candidate : row.candidates) {
                if (present.contains(candidate.toLower())) {
                    chosen = candidate;
                    QFont::insertSubstitution(row.family, candidate);
                    break;
                }
            }
        }
        resolved().insert(row.family.toLower(), chosen);
    }

    QApplication::setFont(formDefaultFont());
}

QStringList fontCopyFailures()
{
    return copyFailures();
}

QString fontStandInFor(const QString &family)
{
    return resolved().value(family.toLower());
}
