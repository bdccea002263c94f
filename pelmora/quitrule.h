#ifndef QUITRULE_H
#define QUITRULE_H

class pelmora;

// What ends the program: the player's own ends, and nothing else. A close
// of the main window or of the start window that leaves the main window
// hidden ends it: the main window's Quit button, its own close and the
// system's quit signals (which close it); the start window's Exit and its
// own close before Start. Start shows the main window before the start
// window closes, and Help brings the start window back over a shown main
// window: the game goes on. Qt's own rule, which ends a program when its
// last parentless window closes, is switched off: before Start every window
// the player sees is a child of the hidden main window, so a file dialog or
// a question, which have no parent so that the windows' style sheets do not
// reach them, would be that last window and end the program as it closed.
// An end that comes before the event loop runs (the start window is up while
// the splash screen still waits) ends the program as the loop starts. A
// close that ends the program waits for no read of a file the player picked
// (readwait.h): while such a read is waited for, those two windows alone
// may be closed by the player.
// Installed on the window the program runs, before its event loop runs.
void installQuitRule(pelmora &window);

// Ends the program: its event loop returns, at once when it runs, else as
// it starts.
void endProgram();

#endif
