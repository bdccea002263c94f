// The changed copies of installed fonts, byte by byte: the table directory
// and its checksums, the name table, the script listed in GSUB, the line
// metrics and the advances, on a small font made here whose every field is
// known. (The font test draws the real copies.)

#include "bytes.h"
#include "logic/opentypecopy.h"

#include <QtTest>

namespace {

// Reads a big-endian unsigned 16-bit value at byte `at`; the uchar casts keep a byte such as 0xC8
// from sign-extending before the shift and the or.
int u16(const QByteArray &data, int at)
{
    return (uchar(data[at]) << 8) | uchar(data[at + 1]);
}

// The same two bytes taken as a signed value through the qint16 cast: 0xFF38, as hhea() writes
// -200, comes back as -200.
int s16(const QByteArray &data, int at)
{
    return qint16(u16(data, at));
}

// Two 16-bit reads joined, high half first; the quint32 casts keep a high half of 0x8000 or more
// from turning negative before the shift.
quint32 u32(const QByteArray &data, int at)
{
    return (quint32(u16(data, at)) << 16) | quint32(u16(data, at + 2));
}

QByteArray zeros(int n)
{
    return QByteArray(n, '\0');
}

// A head table of 54 bytes, zero but for the version at 0, a checksum adjustment at 8, the
// constant at 12 and the units per em at 18, the number the line metrics tests expect
// setLineMetrics to scale by.
QByteArray head(int em)
{
    QByteArray t = zeros(54);
    t.replace(0, 4, be32(0x00010000));
    t.replace(8, 4, be32(0x12345678)); // a stale checksum adjustment
    t.replace(12, 4, be32(0x5F0F3CF5));
    t.replace(18, 2, be16(em));
    return t;
}

// An hhea table of 36 bytes with ascender 800 at 4, descender -200 at 6 and at 34 the count of
// long metrics, which tells how much of hmtx is (advance, bearing) pairs; the line metrics test
// expects bytes 4 to 9 to change and all from 10 on to stay.
QByteArray hhea(int metrics)
{
    QByteArray t = zeros(36);
    t.replace(0, 4, be32(0x00010000));
    t.replace(4, 2, be16(800));
    t.replace(6, 2, be16(-200));
    t.replace(34, 2, be16(metrics));
    return t;
}

// An OS/2 table of 78 bytes, zero but its selection flags at 62, just long enough to reach the
// typographic and Windows line fields at 68 to 77 that setLineMetrics writes.
QByteArray os2()
{
    QByteArray t = zeros(78);
    t.replace(62, 2, be16(0x0041)); // italic, regular
    return t;
}

// hmtx: an (advance, bearing) pair a metric, then bearings alone.
QByteArray hmtx(const QVector<QPair<int, int>> &metrics, const QVector<int> &bearingsOnly)
{
    QByteArray t;
    for (const auto &m : metrics)
        t += be16(m.first) + be16(m.second);
    for (int b : bearingsOnly)
        t += be16(b);
    return t;
}

// Four long metrics and two glyphs with bearings only, so hmtx is 4 × 4 + 2 × 2 = 20 bytes; the
// advances give a round one, an odd one that rounds, zero and one as wide as the 2048 em, and the
// bearings both signs.
const QVector<QPair<int, int>> kMetrics = {{1000, 100}, {999, -20}, {0, 0}, {2048, 50}};
const QVector<int> kBearingsOnly = {7, -7};

// A GSUB table of version 1.0 (1.1 with feature variations): the scripts
// DFLT and latn, each with a default language system using feature 0; one
// feature, liga, using lookup 0; one lookup. The lookup list starts at
// `lookupListAt` when that is further than where it would follow the others.
QByteArray gsub(bool variations = false, int lookupListAt = 0)
{
    // Version 1.1 adds a 32-bit feature variations offset after the three 16-bit list offsets, so
    // the header grows from 10 to 14 bytes and every list starts four bytes later.
    const int header = variations ? 14 : 10;
    // A script table of 12 bytes: default language system at offset 4, no other language systems,
    // then that language system with no lookup order, 0xFFFF for no required feature, and one
    // feature index, 0.
    QByteArray scriptTable = be16(4) + be16(0) + be16(0) + be16(0xFFFF) + be16(1) + be16(0);
    // A count of 2 and two 6-byte records put the first script table at 2 + 2 × 6 = 14 from the
    // list's start and the second 12 bytes later at 26.
    QByteArray scripts = be16(2) + "DFLT" + be16(14) + "latn" + be16(14 + 12) + scriptTable
                         + scriptTable;
    // One feature record, liga, with its table at 8 from the list; the feature has no parameters
    // and one lookup index, 0.
    QByteArray features = be16(1) + "liga" + be16(8) + be16(0) + be16(1) + be16(0);
    // One lookup at offset 4 from the list: type 4, no flags, no subtables.
    QByteArray lookups = be16(1) + be16(4) + be16(4) + be16(0) + be16(0);
    // The feature variations table: version 1.0 and a record count of 0.
    QByteArray variationTable = be32(0x00010000) + be32(0);
    // The feature list first: the script list the copy writes after the
    // header must be pointed at.
    const int featuresAt = header;
    const int scriptsAt = featuresAt + features.size();
    int lookupsAt = scriptsAt + scripts.size();
    QByteArray body = features + scripts;
    // Zeros pad the body so the lookup list lands exactly at lookupListAt; at 0xFFF0 it sits so
    // close to the 16-bit limit that any growth in front of it pushes its offset past 0xFFFF.
    if (lookupListAt > lookupsAt) {
        body += zeros(lookupListAt - lookupsAt);
        lookupsAt = lookupListAt;
    }
    body += lookups;
    // Taken before the variations are appended, header plus body size is exactly where they will
    // start.
    const int variationsAt = header + body.size();
    if (variations)
        body += variationTable;
    QByteArray h = be16(1) + be16(variations ? 1 : 0) + be16(scriptsAt) + be16(featuresAt)
                   + be16(lookupsAt);
    if (variations)
        h += be32(quint32(variationsAt));
    return h + body;
}

// The font every copy test starts from; trueType chooses a glyf or a CFF outline table, which
// decides whether spacing moves the bearings, and hdmx is present so the spacing tests can see it
// removed.
opentype::Tables fixture(bool trueType, int em = 2048)
{
    opentype::Tables t;
    t.insert("head", head(em));
    t.insert("hhea", hhea(kMetrics.size()));
    t.insert("hmtx", hmtx(kMetrics, kBearingsOnly));
    t.insert("OS/2", os2());
    t.insert("name", opentype::nameTable(QStringLiteral("Fixture"), QStringLiteral("Italic")));
    t.insert("GSUB", gsub());
    // hdmx header alone: version 0, no records, record size 0.
    t.insert("hdmx", be16(0) + be16(0) + be32(0));
    if (trueType)
        t.insert("glyf", QByteArray("\x00\x01\x02", 3));
    else
        t.insert("CFF ", QByteArray("\x01\x00\x04\x02\x00", 5));
    return t;
}

// The table's bytes the record of `tag` points to in a file.
QByteArray tableIn(const QByteArray &file, const QByteArray &tag)
{
    // The table count sits at 4 and each 16-byte record from 12 holds tag, checksum, offset and
    // length; a tag not found gives an empty array.
    for (int i = 0; i < u16(file, 4); ++i) {
        const int record = 12 + 16 * i;
        if (file.mid(record, 4) == tag)
            return file.mid(int(u32(file, record + 8)), int(u32(file, record + 12)));
    }
    return QByteArray();
}

// The script tags of a GSUB table in order, and the bytes each one's table
// starts with (its default language system and the language system itself).
QList<QPair<QByteArray, QByteArray>> scriptsOf(const QByteArray &table)
{
    QList<QPair<QByteArray, QByteArray>> out;
    // GSUB offsets count from the table's start and script table offsets from the script list;
    // each record is a 4-byte tag and a 16-bit offset, 6 bytes in all.
    const int list = u16(table, 4);
    for (int i = 0; i < u16(table, list); ++i) {
        const int record = list + 2 + 6 * i;
        // The 10 bytes are the default language system offset, the language system count and,
        // since these tables put the default language system at 4, its first three fields.
        out << qMakePair(table.mid(record, 4), table.mid(list + u16(table, record + 4), 10));
    }
    return out;
}

} // namespace

