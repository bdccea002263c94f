/*
 * Creates the main window's widgets that start outside the visible 1211 by 695 area, in three
 * steps. setupParkedPieces places hint texts, options-frame pieces and panel buttons.
 * setupParkedGroups builds the radio groups whose checked buttons carry game state, followed by
 * the leftovers. setupWordList builds the phrase table. Constant tables in the anonymous namespace
 * hold positions, and for walk records also the member that stores each button, so the loops need
 * no code per widget.
 */
#include "forms/ui_pelmora_mainscreen.h"

#include "forms/formkit.h"

// Widgets created outside the 1211 x 695 window: the pieces code brings into
// view (hint texts, sliding options pieces, panel buttons), the state groups
// whose checked buttons the game reads, and leftovers no code shows.

namespace fk = formkit;

namespace {

// Qt style sheets apply the last of repeated declarations, so the hints show the final white
// background-color rather than the gradient before it.
const char *const hintStyle =
    "font: 10pt \"MS Shell Dlg 2\";\nbackground-color: red; \ncolor:  #6e6e6e;\n\n\n"
    "border-width:1px;\nborder-color:black; \nborder-radius: 10px;  \n\n\n"
    "background-color:  qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
    "stop: 0 #E0E0E0,                    stop: 1 #FFFFFF);\n"
    "background-color: rgb(255, 255, 255);";
const char *const swapStyle = "color: rgb(0, 0, 0);\nfont: 18pt \"Wingdings 3\";\n\n \n";
const char *const directionRadioStyle = "color: rgb(0, 0, 0);\nfont: 9pt \"MS Shell Dlg 2\";";
const char *const letterSetRadioStyle = "font: 11pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);";
const char *const blackBar = "background-color: rgb(0, 0, 0);";

struct HintPlace {
    int x, y;
};
// Indexed by hint number, with entry 0 unused. Every y is 727 or more, below the 695-pixel window;
// for example, mes3 sits at (332, 727).
constexpr HintPlace hintPlaces[] = {
    {0, 0}, {34, 727}, {180, 727}, {332, 727}, {480, 727}, {636, 728}, {784, 728}, {32, 846},
};

// A walk record: the radio button the walk of that name checks.
struct WalkRecord {
    // Pointer to the Ui_pelmoraMainScreen field that receives the created button, which lets one
    // loop fill seventeen differently named members.
    QRadioButton *Ui_pelmoraMainScreen::*member;
    const char *name;
    int x, y;
};
constexpr int walkRecordWidth = 82;
constexpr int fvCoWidth = 97; // the only wider record

// Entries are not in y order: forAll, at y 16, comes last. Positions inside gbPushButtons run from
// y 16 to 346.
constexpr WalkRecord walkRecords[] = {
    {&Ui_pelmoraMainScreen::forVow, "forVow", -4, 58},
    {&Ui_pelmoraMainScreen::forCon, "forCon", -2, 72},
    {&Ui_pelmoraMainScreen::revVow, "revVow", -2, 152},
    {&Ui_pelmoraMainScreen::revCon, "revCon", 0, 170},
    {&Ui_pelmoraMainScreen::revAll, "revAll", 2, 186},
    {&Ui_pelmoraMainScreen::ranVow, "ranVow", 4, 246},
    {&Ui_pelmoraMainScreen::ranCon, "ranCon", 6, 262},
    {&Ui_pelmoraMainScreen::ranAll, "ranAll", 8, 280},
    {&Ui_pelmoraMainScreen::fvRo, "fvRo", 6, 330},
    {&Ui_pelmoraMainScreen::fvCo, "fvCo", 8, 346},
    {&Ui_pelmoraMainScreen::forVar, "forVar", 2, 106},
    {&Ui_pelmoraMainScreen::forNum, "forNum", 2, 122},
    {&Ui_pelmoraMainScreen::revVar, "revVar", 8, 204},
    {&Ui_pelmoraMainScreen::revNum, "revNum", 6, 218},
    {&Ui_pelmoraMainScreen::ranVar, "ranVar", 10, 296},
    {&Ui_pelmoraMainScreen::ranNum, "ranNum", 6, 310},
    {&Ui_pelmoraMainScreen::forAll, "forAll", 8, 16},
};

} // namespace

