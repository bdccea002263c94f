// The pointer over the shown main window: Qt's own Enter and Leave events,
// made by moving the mouse, reach the window's filter on the watched keys,
// Alphabet Bar cells and controls.

#include "logic/charmap.h"
#include "pelmora.h"
#include "pointersupport.h"

#include <QtTest>

// A supplied GIF a key picture slot takes.
static const QString keyGif = QStringLiteral(":/new/prefix1/swirl1.gif");

using namespace pointertest;

namespace {

const QString shape = QStringLiteral("border-radius: 10px;");
const QString calibri = QStringLiteral("font-family: Calibri;");

// A shown window with fragments that tell the banks and looks apart.
struct Fixture : TestWindow
{
    Fixture() : TestWindow(FakeSound | FakeDialogs)
    {
        w.mouseoverLowerColorCss = QStringLiteral("color: lowHover;");
        w.mouseoverUpperColorCss = QStringLiteral("color: upHover;");
        w.mouseoverGradient.background.css = QStringLiteral("background-color: hoverBg;");
        w.mouseoverGradient.border.css = QStringLiteral("border: hoverBorder;");
        w.pelmoraMouseoverColorCss = QStringLiteral("color: pelmHover;");
        w.pelmoraFontCss = QStringLiteral("font-family: Pelm;");
        w.pelmoraFontSizeCss = QStringLiteral("font-size: 9pt;");
        w.lowercaseFontCss = QStringLiteral("font-family: Low;");
        w.uppercaseFontCss = QStringLiteral("font-family: Up;");
        w.show();
        QTest::mouseMove(&w, restingSpot);
        w.allChangeColorBack();
    }
    bool shown() { return QTest::qWaitForWindowExposed(&w); }
};

// Counts the Enter and Leave events one widget gets and, past a bound, keeps
// them from the window. A window that answered the Leave the toolkit sends
// again while the first is being answered would be sent another, and so on
// until the stack ran out: stopped here, the test ends at once and fails on
// the count.
class EnterLeaveCounter : public QObject
{
public:
    EnterLeaveCounter(const QObject *target, int bound) : target(target), bound(bound)
    {
        // An application's filters see an event before the widget's own.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EnterLeaveCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != target || (event->type() != QEvent::Enter && event->type() != QEvent::Leave))
            return false;
        return ++count > bound;
    }

    const QObject *const target;
    const int bound;
    int count = 0;
};

} // namespace

class TestPointerHover : public QObject
{
    Q_OBJECT

private slots:
    void init() { rows.init(); }
    void cleanup() { rows.cleanup(); }
    void keyHover_data();
    void keyHover();
    void keyHoverAsleepKeepsThePelmoraLabel();
    void leaveRestoresInItsOrder_data();
    void leaveRestoresInItsOrder();
    void cellHover_data();
    void cellHover();
    void mouseoverPicture_data();
    void mouseoverPicture();
    void restoringAKeyUnderThePointerEnds_data();
    void restoringAKeyUnderThePointerEnds();
    void paintDialogOpenTakesNoHover();
    void tabHover();
    void modeSelectors_data();
    void modeSelectors();
    void spinBoxFocus_data();
    void spinBoxFocus();
    void soundPreviews_data();
    void soundPreviews();
    void uploadedPreviewPlaysTheChosenFile();
    void oddEvents();

private:
    // The rows of keyHover, cellHover and modeSelectors each end with the
    // pointer at rest and every look back, and check it: one window serves
    // the rows of each. (soundPreviews' rows open a panel by its toggle: a
    // window each.)
    RowWindow<Fixture> rows;
};

void TestPointerHover::keyHover_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("mark");
    QTest::newRow("A") << 1 << "Letter-number: 1" << "";
    QTest::newRow("F") << 6 << "Letter-number: 6" << "underScoreLeft";
    QTest::newRow("J") << 10 << "Letter-number: 10" << "underScoreRight";
    QTest::newRow("T") << 20 << "Letter-number: 20" << "";
    QTest::newRow("Z") << 26 << "Letter-number: 26" << "";
    QTest::newRow("`") << 27 << "" << "";
    QTest::newRow("/") << 47 << "" << "";
}