// Each slot with a _data partner runs once per row that partner adds.
class tst_opentypecopy : public QObject
{
    Q_OBJECT

private slots:
    void checksumIsTheSumOfPaddedWords_data();
    void checksumIsTheSumOfPaddedWords();
    void directoryHoldsEveryTable_data();
    void directoryHoldsEveryTable();
    void brokenDirectoryIsRefused_data();
    void brokenDirectoryIsRefused();
    void nameTableNamesTheFamily();
    void subfamilyIsReadFromTheWindowsRecord_data();
    void subfamilyIsReadFromTheWindowsRecord();
    void scriptIsListedWithNoFeature_data();
    void scriptIsListedWithNoFeature();
    void scriptThatCannotBeListedIsRefused_data();
    void scriptThatCannotBeListedIsRefused();
    void lineMetricsGoToEverySet_data();
    void lineMetricsGoToEverySet();
    void lineMetricsNeedTheirTables();
    void spacingScalesAdvancesAndCentresLetters_data();
    void spacingScalesAdvancesAndCentresLetters();
    void copyChangesOnlyWhatItIsAsked_data();
    void copyChangesOnlyWhatItIsAsked();
};

// The checksum adds big-endian 32-bit words, a short last word filled out with zero bytes, modulo
// 2^32: one byte 0x01 becomes 0x01000000, and 0xFFFFFFFF + 2 wraps to 1.
void tst_opentypecopy::checksumIsTheSumOfPaddedWords_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<quint32>("sum");
    QTest::newRow("empty") << QByteArray() << quint32(0);
    QTest::newRow("two words") << be32(1) + be32(2) << quint32(3);
    QTest::newRow("one byte, padded") << QByteArray("\x01", 1) << quint32(0x01000000);
    // 5 plus the padded word 0x01020300 is 0x01020305.
    QTest::newRow("three bytes after a word") << be32(5) + QByteArray("\x01\x02\x03", 3)
                                              << quint32(0x01020305);
    QTest::newRow("wraps at 32 bits") << be32(0xFFFFFFFF) + be32(2) << quint32(1);
}

