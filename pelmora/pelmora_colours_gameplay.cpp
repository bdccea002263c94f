// What the paint and Game Play builders show once their fragments are built,
// and the Game Play pulse, which moves the Game Play gradient's stop on a
// timer. The common steps of every gradient target are in
// pelmora_colours_gradients.cpp.

#include "pelmora.h"

#include "forms/ui_pelmora.h"
#include "keylooks.h"
#include "logic/gradients.h"
#include "restyle.h"

#include <QVector>

namespace {

// The field backgrounds "Match This", "Your Entry" or "Both" choose, in the
// order they are restyled, and their header backgrounds.
QVector<QLabel *> chosenFields(const Ui_pelmora &ui)
{
    if (ui.matchThisCm->isChecked())
        return {ui.leMatchBg};
    if (ui.yourEntryCm->isChecked())
        return {ui.leUserBg};
    return {ui.leUserBg, ui.leMatchBg};
}

QVector<QLabel *> chosenHeaders(const Ui_pelmora &ui)
{
    if (ui.matchThisCm->isChecked())
        return {ui.matchThisBg};
    if (ui.yourEntryCm->isChecked())
        return {ui.yourEntryBg};
    return {ui.matchThisBg, ui.yourEntryBg};
}

} // namespace

// A text paint layer takes the paint colour as its text colour; both
// demonstration keys show the paint look.
void pelmora::paintBuilt()
{
    const QString paintText = QStringLiteral("color: ") + paintGradient.background.color
                              + QLatin1Char(';');
    if (ui->rainbowUppercase->isChecked())
        upperColorCss = paintText;
    if (ui->rainbowLowercase->isChecked())
        lowerColorCss = paintText;
    if (ui->rainbowPelmora->isChecked())
        pelmoraColorCss = paintText;

    using keylooks::Ground;
    using keylooks::sampleLetter;
    const QString key =
        keylooks::face(demoKeyShapeCss, paintGradient.background.css, paintGradient.border.css);
    // The paint page's letters stand on a clear ground, the key page's on their own.
    const QString upper[2] = {
        sampleLetter(upperColorCss, upperPreviewFontSizeCss, uppercaseFontCss, Ground::Clear),
        sampleLetter(upperColorCss, upperPreviewFontSizeCss, uppercaseFontCss)};
    const QString lower[2] = {
        sampleLetter(lowerColorCss, lowerPreviewFontSizeCss, lowercaseFontCss, Ground::Clear),
        sampleLetter(lowerColorCss, lowerPreviewFontSizeCss, lowercaseFontCss)};
    // The Pelmora letters take the lower-case size.
    const QString pelmoraLetter =
        sampleLetter(pelmoraColorCss, lowerPreviewFontSizeCss, pelmoraFontCss);
    restyle(ui->demoLetter4Bg, key);
    restyle(ui->demoLetter4Uppercase, upper[0]);
    restyle(ui->demoLetter4LowerCase, lower[0]);
    restyle(ui->demoLetter4Pelm, pelmoraLetter);
    restyle(ui->demoLetter1Bg, key);
    restyle(ui->demoLetter1_Uppercase, upper[1]);
    restyle(ui->demoLetter1_Lowercase, lower[1]);
    restyle(ui->demoLetter1_Pelmora, pelmoraLetter);
}

// The chosen fields take the corners and both fragments; with "Include
// Header" their headers take the background alone.
void pelmora::gamePlayBuilt()
{
    const QString field = keylooks::face(gamePlayShapeCss, gamePlayGradient.background.css,
                                         gamePlayGradient.border.css);
    for (QLabel *background : chosenFields(*ui))
        restyle(background, field);
    if (ui->gamePlayCb->isChecked()) {
        for (QLabel *header : chosenHeaders(*ui))
            restyle(header, gamePlayGradient.background.css);
    }
}

// ---------------------------------------------------------------------------
// The pulse

void pelmora::startPulsate()
{
    // One pulse timer at most: "On" while on starts it anew.
    startOwnTimer(pulseTimerId, 100);
    ui->pulsateOnGamePlay->setChecked(true);
}

void pelmora::stopPulsate()
{
    stopOwnTimer(pulseTimerId);
    ui->pulsateOffGamePlay->setChecked(true);
}

void pelmora::pulseTick()
{
    gamePlayGradient.stop = gradients::pulseStep(pulseStop, pulseFalling);
    buildGradientSides(27);
    // "Both Background and Border": both sides follow with their own kinds;
    // a solid border gives way to none, as it has no stop to move.
    if (ui->animateGradientBothGamePlay->isChecked()) {
        const gradients::SideColours border = {
            gamePlayGradient.border.gradientColor, gamePlayGradient.border.color,
            gamePlayGradient.border.gradientColorName, gamePlayGradient.border.colorName};
        gamePlayGradient.border.css = gamePlayGradient.border.kind == gradients::Solid
                                          ? gradients::noBorderCss()
                                          : gradients::borderCss(gamePlayGradient.border.kind,
                                                                 border, gamePlayGradient.stop,
                                                                 gamePlayGradient.borderWidth);
        const gradients::SideColours background = {
            gamePlayGradient.background.gradientColor, gamePlayGradient.background.color,
            gamePlayGradient.background.gradientColorName, gamePlayGradient.background.colorName};
        gamePlayGradient.background.css = gradients::backgroundCss(
            gamePlayGradient.background.kind, background, gamePlayGradient.stop);
    }
    // Square corners while it pulses; the headers do not follow.
    const QString field = gamePlayGradient.background.css + gamePlayGradient.border.css;
    for (QLabel *background : chosenFields(*ui))
        restyle(background, field);
}

// ---------------------------------------------------------------------------
// Constructor step

void pelmora::connectGamePlayPulse()
{
    connect(ui->pulsateOnGamePlay, &QRadioButton::clicked, this, &pelmora::startPulsate);
    connect(ui->pulsateOffGamePlay, &QRadioButton::clicked, this, &pelmora::stopPulsate);
}
