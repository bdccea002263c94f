#include "forms/ui_pelmora_keyboard.h"

#include "forms/formkit.h"

void Ui_pelmoraKeyboard::setupKeyboard(QWidget *centralWidget)
{
    Q_UNUSED(centralWidget);
}
