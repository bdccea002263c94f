/*
 * Tests the conversion between the bytes of a custom layout file and a layout of `cf::CellCount`
 * one-character cells plus a name, and the naming of such files. `read_data` builds rows of raw
 * bytes from the helpers below (UTF-16 in either byte order, UTF-8 or Latin-1, with or without
 * byte order marks, with mixed line ends, extra lines, controls and overlong lines), and `read`
 * passes each through `readCustomLayout`. `writtenBytes` checks the size and line ends of what
 * `writeCustomLayout` produces and reads it back. `randomBytes` checks bounds on whatever random
 * input opens, and `fileNames` checks the name taken from a path and the file name proposed for a
 * name.
 */
#include "bytes.h"
#include "logic/customlayoutfile.h"
#include "logic/names.h"
#include "logic/settingsfile.h"

#include <QRandomGenerator>
#include <QtTest>

namespace cf = customlayoutfile;

namespace {

// One character outside the Basic Multilingual Plane, so two UTF-16 units (a surrogate pair); rows
// use it to check that a cut never keeps half of a pair.
const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB9");

// 47 cells "a".."z", "0".."9", then "A".., and a name, as lines with `end`.
QString layoutText(const QString &name, const QString &end)
{
    QString text;
    // Cell k gets a letter, a digit or a capital: k = 3 gives 'd', k = 30 gives '0' + 4 = '4', and
    // k = 46 gives 'A' + 10 = 'K'.
    for (int k = 0; k < cf::CellCount; ++k)
        text += QChar(k < 26 ? 'a' + k : k < 36 ? '0' + k - 26 : 'A' + k - 36) + end;
    return text + name + end;
}

// The same with the line ends taken in turn from `ends`.
QString layoutText(const QString &name, const QStringList &ends)
{
    QString text;
    for (int k = 0; k < cf::CellCount; ++k)
        text += QChar(k < 26 ? 'a' + k : k < 36 ? '0' + k - 26 : 'A' + k - 36) + ends.at(k % ends.size());
    return text + name + ends.at(cf::CellCount % ends.size());
}

// The cells `readCustomLayout` is expected to return for any `layoutText` output.
QStringList layoutCells()
{
    QStringList cells;
    for (int k = 0; k < cf::CellCount; ++k)
        cells << QString(QChar(k < 26 ? 'a' + k : k < 36 ? '0' + k - 26 : 'A' + k - 36));
    return cells;
}

// `CellCount` empty strings: what a layout holds for lines that are empty or absent.
QStringList emptyCells() { return QStringList(QVector<QString>(cf::CellCount).toList()); }

} // namespace

class TestCustomLayoutFile : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void writtenBytes_data();
    void writtenBytes();
    void nameLineHoldsAPlainName();
    void randomBytes();
    void fileNames_data();
    void fileNames();
};

