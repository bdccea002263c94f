// The texts of the instructions window: its title, the close button, the two
// captions beside the map, the tab titles and the four help documents.
//
// The documents are Qt rich text. A style block in their head gives every
// paragraph zero margins and 11pt type, so the paragraphs below carry only
// what sets them apart:
//   p.m   12px above and below         p.e   an empty paragraph
//   .t    10pt    .l 11pt    .w 12pt    .g    an 18pt "Wingdings 3" sign
//   .s    "Symbol"   .r "Times New Roman"   .o "Courier New"
//   .f    "MS Shell Dlg 2,serif"             .n "MS Shell Dlg 2,sans-serif"

#include "forms/ui_instructions.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    // Passing nullptr means no disambiguation, so the source text alone is the lookup key. If any
    // character of a document below changes, an existing translation of it no longer matches, and
    // the untranslated text is shown until the translation is redone.
    return QCoreApplication::translate("instructions", text, nullptr);
}

// Every document starts with this head and ends with DOC_END. The macros join only through
// adjacent string literals, so each document is one compile-time char array that needs no runtime
// assembly. The body asks for 12pt, but the p rule sets 11pt, so unclassed paragraphs appear in
// 11pt.
#define DOC_HEAD                                                                                 \
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "                                        \
    "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"                                          \
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"           \
    "p, li { white-space: pre-wrap; }\n"                                                         \
    "p { margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "                 \
    "-qt-block-indent:0; text-indent:0px; font-size:11pt; }\n"                                   \
    "p.m { margin-top:12px; margin-bottom:12px; } p.e { -qt-paragraph-type:empty; }\n"           \
    ".t { font-size:10pt; } .l { font-size:11pt; } .w { font-size:12pt; }\n"                     \
    ".g { font-family:'Wingdings 3'; font-size:18pt; } .s { font-family:'Symbol'; }\n"           \
    ".r { font-family:'Times New Roman'; } .o { font-family:'Courier New'; }\n"                  \
    ".f { font-family:'MS Shell Dlg 2,serif'; } .n { font-family:'MS Shell Dlg 2,sans-serif'; }\n" \
    "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:12pt; "               \
    "font-weight:400; font-style:normal;\">\n"
// Closes the body and html elements that DOC_HEAD opens; a document that omits it leaves both
// unclosed.
#define DOC_END "</body></html>"

// An empty paragraph and a paragraph holding one line break, in 11pt, 10pt,
// 12pt, centred or right-aligned.
#define BLANK "<p class=\"e\"><br /></p><p><br /></p>\n"
// Same pair as BLANK, but the class t and the span size the lines at 10pt, so the gap is shorter
// than an 11pt blank. Each use adds two lines of height.
#define BLANK10 "<p class=\"e t\"><br /></p><p><span class=\"t\"><br /></span></p>\n"
// The 12pt variant of the pair, for a gap slightly taller than BLANK's.
#define BLANK12 "<p class=\"e w\"><br /></p><p><span class=\"w\"><br /></span></p>\n"
// Centring changes nothing visible in an empty line. It likely keeps the blank's alignment the
// same as the centred pictures and captions around it.
#define CBLANK10                                                                                 \
    "<p class=\"e t\" align=\"center\"><br /></p>"                                               \
    "<p align=\"center\"><span class=\"t\"><br /></span></p>\n"
// Centred 12pt pair; the starting document stacks two of these between two BLANKs to leave a wide
// gap before the Incorrect paragraph.
#define CBLANK12                                                                                 \
    "<p class=\"e w\" align=\"center\"><br /></p>"                                               \
    "<p align=\"center\"><span class=\"w\"><br /></span></p>\n"
// Right-aligned 12pt pair, used only before the right-aligned row of instructor images.
#define RBLANK12                                                                                 \
    "<p class=\"e w\" align=\"right\"><br /></p>"                                                \
    "<p align=\"right\"><span class=\"w\"><br /></span></p>\n"

