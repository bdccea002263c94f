// Typing on the keyboard: which character a key event stands for, the pressed
// look and its return to rest, the sounds, the entry gate and the key sweep.

#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "windowfixture.h"

#include <QKeyEvent>
#include <QtTest>
#include <memory>

namespace {

// A supplied GIF a key picture slot takes.
const QString keyGif = QStringLiteral(":/new/prefix1/swirl1.gif");

// The pressed cell background: a vertical gradient whose two stops are both black.
const QString pressedBackground = QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, "
                                                 "x2: 0, y2: 1, stop: 0 black, stop: .5  black);");
// Follows the pressed background on the key face itself; the E and F rows of pressedLook get
// neither, only the corners.
const QString pressedBorder =
    QStringLiteral("border-style:none; border-width:0px;  border-color: transparent;");
const QString corners = QStringLiteral("border-radius: 10px;");
// The text sheet of a pressed cell and legend. The tests count cells wearing exactly this string
// to find which ones are lit.
const QString pressedText = QStringLiteral("color: blue;font-family: Calibri;");
// The resting text of an upper-bank cell. Cell 1 in constantModeRestoresBothCharactersOnRelease
// shows the lower bank gets the same string.
const QString restingUpperText = QStringLiteral("color: white;font-family: Calibri;");
// The key sound when none is chosen: a press then still plays this file once.
const QString silence = QStringLiteral(":/new/prefix1/silence.wav");

} // namespace

// Drives the window with synthetic key events sent straight to it, the fake clock's timeline, and
// fake dialogs whose answers are queued in t->answers. It then reads back style sheets, game
// counters and the list of sounds the fake player records.
class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyEventsMapToCharacters_data();
    void keyEventsMapToCharacters();
    void entryFieldWrittenOnlyDuringAPass();
    void pressedLook_data();
    void pressedLook();
    void doneCharacterKeepsFinishedCell();
    void sleepingPelmoraRowLosesItsColour();
    void keypressPicture_data();
    void keypressPicture();
    void goldFollowUpCoversThePressedLook();
    void constantModeRestoresBothCharactersOnRelease();
    void releaseOrderFollowsShift();
    void flashModeRestoresAfter300ms();
    void keySoundFollowsTheRadio_data();
    void keySoundFollowsTheRadio();
    void uploadedSoundCanBeChosenAgain();
    void silentPresses_data();
    void silentPresses();
    void pulseSoundFollowsApplyAudio_data();
    void pulseSoundFollowsApplyAudio();
    void uploadedPreviewsPlayNothingBeforeAnUpload();
    void soundDialogsAskForWavFiles();
    void strictEntryIsJudgedOnce();
    void strictKeyWithoutCharacterJudgesAShownEntry();
    void softSpaceSubmitsOnce();
    void gateSkipsAPassedLimit_data();
    void gateSkipsAPassedLimit();
    void letterNumbers();
    void sweepRunsForwardsAndBackwards_data();
    void sweepRunsForwardsAndBackwards();
    void sweepCallWhileBlockedOnlyRaisesTheStep();

private:
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
               const QString &text = QString(), bool autoRepeat = false);
    void release(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);

    std::unique_ptr<TestWindow> t;
    pelmora *w = nullptr;
};

void TestKeys::init()
{
    t = std::make_unique<TestWindow>(FakeClock | FakeSound | FakeDialogs);
    w = &t->w;
    // Files the dialogs answer with, in the test's own working folder: real
    // WAVs (the program plays nothing else; tst_sounds tries the others).
    for (const char *name : {"ding.wav", "a.wav", "boom.wav"}) {
        if (!QFile::exists(name))
            QVERIFY(QFile::copy(QStringLiteral(":/new/prefix1/bark.wav"), name));
    }
}

void TestKeys::cleanup()
{
    t.reset();
    w = nullptr;
}

// sendEvent delivers synchronously to the window itself, so its handling is complete when press
// returns.
void TestKeys::press(int key, Qt::KeyboardModifiers mods, const QString &text, bool autoRepeat)
{
    QKeyEvent event(QEvent::KeyPress, key, mods, text, autoRepeat);
    QCoreApplication::sendEvent(w, &event);
}

void TestKeys::release(int key, Qt::KeyboardModifiers mods)
{
    QKeyEvent event(QEvent::KeyRelease, key, mods);
    QCoreApplication::sendEvent(w, &event);
}

