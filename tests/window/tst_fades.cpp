// The key fades on a main window with a virtual clock: which widgets a fade
// touches, the opacity curve, the shadow restore and its settings, the fade of
// a correct entry through the real key handler, the wave after a stopped game
// and the fade example of the options panel.

#include "forms/ui_pelmora.h"
#include "logic/charmap.h"
#include "logic/fadetimes.h"
#include "logic/keyorders.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QtTest>

namespace {

using Timeline = QList<QPair<qint64, QString>>;

// The window on the virtual clock, with the shots a fade schedules.
struct Window : TestWindow
{
    explicit Window(QList<int> randomValues = {0})
        : TestWindow(FakeClock | FakeSound | FakeRandom, std::move(randomValues))
    {
    }

    // The shots scheduled from `from` on whose slot names start with one of
    // the prefixes, in the order they were scheduled.
    Timeline shotsSince(int from, const QStringList &prefixes) const
    {
        Timeline shots;
        for (int i = from; i < clock.timeline.size(); ++i) {
            const QString &what = clock.timeline.at(i).second;
            if (std::any_of(prefixes.begin(), prefixes.end(),
                            [&what](const QString &p) { return what.startsWith(p); }))
                shots.append(clock.timeline.at(i));
        }
        return shots;
    }
    Timeline shotsSince(int from, const QString &prefix) const
    {
        return shotsSince(from, QStringList{prefix});
    }
};

// The widgets below the window carrying an effect of the class, by name; the
// ten custom tab captions carry their drop shadows from the start and are
// left out.
QStringList widgetsWith(pelmora &w, const char *effectClass)
{
    static const QRegularExpression tabCaption(QStringLiteral("^labelTab\\d+$"));
    QStringList names;
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        if (tabCaption.match(widget->objectName()).hasMatch())
            continue;
        if (widget->graphicsEffect() && widget->graphicsEffect()->inherits(effectClass))
            names << widget->objectName();
    }
    names.sort();
    return names;
}

QList<QPropertyAnimation *> animations(pelmora &w)
{
    return w.findChildren<QPropertyAnimation *>(QString(), Qt::FindDirectChildrenOnly);
}

qreal opacityOf(QWidget *widget)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    return effect ? effect->opacity() : -1.0;
}

void dropDeleted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the virtual clock and the fades' animations together in 10 ms steps,
// as the event loop interleaves single shots and animation frames.
void play(Window &g, int ms)
{
    for (int t = 0; t < ms; t += 10) {
        g.clock.advance(10);
        for (QPropertyAnimation *a : animations(g.w)) {
            if (a->state() == QAbstractAnimation::Running)
                a->setCurrentTime(a->currentTime() + 10);
        }
        dropDeleted();
    }
}

// How opaque a widget is drawn: a drop shadow draws it whole.
qreal drawnOpacity(QWidget *widget)
{
    auto *fade = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    return fade ? fade->opacity() : 1.0;
}

Timeline asTimeline(const fadetimes::Timetable &t, qint64 at)
{
    Timeline shots;
    for (const fadetimes::Shot &s : t)
        shots.append({at + s.ms, s.what()});
    return shots;
}

} // namespace

class TestFades : public QObject
{
    Q_OBJECT

private slots:
    void fadeTouchesExactlyTheKeysWidgets_data();
    void fadeTouchesExactlyTheKeysWidgets();
    void opacityFollowsTheCircularCurve();
    void keyFadedTwiceKeepsOneEffectPerWidget();
    void shadowRestoreOnlyWithShowBoxShadow_data();
    void shadowRestoreOnlyWithShowBoxShadow();
    void shadowRestoreTakesTheSettings_data();
    void shadowRestoreTakesTheSettings();
    void fadeInGivesEveryKeyItsGroupsShadow_data();
    void fadeInGivesEveryKeyItsGroupsShadow();
    void transparentShadowDrawsLikeNoEffect();
    void sweepsScheduleByName();
    void reverseNumberLineUnderFadeOut();
    void stopBringsTheFadedKeysBack_data();
    void stopBringsTheFadedKeysBack();
    void forwardPassFadesItsLastKeyAfterTheEnd();
    void randomUnderFadeOutOnlySetsTheFlags();
    void fadeOutInBringsTheKeyBack();
    void fadeOutInPassLeavesEveryKeyWhole_data();
    void fadeOutInPassLeavesEveryKeyWhole();
    void fadeOptions_data();
    void fadeOptions();
    void fadeExampleWhileThePanelIsOpen();
};

