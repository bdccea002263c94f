// Key fades: every key of the on-screen keyboard can fade out and back in;
// a fade-in gives the key its drop shadows back while "Show Box Shadow" is
// checked. During a game the key of each correct entry fades as the key
// effect radios say, and some entries set off a show over a whole key group;
// a game stopped early brings its faded keys back in a wave. The options
// panel shows a sample key fading while it is open.
//
// A widget carries one graphics effect at a time: a fade's opacity effect
// takes the place of the key's drop shadow, and the shadow restore puts a
// fresh one back. The time lines are data (logic/fadetimes); every single shot
// goes through schedule() under its slot's name.

#include "pelmora.h"

#include "effects.h"
#include "forms/ui_pelmora.h"
#include "logic/charmap.h"
#include "logic/fadetimes.h"
#include "logic/keyorders.h"

#include <QPropertyAnimation>

using fadetimes::Timetable;

namespace {

// A new opacity effect for `widget` whose animation runs from `from` to `to`
// over ms, on the InCirc curve, already started; the caller installs it.
// Effect and animation belong to the window; the animation deletes itself
// when it stops.
QGraphicsOpacityEffect *opacityFade(QObject *owner, QWidget *widget, int from, int to, int ms)
{
    auto *effect = new CachedOpacityEffect(widget, owner);
    auto *animation = new QPropertyAnimation(owner);
    animation->setTargetObject(effect);
    animation->setPropertyName("opacity");
    animation->setDuration(ms);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(QEasingCurve::InCirc);
    // When a later effect replaces this one on its widget, the animation has
    // nothing left to drive: it stops (and so deletes itself) at once.
    QObject::connect(effect, &QObject::destroyed, animation, &QAbstractAnimation::stop);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return effect;
}

// The labels that draw a key. A character key has two legends, a shield and
// on F and J the home-row mark; a special key has one caption instead.
struct KeyWidgets
{
    QLabel *background = nullptr;
    QLabel *picture = nullptr;
    QLabel *pelmoraLabel = nullptr;
    QLabel *upper = nullptr;   // character keys
    QLabel *lower = nullptr;   // character keys
    QLabel *mark = nullptr;    // keys 6 and 10
    QLabel *shield = nullptr;  // character keys
    QLabel *caption = nullptr; // special keys
};

bool isSpecialKey(int key)
{
    return key >= charmap::BackSpace && key <= charmap::Spacebar;
}

KeyWidgets keyWidgets(const Ui_pelmora *ui, int key)
{
    KeyWidgets k;
    k.pelmoraLabel = ui->u[key];
    if (!isSpecialKey(key)) {
        k.background = ui->bg[key];
        k.picture = ui->img[key];
        k.upper = ui->r_2[charmap::upperCharacterOfKey(key)];
        k.lower = ui->r_2[charmap::lowerCharacterOfKey(key)];
        k.shield = ui->shield[key];
        if (key == 6)
            k.mark = ui->underScoreLeft;
        else if (key == 10)
            k.mark = ui->underScoreRight;
        return k;
    }
    switch (key) {
    case charmap::BackSpace:
        k = {ui->bgBackSpace, ui->imgBackSpace, k.pelmoraLabel, nullptr, nullptr, nullptr, nullptr,
             ui->labelBackSpace};
        break;
    case charmap::Tab:
        k = {ui->bgTab, ui->imgTab, k.pelmoraLabel, nullptr, nullptr, nullptr, nullptr, ui->labelTab};
        break;
    case charmap::CapsLock:
        k = {ui->bgCapsLock, ui->imgCapsLock, k.pelmoraLabel, nullptr, nullptr, nullptr, nullptr,
             ui->labelCapsLock};
        break;
    case charmap::Enter:
        k = {ui->bgEnter, ui->imgEnter, k.pelmoraLabel, nullptr, nullptr, nullptr, nullptr,
             ui->labelEnter};
        break;
    case charmap::ShiftLeft:
        k = {ui->bgShiftLeft, ui->imgShiftLeft, k.pelmoraLabel, nullptr, nullptr, nullptr, nullptr,
             ui->labelShiftLeft};
        break;
    case charmap::ShiftRight:
        k = {ui->bgShiftRight, ui->imgShiftRight, k.pelmoraLabel, nullptr, nullptr, nullptr,
             nullptr, ui->labelShiftRight};
        break;
    default:
        k = {ui->bgSpacebar, ui->imgSpacebar, k.pelmoraLabel, nullptr, nullptr, nullptr, nullptr,
             ui->labelSpacebar};
        break;
    }
    return k;
}

// The faded widgets of a key in the order their fades are made: background,
// upper legend, Pelmora label, lower legend, picture, mark; a special key:
// caption, background, picture, Pelmora label.
QList<QLabel *> fadeOrder(const KeyWidgets &k)
{
    if (k.caption)
        return {k.caption, k.background, k.picture, k.pelmoraLabel};
    QList<QLabel *> widgets = {k.background, k.upper, k.pelmoraLabel, k.lower, k.picture};
    if (k.mark)
        widgets.append(k.mark);
    return widgets;
}

// Fades every widget of the key; the effects are installed after all
// animations have started, so the widgets fade together.
void fadeKey(pelmora &w, const KeyWidgets &k, int from, int to, int ms)
{
    const QList<QLabel *> widgets = fadeOrder(k);
    QList<QGraphicsOpacityEffect *> effects;
    for (int i = 0; i < widgets.size(); ++i)
        effects.append(opacityFade(&w, widgets.at(i), from, to, ms));
    // A character key's fade-in installs lower legend, upper legend, picture,
    // background, Pelmora label, mark; the order is not visible, as nothing
    // is drawn before the call returns.
    for (int i = 0; i < widgets.size(); ++i)
        widgets.at(i)->setGraphicsEffect(effects.at(i));
}

QPointF offsetOf(const int (&offset)[2])
{
    return QPointF(offset[0], offset[1]);
}

// One drop shadow of a restore: its effect, the box that switches it and the
// setting it takes its colour from.
struct Shadow
{
    QGraphicsDropShadowEffect *effect;
    const QCheckBox *box;
    const ShadowSettings *settings;
};

// Every shadow gets exactly one colour: those whose box is checked their
// setting's colour first, then the others transparent.
void colourShadows(const QList<Shadow> &shadows)
{
    for (const Shadow &s : shadows)
        if (s.box->isChecked())
            s.effect->setColor(QColor(s.settings->color));
    for (const Shadow &s : shadows)
        if (!s.box->isChecked())
            s.effect->setColor(QColor(QStringLiteral("transparent")));
}

} // namespace

