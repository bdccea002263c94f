#include "names.h"

namespace names {

namespace {

// Combining marks kept on one letter. Real writing stacks few: Vietnamese
// two, pointed Hebrew with a cantillation mark three, a Tibetan stack of
// subjoined letters with its vowel four. A pile of more only climbs out of
// the label over the text around it.
constexpr int MaxMarksPerLetter = 4;

// The zero-width non-joiner and joiner: Persian, the Indic scripts and
// emoji sequences need them between the characters they join or part.
bool isJoiner(char32_t c)
{
    return c == 0x200c || c == 0x200d;
}

// A format character (Unicode category Cf): the direction marks and the
// bidirectional controls, the zero-width space, the word joiner, the
// invisible operators, the soft hyphen, the byte order mark, the
// interlinear annotation marks, the tags and the rest. None draws a shape
// of its own; some move, hide or reorder what a label shows. The ones
// Unicode gave the category after the version Qt's tables follow are named.
bool isFormat(char32_t c)
{
    return QChar::category(c) == QChar::Other_Format
           || c == 0x0890 || c == 0x0891          // Arabic pound and piastre marks above
           || (c >= 0x13439 && c <= 0x1343f);     // Egyptian hieroglyph format controls
}

// The characters that take room and draw nothing, though Unicode calls them
// letters or symbols: twenty of them make a name that looks empty.
bool isBlankFiller(char32_t c)
{
    return c == 0x115f || c == 0x1160             // Hangul choseong and jungseong fillers
           || c == 0x3164 || c == 0xffa0          // Hangul filler, halfwidth Hangul filler
           || c == 0x2800                         // Braille pattern blank
           || c == 0x16fe4                        // Khitan small script filler
           || c == 0x1d159;                       // musical symbol null notehead
}

bool isDropped(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f)  // C0, DEL and C1
           || c == 0x2028 || c == 0x2029          // line and paragraph separators
           || (isFormat(c) && !isJoiner(c))       // the joiners are weighed apart
           || (c >= 0xe0000 && c <= 0xe007f)      // the tag block, unassigned ones too
           || isBlankFiller(c);
}

// Whether a character shows something a joiner can join or part: not a
// blank and not a format character (another joiner, once the others are gone).
bool shows(char32_t c)
{
    return !QChar::isSpace(c) && !isFormat(c);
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

// The marks that change the character before them and draw nothing of
// their own: the combining grapheme joiner, the Khmer inherent vowels, the
// Mongolian and the other variation selectors.
bool isInvisibleMark(char32_t c)
{
    return c == 0x034f || c == 0x17b4 || c == 0x17b5 || (c >= 0x180b && c <= 0x180d)
           || c == 0x180f || (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0xe0100 && c <= 0xe01ef);
}

// Whether something in the text shows: a character that is neither a blank,
// nor a joiner, nor an invisible mark.
bool showsSomething(const QString &text)
{
    for (int i = 0, units = 1; i < text.size(); i += units) {
        const char32_t code = codePointAt(text, i, &units);
        if (shows(code) && !isInvisibleMark(code))
            return true;
    }
    return false;
}

bool isCombiningMark(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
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
        } else if (!isJoiner(code)) {
            // A joiner is no letter of its own: the marks after it still
            // pile on the letter before.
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
    // A name with nothing that shows is the empty name, and goes where an
    // empty name goes.
    return showsSomething(plain) ? plain : QString();
}

bool showsAsFileName(const QString &stem)
{
    QString shown = plainName(stem);
    shown.remove(QLatin1Char('.'));
    // Dots gone, blanks and joiners left between them show nothing either.
    return !plainName(shown).isEmpty();
}

QString visibleFileName(const QString &path, const QString &suffix, const QString &fallback)
{
    const int start = path.lastIndexOf(QLatin1Char('/')) + 1;
    QStringRef file = path.midRef(start);
    if (file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
        return path;
    const QString dotSuffix = QLatin1Char('.') + suffix;
    if (!suffix.isEmpty() && file.endsWith(dotSuffix, Qt::CaseInsensitive))
        file.chop(dotSuffix.size());
    if (showsAsFileName(file.toString()))
        return path;
    return path.left(start) + fallback;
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
