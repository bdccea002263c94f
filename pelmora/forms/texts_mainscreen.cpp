/*
 * Sets the captions and tool tips of the main screen in the current language, split into five
 * parts that retranslateMainScreen runs in turn. Each part walks one area of the form and gives
 * each widget its text. Plain captions go straight through the local text alias. Rich tool tips
 * and labels are built by the macros below from adjacent string literals. Labels that should show
 * nothing are emptied one by one or in groups by setEmpty. Every widget pointer is used without a
 * check, so the form's widgets must exist before any of these run.
 */
#include "forms/ui_pelmora_mainscreen.h"

#include "forms/formkit.h"

#include <QCoreApplication>

// Texts of the main screen, the parked widgets and the options menu. Tool
// tips and three labels are rich text; their documents are written with the
// macros below so that each stays one literal for the translation call.

#define DOC_BEGIN "<html><head/><body>"
// Closes the documents that DOC_BEGIN and GLYPH_DOC_BEGIN open; whatever literals stand between
// the two become the body.
#define DOC_END "</body></html>"
// The argument must be a string literal, because it is joined to the tags by literal
// concatenation. For example, DOC_BEGIN PARA("Stops game") DOC_END becomes
// "<html><head/><body><p>Stops game</p></body></html>" at compile time.
#define PARA(text) "<p>" text "</p>"
// The walk buttons' tool tips name the button's glyph font for the body but
// set every line in a plain font, so the lines read as text.
#define GLYPH_DOC_BEGIN(font) "<html><head/><body style=\" font-family:'" font "';\">"
// size must also be a literal, such as "9pt". The span resets the family, size and style of its
// line, so the text does not pick up the font named on the body.
#define PLAIN_LINE(size, text)                                                                     \
    "<p><span style=\" font-family:'MS Shell Dlg 2'; font-size:" size "; font-style:normal;\">"     \
        text "</span></p>"
// Centres one paragraph and sets only a 12px top margin. The two instruction labels wrap four of
// these in a body that sets its own font and size.
#define CENTRED_LINE(text) "<p align=\"center\" style=\" margin-top:12px;\">" text "</p>"

namespace {

// Binds formkit::tr to a short local name so the many calls below fit on one line; each text(...)
// call below is a call of formkit::tr.
const auto text = formkit::tr;

// Clears the text of each label in the list, in order. An empty list does nothing, and every
// pointer is dereferenced, so each label must already exist.
void setEmpty(std::initializer_list<QLabel *> labels)
{
    for (QLabel *l : labels)
        l->setText(QString());
}

} // namespace

// Entry point for the whole main screen: runs the five area parts one after another.
// retranslateWordList fills the phrase table defined in its own file; the other four set widget
// texts here.
void Ui_pelmoraMainScreen::retranslateMainScreen()
{
    retranslateTopBand();
    retranslateSideColumns();
    retranslateParked();
    retranslateWordList();
    retranslateTableOfContents();
}

