// Typing on the real keyboard: the key press and release handlers, the
// per-character key-press feedback, the key and pulse sounds with their
// previews, and the key sweep.

#include "pelmora.h"

#include "filechooser.h"
#include "forms/formkit.h"
#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "restyle.h"
#include "logic/charmap.h"
#include "logic/wavcheck.h"

#include <QFileInfo>
#include <QKeyEvent>

namespace {

const QString typewriterSound = QStringLiteral(":/new/prefix1/typewriter.wav");
const QString explosionSound = QStringLiteral(":/new/prefix1/explosion1.wav");
const QString quackSound = QStringLiteral(":/new/prefix1/quack1.wav");
const QString barkSound = QStringLiteral(":/new/prefix1/bark.wav");
const QString meowSound = QStringLiteral(":/new/prefix1/meow.wav");
const QString photonSound = QStringLiteral(":/new/prefix1/photon.wav");
const QString photon2Sound = QStringLiteral(":/new/prefix1/photon2.wav");
const QString whistleSound = QStringLiteral(":/new/prefix1/whistle.wav");
const QString chimeSound = QStringLiteral(":/new/prefix1/chime1.wav");
const QString bubbleSound = QStringLiteral(":/new/prefix1/bubble2.wav");
const QString minigunSound = QStringLiteral(":/new/prefix1/machineGun2.wav");
const QString silenceFile = QStringLiteral(":/new/prefix1/silence.wav");
const QString audioFilter = QStringLiteral("Audio(*wav)");
const QString wavSuffix = QStringLiteral(".wav");
const QString copyGoneNote =
    QStringLiteral("The sound is not played: its copy in the temporary folder is gone and cannot "
                   "be written there again.");
const QString copyUnreadNote =
    QStringLiteral("The sound is not played: its copy cannot be read back from the program's "
                   "folder.");
const QString notLoadedNote = QStringLiteral("The sound is not played: it could not be loaded.");

// Characters whose press leaves their key background with its corners only:
// E and F (keys 5 and 6) have always shown no fill while held.
bool pressShowsCornersOnly(int n)
{
    return n == 31 || n == 32;
}

} // namespace

void pelmora::keyPressEvent(QKeyEvent *event)
{
    const int code = event->key();
    if (code == Qt::Key_Space) {
        if (ui->soft->isChecked())
            submitEntry();
    } else if (const int n = charmap::characterForKeyPress(code, event->modifiers())) {
        if (charmap::isUpperBank(n))
            set_User_StyleSheet_Uppercase();
        else
            set_User_StyleSheet_Lowercase();
        game.typedIndex = n - 1;
        key(n);
        if (game.matchGameOn) {
            // A fresh press, or any press into a cleared field, is a new entry;
            // an auto-repeat over the entry still shown is the same entry.
            if (!event->isAutoRepeat() || ui->leUser->text().isEmpty())
                entryJudged = false;
            ui->leUser->setText(keyChars.at(game.typedIndex));
        }
    }
    if (ui->strict->isChecked())
        submitEntry();
}

void pelmora::submitEntry()
{
    // The entry is judged once: Shift held for the next capital, an arrow or
    // an auto-repeat would otherwise count the same entry again.
    if (entryJudged)
        return;
    // The gate names the evaluator of the checked direction, or none.
    switch (gameAsChosen().entryGate(ui->leUser->text())) {
    case matchgame::Evaluator::None:
        return;
    case matchgame::Evaluator::RandomMG:
        entryJudged = true;
        randomMG();
        return;
    case matchgame::Evaluator::ForwardMG:
        entryJudged = true;
        forwardMG();
        return;
    case matchgame::Evaluator::ReverseMG:
        entryJudged = true;
        reverseMG();
        return;
    }
}

void pelmora::keyReleaseEvent(QKeyEvent *event)
{
    if (!ui->keyConstant->isChecked())
        return;
    const std::array<int, 2> pair = charmap::releasePair(event->key(), event->modifiers());
    if (pair[0] == 0)
        return;
    changeColorBack(pair[0]);
    changeColorBack(pair[1]);
}

void pelmora::key(int n)
{
    const int k = charmap::keyOfCharacter(n);
    const bool lower = charmap::isLowerBank(n);
    const QString bankText = keylooks::legend(lower ? keypressLowerColorCss : keypressUpperColorCss,
                                              lower ? lowercaseFontCss : uppercaseFontCss);

    // Letter numbers: a..z from game.typedIndex, A..Z from their own number.
    if (n <= 26) {
        numToString();
    } else if (n <= 52) {
        letterNumberText = QString::number(n - 26);
        letterOAlphabet();
    }

    restyle(ui->rbg[n],
            keylooks::pressedCell(cellShapeCss, keypressGradient.background.css,
                                  finishedGradient.background.css, game.keyDone[n - 1]));
    restyle(ui->r[n], bankText);
    restyle(ui->r_2[n], bankText);
    restyle(ui->u[k], keylooks::pressedPelmora(pelmoraKeypressColorCss, ui->rbLive->isChecked(),
                                               pelmoraFontCss, pelmoraFontSizeCss));
    restyle(ui->bg[k], keylooks::pressedKey(keyShapeCss, keypressGradient.background.css,
                                            keypressGradient.border.css, pressShowsCornersOnly(n)));

    if (pictures().holds(PictureFace::Keypress)) {
        ui->img[k]->show();
        ui->img[k]->setMovie(&pictures().movie(PictureFace::Keypress));
    }

    if (goldHighlightOn)
        keyGoldHigh(n);

    if (ui->keyFlash->isChecked())
        schedule(flashDelayMs, QStringLiteral("changeColorBack") + QString::number(n),
                 [this, n] { changeColorBack(n); });

    const bool isTarget = ui->leMatch->text() == keyChars.at(n - 1);
    if (isTarget && pulseEffectOn && ui->strict->isChecked())
        playSound(silentSound);
    else if (game.keyDone[n - 1] && (pulseEffectOn || !ui->effectNone->isChecked()))
        playSound(silentSound);
    else
        playSound(keySound);
}

