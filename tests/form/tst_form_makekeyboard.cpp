// The keyboard editor's form as setupUi leaves it: the census of its widgets,
// every preview label of the 21 pages, the Custom page, the language buttons,
// the radio frame, the stacking, the focus chain and every text; and the
// editor window, which builds the form only when it is first shown.

#include "formcensus.h"
#include "forms/ui_makekeyboard.h"
#include "logic/layoutcatalogue.h"
#include "makekeyboard.h"

#include "resourcesinit.h"

#include <QtTest>

#include <QHash>
#include <QSignalSpy>
#include <QTabBar>

namespace {

// The 21 pages in tab order. A page's index here is its page number: it indexes ui.page, ui.load,
// ui.select, ui.radio, ui.preview, suffixes and the layout catalogue, and memberNames checks that
// each page's object name matches this list.
const QStringList pageNames = {"Arabic",    "ChinesC",   "ChineseD", "ChineseZ", "Custom",
                               "Devanagari", "French",    "Greek",    "Hebrew",   "Icelandic",
                               "Italian",   "Japanese",  "Korean",   "Persian",  "Russian",
                               "Spanish",   "Sweden",    "Tibetan",  "Turkish",  "Ukrainian",
                               "Urdu"};
// The number that ends each page's preview label names, indexed by page number. A 0 means no
// suffix, which only Custom (index 4) has. For example, Arabic (0) key 5 is "u5_6" and Persian
// (13) key 1 is "u1_41".
const QList<int> suffixes = {6, 17, 18, 19, 0, 3, 8, 13, 7, 11, 9, 20, 21, 41, 2, 5, 16, 10, 14, 12, 15};
// These are the page numbers, as indexes into pageNames, that some test or preview rule treats on
// its own. Every other page takes only the common rules.
enum Page { Arabic = 0, Custom = 4, Devanagari = 5, Persian = 13, Russian = 14, Tibetan = 17,
            Turkish = 18, Urdu = 20 };

// The preview keyboard row by row: the keys left to right and where the row's
// character keys start; every character key 54 px wide at a 62 px pitch.
QRect gridRect(int key)
{
    // A stretch of keys in one row that share a top edge and a starting x. The nth key in the
    // stretch sits n pitches to the right of that start.
    struct Run
    {
        // y is the top edge of the row and x is the left edge of the stretch's first key, both in
        // the page's coordinates.
        int y, x;
        // The keys from left to right. A key's index in this list times 62 is its offset from x.
        QList<int> keys;
    };
    // Keys 1 to 41 and 43 to 47 appear in exactly one run. For example, key 25 is at index 1 of
    // the run starting at 450 in row 146, so its rect is (512, 146, 54, 54). Each key's 54 px
    // width at a 62 px pitch leaves an 8 px gap, which the overlap check in loadButtons relies on.
    const QList<Run> runs = {
        {88, 108, {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
        {146, 200, {17, 23, 5, 18}},
        {146, 450, {20, 25, 21, 9, 15, 16, 40, 41}},
        {206, 232, {1, 19, 4}},
        {206, 420, {6, 7, 8, 10, 11, 12, 43, 44}},
        {268, 264, {26, 24, 3, 22, 2, 14, 13, 45, 46, 47}},
    };
    // Returns on the first run that holds the key. No key is listed twice, so the order of the
    // runs does not change the result.
    for (const Run &run : runs) {
        const int i = run.keys.indexOf(key);
        if (i >= 0)
            return QRect(run.x + 62 * i, run.y, 54, 54);
    }
    // Key 42 and the special keys 48 to 54 have their own sizes, so they are listed here rather
    // than placed by pitch.
    const QHash<int, QRect> others = {
        {42, QRect(946, 146, 70, 54)},  {48, QRect(914, 88, 102, 54)},
        {49, QRect(108, 146, 84, 54)},  {50, QRect(108, 206, 116, 54)},
        {51, QRect(916, 206, 100, 54)}, {52, QRect(108, 268, 148, 54)},
        {53, QRect(884, 268, 132, 54)}, {54, QRect(432, 328, 228, 41)},
    };
    // Any key outside 1 to 54 gets a default-constructed (null) QRect from value().
    return others.value(key);
}

// The expected style sheet of character keys 1 to 47 on a page with no departure. previewLabels
// compares it as an exact string, so every newline and space counts.
const QString characterStyle = QStringLiteral("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);");
// The expected style sheet of special keys 48 to 54. Its italic 14pt Calibri font is what
// previewLabels then reads back through QLabel::font().
const QString specialStyle = QStringLiteral("background-color: rgb(0, 0, 0);\n\nfont: italic 14pt \"Calibri\";");

// Tests whether key is in the braced list. An empty list always gives false.
bool inList(int key, std::initializer_list<int> keys)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// What a preview label should be: the grid and the common look, with each
// page's departures written out as the layouts need them.
struct Expected
{
    QRect rect;
    QString style;
    Qt::Alignment alignment;
};
// Starts from the grid rect and the common character or special look, then lets the page's case
// replace single fields. Pages without a case, such as French or Greek, keep the defaults for all
// 54 keys.
Expected expectedPreview(int page, int key)
{
    // 47 is the boundary between character and special keys. It matches the 47 customCaptions and
    // the 47 cells that cover previews on the Custom page.
    const bool character = key <= 47;
    Expected e{gridRect(key), character ? characterStyle : specialStyle,
               character ? Qt::Alignment(Qt::AlignLeft | Qt::AlignTop) : Qt::AlignCenter};
    // The right-top alignment that several pages give to part of their character keys in place of
    // the default left-top.
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    switch (page) {
    // These Arabic style sheets are the common one plus different runs of trailing newlines and
    // spaces, except key 1, which adds a font size. They are compared as text, so each run has to
    // be written out exactly.
    case Arabic:
        if (inList(key, {2, 7, 8, 10, 14, 16, 20, 25, 47}))
            e.alignment = right;
        if (key == 1)
            e.style = QString::fromUtf8("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n \n font-size: 25px;\n ");
        if (key == 5 || key == 17)
            e.style = QString::fromUtf8("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n\n\n ");
        if (key == 18 || key == 24)
            e.style = QString::fromUtf8("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n\n ");
        if (key == 19 || key == 26)
            e.style = QString::fromUtf8("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n ");
        if (key == 23)
            e.style = QString::fromUtf8("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n\n");
        if (key == 27)
            e.style = QString::fromUtf8("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n\n\n \n \n");
        break;
    // Persian changes only the alignment of the listed keys. Its styles and rects stay common.
    case Persian:
        if (inList(key, {2, 3, 7, 8, 10, 13, 14, 18, 22, 24, 25, 26, 47}))
            e.alignment = right;
        break;
    // Russian changes two style sheets and leaves alignment and geometry on the grid.
    case Russian:
        if (key == 2)
            e.style = QString::fromUtf8("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\npadding-left:0px;");
        if (key == 14)
            e.style = QString::fromUtf8("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n ");
        break;
    // Every Tibetan character key gets a 26px font size. Special keys 48 to 54 keep specialStyle.
    case Tibetan:
        if (character)
            e.style = QString::fromUtf8("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\nfont-size: 26px;");
        break;
    // Key 15 is at index 4 of the run starting at 450, so the grid puts it at 698. The Turkish
    // page has it 2 px further right, with the same width.
    case Turkish:
        if (key == 15)
            e.rect.moveLeft(700);
        break;
    // Urdu right-aligns keys 1 to 26 except 22 and 25. Keys 27 to 47 stay left-top.
    case Urdu:
        if (key <= 26 && key != 22 && key != 25)
            e.alignment = right;
        if (key == 1)
            e.style = QString::fromUtf8("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n\nfont-family: Calibri;");
        // Key 18 is at index 3 of the run starting at 200, so the grid gives 386. Urdu places it
        // at 388.
        if (key == 18)
            e.rect.moveLeft(388);
        if (key == 25)
            e.style = QString::fromUtf8("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\npadding-top: 5px;");
        break;
    // On Custom, every character key is right aligned and gets one style sheet with several color
    // lines. Special keys get their own sheet, which still names the italic 14pt Calibri font.
    case Custom:
        if (character) {
            e.alignment = right;
            e.style = QString::fromUtf8("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n\ncolor: rgb(200, 200, 200);\ncolor: rgb(162, 162, 162);");
        } else {
            e.style = QString::fromUtf8("background-color: rgb(0, 0, 0);\n\ncolor: rgb(162, 162, 162);\nfont: italic 14pt \"Calibri\";\n");
        }
        // Key 42 here spans 944 to 1016, 2 px wider to the left than the grid's 946 to 1016.
        // customCells expects cell 42 on this same rect.
        if (key == 42)
            e.rect = QRect(944, 146, 72, 54);
        break;
    default:
        break;
    }
    return e;
}

// Builds the label name from the page's suffix. Page 14 (suffix 2) with key 54 gives "u54_2".
// Custom (suffix 0) with key 38 gives "u38".
QString previewName(int page, int key)
{
    return suffixes.at(page) ? QStringLiteral("u%1_%2").arg(key).arg(suffixes.at(page))
                             : QStringLiteral("u%1").arg(key);
}

// Lists the object names of the direct children in children() order. For widgets this is the
// stacking order, bottom first, which is why the stacking tests compare these lists.
QStringList namesOf(const QObject *parent)
{
    QStringList names;
    for (const QObject *child : parent->children())
        names << child->objectName();
    return names;
}

// The expected texts of the Custom page's character keys 1 to 47, at index key - 1. The leading
// and trailing spaces differ from key to key, and QCOMPARE checks them exactly.
const char *const customCaptions[47] = {
    " A ", " B ", " C ", " D ", " E ", " F ", " G ", " H ", " I ", " J ", " K ", " L ", " M ",
    " N ", "O ", "P ", " Q ", " R ", " S ", " T ", " U ", " V ", " W ", " X ", " Y ", "Z  ",
    "` ", "1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 ", "8 ", "9 ", "0 ", "- ", "= ",
    "[ ", "] ", "\\ ", " : ", ": ", " < ", " > ", "  ? ",
};

} // namespace

// Most slots read one form that initTestCase builds once and never shows. Tests that need a shown,
// active or modified window build their own form or editor, so the shared form stays as setupUi
// left it.
class TestFormMakeKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Must run before any other slot: it builds the shared form and fills formWidgets, which the
    // census, focus and mouse-tracking tests walk.
    void initTestCase();

    void windowSettings();
    void census_data();
    void census();
    void memberNames();
    void previewLabels_data();
    void previewLabels();
    void loadButtons();
    void devanagariBackdrop();
    void customCells();
    void customOtherWidgets_data();
    void customOtherWidgets();
    void selectorButtons_data();
    void selectorButtons();
    void titlesAndDefaultBox();
    void radioFrame();
    void centralWidgets();

    void centralStacking();
    void customStacking();
    void devanagariStacking();
    void onlyLineEditsTakeFocus();
    void tabWalksTheChain();
    void startState();

    void texts_data();
    void texts();
    void tabTexts();
    void customCaptionTexts();
    void emptyCellsAndNameField();

    void editorBuildsOnFirstShow();
    void closeButtonAsksToClose();
    void namedWindowKeepsItsName();

private:
    // The shared window is never shown. Its children are owned by it and reached through the
    // pointers in ui.
    QMainWindow window;
    Ui_makeKeyboard ui;
    // Every descendant of the window that createdByForm accepts. It is filled once in
    // initTestCase.
    QList<QWidget *> formWidgets;
};

void TestFormMakeKeyboard::initTestCase()
{
    // The form names pictures of the program's resources, as the program
    // registers them before any window is built.
    initPelmoraResources();
    // setupUi comes after the resources are registered, so that the folder pictures
    // customOtherWidgets expects are found while the form is being built.
    ui.setupUi(&window);
    // findChildren is recursive, so this sees widgets on every page and in the frame. Only those
    // createdByForm accepts go into formWidgets.
    for (QWidget *w : window.findChildren<QWidget *>())
        if (createdByForm(w))
            formWidgets << w;
}

void TestFormMakeKeyboard::windowSettings()
{
    QCOMPARE(window.objectName(), QStringLiteral("makeKeyboard"));
    QCOMPARE(window.size(), QSize(1211, 695));
    // The window's style sheet is compared character for character. Its QLabel and QLineEdit rules
    // give the previews the Calibri family that previewLabels checks.
    const QString sheet = QString::fromUtf8("\n QPushButton\n{\n\nfont:  11pt \"Meiryo\";\nheight:   150px;\nwidth: 38px;\n\n}\n\n\nQLabel\n{ \nfont-size: 20px;\nbackground-color: transparent;\ncolor: white;\nborder-width:  1px;\nborder-color: black; \nborder-radius: 10px; \nfont-family: Calibri;\ntext-\n}\n\nQLineEdit\n{ \nfont-size: 20px;\n background-color: transparent;\ncolor: white;\nborder:2px solid blue;\nborder-radius: 10px; \nfont-family: Calibri;\n\n\n}\n\n");
    // Checking the literal's length first means an accidental edit to the expected string shows up
    // as a length mismatch. The value 389 is what editorBuildsOnFirstShow compares the editor's
    // sheet size against.
    QCOMPARE(sheet.size(), 389);
    QCOMPARE(window.styleSheet(), sheet);
    QCOMPARE(window.toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(window.isAnimated());
    QCOMPARE(window.tabShape(), QTabWidget::Rounded);
    // 5 is AnimatedDocks | AllowTabbedDocks, the QMainWindow default.
    QCOMPARE(int(window.dockOptions()), 5);
    QCOMPARE(window.centralWidget(), ui.centralwidget);
    QCOMPARE(ui.centralwidget->objectName(), QStringLiteral("centralwidget"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Select Keyboard"));
}

// Each row counts widgets whose exact class name matches, so a subclass is not counted under its
// base. The rows add up to 1295, the total that census checks, so every form widget is one of
// these eight classes.
void TestFormMakeKeyboard::census_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("count");
    // The central widget plus the 21 pages.
    QTest::newRow("QWidget") << "QWidget" << 22;
    QTest::newRow("QTabWidget") << "QTabWidget" << 1;
    // 21 pages × 54 previews = 1134. Add label_2, label_9, label_14, label_18, label_19, fileNote
    // and the Custom page's 13 other labels to reach 1153.
    QTest::newRow("QLabel") << "QLabel" << 1153; // with the file note
    // The 48 cells and nameOfLanguage.
    QTest::newRow("QLineEdit") << "QLineEdit" << 49;
    // 21 load buttons, 21 selector buttons, closeMakeKeyboard, clearKeyboard, saveCustomKeyboard
    // and openCustomKeyboard.
    QTest::newRow("QPushButton") << "QPushButton" << 46;
    // Adds up to 22: the 21 buttons in ui.radio plus one more; radioSwedish is checked by its own
    // member.
    QTest::newRow("QRadioButton") << "QRadioButton" << 22;
    QTest::newRow("QCheckBox") << "QCheckBox" << 1;
    QTest::newRow("QFrame") << "QFrame" << 1;
}

void TestFormMakeKeyboard::census()
{
    QFETCH(QString, className);
    QFETCH(int, count);
    int found = 0;
    for (QWidget *w : formWidgets)
        if (QLatin1String(w->metaObject()->className()) == className)
            ++found;
    QCOMPARE(found, count);
    // Every row also rechecks the total and that the 1295 object names are all different. That
    // uniqueness is what lets texts and other lookups by name find exactly one widget.
    QCOMPARE(formWidgets.size(), 1295);
    QSet<QString> names;
    for (QWidget *w : formWidgets)
        names.insert(w->objectName());
    QCOMPARE(names.size(), 1295);
}

// The page arrays are indexed by page number. preview runs from key 1 to 54 and cell from 1 to 48,
// so index 0 of those arrays is not used here.
void TestFormMakeKeyboard::memberNames()
{
    for (int p = 0; p < 21; ++p) {
        QCOMPARE(ui.page[p]->objectName(), pageNames.at(p));
        QCOMPARE(ui.tabWidget->indexOf(ui.page[p]), p);
        // The load, select and radio names come from the layout catalogue entry of the same page
        // number. The form and the catalogue therefore have to list the pages in the same order.
        QCOMPARE(ui.load[p]->objectName(), QString::fromUtf8(layoutcatalogue::entry(p).loadButton));
        QCOMPARE(ui.select[p]->objectName(), QString::fromUtf8(layoutcatalogue::entry(p).selectButton));
        QCOMPARE(ui.radio[p]->objectName(), QString::fromUtf8(layoutcatalogue::entry(p).radio));
        for (int k = 1; k <= 54; ++k)
            QCOMPARE(ui.preview[p][k]->objectName(), previewName(p, k));
    }
    for (int n = 1; n <= 48; ++n)
        QCOMPARE(ui.cell[n]->objectName(), QStringLiteral("lineEdit_%1").arg(n));
    QCOMPARE(ui.radioSwedish->objectName(), QStringLiteral("radioSwedish"));
    QCOMPARE(ui.load[4]->objectName(), QStringLiteral("loadCustom"));
}

// One row for each of the 21 × 54 = 1134 preview labels, named by page and label, for example
// "Arabic u5_6".
void TestFormMakeKeyboard::previewLabels_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    for (int page = 0; page < 21; ++page) {
        for (int key = 1; key <= 54; ++key) {
            const QString name = pageNames.at(page) + QLatin1Char(' ') + previewName(page, key);
            QTest::newRow(qPrintable(name)) << page << key;
        }
    }
}

void TestFormMakeKeyboard::previewLabels()
{
    QFETCH(int, page);
    QFETCH(int, key);
    // The label is looked up only among the page's direct children. A label moved into another
    // parent fails here even if ui.preview still points at it.
    auto *l = ui.page[page]->findChild<QLabel *>(previewName(page, key),
                                                  Qt::FindDirectChildrenOnly);
    QVERIFY(l);
    // The ui array must hold the same object that the lookup by name found.
    QCOMPARE(l, ui.preview[page][key]);
    const Expected e = expectedPreview(page, key);
    QCOMPARE(l->geometry(), e.rect);
    QCOMPARE(l->styleSheet(), e.style);
    QCOMPARE(l->alignment(), e.alignment);
    QCOMPARE(l->frameShape(), QFrame::Box);
    QCOMPARE(l->frameShadow(), QFrame::Plain);
    QCOMPARE(l->lineWidth(), 1);
    QCOMPARE(l->margin(), 0);
    // An indent of -1 lets QLabel choose the indent from the frame, which is QLabel's default.
    QCOMPARE(l->indent(), -1);
    QVERIFY(l->hasMouseTracking());
    QCOMPARE(l->focusPolicy(), Qt::NoFocus);

    // The style sheets resolve the sizes; the family and the slant stay.
    const QFont f = l->font();
    QCOMPARE(f.family(), QStringLiteral("Calibri"));
    if (key <= 47) {
        QVERIFY(!f.italic());
        QVERIFY(!f.bold());
    } else {
        // Special keys take their size and slant from the italic 14pt Calibri in their style
        // sheet. A weight of 50 is QFont::Normal in Qt 5.
        QCOMPARE(f.pointSize(), 14);
        QVERIFY(f.italic());
        QVERIFY(!f.bold());
        QCOMPARE(f.weight(), 50);
    }

    // The text: the layout's key, the special keys' captions, the Custom
    // page's US keys.
    if (page == Custom) {
        // customCaptions is indexed from 0, so key k reads entry k - 1. Special keys on Custom use
        // the catalogue's captions, the same as on the other pages.
        const QString caption = key <= 47 ? QString::fromUtf8(customCaptions[key - 1])
                                          : QString::fromUtf8(layoutcatalogue::specialKeyCaption(key));
        QCOMPARE(l->text(), caption);
    } else {
        // The text of every other page comes from the catalogue's table for that page and key.
        QCOMPARE(l->text(), layoutcatalogue::keyText(page, key));
    }
}

void TestFormMakeKeyboard::loadButtons()
{
    for (int p = 0; p < 21; ++p) {
        QPushButton *b = ui.load[p];
        QCOMPARE(b->parent(), ui.page[p]);
        // All 21 load buttons share one rect. Only one shows at a time because each sits on its
        // own page.
        QCOMPARE(b->geometry(), QRect(396, 24, 297, 38));
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QString style;
        // Pages 1 to 3 are the three Chinese pages, and their buttons get a smaller font. Russian
        // gets the window's button font again. Every other load button has an empty style sheet.
        if (p >= 1 && p <= 3)
            style = QString::fromUtf8("font-size: 13px;");
        else if (p == Russian)
            style = QString::fromUtf8("font:  11pt \"Meiryo\";\n");
        QCOMPARE(b->styleSheet(), style);
        // No two widgets of a built-in page overlap, the load button included.
        if (p != Custom) {
            QVector<QRect> rects;
            // label_19 covers the whole Devanagari page, so it is left out. On the other pages the
            // condition never matches.
            for (QObject *o : ui.page[p]->children())
                if (o != ui.label_19)
                    rects << static_cast<QWidget *>(o)->geometry();
            // 55 is the 54 previews plus the load button. The pairwise loop then compares 55 × 54
            // / 2 = 1485 pairs on each page.
            QCOMPARE(rects.size(), 55);
            for (int i = 0; i < rects.size(); ++i)
                for (int j = i + 1; j < rects.size(); ++j)
                    QVERIFY(!rects[i].intersects(rects[j]));
        }
    }
}

void TestFormMakeKeyboard::devanagariBackdrop()
{
    QVERIFY(ui.label_19);
    QCOMPARE(ui.label_19->parent(), ui.page[Devanagari]);
    // The backdrop starts 8 px left of and 64 px above the page's origin, reaching past its
    // top-left corner. devanagariStacking checks that it contains every other child.
    QCOMPARE(ui.label_19->geometry(), QRect(-8, -64, 1193, 527));
    QCOMPARE(ui.label_19->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 255);"));
    QCOMPARE(ui.label_19->frameShape(), QFrame::NoFrame);
    QCOMPARE(ui.label_19->text(), QString());
    // Devanagari has one child more than the 55 of the other built-in pages: label_19.
    QCOMPARE(ui.page[Devanagari]->children().size(), 56);
    // No other page has one.
    for (int p = 0; p < 21; ++p)
        if (p != Devanagari && p != Custom)
            QCOMPARE(ui.page[p]->children().size(), 55);
}

void TestFormMakeKeyboard::customCells()
{
    for (int n = 1; n <= 48; ++n) {
        QLineEdit *c = ui.cell[n];
        QCOMPARE(c->parent(), ui.page[Custom]);
        // Cells 1 to 47 sit exactly on the Custom preview of the same key, with their rect read
        // from the live label. Cell 48 has a place of its own with no preview under it.
        QCOMPARE(c->geometry(), n <= 47 ? ui.preview[Custom][n]->geometry() : QRect(342, 350, 54, 54));
        QCOMPARE(c->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(c->styleSheet(),
                 n == 24 ? QStringLiteral("border-radius: 10px;") : QStringLiteral("border-radius: 10px;\n"));
        // A length of 1 holds each cell to one character. emptyCellsAndNameField shows this
        // cutting longer text.
        QCOMPARE(c->maxLength(), 1);
        QCOMPARE(c->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QVERIFY(c->text().isEmpty());
    }
    QCOMPARE(ui.cell[42]->geometry(), QRect(944, 146, 72, 54));

    QCOMPARE(ui.nameOfLanguage->geometry(), QRect(2, 262, 100, 22));
    QCOMPARE(ui.nameOfLanguage->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(ui.nameOfLanguage->styleSheet(), QString::fromUtf8("border-radius:   2px;\nborder:   1px solid  black;\ncolor: rgb(0, 0, 0);\n\n\nfont: italic 9pt \"MS Shell Dlg 2\";"));
    QCOMPARE(ui.nameOfLanguage->maxLength(), 20);
    // The expected alignment is read from a new QLineEdit, so only the default is required,
    // whatever it is on this platform.
    QCOMPARE(ui.nameOfLanguage->alignment(), QLineEdit().alignment());
    // 54 previews, 48 cells, nameOfLanguage, 4 buttons and 13 labels make 120, the length of the
    // list customStacking compares.
    QCOMPARE(ui.page[Custom]->children().size(), 120);
}

// One row per Custom widget that is neither a preview nor a cell. centred true expects
// AlignCenter, and false expects a default QLabel's alignment.
void TestFormMakeKeyboard::customOtherWidgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("centred");

    // The object name is both the row's tag and the name looked up.
    auto row = [](const char *name, const char *cls, QRect r, const char *style, bool centred) {
        QTest::newRow(name) << name << cls << r << QString::fromUtf8(style) << centred;
    };
    row("clearKeyboard", "QPushButton", QRect(14, 24, 200, 38), "", false);
    row("loadCustom", "QPushButton", QRect(396, 24, 297, 38), "", false);
    row("saveCustomKeyboard", "QPushButton", QRect(8, 326, 88, 26), "", false);
    row("openCustomKeyboard", "QPushButton", QRect(8, 376, 88, 26), "", false);
    row("saveFolder", "QLabel", QRect(0, 334, 25, 25), "", false);
    row("openFolder", "QLabel", QRect(-2, 382, 25, 25), "", false);
    row("label", "QLabel", QRect(754, 14, 318, 51), "color: rgb(0, 0, 0);\nborder: none;\n\n\nfont: 22pt \"MS Shell Dlg 2\";\n\ncolor:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      \nstop: 0 blue,      stop: 1 black);\n\n", false);
    row("label_5", "QLabel", QRect(754, 60, 318, 2), "background-color: rgb(0, 0, 255);\n\n background-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .9,     fx:0.5,     fy:0.5,      \nstop: 0 blue,      stop: 1 black);\n\n\ncolor: rgb(255, 255, 0);\ncolor: rgb(0, 85, 0);", true);
    row("label_3", "QLabel", QRect(2, 74, 99, 107), "color: rgb(0, 0, 0);\nborder: none;\n\n\n\nfont: 12pt \"Goudy Stout\";\n", true);
    row("label_16", "QLabel", QRect(38, 194, 25, 25), "background-color: rgb(0, 0, 255);\n\nborder-radius: 12px;\n\ncolor: rgb(0, 255, 255);\nfont: 11pt \"MS Shell Dlg 2\";", true);
    row("label_12", "QLabel", QRect(0, 214, 105, 47), "color: rgb(0, 0, 0);\n\nfont: 11pt \"MS Shell Dlg 2\";", true);
    row("label_17", "QLabel", QRect(40, 300, 25, 25), "background-color: rgb(0, 0, 255);\n\nborder-radius: 12px;\n\ncolor: rgb(0, 255, 255);\nfont: 11pt \"MS Shell Dlg 2\";", true);
    row("label_11", "QLabel", QRect(204, 346, 127, 54), "color: rgb(0, 0, 0);\n\nfont: 11pt \"MS Shell Dlg 2\";", false);
    row("label_10", "QLabel", QRect(538, 378, 23, 21), "color: rgb(0, 0, 0);\nfont: 16pt \"MS Shell Dlg 2\";", false);
    row("label_7", "QLabel", QRect(696, 340, 265, 26), "color: rgb(0, 0, 0);\n\nfont: 11pt \"MS Shell Dlg 2\";", false);
    row("label_13", "QLabel", QRect(696, 362, 127, 26), "color: rgb(0, 0, 0);\n\n\n\nfont: italic 11pt \"MS Shell Dlg 2\";", false);
    row("label_15", "QLabel", QRect(696, 386, 214, 26), "color: rgb(0, 0, 0);\n\n\n\nfont: 11pt \"MS Shell Dlg 2\";", false);
}

void TestFormMakeKeyboard::customOtherWidgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, rect);
    QFETCH(QString, style);
    QFETCH(bool, centred);
    // The lookup covers only the Custom page's direct children.
    auto *w = ui.page[Custom]->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(w);
    QCOMPARE(QLatin1String(w->metaObject()->className()), className);
    QCOMPARE(w->geometry(), rect);
    QCOMPARE(w->styleSheet(), style);
    QVERIFY(!w->hasMouseTracking());
    if (auto *b = qobject_cast<QPushButton *>(w)) {
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    } else {
        // The class check above has already matched the row, and every row is a QPushButton or a
        // QLabel, so l is a QLabel here.
        auto *l = qobject_cast<QLabel *>(w);
        QCOMPARE(l->alignment(), centred ? Qt::Alignment(Qt::AlignCenter) : QLabel().alignment());
        // Only the two names ending in "Folder" hold pictures. They must show a loaded pixmap
        // scaled to the label, and every other label must have neither.
        const bool picture = name.endsWith(QLatin1String("Folder"));
        QCOMPARE(l->hasScaledContents(), picture);
        QCOMPARE(!l->pixmap(Qt::ReturnByValue).isNull(), picture);
    }
}

// Each row is tagged by the catalogue's selector button name and carries the expected rect and
// style sheet for that page.
void TestFormMakeKeyboard::selectorButtons_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("style");

    const QString a = QString::fromUtf8("border-radius:      13px;\nbackground-color: rgb(170, 85, 0);\nfont: 10pt \"Mangal\";\n\nbackground-color: rgb(204, 136, 0);");
    const QString b = QString::fromUtf8("border-radius:      13px;\nbackground-color: rgb(170, 85, 0);\nfont: 10pt \"Mangal\";\nbackground-color:   orange;");
    const QString c = QString::fromUtf8("border-radius:      13px;\nbackground-color: rgb(170, 85, 0);\nfont: 10pt \"Mangal\";\nbackground-color: rgb(204, 136, 0);\n ");
    const QString d = QString::fromUtf8("border-radius:      13px;\nbackground-color: rgb(170, 85, 0);\nfont: 10pt \"Mangal\";\nbackground-color:   orange;\n");
    // Indexed by page number. The four sheets differ only in their final background line and
    // trailing whitespace.
    const QList<QString> styles = {c, b, a, b, a, a, b, a, d, a, b, a, b, a, b, a, b, a, b, a, b};
    const int xs[5] = {10, 260, 505, 756, 1000};
    const int ys[4] = {52, 88, 124, 162};
    // Counts the built-in pages placed so far. Custom is skipped, so the 20 built-in pages fill
    // exactly 5 columns × 4 rows.
    int built = 0;
    for (int page = 0; page < 21; ++page) {
        QRect rect;
        if (page == Custom) {
            rect = QRect(425, 200, 361, 28);
        } else {
            // Column by column in page order; Korea2 stands a pixel left.
            rect = QRect(xs[built / 4], ys[built % 4], 200, 26);
            if (page == 12)
                rect.moveLeft(504);
            ++built;
        }
        QTest::newRow(layoutcatalogue::entry(page).selectButton) << page << rect << styles.at(page);
    }
}

void TestFormMakeKeyboard::selectorButtons()
{
    QFETCH(int, page);
    QFETCH(QRect, rect);
    QFETCH(QString, style);
    QPushButton *b = ui.select[page];
    // The selector buttons belong to the central widget, not to the pages, so all of them show
    // whichever tab is current.
    QCOMPARE(b->parent(), ui.centralwidget);
    QCOMPARE(b->geometry(), rect);
    QCOMPARE(b->styleSheet(), style);
    QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    QVERIFY(!b->isCheckable());
    QCOMPARE(b->text(), QString::fromUtf8(layoutcatalogue::entry(page).selectCaption));
}

void TestFormMakeKeyboard::titlesAndDefaultBox()
{
    QCOMPARE(ui.defaultKeyboard->geometry(), QRect(768, 658, 306, 33));
    QCOMPARE(ui.defaultKeyboard->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ui.defaultKeyboard->styleSheet(), QString::fromUtf8("font:  italic 16pt \"Chaparral Pro\";"));
    // The default-keyboard box starts unchecked.
    QVERIFY(!ui.defaultKeyboard->isChecked());
    QCOMPARE(ui.label_2->geometry(), QRect(441, 4, 329, 35));
    QCOMPARE(ui.label_2->styleSheet(), QString::fromUtf8("color: rgb(0, 0, 0);\nfont:  italic 26pt \"Chaparral Pro\";"));
    QCOMPARE(ui.label_9->geometry(), QRect(930, 206, 239, 35));
    QCOMPARE(ui.label_9->styleSheet(), QString::fromUtf8("color: rgb(0, 0, 0);\nfont:  italic 16pt \"Chaparral Pro\";"));
}

void TestFormMakeKeyboard::radioFrame()
{
    QCOMPARE(ui.frame->parent(), ui.centralwidget);
    // The frame's top at 1106 lies below the 695 px window. Its radio buttons are laid out outside
    // the visible area, and this test pins that position.
    QCOMPARE(ui.frame->geometry(), QRect(906, 1106, 255, 293));
    QCOMPARE(ui.frame->styleSheet(), QStringLiteral("border: 1px solid black;\n"));
    QCOMPARE(ui.frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(ui.frame->frameShadow(), QFrame::Raised);

    struct Row
    {
        const char *name;
        QRect rect;
        const char *caption;
    };
    // Listed in creation and stacking order, not by position. For example, radioCustom (y 90)
    // comes before radioSwedish (y 50).
    const Row rows[] = {
        {"radioRussian", {4, 10, 82, 17}, "Russian"},
        {"radioDevanagari", {4, 30, 82, 17}, "Devanagari"},
        {"radioCustom", {4, 90, 82, 17}, "Custom"},
        {"radioSwedish", {4, 50, 82, 17}, "Swedish"},
        {"radioGreek", {4, 70, 82, 17}, "Greek"},
        {"radioSpanish", {4, 114, 82, 17}, "Spanish"},
        {"radioArabic", {6, 136, 82, 17}, "Arabic"},
        {"radioHebrew", {6, 162, 82, 17}, "Hebrew"},
        {"radioFrench", {6, 186, 82, 17}, "French"},
        {"radioItalian", {6, 208, 82, 17}, "Italian"},
        {"radioTibetan", {6, 230, 82, 17}, "Tibetan"},
        {"radioIcelandic", {98, 12, 82, 17}, "Icelandic"},
        {"radioUkrainian", {96, 32, 101, 17}, "Ukrainian"},
        {"radioTurkish", {96, 54, 101, 17}, "Turkish"},
        {"radioUrdu", {96, 76, 101, 17}, "Urdu"},
        {"radioSweden", {96, 98, 101, 17}, "Sweden"},
        {"radioChineseCangjie", {96, 122, 101, 17}, "Chinese Cangjie"},
        {"radioChineseDayi", {96, 146, 101, 17}, "Chinese Dayi"},
        {"radioChineseZhuyin", {96, 170, 101, 17}, "Chinese Zhuyin"},
        {"radioJapanese", {96, 192, 101, 17}, "Japanese"},
        {"radioKorean", {96, 214, 101, 17}, "Korean"},
        {"radioPersian", {96, 234, 101, 17}, "Persian"},
    };
    const QObjectList children = ui.frame->children();
    // The frame holds exactly the 22 radio buttons and nothing else, so children() can be matched
    // row by row.
    QCOMPARE(children.size(), 22);
    for (int i = 0; i < 22; ++i) {
        auto *r = qobject_cast<QRadioButton *>(children.at(i));
        QVERIFY(r);
        QCOMPARE(r->objectName(), QString::fromLatin1(rows[i].name));
        QCOMPARE(r->geometry(), rows[i].rect);
        QCOMPARE(r->text(), QString::fromLatin1(rows[i].caption));
        QCOMPARE(r->focusPolicy(), Qt::NoFocus);
        QVERIFY(r->styleSheet().isEmpty());
        // All 22 are auto-exclusive and share one parent, so at most one of them can be checked at
        // a time. startState relies on this.
        QVERIFY(r->autoExclusive());
    }
}

void TestFormMakeKeyboard::centralWidgets()
{
    QCOMPARE(ui.closeMakeKeyboard->geometry(), QRect(526, 662, 157, 30));
    QCOMPARE(ui.closeMakeKeyboard->focusPolicy(), Qt::NoFocus);
    QVERIFY(ui.closeMakeKeyboard->styleSheet().isEmpty());
    QCOMPARE(ui.tabWidget->geometry(), QRect(54, 220, 1101, 437));
    QCOMPARE(ui.tabWidget->focusPolicy(), Qt::NoFocus);
    // The tab-bar rule moves the bar 940 px down, which startState shows is out of the tab
    // widget's area. The literal's length is checked so that an edit to it shows up.
    const QString tabStyle = QString::fromUtf8("\n \n\n\n QTabWidget::tab-bar {\n    top:    940px;      /* move to the right by 5px                             10px*/\n }\n\n \n \n\n ");
    QCOMPARE(tabStyle.size(), 125);
    QCOMPARE(ui.tabWidget->styleSheet(), tabStyle);
    QCOMPARE(ui.tabWidget->tabPosition(), QTabWidget::North);
    QCOMPARE(ui.tabWidget->elideMode(), Qt::ElideNone);
    QCOMPARE(ui.tabWidget->count(), 21);
    // label_14 and label_18 are the white backdrops of the central widget. label_18 spans the
    // whole window from its origin.
    QCOMPARE(ui.label_14->geometry(), QRect(1176, 206, 1211, 695));
    QCOMPARE(ui.label_18->geometry(), QRect(0, 0, 1211, 695));
    for (QLabel *l : {ui.label_14, ui.label_18})
        QCOMPARE(l->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 255);"));
    // Of the labels only the preview labels follow the pointer.
    for (QWidget *w : formWidgets) {
        if (!qobject_cast<QLabel *>(w))
            continue;
        // Only preview labels have names starting with 'u', so this marks the previews. Each of
        // them must track the mouse, and no other label may.
        const bool preview = w->objectName().startsWith(QLatin1Char('u'))
                             && qobject_cast<QLabel *>(w);
        QVERIFY2(w->hasMouseTracking() == preview, qPrintable(w->objectName()));
    }
}

void TestFormMakeKeyboard::centralStacking()
{
    // The whole list fixes both which 30 children the central widget has and their order. label_18
    // is at the bottom and fileNote at the top, so the note draws over the tab widget.
    const QStringList expected = {
        "label_18", "tabWidget", "closeMakeKeyboard", "Dayi2",   "Zhuyin2",  "Devanagari2",
        "Icelandic2", "Spanish2", "Sweden2",         "Tibetan2", "Turkish2", "Urdu2",
        "Arabic2",  "Korea2",    "defaultKeyboard",  "Russian2", "French2",  "Hebrew2",
        "Cangji2",  "Ukrainian2", "Japanese2",       "Italian2", "Greek2",   "Persian2",
        "label_2",  "Custom2",   "label_9",          "frame",    "label_14",
        "fileNote",
    };
    QCOMPARE(namesOf(ui.centralwidget), expected);
    // The note of a failed open or save: plain text beside Save and Open,
    // above every page, hidden until a file fails.
    QCOMPARE(ui.fileNote->geometry(), QRect(156, 566, 100, 88));
    // Plain text shows a file name or message as written, with no rich-text markup read from it.
    QCOMPARE(ui.fileNote->textFormat(), Qt::PlainText);
    QVERIFY(ui.fileNote->wordWrap());
    QVERIFY(ui.fileNote->isHidden());
    QVERIFY(ui.fileNote->text().isEmpty());
}

// The previews on Custom carry no suffix because suffix 0 gives bare "u<key>" names.
void TestFormMakeKeyboard::customStacking()
{
    // Bottom to top: everything that is not a cell up to label_7, then the
    // cells, then the rest.
    const QStringList expected = {
        "u38", "u44", "u45", "nameOfLanguage", "u46", "u1", "u54", "label_10", "u14", "u15", "u41",
        "u7", "saveCustomKeyboard", "label_3", "u32", "label_11", "u24", "u10", "u33", "u18", "u27",
        "loadCustom", "u34", "u26", "label_13", "u35", "u49", "u37", "u40", "u16", "u52", "u48",
        "u28", "u8", "u47", "u20", "u53", "u9", "u2", "u13", "u39", "u6", "u31", "u21", "u19",
        "u51", "openCustomKeyboard", "u11", "u12", "u4", "u22", "u42", "u17", "u30", "u5", "u43",
        "u29", "u23", "u25", "u50", "u3", "u36", "label_7", "lineEdit_42", "lineEdit_16",
        "lineEdit_2", "lineEdit_17", "lineEdit_1", "lineEdit_40", "lineEdit_19", "lineEdit_23",
        "lineEdit_10", "lineEdit_46", "lineEdit_30", "lineEdit_29", "lineEdit_7", "lineEdit_39",
        "lineEdit_3", "lineEdit_14", "lineEdit_11", "lineEdit_48", "lineEdit_31", "lineEdit_4",
        "lineEdit_33", "lineEdit_38", "lineEdit_22", "lineEdit_21", "lineEdit_13", "lineEdit_47",
        "lineEdit_9", "lineEdit_37", "lineEdit_15", "lineEdit_32", "lineEdit_28", "lineEdit_8",
        "lineEdit_26", "lineEdit_44", "lineEdit_27", "lineEdit_24", "lineEdit_18", "lineEdit_41",
        "lineEdit_43", "lineEdit_5", "lineEdit_25", "lineEdit_20", "lineEdit_35", "lineEdit_12",
        "lineEdit_36", "lineEdit_6", "lineEdit_34", "lineEdit_45", "clearKeyboard", "label_15",
        "saveFolder", "openFolder", "label_16", "label_17", "label_12", "label", "label_5",
    };
    // Every cell comes after every preview in this list. Each cell therefore stacks above the
    // preview that shares its rect, and it is the cell that shows and takes input there.
    QCOMPARE(namesOf(ui.page[Custom]), expected);
}

void TestFormMakeKeyboard::devanagariStacking()
{
    const QStringList names = namesOf(ui.page[Devanagari]);
    // First in children() means bottom of the stack, so the white backdrop is drawn under every
    // key.
    QCOMPARE(names.first(), QStringLiteral("label_19"));
    QCOMPARE(names.size(), 56);
    for (QObject *o : ui.page[Devanagari]->children())
        if (o != ui.label_19)
            QVERIFY(ui.label_19->geometry().contains(static_cast<QWidget *>(o)->geometry()));
}

// Every form widget that takes focus must be a QLineEdit with StrongFocus. The count of 49 equals
// the census's QLineEdit count, so every line edit takes focus.
void TestFormMakeKeyboard::onlyLineEditsTakeFocus()
{
    int taking = 0;
    for (QWidget *w : formWidgets) {
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        ++taking;
        QVERIFY2(qobject_cast<QLineEdit *>(w), qPrintable(w->objectName()));
        QCOMPARE(w->focusPolicy(), Qt::StrongFocus);
    }
    QCOMPARE(taking, 49);
}

void TestFormMakeKeyboard::tabWalksTheChain()
{
    // A separate window is needed because keyboard focus moves only in a shown, active window. The
    // shared form stays hidden and unfocused.
    QMainWindow shown;
    Ui_makeKeyboard form;
    form.setupUi(&shown);
    // The Custom page is made current so its cells are visible. Tab skips hidden widgets.
    form.tabWidget->setCurrentIndex(Custom);
    shown.show();
    QApplication::setActiveWindow(&shown);
    QVERIFY(QTest::qWaitForWindowActive(&shown));

    // The chain follows the preview grid row by row, left to right, with 42 closing the second
    // row. The 47 cells are followed by nameOfLanguage and then cell 48.
    const QList<int> chain = {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                              17, 23, 5,  18, 20, 25, 21, 9,  15, 16, 40, 41, 42,
                              1,  19, 4,  6,  7,  8,  10, 11, 12, 43, 44,
                              26, 24, 3,  22, 2,  14, 13, 45, 46, 47};
    form.cell[27]->setFocus();
    QCOMPARE(QApplication::focusWidget(), form.cell[27]);
    // Starts at index 1 because cell 27 already holds the focus. Each Tab must land on the next
    // cell in the list.
    for (int i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.cell[chain.at(i)]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.nameOfLanguage);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.cell[48]);
    // A click on a button leaves the focus where it was.
    QTest::mouseClick(form.clearKeyboard, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), form.cell[48]);
}

