#include "quitsignals.h"

#include "logic/filebytes.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace {

const int watched[] = {SIGTERM, SIGINT, SIGHUP};

// The two ends of the socket: the handler writes to [1], the notifier reads [0].
int ends[2] = {-1, -1};
struct sigaction before[3];
bool installed[3] = {};

extern "C" void requestQuit(int signal)
{
    const int saved = errno;
    // A read the GUI thread waits for (a disk that does not answer) is
    // given up at once, so that the loop gets to the request.
    filebytes::endWaits();
    const char byte = char(signal);
    // A full socket already holds a request.
    if (::write(ends[1], &byte, 1) < 0) {
    }
    errno = saved;
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> quitCall, QObject *parent)
    : QObject(parent), quit(std::move(quitCall))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) {
        qWarning("The program cannot answer the system's requests to end: %s", std::strerror(errno));
        return;
    }
    auto *notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { answer(); });

    struct sigaction action = {};
    action.sa_handler = requestQuit;
    sigemptyset(&action.sa_mask);
    // Once answered, the signal's own handling is back: a program that does
    // not end can still be ended by a second one.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int i = 0; i < 3; ++i) {
        struct sigaction now = {};
        if (::sigaction(watched[i], nullptr, &now) != 0 || now.sa_handler == SIG_IGN)
            continue;
        installed[i] = ::sigaction(watched[i], &action, &before[i]) == 0;
    }
}

QuitSignals::~QuitSignals()
{
    for (int i = 0; i < 3; ++i) {
        if (installed[i])
            ::sigaction(watched[i], &before[i], nullptr);
        installed[i] = false;
    }
    for (int &end : ends) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void QuitSignals::answer()
{
    char bytes[16];
    while (::read(ends[0], bytes, sizeof bytes) > 0) {
    }
    if (quitting)
        return;
    quitting = true;
    quit();
}
