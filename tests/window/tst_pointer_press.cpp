// Labels as buttons: a real left click on a label that takes no press reaches
// the main window's press handler, which runs the rows of the labels under
// the pointer.

#include "logic/pulsetimes.h"
#include "pelmora.h"
#include "pointersupport.h"
#include "pulsegif.h"

#include <QtTest>

using namespace pointertest;

namespace {

// Each value names the change a click on one label must make; labelRows picks its check by it. The
// four Mode values are also displayMode's return codes. A key GIF n is KeyGif1 + n - 1: for
// example, tnRain is KeyGif1 + 4, which indexes "rain.gif" in labelRows' gifs table.
enum Effect : int {
    PelmoraRowHidden,
    PelmoraRowShown,
    GuideLinesBehind,
    GuideLinesInFront,
    KeySoundDialog,
    PulseButterfly,
    PulseExplosion,
    ModeBoth,
    ModeUpper,
    ModeLower,
    ModeNone,
    KeyGif1 // + n - 1 for the key GIF n
};

// One label of one handler row and the effect a click on it must have; a row may appear several
// times, as row 4 does with three labels.
struct PressCase
{
    // Handler row number; everyRowIsTested matches each (row, label) pair against the handler's
    // table.
    int row;
    const char *label;
    Effect effect;
};

// Every label of the handler's clicked rows; the font-box rows have their
// own tests below.
const PressCase pressCases[] = {
    {1, "pelmHide", PelmoraRowHidden},
    {2, "pelmShow", PelmoraRowShown},
    {3, "linePosition1Lowercase", GuideLinesBehind},
    {4, "linePosition2Lowercase", GuideLinesInFront},
    {4, "lhVertDisplay_2", GuideLinesInFront},
    {4, "liHordisplay_3", GuideLinesInFront},
    {9, "tnAngryE", KeySoundDialog},
    {10, "tnBirdsDancing", KeySoundDialog},
    {11, "tnButterfly", PulseButterfly},
    {12, "tnExplode", PulseExplosion},
    {13, "openFolderAudio", KeySoundDialog},
    {189, "tnSwirl1", Effect(KeyGif1 + 0)},
    {190, "tnKittyWalk", Effect(KeyGif1 + 1)},
    {191, "tnPulsingLight", Effect(KeyGif1 + 2)},
    {192, "tnSnow", Effect(KeyGif1 + 3)},
    {193, "tnRain", Effect(KeyGif1 + 4)},
    {194, "tnSheep", Effect(KeyGif1 + 5)},
    {195, "tnMarbleTransparent", Effect(KeyGif1 + 6)},
    {196, "tnSnowFall", Effect(KeyGif1 + 7)},
    {197, "both", ModeBoth},
    {197, "rcBoth", ModeBoth},
    {198, "english", ModeUpper},
    {198, "rcEnglish", ModeUpper},
    {199, "russian2", ModeLower},
    {199, "rcRussian", ModeLower},
    {200, "none", ModeNone},
    {200, "rcNone", ModeNone},
};

// Rows whose labels are the two font boxes; they are kept out of pressCases because a box takes
// its own clicks, but everyRowIsTested still counts them.
const QList<QPair<int, QString>> fontBoxRows = {{102, "fontComboBoxUppercase"},
                                                {103, "fontComboBoxUppercase"},
                                                {187, "fontComboBoxLowercase"},
                                                {188, "fontComboBoxLowercase"}};

// Each test builds its own Fixture, because every click changes the window's state.
struct Fixture : TestWindow
{
    Fixture() : TestWindow(FakeSound | FakeDialogs)
    {
        w.show();
        // The window must be active, or no widget in it reports focus, and the focus checks below
        // would fail.
        QApplication::setActiveWindow(&w);
        QTest::mouseMove(&w, restingSpot);
    }
    // Waits for activation rather than exposure alone, since the focus assertions depend on it.
    bool ready() { return QTest::qWaitForWindowActive(&w); }
};

// Moves onto the widget and presses the left button there, as the player does.
bool clickOn(QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
{
    // A failed move returns false so the caller's QVERIFY reports it instead of clicking somewhere
    // else.
    if (!moveTo(widget))
        return false;
    // uncoveredSpot gives a point in window coordinates; it is mapped into the widget's own
    // coordinates because mouseClick takes a widget-local position.
    const QPoint spot = widget->mapFrom(widget->window(), uncoveredSpot(widget));
    QTest::mouseClick(widget, button, Qt::NoModifier, spot);
    return true;
}

// Which display mode the legends are in.
int displayMode(const pelmora &w)
{
    // The modes are checked in a fixed order (Both, then upper, lower, none), and the first that
    // is on wins; -1 means none is on and never equals an Effect.
    return w.displayBothOn() ? ModeBoth
           : w.displayEnglishOn() ? ModeUpper
           : w.displayDevanagariOn() ? ModeLower
           : w.displayNoneOn() ? ModeNone
                             : -1;
}

} // namespace

class TestPointerPress : public QObject
{
    Q_OBJECT

private slots:
    void labelRows_data();
    void labelRows();
    void fontBoxesLoseTheFocusOnAnyOtherPress();
    void pressOverAFontBox_data();
    void pressOverAFontBox();
    void otherButtonsFireNothing_data();
    void otherButtonsFireNothing();
    void everyRowIsTested();
};

// Rows are named "row label", for example "4 lhVertDisplay_2", because one row number may carry
// several labels.
void TestPointerPress::labelRows_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("effect");
    for (const PressCase &c : pressCases)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(c.row).arg(QLatin1String(c.label))))
            << QString::fromLatin1(c.label) << int(c.effect);
}

