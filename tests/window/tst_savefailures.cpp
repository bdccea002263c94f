// Every save of a user file through the window's own slots, each with a write
// that fails in one of four ways: the old file stays byte for byte, nothing
// is left beside it, the window is as after a cancelled save, and the save's
// note says why; and each that succeeds leaves the player's copy beside the
// file alone. And the saves through a dialog under a name typed without a
// suffix: written with ".txt", and a file under that name, which the dialog
// never asked about, replaced only on the player's yes.

#include "forms/ui_makekeyboard.h"
#include "forms/ui_pelmora.h"
#include "logic/customlayoutfile.h"
#include "logic/settingsfile.h"
#include "logic/themefiles.h"
#include "makekeyboard.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Save { DefaultSettings, CustomLayout, KeyboardTheme, PaintTheme };
enum class Failure { FileSizeLimit, FullFileSystem, ReadOnlyFolder, DirectoryInPlace };

// Set by main before the application starts threads: the test has a mount
// namespace of its own, so it may mount small file systems that nobody else
// sees and that vanish with the process.
bool ownMounts = false;

bool writeProcFile(const char *name, const QByteArray &text)
{
    const int fd = ::open(name, O_WRONLY);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

void enterOwnMountNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0) {
        // Without the right to mount, a user namespace in which we are root
        // may give it.
        const QByteArray uid = QByteArray::number(::geteuid());
        const QByteArray gid = QByteArray::number(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return;
        writeProcFile("/proc/self/setgroups", "deny");
        if (!writeProcFile("/proc/self/uid_map", "0 " + uid + " 1")
            || !writeProcFile("/proc/self/gid_map", "0 " + gid + " 1"))
            return;
    }
    ownMounts = ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Every file under the folder with its bytes, and every folder.
QMap<QString, QByteArray> folderContents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (it.fileInfo().isDir())
            contents.insert(path, "<folder>");
        else
            contents.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
    }
    return contents;
}

// The labels that say why an open or save failed.
const QStringList noteLabels = {QStringLiteral("keyboardTheme_3"), QStringLiteral("paintTheme_3"),
                                QStringLiteral("fileNote")};

// What a user sees of every window and what a save may change in the
// window's members: the texts, checks, values, titles and style sheets of
// all widgets; the notes apart.
QStringList windowState(pelmora &w)
{
    QStringList state;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (noteLabels.contains(widget->objectName()))
            continue;
        QString entry = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
            + widget->objectName() + QLatin1Char('|') + widget->windowTitle() + QLatin1Char('|')
            + widget->styleSheet() + QLatin1Char('|') + QString::number(widget->isHidden());
        if (auto *label = qobject_cast<QLabel *>(widget))
            entry += QLatin1Char('|') + label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            entry += QLatin1Char('|') + button->text() + QString::number(button->isChecked());
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            entry += QLatin1Char('|') + edit->text();
        if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
            entry += QLatin1Char('|') + QString::number(slider->value());
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
            entry += QLatin1Char('|') + spin->text();
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            entry += QLatin1Char('|') + combo->currentText();
        state << entry;
    }
    state << w.pelmoraLayoutName << w.lowercaseFontName << w.uppercaseFontName << w.pelmoraFontName;
    for (const QString &title : w.colorDialogTitles)
        state << title;
    state.sort();
    return state;
}

// The first entries that differ, for a readable failure.
QString stateDifference(const QStringList &got, const QStringList &expected)
{
    QStringList only;
    for (const QString &entry : got) {
        if (!expected.contains(entry))
            only << QStringLiteral("now: ") + entry.left(300);
    }
    for (const QString &entry : expected) {
        if (!got.contains(entry))
            only << QStringLiteral("cancelled: ") + entry.left(300);
    }
    return only.mid(0, 6).join(QLatin1Char('\n'));
}

