/*
 * Tests the saving and opening of keyboard and paint theme files in the pelmora window, using Qt
 * Test. Each test builds a TestWindow with FakeDialogs, queues in win.answers the paths its file
 * dialogs are to answer (an empty QString where a dialog is cancelled), calls the window's save or
 * open functions, and then checks the bytes on disk, the window's members and its name and note
 * labels. withLine edits one line of a file's bytes, lookSnapshot records what an open could
 * change, and paintSwitches gives the five paint switches in one fixed order. FifoWatch keeps the
 * FIFO case from blocking a reader. The cases cover the golden files, round trips, refused files
 * and lines, and how theme names are derived.
 */
#include "bytesread.h"
#include "forms/ui_pelmora.h"
#include "heldelsewhere.h"
#include "logic/charmap.h"
#include "logic/filebytes.h"
#include "logic/themefiles.h"
#include "pelmora.h"
#include "plainrights.h"
#include "windowfixture.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray withLine(QByteArray bytes, int line, const QByteArray &text)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines[line - 1] = text;
    return lines.join('\n');
}

// What opening a theme file may change, to see that nothing did.
QStringList lookSnapshot(pelmora &w)
{
    // Numbers go in as text so that one QStringList holds every item. A snapshot taken before an
    // open and one taken after it compare item by item, in this fixed order.
    QStringList look;
    look << w.keyGradient.background.css << w.keyGradient.border.css << w.upperColorCss
         << w.lowerColorCss << w.keyGradient.stop << QString::number(w.keyGradient.background.kind)
         << QString::number(w.paintGradient.background.kind) << w.rainbowFlagTexts()[1]
         << QString::number(w.rainbowBackgroundOn) << w.keyPaintBackgrounds[0]
         << w.ui->bg[1]->styleSheet() << w.ui->r[1]->styleSheet()
         << QString::number(w.ui->hoSlider[1]->value());
    return look;
}

// The folder, given by the PELMORA_TEST_DATA macro, that holds the golden files the start-up saves
// are compared against.
const QString dataDir = QStringLiteral(PELMORA_TEST_DATA);

// The five paint switches: Pelmora row, background, upper case, lower case, border.
QList<bool *> paintSwitches(pelmora &w)
{
    // The order here is the order of the rows in paintSwitchLines_data and of the lists that
    // switchStates returns, so index i means the same switch everywhere.
    return {&w.rainbowPelmoraOn, &w.rainbowBackgroundOn, &w.rainbowUppercaseOn,
            &w.rainbowLowercaseOn, &w.rainbowBorderOn};
}

// Copies the switches' current values, so a list taken before an open can be compared with one
// taken after it.
QList<bool> switchStates(pelmora &w)
{
    QList<bool> states;
    for (const bool *on : paintSwitches(w))
        states << *on;
    return states;
}

// Keeps a FIFO from hanging a reader: a thread waits to open the write end,
// which it can only once something opens the FIFO to read, and closes it at
// once, so that reader reads an empty file instead of waiting for ever.
class FifoWatch
{
public:
    // Members start in the order they are declared, so path and opened are already set when the
    // writer thread begins to use them.
    explicit FifoWatch(const QByteArray &path) : path(path), writer([this] { waitForAReader(); }) {}
    // readerCame must be asked before this runs, because the open made here counts as a reader and
    // sets opened.
    ~FifoWatch()
    {
        // Nothing came to read: a reader of our own lets the thread end.
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
        // Joining before closing keeps the read end open until the thread has got past its own
        // open.
        writer.join();
        if (fd >= 0)
            ::close(fd);
    }
    // Copying is refused because the thread captures this, so a copy would leave it pointing at
    // the original.
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;

    // Whether something opened the FIFO to read, known once it has read: its
    // read ends only when the thread has closed the write end.
    bool readerCame() const { return opened; }

private:
    // Runs on the writer thread. The open for writing blocks until some process opens the FIFO for
    // reading.
    void waitForAReader()
    {
        const int fd = ::open(path.constData(), O_WRONLY);
        // Set once the open returns, whether or not it gave a descriptor.
        opened = true;
        if (fd >= 0)
            ::close(fd);
    }

    const QByteArray path;
    std::atomic<bool> opened{false};
    std::thread writer; // last: it starts with the others in place
};

} // namespace

// Qt Test runs each private slot as a test, and a slot named X_data supplies the rows that X reads
// with QFETCH.
class TestThemes : public QObject
{
    Q_OBJECT

private slots:
    void savedAtStartAsTheGoldenFiles_data();
    void savedAtStartAsTheGoldenFiles();
    void everyLookTheProgramMakesOpensWhole_data();
    void everyLookTheProgramMakesOpensWhole();
    void saveOpenSaveGivesTheSameBytes_data();
    void saveOpenSaveGivesTheSameBytes();
    void cancelledSaveStillConverts();
    void savingOntoADirectoryWritesNothing();
    void savingThroughALinkIntoAMissingFolderSaysSo();
    void refusedFilesOpenNothing_data();
    void refusedFilesOpenNothing();
    void wrongHeaderChangesNothing_data();
    void wrongHeaderChangesNothing();
    void cancelledOpenPaintAppliesNothing();
    void namesShowOnlyTheLastTheme();
    void refusedLinesKeepTheirMembers();
    void linesNotAppliedAreCounted_data();
    void linesNotAppliedAreCounted();
    void themeNameIsTheFileNameLessTxt_data();
    void themeNameIsTheFileNameLessTxt();
    void saveDialogsProposeTheirThemeFile_data();
    void saveDialogsProposeTheirThemeFile();
    void notesGoWithTheNextOpenOfEitherKind_data();
    void notesGoWithTheNextOpenOfEitherKind();
    void keyboardSlidersTakeTheLoadedSettings_data();
    void keyboardSlidersTakeTheLoadedSettings();
    void keyboardLookGoesOnKeysCellsAndSamples();
    void paintWidthsFlagsAndSpecialKeys_data();
    void paintWidthsFlagsAndSpecialKeys();
    void paintSwitchLines_data();
    void paintSwitchLines();
};

// Two rows, one per kind of theme, each naming its golden file in dataDir.
void TestThemes::savedAtStartAsTheGoldenFiles_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<QString>("golden");
    QTest::newRow("keyboard") << true << QStringLiteral("keyboard-theme-at-start.txt");
    QTest::newRow("paint") << false << QStringLiteral("paint-theme-at-start.txt");
}

