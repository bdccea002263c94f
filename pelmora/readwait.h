#ifndef READWAIT_H
#define READWAIT_H

// A read of a file the GUI thread waits for (filebytes::read: a theme, a
// custom layout, a sound the player picked) waits on the event loop once it
// runs, so that the player's own Close of the program is seen at once and
// ends it, the read left behind as a read past its patience is. Meanwhile
// the program goes on (it repaints, its timers run), but what the player
// does to it waits: the keys and clicks come after the read, in their order,
// and a Close of any other window the player asks for is refused, as a
// modal dialog refuses it. The start's reads, before the event loop runs,
// wait without events as before: a quit then comes as the loop starts.

#include <functional>

class QObject;

// Whether the player may close this window while a read is waited for.
using MayCloseDuringRead = std::function<bool(const QObject *window)>;

// From now on, such reads wait on the event loop.
void waitForReadsOnEvents(MayCloseDuringRead mayClose);

// From now on, every read waits without events.
void waitForReadsWithoutEvents();

#endif
