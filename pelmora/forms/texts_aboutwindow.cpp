// The texts of the about window: the description with the mission statement,
// the credit, and the contact line with its link.

#include "forms/ui_aboutwindow.h"

#include <QCoreApplication>

namespace {

// Every text of this window is looked up in the "aboutWindow" context with no disambiguation; with
// no translation, the source text comes back unchanged.
QString tr(const char *text)
{
    return QCoreApplication::translate("aboutWindow", text, nullptr);
}

// Shared head of the two rich-text documents; string literal concatenation joins it with the
// paragraphs at compile time.
#define ABOUT_HEAD                                                                               \
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "                                        \
    "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"                                          \
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"           \
    "p, li { white-space: pre-wrap; }\n"                                                         \
    "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:11pt; "               \
    "font-weight:400; font-style:normal;\">\n"
#define ABOUT_P                                                                                  \
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "         \
    "-qt-block-indent:0; text-indent:0px;\">"

// The address is reserved for examples and names no real site.
const char linkDocument[] =
    ABOUT_HEAD
    ABOUT_P "<a href=\"https://example.org/\"><span style=\" text-decoration: underline; "
    "color:#0000ff;\">Pelmora web site</span></a></p></body></html>";

// The whole document, markup included, is the translation key, so a translation must repeat it
// exactly to be found.
const char missionDocument[] =
    ABOUT_HEAD
    ABOUT_P "Vandrix-Vazuzu: Ru Zozidaz an educational software program in a series of </p>\n"
    ABOUT_P "programs teaching the keyboard in different languages.   <br /></p>\n"
    ABOUT_P "Mission Statement</p>\n"
    ABOUT_P "\u201cYou spent a long time learning how to read, write, and speak another "
    "language, </p>\n"
    ABOUT_P "now learn how to type it.\u201d </p></body></html>";

} // namespace

// The window frame's texts are always set. The contents labels are set only when hasContents()
// returns true, so they are not touched otherwise.
void Ui_aboutWindow::retranslateUi(QMainWindow *aboutWindow)
{
    retranslateFrame(aboutWindow);
    if (hasContents())
        retranslateContents();
}

void Ui_aboutWindow::retranslateFrame(QMainWindow *aboutWindow)
{
    aboutWindow->setWindowTitle(tr("Vandrix-Vazuzu Ruduzor - About"));
    awExitButton->setText(tr("Close Window"));
}

void Ui_aboutWindow::retranslateContents()
{
    // The linked document goes to label_4 through tr, like the plain texts.
    label_4->setText(tr(linkDocument));
    label_5->setText(tr("Designed by the Pelmora team\nTyping and language software\nPelmora "
                        "project"));
    label_6->setText(tr(missionDocument));
    // Only the lead-in text is set here; label_4 carries the link itself.
    label_3->setText(tr("Contact information at "));
}
