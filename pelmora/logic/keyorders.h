#ifndef KEYORDERS_H
#define KEYORDERS_H

// The orders in which the key effects walk the on-screen keyboard, as data.
//
// The keyboard is a grid of 4 rows (number, top, home, bottom) by 14 columns.
// Column c holds the (c+1)-th key of each row counted within the row, so most
// columns run slantwise down the staggered rows; the space bar stands alone
// below column 3. Key numbers as in charmap: 1..47 character keys, 48..54 the
// special keys.

#include <array>
#include <vector>

namespace keyorders {

constexpr int RowCount = 4;
constexpr int ColumnCount = 14;
constexpr int SpaceBarColumn = 3;

// Row by row, left to right; 0 where a row is shorter.
constexpr std::array<std::array<int, ColumnCount>, RowCount> keyGrid = {{
    {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 48},
    {49, 17, 23, 5, 18, 20, 25, 21, 9, 15, 16, 40, 41, 42},
    {50, 1, 19, 4, 6, 7, 8, 10, 11, 12, 43, 44, 51, 0},
    {52, 26, 24, 3, 22, 2, 14, 13, 45, 46, 47, 53, 0, 0},
}};

// The keys of column c (0..13), number row first, then the space bar in its
// column. Empty outside the grid.
std::vector<int> column(int c);

// The character keys first..last (a key group) column by column, from the
// left or from the right, each column top down or bottom up.
std::vector<int> columnOrder(int firstKey, int lastKey, bool fromLeft, bool topDown);

// The 47 character keys from the left end of the keyboard to the right, one
// slanted line after another.
constexpr std::array<int, 47> slantedOrder = {
    27, 28, 17, 1,  26, 29, 23, 19, 24, 5,  4,  30, 3,  18, 6,  31,
    22, 20, 7,  32, 2,  25, 8,  33, 14, 21, 10, 34, 13, 9,  11, 35,
    45, 15, 12, 36, 46, 16, 43, 37, 47, 40, 44, 38, 41, 42, 39};

// The drop-shadow setting a key background takes back after a fade.
// Character keys: Odd for the number and home rows, Even for the top and
// bottom rows, as the key-background shadow options group them. Special keys:
// BackSpace Odd, the other six Even (also CapsLock, Enter and the space bar,
// which the shadow options count as Odd).
enum class RowGroup { Odd, Even };
RowGroup shadowRestoreGroup(int key);

// Every second character key of a row: the 1st, 3rd, ... of the number row,
// the 2nd, 4th, ... of the others, that is the character keys in the even
// columns. Their background takes its group's tricks offset. Special keys are
// never tricks keys.
bool isTricksKey(int key);

} // namespace keyorders

#endif
