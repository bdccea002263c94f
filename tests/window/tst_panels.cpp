/*
 * Drives the options frame and its seven panels through button clicks on a pelmora held by a
 * TestWindow built with FakeClock, whose clock the tests advance by hand and whose timeline of
 * time and name pairs they compare. Clicking options slides the frame's pieces in with property
 * animations, closeX slides them out, and the seven menu buttons open one panel at a time, flagged
 * in panelOpenFlags in the order of menuNames and markerNames. The tests check slide geometry and
 * timing, captions, where each panel's widgets land, what closing hides and the repeating timer
 * that the keyboard panel starts.
 */
#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QAbstractEventDispatcher>
#include <QPropertyAnimation>
#include <QtTest>

namespace {

// The seven menu buttons in the order of the panel flags.
const QStringList menuNames = {"menuColorMadness", "menuFonts",    "menuPhotos", "menuShadows",
                               "menuVandrixKeyboard", "menuGamePlay", "menuAudio"};
// The markers in the same order: index p of both lists belongs to panelOpenFlags[p].
const QStringList markerNames = {"markerCm", "markerFonts", "markerPictures", "markerShadows",
                                 "markerVk", "markerExtra", "markerAudio"};

// The running slides of a widget, oldest first.
QList<QPropertyAnimation *> runningSlides(QWidget *widget)
{
    // Only direct children, so animations owned by other widgets are not mixed in, and only
    // running ones, so stopped slides are skipped.
    QList<QPropertyAnimation *> slides;
    for (QPropertyAnimation *a :
         widget->findChildren<QPropertyAnimation *>(QString(), Qt::FindDirectChildrenOnly))
        if (a->state() == QAbstractAnimation::Running)
            slides << a;
    return slides;
}

// Runs every running slide of the widget to its end, in the order started.
void finishSlides(QWidget *widget)
{
    // Setting the current time to the duration jumps a slide to its end value and stops it.
    for (QPropertyAnimation *a : runningSlides(widget))
        a->setCurrentTime(a->duration());
}

// The same caption on all seven menu buttons.
QStringList repeated(const QString &caption)
{
    // menuCaptions compares the seven captions against lists built here.
    QStringList list;
    for (int n = 0; n < 7; ++n)
        list << caption;
    return list;
}

// Repeating timers the window has registered with the given interval.
int timersOf(QObject *object, int interval)
{
    // Counts by interval rather than by id: 5000 finds the fade example timer and 777 the timer
    // the test starts itself.
    int count = 0;
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(object);
    for (const QAbstractEventDispatcher::TimerInfo &timer : timers)
        if (timer.interval == interval)
            ++count;
    return count;
}

} // namespace

class TestPanels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frameSlides_data();
    void frameSlides();
    void frameTimeLine();
    void secondOpenDoesNothing();
    void closingFrameClosesEverything();
    void panelOpensAtItsPlaceAndClosesTheOthers_data();
    void panelOpensAtItsPlaceAndClosesTheOthers();
    void menuCaptions();
    void gamePlayHidesTheShield();
    void wallpaperFrameOnlyOnItsPage_data();
    void wallpaperFrameOnlyOnItsPage();
    void colourMadnessClosesItsDialogs();
    void fadeExampleTimerRunsOnlyWithItsPanel_data();
    void fadeExampleTimerRunsOnlyWithItsPanel();
    void sideToggles_data();
    void sideToggles();

private:
    // Finds a widget by object name anywhere under the window, or null if there is none.
    QWidget *widget(const QString &name) { return w->findChild<QWidget *>(name); }
    void click(const QString &name)
    {
        // Looks the button up by object name and clicks it, which emits clicked and runs the
        // connected slots just as a user's click would.
        auto *button = w->findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }

    // Owns the window for one test; w points into it and is valid only between init and cleanup.
    std::unique_ptr<TestWindow> t;
    pelmora *w = nullptr;
};

void TestPanels::init()
{
    // A fresh window for each test, so that no panel, timer or slide carries over from the test
    // before.
    t = std::make_unique<TestWindow>(FakeClock);
    w = &t->w;
}

void TestPanels::cleanup()
{
    // The window is destroyed first, then w is cleared, so that the pointer does not outlive what
    // it points to.
    t.reset();
    w = nullptr;
}

