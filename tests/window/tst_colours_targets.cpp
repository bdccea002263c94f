/*
 * Qt Test cases that open a pelmora window's colour dialogs by target number and check where each
 * colour lands: colour members, widget style sheets, shadow records and effects, and gradient
 * members. Every test builds a fresh window and calls enableColor(target) before it moves the
 * dialog from colorDialog(target) with setCurrentColor. It then checks the live look, and checks
 * again after accept or reject. The probe helpers in the anonymous namespace take snapshots as
 * ordered string lists, and the data rows give expected lists in the same order. An expected entry
 * of kUnchanged is replaced by resolve with the matching entry of a snapshot taken before the
 * dialog moved.
 */
#include "forms/shadowgroup.h"
#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/gradients.h"
#include "logic/shadowrules.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QGraphicsDropShadowEffect>
#include <QtTest>

// Colour targets of the done keys, the gold highlight, the guide lines, the
// wallpaper, the Game Play fields and the shadows, driven through their real
// dialogs: the live look while the colour moves, OK, and Cancel.

using shadowrules::Group;

namespace {

// Translucent orange, alpha 200. The text targets expect it written as "rgba(255, 128, 0, 200 ) ",
// with the alpha kept.
const QColor kOrange(255, 128, 0, 200);
// Opaque cyan, accepted before a Cancel so the colour the dialog opens with is known and differs
// from kOrange. Its text form is "rgba(0, 255, 255, 255 ) ".
const QColor kCyan(0, 255, 255);
// " color: " + the colour text: the Game Play fields' form.
const QString kOrangeField = QStringLiteral(" color: rgba(255, 128, 0, 200 ) ;");
// Caption style that the Game Play rows prefix to kOrangeField when a caption takes the colour; it
// has one blank after "transparent;".
const QString kHeader = QStringLiteral("background-color: transparent; font: 12pt 'MS Shell Dlg 2';");
// Stands for "as it was before the dialog opened" in expected lists.
const QString kUnchanged = QStringLiteral("(unchanged)");

// What a text target's colour shows in: its member, its sample, and what OK
// re-applies.
QStringList textProbe(pelmora &w, int target)
{
    // The three entries are, in order, the member, the sample and the widget OK restyles;
    // textTarget_data builds its lists in this order.
    Ui_pelmora &ui = *w.ui;
    // Any target other than 10, 15 and 25 gives an empty list.
    switch (target) {
    case 10:
        // Character 1 is done in the pass.
        return {w.finishedColorCss, ui.dem[1]->styleSheet(), ui.r[1]->styleSheet()};
    // Targets 15 and 25 share goldenHighlight as their third entry; the data expect only 25's OK
    // to carry the colour there.
    case 15:
        return {w.lowerHighlightColorCss, ui.demoLetterHiLowD->styleSheet(),
                ui.goldenHighlight->styleSheet()};
    case 25:
        return {w.upperHighlightColorCss, ui.demoLetterHiE->styleSheet(),
                ui.goldenHighlight->styleSheet()};
    }
    // Two empty lists compare equal, so a target not listed above would pass textTarget without
    // checking anything.
    return {};
}

// Copies expected and replaces each kUnchanged with the entry at the same index of before; value()
// gives an empty string past before's end. Example: expected {a, "(unchanged)"} with before {x, y}
// gives {a, y}.
QStringList resolve(const QStringList &expected, const QStringList &before)
{
    QStringList resolved = expected;
    for (int i = 0; i < resolved.size(); ++i) {
        if (resolved[i] == kUnchanged)
            resolved[i] = before.value(i);
    }
    return resolved;
}

// The order is target member, entry member, the two captions, then the two fields. gamePlayKey
// compares the first four exactly and checks the last two only for kOrangeField.
QStringList gamePlayProbe(pelmora &w)
{
    Ui_pelmora &ui = *w.ui;
    return {w.targetColorCss, w.entryColorCss, ui.matchThis->styleSheet(),
            ui.yourEntry->styleSheet(), ui.leMatch->styleSheet(), ui.leUser->styleSheet()};
}

// Gives "none" when the widget has no shadow from shadowOf; otherwise the colour's "#rrggbb" name,
// which QColor::name() writes without alpha.
QString effectColour(QWidget *widget)
{
    auto *shadow = shadowOf(widget);
    return shadow ? shadow->color().name() : QStringLiteral("none");
}

// Colour, swatch and the first shadow on screen of each of the 13 groups.
QStringList shadowProbe(pelmora &w)
{
    // Three entries per group, so group g occupies indexes 3g, 3g+1 and 3g+2; shadowColours writes
    // its expectations at those indexes.
    QStringList probe;
    for (int g = 0; g < shadowrules::GroupCount; ++g) {
        const Group group = Group(g);
        probe << w.shadowRecord(group).color << w.shadowControls(group).display->styleSheet()
              << effectColour(w.shadowTargets(group).first());
    }
    return probe;
}

// Orange without alpha, with its two expected text forms: the rgba text with a trailing blank, and
// the hex name.
const QColor kOpaqueOrange(255, 128, 0);
const QString kOrangeText = QStringLiteral("rgba(255, 128, 0, 255 ) ");
const QString kOrangeName = QStringLiteral("#ff8000");

// The colour members the tables below read, by name.
QString member(pelmora &w, const QString &name)
{
    // The map is rebuilt on every call and points into w, so each lookup reads the member's
    // current value and never a copy taken earlier.
    const QMap<QString, QString *> members = {
        {"finishedBackgroundColor", &w.finishedGradient.background.color},
        {"finishedBackgroundGradientColor", &w.finishedGradient.background.gradientColor},
        {"finishedBackgroundColorName", &w.finishedGradient.background.colorName},
        {"finishedBackgroundCss", &w.finishedGradient.background.css},
        {"lineBarVerticalColor", &w.lineBarVertical.color},
        {"lineBarVerticalGradientColor", &w.lineBarVertical.gradientColor},
        {"lineBarVerticalGradientColorName", &w.lineBarVertical.gradientColorName},
        {"lineBarHorizontalColor", &w.lineBarHorizontal.color},
        {"lineBarHorizontalGradientColor", &w.lineBarHorizontal.gradientColor},
        {"lineBarHorizontalGradientColorName", &w.lineBarHorizontal.gradientColorName},
        {"lineBarVerticalCss", &w.lineBarVertical.css},
        {"lineBarHorizontalCss", &w.lineBarHorizontal.css},
        {"wallpaperBackgroundColor", &w.wallpaperGradient.background.color},
        {"wallpaperBorderColor", &w.wallpaperGradient.border.color},
        {"wallpaperBorderGradientColor", &w.wallpaperGradient.border.gradientColor},
        {"highlightBackgroundColor", &w.highlightGradient.background.color},
        {"highlightBorderColor", &w.highlightGradient.border.color},
        {"highlightBorderColorName", &w.highlightGradient.border.colorName},
        {"highlightBorderGradientColor", &w.highlightGradient.border.gradientColor},
        {"highlightBorderGradientColorName", &w.highlightGradient.border.gradientColorName},
        {"highlightBackgroundGradientColor", &w.highlightGradient.background.gradientColor},
        {"highlightBackgroundGradientColorName", &w.highlightGradient.background.gradientColorName},
        {"paintBackgroundColor", &w.paintGradient.background.color},
        {"paintBackgroundGradientColor", &w.paintGradient.background.gradientColor},
        {"paintBorderColor", &w.paintGradient.border.color},
        {"paintBorderGradientColor", &w.paintGradient.border.gradientColor},
        {"paintBackgroundCss", &w.paintGradient.background.css},
        {"lowerColorCss", &w.lowerColorCss},
        {"gamePlayBackgroundColor", &w.gamePlayGradient.background.color},
        {"gamePlayBorderColor", &w.gamePlayGradient.border.color},
        {"gamePlayBorderGradientColor", &w.gamePlayGradient.border.gradientColor},
        {"gamePlayBackgroundGradientColor", &w.gamePlayGradient.background.gradientColor},
    };
    // In debug builds this stops the test on a name that the table does not list.
    Q_ASSERT(members.contains(name));
    return *members.value(name);
}

// Returns the values in the order of names, so the data tables pair each name with the value at
// the same index.
QStringList members(pelmora &w, const QStringList &names)
{
    QStringList values;
    for (const QString &name : names)
        values << member(w, name);
    return values;
}

QString flatGradient(const QString &colour)
{
    return "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 " + colour
           + ", stop: .5  " + colour + ");";
}

} // namespace

