// The default settings file from and to its bytes, and the encoding and
// line rules it shares with the custom layout files (settingsfile). Reading
// and writing the files themselves: tst_filebytes.

#include "bytes.h"
#include "logic/settingsfile.h"

#include <QRandomGenerator>
#include <QtTest>

namespace sf = settingsfile;

namespace {

// The three byte order marks the rows put in front of encoded text: UTF-16 little endian, UTF-16
// big endian and UTF-8. Each is followed by text in its own encoding.
const QByteArray markLE("\xff\xfe", 2);
const QByteArray markBE("\xfe\xff", 2);
const QByteArray markUtf8("\xef\xbb\xbf", 3);

} // namespace

// Each _data slot fills a table that QtTest runs row by row through the slot of the same name.
// randomBytesNeverGiveALineBreakInAName has no table and loops over generated bytes instead.
class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void defaultSettings_data();
    void defaultSettings();
    void firstLines_data();
    void firstLines();
    void randomBytesNeverGiveALineBreakInAName();
    void writtenBytes_data();
    void writtenBytes();
    void wholeCharactersAndCuts_data();
    void wholeCharactersAndCuts();
};

// Each row holds raw file bytes, whether readDefaultSettings returns settings, and the two names
// then expected. For rows with found false the names are left empty and never compared, since
// defaultSettings returns right after the has_value check.
void TestSettingsFile::defaultSettings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<QString>("customName");

    const QString written = QStringLiteral("Russian\r\nAwesome Mix 1\r\n");
    QTest::newRow("as the editor writes it") << utf16le(written) << true << "Russian"
                                             << "Awesome Mix 1";
    QTest::newRow("mark FF FE") << markLE + utf16le(written) << true << "Russian"
                                << "Awesome Mix 1";
    QTest::newRow("mark FE FF, big endian") << markBE + utf16be(written) << true << "Russian"
                                            << "Awesome Mix 1";
    QTest::newRow("mark EF BB BF, UTF-8") << markUtf8 + written.toUtf8() << true << "Russian"
                                          << "Awesome Mix 1";
    QTest::newRow("LF only") << utf16le("Greek\nMix\n") << true << "Greek" << "Mix";
    QTest::newRow("one line, no line end") << markLE + utf16le("Hebrew") << true << "Hebrew"
                                           << "";
    // A last line without a line end still counts, so Mix becomes the custom name.
    QTest::newRow("second line without end") << utf16le("Custom\r\nMix") << true << "Custom"
                                             << "Mix";
    QTest::newRow("lines after the second ignored") << utf16le("Dayi\r\nA\r\nUrdu\r\n") << true
                                                    << "Dayi" << "A";
    // An empty file and a file of only a mark both yield settings with two empty names, whereas
    // mark-less text of unsure encoding yields none.
    QTest::newRow("empty file") << QByteArray() << true << "" << "";
    QTest::newRow("only a mark") << markLE << true << "" << "";
    // Written back without a mark, a name starting with a second one would
    // lose it on the next read: it counts once.
    QTest::newRow("the mark twice") << markLE + markLE + utf16le("Greek\r\n") << true << "Greek"
                                    << "";
    // After a big-endian mark, U+FFFE is not taken as a mark: it stays as the first character of
    // the layout name.
    const QString reversedMark = QString(QChar(0xfffe)) + "Greek";
    QTest::newRow("U+FFFE after a big-endian mark") << markBE + utf16be(reversedMark + "\r\n")
                                                    << true << reversedMark << "";
    // A mark followed by two U+FEFF characters: all three are skipped, so the layout name is plain
    // Greek.
    QTest::newRow("the mark three times") << markBE + utf16be(QString(2, QChar(0xfeff)) + "Greek")
                                          << true << "Greek" << "";
    // A CR alone ends a line: the mark starts line 2, and a plain name holds none.
    QTest::newRow("a mark after a CR") << QByteArray("\r\xef\xbb\xbfGreek") << true << ""
                                       << "Greek";
    QTest::newRow("empty first line") << markLE + utf16le("\r\nMix\r\n") << true << ""
                                      << "Mix";
    QTest::newRow("unknown name and blanks kept")
        << utf16le("Klingon \r\n My  Mix \r\n") << true << "Klingon " << " My  Mix ";
    QTest::newRow("markup kept as text") << utf16le("<b>Mix</b>\r\n") << true << "<b>Mix</b>"
                                         << "";
    // Names are plain: no control, no bidirectional control, no separator.
    QTest::newRow("controls dropped")
        << utf16le(QString::fromUtf8("Rus\x1bsian\t\u202e\r\nMy\u2028 Mix\u2066") + QChar(0x85) + "\r\n")
        << true << "Russian" << "My Mix";
    // No mark opens these bytes, so they read as UTF-8. The leading control is dropped and so is
    // the U+FEFF behind it, leaving Greek.
    QTest::newRow("a mark behind a control") << QByteArray("\x12\xef\xbb\xbfGreek") << true
                                             << "Greek" << "";
    const QString greek = QString::fromUtf8("Ελληνικά");
    const QString emoji = QString::fromUtf8("Mix \xF0\x9F\x8E\xB9");
    // Characters beyond Latin-1 pass through, and the emoji's surrogate pair stays whole in the
    // custom name.
    QTest::newRow("beyond Latin-1") << utf16le(greek + "\r\n" + emoji + "\r\n") << true << greek
                                    << emoji;

    // The largest file read, 1 MiB, from both sides.
    const int largest = 1048576;
    // utf16le of Turkish CR LF is 18 bytes, and 1048558 bytes of 'A' bring the file to exactly
    // 1048576. The count stays even, so it is still read as UTF-16 little endian.
    QByteArray atLimit = utf16le("Turkish\r\n");
    atLimit.append(QByteArray(largest - atLimit.size(), 'A'));
    // "AA" is one UTF-16 unit, U+4141; the line is cut to 64 units.
    QTest::newRow("exactly 1 MiB") << atLimit << true << "Turkish" << QString(64, QChar(0x4141));
    // In UTF-8 a byte more is still a text.
    QByteArray utf8AtLimit = "Turkish\r\n" + QByteArray(largest - 9, 'A');
    // Turkish CR LF is 9 bytes in UTF-8, so 1048567 bytes of 'A' make exactly 1 MiB, and the
    // second line is cut to 64 of them. One byte more, in the next row, puts the file over the
    // bound and nothing is returned.
    QTest::newRow("exactly 1 MiB, UTF-8") << utf8AtLimit << true << "Turkish" << QString(64, 'A');
    QTest::newRow("1 MiB and a byte, UTF-8") << utf8AtLimit + 'A' << false << "" << "";

    // Without a mark: bytes without a zero byte are UTF-8 or not ours;
    // bytes with one are UTF-16 little endian when their line ends leave no
    // doubt.
    QTest::newRow("UTF-8 without a mark") << QString::fromUtf8("Español\nMix é").toUtf8()
                                          << true << QString::fromUtf8("Español")
                                          << QString::fromUtf8("Mix é");
    // Neither Latin-1 row holds a zero byte, so each must be UTF-8, which the lone Latin-1 letter
    // breaks. Both are rejected, so an even byte count alone never makes a text UTF-16.
    QTest::newRow("Latin-1, an odd byte count") << QByteArray("Fran\xe7" "ais\r\nMix\r\n") << false
                                                 << "" << "";
    QTest::newRow("Latin-1, an even byte count") << QByteArray("Fran\xe7" "ais\r\nMy Mix\r\n")
                                                << false << "" << "";
    // A zero byte and an LF unit make these bytes UTF-16 little endian. The first two bytes join
    // into the unit U+28C3, then 'A' follows and the LF ends the line.
    QTest::newRow("UTF-16 with a line end") << QByteArray("\xc3\x28\x41\x00\x0a\x00", 6) << true
                                            << QString(QChar(0x28c3)) + QChar('A') << "";
    // These are the same bytes without the LF unit: a zero byte but no line end leaves the
    // encoding in doubt, so nothing is read.
    QTest::newRow("UTF-16 without a line end") << QByteArray("\xc3\x28\x41\x00", 4) << false
                                               << "" << "";
    // Without a mark, a single UTF-16 line has no line end to confirm the encoding and is
    // rejected. With a mark, as in the earlier one-line row, it is read.
    QTest::newRow("one line, no line end, no mark") << utf16le("Hebrew") << false << "" << "";
    // Mark-less UTF-16 is only taken as little endian, so the big-endian bytes of the same text
    // are rejected.
    QTest::newRow("big endian without a mark") << utf16be(written) << false << "" << "";
    QTest::newRow("UTF-16, a line end as CR alone") << utf16le("Greek\rMix\r") << true << "Greek"
                                                    << "Mix";
    // A UTF-8 or Latin-1 text with a stray zero byte after a line end, read
    // two bytes at a time, shows a UTF-16 line end: its other line ends fall
    // inside units, or the stray zero is its only one.
    QTest::newRow("UTF-8, NUL after the last LF") << QByteArray("Dayi\nAwesome Mix 1\n\0", 20)
                                                  << false << "" << "";
    QTest::newRow("UTF-8, NUL after the first LF") << QByteArray("Dayi\n\0Mix\n", 10) << false
                                                   << "" << "";
    QTest::newRow("UTF-8, CR LF, NUL after the last")
        << QByteArray("Dayi\r\nMix\r\n\0", 12) << false << "" << "";
    QTest::newRow("UTF-8, NULs after an LF and after a blank")
        << QByteArray("Dayi\nAwesome Mix 1\n\0 \0", 22) << false << "" << "";
    QTest::newRow("UTF-8, one line, NUL after its LF") << QByteArray("ab\n\0", 4) << false << ""
                                                       << "";
    QTest::newRow("Latin-1, NUL after the last LF") << QByteArray("Fran\xe7" "ais\nMy Mix\n\0", 18)
                                                    << false << "" << "";
    // Characters whose units hold a CR or LF byte: believed with the line
    // ends the program writes, or with a mark.
    const QString lineEndBytes = QString::fromUtf8("\u4e0a\u090a\u310a\u0a0a\u0d0a\u0d15");
    QTest::newRow("line end bytes in characters, CR LF")
        << utf16le("Dayi\r\n" + lineEndBytes + "\r\n") << true << "Dayi" << lineEndBytes;
    // With LF alone and no mark, these characters are not believed and nothing is read. The mark
    // in the next row settles the encoding.
    QTest::newRow("line end bytes in characters, LF, no mark")
        << utf16le("Dayi\n" + lineEndBytes + "\n") << false << "" << "";
    QTest::newRow("line end bytes in characters, LF, a mark")
        << markLE + utf16le("Dayi\n" + lineEndBytes + "\n") << true << "Dayi" << lineEndBytes;
    // Lone line ends without a zero byte of a character: in doubt.
    QTest::newRow("UTF-16, LF, no Latin letter, no mark")
        << utf16le(QString::fromUtf8("\u0395\u03bb\u03bb\n\u039c\u03b9\u03be\n")) << false << "" << "";
    // One byte after whole UTF-16 units makes the count odd and rejects the file.
    QTest::newRow("odd byte count") << utf16le("Greek\r\n") + 'x' << false << "" << "";
    // A zero unit rejects the whole file, instead of being dropped like the controls in an earlier
    // row.
    QTest::newRow("NUL in the text") << utf16le(QString("Gre") + QChar(0) + "ek\r\n") << false << "" << "";
    QTest::newRow("NUL after a UTF-8 mark") << markUtf8 + QByteArray("Greek\0", 6) << false << ""
                                            << "";
    // Lone surrogate halves reject the read, while writing drops them, as writtenBytes_data shows.
    QTest::newRow("lone high surrogate") << utf16le(QString("Mix") + QChar(0xd83c)) << false << ""
                                         << "";
    QTest::newRow("lone low surrogate") << utf16le(QString(QChar(0xdfb9)) + "Mix") << false << ""
                                        << "";
    // CR, LF and CR LF end lines alike; the CRs before an LF are one line end.
    QTest::newRow("CR only, a mark") << markLE + utf16le("Greek\rMix\r") << true << "Greek" << "Mix";
    QTest::newRow("CR only, UTF-8") << QByteArray("Greek\rMix\r") << true << "Greek" << "Mix";
    QTest::newRow("CR only, big endian") << markBE + utf16be("Greek\rMix\r") << true << "Greek"
                                         << "Mix";
    QTest::newRow("LF only, UTF-8") << QByteArray("Greek\nMix\n") << true << "Greek" << "Mix";
    // The CRs before each LF join that LF into one line end, so no empty line appears between
    // Greek and Mix.
    QTest::newRow("CR CR LF") << utf16le("Greek\r\r\nMix\r\r\n") << true << "Greek" << "Mix";
    QTest::newRow("mixed") << utf16le("Greek\rMix\r\nUrdu\n") << true << "Greek" << "Mix";
    QTest::newRow("a CR alone inside a line ends it") << utf16le("Gr\reek\r\r\nM\rix") << true
                                                      << "Gr" << "eek";
    QTest::newRow("a lone CR at the end") << utf16le("Greek\r\nMix\r") << true << "Greek" << "Mix";
    QTest::newRow("CR only, empty first line") << utf16le("\rMix\r") << true << "" << "Mix";
    QTest::newRow("two CRs: an empty line") << QByteArray("Greek\r\rMix") << true << "Greek" << "";
    const QString longLine(100, QChar('x'));
    // Both lines are 100 units, and each is cut to 64 on its own.
    QTest::newRow("long line cut to 64") << utf16le(longLine + "\r\n" + longLine) << true
                                         << longLine.left(64) << longLine.left(64);
    // The line bound, 64 units, from both sides.
    QTest::newRow("a line of 64 units") << utf16le(QString(64, 'x') + "\r\n") << true
                                        << QString(64, 'x') << "";
    QTest::newRow("a line of 65 units") << utf16le(QString(65, 'x') + "\r\n") << true
                                        << QString(64, 'x') << "";
    // 63 units, then a pair across the cut: the pair goes whole.
    const QString pairAtCut = QString(63, QChar('x')) + emoji.right(2) + "y";
    // The pair would take units 64 and 65, past the 64-unit bound, so the cut drops it whole and
    // keeps the 63 x's. The y after it is gone too.
    QTest::newRow("cut never splits a pair") << utf16le(pairAtCut + "\r\n") << true
                                             << QString(63, QChar('x')) << "";
}

