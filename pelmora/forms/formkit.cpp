/*
 * Builds the widgets of the pixel-placed forms: each helper passes a name and rectangle to make,
 * then applies only the options it was given, so an empty style or NoFrame leaves the widget's
 * own. Notes are dark red plain-text labels that start hidden, and showNote and clearNote switch
 * them. Buttons, radios, checks and sliders take no keyboard focus, and spin boxes take it only by
 * click. raiseInOrder sets the stacking of a container's children by name.
 */
#include "formkit.h"

#include <QCoreApplication>
#include <QFont>

namespace formkit {

QString tr(const char *text)
{
    // Every form string is looked up in the one "pelmora" context, with no disambiguation.
    return QCoreApplication::translate("pelmora", text, nullptr);
}

QLabel *label(QWidget *parent, const QString &name, int x, int y, int w, int h,
              const QString &style, QFrame::Shape shape)
{
    QLabel *l = make<QLabel>(parent, name, x, y, w, h);
    if (!style.isEmpty())
        l->setStyleSheet(style);
    if (shape != QFrame::NoFrame)
        l->setFrameShape(shape);
    return l;
}

QLabel *note(QWidget *parent, const QString &name, int x, int y, int w, int h, qreal pointSize)
{
    QLabel *l = label(parent, name, x, y, w, h,
                      QStringLiteral("color: rgb(85, 0, 0); font: %1pt \"MS Shell Dlg 2\";")
                          .arg(pointSize));
    // Plain text, so a refusal reason holding a file name is never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->hide();
    return l;
}

void showNote(QLabel *note, const QString &text)
{
    note->setText(text);
    note->show();
}

void clearNote(QLabel *note)
{
    // Hiding also empties the text, so a hidden note keeps no old reason.
    note->hide();
    note->clear();
}

QPushButton *button(QWidget *parent, const QString &name, int x, int y, int w, int h,
                    const QString &style)
{
    QPushButton *b = make<QPushButton>(parent, name, x, y, w, h);
    b->setFocusPolicy(Qt::NoFocus);
    if (!style.isEmpty())
        b->setStyleSheet(style);
    return b;
}

QRadioButton *radio(QWidget *parent, const QString &name, int x, int y, int w, int h,
                    const QString &style, bool checked)
{
    QRadioButton *r = make<QRadioButton>(parent, name, x, y, w, h);
    r->setFocusPolicy(Qt::NoFocus);
    if (!style.isEmpty())
        r->setStyleSheet(style);
    r->setChecked(checked);
    return r;
}

QCheckBox *check(QWidget *parent, const QString &name, int x, int y, int w, int h,
                 const QString &style, bool checked)
{
    QCheckBox *c = make<QCheckBox>(parent, name, x, y, w, h);
    c->setFocusPolicy(Qt::NoFocus);
    if (!style.isEmpty())
        c->setStyleSheet(style);
    c->setChecked(checked);
    return c;
}

QSlider *slider(QWidget *parent, const QString &name, int x, int y, int w, int h, int minimum,
                int maximum, int value, Qt::Orientation orientation)
{
    QSlider *s = make<QSlider>(parent, name, x, y, w, h);
    s->setFocusPolicy(Qt::NoFocus);
    s->setOrientation(orientation);
    // The range is set before the value. With the default range of 0 to 99, a value of 150 under a
    // maximum of 200 would otherwise be clamped to 99.
    s->setRange(minimum, maximum);
    s->setValue(value);
    return s;
}

QSpinBox *spinBox(QWidget *parent, const QString &name, int x, int y, int w, int h, int minimum,
                  int maximum, int value)
{
    QSpinBox *s = make<QSpinBox>(parent, name, x, y, w, h);
    s->setFocusPolicy(Qt::ClickFocus);
    // The range comes first here too, for the same reason as the slider's.
    s->setRange(minimum, maximum);
    s->setValue(value);
    return s;
}

QFrame *frame(QWidget *parent, const QString &name, int x, int y, int w, int h,
              QFrame::Shape shape, QFrame::Shadow shadow, const QString &style)
{
    QFrame *f = make<QFrame>(parent, name, x, y, w, h);
    f->setFrameShape(shape);
    f->setFrameShadow(shadow);
    if (!style.isEmpty())
        f->setStyleSheet(style);
    return f;
}

void setFont(QWidget *widget, const QString &family, qreal pointSize, bool bold, bool italic,
             int weight)
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    // Zero or below keeps the size of the default font.
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    if (bold)
        font.setBold(true);
    if (italic)
        font.setItalic(true);
    // The weight is applied after bold, so a given weight overrides setBold(true); a negative
    // weight sets none.
    if (weight >= 0)
        font.setWeight(weight);
    widget->setFont(font);
}

void raiseInOrder(QWidget *container, const QStringList &names)
{
    for (const QString &name : names) {
        // Each child found is raised in turn, so the last name ends on top. Names that are not
        // direct children of the container are skipped.
        if (QWidget *w = container->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
            w->raise();
    }
}

} // namespace formkit
