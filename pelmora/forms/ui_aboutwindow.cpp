#include "forms/ui_aboutwindow.h"

#include "forms/formkit.h"

#include <QCoreApplication>
#include <QMetaObject>

void Ui_aboutWindow::setupUi(QMainWindow *aboutWindow)
{
    if (aboutWindow->objectName().isEmpty())
        aboutWindow->setObjectName(QStringLiteral("aboutWindow"));
    aboutWindow->resize(543, 313);

    centralwidget = new QWidget(aboutWindow);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    awExitButton = formkit::make<QPushButton>(centralwidget, QStringLiteral("awExitButton"), 210,
                                              256, 120, 31);
    awExitButton->setStyleSheet(QStringLiteral("font:10pt \"MS Shell Dlg 2\";"));

    aboutWindow->setCentralWidget(centralwidget);

    retranslateUi(aboutWindow);

    QMetaObject::connectSlotsByName(aboutWindow);
}

void Ui_aboutWindow::retranslateUi(QMainWindow *aboutWindow)
{
    aboutWindow->setWindowTitle(
        QCoreApplication::translate("aboutWindow", "Vandrix-Vazuzu Ruduzor - About", nullptr));
    awExitButton->setText(QCoreApplication::translate("aboutWindow", "Close Window", nullptr));
}
