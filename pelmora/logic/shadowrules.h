#ifndef SHADOWRULES_H
#define SHADOWRULES_H

// The arithmetic of the drop-shadow groups, without widgets: the distance a
// slider position gives, the offset a corner gives, the offsets of the
// alternate keys of the two key-background groups, and which key belongs to
// which of those groups.

#include <array>

namespace shadowrules {

// The thirteen shadow groups, in the order the presets and the clearing run
// them.
enum class Group {
    UpperAbc,   // upper-bank Alphabet Bar characters
    LowerAbc,   // lower-bank Alphabet Bar characters
    UpperKey,   // upper key legends
    LowerKey,   // lower key legends and special-key captions
    Pelmora,    // the Pelmora row
    UpperAbcBg, // upper-bank Alphabet Bar cell backgrounds
    LowerAbcBg, // lower-bank Alphabet Bar cell backgrounds
    OddKeys,    // key backgrounds of the number, home and space-bar rows
    EvenKeys,   // key backgrounds of the top and bottom letter rows
    TargetText, // target field and its caption
    TargetBg,   // target field background and its caption's background
    EntryText,  // entry field and its caption
    EntryBg     // entry field background and its caption's background
};
constexpr int GroupCount = 13;

// The corners in the order the radios are tested.
enum Corner { TopRight, TopLeft, BottomRight, BottomLeft };

struct Offset
{
    int dx = 0;
    int dy = 0;
    bool operator==(const Offset &o) const { return dx == o.dx && dy == o.dy; }
};

// The distance of slider position 0..4: base + position. Any other position
// keeps the previous distance.
int distance(int base, int position, int previous);

// The checked corner of four radios given in the test order; a later checked
// radio overrides an earlier one. -1 when none is checked.
int checkedCorner(const std::array<bool, 4> &checkedInTestOrder);

// The shadow offset of a corner at distance d (y grows downwards).
Offset cornerOffset(int corner, int d);
// The alternate keys' offsets of the key-background groups: tricks 1 mirrors
// the shadow horizontally; tricks 2 flips dy for the top corners but both
// components for the bottom corners.
Offset tricks1Offset(int corner, int d);
Offset tricks2Offset(int corner, int d);

// Key backgrounds (key numbers 1..54) by group. Counting each row's keys from
// its left edge, the first, third, ... are the alternate keys.
enum class KeyRow { Odd, Even };
KeyRow keyRow(int key);
bool isAlternateKey(int key);

} // namespace shadowrules

#endif
