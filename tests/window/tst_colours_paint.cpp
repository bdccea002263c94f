#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QtTest>

// Paint mode: the seven toggles that choose a paint layer and open the paint
// colour dialog (23) or the paint gradient dialog (24), the OK and Cancel of
// those dialogs, and the two paint swatches of the press handler.

namespace {

enum Toggle {
    Uppercase,
    Lowercase,
    Background,
    Border,
    Pelmora,
    BackgroundGradient,
    BorderGradient
};

void runToggle(pelmora &w, Toggle toggle)
{
    Ui_pelmora &ui = *w.ui;
    switch (toggle) {
    // The five layer radios reach their toggles through their clicks.
    case Uppercase: ui.rainbowUppercase->click(); break;
    case Lowercase: ui.rainbowLowercase->click(); break;
    case Background: ui.rainbowBackground->click(); break;
    case Border: ui.rainbowBorder->click(); break;
    case Pelmora: ui.rainbowPelmora->click(); break;
    case BackgroundGradient: w.rainbowBackgroundGradient(); break;
    case BorderGradient: w.rainbowBorderGradient_function(); break;
    }
}

QList<QRadioButton *> layerRadios(pelmora &w)
{
    Ui_pelmora &ui = *w.ui;
    // In the order of the paint flags' texts: Pelmora row, background, upper
    // case, lower case, border.
    return {ui.rainbowPelmora, ui.rainbowBackground, ui.rainbowUppercase, ui.rainbowLowercase,
            ui.rainbowBorder};
}

QList<bool> flags(const pelmora &w)
{
    return {w.rainbowPelmoraOn, w.rainbowBackgroundOn, w.rainbowUppercaseOn,
            w.rainbowLowercaseOn, w.rainbowBorderOn};
}

QStringList flagTexts(const pelmora &w)
{
    const PaintFlagTexts texts = w.rainbowFlagTexts();
    return {texts.begin(), texts.end()};
}

} // namespace

class TestColoursPaint : public QObject
{
    Q_OBJECT

private slots:
    void toggle_data();
    void toggle();
    void toggleKeepsTheEarlierLayersFlags();
    void pelmoraTitleFollowsTheLayout();
    void cancelOfThePaintColourKeepsFlagAndColour();
    void okSetsTheFlagsOfTheCheckedLayers_data();
    void okSetsTheFlagsOfTheCheckedLayers();
    void gradientDialogOpening();
    void brushPaintsOnlyWhileADialogIsOpen();
    void unpaintedPelmoraLabelsKeepTheRowColour();
    void paintSwatches_data();
    void paintSwatches();
};

void TestColoursPaint::toggle_data()
{
    QTest::addColumn<int>("toggle");
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("icon");
    // Index into the flags and their texts, and into layerRadios.
    QTest::addColumn<int>("layer");
    // The paint sliders after the toggle: the chosen side's shape and stop.
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("stop");

    QTest::newRow("Uppercase") << int(Uppercase) << 23 << "Paint Uppercase" << QPoint(725, 30)
                               << true << 2 << 1 << 5;
    QTest::newRow("Lowercase") << int(Lowercase) << 23 << "Paint Lowercase" << QPoint(725, 60)
                               << true << 3 << 1 << 5;
    QTest::newRow("Background") << int(Background) << 23 << "Paint Background" << QPoint(2, 90)
                                << false << 1 << 2 << 3;
    QTest::newRow("Border") << int(Border) << 23 << "Paint Border" << QPoint(2, 90) << false << 4
                            << 4 << 7;
    QTest::newRow("Pelmora") << int(Pelmora) << 23 << "Dayi Paint" << QPoint(2, 30) << false << 0
                             << 1 << 5;
    QTest::newRow("Background gradient") << int(BackgroundGradient) << 24
                                         << "Paint Background-Gradient" << QPoint(725, 90) << false
                                         << 1 << 2 << 3;
    QTest::newRow("Border gradient") << int(BorderGradient) << 24 << "Paint Border-Gradient"
                                     << QPoint(725, 90) << false << 4 << 4 << 7;
}

