// The instructions window: its frame, the form built on first show, the Map
// page's frames and their stacking, the click help, and the four documents.
#include "forms/ui_instructions.h"
#include "forms/ui_pelmora.h"
#include "instructions.h"
#include "pelmora.h"
#include "resourcesinit.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

namespace {

// frameA is the two-pixel black border that most Map frames carry. mapLabels compares style sheets
// as exact strings, so each variant must match the window's text character for character.
const QString frameA = QStringLiteral("border-color: black;\nborder-width: 2px;\nborder-style: solid;");
// frameB differs from frameA only by a trailing newline. The comparison is exact, so a frame
// listed with frameB fails if the window gives it frameA.
const QString frameB = frameA + QStringLiteral("\n");
// frameC adds a blank line and a trailing space; only labelCurrentGame uses it.
const QString frameC = frameA + QStringLiteral("\n\n ");

// One Map label as mapLabels expects it: its object name, its geometry in page coordinates, and
// its exact style sheet.
struct Expected
{
    // Looked up among the Map page's direct children only, so a label nested deeper would not be
    // found.
    const char *name;
    int x, y, w, h;
    // A null QString, as given for "map", compares equal to an empty style sheet, so it means the
    // picture label has none.
    QString style;
};

// Every label of the Map page, in creation order.
QList<Expected> mapLabels()
{
    // The 45 entries here must match the count of 45 that mapLabels checks, so adding a label
    // means changing both. Stacking is checked against finalStacking, not against this list's
    // order.
    return {
        {"mgDisplay", 88, 490, 767, 109,
         "border-color: rgb(0, 0, 0);\nborder-width: 2px;\nborder-style: solid;\n\nfont: 12pt "
         "\"MS Shell Dlg 2\";"},
        {"labelCorrect45", 88, 98, 56, 60, frameA},
        {"labelGames", 206, 20, 135, 81, frameA},
        {"labelDifficulitySoft", 562, 20, 51, 22, frameA},
        {"advancedKeyboardOptions", 722, 42, 65, 47, frameA},
        {"labelLettersDisplayed", 718, 94, 138, 111, frameA},
        {"labelAnimation", 304, 130, 69, 65, frameA},
        {"labelStop", 412, 62, 53, 33, frameA},
        {"labelStart", 366, 62, 49, 33, frameA},
        {"labelGoldenHighlight", 642, 54, 73, 22, frameA},
        {"labelMatchThis", 380, 114, 67, 73, frameA},
        {"labelCheb", 620, 108, 101, 75, frameA},
        {"labelArrowInsRight", 782, 354, 75, 95, frameA},
        {"labelArrowInsLeft", 88, 362, 79, 95, frameA},
        {"labelQuit", 88, 459, 30, 26, frameA},
        {"labelHelp", 792, 459, 63, 27, frameA},
        {"labelCurrentGame", 208, 108, 101, 89, frameC},
        {"labelIncorrect45", 148, 98, 56, 60, frameA},
        {"labelDifficulityStrict", 562, 38, 51, 22, frameA},
        {"labelYourEntry", 460, 114, 67, 73, frameA},
        {"labelChebMessages", 534, 114, 85, 63, frameA},
        {"map", 88, 18, 767, 467, QString()},
        {"label", 4, 154, 75, 109, "font-weight: bold;"},
        {"labelTimeyTim", 100, 72, 93, 21, frameA},
        {"labelHinHin", 636, 73, 44, 22, frameA},
        {"label_2", 864, 154, 81, 109, "\nfont: 12pt \"MS Shell Dlg 2\";\n\nfont-weight: bold;"},
        {"labelGames_2", 354, 20, 127, 81, frameA},
        {"labelGames_3", 492, 20, 135, 81, frameA},
        {"keyShape", 788, 34, 63, 57, frameA},
        {"labelGames_4", 634, 20, 85, 81, frameA},
        {"everything", 88, 172, 91, 41, frameB},
        {"numberLine", 88, 318, 91, 41, frameB},
        {"various", 88, 266, 91, 41, frameB},
        {"consonants", 88, 218, 91, 41, frameB},
        {"reverse", 210, 58, 42, 37, frameA},
        {"random", 252, 58, 42, 37, frameA},
        {"forward", 294, 58, 42, 37, frameA},
        {"catManDo", 786, 272, 71, 71, frameA},
        {"keyboard", 176, 278, 589, 163, frameA},
        {"consonants_2", 210, 194, 480, 22, frameB},
        {"various_2", 210, 214, 480, 22, frameB},
        {"numberLine_2", 176, 236, 545, 41, frameB},
        {"hideNonVitals", 716, 459, 46, 27, frameA},
        {"labelHinHin_2", 680, 73, 38, 22, frameA},
        {"labelLettersDisplayed_2", 718, 204, 138, 49, frameA},
    };
}

// The help text of each frame (the two frames of one entry share it).
QString helpOf(const QString &frame)
{
    // Keyed by frame object name and built once, on the first call. Texts are compared exactly
    // against the display, so spelling, spacing and tags must match what the window shows. Labels
    // with no entry, such as mgDisplay, label and label_2, give an empty string.
    static const QHash<QString, QString> texts = {
        {"hideNonVitals", "<b>Hide Non-Vitals </b><br>Hides and Shows the non-vital parts of the "
                          "screen for easier playing."},
        {"catManDo", "<b>A Key's Map </b><br>Displays how to access a characer on the "
                     "keyboard;<br>which other, if any, key is required."},
        {"labelGames", "<b>First step in starting the tutorials.</b><br>Select a tutorial from "
                       "below, left with the arrows pointing below them.<br>Default is Forward + "
                       "Everything !!<br>"},
        {"labelGames_2", "<b>Second step in starting the tutorials.</b><br>Start and stop buttons"},
        {"labelGames_3",
         "<b> Third step (optional)</b><br>Select a difficulty setting. Default is soft."},
        {"labelGames_4", "<b>Fourth step (optional)</b><br>If character cannot be located, use "
                         "either method to locate the character."},
        {"keyboard", "<b>Keyboard</b><br>Keyboard reflects what the user strikes on their own "
                     "computer.<br>Mousing over a key will cause all the characters attached to "
                     "that key<br>to light up in red on both the Ruduzor Alphabet Bar and the "
                     "keyboard.<br>Colors can be changed using the Advanced Options.<br>"},
        {"advancedKeyboardOptions",
         QString::fromUtf8("<b>Advanced Options</b><br>Opens a new display with options on "
                           "changing the keyboard\u2019s colors, fonts how to include "
                           "images,<br>keypress audio, and a few games.")},
        {"consonants",
         "<b>Uppercase</b><br>Uppercase letters.<Br>Requires either of the Shift keys<br>"},
        {"various", "<b>Lowercase</b><br>Lowercase letters."},
        {"numberLine", "<b>Number Line Plus+</b><br>First is normal, then those requiring the "
                       "Shift key.<br>Then are the four special charcters located on the "
                       "keyboard below."},
        {"everything", "<b>Everything !!</b><br>Lowercase, Uppercase, then Numer Line.<br>"},
        {"keyShape", "<b>Key Shape</b><br>Changes the shape of the Keys from square to circle."},
        {"reverse", "<b>Reverse</b><br>Runs the tutorials in reverse order.<br>Click the buttons "
                    "under the tutorial / games below to the left. "},
        {"random", "<b>Random</b><br>Runs the tutorials in a random order. Stops at 200 correct "
                   "entries.<br>Click the buttons under the tutorial / games below to the left."},
        {"forward", "<b>Forward</b><br>Runs the tutorials in forward order.<br>Click the buttons "
                    "under the tutorial / games below to the left."},
        {"labelAnimation", "<b>Animation On/Off</b><br>Turns on or off the animated Ruduzor "
                           "Alphabet Bar while selecting which tutorial / game to play."},
        {"labelCurrentGame",
         "<b>Current Game</b><br>Displays the current game selection. Direction is on top, and "
         "under this is the type of keys <br>to be played. Below this is the range of the keys "
         "in a graphical representation. "},
        {"labelTimeyTim", "<b>Timer </b><br>When the <b>Start</b> button is pressed with the "
                          "mouse, the timer will begin. This can be turned off<br>at any time if "
                          "it is found to be distracting."},
        {"labelCorrect45", "<b>Correct </b><br>Displays the number of correct entries."},
        {"labelIncorrect45", "<b>Incorrect </b><br>Displays the number of incorrect entries."},
        {"labelLettersDisplayed",
         "<b> Letters Displayed </b><br>To make the games easier (or more difficult), the "
         "letters on the on-screen keyboard <br>can be changed to display the international "
         "text, and / or the Ruduzor:<br>1. Uppercase and lowercase, 2. Uppercase, <br>3. "
         "Lowercase, or 4. None "},
        {"labelLettersDisplayed_2", "<b> Keypress Color Timer</b><br>Determines how long the "
                                    "pressed key will change colors."},
        {"labelDifficulityStrict",
         "<b>Strict Difficulty </b><br>Upon pressing <b>any</b> key, that entry is made into "
         "the game. So the player needs to be careful which <br>key is pressed. There is no "
         "changing the mind."},
        {"labelDifficulitySoft",
         "<b>Soft Difficulty </b><br>Make a selection with the computer's keyboard, and then "
         "press the <b>Space Bar</b> with thumb(s)<br>to enter the selection for judging. Before "
         "the <b>Space Bar</b> is pressed, if the incorrect key<br>is pressed, the player can "
         "change their selection at any time."},
        {"labelArrowInsLeft", "<b>Keyboard Arrow (left) </b><br>Instructions describing a key "
                              "press. <br>Click arrow above to hide or show them."},
        {"labelArrowInsRight", "<b>Mouse Arrow (right)</b><br>Instructions describing a "
                               "mouseover<br>Click arrow above to hide or show them."},
        {"labelQuit", "<b>Quit  </b><br>Terminates the game. Closes all windows. "},
        {"labelHelp", "<b>Help  </b><br>Will display the main menu again in a separate window."},
        {"labelMatchThis", "<b>Match This </b><br>The letter or character displayed from the "
                           "computer to be matched from the player's <br>computer keyboard."},
        {"labelYourEntry", "<b>Your Entry </b><br>The letter or character entered by the user "
                           "using Linetheir computer's<br>keyboard. This will only be activated "
                           "once the <b>Start</b> button has been pressed."},
        {"labelHinHin", "<b>Lines </b><br>Displays a horizontal and vertical line intersecting "
                        "at the letter to be found.<Br>These lines can be above or below the "
                        "keyboard. <br>Both lines can have their color changed."},
        {"labelHinHin_2", "<b>Options </b><br>Opens the options for Lines.<br>Color Madness and "
                          "a line position selection are available."},
        {"labelStart",
         QString::fromUtf8("<b>Start  </b><br>Starts the game and clear any previous scores. "
                           "<br>Deactivates the Ruduzor Alphabet Bar\u2019s Animation On/ Off "
                           "buttons. ")},
        {"labelStop", QString::fromUtf8("<b>Stop  </b><br>Stops the game and "
                                        "timer.<br>Reactivates the Ruduzor Alphabet Bar\u2019s "
                                        "Animation On/ Off buttons. ")},
        {"labelCheb", "<b>Virtural Instructor  </b><br>Gives various messages throughout the "
                      "tutorial / game."},
        {"labelChebMessages", "<b>Messages</b><br>Message center from the Virtural Instructor."},
        {"labelGoldenHighlight",
         "<b>Highlight</b><br>Highlights the current letter's background to be matched with the "
         "color gold on the <br>on-screen keyboard. Can be changed under Advanced Options -> "
         "Color Madness.<br>This can be used for beginners, as it is easier to find the golden "
         "colored key on the player's<br>computer keyboard."},
    };
    // A tutorial selector and its Alphabet Bar rows share one text.
    static const QHash<QString, QString> sharedWith = {
        {"consonants_2", "consonants"}, {"various_2", "various"}, {"numberLine_2", "numberLine"}};
    // The lookup takes two steps. sharedWith turns a second frame into its partner, and any other
    // name passes through unchanged. For example, "various_2" becomes "various", which gives the
    // Lowercase text, while "label" stays "label" and gives an empty QString.
    return texts.value(sharedWith.value(frame, frame));
}

// Points of the page where each frame is the uppermost, and the strips where
// frames overlap; a point outside every frame belongs to the picture.
struct PagePoint
{
    // row names the QtTest data row, x and y are in tab_5 coordinates, and on is the objectName
    // that childAt must return there.
    const char *row;
    int x, y;
    const char *on;
};
// childAt returns the uppermost visible child, so the overlap points pin down finalStacking. For
// example, (413, 70) lies in both labelStart (x 366 to 414) and labelStop (x 412 to 464);
// labelStop is later in finalStacking, so it wins. "row 277" lies between numberLine_2 (y 236 to
// 276) and keyboard (from y 278), so only the picture is there.
const PagePoint pagePoints[] = {
    {"labelGames beside its buttons", 336, 60, "labelGames"},
    {"labelGames_2 above its buttons", 417, 40, "labelGames_2"},
    {"labelGames_3 beside its buttons", 559, 60, "labelGames_3"},
    {"labelGames_4 below its buttons", 641, 98, "labelGames_4"},
    {"labelCorrect45", 116, 128, "labelCorrect45"},
    {"advancedKeyboardOptions", 754, 65, "advancedKeyboardOptions"},
    {"labelLettersDisplayed", 787, 149, "labelLettersDisplayed"},
    {"labelAnimation", 338, 162, "labelAnimation"},
    {"labelMatchThis", 413, 150, "labelMatchThis"},
    {"labelCheb", 670, 145, "labelCheb"},
    {"labelArrowInsRight", 819, 401, "labelArrowInsRight"},
    {"labelArrowInsLeft", 127, 409, "labelArrowInsLeft"},
    {"labelQuit", 103, 472, "labelQuit"},
    {"labelHelp", 823, 472, "labelHelp"},
    {"labelCurrentGame", 258, 152, "labelCurrentGame"},
    {"labelIncorrect45", 176, 128, "labelIncorrect45"},
    {"labelYourEntry", 493, 150, "labelYourEntry"},
    {"labelChebMessages", 576, 145, "labelChebMessages"},
    {"labelTimeyTim", 146, 82, "labelTimeyTim"},
    {"keyShape", 819, 62, "keyShape"},
    {"everything", 133, 192, "everything"},
    {"keyboard", 470, 359, "keyboard"},
    {"hideNonVitals", 739, 472, "hideNonVitals"},
    {"labelHinHin_2", 699, 84, "labelHinHin_2"},
    {"labelLettersDisplayed_2", 787, 228, "labelLettersDisplayed_2"},
    {"labelStart", 390, 78, "labelStart"},
    {"labelStop", 438, 78, "labelStop"},
    {"labelHinHin", 658, 84, "labelHinHin"},
    {"labelGoldenHighlight", 678, 65, "labelGoldenHighlight"},
    {"reverse", 231, 76, "reverse"},
    {"random", 273, 76, "random"},
    {"forward", 315, 76, "forward"},
    {"labelDifficulitySoft", 587, 31, "labelDifficulitySoft"},
    {"labelDifficulityStrict", 587, 49, "labelDifficulityStrict"},
    {"catManDo", 821, 307, "catManDo"},
    {"various", 133, 286, "various"},
    {"various_2", 450, 225, "various_2"},
    {"consonants", 133, 238, "consonants"},
    {"consonants_2", 450, 205, "consonants_2"},
    {"numberLine", 133, 338, "numberLine"},
    {"numberLine_2", 448, 256, "numberLine_2"},
    // The strips where two or three frames overlap.
    {"strip step 4 box / letters", 718, 97, "labelLettersDisplayed"},
    {"strip keyboard / various", 177, 290, "various"},
    {"strip keyboard / numberLine", 177, 330, "numberLine"},
    {"strip consonants / numberLine_2", 177, 245, "numberLine_2"},
    {"strip various / numberLine_2", 177, 270, "numberLine_2"},
    {"strip capitals / small letters y 214", 400, 214, "consonants_2"},
    {"strip capitals / small letters y 215", 400, 215, "consonants_2"},
    {"strip capitals / animation", 340, 194, "consonants_2"},
    {"strip capitals / current game", 250, 195, "consonants_2"},
    {"strip capitals / current game / animation", 306, 194, "consonants_2"},
    {"strip number rows / keypress timer", 719, 240, "numberLine_2"},
    {"strip animation / current game", 306, 160, "labelCurrentGame"},
    {"strip letters / keypress timer", 780, 204, "labelLettersDisplayed_2"},
    {"strip letters / instructor", 719, 150, "labelCheb"},
    {"strip soft / strict y 38", 580, 38, "labelDifficulityStrict"},
    {"strip soft / strict y 41", 580, 41, "labelDifficulityStrict"},
    {"strip lines / highlight", 660, 74, "labelGoldenHighlight"},
    {"strip options / highlight", 700, 75, "labelGoldenHighlight"},
    {"strip start / stop", 413, 70, "labelStop"},
    // Reaching past the picture's edge.
    {"letters past the right edge", 855, 200, "labelLettersDisplayed"},
    {"key map past the right edge", 856, 300, "catManDo"},
    {"right note past the right edge", 856, 400, "labelArrowInsRight"},
    {"help below the picture", 800, 485, "labelHelp"},
    {"hide below the picture", 740, 485, "hideNonVitals"},
    // The picture alone.
    {"row 277 at x 179", 179, 277, "map"},
    {"row 277 in the middle", 500, 277, "map"},
    {"row 277 at x 764", 764, 277, "map"},
    {"the Spacebar", 460, 462, "map"},
};

// The Map page's labels from bottom to top, as children() lists them. The order differs from
// mapLabels(), and childAt and every click depend on this order. map comes first, so every frame
// lies above the picture.
const QStringList finalStacking = {
    "map", "labelGames", "labelGames_2", "labelGames_3", "labelGames_4", "mgDisplay",
    "labelCorrect45", "advancedKeyboardOptions", "labelLettersDisplayed", "labelAnimation",
    "labelMatchThis", "labelCheb", "labelArrowInsRight", "labelArrowInsLeft", "labelQuit",
    "labelHelp", "labelCurrentGame", "labelIncorrect45", "labelYourEntry", "labelChebMessages",
    "label", "labelTimeyTim", "label_2", "keyShape", "everything", "keyboard", "hideNonVitals",
    "labelHinHin_2", "labelLettersDisplayed_2", "labelStart", "labelStop", "labelHinHin",
    "labelGoldenHighlight", "reverse", "random", "forward", "labelDifficulitySoft",
    "labelDifficulityStrict", "catManDo", "various", "various_2", "consonants", "consonants_2",
    "numberLine", "numberLine_2"};

// The document's text with its no-break spaces; paragraph and line breaks
// read as \n.
QString bodyText(QTextDocument *doc)
{
    // toRawText keeps no-break spaces (U+00A0), which toPlainText would turn into plain spaces.
    // documentPhrases matches phrases built from U+00A0, so the raw text is needed.
    QString text = doc->toRawText();
    // Block boundaries come out as U+2029 and line breaks inside a block as U+2028. Both become
    // '\n', so one expected phrase can cross either kind of break.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

// Holds one instructions window in win. init makes the window and cleanup deletes it, except
// across the rows of pointsHitTheUppermostFrame, which share one.
class tst_instructions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Deletes whatever window cleanup left alive, which happens after the last passing row of the
    // shared test function.
    void cleanupTestCase()
    {
        delete win;
        win = nullptr;
    }

    void windowFrame();
    void pagesAreBuiltOnFirstShow();
    void closingOnlyHides();
    void setupUiKeepsAName();
    void form();
    void titlesStayWithTheirPages();
    void mapLabels();
    // Each _data slot fills the rows, and QtTest then runs the same-named slot once per row, with
    // init and cleanup around every row.
    void pointsHitTheUppermostFrame_data();
    void pointsHitTheUppermostFrame();
    void leftClickShowsTheFramesHelp_data();
    void leftClickShowsTheFramesHelp();
    void otherClicksKeepTheText_data();
    void otherClicksKeepTheText();
    void textOutlivesTabsAndHiding();
    void onlyTheCausingButtonCounts();
    void framesLieOnTheirParts_data();
    void framesLieOnTheirParts();
    void documents_data();
    void documents();
    void documentPhrases();
    void headingsAreMarked_data();
    void headingsAreMarked();

private:
    // Moves the pointer onto a point of the Map page and clicks there, as a
    // user does: the press goes to the widget at the point.
    void clickMap(const QPoint &at, Qt::MouseButton button = Qt::LeftButton,
                  bool doubleClick = false);

    // Owned by the test and made with no parent, so it is a top-level window. It is deleted in
    // init, cleanup or cleanupTestCase, whichever comes first.
    instructions *win = nullptr;
    // QByteArray compared against the C string from QTest::currentTestFunction(); == compares the
    // contents, not the pointers.
    QByteArray winMadeFor; // the test function the window was made for
};

void tst_instructions::initTestCase()
{
    // Runs once, before the first init, so it precedes the making of every window.
    initPelmoraResources();
}

// A new window for each test, but one for all the rows of
// pointsHitTheUppermostFrame, which only read which frame lies at a point:
// made for the first row, and again after a failed one. (A click's rows take
// a window each: on one window shared, some clicks were answered with the help
// of the frame a row before had clicked.)
static bool rowsShareTheWindow()
{
    // Only this test function shares a window. Every other function, the click tests included,
    // gets a fresh window per row.
    return qstrcmp(QTest::currentTestFunction(), "pointsHitTheUppermostFrame") == 0;
}

void tst_instructions::init()
{
    // Reuse happens only when a window exists and was made for this same function, which is the
    // case only after a passing shared row. After a failed row, cleanup has already set win to
    // null.
    if (win && winMadeFor == QTest::currentTestFunction())
        return;
    // Deleting a null pointer does nothing, so the first call and calls after cleanup need no
    // check.
    delete win;
    // Constructing does not show the window (windowFrame checks isHidden), and the form's pages
    // appear only on the first show, so each test shows the window itself.
    win = new instructions(nullptr);
    winMadeFor = QTest::currentTestFunction();
}

void tst_instructions::cleanup()
{
    // currentTestFailed refers to the row just run. A failing shared row drops its window, so the
    // next row starts clean.
    if (rowsShareTheWindow() && !QTest::currentTestFailed())
        return;
    delete win;
    win = nullptr;
}

void tst_instructions::clickMap(const QPoint &at, Qt::MouseButton button, bool doubleClick)
{
    // tab_5 is the Map page, and every point passed in is in its coordinates. tab_5 exists only
    // after the window has been shown.
    QWidget *page = win->ui->tab_5;
    // The pointer is moved before the click, so the page has seen the pointer over the point
    // before the press arrives.
    QTest::mouseMove(page, at);
    // This picks the same uppermost child that pointsHitTheUppermostFrame checks, so the press
    // lands on the frame the user sees on top.
    QWidget *target = page->childAt(at);
    // A point on no label, such as (40, 560) in the empty margin, sends the press to the page
    // itself.
    if (!target)
        target = page;
    // QTest mouse functions take a position local to the receiving widget. For example, (273, 76)
    // on "random" at (252, 58) becomes (21, 18).
    const QPoint local = target->mapFrom(page, at);
    if (doubleClick)
        QTest::mouseDClick(target, button, Qt::NoModifier, local);
    else
        QTest::mouseClick(target, button, Qt::NoModifier, local);
}

void tst_instructions::windowFrame()
{
    // A freshly constructed window has not been shown.
    QVERIFY(win->isHidden());
    QCOMPARE(win->objectName(), QStringLiteral("instructions"));
    QCOMPARE(win->windowTitle(), QStringLiteral("Instructions"));
    // Size, minimum and maximum are all 948 by 687, so the window cannot be resized.
    QCOMPARE(win->size(), QSize(948, 687));
    QCOMPARE(win->minimumSize(), QSize(948, 687));
    QCOMPARE(win->maximumSize(), QSize(948, 687));
    // The outer frame, not just the client area, is centred on the primary screen's available
    // geometry.
    QCOMPARE(win->frameGeometry().center(),
             QGuiApplication::primaryScreen()->availableGeometry().center());
    QCOMPARE(win->metaObject()->className(), "instructions");
    // An equal method count means the class adds no signals, slots or invokable methods beyond
    // QMainWindow's.
    QCOMPARE(win->metaObject()->methodCount(), QMainWindow::staticMetaObject.methodCount());
    QCOMPARE(win->ui->mgExitButton->text(), QStringLiteral("Close Window"));
    QCOMPARE(win->ui->mgExitButton->geometry(), QRect(416, 646, 120, 31));
    QCOMPARE(win->ui->mgExitButton->styleSheet(), QStringLiteral("font: 10pt \"MS Shell Dlg 2\";"));
}

void tst_instructions::pagesAreBuiltOnFirstShow()
{
    // Before the first show, the form has no contents and no QTabWidget exists anywhere under the
    // window.
    QVERIFY(!win->ui->hasContents());
    QVERIFY(!win->findChild<QTabWidget *>());
    win->show();
    QVERIFY(win->ui->hasContents());
    // Once shown, the tab widget is found by name under the window and is the same object the form
    // points to.
    QTabWidget *tabs = win->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs, win->ui->tabWidget);
    QVERIFY(tabs->isVisible());
    QVERIFY(win->ui->map->isVisible());
    // The help display starts empty.
    QCOMPARE(win->ui->mgDisplay->text(), QString());
    // A second showing builds nothing again.
    QLabel *display = win->ui->mgDisplay;
    win->hide();
    win->show();
    QCOMPARE(win->ui->mgDisplay, display);
    // A rebuild would leave two tab widgets under the window; exactly one must exist.
    QCOMPARE(win->findChildren<QTabWidget *>().size(), 1);
}

