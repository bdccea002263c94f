/*
 * Checks how the window's thirteen shadow groups map their controls onto drop shadows. For each
 * group it checks which widgets it targets, and how its checkbox, slider and corner radio button
 * become a stored ShadowSettings record and a QGraphicsDropShadowEffect on every target. Helpers
 * map a Group to its record in the window, to its form control names and to the object names it
 * should target. setControls puts the controls in a state; each test then calls applyShadowGroup,
 * or clicks controls so the window's own slots run. Every test builds a fresh pelmora window, so
 * no effect or setting carries over between data rows.
 */
#include "forms/ui_pelmora.h"
#include "logic/charmap.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QtTest>

using shadowrules::Group;

// Registers Group with the meta-type system so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(shadowrules::Group)

namespace {

// The shadow colour expected whenever a group's box is on; after clearing, each record's color
// must still hold this same string.
const QColor grey(QStringLiteral("#484848"));

// Returns a reference into the window so tests can read the distance, offset and tricks offsets a
// run stored. EntryBg falls to the default branch, as does any value not listed.
ShadowSettings &record(pelmora &w, Group g)
{
    switch (g) {
    case Group::UpperAbc: return w.upperAbcShadow;
    case Group::LowerAbc: return w.lowerAbcShadow;
    case Group::UpperKey: return w.upperKeyShadow;
    case Group::LowerKey: return w.lowerKeyShadow;
    case Group::Pelmora: return w.pelmoraShadow;
    case Group::UpperAbcBg: return w.upperAbcBgShadow;
    case Group::LowerAbcBg: return w.lowerAbcBgShadow;
    case Group::OddKeys: return w.oddKeyShadow;
    case Group::EvenKeys: return w.evenKeyShadow;
    case Group::TargetText: return w.targetTextShadow;
    case Group::TargetBg: return w.targetBgShadow;
    case Group::EntryText: return w.entryTextShadow;
    default: return w.entryBgShadow;
    }
}

// Builds prefix + number + suffix for each integer from `from` to `to` inclusive; for example
// range("u", 1, 3) gives u1, u2, u3, and from > to gives an empty list.
QStringList range(const QString &prefix, int from, int to, const QString &suffix = QString())
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QString::number(i) + suffix;
    return names;
}

// Keeps the widgets' order, so the result can be compared element by element against
// expectedTargets.
QStringList names(const QList<QWidget *> &widgets)
{
    QStringList list;
    for (QWidget *w : widgets)
        list << w->objectName();
    return list;
}

// The controls of a group by the names the form gives them.
struct Controls
{
    // The radio button of a corner is named corner + suffix (e.g. "topLeft" + "DevAbc"), and its
    // corner label corner + "Lab" + suffix; OddKeys has an empty suffix, so its buttons are plain
    // "topLeft" and so on.
    QString box, slider, suffix;
};

Controls controlsOf(Group g)
{
    switch (g) {
    case Group::UpperAbc: return {"textShadowDevanagariAbc", "sliderTextShadowDevAbc", "DevAbc"};
    case Group::LowerAbc:
        return {"textShadowDevanagariLowAbc", "sliderTextShadowDevLowAbc", "DevLowAbc"};
    case Group::UpperKey: return {"textShadowDevanagari", "sliderTextShadowDevKey", "DevKey"};
    case Group::LowerKey:
        return {"textShadowDevanagariLow", "sliderTextShadowDevLowKey", "DevLowKey"};
    case Group::Pelmora: return {"textShadowEnglish", "sliderTextShadowEng", "Eng"};
    case Group::UpperAbcBg: return {"textShadowDevanagariAbcBg", "sliderTextShadowAbcBg", "Abc"};
    case Group::LowerAbcBg:
        return {"textShadowDevanagariLowAbcBg", "sliderTextShadowLowAbcBg", "LowAbc"};
    case Group::OddKeys: return {"shadowKeys", "sliderTextShadowKeyboardBg", ""};
    case Group::EvenKeys: return {"shadowKeys_2", "sliderTextShadowKeyboardBg_2", "_2"};
    case Group::TargetText: return {"tsGamePlayText", "sliderTsGpText", "GpText"};
    case Group::TargetBg: return {"tsGamePlayBg", "sliderTsGpBg", "GpBg"};
    case Group::EntryText: return {"tsGamePlayText_2", "sliderTsGpText_2", "GpText_2"};
    default: return {"tsGamePlayBg_2", "sliderTsGpBg_2", "GpBg_2"};
    }
}