// Each _data slot builds named rows, and QtTest runs the matching slot once per row after fetching
// the row's columns.
class TestColoursTargets : public QObject
{
    Q_OBJECT

private slots:
    void textTarget_data();
    void textTarget();
    void gamePlayKey_data();
    void gamePlayKey();
    void shadowColours_data();
    void shadowColours();
    void gradientColourRows_data();
    void gradientColourRows();
    void cancelDefaults_data();
    void cancelDefaults();
    void doneKeysBackgroundOkRefreshesTheDoneKeys_data();
    void doneKeysBackgroundOkRefreshesTheDoneKeys();
    void finishedPassKeepsItsDoneCells_data();
    void finishedPassKeepsItsDoneCells();
    void okBuildsAgain_data();
    void okBuildsAgain();
};

void TestColoursTargets::textTarget_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("live");
    QTest::addColumn<QStringList>("end");

    // Pieces from which the expected sample style sheets are put together; their order in the sums
    // below must match the window's output.
    const QString font = QStringLiteral("font-family: Calibri;");
    const QString size = QStringLiteral("font-size: 20pt;");
    const QString transparent = QStringLiteral("background-color: transparent;");
    const QString doneBg = QStringLiteral(
        "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(115, 115, "
        "115), stop: .5  rgb(115, 115, 115));");
    const QString gold = QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: "
                                        "0, y1: 0, x2: 0, y2: 1, stop: 0 gold, stop: .5  gold);");

    // The done keys' colour: live on the demonstration letters, on OK on the
    // done keys too.
    const QString done = QStringLiteral(" color: rgba(255, 128, 0, 200 ) ; ");
    // The cyan form has alpha 255, because kCyan is opaque.
    const QString doneCyan = QStringLiteral(" color: rgba(0, 255, 255, 255 ) ; ");
    // Live, the sample takes the colour, but r[1] keeps its earlier sheet, so its entry is
    // kUnchanged.
    const QStringList tenLive = {done, "border-radius: 10px;" + doneBg + done + size + font,
                                 kUnchanged};
    // OK writes only the colour and the font on r[1], with no background or size.
    const QStringList tenOk = {done, tenLive[1], done + font};
    // Cancel rows accepted cyan first, so every entry, r[1] included, returns to its cyan form.
    const QStringList tenCancel = {doneCyan, "border-radius: 10px;" + doneBg + doneCyan + size + font,
                                   doneCyan + font};

    // The highlight's text colours show on their samples; OK stores them and
    // shows the upper one on the highlight button. The stored lower colour
    // has a blank on each side; its live form has none.
    const QString hi = QStringLiteral("color: rgba(255, 128, 0, 200 ) ;");
    const QString hiCyan = QStringLiteral("color: rgba(0, 255, 255, 255 ) ;");
    const QStringList fifteenLive = {hi, transparent + hi + size + font, kUnchanged};
    // On OK the stored lower colour gets a blank on each side. The highlight button keeps black
    // text, because the lower colour is not shown there.
    const QStringList fifteenOk = {" " + hi + " ", fifteenLive[1], gold + "color: black;"};
    const QStringList fifteenCancel = {hiCyan, transparent + hiCyan + size + font,
                                       gold + "color: black;"};
    const QStringList twentyFiveLive = {hi, transparent + hi + size + font, kUnchanged};
    // The upper colour's OK puts the colour text onto the gold highlight button.
    const QStringList twentyFiveOk = {hi, twentyFiveLive[1], gold + hi};
    const QStringList twentyFiveCancel = {hiCyan, transparent + hiCyan + size + font, gold + hiCyan};

    // Each target runs twice, once closing with OK and once with Cancel.
    QTest::newRow("10 OK") << 10 << true << tenLive << tenOk;
    QTest::newRow("10 Cancel") << 10 << false << tenLive << tenCancel;
    QTest::newRow("15 OK") << 15 << true << fifteenLive << fifteenOk;
    QTest::newRow("15 Cancel") << 15 << false << fifteenLive << fifteenCancel;
    QTest::newRow("25 OK") << 25 << true << twentyFiveLive << twentyFiveOk;
    QTest::newRow("25 Cancel") << 25 << false << twentyFiveLive << twentyFiveCancel;
}