void TestFades::fadeTouchesExactlyTheKeysWidgets_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("widgets");
    QTest::addColumn<QString>("shield");

    QTest::newRow("1") << 1 << QStringList{"bg1", "r27_2", "u1", "r1_2", "img1"} << "shield1";
    QTest::newRow("6") << 6 << QStringList{"bg6", "r32_2", "u6", "r6_2", "img6", "underScoreLeft"}
                       << "shield6";
    QTest::newRow("10") << 10 << QStringList{"bg10", "r36_2", "u10", "r10_2", "img10", "underScoreRight"}
                        << "shield10";
    QTest::newRow("27") << 27 << QStringList{"bg27", "r66_2", "u27", "r53_2", "img27"} << "shield27";
    QTest::newRow("47") << 47 << QStringList{"bg47", "r94_2", "u47", "r86_2", "img47"} << "shield47";
    QTest::newRow("Tab") << int(charmap::Tab) << QStringList{"labelTab", "bgTab", "imgTab", "u49"}
                         << QString();
    QTest::newRow("Spacebar") << int(charmap::Spacebar)
                              << QStringList{"labelSpacebar", "bgSpacebar", "imgSpacebar", "u54"}
                              << QString();

    // Every other key: a character key fades its background, both legends,
    // its Pelmora-row label and its picture and hides its shield; a special
    // key fades its caption, background, picture and Pelmora-row label.
    for (int key = 1; key <= charmap::CharacterKeyCount; ++key) {
        if (key == 1 || key == 6 || key == 10 || key == 27 || key == 47)
            continue;
        QTest::newRow(qPrintable(QString::number(key)))
            << key
            << QStringList{QStringLiteral("bg%1").arg(key),
                           QStringLiteral("r%1_2").arg(charmap::upperCharacterOfKey(key)),
                           QStringLiteral("u%1").arg(key),
                           QStringLiteral("r%1_2").arg(charmap::lowerCharacterOfKey(key)),
                           QStringLiteral("img%1").arg(key)}
            << QStringLiteral("shield%1").arg(key);
    }
    const QList<QPair<int, QString>> specials = {{charmap::BackSpace, "BackSpace"},
                                                 {charmap::CapsLock, "CapsLock"},
                                                 {charmap::Enter, "Enter"},
                                                 {charmap::ShiftLeft, "ShiftLeft"},
                                                 {charmap::ShiftRight, "ShiftRight"}};
    for (const auto &special : specials) {
        QTest::newRow(qPrintable(special.second))
            << special.first
            << QStringList{"label" + special.second, "bg" + special.second, "img" + special.second,
                           QStringLiteral("u%1").arg(special.first)}
            << QString();
    }
}

void TestFades::fadeTouchesExactlyTheKeysWidgets()
{
    QFETCH(int, key);
    QFETCH(QStringList, widgets);
    QFETCH(QString, shield);

    Window g;
    QCOMPARE(widgetsWith(g.w, "QGraphicsEffect"), QStringList());
    QLabel *cover = shield.isEmpty() ? nullptr : g.w.findChild<QLabel *>(shield);
    const QMap<QString, bool> shown = hiddenSnapshot(g.w);

    g.w.fadeOut(key);
    QCOMPARE(widgetsWith(g.w, "QGraphicsOpacityEffect"), sorted(widgets));
    QCOMPARE(widgetsWith(g.w, "QGraphicsEffect"), sorted(widgets));
    QCOMPARE(animations(g.w).size(), widgets.size());
    if (cover)
        QVERIFY(cover->isHidden());
    // The shield is all a fade-out hides; the faded widgets stay shown.
    QCOMPARE(visibilityChanges(shown, hiddenSnapshot(g.w)),
             shield.isEmpty() ? QStringList() : QStringList{shield});
    // A fade-out schedules nothing.
    QCOMPARE(g.clock.pending(), 0);

    g.ui()->shadow3dOn->setChecked(false);
    g.w.fadeIn(key);
    QCOMPARE(widgetsWith(g.w, "QGraphicsOpacityEffect"), sorted(widgets));
    for (const QString &name : widgets)
        QCOMPARE(opacityOf(g.w.findChild<QWidget *>(name)), 0.0);
    if (cover)
        QVERIFY(!cover->isHidden());
    QCOMPARE(visibilityChanges(shown, hiddenSnapshot(g.w)), QStringList());
    QCOMPARE(g.clock.pending(), 0);
}

void TestFades::opacityFollowsTheCircularCurve()
{
    Window g;
    QVERIFY(animations(g.w).isEmpty());
    g.w.fadeOut(1);
    const QList<QPropertyAnimation *> outs = animations(g.w);
    QCOMPARE(outs.size(), 5);
    for (QPropertyAnimation *a : outs) {
        QCOMPARE(a->duration(), 1000);
        QCOMPARE(a->easingCurve().type(), QEasingCurve::InCirc);
        QCOMPARE(a->propertyName(), QByteArray("opacity"));
        a->setCurrentTime(500);
    }
    for (QWidget *widget : {g.ui()->bg[1], g.ui()->r_2[27], g.ui()->u[1], g.ui()->r_2[1], g.ui()->img[1]})
        QVERIFY(qAbs(opacityOf(widget) - 0.866) < 0.001);
    for (QPropertyAnimation *a : outs)
        a->setCurrentTime(900);
    QVERIFY(qAbs(opacityOf(g.ui()->bg[1]) - 0.436) < 0.001);

    // The fade-in replaces the effects: the fade-out's animations stop and go.
    g.w.fadeIn(1);
    dropDeleted();
    const QList<QPropertyAnimation *> ins = animations(g.w);
    QCOMPARE(ins.size(), 5);
    for (QPropertyAnimation *a : ins)
        a->setCurrentTime(500);
    QVERIFY(qAbs(opacityOf(g.ui()->img[1]) - (1 - 0.866)) < 0.001);
    // At the end the animations delete themselves; the effects stay at 1.
    for (QPropertyAnimation *a : ins)
        a->setCurrentTime(1000);
    dropDeleted();
    QVERIFY(animations(g.w).isEmpty());
    QCOMPARE(opacityOf(g.ui()->u[1]), 1.0);
}