void TestFormMakeKeyboard::startState()
{
    // The form starts on page 5, Devanagari, while the Chinese Dayi radio button is the one
    // checked.
    QCOMPARE(ui.tabWidget->currentIndex(), 5);
    QCOMPARE(ui.tabWidget->currentWidget(), ui.page[Devanagari]);
    for (QRadioButton *r : ui.frame->findChildren<QRadioButton *>())
        QCOMPARE(r->isChecked(), r == ui.radio[2]);
    QCOMPARE(ui.radio[2]->objectName(), QStringLiteral("radioChineseDayi"));
    // The tab bar is pushed out of sight: no tab shows inside the tab widget.
    QMainWindow shown;
    Ui_makeKeyboard form;
    form.setupUi(&shown);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QTabBar *bar = form.tabWidget->findChild<QTabBar *>();
    QVERIFY(bar);
    QVERIFY(bar->visibleRegion().isEmpty());
    // The bar is a child of the tab widget, so its geometry and the tab widget's rect are in the
    // same coordinates. An empty intersection means no part of the bar falls inside.
    QVERIFY(bar->geometry().intersected(form.tabWidget->rect()).isEmpty());
}

void TestFormMakeKeyboard::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Each row pairs an object name with its expected text. The non-ASCII texts are UTF-8 literals
    // read with fromUtf8, and rows with "" cover the labels that must show nothing.
    const char *rows[][2] = {
        {"closeMakeKeyboard", "Close Window"},
        {"label_2", "Click a language to select"},
        {"label_9", "Click button to load keyboard"},
        {"defaultKeyboard", " Set as default keyboard for next time"},
        {"label_14", ""},
        {"label_18", ""},
        {"label_19", ""},
        {"label", "Create Custom Keyboard"},
        {"label_5", ""},
        {"label_7", "Enter the characters with your keyboard"},
        {"label_13", " i.e. type them in."},
        {"label_15", "Auto advances to next key."},
        {"label_10", "or"},
        {"label_11", "Drag letters into\nblue frames above."},
        {"label_3", "Save\n for\nnext\ntime"},
        {"label_16", "1"},
        {"label_12", "Name you\nkeyboard"},
        {"nameOfLanguage", "Awesome Mix 1"},
        {"label_17", "2"},
        {"saveCustomKeyboard", "Save"},
        {"openCustomKeyboard", "Open"},
        {"saveFolder", ""},
        {"openFolder", ""},
        {"clearKeyboard", "Clear Custom Keyboard"},
        {"loadCustom", "Load Custom"},
        {"loadKorean", "Load Korean"},
        {"loadChineseCangjie", "Load Chinese Cangjie"},
        {"radioSwedish", "Swedish"},
        {"radioSweden", "Sweden"},
        {"Custom2", "Custom - Create your own keyboard"},
        {"Italian2", "Italian Italiano"},
        {"Hebrew2", u8"Hebrew \u05E2\u05D1\u05E8\u05D9\u05EA "},
        {"Korea2", u8"Korean \uD55C\uAD6D\uC5B4 "},
        {"Russian2", u8"Russian P\u0443\u0441\u0441\u043A\u0438\u0439"},
    };
    for (const auto &r : rows)
        QTest::newRow(r[0]) << r[0] << QString::fromUtf8(r[1]);
}