// Sets the controls from code only; a slider position set this way applies nothing
// (controlsRunTheirSlot checks that), so callers run applyShadowGroup afterwards to see the
// result.
void setControls(pelmora &w, Group g, bool on, int position, const QString &corner)
{
    const Controls c = controlsOf(g);
    named<QCheckBox>(w, c.box)->setChecked(on);
    named<QSlider>(w, c.slider)->setSliderPosition(position);
    // Checks the corner button for this group, so its sibling corners of the same suffix are
    // unchecked by the radio group.
    named<QRadioButton>(w, corner + c.suffix)->setChecked(true);
}

// The lower (or upper) bank's characters in key order.
QList<int> bank(bool lower)
{
    // Key numbers 1 to 47 in order, so each bank yields exactly 47 character codes, one per cell.
    QList<int> n;
    for (int k = 1; k <= 47; ++k)
        n << (lower ? charmap::lowerCharacterOfKey(k) : charmap::upperCharacterOfKey(k));
    return n;
}

// Gives the expected target names in the order shadowTargets must return them. Cells are r<code>,
// backgrounds r<code>bg and legends r<code>_2, with extra widgets appended. Upper legends come to
// 47 + 1 = 48, lower legends 47 + 8 = 55, and the Pelmora row 26 + 1 + 21 = 48.
QStringList expectedTargets(Group g)
{
    QStringList list;
    switch (g) {
    case Group::UpperAbc:
    case Group::LowerAbc:
        for (int n : bank(g == Group::LowerAbc))
            list << QStringLiteral("r%1").arg(n);
        return list;
    case Group::UpperAbcBg:
    case Group::LowerAbcBg:
        for (int n : bank(g == Group::LowerAbcBg))
            list << QStringLiteral("r%1bg").arg(n);
        return list;
    case Group::UpperKey:
        for (int n : bank(false))
            list << QStringLiteral("r%1_2").arg(n);
        return list << "aKeysMap4";
    case Group::LowerKey:
        for (int n : bank(true))
            list << QStringLiteral("r%1_2").arg(n);
        return list << "aKeysMap3" << "labelCapsLock" << "labelSpacebar" << "labelEnter"
                    << "labelBackSpace" << "labelTab" << "labelShiftRight" << "labelShiftLeft";
    case Group::Pelmora:
        // aKeysMapPelm sits between u26 and u27 because the list comparison is order-sensitive.
        return range("u", 1, 26) << "aKeysMapPelm" << range("u", 27, 47);
    case Group::OddKeys:
        // The 24 odd keys plus five named widgets give 29 targets; the even list below has 23 keys
        // plus three, giving 26, and together the two lists cover keys 1 to 47 once each.
        for (int k : {1, 4, 6, 7, 8, 10, 11, 12, 19, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                      39, 43, 44})
            list << QStringLiteral("bg%1").arg(k);
        return list << "aKeysMap5" << "bgBackSpace" << "bgCapsLock" << "bgEnter" << "bgSpacebar";
    case Group::EvenKeys:
        for (int k : {2, 3, 5, 9, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 40, 41, 42, 45,
                      46, 47})
            list << QStringLiteral("bg%1").arg(k);
        return list << "bgTab" << "bgShiftLeft" << "bgShiftRight";
    // Each Game Play group has two targets, the field first and its caption second; the tests rely
    // on index 1 being the caption.
    case Group::TargetText: return {"leMatch", "matchThis"};
    case Group::TargetBg: return {"leMatchBg", "matchThisBg"};
    case Group::EntryText: return {"leUser", "yourEntry"};
    default: return {"leUserBg", "yourEntryBg"};
    }
}

