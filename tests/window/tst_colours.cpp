#include "forms/ui_pelmora.h"
#include "logic/gradients.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QtTest>

// Colour targets through their real dialogs: opening, the live look while the
// colour moves, OK and Cancel; and the key, key-press and mouse-over gradient
// controls.

namespace {

using stylesnapshot::changedWidgets;
using stylesnapshot::styleSnapshot;

const QColor kOrange(255, 128, 0, 200);
const QString kOrangeBlank = QStringLiteral("rgba(255, 128, 0, 200 ) ");
const QString kOrangeName = QStringLiteral("#ff8000");
const QString kBlackGradient = QStringLiteral(
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 black, stop: .5  black);");

// What a target's colour shows in: its members and one widget it styles.
QStringList probe(pelmora &w, int target)
{
    switch (target) {
    case 1:
        return {w.upperColorCss, w.alphabetUpperCells[0]->styleSheet(), w.characterPaintTexts[26]};
    case 2:
        return {w.lowerColorCss, w.keyLowerLabels[53]->styleSheet(), w.ui->underScoreLeft->styleSheet()};
    case 3:
        return {w.keyGradient.border.color,         w.keyGradient.border.colorName,
                w.keyGradient.border.gradientColor, w.keyGradient.border.css,
                w.keyGradient.background.color,     w.keyBackgrounds[0]->styleSheet()};
    case 4:
        return {w.keypressUpperColorCss, w.ui->demoLetter1->styleSheet()};
    case 6:
        return {w.keypressGradient.background.color, w.keypressGradient.background.colorName,
                w.keypressGradient.background.gradientColor,
                w.keypressGradient.background.gradientColorName, w.keypressGradient.background.css};
    case 14:
        return {w.keyGradient.background.gradientColor, w.keyGradient.background.gradientColorName,
                w.keyGradient.background.css, w.alphabetCellBgs[93]->styleSheet()};
    }
    return {};
}

void changeColour(pelmora &w, int target, const QColor &color)
{
    w.colorDialog(target).setCurrentColor(color);
}

} // namespace

class TestColours : public QObject
{
    Q_OBJECT

private slots:
    void throughTheDialog_data();
    void throughTheDialog();
    void keypressColourFillsTheGradientUntilItsDialogOpened();
    void keyColourInTheRadialKindWritesNamesOnly();
    void acceptRunsBeforeTheApplier();
    void cancelReturnsToTheColourOfTheLastOpening();
    void cancelOfAGradientNeverAcceptedFlattensIt();
    void closingTheWindowCancelsTheOpenDialogs();
    void focusReturnsAfterASecond_data();
    void focusReturnsAfterASecond();
    void stopRememberedPerSide();
    void twoSwapsRestore();
    void gradientControls_data();
    void gradientControls();
    void borderBuiltFromWidthAndKind();
    void widthPairStaysInStep();
    void widthOutOfRange();
    void keyBuildResetsThePaintTables();
    void paintTableResets();
};

void TestColours::throughTheDialog_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("border");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("live");
    QTest::addColumn<QStringList>("accepted");

    const QString font = QStringLiteral("font-family: Calibri;");
    const QString upper = QStringLiteral("color: rgba(255, 128, 0, 200 );;");
    const QStringList one = {upper, upper + font, upper};
    const QString lower = QStringLiteral("color: rgba(255, 128, 0, 200 );;");
    const QStringList two = {lower, lower + font, lower + font};
    const QStringList four = {"color: rgba(255, 128, 0, 200 );;",
                              "background-color: transparent; color: rgba(255, 128, 0, 200 );;"
                              "font-size: 20pt;" + font};
    const QString orangeGradient =
        "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 " + kOrangeBlank
        + ", stop: .5  " + kOrangeBlank + ");";
    const QStringList six = {kOrangeBlank, kOrangeName, kOrangeBlank, kOrangeName, orangeGradient};
    const QString orangeBorder =
        "border-style:solid; border-width:0px; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 " + kOrangeBlank + ", stop: .5  " + kOrangeBlank + ");";
    const QString keyLook = "border-radius: 10px;" + kBlackGradient + orangeBorder;
    // The preview writes the colour texts; OK writes the name too.
    const QStringList threeLive = {kOrangeBlank, "black", kOrangeBlank, orangeBorder, "black", keyLook};
    const QStringList threeOk = {kOrangeBlank, kOrangeName, kOrangeBlank, orangeBorder, "black", keyLook};
    // After the cyan OK of a Cancel row the name is cyan's.
    QStringList threeLiveAfterCyan = threeLive;
    threeLiveAfterCyan[1] = QStringLiteral("#00ffff");
    const QString keyGradient =
        "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 " + kOrangeBlank
        + ", stop: .5  black);";
    const QStringList fourteen = {kOrangeBlank, kOrangeName, keyGradient,
                                  "border-radius: 10px;" + keyGradient};

    for (bool ok : {true, false}) {
        const char *end = ok ? "OK" : "Cancel";
        QTest::addRow("1 %s", end) << 1 << false << ok << one << one;
        QTest::addRow("2 %s", end) << 2 << false << ok << two << two;
        QTest::addRow("4 %s", end) << 4 << false << ok << four << four;
        QTest::addRow("6 %s", end) << 6 << false << ok << six << six;
        QTest::addRow("3 Border %s", end)
            << 3 << true << ok << (ok ? threeLive : threeLiveAfterCyan) << threeOk;
        QTest::addRow("14 %s", end) << 14 << false << ok << fourteen << fourteen;
    }
}

