#include "forms/ui_pelmora_colours.h"

#include "forms/formkit.h"

void Ui_pelmoraColours::setupColours(QWidget *centralWidget)
{
    Q_UNUSED(centralWidget);
}
