#include "logic/themefiles.h"

#include <QRegularExpression>
#include <QTextCodec>

namespace themefiles {

namespace {

// A run of lines of one form: lines first..last.
struct FormRun
{
    int first;
    int last;
    Form form;
};

// Keyboard theme: colours and stops of the gradient targets, their fragments,
// widths, text colours, kinds and positions, colour names, the Game Play
// field look, fonts and the Pelmora row.
constexpr FormRun keyboardRuns[] = {
    {1, 2, Form::Marker},      {3, 32, Form::Colour},     {33, 41, Form::Stop},
    {42, 46, Form::Fragment},  {47, 50, Form::Width},     {51, 66, Form::Fragment},
    {67, 74, Form::Kind},      {75, 82, Form::Position},  {83, 118, Form::Colour},
    {119, 123, Form::Fragment}, {124, 126, Form::FontName}, {127, 133, Form::Fragment},
};

// Paint theme: the paint tables, the paint switches and gradient settings,
// two widths, the legend colours, fonts and the Pelmora row's paint.
constexpr FormRun paintRuns[] = {
    {1, 2, Form::Marker},       {3, 211, Form::Fragment},  {212, 216, Form::Switch},
    {217, 218, Form::Kind},     {219, 219, Form::Width},   {220, 220, Form::Switch},
    {221, 222, Form::Position}, {223, 225, Form::Fragment}, {226, 226, Form::Width},
    {227, 230, Form::Fragment}, {231, 232, Form::FontName}, {233, 279, Form::Fragment},
    {280, 280, Form::Switch},   {281, 281, Form::FontName}, {282, 283, Form::Fragment},
};

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

bool isColour(const QString &text)
{
    static const QRegularExpression keyword(QStringLiteral("^\\s*[A-Za-z]+\\s*$"));
    static const QRegularExpression hex(QStringLiteral("^\\s*#[0-9A-Fa-f]{3,8}\\s*$"));
    static const QRegularExpression rgb(QStringLiteral(
        "^\\s*rgba?\\(\\s*\\d+(\\.\\d+)?%?\\s*(,\\s*\\d*\\.?\\d+%?\\s*){2,3}\\)\\s*$"));
    return keyword.match(text).hasMatch() || hex.match(text).hasMatch()
        || rgb.match(text).hasMatch();
}

// A fragment may not load anything, set a property or leave its declaration
// block: no url(, qproperty-, braces, @ or backslash.
bool isSafeFragment(const QString &text)
{
    static const QRegularExpression url(QStringLiteral("u\\s*r\\s*l\\s*\\("),
                                        QRegularExpression::CaseInsensitiveOption);
    if (text.contains(QLatin1String("qproperty-"), Qt::CaseInsensitive))
        return false;
    for (const QChar c : {QLatin1Char('{'), QLatin1Char('}'), QLatin1Char('@'), QLatin1Char('\\')}) {
        if (text.contains(c))
            return false;
    }
    return !url.match(text).hasMatch();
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

bool acceptsText(Form form, const QString &text)
{
    if (hasControlCharacter(text))
        return false;
    static const QRegularExpression stop(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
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
        return stop.match(text).hasMatch();
    case Form::Kind:
        return kind.match(text).hasMatch();
    case Form::Position:
        return position.match(text).hasMatch();
    case Form::Width:
        return width.match(text).hasMatch();
    case Form::Switch:
        return onOff.match(text).hasMatch();
    case Form::Fragment:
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
