// The main screen area of the main window's form: the top band and Game Play
// box, the side columns and options column, the parked widgets and groups,
// the phrase table, the options menu and the tab captions, as setupUi leaves
// them, with their texts and tool tips.

#include "forms/ui_pelmora.h"

#include <QtTest>

#include <QTextBlock>
#include <QTextDocument>

namespace {

// The rectangle that the window's content covers, in the central widget's coordinates. It equals
// the wallpaper's geometry. QRect edges are inclusive, so its right edge is x 1210 and its bottom
// edge is y 694. parkedWidgetsLieOutsideTheWindow requires each parked widget to miss it by at
// least one pixel.
const QRect windowRect(0, 0, 1211, 695);

// Style sheets shared by several widgets.
const char *const styleA = "\nbackground-color: rgb(0, 85, 255);\nfont-size: 20px;\n\ncolor: black;\n\n\n"
                           "border-radius: 25px; \n\n\n \n\n \n\n ";
// styleB and styleC differ only in the two newlines that end styleC. widgets compares each style
// sheet as an exact string, so whitespace counts. A widget that uses one of them cannot be moved
// to the other unless its row changes too.
const char *const styleB = "background-color: rgb(0, 0, 127);\n  \nfont: 10pt \"MS Shell Dlg 2\";\n\n\n\n"
                           "border-radius: 25px; ";
const char *const styleC = "background-color: rgb(0, 0, 127);\n  \nfont: 10pt \"MS Shell Dlg 2\";\n\n\n\n"
                           "border-radius: 25px; \n\n";
// Used by labelScoreboard and labelOptions. gamePlayBg carries nearly the same sheet, but with
// more blank lines and different spacing, so its row keeps its own literal.
const char *const styleD = "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 #E0E0E0, "
                           "stop: 1 #FFFFFF);\nborder: 1px solid gray;\nborder-radius: 1px;\n \n\n"
                           "border-width:1px;\n \nborder-radius: 10px; \nbackground-color:   transparent;";
const char *const styleE = "color: rgb(0, 0, 255);\nfont: 9pt \"MS Shell Dlg 2\";";
const char *const styleF = "color: rgb(0, 0, 0);\nfont: 9pt \"MS Shell Dlg 2\";";
const char *const styleG = "color: rgb(0, 0, 0);\nfont: 8pt \"MS Shell Dlg 2\";";
const char *const styleH = "color: rgb(0, 0, 0);\nfont: 11pt \"MS Shell Dlg 2\";";
const char *const styleI = "background-color: rgb(0, 0, 127);\nfont: 13pt \"MS Shell Dlg 2\";";
// Used by all seven parked hint texts mes1 to mes7. It sets background-color three times; the
// sheet is checked as text only, so the order and repetition of those lines must stay as written.
const char *const styleJ = "font: 10pt \"MS Shell Dlg 2\";\nbackground-color: red; \ncolor:  #6e6e6e;\n\n\n"
                           "border-width:1px;\nborder-color:black; \nborder-radius: 10px;  \n\n\n"
                           "background-color:  qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
                           "stop: 0 #E0E0E0,                    stop: 1 #FFFFFF);\n"
                           "background-color: rgb(255, 255, 255);";
const char *const styleK = "color: rgb(0, 0, 0);\nfont: 18pt \"Wingdings 3\";\n\n \n";
const char *const styleL = "color: rgb(0, 0, 0);\n \n\nfont: 9pt \"Goudy Stout\";\ncolor: #6e6e6e;";
const char *const styleM = "font: 24pt \"Wingdings\";\nbackground-color: transparent;\ncolor: rgb(255, 255, 0);\n"
                           "    \ncolor: rgb(0, 0, 0);\ncolor:  #6e6e6e;\n";
// Only "reverse" uses this sheet. reverse_2 and forward hold the same properties with other line
// breaks or in another order, so each of them spells its sheet out in its own row.
const char *const reverseStyle = "font: 11pt \"MS Shell Dlg 2\";\n \nbackground-color: rgb(243, 243, 243);\n"
                                 "border-radius: 8px;\nborder: 1px solid gray;\n\ncolor: black;";
const char *const messageStyle = "font: 10pt \"MS Shell Dlg 2\";\n \ncolor: #6e6e6e;\n\n \n \n"
                                 "background-color: rgb(255, 255, 255);";
const char *const fieldBgStyle = "border: 1px solid #6e6e6e;\nbackground-color: rgb(255, 255, 255);";
const char *const fieldStyle = "font-size: 24pt;\nbackground-color: transparent;\nborder: none;";
const char *const countStyle = "font: 14pt \"MS Shell Dlg 2\";\nbackground-color: transparent;";
const char *const clockRadioStyle = "font: 10pt \"MS Shell Dlg 2\";";
const char *const blueBar = "background-color: rgb(0, 0, 255);";
const char *const blackBar = "background-color: rgb(0, 0, 0);";
// Shared by bridge1 and bridge2. Both are 942 by 60 and stacked at y 451 and y 511, so the first
// band ends exactly where the second begins.
const char *const bridgeStyle = "color: red;\n\nbackground-color:      rgba(0,0,255,      0.6      );\n\n \n\n ";
const char *const keyMapLegend = "background-color:  transparent;\ncolor: white;\n\n\nfont: 20px \"Calibri\";";
const char *const arrowBlue = "font: 58pt \"Wingdings 3\";\ncolor: blue;\n";
const char *const directionRadio = "color: rgb(0, 0, 0);\nfont: 9pt \"MS Shell Dlg 2\";";
const char *const letterSetRadio = "font: 11pt \"MS Shell Dlg 2\";\ncolor: rgb(0, 0, 0);";
// The italic caption sheet used by the seven captions under the options menu pictures, such as
// label_5 and label_299.
const char *const menuCaption = "color: rgb(0, 0, 0);\n\n\nfont: italic 9pt \"MS Shell Dlg 2\";\n\n"
                                "background-color:   transparent;\n \n";
// Used by all seven menu markers, markerCm to markerExtra. Each marker sits at x 4 inside
// tableOfContents, just left of its Show button at x 34.
const char *const markerStyle = "font: 24pt \"Wingdings 2\";\nbackground-color: transparent;\n"
                                "color: rgb(255, 255, 0);\n\ncolor:tan;\ncolor: rgb(170, 113, 0);\n";
const char *const pictureLarge = "color: rgb(0, 0, 0);\nfont: 16pt \"MS Shell Dlg 2\";\n"
                                 "background-color: transparent;";
const char *const pictureClear = "background-color: transparent;";
const char *const tabRed = "background-color: rgb(170, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";";
const char *const tabBlue = "background-color:   blue;\nfont: 10pt \"MS Shell Dlg 2\";";
// Only labelTab1 uses this sheet. The other nine captions alternate, with tabBlue for even numbers
// and tabRed for odd ones.
const char *const tabSelected =
    "background-color: rgb(170, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n\nborder: 3px solid  qradialgradient( "
    "cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\n\n"
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,                  \n stop: 0 gold,      "
    "stop: 1  black);\n  \n\n ";

// One widget row: name, class, parent, geometry, own style sheet, state
// ("checked", "checkable", "disabled", separated by blanks).
void row(const char *name, const char *cls, const char *parent, int x, int y, int w, int h,
         const char *style = "", const char *state = "")
{
    // The data tag is the widget's object name. widgets reads the name back through
    // currentDataTag, so the tag must equal objectName exactly. The values follow the column order
    // that widgets_data declares: class, parent, geometry, style and state. Only the style sheet
    // is read as UTF-8; the other texts are read as Latin-1.
    QTest::newRow(name) << QString::fromLatin1(cls) << QString::fromLatin1(parent) << QRect(x, y, w, h)
                        << QString::fromUtf8(style) << QString::fromLatin1(state);
}

// The object name of the central widget. Most rows give it as the parent, and
// parkedWidgetsLieOutsideTheWindow requires every parked widget to be its direct child.
const char *const c = "centralWidget";

QString plainOf(const QString &html)
{
    // Parsing through QTextDocument compares tool tips and rich labels by what they display, not
    // by their markup. Each paragraph comes out as one line of the plain text, so a two-paragraph
    // tip such as pbRandomAll's yields "Random order\nStops when ...".
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// The point sizes a rich text shows, over all its characters.
QSet<qreal> sizesOf(const QString &html)
{
    // The document is built the same way as in plainOf, so the sizes match the text that plainOf
    // returns.
    QTextDocument document;
    document.setHtml(html);
    QSet<qreal> sizes;
    // Walks every block, then every fragment in each block. A fragment is a run of characters that
    // share one format, so each fragment contributes exactly one point size.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Fragments that are only whitespace are skipped, so spaces or line breaks in another
            // size do not add a value. The set merges repeats: a tip written wholly in 9 point
            // gives {9} however many fragments it has.
            if (fragment.isValid() && !fragment.text().trimmed().isEmpty())
                sizes.insert(fragment.charFormat().font().pointSizeF());
        }
    }
    return sizes;
}

// Lists only the direct widget children, in the order QObject::children keeps. That order is
// creation order until raise or lower moves a widget, and a raised widget goes to the end. The
// last name is therefore the topmost widget, which stackingOfContainers relies on. Children that
// are not widgets are left out.
QStringList childNames(QWidget *parent)
{
    QStringList names;
    for (QObject *child : parent->children()) {
        if (child->isWidgetType())
            names << child->objectName();
    }
    return names;
}

} // namespace

// Builds one form in initTestCase and shares it with every test slot. Those slots only read the
// widgets, so the order in which they run does not matter. The one slot that changes button states
// builds a private copy instead.
class TestFormMainScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Each _data slot fills a table for the slot of the same name without the suffix. QtTest runs
    // that slot once per row and makes the row's values available through QFETCH.
    void widgets_data();
    void widgets();
    void parkedWidgetsLieOutsideTheWindow_data();
    void parkedWidgetsLieOutsideTheWindow();
    void alignments_data();
    void alignments();
    void frameShapes_data();
    void frameShapes();
    void mouseTrackingAndFocus();
    void clockAndFields();
    void directionGroupPalette();
    void pictures();
    void stateGroupsAreExclusive();
    void stackingOfContainers();

    void texts_data();
    void texts();
    void toolTips_data();
    void toolTips();
    void richTextLabels_data();
    void richTextLabels();
    void wordListItems();
    void wordListTexts_data();
    void wordListTexts();

private:
    // findChild searches the whole tree below the window by object name. It returns null when no
    // widget has the name or when the widget found is not a W. With duplicate names it returns
    // only one match, which is why widgets uses findChildren to prove each name is unique.
    template <class W = QWidget>
    W *widget(const QString &name) const
    {
        return window->findChild<W *>(name);
    }

    // Owns every widget that setupUi creates, through Qt's parent tree. The window is never shown.
    QMainWindow *window = nullptr;
    // Holds pointers into the window's widget tree. Only stateGroupsAreExclusive reads them
    // directly, for the central widget, through the form's centralWidget member.
    Ui_pelmora *ui = nullptr;
};

void TestFormMainScreen::initTestCase()
{
    // The pictures live in the program's static library; nothing else pulls them in.
    Q_INIT_RESOURCE(resources);
    // The window must exist before setupUi, because setupUi creates every widget as a child of it.
    // The window is never shown, so the tests check isHidden (an explicit hide) rather than
    // isVisible, which would be false for every widget.
    window = new QMainWindow;
    ui = new Ui_pelmora;
    ui->setupUi(window);
}

void TestFormMainScreen::cleanupTestCase()
{
    // Deleting the window frees every widget through the parent tree. ui is deleted afterwards,
    // and its pointers are not used again.
    delete window;
    delete ui;
}

