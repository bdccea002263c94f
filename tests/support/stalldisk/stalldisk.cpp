// A disk that never answers, without FUSE: a library preloaded into the
// program (LD_PRELOAD) that holds for good every read() of a file whose
// name ends with STALLDISK_NAME, as a read of a dead network share or a
// stopped FUSE file system is held, and writes a line "held" to the file
// STALLDISK_LOG names as each read is held. Only the name's reads are held;
// the held thread ends with the process. The program's lifetime test and the
// start and quit measures on a stalled disk load it.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

using ReadCall = ssize_t (*)(int, void *, size_t);

bool isHeld(int fd)
{
    static const char *const name = std::getenv("STALLDISK_NAME");
    if (!name || !*name)
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    const size_t nameLength = std::strlen(name);
    return size_t(length) >= nameLength && std::strcmp(path + length - nameLength, name) == 0;
}

void sayHeld()
{
    const char *const log = std::getenv("STALLDISK_LOG");
    if (!log)
        return;
    const int fd = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    if (::write(fd, "held\n", 5) != 5) {
    }
    ::close(fd);
}

} // namespace

extern "C" ssize_t read(int fd, void *to, size_t count)
{
    static const ReadCall real = reinterpret_cast<ReadCall>(::dlsym(RTLD_NEXT, "read"));
    const int saved = errno;
    if (isHeld(fd)) {
        sayHeld();
        for (;;)
            ::pause();
    }
    errno = saved;
    return real(fd, to, count);
}