// Its order is the order of the counts array below, and EntryBg comes last as the default branch
// of the switches.
const Group kAllGroups[] = {Group::UpperAbc,   Group::LowerAbc,   Group::UpperKey,
                            Group::LowerKey,   Group::Pelmora,    Group::UpperAbcBg,
                            Group::LowerAbcBg, Group::OddKeys,    Group::EvenKeys,
                            Group::TargetText, Group::TargetBg,   Group::EntryText,
                            Group::EntryBg};

} // namespace

class TestShadows : public QObject
{
    Q_OBJECT

private slots:
    void everyGroupHasItsTargets_data();
    void everyGroupHasItsTargets();
    void noShadowAtStartUp();
    void procedure_data();
    void procedure();
    void unrelatedWidgetsKeepTheirEffects();
    void tricks_data();
    void tricks();
    void tricksBackToNormalKeepsTheTricksOffset();
    void captionRule_data();
    void captionRule();
    void captionBoxesRunTheCheckedGroupsOfTheirSide();
    void controlsRunTheirSlot();
    void cornerLabelPressRows();
    void clearingMakesEveryShadowTransparent();
    void tabCaptionShadows();
};

void TestShadows::everyGroupHasItsTargets_data()
{
    QTest::addColumn<Group>("group");
    QTest::addColumn<int>("count");
    // Indexed in step with kAllGroups: for example index 3 is LowerKey with 47 legends plus 8
    // extra labels, 55.
    const int counts[] = {47, 47, 48, 55, 48, 47, 47, 29, 26, 2, 2, 2, 2};
    for (int i = 0; i < 13; ++i)
        QTest::newRow(qPrintable(controlsOf(kAllGroups[i]).box)) << kAllGroups[i] << counts[i];
}

void TestShadows::everyGroupHasItsTargets()
{
    QFETCH(Group, group);
    QFETCH(int, count);
    pelmora w;
    const QStringList targets = names(w.shadowTargets(group));
    // The size is compared first so a wrong count fails with a plain number before the full list
    // comparison.
    QCOMPARE(targets.size(), count);
    QCOMPARE(targets, expectedTargets(group));
}

void TestShadows::noShadowAtStartUp()
{
    pelmora w;
    for (Group g : kAllGroups) {
        for (QWidget *target : w.shadowTargets(g))
            QVERIFY2(!target->graphicsEffect(), qPrintable(target->objectName()));
    }
}

void TestShadows::procedure_data()
{
    QTest::addColumn<Group>("group");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("corner");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    // Distance is the slider position plus a base of the group (2 here, 1 for cell backgrounds and
    // target text), and the corner picks the signs. Top left gives (-d, -d), top right (d, -d),
    // bottom left (-d, d) and bottom right (d, d).
    QTest::newRow("Pelmora row, base 2, 0, top left") << Group::Pelmora << true << 0 << "topLeft"
                                                      << 2 << -2 << -2;
    // An unticked box still stores distance and offset: position 4 + 2 = 6, bottom left gives (-6,
    // 6); only the colour turns transparent.
    QTest::newRow("lower cells, 4, bottom left, off")
        << Group::LowerAbc << false << 4 << "bottomLeft" << 6 << -6 << 6;
    QTest::newRow("upper cells, 1, top right") << Group::UpperAbc << true << 1 << "topRight" << 3
                                               << 3 << -3;
    QTest::newRow("upper cell backgrounds, base 1, 0, top left")
        << Group::UpperAbcBg << true << 0 << "topLeft" << 1 << -1 << -1;
    // Position 2 and bottom right are the form's starting controls, so with base 1 the distance is
    // 3 and the offset (3, 3).
    QTest::newRow("lower cell backgrounds as the form starts, off")
        << Group::LowerAbcBg << false << 2 << "bottomRight" << 3 << 3 << 3;
    QTest::newRow("lower cell backgrounds, 4, bottom right")
        << Group::LowerAbcBg << true << 4 << "bottomRight" << 5 << 5 << 5;
    QTest::newRow("lower legends as the form starts, off")
        << Group::LowerKey << false << 2 << "bottomRight" << 4 << 4 << 4;
    QTest::newRow("lower legends, 4, top right") << Group::LowerKey << true << 4 << "topRight" << 6
                                                 << 6 << -6;
    QTest::newRow("upper legends, 4, bottom left")
        << Group::UpperKey << true << 4 << "bottomLeft" << 6 << -6 << 6;
    QTest::newRow("upper legends, 1, top right") << Group::UpperKey << true << 1 << "topRight" << 3
                                                 << 3 << -3;
    QTest::newRow("Odd keys as the form starts, off")
        << Group::OddKeys << false << 2 << "bottomRight" << 4 << 4 << 4;
    QTest::newRow("Even keys, 0, top left") << Group::EvenKeys << true << 0 << "topLeft" << 2 << -2
                                            << -2;
    QTest::newRow("target text, base 1, as the form starts")
        << Group::TargetText << true << 2 << "bottomRight" << 3 << 3 << 3;
    QTest::newRow("target background, 0, top left")
        << Group::TargetBg << true << 0 << "topLeft" << 2 << -2 << -2;
}