// One row per widget of this area. Each row states the exact class, the parent's object name, the
// geometry relative to that parent, the widget's own style sheet and its initial button and
// enabled state.
void TestFormMainScreen::widgets_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("state");

    // Window background, score board and clock.
    row("wallpaper", "QLabel", c, 0, 0, 1211, 695, "background-color:   white;\nborder-radius: 0px;\nborder: none;\n \n \n ");
    row("labelScoreboard", "QLabel", c, 4, 16, 179, 192, styleD);
    row("scoreboard", "QLabel", c, 22, 6, 141, 21, styleI);
    row("lcd", "QLCDNumber", c, 52, 40, 71, 41, " \n \nborder-color: rgb(0, 0, 255);");
    // Holds the off and on radio buttons. Their geometries are relative to the frame, so off lies
    // at x 26+14=40 in the central widget.
    row("frame_7", "QFrame", c, 26, 84, 133, 23);
    // Within frame_7, off and on form the exclusive pair that stateGroupsAreExclusive checks.
    // Neither starts checked.
    row("off", "QRadioButton", "frame_7", 14, 1, 47, 17, clockRadioStyle);
    row("on", "QRadioButton", "frame_7", 80, 1, 43, 17, clockRadioStyle);
    row("correct", "QLabel", c, 18, 126, 59, 16, " \ncolor: rgb(0, 0, 0);\nfont: 12pt \"MS Shell Dlg 2\";");
    row("incorrect", "QLabel", c, 100, 124, 71, 16, " \ncolor: rgb(0, 0, 0);\nfont: 12pt \"MS Shell Dlg 2\";\n");
    row("labelCorrect", "QLabel", c, 16, 146, 60, 51, countStyle);
    row("labelIncorrect", "QLabel", c, 110, 146, 60, 51, countStyle);

    // The four numbered steps.
    row("demo1", "QLabel", c, 192, 2, 215, 108, "border: 1px solid gray;\n ");
    row("demo2", "QLabel", c, 430, 2, 179, 108, "border: 1px solid gray;");
    row("demo3", "QLabel", c, 636, 2, 204, 108, "border: 1px solid gray;");
    row("demo4", "QLabel", c, 868, 2, 127, 108, "border: 1px solid gray;");
    row("vl1_8", "QFrame", c, 408, 3, 21, 95);
    row("vl1_9", "QFrame", c, 612, 3, 21, 95);
    row("vl1_10", "QFrame", c, 844, 3, 21, 95);
    row("circleOne", "QLabel", c, 200, 5, 51, 51, styleA);
    // Games, Games_2 and Games_3 all share styleC, at x 238, 282 and 324 along y 5.
    row("Games", "QLabel", c, 238, 5, 51, 51, styleC);
    row("Games_2", "QLabel", c, 282, 5, 51, 51, styleC);
    row("Games_3", "QLabel", c, 324, 5, 51, 51, styleC);
    row("reverse", "QLabel", c, 196, 59, 64, 18, reverseStyle);
    row("reverse_2", "QLabel", c, 260, 59, 64, 18,
        "font: 11pt \"MS Shell Dlg 2\";\n \nbackground-color: rgb(243, 243, 243);\n\nborder-radius: 8px;\n"
        "border: 1px solid gray;\n\ncolor: black;");
    row("forward", "QLabel", c, 324, 59, 64, 18,
        "font: 11pt \"MS Shell Dlg 2\";\n\nbackground-color: rgb(243, 243, 243);\ncolor: black;\n"
        "border-radius: 8px;\nborder: 1px solid gray;");
    // Each step label above has a push button under it, at y 82, and the buttons keep their
    // default empty style sheet.
    row("pbReverseVowels_2", "QPushButton", c, 216, 82, 30, 25);
    row("pbRandomVowels_2", "QPushButton", c, 268, 82, 50, 25);
    row("pbForwardVowels_2", "QPushButton", c, 341, 82, 30, 25);
    row("circleTwo", "QLabel", c, 474, 5, 51, 51, styleA);
    row("startGame", "QLabel", c, 510, 5, 51, 51, styleB);
    // The shield spans x 436 to 600 and y 56 to 106. It therefore covers both the start button (x
    // 444 to 514) and the stop button (x 520 to 590) from y 72 downward.
    row("shieldStart", "QLabel", c, 436, 56, 165, 51);
    row("start", "QPushButton", c, 444, 72, 71, 35, "font: 16pt \"MS Shell Dlg 2\";\n \n\ncolor: rgb(0, 94, 0);\n");
    row("stop", "QPushButton", c, 520, 72, 71, 35, "font: 16pt \"MS Shell Dlg 2\";\ncolor: maroon;\n\n");
    row("circleThree", "QLabel", c, 662, 5, 51, 51, styleA);
    row("startGame_2", "QLabel", c, 698, 5, 51, 51, styleB);
    // soft and strict are checkable push buttons. widgets expects both to start unchecked because
    // their state field does not contain "checked".
    row("soft", "QPushButton", c, 760, 9, 60, 21, "", "checkable");
    row("strict", "QPushButton", c, 760, 33, 60, 19, "", "checkable");
    // displaySoft and displayStrict occupy the same rectangle, 653,60 at 175 by 43. Their sheets
    // differ only by a leading space and one blank line.
    row("displaySoft", "QLabel", c, 653, 60, 175, 43,
        "color: rgb(0, 0, 0);\nbackground-color: rgb(255, 255, 255);\nfont: 9pt \"MS Shell Dlg 2\";");
    row("displayStrict", "QLabel", c, 653, 60, 175, 43,
        " color: rgb(0, 0, 0);\n\nbackground-color: rgb(255, 255, 255);\nfont: 9pt \"MS Shell Dlg 2\";");
    row("circleFour", "QLabel", c, 888, 5, 51, 51, styleA);
    row("startGame_3", "QLabel", c, 924, 5, 51, 51, styleB);
    row("arrow6", "QLabel", c, 938, 42, 69, 59, "font: 58pt \"Wingdings 3\";\ncolor: red;");
    row("goldenHighlight", "QPushButton", c, 898, 60, 66, 22);
    // lineHighlight, the two thin blue bars and lineHighOptions sit side by side along y 84 to
    // 106. lineScreen1 is 14 by 2 and lineScreen2 is 2 by 16, so the two bars cross near x 922, y
    // 90.
    row("lineHighlight", "QPushButton", c, 872, 84, 44, 22);
    row("lineScreen1", "QLabel", c, 920, 90, 14, 2, blueBar);
    row("lineScreen2", "QLabel", c, 922, 86, 2, 16, blueBar);
    row("lineHighOptions", "QPushButton", c, 936, 84, 56, 22);

    // Current game and the animation switch.
    row("currentGame", "QLabel", c, 202, 140, 147, 21, styleI);
    row("type", "QLabel", c, 202, 168, 123, 18,
        "font: 11pt \"MS Shell Dlg 2\";\nbackground-color: #1589FF;  \nbackground-color:   rgb(0, 85, 255);\n"
        "border-radius: 8px; ");
    row("direction", "QLabel", c, 202, 192, 107, 18,
        "font: 11pt \"MS Shell Dlg 2\"; \nbackground-color:  #1589FF;\nbackground-color:   rgb(0, 85, 255);\n"
        "border-radius: 8px; ");
    row("typeOfGame", "QLabel", c, 202, 216, 85, 28,
        "font: 15pt \"arial unicode ms\"; \n \nbackground-color: blue;\n \ncolor: rgb(255, 255, 255);\n"
        "border-width:  1px;\n\nborder-color: black; \n\nborder-radius: 8px; \n\n \n\n");
    // The same properties as styleA, with a font line added after the border radius. Because of
    // that extra line it cannot share the constant.
    row("circleFour_2", "QLabel", c, 350, 171, 51, 51,
        "\nbackground-color: rgb(0, 85, 255);\nfont-size: 20px;\n\ncolor: black;\n\n\nborder-radius: 25px; \n"
        "font: 10pt \"MS Shell Dlg 2\";\n\n \n\n \n\n ");
    row("startGame_4", "QLabel", c, 386, 171, 51, 51, styleB);
    row("animationOn", "QPushButton", c, 360, 226, 30, 20);
    row("animationOff", "QPushButton", c, 398, 226, 30, 20);

    // The Game Play box.
    row("gamePlayBg", "QLabel", c, 464, 123, 228, 123,
        "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 #E0E0E0, stop: 1 #FFFFFF);\n"
        "border: 1px solid gray;\nborder-radius: 1px;\n \n\nborder-width:1px;\n \nborder-radius: 10px; \n\n\n"
        "background-color:      transparent;");
    row("GamePlayLabel", "QLabel", c, 514, 114, 121, 21,
        "background-color: rgb(0, 0, 127);\nfont: 14pt \"MS Shell Dlg 2\";");
    // Each background label has exactly the geometry of the widget drawn over it. matchThisBg lies
    // under matchThis at 472,148, and yourEntryBg under yourEntry at 601,148.
    row("matchThisBg", "QLabel", c, 472, 148, 80, 20, "\nbackground-color: rgb(255, 255, 255);\n ");
    row("matchThis", "QLabel", c, 472, 148, 80, 20,
        "color: rgb(0, 0, 0);\nfont: 12pt \"MS Shell Dlg 2\";\nbackground-color: transparent;");
    row("yourEntryBg", "QLabel", c, 601, 148, 80, 20, "\nbackground-color: rgb(255, 255, 255);\n");
    row("yourEntry", "QLabel", c, 601, 148, 80, 20,
        "color: rgb(0, 0, 0);\n \nfont: 12pt \"MS Shell Dlg 2\";\nbackground-color: transparent;");
    // leMatchBg and leMatch share 482,172 at 61 by 61, as leUserBg and leUser share 613,172. Both
    // line edits start disabled, which clockAndFields checks again together with their focus
    // policy.
    row("leMatchBg", "QLabel", c, 482, 172, 61, 61, fieldBgStyle);
    row("leMatch", "QLineEdit", c, 482, 172, 61, 61, fieldStyle, "disabled");
    row("leUserBg", "QLabel", c, 613, 172, 61, 61, fieldBgStyle);
    row("leUser", "QLineEdit", c, 613, 172, 61, 61, fieldStyle, "disabled");

    // Messages, letter number and mascot.
    row("display2", "QLabel", c, 704, 144, 134, 92, messageStyle);
    row("display3", "QLabel", c, 704, 144, 134, 86, messageStyle);
    row("letterOfAlphabet2", "QLabel", c, 694, 233, 141, 23,
        "font: 10pt \"MS Shell Dlg 2\";\n \ncolor: #6e6e6e;\n\n\n\n ");
    row("piclabel1", "QLabel", c, 846, 134, 144, 115);

    // The letter-set walk column.
    const char *const black = "color: rgb(0, 0, 0);";
    row("rEverything", "QLabel", c, 4, 230, 102, 18, black);
    row("pbReverseAll", "QPushButton", c, 24, 249, 30, 25);
    row("pbRandomAll", "QPushButton", c, 52, 249, 50, 25);
    row("pbForwardAll", "QPushButton", c, 100, 249, 30, 25);
    // Each walk row has a shield label around its three buttons. shieldEverything spans x 16 to
    // 135 and y 244 to 281, covering the buttons at y 249.
    row("shieldEverything", "QLabel", c, 16, 244, 120, 38);
    row("rUppercase", "QLabel", c, 4, 298, 102, 18, black);
    row("pbReverseConsonants", "QPushButton", c, 26, 318, 30, 25);
    row("pbRandomConsonants", "QPushButton", c, 54, 318, 50, 25);
    row("pbForwardConsonants", "QPushButton", c, 102, 318, 30, 25);
    row("shieldConsonants", "QLabel", c, 16, 312, 125, 41);
    row("rLowercase", "QLabel", c, 4, 374, 102, 18, black);
    row("pbReverseVarious", "QPushButton", c, 26, 394, 30, 25);
    row("pbRandomVarious", "QPushButton", c, 54, 394, 50, 25);
    row("pbForwardVarious", "QPushButton", c, 102, 394, 30, 25);
    row("shieldVarious", "QLabel", c, 12, 390, 123, 34);
    row("rNumberLinePlus", "QLabel", c, 4, 454, 143, 18, black);
    row("pbReverseNumberLine", "QPushButton", c, 26, 474, 30, 25);
    row("pbRandomNumberLine", "QPushButton", c, 54, 474, 50, 25);
    row("pbForwardNumberLine", "QPushButton", c, 102, 474, 30, 25);
    row("shieldNumberLine", "QLabel", c, 16, 476, 123, 34);
    // The three arrow labels have no style sheet. pictures checks that each one shows a pixmap.
    row("arrow1", "QLabel", c, 8, 178, 55, 63);
    row("arrow2", "QLabel", c, 52, 178, 55, 63);
    row("arrow3", "QLabel", c, 96, 178, 55, 63);

    // Instruction panels, help, quit and non-vitals.
    row("buttonInstructionsLeft", "QPushButton", c, 10, 522, 41, 16);
    // The sheet sets the font twice. It is compared as text, so both lines are expected.
    row("labelInstructionsLeft", "QLabel", c, 6, 546, 89, 101,
        "color: rgb(0, 0, 0);\nfont: 8pt \"MS Shell Dlg 2\";\n\nfont: 8pt \"Goudy Stout\";");
    row("pbQuit", "QPushButton", c, 2, 662, 46, 30, "font: 16pt \"MS Shell Dlg 2\";\ncolor: rgb(85, 0, 0);\n\n\n  \n\n");
    row("buttonInstructionsRight", "QPushButton", c, 1164, 512, 41, 16);
    row("labelInstructionsRight", "QLabel", c, 1112, 526, 95, 117, styleF);
    row("helpButton", "QPushButton", c, 1120, 660, 88, 32, "font: 12pt \"MS Shell Dlg 2\";");
    row("label_84", "QLabel", c, 1000, 656, 56, 13, "color: black;\n\nfont: 9pt \"MS Shell Dlg 2\";");
    // hideNonVitals is a checkable push button that starts unchecked.
    row("hideNonVitals", "QPushButton", c, 1004, 674, 44, 18, "font: 10pt \"MS Shell Dlg 2\";\ncolor: rgb(85, 0, 0);",
        "checkable");

    // The options column.
    row("labelOptions", "QLabel", c, 998, 12, 209, 335, styleD);
    row("labelKeyboardOptions", "QLabel", c, 1012, 6, 179, 21,
        "background-color: rgb(0, 0, 127);\n \nfont: 13pt \"MS Shell Dlg 2\";");
    row("options", "QPushButton", c, 1006, 36, 90, 70,
        "color: rgb(0, 0, 127);\nfont: 13pt \"Calibri\";\n\nfont: 25 italic 14pt \"Chaparral Pro Light\";\n");
    row("vl1_13", "QFrame", c, 1098, 28, 14, 74);
    row("keyShape", "QLabel", c, 1118, 28, 74, 16,
        "color: rgb(0, 0, 0);\n \nfont: italic 10pt \"MS Shell Dlg 2\";\nfont-weight: bold;");
    row("vl1_11", "QFrame", c, 1016, 106, 168, 17);
    row("lettersDisplayed", "QLabel", c, 1000, 122, 203, 16, styleH);
    row("lettersDisplayedPelmora", "QLabel", c, 1006, 140, 113, 16, styleF);
    row("checkHide", "QLabel", c, 1068, 148, 14, 16, styleE);
    row("checkShow", "QLabel", c, 1130, 148, 14, 16, styleE);
    row("pelmHide", "QLabel", c, 1060, 162, 28, 28, "background-color: black;\n\nfont: 10pt \"MS Shell Dlg 2\";");
    row("pelmShow", "QLabel", c, 1122, 162, 28, 28,
        "background-color: black;\n\nfont: 10pt \"MS Shell Dlg 2\";\nfont: 10pt \"Calibri\";");
    row("none_2", "QLabel", c, 1052, 190, 42, 15, styleF);
    row("none_3", "QLabel", c, 1114, 190, 42, 15, styleF);
    row("lettersDisplayed_3", "QLabel", c, 1006, 204, 79, 16, styleF);
    row("checkNone", "QLabel", c, 1014, 220, 14, 16, styleE);
    row("checkRussian", "QLabel", c, 1068, 220, 14, 16, styleE);
    row("checkEnglish", "QLabel", c, 1128, 220, 14, 16, styleE);
    row("checkBoth", "QLabel", c, 1180, 220, 14, 16, styleE);
    row("rcNone", "QLabel", c, 1006, 234, 28, 28, "background-color: black;\n\nfont: 12pt \"MS Shell Dlg 2\";");
    row("rcRussian", "QLabel", c, 1060, 234, 28, 28, "font: 10pt \"Calibri\";");
    row("rcEnglish", "QLabel", c, 1120, 234, 28, 28, "font: 10pt \"Calibri\";");
    // rc11 and rcBoth share the rectangle 1172,234 at 28 by 28. rc11 has no style sheet of its
    // own.
    row("rc11", "QLabel", c, 1172, 234, 28, 28);
    row("rcBoth", "QLabel", c, 1172, 234, 28, 28, "font: 10pt \"Calibri\";");
    row("none", "QLabel", c, 998, 262, 42, 15, styleF);
    row("russian2", "QLabel", c, 1040, 262, 66, 15, styleF);
    row("english", "QLabel", c, 1102, 262, 66, 15, styleF);
    row("both", "QLabel", c, 1168, 262, 37, 15, styleF);
    row("vl1_12", "QFrame", c, 1016, 278, 168, 17);
    row("lettersDisplayed_7", "QLabel", c, 1008, 298, 71, 16, styleH);
    row("lettersDisplayed_6", "QLabel", c, 1070, 294, 29, 31, "color: rgb(0, 0, 0);\n\n\n\nfont: 24pt \"Wingdings\";");
    row("lettersDisplayed_9", "QLabel", c, 1092, 298, 85, 16, styleH);
    row("lettersDisplayed_8", "QLabel", c, 1168, 294, 27, 31,
        "color: rgb(0, 0, 0);\nfont: 24pt \"MS Shell Dlg 2\";\n\nfont: 24pt \"Wingdings\";");
    // The key-shape radio pair sits in this frame. keyConstant starts checked and keyFlash does
    // not, so the two are exclusive within the frame.
    row("frame_37", "QFrame", c, 1012, 314, 191, 29);
    row("keyConstant", "QRadioButton", "frame_37", 0, 8, 68, 17, "", "checked");
    row("keyFlash", "QRadioButton", "frame_37", 116, 8, 68, 17);

    // The key map.
    row("aKeysMap", "QPushButton", c, 1164, 379, 41, 16);
    // aKeysMap5, aKeysMap3, aKeysMap4 and aKeysMapPelm share the rectangle 1111,404 at 54 by 54
    // and are drawn over one another.
    row("aKeysMap5", "QLabel", c, 1111, 404, 54, 54, "background-color:  black;\n\n ");
    row("aKeysMap3", "QLabel", c, 1111, 404, 54, 54,
        "background-color:  transparent;\ncolor: white;\n  font: 14pt \"arial unicode ms\"; ");
    row("aKeysMap4", "QLabel", c, 1111, 404, 54, 54, keyMapLegend);
    row("aKeysMapPelm", "QLabel", c, 1111, 404, 54, 54, keyMapLegend);
    row("aKeysMapShift", "QLabel", c, 1172, 406, 35, 13, styleG);
    row("aKeysMapNormal", "QLabel", c, 1172, 437, 35, 13, styleG);
    row("aKeysMapText", "QLabel", c, 1110, 460, 61, 16, styleG);

    // Row captions and bridges.
    row("row1", "QLabel", c, 136, 331, 46, 37, styleL);
    row("row2", "QLabel", c, 584, 331, 46, 37, styleL);
    row("row3", "QLabel", c, 726, 331, 46, 37, styleL);
    row("row4", "QLabel", c, 836, 331, 46, 37, styleL);
    row("row1Hand", "QLabel", c, 146, 368, 31, 19, styleM);
    row("row2Hand", "QLabel", c, 593, 368, 31, 19, styleM);
    row("row3Hand", "QLabel", c, 736, 368, 31, 19, styleM);
    row("row4Hand", "QLabel", c, 846, 368, 31, 19, styleM);
    row("bridge1", "QLabel", c, 132, 451, 942, 60, bridgeStyle);
    row("bridge2", "QLabel", c, 132, 511, 942, 60, bridgeStyle);

    // Parked hint texts.
    row("mes1", "QLabel", c, 34, 727, 134, 86, styleJ);
    row("mes2", "QLabel", c, 180, 727, 134, 86, styleJ);
    row("mes3", "QLabel", c, 332, 727, 134, 86, styleJ);
    row("mes4", "QLabel", c, 480, 727, 134, 86, styleJ);
    row("mes5", "QLabel", c, 636, 728, 134, 86, styleJ);
    row("mes6", "QLabel", c, 784, 728, 134, 86, styleJ);
    row("mes7", "QLabel", c, 32, 846, 134, 86, styleJ);

    // Parked pieces of the options frame.
    row("optionsShield", "QLabel", c, -4, -388, 1211, 337,
        "background-color: rgb(255, 255, 255);\n\n\n \ncolor: rgb(0, 0, 0);\n\n\n\n\n \n\n\n");
    // Parked to the right: its x of 1564 lies beyond the window's right edge at 1210.
    row("optionsArrow1", "QLabel", c, 1564, 44, 70, 56, "font: 58pt \"Wingdings 3\";\ncolor: blue;\n\n\n");
    row("optionsArrow2", "QLabel", c, 1858, 36, 70, 56, arrowBlue);
    row("optionsArrow3", "QLabel", c, 1730, 14, 70, 56, arrowBlue);
    row("optionsText1", "QLabel", c, 1572, 314, 180, 23,
        "background-color: transparent;\nfont: 13pt \"MS Shell Dlg 2\"; \n \n \ncolor: rgb(0, 0, 0);\n");
    row("optionsText2", "QLabel", c, 1584, 338, 160, 23,
        "background-color: transparent;\nfont: 11pt \"MS Shell Dlg 2\";\n\n \n \ncolor: rgb(170, 0, 0);\n");
    row("closeX", "QPushButton", c, 1364, 629, 90, 66,
        "color: rgb(85, 0, 0);\n \nfont: 25 italic 14pt \"Chaparral Pro Light\";\n\n"
        "background-color: rgb(204, 188, 255);\n");

    // Parked buttons of the option panels.
    row("openImageKeys", "QPushButton", c, 2538, 275, 78, 23);
    row("clearKeysImage", "QPushButton", c, 2626, 275, 110, 23);
    row("openImageKeypress", "QPushButton", c, 2538, 314, 78, 23);
    row("clearKeypressImage", "QPushButton", c, 2626, 314, 110, 23);
    row("openImageHighlight", "QPushButton", c, 2538, 365, 78, 23);
    row("clearHighlightImage", "QPushButton", c, 2626, 365, 110, 23);
    row("openImageMouseover", "QPushButton", c, 2538, 402, 78, 23);
    row("clearMouseoverImage", "QPushButton", c, 2626, 402, 110, 23);
    row("openImageMain", "QPushButton", c, 3726, 492, 50, 23);
    row("clearMainImage", "QPushButton", c, 3780, 494, 50, 23);
    row("xRayVision", "QPushButton", c, 3758, 584, 76, 23, "", "checkable");
    row("openImageFinished", "QPushButton", c, 3734, 622, 50, 23);
    row("clearVanprixKeyboardImage", "QPushButton", c, 3796, 548, 50, 23);
    row("openAudioPulse", "QPushButton", c, 3740, 546, 50, 23);
    row("openAudio", "QPushButton", c, 3744, 658, 50, 23);
    row("swapGradient6", "QPushButton", c, 5036, 274, 30, 27, styleK);
    row("swapGradient7", "QPushButton", c, 5316, 592, 30, 27, styleK);
    row("swapGradient27", "QPushButton", c, 3798, 656, 30, 27, styleK);

    // The direction group.
    row("groupBox", "QGroupBox", c, 10, 968, 208, 107, " \ncolor: rgb(0, 0, 255);\nfont: 12pt \"MS Shell Dlg 2\";");
    row("rbReverse_2", "QRadioButton", "groupBox", 18, 46, 101, 21, directionRadio);
    row("rbRandom_2", "QRadioButton", "groupBox", 14, 68, 191, 21, directionRadio);
    row("rbForward_2", "QRadioButton", "groupBox", 17, 22, 121, 21, directionRadio);

    // The letter-set group.
    row("letCharBoth", "QGroupBox", c, 838, 888, 167, 161);
    row("rbVowels", "QRadioButton", "letCharBoth", 24, 18, 82, 17, letterSetRadio);
    row("rbConsonants", "QRadioButton", "letCharBoth", 24, 38, 107, 17, letterSetRadio);
    row("rbAll", "QRadioButton", "letCharBoth", 28, 60, 51, 17, letterSetRadio);
    row("rbVarious", "QRadioButton", "letCharBoth", 28, 90, 89, 17, letterSetRadio);
    row("rbNumberLine", "QRadioButton", "letCharBoth", 26, 120, 117, 17, letterSetRadio);

    // The wallpaper alignment group.
    row("frame", "QFrame", c, 284, 870, 277, 107, "background-color: rgb(248, 255, 196);");
    row("alignLeft", "QRadioButton", "frame", 7, 47, 47, 17);
    row("label_2", "QLabel", "frame", 8, -2, 69, 21, "color: rgb(0, 0, 0);\nfont-size: 11pt;");
    row("alignCenter", "QRadioButton", "frame", 92, 47, 57, 17);
    row("alignRight", "QRadioButton", "frame", 184, 47, 47, 17);
    row("middleTop", "QRadioButton", "frame", 92, 18, 82, 17);
    row("leftTop", "QRadioButton", "frame", 7, 20, 65, 17, "", "checked");
    row("rightTop", "QRadioButton", "frame", 184, 16, 82, 17);
    row("leftBottom", "QRadioButton", "frame", 7, 72, 79, 17);
    row("middleBottom", "QRadioButton", "frame", 92, 72, 87, 17);
    row("rightBottom", "QRadioButton", "frame", 184, 72, 89, 17);

    // The Pelmora-row switch.
    row("frame_13", "QFrame", c, 752, 936, 117, 27, "border:    1px solid black;");
    row("rbDead", "QRadioButton", "frame_13", 60, 4, 53, 17, "", "disabled");
    row("rbLive", "QRadioButton", "frame_13", 4, 4, 59, 17, "", "disabled checked");

    // The walk records.
    row("gbPushButtons", "QGroupBox", c, 722, 902, 115, 377);
    row("forVow", "QRadioButton", "gbPushButtons", -4, 58, 82, 17);
    row("forCon", "QRadioButton", "gbPushButtons", -2, 72, 82, 17);
    row("revVow", "QRadioButton", "gbPushButtons", -2, 152, 82, 17);
    row("revCon", "QRadioButton", "gbPushButtons", 0, 170, 82, 17);
    row("revAll", "QRadioButton", "gbPushButtons", 2, 186, 82, 17);
    row("ranVow", "QRadioButton", "gbPushButtons", 4, 246, 82, 17);
    row("ranCon", "QRadioButton", "gbPushButtons", 6, 262, 82, 17);
    row("ranAll", "QRadioButton", "gbPushButtons", 8, 280, 82, 17);
    row("fvRo", "QRadioButton", "gbPushButtons", 6, 330, 82, 17);
    row("fvCo", "QRadioButton", "gbPushButtons", 8, 346, 97, 17);
    row("forVar", "QRadioButton", "gbPushButtons", 2, 106, 82, 17);
    row("forNum", "QRadioButton", "gbPushButtons", 2, 122, 82, 17);
    row("revVar", "QRadioButton", "gbPushButtons", 8, 204, 82, 17);
    row("revNum", "QRadioButton", "gbPushButtons", 6, 218, 82, 17);
    row("ranVar", "QRadioButton", "gbPushButtons", 10, 296, 82, 17);
    row("ranNum", "QRadioButton", "gbPushButtons", 6, 310, 82, 17);
    row("forAll", "QRadioButton", "gbPushButtons", 8, 16, 82, 17);

    // The phrase table.
    row("wordList", "QGroupBox", c, 358, 998, 357, 300, "color: rgb(0, 0, 255);\nfont: 12pt \"MS Shell Dlg 2\";");
    // The phrase table inside wordList. wordListItems checks its size, the items present and its
    // view settings.
    row("table", "QTableWidget", "wordList", 22, 32, 327, 221);

    // Leftovers that no code brings into view.
    row("pbReverseVowels", "QPushButton", c, 674, 842, 30, 25);
    row("pbRandomVowels", "QPushButton", c, 704, 842, 50, 25);
    row("pbForwardVowels", "QPushButton", c, 754, 842, 30, 25);
    row("rVowels", "QLabel", c, 678, 900, 57, 18, "color: blue;\nfont: 11pt \"MS Shell Dlg 2\";\nfont-weight: bold;\n\n ");
    row("shieldVowels", "QLabel", c, 672, 900, 122, 42,
        "background-color: rgb(85, 255, 255);\nbackground-color: rgb(255, 170, 255);");
    row("cake2", "QLabel", c, 616, 828, 75, 49,
        "border-width:1px;\nborder-color:black; \nborder-radius: 10px;  \n\n\n\n\n\n ");
    row("label_10", "QLabel", c, 1000, 806, 397, 117,
        "background-color: rgb(0, 0, 0);\nfont: 45pt \"MS Shell Dlg 2\";\n\ncolor:  qradialgradient(spread:repeat, "
        "cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n");
    row("demoSlider", "QSlider", c, 948, 762, 139, 19);
    row("label_25", "QLabel", c, 122, 1152, 141, 35, "font: 13pt \"Calibri\";font-weight: bold;");
    row("mouse_13", "QLabel", c, 42, 1134, 75, 49,
        "background-color: transparent;\nfont: 50pt \"Wingdings\";\n \ncolor: rgb(0, 0, 0);\n\n");
    row("pushButton_3", "QPushButton", c, 3882, 670, 75, 23);
    row("label", "QLabel", c, 3866, 698, 827, 16, blackBar);
    row("label_8", "QLabel", c, 3894, 696, 827, 16, blackBar);
    row("label_4", "QLabel", c, 3710, 620, 16, 13, blackBar);
    row("cursorImage", "QLabel", c, 1646, 280, 41, 31, "color: rgb(0, 0, 0);");
    row("line", "QFrame", c, 1936, 596, 118, 3);
    row("lettersDisplayed_2", "QLabel", c, 1986, 620, 71, 16, styleH);
    row("lettersDisplayed_4", "QLabel", c, 2050, 612, 29, 31, "color: rgb(0, 0, 0);\n\n\n\nfont: 24pt \"Wingdings\";");
    row("lettersDisplayed_5", "QLabel", c, 2076, 620, 85, 16, styleH);
    // Parked far below the window at y 2990, and the only label in these rows that starts
    // disabled.
    row("imgBack", "QLabel", c, 1196, 2990, 928, 298, "background-repeat: repeat;\nbackground-color: rgb(255, 85, 0);",
        "disabled");

    // The options menu.
    row("tableOfContents", "QFrame", c, 1286, 0, 142, 695,
        "background-color:     #E0E0E0; \n \n \n \n \n \nbackground-color: rgb(174, 213, 254);\n \n"
        "background-color: rgb(204, 188, 255);\n \n  \n\n\n\n\n\n\n\n\n");
    // The parent name for every menu row below, which all use geometry relative to
    // tableOfContents.
    const char *const t = "tableOfContents";
    row("colorMadness_2", "QLabel", t, 2, 2, 138, 31, pictureLarge);
    // Several captions start at x -4 or -2 with a width of 142, so they reach past the left edge
    // of the 142-wide menu.
    row("label_5", "QLabel", t, -4, 36, 142, 16, menuCaption);
    row("menuColorMadness", "QPushButton", t, 34, 56, 74, 22);
    row("markerCm", "QLabel", t, 4, 60, 32, 22, markerStyle);
    row("line_6", "QFrame", t, 14, 92, 118, 3);
    row("label_16", "QLabel", t, 2, 98, 138, 38, pictureClear);
    row("label_12", "QLabel", t, -2, 132, 142, 16, menuCaption);
    row("menuVandrixKeyboard", "QPushButton", t, 34, 152, 74, 22);
    row("markerVk", "QLabel", t, 4, 156, 32, 22, markerStyle);
    row("line_7", "QFrame", t, 14, 200, 118, 3);
    row("label_218", "QLabel", t, 34, 208, 77, 35, pictureClear);
    row("label_217", "QLabel", t, -2, 246, 142, 16, menuCaption);
    row("menuFonts", "QPushButton", t, 34, 266, 74, 22);
    row("markerFonts", "QLabel", t, 4, 270, 32, 22, markerStyle);
    row("line_26", "QFrame", t, 14, 302, 118, 3);
    row("vandrixKeyboard_2", "QLabel", t, 0, 312, 140, 35, pictureLarge);
    row("frameVandrixKeyboard_17", "QLabel", t, -2, 348, 142, 16, menuCaption);
    row("menuPhotos", "QPushButton", t, 34, 368, 74, 22);
    row("markerPictures", "QLabel", t, 4, 372, 32, 22, markerStyle);
    row("line_27", "QFrame", t, 14, 404, 118, 3);
    row("label_220", "QLabel", t, 10, 414, 124, 36, pictureClear);
    row("label_219", "QLabel", t, -2, 448, 142, 16, menuCaption);
    row("menuShadows", "QPushButton", t, 34, 468, 74, 22);
    row("markerShadows", "QLabel", t, 4, 472, 32, 22, markerStyle);
    row("line_8", "QFrame", t, 14, 504, 118, 3);
    row("label_298", "QLabel", t, 2, 512, 138, 32, "background-color: transparent;\ncolor: rgb(0, 0, 0);");
    row("label_299", "QLabel", t, 8, 548, 142, 16, menuCaption);
    row("menuAudio", "QPushButton", t, 34, 568, 74, 22);
    row("markerAudio", "QLabel", t, 4, 570, 32, 22, markerStyle);
    row("line_28", "QFrame", t, 14, 602, 118, 3);
    row("label_251", "QLabel", t, 8, 612, 124, 36, pictureClear);
    row("label_250", "QLabel", t, 2, 646, 142, 16, menuCaption);
    row("menuGamePlay", "QPushButton", t, 34, 666, 74, 22);
    row("markerExtra", "QLabel", t, 4, 668, 32, 22, markerStyle);
    row("mustStopGameToAccess", "QLabel", t, 6, 172, 130, 20,
        "background-color: transparent;\nfont: italic 8pt \"MS Shell Dlg 2\";\n\n \n \ncolor:  #6e6e6e;\n");

    // The tab captions of the colour panel.
    row("frameTabShield", "QFrame", c, 5036, 306, 105, 269, "background-color: transparent;\nborder: none;\n");
    // The parent name for tabShield and the ten caption labels.
    const char *const s = "frameTabShield";
    // A 35-wide white strip inside the frame. stackingOfContainers checks that it lies under every
    // caption.
    row("tabShield", "QLabel", s, 28, 1, 35, 265,
        " \nbackground-color: transparent;\n\nbackground-color: rgb(255, 255, 255);");
    // The captions stand 94 by 22 in one column at x 8. labelTab1 to labelTab3 step by 24 then 26
    // pixels in y, and the rest by 26.
    row("labelTab1", "QLabel", s, 8, 6, 94, 22, tabSelected);
    row("labelTab2", "QLabel", s, 8, 30, 94, 22, tabBlue);
    row("labelTab3", "QLabel", s, 8, 56, 94, 22, tabRed);
    row("labelTab4", "QLabel", s, 8, 82, 94, 22, tabBlue);
    row("labelTab5", "QLabel", s, 8, 108, 94, 22, tabRed);
    row("labelTab6", "QLabel", s, 8, 134, 94, 22, tabBlue);
    row("labelTab7", "QLabel", s, 8, 160, 94, 22, tabRed);
    row("labelTab8", "QLabel", s, 8, 186, 94, 22, tabBlue);
    row("labelTab9", "QLabel", s, 8, 212, 94, 22, tabRed);
    row("labelTab10", "QLabel", s, 8, 238, 94, 22, tabBlue);
}

