// The colour options of the main form: the tab widget and its ten pages, the
// guide line panel, the key located effects panel and the gradient editor
// builder they share.

#include "forms/gradienteditor.h"
#include "forms/ui_pelmora.h"

#include <QTextDocument>
#include <QtTest>
#include <QtWidgets>

namespace {

// Bold 13 pt black caption style. It is reused by the gradient caption and radio rows in
// styles_data and by the builder's border radio, so editing it changes what all of them expect.
const QString bold13 = QStringLiteral(
    "font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);");
// Bold 10 pt caption style, expected both for the target caption and for the shape caption that
// buildGradientEditor makes without being given a style.
const QString bold10 = QStringLiteral(
    "font: 10pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;color: rgb(0, 0, 0);");
// Shared style of the 0, 5 and 10 tick labels under the width and border sliders.
const QString tick = QStringLiteral("color: rgb(0, 0, 0);\nfont: 10pt \"Calibri\";");

// Object names of the four gradient pages. Index p matches PageElement::names[p], and rows built
// from it check the widget's direct parent.
const char *const pageNames[4] = {"tab1111", "tab2111", "tab3", "tab_4"};

// Object names of the gradient pages 0..3, one row per element.
struct PageElement
{
    // Row label, used in test tags such as "title 2". previews_data also selects rows whose label
    // starts with "preview" and reads the suffix to pick an alignment.
    const char *element;
    // The same element on pages 0 to 3. All four names share one geometry, since the pages repeat
    // one layout.
    const char *names[4];
    int x, y, w, h; // w < 0: per page, checked elsewhere
    // Compared as text with the metaObject class name, so a subclass of the named class would fail
    // the row.
    const char *className;
};

// Each row becomes four rows in gradientPageElements_data, one per page. For example, "title 2"
// expects colorMadness_9 directly on tab3 at (6, 8, 333, 59). The four preview rows share 478, 20,
// 80, 80 because they lie on top of one another; stacking_data checks their order.
const PageElement pageElements[] = {
    {"title", {"colorMadness_7", "colorMadness_8", "colorMadness_9", "colorMadness_10"}, 6, 8, 333, 59, "QLabel"},
    {"divider", {"line_9", "line_10", "line_11", "line_12"}, 356, 6, 3, 250, "QFrame"},
    {"glyph", {"label_115", "label_128", "label_134", "label_135"}, 116, 218, 31, 35, "QLabel"},
    {"dot", {"label_114", "label_132", "label_133", "label_136"}, 130, 230, 6, 4, "QLabel"},
    {"icon", {"colorPickerD_2", "colorPickerD_3", "colorPickerD_4", "colorPickerD_6"}, 150, 223, 30, 30, "QLabel"},
    {"legend", {"label_3", "label_20", "label_37", "label_38"}, 190, 221, 55, 31, "QLabel"},
    {"pelm picker", {"colorPickerPelmKeys", "colorPickerPelmKeypress", "colorPickerPelmMouseover", "colorPickerPelmHighlight"}, 424, 14, 45, 45, "QLabel"},
    {"upper picker", {"colorPickerE", "colorPickerKpE", "colorPickerMoE", "colorPickerHiE"}, 568, 14, 45, 45, "QLabel"},
    {"lower picker", {"colorPickerD", "colorPickerKpD", "colorPickerMoD", "colorPickerHiD"}, 568, 64, 45, 45, "QLabel"},
    {"gradient 1 picker", {"colorPickerBg", "colorPickerKpBg", "colorPickerMoBg", "colorPickerHiBg"}, 424, 140, 45, 45, "QLabel"},
    {"gradient 2 picker", {"colorPickerGradBottom1", "colorPickerGradBottom2", "colorPickerGradBottom3", "colorPickerGradBottom4"}, 568, 140, 45, 45, "QLabel"},
    {"preview bg", {"demoLetter1Bg", "demoLetterCenterBG", "demoLetterRightBg", "demoLetterHiBg"}, 478, 20, 80, 80, "QLabel"},
    {"preview lower", {"demoLetter1_Lowercase", "demoLetter3", "demoLetter3_3", "demoLetterHiLowD"}, 478, 20, 80, 80, "QLabel"},
    {"preview upper", {"demoLetter1_Uppercase", "demoLetter1", "demoLetter1_3", "demoLetterHiE"}, 478, 20, 80, 80, "QLabel"},
    {"preview pelm", {"demoLetter1_Pelmora", "demoLetterPelmKeypress", "demoLetterPelmMouseover", "demoLetterPelmHighlight"}, 478, 20, 80, 80, "QLabel"},
    {"gradient 1", {"label_21", "label_22", "label_33", "label_111"}, 390, 122, 84, 20, "QLabel"},
    {"swap caption", {"label_142", "label_149", "label_158", "label_167"}, 472, 184, 87, 16, "QLabel"},
    {"target caption", {"label_143", "label_157", "label_159", "label_168"}, 432, 206, 37, 49, "QLabel"},
    {"shape caption", {"label_141", "label_154", "label_162", "label_169"}, 691, 70, 53, 35, "QLabel"},
    {"width caption", {"label_60", "label_155", "label_161", "label_171"}, 691, 132, 49, 35, "QLabel"},
    {"border caption", {"label_62", "label_156", "label_160", "label_170"}, 691, 200, 45, 35, "QLabel"},
    {"width tick 0", {"label_146", "label_151", "label_165", "label_173"}, 764, 122, 12, 17, "QLabel"},
    {"width tick 5", {"label_145", "label_150", "label_166", "label_175"}, 829, 122, 12, 17, "QLabel"},
    {"width tick 10", {"label_144", "label_153", "label_163", "label_174"}, 892, 122, 17, 17, "QLabel"},
    {"border tick 0", {"label_11", "label_19", "label_27", "label_40"}, 764, 192, 12, 17, "QLabel"},
    {"border tick 5", {"label_120", "label_152", "label_164", "label_172"}, 829, 192, 12, 17, "QLabel"},
    {"border tick 10", {"label_13", "label_18", "label_32", "label_42"}, 892, 192, 17, 17, "QLabel"},
    {"range note", {"label_17", "label_51", "label_70", "label_126"}, 916, 230, 65, 16, "QLabel"},
    {"swap button", {"swapGradient1", "swapGradient2", "swapGradient3", "swapGradient4"}, 500, 154, 30, 27, "QPushButton"},
    {"shape slider", {"hoSlider1", "hoSlider2", "hoSlider3", "hoSlider4"}, 762, 78, 141, 27, "QSlider"},
    {"width slider", {"slider1", "slider2", "slider3", "slider4"}, 762, 138, 141, 27, "QSlider"},
    {"border slider", {"sliderBorderWidth1", "sliderBorderWidth2", "sliderBorderWidth3", "sliderBorderWidth4"}, 762, 208, 141, 27, "QSlider"},
    {"spin box", {"spinBox1", "spinBox2", "spinBox3", "spinBox4"}, 936, 206, 42, 22, "QSpinBox"},
    {"background radio", {"backgroundLeft", "backgroundCenter", "backgroundRight", "backgroundHi"}, 478, 210, 105, 17, "QRadioButton"},
    {"border radio", {"borderLeft", "borderCenter", "borderRight", "borderHi"}, 478, 234, 93, 17, "QRadioButton"},
};

} // namespace

// Most slots read one form that initTestCase builds once. The radio tests build their own forms,
// because their clicks change the checked states that checkedAndEnabled expects.
class TestFormColours : public QObject
{
    Q_OBJECT

    QMainWindow window;
    // The generated form. Its pointers name the same widgets that find reaches by object name, and
    // familyMembers also reads it as a GradientEditorFamilies.
    Ui_pelmora ui;

    // Searches every descendant of the window. It gives null when no widget has that name or when
    // the first match cannot be cast to W, so callers check the result before use.
    template <class W = QWidget>
    W *find(const QString &name)
    {
        return window.findChild<W *>(name);
    }

private slots:
    // QtTest calls this once before the first slot, so every test row sees the same untouched form
    // unless it builds its own.
    void initTestCase();

    void tabWidgetAndPages_data();
    void tabWidgetAndPages();
    void tabWidgetProperties();

    void gradientPageElements_data();
    void gradientPageElements();
    void widgetsAt_data();
    void widgetsAt();
    void styles_data();
    void styles();
    void swatches_data();
    void swatches();

    void slidersAndSpinBoxes_data();
    void slidersAndSpinBoxes();
    void checkedAndEnabled_data();
    void checkedAndEnabled();
    void radioGroups_data();
    void radioGroups();
    void loneRadioStaysChecked();

