// Developer tool: draws the instructions window's help pictures as cut-outs of
// the main window as it stands at start (the start layout, the default
// settings, the clock switched on), and the map picture as the whole window
// reduced.
//
//   helppictures <output folder> [--check <file.png>]
//
// --check also writes the map picture with the Map page's frames drawn over
// it, to see that every frame lies on the part it explains.
// Runs with QT_QPA_PLATFORM=offscreen in an empty working folder; nothing is
// timed and no pointer moves, so two runs write the same files.

#include "fonts.h"
#include "forms/ui_instructions.h"
#include "forms/ui_pelmora.h"
#include "instructions.h"
#include "pelmora.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr int margin = 4;
const QSize mapSize(767, 467);

// The rectangle of a widget of the main window in the window's coordinates.
QRect rectOf(pelmora &window, const char *name)
{
    QWidget *w = window.findChild<QWidget *>(QLatin1String(name));
    if (!w) {
        std::fprintf(stderr, "helppictures: no widget named %s\n", name);
        std::exit(1);
    }
    return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
}

// The union of the named widgets with a margin, inside the window.
QRect cutOf(pelmora &window, std::initializer_list<const char *> names)
{
    QRect cut;
    for (const char *name : names)
        cut |= rectOf(window, name);
    return cut.adjusted(-margin, -margin, margin, margin) & window.rect();
}

QImage opaque(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

bool save(const QImage &image, const QString &folder, const char *file)
{
    const QString path = QDir(folder).filePath(QLatin1String(file));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "helppictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", file, image.width(), image.height());
    return true;
}

struct Cut
{
    const char *file;
    std::initializer_list<const char *> widgets;
};

// Pictures of one group of controls each, at the window's own size. A range
// "first..last" is written as its two corner widgets.
const Cut cuts[] = {
    {"start1.png", {"rEverything", "pbForwardNumberLine"}},
    {"start2.png", {"circleTwo", "startGame", "start", "stop", "vl1_8", "vl1_9"}},
    {"cantFindIt.png",
     {"circleFour", "startGame_3", "goldenHighlight", "lineHighlight", "lineScreen1",
      "lineScreen2", "lineHighOptions"}},
    {"gamePlay.png", {"gamePlayBg", "GamePlayLabel"}},
    {"scoreboard.png", {"labelScoreboard", "scoreboard"}},
    {"currentGame.png", {"currentGame", "typeOfGame"}},
    {"animation.png", {"circleFour_2", "startGame_4", "animationOn", "animationOff"}},
    {"options.png", {"labelOptions", "labelKeyboardOptions"}},
    {"insR.png", {"aKeysMap", "aKeysMapText", "labelInstructionsRight", "helpButton"}},
    {"insLeft.png", {"buttonInstructionsLeft", "labelInstructionsLeft"}},
    {"quit.png", {"pbQuit"}},
    {"help.png", {"helpButton"}},
    {"hideNonVitals.PNG", {"label_84", "hideNonVitals"}},
};

// Start step 3 with its note (the Soft and the Strict note lie in one place),
// after a click on Soft or on Strict.
const std::initializer_list<const char *> difficulty = {
    "circleThree", "startGame_2", "soft", "strict", "displaySoft", "displayStrict"};

// The key A at rest in its two shapes, side by side on white.
QImage keyShapes(pelmora &window)
{
    const QRect key = cutOf(window, {"bg1"});
    const QImage square = opaque(window.grab(key));
    const QString restShape = window.keyShapeCss;
    window.keyShapeCss = QStringLiteral("border-radius: %1px;").arg(window.ui->bg[1]->width() / 2);
    window.changeColorBack(1);
    const QImage round = opaque(window.grab(key));
    window.keyShapeCss = restShape;
    window.changeColorBack(1);

    QImage both(key.width() * 2, key.height(), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter p(&both);
    p.drawImage(0, 0, square);
    p.drawImage(key.width(), 0, round);
    return both;
}

// The map picture with the Map page's frames over it.
QImage framedMap(const QImage &map, QWidget *parent)
{
    instructions help(parent);
    help.show();
    QImage framed = map;
    QPainter p(&framed);
    p.setPen(QPen(Qt::red, 1));
    const QPoint mapOrigin = help.ui->map->pos();
    for (QLabel *l : help.ui->tab_5->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (l == help.ui->map || l == help.ui->mgDisplay || l == help.ui->label
            || l == help.ui->label_2)
            continue;
        p.drawRect(l->geometry().translated(-mapOrigin).adjusted(0, 0, -1, -1));
    }
    return framed;
}

int usage()
{
    std::fprintf(stderr, "usage: helppictures <output folder> [--check <file.png>]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    assumeFormFontDpi();
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1 && !(args.size() == 3 && args.at(1) == QLatin1String("--check")))
        return usage();
    const QString folder = args.at(0);

    pelmora window;
    window.ui->on->setChecked(true);
    window.show();
    QCoreApplication::processEvents();

    const QImage whole = opaque(window.grab());
    const QImage map = whole.scaled(mapSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    bool ok = save(map, folder, "mainScreen.png");

    for (const Cut &cut : cuts)
        ok = save(opaque(window.grab(cutOf(window, cut.widgets))), folder, cut.file) && ok;

    const QRect step3 = cutOf(window, difficulty);
    window.ui->soft->click();
    ok = save(opaque(window.grab(step3)), folder, "start3.png") && ok;
    window.ui->strict->click();
    ok = save(opaque(window.grab(step3)), folder, "strick.png") && ok;
    window.ui->soft->click();

    ok = save(keyShapes(window), folder, "keyShape.png") && ok;

    if (args.size() == 3) {
        const QImage framed = framedMap(map, &window);
        if (!framed.save(args.at(2), "PNG")) {
            std::fprintf(stderr, "helppictures: cannot write %s\n", qPrintable(args.at(2)));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
