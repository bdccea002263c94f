#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QtTest>

// The paint target's builder, the Game Play fields' builder with its field
// radios and "Include Header", and the Game Play gradient pulse, whose ticks
// are sent as timer events of the pulse timer.

namespace {

using stylesnapshot::changedWidgets;
using stylesnapshot::styleSnapshot;

const QString kCorner = QStringLiteral("border-radius: 10px;");
const QString kNoBorder = QStringLiteral("border-style:none; border-width:0px;  border-color: transparent;");


} // namespace

class TestColoursGamePlay : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAndHeaders_data();
    void fieldsAndHeaders();
    void includeHeaderBuilds();
    void gamePlaySidesAndKinds();
    void paintLayers_data();
    void paintLayers();
    void paintWidthKeepsTheKeyLookOnTheKeysSample();
    void gamePlayWidth();
    void pulseStopTexts();
    void pulsePausesAndGoesOn();
    void pulseRestylesTheChosenFieldsOnly_data();
    void pulseRestylesTheChosenFieldsOnly();
    void pulseBothSidesDropsASolidBorder();
    void onOnOffLeavesNoTimer();
    void otherTimersAreNoPulse();
    void laterBuildBringsTheCornersBack();
};

void TestColoursGamePlay::fieldsAndHeaders_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QStringList>("changed");
    const QStringList match = {"leMatchBg"}, entry = {"leUserBg"}, both = {"leMatchBg", "leUserBg"};
    QTest::newRow("Match This") << "matchThisCm" << false << match;
    QTest::newRow("Match This, header") << "matchThisCm" << true << match + QStringList{"matchThisBg"};
    QTest::newRow("Your Entry") << "yourEntryCm" << false << entry;
    QTest::newRow("Your Entry, header") << "yourEntryCm" << true << entry + QStringList{"yourEntryBg"};
    QTest::newRow("Both") << "yourEntryCm_2" << false << both;
    QTest::newRow("Both, header") << "yourEntryCm_2" << true
                                  << both + QStringList{"matchThisBg", "yourEntryBg"};
}

// A build styles the chosen fields with corners, background and border, and
// with "Include Header" their headers with the background alone.
void TestColoursGamePlay::fieldsAndHeaders()
{
    QFETCH(QString, field);
    QFETCH(bool, header);
    QFETCH(QStringList, changed);

    pelmora w;
    w.findChild<QRadioButton *>(field)->setChecked(true);
    w.ui->gamePlayCb->setChecked(header);
    const auto before = styleSnapshot(w);
    w.ui->hoSlider[27]->setValue(0);

    QCOMPARE(changedWidgets(before, styleSnapshot(w)), sorted(changed));
    const QString look = kCorner + QStringLiteral("background-color: white; ")
                         + QStringLiteral("border: 1px solid #6e6e6e;");
    for (const QString &name : changed) {
        const bool isHeader = name.endsWith(QLatin1String("Bg")) && !name.startsWith(QLatin1String("le"));
        QCOMPARE(w.findChild<QLabel *>(name)->styleSheet(),
                 isHeader ? QStringLiteral("background-color: white; ") : look);
    }
}

void TestColoursGamePlay::includeHeaderBuilds()
{
    pelmora w;
    w.ui->gamePlayCb->click();
    QVERIFY(w.ui->gamePlayCb->isChecked());
    QCOMPARE(w.ui->matchThisBg->styleSheet(), w.gamePlayGradient.background.css);
    QCOMPARE(w.ui->yourEntryBg->styleSheet(), w.gamePlayGradient.background.css);
    QCOMPARE(w.ui->leMatchBg->styleSheet(),
             kCorner + w.gamePlayGradient.background.css + w.gamePlayGradient.border.css);
    // Unchecked, the headers take their plain strip again.
    w.ui->gamePlayCb->click();
    QCOMPARE(w.ui->matchThisBg->styleSheet(),
             kCorner + QStringLiteral("background-color: rgb(255, 255, 255); border: none;"));
}

