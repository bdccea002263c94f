/*
 * Builds one drop-shadow group from a ShadowGroupRow. The check box, display, distance slider and
 * tick labels go straight into the section. A frame is created next, and the four direction radios
 * and four corner pictures go inside it, sharing it as parent. Sizes of the display, slider,
 * frame, radios and pictures are fixed here. The row supplies names, positions, the tick label
 * sizes and optional style sheets, and its suffix is appended to each direction widget name.
 */
#include "forms/shadowgroup.h"

#include "forms/formkit.h"

#include <QPixmap>

namespace {

// Style of the corner pictures.
const char *const kCornerStyle = "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";";
// Style of the tick labels beside the distance slider.
const char *const kTickStyle =
    "color: rgb(0, 0, 0);\nfont: 10pt \"Calibri\";\n\nbackground-color:  transparent;";

// A null style skips the call, so the widget keeps whatever look the builder gave it.
void setStyleIfGiven(QWidget *widget, const char *style)
{
    if (style)
        widget->setStyleSheet(QString::fromUtf8(style));
}

// Corner pictures are always 19 by 19; the file name is appended to the resource prefix.
QLabel *cornerPicture(QFrame *box, const QString &name, int x, int y, const char *file)
{
    QLabel *picture = formkit::label(box, name, x, y, 19, 19, QString::fromUtf8(kCornerStyle));
    picture->setPixmap(QPixmap(QStringLiteral(":/new/prefix1/") + QLatin1String(file)));
    return picture;
}

} // namespace

namespace shadowgroup {

ShadowGroup build(QWidget *section, const ShadowGroupRow &row)
{
    ShadowGroup g;
    // Converted once and shared by both tick labels.
    const QString tick = QString::fromUtf8(kTickStyle);
    const QString suffix = QString::fromUtf8(row.suffix);

    g.box = formkit::check(section, row.boxName, row.boxX, row.boxY, row.boxW, row.boxH);
    setStyleIfGiven(g.box, row.boxStyle);

    g.display = formkit::label(section, row.displayName, row.displayX, row.displayY, 26, 26);
    setStyleIfGiven(g.display, row.displayStyle);

    // Positions 0..4 read as 1..5 from bottom to top.
    g.distance = formkit::slider(section, row.distanceName, row.distanceX, row.distanceY, 27, 85,
                                 0, 4, 2, Qt::Vertical);
    // The page step of 5 exceeds the range 0..4, so one page move reaches either end.
    g.distance->setPageStep(5);
    // Not inverted: on a vertical slider the minimum, position 0, stays at the bottom, matching
    // the "1" tick below and "5" above.
    g.distance->setInvertedAppearance(false);
    g.distance->setTickPosition(QSlider::TicksAbove);
    setStyleIfGiven(g.distance, row.distanceStyle);

    g.tickTop = formkit::label(section, row.tickTopName, row.tickTopX, row.tickTopY,
                               row.tickTopW, row.tickTopH, tick);
    g.tickBottom = formkit::label(section, row.tickBottomName, row.tickBottomX,
                                  row.tickBottomY, row.tickBottomW, row.tickBottomH, tick);

    // The direction box keeps QFrame's default shape: no frame is drawn.
    g.directionBox = formkit::make<QFrame>(section, row.directionBoxName, row.directionBoxX,
                                           row.directionBoxY, 77, 52);
    setStyleIfGiven(g.directionBox, row.directionBoxStyle);

    // The four radios are siblings in the box, so the box is their exclusive
    // group; every shadow starts pointing down and to the right.
    QFrame *box = g.directionBox;
    // Created first and checked. The other three start unchecked, so exactly one direction is
    // selected at start.
    g.bottomRight = formkit::radio(box, QLatin1String("bottomRight") + suffix, 62, 30, 15, 17,
                                   QString(), true);
    g.topLeft = formkit::radio(box, QLatin1String("topLeft") + suffix, 2, 6, 15, 17);
    g.topRight = formkit::radio(box, QLatin1String("topRight") + suffix, 62, 6, 15, 17);
    g.bottomLeft = formkit::radio(box, QLatin1String("bottomLeft") + suffix, 2, 30, 15, 17);
    g.bottomLeftLab = cornerPicture(box, QLatin1String("bottomLeftLab") + suffix, 18, 30,
                                    "bottomLeftPix.png");
    g.topLeftLab = cornerPicture(box, QLatin1String("topLeftLab") + suffix, 18, 5,
                                 "topLeftPix.png");
    g.bottomRightLab = cornerPicture(box, QLatin1String("bottomRightLab") + suffix, 40, 30,
                                     "bottomRightPix.png");
    g.topRightLab = cornerPicture(box, QLatin1String("topRightLab") + suffix, 40, 5,
                                  "topRightPix.png");
    return g;
}

} // namespace shadowgroup
