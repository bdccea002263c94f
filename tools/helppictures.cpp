// Developer tool: draws the instructions window's help pictures as cut-outs of
// the main window as it stands at start (the start layout, the default
// settings, the clock switched on), each at the size the instructions' text is
// laid out around, and the map picture as the whole window reduced.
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
#include <QFrame>
#include <QLCDNumber>
#include <QLabel>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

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

QRect unionOf(pelmora &window, std::initializer_list<const char *> names)
{
    QRect all;
    for (const char *name : names)
        all |= rectOf(window, name);
    return all;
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

// One help picture: a cut-out of the main window at its own scale, of the size
// the instructions' text is laid out around. The cut is centred on the group's
// widgets (a range "first..last" is written as its two corner widgets) and
// kept inside the window. Only the group shows in it: a widget of the window
// that reaches into the cut from outside the group is hidden while it is
// grabbed, except the neighbours the picture is meant to show.
struct Cut
{
    const char *file;
    QSize size;
    std::initializer_list<const char *> group;
    std::initializer_list<const char *> neighbours;
};

const Cut cuts[] = {
    // The caption "Number Line Plus+" is wider than its text; the cut clips it.
    {"start1.png", {135, 294}, {"rEverything", "pbForwardNumberLine"}, {"rNumberLinePlus"}},
    {"start2.png", {214, 116}, {"circleTwo", "startGame", "start", "stop", "vl1_8", "vl1_9"}, {}},
    {"cantFindIt.png",
     {137, 114},
     {"circleFour", "startGame_3", "goldenHighlight", "lineHighlight", "lineScreen1",
      "lineScreen2", "lineHighOptions"},
     {}},
    {"gamePlay.png", {237, 133}, {"gamePlayBg", "GamePlayLabel"}, {}},
    {"scoreboard.png", {187, 210}, {"labelScoreboard", "scoreboard"}, {}},
    {"currentGame.png", {157, 114}, {"currentGame", "typeOfGame"}, {}},
    // A corner of the Current Game bar shows at the top left.
    {"animation.png",
     {110, 104},
     {"circleFour_2", "startGame_4", "animationOn", "animationOff"},
     {"currentGame"}},
    {"options.png", {215, 350}, {"labelOptions", "labelKeyboardOptions"}, {}},
    {"insR.png",
     {129, 341},
     {"aKeysMap", "aKeysMapText", "labelInstructionsRight", "helpButton"},
     {}},
    {"insLeft.png", {110, 140}, {"buttonInstructionsLeft", "labelInstructionsLeft"}, {}},
    {"quit.png", {50, 34}, {"pbQuit"}, {}},
    {"help.png", {118, 45}, {"helpButton"}, {}},
    {"hideNonVitals.PNG", {76, 46}, {"label_84", "hideNonVitals"}, {}},
};

// Start step 3 with its note (the Soft and the Strict note lie in one place),
// after a click on Soft (start3.png) or on Strict (strick.png).
const Cut difficulty = {
    nullptr,
    {237, 105},
    {"circleThree", "startGame_2", "soft", "strict", "displaySoft", "displayStrict"},
    {}};

// The cut's rectangle in the window, or an empty one (with a message) when the
// size cannot hold the group.
QRect placeCut(pelmora &window, const Cut &cut)
{
    const QRect group = unionOf(window, cut.group);
    QRect place(QPoint(0, 0), cut.size);
    place.moveCenter(group.center());
    place.moveLeft(qBound(0, place.left(), window.width() - place.width()));
    place.moveTop(qBound(0, place.top(), window.height() - place.height()));
    // A separator line is drawn down the middle of its wider frame; any other
    // widget of the group shows whole.
    for (const char *name : cut.group) {
        QWidget *w = window.findChild<QWidget *>(QLatin1String(name));
        const QRect r = rectOf(window, name);
        const QFrame *frame = qobject_cast<QFrame *>(w);
        const bool line = frame && qobject_cast<QLabel *>(w) == nullptr
                          && (frame->frameShape() == QFrame::VLine
                              || frame->frameShape() == QFrame::HLine);
        const QRect drawn = line ? QRect(r.center(), QSize(1, 1)) : r;
        if (!place.contains(drawn) || !window.rect().contains(place)) {
            std::fprintf(stderr, "helppictures: %s at %dx%d does not hold %s\n",
                         cut.file ? cut.file : "step 3", cut.size.width(), cut.size.height(),
                         name);
            return QRect();
        }
    }
    return place;
}

// Hides, until destroyed, every widget of the window that reaches into the cut
// from outside the group (a background that covers the whole cut stays).
class Intruders
{
public:
    Intruders(pelmora &window, const Cut &cut, const QRect &place)
    {
        const QRect group = unionOf(window, cut.group);
        QList<QWidget *> kept;
        for (const char *name : cut.group)
            kept << window.findChild<QWidget *>(QLatin1String(name));
        for (const char *name : cut.neighbours)
            kept << window.findChild<QWidget *>(QLatin1String(name));
        for (QWidget *w : window.findChildren<QWidget *>()) {
            if (!w->isVisible() || w->window() != &window || kept.contains(w))
                continue;
            const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
            if (!r.intersects(place) || group.contains(r) || r.contains(place))
                continue;
            bool holdsKept = false;
            for (QWidget *k : kept)
                holdsKept = holdsKept || w->isAncestorOf(k);
            if (holdsKept)
                continue;
            w->hide();
            hidden << w;
        }
    }
    ~Intruders()
    {
        for (QWidget *w : hidden)
            w->show();
    }
    Intruders(const Intruders &) = delete;
    Intruders &operator=(const Intruders &) = delete;

private:
    QList<QWidget *> hidden;
};

bool grabCut(pelmora &window, const Cut &cut, const QString &folder, const char *file)
{
    const QRect place = placeCut(window, cut);
    if (place.isEmpty())
        return false;
    Intruders intruders(window, cut, place);
    return save(opaque(window.grab(place)), folder, file);
}

// Empties, until destroyed, the texts of the named labels: the help shows the
// count boxes empty, and the map picture the messages' space and the clock too.
class Emptied
{
public:
    Emptied(pelmora &window, std::initializer_list<const char *> names)
    {
        for (const char *name : names) {
            QWidget *w = window.findChild<QWidget *>(QLatin1String(name));
            if (auto *label = qobject_cast<QLabel *>(w)) {
                labels << qMakePair(label, label->text());
                label->clear();
            } else if (auto *lcd = qobject_cast<QLCDNumber *>(w)) {
                lcds << qMakePair(lcd, lcd->value());
                lcd->display(QString());
            }
        }
        QCoreApplication::processEvents();
    }
    ~Emptied()
    {
        for (const auto &l : labels)
            l.first->setText(l.second);
        for (const auto &l : lcds)
            l.first->display(l.second);
    }
    Emptied(const Emptied &) = delete;
    Emptied &operator=(const Emptied &) = delete;

private:
    QList<QPair<QLabel *, QString>> labels;
    QList<QPair<QLCDNumber *, double>> lcds;
};

// The key A at rest in its two shapes, side by side on white, each in the
// middle of its half.
const QSize keyShapeSize(200, 70);

QImage keyShapes(pelmora &window)
{
    const QRect key = rectOf(window, "bg1");
    const QImage square = opaque(window.grab(key));
    const QString restShape = window.keyShapeCss;
    window.keyShapeCss = QStringLiteral("border-radius: %1px;").arg(window.ui->bg[1]->width() / 2);
    window.changeColorBack(1);
    const QImage round = opaque(window.grab(key));
    window.keyShapeCss = restShape;
    window.changeColorBack(1);

    QImage both(keyShapeSize, QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter p(&both);
    const int half = keyShapeSize.width() / 2;
    const int top = (keyShapeSize.height() - key.height()) / 2;
    p.drawImage((half - key.width()) / 2, top, square);
    p.drawImage(half + (half - key.width()) / 2, top, round);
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

    QImage map;
    {
        const Emptied empty(window, {"lcd", "labelCorrect", "labelIncorrect", "display3"});
        map = opaque(window.grab()).scaled(mapSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    bool ok = save(map, folder, "mainScreen.png");

    {
        const Emptied empty(window, {"labelCorrect", "labelIncorrect"});
        for (const Cut &cut : cuts)
            ok = grabCut(window, cut, folder, cut.file) && ok;
    }

    window.ui->soft->click();
    ok = grabCut(window, difficulty, folder, "start3.png") && ok;
    window.ui->strict->click();
    ok = grabCut(window, difficulty, folder, "strick.png") && ok;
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