// The character comes from the key code and Shift, not the event text. Caps Lock text flips case
// but not the character, and with Control held Shift is ignored. Keypad digits map to their
// characters, while function, arrow, modifier and space keys give none.
void TestKeys::keyEventsMapToCharacters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("character"); // 0: no character

    QTest::newRow("A") << int(Qt::Key_A) << int(Qt::NoModifier) << "a" << 1;
    QTest::newRow("Shift+A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << 27;
    QTest::newRow("A with Caps Lock") << int(Qt::Key_A) << int(Qt::NoModifier) << "A" << 1;
    QTest::newRow("Shift+A with Caps Lock")
        << int(Qt::Key_A) << int(Qt::ShiftModifier) << "a" << 27;
    QTest::newRow("Ctrl+Shift+A") << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                  << "" << 1;
    QTest::newRow("Z") << int(Qt::Key_Z) << int(Qt::NoModifier) << "z" << 26;
    QTest::newRow("Shift+Z") << int(Qt::Key_Z) << int(Qt::ShiftModifier) << "Z" << 52;
    QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << 58;
    QTest::newRow("keypad 0") << int(Qt::Key_0) << int(Qt::KeypadModifier) << "0" << 63;
    QTest::newRow("! (Shift+1)") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << "!" << 67;
    QTest::newRow("backslash") << int(Qt::Key_Backslash) << int(Qt::NoModifier) << "\\" << 81;
    QTest::newRow("~") << int(Qt::Key_AsciiTilde) << int(Qt::ShiftModifier) << "~" << 66;
    QTest::newRow("?") << int(Qt::Key_Question) << int(Qt::ShiftModifier) << "?" << 94;
    QTest::newRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier) << "" << 0;
    QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::KeypadModifier) << "" << 0;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << 0;
    QTest::newRow("space bar") << int(Qt::Key_Space) << int(Qt::NoModifier) << " " << 0;
}

void TestKeys::keyEventsMapToCharacters()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, character);

    // Sentinel: a key with no character must leave typedIndex at 40, while a character sets it to
    // character minus 1.
    w->game.typedIndex = 40;
    w->ui->keyFlash->setChecked(true); // the pressed look stays after the release
    press(key, Qt::KeyboardModifiers(modifiers), text);
    release(key, Qt::KeyboardModifiers(modifiers));

    // A key with no character must play no sound, keep the index and leave no cell in the pressed
    // text.
    if (character == 0) {
        QCOMPARE(w->game.typedIndex, 40);
        QVERIFY(t->sounds.isEmpty());
        for (int n = 1; n <= 94; ++n)
            QVERIFY2(w->ui->r[n]->styleSheet() != pressedText, qPrintable(QString::number(n)));
        return;
    }
    QCOMPARE(w->game.typedIndex, character - 1);
    QCOMPARE(w->ui->r[character]->styleSheet(), pressedText);
    QCOMPARE(t->sounds, QStringList{silence});
    // Exactly one character lights up.
    int lit = 0;
    for (int n = 1; n <= 94; ++n)
        lit += w->ui->r[n]->styleSheet() == pressedText;
    QCOMPARE(lit, 1);
}

// Outside a pass the entry field gets neither text nor the bank font. With matchGameOn it takes
// the key's character and the font of that character's bank.
void TestKeys::entryFieldWrittenOnlyDuringAPass()
{
    w->uppercaseFontCss = QStringLiteral("font-family: UF;");
    press(Qt::Key_Q, Qt::ShiftModifier, "Q");
    QCOMPARE(w->ui->leUser->text(), QString());

    QVERIFY(!w->ui->leUser->styleSheet().contains(QLatin1String("UF")));

    w->game.matchGameOn = true;
    w->uppercaseFontCss = QStringLiteral("font-family: UF;");
    w->lowercaseFontCss = QStringLiteral("font-family: LF;");
    press(Qt::Key_Q, Qt::ShiftModifier, "Q");
    QCOMPARE(w->ui->leUser->text(), QStringLiteral("Q"));
    QVERIFY(w->ui->leUser->styleSheet().contains(QLatin1String("font-family: UF;")));
    // Replaced, never appended; the character is taken from the character list.
    press(Qt::Key_BracketLeft, Qt::NoModifier, "x");
    QCOMPARE(w->ui->leUser->text(), QStringLiteral("["));
    QVERIFY(w->ui->leUser->styleSheet().contains(QLatin1String("font-family: LF;")));
    // Keys without a character leave it alone.
    press(Qt::Key_Left);
    press(Qt::Key_Space, Qt::NoModifier, " ");
    QCOMPARE(w->ui->leUser->text(), QStringLiteral("["));
}

// n is the character and k its key; keyBackground is what the key face shows while pressed.
void TestKeys::pressedLook_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("keyBackground");

    // The pressed key face: corners, the black gradient, then the border that hides it.
    const QString full = corners + pressedBackground + pressedBorder;
    QTest::newRow("Shift+A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << 27 << 1 << full;
    QTest::newRow("5") << int(Qt::Key_5) << int(Qt::NoModifier) << 58 << 32 << full;
    QTest::newRow("e") << int(Qt::Key_E) << int(Qt::NoModifier) << 5 << 5 << full;
    // E and F show the corners alone.
    QTest::newRow("E") << int(Qt::Key_E) << int(Qt::ShiftModifier) << 31 << 5 << corners;
    QTest::newRow("F") << int(Qt::Key_F) << int(Qt::ShiftModifier) << 32 << 6 << corners;
}

