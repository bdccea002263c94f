/*
 * Checks the gradient targets that dress the hints and the screen around the keys: the highlight,
 * the mouse-over border, the finished keys, the guide lines and the wallpaper. Each test builds a
 * fresh pelmora window, drives it through its own widgets or through newSolidColor,
 * newGradientColor and pickGradientKind, then compares the stored fragments or widget sheets with
 * literals or with strings from gradients::backgroundCss and borderCss. A styleSnapshot taken
 * before a step, compared with changedWidgets afterwards, shows which widgets that step restyled.
 * Targets go by index: 3 mouse-over, 4 highlight, 5 finished, 6 guide lines, 7 wallpaper.
 */
#include "forms/ui_pelmora.h"
#include "logic/gradients.h"
#include "pelmora.h"
#include "stylesnapshot.h"

#include <QtTest>

// The gradient targets of the hints and the screen around the keys: the gold
// highlight, the finished keys, the guide lines and the wallpaper, each
// through its own controls.

namespace {

using stylesnapshot::changedWidgets;
using stylesnapshot::styleSnapshot;

// The radius prefix expected before the fragments on the highlight sample, the next key, its cell
// and the done cells.
const QString kCorner = QStringLiteral("border-radius: 10px;");

// Turns a list of bars into object names so they can join an expected list of changed widgets.
QStringList names(const QList<QLabel *> &widgets)
{
    QStringList list;
    for (QLabel *widget : widgets)
        list << widget->objectName();
    return list;
}

// Moves a slider to a position, and then once to another and back when it
// already stands there, so its slot runs.
void moveTo(QSlider *slider, int position)
{
    // A slider emits a change only when its value really moves, so a slider already at the goal
    // takes a detour first. A slider at 2 asked for 2 goes 2, 0, 2. One at 0 asked for 0 goes 0,
    // 1, 0.
    if (slider->value() == position)
        slider->setValue(position == 0 ? 1 : 0);
    slider->setValue(position);
}

} // namespace

class TestColoursHintLooks : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot fills the rows of the slot of the same name. QtTest runs the slot once per
    // row.
    void kindsReadNamesOrTexts_data();
    void kindsReadNamesOrTexts();
    void highlightSidesPutTheirSettingsBack();
    void highlightReachesTheNextKey_data();
    void highlightReachesTheNextKey();
    void finishedReachesTheDoneKeysOnRelease_data();
    void finishedReachesTheDoneKeysOnRelease();
    void finishedSwapRefreshes();
    void guideLinesByChoice_data();
    void guideLinesByChoice();
    void guideLineColoursAndSwapByChoice_data();
    void guideLineColoursAndSwapByChoice();
    void wallpaperTakesItsFragmentsAlone();
    void wallpaperStopRememberedPerSide();
    void widthPairs_data();
    void widthPairs();
};

// Every kind of every side: the highlight's border reads the colour names in
// the diagonal kind as in the radial one; its background, the mouse-over's
// border, the guide lines of each choice and both wallpaper sides only in the
// radial. The guide lines and the wallpaper show their build at once.
void TestColoursHintLooks::kindsReadNamesOrTexts_data()
{
    // target indexes hoSlider and the colour setters. names tells whether the expected fragment is
    // built from the hex names rather than the rgba texts.
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("side");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("names");
    // Eight rows per kind: three for the highlight and mouse-over, three guide-line choices, two
    // wallpaper sides.
    for (int kind = 0; kind < gradients::KindCount; ++kind) {
        const bool radial = kind == gradients::Radial;
        const bool diagonal = kind == gradients::Diagonal;
        QTest::addRow("highlight border %d", kind) << 4 << "border" << kind << (radial || diagonal);
        QTest::addRow("highlight background %d", kind) << 4 << "background" << kind << radial;
        QTest::addRow("mouse-over border %d", kind) << 3 << "border" << kind << radial;
        for (const char *choice : {"Horizontal", "Vertical", "Both"})
            QTest::addRow("guide lines %s %d", choice, kind) << 6 << choice << kind << radial;
        QTest::addRow("wallpaper background %d", kind) << 7 << "background" << kind << radial;
        QTest::addRow("wallpaper border %d", kind) << 7 << "border" << kind << radial;
    }
}

