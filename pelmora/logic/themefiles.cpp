#include "logic/themefiles.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>
#include <iterator>

namespace themefiles {

namespace {

// A run of lines of one form: lines first..last.
struct FormRun
{
    int first;
    int last;
    Form form;
};

// Keyboard theme: colours and stops of the gradient targets, their
// background fragments, widths, text colours, border fragments and the
// wallpaper's background, kinds and positions, colour names, the Game Play
// field look, fonts and the Pelmora row.
constexpr FormRun keyboardRuns[] = {
    {1, 2, Form::Marker},         {3, 32, Form::Colour},       {33, 41, Form::Stop},
    {42, 46, Form::Background},   {47, 50, Form::Width},       {51, 60, Form::TextColour},
    {61, 64, Form::Border},       {65, 65, Form::WallpaperBorder}, {66, 66, Form::Background},
    {67, 74, Form::Kind},
    {75, 82, Form::Position},     {83, 118, Form::Colour},     {119, 119, Form::TextColour},
    {120, 120, Form::FieldBorder}, {121, 121, Form::Background}, {122, 123, Form::FontFamily},
    {124, 126, Form::FontName},   {127, 127, Form::FontFamily}, {128, 132, Form::TextColour},
    {133, 133, Form::FontSize},
};

// Paint theme: the paint tables (text colours of the characters and special
// keys, key backgrounds, key borders), the paint switches and gradient
// settings, two widths, the legend colours and home-row marks, fonts and the
// Pelmora row's paint.
constexpr FormRun paintRuns[] = {
    {1, 2, Form::Marker},         {3, 103, Form::TextColour},  {104, 157, Form::Background},
    {158, 211, Form::Border},     {212, 216, Form::Switch},    {217, 218, Form::Kind},
    {219, 219, Form::Width},      {220, 220, Form::Switch},    {221, 222, Form::Position},
    {223, 225, Form::TextColour}, {226, 226, Form::Width},     {227, 228, Form::TextColour},
    {229, 230, Form::FontFamily}, {231, 232, Form::FontName},  {233, 279, Form::TextColour},
    {280, 280, Form::Switch},     {281, 281, Form::FontName},  {282, 282, Form::FontFamily},
    {283, 283, Form::FontSize},
};

// C0, DEL and C1: the control characters are one category.
bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

bool isColour(const QString &text)
{
    static const QRegularExpression keyword(QStringLiteral("^\\s*[A-Za-z]{1,32}\\s*$"));
    static const QRegularExpression hex(QStringLiteral("^\\s*#[0-9A-Fa-f]{3,8}\\s*$"));
    static const QRegularExpression rgb(QStringLiteral(
        "^\\s*rgba?\\(\\s*\\d+(\\.\\d+)?%?\\s*(,\\s*\\d*\\.?\\d+%?\\s*){2,3}\\)\\s*$"));
    return keyword.match(text).hasMatch() || hex.match(text).hasMatch()
        || rgb.match(text).hasMatch();
}

// Nothing in a fragment may load anything, set a property, leave its
// declaration block or hide what follows it: no url(, qproperty-, braces, @,
// backslash or comment.
bool isSafeFragment(const QString &text)
{
    static const QRegularExpression url(QStringLiteral("u\\s*r\\s*l\\s*\\("),
                                        QRegularExpression::CaseInsensitiveOption);
    if (text.contains(QLatin1String("qproperty-"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("/*")))
        return false;
    for (const QChar c : {QLatin1Char('{'), QLatin1Char('}'), QLatin1Char('@'), QLatin1Char('\\')}) {
        if (text.contains(c))
            return false;
    }
    return !url.match(text).hasMatch();
}

// The text cut at every `separator` that stands outside parentheses and
// quotes; whitespace as the separator cuts at every run of it. Nothing when
// a parenthesis or a quote is left open or closed too often.
std::optional<QStringList> splitOutside(const QString &text, QChar separator)
{
    const bool blanks = separator.isSpace();
    QStringList parts;
    QString part;
    int depth = 0;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            if (--depth < 0)
                return std::nullopt;
        } else if (depth == 0 && (blanks ? c.isSpace() : c == separator)) {
            if (!blanks || !part.isEmpty())
                parts << part;
            part.clear();
            continue;
        }
        part += c;
    }
    if (depth != 0 || !quote.isNull())
        return std::nullopt;
    if (!blanks || !part.isEmpty())
        parts << part;
    return parts;
}

// A plain decimal number from `low` to `high`, as the builders write stops
// and gradient coordinates ("0", ".5", "1", "0.35").
bool isNumberIn(const QString &text, double low, double high)
{
    static const QRegularExpression number(QStringLiteral("^(\\d{1,8}(\\.\\d{0,8})?|\\.\\d{1,8})$"));
    if (!number.match(text).hasMatch())
        return false;
    const double value = text.toDouble();
    return value >= low && value <= high;
}

// Whole pixels from 0 to `maximum`: "0px", "1px" .. "99px".
bool isPixelsUpTo(const QString &text, int maximum)
{
    static const QRegularExpression pixels(QStringLiteral("^\\s*(0|[1-9]\\d{0,3})px\\s*$"));
    const QRegularExpressionMatch match = pixels.match(text);
    return match.hasMatch() && match.captured(1).toInt() <= maximum;
}

// A linear or radial gradient as the gradient builders write it: its
// coordinates and stops inside the widget's box (0..1), a radius no smaller
// than the repeating kind's .1, and at most the two stops they write.
bool isGradient(const QString &text)
{
    static const QRegularExpression gradient(
        QStringLiteral("^\\s*q(linear|radial)gradient\\s*\\((.*)\\)\\s*$"));
    static const QRegularExpression setting(QStringLiteral("^\\s*([a-z0-9]+)\\s*:\\s*(.*?)\\s*$"));
    static const QRegularExpression stop(QStringLiteral("^(\\S+)\\s+(.+)$"));
    const QRegularExpressionMatch match = gradient.match(text);
    if (!match.hasMatch())
        return false;
    const bool linear = match.captured(1) == QLatin1String("linear");
    const std::optional<QStringList> arguments = splitOutside(match.captured(2), QLatin1Char(','));
    if (!arguments)
        return false;
    const QStringList coordinates = linear
        ? QStringList{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"), QStringLiteral("y2")}
        : QStringList{QStringLiteral("cx"), QStringLiteral("cy"), QStringLiteral("fx"), QStringLiteral("fy")};
    int stops = 0;
    for (const QString &argument : *arguments) {
        const QRegularExpressionMatch part = setting.match(argument);
        if (!part.hasMatch())
            return false;
        const QString name = part.captured(1);
        const QString value = part.captured(2);
        if (name == QLatin1String("stop")) {
            const QRegularExpressionMatch at = stop.match(value);
            if (++stops > 2 || !at.hasMatch() || !isNumberIn(at.captured(1), 0, 1)
                || !isColour(at.captured(2)))
                return false;
        } else if (coordinates.contains(name)) {
            if (!isNumberIn(value, 0, 1))
                return false;
        } else if (!linear && name == QLatin1String("radius")) {
            if (!isNumberIn(value, 0.1, 1))
                return false;
        } else if (!linear && name == QLatin1String("spread")) {
            if (value != QLatin1String("pad") && value != QLatin1String("repeat")
                && value != QLatin1String("reflect"))
                return false;
        } else {
            return false;
        }
    }
    return stops > 0;
}

bool isPaint(const QString &text)
{
    return isColour(text) || isGradient(text);
}

bool isBorderStyle(const QString &text)
{
    const QString style = text.trimmed();
    return style == QLatin1String("solid") || style == QLatin1String("none");
}

// "none", or a width up to `maximum`, a style and a paint, each at most once,
// in any order.
bool isBorderShorthand(const QString &text, int maximum)
{
    if (text.trimmed() == QLatin1String("none"))
        return true;
    const std::optional<QStringList> words = splitOutside(text, QLatin1Char(' '));
    if (!words || words->isEmpty())
        return false;
    bool width = false, style = false, paint = false;
    for (const QString &word : *words) {
        bool *seen = isPixelsUpTo(word, maximum) ? &width
                     : isBorderStyle(word)       ? &style
                     : isPaint(word)             ? &paint
                                                 : nullptr;
        if (!seen || *seen)
            return false;
        *seen = true;
    }
    return true;
}

template<int Maximum>
bool isBorderOf(const QString &text)
{
    return isBorderShorthand(text, Maximum);
}

template<int Maximum>
bool isWidthOf(const QString &text)
{
    return isPixelsUpTo(text, Maximum);
}

// A family as the font fragment writes it: words of letters, digits, '-' and
// '_', or a name in single or double quotes.
bool isFamily(const QString &text)
{
    static const QRegularExpression bare(
        QStringLiteral("^\\s*[\\p{L}\\p{N}_-]+( [\\p{L}\\p{N}_-]+)*\\s*$"));
    static const QRegularExpression quoted(QStringLiteral("^\\s*('[^']*'|\"[^\"]*\")\\s*$"));
    return bare.match(text).hasMatch() || quoted.match(text).hasMatch();
}

bool isFontSize(const QString &text)
{
    return isPixelsUpTo(text, MaxFontSize) && !isPixelsUpTo(text, 0);
}

using ValueCheck = bool (*)(const QString &);

struct Property
{
    Form form;
    const char *name;
    ValueCheck check;
};

// What each fragment form may declare: the properties the builders write on
// its lines, and the values they write for them.
const Property kProperties[] = {
    {Form::Background, "background-color", isPaint},
    {Form::Border, "border", isBorderOf<MaxBorderWidth>},
    {Form::Border, "border-style", isBorderStyle},
    {Form::Border, "border-width", isWidthOf<MaxBorderWidth>},
    {Form::Border, "border-color", isPaint},
    {Form::WallpaperBorder, "border", isBorderOf<MaxWallpaperBorderWidth>},
    {Form::WallpaperBorder, "border-style", isBorderStyle},
    {Form::WallpaperBorder, "border-width", isWidthOf<MaxWallpaperBorderWidth>},
    {Form::WallpaperBorder, "border-color", isPaint},
    {Form::FieldBorder, "border", isBorderOf<MaxFieldBorderWidth>},
    {Form::FieldBorder, "border-style", isBorderStyle},
    {Form::FieldBorder, "border-width", isWidthOf<MaxFieldBorderWidth>},
    {Form::FieldBorder, "border-color", isPaint},
    {Form::TextColour, "color", isColour},
    {Form::FontFamily, "font-family", isFamily},
    {Form::FontSize, "font-size", isFontSize},
};

// Declarations "name: value;" of the form's properties, each ended by its
// semicolon (doubled semicolons and blanks between them are as written).
bool isFragmentOf(Form form, const QString &text)
{
    if (!isSafeFragment(text))
        return false;
    const std::optional<QStringList> declarations = splitOutside(text, QLatin1Char(';'));
    if (!declarations || !declarations->constLast().trimmed().isEmpty())
        return false;
    for (int i = 0; i + 1 < declarations->size(); ++i) {
        const QString &declaration = declarations->at(i);
        if (declaration.trimmed().isEmpty())
            continue;
        const int colon = declaration.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return false;
        const QString name = declaration.left(colon).trimmed();
        const QString value = declaration.mid(colon + 1);
        const auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                        [&](const Property &p) {
                                            return p.form == form && name == QLatin1String(p.name);
                                        });
        if (known == std::end(kProperties) || !known->check(value))
            return false;
    }
    return true;
}

QString oneLine(QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

} // namespace

int lineCount(Kind kind)
{
    return kind == Kind::Keyboard ? 133 : 283;
}

Form lineForm(Kind kind, int line)
{
    if (kind == Kind::Keyboard) {
        for (const FormRun &run : keyboardRuns) {
            if (line >= run.first && line <= run.last)
                return run.form;
        }
    } else {
        for (const FormRun &run : paintRuns) {
            if (line >= run.first && line <= run.last)
                return run.form;
        }
    }
    return Form::Marker;
}

QString themeMarker(Kind kind)
{
    return kind == Kind::Keyboard ? QStringLiteral("0") : QStringLiteral("1");
}

QString layoutMarker()
{
    return QStringLiteral("2");
}

bool isFragment(Form form)
{
    switch (form) {
    case Form::Background:
    case Form::Border:
    case Form::WallpaperBorder:
    case Form::FieldBorder:
    case Form::TextColour:
    case Form::FontFamily:
    case Form::FontSize:
        return true;
    default:
        return false;
    }
}

bool acceptsText(Form form, const QString &text)
{
    if (hasControlCharacter(text) || text.size() > MaxLineLength)
        return false;
    static const QRegularExpression kind(QStringLiteral("^[0-5]$"));
    static const QRegularExpression position(QStringLiteral("^([0-9]|10)$"));
    static const QRegularExpression width(QStringLiteral("^([0-9]|[1-9][0-9])$"));
    static const QRegularExpression onOff(QStringLiteral("^[01]$"));
    switch (form) {
    case Form::Marker:
        return true;
    case Form::Colour:
        return isColour(text);
    case Form::Stop:
        // The builders put it into a gradient as it is.
        return isNumberIn(text, 0, 1);
    case Form::Kind:
        return kind.match(text).hasMatch();
    case Form::Position:
        return position.match(text).hasMatch();
    case Form::Width:
        return width.match(text).hasMatch();
    case Form::Switch:
        return onOff.match(text).hasMatch();
    case Form::Background:
    case Form::Border:
    case Form::WallpaperBorder:
    case Form::FieldBorder:
    case Form::TextColour:
    case Form::FontFamily:
    case Form::FontSize:
        return isFragmentOf(form, text);
    case Form::FontName:
        return isSafeFragment(text);
    }
    return false;
}

QByteArray writeTheme(Kind kind, const QStringList &values)
{
    QByteArray bytes;
    bytes.reserve(kind == Kind::Keyboard ? 8 * 1024 : 24 * 1024);
    const int count = lineCount(kind);
    for (int line = 1; line <= count; ++line) {
        QString value;
        if (line == 1)
            value = themeMarker(kind);
        else if (line == 2)
            value = layoutMarker();
        else
            value = oneLine(values.value(line - 1));
        bytes += value.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

ReadResult readTheme(Kind kind, const QByteArray &bytes)
{
    ReadResult result;
    const int count = lineCount(kind);
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");

    // Split into at most `count` lines without copying the rest of the file.
    int start = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    std::vector<std::optional<QString>> lines(static_cast<size_t>(count));
    int line = 0;
    while (line < count && start < bytes.size()) {
        int end = bytes.indexOf('\n', start);
        const bool lastLine = end < 0;
        if (lastLine)
            end = bytes.size();
        int textEnd = end;
        if (textEnd > start && bytes.at(textEnd - 1) == '\r')
            --textEnd;
        QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
        const QString text = utf8->toUnicode(bytes.constData() + start, textEnd - start, &state);
        if (state.invalidChars == 0 && state.remainingChars == 0
            && acceptsText(lineForm(kind, line + 1), text))
            lines[size_t(line)] = text;
        ++line;
        start = end + 1;
    }

    const QString first = lines[0].value_or(QString());
    const QString second = lines[1].value_or(QString());
    if (second != layoutMarker() || !lines[1])
        result.verdict = Verdict::NotOurLayout;
    else if (first != themeMarker(kind) || !lines[0])
        result.verdict = Verdict::NotThisTheme;
    else {
        result.verdict = Verdict::Read;
        result.lines = std::move(lines);
    }
    return result;
}

} // namespace themefiles
