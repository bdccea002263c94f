/*
 * Presses each clickable label of the colour options on one shared window and checks the result. A
 * swatch opens exactly its own numbered colour dialog, a kind label sets the gradient slider and
 * the background side's kind, and a tab label switches the page and restyles every tab label. The
 * window is built once for the whole run, so sliders, tabs and flags carry over from row to row,
 * and only the dialogs are hidden before each test.
 */
#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QtTest>

// The labels of the colour options that act as buttons: a left press with the
// label under the mouse opens a swatch's dialog, picks a gradient kind or
// chooses a colour page.

namespace {

// Selects which check row() runs for a data row; the int column means a dialog number, an encoded
// target and kind, or a tab number, depending on the row kind.
enum Row { Swatch, Kind, Tab };

} // namespace

class TestColoursPress : public QObject
{
    Q_OBJECT

private slots:
    // One window serves every test, so the state left by one row is the starting state of the
    // next; tests that need a known start build their own window.
    void initTestCase() { w = new pelmora; }
    void cleanupTestCase() { delete w; }
    void init();

    void row_data();
    void row();
    void onlyTheLeftButtonAlone();
    void kindPickerWritesTheCheckedSide();
    void wallpaperPageBringsItsFrame();
    void pictureRowsRunInTheTable();

private:
    pelmora *w = nullptr;
};

void TestColoursPress::init()
{
    // Hides every dialog built so far among targets 1 to 34, so each test's openColourDialogs sees
    // only what its own press opened; a null result is skipped.
    for (int target = 1; target <= 34; ++target) {
        if (QColorDialog *dialog = w->colorDialogIfBuilt(target))
            dialog->hide();
    }
}

void TestColoursPress::row_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");

    // Each label name is paired with the dialog number its press must open; the numbers do not
    // follow the names, e.g. textShadowColorBox opens 26 and colorPickerHiE opens 25.
    const QList<QPair<const char *, int>> swatches = {
        {"colorPicker30", 30}, {"textShadowColorBox", 26}, {"colorPicker29", 29},
        {"colorPickerGradBottom27", 28}, {"colorPicker27", 27}, {"colorPickerGradBottom7", 22},
        {"colorPickerGradBottom6", 21}, {"colorPickerPelmKeys", 31},
        {"colorPickerPelmKeypress", 32}, {"colorPickerPelmMouseover", 33},
        {"colorPickerPelmHighlight", 34}, {"colorPickerGradBottom5", 20},
        {"colorPickerGradBottom4", 19}, {"colorPickerGradBottom3", 18},
        {"colorPickerGradBottom2", 17}, {"colorPickerHiBg", 16}, {"colorPickerHiD", 15},
        {"colorPickerHiE", 25}, {"colorPickerGradBottom1", 14}, {"colorPickerWallpaper", 13},
        {"colorPickerKeyboard", 12}, {"colorPickerFBg", 11}, {"colorPickerF", 10},
        {"colorPickerMoBg", 9}, {"colorPickerMoD", 8}, {"colorPickerMoE", 7},
        {"colorPickerKpBg", 6}, {"colorPickerKpD", 5}, {"colorPickerKpE", 4},
        {"colorPickerBg", 3}, {"colorPickerD", 2}, {"colorPickerE", 1}};
    for (const auto &swatch : swatches)
        QTest::newRow(swatch.first) << QString::fromLatin1(swatch.first) << int(Swatch) << swatch.second;
    for (int target : {1, 2, 3, 4, 5, 6, 7, 8, 27}) {
        for (int kind = 0; kind < 6; ++kind) {
            const QString name = QStringLiteral("grad%1%2").arg(target).arg(kind);
            // Target and kind share one value as target*10+kind: grad34 gives 34, so target 3 and
            // kind 4, and grad275 gives 275, so target 27 and kind 5; kinds stay below 10, so the
            // split in row() is exact.
            QTest::newRow(qPrintable(name)) << name << int(Kind) << target * 10 + kind;
        }
    }
    for (int tab = 1; tab <= 10; ++tab) {
        const QString name = QStringLiteral("labelTab%1").arg(tab);
        QTest::newRow(qPrintable(name)) << name << int(Tab) << tab;
    }
}

