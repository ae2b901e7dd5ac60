/*
 * Finds a control's light by trying the key buttons first, then the G buttons, then Fn.
 */
#include "model/key_positions.hpp"

#include <algorithm>

namespace model {

std::optional<std::size_t> PositionOfControl(int controlId) {
  for (std::size_t i = 0; i < KeyPositionTable.size(); ++i) {
    if (KeyPositionTable[i].ControlId == controlId) return i;
  }
  return std::nullopt;
}

uint8_t LedOfControl(int controlId) {
  if (std::optional<std::size_t> position = PositionOfControl(controlId)) {
    return KeyPositionTable[*position].Led;
  }
  if (std::ranges::find(GKeyButtonControls, controlId) != GKeyButtonControls.end()) {
    return kGKeyLed;
  }
  // 0 is also the light of Esc (control 1022), so the result alone cannot reveal an unknown
  // control.
  return controlId == kFnButtonControl ? kFnLed : 0;
}

}  // namespace model
