// Pulses and explosions on the keyboard: the 94 pulse players and the choice
// of their GIF, size and speed; the explosion of a matched key in a Forward,
// Reverse or Random pass with its end and the row returns; the end-of-pass
// pulse runs and the special keys' explosions after an All pass.
//
// Every effect only starts and stops the players on the 54 pulse labels; the
// choices alone change the players' file, size and speed. Each per-key or
// per-character family is one function taking the number, scheduled under
// the slot's name with its number ("explosionHidePulse26", "playPulse27").

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "logic/charmap.h"
#include "logic/pulsetimes.h"
#include "pulsegif.h"

using pulsetimes::GroupAction;
using pulsetimes::PulseAnimation;

namespace {

// Special key `key` (48..54) in the background and picture lists, which take
// the special keys in their own order.
int specialListIndex(int key)
{
    int index = charmap::CharacterKeyCount;
    for (int special : charmap::specialKeysInListOrder) {
        if (special == key)
            return index;
        ++index;
    }
    return index;
}

QLabel *keyBackground(const pelmora &w, int key)
{
    return w.keyBackgrounds.at(key <= charmap::CharacterKeyCount ? key - 1 : specialListIndex(key));
}

QLabel *keyPicture(const pelmora &w, int key)
{
    return w.keyImages.at(key <= charmap::CharacterKeyCount ? key - 1 : specialListIndex(key));
}

// The caption of special key `key`: the lower legends end with the seven
// captions in key order.
QLabel *specialCaption(const pelmora &w, int key)
{
    return w.keyLowerLabels.at(key - 1);
}

// The home-row mark that lies on key `key` (F or J), or none.
QLabel *homeRowMark(const Ui_pelmora *ui, int key)
{
    if (key == 6)
        return ui->underScoreLeft;
    if (key == 10)
        return ui->underScoreRight;
    return nullptr;
}

// A picture's home is the place of its key's background in the form; the
// explosion moves it off the window to the left at the same height.
QPoint pictureHome(const Ui_pelmora *ui, int key)
{
    return ui->bg[key]->pos();
}

void movePicturesHome(pelmora &w, int first, int last)
{
    for (int k = first; k <= last; ++k)
        w.ui->img[k]->move(pictureHome(w.ui, k));
}

// The character in the target field, when an explosion may start for it.
int explodingCharacter(const pelmora &w)
{
    if (w.explosionDone)
        return 0;
    return w.keyChars.indexOf(w.ui->leMatch->text()) + 1;
}

// What the two explosions have in common once the key's picture is dealt
// with: its widgets vanish and its pulse label plays `movie` over it.
void blowKeyAway(pelmora &w, int n, QMovie *movie)
{
    Ui_pelmora *ui = w.ui;
    const int key = charmap::keyOfCharacter(n);
    ui->bg[key]->hide();
    ui->shield[key]->hide();
    ui->r_2[n]->hide();
    ui->r_2[charmap::companionOf(n)]->hide();
    if (QLabel *mark = homeRowMark(ui, key))
        mark->hide();
    ui->pulsate[key]->raise();
    ui->pulsate[key]->show();
    ui->pulsate[key]->setMovie(movie);
    movie->start();
    ui->u[key]->hide();
}

} // namespace

// ---------------------------------------------------------------------------
// The players and the choice of the pulse GIF

void pelmora::stopAllMovies()
{
    for (QMovie *movie : qAsConst(characterMovies))
        movie->stop();
}

void pelmora::loadVandraxKeyboardGame()
{
    for (QMovie *movie : qAsConst(characterMovies)) {
        movie->stop();
        pictures().pulseGif().play(*movie);
        movie->setSpeed(pulseEffectSpeed);
    }
}

namespace {

// One of the four built-in animations. The players keep their former file
// until the options frame is closed; Fire Ball alone loads character 1's.
void chooseBuiltInPulse(pelmora &w, PulseAnimation animation)
{
    const pulsetimes::PulseChoice &choice = pulsetimes::pulseChoice(animation);
    PulseGifState &gif = w.pictures().pulseGif();
    gif.chooseBuiltIn(QString::fromLatin1(choice.gif));
    for (QMovie *movie : qAsConst(w.characterMovies)) {
        movie->stop();
        movie->setScaledSize(QSize(choice.width, choice.height));
    }
    w.pulseSound = w.ui->applyAudioToPulse->isChecked() ? w.pulseSoundFiles.value(0)
                                                        : QString::fromLatin1(choice.sound);
    w.pulseEffectSpeed = choice.speed;
    w.pulseEffectOn = true;
    if (animation == PulseAnimation::FireBall) {
        QMovie *first = w.characterMovies.at(0);
        first->stop();
        gif.play(*first);
        first->setSpeed(w.pulseEffectSpeed);
        first->start();
    }
    // A pulse effect excludes the key fades.
    w.ui->fadeOut->setChecked(false);
    w.ui->fadeOutIn->setChecked(false);
    w.ui->effectNone->setChecked(true);
}

} // namespace

