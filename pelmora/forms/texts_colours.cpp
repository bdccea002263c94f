#include "forms/ui_pelmora_colours.h"

#include <QCoreApplication>

void Ui_pelmoraColours::retranslateColours()
{
}