void TestColoursHintLooks::kindsReadNamesOrTexts()
{
    QFETCH(int, target);
    QFETCH(QString, side);
    QFETCH(int, kind);
    QFETCH(bool, names);

    pelmora w;
    Ui_pelmora &ui = *w.ui;
    const bool border = side == QLatin1String("border");
    // Guide lines pick their choice by a checked radio, e.g. "lhBothRadio". The wallpaper uses its
    // editor's radios. The others click a radio named side plus "Hi" or "Right", e.g. "borderHi".
    switch (target) {
    case 6:
        w.findChild<QRadioButton *>("lh" + side + "Radio")->setChecked(true);
        break;
    case 7:
        (border ? ui.wallpaperEditor.borderRadio : ui.wallpaperEditor.backgroundRadio)->click();
        break;
    default:
        w.findChild<QRadioButton *>(side + (target == 4 ? "Hi" : "Right"))->click();
        break;
    }
    // A translucent colour at the stop and an opaque one at 0.
    w.newSolidColor(target, QColor(0, 0, 255, 128));
    // The translucent blue and the opaque red make texts and names differ: the blue's text keeps
    // alpha 128, while its name "#0000ff" has none.
    w.newGradientColor(target, QColor(255, 0, 0));
    // What only a build puts right.
    const QList<QLabel *> rowWidgets =
        w.lineBarsHorizontal + QList<QLabel *>{ui.liHordisplay, ui.lineScreen[1]};
    const QList<QLabel *> columnWidgets =
        w.lineBarsVertical + QList<QLabel *>{ui.lhVertDisplay, ui.lineScreen[2]};
    for (QLabel *widget : rowWidgets + columnWidgets + QList<QLabel *>{ui.wallpaper})
        widget->setStyleSheet(QStringLiteral("stale"));
    // moveTo makes the shape slot run even when kind equals the slider's current position.
    moveTo(w.ui->hoSlider[target], kind);

    const gradients::SideColours texts = {QStringLiteral("rgba(255, 0, 0, 255 ) "),
                                          QStringLiteral("rgba(0, 0, 255, 128 ) "),
                                          QStringLiteral("#ff0000"), QStringLiteral("#0000ff")};
    // Names fill the text slots too, so a fragment built from either slot shows the names.
    const gradients::SideColours nameColours = {texts.gradientName, texts.colorName,
                                                texts.gradientName, texts.colorName};
    const gradients::SideColours &used = names ? nameColours : texts;
    // No stop or width control is touched, so the expected fragments carry stop ".5" and width
    // "0".
    const QString backgroundForm = gradients::backgroundCss(kind, used, QStringLiteral(".5"));
    const QString borderForm =
        gradients::borderCss(kind, used, QStringLiteral(".5"), QStringLiteral("0"));

    if (target == 6) {
        // The fragment alone on every widget of the choice; the others wait.
        const bool rows = side != QLatin1String("Vertical");
        const bool columns = side != QLatin1String("Horizontal");
        for (QLabel *widget : rowWidgets)
            QCOMPARE(widget->styleSheet(), rows ? backgroundForm : QStringLiteral("stale"));
        for (QLabel *widget : columnWidgets)
            QCOMPARE(widget->styleSheet(), columns ? backgroundForm : QStringLiteral("stale"));
        return;
    }
    if (target == 7) {
        // The side not built keeps its start fragment: a white background,
        // no border.
        const QString white = QStringLiteral("white");
        // A Vertical all-white gradient stands for the wallpaper's starting background. With the
        // border side chosen, the border fragment is appended to it.
        const QString startBackground =
            gradients::backgroundCss(gradients::Vertical, {white, white, white, white}, QStringLiteral(".5"));
        QCOMPARE(ui.wallpaper->styleSheet(), border ? startBackground + borderForm : backgroundForm);
        return;
    }
    // Anything other than the highlight is the mouse-over, whose border side alone is checked
    // here.
    const QString built = target == 4 ? (border ? w.highlightGradient.border.css : w.highlightGradient.background.css)
                                      : w.mouseoverGradient.border.css;
    QCOMPARE(built, border ? borderForm : backgroundForm);
    if (target == 4 && border && kind == gradients::Diagonal) {
        // The diagonal border runs from (.8, .8) to (0, 0). It starts at the gradient name #ff0000
        // and reaches the colour name #0000ff at stop .5.
        QCOMPARE(built, QStringLiteral("border-style:solid; border-width:0px; border-color: "
                                       "qlineargradient(x1: .8, y1: .8, x2: 0, y2: 0, stop: 0 "
                                       "#ff0000, stop: .5  #0000ff);"));
    }
}

