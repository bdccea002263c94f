#ifndef RESTYLE_H
#define RESTYLE_H

#include <QString>

class QWidget;

// Sets a widget's style sheet unless it already holds exactly that text:
// re-applying an unchanged sheet still repolishes the widget, and the key
// press, the key release and auto-repeated presses would pay that for nothing.
// Inside a RestyleBatch the sheet of a shown widget is only noted.
void restyle(QWidget *widget, const QString &css);

// One look change in bulk (a preset, a theme, a colour that reaches every key,
// a key shape) sets the same widgets several times on its way: each step
// restyles the keys it touches, and every set makes Qt parse the sheet again
// and repolish the widget. While a batch is alive, restyle() of a polished
// widget notes the sheet instead; when the outermost batch ends, each noted
// widget gets its last sheet once, and only if it differs from the sheet it
// holds. So the sheets are in place when the slot that opened the batch
// returns, as if they had been set one by one; nothing is drawn in between
// either way.
//
// A widget never polished (a window not yet shown) is set at once: its set is
// cheap, as Qt polishes it only when shown. A noted widget whose sheet is set
// directly later in the batch keeps that later sheet.
//
// A batch opened with UntilNextEvent leaves its notes open when it ends: they
// are set when the event loop next turns, before anything is painted, or at
// the end of the next batch that ends with its scope, whichever comes first.
// Two changes that follow each other without the loop turning (a colour
// dialog reports two colours for one setCurrentColor when the alpha changes
// too) then set each widget once. While notes wait, restyle() outside a batch
// of a noted widget replaces its note, so the last sheet asked for stands.
class RestyleBatch
{
public:
    enum Flush { AtScopeEnd, UntilNextEvent };
    explicit RestyleBatch(Flush when = AtScopeEnd);
    ~RestyleBatch();
    RestyleBatch(const RestyleBatch &) = delete;
    RestyleBatch &operator=(const RestyleBatch &) = delete;
};

// For a layer whose window rules give it a transparent background (the key
// legends, Pelmora labels, home-row marks, pictures and shields, the Alphabet
// Bar letters): Qt still fills its rounded rectangle with that transparent
// colour, an antialiased path at every repaint of the key. While the layer's
// own sheet names no background, border or image, it skips its background and
// draws only its content; a sheet of its own that names one (set at any time,
// by any area) brings its background back.
void drawContentOnly(QWidget *layer);

#endif