// Each colour shows at once; OK keeps it, Cancel brings the old look back.
void TestColours::throughTheDialog()
{
    QFETCH(int, target);
    QFETCH(bool, border);
    QFETCH(bool, ok);
    QFETCH(QStringList, live);
    QFETCH(QStringList, accepted);

    pelmora w;
    if (border)
        w.ui->borderLeft->click();
    QColorDialog &dialog = w.colorDialog(target);
    // A colour chosen before, so the look to come back to is a dialog colour.
    if (!ok) {
        w.enableColor(target);
        changeColour(w, target, Qt::cyan);
        dialog.accept();
    }
    const QStringList before = probe(w, target);
    w.enableColor(target);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.isModal());
    changeColour(w, target, kOrange);
    QCOMPARE(probe(w, target), live);
    if (ok) {
        dialog.accept();
        QCOMPARE(probe(w, target), accepted);
        QVERIFY(w.colorAccepted[target - 1]);
    } else {
        dialog.reject();
        QCOMPARE(probe(w, target), before);
    }
    QVERIFY(dialog.isHidden());
}

void TestColours::keypressColourFillsTheGradientUntilItsDialogOpened()
{
    pelmora w;
    w.enableColor(6);
    changeColour(w, 6, Qt::red);
    QCOMPARE(w.keypressGradient.background.gradientColor, QStringLiteral("rgba(255, 0, 0, 255 ) "));
    // Opening the gradient dialog, even without a change, ends the twinning.
    w.enableColor(17);
    w.colorDialog(17).reject();
    changeColour(w, 6, kOrange);
    QCOMPARE(w.keypressGradient.background.color, kOrangeBlank);
    QCOMPARE(w.keypressGradient.background.colorName, kOrangeName);
    // The Cancel of the gradient dialog, never accepted, left it at red.
    QCOMPARE(w.keypressGradient.background.gradientColor, QStringLiteral("rgba(255, 0, 0, 255 ) "));
    // The border side was never chosen.
    QCOMPARE(w.keypressGradient.border.color, QStringLiteral("black"));
}

void TestColours::keyColourInTheRadialKindWritesNamesOnly()
{
    pelmora w;
    w.ui->hoSlider[1]->setValue(4);
    w.enableColor(3);
    changeColour(w, 3, kOrange);
    QCOMPARE(w.keyGradient.background.colorName, kOrangeName);
    QCOMPARE(w.keyGradient.background.gradientColorName, kOrangeName);
    QCOMPARE(w.keyGradient.background.color, QStringLiteral("black"));
    QCOMPARE(w.keyGradient.background.css,
             QStringLiteral("background-color: qradialgradient( cx: .5,  cy: .5, radius: .5, "
                            "fx:0.5, fy:0.5, stop : 0 #ff8000, stop: .5  #ff8000);"));
    QCOMPARE(w.keyBackgrounds[53]->styleSheet(),
             "border-radius: 10px;" + w.keyGradient.background.css);
}

// OK switches the painted lower legends off before the applier re-applies the
// done keys of the pass, so a painted character shows the plain colour.
void TestColours::acceptRunsBeforeTheApplier()
{
    pelmora w;
    w.rainbowLowercaseOn = true;
    w.characterPaintTexts[1] = QStringLiteral("color: red;");
    w.game.correctCount = 1;
    QVERIFY(w.ui->rbForward_2->isChecked());
    w.enableColor(2);
    w.colorDialog(2).accept();
    QVERIFY(!w.rainbowLowercaseOn);
    QCOMPARE(w.rainbowFlagTexts()[3], QStringLiteral("0"));
    QCOMPARE(w.ui->r[2]->styleSheet(),
             QStringLiteral("color: rgba(255, 255, 255, 255 );;font-family: Calibri;"));
}

