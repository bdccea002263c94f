// Restyles in bulk: inside a RestyleBatch a shown widget takes its last sheet
// once, when the batch ends, and only when it differs from the sheet it holds.
// The window's bulk changes (presets, themes, key shape, colour dialogs) end
// with the same sheets on a shown window, where they are batched, as on one
// never shown, where every sheet is set at once.

#include "fakeseams.h"
#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "restyle.h"
#include "stylesnapshot.h"
#include "windowfixture.h"

#include <QColorDialog>
#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Counts the sheet sets a widget goes through.
class StyleChanges : public QObject
{
public:
    explicit StyleChanges(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
};

// A shown window with two labels, each holding a sheet.
struct ShownLabels
{
    ShownLabels()
    {
        a = new QLabel(QStringLiteral("a"), &window);
        b = new QLabel(QStringLiteral("b"), &window);
        a->setStyleSheet(QStringLiteral("color: red;"));
        b->setStyleSheet(QStringLiteral("color: red;"));
        window.show();
    }
    QWidget window;
    QLabel *a;
    QLabel *b;
};

} // namespace

using Change = std::function<void(pelmora &)>;
Q_DECLARE_METATYPE(Change)
using LabelsStep = std::function<void(ShownLabels &)>;
Q_DECLARE_METATYPE(LabelsStep)

class TestRestyle : public QObject
{
    Q_OBJECT

private slots:
    void eachWidgetTakesItsLastSheetOnce();
    void anUnchangedSheetIsNotSetAgain();
    void aDirectSetInTheBatch_data();
    void aDirectSetInTheBatch();
    void aParentsRestyleKeepsTheNote();
    void aWidgetNeverShownIsSetAtOnce();
    void nestedBatchesSetAtTheOutermostEnd();
    void aWidgetDeletedInTheBatchIsSkipped();
    void aBatchLeftToTheEventLoop_data();
    void aBatchLeftToTheEventLoop();
    void aLiveColourSetsEachKeyOnce();

    void shownAndHiddenWindowsEndAlike_data();
    void shownAndHiddenWindowsEndAlike();
};

