// The keyboard editor's Custom page at work: the focus advance, clearing,
// saving and opening a custom layout file, and the two pictures that act as
// the Save and Open buttons.

#include "bytes.h"
#include "fakeseams.h"
#include "forms/ui_makekeyboard.h"
#include "logic/customlayoutfile.h"
#include "logic/layoutcatalogue.h"
#include "makekeyboard.h"
#include "resourcesinit.h"

#include <QtTest>

class TestLayoutsEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void chainIsTheFormsTabOrder();
    void unbuiltEditorAnswersAsTheForm();
    void focusAdvance_data();
    void focusAdvance();
    void clearKeepsTheName();
    void saveNamePerChosenPath_data();
    void saveNamePerChosenPath();
    void saveThenOpenRestores();
    void openCustom_data();
    void openCustom();
    void noteGoesWithTheNextSuccess();
    void picturePresses_data();
    void picturePresses();
    void hiddenEditorGivesBackItsWindow();

private:
    // A new editor for each test function and each data row, so no cell text, page, radio or file
    // note carries over from one to the next.
    std::unique_ptr<makeKeyboard> editor;
    // The paths the scripted dialogs hand back, used in the order queued, one for each save or
    // open dialog the editor raises.
    QStringList answers;
    // Every dialog request the editor makes, each recorded as one string of fields joined by "|"
    // so that a test can compare the caption, proposal and filter at once.
    QStringList asked;
    // Holds pointers to the two lists, so tests script the dialogs by adding to answers and check
    // them by reading asked.
    ScriptedDialogs dialogs{&answers, &asked};
    // One temporary folder shared by every row of the run; files written by earlier rows stay in
    // it, and rows writing the same name overwrite each other.
    QTemporaryDir dir;
};

void TestLayoutsEditor::initTestCase()
{
    // Runs once, before any editor is built, so every editor finds the program's resources.
    initPelmoraResources();
}

void TestLayoutsEditor::init()
{
    editor = std::make_unique<makeKeyboard>();
    // Given as a callback that returns a reference, so the editor reaches the scripted dialogs
    // whenever it asks and never owns them.
    editor->setDialogs([this]() -> FileDialogs & { return dialogs; });
    // Built here so every ui pointer the tests touch is valid; the test of the unbuilt editor
    // makes its own instance.
    editor->ensureBuilt();
    // Emptied so each row starts with nothing queued and nothing recorded.
    answers.clear();
    asked.clear();
}

void TestLayoutsEditor::chainIsTheFormsTabOrder()
{
    // The focus advance walks the chain the form's Tab key walks.
    QWidget *w = editor->ui->cell[makeKeyboard::cellChain[0]];
    // Each of the 46 steps from the first chain cell must land on the next entry of cellChain; one
    // more step after the last entry must land on the name field.
    for (int i = 1; i < 47; ++i) {
        w = w->nextInFocusChain();
        // Widgets that take no focus lie between the cells in the chain; skipping them matches
        // what the Tab key does.
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
        QCOMPARE(w, static_cast<QWidget *>(editor->ui->cell[makeKeyboard::cellChain[i]]));
    }
    w = w->nextInFocusChain();
    while (w->focusPolicy() == Qt::NoFocus)
        w = w->nextInFocusChain();
    QCOMPARE(w, static_cast<QWidget *>(editor->ui->nameOfLanguage));
}

void TestLayoutsEditor::unbuiltEditorAnswersAsTheForm()
{
    makeKeyboard unbuilt;
    QCOMPARE(unbuilt.currentPage(), editor->currentPage());
    QCOMPARE(unbuilt.checkedRadio(), editor->checkedRadio());
    QCOMPARE(unbuilt.customName(), editor->ui->nameOfLanguage->text());
    // A sample of pages, each checked over keys 1 to 54, so the unbuilt editor's preview text
    // matches the built form's.
    for (int page : {0, 2, 13, 17, 20}) {
        for (int k = 1; k <= 54; ++k)
            QCOMPARE(unbuilt.previewText(page, k), editor->previewText(page, k));
    }
    // A page change before the build is on the form once it is built.
    unbuilt.setCurrentPage(9);
    // Before any form exists, the editor itself holds the page, and the radio it reports follows
    // that page.
    QCOMPARE(unbuilt.checkedRadio(), 9);
    // Building after the page change must carry the page over to both the tab widget and the
    // radio.
    unbuilt.ensureBuilt();
    QCOMPARE(unbuilt.ui->tabWidget->currentIndex(), 9);
    QVERIFY(unbuilt.ui->radio[9]->isChecked());
}

