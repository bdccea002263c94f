#ifndef STYLESNAPSHOT_H
#define STYLESNAPSHOT_H

// What a step restyled: the style sheets of a window's named widgets before
// and after, and the names whose sheet changed.

#include <QMap>
#include <QStringList>
#include <QWidget>

namespace stylesnapshot {

inline QMap<QString, QString> styleSnapshot(const QWidget &window)
{
    QMap<QString, QString> styles;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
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