void tst_opentypecopy::checksumIsTheSumOfPaddedWords()
{
    QFETCH(QByteArray, table);
    QFETCH(quint32, sum);
    QCOMPARE(opentype::checksumOf(table), sum);
}

// searchRange is 16 times the largest power of two not above the count, entrySelector that power's
// log2 and rangeShift 16 × count minus searchRange: for 7 tables the power is 4, giving 64, 2 and
// 112 - 64 = 48.
void tst_opentypecopy::directoryHoldsEveryTable_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("searchRange");
    QTest::addColumn<int>("entrySelector");
    QTest::addColumn<int>("rangeShift");
    QTest::newRow("1") << 1 << 16 << 0 << 0;
    QTest::newRow("2") << 2 << 32 << 1 << 0;
    QTest::newRow("3") << 3 << 32 << 1 << 16;
    QTest::newRow("4") << 4 << 64 << 2 << 0;
    QTest::newRow("7") << 7 << 64 << 2 << 48;
    QTest::newRow("8") << 8 << 128 << 3 << 0;
    QTest::newRow("9") << 9 << 128 << 3 << 16;
}

void tst_opentypecopy::directoryHoldsEveryTable()
{
    QFETCH(int, count);
    QFETCH(int, searchRange);
    QFETCH(int, entrySelector);
    QFETCH(int, rangeShift);
    // head and tables of every length modulo four.
    opentype::Tables tables;
    tables.insert("head", head(1000));
    // The extra tags run "tbb ", "tbc " and on, all sorting after head; with lengths 3, 4, 5 and
    // head's 54, four tables already cover every remainder modulo four, and each table's fill byte
    // differs so a swapped table would show.
    for (int i = 1; i < count; ++i)
        tables.insert(QByteArray("tb") + char('a' + i) + ' ', QByteArray(i + 2, char(0x10 * i + 1)));
    // fileOf writes the given version, the directory and every table padded to four bytes, and
    // fills in head's checksum adjustment, which is why head alone is compared from byte 12 on.
    const QByteArray file = opentype::fileOf(be32(0x00010000), tables);
    QCOMPARE(file.left(4), be32(0x00010000));
    QCOMPARE(u16(file, 4), count);
    QCOMPARE(u16(file, 6), searchRange);
    QCOMPARE(u16(file, 8), entrySelector);
    QCOMPARE(u16(file, 10), rangeShift);
    QCOMPARE(file.size() % 4, 0);
    QByteArray previous;
    for (int i = 0; i < count; ++i) {
        const int record = 12 + 16 * i;
        const QByteArray tag = file.mid(record, 4);
        // Sorted by tag, as a binary search needs.
        QVERIFY(previous < tag);
        previous = tag;
        const quint32 offset = u32(file, record + 8);
        const quint32 length = u32(file, record + 12);
        // Offsets stay multiples of four because every table is followed by (4 - length % 4) % 4
        // zero bytes: 1 after a length of 3, none after 4, 3 after 5.
        QCOMPARE(offset % 4, quint32(0));
        QCOMPARE(int(length), tables.value(tag).size());
        const QByteArray table = file.mid(int(offset), int(length));
        // head's checksum leaves its adjustment out.
        const QByteArray summed = tag == "head" ? table.left(8) + be32(0) + table.mid(12) : table;
        QCOMPARE(u32(file, record + 4), opentype::checksumOf(summed));
        if (tag != "head")
            QCOMPARE(table, tables.value(tag));
        // The padding is zeros.
        QCOMPARE(file.mid(int(offset + length), int((4 - length % 4) % 4)),
                 zeros(int((4 - length % 4) % 4)));
    }
    // The head table's adjustment makes the whole file sum to the magic number.
    QCOMPARE(opentype::checksumOf(file), quint32(0xB1B0AFBA));
    // Past the adjustment, head goes out as it came in.
    const QByteArray headOut = tableIn(file, "head");
    QCOMPARE(headOut.mid(12), tables.value("head").mid(12));
    // Read back, the same tables.
    const Checked<opentype::Tables> back = opentype::tablesOf(file);
    QVERIFY(back);
    QCOMPARE(back->keys(), tables.keys());
}