// Each toggle chooses its layer alone, switches its paint mode on at once,
// brings its side's gradient settings back and opens its dialog titled and
// placed for the layer.
void TestColoursPaint::toggle()
{
    QFETCH(int, toggle);
    QFETCH(int, dialog);
    QFETCH(QString, title);
    QFETCH(QPoint, position);
    QFETCH(bool, icon);
    QFETCH(int, layer);
    QFETCH(int, shape);
    QFETCH(int, stop);

    pelmora w;
    w.paintGradient.background.kind = 2;
    w.paintGradient.background.stopPosition = 3;
    w.paintGradient.border.kind = 4;
    w.paintGradient.border.stopPosition = 7;
    // The icon a Pelmora toggle clears was set by an earlier upper-case one.
    if (dialog == 23 && !icon)
        w.rainbowUppercase();
    w.colorDialog(dialog).hide();
    // A layer other than the row's is chosen before; the no-layer radio too.
    w.ui->rainbowEnglish_3->setChecked(true);
    w.rainbowUppercaseOn = false;
    w.paintSolidOpen = false;

    runToggle(w, Toggle(toggle));

    const QList<QRadioButton *> radios = layerRadios(w);
    for (int i = 0; i < radios.size(); ++i)
        QCOMPARE(radios[i]->isChecked(), i == layer);
    QVERIFY(!w.ui->rainbowEnglish_3->isChecked());
    QList<bool> expectedFlags = {false, false, false, false, false};
    expectedFlags[layer] = true;
    QCOMPARE(flags(w), expectedFlags);
    QStringList expectedTexts = {"0", "0", "0", "0", "0"};
    expectedTexts[layer] = QStringLiteral("1");
    QCOMPARE(flagTexts(w), expectedTexts);

    QCOMPARE(openColourDialogs(w), QList<int>{dialog});
    QColorDialog &d = w.colorDialog(dialog);
    QCOMPARE(d.windowTitle(), title);
    QCOMPARE(d.pos(), position);
    QCOMPARE(!d.windowIcon().isNull(), icon);
    QVERIFY(!d.isModal());
    QCOMPARE(w.paintSolidOpen, dialog == 23);
    QCOMPARE(w.paintGradientOpen, dialog == 24);
    QCOMPARE(w.paintGradient.gradientColorChosen, dialog == 24);

    QCOMPARE(w.ui->hoSlider[8]->value(), shape);
    QCOMPARE(w.ui->slider[8]->value(), stop);
}

// Choosing another layer leaves the earlier layer's paint in force.
void TestColoursPaint::toggleKeepsTheEarlierLayersFlags()
{
    pelmora w;
    w.ui->rainbowLowercase->click();
    w.ui->rainbowPelmora->click();
    w.rainbowBorderGradient_function();
    QVERIFY(w.rainbowLowercaseOn);
    QVERIFY(w.rainbowPelmoraOn);
    QVERIFY(w.rainbowBorderOn);
    QVERIFY(!w.ui->rainbowLowercase->isChecked());
    QCOMPARE(flagTexts(w), QStringList({"1", "0", "0", "1", "1"}));
    // Clicking a toggle again runs it again and keeps one dialog open.
    w.ui->rainbowPelmora->click();
    w.ui->rainbowPelmora->click();
    QCOMPARE(openColourDialogs(w), QList<int>({23, 24}));
}

void TestColoursPaint::pelmoraTitleFollowsTheLayout()
{
    pelmora w;
    w.pelmoraLayoutName = QStringLiteral("Pinyin");
    w.ui->rainbowPelmora->click();
    QCOMPARE(w.colorDialog(23).windowTitle(), QStringLiteral("Pinyin Paint"));
}