// Each colour shows at once; OK keeps it, Cancel returns to the colour of the
// opening (cyan, accepted before) through the live look.
void TestColoursTargets::textTarget()
{
    QFETCH(int, target);
    QFETCH(bool, ok);
    QFETCH(QStringList, live);
    QFETCH(QStringList, end);

    pelmora w;
    // With the first key done and the count at 1, character 1 is a done key, and case 10 of
    // textProbe reads it through dem[1] and r[1].
    w.game.keyDone[0] = true;
    w.game.correctCount = 1;
    QColorDialog &dialog = w.colorDialog(target);
    // For Cancel rows, cyan is accepted first so that the colour the dialog reopens with is cyan,
    // not the window's default.
    if (!ok) {
        w.enableColor(target);
        dialog.setCurrentColor(kCyan);
        dialog.accept();
    }
    // The snapshot comes after any cyan accept and before the orange move, so kUnchanged means "as
    // after the cyan OK" here.
    const QStringList before = textProbe(w, target);
    w.enableColor(target);
    dialog.setCurrentColor(kOrange);
    // Checks the live look while the dialog is still open, before OK or Cancel.
    QCOMPARE(textProbe(w, target), resolve(live, before));
    if (ok)
        dialog.accept();
    else
        dialog.reject();
    QCOMPARE(textProbe(w, target), resolve(end, before));
}

void TestColoursTargets::gamePlayKey_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("expected");

    const QString black = QStringLiteral("color: black;");
    // The match caption with header has two blanks after "transparent;", unlike kHeader; the
    // window's own text decides which one is expected.
    const QString matchHeader =
        QStringLiteral("background-color: transparent;  font: 12pt 'MS Shell Dlg 2';") + kOrangeField;
    // Target, entry, the two captions, then whether each field shows it.
    for (bool ok : {false, true}) {
        const char *when = ok ? "OK" : "live";
        QTest::addRow("Match This, %s", when)
            << "matchThisCm" << false << ok
            << QStringList{kOrangeField, black, kUnchanged, kUnchanged, "yes", "no"};
        QTest::addRow("Match This with header, %s", when)
            << "matchThisCm" << true << ok
            << QStringList{kOrangeField, black, matchHeader, kUnchanged, "yes", "no"};
        QTest::addRow("Your Entry, %s", when)
            << "yourEntryCm" << false << ok
            << QStringList{black, kOrangeField, kUnchanged, kUnchanged, "no", "yes"};
        // The caption takes the entry's own colour.
        QTest::addRow("Your Entry with header, %s", when)
            << "yourEntryCm" << true << ok
            << QStringList{black, kOrangeField, kUnchanged, kHeader + kOrangeField, "no", "yes"};
        QTest::addRow("Both, %s", when)
            << "yourEntryCm_2" << false << ok
            << QStringList{kOrangeField, kOrangeField, kUnchanged, kUnchanged, "yes", "yes"};
        QTest::addRow("Both with header, %s", when)
            << "yourEntryCm_2" << true << ok
            << QStringList{kOrangeField, kOrangeField, kHeader + kOrangeField,
                           kHeader + kOrangeField, "yes", "yes"};
    }
}