void TestLayoutsEditor::focusAdvance_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("filled");
    QTest::addColumn<QString>("focusBefore"); // a cell number or "name"
    QTest::addColumn<QString>("focusAfter");

    QTest::newRow("first cell typed") << 4 << QList<int>{27} << "27" << "28";
    // With cells 1 and 13 filled besides 27, the advance from 27 lands on 45 instead of 28.
    QTest::newRow("later cells filled: after the last of the chain")
        << 4 << QList<int>{27, 1, 13} << "27" << "45";
    // The -1 entry fills every cell from 1 to 47, so no cell is left to go to and the focus moves
    // to the name field.
    QTest::newRow("all filled: the name field") << 4 << QList<int>{-1} << "5" << "name";
    QTest::newRow("typing the name keeps its focus") << 4 << QList<int>{27, 1} << "name" << "name";
    // With every cell still empty, the focus stays where it was put.
    QTest::newRow("nothing filled") << 4 << QList<int>() << "3" << "3";
    // The same typing on page 6 leaves the focus in place.
    QTest::newRow("another page: nothing") << 6 << QList<int>{27} << "27" << "27";
}

void TestLayoutsEditor::focusAdvance()
{
    QFETCH(int, page);
    QFETCH(QList<int>, filled);
    QFETCH(QString, focusBefore);
    QFETCH(QString, focusAfter);
    const auto widget = [this](const QString &which) -> QWidget * {
        return which == "name" ? static_cast<QWidget *>(editor->ui->nameOfLanguage)
                               : editor->ui->cell[which.toInt()];
    };

    // The page is chosen before any text is set, because the advance depends on the selected page.
    editor->ui->select[page]->click();
    for (int k : filled) {
        if (k < 0) {
            for (int c = 1; c <= 47; ++c)
                editor->ui->cell[c]->setText("x");
        } else {
            editor->ui->cell[k]->setText("x");
        }
    }
    widget(focusBefore)->setFocus();
    // Only a key release is sent and no text is typed, so any focus move comes from handling the
    // release.
    QTest::keyRelease(widget(focusBefore), Qt::Key_Shift);
    QCOMPARE(editor->focusWidget(), widget(focusAfter));
}

void TestLayoutsEditor::clearKeepsTheName()
{
    editor->ui->select[4]->click();
    // Filling reaches cell 48, one past the 47 that clearing covers, so the check on cell 48 shows
    // where clearing stops.
    for (int k = 1; k <= 48; ++k)
        editor->ui->cell[k]->setText("x");
    editor->ui->nameOfLanguage->setText("Mine");
    // The focus is put on the name field first, so the final check proves that clearing moves it
    // to cell 27.
    editor->ui->nameOfLanguage->setFocus();
    editor->ui->clearKeyboard->click();
    for (int k = 1; k <= 47; ++k)
        QVERIFY(editor->ui->cell[k]->text().isEmpty());
    QCOMPARE(editor->ui->cell[48]->text(), QStringLiteral("x"));
    QCOMPARE(editor->ui->nameOfLanguage->text(), QStringLiteral("Mine"));
    QCOMPARE(editor->focusWidget(), static_cast<QWidget *>(editor->ui->cell[27]));
}

