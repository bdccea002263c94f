/*
 * Qt Test cases for the pelmora main window, which the TestWindow fixture builds on a fake clock
 * so that timers fire only when the test advances time. init gives each test a fresh fixture, and
 * cleanup destroys it. The tour tests move the clock to set moments, then read box style sheets,
 * arrow visibility and the clock's recorded timeline of named shots. Other cases call the legend
 * display-mode slots by name and count the visible key labels. A last case checks the styles that
 * are attached to the listed widgets.
 */
#include "forms/ui_pelmora.h"
#include "openingwindow.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QStyle>
#include <QtTest>

namespace {

// The text has two spaces before "border", and lit4 has one. The fourth box expects lit4, and
// QCOMPARE checks exact string equality, so the two literals cannot be merged.
const QString lit = QStringLiteral("background-color: lightsteelblue;  border: 1px solid black;");
const QString lit4 = QStringLiteral("background-color: lightsteelblue; border: 1px solid black;");
// In the tour data, the second and third boxes still show atStart early in the first cycle, while
// boxes already passed show unlit. In the second cycle, every box that is not lit shows unlit.
const QString unlit = QStringLiteral("background-color: transparent;");
const QString atStart =
    QStringLiteral("background-color: transparent; border: 0px solid transparent;");

// Counts the labels in the inclusive index range first..last that are not explicitly hidden. Both
// bounds must be valid indices for labels.at().
int visibleCount(const QList<QLabel *> &labels, int first, int last)
{
    int count = 0;
    for (int i = first; i <= last; ++i)
        count += labels.at(i)->isHidden() ? 0 : 1;
    return count;
}

} // namespace

class TestIntro : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tourTimeLine_data();
    void tourTimeLine();
    void tourRearmsEachCycle();
    void startedGameStopsTheTourForGood();
    void displayModes_data();
    void displayModes();
    void fusionStyle();

private:
    // Owns the fixture. w points at the window inside it, so cleanup must reset t and null w
    // together.
    std::unique_ptr<TestWindow> t;
    pelmora *w = nullptr;
};

void TestIntro::init()
{
    // With FakeClock, scheduled shots fire only inside t->clock.advance(), so each check sees a
    // fixed point in the timeline.
    t = std::make_unique<TestWindow>(FakeClock);
    w = &t->w;
}

void TestIntro::cleanup()
{
    t.reset();
    w = nullptr;
}

// Each cycle lasts 17550 ms, with steps at 3500, 7000, 10500, 14000 and 17500. For example, 17550
// + 3499 = 21049 is still before the second cycle's first step, so the red arrow stays up. At
// 21050 the first box lights and the red arrow goes away.
void TestIntro::tourTimeLine_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<QStringList>("boxes"); // demo1..demo4 style sheets
    QTest::addColumn<bool>("walkArrows");   // arrow1..arrow3 shown
    QTest::addColumn<bool>("redArrow");     // arrow6 shown

    // One millisecond before the first step, nothing has changed yet.
    QTest::newRow("nothing yet") << 3499 << QStringList{atStart, atStart, atStart, atStart} << false
                                 << false;
    QTest::newRow("game choice") << 3500 << QStringList{lit, atStart, atStart, unlit} << true
                                 << false;
    QTest::newRow("start and stop") << 7000 << QStringList{unlit, lit, atStart, unlit} << false
                                    << false;
    QTest::newRow("difficulty") << 10500 << QStringList{unlit, unlit, lit, unlit} << false << false;
    QTest::newRow("highlights") << 14000 << QStringList{unlit, unlit, unlit, lit4} << false
                                << false;
    QTest::newRow("options arrow") << 17500 << QStringList{unlit, unlit, unlit, unlit} << false
                                   << true;
    QTest::newRow("arrow stays into cycle 2")
        << 17550 + 3499 << QStringList{unlit, unlit, unlit, unlit} << false << true;
    QTest::newRow("cycle 2 game choice")
        << 17550 + 3500 << QStringList{lit, unlit, unlit, unlit} << true << false;
}

void TestIntro::tourTimeLine()
{
    QFETCH(int, at);
    QFETCH(QStringList, boxes);
    QFETCH(bool, walkArrows);
    QFETCH(bool, redArrow);

    // "Start" on the start window shows the main window and starts the tour.
    w->openingWin->findChild<QPushButton *>(QStringLiteral("startLearnRussianTyping"))->click();
    // Time is measured from the click, which starts the tour.
    t->clock.advance(at);
    for (int box = 1; box <= 4; ++box)
        QCOMPARE(w->ui->demo[box]->styleSheet(), boxes[box - 1]);
    for (int arrow = 1; arrow <= 3; ++arrow)
        QCOMPARE(!w->ui->arrow[arrow]->isHidden(), walkArrows);
    QCOMPARE(!w->ui->arrow[6]->isHidden(), redArrow);
    // Positions are checked in every row, so the tour must never move these arrows.
    QCOMPARE(w->ui->arrow[1]->pos(), QPoint(8, 178));
    QCOMPARE(w->ui->arrow[6]->pos(), QPoint(938, 42));
    w->hide();
}

