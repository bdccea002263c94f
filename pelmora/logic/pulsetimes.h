#ifndef PULSETIMES_H
#define PULSETIMES_H

// The tables of the pulse effects on the keyboard: the pulse animations a
// player can choose, what the end of an explosion does for the group it
// closes, and the orders and delays of the end-of-pass pulse runs.

#include "logic/matchgame.h"

#include <QString>
#include <QVector>
#include <array>

namespace pulsetimes {

// How long a key's pulse or explosion plays before its end runs.
constexpr int explosionMs = 900;
// From the explosion end of a set's last character to its pulse run.
constexpr int endRunDelayMs = 2000;
// From the options frame closing to the players taking the chosen GIF.
constexpr int reloadAfterCloseMs = 1400;
// From gameAllIn to the first column of its sweep, and between columns.
constexpr int sweepStartMs = 2000;
constexpr int sweepColumnMs = 100;

// ---------------------------------------------------------------------------
// The pulse animations of the options panel

enum class PulseAnimation { FireBall, Butterfly, AngryEmoticon, BirdsDancing };

struct PulseChoice
{
    const char *gif;
    int width;
    int height;
    // Played by every explosion unless "Apply audio" puts the player's own.
    const char *sound;
    // The players' speed (percent), and the entry field's clear delay (ms).
    int speed;
};

const PulseChoice &pulseChoice(PulseAnimation animation);

// An uploaded GIF: what a cancelled or refused upload stands for.
constexpr const char *blankGif = ":/new/prefix1/blank.gif";
constexpr const char *silentSound = ":/new/prefix1/silence.wav";

// The preview of an uploaded GIF is its first frame at this width, the
// players take it at the width of a pulse label.
constexpr int previewWidth = 54;
constexpr int pulseWidth = 96;

// ---------------------------------------------------------------------------
// Explosion ends

// What the explosion end of a character does beyond hiding its pulse.
enum class GroupAction {
    None,
    EndGame1_52,   // the letter pulse run after endRunDelayMs
    EndGame53_94,  // the number-row run, left to right
    EndGame94_53,  // the number-row run, right to left
    ReturnLetters, // keys 1..26 come back
    ReturnLettersWithPictures,
    ReturnNumberRow,   // keys 27..39
    ReturnPunctuation, // keys 40..47
};

// The action of the explosion end of character n (1..94) with the direction
// and letter set that the radio buttons hold when the end runs.
GroupAction groupEnd(int n, matchgame::Direction direction, matchgame::LetterSet set);

// The first and last key of the row a return brings back, and the shot a
// group end schedules (empty for the returns).
struct KeyRange
{
    int first;
    int last;
};
KeyRange returnedKeys(GroupAction action);
QString endRunSlot(GroupAction action);

// ---------------------------------------------------------------------------
// Pulse runs

// One pulse of a run: playPulse<key> after ms.
struct PulseShot
{
    int ms;
    int key;
};

// The run of endGame1_52, endGame53_94 or endGame94_53: the i-th key of the
// run pulses after i steps (i from 1).
QVector<PulseShot> endRun(GroupAction run, int stepMs);

// gameAllIn's sweep: every key, column by column of the key grid
// (logic/keyorders), each column's keys from the number row down, the space
// bar last in its column.
QVector<PulseShot> columnSweep();

// The finale text of an All pass.
QString whatAMessText();

} // namespace pulsetimes

#endif