// "Game Play Key": the field radios choose the field, "Include Header" its
// caption; live and OK alike (OK is checked by undoing the live look first).
void TestColoursTargets::gamePlayKey()
{
    QFETCH(QString, field);
    QFETCH(bool, header);
    QFETCH(bool, ok);
    QFETCH(QStringList, expected);

    pelmora w;
    Ui_pelmora &ui = *w.ui;
    // Gives leMatch the first of keyChars as its text before the colour moves.
    ui.leMatch->setText(w.keyChars.at(0));
    // The field radio is found by the object name given in the data row.
    w.findChild<QRadioButton *>(field)->setChecked(true);
    ui.gamePlayCb->setChecked(header);
    const QStringList before = gamePlayProbe(w);
    w.enableColor(29);
    w.colorDialog(29).setCurrentColor(kOrange);
    // For OK rows, the live look is undone first: both members go back to black and the four
    // widgets get their earlier sheets. Anything the probe then shows came from accept alone.
    if (ok) {
        w.targetColorCss = w.entryColorCss = QStringLiteral("color: black;");
        ui.matchThis->setStyleSheet(before[2]);
        ui.yourEntry->setStyleSheet(before[3]);
        ui.leMatch->setStyleSheet(before[4]);
        ui.leUser->setStyleSheet(before[5]);
        w.colorDialog(29).accept();
    }
    const QStringList after = gamePlayProbe(w);
    // Only the first four entries take kUnchanged; the fields are checked separately below.
    QCOMPARE(after.mid(0, 4), resolve(expected.mid(0, 4), before));
    // The fields' sheets hold more than the colour, so only containment of kOrangeField is
    // checked.
    QCOMPARE(after[4].contains(kOrangeField) ? "yes" : "no", expected[4]);
    QCOMPARE(after[5].contains(kOrangeField) ? "yes" : "no", expected[5]);
}

void TestColoursTargets::shadowColours_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<bool>("ok");

    for (bool ok : {false, true}) {
        const char *when = ok ? "OK" : "live";
        // With no box clicked, nothing may change, live or on OK.
        QTest::addRow("26 no box, %s", when) << 26 << QList<int>{} << ok;
        QTest::addRow("26 Even keys only, %s", when) << 26 << QList<int>{int(Group::EvenKeys)} << ok;
        QList<int> all26;
        // Groups 0 through EvenKeys are the groups that count for target 26, nine of them as the
        // row name says.
        for (int g = 0; g <= int(Group::EvenKeys); ++g)
            all26 << g;
        QTest::addRow("26 all nine, %s", when) << 26 << all26 << ok;
        // A Game Play box is not one of 26's groups.
        QTest::addRow("26 Pelmora and a Game Play box, %s", when)
            << 26 << QList<int>{int(Group::Pelmora), int(Group::TargetText)} << ok;
        QTest::addRow("30 target background only, %s", when)
            << 30 << QList<int>{int(Group::TargetBg)} << ok;
        // Target 30 owns the four Game Play groups; OddKeys is one of 26's and must stay
        // unchanged.
        QTest::addRow("30 all four and a key box, %s", when)
            << 30
            << QList<int>{int(Group::TargetText), int(Group::TargetBg), int(Group::EntryText),
                          int(Group::EntryBg), int(Group::OddKeys)}
            << ok;
    }
}

// The checked groups of the target take the colour name and show it on their
// swatch; the shadows on screen follow live for the Game Play groups and on
// OK for all.
void TestColoursTargets::shadowColours()
{
    QFETCH(int, target);
    QFETCH(QList<int>, checked);
    QFETCH(bool, ok);

    pelmora w;
    // Each click toggles a group's box on. The snapshot below comes after the clicks, so they are
    // part of the "before" state.
    for (int g : checked)
        w.shadowControls(Group(g)).box->click();
    const QStringList before = shadowProbe(w);
    w.enableColor(target);
    QColorDialog &dialog = w.colorDialog(target);
    // No alpha in these dialogs: the colour is opaque.
    dialog.setCurrentColor(kOrange);
    if (ok)
        dialog.accept();

    // Starts from the snapshot; only the checked groups that the target owns get new entries.
    QStringList expected = before;
    for (int g : checked) {
        // Target 30 owns the groups from TargetText up, and 26 owns those below it. Example: for
        // 26, TargetText is not its own, so its three entries keep their earlier values.
        const bool ownGroup = target == 30 ? g >= int(Group::TargetText) : g < int(Group::TargetText);
        if (!ownGroup)
            continue;
        // The record stores the colour name, so it is "#ff8000" even though kOrange has alpha 200.
        expected[3 * g] = QStringLiteral("#ff8000");
        expected[3 * g + 1] = QStringLiteral("background-color: #ff8000;");
        // The on-screen shadow effect changes live only for target 30's Game Play groups; for 26
        // it changes only after OK.
        if (ok || target == 30)
            expected[3 * g + 2] = QStringLiteral("#ff8000");
    }
    QCOMPARE(shadowProbe(w), expected);
}

