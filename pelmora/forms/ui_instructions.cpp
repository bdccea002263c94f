/*
 * Builds the instructions window in two stages. setupFrame sizes the window and places the close
 * button in a new central widget; setupContents then fills that widget with a movable tab widget.
 * The first tab is the Map page, a screenshot with labels laid over it. Those labels are made row
 * by row from a table that gives each label its member, object name, geometry and look. The other
 * four tabs are read-only text pages made by one template. setupContents needs centralwidget from
 * setupFrame, and restackMap needs map and tab_5 from buildMapPage.
 */
#include "forms/ui_instructions.h"

#include "forms/formkit.h"

#include <QMetaObject>
#include <QPixmap>

namespace {

// The looks of the Map page's labels. The hotspots all draw the same black
// frame; their three style texts (A, B, C) differ only in what trails them.
enum class MapStyle {
    Frame,            // A
    FrameBreak,       // B: A and a line break
    FrameBreaksBlank, // C: A, two line breaks and a blank
    Display,
    LeftCaption,
    RightCaption,
    Picture
};

// Turns a look into its style sheet text. Picture, and any value outside the enum, fall through to
// an empty string, though buildMapPage never asks for Picture.
QString mapStyle(MapStyle style)
{
    const QString frame = QStringLiteral("border-color: black;\nborder-width: 2px;\nborder-style: solid;");
    switch (style) {
    case MapStyle::Frame:
        return frame;
    case MapStyle::FrameBreak:
        return frame + QStringLiteral("\n");
    case MapStyle::FrameBreaksBlank:
        // Example: C is the three frame lines followed by "\n\n ". The trailing breaks and blank
        // add no rule, so A, B and C all draw the same frame.
        return frame + QStringLiteral("\n\n ");
    case MapStyle::Display:
        return QStringLiteral("border-color: rgb(0, 0, 0);\nborder-width: 2px;\nborder-style: "
                              "solid;\n\nfont: 12pt \"MS Shell Dlg 2\";");
    case MapStyle::LeftCaption:
        return QStringLiteral("font-weight: bold;");
    case MapStyle::RightCaption:
        // Unlike LeftCaption, the right caption also sets a 12pt font.
        return QStringLiteral("\nfont: 12pt \"MS Shell Dlg 2\";\n\nfont-weight: bold;");
    case MapStyle::Picture:
        break;
    }
    return QString();
}

// One row of the Map table; x, y, w and h are the label's pixel geometry within the Map page.
struct MapLabel
{
    // Where the new label is stored. buildMapPage writes it through this->*, so the named member
    // of that object is set.
    QLabel *Ui_instructions::*member;
    // The name is both the object name and the key used in the stacking lists, so it must match
    // those lists' strings exactly.
    const char *name;
    int x, y, w, h;
    MapStyle style;
};

using S = MapStyle;
using U = Ui_instructions;

// The Map page's labels in creation order: the help display, the 41 hotspots
// over the regions of the picture they explain, the picture and the captions.
constexpr MapLabel mapLabels[] = {
    {&U::mgDisplay, "mgDisplay", 88, 490, 767, 109, S::Display},
    {&U::labelCorrect45, "labelCorrect45", 88, 98, 56, 60, S::Frame},
    {&U::labelGames, "labelGames", 206, 20, 135, 81, S::Frame},
    {&U::labelDifficulitySoft, "labelDifficulitySoft", 562, 20, 51, 22, S::Frame},
    {&U::advancedKeyboardOptions, "advancedKeyboardOptions", 722, 42, 65, 47, S::Frame},
    {&U::labelLettersDisplayed, "labelLettersDisplayed", 718, 94, 138, 111, S::Frame},
    {&U::labelAnimation, "labelAnimation", 304, 130, 69, 65, S::Frame},
    {&U::labelStop, "labelStop", 412, 62, 53, 33, S::Frame},
    {&U::labelStart, "labelStart", 366, 62, 49, 33, S::Frame},
    {&U::labelGoldenHighlight, "labelGoldenHighlight", 642, 54, 73, 22, S::Frame},
    {&U::labelMatchThis, "labelMatchThis", 380, 114, 67, 73, S::Frame},
    {&U::labelCheb, "labelCheb", 620, 108, 101, 75, S::Frame},
    {&U::labelArrowInsRight, "labelArrowInsRight", 782, 354, 75, 95, S::Frame},
    {&U::labelArrowInsLeft, "labelArrowInsLeft", 88, 362, 79, 95, S::Frame},
    {&U::labelQuit, "labelQuit", 88, 459, 30, 26, S::Frame},
    {&U::labelHelp, "labelHelp", 792, 459, 63, 27, S::Frame},
    {&U::labelCurrentGame, "labelCurrentGame", 208, 108, 101, 89, S::FrameBreaksBlank},
    {&U::labelIncorrect45, "labelIncorrect45", 148, 98, 56, 60, S::Frame},
    {&U::labelDifficulityStrict, "labelDifficulityStrict", 562, 38, 51, 22, S::Frame},
    {&U::labelYourEntry, "labelYourEntry", 460, 114, 67, 73, S::Frame},
    {&U::labelChebMessages, "labelChebMessages", 534, 114, 85, 63, S::Frame},
    {&U::map, "map", 88, 18, 767, 467, S::Picture},
    {&U::label, "label", 4, 154, 75, 109, S::LeftCaption},
    {&U::labelTimeyTim, "labelTimeyTim", 100, 72, 93, 21, S::Frame},
    {&U::labelHinHin, "labelHinHin", 636, 73, 44, 22, S::Frame},
    {&U::label_2, "label_2", 864, 154, 81, 109, S::RightCaption},
    {&U::labelGames_2, "labelGames_2", 354, 20, 127, 81, S::Frame},
    {&U::labelGames_3, "labelGames_3", 492, 20, 135, 81, S::Frame},
    {&U::keyShape, "keyShape", 788, 34, 63, 57, S::Frame},
    {&U::labelGames_4, "labelGames_4", 634, 20, 85, 81, S::Frame},
    {&U::everything, "everything", 88, 172, 91, 41, S::FrameBreak},
    {&U::numberLine, "numberLine", 88, 318, 91, 41, S::FrameBreak},
    {&U::various, "various", 88, 266, 91, 41, S::FrameBreak},
    {&U::consonants, "consonants", 88, 218, 91, 41, S::FrameBreak},
    {&U::reverse, "reverse", 210, 58, 42, 37, S::Frame},
    {&U::random, "random", 252, 58, 42, 37, S::Frame},
    {&U::forward, "forward", 294, 58, 42, 37, S::Frame},
    {&U::catManDo, "catManDo", 786, 272, 71, 71, S::Frame},
    {&U::keyboard, "keyboard", 176, 278, 589, 163, S::Frame},
    {&U::consonants_2, "consonants_2", 210, 194, 480, 22, S::FrameBreak},
    {&U::various_2, "various_2", 210, 214, 480, 22, S::FrameBreak},
    {&U::numberLine_2, "numberLine_2", 176, 236, 545, 41, S::FrameBreak},
    {&U::hideNonVitals, "hideNonVitals", 716, 459, 46, 27, S::Frame},
    {&U::labelHinHin_2, "labelHinHin_2", 680, 73, 38, 22, S::Frame},
    {&U::labelLettersDisplayed_2, "labelLettersDisplayed_2", 718, 204, 138, 49, S::Frame},
};

// Raised once the page is built: the picture first, then the four step boxes,
// then everything else in creation order.
const QStringList stepBoxesFirst = {"map", "labelGames", "labelGames_2", "labelGames_3",
                                    "labelGames_4"};

// Raised, in order, by the window once it is built: where frames overlap, the
// button wins over its step box and the Alphabet Bar rows win over the
// keyboard and the panels beside them.
const QStringList raisedLast = {
    "labelStart", "labelStop", "labelHinHin", "labelGoldenHighlight", "reverse", "random",
    "forward", "labelDifficulitySoft", "labelDifficulityStrict", "catManDo", "various",
    "various_2", "consonants", "consonants_2", "numberLine", "numberLine_2"};

// A transparent 1px border shared by all four text pages.
const QString textStyle =
    QStringLiteral("border-color: transparent;\nborder-style: solid;\nborder-width:1px;");

// Creates a page with no parent and stores its address in the caller's member through page. It
// places a read-only Text at x 52, y 2, sized 858 by height, then appends the page as a tab with
// an empty title; addTab reparents the page to the tab widget. Text must offer setReadOnly, as
// QTextEdit and QTextBrowser do.
template <class Text>
Text *textPage(QTabWidget *tabs, QWidget **page, const char *pageName, const char *textName,
               int height)
{
    *page = new QWidget();
    (*page)->setObjectName(QLatin1String(pageName));
    Text *text = formkit::make<Text>(*page, QLatin1String(textName), 52, 2, 858, height);
    text->setStyleSheet(textStyle);
    text->setReadOnly(true);
    tabs->addTab(*page, QString());
    return text;
}

} // namespace

