// The window's drop shadow and opacity effects keep their widget's picture
// between repaints. They must look exactly like the toolkit's own effects and
// never show a picture the widget has left behind: each case here draws the
// same scene twice, once with the kept effects and once with the toolkit's,
// and compares what reaches the screen (the window's backing store) and what
// grab() renders, pixel for pixel.

#include "effects.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <functional>

namespace {

const QString labelSheet = QStringLiteral(
    "color: navy; background-color: rgba(200, 220, 240, 200); border-radius: 6px;");

// A window with a box holding the label under test and a neighbour that
// lies in the label's shadow.
struct Scene
{
    QWidget window;
    QWidget *box;
    QLabel *label;
    QLabel *neighbour;

    Scene(const QString &kind, bool kept, const QPoint &at)
    {
        window.setGeometry(QRect(at, QSize(200, 120)));
        window.setStyleSheet(QStringLiteral("background-color: #e0e0c0;"));
        box = new QWidget(&window);
        box->setGeometry(10, 10, 180, 100);
        QFont font = box->font();
        font.setPixelSize(22);
        box->setFont(font);
        neighbour = new QLabel(QStringLiteral("n"), box);
        neighbour->setGeometry(60, 40, 40, 40);
        label = new QLabel(QStringLiteral("Ab"), box);
        label->setGeometry(20, 20, 50, 40);
        label->setStyleSheet(labelSheet);
        label->setAlignment(Qt::AlignCenter);
        if (kind == QLatin1String("shadow")) {
            QGraphicsDropShadowEffect *e = kept ? new CachedDropShadowEffect(label, &window)
                                                : new QGraphicsDropShadowEffect(&window);
            e->setColor(QColor(20, 40, 160, 200));
            e->setOffset(5, 4);
            e->setBlurRadius(6);
            label->setGraphicsEffect(e);
        } else {
            QGraphicsOpacityEffect *e = kept ? new CachedOpacityEffect(label, &window)
                                             : new QGraphicsOpacityEffect(&window);
            e->setOpacity(0.5);
            label->setGraphicsEffect(e);
        }
    }

    QGraphicsDropShadowEffect *shadow()
    {
        return qobject_cast<QGraphicsDropShadowEffect *>(label->graphicsEffect());
    }
    QGraphicsOpacityEffect *fade()
    {
        return qobject_cast<QGraphicsOpacityEffect *>(label->graphicsEffect());
    }

    bool show()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        QCoreApplication::processEvents();
        return true;
    }

    // What the window shows.
    QImage screen()
    {
        QCoreApplication::processEvents();
        return window.screen()->grabWindow(window.winId()).toImage();
    }
    QImage grabbed() { return window.grab().toImage(); }
};

// The largest difference of a colour channel between two pictures of one size.
int difference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return most;
}

using Change = std::function<void(Scene &)>;

const QMap<QString, Change> &changes()
{
    static const QMap<QString, Change> table = {
        {"text", [](Scene &s) { s.label->setText(QStringLiteral("Wq")); }},
        {"style sheet",
         [](Scene &s) {
             s.label->setStyleSheet(QStringLiteral("color: darkred; background-color: "
                                                   "rgba(250, 230, 90, 230); border-radius: 2px;"));
         }},
        {"style sheet of its box",
         [](Scene &s) { s.box->setStyleSheet(QStringLiteral("QLabel { font-size: 12px; }")); }},
        {"resize", [](Scene &s) { s.label->resize(70, 30); }},
        {"move", [](Scene &s) { s.label->move(27, 13); }},
        {"text while hidden",
         [](Scene &s) {
             s.label->hide();
             s.label->setText(QStringLiteral("Wq"));
             s.label->show();
         }},
        {"text while its box is hidden",
         [](Scene &s) {
             s.box->hide();
             s.label->setText(QStringLiteral("Wq"));
             s.box->show();
         }},
        {"text while the window is hidden",
         [](Scene &s) {
             s.window.hide();
             s.label->setText(QStringLiteral("Wq"));
             s.show();
         }},
        {"text while its box holds its updates",
         [](Scene &s) {
             s.box->setUpdatesEnabled(false);
             s.label->setText(QStringLiteral("Wq"));
             s.box->setUpdatesEnabled(true);
         }},
        {"shadow colour", [](Scene &s) { s.shadow()->setColor(QColor(200, 0, 0, 120)); }},
        {"shadow offset", [](Scene &s) { s.shadow()->setOffset(-3, 6); }},
        {"shadow blur radius", [](Scene &s) { s.shadow()->setBlurRadius(2); }},
        {"shadow turned transparent", [](Scene &s) { s.shadow()->setColor(Qt::transparent); }},
        {"opacity", [](Scene &s) { s.fade()->setOpacity(0.2); }},
        {"opacity mask",
         [](Scene &s) {
             QLinearGradient mask(0, 0, 50, 0);
             mask.setColorAt(0, Qt::black);
             mask.setColorAt(1, Qt::transparent);
             s.fade()->setOpacityMask(mask);
         }},
    };
    return table;
}

} // namespace