void TestPointerHover::keyHover()
{
    QFETCH(int, key);
    QFETCH(QString, display);
    QFETCH(QString, mark);
    Fixture &f = rows.window();
    pelmora &w = f.w;
    QVERIFY(f.shown());
    w.ui->letterOfAlphabet2->setText(QStringLiteral("before"));
    const auto resting = styleSnapshot(w);

    QVERIFY(moveTo(w.ui->shield[key]));
    QVERIFY(w.ui->shield[key]->underMouse());
    const int lower = charmap::lowerCharacterOfKey(key);
    const int upper = charmap::upperCharacterOfKey(key);
    const QString lowerLook = QStringLiteral("color: lowHover;font-family: Low;");
    const QString upperLook = QStringLiteral("color: upHover;font-family: Up;");
    QCOMPARE(w.ui->rbg[lower]->styleSheet(), shape + "background-color: hoverBg;");
    QCOMPARE(w.ui->rbg[upper]->styleSheet(), shape + "background-color: hoverBg;");
    QCOMPARE(w.ui->r[lower]->styleSheet(), lowerLook);
    QCOMPARE(w.ui->r_2[lower]->styleSheet(), lowerLook);
    QCOMPARE(w.ui->r[upper]->styleSheet(), upperLook);
    QCOMPARE(w.ui->r_2[upper]->styleSheet(), upperLook);
    QCOMPARE(w.ui->bg[key]->styleSheet(), shape + "background-color: hoverBg;border: hoverBorder;");
    QCOMPARE(w.ui->u[key]->styleSheet(),
             QStringLiteral("color: pelmHover;font-family: Pelm;font-size: 9pt;"));
    QCOMPARE(w.ui->letterOfAlphabet2->text(), display);

    QStringList changed = {w.ui->rbg[lower]->objectName(), w.ui->rbg[upper]->objectName(),
                           w.ui->r[lower]->objectName(),   w.ui->r[upper]->objectName(),
                           w.ui->r_2[lower]->objectName(), w.ui->r_2[upper]->objectName(),
                           w.ui->bg[key]->objectName(),    w.ui->u[key]->objectName()};
    if (!mark.isEmpty()) {
        // Both marks: the upper bank's hover colour in the lower bank's font.
        QCOMPARE(w.findChild<QLabel *>(mark)->styleSheet(),
                 QStringLiteral("color: upHover;font-family: Low;"));
        changed << mark;
    }
    changed.sort();
    QCOMPARE(changedWidgets(resting, styleSnapshot(w)), changed);

    // Off the key: every look back, the display kept.
    QTest::mouseMove(&w, restingSpot);
    QVERIFY(!w.ui->shield[key]->underMouse());
    QCOMPARE(changedWidgets(resting, styleSnapshot(w)), QStringList());
    QCOMPARE(w.ui->letterOfAlphabet2->text(), display);
}

void TestPointerHover::keyHoverAsleepKeepsThePelmoraLabel()
{
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(f.shown());
    w.ui->rbDead->setChecked(true);
    const QString resting = w.ui->u[3]->styleSheet();
    QVERIFY(moveTo(w.ui->shield[3]));
    QCOMPARE(w.ui->u[3]->styleSheet(), resting);
    QCOMPARE(w.ui->bg[3]->styleSheet(), shape + "background-color: hoverBg;border: hoverBorder;");
    // The letter number of the last letter key stays after a number key.
    QCOMPARE(w.ui->letterOfAlphabet2->text(), QStringLiteral("Letter-number: 3"));
    QCOMPARE(w.letterNumberText, QStringLiteral("3"));
    QVERIFY(moveTo(w.ui->shield[27]));
    QCOMPARE(w.ui->letterOfAlphabet2->text(), QString());
    QCOMPARE(w.letterNumberText, QStringLiteral("3"));
}

// With the keys picture on and one character of the key hidden, the last
// restore decides whether the key shows its picture.
void TestPointerHover::leaveRestoresInItsOrder_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pictureShown");
    // Lower character first: the hidden upper character's restore comes last.
    QTest::newRow("A") << 1 << false;
    QTest::newRow("B") << 2 << false;
    QTest::newRow("D") << 4 << false;
    QTest::newRow("T") << 20 << false;
    // Upper first: the lower character's restore shows the picture again.
    QTest::newRow("C") << 3 << true;
    QTest::newRow("F") << 6 << true;
    QTest::newRow("`") << 27 << true;
    QTest::newRow("/") << 47 << true;
}

