#include "names.h"

namespace names {

namespace {

// Combining marks kept on one letter. Real writing stacks few: Vietnamese
// two, pointed Hebrew with a cantillation mark three, a Tibetan stack of
// subjoined letters with its vowel four. A pile of more only climbs out of
// the label over the text around it.
constexpr int MaxMarksPerLetter = 4;

bool isDropped(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) // C0, DEL and C1
           || c == 0x200e || c == 0x200f || c == 0x061c // direction marks
           || (c >= 0x202a && c <= 0x202e)       // embeddings and overrides
           || (c >= 0x2066 && c <= 0x2069)       // isolates
           || c == 0x2028 || c == 0x2029;        // line and paragraph separators
}

bool isCombiningMark(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

} // namespace

QString plainName(const QString &name)
{
    QString plain;
    plain.reserve(name.size());
    int marks = 0; // on the letter before them
    const int n = name.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = name.at(i);
        if (isDropped(c.unicode()))
            continue;
        // Marks beyond the first plane count too: a character is taken whole.
        const bool pair = c.isHighSurrogate() && i + 1 < n && name.at(i + 1).isLowSurrogate();
        const uint code = pair ? QChar::surrogateToUcs4(c, name.at(i + 1)) : c.unicode();
        const QChar::Category category = QChar::category(code);
        if (isCombiningMark(category)) {
            if (++marks > MaxMarksPerLetter) {
                i += pair ? 1 : 0;
                continue;
            }
        } else if (category != QChar::Other_Format) {
            // A joiner or another invisible format character is no letter
            // of its own: the marks after it still pile on the letter before.
            marks = 0;
        }
        plain += c;
        if (pair)
            plain += name.at(++i);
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