void TestFormMainScreen::widgets()
{
    QFETCH(QString, cls);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, style);
    QFETCH(QString, state);

    // The row's data tag is the object name, as set by row.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // findChildren checks that the name is unique. A second widget with the same name would fail
    // here before anything else is compared.
    const QList<QWidget *> found = window->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QWidget *w = found.first();
    // className gives the most derived class, so a widget promoted to a subclass of the expected
    // class fails this comparison.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), cls);
    // The parent is checked for existence first, so that the next comparison reads its name only
    // when there is one.
    QVERIFY(w->parentWidget());
    QCOMPARE(w->parentWidget()->objectName(), parent);
    // Geometry is relative to the direct parent. A child of frame_7 therefore states its offset
    // inside the frame, not its position in the window.
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(w->styleSheet(), style);
    // The form hides nothing, not even what it parks.
    QVERIFY(!w->isHidden());

    // The state text is split on blanks with empty parts dropped. "disabled checked" becomes two
    // flags, and an empty state becomes none.
    const QStringList flags = state.split(' ', Qt::SkipEmptyParts);
    // isEnabled is also false when a parent is disabled. Every parent in these rows is enabled, so
    // this reads each widget's own flag.
    QCOMPARE(w->isEnabled(), !flags.contains("disabled"));
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        // Every button must match its "checked" flag. In the shared form only keyConstant, leftTop
        // and rbLive start checked.
        QCOMPARE(button->isChecked(), flags.contains("checked"));
        // Only push buttons are checked for "checkable", because radio buttons are checkable by
        // default and their rows never carry the flag.
        if (qobject_cast<QPushButton *>(w))
            QCOMPARE(button->isCheckable(), flags.contains("checkable"));
        // Every button of this area, radio buttons included, must refuse keyboard focus.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
}