void TestColoursTargets::gradientColourRows_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("values");

    const QString o = kOrangeText;
    // An empty radio means no side radio is clicked; that target has only one side.
    QTest::newRow("11 done keys, gradient colour too")
        << 11 << QString() << QStringList{"finishedBackgroundColor", "finishedBackgroundGradientColor"}
        << QStringList{o, o};
    // With Horizontal chosen, the row bars take the colour and its gradient colour, and the column
    // bar stays "blue".
    QTest::newRow("12 Horizontal: the row bars")
        << 12 << "lhHorizontalRadio"
        << QStringList{"lineBarHorizontalColor", "lineBarHorizontalGradientColor", "lineBarVerticalColor"}
        << QStringList{o, o, "blue"};
    // With Both chosen, the column bar colour changes, and the row bars' sheet becomes a flat
    // orange gradient, while their own colour member stays "blue".
    QTest::newRow("12 Both: the column bars for all")
        << 12 << "lhBothRadio"
        << QStringList{"lineBarVerticalColor", "lineBarHorizontalColor", "lineBarHorizontalCss"}
        << QStringList{o, "blue", flatGradient(o)};
    QTest::newRow("13 Border")
        << 13 << "borderWallpaper"
        << QStringList{"wallpaperBorderColor", "wallpaperBorderGradientColor", "wallpaperBackgroundColor"}
        << QStringList{o, o, "white"};
    // The highlight's gradient colour follows as a colour text; its name stays.
    QTest::newRow("16 Border")
        << 16 << "borderHi"
        << QStringList{"highlightBorderColor", "highlightBorderColorName", "highlightBorderGradientColor",
                       "highlightBorderGradientColorName", "highlightBackgroundColor"}
        << QStringList{o, kOrangeName, o, "gold", "gold"};
    QTest::newRow("19 Background")
        << 19 << "backgroundHi"
        << QStringList{"highlightBackgroundGradientColor", "highlightBackgroundGradientColorName",
                       "highlightBackgroundColor"}
        << QStringList{o, kOrangeName, "gold"};
    // Target 20 sets only the gradient colour; the background stays grey.
    QTest::newRow("20 done keys' gradient colour")
        << 20 << QString() << QStringList{"finishedBackgroundGradientColor", "finishedBackgroundColor"}
        << QStringList{o, "rgb(115, 115, 115)"};
    QTest::newRow("21 Vertical")
        << 21 << "lhVerticalRadio"
        << QStringList{"lineBarVerticalGradientColor", "lineBarVerticalGradientColorName",
                       "lineBarVerticalColor", "lineBarHorizontalGradientColor"}
        << QStringList{o, kOrangeName, "blue", "blue"};
    QTest::newRow("22 Border")
        << 22 << "borderWallpaper"
        << QStringList{"wallpaperBorderGradientColor", "wallpaperBorderColor"}
        << QStringList{o, "transparent"};
    // A text layer paints with the background colour; grad8 makes it the
    // layer's text colour.
    QTest::newRow("23 Lowercase")
        << 23 << "rainbowLowercase"
        << QStringList{"paintBackgroundColor", "paintBackgroundGradientColor", "paintBorderColor",
                       "lowerColorCss"}
        << QStringList{o, o, "black", "color: " + o + ";"};
    QTest::newRow("23 Border")
        << 23 << "rainbowBorder"
        << QStringList{"paintBorderColor", "paintBorderGradientColor", "paintBackgroundColor"}
        << QStringList{o, o, "black"};
    // This radio chooses no layer, so both colours stay black.
    QTest::newRow("23 no layer")
        << 23 << "rainbowEnglish_3"
        << QStringList{"paintBackgroundColor", "paintBorderColor"} << QStringList{"black", "black"};
    QTest::newRow("24 Background")
        << 24 << "rainbowBackground"
        << QStringList{"paintBackgroundGradientColor", "paintBackgroundColor"} << QStringList{o, "black"};
    QTest::newRow("27 Border")
        << 27 << "borderGamePlay"
        << QStringList{"gamePlayBorderColor", "gamePlayBorderGradientColor", "gamePlayBackgroundColor"}
        << QStringList{o, o, "white"};
    QTest::newRow("28 Background")
        << 28 << "backgroundGamePlay"
        << QStringList{"gamePlayBackgroundGradientColor", "gamePlayBackgroundColor"}
        << QStringList{o, "white"};
}

// Each background and gradient colour goes live to the members of the side
// its radios choose, and OK keeps it there.
void TestColoursTargets::gradientColourRows()
{
    QFETCH(int, target);
    QFETCH(QString, radio);
    QFETCH(QStringList, names);
    QFETCH(QStringList, values);

    pelmora w;
    // The side radio is set before the dialog opens, so the live colour goes to that side.
    if (!radio.isEmpty())
        w.findChild<QRadioButton *>(radio)->setChecked(true);
    w.enableColor(target);
    QColorDialog &dialog = w.colorDialog(target);
    dialog.setCurrentColor(kOpaqueOrange);
    // Both comparisons expect the same values, live and after OK.
    QCOMPARE(members(w, names), values);
    dialog.accept();
    QCOMPARE(members(w, names), values);
}