    void previews_data();
    void previews();
    void focusPolicies();
    void stacking_data();
    void stacking();
    void pictures_data();
    void pictures();

    void texts_data();
    void texts();
    void toolTips_data();
    void toolTips();
    void familyMembers();

    void builderLeavesOutEmptyPlaces();
};

// setupUi parents every form widget under window, which makes them reachable through find.
void TestFormColours::initTestCase()
{
    ui.setupUi(&window);
}

// ---------------------------------------------------------------- tab widget

void TestFormColours::tabWidgetAndPages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    // Each row is the page's object name and its tab text. Titles are compared exactly, including
    // the trailing space in the fifth one.
    const char *rows[10][2] = {{"tab1111", "Keys"},
                               {"tab2111", "Keypress"},
                               {"tab3", "Keys"},
                               {"tab_4", "Page"},
                               {"tab_5", "Alphabet Bar, Background for Keyboard and Main "},
                               {"tab", "Page"},
                               {"tab_3111", "Rainbow"},
                               {"tab_6", "Page"},
                               {"tab_4111", "Save and Themes"},
                               {"tab_2", "Page"}};
    for (int i = 0; i < 10; ++i)
        QTest::addRow("%d %s", i, rows[i][0]) << i << rows[i][0] << rows[i][1];
}

void TestFormColours::tabWidgetAndPages()
{
    QFETCH(int, index);
    QFETCH(QString, page);
    QFETCH(QString, title);
    // Every row checks the count first, so a removed or added page fails before the index lookup
    // can go out of range.
    QCOMPARE(ui.tabWidget->count(), 10);
    QWidget *w = ui.tabWidget->widget(index);
    QVERIFY(w);
    QCOMPARE(w->objectName(), page);
    // find must reach the same widget, so no other widget found earlier by the search may carry
    // the page's name.
    QCOMPARE(find(page), w);
    QCOMPARE(ui.tabWidget->tabText(index), title);
}

void TestFormColours::tabWidgetProperties()
{
    QTabWidget *t = find<QTabWidget>("tabWidget");
    QVERIFY(t);
    QCOMPARE(t, ui.tabWidget);
    QCOMPARE(t->parentWidget(), ui.centralWidget);
    // x = 4000 is past the 1211-wide window, so the tab widget is among the widgets parked off to
    // its right.
    QCOMPARE(t->geometry(), QRect(4000, 310, 1019, 262));
    QCOMPARE(t->focusPolicy(), Qt::NoFocus);
    QCOMPARE(t->tabPosition(), QTabWidget::East);
    QCOMPARE(t->tabShape(), QTabWidget::Triangular);
    QCOMPARE(t->elideMode(), Qt::ElideLeft);
    // Index 0 means the first page, tab1111, is the one shown when the form opens.
    QCOMPARE(t->currentIndex(), 0);
    // The style sheet is compared as raw text, with its spaces, blank lines and CSS comments.
    // Reformatting it in the form fails the test even if the look stays the same.
    QCOMPARE(t->styleSheet(),
             QStringLiteral(" \n \n QTabWidget::pane { /* The tab widget frame */   \n\nborder:1px "
                            "solid black;\n \n }\n\n\n\n QTabWidget::tab-bar {\n     left:    10px;  "
                            "    /* move to the right by 5px                             10px*/\n "
                            "}\n\n \n \n QTabBar::tab {\n\n    height:  25px;\n }\n\n\n "));
}

// --------------------------------------------------------------- geometry

void TestFormColours::gradientPageElements_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    // 35 elements times 4 pages gives 140 rows here, before the swatch and per-page rows are
    // added.
    for (const PageElement &e : pageElements) {
        for (int p = 0; p < 4; ++p)
            QTest::addRow("%s %d", e.element, p)
                << e.names[p] << pageNames[p] << e.className << QRect(e.x, e.y, e.w, e.h);
    }
    for (int p = 0; p < 4; ++p) {
        for (int k = 0; k < 6; ++k) {
            // Swatch names are grad followed by the page number plus one and the place k, so page
            // 2, place 4 is grad34.
            const QString name = QStringLiteral("grad%1%2").arg(p + 1).arg(k);
            // Swatches sit 26 px apart and are 25 wide, leaving a 1 px gap. Place 3 is at x = 754
            // + 78 = 832.
            QTest::addRow("swatch %d %d", p, k)
                << name << pageNames[p] << "QLabel" << QRect(754 + 26 * k, 46, 25, 25);
        }
    }
    // Per-page widths and backdrops.
    const char *backdrops[4] = {"label_55", "label_43", "label_56", "label_57"};
    // The backdrops differ in offset as well as name, so they cannot be PageElement rows. Page 1's
    // label_43 sits at (0, -4) and measures 1006 x 271.
    const QPoint backdropAt[4] = {{0, -2}, {0, -4}, {-4, -2}, {-2, -4}};
    const char *characters[4] = {"label_28", "label_29", "label_34", "label_89"};
    // The characters captions on pages 0 to 3 differ only in width, which is why they are checked
    // here rather than in pageElements.
    const int charactersWidth[4] = {83, 83, 79, 87};
    const char *gradient2[4] = {"label_46", "label_52", "label_53", "label_112"};
    const int gradient2Width[4] = {79, 97, 97, 79};
    for (int p = 0; p < 4; ++p) {
        // QRect is built from the page's top-left corner and a fixed 1006 x 271 size.
        QTest::addRow("backdrop %d", p) << backdrops[p] << pageNames[p] << "QLabel"
                                        << QRect(backdropAt[p], QSize(1006, 271));
        QTest::addRow("characters %d", p) << characters[p] << pageNames[p] << "QLabel"
                                          << QRect(390, 54, charactersWidth[p], 20);
        QTest::addRow("gradient 2 %d", p) << gradient2[p] << pageNames[p] << "QLabel"
                                          << QRect(568, 122, gradient2Width[p], 20);
    }
}

void TestFormColours::gradientPageElements()
{
    QFETCH(QString, name);
    QFETCH(QString, page);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QWidget *w = find(name);
    QVERIFY2(w, qPrintable(name));
    // QCOMPARE compares the two C strings by content, not by pointer.
    QCOMPARE(w->metaObject()->className(), qPrintable(className));
    // Only the direct parent is checked, so a widget moved into a frame on the right page still
    // fails.
    QCOMPARE(w->parentWidget()->objectName(), page);
    QCOMPARE(w->geometry(), geometry);
}