void TestShadows::procedure()
{
    QFETCH(Group, group);
    QFETCH(bool, on);
    QFETCH(int, position);
    QFETCH(QString, corner);
    QFETCH(int, distance);
    QFETCH(int, dx);
    QFETCH(int, dy);

    pelmora w;
    setControls(w, group, on, position, corner);
    // Applied explicitly, because setControls alone does not reach every slot.
    w.applyShadowGroup(group);

    // The record is checked as well as the effects, because later code (tricks, clearing) reads
    // the stored numbers.
    const ShadowSettings &s = record(w, group);
    QCOMPARE(s.distance, distance);
    QCOMPARE(s.offset[0], dx);
    QCOMPARE(s.offset[1], dy);
    const QList<QWidget *> targets = w.shadowTargets(group);
    // The Game Play groups: the field always; its caption here takes a
    // transparent shadow (header box off).
    for (int i = 0; i < targets.size(); ++i) {
        QGraphicsDropShadowEffect *effect = shadowOf(targets.at(i));
        QVERIFY2(effect, qPrintable(targets.at(i)->objectName()));
        QCOMPARE(effect->offset(), QPointF(dx, dy));
        // Only two-target groups have a caption, at index 1; the caption stays transparent even
        // when the box is on.
        const bool caption = targets.size() == 2 && i == 1;
        QCOMPARE(effect->color(), on && !caption ? grey : QColor(Qt::transparent));
        // No blur is set, so each effect must keep QGraphicsDropShadowEffect's default blur
        // radius.
        QCOMPARE(effect->blurRadius(), QGraphicsDropShadowEffect().blurRadius());
    }

    // A second run replaces every effect.
    QList<QGraphicsEffect *> first;
    for (QWidget *t : targets)
        first << t->graphicsEffect();
    // A QPointer becomes null once the effect it watches is deleted, which shows the second run
    // removed the old effect rather than reusing it.
    QPointer<QGraphicsEffect> old = first.first();
    w.applyShadowGroup(group);
    QVERIFY(old.isNull());
    for (int i = 0; i < targets.size(); ++i)
        QVERIFY(targets.at(i)->graphicsEffect() != first.at(i) || !first.at(i));
}

void TestShadows::unrelatedWidgetsKeepTheirEffects()
{
    pelmora w;
    // Sentinels on neighbours of the groups that must not be touched.
    const QStringList neighbours = {"u48", "u54", "r52_3", "underScoreLeft", "r27bg", "r1",
                                    "img1", "shield1"};
    // Opacity effects are used as sentinels because a drop shadow put in their place is told apart
    // by qobject_cast.
    for (const QString &name : neighbours)
        named(w, name)->setGraphicsEffect(new QGraphicsOpacityEffect);
    for (Group g : kAllGroups) {
        // UpperAbcBg is left out so that r27bg shows the other groups do not serve it.
        if (g != Group::UpperAbcBg)
            w.applyShadowGroup(g);
    }
    for (const QString &name : neighbours) {
        // Of the neighbours, only r1 is expected to lose its sentinel.
        const bool touched = name == "r1";
        QCOMPARE(bool(qobject_cast<QGraphicsOpacityEffect *>(named(w, name)->graphicsEffect())),
                 !touched);
    }
    // The lower cells' slot reaches r1; r27bg stays with its sentinel because
    // only the upper-bank background group, not run here, serves it.
}

