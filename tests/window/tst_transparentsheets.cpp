// The colour panel's Wallpaper tab keeps its gradient editor in a frame whose
// style sheet makes every control inside it transparent. Its sliders and its
// spin box must still look as the same controls on the other tabs (Fusion
// draws a control whose palette is transparent in black), and the frame
// stays see-through. Radio buttons and check boxes under such sheets (on the
// colour tabs, in the Wallpaper frame, the guide lines' options, the Shadows
// and Game Play panels) show their circle or box, checked or not, as on any
// opaque panel.

#include "windowfixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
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

    // Opens the place a row names: "tab N" of the colour panel, the guide
    // lines' options ("lines"), the Shadows or the Game Play panel.
    void open(const QString &where)
    {
        if (where.startsWith(QLatin1String("tab ")))
            w.chooseColourTab(where.mid(4).toInt());
        else if (where == QLatin1String("lines"))
            w.lineHighOptions_function();
        else if (where == QLatin1String("shadows"))
            w.showShadows();
        else if (where == QLatin1String("gameplay"))
            w.showGamePlay();
        else
            QFAIL(qPrintable("no place " + where));
        QCoreApplication::processEvents();
    }

    // What the window draws over `area` of the widget.
    QImage drawn(QWidget *widget, const QRect &area)
    {
        QCoreApplication::processEvents();
        return w.grab(area.translated(widget->mapTo(&w, QPoint(0, 0)))).toImage();
    }
};

// The circle of a radio button or the box of a check box, in its coordinates.
QRect indicatorOf(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton *>(button);
    return button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
}

// A button of the same kind, caption, font and state under no style sheet
// (as on any opaque panel), with the caption colours of `button`'s sheet
// (the dot and the tick take them), drawn over `under`: what lies under
// `button` in the window.
QImage twinOver(QAbstractButton *button, QImage under)
{
    std::unique_ptr<QAbstractButton> twin;
    if (qobject_cast<QRadioButton *>(button))
        twin = std::make_unique<QRadioButton>();
    else
        twin = std::make_unique<QCheckBox>();
    QPalette colours = QApplication::palette(twin.get());
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        colours.setBrush(role, button->palette().brush(role));
    twin->setPalette(colours);
    twin->setFont(button->font());
    twin->setText(button->text());
    twin->setEnabled(button->isEnabled());
    twin->setChecked(button->isChecked());
    twin->resize(button->size());
    twin->render(&under, QPoint(), QRegion(), QWidget::DrawChildren);
    return under;
}

// Checks or unchecks a button, even the checked one of a group of radio
// buttons (by their parent or a button group), without running the window's
// slots.
void setChecked(QAbstractButton *button, bool checked)
{
    const QSignalBlocker quiet(button);
    const bool autoExclusive = button->autoExclusive();
    QButtonGroup *group = button->group();
    const bool exclusive = group && group->exclusive();
    button->setAutoExclusive(false);
    if (group)
        group->setExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(autoExclusive);
    if (group)
        group->setExclusive(exclusive);
}

const int keysTab = 1;
const int wallpaperTab = 6;

} // namespace

class TestTransparentSheets : public QObject
{
    Q_OBJECT

private slots:
    void controlsLookAsOnTheOtherTabs_data();
    void controlsLookAsOnTheOtherTabs();
    void indicatorsLookAsOnAnOpaquePanel_data();
    void indicatorsLookAsOnAnOpaquePanel();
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

void TestTransparentSheets::indicatorsLookAsOnAnOpaquePanel_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("buttons");
    // Every radio button and check box of the window whose sheet makes its
    // window, button and base colours transparent, by where it shows.
    QTest::newRow("Keys tab target") << "tab 1" << QStringList{"backgroundLeft", "borderLeft"};
    QTest::newRow("Keypress tab target")
        << "tab 2" << QStringList{"backgroundCenter", "borderCenter"};
    QTest::newRow("Mouseover tab target")
        << "tab 3" << QStringList{"backgroundRight", "borderRight"};
    QTest::newRow("Highlight tab target") << "tab 4" << QStringList{"backgroundHi", "borderHi"};
    QTest::newRow("ABC Bar tab target") << "tab 5" << QStringList{"backgroundHi_2"};
    QTest::newRow("Wallpaper target and X-Ray")
        << "tab 6"
        << QStringList{"backgroundWallpaper", "borderWallpaper", "xRayColorMadnessOff",
                       "xRayColorMadnessOn"};
    QTest::newRow("Paint tab")
        << "tab 7" << QStringList{"rainbowBackground", "rainbowBorder", "rainbowBoth"};
    QTest::newRow("Lines Options")
        << "lines" << QStringList{"lhHorizontalRadio", "lhVerticalRadio", "lhBothRadio"};
    QTest::newRow("Shadows panel")
        << "shadows"
        << QStringList{"shadowKeys",
                       "shadowKeys_2",
                       "textShadowEnglish",
                       "textShadowDevanagari",
                       "textShadowDevanagariLow",
                       "textShadowDevanagariAbc",
                       "textShadowDevanagariLowAbc",
                       "textShadowDevanagariAbcBg",
                       "textShadowDevanagariLowAbcBg"};
    QTest::newRow("Game Play panel")
        << "gameplay"
        << QStringList{"tsGamePlayText", "tsGamePlayBg", "tsGamePlayText_2", "tsGamePlayBg_2",
                       "pulsateOnGamePlay", "pulsateOffGamePlay", "animateGradientBothGamePlay",
                       "backgroundGamePlay", "borderGamePlay", "matchThisCm", "yourEntryCm",
                       "yourEntryCm_2"};
}

// Unchecked and checked, each indicator shows over what lies under it, and
// draws pixel for pixel as its twin on an opaque panel; its caption's
// background stays transparent.
void TestTransparentSheets::indicatorsLookAsOnAnOpaquePanel()
{
    QFETCH(QString, where);
    QFETCH(QStringList, buttons);
    Window window;
    QVERIFY(window.shown());
    window.open(where);
    for (const QString &name : qAsConst(buttons)) {
        auto *button = named<QAbstractButton>(window.w, name);
        QVERIFY2(button->isVisible(), qPrintable(name));
        // The premise: the sheet has made these colours transparent.
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
            QVERIFY2(button->palette().color(role).alpha() == 0, qPrintable(name));
        const QRect indicator = indicatorOf(button);
        const bool wasChecked = button->isChecked();
        button->hide();
        const QImage under = window.drawn(button, button->rect());
        button->show();
        for (bool checked : {false, true}) {
            setChecked(button, checked);
            const QString row = name + (checked ? " checked" : " unchecked");
            QVERIFY2(button->isChecked() == checked, qPrintable(row));
            const QImage seen = window.drawn(button, indicator);
            QVERIFY2(seen != under.copy(indicator), qPrintable(row));
            QVERIFY2(seen == twinOver(button, under).copy(indicator), qPrintable(row));
            // Above the indicator, the caption's own background: see-through.
            const QRect above(indicator.left(), 0, indicator.width(), indicator.top());
            QVERIFY2(!above.isEmpty(), qPrintable(row));
            QVERIFY2(window.drawn(button, above) == under.copy(above), qPrintable(row));
        }
        setChecked(button, wasChecked);
    }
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
