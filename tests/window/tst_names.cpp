// Names that come from files and file names, as the windows show them: no
// control or bidirectional-control character, "&" as itself in a caption,
// "[*]" as itself in a window title.

#include "bytes.h"
#include "forms/ui_makekeyboard.h"
#include "forms/ui_openingwindow.h"
#include "forms/ui_pelmora.h"
#include "logic/names.h"
#include "logic/settingsfile.h"
#include "makekeyboard.h"
#include "openingwindow.h"
#include "pelmora.h"

#include <QColorDialog>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

namespace {

QString withChar(const char *before, char16_t c, const char *after)
{
    return QString::fromUtf8(before) + QChar(c) + QString::fromUtf8(after);
}

// The title the window system is given for `title`.
QString shownTitle(QWidget &widget)
{
    widget.winId();
    return widget.windowHandle()->title();
}

} // namespace

class TestNames : public QObject
{
    Q_OBJECT

private slots:
    void plainName_data();
    void plainName();
    void captionsAndTitlesShowTheNameItself_data();
    void captionsAndTitlesShowTheNameItself();
    void defaultLayoutNameFromAFile_data();
    void defaultLayoutNameFromAFile();
    void customNameOnCaptionsAndTitles();
};

void TestNames::plainName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("plain");
    QTest::newRow("plain") << "Awesome Mix 1" << "Awesome Mix 1";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("escape sequence") << "Mix\x1b[2J\x1b]0;x\x07" << "Mix[2J]0;x";
    QTest::newRow("tab, CR, LF") << "My\tKeys\r\n" << "MyKeys";
    QTest::newRow("NUL") << withChar("a", 0, "b") << "ab";
    // Each bound of the control ranges, from both sides.
    QTest::newRow("U+001F, the last C0") << withChar("a", 0x1f, "b") << "ab";
    QTest::newRow("U+0020 blank kept") << withChar("a", 0x20, "b") << "a b";
    QTest::newRow("U+007E tilde kept") << withChar("a", 0x7e, "b") << "a~b";
    QTest::newRow("DEL") << "a\x7f" "b" << "ab";
    QTest::newRow("U+0080, the first C1") << withChar("a", 0x80, "b") << "ab";
    QTest::newRow("C1: next line") << withChar("a", 0x85, "b") << "ab";
    QTest::newRow("C1: CSI") << withChar("a", 0x9b, "b") << "ab";
    QTest::newRow("U+009F, the last C1") << withChar("a", 0x9f, "b") << "ab";
    QTest::newRow("U+00A0 no-break space kept") << withChar("a", 0xa0, "b") << withChar("a", 0xa0, "b");
    // A right-to-left mark first turns the whole label right to left.
    QTest::newRow("right-to-left mark") << withChar("", 0x200f, "abc") << "abc";
    QTest::newRow("left-to-right mark") << withChar("a", 0x200e, "b") << "ab";
    QTest::newRow("Arabic letter mark") << withChar("a", 0x061c, "b") << "ab";
    QTest::newRow("U+200D joiner kept") << withChar("a", 0x200d, "b") << withChar("a", 0x200d, "b");
    QTest::newRow("U+2010 hyphen kept") << withChar("a", 0x2010, "b") << withChar("a", 0x2010, "b");
    // Combining marks: four on a letter stay, a pile is cut to four.
    const QString acute(QChar(0x0301));
    QTest::newRow("four marks kept") << "a" + acute.repeated(4) + "b" << "a" + acute.repeated(4) + "b";
    QTest::newRow("five marks cut to four") << "a" + acute.repeated(5) + "b" << "a" + acute.repeated(4) + "b";
    QTest::newRow("a pile of 60 on each letter")
        << "x" + acute.repeated(60) + "y" + acute.repeated(60) << "x" + acute.repeated(4) + "y" + acute.repeated(4);
    QTest::newRow("marks at the start") << acute.repeated(6) + "a" << acute.repeated(4) + "a";
    QTest::newRow("a joiner does not start a letter")
        << "a" + acute.repeated(3) + QChar(0x200d) + acute.repeated(3)
        << "a" + acute.repeated(3) + QChar(0x200d) + acute;
    QTest::newRow("a dropped control does not start a letter")
        << "a" + acute.repeated(3) + QChar(0x1b) + acute.repeated(3) << "a" + acute.repeated(4);
    QTest::newRow("enclosing and spacing marks count")
        << QStringLiteral("a") + QChar(0x20dd) + QChar(0x0903) + QChar(0x20dd) + QChar(0x0903) + QChar(0x20dd)
        << QStringLiteral("a") + QChar(0x20dd) + QChar(0x0903) + QChar(0x20dd) + QChar(0x0903);
    const QString musicalStem = QString::fromUtf8("\U0001D167"); // a mark beyond the first plane
    QTest::newRow("marks beyond the first plane count")
        << "a" + musicalStem.repeated(6) << "a" + musicalStem.repeated(4);
    QTest::newRow("Vietnamese kept") << QString::fromUtf8("Vie\u0302\u0323t") << QString::fromUtf8("Vie\u0302\u0323t");
    QTest::newRow("pointed Hebrew kept") << QString::fromUtf8("\u05e9\u05c1\u05b8\u0591\u05dc")
                                         << QString::fromUtf8("\u05e9\u05c1\u05b8\u0591\u05dc");
    QTest::newRow("Tibetan stack kept") << QString::fromUtf8("\u0f67\u0fa8\u0fb1\u0f71\u0f7e")
                                        << QString::fromUtf8("\u0f67\u0fa8\u0fb1\u0f71\u0f7e");
    QTest::newRow("right-to-left override") << withChar("abc", 0x202e, "txt.exe") << "abctxt.exe";
    for (char16_t c : {0x202a, 0x202b, 0x202c, 0x202d, 0x2066, 0x2067, 0x2068, 0x2069})
        QTest::addRow("bidirectional control U+%04X", unsigned(c)) << withChar("x", c, "y") << "xy";
    QTest::newRow("line separator") << withChar("x", 0x2028, "y") << "xy";
    QTest::newRow("paragraph separator") << withChar("x", 0x2029, "y") << "xy";
    // What stays: letters of every script, marks that only mark, pairs,
    // and the characters captions and titles give a meaning to.
    QTest::newRow("right-to-left letters") << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd") << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd");
    QTest::newRow("Latin-1 letters") << QString::fromUtf8("Fran\u00e7ais \u00a0") << QString::fromUtf8("Fran\u00e7ais \u00a0");
    QTest::newRow("emoji") << QString::fromUtf8("Mix \xF0\x9F\x8E\xB9") << QString::fromUtf8("Mix \xF0\x9F\x8E\xB9");
    QTest::newRow("ampersand and [*]") << "R&D [*]" << "R&D [*]";
}

