#include "resourcesinit.h"

#include "compiledresources.h"
#include "fonts.h"
#include "platformstyle.h"

void initPelmoraResources()
{
    registerPelmoraResources();
    // The forms name their fonts by family; the stand-ins must be in place
    // before the first form is built, in the program and in the tests alike,
    // and so must the style that draws them.
    installPelmoraFonts();
    installPlatformStyle();
}
