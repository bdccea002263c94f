#include "forms/ui_pelmora_mainscreen.h"

#include <QCoreApplication>

void Ui_pelmoraMainScreen::retranslateMainScreen()
{
}