void pelmora::finishedExplosion()
{
    chooseBuiltInPulse(*this, PulseAnimation::FireBall);
}

void pelmora::finishedButterfly()
{
    chooseBuiltInPulse(*this, PulseAnimation::Butterfly);
}

void pelmora::finishedAngryE()
{
    chooseBuiltInPulse(*this, PulseAnimation::AngryEmoticon);
}

void pelmora::finishedBirdsDancing()
{
    chooseBuiltInPulse(*this, PulseAnimation::BirdsDancing);
}

void pelmora::openImageFinished_Function()
{
    pictures().openPulseGif();
}

void pelmora::finishedUploaded()
{
    PulseGifState &gif = pictures().pulseGif();
    stopAllMovies();
    pulseSound = ui->applyAudioToPulse->isChecked() ? pulseSoundFiles.value(0)
                                                    : QString::fromLatin1(pulsetimes::silentSound);
    const QSize size = gif.useUploaded();
    for (QMovie *movie : qAsConst(characterMovies)) {
        gif.play(*movie);
        movie->setScaledSize(size);
    }
    pulseEffectOn = true;
    ui->fadeOut->setChecked(false);
    ui->fadeOutIn->setChecked(false);
    ui->effectNone->setChecked(true);
}

void pelmora::clearMovies()
{
    pulseEffectOn = false;
    explosionOff();
    ui->explosion->setChecked(false);
    ui->butterfly->setChecked(false);
    ui->useUploaded->setChecked(false);
    ui->finishedNone->setChecked(true);
}

void pelmora::explosionOff()
{
    for (int k = 0; k < charmap::KeyCount; ++k) {
        keyPulseLabels.at(k)->hide();
        keyImages.at(k)->show();
        keyLowerLabels.at(k)->show();
    }
    for (int k = 0; k < charmap::CharacterKeyCount; ++k) {
        keyUpperLabels.at(k)->show();
        keyShields.at(k)->show();
    }
    stopAllMovies();
}

void pelmora::clearVanprixKeyboardImage_function()
{
    pictures().clearPulseGif();
}

void pelmora::setToFitVK_function()
{
    PulseGifState &gif = pictures().pulseGif();
    QMovie &preview = gif.previewMovie();
    preview.stop();
    preview.setScaledSize(gif.previewSize());
    ui->tnCurrentImage->setMovie(&preview);
    preview.start();
    for (QMovie *movie : qAsConst(characterMovies)) {
        movie->stop();
        gif.play(*movie);
        movie->setScaledSize(gif.uploadedSize());
    }
}

void pelmora::normalSizeVK_function()
{
    PulseGifState &gif = pictures().pulseGif();
    gif.measureMovie().stop();
    gif.previewMovie().setScaledSize(QSize(-1, -1));
    ui->tnCurrentImage->setMovie(&gif.measureMovie());
    gif.measureMovie().start();
    for (QMovie *movie : qAsConst(characterMovies)) {
        movie->stop();
        gif.play(*movie);
        movie->setScaledSize(QSize(-1, -1));
    }
}

void pelmora::setMovieSpeed()
{
    if (ui->speed[1]->isChecked())
        movieSpeed = 100;
    if (ui->speed[2]->isChecked())
        movieSpeed = 200;
    if (ui->speed[3]->isChecked())
        movieSpeed = 300;
    for (QMovie *movie : qAsConst(characterMovies)) {
        movie->stop();
        movie->setSpeed(movieSpeed);
    }
    QMovie &preview = pictures().pulseGif().previewMovie();
    preview.stop();
    preview.setSpeed(movieSpeed);
    preview.start();
}

// ---------------------------------------------------------------------------
// Explosion of a matched key, its end and the row returns

void pelmora::gameOn()
{
    const int n = explodingCharacter(*this);
    if (n == 0)
        return;
    const int key = charmap::keyOfCharacter(n);
    // Each character plays its own movie; the key's two characters share
    // its pulse label.
    blowKeyAway(*this, n, characterMovies.at(n - 1));
    schedule(pulsetimes::explosionMs, QStringLiteral("explosionHidePulse%1").arg(n),
             [this, n] { explosionHidePulse(n); });
    playSound(pulseSound);
    // Moved, not hidden: the key restores show the picture off the window
    // until its row comes home.
    const QPoint home = pictureHome(ui, key);
    ui->img[key]->move(-home.x(), home.y());
}