void TestFades::keyFadedTwiceKeepsOneEffectPerWidget()
{
    Window g;
    g.w.fadeOut(6);
    g.w.fadeOut(6);
    g.w.fadeIn(6);
    dropDeleted();
    // Only the last call's six effects and animations remain.
    QCOMPARE(g.w.findChildren<QGraphicsOpacityEffect *>().size(), 6);
    QCOMPARE(animations(g.w).size(), 6);
    for (QPropertyAnimation *a : animations(g.w))
        a->setCurrentTime(1000);
    dropDeleted();
    QVERIFY(animations(g.w).isEmpty());
    QCOMPARE(g.w.findChildren<QGraphicsOpacityEffect *>().size(), 6);
}

void TestFades::shadowRestoreOnlyWithShowBoxShadow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("box");
    QTest::addColumn<Timeline>("scheduled");
    QTest::addColumn<QStringList>("shadowed");
    QTest::addColumn<QStringList>("stillOpacity");

    QTest::newRow("12, box on") << 12 << true << Timeline{{1100, "fadeInShadow12"}}
                                << QStringList{"bg12", "r12_2", "r38_2", "u12"} << QStringList{"img12"};
    QTest::newRow("12, box off") << 12 << false << Timeline{} << QStringList{}
                                 << QStringList{"bg12", "img12", "r12_2", "r38_2", "u12"};
    QTest::newRow("10, box on") << 10 << true << Timeline{{1100, "fadeInShadow10"}}
                                << QStringList{"bg10", "r10_2", "r36_2", "u10"}
                                << QStringList{"img10", "underScoreRight"};
    QTest::newRow("Tab, box on") << int(charmap::Tab) << true << Timeline{{1000, "fadeInShadowTab"}}
                                 << QStringList{"bgTab", "labelTab", "u49"} << QStringList{"imgTab"};
    QTest::newRow("BackSpace, box on") << int(charmap::BackSpace) << true
                                       << Timeline{{1000, "fadeInShadowBackspace"}}
                                       << QStringList{"bgBackSpace", "labelBackSpace", "u48"}
                                       << QStringList{"imgBackSpace"};
    QTest::newRow("Spacebar, box off") << int(charmap::Spacebar) << false << Timeline{} << QStringList{}
                                       << QStringList{"bgSpacebar", "imgSpacebar", "labelSpacebar", "u54"};
}

// The restore is decided when the fade-in runs; unchecking the box later
// does not stop it.
void TestFades::shadowRestoreOnlyWithShowBoxShadow()
{
    QFETCH(int, key);
    QFETCH(bool, box);
    QFETCH(Timeline, scheduled);
    QFETCH(QStringList, shadowed);
    QFETCH(QStringList, stillOpacity);

    Window g;
    g.ui()->shadow3dOn->setChecked(box);
    g.w.fadeIn(key);
    g.ui()->shadow3dOn->setChecked(!box);
    QCOMPARE(g.clock.timeline, scheduled);
    g.clock.advance(2000);
    QCOMPARE(widgetsWith(g.w, "QGraphicsDropShadowEffect"), shadowed);
    QCOMPARE(widgetsWith(g.w, "QGraphicsOpacityEffect"), stillOpacity);
    // The restore schedules nothing further.
    QCOMPARE(g.clock.timeline, scheduled);
}

void TestFades::shadowRestoreTakesTheSettings_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("odd");
    QTest::addColumn<bool>("even");
    QTest::addColumn<int>("tricksOdd");
    QTest::addColumn<int>("tricksEven");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QString>("colour");

    // Odd: offset (1, 1), tricks (2, 2) and (3, 3), red; Even: (-1, -1),
    // (-2, -2), (-3, -3), blue.
    QTest::newRow("bg6 odd tricks at 1") << 6 << "bg6" << true << false << 1 << 0 << QPointF(2, 2) << "#ff0000";
    QTest::newRow("bg6 odd tricks at 2, box off") << 6 << "bg6" << false << true << 2 << 0 << QPointF(3, 3) << "transparent";
    QTest::newRow("bg6 ignores the Even slider") << 6 << "bg6" << true << true << 0 << 2 << QPointF(1, 1) << "#ff0000";
    QTest::newRow("bg9 even tricks at 2") << 9 << "bg9" << false << true << 1 << 2 << QPointF(-3, -3) << "#0000ff";
    QTest::newRow("bg9 with only Odd checked") << 9 << "bg9" << true << false << 0 << 1 << QPointF(-2, -2) << "transparent";
    QTest::newRow("bg7 not a tricks key") << 7 << "bg7" << true << false << 2 << 2 << QPointF(1, 1) << "#ff0000";
    QTest::newRow("bgBackSpace odd, no tricks") << int(charmap::BackSpace) << "bgBackSpace" << true << false << 1 << 1 << QPointF(1, 1) << "#ff0000";
    QTest::newRow("bgCapsLock even although home row") << int(charmap::CapsLock) << "bgCapsLock" << true << false << 1 << 1 << QPointF(-1, -1) << "transparent";
    QTest::newRow("bgSpacebar even") << int(charmap::Spacebar) << "bgSpacebar" << false << true << 2 << 2 << QPointF(-1, -1) << "#0000ff";
}

