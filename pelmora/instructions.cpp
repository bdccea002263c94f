/*
 * The instructions window builds only its frame when constructed, fixes its size to that frame and
 * centres it on the primary screen. The help pages and the map are built on the first call to
 * setVisible(true). A left click is matched against a static table of map frames, each held as a
 * pointer to a member of the form and resolved against this window's ui. Each entry whose frame is
 * under the mouse writes its text into the form's help display. Presses that come before the
 * contents exist do nothing.
 */
#include "instructions.h"
#include "windowplacement.h"

#include "forms/ui_instructions.h"

#include <QMouseEvent>

namespace {

// One help entry of the map: the frame (or the two frames) that answer a left
// click, and the text the help display then shows.
struct MapHelp
{
    // A pointer to a QLabel* member of the form rather than a label, so the table needs no window
    // instance; the press handler reads it with ui->*frame.
    QLabel *Ui_instructions::*frame;
    // The second region of an entry split in two, such as the upper and lower halves of Uppercase;
    // null for an entry with one frame, and the press handler tests it before reading it.
    QLabel *Ui_instructions::*otherFrame;
    // Rich text, decoded with QString::fromUtf8 when shown, so the bold tags and line breaks take
    // effect in the help display.
    const char *text;
};

using U = Ui_instructions;

// Walked in this order on every press, none stopping the others; where frames
// overlap, only the upper one is under the mouse, so one entry answers.
const MapHelp mapHelp[] = {
    {&U::hideNonVitals, nullptr,
     "<b>Hide Non-Vitals </b><br>Hides and Shows the non-vital parts of the screen for easier "
     "playing."},
    {&U::catManDo, nullptr,
     "<b>A Key's Map </b><br>Displays how to access a characer on the keyboard;<br>which other, "
     "if any, key is required."},
    {&U::labelGames, nullptr,
     "<b>First step in starting the tutorials.</b><br>Select a tutorial from below, left with the "
     "arrows pointing below them.<br>Default is Forward + Everything !!<br>"},
    {&U::labelGames_2, nullptr,
     "<b>Second step in starting the tutorials.</b><br>Start and stop buttons"},
    {&U::labelGames_3, nullptr,
     "<b> Third step (optional)</b><br>Select a difficulty setting. Default is soft."},
    {&U::labelGames_4, nullptr,
     "<b>Fourth step (optional)</b><br>If character cannot be located, use either method to "
     "locate the character."},
    {&U::keyboard, nullptr,
     "<b>Keyboard</b><br>Keyboard reflects what the user strikes on their own computer.<br>Mousing "
     "over a key will cause all the characters attached to that key<br>to light up in red on both "
     "the Ruduzor Alphabet Bar and the keyboard.<br>Colors can be changed using the Advanced "
     "Options.<br>"},
    {&U::advancedKeyboardOptions, nullptr,
     "<b>Advanced Options</b><br>Opens a new display with options on changing the "
     "keyboard\u2019s colors, fonts how to include images,<br>keypress audio, and a few games."},
    {&U::consonants, &U::consonants_2,
     "<b>Uppercase</b><br>Uppercase letters.<Br>Requires either of the Shift keys<br>"},
    {&U::various, &U::various_2, "<b>Lowercase</b><br>Lowercase letters."},
    {&U::numberLine, &U::numberLine_2,
     "<b>Number Line Plus+</b><br>First is normal, then those requiring the Shift key.<br>Then "
     "are the four special charcters located on the keyboard below."},
    {&U::everything, nullptr,
     "<b>Everything !!</b><br>Lowercase, Uppercase, then Numer Line.<br>"},
    {&U::keyShape, nullptr,
     "<b>Key Shape</b><br>Changes the shape of the Keys from square to circle."},
    {&U::reverse, nullptr,
     "<b>Reverse</b><br>Runs the tutorials in reverse order.<br>Click the buttons under the "
     "tutorial / games below to the left. "},
    {&U::random, nullptr,
     "<b>Random</b><br>Runs the tutorials in a random order. Stops at 200 correct "
     "entries.<br>Click the buttons under the tutorial / games below to the left."},
    {&U::forward, nullptr,
     "<b>Forward</b><br>Runs the tutorials in forward order.<br>Click the buttons under the "
     "tutorial / games below to the left."},
    {&U::labelAnimation, nullptr,
     "<b>Animation On/Off</b><br>Turns on or off the animated Ruduzor Alphabet Bar while "
     "selecting which tutorial / game to play."},
    {&U::labelCurrentGame, nullptr,
     "<b>Current Game</b><br>Displays the current game selection. Direction is on top, and under "
     "this is the type of keys <br>to be played. Below this is the range of the keys in a "
     "graphical representation. "},
    {&U::labelTimeyTim, nullptr,
     "<b>Timer </b><br>When the <b>Start</b> button is pressed with the mouse, the timer will "
     "begin. This can be turned off<br>at any time if it is found to be distracting."},
    {&U::labelCorrect45, nullptr,
     "<b>Correct </b><br>Displays the number of correct entries."},
    {&U::labelIncorrect45, nullptr,
     "<b>Incorrect </b><br>Displays the number of incorrect entries."},
    {&U::labelLettersDisplayed, nullptr,
     "<b> Letters Displayed </b><br>To make the games easier (or more difficult), the letters on "
     "the on-screen keyboard <br>can be changed to display the international text, and / or the "
     "Ruduzor:<br>1. Uppercase and lowercase, 2. Uppercase, <br>3. Lowercase, or 4. None "},
    {&U::labelLettersDisplayed_2, nullptr,
     "<b> Keypress Color Timer</b><br>Determines how long the pressed key will change colors."},
    {&U::labelDifficulityStrict, nullptr,
     "<b>Strict Difficulty </b><br>Upon pressing <b>any</b> key, that entry is made into the "
     "game. So the player needs to be careful which <br>key is pressed. There is no changing the "
     "mind."},
    {&U::labelDifficulitySoft, nullptr,
     "<b>Soft Difficulty </b><br>Make a selection with the computer's keyboard, and then press "
     "the <b>Space Bar</b> with thumb(s)<br>to enter the selection for judging. Before the "
     "<b>Space Bar</b> is pressed, if the incorrect key<br>is pressed, the player can change "
     "their selection at any time."},
    {&U::labelArrowInsLeft, nullptr,
     "<b>Keyboard Arrow (left) </b><br>Instructions describing a key press. <br>Click arrow "
     "above to hide or show them."},
    {&U::labelArrowInsRight, nullptr,
     "<b>Mouse Arrow (right)</b><br>Instructions describing a mouseover<br>Click arrow above to "
     "hide or show them."},
    {&U::labelQuit, nullptr, "<b>Quit  </b><br>Terminates the game. Closes all windows. "},
    {&U::labelHelp, nullptr,
     "<b>Help  </b><br>Will display the main menu again in a separate window."},
    {&U::labelMatchThis, nullptr,
     "<b>Match This </b><br>The letter or character displayed from the computer to be matched "
     "from the player's <br>computer keyboard."},
    {&U::labelYourEntry, nullptr,
     "<b>Your Entry </b><br>The letter or character entered by the user using Linetheir "
     "computer's<br>keyboard. This will only be activated once the <b>Start</b> button has been "
     "pressed."},
    {&U::labelHinHin, nullptr,
     "<b>Lines </b><br>Displays a horizontal and vertical line intersecting at the letter to be "
     "found.<Br>These lines can be above or below the keyboard. <br>Both lines can have their "
     "color changed."},
    {&U::labelHinHin_2, nullptr,
     "<b>Options </b><br>Opens the options for Lines.<br>Color Madness and a line position "
     "selection are available."},
    {&U::labelStart, nullptr,
     "<b>Start  </b><br>Starts the game and clear any previous scores. <br>Deactivates the "
     "Ruduzor Alphabet Bar\u2019s Animation On/ Off buttons. "},
    {&U::labelStop, nullptr,
     "<b>Stop  </b><br>Stops the game and timer.<br>Reactivates the Ruduzor Alphabet Bar\u2019s "
     "Animation On/ Off buttons. "},
    {&U::labelCheb, nullptr,
     "<b>Virtural Instructor  </b><br>Gives various messages throughout the tutorial / game."},
    {&U::labelChebMessages, nullptr,
     "<b>Messages</b><br>Message center from the Virtural Instructor."},
    {&U::labelGoldenHighlight, nullptr,
     "<b>Highlight</b><br>Highlights the current letter's background to be matched with the "
     "color gold on the <br>on-screen keyboard. Can be changed under Advanced Options -> Color "
     "Madness.<br>This can be used for beginners, as it is easier to find the golden colored key "
     "on the player's<br>computer keyboard."},
};

} // namespace

