#include "forms/ui_pelmora_keyboard.h"

#include "logic/charmap.h"

#include "forms/formkit.h"

#include <QCoreApplication>

namespace {

using formkit::tr;

// The characters of the game by character number: the Alphabet Bar's cells
// are the definition the main window reads them back from.
const char *const cellTexts[95] = {
    nullptr,
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "`", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=",
    "~", "!", "@", "#", "$", "%", "^", "&", "*", "(", ")", "_", "+",
    "[", "]", "\\", ";", "'", ",", ".", "/",
    "{", "}", "|", ":", "\"", "<", ">", "?",
};

// Legends: a lower-bank character is followed by a blank, an upper-bank one
// stands between two blanks; these three differ.
struct LegendException
{
    int character;
    const char *text;
};
constexpr LegendException legendExceptions[] = {
    {53, " ` "},
    {67, "! "},
    {81, "\\  "},
};

QByteArray legendText(int n)
{
    for (const LegendException &e : legendExceptions) {
        if (e.character == n)
            return e.text;
    }
    const QByteArray c(cellTexts[n]);
    return charmap::isLowerBank(n) ? c + ' ' : ' ' + c + ' ';
}

} // namespace

void Ui_pelmoraKeyboard::retranslateKeyboard()
{
    for (int n = 1; n <= charmap::CharacterCount; ++n) {
        // Only the tilde's background is given a text.
        if (n == 66)
            rbg[n]->setText(QString());
        r[n]->setText(tr(cellTexts[n]));
    }

    for (int k = 1; k <= charmap::CharacterKeyCount; ++k) {
        bg[k]->setText(QString());
        img[k]->setText(QString());
        const int lower = charmap::lowerCharacterOfKey(k);
        const int upper = charmap::upperCharacterOfKey(k);
        r_2[lower]->setText(tr(legendText(lower).constData()));
        r_2[upper]->setText(tr(legendText(upper).constData()));
        shield[k]->setText(QString());
    }

    bgBackSpace->setText(QString());
    imgBackSpace->setText(QString());
    labelBackSpace->setText(tr("Backspace"));
    bgTab->setText(QString());
    imgTab->setText(QString());
    labelTab->setText(tr("Tab"));
    bgCapsLock->setText(QString());
    imgCapsLock->setText(QString());
    labelCapsLock->setText(tr("Caps Lock"));
    bgEnter->setText(QString());
    imgEnter->setText(QString());
    labelEnter->setText(tr("Enter"));
    bgShiftLeft->setText(QString());
    imgShiftLeft->setText(QString());
    labelShiftLeft->setText(tr("Shift"));
    bgShiftRight->setText(QString());
    imgShiftRight->setText(QString());
    labelShiftRight->setText(tr("Shift"));
    bgSpacebar->setText(QString());
    imgSpacebar->setText(QString());
    labelSpacebar->setText(tr("Spacebar"));

    underScoreLeft->setText(tr("_  "));
    underScoreRight->setText(tr("  _"));
    r52_3->setText(QString());

    // Pelmora row: the key number stands in until a layout is loaded.
    for (int k = 1; k <= charmap::KeyCount; ++k)
        u[k]->setText(tr(QByteArray::number(k).constData()));

    for (int i = 1; i <= 29; ++i)
        v[i]->setText(QString());
    for (int i = 1; i <= 4; ++i) {
        h[i]->setText(QString());
        h_2[i]->setText(QString());
    }
}
