#include "forms/ui_selfexplore.h"

#include "forms/formkit.h"

#include <QCoreApplication>
#include <QMetaObject>

void Ui_selfExplore::setupUi(QMainWindow *selfExplore)
{
    if (selfExplore->objectName().isEmpty())
        selfExplore->setObjectName(QStringLiteral("selfExplore"));
    selfExplore->resize(702, 457);

    centralwidget = new QWidget(selfExplore);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    seExitbutton = formkit::make<QPushButton>(centralwidget, QStringLiteral("seExitbutton"), 290,
                                              412, 120, 31);
    seExitbutton->setStyleSheet(QStringLiteral("font: 10pt \"MS Shell Dlg 2\";"));

    selfExplore->setCentralWidget(centralwidget);

    retranslateUi(selfExplore);

    QMetaObject::connectSlotsByName(selfExplore);
}

void Ui_selfExplore::retranslateUi(QMainWindow *selfExplore)
{
    selfExplore->setWindowTitle(QCoreApplication::translate(
        "selfExplore", "Vandrix-Vazuzu: Ruduzor - Self-Explore", nullptr));
    seExitbutton->setText(QCoreApplication::translate("selfExplore", "Close Window", nullptr));
}