// When `opens` is false, `read` stops after the `has_value` check, so `cells` and `name` in those
// rows are placeholders.
void TestCustomLayoutFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("name");

    // UTF-16LE with CR LF and no mark, the form `writeCustomLayout` produces (see `writtenBytes`).
    const QString canonical = layoutText("My Keys", "\r\n");
    QTest::newRow("as written") << utf16le(canonical) << true << layoutCells() << "My Keys";
    QTest::newRow("mark FF FE") << QByteArray("\xff\xfe") + utf16le(canonical) << true
                                << layoutCells() << "My Keys";
    QTest::newRow("mark FE FF") << QByteArray("\xfe\xff") + utf16be(canonical) << true
                                << layoutCells() << "My Keys";
    QTest::newRow("mark EF BB BF") << QByteArray("\xef\xbb\xbf") + canonical.toUtf8() << true
                                   << layoutCells() << "My Keys";
    // A mark written again and again (an editor that adds one on each save)
    // is no character of the first cell: the first names the encoding, the
    // rest go too.
    QTest::newRow("mark EF BB BF three times")
        << QByteArray("\xef\xbb\xbf").repeated(3) + canonical.toUtf8() << true << layoutCells()
        << "My Keys";
    // Three marks in a row are expected to be stripped completely, so cell 0 is still "a".
    QTest::newRow("mark FF FE three times")
        << QByteArray("\xff\xfe").repeated(3) + utf16le(canonical) << true << layoutCells()
        << "My Keys";
    QTest::newRow("mark FE FF three times")
        << QByteArray("\xfe\xff").repeated(3) + utf16be(canonical) << true << layoutCells()
        << "My Keys";
    QTest::newRow("UTF-8 without a mark") << canonical.toUtf8() << true << layoutCells()
                                          << "My Keys";
    QTest::newRow("LF only") << utf16le(layoutText("My Keys", "\n")) << true << layoutCells()
                             << "My Keys";
    // CR, LF and CR LF end lines alike, in every encoding.
    const QString crOnly = layoutText("My Keys", "\r");
    QTest::newRow("CR only") << utf16le(crOnly) << true << layoutCells() << "My Keys";
    QTest::newRow("CR only, mark FF FE") << QByteArray("\xff\xfe") + utf16le(crOnly) << true
                                         << layoutCells() << "My Keys";
    QTest::newRow("CR only, mark FE FF") << QByteArray("\xfe\xff") + utf16be(crOnly) << true
                                         << layoutCells() << "My Keys";
    QTest::newRow("CR only, UTF-8") << crOnly.toUtf8() << true << layoutCells() << "My Keys";
    QTest::newRow("LF only, UTF-8") << layoutText("My Keys", "\n").toUtf8() << true << layoutCells()
                                    << "My Keys";
    const QStringList mixed{"\r\n", "\n", "\r", "\r\n", "\r"};
    QTest::newRow("mixed") << utf16le(layoutText("My Keys", mixed)) << true << layoutCells()
                           << "My Keys";
    QTest::newRow("mixed, UTF-8") << layoutText("My Keys", mixed).toUtf8() << true << layoutCells()
                                  << "My Keys";
    // Expected to read as one line end per line; were CR and CR LF counted apart, each line would
    // be followed by an empty one and the file would exceed 49 lines.
    QTest::newRow("CR CR LF") << utf16le(layoutText("My Keys", "\r\r\n")) << true << layoutCells()
                              << "My Keys";
    // `chopped(1)` drops only the final LF, so the name line ends with a lone CR.
    QTest::newRow("a lone CR at the end") << utf16le(canonical.chopped(1)) << true << layoutCells()
                                          << "My Keys";
    QTest::newRow("CR only, a 49th empty line") << utf16le(crOnly + "\r") << true << layoutCells()
                                                << "My Keys";
    // Beyond 48 lines only a single empty line is tolerated: a 49th line with text, or two empty
    // lines, refuse the file.
    QTest::newRow("CR only, a 49th line") << utf16le(crOnly + "x\r") << false << QStringList() << "";
    QTest::newRow("CR only, two empty lines after 48") << utf16le(crOnly + "\r\r") << false
                                                       << QStringList() << "";
    // Empty cells at the start stay in place.
    QStringList lastCells = emptyCells();
    // Only the last cell is filled; the 46 empty lines before it must keep their positions and not
    // be skipped.
    lastCells[46] = "z";
    QTest::newRow("CR only, empty cells first")
        << utf16le(QString(46, '\r') + "z\rMy Keys\r") << true << lastCells << "My Keys";
    QTest::newRow("CR LF, empty cells first")
        << utf16le(QString("\r\n").repeated(46) + "z\r\nMy Keys\r\n") << true << lastCells
        << "My Keys";
    // 48 lines, then at most an empty one; anything more is another file.
    QTest::newRow("a 49th empty line") << utf16le(canonical + "\r\n") << true << layoutCells()
                                       << "My Keys";
    QTest::newRow("a 49th line without its end") << utf16le(canonical + "extra") << false
                                                 << QStringList() << "";
    QTest::newRow("a 49th line") << utf16le(canonical + "extra\r\n") << false << QStringList()
                                 << "";
    QTest::newRow("two empty lines after 48") << utf16le(canonical + "\r\n\r\n") << false
                                              << QStringList() << "";
    // `chopped(2)` removes the final CR LF, so the name line has no end and still gives "My Keys".
    QTest::newRow("48 lines, the last without its end")
        << utf16le(canonical.chopped(2)) << true << layoutCells() << "My Keys";
    QTest::newRow("empty") << QByteArray() << false << QStringList() << "";
    QTest::newRow("a byte order mark alone") << QByteArray("\xff\xfe") << false << QStringList()
                                             << "";
    QString keyboardTheme = "0\n2\n";
    for (int line = 3; line <= 133; ++line)
        keyboardTheme += "bbbbgggg\n";
    QTest::newRow("a keyboard theme") << keyboardTheme.toUtf8() << false << QStringList() << "";
    QString status;
    for (int line = 0; line < 57; ++line)
        status += QStringLiteral("Field%1:\t%1\n").arg(line);
    QTest::newRow("a status file of 57 lines") << status.toUtf8() << false << QStringList() << "";
    // The name line holds a plain name: no control, no bidirectional control.
    QString hostile;
    // 47 empty cell lines, then a name line mixing an escape, bidirectional controls, a line
    // separator, U+0085 and a tab; only the printable characters are expected to survive.
    for (int k = 0; k < cf::CellCount; ++k)
        hostile += "\r\n";
    hostile += QString::fromUtf8("\x1b[31mR\u202eed\u2066\u2028") + QChar(0x85)
               + QStringLiteral("Mix\t!\r\n");
    QTest::newRow("controls in the name") << utf16le(hostile) << true << emptyCells()
                                          << "[31mRedMix!";
    QStringList reversedMark = emptyCells();
    // After an FE FF mark, an FF FE pair is the character U+FFFE in cell 0, not a second mark;
    // with no name line the name is empty.
    reversedMark[0] = QString(QChar(0xfffe));
    QTest::newRow("U+FFFE after a big-endian mark")
        << QByteArray("\xfe\xff") + utf16be(QString(QChar(0xfffe)) + "\r\n") << true
        << reversedMark << "";

    QStringList tenCells = emptyCells();
    QString ten;
    for (int k = 0; k < 10; ++k) {
        tenCells[k] = QString::number(k);
        ten += QString::number(k) + "\r\n";
    }
    // A file shorter than 48 lines still opens: cells 0 to 9 hold the digits and the missing cells
    // and name are empty.
    QTest::newRow("ten lines: the rest emptied") << utf16le(ten) << true << tenCells << "";
    QStringList first = emptyCells();
    first[0] = "q";
    QTest::newRow("one line without end, after a mark") << QByteArray("\xff\xfe") + utf16le("q")
                                                        << true << first << "";
    // Without a mark, UTF-16 must show the lines the editor writes.
    QTest::newRow("one line without end or mark") << utf16le("q") << false << QStringList() << "";
    QTest::newRow("big endian without a mark") << utf16be(canonical) << false << QStringList() << "";
    // Latin-1 text read as UTF-16 would be one line of CJK characters.
    const QByteArray cafe = QByteArray("caf\xe9" " au lait\r\n").repeated(20);
    QTest::newRow("Latin-1, an even byte count") << cafe << false << QStringList() << "";
    QTest::newRow("Latin-1, an odd byte count") << cafe + 'x' << false << QStringList() << "";
    QStringList cafeCells = emptyCells();
    for (int k = 0; k < 20; ++k)
        cafeCells[k] = "c";
    // Decoded as UTF-8, each of the 20 lines keeps only its first unit, "c"; with no 48th line the
    // name is empty.
    QTest::newRow("the same text as UTF-8") << QString::fromUtf8("caf\u00e9 au lait\r\n").repeated(20).toUtf8()
                                            << true << cafeCells << "";

    // Cell 0 "abc" is cut to "a"; cell 1 starts with the two-unit emoji, and taking one unit would
    // split it, so the cell is empty; the 30-unit name is cut to 20.
    QStringList cutCells = emptyCells();
    cutCells[0] = "a";
    cutCells[1] = "";
    QString longName(30, QChar('n'));
    QString overlong = QStringLiteral("abc\r\n") + emoji + "x\r\n";
    for (int k = 2; k < cf::CellCount; ++k)
        overlong += "\r\n";
    QTest::newRow("overlong lines cut; a pair is not half-taken")
        << utf16le(overlong + longName + "\r\n") << true << cutCells << longName.left(20);
    // The name bound, 20 units, from both sides.
    QString twenty;
    for (int k = 0; k < cf::CellCount; ++k)
        twenty += "\r\n";
    QTest::newRow("a name of 20 units") << utf16le(twenty + QString(20, 'n') + "\r\n") << true
                                        << emptyCells() << QString(20, 'n');
    QTest::newRow("a name of 21 units") << utf16le(twenty + QString(21, 'n') + "\r\n") << true
                                        << emptyCells() << QString(20, 'n');
    // 19 units plus a two-unit pair is 21 units; a cut at 20 would split the pair, so the name
    // keeps only the 19 'n's.
    QString pairName = QString(19, QChar('n')) + emoji;
    QString pairText;
    for (int k = 0; k < cf::CellCount; ++k)
        pairText += "\r\n";
    QTest::newRow("name cut before a pair") << utf16le(pairText + pairName) << true << emptyCells()
                                            << QString(19, QChar('n'));
    // Cut after a joiner, a name would end with one: it goes, and the name
    // reads back as it was read.
    QTest::newRow("name cut after a joiner") << utf16le(pairText + QString(19, QChar('n')) + QChar(0x200d) + "m")
                                             << true << emptyCells() << QString(19, QChar('n'));
    // "Mix " plus the pair is 6 units, within the 20-unit bound, so it is kept whole.
    QTest::newRow("emoji name kept whole") << utf16le(pairText + "Mix " + emoji) << true
                                           << emptyCells() << "Mix " + emoji;
    // 500000 units are one million bytes after the mark; the file opens, cell 0 is cut to a single
    // "x" and the name is empty.
    QString longLine = QString(1000000 / 2, QChar('x'));
    QTest::newRow("one huge line") << QByteArray("\xff\xfe") + utf16le(longLine) << true
                                   << (QStringList{"x"} + emptyCells().mid(1)) << "";

    // A UTF-8 or Latin-1 layout with a stray zero byte after a line end
    // shows that line end in UTF-16 form; its others fall inside units.
    QByteArray strayNul = layoutText("My Key", "\n").toUtf8();
    QCOMPARE(strayNul.size() % 2, 1); // the zero byte after the last LF makes it "0A 00"
    // The UTF-8 layout has an odd size, so one NUL makes it even and its final "0A 00" looks like
    // a UTF-16LE LF; the file is refused.
    QTest::newRow("UTF-8, NUL after the last LF") << strayNul + '\0' << false << QStringList() << "";
    // "\n" and NUL replace the first two bytes ("a\n"), keeping an even size, with "0A 00" at the
    // very start.
    const QByteArray firstEmpty = "\n" + QByteArray(1, '\0') + layoutText("My Keys", "\n").toUtf8().mid(2);
    QCOMPARE(firstEmpty.size() % 2, 0);
    QTest::newRow("UTF-8, NUL after the first LF") << firstEmpty << false << QStringList() << "";
    // 47 Latin-1 lines plus "noir" make 48 lines; the NUL after the last LF again makes "0A 00".
    const QByteArray cafeNul = QByteArray("caf\xe9" " au lait\n").repeated(47) + "noir\n";
    QTest::newRow("Latin-1, NUL after the last LF") << cafeNul + QByteArray(1, '\0') << false
                                                    << QStringList() << "";
    // The explicit length of 4 keeps the trailing NUL, which a plain literal would drop.
    QTest::newRow("UTF-8, one line, NUL after its LF") << QByteArray("ab\n\0", 4) << false
                                                       << QStringList() << "";
    // Cells whose units hold a CR or LF byte (Devanagari, Zhuyin, Chinese,
    // Gurmukhi, Malayalam): the program's own files read back; lone LFs
    // without a mark are in doubt.
    QStringList lineEndByteCells = emptyCells();
    // Each character has a UTF-16 unit containing a 0A or 0D byte: for example, U+090A is 0A 09 in
    // UTF-16LE.
    const QString lineEndBytes = QString::fromUtf8("\u090a\u090d\u310a\u310d\u4e0a\u0a0a\u0a2a\u0d0a\u0d15");
    QString lineEndByteText;
    for (int k = 0; k < lineEndBytes.size(); ++k) {
        lineEndByteCells[k] = lineEndBytes.at(k);
        lineEndByteText += lineEndBytes.at(k) + QStringLiteral("\r\n");
    }
    // Nine filled cells, 38 empty lines up to cell 47, then a name made of the same nine
    // characters.
    lineEndByteText += QString("\r\n").repeated(cf::CellCount - lineEndBytes.size()) + lineEndBytes;
    QTest::newRow("line end bytes in cells, CR LF") << utf16le(lineEndByteText + "\r\n") << true
                                                    << lineEndByteCells << lineEndBytes;
    QString lfOnly = lineEndByteText;
    lfOnly.replace("\r\n", "\n");
    // With only LF and no mark, the 0A bytes inside the units make the line structure ambiguous,
    // so the file is refused; the same text after an FF FE mark opens.
    QTest::newRow("line end bytes in cells, LF, no mark") << utf16le(lfOnly) << false << QStringList()
                                                          << "";
    QTest::newRow("line end bytes in cells, LF, a mark") << QByteArray("\xff\xfe") + utf16le(lfOnly)
                                                         << true << lineEndByteCells << lineEndBytes;
    QTest::newRow("big endian without a mark, LF") << utf16be(layoutText("My Keys", "\n")) << false
                                                   << QStringList() << "";

    // UTF-16 content with an odd byte count is refused, with or without a mark.
    QTest::newRow("odd byte") << utf16le(canonical) + 'x' << false << QStringList() << "";
    QTest::newRow("odd byte after a mark") << QByteArray("\xff\xfe") + utf16le(canonical) + 'x'
                                           << false << QStringList() << "";
    QTest::newRow("odd byte after a big-endian mark")
        << QByteArray("\xfe\xff") + utf16be(canonical) + 'x' << false << QStringList() << "";
    // A NUL unit, or a high surrogate with no low half, refuses the whole file.
    QTest::newRow("NUL") << utf16le(canonical + QChar(0)) << false << QStringList() << "";
    QTest::newRow("lone surrogate") << utf16le(QString(QChar(0xd83c)) + canonical) << false
                                    << QStringList() << "";
    // 2 MiB of bytes is over the size `readCustomLayout` accepts, while the one-megabyte row above
    // is within it.
    QTest::newRow("2 MiB") << QByteArray(2 * 1024 * 1024, 'a') << false << QStringList() << "";
}

