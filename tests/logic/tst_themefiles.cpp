/*
 * Tests the themefiles reader and writer for the two theme kinds, Keyboard and Paint. Each file is
 * a fixed number of lines: two header lines, then lines whose rules come from the form that
 * tf::lineForm gives them. The helpers build well-formed files (themeBytes) and one distinct value
 * per line (valuesOfForm), which the slots pass through writeTheme and readTheme. Table-driven
 * slots pair input bytes with the expected Verdict and with the kept or refused text of one line,
 * and they probe acceptsText directly with hand-written and builder-made fragments. A seeded
 * random pass checks that readTheme never returns a line its form refuses, whatever bytes it gets.
 */
#include "logic/gradients.h"
#include "logic/stylefragments.h"
#include "logic/themefiles.h"

#include <QRandomGenerator>
#include <QtTest>

namespace tf = themefiles;

// Declaring the enums as metatypes lets QTest::addColumn and QFETCH carry them as typed row data;
// Form gets no declaration, so the tables below pass it as an int.
Q_DECLARE_METATYPE(tf::Kind)
Q_DECLARE_METATYPE(tf::Verdict)

namespace {

// A text each fragment form accepts, as the builders write it.
QByteArray fragmentSample(tf::Form form)
{
    // themeBytes asks for a sample only when tf::isFragment holds for the line's form, and any
    // form not listed here gets an empty text.
    switch (form) {
    case tf::Form::Background:
        return "background-color: red;";
    case tf::Form::Border:
    case tf::Form::WallpaperBorder:
    case tf::Form::FieldBorder:
        return "border: 1px solid #6e6e6e;";
    case tf::Form::TextColour:
        return "color: red;";
    case tf::Form::FontFamily:
        return "font-family: Calibri;";
    case tf::Form::FontSize:
        // The leading blank matches the row size that the builders write, as the "row size" case
        // in builtFragmentsAreAccepted_data shows.
        return " font-size: 20px;";
    default:
        return QByteArray();
    }
}

// A file of `kind` as the program writes it, every line holding `fill`
// except where `lines` says otherwise (line -> text).
QByteArray themeBytes(tf::Kind kind, const QMap<int, QByteArray> &lines = {},
                      const QByteArray &lineEnd = "\n")
{
    // Lines are numbered from 1. An entry in `lines` wins over the defaults, which is how each
    // reader row corrupts one line, for example {1, "0 "} for the "marker with a blank" row.
    QByteArray bytes;
    // Loops over exactly tf::lineCount(kind) lines, so an unchanged call gives a file of the full
    // length: 133 lines for Keyboard and 283 for Paint.
    for (int line = 1; line <= tf::lineCount(kind); ++line) {
        QByteArray text;
        if (lines.contains(line))
            text = lines.value(line);
        else if (line == 1)
            text = tf::themeMarker(kind).toUtf8();
        else if (line == 2)
            text = "2";
        else
            text = tf::isFragment(tf::lineForm(kind, line)) ? fragmentSample(tf::lineForm(kind, line)) : "1";
        // The last line ends with lineEnd as well; the "no line end at the end" row drops that end
        // with chopped(1), and the "CR LF" row passes "\r\n" instead.
        bytes += text + lineEnd;
    }
    return bytes;
}

// Returns one value per line, at index line - 1, and each value depends on its line number, so a
// line shifted by the writer or reader would fail the round-trip comparison. Every value stays
// inside the range that the reader rows accept for its form.
QStringList valuesOfForm(tf::Kind kind)
{
    QStringList values;
    for (int line = 1; line <= tf::lineCount(kind); ++line) {
        switch (tf::lineForm(kind, line)) {
        case tf::Form::Colour:
            // The trailing blank inside and after the parentheses is the shape the "colour rgba"
            // reader row accepts.
            values << QStringLiteral("rgba(%1, 2, 3, 255 ) ").arg(line);
            break;
        case tf::Form::Stop:
            values << QStringLiteral(".%1").arg(line % 10);
            break;
        case tf::Form::Kind:
            // line % 6 keeps kinds in 0 to 5, which matches "kind 0" being kept and "kind 6" being
            // refused.
            values << QString::number(line % 6);
            break;
        case tf::Form::Position:
            // line % 11 keeps positions in 0 to 10, the range bounded by the "position 10" and
            // "position 11" rows.
            values << QString::number(line % 11);
            break;
        case tf::Form::Width:
            // line % 100 keeps widths in 0 to 99; the "width 100" row is refused.
            values << QString::number(line % 100);
            break;
        case tf::Form::Switch:
            values << QString::number(line % 2);
            break;
        case tf::Form::FontName:
            values << QStringLiteral("Family %1").arg(line);
            break;
        case tf::Form::Background:
            values << (line % 7 == 0 ? QString() : QStringLiteral("background-color: #%1;").arg(line, 6, 10, QLatin1Char('0')));
            break;
        case tf::Form::Border:
        case tf::Form::WallpaperBorder:
        case tf::Form::FieldBorder:
            values << (line % 7 == 0 ? QString() : QStringLiteral("border-style:solid; border-width:%1px; border-color: #%2;").arg(line % 100).arg(line, 6, 10, QLatin1Char('0')));
            break;
        case tf::Form::TextColour:
            values << (line % 7 == 0 ? QString() : QStringLiteral("color: #%1;").arg(line, 6, 10, QLatin1Char('0')));
            break;
        case tf::Form::FontFamily:
            values << QStringLiteral("font-family: 'Family %1';").arg(line);
            break;
        case tf::Form::FontSize:
            values << QStringLiteral(" font-size: %1px;").arg(line % 26 + 1);
            break;
        case tf::Form::Marker:
            // Marker lines get empty values because the writer writes the headers itself, as
            // writerKeepsTheFormat checks.
            values << QString();
            break;
        }
    }
    return values;
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class TestThemeFiles : public QObject
{
    Q_OBJECT

private slots:
    void lineFormsFollowTheTables();
    void writerKeepsTheFormat();
    void roundTripGivesTheSameValues_data();
    void roundTripGivesTheSameValues();
    void readerTable_data();
    void readerTable();
    void linesAreCheckedByTheirForm_data();
    void linesAreCheckedByTheirForm();
    void builtFragmentsAreAccepted_data();
    void builtFragmentsAreAccepted();
    void randomBytesNeverYieldMoreThanTheFormat();
};

// Pins the line counts and the boundary lines where the form changes, so a shifted table entry
// fails here before the reader tests.
void TestThemeFiles::lineFormsFollowTheTables()
{
    QCOMPARE(tf::lineCount(tf::Kind::Keyboard), 133);
    QCOMPARE(tf::lineCount(tf::Kind::Paint), 283);
    // Each case is one line of one kind, mostly the first and last line of a run that shares a
    // form.
    struct Case { tf::Kind kind; int line; tf::Form form; };
    const Case cases[] = {
        {tf::Kind::Keyboard, 1, tf::Form::Marker},   {tf::Kind::Keyboard, 3, tf::Form::Colour},
        {tf::Kind::Keyboard, 32, tf::Form::Colour},  {tf::Kind::Keyboard, 33, tf::Form::Stop},
        {tf::Kind::Keyboard, 41, tf::Form::Stop},    {tf::Kind::Keyboard, 42, tf::Form::Background},
        {tf::Kind::Keyboard, 47, tf::Form::Width},   {tf::Kind::Keyboard, 50, tf::Form::Width},
        {tf::Kind::Keyboard, 51, tf::Form::TextColour}, {tf::Kind::Keyboard, 60, tf::Form::TextColour},
        {tf::Kind::Keyboard, 61, tf::Form::Border},      {tf::Kind::Keyboard, 64, tf::Form::Border},
        {tf::Kind::Keyboard, 65, tf::Form::WallpaperBorder},
        {tf::Kind::Keyboard, 66, tf::Form::Background},
        {tf::Kind::Keyboard, 67, tf::Form::Kind},    {tf::Kind::Keyboard, 74, tf::Form::Kind},
        {tf::Kind::Keyboard, 75, tf::Form::Position}, {tf::Kind::Keyboard, 82, tf::Form::Position},
        {tf::Kind::Keyboard, 83, tf::Form::Colour},  {tf::Kind::Keyboard, 110, tf::Form::Colour},
        {tf::Kind::Keyboard, 118, tf::Form::Colour}, {tf::Kind::Keyboard, 119, tf::Form::TextColour},
        {tf::Kind::Keyboard, 120, tf::Form::FieldBorder},     {tf::Kind::Keyboard, 121, tf::Form::Background},
        {tf::Kind::Keyboard, 122, tf::Form::FontFamily},
        {tf::Kind::Keyboard, 123, tf::Form::FontFamily}, {tf::Kind::Keyboard, 124, tf::Form::FontName},
        {tf::Kind::Keyboard, 126, tf::Form::FontName}, {tf::Kind::Keyboard, 127, tf::Form::FontFamily},
        {tf::Kind::Keyboard, 128, tf::Form::TextColour}, {tf::Kind::Keyboard, 132, tf::Form::TextColour},
        {tf::Kind::Keyboard, 133, tf::Form::FontSize},
        {tf::Kind::Paint, 2, tf::Form::Marker},      {tf::Kind::Paint, 3, tf::Form::TextColour},
        {tf::Kind::Paint, 103, tf::Form::TextColour},   {tf::Kind::Paint, 104, tf::Form::Background},
        {tf::Kind::Paint, 157, tf::Form::Background},   {tf::Kind::Paint, 158, tf::Form::Border},
        {tf::Kind::Paint, 211, tf::Form::Border},  {tf::Kind::Paint, 212, tf::Form::Switch},
        {tf::Kind::Paint, 216, tf::Form::Switch},    {tf::Kind::Paint, 217, tf::Form::Kind},
        {tf::Kind::Paint, 218, tf::Form::Kind},      {tf::Kind::Paint, 219, tf::Form::Width},
        {tf::Kind::Paint, 220, tf::Form::Switch},    {tf::Kind::Paint, 221, tf::Form::Position},
        {tf::Kind::Paint, 222, tf::Form::Position},  {tf::Kind::Paint, 223, tf::Form::TextColour},
        {tf::Kind::Paint, 225, tf::Form::TextColour},   {tf::Kind::Paint, 227, tf::Form::TextColour},
        {tf::Kind::Paint, 228, tf::Form::TextColour},   {tf::Kind::Paint, 229, tf::Form::FontFamily},
        {tf::Kind::Paint, 226, tf::Form::Width},     {tf::Kind::Paint, 230, tf::Form::FontFamily},
        {tf::Kind::Paint, 231, tf::Form::FontName},  {tf::Kind::Paint, 232, tf::Form::FontName},
        {tf::Kind::Paint, 233, tf::Form::TextColour},
        {tf::Kind::Paint, 279, tf::Form::TextColour},  {tf::Kind::Paint, 280, tf::Form::Switch},
        {tf::Kind::Paint, 281, tf::Form::FontName},  {tf::Kind::Paint, 282, tf::Form::FontFamily},
        {tf::Kind::Paint, 283, tf::Form::FontSize},
    };
    for (const Case &c : cases) {
        // QFAIL names the line and the numeric kind, so the failing table entry can be found
        // directly.
        if (tf::lineForm(c.kind, c.line) != c.form)
            QFAIL(qPrintable(QStringLiteral("line %1 of kind %2").arg(c.line).arg(int(c.kind))));
    }
}

void TestThemeFiles::writerKeepsTheFormat()
{
    QStringList values = valuesOfForm(tf::Kind::Keyboard);
    values[0] = QStringLiteral("1"); // a wrong header is never written
    values[1] = QStringLiteral("9");
    // Each newline and carriage return inside a value becomes a blank, so this value is written as
    // "background-color: red; ", and the value cannot break the one-value-per-line layout.
    values[41] = QStringLiteral("background-color:\nred;\r");
    values[123] = QStringLiteral("Ünïcode Fämily");
    const QByteArray bytes = tf::writeTheme(tf::Kind::Keyboard, values);

    // The writer never emits the leading bytes that the "byte order mark" reader row accepts, and
    // it uses bare LF line ends only.
    QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(bytes.endsWith('\n'));
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting after a final LF leaves an empty last element, so 133 lines give 134 parts.
    QCOMPARE(lines.size(), 134); // 133 lines, each ended by LF
    QCOMPARE(lines.at(0), QByteArray("0"));
    QCOMPARE(lines.at(1), QByteArray("2"));
    QCOMPARE(lines.at(41), QByteArray("background-color: red; "));
    QCOMPARE(QString::fromUtf8(lines.at(123)), QStringLiteral("Ünïcode Fämily"));

    // Missing values are empty lines.
    const QList<QByteArray> paint = tf::writeTheme(tf::Kind::Paint, {}).split('\n');
    QCOMPARE(paint.size(), 284);
    QCOMPARE(paint.at(0), QByteArray("1"));
    QCOMPARE(paint.at(282), QByteArray());
}

void TestThemeFiles::roundTripGivesTheSameValues_data()
{
    QTest::addColumn<tf::Kind>("kind");
    QTest::newRow("keyboard") << tf::Kind::Keyboard;
    QTest::newRow("paint") << tf::Kind::Paint;
}

void TestThemeFiles::roundTripGivesTheSameValues()
{
    // Each kind writes its own distinct values, reads them back and must get exactly the same
    // texts.
    QFETCH(tf::Kind, kind);
    const QStringList values = valuesOfForm(kind);
    const QByteArray bytes = tf::writeTheme(kind, values);
    const tf::ReadResult read = tf::readTheme(kind, bytes);
    QCOMPARE(read.verdict, tf::Verdict::Read);
    // After a successful read, the result always holds one entry per line, whether or not each
    // line was kept.
    QCOMPARE(int(read.lines.size()), tf::lineCount(kind));
    QStringList again;
    for (int line = 3; line <= tf::lineCount(kind); ++line) {
        QVERIFY2(read.lines[size_t(line - 1)].has_value(), qPrintable(QString::number(line)));
        QCOMPARE(*read.lines[size_t(line - 1)], values.at(line - 1));
    }
    // Written again, the same bytes.
    QStringList reread{QString(), QString()};
    for (int line = 3; line <= tf::lineCount(kind); ++line)
        reread << *read.lines[size_t(line - 1)];
    // Identical bytes show that the reader returns exactly the text the writer wrote, with nothing
    // trimmed or normalised.
    QCOMPARE(tf::writeTheme(kind, reread), bytes);
}

void TestThemeFiles::readerTable_data()
{
    QTest::addColumn<tf::Kind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<tf::Verdict>("verdict");
    // Line whose outcome is checked, and its text ("<absent>": refused or missing).
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");

    const auto kb = tf::Kind::Keyboard;
    const auto pt = tf::Kind::Paint;
    const QString absent = QStringLiteral("<absent>");
    using Lines = QMap<int, QByteArray>;

    // An empty file matches neither header, so it is not recognised as a theme at all.
    QTest::newRow("empty file") << kb << QByteArray() << tf::Verdict::NotOurLayout << 0 << QString();
    // A well-formed file of the other kind is recognised by its layout but refused by its marker.
    QTest::newRow("paint file as keyboard") << kb << themeBytes(pt) << tf::Verdict::NotThisTheme << 0 << QString();
    QTest::newRow("keyboard file as paint") << pt << themeBytes(kb) << tf::Verdict::NotThisTheme << 0 << QString();
    // The marker is compared without trimming: "0 " alone gives NotThisTheme, not a layout
    // failure.
    QTest::newRow("marker with a blank") << kb << themeBytes(kb, Lines{{1, "0 "}}) << tf::Verdict::NotThisTheme << 0 << QString();
    // When both header lines are wrong, the file no longer has the layout, unlike the single wrong
    // marker above.
    QTest::newRow("both markers wrong") << kb << themeBytes(kb, Lines{{1, "7"}, {2, "02"}}) << tf::Verdict::NotOurLayout << 0 << QString();
    QTest::newRow("byte order mark")
        << kb << QByteArray("\xef\xbb\xbf") + themeBytes(kb, Lines{{3, "blue"}}) << tf::Verdict::Read << 3 << QStringLiteral("blue");
    // CR LF line ends are accepted, and the CR is not part of the returned text.
    QTest::newRow("CR LF") << kb << themeBytes(kb, Lines{{42, "background-color: red;"}}, "\r\n")
                           << tf::Verdict::Read << 42 << QStringLiteral("background-color: red;");
    QTest::newRow("no line end at the end")
        << kb << themeBytes(kb, Lines{{133, " font-size: 20px;"}}).chopped(1) << tf::Verdict::Read << 133 << QStringLiteral(" font-size: 20px;");
    QTest::newRow("100 lines: the rest missing") << kb << QByteArray("0\n2\n") + QByteArray("blue\n").repeated(98)
                                                 << tf::Verdict::Read << 101 << absent;
    QTest::newRow("100 lines: read ones kept") << kb << QByteArray("0\n2\n") + QByteArray("blue\n").repeated(98)
                                               << tf::Verdict::Read << 32 << QStringLiteral("blue");
    QTest::newRow("300 lines: the rest ignored") << kb << themeBytes(kb) + QByteArray("red\n").repeated(167)
                                                 << tf::Verdict::Read << 133 << QStringLiteral(" font-size: 20px;");
    QTest::newRow("line 42 url(") << kb << themeBytes(kb, Lines{{42, "background-image: url(x.png);"}}) << tf::Verdict::Read << 42 << absent;
    QTest::newRow("line 42 URL (") << kb << themeBytes(kb, Lines{{42, "background: URL (x.png);"}}) << tf::Verdict::Read << 42 << absent;
    QTest::newRow("line 42 qproperty-") << kb << themeBytes(kb, Lines{{42, "qproperty-text: x;"}}) << tf::Verdict::Read << 42 << absent;
    QTest::newRow("line 42 braces") << kb << themeBytes(kb, Lines{{42, "} QWidget { color: red;"}}) << tf::Verdict::Read << 42 << absent;
    QTest::newRow("line 42 at sign") << kb << themeBytes(kb, Lines{{42, "@import x;"}}) << tf::Verdict::Read << 42 << absent;
    QTest::newRow("line 42 backslash") << kb << themeBytes(kb, Lines{{42, "color: \\72 ed;"}}) << tf::Verdict::Read << 42 << absent;
    // An empty fragment line is kept as an empty string, while an empty colour line (row "colour
    // empty") is refused.
    QTest::newRow("line 42 empty") << kb << themeBytes(kb, Lines{{42, ""}}) << tf::Verdict::Read << 42 << QString();
    QTest::newRow("colour keyword") << kb << themeBytes(kb, Lines{{3, "gold"}}) << tf::Verdict::Read << 3 << QStringLiteral("gold");
    QTest::newRow("colour rgba") << kb << themeBytes(kb, Lines{{3, "rgba(1, 2, 3, 255 ) "}}) << tf::Verdict::Read << 3 << QStringLiteral("rgba(1, 2, 3, 255 ) ");
    QTest::newRow("colour hex") << kb << themeBytes(kb, Lines{{83, "#a0B1c2"}}) << tf::Verdict::Read << 83 << QStringLiteral("#a0B1c2");
    // A colour line holds a single colour, so a semicolon and a further declaration make it
    // absent.
    QTest::newRow("colour with ;") << kb << themeBytes(kb, Lines{{3, "red; border: 9px"}}) << tf::Verdict::Read << 3 << absent;
    QTest::newRow("colour rgb of words") << kb << themeBytes(kb, Lines{{3, "rgb(a, b, c)"}}) << tf::Verdict::Read << 3 << absent;
    QTest::newRow("colour empty") << kb << themeBytes(kb, Lines{{3, ""}}) << tf::Verdict::Read << 3 << absent;
    // Widths must be plain decimals from 0 to 99 with no leading zero: "abc", "100" and "07" are
    // refused, and "99" is kept.
    QTest::newRow("width abc") << kb << themeBytes(kb, Lines{{47, "abc"}}) << tf::Verdict::Read << 47 << absent;
    QTest::newRow("width 100") << kb << themeBytes(kb, Lines{{47, "100"}}) << tf::Verdict::Read << 47 << absent;
    QTest::newRow("width 07") << kb << themeBytes(kb, Lines{{47, "07"}}) << tf::Verdict::Read << 47 << absent;
    QTest::newRow("width 99") << pt << themeBytes(pt, Lines{{226, "99"}}) << tf::Verdict::Read << 226 << QStringLiteral("99");
    QTest::newRow("kind 0") << kb << themeBytes(kb, Lines{{67, "0"}}) << tf::Verdict::Read << 67 << QStringLiteral("0");
    QTest::newRow("kind 6") << kb << themeBytes(kb, Lines{{67, "6"}}) << tf::Verdict::Read << 67 << absent;
    QTest::newRow("kind empty") << kb << themeBytes(kb, Lines{{67, ""}}) << tf::Verdict::Read << 67 << absent;
    QTest::newRow("position 10") << kb << themeBytes(kb, Lines{{75, "10"}}) << tf::Verdict::Read << 75 << QStringLiteral("10");
    QTest::newRow("position 11") << pt << themeBytes(pt, Lines{{221, "11"}}) << tf::Verdict::Read << 221 << absent;
    // Stops are numbers from 0 to 1 with or without a leading zero; a following word, or 2 (row
    // "stop 2"), is refused.
    QTest::newRow("stop .7") << kb << themeBytes(kb, Lines{{33, ".7"}}) << tf::Verdict::Read << 33 << QStringLiteral(".7");
    QTest::newRow("stop pulse") << kb << themeBytes(kb, Lines{{41, "0.35"}}) << tf::Verdict::Read << 41 << QStringLiteral("0.35");
    QTest::newRow("stop with a word") << kb << themeBytes(kb, Lines{{41, ".5 red"}}) << tf::Verdict::Read << 41 << absent;
    // Switch lines accept only 0 and 1.
    QTest::newRow("switch 2") << pt << themeBytes(pt, Lines{{212, "2"}}) << tf::Verdict::Read << 212 << absent;
    QTest::newRow("font name") << kb << themeBytes(kb, Lines{{124, "Noto Sans"}}) << tf::Verdict::Read << 124 << QStringLiteral("Noto Sans");
    // Invalid UTF-8 makes a font name absent instead of being decoded loosely.
    QTest::newRow("bad UTF-8") << kb << themeBytes(kb, Lines{{124, "Noto \xff\xfe Sans"}}) << tf::Verdict::Read << 124 << absent;
    // The explicit length 13 keeps the embedded NUL and the "x" after it in the line, since the 11
    // characters of "color: red;" are followed by those two bytes.
    QTest::newRow("NUL") << kb << themeBytes(kb, Lines{{128, QByteArray("color: red;\0x", 13)}}) << tf::Verdict::Read << 128 << absent;
    QTest::newRow("tab") << kb << themeBytes(kb, Lines{{128, "color:\tred;"}}) << tf::Verdict::Read << 128 << absent;
    // A CR inside a line is refused, unlike the CR before LF at the end of a line.
    QTest::newRow("lone CR inside") << kb << themeBytes(kb, Lines{{128, "color: red;\rcolor: blue;"}}) << tf::Verdict::Read << 128 << absent;
    // Sizes that make a widget enormous, and what a border or radius may ask for.
    const QByteArray red = "background-color: red; ";
    // Each size or spacing property is appended to a valid background and refused on both
    // Background lines, Keyboard 42 and Paint 104, so no extra declaration can enlarge the widget.
    for (const char *size : {"min-width: 16000px;", "min-height: 16000px;", "max-width: 16000px;",
                             "max-height: 16000px;", "padding: 500px;", "margin: 500px;",
                             "padding-left: 9px;", "width: 16000px;", "height: 16000px;"}) {
        QTest::addRow("line 42 %s", size) << kb << themeBytes(kb, Lines{{42, red + size}}) << tf::Verdict::Read << 42 << absent;
        QTest::addRow("paint line 104 %s", size) << pt << themeBytes(pt, Lines{{104, red + size}}) << tf::Verdict::Read << 104 << absent;
    }
    QTest::newRow("the freeze of line 42")
        << kb << themeBytes(kb, Lines{{42, "background-color: red; min-width: 16000px; min-height: 16000px;"}}) << tf::Verdict::Read << 42 << absent;
    // Border lines take widths up to 99px; 100px is refused.
    QTest::newRow("border width 99") << kb << themeBytes(kb, Lines{{61, "border-style:solid; border-width:99px; border-color: red;"}})
                                     << tf::Verdict::Read << 61 << QStringLiteral("border-style:solid; border-width:99px; border-color: red;");
    QTest::newRow("border width 100") << kb << themeBytes(kb, Lines{{61, "border-style:solid; border-width:100px; border-color: red;"}})
                                      << tf::Verdict::Read << 61 << absent;
    QTest::newRow("wallpaper border 1500px")
        << kb << themeBytes(kb, Lines{{65, "border-style:solid; border-width:1500px; border-color: red;"}})
        << tf::Verdict::Read << 65 << QStringLiteral("border-style:solid; border-width:1500px; border-color: red;");
    QTest::newRow("wallpaper border 1501px")
        << kb << themeBytes(kb, Lines{{65, "border-style:solid; border-width:1501px; border-color: red;"}})
        << tf::Verdict::Read << 65 << absent;
    QTest::newRow("key border 1500px")
        << kb << themeBytes(kb, Lines{{64, "border-style:solid; border-width:1500px; border-color: red;"}})
        << tf::Verdict::Read << 64 << absent;
    // The FieldBorder cap is 199px, and the shorthand form is checked against it too.
    QTest::newRow("field border 199px") << kb << themeBytes(kb, Lines{{120, "border: 199px solid red;"}})
                                        << tf::Verdict::Read << 120 << QStringLiteral("border: 199px solid red;");
    QTest::newRow("field border 200px") << kb << themeBytes(kb, Lines{{120, "border: 200px solid red;"}})
                                        << tf::Verdict::Read << 120 << absent;
    QTest::newRow("border shorthand 16000px") << kb << themeBytes(kb, Lines{{120, "border: 16000px solid red;"}}) << tf::Verdict::Read << 120 << absent;
    // Only px widths or the none keyword pass; em units are refused.
    QTest::newRow("border shorthand in em") << pt << themeBytes(pt, Lines{{158, "border: 9em solid red;"}}) << tf::Verdict::Read << 158 << absent;
    QTest::newRow("border none") << pt << themeBytes(pt, Lines{{158, "border: none;"}}) << tf::Verdict::Read << 158 << QStringLiteral("border: none;");
    // A border shorthand names its width, style and paint once each, in any order.
    QTest::newRow("border shorthand in another order") << pt << themeBytes(pt, Lines{{158, "border: red solid 2px;"}})
                                                       << tf::Verdict::Read << 158 << QStringLiteral("border: red solid 2px;");
    // Two widths, two styles or two paints in a shorthand are refused, whatever their order.
    QTest::newRow("border shorthand, two widths") << pt << themeBytes(pt, Lines{{158, "border: 1px 2px solid red;"}})
                                                  << tf::Verdict::Read << 158 << absent;
    QTest::newRow("border shorthand, two styles") << kb << themeBytes(kb, Lines{{120, "border: 1px solid none red;"}})
                                                  << tf::Verdict::Read << 120 << absent;
    QTest::newRow("border shorthand, two paints") << kb << themeBytes(kb, Lines{{61, "border: 1px solid red blue;"}})
                                                  << tf::Verdict::Read << 61 << absent;
    // border-radius and border-image are refused outright, even with a harmless value.
    QTest::newRow("border radius") << kb << themeBytes(kb, Lines{{61, "border-radius: 16000px;"}}) << tf::Verdict::Read << 61 << absent;
    QTest::newRow("border image") << kb << themeBytes(kb, Lines{{61, "border-image: none;"}}) << tf::Verdict::Read << 61 << absent;
    // Radial gradients with radius 50, or repeating with radius .001, are refused, while the
    // repeating radius .1 row below is kept.
    QTest::newRow("gradient radius 50")
        << kb << themeBytes(kb, Lines{{42, "background-color: qradialgradient( cx: .5,  cy: .5, radius: 50, fx:0.5, fy:0.5, stop : 0 red, stop: .5  blue);"}})
        << tf::Verdict::Read << 42 << absent;
    QTest::newRow("gradient radius .001")
        << kb << themeBytes(kb, Lines{{42, "background-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, radius: .001,fx:0.5, fy:0.5,   stop : 0 red, stop: .5 blue);"}})
        << tf::Verdict::Read << 42 << absent;
    QTest::newRow("gradient repeating .1")
        << kb << themeBytes(kb, Lines{{42, "background-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, radius: .1,fx:0.5, fy:0.5,   stop : 0 red, stop: .8 blue);"}})
        << tf::Verdict::Read << 42 << QStringLiteral("background-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, radius: .1,fx:0.5, fy:0.5,   stop : 0 red, stop: .8 blue);");
    // Linear gradient coordinates far outside the widget are refused.
    QTest::newRow("gradient far outside")
        << kb << themeBytes(kb, Lines{{42, "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 90000, stop: 0 black, stop: .5  black);"}})
        << tf::Verdict::Read << 42 << absent;
    // Three stops are refused here, while the two-stop gradients in
    // linesAreCheckedByTheirForm_data pass.
    QTest::newRow("gradient of many stops")
        << kb << themeBytes(kb, Lines{{42, "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 red, stop: .5 blue, stop: 1 red);"}})
        << tf::Verdict::Read << 42 << absent;
    // The row's font is 1 to 26 pixels: the sizes the program writes are 20 and 26.
    QTest::newRow("font size 0px") << kb << themeBytes(kb, Lines{{133, " font-size: 0px;"}}) << tf::Verdict::Read << 133 << absent;
    QTest::newRow("font size 1px") << pt << themeBytes(pt, Lines{{283, " font-size: 1px;"}}) << tf::Verdict::Read << 283 << QStringLiteral(" font-size: 1px;");
    QTest::newRow("font size 26px") << kb << themeBytes(kb, Lines{{133, " font-size: 26px;"}}) << tf::Verdict::Read << 133 << QStringLiteral(" font-size: 26px;");
    QTest::newRow("font size 27px") << pt << themeBytes(pt, Lines{{283, " font-size: 27px;"}}) << tf::Verdict::Read << 283 << absent;
    QTest::newRow("font size 16000px") << kb << themeBytes(kb, Lines{{133, " font-size: 16000px;"}}) << tf::Verdict::Read << 133 << absent;
    QTest::newRow("font size in pt") << pt << themeBytes(pt, Lines{{283, " font-size: 20pt;"}}) << tf::Verdict::Read << 283 << absent;
    // The font shorthand is refused, so a size cannot avoid the 1 to 26px check.
    QTest::newRow("font shorthand") << kb << themeBytes(kb, Lines{{122, "font: 900px Calibri;"}}) << tf::Verdict::Read << 122 << absent;
    // A semicolon inside balanced quotes does not end the declaration; an unbalanced single or
    // double quote is refused.
    QTest::newRow("family quoted with ;") << kb << themeBytes(kb, Lines{{122, "font-family: 'A;B';"}}) << tf::Verdict::Read << 122 << QStringLiteral("font-family: 'A;B';");
    QTest::newRow("family unbalanced quote") << kb << themeBytes(kb, Lines{{122, "font-family: 'Calibri;"}}) << tf::Verdict::Read << 122 << absent;
    QTest::newRow("colour unbalanced quote") << kb << themeBytes(kb, Lines{{51, "color: red; \""}}) << tf::Verdict::Read << 51 << absent;
    // A comment opener is refused even inside quotes.
    QTest::newRow("comment opener") << kb << themeBytes(kb, Lines{{51, "color: red; /*"}}) << tf::Verdict::Read << 51 << absent;
    QTest::newRow("comment opener in quotes") << pt << themeBytes(pt, Lines{{229, "font-family: 'A /* B';"}}) << tf::Verdict::Read << 229 << absent;
    // Each line takes only its own property: colour on a background line, or background on a text
    // colour line, is refused.
    QTest::newRow("text colour on a background line") << kb << themeBytes(kb, Lines{{42, "color: red;"}}) << tf::Verdict::Read << 42 << absent;
    QTest::newRow("background on a text colour line") << pt << themeBytes(pt, Lines{{3, "background-color: red;"}}) << tf::Verdict::Read << 3 << absent;
    QTest::newRow("declaration without its ;") << kb << themeBytes(kb, Lines{{51, "color: red"}}) << tf::Verdict::Read << 51 << absent;
    // A doubled semicolon is accepted, while a missing one is refused.
    QTest::newRow("doubled ; as the colour dialog writes")
        << kb << themeBytes(kb, Lines{{51, "color: rgba(1, 2, 3, 255 );;"}}) << tf::Verdict::Read << 51 << QStringLiteral("color: rgba(1, 2, 3, 255 );;");
    // 11 characters plus 589 blanks make a 600-character line, which is refused by length alone.
    QTest::newRow("600 characters") << kb << themeBytes(kb, Lines{{51, "color: red;" + QByteArray(589, ' ')}}) << tf::Verdict::Read << 51 << absent;
    QTest::newRow("stop 2") << kb << themeBytes(kb, Lines{{33, "2"}}) << tf::Verdict::Read << 33 << absent;
}

void TestThemeFiles::readerTable()
{
    QFETCH(tf::Kind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(tf::Verdict, verdict);
    QFETCH(int, line);
    QFETCH(QString, expected);

    // Each row reads a whole file and checks the verdict and then a single line.
    const tf::ReadResult read = tf::readTheme(kind, bytes);
    QCOMPARE(read.verdict, verdict);
    if (verdict != tf::Verdict::Read) {
        // A file refused by its headers yields no lines, so a caller has nothing to apply from it.
        QVERIFY(read.lines.empty()); // a foreign file gives nothing to apply
        return;
    }
    QCOMPARE(int(read.lines.size()), tf::lineCount(kind));
    // The row's line number is 1-based, and the vector is 0-based.
    const std::optional<QString> &text = read.lines[size_t(line - 1)];
    // The sentinel marks a line that was refused or past the end of the file; a kept empty line is
    // compared as an empty string instead.
    if (expected == QLatin1String("<absent>"))
        QVERIFY2(!text.has_value(), qPrintable(text.value_or(QString())));
    else {
        QVERIFY(text.has_value());
        QCOMPARE(*text, expected);
    }
}

void TestThemeFiles::linesAreCheckedByTheirForm_data()
{
    // Form is passed as an int because only Kind and Verdict are declared as metatypes.
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    const int colour = int(tf::Form::Colour);
    const int fragment = int(tf::Form::Background);
    QTest::newRow("colour rgb") << colour << QStringLiteral("rgb(115, 115, 115)") << true;
    // Colour lines take rgb with percentages and keywords, but not gradients, two words or a
    // three-character hex.
    QTest::newRow("colour rgb percent") << colour << QStringLiteral("rgb(10%, 0, 0)") << true;
    QTest::newRow("colour transparent") << colour << QStringLiteral("transparent") << true;
    QTest::newRow("colour gradient") << colour << QStringLiteral("qlineargradient(x1: 0)") << false;
    QTest::newRow("colour two words") << colour << QStringLiteral("dark red") << false;
    QTest::newRow("colour bad hex") << colour << QStringLiteral("#12") << false;
    QTest::newRow("fragment gradient") << fragment
        << QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 black, stop: .5  black);") << true;
    // Spacing out url or uppercasing qproperty does not get the text past the fragment check.
    QTest::newRow("fragment url spaced") << fragment << QStringLiteral("border-image: u r l ( x );") << false;
    QTest::newRow("fragment QPROPERTY") << fragment << QStringLiteral("QPROPERTY-x: 1;") << false;
    QTest::newRow("font name with brace") << int(tf::Form::FontName) << QStringLiteral("Sans}") << false;
    // No control character on any line: each bound of the ranges from both sides.
    const int fontName = int(tf::Form::FontName);
    const int family = int(tf::Form::FontFamily);
    // Builds text with a single code unit c between two fixed parts, so each case tests exactly
    // one character.
    const auto withChar = [](const char *before, char16_t c, const char *after) {
        return QString::fromUtf8(before) + QChar(c) + QString::fromUtf8(after);
    };
    // Probes both sides of each control range: U+001F, DEL and U+0080 to U+009F are refused, while
    // the blank, U+007E and U+00A0 are kept.
    QTest::newRow("font name with U+001F") << fontName << withChar("Noto", 0x1f, "Sans") << false;
    QTest::newRow("font name with a blank") << fontName << withChar("Noto", 0x20, "Sans") << true;
    QTest::newRow("font name with U+007E") << fontName << withChar("Noto", 0x7e, "Sans") << true;
    QTest::newRow("font name with DEL") << fontName << withChar("Noto", 0x7f, "Sans") << false;
    QTest::newRow("font name with U+0080") << fontName << withChar("Noto", 0x80, "Sans") << false;
    QTest::newRow("font name with U+009F") << fontName << withChar("Noto", 0x9f, "Sans") << false;
    QTest::newRow("font name with U+00A0") << fontName << withChar("Noto", 0xa0, "Sans") << true;
    // Quoting a family does not exempt it from the control-character check.
    QTest::newRow("quoted family with DEL") << family << withChar("font-family: 'Noto", 0x7f, "Sans';") << false;
    QTest::newRow("quoted family with U+009F") << family << withChar("font-family: 'Noto", 0x9f, "Sans';") << false;
    QTest::newRow("quoted family with U+007E") << family << withChar("font-family: 'Noto", 0x7e, "Sans';") << true;
}

void TestThemeFiles::linesAreCheckedByTheirForm()
{
    QFETCH(int, form);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    // The int column is cast back to Form before it is passed to acceptsText.
    QCOMPARE(tf::acceptsText(tf::Form(form), text), accepted);
}

void TestThemeFiles::builtFragmentsAreAccepted_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("text");
    namespace g = gradients;
    const int background = int(tf::Form::Background);
    const int border = int(tf::Form::Border);
    const int textColour = int(tf::Form::TextColour);
    const int family = int(tf::Form::FontFamily);
    const int size = int(tf::Form::FontSize);

    // Every kind, with colours from the dialogs, the widest width and the
    // stop of the Game Play pulse.
    const g::SideColours colours{g::rgbaText(QColor(255, 215, 0, 128), g::Ending::Blank),
                                 g::rgbaText(QColor(0, 0, 0), g::Ending::Blank),
                                 QStringLiteral("#ffd700"), QStringLiteral("#000000")};
    float pulse = 0.35f;
    bool falling = false;
    // The stop that pulseStep returns for pulse 0.35 joins the fixed stops, so a stop as the Game
    // Play pulse makes it must also pass.
    const QString pulseStop = g::pulseStep(pulse, falling);
    // Covers each gradient kind from 0 to g::KindCount - 1 with four stops, for both background
    // and border fragments.
    for (int kind = 0; kind < g::KindCount; ++kind) {
        for (const QString &stop : {QStringLiteral("0"), QStringLiteral(".5"), QStringLiteral("1"), pulseStop}) {
            QTest::addRow("background kind %d, stop %s", kind, qPrintable(stop))
                << background << g::backgroundCss(kind, colours, stop);
            QTest::addRow("border kind %d, stop %s", kind, qPrintable(stop))
                << border << g::borderCss(kind, colours, stop, g::widthText(500, 99));
        }
    }
    QTest::newRow("widest wallpaper border")
        << int(tf::Form::WallpaperBorder) << g::borderCss(g::Vertical, colours, QStringLiteral(".5"), g::widthText(9999, 1500));
    QTest::newRow("widest field border")
        << int(tf::Form::FieldBorder) << g::borderCss(g::RepeatingRadial, colours, QStringLiteral(".5"), g::widthText(9999, 199));
    QTest::newRow("no border") << border << g::noBorderCss();
    QTest::newRow("no field border") << int(tf::Form::FieldBorder) << g::noBorderCss();
    QTest::newRow("field border") << int(tf::Form::FieldBorder) << QStringLiteral("border: 1px solid #6e6e6e;");
    QTest::newRow("border none") << border << QStringLiteral("border: none;");
    QTest::newRow("first vertical gradient")
        << background << stylefragments::verticalGradientCss(QStringLiteral("rgb(115, 115, 115)"), QStringLiteral(".5"), QStringLiteral("gold"));
    // Has the same shape as the kept "gradient repeating .1" reader row, here as a border colour.
    QTest::newRow("repeating theme border")
        << border << QStringLiteral("border-style:solid; border-width:10px; border-color: qradialgradient(spread:repeat, cx:  .5, cy:  .5, "
                                    "radius: .1,fx:0.5, fy:0.5,   stop : 0 #ffd700, stop: .8 black);");
    // Text colour lines must accept every spelling the program writes: with a semicolon or blank
    // ending, with leading and trailing blanks, or compact.
    QTest::newRow("legend colour") << textColour << g::colorCss(QColor(1, 2, 3, 4), g::Ending::Semicolon);
    QTest::newRow("highlight colour") << textColour << g::colorCss(QColor(1, 2, 3, 4), g::Ending::Blank);
    QTest::newRow("done colour") << textColour << QStringLiteral(" color: ") + g::rgbaText(QColor(9, 9, 9), g::Ending::Blank) + QStringLiteral("; ");
    QTest::newRow("paint colour") << textColour << QStringLiteral("color: ") + g::rgbaText(QColor(9, 9, 9), g::Ending::Blank) + QLatin1Char(';');
    // Names with quotes of both kinds, a semicolon, digits, non-ASCII text and an empty name must
    // all come out of fontFamilyCss in a shape the FontFamily check accepts.
    for (const char *name : {"Calibri", "MS Shell Dlg 2", "Old Ruduzor Text MT", "Modern No. 20", "Bitstream V\xc3\xa9ra",
                             "Foo - Bar", "It's", "Say \"Hi\" It's", "Font 08", "\xe6\x96\x87\xe6\xb3\x89\xe9\xa9\xbf", "A;B", ""})
        QTest::addRow("family %s", name) << family << stylefragments::fontFamilyCss(QString::fromUtf8(name));
    // A trailing blank after the declaration is accepted, as is 26px, the top of the size range.
    QTest::newRow("row size") << size << QStringLiteral(" font-size: 20px;");
    QTest::newRow("row size at start") << size << QStringLiteral(" font-size: 20px; ");
    QTest::newRow("Tibetan row size") << size << QStringLiteral(" font-size: 26px;");
}

// What the builders write, the reader takes back on the lines of its form.
void TestThemeFiles::builtFragmentsAreAccepted()
{
    // The form is cast back from the int column; the message prints the refused text.
    QFETCH(int, form);
    QFETCH(QString, text);
    QVERIFY2(tf::acceptsText(tf::Form(form), text), qPrintable(text));
}

void TestThemeFiles::randomBytesNeverYieldMoreThanTheFormat()
{
    // A fixed seed makes every run feed the same bytes, so a failure can be reproduced.
    QRandomGenerator random(2026);
    // The alphabet favours characters that the reader rows treat specially, so random files often
    // come close to valid lines.
    const QByteArray alphabet("0123456789abc:;#(),. \r\n\xef\xbb\xbf\xff{}@\\u");
    for (int round = 0; round < 300; ++round) {
        // Alternates the two kinds across the 300 rounds.
        const tf::Kind kind = round % 2 ? tf::Kind::Keyboard : tf::Kind::Paint;
        // Every third round starts from a complete valid file, and the rest start from the two
        // header lines alone, so both full and short files are mutated.
        QByteArray bytes = round % 3 == 0 ? tf::writeTheme(kind, valuesOfForm(kind)) : QByteArray("0\n2\n");
        // Appends or writes up to 3999 random bytes per round.
        const int extra = random.bounded(4000);
        for (int i = 0; i < extra; ++i) {
            // One byte in four is any byte value, and the others come from the alphabet.
            const char c = random.bounded(4) == 0 ? char(random.bounded(256))
                                                  : alphabet.at(random.bounded(alphabet.size()));
            // One time in eight, an existing byte is overwritten instead of appended, so headers
            // and earlier lines are corrupted too.
            if (!bytes.isEmpty() && random.bounded(8) == 0)
                bytes[random.bounded(bytes.size())] = c;
            else
                bytes.append(c);
        }
        const tf::ReadResult read = tf::readTheme(kind, bytes);
        // A read gives either no lines or exactly one entry per line of the format, never a
        // partial or longer list.
        QVERIFY(read.lines.empty() || int(read.lines.size()) == tf::lineCount(kind));
        for (int line = 1; line <= int(read.lines.size()); ++line) {
            // Any line the reader keeps must pass acceptsText for its form, so the reader never
            // hands on text that the form check refuses.
            if (read.lines[size_t(line - 1)])
                QVERIFY(tf::acceptsText(tf::lineForm(kind, line), *read.lines[size_t(line - 1)]));
        }
    }
}

// Builds a main that runs these slots without creating an application object; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestThemeFiles)
#include "tst_themefiles.moc"