void TestLayoutsEditor::saveNamePerChosenPath_data()
{
    QTest::addColumn<QString>("nameBefore");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("chosen"); // relative to the temporary folder; empty: cancel
    QTest::addColumn<QString>("nameAfter");

    // The proposal is "./", then the name, then ".txt"; after saving, the name becomes the chosen
    // file's base name.
    QTest::newRow("proposal in the working directory")
        << "Awesome Mix 1" << "./Awesome Mix 1.txt" << "My Keys.txt" << "My Keys";
    QTest::newRow("cancel keeps the name") << "Mix" << "./Mix.txt" << "" << "Mix";
    // Slashes and backslashes in the name become underscores in the proposal, and the suffix of
    // "x.TXT" is stripped whatever its case.
    QTest::newRow("slashes in the name") << "a/b\\c" << "./a_b_c.txt" << "x.TXT" << "x";
    // The chosen base name has 26 letters; only its first 20, "abcdefghijklmnopqrst", become the
    // name.
    QTest::newRow("longer than 20") << "Mix" << "./Mix.txt" << "abcdefghijklmnopqrstuvwxyz.txt"
                                    << "abcdefghijklmnopqrst";
    // ".txt" alone chosen is saved under the name proposed (tst_filedialogs).
    // The proposal is the name as the file will hold it.
    QTest::newRow("invisible characters in the name")
        << QString::fromUtf8("Lay\u200bout\u2060XY") << "./LayoutXY.txt" << "LayoutXY.txt"
        << "LayoutXY";
    QTest::newRow("format characters and a filler in the name")
        << QString::fromUtf8("\u2800Mi\u00adx\u2063\u200d") << "./Mix.txt" << "Mix.txt" << "Mix";
    // A name that shows nothing would propose a hidden file: a layout's
    // file is proposed instead.
    QTest::newRow("an empty name") << "" << "./Layout.txt" << "Mine.txt" << "Mine";
    QTest::newRow("a name with nothing that shows, as an empty one")
        << QString(20, QChar(0x2800)) << "./Layout.txt" << "Mine.txt" << "Mine";
    QTest::newRow("dots alone, as an empty name") << "..." << "./Layout.txt" << "Mine.txt" << "Mine";
    QTest::newRow("dots and invisible characters, as an empty name")
        << QString::fromUtf8(".\u200b. .") << "./Layout.txt" << "Mine.txt" << "Mine";
    QTest::newRow("the proposal taken") << "" << "./Layout.txt" << "Layout.txt" << "Layout";
    // A leading dot stays in the proposal because the rest of the name still shows.
    QTest::newRow("a name with a dot stays") << ".Mix" << "./.Mix.txt" << "Mine.txt" << "Mine";
}

void TestLayoutsEditor::saveNamePerChosenPath()
{
    QFETCH(QString, nameBefore);
    QFETCH(QString, proposed);
    QFETCH(QString, chosen);
    QFETCH(QString, nameAfter);

    editor->ui->nameOfLanguage->setText(nameBefore);
    editor->ui->cell[1]->setText("q");
    // An empty entry becomes a null path, which the scripted dialog returns as a cancel.
    const QString path = chosen.isEmpty() ? QString() : dir.filePath(chosen);
    answers << path;
    editor->ui->saveCustomKeyboard->click();
    QCOMPARE(asked,
             QStringList{"makeKeyboard|Save Custom Keybaord|" + proposed + "|Text Files (*.txt)|txt"});
    QCOMPARE(editor->ui->nameOfLanguage->text(), nameAfter);
    // On cancel no file exists to read, so only the name check applies.
    if (path.isEmpty())
        return;
    // The expected file is 47 cell lines, with "q" in the first and the rest empty, then the name
    // line, all ending in CRLF and written as UTF-16LE. The name line holds nameAfter, so the file
    // stores the name taken from the chosen path.
    QString lines = "q\r\n";
    for (int k = 2; k <= 47; ++k)
        lines += "\r\n";
    QCOMPARE(readBytes(path), utf16le(lines + nameAfter + "\r\n"));
}

