// Where the keys of the keyboard picture sit, with their legends and lights.
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "model/key_code.hpp"
#include "model/key_positions.hpp"

namespace skingen {

// One key button of the keyboard picture.
struct KeyCapSpec {
  model::KeyCode code;  // the layout key is "KEY_" and its key-table row
  uint8_t led;          // the key's light, as the key table gives it
  const char* legend;
  const char* shifted;  // second legend above the main one, or ""
  int quarter;          // left edge in quarter key units from the main block's left edge
  int row;              // 0 the function row, 1 to 5 the rows below
  int widthQuarters;
  int heightRows;
};

// The key buttons of the key table, each where the picture places it.
const std::vector<KeyCapSpec>& KeyCaps();

// "KEY_%03X" of the key's row.
QString KeyLayoutName(model::KeyCode code);

// Pixel geometry of the keyboard picture inside the main window.
struct KeyboardGeometry {
  static constexpr int kQuarter = 11;  // pixels per quarter key
  static constexpr int kPitch = 4 * kQuarter;
  static constexpr int kGap = 4;  // between two caps
  static constexpr int kFunctionRowGap = 12;

  int originX;  // the main block's left edge
  int originY;  // the function row's top edge

  QRect Cap(int quarter, int row, int widthQuarters = 4, int heightRows = 1) const;
  QRect Cap(const KeyCapSpec& key) const {
    return Cap(key.quarter, key.row, key.widthQuarters, key.heightRows);
  }
  int RowTop(int row) const;
  // The flip zone: F1 to F4 and, over them, D1 to D6.
  QRect FlipZone() const;
  QRect FlipKey(int index) const;  // F1..F4 as contiguous slices of the zone
  QRect DKey(int index) const;     // D1..D6 as contiguous slices of the zone
  QRect GKey(int index) const;     // G1..G9
  QRect GCluster() const;          // the plate under the G keys
  QRect Fn() const;
  int LeftEdge() const;   // leftmost cap pixel
  int RightEdge() const;  // one past the rightmost cap pixel
  int BottomEdge() const;
};

// F1 to F4: their position in KeyCaps is replaced by the flip zone's slices.
bool IsFlipKey(model::KeyCode code);

}  // namespace skingen
