#ifndef CHARMAP_H
#define CHARMAP_H

// The character model the whole program counts in.
//
// Character numbers 1..94 follow the Alphabet Bar: 1-26 a..z, 27-52 A..Z,
// 53-65 ` 1..0 - =, 66-78 ~ ! @ # $ % ^ & * ( ) _ +, 79-86 [ ] \ ; ' , . /,
// 87-94 { } | : " < > ?. Key numbers 1..54: 1-26 the letter keys, 27-39 the
// number row, 40-47 [ ] \ ; ' , . /, 48-54 the seven special keys.

#include <QString>
#include <Qt>
#include <array>

namespace charmap {

constexpr int CharacterCount = 94;
constexpr int CharacterKeyCount = 47;
constexpr int KeyCount = 54;

// The character of character number n (1..94); empty outside that range.
QString character(int n);
// 1..94 for a character of the game, 0 for anything else.
int characterNumber(const QString &character);

bool isLowerBank(int n);
bool isUpperBank(int n);

// The character key (1..47) that carries character n.
int keyOfCharacter(int n);
// The two characters of character key k (1..47).
int lowerCharacterOfKey(int k);
int upperCharacterOfKey(int k);
// The other character on the same key.
int companionOf(int n);

// The character number a key press stands for, or 0 when it carries no
// character. Letters are capitals only when the modifiers are exactly Shift;
// every other code ignores the modifiers.
int characterForKeyPress(int keyCode, Qt::KeyboardModifiers modifiers);

// The two restores a key release asks for, released character first; {0, 0}
// when the release restores nothing (space bar, special keys, codes 97..122).
std::array<int, 2> releasePair(int keyCode, Qt::KeyboardModifiers modifiers);

// Special keys by key number.
enum SpecialKey {
    BackSpace = 48,
    Tab = 49,
    CapsLock = 50,
    Enter = 51,
    ShiftLeft = 52,
    ShiftRight = 53,
    Spacebar = 54
};

// The name a special key's widgets carry (bgTab, imgTab, labelTab).
QString specialKeyName(int key);

// The three orders the special keys are visited in.
constexpr std::array<int, 7> specialKeysInKeyOrder = {BackSpace, Tab,       CapsLock, Enter,
                                                      ShiftLeft, ShiftRight, Spacebar};
// Order of the key background and key picture lists.
constexpr std::array<int, 7> specialKeysInListOrder = {CapsLock,  Spacebar,  Enter, ShiftRight,
                                                       ShiftLeft, BackSpace, Tab};
// Order in which fades and the end-of-pass show visit them.
constexpr std::array<int, 7> specialKeysInEffectOrder = {Tab,        CapsLock, ShiftLeft, Spacebar,
                                                         ShiftRight, Enter,    BackSpace};

} // namespace charmap

#endif
