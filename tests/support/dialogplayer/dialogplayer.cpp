// A plugin that the program's lifetime test loads into the built program
// (QT_QPA_GENERIC_PLUGINS=dialogplayer, from QT_PLUGIN_PATH): it plays a
// player through the steps DIALOGPLAYER_STEPS names, comma separated, one a
// tick: "up" (waits until the program's event loop runs: the splash screen's
// wait for the main window is over), "early" (says whether the loop runs
// yet: "before the event loop" or "in the event loop"), "dialogs" (opens the keyboard editor on
// its Custom page and answers its file dialogs in every way: a save, a save
// cancelled, an open, an open cancelled, a save over a file the program asks
// about, replaced, then kept), "Exit" (the start window's button), "Start",
// "Help" (the main window's button, which brings the start window back),
// "Quit" (the main window's button), "close start" and "close main" (the
// window's own close, as its title bar's close asks for it). What it did is
// written, a line each, to the file DIALOGPLAYER_LOG names: each step once
// done, each answer as it is given, "quit asked" when Qt asks the program to
// quit on its own (as it does when its last window closes) and "ended" when
// the program leaves its event loop. A program that ends before the player is
// done leaves the rest unwritten.
//
// It knows the program only as a player does: its buttons by their names,
// its file dialogs and questions, the files it saves in its working folder.

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {

void say(const QString &line)
{
    QFile log(QString::fromLocal8Bit(qgetenv("DIALOGPLAYER_LOG")));
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(line.toUtf8() + '\n');
}

// A button the player clicks and the answers to the dialogs it brings up, in
// turn: a file name (the file dialog's own Save or Open), "Cancel" (the file
// dialog's), "Yes" or "No" (the question's).
struct Round
{
    const char *button;
    QStringList answers;
};

const QList<Round> dialogRounds = {
    {"saveCustomKeyboard", {QStringLiteral("Mine")}},
    {"saveCustomKeyboard", {QStringLiteral("Cancel")}},
    {"openCustomKeyboard", {QStringLiteral("Mine.txt")}},
    {"openCustomKeyboard", {QStringLiteral("Cancel")}},
    // "Mine" is saved as "Mine.txt", which is there by now.
    {"saveCustomKeyboard", {QStringLiteral("Mine"), QStringLiteral("Yes")}},
    {"saveCustomKeyboard", {QStringLiteral("Mine"), QStringLiteral("No"), QStringLiteral("Cancel")}},
};

class Player : public QObject
{
public:
    Player()
        : steps(QString::fromLocal8Bit(qgetenv("DIALOGPLAYER_STEPS")).split(QLatin1Char(',')))
    {
        qApp->installEventFilter(this);
        connect(qApp, &QCoreApplication::aboutToQuit, [] { say(QStringLiteral("ended")); });
        connect(&tick, &QTimer::timeout, this, &Player::step);
        tick.start(5);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit)
            say(QStringLiteral("quit asked"));
        return false;
    }

private:
    static QWidget *window(const char *className)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->inherits(className))
                return top;
        }
        return nullptr;
    }

    static QAbstractButton *button(const char *name)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *found = top->findChild<QAbstractButton *>(QLatin1String(name)))
                return found;
        }
        return nullptr;
    }

    // Answers the dialog on screen with the next answer; one past the
    // answers is said and cancelled.
    void answer(QWidget *modal)
    {
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (answers.isEmpty()) {
            say(QStringLiteral("unasked: ") + QLatin1String(modal->metaObject()->className()));
            if (dialog)
                dialog->reject();
            else
                modal->close();
            return;
        }
        const QString reply = answers.takeFirst();
        if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            say(QStringLiteral("file dialog: ") + reply);
            if (reply != QLatin1String("Cancel"))
                files->selectFile(QDir::current().filePath(reply));
            if (reply == QLatin1String("Cancel"))
                dialog->reject();
            else
                dialog->accept(); // its own Save or Open
        } else if (auto *question = qobject_cast<QMessageBox *>(modal)) {
            say(QStringLiteral("question: ") + reply);
            question->button(reply == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No)
                ->click();
        } else {
            say(QStringLiteral("unexpected: ") + QLatin1String(modal->metaObject()->className()));
            modal->close();
        }
    }

    // A round's click, from a timer of its own: the dialog's loop runs the
    // ticks that answer it (a timer is not run again inside its own timeout).
    void play(const Round &round)
    {
        answers = round.answers;
        clicking = true;
        const char *name = round.button;
        QTimer::singleShot(0, this, [this, name] {
            button(name)->click();
            clicking = false;
            if (!answers.isEmpty())
                say(QStringLiteral("unanswered: ") + answers.join(QLatin1Char(' ')));
        });
    }

    // The window's own close, as the window system asks for it.
    static void closeWindow(QWidget *window)
    {
        QCloseEvent close;
        QCoreApplication::sendEvent(window->windowHandle(), &close);
    }

    // The editor on its Custom page, the page of the file buttons, once the
    // form is up; false until then.
    bool customPage()
    {
        QWidget *editor = window("makeKeyboard");
        auto *pages = editor ? editor->findChild<QTabWidget *>() : nullptr;
        QWidget *save =
            editor ? editor->findChild<QWidget *>(QStringLiteral("saveCustomKeyboard")) : nullptr;
        if (!pages || !save || !editor->isVisible())
            return false;
        for (int page = 0; page < pages->count(); ++page) {
            if (pages->widget(page)->isAncestorOf(save))
                pages->setCurrentIndex(page);
        }
        say(QStringLiteral("editor on page ") + pages->tabText(pages->currentIndex()));
        return true;
    }

    // The step under way, a part a tick; true once it is done.
    bool play(const QString &what)
    {
        if (what == QLatin1String("up"))
            return QThread::currentThread()->loopLevel() > 0;
        if (what == QLatin1String("early")) {
            say(QThread::currentThread()->loopLevel() == 0 ? QStringLiteral("before the event loop")
                                                            : QStringLiteral("in the event loop"));
            return true;
        }
        if (what == QLatin1String("dialogs")) {
            if (!editorOpened) {
                editorOpened = true;
                button("openMakeKeyboard")->click();
                return false;
            }
            if (!onCustomPage) {
                onCustomPage = customPage();
                rounds = dialogRounds;
                return false;
            }
            if (rounds.isEmpty())
                return true;
            play(rounds.takeFirst());
            return false;
        }
        const struct
        {
            const char *step;
            const char *button;
        } buttons[] = {{"Exit", "owExitPushButton"},
                       {"Start", "startLearnRussianTyping"},
                       {"Help", "helpButton"},
                       {"Quit", "pbQuit"}};
        for (const auto &b : buttons) {
            if (what == QLatin1String(b.step)) {
                QAbstractButton *found = button(b.button);
                if (found)
                    found->click();
                return found;
            }
        }
        QWidget *closed = what == QLatin1String("close start") ? window("openingWindow")
                                                                : window("pelmora");
        if (closed)
            closeWindow(closed);
        return closed;
    }

    void step()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            answer(modal);
            return;
        }
        if (clicking)
            return;
        if (steps.isEmpty()) {
            tick.stop();
            return;
        }
        const QString what = steps.first();
        if (!play(what))
            return;
        // "early" has said what it found.
        if (steps.takeFirst() != QLatin1String("early"))
            say(what);
    }

    QTimer tick;
    QStringList steps;
    bool editorOpened = false;
    bool onCustomPage = false;
    QList<Round> rounds;
    bool clicking = false;
    QStringList answers;
};

class DialogPlayerPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "dialogplayer.json")

public:
    QObject *create(const QString &, const QString &) override { return new Player; }
};

} // namespace

#include "dialogplayer.moc"
