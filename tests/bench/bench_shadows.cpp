// The cost of the shadow and look changes on a shown main window, each with
// the repaint that follows: one shadow group, a preset or a theme, a key
// shape change. Every iteration makes two changes that undo each other, so
// no iteration finds the look already in place; the figure covers both
// (keyShapeChange alone times one change).

#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QtTest>

class BenchShadows : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        w = std::make_unique<pelmora>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::processEvents();
    }
    void cleanup() { w.reset(); }

    void shadowGroupOnAndOff_data()
    {
        QTest::addColumn<int>("group");
        QTest::newRow("lower legends (55)") << int(shadowrules::Group::LowerKey);
        QTest::newRow("Pelmora row (48)") << int(shadowrules::Group::Pelmora);
        QTest::newRow("Odd key backgrounds (29)") << int(shadowrules::Group::OddKeys);
        QTest::newRow("target text (2)") << int(shadowrules::Group::TargetText);
    }
    void shadowGroupOnAndOff()
    {
        QFETCH(int, group);
        QCheckBox *box = w->shadowControls(shadowrules::Group(group)).box;
        QBENCHMARK
        {
            box->click();
            QCoreApplication::processEvents();
            box->click();
            QCoreApplication::processEvents();
        }
    }

    // The same without the repaint: the procedure alone.
    void shadowGroupOnAndOffUnpainted_data() { shadowGroupOnAndOff_data(); }
    void shadowGroupOnAndOffUnpainted()
    {
        QFETCH(int, group);
        QCheckBox *box = w->shadowControls(shadowrules::Group(group)).box;
        QBENCHMARK
        {
            box->click();
            box->click();
        }
    }

    void presetPairs_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("shadow presets 1 and 2") << "shadowTheme1" << "shadowTheme2";
        QTest::newRow("shadow presets 3 and 4") << "shadowTheme3" << "shadowTheme4";
        QTest::newRow("themes 1 and 3") << "themePelm1" << "themePelm3";
        QTest::newRow("themes 2 and 1") << "themePelm2" << "themePelm1";
    }
    void presetPairs()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QBENCHMARK
        {
            pressLabel(*w, first);
            QCoreApplication::processEvents();
            pressLabel(*w, second);
            QCoreApplication::processEvents();
        }
    }

    void presetPairsUnpainted_data() { presetPairs_data(); }
    void presetPairsUnpainted()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QBENCHMARK
        {
            pressLabel(*w, first);
            pressLabel(*w, second);
        }
    }

    void keyShapeCircleAndBack()
    {
        QBENCHMARK
        {
            w->ui->sliderKeyShape->setValue(1);
            QCoreApplication::processEvents();
            w->ui->sliderKeyShape->setValue(0);
            QCoreApplication::processEvents();
        }
    }

    // One change, with its repaint: each iteration turns the keys to the
    // other shape.
    void keyShapeChange()
    {
        QSlider *shape = w->ui->sliderKeyShape;
        QBENCHMARK
        {
            shape->setValue(1 - shape->value());
            QCoreApplication::processEvents();
        }
    }

    // One frame of the Keys picture's GIF over shadowed keys: every key's
    // picture repaints, and with it the parts of the shadowed backgrounds
    // that reach under the pictures of their neighbours. One key is hovered,
    // so its picture is hidden and its stack repaints only in those parts.
    void keyGifFrame_data()
    {
        QTest::addColumn<bool>("round");
        QTest::newRow("square keys") << false;
        QTest::newRow("round keys") << true;
    }
    void keyGifFrame()
    {
        QFETCH(bool, round);
        pressLabel(*w, QStringLiteral("shadowTheme4"));
        w->ui->radioKeys->setChecked(true);
        w->movie(2);
        w->pictures().movie(PictureFace::Keys).setPaused(true);
        w->ui->sliderKeyShape->setValue(round ? 1 : 0);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w->ui->shield[8], &enter);
        QCoreApplication::processEvents();
        QBENCHMARK
        {
            w->pictures().movie(PictureFace::Keys).jumpToNextFrame();
            QCoreApplication::processEvents();
        }
    }

private:
    std::unique_ptr<pelmora> w;
};

QTEST_MAIN(BenchShadows)
#include "bench_shadows.moc"
