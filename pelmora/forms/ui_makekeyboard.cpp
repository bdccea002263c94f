/*
 * Builds the keyboard-making window's form: window settings, then a central widget holding a tab
 * widget with one page per catalogue entry, a set of language buttons, a frame of radio buttons
 * and a few labels. Every built-in page gets one preview label per key, placed from the shared key
 * grid and adjusted by that page's rows in the variants table, plus a load button. The Custom page
 * instead takes its children one by one from a creation list, where each name becomes a preview
 * label, an input cell, a button or a label. The tables here carry positions and styles, and the
 * layout catalogue supplies object names. Pages are added in index order, so a page's tab index
 * equals its catalogue index. Restacking, tab order, retranslation and slot connection run only
 * after every named child exists.
 */
#include "forms/ui_makekeyboard.h"

#include "forms/formkit.h"
#include "logic/layoutcatalogue.h"

#include <QFont>
#include <QMetaObject>
#include <QPixmap>
#include <QStackedWidget>

namespace {

using layoutcatalogue::entries;

// Keys 1 to 47 are character keys, shown top left in characterFont and characterKeyStyle; higher
// numbers are the special keys, centred in specialFont and specialKeyStyle. createCustomChild uses
// the same bound to give cell 48 a rectangle of its own.
constexpr int CharacterKeys = 47;

// Set on the whole window in setupWindow, so every button, label and line edit inherits it unless
// its own sheet overrides it.
const char *const windowStyleSheet =
    "\n QPushButton\n{\n\nfont:  11pt \"Meiryo\";\nheight:   150px;\nwidth: 38px;\n\n}\n\n\nQLabel\n{ \nfont-size: 20px;\nbackground-color: transparent;\ncolor: white;\nborder-width:  1px;\nborder-color: black; \nborder-radius: 10px; \nfont-family: Calibri;\ntext-\n}\n\nQLineEdit\n{ \nfont-size: 20px;\n background-color: transparent;\ncolor: white;\nborder:2px solid blue;\nborder-radius: 10px; \nfont-family: Calibri;\n\n\n}\n\n";
const char *const tabWidgetStyleSheet =
    "\n \n\n\n QTabWidget::tab-bar {\n    top:    940px;      /* move to the right by 5px                             10px*/\n }\n\n \n \n\n ";
// Used by label_14, label_18 and the Devanagari backdrop label_19.
const char *const whiteBackground = "background-color: rgb(255, 255, 255);";

// Where each key stands on every page's preview keyboard, by key number: the
// letters a..z, the number row from the backtick key, [ ] \ ; ' , . / and the
// special keys Backspace, Tab, Caps Lock, Enter, both Shifts and the space bar.
struct KeyRect
{
    // Pixels, relative to the page the label is made on.
    int x, y, w, h;
};
// Slot 0 is an unused all-zero entry, so a key number indexes the table directly: 1 to 26 are the
// letters, 27 to 39 the number row, 40 to 47 the punctuation, and 48 to 54 the specials. Most keys
// are 54 × 54; the backslash key is 70 wide and the space bar is 228 × 41.
constexpr KeyRect grid[Ui_makeKeyboard::KeyCount + 1] = {
    {0, 0, 0, 0},
    {232, 206, 54, 54}, {512, 268, 54, 54}, {388, 268, 54, 54}, {356, 206, 54, 54},
    {324, 146, 54, 54}, {420, 206, 54, 54}, {482, 206, 54, 54}, {544, 206, 54, 54},
    {636, 146, 54, 54}, {606, 206, 54, 54}, {668, 206, 54, 54}, {730, 206, 54, 54},
    {636, 268, 54, 54}, {574, 268, 54, 54}, {698, 146, 54, 54}, {760, 146, 54, 54},
    {200, 146, 54, 54}, {386, 146, 54, 54}, {294, 206, 54, 54}, {450, 146, 54, 54},
    {574, 146, 54, 54}, {450, 268, 54, 54}, {262, 146, 54, 54}, {326, 268, 54, 54},
    {512, 146, 54, 54}, {264, 268, 54, 54},
    {108, 88, 54, 54},  {170, 88, 54, 54},  {232, 88, 54, 54},  {294, 88, 54, 54},
    {356, 88, 54, 54},  {418, 88, 54, 54},  {480, 88, 54, 54},  {542, 88, 54, 54},
    {604, 88, 54, 54},  {666, 88, 54, 54},  {728, 88, 54, 54},  {790, 88, 54, 54},
    {852, 88, 54, 54},
    {822, 146, 54, 54}, {884, 146, 54, 54}, {946, 146, 70, 54}, {792, 206, 54, 54},
    {854, 206, 54, 54}, {698, 268, 54, 54}, {760, 268, 54, 54}, {822, 268, 54, 54},
    {914, 88, 102, 54}, {108, 146, 84, 54}, {108, 206, 116, 54}, {916, 206, 100, 54},
    {108, 268, 148, 54}, {884, 268, 132, 54}, {432, 328, 228, 41},
};

// The defaults previewLook starts from before any variant row applies; the special-key style sets
// a font but no text colour.
const char *const characterKeyStyle = "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);";
const char *const specialKeyStyle =
    "background-color: rgb(0, 0, 0);\n\nfont: italic 14pt \"Calibri\";";

// Keys as a bit set, so a table row can name any group of keys.
using KeySet = quint64;
// Folds its arguments into one mask with |, so keys(2, 7) is (1 << 2) | (1 << 7) = 132. Each key
// must be 0 to 63 to fit the 64-bit set; the highest key number used here is 54.
template <class... K>
constexpr KeySet keys(K... k)
{
    return ((KeySet(1) << k) | ...);
}
// Sets bits first through last inclusive: keyRange(1, 3) gives 2 + 4 + 8 = 14, and first > last
// gives 0.
constexpr KeySet keyRange(int first, int last)
{
    KeySet set = 0;
    for (int k = first; k <= last; ++k)
        set |= KeySet(1) << k;
    return set;
}

// Where a page's preview labels depart from the common grid: right-aligned
// text (top right instead of top left), another style sheet, another x or width.
struct Variant
{
    // Page index, compared with the index previewLook is called with.
    int page;
    KeySet keys;
    // True puts the text at top right; false leaves whatever alignment the grid or an earlier row
    // gave.
    bool rightAligned;
    const char *style; // nullptr: the common style
    int x;             // 0: the grid's x
    int width;         // 0: the grid's width
};
// Page indices, in the order of the catalogue entries and of the tabs.
constexpr int Arabic = 0, Custom = 4, Persian = 13, Russian = 14, Tibetan = 17, Turkish = 18,
              Urdu = 20;
// Rows apply in table order, and each overrides only the fields it sets, so where two rows of one
// page name the same key the later one wins. Custom key 42, for instance, takes the right
// alignment and grey style from the first Custom row, then x 944 and width 72 from the last, in
// place of the grid's 946 and 70.
constexpr Variant variants[] = {
    {Arabic, keys(2, 7, 8, 10, 14, 16, 20, 25, 47), true, nullptr, 0, 0},
    {Arabic, keys(1), false, "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n \n font-size: 25px;\n ", 0, 0},
    {Arabic, keys(5, 17), false, "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n\n\n ", 0, 0},
    {Arabic, keys(18, 24), false, "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n\n ", 0, 0},
    {Arabic, keys(19, 26), false, "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n ", 0, 0},
    {Arabic, keys(23), false, "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n\n", 0, 0},
    {Arabic, keys(27), false, "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n\n\n \n \n", 0, 0},
    {Persian, keys(2, 3, 7, 8, 10, 13, 14, 18, 22, 24, 25, 26, 47), true, nullptr, 0, 0},
    {Russian, keys(2), false, "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\npadding-left:0px;", 0, 0},
    {Russian, keys(14), false, "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n ", 0, 0},
    {Tibetan, keyRange(1, 47), false, "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\nfont-size: 26px;", 0, 0},
    {Turkish, keys(15), false, nullptr, 700, 0},
    {Urdu, keys(1), true, "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n\nfont-family: Calibri;", 0, 0},
    {Urdu, keyRange(2, 17) | keys(19, 20, 21, 23, 24, 26), true, nullptr, 0, 0},
    {Urdu, keys(18), true, nullptr, 388, 0},
    {Urdu, keys(25), false, "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\npadding-top: 5px;", 0, 0},
    // The Custom page's keys show their captions in grey at the top right,
    // under the cells; its backslash key reaches 2 px further left.
    {Custom, keyRange(1, 47), true, "background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n\ncolor: rgb(200, 200, 200);\ncolor: rgb(162, 162, 162);", 0, 0},
    {Custom, keyRange(48, 54), false, "background-color: rgb(0, 0, 0);\n\ncolor: rgb(162, 162, 162);\nfont: italic 14pt \"Calibri\";\n", 0, 0},
    {Custom, keys(42), false, nullptr, 944, 72},
};

// A preview label's rectangle, alignment and style sheet: the grid's, with
// the page's variants applied.
struct PreviewLook
{
    QRect rect;
    Qt::Alignment alignment;
    const char *style;
};
// Starts from the grid rectangle and the character-or-special defaults, then applies every variant
// row for this page whose mask holds the key. For example, Arabic key 2 starts at (512, 268), 54 ×
// 54, top left; the first Arabic row holds bit 2, so it turns top right and keeps the common
// style. The result serves both preview labels and Custom cells, which keeps each cell on its key.
PreviewLook previewLook(int page, int key)
{
    const bool character = key <= CharacterKeys;
    PreviewLook look{QRect(grid[key].x, grid[key].y, grid[key].w, grid[key].h),
                     character ? Qt::Alignment(Qt::AlignLeft | Qt::AlignTop)
                               : Qt::Alignment(Qt::AlignCenter),
                     character ? characterKeyStyle : specialKeyStyle};
    for (const Variant &v : variants) {
        if (v.page != page || !(v.keys & (KeySet(1) << key)))
            continue;
        if (v.rightAligned)
            look.alignment = Qt::AlignRight | Qt::AlignTop;
        if (v.style)
            look.style = v.style;
        // moveLeft keeps the width and setWidth keeps the left edge, so x and width change
        // independently; a zero in either field means no change, so no row can place a label at x
        // 0.
        if (v.x)
            look.rect.moveLeft(v.x);
        if (v.width)
            look.rect.setWidth(v.width);
    }
    return look;
}

// Load buttons: where every page has it, and the four with a style of their own.
const QRect loadButtonRect(396, 24, 297, 38);
// Pages 1 to 3 get a 13-px font and the Russian page (14) gets Meiryo. For any other page the
// nullptr becomes an empty style sheet in setupBuiltInPage, so the button keeps the window sheet.
const char *loadButtonStyle(int page)
{
    if (page >= 1 && page <= 3)
        return "font-size: 13px;";
    if (page == Russian)
        return "font:  11pt \"Meiryo\";\n";
    return nullptr;
}

// The Devanagari page's white backdrop, under all its keys.
constexpr int Devanagari = 5;
// Reaches past every edge of the 1101 × 437 tab widget, from x -8 to 1185 and y -64 to 463, so it
// covers the whole page area behind the keys.
const QRect backdropRect(-8, -64, 1193, 527);

// The Custom page. Its children are created in this order and then raised in
// the second order, which becomes their stacking from bottom to top.
const char *const customCreationOrder[] = {
    "lineEdit_12", "lineEdit_13", "u38", "u44", "u45", "nameOfLanguage", "u46", "lineEdit_28", "u1",
    "lineEdit_41", "u54", "label_10", "u14", "lineEdit_42", "u15", "u41", "lineEdit_23", "u7",
    "saveCustomKeyboard", "lineEdit_47", "label_3", "u32", "lineEdit_8", "label_11", "u24", "u10",
    "lineEdit_43", "u33", "lineEdit_16", "u18", "lineEdit_27", "u27", "lineEdit_32", "loadCustom",
    "lineEdit_38", "lineEdit_17", "lineEdit_22", "u34", "lineEdit_4", "lineEdit_39", "u26",
    "label_13", "lineEdit_20", "u35", "u49", "u37", "u40", "lineEdit_7", "u16", "lineEdit_48",
    "u52", "u48", "lineEdit_46", "lineEdit_36", "u28", "u8", "u47", "lineEdit_25", "lineEdit_6",
    "u20", "u53", "u9", "lineEdit_2", "u2", "u13", "u39", "lineEdit_35", "u6", "u31", "u21", "u19",
    "lineEdit_26", "u51", "lineEdit_33", "openCustomKeyboard", "u11", "u12", "lineEdit_21",
    "lineEdit_18", "u4", "u22", "lineEdit_19", "lineEdit_24", "lineEdit_15", "u42", "u17", "u30",
    "lineEdit_1", "u5", "lineEdit_31", "lineEdit_14", "u43", "lineEdit_37", "lineEdit_34", "u29",
    "u23", "lineEdit_11", "u25", "lineEdit_29", "lineEdit_45", "u50", "lineEdit_44", "lineEdit_3",
    "lineEdit_10", "lineEdit_9", "u3", "lineEdit_30", "u36", "lineEdit_40", "label_7", "lineEdit_5",
    "clearKeyboard", "label_15", "saveFolder", "openFolder", "label_16", "label_17", "label_12",
    "label", "label_5",
};

// Lists the preview labels (u…) among the early buttons and captions first, then every cell
// (lineEdit_…), then clearKeyboard, the folder pictures and the last labels. Raising in this order
// leaves each cell above the preview label it covers, so the cell receives the clicks and typing.
const char *const customRaiseOrder[] = {
    "u38", "u44", "u45", "nameOfLanguage", "u46", "u1", "u54", "label_10", "u14", "u15", "u41",
    "u7", "saveCustomKeyboard", "label_3", "u32", "label_11", "u24", "u10", "u33", "u18", "u27",
    "loadCustom", "u34", "u26", "label_13", "u35", "u49", "u37", "u40", "u16", "u52", "u48", "u28",
    "u8", "u47", "u20", "u53", "u9", "u2", "u13", "u39", "u6", "u31", "u21", "u19", "u51",
    "openCustomKeyboard", "u11", "u12", "u4", "u22", "u42", "u17", "u30", "u5", "u43", "u29", "u23",
    "u25", "u50", "u3", "u36", "label_7", "lineEdit_42", "lineEdit_16", "lineEdit_2", "lineEdit_17",
    "lineEdit_1", "lineEdit_40", "lineEdit_19", "lineEdit_23", "lineEdit_10", "lineEdit_46",
    "lineEdit_30", "lineEdit_29", "lineEdit_7", "lineEdit_39", "lineEdit_3", "lineEdit_14",
    "lineEdit_11", "lineEdit_48", "lineEdit_31", "lineEdit_4", "lineEdit_33", "lineEdit_38",
    "lineEdit_22", "lineEdit_21", "lineEdit_13", "lineEdit_47", "lineEdit_9", "lineEdit_37",
    "lineEdit_15", "lineEdit_32", "lineEdit_28", "lineEdit_8", "lineEdit_26", "lineEdit_44",
    "lineEdit_27", "lineEdit_24", "lineEdit_18", "lineEdit_41", "lineEdit_43", "lineEdit_5",
    "lineEdit_25", "lineEdit_20", "lineEdit_35", "lineEdit_12", "lineEdit_36", "lineEdit_6",
    "lineEdit_34", "lineEdit_45", "clearKeyboard", "label_15", "saveFolder", "openFolder",
    "label_16", "label_17", "label_12", "label", "label_5",
};

// Tab walks the cells row by row as the keys stand, then the name field.
constexpr int focusChain[] = {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                              17, 23, 5,  18, 20, 25, 21, 9,  15, 16, 40, 41, 42,
                              1,  19, 4,  6,  7,  8,  10, 11, 12, 43, 44,
                              26, 24, 3,  22, 2,  14, 13, 45, 46, 47};
// Every cell except 24 gets this sheet.
const char *const cellStyle = "border-radius: 10px;\n";
const char *const cell24Style = "border-radius: 10px;"; // the one without the line break
// Cell 48 has no character key to cover, so it stands apart at (342, 350), just right of label_11,
// which spans x 204 to 331.
const QRect cell48Rect(342, 350, 54, 54);
// The language-name field's own sheet: black text and a thin black border over the window sheet's
// blue one.
const char *const nameFieldStyle = "border-radius:   2px;\nborder:   1px solid  black;\ncolor: rgb(0, 0, 0);\n\n\nfont: italic 9pt \"MS Shell Dlg 2\";";

// The pointer-to-member lets one table row both create a button and store it in its field, through
// this->*member in createCustomChild.
struct CustomButton
{
    QPushButton *Ui_makeKeyboard::*member;
    const char *name;
    int x, y, w, h;
};
constexpr CustomButton customButtons[] = {
    {&Ui_makeKeyboard::clearKeyboard, "clearKeyboard", 14, 24, 200, 38},
    {&Ui_makeKeyboard::saveCustomKeyboard, "saveCustomKeyboard", 8, 326, 88, 26},
    {&Ui_makeKeyboard::openCustomKeyboard, "openCustomKeyboard", 8, 376, 88, 26},
};

// Same scheme as CustomButton, for the two icon labels.
struct CustomPicture
{
    QLabel *Ui_makeKeyboard::*member;
    const char *name;
    int x, y, w, h;
    // A Qt resource path, loaded into a QPixmap.
    const char *pixmap;
};
constexpr CustomPicture customPictures[] = {
    {&Ui_makeKeyboard::saveFolder, "saveFolder", 0, 334, 25, 25, ":/new/prefix1/saveFile.png"},
    {&Ui_makeKeyboard::openFolder, "openFolder", -2, 382, 25, 25, ":/new/prefix1/iconOpen.gif"},
};

struct CustomLabel
{
    QLabel *Ui_makeKeyboard::*member;
    const char *name;
    int x, y, w, h;
    const char *style;
    bool centred; // otherwise the alignment is left alone
};
// On 25 × 25 labels a 12-px radius makes the step markers nearly round.
constexpr const char *stepMarkerStyle = "background-color: rgb(0, 0, 255);\n\nborder-radius: 12px;\n\ncolor: rgb(0, 255, 255);\nfont: 11pt \"MS Shell Dlg 2\";";
// Looked up by name in createCustomChild. label_5 is a 2-px strip at y 60, inside the lower edge
// of the title label above it (y 14 to 65).
constexpr CustomLabel customLabels[] = {
    {&Ui_makeKeyboard::label, "label", 754, 14, 318, 51, "color: rgb(0, 0, 0);\nborder: none;\n\n\nfont: 22pt \"MS Shell Dlg 2\";\n\ncolor:  qradialgradient( cx:  .5,    cy:  .5,    radius: .5,     fx:0.5,     fy:0.5,      \nstop: 0 blue,      stop: 1 black);\n\n", false},
    {&Ui_makeKeyboard::label_5, "label_5", 754, 60, 318, 2, "background-color: rgb(0, 0, 255);\n\n background-color:  qradialgradient( cx:  .5,    cy:  .5,    radius: .9,     fx:0.5,     fy:0.5,      \nstop: 0 blue,      stop: 1 black);\n\n\ncolor: rgb(255, 255, 0);\ncolor: rgb(0, 85, 0);", true},
    {&Ui_makeKeyboard::label_3, "label_3", 2, 74, 99, 107, "color: rgb(0, 0, 0);\nborder: none;\n\n\n\nfont: 12pt \"Goudy Stout\";\n", true},
    {&Ui_makeKeyboard::label_16, "label_16", 38, 194, 25, 25, stepMarkerStyle, true},
    {&Ui_makeKeyboard::label_12, "label_12", 0, 214, 105, 47, "color: rgb(0, 0, 0);\n\nfont: 11pt \"MS Shell Dlg 2\";", true},
    {&Ui_makeKeyboard::label_17, "label_17", 40, 300, 25, 25, stepMarkerStyle, true},
    {&Ui_makeKeyboard::label_11, "label_11", 204, 346, 127, 54, "color: rgb(0, 0, 0);\n\nfont: 11pt \"MS Shell Dlg 2\";", false},
    {&Ui_makeKeyboard::label_10, "label_10", 538, 378, 23, 21, "color: rgb(0, 0, 0);\nfont: 16pt \"MS Shell Dlg 2\";", false},
    {&Ui_makeKeyboard::label_7, "label_7", 696, 340, 265, 26, "color: rgb(0, 0, 0);\n\nfont: 11pt \"MS Shell Dlg 2\";", false},
    {&Ui_makeKeyboard::label_13, "label_13", 696, 362, 127, 26, "color: rgb(0, 0, 0);\n\n\n\nfont: italic 11pt \"MS Shell Dlg 2\";", false},
    {&Ui_makeKeyboard::label_15, "label_15", 696, 386, 214, 26, "color: rgb(0, 0, 0);\n\n\n\nfont: 11pt \"MS Shell Dlg 2\";", false},
};

// The language buttons in creation order (-1: the default-keyboard box comes
// between them), and each page's button by page index.
constexpr int selectorCreationOrder[] = {2,  3,  4,  5,  9, 11, 15, 16, 17, 18, 20, 0,
                                         12, -1, 14, 6,  8, 1,  19, 10, 7,  13};
// The values index selectorStyles: A to D are 0 to 3.
enum SelectorStyle { A, B, C, D };
// All four share the radius, brown background and Mangal font, then add a second background line,
// either orange or rgb(204, 136, 0); they differ only in that line and trailing whitespace.
const char *const selectorStyles[] = {"border-radius:      13px;\nbackground-color: rgb(170, 85, 0);\nfont: 10pt \"Mangal\";\n\nbackground-color: rgb(204, 136, 0);", "border-radius:      13px;\nbackground-color: rgb(170, 85, 0);\nfont: 10pt \"Mangal\";\nbackground-color:   orange;", "border-radius:      13px;\nbackground-color: rgb(170, 85, 0);\nfont: 10pt \"Mangal\";\nbackground-color: rgb(204, 136, 0);\n ", "border-radius:      13px;\nbackground-color: rgb(170, 85, 0);\nfont: 10pt \"Mangal\";\nbackground-color:   orange;\n"};
struct Selector
{
    int x, y, w, h;
    SelectorStyle style;
};
// Indexed by page, unlike the creation order. Page 4's button is the wide one, 361 × 28 at (425,
// 200); the rest are 200 × 26 in five columns.
constexpr Selector selectors[Ui_makeKeyboard::PageCount] = {
    {10, 52, 200, 26, C},    {10, 88, 200, 26, B},    {10, 124, 200, 26, A},
    {10, 162, 200, 26, B},   {425, 200, 361, 28, A},  {260, 52, 200, 26, A},
    {260, 88, 200, 26, B},   {260, 124, 200, 26, A},  {260, 162, 200, 26, D},
    {505, 52, 200, 26, A},   {505, 88, 200, 26, B},   {505, 124, 200, 26, A},
    {504, 162, 200, 26, B},  {756, 52, 200, 26, A},   {756, 88, 200, 26, B},
    {756, 124, 200, 26, A},  {756, 162, 200, 26, B},  {1000, 52, 200, 26, A},
    {1000, 88, 200, 26, B},  {1000, 124, 200, 26, A}, {1000, 162, 200, 26, B},
};

// The radios in creation order, by page (-1: radioSwedish, which has none).
enum Check { Untouched, SetUnchecked, SetChecked };
// One radio: the page it belongs to, its rectangle inside the frame and whether setupRadioFrame
// sets its checked state.
struct RadioRow
{
    int page;
    int x, y, w, h;
    Check check;
};
// Page 2's radio is the only row set checked; the rows for pages 14 and 0 are explicitly set
// unchecked.
constexpr RadioRow radioRows[] = {
    {14, 4, 10, 82, 17, SetUnchecked}, {5, 4, 30, 82, 17, Untouched},
    {4, 4, 90, 82, 17, Untouched},     {-1, 4, 50, 82, 17, Untouched},
    {7, 4, 70, 82, 17, Untouched},     {15, 4, 114, 82, 17, Untouched},
    {0, 6, 136, 82, 17, SetUnchecked}, {8, 6, 162, 82, 17, Untouched},
    {6, 6, 186, 82, 17, Untouched},    {10, 6, 208, 82, 17, Untouched},
    {17, 6, 230, 82, 17, Untouched},   {9, 98, 12, 82, 17, Untouched},
    {19, 96, 32, 101, 17, Untouched},  {18, 96, 54, 101, 17, Untouched},
    {20, 96, 76, 101, 17, Untouched},  {16, 96, 98, 101, 17, Untouched},
    {1, 96, 122, 101, 17, Untouched},  {2, 96, 146, 101, 17, SetChecked},
    {3, 96, 170, 101, 17, Untouched},  {11, 96, 192, 101, 17, Untouched},
    {12, 96, 214, 101, 17, Untouched}, {13, 96, 234, 101, 17, Untouched},
};

// The central widget's children from bottom to top.
const char *const centralStacking[] = {
    "label_18", "tabWidget", "closeMakeKeyboard", "Dayi2",   "Zhuyin2",  "Devanagari2",
    "Icelandic2", "Spanish2", "Sweden2",         "Tibetan2", "Turkish2", "Urdu2",
    "Arabic2",  "Korea2",    "defaultKeyboard",  "Russian2", "French2",  "Hebrew2",
    "Cangji2",  "Ukrainian2", "Japanese2",       "Italian2", "Greek2",   "Persian2",
    "label_2",  "Custom2",   "label_9",          "frame",    "label_14",
    "fileNote",
};

// Turns a C array of Latin-1 names into the QStringList that raiseInOrder takes; callers pass
// std::size of the array as count.
QStringList nameList(const char *const *names, int count)
{
    QStringList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list << QLatin1String(names[i]);
    return list;
}

// The number at the end of a name such as "u38" or "lineEdit_12", or 0.
int numberAfter(const QString &name, const QString &prefix)
{
    // Returns 0 when the prefix doesn't match or the rest isn't a whole number: "u38" with "u"
    // gives 38, while "upload" gives 0. Callers read 0 as no match, so 0 is never a usable number.
    if (!name.startsWith(prefix))
        return 0;
    bool ok = false;
    const int n = name.midRef(prefix.size()).toInt(&ok);
    return ok ? n : 0;
}

// The two fonts every preview label gets a copy of.
QFont keyFont()
{
    // Only the family is set; size and style come from the default font.
    QFont font;
    font.setFamily(QStringLiteral("Calibri"));
    return font;
}
// Italic 14-pt Calibri, not bold, for the special keys.
QFont captionFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Calibri"));
    font.setPointSize(14);
    font.setBold(false);
    font.setItalic(true);
    font.setWeight(50);
    return font;
}

} // namespace