// The note a failed save shows (the default settings are saved by the
// editor's default box), and where.
QLabel *noteOf(pelmora &w, Save save)
{
    switch (save) {
    case Save::DefaultSettings:
    case Save::CustomLayout:
        return w.keyboardEditor->ui->fileNote;
    case Save::KeyboardTheme:
        return w.ui->keyboardTheme_3;
    case Save::PaintTheme:
        return w.ui->paintTheme_3;
    }
    return nullptr;
}

QString noteText(Save save, Failure failure)
{
    QString why;
    switch (failure) {
    case Failure::FileSizeLimit:
        why = QStringLiteral("the file is too large.");
        break;
    case Failure::FullFileSystem:
        why = QStringLiteral("the disk is full.");
        break;
    case Failure::ReadOnlyFolder:
        why = QStringLiteral("the folder is read-only.");
        break;
    case Failure::DirectoryInPlace:
        why = QStringLiteral("a folder has that name.");
        break;
    }
    return (save == Save::DefaultSettings ? QStringLiteral("Could not save the default: ")
                                          : QStringLiteral("Could not save: "))
           + why;
}

QString fileNameOf(Save save)
{
    switch (save) {
    case Save::DefaultSettings:
        return QStringLiteral("default settings.txt");
    case Save::CustomLayout:
        return QStringLiteral("My Keys.txt");
    case Save::KeyboardTheme:
        return QStringLiteral("Keyboard Theme.txt");
    case Save::PaintTheme:
        return QStringLiteral("Paint Theme.txt");
    }
    return QString();
}

// A file as an earlier save of the program left it.
QByteArray oldFileOf(Save save)
{
    switch (save) {
    case Save::DefaultSettings:
        return settingsfile::writeDefaultSettings({QStringLiteral("Greek"), QStringLiteral("Old")});
    case Save::CustomLayout:
        return customlayoutfile::writeCustomLayout(
            customlayoutfile::CustomLayout{
                QVector<QString>(customlayoutfile::CellCount, QStringLiteral("o")).toList(),
                QStringLiteral("Old")});
    case Save::KeyboardTheme:
        return themefiles::writeTheme(themefiles::Kind::Keyboard, {});
    case Save::PaintTheme:
        return themefiles::writeTheme(themefiles::Kind::Paint, {});
    }
    return QByteArray();
}

// A window in the state the save starts from: a layout chosen in the editor
// that is not the one the old settings name, and a custom name the save
// would replace.
struct Window : TestWindow
{
    Window() : TestWindow(FakeDialogs)
    {
        w.keyboardEditor->ensureBuilt();
        w.keyboardEditor->ui->select[14]->click();
        w.keyboardEditor->ui->nameOfLanguage->setText(QStringLiteral("Awesome Mix 1"));
    }

    // The save with the dialog answering `path`; an empty path cancels. The
    // default settings have no dialog: a cancel is the click without the
    // write, which applies the file as it is. `replies`: the answers to the
    // questions that follow the dialog.
    void save(Save kind, const QString &path, const QStringList &replies = {})
    {
        switch (kind) {
        case Save::DefaultSettings:
            if (path.isEmpty()) {
                w.keyboardEditor->ui->defaultKeyboard->toggle();
                w.loadDefaultSettings();
            } else {
                w.keyboardEditor->ui->defaultKeyboard->click();
            }
            break;
        case Save::CustomLayout:
            answers = QStringList{path} + replies;
            w.keyboardEditor->ui->saveCustomKeyboard->click();
            break;
        case Save::KeyboardTheme:
            answers = QStringList{path} + replies;
            w.saveKeyboard_Function();
            break;
        case Save::PaintTheme:
            answers = QStringList{path} + replies;
            w.savePaint_Function();
            break;
        }
    }
};

} // namespace

Q_DECLARE_METATYPE(Save)
Q_DECLARE_METATYPE(Failure)

class TestSaveFailures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void failedSaveKeepsTheOldFileAndTheWindow_data();
    void failedSaveKeepsTheOldFileAndTheWindow();
    void theSameSavesWriteWhenNothingFails_data();
    void theSameSavesWriteWhenNothingFails();
    void typedNameWithoutSuffixGetsTxt_data();
    void typedNameWithoutSuffixGetsTxt();
    void addedSuffixReplacesOnlyOnYes_data();
    void addedSuffixReplacesOnlyOnYes();

