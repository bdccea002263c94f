#ifndef LONGLINEFILES_H
#define LONGLINEFILES_H

// Default settings files at the largest size the program reads, whose lines
// are costly to lay out: letters under combining accents, and right-to-left
// words mixed with left-to-right ones and bidirectional controls. Shared by
// the test that checks the line cut and the benchmark that times the start.

#include "logic/settingsfile.h"

#include <QString>

namespace longlinefiles {

// `pattern` repeated to `units` UTF-16 units.
inline QString repeated(const QString &pattern, int units)
{
    QString text;
    text.reserve(units);
    while (text.size() < units)
        text += pattern;
    text.truncate(units);
    return text;
}

inline QString combiningAccents()
{
    return QString::fromUtf8("a\u0301e\u0308\u0301o\u0302\u0323u\u0300y\u0303\u0327");
}

inline QString rightToLeftMix()
{
    return QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd abc \u0645\u0631\u062d\u0628\u0627 12 "
                             "\u202e\u05d0\u05d1\u202c \u200f(x)\u200e ");
}

// The units a first line may take so that the whole file is exactly the
// largest size read: UTF-16, CR LF after both lines, `second` on line 2.
inline int firstLineUnits(const QString &second)
{
    return int(settingsfile::maxFileBytes / 2) - 2 - second.size() - 2;
}

// A file of exactly the largest size read whose first line is the pattern
// repeated; line 2 holds `second`. Encoded as the program encodes its lines,
// though its own writer would drop the bidirectional controls.
inline QByteArray hugeFirstLine(const QString &pattern, const QString &second)
{
    return settingsfile::encodeLines({repeated(pattern, firstLineUnits(second)), second});
}

// The same with "Custom" on line 1 and the pattern on line 2.
inline QByteArray hugeSecondLine(const QString &pattern)
{
    const QString first = QStringLiteral("Custom");
    return settingsfile::encodeLines({first, repeated(pattern, firstLineUnits(first))});
}

} // namespace longlinefiles

#endif
