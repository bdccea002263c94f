/*
 * Builds the main window's widgets as children of the central widget, each at a fixed pixel
 * rectangle, mostly through formkit helpers with style sheets taken from the shared constants
 * below. setupMainScreen runs the section builders in a fixed order. Qt stacks sibling widgets in
 * creation order, with later ones above earlier ones, so that order sets the layering. The
 * wallpaper comes first and lies under everything. Layered effects rely on the same rule: a white
 * background label followed by a transparent text label or line edit on the same rectangle, or
 * several legends stacked on one sample key.
 */
#include "forms/ui_pelmora_mainscreen.h"

#include "forms/formkit.h"

namespace fk = formkit;

namespace {

// Style sheets shared by several widgets of the main screen.
const char *const circleStyle = // the blue numbered circles
    "\nbackground-color: rgb(0, 85, 255);\nfont-size: 20px;\n\ncolor: black;\n\n\n"
    "border-radius: 25px; \n\n\n \n\n \n\n ";
// Text of the step captions startGame through startGame_4. The border radius of 25 px on a 51 px
// square gives the round look.
const char *const stepStyle = // the dark blue round step captions
    "background-color: rgb(0, 0, 127);\n  \nfont: 10pt \"MS Shell Dlg 2\";\n\n\n\n"
    "border-radius: 25px; ";
// Differs from stepStyle only by trailing line breaks, which the style sheet parser treats as
// whitespace, so the three Games captions look like the other step captions.
const char *const gamesStyle = // the first step's captions: stepStyle and two line breaks
    "background-color: rgb(0, 0, 127);\n  \nfont: 10pt \"MS Shell Dlg 2\";\n\n\n\n"
    "border-radius: 25px; \n\n";
// The later background-color: transparent and border-radius: 10px declarations replace the
// gradient and the 1px radius, because a later declaration of the same property wins. What is left
// is a bordered, rounded, see-through box.
const char *const boxStyle = // the framed backgrounds of the score board and options column
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
    "stop: 0 #E0E0E0, stop: 1 #FFFFFF);\nborder: 1px solid gray;\nborder-radius: 1px;\n \n\n"
    "border-width:1px;\n \nborder-radius: 10px; \nbackground-color:   transparent;";
// Used by the scoreboard and currentGame headings. Each is placed so that it straddles the top
// border of its box.
const char *const headingStyle = // "Scoreboard" and "Current Game"
    "background-color: rgb(0, 0, 127);\nfont: 13pt \"MS Shell Dlg 2\";";
// Used by the small labels placed over the sample keys; each sits roughly centred above the key it
// marks.
const char *const tickStyle = // the display-mode ticks
    "color: rgb(0, 0, 255);\nfont: 9pt \"MS Shell Dlg 2\";";
const char *const smallBlackStyle = "color: rgb(0, 0, 0);\nfont: 9pt \"MS Shell Dlg 2\";";
// Used by the three captions next to the key-map sample key.
const char *const keyMapCaptionStyle = "color: rgb(0, 0, 0);\nfont: 8pt \"MS Shell Dlg 2\";";
const char *const captionStyle = "color: rgb(0, 0, 0);\nfont: 11pt \"MS Shell Dlg 2\";";
// The second color declaration, #6e6e6e, overrides the black set first, so the row captions are
// grey.
const char *const rowStyle = // the row captions over the keyboard
    "color: rgb(0, 0, 0);\n \n\nfont: 9pt \"Goudy Stout\";\ncolor: #6e6e6e;";
// The color is declared three times and the last value, #6e6e6e, is the one that applies.
const char *const rowHandStyle = // the hand glyphs under the row captions
    "font: 24pt \"Wingdings\";\nbackground-color: transparent;\ncolor: rgb(255, 255, 0);\n    \n"
    "color: rgb(0, 0, 0);\ncolor:  #6e6e6e;\n";
// Translucent blue at 60% alpha, so the keys beneath stay visible through the two bridge labels.
const char *const bridgeStyle =
    "color: red;\n\nbackground-color:      rgba(0,0,255,      0.6      );\n\n \n\n ";
// Shared by the aKeysMap4 and aKeysMapPelm layers, which draw white legends over the black
// aKeysMap5 background.
const char *const keyMapLegendStyle =
    "background-color:  transparent;\ncolor: white;\n\n\nfont: 20px \"Calibri\";";

// Converts one of the UTF-8 style constants to the QString the formkit helpers take.
QString css(const char *style)
{
    return QString::fromUtf8(style);
}

// Makes a sunken line with a width of 1 and no mid-line. It is used for the vertical separators
// between the step boxes and the horizontal rules in the options column.
QFrame *separator(QWidget *parent, const QString &name, int x, int y, int w, int h,
                  QFrame::Shape shape)
{
    QFrame *f = fk::frame(parent, name, x, y, w, h, shape, QFrame::Sunken);
    f->setLineWidth(1);
    f->setMidLineWidth(0);
    return f;
}

// The display-mode samples and key-map layers are small keys built from labels.
QLabel *sampleKey(QWidget *parent, const QString &name, int x, int y, int w, int h,
                  const QString &style, Qt::Alignment alignment)
{
    // Each sample key gets a Box frame, so its outline shows like a keyboard key.
    QLabel *l = fk::label(parent, name, x, y, w, h, style, QFrame::Box);
    // With tracking on, Qt delivers mouse-move events to the label even when no button is pressed.
    l->setMouseTracking(true);
    // PlainText stops QLabel from guessing that a one-character legend such as < is rich text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alignment);
    return l;
}

// Centred 9pt black caption with mouse tracking, used under the sample keys (none, russian2,
// english, both, none_2, none_3).
QLabel *trackedCaption(QWidget *parent, const QString &name, int x, int y, int w, int h)
{
    QLabel *l = fk::label(parent, name, x, y, w, h, css(smallBlackStyle));
    l->setMouseTracking(true);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Returns the label it was given, so creating a label and aligning it fit in one assignment.
QLabel *aligned(QLabel *l, Qt::Alignment alignment)
{
    l->setAlignment(alignment);
    return l;
}

} // namespace

// The order matters because later siblings stack above earlier ones. setupTopBand creates the
// full-window wallpaper first, so every widget from later builders is drawn over it.
void Ui_pelmoraMainScreen::setupMainScreen(QWidget *centralWidget)
{
    setupTopBand(centralWidget);
    setupSideColumns(centralWidget);
    setupParkedPieces(centralWidget);
    setupParkedGroups(centralWidget);
    setupWordList(centralWidget);
    setupTableOfContents(centralWidget);
    setupTabShield(centralWidget);
}

void Ui_pelmoraMainScreen::setupTopBand(QWidget *c)
{
    const Qt::Alignment centre = Qt::AlignCenter;

    // At 1211 x 695 from the origin it spans the whole window. It is white, square-cornered and
    // borderless.
    wallpaper = fk::label(c, "wallpaper", 0, 0, 1211, 695,
                          "background-color:   white;\nborder-radius: 0px;\nborder: none;\n \n \n ");

    // Score board and clock.
    labelScoreboard = fk::label(c, "labelScoreboard", 4, 16, 179, 192, css(boxStyle));
    // Placed at y 6 while labelScoreboard starts at y 16, so the heading sits across the box's top
    // border, centred within about a pixel.
    scoreboard = aligned(fk::label(c, "scoreboard", 22, 6, 141, 21, css(headingStyle)), centre);
    // The size policy plus equal minimum and maximum sizes pin the LCD at 71 x 41, whatever a
    // layout or style sheet might ask.
    lcd = fk::make<QLCDNumber>(c, "lcd", 52, 40, 71, 41);
    lcd->setStyleSheet(" \n \nborder-color: rgb(0, 0, 255);");
    lcd->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lcd->setMinimumSize(71, 41);
    lcd->setMaximumSize(71, 41);
    {
        // Setting the same blue in the Active, Inactive and Disabled groups keeps the digits blue
        // when the window loses focus or the LCD is disabled.
        QPalette palette = lcd->palette();
        const QBrush blue(QColor(0, 0, 255), Qt::SolidPattern);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setBrush(group, QPalette::WindowText, blue);
            palette.setBrush(group, QPalette::Text, blue);
            palette.setBrush(group, QPalette::ButtonText, blue);
        }
        lcd->setPalette(palette);
    }
    lcd->setMouseTracking(true);
    lcd->setFrameShape(QFrame::Box);
    lcd->setFrameShadow(QFrame::Sunken);
    lcd->setLineWidth(1);
    lcd->setMidLineWidth(0);
    lcd->setSmallDecimalPoint(false);
    // Three digit positions, enough for a count from 0 to 999.
    lcd->setDigitCount(3);
    lcd->setSegmentStyle(QLCDNumber::Filled);
    // The off and on radios are children of frame_7. As auto-exclusive siblings, only one can be
    // checked, and their positions are relative to the frame: off lands at window position 40, 85.
    frame_7 = fk::frame(c, "frame_7", 26, 84, 133, 23, QFrame::StyledPanel, QFrame::Raised);
    frame_7->setLineWidth(0);
    off = fk::radio(frame_7, "off", 14, 1, 47, 17, "font: 10pt \"MS Shell Dlg 2\";");
    on = fk::radio(frame_7, "on", 80, 1, 43, 17, "font: 10pt \"MS Shell Dlg 2\";");
    correct = aligned(fk::label(c, "correct", 18, 126, 59, 16,
                                " \ncolor: rgb(0, 0, 0);\nfont: 12pt \"MS Shell Dlg 2\";"),
                      centre);
    incorrect = aligned(fk::label(c, "incorrect", 100, 124, 71, 16,
                                  " \ncolor: rgb(0, 0, 0);\nfont: 12pt \"MS Shell Dlg 2\";\n"),
                        centre);
    // Only labelCorrect is given a Box frame. It is sunken with a line width of 5. labelIncorrect,
    // next to it, is created without a frame shape.
    labelCorrect = aligned(fk::label(c, "labelCorrect", 16, 146, 60, 51,
                                     "font: 14pt \"MS Shell Dlg 2\";\nbackground-color: transparent;",
                                     QFrame::Box),
                           centre);
    labelCorrect->setFrameShadow(QFrame::Sunken);
    labelCorrect->setLineWidth(5);
    labelCorrect->setMidLineWidth(0);
    labelIncorrect = aligned(fk::label(c, "labelIncorrect", 110, 146, 60, 51,
                                       "font: 14pt \"MS Shell Dlg 2\";\nbackground-color: transparent;"),
                             centre);

