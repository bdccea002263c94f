// The cost of opening a theme file on a shown main window (read, check, store
// and apply, repaint included), and of the format reader alone. Two themes
// with different looks take turns, so every open really changes the look.

#include "fakeseams.h"
#include "logic/themefiles.h"
#include "pelmora.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Answers every dialog with the next of its names, round and round.
class TurnDialogs : public FileDialogs
{
public:
    // The list is taken by value and moved into the member, so a caller can pass a temporary such
    // as `paths` without a second copy.
    explicit TurnDialogs(QStringList names) : names(std::move(names)) {}
    // Parent, caption, directory and filter are all ignored; the three dialog kinds draw from one
    // shared rotation, so mixing opens and saves still advances a single turn.
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return next();
    }
    QStringList openFileNames(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {next()};
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return next();
    }

private:
    // The counter only grows and the modulo picks the place: with two names, calls 1, 2 and 3
    // answer names[0], names[1] and names[0]. The list must not be empty, since the modulo divides
    // by its size.
    QString next() { return names.at(turn++ % names.size()); }
    QStringList names;
    int turn = 0;
};

} // namespace

class BenchThemes : public QObject
{
    Q_OBJECT

private slots:
    void openTheme_data();
    void openTheme();
    void readOnly_data() { openTheme_data(); }
    void readOnly();

private:
    // Saves two themes of `kind` with different looks into dir.
    QStringList saveTwoThemes(const QTemporaryDir &dir, bool keyboard);
};

// The dialogs answer in turn with One.txt, then Two.txt, so the first pass of the loop goes to
// One.txt and the second to Two.txt.
QStringList BenchThemes::saveTwoThemes(const QTemporaryDir &dir, bool keyboard)
{
    const QStringList paths = {dir.filePath(QStringLiteral("One.txt")),
                               dir.filePath(QStringLiteral("Two.txt"))};
    pelmora w;
    w.setFileDialogs(std::make_unique<TurnDialogs>(paths));
    for (int i = 0; i < 2; ++i) {
        // Pass 0 gives pink text on teal with the rainbow flags off; pass 1 gives yellow on navy
        // with them on. Every opened file therefore differs from the one before it.
        const QString colour = i ? QStringLiteral("color: yellow;") : QStringLiteral("color: pink;");
        w.upperColorCss = colour;
        w.lowerColorCss = colour;
        w.keyGradient.background.css = i ? QStringLiteral("background-color: navy;")
                                         : QStringLiteral("background-color: teal;");
        // The first 54 key backgrounds copy the gradient's background, so they change along with
        // it.
        for (int k = 0; k < 54; ++k)
            w.keyPaintBackgrounds[k] = w.keyGradient.background.css;
        for (QString &text : w.characterPaintTexts)
            text = colour;
        w.rainbowBackgroundOn = i;
        w.rainbowUppercaseOn = i;
        keyboard ? w.saveKeyboard_Function() : w.savePaint_Function();
    }
    // The paths come back in save order, and openTheme feeds them to its own TurnDialogs, so its
    // opens alternate One, Two, One and so on.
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
    // A second window is shown here, unlike the saving one, so that every open in the loop also
    // has a repaint to do.
    pelmora w;
    w.setFileDialogs(std::make_unique<TurnDialogs>(paths));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Flushes the first exposure's paint before timing starts, so the first measured run does not
    // pay for it.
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
    // The file is read once, outside the loop, so the measured cost is parsing alone and no disk
    // access.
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

QTEST_MAIN(BenchThemes)
#include "bench_themes.moc"
