/*
 * Tests for the key-shape slider on the pelmora window, where value 1 gives the round look and
 * value 0 the normal one. Each test builds a fresh window, moves the slider and then reads child
 * widgets by object name or reads the window's style fields. The expected values are exact
 * rectangles, exact style sheet strings and exact caption texts. Geometry tests use rectOf for one
 * widget and geometries for every label at once. Style tests compare the fragments the window
 * keeps, such as keyShapeCss and the gradient css, with what ends up in each widget's style sheet.
 */
#include "forms/ui_pelmora.h"
#include "pelmora.h"

#include <QtTest>

namespace {

// Snapshots every QLabel descendant, keyed by object name. QMap::insert replaces an existing key,
// so labels that share a name end up as one entry holding the rect of the last one found.
QMap<QString, QRect> geometries(pelmora &w)
{
    QMap<QString, QRect> map;
    for (QLabel *label : w.findChildren<QLabel *>())
        map.insert(label->objectName(), label->geometry());
    return map;
}

// Calls qFatal when no child has the name, which stops the whole test run. A misspelled name in a
// data row therefore never yields a null widget.
QRect rectOf(pelmora &w, const QString &name)
{
    QWidget *widget = w.findChild<QWidget *>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget->geometry();
}

} // namespace

class TestKeyShape : public QObject
{
    Q_OBJECT

private slots:
    void specialKeys_data();
    void specialKeys();
    void characterKeysCentreTheCircleOnTheirSquare();
    void fragmentsCaptionsAndSamples();
    void roundTripsDoNotDrift();
    void gamePlayFieldsAndHeaders();
    void paintedSpecialKeysKeepTheirPaint();
};

// Each row gives a widget name with its geometry at slider 1 (circle) and at slider 0 (normal).
// For example, bgBackSpace is 62x62 at (950,390) when round and 102x54 at (954,394) when normal.
// The rows expect backgrounds at 62x62, pictures at 52x52 and theme3_7 at 78x78 when round.
void TestKeyShape::specialKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("circle");
    QTest::addColumn<QRect>("normal");
    const QRect c62(0, 0, 62, 62);
    // The same C string becomes both the row tag and the name column, so the two cannot disagree.
    auto row = [](const char *name, QRect circle, QRect normal) {
        QTest::newRow(name) << QString::fromLatin1(name) << circle << normal;
    };
    row("bgBackSpace", {950, 390, 62, 62}, {954, 394, 102, 54});
    row("displayNone48", {950, 390, 62, 62}, {954, 394, 102, 54});
    row("labelBackSpace", {952, 390, 62, 62}, {954, 394, 102, 54});
    row("imgBackSpace", {955, 394, 52, 52}, {954, 394, 102, 54});
    row("bgTab", {176, 450, 62, 62}, {148, 454, 86, 54});
    row("imgTab", {180, 454, 52, 52}, {148, 454, 86, 54});
    row("labelCapsLock", {208, 510, 62, 62}, {148, 514, 118, 54});
    row("displayNone50", {208, 510, 62, 62}, {148, 514, 118, 54});
    row("imgEnter", {957, 514, 52, 52}, {956, 514, 102, 54});
    row("bgEnter", {952, 510, 62, 62}, {956, 514, 102, 54});
    row("bgShiftLeft", {238, 570, 62, 62}, {148, 574, 148, 54});
    row("imgShiftLeft", {242, 574, 52, 52}, {148, 574, 148, 54});
    row("bgShiftRight", {920, 570, 62, 62}, {924, 574, 133, 54});
    row("labelShiftRight", {920, 570, 62, 62}, {924, 574, 133, 54});
    row("bgSpacebar", {548, 632, 62, 62}, {474, 634, 228, 54});
    row("displayNone54", {548, 632, 62, 62}, {474, 634, 228, 54});
    row("imgSpacebar", {553, 636, 52, 52}, {474, 634, 228, 54});
    row("aKeysMap5", {1107, 400, 62, 62}, {1111, 404, 52, 52});
    row("linePosition2BG", {794, 202, 62, 62}, {798, 206, 52, 52});
    row("theme1Bg", {120, 66, 62, 62}, {124, 70, 54, 54});
    row("theme3Bg", {762, 66, 62, 62}, {768, 70, 54, 54});
    row("theme3_7", {754, 58, 78, 78}, {760, 62, 70, 70});
    Q_UNUSED(c62)
}