// Widgets outside the shared page layout: parent and geometry.
void TestFormColours::widgetsAt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    struct Row
    {
        const char *name, *parent;
        int x, y, w, h;
    };
    // Widgets whose place is not shared across the four gradient pages. Negative coordinates put
    // backdrops slightly above or left of their page, and the two panels at x 5090 and 3278 are
    // parked off the window's right edge.
    const Row rows[] = {
        // Page extras.
        {"label_36", "tab1111", 138, 108, 63, 37}, {"mouse_7", "tab1111", 154, 194, 25, 2},
        {"line_40", "tab1111", 458, 26, 20, 23}, {"line_38", "tab1111", 558, 28, 20, 23},
        {"line_39", "tab1111", 558, 76, 20, 23}, {"label_340", "tab1111", 431, 106, 174, 16},
        {"label_260", "tab1111", 868, 36, 16, 14}, {"label_297", "tab1111", 652, 238, 16, 14},
        {"label_259", "tab1111", 658, 240, 248, 16}, {"label_148", "tab2111", 106, 108, 131, 37},
        {"label_147", "tab2111", 129, 147, 80, 53}, {"label_39", "tab3", 102, 108, 147, 32},
        {"mouse_4", "tab3", 144, 178, 19, 16}, {"mouse_10", "tab3", 172, 174, 35, 21},
        {"mouse_12", "tab3", 156, 194, 25, 2}, {"label_47", "tab_4", 96, 108, 160, 36},
        {"mouse_16", "tab_4", 154, 194, 25, 2},
        // Page 4: finished characters.
        {"label_24", "tab_5", 0, -6, 1006, 271}, {"colorPickerF", "tab_5", 494, 12, 45, 45},
        {"label_121", "tab_5", 390, 54, 87, 20}, {"label_139", "tab_5", 568, 122, 79, 20},
        {"dem1", "tab_5", 462, 72, 35, 35}, {"dem6", "tab_5", 500, 72, 35, 35},
        {"dem2", "tab_5", 538, 72, 35, 35}, {"label_48", "tab_5", 24, 108, 292, 36},
        {"hoSlider5", "tab_5", 762, 78, 141, 27}, {"grad55", "tab_5", 884, 46, 25, 25},
        {"backgroundHi_2", "tab_5", 478, 210, 105, 17}, {"label_179", "tab_5", 892, 122, 17, 17},
        {"label_138", "tab_5", 116, 218, 31, 35},
        // Page 5: wallpaper.
        {"label_65", "tab", -2, -6, 1006, 271}, {"label_26", "tab", 94, 108, 151, 37},
        {"colorPickerD_16", "tab", 150, 223, 30, 30},
        // Page 6: paint.
        {"label_64", "tab_3111", -2, -6, 1006, 271}, {"label_35", "tab_3111", 390, 54, 80, 20},
        {"label_54", "tab_3111", 568, 122, 97, 20},
        {"rainbowBackground", "tab_3111", 478, 210, 107, 17},
        {"rainbowBorder", "tab_3111", 478, 234, 93, 17},
        {"rainbowPelmora", "tab_3111", 394, 30, 81, 17},
        {"rainbowUppercase", "tab_3111", 568, 30, 89, 17},
        {"rainbowLowercase", "tab_3111", 568, 78, 99, 17},
        {"rainbowEnglish_3", "tab_3111", 228, 230, 17, 17},
        {"rainbowBoth", "tab_3111", 608, 240, 53, 17}, {"label_196", "tab_3111", 596, 192, 85, 43},
        {"line_17", "tab_3111", 588, 190, 3, 60}, {"line_18", "tab_3111", 682, 190, 3, 60},
        {"label_287", "tab_3111", 1, 118, 353, 20}, {"bridgeBottom", "tab_3111", 222, 195, 128, 17},
        {"label_290", "tab_3111", 724, 6, 258, 18}, {"label_190", "tab_3111", 8, 218, 31, 35},
        {"colorPickerD_5", "tab_3111", 42, 223, 30, 30}, {"label_104", "tab_3111", 252, 222, 55, 31},
        {"demoLetter4Pelm", "tab_3111", 478, 20, 80, 80}, {"spinBox8", "tab_3111", 936, 206, 42, 22},
        // Page 7: instructions.
        {"label_63", "tab_6", -2, -4, 1006, 271}, {"label_103", "tab_6", 702, 102, 316, 35},
        {"label_109", "tab_6", 702, 204, 250, 38}, {"line_16", "tab_6", 688, 62, 3, 174},
        // Page 8: theme files.
        {"label_81", "tab_4111", 0, -2, 1025, 359}, {"openKeyboard", "tab_4111", 474, 92, 101, 23},
        {"savePaint", "tab_4111", 797, 158, 101, 23},
        {"radioLineKeys_4", "tab_4111", 768, 168, 54, 1},
        {"paintTheme", "tab_4111", 698, 236, 298, 20}, {"label_85", "tab_4111", 438, 264, 719, 217},
        // Page 9: preset themes.
        {"label_59", "tab_2", 0, 0, 1006, 271}, {"theme1Bg", "tab_2", 124, 70, 54, 54},
        {"theme2", "tab_2", 446, 72, 54, 54}, {"theme2_2", "tab_2", 446, 70, 54, 54},
        {"themePelm3", "tab_2", 768, 70, 54, 54}, {"theme3_7", "tab_2", 760, 62, 70, 70},
        {"label_107", "tab_2", 818, 126, 142, 19}, {"label_79", "tab_2", 36, 222, 95, 17},
        {"label_87", "tab_2", 500, 162, 119, 19}, {"label_224", "tab_2", 818, 238, 126, 19},
        {"label_180", "tab_2", 672, 212, 117, 17}, {"line_25", "tab_2", 1004, 113, 3, 134},
        // Guide line panel.
        {"frameLinehighlight", "centralWidget", 5090, 2, 876, 271},
        {"label_379", "frameLinehighlight", 194, 229, 55, 31},
        {"colorPickerKeyboard", "frameLinehighlight", 390, 112, 45, 45},
        {"colorPickerGradBottom6", "frameLinehighlight", 534, 112, 45, 45},
        {"grad60", "frameLinehighlight", 708, 50, 25, 25},
        {"grad65", "frameLinehighlight", 838, 50, 25, 25},
        {"hoSlider6", "frameLinehighlight", 716, 82, 141, 27},
        {"slider6", "frameLinehighlight", 716, 142, 141, 27},
        {"label_364", "frameLinehighlight", 846, 126, 17, 17},
        {"label_367", "frameLinehighlight", 416, 204, 37, 49},
        {"lhHorizontalRadio", "frame_40", 4, 6, 105, 17},
        {"lhBothRadio", "frame_40", 4, 54, 68, 17},
        {"lhVertDisplay", "frameLinehighlight", 480, 6, 5, 108},
        {"linePosition2BG", "frameLinehighlight", 798, 206, 54, 54},
        {"linePosition1Lowercase", "frameLinehighlight", 714, 206, 54, 54},
        {"liHordisplay_3", "frameLinehighlight", 794, 248, 66, 5},
        {"lhVertDisplay_3", "frameLinehighlight", 754, 200, 5, 66},
        // Key located effects panel.
        {"frameVandrixKeyboard", "centralWidget", 3278, 340, 683, 262},
        {"frameFade", "frameVandrixKeyboard", 474, 94, 206, 165},
        {"frameFinishedImages", "frameVandrixKeyboard", 3, 94, 470, 165},
        {"imgVandrixKeyboard", "frameVandrixKeyboard", 151, -2, 381, 65},
        {"tnFadeExamplePelm", "frameVandrixKeyboard", 610, 112, 54, 54},
        {"tnFadeExample_3", "frameVandrixKeyboard", 572, 32, 54, 54},
        {"labQuack", "frameVandrixKeyboard", 950, 22, 16, 18},
        {"effectNone", "frameFade", 6, 130, 51, 16}, {"label_236", "frameFade", 16, 148, 192, 14},
        {"frame_18", "frameFinishedImages", 34, 8, 106, 152},
        {"frame_17", "frameFinishedImages", 362, 92, 94, 48},
        {"tnExplode", "frameFinishedImages", 7, 88, 25, 25},
        {"playUploadedAudioPulse", "frameFinishedImages", 426, 13, 22, 22},
        {"applyAudioToPulse", "frameFinishedImages", 352, 56, 85, 17},
        {"finishedNone", "frame_18", 4, 134, 45, 17}, {"label_295", "frame_18", 64, 82, 8, 15},
        {"speed2", "frame_16", 4, 20, 98, 20}, {"setToFitVK", "frame_17", 10, 26, 75, 17},
    };
    // The object name is the row tag, so each widget appears in this table at most once.
    for (const Row &r : rows)
        QTest::newRow(r.name) << r.name << r.parent << QRect(r.x, r.y, r.w, r.h);
}

void TestFormColours::widgetsAt()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QWidget *w = find(name);
    QVERIFY2(w, qPrintable(name));
    // Parents are matched by object name. Rows naming frame_40, frame_16 or frame_17 therefore pin
    // widgets inside nested frames, not just somewhere on a page.
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
}