void TestFades::shadowRestoreTakesTheSettings()
{
    QFETCH(int, key);
    QFETCH(QString, background);
    QFETCH(bool, odd);
    QFETCH(bool, even);
    QFETCH(int, tricksOdd);
    QFETCH(int, tricksEven);
    QFETCH(QPointF, offset);
    QFETCH(QString, colour);

    Window g;
    // The controls first: their own slots set the shadows of whole groups;
    // the settings the restore reads are put in place after them.
    g.ui()->shadowOdd.box->setChecked(odd);
    g.ui()->shadowEven.box->setChecked(even);
    g.ui()->tricksOdd.slider->setSliderPosition(tricksOdd);
    g.ui()->tricksEven.slider->setSliderPosition(tricksEven);
    g.ui()->shadowDevKey.box->setChecked(true);
    g.ui()->shadowDevLowKey.box->setChecked(false);
    g.ui()->shadowEng.box->setChecked(true);
    g.w.oddKeyShadow = {QStringLiteral("#ff0000"), {1, 1}, 4, {2, 2}, {3, 3}};
    g.w.evenKeyShadow = {QStringLiteral("#0000ff"), {-1, -1}, 4, {-2, -2}, {-3, -3}};
    g.w.upperKeyShadow = {QStringLiteral("#00ff00"), {5, 6}, 4, {}, {}};
    g.w.lowerKeyShadow = {QStringLiteral("white"), {7, 8}, 4, {}, {}};
    g.w.pelmoraShadow = {QStringLiteral("#123456"), {9, 10}, 4, {}, {}};

    QHash<QWidget *, QGraphicsEffect *> before;
    for (QWidget *widget : g.w.findChildren<QWidget *>())
        before.insert(widget, widget->graphicsEffect());
    QLabel *bg = g.w.findChild<QLabel *>(background);
    g.w.fadeInShadow(key);

    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(bg->graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->offset(), offset);
    QCOMPARE(shadow->color(), QColor(colour));
    QCOMPARE(shadow->blurRadius(), QGraphicsDropShadowEffect().blurRadius());

    // The Pelmora label follows its own box; a character key's legends and a
    // special key's caption theirs.
    auto *pelmoraLabel = qobject_cast<QGraphicsDropShadowEffect *>(g.ui()->u[key]->graphicsEffect());
    QCOMPARE(pelmoraLabel->offset(), QPointF(9, 10));
    QCOMPARE(pelmoraLabel->color(), QColor("#123456"));
    if (key <= 47) {
        auto *upper = qobject_cast<QGraphicsDropShadowEffect *>(
            g.ui()->r_2[charmap::upperCharacterOfKey(key)]->graphicsEffect());
        auto *lower = qobject_cast<QGraphicsDropShadowEffect *>(
            g.ui()->r_2[charmap::lowerCharacterOfKey(key)]->graphicsEffect());
        QCOMPARE(upper->offset(), QPointF(5, 6));
        QCOMPARE(upper->color(), QColor("#00ff00"));
        QCOMPARE(lower->offset(), QPointF(7, 8));
        QCOMPARE(lower->color(), QColor(Qt::transparent));
        QVERIFY(!g.ui()->img[key]->graphicsEffect());
    } else {
        QLabel *caption = key == charmap::BackSpace  ? g.ui()->labelBackSpace
                          : key == charmap::CapsLock ? g.ui()->labelCapsLock
                                                     : g.ui()->labelSpacebar;
        auto *captionShadow = qobject_cast<QGraphicsDropShadowEffect *>(caption->graphicsEffect());
        QCOMPARE(captionShadow->offset(), QPointF(7, 8));
        QCOMPARE(captionShadow->color(), QColor(Qt::transparent));
    }
    // Only the key's own widgets got a new effect.
    int changed = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        changed += it.key()->graphicsEffect() != it.value();
    QCOMPARE(changed, key <= 47 ? 4 : 3);
}

void TestFades::fadeInGivesEveryKeyItsGroupsShadow_data()
{
    QTest::addColumn<bool>("odd");
    QTest::addColumn<bool>("even");
    QTest::addColumn<int>("tricks"); // both tricks sliders
    QTest::newRow("Odd on, tricks at 0") << true << false << 0;
    QTest::newRow("Even on, tricks at 1") << false << true << 1;
    QTest::newRow("both on, tricks at 2") << true << true << 2;
}