// Each piece is created at a parking spot outside the window, so the coordinates here are not the
// ones it shows at when brought into view.
void Ui_pelmoraMainScreen::setupParkedPieces(QWidget *c)
{
    // Hint texts: the match game copies them into display2 during a pass.
    for (int n = 1; n <= 7; ++n) {
        // Seven 134 by 86 hints are laid in a row just below the window; the loop bound matches
        // the seven used entries of hintPlaces, and mes[0] stays null.
        mes[n] = fk::label(c, QStringLiteral("mes%1").arg(n), hintPlaces[n].x, hintPlaces[n].y, 134, 86,
                           QString::fromUtf8(hintStyle));
    }

    // Pieces of the options frame, slid in and out by the options navigation.
    optionsShield = fk::label(c, "optionsShield", -4, -388, 1211, 337,
                              "background-color: rgb(255, 255, 255);\n\n\n \ncolor: rgb(0, 0, 0);\n\n\n\n\n \n\n\n");
    // The shield's box runs from y -388 to -51 (-388 + 337), so it lies wholly above the window,
    // and its width of 1211 spans the window's full width.
    optionsShield->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The three arrows, the two option texts and closeX all sit right of the window, at x 1364 or
    // more.
    optionsArrow[1] = fk::label(c, "optionsArrow1", 1564, 44, 70, 56,
                                "font: 58pt \"Wingdings 3\";\ncolor: blue;\n\n\n");
    optionsArrow[2] = fk::label(c, "optionsArrow2", 1858, 36, 70, 56,
                                "font: 58pt \"Wingdings 3\";\ncolor: blue;\n");
    optionsArrow[3] = fk::label(c, "optionsArrow3", 1730, 14, 70, 56,
                                "font: 58pt \"Wingdings 3\";\ncolor: blue;\n");
    optionsText[1] = fk::label(c, "optionsText1", 1572, 314, 180, 23,
                               "background-color: transparent;\nfont: 13pt \"MS Shell Dlg 2\"; \n \n \n"
                               "color: rgb(0, 0, 0);\n");
    optionsText[1]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    optionsText[2] = fk::label(c, "optionsText2", 1584, 338, 160, 23,
                               "background-color: transparent;\nfont: 11pt \"MS Shell Dlg 2\";\n\n \n \n"
                               "color: rgb(170, 0, 0);\n");
    optionsText[2]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    closeX = fk::button(c, "closeX", 1364, 629, 90, 66,
                        "color: rgb(85, 0, 0);\n \nfont: 25 italic 14pt \"Chaparral Pro Light\";\n\n"
                        "background-color: rgb(204, 188, 255);\n");

    // Buttons the panel navigation moves over their option panel.
    openImageKeys = fk::button(c, "openImageKeys", 2538, 275, 78, 23);
    clearKeysImage = fk::button(c, "clearKeysImage", 2626, 275, 110, 23);
    openImageKeypress = fk::button(c, "openImageKeypress", 2538, 314, 78, 23);
    clearKeypressImage = fk::button(c, "clearKeypressImage", 2626, 314, 110, 23);
    openImageHighlight = fk::button(c, "openImageHighlight", 2538, 365, 78, 23);
    clearHighlightImage = fk::button(c, "clearHighlightImage", 2626, 365, 110, 23);
    openImageMouseover = fk::button(c, "openImageMouseover", 2538, 402, 78, 23);
    clearMouseoverImage = fk::button(c, "clearMouseoverImage", 2626, 402, 110, 23);
    // The main-panel buttons are parked further right, from x 3726, apart from the four key-image
    // pairs at x 2538 and 2626.
    openImageMain = fk::button(c, "openImageMain", 3726, 492, 50, 23);
    clearMainImage = fk::button(c, "clearMainImage", 3780, 494, 50, 23);
    xRayVision = fk::button(c, "xRayVision", 3758, 584, 76, 23);
    // xRayVision is the only button made checkable here, so it keeps an on or off state between
    // clicks.
    xRayVision->setCheckable(true);
    openImageFinished = fk::button(c, "openImageFinished", 3734, 622, 50, 23);
    clearVanprixKeyboardImage = fk::button(c, "clearVanprixKeyboardImage", 3796, 548, 50, 23);
    openAudioPulse = fk::button(c, "openAudioPulse", 3740, 546, 50, 23);
    openAudio = fk::button(c, "openAudio", 3744, 658, 50, 23);
    // swapGradient comes from the shared gradient-editor families base; only indexes 6, 7 and 27
    // are filled here, and all three use swapStyle.
    swapGradient[6] = fk::button(c, "swapGradient6", 5036, 274, 30, 27, QString::fromUtf8(swapStyle));
    swapGradient[7] = fk::button(c, "swapGradient7", 5316, 592, 30, 27, QString::fromUtf8(swapStyle));
    swapGradient[27] = fk::button(c, "swapGradient27", 3798, 656, 30, 27, QString::fromUtf8(swapStyle));
    // Keeps the file-opening buttons as plain push buttons, so a click emits clicked and leaves no
    // checked state behind.
    for (QPushButton *fileButton : {openImageKeys, openImageKeypress, openImageHighlight, openImageMouseover,
                                    openImageMain, openImageFinished, openAudioPulse, openAudio})
        fileButton->setCheckable(false);
}