void TestFormColours::styles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("style");
    // The strings are the form's exact text, with its doubled spaces, stray blank lines and
    // repeated declarations. Only the text is compared, not the look that results.
    QTest::newRow("page 0 backdrop")
        << "label_55" << "background-color: rgb(255, 255, 255);\n\n ";
    QTest::newRow("page 1 backdrop") << "label_43" << "background-color: rgb(255, 255, 255);";
    QTest::newRow("characters") << "label_28"
                                << "color: rgb(0, 0, 0);font: 13pt \"Calibri\";font-weight: bold;";
    QTest::newRow("characters, page 2")
        << "label_34" << "font: 13pt \"Calibri\";font-weight: bold;color: rgb(0, 0, 0);";
    // The gradient, target caption, tick and radio rows use the shared constants, so one page's
    // sample stands for the others that use the same constant.
    QTest::newRow("gradient 1") << "label_111" << bold13;
    QTest::newRow("target caption") << "label_157" << bold10;
    QTest::newRow("width tick") << "label_153" << tick;
    QTest::newRow("border tick") << "label_11" << tick;
    QTest::newRow("range note")
        << "label_70" << "color: rgb(0, 0, 0);\nfont: italic 8pt \"MS Shell Dlg 2\";";
    QTest::newRow("swap button")
        << "swapGradient3" << "color: rgb(0, 0, 0);\nfont: 18pt \"Wingdings 3\";\n\n \n";
    QTest::newRow("radio") << "borderHi" << bold13;
    QTest::newRow("glyph") << "label_134" << "color: rgb(0, 0, 0);\nfont: 22pt \"Wingdings\";\n\n \n";
    QTest::newRow("dot")
        << "label_132" << "background-color: rgb(255, 0, 0);\nborder-radius: none;\n\n \n";
    // An empty sheet is expected: the picker labels carry no style of their own.
    QTest::newRow("picker") << "colorPickerMoE" << "";
    QTest::newRow("preview bg 0")
        << "demoLetter1Bg" << "background-color:  black;\ncolor: white;\nfont: 20pt \"Calibri\";\n";
    // This sheet declares the font twice, and the row keeps both declarations as written.
    QTest::newRow("preview lower 0")
        << "demoLetter1_Lowercase"
        << "background-color: transparent;\ncolor: white;\n \nfont: 20pt \"Arial Unicode MS\";\nfont: 20pt \"Calibri\";";
    QTest::newRow("preview pelm 0")
        << "demoLetter1_Pelmora" << "background-color:  transparent;\ncolor: white;\nfont: 20pt \"Calibri\";\n";
    QTest::newRow("preview bg 1") << "demoLetterCenterBG" << "background-color: black; \n ";
    QTest::newRow("preview upper 1")
        << "demoLetter1" << "background-color:  transparent;\ncolor: blue;\n\nfont: 20pt \"Calibri\";";
    QTest::newRow("preview bg 2") << "demoLetterRightBg" << "background-color: gold;\n ";
    QTest::newRow("preview lower 2")
        << "demoLetter3_3" << "background-color:  transparent;\ncolor: blue;\nfont: 20pt \"Calibri\";";
    QTest::newRow("preview pelm 2")
        << "demoLetterPelmMouseover" << "background-color: transparent;\ncolor:  blue;\nfont: 20pt \"Calibri\";";
    QTest::newRow("preview bg 3")
        << "demoLetterHiBg" << "background-color:  gold;\ncolor: white;\nfont: 20pt \"Calibri\";\n";
    QTest::newRow("preview pelm 3")
        << "demoLetterPelmHighlight" << "background-color: transparent;\ncolor: black;\n \nfont: 20pt \"Calibri\";\n";
    QTest::newRow("note 259")
        << "label_259"
        << " \nfont: italic 10pt \"Calibri\";\nbackground-color: transparent;\n\n\ncolor: rgb(0, 0, 0);";
    QTest::newRow("mouse_4")
        << "mouse_4"
        << "color: rgb(0, 0, 0);\nfont: 16pt \"Wingdings 3\";\n\ncolor: rgb(255, 85, 0);\ncolor: black;\nbackground-color: transparent;\n";
    QTest::newRow("mouse_16") << "mouse_16" << "background-color: gold;\n \n\n\n";
    QTest::newRow("dem6")
        << "dem6"
        << "background-color:  rgb(115, 115, 115);\ncolor: white;\nfont: 19pt \"Arial Unicode MS\";\nborder-radius:12px; ";
    QTest::newRow("rainbow radio")
        << "rainbowBorder"
        << "font: 13pt \"Calibri\";\nbackground-color: transparent;\nfont-weight: bold;\n\n\n\n\ncolor: rgb(0, 0, 0);";
    QTest::newRow("rainbow row") << "rainbowLowercase" << "font: 10pt \"MS Shell Dlg 2\";";
    QTest::newRow("paint lower")
        << "demoLetter4LowerCase"
        << "background-color: transparent;\ncolor: white;\n \nfont: 20pt \"Arial Unicode MS\";\n\nfont: 20pt \"Calibri\";\n";
    QTest::newRow("leader")
        << "radioLineKeys_6" << "border: 1px  solid  black;\nbackground-color: rgb(255, 255, 255);";
    QTest::newRow("keyboardTheme")
        << "keyboardTheme"
        << "color: rgb(0, 0, 0);\n\nfont: 11pt \"MS Shell Dlg 2\";\n\n\ncolor: rgb(85, 85, 255);\n\n\n\n\n  ";
    QTest::newRow("theme3_7")
        << "theme3_7"
        << "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, \n                          stop: 0 #00557f,  stop:  .3 #34004f );\n\n\ncolor: #00557f;";
    QTest::newRow("theme2 lower")
        << "theme2" << " background-color: transparent;\ncolor: #ffff00;";
    QTest::newRow("themePelm1 as upper")
        << "themePelm1" << "background-color: transparent;\n\ncolor: white;";
    QTest::newRow("legend bold 77")
        << "label_77" << "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n font-weight:  bold;";
    QTest::newRow("legend bold")
        << "label_231" << "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\nfont-weight:  bold;\n ";
    QTest::newRow("legend plain")
        << "label_92" << "color: rgb(0, 0, 0);\nfont: 10pt \"MS Shell Dlg 2\";\n ";
    QTest::newRow("frameLinehighlight")
        << "frameLinehighlight"
        << "background-color: rgb(85, 0, 0);\nbackground-color: rgb(255, 255, 255);";
    QTest::newRow("line sample 2")
        << "linePosition2Uppercase" << "background-color:   transparent;\ncolor: white;\n\n ";
    QTest::newRow("blue bar") << "liHordisplay_2" << "background-color: rgb(0, 0, 255);";
    QTest::newRow("frameFinishedImages") << "frameFinishedImages" << "background-color: white;";
    QTest::newRow("label_228")
        << "label_228"
        << "color: rgba(170, 0, 0, .7);\n \n \n\nfont: italic 8pt \"MS Shell Dlg 2\";\n ";
    QTest::newRow("label_321")
        << "label_321" << "color:   #6e6e6e;\n \nfont: italic 8pt \"MS Shell Dlg 2\";";
    QTest::newRow("tnFadeExample") << "tnFadeExample" << "background-color: rgb(0, 0, 0);";
    QTest::newRow("tnFadeExample_2") << "tnFadeExample_2" << "\nbackground-color:  transparent;";
}

void TestFormColours::styles()
{
    QFETCH(QString, name);
    QFETCH(QString, style);
    QWidget *w = find(name);
    QVERIFY2(w, qPrintable(name));
    // styleSheet returns exactly what the form set, so trailing spaces and newlines must match.
    QCOMPARE(w->styleSheet(), style);
}

void TestFormColours::swatches_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("style");
    // Four patterns repeat across the swatch places: solid, vertical linear, radial, and radial
    // repeating every 0.1 of the radius.
    const QString solid = "background-color: gold;\n\n\nfont: 10pt \"Calibri\";\nfont-weight: bold;";
    const QString vertical = "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\nstop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";
    const QString radial = " background-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      \nstop: 0 gold,      stop: 1 black);\n\n\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";
    const QString repeating = "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";
    QTest::newRow("grad10") << "grad10" << solid;
    QTest::newRow("grad11") << "grad11" << vertical;
    // The page 0 radial and repeating swatches differ from the shared strings in spacing and lack
    // the font lines, so their text is written out in full.
    QTest::newRow("grad14 page 0")
        << "grad14"
        << " background-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,  \n    \nstop: 0 gold,      stop: 1    black          );\n\n\n";
    QTest::newRow("grad15 page 0")
        << "grad15"
        << "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\n";
    QTest::newRow("grad24") << "grad24" << radial;
    QTest::newRow("grad35") << "grad35" << repeating;
    QTest::newRow("grad42")
        << "grad42"
        << "background-color: qlineargradient(x1: 0, y1: 0,   x2: 1,      y2: 0,  \nstop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";
    QTest::newRow("grad53")
        << "grad53"
        << "background-color: qlineargradient(x1: .8, y1: .8,   x2: 0,   y2: 0,  \nstop: 0 gold,      stop: 1 black);\n\nfont: 13pt \"Calibri\";\nfont-weight: bold;";
    // grad85 reuses the repeating pattern and grad64 the radial one, so those places match their
    // page 1 and page 2 counterparts.
    QTest::newRow("grad85") << "grad85" << repeating;
    QTest::newRow("grad64") << "grad64" << radial;
    QTest::newRow("grad65")
        << "grad65"
        << "\nbackground-color:  qradialgradient(spread:repeat, cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: 1 black);\n\n ";
}

void TestFormColours::swatches()
{
    QFETCH(QString, name);
    QFETCH(QString, style);
    // A widget with this name that is not a QLabel also gives null and fails here.
    QLabel *l = find<QLabel>(name);
    QVERIFY2(l, qPrintable(name));
    QCOMPARE(l->styleSheet(), style);
}

// ---------------------------------------------------------------- controls

