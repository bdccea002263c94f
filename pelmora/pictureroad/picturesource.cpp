/*
 * Backs a PictureSource with one shared Data that holds bytes in memory, an owned descriptor read
 * with pread, or a test's read callback, along with the size that bounds every read.
 * openPictureHere opens a picked file, falls back to reading it into memory when no descriptor
 * comes back, and reads the descriptor through once before handing out the source. SourceReader
 * walks a source forward: next() hands out whole chunks, take() serves small counts from a chunk
 * read ahead and large ones straight into the caller's buffer, and skip() moves on without
 * reading. Once a read fails, broken keeps every later read empty.
 */
#include "pictureroad/picturesource.h"

#include "logic/filebytes.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

struct PictureSource::Data
{
    QByteArray bytes;
    int fd = -1;
    Reads reads;
    qint64 size = 0;

    // Data is shared by every copy, so the descriptor is closed only when the last copy goes.
    ~Data()
    {
#ifdef Q_OS_UNIX
        if (fd >= 0)
            ::close(fd);
#endif
    }
};

PictureSource::PictureSource(const QByteArray &bytes)
{
    auto made = std::make_shared<Data>();
    made->bytes = bytes;
    made->size = bytes.size();
    data = std::move(made);
}

PictureSource PictureSource::ofDescriptor(int fd, qint64 size)
{
    auto made = std::make_shared<Data>();
    made->fd = fd;
    // A negative size is taken as 0, so every read of such a source gives 0.
    made->size = std::max<qint64>(size, 0);
    PictureSource source;
    source.data = std::move(made);
    return source;
}

PictureSource PictureSource::ofReads(Reads read, qint64 size)
{
    auto made = std::make_shared<Data>();
    made->reads = std::move(read);
    made->size = std::max<qint64>(size, 0);
    PictureSource source;
    source.data = std::move(made);
    return source;
}

qint64 PictureSource::size() const
{
    return data ? data->size : 0;
}