    // The four numbered steps.
    demo[1] = fk::label(c, "demo1", 192, 2, 215, 108, "border: 1px solid gray;\n ");
    demo[2] = fk::label(c, "demo2", 430, 2, 179, 108, "border: 1px solid gray;");
    demo[3] = fk::label(c, "demo3", 636, 2, 204, 108, "border: 1px solid gray;");
    demo[4] = fk::label(c, "demo4", 868, 2, 127, 108, "border: 1px solid gray;");
    vl1_8 = separator(c, "vl1_8", 408, 3, 21, 95, QFrame::VLine);
    vl1_9 = separator(c, "vl1_9", 612, 3, 21, 95, QFrame::VLine);
    vl1_10 = separator(c, "vl1_10", 844, 3, 21, 95, QFrame::VLine);
    circleOne = aligned(fk::label(c, "circleOne", 200, 5, 51, 51, css(circleStyle)), centre);
    Games = aligned(fk::label(c, "Games", 238, 5, 51, 51, css(gamesStyle)), centre);
    Games_2 = aligned(fk::label(c, "Games_2", 282, 5, 51, 51, css(gamesStyle)), centre);
    Games_3 = aligned(fk::label(c, "Games_3", 324, 5, 51, 51, css(gamesStyle)), centre);
    // Captions above the three step-one buttons created below: reverse over pbReverseVowels_2 at
    // 216, reverse_2 over pbRandomVowels_2 at 268, forward over pbForwardVowels_2 at 341.
    reverse = aligned(fk::label(c, "reverse", 196, 59, 64, 18,
                                "font: 11pt \"MS Shell Dlg 2\";\n \nbackground-color: rgb(243, 243, 243);\n"
                                "border-radius: 8px;\nborder: 1px solid gray;\n\ncolor: black;"),
                      centre);
    reverse_2 = aligned(fk::label(c, "reverse_2", 260, 59, 64, 18,
                                  "font: 11pt \"MS Shell Dlg 2\";\n \nbackground-color: rgb(243, 243, 243);\n\n"
                                  "border-radius: 8px;\nborder: 1px solid gray;\n\ncolor: black;"),
                        centre);
    forward = aligned(fk::label(c, "forward", 324, 59, 64, 18,
                                "font: 11pt \"MS Shell Dlg 2\";\n\nbackground-color: rgb(243, 243, 243);\n"
                                "color: black;\nborder-radius: 8px;\nborder: 1px solid gray;"),
                      centre);
    pbReverseVowels_2 = fk::button(c, "pbReverseVowels_2", 216, 82, 30, 25);
    pbRandomVowels_2 = fk::button(c, "pbRandomVowels_2", 268, 82, 50, 25);
    pbForwardVowels_2 = fk::button(c, "pbForwardVowels_2", 341, 82, 30, 25);
    circleTwo = aligned(fk::label(c, "circleTwo", 474, 5, 51, 51, css(circleStyle)), centre);
    startGame = aligned(fk::label(c, "startGame", 510, 5, 51, 51, css(stepStyle)), centre);
    // Covers x 436 to 601 and y 56 to 107, the area of start (444 to 515) and stop (520 to 591).
    // Because it is created before them, the two buttons stack above it.
    shieldStart = fk::label(c, "shieldStart", 436, 56, 165, 51);
    shieldStart->setFrameShape(QFrame::NoFrame);
    start = fk::button(c, "start", 444, 72, 71, 35,
                       "font: 16pt \"MS Shell Dlg 2\";\n \n\ncolor: rgb(0, 94, 0);\n");
    // The style sheet already names a 16pt font; this call sets the same font on the widget's
    // QFont as well.
    fk::setFont(start, "MS Shell Dlg 2", 16, false, false, QFont::Normal);
    stop = fk::button(c, "stop", 520, 72, 71, 35, "font: 16pt \"MS Shell Dlg 2\";\ncolor: maroon;\n\n");
    circleThree = aligned(fk::label(c, "circleThree", 662, 5, 51, 51, css(circleStyle)), centre);
    startGame_2 = aligned(fk::label(c, "startGame_2", 698, 5, 51, 51, css(stepStyle)), centre);
    // soft and strict are checkable buttons stacked one above the other. Nothing here groups them,
    // so each keeps its own checked state.
    soft = fk::button(c, "soft", 760, 9, 60, 21);
    soft->setCheckable(true);
    soft->setMouseTracking(true);
    strict = fk::button(c, "strict", 760, 33, 60, 19);
    strict->setCheckable(true);
    strict->setMouseTracking(true);
    // displaySoft and displayStrict share the rectangle 653, 60, 175 x 43. displayStrict is
    // created second, so it lies above displaySoft.
    displaySoft = fk::label(c, "displaySoft", 653, 60, 175, 43,
                            "color: rgb(0, 0, 0);\nbackground-color: rgb(255, 255, 255);\n"
                            "font: 9pt \"MS Shell Dlg 2\";");
    displayStrict = fk::label(c, "displayStrict", 653, 60, 175, 43,
                              " color: rgb(0, 0, 0);\n\nbackground-color: rgb(255, 255, 255);\n"
                              "font: 9pt \"MS Shell Dlg 2\";");
    circleFour = aligned(fk::label(c, "circleFour", 888, 5, 51, 51, css(circleStyle)), centre);
    startGame_3 = aligned(fk::label(c, "startGame_3", 924, 5, 51, 51, css(stepStyle)), centre);
    arrow[6] = fk::label(c, "arrow6", 938, 42, 69, 59, "font: 58pt \"Wingdings 3\";\ncolor: red;");
    goldenHighlight = fk::button(c, "goldenHighlight", 898, 60, 66, 22);
    lineHighlight = fk::button(c, "lineHighlight", 872, 84, 44, 22);
    // lineScreen1 is a 14 x 2 bar at x 920 to 934, y 90 to 92. lineScreen2 is a 2 x 16 bar at x
    // 922 to 924, y 86 to 102. The two cross between lineHighlight, which ends at 916, and
    // lineHighOptions, which starts at 936.
    lineScreen[1] = fk::label(c, "lineScreen1", 920, 90, 14, 2, "background-color: rgb(0, 0, 255);");
    lineScreen[2] = fk::label(c, "lineScreen2", 922, 86, 2, 16, "background-color: rgb(0, 0, 255);");
    lineHighOptions = fk::button(c, "lineHighOptions", 936, 84, 56, 22);