void TestColoursTargets::cancelDefaults_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("acceptedBefore");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("values");
    // For 12 and 13: the style of `imgBack` or `wallpaper` after the Cancel.
    QTest::addColumn<QString>("style");

    // White and cyan have the rgba text form with a trailing blank; the grey default uses the rgb
    // form with no blank.
    const QString white = QStringLiteral("rgba(255, 255, 255, 255 ) ");
    const QString cyan = QStringLiteral("rgba(0, 255, 255, 255 ) ");
    const QString grey = QStringLiteral("rgb(115, 115, 115)");
    // This local "sentinel" is not kUnchanged: the test writes this string into the styled label,
    // so an expected "sentinel" means the Cancel left the label alone.
    const QString unchanged = QStringLiteral("sentinel");

    // Never accepted: the default look after the colour of the opening.
    QTest::newRow("12 never accepted")
        << 12 << QString() << false << QStringList{"lineBarVerticalColor"} << QStringList{white}
        << " background-color: transparent;";
    QTest::newRow("12 after an OK")
        << 12 << QString() << true << QStringList{"lineBarVerticalColor"} << QStringList{cyan}
        << unchanged;
    QTest::newRow("13 never accepted")
        << 13 << QString() << false << QStringList{"wallpaperBackgroundColor"} << QStringList{white}
        << " background-color:  #E0E0E0; border:none;";
    // Accepted before, a Cancel on 13 leaves the wallpaper's colour cyan and gives the label a
    // flat cyan gradient.
    QTest::newRow("13 after an OK")
        << 13 << QString() << true << QStringList{"wallpaperBackgroundColor"} << QStringList{cyan}
        << flatGradient(cyan);
    QTest::newRow("20 never accepted")
        << 20 << QString() << false
        << QStringList{"finishedBackgroundGradientColor", "finishedBackgroundCss"}
        << QStringList{grey, flatGradient(grey)} << QString();
    QTest::newRow("20 after an OK")
        << 20 << QString() << true << QStringList{"finishedBackgroundGradientColor"}
        << QStringList{cyan} << QString();
    // The column bars for Vertical and Both, the row bars for Horizontal:
    // colour and name of the gradient take the bars' own.
    QTest::newRow("21 Both, never accepted")
        << 21 << "lhBothRadio" << false
        << QStringList{"lineBarVerticalGradientColor", "lineBarVerticalGradientColorName",
                       "lineBarHorizontalColor", "lineBarVerticalCss", "lineBarHorizontalCss"}
        << QStringList{"blue", "transparent", "blue", flatGradient("blue"), flatGradient("blue")}
        << QString();
    QTest::newRow("21 Horizontal, never accepted")
        << 21 << "lhHorizontalRadio" << false
        << QStringList{"lineBarHorizontalGradientColor", "lineBarHorizontalGradientColorName",
                       "lineBarHorizontalCss"}
        << QStringList{"blue", "transparent", flatGradient("blue")} << QString();
    QTest::newRow("21 after an OK")
        << 21 << "lhVerticalRadio" << true << QStringList{"lineBarVerticalGradientColor"}
        << QStringList{cyan} << QString();
    QTest::newRow("24 never accepted")
        << 24 << "rainbowBackground" << false
        << QStringList{"paintBackgroundGradientColor", "paintBorderGradientColor", "paintBackgroundCss"}
        << QStringList{"black", "black", flatGradient("black")} << QString();
    QTest::newRow("24 after an OK")
        << 24 << "rainbowBackground" << true << QStringList{"paintBackgroundGradientColor"}
        << QStringList{cyan} << QString();
}

// Cancel gives the dialog the colour of its opening back; a target never
// accepted then shows its default look, one accepted before does not.
void TestColoursTargets::cancelDefaults()
{
    QFETCH(int, target);
    QFETCH(QString, radio);
    QFETCH(bool, acceptedBefore);
    QFETCH(QStringList, names);
    QFETCH(QStringList, values);
    QFETCH(QString, style);

    pelmora w;
    if (!radio.isEmpty())
        w.findChild<QRadioButton *>(radio)->setChecked(true);
    // The same dialog object is used for the earlier accept and for the reject, so the Cancel
    // returns to the colour of its last opening.
    QColorDialog &dialog = w.colorDialog(target);
    if (acceptedBefore) {
        w.enableColor(target);
        dialog.setCurrentColor(kCyan);
        dialog.accept();
    }
    // Only targets 12 and 13 have a label whose sheet is checked; for the others, the style column
    // is not read.
    QLabel *styled = target == 12 ? w.ui->imgBack : target == 13 ? w.ui->wallpaper : nullptr;
    if (styled)
        styled->setStyleSheet(QStringLiteral("sentinel"));
    w.enableColor(target);
    dialog.setCurrentColor(kOpaqueOrange);
    // Cancel after moving to orange; orange must appear in none of the checked values.
    dialog.reject();
    QCOMPARE(members(w, names), values);
    if (styled)
        QCOMPARE(styled->styleSheet(), style);
}

void TestColoursTargets::doneKeysBackgroundOkRefreshesTheDoneKeys_data()
{
    QTest::addColumn<int>("target");
    QTest::newRow("11 background") << 11;
    QTest::newRow("20 gradient colour") << 20;
}

