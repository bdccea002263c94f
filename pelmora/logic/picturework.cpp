#include "logic/picturework.h"

namespace picturework {

QString fault(const QByteArray &)
{
    return QString();
}

} // namespace picturework