    // Current game and the animation switch.
    currentGame = aligned(fk::label(c, "currentGame", 202, 140, 147, 21, css(headingStyle)), centre);
    type = aligned(fk::label(c, "type", 202, 168, 123, 18,
                             "font: 11pt \"MS Shell Dlg 2\";\nbackground-color: #1589FF;  \n"
                             "background-color:   rgb(0, 85, 255);\nborder-radius: 8px; "),
                   centre);
    direction = aligned(fk::label(c, "direction", 202, 192, 107, 18,
                                  "font: 11pt \"MS Shell Dlg 2\"; \nbackground-color:  #1589FF;\n"
                                  "background-color:   rgb(0, 85, 255);\nborder-radius: 8px; "),
                        centre);
    // A blue rounded badge with white text in a 15pt font, under the type and direction labels.
    typeOfGame = aligned(fk::label(c, "typeOfGame", 202, 216, 85, 28,
                                   "font: 15pt \"arial unicode ms\"; \n \nbackground-color: blue;\n \n"
                                   "color: rgb(255, 255, 255);\nborder-width:  1px;\n\n"
                                   "border-color: black; \n\nborder-radius: 8px; \n\n \n\n"),
                         centre);
    // circleStyle's declarations with a trailing 10pt font, which replaces the 20px font size set
    // earlier in the same sheet.
    circleFour_2 = aligned(fk::label(c, "circleFour_2", 350, 171, 51, 51,
                                     "\nbackground-color: rgb(0, 85, 255);\nfont-size: 20px;\n\n"
                                     "color: black;\n\n\nborder-radius: 25px; \n"
                                     "font: 10pt \"MS Shell Dlg 2\";\n\n \n\n \n\n "),
                           centre);
    // The only step caption aligned left and vertically centred; the others are centred.
    startGame_4 = aligned(fk::label(c, "startGame_4", 386, 171, 51, 51, css(stepStyle)),
                          Qt::AlignLeft | Qt::AlignVCenter);
    animationOn = fk::button(c, "animationOn", 360, 226, 30, 20);
    animationOff = fk::button(c, "animationOff", 398, 226, 30, 20);

