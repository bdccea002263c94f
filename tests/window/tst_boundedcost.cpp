// A default settings file at the largest size read, with one costly line: the
// program starts as main starts it, and only the line's cut reaches the
// screen, on the start window and on the main window built behind it. And
// theme files asking for costly looks: no widget takes another size, so a
// repaint through the drop shadows covers no more than the form's own
// (tests/bench/bench_themes times it).

#include "forms/ui_openingwindow.h"
#include "forms/ui_pelmora.h"
#include "logic/names.h"
#include "logic/themefiles.h"
#include "longlinefiles.h"
#include "openingwindow.h"
#include "pelmora.h"
#include "windowfixture.h"
#include "worsttheme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Every text a widget of the program shows: labels, buttons, fields, window
// titles and tool tips.
QStringList shownTexts()
{
    QStringList texts;
    for (QWidget *widget : QApplication::allWidgets()) {
        texts << widget->windowTitle() << widget->toolTip();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->text();
    }
    return texts;
}

// Where every widget a repaint of the window paints lies, and its size.
QHash<QWidget *, QRect> geometries(QWidget &window)
{
    QHash<QWidget *, QRect> rects;
    rects.insert(&window, window.geometry());
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->window() == &window && widget->isVisible())
            rects.insert(widget, widget->geometry());
    }
    return rects;
}

// The widgets that moved, changed size, came or went since `before`.
QStringList changedGeometries(const QHash<QWidget *, QRect> &before, QWidget &window)
{
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const QHash<QWidget *, QRect> now = geometries(window);
    QStringList changes;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const QString name = it.key()->objectName();
        if (!before.contains(it.key()))
            changes << name + QStringLiteral(" shown at ") + text(it.value());
        else if (before.value(it.key()) != it.value())
            changes << name + QLatin1Char(' ') + text(before.value(it.key())) + QStringLiteral(" -> ")
                           + text(it.value());
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!now.contains(it.key()))
            changes << it.key()->objectName() + QStringLiteral(" hidden");
    }
    changes.sort();
    return changes;
}

} // namespace

class TestBoundedCost : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheCutReachesTheScreen_data();
    void onlyTheCutReachesTheScreen();
    void costlyThemeKeepsEverySize_data();
    void costlyThemeKeepsEverySize();
};

void TestBoundedCost::onlyTheCutReachesTheScreen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");      // the costly line, whole
    QTest::addColumn<QString>("startName"); // what the start window shows at once
    QTest::addColumn<QString>("builtName"); // ...and once the main window is built

    namespace ll = longlinefiles;
    const QString accents = ll::repeated(ll::combiningAccents(), ll::firstLineUnits("Mix"));
    const QString mix = ll::repeated(ll::rightToLeftMix(), ll::firstLineUnits("Mix"));
    // A first line that names no layout loads none: the start window and
    // the row name the layout in use, and nothing of the line shows.
    QTest::newRow("first line: letters under combining accents")
        << ll::hugeFirstLine(ll::combiningAccents(), "Mix") << accents << "Dayi" << "Dayi";
    QTest::newRow("first line: right-to-left mix")
        << ll::hugeFirstLine(ll::rightToLeftMix(), "Mix") << mix << "Dayi" << "Dayi";
    // Loading "Custom" names the row after the editor's name field, and the
    // start window says so from its first paint.
    QTest::newRow("custom name: letters under combining accents")
        << ll::hugeSecondLine(ll::combiningAccents())
        << ll::repeated(ll::combiningAccents(), ll::firstLineUnits("Custom")) << "Awesome Mix 1"
        << "Awesome Mix 1";
}