void pelmora::explosionHidePulse(int n)
{
    const int key = charmap::keyOfCharacter(n);
    ui->pulsate[key]->hide();
    explosionDone = true;
    characterMovies.at(n - 1)->stop();

    // The radio buttons as they are now, 900 ms after the entry.
    const matchgame::MatchGame &chosen = gameAsChosen();
    const GroupAction action = pulsetimes::groupEnd(n, chosen.direction, chosen.letterSet);
    switch (action) {
    case GroupAction::None:
        return;
    case GroupAction::EndGame1_52:
        schedule(pulsetimes::endRunDelayMs, pulsetimes::endRunSlot(action),
                 [this] { endGame1_52(); });
        return;
    case GroupAction::EndGame53_94:
        schedule(pulsetimes::endRunDelayMs, pulsetimes::endRunSlot(action),
                 [this] { endGame53_94(); });
        return;
    case GroupAction::EndGame94_53:
        schedule(pulsetimes::endRunDelayMs, pulsetimes::endRunSlot(action),
                 [this] { endGame94_53(); });
        return;
    case GroupAction::ReturnLetters:
    case GroupAction::ReturnLettersWithPictures:
    case GroupAction::ReturnNumberRow:
    case GroupAction::ReturnPunctuation:
        break;
    }

    // The row comes back so that the next characters, on the same keys, can
    // explode again.
    const pulsetimes::KeyRange row = pulsetimes::returnedKeys(action);
    for (int k = row.first; k <= row.last; ++k) {
        keyBackgrounds.at(k - 1)->show();
        keyShields.at(k - 1)->show();
        keyPelmoraLabels.at(k - 1)->show();
        if (action == GroupAction::ReturnLettersWithPictures)
            keyImages.at(k - 1)->show();
    }
    movePicturesHome(*this, row.first, row.last);
    for (int k = row.first; k <= row.last; ++k) {
        keyUpperLabels.at(k - 1)->show();
        keyLowerLabels.at(k - 1)->show();
    }
}

void pelmora::move_1_27_back()
{
    movePicturesHome(*this, 1, 26);
}

void pelmora::move_27_39_back()
{
    movePicturesHome(*this, 27, 39);
}

void pelmora::move_40_47_back()
{
    movePicturesHome(*this, 40, 47);
}

// ---------------------------------------------------------------------------
// Explosion in the Random game

void pelmora::gameOnRandom()
{
    const int n = explodingCharacter(*this);
    if (n == 0)
        return;
    const int key = charmap::keyOfCharacter(n);
    // The key restores keep the picture hidden while the key is away.
    game.keyHidden[n - 1] = true;
    ui->img[key]->hide();
    // The key's movie, shared by its two characters.
    blowKeyAway(*this, n, characterMovies.at(key - 1));
    schedule(pulsetimes::explosionMs, QStringLiteral("hidePulseShowKey_Ran_%1").arg(key),
             [this, key] { hidePulseShowKey_Ran(key); });
    playSound(pulseSound);
}

void pelmora::hidePulseShowKey_Ran(int key)
{
    const int lower = charmap::lowerCharacterOfKey(key);
    const int upper = charmap::upperCharacterOfKey(key);
    game.keyHidden[upper - 1] = false;
    game.keyHidden[lower - 1] = false;
    ui->pulsate[key]->hide();
    // The player's choice to hide the Pelmora row holds for the returning
    // key as for its neighbours.
    if (!pelmoraRowHidden)
        ui->u[key]->show();
    ui->bg[key]->show();
    ui->shield[key]->show();
    ui->r_2[upper]->show();
    ui->r_2[lower]->show();
    if (QLabel *mark = homeRowMark(ui, key))
        mark->show();
    characterMovies.at(key - 1)->stop();
    ui->img[key]->show();
}

// ---------------------------------------------------------------------------
// Pulse runs at the end of a pass

void pelmora::playPulse(int key)
{
    QLabel *pulse = keyPulseLabels.at(key - 1);
    pulse->show();
    pulse->raise();
    pulse->setMovie(characterMovies.at(key - 1));
    characterMovies.at(key - 1)->start();
    schedule(pulsetimes::explosionMs, QStringLiteral("hidePulseShowKey%1").arg(key),
             [this, key] { hidePulseShowKey(key); });
}

