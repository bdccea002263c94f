#ifndef PROCESSCOST_H
#define PROCESSCOST_H

// What this process costs the machine, as the kernel counts it (Linux): the
// memory it holds and has held at most, and the CPU time it and its calling
// thread have spent. Benchmarks report these; tests hold memory to them.

#include <QByteArray>
#include <QFile>

#include <sys/resource.h>

// A memory field of /proc/self/status in KiB ("VmRSS:" what is resident now,
// "VmHWM:" the most that was), or -1 where the system keeps no such count.
inline qint64 statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

inline qint64 residentKilobytes()
{
    return statusKilobytes("VmRSS:");
}

// Sets the high-water mark (VmHWM) back to the memory in use now (Linux 4.0
// on); false where it cannot.
inline bool resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// CPU seconds, user and system, of the whole process (RUSAGE_SELF) or of the
// calling thread (RUSAGE_THREAD).
inline double cpuSeconds(int who = RUSAGE_SELF)
{
    rusage usage {};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

#endif