// The five radio groups are parked at y 870 or lower. Radio buttons that share a parent are
// auto-exclusive in Qt, so at most one button per group is checked, and that one button stands for
// the state.
void Ui_pelmoraMainScreen::setupParkedGroups(QWidget *c)
{
    // The direction group: its checked button is the game's direction.
    groupBox = fk::make<QGroupBox>(c, "groupBox", 10, 968, 208, 107);
    {
        // Blue text over a top-to-bottom gradient from grey 224 to white. ObjectBoundingMode makes
        // the 0 to 1 coordinates span each painted area, whatever its size.
        QPalette palette;
        const QBrush blue(QColor(0, 0, 255), Qt::SolidPattern);
        QLinearGradient gradient(0, 0, 0, 1);
        gradient.setSpread(QGradient::PadSpread);
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0, QColor(224, 224, 224));
        gradient.setColorAt(1, QColor(255, 255, 255));
        const QBrush fill(gradient);
        // The same brushes go into the active, inactive and disabled groups, so the box keeps one
        // look when the window loses focus or the box is disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setBrush(group, QPalette::WindowText, blue);
            palette.setBrush(group, QPalette::Button, fill);
            palette.setBrush(group, QPalette::Text, blue);
            palette.setBrush(group, QPalette::ButtonText, blue);
            palette.setBrush(group, QPalette::Base, fill);
            palette.setBrush(group, QPalette::Window, fill);
        }
        groupBox->setPalette(palette);
    }
    groupBox->setEnabled(true);
    groupBox->setFocusPolicy(Qt::NoFocus);
    groupBox->setMouseTracking(true);
    groupBox->setStyleSheet(" \ncolor: rgb(0, 0, 255);\nfont: 12pt \"MS Shell Dlg 2\";");
    groupBox->setFlat(false);
    groupBox->setCheckable(false);
    // rbReverse_2 and rbForward_2 also get an explicit 9-point font; rbRandom_2 relies on
    // directionRadioStyle alone.
    rbReverse_2 = fk::radio(groupBox, "rbReverse_2", 18, 46, 101, 21, QString::fromUtf8(directionRadioStyle));
    fk::setFont(rbReverse_2, "MS Shell Dlg 2", 9, false, false, QFont::Normal);
    rbRandom_2 = fk::radio(groupBox, "rbRandom_2", 14, 68, 191, 21, QString::fromUtf8(directionRadioStyle));
    rbForward_2 = fk::radio(groupBox, "rbForward_2", 17, 22, 121, 21, QString::fromUtf8(directionRadioStyle));
    fk::setFont(rbForward_2, "MS Shell Dlg 2", 9, false, false, QFont::Normal);

    // The letter-set group: its checked button is the game's letter set.
    letCharBoth = fk::make<QGroupBox>(c, "letCharBoth", 838, 888, 167, 161);
    // Built once and shared by all five letter-set buttons.
    const QString letterSetStyle = QString::fromUtf8(letterSetRadioStyle);
    rbVowels = fk::radio(letCharBoth, "rbVowels", 24, 18, 82, 17, letterSetStyle);
    rbConsonants = fk::radio(letCharBoth, "rbConsonants", 24, 38, 107, 17, letterSetStyle);
    rbAll = fk::radio(letCharBoth, "rbAll", 28, 60, 51, 17, letterSetStyle);
    rbVarious = fk::radio(letCharBoth, "rbVarious", 28, 90, 89, 17, letterSetStyle);
    rbNumberLine = fk::radio(letCharBoth, "rbNumberLine", 26, 120, 117, 17, letterSetStyle);

    // The wallpaper alignment group, checked through the wallpaper panel's labels.
    frame = fk::frame(c, "frame", 284, 870, 277, 107, QFrame::StyledPanel, QFrame::Raised,
                      "background-color: rgb(248, 255, 196);");
    // All nine alignment buttons share frame as parent, so they form one exclusive set: checking
    // middleBottom unchecks alignLeft or any other position.
    alignLeft = fk::radio(frame, "alignLeft", 7, 47, 47, 17);
    label_2 = fk::label(frame, "label_2", 8, -2, 69, 21, "color: rgb(0, 0, 0);\nfont-size: 11pt;");
    alignCenter = fk::radio(frame, "alignCenter", 92, 47, 57, 17);
    alignRight = fk::radio(frame, "alignRight", 184, 47, 47, 17);
    middleTop = fk::radio(frame, "middleTop", 92, 18, 82, 17);
    leftTop = fk::radio(frame, "leftTop", 7, 20, 65, 17, QString(), true);
    rightTop = fk::radio(frame, "rightTop", 184, 16, 82, 17);
    leftBottom = fk::radio(frame, "leftBottom", 7, 72, 79, 17);
    middleBottom = fk::radio(frame, "middleBottom", 92, 72, 87, 17);
    rightBottom = fk::radio(frame, "rightBottom", 184, 72, 89, 17);

    // The Pelmora-row switch: disabled, so "Awake" stays checked for the run.
    frame_13 = fk::frame(c, "frame_13", 752, 936, 117, 27, QFrame::NoFrame, QFrame::Plain,
                         "border:    1px solid black;");
    rbDead = fk::radio(frame_13, "rbDead", 60, 4, 53, 17);
    // With both buttons disabled, the user cannot change the choice; only a call to setChecked
    // from code can.
    rbDead->setEnabled(false);
    rbLive = fk::radio(frame_13, "rbLive", 4, 4, 59, 17, QString(), true);
    rbLive->setEnabled(false);

    // The walk records.
    gbPushButtons = fk::make<QGroupBox>(c, "gbPushButtons", 722, 902, 115, 377);
    // fvCo is picked out by comparing member pointers, so it gets 97 pixels and the other sixteen
    // records get 82. Since all seventeen share gbPushButtons, only one record is checked at a
    // time.
    for (const WalkRecord &record : walkRecords) {
        const int width = (record.member == &Ui_pelmoraMainScreen::fvCo) ? fvCoWidth : walkRecordWidth;
        // this->* writes through the member pointer, storing the new button in the field named by
        // the record.
        this->*record.member = fk::radio(gbPushButtons, record.name, record.x, record.y, width, 17);
    }

    // Leftovers that no code brings into view.
    pbReverseVowels = fk::button(c, "pbReverseVowels", 674, 842, 30, 25);
    pbRandomVowels = fk::button(c, "pbRandomVowels", 704, 842, 50, 25);
    pbForwardVowels = fk::button(c, "pbForwardVowels", 754, 842, 30, 25);
    rVowels = fk::label(c, "rVowels", 678, 900, 57, 18,
                        "color: blue;\nfont: 11pt \"MS Shell Dlg 2\";\nfont-weight: bold;\n\n ");
    shieldVowels = fk::label(c, "shieldVowels", 672, 900, 122, 42,
                             "background-color: rgb(85, 255, 255);\nbackground-color: rgb(255, 170, 255);");
    shieldVowels->setFrameShape(QFrame::NoFrame);
    cake2 = fk::label(c, "cake2", 616, 828, 75, 49,
                      "border-width:1px;\nborder-color:black; \nborder-radius: 10px;  \n\n\n\n\n\n ");
    // No resource of this name exists, so the label stays without a picture.
    cake2->setPixmap(QPixmap(":/new/prefix1/jalebiYum.png"));
    cake2->setScaledContents(false);
    cake2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label_10 = fk::label(c, "label_10", 1000, 806, 397, 117,
                         "background-color: rgb(0, 0, 0);\nfont: 45pt \"MS Shell Dlg 2\";\n\n"
                         "color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     "
                         "fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n");
    demoSlider = fk::slider(c, "demoSlider", 948, 762, 139, 19, 0, 1, 0, Qt::Horizontal);
    fk::setFont(demoSlider, QString(), 12);
    demoSlider->setMouseTracking(true);
    demoSlider->setTickPosition(QSlider::TicksBelow);
    demoSlider->setTickInterval(2);
    label_25 = fk::label(c, "label_25", 122, 1152, 141, 35, "font: 13pt \"Calibri\";font-weight: bold;");
    label_25->setPixmap(QPixmap(":/new/prefix1/keyboard.png"));
    label_25->setScaledContents(true);
    mouse_13 = fk::label(c, "mouse_13", 42, 1134, 75, 49,
                         "background-color: transparent;\nfont: 50pt \"Wingdings\";\n \n"
                         "color: rgb(0, 0, 0);\n\n");
    fk::setFont(mouse_13, "Wingdings", 50, false, false, QFont::Normal);
    mouse_13->setMouseTracking(true);
    mouse_13->setScaledContents(true);
    mouse_13->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // These leftovers sit far right of the window, from x 3710 to 3894, as imgBack lies far below
    // it at y 2990.
    pushButton_3 = fk::button(c, "pushButton_3", 3882, 670, 75, 23);
    label = fk::label(c, "label", 3866, 698, 827, 16, blackBar);
    label_8 = fk::label(c, "label_8", 3894, 696, 827, 16, blackBar);
    label_4 = fk::label(c, "label_4", 3710, 620, 16, 13, blackBar);
    cursorImage = fk::label(c, "cursorImage", 1646, 280, 41, 31, "color: rgb(0, 0, 0);");
    cursorImage->setPixmap(QPixmap(":/new/prefix1/duck.png"));
    cursorImage->setScaledContents(true);
    line = fk::frame(c, "line", 1936, 596, 118, 3, QFrame::HLine, QFrame::Sunken);
    lettersDisplayed_2 = fk::label(c, "lettersDisplayed_2", 1986, 620, 71, 16,
                                   "color: rgb(0, 0, 0);\nfont: 11pt \"MS Shell Dlg 2\";");
    lettersDisplayed_2->setAlignment(Qt::AlignCenter);
    lettersDisplayed_4 = fk::label(c, "lettersDisplayed_4", 2050, 612, 29, 31,
                                   "color: rgb(0, 0, 0);\n\n\n\nfont: 24pt \"Wingdings\";");
    lettersDisplayed_4->setAlignment(Qt::AlignCenter);
    lettersDisplayed_5 = fk::label(c, "lettersDisplayed_5", 2076, 620, 85, 16,
                                   "color: rgb(0, 0, 0);\nfont: 11pt \"MS Shell Dlg 2\";");
    lettersDisplayed_5->setAlignment(Qt::AlignCenter);
    imgBack = fk::label(c, "imgBack", 1196, 2990, 928, 298,
                        "background-repeat: repeat;\nbackground-color: rgb(255, 85, 0);", QFrame::Box);
    imgBack->setEnabled(false);
    fk::setFont(imgBack, "Calibri");
    imgBack->setMouseTracking(true);
    imgBack->setAcceptDrops(true);
    imgBack->setAutoFillBackground(false);
    imgBack->setScaledContents(true);
    imgBack->setAlignment(Qt::AlignCenter);
    imgBack->setWordWrap(true);
}

