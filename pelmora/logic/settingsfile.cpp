#include "settingsfile.h"

#include <QTextCodec>

namespace settingsfile {

std::optional<QString> decodeText(const QByteArray &bytes)
{
    if (bytes.size() > MaxFileSize)
        return std::nullopt;
    QTextCodec *codec = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForName("UTF-16LE"));
    QString text = codec->toUnicode(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text;
}

QStringList firstLines(const QString &text, int count)
{
    QStringList lines;
    int from = 0;
    for (int i = 0; i < count; ++i) {
        if (from > text.size()) {
            lines << QString();
            continue;
        }
        int end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        QString line = text.mid(from, end - from);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines << line;
        from = end + 1;
    }
    return lines;
}

std::optional<DefaultSettings> readDefaultSettings(const QByteArray &bytes)
{
    const std::optional<QString> text = decodeText(bytes);
    if (!text)
        return std::nullopt;
    const QStringList lines = firstLines(*text, 2);
    return DefaultSettings{lines.at(0), lines.at(1)};
}

} // namespace settingsfile