// The argument must be a string literal, because it is pasted between literals. IMG("quit.png")
// becomes src=":/new/prefix1/quit.png", a Qt resource path, so every named image must be compiled
// into the program's resources under that prefix.
#define IMG(file) "<img src=\":/new/prefix1/" file "\" />"
// A picture alone in a centred paragraph; paragraphs that pair an image with spaces or extra
// classes write out the p tag instead.
#define PICTURE(file) "<p align=\"center\">" IMG(file) "</p>\n"
// Centred 10pt caption. Leading spaces in the argument are kept because of the pre-wrap rule, and
// the buttons document uses them to shift a caption sideways.
#define CAPTION(text) "<p align=\"center\" class=\"t\">" text "</p>\n"

// A bullet (a "Symbol" dot, then eight no-break spaces and a blank) and a
// sub-item (a "Courier New" o, then two no-break spaces and a blank).
#define NBSP2 "\u00a0\u00a0"
#define NBSP8 NBSP2 NBSP2 NBSP2 NBSP2
// The macro opens the paragraph but does not close it. Each use must be followed by the item text
// and its own closing p tag, as every BULLET line below does.
#define BULLET "<p><span class=\"s\">\u00b7</span><span class=\"r\">" NBSP8 " </span>"
// The five plain spaces before the o are shown because of the pre-wrap rule. They indent the
// sub-item under the bullet text, and like BULLET the paragraph is left open for the caller to
// close.
#define SUBITEM "<p><span class=\"o\">     o</span><span class=\"r\">" NBSP2 " </span>"

// Plain spaces used to position text; DOC_HEAD's white-space: pre-wrap keeps them from collapsing
// into one.
#define SP8 "        "
// 64 spaces. The starting document writes SP64 SP8, 72 spaces, to push "Computer enter this" under
// the game-play picture's left box.
#define SP64 SP8 SP8 SP8 SP8 SP8 SP8 SP8 SP8

// The first help page, in four numbered steps followed by the game-play description. It is set
// with setHtml in retranslateContents just before the "Starting the Game" tab title, and the
// pictures it names are start1, start2, start3, cantFindIt, gamePlay and scoreboard.
const char startingDocument[] =
    DOC_HEAD
    "<p>How to start: </p>\n"
    BLANK
    "<p>1. Select a direction from one of the four tutorials / game below. Reverse, Random, or "
    "Forward. The default is Everything !! + Forward. </p>\n"
    BLANK
    PICTURE("start1.png")
    CAPTION("Tutorial / game selection buttons.")
    BLANK12
    "<p>Start with Forward to become accustomed to the keyboard. </p>\n"
    "<p>Progress to Reverse so you do to start remembering the pattern of the alphabet. </p>\n"
    BLANK
    "<p><span class=\"g\">[</span>   Random simulates real world typing. "
    "<span class=\"g\">Z </span></p>\n"
    "<p>           Stops at 200 correct entries. <span class=\"g\"> </span></p>\n"
    BLANK BLANK
    "<p>2. Push the Start button. </p>\n"
    BLANK
    PICTURE("start2.png")
    CAPTION("Start and stop buttons.")
    BLANK
    "<p>3 (Optional). Select a difficulty setting. Soft waits for the Spacebar, so the player "
    "can change the chosen character until satisfied with it. Strict enters the character as "
    "soon as its key is pressed: there is no change of mind. Soft is recommended for beginners. "
    "The default is Soft. </p>\n"
    BLANK
    PICTURE("start3.png")
    CAPTION("Difficulity buttons.")
    BLANK
    "<p class=\"m\">4 (Optional). At the beginning, the characters can be overwhelming, so use "
    "either the Highlight or Lines to find the character. Beginners will find this easier. </p>\n"
    "<p class=\"m\" align=\"center\">" IMG("cantFindIt.png") "</p>\n"
    CAPTION("Highlight buttons.")
    "<p class=\"t\">      </p>\n"
    BLANK
    "<p><b>Tutoiral / Game Play</b> </p>\n"
    "<p>The tutorial will display a letter in the <b>Match This</b> box. The player will select "
    "the correct letter from their computer\u2019s keyboard. Depending on the difficulty setting, "
    "their entry will then be placed in the box labeled <b>Your Entry</b>.<b> </b></p>\n"
    BLANK
    "<p align=\"center\">" IMG("gamePlay.png") "<span class=\"t\">    </span></p>\n"
    "<p class=\"t\">" SP64 SP8 "Computer enter this      Learner enters this</p>\n"
    BLANK
    "<p><b> </b>A correct response will advance to the next letter or character, and a point "
    "added to the Correct score. </p>\n"
    "<p>That letter will then be shaded in gray on the Ruduzor Alphabet Bar. </p>\n"
    BLANK CBLANK12 CBLANK12 BLANK
    "<p>An incorrect response will keep the current letter to be matched, and a point added to "
    "the Incorrect score. </p>\n"
    BLANK
    PICTURE("scoreboard.png")
    "<p align=\"center\" class=\"t\">Scoreboard with game in play<span class=\"l\"> </span></p>\n"
    "<p> </p>\n"
    BLANK BLANK12
    DOC_END;

