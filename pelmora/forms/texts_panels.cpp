// Texts of the shadow, Game Play, key shape, picture, wallpaper, font and
// sound panels.

#include "forms/ui_pelmora_panels.h"

#include "forms/formkit.h"

#include <QCoreApplication>

namespace {

using formkit::tr;


// Labels whose text is empty: they show only their style sheet or picture.
void clearTexts(std::initializer_list<QLabel *> labels)
{
    // Each label in the list gets an empty QString, so whatever text it held before, including an
    // earlier language's, is dropped; the list may hold any number of labels.
    for (QLabel *l : labels)
        l->setText(QString());
}

// Rich-text tool tips: one paragraph without margins in Calibri.
#define PANELS_TIP(size, text)                                                                     \
    "<html><head/><body style=\" font-family:'Calibri'; font-weight:400; font-style:normal;\">"    \
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "            \
    "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:" size ";\">" text            \
    "</span></p></body></html>"
// This is PANELS_TIP without the sized span, so the text takes the body's default size. Both
// macros only join adjacent string literals, so their arguments must be literals, and the result
// is one literal that tr and QT_TRANSLATE_NOOP take whole. For example, PANELS_TIP("9pt", "Top
// gradient color") becomes the full HTML paragraph with that text in a 9pt span, and that full
// string is the source text translators see.
#define PANELS_TIP_DEFAULT_SIZE(text)                                                              \
    "<html><head/><body style=\" font-family:'Calibri'; font-weight:400; font-style:normal;\">"    \
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "            \
    "-qt-block-indent:0; text-indent:0px;\">" text "</p></body></html>"

// The Game Play and wallpaper editors carry the same captions; only the range
// of their border spin box differs.
void retranslateEditor(const GradientEditor &e, const char *rangeNote)
{
    // The editor is taken by const reference, yet its widgets can still be changed: its members
    // are pointers, and the constness covers the pointers, not the widgets they point to.
    e.gradient1Caption->setText(tr("Gradient 1"));
    e.gradient2Caption->setText(tr("Gradient 2"));
    e.swapCaption->setText(tr("Swap Gradients"));
    // The line breaks stack each caption over two or three rows; the spaces around "to" center it
    // under the longer words.
    e.targetCaption->setText(tr("Target\n    to \nAffect"));
    e.shapeCaption->setText(tr("Gradient\nShape"));
    e.widthCaption->setText(tr("Gradient\nWidth"));
    e.borderCaption->setText(tr("Border\nWidth"));
    // The tick captions are fixed at 0, 5 and 10 for both sliders in both editors; only rangeNote
    // tells the two editors apart.
    e.widthTick[0]->setText(tr("0"));
    e.widthTick[1]->setText(tr("5"));
    e.widthTick[2]->setText(tr("10"));
    e.borderTick[0]->setText(tr("0"));
    e.borderTick[1]->setText(tr("5"));
    e.borderTick[2]->setText(tr("10"));
    // rangeNote arrives as untranslated source text: the callers only mark it with
    // QT_TRANSLATE_NOOP, and the lookup happens here.
    e.rangeNote->setText(tr(rangeNote));
    e.gradient1Picker->setToolTip(tr(PANELS_TIP("9pt", "Background color and bottom gradient")));
    e.gradient1Picker->setText(QString());
    e.gradient2Picker->setToolTip(tr(PANELS_TIP("9pt", "Top gradient color")));
    e.gradient2Picker->setText(QString());
    // Only the first swatch carries a caption. Entries 1 to 5 are cleared, so swatch must hold at
    // least six entries.
    e.swatch[0]->setText(tr(" Off"));
    for (int k = 1; k < 6; ++k)
        e.swatch[k]->setText(QString());
    e.backgroundRadio->setText(tr("Background"));
    e.borderRadio->setText(tr("Border"));
}

// Every widget of a shadow group but the check box has an empty text; the
// distance slider's tick labels read "5" at the top and "1" at the bottom.
void retranslateShadowGroup(ShadowGroup &g, const char *caption)
{
    // As with rangeNote, the caption is translated here from source text that the callers mark
    // with QT_TRANSLATE_NOOP.
    g.box->setText(tr(caption));
    g.display->setText(QString());
    g.tickTop->setText(tr("5"));
    g.tickBottom->setText(tr("1"));
    // The four corner radio buttons and the four corner labels all end up with empty text.
    for (QRadioButton *r : {g.bottomRight, g.topLeft, g.topRight, g.bottomLeft})
        r->setText(QString());
    clearTexts({g.bottomLeftLab, g.topLeftLab, g.bottomRightLab, g.topRightLab});
}

// Both tricks selectors get the same texts: their four pictures are cleared, then three
// arrangement captions and the two named options are set.
void retranslateTricks(TricksSelector &t)
{
    clearTexts({t.lowerLeftPicture, t.lowerRightPicture, t.topFirstPicture, t.topSecondPicture});
    t.captionTop->setText(tr("Up and down"));
    t.captionMiddle->setText(tr("Face each other"));
    t.captionBottom->setText(tr("Normal"));
    t.moustache->setText(tr("moustache"));
    t.snake->setText(tr("snake"));
}

} // namespace

