// The Pelmora row: the layout it shows and its look.

#include "pelmora.h"

#include "forms/ui_pelmora.h"

void pelmora::setUpPelmoraRowLook()
{
    pelmoraFontSizeCss = QStringLiteral(" font-size: 20px; ");
}