// Retranslates the band across the top: the score board, the four numbered steps, the current game
// panel, the Game Play box and the instructor messages.
void Ui_pelmoraMainScreen::retranslateTopBand()
{
    // The wallpaper and score board backgrounds are emptied; only the labels placed over them
    // carry words.
    wallpaper->setText(QString());

    // Score board and clock.
    labelScoreboard->setText(QString());
    scoreboard->setText(text("Scoreboard"));
    off->setText(text("Off"));
    on->setText(text("On"));
    correct->setText(text("Correct"));
    incorrect->setText(text("Incorrect"));
    // Both counters are given the text "0", so calling this again resets the shown counts to 0
    // whatever they held.
    labelCorrect->setText(text("0"));
    labelIncorrect->setText(text("0"));

    // The four numbered steps.
    setEmpty({demo[1], demo[2], demo[3], demo[4]});
    circleOne->setText(text("1"));
    Games->setText(text("Select\nGame"));
    Games_2->setText(text("from\nbelow"));
    Games_3->setText(text(" on the\nleft"));
    // Each order button gets a one-paragraph tool tip, for example "<html><head/><body><p>Reverse
    // order</p></body></html>".
    reverse->setToolTip(text(DOC_BEGIN PARA("Reverse order") DOC_END));
    reverse->setText(text("Reverse"));
    reverse_2->setToolTip(text(DOC_BEGIN PARA("Random order") DOC_END));
    reverse_2->setText(text("Random"));
    forward->setToolTip(text(DOC_BEGIN PARA("Forward order") DOC_END));
    forward->setText(text("Forward"));
    // Expands to a body that names the glyph font, then one 9pt plain paragraph reading Reverse
    // Order, then DOC_END. The button's own caption on the next line is a short glyph string and
    // is kept exactly as written.
    pbReverseVowels_2->setToolTip(
        text(GLYPH_DOC_BEGIN("Wingdings 3") PLAIN_LINE("9pt", "Reverse Order") DOC_END));
    pbReverseVowels_2->setText(text("Z"));
    // The random buttons name a different glyph font from the reverse and forward ones, and their
    // caption is two characters long.
    pbRandomVowels_2->setToolTip(text(GLYPH_DOC_BEGIN("Webdings ") PLAIN_LINE("9pt", "Random order") DOC_END));
    pbRandomVowels_2->setText(text("sq"));
    pbForwardVowels_2->setToolTip(
        text(GLYPH_DOC_BEGIN("Wingdings 3") PLAIN_LINE("9pt", "Forward order") DOC_END));
    pbForwardVowels_2->setText(text("["));
    circleTwo->setText(text("2"));
    startGame->setText(text("Start\nGame"));
    shieldStart->setText(QString());
    // The two PARA calls give two paragraphs, so the tool tip shows two lines: Starts game, then
    // Disables animation.
    start->setToolTip(text(DOC_BEGIN PARA("Starts game") PARA("Disables animation") DOC_END));
    start->setText(text("Start"));
    stop->setToolTip(text(DOC_BEGIN PARA("Stops game") PARA("Enables animation") DOC_END));
    stop->setText(text("Stop"));
    circleThree->setText(text("3"));
    startGame_2->setText(text("Difficulty"));
    // The three PARA calls join into three stacked paragraphs, one per sentence.
    soft->setToolTip(text(DOC_BEGIN PARA("Changes difficulty to Soft.") PARA(
        "Entry is made after space bar is pressed.") PARA("Best for beginners.") DOC_END));
    soft->setText(text("Soft"));
    strict->setToolTip(text(DOC_BEGIN PARA("Strict difficulty.") PARA(
        "Entry is made after any key is pressed.") PARA("Best for more advanced users.") DOC_END));
    strict->setText(text("Strict"));
    // These two are plain text, not rich text: \n breaks the lines and the leading spaces make the
    // indent.
    displaySoft->setText(text("  Soft difficulty:\n     Use your computer's\n     spacebar for entry."));
    displayStrict->setText(
        text("  Strict difficulty:\n     Entry made afer any \n     key is pressed. Be careful."));
    circleFour->setText(text("4"));
    startGame_3->setText(text("Can't\nfind\nit?"));
    // Of the arrow labels, only index 6 gets text here; indices 1 to 3 are emptied in
    // retranslateSideColumns.
    arrow[6]->setText(text("_"));
    goldenHighlight->setToolTip(text(DOC_BEGIN PARA("Highlights letter to be matched") DOC_END));
    goldenHighlight->setText(text("Highlight"));
    lineHighlight->setToolTip(text(DOC_BEGIN PARA("Highlights letter to be matched") DOC_END));
    lineHighlight->setText(text("Lines"));
    setEmpty({lineScreen[1], lineScreen[2]});
    lineHighOptions->setText(text("Options"));

    // Current game and the animation switch.
    currentGame->setText(text("Current Game"));
    // The Current Game panel starts with fixed sample texts for the game type and its order.
    type->setText(text("Number Line"));
    direction->setText(text("Direction"));
    typeOfGame->setText(text("a - ?"));
    circleFour_2->setText(text("     Animation"));
    startGame_4->setText(text("ation"));
    animationOn->setToolTip(text(DOC_BEGIN PARA("Enables animation") DOC_END));
    animationOn->setText(text("On"));
    animationOff->setToolTip(text(DOC_BEGIN PARA("Disables animation") DOC_END));
    animationOff->setText(text("Off"));

    // Game Play box; the program writes the two fields itself.
    setEmpty({gamePlayBg});
    GamePlayLabel->setText(text("Game Play"));
    setEmpty({matchThisBg});
    matchThis->setText(text("Match This"));
    setEmpty({yourEntryBg});
    yourEntry->setText(text("Your Entry"));
    setEmpty({leMatchBg});
    // The match and entry fields get only empty tool tips; this code does not set their texts.
    leMatch->setToolTip(QString());
    setEmpty({leUserBg});
    leUser->setToolTip(QString());

    // Messages, letter number and mascot.
    setEmpty({display[2]});
    // The paragraphs are written out instead of using CENTRED_LINE because each also needs a 12px
    // bottom margin, which that macro does not set.
    display[3]->setText(text(DOC_BEGIN
                             "<p align=\"center\" style=\" margin-top:12px; margin-bottom:12px;\">Hello.</p>"
                             "<p align=\"center\" style=\" margin-top:12px; margin-bottom:12px;\">I am your</p>"
                             "<p align=\"center\" style=\" margin-top:12px; margin-bottom:12px;\">instructor.</p>"
                             DOC_END));
    setEmpty({letterOfAlphabet2});
    // The mascot label keeps only a tool tip; its text is emptied.
    piclabel1->setToolTip(text(DOC_BEGIN PARA("Virtual instructor") DOC_END));
    piclabel1->setText(QString());
}