void TestKeyShape::specialKeys()
{
    QFETCH(QString, name);
    QFETCH(QRect, circle);
    QFETCH(QRect, normal);
    pelmora w;
    // Setting 1 before 0 means the normal rect is checked after a switch back, not just as built.
    w.ui->sliderKeyShape->setValue(1);
    QCOMPARE(rectOf(w, name), circle);
    w.ui->sliderKeyShape->setValue(0);
    QCOMPARE(rectOf(w, name), normal);
}

// Positions are read before the switch because the expected round rects are derived from them. A
// 54x54 square at (x,y) becomes a 62x62 circle at (x-4,y-4), so both centres sit at x+27: 4+27 =
// 31, which is half of 62.
void TestKeyShape::characterKeysCentreTheCircleOnTheirSquare()
{
    pelmora w;
    const QPoint a = w.ui->bg[1]->pos();
    const QRect backslash = w.ui->bg[42]->geometry();
    const QRect legend = w.ui->r_2[81]->geometry();
    w.ui->sliderKeyShape->setValue(1);
    for (const char *layer : {"bg1", "displayNone1", "shield1"})
        QCOMPARE(rectOf(w, layer), QRect(a - QPoint(4, 4), QSize(62, 62)));
    QCOMPARE(rectOf(w, "bg42"), QRect(backslash.topLeft() - QPoint(4, 4), QSize(62, 62)));
    // The shield layer of key 42 must land exactly on its background.
    QCOMPARE(rectOf(w, "shield42"), rectOf(w, "bg42"));
    // This legend keeps its top left and becomes a 54x54 square.
    QCOMPARE(rectOf(w, "r81_2"), QRect(legend.topLeft(), QSize(54, 54)));
    QCOMPARE(rectOf(w, "img42").size(), QSize(54, 54));

    w.ui->sliderKeyShape->setValue(0);
    QCOMPARE(rectOf(w, "bg1"), QRect(a, QSize(54, 54)));
    QCOMPARE(rectOf(w, "shield1"), QRect(a, QSize(54, 54)));
    // At slider 0 every layer of key 42, including the two legends, is 74 wide and 54 high rather
    // than 54x54.
    for (const char *layer : {"bg42", "displayNone42", "img42", "r81_2", "r89_2", "shield42"})
        QCOMPARE(rectOf(w, layer).size(), QSize(74, 54));
    QCOMPARE(rectOf(w, "bg42").topLeft(), backslash.topLeft());
    // Other legends, pictures and the Pelmora row keep their geometry.
    QCOMPARE(rectOf(w, "r1_2").size(), QSize(54, 54));
}

void TestKeyShape::fragmentsCaptionsAndSamples()
{
    pelmora w;
    w.ui->sliderKeyShape->setValue(1);
    // Round radii are half of the round sizes elsewhere in this test: 31 is half of 62, and 39 is
    // half of the 78x78 theme3_7.
    QCOMPARE(w.keyShapeCss, QStringLiteral("border-radius: 31px;"));
    QCOMPARE(w.cellShapeCss, QStringLiteral("border-radius: 14px;"));
    QCOMPARE(w.demoKeyShapeCss, QStringLiteral("border-radius: 39px;"));
    QCOMPARE(w.demoCellShapeCss, QStringLiteral("border-radius: 17px;"));
    QCOMPARE(w.gamePlayShapeCss, QStringLiteral("border-radius: 30px;"));
    QCOMPARE(w.ui->labelCapsLock->text(), QStringLiteral("Caps\nLock"));
    QCOMPARE(w.ui->labelSpacebar->text(), QStringLiteral("Space"));
    QCOMPARE(w.ui->labelBackSpace->text(), QStringLiteral("Back\nspace"));
    QCOMPARE(w.ui->labelTab->text(), QStringLiteral("Tab"));
    // The radius fragment is followed directly by the rest of the sheet, with no space between
    // them.
    QCOMPARE(w.ui->displayNone[5]->styleSheet(),
             QStringLiteral("border-radius: 31px;background-color: black;"));
    QCOMPARE(w.ui->theme3_7->styleSheet(),
             QStringLiteral("border-radius: 39px; background-color: qlineargradient(x1: 0, y1: 0, "
                            "x2: 0, y2: 1,stop: 0 #00557f,  stop:  .3 #34004f );  color: #00557f;"));
    // Key samples are built from three parts in this order: radius fragment, gradient background
    // css, gradient border css.
    QCOMPARE(w.ui->aKeysMap5->styleSheet(), QStringLiteral("border-radius: 31px;")
                                                + w.keyGradient.background.css
                                                + w.keyGradient.border.css);
    QCOMPARE(w.ui->demoLetter1Bg->styleSheet(), QStringLiteral("border-radius: 39px;")
                                                    + w.keyGradient.background.css
                                                    + w.keyGradient.border.css);
    QVERIFY(w.ui->bg[3]->styleSheet().startsWith(QStringLiteral("border-radius: 31px;")));

    w.ui->sliderKeyShape->setValue(0);
    // Back at 0 the radius becomes 10px, and the captions return to one line.
    QCOMPARE(w.keyShapeCss, QStringLiteral("border-radius: 10px;"));
    QCOMPARE(w.ui->labelCapsLock->text(), QStringLiteral("Caps Lock"));
    QCOMPARE(w.ui->labelSpacebar->text(), QStringLiteral("Spacebar"));
    QCOMPARE(w.ui->labelBackSpace->text(), QStringLiteral("Backspace"));
    QCOMPARE(w.ui->labelEnter->text(), QStringLiteral("Enter"));
    QVERIFY(w.ui->themeBg[1]->styleSheet().startsWith(
        QStringLiteral("border-radius: 10px; background-color: qlineargradient")));
}