void TestColoursHintLooks::highlightSidesPutTheirSettingsBack()
{
    pelmora w;
    Ui_pelmora &ui = *w.ui;
    // The background side is given kind 3 and stop position 0, so the border's own settings differ
    // from it.
    ui.slider[4]->setValue(0);
    ui.hoSlider[4]->setValue(3);
    const QString background = w.highlightGradient.background.css;

    ui.borderHi->click();
    QVERIFY(ui.borderHi->isChecked());
    // The border side brings back its kind 1 and position 5. Position 5 gives the stop text ".5",
    // position 0 gives "0".
    QCOMPARE(ui.hoSlider[4]->value(), 1);
    QCOMPARE(ui.slider[4]->value(), 5);
    QCOMPARE(w.highlightGradient.stop, QStringLiteral(".5"));
    // Putting the border's settings back built the border only.
    QVERIFY(w.highlightGradient.border.css.startsWith(
        QLatin1String("border-style:solid; border-width:0px;")));
    QCOMPARE(w.highlightGradient.background.css, background);

    ui.backgroundHi->click();
    QCOMPARE(ui.hoSlider[4]->value(), 3);
    QCOMPARE(ui.slider[4]->value(), 0);
    QCOMPARE(w.highlightGradient.stop, QStringLiteral("0"));
    QCOMPARE(w.highlightGradient.background.css, background);
}

void TestColoursHintLooks::highlightReachesTheNextKey_data()
{
    // Four steps, each with the gold highlight on and off: eight rows.
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("goldOn");
    for (const char *step : {"shape", "stop", "swap", "picker"}) {
        QTest::addRow("%s, gold on", step) << QString::fromLatin1(step) << true;
        QTest::addRow("%s, gold off", step) << QString::fromLatin1(step) << false;
    }
}

// A change of the highlight shows at once on its sample and the "Highlight"
// button, and on the next key's key and cell while the gold highlight is on.
void TestColoursHintLooks::highlightReachesTheNextKey()
{
    QFETCH(QString, step);
    QFETCH(bool, goldOn);

    pelmora w;
    Ui_pelmora &ui = *w.ui;
    // The first layout character in the match field makes it the next key, the one the gold
    // highlight marks.
    ui.leMatch->setText(w.keyChars.at(0)); // a
    // A red gradient colour makes the two colours differ, so a swap changes the sheets.
    w.newGradientColor(4, QColor(255, 0, 0));
    if (goldOn) {
        w.goldHighlightOn = true;
        w.goldHighOn();
    }
    const auto before = styleSnapshot(w);
    if (step == QLatin1String("shape"))
        ui.hoSlider[4]->setValue(0);
    else if (step == QLatin1String("stop"))
        ui.slider[4]->setValue(2);
    else if (step == QLatin1String("swap"))
        ui.swapGradient[4]->click();
    else
        w.pickGradientKind(4, 2);

    QStringList expected = {QStringLiteral("demoLetterHiBg"), QStringLiteral("goldenHighlight")};
    // bg1 and r1bg are the next key and its cell, the widgets checked below as ui.bg[1] and
    // ui.rbg[1].
    if (goldOn)
        expected << QStringLiteral("bg1") << QStringLiteral("r1bg");
    expected.sort();
    QCOMPARE(changedWidgets(before, styleSnapshot(w)), expected);
    QCOMPARE(ui.demoLetterHiBg->styleSheet(),
             kCorner + w.highlightGradient.background.css + w.highlightGradient.border.css);
    // The Highlight button pairs the highlight background with the upper highlight text colour
    // instead of the border.
    QCOMPARE(ui.goldenHighlight->styleSheet(),
             kCorner + w.highlightGradient.background.css + w.upperHighlightColorCss);
    if (goldOn) {
        QCOMPARE(ui.bg[1]->styleSheet(),
                 kCorner + w.highlightGradient.background.css + w.highlightGradient.border.css);
        // The cell takes the background alone, with no border.
        QCOMPARE(ui.rbg[1]->styleSheet(), kCorner + w.highlightGradient.background.css);
    }
}