// Only setupFrame runs here, so the "Close Window" button exists for the main window to wire while
// the pages wait for the first showing.
instructions::instructions(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_instructions)
{
    ui->setupFrame(this);
    // Pins the window to the size the frame gave it, so neither the user nor the pages built later
    // can resize it.
    setFixedSize(width(), height());
    // Centring happens once, from the frame's size; later shows keep wherever the window then is.
    centerWindow();
}

instructions::~instructions()
{
    // The form object is owned by this window alone and is freed only here.
    delete ui;
}

// QWidget::show() goes through setVisible, so each path that shows the window passes this check; a
// hide never builds anything.
void instructions::setVisible(bool visible)
{
    // The pages are built hidden, before the first showing, so they appear
    // with the window.
    if (visible && !ui->hasContents()) {
        // hasContents() turns true once the contents exist, so the pages are built exactly once,
        // however often the window is shown and hidden.
        ui->setupContents(this);
        // Runs once, right after the contents are built and before the base class shows the
        // window.
        ui->restackMap();
    }
    // The base call comes last so the pages already exist when Qt makes the window visible.
    QMainWindow::setVisible(visible);
}

void instructions::mousePressEvent(QMouseEvent *event)
{
    // The map labels are part of the contents, so there is nothing to match before the first
    // showing.
    if (!ui->hasContents())
        return;
    for (const MapHelp &entry : mapHelp) {
        // Only a left click looks up help; a right or middle press skips every entry and leaves
        // the display unchanged.
        if (event->button() != Qt::LeftButton)
            continue;
        // underMouse() is the widget's hover state, not the press position; for a split entry,
        // either half counts as a hit.
        const bool hit = (ui->*entry.frame)->underMouse()
                         || (entry.otherFrame && (ui->*entry.otherFrame)->underMouse());
        // Every hit overwrites the display, so if two entries were hit, the later one in table
        // order would show; the table's order and non-overlapping frames keep this to one.
        if (hit)
            ui->mgDisplay->setText(QString::fromUtf8(entry.text));
    }
}

// Kept as its own method so the constructor reads as build, fix size, place.
void instructions::centerWindow()
{
    centerOnPrimaryScreen(this);
}