void TestFormMakeKeyboard::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // The recursive lookup by name reaches widgets on every page and in the frame. The census's
    // check that names are unique means it finds the one intended.
    QObject *o = window.findChild<QObject *>(name);
    QVERIFY(o);
    // The text is read through the Qt property system, so labels, buttons, the check box and the
    // line edit are all read the same way.
    QCOMPARE(o->property("text").toString(), text);
}

void TestFormMakeKeyboard::tabTexts()
{
    // The tab titles in page order. They are not the pages' object names: page 1 is named
    // "ChinesC" but its title is "Chinese Cangjie".
    const QStringList titles = {"Arabic",    "Chinese Cangjie", "Chinese Dayi", "Chinese Zhuyin",
                                "Custom",    "Devanagari",      "French",       "Greek",
                                "Hebrew",    "Icelandic",       "Italian",      "Japanese",
                                "Korean",    "Persian",         "Russian",      "Spanish",
                                "Sweden",    "Tibetan",         "Turkish",      "Ukrainian",
                                "Urdu"};
    for (int p = 0; p < 21; ++p) {
        QCOMPARE(ui.tabWidget->tabText(p), titles.at(p));
        // Each load button's caption is "Load " followed by the title of its page.
        QCOMPARE(ui.load[p]->text(), "Load " + titles.at(p));
    }
}

