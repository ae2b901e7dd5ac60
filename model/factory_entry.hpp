// The keyboard's factory entry for a key button: what its position of the key matrix holds
// until something else is assigned.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/device_key_entry.hpp"
#include "model/key_code.hpp"
#include "model/key_positions.hpp"
#include "model/key_table.hpp"
#include "model/modifier_keys.hpp"

namespace model {

// 02 01 <bit> for a modifier, 02 02 <HID keyboard usage> for any other key button; all zero for
// codes no key button shows.
constexpr DeviceKeyEntry FactoryEntryOf(KeyCode code) {
  bool isKeyButton = std::ranges::any_of(
      KeyPositionTable, [code](const KeyPosition& position) { return position.Code == code; });
  if (code == kNoKey || !isKeyButton) return {};
  if (uint8_t bit = KeyCodeToModifierBit(code)) return {kEntryKeyboard, kKeyboardModifier, bit};
  return {kEntryKeyboard, kKeyboardUsage, KeyRowOf(code).DeviceUsage};
}

}  // namespace model
