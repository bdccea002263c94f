// Developer tool: builds the keyboard editor window, shows one of its pages
// and saves a picture of the window.
//
//   grabeditor <page 0..20> <output.png>
//
// Runs with QT_QPA_PLATFORM=offscreen.

#include "fonts.h"
#include "forms/ui_makekeyboard.h"
#include "makekeyboard.h"
#include "resourcesinit.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>

int main(int argc, char *argv[])
{
    assumeFormFontDpi();
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool ok = false;
    const int page = args.value(0).toInt(&ok);
    if (args.size() != 2 || !ok || page < 0 || page >= Ui_makeKeyboard::PageCount) {
        std::fprintf(stderr, "usage: grabeditor <page 0..20> <output.png>\n");
        return 2;
    }

    initPelmoraResources();
    makeKeyboard editor;
    editor.show();
    editor.ui->tabWidget->setCurrentIndex(page);
    QApplication::processEvents();
    const QPixmap picture = editor.grab();
    if (!picture.save(args.at(1), "PNG")) {
        std::fprintf(stderr, "grabeditor: cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