    // The Game Play box: each field on a white label of the same rectangle.
    gamePlayBg = fk::label(c, "gamePlayBg", 464, 123, 228, 123,
                           "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
                           "stop: 0 #E0E0E0, stop: 1 #FFFFFF);\nborder: 1px solid gray;\n"
                           "border-radius: 1px;\n \n\nborder-width:1px;\n \nborder-radius: 10px; \n\n\n"
                           "background-color:      transparent;");
    // At y 114, the title overlaps the box's top edge at 123, as the other headings do.
    GamePlayLabel = aligned(fk::label(c, "GamePlayLabel", 514, 114, 121, 21,
                                      "background-color: rgb(0, 0, 127);\nfont: 14pt \"MS Shell Dlg 2\";"),
                            centre);
    // matchThisBg and matchThis share one rectangle. The white label comes first and the
    // transparent-backed text label stacks on it; yourEntryBg and yourEntry below repeat the
    // pattern.
    matchThisBg = fk::label(c, "matchThisBg", 472, 148, 80, 20,
                            "\nbackground-color: rgb(255, 255, 255);\n ");
    matchThis = aligned(fk::label(c, "matchThis", 472, 148, 80, 20,
                                  "color: rgb(0, 0, 0);\nfont: 12pt \"MS Shell Dlg 2\";\n"
                                  "background-color: transparent;"),
                        centre);
    yourEntryBg = fk::label(c, "yourEntryBg", 601, 148, 80, 20, "\nbackground-color: rgb(255, 255, 255);\n");
    yourEntryBg->setOpenExternalLinks(false);
    yourEntry = aligned(fk::label(c, "yourEntry", 601, 148, 80, 20,
                                  "color: rgb(0, 0, 0);\n \nfont: 12pt \"MS Shell Dlg 2\";\n"
                                  "background-color: transparent;"),
                        centre);
    yourEntry->setOpenExternalLinks(false);
    // The bordered white square made here lies under leMatch, which is created next on the same 61
    // x 61 rectangle. leUserBg and leUser below repeat the pair.
    leMatchBg = fk::label(c, "leMatchBg", 482, 172, 61, 61,
                          "border: 1px solid #6e6e6e;\nbackground-color: rgb(255, 255, 255);");
    leMatch = fk::make<QLineEdit>(c, "leMatch", 482, 172, 61, 61);
    leUserBg = fk::label(c, "leUserBg", 613, 172, 61, 61,
                         "border: 1px solid #6e6e6e;\nbackground-color: rgb(255, 255, 255);");
    leUser = fk::make<QLineEdit>(c, "leUser", 613, 172, 61, 61);
    // The program writes both fields itself; disabled and without focus they
    // leave every key press to the main window's key handler.
    for (QLineEdit *field : {leMatch, leUser}) {
        field->setEnabled(false);
        field->setFocusPolicy(Qt::NoFocus);
        // Transparent and borderless, so the white square and #6e6e6e border of the background
        // label beneath show through.
        field->setStyleSheet("font-size: 24pt;\nbackground-color: transparent;\nborder: none;");
        field->setAlignment(Qt::AlignCenter);
    }

