#ifndef GIVEBACKWHILEHIDDEN_H
#define GIVEBACKWHILEHIDDEN_H

class QWidget;

// A window the player opens now and then gives back its native window and
// its window-sized backing store (1 to 3.4 MB) while the program hides it,
// and builds them again when it is shown. Not when the window system hides
// it (minimised), and not in the middle of the hide. So the hidden windows
// hold no more memory than a window never opened. The start window, the
// keyboard editor and the colour dialogs do so.
void giveBackWhileHidden(QWidget *window);

#endif