void TestKeys::pressedLook()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, keyBackground);

    // No text is passed, so Shift in the modifiers alone picks the upper character.
    press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w->ui->rbg[n]->styleSheet(), corners + pressedBackground);
    QCOMPARE(w->ui->r[n]->styleSheet(), pressedText);
    QCOMPARE(w->ui->r_2[n]->styleSheet(), pressedText);
    // The Pelmora label turns blue and keeps only the size fragment, without the Pelmora font or
    // colour.
    QCOMPARE(w->ui->u[k]->styleSheet(), QStringLiteral("color: blue;") + w->pelmoraFontSizeCss);
    QCOMPARE(w->ui->bg[k]->styleSheet(), keyBackground);
    QVERIFY(t->clock.timeline.isEmpty()); // Constant mode schedules nothing

    // The bank's own fragments are used.
    w->keypressUpperColorCss = QStringLiteral("color: U;");
    w->keypressLowerColorCss = QStringLiteral("color: L;");
    w->uppercaseFontCss = QStringLiteral("font-family: UF;");
    w->lowercaseFontCss = QStringLiteral("font-family: LF;");
    press(key, Qt::KeyboardModifiers(modifiers));
    // 27, 31 and 32 are this table's upper-bank characters, so their legend takes the uppercase
    // fragments.
    const bool upper = n == 27 || n == 31 || n == 32;
    QCOMPARE(w->ui->r_2[n]->styleSheet(), upper ? QStringLiteral("color: U;font-family: UF;")
                                                : QStringLiteral("color: L;font-family: LF;"));
}

// keyDone[1] is character 2, b. A done character keeps its finished cell background while pressed,
// though its text and key face show the pressed look.
void TestKeys::doneCharacterKeepsFinishedCell()
{
    w->game.keyDone[1] = true;
    press(Qt::Key_B);
    QCOMPARE(w->ui->rbg[2]->styleSheet(), corners + w->finishedGradient.background.css);
    QCOMPARE(w->ui->r[2]->styleSheet(), pressedText);
    QCOMPARE(w->ui->bg[2]->styleSheet(), corners + pressedBackground + pressedBorder);
}

// With rbDead checked, the Pelmora label drops its colour but keeps the Pelmora font and size;
// Shift+C is on key 3.
void TestKeys::sleepingPelmoraRowLosesItsColour()
{
    w->ui->rbDead->setEnabled(true);
    w->ui->rbDead->setChecked(true);
    w->pelmoraFontCss = QStringLiteral("font-family: P;");
    press(Qt::Key_C, Qt::ShiftModifier);
    QCOMPARE(w->ui->u[3]->styleSheet(), QStringLiteral("font-family: P;") + w->pelmoraFontSizeCss);
}

// k is the key whose picture label is checked; "?" reaches key 47, the last key.
void TestKeys::keypressPicture_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("shown");

    QTest::newRow("picture chosen") << true << int(Qt::Key_G) << int(Qt::NoModifier) << 7 << true;
    QTest::newRow("picture on E") << true << int(Qt::Key_E) << int(Qt::ShiftModifier) << 5 << true;
    QTest::newRow("picture on ?") << true << int(Qt::Key_Question) << int(Qt::ShiftModifier) << 47
                                  << true;
    QTest::newRow("no picture") << false << int(Qt::Key_G) << int(Qt::NoModifier) << 7 << false;
}

void TestKeys::keypressPicture()
{
    QFETCH(bool, picture);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, k);
    QFETCH(bool, shown);

    if (picture)
        w->pictures().fillWithGif(PictureFace::Keypress, keyGif, QSize());
    // Hidden first, so a shown label proves the press showed it.
    w->ui->img[k]->hide();
    press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(!w->ui->img[k]->isHidden(), shown);
    // A pointer comparison: the label must play the key-press slot's own movie.
    QCOMPARE(w->ui->img[k]->movie() == &w->pictures().movie(PictureFace::Keypress), shown);
}

void TestKeys::goldFollowUpCoversThePressedLook()
{
    // Read from the window, so the test follows whatever gradient the window defines.
    const QString gold = w->highlightGradient.background.css;
    w->ui->leMatch->setText(QStringLiteral("c"));
    w->goldHighlightOn = true;
    // The target itself: its key and cell show the hint over the pressed look.
    press(Qt::Key_C);
    QCOMPARE(w->ui->bg[3]->styleSheet(), corners + gold);
    QCOMPARE(w->ui->rbg[3]->styleSheet(), corners + gold);
    // Another character keeps its pressed look.
    press(Qt::Key_D);
    QCOMPARE(w->ui->bg[4]->styleSheet(), corners + pressedBackground + pressedBorder);
    QCOMPARE(w->ui->rbg[4]->styleSheet(), corners + pressedBackground);
    // Gold off: the target shows the pressed look like any other key.
    w->goldHighlightOn = false;
    press(Qt::Key_C);
    QCOMPARE(w->ui->bg[3]->styleSheet(), corners + pressedBackground + pressedBorder);
}