qint64 PictureSource::read(qint64 offset, char *to, qint64 most) const
{
    // Reads are bounded by the size checked at open, so a file that grew since is never read past
    // it.
    if (!data || offset < 0 || offset >= data->size || most <= 0)
        return 0;
    if (wanted && !wanted())
        return 0;
    // For example, size 100, offset 90 and most 64 copy 10 bytes.
    const qint64 count = std::min(most, data->size - offset);
    // A test's callback takes precedence over both the descriptor and the bytes.
    if (data->reads)
        return data->reads(offset, to, count);
    if (data->fd < 0) {
        std::memcpy(to, data->bytes.constData() + offset, size_t(count));
        return count;
    }
#ifdef Q_OS_UNIX
    qint64 got = 0;
    while (got < count) {
        const ssize_t n = ::pread(data->fd, to + got, size_t(count - got), off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        // A failure after some bytes gives the partial count; the caller's next read, further on,
        // then gives -1.
        if (n < 0)
            return got > 0 ? got : -1;
        if (n == 0)
            break; // the file was cut short since it was checked
        got += n;
    }
    return got;
#else
    return -1;
#endif
}

QByteArray PictureSource::all() const
{
    if (!data)
        return QByteArray();
    if (wanted && !wanted())
        return QByteArray();
    // Bytes in memory are given shared; only a descriptor or callback source is read into a new
    // array.
    if (data->fd < 0 && !data->reads)
        return data->bytes;
    QByteArray bytes(int(data->size), Qt::Uninitialized);
    const qint64 got = read(0, bytes.data(), data->size);
    if (got < 0)
        return QByteArray();
    // A file cut short since its check gives fewer bytes, and the array shrinks to what was read.
    bytes.resize(int(got));
    return bytes;
}

namespace {

// Whether each read of the file's first `size` bytes through `fd`, chunk by
// chunk, nothing kept, answered: 0, or the error number of the one that
// failed.
int readThrough(int fd, qint64 size)
{
#ifdef Q_OS_UNIX
    // One chunk buffer is reused for every pread, so nothing of the file is kept.
    std::vector<char> chunk(static_cast<size_t>(SourceReader::chunkBytes));
    for (qint64 at = 0; at < size;) {
        const ssize_t n = ::pread(fd, chunk.data(), size_t(std::min<qint64>(SourceReader::chunkBytes, size - at)),
                                  off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break; // cut short since: the decoders see the end where it is
        at += n;
    }
#else
    Q_UNUSED(fd);
    Q_UNUSED(size);
#endif
    return 0;
}

// A refusal of the file, its bound named when it is over it.
Checked<PictureSource> refusedPicture(const QString &why, qint64 maxBytes)
{
    // The general too-large reason is replaced by one that names the bound.
    return refusal<PictureSource>(why == filebytes::tooLarge() ? filebytes::largerThan(maxBytes) : why);
}

} // namespace

Checked<PictureSource> openPictureHere(const QString &fileName, qint64 maxBytes)
{
    const Checked<filebytes::OpenFile> opened = filebytes::openToRead(fileName, maxBytes);
    if (!opened)
        return refusedPicture(opened.whyNot(), maxBytes);
    if (opened->fd < 0) {
        const Checked<QByteArray> bytes = filebytes::readHere(fileName, maxBytes);
        if (!bytes)
            return refusedPicture(bytes.whyNot(), maxBytes);
        return PictureSource(*bytes);
    }
    // The source owns the descriptor before the read-through, so a refusal below closes it when
    // the source goes.
    const PictureSource source = PictureSource::ofDescriptor(opened->fd, opened->size);
    const int error = readThrough(opened->fd, opened->size);
    if (error != 0)
        return refusal<PictureSource>(filebytes::errorReason(error));
    return source;
}

PictureSource PictureSource::askingFirst(std::function<bool()> wanted) const
{
    PictureSource asking = *this;
    asking.wanted = std::move(wanted);
    return asking;
}

bool SourceReader::fill()
{
    chunk.resize(int(chunkBytes));
    // Once broken, no further read is tried and the chunk comes back empty.
    const qint64 got = broken ? 0 : source.read(at, chunk.data(), chunkBytes);
    if (got < 0)
        broken = true;
    chunk.resize(int(std::max<qint64>(got, 0)));
    chunkAt = at;
    return !chunk.isEmpty();
}

// After take() has used 10 bytes of a 64 KiB chunk at 0, at is 10: next() gives the remaining
// 65526 bytes and moves at to 65536.
const QByteArray &SourceReader::next()
{
    // What take() read ahead is given first.
    const qint64 ahead = chunkAt + chunk.size() - at;
    if (at > chunkAt && ahead > 0) {
        chunk = chunk.mid(int(at - chunkAt));
        chunkAt = at;
    } else if (at != chunkAt || ahead <= 0) {
        fill();
    }
    at += chunk.size();
    return chunk;
}

qint64 SourceReader::take(char *to, qint64 most)
{
    qint64 got = 0;
    while (got < most) {
        const qint64 ahead = chunkAt + chunk.size() - at;
        // Bytes already read ahead at at are copied first.
        if (at >= chunkAt && ahead > 0) {
            const qint64 count = std::min(ahead, most - got);
            std::memcpy(to + got, chunk.constData() + (at - chunkAt), size_t(count));
            got += count;
            at += count;
            continue;
        }
        if (broken)
            break;
        // A take of a chunk or more is read straight where it goes.
        if (most - got >= chunkBytes) {
            const qint64 read = source.read(at, to + got, most - got);
            if (read < 0)
                broken = true;
            if (read <= 0)
                break;
            got += read;
            at += read;
            continue;
        }
        // A small take reads a whole chunk at at, which the loop then copies from.
        if (!fill())
            break;
    }
    return got;
}

void SourceReader::skip(qint64 count)
{
    // A negative count is ignored; skipping past the end leaves later reads giving nothing.
    at += std::max<qint64>(count, 0);
}
