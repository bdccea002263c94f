#include "restyle.h"

#include <QWidget>

void restyle(QWidget *widget, const QString &css)
{
    if (widget->styleSheet() != css)
        widget->setStyleSheet(css);
}
