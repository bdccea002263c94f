#include "settingsfile.h"

#include "names.h"

#include <QTextCodec>

#include <algorithm>

namespace settingsfile {

namespace {

// UTF-16 units from bytes, two at a time; nothing for an odd count (a cut
// file is not one of ours).
std::optional<QString> utf16Text(const char *data, int size, bool bigEndian)
{
    if (size % 2)
        return std::nullopt;
    QString text(size / 2, Qt::Uninitialized);
    QChar *out = text.data();
    const auto *in = reinterpret_cast<const uchar *>(data);
    for (int i = 0; i < size; i += 2) {
        const ushort unit = bigEndian ? ushort(in[i] << 8 | in[i + 1])
                                      : ushort(in[i + 1] << 8 | in[i]);
        *out++ = QChar(unit);
    }
    return text;
}

std::optional<QString> utf8Text(const char *data, int size)
{
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForMib(106)->toUnicode(data, size, &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return std::nullopt;
    return text;
}

// Our files hold whole characters only: no U+0000, no half of a pair.
bool holdsWholeCharacters(const QString &text)
{
    const int n = text.size();
    const QChar *c = text.constData();
    for (int i = 0; i < n; ++i) {
        const ushort u = c[i].unicode();
        if (u == 0)
            return false;
        if (QChar::isHighSurrogate(u)) {
            if (i + 1 < n && QChar::isLowSurrogate(c[i + 1].unicode())) {
                ++i;
                continue;
            }
            return false;
        }
        if (QChar::isLowSurrogate(u))
            return false;
    }
    return true;
}

// Whether units read from bytes without a mark show UTF-16 line ends beyond
// doubt (decodeText). Every line end CR LF, as the program writes them, does:
// a text in an 8-bit encoding holds "0D 00 0A 00" only by design. Lone CRs or
// LFs do when the bytes hold no 8-bit line end besides (no CR or LF byte in
// another unit) and a zero byte of a character besides those of the line ends.
bool showsUtf16LineEnds(const QString &units)
{
    const int n = units.size();
    const QChar *c = units.constData();
    bool lineEnd = false;
    bool onlyCrLf = true;
    bool endByteInside = false;
    bool zeroBesideLineEnds = false;
    for (int i = 0; i < n; ++i) {
        const ushort u = c[i].unicode();
        if (u == '\n' || u == '\r') {
            lineEnd = true;
            if (u == '\n' ? i == 0 || c[i - 1] != QLatin1Char('\r')
                          : i + 1 == n || (c[i + 1] != QLatin1Char('\r') && c[i + 1] != QLatin1Char('\n')))
                onlyCrLf = false;
            continue;
        }
        const uchar low = uchar(u & 0xff);
        const uchar high = uchar(u >> 8);
        if (low == '\n' || low == '\r' || high == '\n' || high == '\r')
            endByteInside = true;
        if (low == 0 || high == 0)
            zeroBesideLineEnds = true;
    }
    return lineEnd && (onlyCrLf || (!endByteInside && zeroBesideLineEnds));
}

} // namespace

std::optional<QString> decodeText(const QByteArray &bytes)
{
    if (bytes.size() > maxFileBytes)
        return std::nullopt;
    const char *data = bytes.constData();
    const int size = bytes.size();
    std::optional<QString> text;
    if (bytes.startsWith("\xff\xfe")) {
        text = utf16Text(data + 2, size - 2, false);
    } else if (bytes.startsWith("\xfe\xff")) {
        text = utf16Text(data + 2, size - 2, true);
    } else if (bytes.startsWith("\xef\xbb\xbf")) {
        text = utf8Text(data + 3, size - 3);
    } else if (!bytes.contains('\0')) {
        // Our UTF-16 files always hold a zero byte (every line end has two):
        // bytes without one are UTF-8 or not ours, whatever their count. A
        // Latin-1 text is never read as UTF-16.
        text = utf8Text(data, size);
    } else {
        // Without a mark, UTF-16 is believed only with its line ends beyond
        // doubt: big-endian units, the zero bytes of a file of another kind,
        // or a text in an 8-bit encoding with a stray zero byte read as
        // little endian do not show them.
        text = utf16Text(data, size, false);
        if (text && !showsUtf16LineEnds(*text))
            return std::nullopt;
    }
    if (!text || !holdsWholeCharacters(*text))
        return std::nullopt;
    // A byte order mark written more than once counts once: a first line
    // starting with one would not read back from a file written without a
    // mark.
    int start = 0;
    while (start < text->size() && text->at(start) == QChar(0xFEFF))
        ++start;
    text->remove(0, start);
    return text;
}

bool LineSplitter::next(int *start, int *end)
{
    const int n = text.size();
    if (pos > n)
        return false;
    *start = pos;
    for (int i = pos; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n')) {
            *end = i;
            pos = i + 1;
            ended = true;
            return true;
        }
        if (c != QLatin1Char('\r'))
            continue;
        *end = i;
        ended = true;
        // A run of CRs is looked through once: with an LF after it, the run
        // and the LF are one line end; without, each CR is one.
        if (i >= loneCrsEnd) {
            int after = i;
            while (after < n && text.at(after) == QLatin1Char('\r'))
                ++after;
            if (after < n && text.at(after) == QLatin1Char('\n')) {
                pos = after + 1;
                return true;
            }
            loneCrsEnd = after;
        }
        pos = i + 1;
        return true;
    }
    *end = n;
    pos = n + 1;
    ended = false;
    return true;
}

QStringList firstLines(const QString &text, int count)
{
    QStringList lines;
    lines.reserve(count);
    LineSplitter splitter(text);
    int start = 0;
    int end = 0;
    for (int i = 0; i < count; ++i) {
        if (!splitter.next(&start, &end)) {
            lines << QString();
            continue;
        }
        // Only the start of a long line matters: one unit past the cut
        // tells whether the cut would split a pair.
        lines << cutUnits(text.mid(start, qMin(end - start, maxLineLength + 1)), maxLineLength);
    }
    return lines;
}

QByteArray encodeLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        for (const QChar c : line + QStringLiteral("\r\n")) {
            bytes.append(char(c.unicode() & 0xff));
            bytes.append(char(c.unicode() >> 8));
        }
    }
    // Bytes starting FE FF (a first unit U+FFFE) or EF BB BF would read back
    // as a big-endian or UTF-8 file: only then a little-endian mark goes
    // first, so every text reads back as written.
    if (bytes.startsWith("\xfe\xff") || bytes.startsWith("\xef\xbb\xbf"))
        bytes.prepend("\xff\xfe");
    return bytes;
}

QString wholeCharacters(const QString &text)
{
    if (holdsWholeCharacters(text))
        return text;
    QString kept;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += text.at(++i);
        } else if (c.unicode() != 0 && !c.isSurrogate()) {
            kept += c;
        }
    }
    return kept;
}

QString cutUnits(const QString &text, int units)
{
    if (text.size() <= units)
        return text;
    if (units > 0 && text.at(units - 1).isHighSurrogate() && text.at(units).isLowSurrogate())
        --units;
    return text.left(qMax(units, 0));
}

std::optional<DefaultSettings> readDefaultSettings(const QByteArray &bytes)
{
    const std::optional<QString> text = decodeText(bytes);
    if (!text)
        return std::nullopt;
    const QStringList lines = firstLines(*text, 2);
    // A plain name holds no mark (U+FEFF): the first name never starts with
    // one, also when the characters a plain name drops stood before one.
    return DefaultSettings{names::plainName(lines.at(0)), names::plainName(lines.at(1))};
}

QByteArray writeDefaultSettings(const DefaultSettings &settings)
{
    return encodeLines({names::plainName(wholeCharacters(settings.layoutName)),
                        names::plainName(wholeCharacters(settings.customName))});
}

} // namespace settingsfile