void TestPanels::frameSlides_data()
{
    QTest::addColumn<bool>("closing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QRect>("from");
    QTest::addColumn<QRect>("to");

    // Each row gives whether the slide is the closing one, the piece, the duration in milliseconds
    // and the start and end geometry. The shield slides in from y -316 to y -75 over 1000 ms.
    QTest::newRow("in shield") << false << "optionsShield" << 1000 << QRect(-4, -316, 1211, 337)
                               << QRect(-4, -75, 1211, 337);
    QTest::newRow("in contents") << false << "tableOfContents" << 500
                                 << QRect(1215, 0, 142, 695) << QRect(1070, 0, 142, 695);
    QTest::newRow("in closeX") << false << "closeX" << 700 << QRect(1364, 629, 90, 66)
                               << QRect(890, 629, 90, 66);
    QTest::newRow("in arrow 1") << false << "optionsArrow1" << 500 << QRect(890, -2, 70, 56)
                                << QRect(890, 4, 70, 56);
    QTest::newRow("in arrow 2") << false << "optionsArrow2" << 500 << QRect(890, -2, 70, 56)
                                << QRect(890, 74, 70, 56);
    QTest::newRow("in arrow 3") << false << "optionsArrow3" << 700 << QRect(890, -2, 70, 56)
                                << QRect(890, 144, 70, 56);
    QTest::newRow("in text 1") << false << "optionsText1" << 500 << QRect(1215, 204, 180, 23)
                               << QRect(890, 204, 180, 23);
    QTest::newRow("in text 2") << false << "optionsText2" << 500 << QRect(1215, 228, 180, 23)
                               << QRect(890, 228, 180, 23);
    // The closing start rectangles are the ones the close slot gives, not the ends of the opening
    // slides: the shield starts its slide out at y -8, not at y -75.
    QTest::newRow("out shield") << true << "optionsShield" << 1000 << QRect(-4, -8, 1211, 258)
                                << QRect(-4, -266, 1211, 258);
    QTest::newRow("out contents") << true << "tableOfContents" << 500
                                  << QRect(1070, 0, 142, 695) << QRect(1215, 0, 142, 695);
    QTest::newRow("out closeX") << true << "closeX" << 500 << QRect(890, 629, 90, 66)
                                << QRect(1364, 629, 90, 99);
    QTest::newRow("out arrow 1") << true << "optionsArrow1" << 1000 << QRect(890, 0, 70, 56)
                                 << QRect(890, -72, 70, 56);
    QTest::newRow("out arrow 2") << true << "optionsArrow2" << 500 << QRect(890, 74, 70, 56)
                                 << QRect(890, -72, 70, 56);
    QTest::newRow("out arrow 3") << true << "optionsArrow3" << 700 << QRect(890, 144, 70, 56)
                                 << QRect(890, -72, 70, 56);
    QTest::newRow("out text 1") << true << "optionsText1" << 500 << QRect(890, 214, 180, 23)
                                << QRect(1215, 214, 180, 23);
    QTest::newRow("out text 2") << true << "optionsText2" << 500 << QRect(890, 238, 104, 36)
                                << QRect(1215, 238, 104, 36);
}

void TestPanels::frameSlides()
{
    QFETCH(bool, closing);
    QFETCH(QString, name);
    QFETCH(int, duration);
    QFETCH(QRect, from);
    QFETCH(QRect, to);

    QWidget *piece = widget(name);
    QVERIFY(piece);
    // 1200 ms after options, every opening slide has started, by the opening timeline at 1000,
    // 1050 and 1200.
    click(QStringLiteral("options"));
    t->clock.advance(1200);
    // For a closing row the opening slides are finished first, so the one slide still running 200
    // ms after closeX is the slide out.
    if (closing) {
        finishSlides(piece);
        click(QStringLiteral("closeX"));
        t->clock.advance(200);
    }
    const QList<QPropertyAnimation *> slides = runningSlides(piece);
    // Exactly one running slide per piece, since a second one would drive the same geometry at the
    // same time.
    QCOMPARE(slides.size(), 1);
    QPropertyAnimation *slide = slides.first();
    QCOMPARE(slide->propertyName(), QByteArray("geometry"));
    QCOMPARE(slide->duration(), duration);
    QCOMPARE(slide->easingCurve().type(), QEasingCurve::Linear);
    QCOMPARE(slide->startValue().toRect(), from);
    QCOMPARE(slide->endValue().toRect(), to);
    finishSlides(piece);
    // Once finished, the widget sits at the end rectangle that the slide wrote.
    QCOMPARE(piece->geometry(), to);
    // A finished slide goes away by itself.
    QCOMPARE(slide->state(), QAbstractAnimation::Stopped);
    QPointer<QPropertyAnimation> gone(slide);
    // Processing the deferred deletes must destroy the finished slide, after which the QPointer
    // reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gone.isNull());
}

void TestPanels::frameTimeLine()
{
    click(QStringLiteral("options"));
    QVERIFY(w->optionsFrameOpen);
    // Opening turns letterOfAlphabet2 white; closing below turns it back to grey.
    QCOMPARE(w->ui->letterOfAlphabet2->styleSheet(),
             QStringLiteral("color: white;   font: 10pt 'MS Shell Dlg 2';"));
    // The arrows wait for the shield.
    QVERIFY(runningSlides(w->ui->optionsArrow[1]).isEmpty());
    // 1200 ms covers every opening step, and the timeline then holds each step with the time it
    // ran.
    t->clock.advance(1200);
    using Shot = QPair<qint64, QString>;
    // The shield and the options text start at 1000, text 1 at 1050 and text 2 at 1200.
    const QList<Shot> opening = {{1000, "masterAnimateIn"},
                                 {1000, "masterOptionsTextIn"},
                                 {1050, "optionsText1In"},
                                 {1200, "optionsText2In"}};
    QCOMPARE(t->clock.timeline, opening);

    // Cleared so that the closing list holds only the steps after closeX, which comes at time
    // 1200.
    t->clock.timeline.clear();
    click(QStringLiteral("closeX"));
    QCOMPARE(w->ui->letterOfAlphabet2->styleSheet(),
             QStringLiteral("color: #6e6e6e;   font: 10pt 'MS Shell Dlg 2';"));
    // The frame counts as open until the slide-outs are under way.
    t->clock.advance(59);
    // With the close at 1200, the flag is still set at 1259 and clears at 1260, the 60 ms mark,
    // which matches the tocFlagTrue step below.
    QVERIFY(w->optionsFrameOpen);
    t->clock.advance(1);
    QVERIFY(!w->optionsFrameOpen);
    t->clock.advance(1000);
    // Counted from the close at 1200: text 1 leaves 50 ms later, the shield, the contents and text
    // 2 200 ms later, and the flag step comes at 60 ms.
    const QList<Shot> closing = {{1400, "animateOptionsShieldOut"},
                                 {1400, "animateTableOfContentsOut"},
                                 {1250, "optionsText1Out"},
                                 {1400, "optionsText2Out"},
                                 {1260, "tocFlagTrue"}};
    QCOMPARE(t->clock.timeline, closing);
}

void TestPanels::secondOpenDoesNothing()
{
    click(QStringLiteral("options"));
    click(QStringLiteral("options"));
    // The second click starts no second shield slide and adds nothing to the timeline, which still
    // holds only the entries from the first click.
    QCOMPARE(runningSlides(w->ui->optionsShield).size(), 1);
    QCOMPARE(t->clock.timeline.size(), 2);

    // Within 60 ms of closing, "options" is still ignored; after that it opens.
    click(QStringLiteral("closeX"));
    t->clock.advance(30);
    click(QStringLiteral("options"));
    // With closeX at time 0, options at 30 is ignored, so masterAnimateIn is still booked only at
    // 1000. At 60 the frame opens again, and the new masterAnimateIn lands at 60 + 1000 = 1060.
    QCOMPARE(t->clock.timeline.count({1000, QStringLiteral("masterAnimateIn")}), 1);
    t->clock.advance(30);
    click(QStringLiteral("options"));
    QVERIFY(w->optionsFrameOpen);
    QCOMPARE(t->clock.timeline.count({1060, QStringLiteral("masterAnimateIn")}), 1);
}

void TestPanels::closingFrameClosesEverything()
{
    click(QStringLiteral("options"));
    click(QStringLiteral("menuFonts"));
    // Flag 1 is the fonts panel, the second entry of menuNames.
    QVERIFY(w->panelOpenFlags[1]);
    click(QStringLiteral("closeX"));
    // After closeX every panel flag is down, every menu reads Open and every marker is hidden,
    // including those of panels never opened.
    for (int panel = 0; panel < 7; ++panel) {
        QVERIFY(!w->panelOpenFlags[panel]);
        QCOMPARE(w->findChild<QPushButton *>(menuNames[panel])->text(), QStringLiteral("Open"));
        QVERIFY(widget(markerNames[panel])->isHidden());
    }
    QVERIFY(w->ui->frameFonts->isHidden());
    // The fonts frame is moved to y 1500, below the window, and its lowercase combo box is
    // disabled.
    QCOMPARE(w->ui->frameFonts->pos(), QPoint(0, 1500));
    QVERIFY(!w->ui->fontComboBoxLowercase->isEnabled());
}

void TestPanels::panelOpensAtItsPlaceAndClosesTheOthers_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("placed"); // "name x y": shown at x, y
    QTest::addColumn<QString>("before");     // another panel's menu, opened first
    QTest::addColumn<QString>("beforeFrame");

    // Each row opens another panel first, so that the test can check that opening this panel hides
    // that panel's frame.
    QTest::newRow("colour madness")
        << 0 << QStringList{"tabWidget 0 0", "frameTabShield 980 -3"} << "menuShadows"
        << "frameShadows";
    QTest::newRow("fonts") << 1
                           << QStringList{"frameFonts 0 0", "fontComboBoxPelmora 10 100",
                                          "fontComboBoxUppercase 308 100",
                                          "fontComboBoxLowercase 606 100"}
                           << "menuColorMadness"
                           << "tabWidget";
    QTest::newRow("photos") << 2
                            << QStringList{"framePhotos 0 0", "framePhotosMain 756 74",
                                           "openImageKeys 394 97", "clearKeysImage 482 97",
                                           "openImageKeypress 394 136",
                                           "clearKeypressImage 482 136",
                                           "openImageHighlight 394 187",
                                           "clearHighlightImage 482 187",
                                           "openImageMouseover 394 224",
                                           "clearMouseoverImage 482 224", "openImageMain 800 106",
                                           "clearMainImage 858 106", "xRayVision 983 148"}
                            << "menuFonts"
                            << "frameFonts";
    QTest::newRow("shadows") << 3 << QStringList{"frameShadows 0 0"} << "menuPhotos"
                             << "framePhotos";
    QTest::newRow("vandrix keyboard")
        << 4
        << QStringList{"frameVandrixKeyboard 0 0", "openImageFinished 192 132",
                       "clearVanprixKeyboardImage 250 132", "openAudioPulse 372 106"}
        << "menuGamePlay"
        << "frameGamePlayCM";
    QTest::newRow("game play") << 5
                               << QStringList{"frameGamePlayS 0 0", "frameGamePlayS_2 731 0",
                                              "frameGamePlayCM 86 352", "swapGradient27 572 456"}
                               << "menuAudio"
                               << "frameAudio";
    QTest::newRow("audio") << 6 << QStringList{"frameAudio 0 0", "openAudio 334 122"}
                           << "menuVandrixKeyboard"
                           << "frameVandrixKeyboard";
}