// The longest page, describing the controls one by one. The Keyboard Options part is a bullet list
// built from BULLET and SUBITEM, where wrapped continuations are separate paragraphs indented with
// spaces. It is set just before the "Buttons" tab title.
const char buttonsDocument[] =
    DOC_HEAD
    "<p><b><u>Current Game</u></b> </p>\n"
    "<p>Displays the current game selection. Direction is on top, and under this is the type of "
    "keys to be played. Below this is the range of the keys in a graphical representation.</p>\n"
    BLANK
    PICTURE("currentGame.png")
    CAPTION("Range of characters to be played.")
    BLANK
    "<p><b>Animation On/Off</b> </p>\n"
    "<p>Turns on or off the animated Ruduzor Alphabet Bar while selecting which game / tutorial "
    "to play.<b> </b></p>\n"
    BLANK
    "<p align=\"center\"> " IMG("animation.png") "</p>\n"
    CAPTION("Animation buttons.")
    BLANK12
    "<p><b>Timer</b></p>\n"
    "<p>When the <b>Start</b> button is pressed with the mouse, the timer will begin. </p>\n"
    "<p>This can be turned off at any time if it is found to be distracting.    "
    "<span class=\"w\"> </span></p>\n"
    PICTURE("scoreboard.png")
    CAPTION("Timer, Correct, and Incorrect.")
    "<p><b>Correct</b> </p>\n"
    "<p>Displays the number of correct entries. </p>\n"
    BLANK
    "<p><b>Incorrect</b> </p>\n"
    "<p>Displays the number of incorrect entries. </p>\n"
    BLANK BLANK
    "<p><b><u>Revese / Random / Forward</u></b></p>\n"
    "<p>These are the buttons to select which tutorial / game is to be played. </p>\n"
    "<p>Random stops at 200 correct entries. </p>\n"
    BLANK
    PICTURE("start1.png")
    CAPTION("Reverse, Random, Forward.")
    CAPTION("Make tutorial / game selection here.")
    BLANK10 BLANK
    "<p><b><u>Difficulty</u></b> </p>\n"
    "<p align=\"center\"><span class=\"w\">     </span>" IMG("start3.png")
    "<span class=\"w\">       </span>" IMG("strick.png") "</p>\n"
    CAPTION("   Soft and strict difficulty.")
    CBLANK10
    "<p><b>Soft Difficulty</b> \u2013 make a selection with the computer\u2019s keyboard, and then "
    "press <b>Space Bar</b> with thumb(s) to enter their selection for judging. Before the "
    "<b>Space Bar</b> is pressed, if the incorrect key is pressed, the player can change their "
    "selection at any time." SP8 SP8 "     </p>\n"
    BLANK
    "<p><b>Strict Difficulty </b>\u2013 upon pressing <b>any</b> key, that entry is made into the "
    "game. So the player needs to be careful which key is pressed. There is no changing the "
    "mind. </p>\n"
    BLANK BLANK
    "<p><b><u>Keyboard Options</u> </b></p>\n"
    CBLANK12
    PICTURE("options.png")
    CAPTION("Changes the display.")
    "<p class=\"m\"><b>Advanced Keyboard Options </b></p>\n"
    "<p class=\"m\">This is for customizing the keyboard in any color you want. It covers the "
    "following: </p>\n"
    "<p class=\"m\"><u>Color Madness</u> </p>\n"
    BULLET "Change the color of the: </p>\n"
    BULLET "Main keyboard's background and border colors, and gradients, </p>\n"
    BULLET "Same for keypress, highlight, mouseover, and wallpaper (background) </p>\n"
    BULLET "Some &quot;found key&quot; color options for the ABC bar </p>\n"
    BULLET "Paint your own keyboard </p>\n"
    SUBITEM "Every key can be a different color! </p>\n"
    SUBITEM "Every key's character, both uppercase and lowercase, and background with gradients, "
    "can be customized </p>\n"
    "<p>             to your own liking </p>\n"
    BULLET "Paint can be saved to your computer for later usage, along with the entire color "
    "keyboard which you worked so hard</p>\n"
    "<p>        to create </p>\n"
    BULLET "Three installed color themes </p>\n"
    "<p><span class=\"r\">" NBSP8 " </span>\u00a0 </p>\n"
    "<p><u>Vandrix Keyboard</u> </p>\n"
    BULLET "Add <b>one </b>of the effects to when the proper key has been located: </p>\n"
    BULLET "Show a larger picture when the key has been found, and the key will disappear </p>\n"
    SUBITEM "sound effects can be added to this </p>\n"
    SUBITEM "use the included pictures and audio, or add your own </p>\n"
    SUBITEM "File formats is gif for pictures and wav for audio</p>\n"
    BULLET "Fade a key out </p>\n"
    BULLET "Fade a key out and then back in </p>\n"
    BULLET "Only one of these effects per game </p>\n"
    "<p>\u00a0 </p>\n"
    "<p><u>Fonts</u> </p>\n"
    BULLET "Change the font families of the uppercase and lowercase characters </p>\n"
    BLANK
    "<p><u>Pictures</u> </p>\n"
    BULLET "Add pictures to the main keyboard, keypress, highlight, \u00a0mouseover, and "
    "wallpaper </p>\n"
    BULLET "Use the included pictures or add your own </p>\n"
    BULLET "File formats are bmp, gif, jpg, and png </p>\n"
    BLANK
    "<p><u>Shadows</u> </p>\n"
    BULLET "Add box shadows to the keys background or the characters, </p>\n"
    BULLET "Same for the ABC bar </p>\n"
    BULLET "Alternating box shadows can be either up and down, or side to side </p>\n"
    BULLET "The main keyboard's shadows can be taught some &quot;tricks&quot; </p>\n"
    SUBITEM "They can form &quot;Snakes&quot; or &quot;Moustaches&quot; </p>\n"
    BLANK
    "<p><u>Sound Effects</u></p>\n"
    BULLET "Add keypress sound effects </p>\n"
    BULLET "Use the included sound effects, or add your own </p>\n"
    BULLET "File format is wav <span class=\"w\"> </span></p>\n"
    BLANK
    "<p><u>Extra</u> </p>\n"
    BULLET "Game Play box can be color customized with more Color Madness and Shadows </p>\n"
    BULLET "Both the Match This and Your Entry's box's text, background or header can be "
    "changed, either together or separate </p>\n"
    BULLET "Game Play box can have a Shadow added to the text, background, or header "
    "<span class=\"w\"> </span></p>\n"
    "<p class=\"m\"><span class=\"w\" style=\" color:#1f1f21;\">\u00a0</span>"
    "<span class=\"w\"> </span></p>\n"
    "<p class=\"m\"><b>Key's Shape</b></p>\n"
    "<p class=\"m\">Change the keyboard's keys to either a square or a circle</p>\n"
    "<p class=\"m\" align=\"center\">" IMG("keyShape.png") "</p>\n"
    "<p class=\"m\"><span class=\"w\">" SP64 "   </span>"
    "<span class=\"t\">Square" SP8 SP8 "    Circle</span></p>\n"
    "<p class=\"m\"> </p>\n"
    "<p class=\"m\"><b>Letters Displayed</b> </p>\n"
    "<p class=\"m\">To make the games easier (or more difficult), the letters on the on-screen "
    "keyboard can be changed to display: </p>\n"
    "<p class=\"m\">International characters either shown or hidden<span class=\"w\"> </span></p>\n"
    "<p class=\"m\">Ruduzor characters either:</p>\n"
    "<p class=\"m\">1.<span class=\"r\">      </span>Uppercase and lowercase</p>\n"
    "<p class=\"m\">2.<span class=\"r\">      </span>Uppercase </p>\n"
    "<p class=\"m\">3.<span class=\"r\">      </span>Lowercase</p>\n"
    "<p>4.<span class=\"r\">      </span>None </p>\n"
    "<p class=\"e\"><br /></p>\n"
    "<p><br /><b>Keypress Color Timer</b></p>\n"
    "<p class=\"e\"><br /></p>\n"
    "<p>Determines how long the pressed key will change colors.<br /></p>\n"
    "<p><b><u>On-screen Instructions</u> </b></p>\n"
    "<p>The arrow buttons next to the on-screen keyboard will explain how to find a match from "
    "the Ruduzor Alphabet Bar and the on-screen keyboard. Click these buttons to hide or show the "
    "instructions if they become distracting. </p>\n"
    BLANK BLANK
    "<p><b>Mouse Arrow (right) and A Key's Map</b> </p>\n"
    "<p>Instructions describing a mouseover,  and what character requires a Shift of not. Click "
    "arrow above to hide or show them. </p>\n"
    PICTURE("insR.png")
    CBLANK12
    CAPTION("        Mouseover instructions on the right, ")
    CAPTION(" hide Non-Vitals, and a key's map.")
    CBLANK10 BLANK10
    "<p><b>Keyboard Arrow (Left) </b></p>\n"
    "<p>Instructions describing a key press. Click arrow above to hide or show them. </p>\n"
    "<p><span class=\"w\">   </span></p>\n"
    PICTURE("insLeft.png")
    "<p align=\"center\" class=\"t\">    Keyboard <span class=\"f\">instructions </span>on the "
    "left.</p>\n"
    BLANK10
    "<p><b>Quit</b> </p>\n"
    "<p>This button will terminate the game. </p>\n"
    BLANK
    PICTURE("quit.png")
    BLANK12
    "<p><b>Help</b> </p>\n"
    "<p>The Help button will display the main menu again in a separate window.   </p>\n"
    "<p> </p>\n"
    PICTURE("help.png")
    CBLANK12
    "<p><b>Hide Non-Vitals</b></p>\n"
    BLANK12
    PICTURE("hideNonVitals.PNG")
    CBLANK12
    "<p>Hides the parts of the playfield not vital for usage.  Displays only the keyboard and "
    "the <b>Game Play</b> box. </p>\n"
    "<p class=\"e m\"><br /></p><p><br /></p>\n"
    BLANK12
    "<p><b><u><span class=\"n\">Can\u2019t Find It?</span></u></b><u><span class=\"w\"> "
    "</span></u></p>\n"
    PICTURE("cantFindIt.png")
    CAPTION("Help is on the way")
    BLANK BLANK
    "<p><span class=\"n\"><b>Highlight</b> </span></p>\n"
    "<p><span class=\"n\">The will highlight the current letter to be matched with the key "
    "background color gold. It helps beginners: a gold key is easy to find on their own "
    "keyboard. More on this under the Color Matching tab. This can be changed under Keyboard "
    "Options -&gt; Color Madness</span></p>\n"
    "<p class=\"e n\"><br /></p><p><span class=\"n\"><br /></span></p>\n"
    "<p><span class=\"n\"><b>Lines</b></span></p>\n"
    "<p>Displays Displays two crosshatch lines pinpointing the location of the letter to be "
    "found. </p>\n"
    "<p>Options include Color Madness, and positioning the lines above or below the key. </p>\n"
    BLANK BLANK
    DOC_END;

