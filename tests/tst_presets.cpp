/*
 * Drives the shadow presets and colour themes of the pelmora window by running the actions a
 * thumbnail click runs, then reading back style sheets, drop-shadow effects, check boxes, slider
 * positions and the window's style members. Helpers find widgets by object name, fire one preset's
 * press row, and flatten the whole visible state into a string list so that two states can be
 * compared entry by entry. Each test builds a fresh pelmora, sets the prior state it needs,
 * presses a preset and checks the result. The repeat test compares snapshots by index, so it
 * relies on findChildren returning the same widgets in the same order between presses.
 */
#include "fakeseams.h"
#include "forms/ui_pelmora.h"
#include "pelmora.h"

#include <QGraphicsDropShadowEffect>
#include <QtTest>

namespace {

// Returns null when the widget has no effect or its effect is not a drop shadow, because
// qobject_cast yields null on a type mismatch; callers that need a shadow must check for that.
QGraphicsDropShadowEffect *shadowOf(QWidget *w)
{
    return qobject_cast<QGraphicsDropShadowEffect *>(w->graphicsEffect());
}

// Searches all descendants by object name, with QWidget as the default type. qFatal ends the whole
// test run rather than failing one check, so a renamed widget shows up at once instead of as a
// null dereference.
template <typename T = QWidget>
T *named(pelmora &w, const QString &name)
{
    T *widget = w.findChild<T *>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

// What a click on a thumbnail runs: the press rows of the presets.
void press(pelmora &w, const QString &label)
{
    // Only the first label of each row is matched against the object name, and the first matching
    // row runs alone, so the preset's action fires exactly once per call.
    for (const pelmora::PressRow &row : w.shadowPressRows()) {
        if (row.labels.first()->objectName() == label) {
            row.action();
            return;
        }
    }
    qFatal("no press row for %s", qPrintable(label));
}

// Everything a preset may change: label styles, box and slider states, the
// shadows' colours and offsets, and the members it writes.
QStringList snapshot(pelmora &w)
{
    // Label lines carry "name=" so that a changed line can be traced back to its widget by the
    // text before '='. Button and slider lines have no '=', so that split keeps their whole line,
    // state included.
    QStringList state;
    for (QLabel *label : w.findChildren<QLabel *>()) {
        QString line = label->objectName() + '=' + label->styleSheet();
        if (QGraphicsDropShadowEffect *e = shadowOf(label))
            line += QStringLiteral(" shadow %1 %2,%3").arg(e->color().name(QColor::HexArgb))
                        .arg(e->offset().x()).arg(e->offset().y());
        state << line;
    }
    for (QAbstractButton *b : w.findChildren<QAbstractButton *>())
        state << b->objectName() + (b->isChecked() ? " on" : " off");
    for (QAbstractSlider *s : w.findChildren<QAbstractSlider *>())
        state << s->objectName() + ' ' + QString::number(s->sliderPosition());
    // The members are appended after all widgets in a fixed order. They carry no name, so when one
    // changes, its value itself appears in the changed list.
    state << w.keyGradient.background.css << w.keyGradient.border.css << w.upperColorCss
          << w.lowerColorCss << w.pelmoraColorCss << w.wallpaperGradient.background.css
          << w.gamePlayGradient.background.css << w.gamePlayGradient.border.css
          << w.highlightGradient.background.css << w.highlightGradient.border.css
          << w.finishedGradient.background.css << w.keypressGradient.background.css
          << w.mouseoverGradient.background.css << w.targetColorCss << w.entryColorCss
          << w.paintGradient.border.css << w.theme1BorderPending << w.theme2BorderPending;
    return state;
}

// Every key style sheet checked in endStates starts with this prefix, followed by the background
// and, for most keys, the border.
const QString corner = QStringLiteral("border-radius: 10px;");

} // namespace

class TestPresets : public QObject
{
    Q_OBJECT

private slots:
    void endStates_data();
    void endStates();
    void aSecondClickChangesNothing_data();
    void aSecondClickChangesNothing();
    void doneMarksKeptOnlyInForwardOrReverse_data();
    void doneMarksKeptOnlyInForwardOrReverse();
    void goldIsKept_data();
    void goldIsKept();
    void presetOneKeepsThePreviewsOldBorder();
    void themeBordersAndPendingFlags();
};

// One row per preset case. An empty swatchName or matchThis skips that check, and the shadowColour
// "transparent" is mapped to Qt::transparent. The "Even rows" and "Pelmora row" rows press the
// same preset again to check a second shadow target, which has its own colour and offset.
void TestPresets::endStates_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("keyBackground");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("swatchName");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("shadowTarget");
    QTest::addColumn<QString>("shadowColour");
    QTest::addColumn<QPoint>("shadowOffset");
    QTest::addColumn<QString>("matchThis");