// Checks first whether settings came back; names are compared only when the row expects them.
void TestSettingsFile::defaultSettings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, found);
    QFETCH(QString, layoutName);
    QFETCH(QString, customName);

    const std::optional<sf::DefaultSettings> settings = sf::readDefaultSettings(bytes);
    QCOMPARE(settings.has_value(), found);
    if (!found)
        return;
    QCOMPARE(settings->layoutName, layoutName);
    QCOMPARE(settings->customName, customName);
}

// Each row gives a text, how many lines to take and the exact list. In every row the list holds
// count entries, with missing lines filled by empty strings and extra lines left off.
void TestSettingsFile::firstLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty text, two lines") << "" << 2 << QStringList{"", ""};
    QTest::newRow("missing lines are empty") << "a\r\nb" << 4 << QStringList{"a", "b", "", ""};
    QTest::newRow("text ends with its line end") << "a\r\nb\r\n" << 3 << QStringList{"a", "b", ""};
    QTest::newRow("CR ending the text") << "a\r" << 1 << QStringList{"a"};
    QTest::newRow("empty lines kept in place") << "\n\nc\n" << 3 << QStringList{"", "", "c"};
    QTest::newRow("fewer asked than there are") << "a\nb\nc" << 1 << QStringList{"a"};
    QTest::newRow("CR alone ends a line") << "a\rb" << 2 << QStringList{"a", "b"};
    // Three CRs before an LF form one line end. Without the LF, in the next row, each CR ends a
    // line of its own.
    QTest::newRow("CRs before an LF: one line end") << "a\r\r\r\nb" << 2 << QStringList{"a", "b"};
    QTest::newRow("CRs without an LF: a line end each") << "a\r\r\rb" << 4
                                                        << QStringList{"a", "", "", "b"};
    // CR CR LF ends a and CR LF ends b. The lone CR then ends an empty line, and c comes last.
    QTest::newRow("a lone CR, then CR LF") << "a\r\r\nb\r\n\rc" << 4
                                           << QStringList{"a", "b", "", "c"};
    QTest::newRow("mixed") << "a\nb\rc\r\nd" << 4 << QStringList{"a", "b", "c", "d"};
    QTest::newRow("text starting with a CR") << "\rb" << 2 << QStringList{"", "b"};
    // An LF then a CR makes two line ends, since only CRs in front of an LF merge with it.
    QTest::newRow("LF CR") << "a\n\rb" << 3 << QStringList{"a", "", "b"};
}