// A save made right after start-up must match the golden file byte for byte once the font-name
// lines are made machine-independent.
void TestThemes::savedAtStartAsTheGoldenFiles()
{
    QFETCH(bool, keyboard);
    QFETCH(QString, golden);
    // The temporary folder and everything in it are removed when the test returns.
    QTemporaryDir dir;
    TestWindow win(FakeDialogs);
    const QString path = dir.filePath(QStringLiteral("Theme.txt"));
    // The fake save dialog answers with this path.
    win.answers << path;
    if (keyboard)
        win.w.saveKeyboard_Function();
    else
        win.w.savePaint_Function();
    QByteArray saved = readBytes(path);
    // The font boxes show whatever family the machine gives "Calibri": the
    // golden files hold a stand-in on the three font-name lines.
    for (int line : keyboard ? QList<int>{124, 125, 126} : QList<int>{231, 232, 281}) {
        // Each font-name line must first hold the lower-case font box's current text, so the
        // replacement below never hides some other value.
        QCOMPARE(saved.split('\n').at(line - 1),
                 win.w.ui->fontComboBoxLowercase->currentText().toUtf8());
        // Overwritten with the same fixed text that the golden files hold on these lines.
        saved = withLine(saved, line, "<font box family>");
    }
    // When the start-up look changes on purpose, PELMORA_UPDATE_GOLDEN=1
    // writes the new golden files; review their difference before committing.
    if (qEnvironmentVariableIsSet("PELMORA_UPDATE_GOLDEN"))
        writeBytes(dataDir + QLatin1Char('/') + golden, saved);
    // Both sides go through readBytes, so the comparison covers the raw bytes, newlines included.
    QCOMPARE(saved, readBytes(dataDir + QLatin1Char('/') + golden));

    // What a save right after start writes, line by line.
    const QList<QByteArray> lines = saved.split('\n');
    // The file ends in '\n', so the split gives one extra empty piece: 134 pieces means 133 lines
    // for a keyboard theme and 284 means 283 for paint, the counts that
    // linesNotAppliedAreCounted_data uses.
    QCOMPARE(lines.size(), keyboard ? 134 : 284);
    if (keyboard) {
        QCOMPARE(lines.at(0), QByteArray("0"));
        QCOMPARE(lines.at(1), QByteArray("2"));
        for (int line = 33; line <= 41; ++line)
            QCOMPARE(lines.at(line - 1), QByteArray(".5"));
        for (int line = 47; line <= 50; ++line)
            QCOMPARE(lines.at(line - 1), QByteArray("0"));
        QCOMPARE(lines.at(50), lines.at(52));
        for (int line = 67; line <= 74; ++line)
            QCOMPARE(lines.at(line - 1), QByteArray("1"));
        for (int line = 75; line <= 82; ++line)
            QCOMPARE(lines.at(line - 1), QByteArray("5"));
        QCOMPARE(lines.at(108), QByteArray("white"));
        QCOMPARE(lines.at(109), QByteArray("white"));
    } else {
        QCOMPARE(lines.at(0), QByteArray("1"));
        QCOMPARE(lines.at(1), QByteArray("2"));
        for (int line : {212, 213, 214, 215, 216, 220, 280})
            QCOMPARE(lines.at(line - 1), QByteArray("0"));
        QCOMPARE(lines.at(216), QByteArray("1"));
        QCOMPARE(lines.at(217), QByteArray("1"));
        QCOMPARE(lines.at(220), QByteArray("5"));
        QCOMPARE(lines.at(221), QByteArray("5"));
        QCOMPARE(lines.at(222), lines.at(223));
        for (int line = 233; line <= 279; ++line)
            QCOMPARE(lines.at(line - 1), QByteArray());
    }
}

// One row for the start look, one for each gradient kind 0 to 5 with the widest borders, and rows
// for dialog colours, shadow presets, themes 1 to 3 and the Tibetan row.
void TestThemes::everyLookTheProgramMakesOpensWhole_data()
{
    QTest::addColumn<QString>("look");
    QTest::newRow("at start") << "start";
    for (int kind = 0; kind <= 5; ++kind)
        QTest::addRow("kind %d, widest borders", kind) << QStringLiteral("kind %1").arg(kind);
    QTest::newRow("colours from the dialogs") << "colours";
    QTest::newRow("shadow presets") << "presets";
    QTest::newRow("themes 1, 2 and 3") << "themes";
    QTest::newRow("Tibetan row") << "tibetan";
}

// A look made with the program's own controls, saved, passes every line's
// check: the whole file is taken back when it is opened.
void TestThemes::everyLookTheProgramMakesOpensWhole()
{
    // Sets up the row's look, saves both kinds, and checks that every line after the header passes
    // readTheme's check.
    QFETCH(QString, look);
    QTemporaryDir dir;
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    Ui_pelmora &ui = *w.ui;
    if (look.startsWith(QLatin1String("kind"))) {
        // A look such as "kind 3" gives 3 from the second space-separated word.
        const int kind = look.section(QLatin1Char(' '), 1).toInt();
        // Target, its side radios, and its width controls.
        struct Target
        {
            int number;
            QRadioButton *background, *border;
            int width;
        };
        // number indexes hoSlider and slider, and width indexes spinBox. Target 7 uses width
        // control 5, and target 27 uses 27.
        const Target targets[] = {
            {1, ui.backgroundLeft, ui.borderLeft, 1},
            {2, ui.backgroundCenter, ui.borderCenter, 2},
            {3, ui.backgroundRight, ui.borderRight, 3},
            {4, ui.backgroundHi, ui.borderHi, 4},
            {7, ui.wallpaperEditor.backgroundRadio, ui.wallpaperEditor.borderRadio, 5},
            {27, ui.gamePlayEditor.backgroundRadio, ui.gamePlayEditor.borderRadio, 27}};
        for (const Target &t : targets) {
            // With the border radio chosen, the width, kind and slider changes that follow go to
            // the border. The background radio is then clicked so that the second hoSlider change
            // sets the background's kind.
            t.border->click();
            // The widest border is whatever maximum the spin box allows.
            ui.spinBox[t.width]->setValue(ui.spinBox[t.width]->maximum());
            ui.hoSlider[t.number]->setValue(kind);
            ui.slider[t.number]->setValue(10);
            t.background->click();
            ui.hoSlider[t.number]->setValue(kind);
        }
        // Target 8 has no side radios in this table, so only its width and kind are set.
        ui.spinBox[8]->setValue(ui.spinBox[8]->maximum());
        ui.hoSlider[8]->setValue(kind);
    } else if (look == QLatin1String("colours")) {
        // Targets 1 to 34 all get the same colour, alpha included.
        for (int target = 1; target <= 34; ++target)
            w.colorDialog(target).setCurrentColor(QColor(12, 34, 56, 78));
        for (int target : {1, 2, 3, 4, 7, 8, 27})
            ui.hoSlider[target]->setValue(4); // the radial kind reads the colour names
    } else if (look == QLatin1String("presets")) {
        // All four shadow presets are applied one after another, so the file holds what the last
        // one leaves.
        w.shadowTh1();
        w.shadowTh2();
        w.shadowTh3();
        w.shadowTh4();
    } else if (look == QLatin1String("themes")) {
        w.theme1_Border_function();
        w.theme1_Background_function();
        w.theme2_Border_function();
        w.theme2_Background_function();
        w.theme3_Background_function();
    } else if (look == QLatin1String("tibetan")) {
        // recieveLayout is called with 17, the layout this row names the Tibetan row.
        w.recieveLayout(17);
    }

    // The keyboard file is saved first and then the paint file, and each file is read back with
    // its own kind.
    for (const bool keyboard : {true, false}) {
        const auto kind = keyboard ? themefiles::Kind::Keyboard : themefiles::Kind::Paint;
        const QString path = dir.filePath(keyboard ? QStringLiteral("k.txt") : QStringLiteral("p.txt"));
        win.answers << path;
        keyboard ? w.saveKeyboard_Function() : w.savePaint_Function();
        const QByteArray saved = readBytes(path);
        // A verdict of Read means the header was accepted. Which lines passed their own checks is
        // shown by read.lines.
        const themefiles::ReadResult read = themefiles::readTheme(kind, saved);
        QCOMPARE(read.verdict, themefiles::Verdict::Read);
        const QList<QByteArray> lines = saved.split('\n');
        for (int line = 3; line <= themefiles::lineCount(kind); ++line)
            QVERIFY2(read.lines[size_t(line - 1)].has_value(),
                     qPrintable(QStringLiteral("%1 line %2: %3").arg(keyboard ? "keyboard" : "paint")
                                    .arg(line).arg(QString::fromUtf8(lines.at(line - 1)))));
    }
}

