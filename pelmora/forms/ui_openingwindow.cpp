/*
 * Builds the start window's fixed-geometry form. setupUi creates the fourteen children of the
 * central widget, mostly through formkit and the two helpers below. It then raises them in the
 * bottom-to-top order that stackingOrder lists, sets their texts through retranslateUi and
 * connects slots by name last. The object names given at creation are the ones stackingOrder and
 * Qt's connectSlotsByName refer to, so renaming a widget means changing every place its name
 * appears.
 */
#include "forms/ui_openingwindow.h"

#include "forms/formkit.h"

#include <QMetaObject>
#include <QPixmap>

namespace {

// The start window's buttons keep Qt's default focus behaviour.
QPushButton *pushButton(QWidget *parent, const QString &name, int x, int y, int w, int h,
                        const QString &style)
{
    QPushButton *b = formkit::make<QPushButton>(parent, name, x, y, w, h);
    // Every caller passes one of the font sheets below, so this sheet only fixes the button's font
    // size and family.
    b->setStyleSheet(style);
    return b;
}

// A label showing a compiled-in picture stretched over the whole label.
void showPicture(QLabel *label, const QString &resource)
{
    // A missing resource gives a null pixmap, and the label then stays empty.
    label->setPixmap(QPixmap(resource));
    label->setScaledContents(true);
}

// The three font strings set only size and family; lineStyle also makes the text black for the
// default-layout line.
const QString font10 = QStringLiteral("font: 10pt \"MS Shell Dlg 2\";");
const QString font12 = QStringLiteral("font: 12pt \"MS Shell Dlg 2\";");
const QString font14 = QStringLiteral("font: 14pt \"MS Shell Dlg 2\";");
const QString pictureStyle =
    QStringLiteral("\nfont: 14pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);");
const QString lineStyle = QStringLiteral("color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";");
constexpr Qt::Alignment lineAlignment = Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

void Ui_openingWindow::setupUi(QMainWindow *openingWindow)
{
    if (openingWindow->objectName().isEmpty())
        openingWindow->setObjectName(QStringLiteral("openingWindow"));
    openingWindow->resize(700, 562);
    openingWindow->setStyleSheet(QString());

    centralwidget = new QWidget(openingWindow);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    QWidget *c = centralwidget;

    // The four wide entry buttons share x 80 and width 521, at y 156, 234, 340 and 418. About, the
    // two link labels and Exit form the bottom row at y 496.
    owAboutButton = pushButton(c, "owAboutButton", 110, 496, 91, 41, font10);
    owInstructionsForSE = pushButton(c, "owInstructionsForSE", 80, 418, 521, 51, font14);
    owExitPushButton = pushButton(c, "owExitPushButton", 480, 496, 91, 41, font10);
    startLearnRussianTyping = pushButton(c, "startLearnRussianTyping", 80, 156, 521, 51, font14);
    label = formkit::label(c, "label", 282, 496, 169, 41, font12);
    label->setAlignment(Qt::AlignCenter);
    // Clicking a link in this label's text opens it through QDesktopServices instead of only
    // emitting linkActivated.
    label->setOpenExternalLinks(true);
    openInstructions = pushButton(c, "openInstructions", 80, 340, 521, 51, font14);
    // Never reachable: disabled, and placed far outside the window.
    owExploreTheWorld = new QPushButton(c);
    owExploreTheWorld->setObjectName(QStringLiteral("owExploreTheWorld"));
    owExploreTheWorld->setEnabled(false);
    owExploreTheWorld->setGeometry(1800, 304, 521, 51);
    owExploreTheWorld->setStyleSheet(font14);
    // It is created late but listed first in stackingOrder. A later sibling is drawn above earlier
    // ones, so without the raise this backdrop would cover every widget made before it.
    label_3 =
        formkit::label(c, "label_3", 2, -4, 785, 603, "background-color: rgb(255, 255, 255);");
    label_4 = formkit::label(c, "label_4", 44, 10, 351, 69, pictureStyle);
    showPicture(label_4, QStringLiteral(":/new/prefix1/vandrixTypingKelomu.png"));
    label_5 = formkit::label(c, "label_5", 340, 74, 259, 65, pictureStyle);
    showPicture(label_5, QStringLiteral(":/new/prefix1/toEnglish.png"));
    openMakeKeyboard = pushButton(c, "openMakeKeyboard", 80, 234, 521, 51, font14);
    // The caption spans x 82 to 199 and the value starts at x 198, so they form one 18-pixel row
    // at y 292, just under openMakeKeyboard (y 234 to 285).
    currentDefaultKeybaord2 =
        formkit::label(c, "currentDefaultKeybaord2", 82, 292, 117, 18, lineStyle);
    currentDefaultKeybaord2->setAlignment(lineAlignment);
    currentDefaultKeybaord =
        formkit::label(c, "currentDefaultKeybaord", 198, 292, 91, 18, lineStyle);
    currentDefaultKeybaord->setAlignment(lineAlignment);
    // It shows a layout name read from a file: never interpret it as markup.
    currentDefaultKeybaord->setTextFormat(Qt::PlainText);
    label_2 = formkit::label(c, "label_2", 238, 496, 41, 41, font12);
    showPicture(label_2, QStringLiteral(":/new/prefix1/youTube.png"));
    label_2->setAlignment(Qt::AlignCenter);
    label_2->setOpenExternalLinks(true);

    openingWindow->setCentralWidget(centralwidget);
    formkit::raiseInOrder(centralwidget, stackingOrder());

    retranslateUi(openingWindow);

    // This runs after every child exists and has its final object name, since matching slots are
    // looked up by those names.
    QMetaObject::connectSlotsByName(openingWindow);
}

QStringList Ui_openingWindow::stackingOrder()
{
    // label_3 is larger than the window: a white backdrop behind everything.
    return {"label_3",
            "label_5",
            "label_4",
            "owAboutButton",
            "owInstructionsForSE",
            "owExitPushButton",
            "startLearnRussianTyping",
            "label",
            "openInstructions",
            "owExploreTheWorld",
            "openMakeKeyboard",
            "currentDefaultKeybaord2",
            "currentDefaultKeybaord",
            "label_2"};
}