void TestFormMainScreen::parkedWidgetsLieOutsideTheWindow_data()
{
    QTest::addColumn<QString>("name");
    // The parked widgets checked below: every hint text, the options-frame pieces, the panel
    // buttons, the state groups, the phrase table, the leftovers, the menu and the tab frame.
    const char *const parked[] = {
        "mes1", "mes2", "mes3", "mes4", "mes5", "mes6", "mes7", "optionsShield", "optionsArrow1", "optionsArrow2",
        "optionsArrow3", "optionsText1", "optionsText2", "closeX", "openImageKeys", "clearKeysImage",
        "openImageKeypress", "clearKeypressImage", "openImageHighlight", "clearHighlightImage",
        "openImageMouseover", "clearMouseoverImage", "openImageMain", "clearMainImage", "xRayVision",
        "openImageFinished", "clearVanprixKeyboardImage", "openAudioPulse", "openAudio", "swapGradient6",
        "swapGradient7", "swapGradient27", "groupBox", "letCharBoth", "frame", "frame_13", "gbPushButtons",
        "wordList", "pbReverseVowels", "pbRandomVowels", "pbForwardVowels", "rVowels", "shieldVowels", "cake2",
        "label_10", "demoSlider", "label_25", "mouse_13", "pushButton_3", "label", "label_8", "label_4",
        "cursorImage", "line", "lettersDisplayed_2", "lettersDisplayed_4", "lettersDisplayed_5", "imgBack",
        "tableOfContents", "frameTabShield",
    };
    for (const char *name : parked)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestFormMainScreen::parkedWidgetsLieOutsideTheWindow()
{
    QFETCH(QString, name);
    QWidget *w = widget(name);
    QVERIFY(w);
    // Requiring the central widget as direct parent puts the geometry in the same coordinates as
    // windowRect. A widget parked inside another container would be measured in that container's
    // coordinates instead.
    QCOMPARE(w->parentWidget(), ui->centralWidget);
    // intersects is false only when no pixel is shared. tableOfContents starts at x 1286 and
    // optionsShield ends at y -52, so both miss windowRect, whose edges run from 0 to 1210 and
    // from 0 to 694.
    QVERIFY2(!w->geometry().intersects(windowRect), qPrintable(name));
}

void TestFormMainScreen::alignments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("alignment");
    // The combinations are stored as plain ints so that they can travel in the int column and be
    // compared with the widget's alignment cast to int. centre is AlignHCenter together with
    // AlignVCenter.
    const int centre = Qt::AlignCenter;
    const int leftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
    const int rightBottom = Qt::AlignRight | Qt::AlignBottom;
    const int rightTop = Qt::AlignRight | Qt::AlignTop;
    const int leftTop = Qt::AlignLeft | Qt::AlignTop;
    const int leftBottom = Qt::AlignLeft | Qt::AlignBottom;
    const QList<QPair<const char *, int>> rows = {
        {"scoreboard", centre},         {"correct", centre},           {"incorrect", centre},
        {"labelCorrect", centre},       {"labelIncorrect", centre},    {"circleOne", centre},
        {"Games", centre},              {"Games_2", centre},           {"Games_3", centre},
        {"reverse", centre},            {"reverse_2", centre},         {"forward", centre},
        {"circleTwo", centre},          {"startGame", centre},         {"circleThree", centre},
        {"startGame_2", centre},        {"circleFour", centre},        {"startGame_3", centre},
        {"currentGame", centre},        {"type", centre},              {"direction", centre},
        {"typeOfGame", centre},         {"circleFour_2", centre},      {"startGame_4", leftMiddle},
        {"GamePlayLabel", centre},      {"matchThis", centre},         {"yourEntry", centre},
        {"leMatch", centre},            {"leUser", centre},            {"display2", centre},
        {"display3", leftTop},          {"letterOfAlphabet2", leftBottom}, {"piclabel1", centre},
        {"labelKeyboardOptions", centre}, {"keyShape", centre},        {"lettersDisplayed", centre},
        {"lettersDisplayedPelmora", leftMiddle}, {"pelmHide", leftTop}, {"pelmShow", leftTop},
        {"none_2", centre},             {"none_3", centre},            {"lettersDisplayed_3", leftMiddle},
        {"rcNone", rightBottom},        {"rcRussian", rightBottom},    {"rcEnglish", rightTop},
        {"rc11", rightBottom},          {"rcBoth", rightTop},          {"none", centre},
        {"russian2", centre},           {"english", centre},           {"both", centre},
        {"lettersDisplayed_7", centre}, {"lettersDisplayed_6", centre}, {"lettersDisplayed_9", centre},
        {"lettersDisplayed_8", centre}, {"aKeysMap5", centre},         {"aKeysMap3", rightBottom},
        {"aKeysMap4", rightTop},        {"aKeysMapPelm", leftTop},     {"row1", centre},
        {"row4", centre},               {"bridge1", leftBottom},       {"bridge2", leftBottom},
        {"optionsShield", Qt::AlignRight | Qt::AlignVCenter}, {"optionsText1", leftMiddle},
        {"optionsText2", leftMiddle},   {"cake2", leftBottom},         {"mouse_13", leftMiddle},
        {"lettersDisplayed_2", centre}, {"lettersDisplayed_4", centre}, {"lettersDisplayed_5", centre},
        {"imgBack", centre},            {"label_5", centre},           {"label_299", centre},
        {"frameVandrixKeyboard_17", centre}, {"mustStopGameToAccess", leftMiddle},
    };
    // Each row's tag is the widget name, so a failing row reports which widget it is.
    for (const auto &r : rows)
        QTest::newRow(r.first) << QString::fromLatin1(r.first) << r.second;
}