void TestThemes::saveOpenSaveGivesTheSameBytes_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("keyboard") << true;
    QTest::newRow("paint") << false;
}

// Saves a changed look, opens it in a new window and saves again. The two files must be identical.
void TestThemes::saveOpenSaveGivesTheSameBytes()
{
    QFETCH(bool, keyboard);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("First.txt"));
    const QString second = dir.filePath(QStringLiteral("Second.txt"));
    QByteArray saved;
    {
        TestWindow win(FakeDialogs);
        // A look away from the start, so the file carries more than defaults;
        // the key look through its controls, as loading rebuilds it.
        win.w.ui->hoSlider[1]->setValue(3);
        // Slider 1 and hoSlider 1 hold the key background's stop position and kind, as
        // keyboardSlidersTakeTheLoadedSettings checks.
        win.w.ui->slider[1]->setValue(7);
        win.w.keyPaintBackgrounds[5] = QStringLiteral("background-color: red;");
        win.w.characterPaintTexts[40] = QStringLiteral("color: #00ff00;");
        win.w.rainbowUppercaseOn = true;
        win.w.paintGradient.background.kind = 4;
        win.w.paintGradient.borderWidth = QStringLiteral("7");
        win.answers << first;
        keyboard ? win.w.saveKeyboard_Function() : win.w.savePaint_Function();
        saved = readBytes(first);
    }
    // A fresh window with the start look, so a byte match can only come from what the open
    // applied.
    TestWindow win(FakeDialogs);
    // The files carry no shadows: an opened theme leaves every shadow box off.
    win.w.ui->shadowOdd.box->setChecked(true);
    // The first answer goes to the open dialog and the second to the save dialog.
    win.answers << first << second;
    keyboard ? win.w.openKeyboard_Function() : win.w.openPaint_Function();
    QVERIFY(!win.w.ui->shadowOdd.box->isChecked());
    keyboard ? win.w.saveKeyboard_Function() : win.w.savePaint_Function();
    QCOMPARE(readBytes(second), saved);
}

// Both save dialogs are cancelled, but the members' text forms are still brought up to date.
void TestThemes::cancelledSaveStillConverts()
{
    QTemporaryDir dir;
    TestWindow win(FakeDialogs);
    win.w.keyGradient.border.kind = 4;
    win.w.highlightGradient.border.stopPosition = 9;
    win.w.rainbowPelmoraOn = true;
    win.w.paintGradient.gradientColorChosen = true;
    // Two empty answers cancel the keyboard save and the paint save.
    win.answers << QString() << QString();
    win.w.saveKeyboard_Function();
    win.w.savePaint_Function();
    // gradientSettingTexts[0] follows keyGradient.border.kind (4), and entry 18 follows
    // highlightGradient.border.stopPosition (9).
    QCOMPARE(win.w.gradientSettingTexts[0], QStringLiteral("4"));
    QCOMPARE(win.w.gradientSettingTexts[18], QStringLiteral("9"));
    QCOMPARE(win.w.rainbowFlagTexts()[0], QStringLiteral("1"));
    QCOMPARE(win.w.paintGradientColorChosenText, QStringLiteral("1"));
    QCOMPARE(win.w.pelmoraFontName, win.w.ui->fontComboBoxPelmora->currentText());
    // Neither cancelled save may leave a file in the folder.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// A folder already has the chosen name, so both saves must fail without touching it, and each must
// say so in its own note.
void TestThemes::savingOntoADirectoryWritesNothing()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Folder.txt"));
    QVERIFY(QDir().mkdir(target));
    TestWindow win(FakeDialogs);
    // The same path answers the keyboard save and then the paint save.
    win.answers << target << target;
    win.w.saveKeyboard_Function();
    win.w.savePaint_Function();
    QVERIFY(QFileInfo(target).isDir());
    // The folder is the only entry, so neither save wrote a file beside it under another name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("Folder.txt")});
    // Nothing was written inside the folder either.
    QVERIFY(QDir(target).isEmpty());
    // Each save says why in its own note; the next save that works takes it away.
    for (QLabel *note : {win.w.ui->keyboardTheme_3, win.w.ui->paintTheme_3}) {
        QCOMPARE(note->text(), QStringLiteral("Could not save: a folder has that name."));
        QVERIFY(!note->isHidden());
    }
    // A keyboard save that works hides only the keyboard note. The paint note stays, because each
    // kind keeps its own note.
    win.answers << dir.filePath(QStringLiteral("Theme.txt"));
    win.w.saveKeyboard_Function();
    QVERIFY(win.w.ui->keyboardTheme_3->isHidden());
    QVERIFY(!win.w.ui->paintTheme_3->isHidden());
}

// A save through a link that leads into a folder that is not there: the
// folder chosen is there, and the note says where the save could not go.
void TestThemes::savingThroughALinkIntoAMissingFolderSaysSo()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("Theme.txt"));
    // The link points at "gone/Theme.txt" in a folder that is never created, so the link dangles.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone/Theme.txt")), link));
    TestWindow win(FakeDialogs);
    win.answers << link << link;
    win.w.saveKeyboard_Function();
    win.w.savePaint_Function();
    // QDir::System makes broken links show in the list. The link is still the only entry, so the
    // saves created neither "gone" nor a file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
             QStringList{QStringLiteral("Theme.txt")});
    // The link itself was not replaced by a regular file.
    QVERIFY(QFileInfo(link).isSymLink());
    for (QLabel *note : {win.w.ui->keyboardTheme_3, win.w.ui->paintTheme_3}) {
        QCOMPARE(note->text(),
                 QStringLiteral("Could not save: the link leads into a folder that does not exist."));
        QVERIFY(!note->isHidden());
    }
}

void TestThemes::refusedFilesOpenNothing_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<QString>("note");
    // Each refusal pairs a row name with the note the window must show. Each one is added for both
    // kinds, which gives 20 rows.
    const QPair<const char *, const char *> refusals[] = {
        {"2 MiB", "Could not open: the file is too large."},
        {"directory", "Could not open: it is a folder."},
        {"fifo", "Could not open: it is not a plain file."},
        {"missing", "Could not open: the file does not exist."},
        {"unreadable", "Could not open: permission denied."},
        {"dangling link", "Could not open: the link leads nowhere."},
        {"link loop", "Could not open: the links go round in a loop."},
        {"path through a file", "Could not open: the file does not exist."},
        {"leased", "Could not open: another program holds it."},
        {"replaced as it is opened", "Could not open: the file was replaced."}};
    for (const auto &refusal : refusals) {
        for (const bool keyboard : {true, false}) {
            QTest::addRow("%s, %s", keyboard ? "keyboard" : "paint", refusal.first)
                << QString::fromLatin1(refusal.first) << keyboard << QString::fromLatin1(refusal.second);
        }
    }
}

