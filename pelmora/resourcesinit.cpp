#include "resourcesinit.h"

#include <QtGlobal>

void initPelmoraResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(registered);
}
