// The cost of opening a theme file on a shown main window (read, check, store
// and apply, repaint included), and of the format reader alone. Two themes
// with different looks take turns, so every open really changes the look.
// Last, the repaint of the window after opening the costliest themes the
// reader lets through, every drop shadow on.

#include "fakeseams.h"
#include "forms/ui_pelmora.h"
#include "logic/themefiles.h"
#include "pelmora.h"
#include "worsttheme.h"

#include <QTemporaryDir>
#include <QtTest>

class BenchThemes : public QObject
{
    Q_OBJECT

private slots:
    void openTheme_data();
    void openTheme();
    void readOnly_data() { openTheme_data(); }
    void readOnly();
    void repaintAfterTheWorstTheme_data();
    void repaintAfterTheWorstTheme();

private:
    // Saves two themes of `kind` with different looks into dir.
    QStringList saveTwoThemes(const QTemporaryDir &dir, bool keyboard);
};

QStringList BenchThemes::saveTwoThemes(const QTemporaryDir &dir, bool keyboard)
{
    const QStringList paths = {dir.filePath(QStringLiteral("One.txt")),
                               dir.filePath(QStringLiteral("Two.txt"))};
    // The dialogs answer with the paths in turn, round and round.
    QStringList answers = paths;
    pelmora w;
    w.setFileDialogs(std::make_unique<ScriptedDialogs>(&answers, nullptr, ScriptedDialogs::RoundAndRound));
    for (int i = 0; i < 2; ++i) {
        const QString colour = i ? QStringLiteral("color: yellow;") : QStringLiteral("color: pink;");
        w.upperColorCss = colour;
        w.lowerColorCss = colour;
        w.keyGradient.background.css = i ? QStringLiteral("background-color: navy;")
                                         : QStringLiteral("background-color: teal;");
        for (int k = 0; k < 54; ++k)
            w.keyPaintBackgrounds[k] = w.keyGradient.background.css;
        for (QString &text : w.characterPaintTexts)
            text = colour;
        w.rainbowBackgroundOn = i;
        w.rainbowUppercaseOn = i;
        keyboard ? w.saveKeyboard_Function() : w.savePaint_Function();
    }
    return paths;
}

void BenchThemes::openTheme_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("keyboard") << true;
    QTest::newRow("paint") << false;
}

void BenchThemes::openTheme()
{
    QFETCH(bool, keyboard);
    QTemporaryDir dir;
    const QStringList paths = saveTwoThemes(dir, keyboard);
    // The dialogs answer with the paths in turn, round and round.
    QStringList answers = paths;
    pelmora w;
    w.setFileDialogs(std::make_unique<ScriptedDialogs>(&answers, nullptr, ScriptedDialogs::RoundAndRound));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        keyboard ? w.openKeyboard_Function() : w.openPaint_Function();
        QCoreApplication::processEvents();
    }
}

void BenchThemes::readOnly()
{
    QFETCH(bool, keyboard);
    QTemporaryDir dir;
    const QStringList paths = saveTwoThemes(dir, keyboard);
    QFile file(paths.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto kind = keyboard ? themefiles::Kind::Keyboard : themefiles::Kind::Paint;
    QBENCHMARK
    {
        const themefiles::ReadResult read = themefiles::readTheme(kind, bytes);
        QCOMPARE(read.verdict, themefiles::Verdict::Read);
    }
}

void BenchThemes::repaintAfterTheWorstTheme_data()
{
    QTest::addColumn<bool>("worst");
    QTest::addColumn<bool>("shadows");
    // What every theme open costs the repaint: it sets every drop shadow
    // transparent, and a widget with an effect paints through it.
    QTest::newRow("start look, shadows cleared") << false << false;
    QTest::newRow("worst themes") << true << false;
    QTest::newRow("worst themes, every shadow on") << true << true;
}

void BenchThemes::repaintAfterTheWorstTheme()
{
    QFETCH(bool, worst);
    QFETCH(bool, shadows);
    QTemporaryDir dir;
    const QStringList paths = {dir.filePath(QStringLiteral("Keyboard.txt")),
                               dir.filePath(QStringLiteral("Paint.txt"))};
    const themefiles::Kind kinds[] = {themefiles::Kind::Keyboard, themefiles::Kind::Paint};
    for (int i = 0; i < 2; ++i) {
        QFile file(paths.at(i));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = worsttheme::file(kinds[i]);
        file.write(bytes);
        // The reader takes every line: this is what a player can open.
        const themefiles::ReadResult read = themefiles::readTheme(kinds[i], bytes);
        for (const std::optional<QString> &line : read.lines)
            QVERIFY(line.has_value());
    }
    // The dialogs answer with the paths in turn, round and round.
    QStringList answers = paths;
    pelmora w;
    w.setFileDialogs(std::make_unique<ScriptedDialogs>(&answers, nullptr, ScriptedDialogs::RoundAndRound));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (worst) {
        w.openKeyboard_Function();
        w.openPaint_Function();
    } else {
        w.shadowThClear();
    }
    if (shadows) {
        Ui_pelmora &ui = *w.ui;
        for (ShadowGroup *group : {&ui.shadowEng, &ui.shadowDevKey, &ui.shadowDevLowKey, &ui.shadowOdd,
                                   &ui.shadowEven, &ui.shadowDevAbc, &ui.shadowDevLowAbc, &ui.shadowAbc,
                                   &ui.shadowLowAbc, &ui.shadowGpText, &ui.shadowGpBg,
                                   &ui.shadowGpText_2, &ui.shadowGpBg_2})
            group->box->click();
    }
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        w.repaint();
    }
}

QTEST_MAIN(BenchThemes)
#include "bench_themes.moc"