void tst_instructions::closingOnlyHides()
{
    // An arbitrary screen position, set after showing so that it applies to the visible window.
    const QPoint where(31, 47);
    win->show();
    win->move(where);
    // QPointer becomes null if the label is destroyed, so the check after close proves that close
    // left the form alive.
    QPointer<QLabel> display = win->ui->mgDisplay;
    // close returns true when the close is accepted; the window ends hidden but keeps its
    // position.
    QVERIFY(win->close());
    QVERIFY(win->isHidden());
    QVERIFY(display);
    win->show();
    QCOMPARE(win->pos(), where);
}

void tst_instructions::setupUiKeepsAName()
{
    // Calls setupUi directly on a plain QMainWindow. A name set beforehand is kept, and setupUi by
    // itself builds all five tabs.
    QMainWindow named;
    named.setObjectName(QStringLiteral("kept"));
    Ui_instructions formA;
    formA.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("kept"));
    QCOMPARE(formA.tabWidget->count(), 5);

    // With no name set, setupUi gives the window the name "instructions" and the 948 by 687 size.
    QMainWindow unnamed;
    Ui_instructions formB;
    formB.setupUi(&unnamed);
    QCOMPARE(unnamed.objectName(), QStringLiteral("instructions"));
    QCOMPARE(unnamed.size(), QSize(948, 687));
}