// Every key faded in, as the sweeps and the games fade them, gets back the
// background shadow of its row group as keyorders::shadowRestoreGroup gives
// it: the special keys too, where the shadow options group CapsLock, Enter
// and the space bar otherwise. A tricks key takes its group's tricks offset.
void TestFades::fadeInGivesEveryKeyItsGroupsShadow()
{
    QFETCH(bool, odd);
    QFETCH(bool, even);
    QFETCH(int, tricks);

    Window g;
    // The controls first: their own slots set the shadows of whole groups;
    // the settings the restore reads are put in place after them.
    g.ui()->shadowOdd.box->setChecked(odd);
    g.ui()->shadowEven.box->setChecked(even);
    g.ui()->tricksOdd.slider->setSliderPosition(tricks);
    g.ui()->tricksEven.slider->setSliderPosition(tricks);
    g.w.oddKeyShadow = {QStringLiteral("#ff0000"), {1, 1}, 4, {2, 2}, {3, 3}};
    g.w.evenKeyShadow = {QStringLiteral("#0000ff"), {-1, -1}, 4, {-2, -2}, {-3, -3}};
    QVERIFY(g.ui()->shadow3dOn->isChecked());

    const QStringList specialBackgrounds = {"bgBackSpace", "bgTab",        "bgCapsLock", "bgEnter",
                                            "bgShiftLeft", "bgShiftRight", "bgSpacebar"};
    const auto background = [&](int key) {
        return g.w.findChild<QLabel *>(key <= charmap::CharacterKeyCount
                                           ? QStringLiteral("bg%1").arg(key)
                                           : specialBackgrounds.at(key - charmap::BackSpace));
    };
    for (int key = 1; key <= charmap::KeyCount; ++key) {
        g.w.fadeIn(key);
        QVERIFY(qobject_cast<QGraphicsOpacityEffect *>(background(key)->graphicsEffect()));
    }
    g.clock.advance(fadetimes::characterRestoreMs);

    // The keys whose shadow is not their group's, with what they got.
    QStringList wrong;
    for (int key = 1; key <= charmap::KeyCount; ++key) {
        const bool oddGroup = keyorders::shadowRestoreGroup(key) == keyorders::RowGroup::Odd;
        const ShadowSettings &group = oddGroup ? g.w.oddKeyShadow : g.w.evenKeyShadow;
        const int *offset = group.offset;
        if (keyorders::isTricksKey(key) && tricks == 1)
            offset = group.tricks1Offset;
        else if (keyorders::isTricksKey(key) && tricks == 2)
            offset = group.tricks2Offset;
        const QColor colour = (oddGroup ? odd : even) ? QColor(group.color) : QColor(Qt::transparent);
        QLabel *label = background(key);
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(label->graphicsEffect());
        if (!shadow)
            wrong << label->objectName() + QStringLiteral(" without a shadow");
        else if (shadow->offset() != QPointF(offset[0], offset[1]) || shadow->color() != colour)
            wrong << QStringLiteral("%1 at (%2, %3) in %4").arg(label->objectName())
                         .arg(shadow->offset().x()).arg(shadow->offset().y())
                         .arg(shadow->color().name(QColor::HexArgb));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// With every shadow box off the restored shadows are transparent: the key
// looks exactly as it did before any effect; with a box on, the shadow shows.
void TestFades::transparentShadowDrawsLikeNoEffect()
{
    Window g;
    QLabel *legend = g.ui()->r_2[27];
    legend->setText(QStringLiteral("A"));
    const QImage plain = legend->grab().toImage();
    g.w.fadeInShadow(1);
    QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(legend->graphicsEffect()));
    QCOMPARE(legend->grab().toImage(), plain);

    g.ui()->shadowDevKey.box->setChecked(true);
    g.w.upperKeyShadow.color = QStringLiteral("#ff0000");
    g.w.fadeInShadow(1);
    QVERIFY(legend->grab().toImage() != plain);
}

void TestFades::sweepsScheduleByName()
{
    Window g;
    g.w.fadeAll();
    QCOMPARE(g.clock.timeline, asTimeline(fadetimes::fadeAll(), 0));
    QCOMPARE(g.clock.timeline.at(1).second, QStringLiteral("fadeOutTab"));
    // The sweep fades the whole keyboard out and back: every key ends with
    // fade-in effects at full opacity, shadows back where the box says.
    g.ui()->shadow3dOn->setChecked(false);
    g.clock.advance(4300);
    QCOMPARE(widgetsWith(g.w, "QGraphicsOpacityEffect").size(), 47 * 5 + 2 + 7 * 4);
    for (int k = 1; k <= 47; ++k)
        QVERIFY(!g.ui()->shield[k]->isHidden());
    QVERIFY(widgetsWith(g.w, "QGraphicsDropShadowEffect").isEmpty());
}

// Reverse Number Line under "Fade Out": every entry fades its key; "{"
// brings the punctuation keys back (table H), "~" the number row (F), and
// the last entry, "`", all 21 keys (D).
void TestFades::reverseNumberLineUnderFadeOut()
{
    Window g;
    g.ui()->fadeOut->click();
    g.w.makeReverse();
    g.w.gameisNumberLine();
    g.ui()->start->click();
    QCOMPARE(g.ui()->leMatch->text(), QStringLiteral("?"));

    int mark = g.clock.timeline.size();
    for (int n = 94; n >= 88; --n)
        g.enterCharacter(n);
    QVERIFY(g.ui()->shield[47]->isHidden());
    QVERIFY(g.ui()->shield[41]->isHidden());
    QCOMPARE(opacityOf(g.ui()->bg[47]), 1.0); // the fade has only begun
    QVERIFY(g.shotsSince(mark, "fadeIn").isEmpty());

    mark = g.clock.timeline.size();
    g.enterCharacter(87);
    QCOMPARE(g.shotsSince(mark, "fadeIn"),
             (Timeline{{500, "fadeIn42"}, {550, "fadeIn41"}, {600, "fadeIn44"}, {650, "fadeIn40"},
                       {750, "fadeIn47"}, {800, "fadeIn43"}, {850, "fadeIn46"}, {900, "fadeIn45"}}));

    for (int n = 86; n >= 67; --n)
        g.enterCharacter(n);
    mark = g.clock.timeline.size();
    g.enterCharacter(66);
    QCOMPARE(g.shotsSince(mark, "fadeIn"), asTimeline(fadetimes::fadeInTable(fadetimes::Table::F), 0));

    for (int n = 65; n >= 54; --n)
        g.enterCharacter(n);
    mark = g.clock.timeline.size();
    g.enterCharacter(53);
    QVERIFY(!g.w.game.matchGameOn);
    QVERIFY(g.w.game.passFinished);
    // The end of the pass runs no wave of its own on top of table D.
    QCOMPARE(g.shotsSince(mark, "fadeIn"), asTimeline(fadetimes::fadeInTable(fadetimes::Table::D), 0));
    QVERIFY(g.shotsSince(mark, "shadow3dpart2").isEmpty());

    // Once the last table has run, every key of the set is back.
    g.clock.advance(3000);
    for (int k = 27; k <= 47; ++k)
        QVERIFY(!g.ui()->shield[k]->isHidden());
}

void TestFades::stopBringsTheFadedKeysBack_data()
{
    QTest::addColumn<bool>("box");
    QTest::newRow("Show Box Shadow on") << true;
    QTest::newRow("Show Box Shadow off") << false;
}

// Reverse Consonants stopped after two entries: the two keys come back in the
// wave of the reverse letters, with their shadows even when the box was off.
void TestFades::stopBringsTheFadedKeysBack()
{
    QFETCH(bool, box);

    Window g;
    g.ui()->shadow3dOn->setChecked(box);
    g.ui()->fadeOut->click();
    g.w.makeReverse();
    g.w.gameisConsonants();
    g.ui()->start->click();
    g.enterCharacter(52);
    g.enterCharacter(51);
    QVERIFY(g.w.keysFaded);
    QVERIFY(g.ui()->shield[26]->isHidden());

    g.clock.advance(1000);
    const int mark = g.clock.timeline.size();
    g.ui()->stop->click();
    QVERIFY(!g.w.keysFaded);
    QVERIFY(g.ui()->shadow3dOn->isChecked());
    // With the box off, it is checked first and let go 7500 ms later.
    Timeline expected{{1950, "fadeIn25"}, {2600, "fadeIn26"}};
    if (!box)
        expected.prepend({8500, "shadow3dOnFalse_function"});
    QCOMPARE(g.shotsSince(mark, QStringList{"fade", "shadow3d"}), expected);

    g.clock.advance(7500);
    QCOMPARE(g.ui()->shadow3dOn->isChecked(), box);
    for (int k : {25, 26}) {
        QVERIFY(!g.ui()->shield[k]->isHidden());
        QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(g.ui()->bg[k]->graphicsEffect()));
        QVERIFY(qobject_cast<QGraphicsOpacityEffect *>(g.ui()->img[k]->graphicsEffect()));
    }
    // A second stop, with no game running, brings nothing back again.
    const int after = g.clock.timeline.size();
    g.ui()->stop->click();
    QVERIFY(g.shotsSince(after, QStringList{"fade", "shadow3d"}).isEmpty());
}