void TestBoundedCost::onlyTheCutReachesTheScreen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    QFETCH(QString, startName);
    QFETCH(QString, builtName);
    QCOMPARE(bytes.size(), int(settingsfile::maxFileBytes));
    writeBytes(QStringLiteral("default settings.txt"), bytes);

    // The shortest text that goes past the cut as the cut is shown.
    const QString pastTheCut = names::plainName(line).left(
        names::plainName(line.left(settingsfile::maxLineLength)).size() + 1);

    pelmora w(nullptr, pelmora::StartUp::StartWindowFirst);
    QVERIFY(QTest::qWaitForWindowExposed(w.openingWin));
    QLabel *defaultLine = w.openingWin->ui->currentDefaultKeybaord;
    QCOMPARE(defaultLine->text(), startName);
    QVERIFY(!w.openingWin->grab().isNull());

    // The main window built behind it takes the names from the same file.
    w.finishBuilding();
    QCoreApplication::processEvents();
    QCOMPARE(defaultLine->text(), builtName);
    QCOMPARE(w.pelmoraLayoutName, builtName);
    QCOMPARE(w.colorDialogTitles[31], builtName + QStringLiteral(" Keypress Color"));
    QVERIFY(!w.openingWin->grab().isNull());
    for (const QString &text : shownTexts())
        QVERIFY2(!text.contains(pastTheCut), qPrintable(text.left(80)));
    for (const QString &title : w.colorDialogTitles)
        QVERIFY(!title.contains(pastTheCut));
}

void TestBoundedCost::costlyThemeKeepsEverySize_data()
{
    QTest::addColumn<QByteArray>("keyboard"); // empty: saved at start, then line 42 edited
    QTest::addColumn<QByteArray>("paint");
    // Unguarded, the keys took this size and each repaint after this took
    // minutes in the drop shadows' blur.
    QTest::newRow("a saved theme whose line 42 asks for 16000 px keys") << QByteArray() << QByteArray();
    QTest::newRow("the costliest values the reader lets through")
        << worsttheme::file(themefiles::Kind::Keyboard) << worsttheme::file(themefiles::Kind::Paint);
}

void TestBoundedCost::costlyThemeKeepsEverySize()
{
    QFETCH(QByteArray, keyboard);
    QFETCH(QByteArray, paint);
    TestWindow t(FakeDialogs);
    pelmora &w = t.w;
    if (keyboard.isEmpty()) {
        t.answers << QStringLiteral("keyboard.txt");
        w.saveKeyboard_Function();
        QFile file(QStringLiteral("keyboard.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        lines[41] = "background-color: red; min-width: 16000px; min-height: 16000px;";
        keyboard = lines.join('\n');
    }
    writeBytes(QStringLiteral("keyboard.txt"), keyboard);
    writeBytes(QStringLiteral("paint.txt"), paint);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    const QHash<QWidget *, QRect> sizes = geometries(w);
    t.answers << QStringLiteral("keyboard.txt");
    w.openKeyboard_Function();
    if (!paint.isEmpty()) {
        t.answers << QStringLiteral("paint.txt");
        w.openPaint_Function();
    }
    // Every widget where the form put it, at the form's size: checked before
    // anything paints, which would take minutes otherwise.
    QStringList changed = changedGeometries(sizes, w);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.mid(0, 3).join(QStringLiteral("; "))));

    // Every drop shadow on, and a repaint through them all.
    Ui_pelmora &ui = *w.ui;
    for (ShadowGroup *group : {&ui.shadowEng, &ui.shadowDevKey, &ui.shadowDevLowKey, &ui.shadowOdd,
                               &ui.shadowEven, &ui.shadowDevAbc, &ui.shadowDevLowAbc, &ui.shadowAbc,
                               &ui.shadowLowAbc, &ui.shadowGpText, &ui.shadowGpBg, &ui.shadowGpText_2,
                               &ui.shadowGpBg_2})
        group->box->click();
    QCoreApplication::processEvents();
    changed = changedGeometries(sizes, w);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.mid(0, 3).join(QStringLiteral("; "))));
    w.repaint();
}

QTEST_MAIN(TestBoundedCost)
#include "tst_boundedcost.moc"
