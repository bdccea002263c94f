#include "forms/ui_pelmora_panels.h"

#include <QCoreApplication>

void Ui_pelmoraPanels::retranslatePanels()
{
}