void TestFormMainScreen::alignments()
{
    QFETCH(QString, name);
    QFETCH(int, alignment);
    QWidget *w = widget(name);
    QVERIFY(w);
    // All rows name labels except leMatch and leUser, which are line edits and take the second
    // branch.
    if (auto *l = qobject_cast<QLabel *>(w))
        QCOMPARE(int(l->alignment()), alignment);
    else
        QCOMPARE(int(qobject_cast<QLineEdit *>(w)->alignment()), alignment);
}

void TestFormMainScreen::frameShapes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("shadow");
    // Besides the shape and shadow, the line width is compared together with midLineWidth when it
    // is given.
    QTest::addColumn<int>("lineWidth"); // -1: not checked

    // QLabel and QLCDNumber derive from QFrame, so labels such as pelmHide and the lcd clock can
    // be listed beside real frames. A lineWidth of -1 skips the width check for that row.
    const QList<std::tuple<const char *, int, int, int>> rows = {
        {"frame_7", QFrame::StyledPanel, QFrame::Raised, 0},
        {"frame_37", QFrame::StyledPanel, QFrame::Raised, -1},
        {"frame", QFrame::StyledPanel, QFrame::Raised, -1},
        {"frame_13", QFrame::NoFrame, QFrame::Plain, -1},
        {"tableOfContents", QFrame::WinPanel, QFrame::Raised, -1},
        {"frameTabShield", QFrame::StyledPanel, QFrame::Raised, 0},
        {"vl1_8", QFrame::VLine, QFrame::Sunken, 1},
        {"vl1_9", QFrame::VLine, QFrame::Sunken, 1},
        {"vl1_10", QFrame::VLine, QFrame::Sunken, 1},
        {"vl1_13", QFrame::VLine, QFrame::Sunken, 1},
        {"vl1_11", QFrame::HLine, QFrame::Sunken, 1},
        {"vl1_12", QFrame::HLine, QFrame::Sunken, 1},
        {"line", QFrame::HLine, QFrame::Sunken, -1},
        {"line_6", QFrame::HLine, QFrame::Sunken, -1},
        {"line_7", QFrame::HLine, QFrame::Sunken, -1},
        {"line_8", QFrame::HLine, QFrame::Sunken, -1},
        {"line_26", QFrame::HLine, QFrame::Sunken, -1},
        {"line_27", QFrame::HLine, QFrame::Sunken, -1},
        {"line_28", QFrame::HLine, QFrame::Sunken, -1},
        {"lcd", QFrame::Box, QFrame::Sunken, 1},
        {"labelCorrect", QFrame::Box, QFrame::Sunken, 5},
        {"labelIncorrect", QFrame::NoFrame, QFrame::Plain, -1},
        {"pelmHide", QFrame::Box, QFrame::Plain, -1},
        {"pelmShow", QFrame::Box, QFrame::Plain, -1},
        {"rcNone", QFrame::Box, QFrame::Plain, -1},
        {"rcRussian", QFrame::Box, QFrame::Plain, -1},
        {"rcEnglish", QFrame::Box, QFrame::Plain, -1},
        {"rc11", QFrame::Box, QFrame::Plain, -1},
        {"rcBoth", QFrame::Box, QFrame::Plain, -1},
        {"aKeysMap5", QFrame::Box, QFrame::Plain, -1},
        {"aKeysMap3", QFrame::Box, QFrame::Plain, -1},
        {"aKeysMap4", QFrame::Box, QFrame::Plain, -1},
        {"aKeysMapPelm", QFrame::Box, QFrame::Plain, -1},
        {"imgBack", QFrame::Box, QFrame::Plain, -1},
        {"shieldStart", QFrame::NoFrame, QFrame::Plain, -1},
        {"shieldEverything", QFrame::NoFrame, QFrame::Plain, -1},
        {"shieldConsonants", QFrame::NoFrame, QFrame::Plain, -1},
        {"shieldVarious", QFrame::NoFrame, QFrame::Plain, -1},
        {"shieldNumberLine", QFrame::NoFrame, QFrame::Plain, -1},
        {"shieldVowels", QFrame::NoFrame, QFrame::Plain, -1},
    };
    for (const auto &r : rows)
        QTest::newRow(std::get<0>(r)) << QString::fromLatin1(std::get<0>(r)) << std::get<1>(r) << std::get<2>(r)
                                      << std::get<3>(r);
}

