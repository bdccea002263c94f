/*
 * Checks the window's four lists of non-vital widgets and the slots that hide and show them: the
 * plain Hide/Show toggle, the colour-panel x-ray and the photos x-ray. Each test builds a fresh
 * pelmora, drives it through slots invoked by name or through button clicks, and counts hidden
 * widgets across the lists joined by everyNonVital. The toggle and the x-ray act on the same
 * widgets, so the tests also check how one undoes the other, what closing the colour panel brings
 * back, and that the bridge bars follow only their own check boxes.
 */
#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QtTest>

namespace {

// Turns the list into a set so that a widget listed twice counts once; everyNameResolves uses this
// to prove that no widget sits in two lists.
QSet<QWidget *> setOf(const QList<QWidget *> &a)
{
    return QSet<QWidget *>(a.begin(), a.end());
}

// Counts widgets whose own hidden flag is set; isHidden, unlike isVisible, does not depend on the
// window itself being shown, so the counts hold in a window that was never shown.
int countHidden(const QList<QWidget *> &widgets)
{
    return int(std::count_if(widgets.begin(), widgets.end(), [](QWidget *w) { return w->isHidden(); }));
}

// Joins the four lists in a fixed order and keeps duplicates, so its size is the plain sum 133 + 6
// + 2 + 6 = 147.
QList<QWidget *> everyNonVital(const pelmora &w)
{
    return w.nonVitalCommon + w.nonVitalCheckMarks + w.nonVitalTabGroup + w.nonVitalOptionsLabels;
}

// Looks up the five shields by object name for showSlots, where they stay hidden while the rest of
// the common list comes back.
QList<QWidget *> shields(pelmora &w)
{
    QList<QWidget *> list;
    for (const char *name : {"shieldStart", "shieldEverything", "shieldConsonants", "shieldVarious",
                             "shieldNumberLine"})
        list << w.findChild<QWidget *>(QLatin1String(name));
    return list;
}

} // namespace

class TestNonVitals : public QObject
{
    Q_OBJECT

private slots:
    void everyNameResolves();
    void hideSlots_data();
    void hideSlots();
    void showSlots_data();
    void showSlots();
    void showBringsBackOnlyTheChosenDifficultyNote();
    void toggleSwitchesCaptionAndState();
    void xRayAndToggleMix();
    void closingTheColourPanelEndsItsXRay();
    void bridgesLieOnTop();
    void closingThePanelHidesAndUnticksTheBridges();
};

void TestNonVitals::everyNameResolves()
{
    pelmora w;
    // The sizes pin down each list: 147 in all, and a set of the same size shows that no widget is
    // listed twice. The toggle button must stay out, or hiding would also hide the control that
    // shows everything again.
    QCOMPARE(w.nonVitalCommon.size(), 133);
    QCOMPARE(w.nonVitalCheckMarks.size(), 6);
    QCOMPARE(w.nonVitalTabGroup.size(), 2);
    QCOMPARE(w.nonVitalOptionsLabels.size(), 6);
    QCOMPARE(setOf(everyNonVital(w)).size(), 147);
    QVERIFY(w.nonVitalCommon.contains(w.ui->leMatchBg) == false);
    QVERIFY(!w.nonVitalCommon.contains(w.ui->hideNonVitals));
}

void TestNonVitals::hideSlots_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<bool>("tabGroup");
    QTest::addColumn<bool>("optionsLabels");
    // Expected counts follow from the list sizes: the toggle hides the common list and the check
    // marks, 133 + 6 = 139; the colour x-ray hides all 147; the photos x-ray also hides the
    // options labels, 133 + 6 + 6 = 145, but leaves the tab group.
    QTest::newRow("toggle") << "xNonVitalsOff_function" << 139 << false << false;
    QTest::newRow("colour x-ray") << "xNonVitalsOff2_function" << 147 << true << true;
    QTest::newRow("photos x-ray") << "xNonVitalsOffPhotos_function" << 145 << false << true;
}

void TestNonVitals::hideSlots()
{
    QFETCH(QString, slot);
    QFETCH(int, hidden);
    QFETCH(bool, tabGroup);
    QFETCH(bool, optionsLabels);

    pelmora w;
    // Everything is shown first, so that the count afterwards measures only what the slot hid.
    for (QWidget *widget : everyNonVital(w))
        widget->show();
    QVERIFY(QMetaObject::invokeMethod(&w, qPrintable(slot)));
    QCOMPARE(countHidden(everyNonVital(w)), hidden);
    QCOMPARE(countHidden(w.nonVitalTabGroup) == 2, tabGroup);
    QCOMPARE(countHidden(w.nonVitalOptionsLabels) == 6, optionsLabels);
    // Hiding also ends the intro demo and moves the arrows to y = -400, above the window.
    QVERIFY(w.introDemoOff);
    QCOMPARE(w.ui->arrow[1]->y(), -400);
    QCOMPARE(w.ui->arrow[6]->pos(), QPoint(938, -400));
    // What play needs stays.
    for (QWidget *needed : {static_cast<QWidget *>(w.ui->leMatch), static_cast<QWidget *>(w.ui->leUser),
                            static_cast<QWidget *>(w.ui->matchThis), static_cast<QWidget *>(w.ui->pbQuit),
                            static_cast<QWidget *>(w.ui->hideNonVitals), static_cast<QWidget *>(w.ui->bg[1])})
        QVERIFY2(!needed->isHidden(), qPrintable(needed->objectName()));
}