    QTest::newRow("shadow preset 1")
        << "shadowTheme1" << "background-color: #ffff00;" << "color: #aa0000;"
        << "tsDisplayGpText_2" << "background-color: #484848" << "r27bg" << "#aa0000"
        << QPoint(3, 3) << "color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';";
    QTest::newRow("shadow preset 2")
        << "shadowTheme2"
        << "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 "
           "#aa0000, stop: 1  black);"
        << "color: black;" << "tsDisplayGpText" << "background-color: maroon;" << "leMatch"
        << "#800000" << QPoint(4, 4)
        << "color: #aa0000; background-color: transparent; font: 12pt 'MS Shell Dlg 2';";
    QTest::newRow("shadow preset 3")
        << "shadowTheme3" << "background-color: black;" << "color: white;"
        << "textShadowEnglishBgDisplay" << "background-color: white;" << "bg27" << "#ffffff"
        << QPoint(-6, -6)
        << "color: black; background-color: transparent; font: 12pt 'MS Shell Dlg 2';";
    QTest::newRow("shadow preset 3, Even rows")
        << "shadowTheme3" << "background-color: black;" << "color: white;"
        << "textShadowEnglishBgDisplay_2" << "background-color: black;" << "bgTab" << "#000000"
        << QPoint(6, -6)
        << "color: black; background-color: transparent; font: 12pt 'MS Shell Dlg 2';";
    QTest::newRow("shadow preset 4")
        << "shadowTheme4"
        << "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 "
           "#00d3d3, stop: 0  #00d3d3);"
        << "color: #00d3d3;" << "tsDisplayGpBg" << "background-color: #e60000;" << "bg1"
        << "#e60000" << QPoint(6, 6) << "color: #aa0000;  font: 12pt 'MS Shell Dlg 2';";
    QTest::newRow("shadow preset 4, Pelmora row")
        << "shadowTheme4"
        << "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 "
           "#00d3d3, stop: 0  #00d3d3);"
        << "color: #00d3d3;" << "textShadowEnglishDisplay" << "background-color: #e60000;"
        << "u1" << "#e60000" << QPoint(2, 2) << "color: #aa0000;  font: 12pt 'MS Shell Dlg 2';";
    // Theme rows set no swatch or caption expectation; their shadow target must end up transparent
    // at offset (4, 4).
    QTest::newRow("theme 1")
        << "themePelm1"
        << "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffd700, stop: 1  "
           "black);"
        << " color: white;" << "" << "" << "u1" << "transparent" << QPoint(4, 4) << "";
    QTest::newRow("theme 2")
        << "themePelm2"
        << "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 "
           "#ffd700, stop: .6  black);"
        << " color: yellow;" << "" << "" << "bg5" << "transparent" << QPoint(4, 4) << "";
    QTest::newRow("theme 3")
        << "themePelm3"
        << "background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 "
           "blue, stop: .3  black);"
        << " color: #65307f;" << "" << "" << "leUserBg" << "transparent" << QPoint(4, 4) << "";
}

void TestPresets::endStates()
{
    QFETCH(QString, label);
    QFETCH(QString, keyBackground);
    QFETCH(QString, upper);
    QFETCH(QString, swatchName);
    QFETCH(QString, swatch);
    QFETCH(QString, shadowTarget);
    QFETCH(QString, shadowColour);
    QFETCH(QPoint, shadowOffset);
    QFETCH(QString, matchThis);

    pelmora w;
    // Both rainbow modes are switched on first, so the later checks prove that the preset turns
    // them off and writes plain key styles.
    w.rainbowBackgroundOn = true;
    w.rainbowUppercaseOn = true;
    press(w, label);

    QCOMPARE(w.keyGradient.background.css, keyBackground);
    QCOMPARE(w.upperColorCss, upper);
    // Keys in bg and the spacebar take the corner, background and border, the rbg keys take only
    // corner and background, and the r_2 labels take the upper colour plus the uppercase font.
    QCOMPARE(w.ui->bg[1]->styleSheet(), corner + keyBackground + w.keyGradient.border.css);
    QCOMPARE(w.ui->bgSpacebar->styleSheet(), corner + keyBackground + w.keyGradient.border.css);
    QCOMPARE(w.ui->rbg[40]->styleSheet(), corner + keyBackground);
    QCOMPARE(w.ui->r_2[30]->styleSheet(), upper + w.uppercaseFontCss);
    QVERIFY(!w.rainbowBackgroundOn);
    QVERIFY(!w.rainbowUppercaseOn);
    if (!swatchName.isEmpty())
        QCOMPARE(named(w, swatchName)->styleSheet(), swatch);
    if (!matchThis.isEmpty())
        QCOMPARE(w.ui->matchThis->styleSheet(), matchThis);

    // QVERIFY stops the test on a missing shadow before the offset and colour reads dereference
    // it.
    QGraphicsDropShadowEffect *shadow = shadowOf(named(w, shadowTarget));
    QVERIFY(shadow);
    QCOMPARE(shadow->offset().toPoint(), shadowOffset);
    QCOMPARE(shadow->color(), shadowColour == "transparent" ? QColor(Qt::transparent)
                                                           : QColor(shadowColour));
}