void TestFormMainScreen::frameShapes()
{
    QFETCH(QString, name);
    QFETCH(int, shape);
    QFETCH(int, shadow);
    QFETCH(int, lineWidth);
    // The widget is looked up as a QFrame. The QVERIFY on the next line fails for a name whose
    // widget is missing or does not derive from QFrame.
    auto *f = widget<QFrame>(name);
    QVERIFY(f);
    QCOMPARE(int(f->frameShape()), shape);
    QCOMPARE(int(f->frameShadow()), shadow);
    // A row with a width also requires midLineWidth 0. labelCorrect, for example, must have a line
    // width of exactly 5 and a mid-line width of 0.
    if (lineWidth >= 0) {
        QCOMPARE(f->lineWidth(), lineWidth);
        QCOMPARE(f->midLineWidth(), 0);
    }
}

void TestFormMainScreen::mouseTrackingAndFocus()
{
    // Hover over these is watched by the main window.
    const char *const tracked[] = {
        "lcd", "soft", "strict", "groupBox", "demoSlider", "imgBack", "mouse_13", "aKeysMap3", "aKeysMap4",
        "aKeysMap5", "aKeysMapPelm", "none", "russian2", "english", "both", "rcNone", "rcRussian", "rcEnglish",
        "rc11", "rcBoth", "none_2", "none_3", "pelmHide", "pelmShow",
    };
    for (const char *name : tracked)
        QVERIFY2(widget(name)->hasMouseTracking(), name);
    // Two panels that must not track the mouse, checked as counter-examples to the tracked list.
    QVERIFY(!widget("labelOptions")->hasMouseTracking());
    QVERIFY(!widget("display2")->hasMouseTracking());

    // No control of this area takes the keyboard focus away from the window.
    for (const char *name : {"leMatch", "leUser", "table", "groupBox", "demoSlider"})
        QVERIFY2(widget(name)->focusPolicy() == Qt::NoFocus, name);

    // imgBack accepts drops, leaves its background unfilled, and scales its contents while
    // wrapping words.
    QVERIFY(widget("imgBack")->acceptDrops());
    QVERIFY(!widget("imgBack")->autoFillBackground());
    QVERIFY(widget<QLabel>("imgBack")->hasScaledContents());
    QVERIFY(widget<QLabel>("imgBack")->wordWrap());
    // These labels stretch their pixmap or glyph to the label's size.
    for (const char *name : {"row1Hand", "row2Hand", "row3Hand", "row4Hand", "mouse_13", "markerCm",
                             "markerPictures", "label_16", "frameVandrixKeyboard_17"})
        QVERIFY2(widget<QLabel>(name)->hasScaledContents(), name);
    // These labels show their text literally, so the text of pelmShow, " 1", is never read as
    // markup.
    for (const char *name : {"pelmHide", "pelmShow", "rcNone", "rcRussian", "rcEnglish", "rc11", "rcBoth"})
        QVERIFY2(widget<QLabel>(name)->textFormat() == Qt::PlainText, name);
    // These labels keep no margin between their frame and their contents.
    for (const char *name : {"rcRussian", "rc11", "rcBoth", "aKeysMap3", "aKeysMapPelm"})
        QVERIFY2(widget<QLabel>(name)->margin() == 0, name);

    // The demo slider runs from 0 to 1, with ticks below it at an interval of 2.
    auto *slider = widget<QSlider>("demoSlider");
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 1);
    QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(slider->tickInterval(), 2);
}

void TestFormMainScreen::clockAndFields()
{
    auto *lcd = widget<QLCDNumber>("lcd");
    // Three digits, filled segments and a full-size decimal point. The minimum and maximum sizes
    // both equal its 71 by 41 geometry, and with Fixed policies in both directions the clock
    // cannot be resized.
    QCOMPARE(lcd->digitCount(), 3);
    QCOMPARE(lcd->segmentStyle(), QLCDNumber::Filled);
    QVERIFY(!lcd->smallDecimalPoint());
    QCOMPARE(lcd->minimumSize(), QSize(71, 41));
    QCOMPARE(lcd->maximumSize(), QSize(71, 41));
    QCOMPARE(lcd->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(lcd->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // The clock's palette is pure blue for the text roles in all three colour groups, so it does
    // not change when the window loses focus or the clock is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            QCOMPARE(lcd->palette().color(group, role), QColor(0, 0, 255));
    }

    // Typing must reach the main window, so neither field can take it.
    for (const char *name : {"leMatch", "leUser"}) {
        auto *field = widget<QLineEdit>(name);
        QVERIFY(!field->isEnabled());
        QCOMPARE(field->focusPolicy(), Qt::NoFocus);
        QVERIFY(field->text().isEmpty());
        QVERIFY(field->toolTip().isEmpty());
    }
    // Neither clock radio starts checked. stateGroupsAreExclusive changes them only on its own
    // copy of the form.
    QVERIFY(!widget<QAbstractButton>("on")->isChecked());
    QVERIFY(!widget<QAbstractButton>("off")->isChecked());
}

void TestFormMainScreen::directionGroupPalette()
{
    auto *box = widget<QGroupBox>("groupBox");
    // The direction box is drawn with a frame and has no title check box.
    QVERIFY(!box->isFlat());
    QVERIFY(!box->isCheckable());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            QCOMPARE(box->palette().color(group, role), QColor(0, 0, 255));
        // The Button, Base and Window brushes of every colour group hold the same vertical linear
        // gradient. It runs from (0,0) to (0,1) in the box's own bounding coordinates, from
        // 224,224,224 to white, which are the same colours as the #E0E0E0 to #FFFFFF gradient in
        // styleD.
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window}) {
            const QGradient *g = box->palette().brush(group, role).gradient();
            QVERIFY(g);
            QCOMPARE(g->type(), QGradient::LinearGradient);
            QCOMPARE(g->coordinateMode(), QGradient::ObjectBoundingMode);
            // The cast relies on the gradient-type check just above.
            const auto *linear = static_cast<const QLinearGradient *>(g);
            QCOMPARE(linear->start(), QPointF(0, 0));
            QCOMPARE(linear->finalStop(), QPointF(0, 1));
            QCOMPARE(g->stops().size(), 2);
            QCOMPARE(g->stops().at(0).second, QColor(224, 224, 224));
            QCOMPARE(g->stops().at(1).second, QColor(255, 255, 255));
        }
    }
}

void TestFormMainScreen::pictures()
{
    // Every picture the form names is compiled in, except the one of cake2.
    const QList<QPair<const char *, const char *>> pictured = {
        {"piclabel1", "chdown.png"},     {"arrow1", "arrow2.png"},  {"arrow2", "arrow2.png"},
        {"arrow3", "arrow2.png"},        {"label_25", "keyboard.png"}, {"cursorImage", "duck.png"},
        {"colorMadness_2", "transparent_text_effectCov.png"},          {"label_16", "vandrix1.png"},
        {"label_218", "fonts3.png"},     {"vandrixKeyboard_2", "pictures.png"},
        {"label_220", "Shadows2.png"},   {"label_298", "soundEffects1.png"}, {"label_251", "extra1.png"},
    };
    for (const auto &p : pictured) {
        // Every picture sits under the :/new/prefix1/ resource prefix. For example, piclabel1
        // resolves to ":/new/prefix1/chdown.png".
        const QString path = QStringLiteral(":/new/prefix1/") + QLatin1String(p.second);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // The file must exist, and the label must also hold a loaded pixmap. This catches a path
        // that resolves to a file that cannot be decoded.
        QVERIFY2(!widget<QLabel>(p.first)->pixmap(Qt::ReturnByValue).isNull(), p.first);
    }
    // cake2's picture is not compiled into the resources, so that label is left without a pixmap.
    QVERIFY(!QFile::exists(":/new/prefix1/jalebiYum.png"));
    QVERIFY(widget<QLabel>("cake2")->pixmap(Qt::ReturnByValue).isNull());
    // piclabel1 shows its picture at its natural size, while label_25 stretches its picture to the
    // label.
    QVERIFY(!widget<QLabel>("piclabel1")->hasScaledContents());
    QVERIFY(widget<QLabel>("label_25")->hasScaledContents());
}

void TestFormMainScreen::stateGroupsAreExclusive()
{
    // A separate form, so checking buttons here leaves the shared one alone.
    QMainWindow other;
    Ui_pelmora form;
    form.setupUi(&other);
    // Looks up radio buttons by name in the private form. The name must exist there, because the
    // result is used without a null check.
    const auto radio = [&](const char *name) { return other.findChild<QRadioButton *>(name); };

    // Radio buttons with the same parent are exclusive by default. Checking rbReverse_2 unchecks
    // rbForward_2, its sibling in groupBox.
    radio("rbForward_2")->setChecked(true);
    radio("rbReverse_2")->setChecked(true);
    QVERIFY(!radio("rbForward_2")->isChecked());

    radio("rbAll")->setChecked(true);
    radio("rbVarious")->setChecked(true);
    QVERIFY(!radio("rbAll")->isChecked());

    // leftTop starts checked in the alignment frame, and checking alignCenter must clear it.
    radio("alignCenter")->setChecked(true);
    QVERIFY(!radio("leftTop")->isChecked());

    radio("keyFlash")->setChecked(true);
    QVERIFY(!radio("keyConstant")->isChecked());

    // The clock pair in frame_7 behaves the same way. After off is checked, on is clear.
    radio("on")->setChecked(true);
    radio("off")->setChecked(true);
    QVERIFY(!radio("on")->isChecked());

    radio("forCon")->setChecked(true);
    radio("ranAll")->setChecked(true);
    // findChildren searches all descendants, so every radio button in the box is counted. Exactly
    // one remains checked, ranAll, the last one set.
    int checked = 0;
    for (QRadioButton *r : other.findChild<QGroupBox *>("gbPushButtons")->findChildren<QRadioButton *>())
        checked += r->isChecked();
    QCOMPARE(checked, 1);
    QVERIFY(radio("ranAll")->isChecked());

    // The Pelmora-row switch cannot be clicked over.
    QTest::mouseClick(radio("rbDead"), Qt::LeftButton);
    // rbDead is disabled, so the click does not check it and rbLive, which setupUi checked, stays
    // checked.
    QVERIFY(radio("rbLive")->isChecked());
}

void TestFormMainScreen::stackingOfContainers()
{
    // The menu stacks in creation order: each marker over the left edge of its
    // Show button, except markerPictures under menuPhotos.
    QCOMPARE(childNames(widget("tableOfContents")),
             QStringList({"label_16", "label_5", "label_12", "colorMadness_2", "menuColorMadness",
                          "menuVandrixKeyboard", "line_6", "line_7", "line_8", "menuFonts", "label_217",
                          "label_218", "line_26", "menuShadows", "label_219", "label_220", "line_27",
                          "menuGamePlay", "label_250", "label_251", "line_28", "mustStopGameToAccess",
                          "markerShadows", "markerVk", "markerExtra", "markerFonts", "markerCm", "menuAudio",
                          "label_298", "markerAudio", "label_299", "frameVandrixKeyboard_17", "markerPictures",
                          "vandrixKeyboard_2", "menuPhotos"}));
    // The white shield lies under every caption.
    QCOMPARE(childNames(widget("frameTabShield")),
             QStringList({"tabShield", "labelTab9", "labelTab5", "labelTab3", "labelTab8", "labelTab7",
                          "labelTab1", "labelTab4", "labelTab6", "labelTab10", "labelTab2"}));
    // Children of the groups stack in creation order.
    QCOMPARE(childNames(widget("frame")),
             QStringList({"alignLeft", "label_2", "alignCenter", "alignRight", "middleTop", "leftTop", "rightTop",
                          "leftBottom", "middleBottom", "rightBottom"}));
    // The direction buttons are created in the order Reverse, Random, Forward, although
    // rbForward_2 sits highest in the box at y 22.
    QCOMPARE(childNames(widget("groupBox")), QStringList({"rbReverse_2", "rbRandom_2", "rbForward_2"}));
    // rbDead comes first in the switch, which leaves rbLive on top where the two 17-high buttons
    // meet near x 60.
    QCOMPARE(childNames(widget("frame_13")), QStringList({"rbDead", "rbLive"}));
}

