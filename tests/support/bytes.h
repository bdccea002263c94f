#ifndef BYTES_H
#define BYTES_H

// Bytes as the program's files hold them: text in UTF-16 of either order,
// binary fields of either order, and whole files written and read back.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

// The text's UTF-16 units, low byte first (no byte order mark).
inline QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// The text's UTF-16 units, high byte first (no byte order mark).
inline QByteArray utf16be(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

// A 16-bit and a 32-bit field, little-endian.
inline QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    b[0] = char(v & 0xff);
    b[1] = char((v >> 8) & 0xff);
    return b;
}

inline QByteArray le32(quint32 v)
{
    return le16(int(v & 0xffff)) + le16(int(v >> 16));
}

// A 16-bit and a 32-bit field, big-endian (JPEG, PNG).
inline QByteArray be16(int v)
{
    return QByteArray(1, char((v >> 8) & 0xff)) + char(v & 0xff);
}

inline QByteArray be32(quint32 v)
{
    return be16(int(v >> 16)) + be16(int(v & 0xffff));
}

// Replaces the file with the bytes; the test fails when not all were written.
inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The file's bytes; none when it does not open.
inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#endif
