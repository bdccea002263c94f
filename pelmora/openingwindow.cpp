#include "openingwindow.h"

openingWindow::openingWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("openingWindow"));
}