void pelmora::audio()
{
    const QPair<QRadioButton *, QString> choices[] = {
        {ui->audioTypewriter, typewriterSound},
        {ui->audioExplosion, explosionSound},
        {ui->audioQuack, quackSound},
        {ui->audioBark, barkSound},
        {ui->audioMeow, meowSound},
        {ui->audioPhoton, photonSound},
        {ui->audioPhoton2, photon2Sound},
        {ui->audioWhistle, whistleSound},
        {ui->audioChime1, chimeSound},
        {ui->audioBubble, bubbleSound},
        {ui->audioMinigun, minigunSound},
        {ui->useUploadedAudio, keySoundFiles.value(0)},
        {ui->audioNone, QString()}};
    for (const auto &choice : choices)
        if (choice.first->isChecked())
            keySound = choice.second;
}

bool pelmora::chooseSoundFile(QLabel *note, QStringList &files, QString &sound,
                              QAbstractButton *use)
{
    // Read once and checked; from here on the program plays its own copy of
    // these bytes, never the player's file.
    FileKind<QString> kind;
    kind.question = {QString(), QString(), audioFilter};
    kind.readChecked = [this](const QString &file) {
        const Checked<QByteArray> bytes = wavcheck::readChecked(file);
        if (!bytes)
            return Checked<QString>::refused(bytes);
        // The copy holds the checked sound in the plain form Qt's loader
        // reads whole, whatever other chunks the file had. The same sound
        // chosen again, for either sound, is the copy kept (and loaded)
        // already.
        const QByteArray plain = wavcheck::plainForm(*bytes);
        QString copy = soundCopies.holding(plain, wavSuffix);
        if (copy.isEmpty())
            copy = soundCopies.keep(plain, wavSuffix);
        if (copy.isEmpty())
            return Checked<QString>::refused(
                QStringLiteral("the program could not keep a copy of it."));
        return Checked<QString>(copy);
    };
    kind.refusedNote = wavcheck::refusedNote;
    const Picked<QString> chosen = pickFile(dialogs(), this, note, kind);
    // A refused file changes nothing: the previous sound, its list and the
    // radio button or check box stay as they were.
    if (chosen.refused())
        return false;
    // A cancelled dialog still chooses a file: the silent one.
    const QString copy = chosen.cancelled() ? silenceFile : *chosen.checked;
    // The copy chosen before goes once the list moves on, unless the other
    // sound names it too.
    const QString replaced = files.value(0);
    files = QStringList{copy};
    sound = copy;
    dropSoundCopyIfUnnamed(replaced);
    use->setEnabled(true);
    use->setChecked(true);
    return true;
}

QString pelmora::soundToPlay(QString &file)
{
    if (!soundCopies.keeps(file))
        return file;
    // What a temp cleaner took is written again first (a move of the folder
    // rewrites the members `file` may have come from). The copy is read only
    // through the folder the program holds: under the folder's name there
    // may be anyone's folder now, when the program could not make it again.
    const bool whole = soundCopies.restore();
    file = soundCopies.pathNow(file);
    QString source = whole ? soundCopies.heldPath(file) : QString();
    // The held folder is reached through /proc, which some systems lack:
    // a name that reads nothing is never handed to the sound player.
    const bool readable = !source.isEmpty() && QFileInfo::exists(source);
    if (!readable)
        source.clear();
    for (QLabel *note : soundNotes(file)) {
        if (!whole)
            formkit::showNote(note, copyGoneNote);
        else if (!readable)
            formkit::showNote(note, copyUnreadNote);
        else if (note->text() == copyGoneNote || note->text() == copyUnreadNote)
            formkit::clearNote(note);
    }
    return source;
}

void pelmora::dropSoundCopyIfUnnamed(const QString &copy)
{
    if (!soundCopies.keeps(copy) || keySoundFiles.contains(copy) || pulseSoundFiles.contains(copy)
        || keySound == copy || pulseSound == copy)
        return;
    soundPlayer->unload(copy);
    soundCopies.release(copy);
}