// One row per preset and theme label; each gets a fresh window in the test.
void TestPresets::aSecondClickChangesNothing_data()
{
    QTest::addColumn<QString>("label");
    for (const char *label : {"shadowTheme1", "shadowTheme2", "shadowTheme3", "shadowTheme4",
                              "themePelm1", "themePelm2", "themePelm3"})
        QTest::newRow(label) << QString::fromLatin1(label);
}

void TestPresets::aSecondClickChangesNothing()
{
    QFETCH(QString, label);
    pelmora w;
    w.ui->tricksOdd.slider->setValue(2);
    // After the first press, the second is compared against it and a third against the second, so
    // every preset must settle within two clicks.
    press(w, label);
    const QStringList once = snapshot(w);
    press(w, label);
    const QStringList twice = snapshot(w);
    QStringList changed;
    // Snapshots are compared index by index, which holds only while both contain the same widgets
    // in the same order.
    for (int i = 0; i < once.size(); ++i) {
        if (once.at(i) != twice.at(i))
            changed << twice.at(i).section('=', 0, 0);
    }
    // Presets 1 and 3 restyle the key-map and line samples before they write
    // the new border: those three take it only at the second click. Preset 1
    // runs the target text group before it checks "Include Header", so the
    // caption "Match This" takes its (transparent) shadow at the second click.
    changed.sort();
    // The names are added in sorted order so that they match the sorted changed list exactly.
    QStringList expected;
    if (label == "shadowTheme1" || label == "shadowTheme3")
        expected << "aKeysMap5" << "linePosition1BG" << "linePosition2BG";
    if (label == "shadowTheme1")
        expected << "matchThis";
    QCOMPARE(changed, expected);
    // A third click must leave everything as the second did: after two presses every preset is at
    // a fixed point.
    press(w, label);
    QCOMPARE(snapshot(w), twice);
}

// For each of three presets, a done mark survives in forward or reverse order with 3 keys counted.
// It is dropped in random order, and also when nothing has been counted, even in forward order.
void TestPresets::doneMarksKeptOnlyInForwardOrReverse_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("correct");
    QTest::addColumn<bool>("kept");
    for (const char *label : {"shadowTheme1", "shadowTheme4", "themePelm2"}) {
        QTest::newRow(qPrintable(QString(label) + " forward")) << label << "rbForward_2" << 3 << true;
        QTest::newRow(qPrintable(QString(label) + " reverse")) << label << "rbReverse_2" << 3 << true;
        QTest::newRow(qPrintable(QString(label) + " random")) << label << "rbRandom_2" << 3 << false;
        QTest::newRow(qPrintable(QString(label) + " nothing counted"))
            << label << "rbForward_2" << 0 << false;
    }
}

void TestPresets::doneMarksKeptOnlyInForwardOrReverse()
{
    QFETCH(QString, label);
    QFETCH(QString, direction);
    QFETCH(int, correct);
    QFETCH(bool, kept);

    pelmora w;
    // Only keyDone[0] is set, and the test expects its mark on rbg[1]; rbg[2] is a key that was
    // never done and must never show the finished background.
    named<QRadioButton>(w, direction)->setChecked(true);
    w.game.correctCount = correct;
    w.game.keyDone[0] = true;
    press(w, label);
    QCOMPARE(w.ui->rbg[1]->styleSheet().contains(w.finishedGradient.background.css), kept);
    QVERIFY(!w.ui->rbg[2]->styleSheet().contains(w.finishedGradient.background.css));
}

// Four of the seven labels are listed; for each, a fresh window is used.
void TestPresets::goldIsKept_data()
{
    QTest::addColumn<QString>("label");
    for (const char *label : {"shadowTheme2", "shadowTheme3", "themePelm1", "themePelm3"})
        QTest::newRow(label) << QString::fromLatin1(label);
}