void pelmora::hidePulseShowKey(int key)
{
    keyPulseLabels.at(key - 1)->hide();
    if (key > charmap::CharacterKeyCount) {
        keyPelmoraLabels.at(key - 1)->show();
        keyBackground(*this, key)->show();
        specialCaption(*this, key)->show();
        characterMovies.at(key - 1)->stop();
        keyPicture(*this, key)->show();
        return;
    }
    ui->u[key]->show();
    ui->bg[key]->show();
    ui->shield[key]->show();
    ui->r_2[charmap::upperCharacterOfKey(key)]->show();
    ui->r_2[charmap::lowerCharacterOfKey(key)]->show();
    if (QLabel *mark = homeRowMark(ui, key))
        mark->show();
    characterMovies.at(key - 1)->stop();
    // Moved, not shown: a hidden picture stays hidden.
    ui->img[key]->move(pictureHome(ui, key));
}

namespace {

void schedulePulses(pelmora &w, const QVector<pulsetimes::PulseShot> &shots)
{
    for (const pulsetimes::PulseShot &shot : shots) {
        const int key = shot.key;
        w.schedule(shot.ms, QStringLiteral("playPulse%1").arg(key), [&w, key] { w.playPulse(key); });
    }
}

} // namespace

void pelmora::endGame1_52()
{
    schedulePulses(*this, pulsetimes::endRun(GroupAction::EndGame1_52, endPulseStepMs));
}

void pelmora::endGame53_94()
{
    schedulePulses(*this, pulsetimes::endRun(GroupAction::EndGame53_94, endPulseStepMs));
}

void pelmora::endGame94_53()
{
    schedulePulses(*this, pulsetimes::endRun(GroupAction::EndGame94_53, endPulseStepMs));
}

void pelmora::explosionOther(int key)
{
    keyBackground(*this, key)->hide();
    specialCaption(*this, key)->hide();
    QLabel *pulse = keyPulseLabels.at(key - 1);
    pulse->show();
    pulse->raise();
    pulse->setMovie(characterMovies.at(key - 1));
    characterMovies.at(key - 1)->start();
    keyPelmoraLabels.at(key - 1)->hide();
    schedule(pulsetimes::explosionMs, QStringLiteral("explosionHidePulseOther%1").arg(key),
             [this, key] { explosionHidePulseOther(key); });
    playSound(pulseSound);
    keyPicture(*this, key)->hide();
}

void pelmora::explosionHidePulseOther(int key)
{
    keyPulseLabels.at(key - 1)->hide();
    characterMovies.at(key - 1)->stop();
}

void pelmora::whatAMess()
{
    ui->display[2]->clear();
    ui->display[2]->setText(pulsetimes::whatAMessText());
}

void pelmora::gameAllIn()
{
    schedulePulses(*this, pulsetimes::columnSweep());
}

// ---------------------------------------------------------------------------
// What the game and the panels call

void pelmora::allKeysWhole()
{
    for (int k = 1; k <= charmap::KeyCount; ++k) {
        keyPulseLabels.at(k - 1)->hide();
        keyBackground(*this, k)->show();
        keyLowerLabels.at(k - 1)->show();
        // The player's choice to hide the Pelmora row holds for keys 1..47.
        if (k > charmap::CharacterKeyCount || !pelmoraRowHidden)
            keyPelmoraLabels.at(k - 1)->show();
    }
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k) {
        keyShields.at(k - 1)->show();
        keyUpperLabels.at(k - 1)->show();
    }
    movePicturesHome(*this, 1, charmap::CharacterKeyCount);
    if (pictures().holds(PictureFace::Keys)) {
        for (QLabel *picture : qAsConst(keyImages))
            picture->show();
    }
    ui->underScoreLeft->show();
    ui->underScoreRight->show();
}

// ---------------------------------------------------------------------------
// Constructor steps

void pelmora::connectPulseControls()
{
    connect(ui->pushButton_3, &QPushButton::clicked, this, &pelmora::startRotate);
    connect(ui->openImageFinished, &QPushButton::clicked, this,
            &pelmora::openImageFinished_Function);
    for (int speed = 1; speed <= 3; ++speed)
        connect(ui->speed[speed], &QRadioButton::clicked, this, &pelmora::setMovieSpeed);
    const struct
    {
        QRadioButton *radio;
        void (pelmora::*slot)();
    } choices[] = {{ui->finishedNone, &pelmora::clearMovies},
                   {ui->explosion, &pelmora::finishedExplosion},
                   {ui->useUploaded, &pelmora::finishedUploaded},
                   {ui->butterfly, &pelmora::finishedButterfly},
                   {ui->angryE, &pelmora::finishedAngryE},
                   {ui->birdsdancing, &pelmora::finishedBirdsDancing}};
    for (const auto &choice : choices)
        connect(choice.radio, &QRadioButton::clicked, this, choice.slot);
}