// The border side builds from the border colours (the radial kind from their
// names, white at start) and keeps its own kind and stop.
void TestColoursGamePlay::gamePlaySidesAndKinds()
{
    pelmora w;
    Ui_pelmora &ui = *w.ui;
    ui.slider[27]->setValue(0);
    ui.gamePlayEditor.borderRadio->click();
    QCOMPARE(ui.slider[27]->value(), 5);
    ui.hoSlider[27]->setValue(4);
    QCOMPARE(w.gamePlayGradient.border.css,
             QStringLiteral(
                 "border-style:solid; border-width:0px; border-color: qradialgradient( "
                 "cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 white, stop: .5  white);"));
    ui.hoSlider[27]->setValue(0);
    QCOMPARE(w.gamePlayGradient.border.css,
             QStringLiteral("border-style:solid; border-width: 0px; border-color: black;"));
    QCOMPARE(w.gamePlayGradient.background.kind, 1);

    ui.swapGradient[27]->click();
    ui.swapGradient[27]->click();
    QCOMPARE(w.gamePlayGradient.border.color, QStringLiteral("black"));
    QCOMPARE(w.gamePlayGradient.border.gradientColorName, QStringLiteral("white"));

    ui.gamePlayEditor.backgroundRadio->click();
    QCOMPARE(ui.hoSlider[27]->value(), 1);
    QCOMPARE(ui.slider[27]->value(), 0);
    QCOMPARE(w.gamePlayGradient.stop, QStringLiteral("0"));
}

void TestColoursGamePlay::paintLayers_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("text");       // the text fragment that takes the paint colour
    QTest::addColumn<bool>("background");    // the background side is built
    QTest::addColumn<bool>("border");        // the border side is built
    QTest::newRow("Uppercase") << "rainbowUppercase" << "upper" << false << false;
    QTest::newRow("Lowercase") << "rainbowLowercase" << "lower" << false << false;
    QTest::newRow("Pelmora") << "rainbowPelmora" << "pelmora" << false << false;
    QTest::newRow("Background") << "rainbowBackground" << "" << true << false;
    QTest::newRow("Border") << "rainbowBorder" << "" << false << true;
}

// The paint colour goes to the background side for the background and the
// three text layers; a text layer takes it as its text colour and no side is
// built; both demonstration keys show the paint look.
void TestColoursGamePlay::paintLayers()
{
    QFETCH(QString, radio);
    QFETCH(QString, text);
    QFETCH(bool, background);
    QFETCH(bool, border);

    pelmora w;
    Ui_pelmora &ui = *w.ui;
    w.findChild<QRadioButton *>(radio)->setChecked(true);
    const QString oldBackground = w.paintGradient.background.css;
    const QString oldBorder = w.paintGradient.border.css;
    const QString upper = w.upperColorCss, lower = w.lowerColorCss, pelmoraText = w.pelmoraColorCss;
    w.newSolidColor(8, QColor(255, 128, 0));

    const QString orange = QStringLiteral("rgba(255, 128, 0, 255 ) ");
    QCOMPARE(border ? w.paintGradient.border.color : w.paintGradient.background.color, orange);
    QCOMPARE(border ? w.paintGradient.background.color : w.paintGradient.border.color,
             QStringLiteral("black"));
    const QString painted = QStringLiteral("color: ") + orange + QLatin1Char(';');
    QCOMPARE(w.upperColorCss, text == QLatin1String("upper") ? painted : upper);
    QCOMPARE(w.lowerColorCss, text == QLatin1String("lower") ? painted : lower);
    QCOMPARE(w.pelmoraColorCss, text == QLatin1String("pelmora") ? painted : pelmoraText);
    QCOMPARE(w.paintGradient.background.css != oldBackground, background);
    QCOMPARE(w.paintGradient.border.css != oldBorder, border);

    const QString key = kCorner + w.paintGradient.background.css + w.paintGradient.border.css;
    QCOMPARE(ui.demoLetter4Bg->styleSheet(), key);
    QCOMPARE(ui.demoLetter1Bg->styleSheet(), key);
    QCOMPARE(ui.demoLetter4Uppercase->styleSheet(),
             QStringLiteral("background-color: transparent;") + w.upperColorCss
                 + QStringLiteral("font-size: 20pt;font-family: Calibri;"));
    QCOMPARE(ui.demoLetter1_Lowercase->styleSheet(),
             w.lowerColorCss + QStringLiteral("font-size: 20pt;font-family: Calibri;"));
    QCOMPARE(ui.demoLetter1_Pelmora->styleSheet(),
             w.pelmoraColorCss + QStringLiteral("font-size: 20pt;") + w.pelmoraFontCss);

    // The swap exchanges the background pair on the background side only,
    // the border pair otherwise.
    w.paintGradient.background.gradientColor = QStringLiteral("red");
    w.paintGradient.border.gradientColor = QStringLiteral("green");
    ui.swapGradient[8]->click();
    QCOMPARE(w.paintGradient.background.color,
             background ? QStringLiteral("red") : (border ? QStringLiteral("black") : orange));
    QCOMPARE(w.paintGradient.border.color,
             background ? QStringLiteral("black") : QStringLiteral("green"));
}