// The done keys of a Forward pass take the new background on OK, not while
// the colour moves.
void TestColoursTargets::doneKeysBackgroundOkRefreshesTheDoneKeys()
{
    QFETCH(int, target);
    pelmora w;
    // Makes character 1 a done key, so rbg[1] is a done cell that OK must restyle.
    w.game.keyDone[0] = true;
    w.game.correctCount = 1;
    // The sentinel shows whether anything wrote to rbg[1].
    w.ui->rbg[1]->setStyleSheet(QStringLiteral("sentinel"));
    w.enableColor(target);
    w.colorDialog(target).setCurrentColor(kOpaqueOrange);
    // Moving the colour must leave the done cell untouched.
    QCOMPARE(w.ui->rbg[1]->styleSheet(), QStringLiteral("sentinel"));
    w.colorDialog(target).accept();
    // After OK the cell shows cellShapeCss plus the rebuilt background css, and that css now holds
    // the orange text.
    QCOMPARE(w.ui->rbg[1]->styleSheet(), w.cellShapeCss + w.finishedGradient.background.css);
    QVERIFY(w.finishedGradient.background.css.contains(kOrangeText));
}

void TestColoursTargets::finishedPassKeepsItsDoneCells_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("ok");
    QTest::newRow("3 key background, OK") << 3 << true;
    QTest::newRow("3 key background, Cancel") << 3 << false;
    QTest::newRow("20 done keys' gradient colour, OK") << 20 << true;
}

// After a finished Reverse pass, a colour dialog that restyles the cells while
// the colour moves gives the done cells their done look back when it closes.
void TestColoursTargets::finishedPassKeepsItsDoneCells()
{
    QFETCH(int, target);
    QFETCH(bool, ok);
    // The window gets the clock's handle as its scheduler, so time passes only when clock.advance
    // is called; the sound player is built with &sounds.
    VirtualClock clock;
    QStringList sounds;
    pelmora w;
    w.setScheduler(clock.handle());
    w.setSoundPlayer(std::make_unique<RecordingSound>(&sounds));
    // Sets up a strict Reverse pass of consonants and starts it.
    w.makeReverse();
    w.gameisConsonants();
    w.ui->strict->click();
    w.ui->start->click();
    // Types Z down to A with Shift, moving the clock 300 ms after each key; afterwards the pass
    // must be finished.
    for (char c = 'Z'; c >= 'A'; --c) {
        QTest::keyClick(&w, Qt::Key(c), Qt::ShiftModifier);
        clock.advance(300);
    }
    QVERIFY(w.game.passFinished);
    // Lets 5000 ms pass on the clock after the finish, before the dialog opens.
    clock.advance(5000);

    w.enableColor(target);
    w.colorDialog(target).setCurrentColor(kOpaqueOrange);
    if (ok)
        w.colorDialog(target).accept();
    else
        w.colorDialog(target).reject();
    // Lets 2000 ms pass after the dialog closes, before the cells are checked.
    clock.advance(2000);
    // Each of the 26 cells rbg[27] to rbg[52] must show the done look again, and rbg[1] the key
    // look.
    for (int n = 27; n <= 52; ++n)
        QCOMPARE(w.ui->rbg[n]->styleSheet(), w.cellShapeCss + w.finishedGradient.background.css);
    QCOMPARE(w.ui->rbg[1]->styleSheet(), w.cellShapeCss + w.keyGradient.background.css);
}

void TestColoursTargets::okBuildsAgain_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("borderSide"); // the side radio chosen first, with a border width
    QTest::addColumn<int>("gradient");       // the gradient target its samples show
    QTest::addColumn<QStringList>("built");  // the sample widgets OK restyles

    // A widget each gradient builder restyles.
    const QStringList key = {"demoLetter1Bg"};                  // grad1
    const QStringList keypress = {"demoLetterCenterBG"};        // grad2
    const QStringList mouseover = {"demoLetterRightBg"};        // grad3
    const QStringList highlight = {"demoLetterHiBg"};           // grad4
    const QStringList finished = {"dem1"};                      // grad5
    const QStringList lines = {"lhVertDisplay"};                // grad6
    const QStringList wallpaper = {"wallpaper"};                // grad7
    const QStringList paint = {"demoLetter1Bg", "demoLetter4Bg"}; // grad8
    const QStringList gamePlay = {"leMatchBg"};                 // grad27

    // The apply slot on the chosen colour or the builder on accepted() (21,
    // 22, 24) builds again; where the live slot is the whole effect (6, 9,
    // 12, 13, 19) OK builds nothing, but for 6 with opaque white.
    QTest::newRow("3") << 3 << kOpaqueOrange << "" << 1 << key;
    QTest::newRow("3, border") << 3 << kOpaqueOrange << "borderLeft" << 1 << key;
    QTest::newRow("6") << 6 << kOpaqueOrange << "" << 2 << QStringList();
    QTest::newRow("6, opaque white") << 6 << QColor(Qt::white) << "" << 2 << keypress;
    QTest::newRow("6, opaque white, border") << 6 << QColor(Qt::white) << "borderCenter" << 2 << keypress;
    // Alpha 254 is enough to leave 6's OK with nothing to build; only fully opaque white rebuilds.
    QTest::newRow("6, translucent white") << 6 << QColor(255, 255, 255, 254) << "" << 2 << QStringList();
    QTest::newRow("9") << 9 << kOpaqueOrange << "" << 3 << QStringList();
    QTest::newRow("11") << 11 << kOpaqueOrange << "" << 5 << finished;
    QTest::newRow("12") << 12 << kOpaqueOrange << "" << 4 << QStringList();
    QTest::newRow("13") << 13 << kOpaqueOrange << "" << 1 << QStringList();
    QTest::newRow("14") << 14 << kOpaqueOrange << "" << 1 << key;
    QTest::newRow("16") << 16 << kOpaqueOrange << "" << 4 << highlight;
    QTest::newRow("16, border") << 16 << kOpaqueOrange << "borderHi" << 4 << highlight;
    QTest::newRow("17") << 17 << kOpaqueOrange << "" << 2 << keypress;
    QTest::newRow("18") << 18 << kOpaqueOrange << "" << 3 << mouseover;
    QTest::newRow("18, border") << 18 << kOpaqueOrange << "borderRight" << 3 << mouseover;
    QTest::newRow("19") << 19 << kOpaqueOrange << "" << 4 << QStringList();
    QTest::newRow("20") << 20 << kOpaqueOrange << "" << 5 << finished;
    QTest::newRow("21") << 21 << kOpaqueOrange << "" << 6 << lines;
    QTest::newRow("22") << 22 << kOpaqueOrange << "" << 7 << wallpaper;
    QTest::newRow("23") << 23 << kOpaqueOrange << "" << 8 << paint;
    QTest::newRow("24") << 24 << kOpaqueOrange << "" << 8 << paint;
    // Targets 27 and 28 both show the Game Play gradient, number 27.
    QTest::newRow("27") << 27 << kOpaqueOrange << "" << 27 << gamePlay;
    QTest::newRow("28") << 28 << kOpaqueOrange << "" << 27 << gamePlay;
    QTest::newRow("28, border") << 28 << kOpaqueOrange << "gamePlayBorderRadio" << 27 << gamePlay;
}