void TestPanels::panelOpensAtItsPlaceAndClosesTheOthers()
{
    QFETCH(int, panel);
    QFETCH(QStringList, placed);
    QFETCH(QString, before);
    QFETCH(QString, beforeFrame);

    click(QStringLiteral("options"));
    click(before);
    // The earlier panel's frame must show here, so that its hiding below can only come from this
    // click.
    QVERIFY(!widget(beforeFrame)->isHidden());
    click(menuNames[panel]);

    // Only the chosen flag is set and only its marker shows.
    for (int p = 0; p < 7; ++p) {
        QCOMPARE(w->panelOpenFlags[p], p == panel);
        QCOMPARE(widget(markerNames[p])->isHidden(), p != panel);
    }
    QVERIFY(widget(beforeFrame)->isHidden());
    for (const QString &entry : placed) {
        // Each entry splits at spaces into name, x and y, so the names must contain no spaces.
        // Each piece must exist, show and sit at that position.
        const QStringList parts = entry.split(QLatin1Char(' '));
        QWidget *piece = widget(parts[0]);
        QVERIFY2(piece, qPrintable(parts[0]));
        QVERIFY2(!piece->isHidden(), qPrintable(parts[0]));
        QCOMPARE(piece->pos(), QPoint(parts[1].toInt(), parts[2].toInt()));
    }
    // Opening the fonts and game play panels also enables their controls.
    if (panel == 1)
        QVERIFY(w->ui->fontComboBoxPelmora->isEnabled());
    if (panel == 5)
        QVERIFY(w->ui->spinBox[27]->isEnabled());

    // The same button closes it again; no panel is left open.
    click(menuNames[panel]);
    for (int p = 0; p < 7; ++p)
        QVERIFY(!w->panelOpenFlags[p]);
    // The first placed entry is the panel's own frame, which hides again together with the marker.
    QVERIFY(widget(placed.first().section(QLatin1Char(' '), 0, 0))->isHidden());
    QVERIFY(widget(markerNames[panel])->isHidden());
}