void TestColours::cancelReturnsToTheColourOfTheLastOpening()
{
    pelmora w;
    w.enableColor(4);
    changeColour(w, 4, Qt::red);
    w.enableColor(4);
    changeColour(w, 4, Qt::green);
    w.colorDialog(4).reject();
    QCOMPARE(w.keypressUpperColorCss, QStringLiteral("color: rgba(255, 0, 0, 255 );;"));
    QCOMPARE(w.colorDialog(4).currentColor(), QColor(Qt::red));
}

void TestColours::cancelOfAGradientNeverAcceptedFlattensIt()
{
    pelmora w;
    const QString red = QStringLiteral("rgba(255, 0, 0, 255 ) ");
    const QString green = QStringLiteral("rgba(0, 255, 0, 255 ) ");
    w.enableColor(3);
    changeColour(w, 3, Qt::red);
    w.colorDialog(3).accept();

    // Never accepted: the colour at 0 becomes the key colour.
    w.enableColor(14);
    changeColour(w, 14, Qt::blue);
    w.colorDialog(14).reject();
    QCOMPARE(w.keyGradient.background.gradientColor, red);
    QCOMPARE(w.keyGradient.background.gradientColorName, QStringLiteral("#ff0000"));
    QCOMPARE(w.keyGradient.background.css,
             "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 " + red
                 + ", stop: .5  " + red + ");");

    // After an OK a Cancel only returns to the colour of the opening.
    w.enableColor(14);
    changeColour(w, 14, Qt::green);
    w.colorDialog(14).accept();
    w.enableColor(14);
    changeColour(w, 14, Qt::blue);
    w.colorDialog(14).reject();
    QCOMPARE(w.keyGradient.background.gradientColor, green);
    QCOMPARE(w.keyBackgrounds[0]->styleSheet(),
             "border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
             "stop: 0 " + green + ", stop: .5  " + red + ");");
}

void TestColours::closingTheWindowCancelsTheOpenDialogs()
{
    pelmora w;
    w.enableColor(4);
    changeColour(w, 4, Qt::red);
    w.enableColor(14);
    changeColour(w, 14, Qt::red);
    w.close();
    QVERIFY(w.colorDialog(4).isHidden());
    QVERIFY(w.colorDialog(14).isHidden());
    // Back to the colours of the openings: dialog 4's blue, and the key
    // gradient flat again since dialog 14 was never accepted.
    QCOMPARE(w.keypressUpperColorCss, QStringLiteral("color: rgba(0, 0, 255, 255 );;"));
    QCOMPARE(w.keyGradient.background.css, kBlackGradient);
}

void TestColours::focusReturnsAfterASecond_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("focus");
    QTest::newRow("OK of 1") << 1 << true << true;
    QTest::newRow("Cancel of 1") << 1 << false << true;
    QTest::newRow("OK of 18") << 18 << true << true;
    QTest::newRow("OK of 14") << 14 << true << false;
    QTest::newRow("Cancel of 14") << 14 << false << false;
    QTest::newRow("OK of 17") << 17 << true << false;
}

void TestColours::focusReturnsAfterASecond()
{
    QFETCH(int, target);
    QFETCH(bool, ok);
    QFETCH(bool, focus);
    TestWindow t(FakeClock);
    pelmora &w = t.w;
    w.enableColor(target);
    if (ok)
        w.colorDialog(target).accept();
    else
        w.colorDialog(target).reject();
    QList<QPair<qint64, QString>> expected;
    if (focus)
        expected.append({1000, QStringLiteral("clearFocusEverywhere")});
    QCOMPARE(t.clock.timeline, expected);
}

void TestColours::stopRememberedPerSide()
{
    pelmora w;
    QSlider *stop = w.ui->slider[1];
    stop->setValue(0);
    QCOMPARE(w.keyGradient.stop, QStringLiteral("0"));
    QCOMPARE(w.keyGradient.background.css,
             QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                            "black, stop: 0  black);"));
    w.ui->borderLeft->click();
    QCOMPARE(stop->value(), 5);
    QCOMPARE(w.keyGradient.stop, QStringLiteral(".5"));
    w.ui->backgroundLeft->click();
    QCOMPARE(stop->value(), 0);
    QCOMPARE(w.keyGradient.stop, QStringLiteral("0"));
    QCOMPARE(w.keyGradient.background.stopPosition, 0);
    QCOMPARE(w.keyGradient.border.stopPosition, 5);

    // The mouse-over target keeps its two sides apart the same way.
    w.ui->slider[3]->setValue(2);
    w.ui->borderRight->click();
    w.ui->hoSlider[3]->setValue(0);
    w.ui->backgroundRight->click();
    QCOMPARE(w.ui->slider[3]->value(), 2);
    QCOMPARE(w.ui->hoSlider[3]->value(), 1);
    QCOMPARE(w.mouseoverGradient.border.kind, 0);
    QCOMPARE(w.mouseoverGradient.border.css,
             QStringLiteral("border-style:solid; border-width: 0px; border-color: gold;"));
}