// Forward fades the last key after its end steps: the flag is set again after
// the pass ended, and the next Start clears it without a wave.
void TestFades::forwardPassFadesItsLastKeyAfterTheEnd()
{
    Window g;
    g.ui()->shadow3dOn->setChecked(false);
    g.ui()->fadeOutIn->click();
    g.w.makeForward();
    g.w.gameisVarious();
    g.ui()->start->click();
    for (int n = 1; n <= 25; ++n)
        g.enterCharacter(n);
    QVERIFY(g.shotsSince(0, "shadow3dpart2").isEmpty());
    const int mark = g.clock.timeline.size();
    g.enterCharacter(26);
    QVERIFY(g.w.game.passFinished);
    QVERIFY(g.w.keysFaded);
    QVERIFY(g.ui()->shield[26]->isHidden());
    // The key's own fade-in, the shadow step, then wave N.
    Timeline expected{{1100, "fadeIn26"}, {2300, "shadow3dpart2"}};
    expected += asTimeline(fadetimes::wave(fadetimes::Wave::N), 0);
    QCOMPARE(g.shotsSince(mark, QStringList{"fade", "shadow3d"}), expected);

    const int beforeRestart = g.clock.timeline.size();
    g.ui()->start->click();
    QVERIFY(!g.w.keysFaded);
    QVERIFY(g.shotsSince(beforeRestart, "fadeIn").isEmpty());

    // The shadow step holds the box on over the wave, then lets it go.
    g.clock.advance(2300);
    QVERIFY(g.ui()->shadow3dOn->isChecked());
    g.clock.advance(7500);
    QVERIFY(!g.ui()->shadow3dOn->isChecked());
    QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(g.ui()->bg[16]->graphicsEffect()));
}