void tst_opentypecopy::brokenDirectoryIsRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray version = be32(0x00010000);
    // A directory claiming `count` records but holding one, for "abcd", then zeros up to `size`
    // bytes; 12 + 16 = 28 is where a table right after one record would start.
    const auto directory = [&](int count, quint32 offset, quint32 length, int size) {
        QByteArray f = version + be16(count) + be16(16) + be16(0) + be16(0) + "abcd" + be32(0)
                       + be32(offset) + be32(length);
        f.append(zeros(qMax(0, size - f.size())));
        return f;
    };
    QTest::newRow("shorter than a directory") << version + be16(0);
    // Two records need 12 + 2 × 16 = 44 bytes, more than the 40 there.
    QTest::newRow("more records than bytes") << directory(2, 28, 4, 40);
    QTest::newRow("table starts past the end") << directory(1, 41, 0, 40);
    // 28 + 13 = 41 reaches one byte past the 40.
    QTest::newRow("table runs past the end") << directory(1, 28, 13, 40);
    // Added in 32 bits, 28 + 0xFFFFFFF0 comes to 12, inside the file, so only a bound checked
    // without wrapping refuses this record.
    QTest::newRow("length wraps around") << directory(1, 28, 0xFFFFFFF0, 40);
}

void tst_opentypecopy::brokenDirectoryIsRefused()
{
    QFETCH(QByteArray, file);
    const Checked<opentype::Tables> tables = opentype::tablesOf(file);
    QVERIFY(!tables);
    QVERIFY(!tables.whyNot().isEmpty());
    // A copy of it is refused with the same reason.
    const Checked<QByteArray> copy = opentype::copyOf(file, opentype::Changes());
    QVERIFY(!copy);
    QCOMPARE(copy.whyNot(), tables.whyNot());
}