// Window-level settings first, then every widget, the texts and the slot connections.
void Ui_makeKeyboard::setupUi(QMainWindow *makeKeyboard)
{
    setupWindow(makeKeyboard);
    setupForm(makeKeyboard);
}

void Ui_makeKeyboard::setupWindow(QMainWindow *makeKeyboard)
{
    // Keeps a name the caller has already given the window.
    if (makeKeyboard->objectName().isEmpty())
        makeKeyboard->setObjectName(QStringLiteral("makeKeyboard"));
    makeKeyboard->resize(1211, 695);
    makeKeyboard->setStyleSheet(QString::fromUtf8(windowStyleSheet));
    makeKeyboard->setToolButtonStyle(Qt::ToolButtonIconOnly);
    makeKeyboard->setAnimated(true);
    makeKeyboard->setTabShape(QTabWidget::Rounded);
    makeKeyboard->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
}

void Ui_makeKeyboard::setupForm(QMainWindow *makeKeyboard)
{
    // Stored before any page is built, because previewLabel copies them into every preview label.
    characterFont = keyFont();
    specialFont = captionFont();

    centralwidget = new QWidget(makeKeyboard);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    closeMakeKeyboard =
        formkit::button(centralwidget, QStringLiteral("closeMakeKeyboard"), 526, 662, 157, 30);
    // Must exist before any page, since newPage parents each page on this widget's page stack.
    tabWidget = formkit::make<QTabWidget>(centralwidget, QStringLiteral("tabWidget"), 54, 220,
                                          1101, 437);
    tabWidget->setFocusPolicy(Qt::NoFocus);
    tabWidget->setStyleSheet(QString::fromUtf8(tabWidgetStyleSheet));
    tabWidget->setTabPosition(QTabWidget::North);
    tabWidget->setElideMode(Qt::ElideNone);

    // Pages are created and added in index order, which makes tab index equal page index; the
    // Custom page is built from its name lists, the others from the grid.
    for (int index = 0; index < PageCount; ++index) {
        if (index == CustomPage)
            setupCustomPage();
        else
            setupBuiltInPage(index);
    }

    setupSelectors();
    setupRadioFrame();

    label_14 = formkit::label(centralwidget, QStringLiteral("label_14"), 1176, 206, 1211, 695,
                              QString::fromUtf8(whiteBackground));
    // Covers the whole 1211 × 695 window in white and is first in centralStacking, so it ends up
    // behind everything.
    label_18 = formkit::label(centralwidget, QStringLiteral("label_18"), 0, 0, 1211, 695,
                              QString::fromUtf8(whiteBackground));
    // Right of the Save and Open buttons, left of "Drag letters into".
    fileNote = formkit::note(centralwidget, QStringLiteral("fileNote"), 156, 566, 100, 88);

    makeKeyboard->setCentralWidget(centralwidget);

    // Needs every named child to exist already; the first name ends lowest and fileNote highest.
    formkit::raiseInOrder(centralwidget,
                          nameList(centralStacking, int(std::size(centralStacking))));

    // Chains all 47 cells in focusChain order, then the name field. Both come from
    // setupCustomPage, so this must follow the page loop, and cell[] must hold every number in
    // focusChain.
    QWidget *previous = cell[focusChain[0]];
    for (int i = 1; i < int(std::size(focusChain)); ++i) {
        QWidget *next = cell[focusChain[i]];
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    QWidget::setTabOrder(previous, nameOfLanguage);

    // Sets the texts only once every widget exists.
    retranslateUi(makeKeyboard);

    // Pages went in by index, so tab 5 is the Devanagari page, built with index 5; the window
    // opens on it.
    tabWidget->setCurrentIndex(5);

    // Last, so every named child exists when slots named on_<object>_<signal> are matched to it.
    QMetaObject::connectSlotsByName(makeKeyboard);
}

// Makes key's preview label on page index from previewLook, names it through the layout catalogue,
// records it in preview[index][key] and returns it, so createCustomChild can hand it back.
// page[index] must already be set, since it is the label's parent.
QLabel *Ui_makeKeyboard::previewLabel(int index, int key)
{
    const bool character = key <= CharacterKeys;
    const PreviewLook look = previewLook(index, key);
    const QRect &rect = look.rect;
    QLabel *l = formkit::make<QLabel>(page[index], layoutcatalogue::previewLabelName(index, key),
                                      rect.x(), rect.y(), rect.width(), rect.height());
    l->setFont(character ? characterFont : specialFont);
    // Lets the label receive mouse-move events even with no button pressed.
    l->setMouseTracking(true);
    l->setStyleSheet(QString::fromUtf8(look.style));
    l->setFrameShape(QFrame::Box);
    l->setAlignment(look.alignment);
    l->setMargin(0);
    // With -1 and a Box frame, QLabel works out the indent from the frame and font itself instead
    // of using a fixed one.
    l->setIndent(-1);
    preview[index][key] = l;
    return l;
}

void Ui_makeKeyboard::setupBuiltInPage(int index)
{
    // Made on the tab widget's page stack; see newPage.
    QWidget *p = newPage();
    p->setObjectName(QLatin1String(entries[index].pageObject));
    page[index] = p;

    // Keys are created in key order, which is the page's stacking until something raises them.
    for (int key = 1; key <= KeyCount; ++key)
        previewLabel(index, key);
    const char *style = loadButtonStyle(index);
    load[index] = formkit::button(p, QLatin1String(entries[index].loadButton),
                                  loadButtonRect.x(), loadButtonRect.y(), loadButtonRect.width(),
                                  loadButtonRect.height(), style ? QString::fromUtf8(style) : QString());
    // Made after the keys and the load button, so the backdrop starts above them; the raise block
    // below puts it underneath.
    if (index == Devanagari)
        label_19 = formkit::label(p, QStringLiteral("label_19"), backdropRect.x(),
                                  backdropRect.y(), backdropRect.width(), backdropRect.height(),
                                  QString::fromUtf8(whiteBackground));

    tabWidget->addTab(p, QString());

    if (index == Devanagari) {
        // The backdrop goes to the bottom, everything else above it in
        // creation order.
        label_19->raise();
        // raise moves a widget to the end of its parent's child list, so the loop walks a copy
        // taken after label_19 was raised. Raising the other widgets in that order leaves the
        // backdrop lowest and the keys and load button above it, in creation order.
        const QObjectList created = p->children();
        for (QObject *child : created) {
            if (child != label_19 && child->isWidgetType())
                static_cast<QWidget *>(child)->raise();
        }
    }
}

// A page is made inside the tab widget's page stack, where adding it as a tab
// leaves it. Filled outside and moved in, every one of its children would have
// its style worked out twice, the second time against the window style sheet.
QWidget *Ui_makeKeyboard::newPage()
{
    return new QWidget(tabWidget->findChild<QStackedWidget *>(QString(),
                                                                Qt::FindDirectChildrenOnly));
}

// Creates one Custom-page child from its object name and stores it in its field: u<n> becomes key
// n's preview label, lineEdit_<n> becomes cell n, and any other name is matched against the name
// field, the load button and the three tables. The u test runs first, and a non-numeric name such
// as "upload" falls through to the later tests.
QWidget *Ui_makeKeyboard::createCustomChild(const QString &name)
{
    QWidget *p = page[CustomPage];
    if (const int key = numberAfter(name, QStringLiteral("u")))
        return previewLabel(CustomPage, key);

    if (const int n = numberAfter(name, QStringLiteral("lineEdit_"))) {
        // A cell covers its key's preview label exactly.
        const QRect rect = n <= CharacterKeys ? previewLook(CustomPage, n).rect : cell48Rect;
        QLineEdit *e = formkit::make<QLineEdit>(p, name, rect.x(), rect.y(), rect.width(),
                                                rect.height());
        e->setFocusPolicy(Qt::StrongFocus);
        e->setStyleSheet(QString::fromUtf8(n == 24 ? cell24Style : cellStyle));
        // One character per cell.
        e->setMaxLength(1);
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // setupForm's tab chain reads cells from this array.
        cell[n] = e;
        return e;
    }

    if (name == QLatin1String("nameOfLanguage")) {
        nameOfLanguage = formkit::make<QLineEdit>(p, name, 2, 262, 100, 22);
        nameOfLanguage->setFocusPolicy(Qt::StrongFocus);
        nameOfLanguage->setStyleSheet(QString::fromUtf8(nameFieldStyle));
        // Up to 20 characters.
        nameOfLanguage->setMaxLength(20);
        return nameOfLanguage;
    }
    // Compared with the catalogue's name for the Custom load button; unlike the buttons on pages 1
    // to 3 and the Russian page, it gets no style of its own.
    if (name == QLatin1String(entries[CustomPage].loadButton)) {
        load[CustomPage] = formkit::button(p, name, loadButtonRect.x(), loadButtonRect.y(),
                                           loadButtonRect.width(), loadButtonRect.height());
        return load[CustomPage];
    }
    for (const CustomButton &b : customButtons) {
        if (name == QLatin1String(b.name))
            return this->*b.member = formkit::button(p, name, b.x, b.y, b.w, b.h);
    }
    for (const CustomPicture &pic : customPictures) {
        if (name == QLatin1String(pic.name)) {
            QLabel *l = formkit::make<QLabel>(p, name, pic.x, pic.y, pic.w, pic.h);
            l->setPixmap(QPixmap(QLatin1String(pic.pixmap)));
            // Stretches the picture to the label's 25 × 25 size.
            l->setScaledContents(true);
            return this->*pic.member = l;
        }
    }
    for (const CustomLabel &cl : customLabels) {
        if (name == QLatin1String(cl.name)) {
            QLabel *l = formkit::label(p, name, cl.x, cl.y, cl.w, cl.h,
                                       QString::fromUtf8(cl.style));
            if (cl.centred)
                l->setAlignment(Qt::AlignCenter);
            return this->*cl.member = l;
        }
    }
    // A name in customCreationOrder that no rule above matches stops debug builds here with the
    // name in the message; otherwise the result is nullptr.
    Q_ASSERT_X(false, "createCustomChild", qPrintable(name));
    return nullptr;
}

void Ui_makeKeyboard::setupCustomPage()
{
    QWidget *p = newPage();
    p->setObjectName(QLatin1String(entries[CustomPage].pageObject));
    page[CustomPage] = p;
    // Creation order sets the children's first stacking and default focus order; the raise below
    // restacks them, and setupForm sets the cells' focus order itself.
    for (const char *name : customCreationOrder)
        createCustomChild(QLatin1String(name));
    tabWidget->addTab(p, QString());
    // The earliest name in customRaiseOrder ends lowest.
    formkit::raiseInOrder(p, nameList(customRaiseOrder, int(std::size(customRaiseOrder))));
}

void Ui_makeKeyboard::setupSelectors()
{
    // Buttons are made in selectorCreationOrder, not page order, and that order is their default
    // Tab sequence. The -1 entry places the defaultKeyboard check box in that sequence, between
    // the buttons of pages 12 and 14, while each button's place and style still come from
    // selectors by page.
    for (int index : selectorCreationOrder) {
        if (index < 0) {
            defaultKeyboard = formkit::check(centralwidget, QStringLiteral("defaultKeyboard"), 768,
                                             658, 306, 33, QString::fromUtf8("font:  italic 16pt \"Chaparral Pro\";"));
            continue;
        }
        const Selector &s = selectors[index];
        select[index] = formkit::button(centralwidget, QLatin1String(entries[index].selectButton),
                                        s.x, s.y, s.w, s.h,
                                        QString::fromUtf8(selectorStyles[s.style]));
    }
    // Created after the buttons; centralStacking later fixes where they sit in the stack.
    label_2 = formkit::label(centralwidget, QStringLiteral("label_2"), 441, 4, 329, 35,
                             QString::fromUtf8("color: rgb(0, 0, 0);\nfont:  italic 26pt \"Chaparral Pro\";"));
    label_9 = formkit::label(centralwidget, QStringLiteral("label_9"), 930, 206, 239, 35,
                             QString::fromUtf8("color: rgb(0, 0, 0);\nfont:  italic 16pt \"Chaparral Pro\";"));
}

void Ui_makeKeyboard::setupRadioFrame()
{
    // The radios are the frame's children, so the row coordinates are relative to it.
    frame = formkit::frame(centralwidget, QStringLiteral("frame"), 906, 1106, 255, 293,
                           QFrame::StyledPanel, QFrame::Raised,
                           QStringLiteral("border: 1px solid black;\n"));
    for (const RadioRow &row : radioRows) {
        // The row with page -1 is named radioSwedish; every other row takes its page's name from
        // the catalogue.
        const QString name = row.page < 0 ? QStringLiteral("radioSwedish")
                                          : QLatin1String(entries[row.page].radio);
        QRadioButton *r = formkit::make<QRadioButton>(frame, name, row.x, row.y, row.w, row.h);
        r->setFocusPolicy(Qt::NoFocus);
        // Untouched rows skip setChecked; the others pass true for SetChecked and false for
        // SetUnchecked, so page 2's radio starts checked. All the radios share one parent, so Qt's
        // default auto-exclusive behaviour keeps at most one of them checked.
        if (row.check != Untouched)
            r->setChecked(row.check == SetChecked);
        // The radioSwedish row has no page, so it is stored in its own field instead of radio[].
        if (row.page < 0)
            radioSwedish = r;
        else
            radio[row.page] = r;
    }
}