void TestColours::twoSwapsRestore()
{
    pelmora w;
    w.keyGradient.background.color = QStringLiteral("red");
    w.keyGradient.background.colorName = QStringLiteral("#ff0000");
    const QString borderBefore = w.keyGradient.border.color;
    QPushButton *swap = w.ui->swapGradient[1];
    swap->click();
    QVERIFY(w.keyGradient.colorsSwapped);
    QCOMPARE(w.keyGradient.background.color, QStringLiteral("black"));
    QCOMPARE(w.keyGradient.background.gradientColor, QStringLiteral("red"));
    QCOMPARE(w.keyGradient.background.gradientColorName, QStringLiteral("#ff0000"));
    QCOMPARE(w.keyBackgrounds[0]->styleSheet(),
             QStringLiteral("border-radius: 10px;background-color: qlineargradient(x1: 0, y1: 0, "
                            "x2: 0, y2: 1, stop: 0 red, stop: .5  black);"));
    swap->click();
    QVERIFY(!w.keyGradient.colorsSwapped);
    QCOMPARE(w.keyGradient.background.color, QStringLiteral("red"));
    QCOMPARE(w.keyGradient.background.gradientColor, QStringLiteral("black"));
    QCOMPARE(w.keyGradient.background.colorName, QStringLiteral("#ff0000"));
    QCOMPARE(w.keyGradient.border.color, borderBefore);

    // A key-press swap on the border side leaves the background alone.
    w.ui->borderCenter->click();
    w.keypressGradient.border.color = QStringLiteral("blue");
    w.ui->swapGradient[2]->click();
    QCOMPARE(w.keypressGradient.border.gradientColor, QStringLiteral("blue"));
    QCOMPARE(w.keypressGradient.background.color, QStringLiteral("black"));
    QCOMPARE(w.ui->demoLetterCenterBG->styleSheet(),
             w.demoKeyShapeCss + w.keypressGradient.background.css + w.keypressGradient.border.css);
}

namespace {

// A gradient target's controls and the dialogs that give its two colours
// (the colour at the stop, then the colour at 0).
struct GradientPage
{
    const char *background;
    const char *border;
    int colourDialog;
    int gradientDialog;
    QStringList samples;      // the demonstration widgets its builds restyle
    QStringList widthSamples; // and those its border width restyles besides
};

GradientPage gradientPage(int target)
{
    switch (target) {
    case 1:
        return {"backgroundLeft", "borderLeft", 3, 14,
                {"demoLetter1Bg", "aKeysMap5", "linePosition1BG", "linePosition2BG"},
                {"demoLetter1_Uppercase", "aKeysMap4", "linePosition1Uppercase", "linePosition2Uppercase"}};
    case 2:
        return {"backgroundCenter", "borderCenter", 6, 17, {"demoLetterCenterBG"}, {}};
    }
    return {"backgroundRight", "borderRight", 9, 18, {"demoLetterRightBg"}, {}};
}

// Moves a control as the player would. A slider: "set" (a value given in any
// way), "arrow" (one press of an arrow key towards the value), "wheel" (one
// notch up, three steps at Qt's default), "groove" (a click on the groove
// towards the value), "drag" (the handle held, moved and released); a spin
// box: "set"; a kind picker label or a swap button: "click".
void moveControl(pelmora &w, const QString &control, const QString &how, int value)
{
    if (control.startsWith(QLatin1String("grad"))) {
        pressLabel(w, control);
    } else if (control.startsWith(QLatin1String("swap"))) {
        named<QPushButton>(w, control)->click();
    } else if (control.startsWith(QLatin1String("spinBox"))) {
        named<QSpinBox>(w, control)->setValue(value);
    } else {
        QSlider *slider = named<QSlider>(w, control);
        if (how == QLatin1String("arrow")) {
            QTest::keyClick(slider, value > slider->value() ? Qt::Key_Right : Qt::Key_Left);
        } else if (how == QLatin1String("wheel")) {
            const QPointF at(slider->width() / 2, slider->height() / 2);
            QWheelEvent wheel(at, slider->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(slider, &wheel);
        } else if (how == QLatin1String("groove")) {
            // On the groove, a quarter of its length from the end the value moves to.
            QStyleOptionSlider option;
            option.initFrom(slider);
            option.orientation = slider->orientation();
            option.state |= QStyle::State_Horizontal;
            option.minimum = slider->minimum();
            option.maximum = slider->maximum();
            option.sliderPosition = slider->sliderPosition();
            option.sliderValue = slider->value();
            option.tickPosition = slider->tickPosition();
            option.tickInterval = slider->tickInterval();
            option.subControls = QStyle::SC_All;
            const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                                 QStyle::SC_SliderGroove, slider);
            const int quarter = groove.width() / 4;
            const QPointF at(value > slider->value() ? groove.right() - quarter : groove.left() + quarter,
                             groove.center().y());
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent click(type, at, Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier);
                QApplication::sendEvent(slider, &click);
            }
        } else if (how == QLatin1String("drag")) {
            slider->setSliderDown(true);
            slider->setSliderPosition(value);
            slider->setSliderDown(false);
        } else {
            slider->setValue(value);
        }
        QCOMPARE(slider->value(), value);
    }
}

} // namespace

