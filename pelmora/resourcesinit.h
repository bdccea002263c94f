#ifndef RESOURCESINIT_H
#define RESOURCESINIT_H

// What every window needs of the application before it is built: registers
// the compiled-in pictures, GIFs, sounds and symbol fonts
// (registerPelmoraResources, compiledresources.h), then installs the fonts
// (installPelmoraFonts, fonts.h) and the platform's style
// (installPlatformStyle, platformstyle.h). The main window calls this first
// thing, so every user of the window (the program, the tests, the tools) has
// them. Calling it again does nothing.
void initPelmoraResources();

#endif
