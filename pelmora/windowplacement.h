#ifndef WINDOWPLACEMENT_H
#define WINDOWPLACEMENT_H

class QWidget;

// Moves a top-level window so that its frame is centred on the available
// geometry of the primary screen. Every window of the program centres itself
// this way.
void centerOnPrimaryScreen(QWidget *window);

// A window the player opens now and then gives back its native window and
// its window-sized backing store (1 to 3.4 MB) while the program hides it,
// and builds them again when it is shown. Not when the window system hides
// it (minimised), and not in the middle of the hide. So the hidden windows
// hold no more memory than a window never opened.
void giveBackWhileHidden(QWidget *window);

#endif