void TestColoursHintLooks::finishedReachesTheDoneKeysOnRelease_data()
{
    QTest::addColumn<int>("correctCount");
    QTest::newRow("a pass with a correct entry") << 1;
    QTest::newRow("no correct entry yet") << 0;
}

// The finished keys' look shows on the page's letters at once; the done keys
// take it from the shape slider at once and from the stop slider when it is
// released, and only once a correct entry has been counted.
void TestColoursHintLooks::finishedReachesTheDoneKeysOnRelease()
{
    QFETCH(int, correctCount);
    pelmora w;
    Ui_pelmora &ui = *w.ui;
    // The game arrays count from 0 and the ui arrays from 1, so key 0 shows as dem[1] and rbg[1].
    w.game.keyDone[0] = true; // a
    w.game.correctCount = correctCount;
    // Without a counted correct entry, the done cell must keep this sheet through every step.
    const QString resting = ui.rbg[1]->styleSheet();
    auto doneCell = [&] { return kCorner + w.finishedGradient.background.css; };

    // Kind 0 builds a flat colour with no gradient, here the finished grey.
    ui.hoSlider[5]->setValue(0);
    QCOMPARE(w.finishedGradient.background.css,
             QStringLiteral("background-color: rgb(115, 115, 115); "));
    QVERIFY(ui.dem[1]->styleSheet().contains(w.finishedGradient.background.css));
    QCOMPARE(ui.rbg[1]->styleSheet(), correctCount ? doneCell() : resting);

    // Kind 1 with stop position 2 gives the stop text ".2" inside the fragment.
    ui.hoSlider[5]->setValue(1);
    ui.slider[5]->setValue(2);
    QCOMPARE(w.finishedGradient.stop, QStringLiteral(".2"));
    QVERIFY(
        w.finishedGradient.background.css.contains(QLatin1String("stop: .2  rgb(115, 115, 115)")));
    QVERIFY(ui.dem[2]->styleSheet().contains(w.finishedGradient.background.css));
    // While the drag lasts, the done cell has not taken the new fragment yet.
    const QString duringDrag = ui.rbg[1]->styleSheet();
    QVERIFY(duringDrag != doneCell());
    // Emitting the signal runs the release slot without a mouse.
    emit ui.slider[5]->sliderReleased();
    QCOMPARE(ui.rbg[1]->styleSheet(), correctCount ? doneCell() : resting);
    // The finished keys keep no stop position of their own.
    QCOMPARE(w.keyGradient.background.stopPosition, 5);
}

void TestColoursHintLooks::finishedSwapRefreshes()
{
    pelmora w;
    Ui_pelmora &ui = *w.ui;
    // keyDone[26] shows as rbg[27], by the same offset of one.
    w.game.keyDone[26] = true; // A
    w.game.correctCount = 1;
    w.newGradientColor(5, QColor(255, 0, 0));
    ui.swapGradient[5]->click();
    // The first swap exchanges the pairs: red's rgba text becomes the colour, and the grey moves
    // to the gradient slots.
    QCOMPARE(w.finishedGradient.background.color, QStringLiteral("rgba(255, 0, 0, 255 ) "));
    QCOMPARE(w.finishedGradient.background.gradientColor, QStringLiteral("rgb(115, 115, 115)"));
    QCOMPARE(w.finishedGradient.background.gradientColorName, QStringLiteral("rgb(115, 115, 115)"));
    QCOMPARE(ui.rbg[27]->styleSheet(), kCorner + w.finishedGradient.background.css);
    ui.swapGradient[5]->click();
    QCOMPARE(w.finishedGradient.background.color, QStringLiteral("rgb(115, 115, 115)"));
    QCOMPARE(w.finishedGradient.background.colorName, QStringLiteral("rgb(115, 115, 115)"));
}

void TestColoursHintLooks::guideLinesByChoice_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<bool>("columns");
    QTest::newRow("Horizontal") << "lhHorizontalRadio" << true << false;
    QTest::newRow("Vertical") << "lhVerticalRadio" << false << true;
    QTest::newRow("Both") << "lhBothRadio" << true << true;
}