void TestShadows::tricks_data()
{
    QTest::addColumn<Group>("group");
    QTest::addColumn<QString>("corner");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("tricks");
    QTest::addColumn<QPoint>("plain");
    QTest::addColumn<QPoint>("alternate");
    // Tricks 1 with top right at position 1: distance 3, plain keys at (3, -3), and the alternate
    // keys at (-3, -3) with x negated.
    QTest::newRow("Odd, top right, tricks 1")
        << Group::OddKeys << "topRight" << 1 << 1 << QPoint(3, -3) << QPoint(-3, -3);
    QTest::newRow("Odd, top left, tricks 2")
        << Group::OddKeys << "topLeft" << 2 << 2 << QPoint(-4, -4) << QPoint(-4, 4);
    // Tricks 0 is normal, so the alternate keys take the same offset as the plain ones.
    QTest::newRow("Odd, bottom left, normal")
        << Group::OddKeys << "bottomLeft" << 2 << 0 << QPoint(-4, 4) << QPoint(-4, 4);
    // Position 4 gives distance 6; bottom right puts plain keys at (6, 6), and tricks 2 puts the
    // alternate keys at (-6, -6).
    QTest::newRow("Even, bottom right, tricks 2")
        << Group::EvenKeys << "bottomRight" << 4 << 2 << QPoint(6, 6) << QPoint(-6, -6);
    QTest::newRow("Even, bottom left, tricks 1")
        << Group::EvenKeys << "bottomLeft" << 0 << 1 << QPoint(-2, 2) << QPoint(2, 2);
    QTest::newRow("Even, top right, tricks 2")
        << Group::EvenKeys << "topRight" << 0 << 2 << QPoint(2, -2) << QPoint(2, 2);
}

void TestShadows::tricks()
{
    QFETCH(Group, group);
    QFETCH(QString, corner);
    QFETCH(int, position);
    QFETCH(int, tricks);
    QFETCH(QPoint, plain);
    QFETCH(QPoint, alternate);

    pelmora w;
    const bool odd = group == Group::OddKeys;
    setControls(w, group, true, position, corner);
    // Moving the tricks slider runs the group's slot by itself.
    (odd ? w.ui->tricksOdd : w.ui->tricksEven).slider->setValue(tricks);
    w.applyShadowGroup(group);

    // A sample of each kind: the alternates move with the tricks mode, the plains keep the
    // corner's offset.
    const QStringList alternates = odd ? QStringList{"bg27", "bg19", "bgCapsLock", "bgSpacebar"}
                                       : QStringList{"bgTab", "bg23", "bgShiftLeft", "bg47"};
    const QStringList plains = odd ? QStringList{"bg28", "bg1", "bgBackSpace", "aKeysMap5"}
                                   : QStringList{"bg17", "bg26", "bgShiftRight", "bg42"};
    for (const QString &name : alternates)
        QCOMPARE(shadowOf(named(w, name))->offset().toPoint(), alternate);
    for (const QString &name : plains)
        QCOMPARE(shadowOf(named(w, name))->offset().toPoint(), plain);

    const ShadowSettings &s = record(w, group);
    const QPoint stored1(s.tricks1Offset[0], s.tricks1Offset[1]);
    const QPoint stored2(s.tricks2Offset[0], s.tricks2Offset[1]);
    // The tricks mode not chosen keeps the (4, 4) a fresh window starts with; only the chosen mode
    // stores the alternate offset.
    QCOMPARE(stored1, tricks == 1 ? alternate : QPoint(4, 4));
    QCOMPARE(stored2, tricks == 2 ? alternate : QPoint(4, 4));
    // The other group's keys are not touched.
    QVERIFY(!named(w, odd ? "bgTab" : "bg27")->graphicsEffect());
}

