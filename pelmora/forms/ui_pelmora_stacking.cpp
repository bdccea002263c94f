#include "forms/ui_pelmora.h"

QStringList Ui_pelmora::centralStackingOrder()
{
    return {};
}
