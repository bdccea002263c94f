// The cost of opening a theme file on a shown main window (read, check, store
// and apply, repaint included), and of the format reader alone. Two themes
// with different looks take turns, so every open really changes the look.
// The open of a file refused for its size or kind, which reads none of it
// (tst_themes counts the bytes). Last, the repaint of the window after opening
// the costliest themes the reader lets through, or a theme whose line asks
// for keys of 16000 px, every drop shadow on (tst_boundedcost checks that no
// widget changes size).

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
    void openRefused_data();
    void openRefused();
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

namespace {

// Opens a theme of the kind again and again on a shown window, the dialogs
// answering with the paths in turn, round and round.
void openRepeatedly(QStringList answers, bool keyboard)
{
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

} // namespace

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
    openRepeatedly(paths, keyboard);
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

void BenchThemes::openRefused_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<QString>("what");
    for (const bool keyboard : {true, false}) {
        for (const char *what : {"2 MiB", "directory"})
            QTest::addRow("%s, %s", keyboard ? "keyboard" : "paint", what) << keyboard << what;
    }
}

void BenchThemes::openRefused()
{
    QFETCH(bool, keyboard);
    QFETCH(QString, what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Refused.txt"));
    if (what == QLatin1String("directory")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(2 * 1024 * 1024));
    }
    openRepeatedly({path}, keyboard);
}

void BenchThemes::repaintAfterTheWorstTheme_data()
{
    QTest::addColumn<QString>("themes");
    QTest::addColumn<bool>("shadows");
    // What every theme open costs the repaint: it sets every drop shadow
    // transparent, and a widget with an effect paints through it.
    QTest::newRow("start look, shadows cleared") << "none" << false;
    QTest::newRow("worst themes") << "worst" << false;
    QTest::newRow("worst themes, every shadow on") << "worst" << true;
    // The line is refused and keeps the start look: a key of that size took
    // minutes a repaint in the shadows' blur.
    QTest::newRow("line 42 asking for 16000 px keys, every shadow on") << "16000 px keys" << true;
}

void BenchThemes::repaintAfterTheWorstTheme()
{
    QFETCH(QString, themes);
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
    const bool bigKeys = themes == QLatin1String("16000 px keys");
    // The dialogs answer with the paths in turn, round and round.
    QStringList answers = bigKeys ? QStringList{paths.at(0)} : paths;
    pelmora w;
    w.setFileDialogs(std::make_unique<ScriptedDialogs>(&answers, nullptr, ScriptedDialogs::RoundAndRound));
    if (bigKeys) {
        // The keyboard theme the window saves at start, its key background
        // asking for that size.
        w.saveKeyboard_Function();
        QFile file(paths.at(0));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        lines[41] = "background-color: red; min-width: 16000px; min-height: 16000px;";
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join('\n'));
    }
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (themes == QLatin1String("worst")) {
        w.openKeyboard_Function();
        w.openPaint_Function();
    } else if (bigKeys) {
        w.openKeyboard_Function();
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
