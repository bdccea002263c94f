#include "fonts.h"

#include "compiledresources.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QSet>

namespace {

// The program's own symbol fonts (tools/make-symbol-fonts draws them). Each
// holds only the glyphs the forms show, at the letters the forms write.
const char *const kOwnFonts[] = {
    ":/fonts/PelmoraSigns.ttf",
    ":/fonts/PelmoraSignsTwo.ttf",
    ":/fonts/PelmoraArrows.ttf",
    ":/fonts/PelmoraWebSigns.ttf",
};

// Fonts that a Debian package installs where fontconfig does not look: Wine's
// Tahoma (package fonts-wine) has the metrics of the Windows dialog font.
// Registered when present.
const char *const kLooseFonts[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

QStringList list(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *name : names)
        out << QString::fromLatin1(name);
    return out;
}

std::vector<FontStandIn> makeTable()
{
    // The dialog font of Windows is Tahoma; when Wine's copy is missing, the
    // narrowest sans that keeps the captions inside their boxes.
    const QStringList dialog = list({"Tahoma", "DejaVu Sans Condensed", "Nimbus Sans", "Noto Sans"});
    // Japanese interface fonts: their Latin letters are a plain sans; the
    // Japanese characters come from fontconfig's fallback (Droid Sans
    // Fallback) where the first family lacks them.
    const QStringList cjk = list({"Noto Sans CJK JP", "Noto Sans"});
    const QStringList script = list({"Z003"});
    const QStringList titling = list({"Noto Serif Display", "Noto Serif"});
    const QStringList heavySerif = list({"C059", "URW Bookman", "Noto Serif"});
    const QStringList bookSerif = list({"P052", "Noto Serif"});
    return {
        // Symbol families: the program's own drawings of the glyphs the
        // captions stand for. The random walk buttons name "Webdings " with a
        // trailing blank, and Qt keeps the blank in the name it substitutes;
        // "Webdings" without it names only the fonts panel's sample of the
        // word "Fonts", which keeps its letters in the default font (we draw
        // no Webdings alphabet).
        {QStringLiteral("Wingdings"), list({"Pelmora Signs"})},
        {QStringLiteral("Wingdings 2"), list({"Pelmora Signs Two"})},
        {QStringLiteral("Wingdings 3"), list({"Pelmora Arrows"})},
        {QStringLiteral("Webdings "), list({"Pelmora Web Signs"})},
        // The fonts panel's sample of the word "Fonts" in "Webdings" (no
        // blank): we draw no Webdings alphabet, so it keeps its letters, in
        // the dialog font rather than the platform's default.
        {QStringLiteral("Webdings"), dialog},
        // Text families with metric-compatible free twins.
        {QStringLiteral("MS Shell Dlg 2"), dialog},
        {QStringLiteral("MS Shell Dlg"), dialog},
        {QStringLiteral("Calibri"), list({"Carlito"})},
        {QStringLiteral("Times New Roman"), list({"Liberation Serif", "Nimbus Roman"})},
        // The Greek and mathematical signs of the help documents.
        {QStringLiteral("Symbol"), list({"Standard Symbols PS"})},
        {QStringLiteral("Arial Unicode MS"), list({"Liberation Sans", "Nimbus Sans", "Noto Sans"})},
        {QStringLiteral("Courier New"), list({"Liberation Mono", "Nimbus Mono PS"})},
        {QStringLiteral("Century Gothic"), list({"URW Gothic"})},
        // Scripts: the families the layouts' characters are drawn with.
        {QStringLiteral("Meiryo"), cjk},
        // The proportional Japanese gothic of Windows, and its free twin.
        {QStringLiteral("MS UI Gothic"), list({"VL PGothic", "Noto Sans CJK JP", "Noto Sans"})},
        // The side instructions name KaiTi for Latin text; its letters are
        // narrow and set tight, and only the dialog font keeps the four
        // lines inside their box.
        {QStringLiteral("KaiTi"), dialog},
        // The editor's language buttons name each language in Latin letters
        // and in its own script: the Latin letters from a plain sans, the
        // scripts (Devanagari among them) from the fallback fonts.
        {QStringLiteral("Mangal"), list({"Noto Sans"})},
        // Decorative families: the nearest free look.
        {QStringLiteral("Chaparral Pro Light"), list({"Nimbus Roman", "P052", "Noto Serif"})},
        // The editor's italic headings: the narrowest italic serif there is.
        {QStringLiteral("Chaparral Pro"), list({"P052", "Nimbus Roman", "Noto Serif"})},
        // Named by labels of the colour and Game Play panels that carry no
        // text: a wide titling sans.
        {QStringLiteral("Copperplate Gothic Bold"), list({"URW Gothic"})},
        {QStringLiteral("SF Covington"), list({"URW Gothic"})},
        {QStringLiteral("Covington"), list({"URW Gothic"})},
        {QStringLiteral("Goudy Stout"), heavySerif},
        {QStringLiteral("Wide Latin"), heavySerif},
        {QStringLiteral("Elephant"), heavySerif},
        {QStringLiteral("Rockwell Extra Bold"), heavySerif},
        {QStringLiteral("Poor Richard"), heavySerif},
        {QStringLiteral("Bauhaus 93"), list({"URW Gothic"})},
        {QStringLiteral("Modern No. 20"), titling},
        {QStringLiteral("Perpetua Titling MT"), titling},
        {QStringLiteral("Castellar"), titling},
        {QStringLiteral("Charlemagne Std"), titling},
        {QStringLiteral("Adobe Garamond Pro Bold"), bookSerif},
        {QStringLiteral("Minion Pro Med"), bookSerif},
        {QStringLiteral("Old Ruduzor Text MT"), script},
        {QStringLiteral("Monotype Corsiva"), script},
        {QStringLiteral("Palace Script MT"), script},
        {QStringLiteral("Rage Italic"), script},
        {QStringLiteral("Chiller"), script},
        {QStringLiteral("Jokerman"), script},
        {QStringLiteral("Gill Sans MT"), list({"Nimbus Sans", "Noto Sans"})},
        {QStringLiteral("Agency FB"), list({"Nimbus Sans Narrow", "DejaVu Sans Condensed"})},
    };
}

// What each table family resolved to, filled once by installPelmoraFonts(),
// by the family's name in lower case (family names match in any case, as
// Qt's substitutions do: the forms write "arial unicode ms" too).
QHash<QString, QString> &resolved()
{
    static QHash<QString, QString> map;
    return map;
}

} // namespace

