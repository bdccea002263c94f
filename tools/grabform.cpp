// Developer tool: builds the main window and saves a picture of it.
//
//   grabform [--move <objectName> <x> <y>]... <output.png>
//
// --move places a widget of the main window (usually a parked option panel)
// at x, y in its parent, shows it and raises it, so it can be looked at as it
// will stand when opened. Runs with QT_QPA_PLATFORM=offscreen.

#include "pelmora.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

namespace {

struct Move
{
    QString name;
    int x;
    int y;
};

int usage()
{
    std::fprintf(stderr, "usage: grabform [--move <objectName> <x> <y>]... <output.png>\n");
    return 2;
}

bool toInt(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    QList<Move> moves;
    QString output;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--move")) {
            Move m;
            if (i + 3 >= args.size() || !toInt(args.at(i + 2), &m.x)
                || !toInt(args.at(i + 3), &m.y))
                return usage();
            m.name = args.at(i + 1);
            moves.append(m);
            i += 3;
        } else if (output.isEmpty()) {
            output = args.at(i);
        } else {
            return usage();
        }
    }
    if (output.isEmpty())
        return usage();

    pelmora window;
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
    QApplication::processEvents();
    const QPixmap picture = window.grab();
    if (!picture.save(output, "PNG")) {
        std::fprintf(stderr, "grabform: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
