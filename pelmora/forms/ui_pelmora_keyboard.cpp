/*
 * Creates every label of the keyboard window directly on the central widget, taking positions from
 * the constexpr tables here and from keyRect. setupKeyboard runs in a fixed sequence: Alphabet Bar
 * cells, then for each character key its background, picture, legends and shield, then the special
 * keys, home-row marks, None covers, pulse labels, Pelmora-row labels and last the guide bars. Qt
 * stacks sibling widgets in creation order, so this sequence also decides which layer is drawn
 * over which. keyRect maps a key number to its rectangle, first from the keyRows rows and then
 * from specialKeys.
 */
#include "forms/ui_pelmora_keyboard.h"

#include "forms/formkit.h"
#include "logic/charmap.h"

#include <algorithm>

using formkit::label;

namespace {

// Font family given to every key layer and Alphabet Bar cell; sizes are set per label where they
// differ.
const QString calibri = QStringLiteral("Calibri");

// A special key's three widgets are members named after the key.
struct SpecialKey
{
    // Key number as used by keyRect and charmap; the table below uses 48..54.
    int key;
    // Pointers to members let one loop in setupKeyboard fill members that each have their own
    // name.
    QLabel *Ui_pelmoraKeyboard::*bg;
    QLabel *Ui_pelmoraKeyboard::*img;
    QLabel *Ui_pelmoraKeyboard::*caption;
    int x, y, w, h;
};
using K = Ui_pelmoraKeyboard;
// keyRect also reads this table, for any key not found in keyRows, so these rectangles are the
// special keys' only placement.
constexpr SpecialKey specialKeys[] = {
    {48, &K::bgBackSpace, &K::imgBackSpace, &K::labelBackSpace, 954, 394, 104, 54},
    {49, &K::bgTab, &K::imgTab, &K::labelTab, 148, 454, 86, 54},
    {50, &K::bgCapsLock, &K::imgCapsLock, &K::labelCapsLock, 148, 514, 118, 54},
    {51, &K::bgEnter, &K::imgEnter, &K::labelEnter, 956, 514, 102, 54},
    {52, &K::bgShiftLeft, &K::imgShiftLeft, &K::labelShiftLeft, 148, 574, 148, 54},
    {53, &K::bgShiftRight, &K::imgShiftRight, &K::labelShiftRight, 924, 574, 134, 54},
    {54, &K::bgSpacebar, &K::imgSpacebar, &K::labelSpacebar, 474, 634, 228, 54},
};

// The Pelmora-row labels of the special keys lie below the window, where they
// are never seen.
struct ParkedPelmoraLabel
{
    // Each entry is its special key's rectangle moved down, for example backspace at (954, 394) is
    // parked at (970, 1466), 16 px right and 1072 px down; the spacebar's label is also 41 px high
    // instead of 54.
    int key, x, y, w, h;
};
constexpr ParkedPelmoraLabel parkedPelmoraLabels[] = {
    {48, 970, 1466, 104, 54},
    {49, 164, 1526, 86, 54},
    {50, 164, 1586, 118, 54},
    {51, 972, 1586, 102, 54},
    {52, 164, 1646, 148, 54},
    {53, 940, 1646, 134, 54},
    {54, 488, 1706, 228, 41},
};

// Pulse labels: one y per key row, x per key.
struct PulseRow
{
    // Top edge shared by every pulse label of the row.
    int y;
    // How many of the 14 keyX pairs are used; the unused pairs stay zero and the loop never reads
    // them.
    int count;
    // Pairs of key number and left x, for example {6, 436} puts pulsate[6] at x 436.
    int keyX[14][2];
};
constexpr PulseRow pulseRows[] = {
    {373, 14, {{27, 130}, {28, 188}, {29, 252}, {30, 316}, {31, 376}, {32, 438}, {33, 502}, {34, 560}, {35, 630}, {36, 686}, {37, 750}, {38, 812}, {39, 870}, {48, 956}}},
    {432, 14, {{49, 144}, {17, 220}, {23, 282}, {5, 344}, {18, 406}, {20, 468}, {25, 528}, {21, 590}, {9, 654}, {15, 716}, {16, 778}, {40, 838}, {41, 900}, {42, 976}}},
    {491, 13, {{50, 160}, {1, 248}, {19, 312}, {4, 376}, {6, 436}, {7, 498}, {8, 560}, {10, 622}, {11, 684}, {12, 746}, {43, 808}, {44, 870}, {51, 956}}},
    {553, 12, {{52, 172}, {26, 286}, {24, 346}, {3, 408}, {22, 470}, {2, 532}, {14, 594}, {13, 656}, {45, 718}, {46, 780}, {47, 840}, {53, 940}}},
    {606, 1, {{54, 542}}},
};
// Width and height of every pulse label, against 54 for an ordinary key.
constexpr int pulseSize = 96;

// Alphabet Bar: runs of consecutive characters in one row, 28 px apart.
struct CellRun
{
    // Character numbers firstCharacter..firstCharacter+count-1 go left to right from x, one
    // cellSize apart; the 13-cell run at 186 ends at 186 + 13 * 28 = 550.
    int firstCharacter, count, x, y;
};
constexpr CellRun cellRuns[] = {
    {27, 26, 214, 266}, // A..Z
    {1, 26, 214, 294},  // a..z
    {66, 13, 186, 330}, {87, 3, 634, 330}, {90, 2, 776, 330}, {92, 3, 886, 330},
    {53, 13, 186, 358}, {79, 3, 634, 358}, {82, 2, 776, 358}, {84, 3, 886, 358},
};
// Both the width and height of a cell and the step between neighbouring cells, so the cells touch.
constexpr int cellSize = 28;
// Character numbers whose top cell gets coverStyle and so hides the black-backed cell beneath it.
constexpr int blackCells[] = {15, 31, 48, 59, 64, 81, 90};

// Guide bars.
constexpr int verticalBarX[30] = {0,   314, 592, 468, 438, 404, 500, 562, 624, 714,
                                  686, 748, 810, 654, 776, 838, 282, 376, 530, 344,
                                  250, 158, 190, 75,  872, 900, 934, 964, 942, 1040};
// Index 0 is a placeholder; the loop reads indices 1 to 4, one per key row.
constexpr int horizontalBarY[5] = {0, 434, 494, 556, 614};
// Second bar of each row, 29 to 32 px above the first (404 against 434, 463 against 494).
constexpr int horizontalBar2Y[5] = {0, 404, 463, 524, 584};
// Style for every vertical bar except v[9].
const char *const verticalBarStyle = "background-color: rgb(0, 0, 255);";
// Only v[9] gets this gradient, chosen by index in the guide-bar loop.
const char *const verticalBar9Style =
    "background-color: rgb(0, 0, 255);\n\nbackground-color:  qradialgradient(spread:repeat, "
    "cx:  .5,    cy:  .5,    radius: .1,     fx:0.5,     fy:0.5,      stop: 0 gold,      stop: "
    "1 black);\n\n\n\n";
// Both horizontal bars of a key row share one style.
const char *const horizontalBarStyles[5] = {
    nullptr,
    "background-color: rgb(0, 0, 255);\n\nbackground-color: qlineargradient(x1: 0, y1: 0,   x2: "
    "1,      y2: 0,  \nstop: 0 gold,      stop: 1 black);",
    "background-color: rgb(0, 0, 255);\n\nbackground-color: qlineargradient(x1: .8, y1: .8,   "
    "x2: 0,   y2: 0,  \nstop: 0 gold,      stop: 1 black);",
    "background-color: rgb(0, 0, 255);\n\nbackground-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1,\nstop: 0 gold,      stop: 1 black);",
    "background-color: rgb(0, 0, 255);\n\n background-color:  qradialgradient( cx:  .5,    cy:  "
    ".5,    radius: .5,     fx:0.5,     fy:0.5,  \n    \nstop: 0 gold,      stop: 1    black     "
    "     );",
};

// Opaque black, used by the blackCells covers and by every displayNone cover.
const QString coverStyle = QStringLiteral("background-color: rgb(0, 0, 0);");
// Given only to the spacebar's picture and caption layers.
const QString whiteTextStyle = QStringLiteral(" \ncolor: rgb(255, 255, 255);");
const QString pelmoraLabelStyle = QStringLiteral("background-color:   transparent;");
// The later background-color overrides the transparent one, so parked labels are filled.
const QString parkedPelmoraLabelStyle =
    QStringLiteral("background-color:   transparent;\n\n\n\nbackground-color: rgb(85, 0, 127);\n\n");
// Used for every pulse label except key 6.
const QString pulseStyle = QStringLiteral("background-color: transparent;");
// Key 6's pulse label alone gets rounded corners.
const QString pulse6Style =
    QStringLiteral("background-color: transparent;\n \n\nborder-radius: 20px;");

// Every layer of a key: a boxed label that follows the pointer, font family
// Calibri with the parent's size.
QLabel *keyLayer(QWidget *parent, const QString &name, const QRect &rect, Qt::Alignment alignment,
                 const QString &style = QString())
{
    // Unpacks rect for formkit::label and always asks for a Box frame shape.
    QLabel *l = label(parent, name, rect.x(), rect.y(), rect.width(), rect.height(), style,
                      QFrame::Box);
    // Mouse tracking makes Qt send move events even with no button held, so the layers report
    // hover.
    l->setMouseTracking(true);
    l->setAlignment(alignment);
    // No margin, so the alignment puts text right against the key's edge.
    l->setMargin(0);
    formkit::setFont(l, calibri);
    return l;
}

// Cells a..z, A..G, { and } sit 2 px higher than the rest.
int cellMargin(int n)
{
    // Example: n = 5 gives 4, n = 34 gives 2, n = 87 gives 4.
    return (n <= 33 || n == 87 || n == 88) ? 4 : 2;
}

QLabel *alphabetBarLabel(QWidget *parent, const QString &name, int x, int y, int margin,
                         const QString &style)
{
    // Every cell is cellSize square, so x and y are the only placement inputs.
    QLabel *l = label(parent, name, x, y, cellSize, cellSize, style, QFrame::Box);
    l->setMouseTracking(true);
    // Cells accept drops, unlike the key layers.
    l->setAcceptDrops(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    l->setMargin(margin);
    return l;
}

QString numbered(const char *family, int n, const char *suffix = "")
{
    // Builds object names such as numbered("r", 5, "bg") = "r5bg" or numbered("bg", 12) = "bg12".
    return QLatin1String(family) + QString::number(n) + QLatin1String(suffix);
}

} // namespace

// For a key in a row, x is firstX plus 62 per preceding key (54 px key and 8 px gap), so the third
// key of a row starting at 100 sits at 224. Keys found in no row fall back to specialKeys, and an
// unknown key yields an empty QRect, which gives any widget placed with it zero size.
QRect Ui_pelmoraKeyboard::keyRect(int key)
{
    for (const KeyRow &row : keyRows) {
        const int *end = row.keys + row.count;
        const int *at = std::find(row.keys, end, key);
        if (at != end) {
            // The backslash key is the one wider character key.
            const int width = key == 42 ? 72 : 54;
            // The key's index in its row is the pointer offset from row.keys.
            return QRect(row.firstX + 62 * int(at - row.keys), row.y, width, 54);
        }
    }
    for (const SpecialKey &s : specialKeys) {
        if (s.key == key)
            return QRect(s.x, s.y, s.w, s.h);
    }
    return QRect();
}

void Ui_pelmoraKeyboard::setupKeyboard(QWidget *centralWidget)
{
    // Alphabet Bar: each cell on its own black background.
    for (const CellRun &run : cellRuns) {
        // Each character gets two labels at the same spot: rbg[n] with a black background, then
        // r[n] on top of it.
        for (int i = 0; i < run.count; ++i) {
            const int n = run.firstCharacter + i;
            const int x = run.x + cellSize * i;
            rbg[n] = alphabetBarLabel(centralWidget, numbered("r", n, "bg"), x, run.y,
                                      cellMargin(n), QStringLiteral("background-color: black;"));
            formkit::setFont(rbg[n], calibri);

            // An empty style leaves r[n] unstyled; blackCells get the opaque cover, and character
            // 26 alone is made explicitly transparent.
            QString cellStyle;
            if (std::find(std::begin(blackCells), std::end(blackCells), n) != std::end(blackCells))
                cellStyle = coverStyle;
            else if (n == 26)
                cellStyle = QStringLiteral("background-color: transparent;");
            // Character 2 alone gets margin 3 instead of the usual cellMargin result.
            r[n] = alphabetBarLabel(centralWidget, numbered("r", n), x, run.y,
                                    n == 2 ? 3 : cellMargin(n), cellStyle);
            formkit::setFont(r[n], calibri, 14, false, false, 50);
        }
    }

    // Character keys: background, picture, both legends and the shield.
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k) {
        // Every layer of this key shares one rectangle, so each layer is placed only by its
        // alignment.
        const QRect rect = keyRect(k);
        const Qt::Alignment centre = Qt::AlignCenter;
        bg[k] = keyLayer(centralWidget, numbered("bg", k), rect, centre);
        img[k] = keyLayer(centralWidget, numbered("img", k), rect, centre);

        // r_2 is indexed by character number, not key number, so a key's two legends land in two
        // separate slots.
        const int lower = charmap::lowerCharacterOfKey(k);
        r_2[lower] = keyLayer(centralWidget, numbered("r", lower, "_2"), rect,
                              Qt::AlignRight | Qt::AlignBottom);
        // The legends of n and o name only the family; u is a size smaller.
        if (lower == 21)
            formkit::setFont(r_2[lower], calibri, 14, false, false, 50);
        else if (lower != 14 && lower != 15)
            formkit::setFont(r_2[lower], calibri, 16, false, false, 50);

        // Upper legends use the larger size, 16, on every key.
        const int upper = charmap::upperCharacterOfKey(k);
        r_2[upper] = keyLayer(centralWidget, numbered("r", upper, "_2"), rect,
                              Qt::AlignRight | Qt::AlignTop);
        formkit::setFont(r_2[upper], calibri, 16, false, false, 50);

        // The shields of F and J leave room for the home-row marks.
        Qt::Alignment shieldAlignment = Qt::AlignLeft | Qt::AlignTop;
        if (k == 6)
            shieldAlignment = Qt::AlignRight | Qt::AlignBottom;
        else if (k == 10)
            shieldAlignment = Qt::AlignLeft | Qt::AlignBottom;
        // The shield is created last of the key's layers, so it is drawn over the legends.
        shield[k] = keyLayer(centralWidget, numbered("shield", k), rect, shieldAlignment);
    }

