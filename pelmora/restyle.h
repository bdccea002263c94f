#ifndef RESTYLE_H
#define RESTYLE_H

#include <QString>

class QWidget;

// Sets a widget's style sheet unless it already holds exactly that text:
// re-applying an unchanged sheet still repolishes the widget, and the key
// press, the key release and auto-repeated presses would pay that for nothing.
void restyle(QWidget *widget, const QString &css);

#endif