// Cancel ends the brush and gives the dialog no colour back: the last colour
// moved to stays the paint colour, and the layer stays switched on.
void TestColoursPaint::cancelOfThePaintColourKeepsFlagAndColour()
{
    TestWindow t(FakeClock);
    pelmora &w = t.w;
    w.ui->rainbowLowercase->click();
    w.colorDialog(23).setCurrentColor(Qt::red);
    w.colorDialog(23).reject();
    QVERIFY(w.rainbowLowercaseOn);
    QCOMPARE(w.rainbowFlagTexts()[3], QStringLiteral("1"));
    QVERIFY(!w.paintSolidOpen);
    QCOMPARE(w.colorDialog(23).currentColor(), QColor(Qt::red));
    QCOMPARE(w.paintGradient.background.color, QStringLiteral("rgba(255, 0, 0, 255 ) "));
    QCOMPARE(w.lowerColorCss, QStringLiteral("color: rgba(255, 0, 0, 255 ) ;"));
    QCOMPARE(t.clock.timeline,
             (QList<QPair<qint64, QString>>{{1000, QStringLiteral("clearFocusEverywhere")}}));
    // Never accepted: the next opening shows the same colour again.
    w.ui->rainbowLowercase->click();
    QCOMPARE(w.colorDialog(23).currentColor(), QColor(Qt::red));
}

void TestColoursPaint::okSetsTheFlagsOfTheCheckedLayers_data()
{
    QTest::addColumn<int>("toggle");
    QTest::addColumn<QList<bool>>("flags");

    // The toggle's own flag is cleared again before OK, so what is on after
    // OK is what OK switched on; upper case was on and stays on.
    QTest::newRow("23 Border") << int(Border) << QList<bool>{false, false, true, false, true};
    QTest::newRow("23 Pelmora") << int(Pelmora) << QList<bool>{true, false, true, false, false};
    QTest::newRow("23 Lowercase") << int(Lowercase) << QList<bool>{false, false, true, true, false};
    QTest::newRow("24 Background")
        << int(BackgroundGradient) << QList<bool>{false, true, true, false, false};
    QTest::newRow("24 Border never") << int(BorderGradient)
                                     << QList<bool>{false, false, true, false, false};
}

void TestColoursPaint::okSetsTheFlagsOfTheCheckedLayers()
{
    QFETCH(int, toggle);
    QFETCH(QList<bool>, flags);

    TestWindow t(FakeClock);
    pelmora &w = t.w;
    runToggle(w, Toggle(toggle));
    const int dialog = toggle >= BackgroundGradient ? 24 : 23;
    for (bool *flag : {&w.rainbowPelmoraOn, &w.rainbowBackgroundOn, &w.rainbowUppercaseOn,
                       &w.rainbowLowercaseOn, &w.rainbowBorderOn})
        *flag = false;
    w.rainbowUppercaseOn = true;
    w.colorDialog(dialog).accept();

    QCOMPARE(::flags(w), flags);
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << QString(flags[i] ? "1" : "0");
    QCOMPARE(flagTexts(w), texts);
    QVERIFY(!w.paintSolidOpen);
    QVERIFY(!w.paintGradientOpen);
    QVERIFY(w.colorDialog(dialog).isHidden());
    QVERIFY(w.colorAccepted[dialog - 1]);
    // The paint dialogs leave the focus where it is.
    QVERIFY(t.clock.timeline.isEmpty());
}

// Opening the gradient dialog saves its colour for a Cancel and marks the
// paint gradient colour as chosen; Cancel before any OK leaves the paint
// gradient in one colour.
void TestColoursPaint::gradientDialogOpening()
{
    pelmora w;
    w.rainbowBackgroundGradient();
    QColorDialog &dialog = w.colorDialog(24);
    QCOMPARE(w.savedDialogColors[23], QColor(Qt::black));
    dialog.setCurrentColor(Qt::red);
    QCOMPARE(w.paintGradient.background.gradientColor, QStringLiteral("rgba(255, 0, 0, 255 ) "));
    dialog.reject();
    QCOMPARE(dialog.currentColor(), QColor(Qt::black));
    QVERIFY(!w.paintGradientOpen);
    QVERIFY(w.paintGradient.gradientColorChosen);
    QCOMPARE(w.paintGradient.background.gradientColor, w.paintGradient.background.color);
    QCOMPARE(w.paintGradient.border.gradientColor, w.paintGradient.border.color);
}