void TestPointerPress::labelRows()
{
    QFETCH(QString, label);
    QFETCH(int, effect);
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(f.ready());
    auto *target = w.findChild<QLabel *>(label);
    QVERIFY(target);
    openPanelOf(w, target);
    QVERIFY(target->isVisible());

    // bar and key must share a parent, so that their stack indices compare siblings.
    QWidget *bar = w.ui->h[1];
    QWidget *key = w.ui->bg[1];
    QCOMPARE(bar->parentWidget(), key->parentWidget());
    switch (Effect(effect)) {
    case PelmoraRowHidden:
    case PelmoraRowShown: {
        // From the other state into the label's.
        const bool hide = effect == PelmoraRowHidden;
        // The window is first put in the opposite state, so the click has something to change.
        if (hide)
            w.pelmShow_function();
        else
            w.pelmHide_function();
        QVERIFY(clickOn(target));
        // Every Pelmora label, keys 1 to 47, follows the row's state.
        for (int k = 1; k <= 47; ++k)
            QCOMPARE(w.ui->u[k]->isHidden(), hide);
        QCOMPARE(w.ui->checkHide->isHidden(), !hide);
        QCOMPARE(w.ui->checkShow->isHidden(), hide);
        QCOMPARE(w.pelmoraRowHidden, hide);
        QCOMPARE(w.pelmoraRowShown(), !hide);
        break;
    }
    case GuideLinesBehind:
        // Raising the lines first puts them in front, so a click that sends them behind shows a
        // change; the wallpaper must stay the bottom layer at index 0.
        w.lineHighlightRaise();
        QVERIFY(clickOn(target));
        QVERIFY(stackIndex(bar) < stackIndex(key));
        QCOMPARE(stackIndex(w.ui->wallpaper), 0);
        break;
    case GuideLinesInFront:
        // The lines start behind the keys; this is checked before the click, so that the later
        // check proves the click moved them.
        QVERIFY(stackIndex(bar) < stackIndex(key));
        QVERIFY(clickOn(target));
        QVERIFY(stackIndex(bar) > stackIndex(key));
        break;
    case KeySoundDialog:
        // One queued answer for the faked file dialog; finding the queue empty afterwards shows
        // the dialog asked exactly once.
        f.answers << chosenSoundFile();
        QVERIFY(clickOn(target));
        QVERIFY(f.answers.isEmpty());
        // The list names the program's own copy of the chosen file.
        QCOMPARE(w.keySoundFiles.size(), 1);
        // The two files are compared by their bytes, because the list holds a copy at its own
        // path.
        QCOMPARE(readBytes(w.keySoundFiles.at(0)), readBytes(chosenSoundFile()));
        QVERIFY(w.ui->useUploadedAudio->isChecked());
        break;
    case PulseButterfly:
    case PulseExplosion: {
        // The explosion label maps to the FireBall animation.
        const pulsetimes::PulseAnimation animation = effect == PulseButterfly
                                                         ? pulsetimes::PulseAnimation::Butterfly
                                                         : pulsetimes::PulseAnimation::FireBall;
        QVERIFY(!w.pulseEffectOn);
        QVERIFY(clickOn(target));
        QVERIFY(w.pulseEffectOn);
        QCOMPARE(w.pictures().pulseGif().path(),
                 QString::fromLatin1(pulsetimes::pulseChoice(animation).gif));
        // Its radio button stays as it was.
        QVERIFY(!w.ui->butterfly->isChecked());
        QVERIFY(!w.ui->explosion->isChecked());
        // The pulse starts from its radio buttons, which stay unchecked, with finishedNone still
        // checked.
        QVERIFY(w.ui->finishedNone->isChecked());
        break;
    }
    case ModeBoth:
    case ModeUpper:
    case ModeLower:
    case ModeNone:
        // From another mode into the label's mode.
        if (effect == ModeNone)
            w.displayBoth();
        else
            w.displayNone();
        QVERIFY(displayMode(w) != effect);
        QVERIFY(clickOn(target));
        QCOMPARE(displayMode(w), effect);
        break;
    // Any Effect from KeyGif1 upward lands here; effect - KeyGif1 runs from 0 to 7 and indexes
    // gifs.
    default: {
        // The GIF goes into the slot whose radio is checked: Mouseover here.
        const char *const gifs[] = {"swirl1.gif",           "kittyWalk.gif", "pulsingLightSmall.gif",
                                    "snowSmall.gif",        "rain.gif",      "bouncingSheepSmall.gif",
                                    "marbleTransparentSmall.gif", "snowfall.gif"};
        // The checked radio chooses the slot that takes the GIF; the Keys path is recorded to show
        // the click leaves that slot unchanged.
        w.ui->radioMouseover->setChecked(true);
        const QString keysPath = w.pictures().path(PictureFace::Keys);
        QVERIFY(clickOn(target));
        QCOMPARE(w.pictures().path(PictureFace::Mouseover),
                 QStringLiteral(":/new/prefix1/") + gifs[effect - KeyGif1]);
        QVERIFY(w.pictures().holds(PictureFace::Mouseover));
        QCOMPARE(w.pictures().path(PictureFace::Keys), keysPath);
        break;
    }
    }
}

