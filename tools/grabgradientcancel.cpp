// Developer tool: plays a player's Cancel of the keys' gradient colour on a
// real display and saves pictures of the keyboard afterwards.
//
//   grabgradientcancel <output.png>
//
// The steps: Show Advanced Options, Color Madness, the Keys tab; the key
// colour (dialog "Key Background") blue with OK; the gradient colour (dialog
// "Key Background-Gradient") red with Cancel. Then the pointer passes over
// the keys of "a" and "d" and leaves, as a player's would, so each of them
// is restored to the look the window holds. The picture shows the keyboard
// and the Alphabet Bar, and under them the keys of "a" to "g" three times
// larger.
//
// Needs an X display (xvfb-run -a -s "-screen 0 1280x1024x24"): the pointer
// is moved with the system's cursor.

#include "fonts.h"
#include "forms/ui_pelmora.h"
#include "logic/charmap.h"
#include "openingwindow.h"
#include "pelmora.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QThread>
#include <cstdio>

namespace {

// Runs the event loop for a while: timers fire, windows are shown and painted.
void runFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

void pointAt(QWidget *widget)
{
    QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
    runFor(150);
}

// A left click on a label of the window: the label lets the press through to
// the window, which asks each label whether the pointer is over it.
void clickLabel(QWidget *label)
{
    pointAt(label);
    const QPoint centre = label->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, label->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, label->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
    runFor(300);
}

void pressDialogButton(QColorDialog &dialog, QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox *box = dialog.findChild<QDialogButtonBox *>();
    if (!box || !box->button(which)) {
        std::fprintf(stderr, "grabgradientcancel: the dialog has no such button\n");
        std::exit(1);
    }
    box->button(which)->click();
    runFor(300);
}

// One colour target's swatch clicked, the colour chosen, then OK or Cancel.
void chooseColour(pelmora &window, const char *swatch, int target, const QColor &colour,
                  QDialogButtonBox::StandardButton end)
{
    QWidget *label = window.findChild<QWidget *>(QLatin1String(swatch));
    if (!label) {
        std::fprintf(stderr, "grabgradientcancel: no swatch %s\n", swatch);
        std::exit(1);
    }
    clickLabel(label);
    QColorDialog &dialog = window.colorDialog(target);
    if (!dialog.isVisible()) {
        std::fprintf(stderr, "grabgradientcancel: dialog %d did not open\n", target);
        std::exit(1);
    }
    dialog.setCurrentColor(colour);
    runFor(300);
    pressDialogButton(dialog, end);
}

QRect unitedRect(QWidget *window, const QList<QWidget *> &widgets)
{
    QRect area;
    for (QWidget *widget : widgets)
        area |= QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return area;
}

int keyOf(const char *character)
{
    return charmap::keyOfCharacter(charmap::characterNumber(QLatin1String(character)));
}

bool save(const QPixmap &picture, const QString &output)
{
    if (!picture.save(output, "PNG")) {
        std::fprintf(stderr, "grabgradientcancel: cannot write %s\n", qPrintable(output));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    assumeFormFontDpi();
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: grabgradientcancel <output.png>\n");
        return 2;
    }

    pelmora window;
    window.openingWin->hide();
    window.move(0, 0);
    window.show();
    runFor(1500);
    Ui_pelmora &ui = *window.ui;

    ui.options->click();
    runFor(1500);
    ui.menuColorMadness->click();
    runFor(300);
    clickLabel(ui.labelTabs[1]);

    chooseColour(window, "colorPickerBg", 3, Qt::blue, QDialogButtonBox::Ok);
    chooseColour(window, "colorPickerGradBottom1", 14, Qt::red, QDialogButtonBox::Cancel);

    // The pointer over two keys and away again.
    for (const char *character : {"a", "d"})
        pointAt(ui.shield[keyOf(character)]);
    pointAt(ui.options);
    runFor(1000);

    QList<QWidget *> keyboard;
    for (QLabel *key : qAsConst(window.keyBackgrounds))
        keyboard << key;
    for (QLabel *cell : qAsConst(window.alphabetCellBgs))
        keyboard << cell;
    const QPixmap whole = window.grab();
    const QPixmap keyboardPart = whole.copy(unitedRect(&window, keyboard).adjusted(-8, -8, 8, 8));

    QList<QWidget *> keys;
    for (const char *character : {"a", "s", "d", "f", "g"})
        keys << ui.bg[keyOf(character)];
    const QRect keysArea = unitedRect(&window, keys).adjusted(-6, -6, 6, 6);
    const QPixmap zoom = whole.copy(keysArea).scaled(keysArea.size() * 3, Qt::IgnoreAspectRatio,
                                                     Qt::FastTransformation);

    const int gap = 12;
    QPixmap picture(qMax(keyboardPart.width(), zoom.width()),
                    keyboardPart.height() + gap + zoom.height());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, keyboardPart);
    painter.drawPixmap((picture.width() - zoom.width()) / 2, keyboardPart.height() + gap, zoom);
    painter.end();
    return save(picture, args.at(0)) ? 0 : 1;
}
