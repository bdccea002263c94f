#ifndef BYTESREAD_H
#define BYTESREAD_H

// How many bytes the test process has read, as the kernel counts its read
// calls: what a refused file really cost, whatever the machine's speed. A
// file refused by its size or kind is never read; one read and refused after
// costs its bytes.

#include <QByteArray>
#include <QFile>

// The bytes read so far by every read call of this process (files, pipes,
// sockets: Linux's /proc/self/io, "rchar"), or -1 where the system keeps no
// such count. Looking costs the look itself, about a hundred bytes.
inline qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:")) {
            bool ok = false;
            const qint64 count = line.mid(6).trimmed().toLongLong(&ok);
            return ok ? count : -1;
        }
    }
    return -1;
}

// The bytes the process reads while it lives, the look at the end included.
class BytesRead
{
public:
    BytesRead() : start(bytesReadSoFar()) {}
    // False where the system keeps no count.
    bool counted() const { return start >= 0; }
    qint64 sinceStart() const { return bytesReadSoFar() - start; }

private:
    const qint64 start;
};

#endif