void TestFades::randomUnderFadeOutOnlySetsTheFlags()
{
    Window g({0, 1});
    g.ui()->fadeOut->click();
    g.w.makeRandom();
    g.w.pulseEffectOn = true;
    g.ui()->start->click();
    QCOMPARE(g.ui()->leMatch->text(), QStringLiteral("a"));
    g.enterCharacter(1);
    QCOMPARE(g.w.game.correctCount, 1);
    QVERIFY(g.w.keysFaded);
    QVERIFY(!g.w.pulseEffectOn);
    QCOMPARE(widgetsWith(g.w, "QGraphicsEffect"), QStringList());
    QVERIFY(g.shotsSince(0, "fade").isEmpty());
}

// "Fade Out/In": the key of every entry fades out at once and back in after
// 1100 ms; a capital fades the key of its small letter.
void TestFades::fadeOutInBringsTheKeyBack()
{
    Window g;
    g.ui()->fadeOutIn->click();
    g.w.makeForward();
    g.w.gameisConsonants();
    g.ui()->start->click();
    g.enterCharacter(27);
    QVERIFY(g.ui()->shield[1]->isHidden());
    QCOMPARE(widgetsWith(g.w, "QGraphicsOpacityEffect"),
             sorted({"bg1", "img1", "r1_2", "r27_2", "u1"}));
    QCOMPARE(g.shotsSince(0, "fade"), (Timeline{{1100, "fadeIn1"}}));
    g.clock.advance(1100);
    QVERIFY(!g.ui()->shield[1]->isHidden());
    QCOMPARE(opacityOf(g.ui()->bg[1]), 0.0);
    QCOMPARE(g.shotsSince(0, "fadeInShadow"), (Timeline{{2200, "fadeInShadow1"}}));
}

void TestFades::fadeOutInPassLeavesEveryKeyWhole_data()
{
    QTest::addColumn<bool>("showBoxShadow");
    QTest::addColumn<bool>("pelmoraShadow");
    QTest::newRow("Show Box Shadow") << true << false;
    QTest::newRow("no box shadow: the shadow step holds it") << false << false;
    QTest::newRow("Pelmora row shadow") << true << true;
}

// An Uppercase Reverse pass in Strict mode under "Fade Out/In", typed with
// Shift, as the fades and the end-of-pass wave really run: each key comes
// back after its entry, and once the wave has passed every letter key is
// whole, its Pelmora label shown at full opacity in its resting look.
void TestFades::fadeOutInPassLeavesEveryKeyWhole()
{
    QFETCH(bool, showBoxShadow);
    QFETCH(bool, pelmoraShadow);
    Window g;
    g.ui()->fadeOutIn->click();
    g.w.makeReverse();
    g.w.gameisConsonants();
    g.ui()->strict->click();
    g.ui()->shadow3dOn->setChecked(showBoxShadow);
    if (pelmoraShadow)
        g.ui()->shadowEng.box->click();
    g.ui()->start->click();
    const QString resting = g.ui()->u[47]->styleSheet();

    for (char c = 'Z'; c >= 'A'; --c) {
        const int key = c - 'A' + 1;
        QTest::keyPress(&g.w, Qt::Key(c), Qt::ShiftModifier);
        play(g, 80);
        QTest::keyRelease(&g.w, Qt::Key(c), Qt::ShiftModifier);
        QCOMPARE(g.ui()->u[key]->styleSheet(), resting);
        play(g, 270);
    }
    QVERIFY(g.w.game.passFinished);
    QCOMPARE(g.w.game.correctCount, 26);

    play(g, 12000);
    QCOMPARE(animations(g.w).size(), 0);
    for (int k = 1; k <= 26; ++k) {
        const QString key = QString::number(k);
        QLabel *pelmoraLabel = g.ui()->u[k];
        QVERIFY2(!pelmoraLabel->isHidden(), qPrintable(key));
        QCOMPARE(pelmoraLabel->styleSheet(), resting);
        for (QWidget *part : {static_cast<QWidget *>(pelmoraLabel), static_cast<QWidget *>(g.ui()->bg[k]),
                              static_cast<QWidget *>(g.ui()->r_2[k]), static_cast<QWidget *>(g.ui()->r_2[k + 26])})
            QVERIFY2(drawnOpacity(part) == 1.0, qPrintable(key + part->objectName()));
        QVERIFY2(!g.ui()->shield[k]->isHidden(), qPrintable(key));
    }
    QCOMPARE(drawnOpacity(g.ui()->underScoreRight), 1.0);
    QCOMPARE(drawnOpacity(g.ui()->underScoreLeft), 1.0);
}

