// A read of a file the player picked, waited for on the GUI thread while the
// event loop runs: the player's Close of the program ends it at once, the
// read left held by a disk that does not answer; a close of another window
// meanwhile is refused, and the keys typed and clicks come after the read. Before the
// event loop runs, a read waits without events as it always did.

#include "logic/customlayoutfile.h"
#include "logic/filebytes.h"
#include "makekeyboard.h"
#include "openingwindow.h"
#include "programloop.h"
#include "quitrule.h"
#include "readwait.h"
#include "windowfixture.h"

#include "forms/ui_makekeyboard.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// Holds every read of one name between its look-up and its open to read, as
// a disk that does not answer holds it, until it is let go; `whenHeld` runs
// on the reading thread as the read is held, given what lets it go (which
// any thread may call). The seams are put back, and the read let go, when it
// goes.
class StalledDisk
{
public:
    using LetGo = std::function<void()>;
    explicit StalledDisk(const QString &held, std::function<void(const LetGo &)> whenHeld = {})
    {
        filebytes::OpenSeams seams;
        seams.betweenOpens = [name = QFile::encodeName(held), state = state,
                              whenHeld = std::move(whenHeld)](const QByteArray &read) {
            if (read != name)
                return;
            ++state->reached;
            if (whenHeld)
                whenHeld([state] { letGoOf(state); });
            std::unique_lock<std::mutex> lock(state->lock);
            state->answered.wait(lock, [&state] { return state->answers; });
            lock.unlock();
            ++state->passed;
        };
        filebytes::setOpenSeams(std::move(seams));
    }
    ~StalledDisk()
    {
        letGo();
        filebytes::setOpenSeams({});
    }
    StalledDisk(const StalledDisk &) = delete;
    StalledDisk &operator=(const StalledDisk &) = delete;

    // The disk answers from now on.
    void letGo() { letGoOf(state); }
    LetGo letGoLater() const
    {
        return [state = state] { letGoOf(state); };
    }
    // The reads that came to the disk, and those it let go of.
    int reached() const { return state->reached; }
    int passed() const { return state->passed; }

private:
    struct State
    {
        std::mutex lock;
        std::condition_variable answered;
        bool answers = false;
        std::atomic<int> reached{0};
        std::atomic<int> passed{0};
    };
    static void letGoOf(const std::shared_ptr<State> &state)
    {
        const std::lock_guard<std::mutex> lock(state->lock);
        state->answers = true;
        state->answered.notify_all();
    }
    std::shared_ptr<State> state = std::make_shared<State>();
};

// What the widgets watched are told, in order, for the events of the kinds
// given (a filter on the application sees every widget's).
class EventLog : public QObject
{
public:
    EventLog(QObject *watched, QStringList &log, QHash<QEvent::Type, QString> kinds)
        : log(log), kinds(std::move(kinds))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched->isWidgetType() && kinds.contains(event->type()))
            log << kinds.value(event->type());
        return false;
    }

private:
    QStringList &log;
    const QHash<QEvent::Type, QString> kinds;
};

// The close of a window as the window manager asks for it: to its native
// window, which closes the widget as the player's own close, on the next
// turn of the event loop. Safe on any thread.
void postWindowManagersClose(QWidget *window)
{
    QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
}

// A custom layout named "Mine", saved in the folder: its path.
QString savedLayout(const QTemporaryDir &folder)
{
    customlayoutfile::CustomLayout mine;
    for (int key = 1; key <= customlayoutfile::CellCount; ++key)
        mine.cells << QString::number(key % 10);
    mine.name = QStringLiteral("Mine");
    const QString path = folder.filePath(QStringLiteral("Mine.txt"));
    writeBytes(path, customlayoutfile::writeCustomLayout(mine));
    return path;
}

const QString ending = filebytes::couldNotOpen(QStringLiteral("the program is ending."));

} // namespace

class TestReadWait : public QObject
{
    Q_OBJECT

private slots:
    void aReadWaitsOnTheLoopOnceItRuns_data();
    void aReadWaitsOnTheLoopOnceItRuns();
    void aCloseThatEndsTheProgramWaitsForNoRead_data();
    void aCloseThatEndsTheProgramWaitsForNoRead();
    void anotherWindowIsNotClosedUnderARead();
    void thePlayersInputDuringAReadComesAfterIt();
};

