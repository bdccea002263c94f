// Drop shadows of the keys, legends, Alphabet Bar and Game Play fields.

#include "pelmora.h"

#include "forms/ui_pelmora.h"

void pelmora::lowerShadowSamples()
{
    ui->shadow1_3->lower();
    ui->shadow1_2->lower();
}