void TestFormMainScreen::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The texts are read as UTF-8 because some hold characters outside ASCII, such as the tick in
    // the check labels and the cent sign in mes7. An empty text means the widget must show no text
    // at all.
    const QList<QPair<const char *, const char *>> rows = {
        // Steps, score board, walk column.
        {"circleOne", "1"}, {"Games", "Select\nGame"}, {"Games_2", "from\nbelow"}, {"Games_3", " on the\nleft"},
        {"circleTwo", "2"}, {"startGame", "Start\nGame"}, {"circleThree", "3"}, {"startGame_2", "Difficulty"},
        {"circleFour", "4"}, {"startGame_3", "Can't\nfind\nit?"}, {"arrow6", "_"}, {"demo1", ""}, {"arrow1", ""},
        {"labelScoreboard", ""}, {"scoreboard", "Scoreboard"}, {"correct", "Correct"}, {"labelCorrect", "0"},
        {"incorrect", "Incorrect"}, {"labelIncorrect", "0"}, {"off", "Off"}, {"on", "On"},
        {"reverse", "Reverse"}, {"reverse_2", "Random"}, {"forward", "Forward"}, {"pbReverseVowels_2", "Z"},
        {"pbRandomVowels_2", "sq"}, {"pbForwardVowels_2", "["}, {"rEverything", "Everything !!"},
        {"pbReverseAll", "Z"}, {"pbRandomAll", "sq"}, {"pbForwardAll", "["}, {"shieldEverything", ""},
        {"rUppercase", "Uppercase"}, {"pbReverseConsonants", "Z"}, {"pbRandomConsonants", "sq"},
        {"pbForwardConsonants", "["}, {"rLowercase", "Lowercase"}, {"pbReverseVarious", "Z"},
        {"pbRandomVarious", "sq"}, {"pbForwardVarious", "["}, {"rNumberLinePlus", "Number Line Plus+"},
        {"pbReverseNumberLine", "Z"}, {"pbRandomNumberLine", "sq"}, {"pbForwardNumberLine", "["},
        // Current game, start and difficulty, Game Play box, highlight buttons.
        {"currentGame", "Current Game"}, {"type", "Number Line"}, {"direction", "Direction"},
        {"typeOfGame", "a - ?"}, {"circleFour_2", "     Animation"}, {"startGame_4", "ation"},
        {"animationOn", "On"}, {"animationOff", "Off"}, {"start", "Start"}, {"stop", "Stop"}, {"soft", "Soft"},
        {"strict", "Strict"},
        {"displaySoft", "  Soft difficulty:\n     Use your computer's\n     spacebar for entry."},
        {"displayStrict", "  Strict difficulty:\n     Entry made afer any \n     key is pressed. Be careful."},
        {"GamePlayLabel", "Game Play"}, {"matchThis", "Match This"}, {"yourEntry", "Your Entry"},
        {"leMatchBg", ""}, {"goldenHighlight", "Highlight"}, {"lineHighlight", "Lines"},
        {"lineHighOptions", "Options"}, {"piclabel1", ""}, {"display2", ""}, {"letterOfAlphabet2", ""},
        // Options column, key map, side controls, rows and bridges.
        {"labelKeyboardOptions", "Keyboard Options"}, {"options", "Show\nAdvanced\nOptions"},
        {"keyShape", "Key Shape"}, {"lettersDisplayed", " Letters Displayed"},
        {"lettersDisplayedPelmora", "Spanish"}, {"checkHide", "√"}, {"pelmHide", ""}, {"none_2", "Hide"},
        {"checkShow", "√"}, {"pelmShow", " 1"}, {"none_3", "Show"}, {"lettersDisplayed_3", "Ruduzor"},
        {"checkNone", "√"}, {"rcNone", ""}, {"none", "None"}, {"checkRussian", "√"}, {"rcRussian", "a "},
        {"russian2", "Lowercase"}, {"checkEnglish", "√"}, {"rcEnglish", "A "}, {"english", "Uppercase"},
        {"checkBoth", "√"}, {"rcBoth", " A "}, {"rc11", "  a "}, {"both", "Both"},
        {"lettersDisplayed_7", "Keypress"}, {"lettersDisplayed_6", "H"}, {"lettersDisplayed_9", "Color Timer"},
        {"lettersDisplayed_8", "6"}, {"keyConstant", "Constant"}, {"keyFlash", "Flash"}, {"aKeysMap", "<"},
        {"aKeysMap5", ""}, {"aKeysMap4", "A "}, {"aKeysMap3", "a "}, {"aKeysMapPelm", " 1"},
        {"aKeysMapShift", "Shift"}, {"aKeysMapNormal", "Normal"}, {"aKeysMapText", "A key's map"},
        {"buttonInstructionsLeft", "<"}, {"buttonInstructionsRight", "<"}, {"pbQuit", "X"}, {"helpButton", "Help"},
        {"label_84", "Non-Vitals"}, {"hideNonVitals", "Hide"}, {"wallpaper", ""}, {"bridge1", "    Bridge"},
        {"bridge2", "    Bridge"}, {"row1", "Row\n1"}, {"row2", "Row\n2"}, {"row3", "Row\n3"}, {"row4", "Row\n4"},
        {"row1Hand", "F"}, {"row4Hand", "F"},
        // Parked widgets.
        {"mes1", "First letter is above\nthe last letter "},
        {"mes2", "Three in a row, on\ndifferent levels with\nsame finger"},
        {"mes3", "One of the many in\nsequence with the \nabc bar"}, {"mes4", "Hidden word out\nof sequence"},
        {"mes5", "Hidden word\nin sequence"}, {"mes6", "Last letter is below\nthe first letter"},
        {"mes7", "This used to be the\ncent symbol - \u00a2"}, {"closeX", "Close\nAdvanced\nOptions"},
        {"optionsText1", "Make a selection"}, {"optionsText2", "Open one will close one"},
        {"optionsArrow1", "_"}, {"optionsArrow2", "_"}, {"optionsArrow3", "_"}, {"optionsShield", ""},
        {"openImageKeys", "Keys"}, {"clearKeysImage", "Clear Keys"}, {"openImageKeypress", "Keypress"},
        {"clearKeypressImage", "Clear Keypress"}, {"openImageHighlight", "Highlight"},
        {"clearHighlightImage", "Clear Highlight"}, {"openImageMouseover", "Mouseover"},
        {"clearMouseoverImage", "Clear Mouseover"}, {"openImageMain", "Add"}, {"clearMainImage", "Clear"},
        {"xRayVision", "X-Ray Vision"}, {"openImageFinished", "Add "}, {"clearVanprixKeyboardImage", "Clear"},
        {"openAudioPulse", "Add"}, {"openAudio", "Add"}, {"swapGradient6", "D"}, {"swapGradient7", "D"},
        {"swapGradient27", "D"}, {"rVowels", "Vowels"}, {"pbReverseVowels", "Z"}, {"pbRandomVowels", "sq"},
        {"pbForwardVowels", "["}, {"shieldVowels", ""}, {"pushButton_3", "Rotate"},
        {"lettersDisplayed_2", "Keypress"}, {"lettersDisplayed_4", "H"}, {"lettersDisplayed_5", "Color Timer"},
        {"mouse_13", "7"}, {"imgBack", ""}, {"cake2", ""},
        // State groups and walk records.
        {"groupBox", "Match Game"}, {"rbForward_2", "Forward "}, {"rbReverse_2", "Reverse"},
        {"rbRandom_2", "Random"}, {"letCharBoth", "GroupBox"}, {"rbVowels", "Vowles"},
        {"rbConsonants", "Consonants"}, {"rbAll", "All"}, {"rbVarious", "Various"},
        {"rbNumberLine", "Number Line"}, {"label_2", "Alignment"}, {"leftTop", "Left Top"},
        {"middleTop", "Middle Top"}, {"rightTop", "Right Top"}, {"alignLeft", "Left"}, {"alignCenter", "Center"},
        {"alignRight", "Right"}, {"leftBottom", "Left Bottom"}, {"middleBottom", "Middle Bottom"},
        {"rightBottom", "Right Bottom"}, {"rbLive", "Awake"}, {"rbDead", "Zzzz..."},
        {"gbPushButtons", "GroupBox"}, {"forVow", "for vow"}, {"forCon", "for con"}, {"forVar", "for var"},
        {"forNum", "for num"}, {"forAll", "for all"}, {"revVow", "rev vow"}, {"revCon", "rev con"},
        {"revVar", "rev var"}, {"revNum", "rev num"}, {"revAll", "rev all"}, {"ranVow", "ran vow"},
        {"ranCon", "ran con"}, {"ranVar", "ran var"}, {"ranNum", "ran num"}, {"ranAll", "ran all"},
        {"fvRo", "fin vow row"}, {"fvCo", "fin vol column"}, {"wordList", "Word List"},
        // Options menu and tab captions.
        {"label_5", "Change colors"}, {"label_12", "Key located effects"}, {"label_217", "Change the fonts"},
        {"frameVandrixKeyboard_17", "Add images"}, {"label_219", "Text / box shadows"},
        {"label_299", "Keypress sounds"}, {"label_250", "Game Play box"}, {"menuColorMadness", "Show"},
        {"menuVandrixKeyboard", "Show"}, {"menuFonts", "Show"}, {"menuPhotos", "Show"}, {"menuShadows", "Show"},
        {"menuAudio", "Show"}, {"menuGamePlay", "Show"}, {"markerCm", "C"}, {"markerVk", "C"},
        {"markerFonts", "C"}, {"markerPictures", "C"}, {"markerShadows", "C"}, {"markerAudio", "C"},
        {"markerExtra", "C"}, {"mustStopGameToAccess", "Must stop game to access"}, {"colorMadness_2", ""},
        {"label_251", ""}, {"tabShield", ""}, {"labelTab1", "  Keys"}, {"labelTab2", "  Keypress"},
        {"labelTab3", "  Mouseover"}, {"labelTab4", "  Highlight"}, {"labelTab5", "  ABC Bar"},
        {"labelTab6", "  Wallpaper"}, {"labelTab7", "  Paint"}, {"labelTab8", "  Instructions"},
        {"labelTab9", "  Save / Open"}, {"labelTab10", "  Themes"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.first) << QString::fromLatin1(r.first) << QString::fromUtf8(r.second);
}

void TestFormMainScreen::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *w = widget(name);
    QVERIFY(w);
    // Labels and buttons are compared by text, and group boxes by title. Any other class fails at
    // once, so every name listed must be one of these three kinds.
    if (auto *l = qobject_cast<QLabel *>(w))
        QCOMPARE(l->text(), text);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        QCOMPARE(b->text(), text);
    else if (auto *g = qobject_cast<QGroupBox *>(w))
        QCOMPARE(g->title(), text);
    else
        QFAIL("no text property");
}

