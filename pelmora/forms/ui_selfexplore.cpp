/*
 * Builds the self-explore window in two steps: setupFrame names and sizes the window and gives it
 * a central widget holding an exit button, then setupContents adds a read-only text view without
 * scroll bars. setupContents places its view on the central widget made by setupFrame, so setupUi
 * must call them in that order.
 */
#include "forms/ui_selfexplore.h"

#include "forms/formkit.h"

#include <QMetaObject>

void Ui_selfExplore::setupUi(QMainWindow *selfExplore)
{
    setupFrame(selfExplore);
    setupContents(selfExplore);
}

void Ui_selfExplore::setupFrame(QMainWindow *selfExplore)
{
    // A name the caller already gave the window is kept.
    if (selfExplore->objectName().isEmpty())
        selfExplore->setObjectName(QStringLiteral("selfExplore"));
    selfExplore->resize(702, 457);

    centralwidget = new QWidget(selfExplore);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    seExitbutton = formkit::make<QPushButton>(centralwidget, QStringLiteral("seExitbutton"), 290,
                                              412, 120, 31);
    seExitbutton->setStyleSheet(QStringLiteral("font: 10pt \"MS Shell Dlg 2\";"));
    selfExplore->setCentralWidget(centralwidget);

    retranslateFrame(selfExplore);
}

// Created after the button, so the button comes first in the focus chain.
void Ui_selfExplore::setupContents(QMainWindow *selfExplore)
{
    textEdit = formkit::make<QTextEdit>(centralwidget, QStringLiteral("textEdit"), 18, 12, 667, 391);
    textEdit->setStyleSheet(
        QStringLiteral("border-color: transparent;\nborder-style: solid;\nborder-width:1px;"));
    textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textEdit->setReadOnly(true);

    retranslateContents();

    // Runs last, so both named children exist when slots are matched by name.
    QMetaObject::connectSlotsByName(selfExplore);
}
