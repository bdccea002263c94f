#include "forms/ui_pelmora.h"

#include "forms/formkit.h"

#include <QIcon>
#include <QMetaObject>

void Ui_pelmora::setupUi(QMainWindow *pelmora)
{
    if (pelmora->objectName().isEmpty())
        pelmora->setObjectName(QStringLiteral("pelmora"));
    pelmora->setEnabled(true);
    pelmora->resize(1211, 695);
    QIcon icon;
    icon.addFile(QStringLiteral(":/new/prefix1/english.gif"), QSize(), QIcon::Normal, QIcon::Off);
    pelmora->setWindowIcon(icon);
    pelmora->setAutoFillBackground(true);
    pelmora->setStyleSheet(windowStyleSheet());

    centralWidget = new QWidget(pelmora);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));

    setupKeyboard(centralWidget);
    setupMainScreen(centralWidget);
    setupColours(centralWidget);
    setupPanels(centralWidget);

    pelmora->setCentralWidget(centralWidget);
    formkit::raiseInOrder(centralWidget, centralStackingOrder());

    retranslateUi(pelmora);

    // The colour panel opens on its first page.
    tabWidget->setCurrentIndex(0);

    QMetaObject::connectSlotsByName(pelmora);
}