// The paint width keeps the value it was given; the keys' sample then shows
// the key look again, not the paint look.
void TestColoursGamePlay::paintWidthKeepsTheKeyLookOnTheKeysSample()
{
    pelmora w;
    Ui_pelmora &ui = *w.ui;
    w.ui->rainbowBorder->setChecked(true);
    ui.spinBox[8]->setValue(42);
    QCOMPARE(w.paintBorderWidthValue, 42);
    QCOMPARE(w.paintGradient.borderWidth, QStringLiteral("42"));
    QCOMPARE(ui.sliderBorderWidth[8]->value(), 10);
    QVERIFY(w.paintGradient.border.css.contains(QLatin1String("border-width:42px;")));
    QCOMPARE(ui.demoLetter1Bg->styleSheet(),
             kCorner + w.keyGradient.background.css + w.keyGradient.border.css);
    QCOMPARE(ui.demoLetter4Bg->styleSheet(),
             kCorner + w.paintGradient.background.css + w.paintGradient.border.css);
    // The keys' border radio in paint border mode takes the paint width.
    w.rainbowBorderOn = true;
    ui.borderLeft->click();
    QCOMPARE(w.keyGradient.borderWidth, QStringLiteral("42"));
}

void TestColoursGamePlay::gamePlayWidth()
{
    pelmora w;
    Ui_pelmora &ui = *w.ui;
    ui.gamePlayEditor.borderRadio->click();
    ui.spinBox[27]->setValue(199);
    QCOMPARE(w.gamePlayGradient.borderWidth, QStringLiteral("199"));
    QCOMPARE(ui.spinBox[27]->maximum(), 199);
    QVERIFY(w.gamePlayGradient.border.css.startsWith(
        QLatin1String("border-style:solid; border-width:199px;")));
    QCOMPARE(ui.leUserBg->styleSheet(),
             kCorner + w.gamePlayGradient.background.css + w.gamePlayGradient.border.css);
    ui.sliderBorderWidth[27]->setValue(3);
    QCOMPARE(ui.spinBox[27]->value(), 3);
    QCOMPARE(w.gamePlayGradient.borderWidth, QStringLiteral("3"));
}

// The stop rises by hundredths from 0 in 32-bit steps, turns at 0.9 and at
// 0.1; each tick writes the stop it found.
void TestColoursGamePlay::pulseStopTexts()
{
    pelmora w;
    w.ui->pulsateOnGamePlay->click();
    QVERIFY(w.pulseTimerId != 0);
    QVERIFY(w.ui->pulsateOnGamePlay->isChecked());
    const QMap<int, QString> expected = {{1, "0"},           {2, "0.01"},       {84, "0.83"},
                                         {85, "0.839999"},   {92, "0.909999"},  {93, "0.899999"},
                                         {173, "0.1"},       {174, "0.09"},     {175, "0.1"}};
    for (int n = 1; n <= 175; ++n) {
        tick(w, w.pulseTimerId);
        if (expected.contains(n))
            QCOMPARE(w.gamePlayGradient.stop, expected.value(n));
    }
    // The built background carries the stop text; the slider did not move.
    QVERIFY(w.gamePlayGradient.background.css.contains(QLatin1String("stop: 0.1  white")));
    QCOMPARE(w.ui->slider[27]->value(), 5);
    QCOMPARE(w.gamePlayGradient.background.stopPosition, 5);
}

void TestColoursGamePlay::pulsePausesAndGoesOn()
{
    pelmora w;
    w.ui->pulsateOnGamePlay->click();
    for (int n = 0; n < 3; ++n)
        tick(w, w.pulseTimerId);
    w.ui->pulsateOffGamePlay->click();
    QCOMPARE(w.pulseTimerId, 0);
    QVERIFY(w.ui->pulsateOffGamePlay->isChecked());
    QCOMPARE(w.gamePlayGradient.stop, QStringLiteral("0.02"));
    w.ui->pulsateOnGamePlay->click();
    tick(w, w.pulseTimerId);
    QCOMPARE(w.gamePlayGradient.stop, QStringLiteral("0.03"));
}

void TestColoursGamePlay::pulseRestylesTheChosenFieldsOnly_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("changed");
    QTest::newRow("Match This") << "matchThisCm" << QStringList{"leMatchBg"};
    QTest::newRow("Your Entry") << "yourEntryCm" << QStringList{"leUserBg"};
    QTest::newRow("Both") << "yourEntryCm_2" << QStringList{"leMatchBg", "leUserBg"};
}

