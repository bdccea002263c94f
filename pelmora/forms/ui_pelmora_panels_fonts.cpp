// The fonts panel with its collage and three font boxes, and the key sound
// panel.

#include "forms/ui_pelmora_panels.h"

#include "forms/formkit.h"

using formkit::frame;
using formkit::label;
using formkit::radio;

namespace {

// The word "Fonts" in many faces, in creation order. number is the n of the
// collage label fn; the five extra labels have their own members.
struct CollageLabel
{
    // Index into f that the loop in setupFontsPanel stores this label at. Each value from 1 to 19
    // occurs exactly once in kCollage, so no store overwrites another. The row's place in the
    // table, not this number, decides which word is created first.
    int number;
    // Destination member for the label. kCollage rows leave it null and are stored by number
    // instead. The extras loop dereferences it without a check, so every kCollageExtras row needs
    // a non-null member.
    QLabel *Ui_pelmoraPanels::*member;
    const char *name;
    // Passed to label unchanged, in this order, right after the parent and the name.
    int x, y, w, h;
    const char *style;
};

// Nineteen rows, read in array order. Qt stacks a later-created sibling above earlier ones, so
// reordering rows changes which word lies on top wherever two of them overlap.
const CollageLabel kCollage[] = {
    {2, nullptr, "f2", 6, 112, 63, 19, " \n \nfont: 25 12pt \"Perpetua Titling MT\";\n\n "},
    {4, nullptr, "f4", 316, 176, 37, 25, " \n \nfont: 11pt \"Agency FB\";"},
    {5, nullptr, "f5", 384, 226, 59, 25, " \n \n \nfont: 8pt \"Wide Latin\";"},
    {6, nullptr, "f6", 294, 112, 59, 25, " \n \nfont: 12pt \"Poor Richard\";"},
    {7, nullptr, "f7", 526, 232, 59, 25, " \n \n \nfont: italic 16pt \"Monotype Corsiva\";"},
    {1, nullptr, "f1", 600, 218, 59, 25, " \n \n \n \nfont: 19pt \"Rage Italic\";"},
    {3, nullptr, "f3", 96, 220, 59, 25, " \n \n \n \nfont: 12pt \"Old Ruduzor Text MT\";"},
    {11, nullptr, "f11", 378, 170, 59, 25, "  \n \n \nfont: italic 22pt \"Palace Script MT\";"},
    {16, nullptr, "f16", 184, 176, 49, 25, " \n \n \nfont: 12pt \"Elephant\";"},
    {15, nullptr, "f15", 226, 220, 83, 25, " \n \nfont: 12pt \"Webdings\";"},
    {12, nullptr, "f12", 458, 156, 59, 25, " \n \n \nfont: 87 12pt \"Rockwell Extra Bold\";"},
    {13, nullptr, "f13", 528, 126, 59, 25, " \n \nfont: 75 12pt \"Adobe Garamond Pro Bold\";"},
    {14, nullptr, "f14", 64, 150, 59, 25, " \n \n \n \nfont: 75 12pt \"Minion Pro Med\";"},
    {10, nullptr, "f10", 14, 196, 59, 25, " \n \n \nfont: 12pt \"MS UI Gothic\";"},
    {8, nullptr, "f8", 174, 124, 59, 25, " \n \n \nfont: 75 18pt \"Chiller\";"},
    {18, nullptr, "f18", 574, 172, 59, 25, " \n \nfont: 12pt \"MS Shell Dlg 2\";"},
    {19, nullptr, "f19", 418, 106, 59, 25, " \n \nfont: 12pt \"Courier New\";"},
    {17, nullptr, "f17", 620, 128, 39, 25, " \n \n \nfont: 12pt \"Poor Richard\";"},
    {9, nullptr, "f9", 104, 106, 59, 25, " \n \nfont: 12pt \"Gill Sans MT\";"},
};

// The number is 0 in every row and its loop never reads it. These rows are created after all the
// captions of setupFontsPanel, so they stack above everything made earlier in the frame.
const CollageLabel kCollageExtras[] = {
    {0, &Ui_pelmoraPanels::f15_2, "f15_2", 724, 172, 83, 25, " \n \nfont: 12pt \"Webdings\";"},
    {0, &Ui_pelmoraPanels::f12_2, "f12_2", 246, 144, 59, 31,
     " \nfont: 14pt \"Bauhaus 93\";\n \ncolor: rgb(166, 166, 166);"},
    {0, &Ui_pelmoraPanels::f12_3, "f12_3", 748, 226, 89, 31,
     " \nfont: 12pt \"Century Gothic\";\n \ncolor:  #E0E0E0; \n\ncolor: #6e6e6e;\n"},
    {0, &Ui_pelmoraPanels::f12_4, "f12_4", 758, 142, 71, 31,
     "font: 12pt \"Castellar\";\n\ncolor: #6e6e6e;\n"},
    {0, &Ui_pelmoraPanels::f12_5, "f12_5", 694, 180, 77, 31,
     "\n\n\n \ncolor: rgb(166, 166, 166);\n\n\n\nfont: bold 12pt \"Charlemagne Std\";"},
};

// Shared by the bold captions label_322, label_338 and pelmFonts. label_300 uses the same text
// without the font-weight line.
const char *const kCaptionBold =
    "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";\nfont-weight: bold;";
// Style of every label that playIcon makes. Each of those labels also gets a pixmap, which a
// QLabel shows in place of text.
const char *const kPlayIcon = "font:14pt \"Webdings\";\ncolor: #6e6e6e;\n";

// Makes a 22 by 22 play icon under parent and returns it for the caller to store in its member.
// There are thirteen calls: eleven inside frame_28 and two directly on the audio panel.
QLabel *playIcon(QWidget *parent, const char *name, int x, int y)
{
    QLabel *icon = label(parent, name, x, y, 22, 22, kPlayIcon);
    icon->setPixmap(QPixmap(QStringLiteral(":/new/prefix1/playLabel.png")));
    return icon;
}

} // namespace