void tst_opentypecopy::nameTableNamesTheFamily()
{
    const QByteArray name = opentype::nameTable(QStringLiteral("Ab C"), QStringLiteral("Bold"));
    const QStringList strings = {QStringLiteral("Ab C"), QStringLiteral("Bold"),
                                 QStringLiteral("Ab C Bold"), QStringLiteral("AbC-Bold")};
    const int ids[] = {1, 2, 4, 6};
    // Format 0, four records, strings stored from 6 + 12 × 4 = 54, since each record is six 16-bit
    // fields.
    QByteArray expected = be16(0) + be16(4) + be16(6 + 12 * 4);
    QByteArray storage;
    for (int i = 0; i < 4; ++i) {
        const QByteArray text = utf16be(strings.at(i));
        // Each record is platform 3 with encoding 1 and language 0x409, then the name ID, the byte
        // length and the offset into storage; IDs 1, 2, 4 and 6 hold family, subfamily, full name
        // and the PostScript name, the last with spaces dropped and a hyphen before the style.
        expected += be16(3) + be16(1) + be16(0x409) + be16(ids[i]) + be16(text.size())
                    + be16(storage.size());
        storage += text;
    }
    QCOMPARE(name, expected + storage);
    // subfamilyOf reads back name ID 2 from what nameTable just wrote.
    QCOMPARE(opentype::subfamilyOf(name), QStringLiteral("Bold"));
}

void tst_opentypecopy::subfamilyIsReadFromTheWindowsRecord_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("subfamily");
    const QByteArray text = utf16be(QStringLiteral("Italic"));
    // Records of other platforms get encoding and language 0; storage starts at 6 + 12 × count, so
    // 18 for one record and 30 for two.
    const auto record = [](int platform, int id, int length, int offset) {
        return be16(platform) + be16(platform == 3 ? 1 : 0) + be16(platform == 3 ? 0x409 : 0)
               + be16(id) + be16(length) + be16(offset);
    };
    QTest::newRow("Windows record") << be16(0) + be16(1) + be16(18) + record(3, 2, text.size(), 0)
                                           + text
                                    << "Italic";
    // The Macintosh record's "Bold" comes first in storage, at 0, and the Windows string at 4, so
    // taking the first ID 2 record regardless of platform would answer Bold.
    QTest::newRow("after a Macintosh record")
        << be16(0) + be16(2) + be16(30) + record(1, 2, 4, 0) + record(3, 2, text.size(), 4)
               + QByteArray("Bold") + text
        << "Italic";
    // With no Windows record the answer is an empty string, not the Macintosh one.
    QTest::newRow("Macintosh record only")
        << be16(0) + be16(1) + be16(18) + record(1, 2, 4, 0) + QByteArray("Bold") << QString();
    // The record claims 14 bytes where only 12 follow the storage offset.
    QTest::newRow("string past the end")
        << be16(0) + be16(1) + be16(18) + record(3, 2, text.size() + 2, 0) + text << QString();
    // Three records are counted, needing 42 bytes before storage, but only one is there.
    QTest::newRow("records past the end") << be16(0) + be16(3) + be16(42) + record(3, 2, 2, 0)
                                          << QString();
    QTest::newRow("too short") << be16(0) + be16(1) << QString();
}

void tst_opentypecopy::subfamilyIsReadFromTheWindowsRecord()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, subfamily);
    QCOMPARE(opentype::subfamilyOf(name), subfamily);
}

void tst_opentypecopy::scriptIsListedWithNoFeature_data()
{
    QTest::addColumn<bool>("variations");
    QTest::newRow("version 1.0") << false;
    QTest::newRow("version 1.1, feature variations") << true;
}

