#include "fonts.h"

#include "compiledresources.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QMap>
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

// The line metrics of a face in thousandths of its em: the height above the
// baseline, below it, and the gap a line adds. All zero: those of the file.
struct LineMetrics
{
    int ascent;
    int descent;
    int gap;
};

constexpr LineMetrics kFileLines = {0, 0, 0};
// Times New Roman's (and Liberation Serif's, its metric twin): 1.149 em a line.
constexpr LineMetrics kTimesLines = {891, 216, 42};

// Fonts registered from a copy of their file, changed where the file does
// not draw the forms as they were laid out. Registered when the file is
// present; a copy under the family and style of an installed font takes its
// place in the program, one under a new family name leaves it as it is.
//
// Set tighter: Wine's Tahoma (package fonts-wine, installed where fontconfig
// does not look) runs as wide as DejaVu Sans Condensed, a few per cent wider
// than the Windows dialog font the forms were laid out with, and its bold a
// tenth wider (at 96 dpi "Shrink to Fit" takes 59 px of a radio button's 57,
// "Ruduzor: #65307f" 120 px of its label's 108); the editor's italic headings
// name Chaparral Pro, and the fonts panel's sample Palace Script MT, narrow
// faces whose nearest free looks are wider. Such a copy keeps its letters and
// gives each the advance `spacing` times its own, the room taken off both
// sides alike.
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
};

const FontCopy kFontCopies[] = {
    {"/usr/share/wine/fonts/tahoma.ttf", 0.95, kFileLines, nullptr, nullptr},
    {"/usr/share/wine/fonts/tahomabd.ttf", 0.89, kFileLines, nullptr, nullptr},
    {"/usr/share/fonts/opentype/urw-base35/P052-Italic.otf", 0.92, kFileLines, "P052 Narrow",
     nullptr},
    {"/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf", 0.92, kFileLines,
     "Z003 Narrow", nullptr},
    {"/usr/share/fonts/opentype/urw-base35/NimbusRoman-Italic.otf", 1.0, kTimesLines,
     "Nimbus Roman Tight", nullptr},
    {"/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf", 1.0, kFileLines, nullptr, "dev2",
     true},
};

quint16 u16(const QByteArray &data, int at)
{
    return quint16((uchar(data[at]) << 8) | uchar(data[at + 1]));
}

quint32 u32(const QByteArray &data, int at)
{
    return (quint32(u16(data, at)) << 16) | u16(data, at + 2);
}

void put16(QByteArray &data, int at, quint16 value)
{
    data[at] = char(value >> 8);
    data[at + 1] = char(value & 0xff);
}

void put32(QByteArray &data, int at, quint32 value)
{
    put16(data, at, quint16(value >> 16));
    put16(data, at + 2, quint16(value & 0xffff));
}

// The tables of an OpenType file by tag, or an empty map when its table
// directory does not hold together.
QMap<QByteArray, QByteArray> sfntTables(const QByteArray &font)
{
    QMap<QByteArray, QByteArray> tables;
    if (font.size() < 12)
        return tables;
    const int count = u16(font, 4);
    if (font.size() < 12 + 16 * count)
        return {};
    for (int i = 0; i < count; ++i) {
        const int record = 12 + 16 * i;
        const quint32 offset = u32(font, record + 8);
        const quint32 length = u32(font, record + 12);
        if (offset > quint32(font.size()) || length > quint32(font.size()) - offset)
            return {};
        tables.insert(font.mid(record, 4), font.mid(int(offset), int(length)));
    }
    return tables;
}

// An OpenType file of these tables, each at a four-byte boundary.
QByteArray sfntOf(const QByteArray &version, const QMap<QByteArray, QByteArray> &tables)
{
    const int count = tables.size();
    int power = 1;
    int log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray out = version;
    out.resize(12 + 16 * count);
    put16(out, 4, quint16(count));
    put16(out, 6, quint16(power * 16));
    put16(out, 8, quint16(log2));
    put16(out, 10, quint16(count * 16 - power * 16));
    int i = 0;
    for (auto it = tables.constBegin(); it != tables.constEnd(); ++it, ++i) {
        QByteArray table = it.value();
        const int length = table.size();
        table.append(QByteArray((4 - length % 4) % 4, '\0'));
        quint32 sum = 0;
        for (int at = 0; at < table.size(); at += 4)
            sum += u32(table, at);
        const int record = 12 + 16 * i;
        out.replace(record, 4, it.key());
        put32(out, record + 4, sum);
        put32(out, record + 8, quint32(out.size()));
        put32(out, record + 12, quint32(length));
        out.append(table);
    }
    return out;
}