// Opens a file that must be refused for the row's reason. Nothing may be applied, the last good
// name stays, the note gives the reason, and it fits its label.
void TestThemes::refusedFilesOpenNothing()
{
    QFETCH(QString, what);
    QFETCH(bool, keyboard);
    QFETCH(QString, note);
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("Good.txt"));
    QString path = dir.filePath(QStringLiteral("Refused.txt"));
    const QByteArray pathBytes = QFile::encodeName(path);
    // Held until the test ends, so that readerCame is asked while the watch still lives.
    std::unique_ptr<FifoWatch> fifo;
    // These two cases start from a real theme file, so their refusal cannot come from a bad
    // header.
    if (what == QLatin1String("2 MiB") || what == QLatin1String("unreadable")) {
        // A real theme file that goes on and on, or that may not be read.
        TestWindow saver(FakeDialogs);
        saver.answers << path;
        keyboard ? saver.w.saveKeyboard_Function() : saver.w.savePaint_Function();
        QFile file(path);
        if (what == QLatin1String("unreadable")) {
            // Leaving only the owner's write permission takes away the right to read.
            QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        } else {
            QVERIFY(file.open(QIODevice::Append));
            // Appends 2 MiB of 'x', so the file is over 2 MiB whatever the theme's own size.
            file.write(QByteArray(2 * 1024 * 1024, 'x'));
        }
    } else if (what == QLatin1String("directory")) {
        QVERIFY(QDir().mkdir(path));
    } else if (what == QLatin1String("fifo")) {
        // mkfifo returns 0 on success. The watch starts at once, so that its thread waits for any
        // reader that comes.
        QCOMPARE(mkfifo(pathBytes.constData(), 0600), 0);
        fifo = std::make_unique<FifoWatch>(pathBytes);
    } else if (what == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere.txt")), path));
    } else if (what == QLatin1String("link loop")) {
        const QString other = dir.filePath(QStringLiteral("Other.txt"));
        QVERIFY(QFile::link(other, path));
        // Each link points at the other, so resolving either one goes round in a loop.
        QVERIFY(QFile::link(path, other));
    } else if (what == QLatin1String("path through a file")) {
        // A regular file is created, and the path then continues through it as if it were a
        // folder.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        path += QStringLiteral("/Theme.txt");
    }
    // Another program's lease on a theme file (a file server's), or another
    // file renamed into its name as it is opened, on a system without /proc.
    std::optional<HeldElsewhere> lease;
    // Clears the open seams on every way out of the test, QSKIP included, so later tests open
    // files normally.
    const auto putBack = qScopeGuard([] { filebytes::setOpenSeams({}); });
    if (what == QLatin1String("leased") || what == QLatin1String("replaced as it is opened")) {
        TestWindow saver(FakeDialogs);
        saver.answers << path;
        // The file is first saved as a real theme, so only the lease or the swap can cause the
        // refusal.
        keyboard ? saver.w.saveKeyboard_Function() : saver.w.savePaint_Function();
        if (what == QLatin1String("leased")) {
            lease.emplace(path, HeldElsewhere::Leased);
            // holds() is false where no lease could be taken, and the row is skipped.
            if (!lease->holds())
                QSKIP("no leases here");
        } else {
            filebytes::OpenSeams seams;
            seams.withoutProc = true;
            // Acts only when called with the refused path's name: it writes the 13 bytes of "not
            // the theme" to Other.txt and renames that file over the name.
            seams.betweenOpens = [path, other = dir.filePath(QStringLiteral("Other.txt"))](const QByteArray &name) {
                if (name != QFile::encodeName(path))
                    return;
                QFile file(other);
                if (file.open(QIODevice::WriteOnly) && file.write("not the theme") == 13)
                    ::rename(QFile::encodeName(other).constData(), name.constData());
            };
            filebytes::setOpenSeams(std::move(seams));
        }
    }

    // Good is saved and opened first, so that the name shown and themeFileName start as "Good".
    TestWindow win(FakeDialogs);
    win.answers << good << good;
    keyboard ? win.w.saveKeyboard_Function() : win.w.savePaint_Function();
    keyboard ? win.w.openKeyboard_Function() : win.w.openPaint_Function();
    // Changed after the good open, so a later open that applied anything would show up in the
    // snapshot.
    win.w.keyGradient.background.css = QStringLiteral("background-color: teal;");
    const QStringList before = lookSnapshot(win.w);
    win.answers << path;
    qint64 bytesRead = 0;
    {
        // PlainFileRights and BytesRead live only for this block, so the count covers this one
        // open.
        const PlainFileRights plainRights;
        // The unreadable row is skipped when PlainFileRights cannot drop the right to read any
        // file.
        if (what == QLatin1String("unreadable") && !plainRights.holds())
            QSKIP("root here keeps its right to read any file (no CAP_SETPCAP)");
        const BytesRead read;
        keyboard ? win.w.openKeyboard_Function() : win.w.openPaint_Function();
        // The count is used only when BytesRead could count. Otherwise bytesRead stays 0.
        if (read.counted())
            bytesRead = read.sinceStart();
    }
    // Refused by what the file is, before a byte of it is read: less than a
    // page, the count's own look. A FIFO is never opened (a reader would
    // wait for a writer). (tests/bench/bench_themes times the refusals.)
    QVERIFY2(bytesRead < 4096, qPrintable(QStringLiteral("%1 bytes read").arg(bytesRead)));
    if (fifo)
        QVERIFY2(!fifo->readerCame(), "the FIFO was opened to be read");

    // Nothing applied, the name kept, and the reason said.
    QCOMPARE(lookSnapshot(win.w), before);
    QLabel *name = keyboard ? win.w.ui->keyboardTheme : win.w.ui->paintTheme;
    QLabel *noteLabel = keyboard ? win.w.ui->keyboardTheme_3 : win.w.ui->paintTheme_3;
    QCOMPARE(name->text(), QStringLiteral("Good"));
    QVERIFY(!name->isHidden());
    QCOMPARE(win.w.themeFileName, QStringLiteral("Good"));
    QCOMPARE(win.w.lastThemeFileName, QStringLiteral("Good"));
    QCOMPARE(noteLabel->text(), note);
    QVERIFY(!noteLabel->isHidden());
    // Plain text, so the note is shown as written and is never read as markup.
    QCOMPARE(noteLabel->textFormat(), Qt::PlainText);
    noteLabel->ensurePolished();
    // The note's whole width in the label's font must fit inside the label, so no part of it is
    // cut off.
    QVERIFY2(noteLabel->fontMetrics().horizontalAdvance(note) <= noteLabel->width(), qPrintable(note));

    // The next open that works takes the note away.
    win.answers << good;
    // Good opens, and the note for this kind is hidden again.
    keyboard ? win.w.openKeyboard_Function() : win.w.openPaint_Function();
    QVERIFY(noteLabel->isHidden());
}

// Builds real keyboard and paint files, then rows whose header is wrong, each with the note
// expected.
void TestThemes::wrongHeaderChangesNothing_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("note");
    QByteArray paintFile, keyboardFile;
    {
        QTemporaryDir dir;
        TestWindow saver(FakeDialogs);
        saver.answers << dir.filePath(QStringLiteral("k.txt")) << dir.filePath(QStringLiteral("p.txt"));
        saver.w.saveKeyboard_Function();
        saver.w.savePaint_Function();
        keyboardFile = readBytes(dir.filePath(QStringLiteral("k.txt")));
        paintFile = readBytes(dir.filePath(QStringLiteral("p.txt")));
    }
    const QString notOurs = QStringLiteral("This is not a Ru Zozidaz Theme.");
    QTest::newRow("paint file as keyboard") << true << paintFile << QStringLiteral("This is not a Keyboard theme");
    QTest::newRow("keyboard file as paint") << false << keyboardFile << QStringLiteral("This is not a Paint theme");
    QTest::newRow("line 1 with a blank") << true << withLine(keyboardFile, 1, "0 ") << QStringLiteral("This is not a Keyboard theme");
    QTest::newRow("line 2 is 02") << true << withLine(keyboardFile, 2, "02") << notOurs;
    QTest::newRow("both wrong") << false << withLine(withLine(paintFile, 1, "x"), 2, "y") << notOurs;
    QTest::newRow("empty keyboard") << true << QByteArray() << notOurs;
    QTest::newRow("stray text") << false << QByteArray("shopping list\nmilk\n") << notOurs;
}

