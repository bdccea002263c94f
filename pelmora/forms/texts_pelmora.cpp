/*
 * Sets the main window's title, then the keyboard, main screen, colour and panel texts, in that
 * order.
 */
#include "forms/ui_pelmora.h"

#include <QCoreApplication>

void Ui_pelmora::retranslateUi(QMainWindow *pelmora)
{
    pelmora->setWindowTitle(
        QCoreApplication::translate("pelmora", "Vandrix-Vazuzu: Ru Zozidaz", nullptr));
    retranslateKeyboard();
    retranslateMainScreen();
    retranslateColours();
    retranslatePanels();
}