// A left press anywhere but on a font box takes the focus from both boxes.
void TestPointerPress::fontBoxesLoseTheFocusOnAnyOtherPress()
{
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(f.ready());
    w.showFonts();
    // Two press spots are tried: the bare window at restingSpot and the rcBoth label; each is
    // tried with each box holding the focus in turn.
    for (QWidget *spot : {static_cast<QWidget *>(&w), static_cast<QWidget *>(w.ui->rcBoth)}) {
        for (QFontComboBox *box : {w.ui->fontComboBoxUppercase, w.ui->fontComboBoxLowercase}) {
            box->setFocus(Qt::OtherFocusReason);
            QVERIFY(box->hasFocus());
            if (spot == &w) {
                QTest::mouseMove(&w, restingSpot);
                // The click is sent to the window itself, at restingSpot in window coordinates.
                QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, restingSpot);
            } else {
                QVERIFY(clickOn(spot));
            }
            QVERIFY(!box->hasFocus());
        }
    }
}

// A font box takes its own clicks; a press that still reaches the window
// while the pointer is over the box lets the wheel focus it, and takes the
// focus from the other box.
void TestPointerPress::pressOverAFontBox_data()
{
    QTest::addColumn<bool>("upper");
    QTest::newRow("uppercase box") << true;
    QTest::newRow("lowercase box") << false;
}