// Opening a file with a wrong header applies nothing, keeps the name "Good" shown, and shows the
// row's note.
void TestThemes::wrongHeaderChangesNothing()
{
    QFETCH(bool, keyboard);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, note);
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("Good.txt"));
    const QString foreign = dir.filePath(QStringLiteral("Foreign.txt"));
    // The foreign bytes are written as they are, so the open sees exactly the row's header.
    writeBytes(foreign, bytes);

    TestWindow win(FakeDialogs);
    win.answers << good;
    keyboard ? win.w.saveKeyboard_Function() : win.w.savePaint_Function();
    win.answers << good;
    keyboard ? win.w.openKeyboard_Function() : win.w.openPaint_Function();
    win.w.keyGradient.background.css = QStringLiteral("background-color: teal;");
    const QStringList before = lookSnapshot(win.w);

    win.answers << foreign;
    keyboard ? win.w.openKeyboard_Function() : win.w.openPaint_Function();
    QLabel *name = keyboard ? win.w.ui->keyboardTheme : win.w.ui->paintTheme;
    QLabel *noteLabel = keyboard ? win.w.ui->keyboardTheme_3 : win.w.ui->paintTheme_3;
    QCOMPARE(lookSnapshot(win.w), before);
    QCOMPARE(name->text(), QStringLiteral("Good"));
    QVERIFY(!name->isHidden());
    QVERIFY(!noteLabel->isHidden());
    QCOMPARE(noteLabel->text(), note);
}

// Cancelling the paint open must leave the look and the paint switches as they were.
void TestThemes::cancelledOpenPaintAppliesNothing()
{
    TestWindow win(FakeDialogs);
    // Paint switched on as the paint buttons do.
    win.w.rainbowBackgroundOn = true;
    win.w.keyGradient.background.css = QStringLiteral("background-color: teal;");
    win.w.keyPaintBackgrounds[0] = QStringLiteral("background-color: red;");
    const QStringList before = lookSnapshot(win.w);
    win.answers << QString();
    win.w.openPaint_Function();
    QCOMPARE(lookSnapshot(win.w), before);
    QVERIFY(win.w.rainbowBackgroundOn);
    QCOMPARE(win.w.keyGradient.background.css, QStringLiteral("background-color: teal;"));
}

// Only one theme name is shown at a time: the last opened. A cancelled open keeps the last name
// but shows it hidden.
void TestThemes::namesShowOnlyTheLastTheme()
{
    QTemporaryDir dir;
    // A file name with markup in it checks that the name label shows text as written.
    const QString keyboardPath = dir.filePath(QStringLiteral("<b>Blue<b>.txt"));
    const QString paintPath = dir.filePath(QStringLiteral("Rainbow.txt"));
    TestWindow win(FakeDialogs);
    auto &ui = *win.w.ui;
    win.answers << keyboardPath << paintPath;
    win.w.saveKeyboard_Function();
    win.w.savePaint_Function();

    // Cancelling right after start: an empty name, nothing shown.
    win.answers << QString();
    win.w.openKeyboard_Function();
    QCOMPARE(ui.keyboardTheme->text(), QString());
    QVERIFY(ui.keyboardTheme->isHidden());

    win.answers << keyboardPath;
    win.w.openKeyboard_Function();
    QCOMPARE(ui.keyboardTheme->text(), QStringLiteral("<b>Blue<b>"));
    QCOMPARE(ui.keyboardTheme->textFormat(), Qt::PlainText);
    QVERIFY(!ui.keyboardTheme->isHidden() && !ui.keyboardTheme_2->isHidden());
    QVERIFY(ui.keyboardTheme_3->isHidden());

    win.answers << paintPath;
    win.w.openPaint_Function();
    QCOMPARE(ui.paintTheme->text(), QStringLiteral("Rainbow"));
    QVERIFY(!ui.paintTheme->isHidden() && !ui.paintTheme_2->isHidden());
    // Opening a paint theme hides all three keyboard labels and empties the keyboard name.
    QVERIFY(ui.keyboardTheme->isHidden() && ui.keyboardTheme_2->isHidden()
            && ui.keyboardTheme_3->isHidden());
    QCOMPARE(ui.keyboardTheme->text(), QString());

    // A cancelled keyboard dialog shows the name chosen last in either dialog.
    win.answers << QString();
    win.w.openKeyboard_Function();
    // The text becomes the name chosen last in either dialog, here the paint one, but the label
    // stays hidden after a cancel.
    QCOMPARE(ui.keyboardTheme->text(), QStringLiteral("Rainbow"));
    QVERIFY(ui.keyboardTheme->isHidden());
}

// Lines that fail their check, or are missing, leave their members as they were. Lines that pass
// are applied, and the note counts the rest.
void TestThemes::refusedLinesKeepTheirMembers()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Edited.txt"));
    TestWindow win(FakeDialogs);
    win.answers << path;
    win.w.saveKeyboard_Function();
    QByteArray bytes = readBytes(path);
    bytes = withLine(bytes, 42, "background-image: url(/etc/passwd);");
    bytes = withLine(bytes, 3, "red; border: 40px solid red");
    bytes = withLine(bytes, 47, "100");
    bytes = withLine(bytes, 52, "color: green;");
    // A short file: lines from 120 on are missing.
    bytes = bytes.split('\n').mid(0, 119).join('\n') + '\n';
    writeBytes(path, bytes);

    // Each member is set to a value of its own, so it is clear that the open kept it.
    win.w.keyGradient.background.css = QStringLiteral("background-color: teal;");
    win.w.keyGradient.background.gradientColor = QStringLiteral("navy");
    win.w.keyGradient.borderWidth = QStringLiteral("3");
    win.w.entryColorCss = QStringLiteral("color: purple;");
    win.answers << path;
    win.w.openKeyboard_Function();
    QCOMPARE(win.w.keyGradient.background.css, QStringLiteral("background-color: teal;"));
    QCOMPARE(win.w.keyGradient.background.gradientColor, QStringLiteral("navy"));
    QCOMPARE(win.w.keyGradient.borderWidth, QStringLiteral("3"));
    QCOMPARE(win.w.entryColorCss, QStringLiteral("color: purple;"));
    QCOMPARE(win.w.lowerColorCss, QStringLiteral("color: green;"));
    // The lower-case cells take the new colour at once, followed by the lower-case font CSS.
    QCOMPARE(win.w.ui->r[1]->styleSheet(), QStringLiteral("color: green;") + win.w.lowercaseFontCss);
    // Three lines refused and 14 missing: the note counts them, the name shows.
    QCOMPARE(win.w.ui->keyboardTheme_3->text(), QStringLiteral("17 lines of this theme were not applied."));
    QVERIFY(!win.w.ui->keyboardTheme_3->isHidden());
    QCOMPARE(win.w.ui->keyboardTheme->text(), QStringLiteral("Edited"));
}