// In Constant mode (keyFlash unchecked), releasing Shift+A restores both characters on key 1, 27
// and 1.
void TestKeys::constantModeRestoresBothCharactersOnRelease()
{
    press(Qt::Key_A, Qt::ShiftModifier);
    w->ui->r[1]->setStyleSheet(pressedText); // as if a was held too
    release(Qt::Key_A, Qt::ShiftModifier);
    QCOMPARE(w->ui->r[27]->styleSheet(), restingUpperText);
    QCOMPARE(w->ui->r[1]->styleSheet(), QStringLiteral("color: white;font-family: Calibri;"));
    QCOMPARE(w->ui->rbg[27]->styleSheet(), corners + w->keyGradient.background.css);
    QCOMPARE(w->ui->bg[1]->styleSheet(),
             corners + w->keyGradient.background.css + w->keyGradient.border.css);

    // Keys without a character restore nothing.
    press(Qt::Key_B);
    // Space, Shift, Left and Return have no character, so their releases must leave b's pressed
    // look in place.
    for (int key : {int(Qt::Key_Space), int(Qt::Key_Shift), int(Qt::Key_Left), int(Qt::Key_Return)})
        release(key);
    QCOMPARE(w->ui->r[2]->styleSheet(), pressedText);
}

void TestKeys::releaseOrderFollowsShift()
{
    // The order shows in the key picture: with the keys picture in use each
    // restore shows it unless its own character is exploded, so the picture
    // ends as the second restore leaves it.
    w->pictures().fillWithGif(PictureFace::Keys, keyGif, QSize());
    w->ui->img[1]->hide();
    w->game.keyHidden[27 - 1] = true;           // A exploded, a not
    release(Qt::Key_A, Qt::ShiftModifier); // A first, then a: ends shown
    QVERIFY(!w->ui->img[1]->isHidden());
    release(Qt::Key_A, Qt::NoModifier); // a first, then A: ends hidden
    QVERIFY(w->ui->img[1]->isHidden());

    // "!" (code 33) restores 67 then 54; "1" (code 49) restores 54 then 67.
    w->game.keyHidden[67 - 1] = true;
    release(Qt::Key_Exclam, Qt::ShiftModifier);
    // Both characters are on key 28, and only 67 is exploded. The restore that runs last decides
    // whether the picture ends shown or hidden.
    QVERIFY(!w->ui->img[28]->isHidden());
    release(Qt::Key_1);
    QVERIFY(w->ui->img[28]->isHidden());

    // Flash mode: a release does nothing.
    w->ui->keyFlash->setChecked(true);
    w->ui->img[1]->show();
    release(Qt::Key_A);
    QVERIFY(!w->ui->img[1]->isHidden());
}

// Two presses 200 ms apart each schedule their own restore 300 ms later, at 300 and 500. The
// second press does not cancel the first, so the look returns at 300, and the pressed sheet set by
// hand is restored again at 500.
void TestKeys::flashModeRestoresAfter300ms()
{
    w->ui->keyFlash->setChecked(true);
    press(Qt::Key_A, Qt::ShiftModifier);
    release(Qt::Key_A, Qt::ShiftModifier);
    // Flash mode ignores the release, so the pressed look stays until the timer fires.
    QCOMPARE(w->ui->r[27]->styleSheet(), pressedText);
    t->clock.advance(200);
    press(Qt::Key_A, Qt::ShiftModifier); // a second press 200 ms later
    t->clock.advance(99);
    QCOMPARE(w->ui->r[27]->styleSheet(), pressedText);
    t->clock.advance(1);
    QCOMPARE(w->ui->r[27]->styleSheet(), restingUpperText);
    w->ui->r[27]->setStyleSheet(pressedText);
    t->clock.advance(200);
    QCOMPARE(w->ui->r[27]->styleSheet(), restingUpperText);

    // The fake clock records each scheduled call as its due time and a label naming the call and
    // its character.
    const QList<QPair<qint64, QString>> expected = {{300, QStringLiteral("changeColorBack27")},
                                                    {500, QStringLiteral("changeColorBack27")}};
    QCOMPARE(t->clock.timeline, expected);
}