void TestReadWait::aReadWaitsOnTheLoopOnceItRuns_data()
{
    QTest::addColumn<bool>("inTheLoop");
    QTest::addColumn<QString>("disk"); // "answers", "stalled", "stalled, then a quit", "stalled, after a quit"
    QTest::addColumn<bool>("eventsMeanwhile");
    QTest::addColumn<QString>("why"); // empty: the file's bytes
    // Before the event loop (the start's reads) nothing of it runs: a quit
    // asked for then would be lost, the loop not yet running to take it.
    QTest::newRow("before the loop") << false << "answers" << false << QString();
    QTest::newRow("in the loop") << true << "answers" << true << QString();
    // The patience holds as it does without events (3 s of this test).
    QTest::newRow("in the loop, past its patience")
        << true << "stalled" << true << "the disk does not answer.";
    QTest::newRow("in the loop, the loop told to end meanwhile")
        << true << "stalled, then a quit" << true << "the program is ending.";
    // The loop is ending: nothing runs, and nothing waits.
    QTest::newRow("in the loop, after it was told to end")
        << true << "stalled, after a quit" << false << "the program is ending.";
}

void TestReadWait::aReadWaitsOnTheLoopOnceItRuns()
{
    QFETCH(bool, inTheLoop);
    QFETCH(QString, disk);
    QFETCH(bool, eventsMeanwhile);
    QFETCH(QString, why);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("theme.txt"));
    writeBytes(path, "a theme");
    waitForReadsOnEvents([](const QObject *) { return true; });
    const auto putBack = qScopeGuard([] { waitForReadsWithoutEvents(); });
    std::unique_ptr<StalledDisk> stalled;
    if (disk != QLatin1String("answers"))
        stalled = std::make_unique<StalledDisk>(path);
    // Should the patience not end the wait, the disk answers long after it,
    // and the bytes read tell.
    QTimer answerAtLast;
    answerAtLast.setSingleShot(true);
    if (stalled)
        QObject::connect(&answerAtLast, &QTimer::timeout, stalled->letGoLater());

    bool handled = false;
    Checked<QByteArray> read = refusal<QByteArray>(QStringLiteral("not read"));
    const auto readIt = [&] {
        QObject posted;
        QMetaObject::invokeMethod(&posted, [&handled] { handled = true; }, Qt::QueuedConnection);
        if (disk == QLatin1String("stalled, then a quit"))
            QMetaObject::invokeMethod(&posted, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        else if (disk == QLatin1String("stalled, after a quit"))
            QCoreApplication::quit();
        answerAtLast.start(15000);
        read = filebytes::read(path, 1024);
    };
    if (inTheLoop)
        programGoesOnAfter(readIt);
    else
        readIt();
    QCOMPARE(handled, eventsMeanwhile);
    QCOMPARE(read.whyNot(), why);
    if (why.isEmpty())
        QCOMPARE(*read, QByteArray("a theme"));
    if (stalled) {
        // The read was left held, and ends once the disk answers.
        QCOMPARE(stalled->passed(), 0);
        stalled->letGo();
        QTRY_COMPARE(stalled->passed(), 1);
    }
}

void TestReadWait::aCloseThatEndsTheProgramWaitsForNoRead_data()
{
    QTest::addColumn<bool>("theme"); // else a custom layout in the editor, before Start
    QTest::newRow("a theme, the main window closed") << true;
    QTest::newRow("a custom layout, the start window closed before Start") << false;
}

// The player's close of the window that ends the program, come while the
// read of the file picked is held by a disk that does not answer: the close
// is handled at once, within the open, which says the program is ending and
// changes nothing; the program's event loop ends with the read still held.
// Waited out, the close would come after the read's whole patience.
void TestReadWait::aCloseThatEndsTheProgramWaitsForNoRead()
{
    QFETCH(bool, theme);
    QTemporaryDir folder;
    TestWindow win(FakeDialogs);
    installQuitRule(win.w);
    QString path;
    QWidget *closed = nullptr;
    QLabel *note = nullptr;
    QStringList log;
    std::function<void()> open;
    makeKeyboard *editor = win.w.keyboardEditor;
    if (theme) {
        path = folder.filePath(QStringLiteral("Good.txt"));
        win.answers << path;
        win.w.saveKeyboard_Function();
        win.w.show();
        closed = &win.w;
        note = win.ui()->keyboardTheme_3;
        open = [&win] { win.w.openKeyboard_Function(); };
    } else {
        path = savedLayout(folder);
        editor->show();
        closed = win.w.openingWin;
        QVERIFY(!closed->isHidden());
        note = editor->ui->fileNote;
        open = [editor] { editor->ui->openCustomKeyboard->click(); };
    }
    QVERIFY(closed->windowHandle());
    const QString themeName = win.ui()->keyboardTheme->text();
    const QString layoutName = editor->isBuilt() ? editor->ui->nameOfLanguage->text() : QString();
    const EventLog closes(closed, log, {{QEvent::Close, QStringLiteral("closed")}});
    StalledDisk disk(path, [closed](const StalledDisk::LetGo &) { postWindowManagersClose(closed); });

    win.answers << path;
    const bool wentOn = programGoesOnAfter([&] {
        open();
        log << QStringLiteral("opened");
    });
    QVERIFY(!wentOn);
    QCOMPARE(log, QStringList({"closed", "opened"}));
    QVERIFY(closed->isHidden());
    // The read is still held where the disk holds it.
    QCOMPARE(disk.reached(), 1);
    QCOMPARE(disk.passed(), 0);
    QCOMPARE(note->text(), ending);
    QCOMPARE(win.ui()->keyboardTheme->text(), themeName);
    if (!theme)
        QCOMPARE(editor->ui->nameOfLanguage->text(), layoutName);

    disk.letGo();
    QTRY_COMPARE(disk.passed(), 1);
}