void TestColours::gradientControls_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("border");         // the side the control acts on
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("background"); // kind, stop position, colours swapped
    QTest::addColumn<QList<int>>("borderSide"); // kind, stop position, colours swapped
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("keys");    // what takes the new key look: "", "keys", "keys and cells"
    QTest::addColumn<QString>("refresh"); // what is put back: "", "gold", "all" (done keys and gold)

    const QList<int> start = {1, 5, 0};
    const QString keysAndCells = QStringLiteral("keys and cells");

    // The keys: every change shows on all keys and cells at once; the stop
    // slider puts the done keys and the gold back only when it is released,
    // however else it moved. The width restyles the key backgrounds and the
    // gold key, not the cells.
    QTest::newRow("1 Background: shape slider") << 1 << false << "hoSlider1" << "set" << 3 << QList<int>{3, 5, 0} << start << 0 << keysAndCells << "all";
    QTest::newRow("1 Background: kind picker") << 1 << false << "grad14" << "click" << 4 << QList<int>{4, 5, 0} << start << 0 << keysAndCells << "all";
    QTest::newRow("1 Background: stop slider") << 1 << false << "slider1" << "set" << 2 << QList<int>{1, 2, 0} << start << 0 << keysAndCells << "";
    QTest::newRow("1 Background: stop by arrow key") << 1 << false << "slider1" << "arrow" << 6 << QList<int>{1, 6, 0} << start << 0 << keysAndCells << "";
    QTest::newRow("1 Background: stop by wheel") << 1 << false << "slider1" << "wheel" << 8 << QList<int>{1, 8, 0} << start << 0 << keysAndCells << "";
    QTest::newRow("1 Background: stop by a click on the groove") << 1 << false << "slider1" << "groove" << 10 << QList<int>{1, 10, 0} << start << 0 << keysAndCells << "";
    QTest::newRow("1 Background: stop dragged") << 1 << false << "slider1" << "drag" << 7 << QList<int>{1, 7, 0} << start << 0 << keysAndCells << "all";
    QTest::newRow("1 Background: stop held and let go in place") << 1 << false << "slider1" << "drag" << 5 << start << start << 0 << keysAndCells << "all";
    QTest::newRow("1 Background: swap") << 1 << false << "swapGradient1" << "click" << 0 << QList<int>{1, 5, 1} << start << 0 << keysAndCells << "all";
    QTest::newRow("1 Border: shape slider") << 1 << true << "hoSlider1" << "set" << 5 << start << QList<int>{5, 5, 0} << 0 << keysAndCells << "all";
    QTest::newRow("1 Border: kind picker") << 1 << true << "grad10" << "click" << 0 << start << QList<int>{0, 5, 0} << 0 << keysAndCells << "all";
    QTest::newRow("1 Border: stop slider") << 1 << true << "slider1" << "set" << 9 << start << QList<int>{1, 9, 0} << 0 << keysAndCells << "";
    QTest::newRow("1 Border: stop by arrow key") << 1 << true << "slider1" << "arrow" << 4 << start << QList<int>{1, 4, 0} << 0 << keysAndCells << "";
    QTest::newRow("1 Border: stop dragged") << 1 << true << "slider1" << "drag" << 3 << start << QList<int>{1, 3, 0} << 0 << keysAndCells << "all";
    QTest::newRow("1 Border: swap") << 1 << true << "swapGradient1" << "click" << 0 << start << QList<int>{1, 5, 1} << 0 << keysAndCells << "all";
    QTest::newRow("1 Border: width slider") << 1 << true << "sliderBorderWidth1" << "set" << 3 << start << start << 3 << "keys" << "gold";
    QTest::newRow("1 Border: width dragged") << 1 << true << "sliderBorderWidth1" << "drag" << 4 << start << start << 4 << "keys" << "gold";
    QTest::newRow("1 Border: width spin box") << 1 << true << "spinBox1" << "set" << 42 << start << start << 42 << "keys" << "gold";

    // The key press: its look reaches a key only when the key is pressed; the
    // shape slider and the kind pickers put the done keys and the gold back.
    QTest::newRow("2 Background: shape slider") << 2 << false << "hoSlider2" << "set" << 3 << QList<int>{3, 5, 0} << start << 0 << "" << "all";
    QTest::newRow("2 Background: kind picker") << 2 << false << "grad24" << "click" << 4 << QList<int>{4, 5, 0} << start << 0 << "" << "all";
    QTest::newRow("2 Background: stop slider") << 2 << false << "slider2" << "set" << 2 << QList<int>{1, 2, 0} << start << 0 << "" << "";
    QTest::newRow("2 Background: stop dragged") << 2 << false << "slider2" << "drag" << 8 << QList<int>{1, 8, 0} << start << 0 << "" << "";
    QTest::newRow("2 Background: swap") << 2 << false << "swapGradient2" << "click" << 0 << QList<int>{1, 5, 1} << start << 0 << "" << "";
    QTest::newRow("2 Border: shape slider") << 2 << true << "hoSlider2" << "set" << 5 << start << QList<int>{5, 5, 0} << 0 << "" << "all";
    QTest::newRow("2 Border: kind picker") << 2 << true << "grad20" << "click" << 0 << start << QList<int>{0, 5, 0} << 0 << "" << "all";
    QTest::newRow("2 Border: stop slider") << 2 << true << "slider2" << "set" << 9 << start << QList<int>{1, 9, 0} << 0 << "" << "";
    QTest::newRow("2 Border: swap") << 2 << true << "swapGradient2" << "click" << 0 << start << QList<int>{1, 5, 1} << 0 << "" << "";
    QTest::newRow("2 Border: width slider") << 2 << true << "sliderBorderWidth2" << "set" << 3 << start << start << 3 << "" << "";
    QTest::newRow("2 Border: width spin box") << 2 << true << "spinBox2" << "set" << 42 << start << start << 42 << "" << "";

    // The mouse-over: its look reaches a key when the pointer enters it.
    QTest::newRow("3 Background: shape slider") << 3 << false << "hoSlider3" << "set" << 2 << QList<int>{2, 5, 0} << start << 0 << "" << "";
    QTest::newRow("3 Background: kind picker") << 3 << false << "grad35" << "click" << 5 << QList<int>{5, 5, 0} << start << 0 << "" << "";
    QTest::newRow("3 Background: stop dragged") << 3 << false << "slider3" << "drag" << 1 << QList<int>{1, 1, 0} << start << 0 << "" << "";
    QTest::newRow("3 Border: swap") << 3 << true << "swapGradient3" << "click" << 0 << start << QList<int>{1, 5, 1} << 0 << "" << "";
    QTest::newRow("3 Border: stop slider") << 3 << true << "slider3" << "set" << 7 << start << QList<int>{1, 7, 0} << 0 << "" << "";
    QTest::newRow("3 Border: width spin box") << 3 << true << "spinBox3" << "set" << 6 << start << start << 6 << "" << "";
}

