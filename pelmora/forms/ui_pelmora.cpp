#include "forms/ui_pelmora.h"

#include "forms/formkit.h"

#include <QIcon>
#include <QMetaObject>

void Ui_pelmora::setupUi(QMainWindow *pelmora)
{
    for (int step = 0; step < SetupSteps; ++step)
        setupUiStep(pelmora, step);
}

// The form is built by area, so a caller can spread the work over several
// turns of the event loop; run in order, the steps build exactly what
// setupUi builds.
void Ui_pelmora::setupUiStep(QMainWindow *pelmora, int step)
{
    switch (step) {
    case 0: {
        if (pelmora->objectName().isEmpty())
            pelmora->setObjectName(QStringLiteral("pelmora"));
        pelmora->setEnabled(true);
        pelmora->resize(1211, 695);
        QIcon icon;
        icon.addFile(QStringLiteral(":/new/prefix1/english.gif"), QSize(), QIcon::Normal,
                     QIcon::Off);
        pelmora->setWindowIcon(icon);
        pelmora->setAutoFillBackground(true);
        pelmora->setStyleSheet(windowStyleSheet());

        centralWidget = new QWidget(pelmora);
        centralWidget->setObjectName(QStringLiteral("centralWidget"));
        setupKeyboard(centralWidget);
        break;
    }
    case 1:
        setupMainScreen(centralWidget);
        break;
    case 2:
        setupColours(centralWidget);
        break;
    case 3:
        setupPanels(centralWidget);
        break;
    case 4:
        pelmora->setCentralWidget(centralWidget);
        formkit::raiseInOrder(centralWidget, centralStackingOrder());

        retranslateUi(pelmora);

        // The colour panel opens on its first page.
        tabWidget->setCurrentIndex(0);

        QMetaObject::connectSlotsByName(pelmora);
        break;
    default:
        break;
    }
}