void Ui_pelmoraMainScreen::setupWordList(QWidget *c)
{
    // The table is parked at y 998 inside the wordList group box and starts with items that carry
    // no text.
    wordList = fk::make<QGroupBox>(c, "wordList", 358, 998, 357, 300);
    wordList->setStyleSheet("color: rgb(0, 0, 255);\nfont: 12pt \"MS Shell Dlg 2\";");
    table = fk::make<QTableWidget>(wordList, "table", 22, 32, 327, 221);
    table->setColumnCount(2);
    // The counts come first because setItem places items only in cells that exist.
    table->setRowCount(100);
    // One item in each column of rows 0 to 98, except column 1 of rows 65 and
    // 66; row 99 stays without items.
    constexpr int lastRowWithItems = 98;
    // Fills 99 rows by 2 columns minus the two skipped cells, 196 items in all; cells without an
    // item return nullptr from item().
    for (int row = 0; row <= lastRowWithItems; ++row) {
        for (int column = 0; column < 2; ++column) {
            if (column == 1 && (row == 65 || row == 66))
                continue;
            table->setItem(row, column, new QTableWidgetItem());
        }
    }
    QFont upright;
    upright.setItalic(false);
    // Every cell styled below (rows 0, 1, 13, 26 and 44) is in the filled range, so item() returns
    // an item; adding any of them to the skip list would make these calls dereference nullptr.
    table->item(0, 1)->setFont(upright);
    table->item(1, 1)->setFont(upright);
    table->item(13, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Qt::NoBrush paints nothing, so cell (13, 0) shows no fill of its own despite the black
    // colour.
    table->item(13, 0)->setBackground(QBrush(QColor(0, 0, 0), Qt::NoBrush));
    table->item(13, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont ninePoint;
    ninePoint.setPointSize(9);
    table->item(26, 1)->setFont(ninePoint);
    table->item(44, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->item(44, 1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setFocusPolicy(Qt::NoFocus);
    // Enabling drag in DragDrop mode lets items be dragged out and dropped in; ContiguousSelection
    // limits any selection to one unbroken block of cells.
    table->setDragEnabled(true);
    table->setDragDropMode(QAbstractItemView::DragDrop);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
}
