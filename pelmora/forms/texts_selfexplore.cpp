// The texts of the self-exploration window. Its document is Qt rich text:
// sixteen paragraphs without margins, their runs 11pt, either in the family
// list "MS Shell Dlg 2,sans-serif" (.a) or in the body's family (.b).

#include "forms/ui_selfexplore.h"

#include <QCoreApplication>

namespace {

// Every lookup in this file goes through this helper, so all its texts are looked up in the
// "selfExplore" context; a text with no translation comes back unchanged.
QString tr(const char *text)
{
    return QCoreApplication::translate("selfExplore", text, nullptr);
}

const char document[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
    "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
    "p, li { white-space: pre-wrap; }\n"
    "p { margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
    "-qt-block-indent:0; text-indent:0px; }\n"
    "p.e { -qt-paragraph-type:empty; }\n"
    ".a { font-family:'MS Shell Dlg 2,sans-serif'; font-size:11pt; } .b { font-size:11pt; }\n"
    "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; "
    "font-weight:400; font-style:normal;\">\n"
    "<p><span class=\"a\">Self-Explore is a learning tool used to find out how things are done. "
    "This is at a person\u2019s own pace and in their own manner. It is usually outside the "
    "normal teaching environment. </span></p>\n"
    "<p class=\"e a\"><br /></p>\n"
    "<p><span class=\"a\">Explore the Ruduzor language in your own manner with the on-screen "
    "keyboard in the main tutorial / game area.\u00a0\u00a0\u00a0\u00a0</span></p>\n"
    "<p><span class=\"a\">\u00a0 </span></p>\n"
    "<p><span class=\"a\">There, the player can self-explore both the Ruduzor Alphabet Bar and "
    "the on-screen keyboard at any time.</span><span class=\"b\"> </span></p>\n"
    "<p class=\"e b\"><br /></p>\n"
    "<p><span class=\"a\">If not in game play, every key pressed on the players keyboard will "
    "highlight the on-screen</span><span class=\"b\"> </span><span class=\"a\">keyboard and the "
    "corresponding letter or character on the Ruduzor Alphabet Bar with the color gold.</span>"
    "<span class=\"b\"> </span></p>\n"
    "<p class=\"e b\"><br /></p>\n"
    "<p><span class=\"a\">The player can move their mouse over either the Ruduzor Alphabet Bar "
    "or the on-screen keyboard, and the corresponding letters or characters will highlight with "
    "the color blue. </span></p>\n"
    "<p class=\"e a\"><br /></p>\n"
    "<p><span class=\"a\">The Ruduzor alphabet can be highlighted with different colors, as "
    "found in the Advanced Options. </span></p>\n"
    "<p class=\"e a\"><br /></p>\n"
    "<p><span class=\"a\">With repeated usage, the new alphabet will be easier to "
    "know.</span><span class=\"b\"> </span></p>\n"
    "<p class=\"e b\"><br /></p>\n"
    "<p><span class=\"a\">Highlight and Lines are only when the game is in play.</span></p>\n"
    "<p class=\"e a\"><br /></p></body></html>";

} // namespace

// The frame is always retranslated; the contents are retranslated only when hasContents() returns
// true.
void Ui_selfExplore::retranslateUi(QMainWindow *selfExplore)
{
    retranslateFrame(selfExplore);
    if (hasContents())
        retranslateContents();
}

void Ui_selfExplore::retranslateFrame(QMainWindow *selfExplore)
{
    selfExplore->setWindowTitle(tr("Vandrix-Vazuzu: Ruduzor - Self-Explore"));
    seExitbutton->setText(tr("Close Window"));
}

void Ui_selfExplore::retranslateContents()
{
    // setHtml replaces the whole document with the translated page, or with the English page when
    // no translation matches.
    textEdit->setHtml(tr(document));
}
