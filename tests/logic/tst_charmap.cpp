/*
 * Checks the character map that typing is built on. There are 94 characters numbered from 1 in the
 * order of the string in characters(): 1 to 26 are the small letters, 27 to 52 the capitals, and
 * 53 to 94 the other symbols. They fall into a lower and an upper bank, and each sits on one of 47
 * character keys with a companion from the other bank. The tests also cover how a key code and its
 * modifiers choose a character, or a pair of them on release, and the three orders of the seven
 * special keys.
 */
#include "logic/charmap.h"

#include <QtTest>

using namespace charmap;

class TestCharmap : public QObject
{
    Q_OBJECT

private slots:
    void characters();
    void banksAndKeys();
    void keyPress_data();
    void keyPress();
    void lettersFollowShiftOnly_data();
    void lettersFollowShiftOnly();
    void releasePairs_data();
    void releasePairs();
    void specialKeyOrders();
};

void TestCharmap::characters()
{
    QString all;
    // The characters joined from 1 to CharacterCount must spell the string below exactly, which
    // fixes CharacterCount at 94 and the number of every character.
    for (int n = 1; n <= CharacterCount; ++n)
        all += character(n);
    QCOMPARE(all, QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                 "`1234567890-=~!@#$%^&*()_+[]\\;',./{}|:\"<>?"));
    // Numbers outside 1 to 94 give an empty text rather than a character.
    QCOMPARE(character(0), QString());
    QCOMPARE(character(95), QString());
    for (int n = 1; n <= CharacterCount; ++n)
        QCOMPARE(characterNumber(character(n)), n);
    // Only a text of exactly one mapped character has a number: a space or two letters give 0.
    QCOMPARE(characterNumber(QStringLiteral(" ")), 0);
    QCOMPARE(characterNumber(QStringLiteral("ab")), 0);
}

void TestCharmap::banksAndKeys()
{
    int lower = 0;
    for (int n = 1; n <= CharacterCount; ++n) {
        // Each character is in exactly one bank.
        QVERIFY(isLowerBank(n) != isUpperBank(n));
        lower += isLowerBank(n);
        const int k = keyOfCharacter(n);
        QVERIFY2(k >= 1 && k <= CharacterKeyCount, qPrintable(QString::number(n)));
        // Each key carries one character of each bank, and the two are companions.
        QVERIFY(lowerCharacterOfKey(k) == n || upperCharacterOfKey(k) == n);
        QCOMPARE(companionOf(companionOf(n)), n);
        QVERIFY(isLowerBank(n) != isLowerBank(companionOf(n)));
    }
    // The lower bank holds half of the 94 characters.
    QCOMPARE(lower, 47);
    // Key examples: 1 and 27 ('a', 'A') share key 1, 53 and 66 ('`', '~') share key 27, 79 ('[')
    // is on key 40, and 94 ('?') is on the last key, 47.
    QCOMPARE(keyOfCharacter(1), 1);
    QCOMPARE(keyOfCharacter(27), 1);
    QCOMPARE(keyOfCharacter(53), 27);
    QCOMPARE(keyOfCharacter(66), 27);
    QCOMPARE(keyOfCharacter(79), 40);
    QCOMPARE(keyOfCharacter(94), 47);
    QCOMPARE(companionOf(54), 67); // 1 and !
    QCOMPARE(companionOf(86), 94); // / and ?
    QVERIFY(!isLowerBank(0) && !isUpperBank(0) && !isUpperBank(95));
}

void TestCharmap::keyPress_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("n");
    // The key-code table, every code that carries a character but the letters.
    const QList<QPair<int, int>> table = {
        {33, 67}, {34, 91}, {35, 69}, {36, 70}, {37, 71}, {38, 73}, {39, 83}, {40, 75},
        {41, 76}, {42, 74}, {43, 78}, {44, 84}, {45, 64}, {46, 85}, {47, 86}, {48, 63},
        {49, 54}, {50, 55}, {51, 56}, {52, 57}, {53, 58}, {54, 59}, {55, 60}, {56, 61},
        {57, 62}, {58, 90}, {59, 82}, {60, 92}, {61, 65}, {62, 93}, {63, 94}, {64, 68},
        {91, 79}, {92, 81}, {93, 80}, {94, 72}, {95, 77}, {96, 53}, {123, 87}, {124, 89},
        {125, 88}, {126, 66},
        // No character: space bar, lower-case codes, control codes, special keys.
        {32, 0}, {97, 0}, {122, 0}, {13, 0}, {127, 0}, {Qt::Key_Shift, 0},
        {Qt::Key_Left, 0}, {Qt::Key_F1, 0}, {Qt::Key_CapsLock, 0}, {Qt::Key_Return, 0},
    };
    // Each row is named by its key code, so a failure names the code.
    for (const auto &row : table)
        QTest::addRow("code %d", row.first) << row.first << row.second;
}

void TestCharmap::keyPress()
{
    QFETCH(int, code);
    QFETCH(int, n);
    // The modifiers play no part outside the letters.
    QCOMPARE(characterForKeyPress(code, Qt::NoModifier), n);
    QCOMPARE(characterForKeyPress(code, Qt::ShiftModifier), n);
    QCOMPARE(characterForKeyPress(code, Qt::KeypadModifier), n);
}