void tst_instructions::form()
{
    win->show();
    const Ui_instructions *ui = win->ui;
    QTabWidget *tabs = ui->tabWidget;
    // The geometry is compared exactly as the form sets it, in the central widget's coordinates.
    QCOMPARE(tabs->geometry(), QRect(2, 4, 957, 629));
    QCOMPARE(tabs->styleSheet(),
             QStringLiteral("font: 12pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);\n\n\n\n\n "));
    // The tab widget takes no focus and shows its actions as the context menu. The user can move
    // tabs but not close them.
    QCOMPARE(tabs->focusPolicy(), Qt::NoFocus);
    QCOMPARE(tabs->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(tabs->documentMode());
    QVERIFY(tabs->isMovable());
    QVERIFY(!tabs->tabsClosable());
    QVERIFY(tabs->usesScrollButtons());
    QCOMPARE(tabs->tabPosition(), QTabWidget::North);
    QCOMPARE(tabs->count(), 5);
    // The window opens on the first tab, which is the Map page, tab_5.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->currentWidget(), ui->tab_5);

    // Titles and pages are paired by index; tab_5, despite its name, is the first page.
    const QStringList titles = {"Map", "Starting the Game", "Buttons", "Virtual Instructor",
                                "After the Game"};
    const QList<QWidget *> pages = {ui->tab_5, ui->tab, ui->tab_2, ui->tab_4, ui->tab_6};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(tabs->widget(i), pages.at(i));
        QCOMPARE(tabs->tabText(i), titles.at(i));
    }

    const QString textStyle =
        QStringLiteral("border-color: transparent;\nborder-style: solid;\nborder-width:1px;");
    // Each text widget is paired with its expected height. Entry i sits on page i + 1, because
    // page 0 is the Map.
    const QList<QPair<QTextEdit *, int>> texts = {
        {ui->textEdit_2, 581}, {ui->textEdit, 565}, {ui->textBrowser_4, 565}, {ui->textEdit_5, 565}};
    for (int i = 0; i < texts.size(); ++i) {
        QTextEdit *text = texts.at(i).first;
        QCOMPARE(text->parentWidget(), pages.at(i + 1));
        QCOMPARE(text->geometry(), QRect(52, 2, 858, texts.at(i).second));
        QCOMPARE(text->styleSheet(), textStyle);
        QVERIFY(text->isReadOnly());
        // Typing changes nothing.
        const QString before = text->toHtml();
        QTest::keyClicks(text, QStringLiteral("xyz"));
        QCOMPARE(text->toHtml(), before);
    }
    // textBrowser_4 is reached through a QTextEdit pointer but is a QTextBrowser object.
    QCOMPARE(ui->textBrowser_4->metaObject()->className(), "QTextBrowser");
}

