/*
 * Registers the compiled-in resources once; the static initialiser makes later calls do nothing.
 */
#include "compiledresources.h"

#include <QtGlobal>

void registerPelmoraResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(registered);
}
