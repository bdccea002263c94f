// A font family name of any characters, put into a style sheet: the fragment
// holds no backslash, Qt's own style-sheet parser reads the sheet (the
// declaration after the name still applies), and the family reads back as
// given, less the characters the quoting drops.

#include "logic/stylefragments.h"

#include <QApplication>
#include <QLabel>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QLabel *label()
{
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quiet);
        static int argc = 1;
        static char name[] = "fontname";
        static char *argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    Q_UNUSED(app);
    static QLabel *label = new QLabel;
    return label;
}

void fail(const char *what, const QString &css)
{
    std::fprintf(stderr, "%s: %s\n", what, css.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The bytes are UTF-16 code units: any QChar, lone surrogates included.
    if (size > 512)
        return 0;
    const QString family(reinterpret_cast<const QChar *>(data), int(size / 2));

    const QString css = stylefragments::fontFamilyCss(family);
    if (css.contains(QLatin1Char('\\')))
        fail("backslash in the fragment", css);
    QString expected;
    for (const QChar c : family) {
        const bool dropped = c == QLatin1Char('\\') || c.category() == QChar::Other_Control
                             || (c == QLatin1Char('"') && family.contains(QLatin1Char('\'')));
        if (!dropped)
            expected += c;
    }

    QLabel *l = label();
    l->setStyleSheet(css + QStringLiteral("color: red;"));
    l->ensurePolished();
    if (l->palette().color(QPalette::WindowText) != QColor(Qt::red))
        fail("sheet does not parse", css);
    if (!expected.isEmpty() && l->font().family() != expected)
        fail("family reads back changed", css);
    l->setStyleSheet(QString());
    return 0;
}
