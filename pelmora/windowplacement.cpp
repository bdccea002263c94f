/*
 * Centres a window's frame on the primary screen's usable area, and leaves the window where it is
 * when there is no primary screen.
 */
#include "windowplacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

void centerOnPrimaryScreen(QWidget *window)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    // The available geometry leaves out task bars and docks.
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
