// The file dialogs the program opens look like the platform's own: no style
// sheet of the window that asks reaches them (the windows' sheets make every
// label white on a transparent ground, every line edit 20 px and every push
// button stretched), so their labels can be read. Each dialog is opened the
// way the player opens it, through the program's own file dialog seam, and
// looked at while it is on screen; so is the question the program asks
// before a save replaces a file the dialog did not ask about, whose No brings
// the dialog back with the name typed. And the names a save writes, through
// scripted dialogs: never a hidden file because the name typed showed nothing.
// Before Start, when the dialogs are the only windows without a parent, no
// dialog's close ends the program.

#include "bytes.h"
#include "forms/ui_makekeyboard.h"
#include "forms/ui_openingwindow.h"
#include "logic/customlayoutfile.h"
#include "logic/layoutcatalogue.h"
#include "makekeyboard.h"
#include "openingwindow.h"
#include "pelmora.h"
#include "programloop.h"
#include "quitrule.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <map>
#include <memory>

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them; 4.5:1 is their minimum for text.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a caption on screen: its background is the most frequent
// colour of its area, its text the colour that stands out most from it.
double captionContrast(const QImage &picture, const QRect &area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    }
    QRgb background = 0;
    int most = -1;
    for (const auto &count : counts) {
        if (count.second > most) {
            most = count.second;
            background = count.first;
        }
    }
    double best = 1.0;
    for (const auto &count : counts)
        best = std::max(best, contrast(background, count.first));
    return best;
}

// What was seen of the dialog while it was open.
struct Seen
{
    bool dialog = false;
    QStringList problems;
    int labels = 0;
};

// Looks at a dialog on screen: no style sheet reaches it, and its labels
// can be read.
void lookAt(QDialog *dialog, Seen &seen)
{
    seen.dialog = true;
    if (!qApp->styleSheet().isEmpty())
        seen.problems << QStringLiteral("the application has a style sheet");
    for (QWidget *w = dialog; w; w = w->parentWidget()) {
        if (!w->styleSheet().isEmpty())
            seen.problems << QStringLiteral("%1 has a style sheet").arg(w->objectName());
    }
    // The name field in the dialog font, not the windows' 20 px.
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        if (QFontInfo(name->font()).pixelSize() != QFontInfo(QApplication::font()).pixelSize())
            seen.problems << QStringLiteral("the name field is %1 px")
                                 .arg(QFontInfo(name->font()).pixelSize());
    }
    const QImage picture = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (!label->isVisibleTo(dialog) || label->text().isEmpty())
            continue;
        ++seen.labels;
        const QRect area = QRect(label->mapTo(dialog, QPoint(0, 0)), label->size())
                               .intersected(picture.rect());
        const double ratio = captionContrast(picture, area);
        if (ratio < 4.5)
            seen.problems << QStringLiteral("\"%1\" has a contrast of %2:1")
                                 .arg(label->text())
                                 .arg(ratio, 0, 'f', 2);
    }
}

// Looks at the file dialog that is open, then cancels it.
void lookAtOpenDialog(Seen &seen)
{
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    lookAt(dialog, seen);
    dialog->reject();
}

enum class Save { KeyboardTheme, PaintTheme, CustomLayout };

struct SaveKind
{
    const char *row;
    Save save;
    const char *caption;
    const char *proposed; // the file name the dialog proposes
};

const SaveKind saveKinds[] = {
    {"keyboard theme", Save::KeyboardTheme, "Save Keyboard", "Keyboard Theme.txt"},
    {"paint theme", Save::PaintTheme, "Save Paint", "Paint Theme.txt"},
    {"custom layout", Save::CustomLayout, "Save Custom Keybaord", "Mix.txt"},
};

// A window whose dialogs answer from `answers`; the custom layout is named
// "Mix".
struct SavingWindow : TestWindow
{
    SavingWindow() : TestWindow(FakeDialogs)
    {
        w.keyboardEditor->ensureBuilt();
        w.keyboardEditor->ui->nameOfLanguage->setText(QStringLiteral("Mix"));
    }
    void save(Save kind)
    {
        switch (kind) {
        case Save::KeyboardTheme:
            w.saveKeyboard_Function();
            break;
        case Save::PaintTheme:
            w.savePaint_Function();
            break;
        case Save::CustomLayout:
            w.keyboardEditor->ui->saveCustomKeyboard->click();
            break;
        }
    }
    QStringList askedAgain() { return static_cast<ScriptedDialogs &>(w.dialogs()).askedAgain; }
};

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