// Runs both stages at once. The frame comes first because setupContents places the tabs in
// centralwidget.
void Ui_instructions::setupUi(QMainWindow *instructions)
{
    setupFrame(instructions);
    setupContents(instructions);
}

void Ui_instructions::setupFrame(QMainWindow *instructions)
{
    if (instructions->objectName().isEmpty())
        instructions->setObjectName(QStringLiteral("instructions"));
    instructions->resize(948, 687);

    centralwidget = new QWidget(instructions);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    mgExitButton = formkit::make<QPushButton>(centralwidget, QStringLiteral("mgExitButton"), 416,
                                              646, 120, 31);
    mgExitButton->setStyleSheet(QStringLiteral("font: 10pt \"MS Shell Dlg 2\";"));
    instructions->setCentralWidget(centralwidget);

    retranslateFrame(instructions);
}

void Ui_instructions::setupContents(QMainWindow *instructions)
{
    tabWidget = formkit::make<QTabWidget>(centralwidget, QStringLiteral("tabWidget"), 2, 4, 957,
                                          629);
    tabWidget->setMouseTracking(false);
    tabWidget->setFocusPolicy(Qt::NoFocus);
    tabWidget->setContextMenuPolicy(Qt::ActionsContextMenu);
    tabWidget->setAutoFillBackground(false);
    tabWidget->setStyleSheet(
        QStringLiteral("font: 12pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);\n\n\n\n\n "));
    tabWidget->setTabPosition(QTabWidget::North);
    tabWidget->setTabShape(QTabWidget::Rounded);
    tabWidget->setUsesScrollButtons(true);
    tabWidget->setDocumentMode(true);
    tabWidget->setTabsClosable(false);
    tabWidget->setMovable(true);

    // The Map page is built before the text pages, so it is tab 0, which setCurrentIndex(0) below
    // shows first. The text pages follow as tabs 1 to 4, in call order.
    buildMapPage();

    textEdit_2 = textPage<QTextEdit>(tabWidget, &tab, "tab", "textEdit_2", 581);
    textEdit = textPage<QTextEdit>(tabWidget, &tab_2, "tab_2", "textEdit", 565);
    textBrowser_4 = textPage<QTextBrowser>(tabWidget, &tab_4, "tab_4", "textBrowser_4", 565);
    textEdit_5 = textPage<QTextEdit>(tabWidget, &tab_6, "tab_6", "textEdit_5", 565);

    // Runs once every tab exists; the Map tab is then made current.
    retranslateContents();
    tabWidget->setCurrentIndex(0);

    // Runs last, so every named child exists when the slots named after them are matched.
    QMetaObject::connectSlotsByName(instructions);
}