void pelmora::followMovedSoundCopy(const QString &from, const QString &to)
{
    for (QStringList *files : {&keySoundFiles, &pulseSoundFiles}) {
        for (QString &file : *files) {
            if (file == from)
                file = to;
        }
    }
    for (QString *sound : {&keySound, &pulseSound}) {
        if (*sound == from)
            *sound = to;
    }
    loadSoundCopyAnew(from, to);
}

void pelmora::loadSoundCopyAnew(const QString &from, const QString &to)
{
    soundPlayer->unload(from);
    for (QLabel *note : soundNotes(to)) {
        if (note->text() == notLoadedNote)
            formkit::clearNote(note);
    }
}

QList<QLabel *> pelmora::soundNotes(const QString &file) const
{
    QList<QLabel *> notes;
    if (keySound == file || keySoundFiles.contains(file))
        notes << ui->audioNote;
    if (pulseSound == file || pulseSoundFiles.contains(file))
        notes << ui->vandrixNote;
    return notes;
}

void pelmora::listenToSoundPlayer()
{
    soundPlayer->onLoadFailed([this](const QString &file) { soundNotLoaded(file); });
}

void pelmora::soundNotLoaded(const QString &file)
{
    for (QLabel *note : soundNotes(file))
        formkit::showNote(note, notLoadedNote);
}

void pelmora::openAudio_Function()
{
    chooseSoundFile(ui->audioNote, keySoundFiles, keySound, ui->useUploadedAudio);
}

void pelmora::openAudioPulse_Function()
{
    chooseSoundFile(ui->vandrixNote, pulseSoundFiles, pulseSound, ui->applyAudioToPulse);
}

void pelmora::applyAudioToPulse_function()
{
    if (ui->applyAudioToPulse->isChecked()) {
        pulseSound = pulseSoundFiles.value(0);
        return;
    }
    if (ui->explosion->isChecked())
        pulseSound = explosionSound;
    if (ui->angryE->isChecked())
        pulseSound = minigunSound;
    if (ui->butterfly->isChecked() || ui->birdsdancing->isChecked() || ui->useUploaded->isChecked()
        || ui->finishedNone->isChecked())
        pulseSound = silenceFile;
}

void pelmora::audioPlayBark()
{
    playSound(barkSound);
}

void pelmora::audioPlayBubble()
{
    playSound(bubbleSound);
}

void pelmora::audioPlayChime1()
{
    playSound(chimeSound);
}

void pelmora::audioPlayExplosion()
{
    playSound(explosionSound);
}

void pelmora::audioPlayMeow()
{
    playSound(meowSound);
}

void pelmora::audioPlayPhoton()
{
    playSound(photonSound);
}

void pelmora::audioPlayPhoton2()
{
    playSound(photon2Sound);
}

void pelmora::audioPlayQuack()
{
    playSound(quackSound);
}

void pelmora::audioPlayTypewriter()
{
    playSound(typewriterSound);
}

// Before the first dialog the list is empty: the preview then plays nothing.
void pelmora::audioUploadedAudio()
{
    playSound(keySoundFiles.value(0));
}

void pelmora::audioUploadedAudioPulse()
{
    playSound(pulseSoundFiles.value(0));
}

void pelmora::audioPlayWhistle()
{
    playSound(whistleSound);
}

void pelmora::audioPlayMinigun()
{
    playSound(minigunSound);
}

void pelmora::startAnimation()
{
    ++sweepStep;
    const int last = 33;
    const int slider = ui->demoSlider->value();
    if (!sweepIdle || (slider != 0 && slider != 1))
        return;
    sweepIdle = false;
    // Forwards key1 first; backwards key33 first.
    for (int step = 1; step <= last; ++step) {
        const int n = slider == 0 ? step : last + 1 - step;
        schedule(step * sweepStep, QStringLiteral("key") + QString::number(n),
                 [this, n] { key(n); });
    }
    schedule((last + 1) * sweepStep, QStringLiteral("boolFlag"), [this] { boolFlag(); });
}

void pelmora::boolFlag()
{
    sweepIdle = true;
}

// ---------------------------------------------------------------------------
// Constructor steps

void pelmora::setUpSounds()
{
    keySound = silentSound;
    pulseSound = silentSound;
    for (QRadioButton *sound :
         {ui->audioTypewriter, ui->audioQuack, ui->audioBark, ui->audioMeow, ui->audioExplosion,
          ui->audioPhoton, ui->audioPhoton2, ui->audioWhistle, ui->audioBubble, ui->audioChime1,
          ui->audioMinigun, ui->audioNone, ui->useUploadedAudio})
        connect(sound, &QRadioButton::clicked, this, &pelmora::audio);
    connect(ui->openAudio, &QPushButton::clicked, this, &pelmora::openAudio_Function);
    connect(ui->openAudioPulse, &QPushButton::clicked, this, &pelmora::openAudioPulse_Function);
    connect(ui->applyAudioToPulse, &QCheckBox::clicked, this,
            &pelmora::applyAudioToPulse_function);
    soundCopies.onMove(
        [this](const QString &from, const QString &to) { followMovedSoundCopy(from, to); });
    soundCopies.onWrittenAgain([this](const QString &copy) { loadSoundCopyAnew(copy, copy); });
    listenToSoundPlayer();
}