void tst_instructions::titlesStayWithTheirPages()
{
    win->show();
    QTabWidget *tabs = win->ui->tabWidget;
    // Moving tab 0 to 3 gives tab, tab_2, tab_4, tab_5, tab_6. Moving tab 4 to 1 then gives tab,
    // tab_6, tab_2, tab_4, tab_5, so the Map ends at index 4.
    tabs->tabBar()->moveTab(0, 3);
    tabs->tabBar()->moveTab(4, 1);
    const QList<QPair<QWidget *, QString>> pages = {{win->ui->tab_5, "Map"},
                                                    {win->ui->tab, "Starting the Game"},
                                                    {win->ui->tab_2, "Buttons"},
                                                    {win->ui->tab_4, "Virtual Instructor"},
                                                    {win->ui->tab_6, "After the Game"}};
    // Proves that the moves took effect before titles are checked by page rather than by index.
    QVERIFY(tabs->indexOf(win->ui->tab_5) != 0);
    for (const auto &page : pages)
        QCOMPARE(tabs->tabText(tabs->indexOf(page.first)), page.second);
    // Hiding and showing again keeps the user's order.
    const int mapIndex = tabs->indexOf(win->ui->tab_5);
    // Hide and show must not rebuild or reorder the tabs.
    win->hide();
    win->show();
    QCOMPARE(tabs->indexOf(win->ui->tab_5), mapIndex);
}

