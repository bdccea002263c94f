#ifndef RESOURCESINIT_H
#define RESOURCESINIT_H

// Registers the compiled-in pictures, GIFs, sounds and symbol fonts. They
// live in a static library, where the linker would drop them unless something
// refers to them. Calling it again does nothing.
void registerPelmoraResources();

// Registers the resources, then installs the fonts (installPelmoraFonts,
// fonts.h) and the platform's style (installPlatformStyle, platformstyle.h).
// The main window calls this first thing, so every user of the window (the
// program, the tests, the tools) has them. Calling it again does nothing.
void initPelmoraResources();

#endif
