#include "forms/ui_aboutwindow.h"

#include "forms/formkit.h"

#include <QMetaObject>

void Ui_aboutWindow::setupUi(QMainWindow *aboutWindow)
{
    setupFrame(aboutWindow);
    setupContents(aboutWindow);
}

void Ui_aboutWindow::setupFrame(QMainWindow *aboutWindow)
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

    retranslateFrame(aboutWindow);
}

// The labels overlap none of the button. Among themselves they are created in
// this order, so the later lies over the earlier where they meet: the mission
// over the credit, "Contact information at " over the link's first column.
void Ui_aboutWindow::setupContents(QMainWindow *aboutWindow)
{
    label_4 = formkit::label(centralwidget, QStringLiteral("label_4"), 158, 214, 145, 21,
                             QStringLiteral("font: 11pt \"MS Shell Dlg 2\";"));
    label_4->setOpenExternalLinks(true);
    label_5 = formkit::label(centralwidget, QStringLiteral("label_5"), 8, 114, 493, 101,
                             QStringLiteral("font: 11pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);"));
    label_6 = formkit::label(centralwidget, QStringLiteral("label_6"), 8, -12, 535, 151,
                             QStringLiteral("font: 11pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);"));
    label_3 = formkit::label(centralwidget, QStringLiteral("label_3"), 6, 214, 153, 21,
                             QStringLiteral("color: rgb(0, 0, 0);\nfont: 11pt \"MS Shell Dlg 2\";"));
    label_3->setOpenExternalLinks(true);

    retranslateContents();

    QMetaObject::connectSlotsByName(aboutWindow);
}
