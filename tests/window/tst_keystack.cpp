// A key, a special key or an Alphabet Bar cell is a stack of labels: a
// background, often with a drop shadow, and the legends, captions and Pelmora
// label above it. What reaches the screen (the window's backing store) after
// the widgets around a stack repaint without it (the pictures of the other
// keys at each frame of their GIF, the backgrounds of the other keys or cells)
// must be what a fresh render of the window shows: the background of a stack
// never covers the layers above it, nor is a shadow drawn twice.

#include "windowfixture.h"

#include <QScreen>
#include <QtTest>

namespace {

const int hKey = 8;       // the H key, in the middle of the home row
const int hCharacter = 8; // the Alphabet Bar cell of "h"

// The shown window with a key shape and a shadow preset.
struct Window : TestWindow
{
    Window(bool round, int preset) : TestWindow(FakeClock | FakeSound | FakeDialogs)
    {
        w.show();
        QTest::mouseMove(&w, QPoint(5, 5));
        switch (preset) {
        case 1: w.shadowTh1(); break;
        case 2: w.shadowTh2(); break;
        case 3: w.shadowTh3(); break;
        case 4: w.shadowTh4(); break;
        default: break;
        }
        if (round)
            ui()->sliderKeyShape->setValue(1);
    }

    bool shown() { return QTest::qWaitForWindowExposed(&w); }

    // The Cat Walk GIF in the Keys slot, held, so that the test decides when
    // a frame comes.
    void showKeyPictures()
    {
        ui()->radioKeys->setChecked(true);
        w.movie(2);
        w.pictures().movie(PictureFace::Keys).setPaused(true);
    }

    void pointer(int key, QEvent::Type type)
    {
        QEvent event(type);
        QCoreApplication::sendEvent(ui()->shield[key], &event);
    }

    // What the window shows now of an area of it.
    QImage screen(const QRect &area)
    {
        QCoreApplication::processEvents();
        return w.screen()
            ->grabWindow(w.winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // What a fresh render of the window draws there.
    QImage fresh(const QRect &area)
    {
        return w.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// One stack: its background, the layers above it that show what it is, and
// the backgrounds of its kind around it.
struct Stack
{
    QWidget *background;
    QList<QWidget *> above;
    QList<QWidget *> others;
};

Stack stackOf(pelmora &w, const QString &kind)
{
    Ui_pelmora *ui = w.ui;
    if (kind == QLatin1String("cell")) {
        Stack s{ui->rbg[hCharacter], {ui->r[hCharacter]}, {}};
        for (QLabel *cell : qAsConst(w.alphabetCellBgs)) {
            if (cell != s.background)
                s.others << cell;
        }
        return s;
    }
    Stack s = kind == QLatin1String("special key")
                  ? Stack{ui->bgCapsLock, {ui->labelCapsLock}, {}}
                  : Stack{ui->bg[hKey],
                          {ui->r_2[charmap::lowerCharacterOfKey(hKey)],
                           ui->r_2[charmap::upperCharacterOfKey(hKey)], ui->u[hKey]},
                          {}};
    for (QLabel *background : qAsConst(w.keyBackgrounds)) {
        if (background != s.background)
            s.others << background;
    }
    return s;
}

// Two pixels alike: a gradient drawn in pieces may come out a level apart
// from one drawn whole.
bool alike(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2
           && std::abs(qBlue(a) - qBlue(b)) <= 2;
}

// The pixels of `area` where the layers above the background draw something
// (a fresh render with them and one without them differ there), from the
// area's top left.
QList<QPoint> layerPixels(Window &window, const Stack &stack, const QRect &area)
{
    const QImage with = window.fresh(area);
    for (QWidget *layer : stack.above)
        layer->setVisible(false);
    const QImage without = window.fresh(area);
    for (QWidget *layer : stack.above)
        layer->setVisible(true);
    QList<QPoint> pixels;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                pixels << QPoint(x, y);
        }
    }
    return pixels;
}

// Empty when the window shows of the area what a fresh render does; else
// what differs.
QString unlikeAFreshRender(Window &window, const QRect &area, const QList<QPoint> &layers)
{
    const QImage screen = window.screen(area);
    const QImage fresh = window.fresh(area);
    int shown = 0;
    for (const QPoint &p : layers)
        shown += alike(screen.pixel(p), fresh.pixel(p));
    if (shown != layers.size()) {
        return QStringLiteral("%1 of %2 pixels of the layers above the background shown")
            .arg(shown)
            .arg(layers.size());
    }
    int unlike = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x)
            unlike += !alike(screen.pixel(x, y), fresh.pixel(x, y));
    }
    return unlike ? QStringLiteral("%1 pixels unlike a fresh render").arg(unlike) : QString();
}

// One stack of the shown window after the repaints around it; empty when it
// shows as it should, else what went wrong and after what.
QString stackAfterRepaintsAround(Window &window, const QString &kind, bool pictures)
{
    const Stack stack = stackOf(window.w, kind);
    // The background with its shadow, and a margin where the shadows of the
    // neighbours fall.
    const QRect area =
        QRect(stack.background->mapTo(&window.w, QPoint(0, 0)), stack.background->size())
            .adjusted(-8, -8, 8, 8);
    window.screen(area);
    const QList<QPoint> layers = layerPixels(window, stack, area);
    if (layers.isEmpty())
        return QStringLiteral("nothing above the background to look at");
    window.screen(area);
    // Two frames of the key GIF, which repaint the pictures of the other keys.
    if (pictures) {
        for (int frame = 0; frame < 2; ++frame) {
            window.w.pictures().movie(PictureFace::Keys).jumpToNextFrame();
            window.screen(area);
        }
        const QString unlike = unlikeAFreshRender(window, area, layers);
        if (!unlike.isEmpty())
            return QStringLiteral("after two frames of the key GIF: ") + unlike;
    }
    // The other backgrounds of its kind, all at once.
    for (QWidget *other : stack.others)
        other->update();
    const QString unlike = unlikeAFreshRender(window, area, layers);
    return unlike.isEmpty() ? unlike
                            : QStringLiteral("after a repaint of the other backgrounds: ") + unlike;
}

} // namespace

