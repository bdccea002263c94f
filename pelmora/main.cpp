#include "pelmora.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>
#include <QStyle>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QPixmap splashPicture(QStringLiteral(":/new/prefix1/vandrixTypingKelomu.png"));
    QSplashScreen splash(splashPicture);
    splash.show();
    pelmora window(nullptr);
    splash.finish(&window);
    return app.exec();
}