void TestFades::fadeOptions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("animationStays");
    QTest::newRow("Fade Out") << "fadeOut" << "fadeOut" << false;
    QTest::newRow("Fade Out/In") << "fadeOutIn" << "fadeOutIn" << false;
    QTest::newRow("None") << "effectNone" << "effectNone" << true;
}

// Every choice, also the one already checked, clears the picture on the keys;
// a fade effect also puts a chosen finished-key animation back to "None".
void TestFades::fadeOptions()
{
    QFETCH(QString, button);
    QFETCH(QString, checked);
    QFETCH(bool, animationStays);

    Window g;
    g.ui()->explosion->click();
    QVERIFY(g.w.pulseEffectOn);
    for (int round = 0; round < 2; ++round) {
        g.w.pictures().fillWithGif(PictureFace::Keys, QStringLiteral(":/new/prefix1/swirl1.gif"),
                                   QSize(54, 54));
        g.ui()->displayKeys->setText(QStringLiteral("x"));
        for (QLabel *picture : qAsConst(g.w.keyImages))
            picture->show();

        g.w.findChild<QRadioButton *>(button)->click();
        for (const char *name : {"fadeOut", "fadeOutIn", "effectNone"})
            QCOMPARE(g.w.findChild<QRadioButton *>(name)->isChecked(), checked == name);
        QVERIFY(!g.w.pictures().holds(PictureFace::Keys));
        QVERIFY(g.w.pictures().path(PictureFace::Keys).isEmpty());
        QVERIFY(g.ui()->displayKeys->text().isEmpty());
        QCOMPARE(g.w.keyImages.size(), 54);
        for (QLabel *picture : qAsConst(g.w.keyImages))
            QVERIFY(picture->isHidden());
        QCOMPARE(g.w.pulseEffectOn, animationStays);
        QCOMPARE(g.ui()->explosion->isChecked(), animationStays);
        QCOMPARE(g.ui()->finishedNone->isChecked(), !animationStays);
    }
    // "Clear Keys" does the same.
    g.w.pictures().fillWithGif(PictureFace::Keys, QStringLiteral(":/new/prefix1/swirl1.gif"),
                               QSize(54, 54));
    g.ui()->clearKeysImage->click();
    QVERIFY(!g.w.pictures().holds(PictureFace::Keys));
}

// The example ticks every 5000 ms only while the Vandrix Keyboard panel is
// open; closed 500 ms after a tick, the fade still ends visible and no
// further tick reaches it.
void TestFades::fadeExampleWhileThePanelIsOpen()
{
    Window g;
    QList<QLabel *> sample = {g.ui()->tnFadeExample, g.ui()->tnFadeExample_2,
                              g.ui()->tnFadeExamplePelm};
    // Before the panel opens there is no timer: a tick of id 0 does nothing.
    QCOMPARE(g.w.fadeTimerId, 0);
    g.tick(0);
    QVERIFY(!sample.at(0)->graphicsEffect());

    g.ui()->menuVandrixKeyboard->click();
    const int id = g.w.fadeTimerId;
    QVERIFY(id != 0);
    g.tick(id);
    for (QLabel *label : sample)
        QCOMPARE(opacityOf(label), 1.0);
    QCOMPARE(g.shotsSince(0, "fade"), (Timeline{{1100, "fadeInExample"}}));
    for (QPropertyAnimation *a : animations(g.w))
        a->setCurrentTime(500);
    QVERIFY(qAbs(opacityOf(sample.at(2)) - 0.866) < 0.001);

    g.clock.advance(500);
    g.ui()->menuVandrixKeyboard->click(); // closes the panel
    QCOMPARE(g.w.fadeTimerId, 0);
    g.tick(id);
    QCOMPARE(g.shotsSince(0, "fade").size(), 1);

    g.clock.advance(600);
    dropDeleted();
    for (QLabel *label : sample)
        QCOMPARE(opacityOf(label), 0.0); // the fade-in has begun
    for (QPropertyAnimation *a : animations(g.w))
        a->setCurrentTime(1000);
    for (QLabel *label : sample)
        QCOMPARE(opacityOf(label), 1.0);
}

QTEST_MAIN(TestFades)
#include "tst_fades.moc"