// Retranslates every panel by handing each one to its own function, in this order.
void Ui_pelmoraPanels::retranslatePanels()
{
    retranslateShadows();
    retranslateGamePlay();
    retranslatePictures();
    retranslateFontsAndAudio();
}

// Sets the shadow panel's notes and captions, the captions of the nine shadow groups in the table
// below, and the texts of both tricks selectors.
void Ui_pelmoraPanels::retranslateShadows()
{
    textShadowColorBox->setToolTip(tr(PANELS_TIP("11pt", "Devanagari characters")));
    textShadowColorBox->setText(QString());
    label_199->setText(tr("Only checked Boxs will be affected by Color Picker"));
    label_241->setText(tr("ABC bar Background "));
    label_242->setText(tr("ABC Bar Text"));
    imgVandrixKeyboard_2->setText(QString());
    label_243->setText(tr("Keyboard Text"));
    label_244->setText(tr("Keyboard Background"));

    // The Pelmora row's caption is a placeholder: loading a layout replaces
    // it by the layout's name.
    static const struct
    {
        // This is a pointer to member, so one static table serves whichever Ui_pelmoraPanels
        // object runs the loop; this->*g.group picks out that object's group.
        ShadowGroup Ui_pelmoraPanels::*group;
        // QT_TRANSLATE_NOOP leaves the literal unchanged, so this holds the English source text,
        // which retranslateShadowGroup translates.
        const char *caption;
    } groups[] = {
        {&Ui_pelmoraPanels::shadowEng, QT_TRANSLATE_NOOP("pelmora", "Spanish")},
        {&Ui_pelmoraPanels::shadowDevKey, QT_TRANSLATE_NOOP("pelmora", "Upper-\ncase")},
        {&Ui_pelmoraPanels::shadowDevLowKey, QT_TRANSLATE_NOOP("pelmora", "Lower-\ncase")},
        {&Ui_pelmoraPanels::shadowOdd, QT_TRANSLATE_NOOP("pelmora", "Odd")},
        {&Ui_pelmoraPanels::shadowEven, QT_TRANSLATE_NOOP("pelmora", "Even")},
        {&Ui_pelmoraPanels::shadowDevAbc, QT_TRANSLATE_NOOP("pelmora", "Upper-\ncase")},
        {&Ui_pelmoraPanels::shadowDevLowAbc, QT_TRANSLATE_NOOP("pelmora", "Lower-\ncase")},
        {&Ui_pelmoraPanels::shadowAbc, QT_TRANSLATE_NOOP("pelmora", "Upper-\ncase")},
        {&Ui_pelmoraPanels::shadowLowAbc, QT_TRANSLATE_NOOP("pelmora", "Lower-\ncase")},
    };
    // Nine groups get their captions here. Six of them share two captions, "Upper-\ncase" and
    // "Lower-\ncase", three groups each.
    for (const auto &g : groups)
        retranslateShadowGroup(this->*g.group, g.caption);
    retranslateTricks(tricksEven);
    retranslateTricks(tricksOdd);

    label_200->setText(tr("To save a groups color settings:\n   1. Uncheck that box\n"
                          "   2. Make changes to new group\n   3. Re-check the one to be saved"));
    label_201->setText(tr("To use:\n   1. Check box\n   2. Open Color Picker\n"
                          "   3. Make color selection"));
    label_256->setText(tr("Themes"));
    // Entries 1 to 4 of shadowTheme are cleared here and a few lines below; entry 0 is not touched
    // by this function.
    clearTexts({shadowTheme[1], shadowTheme[3], shadowTheme[2]});
    label_278->setText(tr("Tricks for Odd"));
    label_279->setText(tr("Tricks for Even"));
    shadowTheme[4]->setText(QString());
    label_283->setText(tr("Tricks:\n   1. Make selection with slider\n   2. Click radio dial"));
    label_341->setText(tr("\"Dead Keys\" follow Lowercase."));
}

