// A plugin that the program's lifetime test loads into the built program
// (QT_QPA_GENERIC_PLUGINS=dialogplayer, from QT_PLUGIN_PATH): it plays a
// player who, before Start, opens the keyboard editor on its Custom page and
// answers its file dialogs in every way (a save, a save cancelled, an open,
// an open cancelled, a save over a file the program asks about, replaced,
// then kept), and then plays the steps DIALOGPLAYER_END names, comma
// separated: "Exit" (the start window's button), "Start", "Help" (the main
// window's button, which brings the start window back), "Quit" (the main
// window's button), "close start" and "close main" (the window's own close,
// as its title bar's close asks for it). What it did is written, a line
// each, to the file DIALOGPLAYER_LOG names: each answer as it is given, each
// step once done, "quit asked" when Qt asks the program to quit on its own
// (as it does when its last window closes) and "ended" when the program
// leaves its event loop. A program that ends before the player is done
// leaves the rest unwritten.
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
#include <QTimer>
#include <QWindow>

#include <utility>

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

class Player : public QObject
{
public:
    Player()
        : rounds({{"saveCustomKeyboard", {QStringLiteral("Mine")}},
                  {"saveCustomKeyboard", {QStringLiteral("Cancel")}},
                  {"openCustomKeyboard", {QStringLiteral("Mine.txt")}},
                  {"openCustomKeyboard", {QStringLiteral("Cancel")}},
                  // "Mine" is saved as "Mine.txt", which is there by now.
                  {"saveCustomKeyboard", {QStringLiteral("Mine"), QStringLiteral("Yes")}},
                  {"saveCustomKeyboard",
                   {QStringLiteral("Mine"), QStringLiteral("No"), QStringLiteral("Cancel")}}}),
          ends(QString::fromLocal8Bit(qgetenv("DIALOGPLAYER_END")).split(QLatin1Char(',')))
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

    // Answers the dialog on screen with the next answer.
    void answer(QWidget *modal)
    {
        if (answers.isEmpty())
            return;
        const QString reply = answers.takeFirst();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            say(QStringLiteral("file dialog: ") + reply);
            if (reply == QLatin1String("Cancel")) {
                static_cast<QDialog *>(dialog)->reject();
            } else {
                dialog->selectFile(QDir::current().filePath(reply));
                static_cast<QDialog *>(dialog)->accept();
            }
        } else if (auto *question = qobject_cast<QMessageBox *>(modal)) {
            say(QStringLiteral("question: ") + reply);
            question->button(reply == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No)
                ->click();
        } else {
            say(QStringLiteral("unexpected: ") + QLatin1String(modal->metaObject()->className()));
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

    void end(const QString &what)
    {
        if (what == QLatin1String("Exit"))
            button("owExitPushButton")->click();
        else if (what == QLatin1String("Start"))
            button("startLearnRussianTyping")->click();
        else if (what == QLatin1String("Help"))
            button("helpButton")->click();
        else if (what == QLatin1String("Quit"))
            button("pbQuit")->click();
        else if (what == QLatin1String("close start"))
            closeWindow(window("openingWindow"));
        else if (what == QLatin1String("close main"))
            closeWindow(window("pelmora"));
        say(what);
    }

    void step()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            answer(modal);
            return;
        }
        if (clicking)
            return;
        if (stage == 0) { // the keyboard editor, from the start window
            if (!button("openMakeKeyboard"))
                return;
            ++stage;
            button("openMakeKeyboard")->click();
            return;
        }
        if (stage == 1) { // its Custom page, the page of the file buttons
            QWidget *editor = window("makeKeyboard");
            auto *pages = editor ? editor->findChild<QTabWidget *>() : nullptr;
            QWidget *save = editor ? editor->findChild<QWidget *>(QStringLiteral("saveCustomKeyboard")) : nullptr;
            if (!pages || !save || !editor->isVisible())
                return;
            ++stage;
            for (int page = 0; page < pages->count(); ++page) {
                if (pages->widget(page)->isAncestorOf(save))
                    pages->setCurrentIndex(page);
            }
            say(QStringLiteral("editor on page ") + pages->tabText(pages->currentIndex()));
            return;
        }
        if (!rounds.isEmpty()) {
            play(rounds.takeFirst());
            return;
        }
        if (!ends.isEmpty()) {
            end(ends.takeFirst());
            return;
        }
        tick.stop();
    }

    QTimer tick;
    int stage = 0;
    bool clicking = false;
    QList<Round> rounds;
    QStringList ends;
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