class TestKeyStack : public QObject
{
    Q_OBJECT

private slots:
    void layersAboveStayAfterTheirNeighboursRepaint_data();
    void layersAboveStayAfterTheirNeighboursRepaint();
};

void TestKeyStack::layersAboveStayAfterTheirNeighboursRepaint_data()
{
    QTest::addColumn<bool>("round");
    QTest::addColumn<int>("preset");
    // Every shadow preset shadows the key and cell backgrounds.
    for (const bool round : {false, true}) {
        for (int preset = 0; preset <= 4; ++preset) {
            QTest::newRow(qPrintable(
                QStringLiteral("%1 keys, %2")
                    .arg(round ? "round" : "square",
                         preset ? QStringLiteral("shadow preset %1").arg(preset) : "no shadows")))
                << round << preset;
        }
    }
}

// Each row is one window, which every stack, picture and pointer case of the
// look is tried on in turn (a window with a preset takes most of a second to
// build).
void TestKeyStack::layersAboveStayAfterTheirNeighboursRepaint()
{
    QFETCH(bool, round);
    QFETCH(int, preset);
    Window window(round, preset);
    QVERIFY(window.shown());
    QStringList faults;
    for (const bool pictures : {false, true}) {
        if (pictures)
            window.showKeyPictures();
        struct Case
        {
            const char *kind;
            bool hovered;
        };
        for (const Case &c : {Case{"key", false}, Case{"key", true}, Case{"special key", false},
                              Case{"cell", false}}) {
            if (c.hovered)
                window.pointer(hKey, QEvent::Enter);
            const QString fault = stackAfterRepaintsAround(window, c.kind, pictures);
            if (c.hovered)
                window.pointer(hKey, QEvent::Leave);
            if (!fault.isEmpty()) {
                faults << QStringLiteral("%1%2, %3: %4")
                              .arg(c.kind, c.hovered ? " hovered" : "",
                                   pictures ? "key pictures" : "no pictures", fault);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TestKeyStack)
#include "tst_keystack.moc"