void TestPointerHover::leaveRestoresInItsOrder()
{
    QFETCH(int, key);
    QFETCH(bool, pictureShown);
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(f.shown());
    w.pictures().fillWithGif(PictureFace::Keys, keyGif, QSize());
    w.game.keyHidden[charmap::upperCharacterOfKey(key) - 1] = true;
    QVERIFY(moveTo(w.ui->shield[key]));
    QVERIFY(w.ui->img[key]->isHidden());
    QTest::mouseMove(&w, restingSpot);
    QCOMPARE(!w.ui->img[key]->isHidden(), pictureShown);
}

void TestPointerHover::cellHover_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("display");
    QTest::newRow("c") << 3 << "Letter-number: 3";
    QTest::newRow("C") << 29 << "Letter-number: 3";
    QTest::newRow("z") << 26 << "Letter-number: 26";
    QTest::newRow("Z") << 52 << "Letter-number: 26";
    QTest::newRow("`") << 53 << "";
    QTest::newRow("~") << 66 << "";
    QTest::newRow("/") << 86 << "";
    QTest::newRow("?") << 94 << "";
}

void TestPointerHover::cellHover()
{
    QFETCH(int, n);
    QFETCH(QString, display);
    Fixture &f = rows.window();
    pelmora &w = f.w;
    QVERIFY(f.shown());
    w.ui->letterOfAlphabet2->setText(QStringLiteral("before"));
    const auto resting = styleSnapshot(w);
    const int key = charmap::keyOfCharacter(n);

    QVERIFY(moveTo(w.ui->r[n]));
    QVERIFY(w.ui->r[n]->underMouse());
    const QString legend = charmap::isLowerBank(n) ? QStringLiteral("color: lowHover;font-family: Low;")
                                                   : QStringLiteral("color: upHover;font-family: Up;");
    QCOMPARE(w.ui->rbg[n]->styleSheet(), shape + "background-color: hoverBg;");
    QCOMPARE(w.ui->r[n]->styleSheet(), legend);
    QCOMPARE(w.ui->r_2[n]->styleSheet(), legend);
    QCOMPARE(w.ui->bg[key]->styleSheet(), shape + "background-color: hoverBg;border: hoverBorder;");
    QCOMPARE(w.ui->letterOfAlphabet2->text(), display);
    // The partner character and the Pelmora label stay as they were.
    QStringList changed = {w.ui->rbg[n]->objectName(), w.ui->r[n]->objectName(),
                           w.ui->r_2[n]->objectName(), w.ui->bg[key]->objectName()};
    changed.sort();
    QCOMPARE(changedWidgets(resting, styleSnapshot(w)), changed);

    QTest::mouseMove(&w, restingSpot);
    QCOMPARE(changedWidgets(resting, styleSnapshot(w)), QStringList());
    QCOMPARE(w.ui->letterOfAlphabet2->text(), display);
}

void TestPointerHover::mouseoverPicture_data()
{
    QTest::addColumn<bool>("onCell");
    QTest::addColumn<bool>("mouseoverPicture");
    QTest::addColumn<bool>("keysPicture");
    QTest::newRow("key, mouse-over picture") << false << true << false;
    QTest::newRow("key, none") << false << false << false;
    QTest::newRow("key, keys picture only") << false << false << true;
    QTest::newRow("cell, mouse-over picture") << true << true << false;
    QTest::newRow("cell, keys picture only") << true << false << true;
}

void TestPointerHover::mouseoverPicture()
{
    QFETCH(bool, onCell);
    QFETCH(bool, mouseoverPicture);
    QFETCH(bool, keysPicture);
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(f.shown());
    if (keysPicture)
        w.pictures().fillWithGif(PictureFace::Keys, keyGif, QSize());
    w.allChangeColorBack();
    if (mouseoverPicture)
        w.pictures().fillWithGif(PictureFace::Mouseover, keyGif, QSize());
    QLabel *img = w.ui->img[7];

    QVERIFY(moveTo(onCell ? static_cast<QWidget *>(w.ui->r[33]) : w.ui->shield[7]));
    QCOMPARE(img->isHidden(), !mouseoverPicture);
    if (mouseoverPicture)
        QCOMPARE(img->movie(), &w.pictures().movie(PictureFace::Mouseover));

    QTest::mouseMove(&w, restingSpot);
    QCOMPARE(img->isHidden(), !keysPicture);
    if (keysPicture)
        QCOMPARE(img->movie(), &w.pictures().movie(PictureFace::Keys));
}