    // Special keys: background, picture and one caption.
    for (const SpecialKey &s : specialKeys) {
        const QRect rect(s.x, s.y, s.w, s.h);
        // The object name suffix comes from charmap, so these widgets are named after the key
        // rather than numbered.
        const QString name = charmap::specialKeyName(s.key);
        const bool space = s.key == charmap::Spacebar;
        this->*s.bg = keyLayer(centralWidget, QLatin1String("bg") + name, rect, Qt::AlignCenter);
        this->*s.img = keyLayer(centralWidget, QLatin1String("img") + name, rect, Qt::AlignCenter,
                                space ? whiteTextStyle : QString());
        this->*s.caption = keyLayer(centralWidget, QLatin1String("label") + name, rect,
                                    Qt::AlignCenter, space ? whiteTextStyle : QString());
    }

    // Home-row marks on F and J, and the blank label on Z.
    underScoreLeft = keyLayer(centralWidget, QStringLiteral("underScoreLeft"), keyRect(6),
                              Qt::AlignRight | Qt::AlignBottom);
    // Placed on key 10's rectangle, mirroring underScoreLeft on key 6.
    underScoreRight = keyLayer(centralWidget, QStringLiteral("underScoreRight"), keyRect(10),
                               Qt::AlignLeft | Qt::AlignBottom);
    // Key 26's rectangle, aligned to the upper left.
    r52_3 = keyLayer(centralWidget, QStringLiteral("r52_3"), keyRect(26),
                     Qt::AlignLeft | Qt::AlignTop);