// radio is the object name of the key-sound button to click, empty for none; upload is what the
// dialog answers. "start" shows that with nothing chosen the silent file plays, while None plays
// nothing.
void TestKeys::keySoundFollowsTheRadio_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("upload"); // "-": no dialog; "": cancelled
    QTest::addColumn<QStringList>("played");

    QTest::newRow("start") << QString() << "-" << QStringList{silence};
    QTest::newRow("Typewriter") << "audioTypewriter"
                                << "-" << QStringList{":/new/prefix1/typewriter.wav"};
    QTest::newRow("Explosion") << "audioExplosion"
                               << "-" << QStringList{":/new/prefix1/explosion1.wav"};
    QTest::newRow("Quack") << "audioQuack"
                           << "-" << QStringList{":/new/prefix1/quack1.wav"};
    QTest::newRow("Dog Bark") << "audioBark"
                              << "-" << QStringList{":/new/prefix1/bark.wav"};
    QTest::newRow("Happy Cat") << "audioMeow"
                               << "-" << QStringList{":/new/prefix1/meow.wav"};
    QTest::newRow("Photon") << "audioPhoton"
                            << "-" << QStringList{":/new/prefix1/photon.wav"};
    QTest::newRow("Photon II") << "audioPhoton2"
                               << "-" << QStringList{":/new/prefix1/photon2.wav"};
    QTest::newRow("Whistle") << "audioWhistle"
                             << "-" << QStringList{":/new/prefix1/whistle.wav"};
    QTest::newRow("Chime") << "audioChime1"
                           << "-" << QStringList{":/new/prefix1/chime1.wav"};
    QTest::newRow("Bubble") << "audioBubble"
                            << "-" << QStringList{":/new/prefix1/bubble2.wav"};
    QTest::newRow("Minigun") << "audioMinigun"
                             << "-" << QStringList{":/new/prefix1/machineGun2.wav"};
    QTest::newRow("None") << "audioNone"
                          << "-" << QStringList{};
    QTest::newRow("uploaded file")
        << QString() << "ding.wav" << QStringList{"the program's copy of ding.wav"};
    QTest::newRow("cancelled upload") << QString() << "" << QStringList{silence};
}

void TestKeys::keySoundFollowsTheRadio()
{
    QFETCH(QString, radio);
    QFETCH(QString, upload);
    QFETCH(QStringList, played);

    if (upload != QLatin1String("-")) {
        // An earlier choice must not survive the dialog.
        w->ui->audioBark->click();
        // The fake dialog answers with the queued name; an empty answer is a cancel.
        t->answers << upload;
        w->ui->openAudio->click();
        // An upload enables and checks the uploaded-sound button, replacing the Bark choice made
        // just above.
        QVERIFY(w->ui->useUploadedAudio->isEnabled());
        QVERIFY(w->ui->useUploadedAudio->isChecked());
    }
    if (!radio.isEmpty())
        w->findChild<QRadioButton *>(radio)->click();
    QVERIFY(t->sounds.isEmpty()); // choosing plays nothing
    press(Qt::Key_K);
    // An uploaded file plays as the program's own copy of its bytes, which
    // lies in the program's folder, never as the player's file.
    if (!upload.isEmpty() && upload != QLatin1String("-")) {
        QCOMPARE(t->sounds.size(), 1);
        const QFileInfo copy(t->sounds.at(0));
        QCOMPARE(copy.absolutePath(), QDir(w->soundCopies.folder()).absolutePath());
        QVERIFY(copy.absoluteFilePath() != QFileInfo(upload).absoluteFilePath());
        QCOMPARE(readBytes(copy.filePath()), readBytes(upload));
        // Swaps the copy's path, which the row cannot know in advance, for a fixed label so the
        // list compares with the row.
        t->sounds[0] = QStringLiteral("the program's copy of ") + upload;
    }
    QCOMPARE(t->sounds, played);
}

// useUploadedAudio stays disabled until a file is uploaded. Choosing it again after another sound
// gives back the first entry of keySoundFiles, the program's copy of a.wav.
void TestKeys::uploadedSoundCanBeChosenAgain()
{
    QVERIFY(!w->ui->useUploadedAudio->isEnabled());
    t->answers << QStringLiteral("a.wav");
    w->ui->openAudio->click();
    w->ui->audioBark->click();
    QCOMPARE(w->keySound, QStringLiteral(":/new/prefix1/bark.wav"));
    w->ui->useUploadedAudio->click();
    QCOMPARE(w->keySound, w->keySoundFiles.value(0));
    QCOMPARE(readBytes(w->keySound), readBytes(QStringLiteral("a.wav")));
    // A cancelled second dialog replaces the list with the silent file.
    w->ui->openAudio->click();
    w->ui->audioBark->click();
    w->ui->useUploadedAudio->click();
    QCOMPARE(w->keySound, silence);
    QCOMPARE(w->keySoundFiles, QStringList{silence});
}