void TestSettingsFile::firstLines()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QStringList, lines);
    QCOMPARE(sf::firstLines(text, count), lines);
}

// A fixed seed makes every run repeat the same 2000 byte arrays of 0 to 47 bytes. On failure the
// bytes print as hex.
void TestSettingsFile::randomBytesNeverGiveALineBreakInAName()
{
    // Whatever the bytes, a name is one line: no LF in it and no CR ending it.
    QRandomGenerator random(1507);
    for (int run = 0; run < 2000; ++run) {
        QByteArray bytes(int(random.bounded(48)), Qt::Uninitialized);
        // Each byte is filled at random. On odd runs of at least four bytes, an even offset is
        // then overwritten with the UTF-16 little endian LF unit; that offset is at most size
        // minus 2, so both bytes land inside the array.
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        // Line ends are rare in random bytes: seed some.
        if (bytes.size() >= 4 && run % 2)
            bytes.replace(int(random.bounded(bytes.size() / 2)) * 2, 2, QByteArray("\n\0", 2));
        const std::optional<sf::DefaultSettings> settings = sf::readDefaultSettings(bytes);
        if (!settings)
            continue;
        // A returned layout name must be within maxLineLength units and hold only whole
        // characters, which wholeCharacters leaves unchanged.
        QVERIFY(settings->layoutName.size() <= sf::maxLineLength);
        QVERIFY(sf::wholeCharacters(settings->layoutName) == settings->layoutName);
        for (const QString &name : {settings->layoutName, settings->customName}) {
            QVERIFY2(!name.contains(QLatin1Char('\n')), bytes.toHex().constData());
            QVERIFY2(!name.endsWith(QLatin1Char('\r')), bytes.toHex().constData());
        }
    }
}