void TestFormMainScreen::toolTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("plain");
    // A size of 0 skips the size check and accepts whatever the tool tip's markup implies.
    QTest::addColumn<qreal>("pointSize"); // 0: the tool tip's own size

    // Every tip is written as rich text. Most button tips in the walk column are set in 9 point,
    // pbRandomVowels in 8, and menuPhotos has markup that displays no text.
    const QList<std::tuple<const char *, const char *, qreal>> rows = {
        {"reverse", "Reverse order", 0},
        {"reverse_2", "Random order", 0},
        {"forward", "Forward order", 0},
        {"pbReverseVowels_2", "Reverse Order", 9},
        {"pbRandomVowels_2", "Random order", 9},
        {"pbForwardVowels_2", "Forward order", 9},
        {"pbReverseAll", "Number Line Plus+,  Uppercase, then Lowercase\nReverse direction", 9},
        {"pbRandomAll", "Random order\nStops when there are 200 correct entries", 9},
        {"pbForwardAll", "Lowercase, Uppercase, then Number Line Plus+\nForward direction", 9},
        {"pbReverseConsonants", "Reverse order", 9},
        {"pbRandomConsonants", "Random order\nStops when there are 200 correct entries", 9},
        {"pbForwardConsonants", "Forward order", 9},
        {"pbReverseVarious", "Reverse order", 9},
        {"pbRandomVarious", "Random order\nStops when there are 200 correct entries", 9},
        {"pbForwardVarious", "Forward order", 9},
        {"pbReverseNumberLine", "Number line plus special characters\nreverse order", 9},
        {"pbRandomNumberLine",
         "Number line plus special characters\nRandom order\nStops when there are 200 correct entries", 9},
        {"pbForwardNumberLine", "Number line plus special characters\nForward order", 9},
        {"shieldNumberLine", "Numberline plus special characters", 0},
        {"animationOn", "Enables animation", 0},
        {"animationOff", "Disables animation", 0},
        {"start", "Starts game\nDisables animation", 0},
        {"stop", "Stops game\nEnables animation", 0},
        {"soft", "Changes difficulty to Soft.\nEntry is made after space bar is pressed.\nBest for beginners.", 0},
        {"strict", "Strict difficulty.\nEntry is made after any key is pressed.\nBest for more advanced users.", 0},
        {"goldenHighlight", "Highlights letter to be matched", 0},
        {"lineHighlight", "Highlights letter to be matched", 0},
        {"piclabel1", "Virtual instructor", 0},
        {"options", "Modifies display with colors, audio, pictures, shadow boxes, and games", 0},
        {"pelmHide", "Hides Characters", 0},
        {"pelmShow", "Shows Characters", 0},
        {"rcNone", "Hides Ruduzor and Russian characters", 0},
        {"rcRussian", "Displays Lowercase characters", 0},
        {"rcEnglish", "Displays Uppercase characters", 0},
        {"rcBoth", "Displays everything", 0},
        {"aKeysMap", "Hides \"A key's map\"", 0},
        {"buttonInstructionsLeft", "Hides instructions", 0},
        {"buttonInstructionsRight", "Hides insturctions", 0},
        {"pbQuit", "Closes all windows, ends game", 0},
        {"helpButton", "Opens main window", 0},
        {"hideNonVitals", "Hides parts of display not vital to game play", 0},
        {"closeX", "Closes Advanced options menu", 9},
        {"pbReverseVowels", "Reverse order", 9},
        {"pbRandomVowels", "Random order.\nStops at 200 correct entries.", 8},
        {"pbForwardVowels", "Forward order", 9},
        {"menuPhotos", "", 0},
    };
    for (const auto &r : rows)
        QTest::newRow(std::get<0>(r)) << QString::fromLatin1(std::get<0>(r)) << QString::fromLatin1(std::get<1>(r))
                                      << std::get<2>(r);
}

void TestFormMainScreen::toolTips()
{
    QFETCH(QString, name);
    QFETCH(QString, plain);
    QFETCH(qreal, pointSize);
    // The widget is used without a null check, so every name in the table must exist in the form.
    const QString tip = widget(name)->toolTip();
    // mightBeRichText tells whether the text looks like markup. Every tip here must be stored as
    // rich text, even menuPhotos, whose plain text is empty.
    QVERIFY(Qt::mightBeRichText(tip));
    QCOMPARE(plainOf(tip), plain);
    // The set comparison requires every visible fragment to use exactly that one size. For
    // pbRandomVowels, a single fragment in 9 point would give {9}, which does not equal {8}, and
    // the row would fail.
    if (pointSize > 0)
        QCOMPARE(sizesOf(tip), QSet<qreal>({pointSize}));
}

void TestFormMainScreen::richTextLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<qreal>("pointSize");
    // display3 passes 0.0, so its size check is skipped. The two instruction labels must be in 9
    // point throughout.
    QTest::newRow("display3") << "display3" << "Hello.\nI am your\ninstructor." << 0.0;
    QTest::newRow("labelInstructionsLeft")
        << "labelInstructionsLeft" << "Keyboard entry\nlights up\nkeyboard &\nAlphabet Bar." << 9.0;
    QTest::newRow("labelInstructionsRight")
        << "labelInstructionsRight" << "Mouse over\nAlphabet Bar\nor keyboard to\nfind its match" << 9.0;
}

void TestFormMainScreen::richTextLabels()
{
    QFETCH(QString, name);
    QFETCH(QString, plain);
    QFETCH(qreal, pointSize);
    // The label's text is the rich-text source. It is parsed once for the plain-text comparison
    // and once more below for block formats.
    const QString html = widget<QLabel>(name)->text();
    QCOMPARE(plainOf(html), plain);
    QTextDocument document;
    document.setHtml(html);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Only the horizontal part of the alignment is compared. The mask drops any vertical bits,
        // so a block centred with no vertical setting still matches AlignHCenter.
        QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // Every block, the first included, must have a top margin of exactly 12.
        QCOMPARE(block.blockFormat().topMargin(), 12.0);
    }
    if (pointSize > 0)
        QCOMPARE(sizesOf(html), QSet<qreal>({pointSize}));
}

void TestFormMainScreen::wordListItems()
{
    auto *table = widget<QTableWidget>("table");
    // The table has 100 rows by 2 columns, takes no focus, lets items be dragged and dropped,
    // selects contiguous ranges and does not sort.
    QCOMPARE(table->rowCount(), 100);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->focusPolicy(), Qt::NoFocus);
    QVERIFY(table->dragEnabled());
    QCOMPARE(table->dragDropMode(), QAbstractItemView::DragDrop);
    QCOMPARE(table->selectionMode(), QAbstractItemView::ContiguousSelection);
    QVERIFY(!table->isSortingEnabled());

    int items = 0;
    int withText = 0;
    for (int row = 0; row < 100; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            // Rows 0 to 98 hold an item in both columns, except column 1 of rows 65 and 66. Row 99
            // holds none. So (98,0) must exist, while (65,1) and (99,0) must not.
            const bool expected = row < 99 && !(column == 1 && (row == 65 || row == 66));
            QVERIFY2(bool(item) == expected, qPrintable(QStringLiteral("%1,%2").arg(row).arg(column)));
            if (item) {
                ++items;
                withText += !item->text().isEmpty();
                // Each existing item must keep the flags of a default-constructed
                // QTableWidgetItem.
                QCOMPARE(item->flags(), QTableWidgetItem().flags());
            }
        }
    }
    // 99 rows with two items each give 198, and the two gaps at (65,1) and (66,1) leave 196.
    QCOMPARE(items, 196);
    // Of the 196 items, 151 have text, so 45 exist with empty text, such as (15,0) and (29,1).
    QCOMPARE(withText, 151);
    // No header texts: both headers keep Qt's numbering.
    QVERIFY(!table->horizontalHeaderItem(0));
    QVERIFY(!table->verticalHeaderItem(0));

    // Item properties other than defaults.
    QVERIFY(table->item(0, 1)->font().resolve() & QFont::StyleResolved);
    QVERIFY(!table->item(0, 1)->font().italic());
    QVERIFY(table->item(1, 1)->font().resolve() & QFont::StyleResolved);
    // Row 13 is right aligned in both columns, while row 44 is left aligned in both. Each is
    // vertically centred.
    QCOMPARE(table->item(13, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(table->item(13, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    // A default QBrush has no style and the colour black. Together, these two checks pass when
    // item (13,0) has that default brush as its background.
    QCOMPARE(table->item(13, 0)->background().style(), Qt::NoBrush);
    QCOMPARE(table->item(13, 0)->background().color(), QColor(Qt::black));
    // Item (26,1) uses a 9 point font.
    QCOMPARE(table->item(26, 1)->font().pointSize(), 9);
    QCOMPARE(table->item(44, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(table->item(44, 1)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
}

void TestFormMainScreen::wordListTexts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    // Spot checks of cell texts, tagged "row,column" such as "13,0". The texts are read as UTF-8.
    // A doubled backslash in a literal stands for one backslash, so rows 50 and 51 hold a
    // backslash followed by n rather than line breaks. Markup such as <br> is stored as plain
    // characters.
    const QList<std::tuple<int, int, const char *>> cells = {
        {0, 0, "अ-ौ"},
        {0, 1, "forward vowels"},
        {1, 0, "А - Я"},
        {5, 0, "ौ-अ"},
        {8, 1, "nl"},
        {10, 0, "ए ई ॢ"},
        {13, 0, "№ 9 !"},
        {13, 1, "num li"},
        {14, 0, "э Я )"},
        {15, 0, ""},
        {19, 1, "Изменение "},
        {25, 1, "Найдите Гласные:  Трудно–Мягкий"},
        {29, 1, ""},
        {30, 0, "Select<br>Game"},
        {40, 1, "Английский \n"},
        {42, 1, " Белый"},
        {44, 0, "Blue "},
        {44, 1, "Cиний"},
        {50, 0, "  Soft dificulity:\\n     Use your computer's\\n     spacebar for entry."},
        {51, 0, "  Strict dificulity:\\n     Entry made afer any \\n     key is pressed. Carefull."},
        {57, 0, "अ-"},
        {57, 1, ""},
        {58, 0, "^ - \\"},
        {61, 0, "\\ - ^"},
        {64, 0, "\"Ü€"},
        {65, 0, "°DÖN"},
        {66, 0, "A - Э"},
        {67, 0, "А| - Э|"},
        {68, 0, "\"Correct\""},
        {69, 1, "\"Исправлять\" От"},
        {70, 0, "\"Correct\" Off"},
        {76, 1, "Игра запусков.\n<br>Стереть табло.\n<br>Анимации кнопка аудиосистемы  отключение.\n"},
        {78, 0, ""},
        {79, 0, "Selection  is entered when spacebar is pressed."},
        {81, 0, ""},
        {81, 1, "“The last letter in both alphabets ends on the \nsame key.”\n"},
        {82, 1,
         "<br>To get the closing » on a word processer, strike \n« again without any white spaces,  after  typing "
         "the word to be quoted.\n  &nbsp;   «Как это»"},
        {84, 0, "French Silk Highlight"},
        {84, 1, "Золотой Выделите"},
        {85, 0, ""},
        {90, 1, ""},
    };
    for (const auto &cell : cells) {
        // The tag joins row and column with a comma, so a failure in cell 13,0 reports "13,0".
        const QByteArray tag = QByteArray::number(std::get<0>(cell)) + "," + QByteArray::number(std::get<1>(cell));
        QTest::newRow(tag.constData()) << std::get<0>(cell) << std::get<1>(cell)
                                       << QString::fromUtf8(std::get<2>(cell));
    }
}

void TestFormMainScreen::wordListTexts()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    const QTableWidgetItem *item = widget<QTableWidget>("table")->item(row, column);
    // The item must exist before its text is read. An empty expected text still requires an item.
    QVERIFY(item);
    QCOMPARE(item->text(), text);
}

// QTEST_MAIN supplies main, which creates the application object and runs the private slots in
// declaration order. The Q_OBJECT class is declared in this source file, so the moc output is
// included below it.
QTEST_MAIN(TestFormMainScreen)
#include "tst_form_mainscreen.moc"
