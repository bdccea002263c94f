#ifndef SETTINGSFILE_H
#define SETTINGSFILE_H

// The program's small line files from and to their bytes: "./default
// settings.txt" (two lines, the default layout's line-1 name and the custom
// layout's name) and, through the same rules, the custom layout files.
//
// Reading goes in two steps that every such file shares: the bytes become
// text (decodeText, which also decides whether the bytes are one of our
// files at all), and the text becomes its first lines (firstLines). Writing
// is the reverse (encodeLines). The windows read and write the files'
// bytes through filebytes.h, reading at most maxFileBytes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace settingsfile {

// A real file is a few hundred bytes; anything larger is not one of ours,
// and a window reads no more than this (plus one byte to see it is larger).
constexpr qint64 maxFileBytes = 1024 * 1024;

// No line we write is longer than 20 units; a read line is cut to this many,
// so a huge line costs nothing further on.
constexpr int maxLineLength = 64;

// The text of a file's bytes. A byte order mark (FF FE, FE FF, EF BB BF)
// names the encoding and is not part of the text; marks (U+FEFF) at the
// start of the text are dropped too, so a first line never starts with one.
// Without a mark, bytes with no zero byte are UTF-8 (ours always hold a zero
// byte), and bytes with one are UTF-16 little endian when their line ends
// show it beyond doubt: CR or LF units (a zero high byte), and either every
// line end CR LF, as the program writes them, or no CR or LF byte inside any
// other unit and a zero byte beside the line ends' (a UTF-8 or Latin-1 text
// with a stray zero byte, read two bytes at a time, has its other line ends
// inside units, and no zero byte but the stray one). Nothing when the bytes
// cannot be one of our files: more than maxFileBytes bytes, not valid UTF-8
// without a mark and without a zero byte (a Latin-1 text), UTF-16 without a
// mark whose line ends are in doubt (big endian among them), or a text
// holding U+0000 or half a surrogate pair. No bytes are the empty text.
std::optional<QString> decodeText(const QByteArray &bytes);

// The lines of a text, one after another. A line ends at LF, at CR LF or at
// a CR alone, so files from any system read alike, also with their line ends
// mixed; the CRs right before an LF all belong to its line end (CR CR LF is
// one line end, as a CR LF passed again through a text-mode write gives).
// No line holds a CR or an LF. The text after the last line end is the last
// line, empty when the text ends with a line end.
class LineSplitter
{
public:
    explicit LineSplitter(const QString &text) : text(text) {}
    // The next line is text[start, end); false after the last one.
    bool next(int *start, int *end);
    // Whether the line next() gave last was ended by a line end.
    bool lineEnded() const { return ended; }

private:
    const QString &text;
    int pos = 0;
    int loneCrsEnd = -1; // a run of CRs seen to end without an LF, each a line end
    bool ended = false;
};

// The first `count` lines of a text (LineSplitter): a missing line is empty,
// a line is cut to maxLineLength units (never between the two halves of a
// pair), and lines after `count` are ignored.
QStringList firstLines(const QString &text, int count);

// The bytes of lines as we write them: UTF-16 little endian, CR LF after
// every line (the last one included), no byte order mark unless the bytes
// would otherwise start like a big-endian or UTF-8 mark.
QByteArray encodeLines(const QStringList &lines);

// The text with every U+0000 and every half of a surrogate pair that has no
// other half removed: what a field may pass on to the row or to a file.
QString wholeCharacters(const QString &text);

// At most `units` UTF-16 units of the text, one fewer when the cut would
// split a surrogate pair.
QString cutUnits(const QString &text, int units);

// What the default settings file names.
struct DefaultSettings
{
    QString layoutName; // line 1: the default layout's line-1 name, e.g. "Dayi"
    QString customName; // line 2: the custom layout's name
};

// The two names in the bytes of a default settings file, as plain names
// (names.h), or nothing ("does not open") when the bytes are not a settings
// file. An empty file is a file: both names empty.
std::optional<DefaultSettings> readDefaultSettings(const QByteArray &bytes);

// The bytes of a default settings file naming these two, as plain names.
QByteArray writeDefaultSettings(const DefaultSettings &settings);

} // namespace settingsfile

#endif