// Cells and name are compared only for rows expected to open.
void TestCustomLayoutFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    QFETCH(QStringList, cells);
    QFETCH(QString, name);
    const std::optional<cf::CustomLayout> layout = cf::readCustomLayout(bytes);
    QCOMPARE(layout.has_value(), opens);
    if (!opens)
        return;
    QCOMPARE(layout->cells, cells);
    QCOMPARE(layout->name, name);
}

// Sizes are in bytes of UTF-16LE: 47 empty lines of CR LF are 188 bytes, and "Awesome Mix 1" plus
// CR LF is 30, giving 218; 47 one-unit cells add 94, giving 312.
void TestCustomLayoutFile::writtenBytes_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");

    QTest::newRow("empty cells, Awesome Mix 1") << emptyCells() << "Awesome Mix 1" << 218;
    QTest::newRow("all cells filled") << layoutCells() << "Awesome Mix 1" << 312;
    QStringList halves = emptyCells();
    halves[0] = QString(QChar(0xd83c));
    halves[1] = QString(QChar(0));
    // A lone high surrogate and a NUL cell write nothing, so the size stays at 218.
    QTest::newRow("half pair and NUL count as nothing") << halves << "Awesome Mix 1" << 218;
    // Written without a mark, the first cell's FE FF would read back as one.
    QStringList reversedMark = emptyCells();
    reversedMark[0] = QString(QChar(0xfffe));
    // Two bytes of mark plus the two-byte U+FFFE unit on top of 218 give 222.
    QTest::newRow("first cell U+FFFE: a mark goes first") << reversedMark << "Awesome Mix 1" << 222;
}