void TestShadows::tricksBackToNormalKeepsTheTricksOffset()
{
    pelmora w;
    // Position 3 plus base 2 gives distance 5, and top left gives the plain offset (-5, -5).
    setControls(w, Group::EvenKeys, true, 3, "topLeft");
    w.ui->tricksEven.slider->setValue(2);
    // bgTab is one of the even group's alternate keys, so tricks 2 puts it at (-5, 5).
    QCOMPARE(shadowOf(w.ui->bgTab)->offset().toPoint(), QPoint(-5, 5));
    w.ui->tricksEven.slider->setValue(0);
    // Back to normal, bgTab returns to the plain offset, while the record below still holds the
    // tricks 2 offset for a later return.
    QCOMPARE(shadowOf(w.ui->bgTab)->offset().toPoint(), QPoint(-5, -5));
    QCOMPARE(QPoint(w.evenKeyShadow.tricks2Offset[0], w.evenKeyShadow.tricks2Offset[1]),
             QPoint(-5, 5));
}

void TestShadows::captionRule_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QString>("field");   // colour of the field's shadow
    QTest::addColumn<QString>("caption"); // colour of the caption's, or "unchanged"
    // The caption gets a shadow when either box is on and is grey only when both are; with both
    // off it is not touched at all.
    QTest::newRow("both on") << true << true << "grey" << "grey";
    QTest::newRow("box only") << true << false << "grey" << "transparent";
    QTest::newRow("header only") << false << true << "transparent" << "transparent";
    QTest::newRow("both off") << false << false << "transparent" << "unchanged";
}

void TestShadows::captionRule()
{
    QFETCH(bool, box);
    QFETCH(bool, header);
    QFETCH(QString, field);
    QFETCH(QString, caption);

    auto colour = [](const QString &name) {
        return name == "grey" ? grey : QColor(Qt::transparent);
    };
    // The same rule on both sides and for both kinds of group.
    for (Group g : {Group::TargetText, Group::TargetBg, Group::EntryText, Group::EntryBg}) {
        pelmora w;
        const QList<QWidget *> targets = w.shadowTargets(g);
        auto *sentinel = new QGraphicsOpacityEffect;
        // The sentinel on the caption shows, in the "unchanged" row, that no effect was put there.
        targets.at(1)->setGraphicsEffect(sentinel);
        const bool target = g == Group::TargetText || g == Group::TargetBg;
        (target ? w.ui->matchThisCb : w.ui->yourEntryCb)->setChecked(header);
        setControls(w, g, box, 2, "bottomRight");
        w.applyShadowGroup(g);

        // The field's colour follows the group's box alone; the header box has no effect on it.
        QCOMPARE(shadowOf(targets.at(0))->color(), colour(field));
        if (caption == "unchanged") {
            QCOMPARE(targets.at(1)->graphicsEffect(), sentinel);
        } else {
            QCOMPARE(shadowOf(targets.at(1))->color(), colour(caption));
            // When the caption does get a shadow, it takes the field's offset.
            QCOMPARE(shadowOf(targets.at(1))->offset(), shadowOf(targets.at(0))->offset());
        }
    }
}