void TestColoursPress::row()
{
    QFETCH(QString, label);
    QFETCH(int, row);
    QFETCH(int, value);

    // The handler finds its labels by name: each name is one widget.
    QCOMPARE(w->findChildren<QWidget *>(label).size(), 1);
    pressLabel(*w, label);
    switch (row) {
    case Swatch:
        QCOMPARE(openColourDialogs(*w), QList<int>{value});
        break;
    case Kind: {
        const int target = value / 10;
        const int kind = value % 10;
        QCOMPARE(w->ui->hoSlider[target]->value(), kind);
        // The background side is checked; the finished keys and guide lines
        // keep no kind of their own.
        const QMap<int, int> kinds = {
            {1, w->keyGradient.background.kind},       {2, w->keypressGradient.background.kind},
            {3, w->mouseoverGradient.background.kind}, {4, w->highlightGradient.background.kind},
            {7, w->wallpaperGradient.background.kind}, {8, w->paintGradient.background.kind},
            {27, w->gamePlayGradient.background.kind}};
        if (kinds.contains(target))
            QCOMPARE(kinds.value(target), kind);
        QVERIFY(openColourDialogs(*w).isEmpty());
        break;
    }
    case Tab:
        QCOMPARE(w->ui->tabWidget->currentIndex(), value - 1);
        for (int tab = 1; tab <= 10; ++tab) {
            // The selected tab gets style 0 and the others alternate by parity: with value 3, tab
            // 3 gets 0, tabs 1 and 5 get 1, and tabs 2 and 4 get 2.
            const int style = tab == value ? 0 : tab % 2 == 1 ? 1 : 2;
            QCOMPARE(w->ui->labelTabs[tab]->styleSheet(), w->tabStyles[style]);
            QCOMPARE(w->tabSelectedFlags[tab - 1],
                     tab == value ? QStringLiteral("1") : QStringLiteral("0"));
        }
        break;
    }
}

void TestColoursPress::onlyTheLeftButtonAlone()
{
    // Right, middle and left-plus-right presses must all open nothing; only the plain left press
    // afterwards opens dialog 1.
    pressLabel(*w, QStringLiteral("colorPickerE"), Qt::RightButton);
    pressLabel(*w, QStringLiteral("colorPickerE"), Qt::MiddleButton);
    pressLabel(*w, QStringLiteral("colorPickerE"), Qt::LeftButton | Qt::RightButton);
    QVERIFY(openColourDialogs(*w).isEmpty());
    pressLabel(*w, QStringLiteral("colorPickerE"));
    QCOMPARE(openColourDialogs(*w), QList<int>{1});
}

void TestColoursPress::kindPickerWritesTheCheckedSide()
{
    // A fresh window keeps the shared one's sliders and side choice out of this check; with the
    // border side checked, grad34 writes kind 4 to the mouseover border and leaves the background
    // at 1.
    pelmora fresh;
    fresh.ui->borderRight->click();
    pressLabel(fresh, QStringLiteral("grad34"));
    QCOMPARE(fresh.mouseoverGradient.border.kind, 4);
    QCOMPARE(fresh.mouseoverGradient.background.kind, 1);
    QCOMPARE(fresh.mouseoverGradient.border.css,
             QStringLiteral("border-style:solid; border-width:0px; border-color: qradialgradient( "
                            "cx: .5,  cy: .5, radius: .5, fx:0.5, fy:0.5, stop : 0 gold, stop: .5  "
                            "gold);"));
    // The kind the slider already shows builds once more, the same.
    pressLabel(fresh, QStringLiteral("grad34"));
    QCOMPARE(fresh.mouseoverGradient.border.kind, 4);
}

void TestColoursPress::wallpaperPageBringsItsFrame()
{
    // Page 6 shows the wallpaper frame and its gradient swap control; pressing it again keeps its
    // selected style, and moving to page 3 hides both.
    pressLabel(*w, QStringLiteral("labelTab6"));
    QVERIFY(!w->ui->frameWallpaper->isHidden());
    QVERIFY(!w->ui->swapGradient[7]->isHidden());
    pressLabel(*w, QStringLiteral("labelTab6"));
    QCOMPARE(w->ui->labelTabs[6]->styleSheet(), w->tabStyles[0]);
    pressLabel(*w, QStringLiteral("labelTab3"));
    QVERIFY(w->ui->frameWallpaper->isHidden());
    QVERIFY(w->ui->swapGradient[7]->isHidden());
}

// The picture area's rows sit in the table after the tab labels.
void TestColoursPress::pictureRowsRunInTheTable()
{
    // Built fresh so radioKeypress starts unchecked; a right press must leave it unchecked, and
    // only the left press checks it.
    pelmora fresh;
    QVERIFY(!fresh.ui->radioKeypress->isChecked());
    pressLabel(fresh, QStringLiteral("displayKeypress"), Qt::RightButton);
    QVERIFY(!fresh.ui->radioKeypress->isChecked());
    pressLabel(fresh, QStringLiteral("displayKeypress"));
    QVERIFY(fresh.ui->radioKeypress->isChecked());
}

QTEST_MAIN(TestColoursPress)
#include "tst_colours_press.moc"
