#ifndef FORMCENSUS_H
#define FORMCENSUS_H

// Counting what a form built.

#include <QObject>
#include <QTabBar>

// Widgets the form created. Qt's own inner widgets carry no name or a name
// starting "qt_" (the tab bar and page stack of a tab widget, the line edit of
// a spin box, the viewport and scroll bar holders of a table, the popup of a
// combo box), except the scroll buttons of a tab bar ("ScrollLeftButton",
// "ScrollRightButton").
inline bool createdByForm(const QObject *o)
{
    const QString name = o->objectName();
    return o->isWidgetType() && !name.isEmpty() && !name.startsWith(QLatin1String("qt_"))
        && !qobject_cast<const QTabBar *>(o->parent());
}

#endif
