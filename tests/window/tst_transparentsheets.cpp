// The colour panel's Wallpaper tab keeps its gradient editor in a frame whose
// style sheet makes every control inside it transparent. Its sliders and its
// spin box must still look as the same controls on the other tabs (Fusion
// draws a control whose palette is transparent in black), and the frame
// stays see-through. Radio buttons and check boxes under such sheets (on the
// colour tabs, in the Wallpaper frame, the guide lines' options, the Shadows
// and Game Play panels) show their circle or box, checked or not, as on any
// opaque panel. A push button whose sheet leaves it the platform's bevel
// shows that bevel in opaque colours under a transparent sheet (the quit and
// Non-Vitals buttons once the wallpaper or a keyboard theme restyles them),
// and every other push button of every window keeps the look its sheet gives
// it; so do combo boxes and tool buttons, whose frames the platform's style
// draws with the same kind of primitive.

#include "windowfixture.h"

#include "aboutwindow.h"
#include "instructions.h"
#include "makekeyboard.h"
#include "openingwindow.h"
#include "selfexplore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QtTest>

namespace {

enum Opened { ColourPanel, MainScreen };

// The window shown, with the colour panel open unless asked otherwise.
struct Window : TestWindow
{
    explicit Window(Opened opened = ColourPanel) : TestWindow(FakeClock | FakeSound | FakeDialogs)
    {
        w.show();
        if (opened == ColourPanel)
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
    if (qobject_cast<QRadioButton *>(button)) {
        twin = std::make_unique<QRadioButton>();
    } else if (qobject_cast<QCheckBox *>(button)) {
        twin = std::make_unique<QCheckBox>();
    } else if (const auto *own = qobject_cast<QPushButton *>(button)) {
        auto push = std::make_unique<QPushButton>();
        push->setFlat(own->isFlat());
        push->setAutoDefault(own->autoDefault());
        push->setDefault(own->isDefault());
        twin = std::move(push);
    } else {
        return QImage();
    }
    QPalette colours = QApplication::palette(twin.get());
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setBrush(role, button->palette().brush(role));
    twin->setPalette(colours);
    twin->setFont(button->font());
    twin->setText(button->text());
    twin->setIcon(button->icon());
    twin->setIconSize(button->iconSize());
    twin->setEnabled(button->isEnabled());
    twin->setCheckable(button->isCheckable());
    twin->setChecked(button->isChecked());
    twin->setDown(button->isDown());
    twin->resize(button->size());
    twin->render(&under, QPoint(), QRegion(), QWidget::DrawChildren);
    return under;
}

// What the widget itself draws over `under`, shown or not.
QImage drawnOver(QWidget *widget, QImage under)
{
    widget->render(&under, QPoint(), QRegion(), QWidget::DrawChildren);
    return under;
}

// The platform's style as it is, none of the program's rules in it.
std::unique_ptr<QStyle> plainPlatformStyle()
{
    const auto *rules = qobject_cast<QProxyStyle *>(QApplication::style());
    return std::unique_ptr<QStyle>(
        rules ? QStyleFactory::create(rules->baseStyle()->objectName()) : nullptr);
}

// What the widget draws over `under` in the `plain` style: the look its
// sheet alone gives it.
QImage plainlyOver(QWidget *widget, QStyle *plain, QImage under)
{
    widget->setStyle(plain);
    widget->render(&under, QPoint(), QRegion(), QWidget::DrawChildren);
    widget->setStyle(nullptr);
    return under;
}

// Whether the sheets over the widget have made its window, button or base
// colour transparent.
bool underTransparentSheet(const QWidget *widget)
{
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
        if (widget->palette().color(role).alpha() == 0)
            return true;
    }
    return false;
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

// What lies under the quit and Non-Vitals buttons: the wallpaper, in the
// colour a test previews.
const QColor wallpaperColour(40, 150, 90);

// Runs what the program does in a step a row names.
void runStep(Window &window, const QString &step)
{
    pelmora &w = window.w;
    if (step == QLatin1String("wallpaper preview")) {
        w.colorDialog(13).setCurrentColor(wallpaperColour);
    } else if (step == QLatin1String("keyboard theme")) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Theme.txt"));
        window.answers << path << path;
        w.saveKeyboard_Function();
        w.openKeyboard_Function();
        QVERIFY(window.answers.isEmpty());
    } else if (step == QLatin1String("game")) {
        w.ui->start->click();
    } else if (step == QLatin1String("game over")) {
        w.ui->start->click();
        w.ui->stop->click();
    } else if (step == QLatin1String("strict")) {
        w.ui->strict->click();
    } else if (!step.isEmpty()) {
        QFAIL(qPrintable("no step " + step));
    }
    QCoreApplication::processEvents();
}

// The window a row names, shown (a secondary window builds its form then).
QWidget *shownWindow(pelmora &w, const QString &name)
{
    const QMap<QString, QWidget *> windows{{"main", &w},
                                           {"start", w.openingWin},
                                           {"editor", w.keyboardEditor},
                                           {"instructions", w.instructionsWin},
                                           {"self-exploration", w.selfExploreWin},
                                           {"about", w.aboutWin}};
    QWidget *window = windows.value(name);
    if (window) {
        window->show();
        QCoreApplication::processEvents();
    }
    return window;
}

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
    void pushButtonsLookAsTheirSheetsSay_data();
    void pushButtonsLookAsTheirSheetsSay();
    void otherControlsLookAsTheirSheetsSay_data();
    void otherControlsLookAsTheirSheetsSay();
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

void TestTransparentSheets::pushButtonsLookAsTheirSheetsSay_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("transparent");
    // Each window after each step that gives a push button another sheet,
    // with the push buttons whose sheets then make their colours transparent.
    const QStringList none;
    const QStringList quitAndHide{"pbQuit", "hideNonVitals"};
    QTest::newRow("main window") << "main" << "" << none;
    QTest::newRow("main window, wallpaper colour preview")
        << "main" << "wallpaper preview" << quitAndHide;
    QTest::newRow("main window, keyboard theme opened")
        << "main" << "keyboard theme" << quitAndHide;
    QTest::newRow("main window, game started") << "main" << "game" << none;
    QTest::newRow("main window, game stopped") << "main" << "game over" << none;
    QTest::newRow("main window, Strict") << "main" << "strict" << none;
    QTest::newRow("start window") << "start" << "" << none;
    QTest::newRow("keyboard editor") << "editor" << "" << none;
    QTest::newRow("instructions") << "instructions" << "" << none;
    QTest::newRow("self-exploration") << "self-exploration" << "" << none;
    QTest::newRow("about") << "about" << "" << none;
}