// Sets the texts of the two Game Play fields, Match This and Your Entry, each with a background
// and a text shadow group. Then it sets the shared gradient editor's texts and the key shape
// switch.
void Ui_pelmoraPanels::retranslateGamePlay()
{
    // Shadows of the target field.
    imgVandrixKeyboard_3->setText(QString());
    // Both fields use the captions "Bg" and "Text"; the groups whose names end in _2 belong to the
    // entry field.
    retranslateShadowGroup(shadowGpBg, QT_TRANSLATE_NOOP("pelmora", "Bg"));
    retranslateShadowGroup(shadowGpText, QT_TRANSLATE_NOOP("pelmora", "Text"));
    label_246->setText(tr("Game Play - Match This"));
    shadow1_2->setText(QString());
    // This picker's tool tip has no sized span, so it takes the body's default size, while the D
    // pickers use 11pt.
    colorPicker30->setToolTip(tr(PANELS_TIP_DEFAULT_SIZE("Ruduzor and Devanagari characters")));
    colorPicker30->setText(QString());
    label_335->setText(QString());
    colorPickerD_18->setToolTip(tr(PANELS_TIP("11pt", "Devanagari characters")));
    colorPickerD_18->setText(QString());
    label_255->setText(tr("To use:\n   1. Check box of element to be affected\n"
                          "   2. Open Color Picker\n   3. Make color selection"));
    label_336->setText(tr("8"));
    label_337->setText(QString());
    matchThisCb->setText(tr("Include Header"));

    // Shadows of the entry field.
    imgVandrixKeyboard_5->setText(QString());
    // The entry field's notes repeat the target field's, except that "color" is dropped from the
    // save note.
    label_280->setText(tr("Only checked Boxs will be affected by Color Picker"));
    label_281->setText(tr("To save a groups settings:\n   1. Uncheck that box\n"
                          "   2. Make changes to new group\n   3. Re-check the one to be saved"));
    retranslateShadowGroup(shadowGpBg_2, QT_TRANSLATE_NOOP("pelmora", "Bg"));
    retranslateShadowGroup(shadowGpText_2, QT_TRANSLATE_NOOP("pelmora", "Text"));
    label_264->setText(tr("Game Play - Your Entry"));
    shadow1_3->setText(QString());
    yourEntryCb->setText(tr("Include Header"));

    // Colours and gradient of the two fields.
    retranslateEditor(gamePlayEditor, QT_TRANSLATE_NOOP("pelmora", "Range: 0-199"));
    // retranslateEditor above gives the Game Play editor the 0-199 range note; the lines from here
    // on add the texts that only the Game Play panel has.
    pulsateOnGamePlay->setText(tr("On"));
    pulsateOffGamePlay->setText(tr("Off"));
    animateGradientBothGamePlay->setText(tr("Both Background and Border"));
    label_245->setText(tr("Character"));
    colorPicker29->setToolTip(tr(PANELS_TIP("9pt", "Text display colors")));
    colorPicker29->setText(QString());
    matchThisCm->setText(tr("Match This"));
    yourEntryCm->setText(tr("Your Entry"));
    yourEntryCm_2->setText(tr("Both"));
    label_197->setText(tr("For different looks, set one box completely, then set the other one"));
    gamePlayCb->setText(tr("Include Header"));
    label_296->setText(tr("Animate Gradient"));
    colorPickerD_8->setToolTip(tr(PANELS_TIP("11pt", "Devanagari characters")));
    colorPickerD_8->setText(QString());
    label_118->setText(tr("8"));
    clearTexts({label_252, label_253, label_254, colorMadness_15, label_257, label_258});

    // Key shape switch.
    frameKeyShape->setToolTip(tr("Changes shape of keybord keys and ABC bar"));
    label_270->setText(tr("Normal"));
    label_271->setText(tr("Circle"));
}

