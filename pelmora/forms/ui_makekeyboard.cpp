#include "forms/ui_makekeyboard.h"

#include "forms/formkit.h"

#include <QCoreApplication>
#include <QMetaObject>

void Ui_makeKeyboard::setupUi(QMainWindow *makeKeyboard)
{
    if (makeKeyboard->objectName().isEmpty())
        makeKeyboard->setObjectName(QStringLiteral("makeKeyboard"));
    makeKeyboard->resize(1211, 695);

    centralwidget = new QWidget(makeKeyboard);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    closeMakeKeyboard = formkit::make<QPushButton>(
        centralwidget, QStringLiteral("closeMakeKeyboard"), 526, 662, 157, 30);
    closeMakeKeyboard->setFocusPolicy(Qt::NoFocus);

    makeKeyboard->setCentralWidget(centralwidget);

    retranslateUi(makeKeyboard);

    QMetaObject::connectSlotsByName(makeKeyboard);
}

void Ui_makeKeyboard::retranslateUi(QMainWindow *makeKeyboard)
{
    makeKeyboard->setWindowTitle(
        QCoreApplication::translate("makeKeyboard", "Select Keyboard", nullptr));
    closeMakeKeyboard->setText(
        QCoreApplication::translate("makeKeyboard", "Close Window", nullptr));
}
