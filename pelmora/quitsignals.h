#ifndef QUITSIGNALS_H
#define QUITSIGNALS_H

// The system's requests that the program end, SIGTERM (a kill, a shutdown),
// SIGINT (Ctrl+C in a terminal) and SIGHUP (a desktop session's logout),
// answered as the player's own Close is: the call given runs on the event
// loop, which then returns, and everything the program made goes as on any
// quit (its private folder with it). A signal handler may do next to nothing
// safely, so it only writes a byte to a socket that a notifier watches, and
// ends every wait for a read (filebytes::endWaits): the request waits for no
// read, on a disk that does not answer or not.

#include <QObject>

#include <functional>

class QuitSignals : public QObject
{
public:
    // Answers the three signals with quit() from now on; a second signal
    // while the program quits ends it at once, the system's way. A signal
    // the program was started to ignore (nohup) stays ignored. One object
    // at a time.
    explicit QuitSignals(std::function<void()> quit, QObject *parent = nullptr);
    // The signals' handling as it was before.
    ~QuitSignals() override;

private:
    void answer();

    std::function<void()> quit;
    bool quitting = false;
};

#endif