void TestPointerPress::pressOverAFontBox()
{
    QFETCH(bool, upper);
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(f.ready());
    w.showFonts();
    QFontComboBox *box = upper ? w.ui->fontComboBoxUppercase : w.ui->fontComboBoxLowercase;
    QFontComboBox *other = upper ? w.ui->fontComboBoxLowercase : w.ui->fontComboBoxUppercase;
    // Both boxes are set to StrongFocus first, so that a switch to WheelFocus on one box shows up
    // while the other stays unchanged.
    box->setFocusPolicy(Qt::StrongFocus);
    other->setFocusPolicy(Qt::StrongFocus);
    other->setFocus(Qt::OtherFocusReason);
    QVERIFY(moveTo(box));

    const QPoint spot = uncoveredSpot(box);
    // The press is sent straight to the window in window coordinates, as a press that reached the
    // window while the pointer was over the box.
    QMouseEvent press(QEvent::MouseButtonPress, spot, w.mapToGlobal(spot), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    QCOMPARE(box->focusPolicy(), Qt::WheelFocus);
    QCOMPARE(other->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!other->hasFocus());
}

void TestPointerPress::otherButtonsFireNothing_data()
{
    QTest::addColumn<int>("buttons");
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
    QTest::newRow("left with right") << int(Qt::LeftButton | Qt::RightButton);
}

void TestPointerPress::otherButtonsFireNothing()
{
    QFETCH(int, buttons);
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(f.ready());
    w.showFonts();
    w.ui->fontComboBoxUppercase->setFocus(Qt::OtherFocusReason);
    QVERIFY(moveTo(w.ui->rcNone));
    const QPoint spot = w.ui->rcNone->mapFrom(&w, uncoveredSpot(w.ui->rcNone));
    // When the left button is among the held buttons, the event's button is left, but buttons
    // still carries the others; the handler must fire on neither kind of press.
    const Qt::MouseButton button =
        buttons & Qt::LeftButton ? Qt::LeftButton : Qt::MouseButton(buttons);
    QMouseEvent press(QEvent::MouseButtonPress, spot, w.ui->rcNone->mapToGlobal(spot), button,
                      Qt::MouseButtons(buttons), Qt::NoModifier);
    // The window starts in Both mode, so a handled press on rcNone would change it; the mode, the
    // focus and the empty dialog queue must all stay as they were.
    QApplication::sendEvent(w.ui->rcNone, &press);
    QCOMPARE(displayMode(w), int(ModeBoth));
    QVERIFY(w.ui->fontComboBoxUppercase->hasFocus());
    QVERIFY(f.answers.isEmpty());
}

// The pointer area's rows and labels are exactly the ones tested here (the
// other areas test their own rows).
void TestPointerPress::everyRowIsTested()
{
    // The window is never shown; only its row tables are read.
    pelmora w;
    QList<QPair<int, QString>> handler;
    // Each row is flattened into one (row, label) pair per label.
    for (const auto &row : pelmora::pressRowLabels(w.pointerPressRows())) {
        for (const QString &label : row.second)
            handler.append({row.first, label});
    }
    QList<QPair<int, QString>> tested = fontBoxRows;
    for (const PressCase &c : pressCases)
        tested.append({c.row, QString::fromLatin1(c.label)});
    // Both lists are sorted so that order does not matter; duplicates stay, so a label listed
    // twice on either side makes the lists differ.
    std::sort(handler.begin(), handler.end());
    std::sort(tested.begin(), tested.end());
    QCOMPARE(handler, tested);

    // The rows run in ascending order.
    int last = 0;
    for (const auto &row : pelmora::pressRowLabels(w.pointerPressRows())) {
        // The comparison is strict, so a repeated row number fails as well.
        QVERIFY(row.first > last);
        last = row.first;
    }

    // The handler's one table holds every area's rows, numbers 1 to 200 in
    // press order, each once.
    const auto table = pelmora::pressRowLabels(w.pressRows());
    // Exactly 200 rows, and the ith entry must be row i + 1: no gaps and no repeats.
    QCOMPARE(table.size(), 200);
    for (int i = 0; i < table.size(); ++i)
        QCOMPARE(table.at(i).first, i + 1);
}

QTEST_MAIN(TestPointerPress)
#include "tst_pointer_press.moc"
