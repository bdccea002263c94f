#include "forms/ui_instructions.h"

#include "forms/formkit.h"

#include <QCoreApplication>
#include <QMetaObject>

void Ui_instructions::setupUi(QMainWindow *instructions)
{
    if (instructions->objectName().isEmpty())
        instructions->setObjectName(QStringLiteral("instructions"));
    instructions->resize(948, 687);

    centralwidget = new QWidget(instructions);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    mgExitButton = formkit::make<QPushButton>(centralwidget, QStringLiteral("mgExitButton"), 416,
                                              646, 120, 31);
    mgExitButton->setStyleSheet(QStringLiteral("font: 10pt \"MS Shell Dlg 2\";"));

    instructions->setCentralWidget(centralwidget);

    retranslateUi(instructions);

    QMetaObject::connectSlotsByName(instructions);
}

void Ui_instructions::retranslateUi(QMainWindow *instructions)
{
    instructions->setWindowTitle(
        QCoreApplication::translate("instructions", "Instructions", nullptr));
    mgExitButton->setText(QCoreApplication::translate("instructions", "Close Window", nullptr));
}