// The expected list is five steps for cycle one, then "demo" at 17550, five more steps, and "demo"
// at 35100, which gives 12 shots. The loop breaks at 35100 because the third cycle's steps are not
// yet due.
void TestIntro::tourRearmsEachCycle()
{
    w->demo();
    t->clock.advance(2 * 17550);
    using Shot = QPair<qint64, QString>;
    QList<Shot> expected;
    for (qint64 start : {0, 17550, 2 * 17550}) {
        if (start > 0)
            expected << Shot{start, QStringLiteral("demo")};
        if (start == 2 * 17550)
            break;
        expected << Shot{start + 3500, QStringLiteral("demo1")}
                 << Shot{start + 7000, QStringLiteral("demo2")}
                 << Shot{start + 10500, QStringLiteral("demo3")}
                 << Shot{start + 14000, QStringLiteral("demo4")}
                 << Shot{start + 17500, QStringLiteral("arrowShow")};
    }
    // The third cycle's steps are scheduled by the demo() at 35100.
    const QList<Shot> recorded = t->clock.timeline.mid(0, expected.size());
    // Only the first 12 recorded shots are compared. Anything scheduled later is checked through
    // pending().
    QCOMPARE(recorded, expected);
    // The five pending shots are the third cycle's steps, queued by the demo() at 35100.
    QCOMPARE(t->clock.pending(), 5);
}

// The tour stops at 5000, during the first cycle. Stopping hides the arrows and boxes and parks
// the arrows at y = -400. Later steps still fire against hidden widgets.
void TestIntro::startedGameStopsTheTourForGood()
{
    // The tour's own shots, later than the given time.
    auto tourShotsAfter = [this](qint64 time) {
        int count = 0;
        for (const auto &shot : qAsConst(t->clock.timeline))
            if (shot.first > time
                && (shot.second.startsWith(QLatin1String("demo"))
                    || shot.second == QLatin1String("arrowShow")))
                ++count;
        return count;
    };

    w->demo();
    t->clock.advance(5000);
    QVERIFY(!w->ui->arrow[1]->isHidden());
    w->matchGameEnable();
    QVERIFY(w->introDemoOff);
    for (int n : {1, 2, 3, 6}) {
        QVERIFY(w->ui->arrow[n]->isHidden());
        QCOMPARE(w->ui->arrow[n]->y(), -400);
    }
    for (int box = 1; box <= 4; ++box)
        QVERIFY(w->ui->demo[box]->isHidden());

    // The steps already scheduled still run, out of sight; the cycle's end
    // schedules nothing further.
    t->clock.advance(17500 - 5000);
    // The arrowShow at 17500 makes arrow 6 visible, but it stays at y = -400, off screen.
    QVERIFY(!w->ui->arrow[6]->isHidden());
    QCOMPARE(w->ui->arrow[6]->y(), -400);
    // This reaches 17550, the end of the cycle, which hides the arrow again.
    t->clock.advance(50);
    QVERIFY(w->ui->arrow[6]->isHidden());
    QCOMPARE(tourShotsAfter(17550), 0);
    t->clock.advance(40000);
    QCOMPARE(tourShotsAfter(17550), 0);
    for (int box = 1; box <= 4; ++box)
        QVERIFY(w->ui->demo[box]->isHidden());

    // A later "Start" only hides the tour.
    w->demo();
    t->clock.advance(20000);
    QCOMPARE(tourShotsAfter(17550), 0);
}