// At rest and pressed, checked and not where it can be, a push button under
// a transparent sheet shows its bevel over what lies under it and draws
// pixel for pixel as its twin under no sheet. Every other push button draws
// as its sheet makes it with the platform's style as it is: an opaque
// background of the sheet's own stays.
void TestTransparentSheets::pushButtonsLookAsTheirSheetsSay()
{
    QFETCH(QString, window);
    QFETCH(QString, step);
    QFETCH(QStringList, transparent);
    const std::unique_ptr<QStyle> plain = plainPlatformStyle();
    QVERIFY(plain);
    Window shown(MainScreen);
    QVERIFY(shown.shown());
    runStep(shown, step);
    if (QTest::currentTestFailed())
        return;
    QWidget *top = shownWindow(shown.w, window);
    QVERIFY(top);
    QList<QPushButton *> buttons;
    for (QPushButton *button : top->findChildren<QPushButton *>()) {
        if (button->window() == top)
            buttons << button;
    }
    QVERIFY(!buttons.isEmpty());
    for (const QString &name : qAsConst(transparent))
        QVERIFY2(top->findChild<QPushButton *>(name), qPrintable(name));
    for (QPushButton *button : qAsConst(buttons)) {
        const QString name = button->objectName();
        const bool seeThrough = transparent.contains(name);
        // The premise: the row names every push button under such a sheet.
        QVERIFY2(underTransparentSheet(button) == seeThrough, qPrintable(name));
        QImage under(button->size(), QImage::Format_RGB32);
        under.fill(wallpaperColour);
        const bool wasChecked = button->isChecked();
        const QList<bool> checks =
            button->isCheckable() ? QList<bool>{false, true} : QList<bool>{wasChecked};
        for (bool checked : checks) {
            for (bool down : {false, true}) {
                setChecked(button, checked);
                button->setDown(down);
                const QString row = name + (checked ? " checked" : "") + (down ? " down" : "");
                const QImage seen = drawnOver(button, under);
                QVERIFY2(seen != under, qPrintable(row));
                if (seeThrough) {
                    QVERIFY2(seen == twinOver(button, under), qPrintable(row));
                } else {
                    QVERIFY2(seen == plainlyOver(button, plain.get(), under), qPrintable(row));
                }
            }
        }
        button->setDown(false);
        setChecked(button, wasChecked);
    }
}

void TestTransparentSheets::otherControlsLookAsTheirSheetsSay_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("sheet"); // the frame's, reaching every control inside it
    const QString seeThrough = QStringLiteral("background: transparent;");
    const QString coloured = QStringLiteral("background-color: rgba(0, 0, 0, 0); color: white;");
    for (const char *kind : {"combo box", "editable combo box", "font combo box", "tool button"}) {
        QTest::addRow("%s, transparent background", kind) << kind << seeThrough;
        QTest::addRow("%s, clear background colour", kind) << kind << coloured;
    }
}

// The program's rule for a push button's bevel is for push buttons alone: a
// combo box's frame and a tool button's panel, which the platform's style
// draws with the same kind of primitive, draw under a transparent sheet
// pixel for pixel as the platform's style draws them under that sheet.
void TestTransparentSheets::otherControlsLookAsTheirSheetsSay()
{
    QFETCH(QString, kind);
    QFETCH(QString, sheet);
    const std::unique_ptr<QStyle> plain = plainPlatformStyle();
    QVERIFY(plain);
    QWidget frame;
    frame.setStyleSheet(sheet);
    QWidget *control = nullptr;
    if (kind.endsWith(QLatin1String("combo box"))) {
        auto *combo = kind.startsWith(QLatin1String("font")) ? new QFontComboBox(&frame)
                                                             : new QComboBox(&frame);
        if (!qobject_cast<QFontComboBox *>(combo))
            combo->addItems({QStringLiteral("Arial"), QStringLiteral("Calibri")});
        combo->setEditable(kind.startsWith(QLatin1String("editable")));
        control = combo;
    } else {
        auto *tool = new QToolButton(&frame);
        tool->setText(QStringLiteral("Open"));
        tool->setPopupMode(QToolButton::MenuButtonPopup);
        control = tool;
    }
    control->setGeometry(10, 10, 160, 26);
    frame.resize(200, 60);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The premise: the sheet made the control's colours transparent.
    QVERIFY(underTransparentSheet(control));
    QImage under(control->size(), QImage::Format_RGB32);
    under.fill(wallpaperColour);
    const QImage seen = drawnOver(control, under);
    QVERIFY(seen != under);
    QVERIFY(seen == plainlyOver(control, plain.get(), under));
}

QTEST_MAIN(TestTransparentSheets)
#include "tst_transparentsheets.moc"