private:
    QString startDir;
    QString folder;
    bool mounted = false;
};

void TestSaveFailures::init()
{
    startDir = QDir::currentPath();
    folder = startDir + QStringLiteral("/saves");
    QDir(startDir).mkpath(folder);
    mounted = false;
}

void TestSaveFailures::cleanup()
{
    QDir::setCurrent(startDir);
    if (mounted)
        ::umount2(folder.toLocal8Bit().constData(), MNT_DETACH);
    ::chmod(folder.toLocal8Bit().constData(), 0755);
    QDir(folder).removeRecursively();
}

void TestSaveFailures::failedSaveKeepsTheOldFileAndTheWindow_data()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<Failure>("failure");
    const QPair<const char *, Save> saves[] = {{"default settings", Save::DefaultSettings},
                                               {"custom layout", Save::CustomLayout},
                                               {"keyboard theme", Save::KeyboardTheme},
                                               {"paint theme", Save::PaintTheme}};
    const QPair<const char *, Failure> failures[] = {
        {"file size limit", Failure::FileSizeLimit},
        {"full file system", Failure::FullFileSystem},
        {"read-only folder", Failure::ReadOnlyFolder},
        {"directory in place of the file", Failure::DirectoryInPlace}};
    for (const auto &save : saves) {
        for (const auto &failure : failures) {
            QTest::addRow("%s, %s", save.first, failure.first) << save.second << failure.second;
        }
    }
}

void TestSaveFailures::failedSaveKeepsTheOldFileAndTheWindow()
{
    QFETCH(Save, save);
    QFETCH(Failure, failure);
    const QByteArray folderPath = folder.toLocal8Bit();

    if (failure == Failure::FullFileSystem || (failure == Failure::ReadOnlyFolder && ::geteuid() == 0)) {
        // A full disk needs a small file system; root writes into any folder
        // whatever its mode, so it needs a read-only one.
        if (!ownMounts)
            QSKIP("no mount namespace of our own here (neither CAP_SYS_ADMIN nor user namespaces): "
                  "cannot mount a small file system for this failure");
        QVERIFY2(::mount("tmpfs", folderPath.constData(), "tmpfs", 0, "size=256k") == 0,
                 strerror(errno));
        mounted = true;
    }

    // The folder is the working directory, where the default settings live
    // and the save dialogs start.
    QVERIFY(QDir::setCurrent(folder));
    const QString path = folder + QLatin1Char('/') + fileNameOf(save);
    if (failure == Failure::DirectoryInPlace) {
        QVERIFY(QDir(folder).mkdir(fileNameOf(save)));
        writeBytes(path + QStringLiteral("/inside.txt"), "kept");
    } else {
        writeBytes(path, oldFileOf(save));
    }
    if (save != Save::DefaultSettings)
        writeBytes(folder + QStringLiteral("/default settings.txt"), oldFileOf(Save::DefaultSettings));

    // The window that saves, and later, alone, the one that cancels the same
    // save (the state covers every widget there is).
    auto saving = std::make_unique<Window>();
    if (failure == Failure::FullFileSystem) {
        // Fill what is left, so the save's first block finds no room.
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        QVERIFY(filler.size() > 0);
    }
    if (failure == Failure::ReadOnlyFolder) {
        if (mounted)
            QVERIFY2(::mount(nullptr, folderPath.constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                             nullptr) == 0,
                     strerror(errno));
        else
            QCOMPARE(::chmod(folderPath.constData(), 0555), 0);
        const QByteArray probe = (folder + QStringLiteral("/probe")).toLocal8Bit();
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT, 0644);
        if (fd >= 0)
            ::close(fd);
        QVERIFY2(fd < 0, "the folder is still writable");
    }
    const QMap<QString, QByteArray> before = folderContents(folder);

    struct rlimit saved;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    if (failure == Failure::FileSizeLimit) {
        // Past 10 bytes a write fails with EFBIG instead of killing us.
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 10;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    saving->save(save, path);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);

    const QMap<QString, QByteArray> after = folderContents(folder);
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));

    QLabel *note = noteOf(saving->w, save);
    QCOMPARE(note->text(), noteText(save, failure));
    QVERIFY(!note->isHidden());
    QCOMPARE(note->textFormat(), Qt::PlainText);

    const QStringList failedState = windowState(saving->w);
    saving.reset();
    Window cancelling;
    cancelling.save(save, QString());
    const QStringList cancelledState = windowState(cancelling.w);
    QVERIFY2(failedState == cancelledState,
             qPrintable(stateDifference(failedState, cancelledState)));
    QVERIFY(noteOf(cancelling.w, save)->isHidden());
}