void TestFormColours::slidersAndSpinBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("pageStep");
    // An int column, because spin boxes have no tick position and the QSlider enum must share a
    // column with that -1.
    QTest::addColumn<int>("tickPosition"); // -1: a spin box
    QTest::addColumn<int>("tickInterval");
    // The enum values are kept as ints to match the column type; slidersAndSpinBoxes casts back to
    // int before comparing.
    const int above = QSlider::TicksAbove, none = QSlider::NoTicks;
    // The shape sliders run from 0 to 5 starting at 1; only the page step differs among them (1, 2
    // or 10).
    QTest::newRow("hoSlider1") << "hoSlider1" << 5 << 1 << 1 << above << 0;
    QTest::newRow("hoSlider2") << "hoSlider2" << 5 << 1 << 10 << above << 0;
    QTest::newRow("hoSlider3") << "hoSlider3" << 5 << 1 << 10 << above << 0;
    QTest::newRow("hoSlider4") << "hoSlider4" << 5 << 1 << 1 << above << 0;
    QTest::newRow("hoSlider5") << "hoSlider5" << 5 << 1 << 10 << none << 0;
    QTest::newRow("hoSlider6") << "hoSlider6" << 5 << 1 << 10 << none << 0;
    QTest::newRow("hoSlider8") << "hoSlider8" << 5 << 1 << 2 << above << 0;
    // Family 7 is absent from every loop here, as it is from familyMembers.
    for (int n : {1, 2, 3, 4, 5, 6, 8}) {
        const QString name = QStringLiteral("slider%1").arg(n);
        // The width sliders run from 0 to 10 starting at 5, with a tick at every step.
        QTest::newRow(qPrintable(name)) << name << 10 << 5 << 10 << above << 1;
    }
    for (int n : {1, 2, 3, 4, 8}) {
        const QString border = QStringLiteral("sliderBorderWidth%1").arg(n);
        // The border sliders run from 0 to 10 starting at 0. Each has a spin box of the same
        // number, ranging 0 to 99 and starting at 0.
        QTest::newRow(qPrintable(border)) << border << 10 << 0 << 10 << above << 1;
        const QString spin = QStringLiteral("spinBox%1").arg(n);
        // In spin box rows the page step and tick interval columns are placeholders that the test
        // never reads.
        QTest::newRow(qPrintable(spin)) << spin << 99 << 0 << 0 << -1 << 0;
    }
}

void TestFormColours::slidersAndSpinBoxes()
{
    QFETCH(QString, name);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, pageStep);
    QFETCH(int, tickPosition);
    QFETCH(int, tickInterval);
    // Rows with tickPosition -1 take the spin box branch and return before any slider check.
    if (tickPosition < 0) {
        QSpinBox *s = find<QSpinBox>(name);
        QVERIFY2(s, qPrintable(name));
        QCOMPARE(s->minimum(), 0);
        QCOMPARE(s->maximum(), maximum);
        QCOMPARE(s->value(), value);
        // Spin boxes are the only controls here that take the focus on a click; focusPolicies
        // relies on the same split.
        QCOMPARE(s->focusPolicy(), Qt::ClickFocus);
        QVERIFY(!s->isReadOnly());
        return;
    }
    QSlider *s = find<QSlider>(name);
    QVERIFY2(s, qPrintable(name));
    QCOMPARE(s->orientation(), Qt::Horizontal);
    QCOMPARE(s->minimum(), 0);
    QCOMPARE(s->maximum(), maximum);
    QCOMPARE(s->value(), value);
    QCOMPARE(s->singleStep(), 1);
    QCOMPARE(s->pageStep(), pageStep);
    // tickPosition() returns the QSlider enum, so it is cast to compare with the int column.
    QCOMPARE(int(s->tickPosition()), tickPosition);
    QCOMPARE(s->tickInterval(), tickInterval);
    QVERIFY(!s->invertedAppearance());
    QVERIFY(!s->invertedControls());
    QCOMPARE(s->focusPolicy(), Qt::NoFocus);
}

void TestFormColours::checkedAndEnabled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    // The expected starting state after setupUi. No click happens here, so the shared form is read
    // exactly as built.
    const struct
    {
        const char *name;
        bool checked, enabled;
    } rows[] = {
        {"backgroundLeft", false, true},   {"borderLeft", false, true},
        {"backgroundCenter", true, true},  {"borderCenter", false, true},
        {"backgroundRight", true, true},   {"backgroundHi", true, true},
        {"borderHi", false, true},         {"backgroundHi_2", true, true},
        {"rainbowBackground", true, true}, {"rainbowBorder", false, true},
        {"rainbowPelmora", false, true},   {"rainbowEnglish_3", false, true},
        {"rainbowBoth", false, true},      {"bridgeTop", false, true},
        {"bridgeBottom", false, true},     {"lhHorizontalRadio", false, true},
        {"lhVerticalRadio", false, true},  {"lhBothRadio", true, true},
        {"fadeOut", false, true},          {"fadeOutIn", false, true},
        {"effectNone", true, true},        {"shadow3dOn", true, true},
        {"angryE", false, true},           {"explosion", false, true},
        {"useUploaded", false, false},     {"finishedNone", true, true},
        {"speed1", true, true},            {"speed2", false, true},
        {"speed3", false, true},           {"normalSizeVK", false, true},
        {"setToFitVK", true, true},        {"applyAudioToPulse", false, false},
    };
    // Row tags are the object names; the test accepts any QAbstractButton, so radios and check
    // boxes share the table.
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.name << r.checked << r.enabled;
}

void TestFormColours::checkedAndEnabled()
{
    QFETCH(QString, name);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QAbstractButton *b = find<QAbstractButton>(name);
    QVERIFY2(b, qPrintable(name));
    QCOMPARE(b->isChecked(), checked);
    QCOMPARE(b->isEnabled(), enabled);
    // Each listed button also refuses focus, matching the rule focusPolicies checks for whole
    // panels.
    QCOMPARE(b->focusPolicy(), Qt::NoFocus);
}

// Checking one radio unchecks the others of its parent, and only those.
void TestFormColours::radioGroups_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<QStringList>("unchecked");
    QTest::addColumn<QStringList>("untouched");
    // click is the radio to press, unchecked lists radios that must be off afterwards, and
    // untouched lists radios whose state must not change.
    QTest::newRow("page 0 border") << "borderLeft" << QStringList() << QStringList{"backgroundCenter"};
    // borderCenter starts unchecked and backgroundCenter checked on the same page. The click swaps
    // them, while the matching radios on pages 2 and 3 keep their state.
    QTest::newRow("page 1 border") << "borderCenter" << QStringList{"backgroundCenter"}
                                   << QStringList{"backgroundRight", "backgroundHi"};
    QTest::newRow("paint legend radio")
        << "rainbowEnglish_3" << QStringList{"rainbowBackground"} << QStringList{"lhBothRadio"};
    QTest::newRow("paint rows share the group")
        << "rainbowUppercase" << QStringList{"rainbowEnglish_3"} << QStringList();
    QTest::newRow("guide line direction")
        << "lhVerticalRadio" << QStringList{"lhBothRadio"} << QStringList{"effectNone"};
    // Clicking a fade radio unchecks effectNone, its sibling in frameFade, but leaves the picture,
    // speed and size radios in the other frames as they were.
    QTest::newRow("fade") << "fadeOutIn" << QStringList{"effectNone"}
                          << QStringList{"finishedNone", "speed1", "setToFitVK"};
    QTest::newRow("pictures") << "butterfly" << QStringList{"finishedNone"}
                              << QStringList{"speed1", "setToFitVK"};
    QTest::newRow("speed") << "speed3" << QStringList{"speed1"} << QStringList{"setToFitVK"};
    QTest::newRow("size") << "normalSizeVK" << QStringList{"setToFitVK"} << QStringList();
}

void TestFormColours::radioGroups()
{
    QFETCH(QString, click);
    QFETCH(QStringList, unchecked);
    QFETCH(QStringList, untouched);
    // Each row builds its own form, so one row's click cannot change the starting state of another
    // row or of the shared window.
    QMainWindow w;
    Ui_pelmora form;
    form.setupUi(&w);
    QHash<QString, bool> before;
    // The untouched states are recorded before the click, so the later comparison catches any
    // change, whichever way it went.
    for (const QString &name : untouched)
        before[name] = w.findChild<QAbstractButton *>(name)->isChecked();
    QAbstractButton *b = w.findChild<QAbstractButton *>(click);
    QVERIFY(b);
    // click() toggles through the same path as a mouse press, so auto-exclusive radios uncheck
    // their siblings just as they would for a user.
    b->click();
    QVERIFY(b->isChecked());
    for (const QString &name : unchecked)
        QVERIFY2(!w.findChild<QAbstractButton *>(name)->isChecked(), qPrintable(name));
    for (const QString &name : untouched)
        QCOMPARE(w.findChild<QAbstractButton *>(name)->isChecked(), before[name]);
}