Q_DECLARE_METATYPE(Save)

class TestFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialogsAreReadable_data();
    void dialogsAreReadable();
    void addedSuffixAsksBeforeReplacing_data();
    void addedSuffixAsksBeforeReplacing();
    void nameThatShowsNothingSavesTheProposedName_data();
    void nameThatShowsNothingSavesTheProposedName();
    void proposedFileNameGoesInTheFolderChosen_data();
    void proposedFileNameGoesInTheFolderChosen();
    void noBringsTheDialogBackWithTheNameTyped_data();
    void noBringsTheDialogBackWithTheNameTyped();
    void noDialogEndsTheProgramBeforeStart_data();
    void noDialogEndsTheProgramBeforeStart();

private:
    std::unique_ptr<pelmora> window;
};

void TestFileDialogs::initTestCase()
{
    window = std::make_unique<pelmora>(nullptr);
    window->show();
    window->keyboardEditor->ensureBuilt();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestFileDialogs::cleanupTestCase()
{
    window.reset();
}

void TestFileDialogs::dialogsAreReadable_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("inEditor");
    // Every button that asks for a file.
    QTest::newRow("keyboard theme open") << "openKeyboard" << false;
    QTest::newRow("keyboard theme save") << "saveKeyboard" << false;
    QTest::newRow("paint theme open") << "openPaint" << false;
    QTest::newRow("paint theme save") << "savePaint" << false;
    QTest::newRow("key pictures") << "openImageKeys" << false;
    QTest::newRow("wallpaper picture") << "openImageMain" << false;
    QTest::newRow("finished keys GIFs") << "openImageFinished" << false;
    QTest::newRow("key sound") << "openAudio" << false;
    QTest::newRow("pulse sound") << "openAudioPulse" << false;
    QTest::newRow("custom layout save") << "saveCustomKeyboard" << true;
    QTest::newRow("custom layout open") << "openCustomKeyboard" << true;
}

void TestFileDialogs::dialogsAreReadable()
{
    QFETCH(QString, button);
    QFETCH(bool, inEditor);
    QWidget *owner = inEditor ? static_cast<QWidget *>(window->keyboardEditor) : window.get();
    if (inEditor)
        window->keyboardEditor->show();
    auto *b = owner->findChild<QPushButton *>(button);
    QVERIFY(b);
    const auto seen = std::make_shared<Seen>();
    QTimer::singleShot(0, [seen] { lookAtOpenDialog(*seen); });
    b->click();
    window->keyboardEditor->hide();
    QVERIFY2(seen->dialog, "no file dialog came up");
    QVERIFY(seen->labels >= 3); // "Look in:", "File name:", "Files of type:"
    QVERIFY2(seen->problems.isEmpty(), qPrintable(seen->problems.join(QLatin1String("; "))));
}

void TestFileDialogs::addedSuffixAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("inEditor");
    QTest::addColumn<QString>("reply"); // "Yes", "No", or a key: "Enter", "Escape"
    QTest::newRow("keyboard theme, no") << "saveKeyboard" << false << "No";
    QTest::newRow("keyboard theme, yes") << "saveKeyboard" << false << "Yes";
    QTest::newRow("keyboard theme, Enter") << "saveKeyboard" << false << "Enter";
    QTest::newRow("paint theme, no") << "savePaint" << false << "No";
    QTest::newRow("paint theme, Enter") << "savePaint" << false << "Enter";
    QTest::newRow("paint theme, Escape") << "savePaint" << false << "Escape";
    QTest::newRow("custom layout, no") << "saveCustomKeyboard" << true << "No";
    QTest::newRow("custom layout, yes") << "saveCustomKeyboard" << true << "Yes";
    QTest::newRow("custom layout, Enter") << "saveCustomKeyboard" << true << "Enter";
}