// Each row gives lines made invalid and how many lines are kept from the top. The note counts
// both: for example, 283 paint lines cut to 273 leave 10 missing, and with 2 refused that gives
// 12.
void TestThemes::linesNotAppliedAreCounted_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<QList<int>>("refused"); // lines given a text their check refuses
    QTest::addColumn<int>("lines");          // the lines kept from the start of the file
    QTest::addColumn<QString>("note");       // empty: no note
    const QList<int> none;
    // 133 lines with none refused means no note.
    QTest::newRow("keyboard, whole") << true << none << 133 << QString();
    QTest::newRow("keyboard, one line refused") << true << QList<int>{42} << 133
                                                << "1 line of this theme was not applied.";
    QTest::newRow("keyboard, the last line refused") << true << QList<int>{133} << 133
                                                     << "1 line of this theme was not applied.";
    QTest::newRow("keyboard, three lines refused") << true << QList<int>{3, 61, 122} << 133
                                                   << "3 lines of this theme were not applied.";
    QTest::newRow("keyboard, the last line missing") << true << none << 132
                                                     << "1 line of this theme was not applied.";
    // With only the two header lines kept, 131 lines are counted as not applied: 133 less 2.
    QTest::newRow("keyboard, the header alone") << true << none << 2
                                                << "131 lines of this theme were not applied.";
    QTest::newRow("paint, whole") << false << none << 283 << QString();
    QTest::newRow("paint, one line refused") << false << QList<int>{104} << 283
                                             << "1 line of this theme was not applied.";
    QTest::newRow("paint, two refused, ten missing") << false << QList<int>{3, 212} << 273
                                                     << "12 lines of this theme were not applied.";
    QTest::newRow("paint, the header alone") << false << none << 2
                                             << "281 lines of this theme were not applied.";
}

// A theme applies the lines it can, and its note says how many it could not.
void TestThemes::linesNotAppliedAreCounted()
{
    // A file with refused or missing lines still opens under its name. The note shows only when a
    // line was not applied, and the lines kept are applied.
    QFETCH(bool, keyboard);
    QFETCH(QList<int>, refused);
    QFETCH(int, lines);
    QFETCH(QString, note);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Partly.txt"));
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    // A look that shows whether the theme applied: lines 52 and 105 stay good.
    w.lowerColorCss = QStringLiteral("color: green;");
    w.keyPaintBackgrounds[1] = QStringLiteral("background-color: green;");
    win.answers << path;
    keyboard ? w.saveKeyboard_Function() : w.savePaint_Function();
    QByteArray bytes = readBytes(path);
    for (int line : refused)
        bytes = withLine(bytes, line, "url(x)");
    // Keeps the first `lines` lines and puts the trailing newline back.
    bytes = bytes.split('\n').mid(0, lines).join('\n') + '\n';
    writeBytes(path, bytes);

    // Set to pink after the save, so green can only come back through the open.
    w.lowerColorCss = QStringLiteral("color: pink;");
    w.keyPaintBackgrounds[1] = QStringLiteral("background-color: pink;");
    win.answers << path;
    keyboard ? w.openKeyboard_Function() : w.openPaint_Function();

    QLabel *name = keyboard ? w.ui->keyboardTheme : w.ui->paintTheme;
    QLabel *noteLabel = keyboard ? w.ui->keyboardTheme_3 : w.ui->paintTheme_3;
    QCOMPARE(name->text(), QStringLiteral("Partly"));
    QVERIFY(!name->isHidden());
    QCOMPARE(w.themeFileName, QStringLiteral("Partly"));
    // The note is hidden exactly when the row expects no note.
    QCOMPARE(noteLabel->isHidden(), note.isEmpty());
    if (!note.isEmpty()) {
        QCOMPARE(noteLabel->text(), note);
        noteLabel->ensurePolished();
        QVERIFY2(noteLabel->fontMetrics().horizontalAdvance(note) <= noteLabel->width(), qPrintable(note));
    }
    // What the file could give was applied.
    if (lines > 105) {
        if (keyboard)
            QCOMPARE(w.lowerColorCss, QStringLiteral("color: green;"));
        else
            QCOMPARE(w.keyPaintBackgrounds[1], QStringLiteral("background-color: green;"));
    }
}

// Rows pairing a file name with the theme name expected: ".txt" is dropped in any case of letters
// but only once, other suffixes stay, and invisible characters are removed, so a name with nothing
// visible ends up empty.
void TestThemes::themeNameIsTheFileNameLessTxt_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    const QString keys = QString::fromUtf8("\xF0\x9F\x8E\xB9");
    QTest::newRow(".txt") << "Blue.txt" << "Blue";
    QTest::newRow(".TXT") << "Blue.TXT" << "Blue";
    QTest::newRow(".Txt") << "Blue.Txt" << "Blue";
    QTest::newRow("no suffix") << "Blue" << "Blue";
    QTest::newRow("two letters") << "ab" << "ab";
    QTest::newRow("another suffix") << "Blue.text" << "Blue.text";
    QTest::newRow("only the last .txt") << "Blue.txt.txt" << "Blue.txt";
    QTest::newRow("emoji before .txt") << "Mix " + keys + ".txt" << "Mix " + keys;
    QTest::newRow("emoji at the end") << "Mix " + keys << "Mix " + keys;
    QTest::newRow(".txt alone") << ".txt" << "";
    QTest::newRow("format characters and fillers")
        << QString::fromUtf8("Lay\u200bout\u2060\u2800XY\u00ad.txt") << "LayoutXY";
    QTest::newRow("nothing that shows, as .txt alone")
        << QString::fromUtf8("\u2800\u3164 \u2063.txt") << "";
}

// The file is saved under saved.txt and then renamed to the row's name, so names without ".txt"
// can be tested. Both kinds are run, each in a fresh window.
void TestThemes::themeNameIsTheFileNameLessTxt()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    // A save gives a name without a suffix one: the file saved is moved to
    // the name, as another program may have named it.
    const QString saved = dir.filePath(QStringLiteral("saved.txt"));
    for (const bool keyboard : {true, false}) {
        TestWindow win(FakeDialogs);
        // The first answer goes to the save dialog and the second to the open dialog.
        win.answers << saved << path;
        keyboard ? win.w.saveKeyboard_Function() : win.w.savePaint_Function();
        // A file left at this path by the keyboard pass is removed, so the rename can take the
        // name.
        QFile::remove(path);
        QVERIFY(QFile::rename(saved, path));
        keyboard ? win.w.openKeyboard_Function() : win.w.openPaint_Function();
        QCOMPARE((keyboard ? win.w.ui->keyboardTheme : win.w.ui->paintTheme)->text(), name);
        QCOMPARE(win.w.themeFileName, name);
    }
}

// The text each save dialog is expected to be asked with, fields joined by '|': its title, the
// file it proposes, the filter and the suffix.
void TestThemes::saveDialogsProposeTheirThemeFile_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<QString>("asked");
    QTest::newRow("keyboard") << true
                              << "Save Keyboard|./Keyboard Theme.txt|Text Files (*.txt)|txt";
    QTest::newRow("paint") << false << "Save Paint|./Paint Theme.txt|Text Files (*.txt)|txt";
}

