#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/charmap.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QColorDialog>
#include <QtTest>

// Cancel of a colour dialog never accepted gives its target a default look.
// Whatever that look is, what the screen shows afterwards must be what the
// window holds: the widgets that show the target, drawn again from the
// window's members with the program's own drawing steps, stay as they are.
// Otherwise a key that is hovered, pressed or re-marked takes another look
// than its neighbours, and a theme saved then records a look the screen did
// not show.

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kOrange(255, 128, 0);

// Opens the target's dialog as its swatch does, moves to a colour, OK.
void chooseWithOk(pelmora &w, int target, const QColor &colour)
{
    w.enableColor(target);
    w.colorDialog(target).setCurrentColor(colour);
    w.colorDialog(target).accept();
}

// The gold highlight on the first character of the layout.
void lightTheGold(pelmora &w)
{
    w.ui->leMatch->setText(w.keyChars.value(0));
    w.goldHighlightOn = true;
    w.goldHighOn();
}

QList<QWidget *> keysAndCells(pelmora &w)
{
    QList<QWidget *> widgets;
    for (QLabel *key : qAsConst(w.keyBackgrounds))
        widgets << key;
    for (QLabel *cell : qAsConst(w.alphabetCellBgs))
        widgets << cell;
    Ui_pelmora &ui = *w.ui;
    widgets << ui.demoLetter1Bg << ui.aKeysMap5 << ui.linePositionBG[1] << ui.linePositionBG[2];
    return widgets;
}

QList<QWidget *> highlightShownBy(pelmora &w)
{
    Ui_pelmora &ui = *w.ui;
    return {ui.demoLetterHiBg, ui.goldenHighlight, ui.bg[charmap::keyOfCharacter(1)], ui.rbg[1]};
}

// One default look on Cancel: how the window is brought to a look that the
// preview and the Cancel change, how the dialog is opened, the widgets that
// show the target, and how the program draws them from what it holds.
struct CancelCase
{
    int target;
    void (*setUp)(pelmora &);
    void (*open)(pelmora &); // null: the target's swatch
    QList<QWidget *> (*shownBy)(pelmora &);
    void (*redraw)(pelmora &);
};

const QMap<QString, CancelCase> &cancelCases()
{
    static const QMap<QString, CancelCase> cases = {
        // The keys plain blue; the gradient dialog opens at its black.
        {"14 key gradient",
         {14, [](pelmora &w) { chooseWithOk(w, 3, kBlue); }, nullptr, keysAndCells,
          [](pelmora &w) {
              w.restyleKeyBackgrounds();
              w.restyleKeyPreviews();
          }}},
        {"14 key gradient, border side",
         {14,
          [](pelmora &w) {
              w.ui->borderLeft->click();
              w.ui->spinBox[1]->setValue(4);
              chooseWithOk(w, 3, kBlue);
          },
          nullptr, keysAndCells,
          [](pelmora &w) {
              w.restyleKeyBackgrounds();
              w.restyleKeyPreviews();
          }}},
        // A gradient chosen before: the highlight colour's Cancel makes the
        // colours flat and builds nothing, so the gradient stays on screen
        // and in the fragments alike.
        {"16 highlight background",
         {16,
          [](pelmora &w) {
              chooseWithOk(w, 19, kRed);
              lightTheGold(w);
          },
          nullptr, highlightShownBy, [](pelmora &w) { w.highlightBuilt(); }}},
        {"17 key-press gradient",
         {17, [](pelmora &w) { chooseWithOk(w, 6, kBlue); }, nullptr,
          [](pelmora &w) { return QList<QWidget *>{w.ui->demoLetterCenterBG}; },
          [](pelmora &w) {
              w.ui->demoLetterCenterBG->setStyleSheet(
                  keylooks::face(w.demoKeyShapeCss, w.keypressGradient.background.css,
                                 w.keypressGradient.border.css));
          }}},
        {"18 mouse-over gradient",
         {18, [](pelmora &w) { chooseWithOk(w, 9, kBlue); }, nullptr,
          [](pelmora &w) { return QList<QWidget *>{w.ui->demoLetterRightBg}; },
          [](pelmora &w) {
              w.ui->demoLetterRightBg->setStyleSheet(
                  keylooks::face(w.demoKeyShapeCss, w.mouseoverGradient.background.css,
                                 w.mouseoverGradient.border.css));
          }}},
        {"19 highlight gradient",
         {19,
          [](pelmora &w) {
              chooseWithOk(w, 16, kBlue);
              lightTheGold(w);
          },
          nullptr, highlightShownBy, [](pelmora &w) { w.highlightBuilt(); }}},
        // A Forward pass with character 1 done, its cell in a gradient: the
        // gradient dialog was opened once, then the done keys' colour
        // changed alone.
        {"20 done keys' gradient, a pass under way",
         {20,
          [](pelmora &w) {
              w.game.keyDone[0] = true;
              w.game.correctCount = 1;
              w.enableColor(20);
              w.colorDialog(20).reject();
              chooseWithOk(w, 11, kBlue);
          },
          nullptr,
          [](pelmora &w) {
              Ui_pelmora &ui = *w.ui;
              return QList<QWidget *>{ui.dem[1], ui.dem[2], ui.dem[6], ui.rbg[1]};
          },
          [](pelmora &w) {
              w.set_dem_StyleSheet();
              w.allChangeColorBack();
          }}},
        {"21 guide line gradient",
         {21, [](pelmora &w) { chooseWithOk(w, 12, kBlue); }, nullptr,
          [](pelmora &w) {
              Ui_pelmora &ui = *w.ui;
              QList<QWidget *> widgets{ui.liHordisplay, ui.lhVertDisplay, ui.lineScreen[1],
                                       ui.lineScreen[2]};
              for (QLabel *bar : qAsConst(w.lineBarsHorizontal))
                  widgets << bar;
              for (QLabel *bar : qAsConst(w.lineBarsVertical))
                  widgets << bar;
              return widgets;
          },
          [](pelmora &w) { w.lineBarsBuilt(); }}},
        {"22 wallpaper gradient",
         {22, [](pelmora &w) { chooseWithOk(w, 13, kBlue); }, nullptr,
          [](pelmora &w) { return QList<QWidget *>{w.ui->wallpaper}; },
          [](pelmora &w) { w.wallpaperBuilt(); }}},
        // The paint dialogs open through the paint toggles.
        {"24 paint gradient",
         {24,
          [](pelmora &w) {
              w.rainbowBackground();
              w.colorDialog(23).setCurrentColor(kBlue);
              w.colorDialog(23).accept();
          },
          [](pelmora &w) { w.rainbowBackgroundGradient(); },
          [](pelmora &w) {
              return QList<QWidget *>{w.ui->demoLetter4Bg, w.ui->demoLetter1Bg};
          },
          [](pelmora &w) { w.paintBuilt(); }}},
    };
    return cases;
}

