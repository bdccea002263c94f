#include "pelmora.h"

#include <QtTest>

// The 34 colour dialogs as the main window sets them up: title, place, start
// colour, alpha option, icon, and always the non-native, non-modal dialog.
class TestColourDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void dialog_data();
    void dialog();
    void dialogsHaveNoParentAndStayHidden();
    void builtOnFirstUseWithTheTitleKeptMeanwhile();
    void closedDialogGivesBackItsWindow();

private:
    pelmora *w = nullptr;
};

void TestColourDialogs::initTestCase()
{
    w = new pelmora;
}

void TestColourDialogs::cleanupTestCase()
{
    delete w;
}

void TestColourDialogs::dialog_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("title"); // null: not set here
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QColor>("startColor");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<bool>("icon");

    const QString none;
    const QColor white(Qt::white);
    auto row = [](int target) -> QTestData & {
        return QTest::addRow("dialog %d", target) << target;
    };
    row(1) << "Uppercase Key" << QPoint(725, 30) << white << true << true;
    row(2) << "Lowercase Key" << QPoint(725, 60) << white << true << true;
    row(3) << "Key Background" << QPoint(2, 90) << QColor("black") << true << false;
    row(14) << "Key Background-Gradient" << QPoint(725, 90) << QColor("black") << true << false;
    row(4) << "Keypress Uppercase" << QPoint(725, 30) << QColor("blue") << true << true;
    row(5) << "Keypress Lowercase" << QPoint(725, 60) << QColor("blue") << true << true;
    row(6) << "Keypress Background" << QPoint(2, 90) << QColor("black") << true << false;
    row(17) << "Keypress Background-Gradient" << QPoint(725, 90) << QColor("black") << true
            << false;
    row(7) << "Mouseover Uppercase" << QPoint(725, 30) << QColor("blue") << true << true;
    row(8) << "Mouseover Lowercase" << QPoint(725, 60) << QColor("blue") << true << true;
    row(9) << "Mouseover Background" << QPoint(2, 90) << QColor("gold") << true << false;
    row(18) << "Mouseover Background-Gradient" << QPoint(725, 90) << white << true << false;
    row(25) << "Uppercase Highlight" << QPoint(725, 30) << QColor("black") << true << true;
    row(15) << "Lowercase Highlight" << QPoint(725, 60) << QColor("black") << true << true;
    row(16) << "Highlight Background" << QPoint(2, 90) << QColor("gold") << true << false;
    row(19) << "Highlight Background-Gradient" << QPoint(725, 90) << QColor("gold") << true
            << false;
    row(10) << "Finished Keys" << QPoint(725, 30) << white << true << true;
    row(11) << "Finished Keys Background" << QPoint(2, 90) << QColor("#737373") << true << false;
    row(20) << "Finished Keys Background-Gradient" << QPoint(725, 90) << white << true << false;
    row(13) << "Wallpaper Background" << QPoint(2, 90) << white << true << false;
    row(22) << "Wallpaper Background-Gradient" << QPoint(725, 90) << white << true << false;
    row(23) << none << QPoint(2, 90) << QColor("black") << true << false;
    row(24) << none << QPoint(725, 90) << QColor("black") << true << false;
    row(30) << "Game Play Shadow" << QPoint(2, 30) << QColor("#484848") << false << false;
    row(29) << "Game Play Key" << QPoint(725, 30) << white << true << true;
    row(27) << "Game Play Background" << QPoint(2, 90) << white << true << false;
    row(28) << "Game Play Background-Gradient" << QPoint(725, 90) << white << true << false;
    row(26) << "All Shadow Colors" << QPoint(2, 30) << QColor("#484848") << false << false;
    row(12) << "Line Highlight Color" << QPoint(2, 290) << white << false << false;
    row(21) << "Line Highlight Color-Gradient" << QPoint(725, 290) << white << false << false;
    // After the layout name of the Pelmora row.
    row(31) << " Key" << QPoint(2, 30) << white << true << false;
    row(32) << " Keypress Color" << QPoint(2, 30) << white << true << false;
    row(33) << " Mouseover Color" << QPoint(2, 30) << white << true << false;
    row(34) << " Highlight Color" << QPoint(2, 30) << white << true << false;
}

void TestColourDialogs::dialog()
{
    QFETCH(int, target);
    QFETCH(QString, title);
    QFETCH(QPoint, place);
    QFETCH(QColor, startColor);
    QFETCH(bool, alpha);
    QFETCH(bool, icon);

    const QColorDialog &d = w->colorDialog(target);
    // The layout dialogs put the Pelmora row's layout name first.
    const QString prefix = target >= 31 ? w->pelmoraLayoutName : QString();
    // An untitled dialog keeps the title QColorDialog gives itself.
    QCOMPARE(d.windowTitle(), title.isNull() ? QColorDialog().windowTitle() : prefix + title);
    QCOMPARE(d.pos(), place);
    QCOMPARE(d.currentColor(), startColor);
    QCOMPARE(d.testOption(QColorDialog::ShowAlphaChannel), alpha);
    QCOMPARE(d.testAttribute(Qt::WA_SetWindowIcon), icon);
    if (icon)
        QVERIFY(!d.windowIcon().isNull());
    // A native dialog would ignore the place and the live previews.
    QVERIFY(d.testOption(QColorDialog::DontUseNativeDialog));
    QVERIFY(!d.isModal());
}

void TestColourDialogs::dialogsHaveNoParentAndStayHidden()
{
    for (int target = 1; target <= 34; ++target) {
        const QColorDialog &d = w->colorDialog(target);
        QVERIFY(d.isWindow());
        QVERIFY(!d.parent());
        QVERIFY(d.isHidden());
    }
}

// A dialog is built when first used; a title given before then is the one it
// opens with, and a later one reaches the built dialog.
void TestColourDialogs::builtOnFirstUseWithTheTitleKeptMeanwhile()
{
    pelmora fresh;
    for (int target = 1; target <= 34; ++target)
        QVERIFY(!fresh.colorDialogIfBuilt(target));
    fresh.setColorDialogTitle(31, QStringLiteral("Greek Key"));
    QVERIFY(!fresh.colorDialogIfBuilt(31));
    QCOMPARE(fresh.colorDialog(31).windowTitle(), QStringLiteral("Greek Key"));
    QCOMPARE(fresh.colorDialogIfBuilt(31), &fresh.colorDialog(31));
    fresh.setColorDialogTitle(31, QStringLiteral("Urdu Key"));
    QCOMPARE(fresh.colorDialog(31).windowTitle(), QStringLiteral("Urdu Key"));
}

// A colour dialog closed keeps no native window or backing store of its
// size (with 34 of them, up to 30 MB); opened again it is as it was left.
void TestColourDialogs::closedDialogGivesBackItsWindow()
{
    QColorDialog &dialog = w->colorDialog(7);
    dialog.setCurrentColor(QColor(12, 34, 56));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.backingStore());

    dialog.hide();
    QVERIFY(dialog.testAttribute(Qt::WA_WState_Created)); // not in the middle of the hide
    QTRY_VERIFY(!dialog.testAttribute(Qt::WA_WState_Created));
    QVERIFY(!dialog.backingStore());

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.currentColor(), QColor(12, 34, 56));
    QVERIFY(dialog.backingStore());
    dialog.hide();
}

QTEST_MAIN(TestColourDialogs)
#include "tst_colourdialogs.moc"