void TestSaveFailures::theSameSavesWriteWhenNothingFails_data()
{
    QTest::addColumn<Save>("save");
    QTest::newRow("default settings") << Save::DefaultSettings;
    QTest::newRow("custom layout") << Save::CustomLayout;
    QTest::newRow("keyboard theme") << Save::KeyboardTheme;
    QTest::newRow("paint theme") << Save::PaintTheme;
}

// The other side of the table above: with nothing failing, the same save
// replaces the old file and the window is not as after a cancel, so the
// comparison there has something to catch; the player's own copy of the
// file beside it stays as it was.
void TestSaveFailures::theSameSavesWriteWhenNothingFails()
{
    QFETCH(Save, save);
    QVERIFY(QDir::setCurrent(folder));
    const QString path = folder + QLatin1Char('/') + fileNameOf(save);
    writeBytes(path, oldFileOf(save));
    const QString copy = path + QStringLiteral(".backup");
    writeBytes(copy, oldFileOf(save));
    if (save != Save::DefaultSettings)
        writeBytes(folder + QStringLiteral("/default settings.txt"), oldFileOf(Save::DefaultSettings));

    auto saving = std::make_unique<Window>();
    saving->save(save, path);
    QVERIFY(noteOf(saving->w, save)->isHidden());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() != oldFileOf(save));
    QCOMPARE(readBytes(copy), oldFileOf(save));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), save == Save::DefaultSettings ? 2 : 3);

    if (save == Save::DefaultSettings || save == Save::CustomLayout) {
        const QStringList savedState = windowState(saving->w);
        saving.reset();
        writeBytes(path, oldFileOf(save));
        Window cancelling;
        cancelling.save(save, QString());
        QVERIFY(savedState != windowState(cancelling.w));
    }
}

void TestSaveFailures::typedNameWithoutSuffixGetsTxt_data()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("layoutName"); // the custom layout's name after its save
    const QPair<const char *, Save> saves[] = {{"custom layout", Save::CustomLayout},
                                               {"keyboard theme", Save::KeyboardTheme},
                                               {"paint theme", Save::PaintTheme}};
    // "Mine." has an empty suffix: it is filled in, rather than ".txt" added
    // after the dot. A hidden file's dot starts its name: ".hidden" is kept,
    // as the platforms' dialogs keep a name with a dot.
    const struct
    {
        const char *typed, *written, *layoutName;
    } names[] = {{"Mine", "Mine.txt", "Mine"},           {"Mine.", "Mine.txt", "Mine"},
                 {"Mine.txt", "Mine.txt", "Mine"},       {"Mine.TXT", "Mine.TXT", "Mine"},
                 {"Mine.text", "Mine.text", "Mine.text"}, {".hidden", ".hidden", ".hidden"},
                 {"My.Keys", "My.Keys", "My.Keys"}};
    for (const auto &save : saves) {
        for (const auto &name : names) {
            QTest::addRow("%s, \"%s\"", save.first, name.typed)
                << save.second << QString::fromUtf8(name.typed) << QString::fromUtf8(name.written)
                << QString::fromUtf8(name.layoutName);
        }
    }
}