// The reference maps are taken after a first full trip. Three more trips must reproduce them
// exactly, so any geometry change made relative to the current geometry would show up as a
// difference from the second trip on.
void TestKeyShape::roundTripsDoNotDrift()
{
    pelmora w;
    w.ui->sliderKeyShape->setValue(1);
    const QMap<QString, QRect> circle = geometries(w);
    w.ui->sliderKeyShape->setValue(0);
    const QMap<QString, QRect> normal = geometries(w);
    for (int trip = 0; trip < 3; ++trip) {
        w.ui->sliderKeyShape->setValue(1);
        QCOMPARE(geometries(w), circle);
        w.ui->sliderKeyShape->setValue(0);
        QCOMPARE(geometries(w), normal);
    }
}

void TestKeyShape::gamePlayFieldsAndHeaders()
{
    pelmora w;
    // The header sheet is captured before any change, to prove that the slider leaves it alone.
    const QString header = w.ui->matchThisBg->styleSheet();
    w.ui->gamePlayCb->setChecked(false);
    w.ui->sliderKeyShape->setValue(1);
    QCOMPARE(w.ui->leMatchBg->styleSheet(), QStringLiteral("border-radius: 30px;")
                                                + w.gamePlayGradient.background.css
                                                + w.gamePlayGradient.border.css);
    QCOMPARE(w.ui->matchThisBg->styleSheet(), header);
    w.ui->sliderKeyShape->setValue(0);
    // This is an exact string match, so the two spaces after the colon and the trailing space are
    // part of the expectation.
    QCOMPARE(w.ui->leUserBg->styleSheet(), QStringLiteral("border-radius:  10px; ")
                                               + w.gamePlayGradient.background.css
                                               + w.gamePlayGradient.border.css);

    // Header on with "Your Entry": only its header background follows.
    w.ui->gamePlayCb->setChecked(true);
    w.ui->yourEntryCm->setChecked(true);
    // The gradient field is overwritten before the slider moves. The header background must
    // therefore read the field at switch time, and it gets only the background css, with no
    // radius.
    w.gamePlayGradient.background.css = QStringLiteral("background-color: red;");
    w.ui->sliderKeyShape->setValue(1);
    QCOMPARE(w.ui->yourEntryBg->styleSheet(), QStringLiteral("background-color: red;"));
    QCOMPARE(w.ui->matchThisBg->styleSheet(), header);
}

void TestKeyShape::paintedSpecialKeysKeepTheirPaint()
{
    pelmora w;
    // With the rainbow background on, special keys take their paint from the per-key lists rather
    // than the shared gradient.
    w.rainbowBackgroundOn = true;
    for (int k = 0; k < 54; ++k) {
        // Each index gets a distinct token (c1..c54, b1..b54), so the output shows which index a
        // widget used. bgTab reads index 48 (c49), and linePositionBG[1] reads index 0 (c1).
        w.keyPaintBackgrounds[k] = QStringLiteral("background-color: c%1;").arg(k + 1);
        w.keyPaintBorders[k] = QStringLiteral("border: b%1;").arg(k + 1);
    }
    w.ui->sliderKeyShape->setValue(1);
    QCOMPARE(w.ui->bgTab->styleSheet(),
             QStringLiteral("border-radius: 31px;background-color: c49;border: b49;"));
    QCOMPARE(w.ui->linePositionBG[1]->styleSheet(),
             QStringLiteral("border-radius: 31px;background-color: c1;border: b1;"));
}

QTEST_MAIN(TestKeyShape)
#include "tst_keyshape.moc"