// A build restyles the bars and previews of the checked choice; Both gives
// every bar the column colours and the row fragment becomes the column one.
void TestColoursHintLooks::guideLinesByChoice()
{
    QFETCH(QString, radio);
    QFETCH(bool, rows);
    QFETCH(bool, columns);

    pelmora w;
    // The pairs get different colours so the test can tell which pair reached each widget.
    w.lineBarVertical.color = QStringLiteral("red");
    w.lineBarHorizontal.color = QStringLiteral("green");
    w.findChild<QRadioButton *>(radio)->setChecked(true);
    const QString oldRows = w.lineBarHorizontal.css;
    const QString oldColumns = w.lineBarVertical.css;
    const auto before = styleSnapshot(w);
    // Kind 0 builds a flat "background-color: X; " fragment from each rebuilt pair's colour.
    w.ui->hoSlider[6]->setValue(0);

    const bool both = rows && columns;
    const QString red = QStringLiteral("background-color: red; ");
    const QString green = QStringLiteral("background-color: green; ");
    QCOMPARE(w.lineBarVertical.css, columns ? red : oldColumns);
    // With Both, the row fragment copies the column one, so it turns red rather than green.
    QCOMPARE(w.lineBarHorizontal.css, both ? red : rows ? green : oldRows);
    QStringList expected;
    if (rows)
        expected << names(w.lineBarsHorizontal) << QStringLiteral("liHordisplay")
                 << QStringLiteral("lineScreen1");
    if (columns)
        expected << names(w.lineBarsVertical) << QStringLiteral("lhVertDisplay")
                 << QStringLiteral("lineScreen2");
    expected.sort();
    QCOMPARE(changedWidgets(before, styleSnapshot(w)), expected);
    for (QLabel *bar : w.lineBarsHorizontal + w.lineBarsVertical) {
        if (expected.contains(bar->objectName()))
            QCOMPARE(bar->styleSheet(), both || columns ? red : green);
    }
    // No kind is kept and the slider stays where it was put.
    QCOMPARE(w.ui->hoSlider[6]->value(), 0);
}

void TestColoursHintLooks::guideLineColoursAndSwapByChoice_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("columnPair");
    QTest::newRow("Horizontal") << "lhHorizontalRadio" << false;
    QTest::newRow("Vertical") << "lhVerticalRadio" << true;
    QTest::newRow("Both") << "lhBothRadio" << true;
}

void TestColoursHintLooks::guideLineColoursAndSwapByChoice()
{
    QFETCH(QString, radio);
    QFETCH(bool, columnPair);

    pelmora w;
    w.findChild<QRadioButton *>(radio)->setChecked(true);
    w.newSolidColor(6, QColor(255, 0, 0));
    w.newGradientColor(6, QColor(0, 255, 0));
    const QString red = QStringLiteral("rgba(255, 0, 0, 255 ) ");
    const QString green = QStringLiteral("rgba(0, 255, 0, 255 ) ");
    // Horizontal edits the row pair, Vertical and Both edit the column pair. other is the pair
    // left alone, still blue.
    QString *color = columnPair ? &w.lineBarVertical.color : &w.lineBarHorizontal.color;
    QString *gradient = columnPair ? &w.lineBarVertical.gradientColor
                                   : &w.lineBarHorizontal.gradientColor;
    QString *name = columnPair ? &w.lineBarVertical.colorName : &w.lineBarHorizontal.colorName;
    QString *other = columnPair ? &w.lineBarHorizontal.color : &w.lineBarVertical.color;
    QCOMPARE(*color, red);
    QCOMPARE(*gradient, green);
    QCOMPARE(*other, QStringLiteral("blue"));

    w.ui->swapGradient[6]->click();
    QCOMPARE(*color, green);
    QCOMPARE(*gradient, red);
    // The name follows the colour through the swap: green becomes "#00ff00".
    QCOMPARE(*name, QStringLiteral("#00ff00"));
    QCOMPARE(*other, QStringLiteral("blue"));
    w.ui->swapGradient[6]->click();
    QCOMPARE(*color, red);
}