void TestLayoutsEditor::saveThenOpenRestores()
{
    const QString path = dir.filePath("Round Trip.txt");
    // Each of the 47 cells gets a different single character, so a cell read back into the wrong
    // place would fail the comparison.
    for (int k = 1; k <= 47; ++k)
        editor->ui->cell[k]->setText(QString(QChar(0x3040 + k)));
    answers << path;
    editor->ui->saveCustomKeyboard->click();
    // Only the size is checked here; the content is checked by opening the file again.
    QCOMPARE(readBytes(path).size(), 188 + 47 * 2 + 10 * 2 + 4);

    // A second editor reads the file, so nothing can come from the first editor's memory.
    auto other = std::make_unique<makeKeyboard>();
    other->setDialogs([this]() -> FileDialogs & { return dialogs; });
    other->ensureBuilt();
    answers << path;
    other->ui->openCustomKeyboard->click();
    // Unlike the save request, the open request proposes the folder "." and has no default suffix
    // field.
    QCOMPARE(asked.last(), QStringLiteral("makeKeyboard|Open Custom Keyboard|.|Text Files (*.txt)"));
    for (int k = 1; k <= 47; ++k)
        QCOMPARE(other->ui->cell[k]->text(), QString(QChar(0x3040 + k)));
    QCOMPARE(other->ui->nameOfLanguage->text(), QStringLiteral("Round Trip"));
    // Opening changes neither the page nor the radio.
    QCOMPARE(other->ui->tabWidget->currentIndex(), 5);
    QCOMPARE(other->checkedRadio(), 2);
}

void TestLayoutsEditor::openCustom_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<QString>("note"); // empty: no note shown
    // One message shared by every row whose content is refused.
    const QString notOurs = QStringLiteral("This is not a custom keyboard.");
    QTest::newRow("ten lines") << "ten" << true << "";
    QTest::newRow("ten lines, CR only") << "ten CR" << true << "";
    QTest::newRow("ten lines, mixed line ends") << "ten mixed" << true << "";
    // The bound of a layout file read, 1 MiB, from both sides.
    QTest::newRow("ten lines, 1 MiB") << "1 MiB" << true << "";
    QTest::newRow("1 MiB and a byte") << "1 MiB and a byte" << false
                                      << "Could not open: the file is too large.";
    // Read two bytes at a time, UTF-8 with a stray zero byte would be a line
    // of CJK characters.
    QTest::newRow("UTF-8 with a NUL after a line end") << "stray NUL" << false << notOurs;
    QTest::newRow("cancelled") << "cancel" << false << "";
    QTest::newRow("missing") << "missing" << false << "Could not open: the file does not exist.";
    QTest::newRow("directory") << "directory" << false << "Could not open: it is a folder.";
    QTest::newRow("NUL inside") << "nul" << false << notOurs;
    QTest::newRow("2 MiB") << "large" << false << "Could not open: the file is too large.";
    QTest::newRow("empty") << "empty" << false << notOurs;
    QTest::newRow("a keyboard theme") << "theme" << false << notOurs;
    QTest::newRow("49 lines") << "49" << false << notOurs;
    QTest::newRow("Latin-1 text") << "latin1" << false << notOurs;
    // The row exists only where that file exists, so other systems run the table without it.
    if (QFileInfo(QStringLiteral("/proc/self/status")).isFile())
        QTest::newRow("a status file from /proc") << "proc" << false << notOurs;
}

