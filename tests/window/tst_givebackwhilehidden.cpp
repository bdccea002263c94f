// The windows the player opens now and then, and leaves hidden most of the
// time, keep no native window or backing store of their size while hidden;
// shown again, they are whole and where they were.

#include "makekeyboard.h"
#include "openingwindow.h"
#include "windowfixture.h"

#include <QtTest>

namespace {

// The window a row names, of the main window `w`.
QWidget *windowNamed(pelmora &w, const QString &name)
{
    if (name == QLatin1String("start window"))
        return w.openingWin;
    if (name == QLatin1String("keyboard editor"))
        return w.keyboardEditor;
    if (name == QLatin1String("colour dialog"))
        return &w.colorDialog(7);
    return nullptr;
}

} // namespace

class TestGiveBackWhileHidden : public QObject
{
    Q_OBJECT

private slots:
    void hiddenWindowGivesBackItsWindow_data();
    void hiddenWindowGivesBackItsWindow();
};

void TestGiveBackWhileHidden::hiddenWindowGivesBackItsWindow_data()
{
    QTest::addColumn<QString>("window");
    // The start window is hidden for the whole game once Start is pressed.
    QTest::newRow("start window") << "start window";
    QTest::newRow("keyboard editor") << "keyboard editor";
    QTest::newRow("colour dialog") << "colour dialog";
}

void TestGiveBackWhileHidden::hiddenWindowGivesBackItsWindow()
{
    QFETCH(QString, window);
    TestWindow t;
    QWidget *shown = windowNamed(t.w, window);
    QVERIFY(shown);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QVERIFY(shown->backingStore());
    const QPoint at(40, 30);
    shown->move(at);

    shown->hide();
    QVERIFY(shown->testAttribute(Qt::WA_WState_Created)); // not in the middle of the hide
    QTRY_VERIFY(!shown->testAttribute(Qt::WA_WState_Created));
    QVERIFY(!shown->backingStore());

    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QVERIFY(shown->backingStore());
    QVERIFY(!shown->grab().isNull());
    QCOMPARE(shown->pos(), at);

    // Shown again before the hide has settled, it keeps its window.
    shown->hide();
    shown->show();
    QCoreApplication::processEvents();
    QVERIFY(shown->testAttribute(Qt::WA_WState_Created));
    shown->hide();
}

QTEST_MAIN(TestGiveBackWhileHidden)
#include "tst_givebackwhilehidden.moc"