// A key restored while the pointer rests on it with its shield hidden: its
// picture hidden and shown again lies under the pointer, and the toolkit
// sends the shield, still the last widget the mouse was over, a Leave for
// each show; each Leave restores the key again.
void TestPointerHover::restoringAKeyUnderThePointerEnds_data()
{
    QTest::addColumn<int>("otherSlot");
    QTest::newRow("keys and mouse-over pictures") << int(PictureFace::Mouseover);
    QTest::newRow("keys and key-press pictures") << int(PictureFace::Keypress);
}

void TestPointerHover::restoringAKeyUnderThePointerEnds()
{
    QFETCH(int, otherSlot);
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(f.shown());
    w.pictures().fillWithGif(PictureFace::Keys, keyGif, QSize());
    w.allChangeColorBack();
    w.pictures().fillWithGif(otherSlot, keyGif, QSize());
    const int key = 7;
    // As an explosion leaves the key once its pulse is over: legends,
    // Pelmora label and shield hidden, the picture the top layer.
    const int n = charmap::lowerCharacterOfKey(key);
    w.ui->u[key]->hide();
    w.ui->r_2[n]->hide();
    w.ui->r_2[charmap::upperCharacterOfKey(key)]->hide();
    QWidget *shield = w.ui->shield[key];
    QVERIFY(moveTo(shield));
    {
        // The shield's Leave, and the one sent again while it is answered:
        // the window answers the first alone.
        const EnterLeaveCounter leaves(shield, 2);
        shield->hide();
        QCOMPARE(w.childAt(w.mapFromGlobal(QCursor::pos())), w.ui->img[key]);
        w.allChangeColorBack();
        w.changeColorBack(n);
        QVERIFY2(leaves.count <= leaves.bound,
                 qPrintable(QStringLiteral("the shield got over %1 Enter or Leave events: each answer "
                                           "of its Leave made the toolkit send it another")
                                .arg(leaves.bound)));
        // The toolkit did send it again: the case this test is about.
        QCOMPARE(leaves.count, 2);
    }
    QVERIFY(!w.ui->img[key]->isHidden());
    QCOMPARE(w.ui->img[key]->movie(), &w.pictures().movie(PictureFace::Keys));
    QCOMPARE(w.ui->bg[key]->styleSheet(), w.ui->bg[key + 1]->styleSheet());
}

// While a paint dialog is open, keys and cells take no hover and are not
// restored when the pointer leaves.
void TestPointerHover::paintDialogOpenTakesNoHover()
{
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(f.shown());
    w.ui->rainbowEnglish_3->setChecked(true); // no paint target: the brush paints nothing
    w.ui->letterOfAlphabet2->setText(QStringLiteral("before"));
    const auto resting = styleSnapshot(w);
    for (bool gradient : {false, true}) {
        w.paintSolidOpen = !gradient;
        w.paintGradientOpen = gradient;
        QVERIFY(moveTo(w.ui->shield[5]));
        QVERIFY(moveTo(w.ui->r[40]));
        QTest::mouseMove(&w, restingSpot);
        QCOMPARE(changedWidgets(resting, styleSnapshot(w)), QStringList());
        QCOMPARE(w.ui->letterOfAlphabet2->text(), QStringLiteral("before"));
    }

    // Entered with the dialogs closed, left while one is open: the hover look stays.
    w.paintGradientOpen = false;
    QVERIFY(moveTo(w.ui->shield[5]));
    const QString hovered = w.ui->bg[5]->styleSheet();
    w.paintSolidOpen = true;
    QTest::mouseMove(&w, restingSpot);
    QCOMPARE(w.ui->bg[5]->styleSheet(), hovered);
}