void TestNonVitals::showSlots_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("tabGroup");
    QTest::addColumn<bool>("optionsLabels");
    // Here shown counts the common list plus the groups the slot brings back: 133 for the toggle,
    // 133 + 2 + 6 = 141 for the colour x-ray and 133 + 6 = 139 for the photos x-ray. The check
    // below corrects this for the shields, the notes and the ticks.
    QTest::newRow("toggle") << "xNonVitalsOn_function" << 133 << false << false;
    QTest::newRow("colour x-ray") << "xNonVitalsOn2_function" << 141 << true << true;
    QTest::newRow("photos x-ray") << "xNonVitalsOnPhotos_function" << 139 << false << true;
}

void TestNonVitals::showSlots()
{
    QFETCH(QString, slot);
    QFETCH(int, shown);
    QFETCH(bool, tabGroup);
    QFETCH(bool, optionsLabels);

    pelmora w;
    // Starts from the colour x-ray, which hides all 147, so each show slot starts from the same
    // fully hidden state.
    w.xNonVitalsOff2_function();
    QVERIFY(QMetaObject::invokeMethod(&w, qPrintable(slot)));
    const QList<QWidget *> all = everyNonVital(w);
    // The five shields go again, and of the two difficulty notes one; of the
    // six ticks only those of the chosen modes come back (both legends, the
    // Pelmora row shown).
    QCOMPARE(all.size() - countHidden(all), shown - 5 - 1 + 2);
    QCOMPARE(countHidden(shields(w)), 5);
    QCOMPARE(countHidden(w.nonVitalTabGroup) == 0, tabGroup);
    QCOMPARE(countHidden(w.nonVitalOptionsLabels) == 0, optionsLabels);
    // Four of the six ticks stay hidden; checkBoth and checkShow are the two that the modes in use
    // bring back.
    QCOMPARE(countHidden(w.nonVitalCheckMarks), 4);
    QVERIFY(!w.ui->checkBoth->isHidden());
    QVERIFY(!w.ui->checkShow->isHidden());
    // The arrows come back above the window; the demo does not restart.
    QVERIFY(!w.ui->arrow[1]->isHidden());
    QCOMPARE(w.ui->arrow[1]->y(), -400);
    QVERIFY(w.introDemoOff);
}

void TestNonVitals::showBringsBackOnlyTheChosenDifficultyNote()
{
    pelmora w;
    // Each round picks a difficulty, hides and shows again. Both directions are checked, so that
    // the pass does not come from one note always being the one shown.
    w.changeDifficultyStrict();
    w.xNonVitalsOff_function();
    w.xNonVitalsOn_function();
    QVERIFY(!w.ui->displayStrict->isHidden());
    QVERIFY(w.ui->displaySoft->isHidden());
    w.changeDifficultySoft();
    w.xNonVitalsOff_function();
    w.xNonVitalsOn_function();
    QVERIFY(w.ui->displayStrict->isHidden());
    QVERIFY(!w.ui->displaySoft->isHidden());
}

void TestNonVitals::toggleSwitchesCaptionAndState()
{
    pelmora w;
    // The caption names the next action: Hide while the widgets show, Show while they are hidden.
    // After hiding, 139 = 133 + 6 of the common list and ticks are hidden.
    QCOMPARE(w.ui->hideNonVitals->text(), QStringLiteral("Hide"));
    w.ui->hideNonVitals->click();
    QVERIFY(w.nonVitalsHidden);
    QCOMPARE(w.ui->hideNonVitals->text(), QStringLiteral("Show"));
    QCOMPARE(countHidden(w.nonVitalCommon + w.nonVitalCheckMarks), 139);
    w.ui->hideNonVitals->click();
    QVERIFY(!w.nonVitalsHidden);
    QCOMPARE(w.ui->hideNonVitals->text(), QStringLiteral("Hide"));
    // Showing again brings the scoreboard back but leaves the start shield hidden, as in
    // showSlots.
    QVERIFY(!w.ui->scoreboard->isHidden());
    QVERIFY(w.ui->shieldStart->isHidden());
}