void TestShadows::captionBoxesRunTheCheckedGroupsOfTheirSide()
{
    pelmora w;
    w.ui->shadowGpText.box->setChecked(true);
    // Clicking the target side's header runs only the checked groups of that side; here only the
    // text group is checked, so field and caption both turn grey.
    w.ui->matchThisCb->click();
    QCOMPARE(shadowOf(w.ui->matchThis)->color(), grey);
    QCOMPARE(shadowOf(w.ui->leMatch)->color(), grey);
    // The unchecked background group and the other side are left alone.
    for (QWidget *untouched :
         {static_cast<QWidget *>(w.ui->leMatchBg), static_cast<QWidget *>(w.ui->matchThisBg),
          static_cast<QWidget *>(w.ui->leUser), static_cast<QWidget *>(w.ui->yourEntry),
          static_cast<QWidget *>(w.ui->leUserBg), static_cast<QWidget *>(w.ui->yourEntryBg)})
        QVERIFY2(!untouched->graphicsEffect(), qPrintable(untouched->objectName()));

    // Both boxes of the entry side off: its caption box changes nothing.
    w.ui->yourEntryCb->click();
    // Both entry boxes are off, so clicking the entry header leaves its widgets without any
    // effect.
    QVERIFY(!w.ui->leUser->graphicsEffect());
    QVERIFY(!w.ui->yourEntryBg->graphicsEffect());

    // Then the background group on as well: both run, in order.
    w.ui->shadowGpBg.box->setChecked(true);
    // Both target groups are now checked and the header turns off, so each caption goes
    // transparent while the background field turns grey.
    w.ui->matchThisCb->click(); // header off again
    QCOMPARE(shadowOf(w.ui->matchThis)->color(), QColor(Qt::transparent));
    QCOMPARE(shadowOf(w.ui->matchThisBg)->color(), QColor(Qt::transparent));
    QCOMPARE(shadowOf(w.ui->leMatchBg)->color(), grey);
}

void TestShadows::controlsRunTheirSlot()
{
    for (Group g : kAllGroups) {
        pelmora w;
        const Controls c = controlsOf(g);
        QWidget *first = w.shadowTargets(g).first();

        // A slider moved by code runs nothing.
        named<QSlider>(w, c.slider)->setSliderPosition(0);
        QVERIFY(!first->graphicsEffect());

        named<QCheckBox>(w, c.box)->click();
        // A box click applies the group with its box on, so the first target gets a grey shadow.
        QVERIFY2(shadowOf(first), qPrintable(c.box));
        QCOMPARE(shadowOf(first)->color(), grey);

        QPointer<QGraphicsEffect> before = first->graphicsEffect();
        // The signal is emitted by hand to act like a user drag, and the first target's previous
        // effect must be deleted.
        emit named<QSlider>(w, c.slider)->sliderMoved(0);
        QVERIFY2(before.isNull(), qPrintable(c.slider));

        for (const char *corner : {"topLeft", "topRight", "bottomLeft", "bottomRight"}) {
            before = first->graphicsEffect();
            // Each corner click re-applies the group, replacing the first target's effect.
            named<QRadioButton>(w, QLatin1String(corner) + c.suffix)->click();
            QVERIFY2(before.isNull(), qPrintable(corner + c.suffix));
        }
    }
}

void TestShadows::cornerLabelPressRows()
{
    pelmora w;
    const QList<pelmora::PressRow> all = w.shadowPressRows();
    QStringList presetLabels;
    QList<int> presetTests;
    QList<pelmora::PressRow> rows;
    for (const pelmora::PressRow &row : all) {
        // Rows 15 to 66 are the corner labels, 13 groups times 4 corners, 52 rows; the rest are
        // the seven preset rows checked below.
        if (row.number >= 15 && row.number <= 66) {
            rows << row;
        } else {
            presetLabels << row.labels.first()->objectName();
            presetTests << row.number;
        }
    }
    QCOMPARE(presetTests, (QList<int>{5, 6, 7, 8, 68, 69, 70}));
    QCOMPARE(presetLabels, (QStringList{"shadowTheme4", "shadowTheme3", "shadowTheme2",
                                        "shadowTheme1", "themePelm1", "themePelm2", "themePelm3"}));
    QCOMPARE(rows.size(), 52);
    const Group order[] = {Group::EntryText,  Group::EntryBg,    Group::TargetText,
                           Group::TargetBg,   Group::Pelmora,    Group::LowerAbc,
                           Group::UpperAbc,   Group::UpperKey,   Group::LowerKey,
                           Group::UpperAbcBg, Group::LowerAbcBg, Group::OddKeys,
                           Group::EvenKeys};
    const char *corners[] = {"topLeft", "topRight", "bottomLeft", "bottomRight"};
    for (int i = 0; i < rows.size(); ++i) {
        // Four rows per group in the order above: for example i = 21 gives LowerAbc and topRight,
        // row 36, label topRightLabDevLowAbc.
        const Group g = order[i / 4];
        const QString suffix = controlsOf(g).suffix;
        const QString corner = QLatin1String(corners[i % 4]);
        QCOMPARE(rows.at(i).number, 15 + i);
        QCOMPARE(rows.at(i).labels.first()->objectName(), corner + "Lab" + suffix);

        QWidget *first = w.shadowTargets(g).first();
        QPointer<QGraphicsEffect> before = first->graphicsEffect();
        // Running a row's action must check the matching corner button and give the group's first
        // target a new shadow.
        rows.at(i).action();
        QVERIFY(named<QRadioButton>(w, corner + suffix)->isChecked());
        QVERIFY(shadowOf(first));
        QVERIFY(before.isNull() || before != first->graphicsEffect());
    }
    // After the last press of a group its shadows fall bottom right.
    QCOMPARE(shadowOf(w.ui->bg[17])->offset().toPoint(), QPoint(4, 4));
}