void TestPanels::menuCaptions()
{
    auto captions = [this] {
        QStringList texts;
        for (const QString &name : menuNames)
            texts << w->findChild<QPushButton *>(name)->text();
        return texts;
    };
    // Before the options frame opens, every menu reads Show; once it is open they read Open and
    // the open panel's button reads Close. Three clicks on shadows close it and open it again.
    QCOMPARE(captions(), repeated(QStringLiteral("Show")));
    click(QStringLiteral("options"));
    click(QStringLiteral("menuShadows"));
    QStringList expected = repeated(QStringLiteral("Open"));
    expected[3] = QStringLiteral("Close");
    QCOMPARE(captions(), expected);
    click(QStringLiteral("menuShadows"));
    QCOMPARE(captions(), repeated(QStringLiteral("Open")));
    click(QStringLiteral("menuShadows"));
    QCOMPARE(captions(), expected);
}

void TestPanels::gamePlayHidesTheShield()
{
    // Game play hides the options shield; opening another panel shows it again, and so does
    // closing game play with its own button.
    click(QStringLiteral("options"));
    QVERIFY(!w->ui->optionsShield->isHidden());
    click(QStringLiteral("menuGamePlay"));
    QVERIFY(w->ui->optionsShield->isHidden());
    click(QStringLiteral("menuAudio"));
    QVERIFY(!w->ui->optionsShield->isHidden());
    click(QStringLiteral("menuGamePlay"));
    click(QStringLiteral("menuGamePlay"));
    QVERIFY(!w->ui->optionsShield->isHidden());

    // Closing the frame leaves the shield as the Game Play panel left it.
    click(QStringLiteral("menuGamePlay"));
    click(QStringLiteral("closeX"));
    // Closing the frame from game play leaves the shield hidden and disables spinBox[27].
    QVERIFY(w->ui->optionsShield->isHidden());
    QVERIFY(w->ui->frameGamePlayS->isHidden());
    QVERIFY(!w->ui->spinBox[27]->isEnabled());
}

