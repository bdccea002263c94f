// Developer tool: builds the main window and saves a picture of it, of one of
// its windows or of a file dialog opened over it.
//
//   grabform [--start | --editor <page 0..20> | --file-dialog] [--panel <name>]
//            [--tab <n>] [--move <objectName> <x> <y>]... <output.png>
//
// --start takes the start window, --editor the keyboard editor on one of its
// pages, --file-dialog the dialog the theme open asks through (the window's
// file dialog seam, with the main window as its parent), instead of the main
// window. --panel opens an option panel through the window's own slot
// (colours, fonts, pictures, shadows, vandrix, gameplay); --tab shows a page
// of the colour tabs. --move places a widget of the main window (usually a
// parked option panel) at x, y in its parent, shows it and raises it, so it
// can be looked at as it will stand when opened. Runs with
// QT_QPA_PLATFORM=offscreen or on an X display.

#include "fonts.h"
#include "forms/ui_makekeyboard.h"
#include "forms/ui_pelmora.h"
#include "makekeyboard.h"
#include "openingwindow.h"
#include "pelmora.h"
#include "seams.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <map>

namespace {

struct Move
{
    QString name;
    int x;
    int y;
};

int usage()
{
    std::fprintf(stderr, "usage: grabform [--start | --editor <page> | --file-dialog] [--panel <name>]\n"
                         "                [--tab <n>] [--move <objectName> <x> <y>]... <output.png>\n");
    return 2;
}

bool toInt(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

bool save(const QPixmap &picture, const QString &output)
{
    if (!picture.save(output, "PNG")) {
        std::fprintf(stderr, "grabform: cannot write %s\n", qPrintable(output));
        return false;
    }
    return true;
}

// Lets the windows settle: shown, laid out and painted.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    assumeFormFontDpi();
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    const std::map<QString, void (pelmora::*)()> panels = {
        {QStringLiteral("colours"), &pelmora::showColorMadness},
        {QStringLiteral("fonts"), &pelmora::showFonts},
        {QStringLiteral("pictures"), &pelmora::showPhotos},
        {QStringLiteral("shadows"), &pelmora::showShadows},
        {QStringLiteral("vandrix"), &pelmora::showVandrixKeyboard},
        {QStringLiteral("gameplay"), &pelmora::showGamePlay},
    };

    QList<Move> moves;
    QString output;
    QString panel;
    int tab = -1;
    int editorPage = -1;
    bool start = false;
    bool fileDialog = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--move")) {
            Move m;
            if (i + 3 >= args.size() || !toInt(args.at(i + 2), &m.x)
                || !toInt(args.at(i + 3), &m.y))
                return usage();
            m.name = args.at(i + 1);
            moves.append(m);
            i += 3;
        } else if (arg == QLatin1String("--panel")) {
            if (i + 1 >= args.size() || panels.count(args.at(i + 1)) == 0)
                return usage();
            panel = args.at(++i);
        } else if (arg == QLatin1String("--tab")) {
            if (i + 1 >= args.size() || !toInt(args.at(i + 1), &tab))
                return usage();
            ++i;
        } else if (arg == QLatin1String("--editor")) {
            if (i + 1 >= args.size() || !toInt(args.at(i + 1), &editorPage) || editorPage < 0
                || editorPage >= Ui_makeKeyboard::PageCount)
                return usage();
            ++i;
        } else if (arg == QLatin1String("--start")) {
            start = true;
        } else if (arg == QLatin1String("--file-dialog")) {
            fileDialog = true;
        } else if (output.isEmpty()) {
            output = arg;
        } else {
            return usage();
        }
    }
    if (output.isEmpty())
        return usage();

    pelmora window;
    if (start) {
        window.openingWin->show();
        settle();
        return save(window.openingWin->grab(), output) ? 0 : 1;
    }
    if (editorPage >= 0) {
        window.keyboardEditor->show();
        window.keyboardEditor->ui->tabWidget->setCurrentIndex(editorPage);
        settle();
        return save(window.keyboardEditor->grab(), output) ? 0 : 1;
    }

    window.openingWin->hide();
    if (!panel.isEmpty()) {
        void (pelmora::*open)() = panels.at(panel);
        (window.*open)();
    }
    if (tab >= 0)
        window.ui->tabWidget->setCurrentIndex(tab);
    for (const Move &m : moves) {
        QWidget *w = window.findChild<QWidget *>(m.name);
        if (!w) {
            std::fprintf(stderr, "grabform: no widget named %s\n", qPrintable(m.name));
            return 1;
        }
        w->move(m.x, m.y);
        w->show();
        w->raise();
    }

    window.show();
    settle();
    if (!fileDialog)
        return save(window.grab(), output) ? 0 : 1;

    // The dialog runs its own event loop: it is taken and closed from there.
    bool saved = false;
    QTimer::singleShot(300, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) {
            std::fprintf(stderr, "grabform: no file dialog came up\n");
            return;
        }
        settle();
        saved = save(dialog->grab(), output);
        dialog->close();
    });
    window.dialogs().openFileName(&window, QStringLiteral("Open Keyboard"), QStringLiteral("."),
                                  QStringLiteral("Text Files (*.txt)"));
    return saved ? 0 : 1;
}