void TestRestyle::eachWidgetTakesItsLastSheetOnce()
{
    ShownLabels l;
    StyleChanges changesOfA(l.a);
    {
        RestyleBatch batch;
        restyle(l.a, QStringLiteral("color: blue;"));
        restyle(l.b, QStringLiteral("color: green;"));
        restyle(l.a, QStringLiteral("color: black;"));
        // Noted only, until the batch ends.
        QCOMPARE(l.a->styleSheet(), QStringLiteral("color: red;"));
        QCOMPARE(changesOfA.count, 0);
    }
    QCOMPARE(l.a->styleSheet(), QStringLiteral("color: black;"));
    QCOMPARE(l.b->styleSheet(), QStringLiteral("color: green;"));
    QCOMPARE(changesOfA.count, 1);
    QCOMPARE(l.a->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TestRestyle::anUnchangedSheetIsNotSetAgain()
{
    ShownLabels l;
    StyleChanges changesOfA(l.a);
    {
        RestyleBatch batch;
        restyle(l.a, QStringLiteral("color: blue;"));
        restyle(l.a, QStringLiteral("color: red;"));
    }
    QCOMPARE(l.a->styleSheet(), QStringLiteral("color: red;"));
    QCOMPARE(changesOfA.count, 0);
    // Outside a batch as well.
    restyle(l.a, QStringLiteral("color: red;"));
    QCOMPARE(changesOfA.count, 0);
}

// A sheet set directly after the note stands; one set before it gives way.
void TestRestyle::aDirectSetInTheBatch_data()
{
    QTest::addColumn<bool>("directFirst");
    QTest::addColumn<QString>("direct");
    QTest::addColumn<QString>("expected");
    QTest::newRow("direct after the note") << false << "color: green;" << "color: green;";
    QTest::newRow("direct after, back to the old text") << false << "color: red;" << "color: red;";
    QTest::newRow("direct before the note") << true << "color: green;" << "color: blue;";
}

void TestRestyle::aDirectSetInTheBatch()
{
    QFETCH(bool, directFirst);
    QFETCH(QString, direct);
    QFETCH(QString, expected);
    ShownLabels l;
    {
        RestyleBatch batch;
        if (directFirst)
            l.a->setStyleSheet(direct);
        restyle(l.a, QStringLiteral("color: blue;"));
        if (!directFirst)
            l.a->setStyleSheet(QString(direct));
    }
    QCOMPARE(l.a->styleSheet(), expected);
}

void TestRestyle::aParentsRestyleKeepsTheNote()
{
    ShownLabels l;
    {
        RestyleBatch batch;
        restyle(l.a, QStringLiteral("color: blue;"));
        // Reaches the label as a style change, but leaves its own sheet.
        l.window.setStyleSheet(QStringLiteral("QLabel { font: 12pt; }"));
    }
    QCOMPARE(l.a->styleSheet(), QStringLiteral("color: blue;"));
}

void TestRestyle::aWidgetNeverShownIsSetAtOnce()
{
    QLabel hidden;
    RestyleBatch batch;
    restyle(&hidden, QStringLiteral("color: blue;"));
    QCOMPARE(hidden.styleSheet(), QStringLiteral("color: blue;"));
}

void TestRestyle::nestedBatchesSetAtTheOutermostEnd()
{
    ShownLabels l;
    {
        RestyleBatch outer;
        {
            RestyleBatch inner;
            restyle(l.a, QStringLiteral("color: blue;"));
        }
        QCOMPARE(l.a->styleSheet(), QStringLiteral("color: red;"));
        restyle(l.b, QStringLiteral("color: blue;"));
    }
    QCOMPARE(l.a->styleSheet(), QStringLiteral("color: blue;"));
    QCOMPARE(l.b->styleSheet(), QStringLiteral("color: blue;"));
    // The batch is closed: a restyle sets at once again.
    restyle(l.a, QStringLiteral("color: green;"));
    QCOMPARE(l.a->styleSheet(), QStringLiteral("color: green;"));
}

void TestRestyle::aWidgetDeletedInTheBatchIsSkipped()
{
    ShownLabels l;
    {
        RestyleBatch batch;
        restyle(l.a, QStringLiteral("color: blue;"));
        restyle(l.b, QStringLiteral("color: blue;"));
        delete l.a;
        // A new widget may take the same address.
        auto *c = new QLabel(&l.window);
        c->show();
        restyle(c, QStringLiteral("color: green;"));
        l.a = c;
    }
    QCOMPARE(l.a->styleSheet(), QStringLiteral("color: green;"));
    QCOMPARE(l.b->styleSheet(), QStringLiteral("color: blue;"));
}

// Two batches left to the event loop, one after the other, then a step: the
// notes wait until the loop turns or a batch that ends with its scope sets
// them, and a later sheet asked for in any way stands.
void TestRestyle::aBatchLeftToTheEventLoop_data()
{
    QTest::addColumn<LabelsStep>("then");
    QTest::addColumn<QString>("expectedA");
    QTest::addColumn<int>("setsOfA");
    QTest::newRow("the loop turns")
        << LabelsStep([](ShownLabels &) { QCoreApplication::processEvents(); })
        << "color: black;" << 1;
    QTest::newRow("a batch ends, no turn of the loop") << LabelsStep([](ShownLabels &l) {
        RestyleBatch batch;
        restyle(l.b, QStringLiteral("color: blue;"));
    }) << "color: black;" << 1;
    QTest::newRow("a restyle outside a batch") << LabelsStep([](ShownLabels &l) {
        restyle(l.a, QStringLiteral("color: green;"));
        QCoreApplication::processEvents();
    }) << "color: green;" << 1;
    QTest::newRow("a restyle back to the sheet it holds") << LabelsStep([](ShownLabels &l) {
        restyle(l.a, QStringLiteral("color: red;"));
        QCoreApplication::processEvents();
    }) << "color: red;" << 0;
    QTest::newRow("a direct set") << LabelsStep([](ShownLabels &l) {
        l.a->setStyleSheet(QStringLiteral("color: green;"));
        QCoreApplication::processEvents();
    }) << "color: green;" << 1;
    QTest::newRow("the widget deleted") << LabelsStep([](ShownLabels &l) {
        delete l.a;
        l.a = new QLabel(&l.window);
        l.a->show();
        QCoreApplication::processEvents();
    }) << "" << 0;
}

void TestRestyle::aBatchLeftToTheEventLoop()
{
    QFETCH(LabelsStep, then);
    QFETCH(QString, expectedA);
    QFETCH(int, setsOfA);
    ShownLabels l;
    StyleChanges changes(l.a);
    {
        RestyleBatch batch(RestyleBatch::UntilNextEvent);
        restyle(l.a, QStringLiteral("color: blue;"));
    }
    QCOMPARE(l.a->styleSheet(), QStringLiteral("color: red;"));
    QCOMPARE(changes.count, 0);
    {
        RestyleBatch batch(RestyleBatch::UntilNextEvent);
        restyle(l.a, QStringLiteral("color: black;"));
        restyle(l.b, QStringLiteral("color: blue;"));
    }
    then(l);
    const int sets = changes.count;
    QCOMPARE(l.a->styleSheet(), expectedA);
    QCOMPARE(sets, setsOfA);
    QCOMPARE(l.b->styleSheet(), QStringLiteral("color: blue;"));
    // Nothing is left to set.
    QCoreApplication::processEvents();
    QCOMPARE(l.a->styleSheet(), expectedA);
    QCOMPARE(changes.count, sets);
}

// A key colour with a new alpha comes as two live changes. On a shown window
// each key and cell background takes its final sheet once, by the time the
// window is painted, and the sheets are those a window never shown ends with.
void TestRestyle::aLiveColourSetsEachKeyOnce()
{
    auto run = [](bool shown, int *setsOfKey, int *setsOfCell) {
        pelmora w;
        if (shown) {
            w.show();
            if (!QTest::qWaitForWindowExposed(&w))
                qFatal("window not shown");
        }
        StyleChanges key(w.ui->bg[1]);
        StyleChanges cell(w.alphabetCellBgs.first());
        w.enableColor(3);
        QCoreApplication::processEvents();
        key.count = cell.count = 0;
        w.colorDialog(3).setCurrentColor(QColor(255, 128, 0, 200));
        QCoreApplication::processEvents();
        *setsOfKey = key.count;
        *setsOfCell = cell.count;
        return stylesnapshot::styleSnapshot(w);
    };
    int setsOfKey = 0;
    int setsOfCell = 0;
    const QMap<QString, QString> hidden = run(false, &setsOfKey, &setsOfCell);
    const QMap<QString, QString> shown = run(true, &setsOfKey, &setsOfCell);
    QCOMPARE(setsOfKey, 1);
    QCOMPARE(setsOfCell, 1);
    QCOMPARE(stylesnapshot::changedWidgets(hidden, shown), QStringList());
    QCOMPARE(shown.size(), hidden.size());
}

// Each change on a window never shown (every sheet set at once, as without
// batching) and on a shown one (batched): the named widgets end with the same
// sheets. The changes run twice with other looks between, so each reaches
// widgets whose sheets really change.
void TestRestyle::shownAndHiddenWindowsEndAlike_data()
{
    QTest::addColumn<Change>("change");
    auto presets = [](QStringList labels) {
        return Change([labels](pelmora &w) {
            for (const QString &label : labels)
                pressLabel(w, label);
        });
    };
    QTest::newRow("shadow presets") << presets({"shadowTheme1", "shadowTheme2", "shadowTheme3",
                                                "shadowTheme4", "shadowTheme1"});
    QTest::newRow("preset themes") << presets({"themePelm1", "themePelm3", "themePelm2",
                                               "themePelm1"});
    QTest::newRow("key shape") << Change([](pelmora &w) {
        w.ui->sliderKeyShape->setValue(1);
        pressLabel(w, QStringLiteral("shadowTheme2"));
        w.ui->sliderKeyShape->setValue(0);
        w.ui->sliderKeyShape->setValue(1);
    });
    auto colour = [](int target) {
        return Change([target](pelmora &w) {
            w.enableColor(target);
            QColorDialog &dialog = w.colorDialog(target);
            dialog.setCurrentColor(QColor(255, 128, 0, 200));
            dialog.setCurrentColor(QColor(20, 40, 200, 255));
            dialog.accept();
            w.enableColor(target);
            dialog.setCurrentColor(QColor(200, 0, 100, 255));
            dialog.reject();
        });
    };
    QTest::newRow("key colour") << colour(3);
    QTest::newRow("lower legend colour") << colour(2);
    QTest::newRow("upper legend colour") << colour(1);
    QTest::newRow("key gradient colour") << colour(14);
    QTest::newRow("done keys colour") << colour(11);
    QTest::newRow("theme opened") << Change([](pelmora &w) {
        pressLabel(w, QStringLiteral("shadowTheme2"));
        w.loadKeyboard();
        w.loadPaint1(w.rainbowFlagTexts());
    });
}

void TestRestyle::shownAndHiddenWindowsEndAlike()
{
    QFETCH(Change, change);
    auto run = [&change](bool shown) {
        VirtualClock clock;
        pelmora w;
        w.setScheduler(clock.handle());
        if (shown) {
            w.show();
            if (!QTest::qWaitForWindowExposed(&w))
                qFatal("window not shown");
        }
        // A Forward pass under way, with the gold on the next target.
        w.ui->rbForward_2->setChecked(true);
        for (int n = 0; n < 12; ++n)
            w.game.keyDone[n] = true;
        w.game.correctCount = 12;
        w.ui->leMatch->setText(w.keyChars.value(12));
        w.goldHighlightOn = true;
        change(w);
        return stylesnapshot::styleSnapshot(w);
    };
    const QMap<QString, QString> hidden = run(false);
    const QMap<QString, QString> shown = run(true);
    QCOMPARE(stylesnapshot::changedWidgets(hidden, shown), QStringList());
    QCOMPARE(shown.size(), hidden.size());
}

QTEST_MAIN(TestRestyle)
#include "tst_restyle.moc"
