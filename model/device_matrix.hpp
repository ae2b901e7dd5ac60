// The keyboard's own form of a profile's keys: 126 three-byte entries, one per position of its
// key matrix, and the translation between them and a profile's KeyMatrix.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "device/exchanges.hpp"
#include "model/key_assignment.hpp"
#include "model/key_code.hpp"
#include "model/macro_record.hpp"

namespace model {

inline constexpr int kDevicePositions = device::kKeyMatrixPositions;  // 126
using DeviceMatrix = device::KeyMatrix;                               // 378 bytes
using DeviceMatrixView = std::span<const uint8_t, device::kKeyMatrixSize>;

// Entry types and the b1 values of type 5.
inline constexpr uint8_t kEntryNothing = 0;
inline constexpr uint8_t kEntryMouse = 1;
inline constexpr uint8_t kEntryKeyboard = 2;
inline constexpr uint8_t kEntryConsumer = 3;
inline constexpr uint8_t kEntrySystem = 4;
inline constexpr uint8_t kEntrySpecial = 5;
inline constexpr uint8_t kEntryGKey = 6;
inline constexpr uint8_t kSpecialMacro = 1;
inline constexpr uint8_t kSpecialFn = 2;
inline constexpr uint8_t kSpecialFunction = 5;
inline constexpr uint8_t kGKeyMarker = 0xA2;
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

DeviceKeyEntry EntryAt(DeviceMatrixView matrix, int position);
void PutEntry(DeviceMatrix& matrix, int position, DeviceKeyEntry entry);

// The key a default entry names; 0 for the keyboard's own positions (Fn, functions, empty).
KeyCode KeyCodeOfDefaultEntry(DeviceKeyEntry entry);

// Rebuilds a profile's table from the keyboard's entries: positions holding their default entry
// stay default; anything the decoding does not recognise is a disabled key.
void DecodeDeviceMatrix(KeyMatrix& target, DeviceMatrixView entries, DeviceMatrixView defaults);

// The keyboard's entries of a profile's table; positions whose default names no key, and keys of
// kind 0 or 3, keep their default entry.
DeviceMatrix EncodeDeviceMatrix(const KeyMatrix& table, std::span<const MacroRecord> macros,
                                DeviceMatrixView defaults);

// The entry for a key assignment of kind 2 (a key, modifier, mouse button or wheel step).
DeviceKeyEntry EntryOfKey(KeyCode key);

}  // namespace model