void TestNonVitals::xRayAndToggleMix()
{
    pelmora w;
    w.ui->hideNonVitals->click();
    w.ui->xRayColorMadnessOn->click(); // captioned "Off": shows again
    // The x-ray's show slot brings the scoreboard back but leaves the toggle reading Show, so the
    // next toggle click takes its show path and the caption turns back to Hide.
    QVERIFY(!w.ui->scoreboard->isHidden());
    QCOMPARE(w.ui->hideNonVitals->text(), QStringLiteral("Show"));
    w.ui->hideNonVitals->click();
    QCOMPARE(w.ui->hideNonVitals->text(), QStringLiteral("Hide"));
    QVERIFY(!w.ui->scoreboard->isHidden());

    // X-ray on, then the toggle while it reads "Hide": nothing comes back.
    w.ui->xRayColorMadnessOff->click();
    QVERIFY(w.ui->scoreboard->isHidden());
    QVERIFY(w.ui->tabWidget->isHidden());
    // The toggle hides and turns to Show although the x-ray had already hidden everything, and
    // nothing reappears.
    w.ui->hideNonVitals->click();
    QCOMPARE(w.ui->hideNonVitals->text(), QStringLiteral("Show"));
    QVERIFY(w.ui->scoreboard->isHidden());
    // A second click on the checked radio runs its slot again.
    w.ui->scoreboard->show();
    w.ui->xRayColorMadnessOff->click();
    QVERIFY(w.ui->scoreboard->isHidden());
}

void TestNonVitals::closingTheColourPanelEndsItsXRay()
{
    pelmora w;
    w.ui->xRayColorMadnessOff->click();
    QVERIFY(w.ui->scoreboard->isHidden());
    // Closing the panel while its x-ray is on shows the common widgets again, but not the tab
    // group or the options labels, and the x-ray radio stays checked.
    w.hideColorMadness();
    QVERIFY(!w.ui->scoreboard->isHidden());
    QVERIFY(w.ui->tabWidget->isHidden());
    QVERIFY(w.ui->optionsText[1]->isHidden());
    QVERIFY(w.ui->xRayColorMadnessOff->isChecked());

    // With the x-ray off, closing the panel shows nothing.
    pelmora v;
    // A second window covers the other case: the widgets were hidden by the toggle, not the x-ray,
    // so closing the panel leaves the scoreboard hidden.
    v.xNonVitalsOff_function();
    v.hideColorMadness();
    QVERIFY(v.ui->scoreboard->isHidden());
}

void TestNonVitals::bridgesLieOnTop()
{
    pelmora w;
    QVERIFY(w.ui->bridge[1]->isHidden());
    QVERIFY(w.ui->bridge[2]->isHidden());
    QWidget *central = w.ui->bridge[1]->parentWidget();
    // top is the last index among the central widget's children, the place a widget raised above
    // all its siblings takes.
    const int top = central->children().size() - 1;

    w.ui->bridgeTop->click();
    QVERIFY(!w.ui->bridge[1]->isHidden());
    QCOMPARE(stackIndex(w.ui->bridge[1]), top);
    w.ui->bridgeBottom->click();
    QVERIFY(!w.ui->bridge[2]->isHidden());
    QCOMPARE(stackIndex(w.ui->bridge[2]), top);
    // After both are raised in turn, the first bar still lies above the background bg[1].
    QVERIFY(stackIndex(w.ui->bridge[1]) > stackIndex(w.ui->bg[1]));

    // Each box hides only its own bar; the x-ray views leave the bars alone.
    w.xNonVitalsOff2_function();
    // With every non-vital hidden by the colour x-ray, the top bar still shows; unticking its box
    // then hides it and not the bottom one.
    QVERIFY(!w.ui->bridge[1]->isHidden());
    w.ui->bridgeTop->click();
    QVERIFY(w.ui->bridge[1]->isHidden());
    QVERIFY(!w.ui->bridge[2]->isHidden());
}

void TestNonVitals::closingThePanelHidesAndUnticksTheBridges()
{
    pelmora w;
    w.ui->bridgeTop->click();
    w.ui->bridgeBottom->click();
    // Closing the colour panel hides both bars and unticks both boxes, so that each box and its
    // bar agree afterwards.
    w.hideColorMadness();
    QVERIFY(w.ui->bridge[1]->isHidden());
    QVERIFY(w.ui->bridge[2]->isHidden());
    QVERIFY(!w.ui->bridgeTop->isChecked());
    QVERIFY(!w.ui->bridgeBottom->isChecked());
}

QTEST_MAIN(TestNonVitals)
#include "tst_nonvitals.moc"
