// The script of the scripted sweep (mode 14): rows of keys lit one row per step from the
// corners inwards, then pairs of keys lit in turn round the middle.
#pragma once

#include <array>

#include "model/preview/preview_keys.hpp"

namespace model {

inline constexpr int kSweepRowCount = 20;
inline constexpr int kSweepRowWidth = 6;
inline constexpr int kSweepPairCount = 16;

using SweepRow = std::array<PreviewKey, kSweepRowWidth>;
using SweepPair = std::array<PreviewKey, 2>;

// Some rows name a key twice: it is lit twice.
// clang-format off
inline constexpr std::array<SweepRow, kSweepRowCount> SweepRows = {{
    {Key("Esc"), Key("Num Enter")},
    {Key("F1"), Key("Num .")},
    {Key("F2"), Key("Num 0")},
    {Key("F3"), Key("→"), Key("`"), Key("Num Enter")},
    {Key("F4"), Key("↓"), Key("1"), Key("Num 3")},
    {Key("F5"), Key("←"), Key("2"), Key("Num 2")},
    {Key("F6"), Key("Right Ctrl"), Key("3"), Key("Num 1"), Key("Tab"), Key("Num +")},
    {Key("F7"), Key("App"), Key("4"), Key("↑"), Key("Q"), Key("Num 6")},
    {Key("F8"), Key("Fn"), Key("5"), Key("Right Shift"), Key("W"), Key("Num 5")},
    {Key("F9"), Key("Right Alt"), Key("6"), Key("K56"), Key("E"), Key("Num 4")},
    {Key("="), Key(","), Key("7"), Key("/"), Key("R")},
    {Key("]"), Key("K"), Key("8"), Key("."), Key("T"), Key("\\")},
    {Key("'"), Key("I"), Key("9"), Key(","), Key("Y"), Key("Enter")},
    {Key("/"), Key("9"), Key("0"), Key("K"), Key("U"), Key("'")},
    {Key("."), Key("0"), Key("P"), Key("I"), Key("I"), Key(";")},
    {Key(","), Key("-"), Key("L"), Key("9"), Key("O"), Key("L")},
    {Key("K"), Key("="), Key("K"), Key("0"), Key("P"), Key("K")},
    {Key("I"), Key("]"), Key("I"), Key("P"), Key("[")},
    {Key("9"), Key("'"), Key("L")},
    {Key("0"), Key("/")},
}};

inline constexpr std::array<SweepPair, kSweepPairCount> SweepPairs = {{
    {Key("9"), Key("/")}, {Key("0"), Key(".")}, {Key("-"), Key(",")}, {Key("="), Key("K")},
    {Key("]"), Key("I")}, {Key("'"), Key("9")}, {Key("/"), Key("0")}, {Key("."), Key("-")},
    {Key(","), Key("=")}, {Key("K"), Key("]")}, {Key("I"), Key("'")}, {Key("O"), Key(";")},
    {Key("P"), Key("L")}, {Key("["), Key("O")}, {Key(";"), Key("P")}, {Key("L"), Key("[")},
}};
// clang-format on

// Where the ripple of the third stage starts, and the keys whose fading ends a stage.
inline constexpr PreviewKey kRippleKey = Key("P");
inline constexpr PreviewKey kPairsEndKey = Key("L");
inline constexpr PreviewKey kRippleEndKey = Key("Ctrl");

}  // namespace model
