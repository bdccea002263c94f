#ifndef RESTYLE_H
#define RESTYLE_H

#include <QString>

class QWidget;

// Sets a widget's style sheet unless it already holds exactly that text:
// re-applying an unchanged sheet still repolishes the widget, and the key
// press, the key release and auto-repeated presses would pay that for nothing.
void restyle(QWidget *widget, const QString &css);

// For a layer whose window rules give it a transparent background (the key
// legends, Pelmora labels, home-row marks, pictures and shields, the Alphabet
// Bar letters): Qt still fills its rounded rectangle with that transparent
// colour, an antialiased path at every repaint of the key. While the layer's
// own sheet names no background, border or image, it skips its background and
// draws only its content; a sheet of its own that names one (set at any time,
// by any area) brings its background back.
void drawContentOnly(QWidget *layer);

#endif