// backgroundHi_2 has no sibling radio: a click cannot uncheck it.
void TestFormColours::loneRadioStaysChecked()
{
    // A separate form is used here too, so the click leaves the shared window untouched.
    QMainWindow w;
    Ui_pelmora form;
    form.setupUi(&w);
    QRadioButton *r = w.findChild<QRadioButton *>("backgroundHi_2");
    QVERIFY(r);
    // A click on an already checked auto-exclusive radio leaves it checked, so the test passes
    // only if the radio stays on.
    r->click();
    QVERIFY(r->isChecked());
}

// ----------------------------------------------------------- look and order

void TestFormColours::previews_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("alignment"); // 0: no alignment of its own
    QTest::addColumn<bool>("familyOnly");
    // AlignRight | AlignBottom is 2 | 64 = 66, AlignRight | AlignTop is 2 | 32 = 34, and AlignLeft
    // | AlignTop is 1 | 32 = 33.
    const int lower = Qt::AlignRight | Qt::AlignBottom, upper = Qt::AlignRight | Qt::AlignTop,
              pelm = Qt::AlignLeft | Qt::AlignTop;
    for (const PageElement &e : pageElements) {
        const QString element = e.element;
        if (!element.startsWith("preview"))
            continue;
        // The suffix picks the alignment. "preview bg" matches none of the three suffixes, gets 0,
        // and so skips the alignment check.
        const int align = element.endsWith("lower") ? lower
                          : element.endsWith("upper") ? upper
                          : element.endsWith("pelm")  ? pelm
                                                      : 0;
        // The four preview elements give 16 rows. Only demoLetterCenterBG and demoLetterRightBg
        // are family-only, so their point size goes unchecked.
        for (const char *name : e.names)
            QTest::newRow(name) << name << align
                                << (QLatin1String(name) == "demoLetterCenterBG"
                                    || QLatin1String(name) == "demoLetterRightBg");
    }
    // The paint page's four previews are not in pageElements, so they are added by hand with the
    // same alignments.
    QTest::newRow("demoLetter4Bg") << "demoLetter4Bg" << 0 << false;
    QTest::newRow("demoLetter4LowerCase") << "demoLetter4LowerCase" << lower << false;
    QTest::newRow("demoLetter4Uppercase") << "demoLetter4Uppercase" << upper << false;
    QTest::newRow("demoLetter4Pelm") << "demoLetter4Pelm" << pelm << false;
}

void TestFormColours::previews()
{
    QFETCH(QString, name);
    QFETCH(int, alignment);
    QFETCH(bool, familyOnly);
    QLabel *l = find<QLabel>(name);
    QVERIFY2(l, qPrintable(name));
    QCOMPARE(l->frameShape(), QFrame::Box);
    QCOMPARE(l->margin(), 0);
    QCOMPARE(l->indent(), -1);
    // Mouse tracking must be on for every preview, not only those whose alignment is checked.
    QVERIFY(l->hasMouseTracking());
    if (alignment)
        QCOMPARE(int(l->alignment()), alignment);
    // The property the form sets, not what is drawn (Calibri may be missing).
    QCOMPARE(l->font().family(), QStringLiteral("Calibri"));
    // Family-only rows stop after the font family, so those two backgrounds may use any point
    // size.
    if (!familyOnly)
        QCOMPARE(l->font().pointSize(), 20);
}

void TestFormColours::focusPolicies()
{
    // Nothing in these panels takes the focus on a click except the spin boxes.
    const QList<QWidget *> roots{ui.tabWidget, find("frameLinehighlight"),
                                 find("frameVandrixKeyboard")};
    // Every descendant of each root is walked, so a new button in a nested frame is caught without
    // being listed.
    for (QWidget *root : roots) {
        QVERIFY(root);
        // Buttons whose direct parent is a QTabBar are exempt; they belong to the tab widget's own
        // bar, not to the form.
        for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
            QVERIFY2(b->focusPolicy() == Qt::NoFocus || b->parent()->inherits("QTabBar"),
                     qPrintable(b->objectName()));
        for (QAbstractSlider *s : root->findChildren<QAbstractSlider *>())
            QCOMPARE(s->focusPolicy(), Qt::NoFocus);
        for (QSpinBox *s : root->findChildren<QSpinBox *>())
            QCOMPARE(s->focusPolicy(), Qt::ClickFocus);
    }
}

// Where siblings overlap, "lower" lies below "upper".
void TestFormColours::stacking_data()
{
    // Later children paint above earlier ones. A pair passes when "lower" comes before "upper" in
    // their shared parent's child list.
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    // Tags read "a below b". A pair such as label_11 / sliderBorderWidth1 states the reverse order
    // of slider1 / label_146 on the same page.
    const char *pairs[][2] = {
        // Backdrops lowest.
        {"label_55", "colorMadness_7"}, {"label_57", "line_12"}, {"label_24", "colorMadness_11"},
        {"label_64", "colorMadness_12"}, {"label_81", "colorMadness_13"},
        {"label_59", "colorMadness_14"}, {"label_55", "label_36"},
        // Preview stacks.
        {"demoLetter1Bg", "demoLetter1_Lowercase"}, {"demoLetter1_Lowercase", "demoLetter1_Uppercase"},
        {"demoLetter1_Uppercase", "demoLetter1_Pelmora"}, {"demoLetter3", "demoLetter1"},
        {"demoLetter1", "demoLetterPelmKeypress"}, {"demoLetter3_3", "demoLetter1_3"},
        {"demoLetterHiBg", "demoLetterHiE"}, {"demoLetterHiE", "demoLetterHiLowD"},
        {"demoLetterHiLowD", "demoLetterPelmHighlight"}, {"demoLetter4Bg", "demoLetter4LowerCase"},
        {"demoLetter4LowerCase", "demoLetter4Uppercase"}, {"demoLetter4Uppercase", "demoLetter4Pelm"},
        // Legend glyphs below their dots.
        {"label_115", "label_114"}, {"label_135", "label_136"}, {"label_138", "label_140"},
        {"label_310", "label_317"}, {"label_190", "label_186"}, {"label_96", "label_108"},
        {"label_377", "label_380"},
        // Sliders below their ticks on pages 0-3, above them on pages 4 and 6.
        {"slider1", "label_146"}, {"slider1", "label_144"}, {"sliderBorderWidth1", "label_120"},
        {"label_11", "sliderBorderWidth1"}, {"sliderBorderWidth2", "label_19"},
        {"slider4", "label_174"}, {"sliderBorderWidth4", "label_40"},
        {"label_176", "slider5"}, {"label_179", "slider5"}, {"label_185", "slider8"},
        {"label_30", "sliderBorderWidth8"}, {"label_45", "sliderBorderWidth8"},
        {"slider6", "label_373"}, {"slider6", "label_364"},
        // Captions and pickers.
        {"label_28", "colorPickerPelmKeys"}, {"label_34", "colorPickerPelmMouseover"},
        {"colorPickerBg", "label_21"}, {"label_22", "colorPickerKpBg"},
        {"colorPickerMoBg", "label_33"}, {"label_111", "colorPickerHiBg"},
        {"label_46", "colorPickerGradBottom1"}, {"label_52", "colorPickerGradBottom2"},
        {"colorPickerGradBottom3", "label_53"}, {"colorPickerGradBottom4", "label_112"},
        {"label_121", "dem1"}, {"label_122", "colorPickerFBg"},
        {"label_139", "colorPickerGradBottom5"},
        // Page 0 and page 2 details.
        {"line_40", "colorPickerPelmKeys"}, {"line_38", "colorPickerE"}, {"line_39", "colorPickerD"},
        {"colorPickerD", "label_340"}, {"grad14", "label_260"}, {"label_259", "label_297"},
        {"mouse_12", "mouse_10"},
        // Theme samples.
        {"theme1Bg", "theme1_2"}, {"theme1_2", "theme1"}, {"theme1", "themePelm1"},
        {"theme3Bg", "theme3_2"}, {"theme3", "themePelm3"}, {"theme3_7", "theme3Bg"},
        {"label_123", "theme3_7"}, {"label_107", "theme3_7"},
        // Page 8 leaders below buttons and icons.
        {"radioLineKeys_5", "openKeyboard"}, {"radioLineKeys_5", "openFolderHighlight_2"},
        {"radioLineKeys_3", "saveKeyboard"}, {"radioLineKeys_6", "openPaint"},
        {"radioLineKeys_4", "openFolderHighlight_4"},
        // Guide line panel.
        {"label_381", "label_382"}, {"liHordisplay", "lhVertDisplay"},
        {"linePosition1BG", "linePosition1Pelm"}, {"linePosition1Pelm", "linePosition1Uppercase"},
        {"linePosition1Uppercase", "linePosition1Lowercase"},
        {"linePosition1Lowercase", "lhVertDisplay_3"}, {"lhVertDisplay_3", "liHordisplay_2"},
        {"linePosition2BG", "linePosition2Lowercase"}, {"linePosition2Lowercase", "lhVertDisplay_2"},
        {"lhVertDisplay_2", "liHordisplay_3"},
        // Key located effects panel.
        {"frameFade", "tnFadeExample"}, {"tnFadeExample", "tnFadeExample_2"},
        {"tnFadeExample_2", "tnFadeExamplePelm"}, {"imgVandrixKeyboard", "label_221"},
        {"frameFinishedImages", "label_282"}, {"radioLineMain_2", "openFolderMain_2"},
        {"radioLineMain_4", "openFolderAudio_2"}, {"label_222", "label_320"},
        {"label_223", "label_320"}, {"speed1", "speed3"}, {"speed3", "speed2"},
        {"finishedNone", "angryE"}, {"explosion", "label_295"},
        {"fadeOut", "label_236"},
    };
    for (const auto &p : pairs)
        QTest::addRow("%s below %s", p[0], p[1]) << p[0] << p[1];
}

