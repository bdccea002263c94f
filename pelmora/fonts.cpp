#include "fonts.h"

#include "resourcesinit.h"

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
        // Text families with metric-compatible free twins.
        {QStringLiteral("MS Shell Dlg 2"), dialog},
        {QStringLiteral("MS Shell Dlg"), dialog},
        {QStringLiteral("Calibri"), list({"Carlito"})},
        {QStringLiteral("Arial Unicode MS"), list({"Liberation Sans", "Nimbus Sans", "Noto Sans"})},
        {QStringLiteral("Courier New"), list({"Liberation Mono", "Nimbus Mono PS"})},
        {QStringLiteral("Century Gothic"), list({"URW Gothic"})},
        // Scripts: the families the layouts' characters are drawn with.
        {QStringLiteral("Meiryo"), cjk},
        {QStringLiteral("MS UI Gothic"), cjk},
        // The side instructions name KaiTi for Latin text; its letters are
        // narrow and set tight, and only the dialog font keeps the four
        // lines inside their box.
        {QStringLiteral("KaiTi"), dialog},
        {QStringLiteral("Mangal"), list({"Noto Sans Devanagari"})},
        // Decorative families: the nearest free look.
        {QStringLiteral("Chaparral Pro Light"), list({"Nimbus Roman", "P052", "Noto Serif"})},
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

// What each table family resolved to, filled once by installPelmoraFonts().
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
    initPelmoraResources();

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
        resolved().insert(row.family, chosen);
    }

    QApplication::setFont(formDefaultFont());
}

QString fontStandInFor(const QString &family)
{
    return resolved().value(family);
}