// A short page ending in a right-aligned row of three instructor images, spaced by 12pt spans. It
// is set just before the "Virtual Instructor" tab title.
const char instructorDocument[] =
    DOC_HEAD
    "<p>Virtual Instructors are a way to give the player feedback on how the tutorial / game is "
    "progressing. It is a learning tool being used in many varieties of today\u2019s educational "
    "software and video games. </p>\n"
    BLANK
    "<p>The virtual instructor will become animated from time to time as the game "
    "progresses.</p>\n"
    RBLANK12
    "<p align=\"right\">" IMG("chdown.png") "<span class=\"w\">   </span>" IMG("chmiddle.png")
    "<span class=\"w\">   </span>" IMG("chup.png") "<span class=\"w\"> </span></p>\n"
    BLANK
    "<p class=\"m\">  </p>\n"
    DOC_END;

// The shortest page: one 12pt bold heading and one paragraph, set just before the "After the Game"
// tab title.
const char afterGameDocument[] =
    DOC_HEAD
    "<p><span class=\"w\"><b>Highlight and Lines</b></span></p>\n"
    "<p>Both of these will be turned off when the game ends. </p>\n"
    DOC_END;

} // namespace

// The frame's texts are always set, while the pages are set only when hasContents() is true, so
// the title and the close button get their texts even when it is false.
void Ui_instructions::retranslateUi(QMainWindow *instructions)
{
    retranslateFrame(instructions);
    if (hasContents())
        retranslateContents();
}