// Every control of the key, key-press and mouse-over gradients on each side,
// in a Forward pass with a done key and the gold highlight on: what it builds
// and shows on its samples, what it restyles on the keyboard (nothing more),
// whether the done keys and the gold key get their looks back, and that each
// side keeps its own kind and stop.
void TestColours::gradientControls()
{
    QFETCH(int, target);
    QFETCH(bool, border);
    QFETCH(QString, control);
    QFETCH(QString, how);
    QFETCH(int, value);
    QFETCH(QList<int>, background);
    QFETCH(QList<int>, borderSide);
    QFETCH(int, width);
    QFETCH(QString, keys);
    QFETCH(QString, refresh);

    TestWindow t;
    pelmora &w = t.w;
    Ui_pelmora &ui = *w.ui;

    // Four colours apart on each side, through the target's two dialogs.
    const GradientPage page = gradientPage(target);
    QRadioButton *backgroundRadio = named<QRadioButton>(w, page.background);
    QRadioButton *borderRadio = named<QRadioButton>(w, page.border);
    const auto choose = [&w](int dialog, const QColor &colour) {
        w.enableColor(dialog);
        w.colorDialog(dialog).setCurrentColor(colour);
        w.colorDialog(dialog).accept();
    };
    choose(page.colourDialog, QColor(0, 0, 255));
    choose(page.gradientDialog, QColor(255, 0, 0));
    borderRadio->click();
    choose(page.colourDialog, QColor(0, 128, 0));
    choose(page.gradientDialog, QColor(255, 255, 0));
    (border ? borderRadio : backgroundRadio)->click();

    ui.pbForwardVarious->click();
    ui.start->click();
    ui.goldenHighlight->click();
    t.enter(QLatin1Char('a'));
    QCOMPARE(w.game.correctCount, 1);

    // The done key's cell (a) and the gold key and cell of the next target
    // (b) take a look of their own; only the refresh puts it back. A plain
    // key and cell (c) are marked too: only a restyle or the refresh puts
    // them right; the space bar only a restyle.
    const QString doneCell = ui.rbg[1]->styleSheet();
    const QString goldKey = ui.bg[2]->styleSheet();
    const QString goldCell = ui.rbg[2]->styleSheet();
    QVERIFY(doneCell != ui.rbg[3]->styleSheet());
    QVERIFY(goldKey != ui.bg[3]->styleSheet());
    const QStringList stale = {"bg2", "r1bg", "r2bg", "bg3", "r3bg", "bgSpacebar"};
    for (const QString &name : stale)
        named(w, name)->setStyleSheet(QStringLiteral("stale"));
    const auto before = styleSnapshot(w);

    moveControl(w, control, how, value);
    if (QTest::currentTestFailed())
        return;

    const auto colours = [](bool swapped, const char *g, const char *c, const char *gn, const char *cn) {
        return swapped ? gradients::SideColours{c, g, cn, gn} : gradients::SideColours{g, c, gn, cn};
    };
    const gradients::SideColours backgroundColours =
        colours(background[2], "rgba(255, 0, 0, 255 ) ", "rgba(0, 0, 255, 255 ) ", "#ff0000", "#0000ff");
    const gradients::SideColours borderColours =
        colours(borderSide[2], "rgba(255, 255, 0, 255 ) ", "rgba(0, 128, 0, 255 ) ", "#ffff00", "#008000");
    // Only the side chosen is built again; the other keeps its last build,
    // made at stop .5.
    const QString stop = gradients::stopText(border ? borderSide[1] : background[1]);
    const QString backgroundCss =
        gradients::backgroundCss(background[0], backgroundColours, border ? QStringLiteral(".5") : stop);
    const QString borderCss = gradients::borderCss(borderSide[0], borderColours,
                                                   border ? stop : QStringLiteral(".5"),
                                                   QString::number(width));
    QMap<QString, QString> expected;
    expected[page.samples.first()] = w.demoKeyShapeCss + backgroundCss + borderCss;
    for (const QString &sample : page.samples.mid(1))
        expected[sample] = w.keyShapeCss + backgroundCss + borderCss;

    // The keyboard: each key background and cell as it was, or in the key
    // look, and the looks the refresh puts back.
    const QString keyLook = w.keyShapeCss + w.keyGradient.background.css + w.keyGradient.border.css;
    const QString cellLook = w.cellShapeCss + w.keyGradient.background.css;
    if (target == 1) {
        QCOMPARE(w.keyGradient.background.css, backgroundCss);
        QCOMPARE(w.keyGradient.border.css, borderCss);
    }
    const bool all = refresh == QLatin1String("all");
    // The refresh restores the character keys, not the special ones.
    for (int k = 1; k <= 54; ++k) {
        const QString name = w.keyBackgrounds[k - 1]->objectName();
        expected[name] = !keys.isEmpty() || (all && k <= 47) ? keyLook : before.value(name);
    }
    for (int n = 1; n <= 94; ++n) {
        const QString name = QStringLiteral("r%1bg").arg(n);
        expected[name] = keys == QLatin1String("keys and cells") || all ? cellLook : before.value(name);
    }
    if (!refresh.isEmpty()) {
        expected["bg2"] = goldKey;
        expected["r2bg"] = goldCell;
    }
    if (all)
        expected["r1bg"] = doneCell;

    QStringList restyled;
    if (width != 0)
        restyled << page.widthSamples;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QCOMPARE(named(w, it.key())->styleSheet(), it.value());
        if (it.value() != before.value(it.key()))
            restyled << it.key();
    }
    QCOMPARE(changedWidgets(before, styleSnapshot(w)), sorted(restyled));
    // The pressed and mouse-over looks are not given to any key.
    if (target != 1) {
        for (int k = 1; k <= 47; ++k)
            QVERIFY(!w.ui->bg[k]->styleSheet().contains(backgroundCss));
    }

    // Each side puts its own kind and stop back into the sliders.
    QSlider *shape = ui.hoSlider[target];
    QSlider *stopSlider = ui.slider[target];
    (border ? backgroundRadio : borderRadio)->click();
    const QList<int> &other = border ? background : borderSide;
    QCOMPARE(shape->value(), other[0]);
    QCOMPARE(stopSlider->value(), other[1]);
    (border ? borderRadio : backgroundRadio)->click();
    const QList<int> &own = border ? borderSide : background;
    QCOMPARE(shape->value(), own[0]);
    QCOMPARE(stopSlider->value(), own[1]);
}