// ---------------------------------------------------------------------------
// One key: fade-out, fade-in, shadow restore

void pelmora::fadeOut(int key)
{
    if (key < 1 || key > charmap::KeyCount)
        return;
    const KeyWidgets k = keyWidgets(ui, key);
    if (k.shield)
        k.shield->hide();
    fadeKey(*this, k, 1, 0, fadetimes::fadeMs);
}

void pelmora::fadeIn(int key)
{
    if (key < 1 || key > charmap::KeyCount)
        return;
    const KeyWidgets k = keyWidgets(ui, key);
    const bool special = isSpecialKey(key);
    // The character keys take the window's fade-in duration; the special
    // keys their own second.
    fadeKey(*this, k, 0, 1, special ? fadetimes::fadeMs : fadeInDurationMs);
    if (k.shield)
        k.shield->show();
    if (ui->shadow3dOn->isChecked()) {
        schedule(special ? fadetimes::specialRestoreMs : fadetimes::characterRestoreMs,
                 fadetimes::fadeInShadowName(key), [this, key] { fadeInShadow(key); });
    }
}

void pelmora::fadeInShadow(int key)
{
    if (key < 1 || key > charmap::KeyCount)
        return;
    const KeyWidgets k = keyWidgets(ui, key);
    const bool odd = keyorders::shadowRestoreGroup(key) == keyorders::RowGroup::Odd;
    const ShadowSettings &group = odd ? oddKeyShadow : evenKeyShadow;
    const QCheckBox *groupBox = odd ? ui->shadowOdd.box : ui->shadowEven.box;

    // Background: a tricks key takes its group's tricks offset at slider
    // positions 1 and 2.
    const int *backgroundOffset = group.offset;
    if (keyorders::isTricksKey(key)) {
        const int position = (odd ? ui->tricksOdd.slider : ui->tricksEven.slider)->sliderPosition();
        if (position == 1)
            backgroundOffset = group.tricks1Offset;
        else if (position == 2)
            backgroundOffset = group.tricks2Offset;
    }

    if (isSpecialKey(key)) {
        // Caption (with the lower legends' setting), Pelmora label, background.
        auto *captionShadow = new CachedDropShadowEffect(k.caption, this);
        auto *pelmoraLabelShadow = new CachedDropShadowEffect(k.pelmoraLabel, this);
        auto *backgroundShadow = new CachedDropShadowEffect(k.background, this);
        captionShadow->setOffset(offsetOf(lowerKeyShadow.offset));
        pelmoraLabelShadow->setOffset(offsetOf(pelmoraShadow.offset));
        backgroundShadow->setOffset(QPointF(backgroundOffset[0], backgroundOffset[1]));
        colourShadows({{captionShadow, ui->shadowDevLowKey.box, &lowerKeyShadow},
                       {pelmoraLabelShadow, ui->shadowEng.box, &pelmoraShadow},
                       {backgroundShadow, groupBox, &group}});
        k.caption->setGraphicsEffect(captionShadow);
        k.background->setGraphicsEffect(backgroundShadow);
        k.pelmoraLabel->setGraphicsEffect(pelmoraLabelShadow);
        return;
    }

    auto *upperShadow = new CachedDropShadowEffect(k.upper, this);
    auto *lowerShadow = new CachedDropShadowEffect(k.lower, this);
    auto *pelmoraLabelShadow = new CachedDropShadowEffect(k.pelmoraLabel, this);
    auto *backgroundShadow = new CachedDropShadowEffect(k.background, this);
    upperShadow->setOffset(offsetOf(upperKeyShadow.offset));
    lowerShadow->setOffset(offsetOf(lowerKeyShadow.offset));
    pelmoraLabelShadow->setOffset(offsetOf(pelmoraShadow.offset));
    backgroundShadow->setOffset(QPointF(backgroundOffset[0], backgroundOffset[1]));
    colourShadows({{upperShadow, ui->shadowDevKey.box, &upperKeyShadow},
                   {lowerShadow, ui->shadowDevLowKey.box, &lowerKeyShadow},
                   {pelmoraLabelShadow, ui->shadowEng.box, &pelmoraShadow},
                   {backgroundShadow, groupBox, &group}});
    // The picture, the shield and the home-row marks keep what they have.
    k.lower->setGraphicsEffect(lowerShadow);
    k.upper->setGraphicsEffect(upperShadow);
    k.background->setGraphicsEffect(backgroundShadow);
    k.pelmoraLabel->setGraphicsEffect(pelmoraLabelShadow);
}

