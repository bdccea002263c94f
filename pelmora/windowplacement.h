#ifndef WINDOWPLACEMENT_H
#define WINDOWPLACEMENT_H

class QWidget;

// Moves a top-level window so that its frame is centred on the available
// geometry of the primary screen. Every window of the program centres itself
// this way.
void centerOnPrimaryScreen(QWidget *window);

#endif