// Only the two texts of the window's frame are set here, so it can run without touching any tab
// widget.
void Ui_instructions::retranslateFrame(QMainWindow *instructions)
{
    // The window title as translated in the "instructions" context.
    instructions->setWindowTitle(tr("Instructions"));
    mgExitButton->setText(tr("Close Window"));
}

// Every widget named here must already exist before this runs. Each document goes through tr as a
// whole, so a translation replaces an entire page, style head included, rather than single
// sentences.
void Ui_instructions::retranslateContents()
{
    // The Map page's labels show no text but the two captions; map keeps its
    // picture, since an unchanged empty text leaves a label's pixmap alone.
    for (QLabel *l : tab_5->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        l->setText(QString());
    // The newlines break the caption into lines with a blank line between each, and the leading
    // spaces indent them by 0, 2 and 4, so the words step rightward down the label.
    label->setText(tr("Click\n\n  Black\n\n    Frame"));
    // The second caption uses the same layout, with the three words indented by 3, 2 and 0 spaces,
    // mirroring the first caption's steps.
    label_2->setText(tr("   Details\n\n  Given  \n\nBelow"));

    // The index is looked up from the page widget rather than fixed, so each title stays with its
    // page even if the tabs are reordered.
    tabWidget->setTabText(tabWidget->indexOf(tab_5), tr("Map"));
    // setHtml replaces the whole content of textEdit_2 with the translated starting page.
    textEdit_2->setHtml(tr(startingDocument));
    tabWidget->setTabText(tabWidget->indexOf(tab), tr("Starting the Game"));
    // textEdit receives the buttons page, the longest of the four.
    textEdit->setHtml(tr(buttonsDocument));
    tabWidget->setTabText(tabWidget->indexOf(tab_2), tr("Buttons"));
    // textBrowser_4 takes HTML the same way as the text edits, so the instructor page needs no
    // separate handling.
    textBrowser_4->setHtml(tr(instructorDocument));
    tabWidget->setTabText(tabWidget->indexOf(tab_4), tr("Virtual Instructor"));
    // textEdit_5 gets the after-game page, and the title of the last tab is set right after it.
    textEdit_5->setHtml(tr(afterGameDocument));
    tabWidget->setTabText(tabWidget->indexOf(tab_6), tr("After the Game"));
}