void TestFormColours::stacking()
{
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QWidget *a = find(lower);
    QWidget *b = find(upper);
    QVERIFY2(a && b, qPrintable(lower + " / " + upper));
    // Order is only compared between siblings, so both widgets must share a parent.
    QCOMPARE(a->parent(), b->parent());
    const QObjectList siblings = a->parent()->children();
    // The child list is in stacking order, bottom first. Both widgets were found and share this
    // parent, so neither index is -1.
    QVERIFY(siblings.indexOf(a) < siblings.indexOf(b));
}

// Pictures fill their labels; the thumbnails wait for the constructor's movies.
void TestFormColours::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("scaled");
    // Only the scaledContents property is checked; whether a picture is loaded does not enter the
    // test.
    for (const char *name : {"colorMadness_7", "colorMadness_14", "colorPickerPelmKeys", "colorPickerHiBg",
                             "colorPickerGradBottom3", "label_38", "label_36", "label_148", "colorPickerF",
                             "label_48", "label_26", "label_285", "label_31", "openFolderHighlight_6",
                             "label_83", "colorMadness_17", "label_378", "colorPickerKeyboard",
                             "imgVandrixKeyboard", "tnExplode", "tnAngryE", "tnButterfly",
                             "tnFadeExample", "label_295", "openFolderAudio_2"})
        QTest::newRow(name) << name << true;
    // These three labels keep their picture's own size rather than stretching it over the label.
    for (const char *name : {"label_147", "tnCurrentImage", "playUploadedAudioPulse"})
        QTest::newRow(name) << name << false;
}

void TestFormColours::pictures()
{
    QFETCH(QString, name);
    QFETCH(bool, scaled);
    QLabel *l = find<QLabel>(name);
    QVERIFY2(l, qPrintable(name));
    QCOMPARE(l->hasScaledContents(), scaled);
}

// ----------------------------------------------------------------- texts

void TestFormColours::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Texts are compared exactly, with leading and trailing spaces and embedded newlines. An empty
    // entry means the label or button must have no text at all.
    const char *rows[][2] = {
        {"label_55", "TextLabel"}, {"label_63", ""}, {"label_81", "TextLabel"},
        {"colorMadness_9", ""}, {"label_134", "8"}, {"label_96", "8"}, {"label_133", ""},
        {"colorPickerD_16", ""}, {"mouse_7", "="}, {"mouse_12", "="}, {"mouse_4", "f"},
        {"mouse_16", ""},
        {"label_28", "Characters"}, {"label_35", "Characters"}, {"demoLetter1", "A "},
        {"demoLetterHiLowD", "a "}, {"demoLetterPelmMouseover", " 1"}, {"demoLetter4Pelm", " 1"},
        {"demoLetterCenterBG", ""}, {"label_111", "Gradient 1"}, {"label_139", "Gradient 2"},
        {"label_372", "Gradient 2"}, {"label_194", "Swap Gradients"},
        {"label_367", "Target\n    to \nAffect"}, {"label_183", "Target\n    to \nAffect"},
        {"label_162", "Gradient\nShape"}, {"label_363", "Gradient\nWidth"},
        {"label_193", "Border\nWidth"}, {"label_151", "0"}, {"label_150", "5"},
        {"label_153", "10"}, {"label_13", "10"}, {"label_364", "10"}, {"label_71", "Range: 0-99"},
        {"grad10", " Off"}, {"grad50", " Off"}, {"grad60", " Off"}, {"grad83", ""},
        {"swapGradient1", "D"}, {"swapGradient8", "D"}, {"backgroundHi_2", "Background"},
        {"rainbowBorder", "Border"}, {"colorPickerGradBottom5", ""},
        {"label_340", "\"Dead Keys\" follow Lowercase"}, {"label_260", "*"},
        {"label_259", "Gradient 4 does not work with Alpha Channel"},
        {"dem1", "A"}, {"dem6", "B"}, {"dem2", "C"},
        {"rainbowPelmora", "Spanish"}, {"rainbowEnglish_3", "Ruduzor"}, {"rainbowBoth", "Both"},
        {"label_196", "Both targets\naffected when\nmousing over"},
        {"bridgeBottom", "Use the bottom bridge"},
        {"label_287", "Use the bridges to aid in coloring the keys"},
        {"label_103", "6. Closing Color Picker will turn off\n     that feature"},
        {"label_105", "7. Select Background, then Gradient 1 or 2.\n    Do same with Border"},
        {"label_109", "8. Check Both to paint keyboard with\n    Background and Border"},
        {"openKeyboard", "Open Keyboard"}, {"savePaint", "Save Paint"},
        {"keyboardTheme_3", "Not a Keyboard theme"}, {"paintTheme_2", "Current Theme"},
        {"paintTheme", ""}, {"radioLineKeys_5", ""},
        {"theme2_2", "A "}, {"theme3", "a "}, {"themePelm2", " 1"}, {"theme1Bg", ""},
        {"label_107", "Wallpaper Bakground"}, {"label_117", "gradient 2: #34004f"},
        {"label_75", "gradient style: #5"}, {"label_88", "border width: 6"},
        {"label_231", "Russian: #ffff00"}, {"label_202", "Ruduzor: #65307f"},
        {"label_339", "Line Position"}, {"linePosition1Pelm", " X"},
        {"linePosition1Uppercase", "A "}, {"linePosition2Uppercase", " A "},
        {"linePosition2Lowercase", "a "}, {"lhHorizontalRadio", "Horizontal"},
        {"lhBothRadio", "Both"}, {"label_377", "8"}, {"label_381", ""},
        {"label_221", "After a Key has been located effects."},
        {"label_225", "Picture appears for a second and key disappears"},
        {"explosion", "Fire Ball"}, {"useUploaded", "Use Uploaded"}, {"speed2", "Medium Speed"},
        {"setToFitVK", "Shrink to Fit"}, {"applyAudioToPulse", "Apply audio"},
        {"fadeOutIn", "Fade Out/In"}, {"effectNone", "None"}, {"label_198", "g"},
        {"label_228", "Warning!\nUnchecking this could\nlead to madness."},
        {"shadow3dOn", "Show Box Shadow"}, {"tnFadeExample", " A "}, {"tnFadeExample_3", " a "},
        {"tnFadeExamplePelm", " 1"}, {"tnCurrentImage", ""}, {"label_272", "WAV format only"},
    };
    for (const auto &r : rows)
        QTest::newRow(r[0]) << r[0] << QString::fromUtf8(r[1]);
}

void TestFormColours::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *w = find(name);
    QVERIFY2(w, qPrintable(name));
    // A name that is not a QLabel is read as a QAbstractButton, so every row here must name one of
    // the two.
    if (auto *l = qobject_cast<QLabel *>(w))
        QCOMPARE(l->text(), text);
    else
        QCOMPARE(qobject_cast<QAbstractButton *>(w)->text(), text);
}