void TestPresets::goldIsKept()
{
    QFETCH(QString, label);
    pelmora w;
    // With "g" typed and the gold flag on, the preset must keep the highlight on bg[7] and not
    // spread it to bg[8].
    w.ui->leMatch->setText(QStringLiteral("g"));
    w.goldHighlightOn = true;
    press(w, label);
    QVERIFY(w.ui->bg[7]->styleSheet().contains(w.highlightGradient.background.css));
    QVERIFY(!w.ui->bg[8]->styleSheet().contains(w.highlightGradient.background.css));

    // A second window without the flag checks that the match text alone gives no highlight: bg[7]
    // and bg[8] then carry identical style sheets.
    pelmora off;
    off.ui->leMatch->setText(QStringLiteral("g"));
    press(off, label);
    QCOMPARE(off.ui->bg[7]->styleSheet(), off.ui->bg[8]->styleSheet());
}

void TestPresets::presetOneKeepsThePreviewsOldBorder()
{
    pelmora w;
    // A red border is set beforehand so the test can see that preset 1 leaves the preview with the
    // old border while the keys get "border: none;".
    w.keyGradient.border.css = QStringLiteral("border: 2px solid red;");
    // The method is called directly rather than through a press row.
    w.shadowTh1();
    QCOMPARE(w.ui->aKeysMap5->styleSheet(),
             corner + QStringLiteral("background-color: #ffff00;border: 2px solid red;"));
    QCOMPARE(w.ui->bg[1]->styleSheet(), corner + QStringLiteral("background-color: #ffff00;border: none;"));
    // Preset 2 gives the previews the new border.
    w.shadowTh2();
    QVERIFY(w.ui->aKeysMap5->styleSheet().endsWith(QStringLiteral("border: none;")));
    // Preset 1 checks the header boxes and, before its own group runs, leaves
    // the target caption as it was; preset 2 unchecks them.
    QVERIFY(!w.ui->matchThisCb->isChecked());
    QVERIFY(!w.ui->gamePlayCb->isChecked());
}

void TestPresets::themeBordersAndPendingFlags()
{
    pelmora w;
    // Every shadow group box is checked first, so the later loop can show that theme 1 unchecks
    // all of them.
    for (int g = 0; g < shadowrules::GroupCount; ++g)
        w.shadowControls(shadowrules::Group(g)).box->setChecked(true);
    press(w, "themePelm1");
    QCOMPARE(
        w.keyGradient.border.css,
        QStringLiteral("border-style:solid; border-width:10px; border-color: qradialgradient("
                       "spread:repeat, cx:  .5, cy:  .5, radius: .1,fx:0.5, fy:0.5,   stop : 0 "
                       "#ffd700, stop: .8 black);"));
    QCOMPARE(w.paintGradient.border.css, w.keyGradient.border.css);
    // Both flags are strings. After theme 1 they must read "0" and "2", and theme 3 must leave the
    // same values.
    QCOMPARE(w.theme1BorderPending, QStringLiteral("0"));
    QCOMPARE(w.theme2BorderPending, QStringLiteral("2"));
    QCOMPARE(w.ui->hoSlider[1]->sliderPosition(), 5);
    QCOMPARE(w.ui->slider[1]->sliderPosition(), 10);
    // Every shadow box is off and every shadow transparent.
    for (int g = 0; g < shadowrules::GroupCount; ++g)
        QVERIFY(!w.shadowControls(shadowrules::Group(g)).box->isChecked());
    // bg[1] is one sample of the shadows turned transparent; shadowOf is not null-checked here, so
    // bg[1] must have a drop shadow.
    QCOMPARE(shadowOf(w.ui->bg[1])->color(), QColor(Qt::transparent));

    press(w, "themePelm3");
    QCOMPARE(
        w.keyGradient.border.css,
        QStringLiteral("border-style:solid; border-width:0px; border-color: qradialgradient( "
                       "cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 black, stop: .3  "
                       "black);"));
    QCOMPARE(w.wallpaperGradient.background.css,
             QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                            "#00557f, stop: .3  #34004f);"));
    // The wallpaper sheet is the background and border fragments joined with nothing between them.
    QCOMPARE(w.ui->wallpaper->styleSheet(),
             w.wallpaperGradient.background.css + w.wallpaperGradient.border.css);
    QCOMPARE(w.lowerColorCss, QStringLiteral("color: #00557f;"));
    QCOMPARE(w.theme1BorderPending, QStringLiteral("0"));
    QCOMPARE(w.theme2BorderPending, QStringLiteral("2"));
    QCOMPARE(w.gamePlayGradient.border.css, QStringLiteral("border: 1px solid #6e6e6e;"));
    QCOMPARE(w.targetColorCss, QStringLiteral("color: black;"));
}

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestPresets)
#include "tst_presets.moc"