// Retranslates the side columns: the four letter-set walk rows with their shields, the instruction
// panels with help and quit, the options column with its check marks, the key map, and the row
// captions.
void Ui_pelmoraMainScreen::retranslateSideColumns()
{
    // The letter-set walk column.
    rEverything->setText(text("Everything !!"));
    // Two plain lines in this tool tip; &nbsp; is a non-breaking space written as an entity inside
    // the rich text.
    pbReverseAll->setToolTip(text(GLYPH_DOC_BEGIN("Wingdings 3") PLAIN_LINE(
        "9pt", "Number Line Plus+, &nbsp;Uppercase, then Lowercase") PLAIN_LINE("9pt", "Reverse direction") DOC_END));
    pbReverseAll->setText(text("Z"));
    // Each random button adds a line about stopping at 200 correct entries. Only that description
    // is set here, not the limit itself.
    pbRandomAll->setToolTip(text(GLYPH_DOC_BEGIN("Webdings ") PLAIN_LINE("9pt", "Random order") PLAIN_LINE(
        "9pt", "Stops when there are 200 correct entries") DOC_END));
    pbRandomAll->setText(text("sq"));
    pbForwardAll->setToolTip(text(GLYPH_DOC_BEGIN("Wingdings 3") PLAIN_LINE(
        "9pt", "Lowercase, Uppercase, then Number Line Plus+") PLAIN_LINE("9pt", "Forward direction") DOC_END));
    pbForwardAll->setText(text("["));
    // The shield labels carry no caption and are emptied.
    shieldEverything->setText(QString());
    rUppercase->setText(text("Uppercase"));
    pbReverseConsonants->setToolTip(
        text(GLYPH_DOC_BEGIN("Wingdings 3") PLAIN_LINE("9pt", "Reverse order") DOC_END));
    pbReverseConsonants->setText(text("Z"));
    pbRandomConsonants->setToolTip(text(GLYPH_DOC_BEGIN("Webdings ") PLAIN_LINE("9pt", "Random order")
                                            PLAIN_LINE("9pt", "Stops when there are 200 correct entries") DOC_END));
    pbRandomConsonants->setText(text("sq"));
    pbForwardConsonants->setToolTip(
        text(GLYPH_DOC_BEGIN("Wingdings 3") PLAIN_LINE("9pt", "Forward order") DOC_END));
    pbForwardConsonants->setText(text("["));
    shieldConsonants->setText(QString());
    rLowercase->setText(text("Lowercase"));
    pbReverseVarious->setToolTip(text(GLYPH_DOC_BEGIN("Wingdings 3") PLAIN_LINE("9pt", "Reverse order") DOC_END));
    pbReverseVarious->setText(text("Z"));
    pbRandomVarious->setToolTip(text(GLYPH_DOC_BEGIN("Webdings ") PLAIN_LINE("9pt", "Random order")
                                         PLAIN_LINE("9pt", "Stops when there are 200 correct entries") DOC_END));
    pbRandomVarious->setText(text("sq"));
    pbForwardVarious->setToolTip(text(GLYPH_DOC_BEGIN("Wingdings 3") PLAIN_LINE("9pt", "Forward order") DOC_END));
    pbForwardVarious->setText(text("["));
    shieldVarious->setText(QString());
    rNumberLinePlus->setText(text("Number Line Plus+"));
    // The Number Line Plus+ tool tips name the character set on the first line and the direction
    // on the second; the random one has a third line for the stop.
    pbReverseNumberLine->setToolTip(text(GLYPH_DOC_BEGIN("Wingdings 3") PLAIN_LINE(
        "9pt", "Number line plus special characters") PLAIN_LINE("9pt", "reverse order") DOC_END));
    pbReverseNumberLine->setText(text("Z"));
    pbRandomNumberLine->setToolTip(text(
        GLYPH_DOC_BEGIN("Webdings ") PLAIN_LINE("9pt", "Number line plus special characters")
            PLAIN_LINE("9pt", "Random order") PLAIN_LINE("9pt", "Stops when there are 200 correct entries") DOC_END));
    pbRandomNumberLine->setText(text("sq"));
    pbForwardNumberLine->setToolTip(text(GLYPH_DOC_BEGIN("Wingdings 3") PLAIN_LINE(
        "9pt", "Number line plus special characters") PLAIN_LINE("9pt", "Forward order") DOC_END));
    pbForwardNumberLine->setText(text("["));
    // Of the shields in these columns, only this one also gets a tool tip.
    shieldNumberLine->setToolTip(text(DOC_BEGIN PARA("Numberline plus special characters") DOC_END));
    shieldNumberLine->setText(QString());
    // Arrow indices 1 to 3 are cleared here; index 6 is set in retranslateTopBand.
    setEmpty({arrow[1], arrow[2], arrow[3]});

    // Instruction panels, help, quit and non-vitals.
    buttonInstructionsLeft->setToolTip(text(DOC_BEGIN PARA("Hides instructions") DOC_END));
    buttonInstructionsLeft->setText(text("<"));
    // Opens its own body with a font and a 9pt size instead of DOC_BEGIN, then four centred
    // paragraphs. &amp; is the escaped ampersand, so the label shows "keyboard &".
    labelInstructionsLeft->setText(text("<html><head/><body style=\" font-family:'KaiTi'; font-size:9pt;\">"
                                        CENTRED_LINE("Keyboard entry") CENTRED_LINE("lights up")
                                            CENTRED_LINE("keyboard &amp;") CENTRED_LINE("Alphabet Bar.") DOC_END));
    pbQuit->setToolTip(text(DOC_BEGIN PARA("Closes all windows, ends game") DOC_END));
    pbQuit->setText(text("X"));
    buttonInstructionsRight->setToolTip(text(DOC_BEGIN PARA("Hides insturctions") DOC_END));
    buttonInstructionsRight->setText(text("<"));
    // Built the same way as the left panel: its own body, four centred lines, then DOC_END.
    labelInstructionsRight->setText(text("<html><head/><body style=\" font-family:'KaiTi'; font-size:9pt;\">"
                                         CENTRED_LINE("Mouse over") CENTRED_LINE("Alphabet Bar")
                                             CENTRED_LINE("or keyboard to") CENTRED_LINE("find its match") DOC_END));
    helpButton->setToolTip(text(DOC_BEGIN PARA("Opens main window") DOC_END));
    helpButton->setText(text("Help"));
    label_84->setText(text("Non-Vitals"));
    hideNonVitals->setToolTip(text(DOC_BEGIN PARA("Hides parts of display not vital to game play") DOC_END));
    hideNonVitals->setText(text("Hide"));

    // The options column.
    labelOptions->setText(QString());
    labelKeyboardOptions->setText(text("Keyboard Options"));
    options->setToolTip(
        text(DOC_BEGIN PARA("Modifies display with colors, audio, pictures, shadow boxes, and games") DOC_END));
    // The \n breaks set the caption on three lines.
    options->setText(text("Show\nAdvanced\nOptions"));
    keyShape->setText(text("Key Shape"));
    lettersDisplayed->setText(text(" Letters Displayed"));
    lettersDisplayedPelmora->setText(text("Spanish"));
    // All six check labels in this column, here and below, get the same mark.
    checkHide->setText(text("√"));
    checkShow->setText(text("√"));
    pelmHide->setToolTip(text(DOC_BEGIN PARA("Hides Characters") DOC_END));
    pelmHide->setText(QString());
    pelmShow->setToolTip(text(DOC_BEGIN PARA("Shows Characters") DOC_END));
    pelmShow->setText(text(" 1"));
    none_2->setText(text("Hide"));
    none_3->setText(text("Show"));
    lettersDisplayed_3->setText(text("Ruduzor"));
    checkNone->setText(text("√"));
    checkRussian->setText(text("√"));
    checkEnglish->setText(text("√"));
    checkBoth->setText(text("√"));
    rcNone->setToolTip(text(DOC_BEGIN PARA("Hides Ruduzor and Russian characters") DOC_END));
    rcNone->setText(QString());
    rcRussian->setToolTip(text(DOC_BEGIN PARA("Displays Lowercase characters") DOC_END));
    rcRussian->setText(text("a "));
    rcEnglish->setToolTip(text(DOC_BEGIN PARA("Displays Uppercase characters") DOC_END));
    rcEnglish->setText(text("A "));
    rc11->setText(text("  a "));
    rcBoth->setToolTip(text(DOC_BEGIN PARA("Displays everything") DOC_END));
    rcBoth->setText(text(" A "));
    none->setText(text("None"));
    russian2->setText(text("Lowercase"));
    english->setText(text("Uppercase"));
    both->setText(text("Both"));
    lettersDisplayed_7->setText(text("Keypress"));
    lettersDisplayed_6->setText(text("H"));
    lettersDisplayed_9->setText(text("Color Timer"));
    lettersDisplayed_8->setText(text("6"));
    keyConstant->setText(text("Constant"));
    keyFlash->setText(text("Flash"));

    // The key map.
    aKeysMap->setToolTip(text(DOC_BEGIN PARA("Hides \"A key's map\"") DOC_END));
    aKeysMap->setText(text("<"));
    aKeysMap5->setText(QString());
    aKeysMap3->setText(text("a "));
    aKeysMap4->setText(text("A "));
    aKeysMapPelm->setText(text(" 1"));
    aKeysMapShift->setText(text("Shift"));
    aKeysMapNormal->setText(text("Normal"));
    aKeysMapText->setText(text("A key's map"));

    // Row captions and bridges.
    row[1]->setText(text("Row\n1"));
    row[2]->setText(text("Row\n2"));
    row[3]->setText(text("Row\n3"));
    row[4]->setText(text("Row\n4"));
    // Gives rowHand[1] to rowHand[4] the same caption; the bounds match the four row captions just
    // above.
    for (int n = 1; n <= 4; ++n)
        rowHand[n]->setText(text("F"));
    bridge[1]->setText(text("    Bridge"));
    bridge[2]->setText(text("    Bridge"));
}

