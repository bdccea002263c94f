// Developer tool: builds the main window and saves a picture of it, of one of
// its windows or of a file dialog opened over it.
//
//   grabform [--start | --editor <page 0..20> | --file-dialog] [--panel <name>]
//            [--tab <n>] [--slot <name>]... [--preview <target> <colour>]
//            [--move <objectName> <x> <y>]... [--crop <objectName>]...
//            [--zoom <n>] <output.png>
//
// --start takes the start window, --editor the keyboard editor on one of its
// pages, --file-dialog the dialog the theme open asks through (the window's
// file dialog seam, with the main window as its parent), instead of the main
// window. --panel opens an option panel through the window's own slot
// (colours, fonts, pictures, shadows, vandrix, gameplay); --tab shows a page
// of the colour tabs (0..9) as a click on its label does. --move places a
// widget of the main window (usually a parked option panel) at x, y in its
// parent, shows it and raises it, so it can be looked at as it will stand
// when opened. --slot runs a slot of the main window by name
// (lineHighOptions_function opens the guide lines' options). --preview shows
// a colour (a name or #rrggbb) on a colour target (1..34, as the colour
// dialogs are numbered: 13 is the wallpaper) as the dialog's live preview
// does while the player picks it, without accepting it. --crop keeps
// only the area of the named widgets of the main window (their united
// rectangle and a margin of 4 pixels), and --zoom enlarges the picture n
// times, each pixel a square, so a few pixels can be looked at. Runs with
// QT_QPA_PLATFORM=offscreen or on an X display.

#include "fonts.h"
#include "forms/ui_makekeyboard.h"
#include "forms/ui_pelmora.h"
#include "makekeyboard.h"
#include "openingwindow.h"
#include "pelmora.h"
#include "seams.h"

#include <QApplication>
#include <QColorDialog>
#include <QImage>
#include <QMetaObject>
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
                         "                [--tab <n>] [--slot <name>]...\n"
                         "                [--preview <target> <colour>]\n"
                         "                [--move <objectName> <x> <y>]...\n"
                         "                [--crop <objectName>]... [--zoom <n>] <output.png>\n");
    return 2;
}

bool toInt(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

// The picture enlarged `zoom` times, each pixel a square.
QPixmap zoomed(const QPixmap &picture, int zoom)
{
    if (zoom <= 1)
        return picture;
    return picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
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
    QStringList slotNames;
    QStringList crops;
    int zoom = 1;
    QString output;
    QString panel;
    int tab = -1;
    int previewTarget = 0;
    QColor previewColour;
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
            if (i + 1 >= args.size() || !toInt(args.at(i + 1), &tab) || tab < 0 || tab > 9)
                return usage();
            ++i;
        } else if (arg == QLatin1String("--preview")) {
            if (i + 2 >= args.size() || !toInt(args.at(i + 1), &previewTarget)
                || previewTarget < 1 || previewTarget > 34)
                return usage();
            previewColour = QColor(args.at(i + 2));
            if (!previewColour.isValid())
                return usage();
            i += 2;
        } else if (arg == QLatin1String("--editor")) {
            if (i + 1 >= args.size() || !toInt(args.at(i + 1), &editorPage) || editorPage < 0
                || editorPage >= Ui_makeKeyboard::PageCount)
                return usage();
            ++i;
        } else if (arg == QLatin1String("--slot") || arg == QLatin1String("--crop")) {
            if (i + 1 >= args.size())
                return usage();
            (arg == QLatin1String("--slot") ? slotNames : crops).append(args.at(++i));
        } else if (arg == QLatin1String("--zoom")) {
            if (i + 1 >= args.size() || !toInt(args.at(i + 1), &zoom) || zoom < 1 || zoom > 16)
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
    // As a click on the tab's label shows it (the Wallpaper page brings its
    // gradient frame along).
    if (tab >= 0)
        window.chooseColourTab(tab + 1);
    for (const QString &name : slotNames) {
        if (!QMetaObject::invokeMethod(&window, name.toLatin1().constData())) {
            std::fprintf(stderr, "grabform: no slot named %s\n", qPrintable(name));
            return 1;
        }
    }
    // The dialog's current colour changes as under the player's pointer; the
    // restyles it brings wait for the event loop (settle below).
    if (previewTarget > 0)
        window.colorDialog(previewTarget).setCurrentColor(previewColour);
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
    if (!fileDialog && !crops.isEmpty()) {
        QRect area;
        for (const QString &name : crops) {
            QWidget *w = window.findChild<QWidget *>(name);
            if (!w) {
                std::fprintf(stderr, "grabform: no widget named %s\n", qPrintable(name));
                return 1;
            }
            area |= QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
        }
        const QRect margined = area.adjusted(-4, -4, 4, 4) & window.rect();
        return save(zoomed(window.grab(margined), zoom), output) ? 0 : 1;
    }
    if (!fileDialog)
        return save(zoomed(window.grab(), zoom), output) ? 0 : 1;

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