// A 'name' table that names the family `family` (its one face keeps the
// subfamily name of the file), in the Windows records fontconfig reads.
QByteArray nameTable(const QString &family, const QString &style)
{
    const QString postscript = QString(family + QLatin1Char('-') + style).remove(QLatin1Char(' '));
    const QList<QPair<int, QString>> names = {{1, family},
                                              {2, style},
                                              {4, family + QLatin1Char(' ') + style},
                                              {6, postscript}};
    QByteArray strings;
    QByteArray out(6 + 12 * names.size(), '\0');
    put16(out, 2, quint16(names.size()));
    put16(out, 4, quint16(out.size()));
    for (int i = 0; i < names.size(); ++i) {
        QByteArray text;
        for (QChar ch : names.at(i).second) {
            text.append(char(ch.unicode() >> 8));
            text.append(char(ch.unicode() & 0xff));
        }
        const int record = 6 + 12 * i;
        put16(out, record, 3);          // Windows
        put16(out, record + 2, 1);      // Unicode BMP
        put16(out, record + 4, 0x409);  // English
        put16(out, record + 6, quint16(names.at(i).first));
        put16(out, record + 8, quint16(text.size()));
        put16(out, record + 10, quint16(strings.size()));
        strings.append(text);
    }
    return out + strings;
}

// The subfamily name ("Italic") of a 'name' table, from its Windows record.
QString subfamilyOf(const QByteArray &name)
{
    if (name.size() < 6)
        return QString();
    const int count = u16(name, 2);
    const int strings = u16(name, 4);
    for (int i = 0; i < count && 6 + 12 * (i + 1) <= name.size(); ++i) {
        const int record = 6 + 12 * i;
        if (u16(name, record) != 3 || u16(name, record + 6) != 2)
            continue;
        const int length = u16(name, record + 8);
        const int at = strings + u16(name, record + 10);
        if (at + length > name.size())
            return QString();
        QString text;
        for (int k = 0; k + 1 < length; k += 2)
            text.append(QChar(u16(name, at + k)));
        return text;
    }
    return QString();
}

// The GSUB table with a script record for `tag` that has a default language
// system and no features; empty when the table cannot take it (its offsets
// would not fit in 16 bits). A table that lists the script already is kept.
QByteArray withScript(const QByteArray &gsub, const QByteArray &tag)
{
    if (gsub.size() < 10 || u16(gsub, 0) != 1)
        return QByteArray();
    const int header = u16(gsub, 2) >= 1 ? 14 : 10;
    const int scripts = u16(gsub, 4);
    if (gsub.size() < header || scripts + 2 > gsub.size())
        return QByteArray();
    const int count = u16(gsub, scripts);
    if (scripts + 2 + 6 * count > gsub.size())
        return QByteArray();
    QMap<QByteArray, int> records; // tag -> offset of its script table in the new GSUB
    for (int i = 0; i < count; ++i)
        records.insert(gsub.mid(scripts + 2 + 6 * i, 4), scripts + u16(gsub, scripts + 6 + 6 * i));
    if (records.contains(tag))
        return gsub;
    // The new script list goes right after the header, the old bytes after it.
    const int listSize = 2 + 6 * (count + 1);
    const int shift = listSize + 10; // the list, the script table and its language system
    for (int &at : records)
        at += shift;
    records.insert(tag, header + listSize);
    QByteArray list(listSize, '\0');
    put16(list, 0, quint16(count + 1));
    int i = 0;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it, ++i) {
        const int offset = it.value() - header;
        if (offset > 0xffff)
            return QByteArray();
        list.replace(2 + 6 * i, 4, it.key());
        put16(list, 6 + 6 * i, quint16(offset));
    }
    QByteArray script(10, '\0');
    put16(script, 0, 4);      // the default language system, right after
    put16(script, 6, 0xffff); // no required feature
    QByteArray out = gsub.left(header) + list + script + gsub.mid(header);
    put16(out, 4, quint16(header));
    for (int field : {6, 8}) {
        const int moved = u16(gsub, field) + shift;
        if (moved > 0xffff)
            return QByteArray();
        put16(out, field, quint16(moved));
    }
    if (header == 14 && u32(gsub, 10) != 0)
        put32(out, 10, u32(gsub, 10) + quint32(shift));
    return out;
}

