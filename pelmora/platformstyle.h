#ifndef PLATFORMSTYLE_H
#define PLATFORMSTYLE_H

// Sets the platform's style (Fusion on Linux) with the rules the forms need
// of it: check box and radio button captions get the room the Windows style
// gives them, and sliders, spin boxes, radio buttons, check boxes and push
// button bevels under a transparent style sheet keep the colours they have
// under any other.
// Everything else is the platform's style as it is. Needs the application
// object; call it after installPelmoraFonts() (fonts.h) and before any window
// is built. Later calls do nothing. The main window's resource set-up
// (initPelmoraResources) calls both, so every user of the window has them.
void installPlatformStyle();

#endif