class TestEffects : public QObject
{
    Q_OBJECT

private slots:
    void sameLookAsTheToolkit_data();
    void sameLookAsTheToolkit();
    void changeUnderAKeptPicture_data();
    void changeUnderAKeptPicture();
    void grabWhileUpdatesAreHeld_data();
    void grabWhileUpdatesAreHeld();
    void neighbourRepaintKeepsThePicture_data();
    void neighbourRepaintKeepsThePicture();
    void repaintsOnBothSidesKeepTheLabelAbove_data();
    void repaintsOnBothSidesKeepTheLabelAbove();
};

void TestEffects::sameLookAsTheToolkit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<qreal>("blur");
    QTest::addColumn<qreal>("opacity");
    // A transparent shadow draws its widget directly, as if it had no effect;
    // the toolkit's goes through a picture and comes out a level or two
    // apart on the edges of the letters.
    QTest::addColumn<int>("tolerance");
    const QColor grey(63, 63, 63, 180);
    const QColor red(Qt::red);
    const QColor transparent(Qt::transparent);
    QTest::newRow("shadow, grey, blurred") << "shadow" << grey << QPointF(4, 4) << 1.0 << 1.0 << 0;
    QTest::newRow("shadow, wide blur") << "shadow" << red << QPointF(-3, 2) << 9.0 << 1.0 << 0;
    QTest::newRow("shadow, no blur") << "shadow" << grey << QPointF(2, 2) << 0.0 << 1.0 << 0;
    QTest::newRow("shadow, no blur, no offset") << "shadow" << grey << QPointF() << 0.0 << 1.0 << 0;
    QTest::newRow("shadow, transparent")
        << "shadow" << transparent << QPointF(4, 4) << 1.0 << 1.0 << 2;
    QTest::newRow("opacity 0") << "opacity" << QColor() << QPointF() << 0.0 << 0.0 << 0;
    QTest::newRow("opacity 0.001") << "opacity" << QColor() << QPointF() << 0.0 << 0.001 << 0;
    QTest::newRow("opacity 0.003") << "opacity" << QColor() << QPointF() << 0.0 << 0.003 << 0;
    QTest::newRow("opacity 0.5") << "opacity" << QColor() << QPointF() << 0.0 << 0.5 << 0;
    QTest::newRow("opacity 0.999") << "opacity" << QColor() << QPointF() << 0.0 << 0.999 << 0;
    QTest::newRow("opacity 1") << "opacity" << QColor() << QPointF() << 0.0 << 1.0 << 0;
}

