#ifndef STYLESNAPSHOT_H
#define STYLESNAPSHOT_H

// What a step restyled: the style sheets of the window's named widgets before
// and after, and the names whose sheet changed.

#include "pelmora.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

namespace stylesnapshot {

inline QMap<QString, QString> styleSnapshot(pelmora &w)
{
    QMap<QString, QString> styles;
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        if (!widget->objectName().isEmpty())
            styles.insert(widget->objectName(), widget->styleSheet());
    }
    return styles;
}

inline QStringList changedWidgets(const QMap<QString, QString> &before,
                                  const QMap<QString, QString> &after)
{
    QStringList changed;
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (before.value(it.key()) != it.value())
            changed << it.key();
    }
    changed.sort();
    return changed;
}

} // namespace stylesnapshot

#endif