void TestPointerHover::tabHover()
{
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(f.shown());
    w.showColorMadness();
    QLabel *const *tabs = w.ui->labelTabs;
    const QString selected = tabs[1]->styleSheet();

    // Odd tab: purple border on red; even tab: on blue; off again without a border.
    QVERIFY(moveTo(tabs[3]));
    QCOMPARE(tabs[3]->styleSheet(),
             QStringLiteral("border: 3px solid purple; background-color: rgb(170, 0, 0);  font: 10pt 'MS Shell Dlg 2';"));
    QVERIFY(moveTo(tabs[4]));
    QCOMPARE(tabs[3]->styleSheet(),
             QStringLiteral("border: none; background-color: rgb(170, 0, 0);  font: 10pt 'MS Shell Dlg 2';"));
    QCOMPARE(tabs[4]->styleSheet(),
             QStringLiteral("border: 3px solid purple; background-color: blue;  font: 10pt 'MS Shell Dlg 2';"));
    QVERIFY(moveTo(tabs[1]));
    QCOMPARE(tabs[4]->styleSheet(),
             QStringLiteral("border: none; background-color: blue;           font: 10pt 'MS Shell Dlg 2';"));

    // The selected tab keeps its look under the pointer and after it.
    QCOMPARE(tabs[1]->styleSheet(), selected);
    QTest::mouseMove(&w, restingSpot);
    QCOMPARE(tabs[1]->styleSheet(), selected);

    // Once another tab is selected, the former one hovers like any odd tab.
    w.tabSelectedFlags[0] = QStringLiteral("0");
    w.tabSelectedFlags[1] = QStringLiteral("1");
    QVERIFY(moveTo(tabs[1]));
    QCOMPARE(tabs[1]->styleSheet(), w.tabStyles[3]);
    const QString second = tabs[2]->styleSheet();
    QVERIFY(moveTo(tabs[2]));
    QCOMPARE(tabs[2]->styleSheet(), second);
    QCOMPARE(tabs[1]->styleSheet(), w.tabStyles[1]);
}

void TestPointerHover::modeSelectors_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("left");
    QTest::newRow("None") << "rcNone" << "none" << " color:blue; font: 9pt 'MS Shell Dlg 2' ; "
                          << " color:black;  font: 9pt 'MS Shell Dlg 2' ; ";
    QTest::newRow("Lowercase") << "rcRussian" << "russian2" << " color:blue; font: 9pt 'MS Shell Dlg 2' ; "
                               << " color:black; font: 9pt 'MS Shell Dlg 2' ; ";
    QTest::newRow("Uppercase") << "rcEnglish" << "english" << " color:blue; font: 9pt 'MS Shell Dlg 2' ; "
                               << " color:black; font: 9pt 'MS Shell Dlg 2' ; ";
    QTest::newRow("Both") << "rcBoth" << "both" << " color:blue;  font: 9pt 'MS Shell Dlg 2' ; "
                          << " color:black; font: 9pt 'MS Shell Dlg 2' ; ";
}

void TestPointerHover::modeSelectors()
{
    QFETCH(QString, selector);
    QFETCH(QString, caption);
    QFETCH(QString, entered);
    QFETCH(QString, left);
    Fixture &f = rows.window();
    pelmora &w = f.w;
    QVERIFY(f.shown());
    auto *square = w.findChild<QLabel *>(selector);
    auto *label = w.findChild<QLabel *>(caption);
    QVERIFY(square->isVisible() && label->isVisible());
    const QString before = label->styleSheet();

    // The caption itself is not watched.
    QVERIFY(moveTo(label));
    QCOMPARE(label->styleSheet(), before);
    QVERIFY(moveTo(square));
    QCOMPARE(label->styleSheet(), entered);
    QTest::mouseMove(&w, restingSpot);
    QCOMPARE(label->styleSheet(), left);
}

void TestPointerHover::spinBoxFocus_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("watched");
    for (int box : {1, 2, 3, 4, 5, 27})
        QTest::newRow(qPrintable(QStringLiteral("spinBox%1").arg(box))) << box << true;
    QTest::newRow("spinBox8") << 8 << false;
}

void TestPointerHover::spinBoxFocus()
{
    QFETCH(int, box);
    QFETCH(bool, watched);
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(f.shown());
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QSpinBox *spin = w.ui->spinBox[box];
    openPanelOf(w, spin);
    QVERIFY(spin->isVisible());
    QVERIFY(moveTo(spin));
    QVERIFY(spin->underMouse());
    QCOMPARE(spin->hasFocus(), watched);
    if (watched)
        QCOMPARE(QApplication::focusWidget(), spin);

    // Leaving takes the focus, also when a click gave it.
    spin->setFocus(Qt::OtherFocusReason);
    QTest::mouseMove(&w, restingSpot);
    QCOMPARE(spin->hasFocus(), !watched);
}

