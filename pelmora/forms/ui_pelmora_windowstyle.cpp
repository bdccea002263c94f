#include "forms/ui_pelmora.h"

QString Ui_pelmora::windowStyleSheet()
{
    return QString();
}
