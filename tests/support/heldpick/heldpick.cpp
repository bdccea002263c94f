// A plugin that the program's lifetime test loads into the built program
// (QT_QPA_GENERIC_PLUGINS=heldpick, from QT_PLUGIN_PATH): it plays a player
// who lays a wallpaper with Repeat (so the run's private folder holds the
// tile), then picks a costly picture, and holds that picture's decode where
// it is once its thread has begun it (a signal to that thread, whose handler
// waits). The test then asks the program to end. What the held decode does
// is written, a line each, to the file HELDPICK_LOG names: "held" once it is
// held, "resumed" if it ever runs on ("refused: ..." when the program refused
// the picture, so that there was nothing to hold). A program that ended without waiting for the decode never runs
// it on; one whose exit waits for it is let go by the exit itself (the
// program's atexit work), so that the test sees it counted rather than hung.
//
// It knows the program only as a player does: its buttons by their names,
// its file dialog, the folder it makes in TMPDIR.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QHash>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <ucontext.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int logFile = -1;
int hold[2] = {-1, -1};
// The C library's code, found at load: a thread stopped in there may hold
// the allocator's lock, which the exit would then wait for (a hold no
// decode of the program can cause), so it is let run on and signalled again.
std::uintptr_t libcFrom = 0, libcTo = 0;
std::atomic<bool> isHeld{false};

int findLibc(dl_phdr_info *info, size_t, void *)
{
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libc.so"))
        return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &segment = info->dlpi_phdr[i];
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X)) {
            libcFrom = info->dlpi_addr + segment.p_vaddr;
            libcTo = libcFrom + segment.p_memsz;
        }
    }
    return 1;
}

void say(const char *line)
{
    if (logFile >= 0)
        (void)!::write(logFile, line, std::strlen(line));
}

// On the decode's own thread, wherever it was but inside the C library:
// waits until let go.
void holdHere(int, siginfo_t *, void *context)
{
    const auto *stopped = static_cast<const ucontext_t *>(context);
    const auto at = std::uintptr_t(stopped->uc_mcontext.gregs[REG_RIP]);
    if (at >= libcFrom && at < libcTo)
        return;
    isHeld = true;
    const int saved = errno;
    say("held\n");
    char c;
    while (::read(hold[0], &c, 1) < 0 && errno == EINTR) {
    }
    say("resumed\n");
    errno = saved;
}

// Runs only when the program's exit runs its atexit work: lets the decode go.
void letGoAtExit()
{
    (void)!::write(hold[1], "x", 1);
}

// The CPU time, in clock ticks, of each thread that a thread pool runs.
QHash<QString, qint64> pooledThreads()
{
    QHash<QString, qint64> ticks;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task) + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        const int open = line.indexOf('(');
        if (open < 0 || close < open || line.mid(open + 1, close - open - 1) != "Thread (pooled)")
            continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        // After the name: state (field 3), ..., utime (14), stime (15).
        ticks.insert(task, fields.value(11).toLongLong() + fields.value(12).toLongLong());
    }
    return ticks;
}

class Player : public QObject
{
public:
    Player()
    {
        connect(&tick, &QTimer::timeout, this, &Player::step);
        tick.start(5);
    }

private:
    QAbstractButton *button(const char *name)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *found = top->findChild<QAbstractButton *>(QLatin1String(name)))
                return found;
        }
        return nullptr;
    }

    void pick(const QByteArray &variable)
    {
        answer = QString::fromLocal8Bit(qgetenv(variable.constData()));
        picking = true;
        // Clicked from a timer of its own: the dialog's loop runs the ticks
        // that answer it (a timer is not run again inside its own timeout).
        QTimer::singleShot(0, this, [this] {
            button("openImageMain")->click();
            picking = false;
        });
    }

    bool folderMade() const
    {
        const QString prefix = QStringLiteral("pelmora-%1-*").arg(QCoreApplication::applicationPid());
        return !QDir(QDir::tempPath()).entryList({prefix}, QDir::Dirs).isEmpty();
    }

    void step()
    {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            if (!answer.isEmpty()) {
                dialog->selectFile(std::exchange(answer, QString()));
                static_cast<QDialog *>(dialog)->accept(); // its own Open
            }
            return;
        }
        if (picking)
            return;
        switch (stage) {
        case 0: // the start window's Start, which shows the main window
            if (!button("startLearnRussianTyping"))
                return;
            ++stage;
            button("startLearnRussianTyping")->click();
            return;
        case 1: // the main window shown: Repeat, then a small wallpaper
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (!top->inherits("pelmora") || !top->isVisible())
                    continue;
                // Once the window is gone, the exit's own work lets the
                // decode go: only an exit that waits for it gets there.
                connect(top, &QObject::destroyed, [] { std::atexit(letGoAtExit); });
                button("repeatYes")->click();
                ++stage;
                pick("HELDPICK_FIRST");
            }
            return;
        case 2: // its tile written in the run's own folder: the costly one
            if (!folderMade())
                return;
            ++stage;
            before = pooledThreads();
            pick("HELDPICK_COSTLY");
            return;
        case 3: { // held once its decode is under way (the thread was idle)
            // A picture the program refused has no decode to hold: said at once.
            for (QWidget *top : QApplication::topLevelWidgets()) {
                const QWidget *note = top->findChild<QWidget *>(QStringLiteral("picturesNote"));
                const QString text = note ? note->property("text").toString() : QString();
                if (!text.isEmpty()) {
                    say(qPrintable(QStringLiteral("refused: ") + text + QLatin1Char('\n')));
                    tick.stop();
                    return;
                }
            }
            const QHash<QString, qint64> now = pooledThreads();
            for (auto thread = now.begin(); thread != now.end(); ++thread) {
                if (thread.value() - before.value(thread.key()) < 2)
                    continue;
                // Until it is held: a thread in the C library is signalled
                // again on a later tick.
                if (isHeld) {
                    ++stage;
                    tick.stop();
                    return;
                }
                ::syscall(SYS_tgkill, ::getpid(), thread.key().toInt(), SIGUSR2);
                return;
            }
            return;
        }
        default:
            return;
        }
    }

    QTimer tick;
    int stage = 0;
    bool picking = false;
    QString answer;
    QHash<QString, qint64> before;
};

class HeldPickPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "heldpick.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        // Stays loaded to the end: the exit may call letGoAtExit.
        Dl_info self {};
        if (::dladdr(reinterpret_cast<void *>(&letGoAtExit), &self) && self.dli_fname)
            ::dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        logFile = ::open(qgetenv("HELDPICK_LOG").constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (::pipe2(hold, O_CLOEXEC) != 0)
            return nullptr;
        struct sigaction action = {};
        ::dl_iterate_phdr(findLibc, nullptr);
        action.sa_sigaction = holdHere;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGUSR2, &action, nullptr);
        return new Player;
    }
};

} // namespace

#include "heldpick.moc"
