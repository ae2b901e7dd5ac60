// The key identity used everywhere in memory and in profile files, and its row in the key table.
#pragma once

#include <cstdint>

namespace model {

// Ordinary keys carry their scan-code-set-1 make code; E0-prefixed keys carry 0x100 plus the
// second byte. Mouse buttons, the wheel and the function keys have pseudo codes of our own, and
// G-key slot n (1 to 18) is 0x1FF + n. 0 means no key.
using KeyCode = uint16_t;

inline constexpr KeyCode kNoKey = 0;

// The eight modifiers, in the bit order of a HID modifier byte.
inline constexpr KeyCode kKeyCtrl = 0x01D;
inline constexpr KeyCode kKeyShift = 0x02A;
inline constexpr KeyCode kKeyAlt = 0x038;
inline constexpr KeyCode kKeyWin = 0x15B;
inline constexpr KeyCode kKeyRightCtrl = 0x11D;
inline constexpr KeyCode kKeyRightShift = 0x036;
inline constexpr KeyCode kKeyRightAlt = 0x138;
inline constexpr KeyCode kKeyRightWin = 0x15C;

// Keys the capture and recording of keys treat apart: Print Screen and Sys Req (one key, with and
// without Alt) and the two Korean keys reach programs as a single event; the Menu key, like the
// Windows keys, is one the desktop acts on.
inline constexpr KeyCode kKeySysReq = 0x054;
inline constexpr KeyCode kKeyHanja = 0x071;
inline constexpr KeyCode kKeyHangul = 0x072;
inline constexpr KeyCode kKeyPrintScreen = 0x137;
inline constexpr KeyCode kKeyApp = 0x15D;

// Pseudo keys for the mouse: the wheel steps and the three buttons.
inline constexpr KeyCode kKeyRollUp = 0x161;
inline constexpr KeyCode kKeyRollDown = 0x162;
inline constexpr KeyCode kKeyMouseLeft = 0x171;
inline constexpr KeyCode kKeyMouseRight = 0x172;
inline constexpr KeyCode kKeyMouseMiddle = 0x173;

// G-key slots 1 to 9 are G1 to G9 of bank 0, slots 10 to 18 those of bank 1.
inline constexpr int kGKeySlotCount = 18;
inline constexpr KeyCode kGKeySlotBase = 0x1FF;
inline constexpr int kKeyTableRows = 256;

constexpr KeyCode GKeySlotCode(int slot) {
  return static_cast<KeyCode>(kGKeySlotBase + slot);
}

// Codes below 0x100 are their own row. Extended codes fold onto rows by their low byte taken as
// a signed number plus 128, so 0x100 to 0x17F fill rows 128 to 255. Codes from 0x200 on lie
// beyond the key table: G-key slot n lands on row 255 + n, which only the key matrix uses.
constexpr int KeyCodeToRow(KeyCode code) {
  if (code < 0x100) return code;
  if (code < 0x200) return static_cast<int8_t>(code & 0xFF) + 128;
  return code - 0x100;
}

// The reverse of KeyCodeToRow for the key table's rows and for the rows beyond it (the G-key
// slots); a row no code can reach gives 0.
constexpr KeyCode RowToKeyCode(int row) {
  if (row < 0 || row > 0xFFFF - 0x100) return kNoKey;
  if (row < 128) return static_cast<KeyCode>(row);
  if (row < kKeyTableRows) return static_cast<KeyCode>(row + 128);
  return static_cast<KeyCode>(row + 0x100);
}

}  // namespace model