void TestSaveFailures::typedNameWithoutSuffixGetsTxt()
{
    QFETCH(Save, save);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QString, layoutName);
    QVERIFY(QDir::setCurrent(folder));
    Window saving;
    saving.save(save, folder + QLatin1Char('/') + typed);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{written});
    QVERIFY(noteOf(saving.w, save)->isHidden());
    QCOMPARE(saving.asked.size(), 1); // no question after the dialog
    if (save == Save::CustomLayout)
        QCOMPARE(saving.w.keyboardEditor->ui->nameOfLanguage->text(), layoutName);
}

void TestSaveFailures::addedSuffixReplacesOnlyOnYes_data()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("there");  // the file there before the save
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reply");  // to the question, if asked; empty: No
    QTest::addColumn<bool>("asked");     // whether the program asked
    QTest::addColumn<bool>("replaced");  // whether "Mine.txt" was written
    const QPair<const char *, Save> saves[] = {{"custom layout", Save::CustomLayout},
                                               {"keyboard theme", Save::KeyboardTheme},
                                               {"paint theme", Save::PaintTheme}};
    for (const auto &save : saves) {
        QTest::addRow("%s, Mine over Mine.txt, no", save.first)
            << save.second << "Mine.txt" << "Mine" << "" << true << false;
        QTest::addRow("%s, Mine over Mine.txt, yes", save.first)
            << save.second << "Mine.txt" << "Mine" << "yes" << true << true;
        // The dialog asked about the name typed; the program asks nothing more.
        QTest::addRow("%s, Mine.txt over Mine.txt", save.first)
            << save.second << "Mine.txt" << "Mine.txt" << "" << false << true;
        QTest::addRow("%s, Mine over Mine", save.first)
            << save.second << "Mine" << "Mine" << "" << false << true;
        // A link is asked about too, even one that leads nowhere.
        QTest::addRow("%s, Mine over a link named Mine.txt, no", save.first)
            << save.second << "link" << "Mine" << "" << true << false;
    }
}

void TestSaveFailures::addedSuffixReplacesOnlyOnYes()
{
    QFETCH(Save, save);
    QFETCH(QString, there);
    QFETCH(QString, typed);
    QFETCH(QString, reply);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    QVERIFY(QDir::setCurrent(folder));
    const QString mine = folder + QStringLiteral("/Mine.txt");
    if (there == QLatin1String("link"))
        QVERIFY(QFile::link(folder + QStringLiteral("/nowhere.txt"), mine));
    else
        writeBytes(folder + QLatin1Char('/') + there, oldFileOf(save));
    writeBytes(folder + QStringLiteral("/default settings.txt"), oldFileOf(Save::DefaultSettings));
    const QMap<QString, QByteArray> before = folderContents(folder);

    auto saving = std::make_unique<Window>();
    saving->save(save, folder + QLatin1Char('/') + typed, {reply});
    const QString question = QStringLiteral("|replace|") + mine;
    QCOMPARE(saving->asked.size(), asked ? 2 : 1);
    QCOMPARE(saving->asked.last().endsWith(question), asked);
    QVERIFY(noteOf(saving->w, save)->isHidden());
    if (replaced) {
        QVERIFY(readBytes(mine) != oldFileOf(save));
        // A file under the name typed, which the dialog asked about, stays.
        if (there != QLatin1String("Mine.txt"))
            QCOMPARE(readBytes(folder + QLatin1Char('/') + there), oldFileOf(save));
        return;
    }
    // A No is a cancel: nothing written, the window as after one.
    const QMap<QString, QByteArray> after = folderContents(folder);
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    QVERIFY(QFileInfo(mine).isSymLink() == (there == QLatin1String("link")));
    const QStringList noState = windowState(saving->w);
    saving.reset();
    Window cancelling;
    cancelling.save(save, QString());
    const QStringList cancelledState = windowState(cancelling.w);
    QVERIFY2(noState == cancelledState, qPrintable(stateDifference(noState, cancelledState)));
}

int main(int argc, char **argv)
{
    // Before any thread exists: a process with threads cannot leave the
    // mount namespace it shares with them.
    enterOwnMountNamespace();
    QApplication app(argc, argv);
    TestSaveFailures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savefailures.moc"
