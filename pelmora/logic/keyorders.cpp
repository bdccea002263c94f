/*
 * Answers key-walk questions from the grid in keyorders.h. place() finds a key's row and column by
 * scanning the grid, and the public functions read their columns, rows and groups from it.
 */
#include "logic/keyorders.h"

namespace keyorders {

namespace {

constexpr int BackSpace = 48;
constexpr int Spacebar = 54;

// Row and column of a key in the grid; false for a key not in it (the space bar).
bool place(int key, int &row, int &col)
{
    // Scans row by row and returns the first match.
    for (int r = 0; r < RowCount; ++r) {
        for (int c = 0; c < ColumnCount; ++c) {
            if (keyGrid[r][c] == key) {
                row = r;
                col = c;
                return true;
            }
        }
    }
    return false;
}

} // namespace

std::vector<int> column(int c)
{
    std::vector<int> keys;
    if (c < 0 || c >= ColumnCount)
        return keys;
    for (int r = 0; r < RowCount; ++r) {
        if (keyGrid[r][c] != 0)
            keys.push_back(keyGrid[r][c]);
    }
    if (c == SpaceBarColumn)
        keys.push_back(Spacebar);
    return keys;
}

std::vector<int> columnOrder(int firstKey, int lastKey, bool fromLeft, bool topDown)
{
    std::vector<int> keys;
    for (int i = 0; i < ColumnCount; ++i) {
        const int c = fromLeft ? i : ColumnCount - 1 - i;
        for (int j = 0; j < RowCount; ++j) {
            const int key = keyGrid[topDown ? j : RowCount - 1 - j][c];
            // Whatever the bounds are, key <= 47 keeps the special keys out.
            if (key >= firstKey && key <= lastKey && key <= 47)
                keys.push_back(key);
        }
    }
    return keys;
}

RowGroup shadowRestoreGroup(int key)
{
    if (key > 47)
        return key == BackSpace ? RowGroup::Odd : RowGroup::Even;
    int row = 0;
    int col = 0;
    // A key not found leaves row at 0, so it counts as Odd.
    place(key, row, col);
    return row == 0 || row == 2 ? RowGroup::Odd : RowGroup::Even;
}

bool isTricksKey(int key)
{
    int row = 0;
    int col = 0;
    if (key < 1 || key > 47 || !place(key, row, col))
        return false;
    // Key 28, in column 1, is not a tricks key; key 29, in column 2, is.
    return col % 2 == 0;
}

} // namespace keyorders
