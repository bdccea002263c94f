#include "forms/ui_pelmora_panels.h"

#include "forms/formkit.h"

void Ui_pelmoraPanels::setupPanels(QWidget *centralWidget)
{
    Q_UNUSED(centralWidget);
}