void TestPanels::wallpaperFrameOnlyOnItsPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("shown");
    // Tab index 5 is the page with the wallpaper frame; indexes 0 and 6 check that the frame stays
    // hidden on other pages.
    QTest::newRow("first page") << 0 << false;
    QTest::newRow("wallpaper page") << 5 << true;
    QTest::newRow("page 7") << 6 << false;
}

void TestPanels::wallpaperFrameOnlyOnItsPage()
{
    QFETCH(int, page);
    QFETCH(bool, shown);
    w->ui->tabWidget->setCurrentIndex(page);
    click(QStringLiteral("options"));
    click(QStringLiteral("menuColorMadness"));
    QCOMPARE(!w->ui->frameWallpaper->isHidden(), shown);
    QCOMPARE(!w->ui->swapGradient[7]->isHidden(), shown);
    // The frame and swapGradient[7] are moved into place whatever the page; only whether they show
    // depends on it.
    QCOMPARE(w->ui->frameWallpaper->pos(), QPoint(383, 0));
    QCOMPARE(w->ui->swapGradient[7]->pos(), QPoint(501, 155));
    click(QStringLiteral("menuColorMadness"));
    // Closing the colour panel hides both, whichever page is current.
    QVERIFY(w->ui->frameWallpaper->isHidden());
    QVERIFY(w->ui->swapGradient[7]->isHidden());
}