void tst_instructions::mapLabels()
{
    win->show();
    QWidget *page = win->ui->tab_5;
    const QList<Expected> expected = ::mapLabels();
    // Only labels placed directly on the page count. The 45 must equal the number of entries in
    // mapLabels().
    QCOMPARE(page->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).size(), 45);
    for (const Expected &e : expected) {
        // The global mapLabels() list is reached through :: because the member slot of the same
        // name hides it.
        auto *l = page->findChild<QLabel *>(QLatin1String(e.name), Qt::FindDirectChildrenOnly);
        QVERIFY2(l, e.name);
        QCOMPARE(l->geometry(), QRect(e.x, e.y, e.w, e.h));
        QCOMPARE(l->styleSheet(), e.style);
        // Only the two side captions carry text; every frame and the picture label have none.
        if (l != win->ui->label && l != win->ui->label_2)
            QVERIFY2(l->text().isEmpty(), e.name);
    }
    QCOMPARE(win->ui->label->text(), QStringLiteral("Click\n\n  Black\n\n    Frame"));
    QCOMPARE(win->ui->label_2->text(), QStringLiteral("   Details\n\n  Given  \n\nBelow"));
    // Help text is anchored at the top left and is not wrapped.
    QCOMPARE(win->ui->mgDisplay->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(!win->ui->mgDisplay->wordWrap());

    // The picture survives the empty text and fills its label at 1:1.
    const QPixmap picture = win->ui->map->pixmap(Qt::ReturnByValue);
    QVERIFY(!picture.isNull());
    // The picture's size equals the map label's 767 by 467, so scaled contents draw it at 1:1.
    QCOMPARE(picture.size(), QSize(767, 467));
    QVERIFY(win->ui->map->hasScaledContents());

    // Bottom to top.
    QStringList stacking;
    // children() lists widgets in stacking order, bottom to top; raise() and lower() reorder this
    // list, which is why it can differ from mapLabels().
    for (QObject *child : page->children())
        if (auto *l = qobject_cast<QLabel *>(child))
            stacking << l->objectName();
    QCOMPARE(stacking, finalStacking);
}