// "Mine" typed in the save dialog, where "Mine.txt" is: the dialog had no
// file to ask about, so the program asks about "Mine.txt" in a question that
// looks like the platform's own, and replaces it only on a yes; a No (and
// Enter or Escape, which take it) brings the dialog back with "Mine" typed,
// here cancelled.
void TestFileDialogs::addedSuffixAsksBeforeReplacing()
{
    QFETCH(QString, button);
    QFETCH(bool, inEditor);
    QFETCH(QString, reply);
    // Only a yes replaces the file: Enter takes the default answer, No.
    const bool yes = reply == QLatin1String("Yes");
    const QString mine = QDir::current().filePath(QStringLiteral("Mine.txt"));
    QFile::remove(mine);
    QFile::remove(QDir::current().filePath(QStringLiteral("Mine")));
    {
        QFile old(mine);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write("old"), qint64(3));
    }
    QWidget *owner = inEditor ? static_cast<QWidget *>(window->keyboardEditor) : window.get();
    if (inEditor)
        window->keyboardEditor->show();
    auto *b = owner->findChild<QPushButton *>(button);
    QVERIFY(b);

    // The answers: "Mine" to the file dialog, then the reply to the question
    // once it is up.
    Seen fileDialog;
    Seen question;
    QString asked;
    QStringList cameBack; // what the file dialog showed when it came back
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (question.dialog) {
                // Back after the No: the name typed, in the folder chosen;
                // the player cancels now.
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                cameBack << dialog->directory().absolutePath()
                         << (name ? name->text() : QStringLiteral("no name field"));
                static_cast<QDialog *>(dialog)->reject();
                return;
            }
            if (fileDialog.dialog)
                return;
            fileDialog.dialog = true;
            dialog->selectFile(QStringLiteral("Mine"));
            static_cast<QDialog *>(dialog)->accept(); // the dialog's own Save
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (question.dialog)
                return;
            lookAt(box, question);
            asked = box->text();
            if (reply == QLatin1String("Enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (reply == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    });
    answer.start(0);
    b->click();
    answer.stop();
    window->keyboardEditor->hide();

    QVERIFY2(fileDialog.dialog, "no file dialog came up");
    QVERIFY2(question.dialog, "nothing asked about Mine.txt");
    QCOMPARE(asked, QStringLiteral("Mine.txt already exists.\nDo you want to replace it?"));
    QVERIFY(question.labels >= 1);
    QVERIFY2(question.problems.isEmpty(), qPrintable(question.problems.join(QLatin1String("; "))));
    QFile saved(mine);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll() != "old", yes);
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("Mine"))));
    if (yes)
        QCOMPARE(cameBack, QStringList());
    else
        QCOMPARE(cameBack, (QStringList{QDir::currentPath(), QStringLiteral("Mine")}));
}

void TestFileDialogs::nameThatShowsNothingSavesTheProposedName_data()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    const char *const typedNames[][2] = {
        {"the suffix alone", ".txt"},
        {"three dots", "..."},
        {"one dot and the suffix", "..txt"},
        {"blanks and dots", " . "},
        {"blanks", "   "},
        {"blanks and the suffix", "  .txt"},
        {"invisible characters", "\u200b\u2800\u2063"},
        {"invisible characters and the suffix", "\u3164.txt"},
    };
    for (const SaveKind &kind : saveKinds) {
        for (const auto &typed : typedNames) {
            QTest::addRow("%s, %s", kind.row, typed[0])
                << kind.save << QString::fromUtf8(typed[1]) << QString::fromUtf8(kind.proposed);
        }
        // A name that shows stays as typed, a hidden one the player typed too.
        QTest::addRow("%s, a name", kind.row) << kind.save << "Mine" << "Mine.txt";
        QTest::addRow("%s, a hidden file typed", kind.row) << kind.save << ".keys" << ".keys";
    }
}

// A name typed that shows nothing to find the file by (".txt", dots, blanks
// or invisible characters alone) is saved under the name the dialog
// proposed, in the folder chosen: never as a hidden file the open dialogs do
// not list.
void TestFileDialogs::nameThatShowsNothingSavesTheProposedName()
{
    QFETCH(Save, save);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir folder;
    SavingWindow saving;
    saving.answers << folder.filePath(typed);
    saving.save(save);
    QCOMPARE(filesIn(folder.path()), QStringList{written});
    QVERIFY(!readBytes(folder.filePath(written)).isEmpty());
    QCOMPARE(saving.asked.size(), 1); // no question: nothing was there
    if (save == Save::CustomLayout) {
        const QString name = written.endsWith(QLatin1String(".txt")) ? written.chopped(4) : written;
        QCOMPARE(saving.w.keyboardEditor->ui->nameOfLanguage->text(), name);
    }
}