// Sets the texts for the pictures and GIFs on the keys, then the wallpaper picture's texts, then
// the wallpaper colours.
void Ui_pelmoraPanels::retranslatePictures()
{
    // Pictures and GIFs on the keys.
    frameVandrixKeyboard_2->setText(QString());
    checkBox->setText(tr("Keypress overrides highlight"));
    clearTexts({displayKeys, displayKeypress, displayMouseover, displayHighlight});
    radioSwirl->setText(tr("Swirl "));
    radioRain->setText(tr("Rain"));
    radioSnow->setText(tr("Snow"));
    tnSheep->setToolTip(tr(PANELS_TIP_DEFAULT_SIZE("Sheep !!!")));
    tnSheep->setText(QString());
    tnPulsingLight->setText(QString());
    radioPulsingLight->setText(tr("Pulsing"));
    tnSnow->setText(QString());
    tnMarbleTransparent->setText(QString());
    // Unlike tnSheep's rich-text tip above, this tool tip holds no markup.
    radioSheep->setToolTip(tr("Sheep !!!"));
    radioSheep->setText(tr("Sheep"));
    clearTexts({tnSwirl1, tnSnowFall, tnRain});
    // Two 9pt paragraphs, where &quot; shows as a straight double quote. tnKittyWalk below has the
    // same text but also sets the Calibri family.
    radioKittyWalk->setToolTip(
        tr("<html><head/><body><p><span style=\" font-size:9pt;\">Centipede cat </span></p>"
           "<p><span style=\" font-size:9pt;\">or &quot;Centicat&quot;</span></p></body></html>"));
    radioKittyWalk->setText(tr("Cat Walk"));
    radioMarbleTransparent->setText(tr("Marble"));
    radioSnowFall->setText(tr("Snowfall"));
    tnKittyWalk->setToolTip(
        tr("<html><head/><body style=\" font-family:'Calibri';\"><p><span style=\" "
           "font-size:9pt;\">Centipede cat </span></p><p><span style=\" font-size:9pt;\">or "
           "&quot;Centicat&quot;</span></p></body></html>"));
    tnKittyWalk->setText(QString());
    frameVandrixKeyboard_14->setText(tr("transparent"));
    frameVandrixKeyboard_15->setText(tr("transparent"));
    radioNone->setText(tr("None"));
    // The four target radio buttons, both sets of line labels and the four open-folder labels all
    // end up with empty text.
    for (QRadioButton *r : {radioKeys, radioKeypress, radioHighlight, radioMouseover})
        r->setText(QString());
    clearTexts({radioLineKeys, radioLineKeypress, radioLineHighlight, radioLineMouseover,
                radioLineKeys_2, radioLineKeypress_2, radioLineHighlight_2, radioLineMouseover_2,
                openFolderKeys, openFolderKeypress, openFolderHighlight, openFolderMouseover,
                label_110});
    label_106->setText(tr("8"));
    frameVandrixKeyboard_9->setText(tr("Non-used Keys"));
    expandGif->setText(tr("Fill Size"));
    normalGif->setText(tr("Normal Size"));
    normalSize->setText(tr("Normal Size"));
    setToFit->setText(tr("Shrink to Fit"));
    frameVandrixKeyboard_10->setText(tr("All keys"));
    frameVandrixKeyboard_7->setText(tr("Keys"));
    frameVandrixKeyboard_11->setText(tr("Keypress"));
    frameVandrixKeyboard_12->setText(tr("Highlight"));
    frameVandrixKeyboard_13->setText(tr("Mouseover"));
    frameVandrixKeyboard_16->setText(tr("Change size"));
    label_230->setText(tr("Note: Not every gif works"));
    frameVandrixKeyboard_5->setText(tr("Use supplied gifs"));
    middleBottom_4->setText(tr("`"));
    frameVandrixKeyboard_6->setText(tr("Upload your own"));

    // Wallpaper picture.
    repeatNo->setText(tr("No repeat"));
    repeatYes->setText(tr("Repeat"));
    stretchNo->setText(tr("No"));
    stretchYes->setText(tr("Yes"));
    label_23->setText(tr("View with"));
    static const struct
    {
        // The macro expands before QT_TRANSLATE_NOOP, so each tip is stored as the complete 8pt
        // HTML string, and that string is what the loop below translates. The nine rows cover a
        // three-by-three grid of positions, and each picture shows its position's name as its tool
        // tip and has no text.
        QLabel *Ui_pelmoraPanels::*picture;
        const char *tip;
    } alignments[] = {
        {&Ui_pelmoraPanels::rightTop_2, QT_TRANSLATE_NOOP("pelmora", PANELS_TIP("8pt", "Top-Right"))},
        {&Ui_pelmoraPanels::middleTop_2,
         QT_TRANSLATE_NOOP("pelmora", PANELS_TIP("8pt", "Top-Center"))},
        {&Ui_pelmoraPanels::leftBottom_2,
         QT_TRANSLATE_NOOP("pelmora", PANELS_TIP("8pt", "Bottom-Left"))},
        {&Ui_pelmoraPanels::alignLeft_2,
         QT_TRANSLATE_NOOP("pelmora", PANELS_TIP("8pt", "Middle-Left"))},
        {&Ui_pelmoraPanels::alignCenter_2,
         QT_TRANSLATE_NOOP("pelmora", PANELS_TIP("8pt", "Middle-Center"))},
        {&Ui_pelmoraPanels::leftTop_2, QT_TRANSLATE_NOOP("pelmora", PANELS_TIP("8pt", "Top-Left"))},
        {&Ui_pelmoraPanels::alignRight_2,
         QT_TRANSLATE_NOOP("pelmora", PANELS_TIP("8pt", "Middle-Right"))},
        {&Ui_pelmoraPanels::rightBottom_2,
         QT_TRANSLATE_NOOP("pelmora", PANELS_TIP("8pt", "Bottom-Right"))},
        {&Ui_pelmoraPanels::middleBottom_2,
         QT_TRANSLATE_NOOP("pelmora", PANELS_TIP("8pt", "Bottom-Center"))},
    };
    for (const auto &a : alignments) {
        (this->*a.picture)->setToolTip(tr(a.tip));
        (this->*a.picture)->setText(QString());
    }
    openFolderMain->setText(QString());
    label_7->setText(tr("Repeat Image"));
    frameVandrixKeyboard_8->setText(tr("Picture Alignment"));
    label_14->setText(tr("Stretch to Fit"));
    radioLineMain->setText(QString());
    frameVandrixKeyboard_19->setText(tr("Wallpaper"));

    // Wallpaper colours.
    retranslateEditor(wallpaperEditor, QT_TRANSLATE_NOOP("pelmora", "Range: 0-1500"));
    groupBox_7->setTitle(QString());
    xRayColorMadnessOn->setText(tr("Off"));
    xRayColorMadnessOff->setText(tr("On"));
    label_181->setText(tr("X-Ray Vision !"));
    label_131->setText(tr("Help set Wallpaper with"));
}