// The hhea and OS/2 tables with the line metrics `lines` in each of their
// sets (the font engines read one or another), the OS/2 table marked to be
// read by its typographic set. False when the tables are too short for them.
bool setLineMetrics(QMap<QByteArray, QByteArray> &tables, const LineMetrics &lines)
{
    const QByteArray head = tables.value("head");
    QByteArray hhea = tables.value("hhea");
    QByteArray os2 = tables.value("OS/2");
    if (head.size() < 54 || hhea.size() < 36 || os2.size() < 78)
        return false;
    const int em = u16(head, 18);
    const auto units = [em](int thousandths) { return quint16(qRound(em * thousandths / 1000.0)); };
    const quint16 ascent = units(lines.ascent);
    const quint16 descent = units(lines.descent);
    const quint16 gap = units(lines.gap);
    put16(hhea, 4, ascent);
    put16(hhea, 6, quint16(-qint16(descent)));
    put16(hhea, 8, gap);
    constexpr quint16 useTypoMetrics = 0x80;
    put16(os2, 62, u16(os2, 62) | useTypoMetrics);
    put16(os2, 68, ascent);
    put16(os2, 70, quint16(-qint16(descent)));
    put16(os2, 72, gap);
    put16(os2, 74, ascent);
    put16(os2, 76, descent);
    tables.insert("hhea", hhea);
    tables.insert("OS/2", os2);
    return true;
}

// The font as `copy` changes it. With a spacing other than 1 every advance
// width is that many times its own; a TrueType glyph stands where its left
// side bearing puts it, and that bearing gives up half the room taken, so the
// letters keep their place between their neighbours. Empty when the file is
// not a font this can read.
QByteArray copyOf(const QByteArray &font, const FontCopy &copy)
{
    QMap<QByteArray, QByteArray> tables = sfntTables(font);
    const QByteArray hhea = tables.value("hhea");
    QByteArray hmtx = tables.value("hmtx");
    if (hhea.size() < 36 || hmtx.isEmpty())
        return QByteArray();
    if (copy.lines.ascent != 0 && !setLineMetrics(tables, copy.lines))
        return QByteArray();
    if (copy.spacing != 1.0) {
        const int metrics = u16(hhea, 34);
        if (hmtx.size() < 4 * metrics)
            return QByteArray();
        const bool trueType = tables.contains("glyf");
        for (int i = 0; i < metrics; ++i) {
            const int advance = u16(hmtx, 4 * i);
            const int tight = qRound(advance * copy.spacing);
            put16(hmtx, 4 * i, quint16(tight));
            if (trueType) {
                const int bearing = qint16(u16(hmtx, 4 * i + 2));
                put16(hmtx, 4 * i + 2, quint16(qint16(bearing - (advance - tight) / 2)));
            }
        }
        tables.insert("hmtx", hmtx);
        // The advances worked out ahead for each size would keep the old ones.
        tables.remove("hdmx");
    }
    if (copy.addScript) {
        const QByteArray gsub = withScript(tables.value("GSUB"), QByteArray(copy.addScript));
        if (gsub.isEmpty())
            return QByteArray();
        tables.insert("GSUB", gsub);
    }
    if (copy.family) {
        const QString style = subfamilyOf(tables.value("name"));
        tables.insert("name", nameTable(QString::fromLatin1(copy.family),
                                        style.isEmpty() ? QStringLiteral("Regular") : style));
    }
    return sfntOf(font.left(4), tables);
}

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

// Registers the copies the table marks `withLayouts` (or the others).
void registerFontCopies(bool withLayouts)
{
    for (const FontCopy &copy : kFontCopies) {
        if (copy.withLayouts != withLayouts)
            continue;
        QFile file(QString::fromLatin1(copy.path));
        // The largest of them is under a megabyte.
        if (!file.open(QIODevice::ReadOnly) || file.size() > 4 * 1024 * 1024)
            continue;
        const QByteArray font = copyOf(file.readAll(), copy);
        if (!font.isEmpty())
            QFontDatabase::addApplicationFontFromData(font);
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

QString fontStandInFor(const QString &family)
{
    return resolved().value(family.toLower());
}