// Retranslates widgets kept off the visible layout: hint messages, options frame pieces, panel
// buttons, hidden state groups, walk records, and leftover buttons and labels.
void Ui_pelmoraMainScreen::retranslateParked()
{
    // Hint texts, read back by the match game each time it shows one.
    mes[1]->setText(text("First letter is above\nthe last letter "));
    mes[2]->setText(text("Three in a row, on\ndifferent levels with\nsame finger"));
    mes[3]->setText(text("One of the many in\nsequence with the \nabc bar"));
    mes[4]->setText(text("Hidden word out\nof sequence"));
    mes[5]->setText(text("Hidden word\nin sequence"));
    mes[6]->setText(text("Last letter is below\nthe first letter"));
    mes[7]->setText(text("This used to be the\ncent symbol - ¢"));

    // Options frame pieces.
    optionsShield->setText(QString());
    // Only optionsArrow indices 1 to 3 are written.
    for (int n = 1; n <= 3; ++n)
        optionsArrow[n]->setText(text("_"));
    optionsText[1]->setText(text("Make a selection"));
    optionsText[2]->setText(text("Open one will close one"));
    // Like the instruction labels, this opens its own body, here in an italic face. It is followed
    // by one 9pt plain line whose span resets the style to normal.
    closeX->setToolTip(text("<html><head/><body style=\" font-family:'Chaparral Pro Light'; font-style:italic;\">"
                            PLAIN_LINE("9pt", "Closes Advanced options menu") DOC_END));
    closeX->setText(text("Close\nAdvanced\nOptions"));

    // Option panel buttons.
    openImageKeys->setText(text("Keys"));
    clearKeysImage->setText(text("Clear Keys"));
    openImageKeypress->setText(text("Keypress"));
    clearKeypressImage->setText(text("Clear Keypress"));
    openImageHighlight->setText(text("Highlight"));
    clearHighlightImage->setText(text("Clear Highlight"));
    openImageMouseover->setText(text("Mouseover"));
    clearMouseoverImage->setText(text("Clear Mouseover"));
    openImageMain->setText(text("Add"));
    clearMainImage->setText(text("Clear"));
    xRayVision->setText(text("X-Ray Vision"));
    openImageFinished->setText(text("Add "));
    clearVanprixKeyboardImage->setText(text("Clear"));
    openAudioPulse->setText(text("Add"));
    openAudio->setText(text("Add"));
    // Only indices 6, 7 and 27 of swapGradient get a caption; no other index is touched here.
    swapGradient[6]->setText(text("D"));
    swapGradient[7]->setText(text("D"));
    swapGradient[27]->setText(text("D"));

    // State groups; their titles and captions are never seen.
    groupBox->setTitle(text("Match Game"));
    rbReverse_2->setText(text("Reverse"));
    rbRandom_2->setText(text("Random"));
    rbForward_2->setText(text("Forward "));
    letCharBoth->setTitle(text("GroupBox"));
    rbVowels->setText(text("Vowles"));
    rbConsonants->setText(text("Consonants"));
    rbAll->setText(text("All"));
    rbVarious->setText(text("Various"));
    rbNumberLine->setText(text("Number Line"));
    alignLeft->setText(text("Left"));
    label_2->setText(text("Alignment"));
    alignCenter->setText(text("Center"));
    alignRight->setText(text("Right"));
    middleTop->setText(text("Middle Top"));
    leftTop->setText(text("Left Top"));
    rightTop->setText(text("Right Top"));
    leftBottom->setText(text("Left Bottom"));
    middleBottom->setText(text("Middle Bottom"));
    rightBottom->setText(text("Right Bottom"));
    rbDead->setText(text("Zzzz..."));
    rbLive->setText(text("Awake"));

    // Walk records.
    gbPushButtons->setTitle(text("GroupBox"));
    forVow->setText(text("for vow"));
    forCon->setText(text("for con"));
    revVow->setText(text("rev vow"));
    revCon->setText(text("rev con"));
    revAll->setText(text("rev all"));
    ranVow->setText(text("ran vow"));
    ranCon->setText(text("ran con"));
    ranAll->setText(text("ran all"));
    fvRo->setText(text("fin vow row"));
    fvCo->setText(text("fin vol column"));
    forVar->setText(text("for var"));
    forNum->setText(text("for num"));
    revVar->setText(text("rev var"));
    revNum->setText(text("rev num"));
    ranVar->setText(text("ran var"));
    ranNum->setText(text("ran num"));
    forAll->setText(text("for all"));

    // Leftovers that stay outside the window.
    pbReverseVowels->setToolTip(text(GLYPH_DOC_BEGIN("Wingdings 3") PLAIN_LINE("9pt", "Reverse order") DOC_END));
    pbReverseVowels->setText(text("Z"));
    // This leftover random tool tip uses 8pt lines, while the visible ones use 9pt.
    pbRandomVowels->setToolTip(text(GLYPH_DOC_BEGIN("Webdings ") PLAIN_LINE("8pt", "Random order.")
                                        PLAIN_LINE("8pt", "Stops at 200 correct entries.") DOC_END));
    pbRandomVowels->setText(text("sq"));
    pbForwardVowels->setToolTip(text(GLYPH_DOC_BEGIN("Wingdings 3") PLAIN_LINE("9pt", "Forward order") DOC_END));
    pbForwardVowels->setText(text("["));
    rVowels->setText(text("Vowels"));
    // setEmpty accepts any number of labels; this call clears two.
    setEmpty({shieldVowels, cake2});
    label_10->setText(text("Happy typing!"));
    setEmpty({label_25});
    mouse_13->setText(text("7"));
    pushButton_3->setText(text("Rotate"));
    setEmpty({label, label_8, label_4, cursorImage});
    lettersDisplayed_2->setText(text("Keypress"));
    lettersDisplayed_4->setText(text("H"));
    lettersDisplayed_5->setText(text("Color Timer"));
    setEmpty({imgBack});
}