void TestShadows::clearingMakesEveryShadowTransparent()
{
    pelmora w;
    for (Group g : kAllGroups)
        setControls(w, g, true, 0, "topLeft");
    // Only the target side's header is on; the entry side's stays off, so its captions fall
    // outside the shadow rule.
    w.ui->matchThisCb->setChecked(true);
    for (Group g : kAllGroups)
        w.applyShadowGroup(g);
    // yourEntry's effect is removed so that it can be seen afterwards whether clearing put one
    // there.
    w.ui->yourEntry->setGraphicsEffect(nullptr);

    w.shadowThClear();
    for (Group g : kAllGroups) {
        const Controls c = controlsOf(g);
        // Clearing resets the controls to box off, slider 0 and top left, and keeps the stored
        // colour string.
        QVERIFY(!named<QCheckBox>(w, c.box)->isChecked());
        QCOMPARE(named<QSlider>(w, c.slider)->sliderPosition(), 0);
        QVERIFY(named<QRadioButton>(w, "topLeft" + c.suffix)->isChecked());
        QCOMPARE(record(w, g).color, QStringLiteral("#484848"));
    }
    for (Group g : kAllGroups) {
        for (QWidget *t : w.shadowTargets(g)) {
            if (t == w.ui->yourEntry || t == w.ui->yourEntryBg) {
                // Header off and box off: the entry captions keep what they had.
                continue;
            }
            QVERIFY2(shadowOf(t), qPrintable(t->objectName()));
            QCOMPARE(shadowOf(t)->color(), QColor(Qt::transparent));
        }
    }
    // Clearing must not give yourEntry an effect again.
    QVERIFY(!w.ui->yourEntry->graphicsEffect());

    // Checking a box again brings its earlier shadow back.
    w.ui->shadowDevKey.box->click();
    QCOMPARE(shadowOf(w.ui->aKeysMap4)->color(), grey);
    // Position 0 plus base 2 gives distance 2, and top left gives (-2, -2).
    QCOMPARE(shadowOf(w.ui->aKeysMap4)->offset().toPoint(), QPoint(-2, -2));
}

void TestShadows::tabCaptionShadows()
{
    pelmora w;
    // A default-built effect supplies the colour and blur radius to compare against.
    const QGraphicsDropShadowEffect defaults;
    for (int t = 1; t <= 10; ++t) {
        // Tabs 1 to 10 each carry a drop shadow at (4, 4) from the start, with the default colour
        // and blur.
        QGraphicsDropShadowEffect *effect = shadowOf(w.ui->labelTabs[t]);
        QVERIFY(effect);
        QCOMPARE(effect->offset(), QPointF(4, 4));
        QCOMPARE(effect->color(), defaults.color());
        QCOMPARE(effect->blurRadius(), defaults.blurRadius());
    }
    w.shadowThClear();
    // Clearing the shadow groups leaves the tab captions' shadows as they were.
    QCOMPARE(shadowOf(w.ui->labelTabs[1])->offset(), QPointF(4, 4));
}

// Creates the application and runs every private slot with its data rows; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestShadows)
#include "tst_shadows.moc"