void TestFormMakeKeyboard::customCaptionTexts()
{
    // Every caption of the Custom page's keys, the blanks included.
    QCOMPARE(ui.preview[Custom][1]->text(), QStringLiteral(" A "));
    QCOMPARE(ui.preview[Custom][26]->text(), QStringLiteral("Z  "));
    QCOMPARE(ui.preview[Custom][27]->text(), QStringLiteral("` "));
    // Key 44's text is ": ". With a space put in front it becomes " : ", the text of key 43.
    QCOMPARE(ui.preview[Custom][43]->text(), ui.preview[Custom][44]->text().prepend(' '));
    QCOMPARE(ui.preview[Custom][47]->text(), QStringLiteral("  ? "));
    // Key 48, a special key, keeps its caption on the Custom page too.
    QCOMPARE(ui.preview[Custom][48]->text(), QStringLiteral("Backspace"));
}

void TestFormMakeKeyboard::emptyCellsAndNameField()
{
    for (int n = 1; n <= 48; ++n)
        QVERIFY(ui.cell[n]->text().isEmpty());
    // The maximum lengths cut what the program puts in.
    ui.cell[5]->setText(QStringLiteral("xyz"));
    QCOMPARE(ui.cell[5]->text(), QStringLiteral("x"));
    // The cell and the name are put back so the shared form keeps the state that setupUi left.
    ui.cell[5]->clear();
    const QString name = ui.nameOfLanguage->text();
    ui.nameOfLanguage->setText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    // 26 letters are cut to the first 20, nameOfLanguage's maxLength.
    QCOMPARE(ui.nameOfLanguage->text(), QStringLiteral("abcdefghijklmnopqrst"));
    ui.nameOfLanguage->setText(name);
}

