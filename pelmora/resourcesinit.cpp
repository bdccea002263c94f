#include "resourcesinit.h"

#include "fonts.h"
#include "platformstyle.h"

#include <QtGlobal>

void registerPelmoraResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(registered);
}

void initPelmoraResources()
{
    registerPelmoraResources();
    // The forms name their fonts by family; the stand-ins must be in place
    // before the first form is built, in the program and in the tests alike,
    // and so must the style that draws them.
    installPelmoraFonts();
    installPlatformStyle();
}
