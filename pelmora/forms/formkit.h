#ifndef FORMKIT_H
#define FORMKIT_H

// Small builders the form classes are written with: one call per widget row,
// in the order and with the values of the form's tables. Every builder creates
// the widget with its parent, names it, places it and leaves it visible.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QString>
#include <QWidget>
#include <initializer_list>

namespace formkit {

// A text of the main form, through the translation context "pelmora".
QString tr(const char *text);

// Creates a widget of class W under parent, with its object name and geometry.
template <class W>
W *make(QWidget *parent, const QString &name, int x, int y, int w, int h)
{
    W *widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

// A label with an optional own style sheet and frame shape.
QLabel *label(QWidget *parent, const QString &name, int x, int y, int w, int h,
              const QString &style = QString(), QFrame::Shape shape = QFrame::NoFrame);

// The note of a file that failed to open or was refused: plain text (a
// reason may quote a file's name), wrapped, in dark red, hidden until a file
// fails.
QLabel *note(QWidget *parent, const QString &name, int x, int y, int w, int h,
             qreal pointSize = 9);
// A note says why with its text; the next success clears it (hidden, empty).
void showNote(QLabel *note, const QString &text);
void clearNote(QLabel *note);

// Buttons, radios, check boxes and sliders never take the focus on a click.
QPushButton *button(QWidget *parent, const QString &name, int x, int y, int w, int h,
                    const QString &style = QString());
QRadioButton *radio(QWidget *parent, const QString &name, int x, int y, int w, int h,
                    const QString &style = QString(), bool checked = false);
QCheckBox *check(QWidget *parent, const QString &name, int x, int y, int w, int h,
                 const QString &style = QString(), bool checked = false);
QSlider *slider(QWidget *parent, const QString &name, int x, int y, int w, int h, int minimum,
                int maximum, int value, Qt::Orientation orientation = Qt::Horizontal);
QSpinBox *spinBox(QWidget *parent, const QString &name, int x, int y, int w, int h, int minimum,
                  int maximum, int value);
QFrame *frame(QWidget *parent, const QString &name, int x, int y, int w, int h,
              QFrame::Shape shape = QFrame::StyledPanel, QFrame::Shadow shadow = QFrame::Raised,
              const QString &style = QString());

// Sets a font of the given family; a point size <= 0 keeps the default size.
void setFont(QWidget *widget, const QString &family, qreal pointSize = -1, bool bold = false,
             bool italic = false, int weight = -1);

// Raises the named children of container once each, in list order, so the list
// becomes their bottom-to-top order. Names the container does not hold are
// passed over.
void raiseInOrder(QWidget *container, const QStringList &names);

} // namespace formkit

#endif
