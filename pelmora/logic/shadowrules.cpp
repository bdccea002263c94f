/*
 * Places each key number in its keyboard row and turns the shadow panel's slider position and
 * corner radios into pixel offsets. The row tables feed placeInRow and placeOfKey. keyRow and
 * isAlternateKey use these to sort key backgrounds into the odd and even groups and to find their
 * alternate keys. checkedCorner gives the corner that cornerOffset and the two tricks offsets
 * take.
 */
#include "logic/shadowrules.h"

namespace shadowrules {

namespace {

// The rows of the keyboard from left to right; the key-map sample key is not
// a key and is handled by the window.
constexpr int numberRow[] = {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 48};
constexpr int topRow[] = {49, 17, 23, 5, 18, 20, 25, 21, 9, 15, 16, 40, 41, 42};
constexpr int homeRow[] = {50, 1, 19, 4, 6, 7, 8, 10, 11, 12, 43, 44, 51};
constexpr int bottomRow[] = {52, 26, 24, 3, 22, 2, 14, 13, 45, 46, 47, 53};
constexpr int spaceRow[] = {54};

template <std::size_t N>
int placeInRow(const int (&row)[N], int key)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (row[i] == key)
            return int(i);
    }
    return -1;
}

// The place of a key counted from 0 at its row's left edge.
int placeOfKey(int key)
{
    // The rows are searched in order and the first hit wins; a key in no row gives -1.
    for (int place : {placeInRow(numberRow, key), placeInRow(topRow, key), placeInRow(homeRow, key),
                      placeInRow(bottomRow, key), placeInRow(spaceRow, key)}) {
        if (place >= 0)
            return place;
    }
    return -1;
}

} // namespace

int distance(int base, int position, int previous)
{
    // Base 2 at position 3 gives 5; position -1 or 5 returns previous unchanged.
    if (position >= 0 && position <= 4)
        return base + position;
    return previous;
}

int checkedCorner(const std::array<bool, 4> &checkedInTestOrder)
{
    int corner = -1;
    // All four are scanned without stopping, so the last checked radio in test order is the
    // result.
    for (int c = 0; c < 4; ++c) {
        if (checkedInTestOrder[c])
            corner = c;
    }
    return corner;
}

Offset cornerOffset(int corner, int d)
{
    switch (corner) {
    case TopRight: return {d, -d};
    case TopLeft: return {-d, -d};
    case BottomRight: return {d, d};
    // Covers BottomLeft and also -1 or any other value, so no checked corner still gives a
    // bottom-left offset.
    default: return {-d, d};
    }
}

Offset tricks1Offset(int corner, int d)
{
    const Offset o = cornerOffset(corner, d);
    // TopRight at d 3: {3, -3} becomes {-3, -3}.
    return {-o.dx, o.dy};
}

Offset tricks2Offset(int corner, int d)
{
    switch (corner) {
    case TopRight: return {d, d};
    case TopLeft: return {-d, d};
    case BottomRight: return {-d, -d};
    default: return {d, -d};
    }
}

KeyRow keyRow(int key)
{
    if (placeInRow(topRow, key) >= 0 || placeInRow(bottomRow, key) >= 0)
        return KeyRow::Even;
    // Any key outside the top and bottom rows, an unknown one included, counts as Odd.
    return KeyRow::Odd;
}

bool isAlternateKey(int key)
{
    const int place = placeOfKey(key);
    // Even places 0, 2, ... are the first, third, ... keys. Key 49 (place 0 of the top row) is
    // alternate and key 17 (place 1) is not. A key in no row is never alternate.
    return place >= 0 && place % 2 == 0;
}

} // namespace shadowrules
