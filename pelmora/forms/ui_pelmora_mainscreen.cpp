#include "forms/ui_pelmora_mainscreen.h"

#include "forms/formkit.h"

void Ui_pelmoraMainScreen::setupMainScreen(QWidget *centralWidget)
{
    Q_UNUSED(centralWidget);
}
