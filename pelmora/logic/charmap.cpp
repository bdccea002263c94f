/*
 * Translates between character numbers, key numbers and Qt key codes. Text lookups go through one
 * table whose positions are the character numbers, while the bank, key and companion functions use
 * number ranges alone, so those ranges must match how the table is grouped.
 */
#include "logic/charmap.h"

namespace charmap {

namespace {

// The Alphabet Bar, character 1 first.
const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz"
                         "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                         "`1234567890-="
                         "~!@#$%^&*()_+"
                         "[]\\;',./"
                         "{}|:\"<>?";
// sizeof counts the closing NUL, hence the minus one.
static_assert(sizeof(kAlphabet) - 1 == CharacterCount, "94 characters");

bool inRange(int n) { return n >= 1 && n <= CharacterCount; }

} // namespace

QString character(int n)
{
    return inRange(n) ? QString(QLatin1Char(kAlphabet[n - 1])) : QString();
}

int characterNumber(const QString &ch)
{
    if (ch.size() != 1)
        return 0;
    const ushort u = ch.at(0).unicode();
    for (int i = 0; i < CharacterCount; ++i)
        if (u == static_cast<unsigned char>(kAlphabet[i]))
            return i + 1;
    return 0;
}

bool isLowerBank(int n)
{
    return (n >= 1 && n <= 26) || (n >= 53 && n <= 65) || (n >= 79 && n <= 86);
}

bool isUpperBank(int n)
{
    return inRange(n) && !isLowerBank(n);
}

int keyOfCharacter(int n)
{
    // Capitals (27-52) and the lower number row (53-65) share the offset 26, so one range covers
    // both: 'A' (27) and '`' (53) land on keys 1 and 27.
    if (n >= 1 && n <= 26)
        return n;
    if (n >= 27 && n <= 65)
        return n - 26;
    if (n >= 66 && n <= 86)
        return n - 39;
    if (n >= 87 && n <= 94)
        return n - 47;
    return 0;
}

int lowerCharacterOfKey(int k)
{
    if (k >= 1 && k <= 26)
        return k;
    if (k >= 27 && k <= 39)
        return k + 26;
    if (k >= 40 && k <= 47)
        return k + 39;
    return 0;
}

int upperCharacterOfKey(int k)
{
    if (k >= 1 && k <= 26)
        return k + 26;
    if (k >= 27 && k <= 39)
        return k + 39;
    if (k >= 40 && k <= 47)
        return k + 47;
    return 0;
}

int companionOf(int n)
{
    const int k = keyOfCharacter(n);
    if (k == 0)
        return 0;
    // Takes the other bank's character on the same key: '`' (53) is key 27 in the lower bank, so
    // its companion is 66.
    return isLowerBank(n) ? upperCharacterOfKey(k) : lowerCharacterOfKey(k);
}

int characterForKeyPress(int keyCode, Qt::KeyboardModifiers modifiers)
{
    if (keyCode >= Qt::Key_A && keyCode <= Qt::Key_Z)
        return modifiers == Qt::ShiftModifier ? keyCode - 38 : keyCode - 64;
    if (keyCode < 33 || keyCode > 126 || (keyCode >= 97 && keyCode <= 122))
        return 0;
    // Any other printable code is looked up as its own ASCII character: 33 gives '!', character
    // 67.
    return characterNumber(QString(QLatin1Char(static_cast<char>(keyCode))));
}

std::array<int, 2> releasePair(int keyCode, Qt::KeyboardModifiers modifiers)
{
    if (keyCode >= Qt::Key_A && keyCode <= Qt::Key_Z) {
        const int small = keyCode - 64;
        const int capital = keyCode - 38;
        if (modifiers == Qt::ShiftModifier)
            return {capital, small};
        return {small, capital};
    }
    const int released = characterForKeyPress(keyCode, modifiers);
    if (released == 0)
        return {0, 0};
    // A non-letter pairs the released character with its companion: '1' (54) restores 54 and 67.
    return {released, companionOf(released)};
}

QString specialKeyName(int key)
{
    switch (key) {
    case BackSpace: return QStringLiteral("BackSpace");
    case Tab: return QStringLiteral("Tab");
    case CapsLock: return QStringLiteral("CapsLock");
    case Enter: return QStringLiteral("Enter");
    case ShiftLeft: return QStringLiteral("ShiftLeft");
    case ShiftRight: return QStringLiteral("ShiftRight");
    case Spacebar: return QStringLiteral("Spacebar");
    default: return QString();
    }
}

} // namespace charmap