    // Messages, letter number and mascot.
    const char *const messageStyle = "font: 10pt \"MS Shell Dlg 2\";\n \ncolor: #6e6e6e;\n\n \n \n"
                                     "background-color: rgb(255, 255, 255);";
    // display2 and display3 share the origin 704, 144. display3 is 6 px shorter, aligned top-left
    // and created second, so it stacks above display2.
    display[2] = aligned(fk::label(c, "display2", 704, 144, 134, 92, css(messageStyle)), centre);
    display[3] = aligned(fk::label(c, "display3", 704, 144, 134, 86, css(messageStyle)),
                         Qt::AlignLeft | Qt::AlignTop);
    letterOfAlphabet2 = aligned(fk::label(c, "letterOfAlphabet2", 694, 233, 141, 23,
                                          "font: 10pt \"MS Shell Dlg 2\";\n \ncolor: #6e6e6e;\n\n\n\n "),
                                Qt::AlignLeft | Qt::AlignBottom);
    // The pixmap is loaded from the application's Qt resource path under the prefix /new/prefix1.
    piclabel1 = aligned(fk::label(c, "piclabel1", 846, 134, 144, 115), centre);
    piclabel1->setPixmap(QPixmap(":/new/prefix1/chdown.png"));
}

namespace {

// One row of the letter-set walk column: caption, three walk buttons, shield.
struct WalkRow {
    // Object name given to the row's caption label.
    const char *caption;
    int captionX, captionY, captionW;
    // Object names of the row's reverse, random and forward buttons.
    const char *reverse, *random, *forward;
    // Left edges of the three buttons and the y they share; the loop gives them widths of 30, 50
    // and 30.
    int reverseX, randomX, forwardX, buttonY;
    // Object name and rectangle of the row's shield label.
    const char *shield;
    int shieldX, shieldY, shieldW, shieldH;
};

// The entries must stay in the same order as the captions, walkButtons and shields arrays in
// setupSideColumns, which the loop matches to walkRows by index. Row 0 gives rEverything at 4, 230
// and buttons at x 24, 52 and 100 on y 249.
constexpr WalkRow walkRows[] = {
    {"rEverything", 4, 230, 102, "pbReverseAll", "pbRandomAll", "pbForwardAll", 24, 52, 100, 249,
     "shieldEverything", 16, 244, 120, 38},
    {"rUppercase", 4, 298, 102, "pbReverseConsonants", "pbRandomConsonants", "pbForwardConsonants",
     26, 54, 102, 318, "shieldConsonants", 16, 312, 125, 41},
    {"rLowercase", 4, 374, 102, "pbReverseVarious", "pbRandomVarious", "pbForwardVarious", 26, 54,
     102, 394, "shieldVarious", 12, 390, 123, 34},
    {"rNumberLinePlus", 4, 454, 143, "pbReverseNumberLine", "pbRandomNumberLine",
     "pbForwardNumberLine", 26, 54, 102, 474, "shieldNumberLine", 16, 476, 123, 34},
};

} // namespace

