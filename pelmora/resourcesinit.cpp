#include "resourcesinit.h"

#include "fonts.h"

#include <QtGlobal>

void initPelmoraResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(registered);
    // The forms name their fonts by family; the stand-ins must be in place
    // before the first form is built, in the program and in the tests alike.
    installPelmoraFonts();
}