// Sets the fonts panel's texts, then the key sound panel's texts.
void Ui_pelmoraPanels::retranslateFontsAndAudio()
{
    // Fonts panel: the collage shows the word in every face; the Pelmora
    // row's caption is a placeholder replaced by the loaded layout's name.
    label_15->setText(QString());
    // Entries 1 to 19 are set, so f must hold at least twenty entries; entry 0 is not touched
    // here.
    for (int n = 1; n < 20; ++n)
        f[n]->setText(tr("Fonts"));
    label_300->setText(tr("Change font families of the keyboard and ABC bar"));
    label_322->setText(tr("Uppercase"));
    label_338->setText(tr("Lowercase"));
    pelmFonts->setText(tr("Spanish"));
    // Five more sample labels outside f also read "Fonts".
    for (QLabel *l : {f15_2, f12_2, f12_3, f12_4, f12_5})
        l->setText(tr("Fonts"));

    // Key sound panel.
    clearTexts({openFolderAudio, mouse_11, label_266, playChime1_2, playUploadedAudio});
    // Every sound option gets a caption, while its play label is cleared. Both Photon options read
    // "Photon".
    label_267->setText(tr("Add sounds to keypress"));
    audioNone->setText(tr("None"));
    useUploadedAudio->setText(tr("Uploaded"));
    audioQuack->setText(tr("Quack"));
    audioExplosion->setText(tr("Explosion"));
    audioBark->setText(tr("Dog Bark"));
    audioMeow->setText(tr("Happy Cat"));
    audioPhoton->setText(tr("Photon"));
    audioPhoton2->setText(tr("Photon"));
    label_9->setText(tr("II"));
    audioWhistle->setText(tr("Whistle"));
    audioBubble->setText(tr("Bubble"));
    clearTexts({playMeow, playQuack, playBark});
    audioChime1->setText(tr("Chime"));
    clearTexts({playPhoton, playPhoton2, playWhistle, playTypewriter, playExplosion, playChime1,
                playBubble});
    audioTypewriter->setText(tr("Typewriter"));
    playMinigun->setText(QString());
    audioMinigun->setText(tr("Minigun"));
    mouse_5->setText(tr("f"));
    radioLineMain_3->setText(QString());
    // The only format note on the sound panel.
    label_268->setText(tr("WAV format only"));

    // The upper-case font box's current text; the other two boxes get none.
    fontComboBoxUppercase->setCurrentText(tr("Calibri"));
}