void TestFileDialogs::proposedFileNameGoesInTheFolderChosen_data()
{
    QTest::addColumn<QString>("proposed"); // as the dialog is asked with it
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written"); // in the folder chosen
    const char *const proposals[][2] = {
        {"beside the program", "./Keyboard Theme.txt"},
        {"a bare name", "Keyboard Theme.txt"},
        {"in another folder", "/elsewhere/themes/Keyboard Theme.txt"},
        {"in a folder named like a file", "/elsewhere/Mix.txt/Keyboard Theme.txt"},
    };
    for (const auto &proposal : proposals) {
        QTest::addRow("%s, blanks", proposal[0]) << proposal[1] << "   " << "Keyboard Theme.txt";
        QTest::addRow("%s, the suffix alone", proposal[0]) << proposal[1] << ".txt"
                                                            << "Keyboard Theme.txt";
        QTest::addRow("%s, a name", proposal[0]) << proposal[1] << "Mine" << "Mine.txt";
    }
}

// A name that shows nothing takes the file name proposed, never its folder:
// the file goes in the folder the player chose, wherever the proposal was.
void TestFileDialogs::proposedFileNameGoesInTheFolderChosen()
{
    QFETCH(QString, proposed);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir folder;
    QStringList answers{folder.filePath(typed)};
    ScriptedDialogs dialogs(&answers);
    const QString name = dialogs.saveFileNameWithSuffix(nullptr, QStringLiteral("Save Keyboard"),
                                                        proposed, QStringLiteral("Text Files (*.txt)"),
                                                        QStringLiteral("txt"));
    QCOMPARE(QDir::cleanPath(name), folder.filePath(written));
    QVERIFY(answers.isEmpty());
}

void TestFileDialogs::noBringsTheDialogBackWithTheNameTyped_data()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("there");     // the file there before the save
    QTest::addColumn<QStringList>("script"); // the dialog's answers (in the folder) and replies
    QTest::addColumn<QString>("written");   // the file written; empty: none
    QTest::addColumn<QStringList>("again");  // the names the dialog came back with
    for (const SaveKind &kind : saveKinds) {
        const QString proposed = QString::fromUtf8(kind.proposed);
        QTest::addRow("%s, no, then another name", kind.row)
            << kind.save << "Mine.txt" << QStringList{"@Mine", "", "@Other"} << "Other.txt"
            << QStringList{"@Mine"};
        QTest::addRow("%s, no, then a cancel", kind.row)
            << kind.save << "Mine.txt" << QStringList{"@Mine", ""} << "" << QStringList{"@Mine"};
        QTest::addRow("%s, no twice, then yes", kind.row)
            << kind.save << "Mine.txt" << QStringList{"@Mine", "", "@Mine", "", "@Mine", "yes"}
            << "Mine.txt" << QStringList{"@Mine", "@Mine"};
        // Dots typed are saved under the name proposed, which is there: a No
        // comes back to the dots as typed.
        QTest::addRow("%s, dots over the name proposed, no, then a cancel", kind.row)
            << kind.save << proposed << QStringList{"@...", ""} << "" << QStringList{"@..."};
    }
}

// A No to the question whether the file is to be replaced brings the save
// dialog back with the name as typed, for another name, as the dialog's own
// question does; a yes then saves, a cancel cancels.
void TestFileDialogs::noBringsTheDialogBackWithTheNameTyped()
{
    QFETCH(Save, save);
    QFETCH(QString, there);
    QFETCH(QStringList, script);
    QFETCH(QString, written);
    QFETCH(QStringList, again);
    QTemporaryDir folder;
    const auto inFolder = [&folder](QStringList names) {
        for (QString &name : names) {
            if (name.startsWith(QLatin1Char('@')))
                name = folder.filePath(name.mid(1));
        }
        return names;
    };
    const QByteArray old = "old";
    writeBytes(folder.filePath(there), old);
    SavingWindow saving;
    saving.answers = inFolder(script);
    saving.save(save);
    QVERIFY(saving.answers.isEmpty()); // every answer taken, no more asked
    QString caption;
    for (const SaveKind &kind : saveKinds) {
        if (kind.save == save)
            caption = QString::fromUtf8(kind.caption);
    }
    QStringList expected;
    for (const QString &name : inFolder(again))
        expected << caption + QLatin1Char('|') + name;
    QCOMPARE(saving.askedAgain(), expected);
    QStringList files{there};
    if (!written.isEmpty() && written != there)
        files << written;
    files.sort();
    QCOMPARE(filesIn(folder.path()), files);
    QCOMPARE(readBytes(folder.filePath(there)) == old, written != there);
    if (!written.isEmpty())
        QVERIFY(readBytes(folder.filePath(written)) != old);
}

