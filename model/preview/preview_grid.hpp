// The keyboard picture as a grid of 23 columns by 6 rows, the shape the preview's effects move
// across. A key over two cells is coloured once per cell; Right Win has no cell.
#pragma once

#include <array>
#include <optional>

#include "model/preview/preview_keys.hpp"

namespace model {

inline constexpr int kGridColumns = 23;
inline constexpr int kGridRows = 6;

using GridRow = std::array<PreviewKey, kGridColumns>;

// Most rows start in column 1; the function row leaves two columns free and the bottom letter
// row, one key longer, starts in column 0. The editing keys take columns 16 to 18 and the
// keypad 19 to 22.
// clang-format off
inline constexpr std::array<GridRow, kGridRows> PreviewGrid = {{
    {kGap, kGap, Key("Esc"), Key("F1"), Key("F2"), Key("F3"), Key("F4"), kGap,
     Key("F5"), Key("F6"), Key("F7"), Key("F8"), Key("F9"), Key("F10"), Key("F11"), Key("F12"),
     Key("Print Screen"), Key("Scroll Lock"), Key("Pause"), kGap, kGap, kGap, kGap},
    {kGap, Key("`"), Key("1"), Key("2"), Key("3"), Key("4"), Key("5"), Key("6"), Key("7"),
     Key("8"), Key("9"), Key("0"), Key("-"), Key("="), Key("Backspace"), Key("Backspace"),
     Key("Insert"), Key("Home"), Key("Page Up"),
     Key("Num Lock"), Key("Num /"), Key("Num *"), Key("Num -")},
    {kGap, Key("Tab"), Key("Q"), Key("W"), Key("E"), Key("R"), Key("T"), Key("Y"), Key("U"),
     Key("I"), Key("O"), Key("P"), Key("["), Key("]"), Key("Enter"), Key("Enter"),
     Key("Delete"), Key("End"), Key("Page Down"),
     Key("Num 7"), Key("Num 8"), Key("Num 9"), kGap},
    {kGap, Key("Caps Lock"), Key("A"), Key("S"), Key("D"), Key("F"), Key("G"), Key("H"),
     Key("J"), Key("K"), Key("L"), Key(";"), Key("'"), Key("\\"), kGap, kGap,
     kGap, kGap, kGap,
     Key("Num 4"), Key("Num 5"), Key("Num 6"), Key("Num +")},
    {Key("Shift"), Key("K45"), Key("Z"), Key("X"), Key("C"), Key("V"), Key("B"), Key("N"),
     Key("M"), Key(","), Key("."), Key("/"), Key("K56"), Key("Right Shift"), Key("Right Shift"),
     kGap, kGap, Key("↑"), kGap,
     Key("Num 1"), Key("Num 2"), Key("Num 3"), Key("Num Enter")},
    {kGap, Key("Ctrl"), Key("Win"), Key("Alt"), kGap, kGap, Key("Space"), Key("Right Alt"),
     Key("Right Alt"), Key("Fn"), Key("App"), Key("Right Ctrl"), Key("Right Ctrl"), kGap, kGap,
     kGap, Key("←"), Key("↓"), Key("→"),
     Key("Num 0"), Key("Num 0"), Key("Num ."), kGap},
}};
// clang-format on

struct GridCell {
  int column = 0;
  int row = 0;
};

// The first cell of a key, row by row.
constexpr std::optional<GridCell> GridCellOf(PreviewKey key) {
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      if (PreviewGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == key) {
        return GridCell{column, row};
      }
    }
  }
  return std::nullopt;
}

}  // namespace model
