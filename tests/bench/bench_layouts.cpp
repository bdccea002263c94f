// The cost of the layout work the player waits for, on a shown main window:
// a built-in layout's load button, "Load Custom" with every cell filled, and
// one colour change of target 31 (which runs on every move in its dialog).

#include "forms/ui_makekeyboard.h"
#include "makekeyboard.h"
#include "pelmora.h"

#include <QColorDialog>
#include <QtTest>

class BenchLayouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void builtInLoad_data();
    void builtInLoad();
    void customLoad();
    void colourTarget31();

private:
    std::unique_ptr<pelmora> w;
};

void BenchLayouts::initTestCase()
{
    w = std::make_unique<pelmora>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->keyboardEditor->ensureBuilt();
    QCoreApplication::processEvents();
}

void BenchLayouts::cleanupTestCase()
{
    w.reset();
}

void BenchLayouts::builtInLoad_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("Russian") << 14;
    QTest::newRow("Urdu") << 20;
    QTest::newRow("Tibetan") << 17;
}

void BenchLayouts::builtInLoad()
{
    QFETCH(int, page);
    makeKeyboard *editor = w->keyboardEditor;
    editor->ui->select[page]->click();
    int other = page == 14 ? 6 : 14;
    // Alternate with another layout so every load changes the texts.
    QBENCHMARK {
        editor->ui->load[page]->click();
        editor->ui->select[other]->click();
        editor->ui->load[other]->click();
        editor->ui->select[page]->click();
    }
}

void BenchLayouts::customLoad()
{
    makeKeyboard *editor = w->keyboardEditor;
    editor->ui->select[4]->click();
    for (int k = 1; k <= 47; ++k)
        editor->ui->cell[k]->setText(QString(QChar('a' + k % 26)));
    bool upper = false;
    QBENCHMARK {
        editor->ui->cell[1]->setText(upper ? "A" : "b");
        upper = !upper;
        editor->ui->load[4]->click();
    }
}

void BenchLayouts::colourTarget31()
{
    QColorDialog &dialog = w->colorDialog(31);
    int step = 0;
    QBENCHMARK {
        dialog.setCurrentColor(QColor(step % 256, 40, 200, 255));
        ++step;
    }
}

QTEST_MAIN(BenchLayouts)
#include "bench_layouts.moc"