// The chosen fields pulse with square corners; the headers never follow.
void TestColoursGamePlay::pulseRestylesTheChosenFieldsOnly()
{
    QFETCH(QString, field);
    QFETCH(QStringList, changed);

    pelmora w;
    w.ui->gamePlayCb->setChecked(true);
    w.findChild<QRadioButton *>(field)->setChecked(true);
    w.ui->pulsateOnGamePlay->click();
    const auto before = styleSnapshot(w);
    tick(w, w.pulseTimerId);
    QCOMPARE(changedWidgets(before, styleSnapshot(w)), changed);
    for (const QString &name : changed)
        QCOMPARE(w.findChild<QLabel *>(name)->styleSheet(),
                 w.gamePlayGradient.background.css + w.gamePlayGradient.border.css);
    QVERIFY(w.gamePlayGradient.background.css.contains(QLatin1String("stop: 0  white")));
}

// "Both Background and Border" rebuilds both sides with their own kinds; a
// solid border then gives way to none, even with the border side chosen.
void TestColoursGamePlay::pulseBothSidesDropsASolidBorder()
{
    pelmora w;
    Ui_pelmora &ui = *w.ui;
    ui.gamePlayEditor.borderRadio->click();
    ui.hoSlider[27]->setValue(0);
    QCOMPARE(w.gamePlayGradient.border.kind, 0);
    ui.animateGradientBothGamePlay->setChecked(true);
    ui.pulsateOnGamePlay->click();
    tick(w, w.pulseTimerId);
    tick(w, w.pulseTimerId);
    QCOMPARE(w.gamePlayGradient.border.css, kNoBorder);
    QCOMPARE(w.gamePlayGradient.background.css,
             QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                            "white, stop: 0.01  white);"));
    QCOMPARE(ui.leMatchBg->styleSheet(), w.gamePlayGradient.background.css + kNoBorder);

    // Without the box only the chosen side follows: the solid border is back.
    ui.animateGradientBothGamePlay->setChecked(false);
    tick(w, w.pulseTimerId);
    QCOMPARE(w.gamePlayGradient.border.css, QStringLiteral("border-style:solid; border-width: 0px; border-color: black;"));
    QVERIFY(w.gamePlayGradient.background.css.contains(QLatin1String("stop: 0.01  white")));
}

void TestColoursGamePlay::onOnOffLeavesNoTimer()
{
    pelmora w;
    // "Off" with no pulse changes nothing.
    w.ui->pulsateOffGamePlay->click();
    QCOMPARE(w.pulseTimerId, 0);

    w.ui->pulsateOnGamePlay->click();
    const int first = w.pulseTimerId;
    w.ui->pulsateOnGamePlay->click();
    QVERIFY(w.pulseTimerId != 0);
    // "On" again replaces the timer: one runs.
    QCOMPARE(runningTimers(w), QList<int>{w.pulseTimerId});
    w.ui->pulsateOffGamePlay->click();
    QCOMPARE(w.pulseTimerId, 0);
    const QString stop = w.gamePlayGradient.stop;
    const float pulseStop = w.pulseStop;
    // No timer is left to move the pulse, and a stale id is no pulse tick.
    QCOMPARE(runningTimers(w), QList<int>());
    tick(w, first);
    QCOMPARE(w.pulseStop, pulseStop);
    QCOMPARE(w.gamePlayGradient.stop, stop);
}

void TestColoursGamePlay::otherTimersAreNoPulse()
{
    pelmora w;
    w.ui->pulsateOnGamePlay->click();
    w.ui->pulsateOffGamePlay->click();
    // With no pulse timer, a timer event of id 0 or of another timer moves nothing.
    w.startCounter();
    tick(w, w.clockTimerId);
    tick(w, 0);
    QCOMPARE(w.pulseStop, 0.0f);
    QCOMPARE(w.gamePlayGradient.stop, QStringLiteral(".5"));
}

void TestColoursGamePlay::laterBuildBringsTheCornersBack()
{
    pelmora w;
    Ui_pelmora &ui = *w.ui;
    ui.gamePlayCb->setChecked(true);
    ui.pulsateOnGamePlay->click();
    tick(w, w.pulseTimerId);
    tick(w, w.pulseTimerId);
    ui.pulsateOffGamePlay->click();
    QVERIFY(!ui.leUserBg->styleSheet().startsWith(kCorner));
    ui.slider[27]->setValue(3);
    QCOMPARE(w.gamePlayGradient.stop, QStringLiteral(".3"));
    const QString field = kCorner + w.gamePlayGradient.background.css
                          + w.gamePlayGradient.border.css;
    QCOMPARE(ui.leUserBg->styleSheet(), field);
    QCOMPARE(ui.leMatchBg->styleSheet(), field);
    QCOMPARE(ui.matchThisBg->styleSheet(), w.gamePlayGradient.background.css);
}

QTEST_MAIN(TestColoursGamePlay)
#include "tst_colours_gameplay.moc"