void tst_instructions::pointsHitTheUppermostFrame_data()
{
    // leftClickShowsTheFramesHelp reuses this function, so both tests run over the same rows.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("on");
    for (const PagePoint &p : pagePoints)
        QTest::newRow(p.row) << QPoint(p.x, p.y) << QString::fromLatin1(p.on);
}

void tst_instructions::pointsHitTheUppermostFrame()
{
    QFETCH(QPoint, at);
    QFETCH(QString, on);
    // Showing comes before reading tab_5, because the form is built on the first show. On the
    // shared window's later rows, show does nothing.
    win->show();
    // childAt skips hidden widgets and returns the uppermost one at the point.
    QWidget *hit = win->ui->tab_5->childAt(at);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), on);
}

void tst_instructions::leftClickShowsTheFramesHelp_data()
{
    pointsHitTheUppermostFrame_data();
}

void tst_instructions::leftClickShowsTheFramesHelp()
{
    QFETCH(QPoint, at);
    QFETCH(QString, on);
    win->show();
    // Waits until the window is mapped, so that clicks are delivered. The function returns false
    // if the wait times out.
    QVERIFY(QTest::qWaitForWindowExposed(win));
    const QString before = QStringLiteral("before");
    // A sentinel: a click on the bare picture must leave it in place, while a click on any frame
    // must replace it with that frame's help.
    win->ui->mgDisplay->setText(before);

    clickMap(at);
    // For example, on the "strip start / stop" row the expected text is helpOf("labelStop"). On
    // the picture rows, the display must still read "before".
    const QString expected = on == QLatin1String("map") ? before : helpOf(on);
    // A frame missing from helpOf fails here instead of being compared against an empty text.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(win->ui->mgDisplay->text(), expected);

    // A double click answers the same.
    win->ui->mgDisplay->setText(before);
    clickMap(at, Qt::LeftButton, true);
    QCOMPARE(win->ui->mgDisplay->text(), expected);
}

void tst_instructions::otherClicksKeepTheText_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("button");
    // The rows are non-left buttons on frames, plus left clicks where no help frame lies: the bare
    // picture, the two captions, mgDisplay itself, and the empty margin.
    QTest::newRow("right on the keyboard") << QPoint(470, 359) << int(Qt::RightButton);
    QTest::newRow("middle on Reverse") << QPoint(231, 76) << int(Qt::MiddleButton);
    QTest::newRow("right on the capitals") << QPoint(450, 205) << int(Qt::RightButton);
    QTest::newRow("left on the picture") << QPoint(500, 277) << int(Qt::LeftButton);
    QTest::newRow("left on the left caption") << QPoint(30, 200) << int(Qt::LeftButton);
    QTest::newRow("left on the right caption") << QPoint(900, 200) << int(Qt::LeftButton);
    QTest::newRow("left on the help display") << QPoint(400, 540) << int(Qt::LeftButton);
    QTest::newRow("left on the empty margin") << QPoint(40, 560) << int(Qt::LeftButton);
}

void tst_instructions::otherClicksKeepTheText()
{
    QFETCH(QPoint, at);
    QFETCH(int, button);
    win->show();
    QVERIFY(QTest::qWaitForWindowExposed(win));
    // Puts a known help text on the display first, so that a text kept and a text cleared can be
    // told apart.
    clickMap(QPoint(133, 192)); // Everything !!
    const QString shown = helpOf(QStringLiteral("everything"));
    QCOMPARE(win->ui->mgDisplay->text(), shown);
    clickMap(at, Qt::MouseButton(button));
    QCOMPARE(win->ui->mgDisplay->text(), shown);
}

void tst_instructions::textOutlivesTabsAndHiding()
{
    win->show();
    QVERIFY(QTest::qWaitForWindowExposed(win));
    // A new window's display starts empty.
    QCOMPARE(win->ui->mgDisplay->text(), QString());
    clickMap(QPoint(470, 359));
    const QString keyboardHelp = helpOf(QStringLiteral("keyboard"));
    QCOMPARE(win->ui->mgDisplay->text(), keyboardHelp);

    // Index 2 is the Buttons page, because this new window keeps the original tab order.
    win->ui->tabWidget->setCurrentIndex(2);
    // A press on the window while another page shows reaches no frame.
    QTest::mouseClick(win->ui->tabWidget, Qt::LeftButton, Qt::NoModifier, QPoint(470, 400));
    win->ui->tabWidget->setCurrentIndex(0);
    win->hide();
    win->show();
    // The help text is kept across the page switch and across hide and show.
    QCOMPARE(win->ui->mgDisplay->text(), keyboardHelp);
}

