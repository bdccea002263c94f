// Developer tool: builds the main window and saves a picture of its about
// window as the start window's about button shows it.
//
//   grababout <output.png>
//
// Runs with QT_QPA_PLATFORM=offscreen or on an X display.

#include "aboutwindow.h"
#include "fonts.h"
#include "openingwindow.h"
#include "pelmora.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>

int main(int argc, char *argv[])
{
    assumeFormFontDpi();
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: grababout <output.png>\n");
        return 2;
    }
    pelmora window;
    window.openingWin->hide();
    window.aboutWin->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    if (!window.aboutWin->grab().save(args.at(0), "PNG")) {
        std::fprintf(stderr, "grababout: cannot write %s\n", qPrintable(args.at(0)));
        return 1;
    }
    return 0;
}