void TestColours::borderBuiltFromWidthAndKind()
{
    pelmora w;
    w.ui->borderLeft->click();
    w.ui->spinBox[1]->setValue(7);
    w.ui->hoSlider[1]->setValue(2);
    QCOMPARE(w.keyGradient.border.kind, 2);
    QCOMPARE(w.keyGradient.background.kind, 1);
    QCOMPARE(w.ui->bg[1]->styleSheet(),
             "border-radius: 10px;" + kBlackGradient
                 + "border-style:solid; border-width:7px; border-color: qlineargradient(x1: 0, "
                   "y1: 0, x2: 1, y2: 0, stop: 0 black, stop: .5  black);");
    QCOMPARE(w.ui->demoLetter1Bg->styleSheet(), w.ui->bg[1]->styleSheet());
    // Every build is also the paint look of every key.
    QCOMPARE(w.keyPaintBorders[53], w.keyGradient.border.css);
}

void TestColours::widthPairStaysInStep()
{
    pelmora w;
    QSpinBox *spin = w.ui->spinBox[2];
    QSlider *slider = w.ui->sliderBorderWidth[2];
    w.ui->borderCenter->click();
    spin->setValue(42);
    QCOMPARE(w.keypressGradient.borderWidth, QStringLiteral("42"));
    QCOMPARE(slider->value(), 10);
    QCOMPARE(spin->value(), 42);
    QVERIFY(w.keypressGradient.border.css.contains(QLatin1String("border-width:42px;")));
    slider->setValue(3);
    QCOMPARE(w.keypressGradient.borderWidth, QStringLiteral("3"));
    QCOMPARE(spin->value(), 3);
    QCOMPARE(w.ui->demoLetterCenterBG->styleSheet(),
             w.demoKeyShapeCss + w.keypressGradient.background.css + w.keypressGradient.border.css);
}

