#ifndef SHADOWGROUP_H
#define SHADOWGROUP_H

// One drop-shadow group of the option panels: a check box that switches the
// shadow, a colour display, a vertical distance slider 0..4 read as 1..5 by its
// two tick labels, and a direction box of four exclusive radios with a corner
// picture beside each. Thirteen groups share this layout; only names, places
// and a few style sheets differ, so one table row describes a group.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

struct ShadowGroup
{
    QCheckBox *box = nullptr;
    QLabel *display = nullptr;
    QSlider *distance = nullptr;
    QLabel *tickTop = nullptr;    // "5"
    QLabel *tickBottom = nullptr; // "1"
    QFrame *directionBox = nullptr;
    QRadioButton *bottomRight = nullptr;
    QRadioButton *topLeft = nullptr;
    QRadioButton *topRight = nullptr;
    QRadioButton *bottomLeft = nullptr;
    QLabel *bottomLeftLab = nullptr;
    QLabel *topLeftLab = nullptr;
    QLabel *bottomRightLab = nullptr;
    QLabel *topRightLab = nullptr;
};

// Names and places of one group inside its section frame. A null style means
// the widget gets no style sheet of its own.
struct ShadowGroupRow
{
    const char *boxName;
    int boxX, boxY, boxW, boxH;
    const char *boxStyle;
    const char *displayName;
    int displayX, displayY;
    const char *displayStyle;
    const char *distanceName;
    int distanceX, distanceY;
    const char *distanceStyle;
    const char *tickTopName;
    int tickTopX, tickTopY, tickTopW, tickTopH;
    const char *tickBottomName;
    int tickBottomX, tickBottomY, tickBottomW, tickBottomH;
    const char *directionBoxName;
    int directionBoxX, directionBoxY;
    const char *directionBoxStyle;
    const char *suffix; // appended to the eight direction widgets' names
};

namespace shadowgroup {

// Builds the group's widgets as children of section (the direction widgets as
// children of the direction box) and returns them. Order of creation: check box,
// colour display, distance slider, the two tick labels, then the direction box
// with its four radios (bottom-right checked) and four corner pictures.
ShadowGroup build(QWidget *section, const ShadowGroupRow &row);

} // namespace shadowgroup

#endif