const std::vector<FontStandIn> &fontStandIns()
{
    static const std::vector<FontStandIn> table = makeTable();
    return table;
}

void assumeFormFontDpi()
{
    // An X server without an Xft.dpi setting reports its physical resolution
    // (Xvfb 100 dpi, laptops 120-160), and the offscreen platform 100 dpi: a
    // 9 pt caption would take 13 px instead of the 12 its box was drawn for.
    // In Qt 5.15 the xcb and offscreen platforms ignore Qt::AA_Use96Dpi; the
    // font dpi they honour is QT_FONT_DPI, read when the platform starts.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
}

QFont formDefaultFont()
{
    QFont font(QStringLiteral("MS Shell Dlg 2"));
    font.setPointSize(8);
    return font;
}

void installPelmoraFonts()
{
    static bool installed = false;
    // Without a GUI application there is no font database yet; the next call
    // (from the window's construction) does the work.
    if (installed || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    installed = true;
    // The symbol fonts are compiled-in resources of the static library.
    registerPelmoraResources();

    for (const char *path : kOwnFonts)
        QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    for (const char *path : kLooseFonts) {
        if (QFile::exists(QString::fromLatin1(path)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    }

    QSet<QString> present;
    const QStringList families = QFontDatabase().families();
    for (QString family : families) {
        // A family that several foundries ship is listed as "Name [foundry]".
        const int foundry = family.indexOf(QLatin1String(" ["));
        if (foundry > 0 && family.endsWith(QLatin1Char(']')))
            family.truncate(foundry);
        present.insert(family.toLower());
    }

    for (const FontStandIn &row : fontStandIns()) {
        QString chosen;
        if (present.contains(row.family.trimmed().toLower())) {
            chosen = row.family.trimmed();
        } else {
            for (const QString &candidate : row.candidates) {
                if (present.contains(candidate.toLower())) {
                    chosen = candidate;
                    QFont::insertSubstitution(row.family, candidate);
                    break;
                }
            }
        }
        resolved().insert(row.family.toLower(), chosen);
    }

    QApplication::setFont(formDefaultFont());
}

QString fontStandInFor(const QString &family)
{
    return resolved().value(family.toLower());
}