void tst_opentypecopy::scriptIsListedWithNoFeature()
{
    QFETCH(bool, variations);
    const QByteArray before = gsub(variations);
    // dev2 is not among the fixture's scripts, so it must be added.
    const Checked<QByteArray> listed = opentype::withScript(before, "dev2");
    QVERIFY2(listed, qPrintable(listed.whyNot()));
    const QByteArray &after = *listed;
    const int header = variations ? 14 : 10;
    QCOMPARE(after.left(4), before.left(4));
    // The rebuilt script list goes straight after the header, where the feature list began before.
    QCOMPARE(u16(after, 4), header);
    // The scripts in tag order; the old ones' tables as they were, the new
    // one a default language system with no required feature and none else.
    const auto scripts = scriptsOf(after);
    const auto old = scriptsOf(before);
    // Records stay sorted by comparing bytes: "DFLT" comes before "dev2" because 'D' is 0x44 and
    // 'd' 0x64, and "dev2" before "latn".
    QCOMPARE(scripts.size(), 3);
    QCOMPARE(scripts.at(0).first, QByteArray("DFLT"));
    QCOMPARE(scripts.at(0).second, old.at(0).second);
    QCOMPARE(scripts.at(1).first, QByteArray("dev2"));
    // Default language system at 4, no other language systems, no lookup order, 0xFFFF for no
    // required feature and a feature count of 0.
    QCOMPARE(scripts.at(1).second, be16(4) + be16(0) + be16(0) + be16(0xFFFF) + be16(0));
    QCOMPARE(scripts.at(2).first, QByteArray("latn"));
    QCOMPARE(scripts.at(2).second, old.at(1).second);
    // The feature list, the lookup list and the variations moved with the bytes.
    QCOMPARE(after.mid(u16(after, 6)), before.mid(u16(before, 6)));
    QCOMPARE(after.mid(u16(after, 8)), before.mid(u16(before, 8)));
    if (variations) {
        // The 32-bit variations offset must be moved as well; a larger value shows it was.
        QVERIFY(u32(after, 10) > u32(before, 10));
        QCOMPARE(after.mid(int(u32(after, 10))), before.mid(int(u32(before, 10))));
    }
    // Listed already: the table as it is.
    const Checked<QByteArray> again = opentype::withScript(after, "dev2");
    QVERIFY(again);
    QCOMPARE(*again, after);
    const Checked<QByteArray> latin = opentype::withScript(before, "latn");
    QVERIFY(latin);
    QCOMPARE(*latin, before);
}

void tst_opentypecopy::scriptThatCannotBeListedIsRefused_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::newRow("no table") << QByteArray();
    // Major version 2 in place of 1, the rest as before.
    QTest::newRow("version 2") << be16(2) + gsub().mid(2);
    // 0x4000 points far past the table's end.
    QTest::newRow("script list past the end") << gsub().left(4) + be16(0x4000) + gsub().mid(6);
    // Cut four bytes into the script list: the count of 2 and half a record, where 12 bytes of
    // records are needed.
    QTest::newRow("script records past the end") << gsub().left(u16(gsub(), 4) + 4);
    // The lookup list moved by the new record and script would lie past 64 KiB.
    QTest::newRow("offsets past 16 bits") << gsub(false, 0xFFF0);
}

void tst_opentypecopy::scriptThatCannotBeListedIsRefused()
{
    QFETCH(QByteArray, table);
    // Every refusal must come with a reason.
    const Checked<QByteArray> listed = opentype::withScript(table, "dev2");
    QVERIFY(!listed);
    QVERIFY(!listed.whyNot().isEmpty());
}