void TestFormColours::toolTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("visible");
    // The size is matched as "font-size:9pt;" in the raw HTML, not in the plain text.
    QTest::addColumn<QString>("size"); // the span's size, empty: none
    // Tips are compared as the plain text QTextDocument extracts, so the markup around the words
    // may change as long as the words, family and size stay the same.
    const char *rows[][3] = {
        {"colorPickerE", "Uppercase characters", "9pt"},
        {"colorPickerHiE", "Uppercase characters", "8pt"},
        {"colorPickerKpD", "Lowercase characters", "9pt"},
        {"colorPickerPelmMouseover", "", "9pt"},
        {"colorPickerMoBg", "Background color and bottom gradient", "9pt"},
        {"colorPickerRainbowBg", "Background color and bottom gradient", "9pt"},
        {"colorPickerGradBottom4", "Top gradient color", "9pt"},
        {"colorPickerGradBottom8", "Top gradient color", "9pt"},
        {"colorPickerF", "Finished key colors", "9pt"},
        {"colorPickerD_7", "Devanagari characters", "11pt"},
        {"colorPickerD_5", "Devanagari characters", "11pt"},
        {"colorPickerKeyboard", "Keyboard behind keys: color", ""},
        {"colorPickerGradBottom6", "Gradient bottom color", "11pt"},
        {"colorPickerD_10", "Devanagari characters", "11pt"},
    };
    for (const auto &r : rows)
        QTest::newRow(r[0]) << r[0] << r[1] << r[2];
}

void TestFormColours::toolTips()
{
    QFETCH(QString, name);
    QFETCH(QString, visible);
    QFETCH(QString, size);
    QWidget *w = find(name);
    QVERIFY2(w, qPrintable(name));
    const QString tip = w->toolTip();
    // Each tip must parse as rich text; a plain-text tip fails here before any parsing.
    QVERIFY(Qt::mightBeRichText(tip));
    QTextDocument doc;
    doc.setHtml(tip);
    const QString plain = doc.toPlainText();
    if (visible.isEmpty())
        QVERIFY(!plain.isEmpty()); // the wording of the Pelmora tips is free
    else
        QCOMPARE(plain, visible);
    // One block means the visible text is a single paragraph, with no stray line breaks in the
    // markup.
    QCOMPARE(doc.blockCount(), 1);
    QVERIFY(tip.contains("font-family:'Calibri'"));
    // With no size given, no "pt;" may appear anywhere, which rules out any point size in the tip.
    if (size.isEmpty())
        QVERIFY(!tip.contains("pt;"));
    else
        QVERIFY(tip.contains(QStringLiteral("font-size:%1;").arg(size)));
    // No tip on the legend's radio button.
    QVERIFY(find("rainbowEnglish_3")->toolTip().isEmpty());
}

// The numbered families are reached by number, also through the shared base.
void TestFormColours::familyMembers()
{
    // Binding ui to the shared base proves the families are reachable from a
    // GradientEditorFamilies reference, as the builder fills them.
    const GradientEditorFamilies &f = ui;
    for (int target : {1, 2, 3, 4, 5, 6, 8}) {
        for (int k = 0; k < 6; ++k) {
            // The grad family is indexed by ten times the target plus the place, so target 3,
            // place 4 is grad[34], named "grad34".
            QVERIFY(f.grad[10 * target + k]);
            QCOMPARE(f.grad[10 * target + k]->objectName(),
                     QStringLiteral("grad%1%2").arg(target).arg(k));
        }
        // The other families take the target itself as index, so hoSlider[8] is hoSlider8.
        QCOMPARE(f.hoSlider[target]->objectName(), QStringLiteral("hoSlider%1").arg(target));
        QCOMPARE(f.slider[target]->objectName(), QStringLiteral("slider%1").arg(target));
        QCOMPARE(f.colorPickerGradBottom[target]->objectName(),
                 QStringLiteral("colorPickerGradBottom%1").arg(target));
    }
    // Border sliders and spin boxes exist only for targets 1, 2, 3, 4 and 8, matching the rows in
    // slidersAndSpinBoxes_data.
    for (int target : {1, 2, 3, 4, 8}) {
        QCOMPARE(f.sliderBorderWidth[target]->objectName(),
                 QStringLiteral("sliderBorderWidth%1").arg(target));
        QCOMPARE(f.spinBox[target]->objectName(), QStringLiteral("spinBox%1").arg(target));
    }
    // Families outside the gradient editor are reached through ui directly. theme_2[3] holds
    // "theme3_2", so the index is the number in the middle of the name.
    QCOMPARE(ui.dem[6]->objectName(), QStringLiteral("dem6"));
    QCOMPARE(ui.speed[3]->objectName(), QStringLiteral("speed3"));
    QCOMPARE(ui.themePelm[2]->objectName(), QStringLiteral("themePelm2"));
    QCOMPARE(ui.theme_2[3]->objectName(), QStringLiteral("theme3_2"));
    QCOMPARE(ui.linePositionLowercase[2]->objectName(), QStringLiteral("linePosition2Lowercase"));
    // Ordinary members keep a single pointer of their own, alongside the families.
    QCOMPARE(ui.label_259->objectName(), QStringLiteral("label_259"));
    QCOMPARE(ui.tnFadeExamplePelm->objectName(), QStringLiteral("tnFadeExamplePelm"));
}

// The builder creates only the places it is given and files family members
// by the number in their names.
void TestFormColours::builderLeavesOutEmptyPlaces()
{
    QWidget parent;
    QWidget radios;
    GradientEditorFamilies families;
    GradientEditorSpec layout;
    // Only the places set here are built. Every other place in the spec is left unset and must
    // stay absent.
    layout.shapeCaption = {"capShape", 1, 2, 3, 4};
    // Swatch names carry their family index: "grad270" is filed at grad[270] and "grad275" at
    // grad[275].
    layout.swatch[0] = {"grad270", 10, 10, 25, 25};
    layout.swatch[5] = {"grad275", 140, 10, 25, 25};
    layout.swatchStyle[5] = "background-color: red;";
    layout.shapeSlider = {"hoSlider27", 0, 40, 141, 27};
    // "sliderBorderWidth5" goes to sliderBorderWidth[5], while "hoSlider27" goes to hoSlider[27],
    // not [5].
    layout.borderSlider = {"sliderBorderWidth5", 0, 80, 141, 27};
    layout.spinBox = {"spinBox5", 150, 80, 55, 22};
    // 1500 is well past the form's 0 to 99 spin boxes, so the check shows that the builder applies
    // the given maximum.
    layout.spinMaximum = 1500;
    layout.backgroundRadio = {"bgRadio", 0, 0, 105, 17};
    layout.borderRadio = {"borderRadio", 0, 20, 93, 17};
    // The radios are created under this widget instead of the builder's parent.
    layout.radioParent = &radios;
    layout.backgroundChecked = true;

    const GradientEditor e = buildGradientEditor(&parent, layout, families);

    // Six direct children: the shape caption, swatches 0 and 5, the shape and border sliders, and
    // the spin box. The two radios belong to the radio parent and are not counted.
    QCOMPARE(parent.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 6);
    // Places the spec left unset come back as null pointers rather than as empty widgets.
    QVERIFY(!e.gradient1Caption && !e.widthSlider && !e.swapButton && !e.swatch[1]);
    QCOMPARE(e.shapeCaption->geometry(), QRect(1, 2, 3, 4));
    // The caption receives bold10 from the builder, since the spec gives it no style.
    QCOMPARE(e.shapeCaption->styleSheet(), bold10);
    QCOMPARE(families.grad[270], e.swatch[0]);
    QCOMPARE(families.grad[275], e.swatch[5]);
    QCOMPARE(e.swatch[5]->styleSheet(), QStringLiteral("background-color: red;"));
    QCOMPARE(families.hoSlider[27], e.shapeSlider);
    QCOMPARE(families.sliderBorderWidth[5], e.borderSlider);
    QCOMPARE(families.spinBox[5], e.spinBox);
    QCOMPARE(e.spinBox->maximum(), 1500);
    QCOMPARE(e.backgroundRadio->parentWidget(), &radios);
    // backgroundChecked set to true checks the background radio only; the border radio stays
    // unchecked.
    QVERIFY(e.backgroundRadio->isChecked());
    QVERIFY(!e.borderRadio->isChecked());
    QCOMPARE(e.borderRadio->styleSheet(), bold13);
    // Filing follows each name's number, so nothing is filed at hoSlider[5] even though the border
    // slider and spin box are number 5, and grad[271] stays empty because swatch 1 was not given.
    QVERIFY(!families.hoSlider[5] && !families.grad[271]);
}

QTEST_MAIN(TestFormColours)
#include "tst_form_colours.moc"
