#include "names.h"

namespace names {

namespace {

bool isDropped(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) // C0, DEL and C1
           || (c >= 0x202a && c <= 0x202e)       // embeddings and overrides
           || (c >= 0x2066 && c <= 0x2069)       // isolates
           || c == 0x2028 || c == 0x2029;        // line and paragraph separators
}

} // namespace

QString plainName(const QString &name)
{
    QString plain;
    plain.reserve(name.size());
    for (const QChar c : name) {
        if (!isDropped(c.unicode()))
            plain += c;
    }
    return plain;
}

QString caption(const QString &name)
{
    QString text = name;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString windowTitle(const QString &text)
{
    QString title = text;
    return title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

} // namespace names