void TestFileDialogs::noDialogEndsTheProgramBeforeStart_data()
{
    QTest::addColumn<QString>("button");
    // The dialogs that come up, in turn, and their answers: the file
    // dialog's own Save or Open of a name in the folder, its Cancel, the
    // question's Yes or No.
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("save") << "saveCustomKeyboard" << QStringList{"file: New"};
    QTest::newRow("save, cancelled") << "saveCustomKeyboard" << QStringList{"file: Cancel"};
    QTest::newRow("open") << "openCustomKeyboard" << QStringList{"file: Mine.txt"};
    QTest::newRow("open, cancelled") << "openCustomKeyboard" << QStringList{"file: Cancel"};
    // "Mine" is saved as "Mine.txt", which is there: the program asks.
    QTest::newRow("save over a file, replaced")
        << "saveCustomKeyboard" << QStringList{"file: Mine", "question: Yes"};
    QTest::newRow("save over a file, kept")
        << "saveCustomKeyboard" << QStringList{"file: Mine", "question: No", "file: Cancel"};
}

// Before Start the windows the player sees, the start window and the
// keyboard editor here, are children of the hidden main window, and the
// dialogs have none: each dialog that closes is the last window without a
// parent to close, which Qt alone would take for the end of the program. The
// program's own rule, installed as main installs it, on the application's own
// loop: whatever the answer, the program goes on.
void TestFileDialogs::noDialogEndsTheProgramBeforeStart()
{
    QFETCH(QString, button);
    QFETCH(QStringList, answers);
    // The shared window is hidden meanwhile, as the main window is before
    // Start.
    window->hide();
    const auto showAgain = qScopeGuard([this] { window->show(); });
    QTemporaryDir folder;
    customlayoutfile::CustomLayout mine;
    for (int key = 1; key <= customlayoutfile::CellCount; ++key)
        mine.cells << QString();
    mine.name = QStringLiteral("Mine");
    writeBytes(folder.filePath(QStringLiteral("Mine.txt")), customlayoutfile::writeCustomLayout(mine));

    TestWindow game(EveryFake & ~FakeDialogs);
    installQuitRule(game.w);
    QVERIFY(game.w.isHidden());
    QStringList given;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto *fileDialog = qobject_cast<QFileDialog *>(modal);
        auto *question = qobject_cast<QMessageBox *>(modal);
        const QString kind = fileDialog ? QStringLiteral("file")
                             : question ? QStringLiteral("question")
                                        : QString::fromLatin1(modal->metaObject()->className());
        const QString reply = answers.value(given.size()).section(QLatin1String(": "), 1);
        given << kind + QLatin1String(": ") + (reply.isEmpty() ? QStringLiteral("none") : reply);
        if (question)
            question->button(reply == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No)->click();
        else if (fileDialog && !reply.isEmpty() && reply != QLatin1String("Cancel")) {
            fileDialog->selectFile(folder.filePath(reply));
            static_cast<QDialog *>(fileDialog)->accept(); // its own Save or Open
        } else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    answer.start(0);
    const bool wentOn = programGoesOnAfter([&] {
        game.w.openingWin->ui->openMakeKeyboard->click();
        game.w.keyboardEditor->setCurrentPage(layoutcatalogue::CustomPage);
        named<QPushButton>(*game.w.keyboardEditor, button)->click();
    });
    answer.stop();
    QCOMPARE(given, answers);
    QVERIFY2(wentOn, "the program ended as a dialog closed");
}

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