void TestColours::widthOutOfRange()
{
    pelmora w;
    w.ui->spinBox[3]->setValue(5);
    w.sliderBorderWidth_function(3, 150);
    QCOMPARE(w.mouseoverGradient.borderWidth, QStringLiteral("99"));
    QCOMPARE(w.ui->spinBox[3]->value(), 99);
    QCOMPARE(w.ui->sliderBorderWidth[3]->value(), 10);
    w.sliderBorderWidth_function(3, -4);
    QCOMPARE(w.mouseoverGradient.borderWidth, QStringLiteral("0"));
    QCOMPARE(w.ui->spinBox[3]->value(), 99);
    QCOMPARE(w.ui->sliderBorderWidth[3]->value(), 10);
}

// With background paint on, a change of the key look replaces the painted
// keys and shows on the paint page's sample key.
void TestColours::keyBuildResetsThePaintTables()
{
    pelmora w;
    w.rainbowBackgroundOn = true;
    w.keyPaintBackgrounds[0] = QStringLiteral("background-color: red;");
    w.ui->hoSlider[1]->setValue(0);
    const QString solid = QStringLiteral("background-color: black; ");
    QCOMPARE(w.keyGradient.background.css, solid);
    QCOMPARE(w.paintGradient.background.css, solid);
    for (const QString &entry : w.keyPaintBackgrounds)
        QCOMPARE(entry, solid);
    QCOMPARE(w.ui->demoLetter4Bg->styleSheet(),
             w.demoKeyShapeCss + solid + w.keyGradient.border.css);
}

void TestColours::paintTableResets()
{
    pelmora w;
    for (QString &entry : w.characterPaintTexts)
        entry = QStringLiteral("x");
    w.lowerColorCss = QStringLiteral("low");
    w.fillRainbowLow();
    int lower = 0;
    for (int n = 1; n <= 101; ++n) {
        if (w.characterPaintTexts[n - 1] == QLatin1String("low"))
            ++lower;
        else
            QCOMPARE(w.characterPaintTexts[n - 1], QStringLiteral("x"));
    }
    QCOMPARE(lower, 47);
    QCOMPARE(w.characterPaintTexts[0], QStringLiteral("low"));
    w.upperColorCss = QStringLiteral("up");
    w.fillRainbowE();
    for (int i = 94; i < 101; ++i)
        QCOMPARE(w.characterPaintTexts[i], QStringLiteral("up"));
    QCOMPARE(w.underScorePaintTexts[0], QStringLiteral("up"));
    QCOMPARE(w.characterPaintTexts[26], QStringLiteral("x"));
}

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