void TestPointerHover::soundPreviews_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("sound");
    const QString prefix = QStringLiteral(":/new/prefix1/");
    QTest::newRow("bark") << "playBark" << prefix + "bark.wav";
    QTest::newRow("bubble") << "playBubble" << prefix + "bubble2.wav";
    QTest::newRow("chime") << "playChime1" << prefix + "chime1.wav";
    QTest::newRow("explosion") << "playExplosion" << prefix + "explosion1.wav";
    QTest::newRow("meow") << "playMeow" << prefix + "meow.wav";
    QTest::newRow("photon") << "playPhoton" << prefix + "photon.wav";
    QTest::newRow("photon2") << "playPhoton2" << prefix + "photon2.wav";
    QTest::newRow("quack") << "playQuack" << prefix + "quack1.wav";
    QTest::newRow("typewriter") << "playTypewriter" << prefix + "typewriter.wav";
    // Before a file is chosen the uploaded-sound previews are silent.
    QTest::newRow("uploaded") << "playUploadedAudio" << "";
    QTest::newRow("uploaded pulse") << "playUploadedAudioPulse" << "";
    QTest::newRow("whistle") << "playWhistle" << prefix + "whistle.wav";
    QTest::newRow("minigun") << "playMinigun" << prefix + "machineGun2.wav";
}

void TestPointerHover::soundPreviews()
{
    QFETCH(QString, icon);
    QFETCH(QString, sound);
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(f.shown());
    auto *label = w.findChild<QLabel *>(icon);
    openPanelOf(w, label);
    QVERIFY(label->isVisible());
    QVERIFY(moveTo(label));
    QVERIFY(label->underMouse());
    const QStringList played = sound.isEmpty() ? QStringList() : QStringList{sound};
    QCOMPARE(f.sounds, played);
    // Leaving plays nothing.
    QTest::mouseMove(&w, restingSpot);
    QCOMPARE(f.sounds, played);
}

void TestPointerHover::uploadedPreviewPlaysTheChosenFile()
{
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(f.shown());
    f.answers << chosenSoundFile();
    w.openAudio_Function();
    w.showAudio();
    QVERIFY(moveTo(w.ui->playUploadedAudio));
    // What plays is the program's own copy of the chosen file.
    QCOMPARE(f.sounds, w.keySoundFiles);
    QCOMPARE(readBytes(f.sounds.value(0)), readBytes(chosenSoundFile()));
}

// Events other than Enter and Leave, a Leave without an Enter and two Enters:
// nothing is consumed, nothing happens twice.
void TestPointerHover::oddEvents()
{
    Fixture f;
    pelmora &w = f.w;
    QVERIFY(f.shown());
    const auto resting = styleSnapshot(w);
    QEvent leave(QEvent::Leave);
    QEvent enter(QEvent::Enter);
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QEvent paint(QEvent::Paint);
    QList<QObject *> watched = {w.ui->shield[8], w.ui->r[70], w.ui->labelTabs[3], w.ui->rcBoth,
                                w.ui->playBark, w.ui->labelSpacebar, w.ui->spinBox[1]};
    for (QObject *target : watched) {
        QVERIFY(!w.eventFilter(target, &move));
        QVERIFY(!w.eventFilter(target, &paint));
    }
    QCOMPARE(changedWidgets(resting, styleSnapshot(w)), QStringList());
    QVERIFY(f.sounds.isEmpty());

    // A Leave that came without an Enter still restores.
    QVERIFY(!w.eventFilter(w.ui->shield[8], &leave));
    QCOMPARE(changedWidgets(resting, styleSnapshot(w)), QStringList());

    // Two Enters give the look of one; unwatched objects pass untouched.
    QVERIFY(!w.eventFilter(w.ui->shield[8], &enter));
    const auto once = styleSnapshot(w);
    QVERIFY(!w.eventFilter(w.ui->shield[8], &enter));
    QCOMPARE(styleSnapshot(w), once);
    QVERIFY(!w.eventFilter(w.ui->r_2[8], &enter));
    QVERIFY(!w.eventFilter(w.ui->start, &enter));
    QCOMPARE(styleSnapshot(w), once);

    // A hidden shield gets no Enter: its key does not react.
    QTest::mouseMove(&w, restingSpot);
    w.ui->shield[9]->hide();
    const auto before = styleSnapshot(w);
    QTest::mouseMove(&w, w.ui->bg[9]->geometry().center());
    QCOMPARE(w.ui->bg[9]->styleSheet(), before.value(QStringLiteral("bg9")));
}

QTEST_MAIN(TestPointerHover)
#include "tst_pointer_hover.moc"