void TestLayoutsEditor::openCustom()
{
    QFETCH(QString, kind);
    QFETCH(bool, changes);
    QFETCH(QString, note);
    // Every cell and the name are set first, so a refused open shows as them keeping "o" and
    // "Old".
    for (int k = 1; k <= 47; ++k)
        editor->ui->cell[k]->setText("o");
    editor->ui->nameOfLanguage->setText("Old");
    const QString path = kind == "proc" ? QStringLiteral("/proc/self/status") : dir.filePath(kind + ".txt");
    QString ten;
    // ten is "0\r\n" through "9\r\n", ten lines holding the digits 0 to 9.
    for (int k = 0; k < 10; ++k)
        ten += QString::number(k) + "\r\n";
    QFile file(path);
    if (kind.startsWith("ten ") || kind.startsWith("1 MiB") || kind == "stray NUL") {
        QByteArray bytes;
        if (kind == "ten CR") {
            bytes = utf16le(QString(ten).replace("\r\n", "\r"));
        } else if (kind == "ten mixed") {
            // The expected cells hold 0 to 9 in cells 1 to 10, so the "\r\r\n" after "3" must
            // count as a single line end.
            bytes = utf16le("0\n1\r2\r\n3\r\r\n4\n5\r6\n7\r\n8\r9\n");
        } else if (kind == "stray NUL") {
            // The UTF-8 text is 30 bytes, three for each line; the NUL and the final LF make 32,
            // an even count.
            bytes = ten.toUtf8();
            bytes.insert(3, '\0'); // after "0\r\n": the bytes "0A 00" at an even offset
            bytes += '\n';
            QCOMPARE(bytes.size() % 2, 0);
        } else {
            // Line 10 holds "9" and what fills the file: its cell takes the "9".
            const QString lines = ten.left(ten.size() - 2);
            // lines is ten without its last CRLF, 28 characters. The filler is 524288 - 28 - 2 =
            // 524258 characters of "x", and the final CRLF adds 2, giving 524288 UTF-16 units, or
            // 1048576 bytes.
            bytes = utf16le(lines + QString(1048576 / 2 - lines.size() - 2, 'x') + "\r\n");
            QCOMPARE(bytes.size(), 1048576);
            if (kind == "1 MiB and a byte")
                bytes += 'x';
        }
        writeBytes(path, bytes);
    } else if (kind == "ten" || kind == "nul" || kind == "large" || kind == "empty" || kind == "49") {
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == "large")
            file.resize(2 * 1024 * 1024);
        else if (kind == "49")
            file.write(utf16le(QStringLiteral("x\r\n").repeated(49)));
        else if (kind != "empty")
            file.write(utf16le(kind == "nul" ? ten + QChar(0) : ten));
        file.close();
    } else if (kind == "latin1") {
        // 20 lines, an even number of bytes, no zero byte.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each line is 14 bytes: 4 for "caf" with its \xe9 byte, 8 for " au lait", and 2 for CRLF,
        // so 20 lines make 280.
        file.write(QByteArray("caf\xe9" " au lait\r\n").repeated(20));
        file.close();
    } else if (kind == "theme") {
        // A keyboard theme as the main window saves it: 133 lines of UTF-8.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two lines, then 131 more, for 133 lines ending in LF and no CR.
        file.write("0\n2\n" + QByteArray("bbbbgggg\n").repeated(131));
        file.close();
    } else if (kind == "directory") {
        // A folder with a text file's name, so only the kind of entry differs from a good path.
        QVERIFY(QDir(dir.path()).mkpath(kind + ".txt"));
    }
    // The cancel row queues an empty answer, so the dialog returns no path.
    answers << (kind == "cancel" ? QString() : path);
    editor->ui->openCustomKeyboard->click();
    // The note is hidden exactly when no message is expected, and its text must match the expected
    // message.
    QCOMPARE(editor->ui->fileNote->isHidden(), note.isEmpty());
    QCOMPARE(editor->ui->fileNote->text(), note);
    if (!changes) {
        for (int k = 1; k <= 47; ++k)
            QCOMPARE(editor->ui->cell[k]->text(), QStringLiteral("o"));
        QCOMPARE(editor->ui->nameOfLanguage->text(), QStringLiteral("Old"));
        return;
    }
    for (int k = 1; k <= 47; ++k)
        QCOMPARE(editor->ui->cell[k]->text(), k <= 10 ? QString::number(k - 1) : QString());
    // The file has no name line, so the name field is emptied too.
    QCOMPARE(editor->ui->nameOfLanguage->text(), QString());
}

// Each failed open or save says why; the next one that works takes the note away.
void TestLayoutsEditor::noteGoesWithTheNextSuccess()
{
    const QString good = dir.filePath("Good.txt");
    const QString gone = dir.filePath("gone/Lost.txt");
    QLabel *note = editor->ui->fileNote;
    editor->ui->nameOfLanguage->setText("Mine");

    // The "gone" folder is never created, so the save fails and the name keeps "Mine".
    answers << gone;
    editor->ui->saveCustomKeyboard->click();
    QCOMPARE(note->text(), QStringLiteral("Could not save: the folder does not exist."));
    QVERIFY(!note->isHidden());
    QCOMPARE(editor->ui->nameOfLanguage->text(), QStringLiteral("Mine"));

    answers << good;
    // A save that works both hides the note and takes the name from the file.
    editor->ui->saveCustomKeyboard->click();
    QVERIFY(note->isHidden());
    QCOMPARE(editor->ui->nameOfLanguage->text(), QStringLiteral("Good"));

    answers << gone;
    editor->ui->openCustomKeyboard->click();
    QCOMPARE(note->text(), QStringLiteral("Could not open: the file does not exist."));
    QVERIFY(!note->isHidden());
    // A cancelled dialog leaves the note as it is.
    editor->ui->openCustomKeyboard->click();
    QVERIFY(!note->isHidden());

    answers << good;
    // Opens the file saved above; success hides the note.
    editor->ui->openCustomKeyboard->click();
    QVERIFY(note->isHidden());
}

