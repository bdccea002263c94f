#ifndef OPENTYPECOPY_H
#define OPENTYPECOPY_H

// A changed copy of an installed OpenType font (TrueType or CFF outlines),
// made in memory at start and registered with the program only: letters set
// tighter, other line metrics, a new family name, a script listed. The fonts
// are the machine's own (their licences let a user change a copy for their
// own use); the program ships no changed font file. Each step works on the
// table bytes as a font file lays them out, big-endian.

#include "logic/checked.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace opentype {

// A font's tables by their four-byte tag.
using Tables = QMap<QByteArray, QByteArray>;

// The tables of a font file, or a refusal when its table directory does not
// hold together (too short, a table past the end of the file).
Checked<Tables> tablesOf(const QByteArray &font);

// A font file of these tables under the version tag `version` (the file's
// first four bytes): the table directory with its binary-search fields, each
// table at a four-byte boundary with its checksum, and the head table's
// checksum adjustment, which makes the whole file sum to 0xB1B0AFBA.
QByteArray fileOf(const QByteArray &version, const Tables &tables);

// The checksum of a table: the sum of its big-endian 32-bit words, the last
// one padded with zeros.
quint32 checksumOf(const QByteArray &table);

// A 'name' table that names the family `family` in the style `style` (its
// full and PostScript names made of the two), in the Windows Unicode English
// records fontconfig and Qt read.
QByteArray nameTable(const QString &family, const QString &style);

// The subfamily name ("Italic") of a 'name' table, from its Windows record;
// empty when it has none or the record lies outside the table.
QString subfamilyOf(const QByteArray &name);

// The GSUB table with a script record for `tag` that has a default language
// system and no features: a shaper that asks whether the font takes the
// script hears yes, and the font changes none of its letters. A table that
// lists the script already comes back as it is; a refusal when the table is
// not one this reads or its offsets would not fit in 16 bits.
Checked<QByteArray> withScript(const QByteArray &gsub, const QByteArray &tag);

// Line metrics in thousandths of the em: the height above the baseline,
// below it, and the gap a line adds.
struct LineMetrics
{
    int ascent = 0;
    int descent = 0;
    int gap = 0;
};

// The hhea and OS/2 tables given `lines` in each of their sets (the font
// engines read one or another), the OS/2 table marked to be read by its
// typographic set. A refusal when a table is missing or too short.
Checked<> setLineMetrics(Tables &tables, const LineMetrics &lines);

// Every advance width `spacing` times its own, rounded. In a TrueType font
// (glyf outlines) a glyph stands where its left side bearing puts it, and the
// bearing gives up half the room taken, so each letter keeps its place
// between its neighbours; CFF outlines carry their own positions, so their
// letters keep their place from the left. The advances hdmx worked out for
// each size go. A refusal when hhea or hmtx is missing or too short.
Checked<> setSpacing(Tables &tables, double spacing);

// What a copy changes; each member at its default changes nothing.
struct Changes
{
    double spacing = 1.0;
    LineMetrics lines;       // all zero: those of the file
    QString family;          // empty: the family of the file
    QByteArray addScript;    // a GSUB script tag to list, or empty
};

// The font with `changes` made, as a file, or why it could not be made.
Checked<QByteArray> copyOf(const QByteArray &font, const Changes &changes);

} // namespace opentype

#endif
