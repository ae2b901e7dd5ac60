// What one key does in one profile, as the model and the profile files hold it, and one
// profile's table of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/key_code.hpp"

namespace model {

// Kinds of assignment and what `value` holds for each.
inline constexpr uint16_t kKindDefault = 0;   // the key's factory entry; value 0
inline constexpr uint16_t kKindDisabled = 1;  // value 0
inline constexpr uint16_t kKindKey = 2;       // value: the KeyCode of a key, mouse button or wheel
inline constexpr uint16_t kKindProgram = 3;   // value: offset of the program path in the text block
inline constexpr uint16_t kKindMacro = 4;     // value: macro id
inline constexpr uint16_t kKindFn = 5;        // value 0
inline constexpr uint16_t kKindText = 6;      // value: offset of the text in the text block
inline constexpr uint16_t kKindMedia = 7;     // value: media index 0 to 17
inline constexpr uint16_t kKindFunction = 8;  // value: keyboard function 0 to 10

inline constexpr int kKeyboardFunctionCount = 11;

// Kinds 3 and 6 keep their text in a text slot.
constexpr bool KindHasText(uint16_t kind) {
  return kind == kKindProgram || kind == kKindText;
}

// 16 bytes, little-endian, fields in this order.
struct KeyAssignment {
  uint16_t kind = kKindDefault;
  // G-key records: their G code. Macro assignments: the loop count the assignment dialog showed
  // (the keyboard plays the macro's own). Otherwise 0.
  uint16_t aux = 0;
  uint32_t value = 0;
  uint32_t mark = 0;      // carried as read; nothing the user sees sets it
  uint32_t reserved = 0;  // carried as read

  friend bool operator==(const KeyAssignment&, const KeyAssignment&) = default;
};
static_assert(sizeof(KeyAssignment) == 16);
inline constexpr std::size_t kKeyAssignmentSize = 16;

void EncodeKeyAssignment(const KeyAssignment& record, std::span<uint8_t, kKeyAssignmentSize> out);
KeyAssignment DecodeKeyAssignment(std::span<const uint8_t, kKeyAssignmentSize> bytes);

// One profile's records: record r < 256 belongs to the key whose KeyCodeToRow is r, records 256
// to 273 are the G-key slots 1 to 18, the rest are unused.
inline constexpr int kKeyMatrixRecords = 512;
inline constexpr std::size_t kKeyMatrixBytes = kKeyMatrixRecords * kKeyAssignmentSize;  // 8192
using KeyMatrix = std::array<KeyAssignment, kKeyMatrixRecords>;

inline constexpr int kFirstGKeyRecord = 256;

// The G code of slot n: 0x301 to 0x309 for bank 0 (slots 1 to 9), 0x1301 to 0x1309 for bank 1.
constexpr uint16_t GCodeOfSlot(int slot) {
  return static_cast<uint16_t>(slot <= 9 ? 0x300 + slot : 0x1300 + (slot - 9));
}

// A cleared table: every record zero except the G codes in the aux words of the G-key records.
KeyMatrix ClearedKeyMatrix();

void EncodeKeyMatrix(const KeyMatrix& table, std::span<uint8_t, kKeyMatrixBytes> out);
void DecodeKeyMatrix(std::span<const uint8_t, kKeyMatrixBytes> bytes, KeyMatrix& table);

}  // namespace model