void TestLayoutsEditor::picturePresses_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("caption"); // the start of the dialog's caption, or empty
    QTest::newRow("save picture, left") << "saveFolder" << int(Qt::LeftButton) << "Save";
    QTest::newRow("open picture, left") << "openFolder" << int(Qt::LeftButton) << "Open";
    // The event's button is always left; this row holds right as well, and nothing may be asked.
    QTest::newRow("left and right together") << "openFolder"
                                             << int(Qt::LeftButton | Qt::RightButton) << "";
    QTest::newRow("right alone") << "saveFolder" << int(Qt::RightButton) << "";
    QTest::newRow("elsewhere") << "label" << int(Qt::LeftButton) << "";
}

void TestLayoutsEditor::picturePresses()
{
    QFETCH(QString, picture);
    QFETCH(int, buttons);
    QFETCH(QString, caption);
    // The page is chosen before the window is shown, as in the other tests.
    editor->ui->select[4]->click();
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    QWidget *target = editor->findChild<QWidget *>(picture);
    QVERIFY(target);
    // The pointer starts at a corner so that moving onto the picture is a real enter, which QTRY
    // then waits for.
    QTest::mouseMove(editor.get(), QPoint(2, 2));
    QTest::mouseMove(target, target->rect().center());
    QTRY_VERIFY(target->underMouse());
    // The press reaches the window through the label, which ignores it.
    const QPoint at = target->mapTo(editor.get(), target->rect().center());
    QMouseEvent press(QEvent::MouseButtonPress, at, editor->mapToGlobal(at), Qt::LeftButton,
                      Qt::MouseButtons(buttons), Qt::NoModifier);
    QApplication::sendEvent(editor.get(), &press);
    if (caption.isEmpty())
        QVERIFY(asked.isEmpty());
    else
        QVERIFY2(asked.value(0).startsWith("makeKeyboard|" + caption), qPrintable(asked.join(';')));
    // Hidden again so the next row starts from a hidden window.
    editor->hide();
}

// Closed, the editor keeps no native window or backing store of its size;
// shown again, it is whole and as it was left.
void TestLayoutsEditor::hiddenEditorGivesBackItsWindow()
{
    editor->setCurrentPage(layoutcatalogue::CustomPage);
    editor->ui->cell[3]->setText("q");
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    QVERIFY(editor->backingStore());

    editor->hide();
    // Right after hide the native window still exists; it is released later from the event loop,
    // which the next check waits for.
    QVERIFY(editor->testAttribute(Qt::WA_WState_Created)); // not in the middle of the hide
    QTRY_VERIFY(!editor->testAttribute(Qt::WA_WState_Created));
    QVERIFY(!editor->backingStore());

    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    QCOMPARE(editor->currentPage(), layoutcatalogue::CustomPage);
    QCOMPARE(editor->ui->cell[3]->text(), QStringLiteral("q"));
    // A non-null grab shows the window repaints after being recreated.
    QVERIFY(!editor->grab().isNull());
    QVERIFY(editor->backingStore());

    // Shown again before the hide has settled, it keeps its window.
    editor->hide();
    editor->show();
    // One round of events after hide and show together must leave the native window in place.
    QCoreApplication::processEvents();
    QVERIFY(editor->testAttribute(Qt::WA_WState_Created));
}

QTEST_MAIN(TestLayoutsEditor)
#include "tst_layouts_editor.moc"
