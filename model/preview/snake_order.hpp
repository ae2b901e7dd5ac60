// The key buttons in one spiral line, the path of the effects that run key by key, and the
// order in which twinkle picks its keys along it.
#pragma once

#include <array>
#include <cstdint>

#include "model/preview/preview_keys.hpp"

namespace model {

// Round the outside from Pause leftwards, down the left edge, along the bottom and up the
// keypad's right edge; then inwards ring by ring, ending with keypad 4 and 5. Every key button
// once.
// clang-format off
inline constexpr std::array<PreviewKey, kKeyPositionCount> SnakeOrder = {
    // The function row, right to left.
    Key("Pause"), Key("Scroll Lock"), Key("Print Screen"), Key("F12"), Key("F11"), Key("F10"),
    Key("F9"), Key("F8"), Key("F7"), Key("F6"), Key("F5"), Key("F4"), Key("F3"), Key("F2"),
    Key("F1"), Key("Esc"),
    // The left edge, downwards.
    Key("`"), Key("Tab"), Key("Caps Lock"), Key("Shift"), Key("Ctrl"),
    // The bottom row, left to right.
    Key("Win"), Key("Alt"), Key("Space"), Key("Right Alt"), Key("Right Win"), Key("App"),
    Key("Right Ctrl"), Key("←"), Key("↓"), Key("→"), Key("Num 0"), Key("Num ."),
    // Up the keypad's right edge and along its top.
    Key("Num Enter"), Key("Num +"), Key("Num -"), Key("Num *"), Key("Num /"), Key("Num Lock"),
    // Second ring: the number row leftwards, down, the bottom letter row rightwards, up.
    Key("Page Up"), Key("Home"), Key("Insert"), Key("Backspace"), Key("="), Key("-"), Key("0"),
    Key("9"), Key("8"), Key("7"), Key("6"), Key("5"), Key("4"), Key("3"), Key("2"), Key("1"),
    Key("Q"), Key("A"), Key("K45"),
    Key("Z"), Key("X"), Key("C"), Key("V"), Key("B"), Key("N"), Key("M"), Key(","), Key("."),
    Key("/"), Key("K56"), Key("Right Shift"), Key("↑"), Key("Num 1"), Key("Num 2"), Key("Num 3"),
    Key("Num 6"), Key("Num 9"),
    // Third ring: the top letter row leftwards, down, the home row rightwards.
    Key("Num 8"), Key("Num 7"), Key("Page Down"), Key("End"), Key("Delete"), Key("Enter"),
    Key("]"), Key("["), Key("P"), Key("O"), Key("I"), Key("U"), Key("Y"), Key("T"), Key("R"),
    Key("E"), Key("W"),
    Key("S"),
    Key("D"), Key("F"), Key("G"), Key("H"), Key("J"), Key("K"), Key("L"), Key(";"), Key("'"),
    Key("\\"), Key("Num 4"), Key("Num 5"),
};
// clang-format on
static_assert(SnakeOrder.size() == 106);

// Positions in SnakeOrder that twinkle lights in turn: the numbers 0 to 103 in a fixed scatter,
// then 0 twice. The last two keys of the spiral never twinkle.
// clang-format off
inline constexpr std::array<uint8_t, kKeyPositionCount> TwinkleOrder = {
    88, 24, 101, 57, 16, 69, 35, 34, 36, 51, 41, 1, 67, 102, 52, 99, 27, 75, 81, 62, 95, 68, 61,
    80, 83, 50, 21, 13, 63, 66, 74, 6, 96, 58, 45, 48, 15, 93, 79, 26, 19, 91, 5, 42, 65, 46, 33,
    77, 98, 94, 23, 18, 100, 59, 73, 53, 56, 71, 43, 22, 12, 78, 9, 54, 31, 20, 89, 76, 72, 60,
    0, 39, 32, 29, 3, 86, 14, 84, 49, 2, 87, 30, 55, 37, 90, 64, 44, 4, 97, 11, 10, 25, 8, 92,
    28, 7, 38, 70, 17, 82, 85, 103, 40, 47,
    0, 0,
};
// clang-format on
static_assert(TwinkleOrder.size() == SnakeOrder.size());

}  // namespace model