// targetIsC makes c, character 3, the leMatch target; fade names the finish-effect radio to check.
// A press is silent when it hits the target with pulse on in Strict mode, or when the character is
// done and a fade or pulse is on. A fade on an unfinished character, or Soft mode, keeps the
// sound.
void TestKeys::silentPresses_data()
{
    QTest::addColumn<bool>("targetIsC");
    QTest::addColumn<bool>("pulse");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("fade"); // radio checked in the fade choice
    QTest::addColumn<bool>("silent");

    QTest::newRow("plain") << false << false << false << false << "effectNone" << false;
    QTest::newRow("target, pulse, strict") << true << true << true << false << "effectNone" << true;
    QTest::newRow("target, pulse, soft") << true << true << false << false << "effectNone" << false;
    QTest::newRow("other character, pulse, strict")
        << false << true << true << false << "effectNone" << false;
    QTest::newRow("target, strict, no pulse")
        << true << false << true << false << "effectNone" << false;
    QTest::newRow("done, no effect") << false << false << false << true << "effectNone" << false;
    QTest::newRow("done, Fade Out") << false << false << false << true << "fadeOut" << true;
    QTest::newRow("done, Fade Out/In") << false << false << false << true << "fadeOutIn" << true;
    QTest::newRow("done, pulse") << false << true << false << true << "effectNone" << true;
    QTest::newRow("not done, Fade Out") << false << false << false << false << "fadeOut" << false;
}

void TestKeys::silentPresses()
{
    QFETCH(bool, targetIsC);
    QFETCH(bool, pulse);
    QFETCH(bool, strict);
    QFETCH(bool, done);
    QFETCH(QString, fade);
    QFETCH(bool, silent);

    // Typewriter is chosen so a sounding press can be told apart from the silent file.
    w->ui->audioTypewriter->click();
    w->ui->leMatch->setText(targetIsC ? QStringLiteral("c") : QStringLiteral("d"));
    w->pulseEffectOn = pulse;
    w->ui->strict->setChecked(strict);
    w->ui->soft->setChecked(!strict);
    // keyDone[2] is character 3, the one pressed below.
    w->game.keyDone[2] = done;
    w->findChild<QRadioButton *>(fade)->setChecked(true);
    // Presses character 3 through key() directly, without a key event.
    w->key(3);
    // A silent press still plays once: the silent file instead of the typewriter.
    QCOMPARE(t->sounds,
             QStringList{silent ? silence : QStringLiteral(":/new/prefix1/typewriter.wav")});
}

// animation is the finish-animation radio checked before applyAudioToPulse is unchecked; unchecked
// is the pulse sound that then takes over. Fire Ball and Angry Emoticon bring their own sounds,
// and the rest give the silent file.
void TestKeys::pulseSoundFollowsApplyAudio_data()
{
    QTest::addColumn<QString>("animation");
    QTest::addColumn<QString>("unchecked");

    QTest::newRow("Fire Ball") << "explosion"
                               << ":/new/prefix1/explosion1.wav";
    QTest::newRow("Angry Emoticon") << "angryE"
                                    << ":/new/prefix1/machineGun2.wav";
    QTest::newRow("Butterfly") << "butterfly"
                               << ":/new/prefix1/silence.wav";
    QTest::newRow("Birds Dancing") << "birdsdancing"
                                   << ":/new/prefix1/silence.wav";
    QTest::newRow("Use Uploaded") << "useUploaded"
                                  << ":/new/prefix1/silence.wav";
    QTest::newRow("None") << "finishedNone"
                          << ":/new/prefix1/silence.wav";
}

void TestKeys::pulseSoundFollowsApplyAudio()
{
    QFETCH(QString, animation);
    QFETCH(QString, unchecked);

    // applyAudioToPulse stays disabled until a pulse sound is uploaded; the upload enables and
    // checks it.
    QVERIFY(!w->ui->applyAudioToPulse->isEnabled());
    t->answers << QStringLiteral("boom.wav");
    w->ui->openAudioPulse->click();
    // The program's own copy of the chosen file.
    const QString boom = w->pulseSoundFiles.value(0);
    QCOMPARE(readBytes(boom), readBytes(QStringLiteral("boom.wav")));
    QCOMPARE(w->pulseSound, boom);
    QVERIFY(w->ui->applyAudioToPulse->isEnabled());
    QVERIFY(w->ui->applyAudioToPulse->isChecked());

    w->findChild<QRadioButton *>(animation)->setChecked(true);
    w->ui->applyAudioToPulse->click(); // unchecks
    QCOMPARE(w->pulseSound, unchecked);
    w->ui->applyAudioToPulse->click(); // checks again
    QCOMPARE(w->pulseSound, boom);

    // A cancelled dialog falls back to the silent file, box checked all the same.
    w->ui->applyAudioToPulse->setChecked(false);
    // No answer is queued, so this dialog is cancelled.
    w->ui->openAudioPulse->click();
    QCOMPARE(w->pulseSound, silence);
    QVERIFY(w->ui->applyAudioToPulse->isChecked());
}

