// The key buttons in rings around the middle of the keyboard, the shape of the wave that runs
// outwards or inwards.
#pragma once

#include <array>
#include <cstdint>

#include "model/preview/preview_keys.hpp"

namespace model {

inline constexpr int kRingGroups = 12;

struct RingKey {
  uint8_t group = 0;
  PreviewKey key;
};

// Group 0 is O and group 1 the six keys around it. Groups 2 to 9 take the other keys by their
// distance from O on the keyboard picture, in key widths rounded; the keys 9 or more widths
// away that are not in the two outermost groups join group 9. Every key button once.
// clang-format off
inline constexpr std::array<RingKey, kKeyPositionCount> RingTable = {{
    {0, Key("O")},
    {1, Key("9")}, {1, Key("I")}, {1, Key("K")}, {1, Key("L")}, {1, Key("P")}, {1, Key("0")},
    {2, Key("F7")}, {2, Key("F8")}, {2, Key("8")}, {2, Key("-")}, {2, Key("U")}, {2, Key("[")},
    {2, Key("J")}, {2, Key(";")}, {2, Key("'")}, {2, Key("M")}, {2, Key(",")}, {2, Key(".")},
    {3, Key("F6")}, {3, Key("F9")}, {3, Key("F10")}, {3, Key("7")}, {3, Key("=")}, {3, Key("Y")},
    {3, Key("]")}, {3, Key("H")}, {3, Key("\\")}, {3, Key("N")}, {3, Key("/")}, {3, Key("K56")},
    {3, Key("Right Alt")}, {3, Key("Right Win")},
    {4, Key("F5")}, {4, Key("F11")}, {4, Key("6")}, {4, Key("Backspace")}, {4, Key("T")},
    {4, Key("Enter")}, {4, Key("G")}, {4, Key("B")}, {4, Key("Space")},
    {5, Key("F4")}, {5, Key("F12")}, {5, Key("5")}, {5, Key("R")}, {5, Key("F")}, {5, Key("V")},
    {5, Key("App")}, {5, Key("Right Ctrl")},
    {6, Key("F3")}, {6, Key("Print Screen")}, {6, Key("4")}, {6, Key("Insert")}, {6, Key("E")},
    {6, Key("Delete")}, {6, Key("D")}, {6, Key("C")}, {6, Key("←")},
    {7, Key("F2")}, {7, Key("Scroll Lock")}, {7, Key("3")}, {7, Key("Home")}, {7, Key("W")},
    {7, Key("End")}, {7, Key("S")}, {7, Key("X")}, {7, Key("↑")}, {7, Key("↓")},
    {8, Key("F1")}, {8, Key("Pause")}, {8, Key("2")}, {8, Key("Page Up")}, {8, Key("Q")},
    {8, Key("Page Down")}, {8, Key("A")}, {8, Key("K45")}, {8, Key("Z")}, {8, Key("Alt")},
    {8, Key("→")},
    {9, Key("1")}, {9, Key("Num Lock")}, {9, Key("Num /")}, {9, Key("Tab")}, {9, Key("Num 7")},
    {9, Key("Num 8")}, {9, Key("Caps Lock")}, {9, Key("Num 4")}, {9, Key("Num 5")},
    {9, Key("Shift")}, {9, Key("Num 1")}, {9, Key("Num 2")}, {9, Key("Win")}, {9, Key("Num 0")},
    {10, Key("Esc")}, {10, Key("`")}, {10, Key("Ctrl")}, {10, Key("Num .")}, {10, Key("Num 3")},
    {10, Key("Num 6")}, {10, Key("Num 9")}, {10, Key("Num *")}, {10, Key("Right Shift")},
    {11, Key("Num Enter")}, {11, Key("Num +")}, {11, Key("Num -")},
}};
// clang-format on
static_assert(RingTable.size() == 106);

}  // namespace model