void TestFormMakeKeyboard::editorBuildsOnFirstShow()
{
    // The editor window builds its form only when first shown. Until then its ui pointers stay
    // null and it has no central widget.
    makeKeyboard editor;
    // Before it is shown the window has its name, title, style, fixed size
    // and place, but no widget.
    QVERIFY(!editor.isBuilt());
    QCOMPARE(editor.ui->centralwidget, nullptr);
    QCOMPARE(editor.centralWidget(), nullptr);
    QCOMPARE(editor.objectName(), QStringLiteral("makeKeyboard"));
    QCOMPARE(editor.windowTitle(), QStringLiteral("Select Keyboard"));
    QCOMPARE(editor.styleSheet().size(), 389);
    QCOMPARE(editor.size(), QSize(1211, 695));
    // Minimum and maximum equal the size, so the window cannot be resized.
    QCOMPARE(editor.minimumSize(), QSize(1211, 695));
    QCOMPARE(editor.maximumSize(), QSize(1211, 695));
    // Hiding a window that was never shown must not build the form.
    editor.hide();
    QVERIFY(!editor.isBuilt());

    editor.show();
    QVERIFY(editor.isBuilt());
    QCOMPARE(editor.centralWidget(), editor.ui->centralwidget);
    QCOMPARE(editor.ui->tabWidget->currentIndex(), 5);
    QCOMPARE(editor.size(), QSize(1211, 695));
    // After the first build, showing again or calling ensureBuilt must leave the widget count
    // unchanged, so the form is built only once.
    const int widgets = editor.findChildren<QWidget *>().size();
    editor.hide();
    editor.show();
    editor.ensureBuilt();
    QCOMPARE(editor.findChildren<QWidget *>().size(), widgets);
}

void TestFormMakeKeyboard::closeButtonAsksToClose()
{
    makeKeyboard editor;
    QSignalSpy closes(&editor, &makeKeyboard::closeRequested);
    // ensureBuilt builds the form without showing the window.
    editor.ensureBuilt();
    QVERIFY(!editor.isVisible());
    editor.ui->closeMakeKeyboard->click();
    // A click on the close button emits closeRequested exactly once and leaves the window hidden.
    QCOMPARE(closes.count(), 1);
    // The form makes no connection of its own by name.
    QVERIFY(editor.isHidden());
}

void TestFormMakeKeyboard::namedWindowKeepsItsName()
{
    QMainWindow named;
    named.setObjectName(QStringLiteral("someEditor"));
    Ui_makeKeyboard form;
    form.setupUi(&named);
    // setupUi must keep a name the window already has. windowSettings shows that an unnamed window
    // gets "makeKeyboard".
    QCOMPARE(named.objectName(), QStringLiteral("someEditor"));
}

// QTEST_MAIN creates the application object that the shown windows, focus and clicks need. The moc
// include is required because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestFormMakeKeyboard)
#include "tst_form_makekeyboard.moc"