// Each row gives the two names and the exact bytes written: UTF-16 little endian with CR LF after
// each line. A little-endian mark goes first only when the first bytes would otherwise read as a
// mark.
void TestSettingsFile::writtenBytes_data()
{
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<QString>("customName");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("Russian page, Awesome Mix 1")
        << "Russian" << "Awesome Mix 1" << utf16le("Russian\r\nAwesome Mix 1\r\n");
    QTest::newRow("empty name") << "Custom" << "" << utf16le("Custom\r\n\r\n");
    // The custom name mixes a lone high surrogate, a NUL and a lone low surrogate into Mix, and
    // all three are dropped on write.
    QTest::newRow("half pairs and NUL count as nothing")
        << "Dayi" << QString("M") + QChar(0xd83c) + QChar(0) + "ix" + QChar(0xdfb9)
        << utf16le("Dayi\r\nMix\r\n");
    const QString emoji = QString::fromUtf8("Mix \xF0\x9F\x8E\xB9");
    QTest::newRow("a whole pair is kept") << "Dayi" << emoji << utf16le("Dayi\r\n" + emoji + "\r\n");
    // Without a mark these would read back as big-endian or UTF-8 files.
    const QString reversedMark = QString(QChar(0xfffe)) + "Dayi";
    QTest::newRow("first unit U+FFFE: a mark goes first")
        << reversedMark << "Mix" << markLE + utf16le(reversedMark + "\r\nMix\r\n");
    // Written little endian, U+BBEF and U+00BF begin with the bytes EF BB BF, the UTF-8 mark, so
    // the little-endian mark must come first.
    const QString likeUtf8Mark = QString(QChar(0xbbef)) + QChar(0x00bf) + "Dayi";
    QTest::newRow("first bytes EF BB BF: a mark goes first")
        << likeUtf8Mark << "Mix" << markLE + utf16le(likeUtf8Mark + "\r\nMix\r\n");
    QTest::newRow("U+FFFE later needs no mark") << "Dayi" << QString(QChar(0xfffe))
                                                << utf16le("Dayi\r\n" + QString(QChar(0xfffe)) + "\r\n");
}