void TestPanels::colourMadnessClosesItsDialogs()
{
    // Ticks the top bridge and shows its bar, so the test can see the colour panel's closing undo
    // both.
    w->ui->bridgeTop->setChecked(true);
    w->ui->bridge[1]->show();
    // The first and last colour-madness dialogs and the layout dialogs.
    const int targets[] = {1, 30, 31, 34};
    for (int target : targets)
        w->colorDialog(target).show();
    click(QStringLiteral("options"));
    // Any other panel's menu closes the colour panel's dialogs too.
    click(QStringLiteral("menuShadows"));
    for (int target : targets)
        QCOMPARE(w->colorDialog(target).isHidden(), target <= 30);
    QVERIFY(!w->ui->bridgeTop->isChecked());
    QVERIFY(w->ui->bridge[1]->isHidden());
    // All four are hidden again so that none stays shown after the test.
    for (int target : targets)
        w->colorDialog(target).hide();
}

void TestPanels::fadeExampleTimerRunsOnlyWithItsPanel_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("running");

    // Each row clicks these buttons after options and says whether the 5000 ms timer should then
    // run; it runs only while the keyboard panel is the one open.
    QTest::newRow("keyboard opened") << QStringList{"menuVandrixKeyboard"} << true;
    QTest::newRow("keyboard toggled") << QStringList{"menuVandrixKeyboard", "menuVandrixKeyboard"}
                                      << false;
    QTest::newRow("audio") << QStringList{"menuAudio"} << false;
    QTest::newRow("keyboard then audio") << QStringList{"menuVandrixKeyboard", "menuAudio"}
                                         << false;
    QTest::newRow("audio then keyboard") << QStringList{"menuAudio", "menuVandrixKeyboard"}
                                         << true;
    QTest::newRow("keyboard then shadows") << QStringList{"menuVandrixKeyboard", "menuShadows"}
                                           << false;
    QTest::newRow("keyboard then frame closed") << QStringList{"menuVandrixKeyboard", "closeX"}
                                                << false;
    QTest::newRow("keyboard reopened")
        << QStringList{"menuVandrixKeyboard", "menuFonts", "menuVandrixKeyboard"} << true;
}

void TestPanels::fadeExampleTimerRunsOnlyWithItsPanel()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, running);

    click(QStringLiteral("options"));
    for (const QString &name : clicks)
        click(name);
    // One 5000 ms timer while the keyboard panel is open and none otherwise, with fadeTimerId
    // nonzero just when it runs.
    QCOMPARE(timersOf(w, 5000), running ? 1 : 0);
    QCOMPARE(w->fadeTimerId != 0, running);

    // A panel change never stops a timer Qt has since given an old id to.
    int otherId = 0;
    // The extra timer uses an interval no panel uses, and two shadows clicks change panels: the
    // 777 ms timer must survive them while the fade timer is gone.
    w->startOwnTimer(otherId, 777);
    click(QStringLiteral("menuShadows"));
    click(QStringLiteral("menuShadows"));
    QCOMPARE(timersOf(w, 777), 1);
    QCOMPARE(timersOf(w, 5000), 0);
    // Stopped by hand, since no panel change stops it.
    w->stopOwnTimer(otherId);
}

void TestPanels::sideToggles_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("labels");

    // Each toggle button with the labels it hides and shows; the key map toggle covers seven
    // labels.
    QTest::newRow("key map") << "aKeysMap"
                             << QStringList{"aKeysMapNormal", "aKeysMapShift", "aKeysMapText",
                                            "aKeysMapPelm", "aKeysMap3", "aKeysMap4", "aKeysMap5"};
    QTest::newRow("left instructions") << "buttonInstructionsLeft"
                                       << QStringList{"labelInstructionsLeft"};
    QTest::newRow("right instructions") << "buttonInstructionsRight"
                                        << QStringList{"labelInstructionsRight"};
}

void TestPanels::sideToggles()
{
    QFETCH(QString, button);
    QFETCH(QStringList, labels);
    auto *toggle = w->findChild<QPushButton *>(button);
    QVERIFY(toggle);
    auto shown = [&] {
        int count = 0;
        for (const QString &name : labels)
            count += widget(name)->isHidden() ? 0 : 1;
        return count;
    };
    // The caption reads < while the labels show and >>> while they are hidden; two clicks bring
    // back the starting state.
    QCOMPARE(toggle->text(), QStringLiteral("<"));
    QCOMPARE(shown(), labels.size());
    toggle->click();
    QCOMPARE(toggle->text(), QStringLiteral(">>>"));
    QCOMPARE(shown(), 0);
    toggle->click();
    QCOMPARE(toggle->text(), QStringLiteral("<"));
    QCOMPARE(shown(), labels.size());
}

QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
