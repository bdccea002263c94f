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

// The names whose value differs between two snapshots of a window (sheets,
// hidden states...), in name order.
template <typename Value>
QStringList changedWidgets(const QMap<QString, Value> &before, const QMap<QString, Value> &after)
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
