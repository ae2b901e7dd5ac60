// The eight modifier keys and their bits in a HID modifier byte.
#pragma once

#include <array>
#include <cstdint>

#include "model/key_code.hpp"

namespace model {

// Bit n of a modifier byte is the key at index n.
inline constexpr std::array<KeyCode, 8> kModifierKeys = {
    kKeyCtrl,      kKeyShift,      kKeyAlt,      kKeyWin,
    kKeyRightCtrl, kKeyRightShift, kKeyRightAlt, kKeyRightWin,
};

// The key of the lowest set bit of a modifier byte; 0 for a zero byte.
constexpr KeyCode ModifierToKeyCode(uint8_t modifiers) {
  for (int bit = 0; bit < 8; ++bit) {
    if (modifiers & (1u << bit)) return kModifierKeys[bit];
  }
  return kNoKey;
}

// The modifier-byte bit (0x01 to 0x80) of a modifier key; 0 for any other key.
constexpr uint8_t KeyCodeToModifierBit(KeyCode code) {
  for (int bit = 0; bit < 8; ++bit) {
    if (kModifierKeys[bit] == code) return static_cast<uint8_t>(1u << bit);
  }
  return 0;
}

}  // namespace model