// OK of every dialog of a gradient target: the builders it runs once more,
// seen on their sample widgets, which the live colour had already styled,
// and what they show there: the target's look as built, both sides.
void TestColoursTargets::okBuildsAgain()
{
    QFETCH(int, target);
    QFETCH(QColor, colour);
    QFETCH(QString, borderSide);
    QFETCH(int, gradient);
    QFETCH(QStringList, built);

    pelmora w;
    if (!borderSide.isEmpty()) {
        // A border the sample must show: a width, on the side the colour goes to.
        QRadioButton *radio = borderSide == QLatin1String("gamePlayBorderRadio")
                                  ? w.ui->gamePlayEditor.borderRadio
                                  : named<QRadioButton>(w, borderSide);
        radio->click();
        // Gives the chosen gradient a 4px border, and the check below requires the border css to
        // show that width before the colour moves.
        w.ui->spinBox[gradient]->setValue(4);
        QVERIFY(w.gradientTarget(gradient).border.css.contains(QLatin1String("border-width:4px;")));
    }
    w.enableColor(target);
    QColorDialog &dialog = w.colorDialog(target);
    dialog.setCurrentColor(colour);
    // One sample widget for each builder. They are all marked "stale" after the live move, so any
    // sheet that differs after accept was written by OK.
    const QStringList samples = {"demoLetter1Bg", "demoLetterCenterBG", "demoLetterRightBg",
                                 "demoLetterHiBg", "dem1", "lhVertDisplay", "wallpaper",
                                 "demoLetter4Bg", "leMatchBg"};
    for (const QString &name : samples)
        named(w, name)->setStyleSheet(QStringLiteral("stale"));
    dialog.accept();
    QStringList restyled;
    for (const QString &name : samples) {
        if (named(w, name)->styleSheet() != QLatin1String("stale"))
            restyled << name;
    }
    // Sorted on both sides, so the order in which the widgets were restyled does not matter.
    QCOMPARE(sorted(restyled), sorted(built));

    const GradientTarget &g = w.gradientTarget(gradient);
    QString look;
    // The expected look per gradient: 5 through keylooks::doneSample, 6 the vertical bar css, 7
    // background and border with no shape, 27 the Game Play shape first, and the others the demo
    // key shape.
    switch (gradient) {
    case 5:
        look = keylooks::doneSample(w.demoCellShapeCss, g.background.css, w.finishedColorCss,
                                    w.samplePreviewFontSizeCss, w.lowercaseFontCss);
        break;
    case 6:
        look = w.lineBarVertical.css;
        break;
    case 7:
        look = g.background.css + g.border.css;
        break;
    case 27:
        look = w.gamePlayShapeCss + g.background.css + g.border.css;
        break;
    default:
        look = w.demoKeyShapeCss + g.background.css + g.border.css;
    }
    // Every restyled sample must show exactly the built look; when built is empty this loop checks
    // nothing.
    for (const QString &name : qAsConst(built))
        QCOMPARE(named(w, name)->styleSheet(), look);
    // The chosen colour is in the look the sample shows.
    if (!built.isEmpty() && gradient != 5 && gradient != 6) {
        // The colour's rgba text in the Blank ending form, which must appear in the built look.
        const QString text = gradients::rgbaText(colour, gradients::Ending::Blank);
        QVERIFY2(look.contains(text), qPrintable(look));
    }
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestColoursTargets)
#include "tst_colours_targets.moc"
