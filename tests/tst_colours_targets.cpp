#include "fakeseams.h"
#include "forms/shadowgroup.h"
#include "forms/ui_pelmora.h"
#include "logic/shadowrules.h"
#include "pelmora.h"

#include <QGraphicsDropShadowEffect>
#include <QtTest>

// Colour targets of the done keys, the gold highlight, the guide lines, the
// wallpaper, the Game Play fields and the shadows, driven through their real
// dialogs: the live look while the colour moves, OK, and Cancel.

using shadowrules::Group;

namespace {

const QColor kOrange(255, 128, 0, 200);
const QColor kCyan(0, 255, 255);
// " color: " + the colour text: the Game Play fields' form.
const QString kOrangeField = QStringLiteral(" color: rgba(255, 128, 0, 200 ) ;");
const QString kHeader = QStringLiteral("background-color: transparent; font: 12pt 'MS Shell Dlg 2';");
// Stands for "as it was before the dialog opened" in expected lists.
const QString kUnchanged = QStringLiteral("(unchanged)");

// What a text target's colour shows in: its member, its sample, and what OK
// re-applies.
QStringList textProbe(pelmora &w, int target)
{
    Ui_pelmora &ui = *w.ui;
    switch (target) {
    case 10:
        // Character 1 is done in the pass.
        return {w.finishedColorCss, ui.dem[1]->styleSheet(), ui.r[1]->styleSheet()};
    case 15:
        return {w.lowerHighlightColorCss, ui.demoLetterHiLowD->styleSheet(),
                ui.goldenHighlight->styleSheet()};
    case 25:
        return {w.upperHighlightColorCss, ui.demoLetterHiE->styleSheet(),
                ui.goldenHighlight->styleSheet()};
    }
    return {};
}

QStringList resolve(const QStringList &expected, const QStringList &before)
{
    QStringList resolved = expected;
    for (int i = 0; i < resolved.size(); ++i) {
        if (resolved[i] == kUnchanged)
            resolved[i] = before.value(i);
    }
    return resolved;
}

QStringList gamePlayProbe(pelmora &w)
{
    Ui_pelmora &ui = *w.ui;
    return {w.targetColorCss, w.entryColorCss, ui.matchThis->styleSheet(),
            ui.yourEntry->styleSheet(), ui.leMatch->styleSheet(), ui.leUser->styleSheet()};
}

QString effectColour(QWidget *widget)
{
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(widget->graphicsEffect());
    return shadow ? shadow->color().name() : QStringLiteral("none");
}

// Colour, swatch and the first shadow on screen of each of the 13 groups.
QStringList shadowProbe(pelmora &w)
{
    QStringList probe;
    for (int g = 0; g < shadowrules::GroupCount; ++g) {
        const Group group = Group(g);
        probe << w.shadowRecord(group).color << w.shadowControls(group).display->styleSheet()
              << effectColour(w.shadowTargets(group).first());
    }
    return probe;
}

} // namespace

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
};

void TestColoursTargets::textTarget_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("live");
    QTest::addColumn<QStringList>("end");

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
    const QString doneCyan = QStringLiteral(" color: rgba(0, 255, 255, 255 ) ; ");
    const QStringList tenLive = {done, "border-radius: 10px;" + doneBg + done + size + font,
                                 kUnchanged};
    const QStringList tenOk = {done, tenLive[1], done + font};
    const QStringList tenCancel = {doneCyan, "border-radius: 10px;" + doneBg + doneCyan + size + font,
                                   doneCyan + font};

    // The highlight's text colours show on their samples; OK stores them and
    // shows the upper one on the highlight button. The stored lower colour
    // has a blank on each side; its live form has none.
    const QString hi = QStringLiteral("color: rgba(255, 128, 0, 200 ) ;");
    const QString hiCyan = QStringLiteral("color: rgba(0, 255, 255, 255 ) ;");
    const QStringList fifteenLive = {hi, transparent + hi + size + font, kUnchanged};
    const QStringList fifteenOk = {" " + hi + " ", fifteenLive[1], gold + "color: black;"};
    const QStringList fifteenCancel = {hiCyan, transparent + hiCyan + size + font,
                                       gold + "color: black;"};
    const QStringList twentyFiveLive = {hi, transparent + hi + size + font, kUnchanged};
    const QStringList twentyFiveOk = {hi, twentyFiveLive[1], gold + hi};
    const QStringList twentyFiveCancel = {hiCyan, transparent + hiCyan + size + font, gold + hiCyan};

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
    w.game.keyDone[0] = true;
    w.game.correctCount = 1;
    QColorDialog &dialog = w.colorDialog(target);
    if (!ok) {
        w.enableColor(target);
        dialog.setCurrentColor(kCyan);
        dialog.accept();
    }
    const QStringList before = textProbe(w, target);
    w.enableColor(target);
    dialog.setCurrentColor(kOrange);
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
    ui.leMatch->setText(w.keyChars.at(0));
    w.findChild<QRadioButton *>(field)->setChecked(true);
    ui.gamePlayCb->setChecked(header);
    const QStringList before = gamePlayProbe(w);
    w.enableColor(29);
    w.colorDialog(29).setCurrentColor(kOrange);
    if (ok) {
        w.targetColorCss = w.entryColorCss = QStringLiteral("color: black;");
        ui.matchThis->setStyleSheet(before[2]);
        ui.yourEntry->setStyleSheet(before[3]);
        ui.leMatch->setStyleSheet(before[4]);
        ui.leUser->setStyleSheet(before[5]);
        w.colorDialog(29).accept();
    }
    const QStringList after = gamePlayProbe(w);
    QCOMPARE(after.mid(0, 4), resolve(expected.mid(0, 4), before));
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
        QTest::addRow("26 no box, %s", when) << 26 << QList<int>{} << ok;
        QTest::addRow("26 Even keys only, %s", when) << 26 << QList<int>{int(Group::EvenKeys)} << ok;
        QList<int> all26;
        for (int g = 0; g <= int(Group::EvenKeys); ++g)
            all26 << g;
        QTest::addRow("26 all nine, %s", when) << 26 << all26 << ok;
        // A Game Play box is not one of 26's groups.
        QTest::addRow("26 Pelmora and a Game Play box, %s", when)
            << 26 << QList<int>{int(Group::Pelmora), int(Group::TargetText)} << ok;
        QTest::addRow("30 target background only, %s", when)
            << 30 << QList<int>{int(Group::TargetBg)} << ok;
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
    for (int g : checked)
        w.shadowControls(Group(g)).box->click();
    const QStringList before = shadowProbe(w);
    w.enableColor(target);
    QColorDialog &dialog = w.colorDialog(target);
    // No alpha in these dialogs: the colour is opaque.
    dialog.setCurrentColor(kOrange);
    if (ok)
        dialog.accept();

    QStringList expected = before;
    for (int g : checked) {
        const bool ownGroup = target == 30 ? g >= int(Group::TargetText) : g < int(Group::TargetText);
        if (!ownGroup)
            continue;
        expected[3 * g] = QStringLiteral("#ff8000");
        expected[3 * g + 1] = QStringLiteral("background-color: #ff8000;");
        if (ok || target == 30)
            expected[3 * g + 2] = QStringLiteral("#ff8000");
    }
    QCOMPARE(shadowProbe(w), expected);
}

QTEST_MAIN(TestColoursTargets)
#include "tst_colours_targets.moc"