void TestSettingsFile::writtenBytes()
{
    QFETCH(QString, layoutName);
    QFETCH(QString, customName);
    QFETCH(QByteArray, bytes);
    // Compares the exact bytes, then reads them back. The layout name returns as given, including
    // in the rows that needed a mark. The custom name returns as wholeCharacters makes it, since
    // the write dropped its half pairs and NUL.
    const QByteArray written = sf::writeDefaultSettings({layoutName, customName});
    QCOMPARE(written, bytes);
    // What is written reads back as written.
    const auto back = sf::readDefaultSettings(written);
    QVERIFY(back);
    QCOMPARE(back->layoutName, layoutName);
    QCOMPARE(back->customName, sf::wholeCharacters(customName));
}

// whole is the text without lone surrogate halves and NUL. cut is at most units units from the
// front, backing off rather than splitting a pair.
void TestSettingsFile::wholeCharactersAndCuts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("cut");

    const QString pair = QString::fromUtf8("\xF0\x9F\x8E\xB9");
    QTest::newRow("plain") << "abc" << 2 << "abc" << "ab";
    QTest::newRow("cut inside a pair backs off") << "a" + pair << 2 << "a" + pair << "a";
    // Pair plus b cut at 2: the pair fills both units and is kept.
    QTest::newRow("cut after a pair keeps it") << pair + "b" << 2 << pair + "b" << pair;
    QTest::newRow("a lone pair half in one unit") << pair << 1 << pair << "";
    // A low half then a high half form no pair, so wholeCharacters drops both. Yet cutUnits at 5
    // returns them as they are, because cutting does not clean the text.
    QTest::newRow("reversed halves dropped") << pair.right(1) + pair.left(1) << 5 << ""
                                             << pair.right(1) + pair.left(1);
    QTest::newRow("NUL dropped") << QString("a") + QChar(0) + "b" << 0 << "ab" << "";
}

void TestSettingsFile::wholeCharactersAndCuts()
{
    QFETCH(QString, text);
    QFETCH(int, units);
    QFETCH(QString, whole);
    QFETCH(QString, cut);
    QCOMPARE(sf::wholeCharacters(text), whole);
    QCOMPARE(sf::cutUnits(text, units), cut);
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
