// The keyboard's factory entry for a key button: what its position of the key matrix holds
// until something else is assigned.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/key_code.hpp"
#include "model/key_positions.hpp"
#include "model/key_table.hpp"
#include "model/modifier_keys.hpp"

namespace model {

// Entry bytes: type 2 is a keyboard key, given either as a modifier bit or as a usage.
inline constexpr uint8_t kEntryTypeKey = 0x02;
inline constexpr uint8_t kKeyEntryModifier = 0x01;
inline constexpr uint8_t kKeyEntryUsage = 0x02;

// 02 01 <bit> for a modifier, 02 02 <HID keyboard usage> for any other key button; all zero for
// codes no key button shows.
constexpr std::array<uint8_t, 3> FactoryEntryOf(KeyCode code) {
  bool isKeyButton = std::ranges::any_of(
      KeyPositionTable, [code](const KeyPosition& position) { return position.Code == code; });
  if (code == kNoKey || !isKeyButton) return {};
  if (uint8_t bit = KeyCodeToModifierBit(code)) return {kEntryTypeKey, kKeyEntryModifier, bit};
  return {kEntryTypeKey, kKeyEntryUsage, KeyRowOf(code).DeviceUsage};
}

}  // namespace model