QStringList sheets(const QList<QWidget *> &widgets)
{
    QStringList list;
    for (const QWidget *widget : widgets)
        list << widget->objectName() + QStringLiteral(": ") + widget->styleSheet();
    return list;
}

} // namespace

class TestColoursCancel : public QObject
{
    Q_OBJECT

private slots:
    void cancelShowsWhatTheWindowHolds_data();
    void cancelShowsWhatTheWindowHolds();
    void keyGradientCancelLeavesTheKeysInTheKeyColour_data();
    void keyGradientCancelLeavesTheKeysInTheKeyColour();
};

void TestColoursCancel::cancelShowsWhatTheWindowHolds_data()
{
    QTest::addColumn<QString>("name");
    for (auto it = cancelCases().cbegin(); it != cancelCases().cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

// Preview a colour in a dialog never accepted, Cancel: the widgets that show
// the target are those the program draws from the state it now holds.
void TestColoursCancel::cancelShowsWhatTheWindowHolds()
{
    QFETCH(QString, name);
    const CancelCase &c = cancelCases()[name];

    pelmora w;
    c.setUp(w);
    if (c.open)
        c.open(w);
    else
        w.enableColor(c.target);
    QColorDialog &dialog = w.colorDialog(c.target);
    QVERIFY(dialog.isVisible());
    const QStringList atOpening = sheets(c.shownBy(w));
    dialog.setCurrentColor(kOrange);
    // The preview reached these widgets: the Cancel has a look to take back.
    QVERIFY(sheets(c.shownBy(w)) != atOpening);
    dialog.reject();
    QVERIFY(!w.colorAccepted[c.target - 1]);

    const QStringList shown = sheets(c.shownBy(w));
    c.redraw(w);
    QCOMPARE(shown, sheets(c.shownBy(w)));
}

void TestColoursCancel::keyGradientCancelLeavesTheKeysInTheKeyColour_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("window never shown") << false;
    QTest::newRow("window on screen") << true;
}

// The player's steps: the key colour blue with OK, then the gradient colour
// red with Cancel. Every key and cell is plain blue again, on screen too,
// where the sheets are set in bulk when the dialog's signal has run.
void TestColoursCancel::keyGradientCancelLeavesTheKeysInTheKeyColour()
{
    QFETCH(bool, shown);
    VirtualClock clock;
    pelmora w;
    w.setScheduler(clock.handle());
    if (shown) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    chooseWithOk(w, 3, kBlue);
    const QString blue = QStringLiteral("rgba(0, 0, 255, 255 ) ");
    const QString plainBlue =
        "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 " + blue
        + ", stop: .5  " + blue + ");";
    QCOMPARE(w.keyGradient.background.css, plainBlue);

    w.enableColor(14);
    w.colorDialog(14).setCurrentColor(kRed);
    w.colorDialog(14).reject();
    QCOMPARE(w.keyGradient.background.css, plainBlue);
    const QString key = keylooks::face(w.keyShapeCss, plainBlue, w.keyGradient.border.css);
    for (QLabel *background : qAsConst(w.keyBackgrounds))
        QCOMPARE(background->styleSheet(), key);
    const QString cell = keylooks::cell(w.cellShapeCss, plainBlue);
    for (QLabel *background : qAsConst(w.alphabetCellBgs))
        QCOMPARE(background->styleSheet(), cell);
}

QTEST_MAIN(TestColoursCancel)
#include "tst_colours_cancel.moc"