void TestCustomLayoutFile::writtenBytes()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, name);
    QFETCH(int, size);
    const QByteArray bytes = cf::writeCustomLayout({cells, name});
    QCOMPARE(bytes.size(), size);
    // Every file ends with CR LF in UTF-16LE, and there are exactly 48: one per cell line and one
    // for the name line.
    QVERIFY(bytes.endsWith(QByteArray("\r\0\n\0", 4)));
    QCOMPARE(bytes.count(QByteArray("\r\0\n\0", 4)), 48);
    const auto back = cf::readCustomLayout(bytes);
    QVERIFY(back);
    // The expected read-back is each cell passed through `settingsfile::wholeCharacters`, which is
    // how the half-pair and NUL rows compare.
    QStringList whole;
    for (const QString &cell : cells)
        whole << settingsfile::wholeCharacters(cell);
    QCOMPARE(back->cells, whole);
    QCOMPARE(back->name, name);
}

void TestCustomLayoutFile::nameLineHoldsAPlainName()
{
    // A line feed in the name would make a 49th line and cut the name.
    const QByteArray bytes = cf::writeCustomLayout(
        {layoutCells(), QString::fromUtf8("My\nKeys\r\u2028\u202e\x7f")});
    // A 49th "0A 00" would mean the LF in the name was written, splitting the name into a new
    // line.
    QCOMPARE(bytes.count(QByteArray("\n\0", 2)), 48);
    const auto back = cf::readCustomLayout(bytes);
    QVERIFY(back);
    // LF, CR, U+2028, U+202E and DEL are all expected to be dropped from the name, leaving
    // "MyKeys".
    QCOMPARE(back->name, QStringLiteral("MyKeys"));
    QCOMPARE(back->cells, layoutCells());
}