// Fills the fonts frame in a fixed order: header picture, the nineteen numbered words, the
// captions, then the five extras. Because creation order sets stacking, the extras end up above
// the rest.
void Ui_pelmoraPanels::setupFontsPanel(QWidget *centralWidget)
{
    frameFonts = frame(centralWidget, "frameFonts", 2628, 2, 858, 262, QFrame::WinPanel,
                       QFrame::Raised,
                       "background-color:     #E0E0E0; \nbackground-color: rgb(255, 255, 255);\n ");
    // Short alias for the parent of every child below; frameFonts remains the member that holds
    // the frame.
    QFrame *const p = frameFonts;

    label_15 = label(p, "label_15", 348, 4, 163, 51, "background-color:  transparent;");
    // The header spans x 348 to 511, so its middle, 429.5, matches the 858-wide frame's middle,
    // 429.
    setPicture(label_15, "fonts3.png", true);
    // The number picks the destination, so "f2", the first row, lands at index 2 even though it is
    // created first.
    for (const CollageLabel &c : kCollage)
        f[c.number] = label(p, c.name, c.x, c.y, c.w, c.h, c.style);
    // Spans x 283 to 575. Its middle, 283 + 292 / 2 = 429, is the same centre as the header
    // picture.
    label_300 = label(p, "label_300", 283, 58, 292, 16,
                      "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";");
    label_300->setAlignment(Qt::AlignCenter);
    // label_322 at x 304, label_338 at x 598 and pelmFonts at x 6 all sit on y 79 and form one
    // caption row. Only pelmFonts is left-aligned.
    label_322 = label(p, "label_322", 304, 79, 72, 16, kCaptionBold);
    label_322->setAlignment(Qt::AlignCenter);
    label_338 = label(p, "label_338", 598, 79, 80, 16, kCaptionBold);
    label_338->setAlignment(Qt::AlignCenter);
    pelmFonts = label(p, "pelmFonts", 6, 79, 159, 16, kCaptionBold);
    pelmFonts->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // `this->*c.member` writes each new label into the member named by its row; for example, the
    // first row fills f15_2.
    for (const CollageLabel &c : kCollageExtras)
        this->*c.member = label(p, c.name, c.x, c.y, c.w, c.h, c.style);
}

void Ui_pelmoraPanels::setupFontBoxes(QWidget *centralWidget)
{
    // Index 55 first, then the family. The list of families differs between
    // machines: where there is no entry 55 the index selects nothing, and the
    // family (or the text pass's current text) decides alone.
    struct FontBox
    {
        QFontComboBox *Ui_pelmoraPanels::*member;
        const char *name;
        int x;
        bool setFamily; // the upper-case box gets "Calibri" as its current text instead
    };
    // The x values 2766, 3018 and 3272 are 252 and 254 apart. All three boxes share y 278 and a
    // size of 240 by 22 on centralWidget.
    static const FontBox boxes[] = {
        {&Ui_pelmoraPanels::fontComboBoxPelmora, "fontComboBoxPelmora", 2766, true},
        {&Ui_pelmoraPanels::fontComboBoxUppercase, "fontComboBoxUppercase", 3018, false},
        {&Ui_pelmoraPanels::fontComboBoxLowercase, "fontComboBoxLowercase", 3272, true},
    };
    for (const FontBox &b : boxes) {
        QFontComboBox *box = formkit::make<QFontComboBox>(centralWidget, b.name, b.x, 278, 240, 22);
        // Not editable, so the user can only pick a family from the list, never type one.
        box->setEditable(false);
        box->setCurrentIndex(55);
        // The popup shows at most 15 families and scrolls for the rest.
        box->setMaxVisibleItems(15);
        // False only for the upper-case row, which keeps whatever index 55 gave it until its text
        // is set elsewhere.
        if (b.setFamily)
            box->setCurrentFont(QFont(QStringLiteral("Calibri")));
        this->*b.member = box;
    }
}

// Builds the key sound panel: header, open-folder icon with its connector, two loose play icons,
// and frame_28 holding the sound radios and their play icons. It finishes by restacking the
// panel's direct children and adding the refusal note.
void Ui_pelmoraPanels::setupAudioPanel(QWidget *centralWidget)
{
    frameAudio = frame(centralWidget, "frameAudio", 3530, 4, 426, 262, QFrame::StyledPanel,
                       QFrame::Raised, "background-color: rgb(255, 255, 255);");
    QFrame *const p = frameAudio;

    // The connector radioLineMain_3 begins at x 310 and y 132. That point lies inside this icon's
    // span of 300 to 325 across and 118 to 143 down.
    openFolderAudio = label(p, "openFolderAudio", 300, 118, 25, 25);
    setPicture(openFolderAudio, "iconOpen.gif", true);
    mouse_11 = label(p, "mouse_11", 354, 238, 35, 21, "background-color: transparent;\n \n");
    formkit::setFont(mouse_11, "Calibri");
    // With mouse tracking on, the label receives mouse move events even when no button is held.
    // The same applies to mouse_5 below.
    mouse_11->setMouseTracking(true);
    setPicture(mouse_11, "mouse2.png", true);
    mouse_11->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_266 = label(p, "label_266", 82, 0, 278, 50, "background-color: transparent;");
    setPicture(label_266, "soundEffects1.png", true);
    label_266->setAlignment(Qt::AlignCenter);
    // Bottom row outside frame_28: mouse_5 at x 298, this icon at x 324 and mouse_11 at x 354, all
    // near y 237.
    playChime1_2 = playIcon(p, "playChime1_2", 324, 236);
    playUploadedAudio = playIcon(p, "playUploadedAudio", 392, 123);
    label_267 = label(p, "label_267", 4, 52, 408, 16,
                      "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";");
    label_267->setAlignment(Qt::AlignCenter);

    // The sound choice: thirteen radios in one exclusive group.
    frame_28 = frame(p, "frame_28", 12, 78, 254, 182, QFrame::StyledPanel, QFrame::Raised,
                     "background-color: white;\n ");
    QFrame *const s = frame_28;
    // Created checked, so the group starts on "none". It sits at y 162, just under line_32 at y
    // 158.
    audioNone = radio(s, "audioNone", 116, 162, 48, 17, QString(), true);
    useUploadedAudio = radio(s, "useUploadedAudio", 135, 134, 68, 17);
    useUploadedAudio->setEnabled(false); // until the key sound file dialog has been used
    // Two columns with rows 26 px apart. Left column at x 2: Bark 4, Meow 30, Quack 56, Photon 82,
    // Photon2 108, Whistle 134. Right column at x 135: Bubble 4, Chime1 30, Explosion 56, Minigun
    // 82, Typewriter 108, uploaded 134.
    audioQuack = radio(s, "audioQuack", 2, 56, 60, 17);
    audioExplosion = radio(s, "audioExplosion", 135, 56, 72, 17);
    audioBark = radio(s, "audioBark", 2, 4, 66, 17);
    audioMeow = radio(s, "audioMeow", 2, 30, 76, 17);
    // Runs from y 16 to 144 at x 121, between the left play icons (86 + 22 = 108) and the right
    // radios starting at 135.
    line_33 = frame(s, "line_33", 121, 16, 3, 128, QFrame::VLine, QFrame::Sunken);
    audioPhoton = radio(s, "audioPhoton", 2, 82, 60, 17);
    audioPhoton2 = radio(s, "audioPhoton2", 2, 108, 58, 17);
    // A small 16 by 18 italic label at x 56, level with audioPhoton2's row at y 108.
    label_9 = label(s, "label_9", 56, 104, 16, 18,
                    "color: rgb(0, 0, 0);\nfont: italic 8pt \"MS Shell Dlg 2\";");
    audioWhistle = radio(s, "audioWhistle", 2, 134, 62, 17);
    audioBubble = radio(s, "audioBubble", 135, 4, 62, 17);
    line_34 = frame(s, "line_34", 16, 78, 40, 3, QFrame::HLine, QFrame::Sunken);
    // Each play icon sits 2 px above its radio's y, e.g. playMeow at 28 for audioMeow at 30. Left
    // icons use x 86, right icons x 226.
    playMeow = playIcon(s, "playMeow", 86, 28);
    playQuack = playIcon(s, "playQuack", 86, 54);
    playBark = playIcon(s, "playBark", 86, 2);
    audioChime1 = radio(s, "audioChime1", 135, 30, 72, 17);
    playPhoton = playIcon(s, "playPhoton", 86, 80);
    playPhoton2 = playIcon(s, "playPhoton2", 86, 106);
    playWhistle = playIcon(s, "playWhistle", 86, 132);
    // Creation inside frame_28 does not follow the columns. playTypewriter comes before
    // audioTypewriter, so stacking among overlapping children follows this listing, not the
    // layout.
    playTypewriter = playIcon(s, "playTypewriter", 226, 106);
    playExplosion = playIcon(s, "playExplosion", 226, 54);
    playChime1 = playIcon(s, "playChime1", 226, 28);
    playBubble = playIcon(s, "playBubble", 226, 2);
    audioTypewriter = radio(s, "audioTypewriter", 135, 108, 74, 17);
    playMinigun = playIcon(s, "playMinigun", 226, 80);
    audioMinigun = radio(s, "audioMinigun", 135, 82, 74, 17);
    line_32 = frame(s, "line_32", 6, 158, 236, 3, QFrame::HLine, QFrame::Sunken);

    mouse_5 = label(p, "mouse_5", 298, 238, 19, 16,
                    "color: rgb(0, 0, 0);\nfont: 16pt \"Wingdings 3\";\n\ncolor: rgb(255, 85, 0);\n"
                    "color: black;\nbackground-color: transparent;\n");
    // Sets the glyph face through formkit::setFont as well as through the style sheet, at the same
    // 16 point size and normal weight.
    formkit::setFont(mouse_5, "Wingdings 3", 16, false, false, QFont::Normal);
    mouse_5->setMouseTracking(true);
    mouse_5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A 54 by 1 label drawn only by its border: the line from x 310 to 364 at y 132.
    radioLineMain_3 = label(p, "radioLineMain_3", 310, 132, 54, 1,
                            "border: 1px  solid  black;\nbackground-color: rgb(255, 255, 255);");
    label_268 = label(p, "label_268", 316, 147, 86, 16,
                      "color:   #6e6e6e;\n \nfont: italic 8pt \"MS Shell Dlg 2\";");
    // Vertical divider at x 282, spanning y 111 to 225. It separates frame_28, which ends at 12 +
    // 254 = 266, from the controls and the note that start at x 290 and beyond.
    line_36 = frame(p, "line_36", 282, 111, 3, 114, QFrame::VLine, QFrame::Sunken);

    // The connector lies under the open-folder icon.
    formkit::raiseInOrder(p, {"radioLineMain_3", "openFolderAudio", "mouse_11", "label_266",
                              "playChime1_2", "playUploadedAudio", "label_267", "frame_28",
                              "mouse_5", "label_268", "line_36"});
    // Why a chosen sound was refused: below "WAV format only", right of the line.
    audioNote = formkit::note(p, "audioNote", 290, 166, 132, 66, 8);
}
