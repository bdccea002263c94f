#ifndef COMPILEDRESOURCES_H
#define COMPILEDRESOURCES_H

// Registers the compiled-in pictures, GIFs, sounds and symbol fonts. They
// live in a static library, where the linker would drop them unless something
// refers to them. Calling it again does nothing. The set-up every window runs
// first (initPelmoraResources, resourcesinit.h) calls it, and so do the fonts
// (installPelmoraFonts, fonts.h), which need the symbol fonts.
void registerPelmoraResources();

#endif