// The fixed seed makes all 3000 runs the same on every run of the test.
void TestCustomLayoutFile::randomBytes()
{
    // Whatever the bytes, what opens fills each cell with at most one whole
    // character unit and the name with at most 20 units of whole characters.
    QRandomGenerator random(4711);
    for (int run = 0; run < 3000; ++run) {
        // Inputs are 0 to 399 random bytes.
        QByteArray bytes(int(random.bounded(400)), Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        // On odd runs, "0A 00" is written at even offsets 2, 4, 6 or 8 bytes apart, so many inputs
        // look like UTF-16LE lines and actually open; `i + 4 <= size` leaves two bytes after each
        // one.
        if (run % 2) {
            for (int i = 0; i + 4 <= bytes.size(); i += 2 + 2 * int(random.bounded(4)))
                bytes.replace(i, 2, QByteArray("\n\0", 2));
        }
        const auto layout = cf::readCustomLayout(bytes);
        if (!layout)
            continue;
        // Checked only for inputs that opened: `CellCount` cells of at most one whole unit, and a
        // name of at most `MaxNameLength` whole-character units, without CR or LF, unchanged by
        // `plainName`.
        QCOMPARE(layout->cells.size(), cf::CellCount);
        for (const QString &cell : layout->cells) {
            QVERIFY(cell.size() <= 1);
            QCOMPARE(settingsfile::wholeCharacters(cell), cell);
        }
        QVERIFY(layout->name.size() <= cf::MaxNameLength);
        QCOMPARE(settingsfile::wholeCharacters(layout->name), layout->name);
        QVERIFY(!layout->name.contains('\n') && !layout->name.contains('\r'));
        QCOMPARE(names::plainName(layout->name), layout->name);
    }
}

// A name taken from a path drops the folder and only a final ".txt" in any case, is cut to 20
// units without splitting a pair or ending on a joiner, and loses controls.
void TestCustomLayoutFile::fileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    QTest::newRow("any folder") << "/home/p/docs/My Keys.txt" << "My Keys";
    QTest::newRow("suffix in capitals") << "/tmp/Mix.TXT" << "Mix";
    QTest::newRow("only a final .txt goes") << "/tmp/a.txt.bak" << "a.txt.bak";
    QTest::newRow("no suffix") << "/tmp/Mix" << "Mix";
    QTest::newRow(".txt alone") << "/tmp/.txt" << "";
    QTest::newRow("longer than 20") << "/tmp/abcdefghijklmnopqrstuvwxyz.txt"
                                    << "abcdefghijklmnopqrst";
    QTest::newRow("20 units") << "/tmp/" + QString(20, 'n') + ".txt" << QString(20, 'n');
    QTest::newRow("21 units") << "/tmp/" + QString(21, 'n') + ".txt" << QString(20, 'n');
    QTest::newRow("cut before a pair") << "/tmp/" + QString(19, 'n') + emoji + ".txt"
                                       << QString(19, 'n');
    QTest::newRow("cut after a joiner") << "/tmp/" + QString(19, 'n') + QChar(0x200c) + "m.txt"
                                        << QString(19, 'n');
    QTest::newRow("a line feed typed into the name") << "/tmp/My\nKeys.txt" << "MyKeys";
    QTest::newRow("a right-to-left override") << QString::fromUtf8("/tmp/abc\u202etxt.exe.txt")
                                              << "abctxt.exe";
}

void TestCustomLayoutFile::fileNames()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    // The two `proposedFileName` checks do not depend on the row: "./" plus the name plus ".txt",
    // with '/' and '\' each replaced by '_'.
    QCOMPARE(cf::nameFromFileName(path), name);
    QCOMPARE(cf::proposedFileName("Awesome Mix 1"), QStringLiteral("./Awesome Mix 1.txt"));
    QCOMPARE(cf::proposedFileName("a/b\\c"), QStringLiteral("./a_b_c.txt"));
}

// `QTEST_MAIN` supplies `main`; the moc include is needed because a class with `Q_OBJECT` is
// declared in this .cpp file.
QTEST_MAIN(TestCustomLayoutFile)
#include "tst_customlayoutfile.moc"