void Ui_instructions::buildMapPage()
{
    tab_5 = new QWidget();
    tab_5->setObjectName(QStringLiteral("tab_5"));
    // Creates the 45 labels in table order. Among siblings a later label lies over an earlier one,
    // until the raising below changes that.
    for (const MapLabel &row : mapLabels) {
        QLabel *l = formkit::make<QLabel>(tab_5, QLatin1String(row.name), row.x, row.y, row.w,
                                          row.h);
        this->*row.member = l;
        // The picture gets no style sheet; it gets its pixmap below instead.
        if (row.style != MapStyle::Picture)
            l->setStyleSheet(mapStyle(row.style));
    }
    mgDisplay->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    map->setPixmap(QPixmap(QStringLiteral(":/new/prefix1/mainScreen.png")));
    // Stretches the screenshot to the label's 767 by 467 size.
    map->setScaledContents(true);
    tabWidget->addTab(tab_5, QString());

    // Builds the raise order: the five names in stepBoxesFirst, then every other table name once,
    // in table order. For example, "map" is row 22 and "labelGames" is row 3, but both are already
    // in the list, so both are skipped and the result holds 45 names, each once.
    QStringList order = stepBoxesFirst;
    for (const MapLabel &row : mapLabels) {
        if (!order.contains(QLatin1String(row.name)))
            order << QLatin1String(row.name);
    }
    formkit::raiseInOrder(tab_5, order);
}

// Puts the picture below all its siblings, then raises the raisedLast names in list order.
void Ui_instructions::restackMap()
{
    map->lower();
    formkit::raiseInOrder(tab_5, raisedLast);
}
