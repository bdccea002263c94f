#include "names.h"

namespace names {

namespace {

// Combining marks kept on one letter. Real writing stacks few: Vietnamese
// two, pointed Hebrew with a cantillation mark three, a Tibetan stack of
// subjoined letters with its vowel four. A pile of more only climbs out of
// the label over the text around it.
constexpr int MaxMarksPerLetter = 4;

bool isDropped(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) // C0, DEL and C1
           || c == 0x200e || c == 0x200f || c == 0x061c // direction marks
           || (c >= 0x202a && c <= 0x202e)       // embeddings and overrides
           || (c >= 0x2066 && c <= 0x2069)       // isolates
           || c == 0x2028 || c == 0x2029         // line and paragraph separators
           // Characters that draw nothing: the zero-width space, the word
           // joiner and the zero-width no-break space (a byte order mark)...
           || c == 0x200b || c == 0x2060 || c == 0xfeff
           // ...the Hangul fillers, letters with no shape (twenty of them
           // make a name that looks empty)...
           || c == 0x115f || c == 0x1160 || c == 0x3164 || c == 0xffa0
           // ...and the tag characters.
           || (c >= 0xe0000 && c <= 0xe007f);
}

// The zero-width non-joiner and joiner: Persian, the Indic scripts and
// emoji sequences need them between the characters they join or part.
bool isJoiner(char32_t c)
{
    return c == 0x200c || c == 0x200d;
}

// Whether a character shows something a joiner can join or part: not a
// blank and not an invisible format character (another joiner included).
bool shows(char32_t c)
{
    return !QChar::isSpace(c) && QChar::category(c) != QChar::Other_Format;
}

bool isCombiningMark(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

// The character at i: its code point and its number of units.
char32_t codePointAt(const QString &text, int i, int *units)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    *units = 1;
    return c.unicode();
}

// The name without the dropped characters and with the marks on each
// letter cut to MaxMarksPerLetter; joiners all kept.
QString withoutDropped(const QString &name)
{
    QString kept;
    kept.reserve(name.size());
    int marks = 0; // on the letter before them
    for (int i = 0, units = 1; i < name.size(); i += units) {
        // A character is taken whole: marks and tags beyond the first
        // plane count too.
        const char32_t code = codePointAt(name, i, &units);
        if (isDropped(code))
            continue;
        const QChar::Category category = QChar::category(code);
        if (isCombiningMark(category)) {
            if (++marks > MaxMarksPerLetter)
                continue;
        } else if (category != QChar::Other_Format) {
            // A joiner or another invisible format character is no letter
            // of its own: the marks after it still pile on the letter before.
            marks = 0;
        }
        kept += name.midRef(i, units);
    }
    return kept;
}

} // namespace

QString plainName(const QString &name)
{
    const QString kept = withoutDropped(name);
    // A joiner stays only between two characters that show, once the
    // dropped characters are gone: at either end, beside a blank or beside
    // another joiner it joins nothing and only hides in the name (a run of
    // joiners between two letters keeps one).
    QString plain;
    plain.reserve(kept.size());
    bool lastShows = false; // of the last character kept
    for (int i = 0, units = 1; i < kept.size(); i += units) {
        const char32_t code = codePointAt(kept, i, &units);
        if (isJoiner(code)) {
            int nextUnits = 0;
            if (!lastShows || i + 1 >= kept.size() || !shows(codePointAt(kept, i + 1, &nextUnits)))
                continue;
        } else {
            lastShows = shows(code);
        }
        plain += kept.midRef(i, units);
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
