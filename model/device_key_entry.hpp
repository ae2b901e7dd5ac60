// The keyboard's three-byte key entry (type, b1, b2), as its key matrices and macro actions hold
// it, with the codes of its types.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "device/command_numbers.hpp"
#include "platform/little_endian.hpp"

namespace model {

// Entry types and the b1 values of type 5.
inline constexpr uint8_t kEntryNothing = 0;
inline constexpr uint8_t kEntryMouse = 1;
inline constexpr uint8_t kEntryKeyboard = 2;
inline constexpr uint8_t kEntryConsumer = 3;  // b1, b2: a consumer usage, low byte first
inline constexpr uint8_t kEntrySystem = 4;    // b1, b2: a system-control usage, low byte first
inline constexpr uint8_t kEntrySpecial = 5;
inline constexpr uint8_t kEntryGKey = 6;
inline constexpr uint8_t kSpecialMacro = 1;
inline constexpr uint8_t kSpecialFn = 2;
inline constexpr uint8_t kSpecialFunction = 5;
inline constexpr uint8_t kGKeyMarker = 0xA2;  // b1 of a G key; b2 is its slot
// b1 of the mouse and keyboard types.
inline constexpr uint8_t kMouseButton = 1;
inline constexpr uint8_t kMouseWheel = 5;
inline constexpr uint8_t kWheelUp = 0x01;
inline constexpr uint8_t kWheelDown = 0xFF;
inline constexpr uint8_t kKeyboardModifier = 1;
inline constexpr uint8_t kKeyboardUsage = 2;

struct DeviceKeyEntry {
  uint8_t type = kEntryNothing;
  uint8_t b1 = 0;
  uint8_t b2 = 0;

  friend bool operator==(const DeviceKeyEntry&, const DeviceKeyEntry&) = default;
};

inline constexpr DeviceKeyEntry kFnEntry{kEntrySpecial, kSpecialFn, 0};

constexpr DeviceKeyEntry GKeyEntry(int slot) {
  return {kEntryGKey, kGKeyMarker, static_cast<uint8_t>(slot)};
}

// A consumer or system-control entry of a 16-bit usage, and the usage such an entry carries.
constexpr DeviceKeyEntry UsageEntry(uint8_t type, uint16_t usage) {
  std::array<uint8_t, 2> bytes{};
  platform::le::Put16(bytes, 0, usage);
  return {type, bytes[0], bytes[1]};
}
constexpr uint16_t UsageOf(const DeviceKeyEntry& entry) {
  const std::array<uint8_t, 2> bytes = {entry.b1, entry.b2};
  return platform::le::Get16(bytes, 0);
}

// Entry k of a key matrix.
constexpr DeviceKeyEntry EntryAt(device::DeviceKeyMatrixView matrix, int position) {
  const std::size_t at = static_cast<std::size_t>(position) * device::kDeviceKeyEntrySize;
  return {matrix[at], matrix[at + 1], matrix[at + 2]};
}
constexpr void PutEntry(std::span<uint8_t, device::kDeviceKeyMatrixSize> matrix, int position,
                        DeviceKeyEntry entry) {
  const std::size_t at = static_cast<std::size_t>(position) * device::kDeviceKeyEntrySize;
  matrix[at] = entry.type;
  matrix[at + 1] = entry.b1;
  matrix[at + 2] = entry.b2;
}

}  // namespace model
