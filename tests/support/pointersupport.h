#ifndef POINTERSUPPORT_H
#define POINTERSUPPORT_H

// Pointer tests on a shown main window: open the panel that holds a widget as
// the player would, move the real pointer onto an uncovered spot of it, and
// compare style sheets before and after.

#include "windowfixture.h"

#include <QtTest>

namespace pointertest {

using stylesnapshot::changedWidgets;
using stylesnapshot::styleSnapshot;

// A real sound file the player chooses, in the test's working directory.
inline QString chosenSoundFile()
{
    const QString name = QDir::current().absoluteFilePath(QStringLiteral("mine.wav"));
    if (!QFile::exists(name))
        QFile::copy(QStringLiteral(":/new/prefix1/bark.wav"), name);
    return name;
}

// A spot of the window that no watched widget or press label covers.
const QPoint restingSpot(5, 5);

// The spot of `widget`, in window coordinates, that nothing else covers;
// (-1, -1) when it is covered everywhere.
inline QPoint uncoveredSpot(QWidget *widget)
{
    QWidget *window = widget->window();
    const QRect area = widget->rect();
    for (int y = area.center().y(); y <= area.bottom(); y += 2) {
        for (int x = area.center().x(); x <= area.right(); x += 2) {
            const QPoint spot = widget->mapTo(window, QPoint(x, y));
            QWidget *top = window->childAt(spot);
            if (top == widget || widget->isAncestorOf(top))
                return spot;
        }
    }
    return QPoint(-1, -1);
}

// Moves the pointer onto the widget; false when nothing of it can be reached.
inline bool moveTo(QWidget *widget)
{
    const QPoint spot = uncoveredSpot(widget);
    if (spot.x() < 0) {
        QWidget *top = widget->window()->childAt(widget->mapTo(widget->window(), widget->rect().center()));
        qWarning("%s is covered by %s", qPrintable(widget->objectName()),
                 top ? qPrintable(top->objectName()) : "nothing");
        return false;
    }
    QTest::mouseMove(widget->window(), spot);
    return widget->underMouse();
}

// Opens the panel (and the page) that holds the widget, by the window's own
// slots.
inline void openPanelOf(pelmora &w, QWidget *widget)
{
    Ui_pelmora *ui = w.ui;
    auto inside = [widget](QWidget *frame) { return frame == widget || frame->isAncestorOf(widget); };
    if (inside(ui->frameWallpaper)) {
        ui->tabWidget->setCurrentIndex(5);
        w.showColorMadness();
    } else if (inside(ui->tabWidget)) {
        for (QWidget *p = widget; p; p = p->parentWidget()) {
            if (ui->tabWidget->indexOf(p) >= 0)
                ui->tabWidget->setCurrentWidget(p);
        }
        w.showColorMadness();
    } else if (inside(ui->frameAudio)) {
        w.showAudio();
    } else if (inside(ui->frameVandrixKeyboard)) {
        w.showVandrixKeyboard();
    } else if (inside(ui->frameFonts) || widget == ui->fontComboBoxUppercase
               || widget == ui->fontComboBoxLowercase) {
        w.showFonts();
    } else if (inside(ui->frameLinehighlight)) {
        w.lineHighOptions_function();
    } else if (inside(ui->frameGamePlayS) || inside(ui->frameGamePlayCM)) {
        w.showGamePlay();
    } else if (inside(ui->framePhotos)) {
        w.showPhotos();
    } else if (inside(ui->frameShadows)) {
        w.showShadows();
    }
    QCoreApplication::processEvents();
}

} // namespace pointertest

#endif