    // Covers for the legend display mode None; the backslash key's reaches
    // 2 px past its key.
    for (int k = 1; k <= charmap::KeyCount; ++k) {
        // keyRect covers both character and special keys, so every key up to KeyCount gets a
        // cover.
        QRect rect = keyRect(k);
        if (k == 42)
            rect.setWidth(74);
        // Covers are created after the key layers, so they are drawn over them.
        displayNone[k] = keyLayer(centralWidget, numbered("displayNone", k), rect,
                                  Qt::AlignCenter, coverStyle);
    }

    // Pulse labels, 96x96 behind their keys.
    for (const PulseRow &row : pulseRows) {
        // Only the first count pairs of each row are read.
        for (int i = 0; i < row.count; ++i) {
            const int k = row.keyX[i][0];
            // The rectangle is built from the table, not from keyRect, so pulse labels are not
            // tied to their key's position.
            pulsate[k] = keyLayer(centralWidget, numbered("pulsate", k),
                                  QRect(row.keyX[i][1], row.y, pulseSize, pulseSize),
                                  Qt::AlignCenter, k == 6 ? pulse6Style : pulseStyle);
        }
    }

    // Pelmora row: the layout's character in the upper left of each key.
    for (int k = 1; k <= charmap::CharacterKeyCount; ++k) {
        // Transparent, so the key's other layers show around the character.
        u[k] = keyLayer(centralWidget, numbered("u", k), keyRect(k), Qt::AlignLeft | Qt::AlignTop,
                        pelmoraLabelStyle);
    }
    for (const ParkedPelmoraLabel &p : parkedPelmoraLabels) {
        // Created after the loop above, so for any key in both, this parked label is the one left
        // in u.
        u[p.key] = keyLayer(centralWidget, numbered("u", p.key), QRect(p.x, p.y, p.w, p.h),
                            Qt::AlignCenter, parkedPelmoraLabelStyle);
    }

    // Guide bars across the whole window.
    for (int i = 1; i <= 29; ++i) {
        // Each bar is 5 px wide and 695 px tall from the top of the window; index 0 of
        // verticalBarX is never read.
        v[i] = label(centralWidget, numbered("v", i), verticalBarX[i], 0, 5, 695,
                     QLatin1String(i == 9 ? verticalBar9Style : verticalBarStyle));
    }
    for (int i = 1; i <= 4; ++i) {
        // Index 0 of horizontalBarStyles is null and is never read, because i starts at 1.
        const QString style = QLatin1String(horizontalBarStyles[i]);
        // Both bars of a row span 1211 px from the left edge and share the row's style.
        h[i] = label(centralWidget, numbered("h", i), 0, horizontalBarY[i], 1211, 5, style);
        h_2[i] = label(centralWidget, numbered("h", i, "_2"), 0, horizontalBar2Y[i], 1211, 5,
                       style);
    }
}