// Retranslates the options menu and the tab captions of the colour panel.
void Ui_pelmoraMainScreen::retranslateTableOfContents()
{
    // The options menu, in creation order.
    label_16->setText(QString());
    label_5->setText(text("Change colors"));
    label_12->setText(text("Key located effects"));
    colorMadness_2->setText(QString());
    menuColorMadness->setText(text("Show"));
    menuVandrixKeyboard->setText(text("Show"));
    menuFonts->setText(text("Show"));
    label_217->setText(text("Change the fonts"));
    label_218->setText(QString());
    menuShadows->setText(text("Show"));
    label_219->setText(text("Text / box shadows"));
    label_220->setText(QString());
    menuGamePlay->setText(text("Show"));
    label_250->setText(text("Game Play box"));
    label_251->setText(QString());
    mustStopGameToAccess->setText(text("Must stop game to access"));
    // The loop runs over a braced list of five labels and gives each the same caption. markerAudio
    // and markerPictures get that text one by one further down.
    for (QLabel *m : {markerShadows, markerVk, markerExtra, markerFonts, markerCm})
        m->setText(text("C"));
    menuAudio->setText(text("Show"));
    label_298->setText(QString());
    markerAudio->setText(text("C"));
    label_299->setText(text("Keypress sounds"));
    frameVandrixKeyboard_17->setText(text("Add images"));
    markerPictures->setText(text("C"));
    vandrixKeyboard_2->setText(QString());
    // A tool tip whose only paragraph is empty: it shows no text.
    menuPhotos->setToolTip(text(DOC_BEGIN "<p></p>" DOC_END));
    menuPhotos->setText(text("Show"));

    // The colour panel's tab captions.
    tabShield->setText(QString());
    // The ten tab captions, indices 1 to 10, each begin with two spaces that belong to the text.
    labelTabs[1]->setText(text("  Keys"));
    labelTabs[2]->setText(text("  Keypress"));
    labelTabs[3]->setText(text("  Mouseover"));
    labelTabs[4]->setText(text("  Highlight"));
    labelTabs[5]->setText(text("  ABC Bar"));
    labelTabs[6]->setText(text("  Wallpaper"));
    labelTabs[7]->setText(text("  Paint"));
    labelTabs[8]->setText(text("  Instructions"));
    labelTabs[9]->setText(text("  Save / Open"));
    labelTabs[10]->setText(text("  Themes"));
}
