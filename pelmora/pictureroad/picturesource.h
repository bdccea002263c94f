#ifndef PICTURESOURCE_H
#define PICTURESOURCE_H

// A picked picture's bytes as its decoders read them: a chunk at a time,
// where each decoder asks, from the picked file's own open descriptor (in
// the program) or from bytes in memory (the tests, the fuzz targets). A
// decoder holds only the chunk it reads, so no file is held whole while its
// pixels are made. The file is the one the pick opened, whatever is renamed
// into its name meanwhile; what it holds may still change under a decoder
// (another program writing it), which is why every decoder bounds its own
// work as it goes, whatever the check read. Copies share one descriptor,
// closed with the last of them.

#include "logic/checked.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class PictureSource
{
public:
    // No bytes: every read gives 0.
    PictureSource() = default;
    // Bytes in memory (shared, not copied): a source may be given as its
    // bytes.
    PictureSource(const QByteArray &bytes);
    // The open descriptor `fd` of a regular file, of which `size` bytes are
    // read at most (what it held when it was checked: a file that grows is
    // not read past it). The source owns the descriptor from then on.
    static PictureSource ofDescriptor(int fd, qint64 size);
    // `size` bytes read through `read` (as read() below): what a test
    // sees of how a decoder reads.
    using Reads = std::function<qint64(qint64 offset, char *to, qint64 most)>;
    static PictureSource ofReads(Reads read, qint64 size);

    qint64 size() const;
    // Copies up to `most` bytes from `offset` into `to`: the count copied,
    // 0 at or past the end, -1 when the file fails to read.
    qint64 read(qint64 offset, char *to, qint64 most) const;
    // Every byte in memory: for what needs a picture's bytes whole (a
    // check's walk, a movie that plays them); empty when the file fails to
    // read. Bytes in memory are given shared, not copied.
    QByteArray all() const;

    // The same bytes, each read (and all()) asking `wanted` first and
    // failing once it says no: a decoder or check that reads stops at its
    // next read once its result would be dropped, whatever it asks itself.
    PictureSource askingFirst(std::function<bool()> wanted) const;

private:
    struct Data;
    std::shared_ptr<const Data> data;
    std::function<bool()> wanted;
};

// A picked picture's file, to be read as its decoders ask: the name is
// looked up, checked and opened as filebytes::read does it ("the file is
// larger than N MB." past maxBytes), and the file is then read through once
// in chunks, nothing of it kept, so that a disk that does not answer or a
// file that fails to read holds and refuses this call, made on a thread of
// its own, rather than a decoder later; the decoders then read it again,
// from the system's cache, through the same descriptor. A Qt resource is
// read into memory.
Checked<PictureSource> openPictureHere(const QString &fileName, qint64 maxBytes);

// Reads a source front to back in chunks of `chunkBytes`, as a decoder's
// input callback asks for them (libjpeg's source manager, libpng's read
// callback, giflib's input function).
class SourceReader
{
public:
    static constexpr qint64 chunkBytes = 64 * 1024;

    explicit SourceReader(const PictureSource &source) : source(source) {}

    // The bytes from offset() on, up to chunkBytes of them, and offset()
    // past them: valid until the next call; none at the end (or once the
    // file failed to read: failed() says which).
    const QByteArray &next();
    // Up to `most` bytes from offset() into `to`, and offset() past them:
    // the count, short only at the end or on a failure. Small takes (a
    // PNG's chunk headers) are served from one chunk read ahead.
    qint64 take(char *to, qint64 most);
    // Goes `count` bytes further without reading them.
    void skip(qint64 count);
    qint64 offset() const { return at; }
    bool failed() const { return broken; }

private:
    // Reads the chunk at `at` into `chunk`: false at the end or on a failure.
    bool fill();

    PictureSource source;
    QByteArray chunk;
    qint64 chunkAt = 0; // where the chunk's first byte lies in the source
    qint64 at = 0;
    bool broken = false;
};

#endif