void Ui_pelmoraMainScreen::setupSideColumns(QWidget *c)
{
    const Qt::Alignment centre = Qt::AlignCenter;

    // The letter-set walk column; the window style sheet gives the buttons
    // their glyph fonts.
    QLabel **captions[] = {&rEverything, &rUppercase, &rLowercase, &rNumberLinePlus};
    // Pointers to the members let the loop assign each created widget to its named member; row i
    // holds the reverse, random and forward buttons at columns 0, 1 and 2.
    QPushButton **walkButtons[][3] = {
        {&pbReverseAll, &pbRandomAll, &pbForwardAll},
        {&pbReverseConsonants, &pbRandomConsonants, &pbForwardConsonants},
        {&pbReverseVarious, &pbRandomVarious, &pbForwardVarious},
        {&pbReverseNumberLine, &pbRandomNumberLine, &pbForwardNumberLine},
    };
    QLabel **shields[] = {&shieldEverything, &shieldConsonants, &shieldVarious, &shieldNumberLine};
    // Every caption is 18 px high and black. Every shield gets NoFrame, so it adds no outline of
    // its own.
    for (int i = 0; i < 4; ++i) {
        const WalkRow &r = walkRows[i];
        *captions[i] = fk::label(c, r.caption, r.captionX, r.captionY, r.captionW, 18,
                                 "color: rgb(0, 0, 0);");
        *walkButtons[i][0] = fk::button(c, r.reverse, r.reverseX, r.buttonY, 30, 25);
        *walkButtons[i][1] = fk::button(c, r.random, r.randomX, r.buttonY, 50, 25);
        *walkButtons[i][2] = fk::button(c, r.forward, r.forwardX, r.buttonY, 30, 25);
        *shields[i] = fk::label(c, r.shield, r.shieldX, r.shieldY, r.shieldW, r.shieldH);
        (*shields[i])->setFrameShape(QFrame::NoFrame);
    }

    // Intro-demonstration arrows over the walk column.
    for (int n = 1; n <= 3; ++n) {
        // The x position grows by 44 per arrow: arrow1, arrow2 and arrow3 land at 8, 52 and 96,
        // all on y 178 with the same pixmap.
        arrow[n] = fk::label(c, QStringLiteral("arrow%1").arg(n), 8 + 44 * (n - 1), 178, 55, 63);
        arrow[n]->setPixmap(QPixmap(":/new/prefix1/arrow2.png"));
    }

    // Instruction panels, help, quit and non-vitals.
    buttonInstructionsLeft = fk::button(c, "buttonInstructionsLeft", 10, 522, 41, 16);
    // The Goudy Stout font declaration comes after the MS Shell Dlg 2 one and replaces it.
    labelInstructionsLeft = fk::label(c, "labelInstructionsLeft", 6, 546, 89, 101,
                                      "color: rgb(0, 0, 0);\nfont: 8pt \"MS Shell Dlg 2\";\n\n"
                                      "font: 8pt \"Goudy Stout\";");
    pbQuit = fk::button(c, "pbQuit", 2, 662, 46, 30,
                        "font: 16pt \"MS Shell Dlg 2\";\ncolor: rgb(85, 0, 0);\n\n\n  \n\n");
    buttonInstructionsRight = fk::button(c, "buttonInstructionsRight", 1164, 512, 41, 16);
    labelInstructionsRight = fk::label(c, "labelInstructionsRight", 1112, 526, 95, 117,
                                       css(smallBlackStyle));
    helpButton = fk::button(c, "helpButton", 1120, 660, 88, 32, "font: 12pt \"MS Shell Dlg 2\";");
    label_84 = fk::label(c, "label_84", 1000, 656, 56, 13,
                         "color: black;\n\nfont: 9pt \"MS Shell Dlg 2\";");
    hideNonVitals = fk::button(c, "hideNonVitals", 1004, 674, 44, 18,
                               "font: 10pt \"MS Shell Dlg 2\";\ncolor: rgb(85, 0, 0);");
    // Checkable, so each click toggles the button's checked state.
    hideNonVitals->setCheckable(true);

    // The options column.
    labelOptions = fk::label(c, "labelOptions", 998, 12, 209, 335, css(boxStyle));
    labelKeyboardOptions = aligned(fk::label(c, "labelKeyboardOptions", 1012, 6, 179, 21,
                                             "background-color: rgb(0, 0, 127);\n \n"
                                             "font: 13pt \"MS Shell Dlg 2\";"),
                                   centre);
    // The second font shorthand comes later and replaces the 13pt Calibri declaration.
    options = fk::button(c, "options", 1006, 36, 90, 70,
                         "color: rgb(0, 0, 127);\nfont: 13pt \"Calibri\";\n\n"
                         "font: 25 italic 14pt \"Chaparral Pro Light\";\n");
    vl1_13 = separator(c, "vl1_13", 1098, 28, 14, 74, QFrame::VLine);
    keyShape = aligned(fk::label(c, "keyShape", 1118, 28, 74, 16,
                                 "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";\n"
                                 "font-weight: bold;"),
                       centre);
    vl1_11 = separator(c, "vl1_11", 1016, 106, 168, 17, QFrame::HLine);
    lettersDisplayed = aligned(fk::label(c, "lettersDisplayed", 1000, 122, 203, 16, css(captionStyle)),
                               centre);
    lettersDisplayedPelmora = aligned(fk::label(c, "lettersDisplayedPelmora", 1006, 140, 113, 16,
                                                css(smallBlackStyle)),
                                      Qt::AlignLeft | Qt::AlignVCenter);
    // Each tick sits over the middle of the sample key below it. checkHide at 1068 to 1082,
    // centred on 1075, is above pelmHide at 1060 to 1088, centred on 1074.
    checkHide = fk::label(c, "checkHide", 1068, 148, 14, 16, css(tickStyle));
    checkShow = fk::label(c, "checkShow", 1130, 148, 14, 16, css(tickStyle));
    pelmHide = sampleKey(c, "pelmHide", 1060, 162, 28, 28,
                         "background-color: black;\n\nfont: 10pt \"MS Shell Dlg 2\";",
                         Qt::AlignLeft | Qt::AlignTop);
    fk::setFont(pelmHide, "MS Shell Dlg 2", 10, false, false, QFont::Normal);
    // The sheet declares two fonts and the last, 10pt Calibri, applies; the fk::setFont call that
    // follows gives the widget's QFont the same Calibri.
    pelmShow = sampleKey(c, "pelmShow", 1122, 162, 28, 28,
                         "background-color: black;\n\nfont: 10pt \"MS Shell Dlg 2\";\n"
                         "font: 10pt \"Calibri\";",
                         Qt::AlignLeft | Qt::AlignTop);
    fk::setFont(pelmShow, "Calibri", 10, false, false, QFont::Normal);
    none_2 = trackedCaption(c, "none_2", 1052, 190, 42, 15);
    none_3 = trackedCaption(c, "none_3", 1114, 190, 42, 15);
    lettersDisplayed_3 = aligned(fk::label(c, "lettersDisplayed_3", 1006, 204, 79, 16,
                                           css(smallBlackStyle)),
                                 Qt::AlignLeft | Qt::AlignVCenter);
    // Ticks above rcNone (1006), rcRussian (1060), rcEnglish (1120) and the pair at 1172, each
    // offset by 6 to 8 px to look centred.
    checkNone = fk::label(c, "checkNone", 1014, 220, 14, 16, css(tickStyle));
    checkRussian = fk::label(c, "checkRussian", 1068, 220, 14, 16, css(tickStyle));
    checkEnglish = fk::label(c, "checkEnglish", 1128, 220, 14, 16, css(tickStyle));
    checkBoth = fk::label(c, "checkBoth", 1180, 220, 14, 16, css(tickStyle));
    rcNone = sampleKey(c, "rcNone", 1006, 234, 28, 28,
                       "background-color: black;\n\nfont: 12pt \"MS Shell Dlg 2\";",
                       Qt::AlignRight | Qt::AlignBottom);
    fk::setFont(rcNone, "MS Shell Dlg 2", 12, false, false, QFont::Normal);
    rcRussian = sampleKey(c, "rcRussian", 1060, 234, 28, 28, "font: 10pt \"Calibri\";",
                          Qt::AlignRight | Qt::AlignBottom);
    fk::setFont(rcRussian, "Calibri", 10, false, false, QFont::Normal);
    rcRussian->setMargin(0);
    rcEnglish = sampleKey(c, "rcEnglish", 1120, 234, 28, 28, "font: 10pt \"Calibri\";",
                          Qt::AlignRight | Qt::AlignTop);
    fk::setFont(rcEnglish, "Calibri", 10, false, false, QFont::Normal);
    // rc11 and rcBoth share the rectangle 1172, 234, 28 x 28. rc11 aligns bottom-right in arial
    // unicode ms and rcBoth, stacked above it, aligns top-right, so both legends show on one
    // sample key.
    rc11 = sampleKey(c, "rc11", 1172, 234, 28, 28, QString(), Qt::AlignRight | Qt::AlignBottom);
    fk::setFont(rc11, "arial unicode ms", 10, false, false, QFont::Normal);
    rc11->setMargin(0);
    rcBoth = sampleKey(c, "rcBoth", 1172, 234, 28, 28, "font: 10pt \"Calibri\";",
                       Qt::AlignRight | Qt::AlignTop);
    fk::setFont(rcBoth, "Calibri", 10, false, false, QFont::Normal);
    rcBoth->setMargin(0);
    none = trackedCaption(c, "none", 998, 262, 42, 15);
    russian2 = trackedCaption(c, "russian2", 1040, 262, 66, 15);
    english = trackedCaption(c, "english", 1102, 262, 66, 15);
    both = trackedCaption(c, "both", 1168, 262, 37, 15);
    vl1_12 = separator(c, "vl1_12", 1016, 278, 168, 17, QFrame::HLine);
    // Captions and Wingdings glyph labels alternate across this row: lettersDisplayed_7,
    // lettersDisplayed_6, lettersDisplayed_9, lettersDisplayed_8.
    lettersDisplayed_7 = aligned(fk::label(c, "lettersDisplayed_7", 1008, 298, 71, 16, css(captionStyle)),
                                 centre);
    lettersDisplayed_6 = aligned(fk::label(c, "lettersDisplayed_6", 1070, 294, 29, 31,
                                           "color: rgb(0, 0, 0);\n\n\n\nfont: 24pt \"Wingdings\";"),
                                 centre);
    lettersDisplayed_9 = aligned(fk::label(c, "lettersDisplayed_9", 1092, 298, 85, 16, css(captionStyle)),
                                 centre);
    // Of the two font declarations, the later Wingdings one applies.
    lettersDisplayed_8 = aligned(fk::label(c, "lettersDisplayed_8", 1168, 294, 27, 31,
                                           "color: rgb(0, 0, 0);\nfont: 24pt \"MS Shell Dlg 2\";\n\n"
                                           "font: 24pt \"Wingdings\";"),
                                 centre);
    // keyConstant and keyFlash share frame_37 as their parent, so as auto-exclusive radios only
    // one can be checked.
    frame_37 = fk::frame(c, "frame_37", 1012, 314, 191, 29, QFrame::StyledPanel, QFrame::Raised);
    keyConstant = fk::radio(frame_37, "keyConstant", 0, 8, 68, 17, QString(), true);
    keyFlash = fk::radio(frame_37, "keyFlash", 116, 8, 68, 17);

    // The key map: four labels on one rectangle make a sample key.
    aKeysMap = fk::button(c, "aKeysMap", 1164, 379, 41, 16);
    // Four labels share the 54 x 54 rectangle at 1111, 404. aKeysMap5, the black background, is
    // created first and so lies under the three transparent-backed legend layers created after it.
    aKeysMap5 = fk::label(c, "aKeysMap5", 1111, 404, 54, 54, "background-color:  black;\n\n ",
                          QFrame::Box);
    aKeysMap3 = fk::label(c, "aKeysMap3", 1111, 404, 54, 54,
                          "background-color:  transparent;\ncolor: white;\n"
                          "  font: 14pt \"arial unicode ms\"; ",
                          QFrame::Box);
    aKeysMap4 = fk::label(c, "aKeysMap4", 1111, 404, 54, 54, css(keyMapLegendStyle), QFrame::Box);
    aKeysMapPelm = fk::label(c, "aKeysMapPelm", 1111, 404, 54, 54, css(keyMapLegendStyle), QFrame::Box);
    fk::setFont(aKeysMap5, "Calibri");
    fk::setFont(aKeysMap3, "arial unicode ms", 14, false, false, QFont::Normal);
    fk::setFont(aKeysMap4, "Calibri", -1, false, false, QFont::Normal);
    fk::setFont(aKeysMapPelm, "Calibri", -1, false, false, QFont::Normal);
    // Each layer gets its own alignment, centre, bottom-right, top-right and top-left, so the
    // legends stacked on the one key land in different spots.
    const std::pair<QLabel *, Qt::Alignment> keyMapLayers[] = {
        {aKeysMap5, Qt::AlignCenter},
        {aKeysMap3, Qt::AlignRight | Qt::AlignBottom},
        {aKeysMap4, Qt::AlignRight | Qt::AlignTop},
        {aKeysMapPelm, Qt::AlignLeft | Qt::AlignTop},
    };
    for (const auto &layer : keyMapLayers) {
        layer.first->setMouseTracking(true);
        layer.first->setAlignment(layer.second);
        layer.first->setMargin(0);
        // An indent of -1 leaves QLabel to choose the indent itself, as it does by default.
        layer.first->setIndent(-1);
    }
    // Small captions to the right of the sample key at y 406 and 437, and one under it at y 460.
    aKeysMapShift = fk::label(c, "aKeysMapShift", 1172, 406, 35, 13, css(keyMapCaptionStyle));
    aKeysMapNormal = fk::label(c, "aKeysMapNormal", 1172, 437, 35, 13, css(keyMapCaptionStyle));
    aKeysMapText = fk::label(c, "aKeysMapText", 1110, 460, 61, 16, css(keyMapCaptionStyle));

    // Row captions with their hand glyphs, and the bridges over the keyboard.
    constexpr int rowX[] = {0, 136, 584, 726, 836};
    constexpr int rowHandX[] = {0, 146, 593, 736, 846};
    for (int n = 1; n <= 4; ++n) {
        row[n] = aligned(fk::label(c, QStringLiteral("row%1").arg(n), rowX[n], 331, 46, 37, css(rowStyle)),
                         centre);
    }
    for (int n = 1; n <= 4; ++n) {
        rowHand[n] = fk::label(c, QStringLiteral("row%1Hand").arg(n), rowHandX[n], 368, 31, 19,
                               css(rowHandStyle));
        // Scaled contents stretch any pixmap set later to the 31 x 19 label.
        rowHand[n]->setScaledContents(true);
    }
    // The bridges are 942 x 60 and one key pitch apart. keyRows puts the second and third key rows
    // at y 454 and 514, so bridge1 (y 451 to 511) and bridge2 (y 511 to 571) each cover one of
    // those rows with translucent blue.
    bridge[1] = aligned(fk::label(c, "bridge1", 132, 451, 942, 60, css(bridgeStyle)),
                        Qt::AlignLeft | Qt::AlignBottom);
    bridge[2] = aligned(fk::label(c, "bridge2", 132, 511, 942, 60, css(bridgeStyle)),
                        Qt::AlignLeft | Qt::AlignBottom);
}