void tst_opentypecopy::lineMetricsGoToEverySet_data()
{
    QTest::addColumn<int>("em");
    QTest::addColumn<int>("ascent");
    QTest::addColumn<int>("descent");
    QTest::addColumn<int>("gap");
    // Times New Roman's lines, 891, 216 and 42 thousandths of the em.
    QTest::newRow("1000 units") << 1000 << 891 << 216 << 42;
    // 891 × 2048 / 1000 = 1824.768 rounds to 1825, 216 gives 442.368 → 442 and 42 gives 86.016 →
    // 86; at 1000 units the thousandths go through unchanged.
    QTest::newRow("2048 units, rounded") << 2048 << 1825 << 442 << 86;
}

void tst_opentypecopy::lineMetricsGoToEverySet()
{
    QFETCH(int, em);
    QFETCH(int, ascent);
    QFETCH(int, descent);
    QFETCH(int, gap);
    opentype::Tables tables = fixture(true, em);
    // setLineMetrics scales the three values by head's units per em and writes the same line into
    // hhea and into OS/2's typographic and Windows fields.
    QVERIFY(opentype::setLineMetrics(tables, {891, 216, 42}));
    const QByteArray h = tables.value("hhea");
    QCOMPARE(s16(h, 4), ascent);
    // hhea's descender and OS/2's typographic descender are negative below the baseline;
    // usWinDescent at 76 is positive, hence the u16 reads at 74 and 76.
    QCOMPARE(s16(h, 6), -descent);
    QCOMPARE(s16(h, 8), gap);
    // hhea from byte 10 on, with its long metric count, is untouched.
    QCOMPARE(h.mid(10), hhea(kMetrics.size()).mid(10));
    const QByteArray o = tables.value("OS/2");
    // USE_TYPO_METRICS added to the selection flags it had.
    QCOMPARE(u16(o, 62), 0x00C1);
    QCOMPARE(s16(o, 68), ascent);
    QCOMPARE(s16(o, 70), -descent);
    QCOMPARE(s16(o, 72), gap);
    QCOMPARE(u16(o, 74), ascent);
    QCOMPARE(u16(o, 76), descent);
    // Everything in OS/2 before the selection flags stays as it was.
    QCOMPARE(o.left(62), os2().left(62));
}

void tst_opentypecopy::lineMetricsNeedTheirTables()
{
    // Cutting one byte from any of the three tables must make setLineMetrics fail and leave the
    // map equal to before, so none of the others is written either.
    for (const char *tag : {"head", "hhea", "OS/2"}) {
        opentype::Tables tables = fixture(true);
        tables.insert(tag, tables.value(tag).chopped(1));
        const opentype::Tables before = tables;
        QVERIFY2(!opentype::setLineMetrics(tables, {891, 216, 42}), tag);
        QCOMPARE(tables, before);
    }
}

void tst_opentypecopy::spacingScalesAdvancesAndCentresLetters_data()
{
    QTest::addColumn<bool>("trueType");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<QVector<int>>("advances");
    QTest::addColumn<QVector<int>>("bearings");
    // Advances 1000, 999, 0, 2048; bearings 100, -20, 0, 50.
    QTest::newRow("TrueType 0.95") << true << 0.95 << QVector<int>{950, 949, 0, 1946}
                                   << QVector<int>{75, -45, 0, -1};
    // 2048 × 0.89 = 1822.72 → 1823 loses 225, and the bearing moves by 112 of the 112.5: 50 − 112
    // = −62.
    QTest::newRow("TrueType 0.89") << true << 0.89 << QVector<int>{890, 889, 0, 1823}
                                   << QVector<int>{45, -75, 0, -62};
    // With CFF outlines only the advances shrink, 2048 × 0.92 = 1884.16 → 1884, and every bearing
    // stays.
    QTest::newRow("CFF 0.92") << false << 0.92 << QVector<int>{920, 919, 0, 1884}
                              << QVector<int>{100, -20, 0, 50};
}