// The brush reaches a key only between the opening and the end of a paint
// dialog.
void TestColoursPaint::brushPaintsOnlyWhileADialogIsOpen()
{
    pelmora w;
    QLabel *shield = w.ui->shield[1];
    QEvent enter(QEvent::Enter);
    const int lower = 1;
    w.ui->rainbowLowercase->click();
    w.lowerColorCss = QStringLiteral("color: red;");
    QApplication::sendEvent(shield, &enter);
    QCOMPARE(w.characterPaintTexts[lower - 1], QStringLiteral("color: red;"));
    w.colorDialog(23).reject();
    w.lowerColorCss = QStringLiteral("color: green;");
    QApplication::sendEvent(shield, &enter);
    QCOMPARE(w.characterPaintTexts[lower - 1], QStringLiteral("color: red;"));
}

// With the Pelmora layer on, a painted label keeps its paint through a
// restore and a label never painted shows the row's own colour.
void TestColoursPaint::unpaintedPelmoraLabelsKeepTheRowColour()
{
    pelmora w;
    w.ui->rainbowPelmora->click();
    w.colorDialog(23).setCurrentColor(Qt::red);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w.ui->shield[1], &enter);
    w.colorDialog(23).accept();
    QVERIFY(w.rainbowPelmoraOn);
    const QString red = w.pelmoraPaintTexts[0];
    QCOMPARE(red, QStringLiteral("color: rgba(255, 0, 0, 255 ) ;"));
    QVERIFY(w.pelmoraPaintTexts[1].isEmpty());

    w.pelmoraColorCss = QStringLiteral("color: green;");
    w.allChangeColorBack();
    QCOMPARE(w.ui->u[1]->styleSheet(), keylooks::pelmoraLabel(red, w.pelmoraFontCss,
                                                               w.pelmoraFontSizeCss));
    QCOMPARE(w.ui->u[2]->styleSheet(), keylooks::pelmoraLabel(QStringLiteral("color: green;"),
                                                               w.pelmoraFontCss,
                                                               w.pelmoraFontSizeCss));
}

void TestColoursPaint::paintSwatches_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("title");

    const QString gradient = QStringLiteral("colorPickerGradBottom8");
    const QString colour = QStringLiteral("colorPickerRainbowBg");
    QTest::newRow("gradient, Background") << gradient << "rainbowBackground" << 24
                                          << "Paint Background-Gradient";
    QTest::newRow("gradient, Border") << gradient << "rainbowBorder" << 24
                                      << "Paint Border-Gradient";
    QTest::newRow("gradient, Lowercase") << gradient << "rainbowLowercase" << 0 << QString();
    QTest::newRow("gradient, no layer") << gradient << "rainbowEnglish_3" << 0 << QString();
    QTest::newRow("colour, Background") << colour << "rainbowBackground" << 23
                                        << "Paint Background";
    QTest::newRow("colour, Border") << colour << "rainbowBorder" << 23 << "Paint Border";
    QTest::newRow("colour, Uppercase") << colour << "rainbowUppercase" << 0 << QString();
    QTest::newRow("colour, Pelmora") << colour << "rainbowPelmora" << 0 << QString();
}

// The paint swatches open a dialog for the background and border layers
// only; with a text layer chosen a click opens nothing and changes no flag.
void TestColoursPaint::paintSwatches()
{
    QFETCH(QString, label);
    QFETCH(QString, layer);
    QFETCH(int, dialog);
    QFETCH(QString, title);

    pelmora w;
    w.findChild<QRadioButton *>(layer)->setChecked(true);
    pressLabel(w, label);
    if (dialog == 0) {
        QVERIFY(openColourDialogs(w).isEmpty());
        QCOMPARE(flags(w), QList<bool>({false, false, false, false, false}));
        return;
    }
    QCOMPARE(openColourDialogs(w), QList<int>{dialog});
    QCOMPARE(w.colorDialog(dialog).windowTitle(), title);
    QVERIFY(w.findChild<QRadioButton *>(layer)->isChecked());
}

QTEST_MAIN(TestColoursPaint)
#include "tst_colours_paint.moc"