// Each save dialog proposes its own file, whatever name the theme opened
// last had, and a name typed without a suffix gets ".txt".
void TestThemes::saveDialogsProposeTheirThemeFile()
{
    // After opening a theme under another name, the next save still proposes its own fixed file
    // name, and a suffix-less answer is saved with ".txt".
    QFETCH(bool, keyboard);
    QFETCH(QString, asked);
    QTemporaryDir dir;
    const QString opened = dir.filePath(QString::fromUtf8("Lay\u200bout\u2060XY.txt"));
    TestWindow win(FakeDialogs);
    // The answers go in order: save to `opened`, open it, then save to "Mine".
    win.answers << opened << opened << dir.filePath(QStringLiteral("Mine"));
    keyboard ? win.w.saveKeyboard_Function() : win.w.savePaint_Function();
    keyboard ? win.w.openKeyboard_Function() : win.w.openPaint_Function();
    // The invisible characters in the file name are removed from the theme name.
    QCOMPARE(win.w.themeFileName, QStringLiteral("LayoutXY"));
    // Only the third dialog is recorded, so exactly one request is compared.
    win.asked.clear();
    keyboard ? win.w.saveKeyboard_Function() : win.w.savePaint_Function();
    // The recorded request begins with the window's objectName and a '|'.
    QCOMPARE(win.asked, QStringList{win.w.objectName() + QLatin1Char('|') + asked});
    // Mine got ".txt", and the file first saved is still there. No other file was made.
    QCOMPARE(sorted(QDir(dir.path()).entryList(QDir::Files)),
             sorted({QStringLiteral("Mine.txt"), QFileInfo(opened).fileName()}));
}

// Each row gives the kind whose open fails, whether the next open is of the same kind, and whether
// that open is cancelled.
void TestThemes::notesGoWithTheNextOpenOfEitherKind_data()
{
    QTest::addColumn<bool>("keyboard");   // the kind whose open failed
    QTest::addColumn<bool>("sameKind");   // the next open is of the same kind
    QTest::addColumn<bool>("cancelled");  // ...and its dialog is cancelled
    QTest::newRow("keyboard, then a paint theme") << true << false << false;
    QTest::newRow("paint, then a keyboard theme") << false << false << false;
    QTest::newRow("keyboard, then a cancelled keyboard open") << true << true << true;
    QTest::newRow("paint, then a cancelled paint open") << false << true << true;
    QTest::newRow("keyboard, then a keyboard theme") << true << true << false;
}

// A failure note says what the last open did: an open that works, of either
// kind, or a cancelled one takes it away.
void TestThemes::notesGoWithTheNextOpenOfEitherKind()
{
    // After a failed open shows its note, the next open of either kind, whether it works or is
    // cancelled, hides both notes.
    QFETCH(bool, keyboard);
    QFETCH(bool, sameKind);
    QFETCH(bool, cancelled);
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("Good.txt"));
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    // The kind of the second open. Good is saved as that kind, so that opening it works.
    const bool nextKeyboard = sameKind ? keyboard : !keyboard;
    win.answers << good;
    nextKeyboard ? w.saveKeyboard_Function() : w.savePaint_Function();

    // This file is never created, so the first open fails with "does not exist".
    win.answers << dir.filePath(QStringLiteral("Missing.txt"));
    keyboard ? w.openKeyboard_Function() : w.openPaint_Function();
    QLabel *note = keyboard ? w.ui->keyboardTheme_3 : w.ui->paintTheme_3;
    QCOMPARE(note->text(), QStringLiteral("Could not open: the file does not exist."));
    QVERIFY(!note->isHidden());

    win.answers << (cancelled ? QString() : good);
    nextKeyboard ? w.openKeyboard_Function() : w.openPaint_Function();
    QVERIFY(note->isHidden());
    QVERIFY(w.ui->keyboardTheme_3->isHidden() && w.ui->paintTheme_3->isHidden());
}

void TestThemes::keyboardSlidersTakeTheLoadedSettings_data()
{
    QTest::addColumn<QByteArray>("kindText");
    QTest::addColumn<QByteArray>("positionText");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("position");
    QTest::newRow("3 and 7") << QByteArray("3") << QByteArray("7") << 3 << 7;
    QTest::newRow("solid and 0") << QByteArray("0") << QByteArray("0") << 0 << 0;
    QTest::newRow("5 and 10") << QByteArray("5") << QByteArray("10") << 5 << 10;
    QTest::newRow("empty keeps") << QByteArray() << QByteArray() << 2 << 4;
    QTest::newRow("01 keeps") << QByteArray("01") << QByteArray(" 1") << 2 << 4;
}

void TestThemes::keyboardSlidersTakeTheLoadedSettings()
{
    QFETCH(QByteArray, kindText);
    QFETCH(QByteArray, positionText);
    QFETCH(int, kind);
    QFETCH(int, position);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kinds.txt"));
    TestWindow win(FakeDialogs);
    win.answers << path;
    win.w.saveKeyboard_Function();
    // Both lines are replaced in the saved file before it is opened again.
    writeBytes(path, withLine(withLine(readBytes(path), 71, kindText), 75, positionText));

    // Whatever was converted before, the settings now stand elsewhere.
    win.w.gradientSettingTexts[5] = QStringLiteral("2");
    win.w.gradientSettingTexts[10] = QStringLiteral("4");
    win.answers << path;
    win.w.openKeyboard_Function();
    QCOMPARE(win.w.keyGradient.background.kind, kind);
    QCOMPARE(win.w.keyGradient.background.stopPosition, position);
    // The sliders must show the same values as the members, so the controls agree with the loaded
    // look.
    QCOMPARE(win.w.ui->hoSlider[1]->value(), kind);
    QCOMPARE(win.w.ui->slider[1]->value(), position);
}

// A look saved from one window and opened in a new one is applied to the keys, the character
// cells, the samples, the game fields and the wallpaper.
void TestThemes::keyboardLookGoesOnKeysCellsAndSamples()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Look.txt"));
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    w.keyGradient.background.css = QStringLiteral("background-color: navy;");
    w.keyGradient.border.css =
        QStringLiteral("border-style:solid; border-width:2px; border-color: red;");
    w.upperColorCss = QStringLiteral("color: yellow;");
    w.lowerColorCss = QStringLiteral("color: pink;");
    w.keypressUpperColorCss = QStringLiteral("color: orange;");
    w.keypressLowerColorCss = QStringLiteral("color: olive;");
    w.gamePlayGradient.background.css = QStringLiteral("background-color: silver;");
    win.answers << path;
    w.saveKeyboard_Function();

    TestWindow fresh(FakeDialogs);
    pelmora &v = fresh.w;
    // Cleared first, so the check below proves that the open set it.
    v.ui->bg[5]->setStyleSheet(QString());
    fresh.answers << path;
    v.openKeyboard_Function();
    const QString shape = QStringLiteral("border-radius: 10px;");
    // Keys wear the rounded shape, then the background, then the border CSS, in that order.
    const QString face = shape + w.keyGradient.background.css + w.keyGradient.border.css;
    QCOMPARE(v.ui->bg[5]->styleSheet(), face);
    QCOMPARE(v.ui->bgSpacebar->styleSheet(), face);
    QCOMPARE(v.ui->labelTab->styleSheet(), QStringLiteral("color: pink;") + v.lowercaseFontCss);
    QCOMPARE(v.ui->r_2[27]->styleSheet(), QStringLiteral("color: yellow;") + v.uppercaseFontCss);
    // Each cell in its own bank's plain look.
    QCOMPARE(v.ui->r[1]->styleSheet(), QStringLiteral("color: pink;") + v.lowercaseFontCss);
    QCOMPARE(v.ui->r[27]->styleSheet(), QStringLiteral("color: yellow;") + v.uppercaseFontCss);
    // The rbg cells carry the shape and the background but not the border.
    QCOMPARE(v.ui->rbg[40]->styleSheet(), shape + w.keyGradient.background.css);
    QCOMPARE(v.ui->demoLetter1->styleSheet(), QStringLiteral("background-color: transparent;color: orange;font-size: 20pt;")
                                                  + v.uppercaseFontCss);
    QCOMPARE(v.ui->demoLetter3->styleSheet(), QStringLiteral("background-color: transparent;color: olive;font-size: 20pt;")
                                                  + v.lowercaseFontCss);
    // "Both" at start, without the header: both fields, no captions.
    const QString field = shape + w.gamePlayGradient.background.css + v.gamePlayGradient.border.css;
    QCOMPARE(v.ui->leMatchBg->styleSheet(), field);
    QCOMPARE(v.ui->leUserBg->styleSheet(), field);
    // The match caption looks as it does in the saving window, so the open left it as it was.
    QCOMPARE(v.ui->matchThisBg->styleSheet(), w.ui->matchThisBg->styleSheet());
    QCOMPARE(v.ui->wallpaper->styleSheet(),
             v.wallpaperGradient.background.css + v.wallpaperGradient.border.css);
    QCOMPARE(v.ui->pbQuit->styleSheet(),
             QStringLiteral("font: 16pt 'MS Shell Dlg 2';  color: rgb(85, 0, 0); background-color: transparent;"));
}