// ---------------------------------------------------------------------------
// Time lines: the sweeps, the wave after a game, the shadow step

namespace {

// Schedules every shot of a time line under its slot's name. A scheduled shot
// is never cancelled: it runs even if the game stops or starts again.
void scheduleTimetable(pelmora &w, const Timetable &shots)
{
    for (const fadetimes::Shot &shot : shots) {
        const int key = shot.key;
        switch (shot.slot) {
        case fadetimes::Slot::FadeOut:
            w.schedule(shot.ms, shot.what(), [&w, key] { w.fadeOut(key); });
            break;
        case fadetimes::Slot::FadeIn:
            w.schedule(shot.ms, shot.what(), [&w, key] { w.fadeIn(key); });
            break;
        case fadetimes::Slot::Shadow3dPart2:
            w.schedule(shot.ms, shot.what(), [&w] { w.shadow3dpart2(); });
            break;
        }
    }
}

} // namespace

void pelmora::fadeAll()
{
    scheduleTimetable(*this, fadetimes::fadeAll());
}

void pelmora::fadeAllReverse()
{
    scheduleTimetable(*this, fadetimes::fadeAllReverse());
}

void pelmora::allFadeIn()
{
    scheduleTimetable(*this, fadetimes::allFadeIn());
}

void pelmora::allFadeInReverse()
{
    scheduleTimetable(*this, fadetimes::allFadeInReverse());
}

void pelmora::fadeOutReset()
{
    // With the box off, hold it on over the whole wave so every key of it
    // gets its shadows back.
    if (!ui->shadow3dOn->isChecked())
        shadow3dpart2();
    const matchgame::MatchGame &g = gameAsChosen();
    scheduleTimetable(*this, fadetimes::fadeOutReset(g.direction, g.letterSet, g.keyDone));
}

void pelmora::shadow3dpart2()
{
    ui->shadow3dOn->setChecked(true);
    schedule(fadetimes::shadowHoldMs, QStringLiteral("shadow3dOnFalse_function"),
             [this] { shadow3dOnFalse_function(); });
}

void pelmora::shadow3dOnFalse_function()
{
    ui->shadow3dOn->setChecked(false);
}

// ---------------------------------------------------------------------------
// The fade of a correct entry and its show