void TestColoursHintLooks::wallpaperTakesItsFragmentsAlone()
{
    pelmora w;
    Ui_pelmora &ui = *w.ui;
    // Kind 0 gives the wallpaper a flat white.
    ui.hoSlider[7]->setValue(0);
    QCOMPARE(ui.wallpaper->styleSheet(), QStringLiteral("background-color: white; "));
    // These two sheets are compared in full after the wallpaper build, and each keeps a
    // transparent background.
    QCOMPARE(ui.pbQuit->styleSheet(),
             QStringLiteral("font: 16pt 'MS Shell Dlg 2';  color: rgb(85, 0, 0); background-color: transparent; "));
    QCOMPARE(ui.hideNonVitals->styleSheet(),
             QStringLiteral("font: 10pt 'MS Shell Dlg 2';   color: rgb(85, 0, 0); background-color: transparent;"));

    // The border side: a red border 1300 pixels wide, set on the spin box.
    ui.wallpaperEditor.borderRadio->click();
    w.newSolidColor(7, QColor(255, 0, 0));
    // 1300 lies past the slider's range: the width text keeps 1300 while the slider stops at 10.
    ui.spinBox[5]->setValue(1300);
    QCOMPARE(w.wallpaperGradient.borderWidth, QStringLiteral("1300"));
    QCOMPARE(ui.sliderBorderWidth[5]->value(), 10);
    // The border side keeps its own kind 1, even though the background's shape slider was moved to
    // 0.
    QCOMPARE(w.wallpaperGradient.border.kind, 1);
    QVERIFY(w.wallpaperGradient.border.css.startsWith(
        QLatin1String("border-style:solid; border-width:1300px;")));
    QCOMPARE(ui.wallpaper->styleSheet(),
             QStringLiteral("background-color: white; ") + w.wallpaperGradient.border.css);
    // The background kept its colours.
    QCOMPARE(w.wallpaperGradient.background.color, QStringLiteral("white"));
}

void TestColoursHintLooks::wallpaperStopRememberedPerSide()
{
    pelmora w;
    Ui_pelmora &ui = *w.ui;
    // Position 0 on the background side, then the border side shows its own 5. Back on the
    // background side, 0 returns with the stop text "0".
    ui.slider[7]->setValue(0);
    QCOMPARE(w.wallpaperGradient.background.stopPosition, 0);
    ui.wallpaperEditor.borderRadio->click();
    QCOMPARE(ui.slider[7]->value(), 5);
    ui.wallpaperEditor.backgroundRadio->click();
    QCOMPARE(ui.slider[7]->value(), 0);
    QCOMPARE(w.wallpaperGradient.stop, QStringLiteral("0"));
    QCOMPARE(w.wallpaperGradient.border.stopPosition, 5);
}

void TestColoursHintLooks::widthPairs_data()
{
    QTest::addColumn<int>("controls");
    QTest::addColumn<bool>("spin");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("slider");
    // Each spin value from 10 upward leaves the slider at 10. A slider value moves the spin box to
    // the same number.
    QTest::newRow("highlight spin 10") << 4 << true << 10 << "10" << 10;
    QTest::newRow("highlight spin 99") << 4 << true << 99 << "99" << 10;
    QTest::newRow("highlight slider 0 from 7") << 4 << false << 0 << "0" << 0;
    QTest::newRow("wallpaper spin 1000") << 5 << true << 1000 << "1000" << 10;
    QTest::newRow("wallpaper spin 1500") << 5 << true << 1500 << "1500" << 10;
    QTest::newRow("wallpaper slider 4") << 5 << false << 4 << "4" << 4;
}

// A pair stays in step and writes its target's width text; the wallpaper's
// pair is numbered 5.
void TestColoursHintLooks::widthPairs()
{
    QFETCH(int, controls);
    QFETCH(bool, spin);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(int, slider);

    pelmora w;
    Ui_pelmora &ui = *w.ui;
    // A start of 7 differs from every row's value, so each set below is a real change and its slot
    // runs.
    ui.spinBox[controls]->setValue(7);
    if (spin)
        ui.spinBox[controls]->setValue(value);
    else
        ui.sliderBorderWidth[controls]->setValue(value);
    // Pair 4 writes the highlight's width text, pair 5 the wallpaper's.
    QCOMPARE(controls == 4 ? w.highlightGradient.borderWidth : w.wallpaperGradient.borderWidth,
             text);
    QCOMPARE(ui.spinBox[controls]->value(), value);
    QCOMPARE(ui.sliderBorderWidth[controls]->value(), slider);
}

QTEST_MAIN(TestColoursHintLooks)
#include "tst_colours_hintlooks.moc"