void TestThemes::paintWidthsFlagsAndSpecialKeys_data()
{
    QTest::addColumn<QByteArray>("width");
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("spinBox");
    QTest::newRow("7") << QByteArray("7") << 7 << 7;
    QTest::newRow("25") << QByteArray("25") << 10 << 25;
    QTest::newRow("0") << QByteArray("0") << 0 << 0;
}

// A paint theme sets border widths, the paint switches, the gradient and the paints of each key
// and of the special keys.
void TestThemes::paintWidthsFlagsAndSpecialKeys()
{
    QFETCH(QByteArray, width);
    QFETCH(int, slider);
    QFETCH(int, spinBox);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Paint.txt"));
    TestWindow win(FakeDialogs);
    pelmora &w = win.w;
    // Each of the 54 keys gets its own colour, the key index plus 100 padded to six digits: key 0
    // is "#000100".
    for (int k = 0; k < 54; ++k)
        w.keyPaintBackgrounds[k] = QStringLiteral("background-color: #%1;").arg(k + 100, 6, 10, QLatin1Char('0'));
    w.characterPaintTexts[95] = QStringLiteral("color: lime;"); // the Tab caption
    w.rainbowBackgroundOn = true;
    w.rainbowLowercaseOn = true;
    w.paintGradient.background.kind = 3;
    w.paintGradient.background.stopPosition = 8;
    win.answers << path;
    w.savePaint_Function();
    // Only the width line is changed, so every other line stays as saved.
    writeBytes(path, withLine(readBytes(path), 226, width));

    TestWindow fresh(FakeDialogs);
    pelmora &v = fresh.w;
    fresh.answers << path;
    v.openPaint_Function();
    QCOMPARE(v.ui->sliderBorderWidth[8]->value(), slider);
    QCOMPARE(v.ui->spinBox[8]->value(), spinBox);
    QCOMPARE(v.paintGradient.borderWidth, QString::fromLatin1(width));
    QVERIFY(v.rainbowBackgroundOn && v.rainbowLowercaseOn);
    QVERIFY(!v.rainbowUppercaseOn && !v.rainbowBorderOn && !v.rainbowPelmoraOn);
    QCOMPARE(v.paintGradient.background.kind, 3);
    QCOMPARE(v.ui->hoSlider[8]->value(), 3);
    QCOMPARE(v.paintGradient.background.stopPosition, 8);
    QCOMPARE(v.ui->slider[8]->value(), 8);
    QVERIFY(!v.paintGradient.gradientColorChosen);
    // The plain look of a key is key 1's paint; painted keys wear their own.
    QCOMPARE(v.keyGradient.background.css, w.keyPaintBackgrounds[0]);
    QVERIFY(v.ui->bg[5]->styleSheet().contains(w.keyPaintBackgrounds[4]));
    // keyOfCharacter counts keys from 1 and the paints from 0, hence the -1.
    QVERIFY(v.ui->rbg[1]->styleSheet().endsWith(w.keyPaintBackgrounds[charmap::keyOfCharacter(1) - 1]));
    // The special keys always take their own paint entries (key 49 is Tab).
    QCOMPARE(v.ui->bgTab->styleSheet(), QStringLiteral("border-radius: 10px;") + w.keyPaintBackgrounds[48]);
    QCOMPARE(v.ui->labelTab->styleSheet(), QStringLiteral("color: lime;") + v.lowercaseFontCss);
}


// One row with every switch off, one with each switch alone on, and one with all on.
void TestThemes::paintSwitchLines_data()
{
    // The switches in the order Pelmora row, background, upper case, lower
    // case, border.
    QTest::addColumn<QList<bool>>("on");
    QTest::newRow("none") << QList<bool>{false, false, false, false, false};
    QTest::newRow("Pelmora row") << QList<bool>{true, false, false, false, false};
    QTest::newRow("background") << QList<bool>{false, true, false, false, false};
    QTest::newRow("upper case") << QList<bool>{false, false, true, false, false};
    QTest::newRow("lower case") << QList<bool>{false, false, false, true, false};
    QTest::newRow("border") << QList<bool>{false, false, false, false, true};
    QTest::newRow("all") << QList<bool>{true, true, true, true, true};
}

// Each switch is written on its own line (212 Pelmora row, 213 upper case,
// 214 lower case, 215 background, 216 border, 280 the Pelmora row again) and
// read back into the same switch; a switch line the file refuses leaves the
// switch as it stands.
void TestThemes::paintSwitchLines()
{
    // Each switch is written to its line and read back into the same switch. When the switch lines
    // are refused, the switches keep what they already hold.
    QFETCH(QList<bool>, on);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Paint.txt"));
    TestWindow win(FakeDialogs);
    const QList<bool *> switches = paintSwitches(win.w);
    for (int i = 0; i < switches.size(); ++i)
        *switches[i] = on[i];
    win.answers << path;
    win.w.savePaint_Function();
    const QByteArray saved = readBytes(path);
    const QList<QByteArray> lines = saved.split('\n');
    const auto text = [](bool value) { return QByteArray(value ? "1" : "0"); };
    const QList<QByteArray> switchLines = {lines.at(211), lines.at(212), lines.at(213),
                                           lines.at(214), lines.at(215), lines.at(279)};
    // The lines hold the switches in a different order from the row: index 0 (Pelmora row), 2
    // (upper case), 3 (lower case), 1 (background), 4 (border), then 0 again.
    QCOMPARE(switchLines, (QList<QByteArray>{text(on[0]), text(on[2]), text(on[3]), text(on[1]),
                                             text(on[4]), text(on[0])}));

    TestWindow fresh(FakeDialogs);
    fresh.answers << path;
    fresh.w.openPaint_Function();
    // A fresh window opens the file, and its switches must equal the row.
    QCOMPARE(switchStates(fresh.w), on);

    // Every switch the other way, then a file whose switch lines are refused.
    QByteArray refused = saved;
    for (const int line : {212, 213, 214, 215, 216, 280})
        refused = withLine(refused, line, "yes");
    writeBytes(path, refused);
    QList<bool> other;
    // Each switch is flipped first, so a refused line that changed a switch would show up as a
    // mismatch.
    for (int i = 0; i < switches.size(); ++i) {
        *paintSwitches(fresh.w)[i] = !on[i];
        other << !on[i];
    }
    fresh.answers << path;
    fresh.w.openPaint_Function();
    QCOMPARE(switchStates(fresh.w), other);
}

// QTEST_MAIN supplies main, which builds the application object and runs every test slot of
// TestThemes.
QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
