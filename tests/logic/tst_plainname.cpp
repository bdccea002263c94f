// Names from files and file names as plain text (names::plainName): no
// control, format or invisible character, a bounded pile of marks, the
// joiners only where they join, and a name with nothing that shows empty.

#include "logic/names.h"

#include <QtTest>

namespace {

// Builds a string with one code point between two UTF-8 parts; above U+FFFF it becomes a surrogate
// pair through fromUcs4, and passing the character apart from the literals lets NUL, which would
// end a C string, be tested too.
QString withChar(const char *before, char32_t c, const char *after)
{
    const QString middle = QChar::requiresSurrogates(c) ? QString::fromUcs4(&c, 1) : QString(QChar(ushort(c)));
    return QString::fromUtf8(before) + middle + QString::fromUtf8(after);
}

} // namespace

class TestPlainName : public QObject
{
    Q_OBJECT

private slots:
    void plainName_data();
    void plainName();
};

// Each row pairs a name with the plain name expected for it.
void TestPlainName::plainName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("plain");
    QTest::newRow("plain") << "Awesome Mix 1" << "Awesome Mix 1";
    QTest::newRow("empty") << "" << "";
    // ESC and BEL go, and what followed them stays as the printable text it is: "[2J" and "]0;x".
    QTest::newRow("escape sequence") << "Mix\x1b[2J\x1b]0;x\x07" << "Mix[2J]0;x";
    // Tab, carriage return and line feed are dropped, not turned into blanks.
    QTest::newRow("tab, CR, LF") << "My\tKeys\r\n" << "MyKeys";
    QTest::newRow("NUL") << withChar("a", 0, "b") << "ab";
    // Each bound of the control ranges, from both sides.
    QTest::newRow("U+001F, the last C0") << withChar("a", 0x1f, "b") << "ab";
    QTest::newRow("U+0020 blank kept") << withChar("a", 0x20, "b") << "a b";
    QTest::newRow("U+007E tilde kept") << withChar("a", 0x7e, "b") << "a~b";
    QTest::newRow("DEL") << "a\x7f" "b" << "ab";
    // U+0080 to U+009F are the C1 controls; U+00A0 right after them is kept.
    QTest::newRow("U+0080, the first C1") << withChar("a", 0x80, "b") << "ab";
    QTest::newRow("C1: next line") << withChar("a", 0x85, "b") << "ab";
    QTest::newRow("C1: CSI") << withChar("a", 0x9b, "b") << "ab";
    QTest::newRow("U+009F, the last C1") << withChar("a", 0x9f, "b") << "ab";
    QTest::newRow("U+00A0 no-break space kept") << withChar("a", 0xa0, "b") << withChar("a", 0xa0, "b");
    // A right-to-left mark first turns the whole label right to left.
    QTest::newRow("right-to-left mark") << withChar("", 0x200f, "abc") << "abc";
    // The left-to-right mark and the Arabic letter mark are dropped like the right-to-left one.
    QTest::newRow("left-to-right mark") << withChar("a", 0x200e, "b") << "ab";
    QTest::newRow("Arabic letter mark") << withChar("a", 0x061c, "b") << "ab";
    // U+200D stays here because it sits between two letters; rows further down drop it elsewhere.
    QTest::newRow("U+200D joiner kept") << withChar("a", 0x200d, "b") << withChar("a", 0x200d, "b");
    // U+2010 sits just past the U+200B to U+200F format block and is an ordinary hyphen.
    QTest::newRow("U+2010 hyphen kept") << withChar("a", 0x2010, "b") << withChar("a", 0x2010, "b");
    // Combining marks: four on a letter stay, a pile is cut to four.
    const QString acute(QChar(0x0301));
    // The bound is four marks after any one character.
    QTest::newRow("four marks kept") << "a" + acute.repeated(4) + "b" << "a" + acute.repeated(4) + "b";
    QTest::newRow("five marks cut to four") << "a" + acute.repeated(5) + "b" << "a" + acute.repeated(4) + "b";
    // The count starts again at each letter, so "y" gets its own four.
    QTest::newRow("a pile of 60 on each letter")
        << "x" + acute.repeated(60) + "y" + acute.repeated(60) << "x" + acute.repeated(4) + "y" + acute.repeated(4);
    // Marks with nothing before them are bounded the same way.
    QTest::newRow("marks at the start") << acute.repeated(6) + "a" << acute.repeated(4) + "a";
    // The count runs through the joiner: three before it and one after make four, and the joiner
    // stays because marks on both sides show.
    QTest::newRow("a joiner does not start a letter")
        << "a" + acute.repeated(3) + QChar(0x200d) + acute.repeated(3)
        << "a" + acute.repeated(3) + QChar(0x200d) + acute;
    // ESC is dropped and the count runs on across it: three marks before, one after.
    QTest::newRow("a dropped control does not start a letter")
        << "a" + acute.repeated(3) + QChar(0x1b) + acute.repeated(3) << "a" + acute.repeated(4);
    // U+20DD is an enclosing mark and U+0903 a spacing one; both count, so the fifth mark goes.
    QTest::newRow("enclosing and spacing marks count")
        << QStringLiteral("a") + QChar(0x20dd) + QChar(0x0903) + QChar(0x20dd) + QChar(0x0903) + QChar(0x20dd)
        << QStringLiteral("a") + QChar(0x20dd) + QChar(0x0903) + QChar(0x20dd) + QChar(0x0903);
    const QString musicalStem = QString::fromUtf8("\U0001D167"); // a mark beyond the first plane
    // Marks count by code point, not UTF-16 unit: six U+1D167 are twelve units, and four of them,
    // eight units, stay.
    QTest::newRow("marks beyond the first plane count")
        << "a" + musicalStem.repeated(6) << "a" + musicalStem.repeated(4);
    // Real text under the bound keeps every mark: two in the Vietnamese, three on the Hebrew shin
    // and four in the Tibetan stack, exactly the bound.
    QTest::newRow("Vietnamese kept") << QString::fromUtf8("Vie\u0302\u0323t") << QString::fromUtf8("Vie\u0302\u0323t");
    QTest::newRow("pointed Hebrew kept") << QString::fromUtf8("\u05e9\u05c1\u05b8\u0591\u05dc")
                                         << QString::fromUtf8("\u05e9\u05c1\u05b8\u0591\u05dc");
    QTest::newRow("Tibetan stack kept") << QString::fromUtf8("\u0f67\u0fa8\u0fb1\u0f71\u0f7e")
                                        << QString::fromUtf8("\u0f67\u0fa8\u0fb1\u0f71\u0f7e");
    // The override U+202E is dropped and the characters stay in their stored order.
    QTest::newRow("right-to-left override") << withChar("abc", 0x202e, "txt.exe") << "abctxt.exe";
    // The embeddings, pop and override U+202A to U+202D and the isolates U+2066 to U+2069; U+202E
    // has the row above.
    for (char16_t c : {0x202a, 0x202b, 0x202c, 0x202d, 0x2066, 0x2067, 0x2068, 0x2069})
        QTest::addRow("bidirectional control U+%04X", unsigned(c)) << withChar("x", c, "y") << "xy";
    // U+2028 and U+2029 break lines like LF and are dropped the same way.
    QTest::newRow("line separator") << withChar("x", 0x2028, "y") << "xy";
    QTest::newRow("paragraph separator") << withChar("x", 0x2029, "y") << "xy";
    // What stays: letters of every script, marks that only mark, pairs,
    // and the characters captions and titles give a meaning to.
    QTest::newRow("right-to-left letters") << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd") << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd");
    QTest::newRow("Latin-1 letters") << QString::fromUtf8("Fran\u00e7ais \u00a0") << QString::fromUtf8("Fran\u00e7ais \u00a0");
    QTest::newRow("emoji") << QString::fromUtf8("Mix \xF0\x9F\x8E\xB9") << QString::fromUtf8("Mix \xF0\x9F\x8E\xB9");
    // "&" and brackets mean something in captions and titles, and stay.
    QTest::newRow("ampersand and [*]") << "R&D [*]" << "R&D [*]";

    // Format characters and characters that draw nothing go, each range
    // from both sides: a name of them looks empty, or like another name.
    // Marks and letters beside them stay (after "a", a mark marks it).
    const struct
    {
        // The code point placed between "a" and "b"; with kept set the row expects the string back
        // whole, otherwise "ab".
        char32_t code;
        bool kept;
        const char *what;
    } sides[] = {
        {0x200a, true, "hair space"},
        {0x200b, false, "zero-width space"},
        {0x205f, true, "medium mathematical space"},
        {0x2060, false, "word joiner"},
        {0x2061, false, "function application"},
        {0x2064, false, "invisible plus"},
        {0x206a, false, "inhibit symmetric swapping"},
        {0x206f, false, "nominal digit shapes"},
        {0x2070, true, "superscript zero"},
        {0x00ac, true, "not sign"},
        {0x00ad, false, "soft hyphen"},
        {0x00ae, true, "registered sign"},
        {0x0600, false, "Arabic number sign"},
        {0x0605, false, "Arabic number mark above"},
        {0x0606, true, "Arabic-Indic cube root"},
        {0x06dd, false, "Arabic end of ayah"},
        {0x070f, false, "Syriac abbreviation mark"},
        {0x0890, false, "Arabic pound mark above, a format character since Unicode 14"},
        {0x0891, false, "Arabic piastre mark above"},
        {0x08e2, false, "Arabic disputed end of ayah"},
        {0x180d, true, "Mongolian free variation selector three"},
        {0x180e, false, "Mongolian vowel separator"},
        {0x180f, true, "Mongolian free variation selector four"},
        {0xfff8, true, "unassigned, before the annotation marks"},
        {0xfff9, false, "interlinear annotation anchor"},
        {0xfffb, false, "interlinear annotation terminator"},
        {0xfffc, true, "object replacement character"},
        {0x110bd, false, "Kaithi number sign"},
        {0x110cd, false, "Kaithi number sign above"},
        {0x13430, false, "Egyptian hieroglyph vertical joiner"},
        {0x13438, false, "Egyptian hieroglyph end segment"},
        {0x13439, false, "Egyptian insert at middle, a format character since Unicode 15"},
        {0x1343f, false, "Egyptian hieroglyph end walled enclosure"},
        {0x13440, true, "after the Egyptian format controls"},
        {0x1bca0, false, "shorthand format letter overlap"},
        {0x1bca3, false, "shorthand format up step"},
        {0x1d172, true, "musical symbol combining flag-5"},
        {0x1d173, false, "musical symbol begin beam"},
        {0x1d17a, false, "musical symbol end phrase"},
        {0x1d17b, true, "musical symbol combining accent"},
        // The fillers: letters and symbols that take room and draw nothing.
        {0x27ff, true, "long rightwards squiggle arrow"},
        {0x2800, false, "Braille pattern blank"},
        {0x2801, true, "Braille pattern dots-1"},
        {0x16fe3, true, "old Chinese iteration mark"},
        {0x16fe4, false, "Khitan small script filler"},
        {0x1d158, true, "musical symbol notehead black"},
        {0x1d159, false, "musical symbol null notehead"},
        {0x1d15a, true, "musical symbol white cluster notehead"},
        {0xfefe, true, "Arabic ligature"},
        {0xfeff, false, "zero-width no-break space"},
        {0xff00, true, "unassigned, after it"},
        {0x115e, true, "Hangul initial"},
        {0x115f, false, "Hangul initial filler"},
        {0x1160, false, "Hangul vowel filler"},
        {0x1161, true, "Hangul vowel A"},
        {0x3163, true, "Hangul letter I"},
        {0x3164, false, "Hangul filler"},
        {0x3165, true, "Hangul letter SSANGNIEUN"},
        {0xff9f, true, "halfwidth semi-voiced mark"},
        {0xffa0, false, "halfwidth Hangul filler"},
        {0xffa1, true, "halfwidth Hangul letter"},
        {0xdffff, true, "last before the tags"},
        {0xe0000, false, "first tag"},
        {0xe0001, false, "language tag"},
        {0xe007f, false, "cancel tag"},
        {0xe0080, true, "first after the tags"},
    };
    // Each entry becomes one row named by its code point, description and expectation, so a
    // failure names the character.
    for (const auto &side : sides) {
        QTest::addRow("U+%04X %s %s", unsigned(side.code), side.what, side.kept ? "kept" : "dropped")
            << withChar("a", side.code, "b") << (side.kept ? withChar("a", side.code, "b") : "ab");
    }
    // A name of nothing but fillers comes out empty.
    QTest::newRow("twenty Hangul fillers") << QString(20, QChar(0x3164)) << "";
    QTest::newRow("twenty zero-width spaces around a letter")
        << QString(10, QChar(0x200b)) + "x" + QString(10, QChar(0x200b)) << "x";
    // The black flag is followed by tag characters and the cancel tag U+E007F; all the tags go and
    // the flag stays.
    const QString blackFlag = QString::fromUtf8("\U0001F3F4");
    QTest::newRow("a flag's tag sequence leaves the flag")
        << blackFlag + QString::fromUtf8("\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F")
        << blackFlag;
    // U+E0041 is dropped rather than turned into an ASCII letter: "Mi", tag, "x", cancel tag gives
    // "Mix".
    QTest::newRow("tags in a name, first plane letters kept")
        << withChar("Mi", 0xe0041, "x") + withChar("", 0xe007f, "") << "Mix";

    // The joiners stay between two characters that show.
    const QChar zwnj(0x200c);
    const QChar zwj(0x200d);
    // In the Persian word U+200C sits between two letters.
    const QString persian = QString::fromUtf8("\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645");
    QTest::newRow("non-joiner between Persian letters") << persian << persian;
    const QString conjunct = QString::fromUtf8("\u0915\u094d\u200d\u0937"); // after a virama
    // The joiner follows the virama, a mark after U+0915, and precedes U+0937, so both sides show.
    QTest::newRow("joiner after a virama") << conjunct << conjunct;
    // Emoji joined by U+200D keep their joiners.
    const QString family = QString::fromUtf8("\U0001F468\u200d\U0001F469\u200d\U0001F467");
    QTest::newRow("joiners between emoji pairs") << family << family;
    // The character before this joiner is the variation selector on the heart, and the joiner
    // still stays.
    const QString heartOnFire = QString::fromUtf8("\u2764\ufe0f\u200d\U0001F525");
    QTest::newRow("joiner after a variation selector") << heartOnFire << heartOnFire;
    // At either end or alone a joiner has no pair to join, and goes.
    QTest::newRow("U+200C at the start") << QString(zwnj) + "ab" << "ab";
    QTest::newRow("U+200D at the end") << "ab" + QString(zwj) << "ab";
    QTest::newRow("U+200C alone") << QString(zwnj) << "";
    QTest::newRow("U+200D alone") << QString(zwj) << "";
    QTest::newRow("nothing but joiners") << QString(zwnj) + zwj + zwnj + zwj << "";
    // Blanks are not neighbours that show for a joiner, so it goes and both blanks stay.
    QTest::newRow("beside blanks") << "a " + QString(zwj) + " b" << "a  b";
    // Of a run of joiners between two letters only the first stays.
    QTest::newRow("a run between letters keeps one")
        << "a" + QString(zwnj) + zwj + zwnj + "b" << "a" + QString(zwnj) + "b";
    // Once U+200B and U+2060 are gone the joiner stands between a and b and stays.
    QTest::newRow("a dropped character between the joiner and a letter")
        << "a" + QString(QChar(0x200b)) + zwnj + QChar(0x2060) + "b" << "a" + QString(zwnj) + "b";
    // The Hangul filler goes, and with it the joiner's only right-hand neighbour.
    QTest::newRow("a joiner whose letter is dropped")
        << "a" + QString(zwj) + QChar(0x3164) << "a";
    // The tag U+E0041 goes and leaves the joiner between a and b.
    QTest::newRow("a joiner beside a tag") << withChar("a", 0xe0041, "") + zwj + "b"
                                            << "a" + QString(zwj) + "b";
    // Each joiner runs through the same eight placements, the rows named by its code point.
    for (const QChar joiner : {zwnj, zwj}) {
        const unsigned code = joiner.unicode();
        const QString j(joiner);
        QTest::addRow("U+%04X between letters", code) << "a" + j + "b" << "a" + j + "b";
        QTest::addRow("U+%04X first", code) << j + "ab" << "ab";
        QTest::addRow("U+%04X last", code) << "ab" + j << "ab";
        // U+2800 draws nothing and is dropped, so it gives the joiner no neighbour on that side.
        QTest::addRow("U+%04X before a Braille blank", code) << "a" + j + QChar(0x2800) << "a";
        QTest::addRow("U+%04X after a Braille blank", code) << QChar(0x2800) + j + "a" << "a";
        // A blank on either side is not a neighbour that shows, so the joiner goes and the blank
        // stays.
        QTest::addRow("U+%04X after a blank", code) << "a " + j + "b" << "a b";
        QTest::addRow("U+%04X before a blank", code) << "a" + j + " b" << "a b";
        // The soft hyphen and U+2061 are dropped, after which the joiner sits between letters.
        QTest::addRow("U+%04X between letters across dropped format characters", code)
            << "a" + QString(QChar(0x00ad)) + j + QChar(0x2061) + "b" << "a" + j + "b";
    }

    // A name with nothing that shows is the empty name.
    QTest::newRow("twenty Braille blanks") << QString(20, QChar(0x2800)) << "";
    QTest::newRow("twenty soft hyphens") << QString(20, QChar(0x00ad)) << "";
    QTest::newRow("every filler")
        << QString::fromUtf8("\u115f\u1160\u3164\uffa0\u2800\U00016FE4\U0001D159") << "";
    // Blanks of any kind alone give the empty name, though beside a letter they stay.
    QTest::newRow("blanks") << "   " << "";
    QTest::newRow("other blanks") << QString::fromUtf8("\u00a0\u2003\u3000") << "";
    QTest::newRow("blanks and fillers") << QString::fromUtf8(" \u2800 \u3164 ") << "";
    QTest::newRow("blanks around a joiner") << " " + QString(zwj) + " " << "";
    // Variation selectors and other marks that draw nothing, with nothing to mark, leave a name
    // that shows nothing.
    QTest::newRow("variation selectors alone") << QString::fromUtf8("\ufe0f\ufe0e") << "";
    QTest::newRow("invisible marks alone")
        << QString::fromUtf8("\u034f\u17b4\u180b \U000E0100") << "";
    // Each mark that draws nothing, alone and after a blank: the first and
    // last of each run of them (the Mongolian fourth selector is newer than
    // the Unicode tables Qt follows, which call it unassigned).
    for (const char32_t mark : {0x034fu, 0x17b4u, 0x17b5u, 0x180bu, 0x180du, 0x180fu, 0xfe00u,
                                0xfe0fu, 0xe0100u, 0xe01efu}) {
        QTest::addRow("U+%04X alone", unsigned(mark)) << withChar("", mark, "") << "";
        QTest::addRow("U+%04X after blanks", unsigned(mark)) << withChar("  ", mark, "") << "";
    }
    // Once a letter shows, the blanks around it are kept and only the Braille blank goes.
    QTest::newRow("a letter among blanks and fillers") << QString::fromUtf8(" \u2800x ") << " x ";
    // A visible combining mark with no base still shows, and is kept.
    QTest::newRow("a mark alone shows") << QString(QChar(0x0301)) << QString(QChar(0x0301));
}

void TestPlainName::plainName()
{
    QFETCH(QString, name);
    QFETCH(QString, plain);
    // The result is passed through again and must come back unchanged, so plainName leaves its own
    // output as it is.
    QCOMPARE(names::plainName(name), plain);
    QCOMPARE(names::plainName(plain), plain);
}

QTEST_MAIN(TestPlainName)
#include "tst_plainname.moc"