// Held modifiers and buttons make no difference: what counts is the button
// that caused the press.
void tst_instructions::onlyTheCausingButtonCounts()
{
    win->show();
    QVERIFY(QTest::qWaitForWindowExposed(win));
    QWidget *page = win->ui->tab_5;
    const QPoint onRandom(273, 76);
    QTest::mouseMove(page, onRandom);
    // This gives the "random" label at (252, 58); the local point (5, 5) lies inside its 42 by 37
    // rect.
    QWidget *target = page->childAt(onRandom);

    // Shift and Control held down must not stop the left click from showing the help.
    QTest::mouseClick(target, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(5, 5));
    QCOMPARE(win->ui->mgDisplay->text(), helpOf(QStringLiteral("random")));

    win->ui->mgDisplay->clear();
    // The event is built by hand, because QTest cannot hold one button while pressing another. The
    // caused button is left; the buttons state also includes right.
    QMouseEvent leftWithRightHeld(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton,
                                  Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    // sendEvent delivers the press synchronously, so the display can be read right after.
    QApplication::sendEvent(target, &leftWithRightHeld);
    QCOMPARE(win->ui->mgDisplay->text(), helpOf(QStringLiteral("random")));

    win->ui->mgDisplay->clear();
    QMouseEvent rightWithLeftHeld(QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton,
                                  Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(target, &rightWithLeftHeld);
    // When right is the button that caused the press, nothing is shown, even though left is held.
    // The display stays as cleared.
    QCOMPARE(win->ui->mgDisplay->text(), QString());
}

// Each frame of the map lies where the picture, the main window reduced by
// 767/1211 across and 467/695 down, shows the part it explains.
void tst_instructions::framesLieOnTheirParts_data()
{
    // Each row pairs a Map frame with the object name of the main window widget it describes.
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("part");
    const QList<QPair<const char *, const char *>> pairs = {
        {"labelCorrect45", "labelCorrect"},
        {"labelIncorrect45", "labelIncorrect"},
        {"labelTimeyTim", "on"},
        {"reverse", "pbReverseVowels_2"},
        {"random", "pbRandomVowels_2"},
        {"forward", "pbForwardVowels_2"},
        {"labelStart", "start"},
        {"labelStop", "stop"},
        {"labelDifficulitySoft", "soft"},
        {"labelDifficulityStrict", "strict"},
        {"labelGoldenHighlight", "goldenHighlight"},
        {"labelHinHin", "lineHighlight"},
        {"labelHinHin_2", "lineHighOptions"},
        {"labelGames_2", "startGame"},
        {"labelGames_3", "startGame_2"},
        {"labelGames_4", "startGame_3"},
        {"labelCurrentGame", "currentGame"},
        {"labelAnimation", "startGame_4"},
        {"labelMatchThis", "leMatch"},
        {"labelYourEntry", "leUser"},
        {"labelCheb", "piclabel1"},
        {"everything", "rEverything"},
        {"consonants", "rUppercase"},
        {"various", "rLowercase"},
        {"numberLine", "rNumberLinePlus"},
        {"keyboard", "bg1"},
        {"labelArrowInsLeft", "labelInstructionsLeft"},
        {"labelQuit", "pbQuit"},
        {"labelHelp", "helpButton"},
        {"hideNonVitals", "hideNonVitals"},
        {"labelArrowInsRight", "labelInstructionsRight"},
        {"keyShape", "keyShape"},
    };
    // Rows are named after the frame, so a failure names the frame whose position is off.
    for (const auto &p : pairs)
        QTest::newRow(p.first) << QString::fromLatin1(p.first) << QString::fromLatin1(p.second);
}

void tst_instructions::framesLieOnTheirParts()
{
    QFETCH(QString, frame);
    QFETCH(QString, part);
    // A pelmora window is made but not shown; its widget positions come straight from its form.
    pelmora main;
    // findChild searches recursively by objectName, so the part may sit anywhere under the main
    // window.
    QWidget *widget = main.findChild<QWidget *>(part);
    QVERIFY2(widget, qPrintable(part));
    // The part's centre is taken in main window coordinates, the same space the picture shrinks.
    const QPoint centre = widget->mapTo(&main, widget->rect().center());
    // The scaled point is offset by the picture's position (88, 18). For example, a centre at
    // (600, 350) gives 88 + qRound(380.02) = 468 and 18 + qRound(235.18) = 253.
    const QPoint onPage(88 + qRound(centre.x() * 767.0 / 1211.0),
                        18 + qRound(centre.y() * 467.0 / 695.0));
    win->show();
    QLabel *hotspot = win->ui->tab_5->findChild<QLabel *>(frame);
    QVERIFY(hotspot);
    // contains() tests the label's geometry, which is also in page coordinates, so the centre must
    // fall inside the frame.
    QVERIFY2(hotspot->geometry().contains(onPage),
             qPrintable(QStringLiteral("%1 at %2, %3 lies outside %4")
                            .arg(part)
                            .arg(onPage.x())
                            .arg(onPage.y())
                            .arg(frame)));
}

void tst_instructions::documents_data()
{
    // The page is an index into tabWidget; blocks is the expected block count; pictures are the
    // image names in document order.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QStringList>("pictures");
    // Every picture is named under this resource prefix.
    const QString p = QStringLiteral(":/new/prefix1/");
    QTest::newRow("Starting the Game")
        << 1 << 68
        << QStringList{p + "start1.png",     p + "start2.png",   p + "start3.png",
                       p + "cantFindIt.png", p + "gamePlay.png", p + "scoreboard.png"};
    // Image names are compared in order and as exact strings. Repeats such as scoreboard.png count
    // again, and the capitalised .PNG extension must match as written.
    QTest::newRow("Buttons") << 2 << 198
                             << QStringList{p + "currentGame.png", p + "animation.png",
                                            p + "scoreboard.png",  p + "start1.png",
                                            p + "start3.png",      p + "strick.png",
                                            p + "options.png",     p + "keyShape.png",
                                            p + "insR.png",        p + "insLeft.png",
                                            p + "quit.png",        p + "help.png",
                                            p + "hideNonVitals.PNG", p + "cantFindIt.png"};
    QTest::newRow("Virtual Instructor")
        << 3 << 10 << QStringList{p + "chdown.png", p + "chmiddle.png", p + "chup.png"};
    // The last page holds two blocks and no pictures; documentPhrases checks its whole text.
    QTest::newRow("After the Game") << 4 << 2 << QStringList();
}

void tst_instructions::documents()
{
    QFETCH(int, page);
    QFETCH(int, blocks);
    QFETCH(QStringList, pictures);
    win->show();
    // findChild returns the first QTextEdit under the page. QTextBrowser derives from QTextEdit,
    // so the Virtual Instructor page is found the same way.
    auto *text = win->ui->tabWidget->widget(page)->findChild<QTextEdit *>();
    QVERIFY(text);
    QTextDocument *doc = text->document();
    QCOMPARE(doc->blockCount(), blocks);

    QStringList found;
    // Every fragment of every block is walked; an inline picture is a fragment whose character
    // format is an image format.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            found << f.toImageFormat().name();
            // No size of its own: the picture shows at its pixel size.
            QVERIFY(!f.hasProperty(QTextFormat::ImageWidth));
            QVERIFY(!f.hasProperty(QTextFormat::ImageHeight));
        }
    }
    QCOMPARE(found, pictures);
    // Every picture is a compiled-in resource under its exact name.
    for (const QString &name : pictures)
        QVERIFY2(!QImage(name).isNull(), qPrintable(name));
}

