#ifndef SETTINGSFILE_H
#define SETTINGSFILE_H

// Reading the program's small text files from their bytes: "./default
// settings.txt" (two lines, the default layout's line-1 name and the custom
// layout's name). The windows do the file I/O (a regular file of at most
// MaxFileSize bytes) and hand the bytes here.
//
// Reading goes in two steps that every such file shares: the bytes become
// text (decodeText, which also decides whether the bytes are one of our
// files at all), and the text becomes its first lines (firstLines).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace settingsfile {

// A real settings file is a few bytes; anything larger is not one of ours,
// and a window reads no more than this (plus one byte to see it is larger).
constexpr qint64 MaxFileSize = 1024 * 1024;

// The text of a file's bytes: UTF-16 little endian unless a byte order mark
// (FF FE, FE FF, EF BB BF) says otherwise; a mark is not part of the text.
// Nothing when the bytes cannot be one of our files (more than MaxFileSize).
std::optional<QString> decodeText(const QByteArray &bytes);

// The first `count` lines of a text: lines end at LF, a CR right before the
// LF (or ending the text) is not part of the line, a missing line is empty,
// and lines after `count` are ignored.
QStringList firstLines(const QString &text, int count);

// What the default settings file names.
struct DefaultSettings
{
    QString layoutName; // line 1: the default layout's line-1 name, e.g. "Dayi"
    QString customName; // line 2: the custom layout's name
};

// The two names in the bytes of a default settings file, or nothing ("not
// found") when the bytes are not a settings file. An empty file is a file:
// both names empty.
std::optional<DefaultSettings> readDefaultSettings(const QByteArray &bytes);

} // namespace settingsfile

#endif
