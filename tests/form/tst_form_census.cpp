// The census of the finished main window form: how many widgets of each class
// the form creates, how many stand directly on the central widget, how many of
// those are parked outside the window, and the central widget's stacking.

#include "formcensus.h"
#include "forms/ui_pelmora.h"

#include <QtTest>

#include <QHash>

class TestFormCensus : public QObject
{
    Q_OBJECT

private:
    QMainWindow window;
    Ui_pelmora ui;
    QList<QWidget *> formWidgets; // every widget the form created, the central widget included

private slots:
    void initTestCase();
    void widgetsByClass_data();
    void widgetsByClass();
    void totalAndUniqueNames();
    void centralChildren();
    void centralStacking();
};

void TestFormCensus::initTestCase()
{
    ui.setupUi(&window);
    for (QWidget *w : window.findChildren<QWidget *>())
        if (createdByForm(w))
            formWidgets << w;
}

void TestFormCensus::widgetsByClass_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("count");
    QTest::newRow("QLabel") << "QLabel" << 1527;
    QTest::newRow("QRadioButton") << "QRadioButton" << 169;
    QTest::newRow("QFrame") << "QFrame" << 102;
    QTest::newRow("QPushButton") << "QPushButton" << 71;
    QTest::newRow("QSlider") << "QSlider" << 42;
    QTest::newRow("QCheckBox") << "QCheckBox" << 23;
    QTest::newRow("QWidget") << "QWidget" << 11;
    QTest::newRow("QSpinBox") << "QSpinBox" << 7;
    QTest::newRow("QGroupBox") << "QGroupBox" << 5;
    QTest::newRow("QFontComboBox") << "QFontComboBox" << 3;
    QTest::newRow("QLineEdit") << "QLineEdit" << 2;
    QTest::newRow("QLCDNumber") << "QLCDNumber" << 1;
    QTest::newRow("QTabWidget") << "QTabWidget" << 1;
    QTest::newRow("QTableWidget") << "QTableWidget" << 1;
}

void TestFormCensus::widgetsByClass()
{
    QFETCH(QString, className);
    QFETCH(int, count);
    int found = 0;
    for (QWidget *w : formWidgets)
        if (QLatin1String(w->metaObject()->className()) == className)
            ++found;
    QCOMPARE(found, count);
}

// 1,965 widgets in all, of the fourteen classes above, each under its own name.
void TestFormCensus::totalAndUniqueNames()
{
    QCOMPARE(formWidgets.size(), 1965);
    QHash<QString, int> seen;
    for (QWidget *w : formWidgets)
        ++seen[w->objectName()];
    QStringList twice;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        if (it.value() > 1)
            twice << it.key();
    twice.sort();
    QVERIFY2(twice.isEmpty(), qPrintable("names used more than once: " + twice.join(", ")));
}

// 872 direct children of the central widget, 82 of them parked outside the
// 1211 x 695 window: to its right, below it or above its top edge.
void TestFormCensus::centralChildren()
{
    QVERIFY(ui.centralWidget);
    QCOMPARE(window.centralWidget(), ui.centralWidget);
    int children = 0;
    QStringList parked;
    for (QObject *o : ui.centralWidget->children()) {
        if (!createdByForm(o))
            continue;
        ++children;
        const QRect r = static_cast<QWidget *>(o)->geometry();
        if (r.x() >= 1211 || r.y() >= 695 || r.y() + r.height() <= 0)
            parked << o->objectName();
    }
    QCOMPARE(children, 872);
    QCOMPARE(parked.size(), 82);
}

// The central widget's children stand bottom to top in the stacking list.
void TestFormCensus::centralStacking()
{
    QStringList order;
    for (QObject *o : ui.centralWidget->children())
        if (createdByForm(o))
            order << o->objectName();
    const QStringList expected = Ui_pelmora::centralStackingOrder();
    QCOMPARE(order.size(), expected.size());
    for (int i = 0; i < order.size(); ++i)
        QVERIFY2(order[i] == expected[i],
                 qPrintable(QString("position %1: %2, expected %3").arg(i).arg(order[i], expected[i])));
}

QTEST_MAIN(TestFormCensus)
#include "tst_form_census.moc"