void tst_instructions::documentPhrases()
{
    win->show();
    // Pages 1 to 4 are textEdit_2, textEdit, textBrowser_4 and textEdit_5, the same pairing the
    // form test checks.
    const QString starting = bodyText(win->ui->textEdit_2->document());
    const QString buttons = bodyText(win->ui->textEdit->document());
    const QString instructor = bodyText(win->ui->textBrowser_4->document());
    const QString after = bodyText(win->ui->textEdit_5->document());

    QVERIFY(starting.contains(QStringLiteral("Tutoiral / Game Play ")));
    QVERIFY(starting.contains(QString::fromUtf8("their computer\u2019s keyboard.")));
    // Seventy-two plain spaces of layout must be kept exactly as they are.
    QVERIFY(starting.contains(QString(72, ' ') + "Computer enter this      Learner enters this"));
    QVERIFY(starting.startsWith(QStringLiteral("How to start: ")));
    QVERIFY(starting.contains(QStringLiteral("3 (Optional). Select a difficulty setting.")));
    QVERIFY(starting.contains(QStringLiteral("Soft is recommended for beginners. The default is Soft. ")));

    // The bullet is a middle dot, eight no-break spaces, then one plain space. It can only be
    // matched because bodyText keeps U+00A0.
    const QString bullet = QString::fromUtf8("\u00b7") + QString(8, QChar(0xa0)) + ' ';
    QVERIFY(buttons.contains(bullet + "Paint your own keyboard "));
    QVERIFY(buttons.contains(QStringLiteral("     o") + QString(2, QChar(0xa0)) + ' '
                             + "Every key can be a different color! "));
    QVERIFY(buttons.contains(QString::fromUtf8("Soft Difficulty \u2013 make a selection with the "
                                               "computer\u2019s keyboard")));
    // Twenty-one trailing spaces stand before the line break and must survive in the document.
    QVERIFY(buttons.contains(QStringLiteral("at any time.") + QString(21, ' ') + '\n'));
    QVERIFY(buttons.contains(QStringLiteral("highlight, ") + QChar(0xa0) + "mouseover"));
    QVERIFY(buttons.contains(QStringLiteral("Some \"found key\" color options for the ABC bar ")));
    // The Square and Circle captions are placed by runs of plain spaces, and the exact counts are
    // checked.
    QVERIFY(buttons.contains(QString(67, ' ') + "Square" + QString(20, ' ') + "Circle"));
    QVERIFY(buttons.contains(QString::fromUtf8("Can\u2019t Find It?")));
    QVERIFY(buttons.contains(QStringLiteral("The will highlight the current letter to be matched "
                                            "with the key background color gold.")));
    QVERIFY(buttons.contains(QStringLiteral("This can be changed under Keyboard Options -> Color "
                                            "Madness\n")));
    QVERIFY(buttons.contains(QStringLiteral("Revese / Random / Forward\n")));

    QVERIFY(instructor.contains(QString::fromUtf8("today\u2019s educational software")));

    // Pictures side by side: start3 and strick on one centred line, the
    // three instructor frames on one right-aligned line.
    auto blockWith = [](QTextDocument *doc, const QString &picture) {
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().toImageFormat().name().endsWith(picture))
                    return b;
        return QTextBlock();
    };
    const QTextBlock difficulty = blockWith(win->ui->textEdit->document(), "start3.png");
    // Equal blocks mean both pictures sit in one paragraph, side by side.
    QCOMPARE(difficulty, blockWith(win->ui->textEdit->document(), "strick.png"));
    // Vertical alignment bits are masked off, so only the horizontal alignment has to be centred.
    QCOMPARE(difficulty.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextBlock frames = blockWith(win->ui->textBrowser_4->document(), "chdown.png");
    QCOMPARE(frames, blockWith(win->ui->textBrowser_4->document(), "chup.png"));
    // A bitwise test: the block's alignment must include AlignRight.
    QVERIFY(frames.blockFormat().alignment() & Qt::AlignRight);
    // The whole last page is compared: two blocks joined by '\n', which agrees with the count of 2
    // in documents_data.
    QCOMPARE(after, QStringLiteral("Highlight and Lines\nBoth of these will be turned off when "
                                   "the game ends. "));
}

void tst_instructions::headingsAreMarked_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underlined");
    // The page index is the same as in documents_data. bold and underlined are the formatting the
    // heading's run must have.
    QTest::newRow("Tutoiral") << 1 << "Tutoiral / Game Play" << true << false;
    QTest::newRow("Current Game") << 2 << "Current Game" << true << true;
    QTest::newRow("Revese") << 2 << "Revese / Random / Forward" << true << true;
    QTest::newRow("Difficulty") << 2 << "Difficulty" << true << true;
    QTest::newRow("Keyboard Options") << 2 << "Keyboard Options" << true << true;
    QTest::newRow("Color Madness") << 2 << "Color Madness" << false << true;
    QTest::newRow("Vandrix Keyboard") << 2 << "Vandrix Keyboard" << false << true;
    QTest::newRow("Key's Shape") << 2 << "Key's Shape" << true << false;
    QTest::newRow("On-screen Instructions") << 2 << "On-screen Instructions" << true << true;
    QTest::newRow("Can't Find It?") << 2 << QString::fromUtf8("Can\u2019t Find It?") << true << true;
    QTest::newRow("Highlight and Lines") << 4 << "Highlight and Lines" << true << false;
}

void tst_instructions::headingsAreMarked()
{
    QFETCH(int, page);
    QFETCH(QString, heading);
    QFETCH(bool, bold);
    QFETCH(bool, underlined);
    win->show();
    auto *text = win->ui->tabWidget->widget(page)->findChild<QTextEdit *>();
    QTextDocument *doc = text->document();
    bool seen = false;
    // Stops after the block in which the heading was first found. A fragment is one run of a
    // single character format, so the heading must form its own run, with its text matching
    // exactly.
    for (QTextBlock b = doc->begin(); b.isValid() && !seen; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.text() != heading)
                continue;
            seen = true;
            // Bold here means any weight above QFont::Normal, so DemiBold also counts.
            QCOMPARE(f.charFormat().fontWeight() > QFont::Normal, bold);
            QCOMPARE(f.charFormat().fontUnderline(), underlined);
        }
    }
    // Fails, naming the heading, if no fragment's text equalled it exactly.
    QVERIFY2(seen, qPrintable(heading));
}

// Creates the application object the widgets need and runs the private slots in the order they are
// declared.
QTEST_MAIN(tst_instructions)
#include "tst_instructions.moc"