// covers means all 54 cover labels are shown, while lower and upper mean all 47 legends of that
// case are shown. Row "none keeps lowercase legends" goes from Devanagari to None, which keeps the
// lowercase legends visible and the uppercase ones hidden.
void TestIntro::displayModes_data()
{
    QTest::addColumn<QStringList>("modes"); // slots run in turn
    QTest::addColumn<bool>("covers");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("tick");
    QTest::addColumn<bool>("restores"); // the last mode restores the key faces

    // With no slot called, the window starts in the Both state.
    QTest::newRow("start") << QStringList{} << false << true << true << "checkBoth" << false;
    QTest::newRow("none") << QStringList{"displayNone"} << true << true << true << "checkNone"
                          << false;
    QTest::newRow("lowercase") << QStringList{"displayDevanagari"} << false << true << false
                               << "checkRussian" << true;
    QTest::newRow("uppercase") << QStringList{"displayEnglish"} << false << false << true
                               << "checkEnglish" << true;
    QTest::newRow("both after uppercase") << QStringList{"displayEnglish", "displayBoth"} << false
                                          << true << true << "checkBoth" << true;
    QTest::newRow("none keeps lowercase legends")
        << QStringList{"displayDevanagari", "displayNone"} << true << true << false << "checkNone"
        << false;
    QTest::newRow("lowercase from none") << QStringList{"displayEnglish", "displayNone",
                                                        "displayDevanagari"}
                                         << false << true << false << "checkRussian" << true;
    QTest::newRow("twice") << QStringList{"displayEnglish", "displayEnglish"} << false << false
                           << true << "checkEnglish" << true;
}

void TestIntro::displayModes()
{
    QFETCH(QStringList, modes);
    QFETCH(bool, covers);
    QFETCH(bool, lower);
    QFETCH(bool, upper);
    QFETCH(QString, tick);
    QFETCH(bool, restores);

    const QString pressed = QStringLiteral("color: blue;");
    for (int i = 0; i < modes.size(); ++i) {
        // A pressed-looking legend before the last mode.
        if (i == modes.size() - 1)
            w->ui->r_2[1]->setStyleSheet(pressed);
        // This fails if the name is not an invokable slot or method of the window.
        QVERIFY(QMetaObject::invokeMethod(w, modes[i].toLatin1().constData()));
    }
    // With an empty list, nothing was set to pressed, so there is nothing to check.
    if (!modes.isEmpty())
        QCOMPARE(w->ui->r_2[1]->styleSheet() != pressed, restores);

    QCOMPARE(visibleCount(w->keyNoneLabels, 0, 53), covers ? 54 : 0);
    QCOMPARE(visibleCount(w->keyLowerLabels, 0, 46), lower ? 47 : 0);
    QCOMPARE(visibleCount(w->keyUpperLabels, 0, 46), upper ? 47 : 0);
    // The special-key captions are never hidden; in None they are covered.
    QCOMPARE(visibleCount(w->keyLowerLabels, 47, 53), 7);

    const QStringList ticks = {"checkNone", "checkRussian", "checkEnglish", "checkBoth"};
    for (const QString &name : ticks)
        QCOMPARE(!w->findChild<QLabel *>(name)->isHidden(), name == tick);
    // The flags are in the same order as ticks, so index i pairs each tick label with its getter.
    const bool flags[] = {w->displayNoneOn(), w->displayDevanagariOn(), w->displayEnglishOn(),
                          w->displayBothOn()};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(flags[i], ticks[i] == tick);
}

void TestIntro::fusionStyle()
{
    const QStringList names = {
        "menuAudio",           "menuFonts",          "menuShadows",
        "menuVandrixKeyboard", "sliderKeyShape",     "sliderTextShadowKeyboardBg_2",
        "sliderTricks_2",      "sliderTricks",       "sliderTextShadowKeyboardBg",
        "sliderTextShadowAbcBg", "sliderTextShadowLowAbcBg", "sliderTextShadowDevAbc",
        "sliderTextShadowDevLowAbc", "sliderTextShadowDevKey", "sliderTextShadowDevLowKey",
        "sliderTsGpText",      "sliderTsGpBg",       "sliderTsGpText_2",
        "sliderTsGpBg_2",      "menuGamePlay",       "menuColorMadness",
        "menuPhotos",          "closeX",             "goldenHighlight"};
    // One Fusion style object, owned by the window. Under the window's style
    // sheet each listed widget reaches it through a style of its own.
    QList<QStyle *> fusion;
    // Only direct QStyle children are searched. They are matched by the meta-object class name,
    // and exactly one must be QFusionStyle.
    for (QStyle *style : w->findChildren<QStyle *>(QString(), Qt::FindDirectChildrenOnly))
        if (QByteArray(style->metaObject()->className()) == "QFusionStyle")
            fusion << style;
    QCOMPARE(fusion.size(), 1);
    // The style of the options widget serves as the reference that every listed widget's style
    // must differ from.
    QStyle *common = w->ui->options->style();
    for (const QString &name : names) {
        auto *widget = w->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        QVERIFY2(widget->style() != common, qPrintable(name));
    }
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestIntro)
#include "tst_intro.moc"
