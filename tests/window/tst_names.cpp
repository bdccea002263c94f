// Names that come from files and file names, as the windows show them: plain
// names (their rules one by one in tests/logic/tst_plainname.cpp), "&" as
// itself in a caption, "[*]" as itself in a window title, and the name a save
// writes: one that shows, never a hidden file because the name showed nothing.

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
    void captionsAndTitlesShowTheNameItself_data();
    void captionsAndTitlesShowTheNameItself();
    void defaultLayoutNameFromAFile_data();
    void defaultLayoutNameFromAFile();
    void customNameOnCaptionsAndTitles();
    void nameThatShowsNothingIsEmpty_data();
    void nameThatShowsNothingIsEmpty();
    void savedFileNameShows_data();
    void savedFileNameShows();
};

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
    // Characters that draw nothing go too: the name is the layout's.
    QTest::newRow("invisible characters in a layout's name")
        << QStringLiteral("Ru") + QChar(0x200b) + QStringLiteral("ss") + QChar(0x3164) + QChar(0xfeff)
               + QStringLiteral("ian") + QChar(0x2060) + QChar(0x200d)
               + QString::fromUtf8("\U000E0041")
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

void TestNames::nameThatShowsNothingIsEmpty_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("twenty Braille blanks") << QString(20, QChar(0x2800));
    QTest::newRow("blanks, a filler and format characters")
        << QString::fromUtf8(" \u3164\u00ad\u2063\u200d ");
}

// A custom name with nothing that shows is the empty name: on the Pelmora
// row, its captions and titles, and in the default settings file written next.
void TestNames::nameThatShowsNothingIsEmpty()
{
    QFETCH(QString, name);
    pelmora w;
    w.keyboardEditor->ensureBuilt();
    w.keyboardEditor->ui->nameOfLanguage->setText(name);
    w.keyboardEditor->ui->load[Ui_makeKeyboard::CustomPage]->click();
    QCOMPARE(w.pelmoraLayoutName, QString());
    QCOMPARE(w.ui->lettersDisplayedPelmora->text(), QString());
    QCOMPARE(w.ui->pelmFonts->text(), QString());
    QCOMPARE(w.ui->rainbowPelmora->text(), QString());
    QCOMPARE(shownTitle(w.colorDialog(31)), QStringLiteral(" Key"));

    w.keyboardEditor->ui->defaultKeyboard->click();
    const QByteArray written = readBytes(QStringLiteral("default settings.txt"));
    const auto settings = settingsfile::readDefaultSettings(written);
    QVERIFY(settings);
    QCOMPARE(written, settingsfile::writeDefaultSettings({settings->layoutName, QString()}));
    QFile::remove(QStringLiteral("default settings.txt"));
}

void TestNames::savedFileNameShows_data()
{
    QTest::addColumn<QString>("path"); // as the dialog returned it, the suffix added
    QTest::addColumn<QString>("saved");
    const char *const fallback = "/d/Keyboard Theme.txt";
    QTest::newRow("a name") << "/d/Mine.txt" << "/d/Mine.txt";
    QTest::newRow("another suffix") << "/d/Mine.text" << "/d/Mine.text";
    QTest::newRow("one letter") << "/d/a.txt" << "/d/a.txt";
    QTest::newRow("dots around a letter") << "/d/.a..txt" << "/d/.a..txt";
    // A hidden file the player typed stays one.
    QTest::newRow("a hidden file typed") << "/d/.keys" << "/d/.keys";
    QTest::newRow("a hidden file with the suffix") << "/d/.keys.txt" << "/d/.keys.txt";
    // Nothing before the suffix, or only dots: the name proposed.
    QTest::newRow("the suffix alone") << "/d/.txt" << fallback;
    QTest::newRow("the suffix alone, in capitals") << "/d/.TXT" << fallback;
    QTest::newRow("one dot") << "/d/..txt" << fallback;
    QTest::newRow("three dots") << "/d/...txt" << fallback;
    QTest::newRow("dots and blanks") << "/d/. . .txt" << fallback;
    QTest::newRow("a blank") << "/d/ .txt" << fallback;
    QTest::newRow("invisible characters")
        << QString::fromUtf8("/d/\u200b\u2800\u3164.txt") << fallback;
    QTest::newRow("invisible characters between dots")
        << QString::fromUtf8("/d/.\u200b..txt") << fallback;
    QTest::newRow("a folder's name stays") << "/d/.." << "/d/..";
    QTest::newRow("a relative name") << ".txt" << "Keyboard Theme.txt";
}

// The name a save writes for the name its dialog returned (the suffix
// added): the name proposed where the chosen one shows nothing.
void TestNames::savedFileNameShows()
{
    QFETCH(QString, path);
    QFETCH(QString, saved);
    QCOMPARE(names::visibleFileName(path, QStringLiteral("txt"), QStringLiteral("Keyboard Theme.txt")),
             saved);
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"
