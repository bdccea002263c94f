/*
 * Sets the opening window's title, button captions and labels, each through
 * QCoreApplication::translate under the openingWindow context. One label gets the rich-text
 * document defined below, which holds a single underlined link paragraph; the other texts are
 * plain strings.
 */
#include "forms/ui_openingwindow.h"

#include <QCoreApplication>

namespace {

// The demonstration videos of the game, on its video channel.
const char videoLink[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
    "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
    "p, li { white-space: pre-wrap; }\n"
    "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:12pt; font-weight:400; "
    "font-style:normal;\">\n"
    "<p style=\" margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; "
    "-qt-block-indent:0; text-indent:0px;\"><a "
    "href=\"https://www.youtube.com/results?search_query=Vandrix-Vazuzu\"><span style=\" "
    "text-decoration: underline; color:#0000ff;\">Demonstration "
    "Videos</span></a></p></body></html>";

} // namespace

// Each call sets a different widget, so the order of the calls does not matter.
void Ui_openingWindow::retranslateUi(QMainWindow *openingWindow)
{
    openingWindow->setWindowTitle(
        QCoreApplication::translate("openingWindow", "Vandrix-Vazuzu: Ru Zozidaz", nullptr));
    owAboutButton->setText(QCoreApplication::translate("openingWindow", "About", nullptr));
    owInstructionsForSE->setText(
        QCoreApplication::translate("openingWindow", "Self-Explore the Keyboard", nullptr));
    owExitPushButton->setText(QCoreApplication::translate("openingWindow", "Exit", nullptr));
    startLearnRussianTyping->setText(
        QCoreApplication::translate("openingWindow", "Start", nullptr));
    // The full document, markup and link together, is the source text handed to translate, so a
    // translation replaces it as one piece.
    label->setText(QCoreApplication::translate("openingWindow", videoLink, nullptr));
    openInstructions->setText(
        QCoreApplication::translate("openingWindow", "Instructions", nullptr));
    owExploreTheWorld->setText(
        QCoreApplication::translate("openingWindow", "Explore the World", nullptr));
    openMakeKeyboard->setText(
        QCoreApplication::translate("openingWindow", "Select Keyboard", nullptr));
    // Only the lead-in; the label beside it gets the keyboard name, set here to one fixed name.
    currentDefaultKeybaord2->setText(
        QCoreApplication::translate("openingWindow", "Default Keyboard is ", nullptr));
    currentDefaultKeybaord->setText(
        QCoreApplication::translate("openingWindow", "Devanagari", nullptr));
    // label_2, label_3, label_4 and label_5 carry no text: a backdrop and pictures.
}
