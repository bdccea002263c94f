// The colour panel's Wallpaper tab keeps its gradient editor in a frame whose
// style sheet makes every control inside it transparent. Its sliders and its
// spin box must still look as the same controls on the other tabs (Fusion
// draws a control whose palette is transparent in black), and the frame
// stays see-through.

#include "windowfixture.h"

#include <QtTest>

namespace {

// The window shown with the colour panel open.
struct Window : TestWindow
{
    Window() : TestWindow(FakeClock | FakeSound | FakeDialogs)
    {
        w.show();
        w.showColorMadness();
    }

    bool shown() { return QTest::qWaitForWindowExposed(&w); }

    // What the window draws where the widget stands, on the colour tab (1..10).
    QImage onTab(int tab, QWidget *widget)
    {
        w.chooseColourTab(tab);
        QCoreApplication::processEvents();
        return w.grab(QRect(widget->mapTo(&w, QPoint(0, 0)), widget->size())).toImage();
    }
};

const int keysTab = 1;
const int wallpaperTab = 6;

} // namespace

class TestTransparentSheets : public QObject
{
    Q_OBJECT

private slots:
    void controlsLookAsOnTheOtherTabs_data();
    void controlsLookAsOnTheOtherTabs();
    void theFrameStaysSeeThrough();
};

void TestTransparentSheets::controlsLookAsOnTheOtherTabs_data()
{
    QTest::addColumn<QString>("wallpaper");
    QTest::addColumn<QString>("keys");
    QTest::newRow("shape slider") << "hoSlider7" << "hoSlider1";
    QTest::newRow("width slider") << "slider7" << "slider1";
    QTest::newRow("border width slider") << "sliderBorderWidth5" << "sliderBorderWidth1";
    QTest::newRow("border width spin box") << "spinBox5" << "spinBox1";
}

// Each control of the Wallpaper tab draws pixel for pixel as its twin on the
// Keys tab, at the same size and value.
void TestTransparentSheets::controlsLookAsOnTheOtherTabs()
{
    QFETCH(QString, wallpaper);
    QFETCH(QString, keys);
    Window window;
    QVERIFY(window.shown());
    QWidget *control = named(window.w, wallpaper);
    QWidget *twin = named(window.w, keys);
    // The spin boxes differ in width only.
    control->resize(twin->size());
    const QImage expected = window.onTab(keysTab, twin);
    const QImage seen = window.onTab(wallpaperTab, control);
    QVERIFY(control->isVisible());
    QCOMPARE(seen, expected);
}

// The frame shows what lies under it: a spot of it that holds no control
// looks the same with the frame hidden.
void TestTransparentSheets::theFrameStaysSeeThrough()
{
    Window window;
    QVERIFY(window.shown());
    QWidget *frame = window.w.ui->frameWallpaper;
    window.w.chooseColourTab(wallpaperTab);
    QCoreApplication::processEvents();
    const QPoint empty(300, 150);
    QCOMPARE(frame->childAt(empty), nullptr);
    const QRect spot(frame->mapTo(&window.w, empty), QSize(8, 8));
    const QImage with = window.w.grab(spot).toImage();
    frame->hide();
    QCOMPARE(window.w.grab(spot).toImage(), with);
}

QTEST_MAIN(TestTransparentSheets)
#include "tst_transparentsheets.moc"