// Before any upload, both uploaded-sound previews play nothing. Afterwards the key preview plays
// the copy even while Whistle is the chosen key sound. The pulse preview, whose dialog was
// cancelled, plays the silent file.
void TestKeys::uploadedPreviewsPlayNothingBeforeAnUpload()
{
    w->audioUploadedAudio();
    w->audioUploadedAudioPulse();
    QVERIFY(t->sounds.isEmpty());

    // The second answer is empty, so it cancels the pulse dialog.
    t->answers << QStringLiteral("a.wav") << QString();
    w->ui->openAudio->click();
    w->ui->openAudioPulse->click();
    // The uploaded key sound plays even while another key sound is chosen.
    w->ui->audioWhistle->click();
    w->audioUploadedAudio();
    w->audioUploadedAudioPulse();
    w->audioPlayWhistle();
    w->audioPlayPhoton2();
    QCOMPARE(t->sounds, (QStringList{w->keySoundFiles.value(0), silence,
                                     ":/new/prefix1/whistle.wav", ":/new/prefix1/photon2.wav"}));
    QCOMPARE(readBytes(t->sounds.at(0)), readBytes(QStringLiteral("a.wav")));
}

void TestKeys::soundDialogsAskForWavFiles()
{
    // Names the window so the recorded owner can be matched. Each asked entry joins owner,
    // caption, start folder and filter with "|".
    w->setObjectName(QStringLiteral("main"));
    w->ui->openAudio->click();
    w->ui->openAudioPulse->click();
    // Owned by the main window, no caption, no start folder, WAV files only.
    QCOMPARE(t->asked, (QStringList{"main|||Audio(*wav)", "main|||Audio(*wav)"}));
}

// In Strict mode a press with a character is judged at once. Only a fresh press is judged again,
// and the field is empty again once 1000 ms have run on the fake clock.
void TestKeys::strictEntryIsJudgedOnce()
{
    w->ui->strict->setChecked(true);
    w->ui->soft->setChecked(false);
    w->game.matchGameOn = true;
    w->ui->leMatch->setText(QStringLiteral("a")); // the first Forward target

    press(Qt::Key_B);
    // b is wrong for target a.
    QCOMPARE(w->game.incorrectCount, 1);
    // Shift for the next capital, an arrow and an auto-repeat do not judge b again.
    press(Qt::Key_Shift, Qt::ShiftModifier);
    press(Qt::Key_Left);
    press(Qt::Key_B, Qt::NoModifier, "b", true);
    QCOMPARE(w->game.incorrectCount, 1);

    // A new press before the field is cleared is a new entry.
    press(Qt::Key_B);
    QCOMPARE(w->game.incorrectCount, 2);
    // So is an auto-repeat into the cleared field.
    t->clock.advance(1000);
    QCOMPARE(w->ui->leUser->text(), QString());
    press(Qt::Key_B, Qt::NoModifier, "b", true);
    QCOMPARE(w->game.incorrectCount, 3);

    // A correct entry is counted once too.
    t->clock.advance(1000);
    press(Qt::Key_A);
    press(Qt::Key_Shift, Qt::ShiftModifier);
    // The Shift after a correct press does not count it a second time.
    QCOMPARE(w->game.correctCount, 1);
    QCOMPARE(w->game.incorrectCount, 3);
}

void TestKeys::strictKeyWithoutCharacterJudgesAShownEntry()
{
    // Shown in Soft mode, not yet submitted; after the switch to Strict any
    // key press, one without a character too, hands it to the evaluator.
    w->game.matchGameOn = true;
    w->ui->leMatch->setText(QStringLiteral("a"));
    press(Qt::Key_B);
    QCOMPARE(w->game.incorrectCount, 0);
    w->ui->soft->setChecked(false);
    w->ui->strict->setChecked(true);
    press(Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(w->game.incorrectCount, 1);
    // typedIndex 1 is b's index (character 2 minus 1), set by the earlier press.
    QCOMPARE(w->game.typedIndex, 1);
}

void TestKeys::softSpaceSubmitsOnce()
{
    w->game.matchGameOn = true;
    w->ui->leMatch->setText(QStringLiteral("a"));
    press(Qt::Key_B);
    press(Qt::Key_C);
    QCOMPARE(w->game.incorrectCount, 0); // Soft mode only shows the entry
    // Space submits the shown entry, c, which replaced b; c is wrong. The auto-repeated space must
    // not submit it again.
    press(Qt::Key_Space, Qt::NoModifier, " ");
    press(Qt::Key_Space, Qt::NoModifier, " ", true);
    QCOMPARE(w->game.incorrectCount, 1);
    // An empty field is never judged.
    t->clock.advance(1000);
    press(Qt::Key_Space, Qt::NoModifier, " ");
    QCOMPARE(w->game.incorrectCount, 1);
    // a is the target, so submitting it counts as correct.
    press(Qt::Key_A);
    press(Qt::Key_Space, Qt::NoModifier, " ");
    QCOMPARE(w->game.correctCount, 1);
}

// correct is the count already reached; judged is 1 while the entry is still judged. Forward and
// Reverse stop judging past 94 correct, and Random past 200.
void TestKeys::gateSkipsAPassedLimit_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("judged");

    QTest::newRow("Forward at the limit") << "rbForward_2" << 94 << 1;
    QTest::newRow("Forward above the limit") << "rbForward_2" << 95 << 0;
    QTest::newRow("Reverse above the limit") << "rbReverse_2" << 95 << 0;
    QTest::newRow("Random at its goal") << "rbRandom_2" << 200 << 1;
    QTest::newRow("Random above its goal") << "rbRandom_2" << 201 << 0;
}