void TestNames::plainName()
{
    QFETCH(QString, name);
    QFETCH(QString, plain);
    QCOMPARE(names::plainName(name), plain);
    QCOMPARE(names::plainName(plain), plain);
}

void TestNames::captionsAndTitlesShowTheNameItself_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Greek";
    QTest::newRow("ampersand") << "R&D";
    QTest::newRow("two ampersands") << "A&&B&";
    QTest::newRow("modified mark") << "Mix [*]";
    QTest::newRow("two marks") << "[*][*] and [*]";
    QTest::newRow("both") << "&[*]&";
}

// Checked against Qt itself: the caption makes no shortcut, the title the
// window system gets is the name.
void TestNames::captionsAndTitlesShowTheNameItself()
{
    QFETCH(QString, name);
    QPushButton button;
    button.setText(names::caption(name));
    QVERIFY(button.shortcut().isEmpty());
    QCOMPARE(button.text().replace(QLatin1String("&&"), QLatin1String("&")), name);

    QWidget window;
    window.setWindowTitle(names::windowTitle(name) + QStringLiteral(" Key"));
    QCOMPARE(shownTitle(window), name + QStringLiteral(" Key"));
    window.setWindowModified(true);
    window.setWindowTitle(names::windowTitle(name) + QStringLiteral(" Key"));
    QCOMPARE(shownTitle(window), name + QStringLiteral(" Key"));
}

void TestNames::defaultLayoutNameFromAFile_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    // The controls go before the name is looked up: the layout loads.
    QTest::newRow("controls in a layout's name")
        << QString::fromUtf8("Ru\x1bss\t") + QChar(0x202e) + QStringLiteral("ian") + QChar(0x2028)
               + QChar(0x200f)
        << "Russian";
    // A name of no layout loads nothing: the layout in use is named.
    QTest::newRow("controls and [*] in another name")
        << QString::fromUtf8("Mi\x1b[2Jx\t") + QChar(0x202e) + QStringLiteral("Tab") + QChar(0x2028)
               + QStringLiteral("[*]")
        << "Dayi";
}

// ESC, TAB, U+202E, U+2028 and U+200F in the default settings file's first
// line reach neither the start window nor the colour dialogs' titles.
void TestNames::defaultLayoutNameFromAFile()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    writeBytes(QStringLiteral("default settings.txt"), settingsfile::encodeLines({line, QStringLiteral("Mine")}));

    pelmora w;
    QCOMPARE(w.openingWin->ui->currentDefaultKeybaord->text(), shown);
    QCOMPARE(w.pelmoraLayoutName, shown);
    QCOMPARE(w.ui->pelmFonts->text(), shown);
    QColorDialog &dialog = w.colorDialog(32);
    QCOMPARE(shownTitle(dialog), shown + QStringLiteral(" Keypress Color"));
    QFile::remove(QStringLiteral("default settings.txt"));
}

// A custom name on the Pelmora row's captions and in the colour dialogs' titles.
void TestNames::customNameOnCaptionsAndTitles()
{
    pelmora w;
    w.keyboardEditor->ensureBuilt();
    w.keyboardEditor->ui->nameOfLanguage->setText(withChar("R&D ", 0x202e, "[*]"));
    w.keyboardEditor->ui->load[Ui_makeKeyboard::CustomPage]->click();
    const QString shown = QStringLiteral("R&D [*]");
    QCOMPARE(w.pelmoraLayoutName, shown);
    QCOMPARE(w.ui->lettersDisplayedPelmora->text(), shown);
    QVERIFY(w.ui->rainbowPelmora->shortcut().isEmpty());
    QCOMPARE(w.ui->rainbowPelmora->text(), QStringLiteral("R&&D [*]"));
    QColorDialog &dialog = w.colorDialog(31);
    QCOMPARE(shownTitle(dialog), shown + QStringLiteral(" Key"));
    // The Pelmora paint layer's dialog takes the name too.
    w.ui->rainbowPelmora->click();
    QCOMPARE(shownTitle(w.colorDialog(23)), shown + QStringLiteral(" Paint"));
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"