void TestCharmap::lettersFollowShiftOnly_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("n");
    // Letters take the capital only under Shift alone. With Ctrl, Alt, Meta or the keypad flag
    // present, with Shift or without it, the small letter comes out: Ctrl+Shift+A gives 1 and
    // keypad+Shift+M gives 13.
    QTest::newRow("A") << 65 << int(Qt::NoModifier) << 1;
    QTest::newRow("Shift+A") << 65 << int(Qt::ShiftModifier) << 27;
    QTest::newRow("Ctrl+Shift+A") << 65 << int(Qt::ShiftModifier | Qt::ControlModifier) << 1;
    QTest::newRow("Alt+Z") << 90 << int(Qt::AltModifier) << 26;
    QTest::newRow("Shift+Z") << 90 << int(Qt::ShiftModifier) << 52;
    QTest::newRow("keypad+Shift+M") << 77 << int(Qt::ShiftModifier | Qt::KeypadModifier) << 13;
    QTest::newRow("Meta+Q") << 81 << int(Qt::MetaModifier) << 17;
}

void TestCharmap::lettersFollowShiftOnly()
{
    QFETCH(int, code);
    QFETCH(int, modifiers);
    QFETCH(int, n);
    QCOMPARE(characterForKeyPress(code, Qt::KeyboardModifiers(modifiers)), n);
}

void TestCharmap::releasePairs_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // Each row is a code with no modifier, then the character its press gives, then that
    // character's companion: 33 gives '!' (67) and then '1' (54). Codes that carry no character
    // give 0 for both.
    const QList<std::array<int, 3>> table = {
        {33, 67, 54}, {34, 91, 83}, {35, 69, 56}, {36, 70, 57}, {37, 71, 58}, {38, 73, 60},
        {39, 83, 91}, {40, 75, 62}, {41, 76, 63}, {42, 74, 61}, {43, 78, 65}, {44, 84, 92},
        {45, 64, 77}, {46, 85, 93}, {47, 86, 94}, {48, 63, 76}, {49, 54, 67}, {50, 55, 68},
        {51, 56, 69}, {52, 57, 70}, {53, 58, 71}, {54, 59, 72}, {55, 60, 73}, {56, 61, 74},
        {57, 62, 75}, {58, 90, 82}, {59, 82, 90}, {60, 92, 84}, {61, 65, 78}, {62, 93, 85},
        {63, 94, 86}, {64, 68, 55}, {91, 79, 87}, {92, 81, 89}, {93, 80, 88}, {94, 72, 59},
        {95, 77, 64}, {96, 53, 66}, {123, 87, 79}, {124, 89, 81}, {125, 88, 80}, {126, 66, 53},
        {32, 0, 0}, {97, 0, 0}, {Qt::Key_Shift, 0, 0}, {Qt::Key_Enter, 0, 0}, {Qt::Key_Up, 0, 0},
    };
    for (const auto &row : table)
        QTest::addRow("code %d", row[0]) << row[0] << int(Qt::NoModifier) << row[1] << row[2];
    // For a letter the modifiers decide which bank comes first: Shift alone puts the capital (27)
    // first, and no Shift or Ctrl+Shift puts the small letter (1) first.
    QTest::newRow("A, Shift held") << 65 << int(Qt::ShiftModifier) << 27 << 1;
    QTest::newRow("A, Shift let go") << 65 << int(Qt::NoModifier) << 1 << 27;
    QTest::newRow("A, Ctrl+Shift") << 65 << int(Qt::ShiftModifier | Qt::ControlModifier) << 1 << 27;
    // Shift does not change the order for a symbol key: code 49 gives '1' and then '!' whether
    // Shift is held or not.
    QTest::newRow("1, Shift held") << 49 << int(Qt::ShiftModifier) << 54 << 67;
}

void TestCharmap::releasePairs()
{
    QFETCH(int, code);
    QFETCH(int, modifiers);
    QFETCH(int, first);
    QFETCH(int, second);
    const auto pair = releasePair(code, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pair[0], first);
    QCOMPARE(pair[1], second);
}

void TestCharmap::specialKeyOrders()
{
    // Joins the names of the special keys in the given order with single spaces, so that a whole
    // order is compared as one text.
    auto names = [](const auto &order) {
        QStringList out;
        for (int key : order)
            out << specialKeyName(key);
        return out.join(QLatin1Char(' '));
    };
    // The same seven special keys in three orders, one for each of the three lists in the map.
    QCOMPARE(names(specialKeysInKeyOrder),
             QStringLiteral("BackSpace Tab CapsLock Enter ShiftLeft ShiftRight Spacebar"));
    QCOMPARE(names(specialKeysInListOrder),
             QStringLiteral("CapsLock Spacebar Enter ShiftRight ShiftLeft BackSpace Tab"));
    QCOMPARE(names(specialKeysInEffectOrder),
             QStringLiteral("Tab CapsLock ShiftLeft Spacebar ShiftRight Enter BackSpace"));
    // A number that names no special key gives an empty name.
    QCOMPARE(specialKeyName(47), QString());
}

QTEST_APPLESS_MAIN(TestCharmap)
#include "tst_charmap.moc"