void TestKeys::gateSkipsAPassedLimit()
{
    QFETCH(QString, direction);
    QFETCH(int, correct);
    QFETCH(int, judged);

    w->findChild<QRadioButton *>(direction)->setChecked(true);
    w->game.matchGameOn = true;
    w->game.correctCount = correct;
    w->ui->leMatch->setText(QStringLiteral("a"));
    press(Qt::Key_B);
    press(Qt::Key_Space, Qt::NoModifier, " ");
    QCOMPARE(w->game.incorrectCount, judged);
}

// Letters show their place in the alphabet in either case, so Shift+Z gives 26. The digit 5 and
// "?" leave the last number shown, and letterNumberText holds the number without the prefix.
void TestKeys::letterNumbers()
{
    press(Qt::Key_C);
    QCOMPARE(w->ui->letterOfAlphabet2->text(), QStringLiteral("Letter-number: 3"));
    press(Qt::Key_5);
    press(Qt::Key_Question, Qt::ShiftModifier);
    QCOMPARE(w->ui->letterOfAlphabet2->text(), QStringLiteral("Letter-number: 3"));
    press(Qt::Key_Z, Qt::ShiftModifier);
    QCOMPARE(w->ui->letterOfAlphabet2->text(), QStringLiteral("Letter-number: 26"));
    QCOMPARE(w->letterNumberText, QStringLiteral("26"));
    press(Qt::Key_A);
    QCOMPARE(w->ui->letterOfAlphabet2->text(), QStringLiteral("Letter-number: 1"));
}

// Slider 0 sweeps from key1 to key33, and slider 1 runs the same keys the other way.
void TestKeys::sweepRunsForwardsAndBackwards_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("forwards") << 0 << "key1"
                              << "key33";
    QTest::newRow("backwards") << 1 << "key33"
                               << "key1";
}

void TestKeys::sweepRunsForwardsAndBackwards()
{
    QFETCH(int, slider);
    QFETCH(QString, first);
    QFETCH(QString, last);

    w->ui->demoSlider->setValue(slider);
    // Each startAnimation raises sweepStep by one before using it, so this first sweep steps every
    // 51 ms.
    w->startAnimation();
    QCOMPARE(w->sweepStep, 51);
    // 33 key steps at 51, 102 and on up to 1683 (33 × 51), then a boolFlag entry at 1734 (34 × 51)
    // that ends the sweep.
    QCOMPARE(t->clock.timeline.size(), 34);
    QCOMPARE(t->clock.timeline.first(), qMakePair(qint64(51), first));
    QCOMPARE(t->clock.timeline.at(32), qMakePair(qint64(1683), last));
    QCOMPARE(t->clock.timeline.last(), qMakePair(qint64(1734), QStringLiteral("boolFlag")));

    // Running the clock to the last entry fires every step. Cells 1 and 33 end lit, one sound
    // plays per step, and sweepIdle is set again.
    t->clock.advance(1734);
    QCOMPARE(w->ui->r[1]->styleSheet(), pressedText);
    QCOMPARE(w->ui->r[33]->styleSheet(), pressedText);
    QCOMPARE(w->ui->r[34]->styleSheet(), w->ui->r[35]->styleSheet()); // 34 untouched
    QCOMPARE(t->sounds.size(), 33);
    QVERIFY(w->sweepIdle);

    // The next sweep uses the raised step.
    w->startAnimation();
    QCOMPARE(t->clock.timeline.at(34), qMakePair(qint64(1734 + 52), first));
}

// While a sweep runs, further calls raise sweepStep (51, 52, 53) but schedule nothing. The
// timeline keeps the first sweep's 34 entries, ending at 34 × 51.
void TestKeys::sweepCallWhileBlockedOnlyRaisesTheStep()
{
    w->startAnimation();
    w->startAnimation();
    w->startAnimation();
    QCOMPARE(w->sweepStep, 53);
    QCOMPARE(t->clock.timeline.size(), 34);
    QCOMPARE(t->clock.timeline.last().first, qint64(34 * 51));
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
