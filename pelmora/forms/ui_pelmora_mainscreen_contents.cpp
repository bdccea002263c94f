/*
 * Builds two panels that start parked outside the window: the options menu and the frame of tab
 * captions that covers the colour panel's tab bar. The options menu has seven sections, each made
 * of a title picture, caption, Show button, marker and separator. The small helpers in the
 * anonymous namespace fix the style and alignment of each recurring piece, so every section is
 * built from the same few calls. setupTableOfContents and setupTabShield only create and place
 * widgets; no text or signal is set here.
 */
#include "forms/ui_pelmora_mainscreen.h"

#include "forms/formkit.h"

// The options menu that slides in at the right edge, and the strip of tab
// captions that stands in for the colour panel's tab bar. Both start parked.

namespace fk = formkit;

namespace {

// Style for title pictures that only need a clear background; largePicture adds a text colour and
// font for the two titles that use it.
const char *const transparentPicture = "background-color: transparent;";
const char *const largePicture =
    "color: rgb(0, 0, 0);\nfont: 16pt \"MS Shell Dlg 2\";\nbackground-color: transparent;";
const char *const menuCaptionStyle =
    "color: rgb(0, 0, 0);\n\n\nfont: italic 9pt \"MS Shell Dlg 2\";\n\nbackground-color:   transparent;\n \n";
// Only the last colour counts: the markers show rgb(170, 113, 0).
const char *const markerStyle =
    "font: 24pt \"Wingdings 2\";\nbackground-color: transparent;\ncolor: rgb(255, 255, 0);\n\n"
    "color:tan;\ncolor: rgb(170, 113, 0);\n";

// Loads the pixmap from the ":/new/prefix1/" resource prefix joined with picture, so "fonts3.png"
// becomes ":/new/prefix1/fonts3.png". Scaled contents stretch the image to the label's w by h box.
QLabel *titlePicture(QWidget *parent, const char *name, int x, int y, int w, int h, const char *picture,
                     const char *style)
{
    QLabel *l = fk::label(parent, name, x, y, w, h, QString::fromUtf8(style));
    l->setPixmap(QPixmap(QStringLiteral(":/new/prefix1/") + QLatin1String(picture)));
    l->setScaledContents(true);
    return l;
}

// Centres the caption text in its box; the section calls use width 142 with x from -4 to 8, so x
// alone shifts where the text centre lands.
QLabel *menuCaption(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    QLabel *l = fk::label(parent, name, x, y, w, h, QString::fromUtf8(menuCaptionStyle));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Markers share markerStyle and stretch to a 32 by 22 box. Each sits at x 4 and two or four pixels
// below its Show button's y: markerCm at 60 beside menuColorMadness at 56, markerAudio at 570
// beside menuAudio at 568.
QLabel *marker(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    QLabel *l = fk::label(parent, name, x, y, w, h, QString::fromUtf8(markerStyle));
    l->setScaledContents(true);
    return l;
}

// Separators are sunken horizontal lines; every one in setupTableOfContents uses x 14, width 118
// and height 3.
QFrame *menuSeparator(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    return fk::frame(parent, name, x, y, w, h, QFrame::HLine, QFrame::Sunken);
}

// Unselected tab captions alternate between these two fills; selectedTab adds a gold border and a
// gold-to-black gradient for the current page's caption.
const char *const redTab = "background-color: rgb(170, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";";
const char *const blueTab = "background-color:   blue;\nfont: 10pt \"MS Shell Dlg 2\";";
const char *const selectedTab =
    "background-color: rgb(170, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\n"
    "border: 3px solid  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      "
    "stop: 0 gold,      stop: 1 black);\n\n\n"
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,                  \n"
    " stop: 0 gold,      stop: 1  black);\n  \n\n ";

// The tab captions: y and look at creation (page 0, caption 1, is current).
struct TabCaption {
    int y;
    const char *style;
};
// Indexed by caption number so that labelTabs[n] reads tabCaptions[n]; entry 0 is never read. From
// caption 2 on, each y is 26 below the previous one (30, 56, … 238). Caption 1 sits 24 above
// caption 2, even captions are blue, and odd ones from 3 on are red.
const TabCaption tabCaptions[] = {
    {0, nullptr},   {6, selectedTab}, {30, blueTab}, {56, redTab},  {82, blueTab}, {108, redTab},
    {134, blueTab}, {160, redTab},    {186, blueTab}, {212, redTab}, {238, blueTab},
};

} // namespace

// The menu frame is created at x 1286, right of the 1211-pixel-wide window, and is filled section
// by section from the top.
void Ui_pelmoraMainScreen::setupTableOfContents(QWidget *c)
{
    // As with markerStyle, only the last background-color in this sheet takes effect.
    tableOfContents = fk::frame(c, "tableOfContents", 1286, 0, 142, 695, QFrame::WinPanel, QFrame::Raised,
                                "background-color:     #E0E0E0; \n \n \n \n \n \n"
                                "background-color: rgb(174, 213, 254);\n \n"
                                "background-color: rgb(204, 188, 255);\n \n  \n\n\n\n\n\n\n\n\n");
    QFrame *t = tableOfContents;
    // Creation order is the stacking order here: each marker covers the left
    // edge of its Show button, except markerPictures, which lies under menuPhotos.
    label_16 = titlePicture(t, "label_16", 2, 98, 138, 38, "vandrix1.png", transparentPicture);
    label_5 = menuCaption(t, "label_5", -4, 36, 142, 16);
    label_12 = menuCaption(t, "label_12", -2, 132, 142, 16);
    colorMadness_2 = titlePicture(t, "colorMadness_2", 2, 2, 138, 31, "transparent_text_effectCov.png",
                                  largePicture);
    menuColorMadness = fk::button(t, "menuColorMadness", 34, 56, 74, 22);
    menuVandrixKeyboard = fk::button(t, "menuVandrixKeyboard", 34, 152, 74, 22);
    line_6 = menuSeparator(t, "line_6", 14, 92, 118, 3);
    line_7 = menuSeparator(t, "line_7", 14, 200, 118, 3);
    line_8 = menuSeparator(t, "line_8", 14, 504, 118, 3);
    menuFonts = fk::button(t, "menuFonts", 34, 266, 74, 22);
    label_217 = menuCaption(t, "label_217", -2, 246, 142, 16);
    label_218 = titlePicture(t, "label_218", 34, 208, 77, 35, "fonts3.png", transparentPicture);
    line_26 = menuSeparator(t, "line_26", 14, 302, 118, 3);
    menuShadows = fk::button(t, "menuShadows", 34, 468, 74, 22);
    label_219 = menuCaption(t, "label_219", -2, 448, 142, 16);
    label_220 = titlePicture(t, "label_220", 10, 414, 124, 36, "Shadows2.png", transparentPicture);
    line_27 = menuSeparator(t, "line_27", 14, 404, 118, 3);
    menuGamePlay = fk::button(t, "menuGamePlay", 34, 666, 74, 22);
    label_250 = menuCaption(t, "label_250", 2, 646, 142, 16);
    label_251 = titlePicture(t, "label_251", 8, 612, 124, 36, "extra1.png", transparentPicture);
    line_28 = menuSeparator(t, "line_28", 14, 602, 118, 3);
    mustStopGameToAccess = fk::label(t, "mustStopGameToAccess", 6, 172, 130, 20,
                                     "background-color: transparent;\nfont: italic 8pt \"MS Shell Dlg 2\";"
                                     "\n\n \n \ncolor:  #6e6e6e;\n");
    mustStopGameToAccess->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    markerShadows = marker(t, "markerShadows", 4, 472, 32, 22);
    markerVk = marker(t, "markerVk", 4, 156, 32, 22);
    markerExtra = marker(t, "markerExtra", 4, 668, 32, 22);
    markerFonts = marker(t, "markerFonts", 4, 270, 32, 22);
    markerCm = marker(t, "markerCm", 4, 60, 32, 22);
    menuAudio = fk::button(t, "menuAudio", 34, 568, 74, 22);
    label_298 = titlePicture(t, "label_298", 2, 512, 138, 32, "soundEffects1.png",
                             "background-color: transparent;\ncolor: rgb(0, 0, 0);");
    markerAudio = marker(t, "markerAudio", 4, 570, 32, 22);
    label_299 = menuCaption(t, "label_299", 8, 548, 142, 16);
    frameVandrixKeyboard_17 = menuCaption(t, "frameVandrixKeyboard_17", -2, 348, 142, 16);
    frameVandrixKeyboard_17->setScaledContents(true);
    markerPictures = marker(t, "markerPictures", 4, 372, 32, 22);
    vandrixKeyboard_2 = titlePicture(t, "vandrixKeyboard_2", 0, 312, 140, 35, "pictures.png", largePicture);
    menuPhotos = fk::button(t, "menuPhotos", 34, 368, 74, 22);
}

// The captions and the shield are children of frameTabShield, parked at x 5036, so moving that one
// frame carries all eleven widgets together.
void Ui_pelmoraMainScreen::setupTabShield(QWidget *c)
{
    frameTabShield = fk::frame(c, "frameTabShield", 5036, 306, 105, 269, QFrame::StyledPanel, QFrame::Raised,
                               "background-color: transparent;\nborder: none;\n");
    // Together with the sheet's border: none, a zero line width leaves the frame with no outline
    // of its own.
    frameTabShield->setLineWidth(0);
    // The white shield hides the real tab bar; the captions stand in for its tabs.
    tabShield = fk::label(frameTabShield, "tabShield", 28, 1, 35, 265,
                          " \nbackground-color: transparent;\n\nbackground-color: rgb(255, 255, 255);");
    // Starts at 1 so that labelTabs[n] and its object name labelTabN share a number. With 22-pixel
    // captions, the last one, at y 238, ends at 260, inside the 265-pixel shield that starts at y
    // 1.
    for (int n = 1; n <= 10; ++n) {
        labelTabs[n] = fk::label(frameTabShield, QStringLiteral("labelTab%1").arg(n), 8, tabCaptions[n].y, 94, 22,
                                QString::fromUtf8(tabCaptions[n].style));
    }
    // Sets the stacking by object name instead of creation order; each name must match one built
    // in the loop above.
    fk::raiseInOrder(frameTabShield, {"tabShield", "labelTab9", "labelTab5", "labelTab3", "labelTab8",
                                      "labelTab7", "labelTab1", "labelTab4", "labelTab6", "labelTab10",
                                      "labelTab2"});
}