// While the editor's read of a custom layout is held, the player closes the
// editor and another window that goes when it is closed: neither close is
// taken, as a modal dialog would not take it, and the layout read fills the
// editor. The same closes once the read is done close both.
void TestReadWait::anotherWindowIsNotClosedUnderARead()
{
    QTemporaryDir folder;
    const QString path = savedLayout(folder);
    TestWindow win(FakeDialogs);
    installQuitRule(win.w);
    makeKeyboard *editor = win.w.keyboardEditor;
    editor->show();
    QPointer<QWidget> goesOnClose = new QWidget;
    goesOnClose->setAttribute(Qt::WA_DeleteOnClose);
    goesOnClose->show();
    const auto deleteIt = qScopeGuard([&goesOnClose] { delete goesOnClose; });
    // Both windows closed, then the disk answers, once the closes are through.
    QWidget *other = goesOnClose;
    StalledDisk held(path, [editor, other](const StalledDisk::LetGo &letGo) {
        postWindowManagersClose(editor);
        postWindowManagersClose(other);
        QMetaObject::invokeMethod(qApp, letGo, Qt::QueuedConnection);
    });

    win.answers << path;
    QVERIFY(programGoesOnAfter([editor] { editor->ui->openCustomKeyboard->click(); }));
    QCOMPARE(held.reached(), 1);
    QVERIFY(!editor->isHidden());
    QVERIFY(goesOnClose);
    QVERIFY(!goesOnClose->isHidden());
    QCOMPARE(editor->ui->nameOfLanguage->text(), QStringLiteral("Mine"));
    QCOMPARE(editor->ui->cell[1]->text(), QStringLiteral("1"));
    QVERIFY(editor->ui->fileNote->isHidden());

    // Those were closes that the windows take once no read waits.
    postWindowManagersClose(editor);
    postWindowManagersClose(goesOnClose);
    QVERIFY(programGoesOnAfter([] {}));
    QVERIFY(editor->isHidden());
    QTRY_VERIFY(!goesOnClose);
}

// A key the player types and a click while a theme's read is held come, in
// their order, once the read is done and the theme applied, not within the
// open, and are not lost.
void TestReadWait::thePlayersInputDuringAReadComesAfterIt()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Good.txt"));
    TestWindow win(FakeDialogs);
    installQuitRule(win.w);
    win.answers << path;
    win.w.saveKeyboard_Function();
    win.w.show();
    // A window that does nothing when clicked.
    QWidget pad;
    pad.resize(40, 40);
    pad.show();
    QWindow *window = win.w.windowHandle();
    QWindow *padWindow = pad.windowHandle();
    QVERIFY(window && padWindow);
    QStringList log;
    // Whichever widget takes them.
    const EventLog input(qApp, log,
                         {{QEvent::KeyPress, QStringLiteral("key")},
                          {QEvent::MouseButtonPress, QStringLiteral("press")},
                          {QEvent::MouseButtonRelease, QStringLiteral("release")}});
    StalledDisk disk(path, [window, padWindow](const StalledDisk::LetGo &letGo) {
        QMetaObject::invokeMethod(
            window,
            [window, padWindow, letGo] {
                QTest::keyClick(window, Qt::Key_A);
                QTest::mouseClick(padWindow, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
                letGo();
            },
            Qt::QueuedConnection);
    });

    win.answers << path;
    QVERIFY(programGoesOnAfter([&] {
        win.w.openKeyboard_Function();
        log << QStringLiteral("opened");
    }));
    QCOMPARE(disk.passed(), 1);
    QVERIFY(win.ui()->keyboardTheme_3->isHidden());
    QCOMPARE(log, QStringList({"opened", "key", "press", "release"}));
}

QTEST_MAIN(TestReadWait)
#include "tst_readwait.moc"
