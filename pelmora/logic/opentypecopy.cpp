/*
 * Reads a font file's table directory into a map of tables by tag, lets each change step rewrite
 * tables in that map, then lays the map out again as a new file. copyOf drives that path:
 * tablesOf, then setLineMetrics, setSpacing, withScript and nameTable as its Changes ask, then
 * fileOf, which works out every table checksum and, last, the head adjustment over the finished
 * file. All fields are read and written through the big-endian helpers at fixed byte offsets,
 * after the caller has weighed the bytes' size. A refusal from any step ends the copy with its
 * reason.
 */
#include "logic/opentypecopy.h"

#include <QList>
#include <QPair>
#include <QtMath>

namespace opentype {

namespace {

// Two bytes as one big-endian value: 0x01 then 0x02 give 0x0102.
quint16 u16(const QByteArray &data, int at)
{
    return quint16((uchar(data[at]) << 8) | uchar(data[at + 1]));
}

quint32 u32(const QByteArray &data, int at)
{
    return (quint32(u16(data, at)) << 16) | u16(data, at + 2);
}

// Writes over bytes that already exist; fileOf sizes its array with resize and nameTable starts
// from a zero-filled header.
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

// Where head keeps its checksum adjustment, and the sum a whole file makes.
constexpr int kChecksumAdjustment = 8;
constexpr quint32 kFileSum = 0xB1B0AFBA;

} // namespace

// The count is at byte 4 and each 16-byte record from byte 12 holds tag, checksum (not read),
// offset and length. Length is weighed against size minus offset, with offset checked first, so no
// sum can overflow: size 100, offset 90, length 20 gives 20 > 10 and a refusal.
Checked<Tables> tablesOf(const QByteArray &font)
{
    if (font.size() < 12)
        return refusal<Tables>(QStringLiteral("it is shorter than a table directory."));
    const int count = u16(font, 4);
    if (font.size() < 12 + 16 * count)
        return refusal<Tables>(QStringLiteral("its table directory runs past its end."));
    Tables tables;
    for (int i = 0; i < count; ++i) {
        const int record = 12 + 16 * i;
        const quint32 offset = u32(font, record + 8);
        const quint32 length = u32(font, record + 12);
        if (offset > quint32(font.size()) || length > quint32(font.size()) - offset)
            return refusal<Tables>(QStringLiteral("its table %1 runs past its end.")
                                       .arg(QString::fromLatin1(font.mid(record, 4))));
        // A repeated tag replaces the earlier one; the map orders tags by their bytes, the order
        // fileOf writes them in.
        tables.insert(font.mid(record, 4), font.mid(int(offset), int(length)));
    }
    return tables;
}

quint32 checksumOf(const QByteArray &table)
{
    quint32 sum = 0;
    // The size rounded down to a multiple of four: size 10 gives 8, and the last two bytes become
    // one word with two zero bytes. The sum wraps modulo 2^32.
    const int whole = table.size() - table.size() % 4;
    for (int at = 0; at < whole; at += 4)
        sum += u32(table, at);
    if (whole < table.size()) {
        QByteArray last = table.mid(whole);
        last.append(QByteArray(4 - last.size(), '\0'));
        sum += u32(last, 0);
    }
    return sum;
}

QByteArray fileOf(const QByteArray &version, const Tables &tables)
{
    const int count = tables.size();
    // The largest power of two not above count and its exponent: 11 tables give 8 and 3, so a
    // search range of 128 and a range shift of 176 - 128 = 48.
    int power = 1;
    int log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray out = version.left(4);
    out.resize(12 + 16 * count);
    put16(out, 4, quint16(count));
    put16(out, 6, quint16(power * 16));
    put16(out, 8, quint16(log2));
    put16(out, 10, quint16(count * 16 - power * 16));
    int headAt = -1;
    int i = 0;
    for (auto it = tables.constBegin(); it != tables.constEnd(); ++it, ++i) {
        QByteArray table = it.value();
        const bool head = it.key() == "head" && table.size() >= kChecksumAdjustment + 4;
        // The adjustment is left out of head's own checksum.
        if (head)
            put32(table, kChecksumAdjustment, 0);
        const int length = table.size();
        const int record = 12 + 16 * i;
        // Head's offset in the file, kept so its adjustment can be written once every table is in
        // place.
        if (head)
            headAt = out.size();
        // A short tag is padded with spaces, a long one cut to four bytes.
        out.replace(record, 4, it.key().leftJustified(4, ' ', true));
        put32(out, record + 4, checksumOf(table));
        // The end of out is always a multiple of four here: the directory is 12 + 16n bytes and
        // each table is padded.
        put32(out, record + 8, quint32(out.size()));
        put32(out, record + 12, quint32(length));
        out.append(table);
        // Length 5 gets three zero bytes, length 8 none.
        out.append(QByteArray((4 - length % 4) % 4, '\0'));
    }
    // With the adjustment still zero, writing kFileSum minus the file's sum into one aligned word
    // makes the file sum to kFileSum modulo 2^32.
    if (headAt >= 0)
        put32(out, headAt + kChecksumAdjustment, kFileSum - checksumOf(out));
    return out;
}

QByteArray nameTable(const QString &family, const QString &style)
{
    // "Noto Sans" and "Bold Italic" give "NotoSans-BoldItalic".
    const QString postscript = QString(family + QLatin1Char('-') + style).remove(QLatin1Char(' '));
    const QList<QPair<int, QString>> names = {{1, family},
                                              {2, style},
                                              {4, family + QLatin1Char(' ') + style},
                                              {6, postscript}};
    QByteArray strings;
    // Format 0 stays zero; the count goes at 2 and the string storage offset at 4, which is 54 for
    // four records.
    QByteArray out(6 + 12 * names.size(), '\0');
    put16(out, 2, quint16(names.size()));
    put16(out, 4, quint16(out.size()));
    for (int i = 0; i < names.size(); ++i) {
        QByteArray text;
        // Each UTF-16 unit big-endian, so a character beyond the first plane goes as its surrogate
        // pair.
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
        // Relative to the string storage, which out + strings puts right after the records.
        put16(out, record + 10, quint16(strings.size()));
        strings.append(text);
    }
    return out + strings;
}

QString subfamilyOf(const QByteArray &name)
{
    if (name.size() < 6)
        return QString();
    const int count = u16(name, 2);
    const int strings = u16(name, 4);
    // Stops at count or at the last whole record, whichever comes first, and takes the first
    // record of platform 3 and name ID 2, whatever its encoding or language.
    for (int i = 0; i < count && 6 + 12 * (i + 1) <= name.size(); ++i) {
        const int record = 6 + 12 * i;
        if (u16(name, record) != 3 || u16(name, record + 6) != 2)
            continue;
        const int length = u16(name, record + 8);
        const int at = strings + u16(name, record + 10);
        if (at + length > name.size())
            return QString();
        QString text;
        // Whole 16-bit units only; an odd last byte is dropped.
        for (int k = 0; k + 1 < length; k += 2)
            text.append(QChar(u16(name, at + k)));
        return text;
    }
    return QString();
}

Checked<QByteArray> withScript(const QByteArray &gsub, const QByteArray &tag)
{
    const auto refused = [](const char *why) {
        return refusal<QByteArray>(QStringLiteral("its GSUB table %1.").arg(QLatin1String(why)));
    };
    if (gsub.size() < 10 || u16(gsub, 0) != 1)
        return refused("is missing or of a version this does not read");
    // A minor version of 1 or more adds a 32-bit feature variations offset at byte 10.
    const int header = u16(gsub, 2) >= 1 ? 14 : 10;
    const int scripts = u16(gsub, 4);
    if (gsub.size() < header || scripts + 2 > gsub.size())
        return refused("is cut short");
    const int count = u16(gsub, scripts);
    if (scripts + 2 + 6 * count > gsub.size())
        return refused("is cut short");
    QMap<QByteArray, int> records; // tag -> offset of its script table in the new GSUB
    for (int i = 0; i < count; ++i)
        records.insert(gsub.mid(scripts + 2 + 6 * i, 4), scripts + u16(gsub, scripts + 6 + 6 * i));
    if (records.contains(tag))
        return gsub;
    // The new script list goes right after the header, the old bytes after it.
    const int listSize = 2 + 6 * (count + 1);
    // Every old byte after the header moves by the new list plus the new script table's 4 bytes
    // and its 6-byte language system.
    const int shift = listSize + 10; // the list, the script table and its language system
    for (int &at : records)
        at += shift;
    // With header 10, count 2 and the old list at 10: listSize 20, the new script table at 30
    // (record 20), shift 30, and an old script table at 40 moves to 70 with record 60.
    records.insert(tag, header + listSize);
    QByteArray list(listSize, '\0');
    put16(list, 0, quint16(count + 1));
    int i = 0;
    // The map walks tags in byte order, so the new list stays sorted by tag.
    for (auto it = records.constBegin(); it != records.constEnd(); ++it, ++i) {
        const int offset = it.value() - header;
        if (offset > 0xffff)
            return refused("has no room for another script");
        list.replace(2 + 6 * i, 4, it.key());
        put16(list, 6 + 6 * i, quint16(offset));
    }
    QByteArray script(10, '\0');
    // The default language system offset, counted from the script table, with no other language
    // systems; its lookup order and feature count stay zero.
    put16(script, 0, 4);      // the default language system, right after
    put16(script, 6, 0xffff); // no required feature
    // The old script list stays among the moved bytes, no longer pointed at.
    QByteArray out = gsub.left(header) + list + script + gsub.mid(header);
    put16(out, 4, quint16(header));
    // The feature and lookup list offsets move with the old bytes.
    for (int field : {6, 8}) {
        const int moved = u16(gsub, field) + shift;
        if (moved > 0xffff)
            return refused("has no room for another script");
        put16(out, field, quint16(moved));
    }
    if (header == 14 && u32(gsub, 10) != 0)
        put32(out, 10, u32(gsub, 10) + quint32(shift));
    return out;
}

Checked<> setLineMetrics(Tables &tables, const LineMetrics &lines)
{
    // head is only read, so it is not put back.
    const QByteArray head = tables.value("head");
    QByteArray hhea = tables.value("hhea");
    QByteArray os2 = tables.value("OS/2");
    if (head.size() < 54 || hhea.size() < 36 || os2.size() < 78)
        return refusal(QStringLiteral("its head, hhea or OS/2 table is missing or cut short."));
    // Units per em; 800 thousandths of an em of 2048 round from 1638.4 to 1638.
    const int em = u16(head, 18);
    const auto units = [em](int thousandths) { return quint16(qRound(em * thousandths / 1000.0)); };
    const quint16 ascent = units(lines.ascent);
    const quint16 descent = units(lines.descent);
    const quint16 gap = units(lines.gap);
    put16(hhea, 4, ascent);
    put16(hhea, 6, quint16(-qint16(descent)));
    put16(hhea, 8, gap);
    constexpr quint16 useTypoMetrics = 0x80;
    // Sets bit 7 of fsSelection, keeping the others; the typographic set follows at 68 to 72 and
    // the Windows ascent and descent, both positive, at 74 and 76.
    put16(os2, 62, u16(os2, 62) | useTypoMetrics);
    put16(os2, 68, ascent);
    put16(os2, 70, quint16(-qint16(descent)));
    put16(os2, 72, gap);
    put16(os2, 74, ascent);
    put16(os2, 76, descent);
    tables.insert("hhea", hhea);
    tables.insert("OS/2", os2);
    return passed();
}

Checked<> setSpacing(Tables &tables, double spacing)
{
    const QByteArray hhea = tables.value("hhea");
    QByteArray hmtx = tables.value("hmtx");
    if (hhea.size() < 36)
        return refusal(QStringLiteral("its hhea table is missing or cut short."));
    // The advances listed; glyphs past them share the last one and are left as they are.
    const int metrics = u16(hhea, 34);
    if (metrics == 0 || hmtx.size() < 4 * metrics)
        return refusal(QStringLiteral("its hmtx table is missing or cut short."));
    const bool trueType = tables.contains("glyf");
    for (int i = 0; i < metrics; ++i) {
        const int advance = u16(hmtx, 4 * i);
        const int tight = qRound(advance * spacing);
        put16(hmtx, 4 * i, quint16(tight));
        if (trueType) {
            // Advance 1000 at spacing 0.9 gives 900, and a bearing of 50 becomes 50 - 100 / 2 = 0.
            const int bearing = qint16(u16(hmtx, 4 * i + 2));
            put16(hmtx, 4 * i + 2, quint16(qint16(bearing - (advance - tight) / 2)));
        }
    }
    tables.insert("hmtx", hmtx);
    // The advances worked out ahead for each size would keep the old ones.
    tables.remove("hdmx");
    return passed();
}

Checked<QByteArray> copyOf(const QByteArray &font, const Changes &changes)
{
    Checked<Tables> read = tablesOf(font);
    if (!read)
        return refusal<QByteArray>(read.whyNot());
    Tables tables = *read;
    // Any non-zero member sets all three, so one left at zero is written as zero.
    if (changes.lines.ascent != 0 || changes.lines.descent != 0 || changes.lines.gap != 0) {
        const Checked<> set = setLineMetrics(tables, changes.lines);
        if (!set)
            return refusal<QByteArray>(set.whyNot());
    }
    if (changes.spacing != 1.0) {
        const Checked<> set = setSpacing(tables, changes.spacing);
        if (!set)
            return refusal<QByteArray>(set.whyNot());
    }
    if (!changes.addScript.isEmpty()) {
        const Checked<QByteArray> gsub = withScript(tables.value("GSUB"), changes.addScript);
        if (!gsub)
            return gsub;
        tables.insert("GSUB", *gsub);
    }
    if (!changes.family.isEmpty()) {
        // The new name table keeps the old subfamily, or "Regular" where none is read, and none of
        // the old table's other records.
        const QString style = subfamilyOf(tables.value("name"));
        tables.insert("name",
                      nameTable(changes.family, style.isEmpty() ? QStringLiteral("Regular") : style));
    }
    return fileOf(font.left(4), tables);
}

} // namespace opentype