void pelmora::startGraphicsEffects()
{
    // A fade effect and the pulse explosions exclude each other.
    pulseEffectOn = false;
    keysFaded = true;

    // The target field still holds the character just typed correctly.
    const int character = keyChars.indexOf(ui->leMatch->text()) + 1;
    if (character < 1)
        return;
    const int key = charmap::keyOfCharacter(character);
    const matchgame::MatchGame &g = gameAsChosen();

    const auto runShow = [this, character, &g](fadetimes::Effect effect) {
        const fadetimes::Show show = fadetimes::endOfPassShow(
            effect, character, g.direction, g.letterSet, ui->shadow3dOn->isChecked());
        scheduleTimetable(*this, show.shots);
        switch (show.sweep) {
        case fadetimes::Sweep::None:
            break;
        case fadetimes::Sweep::FadeAll:
            fadeAll();
            break;
        case fadetimes::Sweep::FadeAllReverse:
            fadeAllReverse();
            break;
        case fadetimes::Sweep::AllFadeIn:
            allFadeIn();
            break;
        case fadetimes::Sweep::AllFadeInReverse:
            allFadeInReverse();
            break;
        }
    };

    // "Fade Out" keeps no order in a Random pass: nothing fades there.
    if (ui->fadeOut->isChecked() && g.direction != matchgame::Direction::Random) {
        fadeOut(key);
        runShow(fadetimes::Effect::FadeOut);
    }
    if (ui->fadeOutIn->isChecked()) {
        fadeOut(key);
        schedule(fadetimes::outInReturnMs, fadetimes::fadeInName(key),
                 [this, key] { fadeIn(key); });
        runShow(fadetimes::Effect::FadeOutIn);
    }
}

// ---------------------------------------------------------------------------
// The fade options and the fade example

void pelmora::fadeOut_function()
{
    ui->fadeOut->setChecked(true);
    ui->fadeOutIn->setChecked(false);
    ui->effectNone->setChecked(false);
    // A key effect and a finished-key animation exclude each other.
    clearMovies();
    clearKeysImage_function();
}

void pelmora::fadeInOut_function()
{
    ui->fadeOut->setChecked(false);
    ui->fadeOutIn->setChecked(true);
    ui->effectNone->setChecked(false);
    // A key effect and a finished-key animation exclude each other.
    clearMovies();
    clearKeysImage_function();
}

void pelmora::clearFade()
{
    ui->fadeOut->setChecked(false);
    ui->fadeOutIn->setChecked(false);
    ui->effectNone->setChecked(true);
    clearKeysImage_function();
}

void pelmora::startFade()
{
    startOwnTimer(fadeTimerId, fadetimes::examplePeriodMs);
}

// The id goes back to 0, so a timer that later gets the same id is neither
// stopped nor taken for the example's.
void pelmora::stopFade()
{
    stopOwnTimer(fadeTimerId);
}

void pelmora::fadeOutExample()
{
    const QList<QLabel *> sample = {ui->tnFadeExample, ui->tnFadeExample_2, ui->tnFadeExamplePelm};
    QList<QGraphicsOpacityEffect *> effects;
    for (int i = 0; i < sample.size(); ++i)
        effects.append(opacityFade(this, sample.at(i), 1, 0, fadetimes::fadeMs));
    for (int i = 0; i < sample.size(); ++i)
        sample.at(i)->setGraphicsEffect(effects.at(i));
    schedule(fadetimes::exampleFadeInMs, QStringLiteral("fadeInExample"),
             [this] { fadeInExample(); });
}

void pelmora::fadeInExample()
{
    const QList<QLabel *> sample = {ui->tnFadeExample, ui->tnFadeExample_2, ui->tnFadeExamplePelm};
    QList<QGraphicsOpacityEffect *> effects;
    for (int i = 0; i < sample.size(); ++i)
        effects.append(opacityFade(this, sample.at(i), 0, 1, fadeInDurationMs));
    for (int i = 0; i < sample.size(); ++i)
        sample.at(i)->setGraphicsEffect(effects.at(i));
}

// A key effect and a picture on all keys exclude each other, so each fade
// option clears the keys' picture.
void pelmora::clearKeysImage_function()
{
    // Slot 0 of the pictures' slot table: the picture of all keys.
    clearImageSlot(0);
}

// ---------------------------------------------------------------------------
// Constructor steps

void pelmora::connectFadeOptions()
{
    connect(ui->fadeOut, &QRadioButton::clicked, this, &pelmora::fadeOut_function);
    connect(ui->fadeOutIn, &QRadioButton::clicked, this, &pelmora::fadeInOut_function);
    connect(ui->effectNone, &QRadioButton::clicked, this, &pelmora::clearFade);
}
