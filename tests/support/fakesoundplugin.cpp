// A stand-in for the sound plugin that counts the ends of its sounds instead
// of playing them. Qt's sound classes may wait at their end for good: a sound
// effect whose sample failed to load waits for Qt's sample loader thread, and
// at a process's ordinary end Qt ends its sample cache and its audio server's
// connection. Each end that would run is told, one byte on the file
// descriptor that PELMORA_FAKE_SOUND_ENDS names (when set): 'p' for a
// player's sounds ended, 'x' for what a process's ordinary end ends.

#include "soundbackend.h"

#include <QtGlobal>

#include <unistd.h>

namespace {

void tell(char what)
{
    bool given = false;
    const int fd = qEnvironmentVariableIntValue("PELMORA_FAKE_SOUND_ENDS", &given);
    if (given && ::write(fd, &what, 1) != 1)
        ::_exit(99);
}

// As Qt's sample cache and audio server connection: made on the first play,
// ended at the process's ordinary end.
struct EndedWithTheProcess
{
    ~EndedWithTheProcess() { tell('x'); }
};

class CountingBackend : public SoundBackend
{
public:
    ~CountingBackend() override { tell('p'); }
    void play(const QString &, const QString &) override
    {
        static EndedWithTheProcess shared;
        Q_UNUSED(shared);
    }
    void unload(const QString &) override {}
};

} // namespace

extern "C" Q_DECL_EXPORT SoundBackend *pelmoraCreateSoundBackend()
{
    return new CountingBackend;
}