void TestEffects::sameLookAsTheToolkit()
{
    QFETCH(QString, kind);
    QFETCH(QColor, colour);
    QFETCH(QPointF, offset);
    QFETCH(qreal, blur);
    QFETCH(qreal, opacity);
    QFETCH(int, tolerance);
    Scene kept(kind, true, {0, 0});
    Scene plain(kind, false, {300, 0});
    Scene bare(kind, false, {0, 200});
    bare.label->setGraphicsEffect(nullptr);
    QVERIFY(bare.show());
    for (Scene *s : {&kept, &plain}) {
        if (kind == QLatin1String("shadow")) {
            s->shadow()->setColor(colour);
            s->shadow()->setOffset(offset);
            s->shadow()->setBlurRadius(blur);
        } else {
            s->fade()->setOpacity(opacity);
        }
        QVERIFY(s->show());
    }
    // Twice: the first draw makes the picture, the second draws from it.
    for (int pass = 0; pass < 2; ++pass) {
        kept.neighbour->update();
        plain.neighbour->update();
        if (tolerance) {
            QCOMPARE(kept.screen(), bare.screen());
            QVERIFY(difference(kept.screen(), plain.screen()) <= tolerance);
            QVERIFY(difference(kept.grabbed(), plain.grabbed()) <= tolerance);
        } else {
            QCOMPARE(kept.screen(), plain.screen());
            QCOMPARE(kept.grabbed(), plain.grabbed());
        }
    }
}

void TestEffects::changeUnderAKeptPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("change");
    for (const QString &change : changes().keys()) {
        if (change.startsWith(QLatin1String("shadow")))
            QTest::newRow(qPrintable(change)) << "shadow" << change;
        else if (change.startsWith(QLatin1String("opacity")))
            QTest::newRow(qPrintable(change)) << "opacity" << change;
        else {
            QTest::newRow(qPrintable("shadow: " + change)) << "shadow" << change;
            QTest::newRow(qPrintable("opacity: " + change)) << "opacity" << change;
        }
    }
}

void TestEffects::changeUnderAKeptPicture()
{
    QFETCH(QString, kind);
    QFETCH(QString, change);
    Scene kept(kind, true, {0, 0});
    Scene plain(kind, false, {300, 0});
    QVERIFY(kept.show());
    QVERIFY(plain.show());
    // The picture is made and then drawn again for a neighbour.
    kept.neighbour->update();
    const QImage before = kept.screen();
    QCOMPARE(before, plain.screen());
    kept.grabbed();

    changes()[change](kept);
    changes()[change](plain);
    const QImage after = kept.screen();
    QVERIFY2(after != before, "the change does not show");
    // A shadow turned transparent draws its widget directly (see above).
    const bool direct = kept.shadow() && kept.shadow()->color().alpha() == 0;
    const int tolerance = direct ? 2 : 0;
    QVERIFY(difference(after, plain.screen()) <= tolerance);
    // Repaints that do not touch the label itself draw what it is now.
    for (Scene *s : {&kept, &plain})
        s->neighbour->update();
    QVERIFY(difference(kept.screen(), plain.screen()) <= tolerance);
    for (Scene *s : {&kept, &plain})
        s->window.repaint();
    QVERIFY(difference(kept.screen(), plain.screen()) <= tolerance);
    QVERIFY(difference(kept.grabbed(), plain.grabbed()) <= tolerance);
}

void TestEffects::grabWhileUpdatesAreHeld_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("hold");
    for (const char *kind : {"shadow", "opacity"}) {
        for (const char *hold : {"window never shown", "window hidden", "box hidden",
                                 "label hidden", "box holds its updates",
                                 "label holds its updates"})
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(kind, hold))) << kind << hold;
    }
}

