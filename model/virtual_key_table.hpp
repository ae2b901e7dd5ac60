// From a Windows virtual key to the key table row of the key that produces it.
#pragma once

#include <array>
#include <cstdint>

#include "model/key_table.hpp"

namespace model {

// Virtual keys the table, key capture and recording treat specially.
inline constexpr uint8_t kVkLButton = 0x01;
inline constexpr uint8_t kVkRButton = 0x02;
inline constexpr uint8_t kVkMButton = 0x04;
inline constexpr uint8_t kVkShift = 0x10;
inline constexpr uint8_t kVkControl = 0x11;
inline constexpr uint8_t kVkMenu = 0x12;
inline constexpr uint8_t kVkSnapshot = 0x2C;
inline constexpr uint8_t kVkLWin = 0x5B;
inline constexpr uint8_t kVkRWin = 0x5C;
inline constexpr uint8_t kVkApps = 0x5D;
// The private numbers of the function pseudo keys.
inline constexpr uint8_t kFirstPrivateVk = 0x88;  // Pan Left to Zoom+, 0x88 to 0x8C
inline constexpr uint8_t kLastPrivateVk = 0x8C;
inline constexpr uint8_t kFirstPrivateOfficeVk = 0x97;  // Copy to Calendar, 0x97 to 0x9F
inline constexpr uint8_t kLastPrivateOfficeVk = 0x9F;

namespace virtual_key_rows {

constexpr std::array<uint8_t, 256> Build() {
  std::array<uint8_t, 256> table{};
  // Walked backwards, so the first row in row order that carries a virtual key wins.
  for (int row = kKeyTableRows - 1; row > 0; --row) {
    uint8_t vk = KeyTable[row].VirtualKey;
    if (vk != 0) table[vk] = static_cast<uint8_t>(row);
  }
  // The generic modifier keys stand for the left-hand ones, and VK_SNAPSHOT for Print Screen
  // rather than Sys Req.
  table[kVkShift] = KeyCodeToRow(kKeyShift);
  table[kVkControl] = KeyCodeToRow(kKeyCtrl);
  table[kVkMenu] = KeyCodeToRow(kKeyAlt);
  table[kVkSnapshot] = KeyCodeToRow(kKeyPrintScreen);
  // Mouse buttons, the private numbers and "no virtual key" are never a keyboard key.
  table[kVkLButton] = table[kVkRButton] = table[kVkMButton] = 0;
  for (int vk = kFirstPrivateVk; vk <= kLastPrivateVk; ++vk) table[vk] = 0;
  for (int vk = kFirstPrivateOfficeVk; vk <= kLastPrivateOfficeVk; ++vk) table[vk] = 0;
  table[kNoVirtualKey] = 0;
  return table;
}

}  // namespace virtual_key_rows

// 256 entries indexed by virtual key, each a key table row; 0 for none.
inline constexpr std::array<uint8_t, 256> VirtualKeyTable = virtual_key_rows::Build();

}  // namespace model
