#ifndef ENDEDPROCESS_H
#define ENDEDPROCESS_H

// The id of a process that has ended: what a run of the program that crashed
// or was killed leaves in the name of its private folder.

#include <QtGlobal>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

inline qint64 endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

#endif
