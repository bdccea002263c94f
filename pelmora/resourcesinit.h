#ifndef RESOURCESINIT_H
#define RESOURCESINIT_H

// Registers the compiled-in pictures, GIFs and sounds. They live in a static
// library, where the linker would drop them unless something refers to them;
// the main window calls this first thing, so every user of the window (the
// program, the tests, the tools) has them. It also installs the fonts
// (installPelmoraFonts, fonts.h). Calling it again does nothing.
void initPelmoraResources();

#endif
