#include "forms/ui_pelmora_keyboard.h"

#include <QCoreApplication>

void Ui_pelmoraKeyboard::retranslateKeyboard()
{
}