// While a widget's updates go nowhere (it or its window is hidden, or its
// updates are held) a grab of it still draws what it is now, never the
// picture it had.
void TestEffects::grabWhileUpdatesAreHeld()
{
    QFETCH(QString, kind);
    QFETCH(QString, hold);
    Scene kept(kind, true, {0, 0});
    Scene plain(kind, false, {300, 0});
    for (Scene *s : {&kept, &plain}) {
        if (hold != QLatin1String("window never shown"))
            QVERIFY(s->show());
        s->box->grab();
        s->box->grab();
        if (hold == QLatin1String("window hidden"))
            s->window.hide();
        else if (hold == QLatin1String("box hidden"))
            s->box->hide();
        else if (hold == QLatin1String("label hidden"))
            s->label->hide();
        else if (hold == QLatin1String("box holds its updates"))
            s->box->setUpdatesEnabled(false);
        else if (hold == QLatin1String("label holds its updates"))
            s->label->setUpdatesEnabled(false);
    }
    // A hidden label, or one whose updates are held, is left out of its
    // box's picture: it is grabbed alone.
    const bool alone =
        hold == QLatin1String("label hidden") || hold.contains(QLatin1String("holds"));
    const auto grabbed = [&](Scene &s) { return (alone ? s.label : s.box)->grab().toImage(); };
    const QImage before = grabbed(kept);
    for (Scene *s : {&kept, &plain})
        s->label->setText(QStringLiteral("Wq"));
    const QImage after = grabbed(kept);
    QVERIFY(after != before);
    QCOMPARE(after, grabbed(plain));
}

void TestEffects::neighbourRepaintKeepsThePicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("shadow") << "shadow";
    QTest::newRow("opacity") << "opacity";
}

// The point of keeping the picture: a repaint that only passes over the
// label does not draw the label again.
void TestEffects::neighbourRepaintKeepsThePicture()
{
    QFETCH(QString, kind);
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    };
    Scene kept(kind, true, {0, 0});
    QVERIFY(kept.show());
    PaintCounter counter;
    kept.label->installEventFilter(&counter);
    kept.neighbour->update();
    kept.screen();
    kept.window.repaint();
    QCOMPARE(counter.paints, 0);
    kept.label->setText(QStringLiteral("Wq"));
    kept.screen();
    QCOMPARE(counter.paints, 1);
}

void TestEffects::repaintsOnBothSidesKeepTheLabelAbove_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qreal>("level"); // the shadow's alpha, or the opacity
    QTest::newRow("shadow") << "shadow" << 200.0;
    QTest::newRow("shadow, transparent") << "shadow" << 0.0;
    QTest::newRow("opacity 0.5") << "opacity" << 0.5;
    QTest::newRow("opacity 1") << "opacity" << 1.0;
    QTest::newRow("opacity mask") << "opacity mask" << 0.5;
}

// The window repaints the neighbours on both sides of the label at once: the
// label, which reaches into both, is drawn again only where they are, so the
// label above it, which nothing repaints, stays whole.
void TestEffects::repaintsOnBothSidesKeepTheLabelAbove()
{
    QFETCH(QString, kind);
    QFETCH(qreal, level);
    Scene s(kind.startsWith(QLatin1String("shadow")) ? "shadow" : "opacity", true, {0, 0});
    s.label->setStyleSheet(QStringLiteral("background-color: rgb(250, 230, 90);"));
    s.label->setGeometry(40, 20, 60, 50);
    s.neighbour->setGeometry(20, 30, 22, 30);
    auto *other = new QLabel(QStringLiteral("o"), s.box);
    other->setGeometry(98, 30, 22, 30);
    auto *above = new QLabel(QStringLiteral("Wq"), s.box);
    above->setStyleSheet(QStringLiteral("color: darkred;"));
    above->setGeometry(50, 25, 40, 40);
    if (s.shadow()) {
        s.shadow()->setOffset(6, 6);
        s.shadow()->setColor(QColor(20, 40, 160, int(level)));
    } else {
        s.fade()->setOpacity(level);
        if (kind == QLatin1String("opacity mask")) {
            QLinearGradient mask(0, 0, 60, 0);
            mask.setColorAt(0, Qt::black);
            mask.setColorAt(1, QColor(0, 0, 0, 60));
            s.fade()->setOpacityMask(mask);
        }
    }
    QVERIFY(s.show());
    const QImage fresh = s.grabbed();
    s.neighbour->update();
    other->update();
    QCOMPARE(s.screen(), fresh);
    // And again, now that the effect draws from its kept picture.
    s.neighbour->update();
    other->update();
    QCOMPARE(s.screen(), fresh);
}

QTEST_MAIN(TestEffects)
#include "tst_effects.moc"