void tst_opentypecopy::spacingScalesAdvancesAndCentresLetters()
{
    QFETCH(bool, trueType);
    QFETCH(double, spacing);
    QFETCH(QVector<int>, advances);
    QFETCH(QVector<int>, bearings);
    opentype::Tables tables = fixture(trueType);
    QVERIFY(opentype::setSpacing(tables, spacing));
    const QByteArray h = tables.value("hmtx");
    // Only values change: hmtx keeps its 20 bytes.
    QCOMPARE(h.size(), hmtx(kMetrics, kBearingsOnly).size());
    for (int i = 0; i < kMetrics.size(); ++i) {
        QCOMPARE(u16(h, 4 * i), advances.at(i));
        QCOMPARE(s16(h, 4 * i + 2), bearings.at(i));
    }
    // The glyphs past the last metric keep their bearings.
    QCOMPARE(s16(h, 4 * kMetrics.size()), kBearingsOnly.at(0));
    QCOMPARE(s16(h, 4 * kMetrics.size() + 2), kBearingsOnly.at(1));
    // hdmx's stored widths would disagree with the scaled advances, so setSpacing removes it.
    QVERIFY(!tables.contains("hdmx"));

    // Without the metrics it needs, nothing changes.
    opentype::Tables cut = fixture(trueType);
    // One byte short of the four long metrics: 15 bytes where 16 are needed.
    cut.insert("hmtx", cut.value("hmtx").left(4 * kMetrics.size() - 1));
    const opentype::Tables before = cut;
    QVERIFY(!opentype::setSpacing(cut, spacing));
    QCOMPARE(cut, before);
}

void tst_opentypecopy::copyChangesOnlyWhatItIsAsked_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("changed");
    // Spacing 1.0, no lines, no family and no script ask for nothing, so every table must come
    // back as it was.
    QTest::newRow("nothing") << 1.0 << false << QString() << QByteArray() << QStringList();
    QTest::newRow("spacing") << 0.95 << false << QString() << QByteArray()
                             << QStringList{"hdmx", "hmtx"};
    // The line metrics change hhea and OS/2, the family changes name.
    QTest::newRow("lines and family") << 1.0 << true << "Fixture Tight" << QByteArray()
                                      << QStringList{"OS/2", "hhea", "name"};
    QTest::newRow("script") << 1.0 << false << QString() << QByteArray("dev2")
                            << QStringList{"GSUB"};
}

void tst_opentypecopy::copyChangesOnlyWhatItIsAsked()
{
    QFETCH(double, spacing);
    QFETCH(bool, lines);
    QFETCH(QString, family);
    QFETCH(QByteArray, script);
    QFETCH(QStringList, changed);
    const opentype::Tables tables = fixture(true);
    const QByteArray font = opentype::fileOf(be32(0x00010000), tables);
    opentype::Changes changes;
    changes.spacing = spacing;
    if (lines)
        changes.lines = {891, 216, 42};
    changes.family = family;
    changes.addScript = script;
    // copyOf reads the file, applies the changes and writes it again; the whole-file sum then
    // shows head's adjustment was written for the new bytes.
    const Checked<QByteArray> copy = opentype::copyOf(font, changes);
    QVERIFY2(copy, qPrintable(copy.whyNot()));
    QCOMPARE(opentype::checksumOf(*copy), quint32(0xB1B0AFBA));
    const Checked<opentype::Tables> read = opentype::tablesOf(*copy);
    QVERIFY(read);
    QStringList differ;
    // differ follows the order of tables.keys(), so each expected list above is written in that
    // order; a table missing from the copy reads as empty and counts as changed, as hdmx does.
    for (const QByteArray &tag : tables.keys()) {
        if (tag == "head")
            continue; // its checksum adjustment is the file's
        if (read->value(tag) != tables.value(tag))
            differ << QString::fromLatin1(tag);
    }
    QCOMPARE(differ, changed);
    // head beyond its adjustment is kept.
    QCOMPARE(tableIn(*copy, "head").mid(12), tables.value("head").mid(12));
    // Only the family is new: the style comes from the old name table's Windows record, Italic in
    // the fixture.
    if (!family.isEmpty()) {
        // The new family in the style the file names.
        QCOMPARE(read->value("name"), opentype::nameTable(family, QStringLiteral("Italic")));
    }
}

QTEST_MAIN(tst_opentypecopy)
#include "tst_opentypecopy.moc"
