// A default settings file at the largest size read, with one costly line: the
// program starts as main starts it, and only the line's cut reaches the
// screen, on the start window and on the main window built behind it.

#include "forms/ui_openingwindow.h"
#include "longlinefiles.h"
#include "openingwindow.h"
#include "pelmora.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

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

} // namespace

class TestBoundedCost : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheCutReachesTheScreen_data();
    void onlyTheCutReachesTheScreen();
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
    QTest::newRow("first line: letters under combining accents")
        << ll::hugeFirstLine(ll::combiningAccents(), "Mix") << accents
        << accents.left(settingsfile::MaxLineLength) << accents.left(settingsfile::MaxLineLength);
    QTest::newRow("first line: right-to-left mix")
        << ll::hugeFirstLine(ll::rightToLeftMix(), "Mix") << mix
        << mix.left(settingsfile::MaxLineLength) << mix.left(settingsfile::MaxLineLength);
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
    QCOMPARE(bytes.size(), int(settingsfile::MaxFileSize));
    writeBytes(QStringLiteral("default settings.txt"), bytes);

    const QString pastTheCut = line.left(settingsfile::MaxLineLength + 1);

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

QTEST_MAIN(TestBoundedCost)
#include "tst_boundedcost.moc"
